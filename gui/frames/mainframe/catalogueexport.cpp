// The catalogue-card run over the library "Zestawy": each card is made by the window's ordinary
// operations (new project, library load, template sheet, PDF export, save), one entry after the other.
// The window answers its loads through queued signals: every wait for it is a bounded local loop.

#include "gui/frames/mainframe/catalogueexport.h"

#include "gui/frames/mainframe/mainframe.h"

#include "command/cmd/cupdate.h"
#include "command/commandmanager.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/dimensionsheet2.h"
#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/x/designer/designersheet.h"
#include "gui/frames/compositionloadingmanager.h"
#include "gui/frames/projectgui.h"
#include "io/exportmetadata.h"
#include "io/files/zokfile.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"

#include <QColor>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QVector2D>

#include <functional>

namespace {

const QString LIBRARY_NAME = QStringLiteral("Zestawy");
const QString CATALOGUE_PREFIX = QStringLiteral("OS");
const QString PLACEHOLDER = QString::fromUtf8("Kliknij, by wprowadzić...");
constexpr int POLL_MS = 50;

/// Runs the event loop until done() holds or limitMs has passed; false when the time ran out.
bool waitUntil(const std::function<bool()>& done, int limitMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &done] {
        if (done())
            loop.quit();
    });
    deadline.start(qMax(0, limitMs));
    poll.start(POLL_MS);
    loop.exec();
    return done();
}

/// The command manager runs and holds nothing.
bool commandsIdle(MainFrame* window)
{
    CommandManager* commands = window->getCommandManager();
    return !commands || (commands->queueEmpty() && commands->runningCount() == 0 && commands->waitingCount() == 0);
}

/// Main dimensions, styled for a card, and a picture of the 3D view behind the projection.
void dressProjection(Sheet& sheet, DesignerSheet* designer, const std::shared_ptr<ModelviewProjection>& projection)
{
    for (const std::shared_ptr<DimensionSheet2>& dimension : projection->buildMainDimensions()) {
        if (!dimension)
            continue;
        if (!(projection->getProjectionType() < 6 || dimension->getDimensionType() == 6))
            continue;
        dimension->setFont(QFont(QStringLiteral("Arial"), 8));
        dimension->setDrawUnit(false);
        dimension->setColor(QColor(Qt::black));
        dimension->setUseOffset(true);
        dimension->setLineOffset(5.0f);
        sheet.addComponent(dimension);
        dimension->updateDimension(dimension->getThirdPoint());
        QPointF a;
        QPointF b;
        dimension->getABPrimPoints(a, b);
        if (!a.isNull() && !b.isNull())
            dimension->updateDimension((a + b) / 2.0);
        dimension->setDepth(10000.0f);
    }

    const QImage picture =
        designer ? designer->printScreen3D(projection->getProjectionType(), QColor(Qt::white)) : QImage();
    if (picture.isNull() || picture.height() <= 0) {
        ZOK_LOG(EMessage::WARN, QString::fromUtf8("Brak obrazu widoku 3D dla rzutu karty katalogowej"));
        return;
    }
    auto image = std::make_shared<ImageSheet>();
    image->setImage(picture);
    sheet.addComponent(image);
    const double height = projection->getGlobalOriginalBoundingRect().height();
    if (height > 0.0)
        image->setScale(float(height / picture.height()), false);
    const QPointF shift = projection->getGlobalBoundingRect().center() - image->getGlobalBoundingRect().center();
    image->translate(QVector2D(shift), false);
    projection->setDepth(-10000.0f);
    image->setDepth(9999.0f);
}

/// The card's sheet in the project's tab: read from the template, or a blank one. Null when none stands.
DesignerSheet* addCardSheet(MainFrame* window, const ProjectPtr& project, ProjectGUI* tab, const QString& templatePath)
{
    const int before = tab->getDesignersType(Designer::DESIGNER_SHEET).size();
    if (!templatePath.isEmpty()) {
        auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
        file->read(templatePath, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS);
        window->_slotFinishedReadTemplate(file);
    } else {
        tab->addSheetDesigner(std::make_shared<Sheet>(project.get(), 4));
    }
    const QList<Designer*> sheets = tab->getDesignersType(Designer::DESIGNER_SHEET);
    return sheets.size() > before ? qobject_cast<DesignerSheet*>(sheets.last()) : nullptr;
}

/// One card; false (logged) when a step could not be completed.
bool exportCard(MainFrame* window, ProjectManager* manager, const std::shared_ptr<CompositionData>& entry,
                const QString& pdfPath, const QString& projectPath, ExportMetadata& metadata,
                const QString& templatePath, int stepLimitMs)
{
    window->createNewProject(Project::SWITCHBOARD_PROJECT);
    const ProjectPtr project = manager->getCurrent();
    QPointer<ProjectGUI> tab = project ? qobject_cast<ProjectGUI*>(project->getGUI()) : nullptr;
    Designer* target = tab ? tab->getDesigner(0) : nullptr;
    if (!tab || !target) {
        ZOK_LOG(EMessage::ERR, QString::fromUtf8("Nie utworzono projektu karty katalogowej"));
        return false;
    }
    const auto closeProject = [window, &tab] {
        if (tab)
            window->mainTabs_tabClosed(window->findChild<QTabWidget*>(QStringLiteral("mainTabs"))->indexOf(tab), false);
    };

    bool ready = false;
    QMetaObject::Connection readiness =
        QObject::connect(window, &MainFrame::signalProjectIsReady, window, [&ready, project](ProjectPtr which) {
            if (which == project)
                ready = true;
        });
    window->getCompositionLoadingManager()->loadComposition(entry, target, LOAD_LIBRARY_ITEMS, 1, true, QPoint(0, 0));
    const bool loaded = waitUntil([&ready] { return ready; }, stepLimitMs) &&
                        waitUntil([window] { return commandsIdle(window); }, stepLimitMs);
    QObject::disconnect(readiness);
    if (!loaded || !tab) {
        ZOK_LOG(EMessage::ERR, QString::fromUtf8("Przekroczono czas ładowania kompozycji: %1").arg(entry->getname()));
        closeProject();
        return false;
    }

    DesignerSheet* designer = addCardSheet(window, project, tab, templatePath);
    if (!designer || project->getSheets()->isEmpty()) {
        ZOK_LOG(EMessage::ERR, QString::fromUtf8("Brak arkusza karty katalogowej: %1").arg(entry->getname()));
        closeProject();
        return false;
    }
    const std::shared_ptr<Sheet> sheet = project->getSheets()->first();
    try {
        // The projections follow the loaded composition before they are dressed.
        std::make_shared<cmd::CUpdate>(sheet, designer, QList<CompositionPath>(), true)->executeNow();
    } catch (const BaseException& e) {
        zokLog(EMessage(&e));
    }
    waitUntil([window] { return commandsIdle(window); }, stepLimitMs);

    const QList<SheetComponentPtr> components = *sheet->getComponents();
    for (const SheetComponentPtr& component : components) {
        if (auto text = std::dynamic_pointer_cast<TextSheet>(component)) {
            if (component->getType() == 7 && text->getText() == PLACEHOLDER)
                text->setText(entry->getname(), false);
        } else if (auto projection = std::dynamic_pointer_cast<ModelviewProjection>(component)) {
            if (component->getType() == 2)
                dressProjection(*sheet, designer, projection);
        }
    }

    bool written = designer->exportSheetToPDF(pdfPath, 1, metadata);
    if (!written)
        ZOK_LOG(EMessage::ERR, QString::fromUtf8("Nie zapisano karty katalogowej: %1").arg(pdfPath));
    project->setFilePath(projectPath);
    if (!window->saveProjectAndWaitForFinished(project)) {
        ZOK_LOG(EMessage::ERR, QString::fromUtf8("Nie zapisano projektu karty katalogowej: %1").arg(projectPath));
        written = false;
    }
    closeProject();
    return written;
}

} // namespace

int exportCompositionsToPdf(MainFrame* window, ProjectManager* manager, const QString& folder, const QString& userName,
                            const QString& templatePath, int stepLimitMs)
{
    if (!window || !manager)
        return 0;
    LibraryManager* libraries = window->getLibraryManager();
    const std::shared_ptr<Library> library = libraries ? libraries->getLibraryByName(LIBRARY_NAME) : nullptr;
    if (!library || !library->getCompositionDataList()) {
        ZOK_LOG(EMessage::WARN, QString::fromUtf8("Brak biblioteki %1").arg(LIBRARY_NAME));
        return 0;
    }
    if (!QDir().mkpath(folder)) {
        ZOK_LOG(EMessage::WARN, QString::fromUtf8("Nie można utworzyć folderu eksportu: %1").arg(folder));
        return 0;
    }

    ExportMetadata metadata;
    metadata.title = QStringLiteral("Karta katalogowa");
    metadata.creator = QStringLiteral("Korvan Panel Studio 2");
    metadata.producer = QStringLiteral("ZOK2 + QT5");
    metadata.author = userName;
    metadata.keywords = QStringLiteral("Korvan, Korvan Panel Studio, Rozdzielnice, Obudowy, ZOK2");

    window->_initTaskCompositionLoad();
    const QDir out(folder);
    // A copy: the library's list may change while the loads run.
    const QList<std::shared_ptr<CompositionData>> entries = *library->getCompositionDataList();
    for (const std::shared_ptr<CompositionData>& entry : entries) {
        if (!entry || entry->isHide() || entry->isOldVersion() || entry->isRemoved())
            continue;
        const QStringList path = entry->gethierarchy();
        if (path.isEmpty() || !path.first().startsWith(CATALOGUE_PREFIX, Qt::CaseSensitive))
            continue;
        qDebug() << "Eksport kompozycji:" << entry->getname();

        QString base = entry->getParameterValue(QStringLiteral("serialNumber"));
        if (base.isEmpty())
            base = entry->getname();
        metadata.projectName = base;
        base = ZOKFile::correctFileName(base);
        const QString pdfPath = out.filePath(base + QStringLiteral(".pdf"));
        if (QFileInfo::exists(pdfPath)) {
            qDebug() << "Plik został już wygenerowany dla kompozycji" << entry->getname();
            continue;
        }
        exportCard(window, manager, entry, pdfPath, out.filePath(base + ZOKFile::getProjectExtension()), metadata,
                   templatePath, stepLimitMs);
        libraries->forceClearLoadCompositions();
    }
    return 0;
}
