<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Parameter</name>
    <message>
        <source>serialNumber</source>
        <translation>Katalognummer</translation>
    </message>
    <message>
        <source>front</source>
        <translation>Frontelement</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>ParameterValue</name>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>Steel housing</source>
        <translation>Stahlgehäuse</translation>
    </message>
</context>
</TS>
