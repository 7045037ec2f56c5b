// Every icon path the editors and tool panels of this library use loads.
#include "gui/toolbox/component/crotate.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

TEST(WorkpanesIcons, everyResourcePathLoads)
{
    // Ties the test to the library, whose load registers the resources.
    CRotate rotate(nullptr, 0, 1);
    for (const char* path : {":/icons/img/ico/rotate_right.png", ":/icons/img/ico/rotate_left.png",
                             ":/icons/img/ico/zoom_hundred_percent.png", ":icons/img/ico/a_left.png",
                             // the buttons of the tool-panel frame
                             ":/icons/img/ico/save.png", ":/icons/img/ico/close.png", ":/icons/img/ico/ok.png",
                             ":/icons/img/ico/cancel.png"}) {
        EXPECT_FALSE(QImage(QString::fromLatin1(path)).isNull()) << path;
        EXPECT_FALSE(QIcon(QString::fromLatin1(path)).pixmap(24, 24).isNull()) << path;
    }
}

// ---- every icon the tool panels name ----------------------------------------------------------------
// The forms and sources of the tool panels are read at test time, so a button icon named in a form
// without its picture in a resource file fails here rather than showing an empty button.

namespace {

// The sources of this library: the folder above the tests' data folder.
QString workpanesSourceDir()
{
    return QDir::cleanPath(QStringLiteral(ZOK_TEST_DATA_DIR "/../.."));
}

struct NamedIcon
{
    QString path;   // as written, ":/icons/..." or ":icons/..."
    QString source; // the first file naming it, relative to the library folder
};

// The icon resource paths named by the .ui, .cpp and .h files of the library, leaving out the tests.
QList<NamedIcon> iconsNamedByToolPanels()
{
    static const QRegularExpression iconPath(QStringLiteral(R"(:/?icons/[A-Za-z0-9_./-]+\.png)"));
    const QString root = workpanesSourceDir();
    QList<NamedIcon> found;
    QSet<QString> seen;
    QDirIterator it(root, {QStringLiteral("*.ui"), QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = file.mid(root.size() + 1);
        if (relative.startsWith(QStringLiteral("tests/"))) {
            continue;
        }
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << file.toStdString();
            continue;
        }
        auto matches = iconPath.globalMatch(QString::fromUtf8(source.readAll()));
        while (matches.hasNext()) {
            const QString path = matches.next().captured(0);
            if (!seen.contains(path)) {
                seen.insert(path);
                found.append({path, relative});
            }
        }
    }
    return found;
}

// The files ("img/ico/x.png") listed under the "/icons" prefix by the .qrc files below folder, each with
// the resource file listing it; folders named build* and hidden folders are left out.
QHash<QString, QStringList> iconFilesListedBelow(const QString& folder)
{
    static const QRegularExpression listedFile(QStringLiteral(R"(<file>([^<]+)</file>)"));
    QHash<QString, QStringList> listed;
    QDirIterator top(folder, QDir::Dirs | QDir::NoDotAndDotDot);
    while (top.hasNext()) {
        const QString dir = top.next();
        if (top.fileName().startsWith(QLatin1Char('.')) || top.fileName().startsWith(QStringLiteral("build"))) {
            continue;
        }
        QDirIterator it(dir, {QStringLiteral("*.qrc")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile qrc(it.next());
            if (!qrc.open(QIODevice::ReadOnly)) {
                continue;
            }
            const QString text = QString::fromUtf8(qrc.readAll());
            if (!text.contains(QStringLiteral("prefix=\"/icons\""))) {
                continue;
            }
            auto matches = listedFile.globalMatch(text);
            while (matches.hasNext()) {
                listed[matches.next().captured(1)].append(QDir(folder).relativeFilePath(qrc.fileName()));
            }
        }
    }
    return listed;
}

} // namespace

TEST(WorkpanesIcons, everyIconNamedByTheToolPanelsLoadsAt24Pixels)
{
    CRotate rotate(nullptr, 0, 1); // ties the test to the library, whose load registers the resources
    const QList<NamedIcon> named = iconsNamedByToolPanels();

    // The scan must see the buttons of the permanent panels and the operations, else it proves nothing.
    QSet<QString> paths;
    for (const NamedIcon& icon : named) {
        paths.insert(icon.path);
    }
    for (const char* expected : {
             ":/icons/img/ico/add_sheet.png",                                // sheet and scheme panels
             ":/icons/img/ico/print.png",                                    // export table panel
             ":/icons/img/ico/composition_operation_rotate.png",             // 3D model panel
             ":/icons/img/ico/resizing_zones_X.png",                         // resizing zone editor
             ":/icons/img/ico/view_next_project_tab.png",                    // project tabs
             ":/icons/img/ico/rotate_right.png", ":/icons/img/ico/save.png", // older editors and frame
         }) {
        EXPECT_TRUE(paths.contains(QString::fromLatin1(expected))) << "not found in the sources: " << expected;
    }

    const QString own = workpanesSourceDir() + QStringLiteral("/resources/");
    const QHash<QString, QStringList> listed =
        iconFilesListedBelow(QDir::cleanPath(workpanesSourceDir() + QStringLiteral("/../..")));
    for (const NamedIcon& icon : named) {
        const std::string where = icon.path.toStdString() + " (named in " + icon.source.toStdString() + ")";
        const QImage image(icon.path);
        EXPECT_FALSE(image.isNull()) << where << " does not load";
        EXPECT_FALSE(QIcon(icon.path).pixmap(24, 24).isNull()) << where;

        // One resource file of the whole tree holds the picture: two libraries compiling the same path
        // in would leave the application with whichever registered last.
        const QString relative = icon.path.mid(icon.path.indexOf(QStringLiteral("icons/")) + 6);
        const QStringList holders = listed.value(relative);
        EXPECT_EQ(holders.size(), 1) << where << " is listed by " << holders.join(QStringLiteral(", ")).toStdString();
        if (holders.size() == 1 && holders.first().startsWith(QStringLiteral("gui/toolbox/"))) {
            const QImage file(own + relative);
            ASSERT_FALSE(file.isNull()) << where << " has no file under gui/toolbox/resources";
            EXPECT_EQ(file.size(), QSize(24, 24)) << where;
            EXPECT_TRUE(file.hasAlphaChannel()) << where;
            EXPECT_EQ(image.size(), QSize(24, 24)) << where;
        }
    }
}
