#pragma once

#include "viewcraft_export.h"

#include <QList>
#include <QPoint>
#include <QWidget>

/// A 15-pixel strip along one edge of a view that marks the mouse position with a blue line.
class VIEWCRAFT_EXPORT DesignerRuler : public QWidget
{
    Q_OBJECT

public:
    enum RulerOrientation : qint32 {
        HORIZONTAL = 0,
        VERTICAL = 1, ///< any value but 0
    };

    DesignerRuler(RulerOrientation orientation, QWidget* parent);
    ~DesignerRuler() override;

    RulerOrientation getOrientation() const { return orientation; }
    QPoint getMousePosition() const { return mousePosition; }
    float getScale() const { return scale; }

public slots:
    /// Stores pos (given in the parent's coordinates) in this widget's coordinates and repaints.
    void mouseMove(QPoint pos);
    void setScale(float value);
    /// Accepts the lists; nothing is stored.
    void updateRuler(QList<QPoint> startPos, QList<QPoint> endPos, QList<int> length);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RulerOrientation orientation;
    QPoint mousePosition;
    float scale = 1.0f;
    QList<QPoint> startPoints;
    QList<QPoint> endPoints;
    QList<int> lengths;
};
