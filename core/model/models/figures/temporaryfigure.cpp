/*
 * Keeps no visibility of its own but forwards to the shared figure, so hiding through one copy
 * affects the others holding it.
 */
#include "core/model/models/figures/temporaryfigure.h"

#include <utility>

TemporaryFigure::TemporaryFigure(std::shared_ptr<Figure2d> f, const Color& c, float w)
    : figure(std::move(f)), color(c), width(w)
{
}

bool TemporaryFigure::operator==(const TemporaryFigure& other) const
{
    // The option flags are left out, so values differing only in them compare equal.
    return figure == other.figure && color == other.color && width == other.width;
}

void TemporaryFigure::show()
{
    if (figure)
        figure->show();
}

void TemporaryFigure::hide()
{
    if (figure)
        figure->hide();
}

bool TemporaryFigure::isVisible() const
{
    return figure && figure->isVisible();
}
