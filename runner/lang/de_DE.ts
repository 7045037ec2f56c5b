<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Application</name>
    <message>
        <source>Error reports manager</source>
        <translation>Fehlerberichtsverwaltung</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>Unknown exception level</source>
        <translation>Unbekannte Ausnahmestufe</translation>
    </message>
    <message>
        <source>Log open error</source>
        <translation>Fehler beim Öffnen des Protokolls</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Datei importieren</translation>
    </message>
</context>
<context>
    <name>AssistantCompositionLoad</name>
    <message>
        <source>Select appropriate item for </source>
        <translation>Passendes Element auswählen für </translation>
    </message>
    <message>
        <source>The assistant could not load &quot;%1&quot;; nothing further was loaded.</source>
        <translation>Der Assistent konnte „%1“ nicht laden; es wurde nichts weiter geladen.</translation>
    </message>
</context>
<context>
    <name>AssistantWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Show all elements at one list</source>
        <translation>Alle Elemente in einer Liste anzeigen</translation>
    </message>
    <message>
        <source>Updating elements tree</source>
        <translation>Elementbaum wird aktualisiert</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
</context>
<context>
    <name>BaseFile</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Reading: %1</source>
        <translation>Lesen: %1</translation>
    </message>
    <message>
        <source>Writing: %1</source>
        <translation>Schreiben: %1</translation>
    </message>
    <message>
        <source>Unknown file open mode</source>
        <translation>Unbekannter Dateiöffnungsmodus</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 ist ein Ordner</translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation>%1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>No temporary name is free next to %1</source>
        <translation>Neben %1 ist kein temporärer Name frei</translation>
    </message>
</context>
<context>
    <name>BasicSettings</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Designer 3D</source>
        <translation>3D-Editor</translation>
    </message>
    <message>
        <source>Electric scheme</source>
        <translation>Stromlaufplan</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>Reverse roll direction</source>
        <translation>Scrollrichtung umkehren</translation>
    </message>
    <message>
        <source>Zoom style</source>
        <translation>Zoomverhalten</translation>
    </message>
    <message>
        <source>Zoom in to center, zoom out to center</source>
        <translation>Zur Mitte vergrößern, zur Mitte verkleinern</translation>
    </message>
    <message>
        <source>Zoom in to cursor, zoom out to center</source>
        <translation>Zum Cursor vergrößern, zur Mitte verkleinern</translation>
    </message>
    <message>
        <source>Zoom in to cursor, zoom out to cursor</source>
        <translation>Zum Cursor vergrößern, zum Cursor verkleinern</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Display confirmation</source>
        <translation>Bestätigung anzeigen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Project close</source>
        <translation>Projekt schließen</translation>
    </message>
    <message>
        <source>Project save</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Designer close</source>
        <translation>Editor schließen</translation>
    </message>
    <message>
        <source>Opening new toolbox tab before closing previous</source>
        <translation>Öffnen eines neuen Werkzeugfensters vor dem Schließen des vorherigen</translation>
    </message>
    <message>
        <source>Show message</source>
        <translation>Meldung anzeigen</translation>
    </message>
    <message>
        <source>Cancel previous</source>
        <translation>Vorheriges abbrechen</translation>
    </message>
    <message>
        <source>Confirm previous</source>
        <translation>Vorheriges bestätigen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Toolbars style</source>
        <translation>Stil der Symbolleisten</translation>
    </message>
    <message>
        <source>Icon only</source>
        <translation>Nur Symbol</translation>
    </message>
    <message>
        <source>Text beside icon</source>
        <translation>Text neben Symbol</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Nur Text</translation>
    </message>
    <message>
        <source>Text under icon</source>
        <translation>Text unter Symbol</translation>
    </message>
    <message>
        <source>Don&apos;t show waiting widget</source>
        <translation>Warteanzeige nicht einblenden</translation>
    </message>
    <message>
        <source>Show toolbox menu in designer</source>
        <translation>Menü des Werkzeugbereichs im Editor anzeigen</translation>
    </message>
    <message>
        <source>Toolbox menu opacity</source>
        <translation>Deckkraft des Werkzeugbereichsmenüs</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Designer tab position</source>
        <translation>Position der Editor-Registerkarten</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Bonds type file path:</source>
        <translation>Pfad der Datei mit Befestigungsarten:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Libraries dir path:</source>
        <translation>Pfad des Bibliotheksverzeichnisses:</translation>
    </message>
    <message>
        <source>Sample solutions source</source>
        <translation>Quelle der Beispiellösungen</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Network resources</source>
        <translation>Netzwerkressourcen</translation>
    </message>
    <message>
        <source>Local resources</source>
        <translation>Lokale Ressourcen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Use of libraries priorities</source>
        <translation>Bibliotheksprioritäten berücksichtigen</translation>
    </message>
    <message>
        <source>Results grouping</source>
        <translation>Gruppierung der Ergebnisse</translation>
    </message>
    <message>
        <source>Sort results in alphabetical order</source>
        <translation>Ergebnisse alphabetisch sortieren</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Schlüsselwörter</translation>
    </message>
    <message>
        <source>Catalog numbers</source>
        <translation>Bestellnummern</translation>
    </message>
    <message>
        <source>Show hidden compositions</source>
        <translation>Ausgeblendete Baugruppen anzeigen</translation>
    </message>
    <message>
        <source>Show hidden libraries</source>
        <translation>Ausgeblendete Bibliotheken anzeigen</translation>
    </message>
    <message>
        <source>Show thumbnails</source>
        <translation>Miniaturansichten anzeigen</translation>
    </message>
    <message>
        <source>Show information about errors</source>
        <translation>Fehlerinformationen anzeigen</translation>
    </message>
    <message>
        <source>Elements by name</source>
        <translation>Elemente nach Name</translation>
    </message>
    <message>
        <source>Composition name</source>
        <translation>Name der Baugruppe</translation>
    </message>
    <message>
        <source>Catalog number (if exist)</source>
        <translation>Bestellnummer (falls vorhanden)</translation>
    </message>
    <message>
        <source>Indentation value</source>
        <translation>Einzugstiefe</translation>
    </message>
    <message>
        <source>Elide mode (when displaying names that don&apos;t fit)</source>
        <translation>Kürzungsmodus (für Namen, die nicht passen)</translation>
    </message>
    <message>
        <source>Beginning of the name</source>
        <translation>Anfang des Namens</translation>
    </message>
    <message>
        <source>End of the name</source>
        <translation>Ende des Namens</translation>
    </message>
    <message>
        <source>Middle of the name</source>
        <translation>Mitte des Namens</translation>
    </message>
    <message>
        <source>Show long names under mouse cursor</source>
        <translation>Lange Namen unter dem Mauszeiger anzeigen</translation>
    </message>
    <message>
        <source>Don&apos;t show the dialog to create a new project</source>
        <translation>Dialog zum Anlegen eines neuen Projekts nicht anzeigen</translation>
    </message>
    <message>
        <source>Enable 3D view</source>
        <translation>3D-Ansicht aktivieren</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Standardeinstellungen</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Units of length</source>
        <translation>Längeneinheiten</translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>decimeter</source>
        <translation>Dezimeter</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>kilometer</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Save thumbnails when saving project</source>
        <translation>Miniaturansichten beim Speichern des Projekts speichern</translation>
    </message>
    <message>
        <source>Thumbnail height</source>
        <translation>Höhe der Miniaturansicht</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Thumbnail width</source>
        <translation>Breite der Miniaturansicht</translation>
    </message>
    <message>
        <source>Renaming project when saving file</source>
        <translation>Umbenennen des Projekts beim Speichern der Datei</translation>
    </message>
    <message>
        <source>ask the user</source>
        <translation>Benutzer fragen</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>set project name like file name</source>
        <translation>Projektnamen wie Dateinamen setzen</translation>
    </message>
    <message>
        <source>Exchange composition mode</source>
        <translation>Modus für Baugruppenaustausch</translation>
    </message>
    <message>
        <source>enable for single selected composition</source>
        <translation>für eine einzelne ausgewählte Baugruppe aktiviert</translation>
    </message>
    <message>
        <source>enable for all selected composition</source>
        <translation>für alle ausgewählten Baugruppen aktiviert</translation>
    </message>
    <message>
        <source>Keyboard move step</source>
        <translation>Schrittweite beim Verschieben mit der Tastatur</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Kantenglättung</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Outlines</source>
        <translation>Konturen</translation>
    </message>
    <message>
        <source>Enable animations</source>
        <translation>Animationen aktivieren</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>Frames per animation</source>
        <translation>Bilder pro Animation</translation>
    </message>
    <message>
        <source>Bounding box selection</source>
        <translation>Auswahl per Hüllquader</translation>
    </message>
    <message>
        <source>Shading</source>
        <translation>Schattierung</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>flach</translation>
    </message>
    <message>
        <source>smooth</source>
        <translation>glatt</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>First color</source>
        <translation>Erste Farbe</translation>
    </message>
    <message>
        <source>Second color</source>
        <translation>Zweite Farbe</translation>
    </message>
    <message>
        <source>Gradient fill method</source>
        <translation>Art der Verlaufsfüllung</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <source>Image fill method</source>
        <translation>Art der Bildfüllung</translation>
    </message>
    <message>
        <source>Optimalization</source>
        <translation>Optimierung</translation>
    </message>
    <message>
        <source>Disable optimalization delay</source>
        <translation>Verzögerung bis zum Abschalten der Optimierung</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Definition of small parts</source>
        <translation>Definition kleiner Teile</translation>
    </message>
    <message>
        <source>Percent of compositions volume</source>
        <translation>Prozent des Baugruppenvolumens</translation>
    </message>
    <message>
        <source>Maximal dimension</source>
        <translation>Maximales Maß</translation>
    </message>
    <message>
        <source>Enable front frame buffer</source>
        <translation>Front-Framebuffer aktivieren</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operationen</translation>
    </message>
    <message>
        <source>Group electric symbols on electric scheme after compositions grouping</source>
        <translation>Schaltzeichen im Stromlaufplan nach dem Gruppieren von Baugruppen gruppieren</translation>
    </message>
    <message>
        <source>Set electric symbol for new composition after merge compositions</source>
        <translation>Schaltzeichen für neue Baugruppe nach dem Zusammenführen von Baugruppen festlegen</translation>
    </message>
    <message>
        <source>Draw longer segment of wire firstly</source>
        <translation>Längeren Leitungsabschnitt zuerst zeichnen</translation>
    </message>
    <message>
        <source>Grid step</source>
        <translation>Rasterweite</translation>
    </message>
    <message>
        <source>Show bounding rects</source>
        <translation>Begrenzungsrechtecke anzeigen</translation>
    </message>
    <message>
        <source>Show electric ID</source>
        <translation>Elektrische ID anzeigen</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Raster:</translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation>Elemente:</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>Anschlusspunkte:</translation>
    </message>
    <message>
        <source>Wires:</source>
        <translation>Leitungen:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Blocks:</source>
        <translation>Blöcke:</translation>
    </message>
    <message>
        <source>Hilight color:</source>
        <translation>Hervorhebungsfarbe:</translation>
    </message>
    <message>
        <source>Selection color:</source>
        <translation>Auswahlfarbe:</translation>
    </message>
    <message>
        <source>Predefined styles: </source>
        <translation>Vordefinierte Stile: </translation>
    </message>
    <message>
        <source>Hardware acceleration</source>
        <translation>Hardwarebeschleunigung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Occlusion queries</source>
        <translation>Occlusion Queries</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Print(or export to PDF) projection as a bitmap</source>
        <translation>Ansicht als Bitmap drucken (oder als PDF exportieren)</translation>
    </message>
    <message>
        <source>Dimensionig zoom</source>
        <translation>Bemaßungslupe</translation>
    </message>
    <message>
        <source>Hiding delay</source>
        <translation>Ausblendverzögerung</translation>
    </message>
    <message>
        <source>Showing delay</source>
        <translation>Einblendverzögerung</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Using unstable versions</source>
        <translation>Instabile Versionen verwenden</translation>
    </message>
    <message>
        <source>Frequency of update check</source>
        <translation>Häufigkeit der Aktualisierungsprüfung</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Einmal täglich</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Einmal wöchentlich</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Einmal monatlich</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message>
        <source>Use session system</source>
        <translation>Sitzungssystem verwenden</translation>
    </message>
    <message>
        <source>Auto save interval</source>
        <translation>Intervall für automatisches Speichern</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Commands history</source>
        <translation>Befehlsverlauf</translation>
    </message>
    <message>
        <source>Remember last</source>
        <translation>Die letzten</translation>
    </message>
    <message>
        <source>commands</source>
        <translation>Befehle merken</translation>
    </message>
    <message>
        <source>Errors reporting</source>
        <translation>Fehlerberichterstattung</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Ausschalten</translation>
    </message>
    <message>
        <source>Sending reports</source>
        <translation>Senden von Berichten</translation>
    </message>
    <message>
        <source>Ask before sending</source>
        <translation>Vor dem Senden fragen</translation>
    </message>
    <message>
        <source>Automatically sending</source>
        <translation>Automatisch senden</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Standardeinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Program restart required</source>
        <translation>Neustart des Programms erforderlich</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>The setting %1 could not be saved.</source>
        <translation>Die Einstellung %1 konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Changing settings</source>
        <translation>Einstellungen ändern</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default values?</source>
        <translation>Möchten Sie wirklich alle Einstellungen auf die Standardwerte zurücksetzen?</translation>
    </message>
    <message>
        <source>The default settings could not be restored.</source>
        <translation>Die Standardeinstellungen konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>Changes will be applied after program restart</source>
        <translation>Die Änderungen werden nach einem Neustart des Programms übernommen</translation>
    </message>
    <message>
        <source>Directory %1 does not exist</source>
        <translation>Verzeichnis %1 existiert nicht</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Datei %1 existiert nicht</translation>
    </message>
    <message>
        <source>Choose a bond type file path</source>
        <translation>Pfad der Datei mit Befestigungsarten auswählen</translation>
    </message>
    <message>
        <source>Choose a libraries directory path</source>
        <translation>Pfad des Bibliotheksverzeichnisses auswählen</translation>
    </message>
    <message>
        <source>Single color</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Diagonal 1</source>
        <translation>Diagonal 1</translation>
    </message>
    <message>
        <source>Diagonal 2</source>
        <translation>Diagonal 2</translation>
    </message>
    <message>
        <source>Corner 1</source>
        <translation>Ecke 1</translation>
    </message>
    <message>
        <source>Corner 2</source>
        <translation>Ecke 2</translation>
    </message>
    <message>
        <source>Corner 3</source>
        <translation>Ecke 3</translation>
    </message>
    <message>
        <source>Corner 4</source>
        <translation>Ecke 4</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Tiled</source>
        <translation>Gekachelt</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Gestreckt</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg)</source>
        <translation>Bilder (*.png *.jpg)</translation>
    </message>
    <message>
        <source>user-defined</source>
        <translation>benutzerdefiniert</translation>
    </message>
    <message>
        <source>light</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>dunkel</translation>
    </message>
</context>
<context>
    <name>BondDepth</name>
    <message>
        <source>Greater than or equal</source>
        <translation>Größer oder gleich</translation>
    </message>
    <message>
        <source>Less than or equal</source>
        <translation>Kleiner oder gleich</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Gleich</translation>
    </message>
</context>
<context>
    <name>BondTypeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Click to select</source>
        <translation>Zum Auswählen klicken</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation>Neue Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remove selected group</source>
        <translation>Ausgewählte Gruppe entfernen</translation>
    </message>
    <message>
        <source>Set bond types from other bond</source>
        <translation>Befestigungsarten von anderem Befestigungspunkt übernehmen</translation>
    </message>
    <message>
        <source>Set bond types from other bond types</source>
        <translation>Befestigungsarten aus den Arten eines anderen Befestigungspunkts übernehmen</translation>
    </message>
    <message>
        <source>Set bond types from other bond connected types</source>
        <translation>Befestigungsarten aus den verbundenen Arten eines anderen Befestigungspunkts übernehmen</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Groups count: %1</source>
        <translation>Anzahl der Gruppen: %1</translation>
    </message>
</context>
<context>
    <name>CAnglePlane</name>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
</context>
<context>
    <name>CBondDepth</name>
    <message>
        <source>Level 1</source>
        <translation>Ebene 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Ebene 2</translation>
    </message>
    <message>
        <source>Level 1+</source>
        <translation>Ebene 1+</translation>
    </message>
    <message>
        <source>Level 2-</source>
        <translation>Ebene 2-</translation>
    </message>
    <message>
        <source>Level 2+</source>
        <translation>Ebene 2+</translation>
    </message>
    <message>
        <source>Bond level</source>
        <translation>Ebene des Befestigungspunkts</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
</context>
<context>
    <name>CCompBondFigures</name>
    <message>
        <source>Bonds</source>
        <translation>Befestigungspunkte</translation>
    </message>
    <message>
        <source>Bonds in the old version</source>
        <translation>Befestigungspunkte in der alten Version</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>Bonds type</source>
        <translation>Befestigungsart</translation>
    </message>
    <message>
        <source>Bonds level</source>
        <translation>Ebene der Befestigungspunkte</translation>
    </message>
    <message>
        <source>Maximum connection count</source>
        <translation>Maximale Anzahl der Verbindungen</translation>
    </message>
    <message>
        <source>Connection radius</source>
        <translation>Verbindungsradius</translation>
    </message>
    <message>
        <source>Bond types</source>
        <translation>Befestigungsarten</translation>
    </message>
    <message>
        <source>Connected with</source>
        <translation>Verbunden mit</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation>Neue Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Gruppe entfernen</translation>
    </message>
    <message>
        <source>Set bond types from other bond</source>
        <translation>Befestigungsarten von anderem Befestigungspunkt übernehmen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>CCompositionList</name>
    <message>
        <source>Composition</source>
        <translation>Baugruppe</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alle entfernen</translation>
    </message>
</context>
<context>
    <name>CDimensioning</name>
    <message>
        <source>Basic settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Dimension type</source>
        <translation>Bemaßungstyp</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Euclid-auto</source>
        <translation>Euklidisch automatisch</translation>
    </message>
    <message>
        <source>2D X</source>
        <translation>2D X</translation>
    </message>
    <message>
        <source>2D Y</source>
        <translation>2D Y</translation>
    </message>
    <message>
        <source>Dimension kind</source>
        <translation>Bemaßungsart</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Radius</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Durchmesser</translation>
    </message>
    <message>
        <source>Edge length</source>
        <translation>Kantenlänge</translation>
    </message>
    <message>
        <source>Inserting main dimensions</source>
        <translation>Hauptmaße einfügen</translation>
    </message>
    <message>
        <source>Show hidden points and lines</source>
        <translation>Verdeckte Punkte und Linien anzeigen</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Offset value for lines</source>
        <translation>Versatz der Linien</translation>
    </message>
    <message>
        <source>Use offset</source>
        <translation>Versatz verwenden</translation>
    </message>
    <message>
        <source>Show unit</source>
        <translation>Einheit anzeigen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>CDrawSetting</name>
    <message>
        <source>Drawing settings</source>
        <translation>Zeicheneinstellungen</translation>
    </message>
    <message>
        <source>Line size %1</source>
        <translation>Linienstärke %1</translation>
    </message>
    <message>
        <source>Line size </source>
        <translation>Linienstärke </translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Farbe </translation>
    </message>
    <message>
        <source>Line sample </source>
        <translation>Linienmuster </translation>
    </message>
    <message>
        <source>Pen style </source>
        <translation>Stiftstil </translation>
    </message>
    <message>
        <source>Pen cap style </source>
        <translation>Stil der Linienenden </translation>
    </message>
    <message>
        <source>Pen join style </source>
        <translation>Stil der Linienverbindungen </translation>
    </message>
    <message>
        <source>Line start style </source>
        <translation>Stil des Linienanfangs </translation>
    </message>
    <message>
        <source>Line end style </source>
        <translation>Stil des Linienendes </translation>
    </message>
    <message>
        <source>Fill color </source>
        <translation>Füllfarbe </translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>Keine Füllung</translation>
    </message>
    <message>
        <source>Brush style </source>
        <translation>Füllmuster </translation>
    </message>
    <message>
        <source>Fill sample </source>
        <translation>Füllungsmuster </translation>
    </message>
</context>
<context>
    <name>CElectricLabel</name>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
</context>
<context>
    <name>CFontSetting</name>
    <message>
        <source>Font settings</source>
        <translation>Schrifteinstellungen</translation>
    </message>
    <message>
        <source>Font </source>
        <translation>Schriftart </translation>
    </message>
    <message>
        <source>Size </source>
        <translation>Größe </translation>
    </message>
    <message>
        <source>Style </source>
        <translation>Stil </translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Farbe </translation>
    </message>
    <message>
        <source>Background color </source>
        <translation>Hintergrundfarbe </translation>
    </message>
</context>
<context>
    <name>CInvert</name>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
</context>
<context>
    <name>CList</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Alle entfernen</translation>
    </message>
</context>
<context>
    <name>CPenStyle</name>
    <message>
        <source>Solid line</source>
        <translation>Volllinie</translation>
    </message>
    <message>
        <source>No line</source>
        <translation>Keine Linie</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Strichlinie</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Punktlinie</translation>
    </message>
    <message>
        <source>Dash, dot line</source>
        <translation>Strich-Punkt-Linie</translation>
    </message>
    <message>
        <source>Dash, two dots line</source>
        <translation>Strich-Punkt-Punkt-Linie</translation>
    </message>
</context>
<context>
    <name>CPlane</name>
    <message>
        <source>Plane</source>
        <translation>Ebene</translation>
    </message>
</context>
<context>
    <name>CPrintExportSettings</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Farbmodus</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
</context>
<context>
    <name>CProjectionProperties</name>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Line size</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Hide fronts</source>
        <translation>Fronten ausblenden</translation>
    </message>
    <message>
        <source>Enable transparency</source>
        <translation>Transparenz aktivieren</translation>
    </message>
    <message>
        <source>Compositions tree</source>
        <translation>Baugruppenbaum</translation>
    </message>
    <message>
        <source>Electric schemes group column count</source>
        <translation>Spaltenanzahl der Stromlaufplangruppe</translation>
    </message>
    <message>
        <source>Electric schemes group spacing</source>
        <translation>Abstand der Stromlaufplangruppe</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Table line width</source>
        <translation>Linienstärke der Tabelle</translation>
    </message>
    <message>
        <source>Cells line width</source>
        <translation>Linienstärke der Zellen</translation>
    </message>
    <message>
        <source>Table line style</source>
        <translation>Linienstil der Tabelle</translation>
    </message>
    <message>
        <source>Cells line style</source>
        <translation>Linienstil der Zellen</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>CRotate</name>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
</context>
<context>
    <name>CScale</name>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
</context>
<context>
    <name>CSheetSettings</name>
    <message>
        <source>Sheet settings</source>
        <translation>Blatteinstellungen</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Paper format</source>
        <translation>Papierformat</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>current</source>
        <translation>aktuell</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
</context>
<context>
    <name>CSheetTechnicalDescItems</name>
    <message>
        <source>Items</source>
        <translation>Positionen</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>Description header</source>
        <translation>Beschreibungskopf</translation>
    </message>
    <message>
        <source>Move item up</source>
        <translation>Position nach oben verschieben</translation>
    </message>
    <message>
        <source>Move item down</source>
        <translation>Position nach unten verschieben</translation>
    </message>
    <message>
        <source>Move item to top</source>
        <translation>Position an den Anfang verschieben</translation>
    </message>
    <message>
        <source>Move item to bottom</source>
        <translation>Position an das Ende verschieben</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Attached</source>
        <translation>Zugeordnet</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Projection number: %1</source>
        <translation>Ansichtsnummer: %1</translation>
    </message>
    <message>
        <source>Unknown composition!</source>
        <translation>Unbekannte Baugruppe!</translation>
    </message>
    <message>
        <source>Adding item to the technical description</source>
        <translation>Position zur technischen Beschreibung hinzufügen</translation>
    </message>
    <message>
        <source>Set default name</source>
        <translation>Standardnamen setzen</translation>
    </message>
</context>
<context>
    <name>CTechnicalDescripton</name>
    <message>
        <source>Basic settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Technical description</source>
        <translation>Technische Beschreibung</translation>
    </message>
    <message>
        <source>Add new</source>
        <translation>Neu hinzufügen</translation>
    </message>
    <message>
        <source>Auto generate</source>
        <translation>Automatisch generieren</translation>
    </message>
    <message>
        <source>Draw arrows</source>
        <translation>Pfeile zeichnen</translation>
    </message>
    <message>
        <source>Use of anonymous composition</source>
        <translation>Anonyme Baugruppen verwenden</translation>
    </message>
    <message>
        <source>Use virtual compositions</source>
        <translation>Virtuelle Baugruppen verwenden</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Parameter vergleichen</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Beginning of a line style</source>
        <translation>Stil des Linienanfangs</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>End of line style</source>
        <translation>Stil des Linienendes</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrich</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Element name according to</source>
        <translation>Elementname nach</translation>
    </message>
    <message>
        <source>Composition name</source>
        <translation>Name der Baugruppe</translation>
    </message>
    <message>
        <source>Code number</source>
        <translation>Bestellnummer</translation>
    </message>
    <message>
        <source>Code number Composition name</source>
        <translation>Bestellnummer Baugruppenname</translation>
    </message>
    <message>
        <source>Composition name Code number</source>
        <translation>Baugruppenname Bestellnummer</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
</context>
<context>
    <name>CToolList</name>
    <message>
        <source>Save as default</source>
        <translation>Als Standard speichern</translation>
    </message>
</context>
<context>
    <name>CTreeWidgetCompositions</name>
    <message>
        <source>Filter...</source>
        <translation>Filter...</translation>
    </message>
</context>
<context>
    <name>CabinetSelector</name>
    <message>
        <source>Cabinet selection wizard</source>
        <translation>Assistent zur Schrankauswahl</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>Auswahl hinzufügen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Adding to project</source>
        <translation>Zum Projekt hinzufügen</translation>
    </message>
    <message>
        <source>This wizard will help you choose the right cabinet for you.
In the next steps please select appropriate parameters.</source>
        <translation>Dieser Assistent hilft Ihnen, den passenden Schrank auszuwählen.
Bitte wählen Sie in den nächsten Schritten die entsprechenden Parameter aus.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>No open project with a 3D view to add the cabinet to.</source>
        <translation>Kein geöffnetes Projekt mit 3D-Ansicht, zu dem der Schrank hinzugefügt werden kann.</translation>
    </message>
</context>
<context>
    <name>CheckMovrel</name>
    <message>
        <source>Updater</source>
        <translation>Aktualisierungsprogramm</translation>
    </message>
    <message>
        <source>Current version is up to date</source>
        <translation>Die installierte Version ist aktuell</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <source>Select color</source>
        <translation>Farbe auswählen</translation>
    </message>
</context>
<context>
    <name>CommandManager</name>
    <message>
        <source>Project is published</source>
        <translation>Projekt ist veröffentlicht</translation>
    </message>
    <message>
        <source>Any modification on this project will cause removing previously assigned unique sheet number. Do you want to proceed?</source>
        <translation>Jede Änderung an diesem Projekt entfernt die zuvor zugewiesene eindeutige Blattnummer. Möchten Sie fortfahren?</translation>
    </message>
</context>
<context>
    <name>CommandsHistory</name>
    <message>
        <source>Command cannot be executed at this point!</source>
        <translation>Der Befehl kann zurzeit nicht ausgeführt werden!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>CompBondsSetting</name>
    <message>
        <source>Composition bonds</source>
        <translation>Befestigungspunkte der Baugruppe</translation>
    </message>
    <message>
        <source>Get all types from other bond</source>
        <translation>Alle Arten von anderem Befestigungspunkt übernehmen</translation>
    </message>
    <message>
        <source>Bond type</source>
        <translation>Befestigungsart</translation>
    </message>
    <message>
        <source>Connected with</source>
        <translation>Verbunden mit</translation>
    </message>
    <message>
        <source>Bond type settings</source>
        <translation>Einstellungen der Befestigungsart</translation>
    </message>
    <message>
        <source>Point between points</source>
        <translation>Punkt zwischen Punkten</translation>
    </message>
    <message>
        <source>Segment points</source>
        <translation>Streckenpunkte</translation>
    </message>
    <message>
        <source>Selection type</source>
        <translation>Auswahltyp</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Strecken</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Controls point</source>
        <translation>Kontrollpunkt</translation>
    </message>
    <message>
        <source>Center plane point</source>
        <translation>Mittelpunkt der Ebene</translation>
    </message>
    <message>
        <source>Segment between control points</source>
        <translation>Strecke zwischen Kontrollpunkten</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Maximum connection count</source>
        <translation>Maximale Anzahl der Verbindungen</translation>
    </message>
    <message>
        <source>0 = unlimited</source>
        <translation>0 = unbegrenzt</translation>
    </message>
    <message>
        <source>Connection radius</source>
        <translation>Verbindungsradius</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>View and edit</source>
        <translation>Vorschau und Bearbeitung</translation>
    </message>
    <message>
        <source>Bonds type</source>
        <translation>Befestigungsart</translation>
    </message>
    <message>
        <source>Bonds level</source>
        <translation>Ebene der Befestigungspunkte</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Edit composition bonds</source>
        <translation>Befestigungspunkte der Baugruppe bearbeiten</translation>
    </message>
</context>
<context>
    <name>ComplexSchemePermanent</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Grid step</source>
        <translation>Rasterweite</translation>
    </message>
    <message>
        <source>Add scheme from project</source>
        <translation>Plan aus Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Currently opened projects:</source>
        <translation>Aktuell geöffnete Projekte:</translation>
    </message>
    <message>
        <source>Add new sheet</source>
        <translation>Neues Blatt hinzufügen</translation>
    </message>
    <message>
        <source>Sample solutions</source>
        <translation>Beispiellösungen</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operationen</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Nach links drehen</translation>
    </message>
</context>
<context>
    <name>Composition</name>
    <message>
        <source>UNDEFINED INTERNALID: </source>
        <translation>NICHT DEFINIERTE INTERNALID: </translation>
    </message>
    <message>
        <source>REPEATED INTERNALID!!! IN THE COMPOSITION</source>
        <translation>WIEDERHOLTE INTERNALID!!! IN DER KOMPOSITION</translation>
    </message>
    <message>
        <source>Problem with the internalID of a composition</source>
        <translation>Problem mit der internalID einer Komposition</translation>
    </message>
    <message>
        <source>A problem with the internalID of the updated composition was found. The internalID-CUID pairs of the old and the new composition do not match. </source>
        <translation>Bei der internalID der aktualisierten Komposition wurde ein Problem gefunden. Die Paare internalID–CUID der alten und der neuen Komposition stimmen nicht überein. </translation>
    </message>
    <message>
        <source>The problem may make the projects that use these compositions work incorrectly, if the composition is a virtual composition. </source>
        <translation>Ist die Komposition virtuell, können die Projekte, die diese Kompositionen verwenden, dadurch fehlerhaft arbeiten. </translation>
    </message>
    <message>
        <source>Try to assign the internalIDs automatically?</source>
        <translation>Sollen die internalIDs automatisch zugewiesen werden?</translation>
    </message>
</context>
<context>
    <name>CompositionCutHole</name>
    <message>
        <source>Cut a hole in the %1</source>
        <translation>Ausschnitt in %1 erstellen</translation>
    </message>
    <message>
        <source>Hole settings</source>
        <translation>Einstellungen des Ausschnitts</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Hole type</source>
        <translation>Ausschnittstyp</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Quader</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Cylinder orientation</source>
        <translation>Ausrichtung des Zylinders</translation>
    </message>
    <message>
        <source>Height of the cylinder parallel to the X</source>
        <translation>Zylinderhöhe parallel zu X</translation>
    </message>
    <message>
        <source>Height of the cylinder parallel to the Y</source>
        <translation>Zylinderhöhe parallel zu Y</translation>
    </message>
    <message>
        <source>Height of the cylinder parallel to the Z</source>
        <translation>Zylinderhöhe parallel zu Z</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Hole will be add after selecting the composition</source>
        <translation>Der Ausschnitt wird nach Auswahl der Baugruppe hinzugefügt</translation>
    </message>
    <message>
        <source>New holes</source>
        <translation>Neue Ausschnitte</translation>
    </message>
    <message>
        <source>Existing holes</source>
        <translation>Vorhandene Ausschnitte</translation>
    </message>
</context>
<context>
    <name>CompositionDetail</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>CompositionEditProperties</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Eigentümer</translation>
    </message>
    <message>
        <source>Inherited</source>
        <translation>Geerbt</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>CompositionGroup</name>
    <message>
        <source>member %1 of a group</source>
        <translation>Element %1 einer Gruppe</translation>
    </message>
</context>
<context>
    <name>CompositionResizing</name>
    <message>
        <source>Composition resizing</source>
        <translation>Größenänderung der Baugruppe</translation>
    </message>
    <message>
        <source>Composition name</source>
        <translation>Name der Baugruppe</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Maße</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Outer radius</source>
        <translation>Außenradius</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Inner radius</source>
        <translation>Innenradius</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
</context>
<context>
    <name>CompositionResizingZoneEdit</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Resizing zones</source>
        <translation>Größenänderungszonen</translation>
    </message>
    <message>
        <source>Zone points</source>
        <translation>Zonenpunkte</translation>
    </message>
    <message>
        <source>Select two points from composition</source>
        <translation>Zwei Punkte der Baugruppe auswählen</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Controls point</source>
        <translation>Kontrollpunkt</translation>
    </message>
    <message>
        <source>Center plane point</source>
        <translation>Mittelpunkt der Ebene</translation>
    </message>
    <message>
        <source>Point between points</source>
        <translation>Punkt zwischen Punkten</translation>
    </message>
</context>
<context>
    <name>CompositionRotate</name>
    <message>
        <source>Compositions rotate</source>
        <translation>Baugruppen drehen</translation>
    </message>
    <message>
        <source>Composition rotate</source>
        <translation>Baugruppe drehen</translation>
    </message>
    <message>
        <source>Axes of rotation</source>
        <translation>Drehachsen</translation>
    </message>
    <message>
        <source>Angle OX</source>
        <translation>Winkel OX</translation>
    </message>
    <message>
        <source>Angle OY</source>
        <translation>Winkel OY</translation>
    </message>
    <message>
        <source>Angle OZ</source>
        <translation>Winkel OZ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
</context>
<context>
    <name>Designer3D</name>
    <message>
        <source>3D View</source>
        <translation>3D-Ansicht</translation>
    </message>
</context>
<context>
    <name>DesignerComplex</name>
    <message>
        <source>Complex scheme</source>
        <translation>Gesamtschaltplan</translation>
    </message>
</context>
<context>
    <name>DesignerElectric</name>
    <message>
        <source>Electric scheme</source>
        <translation>Stromlaufplan</translation>
    </message>
    <message>
        <source>DXF files (*.dxf)</source>
        <translation>DXF-Dateien (*.dxf)</translation>
    </message>
    <message>
        <source>Export to DXF</source>
        <translation>Als DXF exportieren</translation>
    </message>
    <message>
        <source>The scheme could not be exported to %1</source>
        <translation>Der Schaltplan konnte nicht nach %1 exportiert werden</translation>
    </message>
</context>
<context>
    <name>DesignerExport</name>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Edit list of export composition</source>
        <translation>Liste der zu exportierenden Baugruppen bearbeiten</translation>
    </message>
    <message>
        <source>Electric wires</source>
        <translation>Elektrische Leitungen</translation>
    </message>
    <message>
        <source>Wire: %1</source>
        <translation>Leitung: %1</translation>
    </message>
    <message>
        <source>Export has to be updated...</source>
        <translation>Export muss aktualisiert werden...</translation>
    </message>
    <message>
        <source>Project modified. Designer tables will be refreshed.</source>
        <translation>Projekt geändert. Die Tabellen des Editors werden aktualisiert.</translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation>CSV-Datei gespeichert</translation>
    </message>
    <message>
        <source>CSV file is not saved!</source>
        <translation>Die CSV-Datei wurde nicht gespeichert!</translation>
    </message>
</context>
<context>
    <name>DesignerPrice</name>
    <message>
        <source>Valuation</source>
        <translation>Kalkulation</translation>
    </message>
    <message>
        <source>Components to valuate</source>
        <translation>Zu kalkulierende Komponenten</translation>
    </message>
    <message>
        <source>Electric wires</source>
        <translation>Elektrische Leitungen</translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation>CSV-Datei gespeichert</translation>
    </message>
    <message>
        <source>CSV file is not saved!</source>
        <translation>Die CSV-Datei wurde nicht gespeichert!</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Unit price [PLN]</source>
        <translation>Einzelpreis [PLN]</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Price [PLN]</source>
        <translation>Preis [PLN]</translation>
    </message>
    <message>
        <source>Price typed in: double-click to change it</source>
        <translation>Preis manuell eingegeben: zum Ändern doppelklicken</translation>
    </message>
    <message>
        <source>Not in the price list: double-click to type a price</source>
        <translation>Nicht in der Preisliste: zum Eingeben eines Preises doppelklicken</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Summe:</translation>
    </message>
    <message>
        <source>Not a price: %1</source>
        <translation>Kein gültiger Preis: %1</translation>
    </message>
</context>
<context>
    <name>DesignerSheet</name>
    <message>
        <source>Sheet</source>
        <translation>Blatt</translation>
    </message>
</context>
<context>
    <name>DesignerSheetTool</name>
    <message>
        <source>Sheet has to be updated...</source>
        <translation>Blatt muss aktualisiert werden...</translation>
    </message>
    <message>
        <source>Project modified. Do you want to refresh sheet now?</source>
        <translation>Projekt geändert. Möchten Sie das Blatt jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>New elements added. Sheet has to be updated...</source>
        <translation>Neue Elemente hinzugefügt. Blatt muss aktualisiert werden...</translation>
    </message>
    <message>
        <source>Project modified. Do you want to add new elements to all projections?</source>
        <translation>Projekt geändert. Möchten Sie die neuen Elemente zu allen Ansichten hinzufügen?</translation>
    </message>
</context>
<context>
    <name>DialogDropOptions</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Number of copies of the composition</source>
        <translation>Anzahl der Kopien der Baugruppe</translation>
    </message>
    <message>
        <source>Add to project</source>
        <translation>Zum Projekt hinzufügen</translation>
    </message>
</context>
<context>
    <name>DialogEditParameter</name>
    <message>
        <source>Edit composition parameter</source>
        <translation>Baugruppenparameter bearbeiten</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Eigentümer:</translation>
    </message>
    <message>
        <source>Model 3D</source>
        <translation>3D-Modell</translation>
    </message>
    <message>
        <source>Electric scheme</source>
        <translation>Stromlaufplan</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Inherited:</source>
        <translation>Geerbt:</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Schlüssel:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Set empty</source>
        <translation>Leer setzen</translation>
    </message>
    <message>
        <source>Decimals:</source>
        <translation>Dezimalstellen:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Max.:</translation>
    </message>
    <message>
        <source>Metric prefixes:</source>
        <translation>Metrische Präfixe:</translation>
    </message>
    <message>
        <source>Base unit:</source>
        <translation>Basiseinheit:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Kombination</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Listenname</translation>
    </message>
    <message>
        <source>Add value to list</source>
        <translation>Wert zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remove value from list</source>
        <translation>Wert aus Liste entfernen</translation>
    </message>
    <message>
        <source>Add empty value to list</source>
        <translation>Leeren Wert zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Exchangeable</source>
        <translation>Austauschbar</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Konstant</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Boolesch</translation>
    </message>
    <message>
        <source>Parameter %1 does not support the type %2</source>
        <translation>Parameter %1 unterstützt den Typ %2 nicht</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Unknown parameter kind or modify type</source>
        <translation>Unbekannte Parameterart oder unbekannter Änderungstyp</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Key parameter: %1 already exists</source>
        <translation>Parameter mit dem Schlüssel %1 existiert bereits</translation>
    </message>
    <message>
        <source>Combination list parameter type can not be inherited!</source>
        <translation>Ein Parameter vom Typ Kombinationsliste kann nicht geerbt werden!</translation>
    </message>
</context>
<context>
    <name>DialogGetText</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>DialogManager</name>
    <message>
        <source>Opening new toolbox tab...</source>
        <translation>Neues Werkzeugfenster wird geöffnet...</translation>
    </message>
    <message>
        <source>Previous edition was not completed.</source>
        <translation>Die vorherige Bearbeitung wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Do you want to confirm previous changes?</source>
        <translation>Möchten Sie die vorherigen Änderungen bestätigen?</translation>
    </message>
</context>
<context>
    <name>DialogSolutionsSource</name>
    <message>
        <source>Choose a  solutions source</source>
        <translation>Quelle der Lösungen auswählen</translation>
    </message>
    <message>
        <source>Network resources</source>
        <translation>Netzwerkressourcen</translation>
    </message>
    <message>
        <source>Local resources</source>
        <translation>Lokale Ressourcen</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Auswahl merken</translation>
    </message>
</context>
<context>
    <name>DxfImportTally</name>
    <message>
        <source>%1 3D face</source>
        <translation>%1 3D-Fläche</translation>
    </message>
    <message>
        <source>%1 3D faces</source>
        <translation>%1 3D-Flächen</translation>
    </message>
    <message>
        <source>%1 arc</source>
        <translation>%1 Bogen</translation>
    </message>
    <message>
        <source>%1 arcs</source>
        <translation>%1 Bögen</translation>
    </message>
    <message>
        <source>%1 block insert</source>
        <translation>%1 Blockreferenz</translation>
    </message>
    <message>
        <source>%1 block inserts</source>
        <translation>%1 Blockreferenzen</translation>
    </message>
    <message>
        <source>%1 circle</source>
        <translation>%1 Kreis</translation>
    </message>
    <message>
        <source>%1 circles</source>
        <translation>%1 Kreise</translation>
    </message>
    <message>
        <source>%1 construction line</source>
        <translation>%1 Konstruktionslinie</translation>
    </message>
    <message>
        <source>%1 construction lines</source>
        <translation>%1 Konstruktionslinien</translation>
    </message>
    <message>
        <source>%1 dimension</source>
        <translation>%1 Bemaßung</translation>
    </message>
    <message>
        <source>%1 dimensions</source>
        <translation>%1 Bemaßungen</translation>
    </message>
    <message>
        <source>%1 ellipse</source>
        <translation>%1 Ellipse</translation>
    </message>
    <message>
        <source>%1 ellipses</source>
        <translation>%1 Ellipsen</translation>
    </message>
    <message>
        <source>%1 hatch</source>
        <translation>%1 Schraffur</translation>
    </message>
    <message>
        <source>%1 hatches</source>
        <translation>%1 Schraffuren</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1 Bild</translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation>%1 Bilder</translation>
    </message>
    <message>
        <source>%1 leader</source>
        <translation>%1 Führungslinie</translation>
    </message>
    <message>
        <source>%1 leaders</source>
        <translation>%1 Führungslinien</translation>
    </message>
    <message>
        <source>%1 line</source>
        <translation>%1 Linie</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 Linien</translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>%1 polyline</source>
        <translation>%1 Polylinie</translation>
    </message>
    <message>
        <source>%1 polylines</source>
        <translation>%1 Polylinien</translation>
    </message>
    <message>
        <source>%1 ray</source>
        <translation>%1 Strahl</translation>
    </message>
    <message>
        <source>%1 rays</source>
        <translation>%1 Strahlen</translation>
    </message>
    <message>
        <source>%1 solid</source>
        <translation>%1 gefüllte Fläche</translation>
    </message>
    <message>
        <source>%1 solids</source>
        <translation>%1 gefüllte Flächen</translation>
    </message>
    <message>
        <source>%1 spline</source>
        <translation>%1 Spline</translation>
    </message>
    <message>
        <source>%1 splines</source>
        <translation>%1 Splines</translation>
    </message>
    <message>
        <source>%1 text</source>
        <translation>%1 Text</translation>
    </message>
    <message>
        <source>%1 texts</source>
        <translation>%1 Texte</translation>
    </message>
    <message>
        <source>%1 trace</source>
        <translation>%1 Band (TRACE)</translation>
    </message>
    <message>
        <source>%1 traces</source>
        <translation>%1 Bänder (TRACE)</translation>
    </message>
    <message>
        <source>%1 taken</source>
        <translation>übernommen: %1</translation>
    </message>
    <message>
        <source>%1; %2 not taken</source>
        <translation>%1; nicht übernommen: %2</translation>
    </message>
    <message>
        <source>nothing taken</source>
        <translation>nichts übernommen</translation>
    </message>
    <message>
        <source>%1 %2 entity</source>
        <translation>%1 Objekt %2</translation>
    </message>
    <message>
        <source>%1 %2 entities</source>
        <translation>%1 Objekte %2</translation>
    </message>
    <message>
        <source>%1 entity of another kind</source>
        <translation>%1 Objekt anderer Art</translation>
    </message>
    <message>
        <source>%1 entities of other kinds</source>
        <translation>%1 Objekte anderer Arten</translation>
    </message>
</context>
<context>
    <name>ElectricArcDraw</name>
    <message>
        <source>Arc</source>
        <translation>Bogen</translation>
    </message>
</context>
<context>
    <name>ElectricCircleDraw</name>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
</context>
<context>
    <name>ElectricElementLabelDraw</name>
    <message>
        <source>Edit label</source>
        <translation>Beschriftung bearbeiten</translation>
    </message>
    <message>
        <source>Use %1 signs to insert parameter value (%1parameter key%1)</source>
        <translation>Verwenden Sie %1-Zeichen, um einen Parameterwert einzufügen (%1Parameterschlüssel%1)</translation>
    </message>
</context>
<context>
    <name>ElectricElementNodeDraw</name>
    <message>
        <source>Adding node to electric element</source>
        <translation>Anschlusspunkt zum elektrischen Betriebsmittel hinzufügen</translation>
    </message>
    <message>
        <source>Editing electric element node</source>
        <translation>Anschlusspunkt des elektrischen Betriebsmittels bearbeiten</translation>
    </message>
    <message>
        <source>Node name</source>
        <translation>Name des Anschlusspunkts</translation>
    </message>
    <message>
        <source>Complex scheme node</source>
        <translation>Anschlusspunkt des Gesamtschaltplans</translation>
    </message>
</context>
<context>
    <name>ElectricElementSymbolEdit</name>
    <message>
        <source>Edit electrical symbol</source>
        <translation>Schaltzeichen bearbeiten</translation>
    </message>
    <message>
        <source>Electrical symbols library:</source>
        <translation>Schaltzeichenbibliothek:</translation>
    </message>
</context>
<context>
    <name>ElectricElementsLabelEdit</name>
    <message>
        <source>Electric elements font edit</source>
        <translation>Schriftart der elektrischen Betriebsmittel bearbeiten</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Standard wiederherstellen</translation>
    </message>
</context>
<context>
    <name>ElectricGroup</name>
    <message>
        <source>EMPTY</source>
        <translation>LEER</translation>
    </message>
</context>
<context>
    <name>ElectricLineDraw</name>
    <message>
        <source>Editing segments</source>
        <translation>Strecken bearbeiten</translation>
    </message>
    <message>
        <source>Drawing line segments</source>
        <translation>Linienabschnitte zeichnen</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
</context>
<context>
    <name>ElectricPermament</name>
    <message>
        <source>Grid step</source>
        <translation>Rasterweite</translation>
    </message>
    <message>
        <source>Generate electric scheme</source>
        <translation>Stromlaufplan generieren</translation>
    </message>
    <message>
        <source>Select element or function</source>
        <translation>Element oder Funktion auswählen</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operationen</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
</context>
<context>
    <name>ElectricRectangleDraw</name>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
</context>
<context>
    <name>ElectricSchemeAddBlock</name>
    <message>
        <source>Electric block</source>
        <translation>Elektrischer Block</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>Linienstil</translation>
    </message>
</context>
<context>
    <name>ElectricSchemeAddLabel</name>
    <message>
        <source>Electric scheme label</source>
        <translation>Beschriftung des Stromlaufplans</translation>
    </message>
    <message>
        <source>Edit electric scheme label</source>
        <translation>Beschriftung des Stromlaufplans bearbeiten</translation>
    </message>
</context>
<context>
    <name>ElectricSchemeAddWire</name>
    <message>
        <source>Add wire</source>
        <translation>Leitung hinzufügen</translation>
    </message>
    <message>
        <source>Edit wire</source>
        <translation>Leitung bearbeiten</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Veins count</source>
        <translation>Aderanzahl</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Add electric wire</source>
        <translation>Elektrische Leitung hinzufügen</translation>
    </message>
</context>
<context>
    <name>ElectricSchemeParser</name>
    <message>
        <source>Names conflict. Current name: </source>
        <translation>Namenskonflikt. Aktueller Name: </translation>
    </message>
    <message>
        <source> New posible name: </source>
        <translation> Neuer möglicher Name: </translation>
    </message>
    <message>
        <source>Do you wish to leave current name?</source>
        <translation>Möchten Sie den aktuellen Namen beibehalten?</translation>
    </message>
    <message>
        <source>Names conflict</source>
        <translation>Namenskonflikt</translation>
    </message>
    <message>
        <source>Names conflict occured</source>
        <translation>Ein Namenskonflikt ist aufgetreten</translation>
    </message>
    <message>
        <source> AND </source>
        <translation> UND </translation>
    </message>
</context>
<context>
    <name>ErrorRaportDialog</name>
    <message>
        <source>Sending errors report...</source>
        <translation>Fehlerbericht wird gesendet...</translation>
    </message>
    <message>
        <source>Current session finished with an error. Please send this error report to help us improve application. Any of your private data, such as projects contents, address nor contact data, won&apos;t be sent.

Please also fill in additional comment to provide extra informations, which you think could be usefull. </source>
        <translation>Die aktuelle Sitzung wurde mit einem Fehler beendet. Bitte senden Sie diesen Fehlerbericht, damit wir das Programm verbessern können. Ihre privaten Daten wie Projektinhalte, Adresse oder Kontaktdaten werden nicht gesendet.

Bitte ergänzen Sie auch einen Kommentar mit zusätzlichen Informationen, die Ihrer Meinung nach hilfreich sein könnten. </translation>
    </message>
    <message>
        <source>Example: How to reproduce exception</source>
        <translation>Beispiel: Wie lässt sich die Ausnahme reproduzieren</translation>
    </message>
    <message>
        <source>Comments (for example: how do this error appears)</source>
        <translation>Kommentar (zum Beispiel: wie tritt dieser Fehler auf)</translation>
    </message>
    <message>
        <source>Show contents of the report</source>
        <translation>Inhalt des Berichts anzeigen</translation>
    </message>
    <message>
        <source>Thank You For Your Error Report!</source>
        <translation>Vielen Dank für Ihren Fehlerbericht!</translation>
    </message>
    <message>
        <source>We have received your error report and will correct the error as soon as possible.</source>
        <translation>Wir haben Ihren Fehlerbericht erhalten und werden den Fehler so schnell wie möglich beheben.</translation>
    </message>
    <message>
        <source>Restart application</source>
        <translation>Programm neu starten</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Previous session finished with an error. Please send this error report to help us improve application. Any of your private data, such as projects contents, address nor contact data, won&apos;t be sent.

Please also fill in additional comment to provide extra informations, which you think could be usefull.</source>
        <translation>Die vorherige Sitzung wurde mit einem Fehler beendet. Bitte senden Sie diesen Fehlerbericht, damit wir das Programm verbessern können. Ihre privaten Daten wie Projektinhalte, Adresse oder Kontaktdaten werden nicht gesendet.

Bitte ergänzen Sie auch einen Kommentar mit zusätzlichen Informationen, die Ihrer Meinung nach hilfreich sein könnten.</translation>
    </message>
    <message>
        <source>Your error report cannot be sent at this moment.</source>
        <translation>Ihr Fehlerbericht kann zurzeit nicht gesendet werden.</translation>
    </message>
    <message>
        <source>We have received your error report. This error has been already fixed in version %1.</source>
        <translation>Wir haben Ihren Fehlerbericht erhalten. Dieser Fehler wurde bereits in Version %1 behoben.</translation>
    </message>
    <message>
        <source>Restart program?</source>
        <translation>Programm neu starten?</translation>
    </message>
    <message>
        <source>Do you want to restart application now?</source>
        <translation>Möchten Sie das Programm jetzt neu starten?</translation>
    </message>
</context>
<context>
    <name>ExchangeCompositions</name>
    <message>
        <source>Selected compositions</source>
        <translation>Ausgewählte Baugruppen</translation>
    </message>
    <message>
        <source>Parameter value change</source>
        <translation>Änderung des Parameterwerts</translation>
    </message>
    <message>
        <source>This action may remove an item from electric group.
Do you want to continue?</source>
        <translation>Diese Aktion kann ein Element aus der elektrischen Gruppe entfernen.
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Update to latest versions</source>
        <translation>Auf neueste Versionen aktualisieren</translation>
    </message>
    <message>
        <source>Edit properties</source>
        <translation>Eigenschaften bearbeiten</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export to file...</source>
        <translation>In Datei exportieren...</translation>
    </message>
    <message>
        <source>Output file format:</source>
        <translation>Format der Ausgabedatei:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Farbmodus:</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Name der Ausgabedatei:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Image JPG</source>
        <translation>JPG-Bild</translation>
    </message>
    <message>
        <source>Image PNG</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>Export electric scheme</source>
        <translation>Stromlaufplan exportieren</translation>
    </message>
    <message>
        <source>Export complex scheme</source>
        <translation>Gesamtschaltplan exportieren</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Export sheet</source>
        <translation>Blatt exportieren</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>Export price</source>
        <translation>Kalkulation exportieren</translation>
    </message>
    <message>
        <source>Save output file path</source>
        <translation>Pfad der Ausgabedatei speichern</translation>
    </message>
    <message>
        <source>The filename %1 already exists. Do you want to overwrite it?</source>
        <translation>Die Datei %1 existiert bereits. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>Directory %1 doesn&apos;t exist! Change destination path</source>
        <translation>Verzeichnis %1 existiert nicht! Ändern Sie den Zielpfad</translation>
    </message>
    <message>
        <source>Export to file %1 error!</source>
        <translation>Fehler beim Export in die Datei %1!</translation>
    </message>
    <message>
        <source>Export to file %1 started</source>
        <translation>Export in die Datei %1 gestartet</translation>
    </message>
    <message>
        <source>Export to file %1 finished successfully</source>
        <translation>Export in die Datei %1 erfolgreich abgeschlossen</translation>
    </message>
</context>
<context>
    <name>ExportPermanent</name>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Add new column</source>
        <translation>Neue Spalte hinzufügen</translation>
    </message>
    <message>
        <source>Remove column</source>
        <translation>Spalte entfernen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Group compositions</source>
        <translation>Baugruppen gruppieren</translation>
    </message>
    <message>
        <source>Ordinal numbers</source>
        <translation>Laufende Nummern</translation>
    </message>
    <message>
        <source>User column</source>
        <translation>Benutzerspalte</translation>
    </message>
</context>
<context>
    <name>FileExplorer</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Parent dir</source>
        <translation>Übergeordnetes Verzeichnis</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Arbeitsplatz</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Projects folder</source>
        <translation>Projektordner</translation>
    </message>
    <message>
        <source>Increase icon size</source>
        <translation>Symbole vergrößern</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Decrease icon size</source>
        <translation>Symbole verkleinern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Set as default projects folder</source>
        <translation>Als Standard-Projektordner festlegen</translation>
    </message>
    <message>
        <source>Set as default compositions folder</source>
        <translation>Als Standard-Baugruppenordner festlegen</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Open composition</source>
        <translation>Baugruppe öffnen</translation>
    </message>
    <message>
        <source>Compositions folder</source>
        <translation>Baugruppenordner</translation>
    </message>
</context>
<context>
    <name>FileSaveDialog</name>
    <message>
        <source>File name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>%1 already exists. 
Do you want to replace it?</source>
        <translation>%1 existiert bereits. 
Möchten Sie die Datei ersetzen?</translation>
    </message>
</context>
<context>
    <name>FrameProgramStart</name>
    <message>
        <source>RUNNING APPLICATION</source>
        <translation>PROGRAMM WIRD GESTARTET</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>2.0.1801</source>
        <translation>2.0.1801</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Wird gestartet</translation>
    </message>
    <message>
        <source>ZOK2 running...</source>
        <translation>ZOK2 wird gestartet...</translation>
    </message>
</context>
<context>
    <name>FrameProgress</name>
    <message>
        <source>Tasks</source>
        <translation>Aufgaben</translation>
    </message>
</context>
<context>
    <name>GetElectricSymbolDialog</name>
    <message>
        <source>Add electric symbol for new composition</source>
        <translation>Schaltzeichen für neue Baugruppe hinzufügen</translation>
    </message>
    <message>
        <source>Choose electric symbol for new composition from internal compositions:</source>
        <translation>Schaltzeichen für die neue Baugruppe aus den internen Baugruppen auswählen:</translation>
    </message>
    <message>
        <source>Show all symbols</source>
        <translation>Alle Schaltzeichen anzeigen</translation>
    </message>
</context>
<context>
    <name>LibrariesExplorer</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Zubehör</translation>
    </message>
    <message>
        <source>Cabinets</source>
        <translation>Schränke</translation>
    </message>
    <message>
        <source>Electrical equipment</source>
        <translation>Elektrische Geräte</translation>
    </message>
    <message>
        <source>Electrical symbols</source>
        <translation>Schaltzeichen</translation>
    </message>
    <message>
        <source>Private library</source>
        <translation>Eigene Bibliothek</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Loading library %1</source>
        <translation>Bibliothek %1 wird geladen</translation>
    </message>
    <message>
        <source>Library version %1 is not supporting. Please update the program and try again.</source>
        <translation>Die Bibliotheksversion %1 wird nicht unterstützt. Bitte aktualisieren Sie das Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot load one of the internal component of:</source>
        <translation>Eine der internen Komponenten kann nicht geladen werden von:</translation>
    </message>
    <message>
        <source>Please try to update the program</source>
        <translation>Bitte versuchen Sie, das Programm zu aktualisieren</translation>
    </message>
    <message>
        <source>Program version is older than version of currently loaded composition</source>
        <translation>Die Programmversion ist älter als die Version der aktuell geladenen Baugruppe</translation>
    </message>
    <message>
        <source>Unavailable images count: %1! Maybe your libraries is damaged... :( Try program update</source>
        <translation>Anzahl nicht verfügbarer Bilder: %1! Möglicherweise sind Ihre Bibliotheken beschädigt... :( Versuchen Sie, das Programm zu aktualisieren</translation>
    </message>
</context>
<context>
    <name>LibraryFile</name>
    <message>
        <source>The file %1 would exceed %2 bytes.</source>
        <translation>Die Datei %1 würde %2 Byte überschreiten.</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Datei wird geladen</translation>
    </message>
    <message>
        <source>Library file %1 was saved in a newer version. Some data may be not supported. Do you want to load this library?</source>
        <translation>Die Bibliotheksdatei %1 wurde in einer neueren Version gespeichert. Einige Daten werden möglicherweise nicht unterstützt. Möchten Sie diese Bibliothek laden?</translation>
    </message>
    <message>
        <source>Library not loaded: %1.
(File was saved in a newer version. Some data may be lost)</source>
        <translation>Bibliothek nicht geladen: %1.
(Die Datei wurde in einer neueren Version gespeichert. Einige Daten können verloren gehen)</translation>
    </message>
    <message>
        <source>There was a problem during loading library from: %1. Please update the program and try again.</source>
        <translation>Beim Laden der Bibliothek aus %1 ist ein Problem aufgetreten. Bitte aktualisieren Sie das Programm und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>frame %1 is cut short</source>
        <translation>Frame %1 ist abgeschnitten</translation>
    </message>
    <message>
        <source>frame %1 cannot be decompressed: %2</source>
        <translation>Frame %1 kann nicht dekomprimiert werden: %2</translation>
    </message>
    <message>
        <source>Library file %1 is damaged: %2</source>
        <translation>Die Bibliotheksdatei %1 ist beschädigt: %2</translation>
    </message>
    <message>
        <source>The signature of library file %1 does not match its data.</source>
        <translation>Die Signatur der Bibliotheksdatei %1 stimmt nicht mit ihren Daten überein.</translation>
    </message>
</context>
<context>
    <name>LibraryManager</name>
    <message>
        <source>Error while loading libraries. Two or more libraries have the same library key. Latest library loaded.</source>
        <translation>Fehler beim Laden der Bibliotheken. Zwei oder mehr Bibliotheken haben denselben Bibliotheksschlüssel. Die zuletzt geladene Bibliothek wird verwendet.</translation>
    </message>
    <message>
        <source>Dependencies error. Cannot find library required by composition. Composition will not be loaded.</source>
        <translation>Abhängigkeitsfehler. Die von der Baugruppe benötigte Bibliothek wurde nicht gefunden. Die Baugruppe wird nicht geladen.</translation>
    </message>
    <message>
        <source>Dependencies error. Library version less then required by composition. Trying to load composition from old library.</source>
        <translation>Abhängigkeitsfehler. Die Bibliotheksversion ist niedriger als von der Baugruppe benötigt. Es wird versucht, die Baugruppe aus der alten Bibliothek zu laden.</translation>
    </message>
    <message>
        <source>Failed to load composition. Cannot find required library.</source>
        <comment>Failed to load composition. Cannot find required library.</comment>
        <translation>Die Baugruppe konnte nicht geladen werden. Die benötigte Bibliothek wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Failed to load composition. Cannot find composition in this database.</source>
        <comment>Failed to load composition. Cannot find composition in this database.</comment>
        <translation>Die Baugruppe konnte nicht geladen werden. Die Baugruppe wurde in dieser Datenbank nicht gefunden.</translation>
    </message>
    <message>
        <source>Bond definition file is not loaded</source>
        <translation>Die Definitionsdatei der Befestigungspunkte ist nicht geladen</translation>
    </message>
    <message>
        <source>Loading libraries info</source>
        <translation>Bibliotheksinformationen werden geladen</translation>
    </message>
    <message>
        <source>Loading electric symbols</source>
        <translation>Schaltzeichen werden geladen</translation>
    </message>
    <message>
        <source>Failed to load electric symbols. Try to update the program: </source>
        <translation>Die Schaltzeichen konnten nicht geladen werden. Versuchen Sie, das Programm zu aktualisieren: </translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>Level up</source>
        <translation>Eine Ebene höher</translation>
    </message>
    <message>
        <source>Private library</source>
        <translation>Eigene Bibliothek</translation>
    </message>
</context>
<context>
    <name>LibrarySymbols</name>
    <message>
        <source>Dependencies error. Cannot find electric symbol. Please try to update the program</source>
        <translation>Abhängigkeitsfehler. Das Schaltzeichen wurde nicht gefunden. Bitte versuchen Sie, das Programm zu aktualisieren</translation>
    </message>
</context>
<context>
    <name>LibrarySymbolsExplorerTree</name>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>LibrarySymbolsExplorerWidget</name>
    <message>
        <source>Filter...</source>
        <translation>Filter...</translation>
    </message>
</context>
<context>
    <name>LineEditClear</name>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Schlüsselwörter</translation>
    </message>
    <message>
        <source>Catalog number</source>
        <translation>Bestellnummer</translation>
    </message>
</context>
<context>
    <name>ListSelector</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
</context>
<context>
    <name>LocalSolutionsExplorerDatabase</name>
    <message>
        <source>Solutions explorer</source>
        <translation>Lösungs-Explorer</translation>
    </message>
    <message>
        <source>Solution database cannot be opened! %1</source>
        <translation>Die Lösungsdatenbank kann nicht geöffnet werden! %1</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New project...</source>
        <translation>Neues Projekt...</translation>
    </message>
    <message>
        <source>Last opened ...</source>
        <translation>Zuletzt geöffnet ...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>Projektion</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Baugruppe</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Add scheme from project</source>
        <translation>Plan aus Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Open electric scheme from project file</source>
        <translation>Stromlaufplan aus Projektdatei öffnen</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operationen</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Add operation</source>
        <translation>Operation hinzufügen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Find in electric scheme</source>
        <translation>Im Stromlaufplan suchen</translation>
    </message>
    <message>
        <source>Composition group</source>
        <translation>Baugruppengruppe</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Sketchbook</source>
        <translation>Skizze</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Electric wire</source>
        <translation>Elektrische Leitung</translation>
    </message>
    <message>
        <source>Electric element</source>
        <translation>Elektrisches Betriebsmittel</translation>
    </message>
    <message>
        <source>Electric element node</source>
        <translation>Anschlusspunkt des Betriebsmittels</translation>
    </message>
    <message>
        <source>Electric group</source>
        <translation>Elektrische Gruppe</translation>
    </message>
    <message>
        <source>Electric scheme</source>
        <translation>Stromlaufplan</translation>
    </message>
    <message>
        <source>Add electrical symbol</source>
        <translation>Schaltzeichen hinzufügen</translation>
    </message>
    <message>
        <source>Switchgear scheme</source>
        <translation>Stromlaufplan der Schaltanlage</translation>
    </message>
    <message>
        <source>Bond</source>
        <translation>Befestigungspunkt</translation>
    </message>
    <message>
        <source>Sheet element</source>
        <translation>Blattelement</translation>
    </message>
    <message>
        <source>Model 3D projection</source>
        <translation>Ansicht des 3D-Modells</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Ausrichten</translation>
    </message>
    <message>
        <source>Align to element</source>
        <translation>An Element ausrichten</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Scene element</source>
        <translation>Szenenelement</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Bibliotheken</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Seite 1</translation>
    </message>
    <message>
        <source>Hide composition preview</source>
        <translation>Baugruppenvorschau ausblenden</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Toolbox</source>
        <translation>Werkzeugbereich</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Model operations</source>
        <translation>Modelloperationen</translation>
    </message>
    <message>
        <source>Bonds</source>
        <translation>Befestigungspunkte</translation>
    </message>
    <message>
        <source>Scene mode</source>
        <translation>Szenenmodus</translation>
    </message>
    <message>
        <source>Objects position</source>
        <translation>Position der Objekte</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save all</source>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Projekt schließen</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>New switchboard project</source>
        <translation>Neues Verteilerprojekt</translation>
    </message>
    <message>
        <source>New complex scheme project</source>
        <translation>Neues Gesamtschaltplan-Projekt</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation>Ansicht einpassen</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Am Raster fangen</translation>
    </message>
    <message>
        <source>Show all compositions</source>
        <translation>Alle Baugruppen anzeigen</translation>
    </message>
    <message>
        <source>Hide fronts</source>
        <translation>Fronten ausblenden</translation>
    </message>
    <message>
        <source>Next project tab</source>
        <translation>Nächste Projekt-Registerkarte</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Previous project tab</source>
        <translation>Vorherige Projekt-Registerkarte</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Backtab</source>
        <translation>Ctrl+Shift+Backtab</translation>
    </message>
    <message>
        <source>Next designer</source>
        <translation>Nächster Editor</translation>
    </message>
    <message>
        <source>Previous designer</source>
        <translation>Vorheriger Editor</translation>
    </message>
    <message>
        <source>Show files</source>
        <translation>Dateien anzeigen</translation>
    </message>
    <message>
        <source>Show libraries</source>
        <translation>Bibliotheken anzeigen</translation>
    </message>
    <message>
        <source>Show project tree</source>
        <translation>Projektbaum anzeigen</translation>
    </message>
    <message>
        <source>Show information</source>
        <translation>Informationen anzeigen</translation>
    </message>
    <message>
        <source>Show toolbox</source>
        <translation>Werkzeugbereich anzeigen</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Hinten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>Isometrisch</translation>
    </message>
    <message>
        <source>Isometric mirror</source>
        <translation>Isometrisch gespiegelt</translation>
    </message>
    <message>
        <source>Dimetric</source>
        <translation>Dimetrisch</translation>
    </message>
    <message>
        <source>Dimetric mirror</source>
        <translation>Dimetrisch gespiegelt</translation>
    </message>
    <message>
        <source>Edit private library</source>
        <translation>Eigene Bibliothek bearbeiten</translation>
    </message>
    <message>
        <source>Collapse current tree</source>
        <translation>Aktuellen Baum reduzieren</translation>
    </message>
    <message>
        <source>Collapse all trees</source>
        <translation>Alle Bäume reduzieren</translation>
    </message>
    <message>
        <source>Composition name</source>
        <translation>Name der Baugruppe</translation>
    </message>
    <message>
        <source>Catalog number</source>
        <translation>Bestellnummer</translation>
    </message>
    <message>
        <source>Add to project</source>
        <translation>Zum Projekt hinzufügen</translation>
    </message>
    <message>
        <source>Add to project...</source>
        <translation>Zum Projekt hinzufügen...</translation>
    </message>
    <message>
        <source>Add new composition</source>
        <translation>Neue Baugruppe hinzufügen</translation>
    </message>
    <message>
        <source>Open composition</source>
        <translation>Baugruppe öffnen</translation>
    </message>
    <message>
        <source>Update to latest version</source>
        <translation>Auf neueste Version aktualisieren</translation>
    </message>
    <message>
        <source>Update electrical symbols to latest versions</source>
        <translation>Schaltzeichen auf neueste Versionen aktualisieren</translation>
    </message>
    <message>
        <source>Complex project updating</source>
        <translation>Gesamtprojekt wird aktualisiert</translation>
    </message>
    <message>
        <source>Add new electric scheme</source>
        <translation>Neuen Stromlaufplan hinzufügen</translation>
    </message>
    <message>
        <source>Add new sheet</source>
        <translation>Neues Blatt hinzufügen</translation>
    </message>
    <message>
        <source>Add new table</source>
        <translation>Neue Tabelle hinzufügen</translation>
    </message>
    <message>
        <source>Add new valuation</source>
        <translation>Neue Kalkulation hinzufügen</translation>
    </message>
    <message>
        <source>Project rename</source>
        <translation>Projekt umbenennen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create recipe</source>
        <translation>Rezeptur erstellen</translation>
    </message>
    <message>
        <source>Edit parameters</source>
        <translation>Parameter bearbeiten</translation>
    </message>
    <message>
        <source>Cabinet selection wizard</source>
        <translation>Assistent zur Schrankauswahl</translation>
    </message>
    <message>
        <source>Work with modelview 3D</source>
        <translation>Mit 3D-Modellansicht arbeiten</translation>
    </message>
    <message>
        <source>Open switchgear project</source>
        <translation>Schaltanlagenprojekt öffnen</translation>
    </message>
    <message>
        <source>Apply operations</source>
        <translation>Operationen anwenden</translation>
    </message>
    <message>
        <source>Model properties</source>
        <translation>Modelleigenschaften</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Zylinder</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Vereinigung</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Subtraktion</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>Schnittmenge</translation>
    </message>
    <message>
        <source>Extrude</source>
        <translation>Extrusion</translation>
    </message>
    <message>
        <source>Paste into composition</source>
        <translation>In Baugruppe einfügen</translation>
    </message>
    <message>
        <source>Find composition</source>
        <translation>Baugruppe suchen</translation>
    </message>
    <message>
        <source>New composition</source>
        <translation>Neue Baugruppe</translation>
    </message>
    <message>
        <source>From file...</source>
        <translation>Aus Datei...</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Neues Modell</translation>
    </message>
    <message>
        <source>Electric representation</source>
        <translation>Elektrische Darstellung</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Cut a hole</source>
        <translation>Ausschnitt erstellen</translation>
    </message>
    <message>
        <source>Pull out from the library</source>
        <translation>Von der Bibliothek lösen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Y</source>
        <translation>Ctrl+Shift+Y</translation>
    </message>
    <message>
        <source>Set as base</source>
        <translation>Als Basis festlegen</translation>
    </message>
    <message>
        <source>Add to private library</source>
        <translation>Zur eigenen Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Save composition</source>
        <translation>Baugruppe speichern</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Set resizing zones</source>
        <translation>Größenänderungszonen festlegen</translation>
    </message>
    <message>
        <source>Set bonds</source>
        <translation>Befestigungspunkte festlegen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>Set properties</source>
        <translation>Eigenschaften festlegen</translation>
    </message>
    <message>
        <source>Reset and block transformations</source>
        <translation>Transformationen zurücksetzen und sperren</translation>
    </message>
    <message>
        <source>Apply current transformations permanently</source>
        <translation>Aktuelle Transformationen dauerhaft anwenden</translation>
    </message>
    <message>
        <source>Operation  edit</source>
        <translation>Operation bearbeiten</translation>
    </message>
    <message>
        <source>Sketch edit</source>
        <translation>Skizze bearbeiten</translation>
    </message>
    <message>
        <source>Label edit</source>
        <translation>Beschriftung bearbeiten</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Anzeigename</translation>
    </message>
    <message>
        <source>Group electric elements</source>
        <translation>Elektrische Betriebsmittel gruppieren</translation>
    </message>
    <message>
        <source>Hide electric element</source>
        <translation>Elektrisches Betriebsmittel ausblenden</translation>
    </message>
    <message>
        <source>New scheme from selection</source>
        <translation>Neuer Plan aus Auswahl</translation>
    </message>
    <message>
        <source>Find in 3D view</source>
        <translation>In 3D-Ansicht suchen</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Set custom font</source>
        <translation>Eigene Schriftart festlegen</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Apply rotation permanent</source>
        <translation>Drehung dauerhaft anwenden</translation>
    </message>
    <message>
        <source>Add connection</source>
        <translation>Verbindung hinzufügen</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Beschriftung hinzufügen</translation>
    </message>
    <message>
        <source>Remove electric representation</source>
        <translation>Elektrische Darstellung entfernen</translation>
    </message>
    <message>
        <source>Pull the symbol from the library</source>
        <translation>Schaltzeichen von der Bibliothek lösen</translation>
    </message>
    <message>
        <source>Assign the symbol from the library</source>
        <translation>Schaltzeichen aus der Bibliothek zuweisen</translation>
    </message>
    <message>
        <source>Ungroup electric elements</source>
        <translation>Gruppierung der Betriebsmittel aufheben</translation>
    </message>
    <message>
        <source>Add new electric element</source>
        <translation>Neues elektrisches Betriebsmittel hinzufügen</translation>
    </message>
    <message>
        <source>Add wire</source>
        <translation>Leitung hinzufügen</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Block hinzufügen</translation>
    </message>
    <message>
        <source>Merge nodes</source>
        <translation>Anschlusspunkte zusammenführen</translation>
    </message>
    <message>
        <source>Unmerge nodes</source>
        <translation>Anschlusspunkte trennen</translation>
    </message>
    <message>
        <source>Disconnect element</source>
        <translation>Element trennen</translation>
    </message>
    <message>
        <source>Align to grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
    <message>
        <source>Generate electric scheme</source>
        <translation>Stromlaufplan generieren</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>Rechtwinklig</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Fixieren</translation>
    </message>
    <message>
        <source>Edit sheet element</source>
        <translation>Blattelement bearbeiten</translation>
    </message>
    <message>
        <source>Show on all pages</source>
        <translation>Auf allen Seiten anzeigen</translation>
    </message>
    <message>
        <source>Export 1:1</source>
        <translation>1:1 exportieren</translation>
    </message>
    <message>
        <source>Projections</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Import scheme...</source>
        <translation>Plan importieren...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Image...</source>
        <translation>Bild...</translation>
    </message>
    <message>
        <source>Insert image from file</source>
        <translation>Bild aus Datei einfügen</translation>
    </message>
    <message>
        <source>Image 3D model</source>
        <translation>Bild des 3D-Modells</translation>
    </message>
    <message>
        <source>Insert image from 3D designer</source>
        <translation>Bild aus dem 3D-Editor einfügen</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Bemaßung</translation>
    </message>
    <message>
        <source>Technical description</source>
        <translation>Technische Beschreibung</translation>
    </message>
    <message>
        <source>Add project QR code</source>
        <translation>QR-Code des Projekts hinzufügen</translation>
    </message>
    <message>
        <source>Adding project site qr code</source>
        <translation>QR-Code der Projektseite wird hinzugefügt</translation>
    </message>
    <message>
        <source>Save as template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Veröffentlichen</translation>
    </message>
    <message>
        <source>Update publication</source>
        <translation>Veröffentlichung aktualisieren</translation>
    </message>
    <message>
        <source>Edit publication</source>
        <translation>Veröffentlichung bearbeiten</translation>
    </message>
    <message>
        <source>Add new</source>
        <translation>Neu hinzufügen</translation>
    </message>
    <message>
        <source>Remove current</source>
        <translation>Aktuelle entfernen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>Go to last</source>
        <translation>Zur letzten</translation>
    </message>
    <message>
        <source>Go to first</source>
        <translation>Zur ersten</translation>
    </message>
    <message>
        <source>Object translate</source>
        <translation>Objekt verschieben</translation>
    </message>
    <message>
        <source>Scene rotation</source>
        <translation>Szene drehen</translation>
    </message>
    <message>
        <source>Scene translate</source>
        <translation>Szene verschieben</translation>
    </message>
    <message>
        <source>Block X</source>
        <translation>X sperren</translation>
    </message>
    <message>
        <source>Block Y</source>
        <translation>Y sperren</translation>
    </message>
    <message>
        <source>Block Z</source>
        <translation>Z sperren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Disable bonds snapping</source>
        <translation>Fangen an Befestigungspunkten deaktivieren</translation>
    </message>
    <message>
        <source>Arrange horizontally - center</source>
        <translation>Horizontal anordnen – Mitte</translation>
    </message>
    <message>
        <source>Arrange selected elements on horizontal axis</source>
        <translation>Ausgewählte Elemente auf der horizontalen Achse anordnen</translation>
    </message>
    <message>
        <source>Arrange horizontally - equal interspace</source>
        <translation>Horizontal anordnen – gleiche Abstände</translation>
    </message>
    <message>
        <source>Arrange horizontally - left</source>
        <translation>Horizontal anordnen – links</translation>
    </message>
    <message>
        <source>Arrange horizontally - right</source>
        <translation>Horizontal anordnen – rechts</translation>
    </message>
    <message>
        <source>Arrange vertically - center</source>
        <translation>Vertikal anordnen – Mitte</translation>
    </message>
    <message>
        <source>Arrange selected elements on vertical axis</source>
        <translation>Ausgewählte Elemente auf der vertikalen Achse anordnen</translation>
    </message>
    <message>
        <source>Arrange vertically - equal interspace</source>
        <translation>Vertikal anordnen – gleiche Abstände</translation>
    </message>
    <message>
        <source>Arrange vertically - top</source>
        <translation>Vertikal anordnen – oben</translation>
    </message>
    <message>
        <source>Arrange vertically - bottom</source>
        <translation>Vertikal anordnen – unten</translation>
    </message>
    <message>
        <source>Arrange along Z - center</source>
        <translation>Entlang Z anordnen – Mitte</translation>
    </message>
    <message>
        <source>Arrange along Z - equal interspace</source>
        <translation>Entlang Z anordnen – gleiche Abstände</translation>
    </message>
    <message>
        <source>Arrange along Z - front</source>
        <translation>Entlang Z anordnen – vorne</translation>
    </message>
    <message>
        <source>Arrange along Z - back</source>
        <translation>Entlang Z anordnen – hinten</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Horizontal ausrichten</translation>
    </message>
    <message>
        <source>Align selected elements to horizontal axis</source>
        <translation>Ausgewählte Elemente an der horizontalen Achse ausrichten</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Vertikal ausrichten</translation>
    </message>
    <message>
        <source>Align selected elements to vertical axis</source>
        <translation>Ausgewählte Elemente an der vertikalen Achse ausrichten</translation>
    </message>
    <message>
        <source>Align depth</source>
        <translation>In der Tiefe ausrichten</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align front</source>
        <translation>Vorne ausrichten</translation>
    </message>
    <message>
        <source>Align back</source>
        <translation>Hinten ausrichten</translation>
    </message>
    <message>
        <source>Align to left element</source>
        <translation>Am linken Element ausrichten</translation>
    </message>
    <message>
        <source>Align to right element</source>
        <translation>Am rechten Element ausrichten</translation>
    </message>
    <message>
        <source>Align to top element</source>
        <translation>Am oberen Element ausrichten</translation>
    </message>
    <message>
        <source>Align to bottom element</source>
        <translation>Am unteren Element ausrichten</translation>
    </message>
    <message>
        <source>Align to front element</source>
        <translation>Am vorderen Element ausrichten</translation>
    </message>
    <message>
        <source>Align to back element</source>
        <translation>Am hinteren Element ausrichten</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>200%</source>
        <translation>200%</translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisierung</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Show log file</source>
        <translation>Protokolldatei anzeigen</translation>
    </message>
    <message>
        <source>Sample solutions</source>
        <translation>Beispiellösungen</translation>
    </message>
    <message>
        <source>Sheet templates manager</source>
        <translation>Verwaltung der Blattvorlagen</translation>
    </message>
    <message>
        <source>Welcome screen</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Figure edit</source>
        <translation>Figur bearbeiten</translation>
    </message>
    <message>
        <source>Composition properties</source>
        <translation>Baugruppeneigenschaften</translation>
    </message>
    <message>
        <source>Electric element properties</source>
        <translation>Eigenschaften des Betriebsmittels</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Standardeinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Scheme 1</source>
        <translation>Plan 1</translation>
    </message>
    <message>
        <source>Load image from file...</source>
        <translation>Bild aus Datei laden...</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>2D X</source>
        <translation>2D X</translation>
    </message>
    <message>
        <source>2D Y</source>
        <translation>2D Y</translation>
    </message>
    <message>
        <source>Auto generate</source>
        <translation>Automatisch generieren</translation>
    </message>
    <message>
        <source>Print &amp;&amp; Export</source>
        <translation>Drucken &amp;&amp; Exportieren</translation>
    </message>
    <message>
        <source>Show hidden points and lines</source>
        <translation>Verdeckte Punkte und Linien anzeigen</translation>
    </message>
    <message>
        <source>Find similar</source>
        <translation>Ähnliche suchen</translation>
    </message>
    <message>
        <source>Creating new project</source>
        <translation>Neues Projekt wird erstellt</translation>
    </message>
    <message>
        <source>Creating new project...</source>
        <translation>Neues Projekt wird erstellt...</translation>
    </message>
    <message>
        <source>ZOK Project files (*%1)</source>
        <translation>ZOK-Projektdateien (*%1)</translation>
    </message>
    <message>
        <source>ZOK Project files (*%1 *%2)</source>
        <translation>ZOK-Projektdateien (*%1 *%2)</translation>
    </message>
    <message>
        <source>Open project ...</source>
        <translation>Projekt öffnen ...</translation>
    </message>
    <message>
        <source>Unknown project file extension!</source>
        <translation>Unbekannte Dateierweiterung des Projekts!</translation>
    </message>
    <message>
        <source>Project is already opened. Do you want to reload it (it will cause data loss on unsaved changes)</source>
        <translation>Das Projekt ist bereits geöffnet. Möchten Sie es neu laden (nicht gespeicherte Änderungen gehen verloren)</translation>
    </message>
    <message>
        <source>Open project %1</source>
        <translation>Projekt %1 öffnen</translation>
    </message>
    <message>
        <source>Project can not be opened, try to update the program.</source>
        <translation>Das Projekt kann nicht geöffnet werden, versuchen Sie, das Programm zu aktualisieren.</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Datei wird geladen</translation>
    </message>
    <message>
        <source>Closing ZOK2...</source>
        <translation>ZOK2 wird beendet...</translation>
    </message>
    <message>
        <source>Application is currently executing tasks. Do you want to break all tasks and force to quit?</source>
        <translation>Das Programm führt gerade Aufgaben aus. Möchten Sie alle Aufgaben abbrechen und das Beenden erzwingen?</translation>
    </message>
    <message>
        <source>The project: &quot;%1&quot; has been modified since the last save.</source>
        <translation>Das Projekt „%1“ wurde seit dem letzten Speichern geändert.</translation>
    </message>
    <message>
        <source>Do you want to save now?</source>
        <translation>Möchten Sie es jetzt speichern?</translation>
    </message>
    <message>
        <source>Do you want to quit now?</source>
        <translation>Möchten Sie das Programm jetzt beenden?</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>No project is selected!</source>
        <translation>Kein Projekt ausgewählt!</translation>
    </message>
    <message>
        <source>ZOK Project files </source>
        <translation>ZOK-Projektdateien </translation>
    </message>
    <message>
        <source>Renaming project</source>
        <translation>Projekt umbenennen</translation>
    </message>
    <message>
        <source>Current project name is &quot;%1&quot;. Do you want set name &quot;%2&quot;?</source>
        <translation>Der aktuelle Projektname ist „%1“. Möchten Sie den Namen „%2“ festlegen?</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Project is not saved!
%1</source>
        <translation>Das Projekt wurde nicht gespeichert!
%1</translation>
    </message>
    <message>
        <source>Saving project file: %1</source>
        <translation>Projektdatei wird gespeichert: %1</translation>
    </message>
    <message>
        <source>Writing the file &quot;%1&quot; did not end within %2 s.</source>
        <translation>Das Schreiben der Datei „%1“ wurde nicht innerhalb von %2 s abgeschlossen.</translation>
    </message>
    <message>
        <source>Writing 3D image error</source>
        <translation>Fehler beim Schreiben des 3D-Bildes</translation>
    </message>
    <message>
        <source>No composition is selected!</source>
        <translation>Keine Baugruppe ausgewählt!</translation>
    </message>
    <message>
        <source>ZOK Composition files </source>
        <translation>ZOK-Baugruppendateien </translation>
    </message>
    <message>
        <source>Composition is not saved!
%1</source>
        <translation>Die Baugruppe wurde nicht gespeichert!
%1</translation>
    </message>
    <message>
        <source>Composition saved: %1</source>
        <translation>Baugruppe gespeichert: %1</translation>
    </message>
    <message>
        <source>Save sheet template ...</source>
        <translation>Blattvorlage speichern ...</translation>
    </message>
    <message>
        <source>Template is not saved!
%1</source>
        <translation>Die Vorlage wurde nicht gespeichert!
%1</translation>
    </message>
    <message>
        <source>Open template ...</source>
        <translation>Vorlage öffnen ...</translation>
    </message>
    <message>
        <source>Open template %1</source>
        <translation>Vorlage %1 öffnen</translation>
    </message>
    <message>
        <source>Template can not be opened, try to update the program.</source>
        <translation>Die Vorlage kann nicht geöffnet werden, versuchen Sie, das Programm zu aktualisieren.</translation>
    </message>
    <message>
        <source>An error occurred during loading composition from library. Do you still want to add this composition into project?</source>
        <translation>Beim Laden der Baugruppe aus der Bibliothek ist ein Fehler aufgetreten. Möchten Sie diese Baugruppe trotzdem zum Projekt hinzufügen?</translation>
    </message>
    <message>
        <source>Error message: %1</source>
        <translation>Fehlermeldung: %1</translation>
    </message>
    <message>
        <source>Loading composition from library</source>
        <translation>Baugruppe wird aus der Bibliothek geladen</translation>
    </message>
    <message>
        <source>Open composition ...</source>
        <translation>Baugruppe öffnen ...</translation>
    </message>
    <message>
        <source>Unknown composition file extension!</source>
        <translation>Unbekannte Dateierweiterung der Baugruppe!</translation>
    </message>
    <message>
        <source>Unknown composition group file extension!</source>
        <translation>Unbekannte Dateierweiterung der Baugruppengruppe!</translation>
    </message>
    <message>
        <source>Can not open composition group file!</source>
        <translation>Die Datei der Baugruppengruppe kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Loading libraries...</source>
        <translation>Bibliotheken werden geladen...</translation>
    </message>
    <message>
        <source>Loading of libraries</source>
        <translation>Laden der Bibliotheken</translation>
    </message>
    <message>
        <source>Encountered issues: </source>
        <translation>Aufgetretene Probleme: </translation>
    </message>
    <message>
        <source>Creating interface...</source>
        <translation>Oberfläche wird erstellt...</translation>
    </message>
    <message>
        <source>Creating libraries tree...</source>
        <translation>Bibliotheksbaum wird erstellt...</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Willkommen!</translation>
    </message>
    <message>
        <source>Project is published</source>
        <translation>Projekt ist veröffentlicht</translation>
    </message>
    <message>
        <source>Any modification on this project will cause removing previously assigned unique sheet number. Do you want to proceed?</source>
        <translation>Jede Änderung an diesem Projekt entfernt die zuvor zugewiesene eindeutige Blattnummer. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Creating new composition from selected</source>
        <translation>Neue Baugruppe aus Auswahl wird erstellt</translation>
    </message>
    <message>
        <source>Do you want to set electric symbol for new composition?</source>
        <translation>Möchten Sie ein Schaltzeichen für die neue Baugruppe festlegen?</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Auswahl merken</translation>
    </message>
    <message>
        <source>Electrical symbol is empty.</source>
        <translation>Das Schaltzeichen ist leer.</translation>
    </message>
    <message>
        <source>This composition doesn&apos;t contain electric symbol</source>
        <translation>Diese Baugruppe enthält kein Schaltzeichen</translation>
    </message>
    <message>
        <source>No composition is selected.</source>
        <translation>Keine Baugruppe ausgewählt.</translation>
    </message>
    <message>
        <source>No composition is selected</source>
        <translation>Keine Baugruppe ausgewählt</translation>
    </message>
    <message>
        <source>No model is selected</source>
        <translation>Kein Modell ausgewählt</translation>
    </message>
    <message>
        <source>Failure loading composition!</source>
        <translation>Fehler beim Laden der Baugruppe!</translation>
    </message>
    <message>
        <source>Electrical symbol can not be added to this electric wire</source>
        <translation>Zu dieser elektrischen Leitung kann kein Schaltzeichen hinzugefügt werden</translation>
    </message>
    <message>
        <source>Composition can not be added because no project selected :-( Select project tab first</source>
        <translation>Die Baugruppe kann nicht hinzugefügt werden, da kein Projekt ausgewählt ist :-( Wählen Sie zuerst eine Projekt-Registerkarte aus</translation>
    </message>
    <message>
        <source>Suitable composition is not selected</source>
        <translation>Keine passende Baugruppe ausgewählt</translation>
    </message>
    <message>
        <source>Closing project...</source>
        <translation>Projekt wird geschlossen...</translation>
    </message>
    <message>
        <source>Do you want to close now?</source>
        <translation>Möchten Sie jetzt schließen?</translation>
    </message>
    <message>
        <source>This operation is disallowed in edit mode</source>
        <translation>Diese Operation ist im Bearbeitungsmodus nicht zulässig</translation>
    </message>
    <message>
        <source>Disallowed operation</source>
        <translation>Unzulässige Operation</translation>
    </message>
    <message>
        <source>Remove models</source>
        <translation>Modelle entfernen</translation>
    </message>
    <message>
        <source>Remove components</source>
        <translation>Komponenten entfernen</translation>
    </message>
    <message>
        <source>Electric wire cannot be removed</source>
        <translation>Die elektrische Leitung kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Electric Model</source>
        <translation>Elektrisches Modell</translation>
    </message>
    <message>
        <source>Composition is not selected!</source>
        <translation>Keine Baugruppe ausgewählt!</translation>
    </message>
    <message>
        <source>Composition group is not selected!</source>
        <translation>Keine Baugruppengruppe ausgewählt!</translation>
    </message>
    <message>
        <source>Electric element is not selected!</source>
        <translation>Kein elektrisches Betriebsmittel ausgewählt!</translation>
    </message>
    <message>
        <source>Compositions are not selected!</source>
        <translation>Keine Baugruppen ausgewählt!</translation>
    </message>
    <message>
        <source>Composition groups are not selected!</source>
        <translation>Keine Baugruppengruppen ausgewählt!</translation>
    </message>
    <message>
        <source>Use electrical symbol for end</source>
        <translation>Schaltzeichen für das Ende verwenden</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Elektrisch</translation>
    </message>
    <message>
        <source>Electric figure</source>
        <translation>Elektrische Figur</translation>
    </message>
    <message>
        <source>File %1 contain complex project!</source>
        <translation>Die Datei %1 enthält ein Gesamtprojekt!</translation>
    </message>
    <message>
        <source>File %1 doesn&apos;t contain switchgear project.</source>
        <translation>Die Datei %1 enthält kein Schaltanlagenprojekt.</translation>
    </message>
    <message>
        <source>Project has changed</source>
        <translation>Projekt wurde geändert</translation>
    </message>
    <message>
        <source>Project has changed. Do you want to save changes?</source>
        <translation>Das Projekt wurde geändert. Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Project %1 has no electric scheme to place.</source>
        <translation>Das Projekt %1 hat keinen Stromlaufplan zum Platzieren.</translation>
    </message>
    <message>
        <source>Select project electric scheme</source>
        <translation>Stromlaufplan des Projekts auswählen</translation>
    </message>
    <message>
        <source>Only switchgear project can be added to complex project!</source>
        <translation>Nur ein Schaltanlagenprojekt kann zu einem Gesamtprojekt hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Only switchgear project can be added to sheet!</source>
        <translation>Nur ein Schaltanlagenprojekt kann zu einem Blatt hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Select complex scheme project</source>
        <translation>Gesamtschaltplan-Projekt auswählen</translation>
    </message>
    <message>
        <source>Compositions group</source>
        <translation>Baugruppengruppe</translation>
    </message>
    <message>
        <source>Do you want to group electric symbols on elektric scheme?</source>
        <translation>Möchten Sie die Schaltzeichen im Stromlaufplan gruppieren?</translation>
    </message>
    <message>
        <source>Select one composition</source>
        <translation>Eine Baugruppe auswählen</translation>
    </message>
    <message>
        <source>Holes detected</source>
        <translation>Ausschnitte erkannt</translation>
    </message>
    <message>
        <source>Cannot resize composition containing holes. Do you want to remove all holes and continue resizing?</source>
        <translation>Die Größe einer Baugruppe mit Ausschnitten kann nicht geändert werden. Möchten Sie alle Ausschnitte entfernen und mit der Größenänderung fortfahren?</translation>
    </message>
    <message>
        <source>Edit composition properties</source>
        <translation>Baugruppeneigenschaften bearbeiten</translation>
    </message>
    <message>
        <source>Private library</source>
        <translation>Eigene Bibliothek</translation>
    </message>
    <message>
        <source>%1: Electric element is not selected</source>
        <translation>%1: Kein elektrisches Betriebsmittel ausgewählt</translation>
    </message>
    <message>
        <source>New cylinder</source>
        <translation>Neuer Zylinder</translation>
    </message>
    <message>
        <source>Electric label is not selected</source>
        <translation>Keine elektrische Beschriftung ausgewählt</translation>
    </message>
    <message>
        <source>Electric elements are not selected</source>
        <translation>Keine elektrischen Betriebsmittel ausgewählt</translation>
    </message>
    <message>
        <source>Cannot find 3d representation of selected electric element</source>
        <translation>Die 3D-Darstellung des ausgewählten elektrischen Betriebsmittels wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Electric element is not selected</source>
        <translation>Kein elektrisches Betriebsmittel ausgewählt</translation>
    </message>
    <message>
        <source>Electric element node is not selected!</source>
        <translation>Kein Anschlusspunkt des elektrischen Betriebsmittels ausgewählt!</translation>
    </message>
    <message>
        <source>Electric wire is not selected</source>
        <translation>Keine elektrische Leitung ausgewählt</translation>
    </message>
    <message>
        <source>No node is selected!</source>
        <translation>Kein Anschlusspunkt ausgewählt!</translation>
    </message>
    <message>
        <source>Nodes can not be merged!</source>
        <translation>Die Anschlusspunkte können nicht zusammengeführt werden!</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Neuer Block</translation>
    </message>
    <message>
        <source>Create sheet designer before printing</source>
        <translation>Erstellen Sie vor dem Drucken einen Blatt-Editor</translation>
    </message>
    <message>
        <source>Select sheet designer before printing</source>
        <translation>Wählen Sie vor dem Drucken einen Blatt-Editor aus</translation>
    </message>
    <message>
        <source>Create sheet or table designer before export</source>
        <translation>Erstellen Sie vor dem Export einen Blatt- oder Tabellen-Editor</translation>
    </message>
    <message>
        <source>Select sheet or table designer before export</source>
        <translation>Wählen Sie vor dem Export einen Blatt- oder Tabellen-Editor aus</translation>
    </message>
    <message>
        <source>Cannot create recipe</source>
        <translation>Rezeptur kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>The project is not published. Cannot create recipe.</source>
        <translation>Das Projekt ist nicht veröffentlicht. Die Rezeptur kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Creating recipe</source>
        <translation>Rezeptur wird erstellt</translation>
    </message>
    <message>
        <source>This action will create and send a recipe with the following CDN code:</source>
        <translation>Diese Aktion erstellt und sendet eine Rezeptur mit folgendem CDN-Code:</translation>
    </message>
    <message>
        <source>Unable to load DXF file: %1</source>
        <translation>Die DXF-Datei kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>DXF files</source>
        <translation>DXF-Dateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Import files</source>
        <translation>Dateien importieren</translation>
    </message>
    <message>
        <source>Step files</source>
        <translation>STEP-Dateien</translation>
    </message>
    <message>
        <source>IGES files</source>
        <translation>IGES-Dateien</translation>
    </message>
    <message>
        <source>Import file ...</source>
        <translation>Datei importieren ...</translation>
    </message>
    <message>
        <source>Files not imported: %1</source>
        <translation>Nicht importierte Dateien: %1</translation>
    </message>
    <message>
        <source>One composition with multiple child-compositions</source>
        <translation>Eine Baugruppe mit mehreren untergeordneten Baugruppen</translation>
    </message>
    <message>
        <source>One compsition with multiple models</source>
        <translation>Eine Baugruppe mit mehreren Modellen</translation>
    </message>
    <message>
        <source>Multiple compositions</source>
        <translation>Mehrere Baugruppen</translation>
    </message>
    <message>
        <source>STEP import options</source>
        <translation>STEP-Importoptionen</translation>
    </message>
    <message>
        <source>Choose option</source>
        <translation>Option auswählen</translation>
    </message>
    <message>
        <source>Compositions updating</source>
        <translation>Baugruppen werden aktualisiert</translation>
    </message>
    <message>
        <source>Compositions is up to date!</source>
        <translation>Die Baugruppen sind aktuell!</translation>
    </message>
    <message>
        <source>Compositions to update:
%1</source>
        <translation>Zu aktualisierende Baugruppen:
%1</translation>
    </message>
    <message>
        <source>Compositions updating may requires some corrections like position, rotation etc. Are you sure you want to update compositions to the latest version?</source>
        <translation>Das Aktualisieren von Baugruppen kann Korrekturen erfordern, z. B. an Position oder Drehung. Möchten Sie die Baugruppen wirklich auf die neueste Version aktualisieren?</translation>
    </message>
    <message>
        <source>Updating electrical symbols</source>
        <translation>Schaltzeichen werden aktualisiert</translation>
    </message>
    <message>
        <source>Electrical symbols are up to date!</source>
        <translation>Die Schaltzeichen sind aktuell!</translation>
    </message>
    <message>
        <source>Electrical symbols to update:
%1</source>
        <translation>Zu aktualisierende Schaltzeichen:
%1</translation>
    </message>
    <message>
        <source>Updating electrical symbols may requires some corrections like position, rotation etc. Are you sure you want to update electrical symbols to the latest versions?</source>
        <translation>Das Aktualisieren von Schaltzeichen kann Korrekturen erfordern, z. B. an Position oder Drehung. Möchten Sie die Schaltzeichen wirklich auf die neuesten Versionen aktualisieren?</translation>
    </message>
    <message>
        <source>Updating electrical symbols to latest versions</source>
        <translation>Schaltzeichen werden auf die neuesten Versionen aktualisiert</translation>
    </message>
    <message>
        <source>Electrical symbols was updated</source>
        <translation>Die Schaltzeichen wurden aktualisiert</translation>
    </message>
    <message>
        <source>Error occurred... :(</source>
        <translation>Ein Fehler ist aufgetreten... :(</translation>
    </message>
    <message>
        <source>%1: Electric elements are not selected</source>
        <translation>%1: Keine elektrischen Betriebsmittel ausgewählt</translation>
    </message>
    <message>
        <source>Opening composition...</source>
        <translation>Baugruppe wird geöffnet...</translation>
    </message>
    <message>
        <source>Opening project...</source>
        <translation>Projekt wird geöffnet...</translation>
    </message>
    <message>
        <source>Export 3D modelview projection</source>
        <translation>3D-Modellansicht exportieren</translation>
    </message>
    <message>
        <source>3D modelview projection is not selected or too many items is selected</source>
        <translation>Keine 3D-Modellansicht ausgewählt oder zu viele Elemente ausgewählt</translation>
    </message>
    <message>
        <source>Unsupported item! Select appropriate 3D modelview projection</source>
        <translation>Nicht unterstütztes Element! Wählen Sie eine passende 3D-Modellansicht aus</translation>
    </message>
    <message>
        <source>3D modelview projection is not exported: %1</source>
        <translation>Die 3D-Modellansicht wurde nicht exportiert: %1</translation>
    </message>
    <message>
        <source>Save sheet template</source>
        <translation>Blattvorlage speichern</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Name der Vorlage</translation>
    </message>
    <message>
        <source>Publication impossible now, please try again later.</source>
        <translation>Veröffentlichung derzeit nicht möglich, bitte versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Waiting for finished modelview projection commands.</source>
        <translation>Warten auf den Abschluss der Befehle der Modellansichten.</translation>
    </message>
    <message>
        <source>Waiting for finished previous publication.</source>
        <translation>Warten auf den Abschluss der vorherigen Veröffentlichung.</translation>
    </message>
    <message>
        <source>Project publication</source>
        <translation>Veröffentlichung des Projekts</translation>
    </message>
    <message>
        <source>Sheet already published</source>
        <translation>Blatt bereits veröffentlicht</translation>
    </message>
    <message>
        <source>Sheet already published. Do you want to continue publication with new number?</source>
        <translation>Das Blatt wurde bereits veröffentlicht. Möchten Sie die Veröffentlichung mit einer neuen Nummer fortsetzen?</translation>
    </message>
    <message>
        <source>Project publishing</source>
        <translation>Projekt wird veröffentlicht</translation>
    </message>
    <message>
        <source>Project publishing will cause that it&apos;ll be saved in current state on central repository.
Are you sure you want to publish the project?</source>
        <translation>Durch das Veröffentlichen wird das Projekt im aktuellen Zustand im zentralen Repository gespeichert.
Möchten Sie das Projekt wirklich veröffentlichen?</translation>
    </message>
    <message>
        <source>Project publication update</source>
        <translation>Aktualisierung der Projektveröffentlichung</translation>
    </message>
    <message>
        <source>Publication can not be updated! Sheet doesn&apos;t have publication edition mode on.</source>
        <translation>Die Veröffentlichung kann nicht aktualisiert werden! Für das Blatt ist der Bearbeitungsmodus der Veröffentlichung nicht aktiviert.</translation>
    </message>
    <message>
        <source>Project publishing update</source>
        <translation>Projektveröffentlichung wird aktualisiert</translation>
    </message>
    <message>
        <source>Project publishing will cause that it&apos;ll be saved in current state on central repository.
Are you sure you want to publish the project updated?</source>
        <translation>Durch das Veröffentlichen wird das Projekt im aktuellen Zustand im zentralen Repository gespeichert.
Möchten Sie das aktualisierte Projekt wirklich veröffentlichen?</translation>
    </message>
    <message>
        <source>Sheet is not publicated!</source>
        <translation>Das Blatt ist nicht veröffentlicht!</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>Adding new page</source>
        <translation>Neue Seite wird hinzugefügt</translation>
    </message>
    <message>
        <source>Removing current page</source>
        <translation>Aktuelle Seite wird entfernt</translation>
    </message>
    <message>
        <source>Previous edition was not completed!</source>
        <translation>Die vorherige Bearbeitung wurde nicht abgeschlossen!</translation>
    </message>
    <message>
        <source>Sheet element edit</source>
        <translation>Blattelement bearbeiten</translation>
    </message>
    <message>
        <source>Editing modelview projection is not allowed at current mode</source>
        <translation>Das Bearbeiten der Modellansicht ist im aktuellen Modus nicht zulässig</translation>
    </message>
    <message>
        <source>Wait for modelview projection update finished</source>
        <translation>Warten Sie, bis die Aktualisierung der Modellansicht abgeschlossen ist</translation>
    </message>
    <message>
        <source>Show composition preview</source>
        <translation>Baugruppenvorschau anzeigen</translation>
    </message>
    <message>
        <source>The cabinet selection wizard needs an open project with a 3D view.</source>
        <translation>Der Assistent zur Schrankauswahl benötigt ein geöffnetes Projekt mit 3D-Ansicht.</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>No web browser could be started. The help desk is at:
%1</source>
        <translation>Es konnte kein Webbrowser gestartet werden. Der Support ist erreichbar unter:
%1</translation>
    </message>
    <message>
        <source>The user guide could not be read:
%1</source>
        <translation>Das Benutzerhandbuch konnte nicht gelesen werden:
%1</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Korvan Panel Studio 2&lt;/h3&gt;&lt;p&gt;Design of electrical switchboards: 3D compositions, electric schemes, drawing sheets, parts tables and valuations.&lt;/p&gt;&lt;p&gt;Program version: %1&lt;br&gt;Libraries version: %2&lt;/p&gt;&lt;p&gt;Built with Qt %3 and Open CASCADE Technology %4.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Korvan Panel Studio 2&lt;/h3&gt;&lt;p&gt;Konstruktion elektrischer Verteiler: 3D-Baugruppen, Stromlaufpläne, Zeichnungsblätter, Stücklisten und Kalkulationen.&lt;/p&gt;&lt;p&gt;Programmversion: %1&lt;br&gt;Bibliotheksversion: %2&lt;/p&gt;&lt;p&gt;Erstellt mit Qt %3 und Open CASCADE Technology %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Updater</source>
        <translation>Aktualisierungsprogramm</translation>
    </message>
    <message>
        <source>New updates available.</source>
        <translation>Neue Aktualisierungen verfügbar.</translation>
    </message>
    <message>
        <source>Do you want to start update now to testing version?</source>
        <translation>Möchten Sie jetzt die Aktualisierung auf die Testversion starten?</translation>
    </message>
    <message>
        <source>Do you want to start update now to stable version?</source>
        <translation>Möchten Sie jetzt die Aktualisierung auf die stabile Version starten?</translation>
    </message>
    <message>
        <source>Required download: 
data size: %1MB</source>
        <translation>Erforderlicher Download: 
Datengröße: %1MB</translation>
    </message>
    <message>
        <source>Downloading updates is finished. Changes will be applied after program restart.</source>
        <translation>Der Download der Aktualisierungen ist abgeschlossen. Die Änderungen werden nach einem Neustart des Programms übernommen.</translation>
    </message>
    <message>
        <source>Do you want to restart now?</source>
        <translation>Möchten Sie jetzt neu starten?</translation>
    </message>
    <message>
        <source>Display electric wire name enable</source>
        <translation>Leitungsnamen anzeigen: ein</translation>
    </message>
    <message>
        <source>Display electric wire name disable</source>
        <translation>Leitungsnamen anzeigen: aus</translation>
    </message>
    <message>
        <source>STEP and IGES models</source>
        <translation>STEP- und IGES-Modelle</translation>
    </message>
    <message>
        <source>The CDN code is empty. Enter the code under which the board is known.</source>
        <translation>Der CDN-Code ist leer. Geben Sie den Code ein, unter dem der Schaltschrank geführt wird.</translation>
    </message>
    <message>
        <source>The CDN code must be one line without control characters.</source>
        <translation>Der CDN-Code muss eine Zeile ohne Steuerzeichen sein.</translation>
    </message>
    <message>
        <source>DXF file %1 imported: %2</source>
        <translation>DXF-Datei %1 importiert: %2</translation>
    </message>
    <message>
        <source>DXF file %1 not imported: %2</source>
        <translation>DXF-Datei %1 nicht importiert: %2</translation>
    </message>
    <message>
        <source>DXF file %1 added to %2: %3</source>
        <translation>DXF-Datei %1 zu %2 hinzugefügt: %3</translation>
    </message>
    <message>
        <source>The file is damaged and the project can not be opened.</source>
        <translation>Die Datei ist beschädigt, das Projekt kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>These parts of the project were left out or could not be read whole; the rest is opened:</source>
        <translation>Diese Teile des Projekts wurden ausgelassen oder konnten nicht vollständig gelesen werden; der Rest ist geöffnet:</translation>
    </message>
    <message>
        <source>The project counts as changed. Before it is saved over the damaged file, you are asked.</source>
        <translation>Das Projekt gilt als geändert. Bevor es über die beschädigte Datei gespeichert wird, werden Sie gefragt.</translation>
    </message>
    <message>
        <source>The file %1 was damaged when the project was opened, and parts of it were left out. Saving over it replaces the damaged data for good.</source>
        <translation>Die Datei %1 war beim Öffnen des Projekts beschädigt, Teile davon wurden ausgelassen. Das Speichern darüber ersetzt die beschädigten Daten endgültig.</translation>
    </message>
    <message>
        <source>Save over the damaged file</source>
        <translation>Über die beschädigte Datei speichern</translation>
    </message>
</context>
<context>
    <name>MessageTip</name>
    <message>
        <source>Detailed</source>
        <translation>Ausführlich</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>News are not available offline.</source>
        <translation>Neuigkeiten sind offline nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>ModelPermanent</name>
    <message>
        <source>Add new electric scheme</source>
        <translation>Neuen Stromlaufplan hinzufügen</translation>
    </message>
    <message>
        <source>Add new sheet</source>
        <translation>Neues Blatt hinzufügen</translation>
    </message>
    <message>
        <source>Add new table</source>
        <translation>Neue Tabelle hinzufügen</translation>
    </message>
    <message>
        <source>Add new valuation</source>
        <translation>Neue Kalkulation hinzufügen</translation>
    </message>
    <message>
        <source>Cabinet selection wizard</source>
        <translation>Assistent zur Schrankauswahl</translation>
    </message>
    <message>
        <source>Sample solutions</source>
        <translation>Beispiellösungen</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operationen</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Cut a hole</source>
        <translation>Ausschnitt erstellen</translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Find composition</source>
        <translation>Baugruppe suchen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Compositions assistant</source>
        <translation>Baugruppen-Assistent</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
</context>
<context>
    <name>ModelPropertiesEdit</name>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Material types</source>
        <translation>Materialarten</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Diffus</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Spiegelnd</translation>
    </message>
    <message>
        <source>Emission</source>
        <translation>Emission</translation>
    </message>
</context>
<context>
    <name>NewProject</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Creating new project</source>
        <translation>Neues Projekt wird erstellt</translation>
    </message>
    <message>
        <source>Project type</source>
        <translation>Projekttyp</translation>
    </message>
    <message>
        <source>Switchgear</source>
        <translation>Schaltanlage</translation>
    </message>
    <message>
        <source>Work with 3d view</source>
        <translation>Mit 3D-Ansicht arbeiten</translation>
    </message>
    <message>
        <source>Complex scheme</source>
        <translation>Gesamtschaltplan</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Project attributes</source>
        <translation>Projektattribute</translation>
    </message>
    <message>
        <source>Don&apos;t show this dialog next time</source>
        <translation>Diesen Dialog nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Create project</source>
        <translation>Projekt erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Attribute name</source>
        <translation>Attributname</translation>
    </message>
    <message>
        <source>Attribute value</source>
        <translation>Attributwert</translation>
    </message>
</context>
<context>
    <name>OCCFile</name>
    <message>
        <source>Error while reading STEP file...</source>
        <translation>Fehler beim Lesen der STEP-Datei...</translation>
    </message>
    <message>
        <source>Cannot read STEP file %1</source>
        <translation>Die STEP-Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Error while reading IGES file...</source>
        <translation>Fehler beim Lesen der IGES-Datei...</translation>
    </message>
    <message>
        <source>Cannot read IGES file %1</source>
        <translation>Die IGES-Datei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Error while reading file...</source>
        <translation>Fehler beim Lesen der Datei...</translation>
    </message>
    <message>
        <source>Unknown file type: %1</source>
        <translation>Unbekannter Dateityp: %1</translation>
    </message>
    <message>
        <source>the STEP and IGES readers are not available</source>
        <translation>die STEP- und IGES-Leser sind nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>PMFTableWidget</name>
    <message>
        <source>Context menu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
</context>
<context>
    <name>PageNumbers</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>ParameterWidget</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>PathItem</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>PowerManagementFrame</name>
    <message>
        <source>Electric scheme arrangement</source>
        <translation>Anordnung des Stromlaufplans</translation>
    </message>
    <message>
        <source>Access position bottom</source>
        <translation>Einspeisung von unten</translation>
    </message>
    <message>
        <source>Access position top</source>
        <translation>Einspeisung von oben</translation>
    </message>
    <message>
        <source>Generate electrical scheme</source>
        <translation>Stromlaufplan generieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Unconnected symbols</source>
        <translation>Nicht verbundene Schaltzeichen</translation>
    </message>
</context>
<context>
    <name>PowerManagementItem</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Symbol name</source>
        <translation>Name des Schaltzeichens</translation>
    </message>
    <message>
        <source>count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>parameters</source>
        <translation>Parameter</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>PrivateLibraryEdit</name>
    <message>
        <source>Contens</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation>Neue Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>Add new subgroup</source>
        <translation>Neue Untergruppe hinzufügen</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Gruppe entfernen</translation>
    </message>
    <message>
        <source>New composition</source>
        <translation>Neue Baugruppe</translation>
    </message>
    <message>
        <source>Save composition to private library</source>
        <translation>Baugruppe in der eigenen Bibliothek speichern</translation>
    </message>
    <message>
        <source>Save composition group to private library</source>
        <translation>Baugruppengruppe in der eigenen Bibliothek speichern</translation>
    </message>
    <message>
        <source>Edit private library contents</source>
        <translation>Inhalt der eigenen Bibliothek bearbeiten</translation>
    </message>
    <message>
        <source>New composiiton group</source>
        <translation>Neue Baugruppengruppe</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>an object of unknown type %1</source>
        <translation>ein Objekt unbekannten Typs %1</translation>
    </message>
    <message>
        <source>object %1 of the project</source>
        <translation>Objekt %1 des Projekts</translation>
    </message>
    <message>
        <source>its 3D model is damaged and is not shown</source>
        <translation>ihr 3D-Modell ist beschädigt und wird nicht angezeigt</translation>
    </message>
</context>
<context>
    <name>ProjectGUI</name>
    <message>
        <source>This designer cannot be removed</source>
        <translation>Dieser Editor kann nicht entfernt werden</translation>
    </message>
    <message>
        <source>Do you want to close now?</source>
        <translation>Möchten Sie jetzt schließen?</translation>
    </message>
    <message>
        <source>Closing sheet designer...</source>
        <translation>Blatt-Editor wird geschlossen...</translation>
    </message>
    <message>
        <source>Closing electric designer...</source>
        <translation>Stromlaufplan-Editor wird geschlossen...</translation>
    </message>
    <message>
        <source>Designer rename</source>
        <translation>Editor umbenennen</translation>
    </message>
    <message>
        <source>Designer remove</source>
        <translation>Editor entfernen</translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>Given project doesn&apos;t exists in project manager.</source>
        <translation>Das angegebene Projekt existiert nicht in der Projektverwaltung.</translation>
    </message>
</context>
<context>
    <name>ProjectParameters</name>
    <message>
        <source>Project parameters</source>
        <translation>Projektparameter</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <source>Opening project: %1</source>
        <translation>Projekt wird geöffnet: %1</translation>
    </message>
</context>
<context>
    <name>ProjectThumbnail</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>miniatura</source>
        <translation>Miniaturansicht</translation>
    </message>
    <message>
        <source>Nazwa projektu</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Rozmiar</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>Publication</name>
    <message>
        <source>Enter the address of the publication</source>
        <translation>Geben Sie die Adresse der Veröffentlichung ein</translation>
    </message>
    <message>
        <source>Project publication update</source>
        <translation>Aktualisierung der Projektveröffentlichung</translation>
    </message>
    <message>
        <source>Publish a project: %1</source>
        <translation>Projekt veröffentlichen: %1</translation>
    </message>
    <message>
        <source>The web service did not answer within %1 s</source>
        <translation>Der Webdienst hat nicht innerhalb von %1 s geantwortet</translation>
    </message>
    <message>
        <source>Downloading sheet number</source>
        <translation>Blattnummer wird abgerufen</translation>
    </message>
    <message>
        <source>Sheet doesn&apos;t have publication number</source>
        <translation>Das Blatt hat keine Veröffentlichungsnummer</translation>
    </message>
    <message>
        <source>Sheet doesn&apos;t have publication url address</source>
        <translation>Das Blatt hat keine URL-Adresse der Veröffentlichung</translation>
    </message>
    <message>
        <source>Uploading data</source>
        <translation>Daten werden hochgeladen</translation>
    </message>
    <message>
        <source>Post comunication error while getting NUMBER. Reason: </source>
        <translation>POST-Kommunikationsfehler beim Abrufen der NUMMER. Ursache: </translation>
    </message>
    <message>
        <source>
Error code: </source>
        <translation>
Fehlercode: </translation>
    </message>
    <message>
        <source>The web service&apos;s answer holds no publication number</source>
        <translation>Die Antwort des Webdienstes enthält keine Veröffentlichungsnummer</translation>
    </message>
    <message>
        <source>Publication error. Reason: </source>
        <translation>Fehler bei der Veröffentlichung. Ursache: </translation>
    </message>
    <message>
        <source>Update publication number %1 finished successfully.</source>
        <translation>Aktualisierung der Veröffentlichung Nummer %1 erfolgreich abgeschlossen.</translation>
    </message>
    <message>
        <source>Publication successful. Assigned number: </source>
        <translation>Veröffentlichung erfolgreich. Zugewiesene Nummer: </translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Netzwerkfehler: %1</translation>
    </message>
    <message>
        <source>The web service named an address outside the service: %1</source>
        <translation>Der Webdienst hat eine Adresse außerhalb des Dienstes angegeben: %1</translation>
    </message>
    <message>
        <source>Writing temporary files</source>
        <translation>Temporäre Dateien werden geschrieben</translation>
    </message>
    <message>
        <source>Suitable sheed was not found</source>
        <translation>Kein passendes Blatt gefunden</translation>
    </message>
    <message>
        <source>Writing 3D image error</source>
        <translation>Fehler beim Schreiben des 3D-Bildes</translation>
    </message>
    <message>
        <source>Suitable electric scheme was not found</source>
        <translation>Kein passender Stromlaufplan gefunden</translation>
    </message>
    <message>
        <source>Writing electric scheme image error</source>
        <translation>Fehler beim Schreiben des Stromlaufplanbildes</translation>
    </message>
    <message>
        <source>Writing sheet image error</source>
        <translation>Fehler beim Schreiben des Blattbildes</translation>
    </message>
    <message>
        <source>Writing dxf file error</source>
        <translation>Fehler beim Schreiben der DXF-Datei</translation>
    </message>
    <message>
        <source>Writing sheet pdf error</source>
        <translation>Fehler beim Schreiben des Blatts als PDF</translation>
    </message>
    <message>
        <source>Writing project file error</source>
        <translation>Fehler beim Schreiben der Projektdatei</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Einmal täglich</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Einmal wöchentlich</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Einmal monatlich</translation>
    </message>
    <message>
        <source>Switchgear</source>
        <translation>Schaltanlage</translation>
    </message>
    <message>
        <source>Complex scheme</source>
        <translation>Gesamtschaltplan</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Enable for single composition</source>
        <translation>Für einzelne Baugruppe aktivieren</translation>
    </message>
    <message>
        <source>Ask the user</source>
        <translation>Benutzer fragen</translation>
    </message>
    <message>
        <source>Set project name like file name</source>
        <translation>Projektnamen wie Dateinamen setzen</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Zoom in to cursor, zoom out to cursor</source>
        <translation>Zum Cursor vergrößern, zum Cursor verkleinern</translation>
    </message>
    <message>
        <source>Zoom in to cursor, zoom out to center</source>
        <translation>Zum Cursor vergrößern, zur Mitte verkleinern</translation>
    </message>
    <message>
        <source>Zoom in to center, zoom out to center</source>
        <translation>Zur Mitte vergrößern, zur Mitte verkleinern</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>flach</translation>
    </message>
    <message>
        <source>smooth</source>
        <translation>glatt</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>user-defined</source>
        <translation>benutzerdefiniert</translation>
    </message>
    <message>
        <source>light</source>
        <translation>hell</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>dunkel</translation>
    </message>
    <message>
        <source>Single-line</source>
        <translation>Einzeilig</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>Mehrzeilig</translation>
    </message>
    <message>
        <source>Stored data is truncated or corrupt (at byte %1).</source>
        <translation>Die gespeicherten Daten sind abgeschnitten oder beschädigt (bei Byte %1).</translation>
    </message>
    <message>
        <source>Stored data could not be written (at byte %1).</source>
        <translation>Die Daten konnten nicht geschrieben werden (bei Byte %1).</translation>
    </message>
    <message>
        <source>Versions are not compatible.</source>
        <translation>Die Versionen sind nicht kompatibel.</translation>
    </message>
    <message>
        <source>File was saved in a newer version. Some data may be lost. Do you want to load this file?</source>
        <translation>Die Datei wurde in einer neueren Version gespeichert. Einige Daten können verloren gehen. Möchten Sie diese Datei laden?</translation>
    </message>
    <message>
        <source>File is corrupted.</source>
        <translation>Die Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>Model file invalid or corrupted. Cannot read model.</source>
        <translation>Die Modelldatei ist ungültig oder beschädigt. Das Modell kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>PE/PEN bus</source>
        <translation>PE/PEN-Schiene</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Registered user name</source>
        <translation>Name des registrierten Benutzers</translation>
    </message>
    <message>
        <source>Designer name</source>
        <translation>Name des Planers</translation>
    </message>
    <message>
        <source>Contractor name</source>
        <translation>Name des Auftragnehmers</translation>
    </message>
    <message>
        <source>CDN code</source>
        <translation>CDN-Code</translation>
    </message>
    <message>
        <source>Published sheet number</source>
        <translation>Nummer des veröffentlichten Blatts</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>New composition</source>
        <translation>Neue Baugruppe</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>Stk.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Loading library: %1 (%2 of %3)</source>
        <translation>Bibliothek wird geladen: %1 (%2 von %3)</translation>
    </message>
    <message>
        <source>Loading parameters: %1 (%2 of %3)</source>
        <translation>Parameter werden geladen: %1 (%2 von %3)</translation>
    </message>
    <message>
        <source>Assign electric symbol</source>
        <translation>Schaltzeichen zuweisen</translation>
    </message>
    <message>
        <source>Unit of length</source>
        <translation>Längeneinheit</translation>
    </message>
    <message>
        <source>Pull the symbol from the library</source>
        <translation>Schaltzeichen von der Bibliothek lösen</translation>
    </message>
    <message>
        <source>Select appropriate value: </source>
        <translation>Passenden Wert auswählen: </translation>
    </message>
    <message>
        <source>Preparing cabinets selector</source>
        <translation>Schrankauswahl wird vorbereitet</translation>
    </message>
    <message>
        <source>Grid interval</source>
        <translation>Rasterabstand</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Electric scheme</source>
        <translation>Stromlaufplan</translation>
    </message>
    <message>
        <source>3D model</source>
        <translation>3D-Modell</translation>
    </message>
    <message>
        <source>Technical description</source>
        <translation>Technische Beschreibung</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Bemaßung</translation>
    </message>
    <message>
        <source>Electric schemes group</source>
        <translation>Schaltplangruppe</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figur</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Strecke</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Knoten</translation>
    </message>
    <message>
        <source>Wire %1</source>
        <translation>Leitung %1</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Surface of revolution</source>
        <translation>Rotationsfläche</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kugel</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Bogen</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Kurve</translation>
    </message>
    <message>
        <source>Figure </source>
        <translation>Figur </translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Composition resizing</source>
        <translation>Größenänderung der Baugruppe</translation>
    </message>
    <message>
        <source>Updating projections</source>
        <translation>Ansichten werden aktualisiert</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>milimeter</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>decimeter</source>
        <translation>Dezimeter</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>kilometer</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>milimeter [mm]</source>
        <translation>Millimeter [mm]</translation>
    </message>
    <message>
        <source>centimeter [cm]</source>
        <translation>Zentimeter [cm]</translation>
    </message>
    <message>
        <source>decimetre [dm]</source>
        <translation>Dezimeter [dm]</translation>
    </message>
    <message>
        <source>meter [m]</source>
        <translation>Meter [m]</translation>
    </message>
    <message>
        <source>kilometer [km]</source>
        <translation>Kilometer [km]</translation>
    </message>
    <message>
        <source>inch [in]</source>
        <translation>Zoll [in]</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Messing</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Bronze</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Kupfer</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Pewter</source>
        <translation>Zinn</translation>
    </message>
    <message>
        <source>Plaster</source>
        <translation>Gips</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>Kunststoff</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Stein</translation>
    </message>
    <message>
        <source>Shiny plastic</source>
        <translation>Glänzender Kunststoff</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Satin</translation>
    </message>
    <message>
        <source>Metalized</source>
        <translation>Metallisiert</translation>
    </message>
    <message>
        <source>Neon GNC</source>
        <translation>Neon GNC</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chrom</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Obsidian</source>
        <translation>Obsidian</translation>
    </message>
    <message>
        <source>Neon PHC</source>
        <translation>Neon PHC</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>Jade</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>Holzkohle</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Glas</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>SMC</source>
        <translation>SMC</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>White plastic</source>
        <translation>Weißer Kunststoff</translation>
    </message>
    <message>
        <source>White porcelain</source>
        <translation>Weißes Porzellan</translation>
    </message>
    <message>
        <source>RAL 7035</source>
        <translation>RAL 7035</translation>
    </message>
    <message>
        <source>New composition</source>
        <translation>Neue Baugruppe</translation>
    </message>
    <message>
        <source>tera (%1)</source>
        <translation>Tera (%1)</translation>
    </message>
    <message>
        <source>giga (%1)</source>
        <translation>Giga (%1)</translation>
    </message>
    <message>
        <source>mega (%1)</source>
        <translation>Mega (%1)</translation>
    </message>
    <message>
        <source>kilo (%1)</source>
        <translation>Kilo (%1)</translation>
    </message>
    <message>
        <source>hecto (%1)</source>
        <translation>Hekto (%1)</translation>
    </message>
    <message>
        <source>deca (%1)</source>
        <translation>Deka (%1)</translation>
    </message>
    <message>
        <source>deci (%1)</source>
        <translation>Dezi (%1)</translation>
    </message>
    <message>
        <source>centi (%1)</source>
        <translation>Zenti (%1)</translation>
    </message>
    <message>
        <source>milli (%1)</source>
        <translation>Milli (%1)</translation>
    </message>
    <message>
        <source>micro (%1)</source>
        <translation>Mikro (%1)</translation>
    </message>
    <message>
        <source>nano (%1)</source>
        <translation>Nano (%1)</translation>
    </message>
    <message>
        <source>pico (%1)</source>
        <translation>Piko (%1)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nicht festgelegt</translation>
    </message>
    <message>
        <source>length [%1]</source>
        <translation>Länge [%1]</translation>
    </message>
    <message>
        <source>mass [%1]</source>
        <translation>Masse [%1]</translation>
    </message>
    <message>
        <source>time [%1]</source>
        <translation>Zeit [%1]</translation>
    </message>
    <message>
        <source>electric current [%1]</source>
        <translation>elektrischer Strom [%1]</translation>
    </message>
    <message>
        <source>power [%1]</source>
        <translation>Leistung [%1]</translation>
    </message>
    <message>
        <source>voltage [%1]</source>
        <translation>Spannung [%1]</translation>
    </message>
    <message>
        <source>electric resistance [%1]</source>
        <translation>elektrischer Widerstand [%1]</translation>
    </message>
    <message>
        <source>electric capacitance [%1]</source>
        <translation>elektrische Kapazität [%1]</translation>
    </message>
    <message>
        <source>frequency [%1]</source>
        <translation>Frequenz [%1]</translation>
    </message>
    <message>
        <source>area [%1]</source>
        <translation>Fläche [%1]</translation>
    </message>
    <message>
        <source>Some of dimensions are incorrect. Incorrect dimensions will be removed</source>
        <translation>Einige Maße sind fehlerhaft. Fehlerhafte Maße werden entfernt</translation>
    </message>
    <message>
        <source>The composition data is damaged.</source>
        <translation>Die Daten der Baugruppe sind beschädigt.</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Datei wird geladen</translation>
    </message>
    <message>
        <source>Unknown command: &quot;%1&quot;</source>
        <translation>Unbekannter Befehl: „%1“</translation>
    </message>
    <message>
        <source>Unsupported file format: %1</source>
        <translation>Nicht unterstütztes Dateiformat: %1</translation>
    </message>
    <message>
        <source>File does not exist: %1</source>
        <translation>Datei existiert nicht: %1</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>FEHLER: %1</translation>
    </message>
</context>
<context>
    <name>RailPlacement</name>
    <message>
        <source>The rail has no free place for the part: it stays where it was.</source>
        <translation>Auf der Tragschiene ist kein freier Platz für das Teil: Es bleibt, wo es war.</translation>
    </message>
    <message>
        <source>The rail has no free place for &quot;%1&quot;: it stays where it was.</source>
        <translation>Auf der Tragschiene ist kein freier Platz für „%1“: Es bleibt, wo es war.</translation>
    </message>
</context>
<context>
    <name>RecipeSender</name>
    <message>
        <source>Project is not published. Cannot create recipe</source>
        <translation>Das Projekt ist nicht veröffentlicht. Die Rezeptur kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>Uploading data</source>
        <translation>Daten werden hochgeladen</translation>
    </message>
    <message>
        <source>Error while uploading recipe. Reason: </source>
        <translation>Fehler beim Hochladen der Rezeptur. Ursache: </translation>
    </message>
    <message>
        <source>Recipe uploaded successfully</source>
        <translation>Rezeptur erfolgreich hochgeladen</translation>
    </message>
</context>
<context>
    <name>ResizingZonesWidget</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Add new zone</source>
        <translation>Neue Zone hinzufügen</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Zone entfernen</translation>
    </message>
</context>
<context>
    <name>SettingsFrame</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filter...</translation>
    </message>
    <message>
        <source>Default (restart required)</source>
        <translation>Standard (Neustart erforderlich)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>This shortcut is already used by %1. Do you want to assign it despite a new shortcut? (This will remove the previous assignment)</source>
        <translation>Dieses Tastenkürzel wird bereits von %1 verwendet. Möchten Sie es trotzdem neu zuweisen? (Die bisherige Zuweisung wird entfernt)</translation>
    </message>
    <message>
        <source>This shortcut is already set to %1. Do you want to assign it despite a new shortcut? (This will remove the previous assignment)</source>
        <translation>Dieses Tastenkürzel ist bereits %1 zugewiesen. Möchten Sie es trotzdem neu zuweisen? (Die bisherige Zuweisung wird entfernt)</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; could not be saved.</source>
        <translation>Die Einstellung „%1“ konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Standardeinstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Changes will be applied after program restart</source>
        <translation>Die Änderungen werden nach einem Neustart des Programms übernommen</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Error while printing</source>
        <translation>Fehler beim Drucken</translation>
    </message>
</context>
<context>
    <name>SheetDimensioning</name>
    <message>
        <source>Dimensioning</source>
        <translation>Bemaßung</translation>
    </message>
    <message>
        <source>Editing dimensions</source>
        <translation>Maße bearbeiten</translation>
    </message>
    <message>
        <source>Editing dimension</source>
        <translation>Maß bearbeiten</translation>
    </message>
</context>
<context>
    <name>SheetDrawing</name>
    <message>
        <source>Inserting element</source>
        <translation>Element einfügen</translation>
    </message>
    <message>
        <source>Editing elements</source>
        <translation>Elemente bearbeiten</translation>
    </message>
    <message>
        <source>Editing element</source>
        <translation>Element bearbeiten</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Komponenten</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Use background color</source>
        <translation>Hintergrundfarbe verwenden</translation>
    </message>
    <message>
        <source>Line size</source>
        <translation>Linienstärke</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Open image ...</source>
        <translation>Bild öffnen ...</translation>
    </message>
</context>
<context>
    <name>SheetImage</name>
    <message>
        <source>Inserting image from 3D designer</source>
        <translation>Bild aus dem 3D-Editor einfügen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Insert projection</source>
        <translation>Ansicht einfügen</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
</context>
<context>
    <name>SheetPermament</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Projections</source>
        <translation>Ansichten</translation>
    </message>
    <message>
        <source>Import scheme...</source>
        <translation>Plan importieren...</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Insert image from file</source>
        <translation>Bild aus Datei einfügen</translation>
    </message>
    <message>
        <source>Image...</source>
        <translation>Bild...</translation>
    </message>
    <message>
        <source>Insert image from 3D designer</source>
        <translation>Bild aus dem 3D-Editor einfügen</translation>
    </message>
    <message>
        <source>Image 3D model</source>
        <translation>Bild des 3D-Modells</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Bemaßung</translation>
    </message>
    <message>
        <source>Technical descriptions</source>
        <translation>Technische Beschreibungen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>SheetProjection</name>
    <message>
        <source>Inserting projection</source>
        <translation>Ansicht einfügen</translation>
    </message>
    <message>
        <source>Editing projections</source>
        <translation>Ansichten bearbeiten</translation>
    </message>
    <message>
        <source>Editing projection</source>
        <translation>Ansicht bearbeiten</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Insert projection</source>
        <translation>Ansicht einfügen</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Elektrisch</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Compositions</source>
        <translation>Baugruppen</translation>
    </message>
    <message>
        <source>Reload projections</source>
        <translation>Ansichten neu laden</translation>
    </message>
    <message>
        <source>Complex scheme</source>
        <translation>Gesamtschaltplan</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>SheetTechnicalDescription</name>
    <message>
        <source>Technical description</source>
        <translation>Technische Beschreibung</translation>
    </message>
    <message>
        <source>Edit technical description</source>
        <translation>Technische Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>Technical description:</source>
        <translation>Technische Beschreibung:</translation>
    </message>
</context>
<context>
    <name>SheetTemplateDialog</name>
    <message>
        <source>Please select sheet template to be used, or create an empty one.</source>
        <translation>Bitte wählen Sie die zu verwendende Blattvorlage aus oder erstellen Sie eine leere.</translation>
    </message>
    <message>
        <source>You can modify and save any of those templates, including creating new one.</source>
        <translation>Sie können jede dieser Vorlagen ändern und speichern sowie neue erstellen.</translation>
    </message>
    <message>
        <source>Sheet templates</source>
        <translation>Blattvorlagen</translation>
    </message>
    <message>
        <source>Empty template</source>
        <translation>Leere Vorlage</translation>
    </message>
    <message>
        <source>New sheet</source>
        <translation>Neues Blatt</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>wird gelesen...</translation>
    </message>
</context>
<context>
    <name>SheetTemplatesManager</name>
    <message>
        <source>Import from file...</source>
        <translation>Aus Datei importieren...</translation>
    </message>
    <message>
        <source>Export to file...</source>
        <translation>In Datei exportieren...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>System templates</source>
        <translation>Systemvorlagen</translation>
    </message>
    <message>
        <source>User templates</source>
        <translation>Benutzervorlagen</translation>
    </message>
    <message>
        <source>Importing template sheet file...</source>
        <translation>Blattvorlagendatei wird importiert...</translation>
    </message>
    <message>
        <source>Only sheet template files (*.ytm) can be imported as sheet templates!</source>
        <translation>Nur Blattvorlagendateien (*.ytm) können als Blattvorlagen importiert werden!</translation>
    </message>
    <message>
        <source>Template name %1 already exists. Are you sure you want to overwrite its contest?</source>
        <translation>Die Vorlage %1 existiert bereits. Möchten Sie ihren Inhalt wirklich überschreiben?</translation>
    </message>
    <message>
        <source>Can not import sheet template file!</source>
        <translation>Die Blattvorlagendatei kann nicht importiert werden!</translation>
    </message>
    <message>
        <source>Sheet template %1 was imported successfully</source>
        <translation>Die Blattvorlage %1 wurde erfolgreich importiert</translation>
    </message>
    <message>
        <source>Exporting template sheet file...</source>
        <translation>Blattvorlagendatei wird exportiert...</translation>
    </message>
    <message>
        <source>Sheet template %1 was exported successfully</source>
        <translation>Die Blattvorlage %1 wurde erfolgreich exportiert</translation>
    </message>
    <message>
        <source>Can not export sheet template file!</source>
        <translation>Die Blattvorlagendatei kann nicht exportiert werden!</translation>
    </message>
    <message>
        <source>User sheet template removing...</source>
        <translation>Benutzer-Blattvorlage wird entfernt...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove sheet template: %1?</source>
        <translation>Möchten Sie die Blattvorlage %1 wirklich entfernen?</translation>
    </message>
    <message>
        <source>Can not remove user template!</source>
        <translation>Die Benutzervorlage kann nicht entfernt werden!</translation>
    </message>
    <message>
        <source>User template %1 was removed</source>
        <translation>Die Benutzervorlage %1 wurde entfernt</translation>
    </message>
    <message>
        <source>Successful rename user sheet template</source>
        <translation>Benutzer-Blattvorlage erfolgreich umbenannt</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>Inserting text</source>
        <translation>Text einfügen</translation>
    </message>
    <message>
        <source>Editing texts</source>
        <translation>Texte bearbeiten</translation>
    </message>
    <message>
        <source>Editing text</source>
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>SitesNavigator</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Add new page</source>
        <translation>Neue Seite hinzufügen</translation>
    </message>
    <message>
        <source>Remove current page</source>
        <translation>Aktuelle Seite entfernen</translation>
    </message>
    <message>
        <source>FirstPage</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erste</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Current page</source>
        <translation>Aktuelle Seite</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte</translation>
    </message>
</context>
<context>
    <name>SolutionPermanent</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Select category</source>
        <translation>Kategorie auswählen</translation>
    </message>
</context>
<context>
    <name>SolutionRecord2</name>
    <message>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Add to complex scheme</source>
        <translation>Zum Gesamtschaltplan hinzufügen</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>SolutionsViewerWeb2</name>
    <message>
        <source>Downloading and opening project</source>
        <translation>Projekt wird heruntergeladen und geöffnet</translation>
    </message>
    <message>
        <source>The project address does not belong to the solutions service: %1</source>
        <translation>Die Projektadresse gehört nicht zum Lösungsdienst: %1</translation>
    </message>
    <message>
        <source>The project file is larger than %1 MiB.</source>
        <translation>Die Projektdatei ist größer als %1 MiB.</translation>
    </message>
    <message>
        <source>The solutions service did not send the project (HTTP status %1).</source>
        <translation>Der Lösungsdienst hat das Projekt nicht gesendet (HTTP-Status %1).</translation>
    </message>
</context>
<context>
    <name>SolutionsWidget2</name>
    <message>
        <source>Downloading solutions list</source>
        <translation>Lösungsliste wird heruntergeladen</translation>
    </message>
    <message>
        <source>Select category</source>
        <translation>Kategorie auswählen</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Lösungen</translation>
    </message>
    <message>
        <source>enter filter phrase here...</source>
        <translation>Filterbegriff hier eingeben...</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>No results :( Try changing search criteria or category</source>
        <translation>Keine Ergebnisse :( Ändern Sie die Suchkriterien oder die Kategorie</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Solutions explorer</source>
        <translation>Lösungs-Explorer</translation>
    </message>
</context>
<context>
    <name>StatusTip</name>
    <message>
        <source>Messages history</source>
        <translation>Meldungsverlauf</translation>
    </message>
    <message>
        <source>Cursor position</source>
        <translation>Cursorposition</translation>
    </message>
    <message>
        <source>Distance from last clicked point</source>
        <translation>Abstand vom zuletzt angeklickten Punkt</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
</context>
<context>
    <name>StoredMembers</name>
    <message>
        <source>its stored length is damaged</source>
        <translation>ihre gespeicherte Länge ist beschädigt</translation>
    </message>
</context>
<context>
    <name>TBWidget</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>USR1</source>
        <translation>USR1</translation>
    </message>
    <message>
        <source>USR2</source>
        <translation>USR2</translation>
    </message>
    <message>
        <source>USR3</source>
        <translation>USR3</translation>
    </message>
</context>
<context>
    <name>TaskCompositionLoad</name>
    <message>
        <source>Loading composition</source>
        <translation>Baugruppe wird geladen</translation>
    </message>
    <message>
        <source>Loading compositions</source>
        <translation>Baugruppen werden geladen</translation>
    </message>
    <message>
        <source>Loading electrical symbols</source>
        <translation>Schaltzeichen werden geladen</translation>
    </message>
    <message>
        <source>Loading electric symbol</source>
        <translation>Schaltzeichen wird geladen</translation>
    </message>
    <message>
        <source>Loading project compositions</source>
        <translation>Baugruppen des Projekts werden geladen</translation>
    </message>
    <message>
        <source>Loading project electrical symbols</source>
        <translation>Schaltzeichen des Projekts werden geladen</translation>
    </message>
    <message>
        <source>Loading internal compositions</source>
        <translation>Interne Baugruppen werden geladen</translation>
    </message>
    <message>
        <source>Loading 3d models</source>
        <translation>3D-Modelle werden geladen</translation>
    </message>
</context>
<context>
    <name>TaskViewer</name>
    <message>
        <source>Active TasksOperation: </source>
        <translation>Aktive Aufgaben: </translation>
    </message>
</context>
<context>
    <name>TaskWidget</name>
    <message>
        <source>Cancel task</source>
        <translation>Aufgabe abbrechen</translation>
    </message>
</context>
<context>
    <name>TextEditWidget</name>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
</context>
<context>
    <name>TextGraphicsItem</name>
    <message>
        <source>Special keys</source>
        <translation>Sonderzeichen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>TipFrame</name>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Clear messages list</source>
        <translation>Meldungsliste leeren</translation>
    </message>
    <message>
        <source>Close messages window</source>
        <translation>Meldungsfenster schließen</translation>
    </message>
</context>
<context>
    <name>TitleBlock</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Drawing No.</source>
        <translation>Zeichnungsnr.</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Designed by</source>
        <translation>Erstellt von</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>A4 portrait - frame and title block</source>
        <translation>A4 Hochformat - Rahmen und Schriftfeld</translation>
    </message>
    <message>
        <source>A3 landscape - frame and title block</source>
        <translation>A3 Querformat - Rahmen und Schriftfeld</translation>
    </message>
</context>
<context>
    <name>UserGuideViewer</name>
    <message>
        <source>User guide</source>
        <translation>Benutzerhandbuch</translation>
    </message>
</context>
<context>
    <name>Valuation</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>ValuationPermanent</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>WExchange</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Parameter value changing</source>
        <translation>Parameterwert wird geändert</translation>
    </message>
    <message>
        <source>Choose composition:</source>
        <translation>Baugruppe auswählen:</translation>
    </message>
</context>
<context>
    <name>WExportCSV</name>
    <message>
        <source>Advanced export settings</source>
        <translation>Erweiterte Exporteinstellungen</translation>
    </message>
    <message>
        <source>Include a header row</source>
        <translation>Kopfzeile einschließen</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>, (Default)</source>
        <translation>, (Standard)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>other:</source>
        <translation>anderes:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
</context>
<context>
    <name>WPBool</name>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>WaitWidget</name>
    <message>
        <source>Don&apos;t show this window</source>
        <translation>Dieses Fenster nicht anzeigen</translation>
    </message>
</context>
<context>
    <name>WelcomeWidget</name>
    <message>
        <source>WELCOME!</source>
        <translation>WILLKOMMEN!</translation>
    </message>
    <message>
        <source>Restore last session</source>
        <translation>Letzte Sitzung wiederherstellen</translation>
    </message>
    <message>
        <source>Sample solutions</source>
        <translation>Beispiellösungen</translation>
    </message>
    <message>
        <source>Create empty project</source>
        <translation>Leeres Projekt erstellen</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Aus Datei laden</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Meldungen:</translation>
    </message>
    <message>
        <source>Latest projects:</source>
        <translation>Zuletzt verwendete Projekte:</translation>
    </message>
    <message>
        <source>Program version:</source>
        <translation>Programmversion:</translation>
    </message>
    <message>
        <source>Opening project</source>
        <translation>Projekt wird geöffnet</translation>
    </message>
    <message>
        <source>Program version: %1   Libraries version: %2</source>
        <translation>Programmversion: %1   Bibliotheksversion: %2</translation>
    </message>
    <message>
        <source>Restore session?</source>
        <translation>Sitzung wiederherstellen?</translation>
    </message>
    <message>
        <source>Previous program session (%1) has unexpectedly closed. Do you want to restore it now?</source>
        <translation>Die vorherige Programmsitzung (%1) wurde unerwartet beendet. Möchten Sie sie jetzt wiederherstellen?</translation>
    </message>
    <message>
        <source>Restoring session ...</source>
        <translation>Sitzung wird wiederhergestellt ...</translation>
    </message>
    <message>
        <source>Session read error</source>
        <translation>Fehler beim Lesen der Sitzung</translation>
    </message>
    <message>
        <source>Some error occured during last session recovery.
Session restoring is impossible.</source>
        <translation>Bei der Wiederherstellung der letzten Sitzung ist ein Fehler aufgetreten.
Die Sitzung kann nicht wiederhergestellt werden.</translation>
    </message>
</context>
<context>
    <name>XmlExporter</name>
    <message>
        <source>Some of compositions doesn&apos;t have CDN CODE. Continue anyway?</source>
        <translation>Einige Baugruppen haben keinen CDN-CODE. Trotzdem fortfahren?</translation>
    </message>
</context>
<context>
    <name>ZOKFile</name>
    <message>
        <source>Open file...</source>
        <translation>Datei öffnen...</translation>
    </message>
    <message>
        <source>Could not open file. Check file name and try again.</source>
        <translation>Die Datei konnte nicht geöffnet werden. Überprüfen Sie den Dateinamen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Could not open file. Check whether it is already opened and you have sufficient permission to open the file and try again.</source>
        <translation>Die Datei konnte nicht geöffnet werden. Prüfen Sie, ob sie bereits geöffnet ist und ob Sie ausreichende Berechtigungen zum Öffnen der Datei haben, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Save file...</source>
        <translation>Datei speichern...</translation>
    </message>
    <message>
        <source>Could not save file because write access was not granted. Try again later or change a file name.</source>
        <translation>Die Datei konnte nicht gespeichert werden, da kein Schreibzugriff gewährt wurde. Versuchen Sie es später erneut oder ändern Sie den Dateinamen.</translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1</source>
        <translation>Die Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The data of %1 is too large to be saved: %2 bytes, at most %3.</source>
        <translation>Die Daten von %1 sind zu groß zum Speichern: %2 Byte, höchstens %3.</translation>
    </message>
    <message>
        <source>Incorrect file size: </source>
        <translation>Ungültige Dateigröße: </translation>
    </message>
    <message>
        <source>Unknown file format: %1</source>
        <translation>Unbekanntes Dateiformat: %1</translation>
    </message>
    <message>
        <source>Unsupported file version.
File: %1, required version: %2, your version: %3</source>
        <translation>Nicht unterstützte Dateiversion.
Datei: %1, erforderliche Version: %2, Ihre Version: %3</translation>
    </message>
    <message>
        <source>Unsupported file format: %1 (format: %2)</source>
        <translation>Nicht unterstütztes Dateiformat: %1 (Format: %2)</translation>
    </message>
    <message>
        <source>The file %1 would exceed %2 bytes.</source>
        <translation>Die Datei %1 würde %2 Byte überschreiten.</translation>
    </message>
    <message>
        <source>Frame %1 of %2 is cut short.</source>
        <translation>Frame %1 von %2 ist abgeschnitten.</translation>
    </message>
    <message>
        <source>The data of %1 exceeds %2 bytes.</source>
        <translation>Die Daten von %1 überschreiten %2 Byte.</translation>
    </message>
    <message>
        <source>Frame %1 of %2 cannot be decompressed: %3</source>
        <translation>Frame %1 von %2 kann nicht dekomprimiert werden: %3</translation>
    </message>
</context>
<context>
    <name>cmd::AddCompositionBond</name>
    <message>
        <source>Add composition bonds</source>
        <translation>Befestigungspunkte der Baugruppe hinzufügen</translation>
    </message>
</context>
<context>
    <name>cmd::AddDescriptionItem</name>
    <message>
        <source>Add description item</source>
        <translation>Beschreibungsposition hinzufügen</translation>
    </message>
    <message>
        <source>No description item</source>
        <translation>Keine Beschreibungsposition</translation>
    </message>
</context>
<context>
    <name>cmd::AddDesigner</name>
    <message>
        <source>Add electric scheme</source>
        <translation>Stromlaufplan hinzufügen</translation>
    </message>
    <message>
        <source>Add sheet</source>
        <translation>Blatt hinzufügen</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>Tabelle hinzufügen</translation>
    </message>
    <message>
        <source>Add valuation</source>
        <translation>Kalkulation hinzufügen</translation>
    </message>
</context>
<context>
    <name>cmd::AddElectricComponent</name>
    <message>
        <source>Add electric component</source>
        <translation>Elektrisches Betriebsmittel hinzufügen</translation>
    </message>
</context>
<context>
    <name>cmd::AddElectricalSymbol</name>
    <message>
        <source>Add electrical symbol</source>
        <translation>Schaltzeichen hinzufügen</translation>
    </message>
    <message>
        <source>Cannot add electrical symbol</source>
        <translation>Schaltzeichen kann nicht hinzugefügt werden</translation>
    </message>
</context>
<context>
    <name>cmd::AddElementToElectricGroup</name>
    <message>
        <source>Add element to electrical group</source>
        <translation>Element zur elektrischen Gruppe hinzufügen</translation>
    </message>
</context>
<context>
    <name>cmd::AddFigureToSymbol</name>
    <message>
        <source>Add figure</source>
        <translation>Figur hinzufügen</translation>
    </message>
</context>
<context>
    <name>cmd::AddLabelToSymbol</name>
    <message>
        <source>Add label to symbol</source>
        <translation>Beschriftung zum Schaltzeichen hinzufügen</translation>
    </message>
</context>
<context>
    <name>cmd::AddModel</name>
    <message>
        <source>Add models</source>
        <translation>Modelle hinzufügen</translation>
    </message>
</context>
<context>
    <name>cmd::AddNewPage</name>
    <message>
        <source>Add new page</source>
        <translation>Neue Seite hinzufügen</translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation>Die Ansicht hat kein Blatt</translation>
    </message>
</context>
<context>
    <name>cmd::AddNodeToSymbol</name>
    <message>
        <source>Add node</source>
        <translation>Anschlusspunkt hinzufügen</translation>
    </message>
</context>
<context>
    <name>cmd::AddObject3D</name>
    <message>
        <source>Add compositions</source>
        <translation>Baugruppen hinzufügen</translation>
    </message>
    <message>
        <source>Add composition</source>
        <translation>Baugruppe hinzufügen</translation>
    </message>
    <message>
        <source>Unable to load composition %1 from its library. It was added as it was stored.</source>
        <translation>Die Baugruppe %1 konnte nicht aus ihrer Bibliothek geladen werden. Sie wurde so hinzugefügt, wie sie gespeichert war.</translation>
    </message>
</context>
<context>
    <name>cmd::AddSheetComponent</name>
    <message>
        <source>Add sheet components</source>
        <translation>Blattkomponenten hinzufügen</translation>
    </message>
    <message>
        <source>Add sheet component</source>
        <translation>Blattkomponente hinzufügen</translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation>Die Ansicht hat kein Blatt</translation>
    </message>
</context>
<context>
    <name>cmd::AddSymbolDrawing</name>
    <message>
        <source>Import DXF</source>
        <translation>DXF importieren</translation>
    </message>
</context>
<context>
    <name>cmd::ApplyElectricRotation</name>
    <message>
        <source>Apply rotation permanently</source>
        <translation>Drehung dauerhaft anwenden</translation>
    </message>
</context>
<context>
    <name>cmd::Arrangement</name>
    <message>
        <source>Horizontal arrangement</source>
        <translation>Horizontale Anordnung</translation>
    </message>
    <message>
        <source>Vertical arrangement</source>
        <translation>Vertikale Anordnung</translation>
    </message>
    <message>
        <source>Z arrangement</source>
        <translation>Anordnung entlang Z</translation>
    </message>
    <message>
        <source>Horizontal arrangement - equal distance</source>
        <translation>Horizontale Anordnung – gleiche Abstände</translation>
    </message>
    <message>
        <source>Vertical arrangement - equal distance</source>
        <translation>Vertikale Anordnung – gleiche Abstände</translation>
    </message>
    <message>
        <source>Z arrangement - equal distance</source>
        <translation>Anordnung entlang Z – gleiche Abstände</translation>
    </message>
    <message>
        <source>Horizontal arrangement - left</source>
        <translation>Horizontale Anordnung – links</translation>
    </message>
    <message>
        <source>Horizontal arrangement - right</source>
        <translation>Horizontale Anordnung – rechts</translation>
    </message>
    <message>
        <source>Vertical arrangement - top</source>
        <translation>Vertikale Anordnung – oben</translation>
    </message>
    <message>
        <source>Vertical arrangement - bottom</source>
        <translation>Vertikale Anordnung – unten</translation>
    </message>
    <message>
        <source>Z arrangement - front</source>
        <translation>Anordnung entlang Z – vorne</translation>
    </message>
    <message>
        <source>Z arrangement - back</source>
        <translation>Anordnung entlang Z – hinten</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Align front</source>
        <translation>Vorne ausrichten</translation>
    </message>
    <message>
        <source>Align back</source>
        <translation>Hinten ausrichten</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Horizontal ausrichten</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Vertikal ausrichten</translation>
    </message>
    <message>
        <source>Align depth</source>
        <translation>In der Tiefe ausrichten</translation>
    </message>
    <message>
        <source>Align to left element</source>
        <translation>Am linken Element ausrichten</translation>
    </message>
    <message>
        <source>Align to right element</source>
        <translation>Am rechten Element ausrichten</translation>
    </message>
    <message>
        <source>Align to top element</source>
        <translation>Am oberen Element ausrichten</translation>
    </message>
    <message>
        <source>Align to bottom element</source>
        <translation>Am unteren Element ausrichten</translation>
    </message>
    <message>
        <source>Align to front element</source>
        <translation>Am vorderen Element ausrichten</translation>
    </message>
    <message>
        <source>Align to back element</source>
        <translation>Am hinteren Element ausrichten</translation>
    </message>
</context>
<context>
    <name>cmd::Base</name>
    <message>
        <source>Show on all pages</source>
        <translation>Auf allen Seiten anzeigen</translation>
    </message>
    <message>
        <source>Remove clones from all pages</source>
        <translation>Klone von allen Seiten entfernen</translation>
    </message>
    <message>
        <source>Disconnect clones</source>
        <translation>Klone trennen</translation>
    </message>
    <message>
        <source>Unmerge compositions</source>
        <translation>Baugruppen trennen</translation>
    </message>
    <message>
        <source>Connect component</source>
        <translation>Komponente verbinden</translation>
    </message>
    <message>
        <source>Disonnect component</source>
        <translation>Komponente trennen</translation>
    </message>
    <message>
        <source>Disconnect component</source>
        <translation>Komponente trennen</translation>
    </message>
    <message>
        <source>Generate electrical scheme</source>
        <translation>Stromlaufplan generieren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Merge compositions</source>
        <translation>Baugruppen zusammenführen</translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation>Die Ansicht hat kein Blatt</translation>
    </message>
</context>
<context>
    <name>cmd::CUpdate</name>
    <message>
        <source>Designer sheet update</source>
        <translation>Aktualisierung des Blatt-Editors</translation>
    </message>
    <message>
        <source>Modelview projection update</source>
        <translation>Aktualisierung der Modellansicht</translation>
    </message>
</context>
<context>
    <name>cmd::CentreCrossingSymbol</name>
    <message>
        <source>Move electric components</source>
        <translation>Elektrische Komponenten verschieben</translation>
    </message>
</context>
<context>
    <name>cmd::ChangeParameters</name>
    <message>
        <source>Edit composition parameters</source>
        <translation>Baugruppenparameter bearbeiten</translation>
    </message>
    <message>
        <source>Edit properties</source>
        <translation>Eigenschaften bearbeiten</translation>
    </message>
    <message>
        <source>Missing parameter set or data index for %1 of %2 compositions</source>
        <translation>Parametersatz oder Datenindex fehlt für %1 von %2 Kompositionen</translation>
    </message>
</context>
<context>
    <name>cmd::ClearHoles</name>
    <message>
        <source>Clear holes</source>
        <translation>Ausschnitte entfernen</translation>
    </message>
</context>
<context>
    <name>cmd::CompositionPlacementEdit</name>
    <message>
        <source>Set as base</source>
        <translation>Als Basis festlegen</translation>
    </message>
    <message>
        <source>Reset and block transformations</source>
        <translation>Transformationen zurücksetzen und sperren</translation>
    </message>
    <message>
        <source>Apply current transformations permanently</source>
        <translation>Aktuelle Transformationen dauerhaft anwenden</translation>
    </message>
</context>
<context>
    <name>cmd::CreateModelviewProjection</name>
    <message>
        <source>Creating projection</source>
        <translation>Ansicht wird erstellt</translation>
    </message>
</context>
<context>
    <name>cmd::CutHoles</name>
    <message>
        <source>Cut holes</source>
        <translation>Ausschnitte erstellen</translation>
    </message>
    <message>
        <source>Cutting holes</source>
        <translation>Ausschnitte werden erstellt</translation>
    </message>
</context>
<context>
    <name>cmd::Disconnect</name>
    <message>
        <source>Disconnect element</source>
        <translation>Element trennen</translation>
    </message>
    <message>
        <source>Cannot disconnect this kind of objects</source>
        <translation>Objekte dieser Art können nicht getrennt werden</translation>
    </message>
</context>
<context>
    <name>cmd::Duplicate</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Cannot duplicate</source>
        <translation>Duplizieren nicht möglich</translation>
    </message>
</context>
<context>
    <name>cmd::EditCell</name>
    <message>
        <source>Edit cell contents</source>
        <translation>Zellinhalt bearbeiten</translation>
    </message>
</context>
<context>
    <name>cmd::EditColumn</name>
    <message>
        <source>Move column</source>
        <translation>Spalte verschieben</translation>
    </message>
    <message>
        <source>Rename column</source>
        <translation>Spalte umbenennen</translation>
    </message>
    <message>
        <source>Add column</source>
        <translation>Spalte hinzufügen</translation>
    </message>
    <message>
        <source>Remove column</source>
        <translation>Spalte entfernen</translation>
    </message>
    <message>
        <source>The table has no such column</source>
        <translation>Die Tabelle enthält keine solche Spalte</translation>
    </message>
</context>
<context>
    <name>cmd::EditDescriptionItem</name>
    <message>
        <source>Edit description item</source>
        <translation>Beschreibungsposition bearbeiten</translation>
    </message>
    <message>
        <source>No description item</source>
        <translation>Keine Beschreibungsposition</translation>
    </message>
</context>
<context>
    <name>cmd::EditDesignerSettings</name>
    <message>
        <source>Designer settings change</source>
        <translation>Änderung der Editor-Einstellungen</translation>
    </message>
    <message>
        <source>No designer</source>
        <translation>Keine Ansicht</translation>
    </message>
</context>
<context>
    <name>cmd::EditElectricComponent</name>
    <message>
        <source>Edit electric component</source>
        <translation>Elektrisches Betriebsmittel bearbeiten</translation>
    </message>
</context>
<context>
    <name>cmd::EditFigure</name>
    <message>
        <source>Edit electric figure</source>
        <translation>Elektrische Figur bearbeiten</translation>
    </message>
</context>
<context>
    <name>cmd::EditModel</name>
    <message>
        <source>Edit model</source>
        <translation>Modell bearbeiten</translation>
    </message>
</context>
<context>
    <name>cmd::EditSheetComponent</name>
    <message>
        <source>Edit sheet component</source>
        <translation>Blattkomponente bearbeiten</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Nichts zu bearbeiten</translation>
    </message>
</context>
<context>
    <name>cmd::EditTable</name>
    <message>
        <source>Edit list of export electric wires</source>
        <translation>Liste der zu exportierenden elektrischen Leitungen bearbeiten</translation>
    </message>
    <message>
        <source>Edit list of export compositions</source>
        <translation>Liste der zu exportierenden Baugruppen bearbeiten</translation>
    </message>
    <message>
        <source>Group compositions</source>
        <translation>Baugruppen gruppieren</translation>
    </message>
    <message>
        <source>Ordinal numbers</source>
        <translation>Laufende Nummern</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>cmd::EditValuation</name>
    <message>
        <source>Valuated compositions</source>
        <translation>Bewertete Kompositionen</translation>
    </message>
    <message>
        <source>Typed price</source>
        <translation>Eingegebener Preis</translation>
    </message>
</context>
<context>
    <name>cmd::ElectricElementVerticalMirror</name>
    <message>
        <source>Create mirrored elements</source>
        <translation>Gespiegelte Elemente erstellen</translation>
    </message>
</context>
<context>
    <name>cmd::GenerateElectricalScheme</name>
    <message>
        <source>Cannot generate the electrical scheme: the designer shows no electrical scheme</source>
        <translation>Der Stromlaufplan kann nicht generiert werden: Der Editor zeigt keinen Stromlaufplan</translation>
    </message>
    <message>
        <source>Cannot generate the electrical scheme: %1</source>
        <translation>Der Stromlaufplan kann nicht generiert werden: %1</translation>
    </message>
    <message>
        <source>the power-connection tree holds a cell below itself</source>
        <translation>der Baum der Einspeiseverbindungen enthält eine Zelle unterhalb ihrer selbst</translation>
    </message>
    <message>
        <source>the power-connection tree holds an empty cell</source>
        <translation>der Baum der Einspeiseverbindungen enthält eine leere Zelle</translation>
    </message>
    <message>
        <source>a cell of the power-connection tree has lost its first composition</source>
        <translation>eine Zelle des Baums der Einspeiseverbindungen hat ihre erste Baugruppe verloren</translation>
    </message>
    <message>
        <source>the composition %1 has no element on the scheme</source>
        <translation>die Baugruppe %1 hat kein Element im Plan</translation>
    </message>
    <message>
        <source>the composition %1 is a special symbol, which the layout removes</source>
        <translation>die Baugruppe %1 ist ein Sonderschaltzeichen, das bei der Anordnung entfernt wird</translation>
    </message>
    <message>
        <source>a composition of the cell of %1 stands in more than one cell of the tree</source>
        <translation>eine Baugruppe der Zelle von %1 steht in mehr als einer Zelle des Baums</translation>
    </message>
    <message>
        <source>the composition %1 has no named connection nodes for a group</source>
        <translation>die Baugruppe %1 hat keine benannten Anschlusspunkte für eine Gruppe</translation>
    </message>
    <message>
        <source>the composition %1 stands in more than one cell of the tree</source>
        <translation>die Baugruppe %1 steht in mehr als einer Zelle des Baums</translation>
    </message>
    <message>
        <source>the cell of %1 has no electric group on the scheme</source>
        <translation>die Zelle von %1 hat keine elektrische Gruppe im Plan</translation>
    </message>
    <message>
        <source>the element of %1 has no connection nodes</source>
        <translation>das Element von %1 hat keine Anschlusspunkte</translation>
    </message>
    <message>
        <source>no library manager gives the special symbols</source>
        <translation>keine Bibliotheksverwaltung stellt die Sonderschaltzeichen bereit</translation>
    </message>
    <message>
        <source>the designer is not among the project&apos;s designers</source>
        <translation>der Editor gehört nicht zu den Editoren des Projekts</translation>
    </message>
    <message>
        <source>the special symbol &quot;%1&quot; is missing from the libraries</source>
        <translation>das Sonderschaltzeichen „%1“ fehlt in den Bibliotheken</translation>
    </message>
    <message>
        <source>the special symbol &quot;%1&quot; has no connection node</source>
        <translation>das Sonderschaltzeichen „%1“ hat keinen Anschlusspunkt</translation>
    </message>
</context>
<context>
    <name>cmd::GroupElectricalElements</name>
    <message>
        <source>Group electric elements</source>
        <translation>Elektrische Betriebsmittel gruppieren</translation>
    </message>
    <message>
        <source>Parameters count error: %1:%2 - %3:%4</source>
        <translation>Fehler in der Parameteranzahl: %1:%2 - %3:%4</translation>
    </message>
    <message>
        <source>%1 not contain parameter: %2=%3 from %4</source>
        <translation>%1 enthält den Parameter %2=%3 aus %4 nicht</translation>
    </message>
    <message>
        <source>Electric elements group error</source>
        <translation>Fehler der Betriebsmittelgruppe</translation>
    </message>
    <message>
        <source>Electric elements can not be group:
%1</source>
        <translation>Elektrische Betriebsmittel können nicht gruppiert werden:
%1</translation>
    </message>
    <message>
        <source>Cannot group electric elements</source>
        <translation>Elektrische Betriebsmittel können nicht gruppiert werden</translation>
    </message>
    <message>
        <source>%1: the symbol of &quot;%2&quot; names %3 of its %4 nodes</source>
        <translation>%1: Das Schaltzeichen von „%2“ benennt %3 seiner %4 Anschlusspunkte</translation>
    </message>
</context>
<context>
    <name>cmd::GroupElements</name>
    <message>
        <source>Group</source>
        <translation>Gruppieren</translation>
    </message>
    <message>
        <source>Group sheet components</source>
        <translation>Blattkomponenten gruppieren</translation>
    </message>
</context>
<context>
    <name>cmd::HideElectricElements</name>
    <message>
        <source>Hide electric element</source>
        <translation>Elektrisches Betriebsmittel ausblenden</translation>
    </message>
    <message>
        <source>Show electric element</source>
        <translation>Elektrisches Betriebsmittel einblenden</translation>
    </message>
</context>
<context>
    <name>cmd::InitializeDimensioning</name>
    <message>
        <source>Init dimensioning</source>
        <translation>Bemaßung initialisieren</translation>
    </message>
</context>
<context>
    <name>cmd::MergeNodes</name>
    <message>
        <source>Merge nodes</source>
        <translation>Anschlusspunkte zusammenführen</translation>
    </message>
    <message>
        <source>Cannot merge electric nodes</source>
        <translation>Elektrische Anschlusspunkte können nicht zusammengeführt werden</translation>
    </message>
</context>
<context>
    <name>cmd::MergeOverlappingNodes</name>
    <message>
        <source>Merge overlapping nodes</source>
        <translation>Überlappende Anschlusspunkte zusammenführen</translation>
    </message>
</context>
<context>
    <name>cmd::MergeWires</name>
    <message>
        <source>Merge wires</source>
        <translation>Leitungen zusammenführen</translation>
    </message>
</context>
<context>
    <name>cmd::Move</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
</context>
<context>
    <name>cmd::MoveWireSegment</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
</context>
<context>
    <name>cmd::Paste</name>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste into model 3D designer is not possible!</source>
        <translation>Einfügen in den 3D-Modell-Editor ist nicht möglich!</translation>
    </message>
    <message>
        <source>Paste into electric scheme designer is not possible!</source>
        <translation>Einfügen in den Stromlaufplan-Editor ist nicht möglich!</translation>
    </message>
    <message>
        <source>Paste into sheet designer is not possible!</source>
        <translation>Einfügen in den Blatt-Editor ist nicht möglich!</translation>
    </message>
    <message>
        <source>Paste into complex scheme designer is not possible!</source>
        <translation>Einfügen in den Gesamtschaltplan-Editor ist nicht möglich!</translation>
    </message>
    <message>
        <source>Cannot paste</source>
        <translation>Einfügen nicht möglich</translation>
    </message>
    <message>
        <source>Pasting - Technical Description</source>
        <translation>Einfügen – technische Beschreibung</translation>
    </message>
    <message>
        <source>The project does not contain all of the required elements. Technical Description cannot be pasted</source>
        <translation>Das Projekt enthält nicht alle erforderlichen Elemente. Die technische Beschreibung kann nicht eingefügt werden</translation>
    </message>
</context>
<context>
    <name>cmd::ProjectChangeParameters</name>
    <message>
        <source>Edit project parameters</source>
        <translation>Projektparameter bearbeiten</translation>
    </message>
</context>
<context>
    <name>cmd::PullOutFromLibrary</name>
    <message>
        <source>Push into library</source>
        <translation>Mit Bibliothek verknüpfen</translation>
    </message>
    <message>
        <source>Pull out from library</source>
        <translation>Von der Bibliothek lösen</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveClosedWireLoop</name>
    <message>
        <source>Remove closed loops</source>
        <translation>Geschlossene Schleifen entfernen</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveCompositionBond</name>
    <message>
        <source>Remove composition bonds</source>
        <translation>Befestigungspunkte der Baugruppe entfernen</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveDescriptionItem</name>
    <message>
        <source>Remove description item</source>
        <translation>Beschreibungsposition entfernen</translation>
    </message>
    <message>
        <source>No description item</source>
        <translation>Keine Beschreibungsposition</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveDesigner</name>
    <message>
        <source>Remove electric scheme</source>
        <translation>Stromlaufplan entfernen</translation>
    </message>
    <message>
        <source>Remove sheet</source>
        <translation>Blatt entfernen</translation>
    </message>
    <message>
        <source>Remove table</source>
        <translation>Tabelle entfernen</translation>
    </message>
    <message>
        <source>Remove designer</source>
        <translation>Editor entfernen</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveElectricComponent</name>
    <message>
        <source>Remove electric component</source>
        <translation>Elektrisches Betriebsmittel entfernen</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveElectricalSymbol</name>
    <message>
        <source>Remove electrical symbol</source>
        <translation>Schaltzeichen entfernen</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveElementFromElectricGroup</name>
    <message>
        <source>Remove element from electrical group</source>
        <translation>Element aus elektrischer Gruppe entfernen</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveFigureFromSymbol</name>
    <message>
        <source>Remove figure</source>
        <translation>Figur entfernen</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveLabelFromSymbol</name>
    <message>
        <source>Remove label from symbol</source>
        <translation>Beschriftung vom Schaltzeichen entfernen</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveModel</name>
    <message>
        <source>Remove models</source>
        <translation>Modelle entfernen</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveNodeFromSymbol</name>
    <message>
        <source>Remove node</source>
        <translation>Anschlusspunkt entfernen</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveObject3D</name>
    <message>
        <source>Remove compositions</source>
        <translation>Baugruppen entfernen</translation>
    </message>
</context>
<context>
    <name>cmd::RemovePage</name>
    <message>
        <source>Remove page</source>
        <translation>Seite entfernen</translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation>Die Ansicht hat kein Blatt</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveSheetComponent</name>
    <message>
        <source>Remove sheet component</source>
        <translation>Blattkomponente entfernen</translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation>Die Ansicht hat kein Blatt</translation>
    </message>
</context>
<context>
    <name>cmd::Rename</name>
    <message>
        <source>Rename electric element</source>
        <translation>Elektrisches Betriebsmittel umbenennen</translation>
    </message>
    <message>
        <source>Rename designer</source>
        <translation>Editor umbenennen</translation>
    </message>
    <message>
        <source>Rename composition</source>
        <translation>Baugruppe umbenennen</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>Projekt umbenennen</translation>
    </message>
</context>
<context>
    <name>cmd::Replace</name>
    <message>
        <source>Replace composition</source>
        <translation>Baugruppe austauschen</translation>
    </message>
</context>
<context>
    <name>cmd::ResizeComposition</name>
    <message>
        <source>Resize composition</source>
        <translation>Größe der Baugruppe ändern</translation>
    </message>
</context>
<context>
    <name>cmd::Rotate</name>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
</context>
<context>
    <name>cmd::Scale</name>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
</context>
<context>
    <name>cmd::SetCustomFont</name>
    <message>
        <source>Set custom font</source>
        <translation>Eigene Schriftart festlegen</translation>
    </message>
    <message>
        <source>Set default font</source>
        <translation>Standardschriftart festlegen</translation>
    </message>
</context>
<context>
    <name>cmd::SetProjectLabel</name>
    <message>
        <source>Edit project parameters</source>
        <translation>Projektparameter bearbeiten</translation>
    </message>
</context>
<context>
    <name>cmd::SheetComponentState</name>
    <message>
        <source>Bring to front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperren</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Entsperren</translation>
    </message>
</context>
<context>
    <name>cmd::ShowHide</name>
    <message>
        <source>Hide sheet component</source>
        <translation>Blattkomponente ausblenden</translation>
    </message>
    <message>
        <source>Show sheet component</source>
        <translation>Blattkomponente einblenden</translation>
    </message>
    <message>
        <source>Set transparency</source>
        <translation>Transparenz festlegen</translation>
    </message>
    <message>
        <source>Reset transparency</source>
        <translation>Transparenz zurücksetzen</translation>
    </message>
    <message>
        <source>Hide fronts</source>
        <translation>Fronten ausblenden</translation>
    </message>
    <message>
        <source>Show fronts</source>
        <translation>Fronten einblenden</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Einblenden</translation>
    </message>
</context>
<context>
    <name>cmd::SplitElectricWire</name>
    <message>
        <source>Split wire</source>
        <translation>Leitung teilen</translation>
    </message>
</context>
<context>
    <name>cmd::UngroupElectricalElements</name>
    <message>
        <source>Ungroup electric elements</source>
        <translation>Gruppierung der Betriebsmittel aufheben</translation>
    </message>
    <message>
        <source>Cannot ungroup electric elements</source>
        <translation>Gruppierung der Betriebsmittel kann nicht aufgehoben werden</translation>
    </message>
</context>
<context>
    <name>cmd::UngroupElements</name>
    <message>
        <source>Ungroup</source>
        <translation>Gruppierung aufheben</translation>
    </message>
    <message>
        <source>Ungroup sheet components</source>
        <translation>Gruppierung der Blattkomponenten aufheben</translation>
    </message>
    <message>
        <source>Do you want to ungroup symbols on electrical schemes?</source>
        <translation>Möchten Sie die Gruppierung der Schaltzeichen in den Stromlaufplänen aufheben?</translation>
    </message>
</context>
<context>
    <name>cmd::UnmergeNodes</name>
    <message>
        <source>Unmerge nodes</source>
        <translation>Anschlusspunkte trennen</translation>
    </message>
</context>
<context>
    <name>cmd::UpdateCompositionHoles</name>
    <message>
        <source>Update holes</source>
        <translation>Ausschnitte aktualisieren</translation>
    </message>
    <message>
        <source>Updating holes</source>
        <translation>Ausschnitte werden aktualisiert</translation>
    </message>
</context>
</TS>
