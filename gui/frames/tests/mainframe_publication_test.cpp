// Sheet templates and single projections leaving the main window: a template is a renamed copy marked
// as a template (the project's sheet stays as it was, also when the write fails), and a projection
// goes alone into a DXF drawing that ezdxf audits; a wrong selection or a failed write is told.

#include "mainframesheetsupport.h"

#include "support/commandtestsupport.h"

#include "command/commandmanager.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"
#include "core/model/tests/compositionshapes.h"
#include "core/model/tests/sheetdxftestsupport.h"
#include "gui/frames/publication.h"
#include "gui/widgets/filesavedialog.h"
#include "system/settings/types/typeint.h"
#include "testsupport/logrecords.h"
#include "testsupport/settingsscope.h"

#include <QBrush>
#include <QLineEdit>
#include <QPen>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

/// The sheet's stored form: what a change of the sheet would change.
QByteArray sheetBytes(Sheet& sheet)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The version is fixed so that the encoding of Qt types does not follow the Qt in use. The
    // bytes only have a meaning when compared with another call of this function.
    out.setVersion(QDataStream::Qt_4_6);
    sheet.serialize(out);
    return bytes;
}

/// A template file read back as a sheet; null when it cannot be read.
std::shared_ptr<Sheet> readTemplate(const QString& path)
{
    // Null covers both ways a file can fail: it does not read completely, or it reads but its
    // content ends too early for a sheet.
    auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    // The synchronous option makes the status below final as soon as read() returns, so no waiting
    // is needed. A zero result and a complete status are both required.
    if (file->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) != 0 ||
        !(file->getStatus() & BaseFile::STATUS_COMPLETE))
        return nullptr;
    // The sheet gets no project, so it must be judged by its own content only.
    auto sheet = std::make_shared<Sheet>(0);
    // The caller owns the stream handed out here, and the unique_ptr frees it on both ways out.
    std::unique_ptr<QDataStream> in(file->getDataStreamToRead());
    // The version comes from the file itself, so the content is read by the layout it was written
    // with.
    sheet->deserialize(*in, file->getFileFormatVersion());
    // Checked after deserialize(), because a stream notes a read past its end without throwing. A
    // cut-off template therefore gives null instead of a half-filled sheet.
    return in->status() == QDataStream::Ok ? sheet : nullptr;
}

// Runs the window's modal dialogs without a user. The answerer notes what each dialog showed, then
// closes it by the answers held in typed, file and boxAnswer. The answers are read when a dialog
// appears, so a test sets them before it calls a slot and may change them between calls.
class MainFramePublication : public ::testing::Test
{
protected:
    MainFramePublication()
        : answerer([this](QWidget* widget) {
              if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                  // Text and title are noted before the click, since the click ends the box.
                  boxTexts << box->text();
                  boxTitles << box->windowTitle();
                  zoktest::ModalAnswerer::clickButton(boxAnswer)(box);
              } else if (auto* save = qobject_cast<FileSaveDialog*>(widget)) {
                  saveTitles << save->windowTitle();
                  proposed << save->findChild<QLineEdit*>()->text();
                  // An empty name stands for a user who cancels.
                  if (typed.isEmpty()) {
                      save->reject();
                  } else {
                      save->findChild<QLineEdit*>()->setText(typed);
                      save->accept();
                      // An accept() that refuses the name leaves the dialog open, and the slot
                      // would stay in its modal loop. Rejecting ends it.
                      if (save->isVisible())
                          save->reject();
                  }
              } else if (auto* files = qobject_cast<QFileDialog*>(widget)) {
                  fileTitles << files->windowTitle();
                  // value(0) gives an empty string when nothing is proposed, where at(0) would go
                  // past the end of the list.
                  fileProposed << files->selectedFiles().value(0);
                  if (file.isEmpty()) {
                      static_cast<QDialog*>(files)->reject();
                  } else {
                      files->selectFile(file);
                      // accept() is protected in QFileDialog but public in QDialog. The virtual
                      // call through the base still reaches QFileDialog's own version with its
                      // checks of the chosen name.
                      static_cast<QDialog*>(files)->accept();
                      if (files->isVisible()) // refused the choice: the test sees no write, never a hang
                          static_cast<QDialog*>(files)->reject();
                  }
              }
          })
    {
        // A native file dialog could not be driven through its Qt widget, so this must be set
        // before a slot opens one.
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        // The running test's name is part of the folder, so tests of different names do not see
        // each other's files.
        folder = zoktest::sandboxRoot() + QStringLiteral("/publication-") +
                 QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an earlier run would satisfy the checks that a file exists and break those
        // that nothing was written.
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        // Both settings are set after the window member has been built, but before a test body
        // calls a slot.
        settings.set(QStringLiteral("Sheet.Default template user directory"), folder);
        settings.set(QStringLiteral("_SETTING_EXPORT_SHEET_DIR"), folder);
    }

    // Runs before the members are destroyed, so a write still under way ends while the window and
    // the settings scope exist.
    void TearDown() override { ZOK_TRY_VERIFY(BaseFile::getFilesToWriteInWorking().isEmpty(), 30000); }

    QString path(const QString& name) const { return folder + QLatin1Char('/') + name; }

    zoktest::SettingsScope settings;
    placementtest::Window window;
    placementtest::Messages messages;
    QString folder;
    // Name entered in the FileSaveDialog; empty cancels it.
    QString typed;
    // Full path chosen in the QFileDialog; empty cancels it.
    QString file;
    QMessageBox::StandardButton boxAnswer = QMessageBox::Ok;
    // These lists grow with each dialog, in order of appearance. A test that calls several slots
    // clears them or counts on from the earlier entries.
    QStringList boxTexts, boxTitles, saveTitles, proposed, fileTitles, fileProposed;
    // Declared last, so it is built after and destroyed before the fields its lambda uses through
    // this.
    zoktest::WidgetAnswerer answerer;
};

/// A switchboard project with one sheet "Front view" of a text and a frame.
struct PlainSheet
{
    PlainSheet()
    {
        project = std::make_shared<SwitchboardProject>(false);
        project->setProjectName(QStringLiteral("Plain"));
        // The sheet gets only a raw pointer to the project, so the project has to outlive it.
        sheet = std::make_shared<Sheet>(project.get(), 4);
        sheet->setSheetName(QStringLiteral("Front view"));
        sheet->addComponent(std::make_shared<TextSheet>(QStringLiteral("Title"), QFont(), QColor(Qt::black)));
        sheet->addComponent(
            std::make_shared<FigureSheet>(Figure::RECTANGLE, QRectF(0, 0, 60, 30), QPen(Qt::black), QBrush()));
        project->addSheet(sheet);
    }
    // Declared before the sheet, so this handle is released after the sheet's.
    std::shared_ptr<SwitchboardProject> project;
    std::shared_ptr<Sheet> sheet;
};

TEST_F(MainFramePublication, aSavedTemplateIsARenamedTemplateCopyAndTheProjectsSheetStaysAsItWas)
{
    PlainSheet f;
    window.showSheet(f.project, f.sheet);
    // Taken after showSheet(), so a change made by showing the sheet is not blamed on the template
    // save.
    const QByteArray before = sheetBytes(*f.sheet);
    const bool changedBefore = f.project->isChangedAny();
    typed = QStringLiteral("Cabinet frame");

    window->slotSheetSaveAsTemplate();
    // Both conditions are needed: the list of running writes may be empty before the write has
    // begun, and the file may exist before it is complete.
    ZOK_TRY_VERIFY(BaseFile::getFilesToWriteInWorking().isEmpty() && QFileInfo::exists(path("Cabinet frame.ytm")),
                   30000);

    EXPECT_EQ(saveTitles, QStringList{QStringLiteral("Save sheet template")});
    EXPECT_EQ(proposed, QStringList{QStringLiteral("Front view")}) << "the name field starts with the sheet's name";
    const auto read = readTemplate(path("Cabinet frame.ytm"));
    ASSERT_TRUE(read);
    // Type 1 marks the template, while the project's own sheet must still have type 0 below.
    EXPECT_EQ(read->getType(), 1);
    EXPECT_EQ(read->getSheetName(), QStringLiteral("Cabinet frame"));
    EXPECT_EQ(read->getComponents()->size(), f.sheet->getComponents()->size());
    EXPECT_EQ(f.sheet->getType(), 0);
    EXPECT_EQ(f.sheet->getSheetName(), QStringLiteral("Front view"));
    // The bytes also reveal changes that the type and name checks miss, such as one in a
    // component.
    EXPECT_EQ(sheetBytes(*f.sheet), before);
    EXPECT_EQ(f.project->isChangedAny(), changedBefore);
    EXPECT_EQ(Settings::getInstance()->getValue(QStringLiteral("Sheet.Default template user directory")).toString(),
              folder)
        << "the folder setting is not changed";
    EXPECT_TRUE(boxTexts.isEmpty());
}

TEST_F(MainFramePublication, aTemplateThatCannotBeWrittenIsToldAndTheSheetStaysAsItWas)
{
    PlainSheet f;
    window.showSheet(f.project, f.sheet);
    const QByteArray before = sheetBytes(*f.sheet);
    // A folder that cannot be written into: a regular file stands where the folder should be.
    const QString blocker = path(QStringLiteral("blocker"));
    {
        // The inner block closes the file before the slot runs. The blocker then exists as an
        // empty regular file, and no path below it can be created.
        QFile block(blocker);
        ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    }
    // Replaces the folder set by the fixture, for this test only.
    settings.set(QStringLiteral("Sheet.Default template user directory"), blocker);
    typed = QStringLiteral("Lost");

    window->slotSheetSaveAsTemplate();
    // The failure is told some time after the slot has returned, so the test waits for the box.
    // The answerer closes it with the default Ok.
    ZOK_TRY_VERIFY(!boxTexts.isEmpty(), 30000);

    EXPECT_TRUE(boxTexts.first().startsWith(QStringLiteral("Template is not saved!")))
        << boxTexts.first().toStdString();
    EXPECT_EQ(f.sheet->getType(), 0);
    EXPECT_EQ(f.sheet->getSheetName(), QStringLiteral("Front view"));
    EXPECT_EQ(sheetBytes(*f.sheet), before);
}

TEST_F(MainFramePublication, aCancelledTemplateDialogOrAnotherDesignerWritesNothing)
{
    zoktest::LogRecords log;
    projecttest::SheetProject f = projecttest::makeSheetProject();
    window.showSheet(f.project, f.sheet);
    // With no name to type, the answerer rejects the dialog.
    typed.clear();
    window->slotSheetSaveAsTemplate();
    EXPECT_EQ(saveTitles.size(), 1);

    window.showTable(f.project);
    window->slotSheetSaveAsTemplate();
    // The count is still the one from the cancelled dialog, so the second call opened none.
    EXPECT_EQ(saveTitles.size(), 1) << "no dialog outside a sheet designer";
    // One record, not two: the first call had a sheet designer and must not log this.
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Niepoprawny designer")), 1);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

// Adds a project whose sheet holds a front and an isometric projection of one box, and a text.
// That gives one component that may be exported and two that must be refused.
class MainFrameProjectionExport : public MainFramePublication
{
protected:
    MainFrameProjectionExport()
    {
        settings.set(QStringLiteral("Sheets/Hardware acceleration"), QVariant::fromValue(TypeInt(0, 0, 2, 1)));
        project = std::make_shared<SwitchboardProject>(false);
        project->setProjectName(QStringLiteral("Drawn"));
        box = compositiontest::ShapedComposition::make();
        TopoDS_Shape shape = BRepPrimAPI_MakeBox(gp_Pnt(0, 0, 0), 100.0, 50.0, 20.0).Shape();
        BRepMesh_IncrementalMesh(shape, 0.5, false, 0.5, false); // drawn from its mesh, as a stored model is
        box->attachModel(shape);
        project->addComposition(box, false);
        sheet = std::make_shared<Sheet>(project.get(), 4);
        project->addSheet(sheet);
        // projection() uses project, box and sheet, so all three must be set before this call.
        front = projection(ModelviewProjection::PT_FRONT);
        isometric = projection(ModelviewProjection::PT_ISOMETRIC);
        text = std::make_shared<TextSheet>(QStringLiteral("Note"), QFont(), QColor(Qt::black));
        sheet->addComponent(text);
        window.showSheet(project, sheet);
    }

    std::shared_ptr<ModelviewProjection> projection(ModelviewProjection::ProjectionType type)
    {
        // Both projections get the same vectors and flags and differ only in type, so the refusal
        // of the isometric one rests on its type.
        auto made =
            std::make_shared<ModelviewProjection>(project.get(), type, gp_Vec(0, 0, 1), gp_Vec(0, 1, 0), false, false);
        // The order matters: the composition is handed over before the graphic item is created
        // from it, and the sheet receives the finished projection.
        made->init();
        QList<CompositionPtr> shown{box};
        made->set(project.get(), shown);
        made->createGraphicItem();
        sheet->addComponent(made);
        return made;
    }

    void select(const QList<SheetComponentPtr>& components)
    {
        // Clearing first makes the selection exactly the given list. An empty list leaves nothing
        // selected, which the wrong-selection test uses.
        project->selector()->unselectAllSheetComponents();
        for (const SheetComponentPtr& component : components)
            project->selector()->selectSheetComponent(component, SelectionModes::RectangleSelection);
    }

    std::shared_ptr<SwitchboardProject> project;
    std::shared_ptr<compositiontest::ShapedComposition> box;
    std::shared_ptr<Sheet> sheet;
    std::shared_ptr<ModelviewProjection> front, isometric;
    std::shared_ptr<TextSheet> text;
};

TEST_F(MainFrameProjectionExport, anOrthogonalProjectionAloneGoesToADxfThatEzdxfAudits)
{
    // Without drawn lines the export would have nothing to prove, so the test stops here.
    ASSERT_FALSE(front->getLines().isEmpty()) << "the box was drawn";
    select({front});
    file = path(QStringLiteral("front.dxf"));

    window->slotSheetModel3DProjectionExport();

    EXPECT_EQ(fileTitles, QStringList{QStringLiteral("Export 3D modelview projection")});
    // No waiting here, unlike for the templates: the export must have written its file when the
    // slot returns.
    ASSERT_TRUE(QFileInfo::exists(file));
    // Starts at a failing value, so a script that never ran cannot pass for one that ended with 0.
    int exitCode = -1;
    const QString out = sheetdxftest::runPython(sheetdxftest::auditScript, {file}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("LINE 0\n"))) << out.toStdString();
    EXPECT_TRUE(messages.warnings.isEmpty());
}

TEST_F(MainFrameProjectionExport, theFileDialogProposesTheProjectsNameBesideItsFileElseInTheFolderLastUsed)
{
    // The fixture's folder stands for the one the last export went to.
    const QString projectFolder = path(QStringLiteral("project"));
    // Only the folder is created. Drawn.ykp itself never exists, as the proposal needs just the
    // project's path.
    ASSERT_TRUE(QDir().mkpath(projectFolder));
    struct Case
    {
        const char* what;
        QString projectFile;
        QString expected;
    };
    const Case cases[] = {
        {"a saved project", projectFolder + QStringLiteral("/Drawn.ykp"), projectFolder + QStringLiteral("/Drawn.dxf")},
        {"a project not saved yet", QString(), folder + QStringLiteral("/Drawn.dxf")},
    };
    select({front});
    // The file member stays empty, so each dialog is cancelled after its proposal is noted. No
    // export takes place that could change the last used folder before the second case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        project->setFilePath(c.projectFile);
        // Otherwise the second case would compare two proposals with its one expected path.
        fileProposed.clear();

        window->slotSheetModel3DProjectionExport();

        EXPECT_EQ(fileProposed, QStringList{c.expected});
    }
}

TEST_F(MainFrameProjectionExport, aWrongSelectionWarnsBeforeAnyDialogAndWritesNothing)
{
    struct Case
    {
        const char* name;
        QList<SheetComponentPtr> selected;
        const char* warning;
    };
    const QString notSelected = QStringLiteral("3D modelview projection is not selected or too many items is selected");
    const QString unsupported = QStringLiteral("Unsupported item! Select appropriate 3D modelview projection");
    // The letter picks the expected text: "n" for a wrong number of items, "u" for one item of the
    // wrong kind. Two projections give "n" although the front one alone would be accepted.
    const Case cases[] = {
        {"nothing", {}, "n"},
        {"two projections", {front, isometric}, "n"},
        {"a text", {text}, "u"},
        {"an isometric projection", {isometric}, "u"},
    };
    // If a dialog did open, it would be accepted with this path, and the checks after the loop
    // would find both the dialog and the file.
    file = path(QStringLiteral("never.dxf"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.warnings.clear();
        select(c.selected);
        window->slotSheetModel3DProjectionExport();
        // An assertion, because first() below needs an entry.
        ASSERT_EQ(messages.warnings.size(), 1);
        EXPECT_EQ(messages.warnings.first().text, *c.warning == 'n' ? notSelected : unsupported);
        EXPECT_EQ(messages.warnings.first().title, QStringLiteral("Export 3D modelview projection"));
    }
    EXPECT_TRUE(fileTitles.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(MainFrameProjectionExport, aFailedWriteIsToldNotSilent)
{
    select({front});
    const QString blocker = path(QStringLiteral("blocker"));
    {
        QFile block(blocker);
        ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    }
    // The parent of this path is a regular file, so opening the target for writing must fail.
    file = blocker + QStringLiteral("/front.dxf");

    window->slotSheetModel3DProjectionExport();

    ASSERT_EQ(fileTitles.size(), 1);
    ASSERT_EQ(messages.warnings.size(), 1);
    // The warning has to name the file that was not written.
    EXPECT_TRUE(messages.warnings.first().text.contains(file)) << messages.warnings.first().text.toStdString();
    EXPECT_EQ(messages.warnings.first().title, QStringLiteral("Export 3D modelview projection"));
}

class MainFramePublish : public MainFramePublication
{
protected:
    MainFramePublish()
    {
        f = projecttest::makeSheetProject();
        window.showSheet(f.project, f.sheet);
        // UserInfo is shared and outlives the test. With context as receiver the connection ends
        // with the fixture, and since context is declared last, it goes before the errors list
        // that the lambda fills.
        QObject::connect(UserInfo::getInstance(), &UserInfo::sigShowMessageError, &context,
                         [this](const QString& text, const QString&, const QString& title) {
                             errors.append({text, title});
                         });
    }

    // Puts the sheet into the published state directly, without running a publication. The number
    // set here is the one getCatalogNumber() returns later.
    void publishSheet()
    {
        f.sheet->setLabelParameterValue(QStringLiteral("sheetNumber"), QStringLiteral("K-7"));
        f.sheet->setPublished(true, QStringLiteral("https://example.invalid/p/7"));
    }

    // Counts Publication objects at any depth below the window; 0 means that no publication was
    // started.
    int publicationTasks() const { return window->findChildren<Publication*>().size(); }

    projecttest::SheetProject f;
    QList<placementtest::Message> errors;
    QObject context;
};

const QString PUBLISHING_TEXT =
    QStringLiteral("Project publishing will cause that it'll be saved in current state on central repository.\nAre you "
                   "sure you want to publish the project?");

TEST_F(MainFramePublish, aRunningOrQueuedProjectionUpdateRefusesBeforeAnyQuestion)
{
    auto ledger = std::make_shared<cmdtest::Ledger>();
    auto running = cmdtest::stub(ledger, 1, nullptr, cmd::EXEC_OWN_THREAD, 0x20);
    // The gate must be in place before execute(), as the command runs on its own thread at once.
    // It holds the command there until open() is called.
    running->gate = std::make_shared<cmdtest::Gate>();
    window->getCommandManager()->execute(running);
    // Waits until the command is really held at the gate, so the slots meet a running command and
    // not one about to start.
    ZOK_TRY_VERIFY(running->gate->reached.load(), 30000);
    ASSERT_TRUE(window->getCommandManager()->containExecuted(0x20));

    struct Case
    {
        const char* name;
        // A pointer to the slot lets one loop put both through the same checks.
        void (MainFrame::*slot)();
        const char* title;
    };
    const Case cases[] = {
        {"publish", &MainFrame::slotSheetPublishTemplate, "Project publication"},
        {"update", &MainFrame::slotSheetUpdatePublication, "Project publication update"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.warnings.clear();
        (window.get()->*c.slot)();
        ASSERT_EQ(messages.warnings.size(), 1);
        EXPECT_EQ(messages.warnings.first().text,
                  QStringLiteral("Publication impossible now, please try again later."));
        EXPECT_EQ(messages.warnings.first().title, QString::fromUtf8(c.title));
    }
    EXPECT_TRUE(boxTexts.isEmpty()) << "no question before the refusal";
    EXPECT_EQ(publicationTasks(), 0);
    // The held command must be released and finished before the window is destroyed.
    running->gate->open();
    ASSERT_TRUE(compositiontest::drained(window.get()));
}

TEST_F(MainFramePublish, onlyOneQuestionIsAskedAndNoStopsThePublication)
{
    boxAnswer = QMessageBox::No;
    window->slotSheetPublishTemplate();
    EXPECT_EQ(boxTitles, QStringList{QStringLiteral("Project publishing")});
    EXPECT_EQ(boxTexts, QStringList{PUBLISHING_TEXT});

    // The same slot now meets a published sheet and must ask the other question, in place of the
    // first one and not after it.
    publishSheet();
    boxTexts.clear();
    boxTitles.clear();
    window->slotSheetPublishTemplate();
    EXPECT_EQ(boxTitles, QStringList{QStringLiteral("Sheet already published")});
    EXPECT_EQ(boxTexts, QStringList{QStringLiteral(
                            "Sheet already published. Do you want to continue publication with new number?")});
    EXPECT_EQ(publicationTasks(), 0);
    EXPECT_TRUE(f.sheet->isPublished());
    // The answer No must leave the old number as well as the published state.
    EXPECT_EQ(f.sheet->getCatalogNumber(), QStringLiteral("K-7"));
}

TEST_F(MainFramePublish, editAndUpdateFollowThePublicationState)
{
    // Not published: edit refuses with an error, update with a warning; nothing is asked or started.
    window->slotSheetEditPublication();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors.first().text, QStringLiteral("Sheet is not publicated!"));
    EXPECT_EQ(errors.first().title, QStringLiteral("Edit publication"));
    EXPECT_FALSE(f.sheet->isEditionPublicationMode());

    publishSheet();
    // Being published is not enough for an update; edition mode must be on too.
    window->slotSheetUpdatePublication();
    ASSERT_EQ(messages.warnings.size(), 1) << "published, but not under edition";
    EXPECT_EQ(messages.warnings.first().text,
              QStringLiteral("Publication can not be updated! Sheet doesn't have publication edition mode on."));
    EXPECT_EQ(messages.warnings.first().title, QStringLiteral("Project publication update"));

    window->slotSheetEditPublication();
    EXPECT_TRUE(f.sheet->isEditionPublicationMode());
    EXPECT_FALSE(f.sheet->isPublished()) << "under edition the sheet no longer counts as published";
    // Still the one error from the first call, so this edit was accepted.
    EXPECT_EQ(errors.size(), 1);

    boxAnswer = QMessageBox::No;
    // The third state: with edition mode on, the update gets as far as its question, and No ends
    // it there.
    window->slotSheetUpdatePublication();
    EXPECT_EQ(boxTitles, QStringList{QStringLiteral("Project publishing update")});
    // Still the one warning from the refused update.
    EXPECT_EQ(messages.warnings.size(), 1);
    EXPECT_EQ(publicationTasks(), 0);
    EXPECT_TRUE(f.sheet->isEditionPublicationMode());
}

TEST_F(MainFramePublish, aDesignerOtherThanASheetOnlyLogs)
{
    zoktest::LogRecords log;
    window.showTable(f.project);
    window->slotSheetPublishTemplate();
    window->slotSheetUpdatePublication();
    window->slotSheetEditPublication();
    // One record for each of the three slots.
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("Niepoprawny designer")), 3);
    EXPECT_TRUE(boxTexts.isEmpty());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(messages.warnings.isEmpty());
}

} // namespace
