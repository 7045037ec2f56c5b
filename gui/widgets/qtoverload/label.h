#pragma once

#include "gadgets_export.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class CompositionData;
class QDrag;
class QLabel;
class QTreeWidgetItem;

/// The pop-up label of the library tree: a small frameless window with an item's icon and full text.
/// It forwards presses, double clicks and wheel turns to the tree and starts a drag of its own on a
/// press of a library entry or composition file.
class GADGETS_EXPORT Label : public QWidget
{
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void setItem(QTreeWidgetItem* item);
    QTreeWidgetItem* getItem() const { return item; }
    QLabel* getTextPart() const { return textPart; }
    QLabel* getIconPart() const { return iconPart; }
    std::shared_ptr<CompositionData> getCompositionData() const { return compositionData; }
    QString getCompositionDataFilePath() const { return compositionFilePath; }
    QString getCompositionGroupFilePath() const { return groupFilePath; }

    /// When set, runs every label drag instead of the toolkit's drag loop (tests look at the drag).
    static std::function<Qt::DropAction(QDrag*)> dragRunner;

signals:
    void signalLeave();
    void signalPress(QTreeWidgetItem* item);
    void signalDoubleClick(QTreeWidgetItem* item);
    void signalWheelEvent(QWheelEvent* event);

protected:
    void setCompositionData(std::shared_ptr<CompositionData> data);
    void setCompositionDataFilePath(QString path);
    void setCompositionGroupFilePath(QString path);
    void setIcon(QPixmap pixmap);
    void clearIcon();
    void setText(QString text);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

    /// Runs the drag (blocks until the drop ends); tests replace it to look at the drag.
    virtual Qt::DropAction execDrag(QDrag* drag);

private:
    QLabel* textPart = nullptr;
    QLabel* iconPart = nullptr;
    QTreeWidgetItem* item = nullptr;
    std::shared_ptr<CompositionData> compositionData;
    QString compositionFilePath;
    QString groupFilePath;
};
