#pragma once

#include "editkit_export.h"

#include "command/cmd/arrangement.h"

#include <Bnd_Box.hxx>

#include <QList>

#include <memory>

class Object3D;

namespace cmd {

/// Arranges 3D objects (compositions and composition groups) in the 3D designer, on three axes, by
/// their boxes placed in the project.
class EDITKIT_EXPORT CompositionArrangement : public Arrangement
{
    Q_OBJECT

public:
    /// One number of a bounding box.
    enum BBoxValue : qint32 {
        Left = 0,   ///< minimum x
        Right = 1,  ///< maximum x
        Top = 2,    ///< maximum y
        Bottom = 3, ///< minimum y
        Front = 4,  ///< maximum z
        Back = 5,   ///< minimum z
        Width = 6,
        Height = 7,
        Depth = 8,
    };

    CompositionArrangement(const QList<std::shared_ptr<Object3D>>& objects, ArrangementType type, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

    /// Refreshes the designer's view, when the command has a designer.
    void refreshDesigner();

    QList<std::shared_ptr<Object3D>> getObjects() const { return objects3D; }

protected:
    /// The number of the box in single precision; 0 for a void box.
    float getBBoxValue(const Bnd_Box& box, BBoxValue value) const;

private:
    QList<std::shared_ptr<Object3D>> objects3D;
};

} // namespace cmd
