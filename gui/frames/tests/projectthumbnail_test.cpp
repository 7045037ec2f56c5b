// The project thumbnail button: the size text, and what the button shows of project, complex-project,
// foreign, damaged and deleted files, read from the header without opening the project.
#include "gui/frames/projectthumbnail.h"
#include "io/files/zokfile.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"
#include "testsupport/testenv.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <limits>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Day and month differ, so a swapped order shows in the date texts. The seconds are set but appear
// in none of the expected texts.
const QDateTime CREATED(QDate(2026, 3, 4), QTime(5, 6, 7));

/// Writes a container of the type whose header carries the name, CREATED and a one-colour picture.
bool writeProject(ZOKFile::Type type, const QString& path, const QString& name, QColor colour)
{
    // One flat colour lets a single pixel identify the picture later.
    QImage picture(64, 64, QImage::Format_ARGB32);
    picture.fill(colour);
    auto file = std::make_shared<ZOKFile>(type);
    // The two kinds of project have separate header classes and setters, though the fields filled
    // here have the same names.
    if (type == ZOKFile::ProjectFile) {
        auto header = std::make_shared<ProjectHeaderData>();
        header->thumbnail = picture;
        header->name = name;
        header->creationDate = CREATED;
        file->setProjectHeaderData(header);
    } else {
        auto header = std::make_shared<ComplexProjectHeaderData>();
        header->thumbnail = picture;
        header->name = name;
        header->creationDate = CREATED;
        file->setComplexProjectHeaderData(header);
    }
    // The synchronous option means the file is complete on return, so a button can read it at
    // once. Zero is the result for success.
    return file->write(path, QByteArray("body"), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) == 0;
}

// A missing label gives a text that names it, so a comparison fails readably instead of following
// a null pointer.
QString label(const ProjectThumbnail& button, const char* name)
{
    auto* found = button.findChild<QLabel*>(QString::fromLatin1(name));
    return found ? found->text() : QStringLiteral("<no label %1>").arg(QString::fromLatin1(name));
}

} // namespace

TEST(ProjectThumbnail, SizeTextDividesWhileAboveOneKibibyte)
{
    // The 64-bit type matters: 5 * GiB and the larger products do not fit in 32 bits.
    constexpr qint64 KiB = 1024;
    constexpr qint64 MiB = KiB * KiB;
    constexpr qint64 GiB = MiB * KiB;
    constexpr qint64 TiB = GiB * KiB;
    struct Case
    {
        qint64 bytes;
        const char* text;
    };
    // Division goes on only while the value is above 1024, and remainders are dropped. So 1024
    // stays in bytes, 1536 gives 1 KB, and 10 MiB + 1 becomes 10240 KB and then 10 MB. TB is the
    // last unit: 1024 TiB still fits, while 1025 TiB is above the limit after the last division
    // and gives "-1".
    const Case cases[] = {
        {0, "0 B"},        {1023, "1023 B"},        {1024, "1024 B"},   {1025, "1 KB"},
        {1536, "1 KB"},    {2048, "2 KB"},          {3 * MiB, "3 MB"},  {10 * MiB + 1, "10 MB"},
        {5 * GiB, "5 GB"}, {1024 * TiB, "1024 TB"}, {1025 * TiB, "-1"}, {std::numeric_limits<qint64>::max(), "-1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProjectThumbnail::sizeText(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
}

TEST(ProjectThumbnail, ShowsTheHeaderOfProjectFilesAndPlaceholdersOtherwise)
{
    QTemporaryDir dir(zoktest::sandboxRoot() + QStringLiteral("/thumbnail-XXXXXX"));
    const QString project = dir.filePath(QStringLiteral("board.ykp"));
    const QString complex = dir.filePath(QStringLiteral("site.ydp"));
    const QString upperCase = dir.filePath(QStringLiteral("SITE2.YDP"));
    const QString foreign = dir.filePath(QStringLiteral("notes.txt"));
    const QString damaged = dir.filePath(QStringLiteral("broken.ykp"));
    ASSERT_TRUE(writeProject(ZOKFile::ProjectFile, project, QStringLiteral("Rozdzielnica RG-1"), Qt::red));
    ASSERT_TRUE(writeProject(ZOKFile::ComplexProjectFile, complex, QStringLiteral("Zakład"), Qt::blue));
    // The file is written under a lower-case name and renamed afterwards, so the test covers
    // reading an upper-case extension, not writing one.
    ASSERT_TRUE(writeProject(ZOKFile::ComplexProjectFile, dir.filePath(QStringLiteral("site2.ydp")),
                             QStringLiteral("Hala"), Qt::green));
    ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("site2.ydp")), upperCase));
    // The same bytes go under a foreign and under a project extension, and both must leave the
    // placeholders. Each QFile closes at the end of its round, so the content is on disk before a
    // button reads it.
    for (const QString& raw : {foreign, damaged}) {
        QFile file(raw);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ZOK2 but nothing else");
    }

    struct Case
    {
        QString path;
        QString name; ///< empty: the placeholders stay
        QColor colour;
    };
    const Case cases[] = {
        {project, QStringLiteral("Rozdzielnica RG-1"), Qt::red},
        {complex, QStringLiteral("Zakład"), Qt::blue},
        {upperCase, QStringLiteral("Hala"), Qt::green},
        {foreign, QString(), QColor()},
        {damaged, QString(), QColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ProjectThumbnail button(c.path);
        // Validity does not depend on a readable header: the foreign and the damaged file count as
        // valid too, unlike a file that is gone.
        EXPECT_TRUE(button.isValid());
        EXPECT_EQ(button.getPath(), c.path);
        EXPECT_EQ(button.objectName(), QStringLiteral("ProjectThumbnail"));
        if (c.name.isEmpty()) {
            EXPECT_EQ(label(button, "thumbnail"), QStringLiteral("miniatura"));
            EXPECT_EQ(label(button, "project_name"), QStringLiteral("Nazwa projektu"));
            EXPECT_EQ(label(button, "date"), QStringLiteral("Data"));
            EXPECT_EQ(label(button, "project_size"), QStringLiteral("Rozmiar"));
            continue;
        }
        EXPECT_EQ(label(button, "project_name"), c.name);
        // The form of the date depends on the interface language, so here it must merely be
        // present; the exact texts are compared further down.
        EXPECT_FALSE(label(button, "date").isEmpty());
        // The container's size is not fixed, so the expected text is computed from the file on
        // disk.
        EXPECT_EQ(label(button, "project_size"), ProjectThumbnail::sizeText(QFileInfo(c.path).size()));
        auto* picture = button.findChild<QLabel*>(QStringLiteral("thumbnail"));
        // pixmap() returns a null pointer for a label without a picture, so this must hold before
        // the next line follows it.
        ASSERT_TRUE(picture && picture->pixmap());
        const QImage shown = picture->pixmap()->toImage();
        // The stored 64 x 64 picture is shown unscaled, and this check also keeps the pixel at 32,
        // 32 inside the image.
        ASSERT_EQ(shown.size(), QSize(64, 64));
        EXPECT_EQ(QColor(shown.pixel(32, 32)), c.colour);
    }

    // The date in the form of the interface's language.
    const QString key = QStringLiteral("Environment/Language");
    const SelectionList saved = Settings::getInstance()->getValue(key).value<SelectionList>();
    // A shared_ptr calls its deleter even for a null pointer, so this one serves as a scope guard.
    // The saved language comes back however the test is left.
    const std::shared_ptr<void> restore(nullptr, [&](void*) {
        Settings::getInstance()->setValue(key, QVariant::fromValue(saved));
        System::getInstance()->initLocale();
    });
    const std::pair<QLocale::Language, const char*> dates[] = {{QLocale::English, "3/4/26 5:06 AM"},
                                                               {QLocale::Polish, "04.03.2026 05:06"},
                                                               {QLocale::German, "04.03.26 05:06"},
                                                               {QLocale::Russian, "04.03.2026 05:06"}};
    for (const auto& date : dates) {
        SelectionList choice = saved;
        choice.setCurrent(date.first);
        Settings::getInstance()->setValue(key, QVariant::fromValue(choice));
        // The locale is set up again after the setting changes and before the button is built,
        // because the button fills in its date text during construction.
        System::getInstance()->initLocale();
        ProjectThumbnail button(project);
        EXPECT_EQ(label(button, "date"), QString::fromLatin1(date.second))
            << QLocale::languageToString(date.first).toStdString();
    }
}

TEST(ProjectThumbnail, AMissingFileGivesAnInvalidButton)
{
    QTemporaryDir dir(zoktest::sandboxRoot() + QStringLiteral("/thumbnail-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("gone.ykp"));
    // The same path first gives a valid button, so the invalid one afterwards can only come from
    // the removal.
    ASSERT_TRUE(writeProject(ZOKFile::ProjectFile, path, QStringLiteral("Gone"), Qt::red));
    ASSERT_TRUE(ProjectThumbnail(path).isValid());
    ASSERT_TRUE(QFile::remove(path));
    ProjectThumbnail button(path);
    EXPECT_FALSE(button.isValid());
    EXPECT_EQ(label(button, "project_name"), QStringLiteral("Nazwa projektu"));
}
