/*
 * Builds the progress bar, cancel button and label of one task and keeps them in step with its
 * value, maximum and description. The widgets get no parent here, so the destructor deletes them
 * by hand. Cancelling disables the button and emits the id; the row itself stops no work.
 */
#include "gui/widgets/taskwidget.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

quint32 TaskWidget::poolID = 0;

TaskWidget::TaskWidget(QString taskName, QString taskDescription, int taskMaximum)
    : QObject(nullptr), id(poolID++), name(std::move(taskName)), maximum(taskMaximum)
{
    progressBar = new QProgressBar();
    progressBar->setAlignment(Qt::AlignCenter);
    progressBar->setTextVisible(maximum > 0);
    // A range of 0 to 0 is Qt's busy indicator; a negative maximum is raised to 0 to reach it.
    progressBar->setRange(0, qMax(0, maximum));
    if (maximum > 0)
        progressBar->setValue(0);

    cancelButton = new QToolButton();
    cancelButton->setObjectName(QStringLiteral("toolButton"));
    cancelButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    cancelButton->setIcon(QIcon(QStringLiteral(":/icons/img/ico/task_cancel.png")));
    cancelButton->setEnabled(true);
    cancelButton->setLayoutDirection(Qt::LeftToRight);
    cancelButton->setAutoRaise(true);
    cancelButton->setToolTip(tr("Cancel task"));

    label = new QLabel();
    label->setObjectName(QStringLiteral("label"));

    slotChangeDescripton(std::move(taskDescription));

    hLayout = new QHBoxLayout();
    hLayout->setObjectName(QStringLiteral("HLayout"));
    hLayout->addWidget(progressBar);
    hLayout->addWidget(cancelButton);
    vLayout = new QVBoxLayout();
    vLayout->setObjectName(QStringLiteral("VLayout"));
    vLayout->addLayout(hLayout);
    vLayout->addWidget(label);
    vLayout->addSpacing(15);

    connect(cancelButton, &QToolButton::clicked, this, &TaskWidget::killTaskWidget);
}

TaskWidget::~TaskWidget()
{
    delete progressBar;
    delete cancelButton;
    // The horizontal layout belongs to the vertical one: take it out before deleting it.
    if (vLayout)
        vLayout->removeItem(hLayout);
    delete hLayout;
    delete vLayout;
    delete label;
}

void TaskWidget::update(int newValue)
{
    value = newValue;
    progressBar->setValue(value);
}

void TaskWidget::update(int newValue, int newMaximum)
{
    value = newValue;
    maximum = newMaximum;
    // The range goes first, because QProgressBar ignores a value outside it: going from 80 of 100
    // to 150 of 200, the 150 would be dropped under the old range.
    progressBar->setRange(0, qMax(0, maximum));
    progressBar->setTextVisible(maximum > 0);
    progressBar->setValue(value);
    // A cancelled task keeps its button disabled whatever the progress does.
    cancelButton->setEnabled(!cancelled && value < maximum);
}

void TaskWidget::slotChangeDescripton(QString newDescription)
{
    description = std::move(newDescription);
    QString text = description.isEmpty() ? name : name + QStringLiteral(": ") + description;
    progressBar->setToolTip(text);
    label->setToolTip(text);
    // Text of 50 characters stays whole; 51 become 47 plus three dots, 50 again. The tool tips
    // keep the full text.
    if (text.size() > 50)
        text = text.left(47) + QStringLiteral("...");
    label->setText(text);
}

void TaskWidget::killTaskWidget()
{
    if (cancelled)
        return;
    // Set before the signal, so a second call, even from a receiver of destr, does not emit again.
    cancelled = true;
    cancelButton->setEnabled(false);
    emit destr(id);
}
