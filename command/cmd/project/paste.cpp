/*
 * Puts the clipboard's content into a designer through part commands that run at once and collect
 * in subCommands. The path goes from prepare, which fixes the cut mode, to execute, which refuses
 * unsuitable content before anything changes, and on to paste, which picks the 3D, electric or
 * sheet routine by designer type. Each routine adds clones first and, for a cut whose source
 * designer is still active, then removes the originals there. Undo is built from subCommands, and
 * since parts may act on another project, both the paste and its reversals mark such projects as
 * changed.
 */
#include "command/cmd/project/paste.h"

#include "command/clipboard.h"
#include "command/cmd/addsheetcomponent.h"
#include "command/cmd/commandcontainer.h"
#include "command/cmd/designer/designer3d/addmodel.h"
#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/designer/designerElectric/groupelectricalelements.h"
#include "command/cmd/designer/designerElectric/removeelectriccomponent.h"
#include "command/cmd/designer/designerElectric/symbolparts.h"
#include "command/cmd/project/electricclones.h"
#include "command/cmd/removesheetcomponent.h"
#include "command/commandmanager.h"
#include "core/model/compositiongroup.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/figure2d.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionnames.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/x/designer/designer3d.h"
#include "core/x/designer/designersheet.h"
#include "system/logger/emessage.h"
#include "system/userinfo.h"

#include <QHash>
#include <QTreeWidgetItem>

#include <optional>

#include <gp_Pnt.hxx>

namespace cmd {

namespace {

// The role under which the object is stored depends on the item's type, so T must be the pointer
// type kept for that type; a QVariant that cannot give it yields a null pointer, which callers
// test for.
template <typename T> std::shared_ptr<T> itemObject(QTreeWidgetItem* item)
{
    if (!item)
        return nullptr;
    return item->data(0, ProjectTreeItem::role(item->type())).value<std::shared_ptr<T>>();
}

/// Marks the projects, other than the designer's own, that the parts changed (a cut pasted into another
/// project takes the sources out of theirs), and tells the manager. The history marks the designer's own
/// project from the command's bits.
void markOtherProjects(Designer* designer, const QList<std::shared_ptr<Base>>& parts, CommandManager* manager)
{
    // Without a manager there is no way to tell which designers are still active, so nothing is
    // marked.
    if (!manager)
        return;
    // Stays null when the designer is missing or no longer active; then no project counts as the
    // own one and each changed project is marked here.
    const ProjectPtr own = designer && manager->isActive(designer) ? designer->getProject() : nullptr;
    QList<ProjectPtr> marked;
    for (const auto& part : parts) {
        // A designer the manager no longer lists may be gone: it is not asked for its project.
        Designer* partDesigner = part ? part->getDesigner() : nullptr;
        const ProjectPtr project =
            partDesigner && manager->isActive(partDesigner) ? partDesigner->getProject() : nullptr;
        const auto bits = static_cast<quint32>(part ? part->getChangeBits() : 0);
        if (!project || project == own || bits == 0)
            continue;
        // Flags are updated for each part, but the manager hears of a project once. Three parts
        // that changed the same other project give three flag updates and one notice.
        project->updateChangedFlag(bits);
        if (!marked.contains(project))
            marked.append(project);
    }
    for (const ProjectPtr& project : qAsConst(marked))
        manager->updateProjectChangedFlag(project);
}

/// The paste's reversal and its own reversal (redo): a container that also marks the other project
/// whose content its parts changed.
class PasteReversal : public CommandContainer
{
public:
    explicit PasteReversal(Designer* designer) : CommandContainer(designer, true) {}

    /// A reversal of the parts in the order given; none for none. The manager is given last, so that
    /// it learns of each part once.
    static std::shared_ptr<Base> make(const QList<std::shared_ptr<Base>>& parts, Designer* designer,
                                      const QString& name, CommandManager* manager)
    {
        // An empty list gives null, not an empty container, so a paste that ran no part has no
        // reversal.
        if (parts.isEmpty())
            return nullptr;
        auto reversal = std::make_shared<PasteReversal>(designer);
        for (const auto& part : parts)
            reversal->append(part);
        reversal->setName(name);
        reversal->setCommandManager(manager);
        return reversal;
    }

    // The marking comes after the run because it reads the change bits from the parts once they
    // have done their work.
    ExecutionStatus execute() override
    {
        const ExecutionStatus result = CommandContainer::execute();
        markOtherProjects(designer, getCommands(), getCommandManager());
        return result;
    }

    /// As a container's reversal: the parts' reversals, last part first; a part that failed changed
    /// nothing and has nothing to take back.
    std::shared_ptr<Base> getReversed() override
    {
        const QList<std::shared_ptr<Base>> parts = getCommands();
        QList<std::shared_ptr<Base>> reversals;
        // With parts A, B, C run by the paste, undo holds their reversals as A, B, C and redo,
        // built here, runs C, B, A. What the paste added first is thus brought back last.
        for (int i = parts.size() - 1; i >= 0; --i) {
            if (parts.at(i)->getStatus() & STATUS_FAILED)
                continue;
            if (auto reversal = parts.at(i)->getReversed())
                reversals.append(reversal);
        }
        // The result is a PasteReversal too, so marking the other project carries on through each
        // further undo and redo.
        return make(reversals, designer, getName(), getCommandManager());
    }
};

} // namespace

// ------------------------------------------------------------------------------------------------ Paste

/// The designers of the project a cut came from when that is not the pasting tab's project: the cut's
/// scheme elements stand on that project's schemes.
class Paste::SourceDesigners : public DesignerContainerWidget
{
public:
    // Returns the list that Paste::sourceDesigners filled in; this class gathers nothing itself.
    QList<Designer*> getDesignersList() const override { return designers; }
    QList<Designer*> designers;
};

// Defined here, after SourceDesigners is complete, because destroying the unique_ptr in otherTab
// needs the full type.
Paste::~Paste() = default;

// Gives a removal the designers of the project the cut came from. For the same project, or when
// the source has none, that is the tab's own container. Otherwise it is otherTab, owned by this
// command and refilled on each call, so the returned pointer is good for no longer than this Paste
// lives.
DesignerContainerWidget* Paste::sourceDesigners(Designer* source)
{
    const ProjectPtr target = designer ? designer->getProject() : nullptr;
    const ProjectPtr from = source ? source->getProject() : nullptr;
    if (!from || from == target)
        return designerContainer;
    if (!otherTab)
        otherTab = std::make_unique<SourceDesigners>();
    otherTab->designers.clear();
    // With a manager, the active designers of the source project are listed; without one, the
    // source designer is the one known to belong to it.
    if (CommandManager* manager = getCommandManager())
        otherTab->designers = manager->activeDesignersOf(from.get());
    else
        otherTab->designers = {source};
    return otherTab.get();
}

Paste::Paste(Designer* designer, QTreeWidgetItem* target, DesignerContainerWidget* designerContainer)
    : Base(designer), targetItem(target), designerContainer(designerContainer)
{
    setName(tr("Paste"));
    setGroup(0x01);
    setExecTime(EXEC_CALLER_THREAD);
}

// The clipboard's mode is read once here and kept, so prepare has to run before execute. Every
// later step, from fixing names to removing sources, then follows the same answer.
void Paste::prepare()
{
    setPrepared(true);
    setDisposed(false);
    cutMode = Clipboard::isCutModeOn();
}

void Paste::dispose()
{
    setDisposed(true);
    if (CommandManager* manager = getCommandManager())
        manager->emitRefreshProjectTree();
}

// Works from the parts kept by runPart, so it has something to return only after execute; with no
// parts the result is null.
std::shared_ptr<Base> Paste::getReversed()
{
    // The parts' reversals in the order the parts ran (the shared sequence rule), in a container that
    // also marks the project a cut came from.
    return PasteReversal::make(reversedParts(subCommands), designer, getName(), getCommandManager());
}

// Foretells which way pasteToDesignerElectric will go: an element as target plus at least one
// label means the labels join its symbol and no component is cloned into the scheme. Figures do
// not count. execute relies on this to skip the terminal-name check, so the two conditions must
// change together.
bool Paste::labelsGoIntoSymbol() const
{
    if (!targetItem || targetItem->type() != ProjectTreeItem::ELECTRIC_ELEMENT ||
        !itemObject<ElectricElement>(targetItem))
        return false;
    for (const auto& component : Clipboard::getElectricComponents())
        if (component && component->getType() == ElectricComponent::ELECTRIC_LABEL_TYPE)
            return true;
    return false;
}

// The manager is set before the run, so the part has it while executing. The part is kept whatever
// its status, and the order of these calls is the order undo works from.
void Paste::runPart(const std::shared_ptr<Base>& command)
{
    if (!command)
        return;
    command->setCommandManager(getCommandManager());
    command->executeNow();
    subCommands.append(command);
}

ExecutionStatus Paste::execute()
{
    const Clipboard::ClipboardDataType dataType = Clipboard::getCurrentClipboardDataType();
    // Empty clipboard data skips the type check and has no row in the table below; execution still
    // goes on to paste, and the result then depends on whether a part ran.
    if (dataType != Clipboard::CDT_EMPTY) {
        struct Need
        {
            Designer::DesignerType type;
            const char* message;
        };
        // Indexed directly by the clipboard data type, so the rows must stand in the order of that
        // enum's values, starting from 0; a new data type needs its row. QT_TR_NOOP just marks the
        // texts for translation, and tr translates them when one is used.
        static const Need needs[] = {
            {Designer::DESIGNER_3D, QT_TR_NOOP("Paste into model 3D designer is not possible!")},
            {Designer::DESIGNER_ELECTRIC, QT_TR_NOOP("Paste into electric scheme designer is not possible!")},
            {Designer::DESIGNER_SHEET, QT_TR_NOOP("Paste into sheet designer is not possible!")},
            {Designer::DESIGNER_COMPLEX, QT_TR_NOOP("Paste into complex scheme designer is not possible!")},
        };
        const Need& need = needs[dataType];
        // A missing designer is refused with the same message as one of the wrong type.
        if (!designer || designer->getDesignerType() != need.type) {
            setErrorString(tr(need.message));
            return FAILED;
        }
    }
    // Elements and groups get their terminal nodes named from their symbols: a symbol that names fewer
    // nodes than it has is refused before anything changes.
    if ((dataType == Clipboard::CDT_DESIGNER_ELECTRIC || dataType == Clipboard::CDT_DESIGNER_COMPLEX) &&
        isActive(designer) && designer->getDesignerType() == Clipboard::getCurrentDesignerType() &&
        !labelsGoIntoSymbol()) {
        // Reports the first offending element and stops there; no part has run yet, so there is
        // nothing to take back.
        if (const auto unnamed = firstWithUnnamedNodes(Clipboard::getElectricComponents())) {
            setErrorString(GroupElectricalElements::unnamedNodesError(unnamed, tr("Cannot paste")));
            return FAILED;
        }
    }
    paste();
    // A cut pasted into another project took the sources out of theirs.
    markOtherProjects(designer, subCommands, getCommandManager());
    // An electric paste can add compositions as well as scheme components, since elements bring
    // clones of theirs, so the 3D view is marked together with the scheme.
    if (dataType == Clipboard::CDT_DESIGNER_3D || dataType == Clipboard::CDT_DESIGNER_ELECTRIC) {
        markView3DChanged();
        markElectricalSchemeChanged();
    } else if (dataType == Clipboard::CDT_DESIGNER_SHEET) {
        markSheetChanged();
    } else if (dataType == Clipboard::CDT_DESIGNER_COMPLEX) {
        // The scheme parts run through executeNow and hand no bits up: the complex scheme changed.
        markElectricalSchemeChanged();
    }
    // The outcome is read from the parts and not from paste, which returns nothing: a target that
    // accepts no content ends as NOT_EXECUTED.
    return subCommands.isEmpty() ? NOT_EXECUTED : EXECUTED;
}

// Sends the content to the routine for the designer's type. It leaves quietly when the designer is
// not active or the types differ; execute sees this as an empty list of parts.
void Paste::paste()
{
    if (!isActive(designer))
        return;
    const Designer::DesignerType type = designer->getDesignerType();
    // Compares with the type of the designer the content was copied from, whereas execute compared
    // with the kind of data. A mismatch is logged and sets no error string.
    if (type != Clipboard::getCurrentDesignerType()) {
        ZOK_LOG(EMessage::INFO, QString::fromUtf8("Nie można wkleić zawartości schowka do tego designera. "
                                                  "Nieprawidłowy typ designera"));
        return;
    }
    switch (type) {
    case Designer::DESIGNER_3D:
        pasteToDesigner3D();
        break;
    case Designer::DESIGNER_ELECTRIC:
    // Complex schemes share the electric routine; addElectricClone accepts the caller's own
    // designer for elements whatever its type.
    case Designer::DESIGNER_COMPLEX:
        pasteToDesignerElectric();
        break;
    case Designer::DESIGNER_SHEET:
        pasteToDesignerSheet();
        break;
    default:
        break;
    }
}

// The target decides what the clones become. On a composition they are its children, and copied
// models are added to it too; on the project they are handed over for placing and the clipboard's
// models are not used. Any other target changes nothing. The result is true on every path, so it
// does not tell whether something was pasted.
bool Paste::pasteToDesigner3D()
{
    if (!targetItem)
        return true;
    const int kind = targetItem->type();
    if (kind != ProjectTreeItem::COMPOSITION && kind != ProjectTreeItem::PROJECT)
        return true;
    const ProjectPtr project = designer->getProject();

    QList<Object3DPtr> clones;
    // The project's names are gathered once for all the clones.
    std::optional<CompositionNamer> namer;
    for (const Object3DPtr& copy : Clipboard::getObjects3D()) {
        if (!copy)
            continue;
        if (copy->getObject3DType() == Object3D::COMPOSITION_TYPE) {
            auto clone = std::dynamic_pointer_cast<Composition>(copy->clone());
            if (!clone)
                continue;
            // Names are fixed for copies alone. A cut takes its originals away, so its clones keep
            // their names, and library compositions keep theirs too.
            if (!clone->isFromLibrary() && !cutMode && project) {
                // Gathered when the first clone needs it; a paste made up of a cut or of library
                // items never pays for it.
                if (!namer)
                    namer.emplace(*project);
                namer->fix(clone, nullptr);
            }
            clones.append(clone);
        } else if (copy->getObject3DType() == Object3D::COMPOSITION_GROUP_TYPE) {
            if (auto clone = copy->clone())
                clones.append(clone);
        }
    }
    Designer* source = Clipboard::getCurrentDesigner();
    // If the source designer has been closed since the cut, the originals stay where they are and
    // the paste acts like a copy.
    const bool removeSources = cutMode && source && isActive(source);

    if (kind == ProjectTreeItem::COMPOSITION) {
        const auto target = itemObject<Composition>(targetItem);
        // Leaves before any part has run, so a target item without its object changes nothing.
        if (!target)
            return true;
        if (!clones.isEmpty()) {
            // The command takes one parent per clone, matched by position: three clones give a
            // list with the same target three times.
            QList<Object3DPtr> parents;
            for (int i = 0; i < clones.size(); ++i)
                parents.append(target);
            runPart(std::make_shared<AddObject3D>(parents, clones, designer, false, nullptr));
        }
        // Fresh copies are made for each paste, so the clipboard's own models stay out of the
        // project and can be pasted again.
        QList<std::shared_ptr<Model>> models;
        for (const auto& copy : Clipboard::getModels())
            if (copy)
                models.append(std::make_shared<Model>(*copy));
        if (!models.isEmpty())
            runPart(std::make_shared<AddModel>(models, target, designer));
        // Originals go after the clones are in, through the designer they were cut from, which may
        // belong to another project than this one.
        if (removeSources) {
            const QList<Object3DPtr> originals = Clipboard::getOriginalObjects3D();
            if (!originals.isEmpty())
                runPart(std::make_shared<RemoveObject3D>(originals, source, false, nullptr));
            // A model without a parent composition has nothing to be removed from and is passed
            // over. The removals are bundled in one container, so four cut models add one part to
            // the paste instead of four.
            QList<std::shared_ptr<Base>> removals;
            for (const auto& model : Clipboard::getOriginalModels())
                if (model && model->getParentComposition())
                    removals.append(std::make_shared<RemoveModel>(model, model->getParentComposition(), source));
            if (!removals.isEmpty()) {
                auto container = std::make_shared<CommandContainer>(removals, source, true);
                runPart(container);
            }
        }
        return true;
    }

    // Onto the project: the clones land where their copies stand and are handed to the designer to be
    // placed with the cursor.
    if (!clones.isEmpty())
        runPart(std::make_shared<AddObject3D>(clones, designer, nullptr, false, true, designerContainer, false));
    // The schemes that show the removed compositions are those of the source's project, so the
    // removal gets that project's designers and not simply this tab's.
    if (removeSources) {
        const QList<Object3DPtr> originals = Clipboard::getOriginalObjects3D();
        if (!originals.isEmpty())
            runPart(std::make_shared<RemoveObject3D>(originals, source, true, sourceDesigners(source)));
    }
    // The very clones that were added are handed over, not further copies, so placing them with
    // the cursor acts on the objects in the project. The source project's id goes along with them.
    if (auto designer3D = dynamic_cast<Designer3D*>(designer))
        designer3D->setPastedObjects3D(clones, Clipboard::getCurrentProjectId());
    // Runs last, so that the snapping lists are built after the additions and removals.
    if (project)
        project->initializeSnappingLists();
    return true;
}

// Handles each component in turn: checks that the project can take it, clones it, points the clone
// at this project's objects and then runs the add. One refused component does not stop the others.
bool Paste::pasteToDesignerSheet()
{
    Designer* source = Clipboard::getCurrentDesigner();
    const ProjectPtr project = designer->getProject();
    const std::shared_ptr<Sheet> sheet = designer->getSheet();
    QList<SheetComponentPtr> pasted;

    for (const SheetComponentPtr& copy : Clipboard::getSheetComponents()) {
        if (!copy)
            continue;
        // Compares designers, not projects, so a paste onto another sheet of the same project also
        // goes through the check and the relinking below.
        const bool elsewhere = designer != source;
        const auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(copy);
        // `identities` has one entry per item of the description and may repeat a value; `found`
        // keeps this project's compositions for each distinct identity.
        QList<CUID> identities;
        QHash<CUID, QList<std::shared_ptr<Composition>>> found;
        if (elsewhere && description && copy->getType() == SheetComponent::TECHNICAL_DESCRIPTION_TYPE) {
            identities = Clipboard::getTechnicalDescriptionState(description);
            bool complete = true;
            for (const CUID& identity : identities) {
                // An item whose compositions were all gone when it was copied needs none here.
                if (found.contains(identity) || Clipboard::isEmptyIdentity(identity))
                    continue;
                const auto compositions =
                    project ? project->getCompositionsByCUID(identity) : QList<std::shared_ptr<Composition>>();
                // The project must hold as many matching compositions as the identity occurs. For
                // identities A, A, B two compositions of A are needed: with one the description is
                // refused, with two the search goes on, and the second A is skipped because it is
                // already in `found`.
                if (compositions.size() < identities.count(identity)) {
                    complete = false;
                    break;
                }
                found.insert(identity, compositions);
            }
            // The user is told and this description is skipped before it is cloned, so no part of
            // it reaches the sheet.
            if (!complete) {
                UserInfo::information(tr("Pasting - Technical Description"),
                                      tr("The project does not contain all of the required elements. Technical "
                                         "Description cannot be pasted"));
                continue;
            }
        }

        SheetComponentPtr clone = copy->clone();
        if (!clone)
            continue;
        // Done for each pasted projection, also on the same sheet, and before the add command
        // runs. The projection gets a raw pointer, which is null when the designer has no project.
        if (auto projection = std::dynamic_pointer_cast<ModelviewProjection>(clone))
            projection->setParentProject(project.get());
        pasted.append(clone);

        if (elsewhere) {
            if (std::dynamic_pointer_cast<ModelviewProjection>(clone)) {
                if (sheet)
                    sheet->refreshModlviewsLater();
            } else if (auto scheme = std::dynamic_pointer_cast<ElectricSchemeProjection>(clone)) {
                // A projection that is not static is pointed at the first scheme of this project;
                // a static one, or any when the project has no scheme, keeps what its clone
                // brought.
                if (!scheme->isStatic() && project && !project->getElectricSchemes()->isEmpty())
                    scheme->setElectricScheme(project->getElectricSchemes()->first(), false);
            } else if (auto cloned = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(clone)) {
                // The list is a copy but its entries are pointers, so the paths appended below
                // reach the clone's own items. Items and identities are matched by position and
                // the loop stops at the shorter list; without identities it does nothing.
                const auto items = *cloned->getItems();
                for (int n = 0; n < items.size() && n < identities.size(); ++n) {
                    // For an identity that was not looked up, such as an empty one, operator[]
                    // creates an empty list, and the item gets no path added.
                    QList<std::shared_ptr<Composition>>& compositions = found[identities.at(n)];
                    while (!compositions.isEmpty())
                        items.at(n)->paths.append(compositions.takeFirst()->buildInternalPath());
                }
            }
        }
        // Runs after the clone has been linked to this project, so the sheet receives it ready for
        // use.
        runPart(std::make_shared<AddSheetComponent>(clone, designer));
    }
    // The removal acts on the source designer. In a cut and paste on one sheet the clones are
    // therefore added before the originals leave it.
    if (cutMode && source && isActive(source))
        for (const auto& original : Clipboard::getOriginalSheetComponents())
            runPart(std::make_shared<RemoveSheetComponent>(original, source));
    // When each component was refused or the clipboard held none, the designer keeps what it was
    // handed before and is not refreshed.
    if (!pasted.isEmpty()) {
        if (auto sheetDesigner = dynamic_cast<DesignerSheet*>(designer))
            sheetDesigner->setPastedComponents(pasted);
        designer->refresh();
    }
    return true;
}

// Tries the target's symbol first and falls back to the scheme. `pasted` serves twice: it collects
// the clones to be placed, and after the symbol step it shows whether labels went in, which rules
// out the scheme step.
bool Paste::pasteToDesignerElectric()
{
    QList<std::shared_ptr<ElectricComponent>> pasted;

    // Into a symbol: figures and labels pasted onto an element.
    if (targetItem && targetItem->type() == ProjectTreeItem::ELECTRIC_ELEMENT) {
        const auto element = itemObject<ElectricElement>(targetItem);
        if (element) {
            // Figures are not entered in `pasted`, so pasting figures alone does not stop the
            // scheme step.
            for (const auto& figure : Clipboard::getFigures())
                if (figure)
                    runPart(std::make_shared<AddFigureToSymbol>(figure->clone(), element, designer));
            for (const auto& component : Clipboard::getElectricComponents()) {
                if (!component || component->getType() != ElectricComponent::ELECTRIC_LABEL_TYPE)
                    continue;
                auto label = std::static_pointer_cast<ElectricLabel>(component->clone());
                pasted.append(label);
                runPart(std::make_shared<AddLabelToSymbol>(label, element, designer));
            }
            // Done once, after the figures and labels are in, because the rectangle has to take in
            // the whole changed symbol.
            element->rebuildBoundingRect();
        }
    }

    // With an element as target, two figures and a label all go into its symbol and the scheme
    // step is skipped. An element and a wire without any label are cloned into the scheme although
    // an element is the target.
    const bool intoScheme = pasted.isEmpty();
    if (intoScheme) {
        const QList<Designer*> designers = tabDesigners(designer, designerContainer);
        // Lets the shared cloning code run its parts as this command's own, so they enter
        // subCommands in the order they ran. It captures `this` and is used before the method
        // returns.
        const PartRunner runner = [this](const std::shared_ptr<Base>& command) { runPart(command); };
        for (const auto& component : Clipboard::getElectricComponents())
            addElectricClone(component, designer, designers, designerContainer, runner, pasted);

        // Only what the source scheme still holds: a cut pasted again finds its sources gone, and a removal
        // of absent items would put them back on undo.
        Designer* source = Clipboard::getCurrentDesigner();
        // Filled after the clones have been added, so the removal is the last part of the paste.
        QList<std::shared_ptr<ElectricComponent>> originals;
        if (cutMode && source && isActive(source))
            if (const auto from = source->getElectricScheme())
                for (const auto& original : Clipboard::getOriginalElectricComponents())
                    if (original && from->containsElectricComponent(original))
                        originals.append(original);
        // An empty removal is not run, because any part kept in subCommands would make execute
        // report EXECUTED for a paste that changed nothing.
        if (!originals.isEmpty())
            runPart(std::make_shared<RemoveElectricComponent>(originals, source));
    }

    // Serves both ways: the labels added to a symbol are handed over for placing just like the
    // scheme clones.
    handOverElectricClones(designer, pasted);
    return true;
}

} // namespace cmd
