// The composition tree: sub-compositions and models, internal ids, paths, project identities of a
// tree, and the lookups and walks over it. Every walk runs over a copy of the child list, so the
// tree may change while it runs.

#include "core/model/projects/composition.h"

#include "core/model/models/model.h"
#include "system/logger/emessage.h"
#include "system/userinfo.h"

#include <QCoreApplication>
#include <QSet>

// Appends a child and ties it to this composition. The parent is set before the context, so the
// child already belongs to the tree when its context is updated. As shared_from_this is used, this
// composition must itself be held by a shared pointer.
void Composition::addComposition(CompositionPtr child, bool setContext, bool assignInternalId)
{
    child->setParentComposition(shared_from_this());
    compositions.append(child);
    if (setContext) {
        child->setContext(context, contextMutex);
        child->updateContext(true);
    }
    // The child is already in the list, so its old id counts in the maximum: next to siblings with
    // 1 and 2, a child arriving with 7 gets 8.
    if (assignInternalId)
        child->internalId = getMaxInternalID() + 1;
    if (!context.IsNull() && !isFromLibrary())
        updateSelectionBox(true);
    recalculateBoundingBoxLater = true;
}

// Takes the child by value, which keeps it alive after the list has dropped it. A child that is
// not in the list is logged, and the steps after the search still run on it. The parent link is
// cut last, after the context has been cleared.
void Composition::removeComposition(CompositionPtr child, bool clearContext, bool clearFlag)
{
    recalculateBoundingBoxLater = true;
    const int index = compositions.indexOf(child);
    if (index >= 0)
        compositions.removeAt(index);
    else
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie znaleziono kompozycji do usuniecia!!!: void "
                                              "Composition::removeComposition(CompositionPtr comp)"));
    if (clearContext)
        child->clearContext(clearFlag);
    if (!context.IsNull() && !isFromLibrary())
        updateSelectionBox(true);
    child->setParentComposition(CompositionPtr());
}

// Looks among the direct children and, for a child that does not match, in its subtree. A match
// ends the search at that level. The inner call reports nothing back, so the levels above go on
// with their next children. The pointer must not be null.
void Composition::removeComposition(ZOKID* zokid)
{
    recalculateBoundingBoxLater = true;
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children) {
        if (child->zokid == *zokid) {
            removeComposition(child, true, true);
            return;
        }
        child->removeComposition(zokid);
    }
}

void Composition::removeAllCompositions(bool clearContext)
{
    // The loop needs the copy because each removal shortens the member list.
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        removeComposition(child, clearContext, true);
    recalculateBoundingBoxLater = true;
}

// Parent and context are set before the transformations are updated, so the model is fully
// attached when they run. A null model is not accepted.
void Composition::addModel(std::shared_ptr<Model> model)
{
    models.append(model);
    model->setParentComposition(shared_from_this());
    model->setContext(context, contextMutex);
    model->updateContext(true);
    updateTransformations(true);
    if (!context.IsNull() && !isFromLibrary())
        updateSelectionBox(true);
    recalculateBoundingBoxLater = true;
}

// Unlike the removal of a composition, a model that is not in the list is passed over without a
// log entry; its context and parent are cleared all the same.
void Composition::removeModel(std::shared_ptr<Model> model, bool clearContext)
{
    recalculateBoundingBoxLater = true;
    const int index = models.indexOf(model);
    if (index >= 0)
        models.removeAt(index);
    model->clearContext(clearContext);
    if (!context.IsNull() && !isFromLibrary())
        updateSelectionBox(true);
    model->setParentComposition(CompositionPtr());
}

QList<CompositionPtr> Composition::getCompositions(bool excludeLibrary) const
{
    if (!excludeLibrary)
        return compositions;
    QList<CompositionPtr> result;
    for (const CompositionPtr& child : compositions) {
        if (!child->isFromLibrary())
            result.append(child);
    }
    return result;
}

// ---- internal ids and paths

int Composition::getMaxInternalID() const
{
    // Looks at direct children, as internal ids are unique among siblings and not across the tree.
    // Without children the result is 0, which makes 1 the first id given out.
    int maximum = 0;
    for (const CompositionPtr& child : compositions)
        maximum = qMax(maximum, child->internalId);
    return maximum;
}

// The id follows from the position in the list. Since the current stream form stores no internal
// ids and the reader calls this method, the order of the children decides their ids after a
// reload.
void Composition::generateInternalIDForAll()
{
    int next = 1;
    for (const CompositionPtr& child : compositions)
        child->internalId = next++;
}

CompositionPtr Composition::getCompositionByInternalID(int id) const
{
    for (const CompositionPtr& child : compositions) {
        if (child->internalId == id)
            return child;
    }
    return CompositionPtr();
}

// Gives new ids to children whose id is repeated or not positive; the first holder of an id keeps
// it. Example: 1, 1, 0, 3 becomes 1, 4, 5, 3. A new id is one above the current maximum, so it
// cannot clash with a child that comes later in the loop.
void Composition::fixInternalIDs()
{
    QSet<int> seen;
    bool fixed = false;
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children) {
        if (child->internalId > 0 && seen.contains(child->internalId)) {
            ZOK_LOG(EMessage::INFO, QStringLiteral("Id nie jest unikalne dla kompozycji. Geneorwanie nowego ID"));
            child->internalId = getMaxInternalID() + 1;
            fixed = true;
        } else if (child->internalId <= 0) {
            ZOK_LOG(EMessage::INFO, QStringLiteral("Niewygenerowane internalID dla kompozycji. Geneorwanie nowego ID"));
            child->internalId = getMaxInternalID() + 1;
            fixed = true;
        }
        seen.insert(child->internalId);
    }
    if (!fixed)
        ZOK_LOG(EMessage::INFO, QStringLiteral("Nie znaleziono błędów w liście internalID"));
}

// Reports bad ids to the user and changes nothing; fixInternalIDs does the repair.
void Composition::parseInternalIDs()
{
    QSet<int> seen;
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children) {
        if (child->internalId < 1) {
            UserInfo::information(compositionName,
                                  QCoreApplication::translate("Composition", "UNDEFINED INTERNALID: ") +
                                      QString::number(child->internalId));
        } else if (seen.contains(child->internalId)) {
            UserInfo::information(compositionName, QCoreApplication::translate(
                                                       "Composition", "REPEATED INTERNALID!!! IN THE COMPOSITION"));
            continue;
        }
        seen.insert(child->internalId);
    }
}

// Carries the internal ids of another composition over to the children here, so that paths built
// on those ids still lead to the same parts. Example: the other has A1, B2, C3 and this one A1,
// C2, D3. A matches exactly, C takes 3 from its namesake, and D has no partner and gets 4, one
// above the other's maximum.
void Composition::copyInternalIDForAll(CompositionPtr other)
{
    int next = other->getMaxInternalID() + 1;
    // A working copy from which partners are struck off, so that several children with the same
    // identity do not share one old id.
    QList<CompositionPtr> candidates = other->compositions;
    bool asked = false;
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children) {
        auto sameIdentity = [&child](const CompositionPtr& c) { return c->cuid == child->cuid; };
        auto exact = std::find_if(candidates.begin(), candidates.end(), [&](const CompositionPtr& c) {
            return sameIdentity(c) && c->internalId == child->internalId;
        });
        if (exact != candidates.end()) {
            candidates.erase(exact);
            continue;
        }
        // The question comes at the first mismatch, before any id has been changed. Answering no
        // therefore leaves the composition as it was; after another answer the loop goes on
        // without asking again.
        if (!asked) {
            const UserInfo::UI_Status answer = UserInfo::questionYES_NO(
                QCoreApplication::translate("Composition", "Problem with the internalID of a composition"),
                QCoreApplication::translate("Composition",
                                            "A problem with the internalID of the updated composition was found. The "
                                            "internalID-CUID pairs of the old and the new composition do not match. ") +
                    QCoreApplication::translate("Composition",
                                                "The problem may make the projects that use these compositions work "
                                                "incorrectly, if the composition is a virtual composition. ") +
                    QCoreApplication::translate("Composition", "Try to assign the internalIDs automatically?"),
                QMessageBox::Yes);
            if (answer == UserInfo::UI_NO)
                return;
            asked = true;
        }
        auto byIdentity = std::find_if(candidates.begin(), candidates.end(), sameIdentity);
        if (byIdentity != candidates.end()) {
            child->internalId = (*byIdentity)->internalId;
            candidates.erase(byIdentity);
        } else {
            child->internalId = next++;
        }
    }
}

// A composition outside a library parent is named by its own project identity alone. Inside one,
// the path starts at the topmost library composition of the unbroken chain and lists the internal
// ids down to this one.
CompositionPath Composition::buildInternalPath()
{
    CompositionPath path;
    CompositionPtr parent = getParentComposition();
    if (!parent || !parent->isFromLibrary()) {
        path.zokid = zokid;
        return path;
    }
    QList<int> ids{internalId};
    CompositionPtr current = parent;
    // Example: a project holds library composition L, L holds library composition M with id 2, and
    // M holds this one with id 3. The ids start as 3, become 2, 3, and the walk stops at L, whose
    // project identity heads the path. The id of L is not listed.
    for (CompositionPtr above = current->getParentComposition(); above && above->isFromLibrary();
         above = current->getParentComposition()) {
        ids.prepend(current->internalId);
        current = above;
    }
    path.zokid = current->zokid;
    path.internalIds = ids;
    return path;
}

// Compares the paths of the direct children before going deeper. The composition itself is not
// compared.
bool Composition::containsCompositionPath(const CompositionPath& path)
{
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children) {
        if (child->buildInternalPath() == path)
            return true;
    }
    for (const CompositionPtr& child : children) {
        if (child->containsCompositionPath(path))
            return true;
    }
    return false;
}

void Composition::clearAllZOKIDs()
{
    zokid = ZOKID();
    for (const CompositionPtr& c : getAllLevelsCompositions(false))
        c->zokid = ZOKID();
}

// Pairs the two trees by position, so both must have the same structure. Only the number of
// compositions is compared; if it differs, nothing is changed, not even the identity of this
// composition.
void Composition::copyAllZOKIDs(CompositionPtr other)
{
    const QList<CompositionPtr> mine = getAllLevelsCompositions(false);
    const QList<CompositionPtr> theirs = other->getAllLevelsCompositions(false);
    if (mine.size() != theirs.size())
        return;
    for (int i = 0; i < mine.size(); ++i)
        mine[i]->zokid = theirs[i]->zokid;
    zokid = other->zokid;
}

// ---- lookups and walks

bool Composition::contains(const CompositionPtr& composition) const
{
    // Compares pointers, not identities, and does not count the composition as containing itself.
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children) {
        if (child == composition || child->contains(composition))
            return true;
    }
    return false;
}

// Looks at the composition's own models alone, whereas the overload for a displayed shape also
// searches the children.
bool Composition::contains(const std::shared_ptr<Model>& model) const
{
    return models.contains(model);
}

bool Composition::contains(const opencascade::handle<AIS_InteractiveObject>& shape) const
{
    for (const std::shared_ptr<Model>& model : models) {
        if (model->getAISShape() == shape)
            return true;
    }
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children) {
        if (child->contains(shape))
            return true;
    }
    return false;
}

QList<CompositionPtr> Composition::getLibraryCompositions() const
{
    QList<CompositionPtr> result;
    for (const CompositionPtr& child : compositions) {
        if (child->isFromLibrary())
            result.append(child);
    }
    return result;
}

// Own models come first, then those of each child with its subtree.
QList<std::shared_ptr<Model>> Composition::getAllModels() const
{
    QList<std::shared_ptr<Model>> all = models;
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        all += child->getAllModels();
    return all;
}

// Returns the leaves of the tree. A composition without children is its own leaf, so the result is
// not empty.
QList<CompositionPtr> Composition::getLowLevelCompositions()
{
    const QList<CompositionPtr> children = compositions;
    if (children.isEmpty())
        return {shared_from_this()};
    QList<CompositionPtr> leaves;
    for (const CompositionPtr& child : children)
        leaves += child->getLowLevelCompositions();
    return leaves;
}

// Counts the composition itself: a leaf gives 1, a parent of two leaves gives 3.
int Composition::getCountWithAllChildrens() const
{
    int count = 1;
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        count += child->getCountWithAllChildrens();
    return count;
}

// Searches depth first: the whole subtree of a child is looked through before its next sibling.
// With a repeated identity, a deep match under the first child wins over a direct second child.
CompositionPtr Composition::getCompositionByCUID(const CUID& value) const
{
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children) {
        if (child->cuid == value)
            return child;
        if (CompositionPtr found = child->getCompositionByCUID(value))
            return found;
    }
    return CompositionPtr();
}

CompositionPtr Composition::getCompositionByZOKID(ZOKID* value, bool recursive)
{
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children) {
        if (child->zokid == *value)
            return child;
        if (recursive) {
            if (CompositionPtr found = child->getCompositionByZOKID(value, true))
                return found;
        }
    }
    return CompositionPtr();
}

// An identity that is not from the library counts as 1 without a search. Otherwise the composition
// itself and its chain of library children are counted; the walk does not enter children that are
// not from the library.
int Composition::getCompositionCount(const CUID& value) const
{
    if (!value.isFromLibrary())
        return 1;
    int count = cuid == value ? 1 : 0;
    for (const CompositionPtr& child : getLibraryCompositions())
        count += child->getCompositionCount(value);
    return count;
}

// All direct children are tested before the search goes deeper, so a library composition on this
// level wins over one nested under an earlier sibling.
CompositionPtr Composition::getFirstLibraryChild() const
{
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children) {
        if (child->isFromLibrary())
            return child;
    }
    for (const CompositionPtr& child : children) {
        if (CompositionPtr found = child->getFirstLibraryChild())
            return found;
    }
    return CompositionPtr();
}

// Descends through children that are not from the library and stops at each library composition,
// so library parts nested in another one are not listed.
QList<CompositionPtr> Composition::getTopLevelLibraryComps() const
{
    QList<CompositionPtr> result = getLibraryCompositions();
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children) {
        if (!child->isFromLibrary())
            result += child->getTopLevelLibraryComps();
    }
    return result;
}

// Climbs while the parent is from the library and returns the last such composition. The result is
// null if neither this composition nor its parent is from the library.
CompositionPtr Composition::getTopLibraryParent()
{
    const CompositionPtr parent = getParentComposition();
    if (parent && parent->isFromLibrary())
        return parent->getTopLibraryParent();
    return isFromLibrary() ? shared_from_this() : CompositionPtr();
}

bool Composition::isEmpty() const
{
    if (!models.isEmpty())
        return false;
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children) {
        if (!child->isEmpty())
            return false;
    }
    return true;
}

// Replaces a composition by its children where it merely groups them: a library one must be marked
// virtual, and in both cases it must have no model. The two switches apply to the composition
// passed in; below it both are on. One that is expanded but has no children adds nothing to the
// result.
QList<CompositionPtr> Composition::getCompositionsExcludingVirtualAndUser(CompositionPtr composition,
                                                                          bool expandVirtual, bool expandUser)
{
    const bool expand = composition->isFromLibrary()
                            ? expandVirtual && composition->parameterToBool(QStringLiteral("virtualComposition")) &&
                                  !composition->hasModel()
                            : expandUser && !composition->hasModel();
    if (!expand)
        return {composition};
    QList<CompositionPtr> result;
    for (const CompositionPtr& child : composition->getCompositions())
        result += getCompositionsExcludingVirtualAndUser(child, true, true);
    return result;
}

// ---- insert-at-index forms

bool Composition::moveCompositionToIndex(const CompositionPtr& child, int index)
{
    const int from = compositions.indexOf(child);
    if (from < 0)
        return false;
    // The index is clamped to the list: with five children, 9 becomes 4 and -3 becomes 0. The
    // search above has found the child, so the list is not empty and the upper bound is at least
    // 0.
    compositions.move(from, qBound(0, index, compositions.size() - 1));
    return true;
}

// Changes the order in which the models are stored and returned by getAllModels. The index is
// clamped as for compositions, and false means that the model is not in this composition.
bool Composition::moveModelToIndex(const std::shared_ptr<Model>& model, int index)
{
    const int from = models.indexOf(model);
    if (from < 0)
        return false;
    models.move(from, qBound(0, index, models.size() - 1));
    return true;
}
