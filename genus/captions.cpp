#include "captions.h"

#include "columns.h"
#include "numbers.h"
#include "player.h"

#include <array>
#include <string_view>

namespace genus {

namespace {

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

const std::array<Caption, 14> toolTips = {{
    {"txbMin", "En küçük aralık, koma (1 koma = oktavın 1/53'ü); 0'dan büyük olmalı.",
     "Smallest interval in commas (1 comma = 1/53 octave); must be above 0."},
    {"txbMax", "En büyük aralık, koma.", "Largest interval in commas."},
    {"lsbAr",
     "Sütunlar arasındaki artım, koma. Fare tekerleği ya da ok tuşları bir sonrakini ya da "
     "bir öncekini seçer.",
     "Step between the columns in commas. The mouse wheel or the arrow keys choose the next or "
     "the previous one."},
    {"txbYsk",
     "Koma. Yan yana iki aralık birden bu değerde ya da daha küçük olamaz; ilk ve son aralık "
     "yan yana sayılmaz.",
     "In commas. Two neighbouring intervals may not both be this size or smaller; the first and "
     "the last interval are not neighbours."},
    {"txbAra",
     "Aralıkların dolduracağı genişlik, koma (22 koma yaklaşık 498 sent, bir dörtlü); tam sayı "
     "olmalı.",
     "The span the intervals fill, in commas (22 commas are about 498 cents, a fourth); must be "
     "a whole number."},
    {"txbKrr", "Çalınan cinsin ilk perdesinin frekansı, Hz.",
     "Frequency of the first pitch of a played genus, in Hz."},
    {"txbSre", "Her perdenin süresi, saniye: 0'dan büyük, en çok 60. Kutudan çıkınca geçerli olur.",
     "Duration of each pitch in seconds: above 0, at most 60. It takes effect when you leave "
     "the box."},
    {"cmdBsl", "En küçük ve en büyük aralıkla artımdan aralık sütunlarını oluşturur.",
     "Builds the interval columns from the minimum, the maximum and the step."},
    {"cmdHsp", "İşaretli sütunlardan aralığı dolduran cinsleri listeler.",
     "Lists the genera that fill the span with the included columns."},
    {"cmdCal", "Seçili cinsi karar sesinden başlayarak perde perde çalar.",
     "Plays the selected genus pitch by pitch from the tonic."},
    {"lsbSnc",
     "Aralıklar toplanırken ara toplam her toplamadan sonra tam sayıya yuvarlanır (yarımlar "
     "çift sayıya): 4 + 5.5 + 11.5 toplamı 21 olduğu hâlde 22 komalık aralıkta listelenir. "
     "Toplamı aralığı tam tutmayan satırlar eğik ve renkli yazılır; sağ tıklayıp \"Yalnız tam "
     "toplamlar\" seçilirse gizlenir.",
     "The running sum of the intervals is rounded to a whole number after each addition (halves "
     "to even): 4 + 5.5 + 11.5 adds up to 21 yet is listed for a span of 22. Lines whose sum is "
     "not the span exactly are drawn in italics and colour; \"Exact sums only\" in the right-click "
     "menu hides them."},
    {"txbKma",
     "Aralığın koma değeri. Değiştirilen değer bir sonraki Hesapla'da kullanılır; Oluştur "
     "sütunları ayarlardan yeniden kurar.",
     "The interval's size in commas. An edited value is used by the next Compute; Create builds "
     "the columns anew from the settings."},
    {"txbSmg", "Aralığın simgesi, sütunlar oluşturulurken seçili olan simge sistemine göre.",
     "The interval's symbol, in the symbol system chosen when the columns were built."},
    {"chbVar", "İşaretli sütunlar hesaba katılır.",
     "Checked columns take part in the computation."},
}};

QString pick(Language language, const char* turkish, const char* english) {
    return QString::fromUtf8(language == Language::Turkish ? turkish : english);
}

} // namespace

const Caption* captionTable(int* count) {
    *count = static_cast<int>(captions.size());
    return captions.data();
}

const Caption* toolTipTable(int* count) {
    *count = static_cast<int>(toolTips.size());
    return toolTips.data();
}

QString toolTip(Language language, const char* control) {
    for (const Caption& tip : toolTips)
        if (std::string_view(tip.control) == control)
            return pick(language, tip.turkish, tip.english);
    return {};
}

QString minimumNotAbove0Message(Language language) {
    return pick(language, "En Küçük Aralık 0'dan büyük olmalı.",
                "Minimum Interval must be above 0.");
}

QString columnValueMessage(Language language, int column, const QString& text) {
    const QString number = QString::fromStdString(runtime::numberToText(column));
    return pick(language, "Soldan %1. sütunun koma değeri (\"%2\") 0'dan büyük bir sayı olmalı.",
                "The comma value of column %1 from the left (\"%2\") must be a number above 0.")
        .arg(number, text);
}

QString missingDeviceMessage(Language language) {
    return pick(language, "Ses aygıtı bulunamadı; ses çalınamıyor.",
                "No sound device found; nothing can be played.");
}

QString noExactSumText(Language language) {
    return pick(language,
                "Aralıklarının toplamı aralığa tam eşit olan cins yok. Hepsini görmek için "
                "\"Yalnız tam toplamlar\"ı kapatın.",
                "No genus has intervals that add up to the span exactly. Turn off \"Exact sums "
                "only\" to see them all.");
}

QString exactOnlyCaption(Language language) {
    return pick(language, "Yalnız tam toplamlar", "Exact sums only");
}

QString inexactLineToolTip(Language language) {
    return pick(language,
                "Aralıkların tam toplamı %1 koma, aralık %2: ara toplam her toplamadan sonra tam "
                "sayıya yuvarlandığı için listelendi.",
                "The intervals add up to %1 commas exactly, not %2: listed because the running "
                "sum is rounded to a whole number after each addition.");
}

QString inexactSclMessage(Language language, const QString& sum, const QString& span,
                          const QString& cents) {
    return pick(language,
                "Bu cinsin aralıklarının toplamı %1 koma: Scala dosyasının son perdesi %2 komalık "
                "aralık değil, %1 koma (%3 sent) olur.",
                "The intervals of this genus add up to %1 commas: the last degree of the Scala "
                "file is %1 commas (%3 cents), not the span of %2.")
        .arg(sum, span, cents);
}

QString notANumberMessage(Language language, const QString& boxName) {
    return pick(language, "%1 bir sayı olmalı.", "%1 must be a number.").arg(boxName);
}

QString tooManyColumnsMessage(Language language) {
    const QString most = QString::fromStdString(runtime::numberToText(maxColumns));
    return pick(language,
                "En çok %1 aralık sütunu oluşturulabilir. Artım aralığını büyütün ya da en "
                "küçük ve en büyük aralığı birbirine yaklaştırın.",
                "At most %1 interval columns can be created. Choose a larger step or bring the "
                "minimum and maximum intervals closer together.")
        .arg(most);
}

QString durationMessage(Language language) {
    return pick(language,
                "Her Bir Perdenin Süresi (Sn) 0'dan büyük ve en çok 60 olan bir sayı olmalı.",
                "Pitch Duration (Sec) must be a number above 0 and at most 60.");
}

QString tooManyGeneraMessage(Language language, long long lines) {
    const QString most = QString::fromStdString(runtime::numberToText(std::int64_t{lines}));
    return pick(language,
                "Bu ayarlar %1 satırdan fazla sonuç veriyor. Aralık değerlerini ya da perde "
                "adedini daraltın.",
                "These settings give more than %1 lines. Narrow the interval values or the pitch "
                "count.")
        .arg(most);
}

QString minimumAboveMaximumMessage(Language language) {
    return pick(language, "En Küçük Aralık, En Büyük Aralık'tan büyük olamaz.",
                "Minimum Interval cannot be above Maximum Interval.");
}

QString tonicNotAbove0Message(Language language) {
    return pick(language, "Karar Sesi (Hz) 0'dan büyük bir sayı olmalı.",
                "Tonic Frequency (Hz) must be a number above 0.");
}

QString tonicTooHighMessage(Language language) {
    const QString most = QString::fromStdString(runtime::numberToText(highestPitch));
    return pick(language,
                "Bu karar sesiyle cinsin perdeleri %1 Hz'in üstüne çıkıyor ve doğru çalınamaz. "
                "Daha pes bir karar sesi girin.",
                "With this tonic the pitches of the genus go above %1 Hz and cannot be played "
                "true. Enter a lower tonic frequency.")
        .arg(most);
}

QString spanNotWholeText(Language language) {
    return pick(language,
                "Bölünecek Aralığın Genişliği tam sayı olmalı: aralıkların toplamı hep tam "
                "sayıya yuvarlanır.",
                "Interval (Be Divided Into) Size must be a whole number: the sum of the intervals "
                "is always rounded to a whole number.");
}

QString nothingFitsText(Language language) {
    return pick(language,
                "Bu ayarlara uyan cins yok. Bölünecek aralığın genişliğini, ardarda gelebilecek "
                "en küçük aralığı ya da seçili aralıkları değiştirin.",
                "No genus fits these settings. Change the interval size to be divided, the "
                "possible consecutive smallest interval or the included intervals.");
}

QString computingLabel(Language language) {
    return pick(language, "Hesaplanıyor...", "Computing...");
}

QString cancelCaption(Language language) {
    return pick(language, "İptal", "Cancel");
}

QString unexpectedErrorIntro(Language language) {
    return pick(language, "Beklenmeyen bir hata oluştu; işlem yapılamadı:",
                "An unexpected error occurred; the action was not carried out:");
}

QString saveSclCaption(Language language) {
    return pick(language, "Scala dosyası olarak kaydet...", "Save as Scala file...");
}

QString saveListCaption(Language language) {
    return pick(language, "Listeyi kaydet...", "Save list...");
}

QString saveSclTitle(Language language) {
    return pick(language, "Scala dosyası olarak kaydet", "Save as Scala file");
}

QString saveListTitle(Language language) {
    return pick(language, "Listeyi kaydet", "Save list");
}

QString sclFilter(Language language) {
    return pick(language, "Scala dosyaları (*.scl)", "Scala files (*.scl)");
}

QString listFilter(Language language) {
    return pick(language, "Metin dosyaları (*.txt)", "Text files (*.txt)");
}

QString listFileName(Language language) {
    return pick(language, "cinsler.txt", "genera.txt");
}

QString saveFailedMessage(Language language, const QString& path, const QString& reason) {
    return pick(language, "%1 kaydedilemedi: %2", "%1 could not be saved: %2").arg(path, reason);
}

} // namespace genus
