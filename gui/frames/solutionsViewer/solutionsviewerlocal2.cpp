/*
 * Shows installed solutions by splitting each load between a task thread, which lists records and
 * reads pictures, and the user-interface thread, which owns the widgets. loadRecords copies the
 * current selection into a Job and starts a task; the task hands over one card at a time through a
 * locked queue and waits until it is made. Thumbnail passes use the same queue without waiting.
 * Raising the generation number outdates earlier loads, which then stop by themselves, and
 * collectFinishedTasks closes whatever has ended. A Job must be registered before its task starts,
 * because the task looks it up by its thread.
 */
#include "gui/frames/solutionsViewer/solutionsviewerlocal2.h"

#include "core/x/designer/waitwidget.h"
#include "gui/frames/taskhandle.h"
#include "gui/toolbox/component/cfilters.h"
#include "gui/toolbox/permanent/solutionpermanent.h"
#include "gui/widgets/pagenumbers.h"
#include "system/logger/emessage.h"
#include "system/system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QLineEdit>
#include <QMutex>
#include <QPair>
#include <QStackedWidget>
#include <QThread>

namespace {

/// Jobs of the running tasks, by task; a task finds its own through its thread object.
QMutex jobsMutex;

/// How long a load waits for its card at a time before it looks whether it is still wanted.
constexpr int CARD_WAIT_STEP_MS = 20;

// Deleter of the shared explorer pointer; it runs on whichever thread drops the last reference.
void deleteExplorer(LocalSolutionsExplorerBase* explorer)
{
    // The last load that used an explorer may end on its own thread; the explorer goes on its home thread.
    if (!explorer)
        return;
    if (QThread::currentThread() == explorer->thread())
        delete explorer;
    else
        explorer->deleteLater();
}

} // namespace

// Everything a task needs, copied on the user-interface thread before the start, so that the task
// does not read widgets. The explorer, page, search, category, filters and listing serve a LOAD;
// mode and thumbnails serve a THUMBNAILS pass.
struct SolutionsViewerLocal2::Job
{
    enum Kind { LOAD, THUMBNAILS };
    Kind kind = LOAD;
    quint64 generation = 0;
    std::shared_ptr<LocalSolutionsExplorerBase> explorer;
    int page = 0;
    QString search;
    QVariant category;
    QList<QVariant> filters;
    // Written by the task and read by collectFinishedTasks only once the task has finished, so it
    // needs no lock.
    LocalSolutionsExplorerBase::Listing listing;
    int mode = 0;
    // Guarded pointers, because clearing the list for a new load may delete cards while a pass is
    // still reading their files.
    QList<QPair<QPointer<SolutionRecord2>, QString>> thumbnails;
};

namespace {
// Guarded by jobsMutex. The values are held as void because Job is private to the viewer; the
// shared pointer still destroys them as Job, and static_pointer_cast restores the type.
QHash<QThread*, std::shared_ptr<void>> jobsByTask;
}

SolutionsViewerLocal2::SolutionsViewerLocal2(QObject* taskManager, QWidget* parent)
    : SolutionsWidget2(taskManager, parent)
{
    // The signal is emitted on task threads. The queued connection makes serveHandedOver run on
    // the viewer's thread, where widgets may be touched.
    connect(this, &SolutionsViewerLocal2::workHandedOver, this, &SolutionsViewerLocal2::serveHandedOver,
            Qt::QueuedConnection);
}

SolutionsViewerLocal2::~SolutionsViewerLocal2()
{
    // Both marks are set before the first wait. Thumbnail passes look only at closing, so raising
    // the generation alone would not stop them.
    closing.store(true);
    ++generation;
    for (TaskHandle<SolutionsViewerLocal2>* task : tasks) {
        // This blocks the thread that makes the cards, so a load waiting for one cannot get it;
        // its timed wait lets it notice closing and end. The lock is taken only afterwards, since
        // a task just starting needs jobsMutex in currentJob and would otherwise deadlock with
        // this wait.
        task->wait();
        QMutexLocker lock(&jobsMutex);
        jobsByTask.remove(task);
    }
    // Deleted directly, which is allowed because each thread has ended; destroying a running
    // QThread would abort the program.
    qDeleteAll(tasks);
    tasks.clear();
    explorer.reset();
}

bool SolutionsViewerLocal2::hasLocalSolutions()
{
    // Solutions installed beside the program are offered in every language: only the maker's web
    // service keeps its solutions to Poland.
    const QDir folder(LocalSolutionsExplorerBase::solutionsFolderPath());
    return folder.exists() && !folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System).isEmpty();
}

void SolutionsViewerLocal2::loadSolutions(bool reload)
{
    // The first call builds the explorer whatever reload says; later calls do so only on reload.
    if (!reload && metaLoaded)
        return;
    if (reload && metaLoaded) {
        if (toolWidget)
            toolWidget->clear(true, true);
        widgetCCategories->clearCategories();
    }
    createExplorer();
}

void SolutionsViewerLocal2::createExplorer()
{
    metaLoaded = true;
    // Drops only the viewer's reference. A load still listing through the old explorer keeps it
    // alive through its Job.
    explorer.reset();
    const QString folder = LocalSolutionsExplorerBase::solutionsFolderPath();
    LocalSolutionsExplorerBase* made = nullptr;
    if (QFileInfo(QDir(folder).absoluteFilePath(QStringLiteral("metadata.db"))).isFile())
        made = new LocalSolutionsExplorerDatabase();
    else
        made = new LocalSolutionsExplorerFiles();
    // Shared with the loads that still read through it; none of them outlives its last user.
    explorer = std::shared_ptr<LocalSolutionsExplorerBase>(made, deleteExplorer);

    // A new explorer brings its own lists: the old entries must not stay beside them.
    categories.clear();
    filters.clear();
    explorer->readMetadata(categories, filters);
    updateCategoriesWidget();
    udateToolboxWidget();
    // Without categories there is nothing to choose from first, so page 1 is loaded at once. The
    // bar must be set before the slot is called, because loadRecords takes the page from the bar.
    if (categories.isEmpty()) {
        widgetPages->setCount(explorer->getPagesCount(), 1);
        slotChangeCurrentPage(1);
    }
}

std::shared_ptr<SolutionsViewerLocal2::Job> SolutionsViewerLocal2::currentJob() const
{
    // Finds the Job by the running thread, so it gives a result only when called from a task; on
    // other threads it returns null.
    QMutexLocker lock(&jobsMutex);
    return std::static_pointer_cast<Job>(jobsByTask.value(QThread::currentThread()));
}

void SolutionsViewerLocal2::loadRecords()
{
    // From here each earlier load is outdated: with load 1 still running, this makes the number 2,
    // and cards that load 1 has already handed over are dropped in createRecord.
    const quint64 loadNumber = ++generation;
    if (toolWidget)
        toolWidget->setEnabled(false);
    solutionsList->clearRecords();

    auto job = std::make_shared<Job>();
    job->kind = Job::LOAD;
    job->generation = loadNumber;
    job->explorer = explorer;
    // The page of the bar counts only when the page slot asked for this load. After a change of
    // category, filter or search the request carries 0, and the bar is later set from the listing.
    // The flag is cleared so that it serves one load.
    job->page = usePage ? widgetPages->getCurrent() : 0;
    usePage = false;
    job->search = filter->text();
    job->category = toolWidget ? toolWidget->getCurrentCategory() : currentCategory;
    job->filters = toolWidget ? toolWidget->getCurrentFilters() : currentFilterValues;

    auto* task = new TaskHandle<SolutionsViewerLocal2>(this, &SolutionsViewerLocal2::loadRecordsTask,
                                                       &SolutionsViewerLocal2::loadRecordsFinished, this);
    {
        // Registered before start(); a task that found no Job would return at once and load
        // nothing.
        QMutexLocker lock(&jobsMutex);
        jobsByTask.insert(task, job);
    }
    tasks.append(task);
    waitWidget->setState(WaitWidget::COVER_PARENT);
    task->start();
    stackedWidget->setCurrentIndex(SOLUTIONS_PAGE);
}

void SolutionsViewerLocal2::loadRecordsTask()
{
    const std::shared_ptr<Job> job = currentJob();
    if (!job || !job->explorer)
        return;
    job->listing = job->explorer->list(job->page, job->search, job->category, job->filters);

    for (const SolutionRecordData& record : job->listing.records) {
        if (closing.load() || isOutdated(job->generation))
            return;
        // Shared between this task and the queued work. If the task stops waiting, the work still
        // holds the request and can release its semaphore later.
        auto request = std::make_shared<CardRequest>();
        request->generation = job->generation;
        request->data = record;
        // Read anew for each record, so a mode switched during the load applies to the records
        // that follow.
        request->mode = taskThumbnailMode.load();
        const QString path = request->mode == 0   ? record.thumbnail3DPath
                             : request->mode == 1 ? record.thumbnailElectricPath
                                                  : record.thumbnailSheetPath;
        request->thumbnail = readThumbnail(path);
        handOver([this, request] { createRecord(request); });
        // The card is made on the user-interface thread; a load that a newer one replaced stops waiting.
        while (!request->created.tryAcquire(1, CARD_WAIT_STEP_MS))
            if (closing.load() || isOutdated(job->generation))
                return;
    }
}

void SolutionsViewerLocal2::handOver(std::function<void()> work)
{
    {
        QMutexLocker lock(&handOverMutex);
        handedOver.append(std::move(work));
    }
    // Emitted after the lock is released, and without the work itself, which stays in the list.
    emit workHandedOver();
}

void SolutionsViewerLocal2::serveHandedOver()
{
    QList<std::function<void()>> works;
    {
        QMutexLocker lock(&handOverMutex);
        // Takes the whole list at once and runs it unlocked, so tasks can go on adding while cards
        // are built. After three quick hand-overs the first call may run all three, and the other
        // two find an empty list.
        works.swap(handedOver);
    }
    for (const auto& work : qAsConst(works))
        work();
}

void SolutionsViewerLocal2::createRecord(const CardRequestPtr& request)
{
    if (!request)
        return;
    // Checked again here, because a newer load may have started while the request sat in the
    // queue.
    if (!closing.load() && !isOutdated(request->generation)) {
        auto* card = new SolutionRecord2(solutionsList);
        card->hide();
        // The card shows the viewer's present mode, while its picture below belongs to the mode
        // the task read; the two differ if the user switched in between.
        card->setCurrentThumbnail(thumbnailMode);
        card->setData(request->data);
        connect(card, &SolutionRecord2::downloadProject, this, &SolutionsViewerLocal2::openProject);
        connect(card, &SolutionRecord2::addProjectToComplexScheme, this,
                &SolutionsViewerLocal2::addProjectToComplexScheme);
        card->setThumbnail(request->mode, request->thumbnail);
        solutionsList->addRecord(card);
        request->card = card;
    }
    // Released even when no card was made, so the waiting load goes on at once to its own check
    // instead of sitting out the wait step.
    request->created.release();
}

void SolutionsViewerLocal2::loadRecordsFinished()
{
    collectFinishedTasks();
}

void SolutionsViewerLocal2::thumbnailsTaskFinished()
{
    collectFinishedTasks();
}

void SolutionsViewerLocal2::collectFinishedTasks()
{
    bool newestLoaded = false;
    bool thumbnailsDone = false;
    std::shared_ptr<Job> newest;
    // Takes each finished task, not just the one that reported. When two end together, the first
    // call handles both and the second finds neither, so their signals are not repeated.
    for (auto it = tasks.begin(); it != tasks.end();) {
        TaskHandle<SolutionsViewerLocal2>* task = *it;
        if (!task->isFinished()) {
            ++it;
            continue;
        }
        std::shared_ptr<Job> job;
        {
            QMutexLocker lock(&jobsMutex);
            job = std::static_pointer_cast<Job>(jobsByTask.take(task));
        }
        it = tasks.erase(it);
        task->deleteLater();
        if (!job)
            continue;
        if (job->kind == Job::THUMBNAILS) {
            // A pass counts as done whatever its generation; loads count only when they are the
            // newest, and as each load has its own number, at most one can match.
            thumbnailsDone = true;
        } else if (!isOutdated(job->generation)) {
            newestLoaded = true;
            newest = job;
        }
    }

    if (newestLoaded) {
        if (toolWidget)
            toolWidget->setEnabled(true);
        solutionsList->updateLayout();
        widgetPages->setCount(newest->listing.pagesCount, newest->listing.currentPage);
        if (solutionsList->getRecords().isEmpty())
            stackedWidget->setCurrentIndex(NOT_FOUND_PAGE);
    }
    // Outdated loads do not hold the overlay: if load 2 is done while load 1 is still winding
    // down, it is hidden. Running thumbnail passes do hold it.
    bool busy = false;
    for (TaskHandle<SolutionsViewerLocal2>* task : tasks) {
        QMutexLocker lock(&jobsMutex);
        const auto job = std::static_pointer_cast<Job>(jobsByTask.value(task));
        if (job && (job->kind == Job::THUMBNAILS || !isOutdated(job->generation)))
            busy = true;
    }
    if (!busy)
        waitWidget->setState(WaitWidget::HIDDEN);
    if (newestLoaded) {
        // The mode may have changed while the cards were made: fetch what the shown mode still lacks.
        bool missing = false;
        for (SolutionRecord2* card : solutionsList->getRecords())
            missing = missing || !card->hasThumbnail(thumbnailMode);
        // Null keeps the mode as it is and only fetches pictures. This comes after the overlay is
        // hidden, since the pass shows it again for itself.
        if (missing)
            SolutionsViewerLocal2::slotChangeCurrentThumbnailMode(nullptr);
        emit recordsLoaded();
    }
    if (thumbnailsDone)
        emit thumbnailsLoaded();
}

QImage SolutionsViewerLocal2::readThumbnail(const QString& path)
{
    // An empty path, a file that does not open and one that does not decode all give a null image.
    // The work is done on QImage, which may be used outside the user-interface thread, unlike
    // QPixmap.
    if (path.isEmpty())
        return QImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    const QImage image = ThumbsDownloader::readImage(&file);
    if (image.isNull())
        return image;
    // The ratio is kept, so the result fits inside the thumbnail box and may be smaller than it in
    // one direction.
    return image.scaled(SolutionRecord2::THUMBNAIL_WIDTH, SolutionRecord2::THUMBNAIL_HEIGHT, Qt::KeepAspectRatio,
                        Qt::SmoothTransformation);
}

void SolutionsViewerLocal2::loadThumbnail(SolutionRecord2* record, int mode)
{
    // Modes are 0, 1 and 2; others are ignored.
    if (!record || mode < 0 || mode > 2)
        return;
    record->setThumbnail(mode, readThumbnail(record->getThumbnailPath(mode)));
}

void SolutionsViewerLocal2::slotChangeCurrentThumbnailMode(QAbstractButton* b)
{
    if (b)
        SolutionsWidget2::slotChangeCurrentThumbnailMode(b);
    // Stored after the base call, so that running loads see the mode it leaves. If the mode
    // changes after card 4 of 10, this pass covers cards 1 to 4, later records are read in the new
    // mode, and a card caught in between is found by the check at the end of the load.
    taskThumbnailMode.store(thumbnailMode);

    auto job = std::make_shared<Job>();
    job->kind = Job::THUMBNAILS;
    job->generation = generation.load();
    job->mode = thumbnailMode;
    for (SolutionRecord2* card : solutionsList->getRecords())
        if (!card->hasThumbnail(thumbnailMode))
            job->thumbnails.append(qMakePair(QPointer<SolutionRecord2>(card), card->getThumbnailPath(thumbnailMode)));

    // Started even when no card lacks a picture, so thumbnailsLoaded is still emitted for the
    // request.
    auto* task = new TaskHandle<SolutionsViewerLocal2>(this, &SolutionsViewerLocal2::loadMissingThumbnails,
                                                       &SolutionsViewerLocal2::thumbnailsTaskFinished, this);
    {
        QMutexLocker lock(&jobsMutex);
        jobsByTask.insert(task, job);
    }
    tasks.append(task);
    waitWidget->setState(WaitWidget::COVER_PARENT);
    task->start();
}

void SolutionsViewerLocal2::loadMissingThumbnails()
{
    const std::shared_ptr<Job> job = currentJob();
    if (!job)
        return;
    for (const auto& entry : job->thumbnails) {
        if (closing.load())
            return;
        const QImage image = readThumbnail(entry.second);
        const QPointer<SolutionRecord2> card = entry.first;
        const int mode = job->mode;
        // Cards are changed on the user-interface thread, and only while the list still holds them.
        handOver([this, card, mode, image] {
            // The pointer is null once the card is deleted; the list check also leaves out a card
            // that was taken from the list but still exists.
            if (card && solutionsList->getRecords().contains(card.data()))
                card->setThumbnail(mode, image);
        });
    }
}

void SolutionsViewerLocal2::slotChangeCurrentPage(int)
{
    // The page argument is unused; the flag makes loadRecords read the page from the bar.
    usePage = true;
    loadRecords();
}

void SolutionsViewerLocal2::slotChangeCategoryFromMainWidget(QVariant categoryID)
{
    // The base call comes first here and in the slots below, because loadRecords copies the
    // selection at once; in the other order the load would carry the selection from before the
    // change.
    SolutionsWidget2::slotChangeCategoryFromMainWidget(categoryID);
    loadRecords();
}

void SolutionsViewerLocal2::slotChangeCategory(QVariant categoryID)
{
    SolutionsWidget2::slotChangeCategory(categoryID);
    loadRecords();
}

void SolutionsViewerLocal2::slotChangeFilter(QVariant valueID, bool value)
{
    SolutionsWidget2::slotChangeFilter(valueID, value);
    loadRecords();
}

void SolutionsViewerLocal2::slotClearFilters()
{
    SolutionsWidget2::slotClearFilters();
    loadRecords();
}

void SolutionsViewerLocal2::search()
{
    SolutionsWidget2::search();
    loadRecords();
}

void SolutionsViewerLocal2::openProject()
{
    // sender() names the card only while its signal is being delivered. Called directly, this slot
    // passes null, which is logged and opens nothing.
    openProjectFromSolutionRecord(qobject_cast<SolutionRecord2*>(sender()), false);
}

void SolutionsViewerLocal2::addProjectToComplexScheme()
{
    openProjectFromSolutionRecord(qobject_cast<SolutionRecord2*>(sender()), true);
}

void SolutionsViewerLocal2::openProjectFromSolutionRecord(SolutionRecord2* record, bool toComplex)
{
    if (!record) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Solution record is null!"));
        return;
    }
    QFile file(record->getProjectFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie można otworzyć projektu przykładowego rozwiązania: %1")
                                   .arg(record->getProjectFilePath()));
        return;
    }
    // The installed file is opened for reading only; its full content is handed on as bytes, so
    // the sample itself is not changed.
    saveTemporaryProject(file.readAll(), toComplex);
    file.close();
}
