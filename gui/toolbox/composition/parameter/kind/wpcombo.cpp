/*
 * Offers a fixed choice in a combo box and writes the chosen entry into the edited parameter. The
 * constructor picks the mode, fills the items and selects the current value before it connects the
 * signal, so building stores nothing. Each later change of index runs changeParameter(), and
 * close() copies a private copy back into the given parameter.
 */
#include "gui/toolbox/composition/parameter/kind/wpcombo.h"

#include "gui/toolbox/composition/parameter/kind/kindsupport.h"

#include "core/model/projects/parameters/pcompositionmap.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/parameters/pvalue.h"
#include "system/logger/emessage.h"

#include <QComboBox>

namespace {

const QString unsupportedKind = QStringLiteral("Nie obsługiwany typ parametru");

/// Assigns the value of source to target by the kind of target: value, label or composition map.
/// False for any other kind or when source is not of that kind.
bool assignByKind(const std::shared_ptr<Parameter>& target, const std::shared_ptr<Parameter>& source)
{
    if (!target || !source)
        return false;
    // The copy goes through the concrete class, since an assignment through Parameter would pick
    // the base class's operator. It takes over all that the class's assignment covers, not just
    // the value shown in the box.
    switch (target->getParameterKind()) {
    case Parameter::KindValue: {
        auto t = std::dynamic_pointer_cast<PValue>(target);
        auto s = std::dynamic_pointer_cast<PValue>(source);
        if (!t || !s)
            return false;
        *t = *s;
        return true;
    }
    case Parameter::KindLabel: {
        auto t = std::dynamic_pointer_cast<PLabel>(target);
        auto s = std::dynamic_pointer_cast<PLabel>(source);
        if (!t || !s)
            return false;
        *t = *s;
        return true;
    }
    case Parameter::KindCompositionMap: {
        auto t = std::dynamic_pointer_cast<PCompositionMap>(target);
        auto s = std::dynamic_pointer_cast<PCompositionMap>(source);
        if (!t || !s)
            return false;
        *t = *s;
        return true;
    }
    default:
        return false;
    }
}

} // namespace

WPCombo::WPCombo(std::shared_ptr<Parameter> parameter, bool inPlace, QWidget* parent)
    : ParameterWidget(parameter, inPlace, parent)
{
    // The list test comes first, so a composition map with modify type ValueList offers its listed
    // values and not its combination names. A null parameter fails both tests and throws, so the
    // lines below use it without a check.
    if (parameter && parameter->getModifyType() == Parameter::ValueList)
        mode = ListValues;
    else if (parameter && parameter->getParameterKind() == Parameter::KindCompositionMap)
        mode = CombinationNames;
    else
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_WRONG_KIND, 0, QStringLiteral("Unknown type"));

    // The kind is known only at run time here, while editedObject() needs it as a template
    // argument; hence clone().
    setTempParameter(inPlace ? parameter : parameter->clone());

    comboBox = new QComboBox(this);
    setModifyWidget(comboBox);

    if (mode == CombinationNames) {
        if (auto map = std::dynamic_pointer_cast<PCompositionMap>(parameter))
            for (const QString& name : map->getCombinationNames())
                comboBox->addItem(name, name);
    } else {
        // Null entries are skipped, so an item's index can differ from its place in the list: with
        // {a, null, b}, b is item 1. Code that reads the choice must go by the item's data, not
        // its index.
        for (const auto& listed : parameter->getValuesForCListType())
            if (listed)
                comboBox->addItem(listed->getShortContainDesc(), QVariant::fromValue(listed));
    }

    const QString current = parameter->getShortContainDesc();
    const int index = comboBox->findText(current, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        comboBox->setCurrentIndex(index);
    else
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie znaleziono ustawionej wartości: %1").arg(current));

    connect(comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &WPCombo::changeParameter);
}

WPCombo::~WPCombo() = default;

void WPCombo::close()
{
    if (isInPlace() || !getTempParameter())
        return;
    const auto edited = getTempParameter();
    switch (edited->getParameterKind()) {
    case Parameter::KindValue:
    case Parameter::KindLabel:
    case Parameter::KindCompositionMap:
        assignByKind(getParameter(), edited);
        break;
    default:
        ZOK_LOG(EMessage::ERR, unsupportedKind);
        break;
    }
}

void WPCombo::changeParameter()
{
    const auto edited = getTempParameter();
    if (!edited)
        return;
    ParameterList values;
    // Taken before the assignment below, which may replace the list of the edited parameter with
    // that of the chosen entry. In place, edited and getParameter() are the same object, so a
    // later read would come too late. The list is put back at the end, so the next change still
    // finds the choices.
    if (mode == ListValues)
        values = getParameter()->getValuesForCListType();

    const QVariant data = comboBox->currentData();
    switch (edited->getParameterKind()) {
    case Parameter::KindValue:
    case Parameter::KindLabel:
        // A listed value of another kind is left alone rather than assigned through a wrong type.
        if (!assignByKind(edited, data.value<std::shared_ptr<Parameter>>())) {
            ZOK_LOG(EMessage::ERR, unsupportedKind);
            return;
        }
        break;
    case Parameter::KindCompositionMap:
        if (auto map = std::dynamic_pointer_cast<PCompositionMap>(edited)) {
            // A listed value carries the parameter, a combination item its name.
            const auto listed = data.value<std::shared_ptr<Parameter>>();
            // For a name item the variant holds a plain string, which converts to a null parameter
            // pointer, so the string itself is used.
            map->setCurrentCombinationName(listed ? listed->getShortContainDesc() : data.toString());
        }
        break;
    default:
        ZOK_LOG(EMessage::ERR, unsupportedKind);
        return;
    }

    if (mode == ListValues)
        edited->setValuesForCListType(values);
    emit sigChange();
}
