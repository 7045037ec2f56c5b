/*
 * Moves one file's bytes to or from in-process devices, frame by frame, and lines up the queued
 * transfers by group. A read or write call stores its receiver or callback and its devices, then
 * goes through startTransfer, which opens the file, registers its name and either calls run
 * directly or hands the object to FileManager. run drives transfer, which passes frames between
 * devices and the subclass hooks readStep and writeStep and turns exceptions into status bits. A
 * write goes to a sibling file until commitWrite renames it, and discardWrite undoes it. When the
 * thread has ended, taskFinished emits completed, on which FileManager drops the head of the group
 * and starts the next task. mode must be set before open, because open, size and transfer all
 * branch on it.
 */
#include "io/files/basefile.h"

#include "io/files/recordbuffer.h"
#include "io/files/serializable.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/system.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QUuid>

#include <cxxabi.h>
#include <exception>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Written and read streams share this constant, so the encoding of Qt types does not follow the Qt
// release the program is built with. Raising it could make records stored earlier decode
// differently.
constexpr int STREAM_VERSION = QDataStream::Qt_4_6; // 12
// clearAllTemporaryFiles deletes this folder whole, so nothing lasting may be kept in it.
const char TEMP_FOLDER_NAME[] = "zok2_temp_files";

// A queued connection copies its arguments into an event and looks their type up by name, so the
// shared pointer carried by completed has to be registered before it can cross threads.
void registerMetaTypes()
{
    // The initializer of a local static runs once, even when several threads construct their first
    // object together; later constructions cost just a check.
    static const bool registered = [] {
        qRegisterMetaType<std::shared_ptr<BaseFile>>("std::shared_ptr<BaseFile>");
        return true;
    }();
    Q_UNUSED(registered);
}

// Deletes a device that never reached a task's list, with the file behind it.
void disposeDevice(QIODevice* device)
{
    // A device list can hold null: a failed serialization passes a null device on to the write.
    if (!device)
        return;
    device->close();
    // The cast tells a file on disk from a QBuffer, which has nothing to remove. The name is taken
    // while the device still exists.
    if (auto* fileDevice = qobject_cast<QFile*>(device))
        QFile::remove(fileDevice->fileName());
    delete device;
}

// The exception a transfer stores when a hook failed with something other than a BaseException.
BaseException foreignException(const QString& what)
{
    // The line and file recorded are those of this helper, not of the throw, so the text in what
    // is the one clue to the origin.
    return BaseException(BaseException::LEVEL_ERROR, BaseException::TYPE_UNEXPECTED, 0,
                         QStringLiteral("Unexpected exception in file task: %1").arg(what), __LINE__,
                         QStringLiteral(__FILE__), QStringLiteral("void BaseFile::run()"));
}

} // namespace

// Guards both name sets, which all objects share across the threads that set up, finish or query
// transfers.
QMutex BaseFile::registryMutex;
QSet<QString> BaseFile::filesToReadInWorking;
QSet<QString> BaseFile::filesToWriteInWorking;

BaseFile::BaseFile() : Task(tr("File"), QString(), -1, nullptr)
{
    registerMetaTypes();
    // The worker thread emits finished, but this object belongs to the thread that created it, so
    // the slot is queued there and needs that thread's event loop.
    connect(this, &QThread::finished, this, &BaseFile::taskFinished);
}

// A thread cannot wait for itself, so the join is left out when the destructor runs on this
// object's own thread.
BaseFile::~BaseFile()
{
    // The transfer uses this object: let it end rather than cut a file off in the middle. A finished
    // transfer is joined too (at once), so that its end is ordered before what is freed here.
    if (QThread::currentThread() != this)
        wait();
    // Deletes the sibling file of a write that was set up but not committed, for example one that
    // was still waiting to run.
    discardWrite();
    releaseDevices();
}

// A stream obtained from getDataStreamToRead works on one of these devices and must not be used
// after this call.
void BaseFile::releaseDevices()
{
    for (QIODevice* device : qAsConst(devices))
        disposeDevice(device);
    devices.clear();
}

// ------------------------------------------------------------------------------------------------ read forms

int BaseFile::read(QString fileName, std::shared_ptr<Serializable> object, QObject* receiver, const char* member,
                   int options)
{
    // Held so that the receiver can fetch it through getSerializable; the transfer itself does not
    // fill it.
    serializable = std::move(object);
    return read(fileName, receiver, member, options);
}

int BaseFile::read(QString fileName, QObject* receiver, const char* member, int options)
{
    // Tested before the members are set, so a refused call does not redirect the transfer already
    // under way.
    if (__check())
        return -1;
    this->receiver = receiver;
    this->member = member;
    return __readInitCommon(fileName, options) ? 0 : -1;
}

int BaseFile::read(QString fileName, Callback callback, int options)
{
    if (__check())
        return -1;
    // Stored before the set-up because a synchronous transfer calls it before this function
    // returns.
    this->callback = std::move(callback);
    return __readInitCommon(fileName, options) ? 0 : -1;
}

// ----------------------------------------------------------------------------------------------- write forms

int BaseFile::write(QString fileName, QList<QIODevice*> devices, Callback callback, int options)
{
    if (__check())
        return -1;
    this->callback = std::move(callback);
    return __writeInitCommon(devices, fileName, options) ? 0 : -1;
}

int BaseFile::write(QString fileName, QList<QIODevice*> devices, const QObject* receiver, const char* member,
                    int options)
{
    if (__check())
        return -1;
    this->receiver = receiver;
    this->member = member;
    logSynchronousSignals(options);
    return __writeInitCommon(devices, fileName, options) ? 0 : -1;
}

int BaseFile::write(QString fileName, QIODevice* device, Callback callback, int options)
{
    if (__check())
        return -1;
    this->callback = std::move(callback);
    // A null device still makes a list of one, so writeDevices meets it and reports the failure
    // through the usual path.
    return __writeInitCommon({device}, fileName, options) ? 0 : -1;
}

int BaseFile::write(QString fileName, QIODevice* device, const QObject* receiver, const char* member, int options)
{
    if (__check())
        return -1;
    this->receiver = receiver;
    this->member = member;
    logSynchronousSignals(options);
    return __writeInitCommon({device}, fileName, options) ? 0 : -1;
}

int BaseFile::write(QString fileName, QByteArray data, Callback callback, int options)
{
    if (__check())
        return -1;
    this->callback = std::move(callback);
    this->data = data;
    // The buffer works on the member, not on the parameter: a queued transfer reads the bytes
    // after this call has returned and the parameter is gone.
    auto* buffer = new QBuffer(&this->data, this);
    buffer->open(QIODevice::ReadOnly);
    return __writeInitCommon({buffer}, fileName, options) ? 0 : -1;
}

int BaseFile::write(QString fileName, QByteArray data, const QObject* receiver, const char* member, int options)
{
    if (__check())
        return -1;
    this->receiver = receiver;
    this->member = member;
    logSynchronousSignals(options);
    this->data = data;
    // The buffer is a child of this object and also an entry of devices. releaseDevices deletes it
    // in the destructor body, which takes it off the child list, so it is not freed twice.
    auto* buffer = new QBuffer(&this->data, this);
    buffer->open(QIODevice::ReadOnly);
    return __writeInitCommon({buffer}, fileName, options) ? 0 : -1;
}

int BaseFile::write(QString fileName, std::shared_ptr<Serializable> object, Callback callback, int options)
{
    // Refused before serializing: a refused call must not leave a temporary file behind.
    if (__check())
        return -1;
    // Copied here and moved on the next line; in the other order serializable would end up empty.
    serializable = object;
    // Serialization runs in the calling thread even for a queued write, so changing the object
    // after write returns does not alter what goes into the file.
    QIODevice* device = getDeviceToWriteFromSerializable(std::move(object), fileName);
    // The device form checks again and passes, because mode is not set until __writeInitCommon. A
    // null device is handed on as well, so that a failed serialization is reported by the
    // transfer.
    return write(fileName, device, std::move(callback), options);
}

int BaseFile::write(QString fileName, std::shared_ptr<Serializable> object, const QObject* receiver, const char* member,
                    int options)
{
    if (__check())
        return -1;
    serializable = object;
    QIODevice* device = getDeviceToWriteFromSerializable(std::move(object), fileName);
    return write(fileName, device, receiver, member, options);
}

// Just a log entry: the write goes on, but a direct run does not end a thread, so taskFinished has
// no occasion to emit completed.
void BaseFile::logSynchronousSignals(int options)
{
    if (options & OPTION_SYNCHRONOUS)
        ZOK_LOG(EMessage::INFO,
                QStringLiteral("BaseFile::write is not possible in synchronous mode when using signals"));
}

// ---------------------------------------------------------------------------------------------------- set-up

int BaseFile::__check()
{
    // mode does not go back to MODE_NONE, so one accepted call uses the object up, even after its
    // transfer has ended.
    if (mode == MODE_WRITE || mode == MODE_READ || (status.load() & STATUS_RUNNING)) {
        // Added, not or-ed: from 0x4 a first refusal gives 0x30004 and a second 0x60004. The low
        // bits keep the state of the accepted transfer.
        status.fetch_add(STATUS_REFUSED);
        return 1;
    }
    return 0;
}

// Runs before startTransfer, so that the completed signal of a failed open reaches the receiver
// too. In the callback forms both pointers are null and nothing is connected.
void BaseFile::__initSignals()
{
    if (receiver && member)
        connect(this, SIGNAL(completed(std::shared_ptr<BaseFile>)), receiver, member, Qt::AutoConnection);
}

bool BaseFile::__readInitCommon(const QString& fileName, int options)
{
    filename = fileName;
    mode = MODE_READ;
    this->options = options;
    // Devices go before data, since a QBuffer among them would still point into that member.
    releaseDevices();
    data.clear();

    // Opened for both directions: readDevice fills it, and getData or getDataStreamToRead reads it
    // back afterwards.
    QFile* device = createFileDeviceToWrite(QIODevice::ReadWrite);
    // This comes before the signals are connected, so the return value of -1 is what tells the
    // caller.
    if (!device)
        return false;
    devices.append(device);
    __initSignals();
    return startTransfer(fileName, options);
}

bool BaseFile::__writeInitCommon(const QList<QIODevice*>& devices, const QString& fileName, int options)
{
    filename = fileName;
    // From here on __check refuses the object, even when the open that follows fails.
    mode = MODE_WRITE;
    this->options = options;
    this->devices = devices;
    __initSignals();
    return startTransfer(fileName, options);
}

bool BaseFile::startTransfer(const QString& fileName, int options)
{
    const bool synchronous = options & OPTION_SYNCHRONOUS;
    // Null when no shared pointer owns the object. A synchronous transfer accepts that, and its
    // callback then receives a null pointer.
    std::shared_ptr<BaseFile> self = weak_from_this().lock();
    if (!synchronous && !self) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("BaseFile must be owned by std::shared_ptr to be queued"));
        errorString = QStringLiteral("BaseFile must be owned by std::shared_ptr to be queued");
        return false;
    }

    // Opened in the calling thread, not in the worker, so a failure is known before the call
    // returns. A task waiting in the queue therefore already holds its file open.
    if (!open()) {
        discardWrite();
        status.store(STATUS_OPEN_FAILED);
        // Emitted from within the read or write call, before it returns -1. The callback is not
        // called on this path.
        emit completed(self);
        return false;
    }

    const bool reading = mode == MODE_READ;
    // During a write the file member names the sibling, so the target is registered instead. For a
    // link a.dat to /d/b.dat that is /d/b.dat. saveTarget is empty when a subclass opened the file
    // directly.
    registeredName = (!reading && !saveTarget.isEmpty()) ? saveTarget : file.fileName();
    {
        // Released before run starts, because slots and callbacks may ask the static queries,
        // which lock this same non-recursive mutex.
        QMutexLocker lock(&registryMutex);
        (reading ? filesToReadInWorking : filesToWriteInWorking).insert(registeredName);
    }
    setDescription(reading ? tr("Reading: %1").arg(fileName) : tr("Writing: %1").arg(fileName));
    // Needs the open file when reading and the filled device list when writing, hence its place
    // after both.
    setEnd(size());

    if (synchronous) {
        // run may throw here: the failure signals of a task reach their slots directly in this thread.
        struct Unregister
        {
            QSet<QString>& registry;
            const QString& name;
            // A direct call of run ends no thread, so taskFinished would not clear the name; this
            // does, on a normal return and on an exception.
            ~Unregister()
            {
                QMutexLocker lock(&registryMutex);
                registry.remove(name);
            }
        } unregister{reading ? filesToReadInWorking : filesToWriteInWorking, registeredName};
        run();
    } else {
        FileManager::getInstance()->queue(self);
    }
    return true;
}

// ------------------------------------------------------------------------------------------------- transfer

void BaseFile::run()
{
    // Set by a destructor so that an exception or a thread cancellation also leaves it set;
    // without it taskFinished would clear the registry but not emit completed.
    struct MarkFinished
    {
        std::atomic<bool>& flag;
        ~MarkFinished() { flag.store(true); }
    } markFinished{runFinished};

    // What escapes the transfer's own handling (the callback's exceptions) leaves through the task's
    // exception signals; the task still completes, so its queue moves on.
    runGuarded(ZOK_TASK_UNKNOWN_EXCEPTION("void BaseFile::run()"), [this] {
        transfer();
        // Reached after a failed transfer too, since transfer keeps the exceptions to itself: the
        // callback has to look at getStatus.
        if (callback)
            callback(weak_from_this().lock());
        // A successful write goes from 0x8 to 0x4, then 0x5, and here to 0x1. In the callback form
        // the running bit stays set and the status ends at 0x5.
        if (receiver && member)
            status.fetch_and(~STATUS_RUNNING);
        close();
    });
}

void BaseFile::transfer()
{
    // The other bits are kept, so refusals counted while the task waited in the queue stay
    // visible.
    status.store((status.load() & ~STATUS_NOT_STARTED) | STATUS_RUNNING);
    if (mode != MODE_WRITE && mode != MODE_READ)
        return;
    try {
        if (mode == MODE_WRITE)
            writeDevices();
        else
            readDevice();
        return;
    } catch (abi::__forced_unwind&) {
        // On glibc a thread cancellation, as by QThread::terminate, unwinds the stack with this
        // exception. The catch-all below would swallow it and the process would be aborted.
        throw;
    } catch (const BaseException& caught) {
        storeException(caught);
    } catch (const BaseException* caught) {
        storeException(caught ? *caught : foreignException(QStringLiteral("null exception")));
    } catch (const char* text) {
        storeException(foreignException(QString::fromUtf8(text)));
    } catch (const std::exception& caught) {
        storeException(foreignException(QString::fromLocal8Bit(caught.what())));
    } catch (...) {
        storeException(foreignException(QStringLiteral("unknown")));
    }
    // A failed write never replaces its target; a failed transfer is never reported as complete.
    discardWrite();
    close();
    // writeDevices sets the complete bit before the header update and the commit, so a failure
    // there arrives as 0x5 and leaves as 0x6.
    status.store((status.load() & ~STATUS_COMPLETE) | STATUS_ERROR);
    emit errorOccurred();
}

void BaseFile::storeException(const BaseException& caught)
{
    ZOK_LOG(EMessage::ERR, QStringLiteral("BaseFile: %1 (%2)").arg(caught.getMessage(), filename));
    // The worker sets the pointer while another thread may be calling getException.
    QMutexLocker lock(&exceptionMutex);
    // The caught object ends with its handler, so a copy is kept. A derived exception is reduced
    // to its BaseException part.
    exception = std::make_shared<BaseException>(caught);
}

void BaseFile::writeDevices()
{
    // A frame of 0 would make the device deliver nothing, which would then be reported as
    // unreadable data.
    const int frame = dataFrame();
    if (frame <= 0)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 1,
                  QStringLiteral("Invalid data frame: %1").arg(frame));

    qint64 total = 0;
    for (QIODevice* device : qAsConst(devices)) {
        if (!device) {
            // A null entry is how a failed serialization arrives here; its own reason is thrown in
            // place of the general one.
            if (serializationError)
                throw BaseException(*serializationError);
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_MISSING, 1, QStringLiteral("Device is NULL"));
        }
        // A device that has just been filled stands at its end, where the first read would find
        // nothing.
        device->seek(0);
        const qint64 deviceSize = device->size();
        qint64 written = 0;
        while (written < deviceSize) {
            throwWhenCancelled();
            const QByteArray chunk = device->read(frame);
            // Bytes are still due at this point, so an empty read is an error; without the test
            // the loop would turn forever.
            if (chunk.isEmpty())
                ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_UNREADABLE_DATA, 1,
                          QStringLiteral("Data to write could not be read: %1").arg(device->errorString()));
            // The hook must return the length of the chunk it was given, not the encoded length. A
            // smaller count leaves written behind the device, which then runs dry and fails; a
            // larger one ends the loop early.
            const int result = writeStep(chunk);
            // Looked at before the negative result, so that a write error is not taken for a
            // wanted stop.
            checkWriteErrors();
            // Without a file error a negative result just skips the rest of this device; the
            // devices after it and the commit still take place.
            if (result < 0)
                break;
            written += result;
            // total holds the devices already done. Devices of 100 and 50 bytes with a frame of 40
            // give the positions 40, 80, 100, 140 and 150.
            setPos(total + device->pos());
        }
        total += deviceSize;
    }

    status.fetch_or(STATUS_COMPLETE);
    // Nothing may stay buffered when the header update closes and reopens the file: an error of that
    // last flush would be cleared by the reopening.
    if (file.isOpen() && (file.openMode() & QIODevice::WriteOnly))
        file.flush();
    checkWriteErrors();
    updateFileSizeInHeaderAfterWrite();
    checkWriteErrors();
    commitWrite();
}

// Throwing sends a cancellation down the path of a failure: the sibling file is discarded, the
// error bit is set and the exception is stored.
void BaseFile::throwWhenCancelled()
{
    // Between two frames: a cancelled write leaves the target as it was, a cancelled read delivers nothing.
    if (isCancelRequested())
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 4,
                  QStringLiteral("The transfer of %1 was cancelled").arg(targetName()));
}

void BaseFile::checkWriteErrors()
{
    // Write errors stay on the file until it is closed or reopened: look after every step.
    if (file.error() != QFileDevice::NoError)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 1,
                  QStringLiteral("Writing of %1 failed: %2").arg(targetName(), file.errorString()));
}

// Messages name the file asked for, not the sibling. After a commit or discard the file member
// carries the target's name again and saveTarget is empty.
QString BaseFile::targetName() const
{
    return saveTarget.isEmpty() ? file.fileName() : saveTarget;
}

void BaseFile::readDevice()
{
    QIODevice* device = devices.isEmpty() ? nullptr : devices.first();
    if (!device)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_MISSING, 1, QStringLiteral("Device is NULL"));
    QByteArray chunk;
    int result = 0;
    // Zero counts as progress, for instance a step that produced no data yet, so a readStep that
    // does not turn negative at the end would keep this loop running.
    while ((result = readStep(&chunk)) >= 0) {
        throwWhenCancelled();
        if (device->write(chunk) != chunk.size())
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 3,
                      QStringLiteral("Read data could not be stored: %1").arg(device->errorString()));
        // The end of the progress is the file's length in the base class, so the count should be
        // bytes taken from the file, which can differ from chunk.size() when frames are decoded.
        setPos(qint64(getPos()) + result);
    }
    status.fetch_or(STATUS_COMPLETE);
    close();
}

void BaseFile::commitWrite()
{
    // Stays true when the header update left the file closed or open for reading, since nothing is
    // then left to flush here.
    bool synced = true;
    // flush hands Qt's buffer to the system and fsync forces it to disk; the other way round the
    // last bytes would miss the sync. Both come before the rename, so that the target's name is
    // not given to content that is not yet stored.
    if (file.isOpen() && (file.openMode() & QIODevice::WriteOnly))
        synced = file.flush() && ::fsync(file.handle()) == 0;
    close();
    // A failed fsync does not show in file.error(), so synced carries it past the close.
    if (!synced || file.error() != QFileDevice::NoError)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 1,
                  QStringLiteral("Writing of %1 failed: %2").arg(targetName(), file.errorString()));
    // Empty when an override of open did not use openFileForWrite; the bytes are then already in
    // place.
    if (saveTarget.isEmpty())
        return;
    // rename(2) replaces the target in one step: readers see the old file or the new one, never a mix.
    const QString temporary = file.fileName();
    // The sibling lies in the target's folder and so normally on the same file system, which
    // rename requires. QFile::rename would refuse an existing target.
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(saveTarget).constData()) != 0) {
        const QString reason = QString::fromLocal8Bit(::strerror(errno));
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 2,
                  QStringLiteral("Replacing of %1 failed: %2").arg(saveTarget, reason));
    }
    file.setFileName(saveTarget);
    // With file now naming the target, a value left here would make the destructor's discardWrite
    // delete the file just saved.
    saveTarget.clear();
}

// An empty saveTarget means that no write is pending, so repeated calls and calls after a commit
// do nothing.
void BaseFile::discardWrite()
{
    if (saveTarget.isEmpty())
        return;
    const QString temporary = file.fileName();
    // Closed first because QFile does not take a new name while it is open.
    file.close();
    QFile::remove(temporary);
    file.setFileName(saveTarget);
    saveTarget.clear();
}

// ---------------------------------------------------------------------------------------------- completion

void BaseFile::taskFinished()
{
    const QString name = registeredName;
    // runFinished shows that run was left, and the guard turns away a second entry while the slots
    // of completed are still at work.
    if (runFinished.load() && !completionGuard.load()) {
        // The slots of completed (the creator's and the queue's) may drop every other pointer.
        const std::shared_ptr<BaseFile> self = weak_from_this().lock();
        completionGuard.store(true);
        QThread::yieldCurrentThread();
        // Receivers of completed can rely on isFinished being true.
        while (!isFinished()) {
            if (!(options & OPTION_SYNCHRONOUS))
                ZOK_LOG(EMessage::WARN, QStringLiteral("BaseFile task not yet finished"));
            QThread::yieldCurrentThread();
        }
        disconnect(this, &QThread::finished, this, &BaseFile::taskFinished);
        emit completed(self);
        completionGuard.store(false);
        // Locked after the emit because the slots may query the registry themselves; until they
        // return, the file still counts as in work.
        QMutexLocker lock(&registryMutex);
        filesToReadInWorking.remove(name);
        filesToWriteInWorking.remove(name);
        return;
    }
    QMutexLocker lock(&registryMutex);
    filesToReadInWorking.remove(name);
    filesToWriteInWorking.remove(name);
}

void BaseFile::disconnectSigCompleted() {}

// ----------------------------------------------------------------------------------------------------- hooks

int BaseFile::groupId()
{
    // Subclasses that do not override this share one group and so run one at a time. FileManager
    // asks again on completion, so the value must not change while a task is queued.
    return 1;
}

int BaseFile::dataFrame()
{
    // 33,554,432 bytes, or 32 MiB: a device of 100 MiB goes out in three full frames and one of 4
    // MiB. Cancellation is checked between frames, so a larger value also makes stopping slower.
    return 0x02000000;
}

int BaseFile::getStatus()
{
    return status.load();
}

void BaseFile::close()
{
    file.close();
}

// Reached when a subclass does not override the hook; transfer catches the exception and ends the
// task as failed.
int BaseFile::readStep(QByteArray* out)
{
    Q_UNUSED(out);
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
              QStringLiteral("BaseFile::readStep could not be used directly"));
}

int BaseFile::writeStep(QByteArray frame)
{
    Q_UNUSED(frame);
    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
              QStringLiteral("BaseFile::writeStep could not be used directly"));
}

bool BaseFile::open()
{
    bool opened = false;
    if (mode == MODE_WRITE) {
        // openFileForWrite sets errorString itself, so the reason is available in both modes when
        // the call returns -1.
        opened = openFileForWrite(QIODevice::WriteOnly);
    } else if (mode == MODE_READ) {
        file.setFileName(filename);
        opened = file.open(QIODevice::ReadOnly);
        if (!opened)
            errorString = file.errorString();
    } else {
        errorString = tr("Unknown file open mode");
    }
    if (!opened)
        ZOK_LOG(EMessage::ERR, QStringLiteral("Otwarcie pliku zakończone niepowodzeniem: %1").arg(filename));
    return opened;
}

int BaseFile::size()
{
    if (mode == MODE_READ)
        return file.isOpen() ? static_cast<int>(file.size()) : -1;
    if (mode == MODE_WRITE)
        return getDataSize();
    return -1;
}

// An override works on the sibling file, under its current name. Errors it leaves on the file are
// checked right afterwards and stop the commit.
void BaseFile::updateFileSizeInHeaderAfterWrite() {}

bool BaseFile::openFileForWrite(QIODevice::OpenMode openMode)
{
    // A sibling file from an earlier open would be lost track of once saveTarget is overwritten.
    discardWrite();
    QString target = filename;
    const QFileInfo link(target);
    // Saving through a symbolic link replaces the file it points to and keeps the link.
    if (link.isSymLink() && !link.symLinkTarget().isEmpty())
        target = link.symLinkTarget();
    const QFileInfo existing(target);
    // A rename asks for write access to the folder, not to the file, so without this test a
    // read-only file would be replaced.
    if (existing.exists() && (existing.isDir() || !existing.isWritable())) {
        file.setFileName(filename);
        errorString = existing.isDir() ? tr("%1 is a folder").arg(filename) : tr("%1 is not writable").arg(filename);
        return false;
    }

    // Used for a file that does not exist yet, less the process umask: 0644 under a umask of 022.
    mode_t permissions = 0666;
    struct stat info;
    const bool keepPermissions = ::stat(QFile::encodeName(target).constData(), &info) == 0;
    // Keeps the permission bits and drops the file type: a mode of 0100640 becomes 0640.
    if (keepPermissions)
        permissions = info.st_mode & 07777;

    // Created with the target's permissions from the start, so the content is never readable by
    // anyone the target would not let read it.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temporary =
            target + QStringLiteral(".zok2save-") + QString::number(QRandomGenerator::global()->generate(), 16);
        const QByteArray encoded = QFile::encodeName(temporary);
        // O_EXCL joins the test and the creation in one step, so an existing file or link of that
        // name is not opened. O_CLOEXEC keeps the descriptor out of programs started meanwhile.
        const int fd = ::open(encoded.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, permissions);
        if (fd < 0) {
            // A taken name is the one error that a new random name can cure; others would just
            // repeat.
            if (errno == EEXIST)
                continue;
            file.setFileName(filename);
            errorString = QString::fromLocal8Bit(::strerror(errno));
            return false;
        }
        // open subtracts the umask: a target with 0664 gets a sibling with 0644 under 022, and
        // this restores 0664.
        if (keepPermissions)
            ::fchmod(fd, permissions);
        ::close(fd);
        // The descriptor served to create the file; QFile opens it anew by name.
        file.setFileName(temporary);
        if (!file.open(openMode)) {
            errorString = file.errorString();
            QFile::remove(temporary);
            file.setFileName(filename);
            return false;
        }
        // Set after the open succeeded, since from here on commitWrite and discardWrite treat the
        // write as pending.
        saveTarget = target;
        return true;
    }
    file.setFileName(filename);
    errorString = tr("No temporary name is free next to %1").arg(filename);
    return false;
}

// -------------------------------------------------------------------------------------------- serialization

void BaseFile::announceSerializing(const QString& fileName)
{
    runFinished.store(false);
    // The folder and the last suffix are dropped: /x/plan.v2.dat is shown as plan.v2.
    const QString text = tr("Writing: %1").arg(QFileInfo(fileName).completeBaseName());
    setDescription(text);
    emit userInfo(text, false);
    setEnd(-1);
    // Both callers match this with sigFinished on their failure paths as well.
    emit sigStarted();
}

QIODevice* BaseFile::getDeviceToWriteFromSerializable(std::shared_ptr<Serializable> object, QString fileName)
{
    announceSerializing(fileName);

    QFile* device = createFileDeviceToWrite(QIODevice::ReadWrite);
    if (!device) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Device is NULL!!!"));
        emit sigFinished();
        // No reason is stored in this case, so writeDevices reports the missing device in general
        // terms.
        return nullptr;
    }

    // A failed serialization fails the write (never a half-stored object written as if it were whole).
    std::shared_ptr<BaseException> failure;
    try {
        if (!object)
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_MISSING, 2, QStringLiteral("Object is NULL"));
        // The record is made in memory and goes to the temporary file in one write: each of its blocks
        // seeks back to its head when it ends, and on the file every such seek is a flush and system calls
        // (most of a large project's save on the calling thread).
        QByteArray bytes;
        {
            RecordBuffer buffer;
            QDataStream stream(&buffer);
            stream.setVersion(STREAM_VERSION);
            object->serialize(stream);
            // QDataStream does not throw when a write fails, it just sets its status, so a
            // serializer can return normally with an incomplete record.
            if (stream.status() != QDataStream::Ok)
                ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 4,
                          QStringLiteral("Temporary file could not be written: %1").arg(buffer.errorString()));
            bytes = buffer.take();
        }
        // QFile buffers what it is given, so a full disk may show at the flush and not at the
        // write.
        if (device->write(bytes) != bytes.size() || !device->flush())
            ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 4,
                      QStringLiteral("Temporary file could not be written: %1").arg(device->errorString()));
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (const BaseException& caught) {
        failure = std::make_shared<BaseException>(caught);
    } catch (const char* text) {
        failure = std::make_shared<BaseException>(foreignException(QString::fromUtf8(text)));
    } catch (const std::exception& caught) {
        failure = std::make_shared<BaseException>(foreignException(QString::fromLocal8Bit(caught.what())));
    } catch (...) {
        failure = std::make_shared<BaseException>(foreignException(QStringLiteral("unknown")));
    }
    if (failure) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Device is NULL!!! %1").arg(failure->getMessage()));
        serializationError = failure;
        disposeDevice(device);
        device = nullptr;
    }
    emit sigFinished();
    return device;
}

QByteArray BaseFile::getDataToWriteFromSerializable(std::shared_ptr<Serializable> object, QString fileName)
{
    announceSerializing(fileName);
    struct AnnounceEnd
    {
        BaseFile* file;
        // Exceptions of serialize leave this function, unlike in getDeviceToWriteFromSerializable,
        // so the end is announced from a destructor.
        ~AnnounceEnd() { emit file->sigFinished(); }
    } announceEnd{this};

    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(STREAM_VERSION);
    // A null object gives an empty array here, whereas the device form treats it as a failure.
    if (object)
        object->serialize(stream);
    return bytes;
}

// --------------------------------------------------------------------------------------------------- results

QString BaseFile::getErrorString() const
{
    return errorString;
}

std::shared_ptr<BaseException> BaseFile::getException() const
{
    QMutexLocker lock(&exceptionMutex);
    return exception;
}

QDataStream* BaseFile::getDataStreamToRead()
{
    if (devices.size() != 1)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_STATE, 0,
                  QStringLiteral("BaseFile::getDataStreamToRead() Nieprawidłowa liczba elementów QIODevice: %1")
                      .arg(devices.size()));
    QIODevice* device = devices.first();
    if (!device)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_MISSING, 1, QStringLiteral("Device is NULL"));
    // After a read the device stands at its end. Streams from repeated calls share its one
    // position, so they cannot be used side by side.
    device->seek(0);
    auto* stream = new QDataStream(device);
    stream->setVersion(STREAM_VERSION);
    return stream;
}

QByteArray BaseFile::getData()
{
    QByteArray all;
    for (QIODevice* device : qAsConst(devices)) {
        if (!device)
            continue;
        // This moves the device's position, so it must not happen while a transfer runs or a
        // stream from getDataStreamToRead is in use.
        device->seek(0);
        all.append(device->readAll());
    }
    return all;
}

QString BaseFile::asString()
{
    return QString::fromUtf8(getData());
}

int BaseFile::getDataSize()
{
    qint64 total = 0;
    for (QIODevice* device : qAsConst(devices))
        if (device)
            total += device->size();
    return static_cast<int>(total);
}

// ------------------------------------------------------------------------------------------------ file tools

QString BaseFile::getTemporaryFilesFolder()
{
    return System::getTempPath() + QDir::separator() + QLatin1String(TEMP_FOLDER_NAME);
}

QFile* BaseFile::createFileDeviceToWrite(QIODevice::OpenMode openMode)
{
    const QString folder = getTemporaryFilesFolder();
    // mkpath also succeeds for an existing folder, and creates it again after
    // clearAllTemporaryFiles has removed it.
    if (!QDir().mkpath(folder)) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Problem z utworzeniem katalogu dla plików tymczasowych"));
        return nullptr;
    }
    auto* device = new QFile(createFileName(folder));
    // A fresh name is never an existing file: refuse to open one that appeared meanwhile.
    if (openMode & QIODevice::WriteOnly)
        openMode |= QIODevice::NewOnly;
    if (!device->open(openMode)) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Problem z utworzeniem pliku tymczasowego: %1")
                                   .arg(QStringLiteral("%1 (%2)").arg(device->errorString(), device->fileName())));
        delete device;
        return nullptr;
    }
    return device;
}

QString BaseFile::createFileName(const QString& folder)
{
    const QDir dir(folder);
    QString path;
    do {
        path = dir.absoluteFilePath(QUuid::createUuid().toString());
    } while (QFileInfo::exists(path));
    return path;
}

void BaseFile::clearAllTemporaryFiles()
{
    removeDirWithContains(getTemporaryFilesFolder());
}

bool BaseFile::removeDirWithContains(const QString& folder)
{
    QDir dir(folder);
    if (!dir.exists())
        return true;
    // Hidden and system entries, on Unix also broken links, must be listed or they would keep the
    // folder from being removed. Without NoDotAndDotDot the recursion would climb into the parent
    // folder.
    const QFileInfoList entries = dir.entryInfoList(
        QDir::Files | QDir::AllDirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        // A link to a folder is removed as a link: what it points to is not ours to delete.
        if (entry.isDir() && !entry.isSymLink())
            removeDirWithContains(entry.absoluteFilePath());
        else
            QFile::remove(entry.absoluteFilePath());
    }
    // Failures of single entries are not collected: whatever remains makes this rmdir fail, and
    // that is the result.
    return dir.rmdir(dir.absolutePath());
}

QString BaseFile::getPathWithSystemSeparator(const QString& path)
{
    QString result = path;
    return result.replace(QLatin1Char('/'), QLatin1Char('\\'));
}

bool BaseFile::isFileExtension(QString extension, const QString& path)
{
    if (!extension.isEmpty() && extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    // The suffix is what follows the last point. ".TIF" becomes "TIF" and is found in the "tiff"
    // of scan.tiff, so the result is true; an empty extension matches any path.
    return QFileInfo(path).suffix().contains(extension, Qt::CaseInsensitive);
}

bool BaseFile::isFileToReadInWorking(const QString& fileName)
{
    QMutexLocker lock(&registryMutex);
    // The text is compared exactly with the name registered at set-up, so a relative and an
    // absolute path to one file do not match.
    return filesToReadInWorking.contains(fileName);
}

bool BaseFile::isFileToWriteInWorking(const QString& fileName)
{
    QMutexLocker lock(&registryMutex);
    return filesToWriteInWorking.contains(fileName);
}

QSet<QString> BaseFile::getFilesToReadInWorking()
{
    QMutexLocker lock(&registryMutex);
    // The caller gets a copy made under the lock; later changes to the registry do not reach it.
    return filesToReadInWorking;
}

QSet<QString> BaseFile::getFilesToWriteInWorking()
{
    QMutexLocker lock(&registryMutex);
    return filesToWriteInWorking;
}

// ---------------------------------------------------------------------------------------------- FileManager

std::atomic<FileManager*> FileManager::instance{nullptr};

FileManager::FileManager() : Task(nullptr) {}

FileManager::~FileManager() = default;

FileManager* FileManager::getInstance()
{
    // The usual call ends here without a lock. The test is repeated under the lock because another
    // thread may have created the manager in between.
    if (FileManager* existing = instance.load())
        return existing;
    static QMutex creation;
    QMutexLocker lock(&creation);
    if (!instance.load()) {
        auto* manager = new FileManager();
        // Completions are delivered to the queue through its thread's event loop: keep it on the
        // application's thread even when a worker is the first to ask.
        if (QCoreApplication* app = QCoreApplication::instance())
            if (manager->thread() != app->thread())
                manager->moveToThread(app->thread());
        // Published last, so that no other thread gets hold of the manager before it has been
        // moved.
        instance.store(manager);
    }
    return instance.load();
}

void FileManager::queue(std::shared_ptr<BaseFile> file)
{
    if (!file)
        return;
    const int group = file->groupId();
    {
        QMutexLocker lock(&mutex);
        // For a new group the subscript inserts a null pointer, which the next lines fill. The
        // reference must not be used after the lock, as another insertion can move the entry.
        std::shared_ptr<FileQueue>& entry = queues[group];
        if (!entry)
            entry = std::make_shared<FileQueue>();
        entry->enqueue(std::move(file));
    }
    // Called after the lock is released because startHead takes the same mutex. A group whose head
    // is already at work is left alone.
    run(group);
}

void FileManager::run(int group)
{
    // A plain call in the caller's thread; it does not start the manager's own thread.
    runGuarded(ZOK_TASK_UNKNOWN_EXCEPTION("void FileManager::run()"), [this, group] { startHead(group); });
}

void FileManager::startHead(int group)
{
    std::shared_ptr<BaseFile> head;
    {
        QMutexLocker lock(&mutex);
        const auto it = queues.constFind(group);
        if (it == queues.constEnd() || !it.value() || it.value()->isEmpty())
            return;
        head = it.value()->head();
        // A head that runs, or ran and still has to report, is never started or connected again.
        if (started.contains(head.get()))
            return;
        // Entered under the same lock as the look-up, so two threads cannot both start one head.
        started.insert(head.get());
    }
    try {
        // Connected before the start, so that the completion of a very short task is not missed.
        connect(head.get(), &BaseFile::completed, this, &FileManager::finished,
                static_cast<Qt::ConnectionType>(Qt::AutoConnection | Qt::UniqueConnection));
        head->start(QThread::InheritPriority);
    } catch (...) {
        // The task stays at the head of its queue, so the next run of the group tries it again.
        disconnect(head.get(), &BaseFile::completed, this, &FileManager::finished);
        QMutexLocker lock(&mutex);
        started.remove(head.get());
        throw;
    }
}

void FileManager::finished(std::shared_ptr<BaseFile> file)
{
    if (!file)
        return;
    disconnect(file.get(), &BaseFile::completed, this, &FileManager::finished);
    const int group = file->groupId();
    std::shared_ptr<BaseFile> removed; // released after the lock
    {
        QMutexLocker lock(&mutex);
        const auto it = queues.constFind(group);
        // Tasks are started from the head and stay there until they report, so the head is the
        // task that has just completed.
        if (it != queues.constEnd() && it.value() && !it.value()->isEmpty())
            removed = it.value()->dequeue();
        started.remove(file.get());
        if (removed)
            started.remove(removed.get());
    }
    // With A, B and C queued in one group, queuing A starts it while B and C wait; the completion
    // of A removes it and starts B here. After C the queue is empty and startHead returns at once.
    run(group);
}
