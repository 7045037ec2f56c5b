#pragma once

#include "corpus_export.h"

#include <QGraphicsItem>

/// A cross that keeps its size in device pixels whatever the zoom.
class CORPUS_EXPORT CursorGraphicsItem : public QGraphicsItem
{
public:
    explicit CursorGraphicsItem(float size);
    ~CursorGraphicsItem() override;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    float getSize() const { return size; }

private:
    float size = 0.0f;
};
