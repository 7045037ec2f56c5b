// Composition parameters: the dynamic ones, inheritance from sub-compositions, the collected lists,
// names, parameter flags, the electric symbol slots and materials.

#include "core/model/projects/composition.h"

#include "core/model/material.h"
#include "core/model/models/model.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/pricemanager.h"
#include "system/settings/settings.h"
#include "system/settings/types/typedouble.h"
#include "system/system.h"

namespace {

const QString KEY_NAME = QStringLiteral("DYNcompositionName");
const QString KEY_TRANSLATED_NAME = QStringLiteral("DYNcompositionTrName");
const QString KEY_PRICE = QStringLiteral("DYNcompositionPrice");
// Unlike the three keys above, this one is only looked up, to find the code the price is asked
// for.
const QString KEY_CATALOGUE_CODE = QStringLiteral("cdn_code");

} // namespace

// Builds a new table on each call, so the values follow the current name and price. The price
// entry is missing if the composition has no code parameter or the price manager finds no price
// for it.
ParametersContainer::ParameterTable Composition::createDynamicParameters() const
{
    ParameterTable table;
    table.insert(KEY_NAME, createDynamicParameter(KEY_NAME, compositionName));
    table.insert(KEY_TRANSLATED_NAME, createDynamicParameter(KEY_TRANSLATED_NAME, getCompositionTranslateName()));
    const std::shared_ptr<Parameter> code = getMyParameters().value(KEY_CATALOGUE_CODE);
    if (code) {
        double price = 0.0;
        QString currency;
        if (PriceManager::getInstance()->getPrice(code->getShortContainDesc(), price, currency))
            table.insert(KEY_PRICE, createDynamicParameter(KEY_PRICE, price, PMoney::getCurrencyByStr(currency)));
    }
    return table;
}

// Joins the composition's own inherited parameters with those its children hand up, recursively.
// Each call rebuilds inheritedParametersCache here and in every sub-composition. If source is
// given, it is replaced by a map from each key to this composition or to the direct child that
// delivered it, even if the parameter comes from deeper down.
ParameterList Composition::getAllInheritedParameters(QHash<QString, CompositionPtr>* source)
{
    inheritedParametersCache.clear();
    ParameterList inherited;
    ParameterList ordinary;
    QHash<QString, CompositionPtr> sources;
    for (const std::shared_ptr<Parameter>& p : getParameters(false)) {
        // Parameters taken over from elsewhere are neither collected nor, in the check further
        // down, allowed to block a child's parameter of the same key.
        if (p->isInheritedFromOther())
            continue;
        if (p->isInherited()) {
            inherited.append(p);
            sources.insert(p->getKey(), shared_from_this());
        } else {
            ordinary.append(p);
        }
    }

    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children) {
        for (const std::shared_ptr<Parameter>& q : child->getAllInheritedParameters()) {
            const QString key = q->getKey();
            const std::shared_ptr<Parameter> mine = findParameter(key, false);
            if (mine && !mine->isInheritedFromOther())
                continue; // this composition's own parameter wins
            // Nothing is done if an equal parameter is already present, so the first child that
            // delivered the key stays its source.
            const std::shared_ptr<Parameter> present = Parameter::findParameter(key, inherited + ordinary);
            if (!present) {
                inherited.append(q);
                sources.insert(key, child);
                // Only keys that come from a child enter the cache, with that child's library key
                // and data index; own parameters do not appear in it.
                inheritedParametersCache.insert(
                    key, qMakePair(child->cuid.getLibraryKey(), child->parentCompositionDataIndex));
            } else if (!Parameter::isEqual(present, q)) {
                // Children that disagree hand the key up from none of them.
                Parameter::removeParameter(inherited, key);
                sources.remove(key);
                inheritedParametersCache.remove(key);
            }
        }
    }
    if (source)
        *source = sources;
    return inherited;
}

QHash<QString, QPair<qint32, qint32>> Composition::getFromInheritedParameters()
{
    // Called only because it refills the cache; the returned list is not needed.
    getAllInheritedParameters();
    return inheritedParametersCache;
}

ParameterList Composition::getAllParameters()
{
    ParameterList all;
    for (const std::shared_ptr<Parameter>& p : getParameters(false)) {
        // Own inherited parameters are skipped here because getAllInheritedParameters returns them
        // below; they would otherwise appear twice.
        if (!p->isInherited() && !p->isInheritedFromOther())
            all.append(p);
    }
    return all + getAllInheritedParameters();
}

ParameterList Composition::getAllExchangeParameters()
{
    ParameterList all;
    for (const std::shared_ptr<Parameter>& p : getAllInheritedParameters()) {
        if (p->getModifyType() == Parameter::Exchangeable)
            all.append(p);
    }
    for (const std::shared_ptr<Parameter>& p : getExchangeParameters()) {
        // Own inherited parameters can already have come in through the first loop, so only the
        // others are added here.
        if (!p->isInherited())
            all.append(p);
    }
    return all;
}

QStringList Composition::getAllCompositionNames() const
{
    // The own name comes first, then each child's subtree in order. Equal names are kept, one for
    // each composition.
    QStringList names{compositionName};
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        names += child->getAllCompositionNames();
    return names;
}

void Composition::requiredLibraries(QList<qint32>& keys) const
{
    // A library key of -1 stands for no library. Keys are appended to what the caller passed in,
    // and a library used several times is listed several times.
    if (cuid.getLibraryKey() != -1)
        keys.append(cuid.getLibraryKey());
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children)
        child->requiredLibraries(keys);
}

QString Composition::getCompositionTranslateName() const
{
    return System::getInstance()->libraryTranslateFunction(QStringLiteral("Composition"), compositionName);
}

void Composition::updateCompositionName()
{
    if (const std::shared_ptr<Parameter> name = findParameter(QStringLiteral("compositionName"), false))
        compositionName = name->getShortContainDesc();
}

bool Composition::isVirtual() const
{
    return parameterToBool(QStringLiteral("virtualComposition"));
}

bool Composition::isUser() const
{
    // The answer depends on the current content: a composition stops being a user one as soon as
    // it has a model of its own.
    return !isFromLibrary() && !isVirtual() && models.isEmpty();
}

bool Composition::isElectricSymbol() const
{
    // The mere presence of the parameter counts, not its value; isFrontElement, in contrast, needs
    // a true value.
    return containsParameter(QStringLiteral("electricSymbol"));
}

bool Composition::isFrontElement() const
{
    // The cast gives null for a missing parameter and for one that is not a PBool, and both count
    // as not front.
    const auto front = std::dynamic_pointer_cast<PBool>(findParameter(QStringLiteral("front"), false));
    return front && front->getValue();
}

std::shared_ptr<ElectricSymbol> Composition::getElectricSymbol(int symbolType) const
{
    // Type 0 is the first slot and any other number the second.
    return symbolType == 0 ? electricSymbol : secondElectricSymbol;
}

void Composition::setElectricSymbol(std::shared_ptr<ElectricSymbol> symbol, int symbolType)
{
    (symbolType == 0 ? electricSymbol : secondElectricSymbol) = std::move(symbol);
}

// Here and in removeElectricSymbol, true means the first slot. A symbolType must not be passed on
// directly: 0 would convert to false and address the second slot.
bool Composition::hasElectricSymbol(bool first) const
{
    return (first ? electricSymbol : secondElectricSymbol) != nullptr;
}

void Composition::removeElectricSymbol(bool first)
{
    (first ? electricSymbol : secondElectricSymbol).reset();
}

void Composition::setCurrentMaterial(Material& material)
{
    // Without transparency the new material is simply set. Otherwise its own transparency has to
    // be saved before the configured one replaces it, so that resetTransparency can restore the
    // new material and not the previous one.
    if (!transparencyOn) {
        for (const std::shared_ptr<Model>& model : models)
            model->setCurrentMaterial(material, true);
        return;
    }
    const float transparency = Settings::getInstance()
                                   ->getValue(QStringLiteral("Designer3D/Transparency value"))
                                   .value<TypeDouble>()
                                   .getValue();
    for (const std::shared_ptr<Model>& model : models) {
        // The false leaves the refresh to updateMaterial below, once the transparency has been
        // replaced as well.
        model->setCurrentMaterial(material, false);
        model->setLastHideTransparency(model->getCurrentMaterial()->getTransparency());
        model->getCurrentMaterial()->setTransparency(transparency);
        model->updateMaterial();
    }
}

void Composition::resetCurrentMaterial()
{
    // Makes the material from getMaterial current again. It is dereferenced, so each model must
    // have one. Sub-compositions are not touched.
    for (const std::shared_ptr<Model>& model : models)
        model->setCurrentMaterial(*model->getMaterial(), true);
}
