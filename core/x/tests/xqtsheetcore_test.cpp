// The first part of the sheet view: centre, zoom and fitting a scene rectangle; the sheet fit animation.
#include "viewtestsupport.h"

#include "core/x/animations/viewanimation.h"
#include "core/x/xcore/xqtsheetcore.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace viewtest;

TEST(XQTSheetCoreFit, rectangleGivesCentreAndZoom)
{
    RecordingDesigner designer(makeProject(), Designer::DESIGNER_SHEET);
    XQTSheetCore* core = new XQTSheetCore(&designer);
    core->resize(400, 300);
    designer.resize(400, 300);
    designer.show();
    EXPECT_FLOAT_EQ(core->getZoom(), 1.0f);
    core->fit(QRectF(0, 0, 800, 600));
    EXPECT_EQ(core->getCenter(), QPointF(400, 300));
    float x = 0, y = 0;
    core->center(x, y);
    EXPECT_FLOAT_EQ(x, 400.0f);
    EXPECT_FLOAT_EQ(y, 300.0f);
    EXPECT_GT(core->getZoom(), 0.4f);
    EXPECT_LE(core->getZoom(), 0.5f);
    EXPECT_FLOAT_EQ(core->getZoom(), core->getScale());

    bool removed = false;
    QObject::connect(core, &XQTSheetCore::signalRemoved, [&removed] { removed = true; });
    delete core;
    EXPECT_TRUE(removed);
}

TEST(XQTSheetCoreFit, sheetFitAnimationEndsAtOnce)
{
    RecordingDesigner designer(makeProject(), Designer::DESIGNER_SHEET);
    XQTSheetCore core(&designer);
    QPointer<ViewAnimation> animation = new ViewAnimation(5, 25, true);
    animation->animateFit(&core);
    EXPECT_FALSE(animation.isNull() ? animation->isRunning() : false);
    QTRY_VERIFY_WITH_TIMEOUT(animation.isNull(), 5000);
}
