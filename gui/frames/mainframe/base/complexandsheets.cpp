// The main window: adding projects to complex schemes and sheets.
//
// A switchboard project is placed on a complex scheme as one complex element, and an electric scheme of a
// switchboard project is placed on a sheet as a projection. The project is an open one, or one read from
// its file for the purpose (it never gets a tab). Its compositions are loaded first (load types 4 and 9),
// and the loads' answer places it. The target designer travels as a plain pointer through the loaders,
// so the answer uses it only when an open tab still holds it.

#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/mainframe/refreshblock.h"

#include "ui_mainframe.h"

#include "command/cmd/addsheetcomponent.h"
#include "command/cmd/designer/designerElectric/addelectriccomponent.h"
#include "command/commandmanager.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/complexproject.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemestyler.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/switchboardproject.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/widgets/listselector.h"
#include "library/libraries/librarymanager.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/userinfo.h"

#include <QAction>
#include <QIcon>
#include <QPair>
#include <QPixmap>
#include <QSet>

namespace {

constexpr int CHOOSER_ICON_SIZE = 64;

/// The texts of a chooser's entries: each name as it is, or followed by a blank and 2, 3... when an
/// earlier entry already shows it.
QStringList uniqueTexts(const QStringList& names)
{
    QStringList texts;
    QSet<QString> taken;
    for (const QString& name : names) {
        QString text = name;
        for (int number = 2; taken.contains(text); ++number)
            text = QStringLiteral("%1 %2").arg(name).arg(number);
        taken.insert(text);
        texts << text;
    }
    return texts;
}

/// The scheme drawn for a chooser's entry, in the export colours; the style in force is restored.
QIcon schemeIcon(const std::shared_ptr<ElectricScheme>& scheme)
{
    if (!scheme)
        return QIcon();
    const ElectricSchemeStyler::Style previous = ElectricSchemeStyler::getCurrentStyle();
    ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::EXPORT);
    const QImage image = scheme->generateImage(CHOOSER_ICON_SIZE, CHOOSER_ICON_SIZE, false);
    ElectricSchemeStyler::setCurrentStyle(previous);
    return QIcon(QPixmap::fromImage(image));
}

/// Runs the chooser; the index of the chosen entry, 0 for an accepted result that names none, -1 when
/// the chooser was closed without a choice.
int chooseEntry(const QList<QPair<QString, QIcon>>& entries, const QString& title, QWidget* parent)
{
    ListSelector selector(entries, title, QString(), parent);
    selector.setIconSize(QSize(CHOOSER_ICON_SIZE, CHOOSER_ICON_SIZE));
    if (selector.exec() != QDialog::Accepted)
        return -1;
    for (int i = 0; i < entries.size(); ++i)
        if (entries.at(i).first == selector.getResult())
            return i;
    return 0;
}

/// Warns that a project file read for a placement holds no switchboard project; the title names the
/// target.
void refuseProjectFile(const Project& project, const QString& title)
{
    UserInfo* info = UserInfo::getInstance();
    if (!info)
        return;
    if (project.isComplex())
        info->showMessageWarn(MainFrame::tr("File %1 contain complex project!").arg(project.getFilePath()), QString(),
                              title);
    else
        info->showMessageWarn(MainFrame::tr("File %1 doesn't contain switchgear project.").arg(project.getFilePath()),
                              QString(), title);
}

} // namespace

// ------------------------------------------------------------------------------------------ arming

void MainFrame::slotAddProjectToComplex()
{
    if (getCurrentDesignerType() != Designer::DESIGNER_COMPLEX) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie obsługiwany typ projektanta"));
        return;
    }
    auto* action = qobject_cast<QAction*>(sender());
    if (!action) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Sender is NULL!!!"));
        return;
    }
    // The next left-button release on the scene places the project (slotProjectSceneLBReleased).
    beginPendingOperation(OPERATION_PROJECT_TO_COMPLEX, action);
}

// ------------------------------------------------------------------------------------------ placing

void MainFrame::showTargetTab(Designer* target)
{
    if (ProjectGUI* tab = getProjectGui(target)) {
        const int index = ui->mainTabs->indexOf(tab);
        if (index >= 0)
            ui->mainTabs->setCurrentIndex(index);
    }
}

void MainFrame::addProjectToComplex(ProjectPtr project, QPoint point, Designer* target)
{
    if (!target) {
        if (getCurrentDesignerType() != Designer::DESIGNER_COMPLEX) {
            ZOK_LOG(EMessage::WARN, QStringLiteral("Nie obsługiwany typ projektanta"));
            return;
        }
        target = getCurrentDesigner();
    }
    if (!target || target->getDesignerType() != Designer::DESIGNER_COMPLEX) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie obsługiwany typ projektanta"));
        return;
    }
    if (!project) {
        // The project comes from a file; its read ends in openProjectToComplex.
        open(QString(), false, true, false, false, target, point);
        return;
    }
    if (!project->isSwitchboard()) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nieprawidłowy typ projektu"));
        return;
    }

    QPointer<Designer> guardedTarget(target);
    if (project->isChangedAny() &&
        UserInfo::questionYES_NO(tr("Project has changed"), tr("Project has changed. Do you want to save changes?"),
                                 QMessageBox::Yes) == UserInfo::UI_YES)
        saveProject(project, false);
    // The question (and a save-as dialog) ran an event loop: the target may have closed meanwhile.
    if (!guardedTarget || !getProjectGui(guardedTarget)) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Projektant docelowy zamknięty, projekt nie został dodany"));
        return;
    }

    showTargetTab(target);
    const int schemeIndex = getSchemeIndexToComplexProjectFromUser(project);
    if (schemeIndex < 0 || !guardedTarget || !getProjectGui(guardedTarget))
        return;
    commandManager->execute(std::make_shared<cmd::AddElectricComponent>(project, schemeIndex, point, target));
    refreshProjectTree();
}

void MainFrame::addProjectToSheet(ProjectPtr project, QPoint point, Designer* target)
{
    Q_UNUSED(point) // the projection goes where the sheet puts a new component
    if (!target && getCurrentDesignerType() == Designer::DESIGNER_SHEET)
        target = getCurrentDesigner();
    if (!target || target->getDesignerType() != Designer::DESIGNER_SHEET) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Nie obsługiwany typ projektanta"));
        return;
    }
    if (!project)
        return;

    QPointer<Designer> guardedTarget(target);
    showTargetTab(target);
    const int schemeIndex = getSchemeIndexToComplexProjectFromUser(project);
    if (schemeIndex < 0 || !guardedTarget || !getProjectGui(guardedTarget))
        return;
    const std::shared_ptr<ElectricScheme> scheme = project->getElectricSchemes()->value(schemeIndex);
    if (!scheme)
        return;

    auto projection = std::make_shared<ElectricSchemeProjection>(scheme, true);
    projection->setLineWidth(0.1f);
    projection->setScale(0.2f, false);
    commandManager->execute(std::make_shared<cmd::AddSheetComponent>(projection, target));
    refreshProjectTree();
}

int MainFrame::getSchemeIndexToComplexProjectFromUser(ProjectPtr project)
{
    if (!project)
        return -1;
    const QList<std::shared_ptr<ElectricScheme>>& schemes = *project->getElectricSchemes();
    if (schemes.isEmpty()) {
        // Index 0 would name a scheme that is not there: nothing can be placed.
        ZOK_LOG(EMessage::WARN, QStringLiteral("Projekt nie zawiera schematów elektrycznych"));
        if (UserInfo* info = UserInfo::getInstance())
            info->showMessageWarn(tr("Project %1 has no electric scheme to place.").arg(project->getProjectName()),
                                  QString(), tr("Select project electric scheme"));
        return -1;
    }
    if (schemes.size() < 2)
        return 0;

    QStringList names;
    for (const std::shared_ptr<ElectricScheme>& scheme : schemes)
        names << (scheme ? scheme->getElectricShemeName() : QString());
    const QStringList texts = uniqueTexts(names);
    QList<QPair<QString, QIcon>> entries;
    for (int i = 0; i < schemes.size(); ++i)
        entries << qMakePair(texts.at(i), schemeIcon(schemes.at(i)));
    return chooseEntry(entries, tr("Select project electric scheme"), this);
}

// ------------------------------------------------------------------------------------------ read projects

bool MainFrame::openProjectToComplex(ProjectPtr project, QPoint point, Designer* designer)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Opening project to complex project"));
    if (!project)
        return false;
    if (project->isSwitchboard()) {
        const auto complex =
            std::dynamic_pointer_cast<ComplexProject>(designer ? designer->getProject() : ProjectPtr());
        if (complex && project->getPGUID() && complex->containsPGUID(project->getPGUID())) {
            // The scheme already shows this project: its compositions are known, nothing is loaded.
            slotFinishedElectricalCompositionLoad(QList<CompositionPtr>(), project, designer, point, true);
            return true;
        }
        if (libraryManager)
            libraryManager->updateCuids(project->getAllCompositions());
        _initTaskCompositionLoad();
        compositionLoadingManager->loadComposition(project->getCompositions(true), project, point, designer,
                                                   LOAD_PROJECT_TO_COMPLEX, false);
        return true;
    }
    refuseProjectFile(*project, tr("Only switchgear project can be added to complex project!"));
    return false;
}

bool MainFrame::openProjectToSheet(ProjectPtr project, QPoint point, Designer* designer)
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Opening project to sheet"));
    if (!project)
        return false;
    if (project->isSwitchboard()) {
        if (libraryManager)
            libraryManager->updateCuids(project->getAllCompositions());
        _initTaskCompositionLoad();
        compositionLoadingManager->loadComposition(project->getCompositions(true), project, point, designer,
                                                   LOAD_PROJECT_TO_SHEET, false);
        return true;
    }
    refuseProjectFile(*project, tr("Only switchgear project can be added to sheet!"));
    return false;
}

void MainFrame::slotFinishedElectricalCompositionLoad(QList<CompositionPtr> compositions, ProjectPtr project,
                                                      Designer* designer, QPoint point, bool status)
{
    Q_UNUSED(compositions)
    if (!project || !getProjectGui(designer)) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Projektant docelowy zamknięty, wynik ładowania pominięty"));
        return;
    }
    try {
        finishWireToolForLoadResult();
        QPointer<Designer> target(designer);
        if (!status) {
            const bool goOn =
                canContinueLoadCompositionFromLib(libraryManager ? libraryManager->getErrorInfo() : QString());
            if (!goOn)
                return;
            // The question ran an event loop: the target may have closed meanwhile.
            if (!target || !getProjectGui(target))
                return;
        }
        project->updateZOKIDforAll();
        project->setElectricSymbolsForAllElectricSchemes();

        switch (designer->getDesignerType()) {
        case Designer::DESIGNER_COMPLEX:
            addProjectToComplex(project, point, designer);
            break;
        case Designer::DESIGNER_SHEET:
            addProjectToSheet(project, point, designer);
            break;
        default:
            break;
        }
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
    }
}

// ------------------------------------------------------------------------------------------ from a file

void MainFrame::openProjectToComplex(QString path)
{
    newActionStart(false);
    if (!projectManager)
        return;

    auto complexDesigners = [this] {
        QList<QPair<ProjectPtr, Designer*>> found;
        for (const ProjectPtr& project : projectManager->getAllProjects()) {
            if (!project || !project->isComplex())
                continue;
            auto* tab = qobject_cast<ProjectGUI*>(project->getGUI());
            if (Designer* designer = tab ? tab->getDesigner(0) : nullptr)
                found << qMakePair(project, designer);
        }
        return found;
    };

    QList<QPair<ProjectPtr, Designer*>> targets = complexDesigners();
    if (targets.isEmpty()) {
        createNewProject(Project::COMPLEX_PROJECT);
        targets = complexDesigners();
        if (targets.isEmpty()) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Nie znaleziono utworzonego projektu schematu kompleksowego!!!"));
            return;
        }
        open(path, false, false, false, false, targets.first().second, QPoint(0, 0));
        return;
    }
    if (targets.size() == 1) {
        open(path, false, false, false, false, targets.first().second, QPoint(0, 0));
        return;
    }

    QStringList names;
    for (const auto& target : qAsConst(targets))
        names << target.first->getProjectName();
    const QStringList texts = uniqueTexts(names);
    QList<QPair<QString, QIcon>> entries;
    for (int i = 0; i < targets.size(); ++i) {
        const auto complex = std::static_pointer_cast<ComplexProject>(targets.at(i).first);
        entries << qMakePair(texts.at(i), schemeIcon(complex->getComplexScheme()));
    }
    QList<QPointer<Designer>> guarded;
    for (const auto& target : qAsConst(targets))
        guarded << target.second;
    const int chosen = chooseEntry(entries, tr("Select complex scheme project"), this);
    if (chosen < 0 || !guarded.at(chosen))
        return;
    open(path, false, false, false, false, guarded.at(chosen), QPoint(0, 0));
}
