#pragma once
// Tuning files that synthesizers read, from a scale and the keys it is played
// on: a keyboard mapping (.kbm) to go beside a Scala scale, an AnaMark tuning
// (.tun) and a MIDI Tuning Standard bulk dump (.syx). A scale alone does not
// say which key plays its first degree or at what pitch; these files do.
// Numbers in the text files are written with a point, whatever the region.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tuning {

/** A repeating scale: its degrees above the first, in cents, the last one the period. */
struct Scale {
    std::vector<double> cents; ///< e.g. {90.566038, 294.339623, 498.113208}: period 498.113208
};

/** Which key plays the scale's first degree, and the pitch one key is tuned to. */
struct Mapping {
    int firstDegreeKey = 60;         ///< the MIDI key of degree 0
    int referenceKey = 60;           ///< the key whose frequency is given
    double referenceHz = 261.625565; ///< its frequency
};

/** The frequency of each of the 128 MIDI keys. */
using KeyFrequencies = std::array<double, 128>;

/** MIDI key 0 in the usual tuning (A above middle C at 440 Hz): the base of AnaMark's cents. */
inline constexpr double key0Hz = 8.1757989156437073336;

/**
 * The frequencies the scale gives the keys: key k plays degree k - firstDegreeKey,
 * repeated by the period up and down; the reference key sounds at referenceHz.
 * Example: a 53-step octave from 196 Hz on key 60: key 61 at 196 × 2^(1/53).
 */
KeyFrequencies keyFrequencies(const Scale& scale, const Mapping& mapping);

/**
 * The keyboard mapping: the scale's size as the map's size, every key 0..127
 * retuned, degree 0 on firstDegreeKey, the reference key and frequency, the
 * period as the formal octave, and a linear map 0, 1, ... size - 1.
 */
std::string kbmText(const Scale& scale, const Mapping& mapping, const std::string& name);

/**
 * The AnaMark tuning of 128 keys: "[Tuning]" with each key's whole cents above
 * key0Hz (for old readers) and "[Exact Tuning]" with BaseFreq and the cents to
 * six decimals. A key without a frequency above 0 keeps the usual tuning.
 */
std::string anamarkTun(const KeyFrequencies& keys, const std::string& name);

/** A MIDI Tuning Standard bulk dump and how many keys had to be clamped. */
struct BulkDump {
    std::vector<std::uint8_t> bytes; ///< 408 bytes, F0 ... F7
    int clamped = 0;
};

/**
 * The non-real-time bulk tuning dump (F0 7E device 08 01 program, a 16-byte
 * name, 128 × semitone and 14-bit fraction, checksum, F7). A key below MIDI
 * key 0's pitch (8.18 Hz) or above the highest pitch the format holds
 * (semitone 127 and fraction 16382/16384, about 13,289.7 Hz; 7F 7F 7F means
 * "no change") is set to that limit and counted as clamped.
 */
BulkDump mtsBulkDump(const KeyFrequencies& keys, const std::string& name, int program = 0,
                     int device = 0x7F);

/** Writes the bytes as they are, for saving. */
std::string bytesText(const std::vector<std::uint8_t>& bytes);

} // namespace tuning
