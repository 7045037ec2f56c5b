#include "core/model/projects/compositionbox.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/models/model.h"
#include "core/model/projects/arrow.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/parameters/parametermodifylistmanager.h"
#include "core/model/projects/resizearrows.h"
#include "core/model/versionpack.h"
#include "system/logger/emessage.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <gp_Ax1.hxx>

#include <QMutexLocker>

namespace {

constexpr float EPSILON = 1e-5f;

} // namespace

CompositionBox::CompositionBox(BoxType boxType, const QString& name) : boxType(boxType)
{
    type = CT_BOX;
    objectType = COMPOSITION_TYPE;
    compositionName = name;
    xDimension = 200;
    yDimension = 200;
    zDimension = boxType == Cylinder ? 0 : 200;
}

CompositionBox::~CompositionBox() = default;

void CompositionBox::addModel(std::shared_ptr<Model>)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Cannot add model. Composition type : CT_BOX"));
}

void CompositionBox::addComposition(CompositionPtr, bool)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Cannot add composition. Composition type : CT_BOX"));
}

void CompositionBox::add_model(std::shared_ptr<Model> model)
{
    Composition::addModel(std::move(model));
}

void CompositionBox::getBoxSize(float& x, float& y, float& z) const
{
    x = xDimension;
    y = yDimension;
    z = zDimension;
}

void CompositionBox::setBoxSize(float x, float y, float z)
{
    xDimension = std::max(x, 0.0f);
    yDimension = std::max(y, 0.0f);
    zDimension = std::max(z, 0.0f);
}

TopoDS_Shape CompositionBox::makeShape() const
{
    const double x = xDimension;
    const double y = yDimension;
    const double z = zDimension;
    if (boxType == Box) {
        TopoDS_Shape box = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), x, y, z).Shape();
        BRepMesh_IncrementalMesh(box, 0.1, false, 0.5, false);
        return box;
    }
    if (boxType != Cylinder)
        return TopoDS_Shape();
    TopoDS_Shape shape = BRepPrimAPI_MakeCylinder(y, x).Shape();
    if (z >= EPSILON) {
        if (z > y - EPSILON) {
            ZOK_LOG(EMessage::INFO, QStringLiteral("Min radius >= max radius. Returning cylinder"));
        } else {
            const TopoDS_Shape inner = BRepPrimAPI_MakeCylinder(z, x + 100).Shape();
            BRepAlgoAPI_Cut cut(shape, inner);
            if (cut.HasErrors() || !cut.IsDone())
                ZOK_LOG(EMessage::INFO, QStringLiteral("Error while cutting shapes"));
            else
                shape = cut.Shape();
        }
    }
    gp_Trsf turn;
    turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 1, 0)), M_PI / 2);
    shape = BRepBuilderAPI_Transform(shape, turn, true).Shape();
    BRepMesh_IncrementalMesh(shape, 1.0, false, 0.5, false);
    return shape;
}

void CompositionBox::buildBox()
{
    if (xDimension < 0 || yDimension < 0 || (boxType == Box && zDimension < 0))
        return;
    if (models.isEmpty()) {
        auto model = std::make_shared<Model>();
        model->setTopoShape(makeShape());
        add_model(model);
    }
    recalculateBoundingBoxLater = true;
    updateSelectionBox(true);
}

void CompositionBox::updateBox()
{
    if (hasHoles())
        return;
    if (models.isEmpty()) {
        buildBox();
        return;
    }
    models.first()->setTopoShape(makeShape());
    updateTransformations(false);
    recalculateBoundingBoxLater = true;
    updateSelectionBox(true);
}

bool CompositionBox::setDimension(float& dimension, float value, bool placeArrows)
{
    // updateBox leaves a box with holes as it is: taking the value would report a change that
    // never reached the solid.
    if (hasHoles())
        return false;
    dimension = value;
    updateBox();
    if (placeArrows)
        initArrowsPositions();
    return true;
}

bool CompositionBox::setXdimension(float value, bool placeArrows)
{
    if (value < EPSILON)
        return false;
    return setDimension(xDimension, value, placeArrows);
}

bool CompositionBox::setYdimension(float value, bool placeArrows)
{
    if (value < EPSILON)
        return false;
    return setDimension(yDimension, value, placeArrows);
}

bool CompositionBox::setZdimension(float value, bool placeArrows)
{
    if (boxType == Box && value < EPSILON)
        return false;
    return setDimension(zDimension, value, placeArrows);
}

std::shared_ptr<Object3D> CompositionBox::clone()
{
    const auto copy = makeFromComposition(std::static_pointer_cast<Composition>(shared_from_this()), false);
    copy->xDimension = xDimension;
    copy->yDimension = yDimension;
    copy->zDimension = zDimension;
    copy->boxType = boxType;
    copy->createArrows();
    copy->buildBox();
    if (!models.isEmpty() && !copy->models.isEmpty())
        copy->models.first()->setProperties(*models.first());
    return copy;
}

CompositionPtr CompositionBox::cloneToLibrary()
{
    const CompositionPtr plain = Composition::cloneToLibrary();
    const auto copy = makeFromComposition(plain, false);
    copy->type = CT_BOX;
    copy->xDimension = xDimension;
    copy->yDimension = yDimension;
    copy->zDimension = zDimension;
    copy->boxType = boxType;
    return copy;
}

std::shared_ptr<CompositionBox> CompositionBox::makeFromComposition(const CompositionPtr& source, bool keepIdentity)
{
    const auto box = std::make_shared<CompositionBox>(Box, source->compositionName);
    box->type = source->type;
    box->storedVersion = source->storedVersion;
    box->libraryLoadOk = source->libraryLoadOk;
    box->compositionName = source->compositionName;
    box->placement = source->placement;
    box->fromPrivateLib = source->fromPrivateLib;
    if (!source->models.isEmpty())
        box->add_model(std::make_shared<Model>(*source->models.first()));
    if (source->electricSymbol)
        box->electricSymbol = std::make_shared<ElectricSymbol>(*source->electricSymbol);
    if (source->secondElectricSymbol)
        box->secondElectricSymbol = std::make_shared<ElectricSymbol>(*source->secondElectricSymbol);
    box->clearParameters();
    for (const auto& parameter : source->getParameters(true))
        box->addParameter(parameter);

    const Placement saved = source->placement;
    source->placement.zero();
    source->updateTransformations(true);
    for (const auto& bond : source->bonds)
        box->addCompositionBond(std::make_shared<CompositionBond>(*bond));
    source->placement = saved;
    source->updateTransformations(true);

    box->wireframeDisplayed = source->wireframeDisplayed;
    box->xDimension = source->xDimension;
    box->yDimension = source->yDimension;
    box->zDimension = source->zDimension;
    box->userVisibility = source->userVisibility;
    if (!source->Hideable::isVisible())
        box->hide();
    else if (!source->userVisibility)
        box->userHide();
    box->base = source->base;
    box->summaryBasisVolume = source->summaryBasisVolume;
    box->frontElementsHidden = source->frontElementsHidden;
    box->holes += source->holes;
    box->parameterModifyListManager->setParameters(box->getParameters(false));
    box->parameterModifyListManager->setCombinationMap(source->parameterModifyListManager->getCombinationMap());
    box->rotationOrigin = source->rotationOrigin;
    box->internalId = source->internalId;
    box->cuttingAreas = source->cuttingAreas;
    box->mutableXAreas = source->mutableXAreas;
    box->mutableYAreas = source->mutableYAreas;
    box->mutableZAreas = source->mutableZAreas;
    box->strongElectricName = source->strongElectricName;
    box->internalVisibility = source->internalVisibility;
    box->parentCompositionDataIndex = source->parentCompositionDataIndex;
    box->recalculateBoundingBoxLater = true;
    if (source->versionPack)
        box->versionPack = std::make_shared<VersionPack>(*source->versionPack);

    CUID identity = box->cuid;
    if (keepIdentity || source->isFromZokOrPrivLibrary())
        identity = source->cuid;
    else
        identity.calculateCompositionKey(source->compositions.size(), source->models.size(), source->compositionName);
    box->setCUID(identity);
    return box;
}

void CompositionBox::serializeComposition(QDataStream& stream, bool withLibraryContent)
{
    writeCompositionStream(stream, withLibraryContent);
    writeBoxBlock(stream, xDimension, yDimension, zDimension, boxType);
}

void CompositionBox::initArrowsPositions()
{
    const Bnd_Box box = getBoundingBox(false, false);
    double minX = 0, minY = 0, minZ = 0, maxX = 0, maxY = 0, maxZ = 0;
    if (!box.IsVoid())
        box.Get(minX, minY, minZ, maxX, maxY, maxZ);
    const double dx = xDimension;
    const double dy = yDimension;
    const double dz = zDimension;
    const gp_Trsf own = placement.getTransformation();
    std::array<gp_Vec, 6> faces =
        resizearrows::resetToPlacement(arrows, placement, gp_Pnt(minX, minY, minZ), dx, dy, dz);
    if (boxType == Cylinder) {
        faces[0] = gp_Vec(minX + dx, 0, 0);
        faces[3] = gp_Vec(minX, 0, 0);
    }
    for (int i = 0; i < std::min(6, int(arrows.size())); ++i) {
        if (boxType != Box && boxType != Cylinder && (i == 0 || i == 3))
            continue;
        arrows.at(i)->translate(faces[i].Transformed(own), true);
    }
}

void CompositionBox::showArrows()
{
    if (context.IsNull())
        return;
    {
        QMutexLocker lock(contextMutex);
        if (boxType == Box) {
            for (const std::shared_ptr<Arrow>& arrow : arrows) {
                if (!arrow->isVisible() || arrow->getShape().IsNull())
                    continue;
                context->Display(arrow->getShape(), false);
                arrow->setContext(context, contextMutex);
            }
        } else if (arrows.size() > 3 && arrows.at(0)->isVisible() && arrows.at(3)->isVisible()) {
            for (int i : {0, 3}) {
                if (!arrows.at(i)->getShape().IsNull())
                    context->Display(arrows.at(i)->getShape(), false);
                arrows.at(i)->setContext(context, contextMutex);
            }
        }
    }
    initArrowsPositions();
}

void CompositionBox::hideArrows()
{
    if (context.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    for (const std::shared_ptr<Arrow>& arrow : arrows) {
        if (arrow->isVisible() && !arrow->getShape().IsNull())
            context->Remove(arrow->getShape(), false);
    }
    context->UpdateCurrentViewer();
}
