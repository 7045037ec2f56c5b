#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/composition/parameter/parameterwidget.h"

class PLabel;
class QLineEdit;

/// The editor of a short text parameter (PLabel): a line edit. Constant and combination-list
/// parameters (modify types 0, 4 and 5) are read-only and grey.
class WORKPANES_EXPORT WPLabel : public ParameterWidget
{
    Q_OBJECT

public:
    WPLabel(std::shared_ptr<Parameter> parameter, bool inPlace, QWidget* parent);
    ~WPLabel() override;

    void close() override;
    /// Shows the edited parameter's short text again (signals blocked).
    void updateCurrentValue() override;
    QLineEdit* getLineEdit() const { return lineEdit; }

public slots:
    void changeParameter() override;

private:
    /// Shows a value set by the program (not typed).
    void showText(const QString& text);

    std::shared_ptr<PLabel> label;
    QLineEdit* lineEdit = nullptr;
};
