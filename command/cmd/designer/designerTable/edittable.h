#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/projects/compositionpath.h"
#include "core/model/projects/exports/baseexport.h"

#include <QList>
#include <QString>

#include <memory>

namespace cmd {

// EditColumn comes first: lupdate loses the namespace of a class that follows one with an enum of a fixed
// underlying type, and would file EditColumn's texts under the wrong translation context.
/// Adds, removes, moves or renames a column of a table designer's export definition.
class EDITKIT_EXPORT EditColumn : public Base
{
    Q_OBJECT

public:
    enum EditType : qint32 { ADD = 0, REMOVE = 1, MOVE = 2, RENAME = 3 };

    EditColumn(Designer* designer, int from, int to, bool updateDesigner);
    EditColumn(Designer* designer, int columnIndex, BaseExport::ColumnData column, const QString& newTitle,
               bool updateDesigner);
    /// Add (position -1: at the end) or remove.
    EditColumn(Designer* designer, BaseExport::ColumnData column, int editType, bool updateDesigner);

    std::shared_ptr<Base> getReversed() override;
    /// A removal of a column the definition does not hold ends with 0x80.
    ExecutionStatus execute() override;

    /// Add: where to insert (-1 at the end).
    void setPosition(int value) { position = value; }
    int getPosition() const { return position; }

private:
    int editType = 0;
    bool updateDesigner = false;
    int position = -1;
    int targetPosition = -1;
    int columnIndex = -1;
    BaseExport::ColumnData column;
    QString newTitle;
};

/// Writes the text of one user cell (a composition row or a wire row); empty text clears it.
class EDITKIT_EXPORT EditCell : public Base
{
    Q_OBJECT

public:
    EditCell(Designer* designer, BaseExport::ColumnData column, int columnIndex, CompositionPath row,
             const QString& text, bool executeFirstTime);
    EditCell(Designer* designer, BaseExport::ColumnData column, int columnIndex, const QString& wireKey,
             const QString& text, bool executeFirstTime);

    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

private:
    BaseExport::ColumnData column;
    int columnIndex = -1;
    int rowKind = 0;
    CompositionPath rowPath;
    QString rowKey;
    QString text;
};

/// Switches the group or ordinal-number column, or replaces the exported compositions or the
/// exported electric scheme of a table designer's export definition.
class EDITKIT_EXPORT EditTable : public Base
{
    Q_OBJECT

public:
    enum EditType : qint32 {
        GROUP_COMPOSITIONS = 0,
        ORDINAL_NUMBERS = 1,
        EXPORTED_COMPOSITIONS = 2,
        EXPORTED_ELECTRIC_WIRES = 3,
    };

    EditTable(Designer* designer, int schemeIndex, bool updateDesigner);
    EditTable(Designer* designer, QList<CompositionPath> compositions, bool updateDesigner);
    /// Types 0 and 1 only; others throw BaseException.
    EditTable(Designer* designer, int editType, bool enabled, bool updateDesigner);

    std::shared_ptr<Base> getReversed() override;
    ExecutionStatus execute() override;

    int getEditType() const { return editType; }

private:
    int editType = 0;
    bool enabled = false;
    bool updateDesigner = false;
    QList<CompositionPath> exportedCompositions;
    int exportedScheme = -1;
    /// Type 3: the wire names before the run; the reversal puts them back (an undo that kept the
    /// newer scheme's wires would leave them exported).
    QList<QString> exportedWires;
    bool restoreWires = false;
};

} // namespace cmd
