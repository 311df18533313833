# Cross-compiling the Windows edition on Linux with mingw-w64 (Debian: g++-mingw-w64-x86-64).
# The posix thread model keeps std::thread and std::mutex of the standard library; every program
# is linked statically, so it runs without any DLL beside it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VRDOL_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VRDOL_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VRDOL_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VRDOL_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VRDOL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# This g++ 12 reports overlaps in std::string's inlined copies that cannot happen (a known false
# positive of -Wrestrict in g++ 12), in code that its Linux twin builds without a word.
set(CMAKE_CXX_FLAGS_INIT -Wno-restrict)
set(CMAKE_EXE_LINKER_FLAGS_RELEASE_INIT -s)

# The test programs run under wine; scripts/wine-run starts them quietly in the prefix that the
# Makefile made for this run.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine-run)
