// The text panel of the sheet tools on a real sheet designer and the real command manager: a new text
// placed by clicks and typed into in the sheet view, existing texts edited alone, as clones or as
// unrelated texts, the format and rotation editors, Cancel and OK against the stored bytes of before,
// parameter keys filled after OK and the sheet's components held in place while the panel is open.
#include "sheetpanelsupport.h"

#include "command/cmd/addsheetcomponent.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/textgraphicsitem.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/selectionmanager.h"
#include "core/x/xcore/xqtsheetcore.h"
#include "gui/toolbox/component/cfontsetting.h"
#include "gui/toolbox/component/crotate.h"
#include "gui/toolbox/sheet/sheettext.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>

using namespace sheetpaneltest;

namespace {

using TextPtr = std::shared_ptr<TextSheet>;

// The comparison is strict: points (100, 100) and (100.6, 100.6) lie about 0.85 apart and count as
// near, while (100, 100) and (101, 100) lie exactly 1.0 apart and do not.
bool near(const QPointF& a, const QPointF& b, double tolerance = 1.0)
{
    return QLineF(a, b).length() < tolerance;
}

// Each test opens its panel through one of the open functions, drives it with click and type, and
// closes it through host. Only one PanelHost is kept. The next open builds the new panel and its
// host first, and the assignment then destroys the old host, so a test closes the earlier panel
// before it opens another.
class SheetTextTest : public SheetPanelBench
{
protected:
    void SetUp() override
    {
        SheetPanelBench::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before the designer is touched.
        if (IsSkipped())
            return;
        // Keyboard input needs an active window. The fitted area covers the scene points the tests
        // click, and the events are processed so that activation and the new view transform are in
        // effect before a point is mapped.
        sheetDesigner->activateWindow();
        QApplication::setActiveWindow(sheetDesigner);
        view()->fit(QRectF(0, 0, 600, 450));
        QApplication::processEvents();
    }

    // Opening the panel puts nothing on the sheet yet; the text comes with the first click.
    SheetText* openInsert()
    {
        auto* panel = new SheetText(sheetDesigner, &bench.manager);
        host = std::make_unique<PanelHost>(panel);
        return panel;
    }
    SheetText* openEdit(const SheetComponentPtr& edited)
    {
        auto* panel = new SheetText(edited, sheetDesigner, &bench.manager);
        host = std::make_unique<PanelHost>(panel);
        return panel;
    }
    SheetText* openEdit(const QList<SheetComponentPtr>& edited)
    {
        auto* panel = new SheetText(edited, sheetDesigner, &bench.manager);
        host = std::make_unique<PanelHost>(panel);
        return panel;
    }

    /// A left click at the scene point, as the user gives it in the sheet view.
    void click(const QPointF& scene)
    {
        // The mapping rounds to whole viewport pixels, so the scene point that is really hit can
        // differ a little from the one asked for. Tests therefore compare positions with clicked()
        // and near(), not with the raw numbers.
        const QPoint p = view()->mapFromScene(scene);
        QTest::mouseMove(view()->viewport(), p);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
        // A failed ASSERT here leaves only this helper; the test that called it goes on with its
        // next line.
        ASSERT_TRUE(drained());
    }
    /// Keys typed into the sheet view, which hands them to the text being edited.
    void type(const QString& keys)
    {
        // The keys are sent straight to the view, whichever widget has the focus. With no text in
        // edit mode they must change nothing, which the test with two unrelated texts relies on.
        QTest::keyClicks(view(), keys);
        ASSERT_TRUE(drained());
    }
    /// The scene point the designer makes of a click at the scene point (the grid may snap it).
    QPointF clicked(const QPointF& scene)
    {
        // Takes the same pixel rounding as click(), so only the designer's own conversion remains
        // to be compared. The result depends on the current view transform: call it before
        // anything can scroll the view.
        const QPoint p = view()->mapFromScene(scene);
        const gp_Pnt point = sheetDesigner->cursorToScenePosition(p.x(), p.y());
        return QPointF(point.X(), point.Y());
    }

    /// A text put on the sheet as one step of its own, before the panel.
    TextPtr placedText(const QString& text, const QPointF& at, const QColor& background = QColor(255, 255, 255, 0))
    {
        auto made =
            std::make_shared<TextSheet>(text, QFont(QStringLiteral("Arial"), 12), QColor(Qt::darkBlue), background);
        made->setExpression(text, false);
        made->setPosition(float(at.x()), float(at.y()));
        // The command adds a step to the history, so tests take their snapshot and step count
        // after placing the texts they start from.
        bench.run(std::make_shared<cmd::AddSheetComponent>(SheetComponentPtr(made), sheetDesigner));
        return made;
    }

    // Builds a new list at each call, leaving out components of other kinds. The entries share
    // ownership with the sheet, so comparing two lists compares object identity, not text content.
    QList<TextPtr> textsOnSheet() const
    {
        QList<TextPtr> found;
        for (const auto& component : *sheet->getComponents())
            if (auto text = std::dynamic_pointer_cast<TextSheet>(component))
                found << text;
        return found;
    }

    std::unique_ptr<PanelHost> host;
};

TEST_F(SheetTextTest, anEmptyNewTextFollowsTheClicksAndStaysOnceTyped)
{
    // Both values are taken before the panel opens, because the whole session, from the first
    // click to OK, has to count as one step against this state.
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    SheetText* panel = openInsert();
    EXPECT_EQ(panel->getLabelTitle()->text(), QStringLiteral("Inserting text"));
    EXPECT_TRUE(textsOnSheet().isEmpty());

    click(QPointF(100, 100));
    ASSERT_EQ(textsOnSheet().size(), 1);
    // The shared pointer is kept through the following clicks, so the later position checks show
    // that this same object moved or stayed.
    const TextPtr text = textsOnSheet().first();
    EXPECT_TRUE(near(text->getPosition().toPointF(), clicked(QPointF(100, 100))));
    EXPECT_TRUE(text->isEditModeOn());
    EXPECT_EQ(text->getBackgroundColor(), QColor(255, 255, 255, 0)) << "a new text's background is transparent";

    click(QPointF(250, 200));
    ASSERT_EQ(textsOnSheet().size(), 1) << "a second click makes no second text";
    EXPECT_TRUE(near(text->getPosition().toPointF(), clicked(QPointF(250, 200)))) << "the empty text moved";

    // Typing may scroll the view: the place is compared, not the click.
    const QVector2D placed = text->getPosition();
    type(QStringLiteral("Main switch"));
    EXPECT_EQ(text->getExpression(), QStringLiteral("Main switch"));
    // The click must neither move the text nor lose the cursor. The next keys prove the second
    // half: " 2" has to land at the end of "Main switch" and not replace it.
    click(QPointF(400, 300));
    EXPECT_EQ(text->getPosition(), placed) << "a typed text stays";
    type(QStringLiteral(" 2"));
    EXPECT_EQ(text->getExpression(), QStringLiteral("Main switch 2")) << "the click gave the focus back";

    expectOneStep(*host, before, stepsBefore, QStringLiteral("Inserting text"));
    // Read from the sheet again and not through the kept pointer, so the check covers what the
    // sheet holds after the step was made.
    ASSERT_EQ(textsOnSheet().size(), 1);
    EXPECT_EQ(textsOnSheet().first()->getText(), QStringLiteral("Main switch 2"));
    EXPECT_FALSE(textsOnSheet().first()->isEditModeOn());
}

TEST_F(SheetTextTest, aDoubleClickConfirmsOnlyBeforeAnyTextExists)
{
    // With a text the double click refocuses it and the panel stays.
    SheetText* panel = openInsert();
    click(QPointF(100, 100));
    // The signal is emitted directly, without mouse events, so no click comes along that would
    // place or move a text.
    emit sheetDesigner->signalDoubleClicked(gp_Pnt(100, 100, 0));
    EXPECT_FALSE(host->removed());
    type(QStringLiteral("kept"));
    EXPECT_EQ(panel->getTypedText()->getExpression(), QStringLiteral("kept"));
    // Cancel takes the typed text away again; the second half needs a sheet without texts, and its
    // step count is read only after this.
    host->cancel();
    ASSERT_TRUE(drained());
    ASSERT_TRUE(host->removed());

    const int stepsBefore = steps();
    openInsert();
    emit sheetDesigner->signalDoubleClicked(gp_Pnt(100, 100, 0));
    ASSERT_TRUE(drained());
    EXPECT_TRUE(host->removed()) << "the double click acted as OK";
    // Confirming with nothing placed closes the panel but must not record an empty step.
    EXPECT_EQ(steps(), stepsBefore);
    EXPECT_TRUE(textsOnSheet().isEmpty());
}

TEST_F(SheetTextTest, aTransparentBackgroundShowsOpaqueAndStaysTransparentAfterAFontChange)
{
    // Alpha 0 with a distinct colour: the editor must show 20, 120, 220 as opaque, yet the text
    // has to keep its alpha of 0. Writing the shown colour back with any format change would turn
    // the background solid blue.
    const TextPtr text = placedText(QStringLiteral("Feeder"), QPointF(100, 100), QColor(20, 120, 220, 0));
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    SheetText* panel = openEdit(text);
    EXPECT_EQ(panel->getLabelTitle()->text(), QStringLiteral("Editing text"));
    EXPECT_EQ(panel->getFontSetting()->getBackgroundColor(), QColor(20, 120, 220, 255));

    QComboBox* size = panel->getFontSetting()->getSizeField();
    const int twenty = size->findText(QStringLiteral("20"));
    // findText gives -1 when the size is not listed, and selecting index -1 would clear the field
    // and not pick a size.
    ASSERT_GE(twenty, 0);
    size->setCurrentIndex(twenty);
    ASSERT_TRUE(drained());
    EXPECT_EQ(text->getFont().pointSize(), 20);
    EXPECT_EQ(text->getBackgroundColor(), QColor(20, 120, 220, 0)) << "still transparent";

    // A colour the user chooses replaces it.
    panel->getFontSetting()->setBackgroundColorValue(QColor(Qt::yellow));
    // Applies the editor's current values to the text. The background now differs from the one
    // shown at opening, so this time it must reach the text, opaque.
    panel->fontSettingsChage();
    ASSERT_TRUE(drained());
    EXPECT_EQ(text->getBackgroundColor(), QColor(Qt::yellow));

    expectOneStep(*host, before, stepsBefore, QStringLiteral("Editing text"));
    EXPECT_EQ(text->getExpression(), QStringLiteral("Feeder"));
}

TEST_F(SheetTextTest, threeClonesTakeTheTypingTwoUnrelatedTextsOnlyTheFormat)
{
    // The loop below places one text on each of the pages 0 to 2, so two pages are added to the
    // first.
    addPage();
    addPage();
    QList<SheetComponentPtr> family;
    QList<QPointF> places;
    for (int page = 0; page < 3; ++page) {
        auto text = std::make_shared<TextSheet>(QStringLiteral("Panel A"), QFont(QStringLiteral("Arial"), 12),
                                                QColor(Qt::black));
        text->setExpression(QStringLiteral("Panel A"), false);
        family << text;
        // The places run parallel to family: the text at index i belongs to the place at index i.
        places << onPage(page, 80, 60);
    }
    // All three texts go in with a single command, which makes them one family; texts placed by
    // separate commands, as further down, are unrelated.
    bench.run(std::make_shared<cmd::AddSheetComponent>(family, sheetDesigner, places, true));
    const Snapshot before = shoot();
    const int stepsBefore = steps();

    SheetText* panel = openEdit(family);
    EXPECT_EQ(panel->getLabelTitle()->text(), QStringLiteral("Editing texts"));
    EXPECT_TRUE(panel->isSharedExpression());
    ASSERT_TRUE(panel->getTypedText());
    // The first key replaces the old content: the result is "Panel B", not "Panel APanel B".
    // Typing goes into one text, and each member must take the new expression while the panel is
    // still open.
    type(QStringLiteral("Panel B"));
    for (const auto& member : family)
        EXPECT_EQ(std::static_pointer_cast<TextSheet>(member)->getExpression(), QStringLiteral("Panel B"));
    expectOneStep(*host, before, stepsBefore, QStringLiteral("Editing texts"));
    for (const auto& member : family)
        EXPECT_EQ(std::static_pointer_cast<TextSheet>(member)->getText(), QStringLiteral("Panel B"));

    // Two texts of their own: nothing to type into, the format goes to both.
    const TextPtr first = placedText(QStringLiteral("One"), QPointF(100, 300));
    const TextPtr second = placedText(QStringLiteral("Two"), QPointF(300, 300));
    SheetText* pair = openEdit(QList<SheetComponentPtr>{first, second});
    EXPECT_FALSE(pair->isSharedExpression());
    // Without a shared expression there is no text to type into, so neither text may enter edit
    // mode.
    EXPECT_FALSE(pair->getTypedText());
    EXPECT_FALSE(first->isEditModeOn());
    EXPECT_FALSE(second->isEditModeOn());
    // These keys have no receiver. The checks after the bold click make sure they did not slip
    // into either text.
    type(QStringLiteral("xyz"));
    pair->getFontSetting()->getBoldButton()->click();
    ASSERT_TRUE(drained());
    for (const auto& text : {first, second}) {
        EXPECT_TRUE(text->getFont().bold());
        EXPECT_EQ(text->getExpression().contains(QStringLiteral("xyz")), false);
    }
    host->ok();
    ASSERT_TRUE(drained());
    EXPECT_EQ(first->getExpression(), QStringLiteral("One"));
    EXPECT_EQ(second->getExpression(), QStringLiteral("Two"));
}

TEST_F(SheetTextTest, rightTwiceTurnsAFlatTextUprightAndSeveralTextsTakeOneAngle)
{
    const TextPtr text = placedText(QStringLiteral("Upright"), QPointF(100, 100));
    SheetText* panel = openEdit(text);
    // The buttons are looked up by their data, "r" for right and "l" for left, so the test does
    // not depend on their order or icons.
    QToolButton* right = panel->getRotate()->getButtonFromData(QVariant(QStringLiteral("r")));
    ASSERT_TRUE(right);
    // One click turns by 45 degrees: 0 + 45 + 45 = 90.
    right->click();
    right->click();
    ASSERT_TRUE(drained());
    EXPECT_FLOAT_EQ(text->getAngle(), 90.0f);
    host->ok();
    ASSERT_TRUE(drained());

    const TextPtr a = placedText(QStringLiteral("a"), QPointF(100, 250));
    const TextPtr b = placedText(QStringLiteral("b"), QPointF(300, 250));
    // The angles are set on the texts directly, not by a command, so they are the starting state
    // that Cancel has to bring back.
    a->setAngle(30.0f);
    b->setAngle(180.0f);
    SheetText* pair = openEdit(QList<SheetComponentPtr>{a, b});
    // The new angle is worked out once from the first text, 30 - 45 = -15, and given to both.
    // Turned on its own, the second would be at 180 - 45 = 135. The negative value is kept as it
    // is and not wrapped to 345.
    pair->getRotate()->getButtonFromData(QVariant(QStringLiteral("l")))->click();
    ASSERT_TRUE(drained());
    EXPECT_FLOAT_EQ(a->getAngle(), -15.0f);
    EXPECT_FLOAT_EQ(b->getAngle(), -15.0f) << "the first text's angle less one step, for both";
    host->cancel();
    ASSERT_TRUE(drained());
    // Although both texts took one angle, each has to return to its own.
    EXPECT_FLOAT_EQ(a->getAngle(), 30.0f);
    EXPECT_FLOAT_EQ(b->getAngle(), 180.0f);
}

TEST_F(SheetTextTest, cancelRestoresTheOldTextEvenAfterAFormatChangeAndLeavesNoInsertedText)
{
    project()->addParameter(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false,
                                                     QStringLiteral("author"), QStringLiteral("Ada")));
    const TextPtr text = placedText(QStringLiteral("By $author$"), QPointF(100, 100));
    // Fills the shown text from the parameters: the expression stays "By $author$" while getText()
    // gives "By Ada". The snapshot is taken after this, so it holds the filled text.
    sheet->loadLabelsFromParameters();
    ASSERT_EQ(text->getText(), QStringLiteral("By Ada"));
    const Snapshot before = shoot();
    const int stepsBefore = steps();

    SheetText* panel = openEdit(text);
    // The panel must save the raw expression with its key. Saving "By Ada" would lose the link to
    // the parameter on Cancel.
    EXPECT_EQ(panel->getSavedExpression(), QStringLiteral("By $author$"));
    type(QStringLiteral("Typed"));
    ASSERT_EQ(text->getExpression(), QStringLiteral("Typed"));
    // A format change after typing must not make the typed text the one that Cancel comes back to.
    panel->getFontSetting()->getItalicButton()->click();
    ASSERT_TRUE(drained());
    type(QStringLiteral(" more"));
    host->cancel();
    ASSERT_TRUE(drained());
    ASSERT_TRUE(host->removed());

    // Both forms are checked: the expression with its key and the text with the value filled in
    // again.
    EXPECT_EQ(text->getExpression(), QStringLiteral("By $author$"));
    EXPECT_EQ(text->getText(), QStringLiteral("By Ada"));
    EXPECT_FALSE(text->getFont().italic());
    EXPECT_EQ(steps(), stepsBefore);
    EXPECT_TRUE(sameSnapshot(before, shoot()));
    EXPECT_FALSE(sheetDesigner->isTranslationDisabled());

    openInsert();
    click(QPointF(300, 300));
    type(QStringLiteral("never kept"));
    host->cancel();
    ASSERT_TRUE(drained());
    // The lists compare pointers, so the one remaining text must be the very object from before.
    // The first snapshot can still be used because the earlier Cancel had to restore it.
    EXPECT_EQ(textsOnSheet(), QList<TextPtr>{text}) << "the inserted text is gone";
    EXPECT_TRUE(sameSnapshot(before, shoot()));
    EXPECT_EQ(steps(), stepsBefore);
}

TEST_F(SheetTextTest, okAfterTypingEditedTextKeepsItWithTheCursorKeptAcrossAFormatChangeAndUndoBringsTheOldTextBack)
{
    const TextPtr text = placedText(QStringLiteral("Old"), QPointF(100, 100));
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    SheetText* panel = openEdit(text);
    type(QStringLiteral("New"));
    panel->getFontSetting()->getBoldButton()->click();
    ASSERT_TRUE(drained());
    // The cursor must still stand behind "New" after the bold click. Were the whole text selected
    // again, "er" would replace it; were the cursor at the start, the result would be "erNew".
    type(QStringLiteral("er"));
    expectOneStep(*host, before, stepsBefore, QStringLiteral("Editing text"));
    EXPECT_EQ(text->getExpression(), QStringLiteral("Newer"));
    EXPECT_TRUE(text->getFont().bold());
    // A single undo takes back the typing and the format together.
    bench.undo();
    EXPECT_EQ(text->getExpression(), QStringLiteral("Old"));
}

TEST_F(SheetTextTest, afterOkATextWithAParameterKeyShowsTheValue)
{
    project()->addParameter(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false,
                                                     QStringLiteral("author"), QStringLiteral("Ada")));
    SheetText* panel = openInsert();
    click(QPointF(150, 150));
    type(QStringLiteral("Drawn by $author$"));
    const TextPtr text = panel->getTypedText();
    ASSERT_TRUE(text);
    // The key stays visible during editing; a value filled in this early would get between the
    // user and the expression being typed.
    EXPECT_EQ(text->getText(), QStringLiteral("Drawn by $author$")) << "raw while typing";
    host->ok();
    ASSERT_TRUE(drained());
    EXPECT_EQ(text->getExpression(), QStringLiteral("Drawn by $author$"));
    // The test makes no call to load the labels, so OK itself has to bring the value in.
    EXPECT_EQ(text->getText(), QStringLiteral("Drawn by Ada"));
}

TEST_F(SheetTextTest, componentsCannotBeDraggedWhileThePanelIsOpen)
{
    const TextPtr standing = placedText(QStringLiteral("Standing"), QPointF(100, 100));
    const QVector2D start = standing->getPosition();
    // Selects the text afresh and shifts it 40 to the right through the designer, without the
    // mouse. The lock must therefore hold in the designer's own translation, not just in the
    // view's handling of drags.
    auto move = [&] {
        project()->selector()->selectSheetComponent(standing, SelectionManager::SelectionMode(0));
        sheetDesigner->translateSelectedSheetComponents(Vec2f(40.0f, 0.0f));
        ASSERT_TRUE(drained());
    };

    openInsert();
    EXPECT_TRUE(sheetDesigner->isTranslationDisabled());
    move();
    EXPECT_EQ(standing->getPosition(), start);
    // Nothing was placed, so OK only closes the panel, and closing has to lift the lock.
    host->ok();
    ASSERT_TRUE(drained());

    EXPECT_FALSE(sheetDesigner->isTranslationDisabled());
    move();
    // Runs the same move as before, which shows that the earlier standstill came from the lock and
    // not from a move that has no effect.
    EXPECT_NE(standing->getPosition(), start) << "after the panel the text moves again";
}

} // namespace
