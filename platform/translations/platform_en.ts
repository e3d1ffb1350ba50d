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
        <source>&quot;%1&quot; dosyası kaydedilemedi: %2 (%3)</source>
        <translation>The file &quot;%1&quot; was not saved: %2 (%3)</translation>
    </message>
    <message>
        <source>Beklenmeyen bir hata oluştu; işlem yapılamadı:</source>
        <translation>An unexpected error occurred; the action was not carried out:</translation>
    </message>
</context>
</TS>
