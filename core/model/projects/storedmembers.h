#pragma once

#include "corpus_export.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class Object3D;
class QDataStream;

/// Reads the members of a stored list of 3D objects (the compositions and groups of a project or of a
/// group) so that a damaged member costs that member and not the list. Each member is a block whose
/// head gives its length: a member whose content cannot be read is stepped over by that length; a
/// member whose length is damaged (beyond the data, or ending where no next member starts) is read by
/// its content alone, which ends where its own fields end.
class CORPUS_EXPORT StoredMembers
{
public:
    /// Reads the block of one member of the type given from the stream and returns the member; throws
    /// for a type it does not know.
    using Reader = std::function<std::shared_ptr<Object3D>(QDataStream&, qint32 type)>;
    /// Whether what follows the last member of the list, at the stream's position, is what the list's
    /// owner reads next; the position is left anywhere.
    using FollowCheck = std::function<bool(QDataStream&)>;

    struct Member
    {
        std::shared_ptr<Object3D> object; ///< null when the member was stepped over
        QString damage;                   ///< why the member was stepped over or read without its length
        bool transparent = false;
        bool visible = true;
    };

    /// Reads the member that starts at the stream's position (its type, its two flags and its block)
    /// and leaves the stream where the next one starts. A member of a reader too old for it (`Versions are not
    /// compatible.`) is no damage and ends the read with that exception, as does a damaged member that gives no way
    /// past it.
    static Member read(QDataStream& stream, int outerVersion, bool last, const Reader& reader,
                       const FollowCheck& afterLast = FollowCheck());

    /// Whether the flags of a member and a block head start at the stream's position (past a type of
    /// any value: a damaged type costs its own member); the position is left anywhere.
    static bool memberStartsHere(QDataStream& stream);
    /// Whether a count of blocks (each at least a head) and, for a count above 0, a block head start at
    /// the stream's position; the position is left anywhere.
    static bool blockListStartsHere(QDataStream& stream);
};
