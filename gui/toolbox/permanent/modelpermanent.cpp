#include "gui/toolbox/permanent/modelpermanent.h"

#include "ui_modelpermanent.h"

#include "core/x/designer/designer.h"
#include "gui/toolbox/permanent/permanentproperties.h"

#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString singleTabKey = QStringLiteral("Toolbox.Model3D.Current tab for single selected");
const QString fewTabKey = QStringLiteral("Toolbox.Model3D.Current tab for few selected");
const QString assistantKey = QStringLiteral("Designer3D.Use composition assistant");

} // namespace

ModelPermanent::ModelPermanent(CommandManager* commandManager, QWidget* parent)
    : QWidget(parent), BasePermanent(commandManager), ui(new Ui::ModelPermanent)
{
    ui->setupUi(this);
    ui->stackedWidget->setCurrentIndex(2);
    ui->tabWidgetSingle->setCurrentIndex(0);
    ui->tabWidgetFew->setCurrentIndex(0);

    connect(ui->toolButtonRotateSecond, &QToolButton::clicked, ui->toolButtonRotate, &QToolButton::click);
    // The page-2 twins pass their click on and follow the checked state of the page-1 buttons.
    connect(ui->toolButtonHideSecond, &QToolButton::clicked, ui->toolButtonHide, &QToolButton::clicked);
    connect(ui->toolButtonHide, &QToolButton::toggled, ui->toolButtonHideSecond, &QToolButton::setChecked);
    connect(ui->toolButtonTransparentSecond, &QToolButton::clicked, ui->toolButtonTransparent, &QToolButton::clicked);
    connect(ui->toolButtonTransparent, &QToolButton::toggled, ui->toolButtonTransparentSecond,
            &QToolButton::setChecked);

    ui->toolButtonAddValuation->hide();
    if (!Settings::getInstance()->getValue(assistantKey).toBool())
        ui->tabWidgetSingle->removeTab(2);
    loadCurrentSettings();
}

ModelPermanent::~ModelPermanent()
{
    permanent::storeTabs(ui->tabWidgetSingle, singleTabKey, ui->tabWidgetFew, fewTabKey);
    delete ui;
}

void ModelPermanent::loadCurrentSettings()
{
    permanent::openStoredTabs(ui->tabWidgetSingle, singleTabKey, ui->tabWidgetFew, fewTabKey);
}

void ModelPermanent::initializePropertiesWidget()
{
    ++propertiesBuildCount;
    permanent::attachProperties(this, ui->widgetExchange, ui->widgetExchange2, 0, libraryManager, commandManager);
}

void ModelPermanent::setCompositionSelectionCount(int count)
{
    ui->stackedWidget->setCurrentIndex(permanent::pageForCount(count));
}

void ModelPermanent::updateProperties(QMenu* newMenu, Designer* newDesigner,
                                      QList<std::shared_ptr<Composition>> newCompositions)
{
    menu = newMenu;
    designer = newDesigner;
    compositions = newCompositions;
    permanent::updateShownExchange(ui->stackedWidget->currentIndex(), ui->widgetExchange, ui->widgetExchange2,
                                   menu.data(), designer.data(), compositions);
}

void ModelPermanent::reloadProperties()
{
    updateProperties(menu.data(), designer.data(), compositions);
}

void ModelPermanent::setElectricScheme(std::shared_ptr<ElectricScheme> scheme)
{
    permanent::passScheme(ui->widgetExchange, ui->widgetExchange2, scheme);
}

void ModelPermanent::setAssistantWidget(QWidget* widget)
{
    if (widget)
        ui->verticalLayoutCompositionAssistant->addWidget(widget);
}

QToolButton* ModelPermanent::getTBAddElectricScheme() const
{
    return ui->toolButtonAddElectricScheme;
}
QToolButton* ModelPermanent::getTBAddSheet() const
{
    return ui->toolButtonAddSheet;
}
QToolButton* ModelPermanent::getTBAddTable() const
{
    return ui->toolButtonAddTable;
}
QToolButton* ModelPermanent::getTBAddValuation() const
{
    return ui->toolButtonAddValuation;
}
QToolButton* ModelPermanent::getTBCabinetSelectionWizard() const
{
    return ui->toolButtonCabinetSelectionWizard;
}
QToolButton* ModelPermanent::getTBSampleSolutions() const
{
    return ui->toolButtonSampleSolutions;
}
QToolButton* ModelPermanent::getTBRotate() const
{
    return ui->toolButtonRotate;
}
QToolButton* ModelPermanent::getTBResize() const
{
    return ui->toolButtonResize;
}
QToolButton* ModelPermanent::getTBCutHoles() const
{
    return ui->toolButtonCutHoles;
}
QToolButton* ModelPermanent::getTBUnmerge() const
{
    return ui->toolButtonUnmerge;
}
QToolButton* ModelPermanent::getTBHide() const
{
    return ui->toolButtonHide;
}
QToolButton* ModelPermanent::getTBTransparent() const
{
    return ui->toolButtonTransparent;
}
QToolButton* ModelPermanent::getTBFindComposition() const
{
    return ui->toolButtonFindComposition;
}
QToolButton* ModelPermanent::getTBMerge() const
{
    return ui->toolButtonMerge;
}
QToolButton* ModelPermanent::getTBRotateSecond() const
{
    return ui->toolButtonRotateSecond;
}
WExchange* ModelPermanent::getExchangeSingle() const
{
    return ui->widgetExchange;
}
WExchange* ModelPermanent::getExchangeFew() const
{
    return ui->widgetExchange2;
}
