#pragma once

#include "corpus_export.h"

#include "core/model/projects/compositionpath.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"

#include <QHash>
#include <QList>
#include <QString>

/// One entry of a technical description: its text and the compositions it describes.
struct DescriptionItem
{
    QString text;
    QList<CompositionPath> paths;
};

/// A technical description on a sheet: numbered items naming compositions of the project, drawn
/// with arrows to them (component type 3).
class CORPUS_EXPORT TechnicalDescriptionSheet : public SheetComponent
{
public:
    TechnicalDescriptionSheet();
    ~TechnicalDescriptionSheet() override;

    QList<DescriptionItem>* getItems() { return &items; }
    /// Pattern of the item names; empty when the items take the compositions' names.
    QString getNamePattern() const { return namePattern; }
    /// True when the description holds a name given for that path.
    bool hasName(const CompositionPath& path) const { return givenNames.contains(path); }
    /// Redraws the description.
    void updateSheetComponent() override {}

protected:
    QList<DescriptionItem> items;
    QString namePattern;
    /// Names the user gave to compositions, by path.
    QHash<CompositionPath, QString> givenNames;
};
