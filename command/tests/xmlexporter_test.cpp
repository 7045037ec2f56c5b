// The recipe document for the ERP system: header and lines, the compositions it lists and how it groups
// them, the question about missing CDN codes, and the file it saves. Documents are read back by an
// independent XML reader (Python's xml.etree, command/tests/data/readrecipe.py).
#include "support/fixtures.h"

#include "command/xmlexporter.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/switchboardproject.h"
#include "system/userinfo.h"
#include "testsupport/modalanswerer.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iterator>

using cmdtest::boxComposition;

namespace {

// Compared with the text of the message box the exporter shows, so it must equal the string in
// XmlExporter::generate letter for letter, grammar included.
const QString question = QStringLiteral("Some of compositions doesn't have CDN CODE. Continue anyway?");

/// What the independent reader found in a document.
struct ReadRecipe
{
    // Stays false on each early return of readBack, so a test asserts it before it trusts the
    // header or the lines.
    bool ok = false;
    QJsonObject header;
    // Kept apart from header because a QJsonObject sorts its keys and loses the order the elements
    // had in the document.
    QStringList headerOrder;
    QList<QJsonObject> lines;
};

// Hands the bytes to the reader script through a temporary file and turns the JSON it prints into
// a ReadRecipe. Problems are reported with ADD_FAILURE and an early return, since the ASSERT
// macros work only in functions returning void; the caller's check of ok then ends the test.
ReadRecipe readBack(const QByteArray& xml)
{
    ReadRecipe recipe;
    // The system's interpreter first: version-manager shims on the PATH take seconds to start.
    QString python = QStandardPaths::findExecutable(QStringLiteral("python3"), {QStringLiteral("/usr/bin")});
    if (python.isEmpty())
        python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) {
        ADD_FAILURE() << "python3 is needed to read the recipe back";
        return recipe;
    }
    // Removed with its contents when the function returns, so it has to outlive the reader process
    // below.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recipe.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(xml) != xml.size()) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
        return recipe;
    }
    // Closing flushes what QFile still buffers; without it the other process could read a
    // shortened document.
    file.close();

    QProcess reader;
    reader.start(python, {QStringLiteral(ZOK_TEST_DATA_DIR "/readrecipe.py"), path});
    // waitForFinished is false both when the process could not start and after 60 seconds. A crash
    // and a non-zero exit code are separate cases and are checked as well.
    if (!reader.waitForFinished(60000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
        ADD_FAILURE() << "the reader failed: " << reader.readAllStandardError().toStdString();
        return recipe;
    }
    const QJsonObject result = QJsonDocument::fromJson(reader.readAllStandardOutput()).object();
    recipe.header = result.value(QStringLiteral("header")).toObject();
    for (const QJsonValue& tag : result.value(QStringLiteral("headerOrder")).toArray())
        recipe.headerOrder << tag.toString();
    for (const QJsonValue& line : result.value(QStringLiteral("lines")).toArray())
        recipe.lines << line.toObject();
    recipe.ok = true;
    return recipe;
}

// A missing element gives "<absent>" and an empty one gives an empty string. Comparing with
// QString() therefore also proves that the element was written.
QString text(const QJsonObject& element, const char* tag)
{
    return element.value(QLatin1String(tag)).toString(QStringLiteral("<absent>"));
}

void setLabel(Composition& composition, const QString& key, const QString& value)
{
    composition.addOrUpdateParameter(
        std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, key, value));
}

/// A composition of a library entry; a second one of the same entry shares its CUID.
CompositionPtr part(const QString& name, const CompositionPtr& sameEntryAs = nullptr)
{
    // No "cdn_code" parameter is set here, so a listed part makes generate ask its question and is
    // grouped by CUID when it heads a group.
    auto composition = boxComposition(name, 5.0, 3);
    if (sameEntryAs)
        composition->setCUID(sameEntryAs->getCUID());
    return composition;
}

// An empty code is not the same as part(): the parameter exists with empty text. The question is
// still asked, but grouping goes by the code text "" and not by the CUID.
CompositionPtr coded(const QString& name, const QString& code, const CompositionPtr& sameEntryAs = nullptr)
{
    auto composition = part(name, sameEntryAs);
    setLabel(*composition, QStringLiteral("cdn_code"), code);
    return composition;
}

// GoogleTest builds a new fixture for each test, so project and exporter start fresh. Within one
// test the exporter is kept between calls of generate, which the tests of a refused or repeated
// run depend on.
class XmlExporterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The exporter asks its question through UserInfo, so the instance is set up before a test
        // can call generate.
        UserInfo::initInstance(nullptr);
        project->setProjectName(QStringLiteral("Switchboard 7"));
    }

    void add(const CompositionPtr& composition) { project->addComposition(composition, false); }

    /// Generates with the user answering the question (if asked) with the button.
    XmlExporter& generate(QMessageBox::StandardButton answer = QMessageBox::Yes, const QString& symbol = "KAT-1")
    {
        // Must exist before exporter.generate is called: the message box is modal and would
        // otherwise wait for a click that never comes.
        zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(answer));
        exporter.generate(project, symbol);
        // Replaces the earlier list, so asked describes only the latest call and is empty when no
        // question came up.
        asked = answerer.seen;
        return exporter;
    }

    std::shared_ptr<Project> project = std::make_shared<SwitchboardProject>();
    XmlExporter exporter;
    QList<zoktest::SeenMessageBox> asked;
};

TEST_F(XmlExporterTest, projectWithoutCompositionsGivesTheHeaderAndNoLines)
{
    project->addParameter(
        std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, "cdn_code", "RS-100"));
    project->addParameter(
        std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, "cdn_number", "4711"));
    generate(QMessageBox::Yes, QStringLiteral("KAT-9"));
    EXPECT_TRUE(asked.isEmpty());

    // The exact text pins the indentation, the element order and the two forms of an empty
    // element: writeTextElement with empty text gives an opening and a closing tag, while a start
    // element closed with nothing inside becomes the short form seen in Recipe-Lines.
    const QString expected = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                            "<Document-Recipe>\n"
                                            "    <Recipe-Header>\n"
                                            "        <RenTwrNumer>4711</RenTwrNumer>\n"
                                            "        <RenTwrKod>RS-100</RenTwrKod>\n"
                                            "        <RenSymbol>KAT-9</RenSymbol>\n"
                                            "        <RenNazwa>Switchboard 7</RenNazwa>\n"
                                            "        <RenIlosc>1</RenIlosc>\n"
                                            "        <RenJednostka>szt</RenJednostka>\n"
                                            "        <RenUrl></RenUrl>\n"
                                            "    </Recipe-Header>\n"
                                            "    <Recipe-Lines/>\n"
                                            "</Document-Recipe>\n");
    EXPECT_EQ(exporter.xmlAsString(), expected);
    EXPECT_EQ(exporter.xmlAsBytes(), expected.toUtf8());

    const ReadRecipe recipe = readBack(exporter.xmlAsBytes());
    ASSERT_TRUE(recipe.ok);
    // The number comes before the code in the header, although the test sets the code first.
    EXPECT_EQ(recipe.headerOrder,
              (QStringList{"RenTwrNumer", "RenTwrKod", "RenSymbol", "RenNazwa", "RenIlosc", "RenJednostka", "RenUrl"}));
    EXPECT_TRUE(recipe.lines.isEmpty());
}

TEST_F(XmlExporterTest, projectWithoutCdnParametersHasEmptyCodes)
{
    // Has a code, so no question interferes; only the project's own two parameters and the
    // composition's number are missing.
    add(coded("a", "K-1"));
    generate();
    const ReadRecipe recipe = readBack(exporter.xmlAsBytes());
    ASSERT_TRUE(recipe.ok);
    EXPECT_EQ(text(recipe.header, "RenTwrKod"), QString());
    EXPECT_EQ(text(recipe.header, "RenTwrNumer"), QString());
    ASSERT_EQ(recipe.lines.size(), 1);
    EXPECT_EQ(text(recipe.lines[0], "ReeTwrNumer"), QString()) << "no cdn_number on the composition";
}

// Ten compositions in an order chosen so that each grouping rule meets another: equal codes across
// entries, equal entries across codes, and codes that are present but empty.
TEST_F(XmlExporterTest, linesGroupByCodeTextOrByLibraryEntry)
{
    auto k1 = coded("k1 first", "K-1");
    // Only the head of the K-1 group gets a number. The line shows 100 because number, code and
    // name are taken from the head, not gathered from the members.
    setLabel(*k1, QStringLiteral("cdn_number"), QStringLiteral("100"));
    auto k2 = coded("k2", "K-2");
    auto k1Other = coded("k1 other entry", "K-1");
    auto d1 = part("d first");
    auto k1Third = coded("k1 third", "K-1", d1); // same entry as d1, but taken by the K-1 group first
    auto d2 = part("d second", d1);
    auto d3 = coded("d with its own code", "K-9", d1); // joins the entry's group whatever its code
    auto e1 = coded("empty code", "");
    auto e2 = coded("empty code, other entry", "");
    auto f1 = part("f");
    // The order of adding decides which composition heads a group. With d1 after k1Third, for
    // instance, the result would be the same, but with d3 first the entry's group would split, as
    // a head with a code looks only for equal codes.
    for (const auto& c : {k1, k2, k1Other, d1, k1Third, d2, d3, e1, e2, f1})
        add(c);

    generate(QMessageBox::Yes);
    // Five compositions have no code text: d1, d2, e1, e2 and f1. The loop in generate stops at
    // the first of them, d1.
    ASSERT_EQ(asked.size(), 1) << "asked once, however many lack a code";
    EXPECT_EQ(asked[0].text, question);
    EXPECT_EQ(asked[0].title, QString());
    EXPECT_EQ(asked[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(asked[0].defaultButton, QMessageBox::Yes);

    struct Line
    {
        const char* number;
        const char* code;
        const char* quantity;
        const char* name;
    };
    // By position in the list, the groups are 0, 2, 4 for K-1; 1 for K-2; 3, 5, 6 for the shared
    // entry; 7, 8 for the empty code; and 9 alone. The quantities 3, 1, 3, 2 and 1 add up to the
    // ten compositions added.
    const Line expected[] = {
        {"100", "K-1", "3", "k1 first"}, {"", "K-2", "1", "k2"}, {"", "", "3", "d first"},
        {"", "", "2", "empty code"},     {"", "", "1", "f"},
    };
    const ReadRecipe recipe = readBack(exporter.xmlAsBytes());
    ASSERT_TRUE(recipe.ok);
    // An assertion and not an expectation, because the loop below uses the same index for both
    // lists.
    ASSERT_EQ(recipe.lines.size(), int(std::size(expected)));
    for (int i = 0; i < recipe.lines.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject& line = recipe.lines[i];
        // Six children are checked below by name, so the count shows that the line holds nothing
        // else.
        EXPECT_EQ(line.keys().size(), 6);
        EXPECT_EQ(text(line, "LineNumber"), QString::number(i + 1));
        EXPECT_EQ(text(line, "ReeTwrNumer"), QString::fromUtf8(expected[i].number));
        EXPECT_EQ(text(line, "ReeTwrKod"), QString::fromUtf8(expected[i].code));
        EXPECT_EQ(text(line, "ReeIlosc"), QString::fromUtf8(expected[i].quantity));
        EXPECT_EQ(text(line, "ReeJednostka"), QStringLiteral("szt"));
        EXPECT_EQ(text(line, "ReeNazwaZOK"), QString::fromUtf8(expected[i].name));
    }
}

// The two are joined by the shared CUID, not by the equal names: part("f") without a partner would
// stand alone whatever it was called.
TEST_F(XmlExporterTest, twoOfOneEntryWithoutCodeMakeOneLineAfterOneYes)
{
    auto a = part("Breaker B16");
    add(a);
    add(part("Breaker B16", a));
    generate(QMessageBox::Yes);
    EXPECT_EQ(asked.size(), 1);
    const ReadRecipe recipe = readBack(exporter.xmlAsBytes());
    ASSERT_TRUE(recipe.ok);
    ASSERT_EQ(recipe.lines.size(), 1);
    EXPECT_EQ(text(recipe.lines[0], "ReeIlosc"), QStringLiteral("2"));
    EXPECT_EQ(text(recipe.lines[0], "ReeTwrKod"), QString());
    EXPECT_EQ(text(recipe.lines[0], "ReeTwrNumer"), QString());
}

// Two cases in turn: a refusal with nothing generated before, and a refusal after a good recipe
// was saved to the same path.
TEST_F(XmlExporterTest, answeringNoWritesNothing)
{
    add(part("no code"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recipe.xml"));

    generate(QMessageBox::No);
    EXPECT_EQ(asked.size(), 1);
    // The refusal comes before the XML writer is made, so the buffer is still empty from the clear
    // at the start of generate.
    EXPECT_TRUE(exporter.xmlAsBytes().isEmpty());
    EXPECT_EQ(exporter.save(path), -1);
    EXPECT_FALSE(QFileInfo::exists(path)) << "nothing generated, no file";

    // A No after an earlier recipe leaves nothing to save: the earlier file is not emptied.
    generate(QMessageBox::Yes);
    // Puts a real file at the path, so that the refusal below has something it could damage.
    ASSERT_GT(exporter.save(path), 0);
    const QByteArray first = exporter.xmlAsBytes();
    // The exporter still remembers that it generated once; the empty buffer alone makes the next
    // save return -1.
    generate(QMessageBox::No);
    EXPECT_EQ(exporter.save(path), -1);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), first);
}

// Looks at which compositions reach the recipe and in what order. Names are compared as one list,
// so an extra, missing or misplaced line fails the test.
TEST_F(XmlExporterTest, listsLibraryPartsWithoutSymbolsAndWithVirtualGroupsExpanded)
{
    // A virtual library composition without models of its own: its parts stand in its place.
    auto kit = std::make_shared<Composition>();
    kit->setCompositionName(QStringLiteral("kit"));
    // getCUID is read into a local copy, changed there and set back, so the kit keeps the rest of
    // its identity and gains only the library key.
    CUID kitId = kit->getCUID();
    kitId.setLibraryKey(3);
    kit->setCUID(kitId);
    kit->addParameter(std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerAll, false,
                                              QStringLiteral("virtualComposition"), true));
    kit->addComposition(coded("kit part 1", "P-1"), false, true);
    kit->addComposition(coded("kit part 2", "P-2"), false, true);

    // Virtual but with a model of its own: listed itself.
    auto solid = coded("virtual with model", "V-1");
    solid->addParameter(std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerAll, false,
                                                QStringLiteral("virtualComposition"), true));

    // Has a code and would make a line of its own if filterCompositions did not pass over electric
    // symbols.
    auto symbol = coded("symbol", "S-1");
    symbol->addParameter(std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerAll, false,
                                                 QStringLiteral("electricSymbol"), true));

    // A user composition: the library compositions inside it are listed.
    auto user = boxComposition(QStringLiteral("user box"), 20.0);
    user->addComposition(coded("inside user", "U-1"), false, true);

    // The symbol sits between the kit and the virtual composition with a model, so dropping it
    // must leave its neighbours in order.
    for (const auto& c : {coded("plain", "A-1"), kit, symbol, solid, user})
        add(c);

    generate();
    // The kit and the user box carry no code, yet nothing is asked: the check runs over the
    // filtered list, which holds their parts and not the two themselves.
    EXPECT_TRUE(asked.isEmpty());
    const ReadRecipe recipe = readBack(exporter.xmlAsBytes());
    ASSERT_TRUE(recipe.ok);
    QStringList names;
    for (const QJsonObject& line : recipe.lines)
        names << text(line, "ReeNazwaZOK");
    // Both kit parts appear where the kit was added, after "plain" and before "virtual with
    // model", and not at the end.
    EXPECT_EQ(names, (QStringList{"plain", "kit part 1", "kit part 2", "virtual with model", "inside user"}));
}

// Covers text that XML must escape, Polish and Cyrillic letters that depend on UTF-8, and the
// sequence "]]>", which may not stand unescaped in character data.
TEST_F(XmlExporterTest, namesWithMarkupAndNationalLettersReadBackExactly)
{
    const QString projectName = QString::fromUtf8("Rozdzielnica \"Łódź\" & <Жёлтая> 'RS' ąćęłńóśźż");
    const QString symbol = QString::fromUtf8("КАТ-1 & <x> ĄĘ");
    const QString name = QString::fromUtf8("Wyłącznik & <B16> > Выключатель Ёж]]>");
    const QString code = QString::fromUtf8("A&B<C> Ż-Щ");
    project->setProjectName(projectName);
    auto c = coded(name, code);
    setLabel(*c, QStringLiteral("cdn_number"), QString::fromUtf8("№ 5 & 6"));
    add(c);

    // The composition has a code, so the answer goes unused; it is passed only to reach the symbol
    // parameter.
    generate(QMessageBox::Yes, symbol);
    const ReadRecipe recipe = readBack(exporter.xmlAsBytes());
    ASSERT_TRUE(recipe.ok);
    EXPECT_EQ(text(recipe.header, "RenNazwa"), projectName);
    EXPECT_EQ(text(recipe.header, "RenSymbol"), symbol);
    ASSERT_EQ(recipe.lines.size(), 1);
    EXPECT_EQ(text(recipe.lines[0], "ReeNazwaZOK"), name);
    EXPECT_EQ(text(recipe.lines[0], "ReeTwrKod"), code);
    EXPECT_EQ(text(recipe.lines[0], "ReeTwrNumer"), QString::fromUtf8("№ 5 & 6"));
}

// Three situations for save: nothing generated yet, an older file at the path, and a path whose
// directory does not exist.
TEST_F(XmlExporterTest, saveWritesTheWholeDocumentOrNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recipe.xml"));
    EXPECT_EQ(exporter.save(path), -1) << "before generate";
    EXPECT_FALSE(QFileInfo::exists(path));

    // An older, longer file in the way is replaced as a whole.
    {
        // The inner scope closes the file, and so flushes it, before save replaces it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(10000, 'x'));
    }
    add(coded("a", "K-1"));
    generate();
    const QByteArray document = exporter.xmlAsBytes();
    ASSERT_FALSE(document.isEmpty());
    // The count is in bytes, so it is compared with the byte array and not with the length of the
    // string.
    EXPECT_EQ(exporter.save(path), document.size());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), document);
    // Hidden files are listed too, which shows that the temporary file used while saving is gone
    // as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"recipe.xml"});

    // A file that cannot be made: -1, and nothing appears.
    const QString unreachable = dir.filePath(QStringLiteral("missing/recipe.xml"));
    // Opening fails because save does not create directories, so the parent must exist beforehand.
    EXPECT_EQ(exporter.save(unreachable), -1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("missing"))));
}

} // namespace
