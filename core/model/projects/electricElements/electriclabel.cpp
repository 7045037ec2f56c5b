/*
 * Shows one piece of text in an electric scheme, measures it, and lets it be edited in place and
 * stored. The expression is the stored source, while text is what gets measured and drawn. Changes
 * to text or font pass through rebuildBoundingRect, which drops the painting document and takes
 * the size from a per-thread cache; paint lays the document out again when needed. The model
 * position has its y axis opposite to the scene's, so position and pos() must be changed together.
 * In edit mode a separate text item replaces the painted text until setEditMode(false) deletes it.
 */
#include "core/model/projects/electricElements/electriclabel.h"

#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemestyler.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/textgraphicsitem.h"

#include <QAbstractTextDocumentLayout>
#include <QDataStream>
#include <QGraphicsScene>
#include <QHash>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <cmath>

// Factor from document units to the label's own units: a text laid out at 1200 by 400 covers 12 by
// 4. All labels share it, and a label's rectangle takes up a new value only at its next rebuild.
float ElectricLabel::labelScale = 0.01f;

namespace {
// Serves both as a distance between positions and as a difference of angles in degrees.
constexpr double TOLERANCE = 1e-5;

// Measuring and painting both use this builder, so the measured rectangle fits the drawn text. No
// text width is set, so lines break only where the text itself has a break.
std::unique_ptr<QTextDocument> makeLabelDocument(const QString& text, const QFont& font, Qt::Alignment alignment)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDocumentMargin(0);
    document->setDefaultFont(font);
    QTextOption option = document->defaultTextOption();
    option.setAlignment(alignment);
    document->setDefaultTextOption(option);
    document->setPlainText(text);
    return document;
}

/// The laid-out size of a label's text. Labels repeat (a symbol's labels in every instance, the empty
/// names of most wires), so each thread keeps the sizes it measured; a label keeps a document of its
/// own only once it is painted. The cache is bounded and holds plain values, so it may outlive the
/// application object.
QSizeF measuredTextSize(const QString& text, const QFont& font, Qt::Alignment alignment)
{
    static thread_local QHash<QString, QSizeF> sizes;
    // Spelling a font's key out is dearer than the look-up itself, and a run of labels (a scheme copied
    // or read) mostly shares one font: the key of the last font is kept with the attributes it spells.
    // Plain values only, like the cache (no font object kept past the application).
    struct Spelled
    {
        QString family;
        QString styleName;
        qreal pointSize = -1;
        int pixelSize = -1;
        int styleHint = -1;
        int weight = -1;
        int style = -1;
        // One bit each for underline, strike-out and fixed pitch: an underlined fixed-pitch font
        // gives 1 + 4 = 5.
        int flags = -1;
        bool operator==(const Spelled& o) const
        {
            return pointSize == o.pointSize && pixelSize == o.pixelSize && styleHint == o.styleHint &&
                   weight == o.weight && style == o.style && flags == o.flags && family == o.family &&
                   styleName == o.styleName;
        }
    };
    static thread_local Spelled lastFont;
    static thread_local QString lastFontKey;
    const Spelled spelled{
        font.family(),         font.styleName(),
        font.pointSizeF(),     font.pixelSize(),
        int(font.styleHint()), font.weight(),
        int(font.style()),     (font.underline() ? 1 : 0) | (font.strikeOut() ? 2 : 0) | (font.fixedPitch() ? 4 : 0)};
    // The key is null until the thread's first call, which forces it to be spelled out then.
    if (lastFontKey.isNull() || !(spelled == lastFont)) {
        lastFont = spelled;
        lastFontKey = font.key();
    }
    QString key = lastFontKey;
    // The separator keeps neighbouring parts from running together: alignment 1 with text "2a"
    // would otherwise read like alignment 12 with text "a".
    key += QChar(0x1F);
    key += QString::number(int(alignment));
    key += QChar(0x1F);
    key += text;
    const auto found = sizes.constFind(key);
    if (found != sizes.constEnd())
        return found.value();
    const QSizeF size = makeLabelDocument(text, font, alignment)->size();
    // The whole cache is dropped at the limit, so no record of use is needed; sizes still wanted
    // are simply measured again.
    if (sizes.size() >= 4096)
        sizes.clear();
    sizes.insert(key, size);
    return size;
}

// Corrects by one turn at most: 370 becomes 10 and -20 becomes 340, while 360 stays as it is and
// 800 only comes down to 440.
float wrapOnce(float angle)
{
    if (angle > 360.0f)
        return angle - 360.0f;
    if (angle < 0.0f)
        return angle + 360.0f;
    return angle;
}
} // namespace

ElectricLabel::ElectricLabel() : ElectricComponent(ELECTRIC_LABEL_TYPE) {}

ElectricLabel::ElectricLabel(const QString& text, const QFont& font)
    : ElectricComponent(ELECTRIC_LABEL_TYPE), font(font), text(text)
{
    rebuildBoundingRect();
}

ElectricLabel::ElectricLabel(const QString& text, const QFont& font, const gp_Pnt& p)
    : ElectricComponent(ELECTRIC_LABEL_TYPE), font(font), text(text), position(p.X(), p.Y())
{
    setPos(p.X(), -p.Y());
    rebuildBoundingRect();
}

// The parent, the open editor and the painting document are not taken over, so the copy starts
// outside edit mode and lays out its own text.
ElectricLabel::ElectricLabel(const ElectricLabel& other)
    : ElectricComponent(ELECTRIC_LABEL_TYPE), font(other.font), text(other.text), expression(other.expression),
      position(other.position), rotationAngle(other.rotationAngle), offset(other.offset), alignment(other.alignment)
{
    setPos(other.pos());
    QGraphicsItem::setRotation(other.QGraphicsItem::rotation());
    rebuildBoundingRect();
}

ElectricLabel::~ElectricLabel()
{
    // The editor is an item of its own in the scene, so it has to be removed and deleted along
    // with the label.
    if (editMode)
        setEditMode(false);
}

// Compares the expression, not the shown text, and leaves alignment out. Angles are not wrapped,
// so 0 and 360 count as different.
bool ElectricLabel::operator==(const ElectricLabel& other) const
{
    if (this == &other)
        return true;
    const double dx = position.x() - other.position.x();
    const double dy = position.y() - other.position.y();
    return font == other.font && expression == other.expression && std::sqrt(dx * dx + dy * dy) < TOLERANCE &&
           std::fabs(rotationAngle - other.rotationAngle) < TOLERANCE;
}

bool ElectricLabel::isEqual(const ElectricLabel* other, bool comparePositions) const
{
    if (!other)
        return false;
    // Written as a negated "less than", so an angle that is not a number makes the labels unequal.
    if (!(font == other->font) || expression != other->expression ||
        !(std::fabs(rotationAngle - other->rotationAngle) < TOLERANCE))
        return false;
    if (!comparePositions)
        return true;
    const double dx = position.x() - other->position.x();
    const double dy = position.y() - other->position.y();
    return std::sqrt(dx * dx + dy * dy) < TOLERANCE;
}

std::shared_ptr<ElectricComponent> ElectricLabel::clone() const
{
    return std::make_shared<ElectricLabel>(*this);
}

// ---- text and look ----

void ElectricLabel::setLabel(const QString& value)
{
    // Changes only the shown text. Since serialize writes the expression, a text set here does not
    // survive storing and reading.
    text = value;
    rebuildBoundingRect();
}

void ElectricLabel::setExpression(const QString& value)
{
    expression = value;
    text = value;
    rebuildBoundingRect();
}

bool ElectricLabel::isExpression() const
{
    // The signs must pair up: "$a$" has two and counts as an expression, while "5$" with one and
    // "$a$b$" with three do not.
    const int dollars = expression.count(QLatin1Char('$'));
    return dollars > 0 && dollars % 2 == 0;
}

QString ElectricLabel::getFirstTextLine() const
{
    // The cut is at the first space, not at a line break: "  K1 230V" gives "K1". For an empty
    // text, split still returns one empty part, so first() is valid.
    return text.trimmed().split(QLatin1Char(' ')).first();
}

void ElectricLabel::setFont(const QFont& value)
{
    font = value;
    if (editMode && editor) {
        editor->setFont(font);
        editor->setAlignment(alignment);
    }
    rebuildBoundingRect();
    // Closing and reopening builds a fresh editor from the expression, with the new font and the
    // current position and rotation.
    if (editMode) {
        setEditMode(false);
        setEditMode(true);
    }
}

void ElectricLabel::setTextAlignment(Qt::Alignment value)
{
    alignment = value;
    // A document already laid out takes the alignment in place; without one, the next
    // makeLabelDocument call picks it up.
    if (layout) {
        QTextOption option = layout->defaultTextOption();
        option.setAlignment(alignment);
        layout->setDefaultTextOption(option);
    }
    if (editMode && editor)
        editor->setAlignment(alignment);
}

void ElectricLabel::setRotation(float degrees)
{
    // The item's own rotation drives the drawing, while rotationAngle is what gets compared and
    // stored, so the two must change together. The editor does not follow the label by itself and
    // is turned separately.
    QGraphicsItem::setRotation(degrees);
    rotationAngle = degrees;
    if (editMode && editor)
        editor->setRotation(degrees);
}

void ElectricLabel::rotate(float degrees)
{
    setRotation(wrapOnce(rotationAngle + degrees));
}

void ElectricLabel::rebuildBoundingRect()
{
    // The painting document is laid out again from the new text on the next paint.
    layout.reset();
    const QRectF r(QPointF(0, 0), measuredTextSize(text, font, alignment));
    unscaledRect = r;
    // Qt requires this call before the bounding rectangle changes, or the scene's index keeps the
    // old area.
    prepareGeometryChange();
    // Only the size is scaled; the offset is already in the label's units. A 1200 by 400 text with
    // offset (1, 2) gives a 12 by 4 rectangle at (1, 2).
    boundingRectangle = QRectF(r.topLeft(), QSizeF(r.width() * labelScale, r.height() * labelScale)).translated(offset);
}

QTextDocument& ElectricLabel::paintingLayout()
{
    if (!layout)
        layout = makeLabelDocument(text, font, alignment);
    return *layout;
}

// ---- position ----

void ElectricLabel::setPosition(const QPointF& value)
{
    position = value;
    // Scene y grows downwards and model y upwards, so position (3, 5) is placed at (3, -5).
    setPos(value.x(), -value.y());
}

// For a label with a parent, position is relative to that element, whose transformation is applied
// here; without a parent it is returned unchanged.
gp_Pnt ElectricLabel::getGlobalPosition() const
{
    gp_Pnt p(position.x(), position.y(), 0.0);
    if (parentElement)
        p.Transform(parentElement->getTransformation());
    return p;
}

void ElectricLabel::translate(const Vec2f& d, bool)
{
    QPointF delta(d.x(), d.y());
    if (elementChild && parentElement) {
        // The shift must be expressed in the parent's coordinates. Sending the zero point through
        // the same reverse transformation and subtracting it cancels the parent's displacement: if
        // that moves points by (-10, 0), the shift (2, 3) becomes (-8, 3), and minus (-10, 0) it
        // is (2, 3) again. Only rotation or mirroring remains.
        QPointF zero(0, 0);
        parentElement->reversePlacementTransformation(delta);
        parentElement->reversePlacementTransformation(zero);
        delta -= zero;
    }
    position += delta;
    moveBy(delta.x(), -delta.y());
}

gp_Pnt ElectricLabel::getCenterOfGravity()
{
    if (text.isEmpty())
        return gp_Pnt(0, 0, 0);
    return gp_Pnt(position.x(), position.y(), 0.0);
}

QSet<QPointF> ElectricLabel::getGridSnapPoints() const
{
    // For a rotated label this is the corner of the upright rectangle around it, with y turned
    // back to the model's direction.
    const QPointF corner = mapRectToScene(boundingRect()).topLeft();
    return {QPointF(corner.x(), -corner.y())};
}

void ElectricLabel::copyAttributes(std::shared_ptr<ElectricComponent> other)
{
    // The type check is what makes the static cast below valid.
    if (!other || other->getType() != ELECTRIC_LABEL_TYPE)
        return;
    ElectricComponent::copyAttributes(other);
    const auto label = std::static_pointer_cast<ElectricLabel>(other);
    font = label->font;
    text = label->text;
    expression = label->expression;
    alignment = label->alignment;
    if (editMode && editor)
        editor->setAlignment(alignment);
    // Goes through the setter so that the item's rotation and an open editor follow the copied
    // angle.
    setRotation(label->rotationAngle);
}

// ---- painting and editing ----

void ElectricLabel::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The editor item shows the text during editing; painting here as well would draw it twice.
    if (editMode)
        return;
    if (ElectricScheme::drawBoundings) {
        painter->setPen(ElectricSchemeStyler::getStandardPen(Qt::yellow));
        painter->drawRect(boundingRect());
    }
    QPen pen;
    if (isSelected() || parentSelected) {
        pen = QPen(ElectricSchemeStyler::getSelectedColor(type));
        pen.setWidth(0);
    } else if (!ElectricScheme::drawMode) {
        pen = ElectricSchemeStyler::getStandardPen(Qt::black);
    } else {
        pen = QPen(ElectricSchemeStyler::getNormalColor(type));
        pen.setWidth(0);
    }
    // On screen the laid-out text is kept for the next paint; an export draws every label once, so
    // there it is laid out for this paint only and no label keeps a document it will not use again.
    if (text.isEmpty())
        return;
    std::unique_ptr<QTextDocument> once;
    if (!layout && !ElectricScheme::drawMode)
        once = makeLabelDocument(text, font, alignment);
    // A document kept from an earlier screen paint is used for an export too; a temporary one is
    // made only when there is none.
    QTextDocument& document = once ? *once : paintingLayout();
    painter->save();
    // Moving before scaling keeps the offset unscaled, in line with boundingRectangle.
    painter->translate(offset);
    painter->scale(labelScale, labelScale);
    QAbstractTextDocumentLayout::PaintContext context;
    // The plain text carries no colour of its own, so the layout draws it in the palette's text
    // colour.
    context.palette.setBrush(QPalette::All, QPalette::Text, QBrush(pen.color(), Qt::SolidPattern));
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

void ElectricLabel::removeFromScene()
{
    // The editor was added to the scene separately and would stay there after the label has gone.
    if (editMode)
        setEditMode(false);
    ElectricComponent::removeFromScene();
}

void ElectricLabel::setEditMode(bool on, bool, bool)
{
    // A repeated call does nothing, so a label never has two editors.
    if (on == editMode)
        return;
    if (on) {
        // The editor is filled with the expression, not with the text shown in its place.
        editor = new TextGraphicsItem(expression, this);
        editor->document()->setDocumentMargin(0);
        editor->setFont(font);
        editor->setAlignment(alignment);
        editor->setTextInteraction(true, true);
        editor->setDefaultTextColor(ElectricSchemeStyler::getNormalColor(type));
        editor->setScale(labelScale);
        editor->setPos(pos());
        editor->setRotation(rotationAngle);
        editorScene = scene;
        if (editorScene) {
            editorScene->addItem(editor);
        } else if (parentElement) {
            editor->setParentItem(parentElement);
            editorScene = parentElement->getScene();
            // Setting the parent item already brings the editor into the parent's scene if it has
            // one, hence the check before adding.
            if (editorScene && !editor->scene())
                editorScene->addItem(editor);
        }
        editMode = true;
    } else {
        if (editor) {
            // removeItem hands ownership back to the caller, and the editor is then deleted here.
            if (editor->scene())
                editor->scene()->removeItem(editor);
            editor->setParentItem(nullptr);
            delete editor;
        }
        editor = nullptr;
        editorScene = nullptr;
        editMode = false;
    }
}

void ElectricLabel::setEditFocus()
{
    if (editMode && editor)
        editor->setFocus(Qt::OtherFocusReason);
}

void ElectricLabel::keyPressEvent(QKeyEvent*) {}

void ElectricLabel::keyReleaseEvent(QKeyEvent*) {}

void ElectricLabel::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem::mousePressEvent(event);
}

// Left empty so that the default handling cannot drag the item, which would move pos() without
// updating position.
void ElectricLabel::mouseMoveEvent(QGraphicsSceneMouseEvent*) {}

void ElectricLabel::mouseReleaseEvent(QGraphicsSceneMouseEvent*) {}

// ---- stored record ----

void ElectricLabel::serialize(QDataStream& stream)
{
    // The order of the fields is the record format and must match deserialize. The shown text and
    // the offset are not written.
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << font << expression << position << rotationAngle << electricId << qint32(alignment);
    write_end(stream);
}

void ElectricLabel::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, VERSION);
    // The first four fields are read into locals, so the label changes only after all of them have
    // been read.
    QFont readFont;
    QString readExpression;
    QPointF readPosition;
    float readRotation = 0.0f;
    readChecked(stream, readFont, readExpression, readPosition, readRotation);
    font = readFont;
    expression = readExpression;
    // The setters carry the values over to the graphics item too, including the flipped y.
    setRotation(readRotation);
    setPosition(readPosition);
    // Records of version 7 or lower hold no id, and the label keeps the one it has.
    if (v > 7) {
        readChecked(stream, electricId);
    }
    // From version 24 on the alignment follows; for older records the current one stays.
    if (v > 23) {
        qint32 flags = 0;
        readChecked(stream, flags);
        alignment = Qt::Alignment(flags);
    }
    text = expression;
    read_end(stream);
    // Comes last because the size depends on the font, text and alignment just read.
    rebuildBoundingRect();
}
