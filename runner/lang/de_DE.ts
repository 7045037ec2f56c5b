<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddDescriptionItem</name>
    <message>
        <source>Add description item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddDesigner</name>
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
    <name>AddElectricComponent</name>
    <message>
        <source>Add electric component</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddElectricalSymbol</name>
    <message>
        <source>Add electrical symbol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddElementToElectricGroup</name>
    <message>
        <source>Add element to electrical group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddFigureToSymbol</name>
    <message>
        <source>Add figure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddLabelToSymbol</name>
    <message>
        <source>Add label to symbol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddModel</name>
    <message>
        <source>Add models</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddNewPage</name>
    <message>
        <source>Add new page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddNodeToSymbol</name>
    <message>
        <source>Add node</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddObject3D</name>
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
    <name>AddSheetComponent</name>
    <message>
        <source>Add sheet components</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add sheet component</source>
        <translation type="unfinished"></translation>
    </message>
</context>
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
    <name>Base</name>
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
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge compositions</source>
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
    <name>CAnglePlane</name>
    <message>
        <source>Angle</source>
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
    <name>CUpdate</name>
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
    <name>ChangeParameters</name>
    <message>
        <source>Edit properties</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClearHoles</name>
    <message>
        <source>Clear holes</source>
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
    <name>CreateModelviewProjection</name>
    <message>
        <source>Creating projection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CutHoles</name>
    <message>
        <source>Cut holes</source>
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
        <source>Total:</source>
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
    <name>Disconnect</name>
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
    <name>Duplicate</name>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditCell</name>
    <message>
        <source>Edit cell contents</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditColumn</name>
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
    <name>EditDescriptionItem</name>
    <message>
        <source>Edit description item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditDesignerSettings</name>
    <message>
        <source>Designer settings change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditElectricComponent</name>
    <message>
        <source>Edit electric component</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditFigure</name>
    <message>
        <source>Edit electric figure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditSheetComponent</name>
    <message>
        <source>Edit sheet component</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditTable</name>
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
    <name>ElectricGroup</name>
    <message>
        <source>EMPTY</source>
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
    <name>ExchangeCompositions</name>
    <message>
        <source>Selected compositions</source>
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
    <name>GroupElectricalElements</name>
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
    <name>GroupElements</name>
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
    <name>InitializeDimensioning</name>
    <message>
        <source>Init dimensioning</source>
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
</context>
<context>
    <name>MergeNodes</name>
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
    <name>MergeOverlappingNodes</name>
    <message>
        <source>Merge overlapping nodes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MergeWires</name>
    <message>
        <source>Merge wires</source>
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
    <name>Move</name>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MoveWireSegment</name>
    <message>
        <source>Move</source>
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
    <name>Paste</name>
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
        <source>Pasting - Technical Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project does not contain all of the required elements. Technical Description cannot be pasted</source>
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
    <name>ProjectChangeParameters</name>
    <message>
        <source>Edit project parameters</source>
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
    <name>PullOutFromLibrary</name>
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
    <name>RemoveClosedWireLoop</name>
    <message>
        <source>Remove closed loops</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveDescriptionItem</name>
    <message>
        <source>Remove description item</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveDesigner</name>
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
    <name>RemoveElectricComponent</name>
    <message>
        <source>Remove electric component</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveElectricalSymbol</name>
    <message>
        <source>Remove electrical symbol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveElementFromElectricGroup</name>
    <message>
        <source>Remove element from electrical group</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveFigureFromSymbol</name>
    <message>
        <source>Remove figure</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveLabelFromSymbol</name>
    <message>
        <source>Remove label from symbol</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveModel</name>
    <message>
        <source>Remove models</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveNodeFromSymbol</name>
    <message>
        <source>Remove node</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveObject3D</name>
    <message>
        <source>Remove compositions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemovePage</name>
    <message>
        <source>Remove page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RemoveSheetComponent</name>
    <message>
        <source>Remove sheet component</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Rename</name>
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
    <name>Replace</name>
    <message>
        <source>Replace composition</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResizeComposition</name>
    <message>
        <source>Resize composition</source>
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
    <name>Rotate</name>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Scale</name>
    <message>
        <source>Scale</source>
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
    <name>ShowHide</name>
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
    <name>SplitElectricWire</name>
    <message>
        <source>Split wire</source>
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
    <name>TableDesigner</name>
    <message>
        <source>CSV file is not saved!</source>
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
    <name>UngroupElectricalElements</name>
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
    <name>UngroupElements</name>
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
    <name>UnmergeNodes</name>
    <message>
        <source>Unmerge nodes</source>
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
    <name>designercsv::TableDesigner</name>
    <message>
        <source>CSV file saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV file is not saved!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
