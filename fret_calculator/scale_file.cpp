/*
 * Turns the bytes of a Scala file into a LoadedScale for the window, or into a Turkish message
 * that names the file and says why it cannot be used. loadScaleFile checks that the path opens,
 * that the file is no larger than largestFile and that it reads fully, then hands the bytes to
 * loadScaleBytes. loadScaleBytes chooses one decoding for the whole file, UTF-8 or Windows-1254,
 * and runs scala::readScala on the raw bytes. It then decodes only the texts the reader returns:
 * the first line, the description and the pitch lines, or the offending line of a problem. A
 * ScaleLoad leaves the message empty on success and the scale empty on failure.
 */
#include "fret_calculator/scale_file.h"

#include "platform/code_page.h"
#include "runtime/numbers.h"
#include "scala/reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace mirefa {

namespace {

// The messages' translation context.
struct ScaleFile {
    // The struct is never instantiated; only its static tr() is called below.
    Q_DECLARE_TR_FUNCTIONS(mirefa::ScaleFile)
};

// A scale of 32767 pitches with long comments stays far below this.
constexpr qint64 largestFile = 64 * 1024 * 1024;

// Goes through runtime::numberToText, so line numbers and pitch counts in messages are written the
// way that function writes them.
QString number(int value) {
    return QString::fromStdString(runtime::numberToText(value));
}

// Pure ASCII gives false: both decodings read it alike, and Windows-1254 is then used. Otherwise
// the whole buffer goes through one stateless UTF-8 decoder, and any invalid sequence gives false.
bool isUtf8WithNonAscii(const QByteArray& bytes) {
    bool nonAscii = false;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            nonAscii = true;
            break;
        }
    if (!nonAscii)
        return false;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    return !decoder.hasError() && !text.isEmpty();
}

/** The offending line as a message shows it: decoded, cut short, control characters as "?". */
QString quoted(const QString& line) {
    // Keeps the first 60 UTF-16 units and turns every unit below 32 (tabs, line ends) into "?", so
    // the message stays on one line. A 61-unit line shows 60 units and "...", while a 60-unit line
    // shows whole, with no ellipsis.
    QString shown = line.left(60);
    for (QChar& c : shown)
        if (c.unicode() < 32)
            c = QLatin1Char('?');
    if (line.size() > 60)
        shown += QStringLiteral("...");
    return QStringLiteral("\"") + shown + QStringLiteral("\"");
}

// Gives one sentence per reader fault. `text` is the decoded offending line, quoted only for
// faults about a particular count or pitch line. TooFewPitches instead reports the two counts, for
// example 5 expected and 3 found. The empty return at the end is reached only by a fault value
// outside the cases listed.
QString reason(const scala::ScalaProblem& p, const QString& text) {
    switch (p.fault) {
    case scala::ScalaFault::NoDescription:
        return ScaleFile::tr("dosya, tanımlama satırından önce bitiyor.");
    case scala::ScalaFault::NoCount:
        return ScaleFile::tr("dosya, perde sayısı satırından önce bitiyor.");
    case scala::ScalaFault::CountNotWhole:
        return ScaleFile::tr("perde sayısı bir tam sayı değil: ") + quoted(text);
    case scala::ScalaFault::CountNegative:
        return ScaleFile::tr("perde sayısı sıfırdan küçük olamaz: ") + quoted(text);
    case scala::ScalaFault::CountTooLarge:
        return ScaleFile::tr("perde sayısı en çok 32767 olabilir: ") + quoted(text);
    case scala::ScalaFault::TooFewPitches:
        return ScaleFile::tr("dosya %1 perde bekleniyorken %2 perdeden sonra bitiyor.")
            .arg(number(p.expected), number(p.found));
    case scala::ScalaFault::PitchNotValue:
        return ScaleFile::tr("perde satırı ne sent ne de oran: ") + quoted(text);
    case scala::ScalaFault::PitchNotPositive:
        return ScaleFile::tr("oranın payı ve paydası sıfırdan büyük olmalı: ") + quoted(text);
    case scala::ScalaFault::PitchOutOfRange:
        return ScaleFile::tr("perde değeri hesaplanamayacak kadar büyük ya da küçük: ") +
               quoted(text);
    case scala::ScalaFault::PitchCentsComma:
        return ScaleFile::tr("sent değeri virgülle değil, noktayla yazılmalı: ") + quoted(text);
    }
    return {};
}

/** "! name.scl" and "!name.scl" both give "name.scl": the "!" and one blank after it go. */
QString nameFromComment(const QString& line) {
    // line[1] is read only when the line has a second character, so a bare "!" gives mid(1), an
    // empty string. "!  a.scl" loses only one blank and keeps " a.scl".
    const bool blank =
        line.size() > 1 && (line[1] == QLatin1Char(' ') || line[1] == QLatin1Char('\t'));
    return line.mid(blank ? 2 : 1);
}

// The file name goes on the first line of the message and the detail on the second.
QString unusable(const QString& fileName, const QString& detail) {
    return ScaleFile::tr("\"%1\" dosyası dizi olarak okunamadı.\n%2").arg(fileName, detail);
}

/** Why a file cannot be opened, in words a user can act on. */
QString openFailure(const QFileInfo& info, const QFile& file) {
    // The checks go from the folder down to the file, so the first missing piece is the one named.
    // Qt's own error text from the failed open is used only when none of them applies.
    if (!info.dir().exists())
        return ScaleFile::tr("klasör yok");
    if (!info.exists())
        return ScaleFile::tr("klasörde bu adda dosya yok");
    if (info.isDir())
        return ScaleFile::tr("bu ad bir klasörün");
    if (!info.isReadable())
        return ScaleFile::tr("dosyayı okuma izni yok");
    return file.errorString();
}

} // namespace

ScaleLoad loadScaleBytes(const QByteArray& raw, const QString& fileName) {
    // A copy, so that a leading byte order mark can be removed without touching the caller's
    // bytes.
    QByteArray bytes = raw;
    // Decided once, before reading, so every text from this file is decoded the same way. The mark
    // is dropped only when the file is taken as UTF-8.
    const bool utf8 = isUtf8WithNonAscii(bytes);
    if (utf8 && bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // The reader hands back raw byte strings; decode applies the file-wide choice to each of them.
    const auto decode = [utf8](const std::string& text) {
        const QByteArray b = QByteArray::fromStdString(text);
        return utf8 ? QString::fromUtf8(b) : platform::fromWindows1254(b);
    };

    ScaleLoad load;
    const auto read =
        scala::readScala(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (const auto* problem = std::get_if<scala::ScalaProblem>(&read)) {
        const QString where = ScaleFile::tr("Satır %1: ").arg(number(problem->line));
        load.message = unusable(fileName, where + reason(*problem, decode(problem->text)));
        return load;
    }
    const scala::ScalaFile& file = std::get<scala::ScalaFile>(read);
    LoadedScale scale;
    // A bare "!" names nothing: the file's own name stands in, as for a file without a name line.
    const QString recorded =
        file.firstLineIsComment ? nameFromComment(decode(file.firstLine)) : QString();
    // recorded is trimmed only for the emptiness test and stored as it is. A first line of just
    // "!" and blanks therefore also falls back to fileName.
    scale.name = recorded.trimmed().isEmpty() ? fileName : recorded;
    scale.description = decode(file.description);
    scale.eleman_sayisi = file.eleman_sayisi;
    scale.dizi_eleman.reserve(file.dizi_eleman.size());
    for (const std::string& line : file.dizi_eleman)
        scale.dizi_eleman.push_back(decode(line).toStdString());
    load.scale = std::move(scale);
    return load;
}

ScaleLoad loadScaleFile(const QString& path) {
    const QFileInfo info(path);
    const QString fileName = info.fileName();
    QFile file(path);
    ScaleLoad load;
    // A missing path or a folder fails the isFile() test before open is even tried; openFailure
    // then tells which case it was.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        load.message = ScaleFile::tr("\"%1\" dosyası açılamadı: %2.\nKlasör: %3")
                           .arg(fileName, openFailure(info, file),
                                QDir::toNativeSeparators(info.absolutePath()));
        return load;
    }
    // The size is checked before readAll, so an oversized file is never read into memory.
    if (file.size() > largestFile) {
        load.message = unusable(fileName, ScaleFile::tr("Dosya bir dizi dosyası olamayacak "
                                                        "kadar büyük."));
        return load;
    }
    const QByteArray bytes = file.readAll();
    // A read error after a successful open gets its own message, apart from a failure to open.
    if (file.error() != QFileDevice::NoError) {
        load.message = unusable(fileName, ScaleFile::tr("Dosya okunamadı."));
        return load;
    }
    return loadScaleBytes(bytes, fileName);
}

} // namespace mirefa
