/*
 * Writes a workbook as a BIFF8 stream inside a version 3 compound file. biffStream writes the
 * globals first: fonts, formats, the sheet entry and a shared string table of the distinct texts.
 * It then writes one worksheet of number and text cells, and finally patches the sheet entry with
 * the worksheet's offset. compoundFile lays the stream out in 512-byte sectors, followed by one
 * directory sector and the FAT. workbookCells maps each pitch record to a row under a title row.
 */
#include "pitch_table/tools/workbook_writer.h"

#include "platform/code_page.h"

#include <QString>

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace pitch_table {

namespace {

// Every multi-byte value is appended low byte first.
class Bytes {
public:
    void u8(unsigned v) { m_b.push_back(static_cast<char>(v)); }
    void u16(unsigned v) {
        u8(v & 0xFF);
        u8(v >> 8 & 0xFF);
    }
    void u32(std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    }
    void f64(double v) {
        // f64 stores the double's raw bit pattern, low 32 bits first.
        const auto bits = std::bit_cast<std::uint64_t>(v);
        u32(static_cast<std::uint32_t>(bits));
        u32(static_cast<std::uint32_t>(bits >> 32));
    }
    void raw(const std::string& s) { m_b += s; }
    /** A BIFF8 unicode string, always in 16-bit characters. */
    void unicode(const std::string& utf8, bool shortCount) {
        const std::u16string text = QString::fromUtf8(utf8).toStdU16String();
        // The count is in UTF-16 units and takes one byte or two depending on shortCount; the flag
        // byte 1 marks 16-bit characters.
        shortCount ? u8(static_cast<unsigned>(text.size()))
                   : u16(static_cast<unsigned>(text.size()));
        u8(1);
        for (char16_t c : text)
            u16(c);
    }
    // This overwrites four bytes already written, so at + 4 must not exceed size().
    void patch32(std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k)
            m_b[at + k] = static_cast<char>(v >> (8 * k));
    }
    std::size_t size() const { return m_b.size(); }
    const std::string& str() const { return m_b; }

private:
    std::string m_b;
};

void record(Bytes& out, unsigned type, const Bytes& body) {
    // A body over 8224 bytes, such as a very large string table, throws instead of being split.
    if (body.size() > 8224)
        throw std::length_error("workbook record too long");
    out.u16(type);
    out.u16(static_cast<unsigned>(body.size()));
    out.raw(body.str());
}

// 0x0600 marks BIFF8; kind 0x0005 opens the globals and 0x0010 opens a worksheet.
Bytes bof(unsigned kind) {
    Bytes b;
    b.u16(0x0600);
    b.u16(kind);
    b.u16(0x0DBB);
    b.u16(0x07CC);
    b.u32(0);
    b.u32(0x0006);
    return b;
}

std::string biffStream(const Cells& cells) {
    std::vector<std::string> strings;
    std::map<std::string, std::uint32_t> stringIndex;
    // Cells iterate in key order, so each distinct text takes its index from its first appearance,
    // and repeats share that index.
    for (const auto& [at, value] : cells)
        if (const auto* s = std::get_if<std::string>(&value))
            if (stringIndex.emplace(*s, static_cast<std::uint32_t>(strings.size())).second)
                strings.push_back(*s);

    Bytes out;
    record(out, 0x0809, bof(0x0005));
    Bytes codePage;
    codePage.u16(1200); // texts in UTF-16
    record(out, 0x0042, codePage);
    Bytes window;
    for (unsigned v : {0u, 0u, 0x3000u, 0x2000u, 0x38u, 0u, 0u, 1u, 0x258u})
        window.u16(v);
    record(out, 0x003D, window);
    Bytes font;
    // The height is in twentieths of a point (10 point), and 400 is normal weight.
    font.u16(200);
    font.u16(0);
    font.u16(0x7FFF);
    font.u16(400);
    font.u16(0);
    font.u8(0);
    font.u8(0);
    font.u8(0);
    font.u8(0);
    font.unicode("Arial", true);
    for (int k = 0; k < 4; ++k) // font index 4 does not exist
        record(out, 0x0031, font);
    // Fifteen style formats and one cell format, all General.
    for (int k = 0; k < 16; ++k) {
        Bytes xf;
        xf.u16(0);
        xf.u16(0);
        // The sixteenth record (index 15) is the cell format that every cell below refers to.
        xf.u16(k < 15 ? 0xFFF5 : 0x0001);
        xf.u16(0x20);
        xf.u32(0);
        xf.u32(0);
        xf.u32(0);
        xf.u16(0x20C0);
        record(out, 0x00E0, xf);
    }
    // The sheet record's first body field holds the worksheet's offset; it sits after the 4-byte
    // record header and is filled in at the patch once the globals are complete.
    const std::size_t sheetOffsetAt = out.size() + 4;
    Bytes sheet;
    sheet.u32(0);
    sheet.u8(0);
    sheet.u8(0);
    sheet.unicode("Sayfa1", true);
    record(out, 0x0085, sheet);
    Bytes sst;
    sst.u32(static_cast<std::uint32_t>(strings.size()));
    sst.u32(static_cast<std::uint32_t>(strings.size()));
    for (const std::string& s : strings)
        sst.unicode(s, false);
    record(out, 0x00FC, sst);
    record(out, 0x000A, Bytes());

    // The offset is taken before the worksheet's BOF is written, so it points at that BOF.
    out.patch32(sheetOffsetAt, static_cast<std::uint32_t>(out.size()));
    record(out, 0x0809, bof(0x0010));
    // Keys are 1-based and cells are written 0-based, so the largest key is one past the last
    // written index. For example, row keys up to 231 write rows 0..230, and 231 is stored.
    int lastRow = 0, lastColumn = 0;
    for (const auto& [at, value] : cells) {
        lastRow = std::max(lastRow, at.first);
        lastColumn = std::max(lastColumn, at.second);
    }
    Bytes dimensions;
    dimensions.u32(0);
    dimensions.u32(static_cast<std::uint32_t>(lastRow));
    dimensions.u16(0);
    dimensions.u16(static_cast<unsigned>(lastColumn));
    dimensions.u16(0);
    record(out, 0x0200, dimensions);
    for (const auto& [at, value] : cells) {
        Bytes cell;
        // The map's 1-based row and column become the 0-based numbers written in the record.
        cell.u16(static_cast<unsigned>(at.first - 1));
        cell.u16(static_cast<unsigned>(at.second - 1));
        cell.u16(15);
        // Numbers go out as 0x0203 records carrying the double; texts go out as 0x00FD records
        // carrying their string-table index.
        if (const auto* number = std::get_if<double>(&value)) {
            cell.f64(*number);
            record(out, 0x0203, cell);
        } else {
            cell.u32(stringIndex.at(std::get<std::string>(value)));
            record(out, 0x00FD, cell);
        }
    }
    record(out, 0x000A, Bytes());
    return out.str();
}

constexpr std::uint32_t endOfChain = 0xFFFFFFFE, freeSector = 0xFFFFFFFF, fatSector = 0xFFFFFFFD;

void directoryEntry(Bytes& d, const std::u16string& name, unsigned type, std::uint32_t child,
                    std::uint32_t start, std::uint32_t size) {
    for (int k = 0; k < 32; ++k)
        d.u16(k < int(name.size()) ? name[std::size_t(k)] : 0);
    // The length is in bytes including the terminating zero, for example 18 for "Workbook"; an
    // empty name gives 0.
    d.u16(name.empty() ? 0 : static_cast<unsigned>(2 * (name.size() + 1)));
    d.u8(type);
    d.u8(1); // black
    d.u32(freeSector);
    d.u32(freeSector);
    d.u32(child);
    for (int k = 0; k < 36; ++k) // class id, state bits, times
        d.u8(0);
    d.u32(start);
    d.u32(size);
    d.u32(0);
}

/** The stream as "Workbook" in a version 3 compound file; it must not be under 4096 bytes. */
std::string compoundFile(std::string stream) {
    // Padding to the 4096-byte cutoff written in the header keeps the stream in regular sectors,
    // so no mini stream is needed.
    if (stream.size() < 4096)
        stream.resize(4096, '\0');
    const std::uint32_t streamSize = static_cast<std::uint32_t>(stream.size());
    const std::uint32_t streamSectors = (streamSize + 511) / 512;
    std::uint32_t fatSectors = 1;
    // One FAT sector holds 128 entries and must cover the stream sectors, the directory sector and
    // the FAT itself. For 8 stream sectors, 8 + 1 + 1 = 10 ≤ 128, so one FAT sector is enough.
    while (fatSectors * 128 < streamSectors + 1 + fatSectors)
        ++fatSectors;
    // Only the header's 109 FAT slots are used; there are no extra DIFAT sectors.
    if (fatSectors > 109)
        throw std::length_error("workbook too large");
    // Stream sectors come first, then the directory, then the FAT sectors; the 512-byte header is
    // not numbered.
    const std::uint32_t directorySector = streamSectors;

    Bytes header;
    header.raw(std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    for (int k = 0; k < 16; ++k)
        header.u8(0);
    header.u16(0x003E);
    header.u16(0x0003);
    header.u16(0xFFFE);
    header.u16(9);
    header.u16(6);
    for (int k = 0; k < 6; ++k)
        header.u8(0);
    header.u32(0);
    header.u32(fatSectors);
    header.u32(directorySector);
    header.u32(0);
    header.u32(4096);
    header.u32(endOfChain);
    header.u32(0);
    header.u32(endOfChain);
    header.u32(0);
    for (std::uint32_t k = 0; k < 109; ++k)
        header.u32(k < fatSectors ? directorySector + 1 + k : freeSector);

    // Padding to whole sectors makes the directory begin exactly at sector directorySector.
    stream.resize(std::size_t(streamSectors) * 512, '\0');
    Bytes directory;
    // Four 128-byte entries fill the directory sector. The root's child is entry 1, the Workbook,
    // and the root has no mini stream.
    directoryEntry(directory, u"Root Entry", 5, 1, endOfChain, 0);
    directoryEntry(directory, u"Workbook", 2, freeSector, 0, streamSize);
    directoryEntry(directory, u"", 0, freeSector, 0, 0);
    directoryEntry(directory, u"", 0, freeSector, 0, 0);

    Bytes fat;
    // Each stream sector points to the next, and the last ends the chain. The following entry ends
    // the directory's one-sector chain, and then come the FAT's own sectors.
    for (std::uint32_t s = 0; s < streamSectors; ++s)
        fat.u32(s + 1 < streamSectors ? s + 1 : endOfChain);
    fat.u32(endOfChain);
    for (std::uint32_t k = 0; k < fatSectors; ++k)
        fat.u32(fatSector);
    while (fat.size() < std::size_t(fatSectors) * 512)
        fat.u32(freeSector);
    // The concatenation order matches the sector numbering in the FAT.
    return header.str() + stream + directory.str() + fat.str();
}

std::string utf8(const char* bytes, std::size_t size) {
    // Trimming turns a field of only whitespace into an empty string, which then gets no cell.
    return platform::fromWindows1254(QByteArray(bytes, qsizetype(size))).trimmed().toStdString();
}

} // namespace

std::string workbookBytes(const Cells& cells) {
    return compoundFile(biffStream(cells));
}

Cells workbookCells(const PitchTable& table) {
    Cells cells;
    // The title row sits just above the data; index i goes to row firstWorkbookRow + i - 1.
    const int titleRow = firstWorkbookRow - 1;
    cells[{titleRow, columnA}] = std::string("perde");
    cells[{titleRow, columnI}] = std::string("oktav");
    cells[{titleRow, columnJ}] = std::string("nota");
    cells[{titleRow, columnK}] = std::string("tuş");
    cells[{titleRow, columnL}] = std::string("derece");
    cells[{titleRow, columnM}] = std::string("üst ana");
    cells[{titleRow, columnN}] = std::string("alt ana");
    for (int i = 1; i <= pitchCount; ++i) {
        const PitchRecord& r = table.at(i);
        const int row = firstWorkbookRow + i - 1;
        const auto text = [&](int column, const std::string& s) {
            if (!s.empty()) // an unnamed pitch is an empty cell
                cells[{row, column}] = s;
        };
        // Column L holds the index as a number; frequency is not written.
        cells[{row, columnL}] = double(i);
        text(columnA, utf8(r.name.data(), r.name.size()));
        text(columnJ, utf8(r.noteName.data(), r.noteName.size()));
        text(columnI, utf8(r.octave.data(), r.octave.size()));
        cells[{row, columnK}] = double(r.pianoKey);
        cells[{row, columnM}] = double(r.upperMain);
        cells[{row, columnN}] = double(r.lowerMain);
    }
    return cells;
}

std::string workbookBytes(const PitchTable& table) {
    return workbookBytes(workbookCells(table));
}

} // namespace pitch_table
