<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Application</name>
    <message>
        <source>Error reports manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown exception level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log open error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantCompositionLoad</name>
    <message>
        <source>Select appropriate item for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The assistant could not load &quot;%1&quot;; nothing further was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AssistantWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all elements at one list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating elements tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseFile</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown file open mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not writable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No temporary name is free next to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BasicSettings</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designer 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reverse roll direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in to center, zoom out to center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in to cursor, zoom out to center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in to cursor, zoom out to cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designer close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening new toolbox tab before closing previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbars style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Icon only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text beside icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text under icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show waiting widget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show toolbox menu in designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbox menu opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designer tab position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Below</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonds type file path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libraries dir path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample solutions source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use of libraries priorities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results grouping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort results in alphabetical order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show hidden compositions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show hidden libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show information about errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elements by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog number (if exist)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indentation value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elide mode (when displaying names that don&apos;t fit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginning of the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle of the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show long names under mouse cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show the dialog to create a new project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable 3D view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units of length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>milimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save thumbnails when saving project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thumbnail width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming project when saving file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ask the user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set project name like file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchange composition mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enable for single selected composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enable for all selected composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard move step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antialiasing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outlines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable animations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frames per animation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bounding box selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient fill method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image fill method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optimalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable optimalization delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Definition of small parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent of compositions volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximal dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable front frame buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group electric symbols on electric scheme after compositions grouping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set electric symbol for new composition after merge compositions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw longer segment of wire firstly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show bounding rects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show electric ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elements:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wires:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hilight color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Predefined styles: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hardware acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Occlusion queries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print(or export to PDF) projection as a bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensionig zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hiding delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using unstable versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency of update check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use session system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto save interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commands history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>commands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Errors reporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask before sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically sending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program restart required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting %1 could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reset all settings to the default values?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default settings could not be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes will be applied after program restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a bond type file path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a libraries directory path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diagonal 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corner 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tiled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (*.png *.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user-defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BondDepth</name>
    <message>
        <source>Greater than or equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less than or equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BondTypeWidget</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove selected group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set bond types from other bond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set bond types from other bond types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set bond types from other bond connected types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Groups count: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAnglePlane</name>
    <message>
        <source>Angle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBondDepth</name>
    <message>
        <source>Level 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 1+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 2-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level 2+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bond level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCompBondFigures</name>
    <message>
        <source>Bonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonds in the old version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonds type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonds level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum connection count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bond types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set bond types from other bond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCompositionList</name>
    <message>
        <source>Composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDimensioning</name>
    <message>
        <source>Basic settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimension type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Euclid-auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimension kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edge length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting main dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show hidden points and lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset value for lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDrawSetting</name>
    <message>
        <source>Drawing settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line size </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line sample </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen style </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen cap style </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen join style </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line start style </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line end style </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill color </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush style </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill sample </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CElectricLabel</name>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFontSetting</name>
    <message>
        <source>Font settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Italic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strikeout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CInvert</name>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CList</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPenStyle</name>
    <message>
        <source>Solid line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dash line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dot line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dash, dot line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dash, two dots line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPlane</name>
    <message>
        <source>Plane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPrintExportSettings</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CProjectionProperties</name>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide fronts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compositions tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric schemes group column count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric schemes group spacing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table line width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells line width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table line style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cells line style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRotate</name>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CScale</name>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSheetSettings</name>
    <message>
        <source>Sheet settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSheetTechnicalDescItems</name>
    <message>
        <source>Items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move item up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move item down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move item to top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move item to bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projection number: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown composition!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding item to the technical description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set default name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTechnicalDescripton</name>
    <message>
        <source>Basic settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technical description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use of anonymous composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use virtual compositions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beginning of a line style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End of line style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Element name according to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code number Composition name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition name Code number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CToolList</name>
    <message>
        <source>Save as default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTreeWidgetCompositions</name>
    <message>
        <source>Filter...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CabinetSelector</name>
    <message>
        <source>Cabinet selection wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding to project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This wizard will help you choose the right cabinet for you.
In the next steps please select appropriate parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No open project with a 3D view to add the cabinet to.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckMovrel</name>
    <message>
        <source>Updater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current version is up to date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColorButton</name>
    <message>
        <source>Select color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandManager</name>
    <message>
        <source>Project is published</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any modification on this project will cause removing previously assigned unique sheet number. Do you want to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandsHistory</name>
    <message>
        <source>Command cannot be executed at this point!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompBondsSetting</name>
    <message>
        <source>Composition bonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get all types from other bond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bond type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bond type settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point between points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center plane point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment between control points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum connection count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0 = unlimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View and edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonds type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonds level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit composition bonds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ComplexSchemePermanent</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add scheme from project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently opened projects:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Composition</name>
    <message>
        <source>UNDEFINED INTERNALID: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REPEATED INTERNALID!!! IN THE COMPOSITION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem with the internalID of a composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A problem with the internalID of the updated composition was found. The internalID-CUID pairs of the old and the new composition do not match. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The problem may make the projects that use these compositions work incorrectly, if the composition is a virtual composition. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try to assign the internalIDs automatically?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompositionCutHole</name>
    <message>
        <source>Cut a hole in the %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinder orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of the cylinder parallel to the X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of the cylinder parallel to the Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height of the cylinder parallel to the Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole will be add after selecting the composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New holes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing holes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompositionDetail</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompositionEditProperties</name>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inherited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompositionResizing</name>
    <message>
        <source>Composition resizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outer radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inner radius</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompositionResizingZoneEdit</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resizing zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select two points from composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center plane point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point between points</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CompositionRotate</name>
    <message>
        <source>Compositions rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Axes of rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle OX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle OY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle OZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Designer3D</name>
    <message>
        <source>3D View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignerComplex</name>
    <message>
        <source>Complex scheme</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignerElectric</name>
    <message>
        <source>Electric scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DXF files (*.dxf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scheme could not be exported to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignerExport</name>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit list of export composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric wires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export has to be updated...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project modified. Designer tables will be refreshed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file is not saved!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignerPrice</name>
    <message>
        <source>Valuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Components to valuate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric wires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file is not saved!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit price [PLN]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price [PLN]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Price typed in: double-click to change it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not in the price list: double-click to type a price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a price: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignerSheet</name>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DesignerSheetTool</name>
    <message>
        <source>Sheet has to be updated...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project modified. Do you want to refresh sheet now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New elements added. Sheet has to be updated...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project modified. Do you want to add new elements to all projections?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogDropOptions</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of copies of the composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to project</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogEditParameter</name>
    <message>
        <source>Edit composition parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inherited:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimals:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric prefixes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add value to list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove value from list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add empty value to list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exchangeable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlimited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Constant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boolean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter %1 does not support the type %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown parameter kind or modify type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key parameter: %1 already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combination list parameter type can not be inherited!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogGetText</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogManager</name>
    <message>
        <source>Opening new toolbox tab...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous edition was not completed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to confirm previous changes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogSolutionsSource</name>
    <message>
        <source>Choose a  solutions source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElectricArcDraw</name>
    <message>
        <source>Arc</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElectricCircleDraw</name>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElectricElementLabelDraw</name>
    <message>
        <source>Edit label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use %1 signs to insert parameter value (%1parameter key%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElectricElementNodeDraw</name>
    <message>
        <source>Adding node to electric element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing electric element node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complex scheme node</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElectricElementSymbolEdit</name>
    <message>
        <source>Edit electrical symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical symbols library:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElectricElementsLabelEdit</name>
    <message>
        <source>Electric elements font edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElectricGroup</name>
    <message>
        <source>EMPTY</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElectricLineDraw</name>
    <message>
        <source>Editing segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing line segments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElectricPermament</name>
    <message>
        <source>Grid step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate electric scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select element or function</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElectricRectangleDraw</name>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElectricSchemeAddBlock</name>
    <message>
        <source>Electric block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line style</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElectricSchemeAddLabel</name>
    <message>
        <source>Electric scheme label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit electric scheme label</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElectricSchemeAddWire</name>
    <message>
        <source>Add wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veins count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add electric wire</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ElectricSchemeParser</name>
    <message>
        <source>Names conflict. Current name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> New posible name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to leave current name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names conflict occured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> AND </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorRaportDialog</name>
    <message>
        <source>Sending errors report...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current session finished with an error. Please send this error report to help us improve application. Any of your private data, such as projects contents, address nor contact data, won&apos;t be sent.

Please also fill in additional comment to provide extra informations, which you think could be usefull. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example: How to reproduce exception</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments (for example: how do this error appears)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show contents of the report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thank You For Your Error Report!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We have received your error report and will correct the error as soon as possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous session finished with an error. Please send this error report to help us improve application. Any of your private data, such as projects contents, address nor contact data, won&apos;t be sent.

Please also fill in additional comment to provide extra informations, which you think could be usefull.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your error report cannot be sent at this moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We have received your error report. This error has been already fixed in version %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart program?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to restart application now?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExchangeCompositions</name>
    <message>
        <source>Selected compositions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter value change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action may remove an item from electric group.
Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update to latest versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Export to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output file format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output file name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export electric scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export complex scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grayscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export price</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save output file path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filename %1 already exists. Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory %1 doesn&apos;t exist! Change destination path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to file %1 error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to file %1 started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to file %1 finished successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportPermanent</name>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group compositions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordinal numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User column</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileExplorer</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>My computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase icon size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrease icon size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as default projects folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as default compositions folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compositions folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileSaveDialog</name>
    <message>
        <source>File name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. 
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameProgramStart</name>
    <message>
        <source>RUNNING APPLICATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2.0.1801</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZOK2 running...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameProgress</name>
    <message>
        <source>Tasks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GetElectricSymbolDialog</name>
    <message>
        <source>Add electric symbol for new composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose electric symbol for new composition from internal compositions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all symbols</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibrariesExplorer</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accessories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabinets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical equipment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search results</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Library</name>
    <message>
        <source>Loading library %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library version %1 is not supporting. Please update the program and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load one of the internal component of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try to update the program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program version is older than version of currently loaded composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable images count: %1! Maybe your libraries is damaged... :( Try program update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryFile</name>
    <message>
        <source>The file %1 would exceed %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library file %1 was saved in a newer version. Some data may be not supported. Do you want to load this library?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library not loaded: %1.
(File was saved in a newer version. Some data may be lost)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem during loading library from: %1. Please update the program and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frame %1 is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frame %1 cannot be decompressed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library file %1 is damaged: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The signature of library file %1 does not match its data.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryManager</name>
    <message>
        <source>Error while loading libraries. Two or more libraries have the same library key. Latest library loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependencies error. Cannot find library required by composition. Composition will not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dependencies error. Library version less then required by composition. Trying to load composition from old library.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load composition. Cannot find required library.</source>
        <comment>Failed to load composition. Cannot find required library.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load composition. Cannot find composition in this database.</source>
        <comment>Failed to load composition. Cannot find composition in this database.</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bond definition file is not loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading libraries info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading electric symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load electric symbols. Try to update the program: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibraryPage</name>
    <message>
        <source>Level up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibrarySymbols</name>
    <message>
        <source>Dependencies error. Cannot find electric symbol. Please try to update the program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibrarySymbolsExplorerTree</name>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LibrarySymbolsExplorerWidget</name>
    <message>
        <source>Filter...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineEditClear</name>
    <message>
        <source>Option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListSelector</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocalSolutionsExplorerDatabase</name>
    <message>
        <source>Solutions explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solution database cannot be opened! %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last opened ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add scheme from project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open electric scheme from project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in electric scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sketchbook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric element node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add electrical symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switchgear scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model 3D projection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide composition preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Objects position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New switchboard project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New complex scheme project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all compositions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide fronts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next project tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous project tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+Backtab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show project tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show toolbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isometric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Isometric mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimetric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimetric mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit private library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse current tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Collapse all trees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update to latest version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update electrical symbols to latest versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complex project updating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new electric scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new valuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabinet selection wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work with modelview 3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open switchgear project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Union</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste into composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric representation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut a hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull out from the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to private library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set resizing zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set bonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset and block transformations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply current transformations permanently</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation  edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sketch edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group electric elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide electric element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New scheme from selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find in 3D view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set custom font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply rotation permanent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove electric representation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull the symbol from the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign the symbol from the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungroup electric elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new electric element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmerge nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate electric scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perpendicular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parallel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit sheet element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show on all pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export 1:1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import scheme...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert image from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image 3D model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert image from 3D designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technical description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add project QR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding project site qr code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update publication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit publication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene translate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+T</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable bonds snapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange horizontally - center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange selected elements on horizontal axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange horizontally - equal interspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange horizontally - left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange horizontally - right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange vertically - center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange selected elements on vertical axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange vertically - equal interspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange vertically - top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange vertically - bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange along Z - center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange along Z - equal interspace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange along Z - front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrange along Z - back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align selected elements to horizontal axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align selected elements to vertical axis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to left element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to right element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to top element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to bottom element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to front element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to back element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>50%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>75%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring to front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show log file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet templates manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric element properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load image from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2D Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print &amp;&amp; Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show hidden points and lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find similar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating new project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating new project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZOK Project files (*%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZOK Project files (*%1 *%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown project file extension!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project is already opened. Do you want to reload it (it will cause data loss on unsaved changes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project can not be opened, try to update the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing ZOK2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application is currently executing tasks. Do you want to break all tasks and force to quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project: &quot;%1&quot; has been modified since the last save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to quit now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No project is selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZOK Project files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renaming project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current project name is &quot;%1&quot;. Do you want set name &quot;%2&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project is not saved!
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving project file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the file &quot;%1&quot; did not end within %2 s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing 3D image error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No composition is selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZOK Composition files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition is not saved!
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save sheet template ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template is not saved!
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open template ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open template %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template can not be opened, try to update the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred during loading composition from library. Do you still want to add this composition into project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error message: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading composition from library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open composition ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown composition file extension!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown composition group file extension!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not open composition group file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading libraries...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading of libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encountered issues: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating interface...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating libraries tree...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project is published</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any modification on this project will cause removing previously assigned unique sheet number. Do you want to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating new composition from selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to set electric symbol for new composition?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember my choice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical symbol is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This composition doesn&apos;t contain electric symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No composition is selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No composition is selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No model is selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failure loading composition!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical symbol can not be added to this electric wire</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition can not be added because no project selected :-( Select project tab first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suitable composition is not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to close now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation is disallowed in edit mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disallowed operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric wire cannot be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition is not selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition group is not selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric element is not selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compositions are not selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Composition groups are not selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use electrical symbol for end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 contain complex project!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 doesn&apos;t contain switchgear project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project has changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project has changed. Do you want to save changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project %1 has no electric scheme to place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select project electric scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only switchgear project can be added to complex project!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only switchgear project can be added to sheet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select complex scheme project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compositions group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to group electric symbols on elektric scheme?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select one composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holes detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot resize composition containing holes. Do you want to remove all holes and continue resizing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit composition properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Private library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Electric element is not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New cylinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric label is not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric elements are not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot find 3d representation of selected electric element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric element is not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric element node is not selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric wire is not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No node is selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nodes can not be merged!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create sheet designer before printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select sheet designer before printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create sheet or table designer before export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select sheet or table designer before export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project is not published. Cannot create recipe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action will create and send a recipe with the following CDN code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load DXF file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DXF files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IGES files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import file ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files not imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One composition with multiple child-compositions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One compsition with multiple models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple compositions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEP import options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compositions updating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compositions is up to date!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compositions to update:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compositions updating may requires some corrections like position, rotation etc. Are you sure you want to update compositions to the latest version?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating electrical symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical symbols are up to date!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical symbols to update:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating electrical symbols may requires some corrections like position, rotation etc. Are you sure you want to update electrical symbols to the latest versions?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating electrical symbols to latest versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electrical symbols was updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error occurred... :(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: Electric elements are not selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening composition...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export 3D modelview projection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D modelview projection is not selected or too many items is selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported item! Select appropriate 3D modelview projection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D modelview projection is not exported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save sheet template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publication impossible now, please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for finished modelview projection commands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for finished previous publication.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project publication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet already published</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet already published. Do you want to continue publication with new number?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project publishing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project publishing will cause that it&apos;ll be saved in current state on central repository.
Are you sure you want to publish the project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project publication update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publication can not be updated! Sheet doesn&apos;t have publication edition mode on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project publishing update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project publishing will cause that it&apos;ll be saved in current state on central repository.
Are you sure you want to publish the project updated?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet is not publicated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding new page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing current page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous edition was not completed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet element edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing modelview projection is not allowed at current mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wait for modelview projection update finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show composition preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cabinet selection wizard needs an open project with a 3D view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No web browser could be started. The help desk is at:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user guide could not be read:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;h3&gt;Korvan Panel Studio 2&lt;/h3&gt;&lt;p&gt;Design of electrical switchboards: 3D compositions, electric schemes, drawing sheets, parts tables and valuations.&lt;/p&gt;&lt;p&gt;Program version: %1&lt;br&gt;Libraries version: %2&lt;/p&gt;&lt;p&gt;Built with Qt %3 and Open CASCADE Technology %4.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updater</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New updates available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to start update now to testing version?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to start update now to stable version?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Required download: 
data size: %1MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading updates is finished. Changes will be applied after program restart.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to restart now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display electric wire name enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display electric wire name disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STEP and IGES models</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageTip</name>
    <message>
        <source>Detailed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>News are not available offline.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelPermanent</name>
    <message>
        <source>Add new electric scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new valuation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabinet selection wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut a hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmerge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compositions assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModelPropertiesEdit</name>
    <message>
        <source>Material</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shininess</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambient</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffuse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emission</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewProject</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating new project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switchgear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work with 3d view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complex scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show this dialog next time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attribute value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OCCFile</name>
    <message>
        <source>Error while reading STEP file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read STEP file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while reading IGES file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read IGES file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while reading file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown file type: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PMFTableWidget</name>
    <message>
        <source>Context menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungroup</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageNumbers</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterWidget</name>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PathItem</name>
    <message>
        <source>...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerManagementFrame</name>
    <message>
        <source>Electric scheme arrangement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access position bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access position top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate electrical scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unconnected symbols</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerManagementItem</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrivateLibraryEdit</name>
    <message>
        <source>Contens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new subgroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save composition to private library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save composition group to private library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit private library contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New composiiton group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectGUI</name>
    <message>
        <source>This designer cannot be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to close now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing sheet designer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Closing electric designer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designer rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designer remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectManager</name>
    <message>
        <source>Given project doesn&apos;t exists in project manager.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectParameters</name>
    <message>
        <source>Project parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectThumbnail</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>miniatura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nazwa projektu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rozmiar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Publication</name>
    <message>
        <source>Enter the address of the publication</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project publication update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish a project: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web service did not answer within %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading sheet number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet doesn&apos;t have publication number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet doesn&apos;t have publication url address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post comunication error while getting NUMBER. Reason: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Error code: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web service&apos;s answer holds no publication number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publication error. Reason: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update publication number %1 finished successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publication successful. Assigned number: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web service named an address outside the service: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing temporary files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suitable sheed was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing 3D image error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suitable electric scheme was not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing electric scheme image error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing sheet image error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing dxf file error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing sheet pdf error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing project file error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>Never</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switchgear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complex scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable for single composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask the user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set project name like file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in to cursor, zoom out to cursor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in to cursor, zoom out to center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom in to center, zoom out to center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smooth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>user-defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single-line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored data is truncated or corrupt (at byte %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored data could not be written (at byte %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Versions are not compatible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File was saved in a newer version. Some data may be lost. Do you want to load this file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File is corrupted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model file invalid or corrupted. Cannot read model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PE/PEN bus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered user name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designer name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contractor name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CDN code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Published sheet number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading library: %1 (%2 of %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading parameters: %1 (%2 of %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign electric symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit of length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull the symbol from the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select appropriate value: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing cabinets selector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technical description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric schemes group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wire %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface of revolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sphere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curve</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Composition resizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating projections</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>milimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>centimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilometer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>milimeter [mm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>centimeter [cm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decimetre [dm]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meter [m]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilometer [km]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch [in]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bronze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copper</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pewter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plaster</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plastic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Silver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Steel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shiny plastic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metalized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon GNC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obsidian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon PHC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Charcoal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SMC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White plastic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White porcelain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RAL 7035</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tera (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>giga (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mega (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kilo (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hecto (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deca (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deci (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>centi (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>milli (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>micro (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nano (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pico (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undefined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>length [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mass [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electric current [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>power [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>voltage [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electric resistance [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>electric capacitance [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>area [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some of dimensions are incorrect. Incorrect dimensions will be removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The composition data is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown command: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported file format: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File does not exist: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ERROR: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecipeSender</name>
    <message>
        <source>Project is not published. Cannot create recipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploading data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while uploading recipe. Reason: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recipe uploaded successfully</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResizingZonesWidget</name>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove zone</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsFrame</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default (restart required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shortcut is already used by %1. Do you want to assign it despite a new shortcut? (This will remove the previous assignment)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This shortcut is already set to %1. Do you want to assign it despite a new shortcut? (This will remove the previous assignment)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore default settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes will be applied after program restart</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Error while printing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetDimensioning</name>
    <message>
        <source>Dimensioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing dimension</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetDrawing</name>
    <message>
        <source>Inserting element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open image ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetImage</name>
    <message>
        <source>Inserting image from 3D designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert projection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetPermament</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import scheme...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert image from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert image from 3D designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image 3D model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensioning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technical descriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetProjection</name>
    <message>
        <source>Inserting projection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing projections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing projection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert projection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compositions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload projections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complex scheme</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetSettings</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetTechnicalDescription</name>
    <message>
        <source>Technical description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit technical description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Technical description:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetTemplateDialog</name>
    <message>
        <source>Please select sheet template to be used, or create an empty one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can modify and save any of those templates, including creating new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetTemplatesManager</name>
    <message>
        <source>Import from file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User templates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing template sheet file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only sheet template files (*.ytm) can be imported as sheet templates!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template name %1 already exists. Are you sure you want to overwrite its contest?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not import sheet template file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet template %1 was imported successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting template sheet file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet template %1 was exported successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not export sheet template file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User sheet template removing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to remove sheet template: %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not remove user template!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User template %1 was removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Successful rename user sheet template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetText</name>
    <message>
        <source>Inserting text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SitesNavigator</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove current page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FirstPage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolutionPermanent</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolutionRecord2</name>
    <message>
        <source>Open project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to complex scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolutionsViewerWeb2</name>
    <message>
        <source>Downloading and opening project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project address does not belong to the solutions service: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project file is larger than %1 MiB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The solutions service did not send the project (HTTP status %1).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SolutionsWidget2</name>
    <message>
        <source>Downloading solutions list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enter filter phrase here...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No results :( Try changing search criteria or category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solutions explorer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusTip</name>
    <message>
        <source>Messages history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cursor position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distance from last clicked point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBWidget</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USR1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USR2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USR3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskCompositionLoad</name>
    <message>
        <source>Loading composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading compositions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading electrical symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading electric symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading project compositions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading project electrical symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading internal compositions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading 3d models</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskViewer</name>
    <message>
        <source>Active TasksOperation: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskWidget</name>
    <message>
        <source>Cancel task</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextEditWidget</name>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextGraphicsItem</name>
    <message>
        <source>Special keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TipFrame</name>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear messages list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close messages window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserGuideViewer</name>
    <message>
        <source>User guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Valuation</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValuationPermanent</name>
    <message>
        <source>Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WExchange</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter value changing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose composition:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WExportCSV</name>
    <message>
        <source>Advanced export settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include a header row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, (Default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>other:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WPBool</name>
    <message>
        <source>yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaitWidget</name>
    <message>
        <source>Don&apos;t show this window</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WelcomeWidget</name>
    <message>
        <source>WELCOME!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore last session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample solutions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create empty project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latest projects:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program version: %1   Libraries version: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous program session (%1) has unexpectedly closed. Do you want to restore it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring session ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some error occured during last session recovery.
Session restoring is impossible.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>XmlExporter</name>
    <message>
        <source>Some of compositions doesn&apos;t have CDN CODE. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZOKFile</name>
    <message>
        <source>Open file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open file. Check file name and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open file. Check whether it is already opened and you have sufficient permission to open the file and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save file...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save file because write access was not granted. Try again later or change a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data of %1 is too large to be saved: %2 bytes, at most %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect file size: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown file format: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported file version.
File: %1, required version: %2, your version: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported file format: %1 (format: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 would exceed %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame %1 of %2 is cut short.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data of %1 exceeds %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame %1 of %2 cannot be decompressed: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::AddCompositionBond</name>
    <message>
        <source>Add composition bonds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::AddDescriptionItem</name>
    <message>
        <source>Add description item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No description item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::AddDesigner</name>
    <message>
        <source>Add electric scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add valuation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::AddElectricComponent</name>
    <message>
        <source>Add electric component</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::AddElectricalSymbol</name>
    <message>
        <source>Add electrical symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot add electrical symbol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::AddElementToElectricGroup</name>
    <message>
        <source>Add element to electrical group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::AddFigureToSymbol</name>
    <message>
        <source>Add figure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::AddLabelToSymbol</name>
    <message>
        <source>Add label to symbol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::AddModel</name>
    <message>
        <source>Add models</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::AddNewPage</name>
    <message>
        <source>Add new page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::AddNodeToSymbol</name>
    <message>
        <source>Add node</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::AddObject3D</name>
    <message>
        <source>Add compositions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to load composition %1 from its library. It was added as it was stored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::AddSheetComponent</name>
    <message>
        <source>Add sheet components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add sheet component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::Arrangement</name>
    <message>
        <source>Horizontal arrangement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical arrangement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z arrangement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal arrangement - equal distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical arrangement - equal distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z arrangement - equal distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal arrangement - left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal arrangement - right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical arrangement - top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical arrangement - bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z arrangement - front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z arrangement - back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to left element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to right element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to top element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to bottom element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to front element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align to back element</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::Base</name>
    <message>
        <source>Show on all pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove clones from all pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect clones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmerge compositions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disonnect component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate electrical scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge compositions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::CUpdate</name>
    <message>
        <source>Designer sheet update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modelview projection update</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::ChangeParameters</name>
    <message>
        <source>Edit composition parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing parameter set or data index for %1 of %2 compositions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::ClearHoles</name>
    <message>
        <source>Clear holes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::CreateModelviewProjection</name>
    <message>
        <source>Creating projection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::CutHoles</name>
    <message>
        <source>Cut holes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutting holes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::Disconnect</name>
    <message>
        <source>Disconnect element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot disconnect this kind of objects</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::Duplicate</name>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot duplicate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::EditCell</name>
    <message>
        <source>Edit cell contents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::EditColumn</name>
    <message>
        <source>Move column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table has no such column</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::EditDescriptionItem</name>
    <message>
        <source>Edit description item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No description item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::EditDesignerSettings</name>
    <message>
        <source>Designer settings change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No designer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::EditElectricComponent</name>
    <message>
        <source>Edit electric component</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::EditFigure</name>
    <message>
        <source>Edit electric figure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::EditModel</name>
    <message>
        <source>Edit model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::EditSheetComponent</name>
    <message>
        <source>Edit sheet component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to edit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::EditTable</name>
    <message>
        <source>Edit list of export electric wires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit list of export compositions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group compositions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ordinal numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::ElectricElementVerticalMirror</name>
    <message>
        <source>Create mirrored elements</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::GenerateElectricalScheme</name>
    <message>
        <source>Cannot generate the electrical scheme: the designer shows no electrical scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot generate the electrical scheme: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the power-connection tree holds a cell below itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the power-connection tree holds an empty cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a cell of the power-connection tree has lost its first composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the composition %1 has no element on the scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the composition %1 is a special symbol, which the layout removes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a composition of the cell of %1 stands in more than one cell of the tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the composition %1 has no named connection nodes for a group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the composition %1 stands in more than one cell of the tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the cell of %1 has no electric group on the scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the element of %1 has no connection nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no library manager gives the special symbols</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the designer is not among the project&apos;s designers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the special symbol &quot;%1&quot; is missing from the libraries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the special symbol &quot;%1&quot; has no connection node</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::GroupElectricalElements</name>
    <message>
        <source>Group electric elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters count error: %1:%2 - %3:%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not contain parameter: %2=%3 from %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric elements group error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Electric elements can not be group:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot group electric elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the symbol of &quot;%2&quot; names %3 of its %4 nodes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::GroupElements</name>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group sheet components</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::InitializeDimensioning</name>
    <message>
        <source>Init dimensioning</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::MergeNodes</name>
    <message>
        <source>Merge nodes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot merge electric nodes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::MergeOverlappingNodes</name>
    <message>
        <source>Merge overlapping nodes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::MergeWires</name>
    <message>
        <source>Merge wires</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::Move</name>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::MoveWireSegment</name>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::Paste</name>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste into model 3D designer is not possible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste into electric scheme designer is not possible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste into sheet designer is not possible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste into complex scheme designer is not possible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasting - Technical Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project does not contain all of the required elements. Technical Description cannot be pasted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::ProjectChangeParameters</name>
    <message>
        <source>Edit project parameters</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::PullOutFromLibrary</name>
    <message>
        <source>Push into library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pull out from library</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::RemoveClosedWireLoop</name>
    <message>
        <source>Remove closed loops</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::RemoveCompositionBond</name>
    <message>
        <source>Remove composition bonds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::RemoveDescriptionItem</name>
    <message>
        <source>Remove description item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No description item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::RemoveDesigner</name>
    <message>
        <source>Remove electric scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove designer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::RemoveElectricComponent</name>
    <message>
        <source>Remove electric component</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::RemoveElectricalSymbol</name>
    <message>
        <source>Remove electrical symbol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::RemoveElementFromElectricGroup</name>
    <message>
        <source>Remove element from electrical group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::RemoveFigureFromSymbol</name>
    <message>
        <source>Remove figure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::RemoveLabelFromSymbol</name>
    <message>
        <source>Remove label from symbol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::RemoveModel</name>
    <message>
        <source>Remove models</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::RemoveNodeFromSymbol</name>
    <message>
        <source>Remove node</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::RemoveObject3D</name>
    <message>
        <source>Remove compositions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::RemovePage</name>
    <message>
        <source>Remove page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::RemoveSheetComponent</name>
    <message>
        <source>Remove sheet component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The designer has no sheet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::Rename</name>
    <message>
        <source>Rename electric element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename designer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename composition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::Replace</name>
    <message>
        <source>Replace composition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::ResizeComposition</name>
    <message>
        <source>Resize composition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::Rotate</name>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::Scale</name>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::SetCustomFont</name>
    <message>
        <source>Set custom font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set default font</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::ShowHide</name>
    <message>
        <source>Hide sheet component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show sheet component</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset transparency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide fronts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show fronts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::SplitElectricWire</name>
    <message>
        <source>Split wire</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::UngroupElectricalElements</name>
    <message>
        <source>Ungroup electric elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot ungroup electric elements</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::UngroupElements</name>
    <message>
        <source>Ungroup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungroup sheet components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to ungroup symbols on electrical schemes?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::UnmergeNodes</name>
    <message>
        <source>Unmerge nodes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::UpdateCompositionHoles</name>
    <message>
        <source>Update holes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating holes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
