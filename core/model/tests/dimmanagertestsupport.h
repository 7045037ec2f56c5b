#pragma once

// Helpers of the dimensioning tests: a projection whose drawing is a chosen set of points, the stored
// form of a manager's primitives, and real compositions drawn by the hidden-line item.

#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/projectiondimmanager.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetGraphicsItems/modelviewprojectiongraphicsitem.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QtEndian>

#include <gp_Pnt.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Trsf.hxx>

#include <array>
#include <memory>
#include <vector>

namespace dimtest {

/// A projection whose drawing item is given by the test: its visible and hidden point sets decide
/// what hasPoint answers.
class StubProjection : public ModelviewProjection
{
public:
    static std::shared_ptr<StubProjection> make(const QRectF& original = QRectF(-10, -10, 40, 40))
    {
        auto projection = std::make_shared<StubProjection>();
        projection->init();
        auto* item = new ModelviewProjectionGraphicsItem(original, original, QVector<QLineF>(), QVector<QLineF>());
        projection->setOwnedGraphicsItem(item);
        return projection;
    }

    ModelviewProjectionGraphicsItem* item() const { return getProjectionItem(); }
    /// Shows the sheet point (visible, or hidden).
    void show(const QPointF& p, bool visible = true)
    {
        (visible ? item()->getPointsPtr() : item()->getHiddenPointsPtr())->insert(ProjectionPoint(p));
    }
};

/// One composition of a stored manager stream.
struct StoredComposition
{
    std::vector<gp_Pnt> points;
    std::vector<std::pair<int, int>> edges;
    std::vector<std::array<int, 4>> arcs;
    gp_Trsf placement;
};

inline void rawFloat(QDataStream& stream, float value)
{
    const float little = qToLittleEndian(value);
    stream.writeRawData(reinterpret_cast<const char*>(&little), 4);
}

inline void rawInt(QDataStream& stream, qint32 value)
{
    const qint32 little = qToLittleEndian(value);
    stream.writeRawData(reinterpret_cast<const char*>(&little), 4);
}

/// The stream the manager writes for the compositions.
inline QByteArray managerStream(const std::vector<StoredComposition>& compositions)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_4_6);
    stream << qint32(compositions.size());
    for (const StoredComposition& c : compositions) {
        stream << qint32(c.points.size());
        for (const gp_Pnt& p : c.points) {
            rawFloat(stream, float(p.X()));
            rawFloat(stream, float(p.Y()));
            rawFloat(stream, float(p.Z()));
        }
        stream << qint32(c.edges.size());
        for (const auto& e : c.edges) {
            rawInt(stream, e.first);
            rawInt(stream, e.second);
        }
        stream << qint32(c.arcs.size());
        for (const auto& a : c.arcs)
            for (int i : a)
                rawInt(stream, i);
        const gp_XYZ t = c.placement.TranslationPart();
        const gp_Quaternion q = c.placement.GetRotation();
        for (double v : {t.X(), t.Y(), t.Z(), q.X(), q.Y(), q.Z(), q.W()})
            rawFloat(stream, float(v));
    }
    return bytes;
}

inline void readManager(ProjectionDimManager& manager, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_4_6);
    manager.deserialize(stream);
}

inline QByteArray writtenManager(const ProjectionDimManager& manager)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_4_6);
    manager.serialize(stream);
    return bytes;
}

/// A manager over the stored compositions on the projection.
inline std::shared_ptr<ProjectionDimManager> managerOn(const std::shared_ptr<ModelviewProjection>& projection,
                                                       const std::vector<StoredComposition>& compositions)
{
    auto manager = std::make_shared<ProjectionDimManager>();
    manager->setModelviewProjection(projection);
    readManager(*manager, managerStream(compositions));
    return manager;
}

/// The sheet point of a 3D point of a front view without placement: (c x, -c y).
inline QPointF sheetOf(const gp_Pnt& p)
{
    const double c = Sheet::calibrationMultiplier;
    return QPointF(c * p.X(), -c * p.Y());
}

/// The scene position of an unscaled sheet point of the projection.
inline QPointF sceneOf(ModelviewProjection& projection, const QPointF& local)
{
    return projection.getOrigin() + local * double(projection.getScale());
}

} // namespace dimtest
