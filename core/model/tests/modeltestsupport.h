#pragma once

// Shapes, files and observers shared by the model and dimension tests.

#include "core/model/material.h"
#include "core/model/models/model.h"
#include "core/model/tests/standins.h"
#include "io/files/occ/occfile.h"
#include "system/system.h"
#include "system/userinfo.h"
#include "testsupport/testenv.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BinTools_ShapeSet.hxx>
#include <GProp_GProps.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <STEPControl_Writer.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>
#include <gp_Trsf.hxx>

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QStringList>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <sys/resource.h>

namespace modeltest {

/// Caps this process's address space at its present size and `extraKiB` more (for a child that must
/// show that a read allocates nothing for damaged counts); false when the cap could not be set.
inline bool capAddressSpace(long long extraKiB)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    long long sizeKiB = 0;
    while (std::getline(status, line))
        if (line.rfind("VmSize:", 0) == 0)
            sizeKiB = std::stoll(line.substr(7));
    rlimit capped{};
    getrlimit(RLIMIT_AS, &capped);
    capped.rlim_cur = rlim_t((sizeKiB + extraKiB) * 1024);
    return sizeKiB > 0 && setrlimit(RLIMIT_AS, &capped) == 0;
}

inline void silenceKernel()
{
    const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
    if (!messenger.IsNull())
        messenger->ChangePrinters().Clear();
}

inline double volumeOf(const TopoDS_Shape& shape)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(shape, props);
    return props.Mass();
}

/// The curved face of a cylinder (radius 8) standing along z from -10 to 20 at (x, y). The kernel refuses to
/// cut a solid by a face, so a hole of this shape through a plate can never be cut.
inline TopoDS_Shape refusedCutter(double x, double y)
{
    const TopoDS_Shape cylinder = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, y, -10), gp::DZ()), 8, 30).Shape();
    for (TopExp_Explorer faces(cylinder, TopAbs_FACE); faces.More(); faces.Next()) {
        const TopoDS_Face face = TopoDS::Face(faces.Current());
        if (BRep_Tool::Surface(face)->IsKind(STANDARD_TYPE(Geom_CylindricalSurface)))
            return face;
    }
    return TopoDS_Shape();
}

inline bool isValid(const TopoDS_Shape& shape)
{
    return !shape.IsNull() && BRepCheck_Analyzer(shape).IsValid();
}

inline int countOf(const TopoDS_Shape& shape, TopAbs_ShapeEnum kind)
{
    TopTools_IndexedMapOfShape map;
    if (!shape.IsNull())
        TopExp::MapShapes(shape, kind, map);
    return map.Extent();
}

inline TopoDS_Shape translated(const TopoDS_Shape& shape, double dx, double dy, double dz)
{
    gp_Trsf trsf;
    trsf.SetTranslation(gp_Vec(dx, dy, dz));
    return shape.Moved(TopLoc_Location(trsf));
}

inline gp_Trsf translation(double dx, double dy, double dz)
{
    gp_Trsf trsf;
    trsf.SetTranslation(gp_Vec(dx, dy, dz));
    return trsf;
}

/// A 100 x 50 x 20 plate with two through holes of radius 5: volume 100000 - 2 * 500 pi.
inline TopoDS_Shape deviceWithHoles()
{
    TopoDS_Shape plate = BRepPrimAPI_MakeBox(100, 50, 20).Shape();
    for (double x : {25.0, 75.0}) {
        const TopoDS_Shape drill = BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(x, 25, -1), gp::DZ()), 5, 22).Shape();
        plate = BRepAlgoAPI_Cut(plate, drill).Shape();
    }
    return plate;
}

/// Three 10 x 10 x 10 boxes at x = 0, 20 and 40.
inline TopoDS_Shape threeBoxes()
{
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (int i = 0; i < 3; ++i)
        builder.Add(compound, BRepPrimAPI_MakeBox(gp_Pnt(20.0 * i, 0, 0), 10, 10, 10).Shape());
    return compound;
}

inline bool writeStep(const TopoDS_Shape& shape, const QString& path)
{
    STEPControl_Writer writer;
    if (writer.Transfer(shape, STEPControl_AsIs) != IFSelect_RetDone)
        return false;
    return writer.Write(path.toUtf8().constData()) == IFSelect_RetDone;
}

/// The shapes that the program's STEP import makes of the file.
inline QList<TopoDS_Shape> importStep(const QString& path)
{
    OCCFile file(path);
    bool finished = false;
    QObject::connect(&file, &Task::taskFinished, &file, [&finished] { finished = true; });
    file.import();
    if (!zoktest::waitUntil([&finished] { return finished; }, 60000) || file.getStatus() != OCCFile::COMPLETED)
        return {};
    return file.getResults();
}

/// A shape written as STEP by the kernel and read back through the program's import.
inline TopoDS_Shape throughStep(const TopoDS_Shape& shape, const QString& name)
{
    const QString path = QDir(zoktest::sandboxRoot()).filePath(name);
    if (!writeStep(shape, path))
        return TopoDS_Shape();
    const QList<TopoDS_Shape> shapes = importStep(path);
    if (shapes.size() == 1)
        return shapes.first();
    BRep_Builder builder;
    TopoDS_Compound compound;
    builder.MakeCompound(compound);
    for (const TopoDS_Shape& s : shapes)
        builder.Add(compound, s);
    return compound;
}

inline QByteArray serialized(Model& model)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    model.serialize(out);
    return bytes;
}

/// Reads a model block; the stream position after reading is left in consumed.
inline std::shared_ptr<Model> deserialized(const QByteArray& bytes, int version = 102, qint64* consumed = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    auto model = std::make_shared<Model>();
    model->deserialize(in, version);
    if (consumed)
        *consumed = buffer.pos();
    return model;
}

/// Shape-set bytes of one shape, as a given format version of the kernel writes them.
inline QByteArray shapeSetBytes(const TopoDS_Shape& shape, int formatNb = 0, int* index = nullptr)
{
    BinTools_ShapeSet set;
    set.SetWithTriangles(true);
    if (formatNb > 0)
        set.SetFormatNb(formatNb);
    const int i = set.Add(shape);
    if (index)
        *index = i;
    std::ostringstream out;
    set.Write(out);
    const std::string s = out.str();
    return QByteArray(s.data(), int(s.size()));
}

/// The body behind a block head of the given versions and its length.
inline QByteArray withHead(const QByteArray& body, qint32 version, qint32 compatible)
{
    QByteArray block;
    QBuffer buffer(&block);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(12);
    out << version << compatible << qint64(body.size());
    out.writeRawData(body.constData(), body.size());
    return block;
}

/// A model block of version 102 written field by field: head, material, index, count, bytes.
inline QByteArray modelBlock(qint32 index, qint32 count, const QByteArray& bytes, qint32 version = 102)
{
    QByteArray body;
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(12);
    Material().serialize(out);
    out << index << count;
    out.writeRawData(bytes.constData(), bytes.size());
    return withHead(body, version, 102);
}

/// A model of data from before block heads: ignored number, material (type and nine floats), the
/// figure list with one shape figure holding the kernel's text form, and the trailing count.
inline QByteArray legacyModel(const TopoDS_Shape& shape, qint32 trailing, int version = 99)
{
    std::ostringstream text;
    BRepTools::Write(shape, text);
    const std::string s = text.str();
    QByteArray block;
    QBuffer buffer(&block);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(12);
    out << qint32(0);
    out << qint32(6);
    for (int i = 0; i < 9; ++i)
        out << 0.5f;
    out << qint32(1) << qint32(16385) << qint32(7) << qint32(s.size());
    out.writeRawData(s.data(), int(s.size()));
    out << trailing;
    (void)version;
    return block;
}

/// Collects the warnings raised through UserInfo (the instance is made on first use).
class WarningCatcher
{
public:
    WarningCatcher()
    {
        if (!UserInfo::getInstance())
            UserInfo::initInstance(nullptr);
        connection = QObject::connect(UserInfo::getInstance(), &UserInfo::sigShowMessageWarn,
                                      [this](const QString& message, const QString& details, const QString& title) {
                                          titles << title;
                                          texts << message + details;
                                      });
    }
    ~WarningCatcher() { QObject::disconnect(connection); }
    QStringList titles;
    QStringList texts;

private:
    QMetaObject::Connection connection;
};

/// What the program log received since construction (read from its file).
class LogWatch
{
public:
    LogWatch() : start(file().size()) {}
    QString text() const
    {
        QFile log(file().fileName());
        if (!log.open(QIODevice::ReadOnly) || !log.seek(start))
            return QString();
        return QString::fromUtf8(log.readAll());
    }

private:
    static QFile& file()
    {
        static QFile log(QDir(System::getUserAppDataPath()).absoluteFilePath(QStringLiteral("logger.log")));
        return log;
    }
    qint64 start;
};

/// A composition for models to live in, with a translation as its placement.
inline std::shared_ptr<TestComposition> composition(double dx = 0, double dy = 0, double dz = 0)
{
    auto c = TestComposition::make();
    c->setPlacement(Placement(translation(dx, dy, dz)));
    return c;
}

/// Gives the composition its box in its own coordinates.
inline void setBox(TestComposition& c, const gp_Pnt& min, const gp_Pnt& max)
{
    c.setBox(min, max);
}

inline int transformationUpdates(const TestComposition& c)
{
    return c.updateTransformationsCalls;
}

/// A model of the shape held by the composition.
inline std::shared_ptr<Model> modelIn(const std::shared_ptr<TestComposition>& parent, const TopoDS_Shape& shape)
{
    auto model = std::make_shared<Model>();
    model->setTopoShape(shape);
    model->setParentComposition(parent);
    return model;
}

} // namespace modeltest
