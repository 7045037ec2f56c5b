<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Parameter</name>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
</context>
</TS>
