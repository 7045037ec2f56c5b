// The main window: complete project update.

#include "gui/frames/mainframe/mainframe.h"
#include "gui/frames/tools/projectrepair.h"

#include "command/commandmanager.h"
#include "command/historymanager.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricgroup.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "gui/frames/management/exchangecompositions.h"
#include "gui/widgets/statustip.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace {

const QString UPDATE_FONT_FAMILY = QStringLiteral("Arial");
constexpr float UPDATE_LINE_WIDTH = 0.1f;
constexpr int COMMANDS_IDLE_LIMIT_MS = 120000;

/// Gives the object its own font with only the family changed.
template <typename T> void setFontFamily(T& object)
{
    QFont font = object.getFont();
    font.setFamily(UPDATE_FONT_FAMILY);
    object.setFont(font);
}

template <typename T> void setFontFamily(const std::shared_ptr<T>& object)
{
    if (object)
        setFontFamily(*object);
}

/// The texts of the project's electric schemes: free labels, the labels of elements whose symbol is
/// the project's own (the symbol's, then the element's), and the group labels.
void updateSchemeFonts(Project& project)
{
    for (const std::shared_ptr<ElectricScheme>& scheme : *project.getElectricSchemes()) {
        if (!scheme)
            continue;
        for (const std::shared_ptr<ElectricLabel>& label : scheme->getElectricLabels())
            setFontFamily(label);
        for (const std::shared_ptr<ElectricElement>& element : scheme->getElectricElements()) {
            const std::shared_ptr<ElectricSymbol> symbol = element ? element->getElectricSymbol() : nullptr;
            if (!symbol || symbol->isFromLibrary())
                continue;
            QList<std::shared_ptr<ElectricLabel>>* symbolLabels = symbol->getLabels();
            for (int i = 0; i < symbolLabels->size(); ++i)
                setFontFamily(symbolLabels->at(i));
            for (const std::shared_ptr<ElectricLabel>& label : *element->getElectricLabels())
                setFontFamily(label);
        }
        for (const std::shared_ptr<ElectricGroup>& group : scheme->getElectricGroups())
            if (group)
                setFontFamily(group->getGroupLabel());
    }
}

/// Projections get the thin line; texts, dimensions and descriptions the family. Other kinds stay.
void updateSheetComponents(Project& project)
{
    for (const std::shared_ptr<Sheet>& sheet : *project.getSheets()) {
        if (!sheet)
            continue;
        for (const SheetComponentPtr& component : *sheet->getComponents()) {
            if (!component)
                continue;
            switch (component->getType()) {
            case SheetComponent::SCT_ELECTRIC_SCHEME_PROJECTION_TYPE:
            case SheetComponent::SCT_MODELVIEW_PROJECTION_TYPE:
                component->setLineWidth(UPDATE_LINE_WIDTH);
                break;
            case SheetComponent::SCT_TECHNICAL_DESCRIPTION_SHEET_TYPE:
                setFontFamily(std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component));
                break;
            case SheetComponent::SCT_DESCRIPTION_ARROW_SHEET_TYPE:
                setFontFamily(std::dynamic_pointer_cast<DescriptionArrowSheet>(component));
                break;
            case SheetComponent::SCT_DIMENSION_SHEET_TYPE:
                setFontFamily(std::dynamic_pointer_cast<DimensionSheet>(component));
                break;
            case SheetComponent::SCT_TEXT_SHEET_TYPE:
                setFontFamily(std::dynamic_pointer_cast<TextSheet>(component));
                break;
            case SheetComponent::SCT_DIMENSION_SHEET2_TYPE:
                setFontFamily(std::dynamic_pointer_cast<DimensionSheet2>(component));
                break;
            default:
                break;
            }
        }
    }
}

/// Runs the event loop until the manager has nothing running or waiting, at most limitMs.
void waitForCommandsIdle(CommandManager* manager, int limitMs)
{
    auto busy = [manager] { return manager && (manager->runningCount() > 0 || manager->waitingCount() > 0); };
    if (!busy())
        return;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!busy() || clock.elapsed() >= limitMs)
            loop.quit();
    });
    poll.start(20);
    loop.exec();
}

} // namespace

void MainFrame::slotUpdatePublishedProject_QA()
{
    // The repair batch calls this for each project it opened and saves right after: the slot works on
    // the current project, returns only when every step has ended and saves nothing itself.
    if (!checkProjectCanBeEdited(getCurrentDesigner()))
        return;
    newActionStart(true);

    // The wait below lets the user work on: the designer may go with its tab meanwhile.
    QPointer<Designer> designer(getCurrentDesigner());
    const ProjectPtr project = projectManager ? projectManager->getCurrent() : ProjectPtr();
    if (!designer || !project)
        return;

    // Compositions. The exchange reports its end also on failure; an end reported while the exchange
    // is being started (nothing to load) is not waited for again.
    {
        QEventLoop loop;
        bool exchangeEnded = false;
        QPointer<ExchangeCompositions> exchange(exchangeCompositions);
        QMetaObject::Connection ended;
        if (exchange)
            ended = connect(exchange.data(), &ExchangeCompositions::signalExchangeFinished, &loop, [&] {
                exchangeEnded = true;
                loop.quit();
            });
        const int started = updateCompositionsToLatestVersion(project->getCompositions(true));
        if (started > 0 && exchange && !exchangeEnded)
            loop.exec();
        disconnect(ended);
    }

    // Texts and lines, outside the command history: the project is marked changed here.
    updateSchemeFonts(*project);
    updateSheetComponents(*project);
    if (!project->getElectricSchemes()->isEmpty())
        project->updateChangedFlag(Project::CHANGED_ELECTRIC_SCHEME);
    if (!project->getSheets()->isEmpty())
        project->updateChangedFlag(Project::CHANGED_SHEET);
    slotProjectChangedFlagChanged(project);

    updateElectricSymbolsToLatestVersion(designer.data());
    // The symbol update may have been queued behind other work: the history is emptied after it.
    waitForCommandsIdle(commandManager, COMMANDS_IDLE_LIMIT_MS);

    if (historyManager)
        historyManager->clearProjectHistory(project);
    refreshProjectTree();

    const QString details = ProjectRepair::anonymousCompositionsReport(*project);
    if (statusTip)
        statusTip->showMessageInfo(
            QStringLiteral("Kompleksowa aktualizacja projektu (kompozycje, symbole, czcionki) została zakończona"),
            details, QStringLiteral("Kompleksowa aktualizacja projektu"));
}
