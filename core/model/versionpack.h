#pragma once

#include "corpus_export.h"

#include "io/files/serializable.h"

#include <QList>

#include <memory>

/// Records, for a composition and recursively for its sub-compositions, the library version of the
/// composition and the ids of its two electric symbols when the record was made.
class CORPUS_EXPORT VersionPack : public Serializable
{
public:
    static constexpr int VERSION = 101;
    static constexpr int COMPATIBLE_VERSION = 101;

    VersionPack();
    /// A deep copy: every child is copied into a new record.
    VersionPack(const VersionPack& other);
    /// Copies the numbers and shares the source's children.
    VersionPack& operator=(const VersionPack& other);
    ~VersionPack() override;

    int getCompositionVersion() const { return compositionVersion; }
    void setCompositionVersion(int version) { compositionVersion = version; }
    /// The id of the symbol of the first symbol type; -1 when the composition has none.
    int getFirstSymbolId() const { return firstSymbolId; }
    void setFirstSymbolId(int id) { firstSymbolId = id; }
    /// The id of the symbol of the other symbol type; -1 when the composition has none.
    int getSecondSymbolId() const { return secondSymbolId; }
    void setSecondSymbolId(int id) { secondSymbolId = id; }
    /// One record per direct sub-composition, in sub-composition order.
    const QList<std::shared_ptr<VersionPack>>& getChildren() const { return children; }
    void addChild(std::shared_ptr<VersionPack> child);

    void serialize(QDataStream& stream) override;
    /// Reads the numbers over the current ones and appends the stored children.
    void deserialize(QDataStream& stream, int version) override;

private:
    qint32 compositionVersion = 1;
    qint32 firstSymbolId = -1;
    qint32 secondSymbolId = -1;
    QList<std::shared_ptr<VersionPack>> children;
};
