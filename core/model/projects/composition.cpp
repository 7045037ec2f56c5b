#include "core/model/projects/composition.h"

#include "system/exceptions/baseexception.h"

#include <QCoreApplication>

namespace {

// Parts of the composition that arrive with its storage and display.
[[noreturn]] void notImplemented()
{
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0,
              QStringLiteral("Nie zaimplementowano"));
}

} // namespace

QHash<opencascade::handle<AIS_InteractiveObject>, CompositionPtr> Composition::objectCompositionConnection;
QHash<CompositionPtr, QSet<opencascade::handle<AIS_InteractiveObject>>> Composition::compositionObjectsConnection;

Composition::Composition() : compositionName(QCoreApplication::translate("QObject", "New composition"))
{
    objectType = COMPOSITION_TYPE;
}

Composition::~Composition() = default;

CompositionPtr Composition::unserialize(QDataStream&, int, bool, bool)
{
    notImplemented();
}

void Composition::setTransparency()
{
    notImplemented();
}

void Composition::connect(const opencascade::handle<AIS_InteractiveObject>& object, const CompositionPtr& composition)
{
    objectCompositionConnection.insert(object, composition);
    for (CompositionPtr c = composition; c; c = c->getParentComposition())
        compositionObjectsConnection[c].insert(object);
}

void Composition::disconnect(const opencascade::handle<AIS_InteractiveObject>& object)
{
    const CompositionPtr owner = objectCompositionConnection.value(object);
    for (CompositionPtr c = owner; c; c = c->getParentComposition()) {
        auto entry = compositionObjectsConnection.find(c);
        if (entry == compositionObjectsConnection.end())
            continue;
        entry->remove(object);
        if (entry->isEmpty())
            compositionObjectsConnection.erase(entry);
    }
    objectCompositionConnection.remove(object);
}

CompositionPtr Composition::getConnected(const opencascade::handle<AIS_InteractiveObject>& object)
{
    return objectCompositionConnection.value(object);
}

QSet<opencascade::handle<AIS_InteractiveObject>>* Composition::getConnected(const CompositionPtr& composition)
{
    auto entry = compositionObjectsConnection.find(composition);
    return entry == compositionObjectsConnection.end() ? nullptr : &entry.value();
}

CompositionPtr Composition::getParentComposition() const
{
    return parentComposition.lock();
}

void Composition::setParentComposition(CompositionPtr parent)
{
    parentComposition = parent;
    transformationsBlocked = false;
    setRecalculateBoundingBoxLater();
}

CompositionPtr Composition::getTopParent()
{
    const CompositionPtr parent = getParentComposition();
    return parent ? parent->getTopParent() : shared_from_this();
}

QList<CompositionPtr> Composition::getAllLevelsCompositions(bool onlyLibrary)
{
    // Library identities come with composition storage; until then every
    // composition is a user one.
    if (onlyLibrary)
        notImplemented();
    // The copy lets the tree change while the walk runs.
    const QList<CompositionPtr> children = compositions;
    QList<CompositionPtr> all = children;
    for (const CompositionPtr& child : children)
        all += child->getAllLevelsCompositions(onlyLibrary);
    return all;
}

void Composition::setRecalculateBoundingBoxLater()
{
    recalculateBoundingBoxLater = true;
    const CompositionPtr parent = getParentComposition();
    if (parent && !parent->recalculateBoundingBoxLater)
        parent->setRecalculateBoundingBoxLater();
}

uint qHash(const CompositionPtr& composition)
{
    const quintptr p = reinterpret_cast<quintptr>(composition.get());
    return uint(((p >> 31) ^ p) & 0xffffffffu);
}
