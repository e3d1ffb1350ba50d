# Cross-compiling for 64-bit Windows with Debian's mingw-w64. The -posix
# compilers have std::thread; the default win32 thread model has not.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_AR x86_64-w64-mingw32-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB x86_64-w64-mingw32-gcc-ranlib-posix CACHE FILEPATH "")
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# No interprocedural register allocation: Windows' object files let the linker
# take any copy of a template function that several libraries instantiate
# (std::mt19937's refill in Qt and in the suite, say), so no caller may assume
# which registers that copy keeps. With it, Qt's QRandomGenerator kept a
# pointer in r9 across the refill and wrote through what the suite's copy left.
set(CMAKE_C_FLAGS_INIT "-fno-ipa-ra")
set(CMAKE_CXX_FLAGS_INIT "-fno-ipa-ra")
# Tests and the programs Wine runs need no DLLs beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
# Qt Multimedia's Media Foundation find module asks for mixed-case library
# names; mingw-w64's are lower case (the suite's build finds it again).
foreach(name strmiids amstrmid dmoguids uuid msdmo ole32 oleaut32 mf mfuuid mfplat mfcore propsys)
  string(TOUPPER ${name} upper)
  set(WMF_${upper}_LIBRARY /usr/x86_64-w64-mingw32/lib/lib${name}.a CACHE FILEPATH "")
endforeach()
