#include "gui/frames/cabinetselector.h"

#include "ui_cabinetselector.h"

#include "core/model/projects/parameters/parameter.h"
#include "core/x/designer/designer.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/libraries/baselibraryframe.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"
#include "system/userinfo.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLayoutItem>
#include <QPixmap>
#include <QRadioButton>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

/// Marks the value button that stands for "any value" (the text alone could be a library value).
const char* const ANY_BUTTON = "cabinetSelectorAny";

CabinetSelector::CompositionDataPtr entryOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).value<CabinetSelector::CompositionDataPtr>()
                : CabinetSelector::CompositionDataPtr();
}

} // namespace

QStringList CabinetSelector::cabinetLibraries()
{
    return {QStringLiteral("Obudowy"), QStringLiteral("Obudowy metal"), QStringLiteral("Zestawy")};
}

QStringList CabinetSelector::excludedGroups()
{
    return {QStringLiteral("Fundamenty"), QStringLiteral("Fundament betonowy"), QStringLiteral("Kieszenie kablowe")};
}

QStringList CabinetSelector::stepKeys()
{
    return {QStringLiteral("wysokość"),    QStringLiteral("szerokość"), QStringLiteral("głębokość"),
            QStringLiteral("ilość komór"), QStringLiteral("daszek"),    QStringLiteral("typ powierzchni")};
}

CabinetSelector::CabinetSelector(LibraryManager* libraryManager, BaseLibraryFrame* libraryFrame,
                                 TaskManager* taskManager, CompositionLoadingManager* loadingManager,
                                 Designer* designer, QWidget* parent)
    : QDialog(parent), ui(new Ui::CabinetSelector), libraryManager(libraryManager), libraryFrame(libraryFrame),
      loadingManager(loadingManager), designer(designer)
{
    ui->setupUi(this);
    steps = stepKeys();
    stepsCount = steps.size();

    connect(ui->previous, &QToolButton::clicked, this, &CabinetSelector::prevStep);
    connect(ui->next, &QToolButton::clicked, this, &CabinetSelector::nextStep);
    connect(ui->treeWidget, &QTreeWidget::itemDoubleClicked, this, &CabinetSelector::itemDoubleClicked);
    connect(ui->treeWidget, &QTreeWidget::itemClicked, this, &CabinetSelector::itemClicked);
    connect(ui->addSelected, &QToolButton::clicked, this, &CabinetSelector::addSelected);
    connect(ui->ok, &QToolButton::clicked, this, &QDialog::close);
    auto* addAction = new QAction(tr("Adding to project"), ui->treeWidget);
    ui->treeWidget->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui->treeWidget->addAction(addAction);
    connect(addAction, &QAction::triggered, this, &CabinetSelector::addSelected);
    hide();

    loader = new CabinetsLoader(this, this);
    // The loader emits from its own thread: the slot runs queued on the user-interface thread.
    connect(this, &CabinetSelector::loadCabinetFinished, this, &CabinetSelector::finishInitialize,
            Qt::QueuedConnection);
    if (taskManager)
        taskManager->addTask(loader);
    loader->start(QThread::InheritPriority);
}

CabinetSelector::~CabinetSelector()
{
    if (loader) {
        loader->wait();
        // Rows the tree never took are the loader's to free.
        if (!initialized)
            qDeleteAll(loader->items);
        loader->items.clear();
        qDeleteAll(loader->dropped);
        loader->dropped.clear();
    }
    delete ui;
}

void CabinetSelector::setDesigner(Designer* value)
{
    designer = value;
}

Designer* CabinetSelector::getDesigner() const
{
    return designer.data();
}

Designer* CabinetSelector::usableDesigner() const
{
    Designer* target = designer.data();
    return target && target->getProject() ? target : nullptr;
}

void CabinetSelector::finishInitialize()
{
    if (initialized)
        return;
    initialized = true;
    qDeleteAll(loader->dropped);
    loader->dropped.clear();
    ui->treeWidget->addTopLevelItems(loader->items);
    ui->addSelected->setEnabled(false);
    ui->previous->setEnabled(false);
    ui->treeWidget->hide();
    ui->preview->hide();
    ui->name->hide();
    ui->scrollParametersContainer->hide();
    ui->welcomePicture->hide();
    ui->label->setText(tr("This wizard will help you choose the right cabinet for you.\nIn the next steps please "
                          "select appropriate parameters."));
    exec();
}

void CabinetSelector::nextStep()
{
    if (currentStep >= stepsCount - 1)
        return;
    ui->scrollParametersContainer->show();
    ui->treeWidget->show();
    ui->previous->setEnabled(true);
    ui->addSelected->setEnabled(true);
    ++currentStep;
    currentStepKey = steps.at(currentStep);
    currentStepTitle = parameterTitles.value(currentStepKey, currentStepKey);
    showStepPrompt();
    if (currentStep == stepsCount - 1)
        ui->next->setEnabled(false);
    // The welcome page cannot be reached again.
    ui->previous->setEnabled(currentStep > 0);
    fillValueButtons();
}

void CabinetSelector::prevStep()
{
    if (currentStep <= 0)
        return;
    --currentStep;
    currentStepKey = steps.at(currentStep);
    currentStepTitle = parameterTitles.value(currentStepKey, currentStepKey);
    showStepPrompt();
    ui->next->setEnabled(true);
    if (currentStep == 0)
        ui->previous->setEnabled(false);
    fillValueButtons();
}

void CabinetSelector::showStepPrompt()
{
    ui->label->setText(QApplication::translate("QApplication", "Select appropriate value: ") + QLatin1Char('\n') +
                       currentStepTitle);
}

void CabinetSelector::fillValueButtons()
{
    QWidget* container = ui->parametersContainer;
    if (QLayout* old = container->layout()) {
        while (QLayoutItem* item = old->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        delete old;
    }
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);

    const bool anySelected = !selections.contains(currentStepKey);
    const QString chosen = selections.value(currentStepKey);
    QList<QRadioButton*> buttons;
    const ValueIndex values = valuesIndex.value(currentStepKey);
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        auto* button = new QRadioButton(it.key(), container);
        button->setChecked(!anySelected && it.key() == chosen);
        buttons.append(button);
    }
    auto* any = new QRadioButton(tr("Any"), container);
    any->setProperty(ANY_BUTTON, true);
    any->setChecked(anySelected);
    buttons.append(any);
    // Checked before they are connected: filling chooses nothing.
    for (QRadioButton* button : qAsConst(buttons)) {
        layout->addWidget(button);
        connect(button, &QRadioButton::toggled, this, &CabinetSelector::parameterSelected);
    }
}

void CabinetSelector::parameterSelected(bool checked)
{
    if (!checked)
        return;
    auto* button = qobject_cast<QRadioButton*>(sender());
    if (!button)
        return;
    if (button->property(ANY_BUTTON).toBool())
        selections.remove(currentStepKey);
    else
        selections.insert(currentStepKey, button->text());
    applySelections();
}

void CabinetSelector::applySelections()
{
    QSet<CompositionDataPtr> result;
    for (const CompositionDataPtr& cabinet : qAsConst(cabinets))
        result.insert(cabinet);
    for (auto it = selections.constBegin(); it != selections.constEnd(); ++it)
        result.intersect(valuesIndex.value(it.key()).value(it.value()));
    QTreeWidget* tree = ui->treeWidget;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        item->setHidden(!result.contains(entryOf(item)));
    }
}

void CabinetSelector::itemClicked(QTreeWidgetItem* item, int)
{
    const CompositionDataPtr entry = entryOf(item);
    if (!entry)
        return;
    const QImage thumbnail = libraryManager ? libraryManager->getCompositionThumbnailFromLibrary(entry, -1) : QImage();
    QPixmap picture = QPixmap::fromImage(thumbnail);
    if (!picture.isNull() && (picture.width() > ui->preview->width() || picture.height() > ui->preview->height()))
        picture = picture.scaled(ui->preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    ui->preview->setPixmap(picture);
    ui->name->setText(entry->getTranslateName());
    ui->preview->show();
    ui->name->show();
}

void CabinetSelector::itemDoubleClicked(QTreeWidgetItem* item, int)
{
    const CompositionDataPtr entry = entryOf(item);
    if (!entry || !loadingManager)
        return;
    Designer* target = usableDesigner();
    if (!target) {
        // The designer the wizard was opened for has gone with its project.
        if (UserInfo* info = UserInfo::getInstance())
            info->showMessageWarn(tr("No open project with a 3D view to add the cabinet to."));
        return;
    }
    target->setLastLeftReleasePoint(QPoint(target->width() / 2, target->height() / 2));
    loadingManager->loadComposition(entry, target, LOAD_LIBRARY_ITEMS, 1, true, QPoint(0, 0));
}

void CabinetSelector::addSelected()
{
    // QTreeWidget::selectedItems leaves hidden rows out: a row chosen before a value hid it still counts.
    QTreeWidget* tree = ui->treeWidget;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->isSelected())
            itemDoubleClicked(tree->topLevelItem(i), 0);
}

// ---- the loader

CabinetSelector::CabinetsLoader::CabinetsLoader(CabinetSelector* dialog, QObject* parent) : Task(parent), dialog(dialog)
{
    setName(QApplication::translate("QApplication", "Preparing cabinets selector"));
    LibraryManager* manager = dialog->libraryManager;
    BaseLibraryFrame* frame = dialog->libraryFrame;
    if (!manager || !frame)
        return;
    QList<std::shared_ptr<Library>> libraries;
    for (const QString& name : cabinetLibraries())
        if (const std::shared_ptr<Library> library = manager->getLibraryByName(name))
            libraries.append(library);
    // The dock's trees are copied with the search cleared; the user's phrase comes back afterwards.
    const QString phrase = frame->getSearchPhrase();
    frame->slotSearch(QString());
    for (const std::shared_ptr<Library>& library : qAsConst(libraries))
        items += frame->getLibraryItemsCopy(library->getTranslateName());
    frame->slotSearch(phrase);
}

CabinetSelector::CabinetsLoader::~CabinetsLoader()
{
    wait();
}

bool CabinetSelector::CabinetsLoader::isExcluded(const CompositionData& entry)
{
    const QStringList excluded = excludedGroups();
    for (const QString& level : entry.gethierarchy())
        if (excluded.contains(level))
            return true;
    return false;
}

void CabinetSelector::CabinetsLoader::run()
{
    runGuarded(ZOK_TASK_UNKNOWN_EXCEPTION("void CabinetSelector::CabinetsLoader::run()"), [this] {
        const QStringList& steps = dialog->steps;
        setEnd(items.size() + dialog->stepsCount);
        setPos(0);
        int position = 0;
        const QList<QTreeWidgetItem*> all = items;
        for (QTreeWidgetItem* item : all) {
            if (isCancelRequested())
                return;
            setPos(++position);
            const CompositionDataPtr entry = entryOf(item);
            if (!entry || isExcluded(*entry)) {
                items.removeOne(item);
                dropped.append(item);
                continue;
            }
            ParameterTable table;
            if (dialog->libraryManager)
                for (const std::shared_ptr<Parameter>& parameter :
                     dialog->libraryManager->getAllExchangeParameters(entry))
                    if (parameter)
                        table.insert(parameter->getKey(), parameter);
            dialog->cabinets.append(entry);
            dialog->cabinetParameters.append(table);
        }
        for (const QString& key : steps) {
            ValueIndex values;
            for (int i = 0; i < dialog->cabinets.size(); ++i) {
                const std::shared_ptr<Parameter> parameter = dialog->cabinetParameters.at(i).value(key);
                if (!parameter)
                    continue;
                dialog->parameterTitles.insert(key, parameter->getTitle());
                values[parameter->getShortContainDesc()].insert(dialog->cabinets.at(i));
            }
            dialog->valuesIndex.insert(key, values);
            setPos(++position);
        }
    });
    setPos(0);
    setEnd(0);
    emit dialog->loadCabinetFinished();
}
