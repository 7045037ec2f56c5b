/*
 * Keeps a kernel shape in the presentation alone: there is no separate geometry member, so
 * copying, saving and loading go through the presentation's shape. Saving packs that shape into a
 * binary set and writes id, index, byte count and bytes in one block. Loading picks the layout by
 * block version and touches the figure only after the block has been read to its end, so a
 * rejected block leaves the old id and shape in place.
 */
#include "core/model/models/figures/figureshape.h"

#include "core/model/models/figures/shapebytes.h"

#include <QByteArray>
#include <QDataStream>

#include <AIS_ColoredShape.hxx>
#include <AIS_ConnectedInteractive.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BinTools_ShapeSet.hxx>
#include <OSD.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <istream>
#include <sstream>

FigureShape::FigureShape() : FigureShape(TopoDS_Shape()) {}

FigureShape::FigureShape(const TopoDS_Shape& s) : Figure(true)
{
    type = SHAPE;
    createPresentation(s);
}

FigureShape::FigureShape(const FigureShape& other) : Figure(other)
{
    type = SHAPE;
    Handle(AIS_ConnectedInteractive) connected = Handle(AIS_ConnectedInteractive)::DownCast(other.presentation);
    if (other.sharedShape && !connected.IsNull()) {
        Handle(AIS_ConnectedInteractive) mine = new AIS_ConnectedInteractive(PrsMgr_TOP_AllView);
        // Connects to the referenced object, not to the other figure's connected one, so copies of
        // copies do not form a chain.
        mine->Connect(connected->ConnectedTo());
        presentation = mine;
        sharedShape = true;
    } else {
        Handle(AIS_ColoredShape) shown = Handle(AIS_ColoredShape)::DownCast(other.presentation);
        createPresentation(shown.IsNull() ? TopoDS_Shape() : shown->Shape());
    }
}

FigureShape& FigureShape::operator=(const FigureShape& other)
{
    Figure::operator=(other);
    return *this;
}

FigureShape::~FigureShape() = default;

std::shared_ptr<Figure> FigureShape::clone()
{
    return std::make_shared<FigureShape>(*this);
}

// There is nothing to rebuild from, because the presentation already holds the only shape; the
// flag is ignored.
void FigureShape::updateShape(bool)
{
    if (!presentation.IsNull())
        presentation->Redisplay(true);
}

void FigureShape::updatePositionUsingShape() {}

void FigureShape::serialize(QDataStream& stream)
{
    write_begin(stream, BLOCK_VERSION, BLOCK_VERSION);
    stream << qint32(figureID);
    const TopoDS_Shape s = topoShape();

    TopTools_IndexedMapOfShape faces;
    TopExp::MapShapes(s, TopAbs_FACE, faces);
    for (int i = 1; i <= faces.Extent(); ++i) {
        TopLoc_Location location;
        if (BRep_Tool::Triangulation(TopoDS::Face(faces(i)), location).IsNull()) {
            // One unmeshed face is enough, since this call covers the whole shape. The deflection
            // is 0.1 in model units, not relative to size, and 0.5 radians in angle. The triangles
            // are stored in the shape itself, so the shape on display gains them too.
            BRepMesh_IncrementalMesh(s, 0.1, false, 0.5, true);
            break;
        }
    }

    BinTools_ShapeSet set;
    set.SetWithTriangles(true);
    // Indices returned by the set start at 1, which leaves 0 free to mark a null shape.
    const int index = s.IsNull() ? 0 : set.Add(s);
    stream << qint32(index);
    std::ostringstream bytes(std::ios::out | std::ios::binary);
    set.Write(bytes);
    const std::string data = bytes.str();
    stream << qint32(data.size());
    stream.writeRawData(data.data(), int(data.size()));
    write_end(stream);
}

void FigureShape::deserialize(QDataStream& stream, int version)
{
    const int blockVersion = read_begin(stream, version, BLOCK_VERSION);
    qint32 id = 0, index = 0, count = 0;
    stream >> id;
    if (blockVersion > 100)
        stream >> index;
    stream >> count;
    checkedCount(stream, count, 1, MAX_SHAPE_BYTES);
    QByteArray bytes(count, Qt::Uninitialized);
    if (stream.readRawData(bytes.data(), count) != count)
        throwCorrupt(stream);
    // Data handed down at version 100 has no index: its shape is the last one of the set, which is
    // where a set keeps the shape that was added to it. Older data holds the kernel's text form.
    const ShapeBytes::Contents read =
        blockVersion >= 100
            ? ShapeBytes::readBinarySet(bytes.constData(), size_t(bytes.size()), blockVersion > 100 ? index : -1)
            : ShapeBytes::readText(bytes.constData(), size_t(bytes.size()));
    // A null shape is valid only if the set is empty and no index asks for one: index 0 with count
    // 0 loads as null, while index 3 with count 0 is corrupt.
    const bool emptySet = read.count == 0 && (blockVersion == 100 || index == 0);
    if (!read.readable || (read.shape.IsNull() && !emptySet && blockVersion >= 100))
        throwCorrupt(stream);
    const TopoDS_Shape shape = read.shape;
    read_end(stream);
    figureID = quint32(id);
    // Reusing the present object keeps its handle valid for whoever displays it.
    Handle(AIS_ColoredShape) target = shapePresentation();
    if (target.IsNull())
        createPresentation(shape);
    else
        target->Set(shape);
}
