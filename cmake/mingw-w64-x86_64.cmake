# Cross-building for 64-bit Windows with Debian's MinGW-w64 (posix thread model, which has
# std::thread and std::mutex) and running the results under Wine.
#   cmake -S . -B build-win -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZX_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZX_MINGW_TRIPLET}-windres)

# Look for libraries and packages of the target only, never the build machine's (its Qt and
# GoogleTest are Linux builds).
set(CMAKE_FIND_ROOT_PATH /usr/${ZX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The program shares MinGW's C++ runtime DLLs with Qt's (one copy of it in the process); the test
# programs link it in, so that Wine runs them without the DLLs beside them (tests/CMakeLists.txt).

# Tests run under Wine. Debian's `wine` launcher picks the 64-bit loader when only wine64 is there.
find_program(ZX_WINE_LAUNCHER NAMES wine wine64)
if(ZX_WINE_LAUNCHER)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZX_WINE_LAUNCHER})
endif()
