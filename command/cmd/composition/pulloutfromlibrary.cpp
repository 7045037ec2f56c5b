/*
 * Detaches a composition or group from its library, or links it again, with one class serving both
 * directions. The constructor chosen fixes kind and push, and execute branches on these two. A
 * pull-out records the key or uuid and the private flag when it is constructed, and getReversed
 * passes them to the push form. Build the reversal after execute, because the uuid a group
 * receives is known only then.
 */
#include "command/cmd/composition/pulloutfromlibrary.h"

#include "core/model/compositiongroup.h"
#include "core/model/projects/composition.h"

namespace cmd {

PullOutFromLibrary::PullOutFromLibrary(std::shared_ptr<Composition> composition, int libraryKey, Designer* designer)
    : Base(designer), composition(std::move(composition)), libraryKey(libraryKey), kind(KIND_COMPOSITION), push(true)
{
    setName(tr("Push into library"));
    setGroup(GROUP_EDIT);
    // A composition linked again comes back as it was; the flag is given by the pull-out's reversal.
    privateFlag = this->composition && this->composition->isFromPrivateLib();
}

PullOutFromLibrary::PullOutFromLibrary(std::shared_ptr<Composition> composition, Designer* designer)
    : Base(designer), composition(std::move(composition)), kind(KIND_COMPOSITION), push(false)
{
    setName(tr("Pull out from library"));
    setGroup(GROUP_EDIT);
    if (this->composition) {
        // Read before execute detaches the composition, because the reversal needs this key to
        // link it again.
        libraryKey = this->composition->getCUID().getLibraryKey();
        privateFlag = this->composition->isFromPrivateLib();
    }
}

PullOutFromLibrary::PullOutFromLibrary(std::shared_ptr<CompositionGroup> group, Designer* designer)
    : Base(designer), group(std::move(group)), kind(KIND_GROUP), push(false)
{
    setName(tr("Pull out from library"));
    setGroup(GROUP_EDIT);
    if (this->group) {
        uuid = this->group->getUuid();
        privateFlag = this->group->isFromPrivateLib();
    }
}

PullOutFromLibrary::PullOutFromLibrary(std::shared_ptr<CompositionGroup> group, const QUuid& uuid, Designer* designer)
    : Base(designer), group(std::move(group)), uuid(uuid), kind(KIND_GROUP), push(true)
{
    setName(tr("Push into library"));
    setGroup(GROUP_EDIT);
}

void PullOutFromLibrary::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void PullOutFromLibrary::dispose()
{
    setDisposed(true);
}

ExecutionStatus PullOutFromLibrary::execute()
{
    if (kind == KIND_COMPOSITION && composition) {
        if (push) {
            // Works on a copy of the identifier and changes just its library key, so the other
            // parts stay as they are.
            CUID cuid = composition->getCUID();
            cuid.setLibraryKey(libraryKey);
            composition->setCUID(cuid);
            composition->setFromPrivateLib(privateFlag);
        } else {
            composition->pullFromLibrary();
        }
    } else if (kind == KIND_GROUP && group) {
        if (push) {
            // The flag first: clearing it would give the group a new uuid.
            group->setFromPrivateLib(privateFlag);
            group->setUuid(uuid);
        } else {
            group->pullFromLibrary();
            // A redo gives the group the identity its first pull-out gave it.
            if (pulledUuid.isNull())
                pulledUuid = group->getUuid();
            else
                group->setUuid(pulledUuid);
        }
    }
    markView3DChanged();
    return EXECUTED;
}

std::shared_ptr<Base> PullOutFromLibrary::getReversed()
{
    std::shared_ptr<PullOutFromLibrary> reversed;
    // A pull-out that recorded key 7 yields a push with key 7. The reverse of a push reads key or
    // uuid from the object again, so the push must have run by then.
    if (kind == KIND_COMPOSITION)
        reversed = push ? std::make_shared<PullOutFromLibrary>(composition, designer)
                        : std::make_shared<PullOutFromLibrary>(composition, libraryKey, designer);
    else
        reversed = push ? std::make_shared<PullOutFromLibrary>(group, designer)
                        : std::make_shared<PullOutFromLibrary>(group, uuid, designer);
    // Replaces the push constructor's own flag, which for a composition was read after the
    // pull-out and for a group is the default true.
    if (!push)
        reversed->setPrivateFlag(privateFlag);
    // Carried in both directions: a pull-out turns uuid A into B, the push restores A while
    // holding B, and the next pull-out sets B again.
    reversed->setPulledUuid(pulledUuid);
    reversed->setReverse(!isReverse());
    return reversed;
}

} // namespace cmd
