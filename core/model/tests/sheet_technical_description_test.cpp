// The technical description: sorting by index, the plain text and the table with dot leaders, arrows
// and items, names from parameter patterns, the text item in a scene, copies, the stored body of every
// version and damaged bodies.

#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/tests/projecttestsupport.h"
#include "core/model/tests/sheetbodies.h"
#include "core/model/tests/sheettestsupport.h"
#include "system/exceptions/baseexception.h"
#include "system/system.h"
#include "testsupport/testenv.h"

#include <QDir>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <sys/resource.h>

using namespace sheettest;

namespace {

// Adds no members of its own. The set-up comes from Calibrated, and the expectations below that
// multiply by CALIBRATED, such as the width of a freshly shown description, count on that base.
class TechnicalDescriptions : public Calibrated
{
};

// The descriptions and the expected values both take their font from here. The tests compare
// widths and dot counts exactly, so a description built with another family or size than the
// metrics it is checked against would fail by a few pixels.
QFont dejaVu(int points = 10)
{
    return QFont(QStringLiteral("DejaVu Sans"), points);
}

/// A description whose protected text helpers and layout rectangle the tests reach.
class OpenDescription : public TechnicalDescriptionSheet
{
public:
    using TechnicalDescriptionSheet::calculateTextRect;
    using TechnicalDescriptionSheet::createHTMLText;
    using TechnicalDescriptionSheet::createOneTextLine;
    using TechnicalDescriptionSheet::sortItems;
    using TechnicalDescriptionSheet::TechnicalDescriptionSheet;
    // Writes the layout rectangle directly, so a test can choose the width that createText and
    // createHTMLText fill without showing the description in a scene first. A description that was
    // never shown has a null rectangle.
    void setTextRect(const QRectF& value) { textRect = value; }
};

// Sets four fields and leaves type, cuid and arrows as DescriptionItem creates them. Nothing ties
// amount to the number of paths here, so a test that removes compositions one by one has to pass
// matching values itself.
std::shared_ptr<DescriptionItem> itemOf(const QString& index, const QString& name, int amount = 1,
                                        const QList<CompositionPath>& paths = {})
{
    auto item = std::make_shared<DescriptionItem>();
    item->index = index;
    item->name = name;
    item->amount = amount;
    item->paths = paths;
    return item;
}

// Two calls with the same number and ids must give equal paths, since tests store under one
// pathOf(1) and look up with another. The ids are part of the identity: pathOf(4, {1}) and
// pathOf(4, {2}) are different paths.
CompositionPath pathOf(quint64 number, const QList<int>& ids = {})
{
    static const CUID library; // one identity for every path of the tests
    CompositionPath path;
    path.zokid = ZOKID(library, number);
    path.internalIds = ids;
    return path;
}

QStringList indexes(const TechnicalDescriptionSheet& description)
{
    QStringList list;
    // getItems is not callable on a const description, hence the cast. The list is only read here,
    // in its current order, so the result shows whether an earlier call has sorted it.
    for (const auto& item : *const_cast<TechnicalDescriptionSheet&>(description).getItems())
        list.append(item->index);
    return list;
}

// --- sorting ---

TEST_F(TechnicalDescriptions, itemsSortByTheNumberOfTheirIndex)
{
    // The sort key is the number after the dot, or the whole index when there is no dot: C.5
    // counts as 5 and lands between 3 and 12. The comparison is numeric, so 9 comes before 10. An
    // index without a readable number counts as 0, which puts Q.x before 1 and leaves A.x, B and 0
    // in their given order.
    const struct
    {
        QStringList given;
        QStringList sorted;
    } cases[] = {
        {{"12", "C.5", "3"}, {"3", "C.5", "12"}},
        {{"10", "9", "A.2"}, {"A.2", "9", "10"}},
        {{"1", "Q.x"}, {"Q.x", "1"}},
        {{"B.3", "x", "2"}, {"x", "2", "B.3"}},
        // Equal numbers keep their order.
        {{"B.2", "1", "A.2", "2"}, {"1", "B.2", "A.2", "2"}},
        {{"A.x", "B", "0"}, {"A.x", "B", "0"}},
    };
    for (const auto& c : cases) {
        OpenDescription description(dejaVu(), 100, QStringLiteral("Parts"));
        for (const QString& index : c.given)
            description.addItem(itemOf(index, QStringLiteral("n")));
        // Building the text sorts the description's own list in place, so the new order is read
        // back from the items and not from the returned string.
        description.createText();
        EXPECT_EQ(indexes(description), c.sorted) << c.given.join(',').toStdString();
        // The table sorts as well.
        for (int i = 0; i < c.given.size(); ++i)
            description.moveToTop(description.getItems()->last());
        description.createHTMLText();
        EXPECT_EQ(indexes(description), c.sorted) << c.given.join(',').toStdString();
    }
}

TEST_F(TechnicalDescriptions, movesChangeOnlyWhereThereIsRoom)
{
    using Move = void (TechnicalDescriptionSheet::*)(std::shared_ptr<DescriptionItem>);
    const struct
    {
        const char* what;
        Move move;
        // Position of the moved item in the list 1, 2, 3; -1 stands for an item that was never
        // added.
        int which;
        QStringList after;
    } cases[] = {
        {"up first", &TechnicalDescriptionSheet::moveUpItem, 0, {"1", "2", "3"}},
        {"up", &TechnicalDescriptionSheet::moveUpItem, 2, {"1", "3", "2"}},
        {"down last", &TechnicalDescriptionSheet::moveDownItem, 2, {"1", "2", "3"}},
        {"down", &TechnicalDescriptionSheet::moveDownItem, 0, {"2", "1", "3"}},
        {"top first", &TechnicalDescriptionSheet::moveToTop, 0, {"1", "2", "3"}},
        {"top", &TechnicalDescriptionSheet::moveToTop, 2, {"3", "1", "2"}},
        {"bottom last", &TechnicalDescriptionSheet::moveToBottom, 2, {"1", "2", "3"}},
        {"bottom", &TechnicalDescriptionSheet::moveToBottom, 0, {"2", "3", "1"}},
        {"not in the list", &TechnicalDescriptionSheet::moveToTop, -1, {"1", "2", "3"}},
    };
    // Up and down swap an item with its neighbour, while top and bottom take it out and let the
    // others close up in their old order: moving position 2 to the top gives 3, 1, 2 and not 3, 2,
    // 1. At the end of the list a move does nothing.
    for (const auto& c : cases) {
        TechnicalDescriptionSheet description(dejaVu(), 100, QStringLiteral("Parts"));
        for (const char* index : {"1", "2", "3"})
            description.addItem(itemOf(QString::fromLatin1(index), QStringLiteral("n")));
        // For -1 a fresh item with index 9 is passed. The move must neither insert it nor disturb
        // the three that are there.
        const auto item = c.which >= 0 ? description.getItems()->at(c.which) : itemOf(QStringLiteral("9"), {});
        (description.*c.move)(item);
        EXPECT_EQ(indexes(description), c.after) << c.what;
    }
}

// --- plain text and table ---

TEST_F(TechnicalDescriptions, emptyDescriptionShowsItsTitleOnly)
{
    // Building the plain text does not lay the description out: the rectangle is still null
    // afterwards. Adding it to a scene fills the rectangle, with the width taken from the
    // constructor's 100 times CALIBRATED.
    OpenDescription description(dejaVu(), 100, QStringLiteral("Parts list"));
    EXPECT_EQ(description.createText(), QStringLiteral("Parts list\n"));
    EXPECT_TRUE(description.getTextRect().isNull());

    QGraphicsScene scene;
    description.addToScene(&scene);
    EXPECT_DOUBLE_EQ(description.getTextRect().width(), double(CALIBRATED) * 100.0);
    const QFontMetrics metrics(dejaVu());
    // The height is that of the title followed by two line feeds, measured by boundingRect as a
    // single run of characters. The same string has to be measured here, because the line feeds
    // may contribute to the result.
    EXPECT_EQ(description.getTextRect().height(), metrics.boundingRect(QStringLiteral("Parts list\n\n")).height());

    // Without items the amount column has no text and keeps just its gap of 4, so the title cell
    // gets the rest of the layout width, truncated to an integer.
    const int m = int(description.getTextRect().width()) - 4;
    EXPECT_EQ(description.createHTMLText(),
              QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\"><tr><td width='%1'><b>Parts list</b></td>"
                             "<td width='4'></td></tr></table>")
                  .arg(m));
    ASSERT_NE(description.getTextItem(), nullptr);
    EXPECT_EQ(description.getTextItem()->toPlainText().trimmed(), QStringLiteral("Parts list"));
}

TEST_F(TechnicalDescriptions, plainLinesFillTheLayoutWidthWithDots)
{
    // Plain text is laid out with integer metrics, unlike the name column of the table, which uses
    // fractional advances. Mixing the two would shift the dot counts in the longer lines.
    const QFontMetrics metrics(dejaVu());
    const int dot = metrics.horizontalAdvance(QLatin1Char('.'));
    ASSERT_GT(dot, 0);
    // The line without dots, with two spaces between name and amount. Dots go between these two
    // spaces, so the line's own width already includes both and the leader can use the whole
    // remaining room.
    const QString full = QStringLiteral("4. Bolt M8  12pcs");
    const double fullWidth = metrics.horizontalAdvance(full);
    // The number of dots is the remaining room divided by the dot advance, rounded down: room for
    // 1.5 dots gives one, room for 5.0 gives five, and no room gives the undotted line. A line
    // wider than the layout is left whole instead of being cut.
    const struct
    {
        const char* what;
        double layout;
        QString line;
    } cases[] = {
        {"narrower than the line", fullWidth / 2.0, QStringLiteral("4. Bolt M8  12pcs")},
        {"exactly the line", double(fullWidth), QStringLiteral("4. Bolt M8  12pcs")},
        {"room for one dot", fullWidth + dot * 1.5, QStringLiteral("4. Bolt M8 . 12pcs")},
        {"room for five dots", fullWidth + dot * 5.0, QStringLiteral("4. Bolt M8 ..... 12pcs")},
    };
    for (const auto& c : cases) {
        OpenDescription description(dejaVu(), 100, QStringLiteral("Parts"));
        description.setTextRect(QRectF(0, 0, c.layout, 20));
        description.addItem(itemOf(QStringLiteral("4"), QStringLiteral("Bolt M8"), 12));
        EXPECT_EQ(description.createText(), QStringLiteral("Parts\n") + c.line) << c.what;
    }

    // A wide layout: the line reaches the layout width within one dot.
    OpenDescription wide(dejaVu(), 100, QStringLiteral("Parts"));
    // The items go in as 2, then 1, so the expected line order below also depends on createText
    // sorting them.
    wide.setTextRect(QRectF(0, 0, 600, 20));
    wide.addItem(itemOf(QStringLiteral("2"), QStringLiteral("Rail"), 3));
    wide.addItem(itemOf(QStringLiteral("1"), QStringLiteral("Mounting plate"), 1));
    const QStringList lines = wide.createText().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0), QStringLiteral("Parts"));
    EXPECT_TRUE(lines.at(1).startsWith(QStringLiteral("1. Mounting plate ..")));
    EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("2. Rail ..")));
    // As many dots as the integer dot advance fits into the room left by the line without dots.
    const QStringList undotted = {QStringLiteral("1. Mounting plate  1pcs"), QStringLiteral("2. Rail  3pcs")};
    for (int i = 1; i < 3; ++i) {
        // The integer division below must match the way the text is built. With a dot advance of 4
        // and a room of 470, for example, 117 dots fit and 2 units stay empty.
        const int room = 600 - metrics.horizontalAdvance(undotted.at(i - 1));
        // The subtracted one is the dot after the index, as in "1.", which is not part of the
        // leader.
        EXPECT_EQ(lines.at(i).count(QLatin1Char('.')) - 1, room / dot) << i;
        // Takes the last word of the undotted line, such as 1pcs, so the check is that the leader
        // ends with a dot and one space directly before the amount.
        EXPECT_TRUE(lines.at(i).endsWith(QStringLiteral(". ") + undotted.at(i - 1).section(QLatin1Char(' '), -1)));
    }
}

/// The expected table of items with the given layout width, computed from the font's metrics: the name
/// column is at least as wide as the widest number and name with its space (fractional advances), and
/// each leader has one dot less than the room beside its name holds.
QString expectedTable(const QFont& font, double layout, const QString& title,
                      const QList<std::shared_ptr<DescriptionItem>>& items, const QString& unit)
{
    // Amounts are measured by the integer bounding rectangle and names by the fractional advance.
    // Both choices have to agree with createHTMLText, since the result is compared as a complete
    // string. The items are taken in the order given, so a caller passes the list after the table
    // has been built and sorted.
    const QFontMetrics metrics(font);
    const QFontMetricsF exact(font);
    int h = 0;
    for (const auto& item : items)
        h = std::max(h, metrics.boundingRect(QString::number(item->amount) + unit).width());
    // The name column starts with what the amount column and its gap of 4 leave over. This goes
    // negative for a small layout: with a layout of 20 and amounts 35 wide it is -19, and the loop
    // below then raises it to the widest name.
    int m = int(layout) - h - 4;
    // Rounding up and adding one keeps the column strictly wider than the text, so a name cannot
    // wrap because of a fraction. A width of 100.2 asks for 102.
    for (const auto& item : items)
        m = std::max(m, int(std::ceil(exact.horizontalAdvance(item->index + ". " + item->name + " "))) + 1);
    const double dot = exact.horizontalAdvance(QLatin1Char('.'));
    QString text = QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\"><tr><td width='%1'><b>%2</b></td>"
                                  "<td width='%3'></td></tr>")
                       .arg(m)
                       .arg(title.toHtmlEscaped())
                       .arg(h + 4);
    for (const auto& item : items) {
        const QString cell = item->index + QStringLiteral(". ") + item->name + QLatin1Char(' ');
        const double w = exact.horizontalAdvance(cell);
        // With a column of 200, a name of 100 and a dot of 4, 25 dots fit and 24 are written. When
        // less than one dot fits, the subtraction gives -1, which is why the fill below is clamped
        // at zero.
        const int k = w < m ? int((m - w) / dot) - 1 : 0;
        // The name is measured before escaping and written after it. An ampersand takes the width
        // of one character on screen although the markup spells it with five, so measuring the
        // escaped text would shorten the leader.
        text += QStringLiteral("<tr><td>") + cell.toHtmlEscaped() + QString(std::max(k, 0), QLatin1Char('.')) +
                QStringLiteral("</td><td>") + QString::number(item->amount) + unit.toHtmlEscaped() +
                QStringLiteral("</td></tr>");
    }
    return text + QStringLiteral("</table>");
}

/// Width of the shown table, both columns, read from its markup.
int tableWidthOf(const QString& html)
{
    // The header row alone carries width attributes, so the two captures are the name column and
    // the amount column. Their sum is the full table width, for example 96 and 4 give 100. Text
    // without such a row yields -1.
    static const QRegularExpression widths(QStringLiteral("<td width='(\\d+)'>.*<td width='(\\d+)'>"));
    const auto match = widths.match(html);
    return match.hasMatch() ? match.captured(1).toInt() + match.captured(2).toInt() : -1;
}

TEST_F(TechnicalDescriptions, tableHasDotLeadersUpToTheAmountColumn)
{
    const QFontMetrics metrics(dejaVu());
    const int dot = metrics.horizontalAdvance(QLatin1Char('.'));
    // The widths run from ample to nothing. For the small ones the name column is set by the
    // longest name instead of the layout, and 0 checks that a negative starting width does no
    // harm.
    for (const double layout : {500.0, 200.0, 120.0, 60.0, 20.0, 0.0}) {
        OpenDescription description(dejaVu(), 100, QStringLiteral("Parts"));
        description.setTextRect(QRectF(0, 0, layout, 30));
        description.addItem(itemOf(QStringLiteral("2"), QStringLiteral("Rail"), 3));
        description.addItem(itemOf(QStringLiteral("1"), QStringLiteral("Mounting plate"), 12));
        // The table is built before the expected one is computed, because this call sorts the
        // items that expectedTable then walks through.
        const QString table = description.createHTMLText();
        EXPECT_TRUE(table.startsWith(QStringLiteral("<table cellpadding=\"0\" cellspacing=\"0\"><tr><td width='")));
        EXPECT_TRUE(table.endsWith(QStringLiteral("</table>")));
        EXPECT_EQ(table, expectedTable(dejaVu(), layout, QStringLiteral("Parts"), *description.getItems(),
                                       description.getUnit()))
            << layout;

        // The widest name is never squeezed: its column holds it whatever the layout width, without
        // dots when the layout gives no more room; a wide layout gives both names their leaders.
        const int h = metrics.boundingRect(QStringLiteral("12") + description.getUnit()).width();
        const double plate = QFontMetricsF(dejaVu()).horizontalAdvance(QStringLiteral("1. Mounting plate "));
        EXPECT_GE(tableWidthOf(table), int(std::ceil(plate)) + h + 4);
        // The longest name needs room for two dots before it shows one, as a leader is one dot
        // shorter than its room. The comparison against the layout width therefore uses twice the
        // dot advance.
        if (int(layout) - h - 4 <= plate + 2 * dot)
            EXPECT_FALSE(table.contains(QStringLiteral("plate .")));
        else
            EXPECT_TRUE(table.contains(QStringLiteral("plate .")));
        // Rail shares its column with the much longer Mounting plate, so it has a leader even at
        // layout width 0.
        EXPECT_TRUE(table.contains(QStringLiteral("Rail ..."))) << layout;
    }
}

TEST_F(TechnicalDescriptions, markupInTextsShowsLiterally)
{
    // Title, unit, index and name all carry markup here, since each of them reaches the table on
    // its own way and has to be escaped separately.
    OpenDescription description(dejaVu(), 100, QStringLiteral("<i>Parts</i> & co"));
    description.setUnit(QStringLiteral("<img src='x'>"));
    description.setTextRect(QRectF(0, 0, 400, 30));
    description.addItem(itemOf(QStringLiteral("<s>1"), QStringLiteral("<b>A & B</b>"), 2));
    const QString table = description.createHTMLText();
    EXPECT_TRUE(table.contains(QStringLiteral("&lt;b&gt;A &amp; B&lt;/b&gt;")));
    EXPECT_FALSE(table.contains(QStringLiteral("<b>A")));
    EXPECT_FALSE(table.contains(QStringLiteral("<img")));
    EXPECT_FALSE(table.contains(QStringLiteral("<s>")));
    EXPECT_FALSE(table.contains(QStringLiteral("<i>")));
    EXPECT_EQ(table, expectedTable(dejaVu(), 400, description.getDescriptionName(), *description.getItems(),
                                   description.getUnit()));

    // The second half checks the result after the text item has parsed the markup: the escaped
    // characters must come back as the literal text that was entered. A double escape would pass
    // the checks above on missing tags but show entities here.
    QGraphicsScene scene;
    description.addToScene(&scene);
    ASSERT_NE(description.getTextItem(), nullptr);
    const QString shown = description.getTextItem()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("<i>Parts</i> & co")));
    EXPECT_TRUE(shown.contains(QStringLiteral("<s>1. <b>A & B</b>")));
    // The amount and its unit share a cell and are written without a space between them.
    EXPECT_TRUE(shown.contains(QStringLiteral("2<img src='x'>")));
}

TEST_F(TechnicalDescriptions, firstMeasureCoversTheWidestLine)
{
    // The first measurement follows the items in list order and joins each line but the last with
    // a line feed, which is measured along with the text. The widest line is therefore expected
    // with its line feed when it comes first.
    OpenDescription description(dejaVu(), 100, QStringLiteral("Parts"));
    description.addItem(itemOf(QStringLiteral("1"), QStringLiteral("A very long composition name"), 2));
    description.addItem(itemOf(QStringLiteral("2"), QStringLiteral("Rail"), 10));
    const QFontMetrics metrics(dejaVu());
    const QString first = QStringLiteral("1. A very long composition name  2") + description.getUnit();
    const QString last = QStringLiteral("2. Rail  10") + description.getUnit();
    const QRectF rect = description.calculateTextRect();
    EXPECT_EQ(rect.width(), metrics.horizontalAdvance(first + QLatin1Char('\n')));
    // Measured as one line: line feeds are ordinary characters.
    EXPECT_EQ(rect.height(),
              metrics.boundingRect(QStringLiteral("Parts\n") + first + QLatin1Char('\n') + last).height());
    // The text has three lines, yet its height stays below two line spacings. Code that needs the
    // height of the displayed table cannot take it from this rectangle.
    EXPECT_LT(rect.height(), 2 * metrics.lineSpacing());

    // Now Rail is first and carries the line feed, while the long name is last and has none. The
    // list is measured in this order, although sorting by index would put the long name first
    // again.
    description.moveToTop(description.getItems()->last());
    EXPECT_EQ(description.calculateTextRect().width(),
              std::max(metrics.horizontalAdvance(first), metrics.horizontalAdvance(last + QLatin1Char('\n'))));
}

// --- items and arrows ---

std::shared_ptr<DescriptionArrowSheet> arrowTo(const std::shared_ptr<ModelviewProjection>& projection,
                                               const CompositionPath& path)
{
    // Each call makes a new arrow object with the text 1, which matters where arrows are compared
    // by identity. The projection may be null for tests that need an arrow without a view.
    return std::make_shared<DescriptionArrowSheet>(projection, path, QStringLiteral("1"), QPointF(0, 0),
                                                   QPointF(10, 10), dejaVu(),
                                                   DescriptionArrowSheet::DescriptionArrowStyle(0));
}

TEST_F(TechnicalDescriptions, oneArrowPerPathAndProjection)
{
    auto front = std::make_shared<ModelviewProjection>();
    auto side = std::make_shared<ModelviewProjection>();
    const CompositionPath bolt = pathOf(4, {1});
    TechnicalDescriptionSheet description(dejaVu(), 100, QStringLiteral("Parts"));
    auto first = itemOf(QStringLiteral("1"), QStringLiteral("Bolt"), 2, {bolt});
    auto second = itemOf(QStringLiteral("2"), QStringLiteral("Nut"), 1, {pathOf(5)});
    description.addItem(first);
    description.addItem(second);

    EXPECT_TRUE(description.canAddArrow(front, bolt));
    auto arrow = arrowTo(front, bolt);
    // An arrow is identified by its projection object together with its path. Once this one is in,
    // the pair is taken for the whole description and not just for this item.
    EXPECT_TRUE(description.addArrow(arrow, first));
    EXPECT_FALSE(description.canAddArrow(front, bolt));
    // Whichever item would take the second arrow.
    EXPECT_FALSE(description.addArrow(arrowTo(front, bolt), first));
    EXPECT_FALSE(description.addArrow(arrowTo(front, bolt), second));
    EXPECT_TRUE(second->arrows.isEmpty());
    EXPECT_EQ(first->arrows.size(), 1);
    // Another projection object, even one that is a copy of the first.
    EXPECT_TRUE(description.canAddArrow(side, bolt));
    EXPECT_TRUE(description.canAddArrow(std::make_shared<ModelviewProjection>(*front), bolt));
    // The same number with other internal ids is another path, so the pair is still free.
    EXPECT_TRUE(description.canAddArrow(front, pathOf(4, {2})));
    auto sideArrow = arrowTo(side, bolt);
    // The second item holds path 5 and not the bolt's path, and still accepts the arrow. addArrow
    // checks that the pair is free, not that the path belongs to the item.
    EXPECT_TRUE(description.addArrow(sideArrow, second));

    EXPECT_EQ(description.containsArrow(arrow), first);
    EXPECT_EQ(description.containsArrow(sideArrow), second);
    // The lookup compares arrow objects, so a new arrow with the same projection and path is not
    // found.
    EXPECT_EQ(description.containsArrow(arrowTo(front, bolt)), nullptr);
    EXPECT_TRUE(description.hasPath(bolt));
    EXPECT_FALSE(description.hasPath(pathOf(4, {2})));

    // The index goes to the arrows of the item.
    first->index = QStringLiteral("B.7");
    // Assigning the index does not reach the arrows by itself; this call passes it on. The side
    // arrow belongs to the second item and keeps the text it was created with, which also shows
    // that adding an arrow leaves its text alone although that item has index 2.
    first->updateArrowIndexes();
    EXPECT_EQ(arrow->getDescription(), QStringLiteral("B.7"));
    EXPECT_EQ(sideArrow->getDescription(), QStringLiteral("1"));
}

TEST_F(TechnicalDescriptions, removingCompositionsOneByOne)
{
    const CompositionPath a = pathOf(1);
    const CompositionPath b = pathOf(2);
    TechnicalDescriptionSheet description(dejaVu(), 100, QStringLiteral("Parts"));
    auto other = itemOf(QStringLiteral("1"), QStringLiteral("Nut"), 1, {pathOf(3)});
    // The amount equals the number of paths, so removing both compositions brings the item down to
    // nothing.
    auto item = itemOf(QStringLiteral("2"), QStringLiteral("Bolt"), 2, {a, b});
    description.addItem(other);
    description.addItem(item);
    auto front = std::make_shared<ModelviewProjection>();
    auto arrowA = arrowTo(front, a);
    auto arrowB = arrowTo(front, b);
    ASSERT_TRUE(description.addArrow(arrowA, item));
    ASSERT_TRUE(description.addArrow(arrowB, item));

    // An unknown path gives an empty list and changes nothing. The same empty result comes back
    // when a composition is removed but its item remains, so the return value alone does not tell
    // whether the path was found.
    EXPECT_TRUE(description.tryRemoveItem(pathOf(99)).isEmpty());
    EXPECT_EQ(item->amount, 2);

    // The amount falls from 2 to 1 and path b goes, but the item stays and no arrow is handed
    // back, not even the one that points at b.
    EXPECT_TRUE(description.tryRemoveItem(b).isEmpty());
    EXPECT_EQ(item->amount, 1);
    EXPECT_EQ(item->paths, QList<CompositionPath>{a});
    EXPECT_EQ(description.getItems()->size(), 2);

    // Taking the last composition removes the item and returns all its arrows in the order they
    // were added. Arrow B is among them although its path left the item a step earlier, so the
    // caller gets the complete set to clear away.
    const auto arrows = description.tryRemoveItem(a);
    EXPECT_EQ(arrows, (QList<std::shared_ptr<DescriptionArrowSheet>>{arrowA, arrowB}));
    EXPECT_EQ(*description.getItems(), QList<std::shared_ptr<DescriptionItem>>{other});
    EXPECT_TRUE(description.tryRemoveItem(a).isEmpty());

    description.removeItem(other);
    EXPECT_TRUE(description.getItems()->isEmpty());
}

TEST_F(TechnicalDescriptions, itemsAreHashedAndRecordedByIdentity)
{
    auto item = itemOf(QStringLiteral("3"), QStringLiteral("Bolt"), 4, {pathOf(1)});
    auto same = itemOf(QStringLiteral("3"), QStringLiteral("Bolt"), 4, {pathOf(1)});
    // The two items have equal contents but are separate objects, so the set keeps both; the
    // repeated pointer counts once.
    QSet<std::shared_ptr<DescriptionItem>> set{item, same, item};
    EXPECT_EQ(set.size(), 2);
    const quint64 p = quint64(reinterpret_cast<quintptr>(item.get()));
    // The address is folded by xor with itself shifted down 31 bits, and the cast keeps the low 32
    // bits. For 0x80000001 the shift gives 1 and the hash is 0x80000000.
    EXPECT_EQ(qHash(item), uint((p >> 31) ^ p));

    // The record carries name, index and amount but no paths. Applying it must then leave the
    // target's own paths in place: the item still has one path at the end, although the record's
    // list is empty.
    const auto record = item->getAttributes();
    EXPECT_EQ(record->name, QStringLiteral("Bolt"));
    EXPECT_EQ(record->index, QStringLiteral("3"));
    EXPECT_EQ(record->amount, 4);
    EXPECT_TRUE(record->paths.isEmpty());
    record->name = QStringLiteral("Screw");
    record->amount = 6;
    same->setAttributes(record);
    EXPECT_EQ(same->name, QStringLiteral("Screw"));
    EXPECT_EQ(same->amount, 6);
    EXPECT_EQ(same->paths.size(), 1);
}

// --- names ---

TEST_F(TechnicalDescriptions, namePatternRenamesFromTheFirstPathFound)
{
    using namespace projecttest;
    auto project = OpenProject::make();
    auto bolt = composition(QStringLiteral("Bolt"));
    bolt->addParameter(std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                                QStringLiteral("size"), QStringLiteral("M8")));
    project->addComposition(bolt, false);
    CompositionPath found;
    found.zokid = bolt->getZOKID();
    // No composition with this number is added to the project. It stands first in the named item's
    // paths, so renaming has to go past it to the second path, and it is the sole path of the lost
    // item.
    const CompositionPath missing = pathOf(777);

    TechnicalDescriptionSheet description(dejaVu(), 100, QStringLiteral("Parts"));
    auto named = itemOf(QStringLiteral("1"), QStringLiteral("old"), 1, {missing, found});
    auto lost = itemOf(QStringLiteral("2"), QStringLiteral("kept"), 1, {missing});
    description.addItem(named);
    description.addItem(lost);

    // The pattern is empty from the start, so this call sets the value it already has and returns
    // without renaming. The same arguments further down do rename, because another pattern is in
    // force by then.
    description.setNamePattern(QString(), project);
    EXPECT_EQ(named->name, QStringLiteral("old")) << "the current pattern does nothing";

    description.setNamePattern(QStringLiteral("Bolt $size$"), nullptr);
    EXPECT_EQ(description.getNamePattern(), QStringLiteral("Bolt $size$"));
    EXPECT_EQ(named->name, QStringLiteral("old")) << "without a project only the pattern is kept";

    // A parameter the composition has is replaced by its value, an unknown one by nothing, and the
    // text between them stays: $size$ / $nothing$ becomes "M8 / " with its trailing space. An item
    // whose paths lead to no composition keeps its name.
    description.setNamePattern(QStringLiteral("$size$ / $nothing$"), project);
    EXPECT_EQ(named->name, QStringLiteral("M8 / "));
    EXPECT_EQ(lost->name, QStringLiteral("kept"));

    // Going back to the empty pattern gives the item the composition's translated name, not the
    // name it had before the patterns.
    description.setNamePattern(QString(), project);
    EXPECT_EQ(named->name, bolt->getCompositionTranslateName());
    EXPECT_EQ(TechnicalDescriptionSheet::getCompositionName(bolt, QStringLiteral("[$size$]")), QStringLiteral("[M8]"));

    // A second name for the same path replaces the first, so one entry remains. Asking for an
    // unknown path yields an empty string, and removing one has no effect.
    description.addNewName(found, QStringLiteral("first"));
    description.addNewName(found, QStringLiteral("given"));
    EXPECT_TRUE(description.hasName(found));
    EXPECT_EQ(description.getName(found), QStringLiteral("given"));
    EXPECT_EQ(description.getName(missing), QString());
    EXPECT_EQ(description.getNames().size(), 1);
    description.removeNewName(missing);
    EXPECT_EQ(description.getNames().size(), 1);
    description.removeNewName(found);
    EXPECT_FALSE(description.hasName(found));
}

// --- scene, copies and attributes ---

TEST_F(TechnicalDescriptions, textItemInTheScene)
{
    QGraphicsScene scene;
    auto description = std::make_shared<OpenDescription>(dejaVu(), 100, QStringLiteral("Parts"));
    auto item = itemOf(QStringLiteral("1"), QStringLiteral("Bolt"), 2, {pathOf(1)});
    // The arrow has no projection; it is here to show that the colour of the description is passed
    // on to the arrows of its items.
    auto arrow = arrowTo(nullptr, pathOf(1));
    description->addItem(item);
    description->addArrow(arrow, item);
    // Position and depth are set before there is a text item, so addToScene has to apply them when
    // it creates one.
    description->setPosition(30, 40);
    description->setDepth(2.5f);
    description->addToScene(&scene);
    QGraphicsTextItem* text = description->getTextItem();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->scene(), &scene);
    EXPECT_EQ(text->pos(), QPointF(30, 40));
    // The layout width and a little more, but never less than the table and the document's margins.
    EXPECT_DOUBLE_EQ(text->textWidth(),
                     std::max(description->getTextRect().width() * 1.05,
                              tableWidthOf(description->createHTMLText()) + 2.0 * text->document()->documentMargin()));
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("1. Bolt")));
    EXPECT_EQ(text->font().family(), QStringLiteral("DejaVu Sans"));
    const QRectF rect = description->getTextRect();
    EXPECT_EQ(description->getGlobalBoundingRect(), rect.translated(30, 40));

    description->setDepth(3.0f);
    EXPECT_EQ(text->zValue(), 3.0);
    description->setColor(Qt::red);
    EXPECT_EQ(text->defaultTextColor(), QColor(Qt::red));
    EXPECT_EQ(arrow->getColor(), QColor(Qt::red));
    // A description does not take a scale: the value stays at 1 whatever is passed. Its size comes
    // from the font and the layout width.
    description->setScale(4.0f, true);
    EXPECT_EQ(description->getScale(), 1.0f);

    item->name = QStringLiteral("Screw");
    // Changing an item's name does not refresh the shown text, so this call is needed. The text
    // item is kept, and pointers to it stay valid, whereas setUnit below refreshes the text by
    // itself.
    description->updateSheetComponent();
    EXPECT_EQ(description->getTextItem(), text) << "refreshed in place";
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("1. Screw")));
    description->setUnit(QStringLiteral("x"));
    EXPECT_TRUE(text->toPlainText().contains(QStringLiteral("2x")));

    // The text item is fetched again after the font change instead of using the earlier pointer,
    // since it may have been replaced. Depth must survive, and the single item in the scene shows
    // that no old one is left behind.
    description->setFont(dejaVu(14));
    ASSERT_NE(description->getTextItem(), nullptr);
    EXPECT_EQ(description->getTextItem()->font().pointSize(), 14);
    EXPECT_EQ(description->getTextItem()->zValue(), 3.0);
    EXPECT_EQ(scene.items().size(), 1);

    description->removeFromScene(&scene);
    EXPECT_EQ(description->getTextItem(), nullptr);
    EXPECT_EQ(description->getScene(), nullptr);
    EXPECT_TRUE(scene.items().isEmpty());
    // The bounding rectangle comes from the stored layout rectangle and the position, so it is
    // still available without a scene. It also equals the one read before the font change, which
    // means a new font does not measure the layout again.
    EXPECT_EQ(description->getGlobalBoundingRect(), rect.translated(30, 40));
}

TEST_F(TechnicalDescriptions, handlesMoveTheBottomRightCorner)
{
    // The drag starts at (100, 100) on a description at (10, 20) sized 200 by 50. Top left to (90,
    // 95) moves by (-10, -5): the width grows to 210, the height to 55 and x drops to 0. Left
    // handles shift x so that the right edge stays put; top handles change the height but leave y
    // at 20, so the growth appears at the bottom.
    const struct
    {
        SheetComponent::RectPosition handle;
        QPointF to;
        QSizeF size;
        float x;
    } cases[] = {
        {SheetComponent::RP_BOTTOM_RIGHT, QPointF(130, 110), QSizeF(230, 60), 10},
        {SheetComponent::RP_TOP_RIGHT, QPointF(130, 90), QSizeF(230, 60), 10},
        {SheetComponent::RP_TOP_LEFT, QPointF(90, 95), QSizeF(210, 55), 0},
        {SheetComponent::RP_BOTTOM_LEFT, QPointF(95, 108), QSizeF(205, 58), 5},
    };
    for (const auto& c : cases) {
        QGraphicsScene scene;
        auto description = std::make_shared<OpenDescription>(dejaVu(), 100, QStringLiteral("Parts"));
        // The rectangle is set before the description is shown. addToScene keeps a rectangle that
        // is already there, which makes 200 by 50 the starting size of the drag.
        description->setTextRect(QRectF(0, 0, 200, 50));
        description->setPosition(10, 20);
        description->addToScene(&scene);
        description->resizeBoundingRect(QPointF(100, 100), c.to, c.handle, false);
        EXPECT_EQ(description->getTextRect(), QRectF(QPointF(0, 0), c.size)) << c.handle;
        EXPECT_EQ(description->getPosition(), QVector2D(c.x, 20)) << c.handle;
        EXPECT_DOUBLE_EQ(description->getTextItem()->textWidth(), c.size.width() * 1.05);
    }
}

TEST_F(TechnicalDescriptions, cloneHasItemsWithoutArrowsAndTheGivenNames)
{
    auto description = std::make_shared<OpenDescription>(dejaVu(12), 150, QStringLiteral("Parts"));
    auto item = itemOf(QStringLiteral("1"), QStringLiteral("Bolt"), 2, {pathOf(1), pathOf(2)});
    item->type = DescriptionItem::ItemGroup;
    // A key set on purpose makes the later comparison of the two identities meaningful, since the
    // copy has to carry it over.
    item->cuid.setLibraryKey(42);
    description->addItem(item);
    auto projection = std::make_shared<ModelviewProjection>();
    description->addArrow(arrowTo(projection, pathOf(1)), item);
    description->connectComponent(projection);
    // Connected twice on purpose: the list of the copy below holds the projection once, and a
    // single unconnectComponent on the source leaves that one empty.
    description->connectComponent(projection);
    description->addNewName(pathOf(1), QStringLiteral("given"));
    description->setNamePattern(QStringLiteral("$a$"), nullptr);
    description->setUnit(QStringLiteral("set"));
    description->setTextRect(QRectF(1, 2, 300, 40));
    description->setPosition(5, 6);

    // Items are copied into new objects, while connected components are shared pointers to the
    // same projection. Arrows stay with the source, because each of them belongs to one item of
    // one description.
    auto copy = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(description->clone());
    ASSERT_TRUE(copy);
    EXPECT_NE(copy->getSheetComponentId(), description->getSheetComponentId());
    ASSERT_EQ(copy->getItems()->size(), 1);
    const auto copied = copy->getItems()->first();
    EXPECT_NE(copied, item);
    EXPECT_TRUE(copied->arrows.isEmpty());
    EXPECT_EQ(item->arrows.size(), 1);
    EXPECT_EQ(copied->name, item->name);
    EXPECT_EQ(copied->index, item->index);
    EXPECT_EQ(copied->amount, 2);
    EXPECT_EQ(copied->type, DescriptionItem::ItemGroup);
    EXPECT_EQ(copied->paths, item->paths);
    EXPECT_EQ(copied->cuid, item->cuid);
    EXPECT_EQ(*copy->getConnectedComponents(), (QList<SheetComponentPtr>{projection}));
    EXPECT_EQ(copy->getNames(), description->getNames()) << "a clone keeps the names the user gave";
    EXPECT_EQ(copy->getName(pathOf(1)), QStringLiteral("given"));
    EXPECT_EQ(copy->getNamePattern(), QStringLiteral("$a$"));
    EXPECT_EQ(copy->getUnit(), QStringLiteral("set"));
    EXPECT_EQ(copy->getTextRect(), QRectF(1, 2, 300, 40));
    EXPECT_EQ(copy->getFont(), dejaVu(12));
    EXPECT_EQ(copy->getWidth(), 150);
    EXPECT_EQ(copy->getPosition(), QVector2D(5, 6));

    // Source and copy keep separate lists of connections, so disconnecting in one does not reach
    // the other.
    description->unconnectComponent(projection);
    EXPECT_TRUE(description->getConnectedComponents()->isEmpty());
    EXPECT_EQ(copy->getConnectedComponents()->size(), 1);
}

TEST_F(TechnicalDescriptions, attributeRecordsShareTheItems)
{
    auto source = std::make_shared<TechnicalDescriptionSheet>(dejaVu(12), 150, QStringLiteral("Parts"));
    source->addItem(itemOf(QStringLiteral("1"), QStringLiteral("Bolt")));
    source->addNewName(pathOf(1), QStringLiteral("given"));
    source->setUnit(QStringLiteral("set"));
    source->setNamePattern(QStringLiteral("$a$"), nullptr);
    source->setColor(Qt::blue);
    auto record = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(source->getAttributes());
    ASSERT_TRUE(record);
    // The lists are compared pointer by pointer: the record holds the very same item objects.
    // Changing an item through the record changes the source too, in contrast to a clone, which
    // has items of its own.
    EXPECT_EQ(*record->getItems(), *source->getItems());

    QGraphicsScene scene;
    auto target = std::make_shared<TechnicalDescriptionSheet>(dejaVu(8), 90, QStringLiteral("Old"));
    // The target is already on show with another font, so applying the record must also bring the
    // text item up to date and not just the fields.
    target->addToScene(&scene);
    target->setAttributes(record);
    EXPECT_EQ(*target->getItems(), *source->getItems());
    EXPECT_EQ(target->getDescriptionName(), QStringLiteral("Parts"));
    EXPECT_EQ(target->getFont(), dejaVu(12));
    EXPECT_EQ(target->getWidth(), 90) << "the own width stays";
    EXPECT_EQ(target->getUnit(), QStringLiteral("set"));
    EXPECT_EQ(target->getNamePattern(), QStringLiteral("$a$"));
    EXPECT_EQ(target->getName(pathOf(1)), QStringLiteral("given"));
    EXPECT_EQ(target->getColor(), QColor(Qt::blue));
    ASSERT_NE(target->getTextItem(), nullptr);
    EXPECT_EQ(target->getTextItem()->font().pointSize(), 12);
}

// --- storage ---

/// A written count that is the true number of entries.
constexpr qint32 TRUE_COUNT = std::numeric_limits<qint32>::min();

// Filled by brace lists in richBody, so the order of the fields matters. The type is the raw
// stored number, where 1 reads back as ItemGroup. The cuid is written up to version 20 alone, in
// place of type and paths.
struct StoredItem
{
    QString name;
    QString index;
    qint32 amount;
    qint32 type;
    QList<CompositionPath> paths;
    CUID cuid;
    qint32 pathCount = TRUE_COUNT; ///< the written count of paths
};

/// A path as data written before blocks existed holds it: the identity carries an inner version
/// from version 23 on.
void writeOldPath(QDataStream& out, const CompositionPath& path, int version)
{
    // The casts fix the number of bytes, because QDataStream picks its format from the argument's
    // type. Order and width have to match what the reader expects: number, inner version where
    // there is one, library identity, count, then the ids.
    out << quint64(path.zokid.getNumId());
    if (version >= 23)
        out << qint32(0);
    out << path.zokid.getCUID() << qint32(path.internalIds.size());
    for (int id : path.internalIds)
        out << qint32(id);
}

// The defaults describe a valid body of version 110 without items, so a test changes just the
// fields it is about. The rectangle, pattern and unit differ from what an empty description holds,
// which makes a skipped field visible.
struct StoredBody
{
    int version = 110;
    float scale = 1.0f;
    QFont font = dejaVu(10);
    QString title = QStringLiteral("Stored");
    qint32 width = 300;
    QList<StoredItem> items;
    qint32 itemCount = TRUE_COUNT; ///< the written count of items
    QRectF rect = QRectF(1, 2, 80, 30);
    QString pattern = QStringLiteral("$p$");
    QList<QPair<CompositionPath, QString>> names;
    QString unit = QStringLiteral("box");
};

/// A body as the given version wrote it.
QByteArray oldBody(const StoredBody& b)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    // The stream version decides the binary form of fonts and colours, and from Qt 4.6 on a float
    // is written with eight bytes by default. Header and payload use the same setting so that the
    // reader finds the fields where it expects them.
    out.setVersion(QDataStream::Qt_4_6);
    // The first two values are the position, read back as 7 and 8 times the calibration factor;
    // the fourth is the scale that versions up to 107 still apply.
    out << 7.0f << 8.0f << 0.0f << b.scale << 0.5f << 1.0f << false;
    if (b.version > 12)
        out << QColor(Qt::black);
    if (b.version > 14)
        out << false;
    // A count other than TRUE_COUNT is written as it stands while the real entries follow
    // unchanged. That produces bodies whose count disagrees with their contents.
    out << b.font << b.title << b.width << qint32(b.itemCount != TRUE_COUNT ? b.itemCount : b.items.size());
    for (const StoredItem& item : b.items) {
        out << item.name << item.index << item.amount;
        // Up to version 20 an item ends with its identity. Writing type or paths as well would
        // shift all that follows.
        if (b.version <= 20) {
            out << item.cuid;
            continue;
        }
        out << item.type;
        if (b.version >= 103)
            out << qint32(item.pathCount != TRUE_COUNT ? item.pathCount : item.paths.size());
        // From 103 on a count precedes all the paths. From 21 to 102 exactly one path is stored
        // without a count, so the loop stops after the first, and an item written for those
        // versions needs at least one path to keep the layout intact.
        for (CompositionPath path : item.paths) {
            if (b.version > 100)
                path.serialize(out);
            else
                writeOldPath(out, path, b.version);
            if (b.version < 103)
                break;
        }
    }
    // The trailing fields came in one by one, and each condition repeats the version from which
    // the field exists: version 18 has the rectangle but no pattern, 101 has the pattern but no
    // names, 103 has names but no unit.
    if (b.version > 10)
        out << b.rect;
    if (b.version > 18)
        out << b.pattern;
    if (b.version > 101) {
        out << qint32(b.names.size());
        for (auto entry : b.names) {
            entry.first.serialize(out);
            out << entry.second;
        }
    }
    if (b.version > 103)
        out << b.unit;
    QByteArray body;
    // The header is written last because it contains the payload's length. It holds the version
    // twice and a 64-bit length, 16 bytes in all, so a payload of 100 bytes makes a body of 116.
    QDataStream head(&body, QIODevice::WriteOnly);
    head.setVersion(QDataStream::Qt_4_6);
    head << qint32(b.version) << qint32(b.version) << qint64(payload.size());
    return body + payload;
}

StoredBody richBody(int version)
{
    StoredBody b;
    b.version = version;
    CUID cuid;
    cuid.setLibraryKey(11);
    // Bolt has two paths so that versions storing one path can be told from those storing all. Its
    // index 2 stands before A.1, which would sort first, so a reader that reordered the items
    // would be noticed.
    b.items = {{QStringLiteral("Bolt"), QStringLiteral("2"), 4, 1, {pathOf(3, {1}), pathOf(4)}, cuid},
               {QStringLiteral("Plate"), QStringLiteral("A.1"), 1, 0, {pathOf(5)}, CUID()}};
    // The same path appears twice. The later name wins on reading, and three written entries
    // become two names.
    b.names = {{pathOf(3, {1}), QStringLiteral("first")},
               {pathOf(3, {1}), QStringLiteral("later")},
               {pathOf(6), QStringLiteral("other")}};
    return b;
}

TEST_F(TechnicalDescriptions, everyVersionReads)
{
    const double k = CALIBRATED;
    // The unit of a fresh description is what bodies up to version 103 must end up with, as they
    // store none.
    const QString pcs = TechnicalDescriptionSheet().getUnit();
    // The rows sit on both sides of the versions where the format changes. The stored rectangle is
    // multiplied by the calibration factor from 105 on, so 1, 2, 80, 30 is taken as it is in 104.
    // Up to version 20 the identity is read instead of paths, and version 10 has no rectangle at
    // all.
    const struct
    {
        int version;
        QRectF rect;
        QString pattern;
        int names;
        QString unit;
        int paths; ///< of the first item
        bool cuid;
    } cases[] = {
        {110, QRectF(1 * k, 2 * k, 80 * k, 30 * k), "$p$", 2, "box", 2, false},
        {105, QRectF(1 * k, 2 * k, 80 * k, 30 * k), "$p$", 2, "box", 2, false},
        {104, QRectF(1, 2, 80, 30), "$p$", 2, "box", 2, false},
        {103, QRectF(1, 2, 80, 30), "$p$", 2, pcs, 2, false},
        {102, QRectF(1, 2, 80, 30), "$p$", 2, pcs, 1, false},
        {101, QRectF(1, 2, 80, 30), "$p$", 0, pcs, 1, false},
        {50, QRectF(1, 2, 80, 30), "$p$", 0, pcs, 1, false},
        {21, QRectF(1, 2, 80, 30), "$p$", 0, pcs, 1, false},
        {20, QRectF(1, 2, 80, 30), "$p$", 0, pcs, 0, true},
        {18, QRectF(1, 2, 80, 30), "", 0, pcs, 0, true},
        {10, QRectF(), "", 0, pcs, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        StoredBody b = richBody(c.version);
        TechnicalDescriptionSheet description;
        ASSERT_NO_THROW(readInto(description, oldBody(b)));
        EXPECT_EQ(description.getTextRect(), c.rect);
        EXPECT_EQ(description.getNamePattern(), c.pattern);
        EXPECT_EQ(description.getNames().size(), c.names);
        if (c.names) {
            EXPECT_EQ(description.getName(pathOf(3, {1})), QStringLiteral("later"));
        }
        EXPECT_EQ(description.getUnit(), c.unit);
        EXPECT_EQ(description.getScale(), 1.0f);
        EXPECT_EQ(description.getDescriptionName(), QStringLiteral("Stored"));
        ASSERT_EQ(description.getItems()->size(), 2);
        const auto first = description.getItems()->first();
        EXPECT_EQ(first->name, QStringLiteral("Bolt"));
        EXPECT_EQ(first->index, QStringLiteral("2"));
        EXPECT_EQ(first->amount, 4);
        // Versions that store no type must come out as ItemComposition, although the body was
        // built from an item of type 1.
        EXPECT_EQ(first->type, c.cuid ? DescriptionItem::ItemComposition : DescriptionItem::ItemGroup);
        EXPECT_EQ(first->paths, b.items.first().paths.mid(0, c.paths));
        EXPECT_EQ(first->cuid.getLibraryKey(), c.cuid ? 11 : CUID().getLibraryKey());
        // Unlike the rectangle, the position is scaled in all the versions listed.
        EXPECT_EQ(description.getPosition(), QVector2D(float(7 * k), float(8 * k)));
    }
}

TEST_F(TechnicalDescriptions, oldScaledDataMovesTheScaleIntoFontAndWidth)
{
    // Up to version 107 the stored scale is multiplied into font and width: scale 1.5 turns 10
    // points into 15 and a width of 300 into 450. From 108 on the stored scale is ignored and both
    // stay as written. In each case the description ends with scale 1.
    const struct
    {
        int version;
        float scale;
        int points;
        int width;
    } cases[] = {
        {107, 2.0f, 20, 600}, {107, 1.0f, 10, 300}, {107, 1.5f, 15, 450}, {108, 2.0f, 10, 300}, {110, 2.0f, 10, 300},
    };
    for (const auto& c : cases) {
        StoredBody b = richBody(c.version);
        b.scale = c.scale;
        TechnicalDescriptionSheet description;
        readInto(description, oldBody(b));
        EXPECT_EQ(description.getFont().pointSize(), c.points) << c.version << " " << c.scale;
        EXPECT_EQ(description.getWidth(), c.width) << c.version << " " << c.scale;
        EXPECT_EQ(description.getScale(), 1.0f);
    }
}

TEST_F(TechnicalDescriptions, storedBodyRoundTrip)
{
    TechnicalDescriptionSheet source(dejaVu(11), 250, QStringLiteral("Parts <list>"));
    auto bolt = itemOf(QStringLiteral("B.2"), QStringLiteral("Bolt"), 2, {pathOf(1, {2, 3}), pathOf(9)});
    bolt->type = DescriptionItem::ItemGroup;
    // Appended directly to the item, as the test needs an arrow to be present and not the checks
    // of addArrow.
    bolt->arrows.append(arrowTo(nullptr, pathOf(9)));
    source.addItem(bolt);
    source.addItem(itemOf(QStringLiteral("1"), QStringLiteral("Plate"), 1, {}));
    source.addNewName(pathOf(9), QStringLiteral("given"));
    source.setNamePattern(QStringLiteral("$size$"), nullptr);
    source.setUnit(QStringLiteral("set"));
    source.setPosition(12, 14);
    QGraphicsScene scene;
    // Showing the description gives it a layout rectangle. Without this step the null rectangle
    // would be stored and the size comparisons below would prove nothing.
    source.addToScene(&scene);
    const QRectF rect = source.getTextRect();

    const QByteArray bytes = written(source);
    TechnicalDescriptionSheet back;
    qint64 at = 0;
    readInto(back, bytes, 110, &at);
    // The reader must stop exactly at the end. Stopping earlier would leave bytes that the next
    // component in a sheet would misread as its own.
    EXPECT_EQ(at, bytes.size());
    EXPECT_EQ(back.getFont(), dejaVu(11));
    EXPECT_EQ(back.getWidth(), 250);
    EXPECT_EQ(back.getDescriptionName(), QStringLiteral("Parts <list>"));
    // Sizes pass through the calibration factor on their way to the stream and back, so they are
    // compared with a tolerance.
    EXPECT_NEAR(back.getTextRect().width(), rect.width(), 1e-3);
    EXPECT_NEAR(back.getTextRect().height(), rect.height(), 1e-3);
    EXPECT_EQ(back.getNamePattern(), QStringLiteral("$size$"));
    EXPECT_EQ(back.getNames().size(), 1);
    EXPECT_EQ(back.getName(pathOf(9)), QStringLiteral("given"));
    EXPECT_EQ(back.getUnit(), QStringLiteral("set"));
    EXPECT_NEAR(back.getPosition().x(), 12, 1e-3);
    ASSERT_EQ(back.getItems()->size(), 2);
    // Showing the description sorted the items: the bolt (B.2) comes after the plate (1).
    const auto first = back.getItems()->last();
    EXPECT_EQ(first->index, QStringLiteral("B.2"));
    EXPECT_EQ(first->type, DescriptionItem::ItemGroup);
    EXPECT_EQ(first->paths, bolt->paths);
    EXPECT_TRUE(first->arrows.isEmpty()) << "arrows are stored with the sheet";
    EXPECT_TRUE(back.getItems()->first()->paths.isEmpty());
}

// --- damaged bodies ---

using sheetdamage::dropDumps;
using sheetdamage::maxResidentKiB;

// True when the bytes give a description, false when they are refused with a BaseException or
// produce no object. Another kind of exception is not caught here and fails the calling test.
bool survives(const QByteArray& bytes)
{
    static int reads = 0;
    // The counter is shared by all calls in the process, so the dumps are dropped at the 200th
    // read, the 400th and so on, instead of piling up until the end of a long run.
    if (++reads % 200 == 0)
        dropDumps();
    try {
        return sheetbodies::read(sheetbodies::DESCRIPTION, bytes) != nullptr;
    } catch (const BaseException&) {
        return false;
    }
}

TEST_F(TechnicalDescriptions, everyPrefixAndMutationIsADescriptionOrAReadError)
{
    QList<QByteArray> bodies;
    TechnicalDescriptionSheet current(dejaVu(), 100, QStringLiteral("Parts"));
    current.addItem(itemOf(QStringLiteral("1"), QStringLiteral("Bolt"), 2, {pathOf(1, {2}), pathOf(3)}));
    current.addNewName(pathOf(3), QStringLiteral("given"));
    current.setNamePattern(QStringLiteral("$a$"), nullptr);
    bodies.append(written(current));
    // These versions take different branches of the format: 107 still applies the scale, 102
    // stores one path, 50 uses the old path layout, 20 has identities instead of paths, and 10
    // ends after the items.
    for (const int version : {107, 104, 102, 101, 50, 20, 18, 10})
        bodies.append(oldBody(richBody(version)));

    // The fixed seed gives the same sequence of mutations in each run, so a failure can be
    // repeated.
    std::mt19937 random(35);
    const long before = maxResidentKiB();
    int read = 0;
    int refused = 0;
    for (const QByteArray& body : bodies) {
        // The first four bytes are the version in big-endian order, as QDataStream writes them,
        // which names the failing body in the test output.
        SCOPED_TRACE(qFromBigEndian<qint32>(body.constData()));
        EXPECT_TRUE(survives(body));
        // Covers each shorter length, from the empty body to one missing a single byte. None may
        // read, since a cut that went unnoticed would mean a field was filled with defaults.
        for (int n = 0; n < body.size(); ++n)
            EXPECT_FALSE(survives(body.left(n))) << "a cut body reads: " << n;
        for (int round = 0; round < 300; ++round) {
            // Each round starts from the intact body, so damage does not add up. A mutated body
            // may still read; what counts is that it ends as a description or as a read error.
            QByteArray mutated = body;
            sheetdamage::mutate(mutated, random, 16);
            ++(survives(mutated) ? read : refused);
        }
    }
    dropDumps();
    // Both outcomes have to occur over the nine bodies with 300 rounds each. If one were missing,
    // the mutations would be too mild or too coarse to exercise the reader.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
    // Limits the growth in resident memory, based on 256 MiB, so that a damaged count which makes
    // the reader reserve a huge list is noticed even if the read is refused later.
    EXPECT_LT(maxResidentKiB() - before, zoktest::residentAllowanceKiB(256 * 1024));
}

TEST_F(TechnicalDescriptions, hostileCountsAreReadErrors)
{
    const struct
    {
        const char* what;
        // Changes one thing in an otherwise valid body of version 110, so the refusal can be
        // traced to that single field.
        std::function<void(StoredBody&)> damage;
    } cases[] = {
        {"items past the end", [](StoredBody& b) { b.itemCount = 0x7FFFFFFF; }},
        {"negative items", [](StoredBody& b) { b.itemCount = -2; }},
        {"paths past the end", [](StoredBody& b) { b.items.first().pathCount = 0x10000000; }},
        {"negative paths", [](StoredBody& b) { b.items.last().pathCount = -1000; }},
        {"names past the end", [](StoredBody& b) { b.names.clear(); }},
        {"non-finite rectangle", [](StoredBody& b) { b.rect = QRectF(0, 0, qInf(), 3); }},
        {"rectangle of kilometres", [](StoredBody& b) { b.rect = QRectF(0, 0, 1.0e7, 3); }},
        {"rectangle beyond the doubles once calibrated", [](StoredBody& b) { b.rect = QRectF(0, -1.0e308, 5, 3); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoredBody b = richBody(110);
        c.damage(b);
        QByteArray bytes = oldBody(b);
        if (QByteArray(c.what) == "names past the end") {
            // The name count is the int32 before the unit, the body's last field.
            QDataStream patch(&bytes, QIODevice::ReadWrite);
            // With the names cleared, the body ends in the name count, the unit's length and its
            // text. The unit box takes 4 bytes of length and 2 * 3 bytes of UTF-16, and the count
            // 4 more, so it starts 14 bytes before the end. Overwriting it in place keeps the
            // header's payload length correct.
            patch.device()->seek(bytes.size() - 4 - 2 * 3 - 4);
            patch << qint32(0x7FFFFFF0);
        }
        // Starts with a recognisable title and no items, so that fields taken over before the
        // error would show up. A reader therefore has to check the whole body before it assigns
        // anything to the description.
        TechnicalDescriptionSheet description(dejaVu(), 5, QStringLiteral("kept"));
        EXPECT_THROW(readInto(description, bytes), BaseException);
        EXPECT_EQ(description.getDescriptionName(), QStringLiteral("kept")) << "a refused body changes nothing";
        EXPECT_TRUE(description.getItems()->isEmpty());
    }
}

} // namespace
