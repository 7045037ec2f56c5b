/*
 * Shows a window of page numbers around the current page by relabelling and hiding a fixed set of
 * buttons. Setters and clicks both end in `updateVisible()`, but only a click emits the change
 * signal.
 */
#include "pagenumbers.h"

#include "ui_pagenumbers.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QSignalBlocker>

PageNumbers::PageNumbers(QWidget* parent) : QWidget(parent), ui(new Ui::PageNumbers)
{
    ui->setupUi(this);
    connect(ui->buttonGroup, SIGNAL(buttonReleased(QAbstractButton*)), this,
            SLOT(changeCurrentButton(QAbstractButton*)));
}

PageNumbers::~PageNumbers()
{
    delete ui;
}

void PageNumbers::setCount(int pages, int page)
{
    count = pages;
    if (page > 0)
        current = page;
    updateVisible();
}

void PageNumbers::setCurrent(int page)
{
    current = page;
    updateVisible();
}

void PageNumbers::changeCurrentButton(QAbstractButton* button)
{
    if (!button)
        return;
    // The label is the only record of a button's page, so it must be a plain number.
    current = button->text().toInt();
    updateVisible();
    emit sigCurrentChanged(current);
}

void PageNumbers::updateVisible()
{
    const QSignalBlocker blocker(this);
    const int c = current;
    const int n = count;
    // The current page always sits in the middle button, so that one is checked again after a
    // click on another.
    ui->toolButtonM2->setChecked(true);
    ui->toolButtonM1->setText(QString::number(c - 1));
    ui->toolButtonM2->setText(QString::number(c));
    ui->toolButtonM3->setText(QString::number(c + 1));
    ui->toolButtonLast->setText(QString::number(n));
    // Page 5 of 10 gives 1 ... 4 5 6 ... 10; page 3 of 5 gives 1 2 3 4 5, with no gap to mark.
    ui->toolButtonFirst->setVisible(c >= 3);
    ui->labelLess->setVisible(c >= 4);
    ui->toolButtonM1->setVisible(c >= 2);
    ui->toolButtonM2->setVisible(true);
    ui->toolButtonM3->setVisible(c + 1 <= n);
    ui->labelMore->setVisible(c + 3 <= n);
    ui->toolButtonLast->setVisible(c + 2 <= n);
}
