<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>Parameter</name>
    <message>
        <source>Length</source>
        <translation>Length (en)</translation>
    </message>
</context>
</TS>
