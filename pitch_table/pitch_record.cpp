/*
 * Converts the pitch table between its fixed-size binary records and PitchRecord values. Records
 * are read by index (1-based) from a byte string, and a trailing partial record counts as none.
 * findDamage counts the records whose frequency cannot be played. applyFrequencyRule rebuilds
 * every frequency from one anchor at 440. encodeTable writes all records back in index order, so
 * decode then encode gives a whole table.
 */
#include "pitch_table/pitch_record.h"

#include "runtime/koma.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace pitch_table {

namespace {

// Little-endian: the lowest byte goes first, whatever the host's order.
void put32(unsigned char* at, std::uint32_t v) {
    for (int k = 0; k < 4; ++k)
        at[k] = static_cast<unsigned char>(v >> (8 * k));
}

std::uint32_t get32(const unsigned char* at) {
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

// Offsets: name 0..23, frequency 24..27, note name 28..30, octave 31..32, then the piano key and
// the upper and lower main bytes at 33, 34 and 35.
PitchRecord decodeRecord(const unsigned char* bytes) {
    PitchRecord r;
    std::memcpy(r.name.data(), bytes, 24);
    r.frequency = std::bit_cast<float>(get32(bytes + 24));
    std::memcpy(r.noteName.data(), bytes + 28, 3);
    std::memcpy(r.octave.data(), bytes + 31, 2);
    r.pianoKey = bytes[33];
    r.upperMain = bytes[34];
    r.lowerMain = bytes[35];
    return r;
}

// Bytes past pitchCount records are ignored, and a partial record at the end is not counted.
int wholeRecordsOf(std::string_view bytes) {
    return static_cast<int>(std::min<std::size_t>(bytes.size() / recordSize, pitchCount));
}

const unsigned char* recordBytes(std::string_view bytes, int index) {
    return reinterpret_cast<const unsigned char*>(bytes.data()) +
           recordSize * static_cast<std::size_t>(index - 1);
}

} // namespace

// Only an all-space name is unnamed; a NUL byte counts as a named character.
bool PitchRecord::isNamed() const {
    for (char c : name)
        if (c != ' ')
            return true;
    return false;
}

// NaN, infinity, zero and negative frequencies all count as none.
bool PitchRecord::hasFrequency() const {
    return std::isfinite(frequency) && frequency > 0;
}

// Indices are 1-based; index 0 or 230 throws out_of_range.
PitchRecord& PitchTable::at(int index) {
    if (index < 1 || index > pitchCount)
        throw std::out_of_range("pitch index outside 1..229");
    return m_records[static_cast<std::size_t>(index - 1)];
}

const PitchRecord& PitchTable::at(int index) const {
    return const_cast<PitchTable*>(this)->at(index);
}

void applyFrequencyRule(PitchTable& table) {
    // The anchor holds 440. Each index below it is its upper neighbour times one koma's ratio, and
    // each index above is its lower neighbour divided by it. Each step uses the neighbour's
    // float-rounded value, so rounding accumulates as in stored tables.
    const double koma = runtime::ratioOfKomas(1);
    table.at(anchorIndex).frequency = 440.0f;
    // Each step starts from its neighbour's rounded single, as the table always did.
    for (int i = anchorIndex - 1; i >= 1; --i)
        table.at(i).frequency = static_cast<float>(double(table.at(i + 1).frequency) * koma);
    for (int i = anchorIndex + 1; i <= pitchCount; ++i)
        table.at(i).frequency = static_cast<float>(double(table.at(i - 1).frequency) / koma);
}

std::array<unsigned char, recordSize> encodeRecord(const PitchRecord& r) {
    std::array<unsigned char, recordSize> b{};
    std::memcpy(b.data(), r.name.data(), 24);
    put32(b.data() + 24, std::bit_cast<std::uint32_t>(r.frequency));
    std::memcpy(b.data() + 28, r.noteName.data(), 3);
    std::memcpy(b.data() + 31, r.octave.data(), 2);
    b[33] = r.pianoKey;
    b[34] = r.upperMain;
    b[35] = r.lowerMain;
    return b;
}

// Records are written 1 to pitchCount in order, with no header.
std::string encodeTable(const PitchTable& table) {
    std::string bytes;
    bytes.reserve(dataFileSize);
    for (int i = 1; i <= pitchCount; ++i) {
        const auto b = encodeRecord(table.at(i));
        bytes.append(reinterpret_cast<const char*>(b.data()), b.size());
    }
    return bytes;
}

PitchRecord emptyRecord() {
    PitchRecord r;
    r.name = fieldText<24>("");
    r.noteName = fieldText<3>("");
    r.octave = fieldText<2>("");
    return r;
}

// Records past the whole ones become empty records, not decoded fragments.
PitchTable decodeTable(std::string_view bytes) {
    // A part of a record is no record: its frequency could be any four bytes.
    const int whole = wholeRecordsOf(bytes);
    PitchTable table;
    for (int i = 1; i <= pitchCount; ++i)
        table.at(i) = i <= whole ? decodeRecord(recordBytes(bytes, i)) : emptyRecord();
    return table;
}

TableDamage findDamage(std::string_view bytes) {
    TableDamage damage;
    damage.wholeRecords = wholeRecordsOf(bytes);
    for (int i = 1; i <= damage.wholeRecords; ++i) {
        if (decodeRecord(recordBytes(bytes, i)).hasFrequency())
            continue;
        // The post-increment stores the index of only the first bad record.
        if (damage.badFrequencies++ == 0)
            damage.firstBadFrequency = i;
    }
    return damage;
}

std::optional<std::string> readFileBytes(const std::string& path) {
    std::error_code error;
    // The error_code form does not throw, so a missing path gives nullopt too.
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt; // a folder opens but reads as nothing
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A read error partway through gives nullopt, not a truncated table.
    if (in.bad())
        return std::nullopt;
    return bytes;
}

std::vector<ListItem> mainPitchList(const PitchTable& table) {
    // The list's first entry is the "KARAR SESI" heading with index 0. The named main pitches of
    // the viewed range follow in index order.
    std::vector<ListItem> items{{"     KARAR SESI", 0}};
    for (int i = firstViewed; i <= lastViewed; ++i) {
        const PitchRecord& r = table.at(i);
        if (r.isMain() && r.isNamed())
            items.push_back({std::string(r.name.data(), r.name.size()), i});
    }
    return items;
}

} // namespace pitch_table
