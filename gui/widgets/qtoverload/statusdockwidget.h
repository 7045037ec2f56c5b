#pragma once

#include "gadgets_export.h"

#include <QDockWidget>

class QBoxLayout;

/// The bottom dock of the main window that takes the place of the status bar: a row of small status
/// widgets. Docked at the top or bottom it keeps the height of the tallest widget added; docked at a
/// side it turns into a column of at least 120 pixels.
class GADGETS_EXPORT StatusDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit StatusDockWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    explicit StatusDockWidget(const QString& title, QWidget* parent = nullptr,
                              Qt::WindowFlags flags = Qt::WindowFlags());

    /// Builds the inner widget and its row; called once, before any widget is added.
    void init();
    void addWidget(QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    void insertWidget(int index, QWidget* widget, int stretch = 0, Qt::Alignment alignment = Qt::Alignment());
    /// Takes the widget out of the row; it is not deleted and the row keeps its height.
    void removeWidget(QWidget* widget);

    QWidget* getInnerWidget() const { return innerWidget; }
    int getHorizontalHeight() const { return horizontalHeight; }

signals:
    void signalMoveEvent();

public slots:
    void slotDockLocationChanged(Qt::DockWidgetArea area);

protected:
    void updateSize(QWidget* widget);
    void moveEvent(QMoveEvent* event) override;

private:
    QBoxLayout* rowLayout = nullptr;
    QWidget* innerWidget = nullptr;
    int horizontalHeight = 0;
    int verticalMinimumHeight = 120;
};
