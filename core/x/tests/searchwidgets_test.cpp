// The search line edits, the editable tree and the checked header, driven by offscreen clicks and keys.

#include "viewtestsupport.h"

#include "core/x/designer/component/checkedheaderview.h"
#include "core/x/designer/component/treewidgeteditable.h"
#include "core/x/designer/lineedit.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <QKeyEvent>

using namespace viewtest;

namespace {

// ---- LineEdit and LineEditClear

class SearchLine : public ::testing::Test
{
protected:
    // The tests depend on focus, which a line edit gets only in an active window, so the window
    // must become active first. The second line edit gives the focus somewhere to go.
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        // The modes are bits: 5 = 1 + 4 offers the name (1) and the catalog number (4).
        search = new LineEditClear(window.get(), true, 5);
        other = new QLineEdit(window.get());
        layout->addWidget(search);
        layout->addWidget(other);
        window->show();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QString setting(const char* key) { return Settings::getInstance()->getValue(QString::fromLatin1(key)).toString(); }
    QString red()
    {
        // The three entries are joined without a gap, so a match needs them side by side and in
        // this order in the style sheet. The same holds for green().
        return setting("Style.search.empty.border") + setting("Style.search.empty.background-color") +
               setting("Style.search.empty.border-radius");
    }
    QString green()
    {
        return setting("Style.search.with.text.focus.out.border") +
               setting("Style.search.with.text.focus.out.background-color") +
               setting("Style.search.with.text.focus.out.border-radius");
    }
    // The style without any colours, holding the padding alone. It is compared for equality, so
    // the spaces count too.
    QString plain() { return QStringLiteral("QLineEdit {  %1 }").arg(search->getPadding()); }

    std::unique_ptr<QWidget> window;
    LineEditClear* search = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(SearchLine, ModesFiveOfferNameAndCatalogNumber)
{
    ASSERT_NE(search->getModeAction(LineEditClear::SearchName), nullptr);
    ASSERT_NE(search->getModeAction(LineEditClear::SearchCatalogNumber), nullptr);
    // A mode that is not among the offered bits has no action, and the lookup gives null.
    EXPECT_EQ(search->getModeAction(LineEditClear::SearchKeyWords), nullptr);
    EXPECT_EQ(search->getModeAction(LineEditClear::SearchName)->text(), QStringLiteral("Name"));
    EXPECT_EQ(search->getModeAction(LineEditClear::SearchCatalogNumber)->text(), QStringLiteral("Catalog number"));
    EXPECT_EQ(search->getSearchModes(), 1);
    EXPECT_FALSE(search->isSearchMode(2));
    // The flag says whether the given bits are switched on or off; other bits stay. From 1,
    // switching on 5 gives 5. Switching off 6 = 4 + 2 then removes the 4 and leaves 1, and the 2
    // that was not set does no harm.
    search->setSearchModes(5, true);
    EXPECT_EQ(search->getSearchModes(), 5);
    search->setSearchModes(6, false);
    EXPECT_EQ(search->getSearchModes(), 1);
    EXPECT_TRUE(search->getSearchModeButton()->isVisibleTo(search));
    EXPECT_FALSE(search->getClearButton()->icon().isNull());
    EXPECT_FALSE(search->getSearchModeButton()->icon().isNull());

    QSignalSpy changed(search, &LineEditClear::sigSearchModeChange);
    // Triggering the action toggles its bit, so 1 becomes 1 + 4 = 5, and the change is signalled
    // once.
    search->getModeAction(LineEditClear::SearchCatalogNumber)->trigger();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(search->getSearchModes(), 5);
}

TEST_F(SearchLine, ModesZeroHaveNoModeButtonAndAPlainLeftPadding)
{
    LineEditClear bare(window.get(), false, 0);
    const int f = bare.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // The edit itself is not shown, so isVisible() would be false in any case. isVisibleTo() tells
    // whether the button would appear along with its parent.
    EXPECT_FALSE(bare.getSearchModeButton()->isVisibleTo(&bare));
    // With no mode button the text starts one pixel after the frame: a frame width of 2 gives 3px.
    EXPECT_TRUE(bare.getPadding().startsWith(QStringLiteral("padding-left: %1px;").arg(f + 1)));
    EXPECT_EQ(bare.getSearchModes(), 0);
    EXPECT_FALSE(bare.isSearchMode(1));
}

TEST_F(SearchLine, TypingShowsTheClearButtonAndTheColoursFollowTheSearch)
{
    // The colours depend on whether the field has the focus, so the test waits for it before
    // typing.
    search->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return search->hasFocus(); }, 5000));
    EXPECT_FALSE(search->getClearButton()->isVisibleTo(search));
    QTest::keyClicks(search, QStringLiteral("rail"));
    EXPECT_TRUE(search->getClearButton()->isVisibleTo(search));
    // Typing alone does not colour the field; that takes a reported search result.
    EXPECT_EQ(search->styleSheet(), plain());

    // A failed search turns the field red at once, focus or not.
    search->setFound(false);
    EXPECT_TRUE(search->styleSheet().contains(red()));

    // A successful one keeps it plain while the user is in it and turns it green on leaving.
    search->setFound(true);
    EXPECT_EQ(search->styleSheet(), plain());
    // Moving the focus away is what applies the green, with no further call of setFound().
    other->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }, 5000));
    EXPECT_TRUE(search->styleSheet().contains(green()));

    // Clearing hides the button and makes the field plain again.
    QTest::mouseClick(search->getClearButton(), Qt::LeftButton);
    EXPECT_TRUE(search->text().isEmpty());
    EXPECT_FALSE(search->getClearButton()->isVisibleTo(search));
    EXPECT_EQ(search->styleSheet(), plain());
}

TEST_F(SearchLine, EscapeReportsLeavingTwiceWithFocusSignalsOnceWithout)
{
    // Pairs the focus signals switch with the number of reports. Escape reports once by itself and
    // also takes the focus away, which is reported a second time when the switch is on.
    struct Case
    {
        bool focusSignals;
        int expected;
    };
    for (const Case& c : {Case{true, 2}, Case{false, 1}}) {
        LineEdit edit(window.get(), c.focusSignals);
        // The layout makes the edit a child of the window. The edit is local to the round, so it
        // leaves the window again before the next one is made.
        window->layout()->addWidget(&edit);
        edit.show();
        edit.setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit.hasFocus(); }, 5000));
        QSignalSpy out(&edit, &LineEdit::signalOut);
        QTest::keyClick(&edit, Qt::Key_Escape);
        EXPECT_FALSE(edit.hasFocus());
        EXPECT_EQ(out.count(), c.expected) << "focus signals " << c.focusSignals;
    }
}

/// Counts the Up presses that reach a widget.
class UpCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The type is checked first, since the cast to a key event is valid for key events only.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Up)
            ++count;
        // Returning false lets the event go on, so counting does not change what the widget does.
        return false;
    }
};

TEST_F(SearchLine, UpIsReportedAndStillHandled)
{
    LineEdit edit(window.get(), false);
    UpCounter parentSaw;
    // The filter sits on the parent, so it sees a press that the line edit has passed on, not the
    // one sent to the edit itself.
    window->installEventFilter(&parentSaw);
    QSignalSpy up(&edit, &LineEdit::signalKeyUpPress);
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(up.count(), 1);
    // QLineEdit's handler ignores Up, so the press goes on to the parent as with a plain line edit.
    EXPECT_EQ(parentSaw.count, 1);
}

// ---- TreeWidgetEditable

class EditableTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tree = std::make_unique<TreeWidgetEditable>();
        tree->setColumnCount(3);
        tree->resize(600, 300);
        // The last item gets type 300 and the other two the default type, so tests can open items
        // by type. The tree owns the items, and the list holds plain pointers.
        for (int i = 0; i < 3; ++i)
            items.append(new QTreeWidgetItem(tree.get(),
                                             QStringList{QString::number(i), QStringLiteral("b"), QStringLiteral("c")},
                                             i == 2 ? 300 : QTreeWidgetItem::Type));
        tree->show();
        QApplication::setActiveWindow(tree.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(tree.get()));
    }

    // Gives a viewport point 5 pixels into the column and halfway down the item's row. The header
    // supplies x and the item's rectangle y, so the point follows the current column widths and
    // scrolling.
    QPoint cell(QTreeWidgetItem* item, int column)
    {
        const QRect row = tree->visualItemRect(item);
        return QPoint(tree->header()->sectionViewportPosition(column) + 5, row.center().y());
    }

    QLineEdit* openEditor()
    {
        // A closed editor is hidden at once but deleted later, so it can still be among the
        // children. Checking for visibility skips it.
        for (QLineEdit* e : tree->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }

    /// Records every reported end of an edit.
    QList<QPair<QTreeWidgetItem*, int>> recordEnds()
    {
        // Every finished edit is appended to ends, which the tests read. Call this once per test,
        // as a second connection would record each edit twice.
        QObject::connect(tree.get(), &TreeWidgetEditable::signalFinishedEditItem,
                         [this](QTreeWidgetItem* item, int column) {
                             ends.append({item, column});
                         });
        return {};
    }

    std::unique_ptr<TreeWidgetEditable> tree;
    QList<QTreeWidgetItem*> items;
    QList<QPair<QTreeWidgetItem*, int>> ends;
};

TEST_F(EditableTree, AClickInAnEditableColumnEditsAndReportsTheCell)
{
    tree->setColumnEditable({1});
    recordEnds();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cell(items[0], 1));
    QLineEdit* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("typed"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate handles Return through the event loop, so the end of the edit is awaited and
    // not expected at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends.size() == 1; }, 5000));
    EXPECT_EQ(ends.at(0).first, items[0]);
    EXPECT_EQ(ends.at(0).second, 1);
    EXPECT_EQ(items[0]->text(1), QStringLiteral("typed"));
}

TEST_F(EditableTree, OtherColumnsCannotBeEdited)
{
    tree->setColumnEditable({1});
    // With all triggers on, the view itself would open an editor on a click in any cell whose item
    // allows it. The missing editable flag is what keeps column 2 closed.
    tree->setEditTriggers(QAbstractItemView::AllEditTriggers);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cell(items[0], 2));
    EXPECT_EQ(openEditor(), nullptr);
    EXPECT_FALSE(items[0]->flags() & Qt::ItemIsEditable);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, cell(items[0], 2));
    EXPECT_EQ(openEditor(), nullptr);

    // No editable columns and no item types: nothing opens anywhere.
    tree->setColumnEditable({});
    // An empty list switches the column check off but does not clear the stored columns.
    EXPECT_FALSE(tree->isColumnCheckOn());
    EXPECT_EQ(tree->getEditableColumns(), QList<int>{1}); // kept
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cell(items[1], 0));
    EXPECT_EQ(openEditor(), nullptr);
}

TEST_F(EditableTree, AnEditableItemTypeOpensEveryColumn)
{
    tree->setColumnEditable({1});
    tree->setItemTypesEditable({300});
    recordEnds();
    // Both columns lie outside the editable column 1, so the item type alone opens them.
    for (int column : {0, 2}) {
        // Cleared in each round, so that a size of one means the edit of this column.
        ends.clear();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cell(items[2], column));
        QLineEdit* editor = openEditor();
        ASSERT_NE(editor, nullptr) << "column " << column;
        // A cancelled edit is reported as well, with its column.
        QTest::keyClick(editor, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ends.size() == 1; }, 5000));
        EXPECT_EQ(ends.at(0).second, column);
    }
    // Another item type stays limited to the editable columns.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, cell(items[0], 0));
    EXPECT_EQ(openEditor(), nullptr);
}

TEST_F(EditableTree, AnEditorClosedBeforeAnyEditItemReportsColumnMinusOne)
{
    tree->setCurrentItem(items[1]);
    // The view's own editItem opens nothing for an item without this flag, and tree items do not
    // have it by default.
    items[1]->setFlags(items[1]->flags() | Qt::ItemIsEditable);
    recordEnds();
    // The view's own editing, not through TreeWidgetEditable::editItem.
    static_cast<QTreeWidget*>(tree.get())->editItem(items[1], 2);
    QLineEdit* editor = openEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends.size() == 1; }, 5000));
    EXPECT_EQ(ends.at(0).first, items[1]);
    // The editor was open in column 2, but no TreeWidgetEditable::editItem had run to note a
    // column, so -1 is reported.
    EXPECT_EQ(ends.at(0).second, -1);
}

// ---- CheckedHeaderView

class CheckedHeader : public ::testing::Test
{
protected:
    // Takes the place of SetUp, since the number of states is chosen on creation. It can be called
    // again within a test: the old tree goes together with its header, and the spy is then bound
    // to the new one.
    void make(bool threeState)
    {
        tree = std::make_unique<QTreeWidget>();
        tree->setColumnCount(2);
        header = new CheckedHeaderView(Qt::Horizontal, threeState, tree.get());
        tree->setHeader(header);
        // A tree without sorting makes its header's sections unclickable; plain clicks need them on.
        header->setSectionsClickable(true);
        tree->resize(400, 200);
        tree->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tree.get()));
        spy = std::make_unique<QSignalSpy>(header, &CheckedHeaderView::signalChangeCheckState);
    }

    // Clicks the middle of a section n times and returns the state after each click. A section
    // that starts at 100 and is 100 wide is clicked at x = 150.
    QList<int> clicks(int n, int section = 0)
    {
        QList<int> states;
        const QPoint at(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                        header->height() / 2);
        for (int i = 0; i < n; ++i) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
            states.append(int(header->getCheckState()));
        }
        return states;
    }

    std::unique_ptr<QTreeWidget> tree;
    CheckedHeaderView* header = nullptr;
    std::unique_ptr<QSignalSpy> spy;
};

TEST_F(CheckedHeader, ClicksCycleThroughTheStates)
{
    struct Case
    {
        bool threeState;
        QList<int> states;
    };
    // The numbers are those of Qt::CheckState: 0 unchecked, 1 partial, 2 checked. From unchecked,
    // three states give 1, 2, 0, while two states skip the partial one and give 2, 0.
    for (const Case& c : {Case{true, {1, 2, 0}}, Case{false, {2, 0}}}) {
        make(c.threeState);
        EXPECT_EQ(clicks(c.states.size()), c.states) << "three-state " << c.threeState;
        // An assertion, because the loop below reads one signal per click and would run past the
        // end of a shorter list.
        ASSERT_EQ(spy->count(), c.states.size());
        for (int i = 0; i < c.states.size(); ++i)
            EXPECT_EQ(int(spy->at(i).at(0).value<Qt::CheckState>()), c.states.at(i));
    }
}

TEST_F(CheckedHeader, OtherSectionsBehaveAsPlainHeaderClicks)
{
    make(true);
    QSignalSpy plain(header, &QHeaderView::sectionPressed);
    // The check belongs to section 0, so a click on section 1 changes no state and is reported by
    // the ordinary signal.
    clicks(1, 1);
    EXPECT_EQ(spy->count(), 0);
    EXPECT_EQ(header->getCheckState(), Qt::Unchecked);
    EXPECT_EQ(plain.count(), 1);
}

TEST_F(CheckedHeader, ADisabledHeaderIgnoresStatesAndClicks)
{
    make(true);
    // Disabling blocks the setters as well as the mouse, so the state and the three-state mode
    // both keep their earlier values below.
    header->setEnabled(false);
    header->setCheckState(Qt::Checked);
    EXPECT_EQ(header->getCheckState(), Qt::Unchecked);
    header->setThreeState(false);
    EXPECT_TRUE(header->isThreeState());
    clicks(2);
    EXPECT_EQ(spy->count(), 0);
    EXPECT_EQ(header->getCheckState(), Qt::Unchecked);
}

TEST_F(CheckedHeader, ThreeStateOffWhilePartialGivesCheckedSilently)
{
    make(true);
    header->setCheckState(Qt::PartiallyChecked);
    // A two-state header cannot hold the partial state, so it moves on to checked.
    header->setThreeState(false);
    EXPECT_EQ(header->getCheckState(), Qt::Checked);
    // Covers both calls above: neither setting the state from code nor the forced change sends the
    // signal.
    EXPECT_EQ(spy->count(), 0);
    // Two-state from now on.
    EXPECT_EQ(clicks(2), (QList<int>{0, 2}));
}

} // namespace
