<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>MainFrame</name>
    <message>
        <source>ZOK 2</source>
        <translation>ZOK 2 - wersja polska</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Shift+Q</translation>
    </message>
    <message>
        <source>Print &amp;&amp; Export</source>
        <translation>Drukuj &amp;&amp; eksportuj</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Biblioteki</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Strona 1</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
    </message>
    <message>
        <source>Objects position</source>
        <translation>Położenie obiektów</translation>
    </message>
</context>
</TS>
