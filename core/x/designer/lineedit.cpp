/*
 * Two text fields, the second built on the first. The base field turns focus changes, left clicks
 * and the Escape, Return, Enter and Up keys into signals. The search field connects the entry and
 * exit signals to its own styling slots, which choose plain, red or green from the text and the
 * outcome last given to setFound. Every style goes through applyStyle, which adds the padding that
 * keeps the text clear of the two buttons, so updateSizeHint has to work that padding out before a
 * colour is set.
 */
#include "core/x/designer/lineedit.h"

#include "system/settings/settings.h"

#include <QAction>
#include <QActionGroup>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QToolButton>

// ---- LineEdit

LineEdit::LineEdit(QWidget* parent, bool focusSignals) : QLineEdit(parent), focusSignals(focusSignals) {}

LineEdit::~LineEdit() = default;

void LineEdit::focusInEvent(QFocusEvent* event)
{
    if (focusSignals)
        emit signalIn();
    QLineEdit::focusInEvent(event);
}

void LineEdit::focusOutEvent(QFocusEvent* event)
{
    if (focusSignals)
        emit signalOut();
    QLineEdit::focusOutEvent(event);
}

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With focus signals on, clearFocus already emits signalOut through focusOutEvent, so
        // listeners must cope with getting it twice for one key. The early return keeps the key
        // from QLineEdit, so returnPressed is not emitted for it.
        clearFocus();
        emit signalOut();
        return;
    case Qt::Key_Up:
        emit signalKeyUpPress();
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

void LineEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit signalIn();
    QLineEdit::mousePressEvent(event);
}

// ---- LineEditClear

namespace {

const QString buttonStyle = QStringLiteral("QToolButton { border: none; padding: 0px; }");

QString settingText(const char* key)
{
    return Settings::getInstance()->getValue(QString::fromLatin1(key)).toString();
}

} // namespace

LineEditClear::LineEditClear(QWidget* parent, bool focusSignals, int searchModes)
    : LineEdit(parent, focusSignals), searchModesShown(searchModes >= 1)
{
    clearButton = new QToolButton(this);
    clearButton->setIcon(QIcon(QStringLiteral(":/icons/img/ico/line_edit_clear_button.png")));
    clearButton->setCursor(Qt::ArrowCursor);
    clearButton->setStyleSheet(buttonStyle);
    clearButton->hide();

    searchModeButton = new QToolButton(this);
    searchModeButton->setIcon(QIcon(QStringLiteral(":/icons/img/ico/search_mode_button.png")));
    searchModeButton->setToolTip(tr("Option"));
    searchModeButton->setCursor(Qt::ArrowCursor);
    searchModeButton->setStyleSheet(buttonStyle);
    searchModeButton->setPopupMode(QToolButton::InstantPopup);

    modeGroup = new QActionGroup(this);
    // The modes combine; in an exclusive group, ticking one would clear the others.
    modeGroup->setExclusive(false);
    auto* menu = new QMenu(searchModeButton);
    const struct
    {
        int bit;
        const char* text;
        bool checked;
    } entries[] = {
        {SearchName, QT_TR_NOOP("Name"), true},
        {SearchKeyWords, QT_TR_NOOP("Key words"), true},
        {SearchCatalogNumber, QT_TR_NOOP("Catalog number"), false},
    };
    // Passing 7 creates three actions but ticks two, so getSearchModes starts at 1 + 2 = 3.
    for (const auto& e : entries) {
        if (!(searchModes & e.bit))
            continue;
        auto* action = new QAction(tr(e.text), modeGroup);
        action->setCheckable(true);
        action->setChecked(e.checked);
        action->setData(e.bit);
        menu->addAction(action);
        modes.insert(e.bit, action);
    }
    searchModeButton->setMenu(menu);

    updateSizeHint(searchModesShown);

    connect(clearButton, &QToolButton::clicked, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &LineEditClear::updateCloseButton);
    // The group's triggered signal comes from a choice in the menu, not from setChecked, so
    // setSearchMode and setSearchModes change the ticks without emitting sigSearchModeChange.
    connect(modeGroup, &QActionGroup::triggered, this, [this](QAction*) { emit sigSearchModeChange(); });
    connect(this, &QLineEdit::textChanged, this, &LineEditClear::slotTexChanged);
    connect(this, &LineEdit::signalIn, this, &LineEditClear::slotSearchFocusIn);
    connect(this, &LineEdit::signalOut, this, &LineEditClear::slotSearchFocusOut);
}

LineEditClear::~LineEditClear() = default;

int LineEditClear::getSearchModes() const
{
    int sum = 0;
    for (QAction* action : modes)
        if (action->isChecked())
            sum += action->data().toInt();
    return sum;
}

bool LineEditClear::isSearchMode(int mode) const
{
    QAction* action = modes.value(mode, nullptr);
    return action && action->isChecked();
}

void LineEditClear::setSearchMode(int mode, bool checked)
{
    if (QAction* action = modes.value(mode, nullptr))
        action->setChecked(checked);
}

void LineEditClear::setSearchModes(int modesToSet, bool checked)
{
    // With modesToSet 5 this sets bits 1 and 4; a bit without an action is skipped by
    // setSearchMode.
    for (int bit = 1; bit <= 32; bit <<= 1)
        if (modesToSet & bit)
            setSearchMode(bit, checked);
}

void LineEditClear::disableSearchModes()
{
    updateSizeHint(false);
}

void LineEditClear::setFound(bool value)
{
    // The outcome is kept because slotSearchFocusOut reads it later: a successful search turns
    // green when signalOut arrives, not here.
    found = value;
    if (value)
        applyPlainStyle();
    else
        applyRedStyle();
}

void LineEditClear::updateFocus()
{
    if (hasFocus())
        slotSearchFocusIn();
    else
        slotSearchFocusOut();
}

void LineEditClear::updateCloseButton(const QString& text)
{
    clearButton->setVisible(!text.isEmpty());
}

void LineEditClear::slotTexChanged(const QString& s)
{
    if (s.isEmpty())
        applyPlainStyle();
}

void LineEditClear::slotSearchFocusIn()
{
    // A failed search keeps its red on entry; emptying the field clears it through slotTexChanged.
    if (!text().isEmpty() && found)
        applyPlainStyle();
}

void LineEditClear::slotSearchFocusOut()
{
    if (text().isEmpty())
        return;
    if (found)
        applyGreenStyle();
    else
        applyRedStyle();
}

void LineEditClear::applyStyle(const QString& colours)
{
    // Each call replaces the whole sheet, so the padding has to be repeated with the colours;
    // otherwise the text would run under the buttons.
    setStyleSheet(QStringLiteral("QLineEdit { %1 %2 }").arg(colours, padding));
}

void LineEditClear::applyPlainStyle()
{
    applyStyle(QString());
}

void LineEditClear::applyRedStyle()
{
    found = false;
    // The fragments are joined with nothing between them, so each stored text has to end its own
    // declaration with a semicolon.
    applyStyle(settingText("Style.search.empty.border") + settingText("Style.search.empty.background-color") +
               settingText("Style.search.empty.border-radius"));
}

void LineEditClear::applyGreenStyle()
{
    found = true;
    if (text().isEmpty())
        return;
    applyStyle(settingText("Style.search.with.text.focus.out.border") +
               settingText("Style.search.with.text.focus.out.background-color") +
               settingText("Style.search.with.text.focus.out.border-radius"));
}

void LineEditClear::updateSizeHint(bool modesShown)
{
    int mw = 0;
    int mh = 0;
    if (modesShown) {
        const QSize ms = searchModeButton->sizeHint();
        mw = ms.width();
        mh = ms.height();
    } else {
        searchModeButton->hide();
    }
    searchModesShown = modesShown;
    const int f = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize cs = clearButton->sizeHint();
    // With a frame of 1, a mode button 20 wide and a clear button 16 wide, this gives 22px left
    // and 18px right; without the mode button the left padding falls to 2px.
    padding = QStringLiteral("padding-left: %1px; padding-right: %2px;").arg(f + mw + 1).arg(f + cs.width() + 1);
    // The sheet has to be set first, since minimumSizeHint takes its padding into account. This
    // also drops a red or green colour until the next restyle.
    applyPlainStyle();
    const QSize ss = minimumSizeHint();
    setMinimumSize(qMax(ss.width(), mh + cs.height() + 2 * f + 2),
                   qMax(ss.height(), qMax(cs.height() + 2 * f + 2, mh + 2 * f + 2)));
}

void LineEditClear::resizeEvent(QResizeEvent* event)
{
    LineEdit::resizeEvent(event);
    const QRect r = rect();
    const int f = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize cs = clearButton->sizeHint();
    // QRect::bottom() is one less than the height here, hence the + 1: in a field 24 high, a
    // button 16 high sits at y = (24 - 16) / 2 = 4.
    clearButton->move(r.right() - f - cs.width(), (r.bottom() + 1 - cs.height()) / 2);
    const QSize ms = searchModesShown ? searchModeButton->sizeHint() : QSize(0, 0);
    searchModeButton->move(r.left() + f, (r.bottom() + 1 - ms.height()) / 2);
}
