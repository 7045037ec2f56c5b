#pragma once

#include "corpus_export.h"

#include "io/files/serializable.h"

#include <QGraphicsItem>

#include <memory>

/// Common base of every item of an electrical scheme: a graphics item of the scheme's scene, stored
/// by its kind, always held by a shared pointer.
class CORPUS_EXPORT ElectricComponent : public QGraphicsItem,
                                        public Serializable,
                                        public std::enable_shared_from_this<ElectricComponent>
{
public:
    enum ElectricComponentType : qint32 {
        ELECTRIC_ELEMENT_TYPE = 0,
        ELECTRIC_NODE_TYPE = 1,
        ELECTRIC_WIRE_TYPE = 2,
        ELECTRIC_LABEL_TYPE = 3,
        ELECTRIC_BLOCK_TYPE = 4,
        ELECTRIC_GROUP_TYPE = 5,
        ELECTRIC_COMPLEX_ELEMENT_TYPE = 6,
    };

    ~ElectricComponent() override;

    /// Marks the component selected and raises it by 0.1 above its unselected peers.
    virtual void select();
    /// Clears the mark and puts the component back at its kind's stacking level.
    virtual void unselect();
    bool isSelected() const { return selected; }

    ElectricComponentType getType() const { return type; }

protected:
    explicit ElectricComponent(ElectricComponentType kind);

    ElectricComponentType type;
    bool selected = false;
};

/// Components are hashed by object identity: the held address p folded as ((p >> 31) xor p).
inline uint qHash(const std::shared_ptr<ElectricComponent>& component, uint seed = 0)
{
    const quintptr p = quintptr(component.get());
    return uint((p >> 31) ^ p) ^ seed;
}
