#pragma once

// The breaker family of the exchange tests: a real library folder (library body and part files
// written by the library's own writers, read by a real LibraryManager) and a real switchboard scene
// built from it through the composition commands.
//
// Library (key BreakerLibrary::KEY), entries in this list order:
//   0 "Breaker B10": "Current" 10 A, identity B, composition version 1
//   1 "Breaker B16": "Current" 16 A, identity B, composition version 2 (the same identity, newer)
//   2 "Breaker B25": "Current" 25 A, another identity
// Every entry carries the exchange parameters "Current" (kind 2, amperes) and "Characteristic"
// (label "B") and the parameter "exchangeGroup" ("MCB"); every part is an 18 x 85 mm box with a
// two-terminal symbol, 70 mm deep, except the 25 A ones, which are 80 mm deep (so a replacement that
// keeps the centre stands elsewhere than one that keeps the placement).
//
// Scene (BreakerScene): a user composition "plate" (200 x 300 x 2 mm, its thin side along Z at
// z 30..32) at the top level of a switchboard project, holding breakers that pass through it; the
// plate's cut-out is computed from the breakers asked for. The project has one electric scheme; the
// project tab holds a plain 3D designer and the scheme's designer.

#include "gui/frames/projectgui.h"

#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/electrictestsupport.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/tests/viewtestsupport.h"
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

#include <BRepPrimAPI_MakeBox.hxx>

#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

namespace breakertest {

class BreakerLibrary
{
public:
    static constexpr int KEY = 47;
    static constexpr const char* CURRENT = "Current";
    static constexpr const char* CHARACTERISTIC = "Characteristic";
    static constexpr double WIDTH = 18.0;
    static constexpr double HEIGHT = 85.0;
    static constexpr double DEPTH = 70.0;
    static constexpr double DEPTH_25 = 80.0;

    /// The exchange parameter "Current" in amperes.
    static std::shared_ptr<PValue> current(float amps)
    {
        auto p = std::make_shared<PValue>(Parameter::Exchangeable, Parameter::OwnerAll, false, CURRENT, amps,
                                          PValue::ElectricCurrent, PValue::NoPrefix, true);
        p->setDecimals(0);
        p->setMin(0);
        p->setMax(1000);
        return p;
    }
    static std::shared_ptr<PLabel> characteristic(const QString& text)
    {
        return std::make_shared<PLabel>(Parameter::Exchangeable, Parameter::OwnerAll, false, CHARACTERISTIC, text);
    }

    /// With extra > 0, that many further entries "Breaker X<i>" of identities of their own (25 A).
    explicit BreakerLibrary(int extra = 0)
    {
        compositiontest::silenceKernel();
        UserInfo::initInstance(nullptr);
        if (!folder.isValid())
            return;
        settings.set(QStringLiteral("Library/Data base dir"), folder.path());
        settings.set(QStringLiteral("System/Memory/Use memory system"), false);
        settings.set(QStringLiteral("General/History length"), QVariant::fromValue(TypeInt(100, 0, 100, 1)));

        const CUID b10 = librarytest::makeCuid(KEY, 1);
        CUID b16 = b10;
        b16.setCompositionVersion(2);
        add(QStringLiteral("Breaker B10"), QStringLiteral("b10"), b10, 10.0f);
        add(QStringLiteral("Breaker B16"), QStringLiteral("b16"), b16, 16.0f);
        add(QStringLiteral("Breaker B25"), QStringLiteral("b25"), librarytest::makeCuid(KEY, 1), 25.0f, DEPTH_25);
        for (int i = 0; i < extra; ++i)
            add(QStringLiteral("Breaker X%1").arg(i), QStringLiteral("x%1").arg(i), librarytest::makeCuid(KEY, 1),
                25.0f, DEPTH_25);

        Library library;
        library.setLibraryKey(KEY);
        library.setVersion(1);
        library.setName(QStringLiteral("breakers"));
        library.setMetaData(new Metadata(entries));
        if (!zokfiletest::writeFile(QDir(folder.path()).filePath(QStringLiteral("breakers.ydb")),
                                    managertest::libraryFile(librarytest::bodyBytes(library))))
            return;
        manager = std::make_unique<LibraryManager>(false);
        manager->loadAll();
    }

    bool ready() const { return manager && manager->getStatus() == LibraryManager::StatusOk; }

    /// The entry at the position, as the loaded library holds it.
    std::shared_ptr<CompositionData> entry(int index) const
    {
        const auto library = manager ? manager->getLibraryByLibraryKey(KEY) : nullptr;
        if (!library || index < 0 || index >= library->getCompositionDataList()->size())
            return nullptr;
        return library->getCompositionDataList()->at(index);
    }

    /// A new composition of the entry as a loader builds it.
    CompositionPtr compose(int index) const
    {
        bool ok = false;
        auto composition =
            manager->getCompositionFromLibraryAndUpdate(entry(index), ok, nullptr, nullptr, false, true, true, false);
        return ok ? composition : nullptr;
    }

    viewtest::SettingsScope settings;
    QTemporaryDir folder;
    std::unique_ptr<LibraryManager> manager;

private:
    void add(const QString& name, const QString& file, const CUID& cuid, float amps, double depth = DEPTH)
    {
        auto data = std::make_shared<CompositionData>();
        data->setCUID(cuid);
        data->setname(name);
        data->setDataFileName(file);
        data->addParameter(current(amps));
        data->addParameter(characteristic(QStringLiteral("B")));
        data->addParameter(std::make_shared<PLabel>(Parameter::Exchangeable, Parameter::OwnerAll, false,
                                                    QStringLiteral("exchangeGroup"), QStringLiteral("MCB")));
        entries.append(data);

        auto part = std::make_shared<Composition>();
        part->setCompositionName(name);
        auto model = std::make_shared<Model>();
        model->setTopoShape(BRepPrimAPI_MakeBox(WIDTH, HEIGHT, depth).Shape());
        part->addModel(model);
        part->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
        part->setCUID(cuid);
        EXPECT_TRUE(managertest::writePartFile(QDir(QDir(folder.path()).filePath(QString::number(KEY))), file, *part));
    }

    QList<std::shared_ptr<CompositionData>> entries;
};

/// The plate's box in project space.
inline TopoDS_Shape plateBox()
{
    return BRepPrimAPI_MakeBox(gp_Pnt(-50.0, -50.0, 30.0), 200.0, 300.0, 2.0).Shape();
}

/// A switchboard project in a project tab (offscreen: the tab carries no project of its own and holds
/// a plain 3D designer and the scheme's designer), with the plate and its breakers.
class BreakerScene
{
public:
    explicit BreakerScene(CommandManager* manager)
    {
        project = std::make_shared<SwitchboardProject>(false);
        scheme = std::make_shared<ElectricScheme>();
        project->addElectricScheme(scheme);
        tab = new ProjectGUI(nullptr, nullptr, manager);
        tabs.addTab(tab, QStringLiteral("project"));
        designer3D = new viewtest::RecordingDesigner(project, Designer::DESIGNER_3D);
        tab->addDesigner(designer3D);
        schemeDesigner = new DesignerElectric(project, scheme, nullptr);
        tab->addDesigner(schemeDesigner);

        plate = std::make_shared<Composition>();
        plate->setCompositionName(QStringLiteral("plate"));
        auto model = std::make_shared<Model>();
        model->setTopoShape(plateBox());
        plate->addModel(model);
        cmd::AddObject3D(QList<Object3DPtr>{plate}, designer3D, nullptr, false, true, tab, false).executeNow();
    }

    /// Adds the library composition to the plate at (x, y) with its bottom at z = 0, symbol and all.
    /// With a cut-out, the plate takes the breaker's hole first, measured while the breaker is not yet
    /// the plate's child, so the hole is the plate's own overlap with it; plate->cutHoles() cuts it.
    void addBreaker(const CompositionPtr& breaker, double x, double y, bool withCutOut = false)
    {
        breaker->translate(gp_Vec(x, y, 0.0), true);
        if (withCutOut)
            plate->addHole(breaker, CompositionHole::Box, 0.0f, CompositionHole::Automatic);
        cmd::AddObject3D(plate, breaker, designer3D, true, tab).executeNow();
    }

    std::shared_ptr<ElectricElement> element(const CompositionPtr& composition) const
    {
        return scheme->getElectricElement(composition);
    }

    ~BreakerScene() { delete tab; }

    BreakerScene(const BreakerScene&) = delete;
    BreakerScene& operator=(const BreakerScene&) = delete;

    std::shared_ptr<SwitchboardProject> project;
    std::shared_ptr<ElectricScheme> scheme;
    QTabWidget tabs;
    ProjectGUI* tab = nullptr;
    viewtest::RecordingDesigner* designer3D = nullptr;
    DesignerElectric* schemeDesigner = nullptr;
    CompositionPtr plate;
};

} // namespace breakertest
