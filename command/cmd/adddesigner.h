#pragma once

#include "editkit_export.h"

#include "command/cmd/designertabcommand.h"
#include "core/model/projects/project.h"

#include <QPointer>
#include <QString>

#include <memory>

class BaseExport;
class Designer3D;
class ElectricScheme;
class QWidget;
class Sheet;

namespace cmd {

/// Opens a designer of a project: the receiver (the project tab) turns the signal addDesigner into a
/// tab; the command manager relays it as sigCmdAddDesigner. No command deletes a designer: the
/// parent widget owns it.
class EDITKIT_EXPORT AddDesigner : public DesignerTabCommand
{
    Q_OBJECT

public:
    /// Re-adds an existing designer (the undo of a removal): when it runs, a sheet designer's sheet, a
    /// scheme designer's scheme, a table designer's export and a valuation designer's valuation go back
    /// into the project.
    AddDesigner(Designer* designer, QWidget* receiver, ProjectPtr project);
    /// A new electric-scheme designer for the scheme.
    AddDesigner(std::shared_ptr<ElectricScheme> scheme, ProjectPtr project, const QString& designerName,
                QWidget* parent, QWidget* receiver);
    /// A new table (3) or valuation (5) designer; other types throw BaseException.
    AddDesigner(ProjectPtr project, const QString& designerName, QWidget* parent, QWidget* receiver, int designerType);
    /// A new sheet designer for the sheet, projecting from the 3D designer (may be null).
    AddDesigner(std::shared_ptr<Sheet> sheet, Designer3D* designer3D, ProjectPtr project, const QString& designerName,
                QWidget* parent, QWidget* receiver);

    std::shared_ptr<Base> getReversed() override;
    void connectCommandManagerSignals() override;
    ExecutionStatus execute() override;

    int getDesignerType() const { return designerType; }
    Designer3D* getDesigner3D() const { return designer3D; }
    void setDesigner3D(Designer3D* value) { designer3D = value; }
    /// Always true: an add may run while another add runs.
    bool isReentrant() const { return true; }
    /// Where a re-added designer's scheme, sheet, export or valuation goes among the project's (the
    /// place its removal found it); -1 appends.
    void setListPosition(int position) { listPosition = position; }

signals:
    void addDesigner(Designer* designer);

private:
    void connectReceiver();
    void applyName(const QString& name);
    void restoreModel();

    int designerType = 4;
    bool readding = false;
    ProjectPtr owner; // the project a re-added designer's model object goes back into
    int listPosition = -1;
    QString designerName;
    std::shared_ptr<ElectricScheme> electricScheme;
    std::shared_ptr<Sheet> sheet;
    std::shared_ptr<BaseExport> baseExport;
    Designer3D* designer3D = nullptr;
    QPointer<QWidget> receiver;
};

} // namespace cmd
