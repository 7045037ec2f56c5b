#pragma once

// Sheet template files for the sheet settings tests: written as the program saves a sheet as a
// template (a sheet of type 1 stored by the template container), plus damaged copies of their bytes.

#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "io/files/zokfile.h"
#include "testsupport/settingsscope.h"

#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace templatefiles {

/// The system and the user template folders pointed at two fresh folders for the test's lifetime.
class TemplateFolders
{
public:
    TemplateFolders()
    {
        QDir(root.path()).mkpath(QStringLiteral("system"));
        QDir(root.path()).mkpath(QStringLiteral("user"));
        settings.set(QStringLiteral("Sheet.Default template directory"), systemFolder());
        settings.set(QStringLiteral("Sheet.Default template user directory"), userFolder());
    }

    QString systemFolder() const { return root.filePath(QStringLiteral("system")); }
    QString userFolder() const { return root.filePath(QStringLiteral("user")); }
    QString userPath(const QString& fileName) const { return QDir(userFolder()).filePath(fileName); }

private:
    QTemporaryDir root;
    zoktest::SettingsScope settings;
};

/// Saves a named sheet of the paper format and orientation as a template at path (a text on it so
/// that the body is more than a head); returns the file's bytes.
inline QByteArray saveTemplate(const QString& path, const QString& sheetName, int paperFormat = 0, int orientation = 0,
                               Project* project = nullptr)
{
    auto sheet = std::make_shared<Sheet>(project, paperFormat);
    sheet->setPaperOrientation(orientation);
    sheet->setSheetName(sheetName);
    sheet->addComponent(std::make_shared<TextSheet>(QStringLiteral("title block"), QFont(QStringLiteral("Arial"), 10),
                                                    QColor(Qt::black)));
    sheet->setType(1);
    auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    EXPECT_EQ(
        file->write(path, std::shared_ptr<Serializable>(sheet), BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS), 0);
    EXPECT_TRUE(file->getStatus() & BaseFile::STATUS_COMPLETE) << file->getErrorString().toStdString();
    QFile written(path);
    EXPECT_TRUE(written.open(QIODevice::ReadOnly));
    return written.readAll();
}

/// A named stored sheet as the template container hands it over (a head, the name and nothing else).
inline QByteArray sheetBody(const QString& name)
{
    Sheet sheet(nullptr, 0);
    sheet.setSheetName(name);
    sheet.setType(1);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    sheet.serialize(out);
    return bytes;
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace templatefiles
