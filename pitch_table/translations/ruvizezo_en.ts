<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>pitch_table::Form1</name>
    <message>
        <source>&quot;%1&quot; dosyası eksik: %2 kaydın yalnız %3 tanesi tam; kalan perdeler boş</source>
        <translation>&quot;%1&quot; is incomplete: only %3 of its %2 records are whole; the remaining pitches are empty</translation>
    </message>
    <message>
        <source>&quot;%1&quot; dosyasında %2 kaydın frekansı geçersiz, ilki %3. kayıt; bu perdelerin frekansı gösterilmez, çalınmaz</source>
        <translation>&quot;%1&quot; has %2 records with an invalid frequency, the first being record %3; these pitches show no frequency and do not sound</translation>
    </message>
    <message>
        <source>süre = %1 saniye</source>
        <translation>duration = %1 s</translation>
    </message>
    <message>
        <source>Perde tablosu</source>
        <translation>Pitch table</translation>
    </message>
    <message>
        <source>Scala dosyası olarak kaydet…</source>
        <translation>Save as Scala file…</translation>
    </message>
    <message>
        <source>     KARAR SESI</source>
        <translation>     TONIC</translation>
    </message>
    <message>
        <source>Süre = %1 saniye</source>
        <translation>Duration = %1 s</translation>
    </message>
    <message>
        <source>%1 perdesinden %2 koma pestte</source>
        <translation>%2 koma below %1</translation>
    </message>
    <message>
        <source>%1 perdesinden %2 koma tizde</source>
        <translation>%2 koma above %1</translation>
    </message>
    <message>
        <source>Karar sesi üzerinde</source>
        <translation>On the tonic</translation>
    </message>
    <message>
        <source>Karar sesinden %1 koma, %2 Sent tizde</source>
        <translation>%1 koma, %2 cents above the tonic</translation>
    </message>
    <message>
        <source>Karar sesinden %1 koma, %2 Sent pestte</source>
        <translation>%1 koma, %2 cents below the tonic</translation>
    </message>
    <message>
        <source>Piyanoda    %1    %2    %3   nolu tuş</source>
        <translation>Piano    %1    %2    key %3</translation>
    </message>
    <message>
        <source>Derece  %1</source>
        <translation>Degree  %1</translation>
    </message>
    <message>
        <source>dosya yüklü değil veya dosya bulunamadı</source>
        <translation>file not loaded or file not found</translation>
    </message>
    <message>
        <source>Ses aygıtı bulunamadı; ses çalınamıyor.</source>
        <translation>No sound device found; nothing can be played.</translation>
    </message>
    <message>
        <source>Perde sarmalı: her tur bir oktav (53 koma), tiz perdeler dışta, pest perdeler içte; kırmızı halka karar sesidir.
İşaretçiyi renkli bir dairenin üzerine getirin: perdenin bilgisi ve notası görünür. Basılı tuttuğunuz sürece perde çalar.
Klavyeyle: yukarı ve sol ok bir tiz, aşağı ve sağ ok bir pest perdeye geçer; Boşluk basılı tutuldukça gösterilen perdeyi çalar.</source>
        <translation>Spiral of pitches: each turn is one octave (53 koma), higher pitches outside, lower ones inside; the red ring marks the tonic.
Move the pointer over a coloured disc to see the pitch&apos;s details and its note. The pitch sounds while you hold the button down.
With the keyboard: Up and Left go one pitch higher, Down and Right one pitch lower; Space plays the pitch shown while held down.</translation>
    </message>
    <message>
        <source>Perdenin notası, koma işaretleriyle. Ana perdede tek nota; iki ana perde arasındaki perdede solda üstteki ana perde bemol yanı, sağda alttaki ana perde diyez yanı işaretiyle.</source>
        <translation>The pitch&apos;s note, with koma accidentals. A main pitch has one note; a pitch between two main pitches is written on the left as the main pitch above with a flat-side accidental, on the right as the main pitch below with a sharp-side accidental.</translation>
    </message>
    <message>
        <source>Karar sesi: seçilen ana perde sarmalda kırmızı halkayla işaretlenir, uzaklıklar ona göre ölçülür.
Başlık satırı karar sesi seçmez: uzaklıklar 0. dereceden ölçülür ve hepsi pestte görünür.
Sağ tık veya Ctrl+S: karar sesinden bir oktavı Scala dosyası olarak kaydeder.</source>
        <translation>Tonic: the chosen main pitch is ringed in red on the spiral, and distances are measured from it.
The header line chooses no tonic: distances are measured from degree 0, and every pitch reads as below it.
Right-click or Ctrl+S: saves the octave above the tonic as a Scala file.</translation>
    </message>
    <message>
        <source>Çalınan sesin süresi, saniye.</source>
        <translation>Duration of the tone played, in seconds.</translation>
    </message>
    <message>
        <source>Çalınan sesin süresi, saniye. Çubuğun düğmesi sürüklenirken süre bilgi çerçevesinin dördüncü satırında görünür.</source>
        <translation>Duration of the tone played, in seconds. While the bar&apos;s thumb is dragged, the duration shows in the fourth line of the readout frame.</translation>
    </message>
    <message>
        <source>Perdenin adı ve frekansı, Hz (saniyedeki titreşim sayısı).</source>
        <translation>The pitch&apos;s name and frequency, in Hz (vibrations per second).</translation>
    </message>
    <message>
        <source>Üstteki ana perde ve bu perdenin ondan kaç koma pest olduğu (1 koma = %1 sent).</source>
        <translation>The main pitch above, and how many koma lower than it this pitch is (1 koma = %1 cents).</translation>
    </message>
    <message>
        <source>Alttaki ana perde ve bu perdenin ondan kaç koma tiz olduğu (1 koma = %1 sent).</source>
        <translation>The main pitch below, and how many koma higher than it this pitch is (1 koma = %1 cents).</translation>
    </message>
    <message>
        <source>Karar sesine uzaklık, koma ve sent olarak (1 koma = %1 sent): &quot;tizde&quot; perde karar sesinden tiz, &quot;pestte&quot; pest. Başlık satırı seçiliyken uzaklık 0. dereceden ölçülür.
Süre çubuğunun düğmesi sürüklenirken bu satır süreyi (saniye) gösterir.</source>
        <translation>Distance from the tonic, in koma and cents (1 koma = %1 cents): &quot;above&quot; means the pitch is higher than the tonic, &quot;below&quot; lower. With the header line selected, the distance is measured from degree 0.
While the duration bar&apos;s thumb is dragged, this line shows the duration (seconds).</translation>
    </message>
    <message>
        <source>Piyanoda bu perdeye yarım komadan yakın tuş: nota adı, oktav ve en pest La&apos;dan 1 diye sayılan tuş numarası (49: 440 Hz&apos;lik La). Böyle bir tuş yoksa boş.</source>
        <translation>The piano key less than half a koma from this pitch: note name, octave, and key number counted from 1 at the lowest A (49: the 440 Hz A). Empty when there is no such key.</translation>
    </message>
    <message>
        <source>Derece: perdenin tablodaki sırası, en tizden en peste 1&apos;den 229&apos;a; ardışık iki derece arası bir koma.</source>
        <translation>Degree: the pitch&apos;s place in the table, 1 to 229 from the highest to the lowest; consecutive degrees are one koma apart.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; karar sesinin bir oktav yukarısı tabloda yok: üstünde yalnız %2 perde var. Daha pest bir karar sesi seçin.</source>
        <translation>The table holds no octave above the tonic &quot;%1&quot;: only %2 pitches lie above it. Choose a lower tonic.</translation>
    </message>
    <message>
        <source>Scala dosyası olarak kaydet</source>
        <translation>Save as Scala file</translation>
    </message>
    <message>
        <source>Scala dosyaları (*.scl);;Tüm dosyalar (*)</source>
        <translation>Scala files (*.scl);;All files (*)</translation>
    </message>
    <message>
        <source>Ayar dosyaları olarak kaydet…</source>
        <translation>Save as tuning files…</translation>
    </message>
    <message>
        <source>Tablonun perdeleri tuşlara…</source>
        <translation>Table pitches on keys…</translation>
    </message>
    <message>
        <source>&quot;%1&quot; karar sesinin frekansı yok: veri dosyası bozuk. Başka bir karar sesi seçin.</source>
        <translation>The tonic &quot;%1&quot; has no frequency: the data file is damaged. Choose another tonic.</translation>
    </message>
    <message>
        <source>Ayar dosyaları olarak kaydet</source>
        <translation>Save as tuning files</translation>
    </message>
    <message>
        <source>Karar sesinin çalınacağı MIDI tuşu (60: orta Do):</source>
        <translation>MIDI key to play the tonic on (60: middle C):</translation>
    </message>
    <message>
        <source>Kaydedildi: %1.</source>
        <translation>Saved: %1.</translation>
    </message>
    <message>
        <source>%1 tuşun frekansı bir MIDI ayarının tutabildiğinin dışında: .syx dosyasında en yakın sınıra çekildi.</source>
        <translation>Keys outside what a MIDI tuning can hold: %1; in the .syx file they are set to the nearest limit.</translation>
    </message>
    <message>
        <source>Tablonun perdeleri tuşlara</source>
        <translation>Table pitches on keys</translation>
    </message>
    <message>
        <source>AnaMark ayar dosyaları (*.tun);;Tüm dosyalar (*)</source>
        <translation>AnaMark tuning files (*.tun);;All files (*)</translation>
    </message>
    <message>
        <source>Tablonun perdeleri %1 ile %2 arasındaki tuşlarda; öteki tuşlar olağan ayarında.</source>
        <translation>The table&apos;s pitches are on keys %1 to %2; the other keys keep the usual tuning.</translation>
    </message>
</context>
</TS>
