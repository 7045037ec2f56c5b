#include "gui/toolbox/composition/parameter/dialogeditparameter.h"

#include "ui_dialogeditparameter.h"

#include "gui/toolbox/composition/parameter/parameterwidget.h"

#include "core/model/projects/parameters/parametermodifylistmanager.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/pcompositionmap.h"
#include "core/model/projects/parameters/pdescripton.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "library/libraries/librarymanager.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QTreeWidgetItem>

#include <algorithm>

namespace {

enum PageIndex : int {
    PAGE_DESCRIPTION = 0,
    PAGE_LABEL = 1,
    PAGE_VALUE = 2,
    PAGE_BOOL = 3,
    PAGE_NOT_SUPPORTED = 4,
    PAGE_COMBINATION_TABLE = 5,
    PAGE_COMPOSITION_MAP = 6,
};

/// Column 0 of a combination row keeps the name under this role and the composition numbers one above.
constexpr int NAME_ROLE = Qt::UserRole;
constexpr int NUMBERS_ROLE = Qt::UserRole + 1;

/// The data of the combo box's item at index read as an integer; 0 without an item.
int itemData(const QComboBox* combo, int index)
{
    return index < 0 || index >= combo->count() ? 0 : combo->itemData(index).toInt();
}

[[noreturn]] void throwNoListEntries(const QString& text)
{
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0, text);
}

std::shared_ptr<Parameter> entryOf(const QTreeWidgetItem* item)
{
    return item->data(1, Qt::UserRole).value<std::shared_ptr<Parameter>>();
}

} // namespace

DialogEditParameter::DialogEditParameter(LibraryManager* libraryManager, QWidget* parent)
    : QDialog(parent), libraryManager(libraryManager), ui(new Ui::DialogEditParameter)
{
    ParameterWidget::registerParameterMetaType();
    ui->setupUi(this);
    createComboType();
    createComboKind();
    createComboValue();
    QStringList keys = Parameter::getSpecialKeys();
    std::sort(keys.begin(), keys.end());
    ui->comboBoxEditKey->addItems(keys);
    ui->widgetList->hide();
    on_toolButtonValueDetails_clicked();
}

DialogEditParameter::~DialogEditParameter()
{
    delete ui;
}

// ---------------------------------------------------------------------------------------------- boxes

void DialogEditParameter::createComboType()
{
    ui->comboBox_P_Type->clear();
    ui->comboBox_P_Type->addItem(tr("Exchangeable"), int(Parameter::Exchangeable));
    ui->comboBox_P_Type->addItem(tr("Unlimited"), int(Parameter::Unlimited));
    ui->comboBox_P_Type->addItem(tr("Constant"), int(Parameter::Constant));
}

void DialogEditParameter::createComboKind()
{
    ui->comboBox_P_Kind->clear();
    ui->comboBox_P_Kind->addItem(tr("Label"), int(Parameter::KindLabel));
    ui->comboBox_P_Kind->addItem(tr("Description"), int(Parameter::KindDescription));
    ui->comboBox_P_Kind->addItem(tr("Value"), int(Parameter::KindValue));
    ui->comboBox_P_Kind->addItem(tr("Boolean"), int(Parameter::KindBool));
}

void DialogEditParameter::createComboValue()
{
    QComboBox* units = ui->comboBox_V_baseUnit;
    for (const auto& unit : PValue::getBaseUnitsTypes())
        units->addItem(unit.first, int(unit.second));
    // The combo box deletes a model it parents when it gets another: the items move to the proxy.
    QAbstractItemModel* source = units->model();
    auto* sorted = new QSortFilterProxyModel(units);
    source->setParent(sorted);
    sorted->setSourceModel(source);
    sorted->sort(0, Qt::AscendingOrder);
    units->setModel(sorted);
    units->setCurrentIndex(units->findData(int(PValue::Undefined)));

    QComboBox* prefixes = ui->comboBox_V_metricPrefixes;
    for (const auto& prefix : PValue::getMetricPrefixesTypes())
        prefixes->addItem(prefix.first, int(prefix.second));
    prefixes->setCurrentIndex(prefixes->findData(int(PValue::NoPrefix)));
}

void DialogEditParameter::setModifyListManager(std::shared_ptr<ParameterModifyListManager> manager)
{
    modifyListManager = std::move(manager);
    createComboType();
}

void DialogEditParameter::setEditable(EDITABLE mode)
{
    switch (mode) {
    case CONTENT_ONLY:
        for (QAbstractButton* button : ui->buttonGroupOwner->buttons())
            button->setEnabled(false);
        for (QAbstractButton* button : ui->buttonGroupInherited->buttons())
            button->setEnabled(false);
        ui->comboBoxEditKey->setEnabled(false);
        ui->comboBox_P_Type->setEnabled(false);
        ui->comboBox_P_Kind->setEnabled(false);
        break;
    case DEFINITION_ONLY:
        ui->groupBoxValue->setEnabled(false);
        ui->comboBox_P_Kind->setEnabled(false);
        break;
    default:
        break;
    }
}

void DialogEditParameter::setEnableList(bool visible)
{
    ui->widgetList->setVisible(visible);
}

QString DialogEditParameter::getKindNameByData(Parameter::ParameterKind kind) const
{
    const int index = ui->comboBox_P_Kind->findData(int(kind));
    return index < 0 ? QString() : ui->comboBox_P_Kind->itemText(index);
}

QString DialogEditParameter::getTypeNameByData(Parameter::ModifyType type) const
{
    const int index = ui->comboBox_P_Type->findData(int(type));
    return index < 0 ? QString() : ui->comboBox_P_Type->itemText(index);
}

QString DialogEditParameter::getOwnerNameByData(Parameter::Owner owner) const
{
    switch (owner) {
    case Parameter::OwnerModel3d:
        return ui->radioButtonOwnerModel3d->text();
    case Parameter::OwnerElectricScheme:
        return ui->radioButtonOwnerElectric->text();
    case Parameter::OwnerAll:
        return ui->radioButtonOwnerAll->text();
    default:
        ZOK_LOG(EMessage::INFO, QStringLiteral("Brak obsługi typu"));
        return QString();
    }
}

Parameter::Owner DialogEditParameter::getOwner() const
{
    if (ui->radioButtonOwnerAll->isChecked())
        return Parameter::OwnerAll;
    if (ui->radioButtonOwnerElectric->isChecked())
        return Parameter::OwnerElectricScheme;
    if (ui->radioButtonOwnerModel3d->isChecked())
        return Parameter::OwnerModel3d;
    ZOK_LOG(EMessage::ERR, QStringLiteral("Brak przypisanego właściciela"));
    return Parameter::OwnerAll;
}

void DialogEditParameter::setCurrentOwner(Parameter::Owner owner)
{
    switch (owner) {
    case Parameter::OwnerModel3d:
        ui->radioButtonOwnerModel3d->setChecked(true);
        break;
    case Parameter::OwnerElectricScheme:
        ui->radioButtonOwnerElectric->setChecked(true);
        break;
    case Parameter::OwnerAll:
        ui->radioButtonOwnerAll->setChecked(true);
        break;
    default:
        ZOK_LOG(EMessage::WARN, QStringLiteral("Brak obsługi typu"));
        break;
    }
}

int DialogEditParameter::currentKind() const
{
    return itemData(ui->comboBox_P_Kind, ui->comboBox_P_Kind->currentIndex());
}

int DialogEditParameter::currentType() const
{
    return itemData(ui->comboBox_P_Type, ui->comboBox_P_Type->currentIndex());
}

// ---------------------------------------------------------------------------------------------- pages

void DialogEditParameter::on_comboBox_P_Kind_currentIndexChanged(int index)
{
    const int kind = itemData(ui->comboBox_P_Kind, index);
    clearValueListData();
    switch (kind) {
    case Parameter::KindLabel:
        ui->stackedWidgetNewParameter->setCurrentIndex(PAGE_LABEL);
        break;
    case Parameter::KindDescription:
        ui->stackedWidgetNewParameter->setCurrentIndex(PAGE_DESCRIPTION);
        break;
    case Parameter::KindValue:
        ui->stackedWidgetNewParameter->setCurrentIndex(PAGE_VALUE);
        break;
    case Parameter::KindBool:
        ui->stackedWidgetNewParameter->setCurrentIndex(PAGE_BOOL);
        break;
    case Parameter::KindCompositionMap:
        ui->stackedWidgetNewParameter->setCurrentIndex(PAGE_COMPOSITION_MAP);
        break;
    default:
        ZOK_LOG(EMessage::INFO, QStringLiteral("Brak obsługi typu"));
        break;
    }
    checkIsSupported();
}

void DialogEditParameter::on_comboBox_P_Type_currentIndexChanged(int index)
{
    const int type = itemData(ui->comboBox_P_Type, index);
    if (!ui->comboBoxEditKey->isEnabled()) {
        ui->comboBoxEditKey->setEnabled(true);
        ui->comboBoxEditKey->setEditText(QString());
    }
    ui->widgetList->hide();
    if (type > Parameter::MaterialCombinationList) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Brak obsługi typu"));
    } else if (type == Parameter::ValueList) {
        ui->widgetList->show();
    } else if (type == Parameter::CombinationList) {
        createTreeWidgetForCombinationList(Parameter::CombinationList);
    } else if (type == Parameter::MaterialCombinationList) {
        ui->comboBoxEditKey->setEditText(QStringLiteral("materialCombination"));
        ui->comboBoxEditKey->setEnabled(false);
        createTreeWidgetForCombinationList(Parameter::MaterialCombinationList);
    }
    on_comboBox_P_Kind_currentIndexChanged(ui->comboBox_P_Kind->currentIndex());
}

void DialogEditParameter::checkIsSupported()
{
    const int kind = currentKind();
    const int type = currentType();
    supported = true;
    switch (type) {
    case Parameter::Exchangeable:
        supported = kind != Parameter::KindDescription && kind != Parameter::KindCompositionMap;
        break;
    case Parameter::Unlimited:
        supported = kind != Parameter::KindCompositionMap;
        break;
    case Parameter::ValueList:
        ui->widgetList->show();
        supported = kind == Parameter::KindLabel || kind == Parameter::KindValue;
        break;
    case Parameter::CombinationList:
    case Parameter::MaterialCombinationList:
        supported = kind == Parameter::KindLabel;
        if (supported)
            ui->stackedWidgetNewParameter->setCurrentIndex(PAGE_COMBINATION_TABLE);
        break;
    default:
        break;
    }
    if (kind == Parameter::KindCompositionMap)
        ui->widgetList->show();
    if (!supported) {
        ui->stackedWidgetNewParameter->setCurrentIndex(PAGE_NOT_SUPPORTED);
        ui->labelSuportedInfo->setText(
            tr("Parameter %1 does not support the type %2")
                .arg(ui->comboBox_P_Kind->currentText(), ui->comboBox_P_Type->currentText()));
        ui->widgetList->hide();
    }
}

void DialogEditParameter::on_toolButtonValueDetails_clicked()
{
    const bool show = ui->toolButtonValueDetails->arrowType() == Qt::RightArrow;
    ui->toolButtonValueDetails->setArrowType(show ? Qt::DownArrow : Qt::RightArrow);
    for (QWidget* w : {static_cast<QWidget*>(ui->labelDecimals), static_cast<QWidget*>(ui->label_V_max),
                       static_cast<QWidget*>(ui->label_V_min), static_cast<QWidget*>(ui->spinBoxDecimals),
                       static_cast<QWidget*>(ui->doubleSpinBox_V_max), static_cast<QWidget*>(ui->doubleSpinBox_V_min)})
        w->setVisible(show);
}

void DialogEditParameter::on_spinBoxDecimals_valueChanged(int decimals)
{
    ui->doubleSpinBox_V_max->setDecimals(decimals);
    ui->doubleSpinBox_V_min->setDecimals(decimals);
    ui->doubleSpinBox_V_value->setDecimals(decimals);
}

// ---------------------------------------------------------------------------------------------- loading

void DialogEditParameter::clearWidgets()
{
    edit = false;
    ui->comboBoxEditKey->setEditText(QString());
    ui->lineEdit_Label_Text->clear();
    ui->plainTextEdit_Descripton->clear();
    ui->treeWidgetCombinationValue->clear();
    result.reset();
}

void DialogEditParameter::editParameter(std::shared_ptr<Parameter> parameter)
{
    clearWidgets();
    edit = true;
    editedParameter = parameter;
    if (!parameter)
        return;

    const int kindIndex = ui->comboBox_P_Kind->findData(int(parameter->getParameterKind()));
    const int typeIndex = ui->comboBox_P_Type->findData(int(parameter->getModifyType()));
    if (kindIndex < 0 || typeIndex < 0)
        QMessageBox::warning(this, tr("Warning"), tr("Unknown parameter kind or modify type"), QMessageBox::Ok);
    ui->comboBox_P_Kind->setCurrentIndex(kindIndex);
    ui->comboBox_P_Type->setCurrentIndex(typeIndex);

    setCurrentOwner(parameter->getOwner());
    ui->comboBoxEditKey->setEditText(parameter->getKey());
    ui->radioButtonInheritedYes->setChecked(parameter->isInherited());
    ui->radioButtonInheritedNo->setChecked(!parameter->isInherited());

    switch (parameter->getParameterKind()) {
    case Parameter::KindLabel:
        if (auto p = std::dynamic_pointer_cast<PLabel>(parameter))
            ui->lineEdit_Label_Text->setText(p->getLabelText());
        break;
    case Parameter::KindDescription:
        if (auto p = std::dynamic_pointer_cast<PDescripton>(parameter))
            ui->plainTextEdit_Descripton->setPlainText(p->getDescripton());
        break;
    case Parameter::KindValue:
        if (auto p = std::dynamic_pointer_cast<PValue>(parameter)) {
            ui->spinBoxDecimals->setValue(p->getDecimals());
            ui->doubleSpinBox_V_max->setValue(p->getMax());
            ui->doubleSpinBox_V_min->setValue(p->getMin());
            ui->doubleSpinBox_V_value->setValue(p->getValueWithCurrentPrefix());
            ui->comboBox_V_baseUnit->setCurrentIndex(ui->comboBox_V_baseUnit->findData(int(p->getBaseUnits())));
            ui->comboBox_V_metricPrefixes->setCurrentIndex(
                ui->comboBox_V_metricPrefixes->findData(int(p->getMetricPrefixes())));
            ui->toolButtonValueEmpty->setChecked(p->isEmptyValue());
        }
        break;
    case Parameter::KindBool:
        if (auto p = std::dynamic_pointer_cast<PBool>(parameter)) {
            ui->radioButtonBoolYes->setChecked(p->getValue());
            ui->radioButtonBoolNo->setChecked(!p->getValue());
        }
        break;
    case Parameter::KindCompositionMap:
        updateValueList(parameter);
        setDefaultInValueList(parameter);
        break;
    default:
        ZOK_LOG(EMessage::INFO, QStringLiteral("Brak obsługi typu"));
        break;
    }

    switch (parameter->getModifyType()) {
    case Parameter::ValueList:
        updateValueList(parameter);
        setDefaultInValueList(parameter);
        break;
    case Parameter::CombinationList:
    case Parameter::MaterialCombinationList:
        createTreeWidgetForCombinationList(parameter);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------- value list

void DialogEditParameter::clearValueListData()
{
    QTreeWidget* tree = ui->treeWidgetList;
    if (defaultValueGroup)
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (auto* radio = qobject_cast<QAbstractButton*>(tree->itemWidget(tree->topLevelItem(i), 0)))
                defaultValueGroup->removeButton(radio);
    tree->clear();
}

QTreeWidgetItem* DialogEditParameter::addValueListRow()
{
    QTreeWidget* tree = ui->treeWidgetList;
    auto* item = new QTreeWidgetItem(tree);
    if (!defaultValueGroup) {
        defaultValueGroup = new QButtonGroup(tree);
        defaultValueGroup->setExclusive(true);
    }
    // The first row of the list is the default.
    auto* radio = new QRadioButton(tree);
    defaultValueGroup->addButton(radio);
    if (!defaultValueGroup->checkedButton())
        radio->setChecked(true);
    tree->setItemWidget(item, 0, radio);
    return item;
}

void DialogEditParameter::addValueToList(std::shared_ptr<Parameter> entry)
{
    if (!entry)
        return;
    QTreeWidget* tree = ui->treeWidgetList;
    const QString text = entry->getShortContainDesc();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(1) == text) {
            ZOK_LOG(EMessage::INFO, QStringLiteral("Próba dodania tej samej wartości"));
            return;
        }
    }
    QTreeWidgetItem* item = addValueListRow();
    item->setText(1, text);
    item->setData(1, Qt::UserRole, QVariant::fromValue(entry));
}

void DialogEditParameter::addValueToList(const QString& name, const QList<int>& compositions)
{
    QTreeWidget* tree = ui->treeWidgetList;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->data(0, NAME_ROLE).toString() == name) {
            ZOK_LOG(EMessage::INFO, QStringLiteral("Próba dodania tej samej wartości"));
            return;
        }
    }
    QTreeWidgetItem* item = addValueListRow();
    QStringList numbers;
    QVariantList numberData;
    for (int n : compositions) {
        numbers.append(QString::number(n));
        numberData.append(n);
    }
    item->setText(1, QStringLiteral("%1: %2").arg(name, numbers.join(QStringLiteral(", "))));
    item->setData(0, NAME_ROLE, name);
    item->setData(0, NUMBERS_ROLE, numberData);
}

std::shared_ptr<Parameter> DialogEditParameter::createParameterListLabel() const
{
    return std::make_shared<PLabel>(Parameter::ModifyType(currentType()), getOwner(),
                                    ui->radioButtonInheritedYes->isChecked(), ui->comboBoxEditKey->currentText(),
                                    ui->lineEdit_Label_Text->text());
}

std::shared_ptr<Parameter> DialogEditParameter::createParameterListValue() const
{
    auto value = std::make_shared<PValue>(
        Parameter::ModifyType(currentType()), getOwner(), ui->radioButtonInheritedYes->isChecked(),
        ui->comboBoxEditKey->currentText(), float(ui->doubleSpinBox_V_value->value()),
        PValue::BaseUnits(ui->comboBox_V_baseUnit->currentData().toInt()),
        PValue::MetricPrefixes(ui->comboBox_V_metricPrefixes->currentData().toInt()), true);
    value->setMin(float(ui->doubleSpinBox_V_min->value()));
    value->setMax(float(ui->doubleSpinBox_V_max->value()));
    value->setDecimals(ui->spinBoxDecimals->value());
    return value;
}

void DialogEditParameter::addCurrentToList(bool empty)
{
    switch (currentKind()) {
    case Parameter::KindLabel:
    case Parameter::KindValue: {
        auto entry = currentKind() == Parameter::KindLabel ? createParameterListLabel() : createParameterListValue();
        if (empty)
            entry->setEmptyValue(true);
        addValueToList(entry);
        break;
    }
    case Parameter::KindCompositionMap:
        if (empty)
            addValueToList(QString(), QList<int>());
        else
            addValueToList(ui->lineEditCompositionsMapCombinationName->text(),
                           ui->widgetCompositionsMapCompositions->getCompositionPathIndexes());
        break;
    case Parameter::KindDescription:
        throwNoListEntries(QStringLiteral("Not implemented for description"));
    case Parameter::KindBool:
        throwNoListEntries(QStringLiteral("Not implemented for bool"));
    default:
        throwNoListEntries(QStringLiteral("Not implemented"));
    }
}

void DialogEditParameter::on_toolButtonAddToList_clicked()
{
    addCurrentToList(false);
}

void DialogEditParameter::on_toolButtonAddEmptyToList_clicked()
{
    addCurrentToList(true);
}

void DialogEditParameter::on_toolButtonRemoveFromList_clicked()
{
    QTreeWidget* tree = ui->treeWidgetList;
    for (QTreeWidgetItem* item : tree->selectedItems()) {
        if (auto* radio = qobject_cast<QAbstractButton*>(tree->itemWidget(item, 0)))
            if (defaultValueGroup)
                defaultValueGroup->removeButton(radio);
        delete item;
    }
    QTreeWidgetItem* chosen = nullptr;
    for (int i = 0; i < tree->topLevelItemCount() && !chosen; ++i)
        if (tree->topLevelItem(i)->text(1).isEmpty())
            chosen = tree->topLevelItem(i);
    if (!chosen && tree->topLevelItemCount() > 0)
        chosen = tree->topLevelItem(0);
    if (chosen)
        if (auto* radio = qobject_cast<QAbstractButton*>(tree->itemWidget(chosen, 0)))
            radio->setChecked(true);
}

void DialogEditParameter::updateValueList(std::shared_ptr<Parameter> parameter)
{
    if (parameter->getModifyType() == Parameter::ValueList) {
        clearValueListData();
        for (const auto& entry : parameter->getValuesForCListType())
            addValueToList(entry);
    } else if (parameter->getParameterKind() == Parameter::KindCompositionMap) {
        clearValueListData();
        if (auto map = std::dynamic_pointer_cast<PCompositionMap>(parameter))
            for (const QString& name : map->getCombinationNames())
                addValueToList(name, map->getCompositions(name));
    } else {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Błędny typ parametru"));
    }
}

void DialogEditParameter::setDefaultInValueList(std::shared_ptr<Parameter> parameter)
{
    QTreeWidget* tree = ui->treeWidgetList;
    const bool map = parameter->getParameterKind() == Parameter::KindCompositionMap;
    const QString current = parameter->getShortContainDesc();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        bool match = false;
        if (map) {
            match = item->data(0, NAME_ROLE).toString() == current;
        } else {
            const auto entry = entryOf(item);
            match = entry && Parameter::isEqual(entry->clone(), parameter->clone());
        }
        if (match) {
            if (auto* radio = qobject_cast<QAbstractButton*>(tree->itemWidget(item, 0)))
                radio->setChecked(true);
            return;
        }
    }
    ZOK_LOG(EMessage::WARN, QStringLiteral("Nie znaleziono wartości domyślnej!"));
}

// ---------------------------------------------------------------------------------------------- combinations

void DialogEditParameter::addCombinationRow(const QString& name, bool materials, const QString& value)
{
    QTreeWidget* table = ui->treeWidgetCombinationValue;
    auto* item = new QTreeWidgetItem(table);
    item->setText(1, name);
    auto* combo = new QComboBox(table);
    if (materials) {
        combo->setEditable(false);
        combo->addItem(QString());
        if (libraryManager) {
            const auto all = libraryManager->getAllMaterials();
            QSet<QString> added;
            for (auto it = all.constBegin(); it != all.constEnd(); ++it)
                if (!added.contains(it.key())) {
                    added.insert(it.key());
                    combo->addItem(it.key());
                }
        }
        combo->setCurrentIndex(value.isEmpty() ? 0 : combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
    } else {
        combo->setEditable(true);
        combo->setEditText(value);
    }
    table->setItemWidget(item, 0, combo);
}

void DialogEditParameter::createTreeWidgetForCombinationList(std::shared_ptr<Parameter> parameter)
{
    ui->treeWidgetCombinationValue->clear();
    if (!modifyListManager)
        return;
    const bool materials = parameter->getModifyType() == Parameter::MaterialCombinationList;
    for (const QString& name : modifyListManager->getCombinationList()) {
        // A material the libraries do not know leaves the box without selection.
        addCombinationRow(name, materials, modifyListManager->getValueForCombination(parameter, name));
    }
}

void DialogEditParameter::createTreeWidgetForCombinationList(Parameter::ModifyType type)
{
    if (!modifyListManager)
        return;
    ui->treeWidgetCombinationValue->clear();
    for (const QString& name : modifyListManager->getCombinationList())
        addCombinationRow(name, type == Parameter::MaterialCombinationList, QString());
}

// ---------------------------------------------------------------------------------------------- save

bool DialogEditParameter::checkIsCorrect()
{
    const QString key = ui->comboBoxEditKey->currentText();
    if (modifyListManager && !edit) {
        for (const auto& p : modifyListManager->getAllParameters()) {
            if (p && p->getKey() == key) {
                QMessageBox::warning(this, tr("Error"), tr("Key parameter: %1 already exists").arg(key),
                                     QMessageBox::Ok);
                return false;
            }
        }
    }
    const int type = currentType();
    if ((type == Parameter::CombinationList || type == Parameter::MaterialCombinationList) &&
        ui->radioButtonInheritedYes->isChecked()) {
        QMessageBox::warning(this, tr("Error"), tr("Combination list parameter type can not be inherited!"),
                             QMessageBox::Ok);
        return false;
    }
    return true;
}

void DialogEditParameter::done(int code)
{
    if (code != QDialog::Accepted) {
        result.reset();
        QDialog::done(code);
        return;
    }
    // A loaded parameter of a kind or modify type the boxes do not offer leaves a box without
    // selection, which reads as label or constant: saving would silently turn it into another
    // parameter and drop its lists. The user picks both explicitly or cancels.
    if (ui->comboBox_P_Kind->currentIndex() < 0 || ui->comboBox_P_Type->currentIndex() < 0) {
        QMessageBox::warning(this, tr("Warning"), tr("Unknown parameter kind or modify type"), QMessageBox::Ok);
        return;
    }
    if (!checkIsCorrect())
        return;
    if (!supported) {
        result.reset();
        QDialog::done(code);
        return;
    }
    buildResult();
    QDialog::done(code);
}

void DialogEditParameter::buildResult()
{
    const auto type = Parameter::ModifyType(currentType());
    const Parameter::Owner owner = getOwner();
    const bool inherited = ui->radioButtonInheritedYes->isChecked();
    const QString key = ui->comboBoxEditKey->currentText();
    QTreeWidget* list = ui->treeWidgetList;

    result.reset();
    switch (currentKind()) {
    case Parameter::KindLabel: {
        auto label = std::make_shared<PLabel>(type, owner, inherited, key, ui->lineEdit_Label_Text->text());
        if (label->getShortContainDesc().isEmpty())
            label->setEmptyValue(true);
        result = label;
        break;
    }
    case Parameter::KindDescription:
        result =
            std::make_shared<PDescripton>(type, owner, inherited, key, ui->plainTextEdit_Descripton->toPlainText());
        break;
    case Parameter::KindValue:
        result = createParameterListValue();
        if (ui->toolButtonValueEmpty->isChecked())
            result->setEmptyValue(true);
        break;
    case Parameter::KindBool:
        result = std::make_shared<PBool>(type, owner, inherited, key, ui->radioButtonBoolYes->isChecked());
        break;
    case Parameter::KindCompositionMap: {
        auto map = std::make_shared<PCompositionMap>(type, owner, inherited, key);
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            const QString name = item->data(0, NAME_ROLE).toString();
            map->addCombination(name, item->data(0, NUMBERS_ROLE).toList());
            auto* radio = qobject_cast<QAbstractButton*>(list->itemWidget(item, 0));
            if (radio && radio->isChecked())
                map->setCurrentCombinationName(name);
        }
        result = map;
        break;
    }
    default:
        break;
    }
    if (!result)
        return;

    if (type == Parameter::ValueList) {
        ParameterList entries;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            const auto entry = entryOf(item);
            if (!entry)
                continue;
            auto* radio = qobject_cast<QAbstractButton*>(list->itemWidget(item, 0));
            if (radio && defaultValueGroup && radio == defaultValueGroup->checkedButton()) {
                if (auto target = std::dynamic_pointer_cast<PValue>(result)) {
                    if (auto source = std::dynamic_pointer_cast<PValue>(entry))
                        *target = *source;
                } else if (auto target = std::dynamic_pointer_cast<PLabel>(result)) {
                    if (auto source = std::dynamic_pointer_cast<PLabel>(entry))
                        *target = *source;
                }
            }
            entries.append(entry);
        }
        clearValueListData();
        result->setKey(key);
        result->setInherited(inherited);
        result->setOwner(owner);
        for (const auto& entry : entries) {
            entry->setKey(key);
            entry->setInherited(inherited);
        }
        result->setValuesForCListType(entries);
    } else if (type == Parameter::CombinationList || type == Parameter::MaterialCombinationList) {
        QTreeWidget* table = ui->treeWidgetCombinationValue;
        ParameterList labels;
        QList<QPair<QString, QString>> values; // value, combination
        for (int i = 0; i < table->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = table->topLevelItem(i);
            auto* combo = qobject_cast<QComboBox*>(table->itemWidget(item, 0));
            const QString value = combo ? combo->currentText() : QString();
            labels.append(std::make_shared<PLabel>(type, owner, false, key, value));
            values.append({value, item->text(1)});
        }
        result->setValuesForCListType(labels);
        if (modifyListManager) {
            if (edit && editedParameter)
                modifyListManager->removeParameter(editedParameter);
            modifyListManager->addParameter(result);
            for (const auto& pair : values)
                modifyListManager->saveParameterValueForCombination(pair.second, key, pair.first);
        }
    }
}
