/*
 * These GoogleTest cases pin down how the settings store treats keys, defaults, writes and resets.
 * Values go in through the Settings singleton or straight into its backing file through a second
 * QSettings. They are checked on three sides: what getValue() returns, which entries the file
 * holds, and which ERR records the log gained. The singleton, the file and the log outlive a
 * single case, so the fixture resets the store before each one and the log checks compare counts
 * taken before and after. Cases that need a non-default state build it themselves after that
 * reset.
 */
#include "settingsstore.h"

#include "system/exceptions/baseexception.h"
#include "system/logger/filelog.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typedouble.h"
#include "system/settings/types/typeint.h"
#include "system/settings/types/unit.h"
#include "system/settings/types/variantselectionlist.h"
#include "system/system.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QPen>
#include <QSet>
#include <QSettings>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// The key names are what users' settings files hold: a renamed key silently loses the user's value.
const char* const tableKeys[] = {"MainFrame.geometry",
                                 "MainFrame.state",
                                 "SettingsFrame.state",
                                 "MainFrame.Library.Splitter.State",
                                 "Window/Toolbars style",
                                 "Window/Designers tab position",
                                 "Window.StatusTip.Use pop-up frame",
                                 "Window/Don't show waiting widget",
                                 "System.Last session close ok",
                                 "System.Last session ended with error report",
                                 "System/Error handle/Raporting level",
                                 "System/Error handle/Sending raports",
                                 "System/Error handle/Turn off",
                                 "System/Log level",
                                 "System/Memory/Use memory system",
                                 "System/Memory/Interval time [s]",
                                 "System/Memory/Minimum free memory size [MB]",
                                 "Internet/SSL use",
                                 "Environment/Language",
                                 "SETTING_PROJECT_DIR",
                                 "SETTING_COMPOSITION_DIR",
                                 "SETTING_IM",
                                 "_SETTING_EXPORT_SHEET_DIR",
                                 "_SETTING_EXPORT_TABLE_DIR",
                                 "_SETTING_EXPORT_ELECTRIC_DIR",
                                 "_SETTING_EXPORT_PRICE_DIR",
                                 "LAST OPENED PROJECTS",
                                 "START_AFTER_UPDATED",
                                 "START_AFTER_UPDATED_OK",
                                 "UPDATER_LAST_CHECKING_TIME",
                                 "MOVREL_PROGRAM_RESTART",
                                 "Update/The frequency of update check",
                                 "Update/Using unstable versions",
                                 "Style.mode.edition.border",
                                 "Style.mode.edition.background-color",
                                 "Style.mode.edition.border-radius",
                                 "Style.search.empty.border",
                                 "Style.search.empty.background-color",
                                 "Style.search.empty.border-radius",
                                 "Style.search.with.text.focus.out.border",
                                 "Style.search.with.text.focus.out.background-color",
                                 "Style.search.with.text.focus.out.border-radius",
                                 "Project/Visible composition",
                                 "Project/Don't show the dialog to create a new project",
                                 "Project/Work with 3D view",
                                 "Project/Default new project type",
                                 "Project/Exchange composition mode",
                                 "Project/Default font",
                                 "Project/Default font size",
                                 "Project/Renaming project when saving file",
                                 "Project/Save thumbnails when saving project",
                                 "Project/Thumbnail project width",
                                 "Project/Thumbnail project height",
                                 "Composition/Use old version bonds",
                                 "Composition/Display bonds in both versions",
                                 "Composition/Show all exchangeable parameters",
                                 "Efficiency/Refresh designer with project tree",
                                 "Project/Units of length",
                                 "Confirmation messages showing/Quit",
                                 "Confirmation messages showing/Designer close",
                                 "Confirmation messages showing/Project close",
                                 "Confirmation messages showing/Project save",
                                 "Sessions/Use session system",
                                 "Sessions/Auto save delay",
                                 "Publish.Image width",
                                 "Publish.Image height",
                                 "General/Enable animations",
                                 "General/Frames per animation",
                                 "General/Frames per second",
                                 "General/ Show designer menu",
                                 "General/Designer menu opacity",
                                 "General/History length",
                                 "Library.Provider (application restart is required)",
                                 "Library/Data base dir",
                                 "Library/Bonds type file path",
                                 "Library/Price list file",
                                 "Library/Show hidden library",
                                 "Library/Show hidden composition",
                                 "Library/Show distinction hidden composition",
                                 "Library/Show miniature",
                                 "Library/Use of priorities when searching the library",
                                 "Library/Group search results",
                                 "Library/Show information about errors",
                                 "Library/Pop up tips",
                                 "Library.Private library dir",
                                 "Library/Display name of the composition according to",
                                 "Library tree.Icon size",
                                 "Library/Text tree indentation",
                                 "Library/Text tree elide mode",
                                 "Library/Sample solutions source",
                                 "Library/Sort results in alphabetical order",
                                 "Library.Number of threads loading",
                                 "Library/Search in name",
                                 "Library/Search in keywords",
                                 "Library/Search in serial number",
                                 "File explorer.Icon size",
                                 "Camera/Zoom speed",
                                 "Mouse/Reverse roll direction",
                                 "Mouse/Zoom style",
                                 "Toolbox.Enable tabs",
                                 "Toolbox/Open new tab before close previous",
                                 "Toolbox.Model3D.Current tab for single selected",
                                 "Toolbox.Model3D.Current tab for few selected",
                                 "Toolbox.Electric scheme.Current tab for single selected",
                                 "Toolbox.Electric scheme.Current tab for few selected",
                                 "Sheet.Default template directory",
                                 "Sheet.Default template user directory",
                                 "Sheet.Show expanded advanced projection properties",
                                 "Sheets/Dimensioning zoom - showing delay[ms]",
                                 "Sheets/Dimensioning zoom - hiding delay[ms]",
                                 "Sheets/Enable dimensioning zoom",
                                 "Sheets/Enable Hardware Occlusion Queries",
                                 "Sheets/Hardware acceleration",
                                 "Sheets/Keyboard move step [mm]",
                                 "Sheets/Dimensiond width [mm]",
                                 "Sheets/Print(or export to PDF) projection as a bitmap",
                                 "Sheet.Technical description.Advantage.Start arrow style",
                                 "Sheet.Technical description.Advantage.End arrow style",
                                 "Sheet.Technical description.Advantage.Font",
                                 "Sheet.Technical description.Advantage.Font size",
                                 "Sheet.Technical description.Advantage.Font bold",
                                 "Sheet.Technical description.Advantage.Font italic",
                                 "Sheet.Technical description.Advantage.Font underline",
                                 "Sheet.Technical description.Advantage.Font strikeout",
                                 "Sheet.Technical description.Advantage.Color",
                                 "Sheet.Technical description.Advantage.Element name according to",
                                 "Designer3D/Transparency value",
                                 "Designer3D/Maximal dimension of small elements [mm]",
                                 "Designer3D/Percent of compositions volume defining the small element [%]",
                                 "Designer3D/Quality",
                                 "Designer3D/Enable antialising",
                                 "Designer3D/Display outlines",
                                 "Designer3D/Shading",
                                 "Designer3D/Holes cutting precision",
                                 "Designer3D/Disable optimalization delay[ms]",
                                 "Designer3D/Bounding box selection",
                                 "Designer3D/Shape simplifier: x size",
                                 "Designer3D/Shape simplifier: y size",
                                 "Designer3D/Shape simplifier: z size",
                                 "Designer3D/Shape simplifier: enable-disable",
                                 "Designer3D.Use composition assistant",
                                 "Designer3D/Keyboard move step [mm]",
                                 "Designer3D/Background style",
                                 "Designer3D/Background first color",
                                 "Designer3D/Background second color",
                                 "Designer3D/Background image",
                                 "Designer3D/Background image fill method",
                                 "Designer3D/Background gradient fill method",
                                 "Designer3D/Enable front frame buffer",
                                 "Designer3D/Group electric symbols together with compositions",
                                 "Designer3D/Set electric symbols after merge compositions",
                                 "Electric scheme/Show bounding rects",
                                 "Electric scheme/Snap electric nodes to nodes and wires",
                                 "Electric scheme/Draw electric ID",
                                 "Electric scheme/Snapping radius for nodes",
                                 "Electric scheme/Draw longer segment of wire firstly",
                                 "Electric scheme.Wire length unit",
                                 "Electric scheme.Display name",
                                 "Electric scheme.User wire color",
                                 "Electric scheme.User wire font",
                                 "Electric scheme.User wire text",
                                 "Electric scheme.User wire pen",
                                 "Electric scheme.User wire size",
                                 "Electric scheme/Snapping radius for cursor",
                                 "Electric scheme.Background color",
                                 "Electric scheme.Grid color",
                                 "Electric scheme.Elements color",
                                 "Electric scheme.Wires color",
                                 "Electric scheme.Text color",
                                 "Electric scheme.Nodes color",
                                 "Electric scheme.Blocks color",
                                 "Electric scheme.Hilight color",
                                 "Electric scheme.SelectionColor",
                                 "Electric scheme.Predefined style",
                                 "Designer Table.User hidden columns",
                                 "Designer Table.Include electric wires",
                                 "Electric scheme/Keyboard move step",
                                 "Electric scheme/Grid level",
                                 "Electric scheme/Electric scheme type"};

using settingstest::providerKey;

// A second view of the store's file, as another component of the program writes it directly.
QSettings& directStore()
{
    // The function-local static gives one object for the whole run, built on first use and
    // returned by reference because a QSettings cannot be copied. Scope and both names decide
    // which file is opened, so they have to match what the settings store uses. On Linux the
    // native format is INI-style text, which is what lets the checks below reopen fileName() as
    // IniFormat.
    static QSettings store(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KORVAN"),
                           QStringLiteral("ZOK2"));
    return store;
}

// Tells a stored entry from a default. getValue() cannot do this, since it returns the default
// when nothing is stored, so a key that was removed and a key stored with its default value look
// alike through it.
bool fileHolds(const QString& key)
{
    // Opened by path with its own QSettings, which bypasses Settings and its table of defaults. A
    // slash in the key acts as a QSettings group separator, while a point is an ordinary character
    // of the name.
    QSettings file(directStore().fileName(), QSettings::IniFormat);
    return file.contains(key);
}

// ERR records of this run whose text contains the fragment.
int errRecordsWith(const QString& fragment)
{
    // Counts lines, not messages: a record spread over several lines counts once, and only if the
    // line with the ERR marker also holds the fragment.
    int count = 0;
    const QStringList lines = FileLog::getFileLogContains().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // The spaces around ERR are part of the match, so a longer word such as ERROR in a message
        // does not turn its line into an error record.
        if (line.contains(QLatin1String(" ERR ")) && line.contains(fragment))
            ++count;
    }
    return count;
}

// A default-constructed QString is contained in every line, so the fragment test drops out and
// only the ERR marker decides.
int allErrRecords()
{
    return errRecordsWith(QString());
}

using settingstest::SettingsStore;

} // namespace

// Adding, removing or renaming a setting has to be mirrored in tableKeys, and a changed number of
// settings in both size checks here.
TEST_F(SettingsStore, keysAreExactlyTheTableInItsOwnSpelling)
{
    const QStringList keys = settings->getKeys();
    EXPECT_EQ(keys.size(), 179);
    QSet<QString> expected;
    for (const char* key : tableKeys)
        expected.insert(QString::fromUtf8(key));
    // Checks the table itself: a key listed twice in tableKeys would collapse in the set and leave
    // fewer than 179 entries.
    EXPECT_EQ(expected.size(), 179);
    // Comparing as sets leaves the order of getKeys() free. Together with the list size of 179 it
    // also rules out duplicates: 179 list items that form a set of 179 must all differ.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()), expected);

    // The slash and the point never name the same entry: only the table's form exists.
    for (const char* missing : {"System.Log level", "General/Show designer menu", "Library tree/Icon size",
                                "File explorer/Icon size", "Designer3D/Use composition assistant",
                                "System/Last session close ok", "Library/Provider (application restart is required)"})
        EXPECT_FALSE(keys.contains(QString::fromUtf8(missing))) << missing;
}

// After the fixture's reset only the provider is stored, so the other keys have to be answered
// from their defaults. isValid() fails just for a QVariant without a type; an empty string or a
// null date still passes, which matters because several defaults are exactly that.
TEST_F(SettingsStore, everyKeyReadsItsDefaultWithoutComplaint)
{
    // The log may already hold errors from earlier cases, such as those that ask for undefined
    // keys on purpose, so the check is that the count stays the same, not that it is zero.
    const int errorsBefore = allErrRecords();
    for (const QString& key : settings->getKeys())
        EXPECT_TRUE(settings->getValue(key).isValid()) << key.toStdString();
    EXPECT_EQ(allErrRecords(), errorsBefore);
}

TEST_F(SettingsStore, defaultsOfEachKind)
{
    // Fetches the setting anew at each call and converts the key from UTF-8, so the checks below
    // can use plain literals spelled as in the table.
    const auto value = [this](const char* key) { return settings->getValue(QString::fromUtf8(key)); };

    EXPECT_EQ(value("System.Last session close ok"), QVariant(true));
    EXPECT_EQ(value("Window/Don't show waiting widget").toBool(), false);
    EXPECT_EQ(value("Publish.Image width"), QVariant(640));
    EXPECT_EQ(value("Sheet.Technical description.Advantage.Font size"), QVariant(-1));
    EXPECT_EQ(value("Electric scheme.User wire size"), QVariant(1.0));
    // Style defaults are compared character by character, including the two spaces after "solid"
    // and the closing semicolon.
    EXPECT_EQ(value("Style.mode.edition.border"), QVariant(QStringLiteral("border: 2px solid  rgb(170, 255, 255);")));
    EXPECT_EQ(value("Style.search.empty.background-color"),
              QVariant(QStringLiteral("background-color: rgb(255, 235, 236);")));
    // SetUp() stores KORVAN under this key, so the expected text has to follow the fixture as well
    // as the default.
    EXPECT_EQ(value(providerKey.toUtf8().constData()), QVariant(QStringLiteral("KORVAN")));

    // QString separates empty from null, and the defaults use both: the geometry is an empty
    // string that is not null, the background image is a null string. isEmpty() is true for
    // either, so code that tests isNull() would notice if one were swapped for the other.
    const QString empty = value("MainFrame.geometry").toString();
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(value("Designer3D/Background image").toString().isNull());
    // The type is checked separately because toStringList() on a value it cannot convert also
    // returns an empty list. The same holds for the date below: toDateTime() yields a null
    // QDateTime when the conversion fails.
    EXPECT_EQ(value("LAST OPENED PROJECTS").userType(), QMetaType::QStringList);
    EXPECT_TRUE(value("LAST OPENED PROJECTS").toStringList().isEmpty());
    EXPECT_EQ(value("UPDATER_LAST_CHECKING_TIME").userType(), QMetaType::QDateTime);
    EXPECT_TRUE(value("UPDATER_LAST_CHECKING_TIME").toDateTime().isNull());

    EXPECT_EQ(value("Designer3D/Background first color").value<QColor>(), QColor(250, 235, 215, 255));
    EXPECT_EQ(value("Electric scheme.SelectionColor").value<QColor>(), QColor(255, 0, 0, 255));
    // This default holds the enum Qt::GlobalColor, unlike the two QColor defaults above. The type
    // name is checked because QVariant can convert between some types, so an equal value alone
    // would not show which one is held.
    const QVariant black = value("Sheet.Technical description.Advantage.Color");
    EXPECT_STREQ(black.typeName(), "Qt::GlobalColor");
    EXPECT_EQ(black.value<Qt::GlobalColor>(), Qt::black);
    EXPECT_EQ(int(value("Electric scheme.User wire color").value<Qt::GlobalColor>()), 8);
    EXPECT_EQ(value("Electric scheme.User wire font").value<QFont>(), QFont());
    // A default-constructed QPen has width 1, so 0 cannot come from the empty pen that
    // value<QPen>() returns on a type mismatch. Qt draws a pen of width 0 as a cosmetic one, a
    // pixel wide at any scale.
    EXPECT_EQ(value("Electric scheme.User wire pen").value<QPen>().width(), 0);

    // A TypeInt carries its limits and scroll step along with the number, so they are part of the
    // default too: here 512 within 0 to 65536, moved in steps of 256.
    const TypeInt memory = value("System/Memory/Minimum free memory size [MB]").value<TypeInt>();
    EXPECT_EQ(memory.getValue(), 512);
    EXPECT_EQ(memory.getMin(), 0);
    EXPECT_EQ(memory.getMax(), 65536);
    EXPECT_EQ(memory.getScrollStep(), 256);
    // EXPECT_FLOAT_EQ allows a few units in the last place, needed because 0.0002 and 0.0001 have
    // no exact binary form.
    const TypeDouble holes = value("Designer3D/Holes cutting precision").value<TypeDouble>();
    EXPECT_FLOAT_EQ(holes.getValue(), 0.0002f);
    EXPECT_FLOAT_EQ(holes.getMax(), 1.0f);
    EXPECT_EQ(holes.getPrecision(), 4);
    EXPECT_FLOAT_EQ(holes.getScrollStep(), 0.0001f);
    EXPECT_EQ(value("Project/Units of length").value<Unit>().getType(), Unit::MILIMETER);
    // The shortcut text includes its square brackets.
    EXPECT_EQ(value("Electric scheme.Wire length unit").value<Unit>().getShortcut(), QStringLiteral("[mm]"));
    EXPECT_EQ(value("Project/Default font").value<VariantSelectionList>().getCurrent(),
              QVariant(QStringLiteral("Arial")));
    EXPECT_STREQ(value("Sheet.Technical description.Advantage.Font").typeName(), "VariantSelectionList");

    // A SelectionList maps labels to numbers, and getCurrent() gives the number of the chosen
    // entry, not its position or label.
    const SelectionList update = value("Update/The frequency of update check").value<SelectionList>();
    EXPECT_EQ(update.getCurrent(), 1);
    // The fallback 0 differs from the expected -1, so a missing "Never" label fails here instead
    // of passing by accident.
    EXPECT_EQ(update.getSelectionList().value(QStringLiteral("Never"), 0), -1);
    EXPECT_EQ(update.getSelectionList().size(), 4);
}

// The whole map is compared, so an extra, missing or renumbered language fails, while the order of
// entries plays no part. The current value is one of these numbers: English is selected by 31, not
// by its place in the list.
TEST_F(SettingsStore, languageListHoldsTheSevenLanguages)
{
    const SelectionList language = settings->getValue(QStringLiteral("Environment/Language")).value<SelectionList>();
    EXPECT_EQ(language.getCurrent(), 0);
    const QHash<QString, qint32> items = language.getSelectionList();
    const QHash<QString, qint32> expected = {{QStringLiteral("<System language>"), 0}, {QStringLiteral("English"), 31},
                                             {QStringLiteral("Polish"), 90},           {QStringLiteral("German"), 42},
                                             {QStringLiteral("Russian"), 96},          {QStringLiteral("Croatian"), 27},
                                             {QStringLiteral("Slovakia"), 108}};
    EXPECT_EQ(items, expected);
}

TEST_F(SettingsStore, pointInsteadOfSlashIsAnUndefinedKey)
{
    // value<SelectionList>() returns a copy, so setCurrent() changes nothing in the store until
    // the list is written back. Reading first keeps the labels that belong to the setting. With 8
    // stored under the slash spelling, a lookup that treated the point as a slash would find this
    // value and return it instead of throwing.
    SelectionList level = settings->getValue(QStringLiteral("System/Log level")).value<SelectionList>();
    level.setCurrent(8);
    settings->setValue(QStringLiteral("System/Log level"), QVariant::fromValue(level));
    EXPECT_EQ(settings->getValue(QStringLiteral("System/Log level")).value<SelectionList>().getCurrent(), 8);

    const QString key = QStringLiteral("System.Log level");
    // The log may already contain this message from another case, so the count is taken first and
    // exactly one more record is required afterwards.
    const int before = errRecordsWith(QStringLiteral("klucz: ") + key);
    try {
        settings->getValue(key);
        // Reached only if getValue() returns normally. ADD_FAILURE() records the failure without
        // throwing, so the checks after the catch block still run. An exception of a type not
        // derived from BaseException passes this handler and fails the case through GoogleTest.
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        // The wording differs from the one setValue() uses for the same key, in word order and in
        // the spelling of "domyslna", so the text shows which of the two calls rejected it.
        EXPECT_EQ(e.getMessage(), QStringLiteral("Niezdefiniowana domyslna wartosc klucza: System.Log level"));
        EXPECT_EQ(e.getLevel(), BaseException::LEVEL_WARNING);
        EXPECT_EQ(e.getType(), BaseException::TYPE_INVALID_ARGUMENT);
        EXPECT_EQ(e.getSubcode(), 1);
    }
    // getValue() both logs and throws, with different texts: the exception names the undefined
    // default, the log record the failed read.
    EXPECT_EQ(errRecordsWith(QStringLiteral("Problem z odczytem wartości z pliku ustawień lub brak zdefiniowania "
                                            "domyslnej wartości; klucz: System.Log level")),
              before + 1);
}

// setValue() accepts only keys that have a default. The exact exception fields are checked because
// level, type and subcode are the same as for a failed read, and only the message differs.
TEST_F(SettingsStore, writingKeyOutsideTableThrowsAndWritesNothing)
{
    const QString key = QStringLiteral("System.Log level");
    try {
        settings->setValue(key, QVariant(8));
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Niezdefiniowana wartosc domyślna dla klucza: System.Log level"));
        EXPECT_EQ(e.getLevel(), BaseException::LEVEL_WARNING);
        EXPECT_EQ(e.getType(), BaseException::TYPE_INVALID_ARGUMENT);
        EXPECT_EQ(e.getSubcode(), 1);
    }
    // Checked on both sides. A key outside the table can still be read once the file holds it, as
    // the "Shortcuts/Save" case shows, so an entry left behind by the rejected write would make
    // the next getValue() succeed instead of throw.
    EXPECT_FALSE(fileHolds(key));
    EXPECT_THROW(settings->getValue(key), BaseException);

    // restoreValue of such a key goes the same way.
    EXPECT_THROW(settings->restoreValue(QStringLiteral("No such key")), BaseException);
    // restoreValue() has no default to write for this key, and it must not leave an empty entry in
    // its place.
    EXPECT_FALSE(fileHolds(QStringLiteral("No such key")));
}

TEST_F(SettingsStore, valueWrittenReadsBackAndIsOnDiskAtOnce)
{
    // The default of this key is true, so reading false back can only come from the written value.
    settings->setValue(QStringLiteral("System.Last session close ok"), QVariant(false));
    // The TypeInt arguments are value, minimum, maximum and step: 20 within 1 to 72, in steps of
    // 1.
    settings->setValue(QStringLiteral("Project/Default font size"), QVariant::fromValue(TypeInt(20, 1, 72, 1)));
    EXPECT_FALSE(settings->getValue(QStringLiteral("System.Last session close ok")).toBool());
    EXPECT_EQ(settings->getValue(QStringLiteral("Project/Default font size")).value<TypeInt>().getValue(), 20);

    // The kind is not checked on writing.
    settings->setValue(QStringLiteral("Publish.Image width"), QVariant(QStringLiteral("wide")));
    // The key's default is the number 640, yet the text comes back as written. A reader of such a
    // value gets what QVariant's conversion makes of it; toInt() on "wide" gives 0.
    EXPECT_EQ(settings->getValue(QStringLiteral("Publish.Image width")).toString(), QStringLiteral("wide"));

    // Read through a separate QSettings on the same path, past the settings object. INI text holds
    // a boolean as a word, and toBool() turns "false" back into false.
    QSettings file(directStore().fileName(), QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("System.Last session close ok")).toBool(), false);
}

TEST_F(SettingsStore, keyWrittenDirectlyByAnotherComponentReadsWithoutComplaint)
{
    // Written past Settings because setValue() would throw for a key that is not in the table.
    directStore().setValue(QStringLiteral("Shortcuts/Save"), QStringLiteral("Ctrl+S"));
    // QSettings holds changes back until its event loop runs or it is destroyed, and this static
    // object lives until the program ends. sync() writes them out now.
    directStore().sync();
    const int errorsBefore = allErrRecords();
    // A stored value is enough for a read; the default is needed only when nothing is stored. This
    // is the counterpart of the undefined-key case, where neither exists and getValue() throws.
    EXPECT_EQ(settings->getValue(QStringLiteral("Shortcuts/Save")), QVariant(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(allErrRecords(), errorsBefore);
}

// Each value set up here differs from its default, so a setting that restore() left untouched
// would show: true against false, 10 against 80, and a path that does not end in "/db".
TEST_F(SettingsStore, restoreKeepsProviderAndDropsEntriesOutsideTable)
{
    // BRUX differs from the default KORVAN, so finding it after the reset proves the choice was
    // kept and not merely set back.
    settings->setValue(providerKey, QStringLiteral("BRUX"));
    settings->setValue(QStringLiteral("Internet/SSL use"), QVariant(true));
    settings->setValue(QStringLiteral("Camera/Zoom speed"), QVariant::fromValue(TypeInt(10, 1, 100, 1)));
    settings->setValue(QStringLiteral("Library/Data base dir"), QStringLiteral("/somewhere/else"));
    // Foreign entries of two shapes, two inside groups and one at the top level holding a list.
    // The reset has to remove them all, though none of them appears in getKeys().
    directStore().setValue(QStringLiteral("Shortcuts/Open"), QStringLiteral("Ctrl+O"));
    directStore().setValue(QStringLiteral("Shortcuts_v2/Open"), QStringLiteral("Ctrl+O"));
    directStore().setValue(QStringLiteral("Libraries_path_list"), QStringList{QStringLiteral("/tmp/lib")});
    directStore().sync();

    settings->restore();

    EXPECT_EQ(settings->getValue(providerKey).toString(), QStringLiteral("BRUX"));
    EXPECT_FALSE(settings->getValue(QStringLiteral("Internet/SSL use")).toBool());
    EXPECT_EQ(settings->getValue(QStringLiteral("Camera/Zoom speed")).value<TypeInt>().getValue(), 80);
    // The default directory is a computed path that may differ between machines, so only its
    // ending is compared.
    EXPECT_TRUE(settings->getValue(QStringLiteral("Library/Data base dir")).toString().endsWith(QLatin1String("/db")));
    QSettings file(directStore().fileName(), QSettings::IniFormat);
    // allKeys() lists entries of all groups with their full names, so this one comparison shows
    // that the changed settings and the foreign entries are gone, and that restore() removes
    // entries rather than writing defaults in their place.
    EXPECT_EQ(file.allKeys(), QStringList{providerKey});

    // The provider choice is stored even when it equals the default.
    settings->setValue(providerKey, QStringLiteral("KORVAN"));
    settings->restore();
    // The file is asked here because getValue() would return KORVAN in either case, stored or by
    // default.
    EXPECT_TRUE(fileHolds(providerKey));
}

// Where restore() empties the file and lets defaults show through, restoreValue() stores the
// default under the key. From then on the entry counts as a stored value.
TEST_F(SettingsStore, restoreValueWritesTheDefaultExplicitly)
{
    const QString key = QStringLiteral("Library/Data base dir");
    // Taken before the first write, while the file has no entry for the key, so this is the
    // computed default itself. The later checks compare against it instead of a fixed path.
    const QString computed = settings->getValue(key).toString();
    settings->setValue(key, QStringLiteral("/users/own/db"));
    EXPECT_EQ(settings->getValue(key).toString(), QStringLiteral("/users/own/db"));
    settings->restoreValue(key);
    EXPECT_EQ(settings->getValue(key).toString(), computed);
    QSettings file(directStore().fileName(), QSettings::IniFormat);
    EXPECT_EQ(file.value(key).toString(), computed);

    // This key was not changed in this case, so it has no entry yet. The call still creates one:
    // the default is written whether or not there was something to replace.
    settings->restoreValue(QStringLiteral("Camera/Zoom speed"));
    EXPECT_TRUE(fileHolds(QStringLiteral("Camera/Zoom speed")));
}

// Background tasks read settings while the user-interface thread writes them.
TEST_F(SettingsStore, readersOnWorkerThreadsWhileWriting)
{
    // No value is stored for this key when the readers start, so their first reads may return the
    // default. That default therefore has to lie within the same 0 to 1000 limits as the values
    // written below.
    const QString key = QStringLiteral("Sessions/Auto save delay");
    std::atomic<bool> stop{false};
    // The readers only count mismatches; the total is asserted once by the main thread after they
    // have ended.
    std::atomic<int> wrong{0};
    std::atomic<int> reads{0};
    std::vector<std::thread> readers;
    for (int t = 0; t < 4; ++t) {
        // The lambda captures by reference, so stop, wrong, reads and key must outlive the
        // threads. Joining them before the end of the case guarantees it.
        readers.emplace_back([&] {
            // A reader goes on while writing lasts or while the four readers together have fewer
            // than 200 reads. If the writer finishes after 150 reads, they carry on to 200, so a
            // fast writer cannot leave the check almost without reads. The total may end slightly
            // above 200, since several threads can pass the test at once.
            while (!stop.load() || reads.load() < 200) {
                // Read once and then examined, so type, limits and number come from the same
                // answer. Calling getValue() separately for each check could mix values from two
                // different writes.
                const QVariant value = settings->getValue(key);
                const TypeInt delay = value.value<TypeInt>();
                // The type test comes with the others because value<TypeInt>() on a different type
                // quietly returns a default-constructed TypeInt. Any combination that no single
                // write or default could produce counts as one wrong read.
                if (value.userType() != qMetaTypeId<TypeInt>() || delay.getMin() != 0 || delay.getMax() != 1000 ||
                    delay.getValue() < 0 || delay.getValue() > 1000)
                    ++wrong;
                // A key nobody writes here, so its read goes to the default while the other key is
                // being changed, which covers both ways a value is found.
                settings->getValue(QStringLiteral("Project/Default font"));
                ++reads;
            }
        });
    }
    // Writes 0, 10, 20 and so on up to 990 for i = 99, all inside the limits the readers check.
    for (int i = 0; i < 100; ++i)
        settings->setValue(key, QVariant::fromValue(TypeInt(i * 10, 0, 1000, 1)));
    // Set only after the last write, so the readers overlap the whole series of writes.
    stop.store(true);
    // Joining comes before the final checks: wrong is complete only when no reader runs any more,
    // and destroying a std::thread that is still joinable ends the program.
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(wrong.load(), 0);
    // There is a single writer, so its last write, 990, is what must remain.
    EXPECT_EQ(settings->getValue(key).value<TypeInt>().getValue(), 990);
}
