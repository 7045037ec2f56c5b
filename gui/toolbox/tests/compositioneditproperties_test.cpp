// The composition parameter editor on a library composition placed in a project: definitions added,
// edited and removed through the embedded dialog, handed on OK to the real command manager as one
// "Edit composition parameters" step whose undo and redo give the project bytes back.
#include "panetestsupport.h"
#include "parameterlibrarysupport.h"

#include "gui/toolbox/composition/parameter/compositioneditproperties.h"
#include "gui/toolbox/composition/parameter/dialogeditparameter.h"

#include "command/tests/support/commandtestsupport.h"
#include "core/model/projects/parameters/parametermodifylistmanager.h"
#include "testsupport/modalanswerer.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace paramtest;

namespace {

// Too long for the value column, which then shows the first 27 characters and three dots, 30 in
// all.
const QString LONG_TEXT = QStringLiteral("Rozdzielnica główna z wyłącznikiem 400 A, IP65"); // 46 characters
// Exactly as long as a cut text, yet shown whole. Together the two constants fix the limit: 30
// characters stay, and the cut applies to the longer text.
const QString THIRTY = QStringLiteral("exactly thirty characters long");                    // 30 characters

// Puts one cabinet with five parameters of its own and a sixth, taken over from another element,
// into a project. The tests work on the panel and compare the composition, the project bytes and
// the length of the history with what SetUp recorded.
class ParameterEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(library.valid());
        // Guards the test data: the cutting cases mean something only at these lengths.
        ASSERT_EQ(LONG_TEXT.size(), 46);
        ASSERT_EQ(THIRTY.size(), 30);
        const CUID cuid = library.add("cabinet", {label("maker", "KORVAN", Parameter::Exchangeable),
                                                  label("title", LONG_TEXT), label("model", THIRTY),
                                                  value("power", 2.5f), yesNo("fused", true, Parameter::Constant)});
        const auto placed = library.place(bench.project, {cuid});
        ASSERT_EQ(placed.size(), 1);
        composition = placed.first();
        // A parameter taken over from another element: never shown, never edited, never lost.
        auto taken = label("frame colour", "grey");
        taken->setInheritedFromOther(true);
        ASSERT_EQ(composition->addParameter(taken), 1);
        // Taken after the sixth parameter has been added, so an undo must give back a project that
        // still has it. The step count on the next line is the base for the comparisons after OK
        // or cancel.
        before = cmdtest::snapshot(*bench.project);
        steps = bench.projectHistory()->getCommandsCount();
    }

    // The panel goes first, while the manager, the designer and the composition it was given still
    // exist. Deletions it has deferred are then run before the fixture's members are destroyed.
    void TearDown() override
    {
        panel.reset();
        panetest::flushDeletions();
    }

    // Not part of SetUp, so a test can look at the composition before the panel touches it. The
    // panel must really be shown, because isVisible() is false for every child of a window that is
    // not.
    void open()
    {
        panel = std::make_unique<CompositionEditProperties>(library.manager.get(), composition, nullptr);
        panel->setCommandManager(&bench.manager);
        panel->setDesigner(&bench.designer);
        panel->show();
    }

    /// A widget of the panel's own form (the dialog's widgets have other names).
    template <typename T> T* own(const char* name) const
    {
        // An ASSERT cannot be used in a function that returns a value. A missing widget is
        // therefore reported by name and null goes back to the caller.
        T* found = panel->findChild<T*>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    // Searches below the dialog only, so a widget of the panel's own form is not found. Unlike
    // own(), it returns null without reporting anything.
    template <typename T> T* inDialog(const char* name) const
    {
        return panel->getDialog()->findChild<T*>(QString::fromLatin1(name));
    }
    QTreeWidget* tree() const
    {
        // Only direct children count, so a tree of the same name deeper down, such as one in the
        // embedded dialog, cannot be taken by mistake.
        return panel->findChild<QTreeWidget*>(QStringLiteral("treeWidget"), Qt::FindDirectChildrenOnly);
    }

    // Matches the whole key in column 0 and gives null when no row has it, so callers check the
    // result before using it.
    QTreeWidgetItem* row(const QString& key) const
    {
        const auto found = tree()->findItems(key, Qt::MatchExactly, 0);
        return found.isEmpty() ? nullptr : found.first();
    }
    QStringList keysShown() const
    {
        QStringList keys;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            keys << tree()->topLevelItem(i)->text(0);
        // Sorted so that the comparisons do not depend on the order of the rows.
        keys.sort();
        return keys;
    }
    // Left in the panel's order, unlike keysShown(), because some tests check which definition
    // comes last.
    QStringList workingKeys() const
    {
        QStringList keys;
        for (const auto& p : panel->getWorkingList())
            keys << p->getKey();
        return keys;
    }
    void select(const QString& key)
    {
        QTreeWidgetItem* item = row(key);
        // A failed ASSERT leaves only this helper and the calling test goes on, so a wrong key
        // also shows up in the checks that follow.
        ASSERT_TRUE(item) << key.toStdString();
        // In a single-selection tree, making a row current also selects it, and the selection is
        // what enables the edit and remove buttons.
        tree()->setCurrentItem(item);
    }
    // Clicks the real button, so the dialog's own check of the key runs before anything reaches
    // the panel.
    void saveDialog() { inDialog<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Save)->click(); }

    /// OK of the dock; waits for the step.
    void ok()
    {
        // Closing without a slotCancel() before it counts as OK. The command goes through the
        // manager's queue, so the composition may be read only after the wait.
        panel->slotClose(false);
        ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    }

    /// One more step named as the command names it, whose undo gives the bytes from before the panel
    /// and whose redo the bytes after OK.
    void expectOneReversibleStep()
    {
        CommandsHistory* history = bench.projectHistory();
        // Counted from SetUp, so this check fits a test that has issued one command in all.
        ASSERT_EQ(history->getCommandsCount(), steps + 1);
        EXPECT_EQ(history->undoName(), "Edit composition parameters");
        // Has to be taken before the undo, since it is what the redo is measured against.
        const auto after = cmdtest::snapshot(*bench.project);
        bench.undo();
        EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*bench.project)));
        // Ends in the redone state, so a caller can go on checking the edited values.
        bench.redo();
        EXPECT_TRUE(cmdtest::sameSnapshot(after, cmdtest::snapshot(*bench.project)));
    }

    // Reads the composition itself and not the panel's clones. The marker tells a missing
    // parameter from one with an empty text.
    QString ownText(const QString& key) const
    {
        if (!composition->containsParameter(key))
            return QStringLiteral("<none>");
        return composition->findParameter(key, false)->getShortContainDesc();
    }

    LibraryCompositions library;
    // Declared before the composition and the panel. Members are destroyed in reverse order, so
    // the bench outlives both.
    cmdtest::Bench bench;
    std::shared_ptr<Composition> composition;
    std::unique_ptr<CompositionEditProperties> panel;
    cmdtest::Snapshot before;
    int steps = 0;
};

} // namespace

TEST_F(ParameterEditor, theTreeShowsTheOwnParametersWithLongValuesCut)
{
    open();
    // Five rows although the composition holds six parameters: the one taken over from another
    // element is left out.
    EXPECT_EQ(keysShown(), (QStringList{"fused", "maker", "model", "power", "title"}));
    EXPECT_FALSE(workingKeys().contains("frame colour"));

    struct Case
    {
        const char* key;
        QString value;
        const char* kind;
        const char* type;
    };
    // The texts for the number and the boolean come from throwaway parameters of the same value,
    // so the test does not depend on how they are formatted.
    const QList<Case> cases{
        {"title", LONG_TEXT.left(27) + "...", "Label", "Unlimited"},
        {"model", THIRTY, "Label", "Unlimited"},
        {"maker", "KORVAN", "Label", "Exchangeable"},
        {"power", value("x", 2.5f)->getShortContainDesc(), "Value", "Unlimited"},
        {"fused", yesNo("x", true)->getShortContainDesc(), "Boolean", "Constant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QTreeWidgetItem* item = row(c.key);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->text(1), c.value);
        EXPECT_EQ(item->text(2), c.kind);
        EXPECT_EQ(item->text(3), c.type);
        EXPECT_EQ(item->text(4), "All");
        EXPECT_EQ(item->text(5), "no");
        // The rows keep clones: the composition is not touched before OK.
        auto kept = item->data(0, Qt::UserRole).value<std::shared_ptr<Parameter>>();
        ASSERT_TRUE(kept);
        EXPECT_NE(kept, composition->findParameter(c.key, false));
    }
}

TEST_F(ParameterEditor, editAndRemoveNeedOneSelectedRowAndRemoveAsksNothing)
{
    open();
    auto* edit = own<QToolButton>("toolButtonEdit");
    auto* remove = own<QToolButton>("toolButtonRemove");
    EXPECT_FALSE(edit->isEnabled());
    EXPECT_FALSE(remove->isEnabled());
    EXPECT_EQ(tree()->selectionMode(), QAbstractItemView::SingleSelection);

    // Calls the action directly, because the disabled button would not pass a click on. The action
    // itself must cope with an empty selection.
    panel->actionDelete();
    EXPECT_EQ(panel->getWorkingList().size(), 5) << "nothing selected, nothing removed";

    select("model");
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(remove->isEnabled());

    // Would reject a confirmation if one were opened. Its empty list after the click shows that
    // the row went without a question.
    zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::rejectDialog());
    remove->click();
    EXPECT_TRUE(answerer.seen.isEmpty());
    EXPECT_EQ(keysShown(), (QStringList{"fused", "maker", "power", "title"}));
    EXPECT_FALSE(workingKeys().contains("model"));
    // The modify list manager keeps a list of its own, so a removed key has to leave the tree, the
    // working list and the manager together.
    for (const auto& p : panel->getModifyListManager()->getAllParameters())
        EXPECT_NE(p->getKey(), "model");
    // Removing the row leaves nothing selected, so the next removal needs a new select().
    EXPECT_FALSE(edit->isEnabled());

    select("power");
    panel->actionDelete();
    EXPECT_EQ(keysShown(), (QStringList{"fused", "maker", "title"}));

    ok();
    EXPECT_EQ(ownText("model"), "<none>");
    EXPECT_EQ(ownText("power"), "<none>");
    EXPECT_EQ(ownText("maker"), "KORVAN");
    EXPECT_EQ(ownText("frame colour"), "grey");
    expectOneReversibleStep();
}

TEST_F(ParameterEditor, addThenSaveAppendsADefinitionThatOkInstalls)
{
    open();
    own<QToolButton>("toolButtonAddNewParameter")->click();
    EXPECT_TRUE(own<QWidget>("widgetEditParameter")->isVisible());
    EXPECT_TRUE(panel->getDialog()->isVisible());
    // While the dialog is open, it takes the place of the tree and of widgetButtons. Saving brings
    // both back.
    EXPECT_FALSE(tree()->isVisible());
    EXPECT_FALSE(own<QWidget>("widgetButtons")->isVisible());
    EXPECT_TRUE(panel->getDialog()->isWindow() == false) << "the dialog is embedded in the panel";

    inDialog<QComboBox>("comboBoxEditKey")->setEditText("rating");
    inDialog<QLineEdit>("lineEdit_Label_Text")->setText("16 A");
    saveDialog();
    EXPECT_TRUE(tree()->isVisible());
    EXPECT_FALSE(own<QWidget>("widgetEditParameter")->isVisible());
    EXPECT_TRUE(own<QWidget>("widgetButtons")->isEnabled());
    ASSERT_TRUE(row("rating"));
    EXPECT_EQ(row("rating")->text(1), "16 A");
    // A new definition is appended, so the five own parameters become six with this one last.
    EXPECT_EQ(workingKeys().last(), "rating");
    EXPECT_EQ(panel->getModifyListManager()->getAllParameters().size(), 6);
    EXPECT_EQ(ownText("rating"), "<none>") << "nothing reaches the composition before OK";

    // A definition whose key is taken is refused by the dialog and changes nothing here.
    own<QToolButton>("toolButtonAddNewParameter")->click();
    {
        // Must exist before the click: the message box is modal, and saveDialog() returns only
        // once it has been answered.
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
        inDialog<QComboBox>("comboBoxEditKey")->setEditText("maker");
        saveDialog();
        ASSERT_EQ(answerer.seen.size(), 1);
        EXPECT_EQ(answerer.seen.first().text, "Key parameter: maker already exists");
    }
    // The refusal leaves the dialog open, so it is left through Cancel. The list still has the six
    // definitions from before.
    inDialog<QDialogButtonBox>("buttonBox")->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(panel->getWorkingList().size(), 6);

    ok();
    EXPECT_EQ(ownText("rating"), "16 A");
    EXPECT_EQ(ownText("maker"), "KORVAN");
    EXPECT_EQ(ownText("frame colour"), "grey");
    expectOneReversibleStep();
    EXPECT_EQ(ownText("rating"), "16 A");
}

TEST_F(ParameterEditor, anEditedDefinitionMovesToTheEndOfTheListHandedOver)
{
    open();
    ASSERT_EQ(workingKeys().size(), 5);
    // Whichever definition comes first is edited, so that its move from the front to the end can
    // be seen whatever the initial order.
    const QString firstKey = workingKeys().first();
    select(firstKey);
    own<QToolButton>("toolButtonEdit")->click();
    ASSERT_TRUE(panel->getDialog()->isEdit());
    EXPECT_EQ(inDialog<QComboBox>("comboBoxEditKey")->currentText(), firstKey);

    // Every kind of the cabinet has a field the edit changes.
    const auto edited = panel->getDialog()->getEditedParameter();
    ASSERT_TRUE(edited);
    // The first definition may be of another kind, for which the label field does not apply. It is
    // then saved unchanged and must move to the end all the same.
    if (edited->getParameterKind() == Parameter::KindLabel)
        inDialog<QLineEdit>("lineEdit_Label_Text")->setText("changed");
    saveDialog();
    EXPECT_EQ(workingKeys().size(), 5);
    EXPECT_EQ(workingKeys().last(), firstKey);
    // Saving puts a new object in the place of the edited one. The working list and the manager
    // must both hold the new object and neither may keep the old one, or they would disagree about
    // the definition.
    EXPECT_NE(panel->getWorkingList().last(), edited);
    EXPECT_FALSE(panel->getWorkingList().contains(edited));
    EXPECT_TRUE(panel->getModifyListManager()->getAllParameters().contains(panel->getWorkingList().last()));
    EXPECT_FALSE(panel->getModifyListManager()->getAllParameters().contains(edited));

    // Now a label for certain: "maker" gets a new text.
    select("maker");
    own<QToolButton>("toolButtonEdit")->click();
    inDialog<QLineEdit>("lineEdit_Label_Text")->setText("ZOK");
    saveDialog();
    EXPECT_EQ(workingKeys().last(), "maker");
    EXPECT_EQ(row("maker")->text(1), "ZOK");
    EXPECT_EQ(ownText("maker"), "KORVAN");

    ok();
    EXPECT_EQ(ownText("maker"), "ZOK");
    EXPECT_EQ(ownText("frame colour"), "grey");
    expectOneReversibleStep();
}

TEST_F(ParameterEditor, okWithoutChangeStillRecordsOneStep)
{
    open();
    // Nothing was edited, yet closing with OK still issues the command, so the history grows by
    // one.
    ok();
    EXPECT_EQ(ownText("maker"), "KORVAN");
    EXPECT_EQ(ownText("frame colour"), "grey");
    // The five listed parameters and the one taken over from another element.
    EXPECT_EQ(composition->getParameters(false).size(), 6);
    for (const auto& p : composition->getParameters(false))
        EXPECT_TRUE(p->canBeSerialized()) << p->getKey().toStdString();
    expectOneReversibleStep();
}

// The command replaces the composition's whole parameter table: a parameter taken over from another
// element, which the panel does not list, must be handed over with the edited ones.
TEST_F(ParameterEditor, aParameterTakenOverFromAnotherElementSurvivesOk)
{
    const auto taken = composition->findParameter("frame colour", false);
    // Checked beforehand, so that the same check after OK proves the mark was carried over and not
    // merely set there.
    ASSERT_TRUE(taken && taken->isInheritedFromOther());
    open();
    select("title");
    panel->actionDelete();
    ok();
    ASSERT_TRUE(composition->containsParameter("frame colour"));
    const auto after = composition->findParameter("frame colour", false);
    EXPECT_TRUE(after->isInheritedFromOther());
    EXPECT_EQ(after->getShortContainDesc(), "grey");
    expectOneReversibleStep();
    EXPECT_TRUE(composition->containsParameter("frame colour"));
}

TEST_F(ParameterEditor, cancelAfterEditsLeavesTheParametersAsTheyWereAndStorable)
{
    open();
    for (const auto& p : composition->getParameters(false))
        EXPECT_FALSE(p->canBeSerialized()) << "kept from being stored while the panel is open";

    // One addition, one removal and one edit are left pending, so the cancel has every kind of
    // change to drop.
    own<QToolButton>("toolButtonAddNewParameter")->click();
    inDialog<QComboBox>("comboBoxEditKey")->setEditText("rating");
    saveDialog();
    select("maker");
    own<QToolButton>("toolButtonRemove")->click();
    select("title");
    own<QToolButton>("toolButtonEdit")->click();
    inDialog<QLineEdit>("lineEdit_Label_Text")->setText("other");
    saveDialog();

    // The order matters: slotCancel() marks the panel as cancelled, and the slotClose() after it
    // then closes without a command. On its own, slotClose() would mean OK.
    panel->slotCancel(false);
    panel->slotClose(false);
    // A command issued by mistake would have run by now, so the unchanged count and bytes below
    // are conclusive.
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), steps);
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*bench.project)));
    EXPECT_EQ(ownText("maker"), "KORVAN");
    EXPECT_EQ(ownText("rating"), "<none>");
    for (const auto& p : composition->getParameters(false))
        EXPECT_TRUE(p->canBeSerialized()) << p->getKey().toStdString();
}
