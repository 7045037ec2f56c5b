// Binding a freshly read scheme to the compositions and symbols of its project, and hiding and showing
// elements.

#include "core/model/projects/electricElements/electricscheme.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"

#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QHash>
#include <QSet>

#include <gp_Pnt.hxx>

#include <algorithm>
#include <cmath>

namespace {

// Distance below which a terminal counts as lying on a symbol's node position. Offsets of 6e-6 in
// both axes give about 8.5e-6 and match; offsets of 8e-6 give about 1.13e-5 and do not.
constexpr float NODE_MATCH_TOLERANCE = 1e-5f;

} // namespace

// Works in a fixed order: bind each element to a composition and its symbol, rebuild the stored
// groups, then drop groups without a symbol and elements that duplicate a group member. Each stage
// uses what the one before has set. A null project throws before any element is touched.
void ElectricScheme::setSymbolsForElements(Project* project)
{
    dropWiringCleanMark();
    if (!project)
        throw BaseException(0x80000000, 0x1000000, 7, QStringLiteral("PROJECT is null"), __LINE__,
                            QStringLiteral(__FILE__), QString::fromLatin1(Q_FUNC_INFO));

    // Elements to bind: the top-level ones, then the members of each group. An element listed twice
    // (a member still in the element list) is bound once.
    QList<std::shared_ptr<ElectricElement>> toBind;
    // Identity is the object's address, so two distinct elements with equal keys are both bound.
    QSet<const ElectricElement*> listed;
    const auto enlist = [&](const std::shared_ptr<ElectricElement>& element) {
        if (element && !listed.contains(element.get())) {
            listed.insert(element.get());
            toBind.append(element);
        }
    };
    for (const auto& element : qAsConst(elements))
        enlist(element);
    for (const auto& group : qAsConst(groups))
        if (group)
            for (const auto& member : group->getElectricElements())
                enlist(member);

    // Compositions already given to an element in this run. If two elements both lead to X1 and
    // the project also has X2 with the same CUID, the first element gets X1 and the second X2.
    // When no free copy is left, the second one shares X1.
    QSet<const Composition*> bound;
    for (const auto& element : qAsConst(toBind)) {
        // A stored path takes precedence; the ZOKID is consulted only when the path is empty.
        const CompositionPath path = element->getCompositionPath();
        std::shared_ptr<Composition> composition = path.isEmpty()
                                                       ? project->getCompositionByZOKIDfromAll(element->getZOKID())
                                                       : project->getCompositionByCompositionPath(path);
        if (composition && bound.contains(composition.get())) {
            for (const auto& copy : project->getCompositionsByCUID(composition->getCUID()))
                if (copy && !bound.contains(copy.get())) {
                    composition = copy;
                    break;
                }
        }
        if (!composition) {
            ZOK_LOG(EMessage::ERR,
                    QStringLiteral("Cannot find composition using CUID. Electric element will be removed"));
            // The element is taken off its nodes before it leaves the scheme. The loop runs over
            // toBind, so removing from the element list does not disturb it.
            unconnectElectricElement(element);
            removeElectricElement(element);
            continue;
        }
        if (!composition->hasElectricSymbol(true)) {
            ZOK_LOG(
                EMessage::ERR,
                QStringLiteral("Cannot find electric model for electric element. Electric element will be removed"));
            unconnectElectricElement(element);
            removeElectricElement(element);
            continue;
        }
        // Marked as taken before the symbol is fetched, so a composition that yields a null symbol
        // is still not preferred for a later element.
        bound.insert(composition.get());
        const std::shared_ptr<ElectricSymbol> symbol = composition->getElectricSymbol(0);
        if (!symbol)
            continue;

        // The identifiers are rewritten from the composition, which may be another copy than the
        // one the element's own key led to.
        element->setCUID(composition->getCUID());
        element->setZOKId(ZOKID(composition->getZOKID()));
        element->setElectricSymbol(symbol);
        element->setParentComposition(composition);
        element->loadLabelsFromParameters();

        // Members of a group keep their terminals as they are here; the matching below is for
        // elements that stand alone.
        if (element->isGrouped())
            continue;
        // The terminals follow the symbol: one at each of its node positions, the others let go.
        const gp_Trsf placement = element->getTransformation();
        // Two separate copies: one stays fixed as the set to search, the other shrinks to the
        // terminals no symbol position has claimed.
        const QList<std::shared_ptr<ElectricNode>> terminals = element->getConnectedNodes();
        QList<std::shared_ptr<ElectricNode>> unmatched = terminals;
        // Symbol positions are in the symbol's own coordinates and must go through the element's
        // placement first. With a placement that only shifts by (100, 50), position (2, 0) is
        // looked for at (102, 50).
        for (const Vec2f& q : symbol->getNodePositions()) {
            gp_Pnt p(q.x(), q.y(), 0.0);
            p.Transform(placement);
            const float px = float(p.X());
            const float py = float(p.Y());
            bool found = false;
            for (const auto& terminal : terminals) {
                if (!terminal)
                    continue;
                const float dx = terminal->x() - px;
                const float dy = terminal->y() - py;
                if (std::sqrt(dx * dx + dy * dy) < NODE_MATCH_TOLERANCE) {
                    // The terminal is struck only from the unmatched list and stays searchable, so
                    // two symbol positions that fall on one point are served by the same terminal.
                    unmatched.removeOne(terminal);
                    found = true;
                    break;
                }
            }
            // A position without a terminal gets a new node, which is entered in the scheme before
            // the element is connected to it.
            if (!found) {
                auto node = std::make_shared<ElectricNode>(Vec2f(px, py));
                addElectricNode(node);
                element->connectNode(node);
            }
        }
        // Leftover terminals are cut from the element on both sides. One that a wire still holds
        // stays as a free node; one that nothing holds is removed from the scheme.
        for (const auto& node : qAsConst(unmatched)) {
            if (!node)
                continue;
            element->removeElectricNode(node, true);
            node->removeComponent(element);
            node->setElementChild(false);
            if (node->getConnectedComponentsCount() == 0)
                removeElectricNode(node);
        }
    }

    // Has to follow the binding loop, because the groups look for their members by the ZOKIDs and
    // parent compositions set there.
    rebuildStoredGroups();

    // Groups left without a symbol, and top-level elements that duplicate a group member, leave the
    // scheme whole: detached from their nodes, ids freed and out of the scene.
    QList<std::shared_ptr<ElectricComponent>> dropped;
    // The groups are collected first and removed in one call, so the list is not changed while it
    // is being walked.
    for (const auto& group : groups)
        if (group && !group->getElectricSymbol())
            dropped.append(group);
    for (const auto& component : qAsConst(dropped))
        unconnectElectricElement(std::static_pointer_cast<ElectricGroup>(component));
    removeElectricComponents(&dropped);

    // Gathered after the groups are filled. The compositions tell which elements are duplicates,
    // and the element addresses tell the members themselves apart from them.
    QSet<const Composition*> memberCompositions;
    QSet<const ElectricElement*> members;
    for (const auto& group : qAsConst(groups)) {
        if (!group)
            continue;
        for (const auto& member : group->getElectricElements()) {
            if (!member)
                continue;
            members.insert(member.get());
            memberCompositions.insert(member->getParentComposition().get());
        }
    }
    QList<std::shared_ptr<ElectricComponent>> duplicates;
    if (!memberCompositions.isEmpty()) {
        for (const auto& element : qAsConst(elements)) {
            // A member still in the element list is the member itself, not a duplicate of it.
            if (element && !members.contains(element.get()) &&
                memberCompositions.contains(element->getParentComposition().get()))
                duplicates.append(element);
        }
    }
    for (const auto& component : qAsConst(duplicates))
        unconnectElectricElement(std::static_pointer_cast<ElectricElement>(component));
    removeElectricComponents(&duplicates);
}

// Runs in three steps: every group picks its members by position, all picked elements leave the
// scheme's lists together, and only then are the groups filled. Picking first keeps the positions
// valid for all groups.
void ElectricScheme::rebuildStoredGroups()
{
    // Groups read from a file know their members only by ZOKID or path. The top-level elements are
    // indexed once by both keys; each element goes to the first group that asks for it.
    const QList<std::shared_ptr<ElectricElement>> candidates = elements;
    // Both hashes hold positions in the candidates copy, which stays unchanged when the element
    // list is replaced further down.
    QHash<ZOKID, QList<int>> byZokid;
    QHash<CompositionPath, QList<int>> byPath;
    // Each index is built when the first group needs it, so a scheme without such groups does not
    // pay for it.
    bool zokidsIndexed = false;
    bool pathsIndexed = false;
    // Shared by all groups; it is what keeps one element from joining two of them.
    QSet<int> taken;
    QList<QPair<std::shared_ptr<ElectricGroup>, QList<int>>> rebuilt;

    // Takes up to the wanted number of free positions in list order. For positions 1, 4, 7 with 1
    // already taken and two wanted, it picks 4 and 7. If there are too few, it picks what there
    // is.
    const auto pick = [&taken](const QList<int>& positions, int wanted, QList<int>& picked) {
        for (const int i : positions) {
            if (wanted == 0)
                break;
            if (taken.contains(i))
                continue;
            taken.insert(i);
            picked.append(i);
            --wanted;
        }
    };

    for (const auto& group : QList<std::shared_ptr<ElectricGroup>>(groups)) {
        if (!group)
            continue;
        // A group that already has members is not rebuilt; only its symbol is refreshed.
        if (group->getElementsCount() > 0) {
            group->updateSymbol();
            continue;
        }
        QList<int> picked;
        const QList<ZOKID> ids = group->getZOKIDList();
        const QList<CompositionPath> paths = group->getPaths();
        if (!ids.isEmpty()) {
            if (!zokidsIndexed) {
                for (int i = 0; i < candidates.size(); ++i)
                    if (candidates.at(i))
                        byZokid[candidates.at(i)->getZOKID()].append(i);
                zokidsIndexed = true;
            }
            // Counts how often each id occurs, so that a group listing A, A, B asks for two
            // elements with id A and one with B.
            QHash<ZOKID, int> wanted;
            for (const ZOKID& id : ids)
                ++wanted[id];
            for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
                pick(byZokid.value(it.key()), it.value(), picked);
        } else if (!paths.isEmpty()) {
            if (!pathsIndexed) {
                // Elements without a parent composition have no path to build and cannot be found
                // this way.
                for (int i = 0; i < candidates.size(); ++i)
                    if (candidates.at(i))
                        if (const auto parent = candidates.at(i)->getParentComposition())
                            byPath[parent->buildInternalPath()].append(i);
                pathsIndexed = true;
            }
            QHash<CompositionPath, int> wanted;
            for (const CompositionPath& path : paths)
                ++wanted[path];
            for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
                pick(byPath.value(it.key()), it.value(), picked);
        }
        // QHash is walked in no particular order; sorting gives the members the order of the
        // element list whatever order the keys came in.
        std::sort(picked.begin(), picked.end());
        // A group that found nothing is entered as well, with an empty list, and goes through
        // groupElements() like the others.
        rebuilt.append(qMakePair(group, picked));
    }

    // The members leave the element list, the scene and (with their terminals) the node list before
    // their groups are filled, as if each had been taken out while its group was built.
    if (!taken.isEmpty()) {
        QList<std::shared_ptr<ElectricComponent>> terminals;
        QList<std::shared_ptr<ElectricElement>> kept;
        kept.reserve(candidates.size() - taken.size());
        for (int i = 0; i < candidates.size(); ++i) {
            if (!taken.contains(i)) {
                kept.append(candidates.at(i));
                continue;
            }
            // Picked elements leave one by one, while their terminals are only collected here and
            // removed in a single call below.
            leaveElement(candidates.at(i));
            candidates.at(i)->removeFromScene();
            for (const auto& node : candidates.at(i)->getConnectedNodes())
                terminals.append(node);
        }
        // The shortened list is in place before the terminals are removed, so the members are no
        // longer listed as top-level elements by then.
        elements.swap(kept);
        removeElectricComponents(&terminals);
    }

    for (const auto& entry : qAsConst(rebuilt)) {
        QList<std::shared_ptr<ElectricElement>> members;
        members.reserve(entry.second.size());
        for (const int i : entry.second)
            members.append(candidates.at(i));
        groupElements(members, entry.first);
    }
}

// A null element, one that is not in this scheme or one already hidden is ignored, so a repeated
// call does nothing. The element is unconnected while it is still visible, and hidden afterwards.
void ElectricScheme::hideElectricElement(std::shared_ptr<ElectricElement> element)
{
    if (!element || !containsElectricComponent(element) || !element->isVisible())
        return;
    unconnectElementLeaveNodes(element);
    element->hide();
}

// Ignores null, foreign and already visible elements. It makes no connections itself, so it is not
// a full reversal of hideElectricElement().
void ElectricScheme::showElectricElement(std::shared_ptr<ElectricElement> element)
{
    if (!element || !containsElectricComponent(element) || element->isVisible())
        return;
    dropWiringCleanMark();
    element->show();
}
