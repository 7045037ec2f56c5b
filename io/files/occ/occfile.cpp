#include "io/files/occ/occfile.h"

#include "io/files/occ/exchangereaders.h"
#include "io/files/occ/occprogressindicator.h"
#include "io/files/occ/occsignalguard.h"
#include "system/besidelibrary.h"
#include "system/logger/emessage.h"

#include <QCoreApplication>
#include <QDebug>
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
};

/// The STEP and IGES readers, loaded on first use from the library beside this one; null (with a log
/// line) when that library cannot be loaded, and the file is then one that cannot be read.
const ExchangeReaders* exchangeReaders()
{
    static const ExchangeReaders* const loaded = []() -> const ExchangeReaders* {
        static ExchangeReaders readers;
        const QString library = QStringLiteral(ZOK_EXCHANGE_LIBRARY);
        QString error;
        readers.readStep =
            reinterpret_cast<exchange::ReadStep>(resolveBeside(&loaded, library, exchange::READ_STEP, &error));
        if (readers.readStep)
            readers.readIges =
                reinterpret_cast<exchange::ReadIges>(resolveBeside(&loaded, library, exchange::READ_IGES, &error));
        if (!readers.readStep || !readers.readIges) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("STEP and IGES readers not loaded: %1").arg(error));
            return nullptr;
        }
        return &readers;
    }();
    return loaded;
}

} // namespace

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
        wait();
    }
}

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

TopoDS_Shape OCCFile::takeShape()
{
    QMutexLocker lock(&resultsMutex);
    return results.isEmpty() ? TopoDS_Shape() : results.takeFirst();
}

bool OCCFile::isStepFileName(const QString& path)
{
    return path.endsWith(QLatin1String("step"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String("stp"), Qt::CaseInsensitive);
}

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
        // A damaged file can make the kernel fault; on this thread that becomes a Standard_Failure.
        OCCSignalGuard guard;
        try {
            OCC_CATCH_SIGNALS
            if (step)
                importStep(shapes);
            else
                importIges(shapes);
            if (readResult.load() != READ_OK || cancelled.load())
                return;
            for (const TopoDS_Shape& shape : qAsConst(shapes)) {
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
            readResult.store(READ_FAILED);
            return;
        }
        {
            QMutexLocker lock(&resultsMutex);
            results.append(imported);
        }
        status.store(COMPLETED);
        emit finishedImport();
    });
}

void OCCFile::importStep(QList<TopoDS_Shape>& shapes)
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
    if (!readers || !readers->readStep(path.constData(), startTransfer, read)) {
        readResult.store(READ_FAILED);
        return;
    }
    setPos(100);
    {
        QMutexLocker lock(&indicatorMutex);
        indicator.Nullify();
    }

    for (const TopoDS_Shape& shape : read) {
        TopTools_IndexedMapOfShape solids;
        TopExp::MapShapes(shape, TopAbs_SOLID, solids);
        for (int s = 1; s <= solids.Extent(); ++s)
            shapes.append(TopoDS::Solid(solids(s)));
        for (TopExp_Explorer shells(shape, TopAbs_SHELL, TopAbs_SOLID); shells.More(); shells.Next()) {
            ShapeFix_Solid fix;
            shapes.append(fix.SolidFromShell(TopoDS::Shell(shells.Current())));
        }
    }
}

void OCCFile::importIges(QList<TopoDS_Shape>& shapes)
{
    const ExchangeReaders* readers = exchangeReaders();
    const QByteArray path = filePath.toUtf8();
    std::vector<TopoDS_Shape> read;
    if (!readers || !readers->readIges(path.constData(), read)) {
        readResult.store(READ_FAILED);
        return;
    }
    for (const TopoDS_Shape& shape : read)
        shapes.append(shape);
}

void OCCFile::finishedMethod()
{
    QString title;
    QString text;
    switch (readResult.load()) {
    case READ_FAILED:
        if (isStepFileName(filePath)) {
            title = tr("Error while reading STEP file...");
            text = tr("Cannot read STEP file %1").arg(filePath);
        } else {
            title = tr("Error while reading IGES file...");
            text = tr("Cannot read IGES file %1").arg(filePath);
        }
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
