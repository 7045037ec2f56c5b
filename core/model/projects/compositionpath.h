#pragma once

#include "corpus_export.h"

#include "core/model/projects/zokid.h"

#include <QList>

class CompositionPath;
/// Unframed stream form (see the class).
CORPUS_EXPORT QDataStream& operator<<(QDataStream& stream, const CompositionPath& value);
CORPUS_EXPORT QDataStream& operator>>(QDataStream& stream, CompositionPath& value);

/// Names a composition that may lie inside a library composition: the ZOKID of the outermost
/// library composition the project holds and the internal ids leading down from it (outermost
/// first; empty for that composition itself). A path numbered 0 is empty.
class CORPUS_EXPORT CompositionPath : public Serializable
{
public:
    static constexpr int VERSION = 101;
    static constexpr int COMPATIBLE_VERSION = 101;

    CompositionPath();
    CompositionPath(const CompositionPath& other);
    CompositionPath& operator=(const CompositionPath& other);
    ~CompositionPath() override;

    /// Equal CUIDs, numbers and id lists.
    bool operator==(const CompositionPath& other) const;
    bool operator!=(const CompositionPath& other) const { return !(*this == other); }
    /// By number, then by compareInternalIDS; the CUID is not compared.
    bool operator<(const CompositionPath& other) const;
    /// Shorter lists first; lists of one length by the first differing id; equal lists: false.
    static bool compareInternalIDS(const QList<int>& a, const QList<int>& b);

    bool isEmpty() const { return zokid.isEmpty(); }
    bool isTopParent() const { return internalIds.isEmpty(); }
    void print() const {}

    /// A block: the ZOKID's block, then an int32 count and the ids.
    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

    /// Unframed form: number, plain CUID, then the id list.
    friend QDataStream& operator<<(QDataStream& stream, const CompositionPath& value);
    friend QDataStream& operator>>(QDataStream& stream, CompositionPath& value);

    ZOKID zokid;
    QList<int> internalIds;
};

/// Combines the CUID's hash, the number and every id in order.
CORPUS_EXPORT uint qHash(const CompositionPath& path, uint seed = 0);

// ---- carried in item data and in the table designer's signals
Q_DECLARE_METATYPE(CompositionPath)
