// Seeded random editing sessions through the real main window on the sample project of the starter
// library (compositions on a board, a wired scheme, a sheet, a table and a valuation): every step is a
// menu, tool-bar or tool-panel action that edits the project, an undo, a redo or a save. After every
// step the project's unsaved mark is on when its stored bytes differ from those of its last save and off
// when they are those of the save at the saved step of the history (checkMark), an action's undo gives back the bytes
// of before and its redo those of after, and an action that records no step changes no stored byte. At the end undoing
// everything gives back the bytes the project was opened with, and saving, closing and opening it again gives back the
// bytes it had.
//
// The suite runs ZOK2_EDIT_SESSION_SEEDS seeds (20 by default; each seed a test process of its own, so
// that sessions share nothing) from ZOK2_EDIT_SESSION_FIRST_SEED (1) of ZOK2_EDIT_SESSION_STEPS steps (200);
// a failure names the seed and the steps that led to it. Every action of the list takes part. A step that
// throws out of the event loop, as the program would show the user, is noted on the test's output
// ("[ NOTE ]") and the session goes on from the state it left.

#include "gui/frames/tests/mainframecompositionsupport.h"
#include "gui/frames/tests/mainframeprojectsupport.h"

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
#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"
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
#include <QRandomGenerator>
#include <QTemporaryDir>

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
        settings.set(QStringLiteral("Library/Price list file"), db + QStringLiteral("/prices.csv"));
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

class MainFrameEditSessionsGl : public ::testing::TestWithParam<int>
{
protected:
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
        ASSERT_TRUE(QFile::exists(SAMPLE)) << SAMPLE.toStdString();
        ASSERT_TRUE(window);
        ASSERT_EQ(window->frame->getLibraryManager()->getStatus(), LibraryManager::StatusOk);
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath(QStringLiteral("board.ykp"));
        ASSERT_TRUE(QFile::copy(SAMPLE, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        rng.seed(quint32(GetParam()));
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
        return QStringLiteral("seed %1, steps: %2").arg(GetParam()).arg(steps.join(QStringLiteral(", "))).toStdString();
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

    /// Runs one action: its designer, its selection, the action itself when the menus offer it, the
    /// page it opened. False when the action is not offered for what is there.
    bool runAction(const Action& action, QByteArray& before)
    {
        const QByteArray untouched = storedBytes(*project);
        if (!showDesigner(action.where) || !select(action.pick))
            return false;
        before = storedBytes(*project);
        EXPECT_TRUE(sameBytes(untouched, before)) << "showing a designer and selecting in it changed stored bytes; "
                                                  << trail() << ", then " << placed(action).toStdString();
        QAction* qaction = frame()->findChild<QAction*>(QString::fromLatin1(action.name));
        if (!qaction || !qaction->isEnabled() || !qaction->isVisible())
            return false;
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
            std::cerr << "[ NOTE ] " << thrown.last().toStdString() << " threw; seed " << GetParam() << "\n";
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

    /// The unsaved mark is on whenever the stored bytes differ from those of the last save. With the bytes
    /// of the save it is off, unless the history stands on another step than the saved one: steps that
    /// undo each other by hand (hide, then show all) leave the project as saved but away from its saved
    /// step, and the mark, which follows the history as in every editor, stays on there (a needless
    /// question on closing, never lost work).
    void checkMark(const char* when)
    {
        if (exploring())
            return; // after a first failure the mark has nothing sound to follow
        const bool differs = storedBytes(*project) != saved;
        if (differs) {
            EXPECT_TRUE(project->isChangedAny()) << when << ": the bytes differ from the save; " << trail();
            return;
        }
        const bool awayFromSave = history()->getCurrentIndex() != history()->getCleanIndex();
        EXPECT_EQ(project->isChangedAny(), awayFromSave)
            << when << ": the bytes are those of the save, the history " << (awayFromSave ? "away from" : "on")
            << " its saved step; " << trail();
    }

    void save()
    {
        steps << QStringLiteral("save");
        ASSERT_TRUE(frame()->saveProjectAndWaitForFinished(project)) << trail();
        settle();
        saved = storedBytes(*project);
        EXPECT_FALSE(project->isChangedAny()) << "after a save; " << trail();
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
        if (roll < 13 && !skipped().contains(QStringLiteral("save"))) {
            save();
            return;
        }
        const Action& action = ACTIONS[rng.bounded(quint32(sizeof(ACTIONS) / sizeof(ACTIONS[0])))];
        if (isSkipped(action))
            return;
        QByteArray before;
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
        const QStringList partsBefore = exploring() ? debugParts() : QStringList();
        const int indexBefore = history()->getCurrentIndex();
        if (!runAction(action, before))
            return;
        const QByteArray after = storedBytes(*project);
        const QStringList partsAfterAction = exploring() ? debugParts() : QStringList();
        const int added = history()->getCurrentIndex() - indexBefore;
        checkMark("after the action");
        if (added <= 0) {
            EXPECT_TRUE(sameBytes(before, after))
                << placed(action).toStdString() << " changed stored bytes without an undo step; " << trail();
            return;
        }
        for (int i = 0; i < added; ++i)
            undo();
        EXPECT_TRUE(sameBytes(before, storedBytes(*project)))
            << placed(action).toStdString() << ": the undo differs from before; " << trail();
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
            << placed(action).toStdString() << ": the redo differs from after; " << trail();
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

SessionWindow* MainFrameEditSessionsGl::window = nullptr;

TEST_P(MainFrameEditSessionsGl, everyStepIsUndoneAndRedoneByteForByteAndTheMarkFollowsTheFile)
{
    // Every question and dialog of the session is answered, whatever step or view opens it.
    zoktest::WidgetAnswerer answerer([this](QWidget* widget) { answer(widget); });
    project = open();
    ASSERT_TRUE(project) << "the sample did not open";
    EXPECT_FALSE(project->isChangedAny()) << "a project just opened";
    // Every designer of the tab shown once: a sheet draws its projections and binds its dimensions to
    // them the first time, which rewrites zero coordinates of the dimensions' primitives with a negative
    // sign. The session starts from the project as the user sees it, saved.
    for (Designer* designer : tab()->getDesigners()) {
        tab()->setCurrentTab(designer);
        frame()->refreshProjectTree();
        settle();
    }
    ASSERT_NO_FATAL_FAILURE(save());
    steps.clear();
    const QByteArray opened = storedBytes(*project);
    const PGUID openedIdentity = *project->getPGUID();

    const int count = fromEnvironment("ZOK2_EDIT_SESSION_STEPS", 200);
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

} // namespace editsessions
