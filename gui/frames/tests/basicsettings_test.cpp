// The program settings form: the frame (Apply, Cancel, Restore default, filter) and the pages
// Interface, System, Libraries, Project and Sheet against the real settings store.

#include "gui/frames/basicsettings.h"

#include "core/x/designer/lineedit.h"
#include "gui/widgets/qtoverload/colorbutton.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typedouble.h"
#include "system/settings/types/typeint.h"
#include "system/settings/types/unit.h"
#include "system/settings/types/variantselectionlist.h"
#include "system/userinfo.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using zoktest::ModalAnswerer;
using zoktest::SettingsScope;

namespace {

// The two path settings are handled apart from the other keys: a wrong path is refused on input,
// and in the test of wrong kinds a word or a number still counts as a path.
const QString bondsKey = QStringLiteral("Library/Bonds type file path");
const QString libraryDirKey = QStringLiteral("Library/Data base dir");

// Runs each test on a form over the real settings store. A test changes stored values through the
// scope before open(), because the form reads them while it is built, and then drives the widgets
// by object name and looks at the changes waiting to be written.
class BasicSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The instance is shared by the whole test process, so it is made once. It must exist
        // before a test attaches a signal spy to it.
        if (!UserInfo::isInitialized())
            UserInfo::initInstance(nullptr);
    }

    void TearDown() override
    {
        // A form that closed itself has already set the pointer to null, and deleting null does
        // nothing. The form goes before the members do, so it is gone when the scope puts the
        // settings back.
        delete form.data();
        // The test of relative paths moves into a temporary folder. Without the way back, later
        // tests would run in a folder that no longer exists.
        QDir::setCurrent(startFolder);
    }

    BasicSettings* open()
    {
        // The pointer to an earlier form is overwritten, not deleted. A test that opens several
        // forms in a loop has to delete each one itself.
        form = new BasicSettings();
        return form.data();
    }

    template <typename T> T* child(const char* name)
    {
        // Looks the widget up by its object name in the form. A wrong name is reported with that
        // name, but the test goes on and the caller receives null.
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // A key with no waiting change gives an invalid QVariant. To prove that nothing was recorded,
    // tests ask pendingChanges().contains() instead.
    QVariant pending(const QString& key) const { return form->pendingChanges().value(key); }
    // A missing key turns into a default-constructed list here, so use this where the change is
    // expected to exist.
    SelectionList pendingList(const QString& key) const { return pending(key).value<SelectionList>(); }

    /// Apply writes every pending key; the scope puts them back afterwards.
    void apply()
    {
        // The keys must be collected before the click: a successful Apply empties the need for
        // them and closes the form.
        for (const QString& key : form->pendingChanges().keys())
            scope.restoreLater(key);
        child<QToolButton>("toolButtonApply")->click();
    }

    void typeInto(QLineEdit* line, const QString& text)
    {
        // Clears the line and types like a user. The final Return makes the line emit
        // editingFinished, which setText() would not do, and it also works for an empty text.
        line->selectAll();
        line->del();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
    }

    /// Runs the step while a folder stands in place of the settings file, which then cannot be written
    /// over, not even by the superuser; the file comes back afterwards.
    void withUnwritableStore(const std::function<void()>& step)
    {
        // A temporary QSettings object is made just to ask where the store's file lies, so that no
        // path has to be written into the test.
        const QString file =
            QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KORVAN"), QStringLiteral("ZOK2"))
                .fileName();
        // Forces unsaved values into the file first, so that the bytes kept below are the complete
        // state.
        Settings::getInstance()->sync();
        QFile stored(file);
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        const QByteArray bytes = stored.readAll();
        stored.close();
        // The file has to go before a folder can take its name. From here until the bytes are
        // written back, the settings exist only in memory.
        ASSERT_TRUE(QFile::remove(file));
        ASSERT_TRUE(QDir().mkdir(file));
        step();
        // rmdir removes only an empty folder, so this also proves that the step has put nothing
        // into it.
        ASSERT_TRUE(QDir().rmdir(file));
        QFile restored(file);
        ASSERT_TRUE(restored.open(QIODevice::WriteOnly));
        restored.write(bytes);
        restored.close();
        // A write after a failed one reads the file again.
        scope.set("Mouse/Reverse roll direction", false);
    }

    SettingsScope scope;
    // Becomes null by itself when the form is destroyed. Tests use that to see that Apply, Cancel
    // or Restore default has closed it.
    QPointer<BasicSettings> form;
    // Taken when the fixture is constructed, before a test can change the current folder.
    QString startFolder = QDir::currentPath();
};

// ---- frame

TEST_F(BasicSettingsTest, freshFormShowsInterfaceWithoutNoticeAlthoughLoadingRecordedARestartKey)
{
    // Differs from the designer's checked box, so loading runs its slot.
    scope.set("Sessions/Use session system", false);
    open();
    EXPECT_EQ(child<QListWidget>("listWidget")->currentRow(), 0);
    EXPECT_EQ(child<QLabel>("labelTitle")->text(), QStringLiteral("Interface"));
    EXPECT_EQ(child<QStackedWidget>("stackedWidget")->currentWidget()->objectName(), QStringLiteral("Interface"));
    EXPECT_TRUE(form->filterLine()->text().isEmpty());
    // Loading has recorded a key that needs a restart, as the pending value below shows, yet the
    // user has changed nothing, so the notice must stay hidden.
    EXPECT_TRUE(child<QLabel>("labelRestartInfo")->isHidden());
    EXPECT_EQ(pending(QStringLiteral("Sessions/Use session system")), QVariant(false));

    QStringList pages;
    for (int row = 0; row < child<QListWidget>("listWidget")->count(); ++row)
        pages << child<QListWidget>("listWidget")->item(row)->text();
    // The order matters to other tests, which address pages by row: 0 is Interface, 1 Libraries, 2
    // Project, 5 Sheet and 6 System.
    EXPECT_EQ(pages,
              QStringList({"Interface", "Libraries", "Project", "Designer 3D", "Electric scheme", "Sheet", "System"}));
}

TEST_F(BasicSettingsTest, applyWithoutEditsWritesTheLoadedValuesEmitsOnceAndCloses)
{
    // Differs from the designer's unchecked box, so loading records it.
    scope.set("Mouse/Reverse roll direction", true);
    open();
    QSignalSpy changed(form.data(), &BasicSettings::signalSettingsChanged);
    // A copy is taken before Apply. It shows that loading alone fills the pending changes when a
    // stored value differs from the state the box was designed with.
    const QHash<QString, QVariant> loaded = form->pendingChanges();
    ASSERT_TRUE(loaded.contains(QStringLiteral("Mouse/Reverse roll direction")));
    apply();
    EXPECT_EQ(changed.count(), 1);
    // The form does not vanish inside the click but a little later through the event loop, so the
    // test waits for the pointer to become null.
    QTRY_VERIFY(form.isNull());
    EXPECT_TRUE(Settings::getInstance()->getValue(QStringLiteral("Mouse/Reverse roll direction")).toBool());
    // The font size is stored as a whole object. Reading both the value and the upper bound shows
    // that Apply has not written a bare number over it.
    const TypeInt size =
        Settings::getInstance()->getValue(QStringLiteral("Project/Default font size")).value<TypeInt>();
    EXPECT_EQ(size.getValue(), 12);
    EXPECT_EQ(size.getMax(), 72);
}

/// Apply after a change that needs a restart says so before the form closes; without one it says nothing.
TEST_F(BasicSettingsTest, applyOfARestartChangeSaysItTakesEffectAfterARestart)
{
    for (const bool restart : {true, false}) {
        SCOPED_TRACE(restart ? "language changed" : "nothing changed");
        // The answerer must exist before the click on Apply. The message is modal, so the click
        // would not return until somebody closes it.
        ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::Ok));
        open();
        // Picks a language that is not chosen yet: Russian if German is checked, otherwise German.
        // Clicking the checked button would be no change and would bring no message.
        if (restart)
            child<QRadioButton>(
                form->findChild<QRadioButton*>(QStringLiteral("radioButtonIntLanguageGerman"))->isChecked()
                    ? "radioButtonIntLanguageRussian"
                    : "radioButtonIntLanguageGerman")
                ->click();
        // Keeps hold of this pass's form, since the next open() points the member at a new one.
        QPointer<BasicSettings> closing = form;
        apply();
        if (restart) {
            ASSERT_EQ(answerer.seen.size(), 1);
            EXPECT_EQ(answerer.seen.first().text, QStringLiteral("Changes will be applied after program restart"));
            EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Changing settings"));
        } else {
            EXPECT_TRUE(answerer.seen.isEmpty());
        }
        // The closing form may still be waiting for the event loop. Deleting it here ends it for
        // certain before the next pass, and does nothing if it is already gone.
        delete closing.data();
    }
}

TEST_F(BasicSettingsTest, cancelAfterEditsWritesAndEmitsNothing)
{
    open();
    QSignalSpy changed(form.data(), &BasicSettings::signalSettingsChanged);
    child<QCheckBox>("checkBoxIntMouseReverseRollDirection")->click();
    // Makes sure there really is a change to throw away. Without it the check of the store below
    // would pass for a form that ignored the click.
    ASSERT_EQ(pending(QStringLiteral("Mouse/Reverse roll direction")), QVariant(true));
    child<QToolButton>("toolButtonCancel")->click();
    QTRY_VERIFY(form.isNull());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(Settings::getInstance()->getValue(QStringLiteral("Mouse/Reverse roll direction")).toBool());
}

/// The form fills its tab: the page area takes the height, the button bar stays at the bottom, and a
/// page taller than its view scrolls instead of squeezing a group below its own boxes.
TEST_F(BasicSettingsTest, pagesTakeTheFormsHeightAndScrollRatherThanSqueeze)
{
    open();
    auto* bar = child<QWidget>("widget");
    auto* splitter = child<QWidget>("splitter");
    auto* list = child<QListWidget>("listWidget");
    auto* browse = child<QGroupBox>("groupBoxLibSearchIn");
    // Row 1 is the Libraries page, which holds the group measured below. Its geometry counts only
    // while the page is the one shown.
    list->setCurrentRow(1);
    // The larger size gives the page room, the smaller one is too low for it, so the page has to
    // scroll there while its groups keep their height.
    for (const QSize size : {QSize(900, 800), QSize(700, 360)}) {
        SCOPED_TRACE(size.height());
        form->resize(size);
        form->show();
        // Lets the layouts take up the new size. The heights read before that would be those of
        // the previous pass.
        QCoreApplication::processEvents();
        const int margins = form->layout()->contentsMargins().bottom() + form->layout()->contentsMargins().top();
        EXPECT_LE(bar->height(), bar->sizeHint().height() + 4) << "the bar takes no more than its buttons";
        // The splitter must get all that the bar leaves over. At a form height of 800 that is 800
        // less the bar, the margins and two gaps between the rows.
        EXPECT_GE(splitter->height(), form->height() - bar->height() - margins - 2 * form->layout()->spacing());
        EXPECT_GE(list->width(), list->sizeHintForColumn(0)) << "every page name can be read";
        EXPECT_GE(browse->height(), browse->minimumSizeHint().height());
        for (const char* box :
             {"checkBoxLibSearchInNames", "checkBoxLibSearchInKeywords", "checkBoxLibSearchInSerialNumbers"}) {
            auto* check = child<QCheckBox>(box);
            // geometry() is relative to the box's parent and contentsRect() to the group itself.
            // The two can be compared because the boxes are direct children of the group.
            EXPECT_TRUE(browse->contentsRect().contains(check->geometry())) << box;
            EXPECT_GE(check->height(), check->minimumSizeHint().height()) << box;
        }
    }
}

/// The language buttons are flags: each shows the picture of its language and names it in its tool tip.
/// Each language button shows its flag and, beside it, the language's name as the language writes it
/// (the same in every interface, so that a user finds their language in a foreign one); the tool tip
/// names it in the interface's language.
TEST_F(BasicSettingsTest, languageButtonsShowTheirFlagsAndOwnNames)
{
    open();
    EXPECT_EQ(child<QRadioButton>("radioButtonIntLanguageAuto")->text(), QStringLiteral("Auto"));
    // Each row ties a button to its tool tip and its caption. The tool tip is in the interface's
    // language, so these texts hold for an English interface.
    const struct
    {
        const char* button;
        const char* language;
        const char* name;
    } flags[] = {{"radioButtonIntLanguageEnglish", "English", "English"},
                 {"radioButtonIntLanguageGerman", "German", "Deutsch"},
                 {"radioButtonIntLanguagePolish", "Polish", "Polski"},
                 {"radioButtonIntLanguageRussian", "Russian", "Русский"},
                 {"radioButtonIntLanguageCroatian", "Croatian", "Hrvatski"},
                 {"radioButtonIntLanguageSlovakia", "Slovak", "Slovenčina"}};
    QSet<QRgb> looks;
    for (const auto& flag : flags) {
        SCOPED_TRACE(flag.button);
        auto* button = child<QRadioButton>(flag.button);
        // The caption is decoded as UTF-8 because some names lie outside Latin-1, such as the
        // Cyrillic one. The tool tips are plain ASCII.
        EXPECT_EQ(button->text(), QString::fromUtf8(flag.name));
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(flag.language));
        EXPECT_EQ(button->iconSize(), QSize(32, 32));
        // The picture is drawn at the button's icon size, so the fixed pixel positions below fall
        // into the same parts of each flag.
        const QImage picture = button->icon().pixmap(32, 32).toImage();
        ASSERT_FALSE(picture.isNull()) << "the flag's picture is among the form's resources";
        // Different flags: the colour in the middle of the upper half and of the lower half tell them apart.
        looks.insert(picture.pixel(16, 11) ^ (picture.pixel(16, 22) << 1) ^ (picture.pixel(6, 16) << 2));
    }
    // Six different values for six flags: if two buttons showed the same picture, the set would be
    // smaller.
    EXPECT_EQ(looks.size(), 6);
}

TEST_F(BasicSettingsTest, restoreDefaultAnsweredNoKeepsTheFormAndItsChanges)
{
    open();
    QSignalSpy changed(form.data(), &BasicSettings::signalSettingsChanged);
    child<QCheckBox>("checkBoxIntMouseReverseRollDirection")->click();
    // It is in place before the click, because the question blocks the click until it is answered.
    ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::No));
    child<QToolButton>("toolButtonRestoreDefault")->click();
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Restore default settings"));
    // No is the default button, so pressing Return by reflex does not wipe the settings.
    EXPECT_EQ(answerer.seen.first().defaultButton, QMessageBox::No);
    // Gives queued events a chance to run, so that the form is not judged still open merely
    // because nothing has been processed yet.
    QCoreApplication::processEvents();
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(pending(QStringLiteral("Mouse/Reverse roll direction")), QVariant(true));
    EXPECT_EQ(changed.count(), 0);
}

TEST_F(BasicSettingsTest, restoreDefaultAnsweredYesResetsTheStoreAndCloses)
{
    // A stored value other than the default, and not touched in the form. It proves that the reset
    // reaches the store and not just the edits on screen.
    scope.set("Update/Using unstable versions", true);
    open();
    QSignalSpy changed(form.data(), &BasicSettings::signalSettingsChanged);
    child<QCheckBox>("checkBoxIntMouseReverseRollDirection")->click();
    // One answerer serves two different boxes. The question has a Yes button and is confirmed with
    // it; the notice that follows has none, so its Ok is clicked.
    ModalAnswerer answerer([](QMessageBox* box) {
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        (yes ? yes : box->button(QMessageBox::Ok))->click();
    });
    child<QToolButton>("toolButtonRestoreDefault")->click();
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(answerer.seen.size(), 2);
    EXPECT_EQ(answerer.seen.at(1).text, QStringLiteral("Changes will be applied after program restart"));
    QTRY_VERIFY(form.isNull());
    // Both end on their defaults: the first was true in the store, the second was true only among
    // the form's pending changes, which must not be written on closing.
    EXPECT_FALSE(Settings::getInstance()->getValue(QStringLiteral("Update/Using unstable versions")).toBool());
    EXPECT_FALSE(Settings::getInstance()->getValue(QStringLiteral("Mouse/Reverse roll direction")).toBool());
}

TEST_F(BasicSettingsTest, filterNarrowsThePagesByTheirRegisteredTexts)
{
    open();
    auto* list = child<QListWidget>("listWidget");
    // Pages are filtered by hiding rows, not by removing them, so the row numbers stay the same as
    // in the full list.
    auto visibleRows = [list] {
        QList<int> rows;
        for (int row = 0; row < list->count(); ++row)
            if (!list->item(row)->isHidden())
                rows << row;
        return rows;
    };

    form->filterLine()->setText(QStringLiteral("bitmap"));
    EXPECT_EQ(visibleRows(), QList<int>({5}));
    // The selection moves along to the first page that is left, and the title follows it.
    // Otherwise the form would show a page missing from the list.
    EXPECT_EQ(list->currentRow(), 5);
    EXPECT_EQ(child<QLabel>("labelTitle")->text(), QStringLiteral("Sheet"));
    EXPECT_TRUE(form->filterLine()->isFound());

    form->filterLine()->clear();
    // Clearing the filter brings back all seven pages.
    EXPECT_EQ(visibleRows().size(), 7);
    EXPECT_FALSE(child<QStackedWidget>("stackedWidget")->isHidden());

    // The group title is not registered; a page name or a tooltip is never searched.
    for (const char* missing : {"Hardware", "Interface", "Indentation value", "Polish"}) {
        // The line is cleared first so that each word is tried from the full list and not from the
        // hidden rows of the word before.
        form->filterLine()->clear();
        form->filterLine()->setText(QString::fromLatin1(missing));
        EXPECT_TRUE(visibleRows().isEmpty()) << missing;
        // With no page left, the page area and the title are hidden too, and the line marks itself
        // as not found.
        EXPECT_TRUE(child<QStackedWidget>("stackedWidget")->isHidden()) << missing;
        EXPECT_TRUE(child<QLabel>("labelTitle")->isHidden()) << missing;
        EXPECT_FALSE(form->filterLine()->isFound()) << missing;
    }

    // Upper case finds the same texts, so the comparison ignores case. It also shows that the page
    // area comes back after a search without a result.
    form->filterLine()->setText(QStringLiteral("LANGUAGE"));
    EXPECT_EQ(visibleRows(), QList<int>({0}));
    EXPECT_FALSE(child<QStackedWidget>("stackedWidget")->isHidden());

    form->filterLine()->clear();
    // Starts on a page that the next filter hides. As row 6 is not among the matches 0 and 2, the
    // selection has to jump to the first of them.
    list->setCurrentRow(6);
    form->filterLine()->setText(QStringLiteral("proj"));
    EXPECT_EQ(visibleRows(), QList<int>({0, 2}));
    EXPECT_EQ(list->currentRow(), 0);
}

// ---- Interface and System

TEST_F(BasicSettingsTest, unknownLanguageChecksNoButtonAndAReleasedFlagRecordsItsNumber)
{
    // The stored list is read and just its current item changed, so the form meets a real list
    // with all its items and a single odd value.
    SelectionList language =
        Settings::getInstance()->getValue(QStringLiteral("Environment/Language")).value<SelectionList>();
    language.setCurrent(5);
    scope.set("Environment/Language", QVariant::fromValue(language));
    // Collecting has to begin before open(), because the message is logged while the form loads.
    zoktest::LogRecords log;
    open();
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Brak obsługi języka")), 1);
    EXPECT_EQ(child<QButtonGroup>("buttonGroupIntLanguage")->checkedButton(), nullptr);
    // Nothing is recorded for a value the form cannot show, so a later Apply leaves the stored one
    // as it is.
    EXPECT_FALSE(form->pendingChanges().contains(QStringLiteral("Environment/Language")));

    child<QRadioButton>("radioButtonIntLanguagePolish")->click();
    EXPECT_EQ(pendingList(QStringLiteral("Environment/Language")).getCurrent(), 90);
    // A click changes the current item alone; the list of choices goes back to the store
    // unchanged.
    EXPECT_EQ(pendingList(QStringLiteral("Environment/Language")).getSelectionList(), language.getSelectionList());
    EXPECT_FALSE(child<QLabel>("labelRestartInfo")->isHidden());
    child<QRadioButton>("radioButtonIntLanguageAuto")->click();
    EXPECT_EQ(pendingList(QStringLiteral("Environment/Language")).getCurrent(), 0);
    // The notice stays after a second choice. The form does not take it back, even when the user
    // moves on to another language.
    EXPECT_FALSE(child<QLabel>("labelRestartInfo")->isHidden());
}

TEST_F(BasicSettingsTest, releasedButtonsRecordTheirItemNumbers)
{
    open();
    // A button, the key it writes to and the item number expected there. The number is the item's
    // own, not the button's position in its group, as -1 and 30 for the update check show.
    struct Case
    {
        const char* button;
        QString key;
        int item;
    };
    const Case cases[] = {
        {"radioButtonIntToolboxNewTabConfirmPrevious", "Toolbox/Open new tab before close previous", 2},
        {"radioButtonSysUpdateCheckingMonth", "Update/The frequency of update check", 30},
        {"radioButtonSysUpdateCheckingNever", "Update/The frequency of update check", -1},
        {"radioButtonIntWindowToolbarsStyleTextOnly", "Window/Toolbars style", 1},
        {"radioButtonIntWindowToolbarsStyleTextBesideIcon", "Window/Toolbars style", 2},
        {"radioButtonIntMouseZoomInToCenterZoomOutToCenter", "Mouse/Zoom style", 2},
        {"radioButtonIntWindowDesignersTabPositionLeft", "Window/Designers tab position", 2},
        {"radioButtonSysErrorReportsAutomaticallySending", "System/Error handle/Sending raports", 1},
        {"radioButtonLibElementByCatalogNumber", "Library/Display name of the composition according to", 1},
        {"radioButtonLibSolutionsLocal", "Library/Sample solutions source", 2},
        {"radioButtonLibElideMiddle", "Library/Text tree elide mode", 2},
        {"radioButtonProRenamingDisable", "Project/Renaming project when saving file", 2},
        {"radioButtonProRenamingEnable", "Project/Renaming project when saving file", 1},
        {"radioButtonProExchangeDisable", "Project/Exchange composition mode", 0},
    };
    for (const Case& c : cases) {
        // click() works on pages that are not in front, since it needs an enabled button and not a
        // visible one. Rows with the same key replace each other's value, so each is checked right
        // after its click.
        child<QRadioButton>(c.button)->click();
        EXPECT_EQ(pendingList(c.key).getCurrent(), c.item) << c.button;
    }
    // None of the settings clicked above needs a restart, so the notice must still be hidden after
    // all of them.
    EXPECT_TRUE(child<QLabel>("labelRestartInfo")->isHidden());
}

TEST_F(BasicSettingsTest, turningReportsOffDisablesTheSendingChoiceAtOnce)
{
    open();
    child<QCheckBox>("checkBoxSysErrorReportingOff")->click();
    // The group is disabled in the same moment, without Apply, so the user sees at once that the
    // choice has no effect.
    EXPECT_FALSE(child<QGroupBox>("groupBoxSysErrorSendingReports")->isEnabled());
    EXPECT_EQ(pending(QStringLiteral("System/Error handle/Turn off")), QVariant(true));
    // Disabling the group must not count as a change of the choice inside it. The stored choice is
    // still there when reports are turned on again.
    EXPECT_FALSE(form->pendingChanges().contains(QStringLiteral("System/Error handle/Sending raports")));

    // The session box is on by default, so this click turns it off. Its delay then has no meaning
    // and is disabled, and the change needs a restart.
    child<QCheckBox>("checkBoxSysSessionsUseSession")->click();
    EXPECT_FALSE(child<QSpinBox>("spinBoxSysSessionAutoSaveDelay")->isEnabled());
    EXPECT_FALSE(child<QLabel>("labelRestartInfo")->isHidden());
}

TEST_F(BasicSettingsTest, opacityIsShownAsPercentAndKeepsTheStoredMinimum)
{
    open();
    auto* box = child<QSpinBox>("spinBoxIntGeneralDesignerMenuOpacity");
    // The stored value is a share of its maximum: 0.7 of 1.0 is shown as 70, and the step of the
    // box is shown in percent as well.
    EXPECT_EQ(box->value(), 70);
    EXPECT_EQ(box->singleStep(), 10);
    EXPECT_EQ(box->maximum(), 100);
    // The stored minimum 0.1 is 10 % of the maximum 1.
    EXPECT_EQ(box->minimum(), 10);

    // The way back divides by 100 and multiplies by the maximum: 55 becomes 0.55. The bounds and
    // the precision have to travel with it, since the whole object is written.
    box->setValue(55);
    TypeDouble opacity = pending(QStringLiteral("General/Designer menu opacity")).value<TypeDouble>();
    EXPECT_FLOAT_EQ(opacity.getValue(), 0.55f);
    EXPECT_FLOAT_EQ(opacity.getMin(), 0.1f);
    EXPECT_FLOAT_EQ(opacity.getMax(), 1.0f);
    EXPECT_EQ(opacity.getPrecision(), 1);

    // The box itself lifts 0 to its minimum of 10, so the recorded value is 0.1 and a menu that
    // cannot be seen is impossible to set.
    box->setValue(0);
    EXPECT_EQ(box->value(), 10);
    EXPECT_FLOAT_EQ(pending(QStringLiteral("General/Designer menu opacity")).value<TypeDouble>().getValue(), 0.1f);
}

TEST_F(BasicSettingsTest, plainNumberBoxesTakeTheStoredBoundsAndRecordTheWholeValue)
{
    // The arguments are value, minimum, maximum and step, as the checks below read them back. They
    // are unlike each other, so a mix-up of two of them would show.
    scope.set("General/History length", QVariant::fromValue(TypeInt(4, 2, 15, 3)));
    open();
    auto* box = child<QSpinBox>("spinBoxSysGeneralHistoryLength");
    EXPECT_EQ(box->minimum(), 2);
    EXPECT_EQ(box->maximum(), 15);
    EXPECT_EQ(box->value(), 4);
    EXPECT_EQ(box->singleStep(), 3);
    box->setValue(7);
    // Only the value may differ from what was stored. Recording a fresh TypeInt with just the 7
    // would lose the bounds for the next time the form opens.
    const TypeInt length = pending(QStringLiteral("General/History length")).value<TypeInt>();
    EXPECT_EQ(length.getValue(), 7);
    EXPECT_EQ(length.getMin(), 2);
    EXPECT_EQ(length.getMax(), 15);
    EXPECT_EQ(length.getScrollStep(), 3);

    auto* step = child<QDoubleSpinBox>("doubleSpinBoxSheKeyboardMoveStep");
    EXPECT_EQ(step->decimals(), 1);
    // The stored bound is a float, and 0.1 as a float is not exactly 0.1 as a double, hence the
    // tolerance.
    EXPECT_NEAR(step->minimum(), 0.1, 1e-6);
    step->setValue(2.5);
    EXPECT_FLOAT_EQ(pending(QStringLiteral("Sheets/Keyboard move step [mm]")).value<TypeDouble>().getValue(), 2.5f);
}

// ---- Project

TEST_F(BasicSettingsTest, unitsRecordTheirTypesAndRenamingItemsCheckTheirButtons)
{
    SelectionList renaming = Settings::getInstance()
                                 ->getValue(QStringLiteral("Project/Renaming project when saving file"))
                                 .value<SelectionList>();
    // Item 2 belongs to the button that disables renaming, the same pairing that a click on it
    // records.
    renaming.setCurrent(2);
    scope.set("Project/Renaming project when saving file", QVariant::fromValue(renaming));
    open();
    EXPECT_TRUE(child<QRadioButton>("radioButtonProRenamingDisable")->isChecked());

    // The numbers are the unit types the buttons must record. They do not follow the order of the
    // buttons, so they cannot be worked out from it.
    const QPair<const char*, int> units[] = {{"radioButtonProUnitm", 3},
                                             {"radioButtonProUnitcm", 1},
                                             {"radioButtonProUnitkm", 5},
                                             {"radioButtonProUnitinch", 4}};
    for (const auto& unit : units) {
        child<QRadioButton>(unit.first)->click();
        // The key holds a Unit object and not a selection list, so it is read with its own type.
        EXPECT_EQ(pending(QStringLiteral("Project/Units of length")).value<Unit>().getType(), unit.second)
            << unit.first;
    }
}

TEST_F(BasicSettingsTest, exchangeItemTwoIsLoggedAndItsButtonHidden)
{
    SelectionList mode =
        Settings::getInstance()->getValue(QStringLiteral("Project/Exchange composition mode")).value<SelectionList>();
    // Item 2 is the one whose button the form hides. It is stored here to see what the form does
    // when the setting still holds it.
    mode.setCurrent(2);
    scope.set("Project/Exchange composition mode", QVariant::fromValue(mode));
    zoktest::LogRecords log;
    open();
    // This is logged as information and not as an error, unlike an unknown language or shading.
    EXPECT_EQ(log.count(EMessage::INFO, QStringLiteral("ProExchangeEnableMulti")), 1);
    EXPECT_TRUE(child<QRadioButton>("radioButtonProExchangeEnableMulti")->isHidden());
    // Neither of the two visible buttons takes the place of the hidden one, so the form does not
    // claim a mode that is not stored.
    EXPECT_FALSE(child<QRadioButton>("radioButtonProExchangeDisable")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("radioButtonProExchangeEnableSingle")->isChecked());
}

TEST_F(BasicSettingsTest, fontFamilyTheListDoesNotOfferRecordsNothing)
{
    VariantSelectionList fonts =
        Settings::getInstance()->getValue(QStringLiteral("Project/Default font")).value<VariantSelectionList>();
    // The stored family is one that no system is expected to have, so that the font list cannot
    // offer it.
    fonts.setCurrent(QStringLiteral("No Such Family 76"));
    scope.set("Project/Default font", QVariant::fromValue(fonts));
    open();
    // -1 means that no font is chosen. Falling back to the first font would record it, and Apply
    // would then replace the stored family without the user's doing.
    EXPECT_EQ(child<QFontComboBox>("fontComboBoxProDefaultFont")->currentIndex(), -1);
    EXPECT_FALSE(form->pendingChanges().contains(QStringLiteral("Project/Default font")));
}

TEST_F(BasicSettingsTest, thumbnailGroupEnablesItsSizes)
{
    open();
    auto* group = child<QGroupBox>("groupBoxProSaveThumbnailsWithProject");
    // The stored default is off.
    EXPECT_FALSE(group->isChecked());
    EXPECT_FALSE(child<QSpinBox>("spinBoxProThumbnailProjectHeight")->isEnabled());
    // Setting the group's check mark enables its children at once and records the switch, as a
    // click by the user would.
    group->setChecked(true);
    EXPECT_TRUE(child<QSpinBox>("spinBoxProThumbnailProjectHeight")->isEnabled());
    EXPECT_TRUE(child<QLabel>("labelPro_4")->isEnabled());
    EXPECT_EQ(pending(QStringLiteral("Project/Save thumbnails when saving project")), QVariant(true));
    // The size is loaded and shown even though the group was off when the form opened.
    EXPECT_EQ(child<QSpinBox>("spinBoxProThumbnailProjectWidth")->value(), 640);
}

// ---- Sheet

TEST_F(BasicSettingsTest, hardwareAccelerationKeepsExactlyOneBoxChecked)
{
    open();
    // Three check boxes that act like radio buttons. The form has to keep them exclusive itself,
    // and their setting is a single number: 0 for none, 2 for the bitmap.
    auto* none = child<QCheckBox>("checkBoxSheHardwareAccelerationNone");
    auto* queries = child<QCheckBox>("checkBoxSheHardwareAccelerationOccQueries");
    auto* bitmap = child<QCheckBox>("checkBoxSheHardwareAccelerationBitmap");
    none->click();
    EXPECT_TRUE(none->isChecked());
    EXPECT_FALSE(queries->isChecked());
    EXPECT_FALSE(bitmap->isChecked());
    EXPECT_EQ(pending(QStringLiteral("Sheets/Hardware acceleration")).value<TypeInt>().getValue(), 0);

    // A check box clears itself when it is clicked again. The form must set the mark back, as
    // otherwise no box would be checked and no value would match the display.
    none->click();
    EXPECT_TRUE(none->isChecked());
    EXPECT_EQ(pending(QStringLiteral("Sheets/Hardware acceleration")).value<TypeInt>().getValue(), 0);

    bitmap->click();
    EXPECT_FALSE(none->isChecked());
    EXPECT_TRUE(bitmap->isChecked());
    EXPECT_EQ(pending(QStringLiteral("Sheets/Hardware acceleration")).value<TypeInt>().getValue(), 2);
}

TEST_F(BasicSettingsTest, hardwareAccelerationOfNoBoxLeavesOcclusionQueriesAndRecordsNothing)
{
    // The value 3 lies above the stored maximum of 2, and none of the three boxes stands for it.
    scope.set("Sheets/Hardware acceleration", QVariant::fromValue(TypeInt(3, 0, 2, 1)));
    open();
    EXPECT_TRUE(child<QCheckBox>("checkBoxSheHardwareAccelerationOccQueries")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("checkBoxSheHardwareAccelerationNone")->isChecked());
    EXPECT_FALSE(child<QCheckBox>("checkBoxSheHardwareAccelerationBitmap")->isChecked());
    // The checked box is merely what is left showing. Nothing is recorded, so opening the form and
    // applying it does not change the stored number.
    EXPECT_FALSE(form->pendingChanges().contains(QStringLiteral("Sheets/Hardware acceleration")));
}

// ---- Designer 3D and Electric scheme

TEST_F(BasicSettingsTest, percentBoxesShowShareOfTheMaximumAndRefuseValuesBelowTheMinimum)
{
    // The arguments are value, minimum, maximum, precision and step. With a maximum of 1 the value
    // 0.4 is shown as 40 and the step 0.01 as 1.
    scope.set("Designer3D/Transparency value", QVariant::fromValue(TypeDouble(0.4f, 0.0f, 1.0f, 2, 0.01f)));
    open();
    auto* transparency = child<QDoubleSpinBox>("doubleSpinBox3DTransparencyPercent");
    EXPECT_EQ(transparency->decimals(), 1);
    EXPECT_NEAR(transparency->value(), 40.0, 1e-9);
    EXPECT_NEAR(transparency->singleStep(), 1.0, 1e-6);
    // 12.5 % is 0.125 of the maximum, one digit finer than the stored precision of 2. The value
    // must not be rounded to it, and the precision stays 2.
    transparency->setValue(12.5);
    const TypeDouble stored = pending(QStringLiteral("Designer3D/Transparency value")).value<TypeDouble>();
    EXPECT_FLOAT_EQ(stored.getValue(), 0.125f);
    EXPECT_EQ(stored.getPrecision(), 2);

    // Quality runs from 50 to 100: 30 % would lie below the stored minimum.
    auto* quality = child<QDoubleSpinBox>("doubleSpinBox3DQuality");
    // The maximum is 100 here, so the percentage equals the stored number: 50 to 100 in the box is
    // 50 to 100 in the store.
    EXPECT_NEAR(quality->value(), 100.0, 1e-9);
    EXPECT_NEAR(quality->minimum(), 50.0, 1e-9);
    // The spin box raises 30 to its minimum, so the slot sees 50 and that is what gets recorded.
    quality->setValue(30);
    EXPECT_NEAR(quality->value(), 50.0, 1e-9);
    EXPECT_FLOAT_EQ(pending(QStringLiteral("Designer3D/Quality")).value<TypeDouble>().getValue(), 50.0f);
    EXPECT_FALSE(child<QLabel>("labelRestartInfo")->isHidden());

    // The percent of volume has the maximum 100: the stored number itself.
    auto* volume = child<QDoubleSpinBox>("doubleSpinBox3DPercentCompositionsDifiningSmallElement");
    // The stored value is a float, which is why the comparison allows a small difference after its
    // conversion to double.
    EXPECT_NEAR(volume->value(), 5.0, 1e-4);
    EXPECT_NEAR(volume->singleStep(), 0.1, 1e-4);
    EXPECT_EQ(child<QDoubleSpinBox>("doubleSpinBox3DMaximalDimensionSmallElements")->decimals(), 0);
}

TEST_F(BasicSettingsTest, wholeNumbersCutAFractionOff)
{
    open();
    // The slot is called by name with a fraction that the box might round first. 17.9 must become
    // 17 and not 18. The assertion also fails if the slot is renamed, since invokeMethod then
    // finds nothing.
    ASSERT_TRUE(QMetaObject::invokeMethod(form.data(), "on_doubleSpinBox3DGeneralAnimationFramesPerSecond_valueChanged",
                                          Q_ARG(double, 17.9)));
    EXPECT_EQ(pending(QStringLiteral("General/Frames per second")).value<TypeInt>().getValue(), 17);
    ASSERT_TRUE(QMetaObject::invokeMethod(form.data(), "on_doubleSpinBox3DDisableOptimalizationDelay_valueChanged",
                                          Q_ARG(double, 999.99)));
    // 999.99 is as close to 1000 as the second case gets, and it is still cut to 999.
    EXPECT_EQ(pending(QStringLiteral("Designer3D/Disable optimalization delay[ms]")).value<TypeInt>().getValue(), 999);
}

TEST_F(BasicSettingsTest, unknownShadingIsLoggedAndAReleasedButtonShowsTheNotice)
{
    SelectionList shading =
        Settings::getInstance()->getValue(QStringLiteral("Designer3D/Shading")).value<SelectionList>();
    // Item 2 has no button in the shading group, so the form can only log it and leave the group
    // without a choice.
    shading.setCurrent(2);
    scope.set("Designer3D/Shading", QVariant::fromValue(shading));
    zoktest::LogRecords log;
    open();
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Brak obsługi Designer 3D shading")), 1);
    EXPECT_EQ(child<QButtonGroup>("buttonGroup3DShading")->checkedButton(), nullptr);
    // A choice made by hand works normally after that: it records its item and shows the notice,
    // as the shading needs a restart.
    child<QRadioButton>("radioButton3DShadingFlat")->click();
    EXPECT_EQ(pendingList(QStringLiteral("Designer3D/Shading")).getCurrent(), 0);
    EXPECT_FALSE(child<QLabel>("labelRestartInfo")->isHidden());
}

TEST_F(BasicSettingsTest, backgroundStyleEnablesItsControls)
{
    open();
    auto* style = child<QComboBox>("comboBox3DBackgroundStyle");
    // For one position of the style list, which groups of controls must be usable: first colour,
    // second colour, gradient method, and the three controls of the image.
    struct Case
    {
        int index;
        bool first, second, gradient, image;
    };
    for (const Case& c :
         {Case{1, true, true, true, false}, Case{2, false, false, false, true}, Case{0, true, false, false, false}}) {
        // setCurrentIndex signals only a real change. Position 0 comes after 2, so that step is
        // certain to be one and its slot runs.
        style->setCurrentIndex(c.index);
        EXPECT_EQ(child<ColorButton>("pushButton3DBackgroundFirstColor")->isEnabled(), c.first) << c.index;
        EXPECT_EQ(child<ColorButton>("pushButton3DBackgroundSecColor")->isEnabled(), c.second) << c.index;
        EXPECT_EQ(child<QComboBox>("comboBox3DBackgroundGradientFillMethod")->isEnabled(), c.gradient) << c.index;
        EXPECT_EQ(child<QLineEdit>("lineEdit3DBacgroundImagePath")->isEnabled(), c.image) << c.index;
        EXPECT_EQ(child<QToolButton>("toolButton3dBackgroundOpenPath")->isEnabled(), c.image) << c.index;
        EXPECT_EQ(child<QComboBox>("comboBox3DBackgroundImageFillMethod")->isEnabled(), c.image) << c.index;
        // The style is stored as a plain number, the position in the list, and not as a
        // SelectionList like most other choices.
        EXPECT_EQ(pending(QStringLiteral("Designer3D/Background style")), QVariant(c.index));
        EXPECT_TRUE(child<QLabel>("label3DBackgroundFristColor")->isEnabled());
    }
}

TEST_F(BasicSettingsTest, cancelledImageChooserKeepsTheImage)
{
    // Native dialogs are not Qt widgets and cannot be answered from the test. This makes Qt show
    // its own.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The form shows this path as it is stored; the file is not expected to exist.
    scope.set("Designer3D/Background image", QStringLiteral("/pictures/sky.png"));
    open();
    // The chooser's button is enabled only in the image style, and a click on a disabled button
    // does nothing.
    child<QComboBox>("comboBox3DBackgroundStyle")->setCurrentIndex(2);
    {
        // An empty name makes the answerer cancel the dialog. It lives just for this block, so
        // that it cannot touch a later one.
        zoktest::FileDialogAnswerer cancel{QString()};
        child<QToolButton>("toolButton3dBackgroundOpenPath")->click();
        // Proves that the dialog did open. Without this the unchanged path would say nothing about
        // cancelling.
        EXPECT_EQ(cancel.seen, 1);
    }
    EXPECT_EQ(child<QLineEdit>("lineEdit3DBacgroundImagePath")->text(), QStringLiteral("/pictures/sky.png"));
    EXPECT_FALSE(form->pendingChanges().contains(QStringLiteral("Designer3D/Background image")));
}

TEST_F(BasicSettingsTest, predefinedSchemeStylesSetAndRecordTheNineColours)
{
    // The buttons, the keys and the colours are three lists in the same order. Position 1, for
    // example, is the grid in all of them, so an insertion has to be made in each.
    const char* buttons[] = {"pushButtonEleBgColor", "pushButtonEleGrid",         "pushButtonEleElements",
                             "pushButtonEleWires",   "pushButtonEleText",         "pushButtonEleNodes",
                             "pushButtonEleBlocks",  "pushButtonEleHilightColor", "pushButtonEleSelectionColor"};
    const QStringList keys = {
        "Electric scheme.Background color", "Electric scheme.Grid color",    "Electric scheme.Elements color",
        "Electric scheme.Wires color",      "Electric scheme.Text color",    "Electric scheme.Nodes color",
        "Electric scheme.Blocks color",     "Electric scheme.Hilight color", "Electric scheme.SelectionColor"};
    const QList<QColor> light = {{255, 255, 255}, {230, 230, 230}, {0, 0, 0},   {0, 0, 200}, {0, 0, 0},
                                 {0, 0, 200},     {0, 0, 0},       {0, 200, 0}, {255, 0, 0}};
    open();
    auto* styles = child<QComboBox>("comboBoxElePredefinedStyles");
    // Reads the colours from the buttons in the order above, so the result can be compared with a
    // list of colours as a whole.
    auto shown = [&] {
        QList<QColor> colors;
        for (const char* name : buttons)
            colors << child<ColorButton>(name)->getColor();
        return colors;
    };

    // The stored style is dark: the list starts there.
    EXPECT_EQ(styles->currentIndex(), 2);
    // Position 1 is the light style. Choosing it must both repaint the nine buttons and record the
    // nine colours.
    styles->setCurrentIndex(1);
    EXPECT_EQ(shown(), light);
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_EQ(pending(keys.at(i)).value<QColor>(), light.at(i)) << keys.at(i).toStdString();

    // The dark colours are the built-in defaults.
    styles->setCurrentIndex(2);
    EXPECT_EQ(pendingList(QStringLiteral("Electric scheme.Predefined style")).getCurrent(), 2);
    for (int i = 0; i < keys.size(); ++i) {
        // Nothing has been applied, so the store still holds its own colours, and the dark style
        // must give back exactly those.
        EXPECT_EQ(pending(keys.at(i)).value<QColor>(), Settings::getInstance()->getValue(keys.at(i)).value<QColor>())
            << keys.at(i).toStdString();
        EXPECT_EQ(shown().at(i), pending(keys.at(i)).value<QColor>());
    }

    // Goes back to light, so that the picked colour is seen to change one of nine known colours.
    styles->setCurrentIndex(1);
    // A colour picked while "light" is chosen makes the style user-defined without running the list's slot.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    {
        zoktest::WidgetAnswerer pick(zoktest::WidgetAnswerer::chooseColor(QColor(12, 34, 56)));
        child<ColorButton>("pushButtonEleGrid")->click();
    }
    // Position 0 stands for the user's own colours. If the list's slot ran for it, the other eight
    // colours could be set anew, so they are compared below.
    EXPECT_EQ(styles->currentIndex(), 0);
    EXPECT_EQ(pendingList(QStringLiteral("Electric scheme.Predefined style")).getCurrent(), 0);
    QList<QColor> expected = light;
    // Position 1 is the grid, the one button that was clicked. The rest must stay light, both on
    // the buttons and among the pending changes.
    expected[1] = QColor(12, 34, 56);
    EXPECT_EQ(shown(), expected);
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_EQ(pending(keys.at(i)).value<QColor>(), expected.at(i)) << keys.at(i).toStdString();
}

// ---- Libraries: the two paths

TEST_F(BasicSettingsTest, libraryPathsNeedAnExistingFileAndAnExistingFolder)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("libs")));
    QFile file(folder.filePath(QStringLiteral("bonds.ycb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Relative names are resolved against the current folder, so it is moved to where the file and
    // the folder were made. TearDown moves it back.
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    open();
    // The arguments of this signal are read by position below: 0 is the message, 1 is empty here
    // and 2 is the title.
    QSignalSpy warnings(UserInfo::getInstance(), &UserInfo::sigShowMessageWarn);
    auto* bonds = child<QLineEdit>("lineEditLibBondsFilePath");
    auto* libraries = child<QLineEdit>("lineEditLibDirPath");
    // The stored path is what a refused line falls back to as long as nothing has been accepted.
    const QString storedBonds = Settings::getInstance()->getValue(bondsKey).toString();
    const QString storedLibraries = Settings::getInstance()->getValue(libraryDirKey).toString();

    // A missing file, and a folder where a file belongs, are refused and the line shows the stored path.
    for (const QString& refused : {QStringLiteral("missing.ycb"), QStringLiteral("libs"), QString()}) {
        warnings.clear();
        // Typing ends with Return, which makes the form check the path. The empty text is refused
        // like a missing file.
        typeInto(bonds, refused);
        ASSERT_EQ(warnings.count(), 1) << refused.toStdString();
        EXPECT_EQ(warnings.at(0).at(0).toString(), QStringLiteral("File %1 does not exist").arg(refused));
        EXPECT_EQ(warnings.at(0).at(1).toString(), QString());
        EXPECT_EQ(warnings.at(0).at(2).toString(), QStringLiteral("Changing settings"));
        EXPECT_EQ(bonds->text(), storedBonds);
        // The line is reset and nothing is recorded, so Apply cannot write a path that was
        // refused.
        EXPECT_FALSE(form->pendingChanges().contains(bondsKey));
    }
    // Refused edits change nothing, so they must not announce a restart either.
    EXPECT_TRUE(child<QLabel>("labelRestartInfo")->isHidden());

    // A file where the library folder belongs is refused as well.
    warnings.clear();
    // The file does exist, which shows that existence is not enough: the library path must be a
    // folder.
    typeInto(libraries, QStringLiteral("bonds.ycb"));
    ASSERT_EQ(warnings.count(), 1);
    EXPECT_EQ(warnings.at(0).at(0).toString(), QStringLiteral("Directory bonds.ycb does not exist"));
    EXPECT_EQ(libraries->text(), storedLibraries);
    EXPECT_FALSE(form->pendingChanges().contains(libraryDirKey));

    // Relative names are recorded as absolute native paths; the lines keep the typed text.
    warnings.clear();
    typeInto(libraries, QStringLiteral("libs"));
    typeInto(bonds, QStringLiteral("bonds.ycb"));
    EXPECT_EQ(warnings.count(), 0);
    // The line still says "libs" while the pending change holds the full path, so the setting no
    // longer depends on the folder the program is started in.
    EXPECT_EQ(libraries->text(), QStringLiteral("libs"));
    EXPECT_EQ(pending(libraryDirKey).toString(),
              QDir::toNativeSeparators(QDir(folder.path()).absoluteFilePath("libs")));
    EXPECT_EQ(pending(bondsKey).toString(), QDir::toNativeSeparators(file.fileName()));
    EXPECT_FALSE(child<QLabel>("labelRestartInfo")->isHidden());

    // After an accepted edit a refused one brings back the accepted text, not the stored one.
    typeInto(libraries, QStringLiteral("nowhere"));
    // The line now shows the full path that was recorded, neither the typed "libs" nor the path in
    // the store.
    EXPECT_EQ(libraries->text(), pending(libraryDirKey).toString());
}

TEST_F(BasicSettingsTest, choosersChangeNothingWhenCancelledAndRecordAChosenFile)
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("chosen.ycb")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    open();
    auto* bonds = child<QLineEdit>("lineEditLibBondsFilePath");
    auto* libraries = child<QLineEdit>("lineEditLibDirPath");
    // Remembers the shown texts, since the stored paths differ from one machine to another.
    const QString bondsBefore = bonds->text();
    const QString librariesBefore = libraries->text();
    {
        zoktest::FileDialogAnswerer cancel{QString()};
        child<QToolButton>("toolButtonLibBondsFilePathBrowse")->click();
        child<QToolButton>("toolButtonLibLibrariesDirBrowse")->click();
        // Two dialogs were opened and cancelled, one for each button, so neither click went
        // unnoticed.
        EXPECT_EQ(cancel.seen, 2);
    }
    EXPECT_EQ(bonds->text(), bondsBefore);
    EXPECT_EQ(libraries->text(), librariesBefore);
    EXPECT_FALSE(form->pendingChanges().contains(bondsKey));
    EXPECT_FALSE(form->pendingChanges().contains(libraryDirKey));
    EXPECT_TRUE(child<QLabel>("labelRestartInfo")->isHidden());

    {
        // Now the dialog is answered with an existing file. Just the chooser for the file is
        // tried, not the one for the folder.
        zoktest::FileDialogAnswerer choose{file.fileName()};
        child<QToolButton>("toolButtonLibBondsFilePathBrowse")->click();
        EXPECT_EQ(choose.seen, 1);
    }
    // A chosen path appears in the line in its native form, the same text that is recorded. A
    // typed name, by contrast, is left in the line as it was typed.
    EXPECT_EQ(bonds->text(), QDir::toNativeSeparators(file.fileName()));
    EXPECT_EQ(pending(bondsKey).toString(), QDir::toNativeSeparators(file.fileName()));
    EXPECT_FALSE(child<QLabel>("labelRestartInfo")->isHidden());
}

// ---- failures of the store

TEST_F(BasicSettingsTest, applyThatCannotWriteKeepsTheFormAndItsChanges)
{
    open();
    QSignalSpy changed(form.data(), &BasicSettings::signalSettingsChanged);
    QSignalSpy errors(UserInfo::getInstance(), &UserInfo::sigShowMessageError);
    child<QCheckBox>("checkBoxIntMouseReverseRollDirection")->click();
    // A snapshot of what Apply will try to write. The hash is compared as a whole at the end, so a
    // single lost or changed entry would be noticed.
    const QHash<QString, QVariant> before = form->pendingChanges();
    // The write is meant to fail, but the keys are noted all the same so that the scope puts them
    // back whatever happens. Should the write succeed, other tests would otherwise see these
    // values.
    for (const QString& key : before.keys())
        scope.restoreLater(key);

    // The click runs while the store cannot be written. The file is back before the checks below,
    // so a failing check does not leave the store damaged.
    withUnwritableStore([this] { child<QToolButton>("toolButtonApply")->click(); });

    QCoreApplication::processEvents();
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(changed.count(), 0);
    ASSERT_EQ(errors.count(), 1);
    // The error must name a key, but any of the pending ones will do, as a QHash has no fixed
    // order and the first failure is not known beforehand.
    bool namesAKey = false;
    for (const QString& key : before.keys())
        namesAKey = namesAKey || errors.at(0).at(0).toString().contains(key);
    EXPECT_TRUE(namesAKey) << errors.at(0).at(0).toString().toStdString();
    // The changes are all still there, so the user can try again or cancel, and no listener was
    // told of new settings.
    EXPECT_EQ(form->pendingChanges(), before);
}

TEST_F(BasicSettingsTest, restoreDefaultThatCannotWriteKeepsTheFormAndItsChanges)
{
    open();
    QSignalSpy changed(form.data(), &BasicSettings::signalSettingsChanged);
    QSignalSpy errors(UserInfo::getInstance(), &UserInfo::sigShowMessageError);
    child<QCheckBox>("checkBoxIntMouseReverseRollDirection")->click();
    const QHash<QString, QVariant> before = form->pendingChanges();

    // Yes confirms the question. If a restart notice followed as well, the answerer would see a
    // second box, and the count of one below rules that out.
    ModalAnswerer answerer(ModalAnswerer::clickButton(QMessageBox::Yes));
    withUnwritableStore([this] { child<QToolButton>("toolButtonRestoreDefault")->click(); });

    QCoreApplication::processEvents();
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(errors.count(), 1);
    // A reset that failed must not throw away the user's edits either. They are compared with the
    // state before the click.
    EXPECT_EQ(form->pendingChanges(), before);
}

// ---- stored values of the wrong kind

TEST_F(BasicSettingsTest, wrongKindsOfStoredValuesOpenTheFormWithDefaults)
{
    // Settings stored as a bare switch or colour. For these the form itself has to notice the
    // wrong kind, use its default and log one warning with the key.
    const QStringList plainKeys = {"Mouse/Reverse roll direction",
                                   "Confirmation messages showing/Quit",
                                   "Confirmation messages showing/Project close",
                                   "Confirmation messages showing/Project save",
                                   "Confirmation messages showing/Designer close",
                                   "Window/Don't show waiting widget",
                                   "General/ Show designer menu",
                                   "Update/Using unstable versions",
                                   "Sessions/Use session system",
                                   "System/Error handle/Turn off",
                                   "Library/Use of priorities when searching the library",
                                   "Library/Group search results",
                                   "Library/Sort results in alphabetical order",
                                   "Library/Search in name",
                                   "Library/Search in keywords",
                                   "Library/Search in serial number",
                                   "Library/Show hidden composition",
                                   "Library/Show hidden library",
                                   "Library/Show miniature",
                                   "Library/Show information about errors",
                                   "Library/Pop up tips",
                                   "Project/Don't show the dialog to create a new project",
                                   "Project/Work with 3D view",
                                   "Project/Save thumbnails when saving project",
                                   "Sheets/Print(or export to PDF) projection as a bitmap",
                                   "Sheets/Enable dimensioning zoom",
                                   "Designer3D/Enable antialising",
                                   "Designer3D/Display outlines",
                                   "General/Enable animations",
                                   "Designer3D/Bounding box selection",
                                   "Designer3D/Enable front frame buffer",
                                   "Electric scheme/Draw longer segment of wire firstly",
                                   "Electric scheme/Show bounding rects",
                                   "Electric scheme/Draw electric ID",
                                   "Designer3D/Background first color",
                                   "Designer3D/Background second color",
                                   "Electric scheme.Background color",
                                   "Electric scheme.Grid color",
                                   "Electric scheme.Elements color",
                                   "Electric scheme.Nodes color",
                                   "Electric scheme.Wires color",
                                   "Electric scheme.Text color",
                                   "Electric scheme.Blocks color",
                                   "Electric scheme.Hilight color",
                                   "Electric scheme.SelectionColor"};
    // Settings stored as objects with bounds or a list of choices. The log may hold an error or a
    // warning for them, and more than one, so the check below asks for at least one.
    const QStringList typedKeys = {"Environment/Language",
                                   "Mouse/Zoom style",
                                   "Toolbox/Open new tab before close previous",
                                   "Window/Toolbars style",
                                   "Window/Designers tab position",
                                   "General/Designer menu opacity",
                                   "Update/The frequency of update check",
                                   "Sessions/Auto save delay",
                                   "General/History length",
                                   "System/Error handle/Sending raports",
                                   "Library/Sample solutions source",
                                   "Library/Display name of the composition according to",
                                   "Library/Text tree indentation",
                                   "Library/Text tree elide mode",
                                   "Project/Default font",
                                   "Project/Default font size",
                                   "Project/Units of length",
                                   "Project/Thumbnail project height",
                                   "Project/Thumbnail project width",
                                   "Project/Renaming project when saving file",
                                   "Project/Exchange composition mode",
                                   "Sheets/Keyboard move step [mm]",
                                   "Sheets/Hardware acceleration",
                                   "Sheets/Dimensioning zoom - hiding delay[ms]",
                                   "Sheets/Dimensioning zoom - showing delay[ms]",
                                   "Designer3D/Keyboard move step [mm]",
                                   "Designer3D/Quality",
                                   "Designer3D/Transparency value",
                                   "General/Frames per second",
                                   "General/Frames per animation",
                                   "Designer3D/Shading",
                                   "Designer3D/Disable optimalization delay[ms]",
                                   "Designer3D/Percent of compositions volume defining the small element [%]",
                                   "Designer3D/Maximal dimension of small elements [mm]",
                                   "Designer3D/Group electric symbols together with compositions",
                                   "Designer3D/Set electric symbols after merge compositions",
                                   "Electric scheme/Keyboard move step",
                                   "Electric scheme/Grid level",
                                   "Electric scheme.Predefined style"};
    // Positions of the background lists: a word or a list is no number, a large number selects nothing.
    const QStringList numberKeys = {"Designer3D/Background style", "Designer3D/Background gradient fill method",
                                    "Designer3D/Background image fill method"};
    // A word, a list and a number. For the switches, colours and typed keys all three are wrong;
    // the keys of list positions accept the number, and the paths accept all but the list.
    const QVariant wrongKinds[] = {QVariant(QStringLiteral("junk")), QVariant(QStringList{"a", "b"}), QVariant(123456)};

    // The collector must join the log while "System/Error handle/Turn off" still holds its default: the
    // logger asks that key once per process, and a stored word or number there reads as "turned off".
    ASSERT_TRUE(zoktest::LogRecords().available());
    // Each round overwrites all the keys with one wrong value, opens a form on them and closes it
    // again.
    for (const QVariant& wrong : wrongKinds) {
        for (const QString& key : plainKeys + typedKeys + numberKeys + QStringList{bondsKey, libraryDirKey})
            scope.set(key, wrong);
        // A new collector for each round, made after the values are stored and before the form
        // opens, so that it counts the messages of this one loading.
        zoktest::LogRecords log;
        ASSERT_TRUE(log.available());
        open();
        // Exactly one warning: none would mean the wrong value was taken silently, two that the
        // key was read twice.
        for (const QString& key : plainKeys)
            EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("klucz: ") + key), 1) << key.toStdString();
        // The store itself hands typed keys their defaults.
        for (const QString& key : typedKeys)
            EXPECT_GE(log.count(EMessage::ERR, QStringLiteral("klucz: ") + key) +
                          log.count(EMessage::WARN, QStringLiteral("klucz: ") + key),
                      1)
                << key.toStdString();
        // 123456 is of the right kind for a list position, so it brings no warning even though no
        // such position exists. The word and the list each bring one.
        for (const QString& key : numberKeys)
            EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("klucz: ") + key),
                      wrong.userType() == QMetaType::Int ? 0 : 1)
                << key.toStdString();
        // One colour stands for the rest: the nodes show their default green instead of a colour
        // made from junk.
        EXPECT_EQ(child<ColorButton>("pushButtonEleNodes")->getColor(), QColor(0, 255, 0));
        // Defaults shown: the session box is on, the opacity box at 70 %, the units millimetres.
        EXPECT_TRUE(child<QCheckBox>("checkBoxSysSessionsUseSession")->isChecked());
        EXPECT_FALSE(child<QCheckBox>("checkBoxIntMouseReverseRollDirection")->isChecked());
        // The typed value falls back as a whole object, with its maximum, so the percentage can
        // still be worked out and gives 70.
        EXPECT_EQ(child<QSpinBox>("spinBoxIntGeneralDesignerMenuOpacity")->value(), 70);
        EXPECT_TRUE(child<QRadioButton>("radioButtonProUnitmm")->isChecked());
        // A list is no path; a word or a number may be one.
        if (wrong.userType() == QMetaType::QStringList)
            EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("klucz: ") + bondsKey), 1);
        else
            EXPECT_EQ(child<QLineEdit>("lineEditLibBondsFilePath")->text(), wrong.toString());
        // The form must be gone before the next round stores other values and lets open() replace
        // the pointer.
        delete form.data();
    }
}

} // namespace
