#pragma once

// A kernel viewer and interactive context for tests, on OpenGL under the X display the test runs on
// (Xvfb with Mesa in the suite). Tests that need it call ViewerFixture::make() and skip when it
// answers null: the reason is in ViewerFixture::unavailableReason().

#include "core/model/projects/composition.h"

#include <AIS_InteractiveContext.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <Image_AlienPixMap.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Standard_Failure.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <QString>

#include <cstdlib>
#include <memory>

class ViewerFixture
{
public:
    /// Builds the viewer and its context; with a window also a view of width x height pixels on a
    /// window of its own. Null when there is no display or no OpenGL.
    static std::unique_ptr<ViewerFixture> make(bool withView = false, int width = 320, int height = 240)
    {
        silenceKernel();
        reason().clear();
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) {
            reason() = QStringLiteral("no X display (run the suite under xvfb-run)");
            return nullptr;
        }
        std::unique_ptr<ViewerFixture> f(new ViewerFixture);
        try {
            f->connection = new Aspect_DisplayConnection();
            f->driver = new OpenGl_GraphicDriver(f->connection, true);
            f->viewer = new V3d_Viewer(f->driver);
            f->viewer->SetDefaultLights();
            f->viewer->SetLightOn();
            f->context = new AIS_InteractiveContext(f->viewer);
            if (withView) {
                f->window = new Xw_Window(f->connection, "zok2 test view", 0, 0, width, height);
                f->view = f->viewer->CreateView();
                f->view->SetWindow(f->window);
                f->window->Map();
                f->view->SetBackgroundColor(Quantity_NOC_WHITE);
                f->view->MustBeResized();
                f->view->Redraw();
                if (f->driver->GetSharedContext().IsNull()) {
                    reason() = QStringLiteral("no OpenGL context could be made on this display");
                    return nullptr;
                }
            }
        } catch (const Standard_Failure& e) {
            reason() = QStringLiteral("no 3D viewer here: %1").arg(QString::fromLatin1(e.GetMessageString()));
            return nullptr;
        }
        return f;
    }

    static QString unavailableReason() { return reason(); }

    /// Removes the kernel's console printers so that tests print only their own output.
    static void silenceKernel()
    {
        const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
        if (!messenger.IsNull())
            messenger->ChangePrinters().Clear();
    }

    /// The view's current picture, or an empty image without a view.
    bool dump(Image_AlienPixMap& image)
    {
        if (view.IsNull())
            return false;
        view->Redraw();
        Standard_Integer w = 0, h = 0;
        window->Size(w, h);
        return view->ToPixMap(image, w, h);
    }

    ~ViewerFixture()
    {
        if (!context.IsNull()) {
            context->RemoveAll(false);
            // As the 3D designer that owns a context does: the queued selection updates hold the
            // context and its presentations.
            Composition::clearUpdateSelection(context);
        }
        if (!view.IsNull())
            view->Remove();
    }

    Handle(Aspect_DisplayConnection) connection;
    Handle(OpenGl_GraphicDriver) driver;
    Handle(V3d_Viewer) viewer;
    Handle(AIS_InteractiveContext) context;
    Handle(Xw_Window) window;
    Handle(V3d_View) view;

private:
    ViewerFixture() = default;
    static QString& reason()
    {
        static QString text;
        return text;
    }
};

#define ZOK_REQUIRE_VIEWER(fixture, withView)                                                                          \
    auto fixture = ViewerFixture::make(withView);                                                                      \
    if (!fixture)                                                                                                      \
    GTEST_SKIP() << ViewerFixture::unavailableReason().toStdString()
