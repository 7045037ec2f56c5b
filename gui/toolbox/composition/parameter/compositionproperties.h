#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/tbchildwidget.h"

#include <QList>

#include <memory>

class CommandManager;
class Composition;
class Designer;
class ElectricScheme;
class LibraryManager;
class Parameter;
class ParameterModifyListManager;
class ParameterWidget;
class QSpacerItem;
class QVBoxLayout;

/// The shared parameters of the compositions selected in a designer. It shows one value editor per
/// parameter that every selected library composition holds with the same value, and turns each
/// edit into one "Edit properties" command on all selected compositions. The panel stays hidden:
/// the exchange widget shows its editors' editing widgets in its table.
class WORKPANES_EXPORT CompositionProperties : public TBChildWidget
{
    Q_OBJECT

public:
    /// Which permanent panel holds the instance.
    enum PropertiesType {
        TypeModel3D = 0,
        TypeElectricScheme = 1,
    };
    Q_ENUM(PropertiesType)

    explicit CompositionProperties(QWidget* parent = nullptr);
    ~CompositionProperties() override;

    /// Builds the layout once; later calls do nothing.
    void initialize(PropertiesType type, LibraryManager* libraryManager);
    bool isInitialized() const { return initialized; }
    PropertiesType getPropertiesType() const { return propertiesType; }

    void setCommandManager(CommandManager* manager) { commandManager = manager; }
    void setElectricScheme(std::shared_ptr<ElectricScheme> scheme) { electricScheme = std::move(scheme); }
    std::shared_ptr<ElectricScheme> getElectricScheme() const { return electricScheme; }

    /// Rebuilds the editors for a new selection. A null designer, an empty selection, a member that
    /// is not from a library or a member inside a library composition leave no editor.
    void update(Designer* designer, const QList<std::shared_ptr<Composition>>& compositions);
    using QWidget::update;

    /// The editors in the order they were built.
    QList<ParameterWidget*> getPropertyWidgets() const { return parameterWidgets; }
    /// The editors of combination-list parameters (modify types 4 and 5).
    QList<ParameterWidget*> getDependentWidgets() const { return dependentWidgets; }
    /// The selection the last accepted update kept.
    QList<std::shared_ptr<Composition>> getSelectedCompositions() const { return selectedCompositions; }
    /// The first composition's own parameters shared by the whole selection.
    QList<std::shared_ptr<Parameter>> getCommonParameters() const { return commonParameters; }
    /// The clones the editors change in place.
    QList<std::shared_ptr<Parameter>> getEditedParameters() const { return editedParameters; }
    Designer* getDesigner() const { return designer; }
    /// The layout that holds the editors and the closing spacer; null before initialize.
    QVBoxLayout* getPropertiesLayout() const { return propertiesLayout; }

signals:
    /// Connected by the permanent panels to their reloadProperties(); not emitted here.
    void signalUpdate();

public slots:
    /// Turns the change of the sending editor into one command on the selection. Senders that are
    /// not one of this panel's editors are ignored.
    void parameterValueChange();
    /// The panel holds no temporary commands: nothing to do.
    void slotClose(bool force = false) override;
    void slotCancel(bool force = false) override;

protected:
    void clearParameterWidgets();
    void createParameterWidgets();

private:
    bool initialized = false;
    CommandManager* commandManager = nullptr;
    ParameterModifyListManager* modifyListManager = nullptr;
    std::shared_ptr<Composition> firstComposition;
    QList<std::shared_ptr<Composition>> selectedCompositions;
    std::shared_ptr<ElectricScheme> electricScheme;
    QWidget* innerWidget = nullptr;
    QVBoxLayout* mainLayout = nullptr;
    QVBoxLayout* propertiesLayout = nullptr;
    QSpacerItem* spacer = nullptr;
    LibraryManager* libraryManager = nullptr;
    Designer* designer = nullptr;
    QList<std::shared_ptr<Parameter>> commonParameters;
    QList<std::shared_ptr<Parameter>> editedParameters;
    QList<ParameterWidget*> parameterWidgets;
    QList<ParameterWidget*> dependentWidgets;
    PropertiesType propertiesType = TypeModel3D;
};
