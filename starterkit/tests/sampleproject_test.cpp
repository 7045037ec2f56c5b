// The sample solution the build installs beside the program (bin/solutions): read back by the
// program's project reader and brought up to date with the starter library as opening a project does;
// its board, scheme, valuation, sheet exports and stored bytes; its listing by the local
// sample-solutions explorer; and the generator's handling of a build that fails.

#include "starterkit/samplebuilder.h"
#include "starterkit/samplefile.h"
#include "starterkit/sampleproject.h"
#include "starterkit/samplethumbnails.h"
#include "starterkit/starterlibrary.h"
#include "starterkit/tests/runprogram.h"

#include "command/cmd/cupdate.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemeparser.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/modelviewprojection.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designerprice.h"
#include "core/x/designer/designersheet.h"
#include "gui/frames/solutionsViewer/localsolutionsexplorerfiles.h"
#include "io/exportmetadata.h"
#include "io/files/zokfile.h"
#include "library/libraries/librarymanager.h"
#include "system/logger/emessage.h"
#include "system/logger/logger.h"
#include "system/settings/types/typeint.h"
#include "system/system.h"
#include "testsupport/dxfprintedtexts.h"
#include "testsupport/logrecords.h"
#include "testsupport/settingsscope.h"

#include <Message.hxx>
#include <Message_Messenger.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMap>
#include <QPolygonF>
#include <QProcess>
#include <QQueue>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace starterkit;

namespace {

QString programDir()
{
    return QStringLiteral(ZOK2_PROGRAM_DIR);
}

QString libraryDir()
{
    return programDir() + QStringLiteral("/db");
}

QString sampleFolder()
{
    return programDir() + QStringLiteral("/solutions/") + QLatin1String(SAMPLE_FOLDER);
}

QString projectPath()
{
    return sampleFolder() + QStringLiteral("/project.ykp");
}

/// The price list read on its own: catalogue code to price in cents. Columns are found by their
/// names, fields split at ";" and trimmed, a decimal comma accepted.
QHash<QString, qint64> readPriceList(const QString& path)
{
    QHash<QString, qint64> prices;
    QFile file(path);
    // An unreadable file gives an empty table, which the valuation test rejects before it compares
    // sums.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return prices;
    QTextStream in(&file);
    // Without a codec Qt 5 would decode the file by the locale of the machine the test runs on.
    in.setCodec("UTF-8");
    const QStringList header = in.readLine().split(QLatin1Char(';'));
    // -1 stands for a column that was not found; the loop below then skips every line and the
    // table stays empty.
    int code = -1, price = -1;
    for (int i = 0; i < header.size(); ++i) {
        if (header.at(i).trimmed() == QLatin1String("Kod"))
            code = i;
        if (header.at(i).trimmed() == QLatin1String("Cena"))
            price = i;
    }
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(QLatin1Char(';'));
        // A line too short to hold both columns is skipped: with the code in column 0 and the
        // price in column 3 it needs at least four fields.
        if (code < 0 || price < 0 || fields.size() <= std::max(code, price))
            continue;
        const QString key = fields.at(code).trimmed();
        // The first line of a code wins over later ones. The price is rounded, not cut, because
        // 19.99 * 100 is 1998.999... in a double: "19,99" becomes 1999 cents, where plain
        // truncation would give 1998. A price that is no number becomes 0.
        if (!prices.contains(key))
            prices.insert(
                key,
                qRound64(fields.at(price).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble() * 100.0));
    }
    return prices;
}

/// "1234.56" (any text around the number) in cents; -1 when there is no such number.
qint64 cents(const QString& text)
{
    // Takes the first run of digits followed by a point and two digits: "1234.56" gives 1234 * 100
    // + 56 = 123456. "7.5" has one decimal and gives -1. A thousands separator would cut the
    // number, as "1 234.56" is read from 234 on.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("(\\d+)\\.(\\d\\d)")).match(text);
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toLongLong() * 100 + match.captured(2).toLongLong();
}

using startertest::runProgram;

/// The settings the program would run the sample with: its library beside it, projections without
/// OpenGL (no display here), sheets and schemes calibrated as the main window does.
class ProgramSettings
{
public:
    // Must run before a library manager loads and before a sheet or scheme is read, since the
    // paths and the calibration set here are what those work with.
    ProgramSettings()
    {
        // Open CASCADE's default messenger belongs to the whole process. Its printers are cleared,
        // and they stay cleared when this object goes.
        const Handle(Message_Messenger)& messenger = Message::DefaultMessenger();
        if (!messenger.IsNull())
            messenger->ChangePrinters().Clear();
        settings.set(QStringLiteral("Library/Data base dir"), libraryDir());
        settings.set(QStringLiteral("Library/Price list file"), libraryDir() + QStringLiteral("/prices.csv"));
        // QDir lists by name unless told otherwise, so with several bond files the first by name
        // is taken. With none the setting is left as it was.
        const QStringList bonds = QDir(libraryDir()).entryList({QStringLiteral("*.ycb")}, QDir::Files);
        if (!bonds.isEmpty())
            settings.set(QStringLiteral("Library/Bonds type file path"),
                         libraryDir() + QLatin1Char('/') + bonds.first());
        // The value goes in as a TypeInt inside a QVariant, not as a plain int.
        settings.set(QStringLiteral("Sheets/Hardware acceleration"), QVariant::fromValue(TypeInt(0, 0, 2, 1)));
        settings.set(QStringLiteral("General/Enable animations"), false);
        settings.set(QStringLiteral("System/Memory/Use memory system"), false);
        Sheet::calibrate();
        ElectricScheme::calibrate();
    }

private:
    // Lives exactly as long as this object, so the suites create ProgramSettings before their
    // library manager and delete it after.
    zoktest::SettingsScope settings;
};

/// The records of the program log at WARN level or above, from construction on, each as
/// "LEVEL text (file:line)".
class LoggedProblems
{
public:
    // To be asked first: without a working collector take() would have nothing to return, and an
    // empty list would look like a run without problems.
    bool available() const { return records.available(); }

    // Gives entries such as "WARN text (file.cpp:120)", with the folder of the source file left
    // out.
    QStringList take()
    {
        // The collector's records carry the time in front of the text.
        static const QRegularExpression time(QStringLiteral("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}"));
        QStringList problems;
        // Relies on the level values growing with severity, so that one comparison takes in WARN
        // and whatever is worse.
        for (const EMessage& record : records.records())
            if (record.getType() >= EMessage::WARN)
                problems << QStringLiteral("%1 %2 (%3:%4)")
                                .arg(EMessage::levelName(record.getType()), QString(record.getMessage()).remove(time),
                                     QFileInfo(record.getFileName()).fileName())
                                .arg(record.getLineNumber());
        return problems;
    }

private:
    zoktest::LogRecords records;
};

/// The sample as opening it in the program gives it: read, then brought up to date with the library.
class SampleSolution : public ::testing::Test
{
protected:
    // Runs once for the suite, settings first because the library manager loads from the paths
    // they hold. The manager is shared by the tests, while SetUp reads a project of its own for
    // each, so a test may redraw or update its project without another one noticing.
    static void SetUpTestSuite()
    {
        settings = new ProgramSettings();
        libraries = new LibraryManager(false);
        // The outcome is not looked at here; SetUp checks the status, so a library that did not
        // load fails each test with its reason.
        libraries->loadAll();
    }
    // Undoes the setup in reverse: the manager goes while the settings it was loaded under still
    // hold.
    static void TearDownTestSuite()
    {
        delete libraries;
        libraries = nullptr;
        delete settings;
        settings = nullptr;
    }

    // Each step needs the one before: a loaded library, a readable file, then the parts matched to
    // the library. A failed ASSERT ends SetUp and gtest does not run the test body, so the tests
    // use project without checking it for null.
    void SetUp() override
    {
        ASSERT_EQ(libraries->getStatus(), LibraryManager::StatusOk) << libraries->getErrorInfo().toStdString();
        QString error;
        project = readProjectFile(projectPath(), &error);
        ASSERT_TRUE(project) << error.toStdString();
        ASSERT_TRUE(loadProjectCompositions(project, libraries, &error)) << error.toStdString();
    }

    static ProgramSettings* settings;
    static LibraryManager* libraries;
    std::shared_ptr<SwitchboardProject> project;
    // Made anew for each test and removed with it, so tests can all write a "sheet.pdf" without
    // meeting each other's files.
    QTemporaryDir scratch;
};

ProgramSettings* SampleSolution::settings = nullptr;
LibraryManager* SampleSolution::libraries = nullptr;

// A name that is missing from the map counts as 0, and value() does not insert it, so the map
// stays fit for comparison.
int countOf(const QMap<QString, int>& counts, const char* name)
{
    return counts.value(QString::fromUtf8(name));
}

// Counts the parts by name and compares the result with a fixed bill of parts, then checks that
// the file's header agrees with the project that was read.
TEST_F(SampleSolution, opensWithTheBoardAsBuilt)
{
    EXPECT_EQ(project->getProjectName(), QString::fromUtf8(SAMPLE_NAME));
    QMap<QString, int> counts;
    const auto compositions = project->getCompositions(true);
    for (const auto& composition : compositions) {
        // operator[] starts a new name at 0, so the first part of a kind brings it to 1.
        ++counts[composition->getCompositionName()];
        EXPECT_TRUE(composition->hasModel())
            << composition->getCompositionName().toStdString() << " has no body after loading";
    }
    // The enclosure with plate and door; two rails, three ducts with covers; the main switch, the
    // residual current device and eight breakers; supply and outgoing terminals between brackets.
    const QMap<QString, int> built{
        {QString::fromUtf8(names::ENCLOSURE), 1},    {QString::fromUtf8(names::PLATE), 1},
        {QString::fromUtf8(names::DOOR), 1},         {QString::fromUtf8(names::RAIL), 2},
        {QString::fromUtf8(names::DUCT), 3},         {QString::fromUtf8(names::DUCT_COVER), 3},
        {QString::fromUtf8(names::MAIN_SWITCH), 1},  {QString::fromUtf8(names::RCD), 1},
        {QString::fromUtf8(names::MCB_B10_1P), 3},   {QString::fromUtf8(names::MCB_B16_1P), 4},
        {QString::fromUtf8(names::MCB_C16_3P), 1},   {QString::fromUtf8(names::TERMINAL_4), 13},
        {QString::fromUtf8(names::N_TERMINAL_4), 8}, {QString::fromUtf8(names::PE_TERMINAL_4), 9},
        {QString::fromUtf8(names::END_BRACKET), 3}};
    // The maps are compared whole, so an unexpected kind of part fails just as a wrong count does.
    // The fifteen counts add up to 54 parts, the number the build test expects as well.
    EXPECT_EQ(counts, built);
    EXPECT_EQ(countOf(counts, names::TERMINAL_4) + countOf(counts, names::N_TERMINAL_4) +
                  countOf(counts, names::PE_TERMINAL_4),
              30);

    // The header the welcome page and the file dialogs read says the same.
    ZOKFile header(ZOKFile::ProjectFile);
    // Reads the header through a separate ZOKFile, not from the loaded project, so a stale count
    // or name in the file shows up here.
    ASSERT_TRUE(header.readProjectHeaderData(projectPath()));
    EXPECT_EQ(header.getProjectHeaderData()->count, compositions.size());
    EXPECT_EQ(header.getProjectHeaderData()->name, QString::fromUtf8(SAMPLE_NAME));
}

TEST_F(SampleSolution, opensWithoutAWarningOrAnErrorInTheLog)
{
    // Created before the opening below, because it reports what is logged from its construction
    // on.
    LoggedProblems log;
    ASSERT_TRUE(log.available()) << "the program log has no report collector";
    // Opening: the file read, its compositions brought up to date with the library, the sheet shown
    // with its views drawn again.
    QString error;
    // Opens the project a second time: SetUp's own opening was over before the log was being
    // watched, so its records would be missed.
    const auto opened = readProjectFile(projectPath(), &error);
    ASSERT_TRUE(opened) << error.toStdString();
    ASSERT_TRUE(loadProjectCompositions(opened, libraries, &error)) << error.toStdString();
    ASSERT_EQ(opened->getSheets()->size(), 1);
    const auto sheet = opened->getSheets()->first();
    DesignerSheet designer(opened, sheet, nullptr, nullptr);
    // The log is taken on the next line, so this relies on executeNow finishing the update before
    // it returns; a queued update would log too late.
    std::make_shared<cmd::CUpdate>(sheet, &designer, QList<CompositionPath>(), true)->executeNow();
    const QStringList problems = log.take();
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " records:\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
}

// Turns the scheme into a graph of terminals, with wires and closed poles as edges, and walks it
// from the supply side. That shows that current can reach each outgoing terminal, though not that
// it comes from the right phase.
TEST_F(SampleSolution, schemeIsCleanAndWiredFromTheSupplyToTheTerminals)
{
    ASSERT_EQ(project->getElectricSchemes()->size(), 1);
    const auto scheme = project->getElectricSchemes()->first();
    QString report;
    ElectricSchemeParser::parser()->checkTopology(scheme, report, false);
    EXPECT_TRUE(report.isEmpty()) << report.toStdString();

    // The nodes reachable from a node: along wires, and through a pole of an element (terminal 2k-1 to
    // 2k, the numbering of contacts and terminals).
    QHash<ElectricNode*, QList<ElectricNode*>> next;
    // Each wire is entered in both directions, as a wire may have been drawn from either end. The
    // raw pointers stay valid because scheme keeps its nodes alive through the test.
    for (const auto& wire : scheme->getElectricWires()) {
        ElectricNode* a = wire->getNodeNo(0).get();
        ElectricNode* b = wire->getNodeNo(1).get();
        ASSERT_TRUE(a && b) << "a wire with a free end";
        next[a] << b;
        next[b] << a;
    }
    QList<ElectricNode*> supplyInputs;
    QList<ElectricNode*> outgoingOutputs;
    QList<ElectricNode*> unwired;
    for (const auto& element : scheme->getElectricElements()) {
        // The node names are unique within one symbol only, so the lookup is built afresh for each
        // element.
        QHash<QString, ElectricNode*> byName;
        for (const auto& node : element->getConnectedNodes())
            byName.insert(node->getNodeName(), node.get());
        for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
            bool number = false;
            const int terminal = it.key().toInt(&number);
            // Joins 1 with 2 and 3 with 4, but not 2 with 3, which belong to different poles. A
            // name that is no number, such as "N", fails toInt and gets no link through the
            // symbol.
            if (number && terminal % 2 == 1 && byName.contains(QString::number(terminal + 1))) {
                next[it.value()] << byName.value(QString::number(terminal + 1));
                next[byName.value(QString::number(terminal + 1))] << it.value();
            }
            // Collected for every symbol, not just terminals, so that an open pole on a breaker
            // makes the comparison of the totals below fail.
            if (!it.value()->isConnectedWithWire())
                unwired << it.value();
        }
        // A terminal open at its top is a supply terminal, one open at its bottom an outgoing one.
        if (byName.size() == 2 && byName.contains(QStringLiteral("1")) && byName.contains(QStringLiteral("2"))) {
            // A one-pole breaker also has just the nodes 1 and 2 and gets here, but it enters
            // neither list as long as both of its ends are wired.
            if (!byName.value(QStringLiteral("1"))->isConnectedWithWire())
                supplyInputs << byName.value(QStringLiteral("1"));
            if (!byName.value(QStringLiteral("2"))->isConnectedWithWire())
                outgoingOutputs << byName.value(QStringLiteral("2"));
        }
    }
    EXPECT_EQ(supplyInputs.size(), 5) << "L1, L2, L3, N and PE come in";
    // Seven circuits of three conductors make 21, and the three-phase one adds L1, L2, L3 and PE:
    // 21 + 4 = 25. With the 5 supply terminals that is 30, the number of terminals on the board.
    EXPECT_EQ(outgoingOutputs.size(), 25) << "seven single-phase circuits with N and PE, one three-phase with PE";
    // Apart from those, every terminal of every symbol is wired.
    EXPECT_EQ(unwired.size(), supplyInputs.size() + outgoingOutputs.size());

    // A breadth-first walk from all supply terminals at once. A node is marked when it is queued,
    // not when it is taken out, so none is queued twice and the loop ends although the two-way
    // edges form cycles.
    QSet<ElectricNode*> reached;
    QQueue<ElectricNode*> queue;
    for (ElectricNode* node : supplyInputs) {
        reached.insert(node);
        queue.enqueue(node);
    }
    // The range expression is evaluated once per pass, so one node is dequeued however many
    // neighbours it has. value() gives an empty list for a node without edges.
    while (!queue.isEmpty())
        for (ElectricNode* node : next.value(queue.dequeue()))
            if (!reached.contains(node)) {
                reached.insert(node);
                queue.enqueue(node);
            }
    for (ElectricNode* node : outgoingOutputs)
        EXPECT_TRUE(reached.contains(node)) << "an outgoing terminal gets no supply";
}

// Gathers the rectangles of all labels in scene coordinates, checks the mark on each terminal on
// the way, then compares the rectangles pair by pair.
TEST_F(SampleSolution, schemeLabelsStandClearOfEachOtherAndTerminalsShowTheirMarks)
{
    const auto scheme = project->getElectricSchemes()->first();
    const QHash<QString, QString> marks{{QString::fromUtf8(names::TERMINAL_4), QStringLiteral("X")},
                                        {QString::fromUtf8(names::N_TERMINAL_4), QStringLiteral("N")},
                                        {QString::fromUtf8(names::PE_TERMINAL_4), QStringLiteral("PE")}};
    // The text is kept beside its rectangle so that a failure can name the two labels that
    // collide.
    struct Placed
    {
        QRectF rect;
        QString text;
    };
    QList<Placed> placed;
    int terminals = 0;
    for (const auto& element : scheme->getElectricElements()) {
        const auto composition = element->getParentComposition();
        ASSERT_TRUE(composition);
        const QString name = composition->getCompositionName();
        const auto labels = element->getAllElectricLabels();
        const QList<QRectF>* rects = element->getLabelsBRects();
        // Labels and rectangles are parallel lists matched by index; the sizes must agree before
        // at(i) is used on both.
        ASSERT_EQ(rects->size(), labels.size()) << name.toStdString();
        // The rectangles are relative to their element, so they are mapped to the scene before
        // labels of different elements can be compared.
        for (int i = 0; i < labels.size(); ++i)
            placed << Placed{element->mapRectToScene(rects->at(i)), labels.at(i)->getLabel()};
        if (marks.contains(name)) {
            ++terminals;
            ASSERT_EQ(labels.size(), 1) << name.toStdString();
            EXPECT_EQ(labels.first()->getLabel(), marks.value(name)) << name.toStdString();
        }
    }
    // Guards the checks in the loop: if no name matched the table of marks, they would pass
    // without having looked at a terminal.
    EXPECT_EQ(terminals, 30);
    // Along the terminal strips, as everywhere on the scheme, no text runs into another.
    for (int i = 0; i < placed.size(); ++i) {
        EXPECT_FALSE(placed.at(i).rect.isEmpty()) << placed.at(i).text.toStdString();
        // Starts after i so that each pair is compared once and no label with itself.
        // QRectF::intersects is false for a rectangle without area, which is why emptiness is
        // checked first. Labels that merely touch along an edge do not count as overlapping.
        for (int j = i + 1; j < placed.size(); ++j)
            EXPECT_FALSE(placed.at(i).rect.intersects(placed.at(j).rect))
                << "\"" << placed.at(i).text.toStdString() << "\" runs into \"" << placed.at(j).text.toStdString()
                << "\"";
    }
}

// Works out the expected total from the price file with the test's own reader, so that a mistake
// in the program's reader is not repeated on both sides of the comparison.
TEST_F(SampleSolution, valuationTotalIsTheSumOfThePriceListLinesOfItsParts)
{
    const QHash<QString, qint64> prices = readPriceList(libraryDir() + QStringLiteral("/prices.csv"));
    ASSERT_FALSE(prices.isEmpty());
    qint64 expected = 0;
    for (const auto& composition : project->getCompositions(true)) {
        const auto code = composition->findParameter(QStringLiteral("cdn_code"), false);
        ASSERT_TRUE(code) << composition->getCompositionName().toStdString() << " has no catalogue code";
        // Asserted before the price is used, since value() would give 0 for an unknown code and
        // the part would silently drop out of the sum.
        ASSERT_TRUE(prices.contains(code->getShortContainDesc()))
            << code->getShortContainDesc().toStdString() << " is not in the price list";
        // The sum is kept in whole cents, so it can be compared exactly: four parts at 12.50 add
        // 5000, with no rounding left over from doubles.
        expected += prices.value(code->getShortContainDesc());
    }

    // The valuation the sample was saved with, as its tab shows it when the project opens, and a new one.
    ASSERT_EQ(project->getValuations().size(), 1) << "the sample keeps its valuation";
    // One designer shows the valuation stored in the project, the other makes its own from the
    // project's parts. Both are recalculated and must reach the same total.
    DesignerPrice stored(project, project->getValuations().first());
    DesignerPrice fresh(project);
    for (DesignerPrice* valuation : {&stored, &fresh}) {
        valuation->updateValuation();
        QTreeWidget* table = valuation->getValuationTable();
        // At least one priced row and the row of the total, which is expected to be the last.
        ASSERT_GE(table->topLevelItemCount(), 2);
        QTreeWidgetItem* total = table->topLevelItem(table->topLevelItemCount() - 1);
        EXPECT_EQ(total->text(3), QStringLiteral("Total:"));
        // A cell without an amount gives -1 here and so does not match.
        EXPECT_EQ(cents(total->text(4)), expected) << total->text(4).toStdString();
    }
}

TEST_F(SampleSolution, sheetExportsToAPdfPageThatShowsTheDrawing)
{
    ASSERT_EQ(project->getSheets()->size(), 1);
    const auto sheet = project->getSheets()->first();
    DesignerSheet designer(project, sheet, nullptr, nullptr);
    // As the batch export does after opening a project: the views are drawn again.
    std::make_shared<cmd::CUpdate>(sheet, &designer, QList<CompositionPath>(), true)->executeNow();
    // A view without lines would leave a hole in the page that the blank-page check at the end
    // could miss, since the table and the title block still draw.
    for (const auto& projection : sheet->getModelviewProjections())
        EXPECT_FALSE(projection->getLines().isEmpty()) << "a view of the sheet draws nothing";

    const QString pdf = scratch.filePath(QStringLiteral("sheet.pdf"));
    ExportMetadata metadata;
    metadata.title = sheet->getSheetName();
    ASSERT_TRUE(sheet->exportToPDF(pdf, 1, metadata));

    bool ok = false;
    const QString info = runProgram(QStringLiteral("pdfinfo"), {pdf}, &ok);
    ASSERT_TRUE(ok) << info.toStdString();
    // The line break in the pattern keeps "Pages: 10" from passing as one page. The size checked
    // next is A3 in points: 420 / 25.4 * 72 = 1190.6 and 297 / 25.4 * 72 = 841.9, printed by
    // pdfinfo as 1191 x 842, with or without decimals.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    // A3 landscape: 420 x 297 mm.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+1191(\\.\\d+)? x 842(\\.\\d+)? pts"))))
        << info.toStdString();

    // The name without its ending: pdftoppm adds ".png" itself, and -singlefile keeps it from
    // adding a page number, so the file read below is page.png.
    const QString png = scratch.filePath(QStringLiteral("page"));
    const QString rendered = runProgram(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png},
        &ok);
    ASSERT_TRUE(ok) << rendered.toStdString();
    const QImage page(png + QStringLiteral(".png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(hasDrawing(page, 0.02)) << "the page is blank";
}

// Finds the words of the printed page by their place, so a right text in the wrong spot fails too.
// Afterwards it checks on the sheet itself that the drawing keeps out of the title block.
TEST_F(SampleSolution, sheetCarriesTheTitleBlockOfTheA3TemplateFilledFromTheProject)
{
    const auto sheet = project->getSheets()->first();
    DesignerSheet designer(project, sheet, nullptr, nullptr);
    std::make_shared<cmd::CUpdate>(sheet, &designer, QList<CompositionPath>(), true)->executeNow();
    const QString pdf = scratch.filePath(QStringLiteral("sheet.pdf"));
    ExportMetadata metadata;
    ASSERT_TRUE(sheet->exportToPDF(pdf, 1, metadata));

    // pdftotext's words with their boxes, in points from the page's top left corner.
    bool ok = false;
    // The last argument "-" sends pdftotext's result to standard output, which is what runProgram
    // returns.
    const QString html =
        runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}, &ok);
    ASSERT_TRUE(ok) << html.toStdString();
    struct Word
    {
        QString text;
        QRectF box;
    };
    QList<Word> words;
    // Groups 1 to 4 are the corners of the box and group 5 is the word.
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    // The title block: 180 x 30 mm in the lower right corner of the frame (10 mm from the page's edges).
    const double pt = 72.0 / 25.4;
    // In points, with 72 / 25.4 = 2.835 to the millimetre: the block runs from (230, 257) to (410,
    // 287) mm, which is about (652, 729) to (1162, 814) pt.
    const QRectF block(QPointF((420.0 - 10.0 - 180.0) * pt, (297.0 - 10.0 - 30.0) * pt),
                       QPointF((420.0 - 10.0) * pt, (297.0 - 10.0) * pt));
    // The whole word must be equal, and its box must lie in the block with 1 pt of slack on each
    // side. As pdftotext splits at spaces, a text of several words has to be asked for word by
    // word, as is done for the project's name below.
    const auto inBlock = [&](const QString& text) {
        for (const Word& w : words)
            if (w.text == text && block.adjusted(-1, -1, 1, 1).contains(w.box))
                return true;
        return false;
    };
    EXPECT_TRUE(inBlock(QString::fromUtf8(SAMPLE_DRAWING_NUMBER))) << html.toStdString();
    EXPECT_TRUE(inBlock(QStringLiteral("1/1"))) << "sheet 1 of 1";
    EXPECT_TRUE(inBlock(QStringLiteral("1:5"))) << "the views' scale";
    for (const QString& part : QString::fromUtf8(SAMPLE_NAME).split(QLatin1Char(' ')))
        EXPECT_TRUE(inBlock(part)) << "the project's name: " << part.toStdString();
    for (const char* caption : {"Title", "Drawing", "Project", "Scale", "Sheet", "Designed", "Date"})
        EXPECT_TRUE(inBlock(QString::fromLatin1(caption))) << caption;
    // Looks at the whole page, not just the title block, for a placeholder that the project's data
    // did not replace.
    for (const Word& w : words)
        EXPECT_FALSE(w.text.contains(QLatin1Char('$'))) << "an unfilled token: " << w.text.toStdString();
    // The drawing stays inside the frame and clear of the title block: every component but the
    // template's own lines and texts, measured on the sheet (scene units from the page's corner).
    const double k = double(Sheet::calibrationMultiplier);
    // The site's position on the scene; the rectangles below are offset by it so that they can be
    // compared with global bounding rectangles.
    const QPointF corner = sheet->getSiteNo(0).getPosition();
    // The frame leaves 20 mm free at the left edge and 10 mm at the other three: 420 - 410 = 10
    // and 297 - 287 = 10.
    const QRectF frame(corner + QPointF(20.0 * k, 10.0 * k), corner + QPointF(410.0 * k, 287.0 * k));
    // The same 230..410 by 257..287 mm as the block in points above, here in scene units.
    const QRectF titleBlock(corner + QPointF(230.0 * k, 257.0 * k), corner + QPointF(410.0 * k, 287.0 * k));
    int own = 0;
    for (const auto& component : *sheet->getComponents()) {
        if (!component || component->getType() == SheetComponent::SCT_PAPER_SHEET_TYPE)
            continue;
        const QRectF box = component->getGlobalBoundingRect();
        // Figures are taken as the template's wherever they lie, texts only when they are inside
        // the title block, with a slack of k. A text that sticks out of the block further than
        // that is treated as drawing and fails the overlap check below.
        const bool template_ = component->getType() == SheetComponent::SCT_FIGURE_SHEET_TYPE ||
                               (component->getType() == SheetComponent::SCT_TEXT_SHEET_TYPE &&
                                titleBlock.adjusted(-k, -k, k, k).contains(box));
        if (template_) {
            ++own;
            continue;
        }
        SCOPED_TRACE(component->getType());
        EXPECT_TRUE(frame.contains(box)) << "inside the frame";
        EXPECT_FALSE(titleBlock.intersects(box)) << "clear of the title block";
    }
    // Shows that the template was really found; if its lines and texts were missing, the loop
    // would have nothing of it to skip and could still pass.
    EXPECT_GE(own, 20) << "the frame, the title block's lines and its texts";
}

// Has ezdxf, an independent reader, load and audit the exported file, then checks that the drawing
// has content, since an empty file could pass the audit too.
TEST_F(SampleSolution, sheetExportsToADxfThatAuditsClean)
{
    const auto sheet = project->getSheets()->first();
    DesignerSheet designer(project, sheet, nullptr, nullptr);
    std::make_shared<cmd::CUpdate>(sheet, &designer, QList<CompositionPath>(), true)->executeNow();
    const QString dxf = scratch.filePath(QStringLiteral("sheet.dxf"));
    ExportMetadata metadata;
    ASSERT_TRUE(sheet->exportToDxf(dxf, metadata));

    // The lines printed here are what the patterns below look for, so the words "errors", "lines"
    // and "texts" must stay the same in both places. The counter's own line does not disturb them,
    // as it writes the entity types in capitals.
    const char* script = R"(
import sys
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
auditor = doc.audit()
lines = sum(1 for e in doc.modelspace() if e.dxftype() == "LINE")
texts = sum(1 for e in doc.modelspace() if e.dxftype() in ("TEXT", "MTEXT"))
print("errors", len(auditor.errors))
import collections
print(collections.Counter(e.dxftype() for e in doc.modelspace()))
print("lines", lines)
print("texts", texts)
)";
    bool ok = false;
    // With -c Python puts the next argument into sys.argv[1], which is where the script finds the
    // path of the DXF.
    const QString output =
        runProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), dxf}, &ok);
    ASSERT_TRUE(ok) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("errors 0\n"))) << output.toStdString();
    const QRegularExpressionMatch lines = QRegularExpression(QStringLiteral("lines (\\d+)")).match(output);
    ASSERT_TRUE(lines.hasMatch()) << output.toStdString();
    EXPECT_GT(lines.captured(1).toInt(), 500) << "the views hold the board's edges";
    const QRegularExpressionMatch texts = QRegularExpression(QStringLiteral("texts (\\d+)")).match(output);
    ASSERT_TRUE(texts.hasMatch()) << output.toStdString();
    EXPECT_GT(texts.captured(1).toInt(), 0) << "the description, the table and the dimensions write text";
}

/// The sample's sheet in a CAD program is the sheet as printed: every text of its DXF (the title block, the
/// technical description, the dimensions and position numbers) as high and as wide as the PDF prints it,
/// and every entity inside the header's extents.
TEST_F(SampleSolution, sheetDxfTextsAreAsLargeAsThePdfPrintsThem)
{
    // Skips instead of failing where the tools for the comparison are not installed.
    if (!dxfprinted::available())
        GTEST_SKIP() << "python3 with ezdxf, matplotlib and fontTools, or poppler-utils, is not installed";
    const auto sheet = project->getSheets()->first();
    DesignerSheet designer(project, sheet, nullptr, nullptr);
    std::make_shared<cmd::CUpdate>(sheet, &designer, QList<CompositionPath>(), true)->executeNow();
    const QString dxf = scratch.filePath(QStringLiteral("sheet.dxf"));
    const QString pdf = scratch.filePath(QStringLiteral("sheet.pdf"));
    ExportMetadata metadata;
    ASSERT_TRUE(sheet->exportToDxf(dxf, metadata));
    ASSERT_TRUE(sheet->exportToPDF(pdf, 1, metadata));

    // The sheet's corner and the calibration multiplier are handed to the comparison, because the
    // DXF and the PDF do not share an origin and a unit with the scene.
    const QPointF corner = sheet->getSiteNo(0).getPosition();
    const QString report = dxfprinted::compare(dxf, pdf, double(Sheet::calibrationMultiplier), corner.x(), corner.y());
    ASSERT_TRUE(report.endsWith(QStringLiteral("ok\n"))) << report.toStdString();
    // "entities" must follow directly on the line of the compared count. A line about a differing
    // text in between breaks the match, and that is how a difference is noticed here. Without the
    // multiline option, ^ also demands that the report starts with "texts".
    const QRegularExpressionMatch counts =
        QRegularExpression(QStringLiteral("^texts (\\d+)\ncompared (\\d+)\nentities")).match(report);
    ASSERT_TRUE(counts.hasMatch()) << "a text differs from its print:\n" << report.toStdString();
    EXPECT_GT(counts.captured(1).toInt(), 30) << "the title block, the description and the dimensions";
    // Every text of the DXF must have been compared; a smaller number would mean that some found
    // no counterpart in the print.
    EXPECT_EQ(counts.captured(2), counts.captured(1)) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\noutside 0\n"))) << report.toStdString();
}

/// The rectangle of the pixels of the page that are not white; empty for a blank page.
QRect inkBounds(const QImage& page)
{
    // Starts as a null rectangle, and uniting that with the first pixel gives the pixel alone, so
    // no corner is pulled in by mistake. Greys of 200 and lighter count as paper, which leaves out
    // the faint rim of smoothed lines.
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Prints the scheme in three page shapes and measures the rasterised ink, so the margin is judged
// by what ends up on paper and not by the exporter's own figures.
TEST_F(SampleSolution, schemePdfKeepsItsInkInsideThePagesPrintableMargin)
{
    ASSERT_FALSE(project->getElectricSchemes()->isEmpty());
    const auto scheme = project->getElectricSchemes()->first();
    struct Case
    {
        const char* name;
        int format;
        int orientation;
    };
    // Orientation 1 is landscape and 0 is portrait. The portrait and A3 cases catch a fit that was
    // worked out for one page shape and used for all.
    const Case cases[] = {
        {"A4 landscape", PaperSheet::A4, 1}, {"A4 portrait", PaperSheet::A4, 0}, {"A3 landscape", PaperSheet::A3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the files of the one before; that is harmless because the export
        // and the rendering are checked before the picture is read.
        const QString pdf = scratch.filePath(QStringLiteral("scheme.pdf"));
        ExportMetadata metadata;
        ASSERT_TRUE(scheme->exportToPDF(pdf, 1, c.format, c.orientation, metadata));
        // 72 pixels per inch: one pixel per point. The margin is 10 mm (28.3 pt).
        const QString png = scratch.filePath(QStringLiteral("scheme"));
        bool ok = false;
        const QString rendered = runProgram(QStringLiteral("pdftoppm"),
                                            {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), pdf, png},
                                            &ok);
        ASSERT_TRUE(ok) << rendered.toStdString();
        const QImage page(png + QStringLiteral(".png"));
        ASSERT_FALSE(page.isNull());
        const QRect ink = inkBounds(page);
        ASSERT_FALSE(ink.isEmpty()) << "the page is blank";
        // Rounded down from 28.3 so that a line lying right on the margin, which colours part of
        // the pixel there, still counts as inside.
        const int margin = 28;
        // On A4 landscape, about 842 by 595 pixels, this leaves some 786 by 539. The last check of
        // the loop wants the ink to exceed 80 percent of that in one direction, here about 629
        // wide or 431 high. One is enough, as a drawing of other proportions cannot fill both.
        const QRect printable = page.rect().adjusted(margin, margin, -margin, -margin);
        EXPECT_TRUE(printable.contains(ink))
            << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height() << " on a page of "
            << page.width() << "x" << page.height();
        // The drawing is fitted to the printable area, not shrunk into a corner of it.
        EXPECT_TRUE(ink.width() > printable.width() * 0.8 || ink.height() > printable.height() * 0.8);
    }
}

// The script compares points of each entity with the extents in the header. For a text these are
// its insert point and the point one text height above it, turned with the text: height 2.5 at
// (10, 20) gives (10, 22.5) unrotated and (7.5, 20) at 90 degrees. The width of a text is not
// looked at.
TEST_F(SampleSolution, schemeDxfHeaderExtentsContainEveryEntity)
{
    ASSERT_FALSE(project->getElectricSchemes()->isEmpty());
    const auto scheme = project->getElectricSchemes()->first();
    const QString dxf = scratch.filePath(QStringLiteral("scheme.dxf"));
    ExportMetadata metadata;
    ASSERT_TRUE(scheme->exportToDxf(dxf, metadata));

    // Every entity's own points (line ends, circle boxes, text boxes from the insert point up by the
    // height) lie inside $EXTMIN..$EXTMAX; ezdxf measures the drawing the same way.
    const char* script = R"py(
import sys, math, ezdxf
from ezdxf import bbox
doc = ezdxf.readfile(sys.argv[1])
lo, hi = doc.header["$EXTMIN"], doc.header["$EXTMAX"]
eps = 1e-6
def inside(x, y):
    return lo[0] - eps <= x <= hi[0] + eps and lo[1] - eps <= y <= hi[1] + eps
outside = []
count = 0
for e in doc.modelspace():
    count += 1
    kind = e.dxftype()
    if kind == "LINE":
        points = [e.dxf.start, e.dxf.end]
    elif kind == "CIRCLE":
        c, r = e.dxf.center, e.dxf.radius
        points = [(c[0] - r, c[1] - r), (c[0] + r, c[1] + r)]
    elif kind == "TEXT":
        p, h, a = e.dxf.insert, e.dxf.height, math.radians(e.dxf.rotation)
        points = [p, (p[0] - h * math.sin(a), p[1] + h * math.cos(a))]
    else:
        box = bbox.extents([e], fast=True)
        points = [box.extmin, box.extmax] if box.has_data else []
    for q in points:
        if not inside(q[0], q[1]):
            outside.append("%s (%.3f, %.3f)" % (kind, q[0], q[1]))
print("entities", count)
print("outside", len(outside))
for line in outside[:10]:
    print(line)
print("extents", tuple(lo), tuple(hi))
)py";
    bool ok = false;
    const QString output =
        runProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromUtf8(script), dxf}, &ok);
    ASSERT_TRUE(ok) << output.toStdString();
    const QRegularExpressionMatch entities = QRegularExpression(QStringLiteral("entities (\\d+)")).match(output);
    ASSERT_TRUE(entities.hasMatch()) << output.toStdString();
    // Keeps "outside 0" from being true merely because the drawing is empty.
    EXPECT_GT(entities.captured(1).toInt(), 50) << "the scheme draws its symbols, wires and labels";
    EXPECT_TRUE(output.contains(QStringLiteral("outside 0\n"))) << output.toStdString();
}

// The project was read and brought up to date with the library in SetUp, then is written again.
// Equal bytes show that neither the reading, the update nor the writing changes what the sample
// stores.
TEST_F(SampleSolution, savingTheReopenedProjectKeepsTheBytesOfItsBody)
{
    QString error;
    // Bodies are compared instead of whole files, as the second file is written with an empty
    // picture and may differ outside the body.
    const QByteArray installed = readProjectFileBody(projectPath(), &error);
    ASSERT_FALSE(installed.isEmpty()) << error.toStdString();
    const QString again = scratch.filePath(QStringLiteral("again.ykp"));
    ASSERT_TRUE(writeProjectFile(project, again, QImage(), &error)) << error.toStdString();
    const QByteArray saved = readProjectFileBody(again, &error);
    ASSERT_FALSE(saved.isEmpty()) << error.toStdString();
    // Finds the first differing byte for the failure message. If one body is the beginning of the
    // other, this ends at the length of the shorter one.
    int first = 0;
    while (first < installed.size() && first < saved.size() && installed.at(first) == saved.at(first))
        ++first;
    EXPECT_EQ(installed.size(), saved.size());
    // On a failure both bodies are shown in hex from 40 bytes before the difference, 120 bytes in
    // all. For a difference at byte 10 the start would be -30, and mid() then gives the first 90
    // bytes.
    EXPECT_TRUE(installed == saved) << "the bodies differ from byte " << first << ": "
                                    << installed.mid(first - 40, 120).toHex(' ').toStdString() << "\n"
                                    << saved.mid(first - 40, 120).toHex(' ').toStdString();
}

/// The program seems to run from the build's program folder while the scope lives.
class ProgramFolderScope
{
public:
    // The initialiser runs before the body, so the old path is saved before it is replaced.
    ProgramFolderScope() : saved(QFile::encodeName(System::getInstance()->getExecuteFilePath()))
    {
        System::getInstance()->initialize(QFile::encodeName(programDir() + QStringLiteral("/ZOK2")).constData());
    }
    ~ProgramFolderScope() { System::getInstance()->initialize(saved.constData()); }
    // Not copyable: the destructor of a copy would put the old path back while the first scope
    // still counts on the new one.
    ProgramFolderScope(const ProgramFolderScope&) = delete;
    ProgramFolderScope& operator=(const ProgramFolderScope&) = delete;

private:
    // An owned copy of the bytes, since the path held by System is replaced while the scope lives.
    QByteArray saved;
};

TEST(SampleSolutionListing, theLocalExplorerListsItWithItsNameSheetAndPictures)
{
    // Comes before the explorer, so the explorer is created, used and destroyed while the program
    // folder is in place.
    ProgramFolderScope folder;
    LocalSolutionsExplorerFiles explorer;
    const QList<SolutionRecordData> all = explorer.getSolutionRecords(1, QString(), QVariant(), {});
    // Points into the list above, which is const and outlives it. Null after the loop means that
    // no record has the sample's name.
    const SolutionRecordData* sample = nullptr;
    for (const SolutionRecordData& record : all)
        if (record.name == QString::fromUtf8(SAMPLE_NAME))
            sample = &record;
    ASSERT_TRUE(sample) << "the sample is not listed";
    // Canonical paths are compared because the explorer and the test may spell the same file
    // differently, through a link or a "..".
    EXPECT_EQ(QFileInfo(sample->projectFilePath).canonicalFilePath(), QFileInfo(projectPath()).canonicalFilePath());
    EXPECT_EQ(sample->sheetName, QString::fromUtf8(SAMPLE_SHEET_NAME));
    // Checks the shape year-month-day and not the value, which depends on when the sample was
    // made.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d$")).match(sample->publishedDate).hasMatch())
        << sample->publishedDate.toStdString();
    for (const QString& path : {sample->thumbnail3DPath, sample->thumbnailElectricPath, sample->thumbnailSheetPath}) {
        const QImage picture(path);
        EXPECT_FALSE(picture.isNull()) << path.toStdString();
        EXPECT_TRUE(hasDrawing(picture, 0.02)) << path.toStdString() << " shows nothing";
    }

    // Found by words of its name in any order and letter case, and not by others.
    EXPECT_EQ(explorer.getSolutionRecords(1, QStringLiteral("400 BOARD"), QVariant(), {}).size(), 1);
    // All words must occur: "board" is in the name, as the search before shows, but "230" is not,
    // so one hit out of two finds nothing.
    EXPECT_TRUE(explorer.getSolutionRecords(1, QStringLiteral("board 230"), QVariant(), {}).isEmpty());
}

// ---- the build itself

/// The sample as the generator builds it, before it is written.
class SampleBuild : public ::testing::Test
{
protected:
    // Builds once for the suite, as the tests only inspect the result. The outcome is kept in
    // built and error, since a single build has to answer for each of the tests.
    static void SetUpTestSuite()
    {
        settings = new ProgramSettings();
        libraries = new LibraryManager(false);
        libraries->loadAll();
        builder = new SampleBuilder(libraries);
        built = builder->build(&error);
    }
    // The builder goes first because it was given the library manager, and the manager goes before
    // the settings.
    static void TearDownTestSuite()
    {
        delete builder;
        builder = nullptr;
        delete libraries;
        libraries = nullptr;
        delete settings;
        settings = nullptr;
    }
    // Reports a failed build in each test with its reason, and keeps the bodies from asking an
    // unfinished builder for its project or sheet.
    void SetUp() override { ASSERT_TRUE(built) << error.toStdString(); }

    static ProgramSettings* settings;
    static LibraryManager* libraries;
    static SampleBuilder* builder;
    static bool built;
    static QString error;
};

ProgramSettings* SampleBuild::settings = nullptr;
LibraryManager* SampleBuild::libraries = nullptr;
SampleBuilder* SampleBuild::builder = nullptr;
bool SampleBuild::built = false;
QString SampleBuild::error;

TEST_F(SampleBuild, everyPartIsSnappedOntoItsCarrierByItsMountingBond)
{
    // The part each kind of part must be bonded to.
    const QHash<QString, QString> carrier{{QString::fromUtf8(names::PLATE), QString::fromUtf8(names::ENCLOSURE)},
                                          {QString::fromUtf8(names::DOOR), QString::fromUtf8(names::ENCLOSURE)},
                                          {QString::fromUtf8(names::RAIL), QString::fromUtf8(names::PLATE)},
                                          {QString::fromUtf8(names::DUCT), QString::fromUtf8(names::PLATE)},
                                          {QString::fromUtf8(names::DUCT_COVER), QString::fromUtf8(names::DUCT)},
                                          {QString::fromUtf8(names::MAIN_SWITCH), QString::fromUtf8(names::RAIL)},
                                          {QString::fromUtf8(names::RCD), QString::fromUtf8(names::RAIL)},
                                          {QString::fromUtf8(names::MCB_B10_1P), QString::fromUtf8(names::RAIL)},
                                          {QString::fromUtf8(names::MCB_B16_1P), QString::fromUtf8(names::RAIL)},
                                          {QString::fromUtf8(names::MCB_C16_3P), QString::fromUtf8(names::RAIL)},
                                          {QString::fromUtf8(names::TERMINAL_4), QString::fromUtf8(names::RAIL)},
                                          {QString::fromUtf8(names::N_TERMINAL_4), QString::fromUtf8(names::RAIL)},
                                          {QString::fromUtf8(names::PE_TERMINAL_4), QString::fromUtf8(names::RAIL)},
                                          {QString::fromUtf8(names::END_BRACKET), QString::fromUtf8(names::RAIL)}};
    // The connections as the project works them out from where its parts stand.
    builder->getProject()->parseBondsConnectionStatus();
    const auto compositions = builder->getProject()->getCompositions(true);
    // The same 54 parts as the counts of the installed sample add up to. It also makes sure that
    // the loop below has parts to look at.
    ASSERT_EQ(compositions.size(), 54);
    for (const auto& composition : compositions) {
        const QString name = composition->getCompositionName();
        // The enclosure is the root of the assembly: it has no carrier and no entry in the table.
        if (name == QString::fromUtf8(names::ENCLOSURE))
            continue;
        // A new kind of part must be entered in the table first; without this check it would be
        // compared with an empty name.
        ASSERT_TRUE(carrier.contains(name)) << name.toStdString();
        // One bond to a part of the right kind is enough. Parts are matched by name and not by
        // identity, so a breaker may sit on either of the two rails.
        bool held = false;
        for (const auto& bond : composition->getCompositionBondsByAttributes(1, false))
            for (const auto& partner : bond->getConnectedCompositionBonds()) {
                // A connected bond may be null or have no composition; both cases count as not
                // held.
                const auto other = partner ? partner->getParentComposition() : nullptr;
                if (other && other->getCompositionName() == carrier.value(name))
                    held = true;
            }
        EXPECT_TRUE(held) << name.toStdString() << " is not bonded to a " << carrier.value(name).toStdString();
    }
}

TEST_F(SampleBuild, sheetListsEveryKindOfPartOnceWithItsCount)
{
    QMap<QString, int> counts;
    for (const auto& composition : builder->getProject()->getCompositions(true))
        ++counts[composition->getCompositionName()];
    const auto sheet = builder->getSheetDesigner()->getSheet();
    QMap<QString, int> described;
    int descriptions = 0;
    for (const auto& component : *sheet->getComponents())
        if (auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component)) {
            ++descriptions;
            // Adds up when a name comes twice, so this map compares totals; that each kind has
            // just one row is settled by the row count at the end.
            for (const auto& item : *description->getItems())
                described[item->name] += item->amount;
        }
    EXPECT_EQ(descriptions, 1);
    EXPECT_EQ(described, counts);

    const SampleSummary summary = builder->getSummary();
    EXPECT_EQ(summary.projections, 2) << "front and side";
    EXPECT_GE(summary.dimensions, 4) << "width and height of the front, depth and height of the side";
    // With the fifteen kinds of part of the sample this is 16 rows. A kind split over two rows
    // would make it 17, although the totals above would still agree.
    EXPECT_EQ(summary.tableRows, counts.size() + 1) << "a header and one row per kind of part";
}

// Follows each item of the description to its arrow, from the arrow to the part it names, and
// projects that part into the view to see whether the tip lands on it.
TEST_F(SampleBuild, everyDescriptionItemPointsAtItsPartInTheFrontViewOrTheDoorInTheSide)
{
    const auto sheet = builder->getSheetDesigner()->getSheet();
    const auto views = sheet->getModelviewProjections();
    ASSERT_EQ(views.size(), 2);
    std::shared_ptr<TechnicalDescriptionSheet> description;
    for (const auto& component : *sheet->getComponents())
        if (auto found = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component))
            description = found;
    ASSERT_TRUE(description);
    ASSERT_FALSE(description->getItems()->isEmpty());
    for (const auto& item : *description->getItems()) {
        SCOPED_TRACE(item->name.toStdString());
        ASSERT_EQ(item->arrows.size(), 1);
        const auto arrow = item->arrows.first();
        // The item's arrow must be the one that is on the sheet; an arrow held by the item alone
        // would not be among the sheet's components.
        ASSERT_TRUE(sheet->getComponents()->contains(arrow));
        // The number at the arrow has to be the item's index, or a reader would look up the wrong
        // row.
        EXPECT_EQ(arrow->getDescription(), item->index);
        // One item stands for all parts of its kind, so the arrow may point at any of them but not
        // at a part of another item.
        EXPECT_TRUE(item->paths.contains(arrow->getPath()));
        const auto view = arrow->getModelviewProjection();
        const bool door = item->name == QString::fromUtf8(names::DOOR);
        EXPECT_EQ(view, door ? views.at(1) : views.at(0)) << "the front view leaves only the door out";
        // The tip stands on the part's place in that view.
        const auto part = builder->getProject()->getCompositionByCompositionPath(arrow->getPath());
        ASSERT_TRUE(part);
        const Bnd_Box box = part->getBoundingBox(true, true);
        // Checked first because Get throws on a void box.
        ASSERT_FALSE(box.IsVoid());
        double x0, y0, z0, x1, y1, z1;
        box.Get(x0, y0, z0, x1, y1, z1);
        QPolygonF corners;
        // The three bits of the counter choose between the low and high value of x, y and z:
        // corner 5, binary 101, is (x1, y0, z1). All eight are projected, so the rectangle below
        // covers the part from whatever side the view looks.
        for (int corner = 0; corner < 8; ++corner)
            corners << view->mapFrom3D(gp_Pnt((corner & 1) ? x1 : x0, (corner & 2) ? y1 : y0, (corner & 4) ? z1 : z0));
        const QRectF place = corners.boundingRect();
        // Half a unit of slack on each side lets a tip on the very edge of the part pass despite
        // rounding.
        EXPECT_TRUE(place.adjusted(-0.5, -0.5, 0.5, 0.5).contains(arrow->getArrowPoint()))
            << "the arrow points beside its part";
    }
}

// ---- the generator

/// A solutions folder of the test with an earlier sample in it.
class EarlierSample
{
public:
    // The marker file tells afterwards what happened to the folder: still there with its text
    // means untouched, gone means replaced.
    EarlierSample()
    {
        QDir(dir.path()).mkpath(QLatin1String(SAMPLE_FOLDER));
        QFile marker(markerPath());
        if (marker.open(QIODevice::WriteOnly))
            marker.write("the earlier sample\n");
    }
    QString solutions() const { return dir.path(); }
    QString markerPath() const { return dir.filePath(QLatin1String(SAMPLE_FOLDER) + QStringLiteral("/marker.txt")); }
    // Hidden entries are listed too, because a leftover working folder of the generator starts
    // with a dot.
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir dir;
};

// One way for a library to be unusable. A case with a damaged file needs makeFolder as well, since
// the file is written into that folder.
struct FailingLibrary
{
    const char* what;
    bool makeFolder;
    QByteArray damagedFile; ///< written into the folder as a library data base when not empty
};

// Holds no state of its own; it exists to carry the parameter, and each case sets up its folders
// in the test body.
class SampleProjectWriterFailure : public ::testing::TestWithParam<FailingLibrary>
{
};

// The writer must notice the bad library before it touches the solutions folder, or clean up after
// itself: the old sample has to survive byte for byte with nothing beside it.
TEST_P(SampleProjectWriterFailure, leavesTheEarlierSampleAsItWasAndSaysWhy)
{
    const FailingLibrary& wanted = GetParam();
    QTemporaryDir base;
    const QString library = base.filePath(QStringLiteral("db"));
    if (wanted.makeFolder)
        QDir(base.path()).mkpath(QStringLiteral("db"));
    if (!wanted.damagedFile.isEmpty()) {
        QFile damaged(library + QStringLiteral("/starter.ydb"));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(wanted.damagedFile);
    }
    EarlierSample earlier;
    // These settings name the good library beside the program, while the options below name the
    // bad one. The writer has to go by the options, which the path expected in the error confirms.
    ProgramSettings settings;

    SampleOptions options;
    options.libraryDir = library;
    options.solutionsDir = earlier.solutions();
    QString error;
    EXPECT_FALSE(writeSampleProject(options, &error)) << wanted.what;
    // The message must name the folder at fault, so that whoever runs the build knows where to
    // look.
    EXPECT_TRUE(error.contains(library)) << wanted.what << ": " << error.toStdString();
    QFile marker(earlier.markerPath());
    ASSERT_TRUE(marker.open(QIODevice::ReadOnly)) << wanted.what;
    EXPECT_EQ(marker.readAll(), QByteArray("the earlier sample\n"));
    EXPECT_EQ(earlier.entries(), QStringList{QLatin1String(SAMPLE_FOLDER)}) << "something was left behind";
}

// The length 24 is given because the bytes contain a zero: "ZOK2" is 4, the zero 1 and the rest
// 19. Without it QByteArray would stop at the zero and the damaged file would hold 4 bytes.
INSTANTIATE_TEST_SUITE_P(Libraries, SampleProjectWriterFailure,
                         ::testing::Values(FailingLibrary{"no library folder", false, QByteArray()},
                                           FailingLibrary{"a damaged library", true,
                                                          QByteArray("ZOK2\0 this is no library", 24)}));

TEST(SampleProjectWriter, aNewSampleTakesThePlaceOfTheEarlierOne)
{
    EarlierSample earlier;
    // What a run killed half way leaves: its hidden folder beside the sample.
    ASSERT_TRUE(
        QDir(earlier.solutions()).mkpath(QStringLiteral(".%1.new-killed/part").arg(QLatin1String(SAMPLE_FOLDER))));
    ProgramSettings settings;
    SampleOptions options;
    options.libraryDir = libraryDir();
    options.solutionsDir = earlier.solutions();
    QString error;
    ASSERT_TRUE(writeSampleProject(options, &error)) << error.toStdString();
    // The old folder is replaced and not written over: files of the earlier sample that the new
    // one does not have must be gone.
    EXPECT_FALSE(QFileInfo::exists(earlier.markerPath()));
    // This also covers the hidden folder made above, so a successful run clears away what an
    // interrupted one left.
    EXPECT_EQ(earlier.entries(), QStringList{QLatin1String(SAMPLE_FOLDER)}) << "something was left behind";
    // The mask leaves the one bit for other users, so the remaining permissions may be what the
    // system makes them.
    EXPECT_EQ(QFileInfo(earlier.solutions() + QLatin1Char('/') + QLatin1String(SAMPLE_FOLDER)).permissions() &
                  QFileDevice::ReadOther,
              QFileDevice::ReadOther)
        << "the sample must be readable by every user of the program";
    const QDir sample(earlier.solutions() + QLatin1Char('/') + QLatin1String(SAMPLE_FOLDER));
    // The complete contents, not a minimum: a stray extra file fails as well. Sorting by name
    // makes the order the same on each file system.
    EXPECT_EQ(
        sample.entryList(QDir::Files, QDir::Name),
        (QStringList{QStringLiteral("metadata.txt"), QStringLiteral("project.ykp"), QStringLiteral("thumb_3d.png"),
                     QStringLiteral("thumb_electric.png"), QStringLiteral("thumb_sheet.png")}));
}

} // namespace
