#pragma once

// Damaged project bodies made from sound ones: the members of the project's object list found by their
// block heads alone, one composition's block damaged in one of three ways, and stored shapes that would
// make the kernel run away (a compound doubling the level below, a trimmed curve's NaN parameter).
//
//   QByteArray bytes = written(project);
//   damagedprojects::damage(bytes, damagedprojects::membersOf(bytes).at(1), "rail", Damage::BlockLength);

#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/tests/modeltestsupport.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>

#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QString>

#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace damagedprojects {

/// A user composition with a parameter of its own (key "code").
inline CompositionPtr coded(const QString& name)
{
    auto c = std::make_shared<Composition>();
    c->setCompositionName(name);
    c->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                             QStringLiteral("code"), name + QStringLiteral("-1")));
    return c;
}

/// Where a member of the project's object list lies in the stored bytes.
struct MemberAt
{
    int start;      ///< its type
    int blockStart; ///< its block's head
    int end;        ///< one past its block
};

/// The members of a project body's object list, found by the block heads alone.
inline QList<MemberAt> membersOf(const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_6);
    qint32 i32 = 0;
    qint64 i64 = 0;
    QString text;
    in >> i32 >> i32 >> i64; // the project's head
    in >> i32 >> i32 >> i64; // the identity's head
    in.skipRawData(int(i64));
    in >> text >> i32; // the name, the object count
    QList<MemberAt> members;
    for (qint32 n = i32, i = 0; i < n; ++i) {
        MemberAt at;
        at.start = int(in.device()->pos());
        in.skipRawData(6);
        at.blockStart = int(in.device()->pos());
        qint32 version = 0, compatible = 0;
        qint64 length = 0;
        in >> version >> compatible >> length;
        in.skipRawData(int(length));
        at.end = int(in.device()->pos());
        members.append(at);
    }
    EXPECT_EQ(in.status(), QDataStream::Ok);
    return members;
}

/// The stored form of a string, to find it in the bytes.
inline QByteArray storedString(const QString& text)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << text;
    return bytes;
}

inline void putInt32(QByteArray& bytes, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (24 - 8 * i) & 0xFF);
}

inline void putInt64(QByteArray& bytes, int at, quint64 value)
{
    for (int i = 0; i < 8; ++i)
        bytes[at + i] = char(value >> (56 - 8 * i) & 0xFF);
}

/// The three ways one composition's block is damaged in: a byte flipped in its fields (the top byte of
/// the model count after its name), its parameter key's length, its own block length.
enum class Damage { FlippedByte, ParameterStringLength, BlockLength };

inline const char* nameOf(Damage how)
{
    switch (how) {
    case Damage::FlippedByte:
        return "a flipped byte";
    case Damage::ParameterStringLength:
        return "a parameter string's length";
    case Damage::BlockLength:
        return "the block's own length";
    }
    return "";
}

/// Damages the block of the composition (made by coded) at `at` as `how` says.
inline void damage(QByteArray& bytes, const MemberAt& at, const QString& name, Damage how)
{
    const QByteArray block = bytes.mid(at.blockStart, at.end - at.blockStart);
    switch (how) {
    case Damage::FlippedByte: {
        const int nameAt = block.indexOf(storedString(name));
        ASSERT_GT(nameAt, 0);
        const int countAt = at.blockStart + nameAt + storedString(name).size();
        bytes[countAt] = char(bytes[countAt] ^ 0x80);
        break;
    }
    case Damage::ParameterStringLength: {
        const int keyAt = block.indexOf(storedString(QStringLiteral("code")));
        ASSERT_GT(keyAt, 0);
        putInt32(bytes, at.blockStart + keyAt, 0x7FFFFFF0u);
        break;
    }
    case Damage::BlockLength:
        putInt64(bytes, at.blockStart + 8, 0x7fffffffffffff00ull);
        break;
    }
}

/// A stored shape set and the index of its shape.
struct StoredSet
{
    std::string data;
    int index = 0;
};

inline StoredSet setOf(const TopoDS_Shape& shape)
{
    StoredSet set;
    const QByteArray bytes = modeltest::shapeSetBytes(shape, 0, &set.index);
    set.data.assign(bytes.constData(), std::size_t(bytes.size()));
    return set;
}

/// A vertex, then compounds each holding the one below twice: each level is one stored shape that
/// the kernel's walks meet 2^level times.
inline TopoDS_Shape doublingCompound(int levels)
{
    BRep_Builder builder;
    TopoDS_Shape below = BRepBuilderAPI_MakeVertex(gp_Pnt(1, 2, 3)).Shape();
    for (int level = 0; level < levels; ++level) {
        TopoDS_Compound compound;
        builder.MakeCompound(compound);
        builder.Add(compound, below);
        builder.Add(compound, below);
        below = compound;
    }
    return below;
}

/// An edge on a trimmed line, stored with the trimmed curve itself.
inline TopoDS_Shape trimmedEdge()
{
    Handle(Geom_TrimmedCurve) trimmed = new Geom_TrimmedCurve(new Geom_Line(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0)), 0, 10);
    TopoDS_Edge edge;
    BRep_Builder builder;
    builder.MakeEdge(edge, trimmed, 1e-7);
    builder.Range(edge, 0, 10);
    return edge;
}

/// Position of the first entry of a set's section: the byte after "<key> <count>\n".
inline std::size_t firstSectionEntry(const std::string& data, const std::string& key)
{
    const std::size_t at = data.find(key);
    EXPECT_NE(at, std::string::npos) << key;
    return data.find('\n', at) + 1;
}

/// The set with the number at `at` replaced (the binary set stores numbers little-endian).
inline std::string withReal(std::string data, std::size_t at, double value)
{
    unsigned char bytes[8];
    std::memcpy(bytes, &value, 8);
    data.replace(at, 8, reinterpret_cast<const char*>(bytes), 8);
    return data;
}

/// The set of a trimmed edge whose curve's first parameter is NaN.
inline StoredSet nanTrimmedCurve()
{
    StoredSet set = setOf(trimmedEdge());
    // A trimmed curve: its type, then its first and last parameters.
    const std::size_t at = firstSectionEntry(set.data, "Curves ");
    EXPECT_EQ(set.data[at], 8) << "the curve is stored trimmed";
    set.data = withReal(set.data, at + 1, std::numeric_limits<double>::quiet_NaN());
    return set;
}

/// A model that holds the set as it was read (one refused keeps its bytes and writes them back).
inline std::shared_ptr<Model> modelHolding(const StoredSet& set)
{
    const QByteArray bytes(set.data.data(), int(set.data.size()));
    return modeltest::deserialized(modeltest::modelBlock(set.index, bytes.size(), bytes));
}

} // namespace damagedprojects
