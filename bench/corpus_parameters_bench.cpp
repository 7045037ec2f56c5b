// Parameters: writing and reading 10,000 mixed parameters against a plain QDataStream of the same
// fields, and filling 10,000 three-token labels (one token dynamic) against plain QString::replace,
// with the cost of a look-up that misses the own table (it rebuilds every dynamic parameter) apart.
// Build with -DZOK2_BUILD_BENCH=ON in a Release folder and run build-bench/bin/corpus_parameters_bench.
#include "core/model/projects/parameters/parameterscontainer.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/pcompositionmap.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"

#include "system/logger/logger.h"
#include "system/system.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QTemporaryDir>

#include <array>
#include <vector>

namespace {

// Compares the parameter classes with plain Qt code doing similar work, in two groups. The first
// sends COUNT records through a byte array and back, once as Parameter objects and once as flat
// structs, and reports the size next to the time. The second fills one label per owner from a
// static list of Element objects, with patterns that differ in whether a token is an own or a
// dynamic parameter. Items processed are iterations times COUNT throughout, so rates are per
// parameter or per label.
constexpr int COUNT = 10000;

// Makes 2,500 parameters of each of four kinds, interleaved by i % 4, with keys that never repeat.
// The interleaving makes the reader switch type at every record.
ParameterList mixedParameters()
{
    ParameterList list;
    list.reserve(COUNT);
    for (int i = 0; i < COUNT; ++i) {
        const QString key = QStringLiteral("key%1").arg(i);
        switch (i % 4) {
        case 0:
            list.append(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false, key,
                                                 QStringLiteral("text %1").arg(i)));
            break;
        case 1:
            list.append(std::make_shared<PValue>(Parameter::Constant, Parameter::OwnerModel3d, false, key, i * 0.001f,
                                                 PValue::Length, PValue::Milli, false));
            break;
        case 2:
            // The value is true for every third i, so key2 holds false and key6 holds true.
            list.append(std::make_shared<PBool>(Parameter::Exchangeable, Parameter::OwnerAll, true, key, i % 3 == 0));
            break;
        default: {
            auto map = std::make_shared<PCompositionMap>(Parameter::Exchangeable, Parameter::OwnerAll, false, key);
            // For i = 3 the combination A holds 3 and 4. It is added first and then made the
            // current one.
            map->addCombination(QStringLiteral("A"), QList<int>{i, i + 1});
            map->setCurrentCombinationName(QStringLiteral("A"));
            list.append(map);
            break;
        }
        }
    }
    return list;
}

void BM_ParametersWriteRead(benchmark::State& state)
{
    const ParameterList list = mixedParameters();
    qint64 bytes = 0;
    for (auto _ : state) {
        QByteArray data;
        {
            QDataStream out(&data, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_6);
            // The count goes ahead of the records, since the reading side is given nothing but the
            // stream.
            out << qint32(list.size());
            for (const auto& p : list)
                p->serialize(out);
        }
        // The writing stream has gone out of scope by now, so data is complete before a buffer is
        // opened on it.
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        // Returns newly made objects, so the time includes creating each parameter as well as
        // decoding it.
        const ParameterList read = Parameter::unserializeParametersList(in, 102);
        benchmark::DoNotOptimize(read.size());
        bytes = data.size();
    }
    state.counters["bytes"] = double(bytes);
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(BM_ParametersWriteRead)->Unit(benchmark::kMillisecond);

// The same fields through a plain QDataStream: no blocks, no factory, no shared objects.
struct PlainField
{
    // kind takes the values 0 to 3 of i % 4 and decides which of the later fields are streamed.
    // The struct is filled by position in BM_PlainDataStreamWriteRead, so the order of the members
    // must match that list.
    qint32 kind, modify, owner;
    bool inherited;
    QString key;
    QString text;
    qint32 unit, prefix;
    float value;
    bool flag;
    QList<int> ids;
};

void BM_PlainDataStreamWriteRead(benchmark::State& state)
{
    std::vector<PlainField> fields;
    for (int i = 0; i < COUNT; ++i) {
        // All members are filled whatever the kind; the write loop picks the ones that belong to
        // it.
        fields.push_back({i % 4, 2, 2, false, QStringLiteral("key%1").arg(i), QStringLiteral("text %1").arg(i), 1, 9,
                          i * 0.001f, i % 3 == 0, QList<int>{i, i + 1}});
    }
    qint64 bytes = 0;
    for (auto _ : state) {
        QByteArray data;
        {
            QDataStream out(&data, QIODevice::WriteOnly);
            // From this version on QDataStream writes a float as 8 bytes by default, so the
            // version affects both the size and the layout. The reader has to set the same one.
            out.setVersion(QDataStream::Qt_4_6);
            out << qint32(fields.size());
            for (const PlainField& f : fields) {
                // Common head of a record. For key2 it takes 12 bytes for the three integers, 1
                // for the flag, 12 for the key (a length of 4 and 8 for the text) and 1 for the
                // closing bool, 26 in all. The kind comes first because the reader needs it to
                // choose a branch.
                out << f.kind << f.modify << f.owner << f.inherited << f.key << false;
                switch (f.kind) {
                case 0:
                    out << f.text << false;
                    break;
                case 1:
                    // Seven fields, four of them constants that have no member in PlainField. They
                    // add 4 + 4 + 8 + 8 + 8 + 4 + 1 = 37 bytes to the head.
                    out << f.unit << f.prefix << f.value << 0.0f << 1e6f << qint32(2) << false;
                    break;
                case 2:
                    out << f.flag;
                    break;
                default:
                    // The 1 is the number of entries that follow, here the name A with its list of
                    // ids.
                    out << f.text << quint32(1) << QStringLiteral("A") << f.ids << false;
                    break;
                }
            }
        }
        QDataStream in(data);
        in.setVersion(QDataStream::Qt_4_6);
        qint32 count = 0;
        in >> count;
        // Reading fills structs allocated in one go, where the parameter reader makes separate
        // shared objects.
        std::vector<PlainField> read(count);
        for (PlainField& f : read) {
            // Takes up the closing bool of the head. It is not used afterwards, but leaving it
            // unread would shift all later fields by a byte.
            bool fromOther = false;
            in >> f.kind >> f.modify >> f.owner >> f.inherited >> f.key >> fromOther;
            switch (f.kind) {
            case 0:
                in >> f.text >> f.flag;
                break;
            case 1: {
                // These locals only receive the constants of the record, to keep the stream in
                // step.
                float min, max;
                qint32 decimals;
                in >> f.unit >> f.prefix >> f.value >> min >> max >> decimals >> f.flag;
                break;
            }
            case 2:
                in >> f.flag;
                break;
            default: {
                // The count is read but not looped over, because the writer above puts exactly one
                // entry in each record.
                quint32 entries;
                QString name;
                in >> f.text >> entries >> name >> f.ids >> f.flag;
                break;
            }
            }
        }
        benchmark::DoNotOptimize(read.size());
        bytes = data.size();
    }
    state.counters["bytes"] = double(bytes);
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(BM_PlainDataStreamWriteRead)->Unit(benchmark::kMillisecond);

// A composition-like owner: two own parameters and the three dynamic ones a composition computes.
class Element : public ParametersContainer
{
public:
    // Gives every owner a distinct name and code, for i = 7 "Element 7" and "C-7", so labels
    // differ from owner to owner.
    explicit Element(int i)
    {
        addParameter(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("name"),
                                              QStringLiteral("Element %1").arg(i)));
        addParameter(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("code"),
                                              QStringLiteral("C-%1").arg(i)));
    }

protected:
    // Builds a new table with three new parameters on each call and keeps nothing. A label that
    // asks for the name alone still pays for the translated name and the price, which is the cost
    // the dynamic label benchmarks bring out.
    ParameterTable createDynamicParameters() const override
    {
        ParameterTable table;
        table.insert(QStringLiteral("DYNcompositionName"),
                     createDynamicParameter(QStringLiteral("DYNcompositionName"), QStringLiteral("Szafa")));
        table.insert(QStringLiteral("DYNcompositionTrName"),
                     createDynamicParameter(QStringLiteral("DYNcompositionTrName"), QStringLiteral("Cabinet")));
        table.insert(QStringLiteral("DYNcompositionPrice"),
                     createDynamicParameter(QStringLiteral("DYNcompositionPrice"), 12.5f, PMoney::PLN));
        return table;
    }
};

// One list serves all the label benchmarks. It is built on the first call, which fillLabels makes
// before its timed loop.
const std::vector<Element>& elements()
{
    static const std::vector<Element> all = [] {
        std::vector<Element> list;
        // Reserving up front keeps emplace_back from moving the elements already built.
        list.reserve(COUNT);
        for (int i = 0; i < COUNT; ++i)
            list.emplace_back(i);
        return list;
    }();
    return all;
}

// Shared body of the label benchmarks: one label per element and round, with only the pattern
// changing, so that differences between them come from the kind and number of tokens.
void fillLabels(benchmark::State& state, const QString& pattern)
{
    const auto& all = elements();
    for (auto _ : state) {
        for (const Element& e : all)
            benchmark::DoNotOptimize(e.getLabelFromParameters(pattern, false, false));
    }
    state.SetItemsProcessed(state.iterations() * COUNT);
}

void BM_LabelThreeTokensOneDynamic(benchmark::State& state)
{
    fillLabels(state, QStringLiteral("$name$ / $code$ / $DYNcompositionName$"));
}
BENCHMARK(BM_LabelThreeTokensOneDynamic)->Unit(benchmark::kMillisecond);

void BM_LabelThreeOwnTokens(benchmark::State& state)
{
    // Same shape as the pattern with a dynamic token, but the third token is an own one. The
    // difference between the two times is the price of the dynamic look-up.
    fillLabels(state, QStringLiteral("$name$ / $code$ / $name$"));
}
BENCHMARK(BM_LabelThreeOwnTokens)->Unit(benchmark::kMillisecond);

// One token that misses the own table and is found among the rebuilt dynamic parameters.
void BM_LabelDynamicMissOnly(benchmark::State& state)
{
    fillLabels(state, QStringLiteral("$DYNcompositionName$"));
}
BENCHMARK(BM_LabelDynamicMissOnly)->Unit(benchmark::kMillisecond);

void BM_LabelOwnHitOnly(benchmark::State& state)
{
    // Counterpart of BM_LabelDynamicMissOnly: also a single token, but found among the element's
    // own parameters.
    fillLabels(state, QStringLiteral("$name$"));
}
BENCHMARK(BM_LabelOwnHitOnly)->Unit(benchmark::kMillisecond);

void BM_PlainReplaceThreeTokens(benchmark::State& state)
{
    // The values are prepared before timing, so the loop holds just the copy of the pattern and
    // the replacements.
    std::vector<std::array<QString, 3>> values;
    for (int i = 0; i < COUNT; ++i)
        values.push_back({QStringLiteral("Element %1").arg(i), QStringLiteral("C-%1").arg(i), QStringLiteral("Szafa")});
    const QString pattern = QStringLiteral("$name$ / $code$ / $DYNcompositionName$");
    for (auto _ : state) {
        for (const auto& v : values) {
            // The copy shares its text with pattern until the first replace detaches it, so each
            // round starts from the untouched tokens. Entry 7 ends as "Element 7 / C-7 / Szafa"
            // after three scans of the string.
            QString text = pattern;
            text.replace(QStringLiteral("$name$"), v[0]);
            text.replace(QStringLiteral("$code$"), v[1]);
            text.replace(QStringLiteral("$DYNcompositionName$"), v[2]);
            benchmark::DoNotOptimize(text);
        }
    }
    state.SetItemsProcessed(state.iterations() * COUNT);
}
BENCHMARK(BM_PlainReplaceThreeTokens)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The program log and exception dumps go to a scratch folder, not the user's own.
    QTemporaryDir scratch;
    // Both variables are set before the application object and the benchmarks exist, so later
    // look-ups of these folders find the scratch one. scratch is declared first and therefore
    // outlives app; its folder is deleted when main returns.
    qputenv("XDG_CONFIG_HOME", scratch.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", scratch.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Initialize takes its own options out of argv. Anything left over is reported here and ends
    // the program with 1 before a benchmark runs, so a mistyped option does not pass unnoticed.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
