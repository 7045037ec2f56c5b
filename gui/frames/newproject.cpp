/*
 * Fills and reads the form for a new project and reports the user's decision by signals, without
 * creating a project. resetForm() builds the attribute table from the special project keys and
 * records which translated name stands for which key; getAttributes() uses that record to turn the
 * rows back into keyed parameters. The receiver of the create signal gets only the type and reads
 * name and attributes through the getters. The 3D choice is read from the settings at construction
 * and written back when the user changes it.
 */
#include "gui/frames/newproject.h"

#include "ui_newproject.h"

#include "core/model/projects/parameters/plabel.h"
#include "system/settings/settings.h"
#include "system/system.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace {
// These texts are the keys of stored settings: changing one makes values saved under the old text
// unreachable.
const QString workWith3dKey = QStringLiteral("Project/Work with 3D view");
const QString dontShowKey = QStringLiteral("Project/Don't show the dialog to create a new project");
const QString userNameKey = QStringLiteral("user_name");
} // namespace

NewProject::NewProject(QWidget* parent) : QWidget(parent), form(new Ui::NewProject)
{
    form->setupUi(this);
    form->create->setIcon(QIcon(QStringLiteral(":/icons/img/ico/apply.png")));
    form->cancel->setIcon(QIcon(QStringLiteral(":/icons/img/ico/cancel.png")));
    resetForm();

    connect(form->create, &QToolButton::clicked, this, &NewProject::createNewProject);
    connect(form->cancel, &QToolButton::clicked, this, &NewProject::cancel);
    connect(form->showThisDialog, &QCheckBox::clicked, this, &NewProject::showThisDialogChanged);
    connect(form->checkBoxModelview3dVisible, &QCheckBox::stateChanged, this, &NewProject::workWith3dViewChanged);

    if (Project::getDefaultProjectType() == Project::COMPLEX_PROJECT)
        form->radioButtonComplexScheme->setChecked(true);
    else
        form->radioButtonSwitchgear->setChecked(true);
    // Set without a signal: reading the setting must not write it back.
    const QSignalBlocker blocker(form->checkBoxModelview3dVisible);
    form->checkBoxModelview3dVisible->setChecked(Settings::getInstance()->getValue(workWith3dKey).toBool());
    form->showThisDialog->hide();
}

NewProject::~NewProject()
{
    delete form;
}

void NewProject::resetForm()
{
    form->projectName->setText(tr("New project"));

    QTableWidget* table = form->parameters;
    // clear() removes the header texts along with the cells but keeps the table's dimensions, so
    // the row count is reset separately and the headers are set again after filling.
    table->clear();
    table->setColumnCount(2);
    table->setColumnWidth(0, 250);
    table->setRowCount(0);
    displayNames.clear();

    QStringList keys;
    QStringList titles;
    Parameter::getProjectSpecialKeys(keys, titles);
    // The two lists run in parallel, a title belonging to the key at the same index; the shorter
    // one ends the loop.
    for (int i = 0; i < keys.size() && i < titles.size(); ++i) {
        const QString name = QCoreApplication::translate("QApplication", titles.at(i).toUtf8().constData());
        const bool user = keys.at(i) == userNameKey;
        displayNames.insert(name, keys.at(i));
        // The user name row is filled from the system and locked; the others start empty and
        // editable.
        addParameter(name, user ? System::getUserName() : QString(), !user);
    }

    table->setHorizontalHeaderLabels({tr("Attribute name"), tr("Attribute value")});
    table->horizontalHeader()->setStretchLastSection(true);
    // The names are 250 pixels wide, wider where a language's names need it.
    table->resizeColumnToContents(0);
    // Contents needing 310 pixels give 310, contents needing 180 give 250.
    table->setColumnWidth(0, std::max(250, table->columnWidth(0)));

    // Focus given to the form lands in the name field, where the selected default name is replaced
    // by the first typed character.
    setFocusProxy(form->projectName);
    form->projectName->selectAll();
}

QString NewProject::getProjectName() const
{
    return form->projectName->text();
}

// Builds new parameters on each call, so changing the result does not affect the form. A missing
// cell reads as empty text.
QList<std::shared_ptr<Parameter>> NewProject::getAttributes() const
{
    QList<std::shared_ptr<Parameter>> attributes;
    const QTableWidget* table = form->parameters;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* nameItem = table->item(row, 0);
        const QTableWidgetItem* valueItem = table->item(row, 1);
        const QString name = nameItem ? nameItem->text() : QString();
        const QString value = valueItem ? valueItem->text() : QString();
        // The second argument is the fallback: a row added with the name "Voltage", which is no
        // special key's display name, keeps "Voltage" as its key.
        const QString key = displayNames.value(name, name);
        attributes.append(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false, key, value));
    }
    return attributes;
}

void NewProject::addParameter(QString name, QString value, bool editable)
{
    if (name.isEmpty())
        return;
    QTableWidget* table = form->parameters;
    const int row = table->rowCount();
    table->insertRow(row);
    auto* nameItem = new QTableWidgetItem(name);
    // The name cell stays locked even in editable rows, because getAttributes() finds the key by
    // this cell's text.
    nameItem->setFlags(nameItem->flags() & ~Qt::ItemIsEditable);
    // setItem() hands the item to the table, which deletes it when rows are cleared.
    table->setItem(row, 0, nameItem);
    auto* valueItem = new QTableWidgetItem(value);
    if (editable)
        valueItem->setFlags(valueItem->flags() | Qt::ItemIsEditable);
    else
        valueItem->setFlags(valueItem->flags() & ~Qt::ItemIsEditable);
    table->setItem(row, 1, valueItem);
}

void NewProject::cancel()
{
    emit signalCancel();
}

void NewProject::createNewProject()
{
    emit signalCreateNewProject(form->radioButtonComplexScheme->isChecked() ? Project::COMPLEX_PROJECT
                                                                            : Project::SWITCHBOARD_PROJECT);
}

void NewProject::showThisDialogChanged()
{
    Settings::getInstance()->setValue(dontShowKey, form->showThisDialog->isChecked());
}

void NewProject::workWith3dViewChanged(int state)
{
    Q_UNUSED(state)
    Settings::getInstance()->setValue(workWith3dKey, form->checkBoxModelview3dVisible->isChecked());
}

void NewProject::keyPressEvent(QKeyEvent* event)
{
    // The base class ignores the event, so accept() has to come after it. Accepting every key that
    // arrives here keeps it from travelling on to the parent widget.
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        createNewProject();
    event->accept();
}
