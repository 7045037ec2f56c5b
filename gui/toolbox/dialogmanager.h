#pragma once

#include "workpanes_export.h"

#include "core/model/mainwidget.h"
#include "gui/toolbox/tbwidget.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTabWidget>

class CommandManager;
class ComplexSchemePermanent;
class Designer;
class ElectricPermament;
class ExportPermanent;
class LibraryManager;
class ModelPermanent;
class QBoxLayout;
class SheetPermament;
class SolutionPermanent;
class TBChildWidget;
class ValuationPermanent;

/// The controller of the main window's tool dock. For the current main tab it shows either that tab's
/// permanent panel or the tool panels opened on it, each in a `TBWidget` frame on a tab widget of that
/// tab alone. It decides what happens to an unfinished panel when another opens, tells panels when they
/// lose or regain attention, forwards Enter, Esc and Delete, and closes pages when frames ask for it.
/// The dialog itself is never shown: everything goes into the box layout of the parent widget.
class WORKPANES_EXPORT DialogManager : public QDialog
{
    Q_OBJECT

public:
    enum MainframeNewActionType : qint32 {
        NewAction = 0,
        NewActionFromMenu = 1,
    };

    /// The parent must already have a box layout.
    DialogManager(CommandManager* commandManager, LibraryManager* libraryManager, QWidget* parent);
    ~DialogManager() override;

    ModelPermanent* getModelPermanent() const { return modelPermanent; }
    ComplexSchemePermanent* getComplexSchemePermanent() const { return complexSchemePermanent; }
    ElectricPermament* getElectricPermanent() const { return electricPermanent; }
    ExportPermanent* getExportPermanent() const { return exportPermanent; }
    SheetPermament* getSheetPermanent() const { return sheetPermanent; }
    ValuationPermanent* getValuationPermanet() const { return valuationPermanent; }
    SolutionPermanent* getSolutionPermanent() const { return solutionPermanent; }

    /// Wraps the panel in a new frame and opens it on the designer's tab widget.
    void createNewDialog(Designer* designer, TBWidget::EditWidgetType type, int buttons, TBChildWidget* panel,
                         QString title);
    /// Opens an existing frame on the designer's tab widget.
    void createNewDialog(Designer* designer, TBWidget* frame, QString title);

    /// The open-panel policy on the designer's tab widget; true means a new panel may be opened.
    bool canBeCreateNewAction(Designer* designer, QString title, bool finishing);
    /// The policy itself.
    bool canBeCreateNewAction(QTabWidget* tabWidget, QString title, bool finishing);
    /// The policy without a Cancel choice; the answer is dropped.
    void finishedPreviousAction(Designer* designer, QString title);
    /// Tells the current panel that a new main-window action starts (the wire tool ends its drawing).
    void callNewAction(MainframeNewActionType type);
    /// Switches the dock to a main tab (null: nothing shown).
    void changeCurrentMainWidget(MainWidget* mainWidget);

    /// The frame on the current page of the current tab widget, or null.
    TBWidget* getCurrentTBWidget() const;
    /// The lowest-index page of the current tab widget whose frame has that type, or null.
    TBWidget* getTBWidget(TBWidget::EditWidgetType type) const;
    /// Makes the frame's page current in the current tab widget.
    void setCurrent(TBWidget* frame);
    /// Takes the current page out of the current tab widget; the frame is neither deleted nor told.
    void removeCurrentDialog();
    /// removeDesignerDialog for each designer in list order.
    void removeDesignerDialogs(QList<Designer*> designers);

    /// The tab widget of a main tab, or null (for tests and the main window's layout checks).
    QTabWidget* getTabWidget(MainWidget* mainWidget) const { return tabWidgetsByMainWidget.value(mainWidget); }
    QTabWidget* getCurrentTabWidget() const { return currentTabWidget; }
    MainWidget* getCurrentMainWidget() const { return currentMainWidget; }

signals:
    void signalFinishedEdition();
    void signalCurrentPageChange();
    void sigMainframePressEnter();
    void sigMainframePressEsc();
    void sigMainFramePressDelete();

public slots:
    void slotClosePage(TBWidget* frame);
    void slotChangePage(int index);
    void mainFramePressDelete();
    void mainFramePressEsc();
    void mainFramePressEnter();
    /// Drops the panels of a designer that goes away.
    void removeDesignerDialog(Designer* designer);

protected:
    void deactivateTBWidget(bool deactivate, bool force);
    void hideAllPermanentWidget();
    void updateVisibleWidget();

private:
    void connectPanelKeys(TBChildWidget* panel, bool enterAndEscOnly);
    void disconnectPanelKeys(TBChildWidget* panel);
    void makeCurrentTabWidget(QTabWidget* tabWidget);
    /// The frame the user works in; it owns the temporary commands added from now on.
    void setCurrentFrame(TBWidget* frame);

    CommandManager* commandManager = nullptr;
    QBoxLayout* hostLayout = nullptr;
    QHash<MainWidget*, QTabWidget*> tabWidgetsByMainWidget;
    QHash<QWidget*, TBWidget*> framesByPage;
    QPointer<TBWidget> lastDeactivatedFrame;
    bool lastDeactivatedState = false;
    QPointer<QTabWidget> currentTabWidget;
    QPointer<TBWidget> currentFrame;
    QPointer<MainWidget> currentMainWidget;
    ModelPermanent* modelPermanent = nullptr;
    ComplexSchemePermanent* complexSchemePermanent = nullptr;
    ElectricPermament* electricPermanent = nullptr;
    ExportPermanent* exportPermanent = nullptr;
    SheetPermament* sheetPermanent = nullptr;
    ValuationPermanent* valuationPermanent = nullptr;
    SolutionPermanent* solutionPermanent = nullptr;
};
