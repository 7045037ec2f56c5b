#pragma once

#include "corpus_export.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Composition;
class Project;

/// Taken composition names, counted, with the free-name rule of the project: the name without a
/// trailing counter when that is free, else with the lowest free counter. For every base name it keeps
/// the counter below which every candidate is taken, so that naming many compositions of one base does
/// not try the taken counters again each time.
class CORPUS_EXPORT CompositionNames
{
public:
    /// The rule over any test of taken names, trying the counters from 1.
    static QString freeName(const QString& name, const std::function<bool(const QString&)>& taken);

    void take(const QString& name);
    /// One holder of the name fewer; the name is free again when none is left.
    void release(const QString& name);
    bool isTaken(const QString& name) const { return counts.value(name) > 0; }
    /// The free name for the given one, by the rule; it is not taken by the call.
    QString freeName(const QString& name);

private:
    QHash<QString, int> counts;
    /// Per base name: every counter below the value is taken.
    QHash<QString, qint64> takenBelow;
};

/// Free names for compositions that enter the project, many in a row, each as
/// Project::fixedCompositionName(composition, names) gives it: the project's names are gathered once,
/// and the names of a list handed in again are counted from where the last call left it. Valid while
/// the project's names change only through the namer and the list only grows by appends.
class CORPUS_EXPORT CompositionNamer
{
public:
    explicit CompositionNamer(const Project& project);

    /// Gives a composition from neither library and its direct sub-compositions free names, appending
    /// each to the list (a list of the call's own when none is given).
    void fix(const std::shared_ptr<Composition>& composition, QStringList* names);

private:
    void fixTree(const std::shared_ptr<Composition>& composition, QStringList& names);
    /// The names of the list count as taken: those appended since the last call join, a list that is
    /// not the last one replaces it.
    void follow(const QStringList* list);
    void give(QStringList& names, const QString& name);

    /// The project's names and those of the list.
    CompositionNames taken;
    QSet<const Composition*> inProject;
    const QStringList* followed = nullptr;
    int followedSize = 0;
    QStringList given;
};
