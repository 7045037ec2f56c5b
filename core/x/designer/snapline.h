#pragma once

/// An alignment guide of the electric designer: a horizontal line (constant y) or a vertical one
/// (constant x) that the cursor and dragged nodes snap to. Plain data, copied by value.
struct SnapLine
{
    enum Orientation : int { HORIZONTAL = 0, VERTICAL = 1 };

    int orientation = HORIZONTAL;
    /// A segment on the line: (-2, y) to (2, y) for a horizontal guide, (x, -2) to (x, 2) for a vertical one.
    float startX = 0.0f;
    float startY = 0.0f;
    float endX = 0.0f;
    float endY = 0.0f;
    /// a·x + b·y + c = 0: (0, 1, -y) for a horizontal guide, (1, 0, -x) for a vertical one.
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    /// Drawn by the view while the guide holds the cursor or a dragged node.
    bool visible = false;
};
