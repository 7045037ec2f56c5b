#pragma once

// A real main window over the dock's fixture library (docktest, librarydocksupport.h) with its own
// project manager, for the tests of adding library parts: message boxes are answered with a button the
// test chooses, the copies dialog with a number or by closing it, and the keyboard modifiers a drop
// reads are set by synthesized key events.
//
//   libaddtest::Window window;                   // libraries loaded, no project
//   ProjectPtr project = window.newProject();    // a switchboard project in a real tab (3D designer)
//   window.copies = 3;                           // the copies dialog answers 3 (0: it is closed)
//   window->slotDesignerDropCuid(window.cuid(docktest::name::TERMINAL), -1, Qt::RightButton);

#include "librarydocksupport.h"

#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/tests/electrictestsupport.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/libraries/explorer/librariesexplorer.h"
#include "gui/frames/libraries/explorer/librarypage.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/projectgui.h"
#include "gui/widgets/dialogdropoptions.h"
#include "gui/widgets/messagetip.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"
#include "gui/widgets/statustip.h"
#include "gui/widgets/tipframe.h"
#include "library/libraries/librarymanager.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QDialog>
#include <QDir>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

namespace libaddtest {

/// Sets the modifiers QApplication::keyboardModifiers reports, as a key press of the Control key with
/// them does (the application records the state of synthesized key events).
inline void holdModifiers(QWidget* target, Qt::KeyboardModifiers modifiers)
{
    if (modifiers == Qt::NoModifier)
        QTest::keyRelease(target, Qt::Key_Control, Qt::NoModifier);
    else
        QTest::keyPress(target, Qt::Key_Control, modifiers);
}

/// Writes into the folder a library of one entry of that name whose part file holds the composition
/// (the dock's writer makes the library, then the part file is written again). The entry's identity
/// goes to cuids and to the composition.
inline bool writePartLibrary(const QDir& folder, int key, const QString& entryName, const CompositionPtr& part,
                             QHash<QString, CUID>* cuids)
{
    docktest::LibraryDef def;
    def.key = key;
    def.name = entryName + QStringLiteral(" library");
    docktest::EntryDef entry;
    entry.name = entryName;
    entry.path = QStringList{QStringLiteral("Kits")};
    def.entries << entry;
    if (!docktest::LibraryWriter::write(folder, def, cuids))
        return false;
    part->setCompositionName(entryName);
    part->setCUID(cuids->value(entryName));
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        out.setVersion(QDataStream::Qt_4_6);
        part->serializeComposition(out, true);
    }
    return zokfiletest::writeFile(QDir(folder.filePath(QString::number(key))).filePath(QStringLiteral("part_0.ydbp")),
                                  bytes);
}

/// An entry whose part holds many box models side by side (Window(models) writes it).
constexpr const char* MANY_MODELS_ENTRY = "Mounting plate kit";
constexpr int MANY_MODELS_KEY = 7707;
/// An entry without a library symbol whose part composition carries a two-terminal electric symbol.
constexpr const char* SYMBOL_PART_ENTRY = "Terminal with own symbol";
constexpr int SYMBOL_PART_KEY = 7708;

inline bool writeManyModelsLibrary(const QDir& folder, int models, QHash<QString, CUID>* cuids)
{
    auto part = compositiontest::Probe::make(QString::fromLatin1(MANY_MODELS_ENTRY));
    for (int i = 0; i < models; ++i)
        part->addModel(compositiontest::boxModel(10, 10, 10, gp_Pnt(12.0 * (i % 20), 12.0 * (i / 20), 0.0)));
    return writePartLibrary(folder, MANY_MODELS_KEY, QString::fromLatin1(MANY_MODELS_ENTRY), part, cuids);
}

inline bool writeSymbolPartLibrary(const QDir& folder, QHash<QString, CUID>* cuids)
{
    auto part = compositiontest::Probe::make(QString::fromLatin1(SYMBOL_PART_ENTRY));
    part->addModel(compositiontest::boxModel(18, 45, 60));
    part->setElectricSymbol(electrictest::twoTerminalSymbol(), 0);
    return writePartLibrary(folder, SYMBOL_PART_KEY, QString::fromLatin1(SYMBOL_PART_ENTRY), part, cuids);
}

/// The window, its libraries and its projects.
class Window
{
public:
    /// With manyModels above 0 the folder also holds the library of writeManyModelsLibrary.
    explicit Window(int manyModels = 0)
        : boxAnswerer([this](QMessageBox* box) { zoktest::ModalAnswerer::clickButton(answer)(box); }),
          dialogAnswerer([this](QWidget* widget) {
              auto* dialog = qobject_cast<DialogDropOptions*>(widget);
              if (!dialog)
                  return;
              ++copiesAsked;
              if (copies <= 0) {
                  dialog->reject();
                  return;
              }
              if (auto* spin = dialog->findChild<QSpinBox*>())
                  spin->setValue(copies);
              dialog->accept();
          })
    {
        scope.set(QStringLiteral("Project/Work with 3D view"), true);
        const QDir dir(libraryFolder.path());
        for (const docktest::LibraryDef& def : docktest::dockLibraries())
            EXPECT_TRUE(docktest::LibraryWriter::write(dir, def, &cuids)) << def.name.toStdString();
        EXPECT_TRUE(writeSymbolPartLibrary(dir, &cuids));
        if (manyModels > 0) {
            EXPECT_TRUE(writeManyModelsLibrary(dir, manyModels, &cuids));
        }
        window = std::make_unique<MainFrame>(nullptr, nullptr, false, false);
        window->setProjectManager(&manager, false);
    }
    ~Window()
    {
        holdModifiers(window.get(), Qt::NoModifier);
        window.reset();
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    MainFrame* operator->() const { return window.get(); }
    MainFrame* get() const { return window.get(); }

    CUID cuid(const char* entryName) const { return cuids.value(QString::fromLatin1(entryName)); }

    /// A new switchboard project in its real tab, current, with its 3D designer current.
    ProjectPtr newProject()
    {
        window->newSwitchboardProject();
        ProjectPtr project = manager.getCurrent();
        if (auto* tab = project ? qobject_cast<ProjectGUI*>(project->getGUI()) : nullptr)
            tab->setCurrentTab(tab->getDesigner(0));
        return project;
    }

    /// A menu action standing for the library entry, wired to the window as the symbol menu's are.
    QAction* symbolAction(const char* entryName)
    {
        auto* made = new QAction(QIcon(QPixmap(16, 16)), QString::fromLatin1(entryName), window.get());
        made->setData(
            QVariant::fromValue(window->getLibraryManager()->getCompositionDataByCUID(cuid(entryName), true)));
        QObject::connect(made, &QAction::triggered, window.get(), &MainFrame::addElectricSymbol);
        return made;
    }

    /// A tab of the project (real designers: a complex project needs no OpenGL), current with its first
    /// designer; mainTabs owns the tab.
    ProjectGUI* placeTab(const ProjectPtr& project)
    {
        manager.addProject(project);
        window->getHistoryManager()->createProjectHistory(project);
        auto* tab = new ProjectGUI(nullptr, project, window->getCommandManager());
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("mainTabs"));
        tabs->addTab(tab, project->getProjectName());
        tabs->setCurrentWidget(tab);
        manager.setCurrent(project, true);
        window->getHistoryManager()->changeCurrentProject(project);
        if (tab->getDesigner(0))
            tab->setCurrentTab(tab->getDesigner(0));
        return tab;
    }

    CommandsHistory* history() const { return window->getHistoryManager()->getCurrentProjectHistory(); }

    /// Whether every loader of the window is idle (nothing queued).
    bool loadersIdle() const
    {
        CompositionLoadingManager* loading = window->getCompositionLoadingManager();
        if (!loading)
            return true;
        for (TaskCompositionLoad* loader : loading->getLoaders())
            if (loader->getTaskCount() > 0 || loader->isRunning())
                return false;
        return true;
    }

    /// The text of the newest status-bar warning; empty when there is none.
    QString lastStatusWarning() const
    {
        // The tip frame keeps its messages newest first.
        for (MessageTip* message : window->getStatusTip()->getTipFrame()->getMessages())
            if (message->getLevel() == MessageTip::WARNING)
                return message->getMessageLabel()->text();
        return QString();
    }

    /// Makes the library entry of that name the current item of the library dock (its page current).
    bool selectLibraryEntry(const char* entryName)
    {
        auto* explorer = window->findChild<LibrariesExplorer*>();
        auto* pages = explorer ? explorer->findChild<QTabWidget*>(QStringLiteral("tabWidget")) : nullptr;
        if (!pages)
            return false;
        const CUID wanted = cuid(entryName);
        for (int i = 0; i < pages->count(); ++i) {
            auto* page = pages->widget(i)->findChild<LibraryPage*>();
            if (!page)
                page = qobject_cast<LibraryPage*>(pages->widget(i));
            QTreeWidget* tree = page ? page->getTreeWidget() : nullptr;
            if (!tree)
                continue;
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                const auto entry = (*it)->data(0, 1100).value<std::shared_ptr<CompositionData>>();
                if ((*it)->type() != 1100 || !entry || entry->getCUID() != wanted)
                    continue;
                pages->setCurrentIndex(i);
                tree->setCurrentItem(*it);
                return window->getLibraryFrame()->isCompositionSelected();
            }
        }
        return false;
    }

    /// The button that answers message boxes.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    /// The number the copies dialog answers; 0 or less closes it.
    int copies = 1;
    int copiesAsked = 0;

    zoktest::SettingsScope scope;
    docktest::LibraryFolder libraryFolder;
    QHash<QString, CUID> cuids;
    zoktest::ModalAnswerer boxAnswerer;
    zoktest::WidgetAnswerer dialogAnswerer;
    // Destroyed after the window.
    ProjectManager manager;
    std::unique_ptr<MainFrame> window;
};

/// Records the answers of the window's loading manager and the window's "project is ready" signal.
class LoadRecorder
{
public:
    explicit LoadRecorder(MainFrame* window)
    {
        window->_initTaskCompositionLoad();
        // Connected after the window: when an answer is seen here the window has handled it.
        QObject::connect(window->getCompositionLoadingManager(), &CompositionLoadingManager::signalfinishedLoad,
                         &context, [this](Designer*, QList<CompositionPtr>, bool, QPoint, bool atPointer) {
                             ++answers;
                             lastAtPointer = atPointer;
                         });
        QObject::connect(window, &MainFrame::signalProjectIsReady, &context,
                         [this](ProjectPtr project) { ready << project; });
    }

    int answers = 0;
    bool lastAtPointer = false;
    QList<ProjectPtr> ready;

private:
    QObject context;
};

/// A sheet published with a number: a project holding it asks before any change.
inline std::shared_ptr<Sheet> publishedSheet()
{
    auto sheet = std::make_shared<Sheet>(0);
    sheet->setLabelParameterValue(QStringLiteral("sheetNumber"), QStringLiteral("K-7"));
    sheet->setPublished(true, QStringLiteral("https://example.invalid/p/7"));
    return sheet;
}

} // namespace libaddtest
