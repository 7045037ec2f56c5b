// The target of a DXF import in a real switchboard project tab with its own 3D designer current: the
// project's only composition gets its element on the tab's first scheme, two compositions make a new
// one, and the drawing read into the element brings the scheme page forward.

#include "mainframeselectionsupport.h"
#include "realtabsupport.h"

#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "gui/frames/projectgui.h"
#include "support/commandtestsupport.h"
#include "testsupport/testenv.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace selectiontest;

// The same import runs once for a project with one composition and once for a project with two,
// each round with its own window and project. The project is filled before showOwn3D builds its
// tab. Then getElectricElementForImportDXF picks or makes the target element, and importDXF reads
// the drawing into it. The queued commands are drained between the two calls, before the target is
// checked.
TEST(MainFrameImportTargetsGl, theDxfTargetInTheReal3DDesignerIsTheOnlyCompositionsElementElseANewOne)
{
    viewtest::SettingsScope settings;
    settings.set(QStringLiteral("Project/Visible composition"), true);
    const QString circle = QStringLiteral(ZOK_SYMBOL_DXF_DIR "/circle.dxf");
    ASSERT_TRUE(QFileInfo::exists(circle)) << circle.toStdString();

    for (int count : {1, 2}) {
        SCOPED_TRACE(count);
        SelectionWindow w;
        auto project = std::make_shared<SwitchboardProject>(false);
        project->setProjectName(QStringLiteral("Import project"));
        QList<CompositionPtr> existing;
        for (int i = 0; i < count; ++i) {
            auto c = namedComposition(QStringLiteral("Panel %1").arg(i));
            addModel(c);
            project->addComposition(c, false);
            existing << c;
        }
        auto own = std::make_shared<ElectricScheme>();
        own->setElectricSchemeName(QStringLiteral("Power"));
        project->addElectricScheme(own);
        Designer* designer = nullptr;
        ASSERT_NO_FATAL_FAILURE(showOwn3D(w, project, designer));
        ProjectGUI* tab = w.tab(project);
        // The scheme page is expected at index 1 of the tab; the checks below rely on that
        // position.
        ASSERT_NE(tab->getDesigner(1), nullptr);
        ASSERT_EQ(tab->getDesigner(1)->getDesignerType(), Designer::DESIGNER_ELECTRIC);
        const std::shared_ptr<ElectricScheme> scheme = tab->getDesigner(1)->getElectricScheme();
        ASSERT_NE(scheme, nullptr);
        w->refreshProjectTree();
        // With nothing selected in the tree, the choice of the target is left to the number of
        // compositions.
        w.modelTree()->clearSelection();

        const std::shared_ptr<ElectricElement> element = w->getElectricElementForImportDXF();
        ASSERT_NE(element, nullptr);
        ASSERT_TRUE(cmdtest::waitDrained(*w->getCommandManager()));
        EXPECT_EQ(existing.contains(element->getParentComposition()), count == 1);
        // One composition is reused and the count stays 1; with two, a new one is added for the
        // element, giving 3.
        EXPECT_EQ(project->getCompositions(true).size(), count == 1 ? 1 : 3);
        EXPECT_EQ(scheme->getElectricElement(element->getParentComposition()), element);

        // Counted beforehand, because only the growth shows that the drawing arrived, whatever the
        // symbol held before.
        const int figures = element->getElectricSymbol()->getFigures().size();
        w->importDXF(element, circle);
        EXPECT_GT(element->getElectricSymbol()->getFigures().size(), figures);
        EXPECT_EQ(tab->getCurrentDesigner(), tab->getDesigner(1)) << "the scheme page comes forward";
    }
}

} // namespace
