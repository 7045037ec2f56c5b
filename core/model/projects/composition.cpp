#include "core/model/projects/composition.h"

#include "core/model/models/model.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/parameters/parametermodifylistmanager.h"
#include "core/model/versionpack.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QCoreApplication>

#include <QDebug>
#include <QMutexLocker>
#include <atomic>

namespace {

void registerMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<CompositionPtr>("CompositionPtr");
        qRegisterMetaType<QList<CompositionPtr>>("QList<CompositionPtr >");
        return true;
    }();
    Q_UNUSED(registered);
}

} // namespace

std::atomic<int> Composition::dbg_instanceCounter{0};
QHash<CUID, int> Composition::cuidRegistry;
QMutex Composition::cuidRegistryMutex;

QHash<opencascade::handle<AIS_InteractiveObject>, CompositionPtr> Composition::objectCompositionConnection;
QHash<CompositionPtr, QSet<opencascade::handle<AIS_InteractiveObject>>> Composition::compositionObjectsConnection;
quint64 Composition::connectionEditCount = 0;

namespace {
// The registries above hold displayed compositions until the program ends; their destruction then
// runs the compositions' destructors after the contexts, views and designer mutexes they were shown
// with may already be gone. Defined after the registries, this guard is destroyed before them and
// tells those destructors to leave the contexts alone.
std::atomic<bool> staticsEnding{false};
struct StaticsEndGuard
{
    ~StaticsEndGuard() { staticsEnding = true; }
} staticsEndGuard;
} // namespace

Composition::Composition()
    : compositionName(QCoreApplication::translate("QObject", "New composition")),
      parameterModifyListManager(std::make_unique<ParameterModifyListManager>())
{
    objectType = COMPOSITION_TYPE;
    ++dbg_instanceCounter;
    cuid.calculateCompositionKey(0, 0, compositionName);
    register_cuid(cuid);
    registerMetaTypes();
}

Composition::Composition(const Composition&) : ParametersContainer(), Object3D(), enable_shared_from_this()
{
    ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_NOT_IMPLEMENTED, 0,
              QStringLiteral("Composition copy constructor not implemented"));
}

Composition& Composition::operator=(const Composition&)
{
    ZOK_THROW(BaseException::LEVEL_WARNING, BaseException::TYPE_CANNOT_BUILD, 0,
              QStringLiteral("operator= not implemented"));
}

Composition::~Composition()
{
    --dbg_instanceCounter;
    // A composition that goes takes its presentations (models, sub-compositions, selection box) off
    // the context. Called by name: the subclasses are already gone when this destructor runs.
    try {
        if (!staticsEnding)
            Composition::clearContext(true);
    } catch (...) {
        // A destructor lets nothing out; what could not be removed stays with the context.
        ZOK_LOG(EMessage::WARN, QStringLiteral("Composition presentations could not be removed from the context"));
    }
    models.clear();
    compositions.clear();
    // Connected bonds hold each other: a pair whose compositions are gone would keep itself alive. A
    // bond that another composition adopted since (it names that one as its parent) keeps its links.
    for (const auto& bond : bonds)
        if (bond && !bond->getParentComposition())
            bond->clearConnected();
    bonds.clear();
    unregister_cuid(cuid);
    parameterModifyListManager.reset();
}

bool Composition::operator==(const Composition& other) const
{
    return cuid == other.cuid;
}

void Composition::setCUID(const CUID& value)
{
    unregister_cuid(cuid);
    cuid = value;
    register_cuid(cuid);
}

void Composition::register_cuid(const CUID& value)
{
    QMutexLocker lock(&cuidRegistryMutex);
    ++cuidRegistry[value];
}

void Composition::unregister_cuid(const CUID& value)
{
    {
        QMutexLocker lock(&cuidRegistryMutex);
        auto entry = cuidRegistry.find(value);
        if (entry != cuidRegistry.end()) {
            if (--entry.value() <= 0)
                cuidRegistry.erase(entry);
            return;
        }
    }
    // Logged outside the lock: the logger takes locks of its own.
    ZOK_LOG(EMessage::INFO, QStringLiteral("Próba derejestracji niezarejestrowanego CUID"));
}

int Composition::refcount(const CUID& value)
{
    QMutexLocker lock(&cuidRegistryMutex);
    return cuidRegistry.value(value, 0);
}

int Composition::registeredCount()
{
    QMutexLocker lock(&cuidRegistryMutex);
    return cuidRegistry.size();
}

void Composition::print_registered_cuids_status()
{
    QMutexLocker lock(&cuidRegistryMutex);
    qDebug() << "Ilość zarejestrowanych CUID:" << cuidRegistry.size();
    for (auto it = cuidRegistry.cbegin(); it != cuidRegistry.cend(); ++it)
        qDebug() << it.key().asString() << it.value();
}

void Composition::connect(const opencascade::handle<AIS_InteractiveObject>& object, const CompositionPtr& composition)
{
    ++connectionEditCount;
    objectCompositionConnection.insert(object, composition);
    for (CompositionPtr c = composition; c; c = c->getParentComposition())
        compositionObjectsConnection[c].insert(object);
}

void Composition::disconnect(const opencascade::handle<AIS_InteractiveObject>& object)
{
    ++connectionEditCount;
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
    // The copy lets the tree change while the walk runs.
    const QList<CompositionPtr> children = compositions;
    QList<CompositionPtr> all = onlyLibrary ? getLibraryCompositions() : children;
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
