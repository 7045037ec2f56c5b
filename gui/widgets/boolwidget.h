#pragma once

#include "gadgets_export.h"

#include "gui/widgets/typewidget.h"

#include <QPointer>
#include <QVariant>

class QCheckBox;

/// A check box for a boolean setting; its own text is the label.
class GADGETS_EXPORT BoolWidget : public TypeWidget
{
    Q_OBJECT

public:
    BoolWidget(QString key, bool state);
    ~BoolWidget() override;

    /// The check box.
    QWidget* getWidget() override;

signals:
    /// A boolean variant: true for any state other than unchecked.
    void signalValueChange(QString key, QVariant value);

private slots:
    void slotStateChanged(int state);

private:
    QString key;
    QPointer<QCheckBox> checkBox;
};
