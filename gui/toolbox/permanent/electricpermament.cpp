/*
 * Runs the panel for electric schemes: a grid level, tool buttons and two exchange widgets for the
 * properties of selected elements. The grid level is checked and fitted on its way from the
 * settings to the spin box, and written back when the box changes. The count of selected elements
 * chooses a page, and updateProperties then passes the menu, the designer and the compositions on
 * together with that page, so the count has to be set first. The open tabs are stored when the
 * panel is destroyed.
 */
#include "gui/toolbox/permanent/electricpermament.h"

#include "ui_electricpermament.h"

#include "core/x/designer/designer.h"
#include "gui/toolbox/permanent/permanentproperties.h"
#include "system/settings/types/typeint.h"

#include <QMenu>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include <algorithm>

namespace {

const QString gridKey = QStringLiteral("Electric scheme/Grid level");
const QString singleTabKey = QStringLiteral("Toolbox.Electric scheme.Current tab for single selected");
const QString fewTabKey = QStringLiteral("Toolbox.Electric scheme.Current tab for few selected");
/// The finest grid level the scheme designer draws.
constexpr int minimumGridLevel = 5;

/// The stored grid level; a value of another kind (a damaged entry) reads as the built-in default.
TypeInt storedGrid()
{
    const QVariant stored = Settings::getInstance()->getValue(gridKey);
    // The type is tested first because value() yields a default-constructed TypeInt when the entry
    // holds something that cannot be converted.
    if (stored.userType() == qMetaTypeId<TypeInt>() && stored.value<TypeInt>().isIntact())
        return stored.value<TypeInt>();
    return TypeInt(6, minimumGridLevel, 10, 1);
}

} // namespace

ElectricPermament::ElectricPermament(CommandManager* commandManager, QWidget* parent)
    : QWidget(parent), BasePermanent(commandManager), ui(new Ui::ElectricPermament)
{
    ui->setupUi(this);
    // Starting pages, set before loadCurrentSettings so that stored tabs can still replace them.
    ui->stackedWidget->setCurrentIndex(0);
    ui->tabWidgetSingle->setCurrentIndex(0);
    ui->tabWidgetFew->setCurrentIndex(1);

    // The second pair of buttons clicks the first, so outside code needs to wire only the first
    // pair. click() does nothing on a disabled button, so the second pair also follows the first
    // one's enabled state.
    connect(ui->toolButtonRotateLeftSecond, &QToolButton::clicked, ui->toolButtonRotateLeft, &QToolButton::click);
    connect(ui->toolButtonRotateRightSecond, &QToolButton::clicked, ui->toolButtonRotateRight, &QToolButton::click);
    loadCurrentSettings();
}

ElectricPermament::~ElectricPermament()
{
    // Must precede the delete, since the tab widgets are reached through ui.
    permanent::storeTabs(ui->tabWidgetSingle, singleTabKey, ui->tabWidgetFew, fewTabKey);
    delete ui;
}

void ElectricPermament::loadCurrentSettings()
{
    {
        const TypeInt grid = storedGrid();
        // The maximum is raised to at least the minimum because std::clamp needs an ordered range.
        // A stored value of 2 with bounds 1 and 3 gives a box from 5 to 5 that shows 5.
        const int minimum = std::max(grid.getMin(), minimumGridLevel);
        const int maximum = std::max(grid.getMax(), minimum);
        QSignalBlocker blocker(ui->spinBoxGridStep);
        ui->spinBoxGridStep->setMinimum(minimum);
        ui->spinBoxGridStep->setMaximum(maximum);
        ui->spinBoxGridStep->setValue(std::clamp(grid.getValue(), minimum, maximum));
        ui->spinBoxGridStep->setSingleStep(std::max(grid.getScrollStep(), 1));
    }
    permanent::openStoredTabs(ui->tabWidgetSingle, singleTabKey, ui->tabWidgetFew, fewTabKey);
}

void ElectricPermament::on_spinBoxGridStep_valueChanged(int value)
{
    // Starts from the stored entry, not from the spin box, so the raised bounds used for display
    // are not written to the settings.
    TypeInt grid = storedGrid();
    grid.setValue(value);
    Settings::getInstance()->setValue(gridKey, QVariant::fromValue(grid));
    emit settingsChange();
}

void ElectricPermament::initializePropertiesWidget()
{
    // Runs on each setLibraryManager call, after the base has stored the manager that is passed on
    // below.
    ++propertiesBuildCount;
    permanent::attachProperties(this, ui->widgetExchange, ui->widgetExchange2, 1, libraryManager, commandManager);
}

void ElectricPermament::setElectricElementCount(int count)
{
    ui->stackedWidget->setCurrentIndex(permanent::pageForCount(count));
}

void ElectricPermament::updateProperties(QMenu* newMenu, Designer* newDesigner,
                                         QList<std::shared_ptr<Composition>> newCompositions)
{
    // The arguments are kept so that reloadProperties can repeat the call later with the same
    // ones, for example after the page has changed.
    menu = newMenu;
    designer = newDesigner;
    compositions = newCompositions;
    permanent::updateShownExchange(ui->stackedWidget->currentIndex(), ui->widgetExchange, ui->widgetExchange2,
                                   menu.data(), designer.data(), compositions);
}

void ElectricPermament::reloadProperties()
{
    updateProperties(menu.data(), designer.data(), compositions);
}

void ElectricPermament::setElectricScheme(std::shared_ptr<ElectricScheme> scheme)
{
    // Both exchange widgets are passed, whichever page is open, so a later page change needs no
    // new call for the scheme.
    permanent::passScheme(ui->widgetExchange, ui->widgetExchange2, scheme);
}

void ElectricPermament::setEnabledRotate(bool enabled)
{
    ui->toolButtonRotateLeft->setEnabled(enabled);
}

// The buttons and exchange widgets returned from here on belong to the form and live only as long
// as the panel.
QToolButton* ElectricPermament::getTBRotateRight() const
{
    return ui->toolButtonRotateRight;
}
QToolButton* ElectricPermament::getTBRotateLeft() const
{
    return ui->toolButtonRotateLeft;
}
QToolButton* ElectricPermament::getTElectricMirror() const
{
    return ui->toolButtonElectricElementMirror;
}
QToolButton* ElectricPermament::getTArrangement() const
{
    return ui->toolButtonSchemeArrangement;
}
WExchange* ElectricPermament::getExchangeSingle() const
{
    return ui->widgetExchange;
}
WExchange* ElectricPermament::getExchangeFew() const
{
    return ui->widgetExchange2;
}
