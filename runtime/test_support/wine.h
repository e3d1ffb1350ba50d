#pragma once
// Whether a test runs under Wine, where a few things of the host are out of
// reach (synthetic pointer moves, the host's sound recorder): such a test is
// skipped there with its reason, as a limit of Wine and not of the suite.

namespace runtime::testing {

/** True in a Windows build running under Wine. */
bool underWine();

/**
 * On Windows the settings live under %APPDATA%, which Wine sets itself for
 * every program: ctest hands each test run its own folder as
 * KOMA_TEST_APPDATA, made the run's APPDATA here, before anything reads it.
 * Elsewhere nothing.
 */
void takeTestAppData();

} // namespace runtime::testing
