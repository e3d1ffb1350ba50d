<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr">
<context>
    <name>genus</name>
    <message>
        <source>En küçük aralık, koma (1 koma = oktavın 1/53&apos;ü); 0&apos;dan büyük olmalı.</source>
        <translation>Smallest interval in commas (1 comma = 1/53 octave); must be above 0.</translation>
    </message>
    <message>
        <source>En büyük aralık, koma.</source>
        <translation>Largest interval in commas.</translation>
    </message>
    <message>
        <source>Sütunlar arasındaki artım, koma. Fare tekerleği ya da ok tuşları bir sonrakini ya da bir öncekini seçer.</source>
        <translation>Step between the columns in commas. The mouse wheel or the arrow keys choose the next or the previous one.</translation>
    </message>
    <message>
        <source>Koma. Yan yana iki aralık birden bu değerde ya da daha küçük olamaz; ilk ve son aralık yan yana sayılmaz.</source>
        <translation>In commas. Two neighbouring intervals may not both be this size or smaller; the first and the last interval are not neighbours.</translation>
    </message>
    <message>
        <source>Aralıkların dolduracağı genişlik, koma (22 koma yaklaşık 498 sent, bir dörtlü); tam sayı olmalı.</source>
        <translation>The span the intervals fill, in commas (22 commas are about 498 cents, a fourth); must be a whole number.</translation>
    </message>
    <message>
        <source>Çalınan cinsin ilk perdesinin frekansı, Hz.</source>
        <translation>Frequency of the first pitch of a played genus, in Hz.</translation>
    </message>
    <message>
        <source>Her perdenin süresi, saniye: 0&apos;dan büyük, en çok 60. Kutudan çıkınca geçerli olur.</source>
        <translation>Duration of each pitch in seconds: above 0, at most 60. It takes effect when you leave the box.</translation>
    </message>
    <message>
        <source>En küçük ve en büyük aralıkla artımdan aralık sütunlarını oluşturur.</source>
        <translation>Builds the interval columns from the minimum, the maximum and the step.</translation>
    </message>
    <message>
        <source>İşaretli sütunlardan aralığı dolduran cinsleri listeler.</source>
        <translation>Lists the genera that fill the span with the included columns.</translation>
    </message>
    <message>
        <source>Seçili cinsi karar sesinden başlayarak perde perde çalar.</source>
        <translation>Plays the selected genus pitch by pitch from the tonic.</translation>
    </message>
    <message>
        <source>Aralıklar toplanırken ara toplam her toplamadan sonra tam sayıya yuvarlanır (yarımlar çift sayıya): 4 + 5.5 + 11.5 toplamı 21 olduğu hâlde 22 komalık aralıkta listelenir. Toplamı aralığı tam tutmayan satırlar eğik ve renkli yazılır; sağ tıklayıp &quot;Yalnız tam toplamlar&quot; seçilirse gizlenir.</source>
        <translation>The running sum of the intervals is rounded to a whole number after each addition (halves to even): 4 + 5.5 + 11.5 adds up to 21 yet is listed for a span of 22. Lines whose sum is not the span exactly are drawn in italics and colour; &quot;Exact sums only&quot; in the right-click menu hides them.</translation>
    </message>
    <message>
        <source>Aralığın koma değeri. Değiştirilen değer bir sonraki Hesapla&apos;da kullanılır; Oluştur sütunları ayarlardan yeniden kurar.</source>
        <translation>The interval&apos;s size in commas. An edited value is used by the next Compute; Create builds the columns anew from the settings.</translation>
    </message>
    <message>
        <source>Aralığın simgesi, sütunlar oluşturulurken seçili olan simge sistemine göre.</source>
        <translation>The interval&apos;s symbol, in the symbol system chosen when the columns were built.</translation>
    </message>
    <message>
        <source>İşaretli sütunlar hesaba katılır.</source>
        <translation>Checked columns take part in the computation.</translation>
    </message>
    <message>
        <source>En Küçük Aralık 0&apos;dan büyük olmalı.</source>
        <translation>Minimum Interval must be above 0.</translation>
    </message>
    <message>
        <source>Soldan %1. sütunun koma değeri (&quot;%2&quot;) 0&apos;dan büyük bir sayı olmalı.</source>
        <translation>The comma value of column %1 from the left (&quot;%2&quot;) must be a number above 0.</translation>
    </message>
    <message>
        <source>Ses aygıtı bulunamadı; ses çalınamıyor.</source>
        <translation>No sound device found; nothing can be played.</translation>
    </message>
    <message>
        <source>Aralıklarının toplamı aralığa tam eşit olan cins yok. Hepsini görmek için &quot;Yalnız tam toplamlar&quot;ı kapatın.</source>
        <translation>No genus has intervals that add up to the span exactly. Turn off &quot;Exact sums only&quot; to see them all.</translation>
    </message>
    <message>
        <source>Yalnız tam toplamlar</source>
        <translation>Exact sums only</translation>
    </message>
    <message>
        <source>Aralıkların tam toplamı %1 koma, aralık %2: ara toplam her toplamadan sonra tam sayıya yuvarlandığı için listelendi.</source>
        <translation>The intervals add up to %1 commas exactly, not %2: listed because the running sum is rounded to a whole number after each addition.</translation>
    </message>
    <message>
        <source>Bu cinsin aralıklarının toplamı %1 koma: Scala dosyasının son perdesi %2 komalık aralık değil, %1 koma (%3 sent) olur.</source>
        <translation>The intervals of this genus add up to %1 commas: the last degree of the Scala file is %1 commas (%3 cents), not the span of %2.</translation>
    </message>
    <message>
        <source>%1 bir sayı olmalı.</source>
        <translation>%1 must be a number.</translation>
    </message>
    <message>
        <source>En çok %1 aralık sütunu oluşturulabilir. Artım aralığını büyütün ya da en küçük ve en büyük aralığı birbirine yaklaştırın.</source>
        <translation>At most %1 interval columns can be created. Choose a larger step or bring the minimum and maximum intervals closer together.</translation>
    </message>
    <message>
        <source>Her Bir Perdenin Süresi (Sn) 0&apos;dan büyük ve en çok 60 olan bir sayı olmalı.</source>
        <translation>Pitch Duration (Sec) must be a number above 0 and at most 60.</translation>
    </message>
    <message>
        <source>Bu ayarlar %1 satırdan fazla sonuç veriyor. Aralık değerlerini ya da perde adedini daraltın.</source>
        <translation>These settings give more than %1 lines. Narrow the interval values or the pitch count.</translation>
    </message>
    <message>
        <source>En Küçük Aralık, En Büyük Aralık&apos;tan büyük olamaz.</source>
        <translation>Minimum Interval cannot be above Maximum Interval.</translation>
    </message>
    <message>
        <source>Karar Sesi (Hz) 0&apos;dan büyük bir sayı olmalı.</source>
        <translation>Tonic Frequency (Hz) must be a number above 0.</translation>
    </message>
    <message>
        <source>Bu karar sesiyle cinsin perdeleri %1 Hz&apos;in üstüne çıkıyor ve doğru çalınamaz. Daha pes bir karar sesi girin.</source>
        <translation>With this tonic the pitches of the genus go above %1 Hz and cannot be played true. Enter a lower tonic frequency.</translation>
    </message>
    <message>
        <source>Bölünecek Aralığın Genişliği tam sayı olmalı: aralıkların toplamı hep tam sayıya yuvarlanır.</source>
        <translation>Interval (Be Divided Into) Size must be a whole number: the sum of the intervals is always rounded to a whole number.</translation>
    </message>
    <message>
        <source>Bu ayarlara uyan cins yok. Bölünecek aralığın genişliğini, ardarda gelebilecek en küçük aralığı ya da seçili aralıkları değiştirin.</source>
        <translation>No genus fits these settings. Change the interval size to be divided, the possible consecutive smallest interval or the included intervals.</translation>
    </message>
    <message>
        <source>Hesaplanıyor...</source>
        <translation>Computing...</translation>
    </message>
    <message>
        <source>İptal</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Durdur</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Scala dosyası olarak kaydet...</source>
        <translation>Save as Scala file...</translation>
    </message>
    <message>
        <source>Listeyi kaydet...</source>
        <translation>Save list...</translation>
    </message>
    <message>
        <source>Scala dosyası olarak kaydet</source>
        <translation>Save as Scala file</translation>
    </message>
    <message>
        <source>Listeyi kaydet</source>
        <translation>Save list</translation>
    </message>
    <message>
        <source>Scala dosyaları (*.scl)</source>
        <translation>Scala files (*.scl)</translation>
    </message>
    <message>
        <source>Metin dosyaları (*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>cinsler.txt</source>
        <translation>genera.txt</translation>
    </message>
    <message>
        <source>Ayar dosyaları olarak kaydet...</source>
        <translation>Save as tuning files...</translation>
    </message>
    <message>
        <source>Ayar dosyaları olarak kaydet</source>
        <translation>Save as tuning files</translation>
    </message>
    <message>
        <source>Cinsin karar sesini çalacak MIDI tuşu (orta Do 60):</source>
        <translation>MIDI key that plays the tonic of the genus (middle C is 60):</translation>
    </message>
    <message>
        <source>Ayar dosyaları kaydedildi:
%1</source>
        <translation>Tuning files saved:
%1</translation>
    </message>
    <message>
        <source>%1 tuşun frekansı bir MIDI ayarının tutabileceği aralığın dışında; .syx dosyası bu tuşları en yakın sınıra çekiyor.</source>
        <translation>Keys whose frequency lies outside what a MIDI tuning can hold: %1; the .syx file sets them to the nearest limit.</translation>
    </message>
    <message>
        <source>Bu cinsin aralıklarının toplamı 0&apos;dan büyük bir sayı değil; ayar dosyaları yazılamaz.</source>
        <translation>The intervals of this genus do not add up to a number above 0; no tuning files can be written.</translation>
    </message>
</context>
</TS>
