#pragma once

#include "editkit_export.h"

#include "command/cmd/designertabcommand.h"
#include "core/model/projects/project.h"

#include <QPointer>

#include <memory>

class BaseExport;
class Designer3D;
class ElectricScheme;
class QWidget;
class Sheet;

namespace cmd {

/// Closes a designer of a project: the receiver (the project tab) turns the signal removeDesigner
/// into a closed tab and closes the designer; the command keeps the designer's scheme, sheet or
/// export alive for its undo.
class EDITKIT_EXPORT RemoveDesigner : public DesignerTabCommand
{
    Q_OBJECT

public:
    RemoveDesigner(Designer* designer, QWidget* receiver);
    RemoveDesigner(Designer* designer, Designer3D* designer3D, QWidget* receiver);

    std::shared_ptr<Base> getReversed() override;
    void connectCommandManagerSignals() override;
    ExecutionStatus execute() override;

    int getDesignerType() const { return designerType; }
    Designer3D* getDesigner3D() const { return designer3D; }
    void setDesigner3D(Designer3D* value) { designer3D = value; }

signals:
    void removeDesigner(Designer* designer);

private:
    int designerType = 4;
    std::shared_ptr<ElectricScheme> electricScheme;
    std::shared_ptr<Sheet> sheet;
    std::shared_ptr<BaseExport> baseExport;
    ProjectPtr project;
    Designer3D* designer3D = nullptr;
    QPointer<QWidget> receiver;
    int listPosition = -1; // of the model object among the project's, as the last run found it
};

} // namespace cmd
