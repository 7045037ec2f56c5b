/*
 * Looks up the occlusion-query functions by name through the OpenGL context current on the calling
 * thread and keeps their addresses in global pointers. The pointers start null, so a caller runs
 * initOpenglExt with a context current and checks the flag before calling through them.
 */
#include "core/model/geometry/initopenglext.h"

#include <QOpenGLContext>

ZokGenQueriesARB glGenQueriesARBPtr = nullptr;
ZokDeleteQueriesARB glDeleteQueriesARBPtr = nullptr;
ZokIsQueryARB glIsQueryARBPtr = nullptr;
ZokBeginQueryARB glBeginQueryARBPtr = nullptr;
ZokEndQueryARB glEndQueryARBPtr = nullptr;
ZokGetQueryivARB glGetQueryivARBPtr = nullptr;
ZokGetQueryObjectivARB glGetQueryObjectivARBPtr = nullptr;
ZokGetQueryObjectuivARB glGetQueryObjectuivARBPtr = nullptr;
bool OGLEXT_occlusionQueryInitialized = false;

namespace {

template <typename Pointer> bool resolve(QOpenGLContext* context, const char* name, Pointer& target)
{
    target = reinterpret_cast<Pointer>(context->getProcAddress(name));
    return target != nullptr;
}

} // namespace

void initOpenglExt()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return;
    // The &= operator does not short-circuit, so a failed lookup still lets the later ones run.
    // Chaining the calls with && would leave every pointer after the first miss untouched.
    bool all = true;
    all &= resolve(context, "glGenQueriesARB", glGenQueriesARBPtr);
    all &= resolve(context, "glDeleteQueriesARB", glDeleteQueriesARBPtr);
    all &= resolve(context, "glIsQueryARB", glIsQueryARBPtr);
    all &= resolve(context, "glBeginQueryARB", glBeginQueryARBPtr);
    all &= resolve(context, "glEndQueryARB", glEndQueryARBPtr);
    all &= resolve(context, "glGetQueryivARB", glGetQueryivARBPtr);
    all &= resolve(context, "glGetQueryObjectivARB", glGetQueryObjectivARBPtr);
    all &= resolve(context, "glGetQueryObjectuivARB", glGetQueryObjectuivARBPtr);
    if (all)
        OGLEXT_occlusionQueryInitialized = true;
}
