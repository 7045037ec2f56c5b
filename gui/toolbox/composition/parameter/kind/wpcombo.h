#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/composition/parameter/parameterwidget.h"

class QComboBox;

/// The editor of a choice: for a value-list parameter (modify type 3, any kind) one item per listed
/// value, the listed parameter as the item's user-role data; for a composition map (kind 4) one item
/// per combination name. Any other parameter throws "Unknown type".
class WORKPANES_EXPORT WPCombo : public ParameterWidget
{
    Q_OBJECT

public:
    enum Mode {
        ListValues = 0,
        CombinationNames = 1,
    };

    WPCombo(std::shared_ptr<Parameter> parameter, bool inPlace, QWidget* parent);
    ~WPCombo() override;

    void close() override;
    int getMode() const { return mode; }
    QComboBox* getComboBox() const { return comboBox; }

public slots:
    void changeParameter() override;

private:
    int mode = ListValues;
    QComboBox* comboBox = nullptr;
};
