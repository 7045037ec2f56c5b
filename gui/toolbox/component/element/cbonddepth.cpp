/*
 * Keeps two views of one depth rule in step: a preset combo and a relation combo with a value spin
 * box. The relation and value controls hold the actual rule, and a preset only writes into them.
 * Their change signals are forwarded as changeDepth, so presets and manual edits report the same
 * way. Opening the advanced section hides the presets, and closing it applies the current preset
 * again.
 */
#include "gui/toolbox/component/element/cbonddepth.h"

#include "gui/toolbox/component/cadvanced.h"
#include "system/logger/emessage.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QIcon>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QVariant>

namespace {

struct Preset
{
    const char* text;
    int value;
    BondDepth::DepthLevel relation;
};

// The presets in the order of the preset combo.
constexpr Preset presets[] = {
    {QT_TRANSLATE_NOOP("CBondDepth", "Level 1"), 1, BondDepth::Equal},
    {QT_TRANSLATE_NOOP("CBondDepth", "Level 2"), 2, BondDepth::Equal},
    {QT_TRANSLATE_NOOP("CBondDepth", "Level 1+"), 1, BondDepth::GreaterOrEqual},
    {QT_TRANSLATE_NOOP("CBondDepth", "Level 2-"), 2, BondDepth::LessOrEqual},
    {QT_TRANSLATE_NOOP("CBondDepth", "Level 2+"), 2, BondDepth::GreaterOrEqual},
};
constexpr int presetCount = int(sizeof(presets) / sizeof(presets[0]));

} // namespace

CBondDepth::CBondDepth(QWidget* parent) : CTool(parent)
{
    auto* layout = new QVBoxLayout();
    setLayout(layout);
    setTitle(tr("Bond level"));
    turnOnGroup();

    comboSimply = new QComboBox(this);
    for (const Preset& preset : presets)
        comboSimply->addItem(tr(preset.text));
    comboSimply->setCurrentIndex(2);
    // Connected only now: opening the editor applies no preset.
    connect(comboSimply, SIGNAL(currentIndexChanged(int)), this, SLOT(changeCurrentSimplyCombo(int)));
    layout->addWidget(comboSimply);

    comboLevel = new QComboBox(this);
    const QHash<int, QString> levels = BondDepth::getLevelList();
    for (auto it = levels.constBegin(); it != levels.constEnd(); ++it)
        comboLevel->addItem(QIcon(), it.value(), it.key());
    // Connected after the entries are added, because the first added entry becomes current and
    // would emit changeDepth.
    connect(comboLevel, SIGNAL(currentIndexChanged(int)), this, SIGNAL(changeDepth()));

    spinValue = new QSpinBox(this);
    spinValue->setMinimum(1);
    connect(spinValue, SIGNAL(valueChanged(int)), this, SIGNAL(changeDepth()));

    advanced = new CAdvanced(tr("Advanced settings"), this);
    layout->addWidget(advanced);
    advanced->addWidget(comboLevel);
    advanced->addWidget(spinValue);
    connect(advanced, SIGNAL(signalExpanded(bool)), this, SLOT(slotAdvancedExpanded(bool)));
}

int CBondDepth::getDepthValue()
{
    return spinValue->value();
}

void CBondDepth::setDepthValue(int value)
{
    // The spin box clamps what it gets: 0 becomes 1, and 150 becomes 99, the default maximum of
    // QSpinBox.
    spinValue->setValue(value);
}

BondDepth::DepthLevel CBondDepth::getDepthLevel() const
{
    // With no current entry the data is invalid and toInt() gives 0, which is then cast to a
    // relation.
    return static_cast<BondDepth::DepthLevel>(comboLevel->currentData().toInt());
}

void CBondDepth::setDepthLevel(BondDepth::DepthLevel level)
{
    comboLevel->setCurrentIndex(comboLevel->findData(int(level)));
}

int CBondDepth::getSimplyIndex() const
{
    return comboSimply->currentIndex();
}

void CBondDepth::setSimplyIndex(int index)
{
    // The preset is applied through the combo's signal, so setting the index that is already
    // current applies nothing.
    comboSimply->setCurrentIndex(index);
}

bool CBondDepth::isAdvancedMode() const
{
    return advanced->isChecked();
}

void CBondDepth::setAdvancedExpanded(bool expanded)
{
    advanced->setExpanded(expanded);
}

QList<QAction*> CBondDepth::getDepthActions()
{
    const int before = comboSimply->currentIndex();
    QList<QAction*> actions;
    for (int i = 0; i < presetCount; ++i) {
        // The preset is really applied so that its relation and value can be read back from the
        // controls. Setting the current index again emits no signal, so that case calls the slot
        // directly.
        if (comboSimply->currentIndex() == i)
            changeCurrentSimplyCombo(i);
        else
            comboSimply->setCurrentIndex(i);
        auto* action = new QAction(comboSimply->itemText(i), this);
        // For "Level 2-" this stores LessOrEqual and 2, in that order.
        action->setData(QVariantList{int(getDepthLevel()), getDepthValue()});
        actions.append(action);
    }
    comboSimply->setCurrentIndex(before);
    return actions;
}

void CBondDepth::changeCurrentSimplyCombo(int index)
{
    if (index < 0 || index >= presetCount) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nieprawidlowa wartość!!!"));
        return;
    }
    // Each control reports its own change. Going from "Level 1+" to "Level 2-" emits changeDepth
    // twice, first with the value 2 and the old relation.
    spinValue->setValue(presets[index].value);
    comboLevel->setCurrentIndex(comboLevel->findData(int(presets[index].relation)));
}

void CBondDepth::slotAdvancedExpanded(bool expanded)
{
    comboSimply->setVisible(!expanded);
    // Closing the section drops values set by hand, so the rule matches the preset that is visible
    // again.
    if (!expanded)
        changeCurrentSimplyCombo(comboSimply->currentIndex());
}
