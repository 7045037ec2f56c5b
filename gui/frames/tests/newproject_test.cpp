// The new-project form: its defaults after a reset, the attributes it hands over, the preselected
// project type, the keys that create the project and the settings it writes at once.
#include "gui/frames/newproject.h"

#include "core/model/projects/parameters/plabel.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

namespace {

// Drives a real NewProject form through its child widgets, found by object name, and checks what
// it returns, which signals it sends and what it writes to the settings. The tests share the one
// Settings instance, so the fixture restores it around each of them. A test that needs another
// stored value writes it before it builds the form, because the form takes its starting state from
// the settings at construction. Both keys are plain strings that must match the ones the form
// uses, or a test would set a value the form does not read.
const QString workWith3dKey = QStringLiteral("Project/Work with 3D view");
const QString typeKey = QStringLiteral("Project/Default new project type");

class NewProjectTest : public ::testing::Test
{
protected:
    // Restored before a test as well as after it, so that a value left by other code in the same
    // process cannot change what a new form starts with.
    void SetUp() override { Settings::getInstance()->restore(); }
    void TearDown() override { Settings::getInstance()->restore(); }

    template <typename T> static T* child(NewProject& form, const char* name)
    {
        T* widget = form.findChild<T*>(QString::fromLatin1(name));
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a function that returns
        // void. The name in the message tells which lookup failed: a widget of another class under
        // the same name gives null too.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // Reads the whole selection list, moves only its current index and stores it back, so the
    // setting keeps its type and its choices. Call it before the form is built.
    static void setDefaultType(int current)
    {
        auto list = Settings::getInstance()->getValue(typeKey).value<SelectionList>();
        list.setCurrent(current);
        Settings::getInstance()->setValue(typeKey, QVariant::fromValue(list));
    }
};

} // namespace

TEST_F(NewProjectTest, resetGivesTheDefaultNameAndOneRowPerSpecialProjectKey)
{
    NewProject form;
    auto* table = child<QTableWidget>(form, "parameters");
    auto* name = child<QLineEdit>(form, "projectName");
    EXPECT_EQ(form.getProjectName(), QStringLiteral("New project"));
    // The whole name is selected, so the first typed character replaces it.
    EXPECT_EQ(name->selectedText(), QStringLiteral("New project"));
    EXPECT_EQ(form.focusProxy(), name);
    // The form is not shown here, so isVisible() would be false for every child. isVisibleTo()
    // tells whether the box would appear once the form does.
    EXPECT_FALSE(child<QCheckBox>(form, "showThisDialog")->isVisibleTo(&form));

    struct Row
    {
        const char* display;
        // The table shows the display text, while the attribute handed over carries this key.
        const char* key;
        // The user name is asked from System at run time, so the expected row fits whichever user
        // runs the test.
        QString value;
        bool editable;
    };
    const Row rows[] = {
        {"Registered user name", "user_name", System::getUserName(), false},
        {"Designer name", "designer_name", QString(), true},
        {"Contractor name", "contractor", QString(), true},
        {"CDN code", "cdn_code", QString(), true},
    };
    ASSERT_EQ(table->columnCount(), 2);
    EXPECT_EQ(table->columnWidth(0), 250);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("Attribute name"));
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Attribute value"));
    EXPECT_TRUE(table->horizontalHeader()->stretchLastSection());
    // Fatal, because the loop below dereferences the items of each expected row and item() gives
    // null for a row that is not there.
    ASSERT_EQ(table->rowCount(), int(std::size(rows)));

    const auto attributes = form.getAttributes();
    ASSERT_EQ(attributes.size(), int(std::size(rows)));
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.key);
        EXPECT_EQ(table->item(i, 0)->text(), QString::fromUtf8(r.display));
        EXPECT_FALSE(table->item(i, 0)->flags() & Qt::ItemIsEditable);
        EXPECT_EQ(table->item(i, 1)->text(), r.value);
        EXPECT_EQ(bool(table->item(i, 1)->flags() & Qt::ItemIsEditable), r.editable);

        // The attributes arrive as pointers to a base type; the cast proves that each one is a
        // text label and opens its text to the checks.
        auto label = std::dynamic_pointer_cast<PLabel>(attributes.at(i));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getKey(), QString::fromUtf8(r.key));
        EXPECT_EQ(label->getLabelText(), r.value);
        EXPECT_EQ(label->getModifyType(), Parameter::Unlimited);
        EXPECT_EQ(label->getOwner(), Parameter::OwnerAll);
        EXPECT_FALSE(label->isInherited());
    }
}

TEST_F(NewProjectTest, addedRowsAreHandedOverByNameAndResetDropsThem)
{
    NewProject form;
    auto* table = child<QTableWidget>(form, "parameters");
    form.addParameter(QString(), QStringLiteral("ignored"));
    EXPECT_EQ(table->rowCount(), 4) << "an empty name adds no row";

    form.addParameter(QStringLiteral("Site"), QStringLiteral("Hall B"));
    form.addParameter(QStringLiteral("Fixed"), QStringLiteral("x"), false);
    // Only an empty name is refused; an empty value still makes a row, which gives 4 + 3 = 7 rows.
    form.addParameter(QStringLiteral("Blank"), QString());
    ASSERT_EQ(table->rowCount(), 7);
    // Row 4 was added without the third argument, so this pins its default to editable.
    EXPECT_TRUE(table->item(4, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(table->item(5, 1)->flags() & Qt::ItemIsEditable);
    // Changes the cell after the row was made: getAttributes() has to deliver the table's present
    // text, not the value the row began with.
    table->item(1, 1)->setText(QStringLiteral("J. Nowak"));
    child<QLineEdit>(form, "projectName")->setText(QStringLiteral("Plant 7"));

    const auto attributes = form.getAttributes();
    ASSERT_EQ(attributes.size(), 7);
    const QPair<QString, QString> expected[] = {
        {QStringLiteral("designer_name"), QStringLiteral("J. Nowak")},
        {QStringLiteral("Site"), QStringLiteral("Hall B")},
        {QStringLiteral("Fixed"), QStringLiteral("x")},
        {QStringLiteral("Blank"), QString()},
    };
    // Row 1 is a preset row and keeps its own key, designer_name; rows 4 to 6 were added by the
    // test and use the given name as their key.
    const int rowsOf[] = {1, 4, 5, 6};
    for (int i = 0; i < 4; ++i) {
        auto label = std::dynamic_pointer_cast<PLabel>(attributes.at(rowsOf[i]));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getKey(), expected[i].first);
        EXPECT_EQ(label->getLabelText(), expected[i].second);
    }
    EXPECT_EQ(form.getProjectName(), QStringLiteral("Plant 7"));

    form.resetForm();
    EXPECT_EQ(table->rowCount(), 4);
    EXPECT_EQ(table->item(1, 1)->text(), QString());
    EXPECT_EQ(form.getProjectName(), QStringLiteral("New project"));
}

TEST_F(NewProjectTest, buttonsAndProjectTypesShowTheirIcons)
{
    NewProject form;
    // An icon whose image cannot be loaded yields a null pixmap, so this also notices a missing
    // resource.
    EXPECT_FALSE(child<QToolButton>(form, "create")->icon().pixmap(16).isNull());
    EXPECT_FALSE(child<QToolButton>(form, "cancel")->icon().pixmap(16).isNull());
    EXPECT_FALSE(child<QRadioButton>(form, "radioButtonSwitchgear")->icon().pixmap(32).isNull());
    EXPECT_FALSE(child<QRadioButton>(form, "radioButtonComplexScheme")->icon().pixmap(32).isNull());
}

TEST_F(NewProjectTest, defaultProjectTypeSettingPreselectsTheRadioButton)
{
    const QPair<int, const char*> cases[] = {{0, "radioButtonSwitchgear"}, {1, "radioButtonComplexScheme"}};
    for (const auto& c : cases) {
        setDefaultType(c.first);
        // Built inside the loop, after the setting is written, since the preselection happens at
        // construction.
        NewProject form;
        EXPECT_TRUE(child<QRadioButton>(form, c.second)->isChecked()) << c.first;
    }
}

TEST_F(NewProjectTest, returnEnterAndTheCreateButtonReportTheChosenType)
{
    struct Case
    {
        const char* radio;
        int key; // 0: the "Create project" button
        Project::ProjectType type;
    };
    // Each way of creating is tried with both types, so a form that reported a fixed type would
    // fail half of the cases.
    const Case cases[] = {
        {"radioButtonComplexScheme", Qt::Key_Return, Project::COMPLEX_PROJECT},
        {"radioButtonComplexScheme", Qt::Key_Enter, Project::COMPLEX_PROJECT},
        {"radioButtonSwitchgear", Qt::Key_Return, Project::SWITCHBOARD_PROJECT},
        {"radioButtonSwitchgear", Qt::Key_Enter, Project::SWITCHBOARD_PROJECT},
        {"radioButtonComplexScheme", 0, Project::COMPLEX_PROJECT},
        {"radioButtonSwitchgear", 0, Project::SWITCHBOARD_PROJECT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.radio) + " " + std::to_string(c.key));
        NewProject form;
        QList<Project::ProjectType> created;
        QObject::connect(&form, &NewProject::signalCreateNewProject, [&](Project::ProjectType t) { created << t; });
        QSignalSpy cancelled(&form, &NewProject::signalCancel);
        child<QRadioButton>(form, c.radio)->setChecked(true);
        // Keys go to the name field, where a user's focus is, and must take effect from there.
        if (c.key)
            QTest::keyClick(child<QLineEdit>(form, "projectName"), Qt::Key(c.key));
        else
            child<QToolButton>(form, "create")->click();
        // Comparing the whole list also catches a signal sent twice for one key press.
        EXPECT_EQ(created, QList<Project::ProjectType>{c.type});
        EXPECT_EQ(cancelled.count(), 0);
    }
}

TEST_F(NewProjectTest, otherKeysCreateNothingAndCancelReportsCancel)
{
    NewProject form;
    QSignalSpy created(&form, &NewProject::signalCreateNewProject);
    QSignalSpy cancelled(&form, &NewProject::signalCancel);
    // Typing over the selected default leaves "Plant", not "New projectPlant".
    QTest::keyClicks(child<QLineEdit>(form, "projectName"), QStringLiteral("Plant"));
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(created.count(), 0);
    EXPECT_EQ(form.getProjectName(), QStringLiteral("Plant"));
    child<QToolButton>(form, "cancel")->click();
    // Counted from the start of the test, so the single signal is the button's and Escape sent
    // none.
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(created.count(), 0);
}

TEST_F(NewProjectTest, workWith3dViewIsReadAtStartAndWrittenAtOnceEvenWhenCancelled)
{
    const bool stored[] = {true, false};
    for (bool initial : stored) {
        SCOPED_TRACE(initial);
        Settings::getInstance()->setValue(workWith3dKey, initial);
        NewProject form;
        auto* check = child<QCheckBox>(form, "checkBoxModelview3dVisible");
        EXPECT_EQ(check->isChecked(), initial);
        EXPECT_EQ(Settings::getInstance()->getValue(workWith3dKey).toBool(), initial) << "building writes nothing";

        // click() acts as a user does and emits clicked(), which setChecked() would not. With a
        // stored true, the setting goes to false here, stays false through the cancel, and is true
        // again after the second click.
        check->click();
        EXPECT_EQ(Settings::getInstance()->getValue(workWith3dKey).toBool(), !initial);
        child<QToolButton>(form, "cancel")->click();
        EXPECT_EQ(Settings::getInstance()->getValue(workWith3dKey).toBool(), !initial);
        check->click();
        EXPECT_EQ(Settings::getInstance()->getValue(workWith3dKey).toBool(), initial);
        form.resetForm();
        EXPECT_EQ(check->isChecked(), initial) << "a reset keeps the check box";
    }
}

TEST_F(NewProjectTest, hiddenDontShowBoxWritesItsStateWhenTriggered)
{
    const QString key = QStringLiteral("Project/Don't show the dialog to create a new project");
    NewProject form;
    auto* box = child<QCheckBox>(form, "showThisDialog");
    box->setChecked(true);
    // The box is hidden from the user, so the slot is called directly after the state is set.
    // Checked stores true under the "Don't show" key, despite the widget's name; the second round
    // with false shows that the state is written, not a constant.
    form.showThisDialogChanged();
    EXPECT_TRUE(Settings::getInstance()->getValue(key).toBool());
    box->setChecked(false);
    form.showThisDialogChanged();
    EXPECT_FALSE(Settings::getInstance()->getValue(key).toBool());
}
