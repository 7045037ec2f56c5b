#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/component/ctool.h"

#include "core/model/projects/composition.h"

#include <QList>
#include <QString>

class Designer;
class QTreeWidgetItem;
class TreeWidget;

/// A list of compositions in a one-column tree: the user removes entries with Delete or the context
/// menu ("Remove", "Remove all"), and clicking entries selects their compositions in the project.
/// Each item keeps its composition under Qt::UserRole as a "CompositionPtr".
class WORKPANES_EXPORT CCompositionList : public CTool
{
    Q_OBJECT

public:
    CCompositionList(Designer* designer, QString title, QWidget* parent);

    void addComposition(CompositionPtr composition);
    QList<CompositionPtr> getCompositions() const { return compositions; }
    bool hasKeyboardFocus() const;
    /// Removes every occurrence, rebuilds the tree and reports the composition.
    void removeComposition(CompositionPtr composition);
    /// Empties the list and the tree and reports an empty pointer.
    void removeAll();
    void updateCompositionsTree();
    TreeWidget* getTree() const { return tree; }

signals:
    void signalRemoveComposition(CompositionPtr composition);

public slots:
    void slotListRightClickRelease();
    void slotListPressDelete();
    void slotSelectionChange();

protected:
    void addItem(CompositionPtr composition);
    /// The compositions of the selected items, in tree order.
    QList<CompositionPtr> selectedCompositions() const;

    Designer* designer = nullptr;
    QList<CompositionPtr> compositions;
    TreeWidget* tree = nullptr;
};
