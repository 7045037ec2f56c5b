<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!--
    The English texts of the starter library. Library texts are written in Polish (the program shows them
    as they are in the Polish interface) and every other interface language reads them through the
    library translation "lib-<language>.qm" of the library folder; a language without a file of its own
    falls back to this one. The generator compiles this file into bin/db/lib-en.qm.

    Library      the names of the library data bases the library dock shows ("Obudowy" is the name the
                 cabinet wizard looks the cabinets up by)
    Parameter    the titles of parameter keys: the parts table's column headers and the properties panel;
                 the program's own visible keys (catalogue number, order code, wire data) are among them
-->
<TS version="2.1" language="en">
<context>
    <name>Library</name>
    <message>
        <source>Obudowy</source>
        <translation>Cabinets</translation>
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
</TS>
