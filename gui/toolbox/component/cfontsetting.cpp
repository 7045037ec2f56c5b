/*
 * A grid of controls for family, size, style, alignment and colours that together describe a font.
 * The widgets are the only store: getters read them directly and setters write to them, with no
 * separate font object kept in between. User changes in the controls are funnelled into one
 * signalChange without arguments, after which the receiver asks the getters. The flags decide
 * which rows are shown, but the controls are created in any case, so getters and setters also work
 * for hidden rows.
 */
#include "gui/toolbox/component/cfontsetting.h"

#include "gui/widgets/qtoverload/colorbutton.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/typeint.h"
#include "system/settings/types/variantselectionlist.h"
#include "system/system.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QToolButton>

namespace {

// Moves the buttons from the tool to a new row widget, so one grid cell holds them and hiding the
// row hides them all.
QWidget* buttonRow(QWidget* parent, const QList<QToolButton*>& buttons)
{
    auto* row = new QWidget(parent);
    auto* box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setAlignment(Qt::AlignLeft);
    for (QToolButton* button : buttons) {
        button->setParent(row);
        box->addWidget(button);
    }
    return row;
}

// Case-sensitive match of the whole text. The -1 for a missing text can go straight to
// setCurrentIndex(), where it means no current item.
int findExact(QComboBox* box, const QString& text)
{
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) == text)
            return i;
    return -1;
}

} // namespace

CFontSetting::CFontSetting(QWidget* parent, int flags) : CTool(parent)
{
    setTitle(tr("Font settings"));
    grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setColumnStretch(1, 1);
    Settings* settings = Settings::getInstance();

    // family
    auto* familyLabel = new QLabel(tr("Font "), this);
    fontBox = new QFontComboBox(this);
    fontBox->setEditable(true);
    System::filterAllowedFonts(fontBox);
    // Long family names would otherwise set the least width of the whole panel.
    fontBox->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    const QString family = settings->getValue(QStringLiteral("Project/Default font"))
                               .value<VariantSelectionList>()
                               .getCurrent()
                               .toString();
    // Looked up after the filter call, so the index fits the list as that call left it, and
    // selected before the connection below, so the default is not reported as a change.
    fontBox->setCurrentIndex(findExact(fontBox, family));
    connect(fontBox, &QComboBox::currentTextChanged, this, [this](const QString&) { emit signalChange(); });

    // size
    auto* sizeLabel = new QLabel(tr("Size "), this);
    sizeBox = new QComboBox(this);
    sizeBox->setEditable(true);
    // A typed size stays in the edit field and does not become a list entry.
    sizeBox->setInsertPolicy(QComboBox::NoInsert);
    const QList<int> sizes = QFontDatabase::standardSizes();
    if (!sizes.isEmpty())
        sizeBox->setValidator(new QIntValidator(sizes.first(), sizes.last(), sizeBox));
    // The default inline completion would extend a typed 1 to a longer number such as 10 inside
    // the field; the popup only offers the matches.
    if (QCompleter* completer = sizeBox->completer())
        completer->setCompletionMode(QCompleter::PopupCompletion);
    for (int size : sizes)
        sizeBox->addItem(QString::number(size));
    const int defaultSize = settings->getValue(QStringLiteral("Project/Default font size")).value<TypeInt>().getValue();
    // A default such as 13, which is not a standard size, is appended at the end; otherwise the
    // lookup below would give -1 and the field would start empty. The first entry stays the
    // smallest standard size, which getSize() relies on.
    if (!sizes.contains(defaultSize))
        sizeBox->addItem(QString::number(defaultSize));
    sizeBox->setCurrentIndex(findExact(sizeBox, QString::number(defaultSize)));
    // Follows the index and not the text, so a number being typed does not report after each
    // digit.
    connect(sizeBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) { emit signalChange(); });

    // style
    auto* styleLabel = new QLabel(tr("Style "), this);
    boldButton = styleButton(QStringLiteral("B"), tr("Bold"), QStringLiteral("font: 75 12pt \"Times New Roman\";"));
    italicButton =
        styleButton(QStringLiteral("I"), tr("Italic"), QStringLiteral("font: italic 12pt \"Times New Roman\";"));
    underlineButton = styleButton(QStringLiteral("U"), tr("Underline"),
                                  QStringLiteral("text-decoration: underline 12pt \"Times New Roman\";"));
    strikeOutButton = styleButton(QStringLiteral("abc"), tr("Strikeout"),
                                  QStringLiteral("text-decoration: line-through 12pt \"Times New Roman\";"));
    QWidget* styleRow = buttonRow(this, {boldButton, italicButton, underlineButton, strikeOutButton});

    // alignment
    auto* alignLabel = new QLabel(tr("Alignment"), this);
    alignGroup = new QButtonGroup(this);
    alignGroup->setExclusive(true);
    const auto alignButton = [this](const QString& icon, const QString& tip) {
        auto* button = new QToolButton(this);
        button->setIcon(QIcon(icon));
        button->setToolTip(tip);
        button->setCheckable(true);
        alignGroup->addButton(button);
        return button;
    };
    alignLeftButton = alignButton(QStringLiteral(":icons/img/ico/a_left.png"), tr("Align left"));
    alignCenterButton = alignButton(QStringLiteral(":icons/img/ico/a_center.png"), tr("Align center"));
    alignRightButton = alignButton(QStringLiteral(":icons/img/ico/a_right.png"), tr("Align right"));
    // In an exclusive group a click cannot uncheck the current button, so with this start one of
    // the three stays checked.
    alignLeftButton->setChecked(true);
    QWidget* alignRow = buttonRow(this, {alignLeftButton, alignCenterButton, alignRightButton});
    // Clicks come only from the user side, so setAlignment() can check a button without a report.
    connect(alignGroup, qOverload<int>(&QButtonGroup::buttonClicked), this, [this](int) { emit signalChange(); });

    // colours
    colorLabel = new QLabel(tr("Color "), this);
    colorButton = new ColorButton(Qt::black, this, false);
    backgroundLabel = new QLabel(tr("Background color "), this);
    // White with alpha 0, which means no visible background until a colour is chosen.
    backgroundButton = new ColorButton(QColor(255, 255, 255, 0), this, true);
    connect(colorButton, &ColorButton::signalColorChange, this, &CFontSetting::signalChange);
    connect(backgroundButton, &ColorButton::signalColorChange, this, &CFontSetting::signalChange);

    // Rows in a fixed order; the alignment row comes before the colours.
    const QList<std::tuple<int, QWidget*, QWidget*>> rows = {
        {FAMILY, familyLabel, fontBox},   {SIZE, sizeLabel, sizeBox},
        {STYLE, styleLabel, styleRow},    {ALIGNMENT, alignLabel, alignRow},
        {COLOR, colorLabel, colorButton}, {BACKGROUND, backgroundLabel, backgroundButton}};
    // Counts only the rows that are shown, so the grid has no gaps: with SIZE and COLOR as flags,
    // size lands in row 0 and colour in row 1.
    int next = 0;
    for (const auto& row : rows) {
        if (flags & std::get<0>(row)) {
            grid->addWidget(std::get<1>(row), next, 0);
            grid->addWidget(std::get<2>(row), next, 1);
            ++next;
        } else {
            // Hidden widgets stay children of this tool and keep their values.
            std::get<1>(row)->hide();
            std::get<2>(row)->hide();
        }
    }
}

QToolButton* CFontSetting::styleButton(const QString& text, const QString& tip, const QString& sheet)
{
    auto* button = new QToolButton(this);
    button->setText(text);
    button->setToolTip(tip);
    button->setStyleSheet(sheet);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setCheckable(true);
    button->setMinimumSize(25, 25);
    // Connected to clicked and not to toggled, so setChecked() in setFontValue() does not report.
    connect(button, &QToolButton::clicked, this, [this](bool) { emit signalChange(); });
    return button;
}

// Compares the whole value, so a combination such as AlignRight with AlignVCenter matches neither
// test and gives the left button.
QToolButton* CFontSetting::getAlignButton(Qt::Alignment alignment) const
{
    if (alignment == Qt::AlignHCenter)
        return alignCenterButton;
    if (alignment == Qt::AlignRight)
        return alignRightButton;
    return alignLeftButton;
}

QFont CFontSetting::getFont()
{
    // The -1 leaves the weight at its default, to be set below only for bold. Text that is not a
    // number reads as 0, for which QFont picks a default size.
    QFont font(fontBox->currentText(), sizeBox->currentText().toInt(), -1, italicButton->isChecked());
    if (boldButton->isChecked())
        font.setWeight(75);
    font.setUnderline(underlineButton->isChecked());
    font.setStrikeOut(strikeOutButton->isChecked());
    return font;
}

QString CFontSetting::getFontName() const
{
    return fontBox->currentText();
}

int CFontSetting::getSize()
{
    // Not a plain getter: a size below the first entry is replaced by that entry. With a list that
    // starts at 6, the text 1 becomes 6, and signalChange is emitted if the current index moves.
    // Empty text reads as 0 and takes the same path.
    if (sizeBox->count() > 0 && sizeBox->currentText().toInt() < sizeBox->itemText(0).toInt())
        sizeBox->setCurrentIndex(0);
    return sizeBox->currentText().toInt();
}

Qt::Alignment CFontSetting::getAlignment() const
{
    if (alignCenterButton->isChecked())
        return Qt::AlignHCenter;
    if (alignRightButton->isChecked())
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

QColor CFontSetting::getColor() const
{
    return colorButton->getColor();
}

QColor CFontSetting::getBackgroundColor() const
{
    return backgroundButton->getColor();
}

void CFontSetting::setFontValue(QFont font)
{
    // The family and size boxes report changes made from code too, so without the blocker one call
    // could emit several times.
    const QSignalBlocker blocker(this);
    const int index = findExact(fontBox, font.family());
    // A family that is not in the list empties the field, so the previous name is not mistaken for
    // that of the new font.
    if (index >= 0)
        fontBox->setCurrentIndex(index);
    else
        fontBox->setEditText(QString());
    // Written as text, so sizes outside the list are shown as well.
    sizeBox->setEditText(QString::number(font.pointSize()));
    // Only weight 75 counts as bold; a font of weight 63 or 87 leaves the button unchecked.
    boldButton->setChecked(font.weight() == 75);
    // Italic and oblique both check the button, and getFont() gives either back as italic.
    italicButton->setChecked(font.style() != QFont::StyleNormal);
    strikeOutButton->setChecked(font.strikeOut());
    underlineButton->setChecked(font.underline());
    System::filterAllowedFonts(fontBox);
}

// Unlike the QFont overload this one is not silent: a new family reaches signalChange through the
// text of the box. An unknown family is logged and the current one stays.
void CFontSetting::setFontValue(QString family)
{
    const int index = findExact(fontBox, family);
    if (index < 0) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie znaleziono czcionki: %1").arg(family));
        return;
    }
    fontBox->setCurrentIndex(index);
    System::filterAllowedFonts(fontBox);
}

void CFontSetting::setSize(int size)
{
    const QSignalBlocker blocker(this);
    const int index = findExact(sizeBox, QString::number(size));
    // Selecting a listed size keeps index and text together; any other size changes only the text.
    if (index >= 0)
        sizeBox->setCurrentIndex(index);
    else
        sizeBox->setEditText(QString::number(size));
}

void CFontSetting::setAlignment(Qt::Alignment alignment)
{
    // Exact comparison, so combined flags end in the warning and the current button stays checked.
    if (alignment == Qt::AlignLeft)
        alignLeftButton->setChecked(true);
    else if (alignment == Qt::AlignRight)
        alignRightButton->setChecked(true);
    else if (alignment == Qt::AlignHCenter)
        alignCenterButton->setChecked(true);
    else
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie obsługiwany typ wyrównywania"));
}

void CFontSetting::setColorValue(QColor color)
{
    // Without a blocker, so a colour signal from the button is passed on as signalChange.
    colorButton->setColor(color);
}

void CFontSetting::setBackgroundColorValue(QColor color)
{
    backgroundButton->setColor(color);
}

void CFontSetting::setDisabledBoldButton(bool disabled)
{
    // Disabling does not uncheck: a button that was checked still makes getFont() return bold.
    boldButton->setDisabled(disabled);
}
