/*
 * Builds a tone as 32-bit words, then as little-endian bytes. The words are a fixed ten-word
 * template, then a length word, then one word per frame. Each frame word packs two 16-bit samples
 * taken from the cosine and sine of the same phase.
 */
#include "pitch_table/tone.h"

#include "runtime/numbers.h"
#include "runtime/portable_math.h"

#include <cmath>
#include <stdexcept>

namespace pitch_table {

namespace {

constexpr const char* headerTemplate =
    "46464952000000004556415720746D6600000010000200010000AC440002B1100010000461746164";

// Cubing keeps the sign, so a wave in -1..1 scales to -32767..32767, and the unsigned cast keeps
// those 16 bits as half of a frame word.
std::uint16_t sample(double wave) {
    return static_cast<std::uint16_t>(runtime::toInt16(runtime::pow(wave, 3) * 32767));
}

} // namespace

std::vector<std::uint32_t> headerTemplateWords() {
    std::vector<std::uint32_t> words;
    words.reserve(10);
    for (std::size_t k = 0; k < 10; ++k)
        words.push_back(static_cast<std::uint32_t>(
            std::stoul(std::string(headerTemplate + 8 * k, 8), nullptr, 16)));
    return words;
}

float angularStep(float frequency) {
    // The result is 2π times frequency divided by 44100; for example, 441 gives about 0.0628 per
    // frame.
    return static_cast<float>(double(frequency) * 2 * 3.14159265358979 / 44100);
}

std::vector<std::uint32_t> toneWords(float frequency, std::int32_t frames) {
    // The bound keeps 4 * frames + 44, the length of the whole byte image, within int32, so the
    // size words below cannot overflow.
    if (frames < 0 || frames > (INT32_MAX - 44) / 4)
        throw std::invalid_argument("frame count out of range");
    std::vector<std::uint32_t> words = headerTemplateWords();
    words.resize(static_cast<std::size_t>(frames) + 11);
    // For 100 frames there are 111 words or 444 bytes; word 1 becomes 436 and word 10 becomes 400.
    words[1] = static_cast<std::uint32_t>(4 * frames + 36);
    words[10] = static_cast<std::uint32_t>(4 * frames);
    const double omega = angularStep(frequency);
    for (std::int32_t j = 12; j <= frames + 11; ++j) {
        const double s = runtime::sin(omega * j);
        const double k = runtime::cos(omega * j);
        // Cosine fills the low half and sine the high half; word j - 1 uses phase omega * j, so
        // frames start at phase 12 * omega.
        words[static_cast<std::size_t>(j - 1)] = std::uint32_t(sample(k)) | std::uint32_t(sample(s))
                                                                                << 16;
    }
    return words;
}

std::string toneImage(float frequency, std::int32_t frames) {
    const std::vector<std::uint32_t> words = toneWords(frequency, frames);
    std::string bytes(words.size() * 4, '\0');
    for (std::size_t w = 0; w < words.size(); ++w)
        for (int b = 0; b < 4; ++b)
            bytes[4 * w + b] = static_cast<char>(words[w] >> (8 * b));
    return bytes;
}

} // namespace pitch_table
