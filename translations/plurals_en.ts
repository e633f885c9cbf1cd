<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ConflictsBar</name>
    <message numerus="yes">
        <source>A sync service left %n conflict copy(s) of files of this project beside them. They are not part of the project until you review them.</source>
        <translation>
            <numerusform>A sync service left %n conflict copy of files of this project beside them. They are not part of the project until you review them.</numerusform>
            <numerusform>A sync service left %n conflict copies of files of this project beside them. They are not part of the project until you review them.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message numerus="yes">
        <source>%n match(es)</source>
        <translation>
            <numerusform>%n match</numerusform>
            <numerusform>%n matches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n replaced</source>
        <translation>
            <numerusform>%n replaced</numerusform>
            <numerusform>%n replaced</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>Loaded the new versions of %n text(s).</source>
        <translation>
            <numerusform>Loaded the new versions of %n text.</numerusform>
            <numerusform>Loaded the new versions of %n texts.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectRecovery</name>
    <message numerus="yes">
        <source>Pellucidan was not closed properly. Changes to %n item(s) were kept in the recovery journal but are not in the project&apos;s files.</source>
        <translation>
            <numerusform>Pellucidan was not closed properly. Changes to %n item were kept in the recovery journal but are not in the project's files.</numerusform>
            <numerusform>Pellucidan was not closed properly. Changes to %n items were kept in the recovery journal but are not in the project's files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recovered %n change(s) from the recovery journal.</source>
        <translation>
            <numerusform>Recovered %n change from the recovery journal.</numerusform>
            <numerusform>Recovered %n changes from the recovery journal.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReplacePreviewDialog</name>
    <message numerus="yes">
        <source>Replace “%1” with “%2”: %3 of %n match(es) ticked.</source>
        <translation>
            <numerusform>Replace “%1” with “%2”: %3 of %n match ticked.</numerusform>
            <numerusform>Replace “%1” with “%2”: %3 of %n matches ticked.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchPanel</name>
    <message numerus="yes">
        <source>Replaced %n match(es).</source>
        <translation>
            <numerusform>Replaced %n match.</numerusform>
            <numerusform>Replaced %n matches.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>revisions</name>
    <message numerus="yes">
        <source>%n year(s) ago</source>
        <translation>
            <numerusform>%n year ago</numerusform>
            <numerusform>%n years ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s) ago</source>
        <translation>
            <numerusform>%n month ago</numerusform>
            <numerusform>%n months ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s) ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s) ago</source>
        <translation>
            <numerusform>%n hour ago</numerusform>
            <numerusform>%n hours ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) ago</source>
        <translation>
            <numerusform>%n minute ago</numerusform>
            <numerusform>%n minutes ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) ago</source>
        <translation>
            <numerusform>%n second ago</numerusform>
            <numerusform>%n seconds ago</numerusform>
        </translation>
    </message>
</context>
</TS>
