/*
 * Builds the scrollable frame around a tool panel, or a form of value editors over Factor objects,
 * with a row of buttons chosen by flags. A press on Save, Close, OK or Cancel passes the call on
 * to the panel, if there is one, and then emits signalClose. In a form the editors change their
 * factors as the user works, so Cancel has to undo the changes while OK has nothing left to store.
 * factorOrder and factorWidgets, filled while the form is built, drive both the undoing and the
 * reloading of the editors.
 */
#include "gui/toolbox/tbwidget.h"

#include "gui/toolbox/component/cslider.h"
#include "gui/toolbox/factor.h"
#include "gui/toolbox/tbchildwidget.h"
#include "gui/toolbox/titlestyle.h"
#include "gui/widgets/comboboxwidget.h"
#include "gui/widgets/qtoverload/pushbutton.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QAction>
#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdarg>

namespace {

// One possible button: the flag that selects it, its untranslated label, its icon path or null for
// none, and its slot in SLOT form. The slot is null for Close, which createButtons connects
// through a lambda.
struct ButtonEntry
{
    int flag;
    const char* text;
    const char* icon;
    const char* slot;
};

// Placement order of the row.
const ButtonEntry buttonTable[] = {
    {TBWidget::ButtonSave, QT_TRANSLATE_NOOP("TBWidget", "Save"), ":/icons/img/ico/save.png", SLOT(slotSave())},
    {TBWidget::ButtonClose, QT_TRANSLATE_NOOP("TBWidget", "Close"), ":/icons/img/ico/close.png", nullptr},
    {TBWidget::ButtonOk, QT_TRANSLATE_NOOP("TBWidget", "OK"), ":/icons/img/ico/ok.png", SLOT(slotOK())},
    {TBWidget::ButtonCancel, QT_TRANSLATE_NOOP("TBWidget", "Cancel"), ":/icons/img/ico/cancel.png", SLOT(slotCancel())},
    {TBWidget::ButtonUser1, QT_TRANSLATE_NOOP("TBWidget", "USR1"), nullptr, SLOT(slotUSR1())},
    {TBWidget::ButtonUser2, QT_TRANSLATE_NOOP("TBWidget", "USR2"), nullptr, SLOT(slotUSR2())},
    {TBWidget::ButtonUser3, QT_TRANSLATE_NOOP("TBWidget", "USR3"), nullptr, SLOT(slotUSR3())},
};

// Logged both for a null factor and for a type the switch does not handle; in either case the form
// is built without that editor.
const QString unknownFactorType = QStringLiteral(
    "Niezdefiniowany typ QVariant (Factor) w metodzie: TBWidget::TBWidget(QDialogButtonBox::StandardButtons "
    "setbuttons, int count, Factor *setfactor ...)");

/// The view of a tool panel: never narrower than the panel it shows, so that the tool dock widens to the
/// panel's width in every language instead of hiding its right-hand side (buttons, tabs) past the view's edge.
/// It scrolls up and down only.
class PanelScrollArea : public QScrollArea
{
public:
    explicit PanelScrollArea(QWidget* parent) : QScrollArea(parent)
    {
        // The content follows the width of the view, so hiding the horizontal bar cuts nothing off
        // as long as the view gets at least the width that minimumSizeHint asks for.
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    void setPanel(QWidget* panel)
    {
        // The area takes ownership of the panel here, and eventFilter compares the sender of an
        // event with this widget.
        setWidget(panel);
        panel->installEventFilter(this);
    }

    QSize minimumSizeHint() const override
    {
        QSize hint = QScrollArea::minimumSizeHint();
        // Without a panel the base hint stands. With one, a panel at least 200 wide, a frame of 1
        // and a scroll bar of 15 need 200 + 2 + 15 = 217, which replaces a smaller base width. The
        // height stays as the base class gave it.
        if (QWidget* panel = widget()) {
            // Room for the vertical scroll bar as well: a taller panel shows it beside itself.
            const int needed =
                panel->minimumSizeHint().width() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
            hint.setWidth(std::max(hint.width(), needed));
        }
        return hint;
    }

    // The preferred size may not fall below the minimum either, so a layout that goes by the
    // preferred size still leaves room for the whole panel.
    QSize sizeHint() const override { return QScrollArea::sizeHint().expandedTo(minimumSizeHint()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The panel's layout changed (a page turned, a font set by a style sheet): the dock asks anew.
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        // The event is passed on because QScrollArea follows the size of its widget through the
        // same filter.
        return QScrollArea::eventFilter(watched, event);
    }
};

} // namespace

TBWidget::TBWidget(EditWidgetType type, int buttons, TBChildWidget* panel, QWidget* parent)
    : QWidget(parent), sourceWidget(panel), editWidgetType(type)
{
    // A null panel is allowed and gives a frame with buttons only; the slots that forward to the
    // panel test for it as well. Adding the panel to contentLayout later moves it from the frame
    // to contentWidget, which is still inside the frame.
    if (panel)
        panel->setParent(this);
    setObjectName(QStringLiteral("TBWidget"));
    if (panel) {
        // Connected before the buttons exist: a call that comes too early finds no button in the
        // map and does nothing.
        connect(panel, &TBChildWidget::signalCallVisibleButton, this, &TBWidget::slotCallSetVisibleButton);
        connect(panel, &TBChildWidget::signalCallEnableButton, this, &TBWidget::slotCallSetEnableButton);
    }
    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    auto* view = new PanelScrollArea(this);
    scrollArea = view;
    frameLayout->addWidget(scrollArea);
    contentWidget = new QWidget();
    contentLayout = new QVBoxLayout(contentWidget);
    contentLayout->setContentsMargins(2, 2, 2, 2);
    if (panel)
        contentLayout->addWidget(panel);
    createButtons(buttons, contentLayout);
    // Takes up the spare height under the buttons. The layout owns it from the next line on, so
    // removeSpaceritem has to detach it before deleting it.
    bottomSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
    contentLayout->addItem(bottomSpacer);
    view->setPanel(contentWidget);
    // Only the factor form keeps these.
    scrollArea = nullptr;
    // Only the members are cleared; the widgets live on in the frame's child tree. contentLayout
    // and bottomSpacer stay set because removeSpaceritem works on them.
    contentWidget = nullptr;
}

TBWidget::TBWidget(Designer* designer, QWidget* parent, QString title, void* data, int buttons, int count, ...)
    : QWidget(parent), data(data)
{
    Q_UNUSED(designer)
    setObjectName(QStringLiteral("TBWidget"));
    outerLayout = new QVBoxLayout(this);
    outerLayout->setContentsMargins(2, 2, 2, 2);
    auto* view = new PanelScrollArea(this);
    scrollArea = view;
    outerLayout->addWidget(scrollArea);
    contentWidget = new QWidget();
    contentLayout = new QVBoxLayout(contentWidget);
    contentLayout->setContentsMargins(2, 2, 2, 2);

    titleLabel = new QLabel(title, contentWidget);
    panelstyle::applyTitleStyle(titleLabel);
    contentLayout->addWidget(titleLabel);

    // The arguments carry no type or number of their own, so the caller must pass exactly count
    // pointers of type Factor*; a count that is too high reads past them. A null Factor* is
    // accepted and logged by createFactorEditor.
    va_list factors;
    va_start(factors, count);
    for (int i = 0; i < count; ++i) {
        Factor* factor = va_arg(factors, Factor*);
        createFactorEditor(factor);
    }
    va_end(factors);

    createButtons(buttons, contentLayout);
    bottomSpacer = new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
    contentLayout->addItem(bottomSpacer);
    view->setPanel(contentWidget);
}

TBWidget::~TBWidget() = default;

// Walks the whole table and keeps the entries whose bit is set, so the table and not the caller
// fixes the order: ButtonOk | ButtonCancel | ButtonSave gives Save, OK, Cancel.
void TBWidget::createButtons(int buttons, QBoxLayout* layout)
{
    auto* row = new QWidget(this);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(2);
    rowLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (const ButtonEntry& entry : buttonTable) {
        if (!(buttons & entry.flag))
            continue;
        auto* button = new QToolButton(row);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        if (entry.icon)
            button->setIcon(QIcon(QString::fromLatin1(entry.icon)));
        // The label was marked for translation in the table under this class's context, which is
        // where tr looks it up.
        button->setText(tr(entry.text));
        rowLayout->addWidget(button);
        buttonsByFlag.insert(entry.flag, button);
        // slotClose has no default for force, so a slot string without arguments would not match
        // it; the lambda supplies false. The other slots are connected in their form without
        // arguments, which leaves force at false.
        if (entry.flag == ButtonClose)
            connect(button, &QToolButton::clicked, this, [this] { slotClose(false); });
        else
            connect(button, SIGNAL(clicked()), this, entry.slot);
    }
    layout->addWidget(row);
}

void TBWidget::createFactorEditor(Factor* factor)
{
    if (!factor) {
        ZOK_LOG(EMessage::WARN, unknownFactorType);
        return;
    }
    QWidget* editor = nullptr;
    const QVariant current = factor->getVariant();
    switch (factor->getType()) {
    case Factor::IntegerFactor: {
        contentLayout->addWidget(new QLabel(factor->getDescribe(), contentWidget));
        auto* spin = new QSpinBox(contentWidget);
        spin->setRange(-999999, 999999);
        // Set before the connection is made, so filling the editor does not count as a change of
        // the factor. The spin box clamps to its range: a value of 1500000 would show as 999999.
        spin->setValue(current.toInt());
        connect(spin, SIGNAL(valueChanged(int)), factor, SLOT(intChange(int)));
        editor = spin;
        break;
    }
    case Factor::TextFactor: {
        contentLayout->addWidget(new QLabel(factor->getDescribe(), contentWidget));
        auto* line = new QLineEdit(current.toString(), contentWidget);
        connect(line, SIGNAL(textChanged(QString)), factor, SLOT(stringChange(QString)));
        editor = line;
        break;
    }
    case Factor::ColorFactor: {
        contentLayout->addWidget(new QLabel(factor->getDescribe(), contentWidget));
        auto* button = new PushButton(contentWidget);
        button->setStyleSheet(Factor::colorStyleSheet(current.value<QColor>()));
        connect(button, &PushButton::signalClicked, factor, &Factor::colorChange);
        editor = button;
        break;
    }
    case Factor::SliderFactor: {
        auto* slider = new CSlider(current.toInt(), 0, factor->getMax(), 1, contentWidget, factor->getDescribe(),
                                   QString(), QString());
        connect(slider, SIGNAL(signalValueChange(int)), factor, SLOT(intChange(int)));
        // A slider reports a change through signalChange of the form as well as through its
        // factor; the other kinds of editor report through the factor alone.
        connect(slider, SIGNAL(signalValueChange(int)), this, SIGNAL(signalChange()));
        editor = slider;
        break;
    }
    case Factor::SliderGroupFactor: {
        contentLayout->addWidget(new QLabel(factor->getDescribe(), contentWidget));
        // Each entry gets a slider that writes to that entry, but the group itself is what goes
        // into factorOrder. factorWidgets keeps one widget for a key, so the group leads to its
        // last slider. A null list leaves just the label and the spacing.
        if (QList<Factor*>* entries = factor->getFactors()) {
            for (Factor* entry : *entries) {
                auto* slider = new CSlider(entry->getVariant().toInt(), 0, entry->getMax(), 1, contentWidget,
                                           entry->getDescribe(), QString(), QString());
                connect(slider, SIGNAL(signalValueChange(int)), entry, SLOT(intChange(int)));
                connect(slider, SIGNAL(signalValueChange(int)), this, SIGNAL(signalChange()));
                contentLayout->addWidget(slider);
                factorWidgets.insert(factor, slider);
            }
        }
        contentLayout->addSpacing(10);
        if (!factorOrder.contains(factor))
            factorOrder.append(factor);
        break;
    }
    case Factor::ChoiceFactor: {
        // A factor without a list of choices gets an empty box.
        const QHash<QString, int> choices =
            factor->getPossibleVariants() ? *factor->getPossibleVariants() : QHash<QString, int>();
        // The editor object belongs to the form; it destroys its container unless the form did first.
        auto* combo = new ComboBoxWidget(factor->getDescribe(), choices, current.toInt());
        combo->setParent(this);
        combo->getLayout()->setContentsMargins(2, 2, 2, 2);
        QWidget* container = combo->getWidget();
        container->setParent(contentWidget);
        connect(combo, SIGNAL(signalValueChange(int)), factor, SLOT(intChange(int)));
        factorWidgets.insert(factor, container);
        // factorWidgets leads to the container, a plain widget; this property leads from there to
        // the ComboBoxWidget behind it, which reloadFactor needs to set the value.
        container->setProperty("comboBoxWidget", QVariant::fromValue(static_cast<QObject*>(combo)));
        editor = container;
        break;
    }
    default:
        // Returning from here skips the connections and the entry in factorOrder, so Cancel and
        // the reload slots pass this factor by.
        ZOK_LOG(EMessage::WARN, unknownFactorType);
        return;
    }

    // A group has been laid out and recorded in its own case and leaves editor null, which must
    // not reach addWidget.
    if (factor->getType() != Factor::SliderGroupFactor) {
        contentLayout->addWidget(editor);
        contentLayout->addSpacing(10);
        factorWidgets.insert(factor, editor);
        if (!factorOrder.contains(factor))
            factorOrder.append(factor);
    }
    connect(factor, &Factor::valueChange, this, &TBWidget::slotFactorChange);
    connect(factor, &Factor::signalReload, this, &TBWidget::reloadFactors);
    connect(factor, &Factor::signalReloadFactor, this, &TBWidget::reloadFactor);
}

QList<QToolButton*> TBWidget::getButtons() const
{
    return buttonsByFlag.values();
}

QList<QAction*> TBWidget::getButtonsAction() const
{
    QList<QAction*> actions;
    for (QToolButton* button : buttonsByFlag) {
        // isHidden looks at the button's own state; isVisible would also drop the buttons of a
        // frame that is not on the screen yet.
        if (button->isHidden())
            continue;
        auto* action = new QAction(button->icon(), button->text(), button);
        // The action is a snapshot: later changes of the button's text, icon or state do not reach
        // it. Every call makes new actions, which live as long as their button unless the caller
        // deletes them sooner.
        action->setEnabled(button->isEnabled());
        connect(action, &QAction::triggered, button, &QToolButton::click);
        actions.append(action);
    }
    return actions;
}

void TBWidget::removeSpaceritem()
{
    // A second call ends here, because the first one cleared the pointer.
    if (!bottomSpacer || !contentLayout)
        return;
    // removeItem only detaches the item and leaves its ownership to the caller, hence the delete
    // after it.
    contentLayout->removeItem(bottomSpacer);
    delete bottomSpacer;
    bottomSpacer = nullptr;
}

void TBWidget::callOk() {}
void TBWidget::callCancel() {}

void TBWidget::slotClose(bool force)
{
    // The panel acts before the signal goes out, while its page is still in place. Nothing is
    // touched after the emit, since a receiver may take the frame away.
    if (sourceWidget)
        sourceWidget->slotClose(force);
    emit signalClose(this);
}

void TBWidget::slotSave(bool force)
{
    slotClose(force);
}

void TBWidget::slotOK(bool force)
{
    slotClose(force);
}

void TBWidget::slotCancel(bool force)
{
    // A frame around a panel has no factors, so this does nothing there. The panel then hears
    // slotCancel before slotClose, because it acts in slotClose and must already know that the
    // work was cancelled.
    restoreFactors();
    if (sourceWidget) {
        sourceWidget->slotCancel(force);
        sourceWidget->slotClose(force);
    }
    emit signalClose(this);
}

void TBWidget::restoreFactors()
{
    for (Factor* factor : qAsConst(factorOrder)) {
        factor->clearChange();
        ObjectEdited* edited = factor->getObjectEdited();
        // The value is read after clearChange, so the test sees the restored kind and not the one
        // picked in the form. A factor without an edited object, one of another kind, or one
        // holding 24 lets the loop go on to the next factor.
        if (!edited || edited->getTypeObject() != ObjectEdited::MaterialKind || factor->getVariant().toInt() == 24)
            continue;
        // A named material type resets every coefficient; only the colour still needs restoring.
        for (Factor* other : qAsConst(factorOrder)) {
            ObjectEdited* otherEdited = other->getObjectEdited();
            if (otherEdited && otherEdited->getTypeObject() == ObjectEdited::MaterialColor) {
                other->clearChange();
                // The first colour factor found is cleared wherever it stands in the order; the
                // outer break then leaves the factors after the material kind alone.
                break;
            }
        }
        break;
    }
}

void TBWidget::slotFactorChange(Factor* factor)
{
    Q_UNUSED(factor)
    emit signalFactorChange();
}

void TBWidget::reloadFactors()
{
    for (Factor* factor : qAsConst(factorOrder)) {
        QWidget* editor = factorWidgets.value(factor);
        if (!editor)
            continue;
        // Sliders and colour buttons are refreshed here; the other kinds of editor keep what they
        // show.
        if (factor->getType() == Factor::SliderFactor) {
            factor->refreshValue();
            if (auto* slider = qobject_cast<CSlider*>(editor)) {
                // Without the blocker setPosition could emit signalValueChange, which would write
                // the value back into the factor and report it as a change made by the user.
                const QSignalBlocker blocker(slider);
                slider->setPosition(factor->getVariant().toInt());
            }
        } else if (factor->getType() == Factor::ColorFactor) {
            factor->refreshValue();
            editor->setStyleSheet(Factor::colorStyleSheet(factor->getVariant().value<QColor>()));
        }
    }
}

void TBWidget::reloadFactor(ObjectEdited::TypeObject typeObject)
{
    for (Factor* factor : qAsConst(factorOrder)) {
        ObjectEdited* edited = factor->getObjectEdited();
        if (!edited || edited->getTypeObject() != typeObject)
            continue;
        factor->refreshValue();
        QWidget* editor = factorWidgets.value(factor);
        if (!editor)
            continue;
        // An editor without the property gives a null object, and the cast of null is null, so
        // such a factor has its value refreshed while its editor is left as it is.
        if (auto* combo = qobject_cast<ComboBoxWidget*>(editor->property("comboBoxWidget").value<QObject*>())) {
            const QSignalBlocker blocker(combo);
            combo->setValue(factor->getVariant());
        }
    }
}

void TBWidget::slotCallSetVisibleButton(int flag, bool visible)
{
    // A flag without a button is ignored, so a panel may address a button that its frame was built
    // without.
    if (QToolButton* button = buttonsByFlag.value(flag, nullptr))
        button->setVisible(visible);
}

void TBWidget::slotCallSetEnableButton(int flag, bool enable)
{
    if (QToolButton* button = buttonsByFlag.value(flag, nullptr))
        button->setEnabled(enable);
}

void TBWidget::throwSpareButton()
{
    ZOK_THROW(0x40000000, 0x4000000, 0, QStringLiteral("Dopisac obsluge"));
}

void TBWidget::slotUSR1()
{
    throwSpareButton();
}

void TBWidget::slotUSR2()
{
    throwSpareButton();
}

void TBWidget::slotUSR3()
{
    throwSpareButton();
}
