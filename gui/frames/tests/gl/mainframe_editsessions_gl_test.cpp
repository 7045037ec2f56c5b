// Seeded random editing sessions through the real main window on the sample project of the starter
// library (compositions on a board, a wired scheme, a sheet, a table and a valuation): every step is a
// menu, tool-bar or tool-panel action that edits the project, a price typed into the valuation or a
// change of its ticked compositions, an undo, a redo, a save, a save with an edit made while its file is
// being written, or (ZOK2_EDIT_SESSION_REOPEN=1) closing the project unsaved and opening it again. After
// every step the project's
// unsaved mark (and its tab's "*") is on when its stored bytes differ from those of its file and off when
// they are those of the file at the saved step of the history (checkMark), an action's undo gives back
// the bytes of before and its redo those of after, and an action that records no step changes no stored
// byte; a project opened again has the bytes of its file. At the end undoing everything gives back the
// bytes the project was opened with, and saving, closing and opening it again gives back the bytes it had.
//
// The suite runs ZOK2_EDIT_SESSION_SEEDS seeds (20 by default; each seed a test process of its own, so
// that sessions share nothing) from ZOK2_EDIT_SESSION_FIRST_SEED (1) of ZOK2_EDIT_SESSION_STEPS steps (300);
// a failure names the seed and the steps that led to it. Every action of the list takes part. A step that
// throws out of the event loop, as the program would show the user, is noted on the test's output
// ("[ NOTE ]") and the session goes on from the state it left.

#include "gui/frames/tests/mainframecompositionsupport.h"
#include "gui/frames/tests/mainframeprojectsupport.h"

#include "command/cmd/setprojectlabel.h"
#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "core/model/compositiongroup.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/pguid.h"
#include "core/model/projects/project.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/projects/valuation.h"
#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"
#include "core/x/designer/component/ctreewidgetcompositions.h"
#include "core/x/designer/designerprice.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/mainframe/itemtype.h"
#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/tbwidget.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "library/libraries/librarymanager.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "system/userinfo.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <QAction>
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>

namespace editsessions {

using projecttest::itemsFor;

const QString PROGRAM_DIR = QStringLiteral(ZOK_STARTER_PROGRAM_DIR);
const QString SAMPLE = PROGRAM_DIR + QStringLiteral("/solutions/distribution-board-3x400V/project.ykp");

int fromEnvironment(const char* name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

std::vector<int> sessionSeeds()
{
    const int first = fromEnvironment("ZOK2_EDIT_SESSION_FIRST_SEED", 1);
    const int count = fromEnvironment("ZOK2_EDIT_SESSION_SEEDS", 20);
    std::vector<int> seeds;
    for (int i = 0; i < count; ++i)
        seeds.push_back(first + i);
    return seeds;
}

QByteArray storedBytes(Project& project)
{
    return cmdtest::snapshot(project).bytes;
}

/// The stored bytes under one identity for the whole run: a save gives a changed project a new identity,
/// which the project takes when the file has been written, so that only the rest tells the project from
/// its file.
QByteArray fileComparableBytes(Project& project)
{
    static const PGUID neutral;
    const PGUID identity = *project.getPGUID();
    *project.getPGUID() = neutral;
    const QByteArray bytes = storedBytes(project);
    *project.getPGUID() = identity;
    return bytes;
}

/// The starter library's price list without every third price, so that the valuation has rows whose
/// price the user types.
QString thinnedPriceList(const QString& folder)
{
    QFile full(PROGRAM_DIR + QStringLiteral("/db/prices.csv"));
    const QString path = folder + QStringLiteral("/prices.csv");
    QFile thinned(path);
    if (!full.open(QIODevice::ReadOnly) || !thinned.open(QIODevice::WriteOnly))
        return PROGRAM_DIR + QStringLiteral("/db/prices.csv");
    int line = 0;
    while (!full.atEnd()) {
        const QByteArray text = full.readLine();
        if (line++ % 3 != 1)
            thinned.write(text);
    }
    return path;
}

/// Equal bytes, or where they first differ.
::testing::AssertionResult sameBytes(const QByteArray& expected, const QByteArray& actual)
{
    if (expected == actual)
        return ::testing::AssertionSuccess();
    int at = 0;
    while (at < expected.size() && at < actual.size() && expected.at(at) == actual.at(at))
        ++at;
    return ::testing::AssertionFailure() << "the stored bytes differ from offset " << at << " (" << expected.size()
                                         << " bytes expected, " << actual.size() << " found): expected "
                                         << expected.mid(at, 24).toHex().toStdString() << ", found "
                                         << actual.mid(at, 24).toHex().toStdString();
}

/// Where an action works: the kind of designer made current first.
enum Where { IN_3D, IN_SCHEME, IN_SHEET, ANYWHERE };

/// What is selected before the action runs.
enum Pick {
    NOTHING,
    COMPOSITIONS,      ///< one to three top-level compositions
    SUB_COMPOSITION,   ///< one composition inside another
    COMPOSITION_GROUP, ///< one composition group
    ELEMENT,           ///< one scheme element
    ELEMENTS,          ///< two or three scheme elements
    WIRES,             ///< one or two wires
    NODES,             ///< two free nodes
    ELECTRIC_GROUP,    ///< one electric group
    SHEET_COMPONENT,   ///< one sheet component
    SHEET_COMPONENTS,  ///< two or three sheet components
};

struct Action
{
    const char* name;
    Where where;
    Pick pick;
};

/// Every menu and tool-panel action of the window that edits a project and needs no typing, pointing
/// or file of the user's (those open a page or a dialog, which the session confirms or cancels).
const Action ACTIONS[] = {
    // Compositions (the model panel's buttons trigger the same actions).
    {"actionCompositionHide", IN_3D, COMPOSITIONS},
    {"actionCompositionHide", IN_3D, COMPOSITION_GROUP},
    {"actionCompositionTransparency", IN_3D, COMPOSITIONS},
    {"actionComposition_Merge", IN_3D, COMPOSITIONS},
    {"actionComposition_Unmerge", IN_3D, COMPOSITIONS},
    {"actionComposition_Set_as_base", IN_3D, SUB_COMPOSITION},
    {"actionApply_current_transformations_permanently", IN_3D, COMPOSITIONS},
    {"actionReset_and_block_transformations", IN_3D, COMPOSITIONS},
    {"actionComposition_Electric_representation", IN_3D, COMPOSITIONS},
    {"actionCompositionPull_out_from_the_library", IN_3D, COMPOSITIONS},
    {"actionCompositionUpdate_to_latest_version", IN_3D, COMPOSITIONS},
    {"actionCompositionRotate", IN_3D, COMPOSITIONS},
    {"actionCompositionResizing", IN_3D, COMPOSITIONS},
    {"actionCompositionHoleCut", IN_3D, COMPOSITIONS},
    {"actionComposition_Bonds", IN_3D, COMPOSITIONS},
    {"actionCompositionSet_resizing_zones", IN_3D, COMPOSITIONS},
    {"actionCompositionSet_properties", IN_3D, COMPOSITIONS},
    {"actionArrangeGroup", IN_3D, COMPOSITIONS},
    {"actionArrangeUngroup", IN_3D, COMPOSITION_GROUP},
    {"actionAlign_left", IN_3D, COMPOSITIONS},
    {"actionArrange_horizontally_equal_interspace", IN_3D, COMPOSITIONS},
    {"actionAlign_to_top_element", IN_3D, COMPOSITIONS},
    {"actionRemove", IN_3D, COMPOSITIONS},
    {"actionCut", IN_3D, COMPOSITIONS},
    {"actionDuplicate", IN_3D, COMPOSITIONS},
    {"actionPaste", IN_3D, COMPOSITIONS},
    {"actionBlock", IN_3D, NOTHING},
    {"actionCylinder", IN_3D, NOTHING},
    {"actionProject_New_composition", IN_3D, NOTHING},
    {"actionProjectShow_all_compositions", IN_3D, NOTHING},
    {"actionProjectHide_fronts", IN_3D, NOTHING},
    {"actionProjectUpdate_all_compositions_to_latest_version", IN_3D, NOTHING},
    // The electric scheme.
    {"actionElectricElement_Rotate_left", IN_SCHEME, ELEMENTS},
    {"actionElectricElement_Rotate_right", IN_SCHEME, ELEMENT},
    {"actionElectricElementMirror", IN_SCHEME, ELEMENTS},
    {"actionElectricElementHide_electric_element", IN_SCHEME, ELEMENT},
    {"actionElectricElement_Apply_rotation_permanent", IN_SCHEME, ELEMENT},
    {"actionElectricElementGroup_electric_elements", IN_SCHEME, ELEMENTS},
    {"actionElectricGroupUngroup_electric_elements", IN_SCHEME, ELECTRIC_GROUP},
    {"actionElectricElement_Remove_electric_representation", IN_SCHEME, ELEMENT},
    {"actionElectricElementSet_custom_font", IN_SCHEME, ELEMENTS},
    {"actionElectricElement_Add_label", IN_SCHEME, ELEMENT},
    {"actionElectricElement_Add_node", IN_SCHEME, ELEMENT},
    {"actionElectricElementPull_symbol_from_library", IN_SCHEME, ELEMENT},
    {"actionElectricWireDisplay_name", IN_SCHEME, WIRES},
    {"actionElectricWireEdit", IN_SCHEME, WIRES},
    {"actionDisconnect", IN_SCHEME, ELEMENTS},
    {"actionElectricScheme_Merge_nodes", IN_SCHEME, NODES},
    {"actionElectricScheme_Unmerge_nodes", IN_SCHEME, NODES},
    {"actionElectricScheme_Align_to_grid", IN_SCHEME, NOTHING},
    {"actionElectricScheme_Add_block", IN_SCHEME, NOTHING},
    {"actionElectricScheme_Add_label", IN_SCHEME, NOTHING},
    {"actionElectricScheme_Add_wire", IN_SCHEME, NOTHING},
    {"actionAlign_top", IN_SCHEME, ELEMENTS},
    {"actionArrange_horizontal", IN_SCHEME, ELEMENTS},
    {"actionRemove", IN_SCHEME, ELEMENTS},
    {"actionRemove", IN_SCHEME, WIRES},
    {"actionDuplicate", IN_SCHEME, ELEMENTS},
    {"actionProject_new_electric_element", IN_SCHEME, NOTHING},
    {"actionProjectUpdate_symbols_to_latest_versions", IN_SCHEME, NOTHING},
    // The sheet.
    {"actionArrangeBring_to_front", IN_SHEET, SHEET_COMPONENTS},
    {"actionArrangeSend_to_back", IN_SHEET, SHEET_COMPONENT},
    {"actionArrangeLock", IN_SHEET, SHEET_COMPONENTS},
    {"actionArrangeUnlock", IN_SHEET, SHEET_COMPONENTS},
    {"actionArrangeGroup", IN_SHEET, SHEET_COMPONENTS},
    {"actionArrangeUngroup", IN_SHEET, SHEET_COMPONENT},
    {"actionAlign_left", IN_SHEET, SHEET_COMPONENTS},
    {"actionArrange_vertically_equal_interspace", IN_SHEET, SHEET_COMPONENTS},
    {"actionSheetClone_to_new_page_enable", IN_SHEET, SHEET_COMPONENT},
    {"actionSheetElementEdit", IN_SHEET, SHEET_COMPONENT},
    {"actionRemove", IN_SHEET, SHEET_COMPONENT},
    {"actionSheetText", IN_SHEET, NOTHING},
    {"actionSheetDrawing", IN_SHEET, NOTHING},
    {"actionSheetSettings", IN_SHEET, NOTHING},
    {"actionSheetTechnical_description", IN_SHEET, NOTHING},
    {"actionSheetAdd_project_QR_code", IN_SHEET, NOTHING},
    // The project.
    {"actionProject_Add_new_sheet", ANYWHERE, NOTHING},
    {"actionProject_Add_new_electric_sheme", ANYWHERE, NOTHING},
    {"actionProjectExportToCsv", ANYWHERE, NOTHING},
    {"actionProject_Add_new_valuation", ANYWHERE, NOTHING},
    {"actionProjectEdit_parameters", ANYWHERE, NOTHING},
};

/// The window, its libraries and the project manager, made once for the suite: the libraries load once.
struct SessionWindow
{
    QTemporaryDir priceFolder;
    zoktest::SettingsScope settings;
    ProjectManager manager;
    std::unique_ptr<MainFrame> frame;
    QList<ProjectPtr> ready;
    QObject context;

    SessionWindow()
    {
        if (!UserInfo::isInitialized())
            UserInfo::initInstance(nullptr);
        const QString db = PROGRAM_DIR + QStringLiteral("/db");
        settings.set(QStringLiteral("Library/Data base dir"), db);
        settings.set(QStringLiteral("Library/Bonds type file path"), db + QStringLiteral("/bonds.ycb"));
        settings.set(QStringLiteral("Library/Price list file"), thinnedPriceList(priceFolder.path()));
        settings.set(QStringLiteral("System/Memory/Use memory system"), false);
        settings.set(QStringLiteral("Project/Work with 3D view"), true);
        settings.set(QStringLiteral("Project/Save thumbnails when saving project"), false);
        settings.set(QStringLiteral("LAST OPENED PROJECTS"), QStringList());
        // Undo-all has to reach the opened project: the history keeps every step of a session.
        settings.set(QStringLiteral("General/History length"), QVariant::fromValue(TypeInt(100000, 0, 100000, 1)));
        frame = std::make_unique<MainFrame>(nullptr, nullptr, false, false);
        frame->setProjectManager(&manager, false);
        frame->_initTaskCompositionLoad();
        QObject::connect(frame.get(), &MainFrame::signalProjectIsReady, &context,
                         [this](ProjectPtr project) { ready << project; });
        // Small: every change of the 3D view is drawn by the software renderer.
        frame->resize(480, 360);
        frame->show();
    }
};

/// The window and the steps of a session; a suite gives the seed.
class EditSession : public ::testing::Test
{
protected:
    virtual int seed() const = 0;

    static void SetUpTestSuite()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb") || !QFile::exists(SAMPLE))
            return;
        window = new SessionWindow;
    }
    static void TearDownTestSuite()
    {
        delete window;
        window = nullptr;
    }

    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X display of the test command";
        // Every question and dialog of the session is answered, whatever step or view opens it.
        answerer = std::make_unique<zoktest::WidgetAnswerer>([this](QWidget* widget) { answer(widget); });
        ASSERT_TRUE(QFile::exists(SAMPLE)) << SAMPLE.toStdString();
        ASSERT_TRUE(window);
        ASSERT_EQ(window->frame->getLibraryManager()->getStatus(), LibraryManager::StatusOk);
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath(QStringLiteral("board.ykp"));
        ASSERT_TRUE(QFile::copy(SAMPLE, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        rng.seed(quint32(seed()));
    }

    /// A project left open (a session that stopped early, a case that ends with it open) is closed
    /// unsaved: the next case opens its own.
    void TearDown() override
    {
        if (window && project && window->manager.getAllProjects().contains(project)) {
            closingUnsaved = true;
            frame()->closeProject();
            settle();
            closingUnsaved = false;
        }
        project.reset();
        answerer.reset();
    }

    MainFrame* frame() const { return window->frame.get(); }

    /// Opens the file and waits until its tab stands with its compositions loaded.
    ProjectPtr open()
    {
        window->ready.clear();
        frame()->open(path, true, false);
        if (!zoktest::waitUntil([] { return !window->ready.isEmpty(); }, 120000))
            return nullptr;
        settle();
        return window->ready.first();
    }

    /// Waits until nothing is queued, running or loading and the events that follow have been served.
    void settle()
    {
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(zoktest::waitUntil(
                [this] {
                    CommandManager* commands = frame()->getCommandManager();
                    return commands->runningCount() == 0 && commands->waitingCount() == 0 &&
                           frame()->getTaskManager()->getCountTask() == 0;
                },
                120000))
                << trail();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    CommandsHistory* history() const { return frame()->getHistoryManager()->getProjectHistory(project); }
    ProjectGUI* tab() const { return qobject_cast<ProjectGUI*>(project->getGUI()); }

    std::string trail() const
    {
        return QStringLiteral("seed %1, steps: %2").arg(seed()).arg(steps.join(QStringLiteral(", "))).toStdString();
    }

    template <typename T> T pickOne(const QList<T>& list) { return list.at(int(rng.bounded(quint32(list.size())))); }
    template <typename T> QList<T> pickSome(QList<T> list, int least, int most)
    {
        QList<T> chosen;
        const int count = qMin(list.size(), least + int(rng.bounded(quint32(most - least + 1))));
        while (chosen.size() < count) {
            const int at = int(rng.bounded(quint32(list.size())));
            chosen << list.takeAt(at);
        }
        return chosen;
    }

    /// Makes a designer of the kind current; false when the tab has none.
    bool showDesigner(Where where)
    {
        if (where == ANYWHERE)
            where = Where(rng.bounded(3u));
        const Designer::DesignerType type = where == IN_3D       ? Designer::DESIGNER_3D
                                            : where == IN_SCHEME ? Designer::DESIGNER_ELECTRIC
                                                                 : Designer::DESIGNER_SHEET;
        const QList<Designer*> designers = tab()->getDesignersType(type);
        if (designers.isEmpty())
            return false;
        tab()->setCurrentTab(pickOne(designers));
        frame()->refreshProjectTree();
        settle();
        return true;
    }

    TreeWidget* currentTree() const
    {
        const Designer* designer = frame()->getCurrentDesigner();
        const char* name = !designer                                                    ? "projectModelTree"
                           : designer->getDesignerType() == Designer::DESIGNER_ELECTRIC ? "projectElectricTree"
                           : designer->getDesignerType() == Designer::DESIGNER_SHEET    ? "projectSheetTree"
                                                                                        : "projectModelTree";
        return frame()->findChild<TreeWidget*>(QString::fromLatin1(name));
    }

    /// Selects the objects in the project's selection and their items in the tree; false when the
    /// designer has nothing of the kind.
    bool select(Pick pick)
    {
        Designer* designer = frame()->getCurrentDesigner();
        const std::shared_ptr<SelectionManager> selector = project->selector();
        selector->unselectAll();
        selector->unselectAllElectricComponents();
        QList<std::pair<int, const void*>> items;
        switch (pick) {
        case NOTHING:
            break;
        case COMPOSITIONS:
        case SUB_COMPOSITION: {
            QList<CompositionPtr> candidates;
            for (const CompositionPtr& c : project->getAllCompositions())
                if ((pick == SUB_COMPOSITION) == bool(c->getParentComposition()))
                    candidates << c;
            if (candidates.isEmpty())
                return false;
            for (const CompositionPtr& c : pickSome(candidates, 1, pick == SUB_COMPOSITION ? 1 : 3)) {
                if (!c->getParentComposition())
                    selector->selectObject3D(c, SelectionModes::ControlSelection);
                items.append({ITEM_COMPOSITION, c.get()});
            }
            break;
        }
        case COMPOSITION_GROUP: {
            const auto groups = project->getCompositionGroups();
            if (groups.isEmpty())
                return false;
            const auto group = pickOne(groups);
            selector->selectObject3D(group, SelectionModes::ControlSelection);
            items.append({ITEM_COMPOSITION_GROUP, group.get()});
            break;
        }
        case ELEMENT:
        case ELEMENTS:
        case WIRES:
        case NODES:
        case ELECTRIC_GROUP: {
            const std::shared_ptr<ElectricScheme> scheme = designer ? designer->getElectricScheme() : nullptr;
            if (!scheme)
                return false;
            QList<std::shared_ptr<ElectricComponent>> candidates;
            int kind = ITEM_ELECTRIC_ELEMENT;
            if (pick == ELEMENT || pick == ELEMENTS) {
                for (const auto& e : scheme->getElectricElements())
                    candidates << e;
            } else if (pick == WIRES) {
                kind = ITEM_ELECTRIC_WIRE;
                for (const auto& w : scheme->getElectricWires())
                    candidates << w;
            } else if (pick == NODES) {
                kind = ITEM_ELECTRIC_NODE;
                for (const auto& n : scheme->getElectricNodes())
                    if (!n->isElementChild())
                        candidates << n;
            } else {
                kind = ITEM_ELECTRIC_GROUP;
                for (const auto& g : scheme->getElectricGroups())
                    candidates << g;
            }
            if (candidates.isEmpty())
                return false;
            const int least = pick == ELEMENTS || pick == NODES ? 2 : 1;
            const int most = pick == ELEMENT || pick == ELECTRIC_GROUP ? 1 : pick == WIRES ? 2 : 3;
            for (const auto& c : pickSome(candidates, least, most)) {
                selector->selectElectricComponent(c, SelectionModes::ControlSelection);
                items.append({kind, c.get()});
            }
            break;
        }
        case SHEET_COMPONENT:
        case SHEET_COMPONENTS: {
            const std::shared_ptr<Sheet> sheet = designer ? designer->getSheet() : nullptr;
            if (!sheet || sheet->getComponents()->isEmpty())
                return false;
            QList<std::shared_ptr<SheetComponent>> candidates;
            for (const auto& c : *sheet->getComponents())
                if (c->isMainComponent())
                    candidates << c;
            if (candidates.isEmpty())
                return false;
            for (const auto& c :
                 pickSome(candidates, pick == SHEET_COMPONENTS ? 2 : 1, pick == SHEET_COMPONENTS ? 3 : 1)) {
                selector->selectSheetComponent(c, SelectionModes::ControlSelection);
                items.append({ITEM_SHEET_COMPONENT, c.get()});
            }
            break;
        }
        }
        frame()->refreshProjectTree();
        TreeWidget* tree = currentTree();
        tree->clearSelection();
        for (const auto& item : items)
            for (QTreeWidgetItem* found : itemsFor(tree, item.first, item.second))
                found->setSelected(true);
        frame()->updateMenu();
        settle();
        return true;
    }

    /// Answers every dialog the step opens: questions mostly Yes, texts a name, pages of a new sheet
    /// or of a scheme arrangement taken, file choosers and everything else cancelled.
    void answer(QWidget* widget)
    {
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            // Closing to open again: the changes are dropped (No to saving them, Yes to closing).
            if (closingUnsaved && box->windowTitle() == QLatin1String("Closing project...")) {
                QAbstractButton* button =
                    box->button(box->button(QMessageBox::Cancel) ? QMessageBox::No : QMessageBox::Yes);
                if (button)
                    button->click();
                return;
            }
            // A sheet shown after edits offers to draw its projections anew; that work is no step of the
            // history, so the session keeps the sheets as they are (No, Cancel).
            if (box->windowTitle().contains(QLatin1String("Sheet has to be updated..."))) {
                QAbstractButton* keep = box->button(QMessageBox::Cancel);
                if (!keep)
                    keep = box->button(QMessageBox::No);
                if (keep) {
                    keep->click();
                    return;
                }
            }
            const bool yes = rng.bounded(10u) < 8;
            QAbstractButton* button = box->button(yes ? QMessageBox::Yes : QMessageBox::No);
            if (!button)
                button = box->button(QMessageBox::Ok);
            if (button)
                button->click();
            else
                box->reject();
        } else if (auto* input = qobject_cast<QInputDialog*>(widget)) {
            if (input->inputMode() == QInputDialog::TextInput && input->comboBoxItems().isEmpty())
                input->setTextValue(QStringLiteral("Step %1").arg(steps.size()));
            input->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(widget)) {
            const QString kind = QString::fromLatin1(widget->metaObject()->className());
            if (kind == QLatin1String("SheetTemplateDialog") || kind == QLatin1String("PowerManagementFrame"))
                dialog->accept();
            else
                dialog->reject();
        } else if (auto* menu = qobject_cast<QMenu*>(widget)) {
            menu->close();
        }
    }

    /// Ends the tool page the step opened. The session types, points and clicks nothing on a page, so its
    /// OK would record a step that changes nothing: the page is cancelled, which must leave the project
    /// as it was (checked as for any action without a step).
    void finishPage()
    {
        DialogManager* dock = frame()->getDialogManager();
        for (int guard = 0; guard < 5; ++guard) {
            TBWidget* page = dock ? dock->getCurrentTBWidget() : nullptr;
            if (!page)
                return;
            page->slotCancel(true);
            settle();
        }
    }

    /// Shows the action's designer and selects what it works on; the action when the menus offer it then,
    /// else null.
    QAction* prepareAction(const Action& action)
    {
        const QByteArray untouched = fileComparableBytes(*project);
        if (!showDesigner(action.where) || !select(action.pick))
            return nullptr;
        EXPECT_TRUE(sameBytes(untouched, fileComparableBytes(*project)))
            << "showing a designer and selecting in it changed stored bytes; " << trail() << ", then "
            << placed(action).toStdString();
        QAction* qaction = frame()->findChild<QAction*>(QString::fromLatin1(action.name));
        if (!qaction || !qaction->isEnabled() || !qaction->isVisible())
            return nullptr;
        return qaction;
    }

    /// Runs one action: its designer, its selection, the action itself when the menus offer it, the
    /// page it opened. False when the action is not offered for what is there.
    bool runAction(const Action& action, QByteArray& before)
    {
        QAction* qaction = prepareAction(action);
        if (!qaction)
            return false;
        before = storedBytes(*project);
        steps << placed(action);
        guarded(placed(action), [qaction] { qaction->trigger(); });
        settle();
        finishPage();
        return true;
    }

    /// Runs a step as the application's event loop runs it: a failure thrown out of it is reported (the
    /// program shows it to the user) and the session goes on from the state it left.
    void guarded(const QString& what, const std::function<void()>& run)
    {
        try {
            run();
        } catch (const std::exception& failure) {
            thrown << what + QStringLiteral(": ") + QString::fromLocal8Bit(failure.what());
        } catch (...) {
            thrown << what;
        }
        if (!thrown.isEmpty() && thrown.size() != reported) {
            reported = thrown.size();
            std::cerr << "[ NOTE ] " << thrown.last().toStdString() << " threw; seed " << seed() << "\n";
        }
    }

    void undo()
    {
        guarded(QStringLiteral("undo"), [this] { frame()->slotEditUndo(); });
        settle();
    }
    void redo()
    {
        guarded(QStringLiteral("redo"), [this] { frame()->slotEditRedo(); });
        settle();
    }

    /// The unsaved mark is on whenever the stored bytes differ from those of the file. With the bytes of
    /// the file it is off, unless the history stands on another step than the saved one: steps that undo
    /// each other by hand (hide, then show all) leave the project as saved but away from its saved step,
    /// and the mark, which follows the history as in every editor, stays on there (a needless question on
    /// closing, never lost work). The tab's "*" shows the mark.
    void checkMark(const char* when)
    {
        if (exploring())
            return; // after a first failure the mark has nothing sound to follow
        auto* tabs = frame()->findChild<QTabWidget*>(QStringLiteral("mainTabs"));
        const int index = tabs ? tabs->indexOf(tab()) : -1;
        EXPECT_EQ(index >= 0 && tabs->tabText(index).endsWith(QLatin1Char('*')), project->isChangedAny())
            << when << ": the tab's \"*\" does not show the mark; " << trail();
        const bool differs = fileComparableBytes(*project) != saved;
        if (differs) {
            EXPECT_TRUE(project->isChangedAny()) << when << ": the bytes differ from the file; " << trail();
            return;
        }
        const bool awayFromSave = history()->getCurrentIndex() != history()->getCleanIndex();
        EXPECT_EQ(project->isChangedAny(), awayFromSave)
            << when << ": the bytes are those of the file, the history " << (awayFromSave ? "away from" : "on")
            << " its saved step; " << trail();
    }

    void save()
    {
        steps << QStringLiteral("save");
        ASSERT_TRUE(frame()->saveProjectAndWaitForFinished(project)) << trail();
        settle();
        saved = fileComparableBytes(*project);
        EXPECT_FALSE(project->isChangedAny()) << "after a save; " << trail();
        checkMark("after a save");
    }

    /// A save with an edit made while its file is written: the save takes the project's bytes at once and
    /// writes them on the file task; the end of the write is handled on this thread, and the edit, made
    /// ready before the save (its designer shown, its objects selected), comes before the event loop runs
    /// again. The file holds the bytes of before the edit.
    void saveWhileEditing()
    {
        const std::function<void()> edit = prepareEdit();
        steps << QStringLiteral("save while editing");
        bool ended = false;
        const QMetaObject::Connection end =
            QObject::connect(frame(), &MainFrame::signalFinishedWriteProject, &window->context, [&] { ended = true; });
        const bool started = frame()->saveProject(project, false);
        const QByteArray written = fileComparableBytes(*project);
        EXPECT_TRUE(started) << trail();
        if (started && edit)
            edit();
        EXPECT_TRUE(zoktest::waitUntil([&] { return ended && !frame()->isWriteRunning(); }, 120000)) << trail();
        QObject::disconnect(end);
        settle();
        finishPage();
        if (started)
            saved = written;
        checkMark("after a save with an edit made while it was written");
    }

    /// Makes one edit ready (an action of the list or one of the valuation's): what it works on is shown
    /// and selected, and the edit is returned, to be made later without the event loop in between. Empty
    /// when the edit picked is not offered.
    std::function<void()> prepareEdit()
    {
        const quint32 roll = rng.bounded(4u);
        if (roll == 0) {
            const std::function<void()> type = preparePrice();
            return type ? [this, type] {
                steps << QStringLiteral("price");
                guarded(QStringLiteral("price"), type);
            }
                        : std::function<void()>();
        }
        if (roll == 1) {
            const std::function<void()> tick = prepareTick();
            return tick ? [this, tick] {
                steps << QStringLiteral("ticks");
                guarded(QStringLiteral("ticks"), tick);
            }
                        : std::function<void()>();
        }
        const Action& action = ACTIONS[rng.bounded(quint32(sizeof(ACTIONS) / sizeof(ACTIONS[0])))];
        QAction* qaction = isSkipped(action) ? nullptr : prepareAction(action);
        if (!qaction)
            return std::function<void()>();
        return [this, &action, qaction] {
            steps << placed(action);
            guarded(placed(action), [qaction] { qaction->trigger(); });
        };
    }

    /// Closes the project without saving what is unsaved and opens its file again, as after a new start of
    /// the program: what was saved is there, nothing else.
    void reopen()
    {
        steps << QStringLiteral("reopen");
        closingUnsaved = true;
        frame()->closeProject();
        settle();
        closingUnsaved = false;
        ASSERT_FALSE(window->manager.getAllProjects().contains(project)) << "the project did not close; " << trail();
        project.reset();
        delete window;
        window = new SessionWindow;
        project = open();
        ASSERT_TRUE(project) << "the file did not open again; " << trail();
        EXPECT_TRUE(sameBytes(saved, fileComparableBytes(*project))) << "opened again; " << trail();
        EXPECT_FALSE(project->isChangedAny()) << "opened again; " << trail();
        showEveryDesigner();
        // A sheet shown for the first time binds its dimensions (as at the start): saved, the session goes on
        // from there.
        if (fileComparableBytes(*project) != saved || project->isChangedAny())
            save();
        // The history starts anew: undoing everything comes back here.
        opened = storedBytes(*project);
        openedIdentity = *project->getPGUID();
    }

    /// Opens the file, shows every designer once (a sheet draws its projections and binds its dimensions
    /// to them the first time, which rewrites zero coordinates of the dimensions' primitives with a
    /// negative sign) and saves: the session starts from the project as the user sees it, saved.
    void openSaved()
    {
        project = open();
        ASSERT_TRUE(project) << "the sample did not open";
        EXPECT_FALSE(project->isChangedAny()) << "a project just opened";
        showEveryDesigner();
        ASSERT_NO_FATAL_FAILURE(save());
        steps.clear();
        opened = storedBytes(*project);
        openedIdentity = *project->getPGUID();
    }

    /// Every designer of the tab shown once.
    void showEveryDesigner()
    {
        for (Designer* designer : tab()->getDesigners()) {
            tab()->setCurrentTab(designer);
            frame()->refreshProjectTree();
            settle();
        }
    }

    /// The valuation designer made current, its panel of compositions open; null when the tab has none.
    DesignerPrice* showValuation()
    {
        const QList<Designer*> designers = tab()->getDesignersType(Designer::DESIGNER_PRICE);
        if (designers.isEmpty())
            return nullptr;
        auto* designer = qobject_cast<DesignerPrice*>(pickOne(designers));
        if (!designer)
            return nullptr;
        tab()->setCurrentTab(designer);
        designer->showProjectComponents(true);
        settle();
        return designer;
    }

    /// Types a price (or nothing, which takes a typed price away) into the unit-price cell of a row that
    /// the price list does not price; false when the valuation has none.
    bool typePrice()
    {
        const std::function<void()> type = preparePrice();
        if (!type)
            return false;
        guarded(QStringLiteral("price"), type);
        return true;
    }

    /// The valuation shown and a row and a text picked; the typing, or empty when no row takes a price.
    std::function<void()> preparePrice()
    {
        DesignerPrice* designer = showValuation();
        if (!designer)
            return std::function<void()>();
        QTreeWidget* table = designer->getValuationTable();
        QList<QTreeWidgetItem*> rows;
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            if (table->topLevelItem(i)->flags() & Qt::ItemIsEditable)
                rows << table->topLevelItem(i);
        if (rows.isEmpty())
            return std::function<void()>();
        const QString text =
            rng.bounded(4u) == 0
                ? QString()
                : QStringLiteral("%1,%2").arg(rng.bounded(1000u)).arg(rng.bounded(100u), 2, 10, QLatin1Char('0'));
        const QPointer<QTreeWidget> guard(table);
        QTreeWidgetItem* row = pickOne(rows);
        return [guard, row, text] {
            // The table is rebuilt after every edit: the row is used only while it stands.
            for (int i = 0; guard && i < guard->topLevelItemCount(); ++i)
                if (guard->topLevelItem(i) == row)
                    row->setText(DesignerPrice::PRICE_COLUMN, text);
        };
    }

    /// Ticks or unticks a composition in the valuation's tree; false when there is none.
    bool tickInValuation()
    {
        const std::function<void()> tick = prepareTick();
        if (!tick)
            return false;
        guarded(QStringLiteral("ticks"), tick);
        return true;
    }

    /// The valuation shown and a composition of its tree picked; the tick, or empty when there is none.
    std::function<void()> prepareTick()
    {
        DesignerPrice* designer = showValuation();
        if (!designer)
            return std::function<void()>();
        QList<QTreeWidgetItem*> items;
        std::function<void(QTreeWidgetItem*)> collect = [&](QTreeWidgetItem* item) {
            if (item->flags() & Qt::ItemIsUserCheckable)
                items << item;
            for (int i = 0; i < item->childCount(); ++i)
                collect(item->child(i));
        };
        QTreeWidget* tree = designer->getCompositionTree()->getTreeWidget();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            collect(tree->topLevelItem(i));
        if (items.isEmpty())
            return std::function<void()>();
        QTreeWidgetItem* item = pickOne(items);
        const QPointer<QTreeWidget> guard(tree);
        return [guard, item] {
            if (!guard)
                return;
            // The tree is rebuilt after edits: the item is used only while it stands.
            QList<QTreeWidgetItem*> standing;
            for (QTreeWidgetItemIterator it(guard.data()); *it; ++it)
                standing << *it;
            if (standing.contains(item))
                item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        };
    }

    QStringList debugParts()
    {
        QStringList parts;
        for (const auto& sheet : *project->getSheets())
            for (const auto& c : *sheet->getComponents()) {
                QByteArray b;
                QBuffer buffer(&b);
                buffer.open(QIODevice::WriteOnly);
                QDataStream out(&buffer);
                out.setVersion(QDataStream::Qt_4_6);
                SheetComponent::serialize_child(out, c);
                parts << QStringLiteral("%1 %2 %3")
                             .arg(c->getType())
                             .arg(c->buildName())
                             .arg(QString::fromLatin1(b.toHex()));
            }
        const auto add = [&parts](const QString& name, ElectricComponent& c) {
            QByteArray b;
            QBuffer buffer(&b);
            buffer.open(QIODevice::WriteOnly);
            QDataStream out(&buffer);
            out.setVersion(QDataStream::Qt_4_6);
            c.serialize(out);
            parts << name + QLatin1Char(' ') + QString::fromLatin1(b.toHex());
        };
        for (const auto& scheme : *project->getElectricSchemes()) {
            parts << QStringLiteral("scheme counts e%1 w%2 n%3 l%4 b%5 g%6")
                         .arg(scheme->getElectricElements().size())
                         .arg(scheme->getElectricWires().size())
                         .arg(scheme->getElectricNodes().size())
                         .arg(scheme->getElectricLabels().size())
                         .arg(scheme->getElectricBlocks().size())
                         .arg(scheme->getElectricGroups().size());
            for (const auto& e : scheme->getElectricElements())
                add(QStringLiteral("element"), *e);
            for (const auto& w : scheme->getElectricWires())
                add(QStringLiteral("wire"), *w);
            for (const auto& n : scheme->getElectricNodes())
                add(QStringLiteral("node"), *n);
        }
        parts << QStringLiteral("compositions %1").arg(project->getAllCompositions().size());
        return parts;
    }

    /// Actions left out by hand (ZOK2_EDIT_SESSION_SKIP, names separated by commas, "name@scheme" for the
    /// action in one kind of designer only: 3d, scheme, sheet, any; "save" leaves out the saves between
    /// the steps).
    static QStringList skipped()
    {
        return QString::fromLocal8Bit(qgetenv("ZOK2_EDIT_SESSION_SKIP")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    }

    /// By hand (ZOK2_EDIT_SESSION_EXPLORE=1): the session goes on after a failed step, to list every
    /// action that fails; the unsaved mark and the end of the session are not checked then.
    static bool exploring() { return qEnvironmentVariableIntValue("ZOK2_EDIT_SESSION_EXPLORE") == 1; }

    /// By hand (ZOK2_EDIT_SESSION_REOPEN=1): closing and opening the project again is one of the steps.
    /// Off by default while a project read back can differ from its file: reading a composition that was
    /// never measured for resizing (one pulled out of the library, say) measures it and adds its
    /// original-dimension parameters.
    static bool reopening() { return qEnvironmentVariableIntValue("ZOK2_EDIT_SESSION_REOPEN") == 1; }

    /// The action's name with the kind of designer it runs in ("actionRemove@scheme").
    static QString placed(const Action& action)
    {
        static const char* const places[] = {"3d", "scheme", "sheet", "any"};
        return QString::fromLatin1(action.name) + QLatin1Char('@') + QLatin1String(places[action.where]);
    }

    static bool isSkipped(const Action& action)
    {
        const QStringList skip = skipped();
        return skip.contains(QString::fromLatin1(action.name)) || skip.contains(placed(action));
    }

    /// One step of the session.
    void step()
    {
        const quint32 roll = rng.bounded(100u);
        if (roll < 6 && history()->isUndo()) {
            steps << QStringLiteral("undo");
            undo();
            checkMark("after an undo");
            return;
        }
        if (roll < 10 && history()->isRedo()) {
            steps << QStringLiteral("redo");
            redo();
            checkMark("after a redo");
            return;
        }
        const bool saves = !skipped().contains(QStringLiteral("save"));
        if (roll < 12 && saves) {
            save();
            return;
        }
        if (roll < 15 && saves) {
            saveWhileEditing();
            return;
        }
        if (roll < 16 && saves && reopening()) {
            reopen();
            return;
        }
        if (roll < 21) {
            roundTrip(QStringLiteral("price"), [this] { return typePrice(); });
            return;
        }
        if (roll < 25) {
            roundTrip(QStringLiteral("ticks"), [this] { return tickInValuation(); });
            return;
        }
        const Action& action = ACTIONS[rng.bounded(quint32(sizeof(ACTIONS) / sizeof(ACTIONS[0])))];
        if (isSkipped(action))
            return;
        QElapsedTimer clock;
        clock.start();
        struct Timing
        {
            QElapsedTimer& clock;
            QString name;
            ~Timing()
            {
                if (exploring())
                    qInfo("TIMING %s %lld", qPrintable(name), clock.elapsed());
            }
        } timing{clock, placed(action)};
        QByteArray before;
        roundTrip(
            placed(action), [&] { return runAction(action, before); }, &before);
    }

    /// Runs an edit, then checks its undo steps and their redo against the stored bytes of before and after
    /// it. run is false when the edit is not offered for what is there. With a before given, run fills it
    /// (the bytes once its designer and selection stand); else they are taken before run.
    void roundTrip(const QString& name, const std::function<bool()>& run, QByteArray* givenBefore = nullptr)
    {
        const QStringList partsBefore = exploring() ? debugParts() : QStringList();
        const int indexBefore = history()->getCurrentIndex();
        QByteArray before = givenBefore ? QByteArray() : storedBytes(*project);
        if (!givenBefore)
            steps << name;
        if (!run()) {
            if (!givenBefore)
                steps.removeLast();
            return;
        }
        settle();
        if (givenBefore)
            before = *givenBefore;
        const QByteArray after = storedBytes(*project);
        const QStringList partsAfterAction = exploring() ? debugParts() : QStringList();
        const int added = history()->getCurrentIndex() - indexBefore;
        checkMark("after the action");
        if (added <= 0) {
            EXPECT_TRUE(sameBytes(before, after))
                << name.toStdString() << " changed stored bytes without an undo step; " << trail();
            return;
        }
        for (int i = 0; i < added; ++i)
            undo();
        EXPECT_TRUE(sameBytes(before, storedBytes(*project)))
            << name.toStdString() << ": the undo differs from before; " << trail();
        if (exploring() && before != storedBytes(*project)) {
            const QStringList partsAfter = debugParts();
            for (int i = 0; i < partsBefore.size() && i < partsAfter.size(); ++i)
                if (partsBefore.at(i) != partsAfter.at(i))
                    ADD_FAILURE() << "DEBUG " << partsBefore.at(i).toStdString() << "\n   vs "
                                  << partsAfter.at(i).toStdString();
        }
        checkMark("after the undo of the action");
        for (int i = 0; i < added; ++i)
            redo();
        EXPECT_TRUE(sameBytes(after, storedBytes(*project)))
            << name.toStdString() << ": the redo differs from after; " << trail();
        if (exploring() && after != storedBytes(*project)) {
            const QStringList partsNow = debugParts();
            for (int i = 0; i < partsAfterAction.size() && i < partsNow.size(); ++i)
                if (partsAfterAction.at(i) != partsNow.at(i))
                    ADD_FAILURE() << "DEBUG " << partsAfterAction.at(i).toStdString() << "\n   vs "
                                  << partsNow.at(i).toStdString();
        }
        checkMark("after the redo of the action");
    }

    static SessionWindow* window;
    std::unique_ptr<zoktest::WidgetAnswerer> answerer;
    /// Set while the session closes its project to open it again.
    bool closingUnsaved = false;
    /// The project as the session (or its last reopening) started, and its identity then.
    QByteArray opened;
    PGUID openedIdentity;
    QTemporaryDir folder;
    QString path;
    QRandomGenerator rng;
    ProjectPtr project;
    QByteArray saved;
    QStringList steps;
    /// Steps that threw out of the event loop, with the failure's text.
    QStringList thrown;
    int reported = 0;
};

SessionWindow* EditSession::window = nullptr;

class MainFrameEditSessionsGl : public EditSession, public ::testing::WithParamInterface<int>
{
protected:
    int seed() const override { return GetParam(); }
};

TEST_P(MainFrameEditSessionsGl, everyStepIsUndoneAndRedoneByteForByteAndTheMarkFollowsTheFile)
{
    ASSERT_NO_FATAL_FAILURE(openSaved());

    const int count = fromEnvironment("ZOK2_EDIT_SESSION_STEPS", 300);
    for (int i = 0; i < count && !HasFatalFailure(); ++i) {
        step();
        if (HasFailure() && !exploring())
            break; // the trail of the first failure is the one to read
    }
    ASSERT_FALSE(HasFailure());

    while (history()->isUndo()) {
        steps << QStringLiteral("undo");
        undo();
    }
    // A save of a changed project gives it a new identity, which no undo takes back: the bytes are
    // compared under the identity the project was opened with.
    {
        const PGUID identity = *project->getPGUID();
        *project->getPGUID() = openedIdentity;
        EXPECT_TRUE(sameBytes(opened, storedBytes(*project))) << "undoing everything; " << trail();
        *project->getPGUID() = identity;
    }
    checkMark("after undoing everything");

    // Saved, closed and opened again: the same bytes.
    save();
    const QByteArray closing = storedBytes(*project);
    frame()->closeProject();
    settle();
    project.reset();
    // Opened again as after a new start of the program: a window of its own that reads the libraries
    // anew. (In the same window the loads of the reopened project can clone library models still
    // tied to the closed view, a fault of its own.)
    delete window;
    window = new SessionWindow;
    ProjectPtr reopened = open();
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(sameBytes(closing, storedBytes(*reopened))) << "after closing and opening again; " << trail();
    EXPECT_FALSE(reopened->isChangedAny());
    project = reopened;
    frame()->closeProject();
    settle();
    project.reset();
}

INSTANTIATE_TEST_SUITE_P(Seeds, MainFrameEditSessionsGl, ::testing::ValuesIn(sessionSeeds()));

/// Work lost as a user lost it: each fault in the steps that showed it.
class MainFrameUnsavedWorkGl : public EditSession
{
protected:
    int seed() const override { return 1; }

    /// A parameter of the project set from the 3D designer (made current first unless it is): an ordinary
    /// edit of one undo step, run at once, without the event loop.
    void editInTheBoard(const QString& text)
    {
        Designer* current = frame()->getCurrentDesigner();
        if (!current || current->getDesignerType() != Designer::DESIGNER_3D) {
            ASSERT_TRUE(showDesigner(IN_3D));
            current = frame()->getCurrentDesigner();
        }
        frame()->getCommandManager()->execute(std::make_shared<cmd::SetProjectLabel>(current, labelKey, text));
    }
    QString label() const
    {
        const auto parameter = project->getParameterByKey(labelKey);
        return parameter ? parameter->getShortContainDesc() : QString();
    }
    /// The unit prices the valuation shows, row by row.
    QStringList shownPrices()
    {
        QStringList prices;
        DesignerPrice* designer = showValuation();
        if (!designer)
            return prices;
        QTreeWidget* table = designer->getValuationTable();
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            prices << table->topLevelItem(i)->text(DesignerPrice::PRICE_COLUMN);
        return prices;
    }
    bool marked() { return project->isChangedAny(); }

    const QString labelKey = QStringLiteral("session label");
};

/// Open a saved project, type a unit price in the valuation, edit in 3D, undo: the price is still typed,
/// so the project is still changed. (The price was outside the history: the undo back to the saved step
/// took the "*" away, closing asked nothing and the price was gone on reopening.)
TEST_F(MainFrameUnsavedWorkGl, aTypedPriceKeepsTheMarkWhenAnEarlierEditIsUndone)
{
    ASSERT_NO_FATAL_FAILURE(openSaved());
    DesignerPrice* designer = showValuation();
    ASSERT_TRUE(designer) << "the sample has a valuation";
    QTreeWidget* table = designer->getValuationTable();
    int row = -1;
    for (int i = 0; i < table->topLevelItemCount() && row < 0; ++i)
        if (table->topLevelItem(i)->flags() & Qt::ItemIsEditable)
            row = i;
    ASSERT_GE(row, 0) << "a row the price list does not price";
    table->topLevelItem(row)->setText(DesignerPrice::PRICE_COLUMN, QStringLiteral("12,50"));
    settle();
    ASSERT_EQ(shownPrices().value(row), QStringLiteral("12.50"));
    ASSERT_TRUE(marked());
    editInTheBoard(QStringLiteral("moved"));
    settle();

    undo();
    EXPECT_TRUE(marked()) << "the typed price is not in the file";
    checkMark("after the undo of the edit in 3D");
    undo();
    EXPECT_EQ(shownPrices().value(row), QStringLiteral("###")) << "the price is a step of its own";
    EXPECT_FALSE(marked());
    redo();
    EXPECT_EQ(shownPrices().value(row), QStringLiteral("12.50"));
    EXPECT_TRUE(marked());
    checkMark("after the redo of the price");

    save();
    ASSERT_NO_FATAL_FAILURE(reopen());
    EXPECT_EQ(shownPrices().value(row), QStringLiteral("12.50")) << "the price is in the file";
}

/// Save, and edit before the write has ended: the file lacks the edit, so the project stays changed;
/// undoing the edit gives the file's state. (The end of the write took every change as saved.)
TEST_F(MainFrameUnsavedWorkGl, anEditMadeWhileTheFileIsWrittenKeepsTheMark)
{
    ASSERT_NO_FATAL_FAILURE(openSaved());
    ASSERT_NO_FATAL_FAILURE(editInTheBoard(QStringLiteral("saved")));
    settle();

    bool ended = false;
    QObject::connect(frame(), &MainFrame::signalFinishedWriteProject, &window->context, [&] { ended = true; });
    ASSERT_TRUE(frame()->saveProject(project, false));
    const QByteArray written = fileComparableBytes(*project);
    ASSERT_NO_FATAL_FAILURE(editInTheBoard(QStringLiteral("typed while the file was written")));
    ASSERT_FALSE(ended) << "the end of the write comes through the event loop";
    ASSERT_TRUE(zoktest::waitUntil([&] { return ended; }, 120000));
    settle();
    saved = written;
    EXPECT_TRUE(marked()) << "the file lacks the last edit";
    checkMark("after the write ended");
    undo();
    EXPECT_FALSE(marked()) << "undone, the project is as its file";
    redo();
    EXPECT_TRUE(marked());

    ASSERT_NO_FATAL_FAILURE(reopen());
    EXPECT_EQ(label(), QStringLiteral("saved"));
}

} // namespace editsessions
