/*
 * Builds a floating text editor and handles its resizing by mouse. Moves without the left button
 * choose the border zone and cursor, a press stores the starting point, moves with the button held
 * shift the edges of that zone, and the release ends the drag. The alignment buttons are kept
 * exclusive by hand, and their checked state is what the alignment getter reads. Entries of the
 * key menu are mapped back to their keys through a hash filled when the menu is built.
 */
#include "gui/widgets/texteditwidget.h"

#include "gui/widgets/movebar.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QSpacerItem>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Distance in pixels, inclusive and on both sides of an edge, at which the pointer catches that
// edge.
constexpr int borderWidth = 4;

QToolButton* makeAlignButton(QWidget* parent, const QString& icon, const QString& toolTip)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(icon));
    button->setToolTip(toolTip);
    button->setCheckable(true);
    return button;
}

} // namespace

TextEditWidget::TextEditWidget(QWidget* parent, bool flag, WidgetOptions options) : QWidget(parent)
{
    Q_UNUSED(flag)
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only while a button is held, and no zone would be
    // chosen before the press.
    setMouseTracking(true);

    textEdit = new QTextEdit(this);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    keysButton = new QToolButton(this);
    keysButton->setArrowType(Qt::DownArrow);
    keysButton->setPopupMode(QToolButton::InstantPopup);
    leftButton = makeAlignButton(this, QStringLiteral(":icons/img/ico/a_left.png"), tr("Align left"));
    centerButton = makeAlignButton(this, QStringLiteral(":icons/img/ico/a_center.png"), tr("Align center"));
    rightButton = makeAlignButton(this, QStringLiteral(":icons/img/ico/a_right.png"), tr("Align right"));
    // Agrees with getAlignment, which answers left unless another button is checked.
    leftButton->setChecked(true);

    auto* alignRow = new QWidget(this);
    auto* alignLayout = new QHBoxLayout(alignRow);
    alignLayout->setContentsMargins(0, 0, 0, 0);
    alignLayout->addWidget(leftButton);
    alignLayout->addWidget(centerButton);
    alignLayout->addWidget(rightButton);
    alignLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* bottomRow = new QWidget(this);
    auto* bottomLayout = new QHBoxLayout(bottomRow);
    bottomLayout->addWidget(keysButton);
    bottomLayout->addWidget(buttonBox);

    auto* bar = new MoveBar(this);
    bar->setFixedHeight(20);
    bar->setStyleSheet(QStringLiteral("background-color: rgb(128, 128, 128)"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar);
    layout->addWidget(alignRow);
    layout->addWidget(textEdit);
    layout->addWidget(bottomRow);

    setGeometry(0, 0, minimumResizeWidth, minimumResizeHeight);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &TextEditWidget::buttonOkClicked);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &TextEditWidget::buttonCancelClicked);
    connect(textEdit, &QTextEdit::textChanged, this, &TextEditWidget::textChanged);
    // The clicked signal comes from the user's clicks and not from setChecked, so alignClicked can
    // set the buttons without calling itself again.
    for (QToolButton* button : {leftButton, centerButton, rightButton})
        connect(button, &QToolButton::clicked, this, &TextEditWidget::alignClicked);

    textEdit->setFocus();
    // Focus given to the editor as a whole goes on to the text field.
    setFocusProxy(textEdit);
    resizing = false;
    zone = NONE;

    // The row is merely hidden: its buttons exist either way, so setAlignment and getAlignment
    // work without the option.
    if (!(options & ALIGNMENT_BUTTONS))
        alignRow->hide();
}

void TextEditWidget::buttonOkClicked()
{
    emit signalButtonOkClicked();
}

void TextEditWidget::buttonCancelClicked()
{
    emit signalButtonCancelClicked();
}

void TextEditWidget::textChanged()
{
    emit signalTextChanged(textEdit->toPlainText());
}

// QTextEdit guesses the format here, so text that looks like HTML is shown as rich text, while
// text() gives back plain text without the markup.
void TextEditWidget::setText(const QString& value)
{
    textEdit->setText(value);
}

QString TextEditWidget::text() const
{
    return textEdit->toPlainText();
}

void TextEditWidget::clear()
{
    textEdit->setText(QString());
}

void TextEditWidget::alignClicked(bool checked)
{
    auto* sender = qobject_cast<QToolButton*>(QObject::sender());
    if (!sender)
        return;
    // A checkable button has already toggled when this slot runs, so unchecked means that the
    // active button was clicked again. It is checked once more, which keeps one alignment chosen.
    if (!checked) {
        sender->setChecked(true);
        return;
    }
    for (QToolButton* button : {leftButton, centerButton, rightButton})
        button->setChecked(false);
    sender->setChecked(true);
    if (sender == centerButton)
        alignWholeText(Qt::AlignHCenter);
    else if (sender == rightButton)
        alignWholeText(Qt::AlignRight);
    else
        alignWholeText(Qt::AlignLeft);
}

void TextEditWidget::setAlignment(Qt::Alignment alignment)
{
    leftButton->setChecked(alignment == Qt::AlignLeft);
    centerButton->setChecked(alignment == Qt::AlignHCenter);
    rightButton->setChecked(alignment == Qt::AlignRight);
    alignWholeText(alignment);
}

// Reads the buttons, not the format of the text under the cursor.
Qt::Alignment TextEditWidget::getAlignment() const
{
    if (centerButton->isChecked())
        return Qt::AlignHCenter;
    if (rightButton->isChecked())
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

void TextEditWidget::alignWholeText(Qt::Alignment alignment)
{
    // This is a copy of the editor's cursor, so selecting the document does not show until the
    // cursor is set back, and by then the selection is cleared. The caret ends up at the end of
    // the text.
    QTextCursor cursor = textEdit->textCursor();
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignment);
    // Merging changes the alignment alone and keeps the other block properties, such as margins.
    cursor.mergeBlockFormat(format);
    cursor.clearSelection();
    textEdit->setTextCursor(cursor);
}

void TextEditWidget::setKeysMenu(const QStringList& keys, const QStringList& descriptions)
{
    auto* menu = new QMenu(keysButton);
    // The shorter list decides: three keys with two descriptions give two entries.
    const int count = qMin(keys.size(), descriptions.size());
    for (int i = 0; i < count; ++i) {
        const QString entry = QStringLiteral("$") + keys.at(i) + QStringLiteral("$ - ") + descriptions.at(i);
        // The entry's text is how keyClicked finds the key again: key "D" with description "Width"
        // gives "$D$ - Width", which leads back to "D".
        keysOfEntries.insert(entry, keys.at(i));
        QAction* action = menu->addAction(entry);
        connect(action, &QAction::triggered, this, &TextEditWidget::keyClicked);
    }
    QMenu* previous = keysButton->menu();
    keysButton->setMenu(menu);
    // The button does not own a menu set on it, so the replaced one is deleted here, but only if
    // it was created as the button's child. The deletion is deferred, so a menu still handling an
    // event stays valid until control returns to the event loop.
    if (previous && previous->parent() == keysButton)
        previous->deleteLater();
}

void TextEditWidget::keyClicked()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const QString key = keysOfEntries.value(action->text());
    // Selected text is replaced by the insertion.
    if (!key.isEmpty())
        textEdit->insertPlainText(QStringLiteral("$") + key + QStringLiteral("$"));
}

void TextEditWidget::setPosition(const QPoint& point)
{
    move(point);
}

// Corners are tested within the left and right strips, before the plain top and bottom edges. At
// 250 x 200 the point (2, 198) is BOTTOM_LEFT, (248, 100) is RIGHT, (100, 3) is TOP and (100, 100)
// is NONE.
int TextEditWidget::zoneAt(const QPoint& position) const
{
    const int x = position.x();
    const int y = position.y();
    const int w = width();
    const int h = height();
    if (qAbs(x) <= borderWidth) {
        if (qAbs(y) <= borderWidth)
            return TOP_LEFT;
        if (qAbs(y - h) <= borderWidth)
            return BOTTOM_LEFT;
        return LEFT;
    }
    if (qAbs(x - w) <= borderWidth) {
        if (qAbs(y) <= borderWidth)
            return TOP_RIGHT;
        if (qAbs(y - h) <= borderWidth)
            return BOTTOM_RIGHT;
        return RIGHT;
    }
    if (qAbs(y) <= borderWidth)
        return TOP;
    if (qAbs(y - h) <= borderWidth)
        return BOTTOM;
    return NONE;
}

void TextEditWidget::mouseMoveEvent(QMouseEvent* event)
{
    // While the left button is up, each move only prepares a drag: it sets the zone and the
    // matching cursor.
    if (!(event->buttons() & Qt::LeftButton)) {
        zone = zoneAt(event->pos());
        switch (zone) {
        case LEFT:
        case RIGHT:
            setCursor(Qt::SizeHorCursor);
            break;
        case TOP:
        case BOTTOM:
            setCursor(Qt::SizeVerCursor);
            break;
        case TOP_LEFT:
        case BOTTOM_RIGHT:
            setCursor(Qt::SizeFDiagCursor);
            break;
        case TOP_RIGHT:
        case BOTTOM_LEFT:
            setCursor(Qt::SizeBDiagCursor);
            break;
        default:
            setCursor(Qt::ArrowCursor);
            break;
        }
        // Decided while hovering, not on the press, so a drag resizes from the zone found by the
        // last move before it.
        resizing = zone != NONE;
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (!resizing || !parentWidget())
        return;
    const QPoint position = mapToParent(event->pos());
    // Outside the parent nothing changes, not even lastPosition, so when the pointer returns the
    // next offset covers the whole distance missed.
    if (!parentWidget()->rect().contains(position))
        return;
    // Measured in parent coordinates, because the widget's own origin shifts when its left or top
    // edge is dragged.
    const QPoint offset = position - lastPosition;
    QRect geometry = this->geometry();
    // Each setter moves one edge and leaves the opposite one in place: with left 100 and width
    // 300, an offset of -10 gives left 90 and width 310. A corner zone passes two of these tests,
    // one per axis.
    if (zone == LEFT || zone == TOP_LEFT || zone == BOTTOM_LEFT)
        geometry.setLeft(geometry.left() + offset.x());
    if (zone == RIGHT || zone == TOP_RIGHT || zone == BOTTOM_RIGHT)
        geometry.setRight(geometry.right() + offset.x());
    if (zone == TOP || zone == TOP_LEFT || zone == TOP_RIGHT)
        geometry.setTop(geometry.top() + offset.y());
    if (zone == BOTTOM || zone == BOTTOM_LEFT || zone == BOTTOM_RIGHT)
        geometry.setBottom(geometry.bottom() + offset.y());
    lastPosition = position;
    if (geometry.width() < minimumResizeWidth)
        geometry.setWidth(minimumResizeWidth);
    if (geometry.height() < minimumResizeHeight)
        geometry.setHeight(minimumResizeHeight);
    setGeometry(geometry);
}

void TextEditWidget::mousePressEvent(QMouseEvent* event)
{
    // Stored in parent coordinates, as the move handler expects for its first offset.
    if (event->button() == Qt::LeftButton)
        lastPosition = mapToParent(event->pos());
    QWidget::mousePressEvent(event);
}

void TextEditWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Ends the drag; the next move without the button works out the zone afresh.
        resizing = false;
        zone = NONE;
        setCursor(Qt::ArrowCursor);
    }
    QWidget::mouseReleaseEvent(event);
}
