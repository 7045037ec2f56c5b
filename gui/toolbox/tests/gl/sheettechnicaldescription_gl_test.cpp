// The technical description panel and its editor on a real sheet designer over a real 3D designer, with
// a model-view projection of kernel boxes and the real command manager: the editor's styles, naming and
// stored defaults, the unit command; the panel's new description at the view's centre, items and arrows
// from clicks in the sheet view (the arrow starting at the click), the choice among overlapping
// compositions, "Auto generate", the selection modes, and OK and Cancel against the stored bytes of
// before, also after renaming items, the title and "Set default name".
#include "sheetpanelsupport.h"

#include "command/cmd/addsheetcomponent.h"
#include "command/cmd/descriptionitemcommands.h"
#include "command/cmd/editsheetcomponent.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/x/xcore/xqtsheetcore.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/cfontsetting.h"
#include "gui/toolbox/component/cinvert.h"
#include "gui/toolbox/component/clisteditors.h"
#include "gui/toolbox/component/csheettechnicaldescitems.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/component/ctechnicaldescripton.h"
#include "gui/toolbox/component/ctoollist.h"
#include "gui/toolbox/sheet/sheettechnicaldescription.h"
#include "gui/widgets/qtoverload/colorbutton.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "system/settings/settings.h"
#include "system/system.h"
#include "testsupport/modalanswerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidgetItem>

using namespace sheetpaneltest;

namespace {

using DescriptionPtr = std::shared_ptr<TechnicalDescriptionSheet>;
using ArrowPtr = std::shared_ptr<DescriptionArrowSheet>;
using ProjectionPtr = std::shared_ptr<ModelviewProjection>;

// Joined with each entry of storedKeys to form a full settings key. A test that stores a default
// by hand has to use the same prefix, or the editor's constructor will not find the value.
const QString descriptionKeyPrefix = QStringLiteral("Sheet.Technical description.Advantage.");
// The keys that SetUp puts back to their built-in values. A key that a test changes but that is
// absent here would keep its value for the tests that follow.
const QStringList storedKeys = {QStringLiteral("Start arrow style"),
                                QStringLiteral("End arrow style"),
                                QStringLiteral("Font"),
                                QStringLiteral("Font size"),
                                QStringLiteral("Font bold"),
                                QStringLiteral("Font italic"),
                                QStringLiteral("Font underline"),
                                QStringLiteral("Font strikeout"),
                                QStringLiteral("Color"),
                                QStringLiteral("Element name according to")};

/// Scene units per millimetre of the test projection.
constexpr double UNITS_PER_MM = 2.0;
/// Where the front view puts the model origin.
const QPointF FRONT_ORIGIN(150, 300);
/// A sheet point where nothing lies: a click there places an arrow.
const QPointF EMPTY(470, 230);

/// Clicks the entry of that text in a popup menu, as the user does, so that the menu's exec returns it.
zoktest::WidgetAnswerer::Answer clickMenuEntry(const QString& text)
{
    // The text is captured by value, because the answerer calls the lambda only after
    // clickMenuEntry has returned.
    return [text](QWidget* widget) {
        auto* menu = qobject_cast<QMenu*>(widget);
        // A widget that is not a menu is left alone.
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (action->text() == text && action->isEnabled()) {
                // The click goes to the middle of the action's rectangle in menu coordinates. A
                // plain trigger() would run the action, but exec() would not return it.
                QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(action).center());
                // Leaves before the close() below, which is only for a menu without a matching
                // enabled entry. There exec() ends with no choice and the test fails on its
                // expectations instead of waiting for ever.
                return;
            }
        menu->close();
    };
}

// Fixture for the editor alone and for the whole panel. The editor tests build a
// CTechnicalDescripton on the stack. The panel tests first prepare the sheet, take a snapshot and
// the step count, open a panel through openPanel or openEdit, and finally compare the closed
// panel's result with that snapshot. The snapshot has to come before the opening, because opening
// can already add a description or renumber items.
class TechnicalDescriptionTest : public SheetPanelBench
{
protected:
    void SetUp() override
    {
        // A skip inside the base SetUp returns only from that function, so it has to be asked for
        // here before the designer is touched.
        SheetPanelBench::SetUp();
        if (IsSkipped())
            return;
        // The editor reads and writes the stored defaults: every test starts from the built-in ones.
        for (const QString& key : storedKeys) {
            // The key is registered before the next line changes its value.
            settings.restoreLater(descriptionKeyPrefix + key);
            Settings::getInstance()->restoreValue(descriptionKeyPrefix + key);
        }
        sheetDesigner->activateWindow();
        QApplication::setActiveWindow(sheetDesigner);
        // The view's centre, where a new description goes, lies below the projection's boxes.
        view()->fit(QRectF(100, 150, 500, 540));
        // Lets pending resize and paint events through before a test turns scene points into
        // pixels.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The panel was built with the designer and the command manager, so it goes before the
        // base class tears down its bench. Left to the destructor, it would go only after that.
        host.reset();
        SheetPanelBench::TearDown();
    }

    /// The front view of the three boxes: scene = origin + 2 (X, -Y) for a model point (X, Y).
    ProjectionPtr addFrontView()
    {
        // The view looks along Z with Y up. That is why front() can map model X to the right and
        // model Y upwards without touching Z.
        auto made = std::make_shared<ModelviewProjection>(project().get(), ModelviewProjection::PT_FRONT,
                                                          gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), false, false);
        made->init();
        QList<CompositionPtr> shown = boxes;
        made->set(project().get(), shown);
        made->createGraphicItem();
        // Added straight to the sheet without a command, so the projection belongs to the starting
        // state and not to the steps a test counts. Call addFrontView before shoot() and steps().
        sheet->addComponent(made);
        // The scale is relative to the calibrated one, so the wanted units per millimetre are
        // divided by it. The scale comes before the move, since the next line reads where the
        // origin lies at the final scale.
        made->setScale(float(UNITS_PER_MM / sheetview::CALIBRATED), false);
        // Moves by the difference between the wanted and the present origin, so the result does
        // not depend on where the projection was first put.
        made->translate(QVector2D(FRONT_ORIGIN - made->getOrigin()), false);
        // Kept for tests that build an arrow by hand or compare an arrow's projection. It stays
        // null in a test that does not call addFrontView.
        projection = made;
        return made;
    }
    // Sheet Y grows downwards, hence the minus. For example front(50, 10) is (150 + 100, 300 - 20)
    // = (250, 280).
    static QPointF front(double x, double y) { return FRONT_ORIGIN + QPointF(x, -y) * UNITS_PER_MM; }
    /// The middle of a box's front face in the front view.
    static QPointF faceOf(int box)
    {
        // The points are (160, 290), (250, 280) and (344, 286) on the sheet. An index other than 0
        // or 1 gives the third box, so a wrong index is not reported here.
        switch (box) {
        case 0:
            return front(5, 5);
        case 1:
            return front(50, 10);
        default:
            return front(97, 7);
        }
    }

    // Opens the panel without a description to edit. On a visible sheet that has none, this alone
    // adds one.
    SheetTechnicalDescription* openPanel()
    {
        return hosted(new SheetTechnicalDescription(sheetDesigner, &bench.manager));
    }
    // Opens the panel through its other constructor, on a given description. The tests then expect
    // the title and the step name to start with "Edit".
    SheetTechnicalDescription* openEdit(const SheetComponentPtr& edited)
    {
        return hosted(new SheetTechnicalDescription(edited, sheetDesigner, &bench.manager));
    }
    /// The panel in its tool-dock frame, shown beside the sheet window as the dock shows it.
    SheetTechnicalDescription* hosted(SheetTechnicalDescription* panel)
    {
        // Replaces the host of an earlier panel. A test that opens panels one after the other
        // closes the first with OK or Cancel and checks removed() before it opens the next.
        host = std::make_unique<PanelHost>(panel);
        // Placed beyond the right edge of the designer, so that the frame does not cover the sheet
        // view that receives the clicks.
        host->frame->move(sheetDesigner->frameGeometry().right() + 10, 0);
        host->frame->show();
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. After a failure here the test still goes on with the panel.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(host->frame.data(), 30000));
        // Checked before the panel is handed back, as the tests read the sheet right after
        // opening.
        EXPECT_TRUE(drained());
        return panel;
    }

    /// The scene point the view makes of a mouse at the scene point (pixel rounding).
    QPointF mouseOn(const QPointF& scene) const { return view()->mapToScene(view()->mapFromScene(scene)); }

    // Reads the sheet itself and not the panel, so a description that the panel knows but the
    // sheet lacks is noticed. The result keeps the sheet's component order.
    QList<DescriptionPtr> descriptionsOnSheet() const
    {
        QList<DescriptionPtr> found;
        for (const auto& component : *sheet->getComponents())
            if (component->getType() == SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE)
                found << std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component);
        return found;
    }
    QList<ArrowPtr> arrowsOnSheet() const
    {
        QList<ArrowPtr> found;
        for (const auto& component : *sheet->getComponents())
            if (component->getType() == SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE)
                found << std::dynamic_pointer_cast<DescriptionArrowSheet>(component);
        return found;
    }
    // As a plain number, so that it compares with the values 16 to 19 and with zero, and prints
    // readably on failure.
    int selectionMode() { return int(sheetDesigner->getSelectionMode()); }

    /// A description with an item for each box, put on the sheet as one step before the panel.
    DescriptionPtr storedDescription()
    {
        // Width 200 and title "Parts". The tests that cancel expect this title back.
        auto made = std::make_shared<TechnicalDescriptionSheet>(QFont(QStringLiteral("Arial"), 10), 200,
                                                                QStringLiteral("Parts"));
        made->setPosition(400.f, 200.f);
        // The description goes on the sheet before the items, since each AddDescriptionItem below
        // names it as its target.
        bench.run(std::make_shared<cmd::AddSheetComponent>(SheetComponentPtr(made), sheetDesigner));
        int number = 0;
        for (const auto& box : boxes) {
            auto item = std::make_shared<DescriptionItem>();
            // Only the item gets the name. The description's own table of given names stays empty,
            // which is why hasName() is false until a row is renamed.
            item->name = box->getCompositionName();
            // The path is what ties the item to its box. rowOf() looks the row up by the same
            // path.
            item->paths = {box->buildInternalPath()};
            // Incremented before use, so the items are numbered "1", "2" and "3" in the order of
            // the boxes.
            item->index = QString::number(++number);
            bench.run(std::make_shared<cmd::AddDescriptionItem>(sheetDesigner, made, item));
        }
        EXPECT_TRUE(drained());
        return made;
    }

    /// The composition row of a box in the items tree.
    static QTreeWidgetItem* rowOf(SheetTechnicalDescription* panel, const CompositionPtr& box)
    {
        // The search goes by path and not by text, so it finds the row again after a rename or a
        // change of the naming pattern.
        return panel->getDescriptionEditor()->getDescItemsManager()->getRowOfPath(box->buildInternalPath());
    }
    /// Types a new Name into the row's cell editor, opened with F2 on the Name cell, and confirms it.
    static void renameRow(SheetTechnicalDescription* panel, QTreeWidgetItem* row, const QString& name)
    {
        TreeWidget* tree = panel->getDescriptionEditor()->getDescItemsManager()->getTree();
        tree->setFocus();
        // F2 edits the current cell, so the column has to be made current together with the row.
        tree->setCurrentItem(row, CSheetTechnicalDescItems::columnName);
        QTest::keyClick(tree, Qt::Key_F2);
        // An item view creates its cell editor as a child of the viewport, not of the tree itself.
        auto* editor = tree->viewport()->findChild<QLineEdit*>();
        // A fatal assertion leaves only this helper, not the calling test. The test then fails
        // again where it looks for the new name.
        ASSERT_TRUE(editor) << "no cell editor opened";
        // Without the selection the typed text would be added to the old name instead of replacing
        // it.
        editor->selectAll();
        QTest::keyClicks(editor, name);
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt's item delegate queues the commit after Return, so the new name reaches the item only
        // when the event loop has run.
        QApplication::processEvents();
    }
    // Replaces the title as a user would, by typing over the selected text and confirming with
    // Return. The title is read back from the description and not from this field.
    static void retitle(SheetTechnicalDescription* panel, const QString& title)
    {
        QLineEdit* edit = panel->getDescriptionEditor()->getDescItemsManager()->getTitleEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, title);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }

    std::unique_ptr<PanelHost> host;
    ProjectionPtr projection;
};

// ---- the editor --------------------------------------------------------------------------------------

TEST_F(TechnicalDescriptionTest, theEditorStartsFromTheBuiltInDefaults)
{
    // The editor works without a panel, with the designer alone. SetUp has reset the stored keys,
    // so what shows here are the built-in values.
    CTechnicalDescripton editor(sheetDesigner);
    EXPECT_EQ(editor.getStartStyleList()->getCurrentText(), QStringLiteral("Arrow"));
    EXPECT_EQ(editor.getEndStyleList()->getCurrentText(), QStringLiteral("Underline"));
    EXPECT_EQ(editor.getNamingList()->getCurrentText(), QStringLiteral("Composition name"));
    EXPECT_TRUE(editor.getNamePattern().isEmpty());
    EXPECT_EQ(editor.getColor(), QColor(Qt::black));
    // Zero is "Arrow" at the start plus "Underline" at the end, the two texts checked above.
    EXPECT_EQ(int(editor.getArrowStyle()), 0);
    EXPECT_TRUE(editor.drawArrow());
    EXPECT_FALSE(editor.useAnonimComposition());
    EXPECT_TRUE(editor.useVirtualCompositions());
    EXPECT_TRUE(editor.compareParameters());
    // The switch is hidden yet still counts as on, so compareParameters() above is true without
    // the user having a way to change it here.
    EXPECT_TRUE(editor.getCompareParametersSwitch()->isHidden());
    // The unit is held both by the editor's field and by the items tree. The two have to agree
    // from the start, not only after the first change.
    EXPECT_EQ(editor.getUnitText(), editor.getDescItemsManager()->getUnitText());
    EXPECT_EQ(editor.getUnitText(), QStringLiteral("pcs"));
    // The items tree is the last tool of the first page.
    ASSERT_FALSE(editor.getBasicPage()->getTools().isEmpty());
    EXPECT_EQ(editor.getBasicPage()->getTools().last(), editor.getDescItemsManager());
    // A missing tab widget counts as zero pages, so the expectation fails instead of the test
    // crashing on a null pointer.
    EXPECT_EQ(editor.getTabWidget() ? editor.getTabWidget()->count() : 0, 2);
}

TEST_F(TechnicalDescriptionTest, theArrowStyleIsTheSumOfTheTwoLists)
{
    CTechnicalDescripton editor(sheetDesigner);
    struct Case
    {
        int style;
        const char* start;
        const char* end;
    };
    // The start list gives 0 for Arrow, 100 for Rectangle and 1000 for None. The end list gives 0
    // for Underline, 1 for Circle, 2 for Rectangle and 3 for None. So 1003 is None with None, and
    // 102 is Rectangle with Rectangle.
    const Case cases[] = {
        {1003, "None", "None"}, {102, "Rectangle", "Rectangle"}, {1, "Arrow", "Circle"}, {0, "Arrow", "Underline"}};
    for (const Case& c : cases) {
        editor.setArrowStyle(c.style);
        EXPECT_EQ(editor.getStartStyleList()->getCurrentText(), QString::fromLatin1(c.start)) << c.style;
        EXPECT_EQ(editor.getEndStyleList()->getCurrentText(), QString::fromLatin1(c.end)) << c.style;
        // Reads the style back from the lists, so the split into two entries and the sum are
        // checked against each other.
        EXPECT_EQ(int(editor.getArrowStyle()), c.style);
    }
    // "None" with "Underline", chosen by the user, is reported once per list.
    editor.setArrowStyle(1);
    // The spy starts only after setArrowStyle(1), so it counts nothing but the two choices below.
    QSignalSpy changes(&editor, &CTechnicalDescripton::signalChange);
    // Starting from style 1, both lists really change: Arrow to None, then Circle to Underline. A
    // combo box reports nothing when its present index is set again, so starting from style 0
    // would give one signal and not two.
    editor.getStartStyleList()->getComboBox()->setCurrentIndex(2);
    editor.getEndStyleList()->getComboBox()->setCurrentIndex(0);
    EXPECT_EQ(int(editor.getArrowStyle()), 1000);
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(TechnicalDescriptionTest, theNamingListKnowsFourPatternsAndIgnoresAnUnknownOne)
{
    // The key is asked for and not written out, so the expected patterns stay right if the key's
    // text changes.
    const QString code = Parameter::getSerialNumberParameterKey();
    CTechnicalDescripton editor(sheetDesigner);
    QSignalSpy renamed(&editor, &CTechnicalDescripton::signalChangeNameType);
    // With the key put in for %1 this has to match a list entry character by character.
    editor.setNamePattern(QStringLiteral("$%1$ $DYNcompositionTrName$").arg(code));
    EXPECT_EQ(editor.getNamingList()->getCurrentText(), QStringLiteral("Code number Composition name"));
    editor.setNamePattern(QStringLiteral("$nobody$"));
    EXPECT_EQ(editor.getNamingList()->getCurrentText(), QStringLiteral("Code number Composition name"))
        << "no entry holds it: no change";
    EXPECT_EQ(renamed.count(), 0) << "setting a pattern is silent";
    // Choosing in the combo box is the user's way and does report the change, unlike
    // setNamePattern() above.
    editor.getNamingList()->getComboBox()->setCurrentIndex(1);
    EXPECT_EQ(renamed.count(), 1);
    // This entry holds both names inside one pair of dollar signs, separated by a bar. The pattern
    // set earlier has a pair for each name, so the two entries are different patterns.
    EXPECT_EQ(editor.getNamePattern(), QStringLiteral("$%1|DYNcompositionTrName$").arg(code));

    // A stored pattern that no entry holds leaves the first entry.
    settings.set(descriptionKeyPrefix + QStringLiteral("Element name according to"), QStringLiteral("$nobody$"));
    // A second editor is needed, because the stored pattern is read when an editor is built.
    CTechnicalDescripton stored(sheetDesigner);
    EXPECT_EQ(stored.getNamingList()->getCurrentText(), QStringLiteral("Composition name"));
}

TEST_F(TechnicalDescriptionTest, theBruxEditionNamesByCodeNumberAndCompositionNameUntilSomethingIsStored)
{
    const QString providerKey = QStringLiteral("Library.Provider (application restart is required)");
    settings.set(providerKey, QStringLiteral("BRUX"));
    // The edition is worked out again from the setting. Storing the provider alone would not
    // change what System reports.
    System::getInstance()->initLocale();
    // Kept in a variable and checked at the very end, so that the provider is put back before a
    // failure is reported.
    const bool brux = System::isBruxProvider();
    {
        CTechnicalDescripton editor(sheetDesigner);
        EXPECT_EQ(editor.getNamingList()->getCurrentText(), QStringLiteral("Code number Composition name"));
    }
    // A stored pattern has to win over the edition's own default. Entry 3 is used because it is
    // the default of neither case.
    settings.set(descriptionKeyPrefix + QStringLiteral("Element name according to"),
                 CTechnicalDescripton::namingPatterns().at(3));
    {
        CTechnicalDescripton editor(sheetDesigner);
        EXPECT_EQ(editor.getNamingList()->getCurrentText(), QStringLiteral("Composition name Code number"));
    }
    Settings::getInstance()->restoreValue(providerKey);
    Settings::getInstance()->setValue(providerKey, QStringLiteral("KORVAN"));
    // The edition is state of the whole process, so it has to be worked out once more after the
    // setting is changed back. Otherwise later tests would start with the wrong naming default.
    System::getInstance()->initLocale();
    // If this fails, the first expectation above was not made under the intended edition.
    EXPECT_TRUE(brux) << "the provider setting did not make the BRUX edition current";
}

TEST_F(TechnicalDescriptionTest, onlyAddNewCanBeHiddenAndTheButtonsReportTheirKeys)
{
    CTechnicalDescripton editor(sheetDesigner);
    // The buttons are found by the data they carry, the enum value, and not by position or text.
    QToolButton* addNew = editor.getButtons()->getButtonFromData(QVariant(int(CTechnicalDescripton::AddNew)));
    QToolButton* autoGenerate =
        editor.getButtons()->getButtonFromData(QVariant(int(CTechnicalDescripton::AutoGenerate)));
    ASSERT_TRUE(addNew && autoGenerate);
    EXPECT_EQ(addNew->text(), QStringLiteral("Add new"));
    EXPECT_EQ(autoGenerate->toolTip(), QStringLiteral("Auto generate"));
    // The button starts an action and must not keep a pressed state.
    EXPECT_FALSE(addNew->isCheckable());

    editor.hideAddNewTechnicalDescButton(true);
    // isHidden() and not isVisible(), because the editor itself is never shown here. In a window
    // that is not shown, isVisible() is false for every child, hidden or not.
    EXPECT_TRUE(addNew->isHidden());
    EXPECT_FALSE(autoGenerate->isHidden());
    editor.hideAddNewTechnicalDescButton(false);
    EXPECT_FALSE(addNew->isHidden());

    QList<int> clicked;
    QObject::connect(&editor, &CTechnicalDescripton::signalActionButtonClicked, &editor,
                     [&](CTechnicalDescripton::ActionButtonType type) { clicked << int(type); });
    QTest::mouseClick(autoGenerate, Qt::LeftButton);
    QTest::mouseClick(addNew, Qt::LeftButton);
    // Auto generate was clicked first, so the keys arrive as 1 and then 0.
    EXPECT_EQ(clicked, (QList<int>{1, 0}));
}

TEST_F(TechnicalDescriptionTest, eachUnitChangeWithACurrentDescriptionHandsOutOneUnitCommand)
{
    CTechnicalDescripton editor(sheetDesigner);
    QList<std::shared_ptr<cmd::Base>> handed;
    // The commands are only collected and never run, which lets the end of the test show that the
    // editor itself leaves the description alone.
    QObject::connect(&editor, &CTechnicalDescripton::signalExecuteCommand, &editor,
                     [&](std::shared_ptr<cmd::Base> command) { handed << command; });
    QLineEdit* unit = editor.getUnitEditor()->getLineEdit();

    // Without a description only the tree's unit follows.
    unit->selectAll();
    // The selected "pcs" is replaced by "x". With no description set there is nothing to edit, so
    // no command is handed out.
    QTest::keyClicks(unit, QStringLiteral("x"));
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_EQ(editor.getDescItemsManager()->getUnitText(), QStringLiteral("x"));

    auto description = std::make_shared<TechnicalDescriptionSheet>(QFont(), 200, QStringLiteral("T"));
    editor.getDescItemsManager()->setTechnicalDescriptionSheet(description);
    // Two key strokes change the text twice, to "xy" and then to "xyz". Each change gives its own
    // command with the whole unit, not just the added letter.
    QTest::keyClicks(unit, QStringLiteral("yz"));
    ASSERT_EQ(handed.size(), 2) << "one command per change of the text";
    for (const auto& command : handed) {
        auto edit = std::dynamic_pointer_cast<cmd::EditSheetComponent>(command);
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->getComponent(), description);
    }
    // The command carries the new state as a description of its own. The last one has to hold the
    // full text.
    auto last = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(
        std::dynamic_pointer_cast<cmd::EditSheetComponent>(handed.last())->getNewAttributes());
    ASSERT_TRUE(last);
    EXPECT_EQ(last->getUnit(), QStringLiteral("xyz"));
    EXPECT_EQ(description->getUnit(), QStringLiteral("pcs")) << "the editor runs nothing itself";

    // Setting the unit runs the same change; blocked signals reach nobody.
    {
        // Blocks the signals of the editor only, not those of its child widgets. The command
        // therefore reaches nobody, while the items tree still takes over "mm".
        const QSignalBlocker blocker(&editor);
        editor.setUnitText(QStringLiteral("mm"));
    }
    EXPECT_EQ(handed.size(), 2);
    EXPECT_EQ(editor.getDescItemsManager()->getUnitText(), QStringLiteral("mm"));
    // The same call without the blocker raises the count from 2 to 3, so it was the blocker that
    // kept the earlier command back.
    editor.setUnitText(QStringLiteral("kg"));
    EXPECT_EQ(handed.size(), 3);
}

TEST_F(TechnicalDescriptionTest, saveAsDefaultGivesANewEditorTheSameLook)
{
    // Declared outside the block, because it is compared after the first editor is gone.
    QFont font;
    QColor colour(20, 130, 60);
    {
        CTechnicalDescripton editor(sheetDesigner);
        editor.setArrowStyle(102);
        // Takes the second family in the list, or the first if there is only one: with a count of
        // 1, qMin(1, 0) gives 0. This avoids relying on a font that the machine may not have.
        const QString family = editor.getFontEditor()->getFamilyField()->itemText(
            qMin(1, editor.getFontEditor()->getFamilyField()->count() - 1));
        QFont chosen(family, 14);
        // 75 is QFont::Bold on the 0 to 99 scale, so storing the bold flag is enough to get the
        // same weight back.
        chosen.setWeight(75);
        chosen.setItalic(true);
        chosen.setUnderline(true);
        editor.setFontValue(chosen);
        editor.setColor(colour);
        editor.getNamingList()->getComboBox()->setCurrentIndex(3);
        // Read back from the editor and not taken from the chosen font, since the font field may
        // settle on another family name.
        font = editor.getFont();
        // The button stores the look. The block then ends, so the second editor can get its values
        // only from the settings.
        QTest::mouseClick(editor.getAdvancedPage()->getSetDefaultButton(), Qt::LeftButton);
    }
    CTechnicalDescripton again(sheetDesigner);
    EXPECT_EQ(int(again.getArrowStyle()), 102);
    EXPECT_EQ(again.getFont().family(), font.family());
    EXPECT_EQ(again.getFont().pointSize(), 14);
    EXPECT_EQ(again.getFont().weight(), 75);
    EXPECT_TRUE(again.getFont().italic());
    EXPECT_TRUE(again.getFont().underline());
    // Strikeout is the one flag that was not set, so a mix-up between the stored font flags would
    // show here.
    EXPECT_FALSE(again.getFont().strikeOut());
    EXPECT_EQ(again.getColor(), colour);
    EXPECT_EQ(again.getNamingList()->getCurrentText(), QStringLiteral("Composition name Code number"));
}

// ---- the panel ---------------------------------------------------------------------------------------

TEST_F(TechnicalDescriptionTest, openingOnASheetWithoutDescriptionAddsOneAtTheViewCentre)
{
    // Taken before the panel opens, because opening already adds the description, and that has to
    // count as part of the panel's single step.
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    SheetTechnicalDescription* panel = openPanel();
    EXPECT_EQ(panel->getLabelTitle()->text(), QStringLiteral("Technical description"));

    const QList<DescriptionPtr> made = descriptionsOnSheet();
    // Fatal, because first() on an empty list is not allowed.
    ASSERT_EQ(made.size(), 1);
    const DescriptionPtr description = made.first();
    EXPECT_EQ(description->getDescriptionName(), QStringLiteral("Technical description:"));
    EXPECT_EQ(description->getWidth(), 200);
    EXPECT_EQ(panel->getDescriptionEditor()->getDescItemsManager()->getTechcnicalDescSheet(), description);
    // Asked from the viewport and not computed, as the view keeps its own proportions. The
    // rectangle fitted in SetUp has its middle at (350, 420).
    const QPointF centre = view()->mapToScene(view()->viewport()->rect().center());
    EXPECT_LT(QLineF(description->getGlobalBoundingRect().center(), centre).length(), 8.0)
        << "at the centre of the visible sheet";
    EXPECT_TRUE(panel->getComponents().contains(description));
    // The mode is 16 for this panel, plus 1 with anonymous compositions and 2 with virtual ones,
    // so here it is 18.
    EXPECT_EQ(selectionMode(), int(DesignerSheet::DESCRIPTION_VIRTUAL_SELECTION)) << "virtual on, anonymous off";

    expectOneStep(*host, before, stepsBefore, QStringLiteral("Technical description"));
    // The panel is closed by now, and the sheet must not stay in the description's selection mode.
    EXPECT_EQ(selectionMode(), 0);
}

TEST_F(TechnicalDescriptionTest, theSwitchesSetTheSelectionModeAndClosingSetsZero)
{
    SheetTechnicalDescription* panel = openPanel();
    CTechnicalDescripton* editor = panel->getDescriptionEditor();
    struct Case
    {
        bool anonymous;
        bool virtualOnes;
        int mode;
    };
    // The panel starts with anonymous off and virtual on. In this order each case flips exactly
    // one switch, so each expected mode is the effect of that switch: 18 + 1 = 19, 19 - 2 = 17, 17
    // - 1 = 16, 16 + 2 = 18.
    const Case cases[] = {{true, true, 19}, {true, false, 17}, {false, false, 16}, {false, true, 18}};
    for (const Case& c : cases) {
        // The slot flips the switch and does not set it, so it may be called only when the present
        // value differs.
        if (editor->useAnonimComposition() != c.anonymous)
            editor->getAnonymousSwitch()->slotSetChangeInvert();
        if (editor->useVirtualCompositions() != c.virtualOnes)
            editor->getVirtualSwitch()->slotSetChangeInvert();
        EXPECT_EQ(selectionMode(), c.mode) << c.anonymous << " " << c.virtualOnes;
    }
    // Both flags are on when Cancel comes, so a zero afterwards shows that neither of them is left
    // behind.
    editor->getAnonymousSwitch()->slotSetChangeInvert();
    EXPECT_EQ(selectionMode(), 19);
    host->cancel();
    ASSERT_TRUE(host->removed());
    EXPECT_EQ(selectionMode(), 0);
    EXPECT_TRUE(descriptionsOnSheet().isEmpty()) << "Cancel takes the new description away";
}

TEST_F(TechnicalDescriptionTest, aClickOnACompositionAddsAnItemWhoseArrowStartsAtTheClick)
{
    addFrontView();
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    SheetTechnicalDescription* panel = openPanel();
    // Fatal in the next line, since the rest of the test reads the description's items.
    const DescriptionPtr description = panel->getDescriptionEditor()->getDescItemsManager()->getTechcnicalDescSheet();
    ASSERT_TRUE(description);

    const QPointF onBox = faceOf(1);
    click(onBox);
    // The current arrow is the one still being placed. It exists from the click on a composition
    // until the click that puts its text down.
    const ArrowPtr arrow = panel->getCurrentArrow();
    ASSERT_TRUE(arrow) << "no item from the click";
    ASSERT_EQ(description->getItems()->size(), 1);
    const auto item = description->getItems()->first();
    EXPECT_EQ(item->paths, QList<CompositionPath>{boxes.at(1)->buildInternalPath()});
    EXPECT_EQ(item->name, TechnicalDescriptionSheet::getCompositionName(boxes.at(1), QString()));
    EXPECT_EQ(item->index, QStringLiteral("1"));
    // The arrow is known in two places, in the item's list and as a component of the sheet. Both
    // have to hold the same object.
    EXPECT_EQ(item->arrows, QList<ArrowPtr>{arrow});
    EXPECT_EQ(arrow->getDescription(), QStringLiteral("1"));
    EXPECT_EQ(arrow->getModelviewProjection(), projection);
    EXPECT_EQ(arrowsOnSheet(), QList<ArrowPtr>{arrow});
    // Added where the user clicked, not at the view's centre.
    EXPECT_LT(QLineF(arrow->getArrowPoint(), mouseOn(onBox)).length(), 1.5);
    EXPECT_LT(QLineF(arrow->getTextPoint(), mouseOn(onBox)).length(), 1.5);
    EXPECT_LT(QLineF(panel->getArrowAnchor(), arrow->getArrowPoint()).length(), 1e-6);

    // The text follows the mouse, the arrow keeps pointing at the box; a click places it.
    const QPointF away = EMPTY;
    // The move has to come before the click, so that the text following the mouse can be checked
    // while the arrow is still current.
    moveTo(away);
    EXPECT_LT(QLineF(arrow->getTextPoint(), mouseOn(away)).length(), 2.5);
    EXPECT_LT(QLineF(arrow->getArrowPoint(), mouseOn(onBox)).length(), 1.5);
    click(away);
    EXPECT_FALSE(panel->getCurrentArrow());

    const QPointF placed = arrow->getTextPoint();
    moveTo(QPointF(200, 180));
    // Exact equality is right here, because a placed arrow must not be moved at all.
    EXPECT_EQ(arrow->getTextPoint(), placed) << "placed arrows stay";

    const QTreeWidgetItem* row = rowOf(panel, boxes.at(1));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(CSheetTechnicalDescItems::columnIndex), QStringLiteral("1"));
    expectOneStep(*host, before, stepsBefore, QStringLiteral("Technical description"));
}

TEST_F(TechnicalDescriptionTest, threeCompositionsUnderTheClickAreOfferedInAMenu)
{
    addFrontView();
    // The designer finds all three boxes under the click, as for compositions inside each other.
    sheetDesigner->setCompositionFinder([this](float, float, float, gp_Quaternion, bool, bool, bool) {
        return QList<CompositionPtr>{boxes.at(0), boxes.at(1), boxes.at(2)};
    });
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    SheetTechnicalDescription* panel = openPanel();
    // Switches anonymous compositions on as well, which takes the mode from 18 to 19.
    panel->getDescriptionEditor()->getAnonymousSwitch()->slotSetChangeInvert();
    ASSERT_EQ(selectionMode(), 19);
    const DescriptionPtr description = panel->getDescriptionEditor()->getDescItemsManager()->getTechcnicalDescSheet();
    ASSERT_TRUE(description);

    QStringList offered;
    {
        // Installed before the click, because the menu's exec() blocks inside it and nobody else
        // could close the menu. The block removes this answerer before the next one is made.
        zoktest::WidgetAnswerer dismiss([&](QWidget* widget) {
            if (auto* menu = qobject_cast<QMenu*>(widget)) {
                for (QAction* action : menu->actions())
                    offered << action->text();
                menu->close();
            }
        });
        click(faceOf(1));
    }
    EXPECT_EQ(offered, (QStringList{QStringLiteral("box a"), QStringLiteral("box b"), QStringLiteral("box c")}));
    EXPECT_TRUE(description->getItems()->isEmpty()) << "a dismissed menu adds nothing";
    EXPECT_TRUE(arrowsOnSheet().isEmpty());
    EXPECT_FALSE(panel->getCurrentArrow());

    {
        // The last entry is chosen while the click lies on the second box. The item can thus come
        // only from the menu, not from the position or from taking the first candidate.
        zoktest::WidgetAnswerer choose(clickMenuEntry(QStringLiteral("box c")));
        click(faceOf(1));
    }
    ASSERT_EQ(description->getItems()->size(), 1);
    EXPECT_EQ(description->getItems()->first()->paths, QList<CompositionPath>{boxes.at(2)->buildInternalPath()});
    EXPECT_EQ(arrowsOnSheet().size(), 1);
    // Puts the arrow down, so that none is still following the mouse when the panel closes.
    click(EMPTY);
    expectOneStep(*host, before, stepsBefore, QStringLiteral("Technical description"));
}

TEST_F(TechnicalDescriptionTest, withArrowsOffAClickAddsTheItemAlone)
{
    addFrontView();
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    SheetTechnicalDescription* panel = openPanel();
    CInvert* arrows = panel->getDescriptionEditor()->getDrawArrowsSwitch();
    // The switch is on by default, so one flip turns it off. The next line makes sure of that.
    arrows->slotSetChangeInvert();
    ASSERT_FALSE(panel->getDescriptionEditor()->drawArrow());

    click(faceOf(0));
    const DescriptionPtr description = panel->getDescriptionEditor()->getDescItemsManager()->getTechcnicalDescSheet();
    ASSERT_TRUE(description);
    ASSERT_EQ(description->getItems()->size(), 1);
    EXPECT_EQ(description->getItems()->first()->paths, QList<CompositionPath>{boxes.at(0)->buildInternalPath()});
    EXPECT_TRUE(description->getItems()->first()->arrows.isEmpty());
    EXPECT_TRUE(arrowsOnSheet().isEmpty());
    // With no arrow to place, one click is the whole action, and no second click is needed before
    // closing.
    EXPECT_FALSE(panel->getCurrentArrow());
    expectOneStep(*host, before, stepsBefore, QStringLiteral("Technical description"));
}

TEST_F(TechnicalDescriptionTest, autoGenerateWithoutDescriptionAddsOneAndAttachesEveryRow)
{
    // Opened while the sheet is hidden: no description is added.
    sheetDesigner->hide();
    // Here the snapshot holds a sheet without a description, and opening must leave it so. What
    // Auto generate adds is then the whole change.
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    SheetTechnicalDescription* panel = openPanel();
    EXPECT_TRUE(descriptionsOnSheet().isEmpty());
    sheetDesigner->show();
    // The button is clicked only once the designer is really on screen again, since a hidden sheet
    // is what kept the description from being added.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheetDesigner, 30000));

    QToolButton* autoGenerate = panel->getDescriptionEditor()->getButtons()->getButtonFromData(
        QVariant(int(CTechnicalDescripton::AutoGenerate)));
    ASSERT_TRUE(autoGenerate);
    QTest::mouseClick(autoGenerate, Qt::LeftButton);
    ASSERT_TRUE(drained());

    const QList<DescriptionPtr> made = descriptionsOnSheet();
    ASSERT_EQ(made.size(), 1);
    // Gathered over all items, because an item holds a list of paths. The boxes are looked for
    // among the paths, whatever rows they ended up in.
    QList<CompositionPath> named;
    for (const auto& item : *made.first()->getItems())
        named += item->paths;
    for (const auto& box : boxes)
        EXPECT_TRUE(named.contains(box->buildInternalPath())) << box->getCompositionName().toStdString();
    // One item per top-level row, numbered in order.
    EXPECT_EQ(made.first()->getItems()->size(),
              panel->getDescriptionEditor()->getDescItemsManager()->getTree()->topLevelItemCount());
    // Counts from 1, so the first item has to be "1" and the last one the number of items.
    int number = 0;
    for (const auto& item : *made.first()->getItems())
        EXPECT_EQ(item->index, QString::number(++number));
    expectOneStep(*host, before, stepsBefore, QStringLiteral("Technical description"));
}

TEST_F(TechnicalDescriptionTest, cancelAfterRenamingItemsAndTheTitleOfAnEditedDescriptionRestoresBoth)
{
    const DescriptionPtr description = storedDescription();
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    // A copy taken before the rename, so that it still holds the old name afterwards.
    const QString firstName = description->getItems()->first()->name;

    SheetTechnicalDescription* panel = openEdit(description);
    EXPECT_EQ(panel->getLabelTitle()->text(), QStringLiteral("Edit technical description"));
    EXPECT_EQ(panel->getEditedDescription(), description);
    QTreeWidgetItem* row = rowOf(panel, boxes.at(0));
    ASSERT_TRUE(row);
    renameRow(panel, row, QStringLiteral("Main switch"));
    retitle(panel, QStringLiteral("Parts of the door"));
    ASSERT_EQ(description->getItems()->first()->name, QStringLiteral("Main switch"));
    // A rename goes to two places, the item's own name and the description's table of names by
    // path. Cancel has to undo both, and they are checked separately below.
    EXPECT_EQ(description->getName(boxes.at(0)->buildInternalPath()), QStringLiteral("Main switch"));
    EXPECT_EQ(description->getDescriptionName(), QStringLiteral("Parts of the door"));

    expectCancelled(*host, before, stepsBefore);
    EXPECT_EQ(description->getItems()->first()->name, firstName);
    // The table had no entry for this path before the panel opened. Restoring the old text in it
    // would not be enough; the entry has to be gone.
    EXPECT_FALSE(description->hasName(boxes.at(0)->buildInternalPath()));
    EXPECT_EQ(description->getDescriptionName(), QStringLiteral("Parts"));
}

TEST_F(TechnicalDescriptionTest, renamingItemsAndTheTitleIsOneUndoStep)
{
    const DescriptionPtr description = storedDescription();
    const Snapshot before = shoot();
    const int stepsBefore = steps();

    SheetTechnicalDescription* panel = openEdit(description);
    // The third item is used, so a rename that always hits the first row would be noticed.
    renameRow(panel, rowOf(panel, boxes.at(2)), QStringLiteral("Socket"));
    retitle(panel, QStringLiteral("Door"));
    expectOneStep(*host, before, stepsBefore, QStringLiteral("Edit technical description"));
    EXPECT_EQ(description->getDescriptionName(), QStringLiteral("Door"));
    EXPECT_EQ(description->getItems()->at(2)->name, QStringLiteral("Socket"));
}

TEST_F(TechnicalDescriptionTest, setDefaultNameRunsInsideThePanelStep)
{
    const DescriptionPtr description = storedDescription();
    const CompositionPath path = boxes.at(1)->buildInternalPath();
    {
        // The first panel only prepares the state: confirmed with OK, it leaves "Relay" as a name
        // given by the user, which the second panel can then take back.
        SheetTechnicalDescription* panel = openEdit(description);
        renameRow(panel, rowOf(panel, boxes.at(1)), QStringLiteral("Relay"));
        host->ok();
        ASSERT_TRUE(drained());
        ASSERT_TRUE(host->removed());
    }
    ASSERT_EQ(description->getName(path), QStringLiteral("Relay"));
    // Taken after the first panel is closed, so its step is not counted with the second one.
    const Snapshot before = shoot();
    const int stepsBefore = steps();

    SheetTechnicalDescription* panel = openEdit(description);
    CSheetTechnicalDescItems* items = panel->getDescriptionEditor()->getDescItemsManager();
    QTreeWidgetItem* row = rowOf(panel, boxes.at(1));
    ASSERT_TRUE(row);
    {
        // The menu opens and blocks inside itemMouseRBRelease(), so the answer has to be ready
        // before that call.
        zoktest::WidgetAnswerer answer(clickMenuEntry(QStringLiteral("Set default name")));
        items->itemMouseRBRelease(row, CSheetTechnicalDescItems::columnName);
    }
    // The effect is there at once, while the panel is still open. After Cancel below, the given
    // name has to be back in the table and in the item.
    EXPECT_FALSE(description->hasName(path));
    EXPECT_EQ(description->getItems()->at(1)->name,
              TechnicalDescriptionSheet::getCompositionName(boxes.at(1), QString()));
    expectCancelled(*host, before, stepsBefore);
    EXPECT_EQ(description->getName(path), QStringLiteral("Relay"));
    EXPECT_EQ(description->getItems()->at(1)->name, QStringLiteral("Relay"));
}

TEST_F(TechnicalDescriptionTest, theEditorsLookReachesTheDescriptionAndItsArrows)
{
    addFrontView();
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    SheetTechnicalDescription* panel = openPanel();
    click(faceOf(2));
    // The arrow is put down first. The changes below then have to reach an arrow that is already
    // placed, not just the one in hand.
    click(EMPTY);
    const QList<ArrowPtr> arrows = arrowsOnSheet();
    ASSERT_EQ(arrows.size(), 1);

    CTechnicalDescripton* editor = panel->getDescriptionEditor();
    editor->getStartStyleList()->getComboBox()->setCurrentIndex(1);
    editor->getEndStyleList()->getComboBox()->setCurrentIndex(1);
    // Entry 1 of the start list gives 100 and entry 1 of the end list gives 1.
    EXPECT_EQ(int(arrows.first()->getArrowStyle()), 101);
    {
        // The colour dialog is modal, so its answer has to be waiting before the button is
        // clicked.
        zoktest::WidgetAnswerer answer(zoktest::WidgetAnswerer::chooseColor(QColor(200, 0, 0)));
        editor->getColorEditor()->getColorButton()->click();
    }
    const DescriptionPtr description = editor->getDescItemsManager()->getTechcnicalDescSheet();
    ASSERT_TRUE(description);
    EXPECT_EQ(description->getColor(), QColor(200, 0, 0));
    EXPECT_EQ(arrows.first()->getColor(), QColor(200, 0, 0));
    expectOneStep(*host, before, stepsBefore, QStringLiteral("Technical description"));
}

TEST_F(TechnicalDescriptionTest, anotherNamingEntryRenamesTheItemsInOneStep)
{
    const DescriptionPtr description = storedDescription();
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    SheetTechnicalDescription* panel = openEdit(description);
    CTechnicalDescripton* editor = panel->getDescriptionEditor();

    editor->getNamingList()->getComboBox()->setCurrentIndex(3);
    ASSERT_TRUE(drained());
    const QString pattern = CTechnicalDescripton::namingPatterns().at(3);
    EXPECT_EQ(description->getNamePattern(), pattern);
    EXPECT_EQ(editor->getDescItemsManager()->getNamePattern(), pattern);
    const QTreeWidgetItem* row = rowOf(panel, boxes.at(0));
    ASSERT_TRUE(row);
    // Computed by the same function with the same pattern, so the test does not depend on what the
    // boxes carry as a code number.
    const QString expected = TechnicalDescriptionSheet::getCompositionName(boxes.at(0), pattern);
    EXPECT_EQ(row->text(CSheetTechnicalDescItems::columnName), expected);
    // The row and the stored item have to change together. A new text in the tree alone would be
    // lost with the panel.
    EXPECT_EQ(description->getItems()->first()->name, expected);
    expectOneStep(*host, before, stepsBefore, QStringLiteral("Edit technical description"));
}

TEST_F(TechnicalDescriptionTest, anEditedDescriptionFillsTheEditorAndAnotherOneChosenInTheListTakesItsPlace)
{
    addFrontView();
    const DescriptionPtr first = storedDescription();
    // The second description: its own look, one item with an arrow in the front view.
    auto second =
        std::make_shared<TechnicalDescriptionSheet>(QFont(QStringLiteral("Arial"), 16), 200, QStringLiteral("Second"));
    second->setPosition(400.f, 500.f);
    second->setColor(QColor(0, 0, 200));
    second->setUnit(QStringLiteral("szt"));
    bench.run(std::make_shared<cmd::AddSheetComponent>(SheetComponentPtr(second), sheetDesigner));
    auto item = std::make_shared<DescriptionItem>();
    item->name = QStringLiteral("Lamp");
    item->paths = {boxes.at(2)->buildInternalPath()};
    // With two descriptions on the sheet the index is the description's number, a dot and the
    // item's number.
    item->index = QStringLiteral("2.1");
    // The text stands at (420, 150) and the tip at (344, 286), the middle of the third box. Style
    // 102 differs from the default 0, so the editor can have it only from this arrow.
    auto arrow = std::make_shared<DescriptionArrowSheet>(projection, item->paths.first(), QStringLiteral("2.1"),
                                                         QPointF(420, 150), faceOf(2), QFont(),
                                                         DescriptionArrowSheet::DescriptionArrowStyle(102));
    item->arrows << arrow;
    bench.run(std::make_shared<cmd::AddDescriptionItem>(sheetDesigner, second, item));
    bench.run(std::make_shared<cmd::AddSheetComponent>(SheetComponentPtr(arrow), sheetDesigner));
    ASSERT_TRUE(drained());
    const Snapshot before = shoot();
    const int stepsBefore = steps();

    SheetTechnicalDescription* panel = openEdit(first);
    CTechnicalDescripton* editor = panel->getDescriptionEditor();
    CSheetTechnicalDescItems* items = editor->getDescItemsManager();
    EXPECT_EQ(items->getTechcnicalDescSheet(), first);
    EXPECT_EQ(items->getTechnicalDescriptionCount(), 2);
    EXPECT_EQ(editor->getFont().pointSize(), 10);

    QComboBox* list = items->getDescriptionCombo();
    ASSERT_EQ(list->count(), 2);
    // Chooses the second description in the list while the panel was opened for the first.
    list->setCurrentIndex(1);
    ASSERT_TRUE(drained());
    EXPECT_EQ(items->getTechcnicalDescSheet(), second);
    EXPECT_EQ(editor->getFont().pointSize(), 16);
    EXPECT_EQ(editor->getColor(), QColor(0, 0, 200));
    EXPECT_EQ(editor->getUnitText(), QStringLiteral("szt"));
    EXPECT_EQ(int(editor->getArrowStyle()), 102) << "the style of the first arrow";
    // The panel's components now belong to the second description: the description itself, then
    // its arrow. Nothing of the first may remain among them.
    EXPECT_EQ(panel->getComponents(), (QList<SheetComponentPtr>{second, arrow}));
    EXPECT_EQ(first->getItems()->first()->index, QStringLiteral("1.1"));
    // Loading a description into the editor changes nothing; Cancel also takes back the first
    // description's renumbering (1.1, 1.2, 1.3 while there are two).
    expectCancelled(*host, before, stepsBefore);
    EXPECT_EQ(first->getItems()->first()->index, QStringLiteral("1"));
}

TEST_F(TechnicalDescriptionTest, openingAndClosingUntouchedOnASheetWithADescriptionChangesNoStoredByteOrMark)
{
    addFrontView();
    const DescriptionPtr description = storedDescription();
    // An arrow in the front view for the first item, as a click makes one.
    auto arrow = std::make_shared<DescriptionArrowSheet>(projection, boxes.at(0)->buildInternalPath(),
                                                         QStringLiteral("1"), QPointF(420, 150), faceOf(0), QFont(),
                                                         DescriptionArrowSheet::DAS_HEAD_ARROW);
    description->getItems()->first()->arrows << arrow;
    bench.run(std::make_shared<cmd::AddSheetComponent>(SheetComponentPtr(arrow), sheetDesigner));
    // Names the user gave to many compositions: a table whose stored order follows its history.
    for (int i = 40; i > 0; --i) {
        CompositionPath path = boxes.at(i % 3)->buildInternalPath();
        // The added id makes each path different. Without it there would be only three keys, and
        // later names would meet earlier ones.
        path.internalIds << i;
        description->addNewName(path, QStringLiteral("part %1").arg(i));
    }
    ASSERT_TRUE(drained());
    struct Case
    {
        const char* name;
        bool edit;
        bool ok;
    };
    // The four cases run one after the other on the same sheet, each with its own snapshot. A
    // panel that closes with OK is held to the same rule as a cancelled one.
    for (const Case& c : {Case{"the panel, Cancel", false, false}, Case{"the panel, OK", false, true},
                          Case{"the edit panel, Cancel", true, false}, Case{"the edit panel, OK", true, true}}) {
        SCOPED_TRACE(c.name);
        // Clears the change marks left by the preparation, so that isChangedAny() at the end
        // speaks only of this panel.
        project()->markSaved();
        const Snapshot before = shoot();
        const int stepsBefore = steps();
        if (c.edit)
            openEdit(description);
        else
            openPanel();
        // Compared already while the panel is open, so a change made on opening and taken back on
        // closing is noticed as well.
        EXPECT_TRUE(sameSnapshot(before, shoot())) << "opened";
        if (c.ok)
            host->ok();
        else
            host->cancel();
        ASSERT_TRUE(drained());
        ASSERT_TRUE(host->removed());
        EXPECT_TRUE(sameSnapshot(before, shoot())) << "closed";
        // Even OK must not leave an empty undo step when nothing was changed.
        EXPECT_EQ(steps(), stepsBefore);
        EXPECT_FALSE(project()->isChangedAny());
    }
}

} // namespace
