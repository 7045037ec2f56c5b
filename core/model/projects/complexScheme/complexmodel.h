#pragma once

#include "corpus_export.h"

#include "core/model/geometry/vec2f.h"
#include "io/files/serializable.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <memory>

class ElectricSchemeGraphicsItem;
class Project;
class QPainter;

/// The picture and the terminals of one scheme of a switchboard project, taken once from that scheme:
/// a scheme graphics item with its drawing data (never put into a scene) and the positions and names
/// of the scheme's complex nodes in model coordinates. Stored whole with the complex project, so later
/// changes of the switchboard project do not reach it.
class CORPUS_EXPORT ComplexModel : public Serializable
{
public:
    static constexpr int VERSION = 102;
    static constexpr int COMPATIBLE_VERSION = 101;

    /// No graphics item, no nodes.
    ComplexModel();
    /// A graphics item of its own copied from the source's, and copies of both lists.
    ComplexModel(const ComplexModel& other);
    ComplexModel& operator=(const ComplexModel&) = delete;
    ~ComplexModel() override;

    void serialize(QDataStream& stream) override;
    /// A cut or damaged record is a BaseException; every count is bounded by the bytes left.
    void deserialize(QDataStream& stream, int version) override;
    /// The graphics item's rectangle; empty without an item.
    virtual QRectF boundingRect() const;
    /// Paints the drawing in the colour; nothing without an item.
    virtual void paint(QPainter* painter, const QColor& color);

    /// The model of the scheme of that index in the project. Throws "Indeks schematu poza zakresem"
    /// for an index outside the project's scheme list.
    static std::shared_ptr<ComplexModel> fromProject(std::shared_ptr<Project> project, int schemeIndex);
    /// One model per scheme of the project, in order.
    static QList<std::shared_ptr<ComplexModel>> fromProject(std::shared_ptr<Project> project);

    void addNodePosition(const Vec2f& position, const QString& nodeName);
    QList<QPointF> getNodesPositions() const { return nodePositions; }
    QStringList getNodesNames() const { return nodeNames; }
    std::shared_ptr<ElectricSchemeGraphicsItem> getSchemeGraphicsItem() const { return item; }
    /// The centre of boundingRect; (0, 0) without an item.
    QPointF getCenterOfGravity() const;

private:
    std::shared_ptr<ElectricSchemeGraphicsItem> item;
    QList<QPointF> nodePositions;
    QStringList nodeNames;
};

using ComplexModelPtr = std::shared_ptr<ComplexModel>;
