#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/composition/parameter/parameterwidget.h"

class PBool;
class QButtonGroup;
class QRadioButton;

/// The editor of a yes/no parameter (PBool): the radio buttons "yes" and "no". Constant parameters
/// show their answer with both buttons disabled; only unlimited parameters (modify type 2) store a
/// released button's answer. Other modify types show the answer, enabled, without storing edits.
class WORKPANES_EXPORT WPBool : public ParameterWidget
{
    Q_OBJECT

public:
    WPBool(std::shared_ptr<Parameter> parameter, bool inPlace, QWidget* parent);
    ~WPBool() override;

    void close() override;
    QRadioButton* getYesButton() const { return yesButton; }
    QRadioButton* getNoButton() const { return noButton; }
    QButtonGroup* getButtonGroup() const { return buttonGroup; }

public slots:
    void changeParameter() override;

private:
    std::shared_ptr<PBool> boolValue;
    QButtonGroup* buttonGroup = nullptr;
    QRadioButton* yesButton = nullptr;
    QRadioButton* noButton = nullptr;
};
