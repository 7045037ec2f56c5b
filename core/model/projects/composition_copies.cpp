// Copies of a composition and the content a library composition shares with the component
// library's loaded instance of the same element.

#include "core/model/projects/composition.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/models/model.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/parameters/parametermodifylistmanager.h"
#include "core/model/versionpack.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QDebug>

#include <cmath>

namespace {

/// The first stream version that stores the rotation origin.
constexpr int FIRST_VERSION_WITH_ROTATION_ORIGIN = 107;

// The angle is in radians. Taking its absolute value makes the direction of the turn irrelevant,
// and the tolerance keeps rounding noise from counting as a rotation.
bool isTurned(const gp_Quaternion& q)
{
    return std::abs(q.GetRotationAngle()) > 1e-5;
}

gp_Trsf rotationOf(const gp_Quaternion& q)
{
    gp_Trsf t;
    t.SetRotation(q);
    return t;
}

// A missing symbol stays missing; otherwise the copy gets an object of its own, so editing one
// composition's symbol does not touch the other's.
std::shared_ptr<ElectricSymbol> copyOf(const std::shared_ptr<ElectricSymbol>& symbol)
{
    return symbol ? std::make_shared<ElectricSymbol>(*symbol) : nullptr;
}

} // namespace

// Takes over the name, identity, models, children and bonds of the source. The source is brought
// to the origin without rotation while its content is read, and its orientation is put back
// afterwards, so it is modified during the call and must not be used elsewhere meanwhile. A null
// source changes nothing.
void Composition::loadSharedData(const CompositionPtr& source, bool correctRotation)
{
    if (!source)
        return;
    const int own = storedVersion;
    const int theirs = source->storedVersion;
    const bool sourceOriginTurned = isTurned(source->rotationOrigin);
    // Checked before anything is taken over, so that a refused call leaves the composition as it was.
    if (own < FIRST_VERSION_WITH_ROTATION_ORIGIN && theirs >= FIRST_VERSION_WITH_ROTATION_ORIGIN &&
        sourceOriginTurned && own == 0) {
        qDebug() << "loadSharedData: stored version" << own << "source version" << theirs;
        // Only a stored version of 0 is refused here. For versions 1 to 106 the same mismatch is
        // settled by correcting the placement further down.
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNSUPPORTED_DATA, 0,
                  QStringLiteral("Nieprawidłowa wersja deserializacji przy ładowaniu danych współdzielonych"));
    }

    parentCompositionDataIndex = source->parentCompositionDataIndex;

    // Must be read before resetRotation(), since it is needed both to restore the source and to
    // choose the correction below.
    const gp_Quaternion sourceOrientation = source->getPlacement().getOrientation();
    source->resetRotation();
    source->translate(-source->getPlacement().getLocation(), true);
    source->updateTransformations(true);

    compositionName = source->compositionName;
    setCUID(source->cuid);

    for (const auto& model : source->models)
        addModel(model->makeSharedModel());

    removeAllCompositions(true);
    // Unlike the models, which are shared, children are cloned. They are cloned while the source
    // stands at the origin and then adjusted to this composition's placement before being added.
    for (const CompositionPtr& child : source->getCompositions(false)) {
        const auto copy = std::dynamic_pointer_cast<Composition>(child->clone());
        if (!copy)
            continue;
        copy->updateTransformationUsingParentTransformation(placement);
        addComposition(copy, false, false);
    }

    const CompositionPtr self = shared_from_this();
    for (const auto& bond : source->bonds) {
        auto copy = std::make_shared<CompositionBond>(*bond);
        bonds.append(copy);
        copy->setParentComposition(self);
    }

    source->rotate(sourceOrientation, gp_Pnt(0, 0, 0));
    setRecalculateBoundingBoxLater();

    // One correction at most is applied. With own version 106, source version 107 and a source
    // origin turned by 90 degrees, the placement is multiplied by the inverse, a turn of -90. In
    // the opposite case the composition's own origin is applied, provided that both it and the
    // source's orientation are turned. If both versions store the origin, the inverse is used on
    // request, when the source's origin alone is turned.
    if (own < FIRST_VERSION_WITH_ROTATION_ORIGIN && theirs >= FIRST_VERSION_WITH_ROTATION_ORIGIN &&
        sourceOriginTurned) {
        placement.multiply(rotationOf(source->rotationOrigin).Inverted());
    } else if (own >= FIRST_VERSION_WITH_ROTATION_ORIGIN && theirs < FIRST_VERSION_WITH_ROTATION_ORIGIN &&
               isTurned(rotationOrigin) && isTurned(sourceOrientation)) {
        placement.multiply(rotationOf(rotationOrigin));
    } else if (correctRotation && own >= FIRST_VERSION_WITH_ROTATION_ORIGIN &&
               theirs >= FIRST_VERSION_WITH_ROTATION_ORIGIN && !isTurned(rotationOrigin) && sourceOriginTurned) {
        placement.multiply(rotationOf(source->rotationOrigin).Inverted());
    }

    // Has to follow the corrections, which still compare and use the composition's own previous
    // origin.
    rotationOrigin = source->rotationOrigin;
    updateContext(true);
}

// Compositions that are not from a library own their content, so for them the call does nothing.
void Composition::clearSharedData()
{
    if (!isFromLibrary())
        return;
    models.clear();
    compositions.clear();
    bonds.clear();
}

// Detaches the composition from its library element: the library key is reset and the models'
// shared data is replaced by copies of their own. The private library mark is cleared even if the
// composition was not from a library.
void Composition::pullFromLibrary()
{
    if (isFromLibrary()) {
        CUID identity = cuid;
        identity.setLibraryKey(-1);
        setCUID(identity);
        if (!models.isEmpty()) {
            for (const auto& model : models) {
                model->makeCopyFromShared();
                // In a hidden composition the freshly copied models are shown and hidden again, so
                // that they end up hidden like their owner.
                if (!isVisible()) {
                    model->show();
                    model->hide();
                }
            }
            updateTransformations(false);
        }
    }
    fromPrivateLib = false;
}

CompositionPtr Composition::makeEmpty() const
{
    return std::make_shared<Composition>();
}

void Composition::copyCommonInto(Composition& copy) const
{
    copy.placement = placement;
    copy.compositionName = compositionName;
    copy.fromPrivateLib = fromPrivateLib;
    // Asked of the original, because the copy has not received its identity yet. Library models
    // keep sharing their data, while other models are duplicated in full.
    const bool library = isFromLibrary();
    for (const auto& model : models)
        copy.addModel(library ? model->makeSharedModel() : std::make_shared<Model>(*model));
    // The new object's own parameters are dropped first, so that the copy ends up with those of
    // the original alone.
    copy.clearParameters();
    for (const auto& parameter : getParameters(true))
        copy.addParameter(parameter);
}

// Used by clone(), minimalClone() and cloneToLibrary(), so a setting added here reaches all three
// kinds of copy.
void Composition::copySettingsInto(Composition& copy) const
{
    copy.type = type;
    copy.xDimension = xDimension;
    copy.yDimension = yDimension;
    copy.zDimension = zDimension;
    copy.mutableXAreas = mutableXAreas;
    copy.mutableYAreas = mutableYAreas;
    copy.mutableZAreas = mutableZAreas;
    copy.strongElectricName = strongElectricName;
    copy.rotationOrigin = rotationOrigin;
    copy.internalId = internalId;
    copy.base = base;
    copy.frontElementsHidden = frontElementsHidden;
    copy.summaryBasisVolume = summaryBasisVolume;
    copy.internalVisibility = internalVisibility;
}

void Composition::copyVisibilityInto(Composition& copy) const
{
    copy.wireframeDisplayed = wireframeDisplayed;
    // The two flags are separate. For a hidden original the user's choice is copied before hiding;
    // for one that is shown but switched off by the user, userHide() is enough. If neither
    // applies, the new object's initial visibility is kept.
    if (!Hideable::isVisible()) {
        copy.userVisibility = userVisibility;
        copy.hide();
    } else if (!userVisibility) {
        copy.userHide();
    }
}

// The composition is moved to a zero placement while its bonds are copied, so the copies are taken
// without its position in the project. This changes the original for a moment, which is why the
// method is not const.
void Composition::copyBondsInto(const CompositionPtr& target, bool viaAddCompositionBond)
{
    const Placement saved = placement;
    placement.zero();
    updateTransformations(true);
    for (const auto& bond : bonds) {
        auto copy = std::make_shared<CompositionBond>(*bond);
        if (viaAddCompositionBond) {
            target->addCompositionBond(copy);
        } else {
            target->bonds.append(copy);
            copy->setParentComposition(target);
        }
    }
    // The transformations must be updated again after the placement is restored, or the original's
    // content would stay at the zero placement.
    placement = saved;
    updateTransformations(true);
}

std::shared_ptr<Object3D> Composition::clone()
{
    const CompositionPtr copy = makeEmpty();
    copyCommonInto(*copy);
    for (const CompositionPtr& child : getCompositions(false)) {
        if (const auto childCopy = std::dynamic_pointer_cast<Composition>(child->clone()))
            copy->addComposition(childCopy, true, false);
    }
    copy->electricSymbol = copyOf(electricSymbol);
    copy->secondElectricSymbol = copyOf(secondElectricSymbol);
    copyBondsInto(copy, false);
    copy->holes = holes;
    copy->cuttingAreas = cuttingAreas;
    copySettingsInto(*copy);
    copyVisibilityInto(*copy);
    // The manager receives the copy's own parameters, so this has to come after copyCommonInto().
    copy->parameterModifyListManager->setParameters(copy->getParameters(false));
    copy->parameterModifyListManager->setCombinationMap(parameterModifyListManager->getCombinationMap());
    copy->parentCompositionDataIndex = parentCompositionDataIndex;
    copy->storedVersion = storedVersion;
    copy->libraryLoadOk = libraryLoadOk;
    copy->versionPack = versionPack ? std::make_shared<VersionPack>(*versionPack) : nullptr;
    copy->recalculateBoundingBoxLater = true;

    CUID identity = cuid;
    // Library elements keep their identity. Other compositions get a key calculated from the
    // numbers of children and models and the name.
    if (!isFromZokOrPrivLibrary())
        identity.calculateCompositionKey(compositions.size(), models.size(), compositionName);
    copy->setCUID(identity);
    return copy;
}

// A lighter copy with models, parameters, children and settings, but without bonds, electric
// symbols, holes, cutting areas or version data. It is made visible whatever the original's state,
// and it keeps the original's identity instead of calculating a new key.
CompositionPtr Composition::minimalClone(bool copyZokid)
{
    const CompositionPtr copy = makeEmpty();
    copyCommonInto(*copy);
    for (const CompositionPtr& child : getCompositions(false)) {
        const CompositionPtr childCopy = child->minimalClone(copyZokid);
        // Children are attached directly, without addComposition(), so the parent has to be set by
        // hand.
        childCopy->setParentComposition(copy);
        copy->compositions.append(childCopy);
    }
    copySettingsInto(*copy);
    copy->Hideable::show();
    copy->userVisibility = true;
    copy->transparencyOn = false;
    if (copyZokid)
        copy->zokid = zokid;
    copy->setCUID(cuid);
    copy->recalculateBoundingBoxLater = true;
    return copy;
}

CompositionPtr Composition::cloneToLibrary()
{
    // A library element's content can be loaded from the library again, so the models and children
    // are set aside while clone() runs and the copy gets neither. The lists are put back right
    // afterwards.
    if (isFromLibrary()) {
        const QList<std::shared_ptr<Model>> savedModels = models;
        const QList<CompositionPtr> savedCompositions = compositions;
        models.clear();
        compositions.clear();
        const auto copy = std::dynamic_pointer_cast<Composition>(clone());
        models = savedModels;
        compositions = savedCompositions;
        // clone() does not carry the zokid over, so it is set here.
        copy->zokid = zokid;
        return copy;
    }
    const CompositionPtr copy = makeEmpty();
    copyCommonInto(*copy);
    // Each child decides for itself: a library element nested in an ordinary composition is copied
    // without its content, while ordinary children are copied in full.
    for (const CompositionPtr& child : getCompositions(false))
        copy->addComposition(child->cloneToLibrary(), true, false);
    copy->electricSymbol = copyOf(electricSymbol);
    copy->secondElectricSymbol = copyOf(secondElectricSymbol);
    copyBondsInto(copy, true);
    copy->holes = holes;
    copy->cuttingAreas = cuttingAreas;
    copySettingsInto(*copy);
    copyVisibilityInto(*copy);
    copy->parameterModifyListManager = std::make_unique<ParameterModifyListManager>();
    copy->parameterModifyListManager->setParameters(copy->getParameters(false));
    copy->parameterModifyListManager->setCombinationMap(parameterModifyListManager->getCombinationMap());
    copy->versionPack = versionPack ? std::make_shared<VersionPack>(*versionPack) : nullptr;
    copy->zokid = zokid;
    copy->setCUID(cuid);
    return copy;
}
