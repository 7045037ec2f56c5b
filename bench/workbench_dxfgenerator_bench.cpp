// The library DXF batch per library entry: a library "Obudowy" of perforated housings (a 600 x 800 x 250
// shell with 2 mm walls and a grid of ventilation holes in its front, Arg: holes per row and column),
// drawn by DXFGenerator (three projections with the program's polygonal hidden-line removal, three DXF
// files), against the hidden-line step alone on the same turned shapes: the polygonal algorithm the
// program uses and the kernel's exact algorithm.

#include "benchwidgetmain.h"

#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"
#include "core/model/tests/compositionshapes.h"
#include "gui/frames/tools/dxfgenerator.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"
#include "library/libraries/metadata.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "system/userinfo.h"
#include "testsupport/zokfile_testutil.h"

#ifndef ZOK_RCC_EXECUTABLE
#define ZOK_RCC_EXECUTABLE "rcc"
#endif
#include "library/tests/librarymanagertestsupport.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <HLRAlgo_Projector.hxx>
#include <HLRBRep_Algo.hxx>
#include <HLRBRep_HLRToShape.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include <map>
#include <memory>

namespace {

constexpr int KEY = 7201;
constexpr int ENTRIES = 3;

/// The housing: a shell open at the back with holes of 8 mm in a grid across its front.
TopoDS_Shape housing(int holes)
{
    TopoDS_Shape shape = BRepPrimAPI_MakeBox(600.0, 800.0, 250.0).Shape();
    shape = BRepAlgoAPI_Cut(shape, BRepPrimAPI_MakeBox(gp_Pnt(2, 2, -1), 596.0, 796.0, 249.0).Shape()).Shape();
    if (holes > 0) {
        BRep_Builder builder;
        TopoDS_Compound cylinders;
        builder.MakeCompound(cylinders);
        for (int i = 0; i < holes; ++i)
            for (int j = 0; j < holes; ++j) {
                const gp_Pnt centre(50.0 + 500.0 * i / qMax(1, holes - 1), 50.0 + 700.0 * j / qMax(1, holes - 1),
                                    240.0);
                builder.Add(cylinders, BRepPrimAPI_MakeCylinder(gp_Ax2(centre, gp_Dir(0, 0, 1)), 4.0, 20.0).Shape());
            }
        shape = BRepAlgoAPI_Cut(shape, cylinders).Shape();
    }
    BRepMesh_IncrementalMesh(shape, 0.5);
    return shape;
}

/// The library folder with ENTRIES housings of that many holes a row, loaded by its own manager.
struct HousingLibrary
{
    explicit HousingLibrary(int holes)
    {
        compositiontest::silenceKernel();
        UserInfo::initInstance(nullptr);
        Settings::getInstance()->setValue(QStringLiteral("Library/Data base dir"), folder.path());
        Settings::getInstance()->setValue(QStringLiteral("System/Memory/Use memory system"), false);
        Settings::getInstance()->setValue(QStringLiteral("Sheets/Hardware acceleration"),
                                          QVariant::fromValue(TypeInt(0, 0, 2, 1)));
        const TopoDS_Shape shape = housing(holes);
        QList<std::shared_ptr<CompositionData>> entries;
        for (int i = 0; i < ENTRIES; ++i) {
            const CUID cuid = librarytest::makeCuid(KEY, 1);
            auto data = std::make_shared<CompositionData>();
            data->setCUID(cuid);
            data->setname(QStringLiteral("Obudowa %1").arg(i));
            data->sethierarchy({QStringLiteral("Szafy")});
            data->setDataFileName(QStringLiteral("part_%1").arg(i));
            entries << data;
            auto part = std::make_shared<Composition>();
            part->setCompositionName(data->getname());
            auto model = std::make_shared<Model>();
            model->setTopoShape(shape);
            part->addModel(model);
            part->setCUID(cuid);
            managertest::writePartFile(QDir(QDir(folder.path()).filePath(QString::number(KEY))),
                                       data->getDataFileName(), *part);
        }
        Library library;
        library.setLibraryKey(KEY);
        library.setVersion(1);
        library.setName(QStringLiteral("Obudowy"));
        library.setMetaData(new Metadata(entries));
        zokfiletest::writeFile(QDir(folder.path()).filePath(QStringLiteral("housings.ydb")),
                               managertest::libraryFile(librarytest::bodyBytes(library)));
        manager = std::make_unique<LibraryManager>(false);
        manager->loadAll();
    }

    bool ready() const { return manager && manager->getLibraryByName(QStringLiteral("Obudowy")); }

    /// The turned shapes of the three drawings of the first entry, as the projections hand them to the
    /// hidden-line step.
    QList<TopoDS_Shape> turnedShapes() const
    {
        const auto library = manager->getLibraryByName(QStringLiteral("Obudowy"));
        bool ok = true;
        CompositionPtr composition = manager->getCompositionFromLibraryAndUpdate(
            library->getCompositionDataList()->first(), ok, nullptr, nullptr, false, true, true, true);
        QList<TopoDS_Shape> shapes;
        for (const auto type :
             {ModelviewProjection::PT_FRONT, ModelviewProjection::PT_FRONT, ModelviewProjection::PT_ISOMETRIC}) {
            auto projection =
                std::make_shared<ModelviewProjection>(nullptr, type, gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), false, false);
            projection->init();
            QList<CompositionPtr> shown{composition};
            projection->set(nullptr, shown);
            shapes << projection->getComposition()->makeCompoundShape(false, true, true);
        }
        return shapes;
    }

    QTemporaryDir folder;
    std::unique_ptr<LibraryManager> manager;
};

std::map<int, std::unique_ptr<HousingLibrary>>& libraries()
{
    static std::map<int, std::unique_ptr<HousingLibrary>> made;
    return made;
}

HousingLibrary& library(int holes)
{
    auto& slot = libraries()[holes];
    if (!slot)
        slot = std::make_unique<HousingLibrary>(holes);
    return *slot;
}

int edgeCount(const TopoDS_Shape& shape)
{
    int n = 0;
    for (TopExp_Explorer e(shape, TopAbs_EDGE); e.More(); e.Next())
        ++n;
    return n;
}

/// The whole batch over the library; the time per entry is the time per item.
void BM_DxfGeneratorPerEntry(benchmark::State& state)
{
    HousingLibrary& lib = library(int(state.range(0)));
    if (!lib.ready()) {
        state.SkipWithError("library not loaded");
        return;
    }
    QTemporaryDir output;
    DXFGenerator generator(lib.manager.get(), output.path());
    for (auto _ : state)
        generator.generate();
    state.SetItemsProcessed(state.iterations() * ENTRIES);
    state.counters["s_per_entry"] = benchmark::Counter(double(state.iterations() * ENTRIES),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DxfGeneratorPerEntry)->Arg(0)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(2);

/// The hidden-line step of the three drawings of one entry with the program's polygonal algorithm.
void BM_PolygonalHiddenLinesPerEntry(benchmark::State& state)
{
    HousingLibrary& lib = library(int(state.range(0)));
    if (!lib.ready()) {
        state.SkipWithError("library not loaded");
        return;
    }
    const QList<TopoDS_Shape> shapes = lib.turnedShapes();
    int edges = 0;
    for (auto _ : state) {
        edges = 0;
        for (const TopoDS_Shape& shape : shapes)
            edges += edgeCount(ModelviewProjectionGraphicsItem::computePolygonalHiddenLines(shape));
    }
    state.counters["edges"] = edges;
}
BENCHMARK(BM_PolygonalHiddenLinesPerEntry)->Arg(0)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);

/// The same with the kernel's exact algorithm (visible sharp, outline, smooth and sewn edges).
void BM_ExactHiddenLinesPerEntry(benchmark::State& state)
{
    HousingLibrary& lib = library(int(state.range(0)));
    if (!lib.ready()) {
        state.SkipWithError("library not loaded");
        return;
    }
    const QList<TopoDS_Shape> shapes = lib.turnedShapes();
    int edges = 0;
    for (auto _ : state) {
        edges = 0;
        for (const TopoDS_Shape& shape : shapes) {
            Handle(HLRBRep_Algo) algorithm = new HLRBRep_Algo();
            algorithm->Add(shape);
            algorithm->Projector(HLRAlgo_Projector());
            algorithm->Update();
            algorithm->Hide();
            HLRBRep_HLRToShape result(algorithm);
            for (const TopoDS_Shape& part :
                 {result.VCompound(), result.OutLineVCompound(), result.Rg1LineVCompound(), result.RgNLineVCompound()})
                if (!part.IsNull())
                    edges += edgeCount(part);
        }
    }
    state.counters["edges"] = edges;
}
BENCHMARK(BM_ExactHiddenLinesPerEntry)->Arg(0)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // runSandboxedWidgetBenchmarks, with the libraries released while the application still stands.
    QTemporaryDir sandbox;
    qputenv("XDG_CONFIG_HOME", sandbox.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("KORVAN"));
    QApplication::setApplicationName(QStringLiteral("ZOK2"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    libraries().clear();
    return 0;
}
