/*
 * Keeps a tab widget per main tab and puts opened tool frames on it as pages, with framesByPage
 * leading from a page back to its frame. Opening on an existing tab widget first asks
 * canBeCreateNewAction, which may confirm or cancel the earlier frame; slotClosePage takes a page
 * out when its frame emits signalClose. currentMainWidget, currentTabWidget and currentFrame hold
 * what the user works in, and the command manager's temporary owner follows currentFrame. On a
 * switch the old panel is told before these change and the new one after. updateVisibleWidget then
 * chooses between the tab pages and a permanent panel.
 */
#include "gui/toolbox/dialogmanager.h"

#include "command/commandmanager.h"
#include "core/model/mainwidget.h"
#include "core/x/designer/designer.h"
#include "core/x/designer/designermenu.h"
#include "gui/toolbox/permanent/complexschemepermanent.h"
#include "gui/toolbox/permanent/electricpermament.h"
#include "gui/toolbox/permanent/exportpermanent.h"
#include "gui/toolbox/permanent/modelpermanent.h"
#include "gui/toolbox/permanent/sheetpermament.h"
#include "gui/toolbox/permanent/solutionpermanent.h"
#include "gui/toolbox/permanent/valuationpermanent.h"
#include "gui/toolbox/tbchildwidget.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"

#include <QBoxLayout>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString refusedOpening = QStringLiteral(
    "Anulowanie edycji dla niebezpiecznie utworzonego obiektu edycyjnego toolboxa w momencie gdy była już aktywna "
    "edycja: TODO do zmiany");

// The frame property that remembers the last attention state told to its panel.
const char* const toldStateProperty = "zokDeactivatedState";

// Reads a setting that holds either a SelectionList, whose current entry is taken, or a plain
// value. An invalid or non-numeric variant converts to 0, which canBeCreateNewAction treats as
// asking the user.
int choiceOf(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<SelectionList>())
        return value.value<SelectionList>().getCurrent();
    return value.toInt();
}

} // namespace

DialogManager::DialogManager(CommandManager* commandManager, LibraryManager* libraryManager, QWidget* parent)
    : QDialog(parent), commandManager(commandManager)
{
    setObjectName(QStringLiteral("DialogManager"));
    if (parent) {
        hostLayout = qobject_cast<QBoxLayout*>(parent->layout());
        // A parent without a layout gets a vertical one. A parent whose layout is not a box keeps
        // it, since a widget can hold just one, and hostLayout then stays null, which later
        // insertions check for.
        if (!hostLayout && !parent->layout())
            hostLayout = new QVBoxLayout(parent);
    }
    if (hostLayout)
        hostLayout->setContentsMargins(2, 2, 2, 2);
    else
        ZOK_LOG(EMessage::WARN, QStringLiteral("Panel narzędzi bez układu rodzica: panele nie będą widoczne"));

    modelPermanent = new ModelPermanent(commandManager, this);
    complexSchemePermanent = new ComplexSchemePermanent(commandManager, this);
    electricPermanent = new ElectricPermament(commandManager, this);
    exportPermanent = new ExportPermanent(commandManager, this);
    sheetPermanent = new SheetPermament(commandManager, this);
    valuationPermanent = new ValuationPermanent(commandManager, this);
    solutionPermanent = new SolutionPermanent(commandManager, this);
    const QList<QWidget*> permanents = {modelPermanent, complexSchemePermanent, electricPermanent, exportPermanent,
                                        sheetPermanent, valuationPermanent,     solutionPermanent};
    // addWidget moves each panel from this dialog to the layout's parent widget, which is what
    // makes it displayable, as the dialog itself stays hidden. Hiding first keeps them all out of
    // sight until updateVisibleWidget picks one.
    for (QWidget* panel : permanents) {
        panel->hide();
        if (hostLayout)
            hostLayout->addWidget(panel);
    }
    modelPermanent->setLibraryManager(libraryManager);
    electricPermanent->setLibraryManager(libraryManager);
}

DialogManager::~DialogManager() = default;

void DialogManager::connectPanelKeys(TBChildWidget* panel, bool enterAndEscOnly)
{
    if (!panel)
        return;
    // createNewDialog can pass a FactorFormType panel here twice, first with all three keys and
    // then with Enter and Esc only. The unique flag keeps one connection per key, so a press is
    // not handled twice; the Delete connection from the first pass remains.
    connect(this, &DialogManager::sigMainframePressEnter, panel, &TBChildWidget::mainFramePressEnter,
            Qt::UniqueConnection);
    connect(this, &DialogManager::sigMainframePressEsc, panel, &TBChildWidget::mainFramePressEsc, Qt::UniqueConnection);
    if (!enterAndEscOnly)
        connect(this, &DialogManager::sigMainFramePressDelete, panel, &TBChildWidget::mainFramePressDelete,
                Qt::UniqueConnection);
}

void DialogManager::disconnectPanelKeys(TBChildWidget* panel)
{
    if (!panel)
        return;
    disconnect(this, &DialogManager::sigMainframePressEnter, panel, &TBChildWidget::mainFramePressEnter);
    disconnect(this, &DialogManager::sigMainframePressEsc, panel, &TBChildWidget::mainFramePressEsc);
    disconnect(this, &DialogManager::sigMainFramePressDelete, panel, &TBChildWidget::mainFramePressDelete);
}

namespace {

/// The panel inside the frame: it makes and ends the temporary commands.
const QObject* previewOwner(TBWidget* frame)
{
    if (!frame)
        return nullptr;
    if (TBChildWidget* panel = frame->getSourceWidget())
        return panel;
    return frame;
}

} // namespace

// The one place that assigns currentFrame, so that the command manager's owner changes with it. A
// null frame passes a null owner.
void DialogManager::setCurrentFrame(TBWidget* frame)
{
    currentFrame = frame;
    if (commandManager)
        commandManager->setTemporaryOwner(previewOwner(frame));
}

void DialogManager::makeCurrentTabWidget(QTabWidget* tabWidget)
{
    // One host at a time: the tab widget that stops being current is hidden.
    if (currentTabWidget && currentTabWidget != tabWidget)
        currentTabWidget->hide();
    currentTabWidget = tabWidget;
}

void DialogManager::createNewDialog(Designer* designer, TBWidget::EditWidgetType type, int buttons,
                                    TBChildWidget* panel, QString title)
{
    auto* frame = new TBWidget(type, buttons, panel, this);
    connectPanelKeys(panel, false);
    const QList<QToolButton*> frameButtons = frame->getButtons();
    if (designer && !frameButtons.isEmpty()) {
        designer->showDesignerMenu(frameButtons);
        if (DesignerMenu* menu = designer->getDesignerMenu(); menu && panel) {
            // These string-based connections are resolved at run time, so renaming a signal or
            // slot still compiles and shows up merely as a warning when the panel opens.
            connect(panel, SIGNAL(signalCallVisibleButton(int, bool)), menu, SLOT(slotSetButtonsVisibility(int, bool)),
                    Qt::UniqueConnection);
            connect(panel, SIGNAL(signalCallEnableButton(int, bool)), menu, SLOT(slotSetButtonsEnable(int, bool)),
                    Qt::UniqueConnection);
        }
    }
    createNewDialog(designer, frame, std::move(title));
}

void DialogManager::createNewDialog(Designer* designer, TBWidget* frame, QString title)
{
    if (!frame)
        return;
    if (frame->getEditWidgetType() == TBWidget::FactorFormType)
        connectPanelKeys(frame->getSourceWidget(), true);

    QTabWidget* tabWidget = tabWidgetsByMainWidget.value(designer, nullptr);
    if (!tabWidget) {
        tabWidget = new QTabWidget(parentWidget());
        tabWidgetsByMainWidget.insert(designer, tabWidget);
        if (hostLayout)
            hostLayout->insertWidget(0, tabWidget);
        makeCurrentTabWidget(tabWidget);
    } else if (!canBeCreateNewAction(tabWidget, tr("Opening new toolbox tab..."), false)) {
        ZOK_LOG(EMessage::WARN, refusedOpening);
        {
            // The refused frame ends its own previews only: the open frame's stay.
            CommandManager::TemporaryOwnerScope owner(commandManager, previewOwner(frame));
            frame->slotCancel(false);
        }
        // The refused frame is never shown: it leaves the dock's keys and goes away.
        disconnectPanelKeys(frame->getSourceWidget());
        frame->hide();
        frame->deleteLater();
        return;
    }

    {
        // Adding the first page moves the current index from -1 to 0 and would emit
        // currentChanged. Unblocked, slotChangePage could run before framesByPage knows the page
        // and find no frame for it.
        const QSignalBlocker blocker(tabWidget);
        tabWidget->addTab(frame->getWidget(), title);
    }
    framesByPage.insert(frame->getWidget(), frame);
    // For the first page the index is already 0, so the setCurrentIndex call below emits nothing
    // and the frame is set by hand. For a second page it goes from 0 to 1, and on a shown tab
    // widget made by changeCurrentMainWidget slotChangePage then moves currentFrame.
    if (!currentFrame)
        setCurrentFrame(frame);
    connect(frame, &TBWidget::signalClose, this, &DialogManager::slotClosePage, Qt::UniqueConnection);
    tabWidget->setCurrentIndex(tabWidget->count() - 1);
    updateVisibleWidget();
}

bool DialogManager::canBeCreateNewAction(Designer* designer, QString title, bool finishing)
{
    if (title.isEmpty())
        title = tr("Opening new toolbox tab...");
    return canBeCreateNewAction(tabWidgetsByMainWidget.value(designer, nullptr), title, finishing);
}

// Decides whether a panel may open and settles the earlier one on the way. No tab widget, enabled
// tabs or an empty tab widget allow it at once. Otherwise choice 1 cancels the frame on page 0, 2
// confirms it, 0 asks the user, and other values leave it open. Just a dismissed question gives
// false; true does not promise that the page is gone, because slotClosePage keeps a page whose
// panel refuses canClose.
bool DialogManager::canBeCreateNewAction(QTabWidget* tabWidget, QString title, bool finishing)
{
    if (!tabWidget)
        return true;
    Settings* settings = Settings::getInstance();
    if (settings->getValue(QStringLiteral("Toolbox.Enable tabs")).toBool() || tabWidget->count() == 0)
        return true;
    const int choice = choiceOf(settings->getValue(QStringLiteral("Toolbox/Open new tab before close previous")));
    // A guarded pointer, because the message box below runs its own event loop, in which the frame
    // may be destroyed before the answer is used.
    QPointer<TBWidget> previous = framesByPage.value(tabWidget->widget(0), nullptr);
    switch (choice) {
    case 1:
        if (previous)
            previous->slotCancel(true);
        return true;
    case 2:
        if (previous)
            previous->slotOK(true);
        return true;
    case 0: {
        QMessageBox box(this);
        box.setIcon(QMessageBox::Question);
        box.setWindowTitle(title);
        box.setText(tr("Previous edition was not completed."));
        box.setInformativeText(tr("Do you want to confirm previous changes?"));
        // Esc picks the Cancel button when there is one, which refuses the new panel. With just
        // Yes and No it counts as No, so the previous edit is cancelled.
        box.setStandardButtons(finishing ? (QMessageBox::Yes | QMessageBox::No)
                                         : (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel));
        box.setDefaultButton(QMessageBox::Yes);
        const int answer = box.exec();
        if (answer == QMessageBox::Yes) {
            if (previous)
                previous->slotOK(true);
            return true;
        }
        if (answer == QMessageBox::No) {
            if (previous)
                previous->slotCancel(true);
            return true;
        }
        return false;
    }
    default:
        return true;
    }
}

void DialogManager::finishedPreviousAction(Designer* designer, QString title)
{
    canBeCreateNewAction(designer, std::move(title), true);
}

void DialogManager::callNewAction(MainframeNewActionType type)
{
    Q_UNUSED(type)
    TBWidget* frame = currentFrame;
    if (!frame)
        return;
    TBChildWidget* panel = frame->getSourceWidget();
    if (panel && panel->inherits("ElectricSchemeAddWire"))
        panel->forceCloseAfterAction();
}

void DialogManager::changeCurrentMainWidget(MainWidget* mainWidget)
{
    // Choosing the tab already on show is no switch: its panel hears nothing.
    if (mainWidget && mainWidget == currentMainWidget.data() && currentTabWidget &&
        tabWidgetsByMainWidget.value(mainWidget, nullptr) == currentTabWidget.data()) {
        updateVisibleWidget();
        return;
    }
    currentMainWidget = mainWidget;
    // Runs while currentTabWidget and currentFrame still describe the tab being left, so its panel
    // is told first. The matching call with false comes after both have moved to the new tab.
    deactivateTBWidget(true, false);
    if (!mainWidget || mainWidget->isUnknownType()) {
        if (currentTabWidget)
            currentTabWidget->hide();
        currentTabWidget = nullptr;
        setCurrentFrame(nullptr);
        hideAllPermanentWidget();
    } else {
        QTabWidget* tabWidget = tabWidgetsByMainWidget.value(mainWidget, nullptr);
        if (!tabWidget) {
            tabWidget = new QTabWidget(parentWidget());
            tabWidget->hide();
            tabWidget->setObjectName(QStringLiteral("MainWidgetTabWidget ") + mainWidget->objectName());
            connect(tabWidget, &QTabWidget::currentChanged, this, &DialogManager::slotChangePage);
            tabWidgetsByMainWidget.insert(mainWidget, tabWidget);
            if (hostLayout)
                hostLayout->insertWidget(0, tabWidget);
        }
        makeCurrentTabWidget(tabWidget);
        // The frame the user works in follows the current page of the tab now shown.
        setCurrentFrame(getCurrentTBWidget());
        deactivateTBWidget(false, false);
    }
    updateVisibleWidget();
}

TBWidget* DialogManager::getCurrentTBWidget() const
{
    if (!currentTabWidget)
        return nullptr;
    return framesByPage.value(currentTabWidget->currentWidget(), nullptr);
}

TBWidget* DialogManager::getTBWidget(TBWidget::EditWidgetType type) const
{
    if (!currentTabWidget)
        return nullptr;
    for (int i = 0; i < currentTabWidget->count(); ++i) {
        TBWidget* frame = framesByPage.value(currentTabWidget->widget(i), nullptr);
        if (frame && frame->getEditWidgetType() == type)
            return frame;
    }
    return nullptr;
}

void DialogManager::setCurrent(TBWidget* frame)
{
    if (!currentTabWidget || !frame)
        return;
    const int index = currentTabWidget->indexOf(frame->getWidget());
    if (index >= 0)
        currentTabWidget->setCurrentIndex(index);
}

void DialogManager::removeCurrentDialog()
{
    if (!currentTabWidget)
        return;
    QWidget* page = currentTabWidget->currentWidget();
    if (!page)
        return;
    framesByPage.remove(page);
    currentTabWidget->removeTab(currentTabWidget->indexOf(page));
    if (currentTabWidget->count() == 0)
        currentTabWidget->hide();
}

void DialogManager::removeDesignerDialog(Designer* designer)
{
    if (QTabWidget* tabWidget = tabWidgetsByMainWidget.value(designer, nullptr)) {
        // Cut first, so that no page change during the teardown reaches slotChangePage.
        disconnect(tabWidget, nullptr, this, nullptr);
        for (int i = 0; i < tabWidget->count(); ++i) {
            QWidget* page = tabWidget->widget(i);
            if (TBWidget* frame = framesByPage.value(page, nullptr)) {
                disconnectPanelKeys(frame->getSourceWidget());
                disconnect(frame, nullptr, this, nullptr);
            }
            framesByPage.remove(page);
            // Deletion waits for the event loop, so the pages stay in the tab widget and the loop
            // index remains valid.
            page->deleteLater();
        }
        if (hostLayout)
            hostLayout->removeWidget(tabWidget);
        tabWidgetsByMainWidget.remove(designer);
        // The removed tab widget stops being current and goes away with its pages.
        if (currentTabWidget == tabWidget)
            currentTabWidget = nullptr;
        tabWidget->hide();
        tabWidget->deleteLater();
    }
    setCurrentFrame(nullptr);
    updateVisibleWidget();
}

void DialogManager::removeDesignerDialogs(QList<Designer*> designers)
{
    for (Designer* designer : designers)
        removeDesignerDialog(designer);
}

// The key signals reach each panel connected by connectPanelKeys, on show or not; a panel leaves
// them through disconnectPanelKeys.
void DialogManager::mainFramePressDelete()
{
    emit sigMainFramePressDelete();
}

void DialogManager::mainFramePressEsc()
{
    emit sigMainframePressEsc();
}

void DialogManager::mainFramePressEnter()
{
    emit sigMainframePressEnter();
}

// Tells the panel of currentFrame that it loses (true) or regains (false) attention, skipping
// repeats at two levels. Example: frame A is told true, then B false, then A true again. The last
// pair is now B and false, so the first check lets A through, but A's own property still says true
// and the panel hears nothing.
void DialogManager::deactivateTBWidget(bool deactivate, bool force)
{
    // Without force the frame must be the page on show, so a call made while page and frame
    // disagree is dropped.
    if (!force && currentTabWidget && currentTabWidget->currentWidget() != static_cast<QWidget*>(currentFrame.data()))
        return;
    TBWidget* frame = currentFrame;
    if (frame == lastDeactivatedFrame.data() && deactivate == lastDeactivatedState)
        return;
    lastDeactivatedFrame = frame;
    lastDeactivatedState = deactivate;
    if (!frame || !frame->getSourceWidget())
        return;
    // Each frame hears one state once in a row, whatever other frames heard in between.
    const QVariant told = frame->property(toldStateProperty);
    if (told.isValid() && told.toBool() == deactivate)
        return;
    frame->setProperty(toldStateProperty, deactivate);
    const int type = frame->getEditWidgetType();
    ZOK_LOG(EMessage::INFO, QStringLiteral("Deactivate: %2 TBWidget type: %1").arg(type).arg(deactivate ? 1 : 0));
    switch (type) {
    case TBWidget::ElectricFigureType:
    case TBWidget::ElectricSchemeType:
    case TBWidget::CompositionOperationType:
    case TBWidget::SheetEditType: {
        TBChildWidget* panel = frame->getSourceWidget();
        // Only panels whose meta-object lists deactivated(bool) are called. The direct call
        // finishes before this method returns, so the panel has reacted before the caller moves on
        // to another frame.
        if (panel->metaObject()->indexOfMethod("deactivated(bool)") >= 0)
            QMetaObject::invokeMethod(panel, "deactivated", Qt::DirectConnection, Q_ARG(bool, deactivate));
        break;
    }
    default:
        break;
    }
}

void DialogManager::hideAllPermanentWidget()
{
    modelPermanent->hide();
    complexSchemePermanent->hide();
    electricPermanent->hide();
    exportPermanent->hide();
    sheetPermanent->hide();
    valuationPermanent->hide();
    solutionPermanent->hide();
}

void DialogManager::updateVisibleWidget()
{
    // A permanent panel stands in when the current main tab has an empty tab widget. The designer
    // type chooses it; a main widget that is not a designer gets one only if it is of the
    // solutions type.
    if (currentMainWidget && currentTabWidget && currentTabWidget->count() == 0) {
        QWidget* chosen = nullptr;
        Designer* designer = qobject_cast<Designer*>(currentMainWidget.data());
        if (currentMainWidget->isDesignerType() && designer) {
            switch (designer->getDesignerType()) {
            case Designer::DESIGNER_3D:
                chosen = modelPermanent;
                break;
            case Designer::DESIGNER_ELECTRIC:
                chosen = electricPermanent;
                break;
            case Designer::DESIGNER_SHEET:
                chosen = sheetPermanent;
                break;
            case Designer::DESIGNER_TABLE:
                chosen = exportPermanent;
                break;
            case Designer::DESIGNER_PRICE:
                chosen = valuationPermanent;
                break;
            case Designer::DESIGNER_COMPLEX:
                chosen = complexSchemePermanent;
                break;
            default:
                break;
            }
        } else if (currentMainWidget->getMainWidgetType() == MainWidget::SOLUTIONS_TYPE) {
            chosen = solutionPermanent;
        }
        if (!chosen)
            return;
        // Hiding the rest first leaves one permanent panel visible. The export and valuation
        // panels receive the designer before they show.
        hideAllPermanentWidget();
        if (chosen == exportPermanent)
            exportPermanent->setDesigner(designer);
        else if (chosen == valuationPermanent)
            valuationPermanent->setDesigner(designer);
        chosen->show();
        return;
    }
    hideAllPermanentWidget();
    if (currentTabWidget && currentTabWidget->count() > 0)
        currentTabWidget->show();
}

void DialogManager::slotChangePage(int index)
{
    Q_UNUSED(index)
    // Only the tab widget on show moves the frame the user works in.
    if (sender() && sender() != currentTabWidget.data())
        return;
    // Forced, because the tab widget has already moved to the new page while currentFrame still
    // names the old one, and the unforced check would stop on that mismatch.
    deactivateTBWidget(true, true);
    if (currentTabWidget && currentTabWidget->count() > 0)
        emit signalCurrentPageChange();
    setCurrentFrame(getCurrentTBWidget());
    deactivateTBWidget(false, false);
}

void DialogManager::slotClosePage(TBWidget* frame)
{
    if (!frame)
        return;
    // A refusal leaves the page, the keys and the close connection as they were, so the frame can
    // ask again later.
    if (TBChildWidget* panel = frame->getSourceWidget(); panel && !panel->canClose())
        return;
    // A closed frame hears no more keys and asks no second time.
    disconnectPanelKeys(frame->getSourceWidget());
    disconnect(frame, &TBWidget::signalClose, this, &DialogManager::slotClosePage);

    QWidget* page = frame->getWidget();
    framesByPage.remove(page);
    if (currentTabWidget) {
        const int index = currentTabWidget->indexOf(page);
        if (index >= 0) {
            // Removing the current page emits currentChanged, and slotChangePage, where connected,
            // moves currentFrame on before the check further down. With pages A and B, closing B
            // makes A current, so currentFrame is A by then and must not be cleared.
            currentTabWidget->removeTab(index);
            if (currentTabWidget->count() == 0)
                currentTabWidget->hide();
        }
    }
    // A frame closed by the policy on a designer not on show leaves its own tab widget at once.
    for (QTabWidget* tabWidget : qAsConst(tabWidgetsByMainWidget)) {
        if (tabWidget == currentTabWidget)
            continue;
        const int index = tabWidget->indexOf(page);
        if (index >= 0)
            tabWidget->removeTab(index);
    }
    frame->hide();

    emit signalFinishedEdition();
    if (currentFrame == frame)
        setCurrentFrame(nullptr);
    // The frame's own signalClose may still be in delivery, so the frame must outlive this call.
    // updateVisibleWidget then brings back the permanent panel if that was the last page.
    frame->deleteLater();
    updateVisibleWidget();
}
