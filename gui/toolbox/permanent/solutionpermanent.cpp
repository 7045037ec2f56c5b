/*
 * Builds a panel from one radio group for the category and a map of filters keyed by integer id,
 * which callers fill in steps: a filter first, then its values. A user's choice arrives from the
 * child widgets at the two slots, which pass it on unchanged as the panel's own signals. Filling
 * blocks the child's signals, so a listener hears nothing while options are being added.
 */
#include "gui/toolbox/permanent/solutionpermanent.h"

#include "ui_solutionpermanent.h"

#include "gui/toolbox/component/cfilters.h"
#include "system/logger/emessage.h"

#include <QSignalBlocker>

SolutionPermanent::SolutionPermanent(CommandManager* commandManager, QWidget* parent)
    : QWidget(parent), BasePermanent(commandManager), ui(new Ui::SolutionPermanent)
{
    ui->setupUi(this);
    categories = new CRadioFilter(tr("Select category"), this);
    connect(categories, &CRadioFilter::signalChangeOption, this, &SolutionPermanent::slotChangeCategory);
    ui->layout->addWidget(categories);
    // Filters are appended to the layout later, so they land below this stretch.
    ui->layout->addStretch();
}

SolutionPermanent::~SolutionPermanent()
{
    delete ui;
}

void SolutionPermanent::addCategory(QVariant id, QString name)
{
    const QSignalBlocker blocker(categories);
    categories->addOption(name, id);
}

void SolutionPermanent::addFilterName(QVariant id, QString name)
{
    // The map key is the id as an integer: 7 and "7" name the same filter, and an id that can't be
    // converted becomes 0.
    const int key = id.toInt();
    if (filters.contains(key)) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Filtr o podanym id już istnieje!"));
        return;
    }
    auto* filter = new CFilter(name, this);
    filter->setData(id);
    filters.insert(key, filter);
    connect(filter, &CFilter::signalChangeOption, this, &SolutionPermanent::slotChangeFilter);
    ui->layout->addWidget(filter);
}

void SolutionPermanent::addFilterValue(QVariant filterId, QVariant value, QString text, bool state)
{
    CFilter* filter = filters.value(filterId.toInt(), nullptr);
    if (!filter) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Brak filtru o podanym ID"));
        return;
    }
    const QSignalBlocker blocker(filter);
    filter->addOption(text, value, state);
}

void SolutionPermanent::clear(bool withCategories, bool withFilters)
{
    if (withCategories)
        categories->clearOptions();
    if (withFilters) {
        // A filter may be the sender of the signal that led here, so its deletion waits for the
        // event loop; until then it is still a child of the panel and has to be hidden.
        for (CFilter* filter : qAsConst(filters)) {
            ui->layout->removeWidget(filter);
            filter->hide();
            filter->deleteLater();
        }
        filters.clear();
    }
}

QVariant SolutionPermanent::getCurrentCategory() const
{
    return categories->getCurrentOption();
}

void SolutionPermanent::setCurrentCategory(QVariant id)
{
    categories->setCurrentOption(id);
}

QList<QVariant> SolutionPermanent::getCurrentFilters() const
{
    QList<QVariant> values;
    // The map runs by ascending key, not in layout order: filters added as 5 and then 2 are read
    // as 2, 5.
    for (CFilter* filter : filters)
        values.append(filter->getCurrentOptions());
    return values;
}

void SolutionPermanent::setEnabledFilters(bool enabled)
{
    for (CFilter* filter : qAsConst(filters))
        filter->setEnabled(enabled);
}

void SolutionPermanent::unselectAllFilters()
{
    for (CFilter* filter : qAsConst(filters))
        filter->setCurrentOptions({});
}

void SolutionPermanent::slotChangeCategory(QVariant id)
{
    emit sigChangeCategory(id);
}

void SolutionPermanent::slotChangeFilter(QVariant value, bool state)
{
    emit sigChangeFilter(value, state);
}
