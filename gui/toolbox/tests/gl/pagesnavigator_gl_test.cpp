// The pages navigator in a real sheet designer on a real sheet of four A4 pages: its form, typed
// numbers, the page buttons (which act only while the strip is shown), the page count following the
// sheet's added and removed pages, and the current page taken from the view's centre.
#include "gui/toolbox/sheet/pagesnavigator.h"

#include "core/model/grid.h"
#include "core/x/tests/gl/glsupport.h"
#include "core/x/tests/sheetviewsupport.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

/// Marks every text of the navigator's context, so a test sees which texts went through it.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        // Null and empty source texts are let through unmarked, so a button without a text stays
        // empty instead of showing "<>".
        if (QByteArray(context) == "SitesNavigator" && sourceText && *sourceText)
            return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
        // A null string tells Qt that this translator has no entry, so it goes on to the next one
        // and at last to the source text.
        return QString();
    }
    // No translation file is loaded, so the base class would report this translator as empty, and
    // installTranslator returns false for an empty one.
    bool isEmpty() const override { return false; }
};

// Holds a sheet of four pages and a designer on it. The navigator does not exist until a test
// calls build(), which leaves a test free to choose the current page, stay hidden or swap the
// sheet first.
class PagesNavigatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A static value shared by all sheets of the process, so it is set before the first sheet
        // is made.
        Sheet::calibrationMultiplier = sheetview::CALIBRATED;
        // With animations off, a test can read the box, the sheet and the view straight after a
        // call.
        settings.set(QStringLiteral("General/Enable animations"), false);
        project = viewtest::makeProject();
        sheet = std::make_shared<Sheet>(project.get(), PaperSheet::A4);
        // A new sheet already has one page, so three more make the four that the tests count on.
        for (int i = 0; i < 3; ++i)
            sheet->addNewPage(false);
        ASSERT_EQ(sheet->getPagesCount(), 4);
        designer = std::make_unique<DesignerSheet>(project, sheet, nullptr, nullptr);
        designer->resize(800, 600);
    }

    void TearDown() override
    {
        // A plain pointer to a widget that lives in the designer; it is cleared before the
        // designer goes so that it never dangles.
        navigator = nullptr;
        designer.reset();
    }

    /// The navigator on the sheet with the current page, added to the shown designer.
    void build(int current = 1, bool show = true)
    {
        // Comes before the constructor, because the navigator takes its opening number from the
        // sheet.
        sheet->setCurrentPage(current);
        navigator = new PagesNavigator(sheet, designer.get());
        navigator->setFixedHeight(30);
        designer->addWidget(navigator);
        // The designer's report of the current page reaches the navigator through this connection,
        // which the test makes itself. Without it, scrolling the view would not change the box.
        QObject::connect(designer.get(), &DesignerSheet::signalUpdateCurrentPage, navigator,
                         &PagesNavigator::updateCurrentPage);
        // A fitted page shows up as a zoom change, so this spy is how the tests tell a fit from a
        // mere change of number.
        zooms = std::make_unique<QSignalSpy>(designer.get(), &Designer::signalZoomChanged);
        if (show) {
            designer->show();
            // The page buttons act only while the navigator is visible, so the window has to be on
            // screen before a test clicks.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(designer.get()));
            ASSERT_TRUE(navigator->isVisible());
        }
        // Showing the window may change the zoom as well; the counts start at zero after it.
        zooms->clear();
    }

    int boxValue() const { return navigator->getCurrentPageNumber(); }
    QString label() const { return navigator->getPagesNumberLabel()->text(); }

    // The first two members are destroyed last, after the designer and the sheet that use those
    // values.
    sheetview::SheetStatics statics;
    viewtest::SettingsScope settings;
    ProjectPtr project;
    std::shared_ptr<Sheet> sheet;
    std::unique_ptr<DesignerSheet> designer;
    PagesNavigator* navigator = nullptr;
    std::unique_ptr<QSignalSpy> zooms;
};

} // namespace

TEST_F(PagesNavigatorTest, formHoldsTheNamedWidgetsWithTheirTextsAndIcons)
{
    // Page 3 and not 1, so the box cannot match merely by standing at its minimum.
    build(3, false);
    auto* layout = navigator->findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"));
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->contentsMargins(), QMargins(5, 0, 5, 0));
    EXPECT_EQ(navigator->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    EXPECT_EQ(navigator->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    EXPECT_EQ(navigator->objectName(), QStringLiteral("SitesNavigator"));
    EXPECT_EQ(navigator->windowTitle(), QStringLiteral("Form"));

    struct Button
    {
        const char* name;
        QToolButton* got;
        const char* text;
        const char* tip;
        bool icon;
    };
    const Button buttons[] = {
        {"addNew", navigator->getAddNewButton(), "", "Add new page", true},
        {"removeCurrent", navigator->getRemoveCurrentButton(), "", "Remove current page", true},
        {"firstPage", navigator->getFirstPageButton(), "First", "FirstPage", false},
        {"previous", navigator->getPreviousPageButton(), "", "Previous page", true},
        {"next", navigator->getNextPageButton(), "", "Next page", true},
        {"lastPage", navigator->getLastPageButton(), "Last", "Last page", false},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.name);
        ASSERT_TRUE(b.got);
        EXPECT_EQ(b.got->objectName(), QString::fromLatin1(b.name));
        EXPECT_EQ(b.got->text(), QString::fromLatin1(b.text));
        EXPECT_EQ(b.got->toolTip(), QString::fromLatin1(b.tip));
        // Compared both ways: a picture button must have an icon and a text button must have none.
        EXPECT_EQ(!b.got->icon().isNull(), b.icon);
        if (b.icon) {
            // An icon made from a file that cannot be found is still not null; asking it for a
            // pixmap is what shows that the picture exists.
            EXPECT_FALSE(b.got->icon().pixmap(24, 24).isNull()) << "the icon's picture loads";
        }
    }

    QSpinBox* box = navigator->getCurrentPageBox();
    EXPECT_EQ(box->objectName(), QStringLiteral("currentPage"));
    EXPECT_EQ(box->toolTip(), QStringLiteral("Current page"));
    EXPECT_EQ(box->minimum(), 1);
    // The limit does not follow the page count, so a number such as 7 on four pages gets through
    // the box and has to be held back by the navigator.
    EXPECT_EQ(box->maximum(), 999);
    EXPECT_EQ(box->singleStep(), 1);
    EXPECT_EQ(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
    EXPECT_TRUE(box->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(navigator->getPagesNumberLabel()->objectName(), QStringLiteral("pagesNumber"));

    // Built: the count and the sheet's current page, and nothing fitted.
    EXPECT_EQ(label(), QStringLiteral("/4"));
    EXPECT_EQ(boxValue(), 3);
    EXPECT_EQ(zooms->count(), 0);
}

TEST_F(PagesNavigatorTest, textsGoThroughTheTranslatorInTheFormsContext)
{
    MarkingTranslator translator;
    // The navigator fetches its texts while it is built, so the translator is in place just for
    // that call. It is removed before the checks, so that a failed one cannot leave it installed
    // for other tests.
    QCoreApplication::installTranslator(&translator);
    build(1, false);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(navigator->getAddNewButton()->toolTip(), QStringLiteral("<Add new page>"));
    EXPECT_EQ(navigator->getFirstPageButton()->text(), QStringLiteral("<First>"));
    EXPECT_EQ(navigator->getLastPageButton()->toolTip(), QStringLiteral("<Last page>"));
    EXPECT_EQ(navigator->getCurrentPageBox()->toolTip(), QStringLiteral("<Current page>"));
    // The count is the navigator's own, never a translated text.
    EXPECT_EQ(label(), QStringLiteral("/4"));
}

TEST_F(PagesNavigatorTest, typedNumbersAreHeldToThePagesAndFitted)
{
    build(2);
    struct Case
    {
        int typed;
        int shown;
    };
    // The order matters, since setValue emits nothing when the value stays the same. After 4 the
    // box gets 5, which differs, is brought back to 4, and so 999 differs again. Two equal numbers
    // in a row through the box would bring no fit and fail the count.
    const Case cases[] = {{0, 1}, {-7, 1}, {3, 3}, {4, 4}, {5, 4}, {999, 4}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        zooms->clear();
        // Numbers the box can hold come through it; the others only reach the slot directly.
        if (c.typed >= 1 && c.typed <= 999)
            navigator->getCurrentPageBox()->setValue(c.typed);
        else
            navigator->currentPageNumChanged(c.typed);
        EXPECT_EQ(boxValue(), c.shown);
        EXPECT_EQ(sheet->getCurrentPage(), c.shown);
        // At least one and not exactly one: bringing 5 back to 4 changes the box once more and may
        // fit again.
        EXPECT_GE(zooms->count(), 1) << "the page is fitted";
    }

    // Through the box: a number above the count comes back as the last page.
    navigator->getCurrentPageBox()->setValue(7);
    EXPECT_EQ(boxValue(), 4);
    EXPECT_EQ(sheet->getCurrentPage(), 4);
}

TEST_F(PagesNavigatorTest, pageButtonsMoveWithinThePages)
{
    struct Case
    {
        const char* name;
        int start;
        // A getter and not a button, because the table is filled before build() creates the
        // navigator.
        QToolButton* (PagesNavigator::*button)() const;
        int expected;
    };
    const Case cases[] = {
        {"previous on page 1", 1, &PagesNavigator::getPreviousPageButton, 1},
        {"previous on page 3", 3, &PagesNavigator::getPreviousPageButton, 2},
        {"next on page 2", 2, &PagesNavigator::getNextPageButton, 3},
        {"next on the last page", 4, &PagesNavigator::getNextPageButton, 4},
        {"first from page 3", 3, &PagesNavigator::getFirstPageButton, 1},
        {"last from page 1", 1, &PagesNavigator::getLastPageButton, 4},
    };
    build(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Moves to the start page through the box, which also fits the page; hence the spy is
        // cleared before the click.
        navigator->getCurrentPageBox()->setValue(c.start);
        ASSERT_EQ(sheet->getCurrentPage(), c.start);
        zooms->clear();
        (navigator->*c.button)()->click();
        EXPECT_EQ(boxValue(), c.expected);
        EXPECT_EQ(sheet->getCurrentPage(), c.expected);
        // Previous and next do nothing at the ends, while first and last are expected to fit even
        // from their own page. No row starts that way now, so the exception counts only for rows
        // added later.
        if (c.start == c.expected && c.button != &PagesNavigator::getFirstPageButton &&
            c.button != &PagesNavigator::getLastPageButton)
            EXPECT_EQ(zooms->count(), 0) << "a step past the end does nothing, not even a fit";
        else
            EXPECT_GE(zooms->count(), 1);
    }
}

TEST_F(PagesNavigatorTest, oneSheetPageLeavesPreviousAndNextIdle)
{
    // Replaces the sheet and designer of the set-up. This has to happen before build(), or the
    // navigator would belong to the designer being destroyed. With one page, page 1 is both the
    // first and the last, so both limits are tried.
    sheet = std::make_shared<Sheet>(project.get(), PaperSheet::A4);
    designer = std::make_unique<DesignerSheet>(project, sheet, nullptr, nullptr);
    build(1);
    navigator->getPreviousPageButton()->click();
    navigator->getNextPageButton()->click();
    EXPECT_EQ(boxValue(), 1);
    EXPECT_EQ(sheet->getCurrentPage(), 1);
    EXPECT_EQ(zooms->count(), 0);
}

TEST_F(PagesNavigatorTest, requestsAreOnlyEmittedByAShownNavigator)
{
    build(2);
    QSignalSpy added(navigator, &PagesNavigator::addNewPageRequest);
    QSignalSpy removed(navigator, &PagesNavigator::removeCurrentPageRequest);
    navigator->getAddNewButton()->click();
    navigator->getRemoveCurrentButton()->click();
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(sheet->getPagesCount(), 4) << "the navigator only asks";

    designer->hide();
    ASSERT_FALSE(navigator->isVisible());
    // Calls the slots directly, so it is the navigator's own visibility check that has to stop the
    // request, whatever a hidden button does with a click.
    navigator->addNew();
    navigator->removeCurrent();
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(removed.count(), 1);
}

TEST_F(PagesNavigatorTest, hiddenNavigatorIgnoresButtonsButFollowsTypedNumbersAndTheView)
{
    build(2);
    designer->getSheetCore()->setZoom(1.0f);
    designer->hide();
    ASSERT_FALSE(navigator->isVisible());
    // If the hidden navigator acted, the page would go from 2 to 3, 4, 3 and end on 1, so a final
    // 2 shows that the four calls changed nothing in the end.
    navigator->nextPage();
    navigator->lastPage();
    navigator->previousPage();
    navigator->firstPage();
    EXPECT_EQ(boxValue(), 2);
    EXPECT_EQ(sheet->getCurrentPage(), 2);

    // Typed numbers are not tied to visibility, unlike the buttons.
    navigator->getCurrentPageBox()->setValue(3);
    EXPECT_EQ(sheet->getCurrentPage(), 3);

    // The page list counts from 0, so index 3 is page 4.
    designer->getSheetCore()->centerOn(sheet->getPages()[3].center());
    navigator->updateCurrentPage();
    EXPECT_EQ(boxValue(), 4);
    EXPECT_EQ(sheet->getCurrentPage(), 4);
}

TEST_F(PagesNavigatorTest, anAddedPageChangesTheCountAndTheGridButNotTheNumber)
{
    build(2);
    // The test tells the navigator nothing; the new count and the grid have to follow from the
    // sheet's own notice of the change.
    sheet->addNewPage(false);
    EXPECT_EQ(label(), QStringLiteral("/5"));
    EXPECT_EQ(boxValue(), 2);
    EXPECT_EQ(sheet->getCurrentPage(), 2);
    // The grid holds one position for each page and must be renewed along with the count.
    EXPECT_EQ(designer->getGrid()->getPositions(), sheet->getPagesPositions());
    EXPECT_EQ(designer->getGrid()->getPositions().size(), 5);
}

// After the current last page has been removed, neither the box nor the sheet points past the end.
TEST_F(PagesNavigatorTest, removingTheCurrentLastPageBringsBoxAndSheetBackToTheLastPage)
{
    build(4);
    // removePage takes an index from 0, so 3 removes page 4, the current one, and both numbers
    // have to fall back to 3.
    sheet->removePage(3);
    EXPECT_EQ(label(), QStringLiteral("/3"));
    EXPECT_EQ(boxValue(), 3);
    EXPECT_EQ(sheet->getCurrentPage(), 3);
    EXPECT_EQ(designer->getGrid()->getPositions(), sheet->getPagesPositions());
    EXPECT_GE(zooms->count(), 1) << "the page now current is fitted";

    // Another page than the current one: the number stays.
    navigator->getCurrentPageBox()->setValue(1);
    sheet->removePage(2);
    EXPECT_EQ(label(), QStringLiteral("/2"));
    EXPECT_EQ(boxValue(), 1);
    EXPECT_EQ(sheet->getCurrentPage(), 1);

    // The sheet alone pointing past the end is brought back too.
    sheet->setCurrentPage(2);
    // With signals blocked the box moves to 2 without running the navigator's slot, so nothing is
    // fitted or corrected here. Index 1 is then the last of the two pages, and its removal has to
    // bring box and sheet back to 1.
    navigator->getCurrentPageBox()->blockSignals(true);
    navigator->getCurrentPageBox()->setValue(2);
    navigator->getCurrentPageBox()->blockSignals(false);
    sheet->removePage(1);
    EXPECT_EQ(boxValue(), 1);
    EXPECT_EQ(sheet->getCurrentPage(), 1);
}

TEST(PagesNavigatorWalk, stopsAtTheFirstPageFartherThanItsPredecessor)
{
    struct Case
    {
        QList<float> distances;
        // Counted from 1, and 1 for an empty list too. For {5, 3, 4, 1} the walk goes on from 5 to
        // 3, meets the rise to 4 and stays on page 2.
        int page;
    };
    const Case cases[] = {
        {{7, 4, 4, 2}, 4}, // ties go on to the later page
        {{2, 6, 1}, 1},    // stops at the first rise even though a later page is nearer
        {{5, 3, 4, 1}, 2}, {{3, 3}, 2}, {{5}, 1}, {{}, 1}, {{9, 8, 7, 6, 5}, 5},
    };
    for (const Case& c : cases) {
        // Turned into a standard vector so that a failure prints the distances of its case.
        SCOPED_TRACE(::testing::PrintToString(c.distances.toVector().toStdVector()));
        EXPECT_EQ(PagesNavigator::pageByDistances(c.distances), c.page);
    }
}

TEST_F(PagesNavigatorTest, viewCentreSelectsThePageWithoutFitting)
{
    build(1);
    XQTSheetCore* core = designer->getSheetCore();
    core->setZoom(1.0f);
    // The navigator starts on page 1 and each page differs from the one before it, so every round
    // needs a real change.
    for (int page : {3, 2, 4, 1}) {
        SCOPED_TRACE(page);
        core->centerOn(sheet->getPages()[page - 1].center());
        zooms->clear();
        // Emits the signal that build() connected to the navigator, so the whole way from the view
        // to the box is tested.
        designer->updateCurrentPage(); // the designer's scroll report
        EXPECT_EQ(boxValue(), page);
        EXPECT_EQ(sheet->getCurrentPage(), page);
        // A fit here would move the view away from where the user has just scrolled, so the number
        // has to change without taking the path of a typed one.
        EXPECT_EQ(zooms->count(), 0) << "the view already shows the page";
    }
}
