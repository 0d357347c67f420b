<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz" sourcelanguage="en">
<context>
    <name>FileDialog</name>
    <message>
        <source>File name</source>
        <translation>Fayl nomi</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ochish</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Saqlash</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Bekor qilish</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Yopish</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ha</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Yo'q</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Qo'llash</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Tiklash</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yordam</translation>
    </message>
    <message>
        <source>Discard</source>
        <translatorcomment>dismiss the changes</translatorcomment>
        <translation>Bekor qilish</translation>
    </message>
    <message>
        <source>Don't Save</source>
        <translation>Saqlamaslik</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Hammasini saqlash</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Qayta urinish</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>E'tiborsiz qoldirish</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>To'xtatish</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>Standart holatga qaytarish</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>&amp;Barchasiga ha</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>Barchasiga &amp;yo'q</translation>
    </message>
</context>
</TS>
