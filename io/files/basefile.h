#pragma once

#include "datavault_export.h"

#include "system/task.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QQueue>
#include <QSet>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class BaseException;
class QDataStream;
class QIODevice;
class Serializable;

/// One read or one write of one file, run as a background task (or at once in the caller's thread
/// when option bit 0 is given). It moves bytes between the file and in-process devices in frames;
/// the format of each frame belongs to the subclass (readStep, writeStep), as do opening the file,
/// its size and a final header update.
///
/// A BaseFile must be owned by a std::shared_ptr: it hands itself on as one (to the queue, the
/// callback and the completed signal). It serves exactly one read or one write in its life.
///
/// Writes never touch the target until everything was written: open (through openFileForWrite)
/// writes a sibling temporary file, which replaces the target only after the last frame, the header
/// update and the flush to disk all succeeded. A failed write leaves the previous file as it was.
///
/// Every started task reports completion (completed, or the callback), also when a hook failed with
/// an exception that is not a BaseException; the failure is then in the status (bit 2) and in
/// getException.
class DATAVAULT_EXPORT BaseFile : public Task, public std::enable_shared_from_this<BaseFile>
{
    Q_OBJECT

public:
    enum Mode { MODE_WRITE = 0, MODE_READ = 1, MODE_NONE = 2 };

    /// Status bits (getStatus).
    static constexpr int STATUS_COMPLETE = 0x1;        ///< the transfer went through
    static constexpr int STATUS_ERROR = 0x2;           ///< the transfer failed; see getException
    static constexpr int STATUS_RUNNING = 0x4;         ///< set when run begins
    static constexpr int STATUS_NOT_STARTED = 0x8;     ///< construction
    static constexpr int STATUS_OPEN_FAILED = 0x10000; ///< the whole word is replaced by this
    static constexpr int STATUS_REFUSED = 0x30000;     ///< added: the object was already in use

    /// Option bit 0: run the whole transfer at once in the calling thread instead of queuing it.
    static constexpr int OPTION_SYNCHRONOUS = 0x1;

    /// Called at the end of the transfer, in the thread that ran it.
    using Callback = std::function<void(std::shared_ptr<BaseFile>)>;

    BaseFile();
    ~BaseFile() override;

    // Every form returns 0 when the task was set up (queued, or run to its end when synchronous),
    // -1 when it was refused or its set-up failed.

    /// Reads into a temporary device; the receiver deserializes the object from getDataStreamToRead.
    virtual int read(QString fileName, std::shared_ptr<Serializable> object, QObject* receiver, const char* member,
                     int options);
    virtual int read(QString fileName, QObject* receiver, const char* member, int options);
    virtual int read(QString fileName, Callback callback, int options);

    /// The devices are handed over: they are closed and deleted with this object, and a file device's
    /// file is deleted from disk. Hand over temporary devices only.
    virtual int write(QString fileName, QList<QIODevice*> devices, Callback callback, int options);
    virtual int write(QString fileName, QList<QIODevice*> devices, const QObject* receiver, const char* member,
                      int options);
    virtual int write(QString fileName, QIODevice* device, Callback callback, int options);
    virtual int write(QString fileName, QIODevice* device, const QObject* receiver, const char* member, int options);
    virtual int write(QString fileName, QByteArray data, Callback callback, int options);
    virtual int write(QString fileName, QByteArray data, const QObject* receiver, const char* member, int options);
    /// Serializes the object into a temporary file first, then writes that file.
    virtual int write(QString fileName, std::shared_ptr<Serializable> object, Callback callback, int options);
    virtual int write(QString fileName, std::shared_ptr<Serializable> object, const QObject* receiver,
                      const char* member, int options);

    /// Tasks of one group run one after another in the file task queue.
    virtual int groupId();
    /// Largest frame handed to writeStep.
    virtual int dataFrame();
    virtual int getStatus();
    virtual void close();

    QString getErrorString() const;
    /// The exception caught during the transfer; empty when there was none.
    std::shared_ptr<BaseException> getException() const;
    std::shared_ptr<Serializable> getSerializable() const { return serializable; }
    /// The file read or written. While a write runs it is the sibling temporary file of the target.
    QFile& getFile() { return file; }
    QString getFilename() const { return filename; }
    void setFilename(const QString& name) { filename = name; }

    /// After a read: a new stream (version 12) at the start of the read content; the caller deletes
    /// it, the device stays this object's. Throws unless exactly one device is held.
    QDataStream* getDataStreamToRead();
    /// The full contents of all devices, one after another.
    QByteArray getData();
    QByteArray asByteArray() { return getData(); }
    QString asString();
    /// Sum of the devices' sizes.
    int getDataSize();

    // File tools shared across the program.

    /// A new open file in the folder of temporary files, owned by the caller; null on failure.
    static QFile* createFileDeviceToWrite(QIODevice::OpenMode mode);
    /// A path in folder named by a new braced UUID that does not exist at the time of the call.
    static QString createFileName(const QString& folder);
    /// The folder of temporary files of file tasks ("zok2_temp_files" in the private temporary folder).
    static QString getTemporaryFilesFolder();
    /// Removes the folder of temporary files with everything in it; called when the program ends.
    static void clearAllTemporaryFiles();
    /// True when the folder does not exist; otherwise removes it with all contents and returns
    /// whether the folder itself could be removed.
    static bool removeDirWithContains(const QString& folder);
    static QString getPathWithSystemSeparator(const QString& path);
    /// Whether the suffix of path contains extension (one leading point dropped), ignoring case.
    static bool isFileExtension(QString extension, const QString& path);

    /// Whether a read or write task of that file is at work. Safe from any thread.
    static bool isFileToReadInWorking(const QString& fileName);
    static bool isFileToWriteInWorking(const QString& fileName);
    static QSet<QString> getFilesToReadInWorking();
    static QSet<QString> getFilesToWriteInWorking();

signals:
    void completed(std::shared_ptr<BaseFile> baseFile);
    void userInfo(QString msg, bool inFrame);
    void errorOccurred();

protected:
    /// The thread body: the transfer, then the callback. Also called directly for synchronous work.
    void run() override;

    /// Replaces out with the next piece of decoded data and returns a count; negative at the end.
    virtual int readStep(QByteArray* out);
    /// Writes one frame; returns its length once taken, or a negative value to abandon the rest of
    /// the current device.
    virtual int writeStep(QByteArray frame);
    /// Opens the file member for the current mode and may read or write a header. For writing, call
    /// openFileForWrite (the base does) so that the target is replaced only by a complete file.
    virtual bool open();
    /// Progress end of the transfer.
    virtual int size();
    /// Called once after the last frame of a write.
    virtual void updateFileSizeInHeaderAfterWrite();

    /// Opens the file member on a new sibling temporary file of the target (the file name member),
    /// with the target's permissions. After a successful transfer it is renamed over the target;
    /// otherwise it is deleted. False, with the error text set, when it cannot be created.
    bool openFileForWrite(QIODevice::OpenMode mode = QIODevice::WriteOnly);

    /// Serializes the object into a new temporary file opened read-write, announcing the work; null
    /// when the object could not be stored (the failure becomes the transfer's error).
    QIODevice* getDeviceToWriteFromSerializable(std::shared_ptr<Serializable> object, QString fileName);
    QByteArray getDataToWriteFromSerializable(std::shared_ptr<Serializable> object, QString fileName);

    QFile file;
    Mode mode = MODE_NONE;
    int options = 0;
    QString errorString;
    QList<QIODevice*> devices;

private slots:
    void disconnectSigCompleted();
    void taskFinished();

private:
    int __check();
    void __initSignals();
    bool __readInitCommon(const QString& fileName, int options);
    bool __writeInitCommon(const QList<QIODevice*>& devices, const QString& fileName, int options);
    /// Announces and starts the transfer once open succeeded: registry, description, queue or run.
    bool startTransfer(const QString& fileName, int options);
    void logSynchronousSignals(int options);
    /// Announces the serialization of an object that is about to be written to the file.
    void announceSerializing(const QString& fileName);
    void transfer();
    void writeDevices();
    void readDevice();
    void checkWriteErrors();
    /// Ends the transfer with an error once the task was asked to stop (checked between frames).
    void throwWhenCancelled();
    QString targetName() const;
    void commitWrite();
    void discardWrite();
    void storeException(const BaseException& exception);
    void releaseDevices();

    std::atomic<bool> completionGuard{false};
    std::atomic<int> status{STATUS_NOT_STARTED};
    std::atomic<bool> runFinished{false};
    std::shared_ptr<BaseException> exception;
    /// Why an object could not be serialized for writing; becomes the transfer's error.
    std::shared_ptr<BaseException> serializationError;
    QByteArray data;
    std::shared_ptr<Serializable> serializable;
    Callback callback;
    const QObject* receiver = nullptr;
    const char* member = nullptr;
    QString filename;
    /// Target of a write in progress; the file member then holds its sibling temporary file.
    QString saveTarget;
    /// The name entered into a registry at set-up, removed at completion.
    QString registeredName;
    mutable QMutex exceptionMutex;

    static QMutex registryMutex;
    static QSet<QString> filesToReadInWorking;
    static QSet<QString> filesToWriteInWorking;
};

Q_DECLARE_METATYPE(std::shared_ptr<BaseFile>)

/// The process-wide queue of asynchronous file tasks: the tasks of one group run one after another,
/// each when the previous one of its group has reported completion. The queue holds each task
/// from queue until its completion, so a task lives while it waits and runs.
class DATAVAULT_EXPORT FileManager : public Task
{
    Q_OBJECT

public:
    static FileManager* getInstance();
    ~FileManager() override;

    void queue(std::shared_ptr<BaseFile> file);

private slots:
    void finished(std::shared_ptr<BaseFile> file);

private:
    FileManager();
    using Task::run;
    void run(int group);
    void startHead(int group);

    using FileQueue = QQueue<std::shared_ptr<BaseFile>>;
    // Tasks are normally set up on the user-interface thread, but nothing stops a worker from
    // writing a file: the table is guarded all the same.
    QMutex mutex;
    QHash<int, std::shared_ptr<FileQueue>> queues;
    QSet<BaseFile*> started; ///< heads started by the queue, until their completion

    static std::atomic<FileManager*> instance;
};
