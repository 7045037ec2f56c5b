/*
 * Runs the panel that places model views, scheme drawings and export tables on a sheet and edits
 * placed ones. A button click is dispatched by the current tab: model views are edited in place or
 * built by a command that may end later, while schemes and tables are built at once and replace
 * the panel's components. Changed settings reach placed components as commands. beginBusy() and
 * endBusy() count the running commands and lock and free the panel. The designer can be closed at
 * any moment, so liveDesigner() comes before work on it, and closing the panel first waits for
 * outdated projections to be rebuilt.
 */
#include "gui/toolbox/sheet/sheetprojection.h"

#include "command/cmd/createmodelviewprojection.h"
#include "command/cmd/cupdate.h"
#include "command/cmd/editsheetcomponent.h"
#include "command/cmd/scale.h"
#include "command/commandmanager.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/exports/baseexport.h"
#include "core/model/projects/sheetElements/electricschemegroup.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/tablesheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/projects/zokid.h"
#include "core/x/designer/component/ctreewidgetcompositions.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designersheet.h"
#include "gui/toolbox/component/cbuttonsgroup.h"
#include "gui/toolbox/component/cprojectionproperties.h"
#include "gui/toolbox/component/ctabeditors.h"
#include "gui/toolbox/component/ctoollist.h"
#include "gui/toolbox/component/main/ctabtoolbox.h"
#include "gui/widgets/information/information.h"
#include "system/logger/emessage.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFont>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

/// The view buttons of the model page, in their order: text (translated as the main window's view actions are),
/// projection type, icon.
struct ViewButton
{
    const char* text;
    ModelviewProjection::ProjectionType type;
    // Only the varying part of the file name: createButtons() puts it into view_%1.png, so "front"
    // becomes view_front.png.
    const char* icon;
};

// The table order is the button order and differs from the numeric order of the types: Back has
// type 1 but stands fourth. The type therefore travels as the button's data and is not taken from
// the position.
const ViewButton viewButtons[] = {
    {QT_TRANSLATE_NOOP("MainFrame", "Front"), ModelviewProjection::ProjectionType(0), "front"},
    {QT_TRANSLATE_NOOP("MainFrame", "Left"), ModelviewProjection::ProjectionType(2), "left"},
    {QT_TRANSLATE_NOOP("MainFrame", "Right"), ModelviewProjection::ProjectionType(3), "right"},
    {QT_TRANSLATE_NOOP("MainFrame", "Back"), ModelviewProjection::ProjectionType(1), "back"},
    {QT_TRANSLATE_NOOP("MainFrame", "Top"), ModelviewProjection::ProjectionType(4), "top"},
    {QT_TRANSLATE_NOOP("MainFrame", "Bottom"), ModelviewProjection::ProjectionType(5), "bottom"},
    {QT_TRANSLATE_NOOP("MainFrame", "Isometric"), ModelviewProjection::ProjectionType(6), "isometric"},
    {QT_TRANSLATE_NOOP("MainFrame", "Isometric mirror"), ModelviewProjection::ProjectionType(8), "isometric_mirror"},
    {QT_TRANSLATE_NOOP("MainFrame", "Dimetric"), ModelviewProjection::ProjectionType(7), "dimetric"},
    {QT_TRANSLATE_NOOP("MainFrame", "Dimetric mirror"), ModelviewProjection::ProjectionType(9), "dimetric_mirror"},
    {QT_TRANSLATE_NOOP("MainFrame", "User"), ModelviewProjection::ProjectionType(10), "user"},
};

// Both ends are inclusive and cover the types of the table above. A view with a type beyond them
// would get its button, but buttonModelProjectionClickData() would drop the click.
constexpr int firstProjectionType = 0;
constexpr int lastProjectionType = 10;

const QString electricIcon = QStringLiteral(":/icons/img/ico/view_tab_electric.png");

/// Adds a button to a page of the tab group; a new row begins whenever the page's button count (hidden
/// buttons included) has become a multiple of three.
void addRowButton(CButtonsTabGroup* group, int page, const QIcon& icon, const QString& text, const QVariant& data)
{
    group->addButton(page, icon, text, data, true);
    CButtonsGroup* buttons = group->getButtonGroup(page);
    // On the electric page "All" and the first scheme are already counted, so the second scheme
    // makes three and ends the row; the fifth scheme makes six and ends the next.
    if (buttons && buttons->getCountButtons() % 3 == 0)
        buttons->addBreak();
}

/// The name of the first scheme (the scheme button that always stands on the page); empty without one.
QString firstSchemeName(const QList<std::shared_ptr<ElectricScheme>>* schemes)
{
    // The empty test has to come first, since first() must not be called on an empty list. A null
    // first entry gives an empty name as well.
    return schemes->isEmpty() || !schemes->first() ? QString() : schemes->first()->getElectricShemeName();
}

} // namespace

// ---- construction

SheetProjection::SheetProjection(DesignerSheet* designer, CommandManager* commandManager, QWidget* parent)
    : BaseSheetEdit(designer, commandManager, parent), designerGuard(designer)
{
    // Works only because designerGuard is already set in the initializer list: setConnecting()
    // returns at once without a live designer.
    setConnecting(true);
    labelTitle->setText(tr("Inserting projection"));
    initializeProjectionPanel();
    // Needs the tab group and its pages, which initializeProjectionPanel() creates.
    createButtons();
    projectionButtons->setCurrentPage(QVariant(int(PageModel)));
    updateCompositions();
}

SheetProjection::SheetProjection(const QList<SheetComponentPtr>& edited, DesignerSheet* designer,
                                 CommandManager* commandManager, QWidget* parent)
    : BaseSheetEdit(edited, designer, commandManager, parent), designerGuard(designer)
{
    setConnecting(true);
    labelTitle->setText(tr("Editing projections"));
    initializeProjectionPanel();
    createButtons();
    // The first component alone decides what the panel shows. Later changes of the settings go to
    // every component of a matching type.
    if (!edited.isEmpty())
        setProperties(edited.first());
}

SheetProjection::SheetProjection(const SheetComponentPtr& component, DesignerSheet* designer,
                                 CommandManager* commandManager, QWidget* parent)
    : BaseSheetEdit(component, designer, commandManager, parent), designerGuard(designer)
{
    setConnecting(true);
    labelTitle->setText(tr("Editing projection"));
    initializeProjectionPanel();
    createButtons();
    setProperties(component);
}

// reloadLoop points to an event loop on the stack of reloadModelviewProjections(). Once it has
// quit, that method goes on after this destructor is through, finds its guarded pointer to the
// panel null and returns without touching a member.
SheetProjection::~SheetProjection()
{
    // A waited reload must not return into a panel that is gone.
    if (reloadLoop)
        reloadLoop->quit();
}

// designerGuard becomes null by itself when the designer is destroyed, the plain pointers do not.
// Clearing them here turns a dangling pointer into a null one, so a method calls this before it
// uses sheetDesigner, and the result may be null.
DesignerSheet* SheetProjection::liveDesigner()
{
    if (!designerGuard) {
        sheetDesigner = nullptr;
        sourceDesigner = nullptr;
    }
    return sheetDesigner;
}

// Goes through the guard and not through sheetDesigner, so it can be called without liveDesigner()
// first. Once the designer is gone the project is null, which callers have to check.
ProjectPtr SheetProjection::currentProject() const
{
    return designerGuard ? designerGuard->getProject() : ProjectPtr();
}

// Reads sheetDesigner as it stands, so the caller must have called liveDesigner() before. Without
// a 3D designer the direction is (0, 1, 0) and up is (0, 0, 1), so both arguments are set in
// either case.
void SheetProjection::viewDirection(gp_Vec& direction, gp_Vec& up) const
{
    Designer3D* designer3D = sheetDesigner ? sheetDesigner->getDesigner3D() : nullptr;
    direction = designer3D ? designer3D->getProj() : gp_Vec(0.0, 1.0, 0.0);
    up = designer3D ? designer3D->getUp() : gp_Vec(0.0, 0.0, 1.0);
}

// Applies the change to a copy of each model projection and hands original and copy to an edit
// command, so the placed object is not altered here. An edit may bring a follow-up command that
// ends later; each follow-up raises the busy count by one, and finishedUpdateCommand() lowers it.
// With two follow-ups the panel is free again only after the second has ended. The caller must
// have checked liveDesigner().
void SheetProjection::editModelviewProjections(const std::function<void(ModelviewProjection&)>& change,
                                               QWidget* busyWidget)
{
    for (const auto& projection : modelviewProjections()) {
        auto copy = std::dynamic_pointer_cast<ModelviewProjection>(projection->getAttributes());
        if (!copy)
            continue;
        change(*copy);
        auto edit = std::make_shared<cmd::EditSheetComponent>(projection, copy, sheetDesigner, true);
        edit->createFinishedCommands();
        edit->setTemporary(true);
        // Listening and counting come before execute(), because the follow-up might end within
        // that call; its end would then be missed and the panel would stay locked.
        if (auto followUp = edit->getFinishedCommand()) {
            onCommandEnd(followUp, [this](std::shared_ptr<cmd::Base>) { finishedUpdateCommand(); });
            beginBusy(busyWidget);
        }
        commandManager->execute(edit);
    }
}

// Serves new tables and copies of placed ones alike, so both get the same look. setProperties()
// reads the same nine values back; one added here must be read there too, or the first edit of an
// opened table would overwrite it with the panel's old value.
void SheetProjection::applyTableProperties(TableSheet& table) const
{
    table.setTableLineStyle(properties->getTablePenStyle());
    table.setTableLineWidth(properties->getTableWidth());
    table.setCellsLineStyle(properties->getTableCellsPenStyle());
    table.setCellsLineWidth(properties->getTableCellsWidth());
    table.setFont(properties->getTableFont());
    table.setColor(properties->getFillColor());
    table.setDrawBorders(properties->getDrawBorder());
    table.setFontColor(properties->getFontColor());
    table.setLinesColor(properties->getBorderColor());
}

// The order matters: the old components leave first, the new ones are then placed, and the
// recorded infos are dropped only after getPositions() has been called. Fitting comes last because
// it passes over tables the sheet does not contain yet.
void SheetProjection::replaceComponents(const QList<SheetComponentPtr>& created)
{
    removeAllComponents();
    addComponents(created, getPositions(), isClonedToAllPages());
    componentInfos.clear();
    fitTablesIntoPages(created);
}

// Moves only tables that really lie on the sheet; other kinds, null entries and tables that were
// not placed are passed over. The sheet is redrawn once at the end, and not at all if no table was
// fitted.
void SheetProjection::fitTablesIntoPages(const QList<SheetComponentPtr>& placed)
{
    DesignerSheet* designer = liveDesigner();
    const std::shared_ptr<Sheet> sheet = designer ? designer->getSheet() : nullptr;
    if (!sheet)
        return;
    bool moved = false;
    for (const SheetComponentPtr& component : placed)
        if (component && component->isType(SheetComponent::SCT_TABLE_SHEET_TYPE) &&
            sheet->containsSheetComponent(component)) {
            sheet->fitIntoPage(component);
            moved = true;
        }
    if (moved)
        refresh();
}

// Runs done once when the command ends, whichever of the two end signals comes. The panel is the
// context of both connections, so nothing is called after it has been destroyed. It must be called
// before the command is executed, or an early end goes unnoticed.
void SheetProjection::onCommandEnd(const std::shared_ptr<cmd::Base>& command,
                                   std::function<void(std::shared_ptr<cmd::Base>)> done)
{
    // A stopped command (its designer closed) reports commandTerminated instead of commandFinished.
    auto called = std::make_shared<bool>(false);
    // Each connection holds its own copy of this lambda. The flag therefore sits behind a shared
    // pointer: a plain captured bool would exist twice, and done could run for both signals.
    auto once = [called, done](std::shared_ptr<cmd::Base> ended) {
        if (*called)
            return;
        *called = true;
        done(std::move(ended));
    };
    connect(command.get(), &cmd::Base::commandFinished, this, once);
    connect(command.get(), &cmd::Base::commandTerminated, this, once);
}

// Decides whether the panel has a model page and a composition list at all. When it is false,
// compositionsList and reloadButton stay null, which is why other methods test them. A null
// project makes the cast null and gives false.
bool SheetProjection::isModelviewProject() const
{
    ProjectPtr project = currentProject();
    auto switchboard = std::dynamic_pointer_cast<SwitchboardProject>(project);
    return switchboard && switchboard->isSwitchboard() && switchboard->isModelview3dVisible();
}

bool SheetProjection::isComplexProject() const
{
    ProjectPtr project = currentProject();
    return project && project->isComplex();
}

// Builds the widgets in an order that later steps rely on: tool box, tab group with its pages,
// settings, then the composition list, which shows a widget owned by the settings. The buttons are
// not made here but in createButtons().
void SheetProjection::initializeProjectionPanel()
{
    ProjectPtr project = currentProject();
    const bool modelview = isModelviewProject();
    const bool switchboard = project && project->isSwitchboard();

    toolBox = new CTabToolBox(this);
    mainLayout->addWidget(toolBox);

    insertList = new CToolList(tr("Insert"), toolBox, QVariant(0));
    toolBox->addCToolList(insertList);
    projectionButtons = new CButtonsTabGroup(tr("Insert projection"), insertList);
    // Pages are addressed by key and not by position. Without the model page the electric page is
    // the first tab, yet it keeps its key PageElectric, and a lookup of PageModel finds no button
    // group.
    if (modelview)
        projectionButtons->createTabGroup(QVariant(int(PageModel)), tr("Model"), getModel3Dicon(), QString(), true);
    projectionButtons->createTabGroup(QVariant(int(PageElectric)), tr("Electric"), getElectricIcon(), QString(), true);
    if (switchboard)
        projectionButtons->createTabGroup(QVariant(int(PageTable)), tr("Table"), getTableIcon(), QString(), true);
    insertList->addTool(projectionButtons);

    connect(projectionButtons, &CButtonsTabGroup::signalClickData, this,
            &SheetProjection::buttonProjectionTabGroupClickData);
    connect(projectionButtons, &CButtonsTabGroup::signalReleasedData, this,
            &SheetProjection::buttonProjectionTabGroupReleasedData);
    connect(projectionButtons, &CButtonsTabGroup::signalTurnOffCurrent, this,
            &SheetProjection::buttonProjectionTabGroupTurnOffCurrent);
    // The signal is overloaded; the variant picked here carries the page key, which
    // buttonProjectionTabGroupChangePage() switches on.
    connect(projectionButtons, qOverload<QVariant>(&CTabWidget::signalCurrentTabChanged), this,
            &SheetProjection::buttonProjectionTabGroupChangePage);

    properties = new CProjectionProperties(toolBox);
    toolBox->addCToolList(properties);
    properties->setProject(project);
    properties->showOnlyModelAdvancedSettings();
    connect(properties, &CProjectionProperties::signalChange, this, &SheetProjection::slotChangeProjectionProperties);
    connect(properties, &CProjectionProperties::sigChangeScale, this, &SheetProjection::slotChangeProjectionScale);
    connect(properties, &CProjectionProperties::sigChangeFrontOption, this,
            &SheetProjection::slotChangeProjectionFrontOption);
    connect(properties, &CProjectionProperties::sigChangeTransparencyOption, this,
            &SheetProjection::slotChangeProjectionTransparencyOption);
    connect(properties, &CProjectionProperties::sigChangeElectricScheme, this,
            &SheetProjection::slotChangeProjectionElectricSchemeOptions);
    connect(properties, &CProjectionProperties::sigChangeCompositions, this,
            &SheetProjection::slotChangeProjectionSelectedCompositions);
    connect(properties, &CProjectionProperties::sigChangeColor, this, &SheetProjection::slotChangeProjectionColor);
    connect(properties, &CProjectionProperties::sigCompositionMarked, this, &SheetProjection::slotMarkComposition);

    // Without model views the setup ends here, so the composition list and the reload button are
    // never created for such a project.
    if (!modelview) {
        properties->showOnlyComplexProjectWidgets();
        return;
    }

    compositionsList = new CToolList(tr("Compositions"), toolBox, QVariant(0));
    toolBox->addCToolList(compositionsList);
    compositionsList->addTool(properties->getTreeWidgetCompositionsWidget());
    reloadButton = new QToolButton(compositionsList);
    reloadButton->setIcon(QIcon(QStringLiteral(":/icons/img/ico/refresh_projections.png")));
    reloadButton->setText(tr("Reload projections"));
    reloadButton->setToolTip(tr("Reload projections"));
    reloadButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    reloadButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Stays disabled until the selection of compositions changes. The enabled state also serves as
    // a flag: finishedUpdateCommand() reads it as "a changed selection still waits for its
    // reload".
    reloadButton->setEnabled(false);
    compositionsList->addWidget(reloadButton);
    connect(reloadButton, &QToolButton::released, this, &SheetProjection::slotReloadProjections);
}

// Fills the pages and fixes what a button's data means. On the model page it is the projection
// type; on the electric page -2 stands for the complex scheme, -1 for all schemes together, and 0
// or more for an index into the project's schemes. createElectricComponents() decodes the same
// numbers.
void SheetProjection::createButtons()
{
    const QSignalBlocker blocker(projectionButtons);
    ProjectPtr project = currentProject();
    if (isComplexProject()) {
        projectionButtons->addButton(QVariant(int(PageElectric)), QIcon(electricIcon), tr("Complex scheme"),
                                     QVariant(-2), true);
    } else if (project && project->isSwitchboard()) {
        if (isModelviewProject()) {
            for (const ViewButton& view : viewButtons)
                projectionButtons->addButton(
                    QVariant(int(PageModel)),
                    QIcon(QStringLiteral(":/icons/img/ico/view_%1.png").arg(QLatin1String(view.icon))),
                    QCoreApplication::translate("MainFrame", view.text), QVariant(int(view.type)), true);
        }
        // The order of these two buttons is fixed: updateElectricScheme() hides position 0,
        // renames position 1 and rebuilds all that follows.
        projectionButtons->addButton(QVariant(int(PageElectric)),
                                     QIcon(QStringLiteral(":/icons/img/ico/sheet_electric_group.png")),
                                     QCoreApplication::translate("MainFrame", "All"), QVariant(-1), true);
        const auto* schemes = project->getElectricSchemes();
        projectionButtons->addButton(QVariant(int(PageElectric)), QIcon(electricIcon), firstSchemeName(schemes),
                                     QVariant(0), true);
        // Adds the buttons from the second scheme on and hides "All", so the page is complete only
        // after this call.
        updateElectricScheme();
    }
    updateExportTablesMenu();
}

// ---- designer connections

void SheetProjection::setConnecting(bool connect)
{
    if (!liveDesigner())
        return;
    BaseSheetEdit::setConnecting(connect);
    if (connect) {
        // The parameter is also called connect and hides the inherited function, hence the full
        // name. The unique connections make a repeated call harmless; otherwise one drop on the
        // sheet would be handled twice.
        QObject::connect(sheetDesigner, &DesignerSheet::signalSheetComponentScaleChange, this,
                         &SheetProjection::updateSheetComponentScale, Qt::UniqueConnection);
        QObject::connect(sheetDesigner, &Designer::signalDropModelviewProjection, this,
                         &SheetProjection::slotDragModelviewProjection, Qt::UniqueConnection);
        QObject::connect(sheetDesigner, &Designer::signalDropElectricSchemeProjection, this,
                         &SheetProjection::slotDragElectricSchemeProjection, Qt::UniqueConnection);
        QObject::connect(sheetDesigner, &Designer::signalDropTableProjection, this,
                         &SheetProjection::slotDragTableProjection, Qt::UniqueConnection);
    } else {
        // Each connection is named, so that other connections from the designer to this panel are
        // left alone.
        QObject::disconnect(sheetDesigner, &DesignerSheet::signalSheetComponentScaleChange, this,
                            &SheetProjection::updateSheetComponentScale);
        QObject::disconnect(sheetDesigner, &Designer::signalDropModelviewProjection, this,
                            &SheetProjection::slotDragModelviewProjection);
        QObject::disconnect(sheetDesigner, &Designer::signalDropElectricSchemeProjection, this,
                            &SheetProjection::slotDragElectricSchemeProjection);
        QObject::disconnect(sheetDesigner, &Designer::signalDropTableProjection, this,
                            &SheetProjection::slotDragTableProjection);
    }
}

// ---- keeping the buttons current

void SheetProjection::designerShowEvent()
{
    // Compositions, schemes and exports belong to the project and can change while the panel is
    // out of sight, so all three are read again when the designer is shown.
    updateCompositions();
    updateElectricScheme();
    updateExportTablesMenu();
}

// Refreshes the composition tree and then picks the selection. If model projections are present,
// the first one's paths win; otherwise the top-level compositions that count as shown are
// selected, as the starting choice for a new projection.
void SheetProjection::updateCompositions()
{
    if (!properties)
        return;
    properties->updateProjectCompositions();
    const auto projections = modelviewProjections();
    if (!projections.isEmpty()) {
        properties->setSelectedCompositionPaths(projections.first()->getCompositionPaths());
        return;
    }
    CTreeWidgetCompositions* tree = properties->getTreeWidgetCompositions();
    if (!tree)
        return;
    QList<std::shared_ptr<Composition>> shown;
    for (const auto& composition : tree->getTopLevelCompositions()) {
        if (!composition)
            continue;
        // An invisible composition is still selected if it is a front element and the front
        // elements are hidden. Other invisible ones are left out.
        if (composition->isVisible() || (composition->isFrontElement() && composition->areFrontElementsHidden()))
            shown.append(composition);
    }
    properties->setSelectedCompositions(shown);
}

// Brings the electric page in line with the project's schemes. The first two buttons are kept, the
// rest is removed and built anew. With three schemes the page ends with four buttons: the hidden
// "All" and the schemes 0, 1 and 2. A complex project has one fixed button and is left as it is.
void SheetProjection::updateElectricScheme()
{
    ProjectPtr project = currentProject();
    if (!project || project->isComplex() || !projectionButtons)
        return;
    CButtonsGroup* page = projectionButtons->getButtonGroup(QVariant(int(PageElectric)));
    if (!page)
        return;
    const QSignalBlocker blocker(projectionButtons);
    const auto* schemes = project->getElectricSchemes();
    // The first scheme's button is renamed in place and not replaced, so the button object and its
    // data 0 stay the same.
    if (page->getCountButtons() > 1) {
        QToolButton* second = page->getButton(1);
        const QString name = firstSchemeName(schemes);
        second->setText(name);
        second->setToolTip(name);
    }
    // Removed from the end, so the positions of the remaining buttons do not shift; the loop stops
    // at the two fixed ones.
    while (page->getCountButtons() > 2)
        page->removeButton(page->getCountButtons() - 1);
    // Starts at 1, because scheme 0 already has its fixed button. A null scheme still gets a
    // button without a name, so that data and list index stay equal.
    for (int index = 1; index < schemes->size(); ++index) {
        const auto& scheme = schemes->at(index);
        addRowButton(projectionButtons, PageElectric, QIcon(electricIcon),
                     scheme ? scheme->getElectricShemeName() : QString(), QVariant(index));
    }
    // Hidden, not removed: position 1 must stay the first scheme, and setProperties() still makes
    // the data -1 current for a placed group.
    if (page->getCountButtons() > 0)
        page->getButton(0)->setHidden(true);
    if (properties)
        properties->showElectricSchemesGroupProperties(false);
    // The page offers something as long as one scheme has content (not only the first).
    bool allEmpty = true;
    for (const auto& scheme : *schemes)
        if (scheme && !scheme->isEmpty()) {
            allEmpty = false;
            break;
        }
    projectionButtons->disablePage(allEmpty, QVariant(int(PageElectric)));
}

// Rebuilds the table page from the project's exports, with the list index as the button's data.
// Such an index holds only as long as the list is unchanged, so a changed list needs this call
// again. A null definition keeps its place with an unnamed button; createTableComponents() refuses
// its click.
void SheetProjection::updateExportTablesMenu()
{
    ProjectPtr project = currentProject();
    if (!project || project->isComplex() || !projectionButtons)
        return;
    CButtonsGroup* page = projectionButtons->getButtonGroup(QVariant(int(PageTable)));
    if (!page)
        return;
    // Removing and adding buttons must not look like a click, which would replace components on
    // the sheet.
    const QSignalBlocker blocker(projectionButtons);
    page->removeAllButtons();
    const auto* exports = project->getExports();
    for (int index = 0; index < exports->size(); ++index) {
        const auto& definition = exports->at(index);
        addRowButton(projectionButtons, PageTable, QIcon(QStringLiteral(":/icons/img/ico/export_to_csv.png")),
                     definition ? definition->getExportName() : QString(), QVariant(index));
    }
    projectionButtons->disablePage(exports->isEmpty(), QVariant(int(PageTable)));
}

void SheetProjection::slotAddDesigner(Designer* designer)
{
    if (!designer)
        return;
    // Only these two kinds of designer have buttons here that can go out of date: schemes and
    // exports. Others need no refresh.
    if (designer->getDesignerType() == Designer::DESIGNER_ELECTRIC)
        updateElectricScheme();
    else if (designer->getDesignerType() == Designer::DESIGNER_TABLE)
        updateExportTablesMenu();
}

void SheetProjection::slotRemoveDesigner(Designer* designer)
{
    // Opening and closing need the same step, since the lists are read from the project and not
    // from the designer passed in.
    slotAddDesigner(designer);
}

// ---- page and button dispatch

void SheetProjection::buttonProjectionTabGroupChangePage(QVariant tabData)
{
    if (!properties)
        return;
    // The page's settings, and the composition tree open only for the model page.
    const auto show = [this](void (CProjectionProperties::*settings)(), bool treeDisabled) {
        (properties->*settings)();
        // The list exists only together with the model page, so the other pages also have to work
        // without it.
        if (compositionsList)
            toolBox->disableToolList(compositionsList, treeDisabled);
    };
    switch (tabData.toInt()) {
    case PageModel:
        show(&CProjectionProperties::showOnlyModelAdvancedSettings, false);
        break;
    case PageElectric:
        show(&CProjectionProperties::showOnlyElectricAdvancedSettings, true);
        break;
    case PageTable:
        show(&CProjectionProperties::showOnlyTableAdvancedSettings, true);
        break;
    default:
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie obsługiwany typ: %1").arg(tabData.toString()));
        break;
    }
}

void SheetProjection::buttonProjectionTabGroupClickData(QVariant data)
{
    // Remembered before the dispatch, so that buttonProjectionTabGroupTurnOffCurrent() can
    // recognise this button when it is pressed a second time.
    currentButtonData = data;
    // The data means nothing without its page: 0 is the front view on the model page, the first
    // scheme on the electric page and the first export on the table page.
    switch (projectionButtons->getCurrentTabData().toInt()) {
    case PageModel:
        buttonModelProjectionClickData(data);
        break;
    case PageElectric:
        buttonElectricProjectionClickData(data);
        break;
    case PageTable:
        buttonExportTablesClickData(data);
        break;
    default:
        ZOK_LOG(EMessage::WARN, QStringLiteral("Unsupported data type"));
        break;
    }
}

// Keeps the last clicked button pressed. Data other than currentButtonData belongs to a button
// that gives way to another and is let go; the last clicked one is made current again, with
// signals blocked so that this does not count as a new click.
void SheetProjection::buttonProjectionTabGroupTurnOffCurrent(QVariant data)
{
    if (data != currentButtonData)
        return;
    CButtonsGroup* page = projectionButtons->getButtonGroup(projectionButtons->getCurrentTabData());
    if (!page)
        return;
    const QSignalBlocker blocker(projectionButtons);
    page->setCurrent(data, true);
}

// Every page has its own current button, so after a click on one page a button on another could
// still look pressed. A page the project does not have yields no group and is passed over.
void SheetProjection::uncheckAllProjectionButtonsWithoutCurrent()
{
    const QSignalBlocker blocker(projectionButtons);
    const QVariant current = projectionButtons->getCurrentTabData();
    for (int key : {int(PageModel), int(PageElectric), int(PageTable)}) {
        if (QVariant(key) == current)
            continue;
        if (CButtonsGroup* page = projectionButtons->getButtonGroup(QVariant(key)))
            page->disableCurrent(true);
    }
}

// ---- busy state

void SheetProjection::beginBusy(QWidget* disabledWidget)
{
    if (disabledWidget)
        disabledWidget->setEnabled(false);
    // A count and not a flag, because several commands can run at once. Every call needs exactly
    // one endBusy().
    ++busyCommands;
    enableToolboxButtons(false);
}

// Frees the panel only when the last running command has ended. The count does not go below zero,
// so a surplus call cannot swallow the next beginBusy(). Tab group and settings are both enabled,
// since overlapping commands may have locked either of them.
void SheetProjection::endBusy()
{
    busyCommands = std::max(0, busyCommands - 1);
    if (busyCommands > 0)
        return;
    if (projectionButtons)
        projectionButtons->setEnabled(true);
    if (properties)
        properties->setEnabled(true);
    enableToolboxButtons(true);
}

// ---- model-view projections

QList<std::shared_ptr<ModelviewProjection>> SheetProjection::modelviewProjections() const
{
    // The result is a list of its own that shares ownership of the projections, so callers can
    // loop over it while components changes. Both the type number and the cast have to fit.
    QList<std::shared_ptr<ModelviewProjection>> result;
    for (const SheetComponentPtr& component : components)
        if (component && component->getType() == SheetComponent::SheetComponentType(2))
            if (auto projection = std::dynamic_pointer_cast<ModelviewProjection>(component))
                result.append(projection);
    return result;
}

// Existing model projections are switched to the clicked view in place, all other components are
// taken off. New projections are made only if the panel had no components or others had to go.
// With one model projection and one table, the projection gets the new type, the table is removed,
// and a creation starts for the selected compositions.
void SheetProjection::buttonModelProjectionClickData(QVariant data)
{
    if (!liveDesigner())
        return;
    // toInt() gives 0 for data that is no number, and 0 would mean the front view; only valid
    // tells the two apart.
    bool valid = false;
    const int typeValue = data.toInt(&valid);
    if (!valid || typeValue < firstProjectionType || typeValue > lastProjectionType)
        return;
    const auto type = ModelviewProjection::ProjectionType(typeValue);
    ProjectPtr project = sheetDesigner->getProject();
    if (!project || project->isEmpty()) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Projekt nie zawiera kompozycji"));
        return;
    }
    uncheckAllProjectionButtonsWithoutCurrent();
    // Taken before the loop, which may empty the list: an empty panel asks for a first projection.
    bool create = components.isEmpty();
    componentInfos.clear();
    const QList<SheetComponentPtr> present = components;
    for (const SheetComponentPtr& component : present) {
        if (!component || component->getType() == SheetComponent::SheetComponentType(2))
            continue;
        // Recorded before the removal, while the component is still in place.
        addComponentInfo(component);
        removeComponent(component);
        create = true;
    }
    const QList<std::shared_ptr<Composition>> selected = properties->getSelectedCompositions();

    gp_Vec direction;
    gp_Vec up;
    viewDirection(direction, up);
    // Capturing by reference is fine here, because the change is applied to all copies before the
    // call returns.
    editModelviewProjections([&](ModelviewProjection& copy) { copy.setProjectionType(type, direction, up); },
                             projectionButtons);

    // If only model projections were present, the edit above has done the work and nothing new is
    // needed.
    if (selected.isEmpty() || !create)
        return;
    startCreateModelviewProjection(type, selected, getPositions());
}

void SheetProjection::startCreateModelviewProjection(ModelviewProjection::ProjectionType type,
                                                     const QList<std::shared_ptr<Composition>>& compositions,
                                                     const QList<QPointF>& positions)
{
    if (!liveDesigner() || compositions.isEmpty())
        return;
    gp_Vec direction;
    gp_Vec up;
    viewDirection(direction, up);
    // The command gets the view, the current settings and the positions when it is made, so later
    // changes in the panel do not reach it through these arguments.
    auto command = std::make_shared<cmd::CreateModelviewProjection>(
        compositions, type, direction, up, properties->isHideFronts(), properties->getLineSize(),
        properties->getScale(), properties->getColor(), sheetDesigner, positions, properties->isTransparencyEnabled());
    // Same order as for edits: listen, lock, then execute, so that a command ending at once still
    // finds its listener and a raised count.
    onCommandEnd(command, [this](std::shared_ptr<cmd::Base> ended) { addModelviewProjectionFinished(ended); });
    beginBusy(projectionButtons);
    command->setTemporary(true);
    commandManager->execute(command);
}

// Takes over the result of a creation command. The projections join components only now, so until
// then the panel does not count them among its own. A stopped or null command adds what it has,
// possibly nothing, and still reaches endBusy(), which keeps the count balanced.
void SheetProjection::addModelviewProjectionFinished(std::shared_ptr<cmd::Base> command)
{
    if (command)
        disconnect(command.get(), nullptr, this, nullptr);
    if (!componentInfos.isEmpty())
        componentInfos.clear();
    if (auto created = std::dynamic_pointer_cast<cmd::CreateModelviewProjection>(command))
        for (const auto& projection : created->getModelviewProjections())
            if (projection)
                components.append(projection);
    // A stopped run (the designer closed) placed nothing.
    if (DesignerSheet* designer = liveDesigner())
        designer->enableEditMode(components);
    endBusy();
}

void SheetProjection::finishedUpdateCommand()
{
    // The enabled reload button tells that a changed selection has not been applied yet. The
    // projections are marked again after the update, so that the next reload does not pass over
    // them.
    endBusy();
    if (reloadButton && reloadButton->isEnabled())
        slotChangeProjectionSelectedCompositions();
}

// ---- scheme projections and tables

QList<SheetComponentPtr> SheetProjection::createElectricComponents(int index, int count)
{
    // An empty result means "refused", and the caller then leaves the sheet alone. The settings
    // are read once and given to every new component.
    QList<SheetComponentPtr> created;
    ProjectPtr project = currentProject();
    if (!project)
        return created;
    // The caller passes the number of placed components, which is 0 for a new insertion; at least
    // one is made. Two placed components are replaced by two.
    count = std::max(1, count);
    auto* schemes = project->getElectricSchemes();
    const float lineSize = properties->getLineSize();
    const float scale = properties->getScale();
    const QColor color = properties->getColor();

    // -1 asks for all schemes in one group. It exists only for a switchboard project with at least
    // one scheme.
    if (index == -1) {
        if (!project->isSwitchboard())
            return created;
        if (schemes->isEmpty()) {
            ZOK_LOG(EMessage::INFO, QStringLiteral("Projekt nie zawiera schematów elektrycznych"));
            return created;
        }
        for (int i = 0; i < count; ++i) {
            auto group = std::make_shared<ElectricSchemeGroup>(schemes, 2);
            group->setLineWidth(lineSize);
            group->setScale(scale, false);
            group->setColumnsNumber(properties->getElectricSchemesGroupColumnsCount());
            group->setSpacing(float(properties->getElectricSchemesGroupSpacing()));
            group->setColor(color);
            created.append(group);
        }
        return created;
    }

    std::shared_ptr<ElectricScheme> scheme;
    if (index == -2) {
        auto complex = std::dynamic_pointer_cast<ComplexProject>(project);
        if (!project->isComplex() || !complex || !complex->getComplexScheme())
            return created;
        scheme = complex->getComplexScheme();
        if (scheme->isEmpty())
            ZOK_LOG(EMessage::INFO, QStringLiteral("Schemat elektryczny jest pusty - POPRAWIĆ METODĘ: isEmpty!!!"));
    } else {
        // The index is checked against the current list before at() is called, because the button
        // may be older than the list. A null entry is refused too.
        if (!project->isSwitchboard() || index < 0 || index >= schemes->size() || !schemes->at(index))
            return created;
        scheme = schemes->at(index);
        if (scheme->isEmpty()) {
            ZOK_LOG(EMessage::INFO, QStringLiteral("Schemat elektryczny jest pusty"));
            return created;
        }
    }
    // Every turn makes a separate projection, all of them of the same shared scheme object.
    for (int i = 0; i < count; ++i) {
        auto projection = std::make_shared<ElectricSchemeProjection>(scheme, false);
        projection->setLineWidth(lineSize);
        projection->setScale(scale, false);
        projection->setColor(color);
        created.append(projection);
    }
    return created;
}

QList<SheetComponentPtr> SheetProjection::createTableComponents(int index, int count)
{
    QList<SheetComponentPtr> created;
    ProjectPtr project = currentProject();
    if (!project || !project->isSwitchboard())
        return created;
    const auto* exports = project->getExports();
    // Range and null entry are checked before the export is used; the button's index can be out of
    // date.
    if (index < 0 || index >= exports->size() || !exports->at(index))
        return created;
    // The rows are fetched once and given to every table, so several tables made by one click show
    // the same content.
    const auto rows = exports->at(index)->getTabels();
    for (int i = 0; i < std::max(1, count); ++i) {
        auto table = std::make_shared<TableSheet>(QFont(), rows);
        applyTableProperties(*table);
        created.append(table);
    }
    return created;
}

void SheetProjection::buttonElectricProjectionClickData(QVariant data)
{
    bool valid = false;
    const int index = data.toInt(&valid);
    if (!valid || !liveDesigner())
        return;
    uncheckAllProjectionButtonsWithoutCurrent();
    // The replacements are made before anything is taken off the sheet, so that a refused scheme (none,
    // empty) leaves the placed components where they are. One replacement per placed component.
    const QList<SheetComponentPtr> created = createElectricComponents(index, components.size());
    if (created.isEmpty())
        return;
    replaceComponents(created);
}

void SheetProjection::buttonExportTablesClickData(QVariant data)
{
    bool valid = false;
    const int index = data.toInt(&valid);
    if (!valid || !liveDesigner())
        return;
    // Built before the old components are touched: an index that cannot be used yields an empty
    // list, and sheet and pressed buttons stay as they are.
    const QList<SheetComponentPtr> created = createTableComponents(index, components.size());
    if (created.isEmpty())
        return;
    uncheckAllProjectionButtonsWithoutCurrent();
    replaceComponents(created);
}

// ---- properties

void SheetProjection::slotChangeProjectionProperties()
{
    // Carries the panel's settings over to all placed components. Types 1, 2 and 6 take line width
    // and colour, 1 and 6 also the angle, type 10 takes the table settings; any other type is
    // passed over.
    if (!liveDesigner())
        return;
    bool ran = false;
    const QList<SheetComponentPtr> present = components;
    for (const SheetComponentPtr& component : present) {
        if (!component)
            continue;
        const int type = component->getType();
        SheetComponentPtr copy;
        if (type == 1 || type == 2 || type == 6) {
            copy = component->getAttributes();
            if (!copy)
                continue;
            copy->setLineWidth(properties->getLineSize());
            copy->setColor(properties->getColor());
            // The angle is left out for type 2, matching setProperties(), which reads an angle
            // only for type 1.
            if (type == 1 || type == 6)
                copy->setAngle(properties->getRotate());
        } else if (type == 10) {
            auto table = std::dynamic_pointer_cast<TableSheet>(component->getAttributes());
            if (!table)
                continue;
            applyTableProperties(*table);
            copy = table;
        } else {
            continue;
        }
        // The command receives the placed component and the changed copy; the component itself is
        // not written to in this loop.
        executeTemporary(std::make_shared<cmd::EditSheetComponent>(component, copy, sheetDesigner, false));
        ran = true;
    }
    // One redraw after the loop is enough for all components, and none is needed if no command
    // ran.
    if (ran)
        sheetDesigner->refresh();
}

void SheetProjection::slotChangeProjectionColor()
{
    // Colour has no path of its own: width and angle or the table settings are sent along with it,
    // with the values the panel shows.
    slotChangeProjectionProperties();
}

void SheetProjection::slotChangeProjectionScale()
{
    if (!liveDesigner())
        return;
    bool ran = false;
    const float scale = properties->getScale();
    const QList<SheetComponentPtr> present = components;
    for (const SheetComponentPtr& component : present) {
        if (!component)
            continue;
        // Scale applies to scheme projections, model projections and scheme groups. Tables are
        // left out.
        const int type = component->getType();
        if (type != 1 && type != 2 && type != 6)
            continue;
        // Each component brings its own old scale, so components of different size all end at the
        // panel's value.
        executeTemporary(std::make_shared<cmd::Scale>(component, component->getScale(), scale, gp_Vec(0.0, 0.0, 0.0),
                                                      sheetDesigner));
        ran = true;
    }
    if (ran)
        sheetDesigner->refresh();
}

void SheetProjection::slotChangeProjectionFrontOption()
{
    if (!liveDesigner())
        return;
    // The settings are locked until the follow-up updates have ended, so that the option cannot be
    // switched again in between.
    editModelviewProjections([this](ModelviewProjection& copy) { copy.setHiddenFronts(properties->isHideFronts()); },
                             properties);
}

void SheetProjection::slotChangeProjectionTransparencyOption()
{
    if (!liveDesigner())
        return;
    editModelviewProjections(
        [this](ModelviewProjection& copy) { copy.setTransparencyEnabled(properties->isTransparencyEnabled()); },
        properties);
}

void SheetProjection::slotChangeProjectionElectricSchemeOptions()
{
    if (!liveDesigner())
        return;
    const QList<SheetComponentPtr> present = components;
    for (const SheetComponentPtr& component : present) {
        // Columns and spacing exist only for scheme groups, which are type 6.
        if (!component || component->getType() != SheetComponent::SheetComponentType(6))
            continue;
        auto copy = std::dynamic_pointer_cast<ElectricSchemeGroup>(component->getAttributes());
        if (!copy)
            continue;
        copy->setColumnsNumber(properties->getElectricSchemesGroupColumnsCount());
        copy->setSpacing(float(properties->getElectricSchemesGroupSpacing()));
        executeTemporary(std::make_shared<cmd::EditSheetComponent>(component, copy, sheetDesigner, false));
    }
}

// Only marks the projections and rebuilds nothing, so several compositions can be ticked in a row
// at no cost. The rebuild comes with the reload button or, at the latest, when the panel is closed
// with confirmation.
void SheetProjection::slotChangeProjectionSelectedCompositions()
{
    for (const auto& projection : modelviewProjections())
        projection->setNeedUpdate(true);
    if (reloadButton)
        reloadButton->setEnabled(true);
}

void SheetProjection::slotReloadProjections()
{
    // Disabled before the reload starts: an edit that ends meanwhile would otherwise take the
    // selection as still waiting and mark the projections again.
    if (reloadButton)
        reloadButton->setEnabled(false);
    reloadModelviewProjections(false);
}

// Updates the projections marked as outdated. Without waiting, the commands are handed over one
// after another and the method returns. With waiting, a local event loop runs for each update, so
// other events are handled in between, and panel or designer may be gone when it ends.
void SheetProjection::reloadModelviewProjections(bool wait)
{
    if (!liveDesigner())
        return;
    // Guarded pointers, because this and sheetDesigner cannot tell on their own that their object
    // was destroyed during the wait.
    const QPointer<SheetProjection> self(this);
    const QPointer<DesignerSheet> designer(designerGuard);
    const QList<std::shared_ptr<Composition>> selected = properties->getSelectedCompositions();
    for (const auto& projection : modelviewProjections()) {
        if (!self || !designer)
            return;
        if (!projection->isNeedUpdate())
            continue;
        // initialCompositions is the selection from when the editor was opened; the command gets
        // it next to the new one.
        auto update = std::make_shared<cmd::CUpdate>(projection, selected, designer.data(), initialCompositions);
        update->setTemporary(true);
        if (!wait) {
            commandManager->execute(update);
            continue;
        }
        // The wait ends with the manager's own end report of this update (finished or stopped), not
        // the command's: the manager records the update only after the command's signal, and the
        // confirmation that follows must find it recorded. An update the manager never took (the
        // publication question answered No) ends at once.
        QEventLoop loop;
        // Needed because the end can be reported before the loop runs. A quit() sent to a loop
        // that is not running has no effect, and exec() would then wait for an end that is already
        // past.
        bool ended = false;
        // A designer closed meanwhile ends the wait: nothing of it may be touched afterwards.
        connect(designer.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
        // Lets the destructor end the wait from outside.
        reloadLoop = &loop;
        commandManager->executeThen(update, &loop, [&ended, &loop](bool) {
            ended = true;
            loop.quit();
        });
        // The same holds for objects destroyed during executeThen(): their quit() came too early
        // to count, so the wait must not begin.
        if (!ended && self && designer)
            loop.exec();
        // Has to come before the next line, which writes a member: the panel may have been
        // destroyed during the wait.
        if (!self)
            return;
        reloadLoop = nullptr;
    }
}

void SheetProjection::slotMarkComposition(ZOKID id)
{
    const auto projections = modelviewProjections();
    if (projections.isEmpty() || !liveDesigner())
        return;
    // Marks the composition in the first projection only, even if several are being edited.
    projections.first()->markComposition(id);
    sheetDesigner->refresh();
}

void SheetProjection::updateSheetComponentScale(SheetComponentPtr component)
{
    if (!component || !component->isSelected() || !properties)
        return;
    // The value comes from the sheet here. Unblocked, the settings would report it as a user's
    // change and send a scale command back for it.
    const QSignalBlocker blocker(properties);
    properties->setScale(component->getScale());
}

// ---- editing

void SheetProjection::setProperties(SheetComponentPtr component)
{
    if (!component)
        return;
    // Loads a placed component into the panel: first the values, then the page and button that fit
    // its type. The page stays -1 for a type without a page, and the tab is then left alone.
    const int type = component->getType();
    int page = -1;
    QVariant buttonData;
    {
        // Without the block each setter could report a change, and the half-filled panel would be
        // written back to the component. The braces end the block before the page is switched.
        const QSignalBlocker blocker(properties);
        properties->setScale(component->getScale());
        properties->setLineSize(component->getLineWidth());
        if (type == 2) {
            properties->setColor(component->getColor());
            if (auto projection = std::dynamic_pointer_cast<ModelviewProjection>(component)) {
                properties->setSelectedCompositionPaths(projection->getCompositionPaths());
                properties->disableCompositionTree(false);
                properties->setHideFronts(projection->areFrontsHidden());
                properties->setTransparencyEnabled(projection->isTransparencyEnabled());
                page = PageModel;
                buttonData = QVariant(int(projection->getProjectionType()));
            }
        } else if (type == 6) {
            properties->setColor(component->getColor());
            if (auto group = std::dynamic_pointer_cast<ElectricSchemeGroup>(component)) {
                properties->setElectricSchemesGroupColumnsCount(group->getColumnsNumber());
                properties->setElectricSchemesGroupSpacing(int(group->getSpacing()));
            }
            page = PageElectric;
            // The button for -1 is hidden on the page, but the data still records that a group of
            // all schemes is shown.
            buttonData = QVariant(-1);
        } else if (type == 1) {
            auto projection = std::dynamic_pointer_cast<ElectricSchemeProjection>(component);
            properties->setColor(component->getColor());
            page = PageElectric;
            // The index the projection was read with is not kept up to date: look its scheme up.
            int index = projection ? projection->getSchemeIndex() : 0;
            ProjectPtr project = currentProject();
            if (projection && project) {
                // Shared pointers are compared by the object they point to, so this finds the very
                // same scheme. A projection read with index 2 whose scheme now stands at 1 gets
                // button 1; if the scheme is not in the list, the stored index stays.
                const int found = project->getElectricSchemes()->indexOf(projection->getElectricScheme());
                if (found >= 0)
                    index = found;
            }
            buttonData = QVariant(isComplexProject() ? -2 : index);
            properties->setRotate(component->getAngle());
        } else if (type == 10) {
            if (auto table = std::dynamic_pointer_cast<TableSheet>(component)) {
                properties->setTableFont(table->getFont());
                properties->setTableWidth(table->getTableLineWidth());
                properties->setTableCellsWidth(table->getCellsLineWidth());
                properties->setTableCellsPenStyle(table->getCellsLineStyle());
                properties->setTablePenStyle(table->getTableLineStyle());
                properties->setFillColor(table->getColor());
                properties->setDrawBorder(table->getDrawBorders());
                properties->setFontColor(table->getFontColor());
                properties->setBorderColor(table->getLinesColor());
            }
            // No button data is set for a table, so the table page opens without a current export
            // button.
            page = PageTable;
        }
    }
    // A page that was not created for this kind of project has no group; the tab then stays where
    // it is.
    if (page >= 0 && projectionButtons->getButtonGroup(QVariant(page))) {
        // The page change switches the properties to that kind; the button becomes current without a
        // click, so that opening an editor changes nothing on the sheet.
        projectionButtons->setCurrentPage(QVariant(page));
        // Called directly, so that the settings also switch if the page was current already and
        // setCurrentPage() has no change to report.
        buttonProjectionTabGroupChangePage(QVariant(page));
        if (buttonData.isValid()) {
            if (CButtonsGroup* group = projectionButtons->getButtonGroup(QVariant(page)))
                group->setCurrent(buttonData, true);
            // Set by hand because no click was sent; a press on this button must be recognised as
            // a repeated one.
            currentButtonData = buttonData;
        }
    }
    // Read last, after the component's paths have been put into the tree. Reload commands receive
    // this list as the starting state.
    initialCompositions = properties->getSelectedCompositions();
}

// ---- closing

void SheetProjection::slotClose(bool force)
{
    // Confirms or cancels the panel. When confirming, outdated projections are rebuilt first, so
    // that the sheet matches the chosen compositions before the base class closes. A canceled
    // panel skips the rebuild.
    if (!canClose())
        return;
    if (!liveDesigner())
        return; // the designer's tab has taken the sheet away already: nothing is left to confirm
    if (!canceled) {
        // The waiting reload below runs an event loop in which either object can be destroyed, so
        // both are watched from here on.
        const QPointer<SheetProjection> self(this);
        const QPointer<DesignerSheet> designer(sheetDesigner);
        if (reloadButton)
            reloadButton->setEnabled(false);
        reloadModelviewProjections(true);
        // If the panel is gone, even reading a member is forbidden, so this test comes before all
        // others.
        if (!self)
            return;
        if (!designer) {
            // The designer went away while the updates ran: its tab has already taken the sheet away.
            sheetDesigner = nullptr;
            return;
        }
    }
    BaseSheetEdit::slotClose(force);
}
