/*
 * Shows the system and user sheet templates in two sorted trees and lets the user import, export,
 * remove and rename those of the user. Form builds the widgets and connects them by object name to
 * the on_... slots, which pass the file work to SheetTemplates and then bring the tree into line
 * with the result. An item's text is the template's name and its Qt::UserRole data the file's
 * path; the two must change together. The trees act as one list: selecting in one clears the
 * other, and Export and Remove are enabled only while a user template is selected. Code that
 * changes user items itself blocks the tree's signals first, because itemChanged is taken as a
 * rename by the user.
 */
#include "gui/frames/sheettemplatesmanager.h"

#include "system/logger/emessage.h"
#include "system/userinfo.h"

#include <QApplication>
#include <QFileDialog>
#include <QFont>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const char* const noSelection = "Brak zaznaczonego szablonu!";
// Must equal the context given in the QT_TRANSLATE_NOOP calls below, or the lookup finds no
// translation and the source text is shown.
const char* const context = "SheetTemplatesManager";

// Stands in for tr() in the helpers and in Form, which are not QObject classes. A text without a
// translation comes back as it is.
QString text(const char* source)
{
    return QCoreApplication::translate(context, source);
}

QToolButton* makeButton(QWidget* parent, QLayout* layout, const char* name, const char* icon, const char* label)
{
    auto* button = new QToolButton(parent);
    // The object name is functional: connectSlotsByName uses it to find the slot, so
    // "toolButtonImport" leads to on_toolButtonImport_released. Renaming one side alone silently
    // cuts the connection.
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(false);
    button->setText(text(label));
    layout->addWidget(button);
    return button;
}

QTreeWidget* makeTree(QWidget* parent, QLayout* layout, const char* name, const char* header, const QString& family)
{
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(QString::fromLatin1(name));
    tree->setColumnCount(1);
    // With sorting on, items take their sorted place when added, so a row number is not a lasting
    // way to refer to a template.
    tree->setSortingEnabled(true);
    QTreeWidgetItem* headerItem = tree->headerItem();
    headerItem->setText(0, text(header));
    headerItem->setTextAlignment(0, Qt::AlignHCenter | Qt::AlignVCenter);
    QFont font = headerItem->font(0);
    // An empty family keeps the font the header already has.
    if (!family.isEmpty())
        font.setFamily(family);
    font.setPointSize(10);
    font.setBold(true);
    font.setWeight(75);
    headerItem->setFont(0, font);
    layout->addWidget(tree);
    return tree;
}

// The text and path are set while the item belongs to no tree, so filling them in raises no
// itemChanged. addTopLevelItem then hands the item over to the tree. completeBaseName drops only
// the last suffix: "Frame.v2.ytm" is shown as "Frame.v2".
QTreeWidgetItem* makeItem(QTreeWidget* tree, const QFileInfo& file)
{
    auto* item = new QTreeWidgetItem(QStringList{file.completeBaseName()});
    item->setData(0, Qt::UserRole, file.absoluteFilePath());
    tree->addTopLevelItem(item);
    return item;
}

void showInfo(const QString& message, const QString& detailed = QString())
{
    // Without a UserInfo instance the message is dropped and the caller carries on.
    if (UserInfo* info = UserInfo::getInstance())
        info->showMessageInfo(message, detailed, QString());
}

void showWarn(const QString& message, const QString& detailed = QString())
{
    if (UserInfo* info = UserInfo::getInstance())
        info->showMessageWarn(message, detailed, QString());
}

} // namespace

/// The page's widgets, built in code with the names, texts and icons a designer form would give them.
struct SheetTemplatesManager::Form
{
    explicit Form(QWidget* page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("SheetTemplatesManager"));
        page->resize(842, 419);
        page->setWindowTitle(text(QT_TRANSLATE_NOOP("SheetTemplatesManager", "Form")));

        auto* vertical = new QVBoxLayout(page);
        vertical->setObjectName(QStringLiteral("verticalLayout"));
        auto* buttons = new QHBoxLayout();
        buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
        // The expanding spacer comes first and so pushes the buttons to the right edge.
        buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        toolButtonImport = makeButton(page, buttons, "toolButtonImport", ":/icons/img/ico/file_import.png",
                                      QT_TRANSLATE_NOOP("SheetTemplatesManager", "Import from file..."));
        toolButtonImport->setToolTip(text(QT_TRANSLATE_NOOP("SheetTemplatesManager", "Import from file...")));
        toolButtonExport = makeButton(page, buttons, "toolButtonExport", ":/icons/img/ico/file_export.png",
                                      QT_TRANSLATE_NOOP("SheetTemplatesManager", "Export to file..."));
        toolButtonExport->setToolTip(text(QT_TRANSLATE_NOOP("SheetTemplatesManager", "Export to file...")));
        toolButtonExport->setIconSize(QSize(16, 16));
        toolButtonRemove = makeButton(page, buttons, "toolButtonRemove", ":/icons/img/ico/remove_row.png",
                                      QT_TRANSLATE_NOOP("SheetTemplatesManager", "Remove"));
        vertical->addLayout(buttons);

        auto* trees = new QHBoxLayout();
        trees->setObjectName(QStringLiteral("horizontalLayout"));
        treeWidgetSystem = makeTree(page, trees, "treeWidgetSystem",
                                    QT_TRANSLATE_NOOP("SheetTemplatesManager", "System templates"), QString());
        treeWidgetUser =
            makeTree(page, trees, "treeWidgetUser", QT_TRANSLATE_NOOP("SheetTemplatesManager", "User templates"),
                     QStringLiteral("MS Shell Dlg 2"));
        vertical->addLayout(trees);

        // Has to come last, since it connects only children that already exist and have their
        // names. It also means that building the widgets runs no slot, which matters because the
        // slots use ui and ui is not set until this constructor returns.
        QMetaObject::connectSlotsByName(page);
    }

    // These pointers do not own anything: the widgets are children of the page.
    QToolButton* toolButtonImport = nullptr;
    QToolButton* toolButtonExport = nullptr;
    QToolButton* toolButtonRemove = nullptr;
    QTreeWidget* treeWidgetSystem = nullptr;
    QTreeWidget* treeWidgetUser = nullptr;
};

SheetTemplatesManager::SheetTemplatesManager(QWidget* parent) : QWidget(parent), ui(new Form(this))
{
    // As sorting is on, the indicator also sets the order of the items. Both trees are set to
    // ascending names before refresh fills them.
    ui->treeWidgetSystem->header()->setSortIndicator(0, Qt::AscendingOrder);
    ui->treeWidgetUser->header()->setSortIndicator(0, Qt::AscendingOrder);
    refresh();
}

SheetTemplatesManager::~SheetTemplatesManager()
{
    // Frees only the struct. The widgets themselves go with the page, in the destructor of
    // QWidget.
    delete ui;
}

QTreeWidget* SheetTemplatesManager::getSystemTree() const
{
    return ui->treeWidgetSystem;
}

QTreeWidget* SheetTemplatesManager::getUserTree() const
{
    return ui->treeWidgetUser;
}

void SheetTemplatesManager::refresh()
{
    {
        // Clearing and filling would otherwise run the selection and rename slots on half-built
        // trees. Only the signals of the tree widgets are blocked; their models still tell the
        // views what changed.
        const QSignalBlocker blockSystem(ui->treeWidgetSystem);
        const QSignalBlocker blockUser(ui->treeWidgetUser);
        ui->treeWidgetSystem->clear();
        ui->treeWidgetUser->clear();
        addSystemTemplateItems(templates.getSystemTemplates(true));
        addUserTemplateItems(templates.getUserTemplates());
    }
    // The selection slot that normally sets these buttons was blocked above. Nothing is selected
    // after a refill, so both are switched off by hand.
    ui->toolButtonExport->setEnabled(false);
    ui->toolButtonRemove->setEnabled(false);
}

void SheetTemplatesManager::addSystemTemplateItems(const QList<QFileInfo>& files)
{
    // Blocking again inside refresh does no harm: a QSignalBlocker restores the state it found, so
    // the outer block stays in force.
    const QSignalBlocker block(ui->treeWidgetSystem);
    for (const QFileInfo& file : files)
        makeItem(ui->treeWidgetSystem, file);
}

void SheetTemplatesManager::addUserTemplateItems(const QList<QFileInfo>& files)
{
    // setFlags below raises itemChanged for an item that is already in the tree, which would start
    // a rename for every template added.
    const QSignalBlocker block(ui->treeWidgetUser);
    for (const QFileInfo& file : files) {
        QTreeWidgetItem* item = makeItem(ui->treeWidgetUser, file);
        // Items are not editable by default, so this flag is what allows renaming user templates,
        // while system templates stay fixed.
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
}

QTreeWidgetItem* SheetTemplatesManager::findUserItem(const QString& name) const
{
    // Matches the whole name including its case: "Frame" does not find "frame". If several items
    // share the name, the first one is returned.
    const QList<QTreeWidgetItem*> found = ui->treeWidgetUser->findItems(name, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.first();
}

// ------------------------------------------------------------------------------------------------ actions

void SheetTemplatesManager::on_toolButtonImport_released()
{
    const QString caption = tr("Importing template sheet file...");
    QString path = QFileDialog::getOpenFileName(this, caption, QString(), QStringLiteral("(*.ytm)"));
    if (path.isEmpty())
        return;
    // The dialog takes any name typed in; New sheet offers only the user folder's "*.ytm" files (in any
    // case), so anything else would be copied in and reported as imported, never to be seen again.
    if (!path.endsWith(QLatin1String(".ytm"), Qt::CaseInsensitive)) {
        showWarn(tr("Only sheet template files (*.ytm) can be imported as sheet templates!"), path);
        return;
    }
    const QString name = QFileInfo(path).completeBaseName();
    // The name comes from the disk: it is shown as plain text, never as markup.
    if (findUserItem(name) &&
        UserInfo::questionYES_NOPlain(
            caption, tr("Template name %1 already exists. Are you sure you want to overwrite its contest?").arg(name),
            QMessageBox::No) != UserInfo::UI_YES)
        return;

    // After a successful import, path is taken as the location of the copy. The file the user
    // picked is therefore kept aside for the warning.
    const QString chosen = path;
    if (!templates.importTemplate(path)) {
        showWarn(tr("Can not import sheet template file!"), chosen);
        return;
    }
    const QFileInfo copy(path);
    // An overwritten template already has its item, and a second one would list the same file
    // twice. The check uses the name of the copy, because that is the name the tree shows.
    if (!findUserItem(copy.completeBaseName())) {
        const QSignalBlocker block(ui->treeWidgetUser);
        QTreeWidgetItem* item = makeItem(ui->treeWidgetUser, copy);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    ZOK_LOG(EMessage::DEBUG, QString::fromUtf8("Zaimportowano szablon: %1").arg(path));
    showInfo(tr("Sheet template %1 was imported successfully").arg(name));
}

void SheetTemplatesManager::on_toolButtonExport_released()
{
    // Reads the selection, not the current item: the slots that clear the other tree deselect
    // items but leave the current one as it is.
    const QList<QTreeWidgetItem*> selected = ui->treeWidgetUser->selectedItems();
    if (selected.isEmpty()) {
        ZOK_LOG(EMessage::DEBUG, QString::fromUtf8(noSelection));
        return;
    }
    const QString source = selected.first()->data(0, Qt::UserRole).toString();
    // The template's name is offered as the file name. An empty answer means the user cancelled,
    // and nothing is written.
    const QString target = QFileDialog::getSaveFileName(this, tr("Exporting template sheet file..."),
                                                        selected.first()->text(0), QStringLiteral("(*.ytm)"));
    if (target.isEmpty())
        return;
    if (templates.exportTemplate(source, target)) {
        ZOK_LOG(EMessage::DEBUG, QString::fromUtf8("Eksport zakończony sukcesem"));
        showInfo(tr("Sheet template %1 was exported successfully").arg(QFileInfo(source).completeBaseName()));
    } else {
        showWarn(tr("Can not export sheet template file!"), QString());
    }
}

void SheetTemplatesManager::on_toolButtonRemove_released()
{
    const QList<QTreeWidgetItem*> selected = ui->treeWidgetUser->selectedItems();
    if (selected.isEmpty()) {
        ZOK_LOG(EMessage::DEBUG, QString::fromUtf8(noSelection));
        return;
    }
    QTreeWidgetItem* item = selected.first();
    // Name and path are copied now because the item is deleted before the last messages use them.
    const QString name = item->text(0);
    const QString path = item->data(0, Qt::UserRole).toString();
    if (UserInfo::questionYES_NOPlain(tr("User sheet template removing..."),
                                      tr("Are you sure you want to remove sheet template: %1?").arg(name),
                                      QMessageBox::No) != UserInfo::UI_YES)
        return;
    // The file goes first and the item only after that has worked, so a failed removal leaves the
    // template listed.
    if (!templates.removeTemplate(path)) {
        showWarn(tr("Can not remove user template!"), path);
        return;
    }
    // takeTopLevelItem only detaches the item and passes its ownership to the caller, so it has to
    // be deleted here.
    delete ui->treeWidgetUser->takeTopLevelItem(ui->treeWidgetUser->indexOfTopLevelItem(item));
    ZOK_LOG(EMessage::DEBUG, QString::fromUtf8("Usunięto szablon użytkownika: %1").arg(path));
    showInfo(tr("User template %1 was removed").arg(name));
}

// ---------------------------------------------------------------------------------------------- selection

void SheetTemplatesManager::on_treeWidgetUser_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    // selectedItems returns a list of its own, so deselecting inside the loop does not disturb it.
    // Emptying the system tree's selection raises its itemSelectionChanged, which returns at once
    // because nothing is selected there any more.
    Q_UNUSED(current)
    Q_UNUSED(previous)
    for (QTreeWidgetItem* item : ui->treeWidgetSystem->selectedItems())
        item->setSelected(false);
}

void SheetTemplatesManager::on_treeWidgetSystem_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous)
{
    // Deselecting the user items raises itemSelectionChanged of the user tree, and that slot
    // switches Export and Remove off. Moving to a system template therefore disables both without
    // any code for it here.
    Q_UNUSED(current)
    Q_UNUSED(previous)
    for (QTreeWidgetItem* item : ui->treeWidgetUser->selectedItems())
        item->setSelected(false);
}

// A click on the item that is already current selects it again without changing the current item: the
// selection handlers keep the other tree clear as well.
void SheetTemplatesManager::on_treeWidgetSystem_itemSelectionChanged()
{
    // This slot also runs when the user tree has just cleared this one. Without the return,
    // picking a user template would empty this tree, and this slot would then deselect the
    // template just picked.
    if (ui->treeWidgetSystem->selectedItems().isEmpty())
        return;
    for (QTreeWidgetItem* item : ui->treeWidgetUser->selectedItems())
        item->setSelected(false);
}

void SheetTemplatesManager::on_treeWidgetUser_itemSelectionChanged()
{
    // Only a selection that holds something clears the system tree; an emptied one must leave it
    // alone, or choosing a system template would undo itself. The buttons follow in both cases.
    const bool any = !ui->treeWidgetUser->selectedItems().isEmpty();
    if (any)
        for (QTreeWidgetItem* item : ui->treeWidgetSystem->selectedItems())
            item->setSelected(false);
    ui->toolButtonExport->setEnabled(any);
    ui->toolButtonRemove->setEnabled(any);
}

// ------------------------------------------------------------------------------------------------- rename

void SheetTemplatesManager::on_treeWidgetUser_itemChanged(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    if (!item)
        return;
    // At this point the item's text is already the new name while its data still holds the old
    // path, which gives the rename both sides it needs.
    QString path = item->data(0, Qt::UserRole).toString();
    // SheetTemplates refuses a name that is not a plain file name (separators, "..", control
    // characters, nothing at all) before it touches the disk.
    const bool renamed = templates.renameTemplateFilename(path, item->text(0));
    // setData and setText below raise itemChanged again, and without the block this slot would
    // call itself for its own correction.
    const QSignalBlocker block(ui->treeWidgetUser);
    if (renamed) {
        // Later exports, removals and renames read the path from here, so it has to follow the
        // file.
        item->setData(0, Qt::UserRole, path);
        ZOK_LOG(EMessage::DEBUG, QString::fromUtf8("Nazwa została zmieniona"));
        showInfo(tr("Successful rename user sheet template"));
    } else {
        // Takes back the typed text so that the item again shows the name of its file. For a file
        // "Frame.ytm", a refused "a/b" turns back into "Frame".
        item->setText(0, QFileInfo(path).completeBaseName());
    }
}

void SheetTemplatesManager::keyReleaseEvent(QKeyEvent* event)
{
    // A Delete released in the editor of an item being renamed arrives here too: it edits the name.
    QWidget* focus = QApplication::focusWidget();
    // An item's editor is a child widget inside the user tree, so focus on a descendant of the
    // tree means a name is being typed. With focus on the tree itself this is false and Delete
    // removes the selected template. With focus elsewhere on the page Delete gets through as well,
    // but the remove slot does nothing unless a user template is selected.
    const bool editing = focus && focus != ui->treeWidgetUser && ui->treeWidgetUser->isAncestorOf(focus);
    if (event->key() == Qt::Key_Delete && !editing) {
        on_toolButtonRemove_released();
        return;
    }
    QWidget::keyReleaseEvent(event);
}
