#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/tbchildwidget.h"

#include "core/model/projects/composition.h"
#include "core/x/designer/designer.h"

#include <QList>
#include <QMetaObject>
#include <QPointer>

#include <gp_Pnt.hxx>

class CComboToolBox;
class CommandManager;
class QAction;
class QLabel;
class QVBoxLayout;
class Task;

/// The common base of the tool panels that operate on 3D compositions (rotation, bonds, resizing,
/// resizing zones, holes). It keeps the designer, the compositions under edit and the command
/// manager, builds the standard frame (a title line over a combo tool box), forwards the designer's
/// drag and click release to the panel, and puts the designer's left-button mode back on close.
/// Cancel sets the cancelled flag; the derived panels read it in their slotClose.
class WORKPANES_EXPORT CompositionOperation : public TBChildWidget
{
    Q_OBJECT

public:
    CompositionOperation(QList<QAction*> actions, Designer* designer, QList<CompositionPtr> compositions,
                         CommandManager* commandManager, QWidget* parent, bool createStandardWidgets);
    /// The same with a list of exactly one element (also when the pointer is empty).
    CompositionOperation(QList<QAction*> actions, Designer* designer, CompositionPtr composition,
                         CommandManager* commandManager, QWidget* parent, bool createStandardWidgets);
    ~CompositionOperation() override;

    /// Presses OK of the hosting page.
    void forceCloseAfterAction() override;

    /// Refreshes the designer.
    virtual void refresh();
    /// Called by the dock (by name) when it hides (true) or shows (false) the panel's page: the
    /// designer's drag and click release stop reaching the panel while it is hidden.
    Q_INVOKABLE virtual void deactivated(bool deactivated);

    Designer* getDesigner() const { return designer; }
    CommandManager* getCommandManager() const { return commandManager; }
    QList<CompositionPtr> getCompositions() const { return compositions; }
    QList<QAction*> getEditActions() const { return editActions; }
    bool isCancelled() const { return cancelled; }
    Designer::LeftBtnMouseState getSavedLeftBtnMouseState() const { return savedLeftBtnState; }
    /// Null unless the standard widgets were built.
    QLabel* getTitleLabel() const { return titleLabel; }
    CComboToolBox* getToolBox() const { return toolBox; }
    QVBoxLayout* getLayout() const { return layout; }

signals:
    void signalAddTask(Task* task);

public slots:
    /// Sets the cancelled flag, nothing else.
    void slotCancel(bool force = false) override;
    /// Restores the designer's left-button mode and schedules the panel's deletion. Derived panels do
    /// their OK or Cancel work first and end with this.
    void slotClose(bool force = false) override;
    virtual void designerDrag(gp_Pnt point);
    virtual void designerClickRelease(gp_Pnt point);
    virtual void actionDelete();

protected:
    /// True connects the designer's drag and click release to the panel (never twice); false cuts
    /// exactly those two connections.
    virtual void initDesignerConnect(bool connect);
    /// Keeps the actions named "actionRemove" and connects their triggered() to actionDelete().
    void connectEditActions(QList<QAction*> actions);
    /// A margin-free vertical layout with the title label and a combo tool box.
    void createStandardWidgets();
    /// False once the designer has been destroyed.
    bool hasDesigner() const { return !designerGuard.isNull(); }

    Designer* designer = nullptr;
    Designer::LeftBtnMouseState savedLeftBtnState = Designer::LBMS_SELECT_AND_MOVE;
    bool cancelled = false;
    QList<QAction*> editActions;
    CommandManager* commandManager = nullptr;
    QVBoxLayout* layout = nullptr;
    QLabel* titleLabel = nullptr;
    QList<CompositionPtr> compositions;
    CComboToolBox* toolBox = nullptr;

private:
    void initial(Designer* designer, QList<CompositionPtr> compositions);

    /// Watches the designer, so that a panel outliving it never touches it.
    QPointer<Designer> designerGuard;
    QMetaObject::Connection dragConnection;
    QMetaObject::Connection releaseConnection;
};
