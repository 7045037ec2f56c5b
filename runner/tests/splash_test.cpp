// The start-up window: its form, the start picture chosen for the interface language or the BRUX
// libraries, and the task line that shows a step while the user-interface thread is busy.

#include "runner/splash/frameprogramstart.h"

#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWindow>

#include <cstdlib>

namespace {

const QString languageKey = QStringLiteral("Environment/Language");
// The remark in brackets is part of the key, so it has to be kept exactly as it is for the setting
// to be found.
const QString providerKey = QStringLiteral("Library.Provider (application restart is required)");

// A label without a picture gives a null image, so a comparison fails instead of the test
// crashing. Both helpers convert to one format because QImage can treat equal pictures in
// different formats as different.
QImage image(const QPixmap* pixmap)
{
    return pixmap ? pixmap->toImage().convertToFormat(QImage::Format_ARGB32) : QImage();
}

// A path that is not in the resources gives a null image, which could equal that of a label
// without a picture. Tests therefore check the size or isNull() of the expected pictures.
QImage resourceImage(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Null if the form has no label of that name, so callers assert the result before they use it.
QLabel* label(const FrameProgramStart& splash, const char* name)
{
    return splash.findChild<QLabel*>(QString::fromLatin1(name));
}

/// Interface language and component provider for one test; both go back when it ends.
class Splash : public ::testing::Test
{
protected:
    // Runs before the settings member is destroyed, so the locale is set up again from English and
    // KORVAN while the scope still exists. The locale belongs to the shared System object and
    // would otherwise carry over into the next test.
    ~Splash() override { choose(QLocale::English, QStringLiteral("KORVAN")); }

    void choose(QLocale::Language language, const QString& provider)
    {
        // The setting holds a whole selection list with the language as its current entry, so the
        // list is read, changed and written back; a bare language number would not do.
        SelectionList list = Settings::getInstance()->getValue(languageKey).value<SelectionList>();
        list.setCurrent(language);
        settings.set(languageKey, QVariant::fromValue(list));
        settings.set(providerKey, provider);
        // Twice: while the provider is BRUX the first call still takes the language as Russian.
        System::getInstance()->initLocale();
        System::getInstance()->initLocale();
    }

    zoktest::SettingsScope settings;
};

TEST_F(Splash, FormFollowsItsLayout)
{
    choose(QLocale::English, QStringLiteral("KORVAN"));
    FrameProgramStart splash;

    EXPECT_EQ(splash.size(), QSize(700, 325));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(splash.testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("ZOK2 running..."));
    // Skipped if there is no screen. The centre is that of the available area, which leaves out
    // panels and task bars.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        EXPECT_EQ(splash.frameGeometry().center(), screen->availableGeometry().center());
    }

    QLabel* version = label(splash, "label_version");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->text(), System::getInstance()->getZOKStringVersion());
    ASSERT_TRUE(label(splash, "label_TaskInfo"));
    EXPECT_EQ(splash.getCurrentDescription(), QStringLiteral("Running"));
    EXPECT_EQ(label(splash, "label_3")->text(), QStringLiteral("RUNNING APPLICATION"));

    QLabel* background = label(splash, "labelImage");
    ASSERT_TRUE(background);
    EXPECT_TRUE(background->hasScaledContents());
    // The picture has the same size as the window, so the scaling switched on for the label leaves
    // it unstretched.
    EXPECT_EQ(QImage(QStringLiteral(":/icons/img/header.png")).size(), QSize(700, 325));
    EXPECT_EQ(image(background->pixmap()), resourceImage(QStringLiteral(":/icons/img/header.png")));

    // The task line lies on top of everything else.
    EXPECT_EQ(label(splash, "label_TaskInfo")->parentWidget()->children().last(), label(splash, "label_TaskInfo"));
}

TEST_F(Splash, TheVersionLineIsShownWholeWhateverTheFont)
{
    // The form's places were measured for another system's smaller interface font.
    choose(QLocale::English, QStringLiteral("KORVAN"));
    // The version text is shared by the whole program, so it is put back at the end.
    const QString before = System::getInstance()->getZOKStringVersion();
    const QString versions[] = {QStringLiteral("2.2.5322_64-bit"), QStringLiteral("2.10.12345_64-bit (test)")};
    for (const QString& version : versions) {
        SCOPED_TRACE(version.toStdString());
        // Has to be set before the splash is made, as the new window is checked for this text
        // straight away.
        System::getInstance()->setZOKStringVersion(version);
        FrameProgramStart splash;
        QLabel* caption = label(splash, "label_2");
        QLabel* shown = label(splash, "label_version");
        ASSERT_TRUE(caption && shown);
        EXPECT_EQ(shown->text(), version);
        // The room needed is measured with each label's own font, so the check holds for whatever
        // interface font the system has.
        for (QLabel* line : {caption, shown}) {
            const QFontMetrics metrics(line->font());
            EXPECT_GE(line->width(), metrics.horizontalAdvance(line->text())) << line->objectName().toStdString();
            EXPECT_GE(line->height(), metrics.height()) << line->objectName().toStdString();
            // QRect::right() is x + width - 1, so the last column inside the 700 wide window is
            // 699.
            EXPECT_LE(line->geometry().right(), splash.width() - 1) << line->objectName().toStdString();
        }
        // Measures where the caption's text ends, not its label, which may be wider than the text.
        const int captionEnd = caption->x() + QFontMetrics(caption->font()).horizontalAdvance(caption->text());
        EXPECT_GT(shown->x(), captionEnd) << "the version does not run into its caption";
        EXPECT_EQ(shown->geometry().center().y(), caption->geometry().center().y()) << "one line";
    }
    System::getInstance()->setZOKStringVersion(before);
}

TEST_F(Splash, StartPictureFollowsLanguageAndProvider)
{
    const QStringList polish = QDir(QStringLiteral(":/loader/pl")).entryList(QDir::Files, QDir::Name);
    // Guards the table below: with no Polish pictures found, the list of allowed ones would be
    // empty.
    ASSERT_EQ(polish.size(), 18);
    QList<QImage> polishPictures;
    for (const QString& name : polish)
        polishPictures << resourceImage(QStringLiteral(":/loader/pl/") + name);
    const QImage brux = resourceImage(QStringLiteral(":/loader/brux/1.png"));
    const QImage fallback = resourceImage(QStringLiteral(":/loader/pl/g3.png"));
    ASSERT_FALSE(brux.isNull());
    ASSERT_FALSE(fallback.isNull());

    struct Case
    {
        QLocale::Language language;
        const char* provider;
        // The pictures any of which may appear: all 18 for Polish, a single one in the other
        // cases.
        QList<QImage> allowed;
    };
    // The BRUX provider decides before the language, so Polish and German both get its picture.
    // With KORVAN only Polish has pictures of its own; English, German and Russian fall back to
    // g3.png.
    const QList<Case> cases = {
        {QLocale::Polish, "KORVAN", polishPictures}, {QLocale::Polish, "BRUX", {brux}},
        {QLocale::German, "BRUX", {brux}},           {QLocale::English, "KORVAN", {fallback}},
        {QLocale::German, "KORVAN", {fallback}},     {QLocale::Russian, "KORVAN", {fallback}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QLocale::languageToString(c.language).toStdString() + " " + c.provider);
        choose(c.language, QString::fromLatin1(c.provider));
        // Polish starts pick among several pictures, so one start alone could show an allowed one
        // by luck.
        for (int start = 0; start < 5; ++start) {
            FrameProgramStart splash;
            ASSERT_TRUE(label(splash, "label_hint"));
            EXPECT_TRUE(c.allowed.contains(image(label(splash, "label_hint")->pixmap())));
        }
    }
}

// The program reads the splash's pictures ahead on another thread while its application object starts:
// the splash made then shows what one that reads its pictures itself shows, with the form's start picture
// or one of the language's own.
TEST_F(Splash, PicturesReadAheadAreThoseASplashReadsItself)
{
    for (const QLocale::Language language : {QLocale::English, QLocale::Polish}) {
        SCOPED_TRACE(QLocale::languageToString(language).toStdString());
        choose(language, QStringLiteral("KORVAN"));
        // Indexed by ahead: 0 for a splash that reads its pictures itself, 1 for one that finds
        // them read ahead. The images are kept because each splash is gone before the comparison.
        QList<QImage> shown[2];
        for (const bool ahead : {false, true}) {
            if (ahead)
                FrameProgramStart::startReadingPictures();
            // The same seed before both splashes makes the Polish choice fall on the same picture.
            // Without it the two lists could differ for no fault of the reading ahead.
            std::srand(4711);
            FrameProgramStart splash;
            for (const char* name : {"labelImage", "label_hint"}) {
                ASSERT_TRUE(label(splash, name));
                shown[ahead] << image(label(splash, name)->pixmap());
            }
        }
        EXPECT_EQ(shown[true], shown[false]);
        // Each list holds the background first and the start picture last, in the order of the
        // names in the loop above.
        EXPECT_EQ(shown[true].first(), resourceImage(QStringLiteral(":/icons/img/header.png")));
        if (language == QLocale::English)
            EXPECT_EQ(shown[true].last(), resourceImage(QStringLiteral(":/loader/pl/g3.png")));
    }
}

TEST_F(Splash, PolishStartsShowDifferentPictures)
{
    choose(QLocale::Polish, QStringLiteral("KORVAN"));
    // A fixed seed gives the same row of choices on each run with the same C library.
    std::srand(28105);
    QSet<QByteArray> seen;
    for (int start = 0; start < 30; ++start) {
        FrameProgramStart splash;
        const QImage shown = image(label(splash, "label_hint")->pixmap());
        // Copies the raw pixels, as shown ends with the round, so the set counts different
        // pictures.
        seen.insert(QByteArray(reinterpret_cast<const char*>(shown.constBits()), int(shown.sizeInBytes())));
    }
    // Far below the 18 pictures available, since 30 random choices will repeat some of them.
    EXPECT_GE(seen.size(), 5);
}

TEST_F(Splash, StepTextIsPaintedWhileTheThreadIsBusy)
{
    FrameProgramStart splash;
    splash.show();
    // Qt paints a window only once it is exposed; without the wait no paint event could be seen.
    ZOK_TRY_VERIFY(splash.windowHandle() && splash.windowHandle()->isExposed(), 10000);
    QLabel* task = label(splash, "label_TaskInfo");
    ASSERT_TRUE(task);

    // Notes the label's text at the moment of each paint event. Looking at the text afterwards
    // would not show that it was ever drawn.
    struct PaintWatch : QObject
    {
        QLabel* watched = nullptr;
        QStringList painted;
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (object == watched && event->type() == QEvent::Paint)
                painted << watched->text();
            // False lets the event go on to the label, which still has to paint itself.
            return false;
        }
    } watch;
    watch.watched = task;
    task->installEventFilter(&watch);
    bool posted = false;
    // A timer of 0 ms fires only when events are processed. As the test does not do so itself,
    // posted can become true only inside the report below.
    QTimer::singleShot(0, &splash, [&posted] { posted = true; });

    // No return to the event loop between the report and the checks: the thread is busy.
    splash.slotSetCurrentDescription(QStringLiteral("Loading libraries"));

    EXPECT_EQ(splash.getCurrentDescription(), QStringLiteral("Loading libraries"));
    // Set as a plain text change, the line would be painted at the next return to the event loop;
    // finding it here shows that the report itself had it painted.
    EXPECT_TRUE(watch.painted.contains(QStringLiteral("Loading libraries")));
    EXPECT_TRUE(posted) << "pending events are processed during the report";
    task->removeEventFilter(&watch);
}

} // namespace
