#pragma once

#include "workpanes_export.h"

#include <QList>
#include <QWidget>

#include <memory>

class CompositionProperties;
class Designer;
class ParameterWidget;
class QAction;
class QMenu;
class QTreeWidget;
class Composition;

namespace Ui {
class WExchange;
}

/// The properties table of the 3D and electric permanent panels: one row per editable parameter of the
/// selection (the editors of the composition properties panel) and one row per sub-menu of the
/// composition exchange menu, whose combo box activates the chosen exchange action. The widget never
/// changes compositions itself.
class WORKPANES_EXPORT WExchange : public QWidget
{
    Q_OBJECT

public:
    explicit WExchange(QWidget* parent = nullptr);
    ~WExchange() override;

    /// The composition properties panel whose editors join the table (not owned; may be null).
    void setPropertiesWidget(CompositionProperties* widget);
    CompositionProperties* getPropertiesWidget() const;

    /// Rebuilds every row for the selection: the sub-menus of the exchange menu and the editors of the
    /// properties panel, ordered by name; ends with the widget enabled.
    void update(QMenu* menu, Designer* designer, QList<std::shared_ptr<Composition>> compositions);

    /// Removes every row.
    void removeAll();

    QTreeWidget* getTreeWidget() const;
    Ui::WExchange* getUi() const { return ui; }

public slots:
    /// Activates the exchange action of the chosen entry; only a combo box of this widget may call it.
    void slotCurrentIndexComboChanged(int index);

private:
    void createPageForProperty(ParameterWidget* widget);
    void createPagetForMenu(QMenu* menu);

    Ui::WExchange* ui;
    CompositionProperties* propertiesWidget = nullptr;
};
