#include "core/model/projects/sheetElements/projectiondimmanager.h"

#include "core/model/projects/sheetElements/sheetGraphicsItems/dimensiongraphicselem.h"

#include <QDataStream>

float ProjectionDimManager::pickRadius = 10.0f;

ProjectionDimManager::ProjectionDimManager() = default;

ProjectionDimManager::ProjectionDimManager(const std::shared_ptr<ModelviewProjection>& value,
                                           const QList<std::shared_ptr<Composition>>&)
    : projection(value)
{
}

ProjectionDimManager::ProjectionDimManager(const ProjectionDimManager& other)
{
    copyFrom(other);
}

ProjectionDimManager::ProjectionDimManager(ProjectionDimManager&& other) noexcept
{
    moveFrom(other);
}

ProjectionDimManager& ProjectionDimManager::operator=(const ProjectionDimManager& other)
{
    if (this != &other)
        copyFrom(other);
    return *this;
}

ProjectionDimManager& ProjectionDimManager::operator=(ProjectionDimManager&& other) noexcept
{
    if (this != &other)
        moveFrom(other);
    return *this;
}

ProjectionDimManager::~ProjectionDimManager() = default;

void ProjectionDimManager::copyFrom(const ProjectionDimManager& other)
{
    paths = other.paths;
    points = other.points;
    edges = other.edges;
    arcs = other.arcs;
    transformations = other.transformations;
    projection = other.projection;
}

void ProjectionDimManager::moveFrom(ProjectionDimManager& other)
{
    copyFrom(other);
}

void ProjectionDimManager::setModelviewProjection(const std::shared_ptr<ModelviewProjection>& value)
{
    projection = value;
}

void ProjectionDimManager::initializePoints() {}
void ProjectionDimManager::initializeLines() {}
void ProjectionDimManager::initializeArcs() {}

void ProjectionDimManager::initialize()
{
    initializePoints();
    initializeLines();
    initializeArcs();
}

bool ProjectionDimManager::isInitialized() const
{
    return isPointsInitialized() && isLinesInitialized() && isArcsInitialized();
}

QList<QPointF> ProjectionDimManager::getDimPoints() const { return {}; }
QList<QLineF> ProjectionDimManager::getDimLines() const { return {}; }
QList<QPainterPath> ProjectionDimManager::getDimArcs() const { return {}; }
QList<QLineF> ProjectionDimManager::getDimArcEnds() const { return {}; }
QList<QPair<qint32, qint32>> ProjectionDimManager::getDimPointSources() const { return {}; }
QList<QPair<qint32, qint32>> ProjectionDimManager::getDimLineSources() const { return {}; }
QList<QPair<qint32, qint32>> ProjectionDimManager::getDimArcSources() const { return {}; }
QList<QRectF> ProjectionDimManager::getCellRects() const { return {}; }
QList<QPair<qint32, qint32>> ProjectionDimManager::getCellChildren() const { return {}; }
QList<QList<int>> ProjectionDimManager::getCellPoints() const { return {}; }

QList<std::shared_ptr<DimensionGraphicsItem>> ProjectionDimManager::pickPoints(const QPointF&) const { return {}; }
QList<std::shared_ptr<DimensionGraphicsItem>> ProjectionDimManager::pickLines(const QPointF&) const { return {}; }
QList<std::shared_ptr<DimensionGraphicsItem>> ProjectionDimManager::pickArcs(const QPointF&) const { return {}; }

void ProjectionDimManager::serialize(QDataStream&) const {}
void ProjectionDimManager::deserialize(QDataStream&) {}
