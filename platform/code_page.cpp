#include "platform/code_page.h"

#include <array>

namespace platform {

namespace {

// 0x80-0x9F; the five bytes the code page leaves open map to the C1 controls
// of the same value, so every byte reads and writes back unchanged.
constexpr std::array<char16_t, 32> kHigh80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x008E, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178};

// Above 0x9F the code page is Latin-1 but for the six Turkish letters.
constexpr char16_t decodeByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F)
        return kHigh80[b - 0x80];
    switch (b) {
    case 0xD0:
        return 0x011E; // Ğ
    case 0xDD:
        return 0x0130; // İ
    case 0xDE:
        return 0x015E; // Ş
    case 0xF0:
        return 0x011F; // ğ
    case 0xFD:
        return 0x0131; // ı
    case 0xFE:
        return 0x015F; // ş
    default:
        return b;
    }
}

constexpr std::array<char16_t, 256> kDecode = [] {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[std::size_t(b)] = decodeByte(static_cast<unsigned char>(b));
    return t;
}();

// Own table instead of the toolkit's codec: a toolkit built without ICU
// (the Windows build) has no Windows-1254 at all.
int encodeChar(char16_t c) {
    if (c < 0x80)
        return c;
    for (int b = 0x80; b < 256; ++b)
        if (kDecode[std::size_t(b)] == c)
            return b;
    return -1;
}

} // namespace

QString fromWindows1254(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes)
        text.append(QChar(kDecode[static_cast<unsigned char>(b)]));
    return text;
}

QByteArray toWindows1254(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const int b = encodeChar(c.unicode());
        out.append(b < 0 ? '?' : char(b));
    }
    return out;
}

} // namespace platform
