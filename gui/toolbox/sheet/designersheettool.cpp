/*
 * Brings a sheet's projections up to date when its designer is shown, asking the user where there
 * is a choice. Each show event compares the compositions the sheet shows with those the project
 * could offer, and the difference decides which question is put and which paths refresh hands to
 * the update command. A sheet just added goes through updateTemplate instead. Questions keep the
 * event loop running, so the designer can vanish meanwhile and is checked again afterwards, and
 * refresh does nothing without it.
 */
#include "gui/toolbox/sheet/designersheettool.h"

#include "command/cmd/cupdate.h"
#include "command/commandmanager.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/x/designer/designersheet.h"
#include "system/logger/emessage.h"
#include "system/userinfo.h"

#include <QMessageBox>
#include <QSet>

namespace {

const QString askedAboutNew = QStringLiteral("Pytanie o odswiezenie karty katalogowej po dodaniu nowych elementów....");

} // namespace

DesignerSheetTool::DesignerSheetTool(CommandManager* commandManager, DesignerSheet* designer, QObject* parent)
    : QObject(parent), commandManager(commandManager), designer(designer)
{
    if (designer)
        connect(designer, &Designer::signalDesignerShowEvent, this, &DesignerSheetTool::designerShowEvent);
}

DesignerSheetTool::~DesignerSheetTool() = default;

// Compositions are matched by object identity, not by content. With A and B shown and B and C as
// candidates, only the path of C is returned; A, shown but no longer a candidate, isn't reported.
// Null entries are skipped.
QList<CompositionPath> DesignerSheetTool::newCompositionPaths(const QList<CompositionPtr>& shown,
                                                              const QList<CompositionPtr>& candidates)
{
    QSet<const Composition*> known;
    known.reserve(shown.size());
    for (const CompositionPtr& composition : shown)
        if (composition)
            known.insert(composition.get());
    QList<CompositionPath> paths;
    for (const CompositionPtr& composition : candidates)
        if (composition && !known.contains(composition.get()))
            paths.append(composition->buildInternalPath());
    return paths;
}

QList<DesignerSheetTool::CompositionPtr> DesignerSheetTool::candidateCompositions() const
{
    if (!designer)
        return {};
    const std::shared_ptr<Sheet> sheet = designer->getSheet();
    const ProjectPtr project = designer->getProject();
    if (!sheet || !project)
        return {};
    // A detached sheet of the same project applies the sheet model's rules (which compositions a
    // projection may show, which are looked into) without touching the designer's sheet.
    Sheet scratch(project.get(), sheet->getPaperFormat());
    scratch.updateCompositionsForProjections(project->getCompositions(true));
    return scratch.getCompositionsForProjections();
}

DesignerSheetTool::NewCompositions DesignerSheetTool::findNewCompositions() const
{
    NewCompositions found;
    if (!designer || !designer->getSheet())
        return found;
    const QList<CompositionPtr> shown = designer->getSheet()->getCompositionsForProjections();
    // Kept apart from the paths because a sheet that showed nothing makes every candidate look
    // new, which calls for a different question.
    found.sheetShowedNone = shown.isEmpty();
    found.paths = newCompositionPaths(shown, candidateCompositions());
    return found;
}

void DesignerSheetTool::refresh(const QList<CompositionPath>& paths)
{
    if (!designer)
        return;
    const std::shared_ptr<Sheet> sheet = designer->getSheet();
    if (!sheet)
        return;
    // The sheet's own lists are brought up to date before the command is built. The paths name the
    // compositions to add; an empty list refreshes without adding new ones.
    sheet->updateElectricSchemeProjections(false);
    if (const ProjectPtr project = designer->getProject())
        sheet->updateCompositionsForProjections(project->getCompositions(true));
    auto command = std::make_shared<cmd::CUpdate>(sheet, designer.data(), paths, true);
    if (commandManager)
        commandManager->execute(command);
}

void DesignerSheetTool::fit()
{
    if (designer)
        designer->fitViewToScene();
}

void DesignerSheetTool::designerShowEvent()
{
    if (!designer)
        return;
    if (firstShow) {
        if (designer->justAdded) {
            // updateTemplate does its own refreshing and asking, so this branch returns before the
            // general check below and the user isn't asked twice.
            updateTemplate();
            firstShow = false;
            fit();
            // updateTemplate may have had a question open, so the designer is checked once more
            // before it is written to.
            if (designer)
                designer->justAdded = false;
            return;
        }
        // The view is fitted on the first show only; later shows keep the user's zoom and
        // position.
        fit();
    }
    // The shared pointer keeps the sheet alive through the questions even if the designer goes
    // away.
    const std::shared_ptr<Sheet> sheet = designer->getSheet();
    if (!sheet)
        return;
    // Worked out before any refresh: refresh updates the sheet's list of shown compositions, after
    // which nothing would count as new.
    const NewCompositions found = findNewCompositions();

    if (!sheet->isUpdatingProjectionsState() && sheet->needToRefreshProjections()) {
        // Nothing needs choosing here: either no composition is new, or the sheet showed none and
        // takes them all. With none shown and three candidates, all three paths go to refresh,
        // without a question on the first show.
        if (found.sheetShowedNone || found.paths.isEmpty()) {
            if (firstShow) {
                refresh(found.paths);
            } else {
                const UserInfo::UI_Status answer = UserInfo::questionYES_NO(
                    tr("Sheet has to be updated..."), tr("Project modified. Do you want to refresh sheet now?"),
                    QMessageBox::Yes);
                if (answer == UserInfo::UI_NO)
                    sheet->disableRefreshLater();
                else
                    refresh(found.paths);
            }
        } else {
            ZOK_LOG(EMessage::DEBUG, askedAboutNew);
            const UserInfo::UI_Status answer = UserInfo::questionYES_NO_CANCEL(
                tr("New elements added. Sheet has to be updated..."),
                tr("Project modified. Do you want to add new elements to all projections?"), QMessageBox::Yes);
            if (answer == UserInfo::UI_YES) {
                ZOK_LOG(EMessage::DEBUG, QStringLiteral("Odpowiedz YES"));
                refresh(found.paths);
            } else if (answer == UserInfo::UI_NO) {
                ZOK_LOG(EMessage::DEBUG, QStringLiteral("Odpowiedz NO"));
                // No still refreshes what the sheet already shows and only leaves the new elements
                // out; cancelling is what skips the refresh.
                refresh({});
            } else {
                ZOK_LOG(EMessage::DEBUG, QStringLiteral("Odpowiedz Anuluj"));
                sheet->disableRefreshLater();
            }
        }
    }
    // The designer may have been closed while a question was open.
    if (designer)
        designer->justAdded = false;
    firstShow = false;
}

void DesignerSheetTool::updateTemplate()
{
    if (!designer)
        return;
    const std::shared_ptr<Sheet> sheet = designer->getSheet();
    if (!sheet || sheet->isUpdatingProjectionsState())
        return;
    // Type 1 takes every composition of the project without asking. Setting the type to 0
    // afterwards makes this a single event: the next call goes on to the comparison below.
    if (sheet->getType() == 1) {
        QList<CompositionPath> all;
        if (const ProjectPtr project = designer->getProject())
            for (const CompositionPtr& composition : project->getCompositions(true))
                if (composition)
                    all.append(composition->buildInternalPath());
        refresh(all);
        sheet->setType(0);
        return;
    }
    const NewCompositions found = findNewCompositions();
    if (found.paths.isEmpty()) {
        refresh({});
        return;
    }
    ZOK_LOG(EMessage::DEBUG, askedAboutNew);
    const UserInfo::UI_Status answer = UserInfo::questionYES_NO(
        tr("New elements added. Sheet has to be updated..."),
        tr("Project modified. Do you want to add new elements to all projections?"), QMessageBox::Yes);
    // Only an explicit no leaves the new elements out; any other answer adds them.
    if (answer == UserInfo::UI_NO) {
        ZOK_LOG(EMessage::DEBUG, QStringLiteral("Odpowiedz NO"));
        refresh({});
    } else {
        ZOK_LOG(EMessage::DEBUG, QStringLiteral("Odpowiedz YES"));
        refresh(found.paths);
    }
}
