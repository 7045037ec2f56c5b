#pragma once

#include "workbench_export.h"

#include "gui/frames/management/tasks/taskcompositionload.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPoint>

class Designer;
class ExchangeCompositions;
class LibraryManager;
class TaskManager;

/// One pre-loaded library item in the request table of the loading manager.
struct WORKBENCH_EXPORT LoadRequest
{
    /// The designer named by the finished load; unset while the load runs.
    Designer* designer = nullptr;
    /// The loaded compositions; empty until the load has finished.
    QList<CompositionPtr> compositions;
    bool loadOk = false;
    /// The load has finished and its result has been reported.
    bool finished = false;
    /// A drop of the same item arrived while the load was running.
    bool requestedAgain = false;
    /// The drop point of that later request; (0, 0) otherwise.
    QPoint point;
};

/// The one entry point for loading compositions from the component libraries: owns the loader
/// threads, hands each request to the least busy one and passes their results on as its own
/// signals. A library item dragged into a designer is loaded early (pre-load); the drop that follows
/// is served from that load instead of starting a second one.
class WORKBENCH_EXPORT CompositionLoadingManager : public QObject
{
    Q_OBJECT

public:
    /// Creates "Library.Number of threads loading" loaders (at least one) and registers each with the
    /// task registry when one is given.
    CompositionLoadingManager(LibraryManager* libraryManager, TaskManager* taskManager, QObject* parent = nullptr);
    ~CompositionLoadingManager() override;

    void loadComposition(QList<CompositionPtr> oldComp, QList<CompositionDataPtr> items, Designer* designer,
                         LoadType type, QString exchangeKey, bool withModels);
    void loadComposition(QList<CompositionPtr> compList, ProjectPtr project, Designer* designer, LoadType type,
                         bool withModels, QPoint toPoint);
    void loadComposition(QList<CompositionPtr> compList, ProjectPtr project, QPoint toPoint, Designer* targetDesigner,
                         LoadType type, bool withModels);
    void loadComposition(CompositionPtr parentComp, CompositionPtr comp, Designer* designer, QPoint toPoint,
                         LoadType type, bool withModels);
    /// A library load through the request table: served from a running or finished pre-load of the
    /// same item when there is one.
    void loadComposition(CompositionDataPtr item, Designer* designer, LoadType type, int count, bool withModels,
                         QPoint toPoint);
    /// Starts a pre-load of a dragged item and records it (replacing an earlier one of the item).
    void startLoadingComposition(CompositionDataPtr item, Designer* designer, LoadType type, int count,
                                 bool withModels);
    void loadCompositionByAssistant(CompositionDataPtr item, Designer* designer, bool withModels);
    /// False, with nothing queued, when the wire pointer is empty.
    bool loadCompositionToElectricWire(CompositionDataPtr item, Designer* designer, ElectricWirePtr ewire,
                                       LoadType type, bool withModels);
    void setExchangeComposition(ExchangeCompositions* exchange);
    /// Forgets the exchange module when it is the one given; the loaders stop handing compositions to it
    /// (a hand-over running on a loader thread ends first).
    void forgetExchangeComposition(ExchangeCompositions* module);

    QList<TaskCompositionLoad*> getLoaders() const { return loaders; }

public slots:
    /// A loader finished a library load; requestCuid names the item that was asked for.
    void slotfinishedLoad(Designer* designer, QList<CompositionPtr> comp, bool status, QPoint toPoint,
                          CUID requestCuid);

signals:
    void signalfinishedLoad(Designer* designer, QList<CompositionPtr> comp, bool loadOk, QPoint point, bool atPointer);
    void signalFinishedExchangeLoad(Designer* designer, QList<CompositionPtr> oldComp, QList<CompositionPtr> loadComp,
                                    bool status, QString exchangeKey);
    void signalfinishedAssistantLoad(Designer* designer, CompositionPtr comp, bool status, QPoint toPoint);
    void signalfinishedCompositionCompositionsLoad(Designer* designer, CompositionPtr parentComp, CompositionPtr comp,
                                                   QPoint pos, bool status);
    void signalfinishedLoadCompositionToElectricWire(Designer* designer, ElectricSchemePtr scheme, CompositionPtr comp,
                                                     ElectricWirePtr ewire, bool status);
    void signalfinishedProjectCompositionLoad(QList<CompositionPtr> compList, ProjectPtr pro, bool status);
    void signalfinishedProjectCompositionLoadFromPrivateLibrary(QList<CompositionPtr> compList, ProjectPtr pro,
                                                                Designer* d, QPoint p, bool status);
    void signalfinishedProjectElectricalCompositionLoad(QList<CompositionPtr> compList, ProjectPtr pro,
                                                        Designer* targetDesigner, QPoint pos, bool status);
    void signalModelsLoadingFinished(ProjectPtr project, Designer* designer);

protected:
    /// The loader that gets the next request.
    TaskCompositionLoad* getLoader();

private:
    QMutex mutex; // guards requests
    TaskManager* taskManager = nullptr;
    LibraryManager* libraryManager = nullptr;
    QList<TaskCompositionLoad*> loaders;
    ExchangeCompositions* exchange = nullptr;
    QHash<CUID, LoadRequest> requests;
};
