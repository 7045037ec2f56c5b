// The starter library: the folder the build wrote beside the program (bin/db) read by the real library
// manager, its parts snapped together through the project's own snapping, its exchange families offered
// by the exchange module, and the generator's refusal of bad tables and keys.

#include "starterkit/starterlibrary.h"
#include "starterkit/startershapes.h"
#include "starterkit/startertable.h"

#include "command/commandmanager.h"
#include "gui/frames/libraries/explorer/librariesexplorer.h"
#include "gui/frames/libraries/explorer/librarypage.h"
#include "gui/frames/libraries/libraryframe2.h"
#include "gui/frames/management/exchangecompositions.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/point3.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electriclabel.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/pricemanager.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"
#include "core/model/selectionmodes.h"
#include "core/x/designer/component/treewidgeteditable.h"
#include "core/x/designer/designerexport.h"
#include "io/files/libraryfile.h"
#include "io/files/signature.h"
#include "io/files/zokfile.h"
#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/libraryinfo.h"
#include "library/libraries/librarymanager.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"
#include "system/userinfo.h"
#include "testsupport/logrecords.h"
#include "testsupport/settingsscope.h"

#include "bondsnapsupport.h"
#include "breakerlibrarysupport.h"
#include "compositionshapes.h"
#include "librarydocksupport.h"

#include <gtest/gtest.h>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidgetItem>

#include <memory>

namespace {

using starterkit::TablePart;
using BondPtr = std::shared_ptr<CompositionBond>;

// The macro is a string literal, so the path is joined at compile time and needs no set-up. The
// folder is input only for the tests below: those that run the generator write to a temporary
// folder of their own, and must keep doing so, because every fixture suite and the translation
// test read this one.
const QString STARTER_DB = QStringLiteral(ZOK2_PROGRAM_DIR "/db");

QByteArray readAll(const QString& path)
{
    // A file that cannot be opened and an empty file both give an empty array. Where the
    // difference matters the caller has to ask for content, as the generator fixture does for the
    // key and the identity test does with its minimum count.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The build's own signing key, the one whose public half the program holds.
QByteArray buildKey()
{
    // The path comes from the build as a macro. An unreadable key shows up as an empty array,
    // which the generator fixture turns into a failure of its own before a test body runs.
    return readAll(QStringLiteral(ZOK2_LIBRARY_SIGNING_KEY_FILE));
}

/// Every file below the folder with its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // Keys are paths relative to the folder and values are whole contents, so two snapshots
    // compare equal exactly when the same files hold the same bytes. Hidden files count too, which
    // brings a stray temporary file to light. An empty subfolder leaves no trace here, as only
    // files are listed.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), readAll(path));
    }
    return files;
}

// Reads the table the build was given, afresh on each call, so a caller may change its copy
// freely.
QList<TablePart> starterTable()
{
    QList<TablePart> parts;
    QString error;
    // EXPECT and not ASSERT, because GoogleTest's fatal assertions return without a value and this
    // function has one to return. After a failed read the caller goes on with whatever the list
    // holds, which is why several tests first ask for a minimum size: a loop over an empty list
    // would check nothing.
    EXPECT_TRUE(starterkit::readTable(QStringLiteral(ZOK2_STARTER_TABLE), &parts, &error)) << error.toStdString();
    return parts;
}

/// The library folder the build wrote, read once per test process by a real manager.
class StarterFolder : public ::testing::Test
{
protected:
    // GoogleTest calls this before the first test of a suite and the counterpart below after its
    // last. The suites StarterLibraryLoad, StarterLibraryBonds and StarterLibraryExchange are all
    // built on this fixture, so each gets its own round of loading, and its tests share one
    // manager.
    static void SetUpTestSuite()
    {
        compositiontest::silenceKernel();
        UserInfo::initInstance(nullptr);
        // The paths must be in the settings before the manager is made and loads, or it would read
        // whatever library folder was configured before.
        settings = new zoktest::SettingsScope();
        settings->set("Library/Data base dir", STARTER_DB);
        settings->set("Library/Bonds type file path", STARTER_DB + QStringLiteral("/bonds.ycb"));
        settings->set("System/Memory/Use memory system", false);
        // Opened ahead of the manager so that whatever the loading logs is recorded. The first
        // test of the suite reads these records for warnings; a recorder made after loadAll would
        // have nothing of the load to show.
        log = new zoktest::LogRecords();
        manager = new LibraryManager(false);
        manager->loadAll();
        // As the library dock does when it lists the entries: the special symbols are found by their names.
        for (const auto& library : *manager->getlibraries())
            for (const auto& data : *library->getCompositionDataList())
                if (data->findParameter(QStringLiteral("electricSymbol")))
                    manager->addElectricSymbol(data);
    }
    // Takes things down in the reverse order of their making: the manager goes while the recorder
    // and the settings are still there. The pointers are set back to null because the next suite
    // on this fixture fills the same static members again.
    static void TearDownTestSuite()
    {
        delete manager;
        manager = nullptr;
        delete log;
        log = nullptr;
        delete settings;
        settings = nullptr;
    }

    // Walks the libraries in the manager's order and returns the first entry whose stored name
    // matches exactly, case and diacritics included. The name is the one in the table, not a
    // translated one. An unknown name gives null, which compose accepts, so a test can check the
    // composed part alone.
    static std::shared_ptr<CompositionData> entry(const QString& name)
    {
        for (const auto& library : *manager->getlibraries())
            for (const auto& data : *library->getCompositionDataList())
                if (data->getname() == name)
                    return data;
        // Reached only when no library has the name; a test that goes on to use the entry has to
        // assert it first.
        return nullptr;
    }
    // The names are narrow literals with Polish letters in UTF-8. Converting them here in one
    // place keeps a caller from using a Latin-1 conversion, which would turn each such letter into
    // two wrong characters and find nothing.
    static std::shared_ptr<CompositionData> entry(const char* name) { return entry(QString::fromUtf8(name)); }

    /// A new composition of the entry as a library drop loads it.
    static CompositionPtr compose(const std::shared_ptr<CompositionData>& data)
    {
        // Starts as false, so that a null entry, for which the manager is never asked, ends in the
        // same null result as a failed load. A composition that comes back without ok set is
        // dropped as well: callers need a single null check.
        bool ok = false;
        auto composition =
            data ? manager->getCompositionFromLibraryAndUpdate(data, ok, nullptr, nullptr, false, true, true, false)
                 : nullptr;
        return ok ? composition : nullptr;
    }

    // Static because the suite-level set-up is static and every test object has to see the same
    // manager. The tests therefore depend on one another's good manners: a change made to the
    // shared manager or settings stays for the tests that follow in the suite.
    static zoktest::SettingsScope* settings;
    static zoktest::LogRecords* log;
    static LibraryManager* manager;
};

// The definitions of the static members. They start as null and hold objects only between the
// suite's set-up and its tear-down.
zoktest::SettingsScope* StarterFolder::settings = nullptr;
zoktest::LogRecords* StarterFolder::log = nullptr;
LibraryManager* StarterFolder::manager = nullptr;

// ---- the folder as the program reads it

using StarterLibraryLoad = StarterFolder;

// Checks the load from three sides: the manager's status and report, the log, and the five
// libraries with their keys, names and versions.
TEST_F(StarterLibraryLoad, folderLoadsSignedWithoutAWordOfComplaint)
{
    EXPECT_EQ(manager->getStatus(), LibraryManager::StatusOk);
    EXPECT_EQ(manager->getErrorReports(), QString());
    EXPECT_TRUE(manager->containLibraryInfo());
    // Collected into one list, so that a failure prints all the messages at once and not just the
    // first. Everything from WARN upwards counts; information and debug records are allowed.
    QStringList complaints;
    for (const EMessage& m : log->records())
        if (m.getType() >= EMessage::WARN)
            complaints << m.getMessage();
    EXPECT_TRUE(complaints.isEmpty()) << complaints.join(QLatin1Char('\n')).toStdString();

    // One data base per family, each on the pages the dock gives its key, at the starter's version.
    const QList<QPair<int, QString>> libraries{{696284742, QStringLiteral("Obudowy")},
                                               {1095401450, QStringLiteral("Akcesoria")},
                                               {5275, QStringLiteral("Aparatura elektryczna")},
                                               {1658848360, QStringLiteral("Symbole elektryczne")},
                                               {1766050201, QStringLiteral("Podstawowe symbole elektryczne")}};
    // The lookup goes by key and the name is compared afterwards, so a library that kept its name
    // but changed its key fails too. The fatal assertion stands before the first use of the
    // pointer, since a missing library would otherwise be dereferenced.
    for (const auto& expected : libraries) {
        const auto library = manager->getLibraryByLibraryKey(expected.first);
        ASSERT_TRUE(library) << expected.second.toStdString();
        EXPECT_EQ(library->getName(), expected.second);
        EXPECT_EQ(int(library->getVersion()), starterkit::STARTER_LIBRARY_VERSION);
    }
    EXPECT_EQ(LibraryManager::getTopLibraryVersion(), starterkit::STARTER_LIBRARY_VERSION);
}

TEST_F(StarterLibraryLoad, everyTableLineIsAnEntryWithItsModelsSymbolsPicturesAndPrice)
{
    const QList<TablePart> parts = starterTable();
    // A floor, not the exact count: it keeps the loop below from passing on an empty or badly cut
    // table, and lets the table grow without a change here.
    ASSERT_GE(parts.size(), 60);
    // Read from the file beside the data bases and not through the manager, so the prices written
    // to disk are compared with the table directly.
    const PriceManager prices = PriceManager::fromFile(STARTER_DB + QStringLiteral("/prices.csv"));
    for (const TablePart& part : parts) {
        SCOPED_TRACE(part.name.toStdString());
        const auto data = entry(part.name);
        ASSERT_TRUE(data);
        const CompositionPtr composition = compose(data);
        ASSERT_TRUE(composition);
        EXPECT_EQ(composition->getCompositionName(), part.name);
        // A part of kind SchemeOnly lives on the electric scheme alone and must have no 3D model,
        // while every other kind must have one. The comparison goes both ways: a model where none
        // belongs fails as well.
        const bool body = part.kind != starterkit::PartKind::SchemeOnly;
        EXPECT_EQ(composition->hasModel(), body);
        EXPECT_FALSE(manager->getCompositionThumbnailFromLibrary(data, -1).isNull());

        // The symbol column decides what is expected. With a name in it the entry must carry a
        // drawn symbol with nodes, figures and a picture; with an empty one the entry must not
        // claim to contain a symbol.
        const bool symbol = !part.symbol.isEmpty();
        EXPECT_EQ(data->isContainElectricSymbol(), symbol);
        if (symbol) {
            const auto drawn = composition->getElectricSymbol(ElectricSymbol::FIRST_SYMBOL);
            ASSERT_TRUE(drawn);
            EXPECT_GT(drawn->getSymbolId(), 0);
            EXPECT_FALSE(drawn->getNodePositions().isEmpty());
            EXPECT_FALSE(drawn->getFigures().isEmpty());
            EXPECT_FALSE(manager->getElectricThumbnailFromLibrary(data).isNull()) << "no picture on the symbols page";
        }
        // This works only because the fixture registered the entries that have an "electricSymbol"
        // parameter. The symbol found by name must have the same identity as the entry, so two
        // base symbols that shared a symbol name could not both pass.
        if (part.family == starterkit::Family::BaseSymbols) {
            const CompositionPtr special = manager->getElectricSymbolByName(part.symbol);
            ASSERT_TRUE(special);
            EXPECT_EQ(special->getCUID(), data->getCUID());
        }

        double price = 0.0;
        QString currency;
        // An empty price means there is nothing to look up. Where there is one, the order number
        // is certain to be filled, because the generator refuses a price without it, so it can
        // serve as the key into the price list.
        if (!part.price.isEmpty()) {
            const auto code = composition->findParameter(QStringLiteral("cdn_code"));
            ASSERT_TRUE(code);
            EXPECT_EQ(code->getShortContainDesc(), part.order);
            ASSERT_TRUE(prices.getPrice(part.order, price, currency));
            // The table holds the price as text and the price list answers with a double. Both are
            // compared as float, within the few units in the last place that EXPECT_FLOAT_EQ
            // allows, so a price such as 12.10 does not fail on its binary rounding.
            EXPECT_FLOAT_EQ(price, part.price.toFloat());
            EXPECT_EQ(currency, QStringLiteral("PLN"));
        }
    }
}

TEST_F(StarterLibraryLoad, theNamesTheSampleProjectUsesAreEntries)
{
    // compose gives null both for a name that is no entry and for an entry that does not load, so
    // one check covers the two. The message carries the name, since the loop has no trace of its
    // own.
    for (const char* name :
         {starterkit::names::ENCLOSURE, starterkit::names::PLATE, starterkit::names::DOOR, starterkit::names::RAIL,
          starterkit::names::DUCT, starterkit::names::DUCT_COVER, starterkit::names::END_BRACKET,
          starterkit::names::MAIN_SWITCH, starterkit::names::RCD, starterkit::names::MCB_B10_1P,
          starterkit::names::MCB_B16_1P, starterkit::names::MCB_C16_3P, starterkit::names::TERMINAL_4,
          starterkit::names::PE_TERMINAL_4, starterkit::names::N_TERMINAL_4})
        EXPECT_TRUE(compose(entry(name))) << name;
}

// Projects hold their parts by identity: the entries keep those they were first written with, under their
// English names, although the library's own texts are Polish now.
TEST_F(StarterLibraryLoad, entriesKeepTheIdentitiesTheyWereWrittenWithUnderTheirEnglishNames)
{
    // Only the salt is compared here, written out in the test itself. The trailing comments show
    // which library key and English name each one belongs to; the full comparison over the whole
    // library follows in the next test.
    const struct
    {
        const char* name;
        const char* salt;
    } cases[] = {
        {starterkit::names::MCB_B16_1P, "5f751156-723d-5888-9b18-ba3c9c5f40be"}, // 5275/MCB B16 1P
        {starterkit::names::ENCLOSURE, "cfe66529-76ce-5a26-8884-375751b62f2b"},  // 696284742/Wall enclosure ...
        {starterkit::names::RAIL, "68b05557-f911-5953-8b41-0ae98dae3d30"},       // 1095401450/TS 35x7.5 rail
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto data = entry(c.name);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->getCUID().getSaltKey(), QString::fromLatin1(c.salt));
    }
}

// Every entry keeps the identity the projects written so far hold it by: the compared fields (library key,
// composition key, salt, creation time) of all of them, against the list of what the releases so far
// wrote. An entry that changes its identity cuts every project that uses it off from its part.
TEST_F(StarterLibraryLoad, everyEntryKeepsTheIdentityItWasFirstWrittenWith)
{
    // The list is a text file with one entry per line, the name first and the four identity fields
    // after it, and lines that begin with '#' are remarks.
    const QString goldenPath = QStringLiteral(ZOK2_STARTER_IDENTITIES);
    QMap<QString, QString> expected;
    for (const QString& line : QString::fromUtf8(readAll(goldenPath)).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1Char('#')))
            continue;
        // Cuts at the first semicolon only, so "Rail;7;8;s;t" becomes the name "Rail" and the
        // value "7;8;s;t". Without a semicolon the index is -1 and with an empty name it is 0; the
        // assertion after it rejects both.
        const int split = line.indexOf(QLatin1Char(';'));
        ASSERT_GT(split, 0) << line.toStdString();
        expected.insert(line.left(split), line.mid(split + 1));
    }
    QMap<QString, QString> actual;
    for (const auto& library : *manager->getlibraries())
        for (const auto& data : *library->getCompositionDataList()) {
            // The fields are joined in the same order as in the list file, because the two are
            // compared as plain text. Another order or separator here would report every entry as
            // changed.
            const CUID& id = data->getCUID();
            actual.insert(data->getname(), QStringLiteral("%1;%2;%3;%4")
                                               .arg(id.getLibraryKey())
                                               .arg(id.getCompositionKey())
                                               .arg(id.getSaltKey())
                                               .arg(id.getCreationTime()));
        }
    // A list that is missing or cannot be read arrives as empty text and leaves the map empty.
    // This line then says so with the path, ahead of the long list of differences that follows
    // from it.
    EXPECT_GE(expected.size(), 150) << goldenPath.toStdString();
    // The map is keyed by name, so two entries of one name would fall together and make the count
    // smaller than the table's.
    EXPECT_EQ(actual.size(), starterTable().size());
    QStringList differences;
    // First pass: everything the list holds must be in the library unchanged. An entry that is
    // gone yields an empty value, which differs from any listed one, and is reported with the word
    // "missing".
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        if (actual.value(it.key()) != it.value())
            differences << QStringLiteral("%1: %2 now %3").arg(it.key(), it.value(), actual.value(it.key(), "missing"));
    // Second pass, for entries the list does not know. Those with a changed identity were caught
    // above already, so here only the name is looked up and nothing is reported twice.
    for (auto it = actual.constBegin(); it != actual.constEnd(); ++it)
        if (!expected.contains(it.key()))
            differences << QStringLiteral("%1: not in the list (%2)").arg(it.key(), it.value());
    // On a difference the current state is written to the temporary folder in the list's own line
    // format, sorted by name as the map holds it. A new entry's line can be copied from there. The
    // test still fails; the library and the list are left as they are.
    if (!differences.isEmpty()) {
        // The list as the library holds it now, for a new entry's line.
        QFile now(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation)).filePath("identities-now.txt"));
        if (now.open(QIODevice::WriteOnly))
            for (auto it = actual.constBegin(); it != actual.constEnd(); ++it)
                now.write((it.key() + QLatin1Char(';') + it.value() + QLatin1Char('\n')).toUtf8());
        ADD_FAILURE() << differences.join(QLatin1Char('\n')).toStdString()
                      << "\nthe list now: " << now.fileName().toStdString();
    }
}

TEST_F(StarterLibraryLoad, partsCutToLengthShrinkAndTheCabinetWizardFindsItsParameters)
{
    // Rails, ducts and their covers are stocked at 1000 mm and cut to size. Their length alone may
    // change: X is mutable and Y is not, and after a cut from 1000 to 450 the part must report
    // 450.
    for (const char* name : {starterkit::names::RAIL, starterkit::names::DUCT, starterkit::names::DUCT_COVER}) {
        SCOPED_TRACE(name);
        const CompositionPtr part = compose(entry(name));
        ASSERT_TRUE(part);
        EXPECT_TRUE(part->isXmutable());
        EXPECT_FALSE(part->isYmutable());
        EXPECT_NEAR(part->getOriginalXdimension(), 1000.0f, 0.01f);
        EXPECT_TRUE(part->setXdimension(450.0f, false));
        EXPECT_NEAR(part->getXdimension(), 450.0f, 0.01f);
    }
    // The wizard takes its candidates from the library "Obudowy" and asks these keys in turn.
    const auto cabinets = manager->getLibraryByName(QStringLiteral("Obudowy"));
    ASSERT_TRUE(cabinets);
    // The order matters: the width is taken below as steps.at(1), so a key put in front of it
    // would make the set collect another parameter's values.
    const QStringList steps{QStringLiteral("wysoko\u015b\u0107"),
                            QStringLiteral("szeroko\u015b\u0107"),
                            QStringLiteral("g\u0142\u0119boko\u015b\u0107"),
                            QStringLiteral("ilo\u015b\u0107 kom\u00f3r"),
                            QStringLiteral("daszek"),
                            QStringLiteral("typ powierzchni")};
    QSet<QString> widths;
    for (const char* name : {"Obudowa natynkowa 400x500x200", starterkit::names::ENCLOSURE,
                             "Obudowa natynkowa 800x1000x300", starterkit::names::BOARD}) {
        SCOPED_TRACE(name);
        // A hash by key turns the entry's parameters into a lookup for the six questions.
        QHash<QString, std::shared_ptr<Parameter>> byKey;
        for (const auto& p : manager->getAllExchangeParameters(entry(name)))
            byKey.insert(p->getKey(), p);
        for (const QString& step : steps)
            EXPECT_TRUE(byKey.contains(step)) << step.toStdString();
        // Guarded, because value() on a missing key would give a null pointer. A cabinet without a
        // width adds nothing to the set, so the final count of four fails as well as the check for
        // the key.
        if (byKey.contains(steps.at(1)))
            widths.insert(byKey.value(steps.at(1))->getShortContainDesc());
    }
    EXPECT_EQ(widths.size(), 4) << "each cabinet answers the width question with a value of its own";
}

/// The interface language as the settings choose it, with the library translation of the folder.
class InterfaceLanguage
{
public:
    // The settings scope is a member with an initializer of its own, so it exists before this body
    // calls choose and stores the first language in it.
    explicit InterfaceLanguage(QLocale::Language language) { choose(language); }
    // The scope has to go first, by hand: left to the member's own destruction it would end after
    // this body, and the two calls below would load the test's language again and not the one in
    // the settings afterwards.
    ~InterfaceLanguage()
    {
        settings.reset();
        System::getInstance()->initLocale();
        System::getInstance()->loadLibraryLanguage();
    }
    // May be called again on the same object, which the tests use to go through several languages.
    // All the changes go into the one scope, so a single destruction ends them together.
    void choose(QLocale::Language language)
    {
        const QString key = QStringLiteral("Environment/Language");
        // The setting is a list of choices with a current one. It is read, given another current
        // entry and stored whole, so the choices it offers stay as they were.
        SelectionList list = Settings::getInstance()->getValue(key).value<SelectionList>();
        list.setCurrent(language);
        settings->set(key, QVariant::fromValue(list));
        // The setting must be stored before this call, and both calls are needed: the first takes
        // up the interface's language, the second the translation that belongs to the library
        // folder.
        System::getInstance()->initLocale();
        System::getInstance()->loadLibraryLanguage();
    }

private:
    std::unique_ptr<zoktest::SettingsScope> settings = std::make_unique<zoktest::SettingsScope>();
};

/// Titles of the entries below the item, depth first.
QStringList titlesBelow(QTreeWidgetItem* item)
{
    // Only items of the type EntryType give a title. Catalogue levels give none but are still
    // descended into, so an entry is found however deep its levels go. The starting item itself is
    // never listed, which suits the invisible root.
    QStringList titles;
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (child->type() == LibraryPage::EntryType)
            titles.append(child->text(0));
        titles += titlesBelow(child);
    }
    return titles;
}

TEST_F(StarterLibraryLoad, theLibraryDockListsEveryFamilyOnItsPages)
{
    // The dock as the main window builds it, over the manager of the folder, for the program's own provider,
    // in the Polish interface: the library's own names.
    docktest::ProviderScope provider(QStringLiteral("KORVAN"));
    // Set before the form and the frame are made, so that the dock is built in Polish from the
    // start. The titles below are compared with the stored names and would not match in another
    // language.
    InterfaceLanguage polish(QLocale::Polish);
    docktest::DockForm form;
    // Declared after the form whose explorer and widget it uses, and so destroyed before it.
    LibraryFrame2 frame(form.explorer, nullptr, manager, &form.widget);
    frame.createLibraryTree();
    frame.setVisible(Designer::DESIGNER_3D);
    auto* tabs = form.explorer->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    ASSERT_TRUE(tabs);
    // Finds a page by its object name, not by its tab title, which depends on the language. A page
    // that is not there gives an empty list, so a case that expects titles then fails on each of
    // them by name.
    auto titlesOn = [&](const QString& page) {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->objectName() == page)
                return titlesBelow(qobject_cast<LibraryPage*>(tabs->widget(i))->getTreeWidget()->invisibleRootItem());
        return QStringList();
    };
    // Both lists are samples: the first must be on the page, the second must not. That every entry
    // is listed exactly once is settled by the counts after the loop.
    struct Case
    {
        const char* page;
        QStringList shown;
        QStringList notShown;
    };
    using namespace starterkit::names;
    const QString mcb = QString::fromUtf8(MCB_B16_1P);
    const QString feed = QString::fromUtf8("Doprowadzenie");
    const Case cases[] = {
        {"cabinets",
         {QString::fromUtf8(ENCLOSURE), QString::fromUtf8(PLATE), QString::fromUtf8(BOARD)},
         {QString::fromUtf8(RAIL)}},
        {"accessories",
         {QString::fromUtf8(RAIL), QStringLiteral("Pokrywa kana\u0142u 40"),
          QStringLiteral("Listwa zaciskowa PE 12-otworowa")},
         {mcb}},
        {"electricalEquipment", {mcb, QString::fromUtf8(TERMINAL_4), QStringLiteral("Zasilanie 3/N/PE 400V")}, {feed}},
        // The symbols page shows what has a symbol picture; an entry without one would be dropped.
        {"electricalSymbols",
         {QString::fromUtf8(MCB_C16_3P), QStringLiteral("Ogranicznik przepi\u0119\u0107 T2 3P+N"),
          QStringLiteral("Cewka stycznika")},
         {QString::fromUtf8(ENCLOSURE)}},
        {"electricalBaseSymbols",
         {QStringLiteral("Skrzy\u017cowanie przewod\u00f3w"), QStringLiteral("Wyj\u015bcie obwodu"),
          QStringLiteral("Uziemienie"), feed},
         {mcb}},
        {"other", {}, {mcb, feed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        const QStringList titles = titlesOn(QString::fromLatin1(c.page));
        for (const QString& name : c.shown)
            EXPECT_TRUE(titles.contains(name)) << name.toStdString();
        for (const QString& name : c.notShown)
            EXPECT_FALSE(titles.contains(name)) << name.toStdString();
    }
    // Equipment and scheme elements are listed on one page and their symbols on another. Equal
    // sizes mean that no entry was left off the symbols page for want of a picture.
    const QStringList equipment = titlesOn(QStringLiteral("electricalEquipment"));
    EXPECT_EQ(titlesOn(QStringLiteral("electricalSymbols")).size(), equipment.size())
        << "every device and scheme element has its symbol picture";

    // Every line of the table is listed once on its family's page: the pages hold the table's counts.
    QMap<starterkit::Family, int> lines;
    // The map creates a missing family with zero before it counts, and value() below gives zero
    // for a family without lines, so an empty family would ask for an empty page.
    for (const TablePart& part : starterTable())
        ++lines[part.family];
    using starterkit::Family;
    EXPECT_EQ(titlesOn(QStringLiteral("cabinets")).size(), lines.value(Family::Cabinets));
    EXPECT_EQ(titlesOn(QStringLiteral("accessories")).size(), lines.value(Family::Accessories));
    // The one page that takes two families of the table, which is why their counts are added.
    EXPECT_EQ(equipment.size(), lines.value(Family::Equipment) + lines.value(Family::Symbols));
    EXPECT_EQ(titlesOn(QStringLiteral("electricalBaseSymbols")).size(), lines.value(Family::BaseSymbols));
    for (const char* page : {"cabinets", "accessories", "electricalEquipment", "electricalBaseSymbols"}) {
        const QStringList titles = titlesOn(QString::fromLatin1(page));
        // A set drops repeats, so it is smaller than the list as soon as one title occurs twice.
        // The counts alone would miss a page where one entry is listed twice and another is
        // absent.
        EXPECT_EQ(QSet<QString>(titles.begin(), titles.end()).size(), titles.size()) << page << ": listed twice";
    }
}

/// The search of the dock finds an entry by the name it shows in the interface's language and by the
/// library's own Polish name, whatever the case and with or without the diacritics of either (the dock
/// searching names only, so that the keywords, which hold the Polish names, do not answer for them).
TEST_F(StarterLibraryLoad, searchFindsTheShownAndTheStoredNamesWithoutCaseOrDiacritics)
{
    // One phrase with one title it must find and, optionally, one it must not, so that a search
    // that simply returns everything does not pass.
    struct Case
    {
        const char* phrase;
        const char* found;    ///< a title among the results
        const char* notFound; ///< a title that must not be among them; null: none
    };
    struct Language
    {
        QLocale::Language language;
        QList<Case> cases;
    };
    using namespace starterkit::names;
    // The words of a phrase may stand apart in the name, and capitals and diacritics may differ.
    // The German and Russian groups each hold a Polish phrase as well: "rozlacznik izolacyjny 3P
    // 63A" has to find the entry shown as "Lasttrennschalter 3P 63A", which shares no more than
    // "3P 63A" with it.
    const Language languages[] = {
        {QLocale::Polish,
         {{"szyna", RAIL, nullptr},
          {"szyna TS 35", RAIL, "Lampka sygnalizacyjna"},
          {"rozlacznik 63A", MAIN_SWITCH, nullptr},
          {"ROZŁĄCZNIK izolacyjny", MAIN_SWITCH, nullptr},
          {"obudowa 600x800", ENCLOSURE, DOOR},
          {"zlaczka przelotowa 4 mm2", TERMINAL_4, nullptr},
          {"wyłącznik RÓŻNICOWOPRĄDOWY 4p 40a", RCD, MCB_B16_1P}}},
        {QLocale::German,
         {{"leitungsschutzschalter b16 1p", "Leitungsschutzschalter B16 1P", nullptr},
          {"SCHÜTZ 3P", "Schütz 3P 25A 1S 230V", nullptr},
          {"schutz 25a", "Schütz 3P 25A 1S 230V", nullptr},
          {"wandgehause 600x800", "Wandgehäuse 600x800x250", nullptr},
          {"rozlacznik izolacyjny 3P 63A", "Lasttrennschalter 3P 63A", nullptr}}},
        {QLocale::Russian,
         {{"автоматический ВЫКЛЮЧАТЕЛЬ b16 1p", "Автоматический выключатель B16 1P", nullptr},
          {"узо 4p 40a", "УЗО 4P 40A 30mA", nullptr},
          {"клемма pe 4 mm2", "Клемма PE 4 mm²", nullptr},
          {"wylacznik nadpradowy b16 1p", "Автоматический выключатель B16 1P", nullptr}}},
    };
    docktest::ProviderScope provider(QStringLiteral("KORVAN"));
    // One object for the whole loop, switched by choose for each group, so the settings are put
    // back once, at the end of the test.
    InterfaceLanguage language(QLocale::Polish);
    for (const Language& l : languages) {
        SCOPED_TRACE(QLocale::languageToString(l.language).toStdString());
        language.choose(l.language);
        // The entries keep the names they were first shown with: a manager of the language.
        LibraryManager libraries(false);
        // Loaded after the language is chosen, for the reason given above. The fixture's shared
        // manager is left alone here, since its entries may have been shown in Polish before.
        libraries.loadAll();
        // The form is made for a search in names only. With keywords included, a phrase in Polish
        // could be answered by them and would prove nothing about the names.
        docktest::DockForm form(LineEditClear::SearchName);
        LibraryFrame2 frame(form.explorer, nullptr, &libraries, &form.widget);
        frame.createLibraryTree();
        frame.setVisible(Designer::DESIGNER_3D);
        auto* results = form.explorer->findChild<LibraryPage*>(QStringLiteral("found"));
        ASSERT_TRUE(results);
        for (const Case& c : l.cases) {
            SCOPED_TRACE(c.phrase);
            // An empty phrase first, so that the results of the phrase before are not what the
            // next lines read.
            form.explorer->search(QString(), true);
            form.explorer->search(QString::fromUtf8(c.phrase), true);
            const QStringList titles = titlesBelow(results->getTreeWidget()->invisibleRootItem());
            EXPECT_TRUE(titles.contains(QString::fromUtf8(c.found))) << titles.join(", ").toStdString();
            // Null stands for a case without a counter-example and must not reach the conversion.
            if (c.notFound)
                EXPECT_FALSE(titles.contains(QString::fromUtf8(c.notFound))) << titles.join(", ").toStdString();
        }
    }
}

/// The library's own texts are Polish, as a maker's library is written; the other interfaces read them
/// through the folder's library translations: the dock names the cabinets' library, a placed part its
/// name, and the parts table titles its columns with the parameters' names in the interface's language,
/// the program's own wire and order keys among them, never with raw keys. A language without a
/// translation of its own reads the English one.
TEST_F(StarterLibraryLoad, eachInterfaceLanguageShowsTheLibrarysTextsInItsOwnWords)
{
    // Asked before anything else, because a language without its file would fall back on another
    // and the cases below would then fail with confusing titles.
    for (const char* language : {"en", "de", "ru"})
        ASSERT_TRUE(QFileInfo::exists(STARTER_DB + QStringLiteral("/lib-%1.qm").arg(QLatin1String(language))));
    // The same library object is asked again after every change of language, so its title has to
    // follow the interface and cannot be fixed at the time of loading.
    const auto cabinets = manager->getLibraryByName(QStringLiteral("Obudowy"));
    ASSERT_TRUE(cabinets);
    struct Case
    {
        QLocale::Language language;
        const char* cabinets;
        const char* breaker; ///< what a placed "MCB B16 1P" is called
        QStringList titles;  ///< among the parts table's column titles
    };
    // Shared by the English and the French case. The folder has translations for "en", "de" and
    // "ru" only, so French has to show exactly what English does.
    const QStringList english{"Height",     "Width",         "Depth",       "Compartments",   "Length",
                              "Order code", "Rated current", "Wire length", "Number of cores"};
    const Case cases[] = {
        {QLocale::English, "Cabinets", "MCB B16 1P", english},
        {QLocale::German,
         "Geh\u00e4use",
         "Leitungsschutzschalter B16 1P",
         {QStringLiteral("H\u00f6he"), QStringLiteral("L\u00e4nge"), QStringLiteral("Bemessungsstrom"),
          QStringLiteral("Auslösecharakteristik"), QStringLiteral("Leitungsl\u00e4nge")}},
        {QLocale::Russian,
         "\u041a\u043e\u0440\u043f\u0443\u0441\u0430",
         "Автоматический выключатель B16 1P",
         {QStringLiteral("Высота"), QStringLiteral("Длина"), QStringLiteral("Номинальный ток"),
          QStringLiteral("Число полюсов"), QStringLiteral("Длина провода")}},
        {QLocale::French, "Cabinets", "MCB B16 1P", english},
        {QLocale::Polish,
         "Obudowy",
         starterkit::names::MCB_B16_1P,
         {QStringLiteral("wysoko\u015b\u0107"), QStringLiteral("d\u0142ugo\u015b\u0107"),
          QString::fromUtf8(starterkit::keys::RATED_CURRENT), QString::fromUtf8(starterkit::keys::POLES),
          QStringLiteral("D\u0142ugo\u015b\u0107 przewodu"), QStringLiteral("Liczba \u017cy\u0142")}},
    };
    // Columns another test's table left out stay visible here.
    zoktest::SettingsScope shown;
    // Empties the user's list of hidden columns. A hidden column might be absent from the header
    // and would look like a missing translation.
    shown.set("Designer Table.User hidden columns", QStringList());
    InterfaceLanguage language(QLocale::English);
    for (const Case& c : cases) {
        SCOPED_TRACE(QLocale::languageToString(c.language).toStdString());
        language.choose(c.language);
        EXPECT_EQ(cabinets->getTranslateName(), QString::fromUtf8(c.cabinets));

        // A new project for each language, with parts composed after the switch, so nothing named
        // in the language before can reach the table.
        auto project = std::make_shared<SwitchboardProject>(true);
        for (const char* name :
             {starterkit::names::ENCLOSURE, starterkit::names::RAIL, starterkit::names::MCB_B16_1P}) {
            const CompositionPtr part = compose(entry(name));
            ASSERT_TRUE(part) << name;
            project->addComposition(part, false);
        }
        // Composed apart from the project's parts, only to ask for its name in the chosen
        // language.
        const CompositionPtr breaker = compose(entry(starterkit::names::MCB_B16_1P));
        ASSERT_TRUE(breaker);
        EXPECT_EQ(breaker->getCompositionTranslateName(), QString::fromUtf8(c.breaker));
        // A scheme with one named wire of a given length, so that the table has a wire to show and
        // titles such as "Wire length" and "Number of cores" have a reason to be there.
        auto scheme = std::make_shared<ElectricScheme>();
        auto wire = std::make_shared<ElectricWire>();
        wire->setName(QStringLiteral("W1"));
        wire->setLength(1500.0f);
        scheme->addElectricWire(wire);
        project->addElectricScheme(scheme);
        DesignerExport table(project);
        QStringList titles;
        // The titles are read from the header of the finished table, the text a user sees, and not
        // from the parameters.
        QTreeWidgetItem* header = table.getTableWidget()->headerItem();
        for (int i = 0; i < header->columnCount(); ++i)
            titles << header->text(i);
        for (const QString& title : c.titles)
            EXPECT_TRUE(titles.contains(title)) << title.toStdString() << " in " << titles.join(", ").toStdString();
        // The special keys are the program's own names for its parameters. A title equal to one of
        // them means that no title was found for it and the bare key was shown.
        for (const QString& key : Parameter::getSpecialKeys())
            EXPECT_FALSE(titles.contains(key)) << key.toStdString() << " is shown as a raw key";
    }
}

/// Every text of the table that the program looks up has its message in each library translation, and
/// no language shows another's words: a German or Russian text is not the English one, and a Polish
/// text of the table is not English (a text that reads the same in every language, "B16" or "1P", is
/// neither).
TEST(StarterTranslations, everyTextOfTheLibraryHasItsOwnWordsInEveryLanguage)
{
    // Works on the table and the translation files alone, without a library manager or an
    // interface language, so it covers texts that no page or table in the tests above happens to
    // show.
    const QList<starterkit::LibraryText> texts = starterkit::libraryTexts(starterTable());
    ASSERT_GT(texts.size(), 150);
    QMap<QString, std::shared_ptr<QTranslator>> translators;
    for (const char* language : {"en", "de", "ru"}) {
        auto translator = std::make_shared<QTranslator>();
        // Loaded into translators of its own and never installed in the application, so all three
        // languages can be asked side by side.
        ASSERT_TRUE(translator->load(STARTER_DB + QStringLiteral("/lib-%1.qm").arg(QLatin1String(language))))
            << language;
        translators.insert(QString::fromLatin1(language), translator);
    }
    // Two lists for two kinds of finding: texts without a message, and texts whose words belong to
    // another language. They are gathered over all texts and reported together at the end.
    QStringList missing;
    QStringList foreign;
    for (const starterkit::LibraryText& t : texts) {
        // Kept in named variables because translate takes plain pointers, which must stay valid
        // through the loop over the languages.
        const QByteArray context = t.context.toUtf8();
        const QByteArray text = t.text.toUtf8();
        QMap<QString, QString> shown;
        for (auto it = translators.cbegin(); it != translators.cend(); ++it) {
            // QTranslator answers with an empty string when the file has no message for this
            // context and text, so empty can be read as missing.
            const QString translated = it.value()->translate(context.constData(), text.constData());
            if (translated.isEmpty())
                missing << QStringLiteral("%1: %2 \"%3\"").arg(it.key(), t.context, t.text);
            // The dock splits a translated catalogue level at "/" into levels of its own.
            if (t.context == QLatin1String("Hierarchy") && translated.contains(QLatin1Char('/')))
                foreign << QStringLiteral("%1: the level \"%2\" splits into \"%3\"").arg(it.key(), t.text, translated);
            shown.insert(it.key(), translated);
        }
        const QString english = shown.value(QStringLiteral("en"));
        // All three languages leave the text as it stands in the table, as with "1P" or "B16".
        // Such a text belongs to no language and the comparisons below would flag it wrongly.
        const bool neutral = english == t.text && shown.value(QStringLiteral("de")) == t.text &&
                             shown.value(QStringLiteral("ru")) == t.text;
        // A missing English message was noted above already; without it there is nothing to
        // compare the others with.
        if (neutral || english.isEmpty())
            continue;
        // From here on at least one language differs from the table's text. If English does not,
        // the table itself holds the English words: "MCB B16 1P" as the stored name, for instance,
        // with "Leitungsschutzschalter B16 1P" in German.
        if (english == t.text)
            foreign << QStringLiteral("pl: %1 \"%2\" is the English text").arg(t.context, t.text);
        // A German or Russian text that equals the English one was left untranslated. A missing
        // one is empty here and cannot equal the English text, which is not, so it is reported
        // once only.
        for (const char* language : {"de", "ru"})
            if (shown.value(QString::fromLatin1(language)) == english)
                foreign << QStringLiteral("%1: %2 \"%3\" shows the English \"%4\"")
                               .arg(QLatin1String(language), t.context, t.text, english);
    }
    EXPECT_TRUE(missing.isEmpty()) << "no translation:\n" << missing.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(foreign.isEmpty()) << foreign.join(QLatin1Char('\n')).toStdString();
}

// ---- mounting bonds, through the project's snapping

/// The bond of the composition's own list of that type.
BondPtr bondOfType(const CompositionPtr& composition, const char* type)
{
    // A bond can belong to several types at once, so the name is looked for in its list. The first
    // match in the composition's order is taken; a part without such a bond gives null, and snap
    // and the rail test both check for that.
    for (const BondPtr& bond : *composition->getCompositionBonds())
        if (bond->getBondComplexType().getTypes().contains(QString::fromLatin1(type)))
            return bond;
    return nullptr;
}

/// A point of the bond's figure in project space.
gp_Pnt anchor(const BondPtr& bond)
{
    // The centre of the figure's bounding box stands for the bond: a line from (-500, 0, 0) to
    // (500, 0, 0) gives its middle, the origin. The margin a box adds for tolerance is the same on
    // both sides and leaves the centre in place.
    const TopoDS_Shape shape = bond->get3dShape();
    Bnd_Box box;
    BRepBndLib::Add(shape, box);
    // An empty box has to be asked about first, since Bnd_Box throws when its corners are
    // requested while it is void. The origin is returned in its place.
    return box.IsVoid() ? gp_Pnt() : gp_Pnt((box.CornerMin().XYZ() + box.CornerMax().XYZ()) / 2.0);
}

// Adds a set-up per test to the suite-level one it inherits. The library is still loaded once for
// the suite.
class StarterLibraryBonds : public StarterFolder
{
protected:
    // The snapping state belongs to CompositionBond as a whole and not to a project, so what one
    // test leaves would steer the next. It is reset before and after every test, and the mechanism
    // is initialized again at the end.
    void SetUp() override { bondsnaptest::resetSnapping(); }
    void TearDown() override
    {
        bondsnaptest::resetSnapping();
        CompositionBond::initializeSnappingMechanism();
    }

    /// Puts the moving part beside the resting one (its bond offset from the target's anchor by the
    /// offset), selects it and drags it a little as the 3D view does, looking along the view
    /// direction. True when the drag snapped and the project then finds the two bonds joined; the
    /// distance of the two bonds afterwards in gap.
    bool snap(const CompositionPtr& resting, const char* targetType, const CompositionPtr& moving,
              const char* movingType, const gp_Vec& offset, const gp_Vec& view, const gp_Vec& drag, float* gap)
    {
        // A project of its own for each call, so that no other part offers a bond nearer than the
        // one under test. The resting part is added first and never moved.
        auto project = std::make_shared<SwitchboardProject>(true);
        project->addComposition(resting, false);
        const BondPtr target = bondOfType(resting, targetType);
        const BondPtr mover = bondOfType(moving, movingType);
        if (!target || !mover)
            return false;
        // Lays the mover's anchor on the target's and then shifts it by the offset. With the mover
        // at (10, 20, 0), the target at the origin and an offset of (0, -1, 0) the part moves by
        // (-10, -21, 0), and its bond rests one unit below the target.
        moving->translate(gp_Vec(anchor(mover), anchor(target)) + offset, true);
        project->addComposition(moving, false);
        // The view direction is set before the lists are built and the drag is made. The part must
        // also be selected first, since both the lists and the drag work on the selection.
        bondsnaptest::resetSnapping(view);
        project->selector()->selectObject3D(moving, SelectionModes::ControlSelection);
        project->initializeSnappingLists();
        // If either bond is not on its list, the drag could not join this pair, and a snap onto
        // some other bond would be misleading. The gap is then left as the caller set it, so it
        // means something only when the result is true.
        if (!project->getSnappedList().contains(mover) || !project->getSnappToList().contains(target))
            return false;
        project->translateSelectedCompositions(drag);
        // Read straight after the drag, before the lists are cleared and the connections worked
        // out, so that it tells what the drag itself did.
        const bool snapped = CompositionBond::getBondState() == CompositionBond::Snapped;
        *gap = mover->distance3d(target);
        project->clearSnappingLists();
        // Where the drag left it, the part counts as mounted on its carrier.
        project->parseBondsConnectionStatus();
        // Three conditions together: the drag reported a snap, and each bond knows the other as
        // connected. Asking both ways finds a connection entered on one side only.
        return snapped && mover->isConnectedWith(target) && target->isConnectedWith(mover);
    }
};

TEST_F(StarterLibraryBonds, everyDeviceTerminalBarAndBracketHasARailClipAndSnapsOntoTheRail)
{
    // Counts the parts that were really tried. The loop skips whatever does not stand on a rail,
    // and a kind that no longer matched would otherwise pass unseen.
    int devices = 0;
    for (const TablePart& part : starterTable()) {
        using starterkit::PartKind;
        // What stands on a rail: every modular device, terminal, terminal bar, end bracket and comb busbar (over
        // the devices of its rail).
        const bool onRail = part.kind == PartKind::Modular || part.kind == PartKind::Terminal ||
                            part.kind == PartKind::TerminalBar || part.kind == PartKind::EndBracket ||
                            part.kind == PartKind::CombBusbar;
        if (!onRail)
            continue;
        SCOPED_TRACE(part.name.toStdString());
        const CompositionPtr device = compose(entry(part.name));
        ASSERT_TRUE(device);
        // Asserted apart from the snap, so that a missing clip is named as such and not seen as a
        // snap that failed.
        ASSERT_TRUE(bondOfType(device, starterkit::bondtype::ON_RAIL)) << "no rail clip";
        ++devices;
        float gap = -1.0f;
        // A millimetre below the rail's axis, looking at the front: the drag along the rail snaps the clip
        // onto the axis.
        EXPECT_TRUE(snap(compose(entry(starterkit::names::RAIL)), starterkit::bondtype::RAIL, device,
                         starterkit::bondtype::ON_RAIL, gp_Vec(0, -1.0, 0), gp_Vec(0, 0, 1), gp_Vec(0.3, 0, 0), &gap));
        EXPECT_LT(gap, 0.01f);
    }
    // A lower limit for the same reason as the counter: it fails if the selection by kind loses a
    // group of parts.
    EXPECT_GE(devices, 90);
}

TEST_F(StarterLibraryBonds, railsDuctsCoversPlatesAndDoorsSnapWhereTheyBelong)
{
    struct Case
    {
        const char* resting;
        const char* targetType;
        const char* moving;
        const char* movingType;
        gp_Vec offset;
        gp_Vec view;
    };
    using namespace starterkit;
    // The two cases on the plate start 3 above its face along the view direction and well away
    // from its centre, since the face takes a part anywhere on it. The others have a definite
    // place and start about 1 beside it, across the view.
    const Case cases[] = {
        // Seen face-on, a plate takes whatever lies over it onto its face.
        {names::PLATE, bondtype::PLATE_FACE, names::RAIL, bondtype::ON_PLATE, gp_Vec(40, -60, 3.0), gp_Vec(0, 0, 1)},
        {names::PLATE, bondtype::PLATE_FACE, names::DUCT, bondtype::ON_PLATE, gp_Vec(-40, 60, 3.0), gp_Vec(0, 0, 1)},
        {names::DUCT, bondtype::DUCT_TOP, names::DUCT_COVER, bondtype::COVER_BACK, gp_Vec(0, 1.0, 0), gp_Vec(0, 0, 1)},
        {names::ENCLOSURE, bondtype::PLATE_SEAT, names::PLATE, bondtype::PLATE_BACK, gp_Vec(0.8, -0.8, 0),
         gp_Vec(0, 0, 1)},
        {names::ENCLOSURE, bondtype::DOOR_SEAT, names::DOOR, bondtype::DOOR_BACK, gp_Vec(-0.8, 0.8, 0),
         gp_Vec(0, 0, 1)},
        {names::BOARD, bondtype::RAIL, names::MCB_B16_1P, bondtype::ON_RAIL, gp_Vec(0, 1.0, 0), gp_Vec(0, 0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.moving) + " on " + c.resting);
        const CompositionPtr resting = compose(entry(c.resting));
        const CompositionPtr moving = compose(entry(c.moving));
        // Both pointers are used inside snap without another check, so the test must end here if
        // either part failed to load.
        ASSERT_TRUE(resting && moving);
        // A value no distance can have, so a gap that was never measured can be told from a true
        // zero.
        float gap = -1.0f;
        EXPECT_TRUE(snap(resting, c.targetType, moving, c.movingType, c.offset, c.view, gp_Vec(0.2, 0, 0), &gap));
        EXPECT_LT(gap, 0.01f);
    }
}

// ---- electric symbols on a scheme

TEST_F(StarterLibraryLoad, aDeviceAddedToTheBoardBringsItsSymbolWithItsTerminalsOntoTheScheme)
{
    // Both lists are complete, not samples: an additional node or label fails just as a missing
    // one does.
    struct Case
    {
        const char* name;
        QStringList nodes;
        QStringList labels; ///< what the element's labels show
    };
    // Lists that several cases share: the two ends of a single-pole part, and the eight nodes "1"
    // to "8" of a four-pole one.
    const QStringList terminals{QStringLiteral("1"), QStringLiteral("2")};
    QStringList eight;
    for (int i = 1; i <= 8; ++i)
        eight << QString::number(i);
    const Case cases[] = {
        {starterkit::names::MCB_C16_3P,
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
          QStringLiteral("6")},
         {QString::fromUtf8(starterkit::names::MCB_C16_3P), QStringLiteral("C16")}},
        {starterkit::names::RCD,
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
          QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")},
         {QString::fromUtf8(starterkit::names::RCD), QStringLiteral("I\u0394n")}},
        {"Stycznik 3P 25A 1NO 230V",
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
          QStringLiteral("6"), QStringLiteral("13"), QStringLiteral("14")},
         {QStringLiteral("Stycznik 3P 25A 1NO 230V")}},
        // Terminals stand side by side on a strip: each shows its short mark, not its name.
        {starterkit::names::TERMINAL_4, terminals, {QStringLiteral("X")}},
        {starterkit::names::N_TERMINAL_4, terminals, {QStringLiteral("N")}},
        {starterkit::names::PE_TERMINAL_4, terminals, {QStringLiteral("PE")}},
        // The parts of a 3 x 400 V board with N.
        {"Wyłącznik nadprądowy C16 3P+N",
         eight,
         {QStringLiteral("Wyłącznik nadprądowy C16 3P+N"), QStringLiteral("C16")}},
        {"Rozłącznik izolacyjny 4P 63A", eight, {QStringLiteral("Rozłącznik izolacyjny 4P 63A")}},
        {"Wyłącznik różnicowonadprądowy 1P+N B16 30mA",
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")},
         {QStringLiteral("Wyłącznik różnicowonadprądowy 1P+N B16 30mA"), QStringLiteral("B16"),
          QStringLiteral("I\u0394n")}},
        {"Lampka sygnalizacyjna faz L1 L2 L3",
         {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"), QStringLiteral("N")},
         {QStringLiteral("Lampka sygnalizacyjna faz L1 L2 L3")}},
        {"Szyna łączeniowa grzebieniowa 3P 12 modułów",
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
          QStringLiteral("6")},
         {QStringLiteral("Szyna łączeniowa grzebieniowa 3P 12 modułów")}},
        {"Szyna łączeniowa grzebieniowa 1P 12 modułów",
         terminals,
         {QStringLiteral("Szyna łączeniowa grzebieniowa 1P 12 modułów")}},
        {"Listwa zaciskowa PE 7-otworowa", terminals, {QStringLiteral("PE")}},
        {"Listwa zaciskowa N 12-otworowa", terminals, {QStringLiteral("N")}},
        {"Zasilanie 3/N/PE 400V",
         {QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"), QStringLiteral("N"), QStringLiteral("PE")},
         {QStringLiteral("Zasilanie 3/N/PE 400V"), QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"),
          QStringLiteral("N"), QStringLiteral("PE")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the scene that is given its address, so that it is destroyed after it.
        CommandManager commands;
        breakertest::BreakerScene scene(&commands);
        const CompositionPtr device = compose(entry(c.name));
        ASSERT_TRUE(device);
        // Placing the device on the board is all that is done; the scheme element asked for next
        // must have come about through that alone.
        scene.addBreaker(device, 20.0, 10.0);
        const auto element = scene.element(device);
        ASSERT_TRUE(element);
        ASSERT_TRUE(element->getElectricSymbol());
        QStringList nodes = element->getElectricSymbol()->getNodeNames();
        QStringList expected = c.nodes;
        // Sorted as text on both sides, since the order of the nodes is not part of the
        // expectation. "13" comes before "2" this way, which does no harm because both lists
        // follow the same rule.
        nodes.sort();
        expected.sort();
        EXPECT_EQ(nodes, expected);
        QStringList texts;
        // Labels are compared as a sorted list and not as a set, so a text shown twice counts
        // twice and does not pass for one.
        for (const auto& label : element->getAllElectricLabels())
            texts << label->getLabel();
        texts.sort();
        QStringList labels = c.labels;
        labels.sort();
        EXPECT_EQ(texts, labels) << texts.join(QStringLiteral(" | ")).toStdString();
    }
}

// ---- exchange families, through the exchange module

/// Opens the steps the exchange menu is built from.
class ExchangeProbe : public ExchangeCompositions
{
public:
    using ExchangeCompositions::ExchangeCompositions;
    using ExchangeCompositions::getChangePackList;
};

// The exchange menu has two levels: a submenu for each parameter, with one action per value. This
// gives the texts of the submenu with that title, and an empty list when there is none.
QStringList valueTexts(const QMenu* menu, const QString& title)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (action->menu() && action->menu()->title() == title)
            for (const QAction* value : action->menu()->actions())
                texts << value->text();
    return texts;
}

using StarterLibraryExchange = StarterFolder;

TEST_F(StarterLibraryExchange, storedVariantsAreThoseTheExchangeModuleFindsInTheLibrary)
{
    QMenu menu;
    ExchangeProbe exchange(nullptr, manager, &menu, nullptr, nullptr);
    // Called before the module works out its variants, since they are found by comparing
    // parameters across the library.
    manager->updateParameterToCompositionMap();
    const auto info = manager->getLibraryInfo();
    int families = 0;
    for (const auto& library : *manager->getlibraries()) {
        for (const auto& data : *library->getCompositionDataList()) {
            // Entries without an "exchangeGroup" belong to no family and are left out, also from
            // the count.
            if (!data->findParameter(QStringLiteral("exchangeGroup")))
                continue;
            SCOPED_TRACE(data->getname().toStdString());
            ++families;
            // The left side is what the generator stored in the library's information, the right
            // side what the module finds by searching now. They must agree record by record, so a
            // change to either way of finding variants has to be made to both.
            EXPECT_EQ(info->getCompositionChangePackIndexes(library->getLibraryKey(), data->compositionDataIndex)
                          .getRecords(),
                      exchange.createChangePackIndexes(data, nullptr).getRecords());
        }
    }
    EXPECT_GE(families, 90);
}

TEST_F(StarterLibraryExchange, aBreakerIsOfferedItsOtherCurrentsCharacteristicAndPoles)
{
    // The numbers are sizes of families in the table, so adding a rating or a pole count there
    // means changing them here.
    struct Case
    {
        const char* name;
        QList<QPair<QString, int>> values; ///< menu title -> values it offers, the entry's own included
    };
    namespace keys = starterkit::keys;
    const QString current = QString::fromUtf8(keys::RATED_CURRENT);
    const QString poles = QString::fromUtf8(keys::POLES);
    const Case cases[] = {
        {starterkit::names::MCB_B16_1P, {{current, 10}, {QString::fromUtf8(keys::CHARACTERISTIC), 2}, {poles, 4}}},
        {starterkit::names::RCD, {{current, 3}, {poles, 2}}},
        {starterkit::names::MAIN_SWITCH, {{current, 2}, {poles, 2}}},
        {"Rozłącznik izolacyjny 4P 63A", {{current, 3}, {poles, 2}}},
        {"Wyłącznik nadprądowy B16 3P+N", {{current, 5}, {QString::fromUtf8(keys::CHARACTERISTIC), 2}}},
        {"Szyna łączeniowa grzebieniowa 1P 12 modułów", {{poles, 2}}},
        {starterkit::names::TERMINAL_4, {{QString::fromUtf8(keys::CROSS_SECTION), 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new menu for each case, because submenus left from the part before would be counted
        // with this one's.
        QMenu menu;
        ExchangeProbe exchange(nullptr, manager, &menu, nullptr, nullptr);
        const CompositionPtr placed = compose(entry(c.name));
        ASSERT_TRUE(placed);
        exchange.addComposition(placed, false);
        int variants = 0;
        // A variant differs from the part in one parameter, so the values are added and not
        // multiplied, and the part's own value is taken off each time. For the B16 1P breaker with
        // 10 currents, 2 characteristics and 4 pole counts this is 9 + 1 + 3 = 13.
        for (const auto& value : c.values)
            variants += value.second - 1;
        EXPECT_EQ(exchange.getChangePackList(entry(c.name), false).size(), variants);
        // Asked before the menu is read below, as the submenus are expected to be there once the
        // module has answered.
        ASSERT_TRUE(exchange.isExchange(nullptr, QList<CompositionPtr>{placed}));
        // The menus carry the parameters' titles, in the language the library was read in.
        for (const auto& value : c.values) {
            const auto parameter = placed->findParameter(value.first);
            ASSERT_TRUE(parameter) << value.first.toStdString();
            EXPECT_EQ(valueTexts(&menu, parameter->getTitle()).size(), value.second) << value.first.toStdString();
        }
    }
}

/// Every exchange family of the table offers each of its members the others' values: a placed part can
/// be exchanged and its exchange menu is not empty.
TEST_F(StarterLibraryExchange, everyFamilyOffersEachOfItsMembersItsVariants)
{
    // Groups the names by the table's exchange column. Parts with an empty one take no part in any
    // exchange.
    QMap<QString, QStringList> families;
    for (const TablePart& part : starterTable())
        if (!part.exchange.isEmpty())
            families[part.exchange] << part.name;
    ASSERT_GE(families.size(), 8);
    for (auto family = families.cbegin(); family != families.cend(); ++family) {
        // A part is offered the values of the others only, so a family needs at least two members
        // for the checks inside to be possible at all.
        ASSERT_GE(family.value().size(), 2) << family.key().toStdString() << ": a family of one offers nothing";
        for (const QString& name : family.value()) {
            SCOPED_TRACE((family.key() + QStringLiteral(": ") + name).toStdString());
            QMenu menu;
            ExchangeProbe exchange(nullptr, manager, &menu, nullptr, nullptr);
            const CompositionPtr placed = compose(entry(name));
            ASSERT_TRUE(placed);
            exchange.addComposition(placed, false);
            EXPECT_FALSE(exchange.getChangePackList(entry(name), false).isEmpty());
            EXPECT_TRUE(exchange.isExchange(nullptr, QList<CompositionPtr>{placed}));
            EXPECT_FALSE(menu.actions().isEmpty());
        }
    }
}

// ---- the generator's refusals

/// A table of the few parts the refusal cases need.
QByteArray smallTable(const QByteArray& extraLine = QByteArray())
{
    return "# a small starter table\n"
           "cabinets;plate;Plate;P-1;Plates;100;100;2;;;;;;;;;;;;10.00;Plate\n"
           "accessories;rail;Rail;R-1;Rails;200;35;7.5;;;;;;;;;;;;5.00;Rail\n"
           "equipment;modular;MCB B16 1P;M-1;Breakers;17.5;85;70;1;16;B;;;;;;;MCB;breaker;12.00;MCB B16 1P\n"
           "equipment;modular;MCB B10 1P;M-2;Breakers;17.5;85;70;1;10;B;;;;;;;MCB;breaker;12.00;MCB B10 1P\n" +
           extraLine;
}

// Independent of the library the build wrote: every test gets a temporary folder of its own and
// generates into it.
class StarterGenerator : public ::testing::Test
{
protected:
    void SetUp() override
    {
        compositiontest::silenceKernel();
        // Fatal assertions in SetUp keep the test body from running, so no test meets an unusable
        // folder or an empty key.
        ASSERT_TRUE(folder.isValid());
        key = buildKey();
        ASSERT_FALSE(key.isEmpty()) << "the build's signing key " ZOK2_LIBRARY_SIGNING_KEY_FILE " cannot be read";
    }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QString writeTable(const QByteArray& bytes) const
    {
        // The file is local, so it is closed and its bytes are on disk by the time the caller has
        // the name and starts the generator. Truncating matters when a test writes several tables,
        // as a shorter one would otherwise keep the end of the longer.
        QFile file(path(QStringLiteral("table.csv")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return file.fileName();
    }

    // An empty withKey stands for the build's own key, so most callers leave it out. The output
    // folder is the same for every call in a test, which means that a second run meets the library
    // of the first.
    bool generate(const QByteArray& table, QString* error, const QByteArray& withKey = QByteArray())
    {
        starterkit::LibraryOptions options;
        options.tablePath = writeTable(table);
        options.outputDir = path(QStringLiteral("db"));
        options.signingKeyPem = withKey.isEmpty() ? key : withKey;
        return starterkit::writeStarterLibrary(options, error);
    }

    /// The folder's entries apart from the table: nothing of a failed run may stay beside the library.
    QStringList leftovers() const
    {
        // Hidden entries are listed too, so a working folder or backup under a dotted name is
        // noticed. The table is taken out because writeTable puts it there itself.
        QStringList names = QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("table.csv"));
        return names;
    }

    // Made anew for each test object and deleted with its contents at the end.
    QTemporaryDir folder;
    QByteArray key;
};

TEST_F(StarterGenerator, badTablesAreRefusedWithTheLineAndColumnAndTheOldLibraryStays)
{
    QString error;
    // A library that is known to be good has to be there first, or there would be nothing for the
    // refused runs to leave untouched.
    ASSERT_TRUE(generate(smallTable(), &error)) << error.toStdString();
    // A file of the user's own in the library folder is kept through every run.
    QFile own(path(QStringLiteral("db/notes.txt")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("mine");
    own.close();
    const QMap<QString, QByteArray> before = snapshot(path(QStringLiteral("db")));
    // Guards the comparisons below: two empty snapshots would be equal as well.
    ASSERT_GT(before.size(), 8);

    struct Case
    {
        const char* what;
        QByteArray line;
        QString expected; ///< what the error must name
    };
    // Each line departs from a valid one in a single point, so the message can be tied to one
    // column. In the second case it is the decimal comma of "17,5"; in the first a column is left
    // out, which gives 20 and not 21.
    const Case cases[] = {
        {"a missing column", "equipment;modular;Short;S-1;X;17.5;85;70;1;16;B;;;;;;;MCB;breaker;Short\n",
         QStringLiteral("table.csv:6: 20 columns where the table has 21")},
        {"a bad number", "equipment;modular;Bad;B-1;X;17,5;85;70;1;16;B;;;;;;;;breaker;1.00;Bad\n",
         QStringLiteral("table.csv:6: column 6 (width): \"17,5\" is not a number")},
        {"an unknown family", "gadgets;modular;Odd;O-1;X;17.5;85;70;1;16;B;;;;;;;;breaker;1.00;Odd\n",
         QStringLiteral("table.csv:6: column 1 (family): unknown family \"gadgets\"")},
        {"an unknown kind", "equipment;widget;Odd;O-1;X;17.5;85;70;1;16;B;;;;;;;;breaker;1.00;Odd\n",
         QStringLiteral("table.csv:6: column 2 (kind): unknown kind \"widget\"")},
        {"a name used twice", "equipment;modular;Rail;O-1;X;17.5;85;70;1;16;B;;;;;;;;breaker;1.00;Rail\n",
         QStringLiteral("table.csv:6: column 3 (name): the name \"Rail\" is used twice")},
        {"a price without an order number", "equipment;modular;Odd;;X;17.5;85;70;1;16;B;;;;;;;;breaker;1.00;Odd\n",
         QStringLiteral("table.csv:6: column 20 (price): a price needs an order number")},
        {"an empty identity", "equipment;modular;Odd;O-1;X;17.5;85;70;1;16;B;;;;;;;;breaker;1.00;\n",
         QStringLiteral("table.csv:6: column 21 (identity): the identity is empty")},
        {"an identity used twice", "equipment;modular;Odd;O-1;X;17.5;85;70;1;16;B;;;;;;;;breaker;1.00;Rail\n",
         QStringLiteral("table.csv:6: column 21 (identity): the identity \"Rail\" is used twice")},
        // Found only while the data bases are written, after the first part files: the folder still stays.
        {"an unknown symbol", "equipment;modular;Odd;O-1;X;17.5;85;70;1;16;B;;;;;;;;gizmo;1.00;Odd\n",
         QStringLiteral("line 6 (\"Odd\"), column 19 (symbol): unknown symbol \"gizmo\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that a run that fails without a message cannot pass on the text of the case
        // before.
        error.clear();
        EXPECT_FALSE(generate(smallTable(c.line), &error));
        EXPECT_TRUE(error.contains(c.expected)) << error.toStdString();
        // Byte for byte, the user's own file included. The check after it makes sure that the
        // failed run left nothing beside the library either.
        EXPECT_EQ(snapshot(path(QStringLiteral("db"))), before);
        EXPECT_EQ(leftovers(), QStringList{QStringLiteral("db")});
    }

    // A good table replaces the starter's files and keeps the user's.
    ASSERT_TRUE(
        generate(smallTable("accessories;bracket;Bracket;E-1;Rails;9.5;45;35;;;;;;;;;;;;1.00;Bracket\n"), &error))
        << error.toStdString();
    EXPECT_EQ(readAll(path(QStringLiteral("db/notes.txt"))), QByteArray("mine"));
    EXPECT_TRUE(readAll(path(QStringLiteral("db/prices.csv"))).contains("E-1;1.00;PLN"));
    EXPECT_EQ(leftovers(), QStringList{QStringLiteral("db")});
}

// The identity comes from the table's own column: an entry renamed (a typo mended, a new word of the trade)
// keeps the identity the projects hold it by, and no translation enters it.
TEST_F(StarterGenerator, anEntryRenamedKeepsItsIdentity)
{
    // Generates the table into the folder, reads it back with a manager of its own and returns the
    // identities by entry name. Going through the files shows what a project would really meet,
    // not what the generator had in memory.
    const auto identities = [this](const QByteArray& table) {
        QMap<QString, QString> found;
        QString error;
        EXPECT_TRUE(generate(table, &error)) << error.toStdString();
        // Declared before the manager, so the settings hold for as long as the manager lives and
        // end with each call.
        zoktest::SettingsScope scope;
        scope.set("Library/Data base dir", path(QStringLiteral("db")));
        scope.set("Library/Bonds type file path", path(QStringLiteral("db/bonds.ycb")));
        scope.set("System/Memory/Use memory system", false);
        LibraryManager libraries(false);
        libraries.loadAll();
        EXPECT_EQ(libraries.getStatus(), LibraryManager::StatusOk) << libraries.getErrorReports().toStdString();
        for (const auto& library : *libraries.getlibraries())
            for (const auto& data : *library->getCompositionDataList())
                found.insert(data->getname(), data->getCUID().getFileId());
        return found;
    };
    const QMap<QString, QString> first = identities(smallTable());
    ASSERT_EQ(first.size(), 4);
    QByteArray renamed = smallTable();
    // Changes the third column only. The last column of that line still says "Rail", and the
    // identity has to follow it and not the new name.
    renamed.replace("accessories;rail;Rail;", "accessories;rail;Szyna TS35;");
    const QMap<QString, QString> second = identities(renamed);
    EXPECT_EQ(second.value(QStringLiteral("Szyna TS35")), first.value(QStringLiteral("Rail")));
    EXPECT_EQ(second.value(QStringLiteral("Plate")), first.value(QStringLiteral("Plate")));
    // Another identity text is another identity.
    QByteArray other = smallTable();
    // The price is part of the search text so that only the last column of the rail's line
    // matches, not its name. The name stays "Rail" this time and the identity must still change.
    other.replace("5.00;Rail", "5.00;Rail 2");
    EXPECT_NE(identities(other).value(QStringLiteral("Rail")), first.value(QStringLiteral("Rail")));
}

TEST(StarterTable, damagedTablesGiveAnErrorNamingALineOrLoadNeverACrash)
{
    const QByteArray good = smallTable();
    // A fixed seed gives the same damage in every run, so a round that fails can be repeated.
    QRandomGenerator random(20261218);
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = good;
        // Every fourth round cuts the table short, 100 of the 400, and the rest overwrite bytes.
        // As bounded(n) stays below n, a cut always removes at least one byte, and it may leave
        // none.
        if (round % 4 == 0) {
            bytes.truncate(int(random.bounded(bytes.size())));
        } else {
            // Between one and five bytes, by the round: round 7 gives 1 + 7 % 5 = 3. Any value can
            // be written, so separators, line ends, digits and invalid UTF-8 are all hit at some
            // time.
            for (int i = 0; i < 1 + round % 5; ++i)
                bytes[int(random.bounded(bytes.size()))] = char(random.bounded(256));
        }
        QList<TablePart> parts;
        QString error;
        // Damage inside a name can leave a valid table, so both outcomes are accepted, each with
        // its own condition: a table that loads has parts, and a refused one names the file and
        // hands back no parts, not even those read before the damaged line.
        if (starterkit::parseTable(bytes, QStringLiteral("damaged.csv"), &parts, &error)) {
            EXPECT_FALSE(parts.isEmpty());
        } else {
            ++refused;
            EXPECT_TRUE(error.startsWith(QStringLiteral("damaged.csv:"))) << error.toStdString();
            EXPECT_TRUE(parts.isEmpty());
        }
    }
    // Shows that the damage did reach the parser's checks; if nearly every round loaded, the
    // conditions for a refusal would hardly have been tried.
    EXPECT_GT(refused, 100);
}

TEST_F(StarterGenerator, aKeyThatTheProgramCannotVerifyIsRefusedBeforeAnythingIsWritten)
{
    // Without the tool there is no second key to try, so the test is skipped and not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("openssl")).isEmpty())
        GTEST_SKIP() << "the openssl tool makes the foreign key";
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("genpkey"), QStringLiteral("-algorithm"), QStringLiteral("RSA"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("rsa_keygen_bits:1024")});
    ASSERT_TRUE(openssl.waitForFinished(60000));
    // No output file is named in the arguments, so the key arrives on standard output. The
    // assertion after it catches a tool that ran but wrote something else.
    const QByteArray foreign = openssl.readAllStandardOutput();
    ASSERT_TRUE(foreign.contains("PRIVATE KEY"));

    struct Case
    {
        const char* what;
        QByteArray key;
        QString expected;
    };
    // The first key is well formed but belongs to another pair, the second cannot be read as a key
    // at all. Each has a message of its own, and both messages must name the two build settings to
    // look at.
    const Case cases[] = {
        {"the half of another pair", foreign, QStringLiteral("does not match the public key built into the program")},
        {"no key at all", QByteArray("not a key"), QStringLiteral("the signing key cannot be used")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString error;
        EXPECT_FALSE(generate(smallTable(), &error, c.key));
        EXPECT_TRUE(error.contains(c.expected)) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("ZOK2_LIBRARY_SIGNING_KEY"))) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("ZOK2_LIBRARY_PUBLIC_KEY"))) << error.toStdString();
        // Not even the output folder may exist, so the key has to be checked before the generator
        // creates anything.
        EXPECT_TRUE(leftovers().isEmpty());
    }
}

TEST_F(StarterGenerator, writtenDataBasesCarryTheSignatureOfTheirBytes)
{
    QString error;
    ASSERT_TRUE(generate(smallTable(), &error)) << error.toStdString();
    const QStringList bases = QDir(path(QStringLiteral("db"))).entryList({QStringLiteral("*.ydb")}, QDir::Files);
    // One data base for each family that has parts in the small table: cabinets, accessories and
    // equipment.
    ASSERT_EQ(bases.size(), 3);
    for (const QString& name : bases) {
        SCOPED_TRACE(name.toStdString());
        LibraryFile header;
        ASSERT_TRUE(header.readLibraryHeaderData(path(QStringLiteral("db/") + name)));
        // Reading the header leaves the file's position at its end, which is where the signed part
        // begins. It has to be taken before the file is closed on the next line.
        const qint64 bodyStart = header.getFile().pos();
        header.getFile().close();
        const QByteArray bytes = readAll(path(QStringLiteral("db/") + name));
        // The signature stands in the header and covers what follows it, so the header is cut off
        // first: with a body that starts at 120, the bytes from 120 to the end are checked. The
        // public key is the program's own, the one it uses for the libraries it loads.
        EXPECT_TRUE(Signature::checkSignature(bytes.mid(bodyStart), header.getSignature(), Signature::getPublicKey()));
        EXPECT_EQ(header.getLibraryHeaderData()->version, starterkit::STARTER_LIBRARY_VERSION);
    }
}

} // namespace
