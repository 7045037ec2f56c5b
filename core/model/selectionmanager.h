#pragma once

#include "corpus_export.h"

#include "core/model/selectionmodes.h"

#include <AIS_InteractiveContext.hxx>
#include <Standard_Handle.hxx>

#include <QHash>
#include <QList>
#include <QSet>
#include <QVector>

#include <memory>

class Composition;
class CompositionBond;
class CompositionGroup;
class ElectricComponent;
class ElectricElement;
class ElectricNode;
class ElectricScheme;
class Figure;
class Figure2d;
class Model;
class Object3D;
class Project;
class QMutex;
class Sheet;
class SheetComponent;

/// The current selection of one project across all its designers: compositions and groups (with
/// their shapes highlighted in the 3D view's interactive context), models, sketch figures, scheme
/// components, sheet components, 2D symbol figures and bonds. It emits nothing: every change raises
/// a flag that the main window reads and clears.
///
/// Selection modes: 0 (a plain click) and 1 (Control) have their own meaning per kind; every other
/// value behaves alike. The getters that return pointers give the manager's own containers: callers
/// iterate them and change them only through the manager. Callers use it from one thread at a time;
/// the context itself is touched under the designer's mutex when one was handed over.
class CORPUS_EXPORT SelectionManager
{
public:
    using SelectionMode = SelectionModes::SelectionMode;

    SelectionManager();
    /// Releases the containers without unselecting anything.
    virtual ~SelectionManager();

    SelectionManager(const SelectionManager&) = delete;
    SelectionManager& operator=(const SelectionManager&) = delete;

    /// The context in which composition shapes are highlighted, and the (recursive) mutex that guards
    /// it against command threads; both may be null.
    void setContext(const opencascade::handle<AIS_InteractiveContext>& context, QMutex* mutex = nullptr);

    // 3D objects
    void selectObject3D(std::shared_ptr<Object3D> object, SelectionMode mode);
    void unselectObject3D(std::shared_ptr<Object3D> object);
    void unselectAllObjects3D();
    QSet<std::shared_ptr<Object3D>> getSelectedObjects3D() const { return selectedObjects3D; }
    bool hasSelectedObjects3D() const { return !selectedObjects3D.isEmpty(); }
    /// Every selected composition and every composition of every selected group, once each.
    QSet<std::shared_ptr<Composition>> getSelectedCompositions() const;
    /// Selects every composition of the project (those in groups too), as a Control click on each would.
    void selectAllCompositions(std::shared_ptr<Project> project);
    /// Selects the project's ungrouped compositions and groups, as a Control click on each would.
    void selectAllTopLevelCompositionsAndGroups(std::shared_ptr<Project> project);
    /// Highlights the composition's displayed presentations that are not highlighted yet.
    void selectCompositionShapes(std::shared_ptr<Composition> composition);
    /// Removes the composition's presentations from the highlight; raises the changed flag.
    void unselectCompositionShapes(std::shared_ptr<Composition> composition);

    // Models
    void selectModel(std::shared_ptr<Model> model);
    void unselectModel(std::shared_ptr<Model> model);
    void unselectAllModels();
    QList<std::shared_ptr<Model>>* getSelectedModels() { return selectedModels.get(); }
    bool hasSelectedModels() const { return !selectedModels->isEmpty(); }

    // 3D sketch figures
    void selectFigure(std::shared_ptr<Figure> figure, SelectionMode mode);
    void unselectFigure(std::shared_ptr<Figure> figure);
    void unselectAllFigures();
    QList<std::shared_ptr<Figure>>* getSelectedFigures() { return selectedFigures.get(); }

    // 2D figures
    void selectFigure2d(std::shared_ptr<Figure2d> figure, SelectionMode mode);
    void unselectFigure2d(std::shared_ptr<Figure2d> figure);
    void unselectAllFigures2d();
    QList<std::shared_ptr<Figure2d>>* getSelectedFigures2d() { return &selectedFigures2d; }

    // Electric scheme components
    void selectElectricComponent(std::shared_ptr<ElectricComponent> component, SelectionMode mode);
    void unselectElectricComponent(std::shared_ptr<ElectricComponent> component);
    void unselectAllElectricComponents();
    void selectAllElectricComponets(std::shared_ptr<ElectricScheme> scheme);
    QSet<std::shared_ptr<ElectricComponent>>* getSelectedElectricComponents()
    {
        return selectedElectricComponents.get();
    }
    bool hasSelectedElectricComponents() const { return !selectedElectricComponents->isEmpty(); }
    /// The selected components of type 0 (elements).
    QList<std::shared_ptr<ElectricElement>> getSelectedElectricElements() const;
    /// The selected components of type 1 (nodes).
    QList<std::shared_ptr<ElectricNode>> getSelectedElectricNodes() const;

    // Sheet components; a clone brings its clone family along.
    void selectSheetComponent(std::shared_ptr<SheetComponent> component, SelectionMode mode);
    void unselectSheetComponent(std::shared_ptr<SheetComponent> component);
    void unselectAllSheetComponents();
    void selectAllSheetComponents(std::shared_ptr<Sheet> sheet);
    QList<std::shared_ptr<SheetComponent>>* getSelectedSheetComponents() { return selectedSheetComponents.get(); }
    bool hasSelectedSheetComponents() const { return !selectedSheetComponents->isEmpty(); }

    // Composition bonds
    void selectCompositionBond(std::shared_ptr<CompositionBond> bond);
    void unselectCompositionBond(std::shared_ptr<CompositionBond> bond);
    void unselectAllCompositionBonds();
    QSet<std::shared_ptr<CompositionBond>>* getSelectedCompositionBonds() { return selectedCompositionBonds.get(); }

    /// Unselects models, 3D objects, scheme components, sketch figures and sheet components; the 2D
    /// figures and the bonds stay.
    void unselectAll();
    bool selectionChanged() const { return changed; }
    void resetChangedFlag() { changed = false; }

protected:
    void selectComposition(std::shared_ptr<Composition> composition, SelectionMode mode);
    void unselectComposition(std::shared_ptr<Composition> composition);

private:
    // Selection-state steps without highlighting: the compositions whose shapes must leave the
    // highlight are collected, so that an operation highlights once at its end (a bulk selection
    // would otherwise highlight every selected composition after each element).
    using CompositionList = QList<std::shared_ptr<Composition>>;
    bool dropComposition(const std::shared_ptr<Composition>& composition, CompositionList& unhighlight);
    bool dropObject(const std::shared_ptr<Object3D>& object, CompositionList& unhighlight);
    void clearConflicts(const std::shared_ptr<Composition>& composition, CompositionList& unhighlight);
    void clearConflicts(const std::shared_ptr<CompositionGroup>& group, CompositionList& unhighlight);
    /// Selects the object and puts it into the set when it is not there yet; true when it was added.
    bool insertObject(const std::shared_ptr<Object3D>& object);
    void finishDeferred(const CompositionList& unhighlight);
    /// Highlights the composition's shapes or takes them out of the highlight; on, false when some
    /// shape is not displayed (and so was left out).
    bool highlight(const std::shared_ptr<Composition>& composition, bool on);
    using Presentations = QVector<opencascade::handle<AIS_InteractiveObject>>;
    /// The composition's registered shapes in the registry's order, or null when it has none.
    const Presentations* presentationsOf(const std::shared_ptr<Composition>& composition);
    /// Whether the shapes of every selected composition are still highlighted as the manager left them:
    /// it said so, and since then neither the context's selection (its count of selected objects and
    /// the last one) nor any composition's presentations changed. A Control click that takes nothing out of the
    /// selection then highlights only what it adds: the pass over the whole selection would find nothing else to do.
    bool highlightsInStep() const;
    /// Records the state the manager leaves the context in.
    void noteHighlights(bool inStep);

    void addSheetComponentWithClones(const std::shared_ptr<SheetComponent>& component);

    opencascade::handle<AIS_InteractiveContext> context;
    std::unique_ptr<QList<std::shared_ptr<Figure>>> selectedFigures;
    std::unique_ptr<QList<std::shared_ptr<Model>>> selectedModels;
    std::unique_ptr<QSet<std::shared_ptr<ElectricComponent>>> selectedElectricComponents;
    QSet<std::shared_ptr<Object3D>> selectedObjects3D;
    std::unique_ptr<QSet<std::shared_ptr<CompositionBond>>> selectedCompositionBonds;
    std::unique_ptr<QList<std::shared_ptr<SheetComponent>>> selectedSheetComponents;
    QList<std::shared_ptr<Figure2d>> selectedFigures2d;
    bool changed = false;
    QMutex* contextMutex = nullptr;
    bool highlightsKept = false;
    int contextSelectedCount = -1;
    /// The last entry of the context's selection then: an object selected since comes after it.
    opencascade::handle<SelectMgr_EntityOwner> contextLastSelected;
    quint64 connectionsSeen = 0;
    /// Copies of the registry's shape sets, valid while its edit count is presentationsSeen.
    QHash<const Composition*, Presentations> presentations;
    quint64 presentationsSeen = ~quint64(0);
};
