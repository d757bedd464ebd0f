# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 tools
# (g++-mingw-w64-x86-64, binutils-mingw-w64-x86-64):
#   cmake -S tests/windows -B build-windows --toolchain cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_sorvane_mingw x86_64-w64-mingw32)
# The POSIX thread model: std::thread and std::mutex exist (GoogleTest needs them).
set(CMAKE_C_COMPILER ${_sorvane_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_sorvane_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${_sorvane_mingw}-windres)

# Headers and libraries from the cross tree only; programs from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/${_sorvane_mingw})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
