#pragma once

#include "corpus_export.h"

#include "core/model/projects/sheetElements/projectionsheet.h"

#include <QList>

#include <memory>

class ElectricGroupGraphicsItem;
class ElectricScheme;

/// Several of the project's electrical schemes side by side in one rectangle on a sheet (component
/// type 6), in a grid of a number of columns with a spacing in millimetres between the cells. The
/// scheme list is not stored: the sheet hands it over after reading.
class CORPUS_EXPORT ElectricSchemeGroup : public ProjectionSheet
{
public:
    ElectricSchemeGroup();
    /// A column count below 1 is taken as 1 (with a warning).
    ElectricSchemeGroup(QList<std::shared_ptr<ElectricScheme>>* schemes, int columns);
    ElectricSchemeGroup(const ElectricSchemeGroup& other);
    ~ElectricSchemeGroup() override;

    void translate(const QVector2D& v, bool withClones) override;
    void setScale(float value, bool withClones) override;
    SheetComponentPtr clone() override;
    SheetComponentPtr cloneToSerialization() override;
    /// Builds a new item from the current scheme list and shows it.
    void addToScene(QGraphicsScene* scene) override;
    using ProjectionSheet::resizeBoundingRect;
    void resizeBoundingRect(QPointF from, QPointF to, RectPosition position, bool withClones) override;
    float getScale() override;
    QRectF getBoundingRect() override;
    void setLineWidth(float value) override;
    void setDepth(float value) override;
    void setColor(const QColor& value) override;
    /// Columns and spacing; no schemes.
    SheetComponentPtr getAttributes() override;
    void setAttributes(SheetComponentPtr other) override;

    void serialize(QDataStream& stream) override;
    /// A column count below 1 read from a body is taken as 1 (with a warning).
    void deserialize(QDataStream& stream, int version) override;

    /// The list itself; the sheet rewrites its entries in place.
    QList<std::shared_ptr<ElectricScheme>>* getElectricSchemes() { return &electricSchemes; }
    /// The item shows the new list after updateGroup or the next addToScene.
    void setElectricSchemes(QList<std::shared_ptr<ElectricScheme>>* schemes);
    int getColumnsNumber() const { return columnsNumber; }
    /// Below 1 nothing changes and a warning is logged.
    void setColumnsNumber(int value);
    float getSpacing() const { return spacing; }
    void setSpacing(float value);
    /// Rebuilds the item from the current scheme list in the remembered scene.
    void updateGroup();

    ElectricGroupGraphicsItem* getGroupItem() const;

private:
    QList<std::shared_ptr<ElectricScheme>> electricSchemes;
    qint32 columnsNumber = 1;
    float spacing = 3.0f;
};
