// Damaged figure blocks, deterministic: every prefix and seeded mutations of each kind's block, 3D and
// 2D, framed and from before framing, must end in a figure, an empty pointer or a BaseException, never
// a crash, and without growing the process far beyond what the data holds.
#include "core/model/models/figures/circle.h"
#include "core/model/models/figures/circlearc.h"
#include "core/model/models/figures/curve.h"
#include "core/model/models/figures/ellipse.h"
#include "core/model/models/figures/figureshape.h"
#include "core/model/models/figures/point3.h"
#include "core/model/models/figures/polygon.h"
#include "core/model/models/figures/segment.h"
#include "figuretestutil.h"
#include "system/exceptions/baseexception.h"
#include "system/system.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QDir>

#include <BRepPrimAPI_MakeBox.hxx>

#include <random>
#include <sys/resource.h>

using namespace figuretest;

namespace {

struct Seed
{
    const char* name;
    QByteArray bytes;
};

long maxResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Every refused read leaves a dump in the private temporary folder; keep the folder small.
void dropDumps()
{
    QDir folder(System::getTempPath());
    for (const QString& name : folder.entryList({QStringLiteral("*.dmp")}, QDir::Files))
        folder.remove(name);
}

// The same figure as data from before blocks: the code, then the fields without the 16-byte head.
QByteArray withoutHead(const QByteArray& framed)
{
    return framed.left(4) + framed.mid(4 + Serializable::HEAD_SIZE);
}

QByteArray withCount(QByteArray bytes, int offset, qint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char(quint32(value) >> (24 - 8 * i));
    return bytes;
}

QByteArray mutate(const QByteArray& seed, std::mt19937& random)
{
    QByteArray bytes = seed;
    std::uniform_int_distribution<int> position(0, bytes.size() - 1);
    std::uniform_int_distribution<int> kind(0, 4);
    const int edits = 1 + int(random() % 4);
    for (int e = 0; e < edits; ++e) {
        const int at = position(random);
        switch (kind(random)) {
        case 0:
            bytes[at] = char(bytes[at] ^ (1 << (random() % 8)));
            break;
        case 1:
            bytes[at] = char(0xff);
            break;
        case 2:
            bytes[at] = char(0x7f);
            break;
        case 3:
            bytes[at] = 0;
            break;
        default:
            bytes.insert(at, char(random() & 0xff));
            break;
        }
    }
    return bytes;
}

enum Outcome { FIGURE, EMPTY, REFUSED };

Outcome attempt(const QByteArray& bytes, int version, bool is3d)
{
    try {
        return readBack(bytes, version, is3d) ? FIGURE : EMPTY;
    } catch (const BaseException&) {
        return REFUSED;
    }
}

} // namespace

TEST(FigureRobustness, damagedBlocksEndInAFigureAnEmptyPointerOrAnError)
{
    silenceKernel();
    const gp_Pnt a(0.5, 1, 2), b(3, -1, 0), c(-2, 2, 1);
    const QList<gp_Pnt> list{a, b, c, gp_Pnt(4, 4, 4), gp_Pnt(5, 0, 1)};
    std::vector<Seed> seeds{
        {"point", written(std::make_shared<Point3>(a))},
        {"circle", written(std::make_shared<Circle>(a, 2.0f, Vec3f(0, 1, 0)))},
        {"segment", written(std::make_shared<Segment>(a, b))},
        {"arc", written(std::make_shared<CircleArc>(gp_Pnt(1, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(-1, 0, 0)))},
        {"bezier", written(std::make_shared<Curve>(list, Curve::BEZIER))},
        {"bspline", written(std::make_shared<Curve>(list, Curve::BSPLINE))},
        {"polygon", written(std::make_shared<NonconvexPolygon>(&list, Vec3f(0, 0, 1)))},
        {"ellipse", written(std::make_shared<FEllipse>(gp_Pnt(2, 0, 0), gp_Pnt(0, 1, 0), gp_Pnt(0, 0, 0)))},
    };
    const QByteArray box = written(std::make_shared<FigureShape>(BRepPrimAPI_MakeBox(1, 2, 3).Shape()));
    // Hostile counts: the point count of the polygon and the curve, the byte count of the shape set.
    const int polygonCount = 4 + 16 + 4 + 3 * 8 + 4;
    const int curveCount = 4 + 16 + 4 + 4;
    const int shapeCount = 4 + 16 + 4 + 4;
    for (qint32 hostile : {-1, 0x7fffffff, 0x10000000, 1000}) {
        seeds.push_back({"hostile polygon count", withCount(seeds[6].bytes, polygonCount, hostile)});
        seeds.push_back({"hostile curve count", withCount(seeds[4].bytes, curveCount, hostile)});
        seeds.push_back({"hostile shape count", withCount(box, shapeCount, hostile)});
    }

    const long before = maxResidentKiB();
    std::mt19937 random(1214);
    int outcomes[3] = {0, 0, 0};
    int cases = 0;
    // 3D and 2D readers take turns; each refused case costs a dump, so the table stays moderate.
    auto run = [&](const QByteArray& bytes, int version) {
        ++outcomes[attempt(bytes, version, cases % 2 == 0)];
        if (++cases % 200 == 0)
            dropDumps();
    };
    const size_t kinds = 8;
    for (size_t i = 0; i < seeds.size(); ++i) {
        const Seed& seed = seeds[i];
        for (const auto& form : {std::make_pair(seed.bytes, 101), std::make_pair(withoutHead(seed.bytes), 100)}) {
            if (i < kinds)
                for (int length = 0; length < form.first.size(); ++length)
                    run(form.first.left(length), form.second);
            run(form.first, form.second);
            for (int m = 0; m < (i < kinds ? 30 : 10); ++m)
                run(mutate(form.first, random), form.second);
        }
    }
    // The shape set is long: prefixes at a coarser step, and mutations of the set itself.
    for (int length = 0; length < box.size(); length += 1 + box.size() / 150)
        run(box.left(length), 101);
    for (int m = 0; m < 100; ++m)
        run(mutate(box, random), 101);
    dropDumps();

    EXPECT_GT(outcomes[FIGURE], 0);
    EXPECT_GT(outcomes[REFUSED], 0);
    // Nothing was allocated for the counts the data claims.
    EXPECT_LT(maxResidentKiB() - before, zoktest::residentAllowanceKiB(256 * 1024)) << cases << " cases";
}

TEST(FigureRobustness, nonFiniteCoordinatesMakeNoShapeAndNoKernelFailure)
{
    silenceKernel();
    // Found by the fuzzer: an arc from before blocks whose coordinates include not-a-number and huge
    // values; the kernel made an arc of them and then failed while boxing it.
    const QByteArray input =
        QByteArray::fromBase64("AwAACAAAAAAFP/AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAB+P/AAAAAAAAAAAAAAAAAAAP////////"
                               "9DQQ////UAAAAAAAAAAAAAAC8AAAAAAAAAAAAAAACQAAAAAAAAAAAAAAAAAAAAAAAAAA==");
    auto figure = readBack(input.mid(1), 100, true);
    ASSERT_TRUE(figure);
    EXPECT_NO_THROW(figure->getBoundingBox(gp_Trsf()));
    EXPECT_NO_THROW(figure->countCenterOfGravity());

    const double nan = std::nan("");
    for (const auto& figure : std::vector<std::shared_ptr<Figure>>{
             std::make_shared<Segment>(gp_Pnt(0, 0, 0), gp_Pnt(nan, 1, 0)),
             std::make_shared<CircleArc>(gp_Pnt(1, 0, 0), gp_Pnt(0, 1e300, 0), gp_Pnt(-1, 0, nan)),
             std::make_shared<Circle>(gp_Pnt(0, 0, 0), 1.0f, Vec3f(0, float(nan), 1)),
             std::make_shared<Point3>(gp_Pnt(HUGE_VAL, 0, 0))}) {
        EXPECT_TRUE(figure->topoShape().IsNull()) << figure->getType();
        EXPECT_NO_THROW(figure->getBoundingBox(gp_Trsf())) << figure->getType();
    }
}
