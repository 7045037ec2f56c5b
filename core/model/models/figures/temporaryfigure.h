#pragma once

#include "corpus_export.h"

#include "core/model/color.h"
#include "core/model/models/figures/figure2d.h"

#include <memory>

/// A 2D figure being drawn by a symbol-editing tool, with the colour and width it is shown in. The
/// tool owns it and lends it to the element or scheme that shows it.
struct CORPUS_EXPORT TemporaryFigure
{
    TemporaryFigure() = default;
    TemporaryFigure(std::shared_ptr<Figure2d> figure, const Color& color, float width);
    TemporaryFigure(const TemporaryFigure&) = default;
    TemporaryFigure(TemporaryFigure&&) = default;
    TemporaryFigure& operator=(const TemporaryFigure&) = default;
    TemporaryFigure& operator=(TemporaryFigure&&) = default;

    /// The same figure object, equal colours and exactly equal widths.
    bool operator==(const TemporaryFigure& other) const;

    /// Forward to the figure; without a figure show and hide do nothing and isVisible is false.
    void show();
    void hide();
    bool isVisible() const;

    std::shared_ptr<Figure2d> figure;
    Color color = Color(1.0f, 1.0f, 1.0f);
    float width = 1.0f;
    // Options of the drawing tools; nothing in the document model reads them.
    bool option1 = true;
    bool option2 = true;
    bool option3 = false;
    bool option4 = true;
};
