#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/composition/parameter/parameterwidget.h"

class PValue;
class QDoubleSpinBox;

/// The editor of a number parameter (PValue): a spin box showing the value in the parameter's own
/// metric prefix, with its decimals, range and prefix-and-unit suffix. A typed value is stored in
/// that prefix. Constant parameters are read-only and grey.
class WORKPANES_EXPORT WPValue : public ParameterWidget
{
    Q_OBJECT

public:
    WPValue(std::shared_ptr<Parameter> parameter, bool inPlace, QWidget* parent);
    ~WPValue() override;

    void close() override;
    QDoubleSpinBox* getSpinBox() const { return spinBox; }

public slots:
    void changeParameter() override;

private:
    std::shared_ptr<PValue> value;
    QDoubleSpinBox* spinBox = nullptr;
};
