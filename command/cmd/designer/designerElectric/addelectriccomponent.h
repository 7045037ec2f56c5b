#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>
#include <QPoint>
#include <QPointF>

#include <memory>

class ElectricComponent;
class ElectricScheme;
class Project;

namespace cmd {

/// Puts components into the scheme of a designer: elements, nodes, wires, labels, blocks, groups and
/// complex elements, or a whole switchboard project as one complex element of a complex scheme.
/// Three constructors also lay new elements out (beside the scheme's content, or at a point) and snap
/// them to the grid, before the command runs. Its reversal is a RemoveElectricComponent of the same
/// list; relation commands travel along (see Base::makeReversedRelationalCommands).
class EDITKIT_EXPORT AddElectricComponent : public Base
{
    Q_OBJECT

public:
    /// With layout, the elements of the list are laid out left to right beside the scheme's content, tops
    /// level with it, each snapped to the grid; other kinds neither move nor stop the row.
    AddElectricComponent(const QList<std::shared_ptr<ElectricComponent>>& components, Designer* designer, bool layout);
    /// With layout, an element is put beside the scheme's content (when there is any) and snapped.
    AddElectricComponent(std::shared_ptr<ElectricComponent> component, Designer* designer, bool layout);
    /// An element gets its symbol's centre on the point (scheme frame, y up) and is snapped.
    AddElectricComponent(std::shared_ptr<ElectricComponent> component, QPointF point, Designer* designer);
    /// A complex element for the project's scheme of that index, at the view point of a complex-scheme
    /// designer; made on the first run and then kept in the list.
    AddElectricComponent(std::shared_ptr<Project> project, int schemeIndex, const QPoint& position, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    /// An electric scheme notes the components added to it.
    bool notesItsChanges() const override;
    void dispose() override;
    void prepare() override;
    /// True while the list is empty (the project form until its first run).
    bool isEmpty() override;
    /// 1, or 8 when the complex designer made no complex element.
    ExecutionStatus execute() override;

    QList<std::shared_ptr<ElectricComponent>> getComponents() const { return components; }
    std::shared_ptr<ElectricScheme> getElectricScheme() const { return scheme; }

    /// Where each listed component stood in its kind's list of the scheme (entry i for component i; -1
    /// appends). Set by a removal on the command that undoes it, so that undo puts every component back
    /// at its former position.
    void setListPositions(const QList<int>& positions) { listPositions = positions; }
    QList<int> getListPositions() const { return listPositions; }

private:
    void setUp();
    void layoutRow();
    void layoutBeside();
    void layoutAtPoint(const QPointF& point);

    QList<std::shared_ptr<ElectricComponent>> components;
    std::shared_ptr<ElectricScheme> scheme;
    int schemeIndex = -1;
    std::shared_ptr<Project> project;
    QPoint position;
    QList<int> listPositions;
};

} // namespace cmd
