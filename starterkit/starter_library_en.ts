<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
    The English texts of the starter library. The library's own texts (starter_library.csv) are Polish, as a
    maker's library is written, and the program shows them as they are in the Polish interface; every other
    interface language reads them through the library translation "lib-<language>.qm" of the library folder,
    and a language without a file of its own falls back to this one. The build compiles this file into
    bin/db/lib-en.qm; starter_library_de.ts and starter_library_ru.ts hold the same messages in German and
    Russian (the words of runner/lang/glossary.md).

    Library         the names of the library data bases the library dock shows ("Obudowy" is the name the
                    cabinet wizard looks the cabinets up by)
    Hierarchy       the levels of the catalogue paths in the library dock
    Composition     the names of the entries: the library dock, the project tree, the parts table
    ParameterValue  the texts of parameters: the names the scheme's labels show, exchange groups, finishes,
                    cross-sections
    Parameter       the titles of parameter keys: the parts table's column headers, the properties panel and
                    the exchange menu; the program's own visible keys (catalogue number, order code, wire data)
                    are among them
    Symbol          the names and descriptions of the library's symbol drawings: the symbol choosers
-->
<TS version="2.1" language="en">
<context>
    <name>Library</name>
    <message>
        <source>Obudowy</source>
        <translation>Cabinets</translation>
    </message>
    <message>
        <source>Akcesoria</source>
        <translation>Accessories</translation>
    </message>
    <message>
        <source>Aparatura elektryczna</source>
        <translation>Electrical equipment</translation>
    </message>
    <message>
        <source>Symbole elektryczne</source>
        <translation>Electrical symbols</translation>
    </message>
    <message>
        <source>Podstawowe symbole elektryczne</source>
        <translation>Base electrical symbols</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Obudowy</source>
        <translation>Enclosures</translation>
    </message>
    <message>
        <source>Natynkowe stalowe</source>
        <translation>Wall-mounted steel</translation>
    </message>
    <message>
        <source>Płyty montażowe</source>
        <translation>Mounting plates</translation>
    </message>
    <message>
        <source>Drzwi</source>
        <translation>Doors</translation>
    </message>
    <message>
        <source>Rozdzielnice modułowe</source>
        <translation>Distribution boards</translation>
    </message>
    <message>
        <source>Natynkowe</source>
        <translation>Surface-mounted</translation>
    </message>
    <message>
        <source>Szyny</source>
        <translation>Rails</translation>
    </message>
    <message>
        <source>Kanały kablowe</source>
        <translation>Cable ducts</translation>
    </message>
    <message>
        <source>Pokrywy</source>
        <translation>Covers</translation>
    </message>
    <message>
        <source>Ograniczniki końcowe</source>
        <translation>End brackets</translation>
    </message>
    <message>
        <source>Listwy zaciskowe</source>
        <translation>Terminal bars</translation>
    </message>
    <message>
        <source>Zabezpieczenia</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Wyłączniki nadprądowe</source>
        <translation>Circuit breakers</translation>
    </message>
    <message>
        <source>1P</source>
        <translation>1P</translation>
    </message>
    <message>
        <source>2P</source>
        <translation>2P</translation>
    </message>
    <message>
        <source>3P</source>
        <translation>3P</translation>
    </message>
    <message>
        <source>4P</source>
        <translation>4P</translation>
    </message>
    <message>
        <source>3P+N</source>
        <translation>3P+N</translation>
    </message>
    <message>
        <source>Wyłączniki różnicowoprądowe</source>
        <translation>Residual current devices</translation>
    </message>
    <message>
        <source>Wyłączniki różnicowonadprądowe</source>
        <translation>RCBOs</translation>
    </message>
    <message>
        <source>Łączniki</source>
        <translation>Switching</translation>
    </message>
    <message>
        <source>Rozłączniki izolacyjne</source>
        <translation>Switch-disconnectors</translation>
    </message>
    <message>
        <source>Styczniki</source>
        <translation>Contactors</translation>
    </message>
    <message>
        <source>Zasilacze</source>
        <translation>Power supplies</translation>
    </message>
    <message>
        <source>Ograniczniki przepięć</source>
        <translation>Surge arresters</translation>
    </message>
    <message>
        <source>Sygnalizacja</source>
        <translation>Signalling</translation>
    </message>
    <message>
        <source>Szyny łączeniowe</source>
        <translation>Busbars</translation>
    </message>
    <message>
        <source>Złączki</source>
        <translation>Terminals</translation>
    </message>
    <message>
        <source>Przelotowe</source>
        <translation>Feed-through</translation>
    </message>
    <message>
        <source>Ochronne PE</source>
        <translation>Protective earth</translation>
    </message>
    <message>
        <source>Neutralne N</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Zasilanie</source>
        <translation>Supplies</translation>
    </message>
    <message>
        <source>Odbiorniki</source>
        <translation>Loads</translation>
    </message>
    <message>
        <source>Sterowanie</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Układ schematu</source>
        <translation>Scheme layout</translation>
    </message>
</context>
<context>
    <name>Composition</name>
    <message>
        <source>Obudowa natynkowa 400x500x200</source>
        <translation>Wall enclosure 400x500x200</translation>
    </message>
    <message>
        <source>Obudowa natynkowa 600x800x250</source>
        <translation>Wall enclosure 600x800x250</translation>
    </message>
    <message>
        <source>Obudowa natynkowa 800x1000x300</source>
        <translation>Wall enclosure 800x1000x300</translation>
    </message>
    <message>
        <source>Płyta montażowa 400x500</source>
        <translation>Mounting plate 400x500</translation>
    </message>
    <message>
        <source>Płyta montażowa 600x800</source>
        <translation>Mounting plate 600x800</translation>
    </message>
    <message>
        <source>Płyta montażowa 800x1000</source>
        <translation>Mounting plate 800x1000</translation>
    </message>
    <message>
        <source>Drzwi 400x500</source>
        <translation>Door 400x500</translation>
    </message>
    <message>
        <source>Drzwi 600x800</source>
        <translation>Door 600x800</translation>
    </message>
    <message>
        <source>Drzwi 800x1000</source>
        <translation>Door 800x1000</translation>
    </message>
    <message>
        <source>Rozdzielnica natynkowa 2x12 modułów</source>
        <translation>Distribution board 2x12 modules</translation>
    </message>
    <message>
        <source>Szyna TS 35x7,5</source>
        <translation>TS 35x7.5 rail</translation>
    </message>
    <message>
        <source>Kanał kablowy 40x60</source>
        <translation>Cable duct 40x60</translation>
    </message>
    <message>
        <source>Kanał kablowy 60x60</source>
        <translation>Cable duct 60x60</translation>
    </message>
    <message>
        <source>Pokrywa kanału 40</source>
        <translation>Cable duct cover 40</translation>
    </message>
    <message>
        <source>Pokrywa kanału 60</source>
        <translation>Cable duct cover 60</translation>
    </message>
    <message>
        <source>Ogranicznik końcowy TS 35</source>
        <translation>End bracket TS 35</translation>
    </message>
    <message>
        <source>Listwa zaciskowa PE 7-otworowa</source>
        <translation>PE terminal bar 7-way</translation>
    </message>
    <message>
        <source>Listwa zaciskowa PE 12-otworowa</source>
        <translation>PE terminal bar 12-way</translation>
    </message>
    <message>
        <source>Listwa zaciskowa N 7-otworowa</source>
        <translation>N terminal bar 7-way</translation>
    </message>
    <message>
        <source>Listwa zaciskowa N 12-otworowa</source>
        <translation>N terminal bar 12-way</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B6 1P</source>
        <translation>MCB B6 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B10 1P</source>
        <translation>MCB B10 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B13 1P</source>
        <translation>MCB B13 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B16 1P</source>
        <translation>MCB B16 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B20 1P</source>
        <translation>MCB B20 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B25 1P</source>
        <translation>MCB B25 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B32 1P</source>
        <translation>MCB B32 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B40 1P</source>
        <translation>MCB B40 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B50 1P</source>
        <translation>MCB B50 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B63 1P</source>
        <translation>MCB B63 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C6 1P</source>
        <translation>MCB C6 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C10 1P</source>
        <translation>MCB C10 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C13 1P</source>
        <translation>MCB C13 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C16 1P</source>
        <translation>MCB C16 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C20 1P</source>
        <translation>MCB C20 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C25 1P</source>
        <translation>MCB C25 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C32 1P</source>
        <translation>MCB C32 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C40 1P</source>
        <translation>MCB C40 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C50 1P</source>
        <translation>MCB C50 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C63 1P</source>
        <translation>MCB C63 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B6 2P</source>
        <translation>MCB B6 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B10 2P</source>
        <translation>MCB B10 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B13 2P</source>
        <translation>MCB B13 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B16 2P</source>
        <translation>MCB B16 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B20 2P</source>
        <translation>MCB B20 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B25 2P</source>
        <translation>MCB B25 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B32 2P</source>
        <translation>MCB B32 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B40 2P</source>
        <translation>MCB B40 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B50 2P</source>
        <translation>MCB B50 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B63 2P</source>
        <translation>MCB B63 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C6 2P</source>
        <translation>MCB C6 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C10 2P</source>
        <translation>MCB C10 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C13 2P</source>
        <translation>MCB C13 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C16 2P</source>
        <translation>MCB C16 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C20 2P</source>
        <translation>MCB C20 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C25 2P</source>
        <translation>MCB C25 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C32 2P</source>
        <translation>MCB C32 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C40 2P</source>
        <translation>MCB C40 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C50 2P</source>
        <translation>MCB C50 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C63 2P</source>
        <translation>MCB C63 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B6 3P</source>
        <translation>MCB B6 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B10 3P</source>
        <translation>MCB B10 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B13 3P</source>
        <translation>MCB B13 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B16 3P</source>
        <translation>MCB B16 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B20 3P</source>
        <translation>MCB B20 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B25 3P</source>
        <translation>MCB B25 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B32 3P</source>
        <translation>MCB B32 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B40 3P</source>
        <translation>MCB B40 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B50 3P</source>
        <translation>MCB B50 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B63 3P</source>
        <translation>MCB B63 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C6 3P</source>
        <translation>MCB C6 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C10 3P</source>
        <translation>MCB C10 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C13 3P</source>
        <translation>MCB C13 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C16 3P</source>
        <translation>MCB C16 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C20 3P</source>
        <translation>MCB C20 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C25 3P</source>
        <translation>MCB C25 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C32 3P</source>
        <translation>MCB C32 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C40 3P</source>
        <translation>MCB C40 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C50 3P</source>
        <translation>MCB C50 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C63 3P</source>
        <translation>MCB C63 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B6 4P</source>
        <translation>MCB B6 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B10 4P</source>
        <translation>MCB B10 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B13 4P</source>
        <translation>MCB B13 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B16 4P</source>
        <translation>MCB B16 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B20 4P</source>
        <translation>MCB B20 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B25 4P</source>
        <translation>MCB B25 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B32 4P</source>
        <translation>MCB B32 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B40 4P</source>
        <translation>MCB B40 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B50 4P</source>
        <translation>MCB B50 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B63 4P</source>
        <translation>MCB B63 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C6 4P</source>
        <translation>MCB C6 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C10 4P</source>
        <translation>MCB C10 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C13 4P</source>
        <translation>MCB C13 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C16 4P</source>
        <translation>MCB C16 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C20 4P</source>
        <translation>MCB C20 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C25 4P</source>
        <translation>MCB C25 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C32 4P</source>
        <translation>MCB C32 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C40 4P</source>
        <translation>MCB C40 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C50 4P</source>
        <translation>MCB C50 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C63 4P</source>
        <translation>MCB C63 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B10 3P+N</source>
        <translation>MCB B10 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B16 3P+N</source>
        <translation>MCB B16 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B20 3P+N</source>
        <translation>MCB B20 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B25 3P+N</source>
        <translation>MCB B25 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B32 3P+N</source>
        <translation>MCB B32 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C10 3P+N</source>
        <translation>MCB C10 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C16 3P+N</source>
        <translation>MCB C16 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C20 3P+N</source>
        <translation>MCB C20 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C25 3P+N</source>
        <translation>MCB C25 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C32 3P+N</source>
        <translation>MCB C32 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 2P 25A 30mA</source>
        <translation>RCD 2P 25A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 2P 40A 30mA</source>
        <translation>RCD 2P 40A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 2P 63A 30mA</source>
        <translation>RCD 2P 63A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 4P 25A 30mA</source>
        <translation>RCD 4P 25A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 4P 40A 30mA</source>
        <translation>RCD 4P 40A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 4P 63A 30mA</source>
        <translation>RCD 4P 63A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowonadprądowy 1P+N B16 30mA</source>
        <translation>RCBO 1P+N B16 30mA</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 3P 63A</source>
        <translation>Switch-disconnector 3P 63A</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 3P 100A</source>
        <translation>Switch-disconnector 3P 100A</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 4P 40A</source>
        <translation>Switch-disconnector 4P 40A</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 4P 63A</source>
        <translation>Switch-disconnector 4P 63A</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 4P 100A</source>
        <translation>Switch-disconnector 4P 100A</translation>
    </message>
    <message>
        <source>Stycznik 3P 25A 1NO 230V</source>
        <translation>Contactor 3P 25A 1NO 230V</translation>
    </message>
    <message>
        <source>Zasilacz 24V DC 2,5A</source>
        <translation>Power supply 24V DC 2.5A</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć T2 3P+N</source>
        <translation>Surge arrester T2 3P+N</translation>
    </message>
    <message>
        <source>Lampka sygnalizacyjna faz L1 L2 L3</source>
        <translation>Phase indicator lamp L1 L2 L3</translation>
    </message>
    <message>
        <source>Szyna łączeniowa grzebieniowa 1P 12 modułów</source>
        <translation>Comb busbar 1P 12 modules</translation>
    </message>
    <message>
        <source>Szyna łączeniowa grzebieniowa 3P 12 modułów</source>
        <translation>Comb busbar 3P 12 modules</translation>
    </message>
    <message>
        <source>Złączka przelotowa 2,5 mm²</source>
        <translation>Feed-through terminal 2.5 mm2</translation>
    </message>
    <message>
        <source>Złączka przelotowa 4 mm²</source>
        <translation>Feed-through terminal 4 mm2</translation>
    </message>
    <message>
        <source>Złączka przelotowa 10 mm²</source>
        <translation>Feed-through terminal 10 mm2</translation>
    </message>
    <message>
        <source>Złączka ochronna PE 2,5 mm²</source>
        <translation>PE terminal 2.5 mm2</translation>
    </message>
    <message>
        <source>Złączka ochronna PE 4 mm²</source>
        <translation>PE terminal 4 mm2</translation>
    </message>
    <message>
        <source>Złączka ochronna PE 10 mm²</source>
        <translation>PE terminal 10 mm2</translation>
    </message>
    <message>
        <source>Złączka N 2,5 mm²</source>
        <translation>N terminal 2.5 mm2</translation>
    </message>
    <message>
        <source>Złączka N 4 mm²</source>
        <translation>N terminal 4 mm2</translation>
    </message>
    <message>
        <source>Złączka N 10 mm²</source>
        <translation>N terminal 10 mm2</translation>
    </message>
    <message>
        <source>Zasilanie 3/N/PE 400V</source>
        <translation>Supply 3/N/PE 400V</translation>
    </message>
    <message>
        <source>Zasilanie 1/N/PE 230V</source>
        <translation>Supply 1/N/PE 230V</translation>
    </message>
    <message>
        <source>Silnik 3~</source>
        <translation>Motor 3~</translation>
    </message>
    <message>
        <source>Obwód oświetleniowy</source>
        <translation>Lighting circuit</translation>
    </message>
    <message>
        <source>Obwód gniazd wtyczkowych</source>
        <translation>Socket circuit</translation>
    </message>
    <message>
        <source>Lampka sygnalizacyjna</source>
        <translation>Signal lamp</translation>
    </message>
    <message>
        <source>Styk pomocniczy zwierny</source>
        <translation>Auxiliary contact NO</translation>
    </message>
    <message>
        <source>Styk pomocniczy rozwierny</source>
        <translation>Auxiliary contact NC</translation>
    </message>
    <message>
        <source>Cewka stycznika</source>
        <translation>Contactor coil</translation>
    </message>
    <message>
        <source>Skrzyżowanie przewodów</source>
        <translation>Wire crossing</translation>
    </message>
    <message>
        <source>Wyjście obwodu</source>
        <translation>Circuit exit</translation>
    </message>
    <message>
        <source>Uziemienie</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>Doprowadzenie</source>
        <translation>Feed</translation>
    </message>
</context>
<context>
    <name>ParameterValue</name>
    <message>
        <source>brak</source>
        <translation>none</translation>
    </message>
    <message>
        <source>RAL 7035 malowana proszkowo</source>
        <translation>RAL 7035 powder coated</translation>
    </message>
    <message>
        <source>ocynkowana</source>
        <translation>galvanised</translation>
    </message>
    <message>
        <source>RAL 9010 tworzywo sztuczne</source>
        <translation>RAL 9010 plastic</translation>
    </message>
    <message>
        <source>Kanały kablowe</source>
        <translation>Cable ducts</translation>
    </message>
    <message>
        <source>Pokrywy kanałów</source>
        <translation>Cable duct covers</translation>
    </message>
    <message>
        <source>PE</source>
        <translation>PE</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Wyłączniki nadprądowe</source>
        <translation>Circuit breakers</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Wyłączniki nadprądowe 3P+N</source>
        <translation>Circuit breakers 3P+N</translation>
    </message>
    <message>
        <source>Wyłączniki różnicowoprądowe</source>
        <translation>Residual current devices</translation>
    </message>
    <message>
        <source>Rozłączniki izolacyjne</source>
        <translation>Switch-disconnectors</translation>
    </message>
    <message>
        <source>Szyny łączeniowe</source>
        <translation>Comb busbars</translation>
    </message>
    <message>
        <source>Złączki przelotowe</source>
        <translation>Feed-through terminals</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>2,5 mm²</source>
        <translation>2.5 mm²</translation>
    </message>
    <message>
        <source>4 mm²</source>
        <translation>4 mm²</translation>
    </message>
    <message>
        <source>10 mm²</source>
        <translation>10 mm²</translation>
    </message>
    <message>
        <source>Złączki ochronne PE</source>
        <translation>PE terminals</translation>
    </message>
    <message>
        <source>Złączki N</source>
        <translation>N terminals</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>wysokość</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>szerokość</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>głębokość</source>
        <translation>Depth</translation>
    </message>
    <message>
        <source>ilość komór</source>
        <translation>Compartments</translation>
    </message>
    <message>
        <source>daszek</source>
        <translation>Roof</translation>
    </message>
    <message>
        <source>typ powierzchni</source>
        <translation>Surface finish</translation>
    </message>
    <message>
        <source>długość</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>szerokość kanału</source>
        <translation>Duct width</translation>
    </message>
    <message>
        <source>prąd znamionowy</source>
        <translation>Rated current</translation>
    </message>
    <message>
        <source>charakterystyka</source>
        <translation>Characteristic</translation>
    </message>
    <message>
        <source>liczba biegunów</source>
        <translation>Poles</translation>
    </message>
    <message>
        <source>znamionowy prąd różnicowy</source>
        <translation>Rated residual current</translation>
    </message>
    <message>
        <source>przekrój</source>
        <translation>Cross-section</translation>
    </message>
    <message>
        <source>napięcie znamionowe</source>
        <translation>Rated voltage</translation>
    </message>
    <message>
        <source>liczba modułów</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>oznaczenie</source>
        <translation>Designation</translation>
    </message>
    <message>
        <source>serialNumber</source>
        <translation>Catalogue number</translation>
    </message>
    <message>
        <source>cdn_code</source>
        <translation>Order code</translation>
    </message>
    <message>
        <source>exchangeGroup</source>
        <translation>Exchange group</translation>
    </message>
    <message>
        <source>internalCompositionVisibility</source>
        <translation>Inner parts shown</translation>
    </message>
    <message>
        <source>electricWireLength</source>
        <translation>Wire length</translation>
    </message>
    <message>
        <source>electricWireName</source>
        <translation>Wire name</translation>
    </message>
    <message>
        <source>electricWireVeinsCount</source>
        <translation>Number of cores</translation>
    </message>
</context>
<context>
    <name>Symbol</name>
    <message>
        <source>Wyłącznik nadprądowy 1P</source>
        <translation>Circuit breaker 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy 2P</source>
        <translation>Circuit breaker 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy 3P</source>
        <translation>Circuit breaker 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy 4P</source>
        <translation>Circuit breaker 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy, 1P, z wyzwalaczem termicznym i elektromagnetycznym</source>
        <translation>Miniature circuit breaker, 1P, thermal and magnetic release</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy, 2P, z wyzwalaczem termicznym i elektromagnetycznym</source>
        <translation>Miniature circuit breaker, 2P, thermal and magnetic release</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy, 3P, z wyzwalaczem termicznym i elektromagnetycznym</source>
        <translation>Miniature circuit breaker, 3P, thermal and magnetic release</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy, 4P, z wyzwalaczem termicznym i elektromagnetycznym</source>
        <translation>Miniature circuit breaker, 4P, thermal and magnetic release</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 1P</source>
        <translation>Residual current device 1P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 2P</source>
        <translation>Residual current device 2P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 3P</source>
        <translation>Residual current device 3P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 4P</source>
        <translation>Residual current device 4P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy bez członu nadprądowego, 1P</source>
        <translation>Residual current circuit breaker without overcurrent release, 1P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy bez członu nadprądowego, 2P</source>
        <translation>Residual current circuit breaker without overcurrent release, 2P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy bez członu nadprądowego, 3P</source>
        <translation>Residual current circuit breaker without overcurrent release, 3P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy bez członu nadprądowego, 4P</source>
        <translation>Residual current circuit breaker without overcurrent release, 4P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowonadprądowy 1P</source>
        <translation>Residual current breaker with overcurrent protection 1P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowonadprądowy 2P</source>
        <translation>Residual current breaker with overcurrent protection 2P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowonadprądowy 3P</source>
        <translation>Residual current breaker with overcurrent protection 3P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowonadprądowy 4P</source>
        <translation>Residual current breaker with overcurrent protection 4P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy z członem nadprądowym, 1P</source>
        <translation>Residual current circuit breaker with overcurrent release, 1P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy z członem nadprądowym, 2P</source>
        <translation>Residual current circuit breaker with overcurrent release, 2P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy z członem nadprądowym, 3P</source>
        <translation>Residual current circuit breaker with overcurrent release, 3P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy z członem nadprądowym, 4P</source>
        <translation>Residual current circuit breaker with overcurrent release, 4P</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 1P</source>
        <translation>Switch-disconnector 1P</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 2P</source>
        <translation>Switch-disconnector 2P</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 3P</source>
        <translation>Switch-disconnector 3P</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 4P</source>
        <translation>Switch-disconnector 4P</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny, 1P, do łączenia pod obciążeniem</source>
        <translation>Switch-disconnector, 1P, load break</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny, 2P, do łączenia pod obciążeniem</source>
        <translation>Switch-disconnector, 2P, load break</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny, 3P, do łączenia pod obciążeniem</source>
        <translation>Switch-disconnector, 3P, load break</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny, 4P, do łączenia pod obciążeniem</source>
        <translation>Switch-disconnector, 4P, load break</translation>
    </message>
    <message>
        <source>Stycznik 1P + NO</source>
        <translation>Contactor 1P + NO</translation>
    </message>
    <message>
        <source>Stycznik 2P + NO</source>
        <translation>Contactor 2P + NO</translation>
    </message>
    <message>
        <source>Stycznik 3P + NO</source>
        <translation>Contactor 3P + NO</translation>
    </message>
    <message>
        <source>Stycznik 4P + NO</source>
        <translation>Contactor 4P + NO</translation>
    </message>
    <message>
        <source>Styki główne stycznika, 1P, z jednym stykiem pomocniczym zwiernym 13-14</source>
        <translation>Contactor main contacts, 1P, with one normally open auxiliary contact 13-14</translation>
    </message>
    <message>
        <source>Styki główne stycznika, 2P, z jednym stykiem pomocniczym zwiernym 13-14</source>
        <translation>Contactor main contacts, 2P, with one normally open auxiliary contact 13-14</translation>
    </message>
    <message>
        <source>Styki główne stycznika, 3P, z jednym stykiem pomocniczym zwiernym 13-14</source>
        <translation>Contactor main contacts, 3P, with one normally open auxiliary contact 13-14</translation>
    </message>
    <message>
        <source>Styki główne stycznika, 4P, z jednym stykiem pomocniczym zwiernym 13-14</source>
        <translation>Contactor main contacts, 4P, with one normally open auxiliary contact 13-14</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć 1P</source>
        <translation>Surge arrester 1P</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć 2P</source>
        <translation>Surge arrester 2P</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć 3P</source>
        <translation>Surge arrester 3P</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć 4P</source>
        <translation>Surge arrester 4P</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć, 1P, do przewodu ochronnego</source>
        <translation>Surge protective device, 1P, to protective earth</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć, 2P, do przewodu ochronnego</source>
        <translation>Surge protective device, 2P, to protective earth</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć, 3P, do przewodu ochronnego</source>
        <translation>Surge protective device, 3P, to protective earth</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć, 4P, do przewodu ochronnego</source>
        <translation>Surge protective device, 4P, to protective earth</translation>
    </message>
    <message>
        <source>Lampki sygnalizacyjne faz 1P</source>
        <translation>Phase indicator lamps 1P</translation>
    </message>
    <message>
        <source>Lampki sygnalizacyjne faz 2P</source>
        <translation>Phase indicator lamps 2P</translation>
    </message>
    <message>
        <source>Lampki sygnalizacyjne faz 3P</source>
        <translation>Phase indicator lamps 3P</translation>
    </message>
    <message>
        <source>Lampki sygnalizacyjne faz 4P</source>
        <translation>Phase indicator lamps 4P</translation>
    </message>
    <message>
        <source>Szyna łączeniowa 1P</source>
        <translation>Comb busbar 1P</translation>
    </message>
    <message>
        <source>Szyna łączeniowa 2P</source>
        <translation>Comb busbar 2P</translation>
    </message>
    <message>
        <source>Szyna łączeniowa 3P</source>
        <translation>Comb busbar 3P</translation>
    </message>
    <message>
        <source>Szyna łączeniowa 4P</source>
        <translation>Comb busbar 4P</translation>
    </message>
    <message>
        <source>Szyna łącząca zaciski rzędu aparatów, 1P</source>
        <translation>Busbar joining the terminals of a row of devices, 1P</translation>
    </message>
    <message>
        <source>Szyna łącząca zaciski rzędu aparatów, 2P</source>
        <translation>Busbar joining the terminals of a row of devices, 2P</translation>
    </message>
    <message>
        <source>Szyna łącząca zaciski rzędu aparatów, 3P</source>
        <translation>Busbar joining the terminals of a row of devices, 3P</translation>
    </message>
    <message>
        <source>Szyna łącząca zaciski rzędu aparatów, 4P</source>
        <translation>Busbar joining the terminals of a row of devices, 4P</translation>
    </message>
    <message>
        <source>Cewka stycznika</source>
        <translation>Contactor coil</translation>
    </message>
    <message>
        <source>Cewka stycznika lub przekaźnika, A1-A2</source>
        <translation>Operating coil of a contactor or relay, A1-A2</translation>
    </message>
    <message>
        <source>Styk pomocniczy zwierny</source>
        <translation>Auxiliary contact NO</translation>
    </message>
    <message>
        <source>Styk zwierny</source>
        <translation>Normally open contact</translation>
    </message>
    <message>
        <source>Styk pomocniczy rozwierny</source>
        <translation>Auxiliary contact NC</translation>
    </message>
    <message>
        <source>Styk rozwierny</source>
        <translation>Normally closed contact</translation>
    </message>
    <message>
        <source>Złączka</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Złączka przelotowa</source>
        <translation>Feed-through terminal</translation>
    </message>
    <message>
        <source>Złączka PE</source>
        <translation>PE terminal</translation>
    </message>
    <message>
        <source>Złączka ochronna PE</source>
        <translation>Protective earth terminal</translation>
    </message>
    <message>
        <source>Zasilacz AC/DC</source>
        <translation>Power supply AC/DC</translation>
    </message>
    <message>
        <source>Zasilacz, wejście AC, wyjście DC</source>
        <translation>Power supply unit, AC input, DC output</translation>
    </message>
    <message>
        <source>Zasilanie 3/N/PE</source>
        <translation>Supply 3/N/PE</translation>
    </message>
    <message>
        <source>Zasilanie 1/N/PE</source>
        <translation>Supply 1/N/PE</translation>
    </message>
    <message>
        <source>Zasilanie trójfazowe z przewodem neutralnym i ochronnym</source>
        <translation>Three-phase supply with neutral and protective earth</translation>
    </message>
    <message>
        <source>Zasilanie jednofazowe z przewodem neutralnym i ochronnym</source>
        <translation>Single-phase supply with neutral and protective earth</translation>
    </message>
    <message>
        <source>Silnik 3~</source>
        <translation>Motor 3~</translation>
    </message>
    <message>
        <source>Silnik trójfazowy</source>
        <translation>Three-phase motor</translation>
    </message>
    <message>
        <source>Lampka sygnalizacyjna</source>
        <translation>Signal lamp</translation>
    </message>
    <message>
        <source>Obwód oświetleniowy</source>
        <translation>Lighting circuit</translation>
    </message>
    <message>
        <source>Odbiornik oświetleniowy</source>
        <translation>Lighting load</translation>
    </message>
    <message>
        <source>Lampki sygnalizacyjne faz względem przewodu neutralnego</source>
        <translation>Indicator lamps of the phases against the neutral</translation>
    </message>
    <message>
        <source>Obwód gniazd wtyczkowych</source>
        <translation>Socket circuit</translation>
    </message>
    <message>
        <source>Skrzyżowanie przewodu z szyną</source>
        <translation>Crossing of a wire over a bus</translation>
    </message>
    <message>
        <source>Zacisk wyjściowy obwodu</source>
        <translation>Outgoing terminal of a circuit</translation>
    </message>
    <message>
        <source>Uziemienie</source>
        <translation>Earth</translation>
    </message>
    <message>
        <source>Doprowadzenie obwodu</source>
        <translation>Feed of a circuit</translation>
    </message>
</context>
</TS>
