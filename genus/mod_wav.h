#pragma once
// The WAV image of one tone: the 44-byte RIFF/PCM header, the byte splitter
// and the writer that stores an image as "<name>.WAV" in a folder.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace genus {

using ByteBuffer = std::vector<std::uint8_t>;

/** pi as 4 x atan(1), as the header builder last computed it (0 before the first header). */
double wavPi();

/**
 * Makes buffer 44 bytes of zeros and fills the header fields except the two
 * lengths (bytes 4 to 7 and 40 to 43). rate in samples per second, bits 8 or
 * 16, mode 0 for one channel and 1 to 3 for two.
 */
void sbWavBaslik(ByteBuffer& buffer, std::int32_t rate, std::int16_t bits, std::int16_t mode);

/**
 * Byte k (0 to 3) of v, low byte first; the sign bit is dropped from byte 3.
 * fnBayt(-2, 0) -> 254, fnBayt(-2, 1) -> 255: a negative sample gives the two
 * bytes of its 16-bit two's complement.
 */
std::uint8_t fnBayt(std::int32_t v, std::int16_t k);

/** The file name of a tone: its frequency rounded halves to even, as text. 440.5 -> "440". */
std::string wavName(double frequency);

/**
 * A tone image as a valid RIFF file: the samples its data length field
 * begins, in whole blocks (an odd length takes the high byte of its last
 * sample, which the image holds after it), the RIFF length 36 plus that, and
 * nothing after them. 88245 bytes declaring 88200 -> the first 88244; 1368
 * bytes declaring 1323 -> 1368 bytes declaring 1324 and a RIFF length of
 * 1360. A buffer without a 44-byte header comes back unchanged.
 */
ByteBuffer riffFile(const ByteBuffer& image);

/**
 * Writes riffFile(buffer) to folder / (name + ".WAV"), replacing any older
 * file of that name. Returns 0, or the error number of the failure.
 */
int fnWavYaz(const std::filesystem::path& folder, const std::string& name,
             const ByteBuffer& buffer);

} // namespace genus
