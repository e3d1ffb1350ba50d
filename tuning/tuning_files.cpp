/*
 * Turns a repeating scale and a key mapping into files synthesizers read. keyFrequencies resolves
 * each MIDI key to a frequency through degreeCents, which folds any degree into the period by
 * floor division; anamarkTun and mtsBulkDump encode those 128 frequencies, and kbmText writes the
 * mapping for a reader to pair with the scale. check runs first in keyFrequencies and kbmText, so
 * a scale without a positive, finite period throws std::invalid_argument.
 */
#include "tuning/tuning_files.h"

#include "runtime/portable_math.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tuning {

namespace {

// What AnaMark's readers take as the base; cents are counted from exactly this.
constexpr double writtenBaseHz = 8.1757989156;

// std::to_chars ignores the locale, so decimals always follow a point: 196.0 with 6 decimals gives
// "196.000000".
std::string fixed(double value, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

// Rounds toward minus infinity: floorDiv(−1, 53) is −1 where plain division gives 0, so negative
// degrees land in the period below.
long long floorDiv(long long a, long long b) {
    const long long q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

void check(const Scale& scale) {
    if (scale.cents.empty() || !(scale.cents.back() > 0) || !std::isfinite(scale.cents.back()))
        throw std::invalid_argument("a tuning needs a scale whose period is above 0 cents");
}

/** The cents of scale degree d (any whole number) above degree 0. */
double degreeCents(const Scale& scale, long long d) {
    // With 53 degrees, d = −1 gives periods −1 and step 52: −1200 + cents[51] ≈ −22.64 cents; step
    // 0 is degree 0 of that period, at 0 cents above it.
    const long long n = static_cast<long long>(scale.cents.size());
    const long long periods = floorDiv(d, n);
    const long long step = d - periods * n;
    return double(periods) * scale.cents.back() + (step == 0 ? 0.0 : scale.cents[step - 1]);
}

/** The 16 characters of a name that the dump can hold: ASCII, Turkish letters without marks. */
std::string dumpName(const std::string& name) {
    static const struct {
        const char* utf8;
        char ascii;
    } plain[] = {{"ç", 'c'}, {"Ç", 'C'}, {"ğ", 'g'}, {"Ğ", 'G'}, {"ı", 'i'}, {"İ", 'I'},
                 {"ö", 'o'}, {"Ö", 'O'}, {"ş", 's'}, {"Ş", 'S'}, {"ü", 'u'}, {"Ü", 'U'},
                 {"â", 'a'}, {"Â", 'A'}, {"î", 'i'}, {"Î", 'I'}, {"û", 'u'}, {"Û", 'U'}};
    std::string out;
    for (std::size_t i = 0; i < name.size() && out.size() < 16;) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += char(c);
            ++i;
            continue;
        }
        char replacement = '?';
        std::size_t length = 1;
        for (const auto& p : plain) {
            const std::string letter(p.utf8);
            if (name.compare(i, letter.size(), letter) == 0) {
                replacement = p.ascii;
                length = letter.size();
                break;
            }
        }
        // An unlisted non-ASCII byte becomes '?' and its UTF-8 continuation bytes (10xxxxxx) are
        // swallowed, so a multibyte character costs one position.
        if (replacement == '?')
            while (i + length < name.size() &&
                   (static_cast<unsigned char>(name[i + length]) & 0xC0) == 0x80)
                ++length; // the rest of one character
        out += replacement;
        i += length;
    }
    // Padding with blanks keeps the name at 16 bytes, so the keys start at offset 22.
    out.resize(16, ' ');
    return out;
}

} // namespace

KeyFrequencies keyFrequencies(const Scale& scale, const Mapping& mapping) {
    check(scale);
    // Cents are relative to the reference key: twelve 100-cent degrees, degree 0 on key 60 and 440
    // Hz on key 69 put key 60 at −900 cents, about 261.63 Hz.
    const double reference = degreeCents(scale, mapping.referenceKey - mapping.firstDegreeKey);
    KeyFrequencies keys{};
    for (int k = 0; k < 128; ++k) {
        const double cents = degreeCents(scale, k - mapping.firstDegreeKey) - reference;
        keys[std::size_t(k)] = mapping.referenceHz * runtime::exp2(cents / 1200.0);
    }
    return keys;
}

std::string kbmText(const Scale& scale, const Mapping& mapping, const std::string& name) {
    check(scale);
    const std::string size = std::to_string(scale.cents.size());
    std::string text = "! " + name + "\n!\n";
    text += "! Size of map:\n" + size + "\n";
    text += "! First MIDI note number to retune:\n0\n";
    text += "! Last MIDI note number to retune:\n127\n";
    text += "! Middle note where the first entry of the mapping is mapped to:\n" +
            std::to_string(mapping.firstDegreeKey) + "\n";
    text += "! Reference note for which frequency is given:\n" +
            std::to_string(mapping.referenceKey) + "\n";
    text += "! Frequency to tune the above note to (floating point e.g. 440.0):\n" +
            fixed(mapping.referenceHz, 6) + "\n";
    text += "! Scale degree to consider as formal octave:\n" + size + "\n";
    text += "! Mapping.\n";
    for (std::size_t d = 0; d < scale.cents.size(); ++d)
        text += std::to_string(d) + "\n";
    return text;
}

std::string anamarkTun(const KeyFrequencies& keys, const std::string& name) {
    std::array<double, 128> cents{};
    for (int k = 0; k < 128; ++k) {
        const double hz = keys[std::size_t(k)];
        // A frequency that is not both finite and above 0 falls back to 100 cents per key, the
        // usual tuning: key 5 gets 500.
        cents[std::size_t(k)] =
            hz > 0 && std::isfinite(hz) ? 1200.0 * runtime::log2(hz / writtenBaseHz) : 100.0 * k;
    }
    std::string text = "; " + name + "\n; AnaMark tuning: each key's cents above " +
                       fixed(writtenBaseHz, 10) + " Hz\n[Tuning]\n";
    for (int k = 0; k < 128; ++k)
        text += "note " + std::to_string(k) + "=" +
                std::to_string(std::llround(cents[std::size_t(k)])) + "\n";
    text += "\n[Exact Tuning]\nBaseFreq=" + fixed(writtenBaseHz, 10) + "\n";
    for (int k = 0; k < 128; ++k)
        text += "note " + std::to_string(k) + "=" + fixed(cents[std::size_t(k)], 6) + "\n";
    return text;
}

BulkDump mtsBulkDump(const KeyFrequencies& keys, const std::string& name, int program, int device) {
    BulkDump dump;
    std::vector<std::uint8_t>& b = dump.bytes;
    b = {0xF0, 0x7E, std::uint8_t(device & 0x7F), 0x08, 0x01, std::uint8_t(program & 0x7F)};
    for (char c : dumpName(name))
        b.push_back(std::uint8_t(c));
    // The highest pitch the format holds: 7F 7F 7F is "no change".
    constexpr int topFraction = 16382;
    for (int k = 0; k < 128; ++k) {
        const double hz = keys[std::size_t(k)];
        const double semitones = 12.0 * runtime::log2(hz / key0Hz);
        int semitone = 0;
        int fraction = 0;
        // The negated tests also catch NaN; such a key, or one below key 0's pitch, is written as
        // semitone 0, fraction 0.
        if (!(hz > 0) || !(semitones >= 0)) {
            ++dump.clamped; // below key 0, or no pitch at all
        } else if (semitones > 127.0 + topFraction / 16384.0) {
            ++dump.clamped;
            semitone = 127;
            fraction = topFraction;
        } else {
            semitone = static_cast<int>(std::floor(semitones));
            fraction = static_cast<int>(std::lround((semitones - semitone) * 16384.0));
            // Rounding may reach a whole semitone: 59.99999 gives fraction 16384, which is carried
            // to semitone 60, fraction 0.
            if (fraction == 16384) {
                ++semitone;
                fraction = 0;
            }
            // Keeps semitone 127 from taking fraction 16383, which would form 7F 7F 7F, "no
            // change"; this trim is not counted as clamped.
            if (semitone == 127 && fraction > topFraction)
                fraction = topFraction;
        }
        b.push_back(std::uint8_t(semitone));
        b.push_back(std::uint8_t(fraction >> 7));
        b.push_back(std::uint8_t(fraction & 0x7F));
    }
    std::uint8_t sum = 0;
    // The checksum XORs every byte after F0 through the last key and keeps 7 bits, so it is a data
    // byte.
    for (std::size_t i = 1; i < b.size(); ++i)
        sum ^= b[i];
    b.push_back(sum & 0x7F);
    b.push_back(0xF7);
    return dump;
}

std::string bytesText(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

} // namespace tuning
