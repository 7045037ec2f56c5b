/*
 * Edits the parameters of one composition on a working list and hands the result over as one
 * command on close. The list fills the tree, and each tree row carries its parameter, which Edit
 * and Remove read back. The embedded dialog reports through slotFinishedEditDialog, which updates
 * both the list and a private copy of the modify-list manager; the two have to stay in step.
 * slotCancel just sets a flag, and slotClose reads it to choose between dropping the work and
 * issuing the command.
 */
#include "gui/toolbox/composition/parameter/compositioneditproperties.h"

#include "ui_compositioneditproperties.h"

#include "gui/toolbox/composition/parameter/dialogeditparameter.h"
#include "gui/toolbox/composition/parameter/parameterwidget.h"

#include "command/cmd/composition/changeparameters.h"
#include "command/commandmanager.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/parametermodifylistmanager.h"

#include <QTreeWidgetItem>

namespace {

/// Value texts longer than this are cut in the tree.
constexpr int VALUE_TEXT_LIMIT = 30;
// 27 characters plus the three dots fill the limit of 30: a text of 30 characters is shown whole,
// one of 31 becomes 27 and the dots.
constexpr int VALUE_TEXT_KEPT = 27;

// Parameters of these two types are not handed to the list manager one by one;
// updateCombinationList is called for them instead. The pointer must not be null.
bool isCombinationType(const std::shared_ptr<Parameter>& p)
{
    return p->getModifyType() == Parameter::CombinationList || p->getModifyType() == Parameter::MaterialCombinationList;
}

} // namespace

CompositionEditProperties::CompositionEditProperties(LibraryManager* libraryManager,
                                                     std::shared_ptr<Composition> composition, QWidget* parent)
    : TBChildWidget(parent), ui(new Ui::CompositionEditProperties)
{
    ParameterWidget::registerParameterMetaType();
    ui->setupUi(this);

    // The dialog lives inside the panel, not as a window of its own.
    dialog = new DialogEditParameter(libraryManager, this);
    dialog->setWindowFlags(Qt::Widget);
    ui->verticalLayout_2->addWidget(dialog);
    ui->widgetEditParameter->hide();

    this->composition = std::move(composition);
    // The cancelled branch of slotClose goes through the same getParameters(false) list to lift
    // this block.
    if (this->composition)
        for (const auto& p : this->composition->getParameters(false))
            if (p)
                p->blockSerialization();

    cancelled = false;
    // The dialog must exist by now, because addItem asks it for the names of kind, type and owner.
    // The list has to be loaded before the tree is built and before the manager receives it below.
    loadCompositionParameters();
    refreshParametersTree();

    const ParameterModifyListManager* own =
        this->composition ? this->composition->getParameterModifyListManager() : nullptr;
    // A copy, so that edits in the panel do not alter the composition's own manager before the
    // command runs. Without a composition or a manager the panel starts with an empty one.
    modifyListManager =
        own ? std::make_shared<ParameterModifyListManager>(*own) : std::make_shared<ParameterModifyListManager>();
    modifyListManager->setParameters(parameters);
    dialog->setModifyListManager(modifyListManager);

    connect(dialog, &QDialog::finished, this, &CompositionEditProperties::slotFinishedEditDialog);
    // No fixed least width below the layout's own: the dock keeps the row of buttons whole in every language.
}

CompositionEditProperties::~CompositionEditProperties()
{
    // The form object is no QObject and has to be deleted by hand; the dialog is a child of this
    // widget and goes with it.
    delete ui;
}

void CompositionEditProperties::loadCompositionParameters()
{
    if (!composition)
        return;
    // Parameters taken over from other elements are left out of the working list; slotClose adds
    // them again when it builds the command.
    for (const auto& p : composition->getParameters(true))
        if (p && !p->isInheritedFromOther())
            parameters.append(p);
}

void CompositionEditProperties::refreshParametersTree()
{
    ui->treeWidget->clear();
    for (const auto& p : parameters)
        addItem(p);
}

void CompositionEditProperties::addItem(std::shared_ptr<Parameter> parameter)
{
    if (!parameter)
        return;
    QString value = parameter->getShortContainDesc();
    if (value.size() > VALUE_TEXT_LIMIT)
        value = value.left(VALUE_TEXT_KEPT) + QStringLiteral("...");
    auto* item = new QTreeWidgetItem;
    item->setText(0, parameter->getKey());
    item->setText(1, value);
    item->setText(2, dialog->getKindNameByData(parameter->getParameterKind()));
    item->setText(3, dialog->getTypeNameByData(parameter->getModifyType()));
    item->setText(4, dialog->getOwnerNameByData(parameter->getOwner()));
    item->setText(5, parameter->isInherited() ? tr("yes") : tr("no"));
    // The row keeps the shared pointer itself, so selectedParameter returns the very object in the
    // working list and removeAll can find it by pointer.
    item->setData(0, Qt::UserRole, QVariant::fromValue(parameter));
    ui->treeWidget->addTopLevelItem(item);
}

void CompositionEditProperties::addParameter(std::shared_ptr<Parameter> parameter)
{
    parameters.append(parameter);
    if (modifyListManager) {
        // An ordinary parameter enters the manager before the combination list is updated, so the
        // update can take it into account. A combination parameter triggers the update alone.
        if (!isCombinationType(parameter))
            modifyListManager->addParameter(parameter);
        modifyListManager->updateCombinationList();
    }
    addItem(parameter);
}

void CompositionEditProperties::showParameterEditDialog(bool show)
{
    ui->treeWidget->setVisible(!show);
    ui->widgetButtons->setVisible(!show);
    ui->widgetEditParameter->setVisible(show);
    if (show) {
        dialog->clearWidgets();
        dialog->show();
    }
}

std::shared_ptr<Parameter> CompositionEditProperties::selectedParameter() const
{
    const QList<QTreeWidgetItem*> selected = ui->treeWidget->selectedItems();
    if (selected.isEmpty())
        return nullptr;
    return selected.first()->data(0, Qt::UserRole).value<std::shared_ptr<Parameter>>();
}

void CompositionEditProperties::on_treeWidget_itemSelectionChanged()
{
    // Edit and Remove act on a single parameter, so both are disabled with no row or with several
    // rows selected.
    const bool one = ui->treeWidget->selectedItems().size() == 1;
    ui->toolButtonRemove->setEnabled(one);
    ui->toolButtonEdit->setEnabled(one);
}

void CompositionEditProperties::on_toolButtonAddNewParameter_clicked()
{
    // Enabled again in slotFinishedEditDialog, whichever way the dialog ends.
    ui->widgetButtons->setEnabled(false);
    showParameterEditDialog(true);
}

void CompositionEditProperties::on_toolButtonEdit_clicked()
{
    const auto parameter = selectedParameter();
    if (!parameter)
        return;
    // Opening the dialog clears its widgets, so this has to come before editParameter; in the
    // other order the clearing would follow the loading of the parameter.
    on_toolButtonAddNewParameter_clicked();
    dialog->editParameter(parameter);
}

void CompositionEditProperties::on_toolButtonRemove_clicked()
{
    const auto parameter = selectedParameter();
    if (!parameter)
        return;
    parameters.removeAll(parameter);
    if (modifyListManager)
        modifyListManager->removeParameter(parameter);
    refreshParametersTree();
}

void CompositionEditProperties::actionDelete()
{
    on_toolButtonRemove_clicked();
}

void CompositionEditProperties::slotFinishedEditDialog(int result)
{
    // The tree and buttons come back before the result is looked at, so a rejected dialog also
    // returns to the list, with nothing changed.
    showParameterEditDialog(false);
    ui->widgetButtons->setEnabled(true);
    if (result != QDialog::Accepted)
        return;

    const auto made = dialog->getParameter();
    if (!dialog->isEdit()) {
        if (made)
            addParameter(made);
        return;
    }
    if (!made)
        return;
    const auto edited = dialog->getEditedParameter();
    // The dialog delivers a new object, which replaces the edited one at the end of the list:
    // editing A in A, B, C leaves B, C and the new A.
    parameters.removeAll(edited);
    parameters.append(made);
    if (modifyListManager) {
        if (!isCombinationType(made)) {
            modifyListManager->removeParameter(edited);
            modifyListManager->addParameter(made);
        }
        modifyListManager->updateCombinationList();
    }
    refreshParametersTree();
}

void CompositionEditProperties::slotCancel(bool)
{
    // Drops the working list but leaves the composition alone; the flag makes the later slotClose
    // skip the command.
    parameters.clear();
    cancelled = true;
}

void CompositionEditProperties::slotClose(bool)
{
    if (cancelled) {
        if (composition)
            for (const auto& p : composition->getParameters(false))
                if (p)
                    p->unblockSerialization();
        return;
    }
    // The command replaces the whole parameter table of the composition: the parameters it took over
    // from other elements, which the panel neither shows nor edits, go along unchanged. Listed after
    // the edited ones, so that a definition of the same key made here wins.
    ParameterList handed = parameters;
    if (composition)
        handed.append(composition->getInheritedFromOthers(false));
    auto command = std::make_shared<cmd::ChangeParameters>(designer, composition, handed, modifyListManager);
    // Without a manager the command is still carried out, but no manager takes part in it.
    if (commandManager)
        commandManager->execute(command);
    else
        command->executeNow();
}
