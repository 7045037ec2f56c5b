#include "runner/splash/frameprogramstart.h"

#include "ui_frameprogramstart.h"

#include <QCoreApplication>

FrameProgramStart::FrameProgramStart(QWidget* parent) : QFrame(parent), ui(new Ui::FrameProgramStart)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

FrameProgramStart::~FrameProgramStart()
{
    delete ui;
}

QString FrameProgramStart::getCurrentDescription() const
{
    return ui->label_TaskInfo->text();
}

void FrameProgramStart::slotSetCurrentDescription(QString text)
{
    ui->label_TaskInfo->setText(text);
    ui->label_TaskInfo->repaint();
    QCoreApplication::processEvents();
}
