/*
 * Holds the window's texts: a table of controls with Turkish and English captions that the
 * language switch walks, a table of tooltips in Turkish, and one function per message.
 * captionTable and toolTipTable hand out the static arrays with their lengths. toolTip and the
 * message functions translate their Turkish source in the "genus" context through
 * QCoreApplication, so they follow whatever translator is installed, and fill %1, %2 and %3 with
 * QString::arg. A few return texts that still hold their placeholders for the caller to fill.
 */
#include "genus/captions.h"

#include "genus/columns.h"
#include "genus/player.h"
#include "runtime/numbers.h"

#include <QCoreApplication>

#include <array>
#include <string_view>

namespace genus {

namespace {

// The declared size must grow with each new entry: a size above the entries would leave trailing
// Captions of null pointers for callers that take the count as given.
const std::array<Caption, 20> captions = {{
    {"", "Quenlo", "Quenlo"},
    {"lKma", "Koma:", "Comma:"},
    {"lSmg", "Simge:", "Symbol:"},
    {"lVar", "Var:", "Include:"},
    {"lADg", "Aralık Değerleri (Koma)", "Interval Values (Comma)"},
    {"lMin", "En Küçük Aralık:", "Minimum Interval:"},
    {"lMax", "En Büyük Aralık:", "Maximum Interval:"},
    {"lArt", "Artım Aralığı:", "Step Size:"},
    {"lArd", "Ardarda Gelebilecek En Küçük Aralık:", "Possible Consecutive Smallest Interval:"},
    {"lArS", "Aralık Simgeleri", "Interval Symbols"},
    {"lPrA", "Perde Adedi", "Pitch Count"},
    {"chb_nil(0)", "Üçüller", "Trichords"},
    {"chb_nil(1)", "Dördüller", "Tetrachords"},
    {"chb_nil(2)", "Beşiller", "Pentachords"},
    {"lBAG", "Bölünecek Aralığın Genişliği:", "Interval (Be Divided Into) Size:"},
    {"lKrS", "Karar Sesi (Hz):", "Tonic Frequency (Hz):"},
    {"lPSr", "Her Bir Perdenin Süresi (Sn):", "Pitch Duration (Sec):"},
    {"cmdBsl", "Oluştur", "Create"},
    {"cmdHsp", "Hesapla", "Compute"},
    {"cmdCal", "Çal", "Play"},
}};

// QT_TRANSLATE_NOOP only marks each text for extraction under "genus"; the translation happens
// when toolTip looks it up, which must use the same context. Every entry must name a control,
// since toolTip builds a std::string_view from each one.
const std::array<ToolTip, 14> toolTips = {{
    {"txbMin",
     QT_TRANSLATE_NOOP("genus",
                       "En küçük aralık, koma (1 koma = oktavın 1/53'ü); 0'dan büyük olmalı.")},
    {"txbMax", QT_TRANSLATE_NOOP("genus", "En büyük aralık, koma.")},
    {"lsbAr",
     QT_TRANSLATE_NOOP(
         "genus",
         "Sütunlar arasındaki artım, koma. Fare tekerleği ya da ok tuşları bir sonrakini ya da "
         "bir öncekini seçer.")},
    {"txbYsk",
     QT_TRANSLATE_NOOP(
         "genus",
         "Koma. Yan yana iki aralık birden bu değerde ya da daha küçük olamaz; ilk ve son aralık "
         "yan yana sayılmaz.")},
    {"txbAra",
     QT_TRANSLATE_NOOP(
         "genus",
         "Aralıkların dolduracağı genişlik, koma (22 koma yaklaşık 498 sent, bir dörtlü); tam sayı "
         "olmalı.")},
    {"txbKrr", QT_TRANSLATE_NOOP("genus", "Çalınan cinsin ilk perdesinin frekansı, Hz.")},
    {"txbSre",
     QT_TRANSLATE_NOOP(
         "genus",
         "Her perdenin süresi, saniye: 0'dan büyük, en çok 60. Kutudan çıkınca geçerli olur.")},
    {"cmdBsl",
     QT_TRANSLATE_NOOP("genus",
                       "En küçük ve en büyük aralıkla artımdan aralık sütunlarını oluşturur.")},
    {"cmdHsp",
     QT_TRANSLATE_NOOP("genus", "İşaretli sütunlardan aralığı dolduran cinsleri listeler.")},
    {"cmdCal",
     QT_TRANSLATE_NOOP("genus", "Seçili cinsi karar sesinden başlayarak perde perde çalar.")},
    {"lsbSnc",
     QT_TRANSLATE_NOOP(
         "genus",
         "Aralıklar toplanırken ara toplam her toplamadan sonra tam sayıya yuvarlanır (yarımlar "
         "çift sayıya): 4 + 5.5 + 11.5 toplamı 21 olduğu hâlde 22 komalık aralıkta listelenir. "
         "Toplamı aralığı tam tutmayan satırlar eğik ve renkli yazılır; sağ tıklayıp \"Yalnız tam "
         "toplamlar\" seçilirse gizlenir.")},
    {"txbKma",
     QT_TRANSLATE_NOOP(
         "genus",
         "Aralığın koma değeri. Değiştirilen değer bir sonraki Hesapla'da kullanılır; Oluştur "
         "sütunları ayarlardan yeniden kurar.")},
    {"txbSmg",
     QT_TRANSLATE_NOOP(
         "genus", "Aralığın simgesi, sütunlar oluşturulurken seçili olan simge sistemine göre.")},
    {"chbVar", QT_TRANSLATE_NOOP("genus", "İşaretli sütunlar hesaba katılır.")},
}};

} // namespace

// count must point to an int; the returned pointer stays valid for the program's life because the
// array is static.
const Caption* captionTable(int* count) {
    *count = static_cast<int>(captions.size());
    return captions.data();
}

const ToolTip* toolTipTable(int* count) {
    *count = static_cast<int>(toolTips.size());
    return toolTips.data();
}

// Compares names by content, not by pointer, and returns the first match; without a translation
// for the text, translate gives back the Turkish source.
QString toolTip(const char* control) {
    for (const ToolTip& tip : toolTips)
        if (std::string_view(tip.control) == control)
            return QCoreApplication::translate("genus", tip.text);
    return {};
}

QString minimumNotAbove0Message() {
    return QCoreApplication::translate("genus", "En Küçük Aralık 0'dan büyük olmalı.");
}

// Both values go in one arg call, which fills %1 and %2 in a single pass, so a "%2" typed in the
// column text is not replaced again. With column 3, %1 takes the number as runtime::numberToText
// writes it.
QString columnValueMessage(int column, const QString& text) {
    const QString number = QString::fromStdString(runtime::numberToText(column));
    return QCoreApplication::translate(
               "genus", "Soldan %1. sütunun koma değeri (\"%2\") 0'dan büyük bir sayı olmalı.")
        .arg(number, text);
}

// Returns the text only; showing it just once per run is left to the caller.
QString missingDeviceMessage() {
    return QCoreApplication::translate("genus", "Ses aygıtı bulunamadı; ses çalınamıyor.");
}

QString noExactSumText() {
    return QCoreApplication::translate(
        "genus", "Aralıklarının toplamı aralığa tam eşit olan cins yok. Hepsini görmek için "
                 "\"Yalnız tam toplamlar\"ı kapatın.");
}

QString exactOnlyCaption() {
    return QCoreApplication::translate("genus", "Yalnız tam toplamlar");
}

// Returns the text with %1 and %2 still in it; the caller fills in the exact sum and the span for
// each line.
QString inexactLineToolTip() {
    return QCoreApplication::translate(
        "genus", "Aralıkların tam toplamı %1 koma, aralık %2: ara toplam her toplamadan sonra tam "
                 "sayıya yuvarlandığı için listelendi.");
}

// %1 appears twice and both take sum; span fills %2 and cents %3.
QString inexactSclMessage(const QString& sum, const QString& span, const QString& cents) {
    return QCoreApplication::translate(
               "genus",
               "Bu cinsin aralıklarının toplamı %1 koma: Scala dosyasının son perdesi %2 komalık "
               "aralık değil, %1 koma (%3 sent) olur.")
        .arg(sum, span, cents);
}

QString notANumberMessage(const QString& boxName) {
    return QCoreApplication::translate("genus", "%1 bir sayı olmalı.").arg(boxName);
}

// The most columns is maxColumns from the columns header, written through runtime::numberToText
// like the other numbers here.
QString tooManyColumnsMessage() {
    const QString most = QString::fromStdString(runtime::numberToText(maxColumns));
    return QCoreApplication::translate(
               "genus", "En çok %1 aralık sütunu oluşturulabilir. Artım aralığını büyütün ya da en "
                        "küçük ve en büyük aralığı birbirine yaklaştırın.")
        .arg(most);
}

QString durationMessage() {
    return QCoreApplication::translate(
        "genus", "Her Bir Perdenin Süresi (Sn) 0'dan büyük ve en çok 60 olan bir sayı olmalı.");
}

// lines is converted to std::int64_t for runtime::numberToText.
QString tooManyGeneraMessage(long long lines) {
    const QString most = QString::fromStdString(runtime::numberToText(std::int64_t{lines}));
    return QCoreApplication::translate(
               "genus",
               "Bu ayarlar %1 satırdan fazla sonuç veriyor. Aralık değerlerini ya da perde "
               "adedini daraltın.")
        .arg(most);
}

QString minimumAboveMaximumMessage() {
    return QCoreApplication::translate("genus",
                                       "En Küçük Aralık, En Büyük Aralık'tan büyük olamaz.");
}

QString tonicNotAbove0Message() {
    return QCoreApplication::translate("genus", "Karar Sesi (Hz) 0'dan büyük bir sayı olmalı.");
}

// The ceiling shown is highestPitch from the player header.
QString tonicTooHighMessage() {
    const QString most = QString::fromStdString(runtime::numberToText(highestPitch));
    return QCoreApplication::translate(
               "genus",
               "Bu karar sesiyle cinsin perdeleri %1 Hz'in üstüne çıkıyor ve doğru çalınamaz. "
               "Daha pes bir karar sesi girin.")
        .arg(most);
}

QString spanNotWholeText() {
    return QCoreApplication::translate(
        "genus", "Bölünecek Aralığın Genişliği tam sayı olmalı: aralıkların toplamı hep tam "
                 "sayıya yuvarlanır.");
}

QString nothingFitsText() {
    return QCoreApplication::translate(
        "genus", "Bu ayarlara uyan cins yok. Bölünecek aralığın genişliğini, ardarda gelebilecek "
                 "en küçük aralığı ya da seçili aralıkları değiştirin.");
}

QString computingLabel() {
    return QCoreApplication::translate("genus", "Hesaplanıyor...");
}

QString cancelCaption() {
    return QCoreApplication::translate("genus", "İptal");
}

QString stopCaption() {
    return QCoreApplication::translate("genus", "Durdur");
}

QString saveSclCaption() {
    return QCoreApplication::translate("genus", "Scala dosyası olarak kaydet...");
}

QString saveListCaption() {
    return QCoreApplication::translate("genus", "Listeyi kaydet...");
}

// The titles differ from the menu captions only by the trailing ellipsis, which marks the entries
// that open a dialog.
QString saveSclTitle() {
    return QCoreApplication::translate("genus", "Scala dosyası olarak kaydet");
}

QString saveListTitle() {
    return QCoreApplication::translate("genus", "Listeyi kaydet");
}

QString sclFilter() {
    return QCoreApplication::translate("genus", "Scala dosyaları (*.scl)");
}

QString listFilter() {
    return QCoreApplication::translate("genus", "Metin dosyaları (*.txt)");
}

// The offered file name goes through translation too, so it can change with the language.
QString listFileName() {
    return QCoreApplication::translate("genus", "cinsler.txt");
}

QString saveTuningCaption() {
    return QCoreApplication::translate("genus", "Ayar dosyaları olarak kaydet...");
}

QString saveTuningTitle() {
    return QCoreApplication::translate("genus", "Ayar dosyaları olarak kaydet");
}

QString tuningKeyLabel() {
    return QCoreApplication::translate("genus",
                                       "Cinsin karar sesini çalacak MIDI tuşu (orta Do 60):");
}

// paths arrive already joined one per line and fill the line after the colon.
QString tuningSavedMessage(const QString& paths) {
    return QCoreApplication::translate("genus", "Ayar dosyaları kaydedildi:\n%1").arg(paths);
}

// count arrives as text, so the caller decides how the number is written.
QString clampedKeysMessage(const QString& count) {
    return QCoreApplication::translate(
               "genus", "%1 tuşun frekansı bir MIDI ayarının tutabileceği aralığın dışında; "
                        ".syx dosyası bu tuşları en yakın sınıra çekiyor.")
        .arg(count);
}

QString noPeriodMessage() {
    return QCoreApplication::translate(
        "genus",
        "Bu cinsin aralıklarının toplamı 0'dan büyük bir sayı değil; ayar dosyaları yazılamaz.");
}

} // namespace genus
