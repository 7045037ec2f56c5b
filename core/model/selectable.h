#pragma once

#include "corpus_export.h"

#include <QtGlobal>

/// Selection state shared by figures, 3D objects, models, dimensions, bonds and sheet components.
/// Owners that display themselves override select and unselect; the base only keeps the flag.
class CORPUS_EXPORT Selectable
{
public:
    enum SelectionMode : qint32 { DefaultSelectionMode = 64 };
    enum SelectionStyle : qint32 { NoSelectionStyle = 0 };

    Selectable() = default;
    Selectable(const Selectable&) = default;
    Selectable& operator=(const Selectable&) = default;
    virtual ~Selectable();

    /// Marks the object selected; the enabled flag is not consulted.
    virtual void select();
    virtual void unselect();

    bool isSelected() const { return selected; }
    SelectionMode getSelectionMode() const { return selectionMode; }
    void setSelectionMode(SelectionMode mode) { selectionMode = mode; }
    SelectionStyle getSelectionStyle() const { return selectionStyle; }
    void setSelectionStyle(SelectionStyle style) { selectionStyle = style; }
    quint32 getSelectionID() const { return selectionID; }
    void setSelectionID(quint32 id) { selectionID = id; }
    void enableSelection() { selectionEnabled = true; }
    void disableSelection() { selectionEnabled = false; }
    bool isSelectionEnabled() const { return selectionEnabled; }

protected:
    bool selected = false;
    SelectionMode selectionMode = DefaultSelectionMode;
    // Nothing reads style and id before a setter; they start zeroed so copies carry defined values.
    SelectionStyle selectionStyle = NoSelectionStyle;
    quint32 selectionID = 0;
    bool selectionEnabled = true;
};
