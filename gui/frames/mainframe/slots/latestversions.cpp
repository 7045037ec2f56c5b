// The main window: updating to the latest library versions, pulling parts out of the library, and
// running a follow-up once a command has ended.

#include "gui/frames/mainframe/mainframe.h"

#include "gui/frames/mainframe/itemtype.h"

#include "command/cmd/commandcontainer.h"
#include "command/cmd/composition/pulloutfromlibrary.h"
#include "command/cmd/designer/designerElectric/assignelectricsymbol.h"
#include "command/cmd/designer/designerElectric/disconnect.h"
#include "command/commandmanager.h"
#include "core/model/compositiongroup.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "gui/frames/management/exchangecompositions.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/toolbox/electric/electricelementsymboledit.h"
#include "gui/toolbox/toolboxbuttonmanager.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "gui/widgets/statustip.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/librarymanager.h"
#include "library/libraries/librarysymbols.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/userinfo.h"

#include <QAction>
#include <QPointer>
#include <QSet>
#include <QTreeWidgetItem>

#include <memory>
#include <utility>

#include "ui_mainframe.h"

namespace {

/// The translated names, each once, one a line.
QString nameList(const QList<CompositionPtr>& compositions)
{
    // Two copies of the same device give the same translated name, so the text can hold fewer
    // lines than the list has entries. The exchange itself still works on the full list.
    QStringList names;
    for (const CompositionPtr& composition : compositions)
        names << composition->getCompositionTranslateName();
    names.removeDuplicates();
    return names.join(QLatin1Char('\n'));
}

} // namespace

// ---------------------------------------------------------------------------- command follow-ups

void MainFrame::executeThen(const std::shared_ptr<cmd::Base>& command, std::function<void(bool ended)> then)
{
    // Without a command manager the command is not run, but the follow-up is still told at once,
    // with false. Callers can therefore rely on it to report the outcome. An empty function is
    // allowed.
    if (!commandManager) {
        if (then)
            then(false);
        return;
    }
    commandManager->executeThen(command, this, std::move(then));
}

// ---------------------------------------------------------------------------------- the updates

void MainFrame::slotCompositionUpdateToLatestVersion()
{
    // The check comes before newActionStart, so a refused update leaves the user's current action
    // as it is. The other slots here keep the same order.
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);

    switch (getCurrentDesignerType()) {
    case Designer::DESIGNER_3D:
        updateCompositionsToLatestVersion(getSelectedCompositions());
        break;
    case Designer::DESIGNER_ELECTRIC: {
        QList<CompositionPtr> compositions;
        // Several selected elements may belong to one composition, which is then listed more than
        // once. updateCompositionsToLatestVersion looks each composition up once, so no filtering
        // is needed here. Elements that are null or have no composition are left out.
        for (const auto& element : getSelectedElectricElements())
            if (CompositionPtr composition = element ? element->getParentComposition() : CompositionPtr())
                compositions.append(composition);
        updateCompositionsToLatestVersion(compositions);
        break;
    }
    default:
        break;
    }
}

void MainFrame::slotProjectUpdateCompositionsToLatestVersion()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);

    Designer* designer = getCurrentDesigner();
    // The designer is read again after newActionStart and may be null. The project then stays null
    // and nothing is updated.
    ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    if (project)
        updateCompositionsToLatestVersion(project->getCompositions(true));
}

void MainFrame::slotProjectUpdateSymbolsToLatestVersions()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);

    updateElectricSymbolsToLatestVersion(getCurrentDesigner());
}

// Finds the outdated library compositions in and below the given ones, asks the user and passes
// their outermost library ancestors to exchangeCompositions. Returns 0 when nothing is outdated or
// the user declines, otherwise the number of ancestors found.
int MainFrame::updateCompositionsToLatestVersion(QList<CompositionPtr> compositions)
{
    const QString title = tr("Compositions updating");

    // Candidates: each given library composition, then its library descendants at every level. A
    // composition met twice (given and also below another given one) is looked up once.
    QList<CompositionPtr> candidates;
    // Raw pointers are enough as keys, because the candidates list holds a shared pointer to each
    // composition whose address is in the set.
    QSet<const Composition*> seen;
    auto addCandidate = [&candidates, &seen](const CompositionPtr& composition) {
        if (composition && !seen.contains(composition.get())) {
            seen.insert(composition.get());
            candidates.append(composition);
        }
    };
    for (const CompositionPtr& composition : compositions) {
        if (!composition)
            continue;
        // A user composition is not a candidate itself, but its descendants are still examined: a
        // switchboard built by the user can contain library devices.
        if (composition->isFromLibrary())
            addCandidate(composition);
        for (const CompositionPtr& descendant : composition->getAllLevelsCompositions(true))
            addCandidate(descendant);
    }

    // Whole outermost library ancestors are exchanged, each once, in the order first met.
    QList<CompositionPtr> toUpdate;
    QSet<const Composition*> ancestors;
    for (const CompositionPtr& candidate : candidates) {
        const std::shared_ptr<CompositionData> entry =
            libraryManager ? libraryManager->getCompositionDataByCUID(candidate->getCUID(), true) : nullptr;
        // Only a strictly newer library entry counts. A candidate of version 3 is outdated when
        // the library has version 5, while one of version 5 or 6 is skipped. A composition whose
        // entry the library cannot find is skipped as well.
        if (!entry || candidate->getCUID().getCompositionVersion() >= entry->getCUID().getCompositionVersion())
            continue;
        // A part of a library composition is not exchanged alone. When two outdated devices sit in
        // one library assembly, both lead to the same ancestor, which is added once. A candidate
        // without a library parent stands for itself.
        CompositionPtr top = candidate->getTopLibraryParent();
        if (!top)
            top = candidate;
        if (!ancestors.contains(top.get())) {
            ancestors.insert(top.get());
            toUpdate.append(top);
        }
    }

    if (toUpdate.isEmpty()) {
        if (statusTip)
            statusTip->showMessageInfo(tr("Compositions is up to date!"), QString(), title);
        return 0;
    }

    const QString details = tr("Compositions to update:\n%1").arg(nameList(toUpdate));
    // Cancel is the preselected button, and any answer other than OK ends the update before
    // anything has changed.
    const auto answer = UserInfo::questionOK_CANCEL(
        title,
        tr("Compositions updating may requires some corrections like position, rotation etc. Are you sure you want "
           "to update compositions to the latest version?"),
        details, QMessageBox::Cancel);
    if (answer != UserInfo::UI_OK) {
        ZOK_LOG(EMessage::DEBUG, QStringLiteral("Zrezygnowano z aktualizacji kompozycji"));
        return 0;
    }

    ZOK_LOG(EMessage::DEBUG, QStringLiteral("Aktualizacja kompozycji..."));
    if (exchangeCompositions)
        exchangeCompositions->updateToLatestVersion(getCurrentDesigner(), toUpdate);
    return toUpdate.size();
}

// Replaces outdated symbols in three stages: it collects pairs of composition and new symbol, asks
// the user, then runs one container of commands. The result is shown from a callback, so it may
// appear after this method has returned.
void MainFrame::updateElectricSymbolsToLatestVersion(Designer* designer)
{
    const QString title = tr("Updating electrical symbols");
    ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
    // The emptiness test also guards the call of first() below, which requires a list with at
    // least one scheme.
    if (!project || project->getElectricSchemes()->isEmpty())
        return;
    const std::shared_ptr<LibrarySymbols> symbols =
        libraryManager ? libraryManager->getLibrarySymbols() : std::shared_ptr<LibrarySymbols>();

    // Only the first scheme is searched; the lists run in parallel.
    QList<CompositionPtr> compositions;
    QList<std::shared_ptr<ElectricSymbol>> replacements;
    const std::shared_ptr<ElectricScheme> first = project->getElectricSchemes()->first();
    if (first && symbols) {
        for (const auto& element : first->getElectricElements()) {
            const std::shared_ptr<ElectricSymbol> symbol = element ? element->getElectricSymbol() : nullptr;
            // An element is taken only if its symbol is old, its composition comes from the
            // library, and the library entry names a symbol of the same type that can be found.
            // Failing any one of these conditions skips the element without a message.
            if (!symbol || !symbols->isOld(symbol->getSymbolId()))
                continue;
            const CompositionPtr composition = element->getParentComposition();
            if (!composition || !composition->isFromLibrary())
                continue;
            // libraryManager needs no check of its own here: symbols is non-null only when it was
            // obtained from that manager.
            const std::shared_ptr<CompositionData> entry =
                libraryManager->getCompositionDataByCUID(composition->getCUID(), true);
            if (!entry)
                continue;
            std::shared_ptr<ElectricSymbol> replacement =
                symbols->getSymbolById(entry->getElectricSymbolId(symbol->getSymbolType()));
            if (!replacement)
                continue;
            // Both lists grow together and only after the last check, so index i means the same
            // element in each. A new condition must go above these two lines.
            compositions.append(composition);
            replacements.append(replacement);
        }
    }

    if (compositions.isEmpty()) {
        if (statusTip)
            statusTip->showMessageInfo(tr("Electrical symbols are up to date!"), QString(), title);
        return;
    }

    const QString details = tr("Electrical symbols to update:\n%1").arg(nameList(compositions));
    const auto answer = UserInfo::questionOK_CANCEL(
        title,
        tr("Updating electrical symbols may requires some corrections like position, rotation etc. Are you sure you "
           "want to update electrical symbols to the latest versions?"),
        details, QMessageBox::Cancel);
    if (answer != UserInfo::UI_OK) {
        ZOK_LOG(EMessage::DEBUG, QStringLiteral("Zrezygnowano z aktualizacji symboli elektrycznych"));
        return;
    }

    // The elements are separated from their neighbours on every scheme that shows them before the
    // symbols change: a connected element refuses a new symbol.
    auto container = std::make_shared<cmd::CommandContainer>(designer, true);
    // The search looked at the first scheme only, but a composition may have an element on others
    // too, so each scheme is asked for it. Disconnect is given the scheme it applies to. Null
    // schemes and schemes without the element add no command.
    for (const auto& scheme : *project->getElectricSchemes()) {
        if (!scheme)
            continue;
        for (const CompositionPtr& composition : compositions)
            if (const auto element = scheme->getElectricElement(composition))
                container->append(std::make_shared<cmd::Disconnect>(element, designer, scheme));
    }
    // These commands are appended after all the disconnections, not paired with them. One
    // composition may be shown on several schemes, and all its elements must be separated before
    // its symbol is assigned.
    for (int i = 0; i < compositions.size(); ++i)
        container->append(std::make_shared<cmd::AssignElectricSymbol>(compositions.at(i), replacements.at(i),
                                                                      replacements.at(i)->getSymbolType(), designer));
    container->setName(tr("Updating electrical symbols to latest versions"));

    // The outcome is read when the update has ended: the manager may only have queued it.
    QPointer<StatusTip> tip(statusTip);
    std::weak_ptr<cmd::CommandContainer> update = container;
    // The tip is held by a QPointer and the container by a weak pointer, so the callback keeps
    // neither alive. If the container is gone when it runs, the status counts as 0 and the error
    // message is shown. STATUS_DONE is tested as a bit, since the status may carry other flags as
    // well. The bool argument is ignored: it is the status that tells whether the symbols were
    // changed.
    executeThen(container, [tip, update, title](bool) {
        const std::shared_ptr<cmd::CommandContainer> done = update.lock();
        const qint32 status = done ? done->getStatus() : 0;
        if (status & cmd::STATUS_DONE) {
            if (tip)
                tip->showMessageInfo(tr("Electrical symbols was updated"), QString(), title);
            return;
        }
        ZOK_LOG(EMessage::DEBUG,
                QStringLiteral("Problem z aktualizacją symboli elektrycznych! Status: %1").arg(status));
        if (tip)
            tip->showMessageError(tr("Error occurred... :("), QString(), title);
    });
}

// ------------------------------------------------------------------------ pulling out of the library

void MainFrame::slotCompositionPullFromLibrary()
{
    Designer* designer = getCurrentDesigner();
    if (!checkProjectCanBeEdited(designer))
        return;
    newActionStart(true);

    switch (getCurrentDesignerType()) {
    case Designer::DESIGNER_3D:
        // With nothing selected no command is run, yet the tree is still refreshed below.
        if (const CompositionPtr composition = getSelectedComposition())
            commandManager->execute(std::make_shared<cmd::PullOutFromLibrary>(composition, designer));
        break;
    case Designer::DESIGNER_ELECTRIC:
        if (const auto element = getSelectedElectricElement()) {
            // The element's composition and its library ancestors, up to the first user composition.
            auto container = std::make_shared<cmd::CommandContainer>(designer, true);
            // The walk goes from the inside outwards. For a device inside a library assembly that
            // stands in a user's switchboard, the device and the assembly are pulled out and the
            // switchboard ends the loop. The container makes one command of it all.
            for (CompositionPtr composition = element->getParentComposition();
                 composition && composition->isFromLibrary(); composition = composition->getParentComposition())
                container->append(std::make_shared<cmd::PullOutFromLibrary>(composition, designer));
            commandManager->execute(container);
        }
        break;
    default:
        // Other designers change nothing, so the tree needs no refresh.
        return;
    }
    refreshProjectTree();
}

void MainFrame::slotCompositionGroupPullFromLibrary()
{
    Designer* designer = getCurrentDesigner();
    // The designer that was checked is the one the command is given, as in
    // slotCompositionPullFromLibrary.
    if (!checkProjectCanBeEdited(designer))
        return;
    newActionStart(true);

    switch (getCurrentDesignerType()) {
    case Designer::DESIGNER_3D:
        if (const auto group = getSelectedCompositionGroup())
            commandManager->execute(std::make_shared<cmd::PullOutFromLibrary>(group, designer));
        refreshProjectTree();
        break;
    case Designer::DESIGNER_ELECTRIC:
        ZOK_LOG(EMessage::DEBUG, QStringLiteral("TODO slotCompositionGroupPullFromLibrary for electric scheme"));
        break;
    default:
        break;
    }
}

void MainFrame::slotElectricElementPullSymbolFromLibrary()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);

    QList<QTreeWidgetItem*> items;
    // The kind of item is the filter: other kinds of row selected in the electric tree are not
    // collected.
    getSelectedProjectItemList(items, ITEM_ELECTRIC_ELEMENT, projectElectricTree);
    if (items.isEmpty()) {
        if (statusTip)
            statusTip->showMessageInfo(tr("%1: Electric elements are not selected")
                                           .arg(ui->actionElectricElementPull_symbol_from_library->text()),
                                       QString(), QString());
        return;
    }
    Designer* designer = getCurrentDesigner();
    // The commands below need a designer, so its absence is raised as an error rather than passed
    // over.
    if (!designer)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_MISSING, 0,
                  QStringLiteral("Current designer is NULL"));

    // The elements are read before the first command runs: a command may rebuild the tree.
    QList<std::shared_ptr<ElectricElement>> elements;
    // The item kind also serves as the data role under which the element is stored. An item
    // without a matching value gives a null pointer, which the next loop skips.
    for (QTreeWidgetItem* item : items)
        elements.append(item->data(0, ITEM_ELECTRIC_ELEMENT).value<std::shared_ptr<ElectricElement>>());
    for (const auto& element : elements) {
        const CompositionPtr composition = element ? element->getParentComposition() : CompositionPtr();
        if (!composition)
            continue;
        const std::shared_ptr<ElectricSymbol> symbol = composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL);
        // Only the first symbol of the composition is pulled out, and only while it still belongs
        // to the library. Each element gets a command of its own, so one that is skipped does not
        // hold back the others.
        if (symbol && symbol->isFromLibrary())
            commandManager->execute(
                std::make_shared<cmd::PullSymbolFromLibrary>(composition, ElectricSymbol::FIRST_SYMBOL, designer));
    }
    refreshProjectTree();
}

void MainFrame::slotElectricElementAssignSymbolFromLibrary()
{
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);

    // The cast is not checked at run time. It relies on the requested kind: what is returned for
    // ITEM_ELECTRIC_ELEMENT has to be an ElectricElement.
    const auto element = std::static_pointer_cast<ElectricElement>(getProjectElementFromFocus(ITEM_ELECTRIC_ELEMENT));
    if (!element) {
        if (statusTip)
            statusTip->showMessageInfo(tr("%1: Electric element is not selected")
                                           .arg(ui->actionElectricElementAssign_the_symbol_from_the_library->text()),
                                       QString(), QString());
        return;
    }
    ProjectGUI* tab = getCurrentPGUI();
    // The panel is built even without a project tab and then receives a null designer.
    auto* panel = new ElectricElementSymbolEdit(tab ? tab->getCurrentDesigner() : nullptr, libraryManager, element,
                                                commandManager, dialogManager);
    initEditElectricElement(panel);
    panel->removeSpacerItemFromTBWidget();
    refreshProjectTree();
}
