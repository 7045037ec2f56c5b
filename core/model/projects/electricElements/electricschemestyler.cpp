#include "core/model/projects/electricElements/electricschemestyler.h"

#include "core/model/projects/electricElements/electricscheme.h"

#include <QBrush>
#include <QGraphicsScene>

ElectricSchemeStyler* ElectricSchemeStyler::instance = nullptr;

namespace {
constexpr int TYPE_COUNT = 7;
}

ElectricSchemeStyler::ElectricSchemeStyler()
{
    for (int t = 0; t < TYPE_COUNT; ++t) {
        const bool green = t == ElectricComponent::ELECTRIC_NODE_TYPE || t == ElectricComponent::ELECTRIC_WIRE_TYPE;
        defaultNormalColors.insert(t, green ? QColor(0, 255, 0) : QColor(255, 255, 255));
        defaultHilightedColors.insert(t, QColor(255, 255, 0));
        defaultSelectedColors.insert(t, QColor(255, 0, 0));

        normalColors[LIGHT].insert(t, green ? QColor(0, 0, 200) : QColor(0, 0, 0));
        hilightedColors[LIGHT].insert(t, QColor(0, 200, 0));
        if (green)
            normalColors[DARK].insert(t, QColor(0, 255, 0));
        normalColors[EXPORT].insert(t, QColor(0, 0, 0));
        hilightedColors[EXPORT].insert(t, QColor(0, 0, 0));
        selectedColors[EXPORT].insert(t, QColor(0, 0, 0));
    }
    defaultBackgroundColor = QColor(50, 50, 50);
    defaultGridColor = QColor(90, 90, 90);
    backgroundColors.insert(LIGHT, QColor(255, 255, 255));
    gridColors.insert(LIGHT, QColor(230, 230, 230));
    backgroundColors.insert(EXPORT, QColor(255, 255, 255));
    gridColors.insert(EXPORT, QColor(255, 255, 255));
}

ElectricSchemeStyler::~ElectricSchemeStyler() = default;

void ElectricSchemeStyler::initInstance()
{
    getInstance();
}

ElectricSchemeStyler* ElectricSchemeStyler::getInstance()
{
    if (!instance)
        instance = new ElectricSchemeStyler();
    return instance;
}

ElectricSchemeStyler::Style ElectricSchemeStyler::getCurrentStyle()
{
    return getInstance()->currentStyle;
}

void ElectricSchemeStyler::setCurrentStyle(Style style)
{
    auto* styler = getInstance();
    styler->currentStyle = style;
    const QBrush background(getBackgroundColor(), Qt::SolidPattern);
    for (const auto& scheme : styler->registeredSchemes) {
        if (QGraphicsScene* scene = scheme ? scheme->getScene() : nullptr)
            scene->setBackgroundBrush(background);
    }
}

void ElectricSchemeStyler::registerScheme(std::shared_ptr<ElectricScheme> scheme)
{
    getInstance()->registeredSchemes.append(std::move(scheme));
}

void ElectricSchemeStyler::unregisterScheme(std::shared_ptr<ElectricScheme> scheme)
{
    getInstance()->registeredSchemes.removeAll(scheme);
}

QColor ElectricSchemeStyler::pick(const QHash<qint32, ColorTable>& byStyle, const ColorTable& defaults,
                                  ComponentType type)
{
    const auto table = byStyle.constFind(getInstance()->currentStyle);
    if (table != byStyle.constEnd()) {
        const auto found = table->constFind(type);
        if (found != table->constEnd())
            return *found;
    }
    return defaults.value(type, QColor());
}

QColor ElectricSchemeStyler::getNormalColor(ComponentType type)
{
    auto* s = getInstance();
    return pick(s->normalColors, s->defaultNormalColors, type);
}

QColor ElectricSchemeStyler::getHilightedColor(ComponentType type)
{
    auto* s = getInstance();
    return pick(s->hilightedColors, s->defaultHilightedColors, type);
}

QColor ElectricSchemeStyler::getSelectedColor(ComponentType type)
{
    auto* s = getInstance();
    return pick(s->selectedColors, s->defaultSelectedColors, type);
}

QColor ElectricSchemeStyler::getBackgroundColor()
{
    auto* s = getInstance();
    return s->backgroundColors.value(s->currentStyle, s->defaultBackgroundColor);
}

QColor ElectricSchemeStyler::getGridColor()
{
    auto* s = getInstance();
    return s->gridColors.value(s->currentStyle, s->defaultGridColor);
}

QColor ElectricSchemeStyler::getAntiBackgroundColor()
{
    const QColor b = getBackgroundColor();
    return QColor((b.red() + 100) % 256, (b.green() + 128) % 256, (b.blue() + 128) % 256, 255);
}

QPen ElectricSchemeStyler::getStandardPen(Qt::GlobalColor color)
{
    QPen pen{QColor(color)};
    pen.setWidth(0);
    getInstance()->standardPens.insert(color, pen);
    return pen;
}

void ElectricSchemeStyler::setInUserStyle(QHash<qint32, ColorTable>& byStyle, ComponentType type, const QColor& color)
{
    if (getInstance()->currentStyle == USER_DEFINED)
        byStyle[USER_DEFINED].insert(type, color);
}

void ElectricSchemeStyler::setNormalColor(ComponentType type, const QColor& color)
{
    setInUserStyle(getInstance()->normalColors, type, color);
}

void ElectricSchemeStyler::setHilightedColor(ComponentType type, const QColor& color)
{
    setInUserStyle(getInstance()->hilightedColors, type, color);
}

void ElectricSchemeStyler::setSelectedColor(ComponentType type, const QColor& color)
{
    setInUserStyle(getInstance()->selectedColors, type, color);
}

void ElectricSchemeStyler::setHilightedColorForAll(const QColor& color)
{
    for (int t = 0; t < TYPE_COUNT; ++t)
        setHilightedColor(ComponentType(t), color);
}

void ElectricSchemeStyler::setSelectedColorForAll(const QColor& color)
{
    for (int t = 0; t < TYPE_COUNT; ++t)
        setSelectedColor(ComponentType(t), color);
}

void ElectricSchemeStyler::setBackgroundColor(const QColor& color)
{
    auto* s = getInstance();
    if (s->currentStyle == USER_DEFINED)
        s->backgroundColors.insert(USER_DEFINED, color);
}

void ElectricSchemeStyler::setGridColor(const QColor& color)
{
    auto* s = getInstance();
    if (s->currentStyle == USER_DEFINED)
        s->gridColors.insert(USER_DEFINED, color);
}
