/*
 * Batch-draws library entries to DXF files and logs the run in an appended report. generate()
 * collects the libraries that the manager knows, then loads each entry as a composition, builds
 * one projection per row of the drawings table and passes each projection to writeDrawing.
 * Failures are handled per entry or per file: they are logged, and the loop moves on. Only a
 * report that cannot be opened ends the run early. Folder names pass through folderLevel, which
 * keeps the output tree below the root.
 */
#include "gui/frames/tools/dxfgenerator.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheetdxfinterface.h"
#include "gui/frames/mainframe/mainframe.h"
#include "io/dxf/dxfwriter.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"
#include "system/exceptions/baseexception.h"
#include "system/system.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#include <exception>
#include <iterator>
#include <memory>

namespace {

/// One drawing of an entry: its projection and where it goes.
struct Drawing
{
    ModelviewProjection::ProjectionType type;
    // Tells the two front views apart, as both use the same projection type.
    bool frontsHidden;
    const char* fileName;
    const char* errorLine;
};

// Row order matters: generate() builds its projections in this order and later pairs them with the
// rows by index, so index 1 is the view written to "front_open.dxf".
const Drawing drawings[] = {
    {ModelviewProjection::PT_FRONT, false, DXFGenerator::FRONT_NAME, "Dxf front writing error!"},
    {ModelviewProjection::PT_FRONT, true, DXFGenerator::FRONT_OPEN_NAME, "Dxf front_open writing error!"},
    {ModelviewProjection::PT_ISOMETRIC, false, DXFGenerator::ISOMETRIC_NAME, "Dxf isometric writing error!"},
};

/// A name as one folder level: separators and the dot names cannot lead elsewhere.
QString folderLevel(QString name)
{
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    // Checked after the replacements, on the whole name only: ".." becomes "_", while "../x" has
    // already become the harmless ".._x".
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("_");
    return name;
}

/// Appends lines to the report, each written out at once so that an interrupted run leaves them.
class Report
{
public:
    explicit Report(const QString& path) : file(path) {}
    // Append keeps the lines of earlier runs; Text writes the platform's line ending for each
    // '\n'.
    bool open() { return file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text); }
    void line(const QString& text)
    {
        file.write(text.toUtf8() + '\n');
        // Without the flush, lines would wait in the file's buffer and be lost if the process
        // died.
        file.flush();
    }

private:
    QFile file;
};

/// Writes the projection's drawing; false when the file could not be written (an exception of the
/// drawing counts as a failure too).
bool writeDrawing(const std::shared_ptr<ModelviewProjection>& projection, const QString& path)
{
    try {
        DxfWriter writer(path);
        return writer.write(std::make_shared<SheetDxfInterface>(projection));
    } catch (const BaseException& e) {
        qCritical().noquote() << e.getMessage();
    } catch (const std::exception& e) {
        qCritical() << e.what();
    }
    // Reached only after a caught exception; a normal write returns its own result above.
    return false;
}

} // namespace

QStringList DXFGenerator::libraryNames()
{
    // These strings are lookup keys for getLibraryByName, so they must match the library names
    // exactly and are not translated.
    return {QStringLiteral("Obudowy"), QStringLiteral("Obudowy metal"), QStringLiteral("Zestawy")};
}

QString DXFGenerator::defaultOutputRoot()
{
    return QDir(System::getUserAppDataPath()).filePath(QStringLiteral("dxf_generator"));
}

// A null main window gives a null manager; generate() then finds no libraries and reports only
// "Finished".
DXFGenerator::DXFGenerator(MainFrame* mainFrame, QObject* parent, const QString& outputRoot)
    : QObject(parent), mainFrame(mainFrame), libraryManager(mainFrame ? mainFrame->getLibraryManager() : nullptr),
      outputRoot(outputRoot)
{
}

DXFGenerator::DXFGenerator(LibraryManager* libraryManager, const QString& outputRoot, QObject* parent)
    : QObject(parent), libraryManager(libraryManager), outputRoot(outputRoot)
{
}

QString DXFGenerator::entryFolder(const QString& root, const QString& library, const QStringList& catalogue,
                                  const QString& entry)
{
    // The root is taken as it stands, since it is a path; only the levels below it are cleaned.
    // Root "/out", library "Zestawy", catalogue "A/B" and "..", entry "X" give
    // "/out/Zestawy/A_B/_/X".
    QStringList levels{root, folderLevel(library)};
    for (const QString& level : catalogue)
        levels << folderLevel(level);
    levels << folderLevel(entry);
    return levels.join(QLatin1Char('/'));
}

void DXFGenerator::generate()
{
    // Must come before the report is opened, because opening a file does not create its folder. A
    // failure here shows up as a failed open below.
    QDir().mkpath(outputRoot);
    Report report(QDir(outputRoot).filePath(QString::fromLatin1(REPORT_NAME)));
    if (!report.open()) {
        qCritical().noquote() << QStringLiteral("Wystąpił problem z otwarciem pliku z raportem!");
        return;
    }

    // Names the manager does not know are skipped without a message, so a missing library does not
    // stop the others.
    QList<std::shared_ptr<Library>> libraries;
    if (libraryManager)
        for (const QString& name : libraryNames())
            if (const std::shared_ptr<Library> library = libraryManager->getLibraryByName(name))
                libraries << library;
    int total = 0;
    // Used only for the progress message. It takes the full list sizes, null entries included.
    for (const auto& library : qAsConst(libraries))
        if (const auto* entries = library->getCompositionDataList())
            total += entries->size();

    int generated = 0;
    for (const auto& library : qAsConst(libraries)) {
        report.line(QStringLiteral("Start") + library->getName());
        const auto* list = library->getCompositionDataList();
        // A copy: loading may touch the library's own list.
        const QList<std::shared_ptr<CompositionData>> entries =
            list ? *list : QList<std::shared_ptr<CompositionData>>();
        for (const auto& entry : entries) {
            if (!entry)
                continue;
            const QString name = entry->getname();

            bool ok = true;
            CompositionPtr composition;
            try {
                composition = libraryManager->getCompositionFromLibraryAndUpdate(entry, ok, nullptr, nullptr, false,
                                                                                 true, true, true);
            } catch (const BaseException& e) {
                qCritical().noquote() << e.getMessage();
                // Leaves a load that threw looking like one that returned nothing, so the check
                // below handles both.
                composition.reset();
            }
            if (!composition) {
                qCritical().noquote() << QStringLiteral("Nie można załadować kompozycji: %1").arg(name);
                report.line(QStringLiteral("Loading error: %1").arg(name));
                continue;
            }

            QList<std::shared_ptr<ModelviewProjection>> projections;
            // Covers the entry as a whole: one exception while building or drawing any view marks
            // all three files as failed.
            bool drawn = true;
            try {
                for (const Drawing& drawing : drawings) {
                    auto projection = std::make_shared<ModelviewProjection>(
                        nullptr, drawing.type, gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), drawing.frontsHidden, false);
                    projection->init();
                    QList<CompositionPtr> shown{composition};
                    projection->set(nullptr, shown);
                    projections << projection;
                }
                // Drawing starts only once all the projections have been set up with the
                // composition.
                for (const auto& projection : qAsConst(projections))
                    projection->createGraphicItem();
            } catch (const BaseException& e) {
                qCritical().noquote() << e.getMessage();
                drawn = false;
            } catch (const std::exception& e) {
                qCritical() << e.what();
                drawn = false;
            }

            const QString folder = entryFolder(outputRoot, library->getName(), entry->gethierarchy(), name);
            QDir().mkpath(folder);
            qDebug().noquote() << "write dir:" << folder;
            // Written before the files, so that any error lines for this entry follow its folder
            // in the report.
            report.line(folder);

            for (int i = 0; i < int(std::size(drawings)); ++i) {
                // The order of the tests matters: after an exception the list may hold fewer
                // projections than there are rows, and at(i) must not be reached then.
                const bool written = drawn && i < projections.size() &&
                                     writeDrawing(projections.at(i), folder + QLatin1Char('/') +
                                                                         QString::fromLatin1(drawings[i].fileName));
                if (!written)
                    report.line(QString::fromLatin1(drawings[i].errorLine) + folder);
            }

            // Counts entries that loaded, even if their files failed. With 10 entries and 2
            // loading errors, the last message reads 8/10.
            ++generated;
            qDebug().noquote() << QStringLiteral("Wygenerowano %1/%2").arg(generated).arg(total);
        }
    }
    // Marks a run that got to its end; a report section without this line was interrupted.
    report.line(QStringLiteral("Finished"));
}
