#pragma once
// A strict reader of RIFF/WAVE files for the tests: it walks every chunk and
// says what is wrong, trailing bytes included, where a lenient player would
// just play on.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace genus::testing {

/** Empty for a valid PCM WAVE file, else what is wrong with it. */
inline std::string riffProblem(const std::uint8_t* bytes, std::size_t size) {
    const auto le32 = [bytes](std::size_t at) {
        return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
               std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
    };
    const auto le16 = [bytes](std::size_t at) {
        return static_cast<std::uint32_t>(bytes[at] | bytes[at + 1] << 8);
    };
    if (size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return "no RIFF/WAVE header";
    if (le32(4) != size - 8)
        return "RIFF length " + std::to_string(le32(4)) + " for " + std::to_string(size - 8) +
               " bytes after it";
    std::uint32_t block = 0;
    bool data = false;
    std::size_t at = 12;
    while (at < size) {
        if (size - at < 8)
            return std::to_string(size - at) + " trailing bytes";
        const std::uint32_t length = le32(at + 4);
        const std::size_t end = at + 8 + length + (length % 2);
        if (end > size)
            return "chunk past the end of the file";
        if (std::memcmp(bytes + at, "fmt ", 4) == 0) {
            if (length < 16 || le16(at + 8) != 1)
                return "no PCM format";
            block = le16(at + 20);
        } else if (std::memcmp(bytes + at, "data", 4) == 0) {
            if (block == 0)
                return "data before the format";
            if (length % block != 0)
                return "data of " + std::to_string(length) + " bytes in blocks of " +
                       std::to_string(block);
            data = true;
        }
        at = end;
    }
    return data ? std::string() : "no data chunk";
}

} // namespace genus::testing
