// Display and selection of a composition: attaching to and detaching from the 3D view's context, the
// three visibility layers, transparency, wireframe, the selection box, front and small elements and
// the deferred update of moved presentations' selection structures. Every context change holds the
// designer's context mutex, which is recursive: clearContext locks it again for each sub-composition.

#include "core/model/projects/composition.h"

#include "core/model/material.h"
#include "core/model/models/model.h"
#include "core/model/occcontextmng.h"
#include "core/model/projects/arrow.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/parameters/pcompositionmap.h"
#include "system/settings/settings.h"
#include "system/settings/types/typedouble.h"

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <SelectMgr_SelectionManager.hxx>

#include <QMutexLocker>

namespace {

/// Projects use this largest dimension (mm) as the limit below which a model counts as small.
constexpr float MAXIMUM_DIMENSION_OF_SMALL_ELEMENT = 240.0f;

// The setting is read anew on each call, so a changed value takes effect the next time
// transparency is set. It may hold a TypeDouble or a plain number; a value that converts to
// neither comes out as 0.
float configuredTransparency()
{
    const QVariant value = Settings::getInstance()->getValue(QStringLiteral("Designer3D/Transparency value"));
    if (value.canConvert<TypeDouble>())
        return value.value<TypeDouble>().getValue();
    return value.toFloat();
}

bool boundingBoxSelectionOn()
{
    return Settings::getInstance()->getValue(QStringLiteral("Designer3D/Bounding box selection")).toBool();
}

/// The ids of "x:1,2,3"; none without a colon.
QList<int> idsOfLabel(const QString& text)
{
    // Only the piece between the first and a second colon is read: "x:1,b,3" gives 1 and 3, and
    // "x:1,2:9" gives 1 and 2.
    QList<int> ids;
    const QStringList pieces = text.split(QLatin1Char(':'));
    if (pieces.size() < 2)
        return ids;
    for (const QString& piece : pieces.at(1).split(QLatin1Char(','))) {
        bool ok = false;
        // An empty or non-numeric piece clears ok and is dropped, so "x:" gives an empty list and
        // not the id 0.
        const int id = piece.toInt(&ok, 10);
        if (ok)
            ids.append(id);
    }
    return ids;
}

} // namespace

// Shared by all compositions and keyed by the raw context pointer, so the waiting objects of
// several views stay apart. updateSelectionOfAISLater fills it, updateSelectionOfAIS works it off
// and empties it, and clearUpdateSelection drops the entry of one context.
QHash<AIS_InteractiveContext*, Composition::PendingSelectionUpdate> Composition::updateSelectionLaterList;

void Composition::setContext(opencascade::handle<AIS_InteractiveContext>& newContext, QMutex* mutex)
{
    // A composition with a provider that is not the current one is only marked secret. It returns
    // before the context is passed on, so its models and sub-compositions get none through it
    // either.
    if (hadleProvider() && !isCurrentProvider()) {
        setSecret(true);
        return;
    }
    // The base class call comes first because the loops below hand on the members context and
    // contextMutex, not the arguments.
    Object3D::setContext(newContext, mutex);
    for (const auto& model : models)
        model->setContext(context, contextMutex);
    for (const CompositionPtr& child : compositions)
        child->setContext(context, contextMutex);
    if (type == CT_RESIZABLE) {
        for (const auto& arrow : arrows) {
            if (arrow)
                arrow->setContext(context, contextMutex);
        }
    }
}

// Nothing happens without a context or while the composition is internally invisible. A visible
// one passes the context down again before it updates each part. A hidden one is shown and hidden
// only at the root, since userShow and userHide go down the tree themselves.
void Composition::updateContext(bool flag)
{
    if (context.IsNull() || !isInternalVisible())
        return;
    if (isVisible()) {
        for (const auto& model : models) {
            model->setContext(context, contextMutex);
            model->updateContext(flag);
        }
        for (const CompositionPtr& child : compositions) {
            child->setContext(context, contextMutex);
            child->updateContext(flag);
        }
        updateMutableDimensions();
        updateTransformations(true);
        // The reset has to come first: setTransparency returns at once while transparencyOn is
        // set, and the updated models would keep whatever material state they have now.
        if (transparencyOn) {
            resetTransparency();
            setTransparency();
        }
    } else if (!getParentComposition() && !frontElementsHidden) {
        // Shown into the context and hidden again. A front element hidden with the fronts is left
        // alone: the user never hid it, and showing the fronts shows it again.
        userShow();
        userHide();
    }
}

void Composition::clearContext(bool flag)
{
    if (context.IsNull())
        return;
    // QMutexLocker accepts a null mutex and then locks nothing, so a context that was set without
    // a mutex works here too.
    QMutexLocker lock(contextMutex);
    for (const auto& model : models)
        model->clearContext(flag);
    for (const CompositionPtr& child : compositions)
        child->clearContext(flag);
    // The box is taken out of the context but the handle is kept, so a later select of a library
    // composition can display it again without building it.
    if (!selectionBox.IsNull()) {
        OCCContextMng state(context);
        state.pushState();
        context->Remove(selectionBox, flag);
        state.popState();
    }
}

bool Composition::isInternalVisible() const
{
    // The flag counts only below a parent; a root composition is internally visible whatever the
    // flag says.
    return getParentComposition() ? internalVisibility : true;
}

bool Composition::isVisible() const
{
    // Both states must agree: a child whose Hideable state is shown still counts as invisible
    // while its internal flag is false.
    return Hideable::isVisible() && isInternalVisible();
}

// force overrides only the user's wish, never the internal visibility or the hiding of front
// elements. It is not handed down: the children get show(false), so a child the user has hidden
// stays hidden.
void Composition::show(bool force)
{
    if (!isInternalVisible() || !(userVisibility || force) || frontElementsHidden)
        return;
    // The own state is set before the transparency is renewed below, because resetTransparency and
    // setTransparency leave the models alone while isVisible is false.
    if (!Hideable::isVisible())
        Hideable::show();
    for (const auto& model : models)
        model->show();
    for (const CompositionPtr& child : compositions)
        child->show(false);
    if (transparencyOn) {
        resetTransparency();
        setTransparency();
    }
}

// Leaves userVisibility as it is, unlike userHide, so a later show(false) can bring the
// composition back. One that is already hidden returns without visiting its children.
void Composition::hide()
{
    if (!isInternalVisible() || !Hideable::isVisible())
        return;
    for (const auto& model : models)
        model->hide();
    for (const CompositionPtr& child : compositions)
        child->hide();
    Hideable::hide();
}

void Composition::userShow()
{
    if (!isInternalVisible())
        return;
    // The wish is recorded before the front check. A front element that is hidden with the fronts
    // therefore does not appear now, but showFrontElements will find the wish and show it.
    userVisibility = true;
    if (frontElementsHidden)
        return;
    if (!Hideable::isVisible())
        Hideable::show();
    for (const auto& model : models)
        model->show();
    // The children get userShow and not show(false), so this also overrides an earlier userHide of
    // an internally visible child.
    for (const CompositionPtr& child : compositions)
        child->userShow();
    updateTransformations(true);
    if (transparencyOn) {
        resetTransparency();
        setTransparency();
    }
}

void Composition::userHide()
{
    if (!isInternalVisible())
        return;
    // Recorded even if the composition is already hidden, so that a later show(false) does not
    // bring it back. In that case the children's own wishes are not touched.
    userVisibility = false;
    if (!Hideable::isVisible())
        return;
    for (const auto& model : models)
        model->hide();
    for (const CompositionPtr& child : compositions)
        child->userHide();
    Hideable::hide();
}

void Composition::setInternalVisibility(bool value)
{
    // The flag must be set before updateContext, which returns at once for a child that is
    // internally invisible.
    internalVisibility = value;
    if (value)
        updateContext(true);
    else
        clearContext(true);
}

void Composition::updateInternalVisibility()
{
    updateInternalVisibility(getParameters(false));
}

// The parameter names the children to show by their internalId. With the label "x:1,3" and
// children 1, 2 and 3, the first and third are updated in the context and the second is cleared
// from it. Without the parameter nothing changes; a parameter of any other kind leaves the id list
// empty and hides every child.
void Composition::updateInternalVisibility(const ParameterList& list)
{
    const auto parameter = Parameter::findParameter(QStringLiteral("internalCompositionVisibility"), list);
    if (!parameter)
        return;
    QList<int> ids;
    if (parameter->getParameterKind() == Parameter::KindCompositionMap)
        ids = std::static_pointer_cast<PCompositionMap>(parameter)->getCurrentCompositions();
    else if (parameter->getParameterKind() == Parameter::KindLabel)
        ids = idsOfLabel(parameter->getShortContainDesc());
    // The loop runs over a copy of the list, so it stays valid should an update change
    // compositions.
    const QList<CompositionPtr> children = compositions;
    for (const CompositionPtr& child : children) {
        if (ids.contains(child->internalId)) {
            child->internalVisibility = true;
            child->updateContext(true);
        } else {
            child->internalVisibility = false;
            child->clearContext(true);
        }
    }
}

void Composition::setTransparency(float value)
{
    // A second call must not get through: it would save the already replaced transparency as the
    // one to restore. With a material at 0.2 and a value of 0.7, the first call saves 0.2, while a
    // repeated one would save 0.7.
    if (transparencyOn || !isVisible())
        return;
    for (const auto& model : models) {
        const auto material = model->getCurrentMaterial();
        if (material) {
            model->setLastHideTransparency(material->getTransparency());
            material->setTransparency(value);
        }
        model->updateMaterial();
    }
    for (const CompositionPtr& child : compositions)
        child->setTransparency();
    transparencyOn = true;
}

void Composition::setTransparency()
{
    setTransparency(configuredTransparency());
}

void Composition::resetTransparency()
{
    if (transparencyOn && isVisible()) {
        for (const auto& model : models) {
            model->resetTransparency();
            model->updateMaterial();
        }
        transparencyOn = false;
    }
    // The children are asked even if nothing was reset here, because each composition keeps its
    // own transparencyOn flag.
    for (const CompositionPtr& child : compositions)
        child->resetTransparency();
}

void Composition::setWireframeDisplay(bool value)
{
    wireframeDisplayed = value;
    for (const CompositionPtr& child : compositions)
        child->setWireframeDisplay(value);
}

void Composition::select()
{
    // A second select would only show the same box again.
    if (selected)
        return;
    // Recorded before the checks below, so a sub-composition, or one without a context, counts as
    // selected although no box is displayed for it.
    selected = true;
    if (context.IsNull() || getParentComposition() || !boundingBoxSelectionOn())
        return;
    QMutexLocker lock(contextMutex);
    // A library composition's box is built once and reused.
    if (selectionBox.IsNull() || !isFromLibrary())
        updateSelectionBox(false);
    // Selection mode -1 keeps the box itself from being picked, and false leaves the redraw of the
    // viewer to a later call.
    if (!selectionBox.IsNull())
        context->Display(selectionBox, 0, -1, false, PrsMgr_DisplayStatus_None);
    updateTransformations(false);
}

void Composition::unselect()
{
    if (selected)
        selected = false;
    if (context.IsNull() || selectionBox.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    // Erase hides the box but keeps it in the context, ready for the next select. It is called
    // whenever a box exists, even if the composition was not marked as selected.
    context->Erase(selectionBox, false);
}

void Composition::hideFrontElements()
{
    // The descent stops at a front element, since hide already takes its whole subtree along. hide
    // does not touch userVisibility, which showFrontElements relies on.
    if (isFrontElement()) {
        frontElementsHidden = true;
        hide();
        return;
    }
    for (const CompositionPtr& child : compositions)
        child->hideFrontElements();
}

void Composition::showFrontElements()
{
    if (!userVisibility) {
        frontElementsHidden = false;
        return;
    }
    if (isFrontElement()) {
        // The flag has to be cleared before the call, as show returns at once while it is set.
        frontElementsHidden = false;
        show(true);
        return;
    }
    for (const CompositionPtr& child : compositions)
        child->showFrontElements();
}

void Composition::hideSmallElements(float volumeLimit, bool recursive)
{
    if (!isInternalVisible())
        return;
    for (const auto& model : models) {
        // All three conditions must hold. With a limit of 1000000, a 100 x 100 x 50 model is
        // hidden, but a 300 x 10 x 10 rod stays despite its small volume, because 300 is not below
        // 240. Testing isVisible keeps models hidden for other reasons off the list, so they are
        // not shown again later, and keeps a repeated call from listing a model twice.
        if (model->getBoundingBoxVolume() < volumeLimit &&
            model->getMaximumDimension() < MAXIMUM_DIMENSION_OF_SMALL_ELEMENT && model->isVisible()) {
            hiddenSmallModels.append(model);
            model->hide();
        }
    }
    if (!recursive)
        return;
    for (const CompositionPtr& child : compositions) {
        if (child->isVisible())
            child->hideSmallElements(volumeLimit, true);
    }
}

void Composition::showHiddenSmallElements(bool recursive)
{
    Q_UNUSED(recursive);
    // A hidden composition returns before the list is cleared, so its small models stay remembered
    // for a later call.
    if (!isInternalVisible() || !isVisible())
        return;
    for (const auto& model : hiddenSmallModels) {
        if (!model->isVisible())
            model->show();
    }
    for (const CompositionPtr& child : compositions)
        child->showHiddenSmallElements(recursive);
    hiddenSmallModels.clear();
}

void Composition::updateSelectionOfAISLater(const CompositionPtr& composition)
{
    if (!composition || composition->context.IsNull())
        return;
    // The first use for a context creates its entry. Uniting the sets means an object that is
    // reported several times before the update is handled once.
    PendingSelectionUpdate& entry = updateSelectionLaterList[composition->context.get()];
    entry.context = composition->context;
    if (const auto* objects = getConnected(composition))
        entry.objects.unite(*objects);
}

void Composition::updateSelectionOfAIS()
{
    for (auto it = updateSelectionLaterList.begin(); it != updateSelectionLaterList.end(); ++it) {
        const opencascade::handle<AIS_InteractiveContext>& ctx = it->context;
        const opencascade::handle<SelectMgr_SelectionManager>& manager = ctx->SelectionManager();
        for (const auto& object : it->objects) {
            if (object.IsNull())
                continue;
            // The handle is taken before the reset, since the object no longer provides its
            // transformation afterwards. It is null for an object without a local transformation,
            // which then simply stays untransformed.
            const opencascade::handle<TopLoc_Datum3D> local = object->LocalTransformationGeom();
            object->ResetTransformation();
            // The selection is updated twice: here without the local transformation and below,
            // after it has been put back, at the object's real place.
            manager->Update(object, false);
            if (!local.IsNull())
                object->SetLocalTransformation(local->Transformation());
            manager->Update(object, false);
        }
    }
    updateSelectionLaterList.clear();
}

void Composition::clearUpdateSelection(const opencascade::handle<AIS_InteractiveContext>& ctx)
{
    // Drops the waiting objects without updating them, so updateSelectionOfAIS no longer touches
    // this context. An unknown context has no effect.
    updateSelectionLaterList.remove(ctx.get());
}

void Composition::displayBoundingBox()
{
    if (context.IsNull())
        return;
    QMutexLocker lock(contextMutex);
    const Bnd_Box box = getBoundingBox(false, true);
    // Get raises an exception on a void box, so an empty composition has to leave here.
    if (box.IsVoid())
        return;
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    const gp_Vec size(x1 - x0, y1 - y0, z1 - z0);
    // The box grows by a tenth of its size on each side: an edge from 0 to 100 starts at -10 and,
    // with a length of 120, ends at 110.
    const gp_Pnt corner = gp_Pnt(x0, y0, z0).Translated(-0.1 * size);
    const TopoDS_Shape solid = BRepPrimAPI_MakeBox(corner, 1.2 * size.X(), 1.2 * size.Y(), 1.2 * size.Z()).Shape();
    opencascade::handle<AIS_Shape> presentation = new AIS_Shape(solid);
    presentation->SetTransparency(0.4);
    presentation->SetColor(Quantity_Color(Quantity_NOC_BLUE));
    context->Display(presentation, true);
}

void Composition::markAsChanged()
{
    for (const CompositionPtr& child : compositions)
        child->markAsChanged();
}
