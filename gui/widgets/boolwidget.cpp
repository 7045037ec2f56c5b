/*
 * Relays a check box's state changes as a keyed boolean signal; connecting precedes setChecked, so
 * an initial true already emits during construction, before outside receivers can connect.
 */
#include "gui/widgets/boolwidget.h"

#include <QCheckBox>

BoolWidget::BoolWidget(QString key, bool state) : key(std::move(key))
{
    checkBox = new QCheckBox();
    connect(checkBox, SIGNAL(stateChanged(int)), this, SLOT(slotStateChanged(int)));
    checkBox->setText(labelForKey(this->key));
    checkBox->setChecked(state);
}

BoolWidget::~BoolWidget()
{
    delete checkBox.data();
}

QWidget* BoolWidget::getWidget()
{
    return checkBox;
}

void BoolWidget::slotStateChanged(int state)
{
    emit signalValueChange(key, QVariant(state != Qt::Unchecked));
}
