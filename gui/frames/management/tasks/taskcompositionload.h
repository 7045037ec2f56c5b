#pragma once

#include "workbench_export.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/project.h"
#include "core/x/designer/designer.h"
#include "system/task.h"

#include <QList>
#include <QMutex>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <atomic>
#include <memory>

class CompositionData;
class ElectricWire;
class ExchangeCompositions;
class LibraryManager;

using CompositionDataPtr = std::shared_ptr<CompositionData>;
using ElectricWirePtr = std::shared_ptr<ElectricWire>;

/// The kind of a composition-load request: what the loader does with the package and which signal
/// reports its end.
enum LoadType : int {
    LOAD_UNDEFINED = 0,
    LOAD_LIBRARY_ITEMS = 1,
    LOAD_EXCHANGE = 2,
    LOAD_PROJECT = 3,
    LOAD_PROJECT_TO_COMPLEX = 4,
    LOAD_COMPOSITION_INTERNALS = 5,
    LOAD_TO_ELECTRIC_WIRE = 6,
    LOAD_ASSISTANT = 7,
    LOAD_MODELS_3D = 8,
    LOAD_PROJECT_TO_SHEET = 9,
    LOAD_PRIVATE_LIBRARY_PROJECT = 10,
};

/// One queued request, copied by value into the queue and out of it. The lists and shared pointers
/// keep their objects alive until the package is destroyed after its signal.
struct WORKBENCH_EXPORT LoadPackage
{
    QList<CompositionDataPtr> items;
    LoadType type = LOAD_UNDEFINED;
    bool withModels = false;
    QPoint toPoint;
    Designer* designer = nullptr;
    Designer* targetDesigner = nullptr;
    ProjectPtr project;
    QString exchangeKey;
    QList<CompositionPtr> oldComp;
    QList<CompositionPtr> compList;
    CompositionPtr parentComp;
    CompositionPtr comp;
    ElectricWirePtr ewire;
    /// The designer's electric scheme, taken when a type-6 request is made (on the designer's thread).
    ElectricSchemePtr scheme;
    /// Identity of the requested library entry (types 1, 2, 6 and 7); handed back with type 1, so
    /// that a receiver finds its request also when the load failed and gave no composition.
    CUID requestCuid;
};

/// A loader thread: turns library entries into loaded compositions away from the user-interface
/// thread. Requests are packed on the user-interface thread (showing the designer's busy overlay)
/// and queued; the thread works through the queue and reports each package by the signal of its
/// type. Every package that was taken from the queue ends with its signal and a hidden overlay, also
/// when its work failed, threw or was cancelled.
class WORKBENCH_EXPORT TaskCompositionLoad : public Task
{
    Q_OBJECT

public:
    TaskCompositionLoad(LibraryManager* libraryManager, QObject* parent = nullptr);
    /// Lets the package in work finish (it is reported), drops the waiting ones without signals.
    ~TaskCompositionLoad() override;

    /// Every composition this loader loads from now on is handed to the module (on this thread).
    void setExchangeComposition(ExchangeCompositions* exchange);
    /// Packages waiting in the queue; the one in work is not counted.
    int getTaskCount() const;
    QString getUserErrorInfo() const;

    /// Stops the package in work before its next entry and reports it once, as failed; the
    /// packages behind it go on. Safe from any thread.
    void cancel() override;

    /// Exchange (type 2): loads items to replace oldComp.
    void loadComposition(QList<CompositionPtr> oldComp, QList<CompositionDataPtr> items, Designer* designer,
                         LoadType type, QString exchangeKey, bool withModels);
    /// Project compositions (types 3, 8, 10); the overlay covers the designer's parent.
    void loadComposition(QList<CompositionPtr> compList, ProjectPtr project, Designer* designer, LoadType type,
                         bool withModels, QPoint toPoint);
    /// Project electrical symbols (types 4, 9) for a complex-scheme or sheet designer.
    void loadComposition(QList<CompositionPtr> compList, ProjectPtr project, QPoint toPoint, Designer* targetDesigner,
                         LoadType type, bool withModels);
    /// The library parts inside a composition read from a file (type 5).
    void loadComposition(CompositionPtr parentComp, CompositionPtr comp, Designer* designer, QPoint toPoint,
                         LoadType type, bool withModels);
    /// count copies of a library entry (type 1); none when count is 0 or less.
    void loadComposition(CompositionDataPtr item, Designer* designer, LoadType type, int count, bool withModels,
                         QPoint toPoint);
    /// One entry for the composition assistant (type 7) at the designer's last release point; the
    /// designer must be set.
    void loadCompositionByAssistant(CompositionDataPtr item, Designer* designer, bool withModels);
    /// An electric symbol for the end of a wire (type 6); false, with nothing queued, without a wire.
    bool loadCompositionToElectricWire(CompositionDataPtr item, Designer* designer, ElectricWirePtr ewire,
                                       LoadType type, bool withModels);

    /// 1 for the entry plus the counts of its child entries in their newest versions.
    int calculateCompositionsCount(const CompositionDataPtr& entry);
    /// The number of library compositions that loading the list reads.
    int calculateProjectCompositionsCount(const QList<CompositionPtr>& list);

signals:
    void signalHideWaitWidget(Designer* designer);
    /// requestCuid is the identity of the requested entry, also when no composition was loaded.
    void signalfinishedLoad(Designer* designer, QList<CompositionPtr> comp, bool status, QPoint toPoint,
                            CUID requestCuid);
    void signalfinishedAssistantLoad(Designer* designer, CompositionPtr comp, bool status, QPoint toPoint);
    void signalfinishedProjectCompositionLoad(QList<CompositionPtr> compList, ProjectPtr pro, bool status);
    void signalfinishedProjectCompositionLoadFromPrivateLibrary(QList<CompositionPtr> compList, ProjectPtr pro,
                                                                Designer* d, QPoint p, bool status);
    void signalfinishedProjectElectricalCompositionLoad(QList<CompositionPtr> compList, ProjectPtr pro,
                                                        Designer* targetDesigner, QPoint pos, bool status);
    void signalfinishedCompositionCompositionsLoad(Designer* designer, CompositionPtr parentComp, CompositionPtr comp,
                                                   QPoint pos, bool status);
    void signalFinishedExchangeLoad(Designer* designer, QList<CompositionPtr> oldComp, QList<CompositionPtr> loadComp,
                                    bool status, QString exchangeKey);
    void signalfinishedLoadCompositionToElectricWire(Designer* designer, ElectricSchemePtr scheme, CompositionPtr comp,
                                                     ElectricWirePtr ewire, bool status);
    void signalModelsLoadingFinished(ProjectPtr project, Designer* designer);

public slots:
    void slotProgressCompositionLoadingFinished();
    void slotHideWaitWidget(Designer* designer);

protected:
    void run() override;
    /// After a forced stop: reports the package in work as failed unless it was reported already.
    void runTerminated() override;

    void startLoadComposition(LoadPackage package);
    /// Takes the first package; a default package when the queue is empty.
    LoadPackage getPackage();

    std::atomic<bool> stopRequested{false};
    /// Set by cancel; the worker ends the package in work at its next entry.
    std::atomic<bool> interruptRequested{false};
    mutable QMutex queueMutex; // guards packages, workerActive, currentPackage and currentReported
    QList<LoadPackage> packages;
    /// Guards exchange, and is held through a hand-over, so that the module is taken away only between
    /// hand-overs.
    QMutex exchangeMutex;
    ExchangeCompositions* exchange = nullptr;
    LibraryManager* libraryManager = nullptr;
    std::atomic<int> loadedCount{0};

private:
    /// Works on one package: ok is its success, loaded what types 1, 2 and 7 loaded.
    void work(LoadPackage& package, bool& ok, QList<CompositionPtr>& loaded);
    /// Marks the package in work as reported; false when it was reported already.
    bool claimReport();
    /// Emits the finishing signal of the package (status false when !ok).
    void report(const LoadPackage& package, bool ok, const QList<CompositionPtr>& loaded);
    void hideOverlay(const LoadPackage& package);
    QList<CompositionPtr> loadItems(LoadPackage& package, bool& ok);
    void handToExchange(const CompositionPtr& composition);
    void resetProgress(int end);
    /// Packs the common fields, shows the overlay and queues.
    void queue(LoadPackage package, const QString& overlayText, bool inParent, Designer* overlayOn);

    /// True while the worker is inside run's loop; decided under queueMutex so that a request
    /// queued as the worker finds the queue empty either is seen by it or starts a new run.
    bool workerActive = false;
    /// The package in work (worker's copy), for the termination hook; null between packages.
    const LoadPackage* currentPackage = nullptr;
    bool currentReported = false;
    /// The designers whose overlay a queued package put up (user-interface thread only): an overlay
    /// is taken down only while its designer lives, since its tab may close during the load.
    QList<QPointer<Designer>> overlays;
};
