/*
 * Gives a tool panel its default reactions. The designer's Enter, Esc and Delete signals are wired
 * to virtual hooks that do nothing until a panel overrides them, while the main window's Enter and
 * Esc become callOk and callCancel. The slots for OK, Close and Cancel are empty too, so a panel
 * takes part only in the steps it overrides.
 */
#include "gui/toolbox/tbchildwidget.h"

#include "core/x/designer/designer.h"

TBChildWidget::TBChildWidget(Designer* designer, QWidget* parent) : QWidget(parent), ToolBoxButtonManager(this)
{
    setObjectName(QStringLiteral("ToolBoxButtonManagerWidget"));
    setFocusPolicy(Qt::StrongFocus);
    // The constructor without a designer delegates here with a null pointer, so the connections
    // must stay behind this test.
    if (designer) {
        connect(designer, &Designer::signalPressEnter, this, &TBChildWidget::designerPressEnter, Qt::UniqueConnection);
        connect(designer, &Designer::signalPressESC, this, &TBChildWidget::designerPressEsc, Qt::UniqueConnection);
        connect(designer, &Designer::signalPressDelete, this, &TBChildWidget::designerPressDelete,
                Qt::UniqueConnection);
    }
}

TBChildWidget::TBChildWidget(QWidget* parent) : TBChildWidget(nullptr, parent) {}

TBChildWidget::~TBChildWidget() = default;

void TBChildWidget::forceCloseAfterAction() {}
void TBChildWidget::designerPressEnter() {}
void TBChildWidget::designerPressDelete() {}
void TBChildWidget::designerPressEsc() {}

void TBChildWidget::mainFramePressEnter()
{
    callOk();
}

void TBChildWidget::mainFramePressEsc()
{
    callCancel();
}

void TBChildWidget::mainFramePressDelete() {}
void TBChildWidget::slotOK() {}

void TBChildWidget::slotClose(bool force)
{
    Q_UNUSED(force)
}

void TBChildWidget::slotCancel(bool force)
{
    Q_UNUSED(force)
}

void TBChildWidget::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
}

void TBChildWidget::pressDesignerKey(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        designerPressEsc();
        break;
    case Qt::Key_Enter: // the keypad's Enter; Return is Qt::Key_Return
        designerPressEnter();
        break;
    case Qt::Key_Delete:
        designerPressDelete();
        break;
    default:
        break;
    }
}
