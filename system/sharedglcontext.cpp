#include "system/sharedglcontext.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QThread>

// The toolkit's own setter of the shared context (exported by QtGui, declared in its private headers);
// QGuiApplication makes a context of its own only where none is set.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

QOpenGLContext* reserved = nullptr;
QThread* maker = nullptr;
bool made = false;

void prepare()
{
    reserved->setScreen(QGuiApplication::primaryScreen());
    reserved->setFormat(QSurfaceFormat::defaultFormat());
}

void joinMaker()
{
    if (!maker)
        return;
    maker->wait();
    delete maker;
    maker = nullptr;
}

// Runs when the application ends, after the closing routines added later (the web engine's among them,
// which still use the context) and while the window system is still there: where the toolkit deletes the
// context it makes itself.
void release()
{
    joinMaker();
    delete reserved;
    reserved = nullptr;
    made = false;
    qt_gl_set_global_share_context(nullptr);
}

bool applicationReady()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr &&
           QThread::currentThread() == QCoreApplication::instance()->thread();
}

} // namespace

void SharedGLContext::reserve()
{
    if (reserved || QCoreApplication::instance() || QOpenGLContext::globalShareContext())
        return;
    reserved = new QOpenGLContext;
    qt_gl_set_global_share_context(reserved);
    qAddPostRoutine(release);
}

void SharedGLContext::startMaking()
{
    if (!reserved || made || maker || !applicationReady())
        return;
    prepare();
    QThread* const userInterface = QThread::currentThread();
    maker = QThread::create([userInterface] {
        reserved->create();
        // The context's share group is made with it, here; it belongs with the context.
        if (QOpenGLContextGroup* group = reserved->shareGroup())
            group->moveToThread(userInterface);
    });
    maker->setObjectName(QStringLiteral("Shared OpenGL context"));
    maker->start();
}

void SharedGLContext::waitUntilMade()
{
    if (!reserved || made || !applicationReady())
        return;
    if (maker) {
        joinMaker();
    } else {
        prepare();
        reserved->create();
    }
    made = true;
}
