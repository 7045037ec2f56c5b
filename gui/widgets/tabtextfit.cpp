#include "gui/widgets/tabtextfit.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>

TabTextFit* TabTextFit::install(QTabWidget* tabs)
{
    if (!tabs)
        return nullptr;
    if (auto* installed = tabs->findChild<TabTextFit*>(QString(), Qt::FindDirectChildrenOnly))
        return installed;
    return new TabTextFit(tabs);
}

TabTextFit::TabTextFit(QTabWidget* tabs) : QObject(tabs), tabs(tabs)
{
    // The whole title goes with its tab (through removals of other tabs) as the tab's data.
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->tabBar()->setTabData(i, tabs->tabText(i));
        if (tabs->tabToolTip(i).isEmpty())
            tabs->setTabToolTip(i, tabs->tabText(i));
    }
    // A title that still does not fit (a tab without an icon) is shortened at its end. The bar keeps its scroll
    // buttons: without them its least width would be that of every whole title, and the dock would widen to it.
    tabs->tabBar()->setElideMode(Qt::ElideRight);
    tabs->installEventFilter(this);
    connect(tabs, &QTabWidget::currentChanged, this, &TabTextFit::fit);
    fit();
}

bool TabTextFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabs && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fit();
    return QObject::eventFilter(watched, event);
}

int TabTextFit::barWidth(const QList<bool>& shown)
{
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        const QString text = shown.value(i) ? title(i) : QString();
        if (bar->tabText(i) != text)
            bar->setTabText(i, text);
    }
    return bar->sizeHint().width();
}

QString TabTextFit::title(int index) const
{
    const QVariant whole = tabs->tabBar()->tabData(index);
    return whole.isValid() ? whole.toString() : tabs->tabText(index);
}

void TabTextFit::fit()
{
    if (fitting)
        return;
    fitting = true;
    QTabBar* bar = tabs->tabBar();
    int room = tabs->width();
    for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner})
        if (QWidget* widget = tabs->cornerWidget(corner))
            if (widget->isVisible())
                room -= widget->width();
    // The first of: every title, the current tab's alone, none (tabs without an icon always keep theirs).
    // Unshown, the widget has no width of its own yet: the whole titles until it shows.
    QList<bool> shown;
    for (int i = 0; i < bar->count(); ++i)
        shown << true;
    if (barWidth(shown) > room && tabs->isVisible()) {
        for (int i = 0; i < bar->count(); ++i)
            shown[i] = i == bar->currentIndex() || bar->tabIcon(i).isNull();
        if (barWidth(shown) > room) {
            for (int i = 0; i < bar->count(); ++i)
                shown[i] = bar->tabIcon(i).isNull();
            barWidth(shown);
        }
    }
    fitting = false;
}
