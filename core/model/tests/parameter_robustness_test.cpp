// Every prefix and seeded byte mutations of the stored parameter forms: each read ends in a result or a
// BaseException, never a crash or an allocation the input does not justify.
#include "parameter_testsupport.h"

#include "core/model/projects/parameters/parametermodifylistmanager.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/pcompositionmap.h"
#include "core/model/projects/parameters/pdescripton.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/projects/pguid.h"
#include "core/model/versionpack.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace paramtest;

namespace {

// One stored form together with the reader that understands it. The reader gets a stream at the
// start of the data and signals bad input by throwing.
struct Sample
{
    const char* name;
    QByteArray data;
    std::function<void(QDataStream&)> read;
};

// A list in the current form holding five kinds of parameter, so that damage can hit the fields of
// each of them.
QByteArray storedList()
{
    auto m = std::make_shared<PCompositionMap>(Parameter::Exchangeable, Parameter::OwnerAll, false,
                                               QStringLiteral("internalCompositionVisibility"));
    m->addCombination(QStringLiteral("A"), QList<int>{1, 2});
    m->addCombination(QStringLiteral("B"), QList<int>{3});
    m->setCurrentCombinationName(QStringLiteral("A"));
    return writeList(
        {std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, true, QStringLiteral("name"),
                                  QStringLiteral("x")),
         std::make_shared<PDescripton>(Parameter::Constant, Parameter::OwnerModel3d, false, QStringLiteral("d"),
                                       QStringLiteral("opis")),
         std::make_shared<PValue>(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("w"), 0.5f,
                                  PValue::Length, PValue::Milli, false),
         std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerAll, false, QStringLiteral("front"), true), m});
}

// Builds by hand a list as older versions stored it, since the writer is used here only for the
// current form. Outer versions 3 to 99 carry an own version of 3 in each head; the others pass -1.
QByteArray oldList(int outerVersion)
{
    Bytes b;
    // Five top-level parameters: label, value, map, description and bool. The label "sub" below
    // belongs to the first one and is not counted.
    b << qint32(5);
    const int own = outerVersion >= 3 && outerVersion <= 99 ? 3 : -1;
    b.head(outerVersion, Parameter::KindLabel, own) << QStringLiteral("lst");
    // The empty flag is present only above version 3, judged by the own version where there is
    // one. So outer 100 has it, while 2 and 50 do not: for 50 the own version is 3.
    if (outerVersion > 3 && (own < 0 || own > 3))
        b << false;
    // In versions 2 to 99 a label or value is followed by a count of nested parameters and the
    // parameters themselves. Here it is one label, which ends with a count of 0 for its own
    // children.
    if (outerVersion >= 2 && outerVersion <= 99) {
        b << qint32(1);
        b.head(outerVersion, Parameter::KindLabel, own) << QStringLiteral("sub");
        b << qint32(0);
    }
    b.head(outerVersion, Parameter::KindValue, own);
    // Up to version 2 the value is one integer and a double; later there are two integers before
    // the double. Writing the wrong form would shift everything after it.
    if (outerVersion <= 2)
        b << qint32(7) << 250.0;
    else
        b << qint32(1) << qint32(9) << 0.25;
    b << 0.0 << 1000.0 << qint32(2);
    if (outerVersion > 3 && (own < 0 || own > 3))
        b << true;
    if (outerVersion >= 2 && outerVersion <= 99)
        b << qint32(0);
    b.head(outerVersion, Parameter::KindCompositionMap, own)
        << QStringLiteral("A") << quint32(1) << QStringLiteral("A") << quint32(2) << qint32(4) << qint32(5);
    if (outerVersion > 3 && (own < 0 || own > 3))
        b << false;
    b.head(outerVersion, Parameter::KindDescription, own) << QStringLiteral("opis");
    b.head(outerVersion, Parameter::KindBool, own) << true;
    return b.data;
}

// Two keys with equal contents, so the reader has to go through a second entry after the nested
// string lists of the first.
QByteArray combinationMap()
{
    ParameterModifyListManager manager;
    QMap<QString, ParameterModifyListManager::ListValue> map;
    ParameterModifyListManager::ListValue value;
    value.parameterKeys = QStringList{"price", "code"};
    value.parameterValues = QStringList{"10", "X"};
    map.insert(QStringLiteral("a:1>b:2"), value);
    map.insert(QStringLiteral("a:2"), value);
    manager.setCombinationMap(map);
    return serialized(manager);
}

QByteArray identity()
{
    PGUID id;
    return serialized(id);
}

// Three levels deep and uneven: the root has two children and only the first has a child, so the
// recursion must return to the right level.
QByteArray versionTree()
{
    VersionPack root;
    auto child = std::make_shared<VersionPack>();
    child->addChild(std::make_shared<VersionPack>());
    root.addChild(child);
    root.addChild(std::make_shared<VersionPack>());
    return serialized(root);
}

std::function<void(QDataStream&)> listReader(int version)
{
    // The version is captured by value because the reader is stored in a Sample and called after
    // this function has returned.
    return [version](QDataStream& in) { Parameter::unserializeParametersList(in, version); };
}

std::vector<Sample> samples()
{
    // Each form is paired with the version it was written for. The readers for single objects work
    // on a fresh temporary, so a failed read leaves nothing behind for the next one.
    return {
        {"list 102", storedList(), listReader(102)},
        {"list 2", oldList(2), listReader(2)},
        {"list 50", oldList(50), listReader(50)},
        {"list 100", oldList(100), listReader(100)},
        {"combination map", combinationMap(),
         [](QDataStream& in) { ParameterModifyListManager().deserialize(in, 101); }},
        {"identity", identity(), [](QDataStream& in) { PGUID().deserialize(in, 102); }},
        {"version tree", versionTree(), [](QDataStream& in) { VersionPack().deserialize(in, 101); }},
    };
}

// True when the read ended in a result, false when it ended in a BaseException.
bool readEnds(const Sample& sample, const QByteArray& data)
{
    // Only BaseException counts as an orderly failure. Any other exception leaves this function
    // and fails the test that called it.
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    try {
        sample.read(in);
        return true;
    } catch (const BaseException&) {
        return false;
    }
}

} // namespace

// The other two tests rest on this one: if a whole sample did not load, the failure of its
// prefixes would prove nothing.
TEST(ParameterRobustness, samplesReadWhole)
{
    for (const Sample& sample : samples())
        EXPECT_TRUE(readEnds(sample, sample.data)) << sample.name;
}

TEST(ParameterRobustness, everyPrefixIsAReadError)
{
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.name);
        // Runs from the empty input up to one byte short of the whole. The last cut shows that
        // even the final byte of each form is needed, so a sample must not end in bytes its reader
        // ignores.
        for (int cut = 0; cut < sample.data.size(); ++cut)
            EXPECT_FALSE(readEnds(sample, sample.data.left(cut))) << "prefix of " << cut << " bytes loaded";
    }
}

TEST(ParameterRobustness, seededMutationsEndInAResultOrAnError)
{
    // The fixed seed makes each run identical. One generator serves all samples in turn, so a
    // change to one sample also changes the mutations of those after it.
    std::mt19937 random(20261214);
    const char interesting[] = {'\x00', '\x01', '\x7f', '\x80', '\xff'};
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.name);
        for (int round = 0; round < 1000; ++round) {
            QByteArray data = sample.data;
            const int changes = 1 + int(random() % 4);
            for (int i = 0; i < changes; ++i) {
                // The remainder needs a sample that is not empty. Later changes in a round may hit
                // a byte already altered.
                const int at = int(random() % data.size());
                switch (random() % 3) {
                case 0:
                    data[at] = char(random());
                    break;
                case 1:
                    // Zero, one and the values around the sign bit are likelier to upset flags,
                    // counts and versions than a random byte.
                    data[at] = interesting[random() % sizeof(interesting)];
                    break;
                default: // a run of 0xff makes counts and lengths huge or negative
                    // Four bytes cover a 32-bit count, which then reads as 0xffffffff or -1; qMin
                    // stops the run at the end of the data.
                    for (int j = at; j < qMin(at + 4, data.size()); ++j)
                        data[j] = '\xff';
                    break;
                }
            }
            // The result is ignored, since a mutation may still leave readable data, as when only
            // a letter of a text changes.
            readEnds(sample, data);
        }
    }
}
