// Filling a project's 3D context with its objects, at once or a part at a time.
#pragma once

#include "corpus_export.h"

#include <QList>

#include <memory>

class Object3D;
class Project;

/// Fills a project's context the way Project::updateContext does, in parts if asked: start takes
/// everything off the context and lists the project's objects; each displayNext shows the next of them;
/// the one that shows the last works out the bond connections and hides the front elements again when
/// they were hidden. An object that has left the project meanwhile is passed over. The project must
/// outlive the fill.
class CORPUS_EXPORT ContextFill
{
public:
    explicit ContextFill(Project& project);

    /// Takes every object off the context and lists the project's objects for display.
    void start();
    /// Shows up to `count` listed objects, stopping early once `budgetMs` milliseconds have gone (a
    /// negative budget sets no limit; one object at least is shown); whether some still wait.
    bool displayNext(int count, int budgetMs);
    /// Whether every listed object has been shown and the fill finished.
    bool isDone() const { return done; }

private:
    void finish();

    Project& project;
    QList<std::weak_ptr<Object3D>> waiting;
    bool done = false;
};
