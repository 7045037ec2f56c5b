// Filling a project's 3D context with its objects, at once or a part at a time.
#pragma once

#include "corpus_export.h"

#include <AIS_ListOfInteractive.hxx>

#include <QList>
#include <QSet>

#include <memory>

class OCCContextMng;
class Object3D;
class Project;

/// Fills a project's context the way Project::updateContext does, in parts if asked: start takes
/// everything off the context and lists the project's objects; each displayNext shows the next of them;
/// the one that shows the last works out the bond connections and hides the front elements again when
/// they were hidden. An object that has left the project meanwhile is passed over. The project must
/// outlive the fill.
///
/// Each part costs in proportion to what it shows. The selection modes that shown shape presentations
/// keep (see OCCContextMng) are recorded over everything the context displays when the first part runs;
/// afterwards they are read from the shape presentations of the last part that showed any, which carry
/// every mode given so far and whatever was switched on or off for all displayed presentations between
/// the parts, and they are activated on the presentations each part shows. Only when those presentations
/// have all gone from the context meanwhile is the record taken over everything displayed again.
class CORPUS_EXPORT ContextFill
{
public:
    explicit ContextFill(Project& project);
    ~ContextFill();
    ContextFill(const ContextFill&) = delete;
    ContextFill& operator=(const ContextFill&) = delete;

    /// Takes every object off the context and lists the project's objects for display.
    void start();
    /// Shows up to `count` listed objects, stopping early once `budgetMs` milliseconds have gone (a
    /// negative budget sets no limit; one object at least is shown); whether some still wait.
    bool displayNext(int count, int budgetMs);
    /// Whether every listed object has been shown and the fill finished.
    bool isDone() const { return done; }

private:
    void finish();
    /// The project's objects, looked up again only when the project's list has changed.
    const QSet<const Object3D*>& members();

    Project& project;
    QList<std::weak_ptr<Object3D>> waiting;
    bool done = false;
    /// The modes the shown presentations keep; made by the first part.
    std::unique_ptr<OCCContextMng> modes;
    /// The shape presentations of the last part that showed any; they give the next part's modes.
    AIS_ListOfInteractive sample;
    QList<std::shared_ptr<Object3D>> memberList;
    QSet<const Object3D*> memberSet;
};
