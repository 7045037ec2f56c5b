#pragma once

#include "corpus_export.h"

#include "core/model/hideable.h"
#include "core/model/projects/carriedblock.h"
#include "core/model/selectable.h"
#include "io/files/serializable.h"

#include <QSet>

#include <memory>

class SheetComponent;
/// Sheet components are hashed by object identity.
CORPUS_EXPORT uint qHash(const std::shared_ptr<SheetComponent>& component, uint seed = 0);

/// Base of everything placed on a drawing sheet, always owned by a shared pointer. A component may
/// belong to a family of clones shown on several pages.
class CORPUS_EXPORT SheetComponent : public Selectable,
                                     public Hideable,
                                     public Serializable,
                                     public std::enable_shared_from_this<SheetComponent>
{
public:
    /// Kinds of component that the project tells apart.
    enum SheetComponentType : qint32 { UNDEFINED_TYPE = -1, TECHNICAL_DESCRIPTION_TYPE = 3 };

    SheetComponent();
    ~SheetComponent() override;

    SheetComponentType getType() const { return type; }

    /// Writes the carried block; a component that carries nothing is refused with a BaseException.
    void serialize(QDataStream& stream) override;
    /// Takes the next block whole; a block without a head or a damaged one is refused with a
    /// BaseException.
    void deserialize(QDataStream& stream, int version) override;

    /// Mark the component; the kinds update their graphics as well.
    void select() override;
    void unselect() override;

    /// True for a component shown as a clone of others.
    bool isCloned() const { return cloned; }
    /// The other members of its clone family (never the component itself).
    virtual QSet<std::shared_ptr<SheetComponent>> getConnectedClones();

protected:
    explicit SheetComponent(SheetComponentType type);

    SheetComponentType type = UNDEFINED_TYPE;
    bool cloned = false;
    QSet<std::shared_ptr<SheetComponent>> connectedClones;

private:
    CarriedBlock storedBlock{QStringLiteral("SheetComponent")};
};
