// Every icon the forms and sources of the widgets name is compiled into the library and loads at
// its drawn size. The sources are read at test time, so an icon added to a form without its file
// fails here rather than showing an empty button.
#include <QDirIterator>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

struct NamedIcon
{
    QString path;
    QString source;
};

// The icon resource paths (":/icons/..." or ":icons/...") named by the .ui, .cpp and .h files
// below the widgets folder, leaving out the tests; each with the first file naming it.
QList<NamedIcon> iconsNamedInSources()
{
    static const QRegularExpression iconPath(QStringLiteral(R"(:/?icons/[A-Za-z0-9_./-]+\.png)"));
    const QString root = QStringLiteral(ZOK_GADGETS_SOURCE_DIR);
    QList<NamedIcon> found;
    QSet<QString> seen;
    QDirIterator it(root, {QStringLiteral("*.ui"), QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.mid(root.size()).contains(QStringLiteral("/tests/"))) {
            continue;
        }
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << file.toStdString();
            continue;
        }
        const QString text = QString::fromUtf8(source.readAll());
        auto matches = iconPath.globalMatch(text);
        while (matches.hasNext()) {
            const QString path = matches.next().captured(0);
            if (!seen.contains(path)) {
                seen.insert(path);
                found.append({path, file.mid(root.size() + 1)});
            }
        }
    }
    return found;
}

// The text of every resource file (.qrc) of the widgets, one after the other.
QString compiledResourceFiles(const QString& folder)
{
    QString text;
    QDirIterator it(folder, {QStringLiteral("*.qrc")}, QDir::Files);
    while (it.hasNext()) {
        QFile qrc(it.next());
        if (qrc.open(QIODevice::ReadOnly)) {
            text += QString::fromUtf8(qrc.readAll());
        }
    }
    return text;
}

} // namespace

TEST(GadgetsDialogIcons, everyIconNamedByTheWidgetSourcesLoadsAt24Pixels)
{
    const QList<NamedIcon> named = iconsNamedInSources();

    // The scan must see the dialogs' buttons and menus, else it proves nothing.
    QSet<QString> paths;
    for (const NamedIcon& icon : named) {
        paths.insert(icon.path);
    }
    for (const char* expected : {
             ":/icons/img/ico/add_composition_to_project_from_library.png", // drop options
             ":/icons/img/ico/add_new_row.png",                             // zone list
             ":/icons/img/ico/remove_row.png",
             ":/icons/img/ico/decrease_icon_size.png", // file browser
             ":/icons/img/ico/increase_icon_size.png", ":/icons/img/ico/projects_dir.png",
             ":/icons/img/ico/open.png", // file browser menu
             ":/icons/img/ico/project_open_composition.png",
             ":/icons/img/ico/electric_symbols.png", // symbol chooser
             ":/icons/img/ico/file_export.png",      // CSV options
             ":icons/img/ico/a_left.png",            // text editor, written without the slash
         }) {
        EXPECT_TRUE(paths.contains(QString::fromLatin1(expected))) << "not found in the sources: " << expected;
    }

    // Pictures a library below this one compiles in and these widgets reuse. This library must not
    // hold a second picture under the same path: which copy the application got would depend on
    // the order the libraries register their resources.
    const QSet<QString> ownedByLowerLibraries = {
        QStringLiteral(":/icons/img/ico/project/Composition.png"), // the designer's 16-pixel tree box
        QStringLiteral(":/icons/img/ico/www_qr_code.png"),         // the sheet's QR placeholder
    };
    const QString resources = QStringLiteral(ZOK_GADGETS_SOURCE_DIR "/resources/");
    const QString listed = compiledResourceFiles(resources);

    for (const NamedIcon& icon : named) {
        const std::string where = icon.path.toStdString() + " (named in " + icon.source.toStdString() + ")";
        const QImage image(icon.path);
        ASSERT_FALSE(image.isNull()) << where;
        EXPECT_FALSE(QIcon(icon.path).pixmap(24, 24).isNull()) << where;
        const QString relative = icon.path.mid(icon.path.indexOf(QStringLiteral("icons/")) + 6);
        if (ownedByLowerLibraries.contains(icon.path)) {
            EXPECT_FALSE(listed.contains(QStringLiteral("<file>") + relative + QStringLiteral("</file>")))
                << where << " is compiled in twice, by a lower library and by the widgets";
            continue;
        }
        EXPECT_EQ(image.size(), QSize(24, 24)) << where;
        EXPECT_EQ(QIcon(icon.path).pixmap(24, 24).size(), QSize(24, 24)) << where;

        // This library holds its own drawn copy, listed in one of its resource files.
        EXPECT_TRUE(listed.contains(QStringLiteral("<file>") + relative + QStringLiteral("</file>")))
            << where << " is listed in no resource file of the widgets";
        const QImage own(resources + relative);
        ASSERT_FALSE(own.isNull()) << where << " has no file under gui/widgets/resources";
        EXPECT_EQ(own.size(), QSize(24, 24)) << where;
        EXPECT_TRUE(own.hasAlphaChannel()) << where;
    }
}
