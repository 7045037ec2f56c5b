/*
 * Builds the title label and the stack of sub-tool buttons of a designer panel, and gives the key,
 * combo and close hooks empty bodies, so a subclass overrides just those it needs.
 */
#include "gui/toolbox/designeredit.h"

#include "gui/toolbox/component/ctoolbuttontabwidget.h"
#include "gui/toolbox/titlestyle.h"

#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

DesignerEdit::DesignerEdit(Designer* designer, QWidget* parent) : DesignerEvent(designer, parent, true)
{
    setFocusPolicy(Qt::ClickFocus);
    editLayout = new QVBoxLayout(this);
    editLayout->setContentsMargins(0, 0, 0, 0);
    titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("labelTitle"));
    panelstyle::applyTitleStyle(titleLabel);
    editLayout->addWidget(titleLabel);
    toolStack = new CToolbuttonTabWidget(this);
    editLayout->addWidget(toolStack);
}

DesignerEdit::~DesignerEdit() = default;

void DesignerEdit::designerPressEnter() {}
void DesignerEdit::designerPressDelete() {}
void DesignerEdit::designerPressEsc() {}
void DesignerEdit::comboTBCurrentIndexChange(int) {}
void DesignerEdit::slotClose(bool) {}
void DesignerEdit::slotCancel(bool) {}

void DesignerEdit::refresh()
{
    emit signalChangeParameters();
}

// Repeats designerMoveTo with the stored point, so a subclass that wants Shift to take effect
// without mouse movement keeps lastMovePoint current; until then it is the origin.
void DesignerEdit::designerPressOrReleaseShift()
{
    designerMoveTo(lastMovePoint);
}

void DesignerEdit::keyPressEvent(QKeyEvent* event)
{
    pressDesignerKey(event->key());
    DesignerEvent::keyPressEvent(event);
}
