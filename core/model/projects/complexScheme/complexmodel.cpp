// The picture and terminals of a switchboard scheme kept by a complex project, and their record.

#include "core/model/projects/complexScheme/complexmodel.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/electricschemegraphicsitem.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "system/exceptions/baseexception.h"

#include <QDataStream>
#include <QLineF>
#include <QPainter>

#include <gp_Pnt.hxx>

namespace {

// Smallest stored sizes of the record's items: the count of each list is bounded by the bytes left.
constexpr qint64 POINT_BYTES = 2 * 8;
// A line is two points and a rectangle a corner and a size, so each takes four doubles.
constexpr qint64 LINE_BYTES = 4 * 8;
constexpr qint64 RECT_BYTES = 4 * 8;
// Also serves as the least size of a stored name, which begins with its 32-bit length.
constexpr qint64 INT_BYTES = 4;
/// Three counts, three doubles, a point, a rectangle and the label count.
constexpr qint64 ELEMENT_BYTES = 3 * 4 + 3 * 8 + POINT_BYTES + RECT_BYTES + 4;

// Checks the stream after each value, so a record cut short is noticed at the field where it ends
// and not after later fields were filled with defaults.
template <class T> void readValue(QDataStream& stream, T& value)
{
    stream >> value;
    streamlimits::requireOk(stream);
}

// Appends without clearing, so a caller that means to replace a list reads into a fresh one.
// itemBytes must be the smallest size an item can take in the stream; a larger figure would refuse
// valid lists.
template <class Container> void readItems(QDataStream& stream, Container& target, qint64 itemBytes)
{
    const qint32 count = streamlimits::readCount(stream, itemBytes);
    for (qint32 i = 0; i < count; ++i) {
        typename Container::value_type value;
        readValue(stream, value);
        target.append(value);
    }
}

// The count goes out as a qint32, the form the count is read back in.
template <class Container> void writeItems(QDataStream& stream, const Container& items)
{
    stream << qint32(items.size());
    for (const auto& item : items)
        stream << item;
}

void readStyles(QDataStream& stream, QVector<Qt::PenStyle>& target)
{
    const qint32 count = streamlimits::readCount(stream, INT_BYTES);
    for (qint32 i = 0; i < count; ++i) {
        // A value outside the pen styles draws solid rather than holding a value the enumeration lacks.
        const qint32 style = streamlimits::readInt32(stream);
        // Pen styles run from 0 to 6, so a stored 9 becomes a solid line. The entry is replaced
        // rather than dropped, which keeps the later styles at their positions.
        target.append(style >= Qt::NoPen && style <= Qt::CustomDashLine ? Qt::PenStyle(style) : Qt::SolidLine);
    }
}

void writeStyles(QDataStream& stream, const QVector<Qt::PenStyle>& styles)
{
    stream << qint32(styles.size());
    for (const Qt::PenStyle style : styles)
        stream << qint32(style);
}

void readLabels(QDataStream& stream, QList<std::shared_ptr<ElectricLabel>>& target, int version)
{
    // Each label is a record with a head of its own, so the head's size is the least a label can
    // take.
    const qint32 count = streamlimits::readCount(stream, Serializable::HEAD_SIZE);
    for (qint32 i = 0; i < count; ++i) {
        auto label = std::make_shared<ElectricLabel>();
        label->deserialize(stream, version);
        target.append(label);
    }
}

void writeLabels(QDataStream& stream, const QList<std::shared_ptr<ElectricLabel>>& labels)
{
    stream << qint32(labels.size());
    for (const auto& label : labels) {
        // The count already includes a null label, so a default one is written in its place;
        // leaving it out would make the reader take the following fields for a label. It reads
        // back as a default label, not as null.
        if (label) {
            label->serialize(stream);
        } else {
            ElectricLabel empty;
            empty.serialize(stream);
        }
    }
}

// QDataStream stores a float at the precision set on the stream, by default as a double, which is
// why ELEMENT_BYTES allows 8 bytes for each.
float readFloat(QDataStream& stream)
{
    float value = 0.0f;
    readValue(stream, value);
    return value;
}

} // namespace

ComplexModel::ComplexModel() = default;

// The drawing is copied deeply, so colouring or reading into one model leaves the other as it was.
ComplexModel::ComplexModel(const ComplexModel& other)
    : Serializable(other), item(other.item ? std::make_shared<ElectricSchemeGraphicsItem>(*other.item) : nullptr),
      nodePositions(other.nodePositions), nodeNames(other.nodeNames)
{
}

ComplexModel::~ComplexModel() = default;

QRectF ComplexModel::boundingRect() const
{
    return item ? item->boundingRect() : QRectF();
}

QPointF ComplexModel::getCenterOfGravity() const
{
    return item ? boundingRect().center() : QPointF(0, 0);
}

void ComplexModel::paint(QPainter* painter, const QColor& color)
{
    if (!item || !painter)
        return;
    // The colour is set on the drawing itself and stays there after painting, which is why this
    // method is not const.
    item->setColor(color);
    item->paint(painter, nullptr, nullptr);
}

// Appends to both lists together: the name at an index belongs to the position at the same index.
void ComplexModel::addNodePosition(const Vec2f& position, const QString& nodeName)
{
    nodePositions.append(QPointF(position[0], position[1]));
    nodeNames.append(nodeName);
}

std::shared_ptr<ComplexModel> ComplexModel::fromProject(std::shared_ptr<Project> project, int schemeIndex)
{
    const auto* schemes = project ? project->getElectricSchemes() : nullptr;
    // A missing project or scheme list is refused in the same way as a bad index, and the check
    // has to come before at(), which needs a valid index.
    if (!schemes || schemeIndex < 0 || schemeIndex >= schemes->size())
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_INVALID_ARGUMENT, 0,
                  QStringLiteral("Indeks schematu poza zakresem"));
    const auto scheme = schemes->at(schemeIndex);

    auto model = std::make_shared<ComplexModel>();
    model->item = std::make_shared<ElectricSchemeGraphicsItem>(scheme, 1.0f, 1.0f);
    model->item->setLineWidth(0.0f);
    // The drawing's own shift, used below to bring the nodes into the same coordinates as the
    // picture. A null scheme still yields a model, with a drawing but no nodes.
    const QPointF t = model->item->getTransPoint();
    if (!scheme)
        return model;

    for (const auto& element : scheme->getElectricElements()) {
        // Elements without a symbol have no complex nodes to offer.
        if (!element || !element->getElectricSymbol())
            continue;
        const auto symbol = element->getElectricSymbol();
        const QList<Vec2f> positions = symbol->getComplexNodePositions();
        const QList<QString> names = symbol->getComplexNodeNames();
        // Takes the symbol's coordinates to the scheme's, so that the nodes follow the element's
        // position and rotation.
        const gp_Trsf transformation = element->getTransformation();
        for (int k = 0; k < positions.size(); ++k) {
            gp_Pnt p(positions.at(k)[0], positions.at(k)[1], 0.0);
            p.Transform(transformation);
            const float x = float(p.X());
            const float y = float(p.Y());
            // The shift's y counts the opposite way to the scheme's, so it is added where x is
            // subtracted: with a shift of (30, -80) a node at (50, 90) is kept at (20, 10). A
            // position without a name gets an empty one, which keeps the two lists equally long.
            model->addNodePosition(Vec2f(float(double(x) - t.x()), float(double(y) + t.y())),
                                   k < names.size() ? names.at(k) : QString());
        }
    }
    return model;
}

QList<std::shared_ptr<ComplexModel>> ComplexModel::fromProject(std::shared_ptr<Project> project)
{
    // Holds one model per scheme in the project's order, so an index here is also the scheme's
    // index. Without a project or a scheme list the result is empty, where the overload taking an
    // index throws.
    QList<std::shared_ptr<ComplexModel>> models;
    const auto* schemes = project ? project->getElectricSchemes() : nullptr;
    if (!schemes)
        return models;
    for (int i = 0; i < schemes->size(); ++i)
        models.append(fromProject(project, i));
    return models;
}

// The fields have no tags, so their order here must match deserialize exactly; a new field needs a
// higher version and a check on it when reading.
void ComplexModel::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    writeItems(stream, nodePositions);
    // A model without a drawing writes the fields of an empty one.
    ElectricSchemeGraphicsItem empty(nullptr, 1.0f, 1.0f);
    // Refers to the model's drawing or to the local empty one, so a model without a drawing is
    // saved without being given one.
    ElectricSchemeGraphicsItem& drawing = item ? *item : empty;
    stream << drawing.getRect() << drawing.getOriginalRect() << drawing.getTransPoint() << drawing.getColor()
           << drawing.getLineWidth() << drawing.getLineScale();
    writeItems(stream, *drawing.getWires());
    writeStyles(stream, *drawing.getWireStyles());
    writeItems(stream, *drawing.getNodes());
    writeItems(stream, *drawing.getBlocks());
    writeStyles(stream, *drawing.getBlockStyles());
    writeLabels(stream, *drawing.getElectricLabels());
    const auto* elements = drawing.getElectricElements();
    // The three lists of each element carry their own counts, and the fixed fields follow them, as
    // ELEMENT_BYTES assumes for an element with nothing in it.
    stream << qint32(elements->size());
    for (const ElectricElementGraphicsData& record : *elements) {
        writeItems(stream, record.lines);
        writeItems(stream, record.rectangles);
        writeItems(stream, record.ellipses);
        stream << record.posX << record.posY << record.rotation << record.center << record.boundingRect;
        writeLabels(stream, record.labels);
    }
    // The names come last because records up to version 101 end before them.
    writeItems(stream, nodeNames);
    write_end(stream);
}

void ComplexModel::deserialize(QDataStream& stream, int version)
{
    // The version of this block, passed on to the labels and compared below; the parameter is what
    // the enclosing record supplied.
    const int v = read_begin(stream, version, VERSION);
    if (!item)
        item = std::make_shared<ElectricSchemeGraphicsItem>(nullptr, 1.0f, 1.0f);

    // readItems only appends, so a fresh list is what makes the positions read replace the old
    // ones.
    QList<QPointF> positions;
    readItems(stream, positions, POINT_BYTES);
    nodePositions = positions;

    QRectF rect, original;
    QPointF translation;
    QColor color;
    readValue(stream, rect);
    readValue(stream, original);
    readValue(stream, translation);
    // The colour model is checked before QColor holds it: an unknown model reads as an invalid colour.
    color = SheetComponent::readColor(stream);
    streamlimits::requireOk(stream);
    const float lineWidth = readFloat(stream);
    const float lineScale = readFloat(stream);
    item->setRect(rect);
    item->setOriginalRect(original);
    item->setTransPoint(translation);
    item->setColor(color);
    item->setLineWidth(lineWidth);
    item->setLineScale(lineScale);

    readItems(stream, *item->getWires(), LINE_BYTES);
    readStyles(stream, *item->getWireStyles());
    readItems(stream, *item->getNodes(), RECT_BYTES);
    readItems(stream, *item->getBlocks(), RECT_BYTES);
    readStyles(stream, *item->getBlockStyles());
    readLabels(stream, *item->getElectricLabels(), v);

    // ELEMENT_BYTES comes to 12 + 24 + 16 + 32 + 4 = 88, so 880 bytes left allow ten elements at
    // most.
    const qint32 elementCount = streamlimits::readCount(stream, ELEMENT_BYTES);
    for (qint32 i = 0; i < elementCount; ++i) {
        ElectricElementGraphicsData record;
        readItems(stream, record.lines, LINE_BYTES);
        readItems(stream, record.rectangles, RECT_BYTES);
        readItems(stream, record.ellipses, RECT_BYTES);
        record.posX = readFloat(stream);
        record.posY = readFloat(stream);
        record.rotation = readFloat(stream);
        readValue(stream, record.center);
        readValue(stream, record.boundingRect);
        readLabels(stream, record.labels, v);
        item->getElectricElements()->append(record);
    }

    // For an older record the names stay as they were, so a newly made model has positions but no
    // names; code that pairs the lists must check the length of nodeNames.
    if (v > 101) {
        QStringList names;
        readItems(stream, names, INT_BYTES);
        nodeNames = names;
    }
    read_end(stream);
}
