#pragma once

#include "workbench_export.h"

#include "system/task.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

class BaseLibraryFrame;
class CompositionData;
class CompositionLoadingManager;
class Designer;
class LibraryManager;
class Parameter;
class QTreeWidgetItem;
class TaskManager;

namespace Ui {
class CabinetSelector;
}

/// The cabinet selection wizard: a modal dialog that lists the cabinets (enclosures and sets) of the
/// cabinet libraries and narrows the list step by step by the values the user picks for six of their
/// parameters (height, width, depth, compartments, roof, surface). A double click, "Add selected" or
/// the tree's context action loads the cabinet into the 3D designer through the loading manager.
///
/// The candidates and their parameters are gathered once per dialog by CabinetsLoader on a thread of
/// its own; the dialog stays hidden until that has finished and then runs modally. Later openings run
/// the same dialog again, with its step, choices and hidden rows as they were left.
///
/// The 3D designer is held weakly: the main window hands the current project's designer over on every
/// opening, and a designer whose project has gone is never touched (the wizard then refuses to add
/// and says so in the status bar).
class WORKBENCH_EXPORT CabinetSelector : public QDialog
{
    Q_OBJECT

public:
    class CabinetsLoader;

    using CompositionDataPtr = std::shared_ptr<CompositionData>;
    using ParameterTable = QHash<QString, std::shared_ptr<Parameter>>;
    using ValueIndex = QHash<QString, QSet<CompositionDataPtr>>;

    /// The libraries the candidates come from, in this order (a library not loaded is skipped).
    static QStringList cabinetLibraries();
    /// Catalogue groups whose entries are never candidates (compared with each path element).
    static QStringList excludedGroups();
    /// The parameter keys asked, in step order.
    static QStringList stepKeys();

    /// Builds the hidden dialog and starts the loader (registered with the task registry for its
    /// progress row). The dialog runs modally by itself once the loader has finished.
    CabinetSelector(LibraryManager* libraryManager, BaseLibraryFrame* libraryFrame, TaskManager* taskManager,
                    CompositionLoadingManager* loadingManager, Designer* designer, QWidget* parent);
    /// Waits for the loader before the candidate members it fills go.
    ~CabinetSelector() override;

    /// The 3D designer cabinets are added to from now on; null when there is none.
    void setDesigner(Designer* designer);
    /// The held designer; null once it has been destroyed.
    Designer* getDesigner() const;

    /// Whether the loader has finished and the welcome page was set up.
    bool isInitialized() const { return initialized; }
    CabinetsLoader* getLoader() const { return loader; }

    int getCurrentStep() const { return currentStep; }
    int getStepsCount() const { return stepsCount; }
    QString getCurrentStepKey() const { return currentStepKey; }
    QString getCurrentStepTitle() const { return currentStepTitle; }
    QHash<QString, QString> getSelections() const { return selections; }
    QList<CompositionDataPtr> getCabinets() const { return cabinets; }
    QList<ParameterTable> getCabinetParameters() const { return cabinetParameters; }
    QHash<QString, ValueIndex> getValuesIndex() const { return valuesIndex; }
    QHash<QString, QString> getParameterTitles() const { return parameterTitles; }

signals:
    /// Emitted by the loader from its thread when its work has ended.
    void loadCabinetFinished();

public slots:
    void nextStep();
    void prevStep();
    /// A value button was toggled: the chosen value of the current step ("Any" clears it).
    void parameterSelected(bool checked);
    /// Loads the row's cabinet into the designer, placed as a library drop without a drop point.
    void itemDoubleClicked(QTreeWidgetItem* item, int column);
    /// Shows the row's thumbnail and translated name under the tree.
    void itemClicked(QTreeWidgetItem* item, int column);
    /// itemDoubleClicked for every selected row.
    void addSelected();
    /// The welcome page over the gathered candidates; then the dialog runs modally.
    void finishInitialize();

private:
    friend class CabinetsLoader;

    void showStepPrompt();
    void fillValueButtons();
    void applySelections();
    /// The designer to add to when it is still open with its project; null otherwise.
    Designer* usableDesigner() const;

    Ui::CabinetSelector* ui = nullptr;
    LibraryManager* libraryManager = nullptr;
    BaseLibraryFrame* libraryFrame = nullptr;
    CompositionLoadingManager* loadingManager = nullptr;
    QPointer<Designer> designer;
    QStringList steps;
    QHash<QString, QString> selections;
    QString currentStepKey;
    QString currentStepTitle;
    QList<CompositionDataPtr> cabinets;
    QList<ParameterTable> cabinetParameters;
    QHash<QString, ValueIndex> valuesIndex;
    QHash<QString, QString> parameterTitles;
    int currentStep = -1;
    int stepsCount = 6;
    CabinetsLoader* loader = nullptr;
    bool initialized = false;
};

/// Gathers the wizard's candidates: the constructor copies the cabinet libraries' items from the
/// library dock (user-interface thread), run drops the excluded entries and indexes the parameters of
/// the others for every step (its own thread), then emits the dialog's loadCabinetFinished.
class WORKBENCH_EXPORT CabinetSelector::CabinetsLoader : public Task
{
public:
    CabinetsLoader(CabinetSelector* dialog, QObject* parent);
    /// Lets run end first: it fills the dialog's members.
    ~CabinetsLoader() override;

    /// The candidates' rows (thinned by run); the tree takes them over when the dialog is set up.
    QList<QTreeWidgetItem*> getItems() const { return items; }

protected:
    void run() override;

private:
    friend class CabinetSelector;

    /// Whether the entry's catalogue path holds an excluded group.
    static bool isExcluded(const CompositionData& entry);

    CabinetSelector* dialog = nullptr;
    QList<QTreeWidgetItem*> items;
    /// Rows run dropped; deleted on the user-interface thread.
    QList<QTreeWidgetItem*> dropped;
};
