// Paper formats, the paper component and the pages of a sheet.

#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetpage.h"
#include "core/model/tests/sheettestsupport.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>

#include <gtest/gtest.h>

using namespace sheettest;

namespace {

// Checks paper sizes in scene units and in millimetres, the rectangle item a paper draws, and the
// pages that hold a paper. A page takes its width and height from the format and orientation, and
// its paper follows when the page moves. Paper settings are stored without a graphics item and
// reach the item once the paper is on a scene. The last tests show what a copied page shares with
// the sheet and that a paper's own body stores no format.
class PaperSheets : public Calibrated
{
};

/// A paper that counts how often it is rebuilt.
class CountingPaper : public PaperSheet
{
public:
    using PaperSheet::PaperSheet;
    void updateSheetComponent() override
    {
        ++updates;
        PaperSheet::updateSheetComponent();
    }
    int updates = 0;
};

TEST_F(PaperSheets, pageSizesFollowTheFormatTableAndTheOrientation)
{
    // The sizes are millimetres divided by 0.2646: an A4 width of 210 gives 793.6508 and a height
    // of 297 gives 1122.449. The step is the height times 1.05, so 1122.449 gives 1178.5714.
    // Formats 30 and 31 lie past the 30 entries of the table and give a page of size zero.
    const struct
    {
        PaperSheet::PaperFormat format;
        PaperSheet::PaperOrientation orientation;
        float width;
        float height;
        double step;
    } cases[] = {
        {PaperSheet::A3, PaperSheet::PORTRAIT, 1122.449f, 1587.3016f, 1666.6667},
        {PaperSheet::A3, PaperSheet::LANDSCAPE, 1587.3016f, 1122.449f, 1178.5714},
        {PaperSheet::A4, PaperSheet::PORTRAIT, 793.6508f, 1122.449f, 1178.5714},
        {PaperSheet::LEDGER, PaperSheet::PORTRAIT, 1631.8972f, 1055.9335f, 1108.7302},
        {30, PaperSheet::PORTRAIT, 0.0f, 0.0f, 0.0},
        {31, PaperSheet::LANDSCAPE, 0.0f, 0.0f, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " orientation " << c.orientation);
        SheetPage page(c.format, c.orientation);
        EXPECT_NEAR(page.getWidth(), c.width, 1e-3);
        EXPECT_NEAR(page.getHeight(), c.height, 1e-3);
        EXPECT_NEAR(page.step(), c.step, 1e-3);
        EXPECT_EQ(page.getPosition(), QPointF(0, 0));
        EXPECT_NEAR(page.center().y(), c.height / 2, 1e-3);
        EXPECT_EQ(page.getPaperSheet()->getType(), SheetComponent::SCT_PAPER_SHEET_TYPE);
    }
    EXPECT_EQ(PaperSheet::paperSize.size(), 30);
}

TEST_F(PaperSheets, millimetresSwapInLandscapeAndUnknownOrientationsLeaveThem)
{
    PaperSheet paper(PaperSheet::A3);
    paper.setPaperOrientation(PaperSheet::LANDSCAPE);
    // The -1 values show whether the call wrote to its outputs: with orientation 7 they must still
    // be there afterwards.
    double w = -1, h = -1;
    paper.getPaperSizeMM(w, h);
    EXPECT_EQ(w, 420.0);
    EXPECT_EQ(h, 297.0);
    EXPECT_EQ(paper.getQTPaperOrientation(), 1);

    paper.setPaperOrientation(7);
    w = h = -1;
    paper.getPaperSizeMM(w, h);
    EXPECT_EQ(w, -1.0);
    EXPECT_EQ(h, -1.0);
}

TEST_F(PaperSheets, theSameOrientationDoesNotRebuildThePaper)
{
    QGraphicsScene scene;
    // The paper starts in portrait, so setting portrait changes nothing and the counter stays at
    // 0; the switch to landscape is the first rebuild.
    CountingPaper paper(PaperSheet::A4);
    paper.addToScene(&scene);
    paper.setPaperOrientation(PaperSheet::PORTRAIT);
    EXPECT_EQ(paper.updates, 0);
    paper.setPaperOrientation(PaperSheet::LANDSCAPE);
    EXPECT_EQ(paper.updates, 1);
    ASSERT_NE(paper.getGraphicsItem(), nullptr);
    EXPECT_NEAR(paper.getPaperRect().width(), 1122.449, 1e-3);
}

TEST_F(PaperSheets, aPaperWithoutItemComputesItsRectangleAndOnlyStoresSettings)
{
    PaperSheet paper(PaperSheet::A4);
    // Of the given rectangle just the corner (5, 7) survives; the 1 by 1 size gives way to the A4
    // size.
    paper.setPaperRect(QRectF(5, 7, 1, 1));
    EXPECT_NEAR(paper.getPaperRect().width(), 793.6508, 1e-3) << "the table, not the rectangle given";
    EXPECT_EQ(paper.getPaperRect().topLeft(), QPointF(5, 7));
    paper.setDepth(-10000.0f);
    paper.setColor(Qt::yellow);
    EXPECT_EQ(paper.getDepth(), -10000.0f);
    EXPECT_EQ(paper.getColor(), QColor(Qt::yellow));

    QGraphicsScene scene;
    paper.addToScene(&scene);
    auto* item = dynamic_cast<QGraphicsRectItem*>(paper.getGraphicsItem());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->pos(), QPointF(0, 0)) << "the rectangle is in scene coordinates";
    EXPECT_EQ(item->rect().topLeft(), QPointF(5, 7));
    // Depth and colour are set again because these checks concern the setters acting on an
    // existing item, not on stored values.
    paper.setDepth(-10000.0f);
    EXPECT_EQ(item->zValue(), -10000.0);
    paper.setColor(Qt::yellow);
    EXPECT_EQ(item->brush().color(), QColor(Qt::yellow));
    EXPECT_EQ(item->brush().style(), Qt::SolidPattern);
}

TEST_F(PaperSheets, movingDownAndUpReturnsThePageAndItsPaper)
{
    QGraphicsScene scene;
    SheetPage page(PaperSheet::A4, PaperSheet::PORTRAIT);
    page.getPaperSheet()->addToScene(&scene);
    page.moveDown();
    EXPECT_NEAR(page.top(), 1178.5714, 1e-3);
    EXPECT_NEAR(page.getPaperSheet()->getPaperRect().top(), 1178.5714, 1e-3);
    page.moveUp();
    EXPECT_NEAR(page.top(), 0.0, 1e-3);
    EXPECT_NEAR(page.getPaperSheet()->getPaperRect().top(), 0.0, 1e-3);
    page.setPosition(QPointF(10, 20));
    EXPECT_EQ(page.getPaperSheet()->getPaperRect().topLeft(), QPointF(10, 20));
    EXPECT_NEAR(page.center().x(), 10 + 793.6508 / 2, 1e-3);
}

TEST_F(PaperSheets, aPageCopiedOutOfTheSheetSharesThePaperButKeepsItsOwnSize)
{
    Sheet sheet(PaperSheet::A4);
    // The copy holds the same paper pointer but its own width and height, so changing the sheet to
    // A3 alters the format seen through the copy and leaves its height at 1122.449.
    const SheetPage copy = sheet.getSiteNo(0);
    sheet.setPaperSize(PaperSheet::A3);
    EXPECT_EQ(copy.getPaperSheet()->getPaperFormat(), PaperSheet::A3) << "one paper object";
    EXPECT_EQ(copy.getPaperSheet(), sheet.getSiteNo(0).getPaperSheet());
    EXPECT_NEAR(copy.getHeight(), 1122.449, 1e-3) << "the copy's own size is the old one";
    EXPECT_NEAR(sheet.getSiteNo(0).getHeight(), 1587.3016, 1e-3);
}

TEST_F(PaperSheets, thePaperBodyIsAnEmptyBlock)
{
    PaperSheet paper(PaperSheet::A4);
    const QByteArray body = written(paper);
    EXPECT_EQ(body.size(), 16);
    PaperSheet back(PaperSheet::A0);
    qint64 end = 0;
    // The appended bytes prove that reading stops at the end of the 16-byte block. The target
    // starts as A0 and stays A0, because the body carries no format.
    readInto(back, body + QByteArray("tail"), 110, &end);
    EXPECT_EQ(end, 16);
    EXPECT_EQ(back.getPaperFormat(), PaperSheet::A0);
}

} // namespace
