// Font editor: the rows the flags choose, the project defaults, silent loading and the logged
// refusals.
#include "panetestsupport.h"

#include "gui/toolbox/component/cfontsetting.h"
#include "gui/widgets/qtoverload/colorbutton.h"
#include "system/logger/emessage.h"
#include "system/settings/types/typeint.h"

#include <QComboBox>
#include <QFontComboBox>
#include <QFontInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace panetest;

namespace {

// Gives -1 for a widget that is not in the grid, the same value the test table uses for a hidden
// row. The index is checked first because getItemPosition() needs a valid one.
int gridRowOf(QGridLayout* grid, QWidget* widget)
{
    const int index = grid->indexOf(widget);
    if (index < 0)
        return -1;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return row;
}

// QFontInfo names the font really used for drawing, while QFont::family() would just repeat the
// requested name.
bool liberationSubstitutes()
{
    return QFontInfo(QFont(QStringLiteral("Arial"))).family() == QStringLiteral("Liberation Sans");
}

} // namespace

TEST(CFontSettingRows, familyOffersTheSubstitutedWindowsFaces)
{
    // The substitution depends on the fonts of the machine, so without it the test is skipped and
    // does not fail.
    if (!liberationSubstitutes())
        GTEST_SKIP() << "no Liberation faces installed";
    CFontSetting editor;
    QFontComboBox* family = editor.getFamilyField();
    for (const char* name : {"Arial", "Courier New", "Times New Roman"})
        EXPECT_GE(family->findText(name, Qt::MatchExactly), 0) << name;
    EXPECT_EQ(family->currentText(), QStringLiteral("Arial"));
}

TEST(CFontSettingRows, onlyTheFlaggedRowsTakeGridRowsInOrder)
{
    struct Case
    {
        int flags;
        QList<int> rows; // family, size, style, colour, background, alignment; -1 hidden
    };
    // Rows left out leave no gap: 0x4 | 0x8 puts style and colour in grid rows 0 and 1. With all
    // six flags the alignment takes row 3, ahead of colour and background, although it comes last
    // in this table.
    const Case cases[] = {
        {0x4 | 0x8, {-1, -1, 0, 1, -1, -1}}, {0x1 | 0x2 | 0x20, {0, 1, -1, -1, -1, 2}}, {0x3f, {0, 1, 2, 4, 5, 3}}};
    for (const Case& c : cases) {
        CFontSetting editor(nullptr, c.flags);
        editor.show();
        QGridLayout* grid = editor.getGrid();
        // The style and alignment buttons sit in a container, and that container is what the grid
        // holds, so their parent widget is looked up.
        const QList<QWidget*> editors = {editor.getFamilyField(),
                                         editor.getSizeField(),
                                         editor.getBoldButton()->parentWidget(),
                                         editor.getColorButton(),
                                         editor.getBackgroundButton(),
                                         editor.getAlignButton(Qt::AlignLeft)->parentWidget()};
        for (int i = 0; i < editors.size(); ++i) {
            EXPECT_EQ(gridRowOf(grid, editors[i]), c.rows[i]) << "flags " << c.flags << " editor " << i;
            // Being absent from the grid is not enough; an unused editor must be hidden too.
            EXPECT_EQ(editors[i]->isVisible(), c.rows[i] >= 0) << "flags " << c.flags << " editor " << i;
        }
    }
}

TEST(CFontSettingRows, aDefaultSizeOutsideTheStandardOnesEndsTheList)
{
    SettingsScope settings;
    // Set before the editor is built, as the list is checked right after construction. 15 is not a
    // standard size, so it is appended at the end, not sorted in, and becomes the current entry.
    settings.set(QStringLiteral("Project/Default font size"), QVariant::fromValue(TypeInt(15, 1, 72, 1)));
    CFontSetting editor;
    QComboBox* sizes = editor.getSizeField();
    EXPECT_EQ(sizes->itemText(sizes->count() - 1), QStringLiteral("15"));
    EXPECT_EQ(sizes->currentIndex(), sizes->count() - 1);
    EXPECT_EQ(editor.getSize(), 15);
}

TEST(CFontSettingValues, loadingAFontIsSilent)
{
    CFontSetting editor;
    QSignalSpy spy(&editor, &CFontSetting::signalChange);
    // The unknown family empties the font name, but size, bold and italic must still be loaded
    // from the same font.
    QFont font(QStringLiteral("No Such Family Here"), 12);
    font.setWeight(75);
    font.setItalic(true);
    editor.setFontValue(font);
    EXPECT_TRUE(editor.getFontName().isEmpty());
    EXPECT_EQ(editor.getSizeField()->currentText(), QStringLiteral("12"));
    EXPECT_TRUE(editor.getBoldButton()->isChecked());
    EXPECT_TRUE(editor.getItalicButton()->isChecked());
    EXPECT_FALSE(editor.getUnderlineButton()->isChecked());

    QFont demi(QStringLiteral("Arial"), 10);
    // Weight 75 ticks the bold button, 63 does not. The weight in between is not kept: getFont()
    // returns the default weight of a plain QFont.
    demi.setWeight(63);
    editor.setFontValue(demi);
    EXPECT_FALSE(editor.getBoldButton()->isChecked());
    EXPECT_EQ(editor.getFont().weight(), QFont().weight());
    EXPECT_EQ(spy.count(), 0);

    editor.setSize(14);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(editor.getSize(), 14);
}

TEST(CFontSettingValues, userChangesAreReported)
{
    CFontSetting editor;
    QSignalSpy spy(&editor, &CFontSetting::signalChange);
    // Clicks go through the same buttons that the loading above changed silently, and here each
    // one reports once. Bold is written back as weight 75.
    QTest::mouseClick(editor.getBoldButton(), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(editor.getFont().weight(), 75);
    QTest::mouseClick(editor.getAlignButton(Qt::AlignRight), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(editor.getAlignment(), Qt::AlignRight);
}

TEST(CFontSettingValues, unsupportedAlignmentIsLoggedAndKeepsTheButton)
{
    LogRecords log;
    CFontSetting editor;
    // Chooses the right side first, so that keeping the button can be told apart from falling back
    // to a default.
    editor.setAlignment(Qt::AlignRight);
    // The value must match a supported one exactly: centred combined with a vertical flag is
    // refused, while centred alone is accepted below.
    editor.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_EQ(log.count(EMessage::WARN, QStringLiteral("Nie obsługiwany typ wyrównywania")), 1);
    EXPECT_EQ(editor.getAlignment(), Qt::AlignRight);
    editor.setAlignment(Qt::AlignHCenter);
    EXPECT_EQ(editor.getAlignment(), Qt::AlignHCenter);
}

TEST(CFontSettingValues, missingFamilyIsLoggedAndAnEmptySizeGivesTheSmallest)
{
    LogRecords log;
    CFontSetting editor;
    const QString before = editor.getFontName();
    // Given as a name, an unknown family is logged and the old one stays. This differs from
    // loading a whole QFont, which leaves the name empty.
    editor.setFontValue(QStringLiteral("No Such Family Here"));
    EXPECT_EQ(log.count(EMessage::ERR, QStringLiteral("Nie znaleziono czcionki: No Such Family Here")), 1);
    EXPECT_EQ(editor.getFontName(), before);

    // An empty text would convert to 0, which is no usable font size, so getSize() falls back to
    // the first entry of the list.
    editor.getSizeField()->setEditText(QString());
    EXPECT_EQ(editor.getSize(), editor.getSizeField()->itemText(0).toInt());
}
