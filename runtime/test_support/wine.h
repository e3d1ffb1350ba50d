#pragma once
// Whether a test runs under Wine, where a few things of the host are out of
// reach (synthetic pointer moves, the host's sound recorder): such a test is
// skipped there with its reason, as a limit of Wine and not of the suite.

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

#include <cstdlib>

namespace runtime::testing {

/** True in a Windows build running under Wine. */
inline bool underWine() {
#ifdef _WIN32
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

/**
 * On Windows the settings live under %APPDATA%, which Wine sets itself for
 * every program: ctest hands each test run its own folder as
 * KOMA_TEST_APPDATA, made the run's APPDATA here, before anything reads it.
 */
inline void takeTestAppData() {
#ifdef _WIN32
    if (const char* own = std::getenv("KOMA_TEST_APPDATA"); own != nullptr && *own != '\0')
        _putenv_s("APPDATA", own);
#endif
}

} // namespace runtime::testing
