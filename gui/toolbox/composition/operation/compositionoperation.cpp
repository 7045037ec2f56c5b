/*
 * Ties a tool panel to the designer for as long as the panel is open. The designer is kept twice,
 * as a raw pointer for calls and as a guard that tells whether it still exists. Drag and release
 * signals are connected at construction, and deactivated() cuts and remakes them through the
 * virtual initDesignerConnect(). On a cancel, slotCancel() has to run before slotClose(), because
 * it only sets the flag, while slotClose() restores the left-button mode and schedules the
 * deletion.
 */
#include "gui/toolbox/composition/operation/compositionoperation.h"

#include "command/commandmanager.h"
#include "gui/toolbox/component/main/ccombotoolbox.h"
#include "gui/toolbox/titlestyle.h"
#include "system/task.h"

#include <QAction>
#include <QLabel>
#include <QVBoxLayout>

CompositionOperation::CompositionOperation(QList<QAction*> actions, Designer* designer,
                                           QList<CompositionPtr> compositions, CommandManager* commandManager,
                                           QWidget* parent, bool createStandardWidgets)
    : TBChildWidget(designer, parent)
{
    connectEditActions(actions);
    initial(designer, compositions);
    if (createStandardWidgets)
        this->createStandardWidgets();
    // initial() must have run by now, since without the guard this call returns at once. A virtual
    // call from a constructor reaches only this class's version, so a derived panel with
    // connections of its own has to call initDesignerConnect(true) again from its constructor.
    initDesignerConnect(true);
    this->commandManager = commandManager;
}

CompositionOperation::CompositionOperation(QList<QAction*> actions, Designer* designer, CompositionPtr composition,
                                           CommandManager* commandManager, QWidget* parent, bool createStandardWidgets)
    : CompositionOperation(actions, designer, QList<CompositionPtr>{composition}, commandManager, parent,
                           createStandardWidgets)
{
}

CompositionOperation::~CompositionOperation() = default;

void CompositionOperation::initial(Designer* designer, QList<CompositionPtr> compositions)
{
    this->designer = designer;
    designerGuard = designer;
    // Read before a derived constructor can switch the designer to another mode, so that
    // slotClose() goes back to the state from before the panel opened.
    if (designer)
        savedLeftBtnState = designer->getLeftBtnMouseState();
    this->compositions = compositions;
}

void CompositionOperation::connectEditActions(QList<QAction*> actions)
{
    for (QAction* action : actions) {
        if (!action || action->objectName() != QLatin1String("actionRemove"))
            continue;
        // actionDelete() is virtual, so the trigger reaches the override of a derived panel.
        connect(action, &QAction::triggered, this, &CompositionOperation::actionDelete, Qt::UniqueConnection);
        editActions.append(action);
    }
}

void CompositionOperation::createStandardWidgets()
{
    layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("labelTitle"));
    panelstyle::applyTitleStyle(titleLabel);
    layout->addWidget(titleLabel);
    toolBox = new CComboToolBox(this);
    layout->addWidget(toolBox);
}

void CompositionOperation::refresh()
{
    if (designerGuard)
        designer->refresh();
}

void CompositionOperation::deactivated(bool deactivated)
{
    initDesignerConnect(!deactivated);
}

void CompositionOperation::initDesignerConnect(bool connect)
{
    // Qt drops the connections of a destroyed designer by itself, so nothing is left to cut here.
    if (!designerGuard)
        return;
    if (connect) {
        // The slots are virtual, so the connections go through the meta-object's names; checking the
        // handles keeps a second call from connecting twice.
        if (!dragConnection)
            dragConnection = QObject::connect(designer, SIGNAL(signalDragTo(gp_Pnt)), this, SLOT(designerDrag(gp_Pnt)),
                                              Qt::UniqueConnection);
        if (!releaseConnection)
            releaseConnection = QObject::connect(designer, SIGNAL(signalClickRelease(gp_Pnt)), this,
                                                 SLOT(designerClickRelease(gp_Pnt)), Qt::UniqueConnection);
    } else {
        if (dragConnection)
            QObject::disconnect(dragConnection);
        if (releaseConnection)
            QObject::disconnect(releaseConnection);
        dragConnection = {};
        releaseConnection = {};
    }
}

void CompositionOperation::designerDrag(gp_Pnt point)
{
    Q_UNUSED(point)
}

void CompositionOperation::designerClickRelease(gp_Pnt point)
{
    Q_UNUSED(point)
}

void CompositionOperation::actionDelete() {}

void CompositionOperation::forceCloseAfterAction()
{
    callOk();
}

void CompositionOperation::slotCancel(bool force)
{
    Q_UNUSED(force)
    cancelled = true;
}

void CompositionOperation::slotClose(bool force)
{
    Q_UNUSED(force)
    if (designerGuard)
        designer->setLeftBtnMouseState(savedLeftBtnState);
    // Deletion waits for the event loop, so the caller and a derived slotClose() can still finish
    // their work on the panel.
    deleteLater();
}
