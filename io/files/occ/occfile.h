#pragma once

#include "datavault_export.h"

#include "system/datainfo.h"
#include "system/task.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <Standard_Handle.hxx>
#include <TopoDS_Shape.hxx>

#include <atomic>

class OCCProgressIndicator;

/// Imports one STEP or IGES file into modelling-kernel shapes on a thread of its own. STEP files give
/// their solids, then their free shells made solid; IGES files give the shapes their transfer yields.
/// The starter attaches its context through DataInfo, connects finishedImport and reads the results
/// only when getStatus is COMPLETED.
class DATAVAULT_EXPORT OCCFile : public Task, public DataInfo
{
    Q_OBJECT

public:
    enum Status { NOT_STARTED = 0, RUNNING = 1, COMPLETED = 2 };
    /// How the starter turns the shapes into compositions; stored, never interpreted here.
    enum StepImportOption { ONE_COMPOSITION_MANY_MODELS = 0, ONE_COMPOSITION_MANY_CHILDREN = 1, MANY_COMPOSITIONS = 2 };
    /// Why an import ended early; READ_OK while nothing went wrong.
    enum ReadResult { READ_OK = 1, READ_FAILED = -1, UNKNOWN_FILE_TYPE = -2 };

    OCCFile(const QString& path, QObject* parent = nullptr, StepImportOption option = ONE_COMPOSITION_MANY_MODELS);
    /// Breaks off a running import and waits for its thread.
    ~OCCFile() override;

    Status getStatus() const { return status.load(); }
    StepImportOption getImportOption() const { return importOption; }
    QString getFileName() const { return filePath; }
    /// READ_FAILED when the file could not be read, UNKNOWN_FILE_TYPE for a name that is neither
    /// STEP nor IGES; the owner learns it when the task has finished.
    ReadResult getReadResult() const { return readResult.load(); }
    /// A copy of the imported shapes; read only after finishedImport.
    QList<TopoDS_Shape> getResults() const;
    /// For each shape of getResults, the name the file gives its part (the product's name of a STEP
    /// file, the entity's label of an IGES one); empty where it gives none.
    QStringList getResultNames() const;
    /// Why the file could not be read, in the reader's words; empty while nothing failed.
    QString getFailure() const;
    /// Reads the file at path as the import would, transferring nothing, so that a file the import would
    /// refuse is known before anything is asked or queued: false with the reason in failure.
    static bool checkFile(const QString& path, QString* failure);
    /// The title and the text of the message that a file could not be read, with the reader's reason.
    static QString failureTitle(const QString& path);
    static QString failureText(const QString& path, const QString& reason);
    /// Removes the first shape and returns it; a null shape when there is none.
    TopoDS_Shape takeShape();

    /// True for names ending in "step" or "stp" (any case).
    static bool isStepFileName(const QString& path);
    /// The file name endings the import reads, without the dot: STEP ones first, then IGES.
    static QStringList fileSuffixes();
    /// True for names ending in "iges" or "igs" (any case).
    static bool isIgesFileName(const QString& path);

public slots:
    /// Starts the import on the task's thread.
    void import();

signals:
    /// The import has completed (status COMPLETED) or the task was terminated.
    void finishedImport();

protected:
    void run() override;
    void finishedMethod() override;
    /// Breaks off the kernel's transfer at its next progress step.
    void onCancelRequested() override;

private:
    void importStep(QList<TopoDS_Shape>& shapes, QStringList& names);
    void importIges(QList<TopoDS_Shape>& shapes, QStringList& names);
    void fail(const std::string& why);

    std::atomic<Status> status{NOT_STARTED};
    const StepImportOption importOption;
    std::atomic<ReadResult> readResult{READ_OK};
    const QString filePath;
    mutable QMutex resultsMutex;
    QList<TopoDS_Shape> results;
    QStringList resultNames;
    QString failure;
    QMutex indicatorMutex; // guards indicator, which the destructor reaches from the owner's thread
    Handle(OCCProgressIndicator) indicator;
    std::atomic<bool> cancelled{false};
};
