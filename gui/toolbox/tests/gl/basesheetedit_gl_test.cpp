// The sheet tool panel base on a real sheet designer and the real command manager: the panel's
// temporary commands confirmed as one undo step named by its title or rejected back to the stored bytes
// of before, the components of a clone family, the recorded positions, the keys, the can-close flag and
// the dock's attention notice.
#include "sheetpanelsupport.h"

#include "command/cmd/addsheetcomponent.h"
#include "gui/toolbox/sheet/basesheetedit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QSignalSpy>

using namespace sheetpaneltest;

namespace {

/// The base with its protected operations opened for the tests and its key hooks counted.
class ProbePanel : public BaseSheetEdit
{
public:
    using BaseSheetEdit::addComponent;
    using BaseSheetEdit::addComponents;
    using BaseSheetEdit::BaseSheetEdit;
    using BaseSheetEdit::enableToolboxButtons;
    using BaseSheetEdit::getPositions;
    using BaseSheetEdit::isClonedToAllPages;
    using BaseSheetEdit::removeAllComponents;
    using BaseSheetEdit::removeComponent;

    // The title text is also the name of the undo step that OK records, so a test that checks
    // undoName() sets it here before confirming.
    void setTitle(const QString& text) { labelTitle->setText(text); }

    // The three overrides count and do not call the base, so a key sent in a test shows which hook
    // it reached without confirming, cancelling or deleting anything.
    void designerPressEnter() override { ++enters; }
    void designerPressEsc() override { ++escapes; }
    void designerPressDelete() override { ++deletes; }

    int enters = 0;
    int escapes = 0;
    int deletes = 0;
};

// The rectangle starts at the origin, and its place on the sheet comes later from addComponent or
// the command. The size is free, so a test can tell placement by centre from placement by corner.
SheetComponentPtr rect(double width = 30, double height = 40)
{
    return std::make_shared<sheettest::RectComponent>(QRectF(0, 0, width, height));
}

bool onSheet(const Sheet& sheet, const SheetComponentPtr& component)
{
    // The cast is there because the list is fetched through a non-const sheet; the lookup itself
    // only reads. Pointers are compared, so an equal but different component does not count as
    // being on the sheet.
    return const_cast<Sheet&>(sheet).getComponents()->contains(component);
}

bool near(const QPointF& a, const QPointF& b)
{
    // Positions go through floating point conversions, so exact equality is not asked for. A
    // distance of 0.005, as between (200, 220) and (200.005, 220), passes, while 0.01 already
    // fails.
    return QLineF(a, b).length() < 0.01;
}

class BaseSheetEditTest : public SheetPanelBench
{
protected:
    /// A panel for insertion in its dock frame.
    ProbePanel* openPanel(std::unique_ptr<PanelHost>& host, const QString& title = QStringLiteral("Probe"))
    {
        // No component is given, which opens the panel for insertion. The host is filled for the
        // caller, and the tests send OK and Cancel through it, not through the panel.
        auto* panel = new ProbePanel(sheetDesigner, &bench.manager);
        panel->setTitle(title);
        host = std::make_unique<PanelHost>(panel);
        return panel;
    }
};

TEST_F(BaseSheetEditTest, OkWithNothingIssuedMakesNoStepAndLeavesTheProjectUnmarked)
{
    std::unique_ptr<PanelHost> host;
    openPanel(host);
    // Taken with the panel already open, so the comparison below covers what OK does and nothing
    // else.
    const Snapshot before = shoot();
    const int stepsBefore = steps();

    host->ok();
    ASSERT_TRUE(drained());

    EXPECT_EQ(steps(), stepsBefore);
    EXPECT_EQ(project()->getChangedFlag(), 0u) << "nothing was confirmed, so nothing is marked";
    EXPECT_TRUE(sameSnapshot(before, shoot()));
    EXPECT_TRUE(host->removed());
    EXPECT_FALSE(sheetDesigner->isInEditMode());
}

TEST_F(BaseSheetEditTest, CancelAfterAdditionsAndARemovalRestoresTheBytesWithoutAStep)
{
    // This component is put on the sheet directly, not through the panel, so it belongs to the
    // state from before. Cancel must take back the panel's additions and leave this one.
    const auto standing = rect();
    sheet->addComponent(standing);
    const Snapshot before = shoot();
    const int stepsBefore = steps();

    std::unique_ptr<PanelHost> host;
    ProbePanel* panel = openPanel(host);
    const auto first = rect();
    const auto second = rect(50, 20);
    // Both forms of addComponent are used, one with a point and one with a flag and no point, so
    // that Cancel has to take back either kind.
    panel->addComponent(first, QPointF(120, 130));
    panel->addComponent(second, true);
    ASSERT_TRUE(drained());
    // The removed component is one the panel itself added. Cancel then has three changes to
    // reject, two additions and a removal, and must not bring this component back on the way.
    panel->removeComponent(first);
    ASSERT_TRUE(drained());
    EXPECT_TRUE(onSheet(*sheet, second));
    EXPECT_FALSE(onSheet(*sheet, first));
    EXPECT_EQ(panel->getComponents(), QList<SheetComponentPtr>{second});
    // Without this check the comparison after Cancel would also pass if the panel had never
    // changed the sheet at all.
    EXPECT_NE(before, shoot());

    host->cancel();
    ASSERT_TRUE(drained());

    EXPECT_TRUE(sameSnapshot(before, shoot()));
    EXPECT_FALSE(onSheet(*sheet, second));
    EXPECT_TRUE(onSheet(*sheet, standing));
    EXPECT_EQ(steps(), stepsBefore);
    EXPECT_EQ(bench.manager.temporaryCount(), 0);
    EXPECT_EQ(project()->getChangedFlag(), 0u);
    EXPECT_TRUE(host->removed());
}

TEST_F(BaseSheetEditTest, OkAfterChangesIsOneStepNamedByTheTitleWithExactUndoAndRedo)
{
    const auto standing = rect();
    sheet->addComponent(standing);
    const Snapshot before = shoot();
    const int stepsBefore = steps();

    std::unique_ptr<PanelHost> host;
    ProbePanel* panel = openPanel(host, QStringLiteral("Probe title"));
    const auto added = rect();
    panel->addComponent(added, QPointF(200, 220));
    // A second addition in the same panel session. Both must end up in a single step, so the count
    // below grows by one and not by two.
    panel->addComponent(rect(10, 10), true);
    ASSERT_TRUE(drained());
    // The given point is where the centre of gravity lands, not a corner: the 30 by 40 rectangle
    // has its middle at (200, 220).
    EXPECT_TRUE(near(added->getCenterOfGravity(), QPointF(200, 220)));

    host->ok();
    ASSERT_TRUE(drained());
    // Taken only after OK has been carried out, because it is the state that redo has to
    // reproduce.
    const Snapshot after = shoot();

    EXPECT_NE(before, after);
    ASSERT_EQ(steps(), stepsBefore + 1);
    EXPECT_EQ(history()->undoName(), QStringLiteral("Probe title"));
    // Only this one bit is tested; other bits of the flag may be set as well without failing the
    // test.
    EXPECT_TRUE(project()->getChangedFlag() & 4u) << "a confirmed step marks the sheets changed";
    EXPECT_EQ(bench.manager.temporaryCount(), 0);
    EXPECT_TRUE(host->removed());

    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shoot())) << "after undo";
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, shoot())) << "after redo";
    // The second undo shows that the redo left the step fit to be undone again, not just that the
    // sheet looked right once.
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shoot())) << "after the second undo";
}

TEST_F(BaseSheetEditTest, EditingAComponentClonedOnThreeOtherPagesHoldsTheClonesFirst)
{
    // Together with the page already there this makes four pages, numbered 0 to 3 in the loop
    // below.
    for (int i = 0; i < 3; ++i)
        addPage();
    QList<SheetComponentPtr> family;
    QList<QPointF> places;
    for (int page = 0; page < 4; ++page) {
        family << rect();
        // Each page gets its rectangle at the same point within that page, which gives the command
        // one place for each member of the family.
        places << onPage(page, 100, 100);
    }
    // The last argument ties the four rectangles together as clones. Each member then knows the
    // other three, which the assertion below checks on the first one before the panel relies on
    // it.
    bench.run(std::make_shared<cmd::AddSheetComponent>(family, sheetDesigner, places, true));
    const SheetComponentPtr edited = family.first();
    ASSERT_EQ(edited->getConnectedClones().size(), 3);

    std::unique_ptr<PanelHost> host;
    // Only one member is handed over; the panel has to find the other three through the clone
    // links itself.
    auto* panel = new ProbePanel(edited, sheetDesigner, &bench.manager);
    host = std::make_unique<PanelHost>(panel);

    const QList<SheetComponentPtr> held = panel->getComponents();
    ASSERT_EQ(held.size(), 4);
    EXPECT_EQ(held.last(), edited);
    // The edited component must be last, but the order of its clones is left open, so they are
    // compared as a set. The size of four checked above rules out a duplicate hidden by the set.
    EXPECT_EQ(QSet<SheetComponentPtr>(held.begin(), held.end() - 1),
              QSet<SheetComponentPtr>(family.begin() + 1, family.end()));
    EXPECT_TRUE(panel->isEditing());
    EXPECT_FALSE(panel->isListEditing());
    EXPECT_FALSE(panel->isClonedToAllPages()) << "nothing removed yet";
    EXPECT_TRUE(panel->getPositions().isEmpty());
    EXPECT_TRUE(sheetDesigner->isInEditMode());

    panel->removeAllComponents();
    ASSERT_TRUE(drained());
    EXPECT_TRUE(panel->getComponents().isEmpty());
    // Removal empties the component list but leaves one record for each removed component. The
    // positions and the clone mark needed for the replacements can be asked for only from now on.
    ASSERT_EQ(panel->getComponentInfos().size(), 4);
    EXPECT_TRUE(panel->isClonedToAllPages());
    const QList<QPointF> positions = panel->getPositions();
    // The records follow the order of the held list, so the same index can be used in both. The
    // list taken before the removal keeps the components alive, and their centres can still be
    // read.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(near(positions.at(i), held.at(i)->getCenterOfGravity())) << "record " << i;
    for (const auto& member : family)
        EXPECT_FALSE(onSheet(*sheet, member));

    // The replacements land on the recorded places as one clone set again.
    QList<SheetComponentPtr> replacements;
    for (int i = 0; i < 4; ++i)
        replacements << rect(20, 20);
    // Positions and clone mark are asked from the panel in the call itself, so both are read
    // before the replacements are added.
    panel->addComponents(replacements, panel->getPositions(), panel->isClonedToAllPages());
    ASSERT_TRUE(drained());
    for (int i = 0; i < 4; ++i) {
        // The replacements are 20 by 20 and the originals were 30 by 40, so this match holds only
        // if the recorded places are centres.
        EXPECT_TRUE(near(replacements.at(i)->getCenterOfGravity(), positions.at(i))) << "replacement " << i;
        EXPECT_TRUE(replacements.at(i)->isCloned());
    }
    EXPECT_EQ(replacements.first()->getConnectedClones().size(), 3);
    host->cancel();
    ASSERT_TRUE(drained());
}

TEST_F(BaseSheetEditTest, ListConstructorSetsTheListMark)
{
    const auto a = rect();
    const auto b = rect();
    sheet->addComponent(a);
    sheet->addComponent(b);
    // A list sets both marks, the one for editing and the one for list editing, whereas the test
    // of a single edited component expects only the first.
    auto* panel = new ProbePanel(QList<SheetComponentPtr>{a, b}, sheetDesigner, &bench.manager);
    PanelHost host(panel);
    EXPECT_TRUE(panel->isListEditing());
    EXPECT_TRUE(panel->isEditing());
    EXPECT_EQ(panel->getComponents(), (QList<SheetComponentPtr>{a, b}));

    // A second panel is opened on the same designer while the first still stands, which shows that
    // the marks belong to the panel and not to the designer.
    auto* inserting = new ProbePanel(sheetDesigner, &bench.manager);
    PanelHost second(inserting);
    EXPECT_FALSE(inserting->isListEditing());
    EXPECT_FALSE(inserting->isEditing());
}

TEST_F(BaseSheetEditTest, TwoEditedMembersOfOneCloneFamilyAreHeldOnceEach)
{
    addPage();
    addPage();
    QList<SheetComponentPtr> family{rect(), rect(), rect()};
    bench.run(std::make_shared<cmd::AddSheetComponent>(
        family, sheetDesigner, QList<QPointF>{onPage(0, 60, 60), onPage(1, 60, 60), onPage(2, 60, 60)}, true));
    ASSERT_EQ(family.at(1)->getConnectedClones().size(), 2);
    const Snapshot before = shoot();

    // Clones of member 0 are 1 and 2, and clones of member 2 are 0 and 1. Simply joining these to
    // the given list would repeat members; only member 1 is really new.
    auto* panel = new ProbePanel(QList<SheetComponentPtr>{family.at(0), family.at(2)}, sheetDesigner, &bench.manager);
    PanelHost host(panel);
    // The member not given comes first, the given ones keep their order, nobody twice.
    EXPECT_EQ(panel->getComponents(), (QList<SheetComponentPtr>{family.at(1), family.at(0), family.at(2)}));

    panel->removeAllComponents();
    ASSERT_TRUE(drained());
    // One record for each member; a member held twice would show up here as a fourth record.
    EXPECT_EQ(panel->getComponentInfos().size(), 3);
    for (const auto& member : family)
        EXPECT_FALSE(onSheet(*sheet, member));
    host.cancel();
    ASSERT_TRUE(drained());
    EXPECT_TRUE(sameSnapshot(before, shoot()));
    EXPECT_TRUE(host.removed());
}

TEST_F(BaseSheetEditTest, KeypadEnterActsAndReturnDoesNot)
{
    std::unique_ptr<PanelHost> host;
    ProbePanel* panel = openPanel(host);
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // Running totals after the key, not the effect of that key alone, since one panel receives
        // all the keys. The Escape row therefore still has the 1 from the keypad Enter before it.
        int enters, escapes, deletes;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 0, 0, 0},     {Qt::Key_Enter, Qt::KeypadModifier, 1, 0, 0},
        {Qt::Key_Escape, Qt::NoModifier, 1, 1, 0},     {Qt::Key_Delete, Qt::NoModifier, 1, 1, 1},
        {Qt::Key_Return, Qt::KeypadModifier, 1, 1, 1},
    };
    for (const Case& c : cases) {
        // The event is delivered directly and handled before sendEvent returns, so the test needs
        // neither keyboard focus nor a wait.
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        QCoreApplication::sendEvent(panel, &press);
        EXPECT_EQ(panel->enters, c.enters) << "key " << c.key;
        EXPECT_EQ(panel->escapes, c.escapes) << "key " << c.key;
        EXPECT_EQ(panel->deletes, c.deletes) << "key " << c.key;
    }
}

TEST_F(BaseSheetEditTest, WithTheCanCloseFlagClearCancelNeitherMarksNorCloses)
{
    std::unique_ptr<PanelHost> host;
    ProbePanel* panel = openPanel(host);
    // The spy listens before the addition, so the count of two below also shows that adding a
    // component asks for no button change.
    QSignalSpy buttons(panel, &TBChildWidget::signalCallEnableButton);
    const Snapshot before = shoot();
    const auto added = rect();
    panel->addComponent(added, QPointF(150, 150));
    ASSERT_TRUE(drained());

    panel->enableToolboxButtons(false);
    // One call reports two buttons, each in its own signal. The first call fills entries 0 and 1,
    // the second call further down fills 2 and 3.
    ASSERT_EQ(buttons.count(), 2);
    EXPECT_EQ(buttons.at(0), (QVariantList{0x400, false}));
    EXPECT_EQ(buttons.at(1), (QVariantList{0x400000, false}));
    EXPECT_FALSE(panel->canClose());

    host->cancel();
    ASSERT_TRUE(drained());
    EXPECT_FALSE(panel->isCanceled());
    EXPECT_FALSE(host->removed());
    EXPECT_EQ(host->closes, 0);
    EXPECT_EQ(project()->getChangedFlag(), 0u);
    EXPECT_TRUE(onSheet(*sheet, added)) << "nothing rejected while the panel may not close";
    // The one addition is still pending: it is neither rejected by Cancel nor turned into a step.
    EXPECT_EQ(bench.manager.temporaryCount(), 1);
    host->ok();
    ASSERT_TRUE(drained());
    EXPECT_FALSE(host->removed());
    EXPECT_EQ(bench.manager.temporaryCount(), 1) << "nothing confirmed either";

    panel->enableToolboxButtons(true);
    EXPECT_EQ(buttons.at(3), (QVariantList{0x400000, true}));
    // The same Cancel now goes through, so the two refused attempts have not left the panel stuck
    // or lost its pending addition.
    host->cancel();
    ASSERT_TRUE(drained());
    EXPECT_TRUE(host->removed());
    EXPECT_TRUE(sameSnapshot(before, shoot()));
}

TEST_F(BaseSheetEditTest, DoubleClickOnTheSheetActsAsOk)
{
    std::unique_ptr<PanelHost> host;
    ProbePanel* panel = openPanel(host, QStringLiteral("By double click"));
    panel->addComponent(rect(), QPointF(100, 100));
    ASSERT_TRUE(drained());
    // Counted after the addition, so the one step more below can come only from the double click.
    const int stepsBefore = steps();

    // A single click does nothing in the base.
    emit sheetDesigner->signalClicked(gp_Pnt(10, 10, 0));
    EXPECT_FALSE(host->removed());

    emit sheetDesigner->signalDoubleClicked(gp_Pnt(10, 10, 0));
    ASSERT_TRUE(drained());
    EXPECT_EQ(steps(), stepsBefore + 1);
    EXPECT_EQ(history()->undoName(), QStringLiteral("By double click"));
    EXPECT_TRUE(host->removed());
}

TEST_F(BaseSheetEditTest, ADeactivatedPanelHearsNoDesignerSignals)
{
    std::unique_ptr<PanelHost> host;
    ProbePanel* panel = openPanel(host);
    // The dock reaches the notice by name.
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "deactivated", Qt::DirectConnection, Q_ARG(bool, true)));
    emit sheetDesigner->signalDoubleClicked(gp_Pnt(10, 10, 0));
    EXPECT_FALSE(host->removed());

    // The signal sent next is the same as the one ignored above, so only this notice can explain
    // why the panel now reacts.
    ASSERT_TRUE(QMetaObject::invokeMethod(panel, "deactivated", Qt::DirectConnection, Q_ARG(bool, false)));
    emit sheetDesigner->signalDoubleClicked(gp_Pnt(10, 10, 0));
    ASSERT_TRUE(drained());
    EXPECT_TRUE(host->removed());
}

TEST_F(BaseSheetEditTest, ANullComponentIsOnlyLogged)
{
    // The capture has to stand before the panel is used, or the messages counted below would be
    // missed.
    figuretest::LogCapture log;
    ASSERT_TRUE(log.available());
    std::unique_ptr<PanelHost> host;
    ProbePanel* panel = openPanel(host);
    QSignalSpy changed(panel, &BaseSheetEdit::projectIsChanged);
    const int before = sheet->getComponents()->size();

    panel->addComponent(SheetComponentPtr(), true);
    // In the base this only writes the second message and changes nothing, which the zero counts
    // below confirm together with the null addition.
    panel->removeSelectedElements();
    ASSERT_TRUE(drained());

    const QStringList messages = log.messages();
    EXPECT_EQ(messages.filter(QStringLiteral("Add component is NULL")).size(), 1) << messages.join('\n').toStdString();
    EXPECT_EQ(messages.filter(QStringLiteral("Not implemented")).size(), 1);
    EXPECT_TRUE(panel->getComponents().isEmpty());
    EXPECT_EQ(sheet->getComponents()->size(), before);
    EXPECT_EQ(bench.manager.temporaryCount(), 0);
    EXPECT_EQ(changed.count(), 0);

    // This also proves that the spy is connected, so the count of zero just above means something.
    panel->refresh();
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(BaseSheetEditTest, TheTitleIsCentredPlainTextOnTopOfTheLayout)
{
    std::unique_ptr<PanelHost> host;
    ProbePanel* panel = openPanel(host);
    QLabel* title = panel->findChild<QLabel*>(QStringLiteral("labelTitle"));
    ASSERT_NE(title, nullptr);
    // The label found by its object name and the one from the getter must be the same object, so
    // neither way can lead to a stale or second title.
    EXPECT_EQ(title, panel->getLabelTitle());
    // With plain text, a title containing angle brackets is shown as written and not taken for
    // markup.
    EXPECT_EQ(title->textFormat(), Qt::PlainText);
    EXPECT_EQ(title->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_TRUE(title->styleSheet().contains(QStringLiteral("MS Shell Dlg 2")));
    EXPECT_EQ(panel->layout()->itemAt(0)->widget(), title);
    EXPECT_EQ(panel->layout()->contentsMargins(), QMargins());
    // The panel takes the keyboard focus on a click but is not reached with Tab. Without any focus
    // the key handling tested above would not get keys from the user.
    EXPECT_EQ(panel->focusPolicy(), Qt::ClickFocus);
}

} // namespace
