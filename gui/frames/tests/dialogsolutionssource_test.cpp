/*
 * Checks when the solutions source chooser answers from the settings alone and when it has to show
 * its dialog, and what it stores afterwards. The fixture points the program at a temporary folder
 * and switches the interface to Polish. A test then writes a stored choice, starts an answerer
 * that records and operates the dialog, and only then asks a new dialog object for the source.
 * Program path, language and stored choice are shared by the whole process, so the fixture puts
 * them back in a fixed order. The last test looks at the form alone and needs none of this.
 */
#include "gui/frames/solutionsViewer/dialogsolutionssource.h"

#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"
#include "testsupport/logrecords.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/settingsscope.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Holds the remembered choice. In the cases below 0 means nothing remembered, 1 the network and 2
// the local source.
const QString SOURCE_KEY = QStringLiteral("Library/Sample solutions source");

// Asks the settings again on each call, so a test sees what the dialog wrote and not a list it
// holds itself.
int storedSource()
{
    return Settings::getInstance()->getValue(SOURCE_KEY).value<SelectionList>().getCurrent();
}

/// A program folder of its own and a Polish interface; with `installed` it holds a folder "solutions"
/// with one solution in it, so that local solutions count as installed.
class SolutionsSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programDir.isValid());
        savedProgram = System::getInstance()->getExecuteFilePath();
        // No file "ZOK2" is created. The path matters because its folder becomes the program
        // folder, the place where install() puts "solutions".
        System::getInstance()->initialize(QFile::encodeName(programDir.filePath(QStringLiteral("ZOK2"))).constData());
        SelectionList language =
            Settings::getInstance()->getValue(QStringLiteral("Environment/Language")).value<SelectionList>();
        // Just the current item of the stored list is changed, so the value written back keeps the
        // rest of the list.
        language.setCurrent(QLocale::Polish);
        settings.set("Environment/Language", QVariant::fromValue(language));
        // Has to follow the write above, because the language is taken from the settings.
        System::getInstance()->initLocale();
        // The dialog writes this key itself, past the settings scope, so the scope is told
        // beforehand to restore it.
        settings.restoreLater(SOURCE_KEY);
    }

    // Runs before the members are destroyed, so the program has its old path again when the
    // temporary folder is deleted.
    void TearDown() override { System::getInstance()->initialize(QFile::encodeName(savedProgram).constData()); }

    // mkpath also succeeds when the folder exists, so a loop may call this again. Nothing removes
    // the folder within a test.
    void install() { QDir(programDir.path()).mkpath(QStringLiteral("solutions/door 1")); }

    void store(int id)
    {
        SelectionList list = Settings::getInstance()->getValue(SOURCE_KEY).value<SelectionList>();
        list.setCurrent(id);
        settings.set(SOURCE_KEY, QVariant::fromValue(list));
    }

    /// Chooses the interface language again once the settings scope has put the stored one back.
    struct LocaleRestorer
    {
        ~LocaleRestorer() { System::getInstance()->initLocale(); }
    };

    QTemporaryDir programDir;
    QString savedProgram;
    // Members are destroyed in reverse order: the settings scope below goes first and restores the
    // stored language, then this member applies it. With the two swapped, later tests would run
    // with a Polish interface.
    LocaleRestorer localeRestorer;
    zoktest::SettingsScope settings;
};

struct StoredCase
{
    bool installed;
    int stored;
    int expected;
};

} // namespace

TEST_F(SolutionsSourceTest, answersWithoutTheDialogWhenOnlyTheNetworkIsThereOrAChoiceIsStored)
{
    // Cases without local solutions must stay first, since install() is not undone between rounds.
    // The second case shows that a stored local choice (2) gives the network (1) while no local
    // solutions are installed.
    const StoredCase cases[] = {
        {false, 0, 1},
        {false, 2, 1},
        {true, 1, 1},
        {true, 2, 2},
    };
    for (const StoredCase& c : cases) {
        if (c.installed)
            install();
        store(c.stored);
        // Starts before the dialog is constructed, so a message from the constructor or from the
        // question is counted, and it must come exactly once.
        zoktest::LogRecords log;
        // A dialog that appears against expectation is rejected instead of waiting for a user, and
        // its entry in seen then fails the test.
        zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::rejectDialog());
        DialogSolutionsSource dialog;
        EXPECT_EQ(int(dialog.getSolutionsSource()), c.expected) << c.installed << " " << c.stored;
        EXPECT_TRUE(answerer.seen.isEmpty()) << "no dialog for " << c.installed << " " << c.stored;
        EXPECT_EQ(log.count(EMessage::INFO, c.installed ? QStringLiteral("Local and network solutions available")
                                                        : QStringLiteral("Only network solutions available")),
                  1);
    }
}

TEST_F(SolutionsSourceTest, outsidePolandTheInstalledFolderCountsToo)
{
    install();
    store(2);
    SelectionList language =
        Settings::getInstance()->getValue(QStringLiteral("Environment/Language")).value<SelectionList>();
    language.setCurrent(QLocale::English);
    settings.set("Environment/Language", QVariant::fromValue(language));
    System::getInstance()->initLocale();
    DialogSolutionsSource dialog;
    EXPECT_EQ(dialog.getSolutionsSource(), DialogSolutionsSource::Local) << "the stored choice of the local source";
}

TEST_F(SolutionsSourceTest, closingTheDialogGivesNoSourceAndARememberedCloseStoresUndefined)
{
    install();
    store(0);
    // The stored value is 0 after both rounds, so the second round shows the dialog again although
    // the first has already run.
    for (bool remember : {false, true}) {
        zoktest::WidgetAnswerer answerer([remember](QWidget* widget) {
            auto* dialog = qobject_cast<DialogSolutionsSource*>(widget);
            if (!dialog)
                return;
            // The box must be set before reject(), which ends the dialog.
            dialog->findChild<QCheckBox*>(QStringLiteral("checkBoxRemember"))->setChecked(remember);
            dialog->reject();
        });
        DialogSolutionsSource dialog;
        EXPECT_EQ(dialog.getSolutionsSource(), DialogSolutionsSource::Undefined);
        EXPECT_EQ(answerer.seen, QStringList{QStringLiteral("DialogSolutionsSource")});
        EXPECT_EQ(storedSource(), 0);
    }
}

TEST_F(SolutionsSourceTest, aRememberedChoiceIsStoredAndAnsweredNextTimeWithoutTheDialog)
{
    install();
    struct ChoiceCase
    {
        const char* button;
        bool remember;
        DialogSolutionsSource::SolutionsSource expected;
        int storedAfter;
    };
    const ChoiceCase cases[] = {
        {"toolButtonNetwork", false, DialogSolutionsSource::Network, 0},
        {"toolButtonLocal", false, DialogSolutionsSource::Local, 0},
        {"toolButtonNetwork", true, DialogSolutionsSource::Network, 1},
        {"toolButtonLocal", true, DialogSolutionsSource::Local, 2},
    };
    for (const ChoiceCase& c : cases) {
        // A remembered round leaves 1 or 2 stored, which would answer the next round without a
        // dialog.
        store(0);
        {
            // This answerer lives in the inner block, so it is gone before the one for the second
            // question starts.
            zoktest::WidgetAnswerer answerer([&c](QWidget* widget) {
                auto* dialog = qobject_cast<DialogSolutionsSource*>(widget);
                if (!dialog)
                    return;
                dialog->findChild<QCheckBox*>(QStringLiteral("checkBoxRemember"))->setChecked(c.remember);
                dialog->findChild<QToolButton*>(QLatin1String(c.button))->click();
            });
            DialogSolutionsSource dialog;
            EXPECT_EQ(dialog.getSolutionsSource(), c.expected) << c.button;
            EXPECT_EQ(answerer.seen.size(), 1) << c.button;
            EXPECT_EQ(storedSource(), c.storedAfter) << c.button;
        }
        if (c.remember) {
            // If the dialog were shown again it would be rejected, and the answer would be
            // Undefined instead of the remembered source.
            zoktest::WidgetAnswerer answerer(zoktest::WidgetAnswerer::rejectDialog());
            DialogSolutionsSource again;
            EXPECT_EQ(again.getSolutionsSource(), c.expected) << c.button;
            EXPECT_TRUE(answerer.seen.isEmpty()) << c.button;
        }
    }
}

TEST(DialogSolutionsSourceForm, hasTheTitleButtonsAndBoxAUserChoosesFrom)
{
    DialogSolutionsSource dialog;
    EXPECT_EQ(dialog.objectName(), QStringLiteral("DialogSolutionsSource"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose a  solutions source"));
    EXPECT_EQ(dialog.size(), QSize(350, 143));
    EXPECT_EQ(dialog.focusPolicy(), Qt::StrongFocus);
    for (const char* name : {"toolButtonNetwork", "toolButtonLocal"}) {
        auto* button = dialog.findChild<QToolButton*>(QLatin1String(name));
        // Asserted rather than expected, because the next checks dereference the button.
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->icon().isNull()) << name;
        EXPECT_EQ(button->iconSize(), QSize(32, 32));
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
    EXPECT_EQ(dialog.findChild<QToolButton*>(QStringLiteral("toolButtonLocal"))->text(),
              QStringLiteral("Local resources"));
    auto* remember = dialog.findChild<QCheckBox*>(QStringLiteral("checkBoxRemember"));
    ASSERT_NE(remember, nullptr);
    EXPECT_EQ(remember->text(), QStringLiteral("Remember my choice"));
    EXPECT_FALSE(remember->isChecked());
}
