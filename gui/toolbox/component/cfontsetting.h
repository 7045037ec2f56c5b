#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/ctool.h"

#include <QColor>
#include <QFont>

class ColorButton;
class QButtonGroup;
class QComboBox;
class QFontComboBox;
class QGridLayout;
class QLabel;
class QToolButton;

/// Text appearance: family, size, style, alignment, text and background colour, one grid row each.
/// The rows the flags leave out are built but hidden. Every user change emits `signalChange`.
class WORKPANES_EXPORT CFontSetting : public CTool
{
    Q_OBJECT

public:
    enum Row { FAMILY = 0x1, SIZE = 0x2, STYLE = 0x4, COLOR = 0x8, BACKGROUND = 0x10, ALIGNMENT = 0x20, ALL = 0x3f };

    CFontSetting(QWidget* parent = nullptr, int flags = ALL);

    QFont getFont();
    QString getFontName() const;
    /// A size below the smallest item (an empty text included) first brings back the first item.
    int getSize();
    Qt::Alignment getAlignment() const;
    QColor getColor() const;
    QColor getBackgroundColor() const;

    /// Silent. A family the list lacks leaves the family text empty.
    void setFontValue(QFont font);
    /// Reported; a family the list lacks is logged and changes nothing.
    void setFontValue(QString family);
    /// Silent.
    void setSize(int size);
    /// Only left, right or horizontal centre; anything else is logged and changes nothing.
    void setAlignment(Qt::Alignment alignment);
    void setColorValue(QColor color);
    void setBackgroundColorValue(QColor color);
    void setDisabledBoldButton(bool disabled);

    QFontComboBox* getFamilyField() const { return fontBox; }
    QComboBox* getSizeField() const { return sizeBox; }
    QToolButton* getBoldButton() const { return boldButton; }
    QToolButton* getItalicButton() const { return italicButton; }
    QToolButton* getUnderlineButton() const { return underlineButton; }
    QToolButton* getStrikeOutButton() const { return strikeOutButton; }
    QToolButton* getAlignButton(Qt::Alignment alignment) const;
    ColorButton* getColorButton() const { return colorButton; }
    ColorButton* getBackgroundButton() const { return backgroundButton; }
    QGridLayout* getGrid() const { return grid; }

signals:
    void signalChange();

private:
    QToolButton* styleButton(const QString& text, const QString& tip, const QString& sheet);

    QFontComboBox* fontBox = nullptr;
    QComboBox* sizeBox = nullptr;
    QToolButton* boldButton = nullptr;
    QToolButton* italicButton = nullptr;
    QToolButton* underlineButton = nullptr;
    QToolButton* strikeOutButton = nullptr;
    QLabel* colorLabel = nullptr;
    QLabel* backgroundLabel = nullptr;
    ColorButton* colorButton = nullptr;
    ColorButton* backgroundButton = nullptr;
    QToolButton* alignLeftButton = nullptr;
    QToolButton* alignCenterButton = nullptr;
    QToolButton* alignRightButton = nullptr;
    QButtonGroup* alignGroup = nullptr;
    QGridLayout* grid = nullptr;
};
