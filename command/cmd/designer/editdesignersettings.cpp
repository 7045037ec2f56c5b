/*
 * Changes one setting of a sheet designer and keeps what it replaced, so that the change can be
 * undone. execute tests the bits of settingType in turn: the paper and grid branches swap the
 * stored value with the one in force, while the sheet branch keeps both the old and the new sheet.
 * getReversed builds its command from these same members, so it has to be called after the run. A
 * change of paper or sheet also goes through updateGrid, which copies page positions and paper
 * size into the grid.
 */
#include "command/cmd/designer/editdesignersettings.h"

#include "core/model/grid.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/x/designer/designer.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <new>

namespace cmd {

namespace {

const char* const TEMPLATE_PROBLEM = "Problem z otwarciem szablonu";

/// The sheet of a template file that has been read; empty when the read failed or the body is not
/// a sheet this program can read. Damaged bodies end in a BaseException inside deserialize.
std::shared_ptr<Sheet> sheetFromFile(const std::shared_ptr<ZOKFile>& file, Project* project)
{
    if (!(file->getStatus() & BaseFile::STATUS_COMPLETE) || (file->getStatus() & BaseFile::STATUS_ERROR))
        return {};
    try {
        std::unique_ptr<QDataStream> stream(file->getDataStreamToRead());
        if (!stream)
            return {};
        auto sheet = std::make_shared<Sheet>(0);
        sheet->setParentProject(project);
        sheet->deserialize(*stream, file->getFileFormatVersion());
        // QDataStream does not throw on a body that ends too early, it only sets its status;
        // without this test a cut-off template would pass as a sheet.
        if (stream->status() != QDataStream::Ok)
            return {};
        sheet->removeIncompatibleProjectComponents();
        return sheet;
    } catch (const BaseException&) {
    } catch (const std::bad_alloc&) {
    } catch (const char*) {
    }
    return {};
}

} // namespace

EditDesignerSettings::EditDesignerSettings(Designer* designer, int value, int type)
    : Base(designer), settingType(type), intValue(value)
{
    setName(tr("Designer settings change"));
    setGroup(0);
    setExecTime(EXEC_CALLER_THREAD);
    setUndoable(true);
    // Starts gridStep at the step in force, so a GRID_STEP command built this way changes nothing
    // by itself; getReversed overwrites the value with the recorded one.
    if (Grid* grid = designer ? designer->getGrid() : nullptr)
        gridStep = grid->getStep();
}

EditDesignerSettings::EditDesignerSettings(Designer* designer, float step)
    : Base(designer), settingType(GRID_STEP), gridStep(step)
{
    setName(tr("Designer settings change"));
    setGroup(0);
    setExecTime(EXEC_CALLER_THREAD);
    setUndoable(true);
}

EditDesignerSettings::EditDesignerSettings(Designer* designer, std::shared_ptr<Sheet> sheet)
    : Base(designer), settingType(SHEET), newSheet(std::move(sheet))
{
    setName(tr("Designer settings change"));
    setGroup(0);
    setExecTime(EXEC_CALLER_THREAD);
    setUndoable(true);
    previousSheet = designer ? designer->getSheet() : std::shared_ptr<Sheet>();
}

// Leaves both sheet pointers empty, which is how execute recognises a first run and reads the file
// or makes the empty sheet.
EditDesignerSettings::EditDesignerSettings(Designer* designer, const QString& path)
    : Base(designer), settingType(SHEET), templatePath(path)
{
    setName(tr("Designer settings change"));
    setGroup(0);
    setExecTime(EXEC_CALLER_THREAD);
    setUndoable(true);
}

// Reads synchronously, so sheetFromFile can test the final status at once and no event loop runs,
// unlike in execute.
std::shared_ptr<Sheet> EditDesignerSettings::readTemplate(const QString& path, Project* project)
{
    auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    if (file->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) != 0)
        return {};
    return sheetFromFile(file, project);
}

void EditDesignerSettings::updateGrid()
{
    Grid* grid = designer ? designer->getGrid() : nullptr;
    auto sheet = designer ? designer->getSheet() : std::shared_ptr<Sheet>();
    if (!grid || !sheet)
        return;
    grid->setPositions(sheet->getPagesPositions());
    float width = 0.0f, height = 0.0f;
    sheet->getPaperSize(width, height);
    grid->setSize(width, height);
}

ExecutionStatus EditDesignerSettings::execute()
{
    if (!designer) {
        setErrorString(tr("No designer"));
        return FAILED;
    }
    if (settingType & PAPER_FORMAT) {
        if (auto sheet = designer->getSheet()) {
            // The value is swapped, not just set: with format 3 on the sheet and intValue 4, the
            // run leaves 4 on the sheet and 3 in intValue, which getReversed passes on as the
            // value to set.
            const int former = sheet->getPaperSize();
            sheet->setPaperSize(intValue);
            updateGrid();
            intValue = former;
        }
    }
    if (settingType & PAPER_ORIENTATION) {
        if (auto sheet = designer->getSheet()) {
            const int former = sheet->getPaperOrientation();
            sheet->setPaperOrientation(intValue);
            updateGrid();
            intValue = former;
        }
    }
    if (settingType & GRID_STEP) {
        if (Grid* grid = designer->getGrid()) {
            const float former = grid->getStep();
            grid->setStep(gridStep);
            gridStep = former;
        }
    }
    if (settingType & SHEET) {
        // A sheet already known, given by the caller or kept from an earlier run, is shown again
        // without reading the file, so a redo does not depend on the template still being there.
        if (previousSheet || newSheet) {
            if (newSheet)
                designer->setSheet(newSheet, true);
        } else {
            // Has to be recorded before the replacement is set: the undo needs it, and
            // keepMadeDate takes the date from it.
            previousSheet = designer->getSheet();
            ProjectPtr project = designer->getProject();
            if (!templatePath.isEmpty()) {
                auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
                QEventLoop loop;
                // The slots take no argument: nothing of the file's report needs to cross threads.
                QObject::connect(
                    file.get(), &BaseFile::completed, &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
                QObject::connect(
                    file.get(), &BaseFile::errorOccurred, &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
                // A report lost between the read's start and the loop still ends the wait.
                auto ended = [&file] {
                    return (file->getStatus() &
                            (BaseFile::STATUS_COMPLETE | BaseFile::STATUS_ERROR | BaseFile::STATUS_OPEN_FAILED)) != 0;
                };
                QTimer watch;
                QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
                    if (ended())
                        loop.quit();
                });
                QGuiApplication::setOverrideCursor(Qt::WaitCursor);
                // A non-zero result or a read that has already ended skips the loop; sheetFromFile
                // then judges by the file's status alone.
                if (file->read(templatePath, nullptr, nullptr, 0) == 0 && !ended()) {
                    watch.start(50);
                    loop.exec();
                    watch.stop();
                }
                std::shared_ptr<Sheet> loaded = sheetFromFile(file, project.get());
                // Restored before the result is tested, so the failure return gives the cursor
                // back too.
                QGuiApplication::restoreOverrideCursor();
                if (!loaded) {
                    ZOK_LOG(EMessage::ERR, QString::fromUtf8(TEMPLATE_PROBLEM));
                    // Emptied so that another run comes back to this branch and tries the file
                    // again; left set, it would take the branch for known sheets and report
                    // success with nothing replaced.
                    previousSheet.reset();
                    setErrorString(QString::fromUtf8(TEMPLATE_PROBLEM));
                    return FAILED;
                }
                // The template's sheet is a sheet of this project from now on. Left as a template, the
                // project would store it in the template form the first time it is written, and reading
                // that back drops every dimension and description the user has added since.
                loaded->setType(0);
                newSheet = loaded;
                keepMadeDate(*newSheet);
                designer->setSheet(newSheet, false);
            } else {
                newSheet = std::make_shared<Sheet>(project.get(), 0);
                keepMadeDate(*newSheet);
                designer->setSheet(newSheet, true);
            }
        }
        updateGrid();
    }
    markSheetChanged();
    return EXECUTED;
}

void EditDesignerSettings::keepMadeDate(Sheet& replacement) const
{
    // A new template for a sheet keeps the day the sheet was made, which its title block shows.
    const QDate made = previousSheet ? previousSheet->getMadeDate() : QDate();
    // A default QDate is invalid, so without a previous sheet, or with one that has no valid date,
    // the replacement keeps its own.
    if (made.isValid())
        replacement.setMadeDate(made);
}

std::shared_ptr<Base> EditDesignerSettings::getReversed()
{
    // The two sheets are crossed: after a change from A to B the reversal has B as previous and A
    // as new, and shows A without reading a file. gridStep is assigned after construction because
    // the constructor fills it from the grid.
    auto reversed = std::make_shared<EditDesignerSettings>(designer, intValue, settingType);
    reversed->templatePath = templatePath;
    reversed->gridStep = gridStep;
    reversed->newSheet = previousSheet;
    reversed->previousSheet = newSheet;
    reversed->setReverse(!isReverse());
    return reversed;
}

void EditDesignerSettings::prepare()
{
    setPrepared(true);
    setDisposed(false);
}

void EditDesignerSettings::dispose()
{
    setDisposed(true);
}

} // namespace cmd
