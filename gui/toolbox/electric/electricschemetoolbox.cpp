/*
 * Turns a designer's mouse and Shift signals into calls of virtual hooks that a concrete scheme
 * tool overrides. Control runs from a Designer signal to a fixed slot here and from there to the
 * hook, and deactivated() cuts or restores that path. Temporary commands gather in the command
 * manager while the tool works; close() confirms them as one step, and the destructor settles them
 * when close() has not run. The cancelled and closed flags tie these endings together, so they
 * must be set before the panel is destroyed.
 */
#include "gui/toolbox/electric/electricschemetoolbox.h"

#include "command/commandmanager.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/x/designer/designer.h"
#include "gui/toolbox/component/main/ccombotoolbox.h"
#include "gui/toolbox/titlestyle.h"

#include <QGuiApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// One source shared by every panel. Being a function-local static, it is built on first use, so a
// call made during static initialisation also finds it constructed. It starts empty.
ElectricSchemeToolBox::ModifiersSource& modifiersSource()
{
    static ElectricSchemeToolBox::ModifiersSource source;
    return source;
}

} // namespace

// A null designer is accepted: the panel then has no scheme and no designer connections. The plain
// pointers serve normal work, while the QPointer guards become null when their objects are
// destroyed, which is what the destructor tests. The active flag starts true because
// initializeConnect() runs here without a call of deactivated().
ElectricSchemeToolBox::ElectricSchemeToolBox(Designer* designer, CommandManager* commandManager, QWidget* parent)
    : TBChildWidget(designer, parent), designer(designer), commandManager(commandManager), active(true),
      designerGuard(designer), managerGuard(commandManager)
{
    if (designer) {
        designer->setRectangleSelection(false);
        scheme = designer->getElectricScheme();
    }
    // The layout installs itself on this widget, and the label and chooser have it as parent, so
    // Qt deletes them and the destructor does not.
    layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    titleLabel = new QLabel(this);
    panelstyle::applyTitleStyle(titleLabel);
    titleLabel->setScaledContents(false);
    titleLabel->setIndent(-1);
    layout->addWidget(titleLabel);
    toolBox = new CComboToolBox(this);
    layout->addWidget(toolBox);
    cancelled = false;
    connect(toolBox, &CComboToolBox::signalCurrentIndexChange, this,
            &ElectricSchemeToolBox::slotComboToolBoxChangeCurrent);
    initializeConnect();
}

ElectricSchemeToolBox::~ElectricSchemeToolBox()
{
    // Deleted without a close (its page went with its designer's tab, or the dock dropped it): the
    // temporary commands must not stay pending. While the designer lives on and the manager holds it
    // they become one step, as on OK; after Cancel, or while the designer is being taken down (a step
    // would point at it), they are rejected. A designer already destroyed leaves them alone: their
    // reversals would reach it.
    if (closed || !managerGuard || !designerGuard || managerGuard->temporaryCount() == 0)
        return;
    // Only this panel's previews: another panel's stay as they are.
    CommandManager::TemporaryOwnerScope owner(managerGuard.data(), this);
    // The title can still be read here, because child widgets are deleted by the QWidget
    // destructor, which runs after this body.
    if (!cancelled && managerGuard->isActive(designerGuard.data()))
        managerGuard->confirmTemporaryAsOne(titleLabel->text(), true, designerGuard.data());
    else
        managerGuard->rejectAllTemporary();
}

QString ElectricSchemeToolBox::getTitle() const
{
    return titleLabel->text();
}

void ElectricSchemeToolBox::setModifiersSource(ModifiersSource source)
{
    modifiersSource() = std::move(source);
}

Qt::KeyboardModifiers ElectricSchemeToolBox::keyboardModifiers()
{
    // An empty std::function tests false; calling it would throw. The fallback asks for the keys
    // held at this moment, not those recorded with the last input event.
    const auto& source = modifiersSource();
    return source ? source() : QGuiApplication::queryKeyboardModifiers();
}

bool ElectricSchemeToolBox::onlyShiftHeld()
{
    // Equality, not a bit test: Shift gives true, while Shift with Ctrl is a different combined
    // value and gives false.
    return keyboardModifiers() == Qt::ShiftModifier;
}

// UniqueConnection makes a repeated call harmless; a duplicate connection would deliver one click
// to the hook twice. The list must match the one in removeConnect().
void ElectricSchemeToolBox::initializeConnect()
{
    if (!designer)
        return;
    connect(designer, &Designer::signalClicked, this, &ElectricSchemeToolBox::slotDesignerLeftClick,
            Qt::UniqueConnection);
    connect(designer, &Designer::signalClickRelease, this, &ElectricSchemeToolBox::slotDesignerLeftClickRelease,
            Qt::UniqueConnection);
    connect(designer, &Designer::signalDragTo, this, &ElectricSchemeToolBox::slotDesignerDragTo, Qt::UniqueConnection);
    connect(designer, &Designer::signalMoveTo, this, &ElectricSchemeToolBox::slotDesignerMoveTo, Qt::UniqueConnection);
    connect(designer, &Designer::signalPressShift, this, &ElectricSchemeToolBox::slotDesignerPressShift,
            Qt::UniqueConnection);
    connect(designer, &Designer::signalReleaseShift, this, &ElectricSchemeToolBox::slotDesignerReleaseShift,
            Qt::UniqueConnection);
    connect(designer, &Designer::signalDoubleClicked, this, &ElectricSchemeToolBox::slotDesignerDoubleClick,
            Qt::UniqueConnection);
}

// A signal connected above but left out here would keep reaching the tool while it is inactive.
// The chooser's own connection is not cut, so page changes still arrive.
void ElectricSchemeToolBox::removeConnect()
{
    if (!designer)
        return;
    disconnect(designer, &Designer::signalClicked, this, &ElectricSchemeToolBox::slotDesignerLeftClick);
    disconnect(designer, &Designer::signalClickRelease, this, &ElectricSchemeToolBox::slotDesignerLeftClickRelease);
    disconnect(designer, &Designer::signalDragTo, this, &ElectricSchemeToolBox::slotDesignerDragTo);
    disconnect(designer, &Designer::signalMoveTo, this, &ElectricSchemeToolBox::slotDesignerMoveTo);
    disconnect(designer, &Designer::signalPressShift, this, &ElectricSchemeToolBox::slotDesignerPressShift);
    disconnect(designer, &Designer::signalReleaseShift, this, &ElectricSchemeToolBox::slotDesignerReleaseShift);
    disconnect(designer, &Designer::signalDoubleClicked, this, &ElectricSchemeToolBox::slotDesignerDoubleClick);
}

void ElectricSchemeToolBox::deactivated(bool deactivated)
{
    // Returns when the state would not change. With active true, deactivated(false) compares true
    // with true and leaves, so a repeated notice does not touch the designer's rectangle
    // selection.
    if (active == !deactivated)
        return;
    active = !deactivated;
    if (designer)
        designer->setRectangleSelection(deactivated);
    if (deactivated)
        removeConnect();
    else
        initializeConnect();
}

void ElectricSchemeToolBox::close()
{
    // Set before the commands are confirmed, so the destructor does not settle them a second time.
    closed = true;
    if (!cancelled && commandManager)
        commandManager->confirmTemporaryAsOne(titleLabel->text(), true, designer);
    // Deletion waits for the event loop, which lets a handler of this panel that is still on the
    // stack return normally.
    deleteLater();
}

void ElectricSchemeToolBox::cancel()
{
    // Only records the decision; close() and the destructor read it later.
    cancelled = true;
}

// The flag is ignored. The work goes to the virtual close(), which is the place for a derived tool
// to change how it finishes.
void ElectricSchemeToolBox::slotClose(bool force)
{
    Q_UNUSED(force)
    close();
}

void ElectricSchemeToolBox::slotCancel(bool force)
{
    Q_UNUSED(force)
    cancel();
}

void ElectricSchemeToolBox::forceCloseAfterAction()
{
    callOk();
}

void ElectricSchemeToolBox::slotComboToolBoxChangeCurrent(int current)
{
    comboToolBoxChangeCurrent(current);
}

// The connections name this slot and its siblings, not the hooks, so removeConnect() finds them
// whatever a derived tool overrides.
void ElectricSchemeToolBox::slotDesignerLeftClick(gp_Pnt point)
{
    designerLeftClick(point);
}

void ElectricSchemeToolBox::slotDesignerLeftClickRelease(gp_Pnt point)
{
    designerLeftClickRelease(point);
}

void ElectricSchemeToolBox::slotDesignerDragTo(gp_Pnt point)
{
    designerDragTo(point);
}

void ElectricSchemeToolBox::slotDesignerMoveTo(gp_Pnt point)
{
    designerMoveTo(point);
}

void ElectricSchemeToolBox::slotDesignerDoubleClick(gp_Pnt point)
{
    designerDoubleClick(point);
}

void ElectricSchemeToolBox::slotDesignerPressShift()
{
    designerPressShift();
}

void ElectricSchemeToolBox::slotDesignerReleaseShift()
{
    designerReleaseShift();
}

void ElectricSchemeToolBox::slotSettingsChange() {}
void ElectricSchemeToolBox::comboToolBoxChangeCurrent(int current)
{
    Q_UNUSED(current)
}
void ElectricSchemeToolBox::designerLeftClick(gp_Pnt point)
{
    Q_UNUSED(point)
}
void ElectricSchemeToolBox::designerLeftClickRelease(gp_Pnt point)
{
    Q_UNUSED(point)
}
void ElectricSchemeToolBox::designerDragTo(gp_Pnt point)
{
    Q_UNUSED(point)
}
void ElectricSchemeToolBox::designerMoveTo(gp_Pnt point)
{
    Q_UNUSED(point)
}

// Unlike the other designer hooks this one acts by default, so a tool that needs double clicks for
// itself must override it.
void ElectricSchemeToolBox::designerDoubleClick(gp_Pnt point)
{
    Q_UNUSED(point)
    callOk();
}

void ElectricSchemeToolBox::designerPressShift() {}
void ElectricSchemeToolBox::designerReleaseShift() {}
