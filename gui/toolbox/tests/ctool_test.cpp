// The value editor base: title, caller data, frame and the edit-mode style.
#include "panetestsupport.h"

#include "gui/toolbox/component/ctool.h"
#include "gui/toolbox/component/ctoolwidgetpackage.h"

#include <QLabel>
#include <QLayout>

#include <gtest/gtest.h>

using namespace panetest;

TEST(CToolBase, titlesAreTrimmedAndDataStartsInvalid)
{
    // A title made of blanks alone trims to an empty string. The constructor and setTitle both
    // trim, and tabs count as blanks.
    CTool blank(QStringLiteral("   "));
    EXPECT_TRUE(blank.title().isEmpty());
    CTool tool(QStringLiteral("  Width \t"));
    EXPECT_EQ(tool.title(), QStringLiteral("Width"));
    tool.setTitle(QStringLiteral(" Height "));
    EXPECT_EQ(tool.title(), QStringLiteral("Height"));

    EXPECT_FALSE(tool.getToolData().isValid());
    tool.setToolData(42);
    EXPECT_EQ(tool.getToolData(), QVariant(42));
    EXPECT_FALSE(tool.isFlat());
}

TEST(CToolBase, frameOffAndOnAgain)
{
    CTool tool;
    // Each switch is called twice because repeating it must change nothing. A version that toggled
    // the frame would be back at the start after the second call.
    tool.turnOffGroup();
    tool.turnOffGroup();
    EXPECT_TRUE(tool.isFlat());
    tool.turnOnGroup();
    tool.turnOnGroup();
    EXPECT_FALSE(tool.isFlat());
}

TEST(CToolBase, theEditionStyleIsReadEachTime)
{
    // Without stored settings the three parts come from built-in defaults. They are joined without
    // a separator, so each part must end with its own semicolon.
    EXPECT_EQ(CTool::getEditionStyle(), QStringLiteral("border: 2px solid  rgb(170, 255, 255);"
                                                       "background-color: rgb(240, 255, 255);"
                                                       "border-radius: 1px;"));
    SettingsScope settings;
    // Only the border part is replaced and the other two keep their defaults. The next call shows
    // the new border at once, so the style must not be kept from an earlier call.
    settings.set(QStringLiteral("Style.mode.edition.border"), QStringLiteral("border: 1px dashed red;"));
    EXPECT_EQ(CTool::getEditionStyle(), QStringLiteral("border: 1px dashed red;"
                                                       "background-color: rgb(240, 255, 255);"
                                                       "border-radius: 1px;"));
}

TEST(CToolWidgetPackageWrap, theWidgetSitsInAFlatTitledGroup)
{
    // The package becomes the label's parent and deletes it, so the label has to live on the heap.
    auto* label = new QLabel(QStringLiteral("inside"));
    CToolWidgetPackage package(QStringLiteral(" Extra "), label);
    EXPECT_EQ(package.title(), QStringLiteral("Extra"));
    EXPECT_TRUE(package.isFlat());
    EXPECT_EQ(label->parentWidget(), &package);
    ASSERT_NE(package.layout(), nullptr);
    EXPECT_EQ(package.layout()->indexOf(label), 0);
    EXPECT_EQ(package.layout()->contentsMargins(), QMargins(4, 4, 4, 4));
}
