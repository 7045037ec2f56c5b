#pragma once

#include "gadgets_export.h"

#include <QColor>
#include <QColorDialog>
#include <QPushButton>

/// A button painted in its colour that opens the colour dialog on a click. A chosen colour that
/// differs from the current one replaces it and is reported by `signalColorChange`; `setColor`
/// reports nothing.
class GADGETS_EXPORT ColorButton : public QPushButton
{
    Q_OBJECT

public:
    /// Black, without the alpha channel.
    explicit ColorButton(QWidget* parent = nullptr);
    ColorButton(const QColor& color, QWidget* parent, bool alpha);

    QColor getColor() const { return color; }
    void setColor(const QColor& value);
    /// With the alpha channel the dialog lets the user choose it and the style shows it.
    void setAlphaChannel(bool alpha);

signals:
    void signalColorChange();

protected slots:
    void getColorFromDialog();

protected:
    void refreshStyle();

private:
    QColor color;
    QColorDialog::ColorDialogOptions options;
};
