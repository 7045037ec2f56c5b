#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>
#include <QPair>

#include <gp_Vec.hxx>

#include <memory>

class ElectricComponent;
class ElectricScheme;
class Object3D;
class SheetComponent;

namespace cmd {

/// Shifts 3D objects, scheme components or sheet components by one vector. In a scheme the nodes
/// of moved symbols travel along and wires that stay are stretched at their moving ends.
class EDITKIT_EXPORT Move : public Base
{
    Q_OBJECT

public:
    Move(const QList<std::shared_ptr<Object3D>>& objects, const gp_Vec& translation, Designer* designer,
         bool executeFirstTime);
    /// 3D objects, each by its own shift: a drag over several rails settles each device on its own
    /// rail, and the one step takes all of them back. An object may be listed more than once (a group
    /// and a composition of it); its shifts add up.
    Move(const QList<QPair<std::shared_ptr<Object3D>, gp_Vec>>& moves, Designer* designer, bool executeFirstTime);
    /// The list is completed: connection nodes of symbols join, wires without both end nodes leave.
    Move(const QList<std::shared_ptr<ElectricComponent>>& components, const gp_Vec& translation, Designer* designer,
         bool executeFirstTime, bool unused);
    Move(const QList<std::shared_ptr<SheetComponent>>& components, const gp_Vec& translation, Designer* designer,
         bool executeFirstTime);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;
    /// An electric move notes the components it moves on the designer's scheme.
    bool notesItsChanges() const override;

    /// The one shift of the move (of its first object when each has its own).
    gp_Vec getTranslation() const { return translation; }
    /// The shift of each 3D object, in the order of the objects.
    QList<gp_Vec> getObjectTranslations() const;
    QList<std::shared_ptr<ElectricComponent>> getElectricComponents() const { return electricComponents; }

    /// The scheme list as the electric form completes it (given order first, then the added nodes).
    static QList<std::shared_ptr<ElectricComponent>>
    completeElectricComponents(const QList<std::shared_ptr<ElectricComponent>>& components);

private:
    void setUp(Designer* designer, bool executeFirstTime, qint32 changeBit);
    /// The designer's scheme when this is a move of electric components alone, else null.
    std::shared_ptr<ElectricScheme> movedScheme() const;
    void noteMoved() const;

    gp_Vec translation;
    QList<std::shared_ptr<Object3D>> objects3D;
    /// Empty when every 3D object moves by `translation`; else one shift per object.
    QList<gp_Vec> ownTranslations;
    QList<std::shared_ptr<ElectricComponent>> electricComponents;
    QList<std::shared_ptr<SheetComponent>> sheetComponents;
};

} // namespace cmd
