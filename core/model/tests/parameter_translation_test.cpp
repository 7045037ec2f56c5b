/*
 * Checks that parameter titles and texts follow the chosen library language, and that the set of
 * hidden keys follows the chosen provider. Both choices live in process-wide settings, so each
 * test calls choose() before it builds or asks for anything, and TearDown() calls it once more so
 * that later tests do not inherit the choice. The German cases need lib-de.qm in the folder that
 * the build passes in.
 */
#include "parameter_testsupport.h"

#include "core/model/projects/parameters/parameterscontainer.h"
#include "core/model/projects/parameters/pdescripton.h"
#include "core/model/projects/parameters/plabel.h"

#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QLocale>

using namespace paramtest;

namespace {

const QString languageKey = QStringLiteral("Environment/Language");
const QString providerKey = QStringLiteral("Library.Provider (application restart is required)");
const QString libraryFolderKey = QStringLiteral("Library/Data base dir");

// Runs the test in an edition and language of its choice and goes back to the maker's own
// libraries in English afterwards.
class LibraryEdition : public ::testing::Test
{
protected:
    void TearDown() override { choose(QLocale::English, "KORVAN"); }

    // The settings have to be written before the locale is set up again, because these calls work
    // from the stored values; the library texts are loaded last, for the language that is then in
    // force.
    void choose(QLocale::Language language, const char* provider)
    {
        Settings* settings = Settings::getInstance();
        settings->setValue(libraryFolderKey, QStringLiteral(ZOK_TEST_TRANSLATION_DIR));
        // The value read is a copy of the whole selection list; only its current entry is changed,
        // and it must be written back to take effect.
        SelectionList list = settings->getValue(languageKey).value<SelectionList>();
        list.setCurrent(language);
        settings->setValue(languageKey, QVariant::fromValue(list));
        settings->setValue(providerKey, QString::fromLatin1(provider));
        // Twice: while the edition was BRUX the first call still forces Russian.
        System::getInstance()->initLocale();
        System::getInstance()->initLocale();
        System::getInstance()->loadLibraryLanguage();
    }
};

} // namespace

TEST_F(LibraryEdition, titlesAndTextValuesShowTranslated)
{
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral(ZOK_TEST_TRANSLATION_DIR "/lib-de.qm")))
        << "the build compiles the test translation";
    choose(QLocale::German, "KORVAN");

    PLabel colour(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("color"), QStringLiteral("red"));
    EXPECT_EQ(colour.getTitle(), QStringLiteral("Farbe"));
    EXPECT_EQ(colour.getLabelText(), QStringLiteral("red")); // kept as entered
    EXPECT_EQ(colour.getShortContainDesc(), QStringLiteral("rot"));
    PDescripton housing(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("note"),
                        QStringLiteral("Steel housing"));
    EXPECT_EQ(housing.getTitle(), QStringLiteral("note"));
    EXPECT_EQ(housing.getShortContainDesc(), QString::fromUtf8("Stahlgehäuse"));

    // Titles come from the context "Parameter" only, values from "ParameterValue" only.
    PLabel crossed(Parameter::Unlimited, Parameter::OwnerAll, false, QStringLiteral("red"), QStringLiteral("color"));
    EXPECT_EQ(crossed.getTitle(), QStringLiteral("red"));
    EXPECT_EQ(crossed.getShortContainDesc(), QStringLiteral("color"));

    // A read parameter gets its title from the key again; labels show translated in patterns.
    auto stored = std::make_shared<PLabel>(colour);
    auto read = readList(writeList({stored}), 102).value(0);
    // value(0) gives a null pointer for an empty list, so a failed read stops here.
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getTitle(), QStringLiteral("Farbe"));
    EXPECT_EQ(ParametersContainer::getLabelFromParameters(QStringLiteral("$color$"), {read}, false, false),
              QStringLiteral("rot"));

    // A title is made when the parameter is built: going back to English leaves it.
    choose(QLocale::English, "KORVAN");
    EXPECT_EQ(colour.getTitle(), QStringLiteral("Farbe"));
    // The text is looked up at each call, so this one follows the switch.
    EXPECT_EQ(colour.getShortContainDesc(), QStringLiteral("red"));
}

TEST_F(LibraryEdition, catalogueNumberKeyFollowsTheEdition)
{
    choose(QLocale::English, "BRUX");
    ASSERT_TRUE(System::isBruxProvider());
    EXPECT_EQ(Parameter::getSerialNumberParameterKey(), QStringLiteral("serialNumberBRUX"));
    QStringList hidden = Parameter::getUnvisibleSpecialKeys();
    // The count is the same in both editions because one serial number key takes the other's
    // place: the key not used by the edition is hidden.
    EXPECT_EQ(hidden.size(), 26);
    EXPECT_TRUE(hidden.contains(QStringLiteral("serialNumber")));
    EXPECT_FALSE(hidden.contains(QStringLiteral("serialNumberBRUX")));

    choose(QLocale::English, "KORVAN");
    ASSERT_TRUE(System::isKorvanProvider());
    hidden = Parameter::getUnvisibleSpecialKeys();
    EXPECT_EQ(hidden.size(), 26);
    EXPECT_FALSE(hidden.contains(QStringLiteral("serialNumber")));
    EXPECT_TRUE(hidden.contains(QStringLiteral("serialNumberBRUX")));
    for (const char* visible :
         {"internalCompositionVisibility", "electricWireLength", "electricWireName", "electricWireVeinsCount"})
        EXPECT_FALSE(hidden.contains(QString::fromLatin1(visible))) << visible;
}
