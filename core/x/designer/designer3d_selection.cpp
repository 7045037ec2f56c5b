// The 3D designer's selection modes and picking levels, the dispatch of picks, the selection of
// compositions and groups, the composition under a point of a model-view projection, and the designer's
// own mouse, key and drop handlers.
#include "designer3d.h"

#include "core/model/compositiongroup.h"
#include "core/model/occcontextmng.h"
#include "core/model/projects/arrow.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/rotationorbit.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer3dlogic.h"
#include "core/x/xcore/xoc3dcore.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/typedouble.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSet>

#include <AIS_ListOfInteractive.hxx>
#include <AIS_Shape.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_CView.hxx>
#include <Graphic3d_Camera.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_SelectableObject.hxx>
#include <Standard_Failure.hxx>
#include <StdSelect_ViewerSelector3d.hxx>
#include <TColStd_ListOfInteger.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Logic = Designer3DLogic;

QString failureText(const Standard_Failure& e)
{
    return QString::fromLatin1(e.GetMessageString());
}

/// The interactive object of the main selector's entry (1-based rank), or null.
Handle(AIS_InteractiveObject) pickedObject(const Handle(AIS_InteractiveContext) & context, int rank)
{
    if (context.IsNull())
        return Handle(AIS_InteractiveObject)();
    const Handle(StdSelect_ViewerSelector3d)& selector = context->MainSelector();
    // Ranks run from 1 to NbPicked inclusive. Other ranks give null here, so callers can ask for
    // rank 1 without first checking that something was hit.
    if (selector.IsNull() || rank < 1 || rank > selector->NbPicked())
        return Handle(AIS_InteractiveObject)();
    const Handle(SelectMgr_EntityOwner) owner = selector->Picked(rank);
    if (owner.IsNull())
        return Handle(AIS_InteractiveObject)();
    return Handle(AIS_InteractiveObject)::DownCast(owner->Selectable());
}

// The conversion goes by number alone, so both enumerations must give the same values to the same
// modes. Renumbering one of them would compile and then select in the wrong way.
SelectionManager::SelectionMode managerMode(XCore::SelectionMode mode)
{
    return static_cast<SelectionManager::SelectionMode>(int(mode));
}

} // namespace

// ------------------------------------------------------------------------------------ selection modes

void Designer3D::activatePickLevel(int kernelMode)
{
    // Leaves each displayed shape presentation pickable at exactly one level, or at none when
    // kernelMode is negative. Level 0 means whole shapes.
    if (context.IsNull())
        return;
    AIS_ListOfInteractive displayed;
    context->DisplayedObjects(displayed);
    for (AIS_ListOfInteractive::Iterator it(displayed); it.More(); it.Next()) {
        const Handle(AIS_InteractiveObject)& object = it.Value();
        // Presentations that are not AIS_Shape keep the modes they have.
        if (!object->IsKind(STANDARD_TYPE(AIS_Shape)))
            continue;
        TColStd_ListOfInteger active;
        // The active modes are copied into a list of their own, so deactivating inside the loop
        // does not disturb the iteration. With modes 0 and 4 active and 4 wanted, 0 is switched
        // off and 4 stays.
        context->ActivatedModes(object, active);
        for (TColStd_ListOfInteger::Iterator m(active); m.More(); m.Next())
            if (m.Value() != kernelMode)
                context->Deactivate(object, m.Value());
        if (kernelMode >= 0)
            OCCContextMng::activate(context, object, kernelMode);
    }
}

void Designer3D::setSelectionMode(SelectionMode mode)
{
    // Asking for the current mode does nothing. That is why setMutableCompositionModeOn can write
    // mode 20 into the field and still leave it later through this method.
    if (mode == selectionMode)
        return;
    try {
        // 7.6 has no local contexts: "closing" them brings every shape presentation back to whole shapes.
        activatePickLevel(0);
        // The old mode is kept because leaving 21 needs a bond update, and the field already holds
        // the new mode when that update runs.
        const SelectionMode previous = selectionMode;
        selectionMode = mode;
        // Rectangle selection is off unless the new mode switches it on again below.
        setRectangleSelection(false);
        if (previous == 21)
            updateBondsToDisplay();
        const Logic::PickLevel level = Logic::pickLevelForMode(int(mode));
        // There are three outcomes: a rectangle mode picks whole shapes, a mode with a level of
        // its own activates that level, and PICK_NONE without a rectangle keeps the whole shapes
        // set at the start.
        if (Logic::rectangleSelectionForMode(int(mode))) {
            if (int(mode) == 21)
                updateBondsToDisplay();
            // Activated once more after the bond update, so that presentations which the update
            // displayed get the same level.
            activatePickLevel(0);
            setRectangleSelection(true);
        } else if (level != Logic::PICK_NONE) {
            activatePickLevel(Logic::kernelModeForLevel(level));
        }
        if (compositionInChoosingBondsMode)
            compositionInChoosingBondsMode->updateTransformations(true);
        if (!context.IsNull() && !getView().IsNull())
            context->UpdateCurrentViewer();
    } catch (const Standard_Failure& e) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + failureText(e) +
                                    QStringLiteral("Opencascade exception while changing selection mode: ") +
                                    failureText(e));
    } catch (const BaseException& e) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + QStringLiteral("Error while changing selection modes") +
                                    e.getMessage());
    } catch (...) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") +
                                    QStringLiteral("Unknown exception while changing selection mode") +
                                    QStringLiteral("Unknown exception while changing selection mode"));
    }
}

// ------------------------------------------------------------------------------------ pick dispatch

void Designer3D::select(XCore::SelectionMode mode, XCore::ButtonState state, int startX, int startY, int endX, int endY)
{
    // The designer's selectionMode decides what a pick means, while the mode argument only tells
    // how it was made: single, with Control or by rectangle.
    const int m = int(selectionMode);
    if (m == 15) {
        // Only the press counts. If other button states were taken too, one click could enter the
        // same vertex twice and use up the pair.
        if (state == XCore::ButtonPressed)
            pickDimensionVertex(); // logs its own failures
        return;
    }
    try {
        switch (m) {
        case 0:
        case 21:
            // While bonds are being chosen a single pick goes to the bonds, but picks of another
            // kind still select compositions.
            if (compositionInChoosingBondsMode && mode == XCore::SingleSelection)
                chooseBond(mode, state, startX, startY, endX, endY);
            else
                selectCompositions(mode, state, startX, startY, endX, endY);
            break;
        case 3:
            pickActivePlane();
            break;
        case 4:
        case 5:
        case 6:
        case 9:
        case 13:
            // This group of modes and the next differ only in the first argument to
            // addNewBondFigure. Rectangle and Control picks do nothing in either.
            if (mode == XCore::SingleSelection)
                addNewBondFigure(false, false);
            break;
        case 7:
        case 8:
        case 10:
        case 11:
        case 12:
        case 14:
            if (mode == XCore::SingleSelection)
                addNewBondFigure(true, false);
            break;
        case 20:
            if (mutableComposition && mode == XCore::SingleSelection)
                pickArrow();
            break;
        default:
            break;
        }
    } catch (const Standard_Failure& e) {
        ZOK_LOG(EMessage::CRIT, failureText(e));
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
    } catch (...) {
        ZOK_LOG(EMessage::CRIT, QStringLiteral("Unknown type exception while selection"));
    }
}

// ------------------------------------------------------------------------------------ compositions

void Designer3D::selectCompositions(XCore::SelectionMode mode, XCore::ButtonState state, int startX, int startY,
                                    int endX, int endY)
{
    try {
        if (context.IsNull() || !project)
            return;
        const Handle(StdSelect_ViewerSelector3d)& selector = context->MainSelector();
        // While the orbits are shown a single pick only chooses an orbit, and the selected
        // compositions stay selected, since they are what the orbit will turn. A miss passes a
        // null object on.
        if (mode == XCore::SingleSelection && rotationOrbitsShown) {
            if (rotationOrbit)
                rotationOrbit->select(pickedObject(context, 1));
            return;
        }
        std::shared_ptr<SelectionManager> manager = project->selector();
        if (!manager)
            return;
        // Models and figures lose their selection on each pick that gets this far. Whether the 3D
        // objects lose theirs is decided further down.
        project->setSelected(false);
        manager->unselectAllModels();
        manager->unselectAllFigures();
        const int picked = selector.IsNull() ? 0 : selector->NbPicked();
        QList<CompositionPtr> found; // in pick order, each once
        QSet<const Composition*> foundSet;
        // Several picked entries can lead to one composition. If two parts of A and one of B are
        // picked, found holds A and B, in the order of the picks.
        auto add = [&found, &foundSet](const CompositionPtr& c) {
            if (!c || foundSet.contains(c.get()))
                return;
            foundSet.insert(c.get());
            found.append(c);
        };
        const QList<std::shared_ptr<CompositionGroup>> groups = project->getCompositionGroups();
        auto groupOf = [&groups](const CompositionPtr& c) -> std::shared_ptr<CompositionGroup> {
            // The flag spares the search through the groups for a composition that is in none.
            if (!c || !c->isGrouped())
                return nullptr;
            for (const auto& group : groups)
                if (group && group->getAllCompositions().contains(c))
                    return group;
            return nullptr;
        };
        // For a grouped composition the group itself is looked up among the selected objects, not
        // its members.
        auto isSelected = [&manager](const std::shared_ptr<Object3D>& object) {
            return object && manager->getSelectedObjects3D().contains(object);
        };

        if (mode == XCore::SingleSelection || mode == XCore::ControlSelection) {
            CompositionPtr composition = Composition::getConnected(pickedObject(context, 1));
            if (composition) {
                // A click on a nested part counts as a click on the outermost composition that
                // holds it.
                CompositionPtr root = composition->getTopParent();
                add(root);
                std::shared_ptr<Object3D> target = root;
                if (auto group = groupOf(root))
                    target = group;
                // The target is already selected. With Control it alone is taken out. A plain
                // click keeps the whole selection, so that several objects can be dragged by one
                // of them. Both return before the code below clears the selection.
                if (isSelected(target)) {
                    if (mode == XCore::ControlSelection) {
                        manager->unselectObject3D(target);
                    } else if (isSnappingEnabled()) {
                        // The click may start a drag of the existing selection, so the snapping
                        // lists are prepared here as well.
                        project->initializeSnappingLists();
                    }
                    return;
                }
            }
        } else {
            // A rectangle takes all picked entries, not only the first.
            for (int rank = 1; rank <= picked; ++rank) {
                CompositionPtr composition = Composition::getConnected(pickedObject(context, rank));
                if (composition)
                    add(composition->getTopParent());
            }
        }

        // The earlier selection survives only a Control pick that hit something. Control on empty
        // space clears it, as a plain click does.
        if (!(mode == XCore::ControlSelection && picked > 0))
            manager->unselectAllObjects3D();
        if (found.isEmpty()) {
            // A press on empty space also removes the drawn dimensions; a call with another button
            // state leaves them.
            if (!dimensions.isEmpty() && state == XCore::ButtonPressed)
                clearDimensions();
            return;
        }

        if (mode == XCore::RectangleSelection || int(mode) > 2) {
            // The direction of the drag chooses the rule. From x = 400 to x = 100 it is a crossing
            // window and takes everything it picked; from 100 to 400 it takes only what lies
            // inside it entirely.
            const bool crossing = endX < startX;
            auto inside = [&](const CompositionPtr& c) {
                int left = 0, top = 0, right = 0, bottom = 0;
                // A composition without a screen rectangle counts as outside, so it also keeps its
                // group from being selected.
                if (!getBoundingRect(c, left, top, right, bottom))
                    return false;
                return Logic::insideWindow(QRect(QPoint(left, top), QPoint(right, bottom)), startX, startY, endX, endY);
            };
            for (const CompositionPtr& c : found) {
                auto group = groupOf(c);
                if (crossing) {
                    if (group) {
                        // Several members of one group can be in found, and the first of them has
                        // already selected it.
                        if (!isSelected(group))
                            manager->selectObject3D(group, managerMode(mode));
                    } else {
                        manager->selectObject3D(c, managerMode(mode));
                    }
                    continue;
                }
                if (!group) {
                    if (inside(c))
                        manager->selectObject3D(c, managerMode(mode));
                    else
                        manager->unselectCompositionShapes(c);
                    continue;
                }
                // An earlier member has passed the test for the whole group, so it need not be
                // made again.
                if (isSelected(group))
                    continue;
                // All members are tested, also those that the pick did not report. If two of three
                // members lie inside the window and the third sticks out, the group is not
                // selected.
                bool all = true;
                for (const CompositionPtr& member : group->getAllCompositions())
                    if (!inside(member)) {
                        all = false;
                        break;
                    }
                if (all)
                    manager->selectObject3D(group, managerMode(mode));
                else
                    manager->unselectCompositionShapes(c);
            }
        } else {
            // Groups are gathered without repeats and selected after the single compositions, so
            // two picked members do not select their group twice.
            QList<std::shared_ptr<CompositionGroup>> toSelect;
            for (const CompositionPtr& c : found) {
                if (auto group = groupOf(c)) {
                    if (!toSelect.contains(group))
                        toSelect.append(group);
                } else {
                    manager->selectObject3D(c, managerMode(mode));
                }
            }
            for (const auto& group : toSelect)
                manager->selectObject3D(group, managerMode(mode));
        }

        // The lists are built from the final selection, ready for a drag that may follow.
        if (manager->hasSelectedObjects3D() && isSnappingEnabled())
            project->initializeSnappingLists();
    } catch (const Standard_Failure& e) {
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("!!!HANDLE: ") + QStringLiteral("OpenCASCADE exception while selecting compositions: ") +
                    failureText(e) + QStringLiteral("OpenCASCADE while selecting compositions: ") + failureText(e));
    } catch (const BaseException& e) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") +
                                    QStringLiteral("Exception while selecting compositions") + e.getMessage());
    } catch (...) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") +
                                    QStringLiteral("Unknown exception while selecting compositions") +
                                    QStringLiteral("Unknown exception while selecting compositions"));
    }
}

// ------------------------------------------------------------------------------------ composition at a point

QList<CompositionPtr> Designer3D::getCompositionAt(float x, float y, float z, gp_Quaternion rotation, bool hideFronts,
                                                   bool collectUserCompositions, bool acceptVirtual)
{
    // Finds a composition by turning the real view, picking in it and putting the view back. The
    // result is empty when there is no view, no context or nothing at the point.
    QList<CompositionPtr> result;
    const Handle(V3d_View) view = getView();
    if (view.IsNull() || context.IsNull())
        return result;

    Composition::updateSelectionOfAIS();
    // A copy is needed, because the turns and fits below change the view's own camera object; a
    // second handle to it would change along with it.
    Handle(Graphic3d_Camera) saved = new Graphic3d_Camera();
    saved->Copy(view->Camera());
    // Noted before the passes, so that restore() can bring the front elements back to this state
    // whichever way the method ends.
    const bool frontsWereHidden = project && project->isFrontElementsHide();
    auto restore = [&]() {
        try {
            if (project && project->isFrontElementsHide() != frontsWereHidden) {
                if (frontsWereHidden)
                    project->hideFrontElements();
                else
                    project->showFrontElements();
            }
        } catch (...) {
            // The camera goes back whatever the front elements do.
        }
        view->SetCamera(saved);
    };

    CompositionPtr picked;
    try {
        bool emptyScene = false;
        // Two passes are needed because FitAll changes the scale and centre of the view. The pixel
        // of the first pass belongs to the view before the fit; the second pass works it out again
        // in the fitted view and picks with that.
        for (int pass = 0; pass < 2; ++pass) {
            view->SetProj(V3d_Zpos);
            Standard_Integer px = 0, py = 0;
            // The pixel is taken in the plain view along Z, before the rotation is applied. The
            // point is therefore read in that projection and not as a place in the turned scene.
            view->Convert(x, y, z, px, py);
            gp_Vec axis;
            Standard_Real angle = 0.0;
            rotation.GetVectorAndAngle(axis, angle);
            // A rotation near zero has no usable axis, and SetAxis raises an exception for a zero
            // vector.
            if (std::fabs(angle) > 1e-5 && float(axis.Magnitude()) > 1e-5f) {
                // The camera is turned, not the scene, so the axis is reversed: a quarter turn of
                // the camera about -Y shows what a quarter turn of the scene about +Y would.
                view->SetAxis(0.0, 0.0, 0.0, -axis.X(), -axis.Y(), -axis.Z());
                view->Rotate(angle, Standard_True);
            }
            // The front elements are switched only when their state differs from the wanted one,
            // so the second pass normally leaves them alone.
            if (project && project->isFrontElementsHide() != hideFronts) {
                if (hideFronts)
                    project->hideFrontElements();
                else
                    project->showFrontElements();
            }
            const Bnd_Box box = view->View()->MinMaxValues(false);
            // A void box cannot be read or fitted. The first pass simply tries again, and a second
            // void box means that there is nothing to pick.
            if (box.IsVoid()) {
                if (pass == 0)
                    continue;
                emptyScene = true;
                break;
            }
            double x0, y0, z0, x1, y1, z1;
            box.Get(x0, y0, z0, x1, y1, z1);
            // The limits start inverted, with the minimum at the largest double and the maximum at
            // its negative, so the first corner replaces all four.
            double umin = std::numeric_limits<double>::max(), vmin = umin;
            double umax = -umin, vmax = -umin;
            for (int corner = 0; corner < 8; ++corner) {
                Standard_Real u = 0, v = 0, w = 0;
                // The bits of corner choose the sides of the box, so 3 gives x1, y1, z0. All eight
                // corners are needed, since any of them can be outermost after the turn.
                view->Project((corner & 1) ? x1 : x0, (corner & 2) ? y1 : y0, (corner & 4) ? z1 : z0, u, v, w);
                umin = std::min(umin, u);
                umax = std::max(umax, u);
                vmin = std::min(vmin, v);
                vmax = std::max(vmax, v);
            }
            view->FitAll(umin, vmin, umax, vmax);
            context->MoveTo(px, py, view, Standard_True);
            // The replacing scheme leaves only the object just detected selected, which is the one
            // read after the loop.
            context->SelectDetected(AIS_SelectionScheme_Replace);
        }
        if (emptyScene) {
            restore();
            return result;
        }
        context->InitSelected();
        if (context->MoreSelected()) {
            const Handle(AIS_InteractiveObject) object = context->SelectedInteractive();
            picked = Composition::getConnected(object);
            // The object has just been selected, so this toggle takes it out again and the probe
            // leaves no selection behind.
            if (!object.IsNull())
                context->AddOrRemoveSelected(object, Standard_False);
        }
    } catch (const Standard_Failure& e) {
        const QString t = QStringLiteral("OpenCASCADE exception while selecting composition: ") + failureText(e);
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") + t + t);
        restore();
        return result;
    } catch (const BaseException& e) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") +
                                    QStringLiteral("Exception while selecting composition") + e.getMessage());
        restore();
        return result;
    } catch (...) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("!!!HANDLE: ") +
                                    QStringLiteral("Unknown exception while selecting composition") +
                                    QStringLiteral("Unknown exception while selecting composition"));
        restore();
        return result;
    }
    // The view goes back before the result is worked out, which needs only the parents of the
    // composition found.
    restore();

    QList<CompositionPtr> chain;
    // The chain runs from the composition hit outwards to its topmost parent. A miss gives an
    // empty chain.
    for (CompositionPtr c = picked; c; c = c->getParentComposition())
        chain.append(c);
    return Logic::compositionsFromChain(chain, collectUserCompositions, acceptVirtual);
}

// ------------------------------------------------------------------------------------ tracking, points

void Designer3D::setMouseOnFigure(bool on)
{
    // A selection mode other than the default needs the pointer followed as well, so false takes
    // effect only in the default mode.
    const bool value = on || selectionMode != SELECTION_DEFAULT;
    Designer::setMouseOnFigure(value);
    if (core)
        core->setMouseTracking(value);
}

gp_Pnt Designer3D::getLastLeftClicked_point()
{
    // The origin stands for "no plane" here. A caller that must tell it from a real click at the
    // origin has to check the plane itself.
    if (activePlane.IsNull() || !core) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Active plane is NULL. Set active plane first"));
        return gp_Pnt(0.0, 0.0, 0.0);
    }
    Standard_Real a, b, c, d;
    activePlane->Coefficients(a, b, c, d);
    // Uses the pixel stored by the last left press, but the view and active plane of this moment,
    // so the same click gives another point after either has changed.
    return core->screenPointToPlaneProjection(lastLeftClickPos.x(), lastLeftClickPos.y(), float(a), float(b), float(c),
                                              float(d));
}

// ------------------------------------------------------------------------------------ pointer input

void Designer3D::mousePressEvent(QMouseEvent* event)
{
    Designer::mousePressEvent(event);
    // The base drops pasted objects, and with them the core switches its tracking off; the pointer must
    // still be followed while a figure mode or a picking mode wants it (or the next pick uses a stale point).
    setXCoreMouseTracking(isMouseOnFigure());
    // buttons() holds all buttons that are down, so a right press while the left one is held runs
    // the left branch again.
    if (event->buttons() & Qt::LeftButton) {
        lastLeftClickPos = event->pos();
        // Both signals need the plane: mode 3 sends its coefficients, and each left press sends
        // the point where the pointer meets it.
        if (!activePlane.IsNull()) {
            Standard_Real a, b, c, d;
            activePlane->Coefficients(a, b, c, d);
            if (int(selectionMode) == 3)
                emit signalGetPlane(REAL(a), REAL(b), REAL(c), REAL(d));
            if (core)
                emit signalClicked(core->screenPointToPlaneProjection(event->pos().x(), event->pos().y(), float(a),
                                                                      float(b), float(c), float(d)));
        }
        // A new drag must not inherit what is left of an arrow step from the one before.
        arrowDragRemainder = gp_Vec(0.0, 0.0, 0.0);
    } else if (event->buttons() & Qt::RightButton) {
        lastRightClickPos = event->pos();
        emit signalRightClicked(event->pos());
    }
}

void Designer3D::mouseReleaseEvent(QMouseEvent* event)
{
    // The widget's own handler is called here, not the one of Designer. The designer's part is in
    // mouseRelease, which dropEvent uses too.
    QWidget::mouseReleaseEvent(event);
    mouseRelease(event->pos(), event->button());
}

void Designer3D::mouseRelease(QPoint pos, Qt::MouseButton button)
{
    // A drag that did not find a free place on a rail does not leave the part inside its neighbours: it
    // goes back to where it began, and nothing is recorded. Pasted objects began on their originals:
    // they go beside the scene, as an added part without a place does.
    if (button == Qt::LeftButton && !mutableComposition && project && summaryTranslation.Magnitude() > 1e-5 &&
        project->dragEndsInsideAnother()) {
        // Pasted objects are moved beside the scene and that shift joins the sum, so the sum still
        // describes the whole way. Other objects go back to their start and the sum returns to
        // zero.
        if (placingPasted) {
            summaryTranslation += project->moveSelectionBesideScene();
        } else {
            project->takeBackDrag(summaryTranslation);
            resetSummaryTranslation();
        }
    }
    // The mark holds for one placing only. Cleared after the test above, it makes the next drag of
    // the same objects an ordinary one.
    if (button == Qt::LeftButton)
        placingPasted = false;
    // The base class is called after the correction, so it finds the corrected summaryTranslation
    // and not the place where the button was let go.
    Designer::mouseRelese(pos, button);
    if (button != Qt::LeftButton)
        return;
    // What recorded the drag has taken the shifts of devices settled each on its own rail; none may
    // reach the record of the next drag.
    if (project)
        project->takeRailSettling();
    if (mutableComposition) {
        mutableComposition->updateTransformations(true);
        mutableComposition->updateMutableDimensions();
        if (!context.IsNull())
            context->UpdateCurrentViewer();
        // The arrow is released with the button, so each drag of an arrow begins with a new pick.
        if (selectedArrow) {
            selectedArrow->unselect();
            selectedArrow.reset();
        }
        emit signalChange();
    }
    // The snapping lists serve one drag; the next selection or click builds them again.
    if (project)
        project->clearSnappingLists();
    arrowDragRemainder = gp_Vec(0.0, 0.0, 0.0);
}

void Designer3D::mouseMoveEvent(QMouseEvent* event)
{
    Designer::mouseMoveEvent(event);
    event->accept();
    designerMoveEvent(event->pos(), event->buttons(), false);
}

void Designer3D::designerMoveEvent(QPoint pos, Qt::MouseButtons buttons, bool)
{
    auto projected = [this, pos](gp_Pnt& point) {
        // False means that there is no plane or no core to project with, and the signals that
        // carry a point are then not sent.
        if (activePlane.IsNull() || !core)
            return false;
        Standard_Real a, b, c, d;
        activePlane->Coefficients(a, b, c, d);
        point = core->screenPointToPlaneProjection(pos.x(), pos.y(), float(a), float(b), float(c), float(d));
        return true;
    };
    // A move reported at the very pixel of the last left press is not movement, so a still click
    // sends no drag signal.
    if (pos == lastLeftClickPos)
        return;
    gp_Pnt point;
    // The left button outranks the middle one when both are down. With neither of them held the
    // move is sent as a plain pointer move.
    if (buttons & Qt::LeftButton) {
        if (projected(point))
            emit signalDragTo(point);
    } else if (buttons & Qt::MiddleButton) {
        emit signalChangeView();
    } else if (projected(point)) {
        emit signalMoveTo(point);
    }
}

void Designer3D::dragMoveEvent(QDragMoveEvent* event)
{
    QWidget::dragMoveEvent(event);
    event->accept();
    // Only an announced drag is passed on to the core, which gets the position in screen
    // coordinates rather than in those of this widget.
    if (isDragAnnounced() && core)
        core->dragMove(mapToGlobal(event->pos()), event->mouseButtons(), event->keyboardModifiers());
}

void Designer3D::dropEvent(QDropEvent* event)
{
    // A library part dragged in was added when the drag entered, and that addition is the drop's one
    // step: the way the drag carried it is not a move of its own. Where its rail had no room it goes
    // where an added part without a place goes.
    const bool libraryPart = isDragAnnounced();
    // Whether the drag was announced is read before this call, since the base handler may end that
    // state.
    Designer::dropEvent(event);
    if (libraryPart && project) {
        if (summaryTranslation.Magnitude() > 1e-5 && project->dragEndsInsideAnother())
            project->moveSelectionBesideScene();
        // With the sum at zero, the mouseRelease call below finds no drag to take back.
        resetSummaryTranslation();
    }
    if (core)
        core->clearPastedObjects();
    setXCoreMouseTracking(isMouseOnFigure());
    // A drop brings no ordinary release event, so one is played here, first for the core and then
    // for the designer. Without it the state kept for a drag would outlive the drop.
    const Qt::MouseButton button = dropButton(event->mouseButtons());
    if (core)
        core->mouseRelease(event->pos(), button);
    mouseRelease(event->pos(), button);
}

// ------------------------------------------------------------------------------------ keys

void Designer3D::keyPressEvent(QKeyEvent* event)
{
    Designer::keyPressEvent(event);
    // Only a bare key moves the selection; with Shift or Ctrl held the key is left to what the
    // base handler did with it.
    if (event->modifiers() != Qt::NoModifier || !project || !project->selector() ||
        !project->selector()->hasSelectedObjects3D())
        return;
    // The setting may arrive wrapped in a TypeDouble or as a plain value. Text that is not a
    // number converts to 0 and is caught by the next test.
    const QVariant value = Settings::getInstance()->getValue(QStringLiteral("Designer3D/Keyboard move step [mm]"));
    double step =
        value.userType() == qMetaTypeId<TypeDouble>() ? double(value.value<TypeDouble>().getValue()) : value.toDouble();
    // Written as a negation so that NaN fails it too: 0, -2 and NaN all become 1.0.
    if (!(step > 0.0))
        step = 1.0;
    gp_Vec move;
    // The view direction and the up vector go in, so the move can follow the screen as it is
    // turned now. Keys that mean no move end here.
    if (!Logic::keyboardMove(event->key(), getProj(), getUp(), step, move))
        return;
    // One key press is a whole move: translate, report, reset. Without the reset, two presses of 1
    // mm would be reported as 1 mm and then 2 mm. The report carries summaryTranslation, which
    // holds what the project returned, not the step asked for.
    translateSelectedCompositions(move);
    emit signalSelectedObjectTranslated(summaryTranslation, this, false);
    resetSummaryTranslation();
    refresh();
}
