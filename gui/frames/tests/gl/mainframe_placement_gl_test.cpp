// Placing projects and adding sheets in real project tabs (their 3D designer needs OpenGL): a project
// action armed and ended by a release on the complex scheme, a scheme of a project file imported into a
// sheet, and new sheet and valuation designers.

#include "shownwindowsupport.h"

#include "core/model/projects/complexproject.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace compositiontest;
using placementtest::complexElements;
using placementtest::schemeProjections;

// Base for the tests below: it answers each message box with Yes and keeps its text, so that a
// test runs without a user and can still check which boxes came up.
class MainFramePlacementGl : public placementtest::ShownWindowTest
{
protected:
    void SetUp() override
    {
        ShownWindowTest::SetUp();
        // A skip or fatal failure inside the base SetUp only leaves that function, so it has to be
        // asked for here; otherwise the rest of this setup would run without a usable window.
        if (IsSkipped() || HasFatalFailure())
            return;
        // A modal box would block the test in its own event loop until someone answers it. The
        // text is taken before the click, while the box is still open.
        boxes = std::make_unique<zoktest::ModalAnswerer>([this](QMessageBox* box) {
            boxTexts << box->text();
            zoktest::ModalAnswerer::clickButton(QMessageBox::Yes)(box);
        });
    }

    void TearDown() override
    {
        // TearDown also runs after a skipped or failed SetUp, when w can still be null. File reads
        // in progress get up to 30 seconds to finish before the base takes the window down.
        if (w)
            ZOK_TRY_VERIFY(BaseFile::getFilesToReadInWorking().isEmpty(), 30000);
        ShownWindowTest::TearDown();
    }

    QStringList boxTexts;
};

TEST_F(MainFramePlacementGl, aProjectActionArmsThePlacementAndTheNextReleaseOnTheComplexSchemePlacesIt)
{
    projecttest::SchemeProject source = projecttest::makeSchemeProject();
    openReal(source.project);
    QAction* entry = source.project->getActionOpenToComplex();
    ASSERT_NE(entry, nullptr);

    // Armed outside a complex scheme: nothing.
    entry->trigger();
    // The override cursor serves as the visible sign of an armed placement, so its absence means
    // that the trigger armed nothing.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    const auto complex = std::make_shared<ComplexProject>();
    complex->setProjectName(QStringLiteral("Site"));
    Designer* scheme = w->showComplex(complex);
    complex->setGUI(w->tab(complex));
    (*w)->initializeDesignerSignals(scheme);
    // State of the complex scheme before the placement; the undo and redo check at the end of the
    // placement compares against it.
    const QByteArray before = placementtest::schemeBytes(complex);

    // The pick counts from zero: with the entries Power and Control, 1 chooses Control, which must
    // come back as scheme index 1 on the placed element.
    dialogs.pick = 1;
    entry->trigger();
    // Fatal, because the release that follows has nothing to place unless the trigger has armed
    // the placement.
    ASSERT_NE(QApplication::overrideCursor(), nullptr) << "the project's icon follows the mouse";
    (*w)->slotProjectSceneLBReleased(QPoint(200, 150));
    ASSERT_TRUE(drained(w->get()));

    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // One inner list means one chooser with both scheme names; the earlier trigger outside the
    // complex scheme has left no entry of its own.
    EXPECT_EQ(dialogs.chooserEntries, (QList<QStringList>{{QStringLiteral("Power"), QStringLiteral("Control")}}));
    const auto elements = complexElements(complex);
    ASSERT_EQ(elements.size(), 1);
    EXPECT_EQ(elements.first()->getSchemeIndex(), 1);
    EXPECT_EQ(elements.first()->getName(), QStringLiteral("Scheme project"));
    EXPECT_TRUE(complex->containsPGUID(source.project->getPGUID()));
    EXPECT_EQ((*w)->getCurrentDesigner(), scheme);
    placementtest::expectPlacementUndoRedo(w->get(), complex, source.project, before);

    // A release with nothing armed places nothing more.
    (*w)->slotProjectSceneLBReleased(QPoint(20, 20));
    ASSERT_TRUE(drained(w->get()));
    // The first release used up the arming, so the count stays at 1 instead of growing to 2.
    EXPECT_EQ(complexElements(complex).size(), 1);
}

TEST_F(MainFramePlacementGl, aSchemeOfAProjectFileIsImportedIntoTheSheetOfARealProject)
{
    projecttest::SheetProject target = projecttest::makeSheetProject();
    ProjectGUI* tab = openReal(target.project);
    const QList<Designer*> sheets = tab->getDesignersType(Designer::DESIGNER_SHEET);
    // Fatal, since first() on an empty list is undefined; the single sheet is also the import
    // target.
    ASSERT_EQ(sheets.size(), 1);
    // The import slot takes no argument, so the sheet has to be the current designer before the
    // call.
    w->makeCurrent(target.project, sheets.first());
    opentest::Files files;
    const ProjectPtr stored = placementtest::switchboardWithSchemes(
        QStringLiteral("Stored"), {QStringLiteral("Power"), QStringLiteral("Control")});
    // The stored project is written to a real file, and its path becomes the answer of the file
    // dialog. It holds two schemes, so the pick decides which one is imported: 0 is Power.
    dialogs.file = files.write(QStringLiteral("Two.ykp"), ZOKFile::ProjectFile, opentest::body(stored));
    ASSERT_FALSE(dialogs.file.isEmpty());
    dialogs.pick = 0;
    const cmdtest::Snapshot before = cmdtest::snapshot(*target.project);

    (*w)->slotSheetImportElectricalScheme();
    // The import need not be complete when the slot returns, so the test waits for the projection
    // to appear on the sheet, for at most 30 seconds.
    ZOK_TRY_VERIFY(schemeProjections(target.sheet).size() == 1, 30000);
    ASSERT_TRUE(drained(w->get()));

    const auto projection = schemeProjections(target.sheet).first();
    EXPECT_EQ(projection->getElectricScheme()->getElectricShemeName(), QStringLiteral("Power"));
    // Line width and scale that the projection has straight after the import, compared as floats
    // with a tolerance of a few units in the last place.
    EXPECT_FLOAT_EQ(projection->getLineWidth(), 0.1f);
    EXPECT_FLOAT_EQ(projection->getScale(), 0.2f);
    EXPECT_EQ((*w)->getCurrentDesigner(), sheets.first());
    EXPECT_EQ(w->manager.getAllProjects().size(), 1) << "the file's project gets no tab";
    // The second snapshot is taken here, after the import, so undo has to lead back to the first
    // and redo to this one.
    expectUndoRedo(w->get(), target.project, before, cmdtest::snapshot(*target.project));
}

TEST_F(MainFramePlacementGl, aNewSheetFromTheEmptyTemplateAndANewValuationBecomeTheCurrentDesigner)
{
    projecttest::SchemeProject p = projecttest::makeSchemeProject();
    ProjectGUI* tab = openReal(p.project);
    // The later counts are relative to this one, so the test doesn't depend on how many sheets the
    // project starts with.
    const int sheetsBefore = tab->getDesignersType(Designer::DESIGNER_SHEET).size();

    dialogs.templateRow = -1;
    (*w)->slotProjectAddNewSheet();
    ASSERT_TRUE(drained(w->get()));
    EXPECT_EQ(tab->getDesignersType(Designer::DESIGNER_SHEET).size(), sheetsBefore) << "a rejected dialog adds none";
    ASSERT_EQ(dialogs.templateEntries.size(), 1);
    // value(0) yields an empty string if the dialog offered no entries, so the check fails cleanly
    // instead of reading past the end.
    EXPECT_EQ(dialogs.templateEntries.first().value(0), QStringLiteral("Empty template"));

    // Row 0 is the "Empty template" entry just checked.
    dialogs.templateRow = 0;
    (*w)->slotProjectAddNewSheet();
    ASSERT_TRUE(drained(w->get()));
    const QList<Designer*> sheets = tab->getDesignersType(Designer::DESIGNER_SHEET);
    ASSERT_EQ(sheets.size(), sheetsBefore + 1);
    EXPECT_EQ((*w)->getCurrentDesigner(), sheets.last());
    // The project's own sheet list must grow together with the tab's designers, not just the view.
    EXPECT_EQ(p.project->getSheets()->size(), sheetsBefore + 1);

    (*w)->slotProjectAddNewValuation();
    ASSERT_TRUE(drained(w->get()));
    ASSERT_NE((*w)->getCurrentDesigner(), nullptr);
    EXPECT_EQ((*w)->getCurrentDesigner()->getDesignerType(), Designer::DESIGNER_PRICE);
    // Covers the whole test: neither the rejected dialog, the new sheet nor the valuation brought
    // up a message box.
    EXPECT_TRUE(boxTexts.isEmpty());
}

} // namespace
