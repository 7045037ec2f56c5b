/*
 * Three kinds of option panel, in which a hash ties each button to a QVariant, so callers deal in
 * keys and values and seldom in widgets. User input runs from the button or its group into a slot,
 * which looks the value up and emits the panel's own signal if that value is valid. The setters
 * change buttons with the panel's signals blocked, so a toggle they cause goes no further than the
 * slot. The category panel also flows its buttons into rows, again after each addition or resize,
 * and keeps rows, rowStarts and laidOut in step to tell when a rebuild can be skipped.
 */
#include "gui/toolbox/component/cfilters.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

// ---- CCategories

CCategories::CCategories(QWidget* parent) : CTool(parent)
{
    init();
}

CCategories::CCategories(QString title, QWidget* parent) : CTool(parent)
{
    setTitle(title);
    init();
}

void CCategories::init()
{
    turnOffGroup();
    mainLayout = new QVBoxLayout(this);
    buttonGroup = new QButtonGroup(this);
    buttonGroup->setExclusive(true);
    connect(buttonGroup, qOverload<QAbstractButton*, bool>(&QButtonGroup::buttonToggled), this,
            &CCategories::slotButtonToggled);
}

void CCategories::addCategory(QString text, QVariant key)
{
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setToolTip(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setCheckable(true);
    // The ignored policy lets a row shrink below the width of its texts, so the panel can be made
    // narrower and flow again; refresh() caps the other direction with a maximum width.
    QSizePolicy policy = button->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    button->setSizePolicy(policy);
    buttonGroup->addButton(button);
    buttons.append(button);
    keys.insert(button, key);
    // The button count now differs from laidOut, so this call rebuilds the rows.
    refresh();
}

void CCategories::clearCategories()
{
    const QSignalBlocker blocker(this);
    for (QAbstractButton* button : buttons) {
        // Hidden at once but deleted later by the event loop, so a call made from a handler of the
        // button's own signal does not destroy the sender while it is still in use.
        buttonGroup->removeButton(button);
        button->hide();
        button->deleteLater();
    }
    buttons.clear();
    keys.clear();
    for (QHBoxLayout* row : rows) {
        // The row is detached first, so that mainLayout keeps no pointer to a deleted layout.
        mainLayout->removeItem(row);
        delete row;
    }
    rows.clear();
    rowStarts.clear();
    laidOut = 0;
}

void CCategories::setCurrentCategory(QVariant key)
{
    // Blocks this panel and not the group, so the group still unchecks the previous button. A key
    // that no button has leaves the selection as it was.
    const QSignalBlocker blocker(this);
    for (QAbstractButton* button : buttons)
        if (keys.value(button) == key)
            button->setChecked(true);
}

// Greedy line breaking that touches no layout. With width 200, spacing 6 and three hints of 90,
// the first two buttons bring used to 192 and the third would reach 288, so the result is {0, 2}.
// Without buttons it is {0}, which matches the single empty row that refresh() makes.
QList<int> CCategories::flow(int spacing) const
{
    QList<int> starts{0};
    int used = 0;
    int inRow = 0;
    const int available = width();
    for (int i = 0; i < buttons.size(); ++i) {
        const int w = buttons.at(i)->sizeHint().width();
        // The inRow test keeps a button wider than the panel from leaving an empty row before it.
        // refresh() breaks rows by the same condition; if the two differ, the comparison with
        // rowStarts no longer tells whether the rows are up to date.
        if (inRow > 0 && used + w + spacing >= available) {
            starts.append(i);
            used = w + spacing;
            inRow = 1;
        } else {
            used += spacing + w;
            ++inRow;
        }
    }
    return starts;
}

void CCategories::refresh()
{
    // A resize that leaves every button in its row changes nothing: the rows stay as they are.
    if (!rows.isEmpty() && laidOut == buttons.size() && flow(rows.first()->spacing()) == rowStarts) {
        // The hints can change without moving a row break, so the caps are renewed even here.
        for (QAbstractButton* button : buttons)
            button->setMaximumWidth(button->sizeHint().width());
        return;
    }
    // The old rows are emptied and deleted; their buttons go into the new rows below.
    for (QHBoxLayout* row : rows) {
        // takeAt() hands over the layout item, and deleting that leaves the button itself alive.
        while (row->count() > 0)
            delete row->takeAt(0);
        mainLayout->removeItem(row);
        delete row;
    }
    rows.clear();
    rowStarts = {0};
    laidOut = buttons.size();
    auto* row = new QHBoxLayout;
    // Added before its spacing is read below, because a row without a spacing of its own takes it
    // from the parent layout.
    static_cast<QVBoxLayout*>(mainLayout)->addLayout(row);
    rows.append(row);
    int used = 0;
    const int available = width();
    for (int i = 0; i < buttons.size(); ++i) {
        QAbstractButton* button = buttons.at(i);
        const int w = button->sizeHint().width();
        const int s = row->spacing();
        if (row->count() > 0 && used + w + s >= available) {
            row = new QHBoxLayout;
            static_cast<QVBoxLayout*>(mainLayout)->addLayout(row);
            rows.append(row);
            rowStarts.append(i);
            row->addWidget(button);
            used = w + s;
        } else {
            row->addWidget(button);
            used += s + w;
        }
        button->setMaximumWidth(w);
    }
}

void CCategories::resizeEvent(QResizeEvent* event)
{
    // width() already holds the new size when this event arrives, so the flow can be computed at
    // once.
    CTool::resizeEvent(event);
    refresh();
}

void CCategories::slotButtonToggled(QAbstractButton* button, bool checked)
{
    Q_UNUSED(checked)
    const QVariant key = keys.value(button);
    // A button without an entry in keys yields an invalid QVariant and is not reported.
    if (key.isValid())
        emit signalChangeCurrentButton(key);
}

// ---- CFilter

CFilter::CFilter(QWidget* parent) : CTool(parent)
{
    init();
}

CFilter::CFilter(QString title, QWidget* parent) : CTool(parent)
{
    setTitle(title);
    init();
}

void CFilter::init()
{
    turnOffGroup();
    layout = new QVBoxLayout(this);
}

void CFilter::addOption(QString text, QVariant value, bool checked)
{
    auto* box = new QCheckBox(text, this);
    // Set before the connection is made, which is what keeps adding a checked option silent.
    box->setChecked(checked);
    layout->addWidget(box);
    options.insert(box, value);
    connect(box, &QCheckBox::toggled, this, &CFilter::slotCheckboxToggled);
}

QList<QVariant> CFilter::getCurrentOptions() const
{
    QList<QVariant> values;
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        if (it.key()->isChecked())
            values << it.value();
    return values;
}

void CFilter::setCurrentOptions(QList<QVariant> values)
{
    const QSignalBlocker blocker(this);
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        it.key()->setChecked(values.contains(it.value()));
}

void CFilter::slotCheckboxToggled(bool checked)
{
    // Works only as the target of a signal: in a direct call sender() is null, the lookup gives an
    // invalid value and nothing is emitted.
    auto* box = qobject_cast<QAbstractButton*>(sender());
    const QVariant value = options.value(box);
    if (value.isValid())
        emit signalChangeOption(value, checked);
}

// ---- CRadioFilter

CRadioFilter::CRadioFilter(QWidget* parent) : CTool(parent)
{
    init();
}

CRadioFilter::CRadioFilter(QString title, QWidget* parent) : CTool(parent)
{
    setTitle(title);
    init();
}

void CRadioFilter::init()
{
    turnOffGroup();
    layout = new QVBoxLayout(this);
    buttonGroup = new QButtonGroup(this);
    buttonGroup->setExclusive(true);
    // Listens to releases and not to toggles, so checking a button from code reports nothing,
    // while releasing the option that is already chosen reports it again.
    connect(buttonGroup, qOverload<QAbstractButton*>(&QButtonGroup::buttonReleased), this,
            &CRadioFilter::slotRadioToggled);
}

void CRadioFilter::addOption(QString text, QVariant value)
{
    auto* button = new QRadioButton(text, this);
    layout->addWidget(button);
    options.insert(button, value);
    buttonGroup->addButton(button);
}

void CRadioFilter::clearOptions()
{
    for (auto it = options.cbegin(); it != options.cend(); ++it) {
        QAbstractButton* button = it.key();
        layout->removeWidget(button);
        // Leaves the group before the deferred deletion, so checkedButton() cannot return a
        // removed option in the meantime.
        buttonGroup->removeButton(button);
        button->hide();
        button->deleteLater();
    }
    options.clear();
}

QVariant CRadioFilter::getCurrentOption() const
{
    QAbstractButton* checked = buttonGroup->checkedButton();
    return checked ? options.value(checked) : QVariant();
}

void CRadioFilter::setCurrentOption(QVariant value)
{
    // A value that matches no option leaves the current choice in place.
    const QSignalBlocker blocker(this);
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        if (it.value() == value)
            it.key()->setChecked(true);
}

// Null when no option has the value, so callers need to test the result.
QAbstractButton* CRadioFilter::getOptionButton(const QVariant& value) const
{
    for (auto it = options.cbegin(); it != options.cend(); ++it)
        if (it.value() == value)
            return it.key();
    return nullptr;
}

void CRadioFilter::slotRadioToggled(QAbstractButton* button)
{
    const QVariant value = options.value(button);
    if (value.isValid())
        emit signalChangeOption(value);
}
