#pragma once

#include "gadgets_export.h"

#include "gui/widgets/typewidget.h"
#include "system/settings/types/typeint.h"

#include <QPointer>
#include <QVariant>

class QLabel;
class QSpinBox;
class QVBoxLayout;

/// A labelled spin box for a `TypeInt` setting; every change reports a copy of the typed value with
/// the new value.
class GADGETS_EXPORT IntWidget : public TypeWidget
{
    Q_OBJECT

public:
    IntWidget(QString key, TypeInt value);
    ~IntWidget() override;

    /// The container (label above the spin box).
    QWidget* getWidget() override;
    QSpinBox* getSpinBox() const { return spinBox; }
    TypeInt getValue() const { return value; }

signals:
    /// A variant holding a `TypeInt`.
    void signalValueChange(QString key, QVariant value);

private slots:
    void slotValueChange(int newValue);

private:
    TypeInt value;
    QString key;
    QPointer<QWidget> container;
    QVBoxLayout* layout = nullptr;
    QLabel* label = nullptr;
    QSpinBox* spinBox = nullptr;
};
