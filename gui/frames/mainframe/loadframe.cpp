/*
 * Keeps a tool window at a fixed distance from the main tabs: moving the frame records the offset,
 * and a move of the main window reapplies it.
 */
#include "gui/frames/mainframe/loadframe.h"

#include "gui/frames/mainframe/mainframe.h"
#include "ui_loadframe.h"

#include <QCloseEvent>
#include <QMoveEvent>
#include <QVBoxLayout>

LoadFrame::LoadFrame(QWidget* parent) : QFrame(parent), ui(new Ui::LoadFrame)
{
    ui->setupUi(this);
}

LoadFrame::LoadFrame(MainFrame* mainFrame) : LoadFrame(static_cast<QWidget*>(nullptr))
{
    this->mainFrame = mainFrame;
    setWindowFlags(Qt::Tool);
    slotRefreshPosition();
    setWindowTitle(QString());
    ui->verticalLayout->setContentsMargins(2, 2, 2, 2);
    if (mainFrame)
        connect(mainFrame, SIGNAL(signalMoveEvent()), this, SLOT(slotRefreshPosition()));
}

LoadFrame::~LoadFrame()
{
    delete ui;
}

void LoadFrame::setWidget(QWidget* widget)
{
    this->widget = widget;
    if (widget)
        ui->verticalLayout->addWidget(widget);
}

QWidget* LoadFrame::getWidget()
{
    QWidget* result = widget;
    // Only the pointer is dropped; the frame stays the widget's parent, so a widget the caller
    // does not reparent is deleted with the frame.
    widget = nullptr;
    return result;
}

void LoadFrame::slotRefreshPosition()
{
    if (!mainFrame)
        return;
    move(mainFrame->getPosMainTabs() + offset);
}

void LoadFrame::moveEvent(QMoveEvent* event)
{
    // With the tabs at (100, 50), a drag to (130, 90) stores (30, 40); tabs moving to (200, 50)
    // then bring the frame to (230, 90).
    if (mainFrame)
        offset = pos() - mainFrame->getPosMainTabs();
    QFrame::moveEvent(event);
}

void LoadFrame::closeEvent(QCloseEvent* event)
{
    emit signalClose();
    QFrame::closeEvent(event);
}
