#pragma once

#include "corpus_export.h"

#include "core/model/hideable.h"
#include "core/model/placement.h"
#include "core/model/selectable.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <Quantity_Color.hxx>
#include <Standard_Handle.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Vec.hxx>

#include <memory>

class Composition;
class QMutex;

/// One of the six resize handles a composition shows on the faces of its box while it is being
/// resized: a small cone pointing out of its face. Dragging it changes the composition's dimension
/// along its axis and keeps every other arrow on the centre of its face.
class CORPUS_EXPORT Arrow : public Selectable, public Hideable
{
public:
    /// The face the arrow stands on; stored as an int32.
    enum ArrowType : qint32 {
        PLUS_X = 0,
        MINUS_X = 1,
        PLUS_Y = 2,
        MINUS_Y = 3,
        PLUS_Z = 4,
        MINUS_Z = 5,
        NONE = 6,
    };

    Arrow();
    /// Shares the other's presentation, context and parent.
    Arrow(const Arrow& other);
    Arrow& operator=(const Arrow& other);
    ~Arrow() override;

    /// Builds the cone of the arrow at a size of 100 / min(120, scale) of its base cone, or replaces
    /// the shape of the presentation it already has (then the colour is not used).
    void buildArrow(const Quantity_Color& color, float scale);
    /// Rebuilds at another size, keeping the colour.
    void updateScale(float scale);
    /// Shows the presentation at the placement (nothing without a context).
    void updateTransformation();
    /// moveOnly: a plain move of the arrow. Otherwise a drag by v: the parent's dimension changes by
    /// the length of v (outwards grows, inwards shrinks), and the arrows follow.
    void translate(gp_Vec v, bool moveOnly);
    /// Turns the arrow about the axis of q through p, in its own frame.
    void rotate(const gp_Quaternion& q, const gp_Pnt& p);
    void resetPlacement();
    /// The direction of the arrow's face; a typeless arrow keeps its direction.
    void resetDirection();

    void setContext(const opencascade::handle<AIS_InteractiveContext>& newContext, QMutex* mutex);
    opencascade::handle<AIS_InteractiveContext> getContext() const { return context; }
    gp_Dir getDirection() const { return direction; }
    void setDirection(const gp_Dir& value) { direction = value; }
    ArrowType getType() const { return type; }
    void setType(ArrowType value) { type = value; }
    Placement* getPlacement() { return &placement; }
    opencascade::handle<AIS_InteractiveObject> getShape() const { return shape; }
    std::shared_ptr<Composition> getParentComposition() const { return parentComposition.lock(); }
    void setParentComposition(const std::shared_ptr<Composition>& parent) { parentComposition = parent; }

private:
    opencascade::handle<AIS_InteractiveObject> shape;
    gp_Dir direction{1.0, 0.0, 0.0};
    opencascade::handle<AIS_InteractiveContext> context;
    QMutex* contextMutex = nullptr;
    Placement placement;
    std::weak_ptr<Composition> parentComposition;
    ArrowType type = NONE;

    /// The drag of translate (moveOnly false).
    void drag(gp_Vec v);
};

using ArrowPtr = std::shared_ptr<Arrow>;
