#pragma once
// Golden files: what an export makes, compared byte for byte with a file that
// was reviewed once by eye.

#include <string>

namespace runtime::testing {

/**
 * Compares `made` with the file `name` in `folder`; on a difference names the
 * first line that differs (the first byte, for a file with zero bytes in it).
 * With KOMA_UPDATE_GOLDEN=1 in the environment it writes the file instead.
 */
void expectGolden(const std::string& made, const std::string& folder, const std::string& name);

} // namespace runtime::testing
