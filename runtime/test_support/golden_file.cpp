/*
 * Compares what a test produced with a stored file, or rewrites that file when KOMA_UPDATE_GOLDEN
 * is set. expectGolden reads the file in binary, returns quietly on an exact match, and otherwise
 * adds one gtest failure without stopping the test: at the first differing byte when either side
 * holds a zero byte, else at the first differing line, shown through visible so that control
 * characters are readable.
 */
#include "runtime/test_support/golden_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace runtime::testing {

namespace {

bool updatingGoldens() {
    // Only the exact value "1" writes; any other value, even "true", compares.
    const char* update = std::getenv("KOMA_UPDATE_GOLDEN");
    return update != nullptr && std::string(update) == "1";
}

/** A line as the failure shows it: tabs, returns and other controls written out. */
std::string visible(const std::string& line) {
    std::string shown;
    for (const char ch : line) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '\t')
            shown += "\\t";
        else if (ch == '\r')
            shown += "\\r";
        else if (byte < 0x20 || byte == 0x7f) {
            static const char hex[] = "0123456789abcdef";
            // A control byte shows as four characters, high nibble first: 0x1b becomes \x1b.
            shown += {'\\', 'x', hex[byte >> 4], hex[byte & 15]};
        } else
            shown += ch;
    }
    return shown;
}

} // namespace

void expectGolden(const std::string& made, const std::string& folder, const std::string& name) {
    const std::string path = (std::filesystem::path(folder) / name).string();
    if (updatingGoldens()) {
        // Binary mode here and in the read below keeps line endings byte for byte on every
        // platform.
        std::ofstream out(path, std::ios::binary);
        out << made;
        EXPECT_TRUE(out.good()) << "could not write " << path;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "no golden file " << path << " (KOMA_UPDATE_GOLDEN=1 writes it)";
        return;
    }
    std::ostringstream read;
    read << in.rdbuf();
    const std::string golden = read.str();
    if (made == golden)
        return;
    if (golden.find('\0') != std::string::npos || made.find('\0') != std::string::npos) {
        // Bytes, not lines: name the first byte that differs.
        std::size_t at = 0;
        // at stops at the first mismatch or at the shorter length: golden "abc" against made "ab"
        // gives 2, and made shows (end of file).
        while (at < golden.size() && at < made.size() && golden[at] == made[at])
            ++at;
        const auto byteAt = [at](const std::string& bytes) {
            return at < bytes.size() ? std::to_string(static_cast<unsigned char>(bytes[at]))
                                     : std::string("(end of file)");
        };
        ADD_FAILURE() << name << " differs from byte " << at << " (of " << golden.size()
                      << " golden, " << made.size() << " made): golden " << byteAt(golden)
                      << ", made " << byteAt(made)
                      << "\n(KOMA_UPDATE_GOLDEN=1 rewrites the golden file when the change is "
                         "meant)";
        return;
    }
    std::istringstream a(golden), b(made);
    std::string goldenLine, madeLine;
    // When the texts differ only by a final newline, every line matches and both sides end at
    // once, so the failure names the line after the last, with both sides as (end of file).
    for (int line = 1;; ++line) {
        const bool moreGolden = static_cast<bool>(std::getline(a, goldenLine));
        const bool moreMade = static_cast<bool>(std::getline(b, madeLine));
        if (moreGolden && moreMade && goldenLine == madeLine)
            continue;
        ADD_FAILURE() << name << " differs from line " << line
                      << ":\n  golden: " << (moreGolden ? visible(goldenLine) : "(end of file)")
                      << "\n  made:   " << (moreMade ? visible(madeLine) : "(end of file)")
                      << "\n(KOMA_UPDATE_GOLDEN=1 rewrites the golden file when the change is "
                         "meant)";
        return;
    }
}

} // namespace runtime::testing
