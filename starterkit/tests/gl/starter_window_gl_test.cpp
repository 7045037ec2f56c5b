// The main window as a panel designer first uses it: the starter library beside the program, the sample
// project opened from its file, a breaker dropped from the library and slid onto a rail of the board,
// where the rail's mounting bond takes it. The window's picture is kept in the build's test results
// (starter_window.png) for a person to look at.

#include "starterkit/sampleproject.h"
#include "starterkit/starterlibrary.h"
#include "starterkit/startershapes.h"

#include "command/historymanager.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/project.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/projectgui.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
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
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace starterwindowtest {

const QString PROGRAM_DIR = QStringLiteral(ZOK2_PROGRAM_DIR);

QString samplePath()
{
    return PROGRAM_DIR + QStringLiteral("/solutions/") + QString::fromLatin1(starterkit::SAMPLE_FOLDER) +
           QStringLiteral("/project.ykp");
}

using BondPtr = std::shared_ptr<CompositionBond>;

BondPtr bondOfType(const CompositionPtr& composition, const char* type)
{
    for (const BondPtr& bond : *composition->getCompositionBonds())
        if (bond->isActive() && bond->getBondComplexType().getTypes().contains(QString::fromLatin1(type)))
            return bond;
    return nullptr;
}

Bnd_Box boxOf(const TopoDS_Shape& shape)
{
    Bnd_Box box;
    if (!shape.IsNull())
        BRepBndLib::Add(shape, box);
    return box;
}

int colourCount(const QImage& image, int enough)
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
        QObject::connect(window->getCompositionLoadingManager(), &CompositionLoadingManager::signalfinishedLoad,
                         &context, [this](Designer*, QList<CompositionPtr>, bool, QPoint, bool) { ++loads; });
        window->resize(1600, 1000);
        ASSERT_TRUE(zoktest::activateWindow(window.get()));
    }
    void TearDown() override { window.reset(); }

    /// The library entry of that name, from whichever starter library holds it.
    std::shared_ptr<CompositionData> entry(const char* name) const
    {
        for (const auto& library : *window->getLibraryManager()->getlibraries())
            for (const auto& data : *library->getCompositionDataList())
                if (data->getname() == QString::fromUtf8(name))
                    return data;
        return nullptr;
    }

    QImage windowPicture() const
    {
        QScreen* screen = window->windowHandle() ? window->windowHandle()->screen() : QGuiApplication::primaryScreen();
        return screen->grabWindow(0, window->x(), window->y(), window->width(), window->height()).toImage();
    }

    zoktest::SettingsScope settings;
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

TEST_F(StarterWindowGl, theSampleOpensAndABreakerDroppedFromTheLibrarySnapsOntoARail)
{
    ASSERT_EQ(window->getLibraryManager()->getStatus(), LibraryManager::StatusOk)
        << window->getLibraryManager()->getErrorReports().toStdString();
    ASSERT_TRUE(QFile::exists(samplePath())) << samplePath().toStdString();

    window->open(samplePath(), true, false);
    ZOK_TRY_VERIFY(!ready.isEmpty(), 120000);
    const ProjectPtr project = ready.first();
    ASSERT_TRUE(project);
    auto* tab = qobject_cast<ProjectGUI*>(project->getGUI());
    ASSERT_TRUE(tab);
    tab->setCurrentTab(tab->getDesigner(0));
    const QList<CompositionPtr> before = project->getAllCompositions();
    ASSERT_FALSE(before.isEmpty());

    // The rail with room left: the lower of the two rails, which carries only terminals.
    CompositionPtr rail;
    for (const CompositionPtr& c : project->getAllCompositions())
        if (c->getCompositionName() == QString::fromUtf8(starterkit::names::RAIL)) {
            if (!rail ||
                c->getBoundingBox(false, true).CornerMin().Y() < rail->getBoundingBox(false, true).CornerMin().Y())
                rail = c;
        }
    ASSERT_TRUE(rail) << "the sample's rails";
    const BondPtr railBond = bondOfType(rail, starterkit::bondtype::RAIL);
    ASSERT_TRUE(railBond);

    // The user's drop from the library dock.
    const auto breaker = entry(starterkit::names::MCB_C16_3P);
    ASSERT_TRUE(breaker);
    const int loadsBefore = loads;
    window->slotDesignerDropCuid(breaker->getCUID(), -1, Qt::LeftButton);
    ZOK_TRY_VERIFY(loads > loadsBefore && project->getAllCompositions().size() == before.size() + 1, 60000);
    CompositionPtr dropped;
    for (const CompositionPtr& c : project->getAllCompositions())
        if (!before.contains(c))
            dropped = c;
    ASSERT_TRUE(dropped);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();

    // Slid onto the rail: its clip brought next to the rail's free end (a millimetre off the axis), then
    // dragged along the rail as the 3D view drags a selection; the rail's bond takes it.
    const BondPtr clip = bondOfType(dropped, starterkit::bondtype::ON_RAIL);
    ASSERT_TRUE(clip);
    const Bnd_Box railBox = boxOf(railBond->get3dShape());
    const Bnd_Box clipBox = boxOf(clip->get3dShape());
    ASSERT_FALSE(railBox.IsVoid() || clipBox.IsVoid());
    const gp_Pnt clipAt((clipBox.CornerMin().XYZ() + clipBox.CornerMax().XYZ()) / 2.0);
    const gp_Pnt free(railBox.CornerMax().X() - 60.0, (railBox.CornerMin().Y() + railBox.CornerMax().Y()) / 2.0 - 1.0,
                      (railBox.CornerMin().Z() + railBox.CornerMax().Z()) / 2.0);
    dropped->translate(gp_Vec(clipAt, free), true);
    project->selector()->unselectAll();
    project->selector()->selectObject3D(dropped, SelectionModes::ControlSelection);
    // Looking at the front of the board, with the pick radius the view uses.
    CompositionBond::setProjectionVector(gp_Vec(0, 0, 1));
    CompositionBond::setSnappingRadius(2.0f);
    project->initializeSnappingLists();
    ASSERT_TRUE(project->getSnappedList().contains(clip));
    EXPECT_TRUE(project->getSnappToList().contains(railBond));
    project->translateSelectedCompositions(gp_Vec(0.3, 0, 0));
    EXPECT_EQ(CompositionBond::getBondState(), CompositionBond::Snapped);
    project->clearSnappingLists();
    project->parseBondsConnectionStatus();
    EXPECT_TRUE(clip->isConnectedWith(railBond)) << "gap " << clip->distance3d(railBond);
    EXPECT_LT(clip->distance3d(railBond), 0.01f);
    window->getCurrentDesigner()->repaint();

    // What the user sees: a painted window with the board in the 3D view.
    QImage picture;
    ZOK_TRY_VERIFY(colourCount(picture = windowPicture(), 64) >= 64, 30000);
    const QString results = PROGRAM_DIR + QStringLiteral("/../test-results");
    QDir().mkpath(results);
    EXPECT_TRUE(picture.save(results + QStringLiteral("/starter_window.png")));
}

} // namespace starterwindowtest
