// Saving a composition group into the private library from a real 3D designer: the group file's header
// carries the picture the designer's project renders of the group's compositions, and its background
// write reports its progress to whoever takes the task.
#include "support/designersfixture.h"

#include "compositionpanelsupport.h"

#include "gui/toolbox/library/privatelibraryedit.h"
#include "gui/toolbox/tests/panetestsupport.h"
#include "gui/toolbox/tests/privatelibrarysupport.h"

#include "core/model/compositiongroup.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/xcore/xoc3dcore.h"
#include "system/task.h"

#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>

using namespace cmdtest;

namespace {

int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

/// Pixels of two pictures of one size that differ by more than a little in a channel.
int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 8 || std::abs(qGreen(p) - qGreen(q)) > 8 ||
                std::abs(qBlue(p) - qBlue(q)) > 8)
                ++count;
        }
    return count;
}

class PrivateLibraryGroupPicture : public DesignersOnBench
{
protected:
    void TearDown() override
    {
        PrivateLibraryEdit::waitingToSave.clear();
        DesignersOnBench::TearDown();
    }

    privlibtest::PrivateFolder folder;
};

TEST_F(PrivateLibraryGroupPicture, TheGroupFileShowsTheGroupAsTheProjectRendersIt)
{
    // The project shown in the designer's 3D view, as the main window shows an open project.
    bench.project->setContext(designer->getContext(), designer->getContextMutex());
    bench.project->setView(designer->getXOC3DCore()->getView());
    auto shown = compositiontest::boxComposition(QStringLiteral("cabinet"), 40.0, 3);
    auto other = paneltest::boxAt(QStringLiteral("other"), gp_Pnt(100, 0, 0), 20, 20, 20);
    bench.project->addComposition(shown, true);
    bench.project->addComposition(other, true);
    auto group = std::make_shared<CompositionGroup>();
    group->setName(QStringLiteral("Zestaw"));
    group->addObject(shown);

    std::atomic<int> progressAtEnd{-2};
    std::atomic<bool> started{false};
    QSignalSpy changed(PrivateLibraryEvents::instance(), &PrivateLibraryEvents::privateLibraryChange);
    auto* panel = new PrivateLibraryEdit(designer, group);
    QObject::connect(panel, &PrivateLibraryEdit::taskCreated, [&](Task* task) {
        // As the task row does: it follows the task from its start to its end.
        QObject::connect(task, &Task::taskStarted, [&](Task*) { started = true; });
        QObject::connect(
            task, &Task::taskFinished, task, [&, task](quint32) { progressAtEnd = task->getProgress(); },
            Qt::DirectConnection);
    });
    panel->slotClose(false);
    delete panel;
    ASSERT_TRUE(changed.count() == 1 || changed.wait(20000));
    EXPECT_TRUE(started);
    EXPECT_EQ(progressAtEnd, 100);

    const QString path =
        folder.absolute(QStringLiteral("Zestaw.") + group->getUuid().toString() + ZOKFile::getProjectExtension());
    ZOKFile file(ZOKFile::ProjectFile);
    ASSERT_TRUE(file.readProjectHeaderData(path));
    ASSERT_TRUE(file.getProjectHeaderData());
    const QImage picture = file.getProjectHeaderData()->thumbnail.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(64, 64));

    // Rendered, not the stand-in of a project without a view nor the blank one of no picture.
    const QImage standIn = SwitchboardProject(true).generateImage(64, 64, {}).convertToFormat(QImage::Format_RGB32);
    EXPECT_NE(picture, standIn);
    // The group's composition alone, as the project renders it; the other one is left out.
    const QImage groupAlone = bench.project->generateImage(64, 64, {shown}).convertToFormat(QImage::Format_RGB32);
    const QImage both = bench.project->generateImage(64, 64, {shown, other}).convertToFormat(QImage::Format_RGB32);
    EXPECT_LT(differingPixels(picture, groupAlone), 64 * 64 / 50);
    EXPECT_GT(differingPixels(picture, both), 64 * 64 / 50);
    EXPECT_GT(colourCount(picture), 2);
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 255, 255)) << "the background is white";
}

} // namespace
