# Writes the program's version and the source's git revision into a C++ header:
#   cmake -DSOURCE=<source tree> -DVERSION=<x.y.z.w> -DOUTPUT=<header> -P build_revision.cmake
# Run on every build; the header is rewritten only when a define changes, so a new commit rebuilds
# only what includes it. A tree that is not its own git checkout (a tarball, even one unpacked
# inside another repository) has the revision "unknown".
foreach(var SOURCE VERSION OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "build_revision.cmake needs -D${var}=")
  endif()
endforeach()

set(revision unknown)
find_program(ZX_GIT git)
if(ZX_GIT)
  execute_process(COMMAND ${ZX_GIT} -C ${SOURCE} rev-parse --show-toplevel --short HEAD
                  RESULT_VARIABLE failed OUTPUT_VARIABLE answer ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT failed)
    string(REPLACE "\n" ";" answer "${answer}")
    list(LENGTH answer count)
    if(count EQUAL 2)
      list(GET answer 0 top)
      list(GET answer 1 hash)
      file(REAL_PATH "${top}" top)
      file(REAL_PATH "${SOURCE}" source)
      if(top STREQUAL source)
        set(revision ${hash})
      endif()
    endif()
  endif()
endif()

set(text "// Made by cmake/build_revision.cmake at build time.
#pragma once
#define ZX_PROGRAM_VERSION \"${VERSION}\"
#define ZX_BUILD_REVISION \"${revision}\"
")
set(old "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
