#pragma once

#include "corpus_export.h"

#include "core/model/projects/electricElements/electricelement.h"

#include <QPainterPath>
#include <QString>

#include <memory>

class ComplexModel;
class PGUID;

/// One scheme of a switchboard project shown on a complex scheme as a single block: it draws the
/// scheme in small through its model and carries nodes at the scheme's complex nodes. It knows its
/// project by PGUID and the scheme by its index in that project's scheme list. Component type 6; no
/// symbol, composition or labels of its own.
class CORPUS_EXPORT ComplexElement : public ElectricElement
{
public:
    static constexpr int VERSION = 109;
    static constexpr int COMPATIBLE_VERSION = 108;

    /// No model, no PGUID, no name, scheme index -1 (none set yet). Used when reading.
    ComplexElement();
    /// Keeps the model and the PGUID shared; the transform origin goes to the model's centre.
    ComplexElement(std::shared_ptr<ComplexModel> model, std::shared_ptr<PGUID> pguid, const QString& name,
                   int schemeIndex);
    /// The element's copy with a deep copy of the model and an equal PGUID of its own; no nodes.
    ComplexElement(const ComplexElement& other);
    ~ComplexElement() override;

    // QGraphicsItem
    /// The model's rectangle; empty without a model.
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    /// The model in the element colours of the styler; nothing without a model.
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // ElectricComponent
    std::shared_ptr<ElectricComponent> clone() const override;
    /// Turns the element and its nodes about the model's centre of gravity.
    void rotate(float degrees) override;
    /// Only moves the transform origin to the model's centre: the rectangle is always the model's.
    void rebuildBoundingRect() override;
    /// The nodes' positions; without nodes the top-left corner of the scene rectangle.
    QSet<QPointF> getGridSnapPoints() const override;

    // ElectricElement
    /// Model coordinates to scheme coordinates: a turn about the model's centre, then the position.
    gp_Trsf getTransformation() const override;

    void serialize(QDataStream& stream) override;
    void deserialize(QDataStream& stream, int version) override;

    std::shared_ptr<ComplexModel> getComplexModel() const { return model; }
    std::shared_ptr<PGUID> getPGUID() const { return pguid; }
    QString getName() const { return name; }
    void setName(const QString& value) { name = value; }
    int getSchemeIndex() const { return schemeIndex; }
    void setSchemeIndex(int value) { schemeIndex = value; }

private:
    /// The centre of the model's rectangle in the item's coordinates; (0, 0) without a model.
    QPointF modelCentre() const;

    std::shared_ptr<ComplexModel> model;
    std::shared_ptr<PGUID> pguid;
    QString name;
    qint32 schemeIndex = -1;
};

using ComplexElementPtr = std::shared_ptr<ComplexElement>;

/// Complex elements are hashed by object identity: the held address p folded as ((p >> 31) xor p).
inline uint qHash(const std::shared_ptr<ComplexElement>& element, uint seed = 0)
{
    const quintptr p = quintptr(element.get());
    return uint((p >> 31) ^ p) ^ seed;
}
