/*
 * Builds and writes WAV tone images. sbWavBaslik fills a 44-byte RIFF/PCM header with both length
 * fields left at zero, using fnBayt to split integers into little-endian bytes. fnWavYaz passes an
 * image through riffFile, which trims the data to whole sample blocks and writes both lengths,
 * then stores it as name.WAV. sbWavBaslik also sets the shared pi that wavPi returns.
 */
#include "genus/mod_wav.h"

#include "runtime/numbers.h"
#include "runtime/portable_math.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace genus {

namespace {

// Shared by sbWavBaslik and wavPi; stays 0 until the first header is built.
double g_pi = 0;

void putText(ByteBuffer& buffer, std::size_t at, const char* text) {
    // Copies exactly four bytes, the length of each chunk tag written here; at plus 4 must lie
    // within the buffer.
    std::memcpy(buffer.data() + at, text, 4);
}

void putLong(ByteBuffer& buffer, std::size_t at, std::int32_t value) {
    // Little-endian order: byte 0 of value lands at at, byte 3 at at + 3.
    for (std::int16_t k = 0; k < 4; ++k)
        buffer[at + static_cast<std::size_t>(k)] = fnBayt(value, k);
}

bool textAt(const ByteBuffer& buffer, std::size_t at, const char* text) {
    return std::memcmp(buffer.data() + at, text, 4) == 0;
}

std::uint32_t le32At(const ByteBuffer& buffer, std::size_t at) {
    return std::uint32_t{buffer[at]} | std::uint32_t{buffer[at + 1]} << 8 |
           std::uint32_t{buffer[at + 2]} << 16 | std::uint32_t{buffer[at + 3]} << 24;
}

} // namespace

double wavPi() {
    return g_pi;
}

std::uint8_t fnBayt(std::int32_t v, std::int16_t k) {
    switch (k) {
    case 0:
        return static_cast<std::uint8_t>(v & 255);
    case 1:
        // Masks pick one byte and the division shifts it down: fnBayt(-2, 1) = (-2 & 65280) / 256
        // = 255.
        return static_cast<std::uint8_t>((v & 65280) / 256);
    case 2:
        return static_cast<std::uint8_t>((v & 16711680) / 65536);
    case 3:
        // This mask leaves out the sign bit, so fnBayt(-2, 3) gives 127, not 255.
        return static_cast<std::uint8_t>((v & 2130706432) / 16777216);
    default:
        return 0;
    }
}

void sbWavBaslik(ByteBuffer& buffer, std::int32_t rate, std::int16_t bits, std::int16_t mode) {
    g_pi = runtime::pi; // 4 x atan(1), the same bits
    // Starts from 44 zeros, so the two length fields and any unset high bytes of the small fields
    // stay 0.
    buffer.assign(44, 0);
    putText(buffer, 0, "RIFF");
    putText(buffer, 8, "WAVE");
    putText(buffer, 12, "fmt ");
    // A fmt chunk of 16 bytes, format 1 (PCM); each field's higher bytes stay zero from the
    // assign.
    buffer[16] = 16;
    buffer[20] = 1;
    // Mode 0 is one channel; every other mode is written as two.
    const std::int32_t channels = mode == 0 ? 1 : 2;
    buffer[22] = static_cast<std::uint8_t>(channels);
    putLong(buffer, 24, rate);
    // Bytes per sample: 1 for 8 bits, otherwise 2. For 44100 Hz, 16 bits, mono, the byte rate is 1
    // x 44100 x 2 = 88200 and the block align is 2.
    const std::int32_t bytesPerSample = bits == 8 ? 1 : 2;
    buffer[34] = static_cast<std::uint8_t>(bits);
    putLong(buffer, 28, channels * rate * bytesPerSample);
    buffer[32] = static_cast<std::uint8_t>(channels * bytesPerSample);
    putText(buffer, 36, "data");
}

std::string wavName(double frequency) {
    // With the default rounding mode nearbyint rounds halves to even: 440.5 gives "440", 441.5
    // gives "442".
    return runtime::numberToText(std::nearbyint(frequency));
}

ByteBuffer riffFile(const ByteBuffer& image) {
    constexpr std::size_t header = 44;
    // An image too short for the header, or missing any of the three tags, is returned unchanged.
    if (image.size() < header || !textAt(image, 0, "RIFF") || !textAt(image, 8, "WAVE") ||
        !textAt(image, 36, "data"))
        return image;
    // Block align from bytes 32 and 33, at least 1 so the divisions below never divide by zero.
    const std::size_t block = std::max<std::size_t>(1, image[32] | image[33] << 8);
    const std::size_t held = image.size() - header;
    std::size_t data = le32At(image, 40);
    // A player reads whole samples only: the half sample at the end is completed, since
    // the image holds its high byte, and nothing past the samples stays in the file.
    data = (data + block - 1) / block * block;
    // Round up to a whole block, then cap at the whole blocks the image holds. With 1368 bytes
    // declaring 1323 and block 2, 1323 rounds to 1324 and the 1324 held bytes allow it. With 88245
    // bytes declaring 88200, the data stays 88200 and the file is 88244 bytes.
    data = std::min(data, held / block * block);
    ByteBuffer file(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(header + data));
    // The RIFF length counts everything after its own 8 bytes: 36 header bytes plus the data, 1360
    // for 1324 data bytes.
    putLong(file, 4, static_cast<std::int32_t>(data + 36));
    putLong(file, 40, static_cast<std::int32_t>(data));
    return file;
}

int fnWavYaz(const std::filesystem::path& folder, const std::string& name,
             const ByteBuffer& image) {
    const ByteBuffer buffer = riffFile(image);
    const std::filesystem::path path = folder / (name + ".WAV");
    // Cleared so that a failure which sets no errno is reported as EIO instead of a stale number.
    errno = 0;
#ifdef _WIN32
    // Windows names files in UTF-16: a folder with Turkish letters opens only so.
    std::FILE* file = _wfopen(path.c_str(), L"wb");
#else
    std::FILE* file = std::fopen(path.c_str(), "wb");
#endif
    if (file == nullptr)
        return errno != 0 ? errno : EIO;
    int error = 0;
    // An empty buffer skips the write; the file is still created empty.
    if (!buffer.empty() && std::fwrite(buffer.data(), 1, buffer.size(), file) != buffer.size())
        error = errno != 0 ? errno : EIO;
    // fclose runs even after a failed write; its error is reported only when the write succeeded,
    // so the first failure is the one returned.
    if (std::fclose(file) != 0 && error == 0)
        error = errno != 0 ? errno : EIO;
    return error;
}

} // namespace genus
