#pragma once

#include "corpus_export.h"

#include "core/model/projects/electricElements/electriccomponent.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPen>

#include <memory>

class ElectricScheme;

/// The program-wide source of the colours in which schemes are drawn: for each colour style the normal,
/// hilighted and selected colour of every component type, the background and the grid colour, with
/// default tables behind the styles. A singleton used on the user-interface thread only.
class CORPUS_EXPORT ElectricSchemeStyler
{
public:
    enum Style : qint32 {
        USER_DEFINED = 0,
        LIGHT = 1,
        DARK = 2,
        EXPORT = 3,
    };
    using ComponentType = ElectricComponent::ElectricComponentType;

    virtual ~ElectricSchemeStyler();

    static void initInstance();
    static ElectricSchemeStyler* getInstance();

    static Style getCurrentStyle();
    /// Makes the style current and gives the scene of every registered scheme that has one a solid
    /// background of the new background colour.
    static void setCurrentStyle(Style style);

    /// Keeps the scheme alive and its scene's background in step with the style (no duplicate test).
    static void registerScheme(std::shared_ptr<ElectricScheme> scheme);
    /// Removes every entry that holds the scheme.
    static void unregisterScheme(std::shared_ptr<ElectricScheme> scheme);

    /// The current style's colour for the type, else the default table's; invalid outside 0..6.
    static QColor getNormalColor(ComponentType type);
    static QColor getHilightedColor(ComponentType type);
    static QColor getSelectedColor(ComponentType type);
    static QColor getBackgroundColor();
    static QColor getGridColor();
    /// ((r + 100) mod 256, (g + 128) mod 256, (b + 128) mod 256) of the background.
    static QColor getAntiBackgroundColor();
    /// A cosmetic solid pen of that colour, remembered as the last one handed out for it.
    static QPen getStandardPen(Qt::GlobalColor color);

    /// The setters act only while the user-defined style is current, and only on that style.
    static void setNormalColor(ComponentType type, const QColor& color);
    static void setHilightedColor(ComponentType type, const QColor& color);
    static void setSelectedColor(ComponentType type, const QColor& color);
    static void setHilightedColorForAll(const QColor& color);
    static void setSelectedColorForAll(const QColor& color);
    static void setBackgroundColor(const QColor& color);
    static void setGridColor(const QColor& color);

private:
    using ColorTable = QHash<qint32, QColor>;

    ElectricSchemeStyler();
    ElectricSchemeStyler(const ElectricSchemeStyler&) = delete;
    ElectricSchemeStyler& operator=(const ElectricSchemeStyler&) = delete;

    static QColor pick(const QHash<qint32, ColorTable>& byStyle, const ColorTable& defaults, ComponentType type);
    static void setInUserStyle(QHash<qint32, ColorTable>& byStyle, ComponentType type, const QColor& color);

    Style currentStyle = DARK;
    QHash<qint32, ColorTable> normalColors;
    QHash<qint32, ColorTable> hilightedColors;
    QHash<qint32, ColorTable> selectedColors;
    ColorTable defaultNormalColors;
    ColorTable defaultHilightedColors;
    ColorTable defaultSelectedColors;
    QColor defaultBackgroundColor;
    QColor defaultGridColor;
    QHash<qint32, QColor> backgroundColors;
    QHash<qint32, QColor> gridColors;
    QList<std::shared_ptr<ElectricScheme>> registeredSchemes;
    QHash<qint32, QPen> standardPens;

    static ElectricSchemeStyler* instance;
};
