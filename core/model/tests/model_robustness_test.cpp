// Every prefix and seeded mutations of stored models, in each of their forms, must end in a model
// (possibly without shape, with the warning) or a BaseException: no crash, no runaway allocation.
#include "core/model/tests/modeltestsupport.h"

#include "system/exceptions/baseexception.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <TopoDS_Edge.hxx>

#include <random>
#include <sys/resource.h>

using namespace modeltest;

namespace {

struct Outcome
{
    int models = 0;
    int exceptions = 0;
};

void readOne(const QByteArray& bytes, int version, Outcome& outcome)
{
    try {
        deserialized(bytes, version);
        ++outcome.models;
    } catch (const BaseException&) {
        ++outcome.exceptions;
    }
}

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

/// A version-101 model: the legacy fields inside a block, the shape figure in its own block.
QByteArray version101Model(const TopoDS_Shape& shape)
{
    int index = 0;
    const QByteArray set = shapeSetBytes(shape, 0, &index);
    QByteArray material;
    {
        QBuffer buffer(&material);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        Material().serialize(out);
    }
    QByteArray figure;
    {
        QBuffer buffer(&figure);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        out.setVersion(12);
        out << qint32(3) << qint32(index) << qint32(set.size());
        out.writeRawData(set.constData(), set.size());
    }
    QByteArray body;
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(12);
    out << qint32(0);
    out.writeRawData(material.constData(), material.size());
    out << qint32(1) << qint32(16385);
    const QByteArray figureBlock = withHead(figure, 101, 101);
    out.writeRawData(figureBlock.constData(), figureBlock.size());
    out << qint32(0);
    return withHead(body, 101, 101);
}

struct Form
{
    const char* name;
    QByteArray bytes;
    int version;
    /// Where the kernel's own shape data lies (the text form of data before blocks).
    int shapeFrom = -1;
    int shapeTo = -1;
};

QList<Form> forms()
{
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(1, 2, 3).Shape();
    Model model;
    model.setTopoShape(BRepPrimAPI_MakeBox(1, 2, 3).Shape());
    const QByteArray legacy = legacyModel(box, 0);
    const int textStart = 4 + 4 + 9 * 8 + 4 + 4 + 4 + 4;
    return {{"version 102", serialized(model), 102},
            {"version 101", version101Model(box), 102},
            {"legacy text", legacy, 99, textStart, legacy.size() - 4}};
}

class ModelRobustness : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { silenceKernel(); }
    void SetUp() override { warnings = std::make_unique<WarningCatcher>(); }
    std::unique_ptr<WarningCatcher> warnings;
};

} // namespace

TEST_F(ModelRobustness, theWholeFormsLoad)
{
    for (const Form& form : forms()) {
        auto model = deserialized(form.bytes, form.version);
        EXPECT_NEAR(volumeOf(model->getOriginalTopoShape()), 6.0, 1e-6) << form.name;
    }
    EXPECT_TRUE(warnings->titles.isEmpty());
}

TEST_F(ModelRobustness, everyPrefixIsAModelOrAReadError)
{
    const long before = peakKilobytes();
    for (const Form& form : forms()) {
        Outcome outcome;
        for (int length = 0; length < form.bytes.size(); ++length)
            readOne(form.bytes.left(length), form.version, outcome);
        EXPECT_GT(outcome.exceptions, 0) << form.name;
    }
    EXPECT_LT(peakKilobytes() - before, zoktest::residentAllowanceKiB(256 * 1024));
}

TEST_F(ModelRobustness, seededMutationsAreAModelOrAReadError)
{
    const long before = peakKilobytes();
    std::mt19937 random(20261214);
    for (const Form& form : forms()) {
        Outcome outcome;
        for (int round = 0; round < 400; ++round) {
            QByteArray bytes = form.bytes;
            const int flips = 1 + int(random() % 4);
            for (int i = 0; i < flips; ++i) {
                const int at = int(random() % quint32(bytes.size()));
                switch (random() % 3) {
                case 0:
                    bytes[at] = char(random());
                    break;
                case 1:
                    bytes[at] = char(0xFF);
                    break;
                default:
                    bytes[at] = char(bytes[at] ^ (1 << (random() % 8)));
                    break;
                }
            }
            readOne(bytes, form.version, outcome);
        }
        EXPECT_EQ(outcome.models + outcome.exceptions, 400) << form.name;
    }
    EXPECT_LT(peakKilobytes() - before, zoktest::residentAllowanceKiB(256 * 1024));
}

TEST_F(ModelRobustness, mutationsOfTheLegacyTextShapeEndTheRead)
{
    // Damaged counts in the kernel's text form made its reader allocate for them or read on from
    // exhausted data without end: each mutation must end in a model or a read error.
    const long before = peakKilobytes();
    std::mt19937 random(1412);
    for (const Form& form : forms()) {
        if (form.shapeFrom < 0)
            continue;
        Outcome outcome;
        const QByteArray numbers[] = {"2000000000", "99999999", "-1", "0", "x", " "};
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes = form.bytes;
            const int at = form.shapeFrom + int(random() % quint32(form.shapeTo - form.shapeFrom - 10));
            if (round % 2 == 0) {
                // a token overwritten by another number, as long a count as the text allows
                const QByteArray& number = numbers[random() % 6];
                bytes.replace(at, number.size(), number);
            } else {
                bytes[at] = char(random());
            }
            readOne(bytes, form.version, outcome);
        }
        EXPECT_EQ(outcome.models + outcome.exceptions, 300) << form.name;
        EXPECT_GT(outcome.exceptions, 0) << form.name;
    }
    EXPECT_LT(peakKilobytes() - before, zoktest::residentAllowanceKiB(256 * 1024));
}

TEST_F(ModelRobustness, hostileCountsAndIndicesAreBounded)
{
    int index = 0;
    const QByteArray set = shapeSetBytes(BRepPrimAPI_MakeBox(1, 2, 3).Shape(), 0, &index);
    const qint32 counts[] = {-1, 0, 1, set.size() - 1, set.size(), set.size() + 1, 0x7FFFFFFF, qint32(0x80000000)};
    const qint32 indices[] = {qint32(0x80000000), -1, 0, 1, index, index + 1, 0x7FFFFFFF};
    for (qint32 count : counts) {
        for (qint32 i : indices) {
            Outcome outcome;
            readOne(modelBlock(i, count, set), 102, outcome);
            EXPECT_EQ(outcome.models + outcome.exceptions, 1);
            if (count > set.size() || count < 0) {
                EXPECT_EQ(outcome.exceptions, 1) << count << " " << i;
            }
        }
    }
    // A legacy figure count beyond the data.
    QByteArray legacy = legacyModel(BRepPrimAPI_MakeBox(1, 2, 3).Shape(), 0);
    QDataStream patch(&legacy, QIODevice::ReadWrite);
    patch.device()->seek(4 + 4 + 9 * 8);
    patch << qint32(0x7FFFFFFF);
    Outcome outcome;
    readOne(legacy, 99, outcome);
    EXPECT_EQ(outcome.exceptions, 1);
}

namespace {

/// A straight edge whose stored range runs backwards: the kernel reads and writes it, and its curve
/// adaptor refuses it (Standard_ConstructionError), as it did for a fuzzed model.
TopoDS_Shape edgeTheAdaptorRefuses()
{
    TopoDS_Edge edge = BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(10, 0, 0));
    BRep_Builder().Range(edge, 5.0, 1.0);
    TopoDS_Compound both;
    BRep_Builder().MakeCompound(both);
    BRep_Builder().Add(both, BRepPrimAPI_MakeBox(1, 2, 3).Shape());
    BRep_Builder().Add(both, edge);
    return both;
}

} // namespace

TEST_F(ModelRobustness, aShapeTheKernelFailsOnIsRefusedAndItsBytesAreKept)
{
    Model source;
    source.setTopoShape(edgeTheAdaptorRefuses());
    const QByteArray bytes = serialized(source);

    // Taken directly, the failing edge gives no primitives and no exception.
    QList<gp_Pnt> points{gp_Pnt(7, 7, 7)};
    QList<QList<int>> segments, arcs;
    EXPECT_NO_THROW(source.getPrimitives(points, segments, arcs, true));
    EXPECT_EQ(points.size(), 1);
    EXPECT_TRUE(segments.isEmpty());

    // Read from a stream it is refused as a damaged model: the warning, no shape, nothing to box.
    auto model = deserialized(bytes, 102);
    EXPECT_EQ(warnings->titles.size(), 1);
    EXPECT_TRUE(model->isDamaged());
    EXPECT_TRUE(model->getOriginalTopoShape().IsNull());
    EXPECT_TRUE(model->getBoundingBox(gp_Trsf()).IsVoid());
    model->getPrimitives(points, segments, arcs, true);
    EXPECT_EQ(points.size(), 1);

    // Written again, it and its copies give back the bytes they were read from.
    EXPECT_EQ(serialized(*model), bytes);
    Model copy(*model);
    EXPECT_TRUE(copy.isDamaged());
    EXPECT_EQ(serialized(copy), bytes);
    EXPECT_EQ(serialized(*model->makeSharedModel()), bytes);

    // Given a shape, it is a model like any other.
    model->setTopoShape(BRepPrimAPI_MakeBox(1, 2, 3).Shape());
    EXPECT_FALSE(model->isDamaged());
    EXPECT_NE(serialized(*model), bytes);

    // A sound model is not damaged.
    Model sound;
    sound.setTopoShape(BRepPrimAPI_MakeBox(1, 2, 3).Shape());
    EXPECT_FALSE(deserialized(serialized(sound), 102)->isDamaged());
}
