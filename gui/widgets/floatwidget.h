#pragma once

#include "gadgets_export.h"

#include "gui/widgets/typewidget.h"
#include "system/settings/types/typedouble.h"

#include <QPointer>
#include <QVariant>

class QDoubleSpinBox;
class QLabel;
class QVBoxLayout;

/// A labelled double spin box for a `TypeDouble` setting; every change reports a copy of the typed
/// value (range, precision and step travel with it) holding the new value.
class GADGETS_EXPORT FloatWidget : public TypeWidget
{
    Q_OBJECT

public:
    FloatWidget(QString key, TypeDouble value);
    ~FloatWidget() override;

    /// The container (label above the spin box).
    QWidget* getWidget() override;
    QDoubleSpinBox* getSpinBox() const { return spinBox; }
    /// The stored typed value (it follows the spin box).
    TypeDouble getValue() const { return value; }

signals:
    /// A variant holding a `TypeDouble`.
    void signalValueChange(QString key, QVariant value);

private slots:
    void slotValueChange(double newValue);

private:
    QString key;
    TypeDouble value;
    QPointer<QWidget> container;
    QVBoxLayout* layout = nullptr;
    QLabel* label = nullptr;
    QDoubleSpinBox* spinBox = nullptr;
};
