#include "gui/frames/compositionAssistant/assistantcompositionload.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/mainframe/mainframe.h"

#include "gui/widgets/listselector.h"
#include "gui/widgets/statustip.h"

#include "library/libraries/compositiondata.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designer.h"
#include "system/logger/emessage.h"

#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <gp_Vec.hxx>

#include <cmath>

namespace {

const QString MOUNTING_ANGLE = QStringLiteral("Kątownik montażowy");

/// The user's pick among the names (first-seen order); closing the dialog picks the first one.
QString pick(const QStringList& names, const QString& anchorName, QWidget* parent)
{
    ListSelector selector(names, AssistantCompositionLoad::tr("Select appropriate item for ") + anchorName, QString(),
                          parent);
    selector.setModal(true);
    selector.exec();
    const QString result = selector.getResult();
    return names.contains(result) ? result : names.value(0);
}

} // namespace

AssistantCompositionLoad::AssistantCompositionLoad(MainFrame* mainFrame, LibraryManager* libraryManager,
                                                   CompositionLoadingManager* loadingManager)
    : QObject(mainFrame), mainFrame(mainFrame), loadingManager(loadingManager), libraryManager(libraryManager)
{
    if (loadingManager)
        connect(loadingManager, &CompositionLoadingManager::signalfinishedAssistantLoad, this,
                &AssistantCompositionLoad::slotFinishedCompositionLoad);
}

AssistantCompositionLoad::~AssistantCompositionLoad() = default;

QList<AssistantCompositionLoad::CompletionEntry>
AssistantCompositionLoad::completeSet(const std::shared_ptr<CompositionData>& entry) const
{
    QList<CompletionEntry> set;
    if (entry && entry->getname().contains(MOUNTING_ANGLE, Qt::CaseSensitive)) {
        gp_Quaternion turn;
        turn.SetVectorAndAngle(gp_Vec(0.0, 0.0, 1.0), M_PI);
        set.append(qMakePair(entry, turn));
    }
    return set;
}

void AssistantCompositionLoad::requestLoad(const std::shared_ptr<CompositionData>& entry, Designer* designer)
{
    if (loadingManager)
        loadingManager->loadCompositionByAssistant(entry, designer, true);
}

bool AssistantCompositionLoad::loadAndWait(const std::shared_ptr<CompositionData>& entry, Designer* designer)
{
    // The loaders report a failure as well as each arrival; the time limit covers a report that never
    // comes, so that the walk cannot wait for ever.
    QEventLoop loop;
    bool arrived = false;
    const QMetaObject::Connection loaded = connect(this, &AssistantCompositionLoad::signalLoaded, &loop, [&] {
        arrived = true;
        loop.quit();
    });
    const QMetaObject::Connection failed =
        connect(this, &AssistantCompositionLoad::signalLoadFailed, &loop, &QEventLoop::quit);
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    requestLoad(entry, designer);
    limit.start(intermediateWait);
    loop.exec();
    disconnect(loaded);
    disconnect(failed);
    return arrived;
}

void AssistantCompositionLoad::loadComposition(QSet<std::shared_ptr<Composition>> selection,
                                               std::shared_ptr<CompositionData> chosen, AssistantTree tree,
                                               Designer* designer)
{
    ZOK_LOG(EMessage::DEBUG, QStringLiteral("Load composition by assistant"));
    rotating = false;
    reselect.clear();
    if (!chosen || !designer)
        return;
    const QList<std::shared_ptr<Composition>> selected = selection.values();

    if (tree.children.isEmpty()) {
        reselect = selected;
        requestLoad(chosen, designer);
        return;
    }

    const ProjectPtr project = designer->getProject();
    const QList<std::shared_ptr<Composition>> compositions =
        project ? project->getCompositions(true) : QList<std::shared_ptr<Composition>>();
    const QString anchorName =
        selected.isEmpty() || !selected.first() ? QString() : selected.first()->getCompositionTranslateName();
    QPointer<Designer> target(designer);

    AssistantTree level = tree;
    while (!level.children.isEmpty()) {
        // Instances of the level's items already in the project (a later equal one wins).
        QHash<int, std::shared_ptr<Composition>> instances;
        for (int i = 0; i < level.children.size(); ++i) {
            const auto& entry = level.children.at(i).data;
            if (!entry)
                continue;
            for (const auto& composition : compositions)
                if (composition && composition->getCUID() == entry->getCUID())
                    instances.insert(i, composition);
        }

        int next = 0;
        bool toLoad = false;
        if (level.children.size() == 1) {
            toLoad = !instances.contains(0);
        } else if (instances.size() == 1) {
            next = instances.keys().first();
        } else {
            // Several possible items: the user picks by name (a later item of the same name replaces
            // an earlier one in the offer).
            const bool amongInstances = instances.size() > 1;
            QStringList names;
            QHash<QString, int> byName;
            for (int i = 0; i < level.children.size(); ++i) {
                const auto& entry = level.children.at(i).data;
                if (!entry || (amongInstances && !instances.contains(i)))
                    continue;
                const QString name = amongInstances ? entry->getname() : entry->getTranslateName();
                if (!byName.contains(name))
                    names.append(name);
                byName.insert(name, i);
            }
            if (names.isEmpty())
                return;
            next = byName.value(pick(names, anchorName, target));
            toLoad = !amongInstances;
            if (!target)
                return; // the designer went away while the question was open
        }
        level = level.children.at(next);

        if (toLoad && !level.children.isEmpty()) {
            // An intermediate item the project lacks: loaded (with its completing copies) before the
            // walk goes on.
            bool ok = loadAndWait(level.data, target);
            for (const CompletionEntry& completion : completeSet(level.data)) {
                if (!ok || !target)
                    break;
                rotation = completion.second;
                rotating = true;
                ok = loadAndWait(completion.first, target);
            }
            rotating = false;
            if (!ok || !target) {
                ZOK_LOG(EMessage::WARN, QStringLiteral("Assistant: intermediate item not loaded, walk ended"));
                const QString text = tr("The assistant could not load \"%1\"; nothing further was loaded.")
                                         .arg(level.data ? level.data->getTranslateName() : QString());
                if (mainFrame && mainFrame->getStatusTip())
                    mainFrame->getStatusTip()->showMessageWarn(text, QString(), QString());
                return;
            }
        }
    }

    reselect = selected;
    requestLoad(chosen, target);
}

void AssistantCompositionLoad::slotFinishedCompositionLoad(Designer* designer, std::shared_ptr<Composition> composition,
                                                           bool ok, QPoint point)
{
    if (!mainFrame)
        return;
    mainFrame->setBlockRefresh(true);
    QList<std::shared_ptr<Composition>> loaded;
    if (composition)
        loaded.append(composition);
    mainFrame->slotFinishedCompositionLoad(designer, loaded, ok, point, false);
    if (ok && composition) {
        if (rotating)
            composition->rotate(rotation);
        emit signalLoaded();
    } else {
        emit signalLoadFailed();
    }
    if (!reselect.isEmpty() && designer && mainFrame->getProjectGui(designer) && designer->getProject()) {
        const auto selector = designer->getProject()->selector();
        if (selector) {
            selector->unselectAllObjects3D();
            for (const auto& composition : qAsConst(reselect))
                selector->selectObject3D(composition, SelectionModes::ControlSelection);
        }
    }
    mainFrame->setBlockRefresh(false);
    mainFrame->refreshProjectTree();
}
