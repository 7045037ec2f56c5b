/*
 * Fills the lists of templates, paper formats and orientations and forwards each choice as a
 * signal. Template items are entered under their file names first, then one read per file is
 * started; slotFinishedReadTemplate later finds the item by its path and replaces the text with
 * the stored name. pendingReads holds the paths still being read, and a path leaves it through
 * readTaken, which announces when the set runs empty.
 */
#include "gui/toolbox/component/csheetsettings.h"

#include "core/model/grid.h"
#include "gui/toolbox/component/cgridstep.h"
#include "gui/toolbox/component/clisteditors.h"
#include "gui/toolbox/component/sheettemplatename.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "tools/sheet/sheettemplates.h"

#include <QComboBox>
#include <QFileInfo>

#include <exception>
#include <memory>

namespace {

/// The offered paper formats in list order: text and the page-size number of the toolkit. Folio (27)
/// and Custom (30) are left out.
struct PaperItem
{
    const char* text;
    int format;
};

// The numbers do not follow the list order, so an item is selected by its data and not by its
// position: A4 is the fifth entry but holds 0.
const PaperItem paperItems[] = {
    {"A0", 5},        {"A1", 6},      {"A2", 7},    {"A3", 8},     {"A4", 0},       {"A5", 9},
    {"A6", 10},       {"A7", 11},     {"A8", 12},   {"A9", 13},    {"B0", 14},      {"B1", 15},
    {"B2", 17},       {"B3", 18},     {"B4", 19},   {"B5", 1},     {"B6", 20},      {"B7", 21},
    {"B8", 22},       {"B9", 23},     {"B10", 16},  {"C5E", 24},   {"Comm10E", 25}, {"DLE", 26},
    {"Executive", 4}, {"Ledger", 28}, {"Legal", 3}, {"Letter", 2}, {"Tabloid", 29},
};

// Item data, not the text shown: the label is built from a translated word, so the mark stays the
// same in any language.
const char* const currentMarkText = "<current>";
const char* const readProblem = "Problem z otwarciem pliku szablonu ";
const char* const noItemProblem = "Nie znaleziono reprezentacji dla szablonu ";
const char* const exceptionProblem = "Przechwycono wyjątek podczas próby otwarcia pliku";

} // namespace

CSheetSettings::CSheetSettings(Designer* designer, QWidget* parent)
    : CToolList(tr("Sheet settings"), parent, QVariant(0)), currentMark(QString::fromLatin1(currentMarkText))
{
    templateList = new CComboList(tr("Templates"), this, false);
    // Long template names must not widen the dock.
    templateList->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    addTool(templateList);
    createTemplateItems();
    // Selected before the connection is made, so filling the list is not reported as a choice; the
    // two lists below keep the same order.
    templateList->setCurrentData(currentMark);
    connect(templateList, &CComboList::signalCurrentDataChanged, this, &CSheetSettings::signalChangeTemplate);

    paperFormatList = new CComboList(tr("Paper format"), this, false);
    addTool(paperFormatList);
    createPaperFormatItems();
    // 0 is the number of A4 in paperItems.
    paperFormatList->setCurrentData(QVariant(0));
    connect(paperFormatList, &CComboList::signalCurrentDataChanged, this, &CSheetSettings::signalChangePaperFormat);

    orientationList = new CComboList(tr("Orientation"), this, false);
    orientationList->addItem(tr("Vertical"), QVariant(0));
    orientationList->addItem(tr("Horizontal"), QVariant(1));
    addTool(orientationList);
    orientationList->setCurrentData(QVariant(0));
    connect(orientationList, &CComboList::signalCurrentDataChanged, this, &CSheetSettings::sigChangeOrientation);

    // Whole scene units, as the grid has always been offered.
    const Grid* grid = designer ? designer->getGrid() : nullptr;
    // The cast through int drops the fraction: a step of 12.7 is offered as 12. Without a designer
    // or a grid the editor starts at 0.
    const float step = grid ? float(int(grid->getStep())) : 0.0f;
    gridStep = new CGridStep(this, step);
    addTool(gridStep);
    connect(gridStep, &CGridStep::signalChangeStep, this, &CSheetSettings::signalChangeGridStep);
}

CSheetSettings::~CSheetSettings() = default;

void CSheetSettings::createPaperFormatItems()
{
    for (const PaperItem& item : paperItems)
        paperFormatList->addItem(QString::fromLatin1(item.text), QVariant(item.format));
}

void CSheetSettings::createTemplateItems()
{
    templateList->addItem(QStringLiteral("<%1>").arg(tr("current")), currentMark);
    templateList->addItem(QStringLiteral("<%1>").arg(tr("empty")), QVariant(QString()));

    const SheetTemplates templates;
    const QList<QFileInfo> files = templates.getSystemTemplates(true) + templates.getUserTemplates();
    for (const QFileInfo& file : files) {
        // The item must exist before its read starts: a read that fails at once already reports
        // from inside startOpeningName, and the slot looks the item up by this same path.
        templateList->addItem(file.completeBaseName(), QVariant(file.absoluteFilePath()));
        startOpeningName(file.absoluteFilePath());
    }
}

void CSheetSettings::setCurrentPaperFormat(QVariant value)
{
    paperFormatList->setCurrentData(value);
}

void CSheetSettings::setCurrentOrientationFormat(QVariant value)
{
    orientationList->setCurrentData(value);
}

int CSheetSettings::findIndexData(QString path)
{
    // Compares the whole path, so it must be spelled as absoluteFilePath gave it.
    return templateList->findData(QVariant(path));
}

void CSheetSettings::startOpeningName(QString path)
{
    // Counted before the read starts: a file that cannot be opened reports at once, inside read().
    pendingReads.insert(path);
    auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    // When the slot has already run inside read(), the path is no longer pending and the failure
    // is not handled a second time.
    if (file->read(path, this, SLOT(slotFinishedReadTemplate(std::shared_ptr<BaseFile>)), 0) != 0 &&
        pendingReads.contains(path)) {
        // Refused without a report (no temporary device could be made).
        ZOK_LOG(EMessage::WARN, QString::fromUtf8(readProblem) + path);
        readTaken(path);
    }
}

void CSheetSettings::slotFinishedReadTemplate(std::shared_ptr<BaseFile> file)
{
    if (!file)
        return;
    const QString path = file->getFilename();
    try {
        QString name;
        if (!SheetTemplateName::takeTemplateName(*file, name)) {
            ZOK_LOG(EMessage::WARN, QString::fromUtf8(readProblem) + path);
        } else {
            // The file may finish long after the list was filled, so the item is searched by path
            // rather than by a remembered index. A blank stored name leaves the file name in
            // place.
            const int index = findIndexData(path);
            if (index < 0)
                ZOK_LOG(EMessage::WARN, QString::fromUtf8(noItemProblem) + path);
            else if (!name.trimmed().isEmpty())
                templateList->setItemText(index, name);
        }
    } catch (const BaseException&) {
        // Caught here so that a bad file still reaches the close and readTaken below; otherwise
        // its path would stay pending.
        ZOK_LOG(EMessage::WARN, QString::fromUtf8(exceptionProblem) + path);
    } catch (const std::exception&) {
        ZOK_LOG(EMessage::WARN, QString::fromUtf8(exceptionProblem) + path);
    }
    file->close();
    readTaken(path);
}

void CSheetSettings::readTaken(const QString& path)
{
    // remove() is false for a path already taken, so a repeated call announces nothing.
    if (pendingReads.remove(path) && pendingReads.isEmpty())
        emit signalTemplateNamesRead();
}
