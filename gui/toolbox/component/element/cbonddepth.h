#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/ctool.h"

#include "core/model/projects/bonddepth.h"

#include <QList>

class CAdvanced;
class QAction;
class QComboBox;
class QSpinBox;

/// The depth rule of a bond (a level value and a relation), chosen through five presets ("Level 1" to
/// "Level 2+") or, in the "Advanced settings" section, through a relation and a value.
class WORKPANES_EXPORT CBondDepth : public CTool
{
    Q_OBJECT

public:
    explicit CBondDepth(QWidget* parent = nullptr);

    virtual int getDepthValue();
    virtual void setDepthValue(int value);

    BondDepth::DepthLevel getDepthLevel() const;
    /// Selects the relation entry of that data; none is current when no entry matches.
    void setDepthLevel(BondDepth::DepthLevel level);
    int getSimplyIndex() const;
    void setSimplyIndex(int index);
    bool isAdvancedMode() const;
    void setAdvancedExpanded(bool expanded);
    /// One action per preset (parent: this editor), data the relation and the value it applies; the
    /// preset current before the call is current again afterwards.
    QList<QAction*> getDepthActions();

    QComboBox* getLevelCombo() const { return comboLevel; }
    QComboBox* getSimplyCombo() const { return comboSimply; }
    QSpinBox* getValueSpin() const { return spinValue; }
    CAdvanced* getAdvanced() const { return advanced; }

public slots:
    /// Applies the preset of that index (value, then relation); any other index is refused.
    void changeCurrentSimplyCombo(int index);
    void slotAdvancedExpanded(bool expanded);

signals:
    void changeDepth();

private:
    QComboBox* comboLevel = nullptr;
    QComboBox* comboSimply = nullptr;
    QSpinBox* spinValue = nullptr;
    CAdvanced* advanced = nullptr;
};
