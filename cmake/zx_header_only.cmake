# A header-only library from the system as the interface target <target>: through its CMake
# package where that is found; otherwise (a cross build looks for packages in its own root only)
# the host's headers as they are, copied into a folder of their own, since the host's whole
# include folder would put its C library before the target's.
#   zx_header_only_library(<target> <package> <package's target> <a header, e.g. CLI/CLI.hpp>)
function(zx_header_only_library target package imported header)
  add_library(${target} INTERFACE)
  find_package(${package} CONFIG QUIET)
  if(${package}_FOUND)
    target_link_libraries(${target} INTERFACE ${imported})
    return()
  endif()
  find_path(ZX_${package}_HOST_INCLUDE ${header} PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  string(REGEX REPLACE "/.*" "" top ${header})
  set(copy ${CMAKE_BINARY_DIR}/host-headers/${package})
  file(COPY ${ZX_${package}_HOST_INCLUDE}/${top} DESTINATION ${copy})
  target_include_directories(${target} SYSTEM INTERFACE ${copy})
endfunction()
