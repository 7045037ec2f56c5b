/*
 * Checks how the language and provider settings become the current provider, the program locale
 * and the translated library texts. The tests write settings, call initLocale, which takes them
 * over, and then loadLibraryLanguage, which loads the texts and may change the locale once more.
 * Settings and System are single objects shared by the tests, and the provider left by one call
 * influences the next, so the fixture first brings both to a known state. Other tests translate on
 * several threads during language changes, or start a child process to get another system
 * language.
 */
#include "settings_childprocess.h"

#include "system/logger/filelog.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

const QString languageKey = QStringLiteral("Environment/Language");
const QString providerKey = QStringLiteral("Library.Provider (application restart is required)");
const QString libraryFolderKey = QStringLiteral("Library/Data base dir");
// Translations of the text "Length" in the context "Parameter": lib-de, lib-en and libBRUX.
const QString translations = QStringLiteral(ZOK_TEST_DATA_DIR "/locale");

// Counts lines holding the level as a word between spaces, so "ERR" does not match "ERROR",
// together with the text. The log keeps lines from earlier tests, so callers compare counts taken
// before and after a step.
int logLinesWith(const QString& level, const QString& text)
{
    int count = 0;
    const QStringList lines = FileLog::getFileLogContains().split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.contains(QLatin1Char(' ') + level + QLatin1Char(' ')) && line.contains(text))
            ++count;
    }
    return count;
}

// Starts each test with English, the KORVAN provider and the test translations loaded, whatever
// the test before left in the shared objects.
class LocaleChoice : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settings = Settings::getInstance();
        settings->restore();
        settings->setValue(libraryFolderKey, translations);
        // Back to the maker's own libraries in English; a BRUX run before would have forced Russian
        // on the first call.
        chooseLanguage(QLocale::English);
        settings->setValue(providerKey, QStringLiteral("KORVAN"));
        // Called twice on purpose: the first call may still run under BRUX and only changes the
        // provider, the second then reads the chosen language.
        system->initLocale();
        system->initLocale();
        system->loadLibraryLanguage();
        // Stops a test at once if the starting state was not reached, since its later checks would
        // mean nothing.
        ASSERT_EQ(System::getCurrentProviderId(), int(System::KORVAN));
    }

    // Takes the list out of the setting, changes the copy and stores it back. Nothing else happens
    // until initLocale or settingsChange reads it.
    void chooseLanguage(int language)
    {
        SelectionList list = settings->getValue(languageKey).value<SelectionList>();
        list.setCurrent(language);
        settings->setValue(languageKey, QVariant::fromValue(list));
    }

    // The probe of these tests: its result tells which translation is loaded, and the unchanged
    // "Length" means that none applied.
    QString length() const
    {
        return system->libraryTranslateFunction(QStringLiteral("Parameter"), QStringLiteral("Length"));
    }

    Settings* settings = nullptr;
    System* system = System::getInstance();
};

// The full name by which the child process is told to run this one test; the DISABLED_ prefix
// keeps it out of ordinary runs.
const QString childTest = QStringLiteral("LocaleChild.DISABLED_scenario");

} // namespace

// Each row is one pair of settings with the provider, locale and text it must lead to.
TEST_F(LocaleChoice, languageChoosesProviderAndTranslation)
{
    struct Case
    {
        int language;
        const char* provider;
        int expectedProvider;
        QLocale::Language expectedLocale; // after the library language was loaded
        const char* expectedLength;
    };
    // Slovak leads to TELVO whatever provider is set. With BRUX the text is the Russian one
    // although the locale stays German or English.
    const Case cases[] = {
        {QLocale::English, "KORVAN", System::KORVAN, QLocale::English, "Length (en)"},
        {QLocale::German, "KORVAN", System::KORVAN, QLocale::German, "Länge"},
        {QLocale::Polish, "KORVAN", System::KORVAN, QLocale::Polish, "Length"},
        // No library translation for these: English is loaded and becomes the program locale.
        {QLocale::Russian, "KORVAN", System::KORVAN, QLocale::English, "Length (en)"},
        {QLocale::Croatian, "KORVAN", System::KORVAN, QLocale::English, "Length (en)"},
        {QLocale::Slovak, "KORVAN", System::TELVO, QLocale::English, "Length (en)"},
        {QLocale::Slovak, "BRUX", System::TELVO, QLocale::English, "Length (en)"},
        {QLocale::German, "BRUX", System::BRUX, QLocale::German, "Длина"},
        {QLocale::English, "BRUX", System::BRUX, QLocale::English, "Длина"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + c.provider);
        // Each row needs the starting state again: after a BRUX row the next initLocale would
        // force Russian instead of reading the row's language.
        SetUp();
        chooseLanguage(c.language);
        settings->setValue(providerKey, QString::fromLatin1(c.provider));
        system->initLocale();
        EXPECT_EQ(System::getCurrentProviderId(), c.expectedProvider);
        // The locale is checked twice because loading may replace it. For Russian with KORVAN it
        // is Russian here and English after loadLibraryLanguage.
        EXPECT_EQ(system->getLocale().language(), c.language);
        EXPECT_EQ(QLocale().language(), QLocale::English); // the toolkit's default locale
        system->loadLibraryLanguage();
        EXPECT_EQ(system->getLocale().language(), c.expectedLocale);
        EXPECT_EQ(length(), QString::fromUtf8(c.expectedLength));
    }
}

// Provider queries answer from the current id, which follows the setting only once initLocale has
// run.
TEST_F(LocaleChoice, providerQueriesFollowTheId)
{
    settings->setValue(providerKey, QStringLiteral("BRUX"));
    system->initLocale();
    EXPECT_TRUE(System::isBruxProvider());
    EXPECT_FALSE(System::isKorvanProvider());
    EXPECT_FALSE(System::isTelvoProvider());
    EXPECT_EQ(System::getCurrentProviderListIndex(), 1);

    // Anything but "BRUX" is the maker's own catalogue.
    settings->setValue(providerKey, QStringLiteral("brux"));
    system->initLocale(); // Russian: the provider was BRUX
    system->initLocale();
    EXPECT_TRUE(System::isKorvanProvider());
    EXPECT_EQ(System::getCurrentProviderListIndex(), 0);

    // The list index is a position and not the id. Numbers that belong to no provider, such as 3
    // and 0, give -1.
    EXPECT_EQ(System::getProviderListIndex(System::KORVAN), 0);
    EXPECT_EQ(System::getProviderListIndex(System::BRUX), 1);
    EXPECT_EQ(System::getProviderListIndex(System::TELVO), 2);
    EXPECT_EQ(System::getProviderListIndex(static_cast<System::Provider>(3)), -1);
    EXPECT_EQ(System::getProviderListIndex(static_cast<System::Provider>(0)), -1);
}

// A scope remembers the provider it found when it was made and puts it back when it ends, so
// nested scopes unwind from the inside out.
TEST_F(LocaleChoice, providerScopeSetsForItsLifetimeAndNestedScopesRestoreInOrder)
{
    ASSERT_EQ(System::getCurrentProviderId(), int(System::KORVAN));
    {
        System::ProviderScope outer(System::BRUX);
        EXPECT_EQ(outer.previous(), int(System::KORVAN));
        EXPECT_TRUE(System::isBruxProvider());
        EXPECT_EQ(System::getCurrentProviderListIndex(), 1);
        {
            System::ProviderScope inner; // remembers BRUX, changes nothing yet
            EXPECT_TRUE(System::isBruxProvider());
            inner.change(System::TELVO);
            EXPECT_TRUE(System::isTelvoProvider());
            // A second change in the same scope does not alter what is restored: after TELVO and
            // KORVAN the end of the scope still brings back BRUX.
            inner.change(System::KORVAN);
            EXPECT_TRUE(System::isKorvanProvider());
        }
        EXPECT_EQ(System::getCurrentProviderId(), int(System::BRUX)) << "the inner scope restores what it found";
        outer.change(System::TELVO);
        EXPECT_EQ(System::getCurrentProviderId(), int(System::TELVO));
    }
    EXPECT_EQ(System::getCurrentProviderId(), int(System::KORVAN));
    // The scope touches neither the setting nor the locale.
    EXPECT_EQ(settings->getValue(providerKey).toString(), QStringLiteral("KORVAN"));
    // Code inside a scope sees another provider but the same language, and nothing of it is stored
    // in the settings.
    EXPECT_EQ(system->getLocale().language(), QLocale::English);
}

// Unwinding destroys the scope before the handler is entered, so KORVAN is back by the time of the
// check.
TEST_F(LocaleChoice, providerScopeRestoresWhenLeftByAnException)
{
    try {
        System::ProviderScope scope(System::TELVO);
        throw std::runtime_error("render failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(System::getCurrentProviderId(), int(System::KORVAN));
}

// initLocale looks at the provider that was current before the call. The first call comes from
// KORVAN and still takes German; the second comes from BRUX, ignores the chosen Slovak and sets
// Russian.
TEST_F(LocaleChoice, bruxForcesRussianOnLaterCalls)
{
    chooseLanguage(QLocale::German);
    settings->setValue(providerKey, QStringLiteral("BRUX"));
    system->initLocale();
    EXPECT_EQ(system->getLocale().language(), QLocale::German);
    EXPECT_EQ(System::getCurrentProviderId(), int(System::BRUX));

    chooseLanguage(QLocale::Slovak); // not read while the provider is BRUX
    system->initLocale();
    EXPECT_EQ(system->getLocale().language(), QLocale::Russian);
    EXPECT_EQ(System::getCurrentProviderId(), int(System::BRUX));
}

// An empty folder stands for a library without translation files. Loading must log one error and
// leave the texts as they are.
TEST_F(LocaleChoice, missingBruxTranslationIsLoggedAndTextsPassThrough)
{
    QTemporaryDir empty;
    settings->setValue(libraryFolderKey, empty.path());
    settings->setValue(providerKey, QStringLiteral("BRUX"));
    system->initLocale();
    // The search text is the program's Polish log message, so a change of its wording must be
    // repeated here and below.
    const int before = logLinesWith(QStringLiteral("ERR"), QStringLiteral("Nie można załadować tłumaczenia dla "
                                                                          "producenta BRUX"));
    system->loadLibraryLanguage();
    EXPECT_EQ(
        logLinesWith(QStringLiteral("ERR"), QStringLiteral("Nie można załadować tłumaczenia dla producenta BRUX")),
        before + 1);
    EXPECT_EQ(length(), QStringLiteral("Length"));
}

// In Polish the four raw parameter names below get a readable text, and other texts pass through
// unchanged.
TEST_F(LocaleChoice, polishLibraryTextsNeedOnlyTwoNames)
{
    chooseLanguage(QLocale::Polish);
    system->initLocale();
    system->loadLibraryLanguage();
    struct Case
    {
        const char* context;
        const char* text;
        const char* expected;
    };
    // The last two rows show that the context must be exactly "Parameter": another context, or the
    // same word in lower case, leaves the name as it is.
    const Case cases[] = {
        {"Parameter", "serialNumber", "Numer katalogowy"},
        {"Parameter", "cdn_code", "Symbol"},
        {"Parameter", "electricWireLength", "D\u0142ugo\u015b\u0107 przewodu"},
        {"Parameter", "electricWireVeinsCount", "Liczba \u017cy\u0142"},
        {"Parameter", "Length", "Length"},
        {"ParameterValue", "serialNumber", "serialNumber"},
        {"parameter", "cdn_code", "cdn_code"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(system->libraryTranslateFunction(QString::fromLatin1(c.context), QString::fromLatin1(c.text)),
                  QString::fromUtf8(c.expected))
            << c.context << " " << c.text;
    }
    // The translator was emptied on the way.
    EXPECT_EQ(system->libraryTranslate(QStringLiteral("Parameter"), QStringLiteral("Length")),
              QStringLiteral("Length"));
}

// Each reload writes one INFO line, so the growing count tells whether settingsChange did
// anything.
TEST_F(LocaleChoice, settingsChangeReloadsOnlyWhenLanguageDiffers)
{
    const QString update = QStringLiteral("Aktualizacja języka dla tłumaczeń");
    chooseLanguage(QLocale::German);
    system->initLocale();
    system->loadLibraryLanguage();
    const int before = logLinesWith(QStringLiteral("INFO"), update);

    // The chosen language is already the current one, so no line is added and German stays loaded.
    system->settingsChange();
    EXPECT_EQ(logLinesWith(QStringLiteral("INFO"), update), before);
    EXPECT_EQ(length(), QStringLiteral("Länge"));

    chooseLanguage(QLocale::English);
    system->settingsChange();
    EXPECT_EQ(logLinesWith(QStringLiteral("INFO"), update), before + 1);
    EXPECT_EQ(length(), QStringLiteral("Length (en)"));

    // "<System language>" is stored as 0, which never equals a locale's language.
    chooseLanguage(0);
    system->settingsChange();
    system->settingsChange();
    // Two calls, two more reloads: the count goes from before + 1 to before + 3, although the
    // setting did not change between them.
    EXPECT_EQ(logLinesWith(QStringLiteral("INFO"), update), before + 3);

    // Nothing changes while the provider is BRUX.
    settings->setValue(providerKey, QStringLiteral("BRUX"));
    chooseLanguage(QLocale::German);
    // Makes BRUX current. The provider before this call was another one, so German is still taken
    // as the locale.
    system->initLocale();
    chooseLanguage(QLocale::English);
    system->settingsChange();
    EXPECT_EQ(logLinesWith(QStringLiteral("INFO"), update), before + 3);
    EXPECT_EQ(system->getLocale().language(), QLocale::German);
}

// The number indexes the toolkit's locale tables; a damaged settings file must not read past them.
TEST_F(LocaleChoice, languageNumberOutsideTheToolkitIsTheSystemLanguage)
{
    // One number below the valid range and one far beyond it.
    for (int language : {-5, 5000}) {
        chooseLanguage(language);
        system->initLocale();
        EXPECT_EQ(system->getLocale().language(), QLocale::system().language());
    }
}

// Library texts are translated on worker threads while the user changes the language.
TEST_F(LocaleChoice, workersTranslateWhileLanguageChanges)
{
    // Workers translate without pause while the main thread switches the language 20 times. They
    // only count wrong texts, and the check is made once they have ended.
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            while (!stop.load()) {
                const QString text = length();
                // The untranslated "Length" is accepted too, as a worker may ask between the
                // removal of one translation and the loading of the next.
                if (text != QStringLiteral("Länge") && text != QStringLiteral("Length (en)") &&
                    text != QStringLiteral("Length"))
                    ++wrong;
            }
        });
    }
    for (int i = 0; i < 20; ++i) {
        // Starts with English at i = 0 and ends with German at i = 19, so the language differs
        // from the one before on each later round.
        chooseLanguage(i % 2 ? QLocale::German : QLocale::English);
        system->settingsChange();
    }
    // Must come before the joins: the workers loop until they see it, and join would otherwise
    // wait forever.
    stop.store(true);
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(wrong.load(), 0);
}

// The half that runs in the child process; started without a role, it skips itself.
TEST(LocaleChild, DISABLED_scenario)
{
    if (childprocess::role().isEmpty())
        GTEST_SKIP() << "runs only as a child of another test";
    // Comes before the first use of System, so that the settings are read from the folder the
    // parent handed over.
    childprocess::useParentConfigFolder();
    // A fresh store: "<System language>" on a Slovak system.
    System* system = System::getInstance();
    // Confirms that the environment given by the parent took effect; without a Slovak system the
    // checks below would prove nothing.
    EXPECT_EQ(QLocale::system().language(), QLocale::Slovak);
    system->initLocale();
    EXPECT_EQ(System::getCurrentProviderId(), int(System::TELVO));
    EXPECT_EQ(system->getLocale().language(), QLocale::Slovak);
    childprocess::reportDone();
}

// Needs a process of its own, because the system language comes from the environment and System in
// this process has already been set up by other tests.
TEST(LocaleOfTheSystem, slovakSystemLanguageChoosesTelvo)
{
    QTemporaryDir folder;
    // LC_ALL outranks the other locale variables, so the child sees Slovak whatever the machine
    // running the tests is set to. The fresh temporary folder leaves the language setting at its
    // default.
    const childprocess::Result result =
        childprocess::run(childTest, QStringLiteral("slovak-system"), folder.path(),
                          {QStringLiteral("LC_ALL=sk_SK.UTF-8"), QStringLiteral("LANG=sk_SK.UTF-8")});
    EXPECT_CHILD_SUCCEEDED(result);
}
