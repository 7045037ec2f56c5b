#include "starterkit/startershapes.h"

#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/bondcomplextype.h"
#include "core/model/projects/bonddepth.h"
#include "core/model/projects/compositionbond.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <ShapeUpgrade_UnifySameDomain.hxx>
#include <Standard_Failure.hxx>
#include <TopTools_ListOfShape.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>

#include <QPointF>
#include <QSet>

#include <algorithm>
#include <string>

namespace starterkit {

namespace {

// Module width of modular devices, front cut-out height, and the standard colours.
constexpr double MODULE = 17.5;
constexpr double FRONT_CUT_OUT = 45.0;
const QColor DEVICE_GREY(222, 222, 214); // RAL 7035
const QColor DARK(60, 62, 66);
const QColor STEEL(205, 208, 212);
const QColor GALVANISED(176, 182, 188);
const QColor ENCLOSURE_GREY(214, 214, 206);
const QColor SCREW(150, 150, 150);
const QColor BRASS(200, 160, 60);
const QColor DUCT_GREY(170, 172, 172);
const QColor TERMINAL_GREY(170, 170, 166);
const QColor TERMINAL_BLUE(40, 90, 190);
const QColor TERMINAL_GREEN(40, 150, 60);
const QColor TERMINAL_YELLOW(235, 200, 30);
const QColor TOGGLE_BLUE(30, 60, 140);
const QColor TEST_YELLOW(230, 190, 30);
const QColor COPPER(190, 110, 60);
const QColor BUSBAR_COVER(120, 120, 124);

[[noreturn]] void kernelFailure(const char* what)
{
    throw std::string("the modelling kernel could not build ") + what;
}

TopoDS_Shape box(double x0, double y0, double z0, double x1, double y1, double z1)
{
    return BRepPrimAPI_MakeBox(gp_Pnt(std::min(x0, x1), std::min(y0, y1), std::min(z0, z1)), std::abs(x1 - x0),
                               std::abs(y1 - y0), std::abs(z1 - z0))
        .Shape();
}

/// A cylinder standing on the plane z = z0 (upwards when height > 0).
TopoDS_Shape cylinderZ(double x, double y, double z0, double height, double radius)
{
    const gp_Ax2 axis(gp_Pnt(x, y, height >= 0 ? z0 : z0 + height), gp::DZ());
    return BRepPrimAPI_MakeCylinder(axis, radius, std::abs(height)).Shape();
}

/// A profile in the y-z plane (points as (y, z)) drawn out along x from 0 to length.
TopoDS_Shape prismX(const QList<QPointF>& profile, double length)
{
    BRepBuilderAPI_MakePolygon polygon;
    for (const QPointF& p : profile)
        polygon.Add(gp_Pnt(0.0, p.x(), p.y()));
    polygon.Close();
    if (!polygon.IsDone())
        kernelFailure("a profile");
    BRepBuilderAPI_MakeFace face(polygon.Wire(), true);
    if (!face.IsDone())
        kernelFailure("a profile face");
    BRepPrimAPI_MakePrism prism(face.Face(), gp_Vec(length, 0.0, 0.0));
    if (!prism.IsDone())
        kernelFailure("a drawn profile");
    return prism.Shape();
}

/// Unites the pieces in one boolean operation and merges the faces that lie on one surface.
TopoDS_Shape fuse(const QList<TopoDS_Shape>& shapes)
{
    if (shapes.isEmpty())
        return TopoDS_Shape();
    if (shapes.size() == 1)
        return shapes.first();
    TopTools_ListOfShape arguments;
    TopTools_ListOfShape tools;
    arguments.Append(shapes.first());
    for (int i = 1; i < shapes.size(); ++i)
        tools.Append(shapes.at(i));
    BRepAlgoAPI_Fuse fuse;
    fuse.SetArguments(arguments);
    fuse.SetTools(tools);
    fuse.Build();
    if (!fuse.IsDone())
        kernelFailure("a union of solids");
    ShapeUpgrade_UnifySameDomain unify(fuse.Shape(), true, true, false);
    unify.Build();
    return unify.Shape();
}

TopoDS_Shape cut(const TopoDS_Shape& shape, const QList<TopoDS_Shape>& cutters)
{
    if (cutters.isEmpty())
        return shape;
    TopTools_ListOfShape arguments;
    TopTools_ListOfShape tools;
    arguments.Append(shape);
    for (const TopoDS_Shape& cutter : cutters)
        tools.Append(cutter);
    BRepAlgoAPI_Cut cut;
    cut.SetArguments(arguments);
    cut.SetTools(tools);
    cut.Build();
    if (!cut.IsDone())
        kernelFailure("a cut-out");
    ShapeUpgrade_UnifySameDomain unify(cut.Shape(), true, true, false);
    unify.Build();
    return unify.Shape();
}

BondDef point(const gp_Pnt& p, const char* type, QStringList joins, int maxConnections = 1)
{
    BondDef bond;
    bond.figure = BondDef::Point;
    bond.first = p;
    bond.type = QString::fromLatin1(type);
    bond.joins = std::move(joins);
    bond.maxConnections = maxConnections;
    return bond;
}

BondDef segment(const gp_Pnt& a, const gp_Pnt& b, const char* type, QStringList joins, int maxConnections = 1)
{
    BondDef bond = point(a, type, std::move(joins), maxConnections);
    bond.figure = BondDef::Segment;
    bond.second = b;
    return bond;
}

QStringList types(std::initializer_list<const char*> names)
{
    QStringList list;
    for (const char* name : names)
        list << QString::fromLatin1(name);
    return list;
}

/// The clip at a device's back: a device sits on the rail with its rail axis on the rail's centre line.
BondDef railClip(double width, double axis)
{
    return point(gp_Pnt(width / 2.0, axis, 0.0), bondtype::ON_RAIL, types({bondtype::RAIL}));
}

QColor terminalColour(const QString& code)
{
    const QString c = code.toLower();
    if (c == QLatin1String("blue") || c == QLatin1String("n"))
        return TERMINAL_BLUE;
    if (c == QLatin1String("green-yellow") || c == QLatin1String("pe"))
        return TERMINAL_GREEN;
    return TERMINAL_GREY;
}

bool isProtectiveEarth(const QString& code)
{
    const QString c = code.toLower();
    return c == QLatin1String("green-yellow") || c == QLatin1String("pe");
}

/// An enclosure open at the front: a sheet box with wall lugs at its back and studs for the plate.
PartGeometry enclosure(const TablePart& p)
{
    const double w = p.width, h = p.height, d = p.depth;
    const double t = 1.5;
    const double stud = 20.0;
    PartGeometry g;
    TopoDS_Shape shell = cut(box(0, 0, 0, w, h, d), {box(t, t, t, w - t, h - t, d + 1.0)});
    QList<TopoDS_Shape> parts{shell};
    for (double x : {40.0, w - 40.0})
        for (double y : {-12.0, h})
            parts << box(x - 15.0, y, 0.0, x + 15.0, y + 12.0, t);
    const double inset = std::min(40.0, std::min(w, h) / 8.0);
    for (double x : {inset, w - inset})
        for (double y : {inset, h - inset})
            parts << cylinderZ(x, y, t, stud, 4.0);
    g.pieces.append({fuse(parts), ENCLOSURE_GREY});
    g.bonds << point(gp_Pnt(w / 2.0, h / 2.0, t + stud), bondtype::PLATE_SEAT, types({bondtype::PLATE_BACK}))
            << point(gp_Pnt(w / 2.0, h / 2.0, d), bondtype::DOOR_SEAT, types({bondtype::DOOR_BACK}));
    return g;
}

/// A modular distribution board: a box with rows of rails behind a front cover with one cut-out per row.
PartGeometry board(const TablePart& p)
{
    const double w = p.width, h = p.height, d = p.depth;
    const double t = 1.5;
    const int rows = std::max(1, p.compartments);
    const double railFront = d - 46.0;
    const double modules = p.poles > 0 ? p.poles : std::floor((w - 60.0) / MODULE);
    const double railLength = modules * MODULE + 10.0;
    const double railX = (w - railLength) / 2.0;
    PartGeometry g;
    g.pieces.append({cut(box(0, 0, 0, w, h, d - 2.0), {box(t, t, t, w - t, h - t, d)}), ENCLOSURE_GREY});

    QList<TopoDS_Shape> rails;
    QList<TopoDS_Shape> windows;
    for (int row = 0; row < rows; ++row) {
        const double axis = h * (row + 1) / (rows + 1);
        rails << box(railX, axis - 17.5, railFront - 7.5, railX + railLength, axis + 17.5, railFront)
              << box(railX + 5.0, axis - 12.0, t, railX + 25.0, axis + 12.0, railFront - 7.5)
              << box(railX + railLength - 25.0, axis - 12.0, t, railX + railLength - 5.0, axis + 12.0, railFront - 7.5);
        windows << box(railX + 5.0, axis - FRONT_CUT_OUT / 2.0, d - 3.0, railX + railLength - 5.0,
                       axis + FRONT_CUT_OUT / 2.0, d + 1.0);
        g.bonds << segment(gp_Pnt(railX, axis, railFront), gp_Pnt(railX + railLength, axis, railFront), bondtype::RAIL,
                           types({bondtype::ON_RAIL}), 0);
    }
    g.pieces.append({fuse(rails), GALVANISED});
    g.pieces.append({cut(box(0, 0, d - 2.0, w, h, d), windows), QColor(245, 245, 242)});
    return g;
}

/// A mounting plate with folded corners drilled for the enclosure's studs.
PartGeometry plate(const TablePart& p)
{
    const double w = p.width, h = p.height, d = p.depth;
    PartGeometry g;
    QList<TopoDS_Shape> holes;
    const double inset = std::min(15.0, std::min(w, h) / 10.0);
    for (double x : {inset, w - inset})
        for (double y : {inset, h - inset})
            holes << cylinderZ(x, y, -1.0, d + 2.0, 4.5);
    g.pieces.append({cut(box(0, 0, 0, w, h, d), holes), GALVANISED});
    g.bonds << point(gp_Pnt(w / 2.0, h / 2.0, 0.0), bondtype::PLATE_BACK, types({bondtype::PLATE_SEAT}));
    BondDef face;
    face.figure = BondDef::Plane;
    face.first = gp_Pnt(0.0, 0.0, d);
    face.second = gp_Pnt(w, h, d);
    face.type = QString::fromLatin1(bondtype::PLATE_FACE);
    face.joins = types({bondtype::ON_PLATE});
    face.maxConnections = 0;
    g.bonds << face;
    return g;
}

/// A door: a folded sheet with a quarter-turn lock and hinges on the left.
PartGeometry door(const TablePart& p)
{
    const double w = p.width, h = p.height, d = p.depth;
    const double t = 1.5;
    PartGeometry g;
    g.pieces.append({cut(box(0, 0, 0, w, h, d), {box(t, t, -1.0, w - t, h - t, d - t)}), ENCLOSURE_GREY});
    QList<TopoDS_Shape> fittings;
    fittings << box(w - 45.0, h / 2.0 - 60.0, d, w - 25.0, h / 2.0 + 60.0, d + 6.0)
             << cylinderZ(w - 35.0, h / 2.0 + 35.0, d + 6.0, 6.0, 6.0);
    for (double y : {h * 0.15, h * 0.85})
        fittings << cylinderZ(-4.0, y, 0.0, d, 4.0);
    g.pieces.append({fuse(fittings), DARK});
    g.bonds << point(gp_Pnt(w / 2.0, h / 2.0, 0.0), bondtype::DOOR_BACK, types({bondtype::DOOR_SEAT}));
    return g;
}

/// A TS 35 x 7.5 top-hat rail (EN 60715): lips at the front, web at the back.
PartGeometry rail(const TablePart& p)
{
    const double length = p.width;
    const double h = 35.0, d = 7.5, s = 1.0;
    PartGeometry g;
    const QList<QPointF> profile{{0.0, d - s},     {5.0, d - s}, {5.0, 0.0},   {h - 5.0, 0.0},
                                 {h - 5.0, d - s}, {h, d - s},   {h, d},       {h - 5.0 - s, d},
                                 {h - 5.0 - s, s}, {5.0 + s, s}, {5.0 + s, d}, {0.0, d}};
    g.pieces.append({prismX(profile, length), GALVANISED});
    g.bonds << segment(gp_Pnt(0.0, h / 2.0, d), gp_Pnt(length, h / 2.0, d), bondtype::RAIL, types({bondtype::ON_RAIL}),
                       0)
            << point(gp_Pnt(length / 2.0, h / 2.0, 0.0), bondtype::ON_PLATE, types({bondtype::PLATE_FACE}));
    g.stretchFrom = 12.5;
    g.stretchTo = length - 12.5;
    return g;
}

/// A cable duct: a U profile open at the front.
PartGeometry duct(const TablePart& p)
{
    const double length = p.width, h = p.height, d = p.depth, t = 2.0;
    PartGeometry g;
    const QList<QPointF> profile{{0.0, 0.0}, {h, 0.0}, {h, d}, {h - t, d}, {h - t, t}, {t, t}, {t, d}, {0.0, d}};
    g.pieces.append({prismX(profile, length), DUCT_GREY});
    g.bonds << point(gp_Pnt(length / 2.0, h / 2.0, 0.0), bondtype::ON_PLATE, types({bondtype::PLATE_FACE}))
            << segment(gp_Pnt(0.0, h / 2.0, d), gp_Pnt(length, h / 2.0, d), bondtype::DUCT_TOP,
                       types({bondtype::COVER_BACK}), 0);
    g.stretchFrom = 12.5;
    g.stretchTo = length - 12.5;
    return g;
}

/// The cover of a cable duct: a flat lid with two lips that hold it between the duct's walls.
PartGeometry ductCover(const TablePart& p)
{
    const double length = p.width, h = p.height, d = p.depth, t = 2.0;
    PartGeometry g;
    const QList<QPointF> profile{
        {0.0, d - t},       {t, d - t},   {t, 0.0},       {t + 1.5, 0.0}, {t + 1.5, d - t}, {h - t - 1.5, d - t},
        {h - t - 1.5, 0.0}, {h - t, 0.0}, {h - t, d - t}, {h, d - t},     {h, d},           {0.0, d}};
    g.pieces.append({prismX(profile, length), DUCT_GREY});
    g.bonds << point(gp_Pnt(length / 2.0, h / 2.0, 0.0), bondtype::COVER_BACK, types({bondtype::DUCT_TOP}));
    g.stretchFrom = 12.5;
    g.stretchTo = length - 12.5;
    return g;
}

/// An end bracket clamped on a rail with a screw.
PartGeometry endBracket(const TablePart& p)
{
    const double w = p.width, h = p.height, d = p.depth;
    const double axis = railAxisHeight(p);
    PartGeometry g;
    QList<TopoDS_Shape> body{box(0, axis - 21.0, 0, w, axis + 21.0, 9.0), box(0, axis - 21.0, 0, w, axis - 9.0, d),
                             box(0, axis - 9.0, 9.0, w, std::min(h, axis + 21.0), 16.0)};
    g.pieces.append({fuse(body), DARK});
    g.pieces.append({cylinderZ(w / 2.0, axis - 15.0, d, 1.5, std::min(3.0, w / 2.0 - 0.5)), SCREW});
    g.bonds << railClip(w, axis);
    return g;
}

/// A PE or N bar: a brass bar with clamping screws on an insulating base clipped on a rail.
PartGeometry terminalBar(const TablePart& p)
{
    const double w = p.width, h = p.height, d = p.depth;
    const double axis = railAxisHeight(p);
    const int points = std::max(2, p.poles);
    PartGeometry g;
    g.pieces.append(
        {box(0, 0, 0, w, h, d * 0.5), isProtectiveEarth(p.characteristic) ? TERMINAL_GREEN : TERMINAL_BLUE});
    QList<TopoDS_Shape> bar{box(2.0, h / 2.0 - 5.0, d * 0.5, w - 2.0, h / 2.0 + 5.0, d - 2.0)};
    const double pitch = (w - 8.0) / points;
    for (int i = 0; i < points; ++i)
        bar << cylinderZ(4.0 + pitch * (i + 0.5), h / 2.0, d - 2.0, 2.0, std::min(2.5, pitch / 2.0 - 0.3));
    g.pieces.append({fuse(bar), BRASS});
    g.bonds << railClip(w, axis);
    return g;
}

/// A modular device: body, front step of the standard cut-out, terminal screws top and bottom, toggle
/// or front window, and the rail clip's latch.
PartGeometry modular(const TablePart& p)
{
    const double w = p.width, h = p.height, d = p.depth;
    const double axis = h / 2.0;
    const double step = std::max(d - 26.0, d * 0.6);
    const double front = d - 6.0;
    const int poles = std::max(1, p.poles);
    const int modules = std::max(1, int(std::lround(w / MODULE)));
    PartGeometry g;

    QList<TopoDS_Shape> body{box(0, 0, 0, w, h, step),
                             box(0.3, axis - FRONT_CUT_OUT / 2.0, step, w - 0.3, axis + FRONT_CUT_OUT / 2.0, front),
                             box(w / 2.0 - 3.0, -4.0, 1.0, w / 2.0 + 3.0, 0.0, 8.0)};
    QList<TopoDS_Shape> screwHoles;
    const int terminals = std::max(poles, modules);
    for (int i = 0; i < terminals; ++i) {
        const double x = w * (i + 0.5) / terminals;
        for (double y : {7.0, h - 7.0})
            screwHoles << cylinderZ(x, y, step - 4.0, 5.0, std::min(3.0, w / terminals / 2.0 - 0.8));
    }
    g.pieces.append({cut(fuse(body), screwHoles), DEVICE_GREY});

    QList<TopoDS_Shape> screws;
    for (int i = 0; i < terminals; ++i) {
        const double x = w * (i + 0.5) / terminals;
        for (double y : {7.0, h - 7.0})
            screws << cylinderZ(x, y, step - 4.0, 2.5, std::min(2.2, w / terminals / 2.0 - 1.4));
    }
    g.pieces.append({fuse(screws), SCREW});

    const QString symbol = p.symbol.toLower();
    const bool residual = symbol == QLatin1String("rcd") || symbol == QLatin1String("rcbo");
    if (symbol == QLatin1String("breaker") || residual || symbol == QLatin1String("switch")) {
        const double leverWidth = symbol == QLatin1String("switch") ? w - 4.0 : std::min(w - 4.0, 2.0 * MODULE - 5.0);
        const double x0 = residual ? 2.0 : (w - leverWidth) / 2.0;
        g.pieces.append({box(x0, axis - 6.0, front, x0 + leverWidth, axis + 9.0, d),
                         symbol == QLatin1String("switch") ? QColor(200, 30, 30) : TOGGLE_BLUE});
        if (residual)
            g.pieces.append({cylinderZ(w - 8.0, axis + 12.0, front, 2.5, 3.5), TEST_YELLOW});
    } else {
        g.pieces.append({box(3.0, axis - 10.0, front, w - 3.0, axis + 14.0, front + 1.0), DARK});
    }
    g.bonds << railClip(w, axis);
    return g;
}

/// A comb busbar over a row of modular devices: an insulated copper bar along the row at the height of
/// the devices' top terminals, with one pin per module that goes into the terminal below it (phases in
/// turn for more than one pole). Its frame is that of the devices it joins (the same height and depth),
/// so that its clip on their rail puts the pins into their terminals.
PartGeometry combBusbar(const TablePart& p)
{
    const double w = p.width, h = p.height, d = p.depth;
    const double axis = railAxisHeight(p);
    const double step = std::max(d - 26.0, d * 0.6); // the terminal face of a modular device
    const int poles = std::max(1, p.poles);
    const int modules = std::max(1, int(std::lround(w / MODULE)));
    PartGeometry g;
    const double layer = 3.0;
    g.pieces.append({box(0, h - 13.0, step - 1.0, w, h - 1.0, step + 1.0 + layer * poles), BUSBAR_COVER});
    QList<TopoDS_Shape> copper;
    for (int i = 0; i < modules; ++i) {
        const double x = MODULE * (i + 0.5);
        const double z = step + 1.0 + layer * (i % poles);
        copper << box(x - 1.5, h - 10.0, step - 5.0, x + 1.5, h - 4.0, z + layer);
    }
    g.pieces.append({fuse(copper), COPPER});
    g.bonds << railClip(w, axis);
    return g;
}

/// A rail terminal: a tall body with a ridge, clamping screws at both slopes, coloured by its conductor.
PartGeometry terminal(const TablePart& p)
{
    const double w = p.width, h = p.height, d = p.depth;
    const double axis = railAxisHeight(p);
    const QColor colour = terminalColour(p.characteristic);
    PartGeometry g;
    const double shoulder = d * 0.55;
    QList<TopoDS_Shape> body{box(0, 0, 0, w, h, shoulder), box(0, h * 0.3, shoulder, w, h * 0.7, d)};
    QList<TopoDS_Shape> holes;
    for (double y : {h * 0.15, h * 0.85})
        holes << cylinderZ(w / 2.0, y, shoulder - 3.0, 4.0, std::min(2.0, w / 2.0 - 0.6));
    g.pieces.append({cut(fuse(body), holes), colour});
    if (isProtectiveEarth(p.characteristic))
        g.pieces.append({box(0.2, h * 0.42, d, w - 0.2, h * 0.58, d + 0.5), TERMINAL_YELLOW});
    QList<TopoDS_Shape> screws;
    for (double y : {h * 0.15, h * 0.85})
        screws << cylinderZ(w / 2.0, y, shoulder - 3.0, 2.0, std::min(1.6, w / 2.0 - 1.0));
    g.pieces.append({fuse(screws), SCREW});
    g.bonds << railClip(w, axis);
    return g;
}

} // namespace

double railAxisHeight(const TablePart& part)
{
    return part.height / 2.0;
}

PartGeometry buildGeometry(const TablePart& part)
{
    try {
        switch (part.kind) {
        case PartKind::Enclosure:
            return enclosure(part);
        case PartKind::Board:
            return board(part);
        case PartKind::Plate:
            return plate(part);
        case PartKind::Door:
            return door(part);
        case PartKind::Rail:
            return rail(part);
        case PartKind::Duct:
            return duct(part);
        case PartKind::DuctCover:
            return ductCover(part);
        case PartKind::EndBracket:
            return endBracket(part);
        case PartKind::TerminalBar:
            return terminalBar(part);
        case PartKind::Modular:
            return modular(part);
        case PartKind::Terminal:
            return terminal(part);
        case PartKind::CombBusbar:
            return combBusbar(part);
        case PartKind::SchemeOnly:
            return PartGeometry();
        }
    } catch (const Standard_Failure& failure) {
        throw std::string("the modelling kernel failed: ") + failure.GetMessageString();
    }
    return PartGeometry();
}

std::shared_ptr<CompositionBond> makeBond(const BondDef& def)
{
    std::shared_ptr<Figure> figure;
    switch (def.figure) {
    case BondDef::Point:
        figure = std::make_shared<Point3>(def.first, true);
        break;
    case BondDef::Segment:
        figure = std::make_shared<Segment>(def.first, def.second, true);
        break;
    case BondDef::Plane: {
        const gp_Pln plane(def.first, gp::DZ());
        const double u0 = std::min(def.first.X(), def.second.X()), u1 = std::max(def.first.X(), def.second.X());
        const double v0 = std::min(def.first.Y(), def.second.Y()), v1 = std::max(def.first.Y(), def.second.Y());
        // The plane's own frame starts at first: its u and v run along x and y from there.
        BRepBuilderAPI_MakeFace face(plane, u0 - def.first.X(), u1 - def.first.X(), v0 - def.first.Y(),
                                     v1 - def.first.Y());
        figure = std::make_shared<FigureShape>(face.Shape());
        break;
    }
    }
    auto bond = std::make_shared<CompositionBond>(figure);
    bond->setBondComplexType(BondComplexType(QSet<QString>{def.type}));
    QSet<BondComplexType> joins;
    for (const QString& type : def.joins)
        joins.insert(BondComplexType(QSet<QString>{type}));
    bond->setConnectsWith(joins);
    bond->setDepth(BondDepth(1, BondDepth::GreaterOrEqual));
    bond->setMaxConnectionNumber(def.maxConnections);
    // Parts placed by hand or by numbers stand within a fraction of a millimetre of their seat: that
    // still counts as mounted.
    bond->setConnectionRadius(CONNECTION_RADIUS);
    return bond;
}

} // namespace starterkit
