<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Application</name>
    <message>
        <source>Error reports manager</source>
        <translation>Menedżer raportów błędów</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Critical</source>
        <translation>Błąd krytyczny</translation>
    </message>
    <message>
        <source>Unknown exception level</source>
        <translation>Nieznany poziom wyjątku</translation>
    </message>
    <message>
        <source>Log open error</source>
        <translation>Błąd otwarcia dziennika</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Importuj plik</translation>
    </message>
</context>
<context>
    <name>AssistantCompositionLoad</name>
    <message>
        <source>Select appropriate item for </source>
        <translation>Wybierz odpowiedni element dla </translation>
    </message>
    <message>
        <source>The assistant could not load &quot;%1&quot;; nothing further was loaded.</source>
        <translation>Asystent nie mógł wczytać „%1”; nic więcej nie zostało wczytane.</translation>
    </message>
</context>
<context>
    <name>AssistantWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Show all elements at one list</source>
        <translation>Pokaż wszystkie elementy na jednej liście</translation>
    </message>
    <message>
        <source>Updating elements tree</source>
        <translation>Aktualizowanie drzewa elementów</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
    </message>
</context>
<context>
    <name>BaseFile</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Reading: %1</source>
        <translation>Odczyt: %1</translation>
    </message>
    <message>
        <source>Writing: %1</source>
        <translation>Zapis: %1</translation>
    </message>
    <message>
        <source>Unknown file open mode</source>
        <translation>Nieznany tryb otwarcia pliku</translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation>%1 jest folderem</translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation>%1 nie jest zapisywalny</translation>
    </message>
    <message>
        <source>No temporary name is free next to %1</source>
        <translation>Brak wolnej nazwy tymczasowej obok %1</translation>
    </message>
</context>
<context>
    <name>BasicSettings</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interfejs</translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation>Biblioteki</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Designer 3D</source>
        <translation>Projektant 3D</translation>
    </message>
    <message>
        <source>Electric scheme</source>
        <translation>Schemat elektryczny</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Arkusz</translation>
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
        <translation>Język</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polski</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Chorwacki</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Słowacki</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>Reverse roll direction</source>
        <translation>Odwróć kierunek przewijania</translation>
    </message>
    <message>
        <source>Zoom style</source>
        <translation>Sposób powiększania</translation>
    </message>
    <message>
        <source>Zoom in to center, zoom out to center</source>
        <translation>Powiększaj do środka, pomniejszaj do środka</translation>
    </message>
    <message>
        <source>Zoom in to cursor, zoom out to center</source>
        <translation>Powiększaj do kursora, pomniejszaj do środka</translation>
    </message>
    <message>
        <source>Zoom in to cursor, zoom out to cursor</source>
        <translation>Powiększaj do kursora, pomniejszaj do kursora</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Komunikaty</translation>
    </message>
    <message>
        <source>Display confirmation</source>
        <translation>Wyświetlaj potwierdzenie</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończenie programu</translation>
    </message>
    <message>
        <source>Project close</source>
        <translation>Zamknięcie projektu</translation>
    </message>
    <message>
        <source>Project save</source>
        <translation>Zapis projektu</translation>
    </message>
    <message>
        <source>Designer close</source>
        <translation>Zamknięcie projektanta</translation>
    </message>
    <message>
        <source>Opening new toolbox tab before closing previous</source>
        <translation>Otwieranie nowej karty przybornika przed zamknięciem poprzedniej</translation>
    </message>
    <message>
        <source>Show message</source>
        <translation>Pokaż komunikat</translation>
    </message>
    <message>
        <source>Cancel previous</source>
        <translation>Anuluj poprzednią</translation>
    </message>
    <message>
        <source>Confirm previous</source>
        <translation>Zatwierdź poprzednią</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Toolbars style</source>
        <translation>Styl pasków narzędzi</translation>
    </message>
    <message>
        <source>Icon only</source>
        <translation>Tylko ikona</translation>
    </message>
    <message>
        <source>Text beside icon</source>
        <translation>Tekst obok ikony</translation>
    </message>
    <message>
        <source>Text only</source>
        <translation>Tylko tekst</translation>
    </message>
    <message>
        <source>Text under icon</source>
        <translation>Tekst pod ikoną</translation>
    </message>
    <message>
        <source>Don&apos;t show waiting widget</source>
        <translation>Nie pokazuj okna oczekiwania</translation>
    </message>
    <message>
        <source>Show toolbox menu in designer</source>
        <translation>Pokaż menu przybornika w projektancie</translation>
    </message>
    <message>
        <source>Toolbox menu opacity</source>
        <translation>Krycie menu przybornika</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Designer tab position</source>
        <translation>Położenie kart projektantów</translation>
    </message>
    <message>
        <source>Below</source>
        <translation>Na dole</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Z lewej</translation>
    </message>
    <message>
        <source>Bonds type file path:</source>
        <translation>Ścieżka pliku typów wiązań:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Libraries dir path:</source>
        <translation>Ścieżka katalogu bibliotek:</translation>
    </message>
    <message>
        <source>Sample solutions source</source>
        <translation>Źródło przykładowych rozwiązań</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nieokreślone</translation>
    </message>
    <message>
        <source>Network resources</source>
        <translation>Zasoby sieciowe</translation>
    </message>
    <message>
        <source>Local resources</source>
        <translation>Zasoby lokalne</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Use of libraries priorities</source>
        <translation>Uwzględniaj priorytety bibliotek</translation>
    </message>
    <message>
        <source>Results grouping</source>
        <translation>Grupowanie wyników</translation>
    </message>
    <message>
        <source>Sort results in alphabetical order</source>
        <translation>Sortuj wyniki alfabetycznie</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądanie</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nazwy</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Słowa kluczowe</translation>
    </message>
    <message>
        <source>Catalog numbers</source>
        <translation>Numery katalogowe</translation>
    </message>
    <message>
        <source>Show hidden compositions</source>
        <translation>Pokaż ukryte kompozycje</translation>
    </message>
    <message>
        <source>Show hidden libraries</source>
        <translation>Pokaż ukryte biblioteki</translation>
    </message>
    <message>
        <source>Show thumbnails</source>
        <translation>Pokaż miniatury</translation>
    </message>
    <message>
        <source>Show information about errors</source>
        <translation>Pokaż informacje o błędach</translation>
    </message>
    <message>
        <source>Elements by name</source>
        <translation>Elementy według nazwy</translation>
    </message>
    <message>
        <source>Composition name</source>
        <translation>Nazwa kompozycji</translation>
    </message>
    <message>
        <source>Catalog number (if exist)</source>
        <translation>Numer katalogowy (jeśli istnieje)</translation>
    </message>
    <message>
        <source>Indentation value</source>
        <translation>Wielkość wcięcia</translation>
    </message>
    <message>
        <source>Elide mode (when displaying names that don&apos;t fit)</source>
        <translation>Skracanie nazw (gdy nazwa się nie mieści)</translation>
    </message>
    <message>
        <source>Beginning of the name</source>
        <translation>Początek nazwy</translation>
    </message>
    <message>
        <source>End of the name</source>
        <translation>Koniec nazwy</translation>
    </message>
    <message>
        <source>Middle of the name</source>
        <translation>Środek nazwy</translation>
    </message>
    <message>
        <source>Show long names under mouse cursor</source>
        <translation>Pokaż długie nazwy pod kursorem myszy</translation>
    </message>
    <message>
        <source>Don&apos;t show the dialog to create a new project</source>
        <translation>Nie pokazuj okna tworzenia nowego projektu</translation>
    </message>
    <message>
        <source>Enable 3D view</source>
        <translation>Włącz widok 3D</translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation>Ustawienia domyślne</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Units of length</source>
        <translation>Jednostki długości</translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation>milimetr</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>centymetr</translation>
    </message>
    <message>
        <source>decimeter</source>
        <translation>decymetr</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>metr</translation>
    </message>
    <message>
        <source>kilometer</source>
        <translation>kilometr</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>cal</translation>
    </message>
    <message>
        <source>Save thumbnails when saving project</source>
        <translation>Zapisuj miniatury podczas zapisywania projektu</translation>
    </message>
    <message>
        <source>Thumbnail height</source>
        <translation>Wysokość miniatury</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Thumbnail width</source>
        <translation>Szerokość miniatury</translation>
    </message>
    <message>
        <source>Renaming project when saving file</source>
        <translation>Zmiana nazwy projektu podczas zapisywania pliku</translation>
    </message>
    <message>
        <source>ask the user</source>
        <translation>pytaj użytkownika</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>wyłączona</translation>
    </message>
    <message>
        <source>set project name like file name</source>
        <translation>nadaj projektowi nazwę pliku</translation>
    </message>
    <message>
        <source>Exchange composition mode</source>
        <translation>Tryb zamiany kompozycji</translation>
    </message>
    <message>
        <source>enable for single selected composition</source>
        <translation>włączony dla pojedynczej zaznaczonej kompozycji</translation>
    </message>
    <message>
        <source>enable for all selected composition</source>
        <translation>włączony dla wszystkich zaznaczonych kompozycji</translation>
    </message>
    <message>
        <source>Keyboard move step</source>
        <translation>Krok przesuwania klawiaturą</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation>Wygładzanie krawędzi</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>Outlines</source>
        <translation>Kontury</translation>
    </message>
    <message>
        <source>Enable animations</source>
        <translation>Włącz animacje</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>Klatki na sekundę</translation>
    </message>
    <message>
        <source>Frames per animation</source>
        <translation>Klatki na animację</translation>
    </message>
    <message>
        <source>Bounding box selection</source>
        <translation>Zaznaczanie prostopadłościanem otaczającym</translation>
    </message>
    <message>
        <source>Shading</source>
        <translation>Cieniowanie</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>płaskie</translation>
    </message>
    <message>
        <source>smooth</source>
        <translation>gładkie</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>First color</source>
        <translation>Pierwszy kolor</translation>
    </message>
    <message>
        <source>Second color</source>
        <translation>Drugi kolor</translation>
    </message>
    <message>
        <source>Gradient fill method</source>
        <translation>Sposób wypełnienia gradientem</translation>
    </message>
    <message>
        <source>Background image</source>
        <translation>Obraz tła</translation>
    </message>
    <message>
        <source>Image fill method</source>
        <translation>Sposób wypełnienia obrazem</translation>
    </message>
    <message>
        <source>Optimalization</source>
        <translation>Optymalizacja</translation>
    </message>
    <message>
        <source>Disable optimalization delay</source>
        <translation>Opóźnienie wyłączenia optymalizacji</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Definition of small parts</source>
        <translation>Definicja małych części</translation>
    </message>
    <message>
        <source>Percent of compositions volume</source>
        <translation>Procent objętości kompozycji</translation>
    </message>
    <message>
        <source>Maximal dimension</source>
        <translation>Maksymalny wymiar</translation>
    </message>
    <message>
        <source>Enable front frame buffer</source>
        <translation>Włącz bufor ramki przedniej</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operacje</translation>
    </message>
    <message>
        <source>Group electric symbols on electric scheme after compositions grouping</source>
        <translation>Grupuj symbole elektryczne na schemacie elektrycznym po zgrupowaniu kompozycji</translation>
    </message>
    <message>
        <source>Set electric symbol for new composition after merge compositions</source>
        <translation>Ustaw symbol elektryczny dla nowej kompozycji po scaleniu kompozycji</translation>
    </message>
    <message>
        <source>Draw longer segment of wire firstly</source>
        <translation>Rysuj najpierw dłuższy odcinek przewodu</translation>
    </message>
    <message>
        <source>Grid step</source>
        <translation>Krok siatki</translation>
    </message>
    <message>
        <source>Show bounding rects</source>
        <translation>Pokaż prostokąty otaczające</translation>
    </message>
    <message>
        <source>Show electric ID</source>
        <translation>Pokaż identyfikator elektryczny</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Tło:</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Siatka:</translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation>Elementy:</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>Węzły:</translation>
    </message>
    <message>
        <source>Wires:</source>
        <translation>Przewody:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Blocks:</source>
        <translation>Bloki:</translation>
    </message>
    <message>
        <source>Hilight color:</source>
        <translation>Kolor podświetlenia:</translation>
    </message>
    <message>
        <source>Selection color:</source>
        <translation>Kolor zaznaczenia:</translation>
    </message>
    <message>
        <source>Predefined styles: </source>
        <translation>Style predefiniowane: </translation>
    </message>
    <message>
        <source>Hardware acceleration</source>
        <translation>Akceleracja sprzętowa</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Occlusion queries</source>
        <translation>Zapytania o przesłanianie</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Mapa bitowa</translation>
    </message>
    <message>
        <source>Print(or export to PDF) projection as a bitmap</source>
        <translation>Drukuj (lub eksportuj do PDF) rzut jako mapę bitową</translation>
    </message>
    <message>
        <source>Dimensionig zoom</source>
        <translation>Lupa wymiarowania</translation>
    </message>
    <message>
        <source>Hiding delay</source>
        <translation>Opóźnienie ukrywania</translation>
    </message>
    <message>
        <source>Showing delay</source>
        <translation>Opóźnienie pokazywania</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Using unstable versions</source>
        <translation>Używaj wersji niestabilnych</translation>
    </message>
    <message>
        <source>Frequency of update check</source>
        <translation>Częstotliwość sprawdzania aktualizacji</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Raz dziennie</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Raz w tygodniu</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Raz w miesiącu</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesje</translation>
    </message>
    <message>
        <source>Use session system</source>
        <translation>Używaj systemu sesji</translation>
    </message>
    <message>
        <source>Auto save interval</source>
        <translation>Interwał automatycznego zapisu</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Commands history</source>
        <translation>Historia poleceń</translation>
    </message>
    <message>
        <source>Remember last</source>
        <translation>Pamiętaj ostatnie</translation>
    </message>
    <message>
        <source>commands</source>
        <translation>poleceń</translation>
    </message>
    <message>
        <source>Errors reporting</source>
        <translation>Raportowanie błędów</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Sending reports</source>
        <translation>Wysyłanie raportów</translation>
    </message>
    <message>
        <source>Ask before sending</source>
        <translation>Pytaj przed wysłaniem</translation>
    </message>
    <message>
        <source>Automatically sending</source>
        <translation>Wysyłaj automatycznie</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Przywróć ustawienia domyślne</translation>
    </message>
    <message>
        <source>Program restart required</source>
        <translation>Wymagane ponowne uruchomienie programu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>The setting %1 could not be saved.</source>
        <translation>Nie można zapisać ustawienia %1.</translation>
    </message>
    <message>
        <source>Changing settings</source>
        <translation>Zmiana ustawień</translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default values?</source>
        <translation>Czy na pewno chcesz przywrócić wszystkie ustawienia do wartości domyślnych?</translation>
    </message>
    <message>
        <source>The default settings could not be restored.</source>
        <translation>Nie można przywrócić ustawień domyślnych.</translation>
    </message>
    <message>
        <source>Changes will be applied after program restart</source>
        <translation>Zmiany zostaną zastosowane po ponownym uruchomieniu programu</translation>
    </message>
    <message>
        <source>Directory %1 does not exist</source>
        <translation>Katalog %1 nie istnieje</translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation>Plik %1 nie istnieje</translation>
    </message>
    <message>
        <source>Choose a bond type file path</source>
        <translation>Wybierz ścieżkę pliku typów wiązań</translation>
    </message>
    <message>
        <source>Choose a libraries directory path</source>
        <translation>Wybierz ścieżkę katalogu bibliotek</translation>
    </message>
    <message>
        <source>Single color</source>
        <translation>Jednolity kolor</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Diagonal 1</source>
        <translation>Ukośnie 1</translation>
    </message>
    <message>
        <source>Diagonal 2</source>
        <translation>Ukośnie 2</translation>
    </message>
    <message>
        <source>Corner 1</source>
        <translation>Narożnik 1</translation>
    </message>
    <message>
        <source>Corner 2</source>
        <translation>Narożnik 2</translation>
    </message>
    <message>
        <source>Corner 3</source>
        <translation>Narożnik 3</translation>
    </message>
    <message>
        <source>Corner 4</source>
        <translation>Narożnik 4</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Wyśrodkowany</translation>
    </message>
    <message>
        <source>Tiled</source>
        <translation>Sąsiadująco</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>Rozciągnięty</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Pytaj</translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation>Wybierz obraz</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg)</source>
        <translation>Obrazy (*.png *.jpg)</translation>
    </message>
    <message>
        <source>user-defined</source>
        <translation>zdefiniowany przez użytkownika</translation>
    </message>
    <message>
        <source>light</source>
        <translation>jasny</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>ciemny</translation>
    </message>
</context>
<context>
    <name>BondDepth</name>
    <message>
        <source>Greater than or equal</source>
        <translation>Większy lub równy</translation>
    </message>
    <message>
        <source>Less than or equal</source>
        <translation>Mniejszy lub równy</translation>
    </message>
    <message>
        <source>Equal</source>
        <translation>Równy</translation>
    </message>
</context>
<context>
    <name>BondTypeWidget</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Click to select</source>
        <translation>Kliknij, aby wybrać</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation>Dodaj nową grupę</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remove selected group</source>
        <translation>Usuń zaznaczoną grupę</translation>
    </message>
    <message>
        <source>Set bond types from other bond</source>
        <translation>Ustaw typy wiązań z innego wiązania</translation>
    </message>
    <message>
        <source>Set bond types from other bond types</source>
        <translation>Ustaw typy wiązań z typów innego wiązania</translation>
    </message>
    <message>
        <source>Set bond types from other bond connected types</source>
        <translation>Ustaw typy wiązań z typów połączonych innego wiązania</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupa %1</translation>
    </message>
    <message>
        <source>Groups count: %1</source>
        <translation>Liczba grup: %1</translation>
    </message>
</context>
<context>
    <name>CAnglePlane</name>
    <message>
        <source>Angle</source>
        <translation>Kąt</translation>
    </message>
</context>
<context>
    <name>CBondDepth</name>
    <message>
        <source>Level 1</source>
        <translation>Poziom 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Poziom 2</translation>
    </message>
    <message>
        <source>Level 1+</source>
        <translation>Poziom 1+</translation>
    </message>
    <message>
        <source>Level 2-</source>
        <translation>Poziom 2-</translation>
    </message>
    <message>
        <source>Level 2+</source>
        <translation>Poziom 2+</translation>
    </message>
    <message>
        <source>Bond level</source>
        <translation>Poziom wiązania</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
</context>
<context>
    <name>CCompBondFigures</name>
    <message>
        <source>Bonds</source>
        <translation>Wiązania</translation>
    </message>
    <message>
        <source>Bonds in the old version</source>
        <translation>Wiązania w starej wersji</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figura</translation>
    </message>
    <message>
        <source>Bonds type</source>
        <translation>Typ wiązań</translation>
    </message>
    <message>
        <source>Bonds level</source>
        <translation>Poziom wiązań</translation>
    </message>
    <message>
        <source>Maximum connection count</source>
        <translation>Maksymalna liczba połączeń</translation>
    </message>
    <message>
        <source>Connection radius</source>
        <translation>Promień połączenia</translation>
    </message>
    <message>
        <source>Bond types</source>
        <translation>Typy wiązań</translation>
    </message>
    <message>
        <source>Connected with</source>
        <translation>Połączone z</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupa %1</translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation>Dodaj nową grupę</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Usuń grupę</translation>
    </message>
    <message>
        <source>Set bond types from other bond</source>
        <translation>Ustaw typy wiązań z innego wiązania</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
</context>
<context>
    <name>CCompositionList</name>
    <message>
        <source>Composition</source>
        <translation>Kompozycja</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Usuń wszystkie</translation>
    </message>
</context>
<context>
    <name>CDimensioning</name>
    <message>
        <source>Basic settings</source>
        <translation>Ustawienia podstawowe</translation>
    </message>
    <message>
        <source>Dimension type</source>
        <translation>Typ wymiaru</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatyczny</translation>
    </message>
    <message>
        <source>Euclid-auto</source>
        <translation>Euklidesowy-automatyczny</translation>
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
        <translation>Rodzaj wymiaru</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>Radius</source>
        <translation>Promień</translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation>Średnica</translation>
    </message>
    <message>
        <source>Edge length</source>
        <translation>Długość krawędzi</translation>
    </message>
    <message>
        <source>Inserting main dimensions</source>
        <translation>Wstawianie wymiarów głównych</translation>
    </message>
    <message>
        <source>Show hidden points and lines</source>
        <translation>Pokaż ukryte punkty i linie</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Offset value for lines</source>
        <translation>Wartość odsunięcia linii</translation>
    </message>
    <message>
        <source>Use offset</source>
        <translation>Użyj odsunięcia</translation>
    </message>
    <message>
        <source>Show unit</source>
        <translation>Pokaż jednostkę</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
</context>
<context>
    <name>CDrawSetting</name>
    <message>
        <source>Drawing settings</source>
        <translation>Ustawienia rysowania</translation>
    </message>
    <message>
        <source>Line size %1</source>
        <translation>Grubość linii %1</translation>
    </message>
    <message>
        <source>Line size </source>
        <translation>Grubość linii </translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Kolor </translation>
    </message>
    <message>
        <source>Line sample </source>
        <translation>Próbka linii </translation>
    </message>
    <message>
        <source>Pen style </source>
        <translation>Styl pióra </translation>
    </message>
    <message>
        <source>Pen cap style </source>
        <translation>Styl zakończenia pióra </translation>
    </message>
    <message>
        <source>Pen join style </source>
        <translation>Styl połączenia pióra </translation>
    </message>
    <message>
        <source>Line start style </source>
        <translation>Styl początku linii </translation>
    </message>
    <message>
        <source>Line end style </source>
        <translation>Styl końca linii </translation>
    </message>
    <message>
        <source>Fill color </source>
        <translation>Kolor wypełnienia </translation>
    </message>
    <message>
        <source>No fill</source>
        <translation>Bez wypełnienia</translation>
    </message>
    <message>
        <source>Brush style </source>
        <translation>Styl pędzla </translation>
    </message>
    <message>
        <source>Fill sample </source>
        <translation>Próbka wypełnienia </translation>
    </message>
</context>
<context>
    <name>CElectricLabel</name>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
</context>
<context>
    <name>CFontSetting</name>
    <message>
        <source>Font settings</source>
        <translation>Ustawienia czcionki</translation>
    </message>
    <message>
        <source>Font </source>
        <translation>Czcionka </translation>
    </message>
    <message>
        <source>Size </source>
        <translation>Rozmiar </translation>
    </message>
    <message>
        <source>Style </source>
        <translation>Styl </translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation>Przekreślenie</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Wyrównanie</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Wyrównaj do prawej</translation>
    </message>
    <message>
        <source>Color </source>
        <translation>Kolor </translation>
    </message>
    <message>
        <source>Background color </source>
        <translation>Kolor tła </translation>
    </message>
</context>
<context>
    <name>CInvert</name>
    <message>
        <source>Invert</source>
        <translation>Odwróć</translation>
    </message>
</context>
<context>
    <name>CList</name>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation>Usuń wszystkie</translation>
    </message>
</context>
<context>
    <name>CPenStyle</name>
    <message>
        <source>Solid line</source>
        <translation>Linia ciągła</translation>
    </message>
    <message>
        <source>No line</source>
        <translation>Brak linii</translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation>Linia kreskowa</translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation>Linia kropkowa</translation>
    </message>
    <message>
        <source>Dash, dot line</source>
        <translation>Linia kreska-kropka</translation>
    </message>
    <message>
        <source>Dash, two dots line</source>
        <translation>Linia kreska-dwie kropki</translation>
    </message>
</context>
<context>
    <name>CPlane</name>
    <message>
        <source>Plane</source>
        <translation>Płaszczyzna</translation>
    </message>
</context>
<context>
    <name>CPrintExportSettings</name>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation>Tryb kolorów</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Skala szarości</translation>
    </message>
</context>
<context>
    <name>CProjectionProperties</name>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Line size</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <source>Hide fronts</source>
        <translation>Ukryj fronty</translation>
    </message>
    <message>
        <source>Enable transparency</source>
        <translation>Włącz przezroczystość</translation>
    </message>
    <message>
        <source>Compositions tree</source>
        <translation>Drzewo kompozycji</translation>
    </message>
    <message>
        <source>Electric schemes group column count</source>
        <translation>Liczba kolumn grupy schematów elektrycznych</translation>
    </message>
    <message>
        <source>Electric schemes group spacing</source>
        <translation>Odstęp grupy schematów elektrycznych</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Obramowanie</translation>
    </message>
    <message>
        <source>Table line width</source>
        <translation>Grubość linii tabeli</translation>
    </message>
    <message>
        <source>Cells line width</source>
        <translation>Grubość linii komórek</translation>
    </message>
    <message>
        <source>Table line style</source>
        <translation>Styl linii tabeli</translation>
    </message>
    <message>
        <source>Cells line style</source>
        <translation>Styl linii komórek</translation>
    </message>
    <message>
        <source>Border color</source>
        <translation>Kolor obramowania</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Kolor wypełnienia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
</context>
<context>
    <name>CRotate</name>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>right</source>
        <translation>w prawo</translation>
    </message>
    <message>
        <source>left</source>
        <translation>w lewo</translation>
    </message>
</context>
<context>
    <name>CScale</name>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
</context>
<context>
    <name>CSheetSettings</name>
    <message>
        <source>Sheet settings</source>
        <translation>Ustawienia arkusza</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Szablony</translation>
    </message>
    <message>
        <source>Paper format</source>
        <translation>Format papieru</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>current</source>
        <translation>bieżący</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusty</translation>
    </message>
</context>
<context>
    <name>CSheetTechnicalDescItems</name>
    <message>
        <source>Items</source>
        <translation>Pozycje</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>szt.</translation>
    </message>
    <message>
        <source>Description header</source>
        <translation>Nagłówek opisu</translation>
    </message>
    <message>
        <source>Move item up</source>
        <translation>Przesuń pozycję w górę</translation>
    </message>
    <message>
        <source>Move item down</source>
        <translation>Przesuń pozycję w dół</translation>
    </message>
    <message>
        <source>Move item to top</source>
        <translation>Przesuń pozycję na początek</translation>
    </message>
    <message>
        <source>Move item to bottom</source>
        <translation>Przesuń pozycję na koniec</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Attached</source>
        <translation>Przypisana</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>Projection number: %1</source>
        <translation>Numer rzutu: %1</translation>
    </message>
    <message>
        <source>Unknown composition!</source>
        <translation>Nieznana kompozycja!</translation>
    </message>
    <message>
        <source>Adding item to the technical description</source>
        <translation>Dodawanie pozycji do opisu technicznego</translation>
    </message>
    <message>
        <source>Set default name</source>
        <translation>Ustaw nazwę domyślną</translation>
    </message>
</context>
<context>
    <name>CTechnicalDescripton</name>
    <message>
        <source>Basic settings</source>
        <translation>Ustawienia podstawowe</translation>
    </message>
    <message>
        <source>Technical description</source>
        <translation>Opis techniczny</translation>
    </message>
    <message>
        <source>Add new</source>
        <translation>Dodaj nową</translation>
    </message>
    <message>
        <source>Auto generate</source>
        <translation>Generuj automatycznie</translation>
    </message>
    <message>
        <source>Draw arrows</source>
        <translation>Rysuj strzałki</translation>
    </message>
    <message>
        <source>Use of anonymous composition</source>
        <translation>Używaj kompozycji anonimowych</translation>
    </message>
    <message>
        <source>Use virtual compositions</source>
        <translation>Używaj kompozycji wirtualnych</translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation>Porównuj parametry</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Beginning of a line style</source>
        <translation>Styl początku linii</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>End of line style</source>
        <translation>Styl końca linii</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Podkreślenie</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Okrąg</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Element name according to</source>
        <translation>Nazwa elementu według</translation>
    </message>
    <message>
        <source>Composition name</source>
        <translation>Nazwa kompozycji</translation>
    </message>
    <message>
        <source>Code number</source>
        <translation>Numer katalogowy</translation>
    </message>
    <message>
        <source>Code number Composition name</source>
        <translation>Numer katalogowy Nazwa kompozycji</translation>
    </message>
    <message>
        <source>Composition name Code number</source>
        <translation>Nazwa kompozycji Numer katalogowy</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
</context>
<context>
    <name>CToolList</name>
    <message>
        <source>Save as default</source>
        <translation>Zapisz jako domyślne</translation>
    </message>
</context>
<context>
    <name>CTreeWidgetCompositions</name>
    <message>
        <source>Filter...</source>
        <translation>Filtr...</translation>
    </message>
</context>
<context>
    <name>CabinetSelector</name>
    <message>
        <source>Cabinet selection wizard</source>
        <translation>Kreator doboru szafy</translation>
    </message>
    <message>
        <source>picture</source>
        <translation>obraz</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation>Dodaj zaznaczoną</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Adding to project</source>
        <translation>Dodawanie do projektu</translation>
    </message>
    <message>
        <source>This wizard will help you choose the right cabinet for you.
In the next steps please select appropriate parameters.</source>
        <translation>Ten kreator pomoże Ci dobrać odpowiednią szafę.
W kolejnych krokach wybierz odpowiednie parametry.</translation>
    </message>
    <message>
        <source>Any</source>
        <translation>Dowolny</translation>
    </message>
    <message>
        <source>No open project with a 3D view to add the cabinet to.</source>
        <translation>Brak otwartego projektu z widokiem 3D, do którego można dodać szafę.</translation>
    </message>
</context>
<context>
    <name>CheckMovrel</name>
    <message>
        <source>Updater</source>
        <translation>Aktualizator</translation>
    </message>
    <message>
        <source>Current version is up to date</source>
        <translation>Zainstalowana wersja jest aktualna</translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <source>Select color</source>
        <translation>Wybierz kolor</translation>
    </message>
</context>
<context>
    <name>CommandManager</name>
    <message>
        <source>Project is published</source>
        <translation>Projekt jest opublikowany</translation>
    </message>
    <message>
        <source>Any modification on this project will cause removing previously assigned unique sheet number. Do you want to proceed?</source>
        <translation>Każda modyfikacja tego projektu spowoduje usunięcie przypisanego wcześniej unikatowego numeru arkusza. Czy chcesz kontynuować?</translation>
    </message>
</context>
<context>
    <name>CommandsHistory</name>
    <message>
        <source>Command cannot be executed at this point!</source>
        <translation>W tym momencie nie można wykonać polecenia!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
</context>
<context>
    <name>CompBondsSetting</name>
    <message>
        <source>Composition bonds</source>
        <translation>Wiązania kompozycji</translation>
    </message>
    <message>
        <source>Get all types from other bond</source>
        <translation>Pobierz wszystkie typy z innego wiązania</translation>
    </message>
    <message>
        <source>Bond type</source>
        <translation>Typ wiązania</translation>
    </message>
    <message>
        <source>Connected with</source>
        <translation>Połączone z</translation>
    </message>
    <message>
        <source>Bond type settings</source>
        <translation>Ustawienia typu wiązania</translation>
    </message>
    <message>
        <source>Point between points</source>
        <translation>Punkt pomiędzy punktami</translation>
    </message>
    <message>
        <source>Segment points</source>
        <translation>Punkty odcinka</translation>
    </message>
    <message>
        <source>Selection type</source>
        <translation>Typ zaznaczenia</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Odcinki</translation>
    </message>
    <message>
        <source>Planes</source>
        <translation>Płaszczyzny</translation>
    </message>
    <message>
        <source>Controls point</source>
        <translation>Punkt kontrolny</translation>
    </message>
    <message>
        <source>Center plane point</source>
        <translation>Punkt środkowy płaszczyzny</translation>
    </message>
    <message>
        <source>Segment between control points</source>
        <translation>Odcinek między punktami kontrolnymi</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Zaznaczenie</translation>
    </message>
    <message>
        <source>Maximum connection count</source>
        <translation>Maksymalna liczba połączeń</translation>
    </message>
    <message>
        <source>0 = unlimited</source>
        <translation>0 = bez ograniczeń</translation>
    </message>
    <message>
        <source>Connection radius</source>
        <translation>Promień połączenia</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>View and edit</source>
        <translation>Podgląd i edycja</translation>
    </message>
    <message>
        <source>Bonds type</source>
        <translation>Typ wiązań</translation>
    </message>
    <message>
        <source>Bonds level</source>
        <translation>Poziom wiązań</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Edit composition bonds</source>
        <translation>Edytuj wiązania kompozycji</translation>
    </message>
</context>
<context>
    <name>ComplexSchemePermanent</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Grid step</source>
        <translation>Krok siatki</translation>
    </message>
    <message>
        <source>Add scheme from project</source>
        <translation>Dodaj schemat z projektu</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>Currently opened projects:</source>
        <translation>Aktualnie otwarte projekty:</translation>
    </message>
    <message>
        <source>Add new sheet</source>
        <translation>Dodaj nowy arkusz</translation>
    </message>
    <message>
        <source>Sample solutions</source>
        <translation>Przykładowe rozwiązania</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operacje</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Obróć w lewo</translation>
    </message>
</context>
<context>
    <name>Composition</name>
    <message>
        <source>UNDEFINED INTERNALID: </source>
        <translation>NIEUSTALONE INTERNALID: </translation>
    </message>
    <message>
        <source>REPEATED INTERNALID!!! IN THE COMPOSITION</source>
        <translation>POWTARZAJĄCE SIĘ INTERNALID!!! W KOMPOZYCJI</translation>
    </message>
    <message>
        <source>Problem with the internalID of a composition</source>
        <translation>Problem z internalID kompozycji</translation>
    </message>
    <message>
        <source>A problem with the internalID of the updated composition was found. The internalID-CUID pairs of the old and the new composition do not match. </source>
        <translation>Wykryto problem z internalID aktualizowanej kompozycji. Pary internalID-CUID nie pasują w starej i nowej kompozycji. </translation>
    </message>
    <message>
        <source>The problem may make the projects that use these compositions work incorrectly, if the composition is a virtual composition. </source>
        <translation>Problem może spowodować nieprawidłowe działanie projektów, kŧóre uzywają tych kompozycji, o ile kompozycja jest kompozycją wirtualną. </translation>
    </message>
    <message>
        <source>Try to assign the internalIDs automatically?</source>
        <translation>Czy spróbować automatycznie przydzielić internalID?</translation>
    </message>
</context>
<context>
    <name>CompositionCutHole</name>
    <message>
        <source>Cut a hole in the %1</source>
        <translation>Wytnij otwór w kompozycji %1</translation>
    </message>
    <message>
        <source>Hole settings</source>
        <translation>Ustawienia otworu</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margines</translation>
    </message>
    <message>
        <source>Hole type</source>
        <translation>Typ otworu</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Prostopadłościan</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Walec</translation>
    </message>
    <message>
        <source>Cylinder orientation</source>
        <translation>Orientacja walca</translation>
    </message>
    <message>
        <source>Height of the cylinder parallel to the X</source>
        <translation>Wysokość walca równoległa do osi X</translation>
    </message>
    <message>
        <source>Height of the cylinder parallel to the Y</source>
        <translation>Wysokość walca równoległa do osi Y</translation>
    </message>
    <message>
        <source>Height of the cylinder parallel to the Z</source>
        <translation>Wysokość walca równoległa do osi Z</translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation>Nieokreślona</translation>
    </message>
    <message>
        <source>Hole will be add after selecting the composition</source>
        <translation>Otwór zostanie dodany po zaznaczeniu kompozycji</translation>
    </message>
    <message>
        <source>New holes</source>
        <translation>Nowe otwory</translation>
    </message>
    <message>
        <source>Existing holes</source>
        <translation>Istniejące otwory</translation>
    </message>
</context>
<context>
    <name>CompositionDetail</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>CompositionEditProperties</name>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Klucz</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Właściciel</translation>
    </message>
    <message>
        <source>Inherited</source>
        <translation>Dziedziczony</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
</context>
<context>
    <name>CompositionGroup</name>
    <message>
        <source>member %1 of a group</source>
        <translation>element %1 grupy</translation>
    </message>
</context>
<context>
    <name>CompositionResizing</name>
    <message>
        <source>Composition resizing</source>
        <translation>Zmiana rozmiaru kompozycji</translation>
    </message>
    <message>
        <source>Composition name</source>
        <translation>Nazwa kompozycji</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Wymiary</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Outer radius</source>
        <translation>Promień zewnętrzny</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Inner radius</source>
        <translation>Promień wewnętrzny</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Krok</translation>
    </message>
</context>
<context>
    <name>CompositionResizingZoneEdit</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Resizing zones</source>
        <translation>Strefy zmiany rozmiaru</translation>
    </message>
    <message>
        <source>Zone points</source>
        <translation>Punkty strefy</translation>
    </message>
    <message>
        <source>Select two points from composition</source>
        <translation>Wybierz dwa punkty kompozycji</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Controls point</source>
        <translation>Punkt kontrolny</translation>
    </message>
    <message>
        <source>Center plane point</source>
        <translation>Punkt środkowy płaszczyzny</translation>
    </message>
    <message>
        <source>Point between points</source>
        <translation>Punkt pomiędzy punktami</translation>
    </message>
</context>
<context>
    <name>CompositionRotate</name>
    <message>
        <source>Compositions rotate</source>
        <translation>Obrót kompozycji</translation>
    </message>
    <message>
        <source>Composition rotate</source>
        <translation>Obrót kompozycji</translation>
    </message>
    <message>
        <source>Axes of rotation</source>
        <translation>Osie obrotu</translation>
    </message>
    <message>
        <source>Angle OX</source>
        <translation>Kąt OX</translation>
    </message>
    <message>
        <source>Angle OY</source>
        <translation>Kąt OY</translation>
    </message>
    <message>
        <source>Angle OZ</source>
        <translation>Kąt OZ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
</context>
<context>
    <name>Designer3D</name>
    <message>
        <source>3D View</source>
        <translation>Widok 3D</translation>
    </message>
</context>
<context>
    <name>DesignerComplex</name>
    <message>
        <source>Complex scheme</source>
        <translation>Schemat kompleksowy</translation>
    </message>
</context>
<context>
    <name>DesignerElectric</name>
    <message>
        <source>Electric scheme</source>
        <translation>Schemat elektryczny</translation>
    </message>
    <message>
        <source>DXF files (*.dxf)</source>
        <translation>Pliki DXF (*.dxf)</translation>
    </message>
    <message>
        <source>Export to DXF</source>
        <translation>Eksportuj do DXF</translation>
    </message>
    <message>
        <source>The scheme could not be exported to %1</source>
        <translation>Nie udało się wyeksportować schematu do %1</translation>
    </message>
</context>
<context>
    <name>DesignerExport</name>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Edit list of export composition</source>
        <translation>Edytuj listę kompozycji do eksportu</translation>
    </message>
    <message>
        <source>Electric wires</source>
        <translation>Przewody elektryczne</translation>
    </message>
    <message>
        <source>Wire: %1</source>
        <translation>Przewód: %1</translation>
    </message>
    <message>
        <source>Export has to be updated...</source>
        <translation>Eksport wymaga aktualizacji...</translation>
    </message>
    <message>
        <source>Project modified. Designer tables will be refreshed.</source>
        <translation>Projekt został zmodyfikowany. Tabele projektanta zostaną odświeżone.</translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation>Plik CSV został zapisany</translation>
    </message>
    <message>
        <source>CSV file is not saved!</source>
        <translation>Plik CSV nie został zapisany!</translation>
    </message>
</context>
<context>
    <name>DesignerPrice</name>
    <message>
        <source>Valuation</source>
        <translation>Wycena</translation>
    </message>
    <message>
        <source>Components to valuate</source>
        <translation>Komponenty do wyceny</translation>
    </message>
    <message>
        <source>Electric wires</source>
        <translation>Przewody elektryczne</translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation>Plik CSV został zapisany</translation>
    </message>
    <message>
        <source>CSV file is not saved!</source>
        <translation>Plik CSV nie został zapisany!</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Lp.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Unit price [PLN]</source>
        <translation>Cena za sztukę[PLN]</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Price [PLN]</source>
        <translation>Cena[PLN]</translation>
    </message>
    <message>
        <source>Price typed in: double-click to change it</source>
        <translation>Cena wpisana ręcznie: kliknij dwukrotnie, aby ją zmienić</translation>
    </message>
    <message>
        <source>Not in the price list: double-click to type a price</source>
        <translation>Brak w cenniku: kliknij dwukrotnie, aby wpisać cenę</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>SUMA:</translation>
    </message>
    <message>
        <source>Not a price: %1</source>
        <translation>To nie jest cena: %1</translation>
    </message>
</context>
<context>
    <name>DesignerSheet</name>
    <message>
        <source>Sheet</source>
        <translation>Arkusz</translation>
    </message>
</context>
<context>
    <name>DesignerSheetTool</name>
    <message>
        <source>Sheet has to be updated...</source>
        <translation>Arkusz wymaga aktualizacji...</translation>
    </message>
    <message>
        <source>Project modified. Do you want to refresh sheet now?</source>
        <translation>Projekt został zmodyfikowany. Czy chcesz teraz odświeżyć arkusz?</translation>
    </message>
    <message>
        <source>New elements added. Sheet has to be updated...</source>
        <translation>Dodano nowe elementy. Arkusz wymaga aktualizacji...</translation>
    </message>
    <message>
        <source>Project modified. Do you want to add new elements to all projections?</source>
        <translation>Projekt został zmodyfikowany. Czy chcesz dodać nowe elementy do wszystkich rzutów?</translation>
    </message>
</context>
<context>
    <name>DialogDropOptions</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Number of copies of the composition</source>
        <translation>Liczba kopii kompozycji</translation>
    </message>
    <message>
        <source>Add to project</source>
        <translation>Dodaj do projektu</translation>
    </message>
</context>
<context>
    <name>DialogEditParameter</name>
    <message>
        <source>Edit composition parameter</source>
        <translation>Edytuj parametr kompozycji</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Rodzaj:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Właściciel:</translation>
    </message>
    <message>
        <source>Model 3D</source>
        <translation>Model 3D</translation>
    </message>
    <message>
        <source>Electric scheme</source>
        <translation>Schemat elektryczny</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Inherited:</source>
        <translation>Dziedziczony:</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Key:</source>
        <translation>Klucz:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Wartość:</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Szczegóły</translation>
    </message>
    <message>
        <source>Set empty</source>
        <translation>Ustaw pustą</translation>
    </message>
    <message>
        <source>Decimals:</source>
        <translation>Miejsca dziesiętne:</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>Maks.:</translation>
    </message>
    <message>
        <source>Metric prefixes:</source>
        <translation>Przedrostki metryczne:</translation>
    </message>
    <message>
        <source>Base unit:</source>
        <translation>Jednostka podstawowa:</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Combination</source>
        <translation>Kombinacja</translation>
    </message>
    <message>
        <source>List name</source>
        <translation>Nazwa listy</translation>
    </message>
    <message>
        <source>Add value to list</source>
        <translation>Dodaj wartość do listy</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Remove value from list</source>
        <translation>Usuń wartość z listy</translation>
    </message>
    <message>
        <source>Add empty value to list</source>
        <translation>Dodaj pustą wartość do listy</translation>
    </message>
    <message>
        <source>Empty</source>
        <translation>Pusta</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>Exchangeable</source>
        <translation>Wymienna</translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation>Bez ograniczeń</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Stała</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation>Logiczny</translation>
    </message>
    <message>
        <source>Parameter %1 does not support the type %2</source>
        <translation>Parametr %1 nie obsługuje typu %2</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Unknown parameter kind or modify type</source>
        <translation>Nieznany rodzaj parametru lub typ modyfikacji</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Key parameter: %1 already exists</source>
        <translation>Parametr o kluczu %1 już istnieje</translation>
    </message>
    <message>
        <source>Combination list parameter type can not be inherited!</source>
        <translation>Parametr typu lista kombinacji nie może być dziedziczony!</translation>
    </message>
</context>
<context>
    <name>DialogGetText</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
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
        <translation>Otwieranie nowej karty przybornika...</translation>
    </message>
    <message>
        <source>Previous edition was not completed.</source>
        <translation>Poprzednia edycja nie została zakończona.</translation>
    </message>
    <message>
        <source>Do you want to confirm previous changes?</source>
        <translation>Czy chcesz zatwierdzić poprzednie zmiany?</translation>
    </message>
</context>
<context>
    <name>DialogSolutionsSource</name>
    <message>
        <source>Choose a  solutions source</source>
        <translation>Wybierz źródło rozwiązań</translation>
    </message>
    <message>
        <source>Network resources</source>
        <translation>Zasoby sieciowe</translation>
    </message>
    <message>
        <source>Local resources</source>
        <translation>Zasoby lokalne</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Zapamiętaj mój wybór</translation>
    </message>
</context>
<context>
    <name>DxfImportTally</name>
    <message>
        <source>%1 line</source>
        <translation>%1 × linia</translation>
    </message>
    <message>
        <source>%1 lines</source>
        <translation>%1 × linia</translation>
    </message>
    <message>
        <source>%1 arc</source>
        <translation>%1 × łuk</translation>
    </message>
    <message>
        <source>%1 arcs</source>
        <translation>%1 × łuk</translation>
    </message>
    <message>
        <source>%1 circle</source>
        <translation>%1 × okrąg</translation>
    </message>
    <message>
        <source>%1 circles</source>
        <translation>%1 × okrąg</translation>
    </message>
    <message>
        <source>%1 ellipse</source>
        <translation>%1 × elipsa</translation>
    </message>
    <message>
        <source>%1 ellipses</source>
        <translation>%1 × elipsa</translation>
    </message>
    <message>
        <source>%1 point</source>
        <translation>%1 × punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 × punkt</translation>
    </message>
    <message>
        <source>%1 polyline</source>
        <translation>%1 × polilinia</translation>
    </message>
    <message>
        <source>%1 polylines</source>
        <translation>%1 × polilinia</translation>
    </message>
    <message>
        <source>%1 spline</source>
        <translation>%1 × splajn</translation>
    </message>
    <message>
        <source>%1 splines</source>
        <translation>%1 × splajn</translation>
    </message>
    <message>
        <source>%1 block insert</source>
        <translation>%1 × wstawienie bloku</translation>
    </message>
    <message>
        <source>%1 block inserts</source>
        <translation>%1 × wstawienie bloku</translation>
    </message>
    <message>
        <source>%1 text</source>
        <translation>%1 × tekst</translation>
    </message>
    <message>
        <source>%1 texts</source>
        <translation>%1 × tekst</translation>
    </message>
    <message>
        <source>%1 dimension</source>
        <translation>%1 × wymiar</translation>
    </message>
    <message>
        <source>%1 dimensions</source>
        <translation>%1 × wymiar</translation>
    </message>
    <message>
        <source>%1 hatch</source>
        <translation>%1 × kreskowanie</translation>
    </message>
    <message>
        <source>%1 hatches</source>
        <translation>%1 × kreskowanie</translation>
    </message>
    <message>
        <source>%1 solid</source>
        <translation>%1 × wypełniony wielokąt</translation>
    </message>
    <message>
        <source>%1 solids</source>
        <translation>%1 × wypełniony wielokąt</translation>
    </message>
    <message>
        <source>%1 trace</source>
        <translation>%1 × pas (TRACE)</translation>
    </message>
    <message>
        <source>%1 traces</source>
        <translation>%1 × pas (TRACE)</translation>
    </message>
    <message>
        <source>%1 3D face</source>
        <translation>%1 × ściana 3D</translation>
    </message>
    <message>
        <source>%1 3D faces</source>
        <translation>%1 × ściana 3D</translation>
    </message>
    <message>
        <source>%1 leader</source>
        <translation>%1 × linia odniesienia</translation>
    </message>
    <message>
        <source>%1 leaders</source>
        <translation>%1 × linia odniesienia</translation>
    </message>
    <message>
        <source>%1 image</source>
        <translation>%1 × obraz</translation>
    </message>
    <message>
        <source>%1 images</source>
        <translation>%1 × obraz</translation>
    </message>
    <message>
        <source>%1 ray</source>
        <translation>%1 × półprosta</translation>
    </message>
    <message>
        <source>%1 rays</source>
        <translation>%1 × półprosta</translation>
    </message>
    <message>
        <source>%1 construction line</source>
        <translation>%1 × prosta konstrukcyjna</translation>
    </message>
    <message>
        <source>%1 construction lines</source>
        <translation>%1 × prosta konstrukcyjna</translation>
    </message>
    <message>
        <source>nothing taken</source>
        <translation>nic nie pobrano</translation>
    </message>
    <message>
        <source>%1 taken</source>
        <translation>pobrano: %1</translation>
    </message>
    <message>
        <source>%1; %2 not taken</source>
        <translation>%1; pominięto: %2</translation>
    </message>
    <message>
        <source>%1 %2 entity</source>
        <translation>%1 obiekt %2</translation>
    </message>
    <message>
        <source>%1 %2 entities</source>
        <translation>%1 obiekty %2</translation>
    </message>
    <message>
        <source>%1 entity of another kind</source>
        <translation>%1 obiekt innego rodzaju</translation>
    </message>
    <message>
        <source>%1 entities of other kinds</source>
        <translation>%1 obiekty innych rodzajów</translation>
    </message>
</context>
<context>
    <name>ElectricArcDraw</name>
    <message>
        <source>Arc</source>
        <translation>Łuk</translation>
    </message>
</context>
<context>
    <name>ElectricCircleDraw</name>
    <message>
        <source>Circle</source>
        <translation>Okrąg</translation>
    </message>
</context>
<context>
    <name>ElectricElementLabelDraw</name>
    <message>
        <source>Edit label</source>
        <translation>Edytuj etykietę</translation>
    </message>
    <message>
        <source>Use %1 signs to insert parameter value (%1parameter key%1)</source>
        <translation>Użyj znaków %1, aby wstawić wartość parametru (%1klucz parametru%1)</translation>
    </message>
</context>
<context>
    <name>ElectricElementNodeDraw</name>
    <message>
        <source>Adding node to electric element</source>
        <translation>Dodawanie węzła do elementu elektrycznego</translation>
    </message>
    <message>
        <source>Editing electric element node</source>
        <translation>Edycja węzła elementu elektrycznego</translation>
    </message>
    <message>
        <source>Node name</source>
        <translation>Nazwa węzła</translation>
    </message>
    <message>
        <source>Complex scheme node</source>
        <translation>Węzeł schematu kompleksowego</translation>
    </message>
</context>
<context>
    <name>ElectricElementSymbolEdit</name>
    <message>
        <source>Edit electrical symbol</source>
        <translation>Edytuj symbol elektryczny</translation>
    </message>
    <message>
        <source>Electrical symbols library:</source>
        <translation>Biblioteka symboli elektrycznych:</translation>
    </message>
</context>
<context>
    <name>ElectricElementsLabelEdit</name>
    <message>
        <source>Electric elements font edit</source>
        <translation>Edycja czcionki elementów elektrycznych</translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation>Przywróć domyślne</translation>
    </message>
</context>
<context>
    <name>ElectricGroup</name>
    <message>
        <source>EMPTY</source>
        <translation>PUSTA</translation>
    </message>
</context>
<context>
    <name>ElectricLineDraw</name>
    <message>
        <source>Editing segments</source>
        <translation>Edycja odcinków</translation>
    </message>
    <message>
        <source>Drawing line segments</source>
        <translation>Rysowanie odcinków linii</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Zamknięta</translation>
    </message>
</context>
<context>
    <name>ElectricPermament</name>
    <message>
        <source>Grid step</source>
        <translation>Krok siatki</translation>
    </message>
    <message>
        <source>Generate electric scheme</source>
        <translation>Generuj schemat elektryczny</translation>
    </message>
    <message>
        <source>Select element or function</source>
        <translation>Wybierz element lub funkcję</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operacje</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
</context>
<context>
    <name>ElectricRectangleDraw</name>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
</context>
<context>
    <name>ElectricSchemeAddBlock</name>
    <message>
        <source>Electric block</source>
        <translation>Blok elektryczny</translation>
    </message>
    <message>
        <source>Line style</source>
        <translation>Styl linii</translation>
    </message>
</context>
<context>
    <name>ElectricSchemeAddLabel</name>
    <message>
        <source>Electric scheme label</source>
        <translation>Etykieta schematu elektrycznego</translation>
    </message>
    <message>
        <source>Edit electric scheme label</source>
        <translation>Edytuj etykietę schematu elektrycznego</translation>
    </message>
</context>
<context>
    <name>ElectricSchemeAddWire</name>
    <message>
        <source>Add wire</source>
        <translation>Dodaj przewód</translation>
    </message>
    <message>
        <source>Edit wire</source>
        <translation>Edytuj przewód</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
    </message>
    <message>
        <source>Veins count</source>
        <translation>Liczba żył</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Add electric wire</source>
        <translation>Dodaj przewód elektryczny</translation>
    </message>
</context>
<context>
    <name>ElectricSchemeParser</name>
    <message>
        <source>Names conflict. Current name: </source>
        <translation>Konflikt nazw. Bieżąca nazwa: </translation>
    </message>
    <message>
        <source> New posible name: </source>
        <translation> Nowa możliwa nazwa: </translation>
    </message>
    <message>
        <source>Do you wish to leave current name?</source>
        <translation>Czy chcesz pozostawić bieżącą nazwę?</translation>
    </message>
    <message>
        <source>Names conflict</source>
        <translation>Konflikt nazw</translation>
    </message>
    <message>
        <source>Names conflict occured</source>
        <translation>Wystąpił konflikt nazw</translation>
    </message>
    <message>
        <source> AND </source>
        <translation> ORAZ </translation>
    </message>
</context>
<context>
    <name>ErrorRaportDialog</name>
    <message>
        <source>Sending errors report...</source>
        <translation>Wysyłanie raportu błędów...</translation>
    </message>
    <message>
        <source>Current session finished with an error. Please send this error report to help us improve application. Any of your private data, such as projects contents, address nor contact data, won&apos;t be sent.

Please also fill in additional comment to provide extra informations, which you think could be usefull. </source>
        <translation>Bieżąca sesja zakończyła się błędem. Wyślij ten raport błędu, aby pomóc nam ulepszyć program. Żadne Twoje prywatne dane, takie jak zawartość projektów, adres czy dane kontaktowe, nie zostaną wysłane.

Dopisz również komentarz z dodatkowymi informacjami, które Twoim zdaniem mogą być przydatne. </translation>
    </message>
    <message>
        <source>Example: How to reproduce exception</source>
        <translation>Przykład: jak odtworzyć wyjątek</translation>
    </message>
    <message>
        <source>Comments (for example: how do this error appears)</source>
        <translation>Komentarz (na przykład: jak pojawia się ten błąd)</translation>
    </message>
    <message>
        <source>Show contents of the report</source>
        <translation>Pokaż zawartość raportu</translation>
    </message>
    <message>
        <source>Thank You For Your Error Report!</source>
        <translation>Dziękujemy za przesłanie raportu błędu!</translation>
    </message>
    <message>
        <source>We have received your error report and will correct the error as soon as possible.</source>
        <translation>Otrzymaliśmy Twój raport błędu i jak najszybciej poprawimy błąd.</translation>
    </message>
    <message>
        <source>Restart application</source>
        <translation>Uruchom program ponownie</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Previous session finished with an error. Please send this error report to help us improve application. Any of your private data, such as projects contents, address nor contact data, won&apos;t be sent.

Please also fill in additional comment to provide extra informations, which you think could be usefull.</source>
        <translation>Poprzednia sesja zakończyła się błędem. Wyślij ten raport błędu, aby pomóc nam ulepszyć program. Żadne Twoje prywatne dane, takie jak zawartość projektów, adres czy dane kontaktowe, nie zostaną wysłane.

Dopisz również komentarz z dodatkowymi informacjami, które Twoim zdaniem mogą być przydatne.</translation>
    </message>
    <message>
        <source>Your error report cannot be sent at this moment.</source>
        <translation>Nie można teraz wysłać raportu błędu.</translation>
    </message>
    <message>
        <source>We have received your error report. This error has been already fixed in version %1.</source>
        <translation>Otrzymaliśmy Twój raport błędu. Ten błąd został już poprawiony w wersji %1.</translation>
    </message>
    <message>
        <source>Restart program?</source>
        <translation>Uruchomić program ponownie?</translation>
    </message>
    <message>
        <source>Do you want to restart application now?</source>
        <translation>Czy chcesz teraz ponownie uruchomić program?</translation>
    </message>
</context>
<context>
    <name>ExchangeCompositions</name>
    <message>
        <source>Selected compositions</source>
        <translation>Zaznaczone kompozycje</translation>
    </message>
    <message>
        <source>Parameter value change</source>
        <translation>Zmiana wartości parametru</translation>
    </message>
    <message>
        <source>This action may remove an item from electric group.
Do you want to continue?</source>
        <translation>Ta operacja może usunąć element z grupy elektrycznej.
Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Update to latest versions</source>
        <translation>Aktualizuj do najnowszych wersji</translation>
    </message>
    <message>
        <source>Edit properties</source>
        <translation>Edytuj właściwości</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export to file...</source>
        <translation>Eksport do pliku...</translation>
    </message>
    <message>
        <source>Output file format:</source>
        <translation>Format pliku wyjściowego:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientacja:</translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation>Tryb kolorów:</translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation>Nazwa pliku wyjściowego:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Image JPG</source>
        <translation>Obraz JPG</translation>
    </message>
    <message>
        <source>Image PNG</source>
        <translation>Obraz PNG</translation>
    </message>
    <message>
        <source>Export electric scheme</source>
        <translation>Eksportuj schemat elektryczny</translation>
    </message>
    <message>
        <source>Export complex scheme</source>
        <translation>Eksportuj schemat kompleksowy</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Pozioma</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Pionowa</translation>
    </message>
    <message>
        <source>Export sheet</source>
        <translation>Eksportuj arkusz</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>Export table</source>
        <translation>Eksportuj tabelę</translation>
    </message>
    <message>
        <source>Export price</source>
        <translation>Eksportuj wycenę</translation>
    </message>
    <message>
        <source>Save output file path</source>
        <translation>Zapisz ścieżkę pliku wyjściowego</translation>
    </message>
    <message>
        <source>The filename %1 already exists. Do you want to overwrite it?</source>
        <translation>Plik %1 już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Directory %1 doesn&apos;t exist! Change destination path</source>
        <translation>Katalog %1 nie istnieje! Zmień ścieżkę docelową</translation>
    </message>
    <message>
        <source>Export to file %1 error!</source>
        <translation>Błąd eksportu do pliku %1!</translation>
    </message>
    <message>
        <source>Export to file %1 started</source>
        <translation>Rozpoczęto eksport do pliku %1</translation>
    </message>
    <message>
        <source>Export to file %1 finished successfully</source>
        <translation>Eksport do pliku %1 zakończył się pomyślnie</translation>
    </message>
</context>
<context>
    <name>ExportPermanent</name>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Add new column</source>
        <translation>Dodaj nową kolumnę</translation>
    </message>
    <message>
        <source>Remove column</source>
        <translation>Usuń kolumnę</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Group compositions</source>
        <translation>Grupuj kompozycje</translation>
    </message>
    <message>
        <source>Ordinal numbers</source>
        <translation>Liczby porządkowe</translation>
    </message>
    <message>
        <source>User column</source>
        <translation>Kolumna użytkownika</translation>
    </message>
</context>
<context>
    <name>FileExplorer</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Parent dir</source>
        <translation>Katalog nadrzędny</translation>
    </message>
    <message>
        <source>My computer</source>
        <translation>Mój komputer</translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Projects folder</source>
        <translation>Folder projektów</translation>
    </message>
    <message>
        <source>Increase icon size</source>
        <translation>Zwiększ rozmiar ikon</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Decrease icon size</source>
        <translation>Zmniejsz rozmiar ikon</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Set as default projects folder</source>
        <translation>Ustaw jako domyślny folder projektów</translation>
    </message>
    <message>
        <source>Set as default compositions folder</source>
        <translation>Ustaw jako domyślny folder kompozycji</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>Open composition</source>
        <translation>Otwórz kompozycję</translation>
    </message>
    <message>
        <source>Compositions folder</source>
        <translation>Folder kompozycji</translation>
    </message>
</context>
<context>
    <name>FileSaveDialog</name>
    <message>
        <source>File name:</source>
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>%1 already exists. 
Do you want to replace it?</source>
        <translation>%1 już istnieje. 
Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>FrameProgramStart</name>
    <message>
        <source>RUNNING APPLICATION</source>
        <translation>URUCHAMIANIE PROGRAMU</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>2.0.1801</source>
        <translation>2.0.1801</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source>ZOK2 running...</source>
        <translation>Uruchamianie ZOK2...</translation>
    </message>
</context>
<context>
    <name>FrameProgress</name>
    <message>
        <source>Tasks</source>
        <translation>Zadania</translation>
    </message>
</context>
<context>
    <name>GetElectricSymbolDialog</name>
    <message>
        <source>Add electric symbol for new composition</source>
        <translation>Dodaj symbol elektryczny dla nowej kompozycji</translation>
    </message>
    <message>
        <source>Choose electric symbol for new composition from internal compositions:</source>
        <translation>Wybierz symbol elektryczny dla nowej kompozycji spośród kompozycji wewnętrznych:</translation>
    </message>
    <message>
        <source>Show all symbols</source>
        <translation>Pokaż wszystkie symbole</translation>
    </message>
</context>
<context>
    <name>LibrariesExplorer</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation>Akcesoria</translation>
    </message>
    <message>
        <source>Cabinets</source>
        <translation>Szafy</translation>
    </message>
    <message>
        <source>Electrical equipment</source>
        <translation>Aparatura elektryczna</translation>
    </message>
    <message>
        <source>Electrical symbols</source>
        <translation>Symbole elektryczne</translation>
    </message>
    <message>
        <source>Private library</source>
        <translation>Biblioteka prywatna</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Wyniki wyszukiwania</translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Loading library %1</source>
        <translation>Wczytywanie biblioteki %1</translation>
    </message>
    <message>
        <source>Library version %1 is not supporting. Please update the program and try again.</source>
        <translation>Wersja biblioteki %1 nie jest obsługiwana. Zaktualizuj program i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Cannot load one of the internal component of:</source>
        <translation>Nie można wczytać jednego z komponentów wewnętrznych:</translation>
    </message>
    <message>
        <source>Please try to update the program</source>
        <translation>Spróbuj zaktualizować program</translation>
    </message>
    <message>
        <source>Program version is older than version of currently loaded composition</source>
        <translation>Wersja programu jest starsza niż wersja aktualnie wczytywanej kompozycji</translation>
    </message>
    <message>
        <source>Unavailable images count: %1! Maybe your libraries is damaged... :( Try program update</source>
        <translation>Liczba niedostępnych obrazów: %1! Biblioteki mogą być uszkodzone... :( Spróbuj zaktualizować program</translation>
    </message>
</context>
<context>
    <name>LibraryFile</name>
    <message>
        <source>The file %1 would exceed %2 bytes.</source>
        <translation>Plik %1 przekroczyłby %2 bajtów.</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Wczytywanie pliku</translation>
    </message>
    <message>
        <source>Library file %1 was saved in a newer version. Some data may be not supported. Do you want to load this library?</source>
        <translation>Plik biblioteki %1 został zapisany w nowszej wersji. Niektóre dane mogą nie być obsługiwane. Czy chcesz wczytać tę bibliotekę?</translation>
    </message>
    <message>
        <source>Library not loaded: %1.
(File was saved in a newer version. Some data may be lost)</source>
        <translation>Nie wczytano biblioteki: %1.
(Plik został zapisany w nowszej wersji. Niektóre dane mogą zostać utracone)</translation>
    </message>
    <message>
        <source>There was a problem during loading library from: %1. Please update the program and try again.</source>
        <translation>Wystąpił problem podczas wczytywania biblioteki z: %1. Zaktualizuj program i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>frame %1 is cut short</source>
        <translation>ramka %1 jest obcięta</translation>
    </message>
    <message>
        <source>frame %1 cannot be decompressed: %2</source>
        <translation>nie można zdekompresować ramki %1: %2</translation>
    </message>
    <message>
        <source>Library file %1 is damaged: %2</source>
        <translation>Plik biblioteki %1 jest uszkodzony: %2</translation>
    </message>
    <message>
        <source>The signature of library file %1 does not match its data.</source>
        <translation>Podpis pliku biblioteki %1 nie odpowiada jego danym.</translation>
    </message>
</context>
<context>
    <name>LibraryManager</name>
    <message>
        <source>Error while loading libraries. Two or more libraries have the same library key. Latest library loaded.</source>
        <translation>Błąd podczas wczytywania bibliotek. Co najmniej dwie biblioteki mają ten sam klucz. Wczytano ostatnią bibliotekę.</translation>
    </message>
    <message>
        <source>Dependencies error. Cannot find library required by composition. Composition will not be loaded.</source>
        <translation>Błąd zależności. Nie można znaleźć biblioteki wymaganej przez kompozycję. Kompozycja nie zostanie wczytana.</translation>
    </message>
    <message>
        <source>Dependencies error. Library version less then required by composition. Trying to load composition from old library.</source>
        <translation>Błąd zależności. Wersja biblioteki jest niższa niż wymagana przez kompozycję. Próba wczytania kompozycji ze starej biblioteki.</translation>
    </message>
    <message>
        <source>Failed to load composition. Cannot find required library.</source>
        <comment>Failed to load composition. Cannot find required library.</comment>
        <translation>Nie udało się wczytać kompozycji. Nie można znaleźć wymaganej biblioteki.</translation>
    </message>
    <message>
        <source>Failed to load composition. Cannot find composition in this database.</source>
        <comment>Failed to load composition. Cannot find composition in this database.</comment>
        <translation>Nie udało się wczytać kompozycji. Nie można znaleźć kompozycji w tej bazie danych.</translation>
    </message>
    <message>
        <source>Bond definition file is not loaded</source>
        <translation>Plik definicji wiązań nie jest wczytany</translation>
    </message>
    <message>
        <source>Loading libraries info</source>
        <translation>Wczytywanie informacji o bibliotekach</translation>
    </message>
    <message>
        <source>Loading electric symbols</source>
        <translation>Wczytywanie symboli elektrycznych</translation>
    </message>
    <message>
        <source>Failed to load electric symbols. Try to update the program: </source>
        <translation>Nie udało się wczytać symboli elektrycznych. Spróbuj zaktualizować program: </translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>Level up</source>
        <translation>Poziom wyżej</translation>
    </message>
    <message>
        <source>Private library</source>
        <translation>Biblioteka prywatna</translation>
    </message>
</context>
<context>
    <name>LibrarySymbols</name>
    <message>
        <source>Dependencies error. Cannot find electric symbol. Please try to update the program</source>
        <translation>Błąd zależności. Nie można znaleźć symbolu elektrycznego. Spróbuj zaktualizować program</translation>
    </message>
</context>
<context>
    <name>LibrarySymbolsExplorerTree</name>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>LibrarySymbolsExplorerWidget</name>
    <message>
        <source>Filter...</source>
        <translation>Filtr...</translation>
    </message>
</context>
<context>
    <name>LineEditClear</name>
    <message>
        <source>Option</source>
        <translation>Opcja</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Key words</source>
        <translation>Słowa kluczowe</translation>
    </message>
    <message>
        <source>Catalog number</source>
        <translation>Numer katalogowy</translation>
    </message>
</context>
<context>
    <name>ListSelector</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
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
        <translation>Przeglądarka rozwiązań</translation>
    </message>
    <message>
        <source>Solution database cannot be opened! %1</source>
        <translation>Nie można otworzyć bazy danych rozwiązań! %1</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>New project...</source>
        <translation>Nowy projekt...</translation>
    </message>
    <message>
        <source>Last opened ...</source>
        <translation>Ostatnio otwierane ...</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edycja</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panele</translation>
    </message>
    <message>
        <source>Projection</source>
        <translation>Rzut</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteka</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Composition</source>
        <translation>Kompozycja</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Add scheme from project</source>
        <translation>Dodaj schemat z projektu</translation>
    </message>
    <message>
        <source>Open electric scheme from project file</source>
        <translation>Otwórz schemat elektryczny z pliku projektu</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operacje</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Rysuj</translation>
    </message>
    <message>
        <source>Add operation</source>
        <translation>Dodaj operację</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Find in electric scheme</source>
        <translation>Znajdź na schemacie elektrycznym</translation>
    </message>
    <message>
        <source>Composition group</source>
        <translation>Grupa kompozycji</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operacja</translation>
    </message>
    <message>
        <source>Sketchbook</source>
        <translation>Szkicownik</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etykieta</translation>
    </message>
    <message>
        <source>Electric wire</source>
        <translation>Przewód elektryczny</translation>
    </message>
    <message>
        <source>Electric element</source>
        <translation>Element elektryczny</translation>
    </message>
    <message>
        <source>Electric element node</source>
        <translation>Węzeł elementu elektrycznego</translation>
    </message>
    <message>
        <source>Electric group</source>
        <translation>Grupa elektryczna</translation>
    </message>
    <message>
        <source>Electric scheme</source>
        <translation>Schemat elektryczny</translation>
    </message>
    <message>
        <source>Add electrical symbol</source>
        <translation>Dodaj symbol elektryczny</translation>
    </message>
    <message>
        <source>Switchgear scheme</source>
        <translation>Schemat rozdzielnicy</translation>
    </message>
    <message>
        <source>Bond</source>
        <translation>Wiązanie</translation>
    </message>
    <message>
        <source>Sheet element</source>
        <translation>Element arkusza</translation>
    </message>
    <message>
        <source>Model 3D projection</source>
        <translation>Rzut modelu 3D</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Arkusz</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Strony</translation>
    </message>
    <message>
        <source>Scene</source>
        <translation>Scena</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Rozmieść</translation>
    </message>
    <message>
        <source>Align</source>
        <translation>Wyrównaj</translation>
    </message>
    <message>
        <source>Align to element</source>
        <translation>Wyrównaj do elementu</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Scene element</source>
        <translation>Element sceny</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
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
        <source>Hide composition preview</source>
        <translation>Ukryj podgląd kompozycji</translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Szukaj...</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Toolbox</source>
        <translation>Przybornik</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Model operations</source>
        <translation>Operacje na modelu</translation>
    </message>
    <message>
        <source>Bonds</source>
        <translation>Wiązania</translation>
    </message>
    <message>
        <source>Scene mode</source>
        <translation>Tryb sceny</translation>
    </message>
    <message>
        <source>Objects position</source>
        <translation>Położenie obiektów</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Rysowanie</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save all</source>
        <translation>Zapisz wszystkie</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Zamknij projekt</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>New switchboard project</source>
        <translation>Nowy projekt rozdzielnicy</translation>
    </message>
    <message>
        <source>New complex scheme project</source>
        <translation>Nowy projekt schematu kompleksowego</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation>Dopasuj widok</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Siatka</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Przyciągaj do siatki</translation>
    </message>
    <message>
        <source>Show all compositions</source>
        <translation>Pokaż wszystkie kompozycje</translation>
    </message>
    <message>
        <source>Hide fronts</source>
        <translation>Ukryj fronty</translation>
    </message>
    <message>
        <source>Next project tab</source>
        <translation>Następna karta projektu</translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation>Ctrl+Tab</translation>
    </message>
    <message>
        <source>Previous project tab</source>
        <translation>Poprzednia karta projektu</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Backtab</source>
        <translation>Ctrl+Shift+Backtab</translation>
    </message>
    <message>
        <source>Next designer</source>
        <translation>Następny projektant</translation>
    </message>
    <message>
        <source>Previous designer</source>
        <translation>Poprzedni projektant</translation>
    </message>
    <message>
        <source>Show files</source>
        <translation>Pokaż pliki</translation>
    </message>
    <message>
        <source>Show libraries</source>
        <translation>Pokaż biblioteki</translation>
    </message>
    <message>
        <source>Show project tree</source>
        <translation>Pokaż drzewo projektu</translation>
    </message>
    <message>
        <source>Show information</source>
        <translation>Pokaż informacje</translation>
    </message>
    <message>
        <source>Show toolbox</source>
        <translation>Pokaż przybornik</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewy</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawy</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation>Izometria</translation>
    </message>
    <message>
        <source>Isometric mirror</source>
        <translation>Izometria lustrzana</translation>
    </message>
    <message>
        <source>Dimetric</source>
        <translation>Dimetria</translation>
    </message>
    <message>
        <source>Dimetric mirror</source>
        <translation>Dimetria lustrzana</translation>
    </message>
    <message>
        <source>Edit private library</source>
        <translation>Edytuj bibliotekę prywatną</translation>
    </message>
    <message>
        <source>Collapse current tree</source>
        <translation>Zwiń bieżące drzewo</translation>
    </message>
    <message>
        <source>Collapse all trees</source>
        <translation>Zwiń wszystkie drzewa</translation>
    </message>
    <message>
        <source>Composition name</source>
        <translation>Nazwa kompozycji</translation>
    </message>
    <message>
        <source>Catalog number</source>
        <translation>Numer katalogowy</translation>
    </message>
    <message>
        <source>Add to project</source>
        <translation>Dodaj do projektu</translation>
    </message>
    <message>
        <source>Add to project...</source>
        <translation>Dodaj do projektu...</translation>
    </message>
    <message>
        <source>Add new composition</source>
        <translation>Dodaj nową kompozycję</translation>
    </message>
    <message>
        <source>Open composition</source>
        <translation>Otwórz kompozycję</translation>
    </message>
    <message>
        <source>Update to latest version</source>
        <translation>Aktualizuj do najnowszej wersji</translation>
    </message>
    <message>
        <source>Update electrical symbols to latest versions</source>
        <translation>Aktualizuj symbole elektryczne do najnowszych wersji</translation>
    </message>
    <message>
        <source>Complex project updating</source>
        <translation>Aktualizowanie projektu kompleksowego</translation>
    </message>
    <message>
        <source>Add new electric scheme</source>
        <translation>Dodaj nowy schemat elektryczny</translation>
    </message>
    <message>
        <source>Add new sheet</source>
        <translation>Dodaj nowy arkusz</translation>
    </message>
    <message>
        <source>Add new table</source>
        <translation>Dodaj nową tabelę</translation>
    </message>
    <message>
        <source>Add new valuation</source>
        <translation>Dodaj nową wycenę</translation>
    </message>
    <message>
        <source>Project rename</source>
        <translation>Zmiana nazwy projektu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Create recipe</source>
        <translation>Utwórz recepturę</translation>
    </message>
    <message>
        <source>Edit parameters</source>
        <translation>Edytuj parametry</translation>
    </message>
    <message>
        <source>Cabinet selection wizard</source>
        <translation>Kreator doboru szafy</translation>
    </message>
    <message>
        <source>Work with modelview 3D</source>
        <translation>Pracuj z widokiem modelu 3D</translation>
    </message>
    <message>
        <source>Open switchgear project</source>
        <translation>Otwórz projekt rozdzielnicy</translation>
    </message>
    <message>
        <source>Apply operations</source>
        <translation>Zastosuj operacje</translation>
    </message>
    <message>
        <source>Model properties</source>
        <translation>Właściwości modelu</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Okrąg</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Odcinek</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Łuk</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blok</translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation>Walec</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Przesunięcie</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Union</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Różnica</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>Część wspólna</translation>
    </message>
    <message>
        <source>Extrude</source>
        <translation>Wyciągnięcie</translation>
    </message>
    <message>
        <source>Paste into composition</source>
        <translation>Wklej do kompozycji</translation>
    </message>
    <message>
        <source>Find composition</source>
        <translation>Znajdź kompozycję</translation>
    </message>
    <message>
        <source>New composition</source>
        <translation>Nowa kompozycja</translation>
    </message>
    <message>
        <source>From file...</source>
        <translation>Z pliku...</translation>
    </message>
    <message>
        <source>New model</source>
        <translation>Nowy model</translation>
    </message>
    <message>
        <source>Electric representation</source>
        <translation>Reprezentacja elektryczna</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Cut a hole</source>
        <translation>Wytnij otwór</translation>
    </message>
    <message>
        <source>Pull out from the library</source>
        <translation>Odłącz od biblioteki</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Y</source>
        <translation>Ctrl+Shift+Y</translation>
    </message>
    <message>
        <source>Set as base</source>
        <translation>Ustaw jako bazowe</translation>
    </message>
    <message>
        <source>Add to private library</source>
        <translation>Dodaj do biblioteki prywatnej</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation>Rozdziel</translation>
    </message>
    <message>
        <source>Save composition</source>
        <translation>Zapisz kompozycję</translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation>Ctrl+Alt+D</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>Set resizing zones</source>
        <translation>Ustaw strefy zmiany rozmiaru</translation>
    </message>
    <message>
        <source>Set bonds</source>
        <translation>Ustaw wiązania</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>Set properties</source>
        <translation>Ustaw właściwości</translation>
    </message>
    <message>
        <source>Reset and block transformations</source>
        <translation>Resetuj i zablokuj przekształcenia</translation>
    </message>
    <message>
        <source>Apply current transformations permanently</source>
        <translation>Zastosuj bieżące przekształcenia na stałe</translation>
    </message>
    <message>
        <source>Operation  edit</source>
        <translation>Edycja operacji</translation>
    </message>
    <message>
        <source>Sketch edit</source>
        <translation>Edycja szkicu</translation>
    </message>
    <message>
        <source>Label edit</source>
        <translation>Edycja etykiety</translation>
    </message>
    <message>
        <source>Display name</source>
        <translation>Nazwa wyświetlana</translation>
    </message>
    <message>
        <source>Group electric elements</source>
        <translation>Grupuj elementy elektryczne</translation>
    </message>
    <message>
        <source>Hide electric element</source>
        <translation>Ukryj element elektryczny</translation>
    </message>
    <message>
        <source>New scheme from selection</source>
        <translation>Nowy schemat z zaznaczenia</translation>
    </message>
    <message>
        <source>Find in 3D view</source>
        <translation>Znajdź w widoku 3D</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>Set custom font</source>
        <translation>Ustaw własną czcionkę</translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>Apply rotation permanent</source>
        <translation>Zastosuj obrót na stałe</translation>
    </message>
    <message>
        <source>Add connection</source>
        <translation>Dodaj połączenie</translation>
    </message>
    <message>
        <source>Add label</source>
        <translation>Dodaj etykietę</translation>
    </message>
    <message>
        <source>Remove electric representation</source>
        <translation>Usuń reprezentację elektryczną</translation>
    </message>
    <message>
        <source>Pull the symbol from the library</source>
        <translation>Odłącz symbol od biblioteki</translation>
    </message>
    <message>
        <source>Assign the symbol from the library</source>
        <translation>Przypisz symbol z biblioteki</translation>
    </message>
    <message>
        <source>Ungroup electric elements</source>
        <translation>Rozgrupuj elementy elektryczne</translation>
    </message>
    <message>
        <source>Add new electric element</source>
        <translation>Dodaj nowy element elektryczny</translation>
    </message>
    <message>
        <source>Add wire</source>
        <translation>Dodaj przewód</translation>
    </message>
    <message>
        <source>Add block</source>
        <translation>Dodaj blok</translation>
    </message>
    <message>
        <source>Merge nodes</source>
        <translation>Scal węzły</translation>
    </message>
    <message>
        <source>Unmerge nodes</source>
        <translation>Rozdziel węzły</translation>
    </message>
    <message>
        <source>Disconnect element</source>
        <translation>Odłącz element</translation>
    </message>
    <message>
        <source>Align to grid</source>
        <translation>Wyrównaj do siatki</translation>
    </message>
    <message>
        <source>Generate electric scheme</source>
        <translation>Generuj schemat elektryczny</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Odległość</translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation>Prostopadłość</translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation>Równoległość</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Unieruchomienie</translation>
    </message>
    <message>
        <source>Edit sheet element</source>
        <translation>Edytuj element arkusza</translation>
    </message>
    <message>
        <source>Show on all pages</source>
        <translation>Pokaż na wszystkich stronach</translation>
    </message>
    <message>
        <source>Export 1:1</source>
        <translation>Eksportuj 1:1</translation>
    </message>
    <message>
        <source>Projections</source>
        <translation>Rzuty</translation>
    </message>
    <message>
        <source>Import scheme...</source>
        <translation>Importuj schemat...</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Image...</source>
        <translation>Obraz...</translation>
    </message>
    <message>
        <source>Insert image from file</source>
        <translation>Wstaw obraz z pliku</translation>
    </message>
    <message>
        <source>Image 3D model</source>
        <translation>Obraz modelu 3D</translation>
    </message>
    <message>
        <source>Insert image from 3D designer</source>
        <translation>Wstaw obraz z projektanta 3D</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Wymiarowanie</translation>
    </message>
    <message>
        <source>Technical description</source>
        <translation>Opis techniczny</translation>
    </message>
    <message>
        <source>Add project QR code</source>
        <translation>Dodaj kod QR projektu</translation>
    </message>
    <message>
        <source>Adding project site qr code</source>
        <translation>Dodawanie kodu QR strony projektu</translation>
    </message>
    <message>
        <source>Save as template</source>
        <translation>Zapisz jako szablon</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Publish</source>
        <translation>Opublikuj</translation>
    </message>
    <message>
        <source>Update publication</source>
        <translation>Aktualizuj publikację</translation>
    </message>
    <message>
        <source>Edit publication</source>
        <translation>Edytuj publikację</translation>
    </message>
    <message>
        <source>Add new</source>
        <translation>Dodaj nową</translation>
    </message>
    <message>
        <source>Remove current</source>
        <translation>Usuń bieżącą</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następna</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednia</translation>
    </message>
    <message>
        <source>Go to last</source>
        <translation>Przejdź do ostatniej</translation>
    </message>
    <message>
        <source>Go to first</source>
        <translation>Przejdź do pierwszej</translation>
    </message>
    <message>
        <source>Object translate</source>
        <translation>Przesuwanie obiektu</translation>
    </message>
    <message>
        <source>Scene rotation</source>
        <translation>Obrót sceny</translation>
    </message>
    <message>
        <source>Scene translate</source>
        <translation>Przesuwanie sceny</translation>
    </message>
    <message>
        <source>Block X</source>
        <translation>Blokuj X</translation>
    </message>
    <message>
        <source>Block Y</source>
        <translation>Blokuj Y</translation>
    </message>
    <message>
        <source>Block Z</source>
        <translation>Blokuj Z</translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation>Ctrl+Shift+T</translation>
    </message>
    <message>
        <source>Disable bonds snapping</source>
        <translation>Wyłącz przyciąganie do wiązań</translation>
    </message>
    <message>
        <source>Arrange horizontally - center</source>
        <translation>Rozmieść poziomo - do środka</translation>
    </message>
    <message>
        <source>Arrange selected elements on horizontal axis</source>
        <translation>Rozmieść zaznaczone elementy na osi poziomej</translation>
    </message>
    <message>
        <source>Arrange horizontally - equal interspace</source>
        <translation>Rozmieść poziomo - równe odstępy</translation>
    </message>
    <message>
        <source>Arrange horizontally - left</source>
        <translation>Rozmieść poziomo - do lewej</translation>
    </message>
    <message>
        <source>Arrange horizontally - right</source>
        <translation>Rozmieść poziomo - do prawej</translation>
    </message>
    <message>
        <source>Arrange vertically - center</source>
        <translation>Rozmieść pionowo - do środka</translation>
    </message>
    <message>
        <source>Arrange selected elements on vertical axis</source>
        <translation>Rozmieść zaznaczone elementy na osi pionowej</translation>
    </message>
    <message>
        <source>Arrange vertically - equal interspace</source>
        <translation>Rozmieść pionowo - równe odstępy</translation>
    </message>
    <message>
        <source>Arrange vertically - top</source>
        <translation>Rozmieść pionowo - do góry</translation>
    </message>
    <message>
        <source>Arrange vertically - bottom</source>
        <translation>Rozmieść pionowo - do dołu</translation>
    </message>
    <message>
        <source>Arrange along Z - center</source>
        <translation>Rozmieść wzdłuż Z - do środka</translation>
    </message>
    <message>
        <source>Arrange along Z - equal interspace</source>
        <translation>Rozmieść wzdłuż Z - równe odstępy</translation>
    </message>
    <message>
        <source>Arrange along Z - front</source>
        <translation>Rozmieść wzdłuż Z - do przodu</translation>
    </message>
    <message>
        <source>Arrange along Z - back</source>
        <translation>Rozmieść wzdłuż Z - do tyłu</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Wyrównaj w poziomie</translation>
    </message>
    <message>
        <source>Align selected elements to horizontal axis</source>
        <translation>Wyrównaj zaznaczone elementy do osi poziomej</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Wyrównaj w pionie</translation>
    </message>
    <message>
        <source>Align selected elements to vertical axis</source>
        <translation>Wyrównaj zaznaczone elementy do osi pionowej</translation>
    </message>
    <message>
        <source>Align depth</source>
        <translation>Wyrównaj w głąb</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Wyrównaj do góry</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Wyrównaj do dołu</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Wyrównaj do prawej</translation>
    </message>
    <message>
        <source>Align front</source>
        <translation>Wyrównaj do przodu</translation>
    </message>
    <message>
        <source>Align back</source>
        <translation>Wyrównaj do tyłu</translation>
    </message>
    <message>
        <source>Align to left element</source>
        <translation>Wyrównaj do lewego elementu</translation>
    </message>
    <message>
        <source>Align to right element</source>
        <translation>Wyrównaj do prawego elementu</translation>
    </message>
    <message>
        <source>Align to top element</source>
        <translation>Wyrównaj do górnego elementu</translation>
    </message>
    <message>
        <source>Align to bottom element</source>
        <translation>Wyrównaj do dolnego elementu</translation>
    </message>
    <message>
        <source>Align to front element</source>
        <translation>Wyrównaj do przedniego elementu</translation>
    </message>
    <message>
        <source>Align to back element</source>
        <translation>Wyrównaj do tylnego elementu</translation>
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
        <translation>Przesuń na wierzch</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Przesuń na spód</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupuj</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Rozgrupuj</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation>Ctrl+H</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizacja</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Show log file</source>
        <translation>Pokaż plik dziennika</translation>
    </message>
    <message>
        <source>Sample solutions</source>
        <translation>Przykładowe rozwiązania</translation>
    </message>
    <message>
        <source>Sheet templates manager</source>
        <translation>Menedżer szablonów arkuszy</translation>
    </message>
    <message>
        <source>Welcome screen</source>
        <translation>Strona startowa</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>Figure edit</source>
        <translation>Edycja figury</translation>
    </message>
    <message>
        <source>Composition properties</source>
        <translation>Właściwości kompozycji</translation>
    </message>
    <message>
        <source>Electric element properties</source>
        <translation>Właściwości elementu elektrycznego</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Krzywa</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Przywróć ustawienia domyślne</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Użytkownika</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Scheme 1</source>
        <translation>Schemat 1</translation>
    </message>
    <message>
        <source>Load image from file...</source>
        <translation>Wczytaj obraz z pliku...</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Wstaw tekst</translation>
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
        <translation>Generuj automatycznie</translation>
    </message>
    <message>
        <source>Print &amp;&amp; Export</source>
        <translation>Drukowanie &amp;&amp; eksport</translation>
    </message>
    <message>
        <source>Show hidden points and lines</source>
        <translation>Pokaż ukryte punkty i linie</translation>
    </message>
    <message>
        <source>Find similar</source>
        <translation>Znajdź podobne</translation>
    </message>
    <message>
        <source>Creating new project</source>
        <translation>Tworzenie nowego projektu</translation>
    </message>
    <message>
        <source>Creating new project...</source>
        <translation>Tworzenie nowego projektu...</translation>
    </message>
    <message>
        <source>ZOK Project files (*%1)</source>
        <translation>Pliki projektów ZOK (*%1)</translation>
    </message>
    <message>
        <source>ZOK Project files (*%1 *%2)</source>
        <translation>Pliki projektów ZOK (*%1 *%2)</translation>
    </message>
    <message>
        <source>Open project ...</source>
        <translation>Otwórz projekt ...</translation>
    </message>
    <message>
        <source>Unknown project file extension!</source>
        <translation>Nieznane rozszerzenie pliku projektu!</translation>
    </message>
    <message>
        <source>Project is already opened. Do you want to reload it (it will cause data loss on unsaved changes)</source>
        <translation>Projekt jest już otwarty. Czy chcesz go wczytać ponownie (niezapisane zmiany zostaną utracone)</translation>
    </message>
    <message>
        <source>Open project %1</source>
        <translation>Otwórz projekt %1</translation>
    </message>
    <message>
        <source>Project can not be opened, try to update the program.</source>
        <translation>Nie można otworzyć projektu, spróbuj zaktualizować program.</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Wczytywanie pliku</translation>
    </message>
    <message>
        <source>Closing ZOK2...</source>
        <translation>Zamykanie ZOK2...</translation>
    </message>
    <message>
        <source>Application is currently executing tasks. Do you want to break all tasks and force to quit?</source>
        <translation>Program wykonuje obecnie zadania. Czy chcesz przerwać wszystkie zadania i wymusić zamknięcie?</translation>
    </message>
    <message>
        <source>The project: &quot;%1&quot; has been modified since the last save.</source>
        <translation>Projekt „%1” został zmodyfikowany od ostatniego zapisu.</translation>
    </message>
    <message>
        <source>Do you want to save now?</source>
        <translation>Czy chcesz go teraz zapisać?</translation>
    </message>
    <message>
        <source>Do you want to quit now?</source>
        <translation>Czy chcesz teraz zakończyć pracę?</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>No project is selected!</source>
        <translation>Nie wybrano projektu!</translation>
    </message>
    <message>
        <source>ZOK Project files </source>
        <translation>Pliki projektów ZOK </translation>
    </message>
    <message>
        <source>Renaming project</source>
        <translation>Zmiana nazwy projektu</translation>
    </message>
    <message>
        <source>Current project name is &quot;%1&quot;. Do you want set name &quot;%2&quot;?</source>
        <translation>Bieżąca nazwa projektu to „%1”. Czy chcesz nadać nazwę „%2”?</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation>Nie pytaj ponownie</translation>
    </message>
    <message>
        <source>Project is not saved!
%1</source>
        <translation>Projekt nie został zapisany!
%1</translation>
    </message>
    <message>
        <source>Saving project file: %1</source>
        <translation>Zapisywanie pliku projektu: %1</translation>
    </message>
    <message>
        <source>Writing the file &quot;%1&quot; did not end within %2 s.</source>
        <translation>Zapis pliku „%1” nie zakończył się w ciągu %2 s.</translation>
    </message>
    <message>
        <source>Writing 3D image error</source>
        <translation>Błąd zapisu obrazu 3D</translation>
    </message>
    <message>
        <source>No composition is selected!</source>
        <translation>Nie zaznaczono kompozycji!</translation>
    </message>
    <message>
        <source>ZOK Composition files </source>
        <translation>Pliki kompozycji ZOK </translation>
    </message>
    <message>
        <source>Composition is not saved!
%1</source>
        <translation>Kompozycja nie została zapisana!
%1</translation>
    </message>
    <message>
        <source>Composition saved: %1</source>
        <translation>Zapisano kompozycję: %1</translation>
    </message>
    <message>
        <source>Save sheet template ...</source>
        <translation>Zapisz szablon arkusza ...</translation>
    </message>
    <message>
        <source>Template is not saved!
%1</source>
        <translation>Szablon nie został zapisany!
%1</translation>
    </message>
    <message>
        <source>Open template ...</source>
        <translation>Otwórz szablon ...</translation>
    </message>
    <message>
        <source>Open template %1</source>
        <translation>Otwórz szablon %1</translation>
    </message>
    <message>
        <source>Template can not be opened, try to update the program.</source>
        <translation>Nie można otworzyć szablonu, spróbuj zaktualizować program.</translation>
    </message>
    <message>
        <source>An error occurred during loading composition from library. Do you still want to add this composition into project?</source>
        <translation>Wystąpił błąd podczas wczytywania kompozycji z biblioteki. Czy mimo to chcesz dodać tę kompozycję do projektu?</translation>
    </message>
    <message>
        <source>Error message: %1</source>
        <translation>Komunikat błędu: %1</translation>
    </message>
    <message>
        <source>Loading composition from library</source>
        <translation>Wczytywanie kompozycji z biblioteki</translation>
    </message>
    <message>
        <source>Open composition ...</source>
        <translation>Otwórz kompozycję ...</translation>
    </message>
    <message>
        <source>Unknown composition file extension!</source>
        <translation>Nieznane rozszerzenie pliku kompozycji!</translation>
    </message>
    <message>
        <source>Unknown composition group file extension!</source>
        <translation>Nieznane rozszerzenie pliku grupy kompozycji!</translation>
    </message>
    <message>
        <source>Can not open composition group file!</source>
        <translation>Nie można otworzyć pliku grupy kompozycji!</translation>
    </message>
    <message>
        <source>Loading libraries...</source>
        <translation>Wczytywanie bibliotek...</translation>
    </message>
    <message>
        <source>Loading of libraries</source>
        <translation>Wczytywanie bibliotek</translation>
    </message>
    <message>
        <source>Encountered issues: </source>
        <translation>Napotkane problemy: </translation>
    </message>
    <message>
        <source>Creating interface...</source>
        <translation>Tworzenie interfejsu...</translation>
    </message>
    <message>
        <source>Creating libraries tree...</source>
        <translation>Tworzenie drzewa bibliotek...</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Witamy!</translation>
    </message>
    <message>
        <source>Project is published</source>
        <translation>Projekt jest opublikowany</translation>
    </message>
    <message>
        <source>Any modification on this project will cause removing previously assigned unique sheet number. Do you want to proceed?</source>
        <translation>Każda modyfikacja tego projektu spowoduje usunięcie przypisanego wcześniej unikatowego numeru arkusza. Czy chcesz kontynuować?</translation>
    </message>
    <message>
        <source>Creating new composition from selected</source>
        <translation>Tworzenie nowej kompozycji z zaznaczonych</translation>
    </message>
    <message>
        <source>Do you want to set electric symbol for new composition?</source>
        <translation>Czy chcesz ustawić symbol elektryczny dla nowej kompozycji?</translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation>Zapamiętaj mój wybór</translation>
    </message>
    <message>
        <source>Electrical symbol is empty.</source>
        <translation>Symbol elektryczny jest pusty.</translation>
    </message>
    <message>
        <source>This composition doesn&apos;t contain electric symbol</source>
        <translation>Ta kompozycja nie zawiera symbolu elektrycznego</translation>
    </message>
    <message>
        <source>No composition is selected.</source>
        <translation>Nie zaznaczono kompozycji.</translation>
    </message>
    <message>
        <source>No composition is selected</source>
        <translation>Nie zaznaczono kompozycji</translation>
    </message>
    <message>
        <source>No model is selected</source>
        <translation>Nie zaznaczono modelu</translation>
    </message>
    <message>
        <source>Failure loading composition!</source>
        <translation>Błąd wczytywania kompozycji!</translation>
    </message>
    <message>
        <source>Electrical symbol can not be added to this electric wire</source>
        <translation>Do tego przewodu elektrycznego nie można dodać symbolu elektrycznego</translation>
    </message>
    <message>
        <source>Composition can not be added because no project selected :-( Select project tab first</source>
        <translation>Nie można dodać kompozycji, ponieważ nie wybrano projektu :-( Najpierw wybierz kartę projektu</translation>
    </message>
    <message>
        <source>Suitable composition is not selected</source>
        <translation>Nie zaznaczono odpowiedniej kompozycji</translation>
    </message>
    <message>
        <source>Closing project...</source>
        <translation>Zamykanie projektu...</translation>
    </message>
    <message>
        <source>Do you want to close now?</source>
        <translation>Czy chcesz teraz zamknąć?</translation>
    </message>
    <message>
        <source>This operation is disallowed in edit mode</source>
        <translation>Ta operacja jest niedozwolona w trybie edycji</translation>
    </message>
    <message>
        <source>Disallowed operation</source>
        <translation>Niedozwolona operacja</translation>
    </message>
    <message>
        <source>Remove models</source>
        <translation>Usuń modele</translation>
    </message>
    <message>
        <source>Remove components</source>
        <translation>Usuń komponenty</translation>
    </message>
    <message>
        <source>Electric wire cannot be removed</source>
        <translation>Nie można usunąć przewodu elektrycznego</translation>
    </message>
    <message>
        <source>Electric Model</source>
        <translation>Model elektryczny</translation>
    </message>
    <message>
        <source>Composition is not selected!</source>
        <translation>Nie zaznaczono kompozycji!</translation>
    </message>
    <message>
        <source>Composition group is not selected!</source>
        <translation>Nie zaznaczono grupy kompozycji!</translation>
    </message>
    <message>
        <source>Electric element is not selected!</source>
        <translation>Nie zaznaczono elementu elektrycznego!</translation>
    </message>
    <message>
        <source>Compositions are not selected!</source>
        <translation>Nie zaznaczono kompozycji!</translation>
    </message>
    <message>
        <source>Composition groups are not selected!</source>
        <translation>Nie zaznaczono grup kompozycji!</translation>
    </message>
    <message>
        <source>Use electrical symbol for end</source>
        <translation>Użyj symbolu elektrycznego na końcu</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Elektryczne</translation>
    </message>
    <message>
        <source>Electric figure</source>
        <translation>Figura elektryczna</translation>
    </message>
    <message>
        <source>File %1 contain complex project!</source>
        <translation>Plik %1 zawiera projekt kompleksowy!</translation>
    </message>
    <message>
        <source>File %1 doesn&apos;t contain switchgear project.</source>
        <translation>Plik %1 nie zawiera projektu rozdzielnicy.</translation>
    </message>
    <message>
        <source>Project has changed</source>
        <translation>Projekt został zmieniony</translation>
    </message>
    <message>
        <source>Project has changed. Do you want to save changes?</source>
        <translation>Projekt został zmieniony. Czy chcesz zapisać zmiany?</translation>
    </message>
    <message>
        <source>Project %1 has no electric scheme to place.</source>
        <translation>Projekt %1 nie ma schematu elektrycznego do umieszczenia.</translation>
    </message>
    <message>
        <source>Select project electric scheme</source>
        <translation>Wybierz schemat elektryczny projektu</translation>
    </message>
    <message>
        <source>Only switchgear project can be added to complex project!</source>
        <translation>Do projektu kompleksowego można dodać tylko projekt rozdzielnicy!</translation>
    </message>
    <message>
        <source>Only switchgear project can be added to sheet!</source>
        <translation>Do arkusza można dodać tylko projekt rozdzielnicy!</translation>
    </message>
    <message>
        <source>Select complex scheme project</source>
        <translation>Wybierz projekt schematu kompleksowego</translation>
    </message>
    <message>
        <source>Compositions group</source>
        <translation>Grupa kompozycji</translation>
    </message>
    <message>
        <source>Do you want to group electric symbols on elektric scheme?</source>
        <translation>Czy chcesz zgrupować symbole elektryczne na schemacie elektrycznym?</translation>
    </message>
    <message>
        <source>Select one composition</source>
        <translation>Wybierz jedną kompozycję</translation>
    </message>
    <message>
        <source>Holes detected</source>
        <translation>Wykryto otwory</translation>
    </message>
    <message>
        <source>Cannot resize composition containing holes. Do you want to remove all holes and continue resizing?</source>
        <translation>Nie można zmienić rozmiaru kompozycji zawierającej otwory. Czy chcesz usunąć wszystkie otwory i kontynuować zmianę rozmiaru?</translation>
    </message>
    <message>
        <source>Edit composition properties</source>
        <translation>Edytuj właściwości kompozycji</translation>
    </message>
    <message>
        <source>Private library</source>
        <translation>Biblioteka prywatna</translation>
    </message>
    <message>
        <source>%1: Electric element is not selected</source>
        <translation>%1: nie zaznaczono elementu elektrycznego</translation>
    </message>
    <message>
        <source>New cylinder</source>
        <translation>Nowy walec</translation>
    </message>
    <message>
        <source>Electric label is not selected</source>
        <translation>Nie zaznaczono etykiety elektrycznej</translation>
    </message>
    <message>
        <source>Electric elements are not selected</source>
        <translation>Nie zaznaczono elementów elektrycznych</translation>
    </message>
    <message>
        <source>Cannot find 3d representation of selected electric element</source>
        <translation>Nie można znaleźć reprezentacji 3D zaznaczonego elementu elektrycznego</translation>
    </message>
    <message>
        <source>Electric element is not selected</source>
        <translation>Nie zaznaczono elementu elektrycznego</translation>
    </message>
    <message>
        <source>Electric element node is not selected!</source>
        <translation>Nie zaznaczono węzła elementu elektrycznego!</translation>
    </message>
    <message>
        <source>Electric wire is not selected</source>
        <translation>Nie zaznaczono przewodu elektrycznego</translation>
    </message>
    <message>
        <source>No node is selected!</source>
        <translation>Nie zaznaczono węzła!</translation>
    </message>
    <message>
        <source>Nodes can not be merged!</source>
        <translation>Nie można scalić węzłów!</translation>
    </message>
    <message>
        <source>New block</source>
        <translation>Nowy blok</translation>
    </message>
    <message>
        <source>Create sheet designer before printing</source>
        <translation>Przed drukowaniem utwórz projektanta arkusza</translation>
    </message>
    <message>
        <source>Select sheet designer before printing</source>
        <translation>Przed drukowaniem wybierz projektanta arkusza</translation>
    </message>
    <message>
        <source>Create sheet or table designer before export</source>
        <translation>Przed eksportem utwórz projektanta arkusza lub tabeli</translation>
    </message>
    <message>
        <source>Select sheet or table designer before export</source>
        <translation>Przed eksportem wybierz projektanta arkusza lub tabeli</translation>
    </message>
    <message>
        <source>Cannot create recipe</source>
        <translation>Nie można utworzyć receptury</translation>
    </message>
    <message>
        <source>The project is not published. Cannot create recipe.</source>
        <translation>Projekt nie jest opublikowany. Nie można utworzyć receptury.</translation>
    </message>
    <message>
        <source>Creating recipe</source>
        <translation>Tworzenie receptury</translation>
    </message>
    <message>
        <source>This action will create and send a recipe with the following CDN code:</source>
        <translation>Ta operacja utworzy i wyśle recepturę z następującym kodem CDN:</translation>
    </message>
    <message>
        <source>Unable to load DXF file: %1</source>
        <translation>Nie można wczytać pliku DXF: %1</translation>
    </message>
    <message>
        <source>DXF files</source>
        <translation>Pliki DXF</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Import files</source>
        <translation>Importuj pliki</translation>
    </message>
    <message>
        <source>Step files</source>
        <translation>Pliki STEP</translation>
    </message>
    <message>
        <source>IGES files</source>
        <translation>Pliki IGES</translation>
    </message>
    <message>
        <source>Import file ...</source>
        <translation>Importuj plik ...</translation>
    </message>
    <message>
        <source>Files not imported: %1</source>
        <translation>Nie zaimportowano plików: %1</translation>
    </message>
    <message>
        <source>One composition with multiple child-compositions</source>
        <translation>Jedna kompozycja z wieloma kompozycjami podrzędnymi</translation>
    </message>
    <message>
        <source>One compsition with multiple models</source>
        <translation>Jedna kompozycja z wieloma modelami</translation>
    </message>
    <message>
        <source>Multiple compositions</source>
        <translation>Wiele kompozycji</translation>
    </message>
    <message>
        <source>STEP import options</source>
        <translation>Opcje importu STEP</translation>
    </message>
    <message>
        <source>Choose option</source>
        <translation>Wybierz opcję</translation>
    </message>
    <message>
        <source>Compositions updating</source>
        <translation>Aktualizowanie kompozycji</translation>
    </message>
    <message>
        <source>Compositions is up to date!</source>
        <translation>Kompozycje są aktualne!</translation>
    </message>
    <message>
        <source>Compositions to update:
%1</source>
        <translation>Kompozycje do aktualizacji:
%1</translation>
    </message>
    <message>
        <source>Compositions updating may requires some corrections like position, rotation etc. Are you sure you want to update compositions to the latest version?</source>
        <translation>Aktualizacja kompozycji może wymagać poprawek, np. położenia, obrotu itp. Czy na pewno chcesz zaktualizować kompozycje do najnowszej wersji?</translation>
    </message>
    <message>
        <source>Updating electrical symbols</source>
        <translation>Aktualizowanie symboli elektrycznych</translation>
    </message>
    <message>
        <source>Electrical symbols are up to date!</source>
        <translation>Symbole elektryczne są aktualne!</translation>
    </message>
    <message>
        <source>Electrical symbols to update:
%1</source>
        <translation>Symbole elektryczne do aktualizacji:
%1</translation>
    </message>
    <message>
        <source>Updating electrical symbols may requires some corrections like position, rotation etc. Are you sure you want to update electrical symbols to the latest versions?</source>
        <translation>Aktualizacja symboli elektrycznych może wymagać poprawek, np. położenia, obrotu itp. Czy na pewno chcesz zaktualizować symbole elektryczne do najnowszych wersji?</translation>
    </message>
    <message>
        <source>Updating electrical symbols to latest versions</source>
        <translation>Aktualizowanie symboli elektrycznych do najnowszych wersji</translation>
    </message>
    <message>
        <source>Electrical symbols was updated</source>
        <translation>Symbole elektryczne zostały zaktualizowane</translation>
    </message>
    <message>
        <source>Error occurred... :(</source>
        <translation>Wystąpił błąd... :(</translation>
    </message>
    <message>
        <source>%1: Electric elements are not selected</source>
        <translation>%1: nie zaznaczono elementów elektrycznych</translation>
    </message>
    <message>
        <source>Opening composition...</source>
        <translation>Otwieranie kompozycji...</translation>
    </message>
    <message>
        <source>Opening project...</source>
        <translation>Otwieranie projektu...</translation>
    </message>
    <message>
        <source>Export 3D modelview projection</source>
        <translation>Eksportuj rzut widoku modelu 3D</translation>
    </message>
    <message>
        <source>3D modelview projection is not selected or too many items is selected</source>
        <translation>Nie zaznaczono rzutu widoku modelu 3D lub zaznaczono zbyt wiele elementów</translation>
    </message>
    <message>
        <source>Unsupported item! Select appropriate 3D modelview projection</source>
        <translation>Nieobsługiwany element! Zaznacz odpowiedni rzut widoku modelu 3D</translation>
    </message>
    <message>
        <source>3D modelview projection is not exported: %1</source>
        <translation>Nie wyeksportowano rzutu widoku modelu 3D: %1</translation>
    </message>
    <message>
        <source>Save sheet template</source>
        <translation>Zapisz szablon arkusza</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nazwa szablonu</translation>
    </message>
    <message>
        <source>Publication impossible now, please try again later.</source>
        <translation>Publikacja jest teraz niemożliwa, spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Waiting for finished modelview projection commands.</source>
        <translation>Oczekiwanie na zakończenie poleceń rzutów widoku modelu.</translation>
    </message>
    <message>
        <source>Waiting for finished previous publication.</source>
        <translation>Oczekiwanie na zakończenie poprzedniej publikacji.</translation>
    </message>
    <message>
        <source>Project publication</source>
        <translation>Publikacja projektu</translation>
    </message>
    <message>
        <source>Sheet already published</source>
        <translation>Arkusz został już opublikowany</translation>
    </message>
    <message>
        <source>Sheet already published. Do you want to continue publication with new number?</source>
        <translation>Arkusz został już opublikowany. Czy chcesz kontynuować publikację z nowym numerem?</translation>
    </message>
    <message>
        <source>Project publishing</source>
        <translation>Publikowanie projektu</translation>
    </message>
    <message>
        <source>Project publishing will cause that it&apos;ll be saved in current state on central repository.
Are you sure you want to publish the project?</source>
        <translation>Opublikowanie projektu spowoduje zapisanie go w bieżącym stanie w centralnym repozytorium.
Czy na pewno chcesz opublikować projekt?</translation>
    </message>
    <message>
        <source>Project publication update</source>
        <translation>Aktualizacja publikacji projektu</translation>
    </message>
    <message>
        <source>Publication can not be updated! Sheet doesn&apos;t have publication edition mode on.</source>
        <translation>Nie można zaktualizować publikacji! Arkusz nie ma włączonego trybu edycji publikacji.</translation>
    </message>
    <message>
        <source>Project publishing update</source>
        <translation>Aktualizowanie publikacji projektu</translation>
    </message>
    <message>
        <source>Project publishing will cause that it&apos;ll be saved in current state on central repository.
Are you sure you want to publish the project updated?</source>
        <translation>Opublikowanie projektu spowoduje zapisanie go w bieżącym stanie w centralnym repozytorium.
Czy na pewno chcesz opublikować zaktualizowany projekt?</translation>
    </message>
    <message>
        <source>Sheet is not publicated!</source>
        <translation>Arkusz nie jest opublikowany!</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Rozwiązania</translation>
    </message>
    <message>
        <source>Adding new page</source>
        <translation>Dodawanie nowej strony</translation>
    </message>
    <message>
        <source>Removing current page</source>
        <translation>Usuwanie bieżącej strony</translation>
    </message>
    <message>
        <source>Previous edition was not completed!</source>
        <translation>Poprzednia edycja nie została zakończona!</translation>
    </message>
    <message>
        <source>Sheet element edit</source>
        <translation>Edycja elementu arkusza</translation>
    </message>
    <message>
        <source>Editing modelview projection is not allowed at current mode</source>
        <translation>Edycja rzutu widoku modelu jest niedozwolona w bieżącym trybie</translation>
    </message>
    <message>
        <source>Wait for modelview projection update finished</source>
        <translation>Poczekaj na zakończenie aktualizacji rzutu widoku modelu</translation>
    </message>
    <message>
        <source>Show composition preview</source>
        <translation>Pokaż podgląd kompozycji</translation>
    </message>
    <message>
        <source>The cabinet selection wizard needs an open project with a 3D view.</source>
        <translation>Kreator doboru szafy wymaga otwartego projektu z widokiem 3D.</translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation>Ustawienia podstawowe</translation>
    </message>
    <message>
        <source>No web browser could be started. The help desk is at:
%1</source>
        <translation>Nie można uruchomić przeglądarki internetowej. Pomoc techniczna jest dostępna pod adresem:
%1</translation>
    </message>
    <message>
        <source>The user guide could not be read:
%1</source>
        <translation>Nie można odczytać podręcznika użytkownika:
%1</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Korvan Panel Studio 2&lt;/h3&gt;&lt;p&gt;Design of electrical switchboards: 3D compositions, electric schemes, drawing sheets, parts tables and valuations.&lt;/p&gt;&lt;p&gt;Program version: %1&lt;br&gt;Libraries version: %2&lt;/p&gt;&lt;p&gt;Built with Qt %3 and Open CASCADE Technology %4.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Korvan Panel Studio 2&lt;/h3&gt;&lt;p&gt;Projektowanie rozdzielnic elektrycznych: kompozycje 3D, schematy elektryczne, arkusze rysunkowe, zestawienia elementów i wyceny.&lt;/p&gt;&lt;p&gt;Wersja programu: %1&lt;br&gt;Wersja bibliotek: %2&lt;/p&gt;&lt;p&gt;Zbudowano z użyciem Qt %3 i Open CASCADE Technology %4.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Updater</source>
        <translation>Aktualizator</translation>
    </message>
    <message>
        <source>New updates available.</source>
        <translation>Dostępne są nowe aktualizacje.</translation>
    </message>
    <message>
        <source>Do you want to start update now to testing version?</source>
        <translation>Czy chcesz teraz rozpocząć aktualizację do wersji testowej?</translation>
    </message>
    <message>
        <source>Do you want to start update now to stable version?</source>
        <translation>Czy chcesz teraz rozpocząć aktualizację do wersji stabilnej?</translation>
    </message>
    <message>
        <source>Required download: 
data size: %1MB</source>
        <translation>Wymagane pobieranie: 
rozmiar danych: %1MB</translation>
    </message>
    <message>
        <source>Downloading updates is finished. Changes will be applied after program restart.</source>
        <translation>Pobieranie aktualizacji zostało zakończone. Zmiany zostaną zastosowane po ponownym uruchomieniu programu.</translation>
    </message>
    <message>
        <source>Do you want to restart now?</source>
        <translation>Czy chcesz teraz ponownie uruchomić program?</translation>
    </message>
    <message>
        <source>Display electric wire name enable</source>
        <translation>Włącz wyświetlanie nazw przewodów</translation>
    </message>
    <message>
        <source>Display electric wire name disable</source>
        <translation>Wyłącz wyświetlanie nazw przewodów</translation>
    </message>
    <message>
        <source>STEP and IGES models</source>
        <translation>Modele STEP i IGES</translation>
    </message>
    <message>
        <source>The CDN code is empty. Enter the code under which the board is known.</source>
        <translation>Kod CDN jest pusty. Wpisz kod, pod którym rozdzielnica jest znana.</translation>
    </message>
    <message>
        <source>The CDN code must be one line without control characters.</source>
        <translation>Kod CDN musi być jednym wierszem bez znaków sterujących.</translation>
    </message>
    <message>
        <source>DXF file %1 not imported: %2</source>
        <translation>Nie zaimportowano pliku DXF %1: %2</translation>
    </message>
    <message>
        <source>DXF file %1 imported: %2</source>
        <translation>Zaimportowano plik DXF %1: %2</translation>
    </message>
    <message>
        <source>DXF file %1 added to %2: %3</source>
        <translation>Plik DXF %1 dodano do %2: %3</translation>
    </message>
    <message>
        <source>The file is damaged and the project can not be opened.</source>
        <translation>Plik jest uszkodzony i nie można otworzyć projektu.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The file is damaged.</source>
        <translation>Plik jest uszkodzony.</translation>
    </message>
    <message>
        <source>These parts of the project were left out or could not be read whole; the rest is opened:</source>
        <translation>Te części projektu pominięto lub nie udało się ich odczytać w całości; reszta została otwarta:</translation>
    </message>
    <message>
        <source>The project counts as changed. Before it is saved over the damaged file, you are asked.</source>
        <translation>Projekt jest oznaczony jako zmieniony. Przed zapisaniem go w miejsce uszkodzonego pliku zostaniesz zapytany.</translation>
    </message>
    <message>
        <source>The file %1 was damaged when the project was opened, and parts of it were left out. Saving over it replaces the damaged data for good.</source>
        <translation>Plik %1 był uszkodzony podczas otwierania projektu i jego części zostały pominięte. Zapisanie w jego miejsce bezpowrotnie zastąpi uszkodzone dane.</translation>
    </message>
    <message>
        <source>Save over the damaged file</source>
        <translation>Zapisz w miejsce uszkodzonego pliku</translation>
    </message>
</context>
<context>
    <name>MessageTip</name>
    <message>
        <source>Detailed</source>
        <translation>Szczegółowo</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>News are not available offline.</source>
        <translation>Aktualności nie są dostępne w trybie offline.</translation>
    </message>
</context>
<context>
    <name>ModelPermanent</name>
    <message>
        <source>Add new electric scheme</source>
        <translation>Dodaj nowy schemat elektryczny</translation>
    </message>
    <message>
        <source>Add new sheet</source>
        <translation>Dodaj nowy arkusz</translation>
    </message>
    <message>
        <source>Add new table</source>
        <translation>Dodaj nową tabelę</translation>
    </message>
    <message>
        <source>Add new valuation</source>
        <translation>Dodaj nową wycenę</translation>
    </message>
    <message>
        <source>Cabinet selection wizard</source>
        <translation>Kreator doboru szafy</translation>
    </message>
    <message>
        <source>Sample solutions</source>
        <translation>Przykładowe rozwiązania</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Operacje</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Zmień rozmiar</translation>
    </message>
    <message>
        <source>Cut a hole</source>
        <translation>Wytnij otwór</translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation>Rozdziel</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>Find composition</source>
        <translation>Znajdź kompozycję</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>Compositions assistant</source>
        <translation>Asystent kompozycji</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
</context>
<context>
    <name>ModelPropertiesEdit</name>
    <message>
        <source>Material</source>
        <translation>Materiał</translation>
    </message>
    <message>
        <source>Material types</source>
        <translation>Typy materiałów</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation>Połysk</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation>Otoczenia</translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation>Rozproszenia</translation>
    </message>
    <message>
        <source>Specular</source>
        <translation>Odbicia</translation>
    </message>
    <message>
        <source>Emission</source>
        <translation>Emisji</translation>
    </message>
</context>
<context>
    <name>NewProject</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Creating new project</source>
        <translation>Tworzenie nowego projektu</translation>
    </message>
    <message>
        <source>Project type</source>
        <translation>Typ projektu</translation>
    </message>
    <message>
        <source>Switchgear</source>
        <translation>Rozdzielnica</translation>
    </message>
    <message>
        <source>Work with 3d view</source>
        <translation>Pracuj z widokiem 3D</translation>
    </message>
    <message>
        <source>Complex scheme</source>
        <translation>Schemat kompleksowy</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nazwa projektu</translation>
    </message>
    <message>
        <source>Project attributes</source>
        <translation>Atrybuty projektu</translation>
    </message>
    <message>
        <source>Don&apos;t show this dialog next time</source>
        <translation>Nie pokazuj tego okna następnym razem</translation>
    </message>
    <message>
        <source>Create project</source>
        <translation>Utwórz projekt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Attribute name</source>
        <translation>Nazwa atrybutu</translation>
    </message>
    <message>
        <source>Attribute value</source>
        <translation>Wartość atrybutu</translation>
    </message>
</context>
<context>
    <name>OCCFile</name>
    <message>
        <source>Error while reading STEP file...</source>
        <translation>Błąd podczas odczytu pliku STEP...</translation>
    </message>
    <message>
        <source>Cannot read STEP file %1</source>
        <translation>Nie można odczytać pliku STEP %1</translation>
    </message>
    <message>
        <source>Error while reading IGES file...</source>
        <translation>Błąd podczas odczytu pliku IGES...</translation>
    </message>
    <message>
        <source>Cannot read IGES file %1</source>
        <translation>Nie można odczytać pliku IGES %1</translation>
    </message>
    <message>
        <source>Error while reading file...</source>
        <translation>Błąd podczas odczytu pliku...</translation>
    </message>
    <message>
        <source>Unknown file type: %1</source>
        <translation>Nieznany typ pliku: %1</translation>
    </message>
    <message>
        <source>the STEP and IGES readers are not available</source>
        <translation>czytniki plików STEP i IGES są niedostępne</translation>
    </message>
</context>
<context>
    <name>PMFTableWidget</name>
    <message>
        <source>Context menu</source>
        <translation>Menu kontekstowe</translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation>Rozgrupuj</translation>
    </message>
</context>
<context>
    <name>PageNumbers</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>ParameterWidget</name>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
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
        <translation>Rozmieszczenie schematu elektrycznego</translation>
    </message>
    <message>
        <source>Access position bottom</source>
        <translation>Zasilanie od dołu</translation>
    </message>
    <message>
        <source>Access position top</source>
        <translation>Zasilanie od góry</translation>
    </message>
    <message>
        <source>Generate electrical scheme</source>
        <translation>Generuj schemat elektryczny</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Unconnected symbols</source>
        <translation>Niepołączone symbole</translation>
    </message>
</context>
<context>
    <name>PowerManagementItem</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Symbol name</source>
        <translation>Nazwa symbolu</translation>
    </message>
    <message>
        <source>count</source>
        <translation>liczba</translation>
    </message>
    <message>
        <source>parameters</source>
        <translation>parametry</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Printing</source>
        <translation>Drukowanie</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
</context>
<context>
    <name>PrivateLibraryEdit</name>
    <message>
        <source>Contens</source>
        <translation>Zawartość</translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation>Dodaj nową grupę</translation>
    </message>
    <message>
        <source>Add new subgroup</source>
        <translation>Dodaj nową podgrupę</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Usuń grupę</translation>
    </message>
    <message>
        <source>New composition</source>
        <translation>Nowa kompozycja</translation>
    </message>
    <message>
        <source>Save composition to private library</source>
        <translation>Zapisz kompozycję w bibliotece prywatnej</translation>
    </message>
    <message>
        <source>Save composition group to private library</source>
        <translation>Zapisz grupę kompozycji w bibliotece prywatnej</translation>
    </message>
    <message>
        <source>Edit private library contents</source>
        <translation>Edytuj zawartość biblioteki prywatnej</translation>
    </message>
    <message>
        <source>New composiiton group</source>
        <translation>Nowa grupa kompozycji</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>an object of unknown type %1</source>
        <translation>obiekt nieznanego typu %1</translation>
    </message>
    <message>
        <source>object %1 of the project</source>
        <translation>obiekt %1 projektu</translation>
    </message>
    <message>
        <source>its 3D model is damaged and is not shown</source>
        <translation>jej model 3D jest uszkodzony i nie jest wyświetlany</translation>
    </message>
</context>
<context>
    <name>ProjectGUI</name>
    <message>
        <source>This designer cannot be removed</source>
        <translation>Tego projektanta nie można usunąć</translation>
    </message>
    <message>
        <source>Do you want to close now?</source>
        <translation>Czy chcesz teraz zamknąć?</translation>
    </message>
    <message>
        <source>Closing sheet designer...</source>
        <translation>Zamykanie projektanta arkusza...</translation>
    </message>
    <message>
        <source>Closing electric designer...</source>
        <translation>Zamykanie projektanta schematu elektrycznego...</translation>
    </message>
    <message>
        <source>Designer rename</source>
        <translation>Zmiana nazwy projektanta</translation>
    </message>
    <message>
        <source>Designer remove</source>
        <translation>Usunięcie projektanta</translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>Given project doesn&apos;t exists in project manager.</source>
        <translation>Podany projekt nie istnieje w menedżerze projektów.</translation>
    </message>
</context>
<context>
    <name>ProjectParameters</name>
    <message>
        <source>Project parameters</source>
        <translation>Parametry projektu</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <source>Opening project: %1</source>
        <translation>Otwieranie projektu: %1</translation>
    </message>
</context>
<context>
    <name>ProjectThumbnail</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>miniatura</source>
        <translation>miniatura</translation>
    </message>
    <message>
        <source>Nazwa projektu</source>
        <translation>Nazwa projektu</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Rozmiar</source>
        <translation>Rozmiar</translation>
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
        <translation>Wprowadź adres publikacji</translation>
    </message>
    <message>
        <source>Project publication update</source>
        <translation>Aktualizacja publikacji projektu</translation>
    </message>
    <message>
        <source>Publish a project: %1</source>
        <translation>Publikacja projektu: %1</translation>
    </message>
    <message>
        <source>The web service did not answer within %1 s</source>
        <translation>Usługa sieciowa nie odpowiedziała w ciągu %1 s</translation>
    </message>
    <message>
        <source>Downloading sheet number</source>
        <translation>Pobieranie numeru arkusza</translation>
    </message>
    <message>
        <source>Sheet doesn&apos;t have publication number</source>
        <translation>Arkusz nie ma numeru publikacji</translation>
    </message>
    <message>
        <source>Sheet doesn&apos;t have publication url address</source>
        <translation>Arkusz nie ma adresu URL publikacji</translation>
    </message>
    <message>
        <source>Uploading data</source>
        <translation>Wysyłanie danych</translation>
    </message>
    <message>
        <source>Post comunication error while getting NUMBER. Reason: </source>
        <translation>Błąd komunikacji POST podczas pobierania NUMERU. Przyczyna: </translation>
    </message>
    <message>
        <source>
Error code: </source>
        <translation>
Kod błędu: </translation>
    </message>
    <message>
        <source>The web service&apos;s answer holds no publication number</source>
        <translation>Odpowiedź usługi sieciowej nie zawiera numeru publikacji</translation>
    </message>
    <message>
        <source>Publication error. Reason: </source>
        <translation>Błąd publikacji. Przyczyna: </translation>
    </message>
    <message>
        <source>Update publication number %1 finished successfully.</source>
        <translation>Aktualizacja publikacji numer %1 zakończyła się pomyślnie.</translation>
    </message>
    <message>
        <source>Publication successful. Assigned number: </source>
        <translation>Publikacja zakończona pomyślnie. Przypisany numer: </translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Błąd sieci: %1</translation>
    </message>
    <message>
        <source>The web service named an address outside the service: %1</source>
        <translation>Usługa sieciowa podała adres spoza usługi: %1</translation>
    </message>
    <message>
        <source>Writing temporary files</source>
        <translation>Zapisywanie plików tymczasowych</translation>
    </message>
    <message>
        <source>Suitable sheed was not found</source>
        <translation>Nie znaleziono odpowiedniego arkusza</translation>
    </message>
    <message>
        <source>Writing 3D image error</source>
        <translation>Błąd zapisu obrazu 3D</translation>
    </message>
    <message>
        <source>Suitable electric scheme was not found</source>
        <translation>Nie znaleziono odpowiedniego schematu elektrycznego</translation>
    </message>
    <message>
        <source>Writing electric scheme image error</source>
        <translation>Błąd zapisu obrazu schematu elektrycznego</translation>
    </message>
    <message>
        <source>Writing sheet image error</source>
        <translation>Błąd zapisu obrazu arkusza</translation>
    </message>
    <message>
        <source>Writing dxf file error</source>
        <translation>Błąd zapisu pliku DXF</translation>
    </message>
    <message>
        <source>Writing sheet pdf error</source>
        <translation>Błąd zapisu arkusza do PDF</translation>
    </message>
    <message>
        <source>Writing project file error</source>
        <translation>Błąd zapisu pliku projektu</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation>Raz dziennie</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Raz w tygodniu</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Raz w miesiącu</translation>
    </message>
    <message>
        <source>Switchgear</source>
        <translation>Rozdzielnica</translation>
    </message>
    <message>
        <source>Complex scheme</source>
        <translation>Schemat kompleksowy</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Enable for single composition</source>
        <translation>Włącz dla pojedynczej kompozycji</translation>
    </message>
    <message>
        <source>Ask the user</source>
        <translation>Pytaj użytkownika</translation>
    </message>
    <message>
        <source>Set project name like file name</source>
        <translation>Nadaj projektowi nazwę pliku</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Zoom in to cursor, zoom out to cursor</source>
        <translation>Powiększaj do kursora, pomniejszaj do kursora</translation>
    </message>
    <message>
        <source>Zoom in to cursor, zoom out to center</source>
        <translation>Powiększaj do kursora, pomniejszaj do środka</translation>
    </message>
    <message>
        <source>Zoom in to center, zoom out to center</source>
        <translation>Powiększaj do środka, pomniejszaj do środka</translation>
    </message>
    <message>
        <source>flat</source>
        <translation>płaskie</translation>
    </message>
    <message>
        <source>smooth</source>
        <translation>gładkie</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Zawsze</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Pytaj</translation>
    </message>
    <message>
        <source>user-defined</source>
        <translation>zdefiniowany przez użytkownika</translation>
    </message>
    <message>
        <source>light</source>
        <translation>jasny</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>ciemny</translation>
    </message>
    <message>
        <source>Single-line</source>
        <translation>Jednowierszowy</translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation>Wielowierszowy</translation>
    </message>
    <message>
        <source>Stored data is truncated or corrupt (at byte %1).</source>
        <translation>Zapisane dane są obcięte lub uszkodzone (w bajcie %1).</translation>
    </message>
    <message>
        <source>Stored data could not be written (at byte %1).</source>
        <translation>Nie można zapisać danych (w bajcie %1).</translation>
    </message>
    <message>
        <source>Versions are not compatible.</source>
        <translation>Wersje nie są zgodne.</translation>
    </message>
    <message>
        <source>File was saved in a newer version. Some data may be lost. Do you want to load this file?</source>
        <translation>Plik został zapisany w nowszej wersji. Niektóre dane mogą zostać utracone. Czy chcesz wczytać ten plik?</translation>
    </message>
    <message>
        <source>File is corrupted.</source>
        <translation>Plik jest uszkodzony.</translation>
    </message>
    <message>
        <source>Model file invalid or corrupted. Cannot read model.</source>
        <translation>Plik modelu jest nieprawidłowy lub uszkodzony. Nie można odczytać modelu.</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>PE/PEN bus</source>
        <translation>Szyna PE/PEN</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Zdefiniowany przez użytkownika</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Lp.</translation>
    </message>
    <message>
        <source>Registered user name</source>
        <translation>Nazwa zarejestrowanego użytkownika</translation>
    </message>
    <message>
        <source>Designer name</source>
        <translation>Nazwa projektanta</translation>
    </message>
    <message>
        <source>Contractor name</source>
        <translation>Nazwa wykonawcy</translation>
    </message>
    <message>
        <source>CDN code</source>
        <translation>Kod CDN</translation>
    </message>
    <message>
        <source>Published sheet number</source>
        <translation>Numer opublikowanego arkusza</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>New composition</source>
        <translation>Nowa kompozycja</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>pcs</source>
        <translation>szt.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Loading library: %1 (%2 of %3)</source>
        <translation>Wczytywanie biblioteki: %1 (%2 z %3)</translation>
    </message>
    <message>
        <source>Loading parameters: %1 (%2 of %3)</source>
        <translation>Wczytywanie parametrów: %1 (%2 z %3)</translation>
    </message>
    <message>
        <source>Assign electric symbol</source>
        <translation>Przypisz symbol elektryczny</translation>
    </message>
    <message>
        <source>Unit of length</source>
        <translation>Jednostka długości</translation>
    </message>
    <message>
        <source>Pull the symbol from the library</source>
        <translation>Odłącz symbol od biblioteki</translation>
    </message>
    <message>
        <source>Select appropriate value: </source>
        <translation>Wybierz odpowiednią wartość: </translation>
    </message>
    <message>
        <source>Preparing cabinets selector</source>
        <translation>Przygotowywanie kreatora doboru szaf</translation>
    </message>
    <message>
        <source>Grid interval</source>
        <translation>Odstęp siatki</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nowa grupa</translation>
    </message>
    <message>
        <source>Component</source>
        <translation>Komponent</translation>
    </message>
    <message>
        <source>Electric scheme</source>
        <translation>Schemat elektryczny</translation>
    </message>
    <message>
        <source>3D model</source>
        <translation>Model 3D</translation>
    </message>
    <message>
        <source>Technical description</source>
        <translation>Opis techniczny</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Strzałka</translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation>Wymiar</translation>
    </message>
    <message>
        <source>Electric schemes group</source>
        <translation>Grupa schematów elektrycznych</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Figura</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Elipsa</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Odcinek</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupuj</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>Węzeł</translation>
    </message>
    <message>
        <source>Wire %1</source>
        <translation>Przewód %1</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Blok</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Trójkąt</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Wielokąt</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Okrąg</translation>
    </message>
    <message>
        <source>Surface of revolution</source>
        <translation>Powierzchnia obrotowa</translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation>Kula</translation>
    </message>
    <message>
        <source>Arc</source>
        <translation>Łuk</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Krzywa</translation>
    </message>
    <message>
        <source>Figure </source>
        <translation>Figura </translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Composition resizing</source>
        <translation>Zmiana rozmiaru kompozycji</translation>
    </message>
    <message>
        <source>Updating projections</source>
        <translation>Aktualizowanie rzutów</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>milimeter</source>
        <translation>milimetr</translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation>centymetr</translation>
    </message>
    <message>
        <source>decimeter</source>
        <translation>decymetr</translation>
    </message>
    <message>
        <source>meter</source>
        <translation>metr</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>cal</translation>
    </message>
    <message>
        <source>kilometer</source>
        <translation>kilometr</translation>
    </message>
    <message>
        <source>milimeter [mm]</source>
        <translation>milimetr [mm]</translation>
    </message>
    <message>
        <source>centimeter [cm]</source>
        <translation>centymetr [cm]</translation>
    </message>
    <message>
        <source>decimetre [dm]</source>
        <translation>decymetr [dm]</translation>
    </message>
    <message>
        <source>meter [m]</source>
        <translation>metr [m]</translation>
    </message>
    <message>
        <source>kilometer [km]</source>
        <translation>kilometr [km]</translation>
    </message>
    <message>
        <source>inch [in]</source>
        <translation>cal [in]</translation>
    </message>
    <message>
        <source>Brass</source>
        <translation>Mosiądz</translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation>Brąz</translation>
    </message>
    <message>
        <source>Copper</source>
        <translation>Miedź</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Złoto</translation>
    </message>
    <message>
        <source>Pewter</source>
        <translation>Cyna</translation>
    </message>
    <message>
        <source>Plaster</source>
        <translation>Gips</translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation>Tworzywo sztuczne</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Srebro</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stal</translation>
    </message>
    <message>
        <source>Stone</source>
        <translation>Kamień</translation>
    </message>
    <message>
        <source>Shiny plastic</source>
        <translation>Błyszczące tworzywo</translation>
    </message>
    <message>
        <source>Satin</source>
        <translation>Satyna</translation>
    </message>
    <message>
        <source>Metalized</source>
        <translation>Metalizowany</translation>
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
        <translation>Obsydian</translation>
    </message>
    <message>
        <source>Neon PHC</source>
        <translation>Neon PHC</translation>
    </message>
    <message>
        <source>Jade</source>
        <translation>Jadeit</translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation>Węgiel drzewny</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Woda</translation>
    </message>
    <message>
        <source>Glass</source>
        <translation>Szkło</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diament</translation>
    </message>
    <message>
        <source>SMC</source>
        <translation>SMC</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmodyfikowany</translation>
    </message>
    <message>
        <source>White plastic</source>
        <translation>Białe tworzywo</translation>
    </message>
    <message>
        <source>White porcelain</source>
        <translation>Biała porcelana</translation>
    </message>
    <message>
        <source>RAL 7035</source>
        <translation>RAL 7035</translation>
    </message>
    <message>
        <source>New composition</source>
        <translation>Nowa kompozycja</translation>
    </message>
    <message>
        <source>tera (%1)</source>
        <translation>tera (%1)</translation>
    </message>
    <message>
        <source>giga (%1)</source>
        <translation>giga (%1)</translation>
    </message>
    <message>
        <source>mega (%1)</source>
        <translation>mega (%1)</translation>
    </message>
    <message>
        <source>kilo (%1)</source>
        <translation>kilo (%1)</translation>
    </message>
    <message>
        <source>hecto (%1)</source>
        <translation>hekto (%1)</translation>
    </message>
    <message>
        <source>deca (%1)</source>
        <translation>deka (%1)</translation>
    </message>
    <message>
        <source>deci (%1)</source>
        <translation>decy (%1)</translation>
    </message>
    <message>
        <source>centi (%1)</source>
        <translation>centy (%1)</translation>
    </message>
    <message>
        <source>milli (%1)</source>
        <translation>mili (%1)</translation>
    </message>
    <message>
        <source>micro (%1)</source>
        <translation>mikro (%1)</translation>
    </message>
    <message>
        <source>nano (%1)</source>
        <translation>nano (%1)</translation>
    </message>
    <message>
        <source>pico (%1)</source>
        <translation>piko (%1)</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>nieokreślona</translation>
    </message>
    <message>
        <source>length [%1]</source>
        <translation>długość [%1]</translation>
    </message>
    <message>
        <source>mass [%1]</source>
        <translation>masa [%1]</translation>
    </message>
    <message>
        <source>time [%1]</source>
        <translation>czas [%1]</translation>
    </message>
    <message>
        <source>electric current [%1]</source>
        <translation>prąd elektryczny [%1]</translation>
    </message>
    <message>
        <source>power [%1]</source>
        <translation>moc [%1]</translation>
    </message>
    <message>
        <source>voltage [%1]</source>
        <translation>napięcie [%1]</translation>
    </message>
    <message>
        <source>electric resistance [%1]</source>
        <translation>rezystancja [%1]</translation>
    </message>
    <message>
        <source>electric capacitance [%1]</source>
        <translation>pojemność elektryczna [%1]</translation>
    </message>
    <message>
        <source>frequency [%1]</source>
        <translation>częstotliwość [%1]</translation>
    </message>
    <message>
        <source>area [%1]</source>
        <translation>powierzchnia [%1]</translation>
    </message>
    <message>
        <source>Some of dimensions are incorrect. Incorrect dimensions will be removed</source>
        <translation>Niektóre wymiary są nieprawidłowe. Nieprawidłowe wymiary zostaną usunięte</translation>
    </message>
    <message>
        <source>The composition data is damaged.</source>
        <translation>Dane kompozycji są uszkodzone.</translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation>Wczytywanie pliku</translation>
    </message>
    <message>
        <source>Unknown command: &quot;%1&quot;</source>
        <translation>Nieznane polecenie: „%1”</translation>
    </message>
    <message>
        <source>Unsupported file format: %1</source>
        <translation>Nieobsługiwany format pliku: %1</translation>
    </message>
    <message>
        <source>File does not exist: %1</source>
        <translation>Plik nie istnieje: %1</translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation>BŁĄD: %1</translation>
    </message>
</context>
<context>
    <name>RailPlacement</name>
    <message>
        <source>The rail has no free place for the part: it stays where it was.</source>
        <translation>Na szynie nie ma wolnego miejsca dla części: pozostaje tam, gdzie była.</translation>
    </message>
    <message>
        <source>The rail has no free place for &quot;%1&quot;: it stays where it was.</source>
        <translation>Na szynie nie ma wolnego miejsca dla „%1”: pozostaje tam, gdzie była.</translation>
    </message>
</context>
<context>
    <name>RecipeSender</name>
    <message>
        <source>Project is not published. Cannot create recipe</source>
        <translation>Projekt nie jest opublikowany. Nie można utworzyć receptury</translation>
    </message>
    <message>
        <source>Uploading data</source>
        <translation>Wysyłanie danych</translation>
    </message>
    <message>
        <source>Error while uploading recipe. Reason: </source>
        <translation>Błąd podczas wysyłania receptury. Przyczyna: </translation>
    </message>
    <message>
        <source>Recipe uploaded successfully</source>
        <translation>Receptura została wysłana pomyślnie</translation>
    </message>
</context>
<context>
    <name>ResizingZonesWidget</name>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Add new zone</source>
        <translation>Dodaj nową strefę</translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation>Usuń strefę</translation>
    </message>
</context>
<context>
    <name>SettingsFrame</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation>Filtr...</translation>
    </message>
    <message>
        <source>Default (restart required)</source>
        <translation>Domyślne (wymaga ponownego uruchomienia)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>This shortcut is already used by %1. Do you want to assign it despite a new shortcut? (This will remove the previous assignment)</source>
        <translation>Ten skrót jest już używany przez %1. Czy mimo to chcesz go przypisać? (Spowoduje to usunięcie poprzedniego przypisania)</translation>
    </message>
    <message>
        <source>This shortcut is already set to %1. Do you want to assign it despite a new shortcut? (This will remove the previous assignment)</source>
        <translation>Ten skrót jest już ustawiony dla %1. Czy mimo to chcesz go przypisać? (Spowoduje to usunięcie poprzedniego przypisania)</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; could not be saved.</source>
        <translation>Nie można zapisać ustawienia „%1”.</translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation>Przywróć ustawienia domyślne</translation>
    </message>
    <message>
        <source>Changes will be applied after program restart</source>
        <translation>Zmiany zostaną zastosowane po ponownym uruchomieniu programu</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Error while printing</source>
        <translation>Błąd podczas drukowania</translation>
    </message>
</context>
<context>
    <name>SheetDimensioning</name>
    <message>
        <source>Dimensioning</source>
        <translation>Wymiarowanie</translation>
    </message>
    <message>
        <source>Editing dimensions</source>
        <translation>Edycja wymiarów</translation>
    </message>
    <message>
        <source>Editing dimension</source>
        <translation>Edycja wymiaru</translation>
    </message>
</context>
<context>
    <name>SheetDrawing</name>
    <message>
        <source>Inserting element</source>
        <translation>Wstawianie elementu</translation>
    </message>
    <message>
        <source>Editing elements</source>
        <translation>Edycja elementów</translation>
    </message>
    <message>
        <source>Editing element</source>
        <translation>Edycja elementu</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>Rysuj</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Komponenty</translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation>Kolor wypełnienia</translation>
    </message>
    <message>
        <source>Use background color</source>
        <translation>Użyj koloru tła</translation>
    </message>
    <message>
        <source>Line size</source>
        <translation>Grubość linii</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Image files</source>
        <translation>Pliki obrazów</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
    <message>
        <source>Open image ...</source>
        <translation>Otwórz obraz ...</translation>
    </message>
</context>
<context>
    <name>SheetImage</name>
    <message>
        <source>Inserting image from 3D designer</source>
        <translation>Wstawianie obrazu z projektanta 3D</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Insert projection</source>
        <translation>Wstaw rzut</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Kolor tła</translation>
    </message>
</context>
<context>
    <name>SheetPermament</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Projections</source>
        <translation>Rzuty</translation>
    </message>
    <message>
        <source>Import scheme...</source>
        <translation>Importuj schemat...</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Rysowanie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Insert image from file</source>
        <translation>Wstaw obraz z pliku</translation>
    </message>
    <message>
        <source>Image...</source>
        <translation>Obraz...</translation>
    </message>
    <message>
        <source>Insert image from 3D designer</source>
        <translation>Wstaw obraz z projektanta 3D</translation>
    </message>
    <message>
        <source>Image 3D model</source>
        <translation>Obraz modelu 3D</translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation>Wymiarowanie</translation>
    </message>
    <message>
        <source>Technical descriptions</source>
        <translation>Opisy techniczne</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
</context>
<context>
    <name>SheetProjection</name>
    <message>
        <source>Inserting projection</source>
        <translation>Wstawianie rzutu</translation>
    </message>
    <message>
        <source>Editing projections</source>
        <translation>Edycja rzutów</translation>
    </message>
    <message>
        <source>Editing projection</source>
        <translation>Edycja rzutu</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Wstaw</translation>
    </message>
    <message>
        <source>Insert projection</source>
        <translation>Wstaw rzut</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Electric</source>
        <translation>Elektryczne</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Compositions</source>
        <translation>Kompozycje</translation>
    </message>
    <message>
        <source>Reload projections</source>
        <translation>Wczytaj ponownie rzuty</translation>
    </message>
    <message>
        <source>Complex scheme</source>
        <translation>Schemat kompleksowy</translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>SheetTechnicalDescription</name>
    <message>
        <source>Technical description</source>
        <translation>Opis techniczny</translation>
    </message>
    <message>
        <source>Edit technical description</source>
        <translation>Edytuj opis techniczny</translation>
    </message>
    <message>
        <source>Technical description:</source>
        <translation>Opis techniczny:</translation>
    </message>
</context>
<context>
    <name>SheetTemplateDialog</name>
    <message>
        <source>Please select sheet template to be used, or create an empty one.</source>
        <translation>Wybierz szablon arkusza lub utwórz pusty.</translation>
    </message>
    <message>
        <source>You can modify and save any of those templates, including creating new one.</source>
        <translation>Każdy z tych szablonów możesz zmodyfikować i zapisać, możesz też utworzyć nowy.</translation>
    </message>
    <message>
        <source>Sheet templates</source>
        <translation>Szablony arkuszy</translation>
    </message>
    <message>
        <source>Empty template</source>
        <translation>Pusty szablon</translation>
    </message>
    <message>
        <source>New sheet</source>
        <translation>Nowy arkusz</translation>
    </message>
    <message>
        <source>reading...</source>
        <translation>odczytywanie...</translation>
    </message>
</context>
<context>
    <name>SheetTemplatesManager</name>
    <message>
        <source>Import from file...</source>
        <translation>Importuj z pliku...</translation>
    </message>
    <message>
        <source>Export to file...</source>
        <translation>Eksportuj do pliku...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>System templates</source>
        <translation>Szablony systemowe</translation>
    </message>
    <message>
        <source>User templates</source>
        <translation>Szablony użytkownika</translation>
    </message>
    <message>
        <source>Importing template sheet file...</source>
        <translation>Importowanie pliku szablonu arkusza...</translation>
    </message>
    <message>
        <source>Only sheet template files (*.ytm) can be imported as sheet templates!</source>
        <translation>Jako szablony arkuszy można importować tylko pliki szablonów arkuszy (*.ytm)!</translation>
    </message>
    <message>
        <source>Template name %1 already exists. Are you sure you want to overwrite its contest?</source>
        <translation>Szablon o nazwie %1 już istnieje. Czy na pewno chcesz zastąpić jego zawartość?</translation>
    </message>
    <message>
        <source>Can not import sheet template file!</source>
        <translation>Nie można zaimportować pliku szablonu arkusza!</translation>
    </message>
    <message>
        <source>Sheet template %1 was imported successfully</source>
        <translation>Szablon arkusza %1 został zaimportowany pomyślnie</translation>
    </message>
    <message>
        <source>Exporting template sheet file...</source>
        <translation>Eksportowanie pliku szablonu arkusza...</translation>
    </message>
    <message>
        <source>Sheet template %1 was exported successfully</source>
        <translation>Szablon arkusza %1 został wyeksportowany pomyślnie</translation>
    </message>
    <message>
        <source>Can not export sheet template file!</source>
        <translation>Nie można wyeksportować pliku szablonu arkusza!</translation>
    </message>
    <message>
        <source>User sheet template removing...</source>
        <translation>Usuwanie szablonu arkusza użytkownika...</translation>
    </message>
    <message>
        <source>Are you sure you want to remove sheet template: %1?</source>
        <translation>Czy na pewno chcesz usunąć szablon arkusza: %1?</translation>
    </message>
    <message>
        <source>Can not remove user template!</source>
        <translation>Nie można usunąć szablonu użytkownika!</translation>
    </message>
    <message>
        <source>User template %1 was removed</source>
        <translation>Usunięto szablon użytkownika %1</translation>
    </message>
    <message>
        <source>Successful rename user sheet template</source>
        <translation>Zmieniono nazwę szablonu arkusza użytkownika</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>Inserting text</source>
        <translation>Wstawianie tekstu</translation>
    </message>
    <message>
        <source>Editing texts</source>
        <translation>Edycja tekstów</translation>
    </message>
    <message>
        <source>Editing text</source>
        <translation>Edycja tekstu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
</context>
<context>
    <name>SitesNavigator</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Add new page</source>
        <translation>Dodaj nową stronę</translation>
    </message>
    <message>
        <source>Remove current page</source>
        <translation>Usuń bieżącą stronę</translation>
    </message>
    <message>
        <source>FirstPage</source>
        <translation>Pierwsza strona</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Pierwsza</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Poprzednia strona</translation>
    </message>
    <message>
        <source>Current page</source>
        <translation>Bieżąca strona</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Następna strona</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Ostatnia strona</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Ostatnia</translation>
    </message>
</context>
<context>
    <name>SolutionPermanent</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Select category</source>
        <translation>Wybierz kategorię</translation>
    </message>
</context>
<context>
    <name>SolutionRecord2</name>
    <message>
        <source>Open project</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>Add to complex scheme</source>
        <translation>Dodaj do schematu kompleksowego</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
</context>
<context>
    <name>SolutionsViewerWeb2</name>
    <message>
        <source>Downloading and opening project</source>
        <translation>Pobieranie i otwieranie projektu</translation>
    </message>
    <message>
        <source>The project address does not belong to the solutions service: %1</source>
        <translation>Adres projektu nie należy do serwisu rozwiązań: %1</translation>
    </message>
    <message>
        <source>The project file is larger than %1 MiB.</source>
        <translation>Plik projektu jest większy niż %1 MiB.</translation>
    </message>
    <message>
        <source>The solutions service did not send the project (HTTP status %1).</source>
        <translation>Serwis rozwiązań nie przesłał projektu (status HTTP %1).</translation>
    </message>
</context>
<context>
    <name>SolutionsWidget2</name>
    <message>
        <source>Downloading solutions list</source>
        <translation>Pobieranie listy rozwiązań</translation>
    </message>
    <message>
        <source>Select category</source>
        <translation>Wybierz kategorię</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation>Rozwiązania</translation>
    </message>
    <message>
        <source>enter filter phrase here...</source>
        <translation>wpisz tutaj frazę filtru...</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>Schemat</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Arkusz</translation>
    </message>
    <message>
        <source>No results :( Try changing search criteria or category</source>
        <translation>Brak wyników :( Spróbuj zmienić kryteria wyszukiwania lub kategorię</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Wyczyść filtry</translation>
    </message>
    <message>
        <source>Solutions explorer</source>
        <translation>Przeglądarka rozwiązań</translation>
    </message>
</context>
<context>
    <name>StatusTip</name>
    <message>
        <source>Messages history</source>
        <translation>Historia komunikatów</translation>
    </message>
    <message>
        <source>Cursor position</source>
        <translation>Położenie kursora</translation>
    </message>
    <message>
        <source>Distance from last clicked point</source>
        <translation>Odległość od ostatnio klikniętego punktu</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
</context>
<context>
    <name>StoredMembers</name>
    <message>
        <source>its stored length is damaged</source>
        <translation>jej zapisana długość jest uszkodzona</translation>
    </message>
</context>
<context>
    <name>TBWidget</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Wczytywanie kompozycji</translation>
    </message>
    <message>
        <source>Loading compositions</source>
        <translation>Wczytywanie kompozycji</translation>
    </message>
    <message>
        <source>Loading electrical symbols</source>
        <translation>Wczytywanie symboli elektrycznych</translation>
    </message>
    <message>
        <source>Loading electric symbol</source>
        <translation>Wczytywanie symbolu elektrycznego</translation>
    </message>
    <message>
        <source>Loading project compositions</source>
        <translation>Wczytywanie kompozycji projektu</translation>
    </message>
    <message>
        <source>Loading project electrical symbols</source>
        <translation>Wczytywanie symboli elektrycznych projektu</translation>
    </message>
    <message>
        <source>Loading internal compositions</source>
        <translation>Wczytywanie kompozycji wewnętrznych</translation>
    </message>
    <message>
        <source>Loading 3d models</source>
        <translation>Wczytywanie modeli 3D</translation>
    </message>
</context>
<context>
    <name>TaskViewer</name>
    <message>
        <source>Active TasksOperation: </source>
        <translation>Aktywne zadania: </translation>
    </message>
</context>
<context>
    <name>TaskWidget</name>
    <message>
        <source>Cancel task</source>
        <translation>Anuluj zadanie</translation>
    </message>
</context>
<context>
    <name>TextEditWidget</name>
    <message>
        <source>Align left</source>
        <translation>Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Wyśrodkuj</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Wyrównaj do prawej</translation>
    </message>
</context>
<context>
    <name>TextGraphicsItem</name>
    <message>
        <source>Special keys</source>
        <translation>Znaki specjalne</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
</context>
<context>
    <name>TipFrame</name>
    <message>
        <source>Messages</source>
        <translation>Komunikaty</translation>
    </message>
    <message>
        <source>Clear messages list</source>
        <translation>Wyczyść listę komunikatów</translation>
    </message>
    <message>
        <source>Close messages window</source>
        <translation>Zamknij okno komunikatów</translation>
    </message>
</context>
<context>
    <name>TitleBlock</name>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Drawing No.</source>
        <translation>Nr rysunku</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Arkusz</translation>
    </message>
    <message>
        <source>Designed by</source>
        <translation>Projektował</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>A4 portrait - frame and title block</source>
        <translation>A4 pionowo - ramka i tabliczka rysunkowa</translation>
    </message>
    <message>
        <source>A3 landscape - frame and title block</source>
        <translation>A3 poziomo - ramka i tabliczka rysunkowa</translation>
    </message>
</context>
<context>
    <name>UserGuideViewer</name>
    <message>
        <source>User guide</source>
        <translation>Podręcznik użytkownika</translation>
    </message>
</context>
<context>
    <name>Valuation</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>ValuationPermanent</name>
    <message>
        <source>Form</source>
        <translation>Formularz</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabat</translation>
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
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Parameter value changing</source>
        <translation>Zmiana wartości parametru</translation>
    </message>
    <message>
        <source>Choose composition:</source>
        <translation>Wybierz kompozycję:</translation>
    </message>
</context>
<context>
    <name>WExportCSV</name>
    <message>
        <source>Advanced export settings</source>
        <translation>Zaawansowane ustawienia eksportu</translation>
    </message>
    <message>
        <source>Include a header row</source>
        <translation>Dołącz wiersz nagłówka</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>, (Default)</source>
        <translation>, (domyślny)</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>other:</source>
        <translation>inny:</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Eksportuj do CSV</translation>
    </message>
</context>
<context>
    <name>WPBool</name>
    <message>
        <source>yes</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nie</translation>
    </message>
</context>
<context>
    <name>WaitWidget</name>
    <message>
        <source>Don&apos;t show this window</source>
        <translation>Nie pokazuj tego okna</translation>
    </message>
</context>
<context>
    <name>WelcomeWidget</name>
    <message>
        <source>WELCOME!</source>
        <translation>WITAMY!</translation>
    </message>
    <message>
        <source>Restore last session</source>
        <translation>Przywróć ostatnią sesję</translation>
    </message>
    <message>
        <source>Sample solutions</source>
        <translation>Przykładowe rozwiązania</translation>
    </message>
    <message>
        <source>Create empty project</source>
        <translation>Utwórz pusty projekt</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Wczytaj z pliku</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Komunikaty:</translation>
    </message>
    <message>
        <source>Latest projects:</source>
        <translation>Ostatnie projekty:</translation>
    </message>
    <message>
        <source>Program version:</source>
        <translation>Wersja programu:</translation>
    </message>
    <message>
        <source>Opening project</source>
        <translation>Otwieranie projektu</translation>
    </message>
    <message>
        <source>Program version: %1   Libraries version: %2</source>
        <translation>Wersja programu: %1   Wersja bibliotek: %2</translation>
    </message>
    <message>
        <source>Restore session?</source>
        <translation>Przywrócić sesję?</translation>
    </message>
    <message>
        <source>Previous program session (%1) has unexpectedly closed. Do you want to restore it now?</source>
        <translation>Poprzednia sesja programu (%1) została nieoczekiwanie zamknięta. Czy chcesz ją teraz przywrócić?</translation>
    </message>
    <message>
        <source>Restoring session ...</source>
        <translation>Przywracanie sesji ...</translation>
    </message>
    <message>
        <source>Session read error</source>
        <translation>Błąd odczytu sesji</translation>
    </message>
    <message>
        <source>Some error occured during last session recovery.
Session restoring is impossible.</source>
        <translation>Podczas przywracania ostatniej sesji wystąpił błąd.
Przywrócenie sesji jest niemożliwe.</translation>
    </message>
</context>
<context>
    <name>XmlExporter</name>
    <message>
        <source>Some of compositions doesn&apos;t have CDN CODE. Continue anyway?</source>
        <translation>Niektóre kompozycje nie mają KODU CDN. Czy mimo to kontynuować?</translation>
    </message>
</context>
<context>
    <name>ZOKFile</name>
    <message>
        <source>Open file...</source>
        <translation>Otwórz plik...</translation>
    </message>
    <message>
        <source>Could not open file. Check file name and try again.</source>
        <translation>Nie można otworzyć pliku. Sprawdź nazwę pliku i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Could not open file. Check whether it is already opened and you have sufficient permission to open the file and try again.</source>
        <translation>Nie można otworzyć pliku. Sprawdź, czy nie jest już otwarty i czy masz wystarczające uprawnienia do jego otwarcia, a następnie spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Save file...</source>
        <translation>Zapisz plik...</translation>
    </message>
    <message>
        <source>Could not save file because write access was not granted. Try again later or change a file name.</source>
        <translation>Nie można zapisać pliku, ponieważ nie przyznano prawa zapisu. Spróbuj ponownie później lub zmień nazwę pliku.</translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1</source>
        <translation>Nie można otworzyć pliku: %1</translation>
    </message>
    <message>
        <source>The data of %1 is too large to be saved: %2 bytes, at most %3.</source>
        <translation>Dane %1 są zbyt duże, aby je zapisać: %2 bajtów, maksymalnie %3.</translation>
    </message>
    <message>
        <source>Incorrect file size: </source>
        <translation>Nieprawidłowy rozmiar pliku: </translation>
    </message>
    <message>
        <source>Unknown file format: %1</source>
        <translation>Nieznany format pliku: %1</translation>
    </message>
    <message>
        <source>Unsupported file version.
File: %1, required version: %2, your version: %3</source>
        <translation>Nieobsługiwana wersja pliku.
Plik: %1, wymagana wersja: %2, Twoja wersja: %3</translation>
    </message>
    <message>
        <source>Unsupported file format: %1 (format: %2)</source>
        <translation>Nieobsługiwany format pliku: %1 (format: %2)</translation>
    </message>
    <message>
        <source>The file %1 would exceed %2 bytes.</source>
        <translation>Plik %1 przekroczyłby %2 bajtów.</translation>
    </message>
    <message>
        <source>Frame %1 of %2 is cut short.</source>
        <translation>Ramka %1 z %2 jest obcięta.</translation>
    </message>
    <message>
        <source>The data of %1 exceeds %2 bytes.</source>
        <translation>Dane %1 przekraczają %2 bajtów.</translation>
    </message>
    <message>
        <source>Frame %1 of %2 cannot be decompressed: %3</source>
        <translation>Nie można zdekompresować ramki %1 z %2: %3</translation>
    </message>
</context>
<context>
    <name>cmd::AddCompositionBond</name>
    <message>
        <source>Add composition bonds</source>
        <translation>Dodaj wiązania kompozycji</translation>
    </message>
</context>
<context>
    <name>cmd::AddDescriptionItem</name>
    <message>
        <source>Add description item</source>
        <translation>Dodaj pozycję opisu</translation>
    </message>
    <message>
        <source>No description item</source>
        <translation>Brak pozycji opisu</translation>
    </message>
</context>
<context>
    <name>cmd::AddDesigner</name>
    <message>
        <source>Add electric scheme</source>
        <translation>Dodaj schemat elektryczny</translation>
    </message>
    <message>
        <source>Add sheet</source>
        <translation>Dodaj arkusz</translation>
    </message>
    <message>
        <source>Add table</source>
        <translation>Dodaj tabelę</translation>
    </message>
    <message>
        <source>Add valuation</source>
        <translation>Dodaj wycenę</translation>
    </message>
</context>
<context>
    <name>cmd::AddElectricComponent</name>
    <message>
        <source>Add electric component</source>
        <translation>Dodaj element elektryczny</translation>
    </message>
</context>
<context>
    <name>cmd::AddElectricalSymbol</name>
    <message>
        <source>Add electrical symbol</source>
        <translation>Dodaj symbol elektryczny</translation>
    </message>
    <message>
        <source>Cannot add electrical symbol</source>
        <translation>Nie można dodać symbolu elektrycznego</translation>
    </message>
</context>
<context>
    <name>cmd::AddElementToElectricGroup</name>
    <message>
        <source>Add element to electrical group</source>
        <translation>Dodaj element do grupy elektrycznej</translation>
    </message>
</context>
<context>
    <name>cmd::AddFigureToSymbol</name>
    <message>
        <source>Add figure</source>
        <translation>Dodaj figurę</translation>
    </message>
</context>
<context>
    <name>cmd::AddLabelToSymbol</name>
    <message>
        <source>Add label to symbol</source>
        <translation>Dodaj etykietę do symbolu</translation>
    </message>
</context>
<context>
    <name>cmd::AddModel</name>
    <message>
        <source>Add models</source>
        <translation>Dodaj modele</translation>
    </message>
</context>
<context>
    <name>cmd::AddNewPage</name>
    <message>
        <source>Add new page</source>
        <translation>Dodaj nową stronę</translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation>Widok nie ma arkusza</translation>
    </message>
</context>
<context>
    <name>cmd::AddNodeToSymbol</name>
    <message>
        <source>Add node</source>
        <translation>Dodaj węzeł</translation>
    </message>
</context>
<context>
    <name>cmd::AddObject3D</name>
    <message>
        <source>Add compositions</source>
        <translation>Dodaj kompozycje</translation>
    </message>
    <message>
        <source>Add composition</source>
        <translation>Dodaj kompozycję</translation>
    </message>
    <message>
        <source>Unable to load composition %1 from its library. It was added as it was stored.</source>
        <translation>Nie można wczytać kompozycji %1 z jej biblioteki. Została dodana w postaci, w jakiej była zapisana.</translation>
    </message>
</context>
<context>
    <name>cmd::AddSheetComponent</name>
    <message>
        <source>Add sheet components</source>
        <translation>Dodaj komponenty arkusza</translation>
    </message>
    <message>
        <source>Add sheet component</source>
        <translation>Dodaj komponent arkusza</translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation>Widok nie ma arkusza</translation>
    </message>
</context>
<context>
    <name>cmd::AddSymbolDrawing</name>
    <message>
        <source>Import DXF</source>
        <translation>Importuj DXF</translation>
    </message>
</context>
<context>
    <name>cmd::ApplyElectricRotation</name>
    <message>
        <source>Apply rotation permanently</source>
        <translation>Zastosuj obrót na stałe</translation>
    </message>
</context>
<context>
    <name>cmd::Arrangement</name>
    <message>
        <source>Horizontal arrangement</source>
        <translation>Rozmieszczenie poziome</translation>
    </message>
    <message>
        <source>Vertical arrangement</source>
        <translation>Rozmieszczenie pionowe</translation>
    </message>
    <message>
        <source>Z arrangement</source>
        <translation>Rozmieszczenie wzdłuż Z</translation>
    </message>
    <message>
        <source>Horizontal arrangement - equal distance</source>
        <translation>Rozmieszczenie poziome - równe odstępy</translation>
    </message>
    <message>
        <source>Vertical arrangement - equal distance</source>
        <translation>Rozmieszczenie pionowe - równe odstępy</translation>
    </message>
    <message>
        <source>Z arrangement - equal distance</source>
        <translation>Rozmieszczenie wzdłuż Z - równe odstępy</translation>
    </message>
    <message>
        <source>Horizontal arrangement - left</source>
        <translation>Rozmieszczenie poziome - do lewej</translation>
    </message>
    <message>
        <source>Horizontal arrangement - right</source>
        <translation>Rozmieszczenie poziome - do prawej</translation>
    </message>
    <message>
        <source>Vertical arrangement - top</source>
        <translation>Rozmieszczenie pionowe - do góry</translation>
    </message>
    <message>
        <source>Vertical arrangement - bottom</source>
        <translation>Rozmieszczenie pionowe - do dołu</translation>
    </message>
    <message>
        <source>Z arrangement - front</source>
        <translation>Rozmieszczenie wzdłuż Z - do przodu</translation>
    </message>
    <message>
        <source>Z arrangement - back</source>
        <translation>Rozmieszczenie wzdłuż Z - do tyłu</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Wyrównaj do lewej</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Wyrównaj do prawej</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Wyrównaj do dołu</translation>
    </message>
    <message>
        <source>Align top</source>
        <translation>Wyrównaj do góry</translation>
    </message>
    <message>
        <source>Align front</source>
        <translation>Wyrównaj do przodu</translation>
    </message>
    <message>
        <source>Align back</source>
        <translation>Wyrównaj do tyłu</translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation>Wyrównaj w poziomie</translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation>Wyrównaj w pionie</translation>
    </message>
    <message>
        <source>Align depth</source>
        <translation>Wyrównaj w głąb</translation>
    </message>
    <message>
        <source>Align to left element</source>
        <translation>Wyrównaj do lewego elementu</translation>
    </message>
    <message>
        <source>Align to right element</source>
        <translation>Wyrównaj do prawego elementu</translation>
    </message>
    <message>
        <source>Align to top element</source>
        <translation>Wyrównaj do górnego elementu</translation>
    </message>
    <message>
        <source>Align to bottom element</source>
        <translation>Wyrównaj do dolnego elementu</translation>
    </message>
    <message>
        <source>Align to front element</source>
        <translation>Wyrównaj do przedniego elementu</translation>
    </message>
    <message>
        <source>Align to back element</source>
        <translation>Wyrównaj do tylnego elementu</translation>
    </message>
</context>
<context>
    <name>cmd::Base</name>
    <message>
        <source>Show on all pages</source>
        <translation>Pokaż na wszystkich stronach</translation>
    </message>
    <message>
        <source>Remove clones from all pages</source>
        <translation>Usuń klony ze wszystkich stron</translation>
    </message>
    <message>
        <source>Disconnect clones</source>
        <translation>Odłącz klony</translation>
    </message>
    <message>
        <source>Unmerge compositions</source>
        <translation>Rozdziel kompozycje</translation>
    </message>
    <message>
        <source>Connect component</source>
        <translation>Połącz komponent</translation>
    </message>
    <message>
        <source>Disonnect component</source>
        <translation>Odłącz komponent</translation>
    </message>
    <message>
        <source>Disconnect component</source>
        <translation>Odłącz komponent</translation>
    </message>
    <message>
        <source>Generate electrical scheme</source>
        <translation>Generuj schemat elektryczny</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
    <message>
        <source>Merge compositions</source>
        <translation>Scal kompozycje</translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation>Widok nie ma arkusza</translation>
    </message>
</context>
<context>
    <name>cmd::CUpdate</name>
    <message>
        <source>Designer sheet update</source>
        <translation>Aktualizacja arkusza projektanta</translation>
    </message>
    <message>
        <source>Modelview projection update</source>
        <translation>Aktualizacja rzutu widoku modelu</translation>
    </message>
</context>
<context>
    <name>cmd::CentreCrossingSymbol</name>
    <message>
        <source>Move electric components</source>
        <translation>Przesuń komponenty elektryczne</translation>
    </message>
</context>
<context>
    <name>cmd::ChangeParameters</name>
    <message>
        <source>Edit composition parameters</source>
        <translation>Edytuj parametry kompozycji</translation>
    </message>
    <message>
        <source>Edit properties</source>
        <translation>Edytuj właściwości</translation>
    </message>
    <message>
        <source>Missing parameter set or data index for %1 of %2 compositions</source>
        <translation>Brak zestawu parametrów lub indeksu danych dla %1 z %2 kompozycji</translation>
    </message>
</context>
<context>
    <name>cmd::ClearHoles</name>
    <message>
        <source>Clear holes</source>
        <translation>Usuń otwory</translation>
    </message>
</context>
<context>
    <name>cmd::CompositionPlacementEdit</name>
    <message>
        <source>Set as base</source>
        <translation>Ustaw jako bazowe</translation>
    </message>
    <message>
        <source>Reset and block transformations</source>
        <translation>Resetuj i zablokuj przekształcenia</translation>
    </message>
    <message>
        <source>Apply current transformations permanently</source>
        <translation>Zastosuj bieżące przekształcenia na stałe</translation>
    </message>
</context>
<context>
    <name>cmd::CreateModelviewProjection</name>
    <message>
        <source>Creating projection</source>
        <translation>Tworzenie rzutu</translation>
    </message>
</context>
<context>
    <name>cmd::CutHoles</name>
    <message>
        <source>Cut holes</source>
        <translation>Wytnij otwory</translation>
    </message>
    <message>
        <source>Cutting holes</source>
        <translation>Wycinanie otworów</translation>
    </message>
</context>
<context>
    <name>cmd::Disconnect</name>
    <message>
        <source>Disconnect element</source>
        <translation>Odłącz element</translation>
    </message>
    <message>
        <source>Cannot disconnect this kind of objects</source>
        <translation>Nie można odłączyć obiektów tego rodzaju</translation>
    </message>
</context>
<context>
    <name>cmd::Duplicate</name>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Cannot duplicate</source>
        <translation>Nie można zduplikować</translation>
    </message>
</context>
<context>
    <name>cmd::EditCell</name>
    <message>
        <source>Edit cell contents</source>
        <translation>Edytuj zawartość komórki</translation>
    </message>
</context>
<context>
    <name>cmd::EditColumn</name>
    <message>
        <source>Move column</source>
        <translation>Przesuń kolumnę</translation>
    </message>
    <message>
        <source>Rename column</source>
        <translation>Zmień nazwę kolumny</translation>
    </message>
    <message>
        <source>Add column</source>
        <translation>Dodaj kolumnę</translation>
    </message>
    <message>
        <source>Remove column</source>
        <translation>Usuń kolumnę</translation>
    </message>
    <message>
        <source>The table has no such column</source>
        <translation>Tabela nie zawiera takiej kolumny</translation>
    </message>
</context>
<context>
    <name>cmd::EditDescriptionItem</name>
    <message>
        <source>Edit description item</source>
        <translation>Edytuj pozycję opisu</translation>
    </message>
    <message>
        <source>No description item</source>
        <translation>Brak pozycji opisu</translation>
    </message>
</context>
<context>
    <name>cmd::EditDesignerSettings</name>
    <message>
        <source>Designer settings change</source>
        <translation>Zmiana ustawień projektanta</translation>
    </message>
    <message>
        <source>No designer</source>
        <translation>Brak widoku</translation>
    </message>
</context>
<context>
    <name>cmd::EditElectricComponent</name>
    <message>
        <source>Edit electric component</source>
        <translation>Edytuj element elektryczny</translation>
    </message>
</context>
<context>
    <name>cmd::EditFigure</name>
    <message>
        <source>Edit electric figure</source>
        <translation>Edytuj figurę elektryczną</translation>
    </message>
</context>
<context>
    <name>cmd::EditModel</name>
    <message>
        <source>Edit model</source>
        <translation>Edytuj model</translation>
    </message>
</context>
<context>
    <name>cmd::EditSheetComponent</name>
    <message>
        <source>Edit sheet component</source>
        <translation>Edytuj komponent arkusza</translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation>Nie ma nic do edycji</translation>
    </message>
</context>
<context>
    <name>cmd::EditTable</name>
    <message>
        <source>Edit list of export electric wires</source>
        <translation>Edytuj listę eksportowanych przewodów elektrycznych</translation>
    </message>
    <message>
        <source>Edit list of export compositions</source>
        <translation>Edytuj listę eksportowanych kompozycji</translation>
    </message>
    <message>
        <source>Group compositions</source>
        <translation>Grupuj kompozycje</translation>
    </message>
    <message>
        <source>Ordinal numbers</source>
        <translation>Liczby porządkowe</translation>
    </message>
    <message>
        <source>on</source>
        <translation>wł.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wył.</translation>
    </message>
</context>
<context>
    <name>cmd::EditValuation</name>
    <message>
        <source>Valuated compositions</source>
        <translation>Wyceniane kompozycje</translation>
    </message>
    <message>
        <source>Typed price</source>
        <translation>Wpisana cena</translation>
    </message>
</context>
<context>
    <name>cmd::ElectricElementVerticalMirror</name>
    <message>
        <source>Create mirrored elements</source>
        <translation>Utwórz elementy odbite lustrzanie</translation>
    </message>
</context>
<context>
    <name>cmd::GenerateElectricalScheme</name>
    <message>
        <source>Cannot generate the electrical scheme: the designer shows no electrical scheme</source>
        <translation>Nie można wygenerować schematu elektrycznego: projektant nie wyświetla schematu elektrycznego</translation>
    </message>
    <message>
        <source>Cannot generate the electrical scheme: %1</source>
        <translation>Nie można wygenerować schematu elektrycznego: %1</translation>
    </message>
    <message>
        <source>the power-connection tree holds a cell below itself</source>
        <translation>drzewo połączeń zasilania zawiera komórkę poniżej samej siebie</translation>
    </message>
    <message>
        <source>the power-connection tree holds an empty cell</source>
        <translation>drzewo połączeń zasilania zawiera pustą komórkę</translation>
    </message>
    <message>
        <source>a cell of the power-connection tree has lost its first composition</source>
        <translation>komórka drzewa połączeń zasilania utraciła swoją pierwszą kompozycję</translation>
    </message>
    <message>
        <source>the composition %1 has no element on the scheme</source>
        <translation>kompozycja %1 nie ma elementu na schemacie</translation>
    </message>
    <message>
        <source>the composition %1 is a special symbol, which the layout removes</source>
        <translation>kompozycja %1 jest symbolem specjalnym, który układ usuwa</translation>
    </message>
    <message>
        <source>a composition of the cell of %1 stands in more than one cell of the tree</source>
        <translation>kompozycja z komórki %1 występuje w więcej niż jednej komórce drzewa</translation>
    </message>
    <message>
        <source>the composition %1 has no named connection nodes for a group</source>
        <translation>kompozycja %1 nie ma nazwanych węzłów połączeniowych dla grupy</translation>
    </message>
    <message>
        <source>the composition %1 stands in more than one cell of the tree</source>
        <translation>kompozycja %1 występuje w więcej niż jednej komórce drzewa</translation>
    </message>
    <message>
        <source>the cell of %1 has no electric group on the scheme</source>
        <translation>komórka %1 nie ma grupy elektrycznej na schemacie</translation>
    </message>
    <message>
        <source>the element of %1 has no connection nodes</source>
        <translation>element %1 nie ma węzłów połączeniowych</translation>
    </message>
    <message>
        <source>no library manager gives the special symbols</source>
        <translation>żaden menedżer bibliotek nie udostępnia symboli specjalnych</translation>
    </message>
    <message>
        <source>the designer is not among the project&apos;s designers</source>
        <translation>projektant nie należy do projektantów projektu</translation>
    </message>
    <message>
        <source>the special symbol &quot;%1&quot; is missing from the libraries</source>
        <translation>w bibliotekach brakuje symbolu specjalnego „%1”</translation>
    </message>
    <message>
        <source>the special symbol &quot;%1&quot; has no connection node</source>
        <translation>symbol specjalny „%1” nie ma węzła połączeniowego</translation>
    </message>
</context>
<context>
    <name>cmd::GroupElectricalElements</name>
    <message>
        <source>Group electric elements</source>
        <translation>Grupuj elementy elektryczne</translation>
    </message>
    <message>
        <source>Parameters count error: %1:%2 - %3:%4</source>
        <translation>Błąd liczby parametrów: %1:%2 - %3:%4</translation>
    </message>
    <message>
        <source>%1 not contain parameter: %2=%3 from %4</source>
        <translation>%1 nie zawiera parametru: %2=%3 z %4</translation>
    </message>
    <message>
        <source>Electric elements group error</source>
        <translation>Błąd grupy elementów elektrycznych</translation>
    </message>
    <message>
        <source>Electric elements can not be group:
%1</source>
        <translation>Nie można zgrupować elementów elektrycznych:
%1</translation>
    </message>
    <message>
        <source>Cannot group electric elements</source>
        <translation>Nie można zgrupować elementów elektrycznych</translation>
    </message>
    <message>
        <source>%1: the symbol of &quot;%2&quot; names %3 of its %4 nodes</source>
        <translation>%1: symbol „%2” ma nazwane %3 z %4 węzłów</translation>
    </message>
</context>
<context>
    <name>cmd::GroupElements</name>
    <message>
        <source>Group</source>
        <translation>Grupuj</translation>
    </message>
    <message>
        <source>Group sheet components</source>
        <translation>Grupuj komponenty arkusza</translation>
    </message>
</context>
<context>
    <name>cmd::HideElectricElements</name>
    <message>
        <source>Hide electric element</source>
        <translation>Ukryj element elektryczny</translation>
    </message>
    <message>
        <source>Show electric element</source>
        <translation>Pokaż element elektryczny</translation>
    </message>
</context>
<context>
    <name>cmd::InitializeDimensioning</name>
    <message>
        <source>Init dimensioning</source>
        <translation>Inicjuj wymiarowanie</translation>
    </message>
</context>
<context>
    <name>cmd::MergeNodes</name>
    <message>
        <source>Merge nodes</source>
        <translation>Scal węzły</translation>
    </message>
    <message>
        <source>Cannot merge electric nodes</source>
        <translation>Nie można scalić węzłów elektrycznych</translation>
    </message>
</context>
<context>
    <name>cmd::MergeOverlappingNodes</name>
    <message>
        <source>Merge overlapping nodes</source>
        <translation>Scal nakładające się węzły</translation>
    </message>
</context>
<context>
    <name>cmd::MergeWires</name>
    <message>
        <source>Merge wires</source>
        <translation>Scal przewody</translation>
    </message>
</context>
<context>
    <name>cmd::Move</name>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
</context>
<context>
    <name>cmd::MoveWireSegment</name>
    <message>
        <source>Move</source>
        <translation>Przesuń</translation>
    </message>
</context>
<context>
    <name>cmd::Paste</name>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Paste into model 3D designer is not possible!</source>
        <translation>Wklejenie do projektanta modelu 3D nie jest możliwe!</translation>
    </message>
    <message>
        <source>Paste into electric scheme designer is not possible!</source>
        <translation>Wklejenie do projektanta schematu elektrycznego nie jest możliwe!</translation>
    </message>
    <message>
        <source>Paste into sheet designer is not possible!</source>
        <translation>Wklejenie do projektanta arkusza nie jest możliwe!</translation>
    </message>
    <message>
        <source>Paste into complex scheme designer is not possible!</source>
        <translation>Wklejenie do projektanta schematu kompleksowego nie jest możliwe!</translation>
    </message>
    <message>
        <source>Cannot paste</source>
        <translation>Nie można wkleić</translation>
    </message>
    <message>
        <source>Pasting - Technical Description</source>
        <translation>Wklejanie - opis techniczny</translation>
    </message>
    <message>
        <source>The project does not contain all of the required elements. Technical Description cannot be pasted</source>
        <translation>Projekt nie zawiera wszystkich wymaganych elementów. Nie można wkleić opisu technicznego</translation>
    </message>
</context>
<context>
    <name>cmd::ProjectChangeParameters</name>
    <message>
        <source>Edit project parameters</source>
        <translation>Edytuj parametry projektu</translation>
    </message>
</context>
<context>
    <name>cmd::PullOutFromLibrary</name>
    <message>
        <source>Push into library</source>
        <translation>Dołącz do biblioteki</translation>
    </message>
    <message>
        <source>Pull out from library</source>
        <translation>Odłącz od biblioteki</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveClosedWireLoop</name>
    <message>
        <source>Remove closed loops</source>
        <translation>Usuń zamknięte pętle</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveCompositionBond</name>
    <message>
        <source>Remove composition bonds</source>
        <translation>Usuń wiązania kompozycji</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveDescriptionItem</name>
    <message>
        <source>Remove description item</source>
        <translation>Usuń pozycję opisu</translation>
    </message>
    <message>
        <source>No description item</source>
        <translation>Brak pozycji opisu</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveDesigner</name>
    <message>
        <source>Remove electric scheme</source>
        <translation>Usuń schemat elektryczny</translation>
    </message>
    <message>
        <source>Remove sheet</source>
        <translation>Usuń arkusz</translation>
    </message>
    <message>
        <source>Remove table</source>
        <translation>Usuń tabelę</translation>
    </message>
    <message>
        <source>Remove designer</source>
        <translation>Usuń projektanta</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveElectricComponent</name>
    <message>
        <source>Remove electric component</source>
        <translation>Usuń element elektryczny</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveElectricalSymbol</name>
    <message>
        <source>Remove electrical symbol</source>
        <translation>Usuń symbol elektryczny</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveElementFromElectricGroup</name>
    <message>
        <source>Remove element from electrical group</source>
        <translation>Usuń element z grupy elektrycznej</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveFigureFromSymbol</name>
    <message>
        <source>Remove figure</source>
        <translation>Usuń figurę</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveLabelFromSymbol</name>
    <message>
        <source>Remove label from symbol</source>
        <translation>Usuń etykietę z symbolu</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveModel</name>
    <message>
        <source>Remove models</source>
        <translation>Usuń modele</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveNodeFromSymbol</name>
    <message>
        <source>Remove node</source>
        <translation>Usuń węzeł</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveObject3D</name>
    <message>
        <source>Remove compositions</source>
        <translation>Usuń kompozycje</translation>
    </message>
</context>
<context>
    <name>cmd::RemovePage</name>
    <message>
        <source>Remove page</source>
        <translation>Usuń stronę</translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation>Widok nie ma arkusza</translation>
    </message>
</context>
<context>
    <name>cmd::RemoveSheetComponent</name>
    <message>
        <source>Remove sheet component</source>
        <translation>Usuń komponent arkusza</translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation>Widok nie ma arkusza</translation>
    </message>
</context>
<context>
    <name>cmd::Rename</name>
    <message>
        <source>Rename electric element</source>
        <translation>Zmień nazwę elementu elektrycznego</translation>
    </message>
    <message>
        <source>Rename designer</source>
        <translation>Zmień nazwę projektanta</translation>
    </message>
    <message>
        <source>Rename composition</source>
        <translation>Zmień nazwę kompozycji</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Zmień nazwę grupy</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>Zmień nazwę projektu</translation>
    </message>
</context>
<context>
    <name>cmd::Replace</name>
    <message>
        <source>Replace composition</source>
        <translation>Zamień kompozycję</translation>
    </message>
</context>
<context>
    <name>cmd::ResizeComposition</name>
    <message>
        <source>Resize composition</source>
        <translation>Zmień rozmiar kompozycji</translation>
    </message>
</context>
<context>
    <name>cmd::Rotate</name>
    <message>
        <source>Rotate</source>
        <translation>Obróć</translation>
    </message>
</context>
<context>
    <name>cmd::Scale</name>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
</context>
<context>
    <name>cmd::SetCustomFont</name>
    <message>
        <source>Set custom font</source>
        <translation>Ustaw własną czcionkę</translation>
    </message>
    <message>
        <source>Set default font</source>
        <translation>Ustaw domyślną czcionkę</translation>
    </message>
</context>
<context>
    <name>cmd::SetProjectLabel</name>
    <message>
        <source>Edit project parameters</source>
        <translation>Edytuj parametry projektu</translation>
    </message>
</context>
<context>
    <name>cmd::SheetComponentState</name>
    <message>
        <source>Bring to front</source>
        <translation>Przesuń na wierzch</translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation>Przesuń na spód</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Zablokuj</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Odblokuj</translation>
    </message>
</context>
<context>
    <name>cmd::ShowHide</name>
    <message>
        <source>Hide sheet component</source>
        <translation>Ukryj komponent arkusza</translation>
    </message>
    <message>
        <source>Show sheet component</source>
        <translation>Pokaż komponent arkusza</translation>
    </message>
    <message>
        <source>Set transparency</source>
        <translation>Ustaw przezroczystość</translation>
    </message>
    <message>
        <source>Reset transparency</source>
        <translation>Resetuj przezroczystość</translation>
    </message>
    <message>
        <source>Hide fronts</source>
        <translation>Ukryj fronty</translation>
    </message>
    <message>
        <source>Show fronts</source>
        <translation>Pokaż fronty</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
</context>
<context>
    <name>cmd::SplitElectricWire</name>
    <message>
        <source>Split wire</source>
        <translation>Podziel przewód</translation>
    </message>
</context>
<context>
    <name>cmd::UngroupElectricalElements</name>
    <message>
        <source>Ungroup electric elements</source>
        <translation>Rozgrupuj elementy elektryczne</translation>
    </message>
    <message>
        <source>Cannot ungroup electric elements</source>
        <translation>Nie można rozgrupować elementów elektrycznych</translation>
    </message>
</context>
<context>
    <name>cmd::UngroupElements</name>
    <message>
        <source>Ungroup</source>
        <translation>Rozgrupuj</translation>
    </message>
    <message>
        <source>Ungroup sheet components</source>
        <translation>Rozgrupuj komponenty arkusza</translation>
    </message>
    <message>
        <source>Do you want to ungroup symbols on electrical schemes?</source>
        <translation>Czy chcesz rozgrupować symbole na schematach elektrycznych?</translation>
    </message>
</context>
<context>
    <name>cmd::UnmergeNodes</name>
    <message>
        <source>Unmerge nodes</source>
        <translation>Rozdziel węzły</translation>
    </message>
</context>
<context>
    <name>cmd::UpdateCompositionHoles</name>
    <message>
        <source>Update holes</source>
        <translation>Aktualizuj otwory</translation>
    </message>
    <message>
        <source>Updating holes</source>
        <translation>Aktualizowanie otworów</translation>
    </message>
</context>
</TS>
