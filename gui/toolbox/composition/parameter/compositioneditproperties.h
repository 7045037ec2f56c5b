#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/tbchildwidget.h"

#include "core/model/projects/parameters/parameter.h"

#include <memory>

class CommandManager;
class Composition;
class Designer;
class DialogEditParameter;
class LibraryManager;
class ParameterModifyListManager;

namespace Ui {
class CompositionEditProperties;
}

/// The tool panel defining the parameters of one composition: its own parameters in a tree, Add,
/// Edit and Remove through the embedded definition dialog, and on OK the whole edited list as one
/// undoable step. Until OK the composition is untouched: the panel works on clones and on a copy of
/// the composition's list manager, and keeps the composition's parameters from being stored.
class WORKPANES_EXPORT CompositionEditProperties : public TBChildWidget
{
    Q_OBJECT

public:
    CompositionEditProperties(LibraryManager* libraryManager, std::shared_ptr<Composition> composition,
                              QWidget* parent);
    ~CompositionEditProperties() override;

    void setCommandManager(CommandManager* manager) { commandManager = manager; }
    void setDesigner(Designer* value) { designer = value; }

    /// Rebuilds the tree from the working list, in list order.
    void refreshParametersTree();

    // Read access for the program and its tests.
    Ui::CompositionEditProperties* getUi() const { return ui; }
    DialogEditParameter* getDialog() const { return dialog; }
    const ParameterList& getWorkingList() const { return parameters; }
    std::shared_ptr<ParameterModifyListManager> getModifyListManager() const { return modifyListManager; }

public slots:
    void slotFinishedEditDialog(int result);
    void slotCancel(bool force = false) override;
    void slotClose(bool force = false) override;
    /// The main window's Remove while the panel is open: the same as the Remove button.
    void actionDelete();

protected slots:
    void on_toolButtonAddNewParameter_clicked();
    void on_treeWidget_itemSelectionChanged();
    void on_toolButtonRemove_clicked();
    void on_toolButtonEdit_clicked();

protected:
    void loadCompositionParameters();
    void addItem(std::shared_ptr<Parameter> parameter);
    void addParameter(std::shared_ptr<Parameter> parameter);
    void showParameterEditDialog(bool show);

private:
    /// The parameter of the first selected row; null without a selection.
    std::shared_ptr<Parameter> selectedParameter() const;

    CommandManager* commandManager = nullptr;
    Designer* designer = nullptr;
    std::shared_ptr<Composition> composition;
    DialogEditParameter* dialog = nullptr;
    std::shared_ptr<ParameterModifyListManager> modifyListManager;
    ParameterList parameters;
    bool cancelled = false;
    Ui::CompositionEditProperties* ui;
};
