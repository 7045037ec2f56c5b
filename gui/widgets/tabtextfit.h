#pragma once

#include "gadgets_export.h"

#include <QObject>
#include <QString>

class QTabWidget;

/// Keeps the tab titles of a narrow tab widget (the tool dock's panels) whole: when the titles do not all fit
/// the bar, the tabs other than the current one show their icons alone, and when even that is too wide every
/// tab does. A title is never cut or scrolled half out of sight; each tab keeps its whole title as its tip.
/// Tabs without an icon always keep their title.
class GADGETS_EXPORT TabTextFit : public QObject
{
    Q_OBJECT

public:
    /// Installs itself on the tab widget (and is owned by it); the titles it has now are the whole ones.
    static TabTextFit* install(QTabWidget* tabs);

    /// The whole title of a tab, whatever the bar shows.
    QString title(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TabTextFit(QTabWidget* tabs);
    /// Shows as many titles as the bar's width gives room for.
    void fit();
    /// Shows the titles of the tabs for which shown is true (the others their icons alone); the bar's width then.
    int barWidth(const QList<bool>& shown);

    QTabWidget* tabs;
    bool fitting = false;
};
