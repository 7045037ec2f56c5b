/*
 * Keeps an initial value and an optional chosen value side by side, with getVariant() preferring
 * the chosen one. A user edit stores the chosen value, lets ObjectEdited write it to the object
 * and then emits valueChange; the quiet setters stop after storing. Entries of a slider group have
 * no ObjectEdited of their own, so their edits are applied and reported through the group.
 */
#include "gui/toolbox/factor.h"

#include "core/model/color.h"
#include "gui/widgets/qtoverload/pushbutton.h"

#include <QColor>
#include <QColorDialog>

namespace {
// Initialised at load time for the side effect of registering the types; the constructor mentions
// both constants only to avoid unused warnings.
const int stringVariantPairId = qRegisterMetaType<StringVariantPair>("StringVariantPair");
const int typeObjectId = qRegisterMetaType<ObjectEdited::TypeObject>("ObjectEdited::TypeObject");
} // namespace

Factor::Factor(QString describe, QVariant value, int max, void* object, ObjectEdited::TypeObject typeObject,
               FactorType type)
    : describe(std::move(describe)), value(std::move(value)), type(type), max(max)
{
    Q_UNUSED(stringVariantPairId)
    Q_UNUSED(typeObjectId)
    objectEdited = new ObjectEdited(object, typeObject, this);
    connect(objectEdited, &ObjectEdited::signalReload, this, &Factor::signalReload);
    if (type == SliderGroupFactor) {
        entries = new QList<Factor*>();
        // Reads the member because the parameter of the same name has been moved from. Pairs ("A",
        // 10) and ("B", 20) give two entries that point back to this group and take its max. A
        // value of another type gives an empty list, not a null one.
        const StringVariantPair pairs = this->value.value<StringVariantPair>();
        for (const auto& pair : pairs)
            entries->append(new Factor(pair.first, pair.second, this, EntryFactor));
    }
}

Factor::Factor(QString describe, QVariant value, void* object, ObjectEdited::TypeObject typeObject, FactorType type)
    : Factor(std::move(describe), std::move(value), 0, object, typeObject, type)
{
}

Factor::Factor(QString describe, QVariant value, QHash<QString, int> possibleVariants, void* object,
               ObjectEdited::TypeObject typeObject, FactorType type)
    : Factor(std::move(describe), std::move(value), 0, object, typeObject, type)
{
    this->possibleVariants = new QHash<QString, int>(std::move(possibleVariants));
}

Factor::Factor(QString describe, QVariant value, Factor* groupFactor, FactorType type)
    : groupFactor(groupFactor), describe(std::move(describe)), value(std::move(value)), type(type),
      max(groupFactor ? groupFactor->max : 0)
{
}

Factor::Factor() = default;

Factor::~Factor()
{
    // Entries are created without a QObject parent, so the group must delete them; qDeleteAll
    // frees the elements but not the list.
    if (entries)
        qDeleteAll(*entries);
    delete entries;
    delete possibleVariants;
}

QVariant Factor::getVariant() const
{
    // Validity, not content, marks a choice: with an initial 5, a chosen 0 is valid and is
    // returned.
    return changedValue.isValid() ? changedValue : value;
}

void Factor::apply()
{
    // The object is edited before the signal, so listeners react to a change already handed over.
    if (objectEdited)
        objectEdited->changeValue(this, false);
    emit valueChange(this);
}

void Factor::intChange(int v)
{
    // An equal value ends here, so a control that echoes the current number starts no new edit.
    // stringChange() has no such test and applies on each call.
    const QVariant current = getVariant();
    if (current.isValid() && current.toInt() == v)
        return;
    changedValue = v;
    // Listeners receive the group, not the entry that moved.
    if (type == EntryFactor && groupFactor) {
        if (groupFactor->objectEdited)
            groupFactor->objectEdited->changeValue(groupFactor, false);
        emit groupFactor->valueChange(groupFactor);
        return;
    }
    apply();
}

void Factor::stringChange(QString text)
{
    changedValue = text;
    apply();
}

QString Factor::colorStyleSheet(const QColor& color)
{
    return QStringLiteral("background-color: rgb(%1, %2, %3 );").arg(color.red()).arg(color.green()).arg(color.blue());
}

void Factor::colorChange(PushButton* button)
{
    const QColor chosen = QColorDialog::getColor(getVariant().value<QColor>(), nullptr, QString());
    if (!chosen.isValid())
        return; // cancelled: the colour, the material type and the form stay as they were
    if (button)
        button->setStyleSheet(colorStyleSheet(chosen));
    changedValue = chosen;
    apply();
}

void Factor::intSet(int v)
{
    const QVariant current = getVariant();
    if (current.isValid() && current.toInt() == v)
        return;
    changedValue = v;
}

void Factor::colorSet(Color color)
{
    if (type != ColorFactor)
        return;
    // Components are clamped to 0..1, so 1.2 becomes 1.0, and the colour is made opaque.
    const QColor c = QColor::fromRgbF(qBound(0.0f, color.getRed(), 1.0f), qBound(0.0f, color.getGreen(), 1.0f),
                                      qBound(0.0f, color.getBlue(), 1.0f), 1.0);
    if (getVariant().value<QColor>() != c)
        changedValue = c;
}

void Factor::clearChange()
{
    // Cleared first, so getVariant() already gives the initial value when ObjectEdited runs. No
    // valueChange follows.
    changedValue = QVariant();
    if (objectEdited)
        objectEdited->changeValue(this, true);
}

void Factor::refreshValue()
{
    if (objectEdited)
        objectEdited->reloadValue(this);
}

void Factor::reload(ObjectEdited::TypeObject typeObject)
{
    emit signalReloadFactor(typeObject);
}
