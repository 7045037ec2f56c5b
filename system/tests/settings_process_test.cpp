// What one run of the program leaves in the settings store and what the next run reads from it.
// Every scenario runs in child processes on a settings folder of its own (see settings_childprocess.h).
#include "settings_childprocess.h"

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

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// Shows what passes from one process to the next through the settings file. A parent test prepares
// a folder, perhaps with a file written byte by byte, starts one or more children on it and then
// checks their results or reads the file itself. Each child enters the disabled scenario below,
// which turns its role into one child function. Tables and key lists are shared by the writing and
// the checking side, so both derive the same expected values without passing them along; only the
// acceleration cases hand theirs over in the environment.
const QString childTest = QStringLiteral("SettingsChild.DISABLED_scenario");

// ---------------------------------------------------------------------------------------------- typed values

QVariant makeTypeInt()
{
    // The four fields all differ, so two fields swapped on the way through the file would show.
    return QVariant::fromValue(TypeInt(17, 2, 40, 3));
}

QVariant makeTypeDouble()
{
    return QVariant::fromValue(TypeDouble(0.25f, 0.1f, 1.0f, 2, 0.05f));
}

QVariant makeSelectionList()
{
    // Covers a repeated id (42 is added under two names), text in angle brackets and non-Latin
    // text.
    SelectionList list;
    list.addItem(0, QStringLiteral("<System language>"));
    list.addItem(42, QStringLiteral("German"));
    list.addItem(42, QStringLiteral("Deutsch"));
    list.addItem(96, QStringLiteral("Русский"));
    list.setCurrent(42);
    return QVariant::fromValue(list);
}

QVariant makeVariantSelectionList()
{
    // The items hold a text, an int and a double, because each item's own kind has to survive as
    // well.
    VariantSelectionList list;
    list.addItem(QVariant(QStringLiteral("Verdana")), QStringLiteral("Verdana"));
    list.addItem(QVariant(7), QStringLiteral("seven"));
    list.addItem(QVariant(2.5), QStringLiteral("two and a half"));
    list.setCurrent(QVariant(QStringLiteral("Verdana")));
    return QVariant::fromValue(list);
}

QVariant makeUnit()
{
    return QVariant::fromValue(Unit(Unit::INCH));
}

QVariant makeColourConstant()
{
    // Holds a Qt::GlobalColor, not a QColor; the comparison has a branch of its own for that type.
    return QVariant::fromValue(Qt::blue);
}

// Pairs a settings key with a function rather than a ready value, so the writing and the reading
// process each make the value when they need it, and none is built during static initialisation.
struct TypedCase
{
    const char* key;
    QVariant (*make)();
};

// write-typed and read-typed both walk this table, so a new row is covered on both sides. A new
// type also needs a branch in expectSameTypedValue.
const TypedCase typedCases[] = {
    {"Project/Default font size", makeTypeInt},
    {"General/Designer menu opacity", makeTypeDouble},
    {"Environment/Language", makeSelectionList},
    {"Sheet.Technical description.Advantage.Font", makeVariantSelectionList},
    {"Project/Units of length", makeUnit},
    // The toolkit gives named colours no stream form; without one a stored constant read back invalid.
    {"Electric scheme.User wire color", makeColourConstant},
};

void expectSameTypedValue(const QVariant& expected, const QVariant& actual)
{
    // Stops the comparison on a type mismatch, since value<T>() below would then give default-made
    // objects and a string of misleading failures.
    ASSERT_EQ(actual.userType(), expected.userType()) << actual.typeName();
    const int type = expected.userType();
    if (type == qMetaTypeId<TypeInt>()) {
        const TypeInt a = expected.value<TypeInt>();
        const TypeInt b = actual.value<TypeInt>();
        EXPECT_EQ(b.getValue(), a.getValue());
        EXPECT_EQ(b.getMin(), a.getMin());
        EXPECT_EQ(b.getMax(), a.getMax());
        EXPECT_EQ(b.getScrollStep(), a.getScrollStep());
    } else if (type == qMetaTypeId<TypeDouble>()) {
        const TypeDouble a = expected.value<TypeDouble>();
        const TypeDouble b = actual.value<TypeDouble>();
        EXPECT_FLOAT_EQ(b.getValue(), a.getValue());
        EXPECT_FLOAT_EQ(b.getMin(), a.getMin());
        EXPECT_FLOAT_EQ(b.getMax(), a.getMax());
        EXPECT_EQ(b.getPrecision(), a.getPrecision());
        EXPECT_FLOAT_EQ(b.getScrollStep(), a.getScrollStep());
    } else if (type == qMetaTypeId<SelectionList>()) {
        EXPECT_EQ(actual.value<SelectionList>().getCurrent(), expected.value<SelectionList>().getCurrent());
        EXPECT_EQ(actual.value<SelectionList>().getSelectionList(), expected.value<SelectionList>().getSelectionList());
    } else if (type == qMetaTypeId<VariantSelectionList>()) {
        const VariantSelectionList a = expected.value<VariantSelectionList>();
        const VariantSelectionList b = actual.value<VariantSelectionList>();
        EXPECT_EQ(b.getCurrent(), a.getCurrent());
        EXPECT_EQ(b.getSelectionList(), a.getSelectionList());
        // Equality of two QVariants may convert between kinds, so an int that came back as a
        // double could pass the comparison above; the kinds are therefore compared item by item.
        for (auto it = a.getSelectionList().constBegin(); it != a.getSelectionList().constEnd(); ++it)
            EXPECT_EQ(b.getSelectionList().value(it.key()).userType(), it.value().userType());
    } else if (type == qMetaTypeId<Unit>()) {
        const Unit a = expected.value<Unit>();
        const Unit b = actual.value<Unit>();
        EXPECT_EQ(b.getType(), a.getType());
        EXPECT_EQ(b.getName(), a.getName());
        EXPECT_EQ(b.getShortcut(), a.getShortcut());
        EXPECT_DOUBLE_EQ(b.getMultiplier(), a.getMultiplier());
    } else if (type == qMetaTypeId<Qt::GlobalColor>()) {
        EXPECT_EQ(actual.value<Qt::GlobalColor>(), expected.value<Qt::GlobalColor>());
    } else {
        // A type without a branch fails here instead of passing unchecked.
        ADD_FAILURE() << "not a typed value: " << expected.typeName();
    }
}

// ---------------------------------------------------------------------------------------------- file fixtures

// The variant stream form that the INI file keeps between "@Variant(" and ")", every byte escaped.
QByteArray iniVariant(const QByteArray& streamBytes)
{
    QByteArray text = "@Variant(";
    // Byte 7 becomes \x07 and byte 255 becomes \xff. The cast is needed where char is signed, as
    // 255 would otherwise reach number() as -1; the padding keeps two digits per byte. Each escape
    // is followed by a backslash or the closing bracket, so no later character can be read as a
    // further hex digit.
    for (char byte : streamBytes)
        text += "\\x" + QByteArray::number(static_cast<unsigned char>(byte), 16).rightJustified(2, '0');
    return text + ")";
}

// For the typed values this relies on their stream operators being registered, which is why the
// calling test fetches the store first.
QByteArray variantBytes(const QVariant& value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0); // the version the INI format uses
    out << value;
    return bytes;
}

// A failed open leaves only this helper; the calling test goes on with the failure recorded. The
// file is closed when the function returns, so a child started afterwards sees the full contents.
void writeFile(const QString& path, const QByteArray& contents)
{
    // The store's subfolder does not exist yet in a fresh temporary folder, and opening a file
    // does not create it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// The two lists must not share a key, otherwise the last writer would decide the value and the
// parent's check would depend on timing. Any role other than write-A gets the second list.
QStringList concurrentKeys(const QString& role)
{
    if (role == QLatin1String("write-A"))
        return {QStringLiteral("SETTING_PROJECT_DIR"), QStringLiteral("SETTING_COMPOSITION_DIR"),
                QStringLiteral("SETTING_IM"), QStringLiteral("_SETTING_EXPORT_SHEET_DIR")};
    return {QStringLiteral("_SETTING_EXPORT_TABLE_DIR"), QStringLiteral("_SETTING_EXPORT_ELECTRIC_DIR"),
            QStringLiteral("_SETTING_EXPORT_PRICE_DIR"), QStringLiteral("MainFrame.geometry")};
}
// Rounds count from 0, so the last text of a writer is "write-A 24" or "write-B 24".
constexpr int concurrentRounds = 25;

// Counts over the whole log, so callers compare two readings rather than use one by itself.
int errRecords()
{
    return FileLog::getFileLogContains().count(QLatin1String(" ERR "));
}

// ---------------------------------------------------------------------------------------------- child scenarios

void childFresh()
{
    // These two calls are the whole scenario: no setting is written explicitly, and the parent
    // looks at what start-up alone leaves in the file.
    System::getInstance()->initialize(QCoreApplication::applicationFilePath().toLocal8Bit().constData());
    Settings::getInstance();
}

void childWriteTyped()
{
    for (const TypedCase& c : typedCases)
        Settings::getInstance()->setValue(QString::fromUtf8(c.key), c.make());
    // Nothing else happens before the process ends: the values must already be on disk.
}

void childReadTyped()
{
    for (const TypedCase& c : typedCases) {
        SCOPED_TRACE(c.key);
        // A type mismatch leaves only the helper, so the remaining keys are still checked.
        expectSameTypedValue(c.make(), Settings::getInstance()->getValue(QString::fromUtf8(c.key)));
    }
}

// Rewrites all four keys in every round, 100 writes per process, so that the writes of the two
// processes interleave. A process that put back an old copy of the whole file would lose or reset
// the other's keys.
void childWriteConcurrently(const QString& role)
{
    Settings* settings = Settings::getInstance();
    for (int round = 0; round < concurrentRounds; ++round) {
        for (const QString& key : concurrentKeys(role))
            settings->setValue(key, QStringLiteral("%1 %2").arg(role).arg(round));
    }
}

// Runs in the first of two processes; the values come from the environment, which the parent
// passes unchanged to the checking process as well.
void childStoreAcceleration()
{
    Settings* settings = Settings::getInstance();
    settings->setValue(QStringLiteral("Sheets/Enable Hardware Occlusion Queries"),
                       QVariant(qEnvironmentVariable("ZOK2_TEST_OCCLUSION") == QLatin1String("true")));
    settings->setValue(QStringLiteral("Sheets/Hardware acceleration"),
                       QVariant::fromValue(TypeInt(qEnvironmentVariableIntValue("ZOK2_TEST_ACCELERATION"), 0, 2, 1)));
}

void childCheckAcceleration()
{
    Settings* settings = Settings::getInstance();
    const bool occlusion = qEnvironmentVariable("ZOK2_TEST_OCCLUSION") == QLatin1String("true");
    const int acceleration = qEnvironmentVariableIntValue("ZOK2_TEST_ACCELERATION");
    // The parent's table decides whether the defaults should have moved; the child does not repeat
    // the rule.
    const bool adjusted = qEnvironmentVariableIntValue("ZOK2_TEST_ADJUSTED") == 1;

    // The stored values stay what they are...
    EXPECT_EQ(settings->getValue(QStringLiteral("Sheets/Enable Hardware Occlusion Queries")).toBool(), occlusion);
    EXPECT_EQ(settings->getValue(QStringLiteral("Sheets/Hardware acceleration")).value<TypeInt>().getValue(),
              acceleration);
    // ...while the defaults, seen after a restore, moved when the old configuration was found.
    settings->restore();
    // The occlusion default is true in every case, also when false was stored.
    EXPECT_EQ(settings->getValue(QStringLiteral("Sheets/Enable Hardware Occlusion Queries")).toBool(), true);
    const TypeInt restored = settings->getValue(QStringLiteral("Sheets/Hardware acceleration")).value<TypeInt>();
    // Stored false with 1 counts as the old configuration, and the restored value is 2. Stored
    // true with 1 does not, and the restored value is 0.
    EXPECT_EQ(restored.getValue(), adjusted ? 2 : 0);
    EXPECT_EQ(restored.getMin(), 0);
    EXPECT_EQ(restored.getMax(), 2);
    EXPECT_EQ(restored.getScrollStep(), 1);
}

// Expects the file that damagedTypedValuesReadTheirDefaults writes; the numbers here and the
// entries there have to be changed together.
void childReadDamaged()
{
    Settings* settings = Settings::getInstance();
    // Taken after the store is built, so records made during construction do not count.
    const int errorsBefore = errRecords();

    // The cut entry was made from 30, so 12 can only be the default.
    const TypeInt fontSize = settings->getValue(QStringLiteral("Project/Default font size")).value<TypeInt>();
    EXPECT_EQ(fontSize.getValue(), 12);
    EXPECT_EQ(fontSize.getMax(), 72);
    EXPECT_EQ(settings->getValue(QStringLiteral("Project/Units of length")).value<Unit>().getType(), Unit::MILIMETER);
    const SelectionList language = settings->getValue(QStringLiteral("Environment/Language")).value<SelectionList>();
    EXPECT_EQ(language.getCurrent(), 0);
    // The damaged entry was made from a list with German alone; seven items and current 0 show
    // that the built-in list came back whole.
    EXPECT_EQ(language.getSelectionList().size(), 7);
    EXPECT_EQ(settings->getValue(QStringLiteral("Project/Default font")).value<VariantSelectionList>().getCurrent(),
              QVariant(QStringLiteral("Arial")));
    EXPECT_EQ(settings->getValue(QStringLiteral("Camera/Zoom speed")).value<TypeInt>().getValue(), 80);
    // Only the end of this entry is missing and 0.2 stands before the cut, yet the default 0.7 is
    // expected: a partly readable value is not used.
    EXPECT_FLOAT_EQ(settings->getValue(QStringLiteral("General/Designer menu opacity")).value<TypeDouble>().getValue(),
                    0.7f);
    // One record for each of the six damaged keys, each read exactly once above. Another read of
    // one of them before this line could change the count.
    EXPECT_EQ(errRecords(), errorsBefore + 6);

    // Plain kinds come back as the text the file holds; undamaged neighbours read as stored.
    EXPECT_EQ(settings->getValue(QStringLiteral("Sessions/Use session system")), QVariant(QStringLiteral("maybe")));
    EXPECT_EQ(settings->getValue(QStringLiteral("SETTING_IM")), QVariant(QStringLiteral("plain")));
    // An intact typed entry next to the damaged ones, to show that the fallback is limited to the
    // damaged keys.
    EXPECT_EQ(settings->getValue(QStringLiteral("Library tree.Icon size")).value<TypeInt>().getValue(), 64);

    // Writing over a damaged entry repairs it.
    settings->setValue(QStringLiteral("Project/Default font size"), QVariant::fromValue(TypeInt(9, 1, 72, 1)));
    EXPECT_EQ(settings->getValue(QStringLiteral("Project/Default font size")).value<TypeInt>().getValue(), 9);
}

void childAccessError()
{
    Settings* settings = Settings::getInstance();
    const QString file = childprocess::settingsFile(childprocess::configFolder());
    // Building the store must already have created the file, or there would be nothing to replace
    // by a folder.
    ASSERT_TRUE(QFile::exists(file));
    // A folder in place of the file cannot be written over, not even by the superuser.
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkdir(file));
    try {
        settings->setValue(QStringLiteral("SETTING_IM"), QStringLiteral("lost"));
        // Reached only when setValue returns normally.
        ADD_FAILURE() << "no exception";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Problem z zapisem wartosci klucza: SETTING_IM"));
        EXPECT_EQ(e.getLevel(), BaseException::LEVEL_WARNING);
    }
    // Frees the path again, so the next write can succeed. Only that write is checked; what
    // becomes of "lost" is left open.
    ASSERT_TRUE(QDir().rmdir(file));
    EXPECT_NO_THROW(settings->setValue(QStringLiteral("SETTING_PROJECT_DIR"), QStringLiteral("kept")));
    QSettings written(file, QSettings::IniFormat);
    EXPECT_EQ(written.value(QStringLiteral("SETTING_PROJECT_DIR")).toString(), QStringLiteral("kept"));
}

void childFormatError()
{
    // The parent has already put an unclosed section line into the file, so the store is built on
    // broken contents.
    Settings* settings = Settings::getInstance();
    const QString path = childprocess::settingsFile(childprocess::configFolder());
    // Broken when the store was built...
    EXPECT_NO_THROW(settings->setValue(QStringLiteral("SETTING_IM"), QStringLiteral("first")));
    // ...and broken by someone else between two writes.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("[Broken\nz=2\n");
    // Closed before the next write, so the broken lines are in the file by the time the store
    // touches it again.
    file.close();
    EXPECT_NO_THROW(settings->setValue(QStringLiteral("SETTING_PROJECT_DIR"), QStringLiteral("second")));

    QSettings written(path, QSettings::IniFormat);
    // No format error any more: the writes left a file that parses as a whole.
    EXPECT_EQ(written.status(), QSettings::NoError);
    EXPECT_EQ(written.value(QStringLiteral("SETTING_IM")).toString(), QStringLiteral("first"));
    EXPECT_EQ(written.value(QStringLiteral("SETTING_PROJECT_DIR")).toString(), QStringLiteral("second"));
    // Stood below the broken line in the parent's file, and must outlive both rewrites.
    EXPECT_EQ(written.value(QStringLiteral("Library/Data base dir")).toString(), QStringLiteral("/x/db"));
}

// Starts a scenario on a folder of its own.
class SettingsAcrossProcesses : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no child starts without a
    // valid folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    QString config() const { return folder.path(); }
    QString file() const { return childprocess::settingsFile(config()); }
    // All children started through this within one test share the folder; that is how one run's
    // values reach the next.
    childprocess::Result run(const QString& role, const QStringList& environment = {}) const
    {
        return childprocess::run(childTest, role, config(), environment);
    }

    QTemporaryDir folder;
};

} // namespace

TEST(SettingsChild, DISABLED_scenario)
{
    const QString role = childprocess::role();
    if (role.isEmpty())
        GTEST_SKIP() << "runs only as a child of another test";
    // Has to come before any scenario, because each of them fetches the store, and the store's
    // location follows the environment at that moment.
    childprocess::useParentConfigFolder();

    // The order of the branches matters: write-typed also begins with "write-" and has to be
    // matched before the prefix test for the concurrent writers, which would otherwise take it.
    if (role == QLatin1String("fresh"))
        childFresh();
    else if (role == QLatin1String("write-typed"))
        childWriteTyped();
    else if (role == QLatin1String("read-typed"))
        childReadTyped();
    else if (role.startsWith(QLatin1String("write-")))
        childWriteConcurrently(role);
    else if (role == QLatin1String("store-acceleration"))
        childStoreAcceleration();
    else if (role == QLatin1String("check-acceleration"))
        childCheckAcceleration();
    else if (role == QLatin1String("read-damaged"))
        childReadDamaged();
    else if (role == QLatin1String("access-error"))
        childAccessError();
    else if (role == QLatin1String("format-error"))
        childFormatError();
    else
        FAIL() << "unknown role " << role.toStdString();
    // An ASSERT inside a child function leaves only that function, so a fatal failure has to be
    // picked up here to hold back the marker. Other failures still reach it, but the exit code
    // tells the parent.
    if (HasFatalFailure())
        return;
    // The store must be the one in the parent's folder.
    EXPECT_TRUE(QFile::exists(childprocess::settingsFile(childprocess::configFolder())));
    childprocess::reportDone();
}

TEST_F(SettingsAcrossProcesses, freshStoreHoldsOnlyTheLibraryPaths)
{
    // Makes sure that whatever is found later was written by the child.
    ASSERT_FALSE(QFile::exists(file()));
    const childprocess::Result result = run(QStringLiteral("fresh"));
    EXPECT_CHILD_SUCCEEDED(result);

    QSettings written(file(), QSettings::IniFormat);
    QStringList keys = written.allKeys();
    // Sorted to compare as a set. The list must match exactly, so any further default written to
    // the file at start-up would fail the test.
    keys.sort();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("Library/Bonds type file path"),
                                 QStringLiteral("Library/Data base dir"), QStringLiteral("Library/Price list file")}));
    // The child is the same executable, so its program folder equals this one.
    const QString programDir = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    EXPECT_EQ(written.value(QStringLiteral("Library/Data base dir")).toString(), programDir + QStringLiteral("/db"));
    EXPECT_EQ(written.value(QStringLiteral("Library/Bonds type file path")).toString(),
              programDir + QStringLiteral("/db/bonds.ycb"));
    EXPECT_EQ(written.value(QStringLiteral("Library/Price list file")).toString(),
              programDir + QStringLiteral("/db/prices.csv"));
}

TEST_F(SettingsAcrossProcesses, storedLibraryPathIsLeftAsItIs)
{
    // Stores one of the three library paths with a value unlike the default; %20 is how the format
    // writes a space in a key. The other two are left out, and the last check shows that one of
    // them is still filled in.
    writeFile(file(), "[Library]\nData%20base%20dir=/home/user/own db\n");
    EXPECT_CHILD_SUCCEEDED(run(QStringLiteral("fresh")));
    QSettings written(file(), QSettings::IniFormat);
    EXPECT_EQ(written.value(QStringLiteral("Library/Data base dir")).toString(), QStringLiteral("/home/user/own db"));
    EXPECT_TRUE(written.contains(QStringLiteral("Library/Price list file")));
}

TEST_F(SettingsAcrossProcesses, typedValuesWrittenJustBeforeExitReadBackInNextProcess)
{
    // run() returns only after the child has ended, so the second process reads a file that nobody
    // is writing any more.
    EXPECT_CHILD_SUCCEEDED(run(QStringLiteral("write-typed")));
    EXPECT_CHILD_SUCCEEDED(run(QStringLiteral("read-typed")));
}

TEST_F(SettingsAcrossProcesses, twoProcessesWritingDifferentKeysKeepBoth)
{
    // Uses start() instead of run(), which would wait for the first child and leave nothing
    // concurrent. Both are running before the first finish().
    auto first = childprocess::start(childTest, QStringLiteral("write-A"), config());
    auto second = childprocess::start(childTest, QStringLiteral("write-B"), config());
    EXPECT_CHILD_SUCCEEDED(childprocess::finish(*first));
    EXPECT_CHILD_SUCCEEDED(childprocess::finish(*second));

    QSettings written(file(), QSettings::IniFormat);
    for (const QString& role : QStringList{QStringLiteral("write-A"), QStringLiteral("write-B")}) {
        // Each key must hold the text of its writer's last round; an older round number would mean
        // that a later write was lost.
        for (const QString& key : concurrentKeys(role))
            EXPECT_EQ(written.value(key).toString(), QStringLiteral("%1 %2").arg(role).arg(concurrentRounds - 1))
                << key.toStdString();
    }
}

TEST_F(SettingsAcrossProcesses, oldAccelerationConfigurationMovesTheDefaults)
{
    struct Case
    {
        const char* occlusion;
        int acceleration;
        bool adjusted;
    };
    // Only false together with 1 moves the defaults. The other rows each change one of the two
    // values, so a rule that looked at just one of them would fail.
    const Case cases[] = {{"false", 1, true}, {"true", 1, false}, {"false", 0, false}, {"false", 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.occlusion) + " " + std::to_string(c.acceleration));
        // A folder for each case, as values left by the case before would take part in the next
        // one.
        QTemporaryDir caseFolder;
        // Both children get the same three variables: the first uses two to store, the second
        // compares with them and reads the expected outcome from the third.
        const QStringList environment = {QStringLiteral("ZOK2_TEST_OCCLUSION=") + QLatin1String(c.occlusion),
                                         QStringLiteral("ZOK2_TEST_ACCELERATION=%1").arg(c.acceleration),
                                         QStringLiteral("ZOK2_TEST_ADJUSTED=%1").arg(c.adjusted ? 1 : 0)};
        EXPECT_CHILD_SUCCEEDED(
            childprocess::run(childTest, QStringLiteral("store-acceleration"), caseFolder.path(), environment));
        EXPECT_CHILD_SUCCEEDED(
            childprocess::run(childTest, QStringLiteral("check-acceleration"), caseFolder.path(), environment));
    }
}

// A hand-edited or damaged file: each key reads its default or what is stored, never a crash.
TEST_F(SettingsAcrossProcesses, damagedTypedValuesReadTheirDefaults)
{
    Settings::getInstance(); // makes the typed values streamable here too
    QByteArray typeIntBytes = variantBytes(QVariant::fromValue(TypeInt(30, 1, 72, 1)));
    QByteArray unknownKind = variantBytes(QVariant::fromValue(Unit(Unit::INCH)));
    // The replacement is as long as the original, so the lengths in the stream stay right and the
    // type name is the only thing wrong.
    unknownKind.replace("Unit", "Unix");
    SelectionList language;
    language.addItem(42, QStringLiteral("German"));
    language.setCurrent(42);
    const QByteArray languageBytes = variantBytes(QVariant::fromValue(language));
    const QByteArray opacityBytes = variantBytes(QVariant::fromValue(TypeDouble(0.2f, 0.1f, 1.0f, 1, 0.1f)));

    QByteArray contents;
    contents += "[General]\nSETTING_IM=plain\n";
    // Intact and with values of its own; the child expects to read 64 back.
    contents +=
        "Library%20tree.Icon%20size=" + iniVariant(variantBytes(QVariant::fromValue(TypeInt(64, 16, 128, 1)))) + "\n";
    // The group "General" is kept apart from the section of keys without a group.
    contents += "[%General]\nDesigner%20menu%20opacity=" + iniVariant(opacityBytes.left(opacityBytes.size() - 4)) +
                "\n"; // last field cut off
    contents += "[Project]\n";
    contents += "Default%20font%20size=" + iniVariant(typeIntBytes.left(typeIntBytes.size() - 6)) + "\n"; // cut short
    contents += "Units%20of%20length=" + iniVariant(unknownKind) + "\n"; // a kind nobody knows
    contents += "Default%20font=not a list\n";                           // text under a typed key
    contents += "[Environment]\nLanguage=" + iniVariant(languageBytes.left(languageBytes.size() - 3)) + "\n";
    // This entry is well formed but holds a Unit where the key needs a TypeInt, so the fallback
    // has to look at the type and not only at whether reading worked.
    contents += "[Camera]\nZoom%20speed=" + iniVariant(variantBytes(QVariant::fromValue(Unit(Unit::METER)))) +
                "\n"; // another typed kind
    contents += "[Sessions]\nUse%20session%20system=maybe\n";
    writeFile(file(), contents);

    EXPECT_CHILD_SUCCEEDED(run(QStringLiteral("read-damaged")));
}

// The toolkit keeps a store error for good; one failed write must not fail every later one.
TEST_F(SettingsAcrossProcesses, oneFailedWriteDoesNotFailTheFollowingWrites)
{
    // Everything happens inside one child, because the error has to be met and left behind by the
    // same store object.
    EXPECT_CHILD_SUCCEEDED(run(QStringLiteral("access-error")));
}

// A broken line makes the toolkit report a format error for the whole file, though it writes.
TEST_F(SettingsAcrossProcesses, brokenSectionLineDoesNotFailWrites)
{
    // The first section line lacks its closing bracket. All three library paths are given, so
    // start-up finds none missing, and the child can check that the one it reads survives its
    // writes.
    writeFile(file(), "[General\nx=1\n[Library]\nData%20base%20dir=/x/db\nBonds%20type%20file%20path=/x/db/b.ycb\n"
                      "Price%20list%20file=/x/db/p.csv\n");
    EXPECT_CHILD_SUCCEEDED(run(QStringLiteral("format-error")));
}
