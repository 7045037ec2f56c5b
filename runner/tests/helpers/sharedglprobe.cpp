// Starts an application the way ZOK2 does with its shared OpenGL context (reserved before the application,
// made on a worker or in place) and prints what a program then finds, one "name=value" line each:
//   sharedglprobe worker|here
// The x11 tests run it on the test display and read the lines.

#include "system/sharedglcontext.h"

#include <QApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QThread>

#include <cstdio>
#include <cstring>

namespace {

void say(const char* name, bool value)
{
    std::printf("%s=%d\n", name, value ? 1 : 0);
    std::fflush(stdout);
}

/// A widget that paints one colour through its own context.
class Painted : public QOpenGLWidget
{
protected:
    void paintGL() override
    {
        QOpenGLFunctions* gl = context()->functions();
        gl->glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
    }
};

} // namespace

int main(int argc, char* argv[])
{
    const bool onWorker = argc > 1 && std::strcmp(argv[1], "worker") == 0;
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    SharedGLContext::reserve();
    QOpenGLContext* const reserved = QOpenGLContext::globalShareContext();
    say("reserved", reserved != nullptr && !reserved->isValid());
    bool deleted = false;
    if (reserved)
        QObject::connect(reserved, &QObject::destroyed, [&deleted] { deleted = true; });
    {
        QApplication application(argc, argv);
        say("kept", QOpenGLContext::globalShareContext() == reserved);
        if (onWorker) {
            SharedGLContext::startMaking();
            SharedGLContext::startMaking(); // a second start changes nothing
        }
        SharedGLContext::waitUntilMade();
        SharedGLContext::waitUntilMade(); // nor does a second wait
        say("made", reserved && reserved->isValid());
        say("context on the user-interface thread", reserved && reserved->thread() == application.thread());
        say("group on the user-interface thread",
            reserved && reserved->shareGroup() && reserved->shareGroup()->thread() == application.thread());

        // A texture made in a context that shares with it is one of the shared context's too.
        QOffscreenSurface surface;
        surface.create();
        QOpenGLContext other;
        other.setShareContext(reserved);
        bool sharedTexture = false;
        if (other.create() && other.makeCurrent(&surface)) {
            QOpenGLFunctions* gl = other.functions();
            GLuint texture = 0;
            gl->glGenTextures(1, &texture);
            gl->glBindTexture(GL_TEXTURE_2D, texture);
            const unsigned char pixel[4] = {1, 2, 3, 4};
            gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
            gl->glFinish();
            other.doneCurrent();
            if (reserved && reserved->makeCurrent(&surface)) {
                sharedTexture = reserved->functions()->glIsTexture(texture) == GL_TRUE;
                reserved->doneCurrent();
            }
        }
        say("sharing", QOpenGLContext::areSharing(&other, reserved));
        say("shared texture", sharedTexture);

        // An OpenGL widget in a shown window draws and shares with it.
        Painted widget;
        widget.resize(64, 48);
        widget.show();
        const QImage picture = widget.grabFramebuffer();
        say("widget draws", !picture.isNull() && picture.pixelColor(32, 24) == QColor(0, 255, 0));
        say("widget shares", widget.context() && QOpenGLContext::areSharing(widget.context(), reserved));
    }
    say("released", deleted && QOpenGLContext::globalShareContext() == nullptr);
    return 0;
}
