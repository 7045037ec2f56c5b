// The project parameters panel on a project with the real command manager and history: one field per
// text parameter, the registered user's name read-only, the last text of each edited field sent as one
// step on OK whose undo and redo give the project bytes back, nothing on Cancel or without edits, and
// changes from anything but the panel's own fields ignored.
#include "panetestsupport.h"

#include "command/tests/support/commandtestsupport.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/pdescripton.h"
#include "core/model/projects/parameters/plabel.h"
#include "gui/toolbox/component/csimplevalues.h"
#include "gui/toolbox/project/projectparameters.h"
#include "system/exceptions/baseexception.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

using cmdtest::Bench;
using cmdtest::sameSnapshot;
using cmdtest::Snapshot;
using cmdtest::snapshot;

namespace {

// Drives the panel through its own widgets and slots and judges the outcome by the project and its
// history. SetUp fills the project with four text parameters, open builds the panel on it, type
// edits a field, and close plays the OK or Cancel sequence and waits for the command manager.
// Tests take a snapshot and a step count before open and compare them after close. A test that
// opens several panels in a loop works on one shared project, so each round measures against its
// own starting state.
class ProjectParametersPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The order counts: the field test expects the panel to list the parameters in the order
        // they are added here.
        for (const auto& [key, text] :
             std::initializer_list<std::pair<const char*, const char*>>{{"user_name", "Registered Ltd"},
                                                                        {"designer_name", "Anna"},
                                                                        {"site", "Hall 3"},
                                                                        {"contractor", "Build Co"}})
            bench.project->addParameter(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false,
                                                                 QString::fromLatin1(key), QString::fromLatin1(text)));
    }

    // Kept out of SetUp so that a test can record the project's state before the panel exists, and
    // can open a fresh panel for each case of a loop.
    void open() { panel = std::make_unique<ProjectParameters>(&bench.designer, &bench.manager, nullptr); }

    /// The panel's fields in the order of its layout.
    QList<CLabel*> fields() const
    {
        QList<CLabel*> list;
        // The title is a plain QLabel and fails the cast, so only value fields are collected.
        // Spacers and nested layouts give a null widget, which qobject_cast passes on as null.
        for (int i = 0; i < panel->layout()->count(); ++i)
            if (auto* field = qobject_cast<CLabel*>(panel->layout()->itemAt(i)->widget()))
                list.append(field);
        return list;
    }

    // Finds a field by the parameter key stored as its tool data, not by its title, since the two
    // differ for most parameters. A miss is recorded with ADD_FAILURE because the fatal ASSERT
    // macros work only in functions returning void.
    CLabel* field(const QString& key) const
    {
        for (CLabel* f : fields())
            if (f->getToolData().toString() == key)
                return f;
        ADD_FAILURE() << "no field for " << key.toStdString();
        return nullptr;
    }

    /// Typing into the field as the user does: the line edit reports each change.
    void type(const QString& key, const QString& text) { field(key)->getLineEdit()->setText(text); }

    /// OK, or Cancel then OK, as the dock does.
    void close(bool cancel)
    {
        // slotClose runs in both cases, so after slotCancel it must find nothing left to send.
        if (cancel)
            panel->slotCancel(false);
        panel->slotClose(false);
        // The command goes through the manager, so the history and the project are read only once
        // the manager has drained.
        EXPECT_TRUE(cmdtest::waitDrained(bench.manager));
    }

    // Reads the project's parameter and not the panel's field, so it shows what really arrived.
    // The key must name an existing PLabel, because the cast result is used directly.
    QString textOf(const char* key) const
    {
        return std::dynamic_pointer_cast<PLabel>(bench.project->getParameterByKey(QString::fromLatin1(key)))
            ->getLabelText();
    }

    int steps() { return bench.projectHistory()->getCommandsCount(); }

    // Declared before panel, so it is destroyed after it: the panel holds pointers to this bench's
    // designer and manager.
    Bench bench;
    std::unique_ptr<ProjectParameters> panel;
};

TEST_F(ProjectParametersPanel, showsOneFieldPerParameterWithItsTitleAndOnlyTheUserNameReadOnly)
{
    open();
    EXPECT_EQ(panel->getTitleLabel()->text(), QStringLiteral("Project parameters"));
    EXPECT_EQ(panel->getTitleLabel()->objectName(), QStringLiteral("labelTitle"));
    EXPECT_EQ(panel->layout()->itemAt(0)->widget(), panel->getTitleLabel()) << "the title heads the panel";

    // The key "site" is expected as its own title, which covers a key without a special wording,
    // while the other three are shown under a readable title.
    const struct
    {
        const char* key;
        const char* title;
        const char* text;
        bool enabled;
    } expected[] = {
        {"user_name", "Registered user name", "Registered Ltd", false},
        {"designer_name", "Designer name", "Anna", true},
        {"site", "site", "Hall 3", true},
        {"contractor", "Contractor name", "Build Co", true},
    };
    const QList<CLabel*> shown = fields();
    // Must be fatal: the loop indexes expected with the panel's field count, and a surplus field
    // would read past the array.
    ASSERT_EQ(shown.size(), int(std::size(expected)));
    for (int i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(expected[i].key);
        EXPECT_EQ(shown.at(i)->getToolData().toString(), QString::fromLatin1(expected[i].key))
            << "the fields keep the project's order";
        EXPECT_EQ(shown.at(i)->title(), QString::fromLatin1(expected[i].title));
        EXPECT_EQ(shown.at(i)->getText(), QString::fromLatin1(expected[i].text));
        EXPECT_EQ(shown.at(i)->isEnabled(), expected[i].enabled);
    }
}

TEST_F(ProjectParametersPanel, okSendsTheLastTextOfEveryEditedFieldAsOneStep)
{
    // The second case types "Hall 4" and then "Hall 3", the text the project already holds. It
    // must still give a step, so edits are counted by having happened and not by comparing texts.
    const struct
    {
        const char* name;
        QList<QPair<QString, QString>> typed;
        QMap<QString, QString> sent;
    } cases[] = {
        {"edited twice sends its last text",
         {{"designer_name", "Bob"}, {"designer_name", "Carol"}},
         {{"designer_name", "Carol"}}},
        {"edited back to its first text is still sent", {{"site", "Hall 4"}, {"site", "Hall 3"}}, {{"site", "Hall 3"}}},
        {"two fields give one command holding both",
         {{"contractor", "Other Co"}, {"designer_name", "Dan"}, {"contractor", "Third Co"}},
         {{"contractor", "Third Co"}, {"designer_name", "Dan"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Taken before the panel is built, so the comparison ahead of OK also covers changes made
        // by the constructor.
        const Snapshot before = snapshot(*bench.project);
        const int stepsBefore = steps();
        open();
        for (const auto& edit : c.typed)
            type(edit.first, edit.second);
        // Changes are kept by key, so a later text replaces the earlier one: three edits in the
        // last case leave two entries, with contractor holding "Third Co".
        EXPECT_EQ(panel->getChanges(), c.sent);
        EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project))) << "nothing reaches the project before OK";

        close(false);
        // Fatal, because the undo below would otherwise act on some other step or on none.
        ASSERT_EQ(steps(), stepsBefore + 1);
        EXPECT_EQ(bench.projectHistory()->undoName(), QStringLiteral("Edit project parameters"));
        for (auto it = c.sent.cbegin(); it != c.sent.cend(); ++it)
            EXPECT_EQ(textOf(it.key().toLatin1().constData()), it.value());
        const Snapshot after = snapshot(*bench.project);
        bench.undo();
        EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project))) << "undo gives the bytes from before";
        bench.redo();
        EXPECT_TRUE(sameSnapshot(after, snapshot(*bench.project))) << "redo gives the bytes after OK";
        panel.reset();
    }
}

TEST_F(ProjectParametersPanel, noEditOrCancelRecordsNothing)
{
    const struct
    {
        const char* name;
        bool edit;
        bool cancel;
    } cases[] = {
        {"OK without edits", false, false},
        {"Cancel without edits", false, true},
        {"Cancel after edits", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Snapshot before = snapshot(*bench.project);
        const int stepsBefore = steps();
        open();
        if (c.edit) {
            type(QStringLiteral("designer_name"), QStringLiteral("Eve"));
            type(QStringLiteral("site"), QStringLiteral("Yard"));
        }
        close(c.cancel);
        EXPECT_EQ(steps(), stepsBefore);
        // Holds in each round because SetUp adds its parameters directly to the project, not
        // through commands, and none of these cases records a step.
        EXPECT_FALSE(bench.projectHistory()->isUndo());
        EXPECT_TRUE(sameSnapshot(before, snapshot(*bench.project)));
        panel.reset();
    }
}

TEST_F(ProjectParametersPanel, changesFromAnythingButItsOwnFieldsAreIgnored)
{
    open();
    // A stranger connected to the change slot: a plain object, a value editor of another kind and a
    // text field of another panel, the last two carrying a parameter key as their data.
    QObject plain;
    CBool otherKind(QStringLiteral("flag"));
    otherKind.setToolData(QStringLiteral("designer_name"));
    // This one is the right class and carries a valid key, so the panel can't tell it apart by
    // type or data; it has to know which fields are its own.
    CLabel foreignField(QStringLiteral("foreign"), nullptr, QStringLiteral("x"));
    foreignField.setToolData(QStringLiteral("contractor"));
    // String-based connections are resolved only at run time, so a misspelt signal or slot shows
    // up as a false result here and not as a compile error.
    ASSERT_TRUE(QObject::connect(&plain, SIGNAL(objectNameChanged(QString)), panel.get(), SLOT(slotParameterChange())));
    ASSERT_TRUE(QObject::connect(&otherKind, SIGNAL(signalChange(bool)), panel.get(), SLOT(slotParameterChange())));
    ASSERT_TRUE(QObject::connect(&foreignField, SIGNAL(signalChange()), panel.get(), SLOT(slotParameterChange())));

    // The spies prove that both editors really emitted; without that, an empty change list would
    // say nothing about the panel.
    QSignalSpy kindSent(&otherKind, &CBool::signalChange);
    QSignalSpy foreignSent(&foreignField, &CLabel::signalChange);
    plain.setObjectName(QStringLiteral("renamed"));
    // Inverting the current state guarantees a change whatever the initial value is.
    otherKind.setChecked(!otherKind.isChecked());
    foreignField.getLineEdit()->setText(QStringLiteral("hijacked"));
    // And a call without any sender.
    ASSERT_TRUE(QMetaObject::invokeMethod(panel.get(), "slotParameterChange"));
    ASSERT_EQ(kindSent.count(), 1);
    ASSERT_EQ(foreignSent.count(), 1);
    EXPECT_TRUE(panel->getChanges().isEmpty());

    const int stepsBefore = steps();
    close(false);
    EXPECT_EQ(steps(), stepsBefore) << "no change of a field, no command";
    EXPECT_EQ(textOf("designer_name"), QStringLiteral("Anna"));
    EXPECT_EQ(textOf("contractor"), QStringLiteral("Build Co"));
}

TEST_F(ProjectParametersPanel, aParameterThatIsNotATextRefusesTheWholePanel)
{
    const std::shared_ptr<Parameter> others[] = {
        std::make_shared<PBool>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("fused"), true),
        std::make_shared<PDescripton>(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("notes"),
                                      QStringLiteral("long text")),
    };
    for (const auto& other : others) {
        SCOPED_TRACE(other->getKey().toStdString());
        // Each round needs its own project, because the refused parameter stays in it. A valid
        // text parameter goes in first, so the refusal is tested with an acceptable one ahead of
        // it.
        Bench local;
        local.project->addParameter(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false,
                                                             QStringLiteral("designer_name"), QStringLiteral("Anna")));
        local.project->addParameter(other);
        try {
            // The constructor itself must throw, so the next line is reached only when the panel
            // accepted the parameter.
            ProjectParameters refused(&local.designer, &local.manager, nullptr);
            ADD_FAILURE() << "the panel was built";
        } catch (const BaseException& e) {
            // The message names the offending key, for example "Not implemented parameter kind
            // (fused)".
            EXPECT_EQ(e.getMessage(), QStringLiteral("Not implemented parameter kind (%1)").arg(other->getKey()));
            EXPECT_EQ(e.getLevel(), BaseException::LEVEL_ERROR);
            EXPECT_EQ(e.getType(), BaseException::TYPE_NOT_IMPLEMENTED);
            EXPECT_EQ(e.getSubcode(), 0);
        }
    }
}

} // namespace
