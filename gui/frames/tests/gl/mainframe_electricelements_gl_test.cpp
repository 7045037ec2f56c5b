// Electric element actions that need a real project tab: finding an element's composition in the 3D
// view and using the selected elements in a new scheme designer.

#include "gui/frames/tests/mainframecompositionsupport.h"
#include "realtabsupport.h"

#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"
#include "core/x/designer/designerelectric.h"
#include "gui/frames/projectgui.h"

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace compositiontest;

class MainFrameElectricElementsGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        w = std::make_unique<selectiontest::SelectionWindow>();
        w->realSwitchboardTabs = true;
    }

    /// The scheme project in a real tab: its own 3D designer first, then the "Power" scheme, current.
    SchemeProject showSchemeProject()
    {
        SchemeProject p = makeSchemeProject();
        p.userElement->setZOKId(p.userComposition->getZOKID());
        p.librarySymbolElement->setZOKId(p.symbolComposition->getZOKID());
        EXPECT_NO_FATAL_FAILURE(showOwn3D(*w, p.project, model));
        power = w->showScheme(p.project, p.scheme);
        (*w)->refreshProjectTree();
        return p;
    }

    void selectElements(const QList<std::shared_ptr<ElectricElement>>& elements)
    {
        QList<QTreeWidgetItem*> items;
        for (const auto& element : elements)
            items << itemFor(w->electricTree(), ITEM_ELECTRIC_ELEMENT, element.get());
        selectOnly(w->electricTree(), items);
    }

    viewtest::SettingsScope settings;
    std::unique_ptr<selectiontest::SelectionWindow> w;
    Designer* model = nullptr;
    DesignerElectric* power = nullptr;
};

TEST_F(MainFrameElectricElementsGl, findIn3DSwitchesToThe3DDesignerForTheFirstElementOnly)
{
    SchemeProject p = showSchemeProject();
    ASSERT_EQ((*w)->getCurrentDesigner(), power);
    p.symbolComposition->setParameterValue(QStringLiteral("electricSymbol"), QStringLiteral("PE"), true);

    // The second element's composition cannot be shown; the first is taken alone.
    selectElements({p.userElement, p.librarySymbolElement});
    const int shownBefore = infoMessages(w->get()).size();
    (*w)->action("actionElectricElementFind_in_3D_view")->trigger();

    EXPECT_EQ((*w)->getCurrentDesigner(), model);
    EXPECT_EQ(infoMessages(w->get()).size(), shownBefore);

    // The other way round: the message, and the scheme stays current.
    w->makeCurrent(p.project, power);
    (*w)->refreshProjectTree();
    selectElements({p.librarySymbolElement});
    (*w)->slotElectricElementFindIn3DView();
    EXPECT_EQ((*w)->getCurrentDesigner(), power);
    EXPECT_EQ(infoMessages(w->get()).mid(shownBefore),
              QStringList{QStringLiteral("Cannot find 3d representation of selected electric element")});
}

TEST_F(MainFrameElectricElementsGl, useInNewDesignerAddsACurrentSchemeDesigner)
{
    SchemeProject p = showSchemeProject();
    p.userComposition->setElectricSymbol(p.userElement->getElectricSymbol(), ElectricSymbol::FIRST_SYMBOL);
    selectElements({p.userElement});
    ProjectGUI* tab = (*w)->getCurrentPGUI();
    const int schemes = tab->getDesignersType(Designer::DESIGNER_ELECTRIC).size();

    (*w)->action("actionElectricElementUse_in_new_electrical_designer")->trigger();
    ASSERT_TRUE(drained(w->get()));

    EXPECT_EQ(tab->getDesignersType(Designer::DESIGNER_ELECTRIC).size(), schemes + 1);
    Designer* current = (*w)->getCurrentDesigner();
    EXPECT_NE(current, power);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->getDesignerType(), Designer::DESIGNER_ELECTRIC);
}

} // namespace
