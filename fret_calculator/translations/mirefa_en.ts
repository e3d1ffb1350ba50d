<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr">
<context>
    <name>mirefa::Form1</name>
    <message>
        <source>Dizi Dosyası Aç...</source>
        <translation>Open Scale File...</translation>
    </message>
    <message>
        <source>Scala Dosyası (*.scl)</source>
        <translation>Scala File (*.scl)</translation>
    </message>
    <message>
        <source>ulaşılamaz</source>
        <translation>unreachable</translation>
    </message>
    <message>
        <source>oran yok</source>
        <translation>no ratio</translation>
    </message>
    <message>
        <source>Mirefa Hesaplayıcı</source>
        <translation>Mirefa Calculator</translation>
    </message>
    <message>
        <source>Enstrüman Geometrisi</source>
        <translation>Instrument Geometry</translation>
    </message>
    <message>
        <source>Sap &amp;Uzunluğu (mm.) :</source>
        <translation>Neck &amp;Length (mm):</translation>
    </message>
    <message>
        <source>Sap Eşik Yüksekliği (mm.) :</source>
        <translation>Nut Height (mm):</translation>
    </message>
    <message>
        <source>Govde Eşik Yüksekliği (mm.) :</source>
        <translation>Bridge Height (mm):</translation>
    </message>
    <message>
        <source>Perde Yüksekliği (mm.) :</source>
        <translation>Fret Height (mm):</translation>
    </message>
    <message>
        <source>Boş Tel Uzunluğu (mm.) :</source>
        <translation>Open String Length (mm):</translation>
    </message>
    <message>
        <source>&amp;Hesapla</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>Hesaplarken şunları da çiz :</source>
        <translation>When calculating, also draw:</translation>
    </message>
    <message>
        <source>Sapı ve eşikleri</source>
        <translation>Neck, nut, bridge</translation>
    </message>
    <message>
        <source>Boş teli</source>
        <translation>Open string</translation>
    </message>
    <message>
        <source>Mirefa Hesaplanacak Dizi</source>
        <translation>Scale to Calculate</translation>
    </message>
    <message>
        <source>Dizi Dosyası :</source>
        <translation>Scale File:</translation>
    </message>
    <message>
        <source>Tanımlama Bilgisi :</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Dizi Elemanları :</source>
        <translation>Scale Degree:</translation>
    </message>
    <message>
        <source>Perde Oranı :</source>
        <translation>Fret Ratio:</translation>
    </message>
    <message>
        <source>Bu Perdenin Eşiğe Uzaklığı (mm) :</source>
        <translation>Distance to the Nut (mm):</translation>
    </message>
    <message>
        <source>Bu Perdenin Köprüye Uzaklığı (mm) :</source>
        <translation>Distance to the Bridge (mm):</translation>
    </message>
    <message>
        <source>Diziyi İncelerken :</source>
        <translation>While Browsing:</translation>
    </message>
    <message>
        <source>Görüntülenen perdeyi çiz</source>
        <translation>Draw the fret shown</translation>
    </message>
    <message>
        <source>Tüm perdeleri çiz</source>
        <translation>Draw all frets</translation>
    </message>
    <message>
        <source>Scala Dizi Dosyası &amp;Aç...</source>
        <translation>&amp;Open Scala Scale File...</translation>
    </message>
    <message>
        <source>Temsili Görüntü</source>
        <translation>Schematic View</translation>
    </message>
    <message>
        <source>Sap eşiğinden gövde eşiğine (köprüye) sap boyunca uzunluk, milimetre.</source>
        <translation>Length along the neck from the nut to the bridge, in millimetres.</translation>
    </message>
    <message>
        <source>Sap eşiğinin klavye çizgisinden yüksekliği, milimetre. Eksi bir değer de hesaba girer.</source>
        <translation>Height of the nut above the fingerboard line, in millimetres. A negative value is used as well.</translation>
    </message>
    <message>
        <source>Gövde eşiğinin (köprünün) klavye çizgisinden yüksekliği, milimetre. Eksi bir değer de hesaba girer.</source>
        <translation>Height of the bridge above the fingerboard line, in millimetres. A negative value is used as well.</translation>
    </message>
    <message>
        <source>Perdelerin klavye çizgisinden yüksekliği, milimetre; bütün perdeler aynı yükseklikte sayılır.</source>
        <translation>Height of the frets above the fingerboard line, in millimetres; all frets are taken to be equally high.</translation>
    </message>
    <message>
        <source>Boş telin iki eşiğin tepesi arasındaki uzunluğu, milimetre: sap uzunluğu ile eşik yükseklikleri farkından dik üçgenle bulunur.</source>
        <translation>Length of the open string between the tops of the nut and the bridge, in millimetres: found by a right triangle from the neck length and the difference of the two heights.</translation>
    </message>
    <message>
        <source>Bu perdenin boş tele göre frekans oranı; oktav 2&apos;dir.</source>
        <translation>Frequency ratio of this fret to the open string; the octave is 2.</translation>
    </message>
    <message>
        <source>Gösterilen perde / dizideki perde sayısı.</source>
        <translation>Fret shown / number of frets in the scale.</translation>
    </message>
    <message>
        <source>Dizinin perdelerini birer birer gösterir.</source>
        <translation>Shows the scale&apos;s frets one at a time.</translation>
    </message>
    <message>
        <source>Bu perdenin sap eşiğine uzaklığı, sap boyunca, milimetre. Basılan telin perde üzerinden gerilmesi hesaba katılır; perde, yalnız orana göre bulunan yerinden köprüye doğru kayar.</source>
        <translation>Distance of this fret from the nut, along the neck, in millimetres. The stretch of the string pressed over the fret is allowed for: the fret moves towards the bridge from where the ratio alone would put it.</translation>
    </message>
    <message>
        <source>Bu perdenin gövde eşiğine (köprüye) uzaklığı, sap boyunca, milimetre.</source>
        <translation>Distance of this fret from the bridge, along the neck, in millimetres.</translation>
    </message>
    <message>
        <source>Bir Scala dizi dosyası (.scl) açar. Önce geometri kutuları denetlenir; dosya okunamazsa gösterilen dizi değişmez.</source>
        <translation>Opens a Scala scale file (.scl). The geometry boxes are checked first; if the file cannot be read, the scale shown stays.</translation>
    </message>
    <message>
        <source>Sapın yandan görünüşü: yükseklikler uzunluklardan çok daha büyük ölçekle çizilir. Sağ tıklayınca perde konumları CSV, perde şablonu SVG ya da PDF olarak kaydedilir.</source>
        <translation>Side view of the neck: heights are drawn on a much larger scale than lengths. Right-click to save the fret positions as CSV, or the fret template as SVG or PDF.</translation>
    </message>
    <message>
        <source>Hesaplarken sapı ve iki eşiği de çizer; değişiklik bir sonraki hesapta görünür. Görüntülenen perde çizilirken sap her durumda çizilir.</source>
        <translation>Also draws the neck, the nut and the bridge when calculating; a change shows at the next calculation. While the fret shown is drawn, the neck is always drawn.</translation>
    </message>
    <message>
        <source>Hesaplarken boş teli noktalı çizgiyle çizer; değişince resim hemen yeniden çizilir. &quot;Görüntülenen perdeyi çiz&quot; işaretliyken resim o perdeyle baştan kurulduğu için boş tel görünmez.</source>
        <translation>Draws the open string as a dotted line when calculating; a change redraws the picture at once. While &quot;Draw the fret shown&quot; is ticked, the picture is rebuilt with that fret, so the open string does not show.</translation>
    </message>
    <message>
        <source>Her perde gösterildiğinde resmi baştan kurar: sap, tüm perdeler ve bu perdeye basılmış tel. Bu sırada &quot;Tüm perdeleri çiz&quot; de işaretlenir. Değişiklik bir sonraki perde gösteriminde görünür.</source>
        <translation>Rebuilds the picture whenever a fret is shown: the neck, all frets and the string pressed at this fret. &quot;Draw all frets&quot; is ticked as well. A change shows the next time a fret is shown.</translation>
    </message>
    <message>
        <source>Tüm perdeleri çizer; değişince resim hemen yeniden çizilir. &quot;Görüntülenen perdeyi çiz&quot; işaretliyken bu kutu, perde her gösterildiğinde (çubuk oynayınca, yeniden hesapta) yeniden işaretlenir.</source>
        <translation>Draws all frets; a change redraws the picture at once. While &quot;Draw the fret shown&quot; is ticked, this box is ticked again whenever a fret is shown (when the bar moves, on recalculation).</translation>
    </message>
    <message>
        <source>Bu değer son geçerli geometriye göre hesaplandı; geometri kutusu düzeltilince yenilenir.</source>
        <translation>This value was calculated for the last valid geometry; it is updated once the geometry box is corrected.</translation>
    </message>
    <message>
        <source>Çizim son geçerli geometriye göre; geometri kutusu düzeltilince yenilenir.</source>
        <translation>The drawing shows the last valid geometry; it is updated once the geometry box is corrected.</translation>
    </message>
    <message>
        <source>Kutu boş.</source>
        <translation>The box is empty.</translation>
    </message>
    <message>
        <source>Sayı değil.</source>
        <translation>Not a number.</translation>
    </message>
    <message>
        <source>Sıfırdan büyük olmalı.</source>
        <translation>Must be greater than zero.</translation>
    </message>
    <message>
        <source>Hesap için çok büyük.</source>
        <translation>Too large to calculate with.</translation>
    </message>
    <message>
        <source>sıfırdan büyük bir uzunluk</source>
        <translation>a length greater than zero</translation>
    </message>
    <message>
        <source>bir yükseklik</source>
        <translation>a height</translation>
    </message>
    <message>
        <source>%1 Beklenen: milimetre olarak %2, ondalık ayırıcı &quot;%3&quot;, örneğin %4.</source>
        <translation>%1 Expected: %2 in millimetres, decimal separator &quot;%3&quot;, for example %4.</translation>
    </message>
    <message>
        <source>Sap Uzunluğu (mm.)</source>
        <translation>Neck Length (mm)</translation>
    </message>
    <message>
        <source>sıfırdan büyük bir sayı olmalı</source>
        <translation>it must be a number greater than zero</translation>
    </message>
    <message>
        <source>Sap Eşik Yüksekliği (mm.)</source>
        <translation>Nut Height (mm)</translation>
    </message>
    <message>
        <source>bir sayı olmalı</source>
        <translation>it must be a number</translation>
    </message>
    <message>
        <source>Govde Eşik Yüksekliği (mm.)</source>
        <translation>Bridge Height (mm)</translation>
    </message>
    <message>
        <source>Perde Yüksekliği (mm.)</source>
        <translation>Fret Height (mm)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; kutusundaki &quot;%2&quot; kullanılamıyor: %3.
%4</source>
        <translation>&quot;%2&quot; in the &quot;%1&quot; box cannot be used: %3.
%4</translation>
    </message>
    <message>
        <source>Gösterilen sonuçlar son geçerli geometriye ait; kaydetmeden önce bu değeri düzeltin.</source>
        <translation>The results shown belong to the last valid geometry; correct this value before saving.</translation>
    </message>
    <message>
        <source>Dizi açmadan önce bu değeri düzeltin.</source>
        <translation>Correct this value before opening a scale.</translation>
    </message>
    <message>
        <source>Önceki dizi olduğu gibi kaldı.</source>
        <translation>The previous scale stays as it was.</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <extracomment>What is wrong with a control, above what its tooltip says when nothing is.</extracomment>
        <translation>%1

%2</translation>
    </message>
</context>
<context>
    <name>mirefa::FretExports</name>
    <message>
        <source>Kâğıt Boyutu</source>
        <translation>Paper Size</translation>
    </message>
    <message>
        <source>Şablon hangi kâğıda yazdırılsın?</source>
        <translation>Which paper should the template be printed on?</translation>
    </message>
    <message>
        <source>Perde Konumlarını CSV Olarak Kaydet...</source>
        <translation>Save Fret Positions as CSV...</translation>
    </message>
    <message>
        <source>Perde Şablonunu SVG Olarak Kaydet...</source>
        <translation>Save Fret Template as SVG...</translation>
    </message>
    <message>
        <source>Perde Şablonunu Yazdır (PDF)...</source>
        <translation>Print Fret Template (PDF)...</translation>
    </message>
    <message>
        <source>perdeler</source>
        <translation>frets</translation>
    </message>
    <message>
        <source>Perde Konumlarını Kaydet</source>
        <translation>Save Fret Positions</translation>
    </message>
    <message>
        <source>CSV Dosyası (*.csv)</source>
        <translation>CSV File (*.csv)</translation>
    </message>
    <message>
        <source>Perde Şablonunu Kaydet</source>
        <translation>Save Fret Template</translation>
    </message>
    <message>
        <source>SVG Çizimi (*.svg)</source>
        <translation>SVG Drawing (*.svg)</translation>
    </message>
    <message>
        <source>Şablon bu kâğıtta %1 sayfa tutuyor; en çok %2 sayfa yazdırılır.
Sap uzunluğunu denetleyin.</source>
        <translation>On this paper the template takes %1 pages; at most %2 pages are printed.
Check the neck length.</translation>
    </message>
    <message>
        <source>Perde Şablonunu Yazdır (PDF)</source>
        <translation>Print Fret Template (PDF)</translation>
    </message>
    <message>
        <source>PDF Belgesi (*.pdf)</source>
        <translation>PDF Document (*.pdf)</translation>
    </message>
    <message>
        <source>Dosya:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>sap uzunluğu</source>
        <translation>neck length</translation>
    </message>
    <message>
        <source>sap eşiği</source>
        <translation>nut height</translation>
    </message>
    <message>
        <source>gövde eşiği</source>
        <translation>bridge height</translation>
    </message>
    <message>
        <source>perde yüksekliği</source>
        <translation>fret height</translation>
    </message>
    <message>
        <source>Eşik</source>
        <translation>Nut</translation>
    </message>
    <message>
        <source>Köprü</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>perdenin etiketi sığmadığı için yazılmadı; tüm perdeler CSV dosyasında.</source>
        <translation>fret labels were left out for lack of room; every fret is in the CSV file.</translation>
    </message>
    <message>
        <source>Dizi Dosyası</source>
        <translation>Scale File</translation>
    </message>
    <message>
        <source>Okunan dosya</source>
        <translation>File read</translation>
    </message>
    <message>
        <source>Sap Uzunluğu (mm.)</source>
        <translation>Neck Length (mm)</translation>
    </message>
    <message>
        <source>Sap Eşik Yüksekliği (mm.)</source>
        <translation>Nut Height (mm)</translation>
    </message>
    <message>
        <source>Govde Eşik Yüksekliği (mm.)</source>
        <translation>Bridge Height (mm)</translation>
    </message>
    <message>
        <source>Perde Yüksekliği (mm.)</source>
        <translation>Fret Height (mm)</translation>
    </message>
    <message>
        <source>Boş Tel Uzunluğu (mm.)</source>
        <translation>Open String Length (mm)</translation>
    </message>
    <message>
        <source>No,Dizi Elemanı,Perde Oranı,Eşiğe Uzaklık (mm),Köprüye Uzaklık (mm)</source>
        <translation>No,Scale Degree,Fret Ratio,Distance to Nut (mm),Distance to Bridge (mm)</translation>
    </message>
</context>
<context>
    <name>mirefa::ScaleFile</name>
    <message>
        <source>dosya, tanımlama satırından önce bitiyor.</source>
        <translation>the file ends before the description line.</translation>
    </message>
    <message>
        <source>dosya, perde sayısı satırından önce bitiyor.</source>
        <translation>the file ends before the line with the number of pitches.</translation>
    </message>
    <message>
        <source>perde sayısı bir tam sayı değil: </source>
        <translation>the number of pitches is not a whole number: </translation>
    </message>
    <message>
        <source>perde sayısı sıfırdan küçük olamaz: </source>
        <translation>the number of pitches cannot be less than zero: </translation>
    </message>
    <message>
        <source>perde sayısı en çok 32767 olabilir: </source>
        <translation>the number of pitches can be at most 32767: </translation>
    </message>
    <message>
        <source>dosya %1 perde bekleniyorken %2 perdeden sonra bitiyor.</source>
        <translation>the file ends after %2 pitches where %1 were expected.</translation>
    </message>
    <message>
        <source>perde satırı ne sent ne de oran: </source>
        <translation>the pitch line is neither cents nor a ratio: </translation>
    </message>
    <message>
        <source>oranın payı ve paydası sıfırdan büyük olmalı: </source>
        <translation>the ratio&apos;s numerator and denominator must be greater than zero: </translation>
    </message>
    <message>
        <source>perde değeri hesaplanamayacak kadar büyük ya da küçük: </source>
        <translation>the pitch value is too large or too small to calculate with: </translation>
    </message>
    <message>
        <source>sent değeri virgülle değil, noktayla yazılmalı: </source>
        <translation>cents must be written with a point, not a comma: </translation>
    </message>
    <message>
        <source>&quot;%1&quot; dosyası dizi olarak okunamadı.
%2</source>
        <translation>The file &quot;%1&quot; could not be read as a scale.
%2</translation>
    </message>
    <message>
        <source>klasör yok</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>klasörde bu adda dosya yok</source>
        <translation>the folder holds no file of this name</translation>
    </message>
    <message>
        <source>bu ad bir klasörün</source>
        <translation>this name belongs to a folder</translation>
    </message>
    <message>
        <source>dosyayı okuma izni yok</source>
        <translation>no permission to read the file</translation>
    </message>
    <message>
        <source>Satır %1: </source>
        <translation>Line %1: </translation>
    </message>
    <message>
        <source>&quot;%1&quot; dosyası açılamadı: %2.
Klasör: %3</source>
        <translation>The file &quot;%1&quot; could not be opened: %2.
Folder: %3</translation>
    </message>
    <message>
        <source>Dosya bir dizi dosyası olamayacak kadar büyük.</source>
        <translation>The file is too large to be a scale file.</translation>
    </message>
    <message>
        <source>Dosya okunamadı.</source>
        <translation>The file could not be read.</translation>
    </message>
</context>
<context>
    <name>mirefa::TemplatePdf</name>
    <message>
        <source>Sayfa %1 · Gerçek boyut: %100 ölçekle yazdırın, çubuk 100 mm olmalı.</source>
        <translation>Page %1 · Actual size: print at 100% scale; the bar must measure 100 mm.</translation>
    </message>
    <message>
        <source>Komşu sayfaları artı işaretleri üst üste gelecek biçimde birleştirin.</source>
        <translation>Join neighbouring pages so that their cross marks lie on top of each other.</translation>
    </message>
</context>
</TS>
