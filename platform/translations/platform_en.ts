<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="tr">
<context>
    <name>platform</name>
    <message>
        <source>dosya açılamadı</source>
        <translation>the file could not be opened</translation>
    </message>
    <message>
        <source>geçici dosya yerine konamadı</source>
        <translation>the temporary file could not be put in its place</translation>
    </message>
    <message>
        <source>yazılamadı</source>
        <translation>it could not be written</translation>
    </message>
    <message>
        <source>klasör yok</source>
        <translation>the folder does not exist</translation>
    </message>
    <message>
        <source>bu ad bir klasörün</source>
        <translation>this name belongs to a folder</translation>
    </message>
    <message>
        <source>klasöre yazma izni yok</source>
        <translation>no permission to write to the folder</translation>
    </message>
    <message>
        <source>dosya salt okunur</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>&quot;%1&quot; dosyası kaydedilemedi: %2.
Varsa önceki dosya olduğu gibi duruyor.</source>
        <translation>The file &quot;%1&quot; could not be saved: %2.
The previous file, if any, is unchanged.</translation>
    </message>
    <message>
        <source>Beklenmeyen bir hata oluştu; işlem yapılamadı:</source>
        <translation>An unexpected error occurred; the action was not carried out:</translation>
    </message>
</context>
</TS>
