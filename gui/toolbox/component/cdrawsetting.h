#pragma once

#include "workpanes_export.h"

#include "core/model/projects/sheetElements/sheetGraphicsItems/linegraphicsitem.h"
#include "gui/toolbox/component/ctool.h"
#include "system/settings/types/unit.h"

#include <QBrush>
#include <QColor>
#include <QIcon>
#include <QPen>
#include <QPixmap>
#include <QRectF>

#include <functional>

class ColorButton;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;

/// Pen and fill of a drawn figure with live samples of the line and of the fill. The flags choose
/// the rows; the fill-style list holds `Qt::BrushStyle` numbers and five gradient codes (50 to 54).
class WORKPANES_EXPORT CDrawSetting : public CTool
{
    Q_OBJECT

public:
    enum SHOW_TYPE_FLAG {
        LINE_COLOR = 0x1,
        PEN_STYLE = 0x2,
        PEN_JOIN_STYLE = 0x4,
        PEN_CAP_STYLE = 0x8,
        LINE_SIZE = 0x10,
        LINE_SAMPLE = 0x20,
        FILL_COLOR = 0x40,
        BRUSH_STYLE = 0x80,
        FILL_SAMPLE = 0x100,
        LINE_START_STYLE = 0x200,
        LINE_END_STYLE = 0x400,
        ALL = 0x7ff
    };
    using SHOW_TYPE = int;

    /// Gradient codes of the fill-style list.
    enum GradientCode {
        GRADIENT_HORIZONTAL = 50,
        GRADIENT_VERTICAL = 51,
        GRADIENT_DIAGONAL = 52,
        GRADIENT_ANTIDIAGONAL = 53,
        GRADIENT_RADIAL = 54
    };

    CDrawSetting(QWidget* parent = nullptr, SHOW_TYPE type = ALL, bool unitMode = false);

    QPen getPen() const;
    /// Not silent: every field that changes reports.
    void setPen(QPen pen);
    /// In the project unit's multiplier in unit mode.
    float getSize() const;
    /// Silent; the line sample is redrawn.
    void setSize(float width);
    QColor getColor() const;
    void setColor(QColor color);
    QColor getBackgroundColor() const;
    void setBackgroundColor(QColor color);
    QColor getSecondBackgroundColor() const;

    Qt::PenStyle getPenStyle() const;
    Qt::PenCapStyle getPenCapStyle() const;
    Qt::PenJoinStyle getPenJoinStyle() const;
    /// The fill-style code, gradient codes included; 0 without a current item.
    int getBrushStyle() const;
    LineGraphicsItem::LineGraphicsStyle getLineStartStyle() const;
    LineGraphicsItem::LineGraphicsStyle getLineEndStyle() const;
    void setLineStartStyle(LineGraphicsItem::LineGraphicsStyle style);
    void setLineEndStyle(LineGraphicsItem::LineGraphicsStyle style);

    /// The fill without geometry (gradients with default end points).
    QBrush getBrush() const;
    /// The fill laid out over the rectangle.
    QBrush updateBrush(QRectF rect) const;
    /// Picks the fill-style code that the brush was made with; bad gradients are logged.
    void setBrush(QBrush brush);

    void setVisibleFillSettings(bool visible);
    void setVisibleStartEndLineStyle(bool visible);

    /// The fill laid out over the rectangle; gradient codes 50 to 54, otherwise a plain brush.
    static QBrush createBrush(QRectF rect, int code, QColor first, QColor second);

    QDoubleSpinBox* getSizeField() const { return sizeField; }
    QLabel* getSizeLabel() const { return sizeLabel; }
    QComboBox* getFillStyleList() const { return fillStyleList; }
    ColorButton* getSecondFillButton() const { return secondFillButton; }
    QLabel* getFillSample() const { return fillSample; }
    QLabel* getLineSample() const { return lineSample; }
    QWidget* getStartEndSection() const { return startEndSection; }
    QComboBox* getLineStartList() const { return lineStartList; }

public slots:
    void slotSettingsChange();
    void setVisible(bool visible) override;
    void updateLineSample();
    void updateFillSample();
    void brushStyleComboChange();

signals:
    void signalChange();

protected:
    void resizeEvent(QResizeEvent* event) override;
    QPixmap getFillPixmap(int width, int height, QBrush brush) const;

private:
    void createDrawLineWidgets(SHOW_TYPE type);
    void createDrawFillWidgets(SHOW_TYPE type);
    QComboBox* pictureList();
    QPixmap linePicture(const QPen& pen, int head, LineGraphicsItem::LineGraphicsStyle style) const;
    /// The list picture of the key, painted once per program run and then taken from the pixmap cache.
    static QIcon listPicture(const QString& key, const std::function<QPixmap()>& paint);
    /// Gives the picture lists their white style sheets.
    void styleLists();

    int sampleWidth = 200;
    int sampleHeight = 30;
    double samplePenWidth = 8.0;
    QWidget* lineSection = nullptr;
    QWidget* fillSection = nullptr;
    QWidget* startEndSection = nullptr;
    ColorButton* lineColorButton = nullptr;
    ColorButton* fillColorButton = nullptr;
    ColorButton* secondFillButton = nullptr;
    QComboBox* penStyleList = nullptr;
    QComboBox* capStyleList = nullptr;
    QComboBox* joinStyleList = nullptr;
    QComboBox* fillStyleList = nullptr;
    QLabel* sizeLabel = nullptr;
    QDoubleSpinBox* sizeField = nullptr;
    bool unitMode = false;
    Unit unit;
    QLabel* lineSample = nullptr;
    QLabel* fillSample = nullptr;
    QComboBox* lineStartList = nullptr;
    QComboBox* lineEndList = nullptr;
};

/// A line style among six named ones.
class WORKPANES_EXPORT CPenStyle : public CTool
{
    Q_OBJECT

public:
    /// The kinds of list; the constructor refuses any other number, which the fixed int type keeps defined.
    enum StyleType : int { LINE_STYLE = 0 };

    /// Throws for any type but line styles.
    CPenStyle(QString title, StyleType type, QWidget* parent = nullptr);

    Qt::PenStyle getPenStyle() const;
    /// Silent.
    void setPenStyle(Qt::PenStyle style);
    QComboBox* getList() const { return list; }

signals:
    void signalChange();

private:
    StyleType type;
    QComboBox* list = nullptr;
};
