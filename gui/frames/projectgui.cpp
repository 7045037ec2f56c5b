/*
 * Builds and runs the tab page of one project: a designer view for the model, each scheme, sheet,
 * export and valuation, with the tabs that show them. The list designers holds them in creation
 * order, while the user may drag tabs, so code goes between the two through tabOf and
 * designerOfTab. Position 0 is the 3D or complex designer, and closing, renaming and sheet
 * creation rely on that. Adding, closing and renaming run as commands, whose results come back
 * through addDesigner and removeDesigner. Every listed designer is also tracked, so that its
 * destruction clears the pointers kept here. Steps that open a nested event loop hold QPointers,
 * because the page or the designer may be gone afterwards.
 */
#include "gui/frames/projectgui.h"

#include "command/cmd/adddesigner.h"
#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "command/cmd/designer/designerElectric/wiringcleancheck.h"
#include "command/cmd/designer/editvaluation.h"
#include "command/cmd/removedesigner.h"
#include "command/cmd/rename.h"
#include "command/commandmanager.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/exports/baseexport.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designercomplex.h"
#include "core/x/designer/designerelectric.h"
#include "core/x/designer/designerexport.h"
#include "core/x/designer/designerprice.h"
#include "core/x/designer/designersheet.h"
#include "core/x/designer/lineedit.h"
#include "gui/toolbox/sheet/designersheettool.h"
#include "gui/toolbox/sheet/pagesnavigator.h"
#include "gui/widgets/information/information.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"

#include <QAction>
#include <QCursor>
#include <QEventLoop>
#include <QGridLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTimer>

namespace {

// The value under this key is either a SelectionList or a plain number; applyTabPosition reads
// both.
const QString tabPositionKey = QStringLiteral("Window/Designers tab position");
const QString closeConfirmationKey = QStringLiteral("Confirmation messages showing/Designer close");

/// Whether a close request for the designer's tab can remove it (the rules of tabCloseRequested): the
/// 3D view, the complex scheme and the project's first electric scheme stay.
bool designerTabClosable(const QList<Designer*>& designers, Designer* designer)
{
    // The designer has to be in the list before this is asked, since indexOf gives -1 for an
    // unlisted one and an electric designer would then count as fixed. With the 3D view at 0, the
    // scheme at 1 gives false and a scheme at 2 gives true.
    switch (designer->getDesignerType()) {
    case Designer::DESIGNER_SHEET:
    case Designer::DESIGNER_TABLE:
    case Designer::DESIGNER_PRICE:
        return true;
    case Designer::DESIGNER_ELECTRIC:
        return designers.indexOf(designer) > 1;
    default:
        return false;
    }
}

// QT_TRANSLATE_NOOP only marks the text for the translators in the context ProjectGUI; the
// translation happens at the tr(notRemovable) calls, when the message is emitted.
const char* const notRemovable = QT_TRANSLATE_NOOP("ProjectGUI", "This designer cannot be removed");

// Serves designers placed by addDesigner(Designer*). The complex designer has no case here and
// would get a null icon; the constructor and setDesigner3DVisible hand over its icon themselves.
QIcon iconOf(int type)
{
    switch (type) {
    case Designer::DESIGNER_3D:
        return getModel3Dicon();
    case Designer::DESIGNER_ELECTRIC:
        return getElectricIcon();
    case Designer::DESIGNER_SHEET:
        return getSheetIcon();
    case Designer::DESIGNER_TABLE:
        return getTableIcon();
    case Designer::DESIGNER_PRICE:
        return getValuationIcon();
    default:
        return QIcon();
    }
}

} // namespace

// ------------------------------------------------------------------------------------------ PGTabBar

PGTabBar::PGTabBar(QWidget* parent) : QTabBar(parent)
{
    // QWidget emits customContextMenuRequested only under this policy; with the default one the
    // slot below would not be called.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &PGTabBar::slotCustomContextMenuRequest);
}

void PGTabBar::slotCustomContextMenuRequest(const QPoint& point)
{
    const int index = tabAt(point);
    // tabAt gives -1 for a point beside the tabs, and such a request is dropped, so receivers get
    // a valid tab index.
    if (index >= 0)
        emit signalTabIndexContextMenuRequest(index);
}

void PGTabBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTabBar::mouseDoubleClickEvent(event);
    const int index = tabAt(event->pos());
    if (index >= 0)
        emit signalTabIndexDoubleClick(index);
}

// --------------------------------------------------------------------------------------- PGTabWidget

PGTabWidget::PGTabWidget(QWidget* parent) : QTabWidget(parent)
{
    // QTabWidget needs its own tab bar replaced before the first tab is added, which is why this
    // happens in the constructor.
    setTabBar(new PGTabBar(this));
}

PGTabBar* PGTabWidget::getTabBar() const
{
    return qobject_cast<PGTabBar*>(tabBar());
}

// ---------------------------------------------------------------------------------------- ProjectGUI

QList<ProjectGUI*> ProjectGUI::projectGuiList;

/// What the project held before an add command: a designer the command built but nobody placed took
/// its scheme, sheet or export into the project (and may clear the publication on its way out).
struct ProjectGUI::ProjectLists
{
    // The three lists are copied, not referenced, so later additions to the project do not show up
    // in the snapshot. The shared pointers also keep the parts alive until the snapshot goes.
    explicit ProjectLists(Project& project)
        : schemes(*project.getElectricSchemes()), sheets(*project.getSheets()), exports(*project.getExports())
    {
        // The raw sheet pointers used as keys stay valid because the copied list sheets holds a
        // shared pointer to each of them.
        for (const auto& sheet : sheets)
            if (sheet)
                publication.insert(sheet.get(), {sheet->isPublished(), sheet->getPublicationAddress()});
    }

    // Removes what was added since the snapshot and puts publication states back; parts that were
    // taken out in the meantime are not returned. With schemes {A} recorded and {A, B} in the
    // project, B is removed and A is left alone.
    void restore(Project& project) const
    {
        // The loop walks a copy, because removeElectricScheme changes the project's own list
        // during the walk. The sheets and exports below are handled the same way.
        for (const auto& scheme : QList<std::shared_ptr<ElectricScheme>>(*project.getElectricSchemes()))
            if (!schemes.contains(scheme))
                project.removeElectricScheme(scheme);
        for (const auto& sheet : QList<std::shared_ptr<Sheet>>(*project.getSheets()))
            if (!sheets.contains(sheet))
                project.removeSheet(sheet);
        for (const auto& definition : QList<std::shared_ptr<BaseExport>>(*project.getExports()))
            if (!exports.contains(definition))
                project.removeCVSExport(definition);
        for (const auto& sheet : sheets) {
            if (!sheet)
                continue;
            const auto state = publication.value(sheet.get());
            // setPublished is called only on a real difference, so a sheet whose state did not
            // change is not touched.
            if (sheet->isPublished() != state.first || sheet->getPublicationAddress() != state.second)
                sheet->setPublished(state.first, state.second);
        }
    }

    QList<std::shared_ptr<ElectricScheme>> schemes;
    QList<std::shared_ptr<Sheet>> sheets;
    QList<std::shared_ptr<BaseExport>> exports;
    QHash<const Sheet*, QPair<bool, QString>> publication;
};

ProjectGUI::ProjectGUI(QWidget* parent, std::shared_ptr<Project> projectPtr, CommandManager* manager, bool sceneInParts)
    : QWidget(parent), project(std::move(projectPtr)), commandManager(manager)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ProjectGUI"));
    resize(640, 480);
    setMouseTracking(true);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    tabWidget = new PGTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setMouseTracking(true);
    tabWidget->setAcceptDrops(true);
    tabWidget->setTabPosition(QTabWidget::South);
    tabWidget->setTabsClosable(true);
    tabWidget->setMovable(true);
    gridLayout->addWidget(tabWidget, 0, 0, 1, 1);
    tabWidget->setCurrentIndex(-1);
    QMetaObject::connectSlotsByName(this);

    applyTabPosition();

    if (project && project->isSwitchboard()) {
        // The 3D designer goes in first, so it takes position 0, from which fillScene,
        // isFillingScene and the sheet designers fetch it.
        auto* designer3D = new Designer3D(project, tabWidget, sceneInParts);
        designers.append(designer3D);
        track(designer3D);
        SwitchboardProject* switchboard = project->asSwitchBoardProject();
        // A hidden 3D view is still created and listed; it merely has no tab until
        // setDesigner3DVisible adds one.
        if (switchboard && switchboard->isModelview3dVisible())
            addDesigner(designer3D, getModel3Dicon(), designer3D->getDesignerName());
        // Has to come before the pending designers are looked up: the scheme list is copied then,
        // and a new project would otherwise open without an electric designer at position 1.
        if (project->getElectricSchemes()->isEmpty())
            project->addElectricScheme(std::make_shared<ElectricScheme>());
    } else if (project) {
        auto complexProject = std::dynamic_pointer_cast<ComplexProject>(project);
        std::shared_ptr<ComplexScheme> scheme;
        if (complexProject)
            scheme = complexProject->getComplexScheme();
        // A project that is no ComplexProject, or has no scheme yet, still gets a designer, on a
        // new empty scheme.
        if (!scheme)
            scheme = std::make_shared<ComplexScheme>();
        auto* complexDesigner = new DesignerComplex(complexProject, scheme, tabWidget);
        designers.append(complexDesigner);
        track(complexDesigner);
        addDesigner(complexDesigner, getComplexIcon(), complexDesigner->getDesignerName());
    }

    // The designers of the schemes, sheets, exports and valuations of a project whose scene is still to
    // be filled, or its view to be set up, come after this turn, each on a turn of its own
    // (addPendingDesigner).
    if (project) {
        pendingDesigners = std::make_unique<PendingDesigners>();
        // Without a scene being filled in parts, all remaining designers are built here in one go.
        // Otherwise the caller builds them one at a time through addPendingDesigner.
        if (!sceneInParts || !isFillingScene()) {
            while (findPendingDesigner())
                addNextPendingDesigner();
        } else {
            // Moves on to the first part that needs a designer and builds nothing. If the project
            // has none, the pending state is released right away.
            findPendingDesigner();
        }
    }

    // Connected only after the first tabs stand, so that building them sends no
    // signalCurrentTabChange. The current designer is therefore recorded by hand at the end.
    PGTabBar* bar = tabWidget->getTabBar();
    connect(bar, &PGTabBar::signalTabIndexContextMenuRequest, this, &ProjectGUI::slotPGTabBarContextMenuRequested);
    connect(bar, &PGTabBar::signalTabIndexDoubleClick, this, &ProjectGUI::slotPGTabBarDoubleClick);
    connect(tabWidget, &QTabWidget::currentChanged, this, &ProjectGUI::currentTabChange);
    connect(tabWidget, &QTabWidget::tabCloseRequested, this, &ProjectGUI::tabCloseRequested);

    projectGuiList.append(this);
    recordCurrentDesigner();
}

/// Where the build of the project's other designers stands. Each kind's list is copied when the kind's
/// turn comes, after the designers of the kinds before it stand: a designer's construction may add its
/// part to the project's list.
struct ProjectGUI::PendingDesigners
{
    enum Kind { NONE, SCHEMES, SHEETS, EXPORTS, VALUATIONS };

    // Gives the length of the list of the current kind. NONE counts as 0, so a fresh state is
    // already used up and the first findPendingDesigner steps on to SCHEMES.
    int count() const
    {
        switch (kind) {
        case SCHEMES:
            return schemes.size();
        case SHEETS:
            return sheets.size();
        case EXPORTS:
            return exports.size();
        case VALUATIONS:
            return valuations.size();
        case NONE:
            break;
        }
        return 0;
    }

    Kind kind = NONE;
    /// The position in the list of the kind of the next designer to build.
    int next = 0;
    QList<std::shared_ptr<ElectricScheme>> schemes;
    QList<std::shared_ptr<Sheet>> sheets;
    QList<std::shared_ptr<BaseExport>> exports;
    QList<std::shared_ptr<Valuation>> valuations;
};

// Moves to the next part without a designer and returns true with next below count(), or releases
// the state and returns false. Repeating the call without building changes nothing. With one
// scheme, no sheets or exports and one valuation, it stops at SCHEMES; once next is 1 it passes
// SHEETS and EXPORTS, both with count 0, and stops at VALUATIONS.
bool ProjectGUI::findPendingDesigner()
{
    if (!pendingDesigners)
        return false;
    PendingDesigners& pending = *pendingDesigners;
    while (pending.next >= pending.count()) {
        pending.next = 0;
        switch (pending.kind) {
        case PendingDesigners::NONE:
            pending.kind = PendingDesigners::SCHEMES;
            pending.schemes = *project->getElectricSchemes();
            break;
        case PendingDesigners::SCHEMES:
            pending.kind = PendingDesigners::SHEETS;
            pending.sheets = *project->getSheets();
            break;
        case PendingDesigners::SHEETS:
            pending.kind = PendingDesigners::EXPORTS;
            pending.exports = *project->getExports();
            break;
        case PendingDesigners::EXPORTS:
            // The valuations the user made come back as their designers.
            pending.kind = PendingDesigners::VALUATIONS;
            pending.valuations = project->getValuations();
            break;
        case PendingDesigners::VALUATIONS:
            // The reference pending dangles after this reset, so the method has to return at once.
            pendingDesigners.reset();
            return false;
        }
    }
    return true;
}

// Callable only after findPendingDesigner returned true; otherwise pendingDesigners may be null or
// the index beyond the list.
void ProjectGUI::addNextPendingDesigner()
{
    PendingDesigners& pending = *pendingDesigners;
    // The position advances before the construction, so a part whose designer throws is passed
    // over instead of being tried again on the next call.
    const int index = pending.next++;
    switch (pending.kind) {
    case PendingDesigners::SCHEMES: {
        DesignerElectric* designer = nullptr;
        try {
            designer = new DesignerElectric(project, pending.schemes.at(index), tabWidget);
        } catch (...) {
            // This break leaves the switch, so a failed construction adds nothing to designers and
            // no tab; the other parts still get their turn.
            break;
        }
        // List first, then track, then place: addDesigner asks designerTabClosable, which needs
        // the designer's position in the list. The other kinds keep the same order.
        designers.append(designer);
        track(designer);
        addDesigner(designer, getElectricIcon(), designer->getDesignerName());
        // A scheme with nothing to mend is known clean from its opening on: the clean-up after its first
        // edit looks near the edit.
        checkOpenedSchemeWiring(pending.schemes.at(index));
        break;
    }
    case PendingDesigners::SHEETS: {
        DesignerSheet* designer = nullptr;
        try {
            // The cast gives null when position 0 holds a complex designer, so the sheet designer
            // is then built without a 3D view.
            designer = new DesignerSheet(project, pending.sheets.at(index),
                                         dynamic_cast<Designer3D*>(designers.value(0)), tabWidget);
        } catch (...) {
            break;
        }
        designers.append(designer);
        track(designer);
        addDesigner(designer, getSheetIcon(), designer->getDesignerName());
        break;
    }
    case PendingDesigners::EXPORTS: {
        DesignerExport* designer = nullptr;
        try {
            designer = new DesignerExport(project, pending.exports.at(index), tabWidget);
        } catch (...) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Błąd podczas tworzenia projektanta eksportu"));
            break;
        }
        designers.append(designer);
        track(designer);
        addDesigner(designer, getTableIcon(), designer->getDesignerName());
        break;
    }
    case PendingDesigners::VALUATIONS: {
        DesignerPrice* designer = nullptr;
        try {
            designer = new DesignerPrice(project, pending.valuations.at(index), tabWidget);
        } catch (...) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Błąd podczas tworzenia projektanta wyceny"));
            break;
        }
        designers.append(designer);
        track(designer);
        addDesigner(designer, getValuationIcon(), designer->getDesignerName());
        break;
    }
    case PendingDesigners::NONE:
        break;
    }
}

namespace {
/// A slice of a scheme's wiring check: well within a frame's worth of the interface thread.
constexpr qint64 WIRING_CHECK_SLICE_MS = 20;
} // namespace

// Starts a wiring check that runs in slices on the interface thread. A scheme that is done within
// the first 20 ms slice never enters the queue and needs no timer; a longer one is queued and
// carried on by continueWiringChecks.
void ProjectGUI::checkOpenedSchemeWiring(const std::shared_ptr<ElectricScheme>& scheme)
{
    auto check = std::make_shared<cmd::WiringCleanCheck>(scheme);
    // Checks walk one after another: the first slice of a later one waits for the earlier ones.
    if (wiringChecks.isEmpty() && check->step(WIRING_CHECK_SLICE_MS) != cmd::WiringCleanCheck::RUNNING)
        return;
    wiringChecks.append(check);
    // The timer is made on first need and belongs to this widget, so it cannot fire after the
    // widget is gone. Single shot with interval 0 means one slice per turn of the event loop,
    // which leaves room for input and painting between slices.
    if (!wiringCheckTurn) {
        wiringCheckTurn = new QTimer(this);
        wiringCheckTurn->setSingleShot(true);
        wiringCheckTurn->setInterval(0);
        connect(wiringCheckTurn, &QTimer::timeout, this, &ProjectGUI::continueWiringChecks);
    }
    wiringCheckTurn->start();
}

void ProjectGUI::continueWiringChecks()
{
    if (wiringChecks.isEmpty())
        return;
    // Only the first check in the queue gets a slice. If it has ended it is dropped, and the next
    // check begins on the next turn rather than in the rest of this one.
    if (wiringChecks.first()->step(WIRING_CHECK_SLICE_MS) != cmd::WiringCleanCheck::RUNNING)
        wiringChecks.removeFirst();
    if (!wiringChecks.isEmpty())
        wiringCheckTurn->start();
}

// Builds one designer per call; the caller repeats it until it returns false. The call that builds
// the last designer still returns true, and the one after it returns false.
bool ProjectGUI::addPendingDesigner()
{
    if (!findPendingDesigner())
        return false;
    addNextPendingDesigner();
    // Looks ahead after building, so the pending state is released together with the last designer
    // and not one call later.
    findPendingDesigner();
    recordCurrentDesigner();
    return true;
}

// Passes one time slice on to the 3D designer and returns its answer. Without a 3D designer at
// position 0, as in a complex project, the result is false.
bool ProjectGUI::fillScene(int budgetMs)
{
    auto* designer3D = qobject_cast<Designer3D*>(designers.value(0));
    return designer3D && designer3D->fillScene(budgetMs);
}

bool ProjectGUI::isFillingScene() const
{
    auto* designer3D = qobject_cast<Designer3D*>(designers.value(0));
    // Setting up the view counts as filling too, so the constructor also holds back the other
    // designers while only the view is still to be set up.
    return designer3D && (designer3D->isFillingScene() || designer3D->isSettingUpView());
}

ProjectGUI::~ProjectGUI()
{
    projectGuiList.removeOne(this);
    // The designers go with the tab widget after this body: nothing of theirs may reach back here then.
    disconnect(tabWidget, nullptr, this, nullptr);
    disconnect(tabWidget->getTabBar(), nullptr, this, nullptr);
    // The tab widget is a child and is destroyed after this body, when the members used by
    // designerDestroyed no longer exist. Cutting each tracked destroyed connection keeps that slot
    // from running on them.
    for (auto it = tracked.cbegin(); it != tracked.cend(); ++it)
        disconnect(it.key(), &QObject::destroyed, this, nullptr);
    tracked.clear();
    trackedSheets.clear();
    // The sheet tools are created without a parent, so nothing but this code deletes them. Their
    // designers are still alive at this point.
    qDeleteAll(sheetTools);
    sheetTools.clear();
    designers.clear();
    currentDesigner = lastAddedDesigner = lastRemovedDesigner = nullptr;
    project.reset();
}

QList<ProjectGUI*> ProjectGUI::getProjectGuiList()
{
    return projectGuiList;
}

std::shared_ptr<Project> ProjectGUI::getProject() const
{
    return project;
}

QList<Designer*> ProjectGUI::getDesigners() const
{
    return designers;
}

QList<Designer*> ProjectGUI::getDesignersList() const
{
    return designers;
}

Designer* ProjectGUI::getDesigner(int index) const
{
    // A position outside the list gives null instead of failing.
    return designers.value(index, nullptr);
}

QList<Designer*> ProjectGUI::getDesignersType(Designer::DesignerType type) const
{
    QList<Designer*> found;
    for (Designer* designer : designers)
        if (designer->getDesignerType() == type)
            found.append(designer);
    return found;
}

bool ProjectGUI::hasDesigner(Designer* designer) const
{
    return designers.contains(designer);
}

Designer* ProjectGUI::getCurrentDesigner() const
{
    return dynamic_cast<Designer*>(tabWidget->currentWidget());
}

// Returns the DesignerType of the shown designer, not a tab index, so the result must not be
// passed to setCurrentTab(int), which takes a position in designers. DESIGNER_NONE comes back when
// no tab is shown or its widget is not listed.
int ProjectGUI::getCurrentTab() const
{
    QWidget* widget = tabWidget->currentWidget();
    for (Designer* designer : designers)
        if (widget && static_cast<QWidget*>(designer) == widget)
            return designer->getDesignerType();
    ZOK_LOG(EMessage::WARN,
            QStringLiteral("Nie znaleziono Designera dla aktualnej zakładki: int ProjectGUI::getCurrentTab()"));
    return Designer::DESIGNER_NONE;
}

// Tab index to designer; null for an index outside the tab widget. A tab index must not be used on
// designers directly, since tabs are movable: after dragging the third tab to the front, tab 0
// shows the designer listed at position 2.
Designer* ProjectGUI::designerOfTab(int index) const
{
    return dynamic_cast<Designer*>(tabWidget->widget(index));
}

// The way back from designer to tab index. A result of -1 also covers a listed designer without a
// tab, such as a hidden 3D view, so callers have to check it.
int ProjectGUI::tabOf(Designer* designer) const
{
    if (!designer)
        return -1;
    for (int i = 0; i < tabWidget->count(); ++i)
        if (tabWidget->widget(i) == static_cast<QWidget*>(designer))
            return i;
    return -1;
}

// Needed beside currentTabChange because that slot runs only when the current tab really changes
// and once it is connected. Calling it again after the slot stores the same pointer.
void ProjectGUI::recordCurrentDesigner()
{
    currentDesigner = dynamic_cast<Designer*>(tabWidget->currentWidget());
}

void ProjectGUI::setCurrentTab(int index)
{
    // The index is a position in designers and not a tab index. A listed designer that has no tab
    // leaves the shown tab as it is.
    Designer* designer = designers.value(index, nullptr);
    if (!designer) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Brak projektanta na pozycji %1").arg(index));
        return;
    }
    const int tab = tabOf(designer);
    if (tab >= 0)
        tabWidget->setCurrentIndex(tab);
    recordCurrentDesigner();
}

void ProjectGUI::setCurrentTab(Designer* designer)
{
    if (!designer || !designers.contains(designer)) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Projekt nie zawiera projektanta"));
        return;
    }
    const int tab = tabOf(designer);
    if (tab >= 0)
        tabWidget->setCurrentIndex(tab);
    recordCurrentDesigner();
}

void ProjectGUI::showNextTab()
{
    const int count = tabWidget->count();
    // The modulo wraps from the last tab to the first: with 3 tabs, index 2 gives 3 % 3 = 0. The
    // check on count prevents a division by zero when there are no tabs.
    if (count > 0)
        tabWidget->setCurrentIndex((tabWidget->currentIndex() + 1) % count);
    recordCurrentDesigner();
}

void ProjectGUI::showPrevTab()
{
    const int count = tabWidget->count();
    if (count > 0)
        tabWidget->setCurrentIndex((tabWidget->currentIndex() - 1 + count) % count);
    recordCurrentDesigner();
}

// ------------------------------------------------------------------------------ placing and removing

void ProjectGUI::track(Designer* designer)
{
    if (!designer || tracked.contains(designer))
        return;
    // The Designer and DesignerSheet pointers are stored now, under the QObject address, because
    // destroyed is emitted from the QObject destructor, when casts to the derived classes no
    // longer work.
    tracked.insert(designer, designer);
    if (auto* sheet = dynamic_cast<DesignerSheet*>(designer))
        trackedSheets.insert(designer, sheet);
    connect(designer, &QObject::destroyed, this, &ProjectGUI::designerDestroyed);
}

void ProjectGUI::designerDestroyed(QObject* object)
{
    // The object is no designer any more: only the pointers recorded while it lived are compared.
    Designer* gone = tracked.take(object);
    // Both maps are emptied of the object before the early return, so no entry is left behind for
    // an address that a later object could reuse.
    DesignerSheet* goneSheet = trackedSheets.take(object);
    if (!gone)
        return;
    designers.removeAll(gone);
    openedOver.remove(gone);
    if (currentDesigner == gone)
        currentDesigner = nullptr;
    if (lastAddedDesigner == gone)
        lastAddedDesigner = nullptr;
    if (lastRemovedDesigner == gone)
        lastRemovedDesigner = nullptr;
    // take gives null for a sheet designer that has no tool, and deleting null does nothing.
    if (goneSheet)
        delete sheetTools.take(goneSheet);
}

// Makes the tab and everything around it for a designer that is already listed and tracked. It may
// run again for the same designer when its tab is shown anew, so the parts it creates are checked
// for first.
void ProjectGUI::addDesigner(Designer* designer, const QIcon& icon, const QString& name)
{
    if (commandManager)
        commandManager->addActiveDesigner(designer);
    // Qt::UniqueConnection keeps a second placement from running each valuation edit twice.
    if (auto* price = qobject_cast<DesignerPrice*>(designer))
        connect(price, &DesignerPrice::sigValuationEdit, this, &ProjectGUI::runValuationEdit, Qt::UniqueConnection);
    if (designer->getDesignerType() == Designer::DESIGNER_SHEET) {
        if (auto* sheetDesigner = dynamic_cast<DesignerSheet*>(designer)) {
            if (!sheetTools.contains(sheetDesigner)) {
                // The tool has no parent; the map owns it until designerDestroyed or the
                // destructor deletes it.
                sheetTools.insert(sheetDesigner, new DesignerSheetTool(commandManager, sheetDesigner, nullptr));
                ZOK_LOG(EMessage::INFO, QStringLiteral("Dodano nowy obiekt DesignerSheetTool"));
            }
            if (!sheetDesigner->findChild<PagesNavigator*>()) {
                // The navigator is a child of the sheet designer and goes with it, and Qt then
                // drops the connections made below.
                auto* navigator = new PagesNavigator(sheetDesigner->getSheet(), sheetDesigner);
                navigator->setMinimumHeight(30);
                navigator->setMaximumHeight(30);
                connect(this, &ProjectGUI::sigAddNewPage, navigator, &PagesNavigator::addNew);
                connect(this, &ProjectGUI::sigRemoveCurrentPage, navigator, &PagesNavigator::removeCurrent);
                connect(this, &ProjectGUI::sigNextPage, navigator, &PagesNavigator::nextPage);
                connect(this, &ProjectGUI::sigPreviousPage, navigator, &PagesNavigator::previousPage);
                connect(this, &ProjectGUI::sigLastPage, navigator, &PagesNavigator::lastPage);
                connect(this, &ProjectGUI::sigFirstPage, navigator, &PagesNavigator::firstPage);
                connect(sheetDesigner, &DesignerSheet::signalUpdateCurrentPage, navigator,
                        &PagesNavigator::updateCurrentPage);
                connect(navigator, &PagesNavigator::addNewPageRequest, this, &ProjectGUI::addNewPageRequest);
                connect(navigator, &PagesNavigator::removeCurrentPageRequest, this,
                        &ProjectGUI::removeCurrentPageRequest);
                sheetDesigner->addWidget(navigator);
            }
        }
    }
    const int tab = tabWidget->addTab(designer, icon, name);
    // A close button that could only answer "cannot be removed" is not shown.
    if (!designerTabClosable(designers, designer)) {
        QTabBar* bar = tabWidget->tabBar();
        // The style decides on which side the close button sits, so both sides are looked at.
        for (QTabBar::ButtonPosition side : {QTabBar::LeftSide, QTabBar::RightSide}) {
            if (QWidget* button = bar->tabButton(tab, side)) {
                // The tab bar lets go of the button here but does not delete it, hence the
                // deleteLater on the next line.
                bar->setTabButton(tab, side, nullptr);
                button->deleteLater();
            }
        }
    }
}

void ProjectGUI::addDesigner(Designer* designer)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Dodanie obiektu designer"));
    if (!designer)
        return;
    if (designers.contains(designer)) {
        // Placed already: a second placement would only rename it against itself.
        setCurrentTab(designer);
        return;
    }
    const QString ownName = designer->getDesignerName();
    QString candidate = ownName;
    int counter = 1;
    // Looks for a free name and starts over after every clash, as the new candidate may equal a
    // name already passed. With A and A_1 present, a new A becomes A_1, clashes again and ends as
    // A_2. The designer is not in the list yet, so it is not compared with itself.
    for (bool clash = true; clash;) {
        clash = false;
        for (Designer* present : designers) {
            if (present->getDesignerName() == candidate) {
                candidate = ownName + QLatin1Char('_') + QString::number(counter++);
                clash = true;
                break;
            }
        }
    }
    designer->setDesignerName(candidate);
    // runAddCommand recognises a successful add by the change of this pointer.
    lastAddedDesigner = designer;
    // Has to be noted before the new tab is shown, while the designer it was opened from is still
    // the current one; removeDesigner goes back to it.
    openedOver.insert(designer, getCurrentDesigner());
    designers.append(designer);
    track(designer);
    addDesigner(designer, iconOf(designer->getDesignerType()), designer->getDesignerName());
    setCurrentTab(designer);
}

// Takes the designer off the page without deleting it here. It stays tracked, so
// lastRemovedDesigner and its sheet tool live on until the designer is destroyed.
void ProjectGUI::removeDesigner(Designer* designer)
{
    if (!designer)
        return;
    if (commandManager)
        commandManager->removeActiveDesigner(designer);
    lastRemovedDesigner = designer;
    const int tab = tabOf(designer);
    const QPointer<Designer> under = openedOver.take(designer);
    // Switches back before the tab is removed; afterwards the tab widget would pick a neighbour by
    // itself. It happens only when the closed tab is the shown one, so closing a tab in the
    // background leaves the view alone, and only if the earlier designer is still listed.
    if (tab >= 0 && tab == tabWidget->currentIndex() && under && under != designer && designers.contains(under))
        setCurrentTab(under.data());
    if (tab >= 0)
        tabWidget->removeTab(tab);
    designers.removeOne(designer);
    designer->closeDesigner();
}

// ------------------------------------------------------------------------------- adding by commands

Designer* ProjectGUI::runAddCommand(const std::shared_ptr<cmd::Base>& command)
{
    // Runs an add command and sorts out three results: placed (the new designer), waiting in the
    // queue (null, nothing discarded) and declined (null, the designer discarded and the project
    // restored).
    Designer* remembered = lastAddedDesigner;
    const ProjectLists before(*project);
    // The manager answers at once when it ran or refused the command; behind a running command of its
    // group the add only waits in the queue, and the designer it was built with stays the command's.
    struct Answer
    {
        bool given = false;
        bool ended = false;
        bool waiting = false;
    };
    // Shared with the callback, which may be called long after this method has returned, when a
    // local variable would be gone.
    auto answer = std::make_shared<Answer>();
    if (commandManager) {
        commandManager->executeThen(command, this, [this, answer, command](bool ended) {
            // While the method is still running, waiting is false and the callback just records
            // the answer. Once waiting is set, the callback comes late and has to clean up itself.
            if (!answer->waiting) {
                answer->given = true;
                answer->ended = ended;
                return;
            }
            if (!ended)
                discardBuiltDesigner(command->getDesigner(), nullptr); // dropped from the queue unrun
        });
    }
    // addDesigner(Designer*) has set the pointer during the command, so a value other than the
    // remembered one is the designer just placed.
    if (lastAddedDesigner != remembered && lastAddedDesigner)
        return lastAddedDesigner;
    if (commandManager && !answer->given) {
        answer->waiting = true;
        ZOK_LOG(EMessage::INFO, QStringLiteral("The designer is added once the commands before it have run"));
        return nullptr;
    }
    ZOK_LOG(EMessage::ERR, QStringLiteral("Błąd podczas wykonywania polecenia dodawania projektanta!!!"));
    // Declined (a published project whose change was refused): the designer built for the command is
    // nobody's; it goes, and the project is given back as it was.
    discardBuiltDesigner(command->getDesigner(), &before);
    return nullptr;
}

void ProjectGUI::discardBuiltDesigner(Designer* built, const ProjectLists* before)
{
    // A designer that is listed or tracked belongs to the page and is left alone; only one that
    // was never placed here is closed and deleted.
    if (built && !designers.contains(built) && !tracked.contains(built)) {
        if (commandManager)
            commandManager->removeActiveDesigner(built);
        // The designer put its scheme, sheet, export or valuation into the project when it was built;
        // closing it takes that out again (destroying a view leaves the project as it is).
        built->closeDesigner();
        delete built;
    }
    // Runs after closeDesigner, so it only has to remove what the closing left in the project, and
    // it also restores publication states that changed on the way.
    if (before)
        before->restore(*project);
}

DesignerExport* ProjectGUI::addExportDesigner()
{
    auto command = std::make_shared<cmd::AddDesigner>(project, QString(), tabWidget, this, Designer::DESIGNER_TABLE);
    auto* designer = dynamic_cast<DesignerExport*>(runAddCommand(command));
    // The signal goes out whether or not a designer was placed; a null result means the command
    // was declined or is still queued.
    emit sigAddExportDesigner();
    return designer;
}

void ProjectGUI::runValuationEdit(const ValuationEdit& edit)
{
    // sender() is set only while the slot is called through a signal, here sigValuationEdit of a
    // price designer. A direct call finds no sender and does nothing.
    auto* price = qobject_cast<DesignerPrice*>(sender());
    if (price && commandManager)
        commandManager->execute(std::make_shared<cmd::EditValuation>(price, edit));
}

DesignerPrice* ProjectGUI::addPriceDesigner()
{
    auto command = std::make_shared<cmd::AddDesigner>(project, QString(), tabWidget, this, Designer::DESIGNER_PRICE);
    auto* designer = dynamic_cast<DesignerPrice*>(runAddCommand(command));
    emit sigAddExportDesigner();
    return designer;
}

DesignerSheet* ProjectGUI::addSheetDesigner(std::shared_ptr<Sheet> sheet)
{
    // A null sheet asks for a new empty one; a given sheet is used as it is, apart from its date.
    if (!sheet)
        sheet = std::make_shared<Sheet>(project.get(), 0);
    // The day the sheet is made is its title block's date (unless the project gives one); a template
    // saved from a sheet carries that sheet's day, which is not this one's.
    sheet->setMadeDate(QDate::currentDate());
    auto command = std::make_shared<cmd::AddDesigner>(sheet, dynamic_cast<Designer3D*>(designers.value(0)), project,
                                                      QString(), tabWidget, this);
    return dynamic_cast<DesignerSheet*>(runAddCommand(command));
}

DesignerElectric* ProjectGUI::addElectricDesigner(bool onlySelected)
{
    auto scheme = std::make_shared<ElectricScheme>();
    auto command = std::make_shared<cmd::AddDesigner>(scheme, project, QString(), tabWidget, this);
    // Read before the command places and shows the new designer, so this is the selection as it
    // stood when the call was made.
    QList<std::shared_ptr<ElectricElement>> selected;
    if (auto selector = project->selector())
        selected = selector->getSelectedElectricElements();
    auto* designer = dynamic_cast<DesignerElectric*>(runAddCommand(command));
    if (!designer)
        return nullptr; // nothing placed: nothing to fill
    // Filled first and checked second, so that the wiring check walks the elements and nodes just
    // added.
    fillElectricScheme(designer, onlySelected, selected);
    checkOpenedSchemeWiring(scheme);
    emit sigAddElectricScheme();
    return designer;
}

void ProjectGUI::fillElectricScheme(DesignerElectric* designer, bool onlySelected,
                                    const QList<std::shared_ptr<ElectricElement>>& selected)
{
    QList<std::shared_ptr<ElectricComponent>> components;
    const ProjectPtr owner = designer->getProject();
    if (owner) {
        for (const auto& composition : owner->getCompositions(true)) {
            // Compositions without an electric symbol, and those for which the electricSymbol
            // parameter is found, get no element of their own here.
            if (!composition || !composition->hasElectricSymbol(true) ||
                composition->findParameter(QStringLiteral("electricSymbol"), false))
                continue;
            const auto symbol = composition->getElectricSymbol(0);
            if (!symbol)
                continue;
            const auto element = ElectricElement::forComposition(composition, symbol);
            components.append(element);
            // Each node is connected to its element before both go into the command, and it
            // follows the element in the list. A symbol with two nodes adds three entries: the
            // element, then the two nodes.
            for (const auto& node : cmd::GroupElectricalElements::nodesFromSymbol(element)) {
                element->connectNode(node);
                components.append(node);
            }
        }
    }
    if (!components.isEmpty())
        std::make_shared<cmd::AddElectricComponent>(components, designer, true)->executeNow();

    if (!onlySelected)
        return;
    // The new scheme has elements of its own, so the selected ones cannot be compared with them
    // directly. The parent composition is what both share, and it serves as the key.
    QSet<const Composition*> kept;
    for (const auto& element : selected)
        if (element)
            if (const auto parent = element->getParentComposition())
                kept.insert(parent.get());
    const auto scheme = designer->getElectricScheme();
    if (!scheme)
        return;
    // Elements that were not selected are hidden and not left out, so they remain part of the
    // scheme. With onlySelected and an empty selection, kept is empty and every element gets
    // hidden.
    for (const auto& element : scheme->getElectricElements()) {
        std::shared_ptr<Composition> parent;
        if (element)
            parent = element->getParentComposition();
        if (!parent || !kept.contains(parent.get()))
            scheme->hideElectricElement(element);
    }
}

// -------------------------------------------------------------------------------------- tab requests

void ProjectGUI::currentTabChange(int)
{
    Designer* now = dynamic_cast<Designer*>(tabWidget->currentWidget());
    // currentDesigner still holds the previous designer at this moment, so receivers get the old
    // and the new one. The new one is null once the last tab is gone.
    emit signalCurrentTabChange(currentDesigner, now);
    currentDesigner = now;
}

void ProjectGUI::tabCloseRequested(int index)
{
    QMessageBox question(QMessageBox::Question, QString(), tr("Do you want to close now?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.setDefaultButton(QMessageBox::No);
    Designer* designer = designerOfTab(index);
    if (!designer)
        return;
    // The question and the command can run other code, during which the page or the designer may
    // be deleted; these pointers turn null then.
    QPointer<ProjectGUI> self(this);
    QPointer<Designer> target(designer);
    const bool confirm = Settings::getInstance()->getValue(closeConfirmationKey).toBool();
    // True when the removal may go on: no question asked, or Yes answered (and both still exist).
    auto confirmed = [&](const QString& title) {
        if (!confirm)
            return true;
        question.setWindowTitle(title);
        const int answer = question.exec();
        return self && target && answer == QMessageBox::Yes;
    };
    auto removeIt = [&]() {
        // Emitted before the command runs, while the designer still has its tab and its place in
        // the list.
        emit signalDesignerToRemove(designer);
        if (commandManager)
            commandManager->execute(std::make_shared<cmd::RemoveDesigner>(designer, this));
    };

    switch (designer->getDesignerType()) {
    case Designer::DESIGNER_SHEET:
        if (!confirmed(tr("Closing sheet designer...")))
            return;
        removeIt();
        break;
    case Designer::DESIGNER_ELECTRIC: {
        const int position = designers.indexOf(designer);
        // The same limit as in designerTabClosable: position 1 is refused and position 2 goes on.
        // It is needed here too, since a close request does not depend on a close button.
        if (position <= 1) {
            ZOK_LOG(EMessage::INFO, QStringLiteral("designer generowany automatycznie - nie można go usunąć"));
            emit signalStatement(tr(notRemovable));
            return;
        }
        if (!confirmed(tr("Closing electric designer...")))
            return;
        removeIt();
        emit sigRemoveElectricScheme();
        break;
    }
    // Export and price designers are removed without a question, whatever the confirmation setting
    // says.
    case Designer::DESIGNER_TABLE:
        removeIt();
        emit sigRemoveExportDesigner();
        break;
    case Designer::DESIGNER_PRICE:
        removeIt();
        break;
    default:
        emit signalStatement(tr(notRemovable));
        ZOK_LOG(EMessage::INFO, QStringLiteral("Brak obsługi usunięcia typu designera"));
        break;
    }
    // self is null if the page was deleted while the command ran, and then no member may be used.
    if (self)
        recordCurrentDesigner();
}

void ProjectGUI::tabRenameRequest(int index)
{
    designerRenameRequest(designerOfTab(index));
}

void ProjectGUI::slotPGTabBarDoubleClick(int index)
{
    designerRenameRequest(designerOfTab(index));
}

// Opens a small line editor at the cursor and waits for it in a local event loop. The 3D designer
// keeps its name, and a null designer, as from a double click on a foreign tab, is ignored.
void ProjectGUI::designerRenameRequest(Designer* d)
{
    if (!d || d->getDesignerType() == Designer::DESIGNER_3D)
        return;
    QPointer<ProjectGUI> self(this);
    QPointer<Designer> target(d);
    QPointer<LineEdit> editor = new LineEdit(this, true);
    QPoint at = mapFromGlobal(QCursor::pos());
    // Keeps the 150 x 20 editor inside the page: with a width of 640 and the cursor at x = 600,
    // 750 exceeds 640 and x becomes 490. On a page narrower than 150 the result is negative, and
    // the lower limit, applied last, brings it to 0.
    if (at.x() + 150 > width())
        at.setX(width() - 150);
    if (at.y() + 20 > height())
        at.setY(height() - 20);
    // A cursor left of or above the tab would put the editor out of sight.
    at.setX(qMax(0, at.x()));
    at.setY(qMax(0, at.y()));
    editor->setGeometry(at.x(), at.y(), 150, 20);
    editor->setText(d->getDesignerName());
    editor->show();
    editor->selectAll();
    editor->setFocus();

    QEventLoop loop;
    connect(editor.data(), &LineEdit::signalOut, &loop, &QEventLoop::quit);
    // Without this second connection the loop would go on waiting if the editor were destroyed
    // before it sent signalOut.
    connect(editor.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();

    if (!self || !editor)
        return;
    const QString text = editor->text();
    editor->hide();
    // An unchanged name creates no command, so merely leaving the editor has no effect.
    if (target && text != target->getDesignerName()) {
        if (commandManager)
            commandManager->execute(
                std::make_shared<cmd::Rename>(target.data(), target->getDesignerName(), text, this));
        if (self && target) {
            const int tab = tabOf(target);
            // The tab takes the name from the designer and not from the typed text, so it stays
            // right when the command did not apply the new name.
            if (tab >= 0)
                tabWidget->setTabText(tab, target->getDesignerName());
            emit sigDesignerRename(target);
        }
    }
    // The QPointer yields null if the editor has already been deleted, and deleting null is
    // harmless.
    delete editor.data();
}

void ProjectGUI::slotPGTabBarContextMenuRequested(int index)
{
    Designer* designer = designerOfTab(index);
    const int position = designers.indexOf(designer);
    // Covers both the designer at position 0, which has no menu, and -1 for a tab without a listed
    // designer.
    if (position <= 0)
        return;
    QPointer<ProjectGUI> self(this);
    QPointer<Designer> target(designer);
    QMenu menu;
    // The menu actions only note the choice; it is carried out after exec has returned and the two
    // QPointers have been checked.
    enum { NoChoice, RenameChoice, RemoveChoice } chosen = NoChoice;
    QAction* rename = menu.addAction(QIcon(QStringLiteral(":/icons/img/ico/edit_rename.png")), tr("Designer rename"));
    connect(rename, &QAction::triggered, this, [&chosen]() { chosen = RenameChoice; });
    // Position 1 gets only the rename entry, in line with the first scheme being fixed.
    if (position >= 2) {
        QAction* remove = menu.addAction(QIcon(QStringLiteral(":/icons/img/ico/remove.png")), tr("Designer remove"));
        connect(remove, &QAction::triggered, this, [&chosen]() { chosen = RemoveChoice; });
    }
    menu.exec(QCursor::pos());
    if (!self || !target)
        return;
    if (chosen == RenameChoice)
        designerRenameRequest(target);
    else if (chosen == RemoveChoice && tabOf(target) >= 0)
        tabCloseRequested(tabOf(target));
}

// ------------------------------------------------------------------------------------------- others

void ProjectGUI::deactivateAllDesigners()
{
    // Only the command manager lets go of the designers; they keep their tabs and their places in
    // the list.
    if (commandManager)
        for (Designer* designer : designers)
            commandManager->removeActiveDesigner(designer);
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("All dsigners deactivated"));
}

void ProjectGUI::setDesigner3DVisible(bool visible)
{
    // Position 0 is the 3D designer or, in a complex project, the complex one, which explains the
    // choice of icon below.
    Designer* first = designers.value(0, nullptr);
    if (!first)
        return;
    int tab = tabOf(first);
    if (visible) {
        if (tab < 0) {
            const QIcon icon =
                first->getDesignerType() == Designer::DESIGNER_COMPLEX ? getComplexIcon() : getModel3Dicon();
            // The tab is added behind the existing ones and does not return to the front; the
            // position in designers stays 0.
            addDesigner(first, icon, first->getDesignerName());
            tab = tabOf(first);
        }
        tabWidget->setCurrentIndex(tab);
        recordCurrentDesigner();
    } else if (tab >= 0) {
        // removeTab does not delete the page, so the hidden designer can be shown again later.
        tabWidget->removeTab(tab);
    }
}

void ProjectGUI::refreshNames()
{
    for (Designer* designer : designers) {
        // Designers without a tab are skipped; a hidden one picks up its current name when
        // addDesigner places it again.
        const int tab = tabOf(designer);
        if (tab >= 0)
            tabWidget->setTabText(tab, designer->getDesignerName());
    }
    emit sigRefreshProjectNames();
}

void ProjectGUI::settingsChage()
{
    applyTabPosition();
}

void ProjectGUI::applyTabPosition()
{
    const QVariant value = Settings::getInstance()->getValue(tabPositionKey);
    const int position =
        value.userType() == qMetaTypeId<SelectionList>() ? value.value<SelectionList>().getCurrent() : value.toInt();
    // The tab positions run from North = 0 to East = 3. A value of 4 is logged and the present
    // position stays, which in the constructor is South.
    if (position < QTabWidget::North || position > QTabWidget::East) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Brak obsługi ") + tabPositionKey);
        return;
    }
    tabWidget->setTabPosition(QTabWidget::TabPosition(position));
}

void ProjectGUI::parseSheetPagesMenu(QMenu* menu)
{
    if (!menu)
        return;
    using PageSignal = void (ProjectGUI::*)();
    // Maps the object names of the menu's actions to page signals, so renaming an action in the
    // form needs the same change here. The table is built once and serves all pages.
    static const QHash<QString, PageSignal> table = {
        {QStringLiteral("actionSheetPagesAddNew"), &ProjectGUI::sigAddNewPage},
        {QStringLiteral("actionSheetPagesRemoveCurrent"), &ProjectGUI::sigRemoveCurrentPage},
        {QStringLiteral("actionSheetPagesNext"), &ProjectGUI::sigNextPage},
        {QStringLiteral("actionSheetPagesPrevious"), &ProjectGUI::sigPreviousPage},
        {QStringLiteral("actionSheetPagesLast"), &ProjectGUI::sigLastPage},
        {QStringLiteral("actionSheetPagesFirst"), &ProjectGUI::sigFirstPage},
    };
    for (QAction* action : menu->actions()) {
        const auto found = table.constFind(action->objectName());
        if (found == table.constEnd()) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Nie znaleziono przycisku: %1").arg(action->objectName()));
            continue;
        }
        // Each action is joined straight to a signal, and its checked argument is dropped. The
        // unique connection lets the same menu be passed again without turning two pages on one
        // click.
        connect(action, &QAction::triggered, this, found.value(), Qt::UniqueConnection);
    }
}

DesignerSheetTool* ProjectGUI::getDesignerSheetTool(DesignerSheet* designer) const
{
    // Null for a sheet designer that was never placed here or has been destroyed. The tool remains
    // owned by this class, so callers must not delete it.
    return sheetTools.value(designer, nullptr);
}
