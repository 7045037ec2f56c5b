// The properties of a selection: library compositions with parameters of every kind, loaded by
// the real library manager into a project, edited through the panel's editors with the real
// command manager: each edit is one "Edit properties" step whose undo and redo give the project
// bytes back.
#include "panetestsupport.h"
#include "parameterlibrarysupport.h"

#include "gui/toolbox/composition/parameter/compositionproperties.h"
#include "gui/toolbox/composition/parameter/kind/wpbool.h"
#include "gui/toolbox/composition/parameter/kind/wpcombo.h"
#include "gui/toolbox/composition/parameter/kind/wpdescription.h"
#include "gui/toolbox/composition/parameter/kind/wplabel.h"
#include "gui/toolbox/composition/parameter/kind/wpvalue.h"

#include "command/tests/support/commandtestsupport.h"
#include "core/model/projects/parameters/pmoney.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace paramtest;
using panetest::LogRecords;

namespace {

// Runs the panel against a real project and command manager. A test places library compositions,
// shows them with update(), changes an editor and then checks the compositions and the history.
class SelectionProperties : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(library.valid());
        panel.hide();
        // The type passed here is the one the panel keeps, even if initialize() is called again.
        panel.initialize(CompositionProperties::TypeModel3D, nullptr);
        panel.setCommandManager(&bench.manager);
    }

    // Replaced editors are deleted through the event loop, so what is still pending is run while
    // the panel and the bench exist.
    void TearDown() override { panetest::flushDeletions(); }

    /// Loads the library and puts one composition of each entry into the project.
    QList<std::shared_ptr<Composition>> place(const QList<CUID>& cuids) { return library.place(bench.project, cuids); }

    // Gives null when the panel has no editor for the key, which several tests use to show that a
    // parameter is left out.
    ParameterWidget* widgetOf(const QString& key) const { return propertyWidget(panel, key); }

    static QString ownText(const std::shared_ptr<Composition>& c, const QString& key)
    {
        auto p = c->findParameter(key);
        return p ? p->getShortContainDesc() : QStringLiteral("<none>");
    }

    LibraryCompositions library;
    cmdtest::Bench bench;
    // Declared last and so destroyed first, before the bench whose manager and designer it was
    // given.
    CompositionProperties panel;
};

} // namespace

TEST_F(SelectionProperties, agreeingValuesGiveOneEditorAndAnEditIsOneStepOnAll)
{
    // The two entries agree on the power and differ in the colour, so only the power can be shown
    // as one value for both.
    const CUID a = library.add("breaker A", {label("power", "5 kW"), label("colour", "red")});
    const CUID b = library.add("breaker B", {label("power", "5 kW"), label("colour", "blue")});
    const auto placed = place({a, b});
    ASSERT_EQ(placed.size(), 2);

    panel.update(&bench.designer, placed);
    // The cast gives null both for a missing editor and for one of another kind, so the next check
    // covers either.
    auto* power = qobject_cast<WPLabel*>(widgetOf("power"));
    ASSERT_TRUE(power);
    EXPECT_FALSE(widgetOf("colour")) << "the colours disagree";
    EXPECT_EQ(panel.getSelectedCompositions(), placed);
    // The editors change clones, never the compositions' own objects.
    EXPECT_NE(power->getParameter(), placed.first()->findParameter("power"));

    CommandsHistory* history = bench.projectHistory();
    const int steps = history->getCommandsCount();
    const auto before = cmdtest::snapshot(*bench.project);
    // Changing the text is the whole edit: there is no OK here, and the editor's signal makes the
    // panel issue the command.
    power->getLineEdit()->setText(QStringLiteral("7 kW"));
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    // One step although two compositions change, so a single undo takes both back.
    ASSERT_EQ(history->getCommandsCount(), steps + 1);
    EXPECT_EQ(history->undoName(), "Edit properties");
    EXPECT_EQ(ownText(placed.at(0), "power"), "7 kW");
    EXPECT_EQ(ownText(placed.at(1), "power"), "7 kW");
    EXPECT_EQ(ownText(placed.at(1), "colour"), "blue");
    const auto after = cmdtest::snapshot(*bench.project);
    // Without a real difference, the comparisons after undo and redo would pass even if the edit
    // had done nothing.
    EXPECT_NE(before, after);

    bench.undo();
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*bench.project)));
    EXPECT_EQ(ownText(placed.at(1), "power"), "5 kW");
    bench.redo();
    EXPECT_TRUE(cmdtest::sameSnapshot(after, cmdtest::snapshot(*bench.project)));
}

TEST_F(SelectionProperties, everyKindOfEditIsOneStepWhoseUndoAndRedoGiveTheBytesBack)
{
    const ParameterList shared{value("current", 0.125f, 3), description("notes", "first line"), yesNo("fused", true),
                               combinations("internalCompositionVisibility", {"door", "no door"}, "door"),
                               label("maker", "KORVAN")};
    // Each entry gets clones of its own. Shared objects would let an edit of one composition
    // appear in the other without the command.
    const CUID a = library.add("switch A", Parameter::cloneList(shared));
    const CUID b = library.add("switch B", Parameter::cloneList(shared));
    const auto placed = place({a, b});
    ASSERT_EQ(placed.size(), 2);

    // One row of the table: the editor's key, the way a user would change it, and the short text
    // both compositions must show afterwards.
    struct Edit
    {
        QString key;
        std::function<void(ParameterWidget*)> change;
        QString expected;
    };
    // Every change moves away from the starting value, for example 0.125 to 0.375 or "door" to "no
    // door". Setting the same value again would send no signal, and the loop would miss its step.
    const QList<Edit> edits{
        {"current", [](ParameterWidget* w) { qobject_cast<WPValue*>(w)->getSpinBox()->setValue(0.375); },
         value("x", 0.375f)->getShortContainDesc()},
        {"notes", [](ParameterWidget* w) { qobject_cast<WPDescription*>(w)->getTextEdit()->setPlainText("second"); },
         "second"},
        {"fused", [](ParameterWidget* w) { qobject_cast<WPBool*>(w)->getNoButton()->click(); },
         yesNo("x", false)->getShortContainDesc()},
        {"internalCompositionVisibility",
         [](ParameterWidget* w) {
             // Finds the entry by its text, so the order in which the list offers the values does
             // not matter.
             auto* combo = qobject_cast<WPCombo*>(w)->getComboBox();
             combo->setCurrentIndex(combo->findText("no door"));
         },
         "no door"},
        {"maker", [](ParameterWidget* w) { qobject_cast<WPLabel*>(w)->getLineEdit()->setText("ZOK"); }, "ZOK"},
    };
    CommandsHistory* history = bench.projectHistory();
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.key.toStdString());
        // Builds the editors anew for each edit, from the state that the previous round's redo
        // left behind.
        panel.update(&bench.designer, placed);
        ParameterWidget* widget = widgetOf(edit.key);
        ASSERT_TRUE(widget);
        const int steps = history->getCommandsCount();
        // Taken anew in each round, because the edits add up: an undo takes back this round's
        // change and keeps the earlier ones.
        const auto before = cmdtest::snapshot(*bench.project);
        edit.change(widget);
        ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
        ASSERT_EQ(history->getCommandsCount(), steps + 1);
        EXPECT_EQ(history->undoName(), "Edit properties");
        for (const auto& c : placed)
            EXPECT_EQ(ownText(c, edit.key), edit.expected);
        const auto after = cmdtest::snapshot(*bench.project);
        EXPECT_NE(before, after);
        bench.undo();
        EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*bench.project)));
        bench.redo();
        EXPECT_TRUE(cmdtest::sameSnapshot(after, cmdtest::snapshot(*bench.project)));
        // Runs the deletions deferred by the rebuild, so old editors do not pile up from round to
        // round.
        panetest::flushDeletions();
    }
    // The number edited with three decimals arrives whole (no rounding to two places).
    auto current = std::dynamic_pointer_cast<PValue>(placed.at(1)->findParameter("current"));
    ASSERT_TRUE(current);
    // With two places, 0.375 would have become 0.37 or 0.38, and this comparison would fail.
    EXPECT_FLOAT_EQ(current->getValueWithCurrentPrefix(), 0.375f);
}

TEST_F(SelectionProperties, selectionsThatShowNoEditorForAKey)
{
    const QString hiddenKey = Parameter::getUnvisibleSpecialKeys().first();
    // Each of the first three labels meets one reason for having no editor, and the last meets
    // none. The editor for "shown" proves that the others are missing for their own reasons and
    // not because the panel is empty.
    const CUID a = library.add("A", {label("power", "5 kW"), label("variant", "x", Parameter::Exchangeable),
                                     label(hiddenKey, "secret"), label("shown", "yes")});
    const CUID b = library.add("B", {label("power", "6 kW"), label("variant", "x", Parameter::Exchangeable),
                                     label(hiddenKey, "secret"), label("shown", "yes")});
    const auto placed = place({a, b});
    ASSERT_EQ(placed.size(), 2);

    panel.update(&bench.designer, placed);
    EXPECT_FALSE(widgetOf("power")) << "values disagree";
    EXPECT_FALSE(widgetOf("variant")) << "exchangeable values belong to the exchange rows";
    EXPECT_FALSE(widgetOf(hiddenKey)) << "hidden special key";
    EXPECT_TRUE(widgetOf("shown"));

    // A composition that is not from a library anywhere in the selection empties the panel.
    auto own = std::make_shared<Composition>();
    own->setCompositionName("own");
    bench.project->addComposition(own, false);
    // Its place in the middle shows that one such composition is enough, even with library
    // compositions before and after it.
    panel.update(&bench.designer, {placed.at(0), own, placed.at(1)});
    EXPECT_TRUE(panel.getPropertyWidgets().isEmpty());
    // A refused selection removes the editors but is not taken over, so this list can differ from
    // what was last passed to update().
    EXPECT_EQ(panel.getSelectedCompositions(), placed) << "the last accepted selection stays";

    // So does a library composition inside a library composition.
    auto inner = library.compose(b);
    ASSERT_TRUE(inner);
    // Being nested in a library composition is what rules it out: the same entry was accepted when
    // it stood in the project by itself.
    placed.at(0)->addComposition(inner, false, false);
    panel.update(&bench.designer, {inner});
    EXPECT_TRUE(panel.getPropertyWidgets().isEmpty());
}

TEST_F(SelectionProperties, noDesignerOrNoSelectionLeavesNoEditorAndNoSpacer)
{
    const CUID a = library.add("A", {label("power", "5 kW")});
    const auto placed = place({a});
    panel.update(&bench.designer, placed);
    ASSERT_EQ(panel.getPropertyWidgets().size(), 1);
    // One item for the editor and one for the spacer that follows it.
    EXPECT_EQ(panel.getPropertiesLayout()->count(), 2) << "the editor and the closing spacer";

    panel.update(nullptr, placed);
    EXPECT_TRUE(panel.getPropertyWidgets().isEmpty());
    // The spacer has to go with the editors, or each rebuild would add another one.
    EXPECT_EQ(panel.getPropertiesLayout()->count(), 0);
    panel.update(&bench.designer, {});
    EXPECT_EQ(panel.getPropertiesLayout()->count(), 0);
    panetest::flushDeletions();
    // The list of editors is emptied at once, but the widgets stay children of the panel until the
    // deferred deletions have run.
    EXPECT_TRUE(panel.findChildren<ParameterWidget*>().isEmpty());
}

TEST_F(SelectionProperties, combinationListsAreDependentAndTheMaterialOneIsHidden)
{
    const CUID a = library.add("A", {label("depends", "one", Parameter::CombinationList),
                                     label("material", "steel", Parameter::MaterialCombinationList)});
    const auto placed = place({a});
    panel.update(&bench.designer, placed);
    ParameterWidget* depends = widgetOf("depends");
    ParameterWidget* material = widgetOf("material");
    ASSERT_TRUE(depends);
    ASSERT_TRUE(material);
    // In the order of the composition's own parameter list.
    const auto dependent = panel.getDependentWidgets();
    EXPECT_EQ(dependent.size(), 2);
    EXPECT_TRUE(dependent.contains(depends));
    EXPECT_TRUE(dependent.contains(material));
    EXPECT_FALSE(depends->isHidden());
    // The check uses isHidden(), since the panel itself is not shown here and isVisible() would be
    // false for both editors.
    EXPECT_TRUE(material->isHidden());
}

TEST_F(SelectionProperties, afterAListChoiceTheDependentLabelsShowTheirShortTextAgain)
{
    const CUID a = library.add("A", {label("depends", "one", Parameter::CombinationList)});
    const auto placed = place({a});
    ASSERT_EQ(placed.size(), 1);
    // The value classes keep no list any more: the list parameter is of the old list format.
    placed.first()->addParameter(listedLabel("size", "M", {"S", "M", "L"}));
    // Comes after the list parameter has been added, because the editors are built from what the
    // compositions hold at this moment.
    panel.update(&bench.designer, placed);
    auto* size = qobject_cast<WPCombo*>(widgetOf("size"));
    auto* depends = qobject_cast<WPLabel*>(widgetOf("depends"));
    ASSERT_TRUE(size);
    ASSERT_TRUE(depends);

    // The combination that follows the list choice has given the dependent parameter a new text.
    std::static_pointer_cast<PLabel>(depends->getParameter())->setLabelText("two");
    // The parameter was changed without its editor being told, so the old text is still on show
    // until the list choice refreshes it.
    EXPECT_EQ(depends->getLineEdit()->text(), "one");
    const int steps = bench.projectHistory()->getCommandsCount();
    // Moves from "M" at index 1 to "L" at index 2, a real change and therefore one signal.
    size->getComboBox()->setCurrentIndex(2);
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    // Only the list choice is a step. Putting the new text into the dependent editor must not be
    // taken for another edit.
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), steps + 1);
    EXPECT_EQ(depends->getLineEdit()->text(), "two");
    EXPECT_EQ(ownText(placed.first(), "size"), "L");
    auto own = std::dynamic_pointer_cast<ListedLabel>(placed.first()->findParameter("size"));
    ASSERT_TRUE(own);
    // Choosing a value replaces the current text only, so "S", "M" and "L" can all still be picked
    // afterwards.
    EXPECT_EQ(own->values.size(), 3) << "the list of values stays whole";
}

TEST_F(SelectionProperties, initializeTwiceBuildsTheLayoutOnce)
{
    QLayout* first = panel.layout();
    QVBoxLayout* inner = panel.getPropertiesLayout();
    ASSERT_TRUE(first);
    ASSERT_TRUE(inner);
    // Passes another type on purpose: the one from SetUp must stay, which shows that the second
    // call is ignored as a whole.
    panel.initialize(CompositionProperties::TypeElectricScheme, nullptr);
    EXPECT_EQ(panel.layout(), first);
    EXPECT_EQ(panel.getPropertiesLayout(), inner);
    EXPECT_EQ(panel.getPropertiesType(), CompositionProperties::TypeModel3D);
    // A second build would leave more than these two box layouts below the panel.
    EXPECT_EQ(panel.findChildren<QVBoxLayout*>().size(), 2);
}

TEST_F(SelectionProperties, onlyItsOwnEditorsMayIssueTheCommand)
{
    const CUID a = library.add("A", {label("power", "5 kW")});
    const auto placed = place({a});
    panel.update(&bench.designer, placed);
    ASSERT_EQ(panel.getPropertyWidgets().size(), 1);

    // A foreign editor on the same key, and an object that is no editor at all.
    WPLabel stranger(label("power", "99 kW"), true, nullptr);
    // The foreign editor carries the key of a real one, so a check by key alone would let it
    // through. The panel has to compare the sender with its own editors.
    QObject::connect(&stranger, &ParameterWidget::sigChange, &panel, &CompositionProperties::parameterValueChange);
    QLineEdit other;
    QObject::connect(&other, &QLineEdit::textChanged, &panel, &CompositionProperties::parameterValueChange);

    const int steps = bench.projectHistory()->getCommandsCount();
    const auto before = cmdtest::snapshot(*bench.project);
    // Created just before the three calls, so that the records counted below come from them.
    LogRecords log;
    stranger.getLineEdit()->setText("100 kW");
    other.setText("x");
    panel.parameterValueChange(); // no sender
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    EXPECT_EQ(bench.projectHistory()->getCommandsCount(), steps);
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*bench.project)));
    EXPECT_EQ(ownText(placed.first(), "power"), "5 kW");
    // All three calls are refused, and two warnings are recorded for them.
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Wywołanie slotu przez nie uprawniony obiekt")), 2);
}

TEST_F(SelectionProperties, anEditorThatSignalledSurvivesTheRebuildItCauses)
{
    // A host may rebuild the panel from within the change (the permanent panels reload their
    // properties): the editor on the stack is deleted by the event loop, not at once.
    const CUID a = library.add("A", {label("power", "5 kW")});
    const auto placed = place({a});
    panel.update(&bench.designer, placed);
    // Turns null when the widget is destroyed, so it tells an editor that is merely replaced from
    // one that is gone.
    QPointer<ParameterWidget> editor = panel.getPropertyWidgets().first();
    // Connected to this one editor only. Those built by the rebuild do not have the connection, so
    // it cannot set off another rebuild.
    QObject::connect(editor.data(), &ParameterWidget::sigChange, &panel,
                     [&] { panel.update(&bench.designer, placed); });
    qobject_cast<WPLabel*>(editor.data())->getLineEdit()->setText("6 kW");
    ASSERT_TRUE(cmdtest::waitDrained(bench.manager));
    // The rebuild has replaced the editor by now, yet the object must still exist, since its own
    // signal was being delivered at the time.
    EXPECT_TRUE(editor);
    panetest::flushDeletions();
    EXPECT_FALSE(editor);
    ASSERT_EQ(panel.getPropertyWidgets().size(), 1);
    // The new editor is built from the edited composition and so shows the new text.
    EXPECT_EQ(qobject_cast<WPLabel*>(panel.getPropertyWidgets().first())->getLineEdit()->text(), "6 kW");
}

TEST_F(SelectionProperties, moneyOfOneKeyOnSeveralCompositionsDoesNotStopTheRebuild)
{
    // Money has no editor and its comparison throws: the rebuild leaves it out.
    const CUID a = library.add("A", {label("power", "5 kW")});
    const CUID b = library.add("B", {label("power", "5 kW")});
    const auto placed = place({a, b});
    ASSERT_EQ(placed.size(), 2);
    // Both compositions get the price, because with only one there would be no second value to
    // compare it with.
    for (const auto& c : placed)
        c->addParameter(
            std::make_shared<PMoney>(Parameter::Unlimited, Parameter::OwnerAll, false, "price", 10.0f, PMoney::EUR));
    EXPECT_NO_THROW(panel.update(&bench.designer, placed));
    // The rebuild has to go on past the money parameter, so the ordinary label on the same
    // compositions still gets its editor.
    EXPECT_TRUE(widgetOf("power"));
    EXPECT_FALSE(widgetOf("price"));
}
