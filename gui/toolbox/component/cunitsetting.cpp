/*
 * Fills a combo box with the known length units and turns a selection into a Unit that is passed
 * on by signal.
 */
#include "gui/toolbox/component/cunitsetting.h"

#include "gui/toolbox/component/unitdisplay.h"

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

CUnitSetting::CUnitSetting(QWidget* parent) : CTool(parent)
{
    unit = unitdisplay::unitFromSetting(QStringLiteral("Project/Units of length"));
    turnOffGroup();
    setTitle(QApplication::translate("QApplication", "Unit of length"));
    layout = new QVBoxLayout(this);
    unitList = new QComboBox(this);
    layout->addWidget(unitList);

    // Listed by type number, so that the order is the same in every run.
    const QHash<QString, int> types = Unit::getTypes();
    std::vector<std::pair<int, QString>> entries;
    for (auto it = types.cbegin(); it != types.cend(); ++it)
        entries.emplace_back(it.value(), it.key());
    // Pairs compare by their first member, so entries follow the type number and not the name.
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries)
        unitList->addItem(QIcon(), entry.second, entry.first);

    // Selected before the connection below, so building the widget emits no changeUnit.
    unitList->setCurrentIndex(unitList->findData(static_cast<int>(unit.getType())));
    connect(unitList, SIGNAL(currentIndexChanged(int)), this, SLOT(slotChangeUnit(int)));
}

void CUnitSetting::setUnitType(Unit::UnitType type)
{
    unitList->setCurrentIndex(unitList->findData(static_cast<int>(type)));
}

void CUnitSetting::addWidget(QWidget* widget)
{
    layout->addWidget(widget);
}

void CUnitSetting::slotChangeUnit(int comboIndex)
{
    const QVariant data = unitList->itemData(comboIndex);
    // findData() gives -1 for an unlisted type, which clears the selection. That index has no
    // data, so the old unit stays and nothing is emitted.
    if (!data.isValid())
        return;
    const int type = data.toInt();
    // Keeps the cast below within the enumeration's range from MILIMETER to KILOMETER.
    if (type < Unit::MILIMETER || type > Unit::KILOMETER)
        return;
    unit.setType(static_cast<Unit::UnitType>(type));
    emit changeUnit(unit);
}
