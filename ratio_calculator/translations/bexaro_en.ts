<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr">
<context>
    <name>bexaro::Form1</name>
    <message>
        <source>------------------ B İ R İ N C İ    S E S -------------------</source>
        <translation>------------------ F I R S T    S O U N D -------------------</translation>
    </message>
    <message>
        <source>-------------------- İ K İ N C İ    S E S ---------------------</source>
        <translation>------------------ S E C O N D    S O U N D -------------------</translation>
    </message>
    <message>
        <source>sapma :</source>
        <translation>deviation :</translation>
    </message>
    <message>
        <source>Frekans :</source>
        <translation>Frequency :</translation>
    </message>
    <message>
        <source>  CENT    KEY Nr       TON         </source>
        <translation>  CENT    KEY No      NOTE        </translation>
    </message>
    <message>
        <source>MİDİ de</source>
        <translation>MIDI</translation>
    </message>
    <message>
        <source>Piyanoda</source>
        <translation>Piano</translation>
    </message>
    <message>
        <source>Sesleri, yarımton birimle üst sürgülerde ve cent birimle alt sürgülerle belirleyin sonra beyaz butonu tıklayın.  Hesaplarda, midi C0 tonu baz alındı. </source>
        <translation>Set the pitches in semitones with the upper sliders and in cents with the lower sliders, then click the white button.  The calculations take MIDI C0 as their base. </translation>
    </message>
    <message>
        <source>------------------------------------  Hesaplama sonuçları  ------------------------------------</source>
        <translation>------------------------------------  Calculation results  ------------------------------------</translation>
    </message>
    <message>
        <source>CENT olarak fark :</source>
        <translation>Distance in cents :</translation>
    </message>
    <message>
        <source>Reel oran :</source>
        <translation>Ratio :</translation>
    </message>
    <message>
        <source>Tolerans:</source>
        <translation>Tolerance:</translation>
    </message>
    <message>
        <source>Kesir :</source>
        <translation>Fraction :</translation>
    </message>
    <message>
        <source>Reel oran:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>  rasy. oran     reel karşılığı    cent hata     % hata        aralık adı</source>
        <translation>  ratio              value               cent error    % error       interval name</translation>
    </message>
    <message>
        <source>Seslerin oranını bul</source>
        <translation>Find the ratio of the sounds</translation>
    </message>
    <message>
        <source>Kesrin karşılıklarını bul</source>
        <translation>Find the fraction&apos;s equivalents</translation>
    </message>
    <message>
        <source>Satırları kopyala</source>
        <translation>Copy rows</translation>
    </message>
    <message>
        <source>Satırları kaydet…</source>
        <translation>Save rows…</translation>
    </message>
    <message>
        <source>pay ve payda arasına  /  işareti kullanın</source>
        <translation>put  /  between the numerator and the denominator</translation>
    </message>
    <message>
        <source>oranı tekrar girin</source>
        <translation>enter the ratio again</translation>
    </message>
    <message>
        <source>Tolerans kutusu boştu.</source>
        <translation>The tolerance box was empty.</translation>
    </message>
    <message>
        <source>“%1” bir sayı değil.</source>
        <translation>“%1” is not a number.</translation>
    </message>
    <message>
        <source>Tolerans sıfırdan büyük olmalı.</source>
        <translation>The tolerance must be greater than zero.</translation>
    </message>
    <message>
        <source>Tolerans en çok %1 olabilir.</source>
        <translation>The tolerance can be at most %1.</translation>
    </message>
    <message>
        <source>Okuma “%1” önünde durdu, yalnızca “%2” okundu.</source>
        <translation>Reading stopped before “%1”; only “%2” was read.</translation>
    </message>
    <message>
        <source>Ondalık ayırıcı olarak nokta yazın: “%1”.</source>
        <translation>Type a point as the decimal separator: “%1”.</translation>
    </message>
    <message>
        <source>Yerine %1 kullanıldı.</source>
        <translation>%1 was used instead.</translation>
    </message>
    <message>
        <source>%1 kullanıldı.</source>
        <translation>%1 was used.</translation>
    </message>
    <message>
        <source>Bulunamadı</source>
        <translation>Nothing found</translation>
    </message>
    <message>
        <source>Listede %1 satır var; panoya en çok %2 satır kopyalanabilir. Satırları bir dosyaya kaydedin.</source>
        <translation>The list has %1 rows; at most %2 rows can be copied to the clipboard. Save the rows to a file.</translation>
    </message>
    <message>
        <source>Satırları kaydet</source>
        <translation>Save rows</translation>
    </message>
    <message>
        <source>CSV dosyaları (*.csv);;Tüm dosyalar (*)</source>
        <translation>CSV files (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>kesirler.csv</source>
        <translation>fractions.csv</translation>
    </message>
    <message>
        <source>Satırlar kaydediliyor…</source>
        <translation>Saving rows…</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>rasy. oran</source>
        <translation>ratio</translation>
    </message>
    <message>
        <source>reel karşılığı</source>
        <translation>value</translation>
    </message>
    <message>
        <source>cent hata</source>
        <translation>cent error</translation>
    </message>
    <message>
        <source>% hata</source>
        <translation>% error</translation>
    </message>
    <message>
        <source>Kesir, pay/payda olarak: 3/2. Ondalık ayırıcı her bölgede noktadır (3.5/2); okuma ilk başka karakterde durur. Enter aramayı başlatır.</source>
        <translation>The fraction, as numerator/denominator: 3/2. The decimal separator is a point in every region (3.5/2); reading stops at the first other character. Enter starts the search.</translation>
    </message>
    <message>
        <source>“%1” yazıldı: pay ve payda ilk sayı olmayan karakterde biter, bu yüzden %2 kullanıldı.</source>
        <translation>“%1” was typed: the numerator and the denominator end at the first character that is not part of a number, so %2 was used.</translation>
    </message>
    <message>
        <source>Tolerans: kabul edilen en büyük bağıl hata, yüzde değil oran olarak (%1 yazmak %%2 demektir). Ondalık ayırıcı her bölgede noktadır. Sıfır, eksi, %3 üstü ya da okunamayan bir değerin yerine %1 kullanılır.</source>
        <translation>Tolerance: the largest relative error accepted, as a plain fraction, not a percentage (typing %1 means %%2). The decimal separator is a point in every region. A value that is zero, negative, above %3 or unreadable is replaced by %1.</translation>
    </message>
    <message>
        <source>CENT: MIDİ de satırında MIDI C0&apos;dan, Piyanoda satırında en pes tuştan (A0) yukarı konum, cent olarak.
KEY Nr: MIDI nota numarası ya da piyano tuş numarası (%1–%2).
TON: nota adı; MIDİ de satırındaki oktav numarası Piyanoda satırındakinden bir büyüktür (orta do: C 5 ve C 4).</source>
        <translation>CENT: the position in cents above MIDI C0 on the MIDI row, above the piano&apos;s lowest key (A0) on the Piano row.
KEY No: the MIDI note number or the piano key number (%1–%2).
NOTE: the note name; the octave number on the MIDI row is one greater than on the Piano row (middle C: C 5 and C 4).</translation>
    </message>
    <message>
        <source>Sesin yarım tonu: MIDI nota numarası.</source>
        <translation>The pitch&apos;s semitone: the MIDI note number.</translation>
    </message>
    <message>
        <source>Sesin yarım tondan sapması, cent olarak.</source>
        <translation>The pitch&apos;s deviation from the semitone, in cents.</translation>
    </message>
    <message>
        <source>Sesin yarım tondan sapması, cent olarak (alt sürgü).</source>
        <translation>The pitch&apos;s deviation from the semitone, in cents (lower slider).</translation>
    </message>
    <message>
        <source>Sesin frekansı, Hz olarak. Cent adımı tek duyarlıkla (single) tutulduğu için frekanslar eşit tamperamandan biraz sapar: %1 cent %2 Hz verir, %3 değil.</source>
        <translation>The pitch&apos;s frequency, in Hz. As the cent step is kept in single precision, the frequencies drift slightly from equal temperament: %1 cents give %2 Hz, not %3.</translation>
    </message>
    <message>
        <source>Sesin MIDI C0&apos;dan (MIDI nota 0) yukarı konumu, cent olarak; tek duyarlıkla (single) hesaplanır.</source>
        <translation>The pitch&apos;s position above MIDI C0 (MIDI note 0), in cents; computed in single precision.</translation>
    </message>
    <message>
        <source>Sesin piyanonun en pes tuşundan (A0) yukarı konumu, cent olarak; %1 tuşun dışında X.</source>
        <translation>The pitch&apos;s position above the piano&apos;s lowest key (A0), in cents; X outside the %1 keys.</translation>
    </message>
    <message>
        <source>İki sesin arasındaki uzaklık, cent olarak; tek duyarlıkla (single) hesaplanır.</source>
        <translation>The distance between the two pitches, in cents; computed in single precision.</translation>
    </message>
    <message>
        <source>İkinci sesin frekansının birincininkine oranı; tek duyarlıkla (single) hesaplanır, altı ondalığa yuvarlanmış gösterilir.</source>
        <translation>The ratio of the second pitch&apos;s frequency to the first&apos;s; computed in single precision, shown rounded to six decimals.</translation>
    </message>
    <message>
        <source>Yazılan kesrin değeri; tek duyarlıkla (single) hesaplanır.</source>
        <translation>The value of the typed fraction; computed in single precision.</translation>
    </message>
    <message>
        <source>İki sesin frekans oranına yakın kesirleri mavi listeler: payda en çok %1, her satır bir öncekinden daha yakın.</source>
        <translation>Lists in blue the fractions near the frequency ratio of the two pitches: denominators up to %1, each row closer than the one before.</translation>
    </message>
    <message>
        <source>Yazılan kesrin değerine yakın kesirleri kırmızı listeler: payda en çok %1; sadeleşmemiş tekrarlar (6/4 gibi) de listelenir.</source>
        <translation>Lists in red the fractions near the value of the typed fraction: denominators up to %1; unreduced repeats (such as 6/4) are listed too.</translation>
    </message>
    <message>
        <source>rasy. oran: yaklaşan kesir, pay / payda; sadeleşmemiş olabilir.
reel karşılığı: kesrin değeri.
cent hata: kesir ile oran arasındaki fark, en yakın tam cent&apos;e yuvarlanmış; tek duyarlıklı (single) cent adımıyla hesaplanır, 0 tam eşitlik demek değildir.
% hata: bağıl hata, yüzde değil oran olarak: %1 = %%2.
aralık adı: aralık adları tablosu yoktur; bu sütun hep boş kalır.</source>
        <translation>ratio: the approximating fraction, numerator / denominator; it may be unreduced.
value: the fraction&apos;s value.
cent error: the difference between the fraction and the ratio, rounded to the nearest whole cent; computed with the single-precision cent step, so 0 does not mean exactly equal.
% error: the relative error, as a plain fraction, not a percentage: %1 = %%2.
interval name: there is no table of interval names; this column always stays empty.</translation>
    </message>
    <message>
        <source>Tolerans: kabul edilen en büyük bağıl hata, yüzde değil oran olarak (%1 yazmak %%2 demektir). Ondalık ayırıcı her bölgede noktadır. Sıfır, eksi, %3 üstü ya da okunamayan bir değerin yerine %1 kullanılır. Her bulunan satırdan sonra tolerans o satırın hatasına daralır, böylece her satır öncekinden daha yakındır.</source>
        <translation>Tolerance: the largest relative error accepted, as a plain fraction, not a percentage (typing %1 means %%2). The decimal separator is a point in every region. A value that is zero, negative, above %3 or unreadable is replaced by %1. After each row found, the tolerance narrows to that row&apos;s error, so every row is closer than the one before.</translation>
    </message>
</context>
</TS>
