/*
 * Runs the local solutions viewer against a temporary program folder that holds either plain
 * solution sub-folders or an SQLite index. Loading goes on in background tasks, so the tests start
 * an action, wait until recordsLoaded or thumbnailsLoaded has been emitted and runningTasks() is
 * zero, and only then look at cards, pages and the wait widget. Covered are paging, categories,
 * searches that overtake each other, thumbnails, opening a project and a damaged index. Files and
 * database must be in place before the first load, as that is when the view reads them.
 */
#include "core/x/designer/waitwidget.h"
#include "gui/frames/solutionsViewer/solutionsviewerlocal2.h"
#include "gui/toolbox/component/cfilters.h"
#include "gui/toolbox/permanent/solutionpermanent.h"
#include "gui/widgets/pagenumbers.h"
#include "solutionstestsupport.h"
#include "system/logger/emessage.h"
#include "system/userinfo.h"
#include "testsupport/logrecords.h"
#include "testsupport/testenv.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace solutionstest;

namespace {

// Names in the order of the record list, so comparing with a QStringList checks the sorting as
// well.
QStringList cardNames(const SolutionsViewerLocal2& view)
{
    QStringList out;
    for (SolutionRecord2* card : view.getSolutionsList()->getRecords())
        out << card->getName();
    return out;
}

} // namespace

// The view is declared last and depends on the members above it: the program folder it reads, the
// Polish interface and the tool panel whose address it is given. A test fills the solutions folder
// first and then calls loadFirstPage() or loadSolutions().
class LocalViewer : public ::testing::Test
{
protected:
    LocalViewer() : panel(nullptr, nullptr)
    {
        // Must come before a load, because errors are raised through this singleton and one test
        // listens to its signal.
        ensureUserInfo();
        solutions = program.makeSolutions();
        view.reset(new SolutionsViewerLocal2(nullptr));
        view->setToolWidget(&panel);
        view->resize(700, 500);
    }
    // Ends the view while the panel, the language and the program folder still exist.
    ~LocalViewer() override { view.reset(); }

    /// Runs the first load of the view and waits for its cards.
    void loadFirstPage()
    {
        // The spy is connected before the load starts, so a signal emitted during the call is
        // counted as well.
        QSignalSpy loaded(view.get(), &SolutionsViewerLocal2::recordsLoaded);
        view->loadSolutions(false);
        // Both conditions are needed: the signal tells that cards were handed over, the task count
        // that no background work is left.
        ZOK_TRY_VERIFY(loaded.count() >= 1 && view->runningTasks() == 0, 30000);
    }

    ProgramFolder program;
    InterfaceLanguage polish{QLocale::Polish};
    QString solutions;
    SolutionPermanent panel;
    std::unique_ptr<SolutionsViewerLocal2> view;
};

TEST_F(LocalViewer, aFolderWithoutIndexLoadsItsFirstPageAtOnce)
{
    // 27 solutions with a page size of 25 leave two for page 2. The two-digit numbers make text
    // order equal to numeric order, so page 1 ends with "Solution 24".
    for (int i = 0; i < 27; ++i)
        makeSolution(solutions, QStringLiteral("s%1").arg(i, 2, 10, QLatin1Char('0')),
                     QStringLiteral("name=Solution %1\n").arg(i, 2, 10, QLatin1Char('0')).toUtf8());
    writePicture(solutions + QStringLiteral("/s00/thumb_3d.png"), Qt::green);
    loadFirstPage();

    EXPECT_NE(dynamic_cast<LocalSolutionsExplorerFiles*>(view->getExplorer().get()), nullptr);
    EXPECT_EQ(cardNames(*view).size(), 25);
    EXPECT_EQ(cardNames(*view).first(), QStringLiteral("Solution 00"));
    EXPECT_EQ(view->getStackedWidget()->currentIndex(), SolutionsWidget2::SOLUTIONS_PAGE);
    EXPECT_EQ(view->getWaitWidget()->getState(), WaitWidget::HIDDEN);
    EXPECT_TRUE(panel.isEnabled());
    SolutionRecord2* first = view->getSolutionsList()->getRecords().first();
    EXPECT_TRUE(first->hasThumbnail(0));
    EXPECT_EQ(first->thumbnailLabel(0)->pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10), QColor(Qt::green));
    // indexOf() gives -1 for a widget outside the layout, so this checks that the card is really
    // placed in the grid.
    EXPECT_NE(view->getSolutionsList()->gridLayout()->indexOf(first), -1);

    // Once loaded, showing again loads nothing; the page bar asks for page 2.
    view->loadSolutions(false);
    // Checked right after the call, without waiting: a load started by it would still show up as a
    // running task.
    EXPECT_EQ(view->runningTasks(), 0);
    QSignalSpy loaded(view.get(), &SolutionsViewerLocal2::recordsLoaded);
    view->getPageNumbers()->setCurrent(2);
    view->slotChangeCurrentPage(2);
    ZOK_TRY_VERIFY(loaded.count() == 1 && view->runningTasks() == 0, 30000);
    EXPECT_EQ(cardNames(*view), (QStringList{QStringLiteral("Solution 25"), QStringLiteral("Solution 26")}));
    EXPECT_EQ(view->getPageNumbers()->getCurrent(), 2);
}

TEST_F(LocalViewer, withCategoriesNothingLoadsUntilOneIsChosenAndOnlyTheNewerLoadKeepsItsCards)
{
    // The columns are id, data and name. ProjectCategory refers to the id (1 or 2), while the view
    // and the panel work with the data value (10 or 20).
    QByteArray rows = "INSERT INTO Category VALUES (1, 10, 'Zones'), (2, 20, 'Flats');\n";
    for (int i = 1; i <= 50; ++i) {
        // Projects 1 to 25 become "Zone" and 26 to 50 "Flat", so each category has 25 cards and a
        // name tells which load it came from.
        rows += projectRow(i, QStringLiteral("%1 %2")
                                  .arg(i <= 25 ? QStringLiteral("Zone") : QStringLiteral("Flat"))
                                  .arg(i, 2, 10, QLatin1Char('0')));
        rows += QStringLiteral("INSERT INTO ProjectCategory VALUES (%1, %2);\n").arg(i).arg(i <= 25 ? 1 : 2).toUtf8();
    }
    ASSERT_TRUE(writeDatabase(solutions + QStringLiteral("/metadata.db"), schema() + rows));

    view->loadSolutions(false);
    EXPECT_NE(dynamic_cast<LocalSolutionsExplorerDatabase*>(view->getExplorer().get()), nullptr);
    EXPECT_EQ(view->runningTasks(), 0);
    EXPECT_EQ(view->getStackedWidget()->currentIndex(), SolutionsWidget2::EMPTY_PAGE);
    EXPECT_EQ(view->getCategoriesWidget()->getButtons().size(), 2);
    EXPECT_EQ(view->getCategories().size(), 2);

    // Two changes before the first load could hand over its cards: only the second one's remain.
    QSignalSpy loaded(view.get(), &SolutionsViewerLocal2::recordsLoaded);
    panel.setCurrentCategory(10);
    view->slotChangeCategory(10);
    // While a load runs the panel is disabled and the wait widget covers the view; both are undone
    // once the second load has finished.
    EXPECT_FALSE(panel.isEnabled());
    EXPECT_EQ(view->getWaitWidget()->getState(), WaitWidget::COVER_PARENT);
    panel.setCurrentCategory(20);
    view->slotChangeCategory(20);
    ZOK_TRY_VERIFY(loaded.count() >= 1 && view->runningTasks() == 0, 30000);
    // Delivers events that are still queued, so cards handed over late by the first load would
    // show up in the checks below.
    QCoreApplication::processEvents();
    const QStringList shown = cardNames(*view);
    ASSERT_EQ(shown.size(), 25);
    for (const QString& name : shown)
        EXPECT_TRUE(name.startsWith(QStringLiteral("Flat"))) << name.toStdString();
    // One signal for two changes: the overtaken load does not report its records.
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(panel.isEnabled());
    EXPECT_EQ(view->getWaitWidget()->getState(), WaitWidget::HIDDEN);

    // Reloading the metadata does not double the categories.
    view->loadSolutions(true);
    EXPECT_EQ(view->getCategories().size(), 2);
    EXPECT_EQ(view->getCategoriesWidget()->getButtons().size(), 2);
}

TEST_F(LocalViewer, manyQuickChangesNeverLeaveAThreadBlocked)
{
    QByteArray rows;
    for (int i = 1; i <= 25; ++i)
        rows += projectRow(i, QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0')));
    ASSERT_TRUE(writeDatabase(solutions + QStringLiteral("/metadata.db"), schema() + rows));
    view->loadSolutions(false); // no categories: the first load starts at once
    for (int i = 0; i < 10; ++i) {
        // The text alternates between "2" for even and "1" for odd rounds; the last round, i = 9,
        // searches for "1".
        view->getFilterEdit()->setText(i % 2 ? QStringLiteral("1") : QStringLiteral("2"));
        emit view->getFilterEdit()->returnPressed();
        // Events are handled only in rounds 0, 3, 6 and 9, so some searches follow each other with
        // no chance for results to be delivered in between.
        if (i % 3 == 0)
            QCoreApplication::processEvents();
    }
    ZOK_TRY_VERIFY(view->runningTasks() == 0, 30000);
    QCoreApplication::processEvents();
    // The last search ("1") decides what is shown.
    QStringList expected;
    // Gives twelve names: 1, 10 to 19 and 21.
    for (int i = 1; i <= 25; ++i)
        if (QString::number(i).contains(QLatin1Char('1')))
            expected << QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(cardNames(*view), expected);
    EXPECT_EQ(view->getWaitWidget()->getState(), WaitWidget::HIDDEN);
}

TEST_F(LocalViewer, aMissingThumbnailKeepsThePlaceholderAndIsNotReadAgain)
{
    makeSolution(solutions, QStringLiteral("a"), "name=Alpha\n");
    makeSolution(solutions, QStringLiteral("b"), "name=Beta\n");
    writePicture(solutions + QStringLiteral("/b/thumb_3d.png"), Qt::blue);
    writePicture(solutions + QStringLiteral("/b/thumb_sheet.png"), Qt::yellow);
    loadFirstPage();
    ASSERT_EQ(cardNames(*view), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    SolutionRecord2* alpha = view->getSolutionsList()->getRecords()[0];
    SolutionRecord2* beta = view->getSolutionsList()->getRecords()[1];
    // A record that was never loaded supplies the placeholder picture for the comparisons below.
    const QImage placeholderImage = SolutionRecord2().thumbnailLabel(0)->pixmap(Qt::ReturnByValue).toImage();
    // hasThumbnail() is true although the folder has no such file: it tells that the mode has been
    // dealt with, not that a picture was found. Mode 2 was not requested yet and is still false.
    EXPECT_TRUE(alpha->hasThumbnail(0));
    EXPECT_EQ(alpha->thumbnailLabel(0)->pixmap(Qt::ReturnByValue).toImage(), placeholderImage);
    EXPECT_FALSE(alpha->hasThumbnail(2));

    // The picture appears afterwards: it is not read again for this card.
    writePicture(solutions + QStringLiteral("/a/thumb_3d.png"), Qt::red);
    QSignalSpy thumbnails(view.get(), &SolutionsViewerLocal2::thumbnailsLoaded);
    view->findChild<QToolButton*>(QStringLiteral("toolButtonThumbScheet"))->click();
    ZOK_TRY_VERIFY(thumbnails.count() == 1 && view->runningTasks() == 0, 30000);
    QCoreApplication::processEvents();
    EXPECT_EQ(alpha->getCurrentThumbnail(), 2);
    EXPECT_TRUE(beta->hasThumbnail(2));
    EXPECT_EQ(beta->thumbnailLabel(2)->pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5), QColor(Qt::yellow));
    EXPECT_TRUE(alpha->hasThumbnail(2));

    view->findChild<QToolButton*>(QStringLiteral("toolButtonThumb3D"))->click();
    // Going back to the first mode emits the signal again, even though both cards already count as
    // loaded for it.
    ZOK_TRY_VERIFY(thumbnails.count() == 2 && view->runningTasks() == 0, 30000);
    QCoreApplication::processEvents();
    // The red picture exists by now, yet the card still shows the placeholder.
    EXPECT_EQ(alpha->thumbnailLabel(0)->pixmap(Qt::ReturnByValue).toImage(), placeholderImage);
    EXPECT_EQ(beta->thumbnailLabel(0)->pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(view->getWaitWidget()->getState(), WaitWidget::HIDDEN);
}

TEST_F(LocalViewer, aPageWithoutRecordsShowsNoResults)
{
    makeSolution(solutions, QStringLiteral("a"), "name=Alpha\n");
    loadFirstPage();
    QSignalSpy loaded(view.get(), &SolutionsViewerLocal2::recordsLoaded);
    view->getFilterEdit()->setText(QStringLiteral("nothing like it"));
    emit view->getFilterEdit()->returnPressed();
    ZOK_TRY_VERIFY(loaded.count() == 1 && view->runningTasks() == 0, 30000);
    EXPECT_EQ(view->getStackedWidget()->currentIndex(), SolutionsWidget2::NOT_FOUND_PAGE);
    EXPECT_TRUE(cardNames(*view).isEmpty());

    // The button both empties the search text and starts a new load, hence the second signal.
    view->findChild<QToolButton*>(QStringLiteral("toolButtonClearFilter"))->click();
    ZOK_TRY_VERIFY(loaded.count() == 2 && view->runningTasks() == 0, 30000);
    EXPECT_EQ(cardNames(*view), QStringList{QStringLiteral("Alpha")});
    EXPECT_TRUE(view->getFilterEdit()->text().isEmpty());
}

TEST_F(LocalViewer, openingACardCopiesItsProjectToATemporaryFile)
{
    makeSolution(solutions, QStringLiteral("a"), "name=Alpha\n");
    loadFirstPage();
    ASSERT_EQ(cardNames(*view).size(), 1);
    SolutionRecord2* card = view->getSolutionsList()->getRecords().first();
    QSignalSpy saved(view.get(), &SolutionsWidget2::temporaryProjectSaved);
    QSignalSpy complex(view.get(), &SolutionsWidget2::temporaryProjectSavedForComplex);
    emit card->downloadProject();
    // No waiting is needed, as the copy is written and the signal emitted before the emit
    // statement returns.
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(zoktest::readFile(saved.at(0).at(0).toString()), QByteArray("project of a"));
    emit card->addProjectToComplexScheme();
    ASSERT_EQ(complex.count(), 1);
    EXPECT_EQ(zoktest::readFile(complex.at(0).at(0).toString()), QByteArray("project of a"));

    // A project file that has gone is only logged.
    zoktest::LogRecords log;
    QFile::remove(solutions + QStringLiteral("/a/project.ykp"));
    emit card->downloadProject();
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Nie można otworzyć projektu przykładowego rozwiązania")), 1);
    // A null record is logged as an error and opens nothing.
    view->openProjectFromSolutionRecord(nullptr, false);
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Solution record is null!")), 1);
    // The copies are still there after use, so the test deletes them itself.
    QFile::remove(saved.at(0).at(0).toString());
    QFile::remove(complex.at(0).at(0).toString());
}

TEST_F(LocalViewer, aCorruptIndexIsReportedAndShowsNoCards)
{
    // The file exists but does not begin with the SQLite header, so opening it as a database must
    // fail.
    writeFile(solutions + QStringLiteral("/metadata.db"), QByteArray(2048, '\x13'));
    QSignalSpy errors(UserInfo::getInstance(), &UserInfo::sigShowMessageError);
    // recordsLoaded is emitted after a failed opening too; without it this wait would run into its
    // timeout.
    loadFirstPage();
    ASSERT_GE(errors.count(), 1);
    // Only the fixed beginning is compared; the rest of the message is left open.
    EXPECT_TRUE(errors.at(0).at(0).toString().startsWith(QStringLiteral("Solution database cannot be opened! ")));
    EXPECT_TRUE(cardNames(*view).isEmpty());
    EXPECT_EQ(view->getStackedWidget()->currentIndex(), SolutionsWidget2::NOT_FOUND_PAGE);
}

TEST_F(LocalViewer, localSolutionsAreOfferedInEveryLanguageWhenTheFolderExists)
{
    EXPECT_TRUE(SolutionsViewerLocal2::hasLocalSolutions()); // an empty folder qualifies
    for (QLocale::Language language : {QLocale::English, QLocale::German}) {
        SCOPED_TRACE(QLocale::languageToString(language).toStdString());
        // Overrides the Polish setting of the fixture for one round. Its destructor chooses
        // English, not the language that was set before.
        InterfaceLanguage other(language);
        zoktest::LogRecords log;
        EXPECT_TRUE(SolutionsViewerLocal2::hasLocalSolutions()) << "the solutions installed beside the program";
        EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Brak dostępnych rozwiązań dla innych lokalizacji")), 0);
    }
    QDir(solutions).removeRecursively();
    EXPECT_FALSE(SolutionsViewerLocal2::hasLocalSolutions());
}
