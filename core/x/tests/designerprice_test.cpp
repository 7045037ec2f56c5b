// The valuation designer: grouped and single rows, prices from a list written by Python's csv module,
// totals in whole cents per currency, the CSV text and its export read back by Python.

#include "tablestestsupport.h"
#include "viewtestsupport.h"

#include "core/model/projects/valuation.h"
#include "core/x/designer/component/ctreewidgetcompositions.h"
#include "core/x/designer/designerprice.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"
#include "system/task.h"
#include "testsupport/testenv.h"

#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

using namespace tabletest;
using namespace viewtest;

namespace {

// Each test gets a fresh project, fills it with parts(), opens a designer on it with open() and
// reads the table back as text. Inside this namespace the fixture's name hides the model class, so
// the tests write ::Valuation for the model. The designer is declared after the project and is
// therefore destroyed before it.
class Valuation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The price list is written before any project is made, because the expected prices come
        // from it. A machine without Python skips the tests, while any other error fails them.
        const QString error = priceList();
        if (error == QStringLiteral("no python3"))
            GTEST_SKIP() << "python3 is not installed";
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        proj = project();
    }

    /// count compositions of one identity priced by the code (none: unpriced).
    QList<CompositionPtr> parts(const QString& name, const QString& code, int count)
    {
        QList<CompositionPtr> list;
        CompositionPtr first = comp(name);
        for (int i = 0; i < count; ++i) {
            // The further compositions take the identity of the first, which is what lets the
            // designer gather them in one row. Separate comp() calls would give separate parts.
            CompositionPtr c = i == 0 ? first : sameAs(first, name);
            // The label links a part to its price. The tests below expect P-725 to give 7.25 PLN,
            // P-10 to give 10.00 PLN and E-250 to give 2.50 EUR.
            if (!code.isEmpty())
                label(c, QStringLiteral("cdn_code"), code);
            proj->addComposition(c, false);
            list << c;
        }
        // The list is in the order of adding, so a test can match its entries to the single rows
        // shown when grouping is off.
        return list;
    }

    // Replaces the fixture's designer, which keeps ownership; the returned pointer is valid until
    // the next call. The project must be filled first if the first table is to show the parts. The
    // list of asked edits is not emptied here.
    DesignerPrice* open()
    {
        designer = std::make_unique<DesignerPrice>(proj, nullptr, true);
        // The designer only asks; the program's command makes the edit and shows it, as here.
        QObject::connect(designer.get(), &DesignerPrice::sigValuationEdit, designer.get(),
                         [this](const ValuationEdit& edit) {
                             // Each request is recorded even if applying it changes nothing. The
                             // table is shown anew only when applyTo reports true.
                             asked << edit;
                             if (edit.applyTo(*designer->getValuation()))
                                 designer->showStoredValuation();
                         });
        return designer.get();
    }

    QStringList row(int i)
    {
        // Reads the five columns as shown: number, name, unit price, quantity and price. The index
        // must be below rows(), since topLevelItem returns null past the end and the loop would
        // use it.
        QStringList cells;
        QTreeWidgetItem* item = designer->getValuationTable()->topLevelItem(i);
        for (int c = 0; c < 5; ++c)
            cells << item->text(c);
        return cells;
    }
    int rows() { return designer->getValuationTable()->topLevelItemCount(); }
    // The total is the last row, so rows() is one more than the number of parts or groups, and the
    // amount stands in its last cell.
    QString total() { return row(rows() - 1).at(4); }

    std::shared_ptr<SwitchboardProject> proj;
    std::unique_ptr<DesignerPrice> designer;
    QList<ValuationEdit> asked;
    QTemporaryDir dir;
};

TEST_F(Valuation, IdenticalCompositionsShareOneRow)
{
    // Four parts at 7.25 make one group with 4 x 7.25 = 29.00, and the total row brings the count
    // to two.
    parts(QStringLiteral("Breaker"), QStringLiteral("P-725"), 4);
    open();
    EXPECT_EQ(designer->getDesignerType(), Designer::DESIGNER_PRICE);
    EXPECT_EQ(designer->asDesignerPrice(), designer.get());
    // Asking for the wrong kind of designer throws and does not return null, so callers must check
    // the type first.
    EXPECT_THROW(designer->asDesignerExport(), BaseException);
    EXPECT_EQ(designer->getColumnTitles(), (QStringList{"No.", "Name", "Unit price [PLN]", "Quantity", "Price [PLN]"}));
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(row(0), (QStringList{"1.", "Breaker", "7.25", "4", "29.00"}));
    EXPECT_EQ(row(1), (QStringList{"", "", "", "Total:", "29.00"}));
    EXPECT_EQ(designer->getValuationTable()->topLevelItem(1)->font(4).weight(), 75);
    EXPECT_EQ(designer->getValuationTable()->topLevelItem(1)->font(3).weight(), 75);

    designer->setGrouping(false);
    // Without grouping each of the four parts has its own row with quantity 1, and the total row
    // is the fifth. The sum must not depend on the grouping.
    ASSERT_EQ(rows(), 5);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(row(i), (QStringList{QStringLiteral("%1.").arg(i + 1), "Breaker", "7.25", "1", "7.25"}));
    EXPECT_EQ(total(), QStringLiteral("29.00"));
}

TEST_F(Valuation, UnpricedCompositionsShowMarksAndAddNothing)
{
    parts(QStringLiteral("Label"), QString(), 2);
    open();
    EXPECT_EQ(row(0), (QStringList{"1.", "Label", "###", "2", "###"}));
    // With no priced part at all the total is an empty text, not 0.00. As soon as one part has a
    // price, the unpriced ones are simply left out of the sum.
    EXPECT_EQ(total(), QString());
    parts(QStringLiteral("Fuse"), QStringLiteral("P-10"), 1);
    // The fuse joins the project while the designer is already open, so the table is rebuilt
    // before it is read.
    designer->updateValuation();
    EXPECT_EQ(row(1), (QStringList{"2.", "Fuse", "10.00", "1", "10.00"}));
    EXPECT_EQ(total(), QStringLiteral("10.00"));
}

TEST_F(Valuation, TotalsAreExactAndKeptPerCurrency)
{
    // Single precision would lose the cents here.
    parts(QStringLiteral("Cabinet"), QStringLiteral("P-BIG"), 10);
    open();
    EXPECT_EQ(row(0), (QStringList{"1.", "Cabinet", "123456.78", "10", "1234567.80"}));
    EXPECT_EQ(total(), QStringLiteral("1234567.80"));

    // A new project replaces the one-currency one, and open() then builds a new designer on it.
    // The two PLN parts add up to 20.00, and the EUR part is listed beside them without
    // conversion.
    proj = project();
    parts(QStringLiteral("Fuse"), QStringLiteral("P-10"), 1);
    parts(QStringLiteral("Relay"), QStringLiteral("E-250"), 1);
    parts(QStringLiteral("Fuse holder"), QStringLiteral("P-10"), 1);
    open();
    EXPECT_EQ(total(), QStringLiteral("20.00 PLN, 2.50 EUR"));
    // Groups follow the order of their first composition.
    EXPECT_EQ(row(0).at(1), QStringLiteral("Fuse"));
    EXPECT_EQ(row(1).at(1), QStringLiteral("Relay"));
    // Both fuse parts have the same price code but stay in separate rows: grouping goes by the
    // part's identity, not by its price.
    EXPECT_EQ(row(2).at(1), QStringLiteral("Fuse holder"));
}

TEST_F(Valuation, CentsAreWrittenWithTwoDecimals)
{
    struct Case
    {
        double value;
        qint64 cents;
        const char* text;
    };
    // The single-precision value is really 123456.78125, which is 12345678.125 cents, so toCents
    // has to round to the whole cent. The value 0.05 checks that centsText pads with zeros, and
    // -1.5 that the sign is kept.
    for (const Case& c : {Case{7.25, 725, "7.25"}, Case{0.0, 0, "0.00"}, Case{0.05, 5, "0.05"},
                          Case{double(123456.78f), 12345678, "123456.78"}, Case{-1.5, -150, "-1.50"}}) {
        EXPECT_EQ(DesignerPrice::toCents(c.value), c.cents) << c.value;
        EXPECT_EQ(DesignerPrice::centsText(c.cents), QString::fromLatin1(c.text)) << c.value;
    }
}

TEST_F(Valuation, NothingSelectedLeavesTheTotalRowAlone)
{
    parts(QStringLiteral("Breaker"), QStringLiteral("P-725"), 2);
    open();
    designer->getCompositionTree()->unselectAllComposition();
    designer->updateValuation();
    ASSERT_EQ(rows(), 1);
    // Each of the five fields ends with a separator: three empty ones, the label, and an empty
    // amount because nothing was added up.
    EXPECT_EQ(designer->serializeToCsv(), QByteArray(";;;Total:;;\n"));
}

TEST_F(Valuation, TickingInTheTreeRebuildsTheTable)
{
    CompositionPtr box = comp(QStringLiteral("Box"));
    CompositionPtr door = addChild(box, comp(QStringLiteral("Door")));
    label(door, QStringLiteral("cdn_code"), QStringLiteral("P-10"));
    addChild(box, comp(QStringLiteral("Hinge")));
    // Only the box is added to the project; the door and the hinge come with it as its children.
    proj->addComposition(box, false);
    open();
    // While the box is ticked it stands for its contents, so the table starts with the box and
    // does not list its parts.
    EXPECT_EQ(row(0).at(1), QStringLiteral("Box"));
    QTreeWidget* view = designer->getCompositionTree()->getTreeWidget();
    QTreeWidgetItem* boxItem = view->topLevelItem(0);
    view->setCurrentItem(boxItem);
    QTest::keyClick(view, Qt::Key_Space); // untick Box: its parts get the ticks
    // The rebuild may come after the key press has returned, so the test waits for the count:
    // door, hinge and total make three rows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows() == 3; }, 5000));
    EXPECT_EQ(row(0), (QStringList{"1.", "Door", "10.00", "1", "10.00"}));
    EXPECT_EQ(row(1), (QStringList{"2.", "Hinge", "###", "1", "###"}));
    EXPECT_EQ(total(), QStringLiteral("10.00"));
}

/// The valuation the user makes is part of the project, so that it is saved and read back with it: a
/// designer read back shows the name, grouping and ticked compositions it was left with.
TEST_F(Valuation, TheValuationIsKeptInTheProjectAndReadBackAsItWasLeft)
{
    CompositionPtr box = comp(QStringLiteral("Box"));
    CompositionPtr door = addChild(box, comp(QStringLiteral("Door")));
    label(door, QStringLiteral("cdn_code"), QStringLiteral("P-10"));
    addChild(box, comp(QStringLiteral("Hinge")));
    proj->addComposition(box, false);
    parts(QStringLiteral("Breaker"), QStringLiteral("P-725"), 2);
    open();
    ASSERT_EQ(proj->getValuations().size(), 1);
    const std::shared_ptr<::Valuation> kept = proj->getValuations().first();
    // The designer and the project share one object, so what the designer changes in it is what
    // the project saves.
    EXPECT_EQ(kept, designer->getValuation());
    EXPECT_EQ(kept->getName(), designer->getDesignerName());
    EXPECT_TRUE(kept->getPaths().isEmpty()) << "every composition ticked: the tree's default";

    designer->setDesignerName(QStringLiteral("Offer A"));
    designer->setGrouping(false);
    QTreeWidget* view = designer->getCompositionTree()->getTreeWidget();
    view->setCurrentItem(view->topLevelItem(0));
    QTest::keyClick(view, Qt::Key_Space); // untick Box: its parts get the ticks
    // The five rows are the door, the hinge, two single breakers and the total. Grouping was
    // switched off before, otherwise the breakers would share a row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows() == 5; }, 5000));
    QStringList shown;
    for (int i = 0; i < rows(); ++i)
        shown << row(i).join(QLatin1Char('|'));
    EXPECT_EQ(kept->getName(), QStringLiteral("Offer A"));
    EXPECT_FALSE(kept->getGrouped());
    // The request for the ticks may arrive later than the rebuilt table, so it is waited for
    // separately.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty(); }, 5000));
    EXPECT_EQ(asked.last().kind, ValuationEdit::TICKED);
    // An empty list means that everything is ticked. Once the box is unticked, the paths of the
    // parts still ticked are written out one by one.
    EXPECT_EQ(kept->getPaths().size(), 4) << "Door, Hinge and the two breakers";

    // Stored and read back as the project does it.
    QByteArray bytes;
    {
        // The block ends the writing stream before the bytes are read.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        kept->serialize(out);
    }
    auto read = std::make_shared<::Valuation>();
    {
        QDataStream in(bytes);
        // The bytes were just written by this same build, so they are read with the project's
        // current format version.
        read->deserialize(in, Project::VERSION);
    }
    // This constructor takes a stored valuation and shows it as it is, where the one used in
    // open() puts a new valuation into the project.
    DesignerPrice reopened(proj, read, nullptr);
    EXPECT_EQ(reopened.getDesignerName(), QStringLiteral("Offer A"));
    EXPECT_FALSE(reopened.isGrouping());
    EXPECT_EQ(reopened.getValuation(), read);
    ASSERT_EQ(reopened.getValuationTable()->topLevelItemCount(), rows());
    for (int i = 0; i < rows(); ++i) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << reopened.getValuationTable()->topLevelItem(i)->text(c);
        EXPECT_EQ(cells.join(QLatin1Char('|')), shown.at(i)) << i;
    }
    EXPECT_EQ(proj->getValuations().size(), 1) << "reading a designer back adds nothing";

    designer->closeDesigner();
    EXPECT_TRUE(proj->getValuations().isEmpty()) << "a removed designer takes its valuation out";
}

/// The titles and the total are the program's texts in the interface language: English source texts,
/// and the Polish interface shows the titles it always had.
TEST_F(Valuation, TitlesAndTheTotalFollowTheInterfaceLanguage)
{
    parts(QStringLiteral("Breaker"), QStringLiteral("P-725"), 1);
    const QString polish = QStringLiteral(ZOK2_LANG_DIR "/pl_PL.qm");
    QTranslator translator;
    ASSERT_TRUE(translator.load(polish)) << "the build compiles the interface translations: " << polish.toStdString();
    // Installed before the designer is opened, so that its titles are already made in Polish. If
    // the test ends early, the translator's destructor takes it out of the application.
    QCoreApplication::installTranslator(&translator);
    open();
    EXPECT_EQ(designer->getColumnTitles(), (QStringList{"Lp.", "Nazwa", QString::fromUtf8("Cena za sztukę[PLN]"),
                                                        QString::fromUtf8("Ilość"), "Cena[PLN]"}));
    EXPECT_EQ(row(1).at(3), QStringLiteral("SUMA:"));

    QCoreApplication::removeTranslator(&translator);
    // Taking the translator out does not by itself rewrite texts already set in the table. The
    // update fetches the header titles and the total's label again in the source language.
    designer->updateValuation();
    EXPECT_EQ(designer->getValuationTable()->headerItem()->text(2), QStringLiteral("Unit price [PLN]"));
    EXPECT_EQ(row(1).at(3), QStringLiteral("Total:"));
}

/// A part the price list does not know gets the price the user types into its unit-price cell; parts the
/// price list prices keep their price. The typed price is kept in the valuation, stored and read back
/// with it, and follows the grouping.
TEST_F(Valuation, APriceCanBeTypedForAPartThePriceListDoesNotKnow)
{
    const QList<CompositionPtr> labels = parts(QStringLiteral("Label"), QString(), 2);
    parts(QStringLiteral("Breaker"), QStringLiteral("P-725"), 1);
    open();
    // The clicks below aim at real cell positions, and the editor is looked for by its visibility,
    // so the table has to be shown.
    designer->show();
    QTreeWidget* table = designer->getValuationTable();
    // Adding the parts may have marked the project as changed. The flag is cleared so that the
    // later check sees just what typing a price does.
    proj->resetChangedFlag();
    auto doubleClick = [&](int row) {
        QTreeWidgetItem* item = table->topLevelItem(row);
        table->scrollToItem(item);
        const QRect line = table->visualItemRect(item);
        // The horizontal middle of the price column in viewport coordinates: the left edge of the
        // section plus half its width. The mouse events go to the viewport, so both coordinates
        // must be relative to it.
        const int x = table->header()->sectionViewportPosition(DesignerPrice::PRICE_COLUMN) +
                      table->header()->sectionSize(DesignerPrice::PRICE_COLUMN) / 2;
        // As a user's double click comes: a press and release, then the double click.
        const QPoint at(x, line.center().y());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    // Finds the open cell editor, which an item view makes as a child of its viewport. Hidden
    // editors are passed over, because a closed one can live on until the event loop deletes it.
    auto editor = [&]() -> QLineEdit* {
        for (QLineEdit* edit : table->viewport()->findChildren<QLineEdit*>())
            if (edit->isVisible())
                return edit;
        return nullptr;
    };

    // The price list's price cannot be typed over.
    doubleClick(1);
    EXPECT_FALSE(editor());
    EXPECT_EQ(row(1), (QStringList{"2.", "Breaker", "7.25", "1", "7.25"}));

    doubleClick(0);
    QLineEdit* edit = editor();
    ASSERT_TRUE(edit) << "no price editor opened";
    edit->selectAll();
    // A comma is typed as the decimal separator here, and the price is shown as 12.50 all the
    // same.
    QTest::keyClicks(edit, QStringLiteral("12,5"));
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(zoktest::waitUntil([&] { return row(0).at(2) == QStringLiteral("12.50"); }, 5000));
    EXPECT_EQ(row(0), (QStringList{"1.", "Label", "12.50", "2", "25.00"}));
    // Two labels at 12.50 make 25.00, and the breaker from the price list adds 7.25.
    EXPECT_EQ(total(), QStringLiteral("32.25"));
    EXPECT_TRUE(table->topLevelItem(0)->font(DesignerPrice::PRICE_COLUMN).italic()) << "a typed price looks typed";
    EXPECT_FALSE(proj->isChangedAny()) << "the designer changes nothing itself: it asks for the edit";
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().kind, ValuationEdit::TYPED_PRICE);
    EXPECT_FLOAT_EQ(asked.first().price, 12.5f);
    double kept = 0.0;
    // The grouped row stands for two parts, so the one typed price must be stored under the path
    // of each. chosenPrice reports whether a price is stored and writes it through the pointer.
    for (const CompositionPtr& label : labels) {
        ASSERT_TRUE(designer->getValuation()->chosenPrice(label->buildInternalPath(), &kept));
        EXPECT_FLOAT_EQ(kept, 12.5f);
    }

    // One row per part: each has the price.
    designer->setGrouping(false);
    EXPECT_EQ(row(0), (QStringList{"1.", "Label", "12.50", "1", "12.50"}));
    EXPECT_EQ(row(1), (QStringList{"2.", "Label", "12.50", "1", "12.50"}));
    EXPECT_EQ(total(), QStringLiteral("32.25"));

    // Read back as the project reads it.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        designer->getValuation()->serialize(out);
    }
    auto read = std::make_shared<::Valuation>();
    {
        QDataStream in(bytes);
        read->deserialize(in, Project::VERSION);
    }
    DesignerPrice reopened(proj, read, nullptr);
    ASSERT_EQ(reopened.getValuationTable()->topLevelItemCount(), rows());
    EXPECT_EQ(reopened.getValuationTable()->topLevelItem(1)->text(DesignerPrice::PRICE_COLUMN),
              QStringLiteral("12.50"));
    // The rows read back are two labels, the breaker and the total, so the total has index 3. It
    // comes out right only if grouping off and both typed prices were stored.
    EXPECT_EQ(reopened.getValuationTable()->topLevelItem(3)->text(4), QStringLiteral("32.25"));

    // Not a number: a warning, and the price stays; an empty text takes this part's price away.
    QStringList warnings;
    QObject::connect(designer.get(), &Designer::showWanToolTipMessage, [&](QString text, bool) { warnings << text; });
    // Setting the cell's text stands for a finished edit without going through the editor. The
    // cell holds the wrong text at first, so the test waits until the kept price is shown again.
    table->topLevelItem(0)->setText(DesignerPrice::PRICE_COLUMN, QStringLiteral("cheap"));
    ASSERT_TRUE(zoktest::waitUntil([&] { return row(0).at(2) == QStringLiteral("12.50"); }, 5000));
    EXPECT_EQ(warnings, QStringList{QStringLiteral("Not a price: cheap")});
    table->topLevelItem(0)->setText(DesignerPrice::PRICE_COLUMN, QString());
    ASSERT_TRUE(zoktest::waitUntil([&] { return row(0).at(2) == QStringLiteral("###"); }, 5000));
    // Grouping is off, so the empty text clears just the first label. The second keeps its price,
    // and the total falls to 12.50 + 7.25 = 19.75.
    EXPECT_EQ(row(1).at(2), QStringLiteral("12.50"));
    EXPECT_EQ(total(), QStringLiteral("19.75"));
    EXPECT_FALSE(designer->getValuation()->chosenPrice(labels.at(0)->buildInternalPath(), &kept));
}

/// Prices above 2^17 keep their cents up to the cap: typed ones and those of the price list, in the row, the
/// total, the CSV file as Python's csv reads it, and the project stored and read back.
TEST_F(Valuation, LargePricesKeepTheirCents)
{
    struct Case
    {
        const char* name;
        const char* typed; // empty: the price list's price
        const char* code;
        int count;
        const char* unit;
        const char* rowTotal;
    };
    // From 131072 on, single-precision numbers are 1/64 = 0.015625 apart, too coarse for cents.
    // The typed texts also cover a decimal comma and points between the thousands, as in
    // 1.234.567,89. The counts above 1 show that the multiplication stays exact too: 3 x
    // 87654321.07 = 262962963.21.
    const Case cases[] = {
        {"Rail A", "131072.01", "", 1, "131072.01", "131072.01"},
        {"Rail B", "250000,01", "", 3, "250000.01", "750000.03"},
        {"Rail C", "999999.99", "", 1, "999999.99", "999999.99"},
        {"Rail D", "1.234.567,89", "", 1, "1234567.89", "1234567.89"},
        {"Rail E", "87654321.07", "", 2, "87654321.07", "175308642.14"},
        {"Listed A", "", "P-MLN", 1, "1234567.89", "1234567.89"},
        {"Listed B", "", "P-HUGE", 3, "87654321.07", "262962963.21"},
    };
    for (const Case& c : cases)
        parts(QString::fromLatin1(c.name), QString::fromLatin1(c.code), c.count);
    open();
    // Parts of the same name share a row by default, so there is one row for each case and one for
    // the total.
    ASSERT_EQ(rows(), int(std::size(cases)) + 1);
    for (int i = 0; i < int(std::size(cases)); ++i) {
        if (!*cases[i].typed)
            continue;
        designer->getValuationTable()->topLevelItem(i)->setText(DesignerPrice::PRICE_COLUMN,
                                                                QString::fromUtf8(cases[i].typed));
        // The row is shown anew with the price kept.
        ASSERT_TRUE(zoktest::waitUntil([&] { return row(i).at(4) != QStringLiteral("###"); }, 5000)) << i;
    }
    // The sum of the row totals in the table above, worked out by hand and not by the code under
    // test.
    const QString sum = QStringLiteral("442621813.16");

    // Compares all rows and the total against the cases, whatever the cells are read from. The
    // same check thus runs on the table, the CSV file and the project read back, and SCOPED_TRACE
    // names the one that failed.
    const auto check = [&](const std::function<QStringList(int)>& cells, const char* where) {
        SCOPED_TRACE(where);
        for (int i = 0; i < int(std::size(cases)); ++i) {
            const Case& c = cases[i];
            EXPECT_EQ(
                cells(i).join(QLatin1Char('|')).toStdString(),
                QStringList({QStringLiteral("%1.").arg(i + 1), QString::fromLatin1(c.name), QString::fromLatin1(c.unit),
                             QString::number(c.count), QString::fromLatin1(c.rowTotal)})
                    .join(QLatin1Char('|'))
                    .toStdString());
        }
        EXPECT_EQ(cells(int(std::size(cases))).at(4).toStdString(), sum.toStdString());
    };
    check([&](int i) { return row(i); }, "the table");
    // The edits asked for carry the typed amounts to the cent.
    QStringList typedAsked;
    // Six decimals make a detour through single precision visible: 131072.01 would then appear as
    // 131072.015625.
    for (const ValuationEdit& edit : asked)
        if (edit.kind == ValuationEdit::TYPED_PRICE)
            typedAsked << QString::number(edit.price, 'f', 6);
    EXPECT_EQ(typedAsked,
              (QStringList{"131072.010000", "250000.010000", "999999.990000", "1234567.890000", "87654321.070000"}));

    const QString path = dir.filePath(QStringLiteral("large.csv"));
    bool saved = false;
    QObject::connect(designer.get(), &Designer::showToolTipMessage, [&](QString, bool) { saved = true; });
    ASSERT_TRUE(designer->exportToCsv(path));
    // A true result means that the export was started. The file may be read only after the success
    // message has come.
    ASSERT_TRUE(QTest::qWaitFor([&] { return saved; }, 20000));
    QList<QStringList> read;
    const QString error = readCsv(path, QStringLiteral(";"), read);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(read.size(), rows());
    // Each CSV line ends with a separator, so the reader finds a sixth, empty field, which is cut
    // off here.
    check([&](int i) { return read.at(i).mid(0, 5); }, "the CSV file");

    // The whole project stored and read back, as a save and an open do.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        proj->serialize(out);
    }
    auto reopened = std::make_shared<SwitchboardProject>(false);
    {
        QDataStream in(bytes);
        reopened->deserialize(in, Project::VERSION);
        // A stream that ran out of data or met bad data would still leave an object behind, so the
        // status is checked before the contents are used.
        ASSERT_EQ(in.status(), QDataStream::Ok);
    }
    ASSERT_EQ(reopened->getValuations().size(), 1);
    // The valuation is taken from the project that was read back, so both the compositions and the
    // typed prices come from the stored bytes.
    DesignerPrice again(reopened, reopened->getValuations().first(), nullptr);
    const auto cell = [&](int i) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << again.getValuationTable()->topLevelItem(i)->text(c);
        return cells;
    };
    ASSERT_EQ(again.getValuationTable()->topLevelItemCount(), rows());
    check(cell, "the project read back");
}

/// The amounts are shown with the decimal separator of the interface's language; the file export keeps
/// the point whatever the language shows.
TEST_F(Valuation, AmountsShowTheLanguagesDecimalSeparatorAndTheExportKeepsThePoint)
{
    parts(QStringLiteral("Breaker"), QStringLiteral("P-725"), 2);
    parts(QStringLiteral("Label"), QString(), 1);
    const QString key = QStringLiteral("Environment/Language");
    const SelectionList saved = Settings::getInstance()->getValue(key).value<SelectionList>();
    // The language of the other cases is restored however this one ends.
    const std::shared_ptr<void> restore(nullptr, [&](void*) {
        // A shared_ptr calls its deleter even when it holds null, so this runs on every way out of
        // the test. The guard is declared after key and saved, which it uses by reference, and so
        // is destroyed before them.
        Settings::getInstance()->setValue(key, QVariant::fromValue(saved));
        System::getInstance()->initLocale();
    });
    struct Case
    {
        QLocale::Language language;
        QStringList breaker;
        QString total;
    };
    const Case cases[] = {
        {QLocale::Polish, {"1.", "Breaker", "7,25", "2", "14,50"}, QStringLiteral("14,50")},
        {QLocale::German, {"1.", "Breaker", "7,25", "2", "14,50"}, QStringLiteral("14,50")},
        {QLocale::English, {"1.", "Breaker", "7.25", "2", "14.50"}, QStringLiteral("14.50")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QLocale::languageToString(c.language).toStdString());
        // A copy of the saved setting keeps its list of choices; only the current one is moved.
        SelectionList choice = saved;
        choice.setCurrent(c.language);
        Settings::getInstance()->setValue(key, QVariant::fromValue(choice));
        System::getInstance()->initLocale();
        // The designer is opened anew under each language, after initLocale, so that its texts are
        // made with that language's separator.
        open();
        EXPECT_EQ(row(0), c.breaker);
        EXPECT_EQ(total(), c.total);
        // The same bytes are expected in all three rounds, although the Polish and German tables
        // show 7,25. The export must therefore not copy the amounts from the cells.
        EXPECT_EQ(designer->serializeToCsv(),
                  QByteArray("1.;Breaker;7.25;2;14.50;\n2.;Label;###;1;###;\n;;;Total:;14.50;\n"));
    }
}

TEST_F(Valuation, CsvFieldsEndWithTheSeparator)
{
    parts(QStringLiteral("Breaker"), QStringLiteral("P-725"), 2);
    open();
    QTreeWidgetItem* before = designer->getValuationTable()->topLevelItem(0);
    designer->setCsvSeparator(QStringLiteral("||"));
    designer->setIncludeHeader(true);
    EXPECT_EQ(designer->getValuationTable()->topLevelItem(0), before); // nothing rebuilt
    // The separator may be longer than one character. The total line starts with three empty
    // fields, which gives three separators in a row.
    EXPECT_EQ(QString::fromUtf8(designer->serializeToCsv()),
              QString::fromUtf8("No.||Name||Unit price [PLN]||Quantity||Price [PLN]||\n"
                                "1.||Breaker||7.25||2||14.50||\n"
                                "||||||Total:||14.50||\n"));
    designer->setIncludeHeader(false);
    designer->setCsvSeparator(QStringLiteral(";"));
    EXPECT_EQ(designer->serializeToCsv(), QByteArray("1.;Breaker;7.25;2;14.50;\n;;;Total:;14.50;\n"));
}

TEST_F(Valuation, NamesWithSeparatorsQuotesAndBreaksAreQuoted)
{
    parts(QStringLiteral("Rail; \"TS35\""), QStringLiteral("P-10"), 1);
    parts(QStringLiteral("Two\nlines"), QString(), 1);
    parts(QString::fromUtf8("Szyna Щука"), QString(), 1);
    open();
    const QByteArray bytes = designer->serializeToCsv();
    // A field with the separator or a quote in it is put in quotes, and each inner quote is
    // doubled. The letters outside ASCII further down need no quotes and are written as UTF-8.
    EXPECT_TRUE(bytes.startsWith("1.;\"Rail; \"\"TS35\"\"\";10.00;1;10.00;\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("2.;\"Two\nlines\";###;1;###;\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(QString::fromUtf8("3.;Szyna Щука;###;1;###;\n").toUtf8()));

    const QString path = dir.filePath(QStringLiteral("valuation.csv"));
    QList<QString> saved;
    int tasks = 0;
    QObject::connect(designer.get(), &Designer::showToolTipMessage, [&](QString text, bool) { saved << text; });
    QObject::connect(designer.get(), &Designer::signalNewTask, [&](Task*) { ++tasks; });
    // The writing is handed out as a task through signalNewTask, and its end is reported by a
    // message. Both are connected before the call so that neither is missed.
    ASSERT_TRUE(designer->exportToCsv(path));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !saved.isEmpty(); }, 20000));
    EXPECT_EQ(saved.first(), QStringLiteral("CSV file saved"));
    EXPECT_EQ(tasks, 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds exactly the serialized bytes, with no byte order mark and no changed line
    // ends.
    EXPECT_EQ(file.readAll(), bytes);

    QList<QStringList> read;
    const QString error = readCsv(path, QStringLiteral(";"), read);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    // The line break inside the quoted name must not start a new record, so the number of records
    // equals the number of rows.
    ASSERT_EQ(read.size(), rows());
    for (int i = 0; i < rows(); ++i)
        EXPECT_EQ(read.at(i), row(i) + QStringList{QString()}) << i; // the closing separator leaves an empty field
}

TEST_F(Valuation, FailedExportsReturnFalse)
{
    parts(QStringLiteral("Breaker"), QStringLiteral("P-725"), 1);
    open();
    QList<QString> warnings;
    int tasks = 0;
    QObject::connect(designer.get(), &Designer::showWanToolTipMessage, [&](QString text, bool) { warnings << text; });
    QObject::connect(designer.get(), &Designer::signalNewTask, [&](Task*) { ++tasks; });
    // An empty path is refused before any task is made.
    EXPECT_FALSE(designer->exportToCsv(QString()));
    EXPECT_EQ(tasks, 0);
    EXPECT_FALSE(designer->exportToCsv(dir.filePath(QStringLiteral("missing/valuation.csv"))));
    // Lets a message that is still queued arrive. The two refused exports together give just one
    // warning.
    QCoreApplication::processEvents();
    EXPECT_EQ(warnings, QList<QString>{QStringLiteral("CSV file is not saved!")});
}

} // namespace
