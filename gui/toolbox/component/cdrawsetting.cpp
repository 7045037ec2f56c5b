/*
 * Lets the user edit a pen, line heads and a fill in one panel and turns the widget states into
 * QPen and QBrush values and back. The constructor builds all editors and hides those whose flag
 * is missing, so the getters work whatever is shown. List items carry an enum number as data,
 * which currentInt() reads and selectNumber() looks up. A change redraws the sample, then emits
 * signalChange. In unit mode the size field shows the user's unit, while getSize() and getPen()
 * multiply it by the unit's multiplier. A small combo box control for pen styles alone follows at
 * the end.
 */
#include "gui/toolbox/component/cdrawsetting.h"

#include "gui/widgets/qtoverload/colorbutton.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// Column 1 takes the spare width, so labels keep their own size and editors fill the rest.
QGridLayout* sectionGrid(QWidget* section)
{
    auto* grid = new QGridLayout(section);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setColumnStretch(1, 1);
    return grid;
}

QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

/// Places the row when its flag is set; otherwise both widgets stay hidden and take no row.
void placeRow(QGridLayout* grid, int& row, bool shown, QWidget* label, QWidget* editor)
{
    // addWidget() moves both widgets into the section that owns the grid; those left out stay
    // children of the panel and keep their values for the getters.
    if (shown) {
        grid->addWidget(label, row, 0);
        grid->addWidget(editor, row, 1);
        ++row;
    } else {
        label->hide();
        editor->hide();
    }
}

// No list or no current item gives 0, which the getters cast to Qt::NoPen, Qt::FlatCap,
// Qt::MiterJoin or Qt::NoBrush.
int currentInt(const QComboBox* list)
{
    return list && list->currentIndex() >= 0 ? list->currentData().toInt() : 0;
}

/// The item whose data is the value as a number; none becomes current when no item holds it.
void selectNumber(QComboBox* list, int value)
{
    // Compares as numbers because the fill list mixes Qt::BrushStyle values with plain integers.
    // The first match ends the search.
    int found = -1;
    for (int i = 0; i < list->count() && found < 0; ++i)
        if (list->itemData(i).toInt() == value)
            found = i;
    list->setCurrentIndex(found);
}

} // namespace

// Line, line ends and fill are separate sections, so each can be hidden as a whole. The samples
// are drawn last, when the editors they read exist.
CDrawSetting::CDrawSetting(QWidget* parent, SHOW_TYPE type, bool unitModeOn) : CTool(parent), unitMode(unitModeOn)
{
    setTitle(tr("Drawing settings"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 4);
    lineSection = new QWidget(this);
    startEndSection = new QWidget(this);
    box->addWidget(lineSection);
    box->addWidget(startEndSection);
    createDrawLineWidgets(type);
    fillSection = new QWidget(this);
    box->addWidget(fillSection);
    createDrawFillWidgets(type);
    styleLists();
    updateLineSample();
    updateFillSample();
}

void CDrawSetting::styleLists()
{
    // Last, when the lists hold their items and fonts: a list that changes after its style sheet is
    // polished again for each change.
    for (QComboBox* list : {penStyleList, capStyleList, joinStyleList, lineStartList, lineEndList})
        list->setStyleSheet(QStringLiteral("background:white; selection-background-color: white;"));
    fillStyleList->setStyleSheet(QStringLiteral("background: white; selection-background-color: white;"));
}

// The pixmap cache is shared by the whole application, hence the prefix. The key has to name all
// that shapes the picture: new painting code under an old key gets the old picture as long as it
// is cached. Qt may drop entries, and then paint runs again.
QIcon CDrawSetting::listPicture(const QString& key, const std::function<QPixmap()>& paint)
{
    const QString cacheKey = QStringLiteral("CDrawSetting/") + key;
    QPixmap picture;
    if (!QPixmapCache::find(cacheKey, &picture)) {
        // paint runs before this method returns or not at all, so callers may capture locals by
        // reference.
        picture = paint();
        QPixmapCache::insert(cacheKey, picture);
    }
    return QIcon(picture);
}

QComboBox* CDrawSetting::pictureList()
{
    auto* list = new QComboBox(this);
    list->setIconSize(QSize(sampleWidth, sampleHeight));
    list->setFrame(false);
    // Ignored keeps the wide sample pictures from dictating the width of the panel.
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return list;
}

// head picks the end to decorate: below 0 none, 0 the start, 1 the end. The head's shape comes
// from buildHead() of a temporary LineGraphicsItem, so it is not drawn a second way here.
QPixmap CDrawSetting::linePicture(const QPen& pen, int head, LineGraphicsItem::LineGraphicsStyle style) const
{
    QPixmap picture(sampleWidth, sampleHeight);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    const qreal mid = sampleHeight / 2.0;
    if (head < 0) {
        painter.drawLine(QPointF(2, mid), QPointF(sampleWidth - 2, mid));
        return picture;
    }
    // The line stops short on the decorated side to leave room for the head: it begins at x = 50
    // for a start head and stops at x = 150 for an end head.
    const QLineF line = head == 0 ? QLineF(50, mid, sampleWidth - 2, mid) : QLineF(2, mid, 150, mid);
    QPainterPath path;
    path.moveTo(line.p1());
    path.lineTo(line.p2());
    LineGraphicsItem item(line.x1(), line.y1(), line.x2(), line.y2(), pen);
    path.addPath(item.buildHead(style, head));
    painter.drawPath(path);
    return picture;
}

// placeRow() counts the rows, so a row left out leaves no gap. Defaults are set before the signals
// are connected, which keeps the construction quiet.
void CDrawSetting::createDrawLineWidgets(SHOW_TYPE type)
{
    QGridLayout* grid = sectionGrid(lineSection);
    int row = 0;

    sizeLabel = new QLabel(unitMode ? tr("Line size %1").arg(unit.getShortcut()) : tr("Line size "), this);
    sizeField = new QDoubleSpinBox(this);
    // The limits apply to the number on display: with a multiplier of 10 the largest pen width is
    // 20 * 10 = 200.
    sizeField->setRange(0.01, 20);
    sizeField->setDecimals(2);
    sizeField->setValue(1);
    sizeField->setSingleStep(1);
    // Slots run in the order of connection, so the sample is up to date before signalChange
    // reaches a listener.
    connect(sizeField, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &CDrawSetting::updateLineSample);
    connect(sizeField, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double) { emit signalChange(); });
    placeRow(grid, row, type & LINE_SIZE, sizeLabel, sizeField);

    auto* colorLabel = new QLabel(tr("Color "), this);
    lineColorButton = new ColorButton(Qt::black, this, true);
    lineColorButton->setMinimumHeight(sampleHeight);
    connect(lineColorButton, &ColorButton::signalColorChange, this, &CDrawSetting::updateLineSample);
    connect(lineColorButton, &ColorButton::signalColorChange, this, &CDrawSetting::signalChange);
    placeRow(grid, row, type & LINE_COLOR, colorLabel, lineColorButton);

    auto* sampleLabel = new QLabel(tr("Line sample "), this);
    lineSample = new QLabel(this);
    lineSample->setAlignment(Qt::AlignCenter);
    placeRow(grid, row, type & LINE_SAMPLE, sampleLabel, lineSample);

    grid->addWidget(separator(this), row, 0, 1, 2);
    ++row;

    // Call it once a list has its items: adding the first item to a connected list would already
    // report a change of index.
    const auto fill = [this](QComboBox* list) {
        list->setCurrentIndex(0);
        connect(list, qOverload<int>(&QComboBox::currentIndexChanged), this, &CDrawSetting::updateLineSample);
        connect(list, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) { emit signalChange(); });
    };
    // Black and samplePenWidth are fixed, so the list pictures do not depend on the chosen colour
    // or size and can be cached.
    const auto pen = [this](Qt::PenStyle style, Qt::PenCapStyle cap, Qt::PenJoinStyle join) {
        return QPen(QBrush(Qt::black), samplePenWidth, style, cap, join);
    };

    // The pictures are the same in every editor: painted once, then taken from the pixmap cache.
    penStyleList = pictureList();
    // Qt's styles 1 to 5. Qt::NoPen (0) has no item; setPen() with it leaves the list without a
    // current one, and getPenStyle() then returns 0, which is Qt::NoPen again.
    for (int style = Qt::SolidLine; style <= Qt::DashDotDotLine; ++style)
        penStyleList->addItem(listPicture(QStringLiteral("pen/%1").arg(style),
                                          [&] {
                                              return linePicture(pen(Qt::PenStyle(style), Qt::SquareCap, Qt::BevelJoin),
                                                                 -1, LineGraphicsItem::LGS_NONE);
                                          }),
                              QString(), style);
    fill(penStyleList);
    placeRow(grid, row, type & PEN_STYLE, new QLabel(tr("Pen style "), this), penStyleList);

    capStyleList = pictureList();
    // Spelled out because the numbers of the cap styles are not consecutive (0, 16, 32).
    for (Qt::PenCapStyle cap : {Qt::FlatCap, Qt::SquareCap, Qt::RoundCap}) {
        const QIcon icon = listPicture(QStringLiteral("cap/%1").arg(int(cap)), [&] {
            QPixmap picture(sampleWidth, sampleHeight);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(pen(Qt::SolidLine, cap, Qt::BevelJoin));
            // The line begins 10 pixels in, leaving room for a cap that reaches beyond the end
            // point.
            painter.drawLine(QPointF(10, 15), QPointF(190, 15));
            painter.end();
            return picture;
        });
        capStyleList->addItem(icon, QString(), static_cast<int>(cap));
    }
    fill(capStyleList);
    placeRow(grid, row, type & PEN_CAP_STYLE, new QLabel(tr("Pen cap style "), this), capStyleList);

    joinStyleList = pictureList();
    for (Qt::PenJoinStyle join : {Qt::MiterJoin, Qt::BevelJoin, Qt::RoundJoin}) {
        const QIcon icon = listPicture(QStringLiteral("join/%1").arg(int(join)), [&] {
            QPixmap picture(sampleWidth, sampleHeight);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(pen(Qt::SolidLine, Qt::SquareCap, join));
            // The sharp turn at (185, 15) makes the difference between the joins visible.
            QPainterPath path(QPointF(10, 10));
            path.lineTo(185, 15);
            path.lineTo(10, 20);
            painter.drawPath(path);
            painter.end();
            return picture;
        });
        joinStyleList->addItem(icon, QString(), static_cast<int>(join));
    }
    fill(joinStyleList);
    placeRow(grid, row, type & PEN_JOIN_STYLE, new QLabel(tr("Pen join style "), this), joinStyleList);

    // Start and end rows live in their own section, so that closed figures can hide them.
    QGridLayout* endsGrid = sectionGrid(startEndSection);
    int endsRow = 0;
    lineStartList = pictureList();
    lineEndList = pictureList();
    // LGS_NONE to LGS_CIRCLE must stay consecutive, because the loop counts through them.
    for (int style = LineGraphicsItem::LGS_NONE; style <= LineGraphicsItem::LGS_CIRCLE; ++style) {
        const auto headStyle = static_cast<LineGraphicsItem::LineGraphicsStyle>(style);
        const QPen headPen = pen(Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        // Start and end need cache keys of their own, as the head sits on opposite sides.
        lineStartList->addItem(
            listPicture(QStringLiteral("start/%1").arg(style), [&] { return linePicture(headPen, 0, headStyle); }),
            QString(), style);
        lineEndList->addItem(
            listPicture(QStringLiteral("end/%1").arg(style), [&] { return linePicture(headPen, 1, headStyle); }),
            QString(), style);
    }
    fill(lineStartList);
    fill(lineEndList);
    placeRow(endsGrid, endsRow, type & LINE_START_STYLE, new QLabel(tr("Line start style "), this), lineStartList);
    placeRow(endsGrid, endsRow, type & LINE_END_STYLE, new QLabel(tr("Line end style "), this), lineEndList);
}

void CDrawSetting::createDrawFillWidgets(SHOW_TYPE type)
{
    QGridLayout* grid = sectionGrid(fillSection);
    grid->addWidget(separator(this), 0, 0, 1, 2);
    int row = 1;

    // Both colour buttons share one cell, so FILL_COLOR governs them together and the second can
    // appear without shifting a row.
    auto* colors = new QWidget(this);
    auto* colorsBox = new QHBoxLayout(colors);
    colorsBox->setContentsMargins(0, 0, 0, 0);
    fillColorButton = new ColorButton(Qt::gray, colors, true);
    fillColorButton->setMinimumHeight(sampleHeight);
    secondFillButton = new ColorButton(QColor(0, 0, 0, 50), colors, true);
    secondFillButton->setMinimumHeight(sampleHeight);
    // Hidden until brushStyleComboChange() meets a gradient; the list begins with "No fill".
    secondFillButton->hide();
    colorsBox->addWidget(fillColorButton);
    colorsBox->addWidget(secondFillButton);
    for (ColorButton* button : {fillColorButton, secondFillButton}) {
        connect(button, &ColorButton::signalColorChange, this, &CDrawSetting::updateFillSample);
        connect(button, &ColorButton::signalColorChange, this, &CDrawSetting::signalChange);
    }
    placeRow(grid, row, type & FILL_COLOR, new QLabel(tr("Fill color "), this), colors);

    fillStyleList = new QComboBox(this);
    fillStyleList->setMinimumHeight(sampleHeight);
    fillStyleList->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fillStyleList->setIconSize(QSize(sampleWidth, sampleHeight));
    QFont larger = fillStyleList->font();
    larger.setPointSize(larger.pointSize() + 10);
    fillStyleList->setFont(larger);
    fillStyleList->addItem(tr("No fill"), QVariant::fromValue(Qt::NoBrush));
    const QRectF sampleRect(0, 0, sampleWidth, sampleHeight);
    // Paints the style in black and white with createBrush(), which updateBrush() uses too, so the
    // picture and the fill sample agree. The code names the cache entry, and data is what
    // getBrushStyle() later reads.
    const auto addPicture = [&](int code, const QVariant& data) {
        fillStyleList->addItem(listPicture(QStringLiteral("fill/%1").arg(code),
                                           [&] {
                                               return getFillPixmap(
                                                   sampleWidth, sampleHeight,
                                                   createBrush(sampleRect, code, Qt::black, Qt::white));
                                           }),
                               QString(), data);
    };
    addPicture(Qt::SolidPattern, QVariant::fromValue(Qt::SolidPattern));
    // The gradient codes must be consecutive, from GRADIENT_HORIZONTAL to GRADIENT_RADIAL; the
    // range checks in getBrush() and brushStyleComboChange() rely on this too. They must also
    // differ from the plain Qt style numbers, or selectNumber() would stop at the wrong item.
    for (int code = GRADIENT_HORIZONTAL; code <= GRADIENT_RADIAL; ++code)
        addPicture(code, code);
    for (Qt::BrushStyle style : {Qt::Dense1Pattern, Qt::HorPattern, Qt::VerPattern, Qt::CrossPattern, Qt::BDiagPattern,
                                 Qt::FDiagPattern, Qt::DiagCrossPattern})
        addPicture(style, QVariant::fromValue(style));
    fillStyleList->setCurrentIndex(0);
    connect(fillStyleList, qOverload<int>(&QComboBox::currentIndexChanged), this, &CDrawSetting::brushStyleComboChange);
    connect(fillStyleList, qOverload<int>(&QComboBox::currentIndexChanged), this, &CDrawSetting::updateFillSample);
    connect(fillStyleList, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) { emit signalChange(); });
    placeRow(grid, row, type & BRUSH_STYLE, new QLabel(tr("Brush style "), this), fillStyleList);

    fillSample = new QLabel(this);
    fillSample->setMinimumHeight(sampleHeight);
    fillSample->setAlignment(Qt::AlignCenter);
    placeRow(grid, row, type & FILL_SAMPLE, new QLabel(tr("Fill sample "), this), fillSample);
}

QPen CDrawSetting::getPen() const
{
    return QPen(QBrush(lineColorButton->getColor(), Qt::SolidPattern), getSize(), getPenStyle(), getPenCapStyle(),
                getPenJoinStyle());
}

// Counterpart of getPen(): with a multiplier of 10, a width of 25 shows as 2.5. Signals are not
// blocked, so a part that changes may emit signalChange while later parts still hold their old
// values.
void CDrawSetting::setPen(QPen pen)
{
    lineColorButton->setColor(pen.color());
    sizeField->setValue(unitMode ? pen.widthF() / unit.getMultiplier() : pen.widthF());
    selectNumber(penStyleList, pen.style());
    selectNumber(capStyleList, pen.capStyle());
    selectNumber(joinStyleList, pen.joinStyle());
}

// The field keeps two decimals and its range, so a width given to setSize() can come back altered:
// without unit mode, 1.234 returns as 1.23 and 30 as 20.
float CDrawSetting::getSize() const
{
    const double value = sizeField->value();
    return static_cast<float>(unitMode ? value * unit.getMultiplier() : value);
}

void CDrawSetting::setSize(float width)
{
    {
        // Blocks the signals of this panel, not those of its child widgets: their slots here still
        // run, but signalChange does not get out.
        const QSignalBlocker blocker(this);
        sizeField->setValue(unitMode ? width / unit.getMultiplier() : width);
    }
    // The field emits nothing when it already shows that number, so the sample is redrawn
    // explicitly.
    updateLineSample();
}

QColor CDrawSetting::getColor() const
{
    return lineColorButton->getColor();
}

void CDrawSetting::setColor(QColor color)
{
    const QSignalBlocker blocker(this);
    lineColorButton->setColor(color);
}

QColor CDrawSetting::getBackgroundColor() const
{
    return fillColorButton->getColor();
}

// Not blocked, unlike setColor(): a change the button reports goes on as signalChange.
void CDrawSetting::setBackgroundColor(QColor color)
{
    fillColorButton->setColor(color);
}

QColor CDrawSetting::getSecondBackgroundColor() const
{
    return secondFillButton->getColor();
}

Qt::PenStyle CDrawSetting::getPenStyle() const
{
    return static_cast<Qt::PenStyle>(currentInt(penStyleList));
}

Qt::PenCapStyle CDrawSetting::getPenCapStyle() const
{
    return static_cast<Qt::PenCapStyle>(currentInt(capStyleList));
}

Qt::PenJoinStyle CDrawSetting::getPenJoinStyle() const
{
    return static_cast<Qt::PenJoinStyle>(currentInt(joinStyleList));
}

// Either a Qt::BrushStyle number or one of the GRADIENT_ codes, hence int and not the enum.
int CDrawSetting::getBrushStyle() const
{
    return currentInt(fillStyleList);
}

LineGraphicsItem::LineGraphicsStyle CDrawSetting::getLineStartStyle() const
{
    return static_cast<LineGraphicsItem::LineGraphicsStyle>(currentInt(lineStartList));
}

LineGraphicsItem::LineGraphicsStyle CDrawSetting::getLineEndStyle() const
{
    return static_cast<LineGraphicsItem::LineGraphicsStyle>(currentInt(lineEndList));
}

// Works through the list, so a change of item redraws the sample and emits signalChange. A style
// without an item leaves none selected.
void CDrawSetting::setLineStartStyle(LineGraphicsItem::LineGraphicsStyle style)
{
    selectNumber(lineStartList, style);
}

void CDrawSetting::setLineEndStyle(LineGraphicsItem::LineGraphicsStyle style)
{
    selectNumber(lineEndList, style);
}

// Fits the gradients into the rectangle, counting from its top left corner. For a rectangle of 100
// x 40 at (10, 0), the horizontal one runs from (10, 20) to (110, 20) and the antidiagonal one
// from (110, 0) to (10, 40). Plain styles use the first colour only.
QBrush CDrawSetting::createBrush(QRectF rect, int code, QColor first, QColor second)
{
    const qreal w = rect.width();
    const qreal h = rect.height();
    const QPointF o = rect.topLeft();
    const auto linear = [&](QPointF from, QPointF to) {
        QLinearGradient gradient(o + from, o + to);
        gradient.setColorAt(0, first);
        gradient.setColorAt(1, second);
        return QBrush(gradient);
    };
    switch (code) {
    case GRADIENT_HORIZONTAL:
        return linear(QPointF(0, h / 2), QPointF(w, h / 2));
    case GRADIENT_VERTICAL:
        return linear(QPointF(w / 2, 0), QPointF(w / 2, h));
    case GRADIENT_DIAGONAL:
        return linear(QPointF(0, 0), QPointF(w, h));
    case GRADIENT_ANTIDIAGONAL:
        return linear(QPointF(w, 0), QPointF(0, h));
    case GRADIENT_RADIAL: {
        // The radius is half the width whatever the height; beyond it Qt's default spread
        // continues the second colour.
        QRadialGradient gradient(o + QPointF(w / 2, h / 2), w / 2);
        gradient.setColorAt(0, first);
        gradient.setColorAt(1, second);
        return QBrush(gradient);
    }
    default:
        // Codes beyond the toolkit's plain styles (the gradient styles among them) draw nothing.
        if (code < Qt::NoBrush || code > Qt::DiagCrossPattern)
            return QBrush(first, Qt::NoBrush);
        return QBrush(first, static_cast<Qt::BrushStyle>(code));
    }
}

// No rectangle is known here, so gradients carry their kind and colours with Qt's default
// coordinates. updateBrush() returns a brush fitted to a given rectangle.
QBrush CDrawSetting::getBrush() const
{
    const int code = getBrushStyle();
    const QColor first = fillColorButton->getColor();
    const QColor second = secondFillButton->getColor();
    if (code >= GRADIENT_HORIZONTAL && code <= GRADIENT_ANTIDIAGONAL) {
        QLinearGradient gradient;
        gradient.setColorAt(0, first);
        gradient.setColorAt(1, second);
        return QBrush(gradient);
    }
    if (code == GRADIENT_RADIAL) {
        QRadialGradient gradient;
        gradient.setColorAt(0, first);
        gradient.setColorAt(1, second);
        return QBrush(gradient);
    }
    // Gradients have returned above, so the empty rectangle has no effect.
    return createBrush(QRectF(), code, first, second);
}

// The rectangle must be in the coordinates used for painting, because the gradient's end points
// are computed from it.
QBrush CDrawSetting::updateBrush(QRectF rect) const
{
    return createBrush(rect, getBrushStyle(), fillColorButton->getColor(), secondFillButton->getColor());
}

// Finds the list entry from the brush's kind and end points, takes over its colours and redraws
// the sample. A plain brush leaves the second colour as it was.
void CDrawSetting::setBrush(QBrush brush)
{
    const QGradient* gradient = brush.gradient();
    if (!gradient) {
        selectNumber(fillStyleList, brush.style());
        fillColorButton->setColor(brush.color());
    } else if (gradient->stops().size() < 2) {
        // With a single stop there is no second colour to take over, so the former style and
        // colours are kept.
        ZOK_LOG(EMessage::WARN, QStringLiteral("Problem z przypisaniem gradientu"));
    } else {
        // Stays -1 for other gradient types: the style list is then left alone, but the two
        // colours are still taken.
        int code = -1;
        if (gradient->type() == QGradient::RadialGradient) {
            code = GRADIENT_RADIAL;
        } else if (gradient->type() == QGradient::LinearGradient) {
            // Tells the directions apart by which coordinates are zero, matching createBrush() for
            // a rectangle at the origin. For 100 x 40: (50, 0) to (50, 40) keeps x above zero, so
            // vertical; (100, 0) to (0, 40) ends at x = 0, so antidiagonal; (0, 20) to (100, 20)
            // starts with y = 20, so horizontal; a start at (0, 0) means diagonal.
            const auto* linear = static_cast<const QLinearGradient*>(gradient);
            if (!qFuzzyIsNull(linear->start().x()))
                code = !qFuzzyIsNull(linear->finalStop().x()) ? GRADIENT_VERTICAL : GRADIENT_ANTIDIAGONAL;
            else
                code = !qFuzzyIsNull(linear->start().y()) ? GRADIENT_HORIZONTAL : GRADIENT_DIAGONAL;
        } else {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Nie obsługiwany typ gradientu"));
        }
        if (code >= 0)
            selectNumber(fillStyleList, code);
        // The first two stops give the colours; their positions and further stops are not kept.
        fillColorButton->setColor(gradient->stops().at(0).second);
        secondFillButton->setColor(gradient->stops().at(1).second);
    }
    updateFillSample();
}

void CDrawSetting::setVisibleFillSettings(bool visible)
{
    updateFillSample();
    fillSection->setVisible(visible);
}

void CDrawSetting::setVisibleStartEndLineStyle(bool visible)
{
    startEndSection->setVisible(visible);
}

// Qt's show() and hide() come through here as well, so both samples are redrawn before the panel
// appears.
void CDrawSetting::setVisible(bool visible)
{
    updateLineSample();
    updateFillSample();
    CTool::setVisible(visible);
}

// The samples are pixmaps of a fixed size and do not stretch, so they are painted anew for the new
// width.
void CDrawSetting::resizeEvent(QResizeEvent* event)
{
    CTool::resizeEvent(event);
    updateLineSample();
    updateFillSample();
}

// Sizes below 1 are raised to 1, since a pixmap without area cannot be painted on. The white
// ground shows through hatch patterns and translucent colours.
QPixmap CDrawSetting::getFillPixmap(int width, int height, QBrush brush) const
{
    QPixmap picture(qMax(1, width), qMax(1, height));
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRect(QRectF(0, 0, width, height));
    return picture;
}

// Returns early while a widget it needs is still null, as may happen for a call during
// construction.
void CDrawSetting::updateLineSample()
{
    if (!lineSample || !lineColorButton || !penStyleList || !capStyleList || !joinStyleList)
        return;
    // QLabel takes its size hint from its pixmap; keeping the picture 20 pixels narrower lets the
    // panel shrink again. A label 220 wide gets a picture of 200, one below 21 gets 1.
    const int width = qMax(1, lineSample->width() - 20);
    QPixmap picture(width, sampleHeight);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(getPen());
    painter.drawLine(QPointF(0, sampleHeight / 2.0), QPointF(width, sampleHeight / 2.0));
    // Painting ends before the label copies the pixmap.
    painter.end();
    lineSample->setPixmap(picture);
}

void CDrawSetting::updateFillSample()
{
    if (!fillSample || !fillStyleList)
        return;
    const int width = qMax(1, fillSample->width() - 20);
    const int height = qMax(1, fillSample->height());
    // The brush is built for the very rectangle of the picture, so a linear gradient spans the
    // sample from edge to edge.
    fillSample->setPixmap(getFillPixmap(width, height, updateBrush(QRectF(0, 0, width, height))));
}

// The second colour serves gradients only, so its button is shown for those codes alone.
void CDrawSetting::brushStyleComboChange()
{
    const int code = getBrushStyle();
    secondFillButton->setVisible(code >= GRADIENT_HORIZONTAL && code <= GRADIENT_RADIAL);
}

// Keeps the pen width while the displayed unit changes: 5 at a multiplier of 1 becomes 5 * 1 / 10
// = 0.5 at a multiplier of 10, rounded by the field to two decimals.
void CDrawSetting::slotSettingsChange()
{
    if (!unitMode)
        return;
    const Unit next = Settings::getInstance()->getValue(QStringLiteral("Project/Units of length")).value<Unit>();
    sizeLabel->setText(sizeLabel->text().replace(unit.getShortcut(), next.getShortcut(), Qt::CaseSensitive));
    const double value = sizeField->value() * unit.getMultiplier() / next.getMultiplier();
    // Replaced after the conversion, which needs the old multiplier, and before setValue(), whose
    // signal runs updateLineSample() and so reads the new unit through getSize().
    unit = next;
    sizeField->setValue(value);
}

// ---- CPenStyle

CPenStyle::CPenStyle(QString title, StyleType styleType, QWidget* parent) : CTool(parent), type(styleType)
{
    setTitle(title);
    turnOffGroup();
    auto* box = new QVBoxLayout(this);
    // LINE_STYLE is the one type with entries here; any other goes to ZOK_THROW before the list is
    // made.
    if (type != LINE_STYLE)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_NOT_IMPLEMENTED, 0,
                  QStringLiteral("Brak obsługi stylu"));
    list = new QComboBox(this);
    list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // The style is the item's data, not its position: "Solid line" is item 0 with data 1, "No
    // line" is item 1 with data 0.
    list->addItem(tr("Solid line"), static_cast<int>(Qt::SolidLine));
    list->addItem(tr("No line"), static_cast<int>(Qt::NoPen));
    list->addItem(tr("Dash line"), static_cast<int>(Qt::DashLine));
    list->addItem(tr("Dot line"), static_cast<int>(Qt::DotLine));
    list->addItem(tr("Dash, dot line"), static_cast<int>(Qt::DashDotLine));
    list->addItem(tr("Dash, two dots line"), static_cast<int>(Qt::DashDotDotLine));
    list->setCurrentIndex(0);
    box->addWidget(list);
    // Connected after the items are in, so filling the list emits nothing.
    connect(list, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int) { emit signalChange(); });
}

Qt::PenStyle CPenStyle::getPenStyle() const
{
    return static_cast<Qt::PenStyle>(currentInt(list));
}

// Silent, as the blocker holds back signalChange. A style without an item, such as
// Qt::CustomDashLine, leaves none selected, and getPenStyle() then returns Qt::NoPen.
void CPenStyle::setPenStyle(Qt::PenStyle style)
{
    const QSignalBlocker blocker(this);
    selectNumber(list, style);
}
