<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
    The German texts of the starter library: the messages of starter_library_en.ts (which describes the
    contexts), in the words of runner/lang/glossary.md. The build compiles this file into bin/db/lib-de.qm.
-->
<TS version="2.1" language="de_DE">
<context>
    <name>Library</name>
    <message>
        <source>Obudowy</source>
        <translation>Gehäuse</translation>
    </message>
    <message>
        <source>Akcesoria</source>
        <translation>Zubehör</translation>
    </message>
    <message>
        <source>Aparatura elektryczna</source>
        <translation>Elektrische Betriebsmittel</translation>
    </message>
    <message>
        <source>Symbole elektryczne</source>
        <translation>Schaltzeichen</translation>
    </message>
    <message>
        <source>Podstawowe symbole elektryczne</source>
        <translation>Grundschaltzeichen</translation>
    </message>
</context>
<context>
    <name>Hierarchy</name>
    <message>
        <source>Obudowy</source>
        <translation>Gehäuse</translation>
    </message>
    <message>
        <source>Natynkowe stalowe</source>
        <translation>Wandgehäuse aus Stahl</translation>
    </message>
    <message>
        <source>Płyty montażowe</source>
        <translation>Montageplatten</translation>
    </message>
    <message>
        <source>Drzwi</source>
        <translation>Türen</translation>
    </message>
    <message>
        <source>Rozdzielnice modułowe</source>
        <translation>Verteiler</translation>
    </message>
    <message>
        <source>Natynkowe</source>
        <translation>Aufputz</translation>
    </message>
    <message>
        <source>Szyny</source>
        <translation>Tragschienen</translation>
    </message>
    <message>
        <source>Kanały kablowe</source>
        <translation>Verdrahtungskanäle</translation>
    </message>
    <message>
        <source>Pokrywy</source>
        <translation>Deckel</translation>
    </message>
    <message>
        <source>Ograniczniki końcowe</source>
        <translation>Endhalter</translation>
    </message>
    <message>
        <source>Listwy zaciskowe</source>
        <translation>Klemmleisten</translation>
    </message>
    <message>
        <source>Zabezpieczenia</source>
        <translation>Schutzgeräte</translation>
    </message>
    <message>
        <source>Wyłączniki nadprądowe</source>
        <translation>Leitungsschutzschalter</translation>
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
        <translation>Fehlerstrom-Schutzschalter</translation>
    </message>
    <message>
        <source>Wyłączniki różnicowonadprądowe</source>
        <translation>FI-LS-Schalter</translation>
    </message>
    <message>
        <source>Łączniki</source>
        <translation>Schaltgeräte</translation>
    </message>
    <message>
        <source>Rozłączniki izolacyjne</source>
        <translation>Lasttrennschalter</translation>
    </message>
    <message>
        <source>Styczniki</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Zasilacze</source>
        <translation>Netzteile</translation>
    </message>
    <message>
        <source>Ograniczniki przepięć</source>
        <translation>Überspannungsableiter</translation>
    </message>
    <message>
        <source>Sygnalizacja</source>
        <translation>Meldegeräte</translation>
    </message>
    <message>
        <source>Szyny łączeniowe</source>
        <translation>Phasenschienen</translation>
    </message>
    <message>
        <source>Złączki</source>
        <translation>Reihenklemmen</translation>
    </message>
    <message>
        <source>Przelotowe</source>
        <translation>Durchgangsklemmen</translation>
    </message>
    <message>
        <source>Ochronne PE</source>
        <translation>Schutzleiterklemmen</translation>
    </message>
    <message>
        <source>Neutralne N</source>
        <translation>N-Klemmen</translation>
    </message>
    <message>
        <source>Zasilanie</source>
        <translation>Einspeisungen</translation>
    </message>
    <message>
        <source>Odbiorniki</source>
        <translation>Verbraucher</translation>
    </message>
    <message>
        <source>Sterowanie</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Układ schematu</source>
        <translation>Schaltplanaufbau</translation>
    </message>
</context>
<context>
    <name>Composition</name>
    <message>
        <source>Obudowa natynkowa 400x500x200</source>
        <translation>Wandgehäuse 400x500x200</translation>
    </message>
    <message>
        <source>Obudowa natynkowa 600x800x250</source>
        <translation>Wandgehäuse 600x800x250</translation>
    </message>
    <message>
        <source>Obudowa natynkowa 800x1000x300</source>
        <translation>Wandgehäuse 800x1000x300</translation>
    </message>
    <message>
        <source>Płyta montażowa 400x500</source>
        <translation>Montageplatte 400x500</translation>
    </message>
    <message>
        <source>Płyta montażowa 600x800</source>
        <translation>Montageplatte 600x800</translation>
    </message>
    <message>
        <source>Płyta montażowa 800x1000</source>
        <translation>Montageplatte 800x1000</translation>
    </message>
    <message>
        <source>Drzwi 400x500</source>
        <translation>Tür 400x500</translation>
    </message>
    <message>
        <source>Drzwi 600x800</source>
        <translation>Tür 600x800</translation>
    </message>
    <message>
        <source>Drzwi 800x1000</source>
        <translation>Tür 800x1000</translation>
    </message>
    <message>
        <source>Rozdzielnica natynkowa 2x12 modułów</source>
        <translation>Aufputzverteiler 2x12 TE</translation>
    </message>
    <message>
        <source>Szyna TS 35x7,5</source>
        <translation>Hutschiene TS 35x7,5</translation>
    </message>
    <message>
        <source>Kanał kablowy 40x60</source>
        <translation>Verdrahtungskanal 40x60</translation>
    </message>
    <message>
        <source>Kanał kablowy 60x60</source>
        <translation>Verdrahtungskanal 60x60</translation>
    </message>
    <message>
        <source>Pokrywa kanału 40</source>
        <translation>Kanaldeckel 40</translation>
    </message>
    <message>
        <source>Pokrywa kanału 60</source>
        <translation>Kanaldeckel 60</translation>
    </message>
    <message>
        <source>Ogranicznik końcowy TS 35</source>
        <translation>Endhalter TS 35</translation>
    </message>
    <message>
        <source>Listwa zaciskowa PE 7-otworowa</source>
        <translation>PE-Klemmleiste 7-fach</translation>
    </message>
    <message>
        <source>Listwa zaciskowa PE 12-otworowa</source>
        <translation>PE-Klemmleiste 12-fach</translation>
    </message>
    <message>
        <source>Listwa zaciskowa N 7-otworowa</source>
        <translation>N-Klemmleiste 7-fach</translation>
    </message>
    <message>
        <source>Listwa zaciskowa N 12-otworowa</source>
        <translation>N-Klemmleiste 12-fach</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B6 1P</source>
        <translation>Leitungsschutzschalter B6 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B10 1P</source>
        <translation>Leitungsschutzschalter B10 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B13 1P</source>
        <translation>Leitungsschutzschalter B13 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B16 1P</source>
        <translation>Leitungsschutzschalter B16 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B20 1P</source>
        <translation>Leitungsschutzschalter B20 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B25 1P</source>
        <translation>Leitungsschutzschalter B25 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B32 1P</source>
        <translation>Leitungsschutzschalter B32 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B40 1P</source>
        <translation>Leitungsschutzschalter B40 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B50 1P</source>
        <translation>Leitungsschutzschalter B50 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B63 1P</source>
        <translation>Leitungsschutzschalter B63 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C6 1P</source>
        <translation>Leitungsschutzschalter C6 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C10 1P</source>
        <translation>Leitungsschutzschalter C10 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C13 1P</source>
        <translation>Leitungsschutzschalter C13 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C16 1P</source>
        <translation>Leitungsschutzschalter C16 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C20 1P</source>
        <translation>Leitungsschutzschalter C20 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C25 1P</source>
        <translation>Leitungsschutzschalter C25 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C32 1P</source>
        <translation>Leitungsschutzschalter C32 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C40 1P</source>
        <translation>Leitungsschutzschalter C40 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C50 1P</source>
        <translation>Leitungsschutzschalter C50 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C63 1P</source>
        <translation>Leitungsschutzschalter C63 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B6 2P</source>
        <translation>Leitungsschutzschalter B6 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B10 2P</source>
        <translation>Leitungsschutzschalter B10 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B13 2P</source>
        <translation>Leitungsschutzschalter B13 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B16 2P</source>
        <translation>Leitungsschutzschalter B16 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B20 2P</source>
        <translation>Leitungsschutzschalter B20 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B25 2P</source>
        <translation>Leitungsschutzschalter B25 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B32 2P</source>
        <translation>Leitungsschutzschalter B32 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B40 2P</source>
        <translation>Leitungsschutzschalter B40 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B50 2P</source>
        <translation>Leitungsschutzschalter B50 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B63 2P</source>
        <translation>Leitungsschutzschalter B63 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C6 2P</source>
        <translation>Leitungsschutzschalter C6 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C10 2P</source>
        <translation>Leitungsschutzschalter C10 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C13 2P</source>
        <translation>Leitungsschutzschalter C13 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C16 2P</source>
        <translation>Leitungsschutzschalter C16 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C20 2P</source>
        <translation>Leitungsschutzschalter C20 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C25 2P</source>
        <translation>Leitungsschutzschalter C25 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C32 2P</source>
        <translation>Leitungsschutzschalter C32 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C40 2P</source>
        <translation>Leitungsschutzschalter C40 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C50 2P</source>
        <translation>Leitungsschutzschalter C50 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C63 2P</source>
        <translation>Leitungsschutzschalter C63 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B6 3P</source>
        <translation>Leitungsschutzschalter B6 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B10 3P</source>
        <translation>Leitungsschutzschalter B10 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B13 3P</source>
        <translation>Leitungsschutzschalter B13 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B16 3P</source>
        <translation>Leitungsschutzschalter B16 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B20 3P</source>
        <translation>Leitungsschutzschalter B20 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B25 3P</source>
        <translation>Leitungsschutzschalter B25 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B32 3P</source>
        <translation>Leitungsschutzschalter B32 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B40 3P</source>
        <translation>Leitungsschutzschalter B40 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B50 3P</source>
        <translation>Leitungsschutzschalter B50 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B63 3P</source>
        <translation>Leitungsschutzschalter B63 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C6 3P</source>
        <translation>Leitungsschutzschalter C6 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C10 3P</source>
        <translation>Leitungsschutzschalter C10 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C13 3P</source>
        <translation>Leitungsschutzschalter C13 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C16 3P</source>
        <translation>Leitungsschutzschalter C16 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C20 3P</source>
        <translation>Leitungsschutzschalter C20 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C25 3P</source>
        <translation>Leitungsschutzschalter C25 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C32 3P</source>
        <translation>Leitungsschutzschalter C32 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C40 3P</source>
        <translation>Leitungsschutzschalter C40 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C50 3P</source>
        <translation>Leitungsschutzschalter C50 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C63 3P</source>
        <translation>Leitungsschutzschalter C63 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B6 4P</source>
        <translation>Leitungsschutzschalter B6 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B10 4P</source>
        <translation>Leitungsschutzschalter B10 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B13 4P</source>
        <translation>Leitungsschutzschalter B13 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B16 4P</source>
        <translation>Leitungsschutzschalter B16 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B20 4P</source>
        <translation>Leitungsschutzschalter B20 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B25 4P</source>
        <translation>Leitungsschutzschalter B25 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B32 4P</source>
        <translation>Leitungsschutzschalter B32 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B40 4P</source>
        <translation>Leitungsschutzschalter B40 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B50 4P</source>
        <translation>Leitungsschutzschalter B50 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B63 4P</source>
        <translation>Leitungsschutzschalter B63 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C6 4P</source>
        <translation>Leitungsschutzschalter C6 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C10 4P</source>
        <translation>Leitungsschutzschalter C10 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C13 4P</source>
        <translation>Leitungsschutzschalter C13 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C16 4P</source>
        <translation>Leitungsschutzschalter C16 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C20 4P</source>
        <translation>Leitungsschutzschalter C20 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C25 4P</source>
        <translation>Leitungsschutzschalter C25 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C32 4P</source>
        <translation>Leitungsschutzschalter C32 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C40 4P</source>
        <translation>Leitungsschutzschalter C40 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C50 4P</source>
        <translation>Leitungsschutzschalter C50 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C63 4P</source>
        <translation>Leitungsschutzschalter C63 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B10 3P+N</source>
        <translation>Leitungsschutzschalter B10 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B16 3P+N</source>
        <translation>Leitungsschutzschalter B16 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B20 3P+N</source>
        <translation>Leitungsschutzschalter B20 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B25 3P+N</source>
        <translation>Leitungsschutzschalter B25 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy B32 3P+N</source>
        <translation>Leitungsschutzschalter B32 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C10 3P+N</source>
        <translation>Leitungsschutzschalter C10 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C16 3P+N</source>
        <translation>Leitungsschutzschalter C16 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C20 3P+N</source>
        <translation>Leitungsschutzschalter C20 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C25 3P+N</source>
        <translation>Leitungsschutzschalter C25 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy C32 3P+N</source>
        <translation>Leitungsschutzschalter C32 3P+N</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 2P 25A 30mA</source>
        <translation>Fehlerstrom-Schutzschalter 2P 25A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 2P 40A 30mA</source>
        <translation>Fehlerstrom-Schutzschalter 2P 40A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 2P 63A 30mA</source>
        <translation>Fehlerstrom-Schutzschalter 2P 63A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 4P 25A 30mA</source>
        <translation>Fehlerstrom-Schutzschalter 4P 25A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 4P 40A 30mA</source>
        <translation>Fehlerstrom-Schutzschalter 4P 40A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 4P 63A 30mA</source>
        <translation>Fehlerstrom-Schutzschalter 4P 63A 30mA</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowonadprądowy 1P+N B16 30mA</source>
        <translation>FI/LS-Schalter 1P+N B16 30mA</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 3P 63A</source>
        <translation>Lasttrennschalter 3P 63A</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 3P 100A</source>
        <translation>Lasttrennschalter 3P 100A</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 4P 40A</source>
        <translation>Lasttrennschalter 4P 40A</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 4P 63A</source>
        <translation>Lasttrennschalter 4P 63A</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 4P 100A</source>
        <translation>Lasttrennschalter 4P 100A</translation>
    </message>
    <message>
        <source>Stycznik 3P 25A 1NO 230V</source>
        <translation>Schütz 3P 25A 1S 230V</translation>
    </message>
    <message>
        <source>Zasilacz 24V DC 2,5A</source>
        <translation>Netzteil 24V DC 2,5A</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć T2 3P+N</source>
        <translation>Überspannungsableiter T2 3P+N</translation>
    </message>
    <message>
        <source>Lampka sygnalizacyjna faz L1 L2 L3</source>
        <translation>Phasenkontrollleuchte L1 L2 L3</translation>
    </message>
    <message>
        <source>Szyna łączeniowa grzebieniowa 1P 12 modułów</source>
        <translation>Phasenschiene 1P 12 TE</translation>
    </message>
    <message>
        <source>Szyna łączeniowa grzebieniowa 3P 12 modułów</source>
        <translation>Phasenschiene 3P 12 TE</translation>
    </message>
    <message>
        <source>Złączka przelotowa 2,5 mm²</source>
        <translation>Durchgangsklemme 2,5 mm²</translation>
    </message>
    <message>
        <source>Złączka przelotowa 4 mm²</source>
        <translation>Durchgangsklemme 4 mm²</translation>
    </message>
    <message>
        <source>Złączka przelotowa 10 mm²</source>
        <translation>Durchgangsklemme 10 mm²</translation>
    </message>
    <message>
        <source>Złączka ochronna PE 2,5 mm²</source>
        <translation>Schutzleiterklemme 2,5 mm²</translation>
    </message>
    <message>
        <source>Złączka ochronna PE 4 mm²</source>
        <translation>Schutzleiterklemme 4 mm²</translation>
    </message>
    <message>
        <source>Złączka ochronna PE 10 mm²</source>
        <translation>Schutzleiterklemme 10 mm²</translation>
    </message>
    <message>
        <source>Złączka N 2,5 mm²</source>
        <translation>N-Klemme 2,5 mm²</translation>
    </message>
    <message>
        <source>Złączka N 4 mm²</source>
        <translation>N-Klemme 4 mm²</translation>
    </message>
    <message>
        <source>Złączka N 10 mm²</source>
        <translation>N-Klemme 10 mm²</translation>
    </message>
    <message>
        <source>Zasilanie 3/N/PE 400V</source>
        <translation>Einspeisung 3/N/PE 400V</translation>
    </message>
    <message>
        <source>Zasilanie 1/N/PE 230V</source>
        <translation>Einspeisung 1/N/PE 230V</translation>
    </message>
    <message>
        <source>Silnik 3~</source>
        <translation>Drehstrommotor 3~</translation>
    </message>
    <message>
        <source>Obwód oświetleniowy</source>
        <translation>Beleuchtungsstromkreis</translation>
    </message>
    <message>
        <source>Obwód gniazd wtyczkowych</source>
        <translation>Steckdosenstromkreis</translation>
    </message>
    <message>
        <source>Lampka sygnalizacyjna</source>
        <translation>Meldeleuchte</translation>
    </message>
    <message>
        <source>Styk pomocniczy zwierny</source>
        <translation>Hilfskontakt Schließer</translation>
    </message>
    <message>
        <source>Styk pomocniczy rozwierny</source>
        <translation>Hilfskontakt Öffner</translation>
    </message>
    <message>
        <source>Cewka stycznika</source>
        <translation>Schützspule</translation>
    </message>
    <message>
        <source>Skrzyżowanie przewodów</source>
        <translation>Leitungskreuzung</translation>
    </message>
    <message>
        <source>Wyjście obwodu</source>
        <translation>Stromkreisabgang</translation>
    </message>
    <message>
        <source>Uziemienie</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Doprowadzenie</source>
        <translation>Einspeisepunkt</translation>
    </message>
</context>
<context>
    <name>ParameterValue</name>
    <message>
        <source>brak</source>
        <translation>keins</translation>
    </message>
    <message>
        <source>RAL 7035 malowana proszkowo</source>
        <translation>RAL 7035 pulverbeschichtet</translation>
    </message>
    <message>
        <source>ocynkowana</source>
        <translation>verzinkt</translation>
    </message>
    <message>
        <source>RAL 9010 tworzywo sztuczne</source>
        <translation>RAL 9010 Kunststoff</translation>
    </message>
    <message>
        <source>Kanały kablowe</source>
        <translation>Verdrahtungskanäle</translation>
    </message>
    <message>
        <source>Pokrywy kanałów</source>
        <translation>Kanaldeckel</translation>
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
        <translation>Leitungsschutzschalter</translation>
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
        <translation>Leitungsschutzschalter 3P+N</translation>
    </message>
    <message>
        <source>Wyłączniki różnicowoprądowe</source>
        <translation>Fehlerstrom-Schutzschalter</translation>
    </message>
    <message>
        <source>Rozłączniki izolacyjne</source>
        <translation>Lasttrennschalter</translation>
    </message>
    <message>
        <source>Szyny łączeniowe</source>
        <translation>Phasenschienen</translation>
    </message>
    <message>
        <source>Złączki przelotowe</source>
        <translation>Durchgangsklemmen</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>2,5 mm²</source>
        <translation>2,5 mm²</translation>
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
        <translation>Schutzleiterklemmen</translation>
    </message>
    <message>
        <source>Złączki N</source>
        <translation>N-Klemmen</translation>
    </message>
</context>
<context>
    <name>Parameter</name>
    <message>
        <source>wysokość</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>szerokość</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>głębokość</source>
        <translation>Tiefe</translation>
    </message>
    <message>
        <source>ilość komór</source>
        <translation>Anzahl der Reihen</translation>
    </message>
    <message>
        <source>daszek</source>
        <translation>Dach</translation>
    </message>
    <message>
        <source>typ powierzchni</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>długość</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>szerokość kanału</source>
        <translation>Kanalbreite</translation>
    </message>
    <message>
        <source>prąd znamionowy</source>
        <translation>Bemessungsstrom</translation>
    </message>
    <message>
        <source>charakterystyka</source>
        <translation>Auslösecharakteristik</translation>
    </message>
    <message>
        <source>liczba biegunów</source>
        <translation>Polzahl</translation>
    </message>
    <message>
        <source>znamionowy prąd różnicowy</source>
        <translation>Bemessungsfehlerstrom</translation>
    </message>
    <message>
        <source>przekrój</source>
        <translation>Querschnitt</translation>
    </message>
    <message>
        <source>napięcie znamionowe</source>
        <translation>Bemessungsspannung</translation>
    </message>
    <message>
        <source>liczba modułów</source>
        <translation>Teilungseinheiten</translation>
    </message>
    <message>
        <source>oznaczenie</source>
        <translation>Kennzeichnung</translation>
    </message>
    <message>
        <source>serialNumber</source>
        <translation>Bestellnummer</translation>
    </message>
    <message>
        <source>cdn_code</source>
        <translation>Bestellcode</translation>
    </message>
    <message>
        <source>exchangeGroup</source>
        <translation>Austauschgruppe</translation>
    </message>
    <message>
        <source>internalCompositionVisibility</source>
        <translation>Innere Teile sichtbar</translation>
    </message>
    <message>
        <source>electricWireLength</source>
        <translation>Leitungslänge</translation>
    </message>
    <message>
        <source>electricWireName</source>
        <translation>Leitungsname</translation>
    </message>
    <message>
        <source>electricWireVeinsCount</source>
        <translation>Aderzahl</translation>
    </message>
</context>
<context>
    <name>Symbol</name>
    <message>
        <source>Wyłącznik nadprądowy 1P</source>
        <translation>Leitungsschutzschalter 1P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy 2P</source>
        <translation>Leitungsschutzschalter 2P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy 3P</source>
        <translation>Leitungsschutzschalter 3P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy 4P</source>
        <translation>Leitungsschutzschalter 4P</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy, 1P, z wyzwalaczem termicznym i elektromagnetycznym</source>
        <translation>Leitungsschutzschalter, 1P, mit thermischem und magnetischem Auslöser</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy, 2P, z wyzwalaczem termicznym i elektromagnetycznym</source>
        <translation>Leitungsschutzschalter, 2P, mit thermischem und magnetischem Auslöser</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy, 3P, z wyzwalaczem termicznym i elektromagnetycznym</source>
        <translation>Leitungsschutzschalter, 3P, mit thermischem und magnetischem Auslöser</translation>
    </message>
    <message>
        <source>Wyłącznik nadprądowy, 4P, z wyzwalaczem termicznym i elektromagnetycznym</source>
        <translation>Leitungsschutzschalter, 4P, mit thermischem und magnetischem Auslöser</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 1P</source>
        <translation>Fehlerstrom-Schutzschalter 1P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 2P</source>
        <translation>Fehlerstrom-Schutzschalter 2P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 3P</source>
        <translation>Fehlerstrom-Schutzschalter 3P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy 4P</source>
        <translation>Fehlerstrom-Schutzschalter 4P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy bez członu nadprądowego, 1P</source>
        <translation>Fehlerstrom-Schutzschalter ohne Überstromauslöser, 1P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy bez członu nadprądowego, 2P</source>
        <translation>Fehlerstrom-Schutzschalter ohne Überstromauslöser, 2P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy bez członu nadprądowego, 3P</source>
        <translation>Fehlerstrom-Schutzschalter ohne Überstromauslöser, 3P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy bez członu nadprądowego, 4P</source>
        <translation>Fehlerstrom-Schutzschalter ohne Überstromauslöser, 4P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowonadprądowy 1P</source>
        <translation>FI/LS-Schalter 1P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowonadprądowy 2P</source>
        <translation>FI/LS-Schalter 2P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowonadprądowy 3P</source>
        <translation>FI/LS-Schalter 3P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowonadprądowy 4P</source>
        <translation>FI/LS-Schalter 4P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy z członem nadprądowym, 1P</source>
        <translation>Fehlerstrom-Schutzschalter mit Überstromauslöser, 1P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy z członem nadprądowym, 2P</source>
        <translation>Fehlerstrom-Schutzschalter mit Überstromauslöser, 2P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy z członem nadprądowym, 3P</source>
        <translation>Fehlerstrom-Schutzschalter mit Überstromauslöser, 3P</translation>
    </message>
    <message>
        <source>Wyłącznik różnicowoprądowy z członem nadprądowym, 4P</source>
        <translation>Fehlerstrom-Schutzschalter mit Überstromauslöser, 4P</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 1P</source>
        <translation>Lasttrennschalter 1P</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 2P</source>
        <translation>Lasttrennschalter 2P</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 3P</source>
        <translation>Lasttrennschalter 3P</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny 4P</source>
        <translation>Lasttrennschalter 4P</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny, 1P, do łączenia pod obciążeniem</source>
        <translation>Lasttrennschalter, 1P, unter Last schaltbar</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny, 2P, do łączenia pod obciążeniem</source>
        <translation>Lasttrennschalter, 2P, unter Last schaltbar</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny, 3P, do łączenia pod obciążeniem</source>
        <translation>Lasttrennschalter, 3P, unter Last schaltbar</translation>
    </message>
    <message>
        <source>Rozłącznik izolacyjny, 4P, do łączenia pod obciążeniem</source>
        <translation>Lasttrennschalter, 4P, unter Last schaltbar</translation>
    </message>
    <message>
        <source>Stycznik 1P + NO</source>
        <translation>Schütz 1P + S</translation>
    </message>
    <message>
        <source>Stycznik 2P + NO</source>
        <translation>Schütz 2P + S</translation>
    </message>
    <message>
        <source>Stycznik 3P + NO</source>
        <translation>Schütz 3P + S</translation>
    </message>
    <message>
        <source>Stycznik 4P + NO</source>
        <translation>Schütz 4P + S</translation>
    </message>
    <message>
        <source>Styki główne stycznika, 1P, z jednym stykiem pomocniczym zwiernym 13-14</source>
        <translation>Hauptkontakte eines Schützes, 1P, mit einem Hilfsschließer 13-14</translation>
    </message>
    <message>
        <source>Styki główne stycznika, 2P, z jednym stykiem pomocniczym zwiernym 13-14</source>
        <translation>Hauptkontakte eines Schützes, 2P, mit einem Hilfsschließer 13-14</translation>
    </message>
    <message>
        <source>Styki główne stycznika, 3P, z jednym stykiem pomocniczym zwiernym 13-14</source>
        <translation>Hauptkontakte eines Schützes, 3P, mit einem Hilfsschließer 13-14</translation>
    </message>
    <message>
        <source>Styki główne stycznika, 4P, z jednym stykiem pomocniczym zwiernym 13-14</source>
        <translation>Hauptkontakte eines Schützes, 4P, mit einem Hilfsschließer 13-14</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć 1P</source>
        <translation>Überspannungsableiter 1P</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć 2P</source>
        <translation>Überspannungsableiter 2P</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć 3P</source>
        <translation>Überspannungsableiter 3P</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć 4P</source>
        <translation>Überspannungsableiter 4P</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć, 1P, do przewodu ochronnego</source>
        <translation>Überspannungsschutzgerät, 1P, gegen Schutzleiter</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć, 2P, do przewodu ochronnego</source>
        <translation>Überspannungsschutzgerät, 2P, gegen Schutzleiter</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć, 3P, do przewodu ochronnego</source>
        <translation>Überspannungsschutzgerät, 3P, gegen Schutzleiter</translation>
    </message>
    <message>
        <source>Ogranicznik przepięć, 4P, do przewodu ochronnego</source>
        <translation>Überspannungsschutzgerät, 4P, gegen Schutzleiter</translation>
    </message>
    <message>
        <source>Lampki sygnalizacyjne faz 1P</source>
        <translation>Phasenkontrollleuchten 1P</translation>
    </message>
    <message>
        <source>Lampki sygnalizacyjne faz 2P</source>
        <translation>Phasenkontrollleuchten 2P</translation>
    </message>
    <message>
        <source>Lampki sygnalizacyjne faz 3P</source>
        <translation>Phasenkontrollleuchten 3P</translation>
    </message>
    <message>
        <source>Lampki sygnalizacyjne faz 4P</source>
        <translation>Phasenkontrollleuchten 4P</translation>
    </message>
    <message>
        <source>Szyna łączeniowa 1P</source>
        <translation>Phasenschiene 1P</translation>
    </message>
    <message>
        <source>Szyna łączeniowa 2P</source>
        <translation>Phasenschiene 2P</translation>
    </message>
    <message>
        <source>Szyna łączeniowa 3P</source>
        <translation>Phasenschiene 3P</translation>
    </message>
    <message>
        <source>Szyna łączeniowa 4P</source>
        <translation>Phasenschiene 4P</translation>
    </message>
    <message>
        <source>Szyna łącząca zaciski rzędu aparatów, 1P</source>
        <translation>Schiene, die die Klemmen einer Geräte-Reihe verbindet, 1P</translation>
    </message>
    <message>
        <source>Szyna łącząca zaciski rzędu aparatów, 2P</source>
        <translation>Schiene, die die Klemmen einer Geräte-Reihe verbindet, 2P</translation>
    </message>
    <message>
        <source>Szyna łącząca zaciski rzędu aparatów, 3P</source>
        <translation>Schiene, die die Klemmen einer Geräte-Reihe verbindet, 3P</translation>
    </message>
    <message>
        <source>Szyna łącząca zaciski rzędu aparatów, 4P</source>
        <translation>Schiene, die die Klemmen einer Geräte-Reihe verbindet, 4P</translation>
    </message>
    <message>
        <source>Cewka stycznika</source>
        <translation>Schützspule</translation>
    </message>
    <message>
        <source>Cewka stycznika lub przekaźnika, A1-A2</source>
        <translation>Spule eines Schützes oder Relais, A1-A2</translation>
    </message>
    <message>
        <source>Styk pomocniczy zwierny</source>
        <translation>Hilfskontakt Schließer</translation>
    </message>
    <message>
        <source>Styk zwierny</source>
        <translation>Schließer</translation>
    </message>
    <message>
        <source>Styk pomocniczy rozwierny</source>
        <translation>Hilfskontakt Öffner</translation>
    </message>
    <message>
        <source>Styk rozwierny</source>
        <translation>Öffner</translation>
    </message>
    <message>
        <source>Złączka</source>
        <translation>Reihenklemme</translation>
    </message>
    <message>
        <source>Złączka przelotowa</source>
        <translation>Durchgangsklemme</translation>
    </message>
    <message>
        <source>Złączka PE</source>
        <translation>PE-Klemme</translation>
    </message>
    <message>
        <source>Złączka ochronna PE</source>
        <translation>Schutzleiterklemme</translation>
    </message>
    <message>
        <source>Zasilacz AC/DC</source>
        <translation>Netzteil AC/DC</translation>
    </message>
    <message>
        <source>Zasilacz, wejście AC, wyjście DC</source>
        <translation>Netzteil, Eingang AC, Ausgang DC</translation>
    </message>
    <message>
        <source>Zasilanie 3/N/PE</source>
        <translation>Einspeisung 3/N/PE</translation>
    </message>
    <message>
        <source>Zasilanie 1/N/PE</source>
        <translation>Einspeisung 1/N/PE</translation>
    </message>
    <message>
        <source>Zasilanie trójfazowe z przewodem neutralnym i ochronnym</source>
        <translation>Drehstromeinspeisung mit Neutral- und Schutzleiter</translation>
    </message>
    <message>
        <source>Zasilanie jednofazowe z przewodem neutralnym i ochronnym</source>
        <translation>Wechselstromeinspeisung mit Neutral- und Schutzleiter</translation>
    </message>
    <message>
        <source>Silnik 3~</source>
        <translation>Drehstrommotor 3~</translation>
    </message>
    <message>
        <source>Silnik trójfazowy</source>
        <translation>Drehstrommotor</translation>
    </message>
    <message>
        <source>Lampka sygnalizacyjna</source>
        <translation>Meldeleuchte</translation>
    </message>
    <message>
        <source>Obwód oświetleniowy</source>
        <translation>Beleuchtungsstromkreis</translation>
    </message>
    <message>
        <source>Odbiornik oświetleniowy</source>
        <translation>Beleuchtungslast</translation>
    </message>
    <message>
        <source>Lampki sygnalizacyjne faz względem przewodu neutralnego</source>
        <translation>Kontrollleuchten der Phasen gegen den Neutralleiter</translation>
    </message>
    <message>
        <source>Obwód gniazd wtyczkowych</source>
        <translation>Steckdosenstromkreis</translation>
    </message>
    <message>
        <source>Skrzyżowanie przewodu z szyną</source>
        <translation>Kreuzung einer Leitung mit einer Schiene</translation>
    </message>
    <message>
        <source>Zacisk wyjściowy obwodu</source>
        <translation>Abgangsklemme eines Stromkreises</translation>
    </message>
    <message>
        <source>Uziemienie</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Doprowadzenie obwodu</source>
        <translation>Einspeisung eines Stromkreises</translation>
    </message>
</context>
</TS>
