// The main window: importing files into a project, and the objects an import is read into.

#include "gui/frames/mainframe/mainframe.h"

#include "gui/frames/mainframe/itemtype.h"

#include "ui_mainframe.h"

#include "command/cmd/designer/designer3d/addmodel.h"
#include "command/cmd/designer/designer3d/addobject3d.h"
#include "command/cmd/designer/designerElectric/addelectricalsymbol.h"
#include "command/cmd/designer/designerElectric/addsymboldrawing.h"
#include "command/commandmanager.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/figure2d.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/dxfimporttally.h"
#include "core/model/projects/electricElements/electriccomponent.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/selectionmanager.h"
#include "gui/frames/management/tasks/taskmanager.h"
#include "gui/frames/projectgui.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "gui/widgets/statustip.h"
#include "io/files/occ/occfile.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/userfolders.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <Bnd_Box.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <memory>

namespace {

const QString importFolderKey = QStringLiteral("SETTING_IM");
/// The data key under which an import task carries its target designer.
constexpr int importDesignerKey = 999;

/// The element of the composition on the scheme of the tab's designer at index 1.
std::shared_ptr<ElectricElement> elementOnSecondDesigner(ProjectGUI* tab, const CompositionPtr& composition)
{
    Designer* designer = tab ? tab->getDesigner(1) : nullptr;
    const std::shared_ptr<ElectricScheme> scheme = designer ? designer->getElectricScheme() : nullptr;
    return scheme && composition ? scheme->getElectricElement(composition) : nullptr;
}

bool done(const std::weak_ptr<cmd::Base>& command)
{
    const std::shared_ptr<cmd::Base> c = command.lock();
    return c && (c->getStatus() & cmd::STATUS_DONE);
}

/// The figures of a DXF drawing as a read straight into the element's symbol would add them: the file
/// is read into a scratch symbol holding the symbol's figures, which centres the drawing and yields the
/// symbol's centre of gravity afterwards. False when the file cannot be read.
bool readDxfForSymbol(const std::shared_ptr<ElectricSymbol>& symbol, const QString& path,
                      QList<std::shared_ptr<Figure2d>>& figures, gp_Pnt& centre, DxfImportTally& tally)
{
    ElectricSymbol scratch;
    for (const auto& figure : symbol->getFigures())
        scratch.addFigure(figure);
    if (!scratch.importDXF(path, figures, &tally))
        return false;
    centre = scratch.getCenterOfGravity();
    return true;
}

/// Where the item of an element with nothing drawn yet goes so that the drawing of these figures stands
/// beside what the scheme already shows, level with the element placed last; a null point when the
/// scheme shows nothing else. Scene coordinates (y down), as the item's position.
QPointF placeBesideOthers(const std::shared_ptr<ElectricScheme>& scheme,
                          const std::shared_ptr<ElectricElement>& element,
                          const QList<std::shared_ptr<Figure2d>>& figures)
{
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (const auto& figure : figures)
        for (QPointF* p : figure->as_points()) {
            x0 = std::min(x0, p->x());
            x1 = std::max(x1, p->x());
            y0 = std::min(y0, -p->y());
            y1 = std::max(y1, -p->y());
        }
    if (x0 > x1)
        return QPointF();
    const QRectF drawing(QPointF(x0, y0), QPointF(x1, y1));
    QRectF others;
    QRectF last;
    for (const auto& other : scheme ? scheme->getElectricElements() : QList<std::shared_ptr<ElectricElement>>()) {
        if (!other || other == element)
            continue;
        const QRectF r = other->sceneBoundingRect();
        if (r.isNull())
            continue;
        others = others.isNull() ? r : others.united(r);
        last = r;
    }
    if (others.isNull())
        return QPointF();
    const double gap = std::max(1.0, 0.1 * std::max(drawing.width(), last.width()));
    return QPointF(others.right() + gap - drawing.left(), last.center().y() - drawing.center().y());
}

/// The scheme designer of the tab whose scheme shows the element; else the tab's current designer.
Designer* designerShowing(ProjectGUI* tab, const std::shared_ptr<ElectricElement>& element)
{
    if (!tab)
        return nullptr;
    for (Designer* designer : tab->getDesignersType(Designer::DESIGNER_ELECTRIC)) {
        const std::shared_ptr<ElectricScheme> scheme = designer ? designer->getElectricScheme() : nullptr;
        if (scheme && scheme->containsElectricComponent(element))
            return designer;
    }
    return tab->getCurrentDesigner();
}

} // namespace

// ------------------------------------------------------------------------------- DXF import target

void MainFrame::findElectricElementForImportDXF(std::function<void(std::shared_ptr<ElectricElement>)> ready)
{
    ProjectGUI* tab = getCurrentPGUI();
    Designer* designer = tab ? tab->getCurrentDesigner() : nullptr;
    if (!tab || !designer) {
        ready(nullptr);
        return;
    }
    const Designer::DesignerType type = designer->getDesignerType();
    if (type != Designer::DESIGNER_3D && type != Designer::DESIGNER_ELECTRIC) {
        ready(nullptr);
        return;
    }
    const QString warning = type == Designer::DESIGNER_ELECTRIC
                                ? QStringLiteral("Problem z utworzeniem elementu elektrycznego (DESIGNER ELECTRIC)")
                                : QStringLiteral("Problem z utworzeniem elementu elektrycznego");
    // Every step after a command reads the project only when that command has ended; the tab or the
    // designer may be closed by then.
    QPointer<ProjectGUI> guardedTab(tab);
    QPointer<Designer> guardedDesigner(designer);

    auto giveSymbol = [this, guardedTab, guardedDesigner, ready, warning](const CompositionPtr& composition) {
        if (!guardedTab || !guardedDesigner) {
            ZOK_LOG(EMessage::WARN, warning);
            ready(nullptr);
            return;
        }
        auto add = std::make_shared<cmd::AddElectricalSymbol>(std::make_shared<ElectricSymbol>(), composition,
                                                              guardedDesigner.data(), guardedTab.data());
        executeThen(add, [guardedTab, composition, ready, warning](bool) {
            const auto element = guardedTab ? elementOnSecondDesigner(guardedTab.data(), composition) : nullptr;
            if (!element)
                ZOK_LOG(EMessage::WARN, warning);
            ready(element);
        });
    };
    auto addComposition = [this, ready, warning](const CompositionPtr& composition, Designer* target,
                                                 std::function<void(const CompositionPtr&)> next) {
        auto add = std::make_shared<cmd::AddObject3D>(QList<Object3DPtr>{composition}, target, libraryManager, false,
                                                      false, nullptr, false);
        std::weak_ptr<cmd::Base> watched = add;
        executeThen(add, [watched, composition, next, ready, warning](bool) {
            if (!done(watched)) {
                ZOK_LOG(EMessage::WARN, warning);
                ready(nullptr);
                return;
            }
            next(composition);
        });
    };

    if (type == Designer::DESIGNER_ELECTRIC) {
        if (QTreeWidgetItem* item = getSelectedProjectItem(ITEM_ELECTRIC_ELEMENT, projectElectricTree)) {
            ready(item->data(0, ITEM_ELECTRIC_ELEMENT).value<std::shared_ptr<ElectricElement>>());
            return;
        }
        addComposition(std::make_shared<Composition>(), tab->getDesigner(0), giveSymbol);
        return;
    }

    // The 3D designer: the selected composition, else the project's only one, else a new one.
    auto finish3D = [guardedTab, giveSymbol, ready](const CompositionPtr& composition) {
        const QList<Designer*> schemes =
            guardedTab ? guardedTab->getDesignersType(Designer::DESIGNER_ELECTRIC) : QList<Designer*>();
        const std::shared_ptr<ElectricScheme> scheme =
            schemes.isEmpty() || !schemes.first() ? nullptr : schemes.first()->getElectricScheme();
        if (const auto element = scheme ? scheme->getElectricElement(composition) : nullptr)
            ready(element);
        else
            giveSymbol(composition);
    };

    CompositionPtr composition = getSelectedComposition();
    if (!composition) {
        const ProjectPtr project = designer->getProject();
        const QList<CompositionPtr> all = project ? project->getCompositions(true) : QList<CompositionPtr>();
        if (all.size() == 1) {
            composition = all.first();
        } else {
            addComposition(std::make_shared<Composition>(), designer, finish3D);
            return;
        }
    }
    finish3D(composition);
}

std::shared_ptr<ElectricElement> MainFrame::getElectricElementForImportDXF()
{
    // Commands queued behind a running one end later: the result is the element once they have.
    struct Result
    {
        bool ready = false;
        std::shared_ptr<ElectricElement> element;
        QPointer<QEventLoop> loop;
    };
    auto result = std::make_shared<Result>();
    QPointer<ProjectGUI> tab = getCurrentPGUI();
    findElectricElementForImportDXF([result](std::shared_ptr<ElectricElement> element) {
        result->ready = true;
        result->element = std::move(element);
        if (result->loop)
            result->loop->quit();
    });
    if (result->ready)
        return result->element;
    // The wait is bounded: a long task ahead in the queue or a project closed meanwhile leaves the
    // import without a target instead of holding the caller.
    QEventLoop loop;
    result->loop = &loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (tab)
        connect(tab.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    limit.start(importTargetWaitMs);
    loop.exec();
    if (!result->ready) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("The electric element for the DXF import was not made in time"));
        return nullptr;
    }
    return result->element;
}

// ------------------------------------------------------------------------------ model import target

std::shared_ptr<Model> MainFrame::getModelForImport(QString name)
{
    ProjectGUI* tab = getCurrentPGUI();
    Designer* designer = tab ? tab->getCurrentDesigner() : nullptr;

    auto composition = std::make_shared<Composition>();
    composition->setCompositionName(name);
    commandManager->execute(std::make_shared<cmd::AddObject3D>(QList<Object3DPtr>{composition}, designer,
                                                               libraryManager, false, false, nullptr, false));
    compositionExpanded.set(composition, true);
    if (const ProjectPtr project = projectManager ? projectManager->getCurrent() : ProjectPtr())
        projectExpanded.set(project, true);
    composition->setSecret(true);

    // The manager runs its queue in order: the model follows the composition even when both wait.
    auto model = std::make_shared<Model>();
    commandManager->execute(std::make_shared<cmd::AddModel>(model, composition, designer));
    modelExpanded.set(model, true);
    model->setSecret(true);
    return model;
}

// -------------------------------------------------------------------------------- model edition

void MainFrame::setEdition(std::shared_ptr<Model> model, bool start, bool refresh)
{
    if (model && start) {
        if (const ProjectPtr project = projectManager ? projectManager->getCurrent() : ProjectPtr())
            if (const auto selector = project->selector()) {
                selector->unselectAllModels();
                selector->unselectAllObjects3D();
            }
        setEnableOneProjectElement(findProjectTreeItem(ITEM_MODEL, model, projectModelTree));
    } else if (ProjectGUI* tab = getCurrentPGUI()) {
        if (Designer* designer = tab->getCurrentDesigner())
            designer->setSelectionMode(Designer::SELECTION_DEFAULT);
    }
    if (refresh)
        refreshProjectTree();
}

// ------------------------------------------------------------------------------------ the import

bool MainFrame::dxfCanBeTaken(const QString& path)
{
    ElectricSymbol scratch;
    QList<std::shared_ptr<Figure2d>> figures;
    DxfImportTally tally;
    if (!scratch.importDXF(path, figures, &tally)) {
        if (statusTip)
            statusTip->showMessageWarn(tr("Unable to load DXF file: %1").arg(path), QString(), QString());
        return false;
    }
    if (figures.isEmpty()) {
        if (statusTip)
            statusTip->showMessageWarn(tr("DXF file %1 not imported: %2").arg(path, tally.summary()), QString(),
                                       QString());
        return false;
    }
    return true;
}

void MainFrame::importDXF(std::shared_ptr<ElectricElement> element, QString path)
{
    if (!element) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Brak elementu elektrycznego do importu"));
        return;
    }
    ProjectGUI* tab = getCurrentPGUI();
    if (getCurrentDesignerType() != Designer::DESIGNER_ELECTRIC && tab)
        tab->setCurrentTab(1);
    const std::shared_ptr<ElectricSymbol> symbol = element->getElectricSymbol();
    // A symbol that shows something already is one the user chose to add to.
    const bool addedToDrawing = symbol && !symbol->getFigures().isEmpty();
    QList<std::shared_ptr<Figure2d>> figures;
    gp_Pnt centre;
    DxfImportTally tally;
    if (!symbol || !readDxfForSymbol(symbol, path, figures, centre, tally)) {
        if (statusTip)
            statusTip->showMessageWarn(tr("Unable to load DXF file: %1").arg(path), QString(), QString());
    } else if (figures.isEmpty()) {
        // A drawing of nothing the symbol can hold is refused: nothing joins the symbol.
        if (statusTip)
            statusTip->showMessageWarn(tr("DXF file %1 not imported: %2").arg(path, tally.summary()), QString(),
                                       QString());
    } else {
        Designer* showing = designerShowing(tab, element);
        if (!addedToDrawing) {
            // An element made for the drawing has nothing to show yet: it goes beside what the scheme shows,
            // so that drawings imported one after another do not land on one spot.
            const QPointF place = placeBesideOthers(showing ? showing->getElectricScheme() : nullptr, element, figures);
            if (!place.isNull()) {
                const QPointF d = place - element->pos();
                element->translate(Vec2f(float(d.x()), float(-d.y())), false);
            }
        }
        // The drawing joins the symbol as one step.
        commandManager->execute(std::make_shared<cmd::AddSymbolDrawing>(figures, element, centre, showing));
        ZOK_LOG(EMessage::INFO, QStringLiteral("Zaimportowano plik dxf: ") + path);
        if (statusTip)
            statusTip->showMessageInfo(
                addedToDrawing
                    ? tr("DXF file %1 added to %2: %3").arg(path, element->getElectricElementTrName(), tally.summary())
                    : tr("DXF file %1 imported: %2").arg(path, tally.summary()),
                QString(), QString());
    }
    updateHistory();
    refreshProjectTree();
}

QString MainFrame::importFilter(bool symbolTarget)
{
    const QString dxf = tr("DXF files") + QStringLiteral(" (*.dxf)");
    const QString all = tr("All files") + QStringLiteral(" (*.*)");
    if (symbolTarget)
        return dxf + QStringLiteral(";;") + all;
    // The patterns are the endings the STEP and IGES reader takes, and DXF for a symbol.
    QStringList step, iges;
    for (const QString& suffix : OCCFile::fileSuffixes())
        (OCCFile::isStepFileName(suffix) ? step : iges) << QStringLiteral("*.") + suffix;
    const QString sep = QStringLiteral(" ");
    return tr("Import files") + QStringLiteral(" (") + (step + iges).join(sep) + QStringLiteral(" *.dxf);;") +
           tr("Step files") + QStringLiteral(" (") + step.join(sep) + QStringLiteral(");;") + tr("IGES files") +
           QStringLiteral(" (") + iges.join(sep) + QStringLiteral(");;") + dxf + QStringLiteral(";;") + all;
}

void MainFrame::import()
{
    newActionStart(true);
    if (!projectManager || !projectManager->getCurrent())
        createNewProject(Project::SWITCHBOARD_PROJECT);

    std::shared_ptr<ElectricElement> element;
    QString filter;
    if (getCurrentDesignerType() == Designer::DESIGNER_ELECTRIC)
        if (QTreeWidgetItem* item = getSelectedProjectItem(ITEM_ELECTRIC_ELEMENT, projectElectricTree))
            element = item->data(0, ITEM_ELECTRIC_ELEMENT).value<std::shared_ptr<ElectricElement>>();
    filter = importFilter(bool(element));

    const ProjectPtr project = projectManager ? projectManager->getCurrent() : ProjectPtr();
    const QString projectFolder =
        project && !project->getFilePath().isEmpty() ? QFileInfo(project->getFilePath()).absolutePath() : QString();
    const QStringList paths = QFileDialog::getOpenFileNames(
        this, tr("Import file ..."),
        UserFolders::startFolder(Settings::getInstance()->getValue(importFolderKey).toString(), projectFolder), filter);
    if (paths.isEmpty())
        return;
    const QString first = paths.first();
    const int separator = first.lastIndexOf(QDir::separator());
    Settings::getInstance()->setValue(importFolderKey, separator < 0 ? first : first.left(separator));
    importFiles(paths, element);
}

void MainFrame::importModelFiles(QStringList paths)
{
    newActionStart(true);
    if (!projectManager || !projectManager->getCurrent())
        createNewProject(Project::SWITCHBOARD_PROJECT);
    const ProjectPtr project = projectManager ? projectManager->getCurrent() : ProjectPtr();
    if (!project || project->isComplex()) {
        if (statusTip)
            statusTip->showMessageWarn(tr("Files not imported: %1").arg(paths.join(QStringLiteral(", "))), QString(),
                                       QString());
        return;
    }
    importFiles(paths);
}

void MainFrame::importFiles(const QStringList& paths, std::shared_ptr<ElectricElement> element)
{
    const QStringList optionTexts{tr("One composition with multiple child-compositions"),
                                  tr("One compsition with multiple models"), tr("Multiple compositions")};
    const QHash<QString, OCCFile::StepImportOption> options{{optionTexts.at(0), OCCFile::ONE_COMPOSITION_MANY_CHILDREN},
                                                            {optionTexts.at(1), OCCFile::ONE_COMPOSITION_MANY_MODELS},
                                                            {optionTexts.at(2), OCCFile::MANY_COMPOSITIONS}};

    // Files the user declined and files after the first DXF file are not imported; they are named.
    QStringList notImported;
    for (int i = 0; i < paths.size(); ++i) {
        const QString& path = paths.at(i);
        ZOK_LOG(EMessage::INFO, QStringLiteral("Import file: ") + path);
        if (QFileInfo(path).suffix().compare(QLatin1String("dxf"), Qt::CaseInsensitive) == 0) {
            if (!element && !dxfCanBeTaken(path)) {
                // No element is made for a file that gives it nothing.
                notImported << paths.mid(i + 1);
                break;
            }
            if (element) {
                importDXF(element, path);
            } else {
                // A new element exists only when its commands have ended.
                QPointer<MainFrame> self(this);
                findElectricElementForImportDXF([self, path](std::shared_ptr<ElectricElement> target) {
                    if (self)
                        self->importDXF(target, path);
                });
            }
            notImported << paths.mid(i + 1);
            break;
        }
        // A file the reader refuses is said so, in the reader's words, before anything is asked about it.
        if (OCCFile::isStepFileName(path) || OCCFile::isIgesFileName(path)) {
            QString why;
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const bool readable = OCCFile::checkFile(path, &why);
            QApplication::restoreOverrideCursor();
            if (!readable) {
                ZOK_LOG(EMessage::WARN, QStringLiteral("Import of %1 refused: %2").arg(path, why));
                QMessageBox::information(this, OCCFile::failureTitle(path), OCCFile::failureText(path, why),
                                         QMessageBox::Ok);
                notImported << path;
                continue;
            }
        }
        bool chosenOk = false;
        const QString chosen = QInputDialog::getItem(this, tr("STEP import options"), tr("Choose option"), optionTexts,
                                                     0, false, &chosenOk);
        if (!chosenOk || !options.contains(chosen)) {
            notImported << path;
            continue;
        }
        auto* task = new OCCFile(path, this, options.value(chosen));
        ProjectGUI* tab = getCurrentPGUI();
        Designer* target = tab ? tab->getDesigner(0) : nullptr;
        task->setDataPtr(importDesignerKey, target);
        // The tab may close while the file is read: the end of the task reads the target through this.
        task->setDataSharedPtr(importDesignerKey, std::make_shared<QPointer<Designer>>(target));
        connect(task, &OCCFile::finishedImport, this, &MainFrame::finishedImport);
        if (taskManager)
            taskManager->addTaskToQueue(task, 0);
    }
    if (!notImported.isEmpty() && statusTip)
        statusTip->showMessageWarn(tr("Files not imported: %1").arg(notImported.join(QStringLiteral(", "))), QString(),
                                   QString());
}

void MainFrame::finishedImport()
{
    auto* task = qobject_cast<OCCFile*>(sender());
    if (!task) {
        ZOK_LOG(EMessage::WARN, QStringLiteral("Import object is NULL"));
        return;
    }
    const OCCFile::StepImportOption option = task->getImportOption();
    // A target whose tab closed while the file was read is gone: its result is dropped.
    const auto guarded = std::static_pointer_cast<QPointer<Designer>>(task->getDataSharedPtr(importDesignerKey));
    Designer* designer = guarded ? guarded->data() : nullptr;
    if (designer && !commandManager->isActive(designer))
        designer = nullptr;

    if (task->getStatus() == OCCFile::COMPLETED) {
        const QList<TopoDS_Shape> shapes = task->getResults();
        const ProjectPtr project = designer ? designer->getProject() : ProjectPtr();
        const bool wasEmpty = project && project->isScene3DEmpty();

        // The compositions of the parts are named after the parts the file names, else after the file and
        // their place in it; the one composition of a whole file after the file.
        const QString name = QFileInfo(task->getFileName()).completeBaseName();
        const QStringList partNames = task->getResultNames();
        const auto partName = [&](int i) {
            const QString own = i < partNames.size() ? partNames.at(i) : QString();
            if (!own.isEmpty() || name.isEmpty())
                return own;
            return shapes.size() == 1 ? name : QStringLiteral("%1 (%2)").arg(name).arg(i + 1);
        };
        QList<Object3DPtr> compositions;
        if (option == OCCFile::MANY_COMPOSITIONS) {
            for (int i = 0; i < shapes.size(); ++i) {
                auto model = std::make_shared<Model>();
                model->setTopoShape(shapes.at(i));
                auto composition = std::make_shared<Composition>();
                composition->addModel(model);
                if (const QString own = partName(i); !own.isEmpty())
                    composition->setCompositionName(own);
                compositions.append(composition);
            }
        } else {
            auto parent = std::make_shared<Composition>();
            if (!name.isEmpty())
                parent->setCompositionName(name);
            for (int i = 0; i < shapes.size(); ++i) {
                auto model = std::make_shared<Model>();
                model->setTopoShape(shapes.at(i));
                if (option == OCCFile::ONE_COMPOSITION_MANY_CHILDREN) {
                    auto child = std::make_shared<Composition>();
                    child->addModel(model);
                    if (const QString own = partName(i); !own.isEmpty())
                        child->setCompositionName(own);
                    parent->addComposition(child, true, false);
                } else {
                    parent->addModel(model);
                }
            }
            if (!shapes.isEmpty())
                compositions.append(parent);
        }
        if (!compositions.isEmpty() && project && !wasEmpty) {
            // One file's parts keep their places among themselves; the file as a whole comes beside what
            // the scene holds, so that imports do not land on each other.
            Bnd_Box own;
            for (const Object3DPtr& object : compositions)
                own.Add(object->getBoundingBox(true, true));
            const Bnd_Box scene = project->getBoundingBoxOfObjects({});
            if (!own.IsVoid() && !scene.IsVoid()) {
                const gp_Vec beside = cmd::AddObject3D::besideVector(scene, own);
                for (const Object3DPtr& object : compositions)
                    object->translate(beside, true);
            }
        }
        if (!compositions.isEmpty() && designer)
            commandManager->execute(
                std::make_shared<cmd::AddObject3D>(compositions, designer, nullptr, false, false, nullptr, false));
        refreshProjectTree();
        if (designer) {
            if (wasEmpty)
                designer->fitViewToScene();
            else
                designer->fitDepth();
        }
        return;
    }
    refreshProjectTree();
    if (designer)
        designer->fitDepth();
}
