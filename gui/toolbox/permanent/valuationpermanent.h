#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/permanent/basepermanent.h"

#include <QPointer>
#include <QWidget>

class CommandManager;
class Designer;
class DesignerPrice;
class QToolButton;
class WExportCSV;

namespace Ui {
class ValuationPermanent;
}

/// The permanent panel of the valuation designer: a refresh button wired by the main window and the
/// CSV options and export of the valuation table, passed to the bound designer. The designer is held
/// guarded: once it is closed the panel is unbound and its options and export do nothing.
class WORKPANES_EXPORT ValuationPermanent : public QWidget, public BasePermanent
{
    Q_OBJECT
    Q_INTERFACES(BasePermanent)

public:
    ValuationPermanent(CommandManager* commandManager, QWidget* parent);
    ~ValuationPermanent() override;

    /// Binds the panel to the designer (null unbinds); a valuation designer gets the chosen separator
    /// and its header row switched on.
    void setDesigner(Designer* designer);
    /// The bound designer; null when unbound or once it was closed.
    Designer* getDesigner() const;
    /// The bound designer taken as a valuation designer; null when unbound, closed or of another kind.
    DesignerPrice* getDesignerPrice() const;

    QToolButton* getTBRefresh() const;
    WExportCSV* getExportCSV() const;
    Ui::ValuationPermanent* getUi() const { return ui; }

public slots:
    void slotIncludeHeaderChange(bool include);
    void slotSeparatorChange(QString separator);
    void slotExportClicked();

private slots:
    void on_doubleSpinBoxDiscount_valueChanged(double value);

private:
    Ui::ValuationPermanent* ui;
    QPointer<Designer> designer;
};
