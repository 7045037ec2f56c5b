/*
 * Builds a chooser for sheet templates and fills in the sheet names while the dialog is already
 * usable. The constructor lays out the widgets, adds one tree item per file and starts a read for
 * it. The end of a read arrives in slotFinishedReadTemplate, which loads the sheet and writes its
 * name on the item found by path. The absolute path in Qt::UserRole ties the file, its item and
 * the answer of getTemplate together. pendingReads lists the reads not yet ended, so that the
 * destructor can cut them off.
 */
#include "gui/frames/sheettemplatedialog.h"

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "io/files/serializable.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QDataStream>
#include <QDialogButtonBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QSpacerItem>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

// These texts are UTF-8 bytes with letters outside ASCII among them, so they go through
// QString::fromUtf8 before the path is appended.
const char* const readProblem = "Problem z otwarciem pliku szablonu ";
const char* const noItemProblem = "Nie znaleziono reprezentacji dla szablonu ";
const char* const exceptionProblem = "Przechwycono wyjątek podczas próby otwarcia pliku";

} // namespace

SheetTemplateDialog::SheetTemplateDialog(QWidget* parent, Project* project) : QDialog(parent)
{
    Q_UNUSED(project)
    setObjectName(QStringLiteral("SheetTemplateDialog"));
    resize(353, 337);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    auto* label = new QLabel(tr("Please select sheet template to be used, or create an empty one."), this);
    label->setObjectName(QStringLiteral("label"));
    QFont font = label->font();
    font.setPointSize(12);
    label->setFont(font);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* label2 = new QLabel(tr("You can modify and save any of those templates, including creating new one."), this);
    label2->setObjectName(QStringLiteral("label_2"));
    label2->setWordWrap(true);
    layout->addWidget(label2);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Maximum));

    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("treeWidget"));
    tree->setColumnCount(1);
    tree->setHeaderLabel(tr("Sheet templates"));
    QTreeWidgetItem* header = tree->headerItem();
    QFont bold = header->font(0);
    bold.setBold(true);
    bold.setWeight(75);
    header->setFont(0, bold);
    header->setTextAlignment(0, Qt::AlignHCenter | Qt::AlignVCenter);
    // This item gets no Qt::UserRole data, which is why getTemplate answers with an empty string
    // for it. It must stay at row 0, because findItemData starts its search at row 1.
    auto* empty = new QTreeWidgetItem(tree, QStringList{tr("Empty template")});
    QFont italic = empty->font(0);
    italic.setItalic(true);
    empty->setFont(0, italic);
    layout->addWidget(tree);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // The tree must be complete by now, since a file that cannot be opened reports inside this
    // call. The tree is not sorted, so the items keep the order in which they are added.
    addTemplateItems(templates.getSystemTemplates(true));
    addTemplateItems(templates.getUserTemplates());
    // Makes the empty template the answer when OK is pressed without touching the tree.
    tree->setCurrentItem(tree->topLevelItem(0));
    initConnection();
    setWindowTitle(tr("New sheet"));
}

SheetTemplateDialog::~SheetTemplateDialog()
{
    // A read still on its way would report into this dialog after it is gone: from here on its end
    // reaches nobody, and the file task finishes on its own.
    for (const auto& read : pendingReads)
        if (const std::shared_ptr<BaseFile> file = read.second.lock())
            disconnect(file.get(), nullptr, this, nullptr);
    pendingReads.clear();
}

void SheetTemplateDialog::initConnection()
{
    // Qt::UniqueConnection makes a repeated call harmless: without it, a second connection would
    // call accept twice for one double click.
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept, Qt::UniqueConnection);
}

void SheetTemplateDialog::addTemplateItems(const QList<QFileInfo>& files)
{
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        auto* item = new QTreeWidgetItem(tree, QStringList{tr("reading...")});
        // The path has to be on the item before the read starts, because a read that ends at once
        // already looks the item up by it.
        item->setData(0, Qt::UserRole, path);
        item->setToolTip(0, file.completeBaseName());
        startOpeningName(path);
    }
}

void SheetTemplateDialog::startOpeningName(QString path)
{
    // pendingReads keeps only a weak pointer, so being listed there does not prolong the file's
    // life. The local pointer keeps the address valid for the comparison below.
    auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    // Counted before the read starts: a file that cannot be opened reports at once, inside read().
    pendingReads.emplace_back(file.get(), file);
    if (file->read(path, this, SLOT(slotFinishedReadTemplate(std::shared_ptr<BaseFile>)), 0) != 0) {
        // If the failed read has already reported, slotFinishedReadTemplate has removed the entry
        // and logged the problem. An entry that is still here means no report came, so the warning
        // and the removal are done here.
        const auto still = std::find_if(pendingReads.begin(), pendingReads.end(),
                                        [&file](const auto& read) { return read.first == file.get(); });
        if (still != pendingReads.end()) {
            // Refused without a report (no temporary device could be made).
            ZOK_LOG(EMessage::WARN, QString::fromUtf8(readProblem) + path);
            pendingReads.erase(still);
        }
    }
}

void SheetTemplateDialog::slotFinishedReadTemplate(std::shared_ptr<BaseFile> file)
{
    if (!file)
        return;
    const QString path = file->getFilename();
    // Non-null only while an observer is registered for it, so the code after the handlers knows
    // whether it still has to unregister.
    QIODevice* device = nullptr;
    try {
        auto* zokFile = dynamic_cast<ZOKFile*>(file.get());
        if (!(file->getStatus() & BaseFile::STATUS_COMPLETE) || !zokFile) {
            ZOK_LOG(EMessage::WARN, QString::fromUtf8(readProblem) + path);
        } else {
            std::unique_ptr<QDataStream> stream(file->getDataStreamToRead());
            if (!stream)
                throw std::runtime_error("no data to read");
            // The project only stands as the sheet's parent while it is read; it outlives the sheet.
            auto project = std::make_shared<SwitchboardProject>(true);
            auto sheet = std::make_unique<Sheet>();
            sheet->setParentProject(project.get());
            device = stream->device();
            Serializable::observerRegister(device);
            sheet->deserialize(*stream, zokFile->getFileFormatVersion());
            // Data that ran out or failed part-way is damage, even where the reader did not notice.
            if (stream->status() != QDataStream::Ok)
                throw std::runtime_error("template data ends before the sheet");
            // The normal path unregisters while the stream still exists, and the null keeps the
            // code after the handlers from doing it a second time.
            Serializable::observerUnregister(device);
            device = nullptr;

            if (QTreeWidgetItem* item = findItemData(path))
                // A sheet without a name would leave a blank entry: its file's name stands in.
                item->setText(0, sheet->getSheetName().trimmed().isEmpty() ? QFileInfo(path).completeBaseName()
                                                                           : sheet->getSheetName());
            else
                ZOK_LOG(EMessage::WARN, QString::fromUtf8(noItemProblem) + path);
        }
    } catch (const BaseException&) {
        // No exception may leave this slot, as Qt does not support throwing through its event
        // loop. The three handlers end alike: a warning, then the common clean-up.
        ZOK_LOG(EMessage::WARN, QString::fromUtf8(exceptionProblem) + path);
    } catch (const std::exception&) {
        ZOK_LOG(EMessage::WARN, QString::fromUtf8(exceptionProblem) + path);
    } catch (...) {
        ZOK_LOG(EMessage::WARN, QString::fromUtf8(exceptionProblem) + path);
    }
    if (device)
        Serializable::observerUnregister(device);
    // Reached after success and failure alike, so the file is closed and its entry in pendingReads
    // goes in both cases.
    file->close();
    readTaken(file.get());
}

// Compares addresses only and never follows the pointer. A file that is not in the list changes
// nothing.
void SheetTemplateDialog::readTaken(const BaseFile* file)
{
    pendingReads.erase(std::remove_if(pendingReads.begin(), pendingReads.end(),
                                      [file](const auto& read) { return read.first == file; }),
                       pendingReads.end());
}

QTreeWidgetItem* SheetTemplateDialog::findItemData(QString path)
{
    // Row 0 is the empty template, which has no path. The comparison is exact, so a path spelled
    // differently, even just in case, finds nothing.
    for (int i = 1; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toString() == path)
            return item;
    }
    return nullptr;
}

QString SheetTemplateDialog::getTemplate()
{
    if (exec() != QDialog::Accepted)
        return QString();
    // The current item counts here, not the selected one. Without a current item the answer is
    // empty, as for the empty template.
    QTreeWidgetItem* current = tree->currentItem();
    return current ? current->data(0, Qt::UserRole).toString() : QString();
}
