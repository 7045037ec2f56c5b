#include "designer3ddriver.h"

#include "designer3dview.h"

#include <Graphic3d_Layer.hxx>

IMPLEMENT_STANDARD_RTTIEXT(Designer3DDriver, OpenGl_GraphicDriver)

Designer3DDriver::Designer3DDriver(const Handle(Aspect_DisplayConnection) & display, const Standard_Boolean initialize)
    : OpenGl_GraphicDriver(display, initialize)
{
}

Handle(Graphic3d_CView) Designer3DDriver::CreateView(const Handle(Graphic3d_StructureManager) & manager)
{
    // As the kernel's own factory, with the view class replaced: the view gets every Z layer the driver
    // knows, with its settings, in the driver's order.
    Handle(Designer3DView) view = new Designer3DView(manager, this, myCaps, &myStateCounter);
    myMapOfView.Add(view);
    for (NCollection_List<Handle(Graphic3d_Layer)>::Iterator it(myLayers); it.More(); it.Next()) {
        const Handle(Graphic3d_Layer)& layer = it.Value();
        view->InsertLayerAfter(layer->LayerId(), layer->LayerSettings(), Graphic3d_ZLayerId_UNKNOWN);
    }
    return view;
}
