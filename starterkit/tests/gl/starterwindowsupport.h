/*
 * Gives GL tests a fixture that runs a real main window on the library built beside the program,
 * with helpers for bonds, shapes and screen pictures. SetUp writes the settings first and creates
 * the window afterwards, so the window starts under them. Two signal connections then fill the
 * list of ready projects and the load counter, which tests can wait on. Message boxes that come up
 * meanwhile are recorded and answered with Yes. TearDown drops the window while the members it
 * reports to are still alive.
 */
#pragma once

// The main window over the starter library beside the program, for the tests that use it as a panel
// designer does: the settings that point it at the library, the load and readiness counters.

#include "starterkit/sampleproject.h"
#include "starterkit/starterlibrary.h"
#include "starterkit/startershapes.h"
#include "starterkit/startertable.h"

#include "command/historymanager.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/project.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"
#include "core/x/designer/component/treewidgeteditable.h"
#include "core/x/designer/designerexport.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/libraries/explorer/librariesexplorer.h"
#include "gui/frames/libraries/explorer/librarypage.h"
#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/projectgui.h"
#include "gui/widgets/librarysymbolsexplorertree.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"
#include "system/userinfo.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTranslator>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace starterwindowtest {

inline const QString PROGRAM_DIR = QStringLiteral(ZOK2_PROGRAM_DIR);

inline QString samplePath()
{
    return PROGRAM_DIR + QStringLiteral("/solutions/") + QString::fromLatin1(starterkit::SAMPLE_FOLDER) +
           QStringLiteral("/project.ykp");
}

using BondPtr = std::shared_ptr<CompositionBond>;

// Passes over inactive bonds and returns the first match in the composition's own order. The
// result is null when no active bond lists the type.
inline BondPtr bondOfType(const CompositionPtr& composition, const char* type)
{
    for (const BondPtr& bond : *composition->getCompositionBonds())
        if (bond->isActive() && bond->getBondComplexType().getTypes().contains(QString::fromLatin1(type)))
            return bond;
    return nullptr;
}

// A null shape leaves the box void, and Bnd_Box::Get throws on a void box, so ask IsVoid before
// reading corners.
inline Bnd_Box boxOf(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    if (!shape.IsNull())
        BRepBndLib::Add(shape, box);
    return box;
}

// Looks at every second pixel both ways and stops once enough colours are found, so the result is
// capped: a picture of 500 colours asked for 10 gives 10. A null image gives 0.
inline int colourCount(const QImage& image, int enough)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < enough; y += 2)
        for (int x = 0; x < image.width() && colours.size() < enough; x += 2)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

class StarterWindowGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip here leaves window empty; gtest still calls TearDown, where resetting an empty
        // pointer does nothing.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs the X display of the test command";
        if (!UserInfo::isInitialized())
            UserInfo::initInstance(nullptr);
        const QString db = PROGRAM_DIR + QStringLiteral("/db");
        settings.set(QStringLiteral("Library/Data base dir"), db);
        settings.set(QStringLiteral("Library/Bonds type file path"), db + QStringLiteral("/bonds.ycb"));
        settings.set(QStringLiteral("Library/Price list file"), db + QStringLiteral("/prices.csv"));
        settings.set(QStringLiteral("System/Memory/Use memory system"), false);
        settings.set(QStringLiteral("Project/Work with 3D view"), true);
        settings.set(QStringLiteral("LAST OPENED PROJECTS"), QStringList());
        window = std::make_unique<MainFrame>(nullptr, nullptr, false, false);
        window->setProjectManager(&manager, false);
        window->_initTaskCompositionLoad();
        QObject::connect(window.get(), &MainFrame::signalProjectIsReady, &context,
                         [this](ProjectPtr project) { ready << project; });
        // Counts finished loads whatever the signal's arguments say.
        QObject::connect(window->getCompositionLoadingManager(), &CompositionLoadingManager::signalfinishedLoad,
                         &context, [this](Designer*, QList<CompositionPtr>, bool, QPoint, bool) { ++loads; });
        window->resize(1600, 1000);
        ASSERT_TRUE(zoktest::activateWindow(window.get()));
    }
    // Members die in reverse order, so without this reset ready and context would be gone before
    // the window, whose signals write to them.
    void TearDown() override { window.reset(); }

    /// The library entry of that name, from whichever starter library holds it.
    std::shared_ptr<CompositionData> entry(const char* name) const
    {
        // The first match in the manager's order wins when two libraries hold the name; no match
        // gives null.
        for (const auto& library : *window->getLibraryManager()->getlibraries())
            for (const auto& data : *library->getCompositionDataList())
                if (data->getname() == QString::fromUtf8(name))
                    return data;
        return nullptr;
    }

    // Reads the pixels back from the screen instead of rendering the widget, so whatever covers
    // the window is in the picture too.
    QImage windowPicture() const
    {
        QScreen* screen = window->windowHandle() ? window->windowHandle()->screen() : QGuiApplication::primaryScreen();
        return screen->grabWindow(0, window->x(), window->y(), window->width(), window->height()).toImage();
    }

    // Declared first and so destroyed last, after the window that runs under these settings.
    zoktest::SettingsScope settings;
    // The text is stored before the click, so boxes keeps the messages in the order they were
    // answered.
    zoktest::ModalAnswerer answerer{[this](QMessageBox* box) {
        boxes << box->text();
        zoktest::ModalAnswerer::clickButton(QMessageBox::Yes)(box);
    }};
    QStringList boxes;
    // Destroyed after the window.
    ProjectManager manager;
    std::unique_ptr<MainFrame> window;
    QObject context;
    QList<ProjectPtr> ready;
    int loads = 0;
};

} // namespace starterwindowtest
