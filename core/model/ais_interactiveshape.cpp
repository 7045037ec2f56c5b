/*
 * Recolours a displayed shape without rebuilding its shaded presentation. SetColor first stores
 * the colour in the shape's drawer, then hands the drawer's aspects to the groups already built,
 * and finally marks the other display modes for recomputing.
 */
#include "core/model/ais_interactiveshape.h"

#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_AspectMarker3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <PrsMgr_Presentation.hxx>

IMPLEMENT_STANDARD_RTTIEXT(AIS_InteractiveShape, AIS_Shape)

AIS_InteractiveShape::AIS_InteractiveShape(const TopoDS_Shape& shape) : AIS_Shape(shape) {}

AIS_InteractiveShape::~AIS_InteractiveShape() = default;

void AIS_InteractiveShape::SetColor(const Quantity_Color& color)
{
    // The shape gets its own shading aspect before it is coloured, or the change would reach the
    // aspect it shares through the linked drawer. Assigning the contents, not the handle, keeps
    // the linked settings as a starting point.
    if (!myDrawer->HasOwnShadingAspect()) {
        myDrawer->SetShadingAspect(new Prs3d_ShadingAspect());
        if (myDrawer->HasLink())
            *myDrawer->ShadingAspect()->Aspect() = *myDrawer->Link()->ShadingAspect()->Aspect();
    }
    myDrawer->ShadingAspect()->SetColor(color, myCurrentFacingModel);
    myDrawer->SetColor(color);
    hasOwnColor = Standard_True;

    const Handle(Graphic3d_AspectFillArea3d) fillArea = myDrawer->ShadingAspect()->Aspect();
    const Handle(Graphic3d_AspectLine3d) boundaryLine = myDrawer->FaceBoundaryAspect()->Aspect();
    const Handle(Graphic3d_AspectMarker3d) marker = myDrawer->PointAspect()->Aspect();

    // The shaded presentation takes the new aspects in place, without being recomputed.
    for (PrsMgr_Presentations::Iterator prs(Presentations()); prs.More(); prs.Next()) {
        const Handle(PrsMgr_Presentation)& presentation = prs.Value();
        // Mode 1 is the shaded mode of AIS_Shape.
        if (presentation->Mode() != 1)
            continue;
        for (Graphic3d_SequenceOfGroup::Iterator group(presentation->Groups()); group.More(); group.Next()) {
            const Handle(Graphic3d_Aspects)& aspects = group.Value()->Aspects();
            if (aspects.IsNull())
                continue;
            // The kind of aspect a group already has tells faces, lines and points apart, so each
            // gets its counterpart from the drawer.
            if (aspects->IsKind(STANDARD_TYPE(Graphic3d_AspectFillArea3d)))
                group.Value()->SetGroupPrimitivesAspect(fillArea);
            else if (aspects->IsKind(STANDARD_TYPE(Graphic3d_AspectLine3d)))
                group.Value()->SetGroupPrimitivesAspect(boundaryLine);
            else if (aspects->IsKind(STANDARD_TYPE(Graphic3d_AspectMarker3d)))
                group.Value()->SetGroupPrimitivesAspect(marker);
        }
    }
    // Mode 1 is left out because its groups were updated above.
    SetToUpdate(0);
    SetToUpdate(2);
}
