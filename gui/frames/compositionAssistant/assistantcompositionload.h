#pragma once

#include "workbench_export.h"

#include "gui/frames/compositionAssistant/assistantwidget.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QSet>

#include <gp_Quaternion.hxx>

#include <memory>

class Composition;
class CompositionData;
class CompositionLoadingManager;
class Designer;
class LibraryManager;
class MainFrame;

/// Carries out a drop from the composition assistant: walks the merged routes from the selected
/// composition to the chosen item level by level, reuses compositions of the project that are already
/// instances of a level's item, asks when several are possible, loads the missing intermediate items
/// one at a time (waiting for each), then loads the chosen item and selects the earlier selection
/// again. A child of the main window.
class WORKBENCH_EXPORT AssistantCompositionLoad : public QObject
{
    Q_OBJECT

public:
    using CompletionEntry = QPair<std::shared_ptr<CompositionData>, gp_Quaternion>;

    /// How long the walk waits for one intermediate item before it gives up.
    static constexpr int INTERMEDIATE_WAIT_MS = 60000;

    AssistantCompositionLoad(MainFrame* mainFrame, LibraryManager* libraryManager,
                             CompositionLoadingManager* loadingManager);
    ~AssistantCompositionLoad() override;

    /// Loads the chosen item into the designer along the routes of the tree (root without entry);
    /// intermediate items are loaded, and waited for, before the chosen item's load is requested. A
    /// failed intermediate load (or one that takes longer than INTERMEDIATE_WAIT_MS) ends the walk: no
    /// further item is loaded and the status bar tells why.
    void loadComposition(QSet<std::shared_ptr<Composition>> selection, std::shared_ptr<CompositionData> chosen,
                         AssistantTree tree, Designer* designer);

    LibraryManager* getLibraryManager() const { return libraryManager; }
    CompositionLoadingManager* getLoadingManager() const { return loadingManager; }
    /// Milliseconds the walk waits for an intermediate item; INTERMEDIATE_WAIT_MS unless a test
    /// shortens it.
    void setIntermediateWait(int milliseconds) { intermediateWait = milliseconds; }

public slots:
    void slotFinishedCompositionLoad(Designer* designer, std::shared_ptr<Composition> composition, bool ok,
                                     QPoint point);

signals:
    /// A composition requested by the assistant has arrived and been added.
    void signalLoaded();
    /// A load requested by the assistant failed.
    void signalLoadFailed();

protected:
    /// The copies that complete an intermediate item: a mounting angle is always placed as a pair, the
    /// second turned by 180 degrees about (0, 0, 1).
    QList<CompletionEntry> completeSet(const std::shared_ptr<CompositionData>& entry) const;

private:
    /// Requests the load of the entry and waits until it has arrived; false when it failed or the
    /// time ran out.
    bool loadAndWait(const std::shared_ptr<CompositionData>& entry, Designer* designer);
    void requestLoad(const std::shared_ptr<CompositionData>& entry, Designer* designer);

    MainFrame* mainFrame = nullptr;
    CompositionLoadingManager* loadingManager = nullptr;
    LibraryManager* libraryManager = nullptr;
    bool rotating = false;
    gp_Quaternion rotation;
    QList<std::shared_ptr<Composition>> reselect;
    int intermediateWait = INTERMEDIATE_WAIT_MS;
};
