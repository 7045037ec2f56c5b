// The export, print and recipe actions of the main window: which designer's dialog each opens from
// each kind of designer, where they switch to another designer first, what they tell in the status
// bar, and the recipe's questions (an unpublished project, the proposed and the stored CDN code).

#include "mainframecompositionsupport.h"

#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "gui/frames/projectgui.h"
#include "gui/frames/recipesender.h"
#include "system/userinfo.h"
#include "testsupport/httpstandin.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

using namespace projecttest;
using namespace compositiontest;

/// A switchboard project shown with a stand-in 3D designer and the table and sheet designers asked for.
struct OutputProject
{
    std::shared_ptr<SwitchboardProject> project = std::make_shared<SwitchboardProject>(false);
    viewtest::RecordingDesigner* designer3D = nullptr;
    QList<Designer*> tables;
    QList<Designer*> sheets;

    // The 3D designer is made current last, after the tables and sheets, so a test starts from it
    // whatever the earlier show calls left current. With counts (1, 2) the lists hold one table
    // and two sheets, and `first()` gives the one shown earliest.
    OutputProject(selectiontest::SelectionWindow& w, int tableCount, int sheetCount)
    {
        project->setProjectName(QStringLiteral("Output project"));
        designer3D = w.show3D(project);
        for (int i = 0; i < tableCount; ++i)
            tables << w.showTable(project);
        for (int i = 0; i < sheetCount; ++i) {
            auto sheet = std::make_shared<Sheet>(project.get(), 4);
            // The sheet joins the project before a designer is shown for it.
            project->addSheet(sheet);
            sheets << w.showSheet(project, sheet);
        }
        w.makeCurrent(project, designer3D);
    }
};

/// A stand-in of the web service that takes recipes ("status=ok"), the service address pointed at it
/// while it lives.
struct RecipeService
{
    static QByteArray reply()
    {
        // The length header is computed from this body, 10 bytes with the newline, so the text can
        // be changed without breaking the reply.
        const QByteArray body = QByteArrayLiteral("status=ok\n");
        return QByteArrayLiteral("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: ") +
               QByteArray::number(body.size()) + QByteArrayLiteral("\r\nConnection: close\r\n\r\n") + body;
    }

    bool start()
    {
        if (!standIn.start())
            return false;
        qputenv("ZOK2_SERVICE_URL", standIn.address(QString()).toUtf8());
        return true;
    }
    ~RecipeService() { previous.isNull() ? qunsetenv("ZOK2_SERVICE_URL") : qputenv("ZOK2_SERVICE_URL", previous); }

    zoktest::HttpStandIn standIn{reply()};
    // Read while the object is constructed, before `start()` can overwrite the variable.
    const QByteArray previous = qgetenv("ZOK2_SERVICE_URL");
    bool waitForRequests(int count) { return standIn.waitForRequests(count); }
    QList<QByteArray>& requests() { return standIn.requests; }
};

class MainFrameExportPrint : public ::testing::Test
{
protected:
    void SetUp() override { w = std::make_unique<selectiontest::SelectionWindow>(); }
    // Runs after the locals of the test body are gone but while the window still lives, because
    // the fixture releases `w` later.
    void TearDown() override { EXPECT_TRUE(drained(w->get())); }

    /// Runs the action with every dialog it opens rejected (message boxes answered OK); the class
    /// names of the dialogs, in order.
    QStringList dialogsOf(const std::function<void()>& action)
    {
        // The answerer lives as long as this call, so it covers the dialogs opened while `action`
        // runs and none opened after the return. A dialog that opens another is recorded as two
        // names, so comparing with a one-entry list also proves that nothing else appeared.
        zoktest::WidgetAnswerer answerer([](QWidget* widget) {
            // QMessageBox derives from QDialog, so it has to be tested first or the second branch
            // would take it. A box without an OK button is rejected, so that it cannot stay open
            // and block the test.
            if (auto* box = qobject_cast<QMessageBox*>(widget))
                box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
            else if (auto* dialog = qobject_cast<QDialog*>(widget))
                dialog->reject();
        });
        action();
        return answerer.seen;
    }

    Designer* current() const { return w->get()->getCurrentDesigner(); }

    // Two steps of indirection: `w->` reaches the helper, while `(*w)->` uses the helper's own
    // arrow operator to reach the window whose actions are tested. `w->get()` is likewise the
    // helper's `get()`, not that of the unique_ptr.
    std::unique_ptr<selectiontest::SelectionWindow> w;
};

TEST_F(MainFrameExportPrint, exportFromThe3DDesignerGoesToTheFirstTableElseTheFirstSheet)
{
    struct Case
    {
        const char* name;
        int tables;
        int sheets;
    };
    for (const Case& c : {Case{"one table, two sheets", 1, 2}, Case{"two sheets", 0, 2}}) {
        SCOPED_TRACE(c.name);
        OutputProject p(*w, c.tables, c.sheets);
        // A table wins over sheets: counts (1, 2) expect the table, counts (0, 2) the first of the
        // two sheets.
        Designer* expected = c.tables ? p.tables.first() : p.sheets.first();

        Designer* shown = nullptr;
        // Used here in place of `dialogsOf()` because the current designer has to be read while
        // the dialog is open. Read afterwards, it could not tell a switch before the dialog from
        // one after it. If no dialog opens, `shown` stays null and the comparison fails.
        zoktest::WidgetAnswerer answerer([&](QWidget* widget) {
            shown = current();
            if (auto* dialog = qobject_cast<QDialog*>(widget))
                dialog->reject();
        });
        (*w)->slotExport();
        EXPECT_EQ(answerer.seen, QStringList{QStringLiteral("ExportDialog")});
        EXPECT_EQ(shown, expected) << "the designer is current while its dialog is open";
        EXPECT_EQ(current(), expected);
        // `value(0)` yields a default value when there is no message, so a missing one fails the
        // comparison instead of reading past the end of the list.
        EXPECT_EQ(infoMessages(w->get()).value(0), QStringLiteral("Select sheet or table designer before export"));
        // The window is shared by the passes of the loop, so each closes its project before the
        // next one opens another.
        w->close(p.project);
    }
}

TEST_F(MainFrameExportPrint, eachOutputDesignerExportsItselfAndTheComplexSchemeIsNeverPrinted)
{
    OutputProject p(*w, 1, 1);
    auto scheme = std::make_shared<ElectricScheme>();
    p.project->addElectricScheme(scheme);
    Designer* schemeDesigner = w->showScheme(p.project, scheme);
    // Each designer is made current in turn and must still be current after the export, unlike the
    // 3D designer, from which the export moves away.
    for (Designer* designer : {schemeDesigner, p.sheets.first(), p.tables.first()}) {
        SCOPED_TRACE(designer->getDesignerType());
        w->makeCurrent(p.project, designer);
        EXPECT_EQ(dialogsOf([&] { (*w)->slotExport(); }), QStringList{QStringLiteral("ExportDialog")});
        EXPECT_EQ(current(), designer);
    }

    ComplexSchemeProject complex = makeComplexSchemeProject();
    Designer* complexDesigner = w->showComplex(complex.project);
    // Stops the test if another kind of designer was shown, as the empty print result below would
    // then prove nothing about the complex scheme.
    ASSERT_EQ(complexDesigner->getDesignerType(), Designer::DESIGNER_COMPLEX);
    EXPECT_TRUE(dialogsOf([&] { (*w)->print(); }).isEmpty());
    EXPECT_EQ(current(), complexDesigner);
    EXPECT_EQ(dialogsOf([&] { (*w)->slotExport(); }), QStringList{QStringLiteral("ExportDialog")});
}

TEST_F(MainFrameExportPrint, printGoesToTheOnlySheetAndWithSeveralSheetsLetsTheUserChooseFirst)
{
    {
        // The block ends this trace and closes the project before the second part. Here a single
        // print from the 3D designer both switches to the sheet and opens the dialog, since there
        // is nothing to choose.
        SCOPED_TRACE("one sheet");
        OutputProject p(*w, 1, 1);
        EXPECT_EQ(dialogsOf([&] { (*w)->print(); }), QStringList{QStringLiteral("PrintDialog")});
        EXPECT_EQ(current(), p.sheets.first());
        w->close(p.project);
    }
    SCOPED_TRACE("two sheets, from the table");
    OutputProject p(*w, 1, 2);
    w->makeCurrent(p.project, p.tables.first());
    // The first print opens nothing: it moves to the first sheet and leaves a message, giving the
    // user the chance to pick another sheet. The second print starts from a sheet and so reaches
    // the dialog.
    EXPECT_TRUE(dialogsOf([&] { (*w)->print(); }).isEmpty());
    EXPECT_EQ(current(), p.sheets.first());
    EXPECT_EQ(infoMessages(w->get()).value(0), QStringLiteral("Select sheet designer before printing"));
    EXPECT_EQ(dialogsOf([&] { (*w)->print(); }), QStringList{QStringLiteral("PrintDialog")}) << "the second print";
    EXPECT_EQ(current(), p.sheets.first());
}

TEST_F(MainFrameExportPrint, printWithoutSheetsOffersANewSheet)
{
    OutputProject p(*w, 1, 0);
    // Taken before the action, so the comparison shows that rejecting the template dialog left the
    // project as it was.
    const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
    EXPECT_EQ(dialogsOf([&] { (*w)->print(); }), QStringList{QStringLiteral("SheetTemplateDialog")});
    EXPECT_EQ(infoMessages(w->get()).value(0), QStringLiteral("Create sheet designer before printing"));
    EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p.project))) << "the new sheet was declined";
}

TEST_F(MainFrameExportPrint, withoutADesignerNothingIsExportedPrintedOrAdded)
{
    // Created before the first action, so the single warning expected at the end is the total for
    // both CSV calls: the one with no designer at all and the one with no current project.
    zoktest::LogRecords log;
    EXPECT_TRUE(dialogsOf([&] {
                    (*w)->slotExport();
                    (*w)->print();
                    (*w)->onActionProjectExportToCsvTriggered();
                    (*w)->exportToXML();
                }).isEmpty());

    // A designer whose project is not the window's current one: no table designer is added anywhere.
    OutputProject p(*w, 0, 0);
    w->manager.setCurrent(nullptr, false);
    (*w)->onActionProjectExportToCsvTriggered();
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Project is NULL")), 1);
    EXPECT_TRUE(w->tab(p.project)->getDesignersType(Designer::DESIGNER_TABLE).isEmpty());
}

TEST_F(MainFrameExportPrint, theRecipeOfAnUnpublishedProjectOnlySaysItCannotBeMade)
{
    OutputProject p(*w, 0, 1);
    // Collects title and text in turn, so a second message box would make four entries and fail
    // the comparison.
    QStringList shown;
    zoktest::WidgetAnswerer answerer([&](QWidget* widget) {
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            shown << box->windowTitle() << box->text();
            box->button(QMessageBox::Ok)->click();
        } else if (auto* dialog = qobject_cast<QDialog*>(widget)) {
            dialog->reject();
        }
    });
    (*w)->exportToXML();
    EXPECT_EQ(answerer.seen, QStringList{QStringLiteral("QMessageBox")}) << "no code is asked for";
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Cannot create recipe"),
                                  QStringLiteral("The project is not published. Cannot create recipe.")}));
    EXPECT_EQ(p.project->getParameterByKey(QStringLiteral("cdn_code")), nullptr);
}

TEST_F(MainFrameExportPrint, theRecipeProposesTheStoredCodeAndACancelSendsNothing)
{
    struct Case
    {
        const char* name;
        bool stored;
    };
    for (const Case& c : {Case{"stored code", true}, Case{"no code yet", false}}) {
        SCOPED_TRACE(c.name);
        OutputProject p(*w, 0, 0);
        // Without a publication the action would stop at the message checked in the previous test
        // and never ask for a code.
        publish(p.project);
        if (c.stored)
            p.project->addParameter(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false,
                                                             QStringLiteral("cdn_code"), QStringLiteral("K-100")));
        // A marker that differs from the empty proposal expected when no code is stored. Starting
        // from an empty string, that case would pass even if the question never appeared.
        QString proposed = QStringLiteral("<none>");
        QString title;
        QString label;
        zoktest::LogRecords log;
        zoktest::WidgetAnswerer answerer([&](QWidget* widget) {
            if (auto* question = qobject_cast<QInputDialog*>(widget)) {
                proposed = question->textValue();
                title = question->windowTitle();
                label = question->labelText();
                // The text is changed before the question is cancelled, so an action that used it
                // despite the cancel would store "ignored" and fail the checks on the code below.
                question->setTextValue(QStringLiteral("ignored"));
                question->reject();
            }
        });
        (*w)->exportToXML();
        EXPECT_EQ(answerer.seen, QStringList{QStringLiteral("QInputDialog")});
        EXPECT_EQ(title, QStringLiteral("Creating recipe"));
        EXPECT_EQ(label, QStringLiteral("This action will create and send a recipe with the following CDN code:"));
        EXPECT_EQ(proposed, c.stored ? QStringLiteral("K-100") : QString());
        const auto code = std::dynamic_pointer_cast<PLabel>(p.project->getParameterByKey(QStringLiteral("cdn_code")));
        if (c.stored) {
            ASSERT_NE(code, nullptr);
            EXPECT_EQ(code->getShortContainDesc(), QStringLiteral("K-100"));
        } else {
            EXPECT_EQ(code, nullptr) << "a cancelled question adds nothing to the project";
        }
        // The stored code was added directly to the project, so it leaves no undo step either, and
        // a step found here could come only from the cancelled action.
        EXPECT_FALSE(historyOf(w->get(), p.project)->isUndo());
        EXPECT_EQ(log.count(EMessage::WARN), 0);
        w->close(p.project);
    }
}

TEST_F(MainFrameExportPrint, aConfirmedCodeIsStoredAndArrivesEscapedInThePostedRecipe)
{
    RecipeService service;
    ASSERT_TRUE(service.start());

    OutputProject p(*w, 0, 0);
    publish(p.project);
    p.project->addParameter(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false,
                                                     QStringLiteral("cdn_code"), QStringLiteral("OLD-1")));
    // The spy has to be connected before the action, or a signal sent early in the upload would be
    // missed.
    QSignalSpy uploaded(UserInfo::getInstance(), &UserInfo::sigShowMessageInfo);
    zoktest::WidgetAnswerer answerer([](QWidget* widget) {
        if (auto* question = qobject_cast<QInputDialog*>(widget)) {
            // The code holds three characters that XML reserves. The project must keep it as
            // typed, "A<&>1", while the posted recipe must carry "A&lt;&amp;&gt;1".
            question->setTextValue(QStringLiteral("A<&>1"));
            question->accept();
        } else if (auto* dialog = qobject_cast<QDialog*>(widget)) {
            dialog->reject();
        }
    });
    (*w)->exportToXML();
    const auto code = std::dynamic_pointer_cast<PLabel>(p.project->getParameterByKey(QStringLiteral("cdn_code")));
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->getShortContainDesc(), QStringLiteral("A<&>1")) << "stored before the recipe is written";

    // The upload goes on after the action returns, so the request has to be waited for. The
    // assertion also protects `first()` below from an empty list.
    ASSERT_TRUE(service.waitForRequests(1));
    const QByteArray request = service.requests().first();
    EXPECT_TRUE(request.contains("A&lt;&amp;&gt;1")) << request.toStdString();
    EXPECT_FALSE(request.contains("A<&>1"));
    EXPECT_TRUE(request.contains("K-7")) << "the publication number goes with it";
    ASSERT_TRUE(zoktest::waitUntil([&] { return w->get()->findChildren<RecipeSender*>().isEmpty(); }))
        << "the upload ends and its sender goes";
    EXPECT_EQ(answerer.seen, QStringList{QStringLiteral("QInputDialog")});
    EXPECT_GE(uploaded.count(), 1);
}

TEST_F(MainFrameExportPrint, anEmptyOrMalformedCodeIsRefusedWithAMessageAndChangesNothing)
{
    struct Case
    {
        const char* name;
        QString entered;
        QString message;
    };
    // Spaces alone count as empty and get the same message as no text. A line break and a tab
    // inside otherwise plain codes share the other message.
    const Case cases[] = {
        {"empty", QString(), QStringLiteral("The CDN code is empty. Enter the code under which the board is known.")},
        {"only spaces", QStringLiteral("   "),
         QStringLiteral("The CDN code is empty. Enter the code under which the board is known.")},
        {"two lines", QStringLiteral("RB-1\nRB-2"),
         QStringLiteral("The CDN code must be one line without control characters.")},
        {"a tab", QStringLiteral("RB\t1"), QStringLiteral("The CDN code must be one line without control characters.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OutputProject p(*w, 0, 0);
        publish(p.project);
        // Done after publishing, which may itself mark the project as changed, so that the check
        // at the end speaks for the refused code alone.
        p.project->resetChangedFlag();
        const cmdtest::Snapshot before = cmdtest::snapshot(*p.project);
        QStringList shown;
        zoktest::WidgetAnswerer answerer([&](QWidget* widget) {
            if (auto* question = qobject_cast<QInputDialog*>(widget)) {
                question->setTextValue(c.entered);
                // The question is accepted, not cancelled, so the refusal tested here is the check
                // of the entered text.
                question->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                shown << box->windowTitle() << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        (*w)->exportToXML();
        EXPECT_EQ(shown, (QStringList{QStringLiteral("Creating recipe"), c.message}));
        EXPECT_TRUE(w->get()->findChildren<RecipeSender*>().isEmpty()) << "no recipe is sent";
        EXPECT_TRUE(cmdtest::sameSnapshot(before, cmdtest::snapshot(*p.project)));
        EXPECT_FALSE(p.project->isChangedAny());
        w->close(p.project);
    }
}

TEST_F(MainFrameExportPrint, aNewCodeIsOneUndoableStepThatKeepsThePublication)
{
    RecipeService service;
    ASSERT_TRUE(service.start());

    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored code changed" : "new code");
        OutputProject p(*w, 0, 0);
        const std::shared_ptr<Sheet> published = publish(p.project);
        if (stored)
            p.project->addParameter(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false,
                                                             QStringLiteral("cdn_code"), QStringLiteral("K-100")));
        // Reset after the stored code is added, so the flag checked later can come only from the
        // action.
        p.project->resetChangedFlag();
        QStringList seen;
        zoktest::WidgetAnswerer answerer([&seen](QWidget* widget) {
            if (auto* question = qobject_cast<QInputDialog*>(widget)) {
                question->setTextValue(QStringLiteral("RB-400"));
                question->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(widget)) {
                seen << box->windowTitle();
                // An unexpected question is answered with Yes where that is offered, so the test
                // runs on to its end. Its title in `seen` then makes the check below fail.
                box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->accept();
            }
        });
        (*w)->exportToXML();
        ASSERT_TRUE(drained(w->get()));
        auto code = std::dynamic_pointer_cast<PLabel>(p.project->getParameterByKey(QStringLiteral("cdn_code")));
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->getShortContainDesc(), QStringLiteral("RB-400"));
        EXPECT_EQ(code->getOwner(), Parameter::OwnerAll);
        EXPECT_TRUE(published->isPublished()) << "the recipe belongs to this publication";
        EXPECT_TRUE(seen.isEmpty()) << "no publication question";
        EXPECT_TRUE(p.project->getChangedFlag() & Project::CHANGED_PROJECT_INFORMATION);
        CommandsHistory* history = historyOf(w->get(), p.project);
        // The count is one whether the code is created or changed. The "K-100" of the second pass
        // was added directly to the project and is not a step.
        EXPECT_EQ(history->getCommandsCount(), 1);
        ASSERT_TRUE(service.waitForRequests(stored ? 2 : 1));

        history->undo();
        ASSERT_TRUE(drained(w->get()));
        // Looked up by key again after each undo and redo. The earlier pointer would keep its
        // object alive even if the project no longer held it, and so could show an outdated code.
        code = std::dynamic_pointer_cast<PLabel>(p.project->getParameterByKey(QStringLiteral("cdn_code")));
        // Undo leads back to the state before the action: "K-100" where a code was stored, no
        // parameter at all where there was none.
        if (stored) {
            ASSERT_NE(code, nullptr);
            EXPECT_EQ(code->getShortContainDesc(), QStringLiteral("K-100"));
        } else {
            EXPECT_EQ(code, nullptr);
        }
        history->redo();
        ASSERT_TRUE(drained(w->get()));
        code = std::dynamic_pointer_cast<PLabel>(p.project->getParameterByKey(QStringLiteral("cdn_code")));
        ASSERT_NE(code, nullptr);
        EXPECT_EQ(code->getShortContainDesc(), QStringLiteral("RB-400"));
        ASSERT_TRUE(zoktest::waitUntil([&] { return w->get()->findChildren<RecipeSender*>().isEmpty(); }));
        w->close(p.project);
    }
}

} // namespace
