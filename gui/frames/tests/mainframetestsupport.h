#pragma once

// The main window's test fixture: a real MainFrame built the way the program builds it, over the
// library dock's fixture library (docktest, librarydocksupport.h), with the stand-in updater of the
// updater launcher's tests in a program folder of the test, the settings of the test's sandbox, and every
// modal message box answered (and recorded) by a ModalAnswerer. Usable offscreen and on xcb.
//
//   mainframetest::Window window;                 // libraries loaded, updater and splash present
//   window.frame()->findChild<QAction*>("actionOpen");
//   window.destroy();                             // runs the destructor inside the test
//
// Options choose the constructor's flags (skip libraries, preview), a damaged library file beside the
// good ones (the library manager's status 1, with the file's error report), whether a splash and an
// updater are handed in, and the answer given to message boxes. Settings a test changes through
// settings() go back to their defaults when the Window goes.

#include "librarydocksupport.h"

#include "gui/frames/mainframe/mainframe.h"
#include "io/checkmovrel.h"
#include "runner/splash/frameprogramstart.h"
#include "system/settings/settings.h"
#include "system/system.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#ifndef ZOK_MOVREL_STUB
#error "ZOK_MOVREL_STUB names the stand-in updater script (see gui/frames/CMakeLists.txt)"
#endif

namespace mainframetest {

using zoktest::SettingsScope;

/// The program's folder with the stand-in updater "movrel2"; System's program path points into it.
class ProgramFolder
{
public:
    ProgramFolder() : dir(zoktest::sandboxRoot() + QStringLiteral("/program-XXXXXX"))
    {
        System::getInstance()->initialize(QFile::encodeName(dir.filePath(QStringLiteral("ZOK2"))).constData());
        QFile::copy(QStringLiteral(ZOK_MOVREL_STUB), updater());
        QFile::setPermissions(updater(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path() const { return dir.path(); }
    QString updater() const { return dir.filePath(QStringLiteral("movrel2")); }
    /// The argument lists of the stand-in's starts so far.
    QList<QStringList> starts() const
    {
        QList<QStringList> result;
        for (const QString& name : QDir(dir.path()).entryList({QStringLiteral("movrel2.args.*")}, QDir::Files)) {
            if (name.endsWith(QLatin1String(".tmp")))
                continue;
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            lines.removeLast();
            result << lines;
        }
        return result;
    }

private:
    QTemporaryDir dir;
};

/// How the window is built.
struct Options
{
    bool skipLibraries = false;     ///< the constructor's flag that leaves the libraries unloaded
    bool preview = false;           ///< the constructor's preview flag
    bool brokenLibraryFile = false; ///< a damaged library file beside the good ones (status 1)
    bool withSplash = true;         ///< a splash is handed in (shown, so its task line paints)
    bool withUpdater = true;        ///< an updater launcher is handed in
    bool build = true;              ///< false: the test calls build() itself (after setting settings)
    /// The button that answers every modal message box.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
};

/// File name of the damaged library file.
constexpr const char* BROKEN_LIBRARY = "zz_broken.ydb";

/// A real main window over the fixture library. The library folder, the program folder and the answerer
/// are made first; the window is built by the constructor (or by build()).
class Window
{
public:
    explicit Window(const Options& wanted = Options())
        : options(wanted), answerer([this](QMessageBox* box) {
              informative << box->informativeText();
              zoktest::ModalAnswerer::clickButton(options.answer)(box);
          })
    {
        scope.restoreLater(QStringLiteral("START_AFTER_UPDATED_OK"));
        scope.restoreLater(QStringLiteral("START_AFTER_UPDATED"));
        scope.restoreLater(QStringLiteral("UPDATER_LAST_CHECKING_TIME"));
        scope.restoreLater(QStringLiteral("System.Last session close ok"));
        scope.restoreLater(QStringLiteral("System.Last session ended with error report"));
        const QDir dir(libraryFolder.path());
        for (const docktest::LibraryDef& def : docktest::dockLibraries())
            EXPECT_TRUE(docktest::LibraryWriter::write(dir, def, &cuids)) << def.name.toStdString();
        if (options.brokenLibraryFile) {
            QFile broken(dir.filePath(QString::fromLatin1(BROKEN_LIBRARY)));
            EXPECT_TRUE(broken.open(QIODevice::WriteOnly));
            broken.write("this is no library file\n");
        }
        if (options.build)
            build();
    }
    ~Window() { destroy(); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Builds the window as the program entry does (once).
    MainFrame* build()
    {
        if (window)
            return window.get();
        if (options.withUpdater)
            updater = std::make_unique<CheckMovrel>();
        if (options.withSplash) {
            splash = std::make_unique<FrameProgramStart>();
            splash->show();
        }
        window = std::make_unique<MainFrame>(splash.get(), updater.get(), options.skipLibraries, options.preview);
        return window.get();
    }

    /// Destroys the window (then the updater and the splash), as the program entry does after its loop.
    void destroy()
    {
        window.reset();
        updater.reset();
        splash.reset();
    }

    MainFrame* frame() const { return window.get(); }
    FrameProgramStart* splashFrame() const { return splash.get(); }
    CheckMovrel* updaterTask() const { return updater.get(); }
    SettingsScope& settings() { return scope; }
    const ProgramFolder& programFolder() const { return program; }
    QString libraryPath() const { return libraryFolder.path(); }
    /// The message boxes answered so far, and their informative texts in the same order.
    const QList<zoktest::SeenMessageBox>& boxes() const { return answerer.seen; }
    const QStringList& informativeTexts() const { return informative; }

    template <class T> T* child(const char* name) const
    {
        return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }
    QAction* action(const char* name) const { return child<QAction>(name); }
    QMenu* menu(const char* name) const { return child<QMenu>(name); }

private:
    Options options;
    SettingsScope scope;
    docktest::LibraryFolder libraryFolder;
    QHash<QString, CUID> cuids;
    ProgramFolder program;
    QStringList informative;
    zoktest::ModalAnswerer answerer;
    std::unique_ptr<FrameProgramStart> splash;
    std::unique_ptr<CheckMovrel> updater;
    std::unique_ptr<MainFrame> window;
};

} // namespace mainframetest
