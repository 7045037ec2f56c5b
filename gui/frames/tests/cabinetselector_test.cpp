// The cabinet selection wizard over real cabinet libraries and the real library dock: which entries it
// lists, the parameter index its loader builds, the steps and their buttons, how choices narrow the
// list, reopening, the dock's search phrase, the loader's progress row, and refusing to add without a
// 3D designer. Adding to a real designer is in gl/mainframe_cabinetwizard_gl_test.cpp.

#include "gui/frames/cabinetselector.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/libraries/explorer/librarypage.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/management/tasks/taskviewer.h"
#include "gui/frames/tests/cabinetselectorsupport.h"
#include "gui/widgets/qtoverload/statusdockwidget.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"
#include "gui/widgets/taskwidget.h"

#include "core/model/projects/parameters/parameter.h"
#include "library/libraries/compositiondata.h"
#include "system/settings/settings.h"
#include "system/userinfo.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <functional>
#include <memory>

namespace {

using cabinettest::u;
namespace name = cabinettest::name;

using Script = std::function<void(CabinetSelector*)>;

// Looked up by object name anywhere below the wizard, so renaming the widget makes this return
// null. The row helpers dereference the result without a check.
QTreeWidget* treeOf(CabinetSelector* wizard)
{
    return wizard->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
}

QToolButton* buttonOf(CabinetSelector* wizard, const char* objectName)
{
    return wizard->findChild<QToolButton*>(QString::fromLatin1(objectName));
}

// A missing label gives an empty string, so a comparison with the expected text fails cleanly
// instead of dereferencing null.
QString labelText(CabinetSelector* wizard, const char* objectName)
{
    auto* label = wizard->findChild<QLabel*>(QString::fromLatin1(objectName));
    return label ? label->text() : QString();
}

/// Names of the rows (column 1), all or only the shown ones, sorted.
QStringList rowNames(CabinetSelector* wizard, bool shownOnly)
{
    QStringList names;
    QTreeWidget* tree = treeOf(wizard);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (!shownOnly || !tree->topLevelItem(i)->isHidden())
            names << tree->topLevelItem(i)->text(1);
    // Sorting makes the comparison independent of the libraries' order; the expected lists in the
    // tests must therefore be written in sorted order too.
    names.sort();
    return names;
}

// Searches hidden rows as well, which the test that adds a row hidden by a choice depends on.
// Returns null when no row has the name in column 1.
QTreeWidgetItem* rowNamed(CabinetSelector* wizard, const char* entryName)
{
    QTreeWidget* tree = treeOf(wizard);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->text(1) == u(entryName))
            return tree->topLevelItem(i);
    return nullptr;
}

// The search is recursive and lists siblings in child order, so "Any" comes last as long as it is
// the last button put into the container; valueTexts relies on that.
QList<QRadioButton*> valueButtons(CabinetSelector* wizard)
{
    return wizard->findChild<QWidget*>(QStringLiteral("parametersContainer"))->findChildren<QRadioButton*>();
}

/// The value buttons' texts, sorted; "Any" is always the last button and is left out here.
QStringList valueTexts(CabinetSelector* wizard)
{
    QStringList texts;
    for (QRadioButton* button : valueButtons(wizard))
        texts << button->text();
    // Must run before the sort: "Any" would land ahead of lower-case values such as "nie" and
    // "tak", and would no longer be the last element. If the last button is something else,
    // nothing is removed and the caller's comparison shows it.
    if (!texts.isEmpty() && texts.last() == QStringLiteral("Any"))
        texts.removeLast();
    texts.sort();
    return texts;
}

// Returns an empty string when no button is checked, which differs from "Any", the text of a
// checked button that sets no restriction.
QString checkedValue(CabinetSelector* wizard)
{
    for (QRadioButton* button : valueButtons(wizard))
        if (button->isChecked())
            return button->text();
    return QString();
}

/// Clicks the value button of that text, as the user does.
bool choose(CabinetSelector* wizard, const QString& text)
{
    for (QRadioButton* button : valueButtons(wizard))
        if (button->text() == text) {
            button->click();
            return true;
        }
    // False means that the current step has no button of that text. Callers wrap the call in
    // ASSERT_TRUE, so a misspelt value stops the script instead of leaving the list unfiltered.
    return false;
}

/// Next or Previous until the step (0-based) is shown.
void goToStep(CabinetSelector* wizard, int step)
{
    // At most one of the two loops clicks. From the welcome page (-1) to step 4 takes five clicks
    // on Next. A click on a disabled button does nothing, so without the limit of ten an
    // unreachable step, such as going back to -1, would loop forever.
    for (int guard = 0; wizard->getCurrentStep() < step && guard < 10; ++guard)
        buttonOf(wizard, "next")->click();
    for (int guard = 0; wizard->getCurrentStep() > step && guard < 10; ++guard)
        buttonOf(wizard, "previous")->click();
}

/// The library dock, the task registry and the loading manager of a main window, over the cabinet
/// libraries (or over none).
class CabinetWizard : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The wizard goes first because it was given raw pointers to the frame, the task manager,
        // the loading manager and the library manager. The library manager goes after the frame
        // and the loading manager for the same reason. Null pointers are fine here, so this also
        // works after a build() that stopped early.
        wizard.reset();
        loading.reset();
        delete taskManager;
        taskManager = nullptr;
        // The frame was constructed with the form's widget, but is deleted here by hand because
        // the form is a fixture member and would outlive the library manager that the frame points
        // to.
        delete frame;
        frame = nullptr;
        manager.reset();
        Settings::getInstance()->restore();
    }

    void build(bool withCabinets = true)
    {
        ASSERT_TRUE(folder.valid());
        if (withCabinets) {
            ASSERT_TRUE(cabinettest::writeCabinetLibraries(QDir(folder.path()), &cuids));
        }
        // The libraries have to be on disk before loadAll() reads them, and loaded before the
        // frame builds its tree from the manager. With withCabinets false the same objects are
        // built over an empty folder.
        manager = std::make_unique<LibraryManager>(false);
        manager->loadAll();
        frame = new LibraryFrame2(form.explorer, nullptr, manager.get(), &form.widget);
        frame->createLibraryTree();
        frame->setVisible(Designer::DESIGNER_3D);
        // Owned by the main window through its parent, so TearDown does not delete it; it is still
        // alive when the task manager that was given it is deleted.
        statusDock = new StatusDockWidget(&mainWindow);
        statusDock->init();
        mainWindow.addDockWidget(Qt::BottomDockWidgetArea, statusDock);
        taskManager = new TaskManager(&mainWindow, statusDock);
        loading = std::make_unique<CompositionLoadingManager>(manager.get(), nullptr);
    }

    /// Makes the wizard; once it runs modally the script runs on it and the wizard is closed.
    void open(const Script& script)
    {
        // The wizard stays in the fixture after it is closed, so a test can read its index,
        // selections and loader after open() returns, or run it again with reopen().
        runShown(script, [this] {
            wizard =
                std::make_unique<CabinetSelector>(manager.get(), frame, taskManager, loading.get(), nullptr, nullptr);
        });
    }

    /// Runs the made wizard modally again, as the main window does on a later opening.
    void reopen(const Script& script)
    {
        runShown(script, [this] { wizard->exec(); });
    }

    /// Shows the wizard by the given action, runs the script on it once it is shown and closes it.
    void runShown(const Script& script, const std::function<void()>& show)
    {
        bool ran = false;
        // Has to exist before show() is called, because exec() blocks until the dialog closes and
        // nothing after it could then drive the wizard. Widgets of other types are ignored.
        zoktest::WidgetAnswerer answerer([&](QWidget* widget) {
            auto* shown = qobject_cast<CabinetSelector*>(widget);
            if (!shown)
                return;
            // A failed ASSERT in a script returns from the script alone. The lines below still
            // run, so the wizard is closed and the modal loop ends.
            script(shown);
            ran = true;
            shown->close();
        });
        show();
        // Constructing a wizard can return while its loader is still working, so the script may
        // not have run yet and is waited for here. With exec() the script has normally run by now.
        // The wait also keeps the answerer and the captured flag alive for as long as they are
        // needed.
        ZOK_TRY_VERIFY(ran, 30000);
    }

    // Declared first and so destroyed last: the folder with the library files outlives the other
    // members.
    docktest::LibraryFolder folder;
    QHash<QString, CUID> cuids;
    std::unique_ptr<LibraryManager> manager;
    docktest::DockForm form;
    LibraryFrame2* frame = nullptr;
    QMainWindow mainWindow;
    StatusDockWidget* statusDock = nullptr;
    TaskManager* taskManager = nullptr;
    std::unique_ptr<CompositionLoadingManager> loading;
    std::unique_ptr<CabinetSelector> wizard;
};

} // namespace

TEST_F(CabinetWizard, listsTheCabinetsOfTheThreeLibrariesButNeverFoundationsOrCablePockets)
{
    // Hidden rows are included and the tree is already filled on the welcome page, before a step
    // is chosen.
    build();
    open([](CabinetSelector* w) {
        EXPECT_EQ(rowNames(w, false), (QStringList{u(name::CABINET_A), u(name::CABINET_B), u(name::CABINET_C),
                                                   u(name::CABINET_D), u(name::SET_E)}));
        // The excluded entries give no value either.
        goToStep(w, 0);
        EXPECT_EQ(valueTexts(w), (QStringList{QStringLiteral("1800"), QStringLiteral("2000")}));
    });
    // Candidates and their parameter tables run parallel, in the libraries' order.
    const QList<CabinetSelector::CompositionDataPtr> cabinets = wizard->getCabinets();
    // Fatal, because the positions 2 and 3 read below need the full list. Those positions are C
    // and D, in the order checked next.
    ASSERT_EQ(cabinets.size(), 5);
    QStringList order;
    for (const auto& cabinet : cabinets)
        order << cabinet->getname();
    EXPECT_EQ(order, (QStringList{u(name::CABINET_A), u(name::CABINET_B), u(name::CABINET_C), u(name::CABINET_D),
                                  u(name::SET_E)}));
    ASSERT_EQ(wizard->getCabinetParameters().size(), 5);
    // Six steps but five parameters: a candidate simply lacks the entry for a step it has no value
    // for.
    EXPECT_EQ(wizard->getCabinetParameters().at(2).size(), 5) << "C has no roof";
    EXPECT_EQ(wizard->getCabinetParameters().at(3).value(u("typ powierzchni"))->getShortContainDesc(),
              QStringLiteral("malowana"));
}

TEST_F(CabinetWizard, indexHoldsEveryCandidateUnderItsValueForEachStep)
{
    build();
    // The empty script still matters: the wizard runs once its loader has gathered the cabinets,
    // so the index is complete when open() returns.
    open([](CabinetSelector*) {});
    const auto index = wizard->getValuesIndex();
    ASSERT_EQ(index.size(), 6) << "one entry per step, empty ones too";
    // A QSet has no defined order, so the names are sorted before they are compared.
    auto names = [](const QSet<CabinetSelector::CompositionDataPtr>& set) {
        QStringList result;
        for (const auto& entry : set)
            result << entry->getname();
        result.sort();
        return result;
    };
    // The index goes from step key to value text to the set of candidates. Here "wysokość" and
    // "2000" lead to A, C and E; the other two, B and D, are under "1800".
    EXPECT_EQ(names(index.value(u("wysokość")).value(QStringLiteral("2000"))),
              (QStringList{u(name::CABINET_A), u(name::CABINET_C), u(name::SET_E)}));
    // C is under neither roof value: A, D and E have "tak" and B has "nie". That absence is what
    // hides C as soon as either value is chosen.
    EXPECT_EQ(names(index.value(u("daszek")).value(QStringLiteral("tak"))),
              (QStringList{u(name::CABINET_A), u(name::CABINET_D), u(name::SET_E)}));
    EXPECT_EQ(index.value(u("daszek")).size(), 2) << "tak, nie";
    EXPECT_EQ(index.value(u("ilość komór")).keys().size(), 3);
    EXPECT_EQ(wizard->getParameterTitles().value(u("głębokość")), u("głębokość"));
}

TEST_F(CabinetWizard, welcomePageFirstThenPreviousIsOffOnStepOneAndNextOffOnStepSix)
{
    build();
    open([](CabinetSelector* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Cabinet selection wizard"));
        // Step -1 is the welcome page; the six parameter steps are 0 to 5.
        EXPECT_EQ(w->getCurrentStep(), -1);
        EXPECT_EQ(labelText(w, "label"), QStringLiteral("This wizard will help you choose the right cabinet for "
                                                        "you.\nIn the next steps please select appropriate "
                                                        "parameters."));
        EXPECT_FALSE(treeOf(w)->isVisible());
        EXPECT_FALSE(w->findChild<QScrollArea*>(QStringLiteral("scrollParametersContainer"))->isVisible());
        EXPECT_FALSE(buttonOf(w, "previous")->isEnabled());
        EXPECT_FALSE(buttonOf(w, "addSelected")->isEnabled());
        EXPECT_TRUE(buttonOf(w, "next")->isEnabled());

        buttonOf(w, "next")->click();
        EXPECT_EQ(w->getCurrentStep(), 0);
        EXPECT_EQ(w->getCurrentStepKey(), u("wysokość"));
        EXPECT_EQ(labelText(w, "label"), u("Select appropriate value: \nwysokość"));
        EXPECT_TRUE(treeOf(w)->isVisible());
        EXPECT_FALSE(buttonOf(w, "previous")->isEnabled()) << "the welcome page is not reached again";
        EXPECT_TRUE(buttonOf(w, "addSelected")->isEnabled());
        // Called directly because the disabled button would swallow a click; this checks that the
        // method itself stops at step 0. The nextStep() call after the loop does the same for step
        // 5.
        w->prevStep();
        EXPECT_EQ(w->getCurrentStep(), 0);

        const QStringList keys = cabinettest::stepKeys();
        for (int step = 1; step < keys.size(); ++step) {
            buttonOf(w, "next")->click();
            EXPECT_EQ(w->getCurrentStepKey(), keys.at(step));
            EXPECT_TRUE(buttonOf(w, "previous")->isEnabled());
            // There are six keys, so Next stays enabled for steps 1 to 4 and is off at step 5. The
            // message counts from one.
            EXPECT_EQ(buttonOf(w, "next")->isEnabled(), step < keys.size() - 1) << "step " << step + 1;
        }
        w->nextStep();
        EXPECT_EQ(w->getCurrentStep(), 5);
        buttonOf(w, "previous")->click();
        EXPECT_EQ(w->getCurrentStep(), 4);
        EXPECT_TRUE(buttonOf(w, "next")->isEnabled());
    });
    // The tree's context menu offers the add.
    QList<QAction*> actions = treeOf(wizard.get())->actions();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions.first()->text(), QStringLiteral("Adding to project"));
    EXPECT_EQ(treeOf(wizard.get())->contextMenuPolicy(), Qt::ActionsContextMenu);
}

TEST_F(CabinetWizard, cabinetWithoutRoofHidesOnAnyRoofValueAndReturnsWithAny)
{
    build();
    open([](CabinetSelector* w) {
        goToStep(w, 4);
        ASSERT_EQ(w->getCurrentStepKey(), u("daszek"));
        EXPECT_EQ(valueTexts(w), (QStringList{QStringLiteral("nie"), QStringLiteral("tak")}));
        EXPECT_EQ(checkedValue(w), QStringLiteral("Any"));
        // The second pass replaces the choice of the first, so "nie" is in force after the loop
        // and B is the one row left.
        for (const char* roof : {"tak", "nie"}) {
            SCOPED_TRACE(roof);
            ASSERT_TRUE(choose(w, u(roof)));
            EXPECT_FALSE(rowNames(w, true).contains(u(name::CABINET_C)));
        }
        EXPECT_EQ(rowNames(w, true), QStringList{u(name::CABINET_B)});
        ASSERT_TRUE(choose(w, QStringLiteral("Any")));
        EXPECT_EQ(rowNames(w, true), rowNames(w, false));
        // "Any" removes the step's key from the selections rather than storing the text "Any" as a
        // value.
        EXPECT_FALSE(w->getSelections().contains(u("daszek")));
    });
}

TEST_F(CabinetWizard, choicesOfEveryStepNarrowTogetherAndAnyUndoesOnlyItsOwn)
{
    build();
    open([](CabinetSelector* w) {
        goToStep(w, 0);
        ASSERT_TRUE(choose(w, QStringLiteral("2000")));
        // The rows shown are the intersection of the choices: 2000 leaves A, C and E, and 400 in
        // the third step then drops E, leaving A and C.
        EXPECT_EQ(rowNames(w, true), (QStringList{u(name::CABINET_A), u(name::CABINET_C), u(name::SET_E)}));
        goToStep(w, 2);
        // The buttons of a step are not narrowed by the other steps' choices.
        EXPECT_EQ(valueTexts(w), (QStringList{QStringLiteral("300"), QStringLiteral("400")}));
        ASSERT_TRUE(choose(w, QStringLiteral("400")));
        EXPECT_EQ(rowNames(w, true), (QStringList{u(name::CABINET_A), u(name::CABINET_C)}));
        goToStep(w, 0);
        EXPECT_EQ(checkedValue(w), QStringLiteral("2000")) << "the step shows its choice again";
        ASSERT_TRUE(choose(w, QStringLiteral("Any")));
        // D (1800, 400) comes back; B (depth 300) stays hidden by the third step.
        EXPECT_EQ(rowNames(w, true), (QStringList{u(name::CABINET_A), u(name::CABINET_C), u(name::CABINET_D)}));
        // A value no candidate of the other steps shares empties the list.
        goToStep(w, 5);
        ASSERT_TRUE(choose(w, QStringLiteral("ryflowana")));
        // The 400 of the third step still applies, giving A, C and D, of which C alone has
        // "ryflowana". C does not have the 800 chosen next, so nothing is left although 800 is an
        // offered value.
        EXPECT_EQ(rowNames(w, true), QStringList{u(name::CABINET_C)});
        goToStep(w, 1);
        ASSERT_TRUE(choose(w, QStringLiteral("800")));
        EXPECT_TRUE(rowNames(w, true).isEmpty());
    });
}

TEST_F(CabinetWizard, reopeningShowsTheStepChoicesAndHiddenRowsLeftLastTime)
{
    build();
    open([](CabinetSelector* w) {
        goToStep(w, 0);
        ASSERT_TRUE(choose(w, QStringLiteral("1800")));
        goToStep(w, 3);
        ASSERT_TRUE(choose(w, QStringLiteral("2")));
    });
    // Steps left at "Any" or never visited have no entry, so exactly two pairs are expected. 1800
    // leaves B and D, and both also have the value "2", hence the two rows shown after reopening.
    const QHash<QString, QString> chosen{{u("wysokość"), QStringLiteral("1800")},
                                         {u("ilość komór"), QStringLiteral("2")}};
    EXPECT_EQ(wizard->getSelections(), chosen);
    reopen([&](CabinetSelector* w) {
        EXPECT_EQ(w->getCurrentStep(), 3);
        EXPECT_EQ(checkedValue(w), QStringLiteral("2"));
        EXPECT_EQ(w->getSelections(), chosen);
        EXPECT_EQ(rowNames(w, true), (QStringList{u(name::CABINET_B), u(name::CABINET_D)}));
        // Counting the hidden rows too would reveal a second filling of the tree, which the list
        // of shown rows alone might not.
        EXPECT_EQ(rowNames(w, false).size(), 5) << "no row added twice";
        EXPECT_TRUE(treeOf(w)->isVisible());
    });
}

TEST_F(CabinetWizard, withoutTheCabinetLibrariesEveryStepOffersOnlyAnyUnderItsKey)
{
    build(false);
    open([](CabinetSelector* w) {
        EXPECT_EQ(treeOf(w)->topLevelItemCount(), 0);
        const QStringList keys = cabinettest::stepKeys();
        for (int step = 0; step < keys.size(); ++step) {
            goToStep(w, step);
            // With no candidate to supply a title for the parameter, the step falls back to its
            // key.
            EXPECT_EQ(w->getCurrentStepTitle(), keys.at(step));
            ASSERT_EQ(valueButtons(w).size(), 1);
            EXPECT_EQ(valueButtons(w).first()->text(), QStringLiteral("Any"));
            EXPECT_TRUE(valueButtons(w).first()->isChecked());
        }
        // "Add selected" over an empty list does nothing.
        w->addSelected();
    });
    EXPECT_TRUE(wizard->getCabinets().isEmpty());
    // The index keeps an entry for each step even without candidates, so the steps can be walked
    // with nothing to offer but "Any".
    EXPECT_EQ(wizard->getValuesIndex().size(), 6);
}

TEST_F(CabinetWizard, theDocksSearchPhraseIsBackAfterTheCabinetsWereCopied)
{
    build();
    // Collects the dock's current hits: entry items at any depth of the pages marked as found,
    // leaving out items of other types.
    auto results = [this] {
        QStringList titles;
        for (LibraryPage* page : form.explorer->findChildren<LibraryPage*>())
            if (page->isFound())
                for (QTreeWidgetItemIterator it(page->getTreeWidget()); *it; ++it)
                    if ((*it)->type() == LibraryPage::EntryType)
                        titles << (*it)->text(0);
        titles.sort();
        return titles;
    };
    form.field->setText(QStringLiteral("Zestaw"));
    // Delivers the queued calls that follow the text change, so the search has been applied before
    // its results are read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    const QStringList before = results();
    // Without hits to begin with, the comparison at the end would hold even if the search were
    // never restored.
    ASSERT_FALSE(before.isEmpty());

    open([](CabinetSelector* w) { EXPECT_EQ(rowNames(w, false).size(), 5) << "copied with the search cleared"; });

    EXPECT_EQ(frame->getSearchPhrase(), QStringLiteral("Zestaw"));
    EXPECT_EQ(results(), before);
}

TEST_F(CabinetWizard, indexingRunsOnTheLoaderThreadWithItsProgressRow)
{
    build();
    QString rowText;
    open([&](CabinetSelector* w) {
        // The registry keeps a finished row on show for a while: it is there while the wizard runs.
        if (TaskWidget* row = taskManager->getViewer()->getRow(w->getLoader()->getID()))
            rowText = row->getLabel()->text();
    });
    CabinetSelector::CabinetsLoader* loader = wizard->getLoader();
    ASSERT_TRUE(loader);
    EXPECT_EQ(loader->getName(), QStringLiteral("Preparing cabinets selector"));
    EXPECT_TRUE(rowText.startsWith(QStringLiteral("Preparing cabinets selector"))) << rowText.toStdString();
    // The wizard was shown and closed by now, which happens after the indexing, so the thread must
    // have ended while the loader object can still be queried.
    EXPECT_FALSE(loader->isRunning());
    EXPECT_TRUE(wizard->isInitialized());
}

TEST_F(CabinetWizard, clickShowsThePreviewAndNameOfTheRow)
{
    build();
    open([](CabinetSelector* w) {
        goToStep(w, 0);
        QTreeWidgetItem* row = rowNamed(w, name::CABINET_D);
        ASSERT_TRUE(row);
        // Calls the handler directly instead of simulating a mouse click. The visibility check has
        // to stay inside the script, since a child of a closed dialog is not visible.
        w->itemClicked(row, 0);
        auto* preview = w->findChild<QLabel*>(QStringLiteral("preview"));
        EXPECT_TRUE(preview->isVisible());
        EXPECT_FALSE(preview->pixmap(Qt::ReturnByValue).isNull()) << "the library thumbnail";
        EXPECT_EQ(labelText(w, "name"), u(name::CABINET_D));
    });
}

TEST_F(CabinetWizard, addingWithoutADesignerRefusesWithAStatusMessageAndLoadsNothing)
{
    build();
    ASSERT_TRUE(UserInfo::getInstance());
    // Created before the wizard opens so that it counts from zero. The script stores the running
    // count after each action: 0 for the empty add, 1 for the hidden row, and 2 in total after the
    // double click.
    QSignalSpy warnings(UserInfo::getInstance(), &UserInfo::sigShowMessageWarn);
    int afterEmptyAdd = -1;
    int afterHiddenAdd = -1;
    open([&](CabinetSelector* w) {
        goToStep(w, 0);
        // "Add selected" with nothing selected does nothing at all.
        buttonOf(w, "addSelected")->click();
        afterEmptyAdd = warnings.size();
        // A row selected before a choice hid it is still added.
        QTreeWidgetItem* hidden = rowNamed(w, name::CABINET_A);
        ASSERT_TRUE(hidden);
        // A has height 2000, so choosing 1800 hides it. Selecting it first shows that hiding a row
        // does not clear its selection.
        hidden->setSelected(true);
        ASSERT_TRUE(choose(w, QStringLiteral("1800")));
        ASSERT_TRUE(hidden->isHidden());
        buttonOf(w, "addSelected")->click();
        afterHiddenAdd = warnings.size();
        QTreeWidgetItem* row = rowNamed(w, name::CABINET_B);
        ASSERT_TRUE(row);
        // Emitting the signal runs whatever the wizard connected to it, as a real double click
        // would. A is hidden but may still be selected, yet this adds a single warning.
        emit treeOf(w)->itemDoubleClicked(row, 0);
    });
    EXPECT_EQ(afterEmptyAdd, 0);
    EXPECT_EQ(afterHiddenAdd, 1);
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_EQ(warnings.last().first().toString(),
              QStringLiteral("No open project with a 3D view to add the cabinet to."));
    // The refusal has to come before any loading work is queued, so no loader may hold a task.
    for (TaskCompositionLoad* loader : loading->getLoaders())
        EXPECT_EQ(loader->getTaskCount(), 0);
    EXPECT_EQ(wizard->getDesigner(), nullptr);
}

TEST_F(CabinetWizard, destroyedBeforeItsLoaderEndedLeavesNothingBehind)
{
    build();
    // Destroyed at once: the loader may still run; the dialog waits for it and frees its rows.
    auto early = std::make_unique<CabinetSelector>(manager.get(), frame, taskManager, loading.get(), nullptr, nullptr);
    // Destroying the wizard must not disturb the shared frame, task manager and loading manager,
    // because the second wizard is built on the same ones. Exactly five rows means that nothing
    // was lost or gathered twice.
    early.reset();
    // A second wizard still gathers everything.
    open([](CabinetSelector* w) { EXPECT_EQ(rowNames(w, false).size(), 5); });
}
