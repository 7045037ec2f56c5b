/*
 * Displays a shaded box through ViewerFixture and checks the dumped picture, skipping the test
 * when no viewer can be made.
 */
#include "core/model/tests/viewerfixture.h"

#include <gtest/gtest.h>

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>

TEST(ViewerFixture, displaysAShapeAndDumpsAPicture)
{
    ZOK_REQUIRE_VIEWER(f, true);
    Handle(AIS_Shape) box = new AIS_Shape(BRepPrimAPI_MakeBox(10, 20, 30).Shape());
    // The false leaves the viewer without an update; dump redraws the view before it takes the
    // picture.
    f->context->Display(box, AIS_Shaded, 0, false);
    f->view->FitAll();
    EXPECT_TRUE(f->context->IsDisplayed(box));
    Image_AlienPixMap image;
    ASSERT_TRUE(f->dump(image));
    EXPECT_EQ(image.SizeX(), 320u);
    // The shaded box covers the centre; the corner keeps the white background.
    const Quantity_ColorRGBA corner = image.PixelColor(1, 1);
    // Half of the default 320 x 240 view.
    const Quantity_ColorRGBA centre = image.PixelColor(160, 120);
    EXPECT_GT(corner.GetRGB().Red(), 0.9);
    EXPECT_FALSE(centre.GetRGB().IsEqual(corner.GetRGB()));
}
