#pragma once

// Helpers of the sheet tests: the calibrated scene units, a plain component drawn as a rectangle,
// bodies in memory and the records of the program log.

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "system/logger/emessage.h"
#include "system/logger/errorraportlog.h"
#include "system/logger/logger.h"
#include "system/system.h"
#include "testsupport/logrecords.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPen>

#include <gtest/gtest.h>

#include <memory>

namespace sheettest {

constexpr float CALIBRATED = 3.7792895f;

/// Runs with the calibration the program sets at start-up and restores the one before.
class Calibrated : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = Sheet::calibrationMultiplier;
        Sheet::calibrationMultiplier = CALIBRATED;
    }
    void TearDown() override { Sheet::calibrationMultiplier = saved; }

private:
    float saved = 1.0f;
};

/// A component drawn as a filled rectangle without outline; its body is the common data alone.
class RectComponent : public SheetComponent
{
public:
    explicit RectComponent(const QRectF& rect = QRectF(0, 0, 30, 40))
        : SheetComponent(SCT_FIGURE_SHEET_TYPE), rect(rect)
    {
    }
    RectComponent(const RectComponent& other) = default;

    SheetComponentPtr clone() override { return std::make_shared<RectComponent>(*this); }
    void addToScene(QGraphicsScene* target) override
    {
        SheetComponent::addToScene(target);
        if (!scene)
            return;
        auto* item = new QGraphicsRectItem(rect);
        item->setPen(Qt::NoPen);
        item->setBrush(QColor(0, 160, 0));
        setOwnedGraphicsItem(item);
        item->setPos(position.toPointF());
        item->setScale(scale);
        item->setRotation(angle);
    }
    void setDepth(float value) override
    {
        SheetComponent::setDepth(value);
        if (graphicsItem)
            graphicsItem->setZValue(value);
    }
    void serialize(QDataStream& stream) override
    {
        write_begin(stream, BODY_VERSION, BODY_COMPATIBLE_VERSION);
        serializeCommonData(stream);
        write_end(stream);
    }
    void deserialize(QDataStream& stream, int version) override
    {
        const int v = read_begin(stream, version, BODY_VERSION);
        unserializeCommonData(stream, v);
        read_end(stream);
    }

    QRectF rect;
};

/// A component at (x, y) in the scene, inserted into the sheet.
inline std::shared_ptr<RectComponent> placed(Sheet& sheet, float x, float y, float depth = 0.0f)
{
    auto component = std::make_shared<RectComponent>();
    component->setPosition(x, y);
    component->setDepth(depth);
    sheet.addComponent(component);
    return component;
}

/// The body as the component writes it.
inline QByteArray written(SheetComponent& component)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    component.serialize(stream);
    return bytes;
}

/// Reads the body into the component; where the stream stood afterwards goes to position.
inline void readInto(SheetComponent& component, const QByteArray& bytes, int version = 110, qint64* position = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream stream(&buffer);
    component.deserialize(stream, version);
    if (position)
        *position = buffer.pos();
}

/// The body with the block's version replaced (the head's first int32).
inline QByteArray withVersion(QByteArray body, qint32 version)
{
    QDataStream patch(&body, QIODevice::WriteOnly);
    patch << version;
    return body;
}

using LogRecords = zoktest::LogRecords;

} // namespace sheettest
