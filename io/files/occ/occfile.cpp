/*
 * Imports a STEP or IGES file on a task thread and keeps the resulting shapes with a name for
 * each. run() chooses the reader by file name, gets it from a library loaded on first use, and
 * fills local lists that are published only after every shape has been converted. A failure is
 * recorded through fail() and put into words by finishedMethod(). Results and failure text are
 * shared under resultsMutex, the progress indicator under indicatorMutex. checkFile() tries a file
 * through the same library without importing it.
 */
#include "io/files/occ/occfile.h"

#include "io/files/occ/exchangereaders.h"
#include "io/files/occ/occprogressindicator.h"
#include "io/files/occ/occsignalguard.h"
#include "system/besidelibrary.h"
#include "system/logger/emessage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QMessageBox>

#include <ShapeFix_Solid.hxx>
#include <ShapeUpgrade_RemoveLocations.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

namespace {

struct ExchangeReaders
{
    exchange::ReadStep readStep = nullptr;
    exchange::ReadIges readIges = nullptr;
    exchange::CheckFile checkFile = nullptr;
};

/// The STEP and IGES readers, loaded on first use from the library beside this one; null (with a log
/// line) when that library cannot be loaded, and the file is then one that cannot be read.
const ExchangeReaders* exchangeReaders()
{
    // Initialised once per process, even when several threads arrive together, so a failed load is
    // remembered and not tried again.
    static const ExchangeReaders* const loaded = []() -> const ExchangeReaders* {
        static ExchangeReaders readers;
        const QString library = QStringLiteral(ZOK_EXCHANGE_LIBRARY);
        QString error;
        readers.readStep =
            reinterpret_cast<exchange::ReadStep>(resolveBeside(&loaded, library, exchange::READ_STEP, &error));
        // Each name is looked up only after the one before it was found, so error keeps the reason
        // for the first that was missing.
        if (readers.readStep)
            readers.readIges =
                reinterpret_cast<exchange::ReadIges>(resolveBeside(&loaded, library, exchange::READ_IGES, &error));
        if (readers.readIges)
            readers.checkFile =
                reinterpret_cast<exchange::CheckFile>(resolveBeside(&loaded, library, exchange::CHECK_FILE, &error));
        if (!readers.readStep || !readers.readIges || !readers.checkFile) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("STEP and IGES readers not loaded: %1").arg(error));
            return nullptr;
        }
        return &readers;
    }();
    return loaded;
}

/// The names of the parts, by the shapes they are made of; a later part names a shape over an earlier
/// one, so that the parts of an assembly keep their own names.
class PartNames
{
public:
    // Assemblies come first in namedParts and insert() replaces, so a solid first filed under
    // assembly "Pump" becomes "Shaft" once its own part is reached. The key is the TShape address,
    // which leaves out placement: a part used in two positions has one entry. The ReadResult must
    // outlive this object, or the addresses go stale.
    explicit PartNames(const exchange::ReadResult& read)
    {
        for (const auto& [shape, name] : read.namedParts) {
            const QString text = QString::fromUtf8(name.c_str()).trimmed();
            if (text.isEmpty())
                continue;
            TopTools_IndexedMapOfShape parts;
            TopExp::MapShapes(shape, TopAbs_SOLID, parts);
            TopExp::MapShapes(shape, TopAbs_SHELL, parts);
            names.insert(shape.TShape().get(), text);
            for (int i = 1; i <= parts.Extent(); ++i)
                names.insert(parts(i).TShape().get(), text);
        }
    }

    /// The name of the shape itself, else of the first solid in it that has one.
    QString of(const TopoDS_Shape& shape) const
    {
        if (names.isEmpty() || shape.IsNull())
            return QString();
        if (const auto it = names.constFind(shape.TShape().get()); it != names.cend())
            return it.value();
        for (TopExp_Explorer solids(shape, TopAbs_SOLID); solids.More(); solids.Next())
            if (const auto it = names.constFind(solids.Current().TShape().get()); it != names.cend())
                return it.value();
        return QString();
    }

private:
    QHash<const void*, QString> names;
};

} // namespace

bool OCCFile::checkFile(const QString& path, QString* failure)
{
    const bool step = isStepFileName(path);
    if (!step && !isIgesFileName(path)) {
        if (failure)
            *failure = tr("Unknown file type: %1").arg(path);
        return false;
    }
    const ExchangeReaders* readers = exchangeReaders();
    if (!readers) {
        if (failure)
            *failure = tr("the STEP and IGES readers are not available");
        return false;
    }
    std::string why;
    bool ok = false;
    OCCSignalGuard guard;
    try {
        OCC_CATCH_SIGNALS
        ok = readers->checkFile(path.toUtf8().constData(), step, why);
    } catch (const Standard_Failure& caught) {
        why = caught.GetMessageString();
        ok = false;
    }
    if (!ok && failure)
        *failure = QString::fromLocal8Bit(why.c_str());
    return ok;
}

OCCFile::OCCFile(const QString& path, QObject* parent, StepImportOption option)
    : Task(QCoreApplication::translate("Application", "Import file"), path, 1, parent), importOption(option),
      filePath(path)
{
    connect(this, &Task::sigTerminated, this, &OCCFile::finishedImport);
}

OCCFile::~OCCFile()
{
    if (isRunning()) {
        // The kernel cannot be stopped by force safely: ask the transfer to break off and wait.
        onCancelRequested();
        // run() uses members of this object until it returns, so they must not be destroyed before
        // it has ended.
        wait();
    }
}

// The flag is set before the indicator is looked up, while importStep() publishes the indicator
// before it reads the flag. Whichever side comes first, the break request reaches the transfer. An
// IGES import has no indicator, so the flag is noticed only after the reader returns.
void OCCFile::onCancelRequested()
{
    cancelled.store(true);
    QMutexLocker lock(&indicatorMutex);
    if (!indicator.IsNull())
        indicator->requestBreak();
}

QList<TopoDS_Shape> OCCFile::getResults() const
{
    QMutexLocker lock(&resultsMutex);
    return results;
}

QStringList OCCFile::getResultNames() const
{
    QMutexLocker lock(&resultsMutex);
    return resultNames;
}

QString OCCFile::getFailure() const
{
    QMutexLocker lock(&resultsMutex);
    return failure;
}

// The text is stored before the code, so whoever sees READ_FAILED finds the reason already there.
// An empty reason makes failureText() leave out the colon.
void OCCFile::fail(const std::string& why)
{
    {
        QMutexLocker lock(&resultsMutex);
        failure = QString::fromLocal8Bit(why.c_str());
    }
    readResult.store(READ_FAILED);
}

// Gives a null shape when nothing is left. Only the shape list shrinks, so match names by index
// before the first take.
TopoDS_Shape OCCFile::takeShape()
{
    QMutexLocker lock(&resultsMutex);
    return results.isEmpty() ? TopoDS_Shape() : results.takeFirst();
}

// Only the ending counts, in any letter case and without the dot: "A.STP" and "footstep" both
// pass.
bool OCCFile::isStepFileName(const QString& path)
{
    return path.endsWith(QLatin1String("step"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String("stp"), Qt::CaseInsensitive);
}

// Keep in line with isStepFileName() and isIgesFileName(): a file whose suffix neither accepts
// ends as UNKNOWN_FILE_TYPE.
QStringList OCCFile::fileSuffixes()
{
    return {QStringLiteral("step"), QStringLiteral("stp"), QStringLiteral("iges"), QStringLiteral("igs")};
}

bool OCCFile::isIgesFileName(const QString& path)
{
    return path.endsWith(QLatin1String("iges"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String("igs"), Qt::CaseInsensitive);
}

void OCCFile::import()
{
    start();
}

void OCCFile::run()
{
    runGuarded(ZOK_TASK_UNKNOWN_EXCEPTION("void OCCFile::run()"), [this] {
        setPos(0);
        setEnd(100);
        status.store(RUNNING);

        QList<TopoDS_Shape> shapes;
        const bool step = isStepFileName(filePath);
        if (!step && !isIgesFileName(filePath)) {
            ZOK_LOG(EMessage::INFO, QStringLiteral("Unknow file extension!!!"));
            readResult.store(UNKNOWN_FILE_TYPE);
            return;
        }
        QList<TopoDS_Shape> imported;
        QStringList names;
        // A damaged file can make the kernel fault; on this thread that becomes a Standard_Failure.
        OCCSignalGuard guard;
        try {
            OCC_CATCH_SIGNALS
            if (step)
                importStep(shapes, names);
            else
                importIges(shapes, names);
            // A cancelled import that did not fail publishes nothing and leaves readResult at
            // READ_OK, for which finishedMethod() shows no message.
            if (readResult.load() != READ_OK || cancelled.load())
                return;
            for (const TopoDS_Shape& shape : qAsConst(shapes)) {
                // Names are settled before this step, because PartNames goes by TShape and the
                // remover may give back rebuilt shapes.
                ShapeUpgrade_RemoveLocations remover;
                remover.SetRemoveLevel(TopAbs_COMPOUND);
                remover.Remove(shape);
                imported.append(remover.GetResult());
            }
        } catch (const Standard_Failure& failure) {
            // A damaged file makes the kernel throw: that is a file that cannot be read, not a
            // failure of the program.
            ZOK_LOG(EMessage::WARN, QStringLiteral("Import of %1 failed: %2")
                                        .arg(filePath, QString::fromLocal8Bit(failure.GetMessageString())));
            fail(failure.GetMessageString());
            return;
        }
        {
            // Each shape gave one entry in imported and one in names, so both lists grow together
            // under one lock and keep matching indices. If the kernel throws on the third of five
            // shapes, none of the five gets here.
            QMutexLocker lock(&resultsMutex);
            results.append(imported);
            resultNames.append(names);
        }
        status.store(COMPLETED);
        emit finishedImport();
    });
}

// Splits each transferred shape into its solids, then makes a solid from each shell that lies
// outside them. A compound of two solids and one loose shell appends three entries, in that order.
void OCCFile::importStep(QList<TopoDS_Shape>& shapes, QStringList& names)
{
    const ExchangeReaders* readers = exchangeReaders();
    const QByteArray path = filePath.toUtf8();
    std::vector<TopoDS_Shape> read;
    Handle(OCCProgressIndicator) progress;
    const auto startTransfer = [&](int roots) {
        progress = new OCCProgressIndicator(this);
        {
            QMutexLocker lock(&indicatorMutex);
            indicator = progress;
        }
        if (cancelled.load())
            progress->requestBreak();
        qDebug() << "nb roots" << roots << "\n";
        return progress->Start();
    };
    exchange::ReadResult outcome;
    // readStep returns false only before it calls startTransfer, so this early return has no
    // indicator to clear.
    if (!readers || !readers->readStep(path.constData(), startTransfer, read, outcome)) {
        fail(readers ? outcome.failure : std::string());
        return;
    }
    const PartNames partNames(outcome);
    setPos(100);
    {
        QMutexLocker lock(&indicatorMutex);
        indicator.Nullify();
    }

    for (const TopoDS_Shape& shape : read) {
        // The map holds a solid that occurs twice in the same place once; copies in different
        // places stay separate. Its indices start at 1.
        TopTools_IndexedMapOfShape solids;
        TopExp::MapShapes(shape, TopAbs_SOLID, solids);
        for (int s = 1; s <= solids.Extent(); ++s) {
            shapes.append(TopoDS::Solid(solids(s)));
            names.append(partNames.of(solids(s)));
        }
        // The third argument skips shells inside solids; without it the boundary of every solid
        // above would be imported a second time.
        for (TopExp_Explorer shells(shape, TopAbs_SHELL, TopAbs_SOLID); shells.More(); shells.Next()) {
            ShapeFix_Solid fix;
            shapes.append(fix.SolidFromShell(TopoDS::Shell(shells.Current())));
            // Looked up by the original shell, since the solid built from it has a new TShape that
            // PartNames does not know.
            names.append(partNames.of(shells.Current()));
        }
    }
}

// Unlike importStep(), this keeps each shape whole: a compound stays one entry, named after itself
// or else its first named solid.
void OCCFile::importIges(QList<TopoDS_Shape>& shapes, QStringList& names)
{
    const ExchangeReaders* readers = exchangeReaders();
    const QByteArray path = filePath.toUtf8();
    std::vector<TopoDS_Shape> read;
    exchange::ReadResult outcome;
    if (!readers || !readers->readIges(path.constData(), read, outcome)) {
        fail(readers ? outcome.failure : std::string());
        return;
    }
    const PartNames partNames(outcome);
    for (const TopoDS_Shape& shape : read) {
        shapes.append(shape);
        names.append(partNames.of(shape));
    }
}

// Opens a message box, so it must be called on the GUI thread.
void OCCFile::finishedMethod()
{
    QString title;
    QString text;
    switch (readResult.load()) {
    case READ_FAILED:
        title = failureTitle(filePath);
        text = failureText(filePath, getFailure());
        break;
    case UNKNOWN_FILE_TYPE:
        title = tr("Error while reading file...");
        text = tr("Unknown file type: %1").arg(filePath);
        break;
    case READ_OK:
        return;
    }
    QMessageBox::information(nullptr, title, text, QMessageBox::Ok);
}

QString OCCFile::failureTitle(const QString& path)
{
    return isStepFileName(path) ? tr("Error while reading STEP file...") : tr("Error while reading IGES file...");
}

QString OCCFile::failureText(const QString& path, const QString& reason)
{
    const QString text =
        isStepFileName(path) ? tr("Cannot read STEP file %1").arg(path) : tr("Cannot read IGES file %1").arg(path);
    return reason.isEmpty() ? text : text + QStringLiteral(": ") + reason;
}
