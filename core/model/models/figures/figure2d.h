#pragma once

#include "corpus_export.h"

#include "core/model/hideable.h"
#include "core/model/selectable.h"

#include <QList>
#include <QPointF>

#include <memory>

/// Base of the plain 2D drawing primitives of electrical symbols. They hold geometry in the symbol's
/// own coordinates (y up) and nothing else: the symbol stores and draws them.
class CORPUS_EXPORT Figure2d : public Hideable, public Selectable
{
public:
    /// Also the figure codes of the symbol's stream.
    enum Figure2dType : qint32 {
        FIGURE2D_TYPE = 0,
        SEGMENT2D_TYPE = 1,
        CIRCLE2D_TYPE = 2,
        ELLIPSE2D_TYPE = 3,
        ARC2D_TYPE = 4,
        RECTANGLE2D_TYPE = 5,
        POLYGON2D_TYPE = 6,
    };

    Figure2d() = default;
    Figure2d(const Figure2d&) = default;
    Figure2d(Figure2d&&) = default;
    Figure2d& operator=(const Figure2d&) = default;
    Figure2d& operator=(Figure2d&&) = default;
    ~Figure2d() override;

    virtual QPointF getCenterOfGravity() const = 0;
    /// Pointers into the figure's own points: a caller moves the figure by changing them.
    virtual QList<QPointF*> as_points() = 0;
    /// A new figure made by the kind's copy constructor.
    virtual std::shared_ptr<Figure2d> clone() const = 0;

    Figure2dType getType() const { return type; }

protected:
    explicit Figure2d(Figure2dType kind) : type(kind) {}

    Figure2dType type = FIGURE2D_TYPE;
};
