#pragma once

// The arrange and align actions of the main window: the slot, the action and the menu of the form that
// stand for each arrangement kind. The window's wiring connects the actions from this table, and every
// one of these slots finds its action and menu here.

#include "command/cmd/arrangement.h"

#include <array>

struct ArrangementAction
{
    const char* slot;   ///< the slot of MainFrame, without its argument list
    const char* action; ///< the object name of the action in the form
    const char* menu;   ///< the object name of the menu whose tool-bar button shows the last choice
    cmd::Arrangement::ArrangementType type;
};

/// One row per arrangement kind, at the index of its value.
inline constexpr std::array<ArrangementAction, cmd::Arrangement::TYPE_COUNT> arrangementActions{{
    {"arrangeHorizontal", "actionArrange_horizontal", "menuArrange", cmd::Arrangement::Horizontal},
    {"arrangeVertical", "actionArrange_vertical", "menuArrange", cmd::Arrangement::Vertical},
    {"arrangeAlongZ", "actionArrange_along_Z_center", "menuArrange", cmd::Arrangement::AlongZ},
    {"arrangeHorizontalEqualInterspace", "actionArrange_horizontally_equal_interspace", "menuArrange",
     cmd::Arrangement::HorizontalEqualInterspace},
    {"arrangeVerticalEqualInterspace", "actionArrange_vertically_equal_interspace", "menuArrange",
     cmd::Arrangement::VerticalEqualInterspace},
    {"arrangeAlongZEqualInterspace", "actionArrange_along_Z_equal_interspace", "menuArrange",
     cmd::Arrangement::AlongZEqualInterspace},
    {"arrangeHorizontaLleft", "actionArrange_horizontally_left", "menuArrange", cmd::Arrangement::HorizontalLeft},
    {"arrangeHorizontalRight", "actionArrange_horizontally_right", "menuArrange", cmd::Arrangement::HorizontalRight},
    {"arrangeVerticalTop", "actionArrange_vertically_top", "menuArrange", cmd::Arrangement::VerticalTop},
    {"arrangeVerticalBottom", "actionArrange_vertically_bottom", "menuArrange", cmd::Arrangement::VerticalBottom},
    {"arrangeAlongZFront", "actionArrange_along_Z_front", "menuArrange", cmd::Arrangement::AlongZFront},
    {"arrangeAlongZBack", "actionArrange_along_Z_back", "menuArrange", cmd::Arrangement::AlongZBack},
    {"alignLeft", "actionAlign_left", "menuAlign", cmd::Arrangement::AlignLeft},
    {"alignRight", "actionAlign_right", "menuAlign", cmd::Arrangement::AlignRight},
    {"alignBottom", "actionAlign_bottom", "menuAlign", cmd::Arrangement::AlignBottom},
    {"alignTop", "actionAlign_top", "menuAlign", cmd::Arrangement::AlignTop},
    {"alignFront", "actionAlign_front", "menuAlign", cmd::Arrangement::AlignFront},
    {"alignBack", "actionAlign_back", "menuAlign", cmd::Arrangement::AlignBack},
    {"alignHorizontal", "actionAlign_horizontal", "menuAlign", cmd::Arrangement::AlignHorizontal},
    {"alignVertical", "actionAlign_vertical", "menuAlign", cmd::Arrangement::AlignVertical},
    {"alignDepth", "actionAlign_depth", "menuAlign", cmd::Arrangement::AlignDepth},
    {"alignToLeftElement", "actionAlign_to_left_element", "menuAlign_to_element", cmd::Arrangement::AlignToLeftElement},
    {"alignToRightElement", "actionAlign_to_right_element", "menuAlign_to_element",
     cmd::Arrangement::AlignToRightElement},
    {"alignToTopElement", "actionAlign_to_top_element", "menuAlign_to_element", cmd::Arrangement::AlignToTopElement},
    {"alignToBottomElement", "actionAlign_to_bottom_element", "menuAlign_to_element",
     cmd::Arrangement::AlignToBottomElement},
    {"alignToFrontElement", "actionAlign_to_front_element", "menuAlign_to_element",
     cmd::Arrangement::AlignToFrontElement},
    {"alignToBackElement", "actionAlign_to_back_element", "menuAlign_to_element", cmd::Arrangement::AlignToBackElement},
}};
