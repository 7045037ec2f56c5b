/*
 * Checks that a MainWidget built directly on a parent reports the unknown type, is no designer and
 * stays an embedded child.
 */
#include "core/model/mainwidget.h"

#include <gtest/gtest.h>

TEST(MainWidget, madeDirectlyIsOfUnknownTypeAndNotADesigner)
{
    QWidget parent;
    MainWidget widget(&parent);
    EXPECT_EQ(widget.getMainWidgetType(), MainWidget::UNKNOWN_TYPE);
    EXPECT_TRUE(widget.isUnknownType());
    EXPECT_FALSE(widget.isDesignerType());
    EXPECT_EQ(widget.parentWidget(), &parent);
    EXPECT_FALSE(widget.isWindow());
    EXPECT_STREQ(widget.metaObject()->className(), "MainWidget");
}
