#pragma once

// Fixtures of the sample-solutions tests: a program folder of their own with a "solutions" folder,
// the Polish interface the installed solutions need, solution sub-folders and an SQLite index written
// by Python's sqlite3 module.

#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"
#include "system/userinfo.h"
#include "testsupport/settingsscope.h"

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace solutionstest {

/// The program seems to run from a fresh folder while the scope lives; its "solutions" folder is made
/// on request.
class ProgramFolder
{
public:
    ProgramFolder() : saved(QFile::encodeName(System::getInstance()->getExecuteFilePath()))
    {
        System::getInstance()->initialize(QFile::encodeName(dir.path() + QStringLiteral("/ZOK2")).constData());
    }
    ~ProgramFolder() { System::getInstance()->initialize(saved.constData()); }
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    QString path() const { return dir.path(); }
    QString solutions() const { return dir.path() + QStringLiteral("/solutions"); }
    QString makeSolutions() const
    {
        QDir(dir.path()).mkpath(QStringLiteral("solutions"));
        return solutions();
    }

private:
    QTemporaryDir dir;
    QByteArray saved;
};

/// Error boxes of the explorers are raised through the message singleton, which the main window makes.
inline void ensureUserInfo()
{
    if (!UserInfo::isInitialized())
        UserInfo::initInstance(nullptr);
}

/// The interface language for one scope; English comes back at its end.
class InterfaceLanguage
{
public:
    explicit InterfaceLanguage(QLocale::Language language) { choose(language); }
    ~InterfaceLanguage() { choose(QLocale::English); }
    InterfaceLanguage(const InterfaceLanguage&) = delete;
    InterfaceLanguage& operator=(const InterfaceLanguage&) = delete;

private:
    void choose(QLocale::Language language)
    {
        const QString key = QStringLiteral("Environment/Language");
        SelectionList list = Settings::getInstance()->getValue(key).value<SelectionList>();
        list.setCurrent(language);
        settings.set(key, QVariant::fromValue(list));
        System::getInstance()->initLocale();
    }

    zoktest::SettingsScope settings;
};

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

inline void writePicture(const QString& path, const QColor& colour = Qt::red, const QSize& size = QSize(64, 48))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QDir().mkpath(QFileInfo(path).absolutePath());
    ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
}

/// A solution sub-folder with a project file, metadata (as given) and, optionally, pictures.
inline void makeSolution(const QString& solutions, const QString& folder, const QByteArray& metadata,
                         bool project = true)
{
    const QString dir = solutions + QLatin1Char('/') + folder;
    QDir().mkpath(dir);
    if (project)
        writeFile(dir + QStringLiteral("/project.ykp"), "project of " + folder.toUtf8());
    if (!metadata.isNull())
        writeFile(dir + QStringLiteral("/metadata.txt"), metadata);
}

/// Runs the SQL script through Python's sqlite3 module into the database file.
inline bool writeDatabase(const QString& path, const QByteArray& script)
{
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"),
                                             QStringLiteral("import sqlite3, sys\n"
                                                            "c = sqlite3.connect(sys.argv[1])\n"
                                                            "c.executescript(sys.stdin.read())\n"
                                                            "c.commit()\n"
                                                            "c.close()\n"),
                                             path});
    if (!python.waitForStarted(30000))
        return false;
    python.write(script);
    python.closeWriteChannel();
    if (!python.waitForFinished(60000))
        return false;
    if (python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

/// The tables of "metadata.db".
inline QByteArray schema()
{
    return "CREATE TABLE Project (server_id INTEGER, name TEXT, url TEXT, sheet_name TEXT, project_file_path TEXT,"
           " published_date TEXT, thumbnail_3D_path TEXT, thumbnail_electric_path TEXT, thumbnail_sheet_path TEXT);\n"
           "CREATE TABLE Category (id INTEGER PRIMARY KEY, data INTEGER, name TEXT);\n"
           "CREATE TABLE ProjectCategory (server_id_project INTEGER, id_category INTEGER);\n"
           "CREATE TABLE AttributeName (id INTEGER PRIMARY KEY, data INTEGER, name TEXT);\n"
           "CREATE TABLE AttributeValue (id INTEGER PRIMARY KEY, id_attribute_name INTEGER, data INTEGER, value "
           "TEXT);\n"
           "CREATE TABLE ProjectAttribute (server_id_project INTEGER, id_attribute_value INTEGER);\n";
}

/// An INSERT of one project whose files lie in the folder "p<id>" below the solutions folder.
inline QByteArray projectRow(int id, const QString& name, const QString& sheet = QStringLiteral("Sheet"))
{
    QString quotedName = name;
    quotedName.replace(QLatin1Char('\''), QStringLiteral("''"));
    QString quotedSheet = sheet;
    quotedSheet.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("INSERT INTO Project VALUES (%1, '%2', 'u/%1', '%3', 'p%1/project.ykp', '2021-03-0%4',"
                          " 'p%1/thumb_3d.png', 'p%1/thumb_electric.png', 'p%1/thumb_sheet.png');\n")
        .arg(id)
        .arg(quotedName, quotedSheet)
        .arg(id % 9 + 1)
        .toUtf8();
}

} // namespace solutionstest
