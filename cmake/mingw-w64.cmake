# Cross build for 64-bit Windows with Debian's MinGW-w64 tool chain (g++-mingw-w64-x86-64).
# The posix thread model gives the full <thread>/<mutex>; every program links statically, so an
# executable needs no MinGW DLLs beside it. Programs the build runs (test discovery, ctest) run
# under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(NORLA_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${NORLA_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${NORLA_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${NORLA_MINGW_TRIPLE}-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# -O2 as in the Linux build: at -O3 GCC 12 reports a false -Wrestrict inside std::string's
# operator+, and warnings are errors.
# (A cache entry: the compiler's own defaults would otherwise add -O3 after an initial value.)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG" CACHE STRING "Flags of Release builds")

# Headers and libraries come from the MinGW tree and the cross dependencies' prefix (added by
# CMAKE_PREFIX_PATH); programs such as python3 and rsvg-convert from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${NORLA_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Debian installs the 64-bit loader outside PATH. It runs with the address space laid out without
# randomness: otherwise the heap now and then lands where Wine maps its shared user data, and the
# program fails to start (scripts/test says more).
find_program(NORLA_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
find_program(NORLA_SETARCH setarch)
if(NORLA_WINE AND NORLA_SETARCH)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${NORLA_SETARCH} --addr-no-randomize ${NORLA_WINE})
elseif(NORLA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${NORLA_WINE})
endif()
