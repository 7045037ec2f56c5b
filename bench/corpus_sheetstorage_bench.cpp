// Writing and reading a sheet: 20 A3 pages, 1,000 components (on every page a model-view projection
// with 15 dimensions on it, five header texts cloned on every page and 29 plain texts), so 300 linked
// dimensions and five clone families of 20. Against it, QDataStream writing and reading the same
// numbers (the common data, the references and the clone lists) without any objects, and the two ways
// of finding a reference's position: one hash per write against a search of the list per reference.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZOK2_BUILD_BENCH=ON -DZOK2_BUILD_TESTS=OFF
//   cmake --build build-bench --target corpus_sheetstorage_bench
//   build-bench/bin/corpus_sheetstorage_bench
#include "bench/benchsheetmain.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/projects/switchboardproject.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDataStream>
#include <QHash>

#include <memory>

namespace {

constexpr int PAGES = 20;
constexpr int DIMENSIONS_PER_PAGE = 15;
constexpr int CLONED_PER_PAGE = 5;
constexpr int PLAIN_PER_PAGE = 29;

struct Fixture
{
    std::shared_ptr<SwitchboardProject> project = std::make_shared<SwitchboardProject>();
    std::shared_ptr<Sheet> sheet = std::make_shared<Sheet>(project.get(), 1);

    Fixture()
    {
        for (int p = 1; p < PAGES; ++p)
            sheet->addNewPage(true);
        QList<std::shared_ptr<TextSheet>> headers;
        for (int p = 0; p < PAGES; ++p) {
            const float top = float(sheet->getPages()[p].getPosition().y());
            auto projection = std::make_shared<ModelviewProjection>();
            projection->init();
            projection->setPosition(100, top + 100);
            sheet->addComponent(projection);
            for (int d = 0; d < DIMENSIONS_PER_PAGE; ++d) {
                auto dimension = std::make_shared<DimensionSheet2>();
                dimension->setModelviewProjection(projection);
                dimension->setPosition(10.0f * d, top + 300);
                sheet->addComponent(dimension);
            }
            for (int c = 0; c < CLONED_PER_PAGE; ++c) {
                auto header = std::make_shared<TextSheet>(QStringLiteral("header %1").arg(c), QFont(), QColor());
                header->setPosition(20.0f * c, top + 10);
                header->setCloned(true);
                sheet->addComponent(header);
                if (p > 0)
                    headers[c]->connectClone(header);
                else
                    headers.append(header);
            }
            for (int t = 0; t < PLAIN_PER_PAGE; ++t) {
                auto text = std::make_shared<TextSheet>(QStringLiteral("text %1").arg(t), QFont(), QColor());
                text->setPosition(30, top + 400 + 10.0f * t);
                sheet->addComponent(text);
            }
        }
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

QByteArray written(Sheet& sheet)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    sheet.serialize(stream);
    return bytes;
}

void BM_WriteSheet(benchmark::State& state)
{
    Fixture& f = fixture();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray data = written(*f.sheet);
        bytes = data.size();
        benchmark::DoNotOptimize(data.constData());
    }
    state.counters["components"] = f.sheet->getComponents()->size();
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_WriteSheet)->Unit(benchmark::kMillisecond);

void BM_ReadSheet(benchmark::State& state)
{
    Fixture& f = fixture();
    const QByteArray data = written(*f.sheet);
    for (auto _ : state) {
        auto sheet = std::make_shared<Sheet>(f.project.get(), 0);
        QBuffer buffer;
        buffer.setData(data);
        buffer.open(QIODevice::ReadOnly);
        QDataStream stream(&buffer);
        sheet->deserialize(stream, 107);
        benchmark::DoNotOptimize(sheet->getComponents()->size());
    }
}
BENCHMARK(BM_ReadSheet)->Unit(benchmark::kMillisecond);

/// The same numbers as a plain stream: per component its type, the nine common values, one reference
/// for a dimension and the clone list.
void BM_PlainNumbersWriteRead(benchmark::State& state)
{
    Fixture& f = fixture();
    const QList<SheetComponentPtr> components = *f.sheet->getComponents();
    QHash<const SheetComponent*, int> positions;
    for (int i = 0; i < components.size(); ++i)
        positions.insert(components[i].get(), i);
    for (auto _ : state) {
        QByteArray bytes;
        {
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_4_6);
            out << qint32(components.size());
            for (const SheetComponentPtr& c : components) {
                out << qint32(c->getType()) << c->getPosition().x() << c->getPosition().y() << c->getAngle()
                    << c->getScale() << c->getDepth() << c->getLineWidth() << c->isBlocked() << c->getColor()
                    << c->isCloned();
                if (c->isType(SheetComponent::SCT_DIMENSION_SHEET2_TYPE))
                    out << qint32(positions.value(
                        std::static_pointer_cast<DimensionSheet2>(c)->getModelviewProjection().get(), -1));
                const QSet<SheetComponentPtr> clones = c->getConnectedClones();
                out << qint32(clones.size());
                for (const SheetComponentPtr& clone : clones)
                    out << qint32(positions.value(clone.get(), -1));
            }
        }
        QDataStream in(bytes);
        in.setVersion(QDataStream::Qt_4_6);
        qint32 count = 0;
        in >> count;
        double sum = 0;
        for (int i = 0; i < count; ++i) {
            qint32 type = 0;
            float x, y, angle, scale, depth, width;
            bool blocked, cloned;
            QColor color;
            in >> type >> x >> y >> angle >> scale >> depth >> width >> blocked >> color >> cloned;
            if (type == SheetComponent::SCT_DIMENSION_SHEET2_TYPE) {
                qint32 at = 0;
                in >> at;
            }
            qint32 k = 0;
            in >> k;
            for (int j = 0; j < k; ++j) {
                qint32 at = 0;
                in >> at;
            }
            sum += x;
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_PlainNumbersWriteRead)->Unit(benchmark::kMillisecond);

/// Positions of every reference of the sheet (dimension projections and clone lists): one hash made
/// per write against Sheet::findIndex, a search of the component list, per reference.
void BM_ReferencePositions(benchmark::State& state)
{
    Fixture& f = fixture();
    const QList<SheetComponentPtr> components = *f.sheet->getComponents();
    const bool byHash = state.range(0) == 1;
    for (auto _ : state) {
        QHash<const SheetComponent*, int> positions;
        if (byHash)
            for (int i = 0; i < components.size(); ++i)
                positions.insert(components[i].get(), i);
        const auto positionOf = [&](const SheetComponentPtr& c) {
            return byHash ? positions.value(c.get(), -1) : f.sheet->findIndex(c);
        };
        qint64 sum = 0;
        for (const SheetComponentPtr& c : components) {
            if (c->isType(SheetComponent::SCT_DIMENSION_SHEET2_TYPE))
                sum += positionOf(std::static_pointer_cast<DimensionSheet2>(c)->getModelviewProjection());
            for (const SheetComponentPtr& clone : c->getConnectedClones())
                sum += positionOf(clone);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetLabel(byHash ? "hash per write" : "findIndex per reference");
}
BENCHMARK(BM_ReferencePositions)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runSheetBenchmarks(argc, argv);
}
