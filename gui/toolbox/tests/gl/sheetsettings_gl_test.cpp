// The sheet settings panel on a real switchboard project, a real sheet designer and the real command
// manager: opening issues nothing; template, paper, orientation and grid changes show at once and are
// confirmed as one "Settings" step (undo gives the bytes of before, redo those after OK) or rejected by
// Cancel, while a template's projection refresh runs as an ordinary command of its own; templates are
// written by the template save, and a damaged one changes nothing.
#include "sheetpanelsupport.h"
#include "sheettemplatefiles.h"

#include "command/cmd/cupdate.h"
#include "command/cmd/designer/editdesignersettings.h"
#include "core/model/grid.h"
#include "gui/toolbox/component/cgridstep.h"
#include "gui/toolbox/component/clisteditors.h"
#include "gui/toolbox/component/csheetsettings.h"
#include "gui/toolbox/component/cunitsetting.h"
#include "gui/toolbox/component/main/ctabtoolbox.h"
#include "gui/toolbox/sheet/sheetsettings.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>

using namespace sheetpaneltest;
using templatefiles::saveTemplate;
using templatefiles::TemplateFolders;
using templatefiles::writeBytes;

namespace {

/// The commands the manager was handed, in order.
struct CommandLog
{
    // The connection uses the context member as receiver, so it ends when the log is destroyed and
    // the lambda cannot run with a dangling this. Only commands added after construction are
    // recorded, so each test creates its log before the panel.
    explicit CommandLog(CommandManager& manager)
    {
        QObject::connect(&manager, &CommandManager::commandAdded, &context,
                         [this](std::shared_ptr<cmd::Base> command) { commands << command; });
    }
    // Filters by dynamic type and keeps the order of arrival, so a test can count the refreshes
    // apart from the panel's other commands.
    QList<std::shared_ptr<cmd::CUpdate>> updates() const
    {
        QList<std::shared_ptr<cmd::CUpdate>> found;
        for (const auto& command : commands)
            if (auto update = std::dynamic_pointer_cast<cmd::CUpdate>(command))
                found << update;
        return found;
    }

    QObject context;
    QList<std::shared_ptr<cmd::Base>> commands;
};

class SheetSettingsTest : public SheetPanelBench
{
protected:
    // Replaces any earlier host, which destroys it. Tests use the returned pointer for the panel's
    // widgets and go through host for OK and Cancel.
    SheetSettings* openPanel()
    {
        auto* panel = new SheetSettings(sheetDesigner, &bench.manager);
        host = std::make_unique<PanelHost>(panel);
        return panel;
    }

    /// Waits until every template item carries what its read gave.
    static bool namesArrived(SheetSettings* panel)
    {
        CSheetSettings* editor = panel->getEditor();
        // With nothing pending the signal may already have been sent, and waiting for it would use
        // up the whole timeout.
        if (editor->getPendingTemplateReads() == 0)
            return true;
        QSignalSpy done(editor, &CSheetSettings::signalTemplateNamesRead);
        // The wait is given in milliseconds, so it lasts at most two minutes. The second check
        // accepts reads that finished although the spy timed out.
        return done.wait(120000) || editor->getPendingTemplateReads() == 0;
    }

    /// Picks the template item as the user does.
    static void chooseTemplate(SheetSettings* panel, const QVariant& data)
    {
        CComboList* list = panel->getEditor()->getTemplateList();
        // Goes through the combo box so that its change signals drive the panel. Qt sends no index
        // change for the entry that is already current, so a test must pick a different one to
        // cause anything.
        list->getComboBox()->setCurrentIndex(list->findData(data));
    }
    static void choose(CComboList* list, int data)
    {
        list->getComboBox()->setCurrentIndex(list->findData(QVariant(data)));
    }

    QString templatePath(const QString& fileName) const
    {
        // Template items are looked up by their path, so the path is made absolute here, and the
        // tests use this same form both for saving files and for finding items.
        return QFileInfo(folders.userPath(fileName)).absoluteFilePath();
    }

    TemplateFolders folders;
    // Declared after folders and therefore destroyed before it. Both go before the base fixture's
    // members, so the host never outlives the designer and manager its panel was given.
    std::unique_ptr<PanelHost> host;
};

} // namespace

TEST_F(SheetSettingsTest, OpeningIssuesNothingAndShowsTheSheet)
{
    // The set-up writes straight to the model before the snapshot and the step count are taken, so
    // neither counts it as a change made by the panel.
    sheet->setPaperSize(8);
    sheet->setPaperOrientation(1);
    sheetDesigner->getGrid()->setStep(75.58579f);
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    CommandLog log(bench.manager);

    SheetSettings* panel = openPanel();
    EXPECT_EQ(panel->getLabelTitle()->text(), QStringLiteral("Settings"));
    EXPECT_EQ(panel->getSheetAtOpening(), sheet);
    CSheetSettings* editor = panel->getEditor();
    EXPECT_EQ(editor->getPaperFormatList()->getCurrentData(), QVariant(8));
    EXPECT_EQ(editor->getOrientationList()->getCurrentData(), QVariant(1));
    EXPECT_EQ(editor->getTemplateList()->getCurrentData(), QVariant(QStringLiteral("<current>")));
    EXPECT_EQ(editor->getTemplateList()->getComboBox()->count(), 2) << "no template files";
    // The stored step 75.58579 is shown as 20 because the model holds about 3.77929 units per
    // millimetre: 75.58579 / 3.77929 = 20.
    EXPECT_DOUBLE_EQ(editor->getGridStep()->getSpinBox()->value(), 20.0);
    EXPECT_TRUE(log.commands.isEmpty());
    EXPECT_EQ(bench.manager.temporaryCount(), 0);

    host->ok();
    // Work may still be queued after OK, so the queue has to run empty before the steps and the
    // snapshot are compared.
    ASSERT_TRUE(drained());
    EXPECT_TRUE(host->removed());
    EXPECT_EQ(steps(), stepsBefore) << "nothing to confirm";
    EXPECT_TRUE(sameSnapshot(before, shoot()));
}

TEST_F(SheetSettingsTest, EmptySheetThenCurrentBringsTheFirstSheetBackAndOkIsOneStep)
{
    sheet->setPaperSize(8);
    sheet->setPaperOrientation(1);
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    CommandLog log(bench.manager);
    SheetSettings* panel = openPanel();
    CSheetSettings* editor = panel->getEditor();

    chooseTemplate(panel, QVariant(QString()));
    // Holding the shared pointer keeps this sheet alive after the next choice replaces it in the
    // designer.
    const std::shared_ptr<Sheet> empty = sheetDesigner->getSheet();
    ASSERT_NE(empty, sheet);
    EXPECT_TRUE(empty->getComponents()->isEmpty());
    EXPECT_EQ(editor->getPaperFormatList()->getCurrentData(), QVariant(int(empty->getPaperSize())))
        << "the lists follow the new sheet";
    EXPECT_TRUE(log.updates().isEmpty()) << "an empty sheet has nothing to refresh";

    chooseTemplate(panel, editor->getCurrentMark());
    // Compares pointers: the very same sheet object must come back, not an equal copy.
    EXPECT_EQ(sheetDesigner->getSheet(), sheet);
    EXPECT_EQ(editor->getPaperFormatList()->getCurrentData(), QVariant(8));
    EXPECT_EQ(editor->getOrientationList()->getCurrentData(), QVariant(1));
    EXPECT_TRUE(log.updates().isEmpty());

    // Chosen again so that OK has a real change to confirm. The sheet is remembered because redo
    // must later bring back this same object.
    chooseTemplate(panel, QVariant(QString()));
    const std::shared_ptr<Sheet> kept = sheetDesigner->getSheet();
    // Checked before OK, while the choices are still provisional and could be rejected.
    for (const auto& command : log.commands)
        EXPECT_TRUE(command->isTemporary());
    host->ok();
    ASSERT_TRUE(drained());
    // Three template choices were made, yet history grows by a single step.
    EXPECT_EQ(steps(), stepsBefore + 1);
    EXPECT_EQ(history()->undoName(), QStringLiteral("Settings"));
    const Snapshot after = shoot();
    // Guards the checks below: if both snapshots were equal, undo and redo would pass without
    // doing anything.
    EXPECT_FALSE(sameSnapshot(before, after));

    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shoot())) << "undo gives the bytes of before the panel";
    EXPECT_EQ(sheetDesigner->getSheet(), sheet);
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, shoot())) << "redo those after OK";
    EXPECT_EQ(sheetDesigner->getSheet(), kept);
}

TEST_F(SheetSettingsTest, TemplateOfAnotherPaperMovesTheListsAndRefreshesOutsideTheStep)
{
    // Paper 8 and orientation 1 are stored in the file, and the lists must show them after the
    // choice. The file is written before the panel opens so that its item is there to find.
    saveTemplate(templatePath(QStringLiteral("frame_a3.ytm")), QStringLiteral("Frame A3"), 8, 1, project().get());
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    CommandLog log(bench.manager);
    SheetSettings* panel = openPanel();
    CSheetSettings* editor = panel->getEditor();
    const QVariant frame(templatePath(QStringLiteral("frame_a3.ytm")));
    // Item names come from reads that finish later, so the text is compared only once they are
    // done.
    ASSERT_TRUE(namesArrived(panel));
    EXPECT_EQ(editor->getTemplateList()->getComboBox()->itemText(editor->getTemplateList()->findData(frame)),
              QStringLiteral("Frame A3"));

    chooseTemplate(panel, frame);
    ASSERT_TRUE(drained());
    const std::shared_ptr<Sheet> framed = sheetDesigner->getSheet();
    ASSERT_NE(framed, sheet);
    EXPECT_EQ(framed->getSheetName(), QStringLiteral("Frame A3"));
    EXPECT_EQ(editor->getPaperFormatList()->getCurrentData(), QVariant(8));
    EXPECT_EQ(editor->getOrientationList()->getCurrentData(), QVariant(1));
    EXPECT_EQ(int(framed->getPaperSize()), 8);
    const auto updates = log.updates();
    // An assertion rather than an expectation, since first() on an empty list is invalid.
    ASSERT_EQ(updates.size(), 1);
    EXPECT_FALSE(updates.first()->isTemporary()) << "the refresh is an ordinary command";
    EXPECT_EQ(updates.first()->getSheet(), framed);

    host->ok();
    ASSERT_TRUE(drained());
    // The refresh ran as a non-temporary command, but the count still rises by one only, so it
    // adds no undo step of its own.
    EXPECT_EQ(steps(), stepsBefore + 1);
    EXPECT_EQ(history()->undoName(), QStringLiteral("Settings"));
    const Snapshot after = shoot();
    bench.undo();
    EXPECT_TRUE(sameSnapshot(before, shoot()));
    EXPECT_EQ(sheetDesigner->getSheet(), sheet);
    bench.redo();
    EXPECT_TRUE(sameSnapshot(after, shoot()));
    EXPECT_EQ(sheetDesigner->getSheet(), framed);
}

TEST_F(SheetSettingsTest, CancelAfterSeveralChangesRestoresPaperOrientationGridAndSheet)
{
    saveTemplate(templatePath(QStringLiteral("frame.ytm")), QStringLiteral("Frame"), 7, 0, project().get());
    sheetDesigner->getGrid()->setStep(75.58579f);
    // Read back as the float the grid really holds, so the comparison after Cancel is not affected
    // by rounding of the literal.
    const float gridBefore = sheetDesigner->getGrid()->getStep();
    const int paperBefore = int(sheet->getPaperSize());
    const int orientationBefore = int(sheet->getPaperOrientation());
    const Snapshot before = shoot();
    const int stepsBefore = steps();
    CommandLog log(bench.manager);
    SheetSettings* panel = openPanel();
    CSheetSettings* editor = panel->getEditor();

    choose(editor->getPaperFormatList(), 9); // A5
    EXPECT_EQ(int(sheet->getPaperSize()), 9);
    // Flips the orientation whichever way the sheet started: 0 becomes 1 and 1 becomes 0. This
    // relies on those being the two values.
    choose(editor->getOrientationList(), 1 - orientationBefore);
    EXPECT_EQ(int(sheet->getPaperOrientation()), 1 - orientationBefore);
    QComboBox* units = editor->getGridStep()->getUnitSetting()->getComboBox();
    // Changing the unit keeps the number 20 in the box and changes its meaning. A decimetre is 100
    // millimetres, so the step grows from 75.58579 to 7558.579.
    units->setCurrentIndex(units->findData(int(Unit::DECIMETER)));
    EXPECT_NEAR(sheetDesigner->getGrid()->getStep(), 7558.579f, 0.01f) << "20 [dm]";
    // Chosen last, so the paper and orientation edits sit on the first sheet while another is
    // shown. Cancel must both swap the sheet back and reverse those edits.
    chooseTemplate(panel, QVariant(templatePath(QStringLiteral("frame.ytm"))));
    ASSERT_TRUE(drained());
    EXPECT_EQ(sheetDesigner->getSheet()->getSheetName(), QStringLiteral("Frame"));
    ASSERT_EQ(log.updates().size(), 1);

    host->cancel();
    ASSERT_TRUE(drained());
    EXPECT_TRUE(host->removed());
    EXPECT_EQ(sheetDesigner->getSheet(), sheet);
    EXPECT_EQ(int(sheet->getPaperSize()), paperBefore);
    EXPECT_EQ(int(sheet->getPaperOrientation()), orientationBefore);
    EXPECT_FLOAT_EQ(sheetDesigner->getGrid()->getStep(), gridBefore);
    EXPECT_TRUE(sameSnapshot(before, shoot()));
    EXPECT_EQ(steps(), stepsBefore) << "no step";
    // Rejected commands must also leave the manager's temporary set, or a later confirmation could
    // pick them up.
    EXPECT_EQ(bench.manager.temporaryCount(), 0);
    EXPECT_EQ(log.updates().size(), 1) << "the refresh was not undone as part of the rejected set";
}

TEST_F(SheetSettingsTest, ADamagedTemplateKeepsItsBaseNameAndChangesNothing)
{
    const QByteArray good = saveTemplate(templatePath(QStringLiteral("cut.ytm")), QStringLiteral("Cut"), 8, 1);
    // Overwrites the valid file with all but its last 7 bytes, so it starts correctly and breaks
    // off at the end.
    writeBytes(templatePath(QStringLiteral("cut.ytm")), good.left(good.size() - 7));
    // Created before the panel, because the warning counted below is logged while the panel reads
    // the template names.
    panetest::LogRecords records;
    const Snapshot before = shoot();
    CommandLog log(bench.manager);
    SheetSettings* panel = openPanel();
    CSheetSettings* editor = panel->getEditor();
    const QVariant cut(templatePath(QStringLiteral("cut.ytm")));
    ASSERT_TRUE(namesArrived(panel));
    // The stored name is "Cut" and the file is cut.ytm, so the lower-case text proves that the
    // item fell back to the file name.
    EXPECT_EQ(editor->getTemplateList()->getComboBox()->itemText(editor->getTemplateList()->findData(cut)),
              QStringLiteral("cut"));
    // The failed read may be reported by either of two messages. Adding the counts accepts both
    // but requires exactly one warning in total.
    EXPECT_EQ(records.count(EMessage::WARN, QStringLiteral("Problem z otwarciem pliku szablonu ") + cut.toString()) +
                  records.count(EMessage::WARN, QString::fromUtf8("Przechwycono wyjątek podczas próby otwarcia pliku") +
                                                    cut.toString()),
              1);

    chooseTemplate(panel, cut);
    ASSERT_TRUE(drained());
    EXPECT_EQ(sheetDesigner->getSheet(), sheet) << "the command refused the file";
    // This error comes from choosing the template and is separate from the warning logged while
    // its name was read.
    EXPECT_EQ(records.count(EMessage::ERR, QStringLiteral("Problem z otwarciem szablonu")), 1);
    // The lists must keep describing the sheet that stayed, not the paper 8 saved in the damaged
    // file.
    EXPECT_EQ(editor->getPaperFormatList()->getCurrentData(), QVariant(int(sheet->getPaperSize())));

    // Confirming after a refused template must leave the project's bytes as they were before the
    // panel opened.
    host->ok();
    ASSERT_TRUE(drained());
    EXPECT_TRUE(sameSnapshot(before, shoot()));
}
