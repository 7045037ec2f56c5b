/*
 * Shows a list of texts, with or without icons, and closes on the first click. Both constructors
 * end in the same setup, which also presets the result, so the caller can read an answer however
 * the dialog ended.
 */
#include "listselector.h"

#include "ui_listselector.h"

#include <QListWidgetItem>

namespace {

// Pairs each text with a null icon so that plain texts can use the same setup as entries with
// pictures.
QList<QPair<QString, QIcon>> withoutIcons(const QStringList& texts)
{
    QList<QPair<QString, QIcon>> entries;
    for (const QString& text : texts)
        entries.append(qMakePair(text, QIcon()));
    return entries;
}

} // namespace

// The window flags leave a title bar without a close button; Escape still rejects the dialog.
ListSelector::ListSelector(const QList<QPair<QString, QIcon>>& entries, const QString& title, const QString& text,
                           QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint), ui(new Ui::ListSelector)
{
    ui->setupUi(this);
    initialize(entries, title, text);
}

ListSelector::ListSelector(const QStringList& entries, const QString& title, const QString& text, QWidget* parent)
    : QDialog(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint), ui(new Ui::ListSelector)
{
    ui->setupUi(this);
    initialize(withoutIcons(entries), title, text);
}

ListSelector::~ListSelector()
{
    delete ui;
}

void ListSelector::setIconSize(QSize size)
{
    ui->list->setIconSize(size);
}

void ListSelector::select(QListWidgetItem* item)
{
    if (!item)
        return;
    // Stored before `done()`, which ends the dialog and lets the caller read the result.
    result = item->text();
    done(QDialog::Accepted);
}

void ListSelector::initialize(const QList<QPair<QString, QIcon>>& entries, const QString& title, const QString& text)
{
    connect(ui->list, &QListWidget::itemClicked, this, &ListSelector::select);
    setWindowTitle(title);
    ui->label->setText(text);
    // The answer if no entry is clicked; with an empty list it stays an empty string.
    if (!entries.isEmpty())
        result = entries.first().first;
    for (const auto& entry : entries)
        ui->list->addItem(new QListWidgetItem(entry.second, entry.first));
}
