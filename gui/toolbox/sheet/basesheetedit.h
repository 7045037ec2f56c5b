#pragma once

#include "workpanes_export.h"

#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "gui/toolbox/designerevent.h"

#include <QList>
#include <QPointF>

#include <memory>

class CommandManager;
class DesignerSheet;
class QKeyEvent;
class QLabel;
class QVBoxLayout;

namespace cmd {
class Base;
}

/// Where a component stood when the panel took it off the sheet, and whether it was cloned to all
/// pages; consumed when its replacement is placed.
struct WORKPANES_EXPORT ComponentInfo
{
    QPointF position; ///< centre of gravity in the sheet's scene coordinates
    bool cloned = false;
};

/// The base of the tool panels that insert and edit the components of a drawing sheet. Every change
/// runs as a temporary command on the panel's sheet designer; closing the panel confirms them as one
/// undo step named by the title, cancelling rejects them all and the sheet is as it was before.
class WORKPANES_EXPORT BaseSheetEdit : public DesignerEvent
{
    Q_OBJECT

public:
    /// Insertion: no components yet.
    BaseSheetEdit(DesignerSheet* designer, CommandManager* manager, QWidget* parent = nullptr);
    /// Editing several: each component preceded by the other members of its clone family.
    BaseSheetEdit(const QList<SheetComponentPtr>& edited, DesignerSheet* designer, CommandManager* manager,
                  QWidget* parent = nullptr);
    /// Editing one: the component preceded by the other members of its clone family.
    BaseSheetEdit(const SheetComponentPtr& edited, DesignerSheet* designer, CommandManager* manager,
                  QWidget* parent = nullptr);
    ~BaseSheetEdit() override;

    /// The dock calls it by name: true when the panel's page loses attention, false when it regains it.
    Q_INVOKABLE virtual void deactivated(bool deactivate);
    /// Meant for subclasses; the base only logs that it has nothing to remove.
    virtual void removeSelectedElements();
    /// Shows the components in the designer's edit mode again and emits projectIsChanged.
    virtual void refresh();

    // read access for the tests and the hosting code
    const QList<SheetComponentPtr>& getComponents() const { return components; }
    const QList<ComponentInfo>& getComponentInfos() const { return componentInfos; }
    bool isCanceled() const { return canceled; }
    bool isEditing() const { return editing; }
    bool isListEditing() const { return listEditing; }
    DesignerSheet* getSheetDesigner() const { return sheetDesigner; }
    QLabel* getLabelTitle() const { return labelTitle; }

signals:
    void projectIsChanged();

public slots:
    /// Called when the program settings changed; nothing in the base.
    virtual void slotSettingsChange();
    void slotClose(bool force = false) override;
    void slotCancel(bool force = false) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void designerLeftClick(gp_Pnt point) override;
    void designerDoubleLeftClick(gp_Pnt point) override;

    /// Adds the component with its centre of gravity on the position.
    void addComponent(SheetComponentPtr component, QPointF position);
    /// Adds the component where it stands, then (toCenter) moves it to the centre of the visible
    /// part of the sheet. A null component is only logged.
    void addComponent(SheetComponentPtr component, bool toCenter);
    /// Adds the components in one command: on the positions when there is one per component, as one
    /// clone set when cloned; without positions each moves to the centre of the visible sheet.
    void addComponents(const QList<SheetComponentPtr>& added, const QList<QPointF>& positions, bool cloned);
    /// Records the component's centre of gravity and clone mark.
    void addComponentInfo(const SheetComponentPtr& component);
    void removeComponent(SheetComponentPtr component);
    /// Takes every component off the sheet, leaving one record per component (in order).
    void removeAllComponents();
    QList<QPointF> getPositions() const;
    bool isClonedToAllPages() const;
    /// Enables or disables the page's OK and Cancel and allows or refuses closing.
    void enableToolboxButtons(bool enable);
    /// Marks the command temporary and runs it through the command manager.
    void executeTemporary(const std::shared_ptr<cmd::Base>& command);

    DesignerSheet* sheetDesigner = nullptr;
    CommandManager* commandManager = nullptr;
    QList<SheetComponentPtr> components;
    QList<ComponentInfo> componentInfos;
    bool canceled = false;
    bool editing = false;
    bool listEditing = false;
    QVBoxLayout* mainLayout = nullptr;
    QLabel* labelTitle = nullptr;

private:
    /// The sheet as the panel found it: an OK that leaves it so records no step.
    QByteArray openingBytes;

    void initialize();
    /// The stored bytes of the designer's sheet (empty without one).
    QByteArray sheetBytes() const;
    static QList<SheetComponentPtr> withClones(const QList<SheetComponentPtr>& edited);
};
