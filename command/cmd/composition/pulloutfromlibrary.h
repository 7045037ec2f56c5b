#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QUuid>

#include <memory>

class Composition;
class CompositionGroup;

namespace cmd {

/// Detaches a composition or a composition group from its library ("Pull out from library"); its
/// reversal links it again ("Push into library") with the key or uuid and the private-library flag it
/// had before.
class EDITKIT_EXPORT PullOutFromLibrary : public Base
{
    Q_OBJECT

public:
    enum Kind : qint32 { KIND_COMPOSITION = 1, KIND_GROUP = 2 };

    /// Push form: links the composition with the library key.
    PullOutFromLibrary(std::shared_ptr<Composition> composition, int libraryKey, Designer* designer);
    /// Pull-out form: remembers the current key (and private-library flag).
    PullOutFromLibrary(std::shared_ptr<Composition> composition, Designer* designer);
    /// Pull-out form: remembers the current uuid (and private-library flag).
    PullOutFromLibrary(std::shared_ptr<CompositionGroup> group, Designer* designer);
    /// Push form: links the group to the private library with the uuid.
    PullOutFromLibrary(std::shared_ptr<CompositionGroup> group, const QUuid& uuid, Designer* designer);

    ExecutionStatus execute() override;
    std::shared_ptr<Base> getReversed() override;
    void prepare() override;
    void dispose() override;

    bool isPush() const { return push; }
    Kind getKind() const { return kind; }
    int getLibraryKey() const { return libraryKey; }
    QUuid getUuid() const { return uuid; }
    /// The private-library flag the push form gives back (true unless a pull-out recorded otherwise).
    bool getPrivateFlag() const { return privateFlag; }
    void setPrivateFlag(bool value) { privateFlag = value; }
    /// The uuid a group got when it was first pulled out; a redo gives it again (empty: a new one).
    QUuid getPulledUuid() const { return pulledUuid; }
    void setPulledUuid(const QUuid& value) { pulledUuid = value; }

private:
    std::shared_ptr<Composition> composition;
    std::shared_ptr<CompositionGroup> group;
    int libraryKey = -1;
    QUuid uuid;
    QUuid pulledUuid;
    Kind kind = KIND_COMPOSITION;
    bool push = false;
    bool privateFlag = true;
};

} // namespace cmd
