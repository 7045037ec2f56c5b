// Project compositions from the libraries:
// - loadCompositions of 500 library compositions (trees of three levels, seven box models each),
//   cold (caches emptied, part files read) and cached, against Composition::clone of the same trees
//   and Composition::unserialize from memory;
// - getAllParameters on a root over five levels of four shared entries (21 entries, 1,024 leaf
//   paths), with and without the parameter cache, against a walk that visits every path;
// - updateCompositionMaterial over the 500 trees with 10 libraries of 200 materials, against a
//   lookup that gathers the materials anew for every composition.
// Run by hand:
//   partsbin_loading_bench --benchmark_filter=Load
#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"
#include "library/libraries/metadata.h"
#include "library/libraries/parametermaterialmanager.h"

#include "core/model/material.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/plabel.h"
#include "io/files/zokfile.h"
#include "system/settings/settings.h"
#include "system/userinfo.h"
#include "testsupport/zokfile_testutil.h"

#include <benchmark/benchmark.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace {

// Library keys serve both as the CUIDs' library part and in file names (lib5.ydb), so they must
// not collide: the material libraries take 10 to 19.
constexpr int TREE_KEY = 5;
constexpr int PARAMETER_KEY = 6;
constexpr int FIRST_MATERIAL_KEY = 10;
constexpr int TREES = 500;
constexpr int MATERIAL_LIBRARIES = 10;
constexpr int MATERIALS_PER_LIBRARY = 200;
constexpr qint64 LIBRARY_TAG = 0x44415441;

// Takes key and text first and the inherited flag last, whereas the PLabel constructor wants the
// flag before both.
std::shared_ptr<Parameter> label(const QString& key, const QString& text, bool inherited)
{
    return std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, inherited, key, text);
}

// Sets only the library key; the rest is what a new CUID starts with. Code that needs one identity
// in two places must keep the returned value, as World does for an entry and its composition, and
// not call this twice.
CUID cuidOf(int key)
{
    CUID cuid;
    cuid.setLibraryKey(key);
    return cuid;
}

// A cube with the given edge length. Each call makes its own Model and shape, so no two
// compositions of the trees share geometry.
std::shared_ptr<Model> box(double size)
{
    auto model = std::make_shared<Model>();
    model->setTopoShape(BRepPrimAPI_MakeBox(size, size, size).Shape());
    return model;
}

/// Seven compositions in three levels, each with a box and a material choice.
std::shared_ptr<Composition> tree(int index)
{
    // One top, two middle and four low compositions: 1 + 2 + 4 = 7. Only the four low ones are
    // given a materialCombination here; materialTrees adds one to the top.
    auto top = std::make_shared<Composition>();
    top->setCompositionName(QStringLiteral("tree %1").arg(index));
    top->addModel(box(10));
    for (int i = 0; i < 2; ++i) {
        auto middle = std::make_shared<Composition>();
        middle->addModel(box(5));
        for (int k = 0; k < 2; ++k) {
            auto low = std::make_shared<Composition>();
            low->addModel(box(2));
            // k is 0 or 1, so the low compositions choose m0 and m7. Both keys are below
            // MATERIALS_PER_LIBRARY and therefore exist in every material library.
            low->addParameter(label(QStringLiteral("materialCombination"), QStringLiteral("m%1").arg(k * 7), false));
            middle->addComposition(low, false, false);
        }
        top->addComposition(middle, false, false);
    }
    return top;
}

// Serialises one composition into memory. The stream version set here must stay the same as the
// one UnserializeTrees sets, since QDataStream encodes some types differently from version to
// version.
QByteArray written(Composition& composition)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(QDataStream::Qt_4_6);
    composition.serializeComposition(out, true);
    return bytes;
}

// Wraps the library's body in the container that the loader reads from disk. The header record
// repeats the library's name, and its version matches the 1 that writeLibrary sets on the library
// itself.
QByteArray libraryFile(Library& library)
{
    std::unique_ptr<QIODevice> device(library.serializeWithoutLibraryEntries());
    device->seek(0);
    zokfiletest::ContainerBytes container;
    container.tag = LIBRARY_TAG;
    container.formatVersion = 105;
    container.signatureBlock = zokfiletest::int32(0) + zokfiletest::byteArray(QByteArray());
    container.hasRecord = true;
    LibraryHeaderData record;
    record.name = library.getName();
    record.version = 1;
    container.record = record.serialize();
    container.rawBody = device->readAll();
    return container.bytes();
}

// Builds a library from entries and materials and writes it to lib<key>.ydb in the folder. Either
// collection may be empty: the tree and parameter libraries carry no materials, the material
// libraries no entries.
void writeLibrary(const QDir& folder, int key, const QList<std::shared_ptr<CompositionData>>& entries,
                  const QHash<QString, std::shared_ptr<Material>>& materials = {})
{
    Library library;
    library.setLibraryKey(key);
    library.setVersion(1);
    library.setName(QStringLiteral("lib%1").arg(key));
    library.setMetaData(new Metadata(entries));
    // The material manager has to be in place before the loop, which reaches it through the
    // metadata to add each material.
    library.getMetaData()->setParameterMaterialManager(std::make_shared<ParameterMaterialManager>());
    for (auto it = materials.cbegin(); it != materials.cend(); ++it)
        library.getMetaData()->getParamaterMaterialManager()->addMaterial(it.key(), it.value());
    zokfiletest::writeFile(folder.filePath(QStringLiteral("lib%1.ydb").arg(key)), libraryFile(library));
}

/// The library folder and its manager, built once for every benchmark.
struct World
{
    // Declared before the manager so that it is destroyed after it: members go in reverse order,
    // and the folder is deleted from disk only once the manager that uses it has gone.
    QTemporaryDir folder;
    std::unique_ptr<LibraryManager> manager;
    QList<CUID> trees;
    // The same bytes as the part files, in the order of trees, so that UnserializeTrees can
    // measure reading without the disk.
    QList<QByteArray> treeBytes;
    CUID parameterRoot;

    // The order matters: the settings point to the temporary folder first, then the files are
    // written, and the manager is created and loaded last, when everything it has to find is on
    // disk.
    World()
    {
        // Removes the modelling kernel's message printers, whose output would otherwise mix with
        // the benchmark table. The handle is tested because it may be null.
        const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
        if (!messenger.IsNull())
            messenger->ChangePrinters().Clear();
        UserInfo::initInstance(nullptr);
        const QDir dir(folder.path());
        // Both settings changed here outlive this object, which is why main calls restoreValue for
        // the same two keys after the run.
        Settings::getInstance()->setValue(QStringLiteral("Library/Data base dir"), folder.path());
        Settings::getInstance()->setValue(QStringLiteral("System/Memory/Use memory system"), false);

        QList<std::shared_ptr<CompositionData>> treeEntries;
        // Part files lie in a subfolder named after the library key, beside the library file:
        // 5/tree0.ydbp belongs to lib5.ydb.
        dir.mkpath(QString::number(TREE_KEY));
        const QDir parts(dir.filePath(QString::number(TREE_KEY)));
        for (int i = 0; i < TREES; ++i) {
            auto entry = std::make_shared<CompositionData>();
            // One value for the library entry, the stored composition and the list of trees. The
            // entry and its part file are tied together by it, so it must not be made anew for any
            // of them.
            const CUID cuid = cuidOf(TREE_KEY);
            entry->setCUID(cuid);
            entry->setname(QStringLiteral("tree%1").arg(i));
            // The name is stored without its extension; the file written below adds .ydbp to the
            // same name. A change to one has to be made to the other.
            entry->setDataFileName(entry->getname());
            entry->addParameter(label(QStringLiteral("power"), QString::number(i), false));
            treeEntries.append(entry);
            auto composition = tree(i);
            // Set before serialising, so that the composition already has its library identity
            // when its bytes are produced.
            composition->setCUID(cuid);
            const QByteArray bytes = written(*composition);
            treeBytes.append(bytes);
            zokfiletest::writeFile(parts.filePath(entry->getname() + QStringLiteral(".ydbp")), bytes);
            trees.append(cuid);
        }
        writeLibrary(dir, TREE_KEY, treeEntries);

        // Five levels of four entries; every entry names all four entries of the level below.
        QList<std::shared_ptr<CompositionData>> parameterEntries;
        QList<CUID> below;
        // Runs from the leaves up, because an entry can name its children only once their CUIDs
        // exist. Level 5 finds below empty and gets no children. Five levels of four entries plus
        // the root make 21 entries, and four choices on each of five steps give 4^5 = 1,024 leaf
        // paths.
        for (int level = 5; level >= 0; --level) {
            QList<CUID> row;
            const int width = level == 0 ? 1 : 4;
            for (int i = 0; i < width; ++i) {
                auto entry = std::make_shared<CompositionData>();
                entry->setCUID(cuidOf(PARAMETER_KEY));
                entry->setname(QStringLiteral("p%1_%2").arg(level).arg(i));
                // The three labels exercise different cases. The own key is not inherited. The
                // level key is inherited, but the four siblings give it different texts, 0 to 3,
                // so they contradict each other in the parent. The colour key is present at every
                // entry, so an entry's own colour stands against those of its children; on level 5
                // the four values are 2, 0, 1 and 2.
                entry->addParameter(label(QStringLiteral("own%1").arg(level), QString::number(i), false));
                entry->addParameter(label(QStringLiteral("level%1").arg(level), QString::number(i), true));
                entry->addParameter(label(QStringLiteral("colour"), QString::number((level + i) % 3), true));
                for (const CUID& child : qAsConst(below))
                    entry->addChildCUID(child);
                parameterEntries.append(entry);
                row.append(entry->getCUID());
            }
            below = row;
        }
        // After level 0 the row holds a single entry, the root.
        parameterRoot = below.first();
        writeLibrary(dir, PARAMETER_KEY, parameterEntries);

        // All ten libraries use the same keys, m0 to m199, and differ in colour only, so a key
        // alone does not say which library a material comes from.
        for (int l = 0; l < MATERIAL_LIBRARIES; ++l) {
            QHash<QString, std::shared_ptr<Material>> materials;
            for (int m = 0; m < MATERIALS_PER_LIBRARY; ++m) {
                auto material = std::make_shared<Material>();
                // The casts keep the division from being done in integers, where every quotient
                // would be 0. Library 3 and material 50 give 0.3 and 0.25.
                material->setColor(Color(float(l) / MATERIAL_LIBRARIES, float(m) / MATERIALS_PER_LIBRARY, 0.5f));
                materials.insert(QStringLiteral("m%1").arg(m), material);
            }
            writeLibrary(dir, FIRST_MATERIAL_KEY + l, {}, materials);
        }

        // Created only now, after the last library file has been written, so that loadAll meets
        // the complete folder.
        manager = std::make_unique<LibraryManager>(false);
        manager->loadAll();
    }

    /// The compositions as a project gives them: identities only.
    QList<std::shared_ptr<Composition>> project() const
    {
        // Makes new objects on every call. The benchmarks ask for a fresh list in each pass, so no
        // pass is handed compositions that an earlier load has already filled.
        QList<std::shared_ptr<Composition>> list;
        for (const CUID& cuid : trees) {
            auto composition = std::make_shared<Composition>();
            composition->setCUID(cuid);
            list.append(composition);
        }
        return list;
    }
};

// Built at the first call and not at program start, so QApplication already exists. Benchmarks
// call it before their loop, which keeps the construction out of the measured time; with a filter
// that picks only CloneTrees it is never built.
World& world()
{
    static World instance;
    return instance;
}

// Clears the caches before every pass, with the clock stopped, so that each load starts cold. The
// operating system's own file cache is not touched, so the part files may still come from memory.
void LoadCompositionsCold(benchmark::State& state)
{
    World& w = world();
    for (auto _ : state) {
        state.PauseTiming();
        w.manager->forceClearLoadCompositions();
        auto project = w.project();
        state.ResumeTiming();
        bool ok = false;
        w.manager->loadCompositions(project, ok, {}, true, false);
        benchmark::DoNotOptimize(ok);
        // A failed load ends the benchmark with an error, because its time would not be comparable
        // with a complete one.
        if (!ok)
            state.SkipWithError("a composition did not load");
        state.PauseTiming();
        // Releases the loaded trees while the clock is stopped; otherwise freeing 500 trees would
        // count as loading.
        project.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * TREES);
}

// The same load as the cold case, but the caches are never cleared here.
void LoadCompositionsCached(benchmark::State& state)
{
    World& w = world();
    {
        // One untimed load fills the caches before the loop. Its own compositions are dropped at
        // the end of the block, so what remains for the timed passes is what the manager keeps.
        auto warm = w.project();
        bool ok = false;
        w.manager->loadCompositions(warm, ok, {}, true, false);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto project = w.project();
        state.ResumeTiming();
        bool ok = false;
        w.manager->loadCompositions(project, ok, {}, true, false);
        benchmark::DoNotOptimize(ok);
        state.PauseTiming();
        project.clear();
        state.ResumeTiming();
    }
    // Counts trees, not single compositions, so the rate can be compared directly between the four
    // benchmarks that load, clone or read the 500 trees.
    state.SetItemsProcessed(state.iterations() * TREES);
}

// The lower mark for the cached load: copying trees that are already in memory. They are built
// directly by tree(), so neither the manager nor the library folder is involved.
void CloneTrees(benchmark::State& state)
{
    QList<std::shared_ptr<Composition>> trees;
    for (int i = 0; i < TREES; ++i)
        trees.append(tree(i));
    for (auto _ : state) {
        QList<std::shared_ptr<Object3D>> copies;
        for (const auto& t : qAsConst(trees))
            copies.append(t->clone());
        benchmark::DoNotOptimize(copies);
        state.PauseTiming();
        copies.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * TREES);
}

// Measures decoding alone, from the bytes World kept, without file access or caches. The stream
// version repeats the one used in written().
void UnserializeTrees(benchmark::State& state)
{
    World& w = world();
    for (auto _ : state) {
        QList<std::shared_ptr<Composition>> read;
        for (const QByteArray& bytes : qAsConst(w.treeBytes)) {
            QDataStream in(bytes);
            in.setVersion(QDataStream::Qt_4_6);
            read.append(Composition::unserialize(in, 101, true, true));
        }
        benchmark::DoNotOptimize(read);
        state.PauseTiming();
        read.clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * TREES);
}

/// The inherited walk without reuse, every path visited: the computation as the owner table needs it.
ParameterList plainInherited(LibraryManager& manager, const std::shared_ptr<CompositionData>& entry,
                             LibraryManager::ParameterOwners* owners)
{
    // Starts from the entry's own inheritable parameters; the loop then merges in those of each
    // child. The recursion passes the same owners table all the way down, so it must not be null,
    // and deeper calls write to it before this one does.
    ParameterList result = entry->getInheritedParameters(true);
    // Keys on which children contradicted each other, with the distance at which that happened. It
    // belongs to this call only, so every entry settles its own children.
    QHash<QString, int> blocked;
    for (const CUID& childCuid : qAsConst(*entry->getCuidChildren())) {
        const auto child = manager.getCompositionDataByCUID(childCuid, true);
        if (!child)
            continue;
        for (const auto& p : plainInherited(manager, child, owners)) {
            const QString key = p->getKey();
            // The distance as seen from this entry: one step more than the child reports.
            const int level = p->getInheritedLevel() + 1;
            // A key the entry has itself is never taken from a child, which is why the children's
            // colours are dropped at every level here.
            if (entry->findParameter(key))
                continue;
            const auto v = Parameter::findParameter(key, result);
            if (!v) {
                // A key blocked at distance 2 stays out for candidates at 2 or more, while one at
                // 1 may still enter. The default 999999 stands for "not blocked", as it exceeds
                // any distance in these trees.
                if (blocked.value(key, 999999) <= level)
                    continue;
                // The level is raised on a clone, so the parameter held in the child's list keeps
                // its own level.
                auto clone = p->clone();
                clone->increaseInheritedLevel();
                result.append(clone);
                // The owner recorded is the direct child through which the parameter arrived.
                owners->insert(key, child);
            } else if (Parameter::isEqual(v, p)) {
                // The same value over a shorter way changes the owner: with the known one at 3 and
                // this one at 2, this child takes over. At an equal or longer distance the first
                // owner stays.
                if (v->getInheritedLevel() > level) {
                    owners->remove(key);
                    owners->insert(key, child);
                }
            } else if (v->getInheritedLevel() == level) {
                // Two different values at the same distance: neither is preferred, so the key is
                // removed and blocked. With the level labels, the first child's 0 is added, the
                // second child's 1 removes it, and the third and fourth are turned away by the
                // block.
                Parameter::removeParameter(result, key);
                owners->remove(key);
                blocked.insert(key, v->getInheritedLevel());
            } else if (v->getInheritedLevel() < level) {
                Parameter::removeParameter(result, key);
                auto clone = p->clone();
                clone->increaseInheritedLevel();
                result.append(clone);
                owners->remove(key);
                owners->insert(key, child);
            }
        }
    }
    return result;
}

// Calls the walk once per path, not once per entry: 1 + 4 + 16 + 64 + 256 + 1,024 = 1,365 calls
// for the 21 entries. That is the cost the manager's own computation is compared with.
void AllParametersEveryPath(benchmark::State& state)
{
    World& w = world();
    const auto root = w.manager->getCompositionDataByCUID(w.parameterRoot, false);
    for (auto _ : state) {
        LibraryManager::ParameterOwners owners;
        benchmark::DoNotOptimize(plainInherited(*w.manager, root, &owners));
    }
}

// The last argument turns the parameter cache off, so every pass computes the result again. The
// owner table is new in each pass, as in the walk above.
void AllParametersEachEntryOnce(benchmark::State& state)
{
    World& w = world();
    const auto root = w.manager->getCompositionDataByCUID(w.parameterRoot, false);
    for (auto _ : state) {
        LibraryManager::ParameterOwners owners;
        benchmark::DoNotOptimize(w.manager->getAllParameters(root, &owners, false));
    }
}

void AllParametersCached(benchmark::State& state)
{
    World& w = world();
    const auto root = w.manager->getCompositionDataByCUID(w.parameterRoot, false);
    // Fills the cache before the loop, so that the first timed pass is no slower than the rest. No
    // owner table is asked for, here or in the loop.
    w.manager->getAllParameters(root, nullptr, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(w.manager->getAllParameters(root, nullptr, true));
}

// Gives the top compositions keys m0 to m249, of which the libraries hold only m0 to m199. Tree
// 260 chooses m10 and finds it; trees 200 to 249 and 450 to 499, 100 of the 500, choose a missing
// key, so the failing lookup is measured too.
std::vector<std::shared_ptr<Composition>> materialTrees()
{
    std::vector<std::shared_ptr<Composition>> trees;
    for (int i = 0; i < TREES; ++i) {
        auto t = tree(i);
        t->addParameter(label(QStringLiteral("materialCombination"), QStringLiteral("m%1").arg(i % 250), false));
        trees.push_back(t);
    }
    return trees;
}

// Hands only the top of each tree to the manager. The trees are reused from pass to pass, so later
// passes set materials on compositions that have been through it before.
void MaterialsGatheredOncePerTree(benchmark::State& state)
{
    World& w = world();
    const auto trees = materialTrees();
    for (auto _ : state) {
        for (const auto& t : trees)
            w.manager->updateCompositionMaterial(t);
    }
    state.SetItemsProcessed(state.iterations() * TREES);
}

// The counterpart for comparison: one getMaterialByKey call for each composition with a choice.
// That is five per tree, the top and the four low ones, or 2,500 per pass. A key without a
// material resets the composition, so no earlier material is left on it.
void applyGatheringEveryTime(LibraryManager& manager, const std::shared_ptr<Composition>& composition)
{
    if (const auto parameter = composition->findParameter(QStringLiteral("materialCombination"))) {
        if (const auto material = manager.getMaterialByKey(parameter->getShortContainDesc()))
            composition->setCurrentMaterial(*material);
        else
            composition->resetCurrentMaterial();
    }
    // Outside the condition on purpose of reach: the two middle compositions have no choice of
    // their own, but their children do.
    for (const auto& child : composition->getCompositions(false))
        applyGatheringEveryTime(manager, child);
}

void MaterialsGatheredPerComposition(benchmark::State& state)
{
    World& w = world();
    const auto trees = materialTrees();
    for (auto _ : state) {
        for (const auto& t : trees)
            applyGatheringEveryTime(*w.manager, t);
    }
    state.SetItemsProcessed(state.iterations() * TREES);
}

} // namespace

// Registered after the namespace with units fitting their size: whole sets of 500 trees in
// milliseconds, a single parameter root in microseconds.
BENCHMARK(LoadCompositionsCold)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadCompositionsCached)->Unit(benchmark::kMillisecond);
BENCHMARK(CloneTrees)->Unit(benchmark::kMillisecond);
BENCHMARK(UnserializeTrees)->Unit(benchmark::kMillisecond);
BENCHMARK(AllParametersEveryPath)->Unit(benchmark::kMicrosecond);
BENCHMARK(AllParametersEachEntryOnce)->Unit(benchmark::kMicrosecond);
BENCHMARK(AllParametersCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(MaterialsGatheredOncePerTree)->Unit(benchmark::kMillisecond);
BENCHMARK(MaterialsGatheredPerComposition)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Has to precede QApplication, which picks its platform on construction and lets the run work
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Undoes the two settings World changed, after the last benchmark, since the manager may need
    // them until then. It also runs when the filter chose no benchmark that builds World.
    Settings::getInstance()->restoreValue(QStringLiteral("Library/Data base dir"));
    Settings::getInstance()->restoreValue(QStringLiteral("System/Memory/Use memory system"));
    return 0;
}
