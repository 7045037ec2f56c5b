#pragma once

#include "workbench_export.h"

#include "gui/frames/solutionsViewer/solutionswidget2.h"

#include <QImage>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QSemaphore>
#include <QString>
#include <QVariant>

#include <atomic>
#include <functional>
#include <memory>

template <class T> class TaskHandle;

/// The sample-solutions view over the solutions installed beside the program: the SQLite index
/// "metadata.db" when the folder holds one, else its sub-folders. Pages are read on background tasks
/// and their cards made on the user-interface thread; every load carries a number, and only the
/// newest load adds cards, moves the page bar and ends the busy overlay.
class WORKBENCH_EXPORT SolutionsViewerLocal2 : public SolutionsWidget2
{
    Q_OBJECT

public:
    /// One card asked of the user-interface thread by a load: the record, the picture read for the
    /// mode, and the card made (null when the load was outdated by then).
    struct CardRequest
    {
        quint64 generation = 0;
        SolutionRecordData data;
        int mode = 0;
        QImage thumbnail;
        QPointer<SolutionRecord2> card;
        QSemaphore created;
    };
    using CardRequestPtr = std::shared_ptr<CardRequest>;

    SolutionsViewerLocal2(QObject* taskManager, QWidget* parent = nullptr);
    /// Outdates every load and waits for their tasks.
    ~SolutionsViewerLocal2() override;

    /// True in Poland when the folder "solutions" beside the program exists.
    static bool hasLocalSolutions();

    void createExplorer();
    void loadRecords();
    void openProjectFromSolutionRecord(SolutionRecord2* record, bool toComplex);
    /// Reads the card's picture of the mode on this thread and gives it to the card.
    void loadThumbnail(SolutionRecord2* record, int mode);
    /// The picture file scaled to the thumbnail size; null when missing or unreadable.
    static QImage readThumbnail(const QString& path);

    std::shared_ptr<LocalSolutionsExplorerBase> getExplorer() const { return explorer; }
    bool isMetaLoaded() const { return metaLoaded; }
    /// The number of the newest load.
    quint64 loadGeneration() const { return generation.load(); }
    /// Loads and thumbnail passes whose tasks have not been handled yet.
    int runningTasks() const { return tasks.size(); }

signals:
    /// A task put work for the user-interface thread in the queue (the work does not travel in the signal).
    void workHandedOver();
    /// The newest load has ended and its cards are placed.
    void recordsLoaded();
    /// A thumbnail pass has ended.
    void thumbnailsLoaded();

public slots:
    void loadSolutions(bool reload) override;
    void slotChangeCurrentPage(int page) override;
    void slotChangeCurrentThumbnailMode(QAbstractButton* b) override;
    void slotChangeCategoryFromMainWidget(QVariant categoryID) override;
    void slotChangeCategory(QVariant categoryID) override;
    void slotChangeFilter(QVariant valueID, bool value) override;
    void slotClearFilters() override;

protected slots:
    void search() override;
    void openProject();
    void addProjectToComplexScheme();

private slots:
    /// Runs the work the tasks handed over (cards to make, thumbnails to place).
    void serveHandedOver();

private:
    struct Job;

    void createRecord(const CardRequestPtr& request);
    /// Task thread: queues work for the user-interface thread.
    void handOver(std::function<void()> work);
    void loadRecordsTask();
    void loadRecordsFinished();
    void loadMissingThumbnails();
    void thumbnailsTaskFinished();
    /// Handles every finished task: the newest load's end, then frees them.
    void collectFinishedTasks();
    std::shared_ptr<Job> currentJob() const;
    bool isOutdated(quint64 loadNumber) const { return loadNumber != generation.load(); }

    bool metaLoaded = false;
    bool usePage = false;
    std::shared_ptr<LocalSolutionsExplorerBase> explorer;
    std::atomic<quint64> generation{0};
    std::atomic<bool> closing{false};
    /// The thumbnail mode as the load tasks read it.
    std::atomic<int> taskThumbnailMode{0};
    QList<TaskHandle<SolutionsViewerLocal2>*> tasks;
    /// Work from the tasks, handed to the user-interface thread under the lock, so that thread checkers
    /// see the hand-over (the toolkit's event queue they cannot see).
    QMutex handOverMutex;
    QList<std::function<void()>> handedOver;
};
