#pragma once

#include "workpanes_export.h"

#include "gui/toolbox/permanent/basepermanent.h"

#include <QList>
#include <QMap>
#include <QVariant>
#include <QWidget>

class CFilter;
class CRadioFilter;
class CommandManager;

namespace Ui {
class SolutionPermanent;
}

/// The permanent panel of the sample-solutions browser: one choice of category and any number of
/// filters with options. The browser fills it, reads the choices back and listens to its signals.
class WORKPANES_EXPORT SolutionPermanent : public QWidget, public BasePermanent
{
    Q_OBJECT
    Q_INTERFACES(BasePermanent)

public:
    SolutionPermanent(CommandManager* commandManager, QWidget* parent);
    ~SolutionPermanent() override;

    /// Silent.
    void addCategory(QVariant id, QString name);
    /// A filter of an id already present is refused (WARN).
    void addFilterName(QVariant id, QString name);
    /// Silent; an option of an unknown filter is refused (WARN).
    void addFilterValue(QVariant filterId, QVariant value, QString text, bool state);
    /// Removes the category options and/or every filter.
    void clear(bool categories, bool filters);

    /// Invalid when no category is chosen.
    QVariant getCurrentCategory() const;
    /// Silent.
    void setCurrentCategory(QVariant id);
    /// The ticked values of every filter, filter after filter by id.
    QList<QVariant> getCurrentFilters() const;
    void setEnabledFilters(bool enabled);
    /// Silent.
    void unselectAllFilters();

    CRadioFilter* getCategoryFilter() const { return categories; }
    QMap<int, CFilter*> getFilters() const { return filters; }
    Ui::SolutionPermanent* getUi() const { return ui; }

signals:
    void sigChangeCategory(QVariant id);
    void sigChangeFilter(QVariant value, bool state);

public slots:
    void slotChangeCategory(QVariant id);
    void slotChangeFilter(QVariant value, bool state);

private:
    CRadioFilter* categories = nullptr;
    QMap<int, CFilter*> filters;
    Ui::SolutionPermanent* ui;
};
