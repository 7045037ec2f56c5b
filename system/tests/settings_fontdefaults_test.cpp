// The font list of the two font keys is made on its first read, not with the settings: making it loads
// font files. Whatever path reads it, and whichever threads read it first, it is the list the font
// database gives.
#include "settings_childprocess.h"
#include "settingsstore.h"

#include "system/settings/settings.h"
#include "system/settings/settingsdefaults.h"
#include "system/settings/types/variantselectionlist.h"
#include "system/system.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace fontdefaultstest {

// Compares the font list that each reading path gives with one freshly asked of
// VariantSelectionList; isFontList does the comparing for both fixtures. One fixture reads the two
// keys in this process, through the store, the built-in defaults and the file. What depends on a
// first read runs in a child: the parent test passes a role, the disabled scenario picks the
// matching function, and the outcome comes back as exit code and done marker. The construction
// case also prints counts behind fixed titles, which the parent parses from the output.
const QString projectFontKey = QStringLiteral("Project/Default font");
const QString descriptionFontKey = QStringLiteral("Sheet.Technical description.Advantage.Font");
using settingstest::providerKey;
const QString childTest = QStringLiteral("SettingsFontChild.DISABLED_scenario");
const char* const mappedAtConstruction = "FONT FILES AT CONSTRUCTION:";
const char* const mappedAfterRead = "FONT FILES AFTER THE FIRST READ:";

// A value made by the same calls gives its items in the same order; one read back from the store is
// rebuilt item by item, so only its contents can be compared.
enum class Order { Same, Any };

::testing::AssertionResult isFontList(const QVariant& value, Order order)
{
    // Checked first because value<VariantSelectionList>() on another type would give a
    // default-made list, and the failure would then blame the families instead of the type.
    if (value.userType() != qMetaTypeId<VariantSelectionList>())
        return ::testing::AssertionFailure() << "a " << value.typeName() << ", not a font list";
    const VariantSelectionList expected = VariantSelectionList::getFontVariantSelectionList();
    const VariantSelectionList actual = value.value<VariantSelectionList>();
    if (actual.getCurrent() != expected.getCurrent())
        return ::testing::AssertionFailure() << "current " << actual.getCurrent().toString().toStdString();
    if (actual.getSelectionList() != expected.getSelectionList())
        return ::testing::AssertionFailure()
               << "families " << QStringList(actual.getSelectionList().keys()).join(", ").toStdString()
               << " instead of " << QStringList(expected.getSelectionList().keys()).join(", ").toStdString();
    // The contents have already compared equal here, so this failure is about order alone.
    if (order == Order::Same && actual.getSelectionList().keys() != expected.getSelectionList().keys())
        return ::testing::AssertionFailure() << "the families in another order";
    return ::testing::AssertionSuccess();
}

// FreeType keeps the file of every face it loaded mapped while the face is in use.
QStringList mappedFontFiles()
{
    // When the maps cannot be read, the placeholder entry makes the count 1, so the construction
    // check fails instead of passing on an empty list.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList files;
    // Read in one go: files under /proc report size 0, so a loop on atEnd() could stop before the
    // first line.
    for (const QByteArray& line : maps.readAll().split('\n')) {
        // The path is the last field and starts at the first slash; anonymous mappings and names
        // such as [heap] have none.
        const int path = line.indexOf('/');
        if (path < 0)
            continue;
        const QString file = QString::fromLocal8Bit(line.mid(path));
        for (const char* suffix : {".ttf", ".otf", ".ttc", ".pfb", ".pfa"}) {
            // A file is often mapped in several segments, one line each; the contains() check
            // makes the result a count of files.
            if (file.endsWith(QLatin1String(suffix), Qt::CaseInsensitive) && !files.contains(file))
                files << file;
        }
    }
    return files;
}

void report(const char* title, const QStringList& files)
{
    std::printf("%s %d %s\n", title, int(files.size()), files.join(QLatin1Char(' ')).toLocal8Bit().constData());
    std::fflush(stdout);
}

// The number the child wrote after the title, -1 when it wrote none.
int reportedCount(const QString& output, const char* title)
{
    // The text after the title starts with a space, so for "READ: 2 /a.ttf /b.ttf" section 0 is
    // empty and section 1 is "2". With no files the line still has a space behind the 0, which
    // keeps the line break out of the number.
    const int at = output.indexOf(QLatin1String(title));
    if (at < 0)
        return -1;
    bool ok = false;
    const int count = output.mid(at + int(qstrlen(title))).section(QLatin1Char(' '), 1, 1).toInt(&ok);
    return ok ? count : -1;
}

void childConstruct()
{
    System::getInstance()->initialize(QCoreApplication::applicationFilePath().toLocal8Bit().constData());
    Settings* settings = Settings::getInstance();
    // Has to stand between getInstance and the first getValue, so that it counts what construction
    // mapped and nothing a read added.
    report(mappedAtConstruction, mappedFontFiles());
    EXPECT_TRUE(isFontList(settings->getValue(projectFontKey), Order::Same));
    // Taken after the check, so it also includes files mapped for the expected list that
    // isFontList makes.
    report(mappedAfterRead, mappedFontFiles());
}

// The first reads of the process, all at once, each by another public path.
void childReadAtOnce()
{
    // Fetched before the threads start, so they race for the font list and not for building the
    // store.
    Settings* settings = Settings::getInstance();
    const std::vector<std::function<QVariant()>> paths = {
        [&] { return settings->getValue(projectFontKey); },
        [&] { return settings->getValue(descriptionFontKey); },
        [] { return SettingsDefaults::builtInValue(projectFontKey); },
        [] { return SettingsDefaults::builtInValue(descriptionFontKey); },
    };
    // Two rounds over four paths give eight threads; thread 5, for example, takes path 1.
    constexpr int rounds = 2;
    // Sized up front: each thread writes its own element and the vector never grows, so no lock is
    // needed.
    std::vector<QVariant> values(paths.size() * rounds);
    std::atomic<int> waiting{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> readers;
    for (size_t i = 0; i < values.size(); ++i) {
        readers.emplace_back([&, i] {
            ++waiting;
            while (!go.load())
                std::this_thread::yield();
            values[i] = paths[i % paths.size()]();
        });
    }
    // Holds the start until all threads have counted themselves in. Without this the early ones
    // could finish their read before the last ones exist.
    while (waiting.load() < int(values.size()))
        std::this_thread::yield();
    go.store(true);
    for (std::thread& reader : readers)
        reader.join();
    // Compared only after every join, when the values are complete and visible to this thread.
    for (size_t i = 0; i < values.size(); ++i)
        EXPECT_TRUE(isFontList(values[i], Order::Same)) << "path " << i % paths.size();
}

class SettingsFontDefaults : public settingstest::SettingsStore
{
};

// Each test gets a folder of its own, which is removed together with the fixture object.
class SettingsFontDefaultsInNewProcess : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    childprocess::Result run(const QString& role) const { return childprocess::run(childTest, role, folder.path()); }

    QTemporaryDir folder;
};

} // namespace fontdefaultstest

using namespace fontdefaultstest;

TEST(SettingsFontChild, DISABLED_scenario)
{
    const QString role = childprocess::role();
    // Without a role nobody prepared a settings folder, so a run by hand stops here before it
    // touches the store.
    if (role.isEmpty())
        GTEST_SKIP() << "runs only as a child of another test";
    childprocess::useParentConfigFolder();

    if (role == QLatin1String("construct"))
        childConstruct();
    else if (role == QLatin1String("read-at-once"))
        childReadAtOnce();
    else
        FAIL() << "unknown role " << role.toStdString();
    // Any failure, fatal or not, holds back the marker; the printed counts are still in the
    // output.
    if (!HasFailure())
        childprocess::reportDone();
}

TEST_F(SettingsFontDefaults, everyReadingPathGivesTheFontListOfTheFontDatabase)
{
    // Two empty lists would compare equal, so an empty one fails here.
    ASSERT_FALSE(VariantSelectionList::getFontVariantSelectionList().getSelectionList().isEmpty())
        << "no allowed font family installed: the comparison would show nothing";
    for (const QString& key : {projectFontKey, descriptionFontKey}) {
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(settings->getKeys().contains(key));
        EXPECT_TRUE(isFontList(settings->getValue(key), Order::Same)) << "nothing stored";
        EXPECT_TRUE(isFontList(SettingsDefaults::builtInValue(key), Order::Same)) << "the editor's default";

        // From here on the value has been through the store, hence Order::Any below.
        settings->restoreValue(key);
        EXPECT_TRUE(isFontList(settings->getValue(key), Order::Any)) << "restored";
        QSettings file(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KORVAN"), QStringLiteral("ZOK2"));
        EXPECT_TRUE(isFontList(file.value(key), Order::Any)) << "as the file holds it";
    }
}

TEST_F(SettingsFontDefaultsInNewProcess, constructionLoadsNoFontFile)
{
    const childprocess::Result result = run(QStringLiteral("construct"));
    EXPECT_CHILD_SUCCEEDED(result);
    const int atConstruction = reportedCount(result.output, mappedAtConstruction);
    const int afterRead = reportedCount(result.output, mappedAfterRead);
    // A count of -1 means the child never printed the line; comparing it further would mislead.
    ASSERT_GE(atConstruction, 0) << result.output.toStdString();
    ASSERT_GE(afterRead, 0) << result.output.toStdString();
    // A count of 0 at construction proves something only if the same count rises once the list is
    // made.
    if (afterRead == 0)
        GTEST_SKIP() << "making the font list loads no font file here, so construction cannot be told apart";
    EXPECT_EQ(atConstruction, 0) << result.output.toStdString();
}

// Reads from worker threads are as old as the settings; now the first of them also makes the list.
TEST_F(SettingsFontDefaultsInNewProcess, firstReadsFromSeveralThreadsAtOnceGiveTheSameList)
{
    EXPECT_CHILD_SUCCEEDED(run(QStringLiteral("read-at-once")));
}
