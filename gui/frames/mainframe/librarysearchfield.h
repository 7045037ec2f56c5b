#pragma once

#include "core/x/designer/lineedit.h"

/// The library search field of the main window's form. The form compiler can only pass the parent,
/// so this type supplies the rest: focus signals on and all three search modes (name, key words,
/// catalogue number). It adds no meta-object of its own, so it reports itself as a LineEditClear.
class LibrarySearchField : public LineEditClear
{
public:
    explicit LibrarySearchField(QWidget* parent = nullptr)
        : LineEditClear(parent, true,
                        LineEditClear::SearchName | LineEditClear::SearchKeyWords | LineEditClear::SearchCatalogNumber)
    {
    }
};
