#include "runtime/test_support/wine.h"

#include <cstdlib>

// Kept out of the header: <windows.h> defines macros (near, far, min, max)
// that tests use as names.
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

namespace runtime::testing {

bool underWine() {
#ifdef _WIN32
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

void takeTestAppData() {
#ifdef _WIN32
    if (const char* own = std::getenv("KOMA_TEST_APPDATA"); own != nullptr && *own != '\0')
        _putenv_s("APPDATA", own);
#endif
}

} // namespace runtime::testing
