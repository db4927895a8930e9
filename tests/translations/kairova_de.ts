<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Bericht</translation>
    </message>
</context>
<context>
    <name>Kairova</name>
    <message>
        <source>Current week</source>
        <translation>Aktuelle Woche</translation>
    </message>
</context>
</TS>
