#include "gui/frames/userguideviewer.h"

#include "system/system.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

QString UserGuideViewer::installedGuidePath()
{
    // A process that did not tell System its executable (a test program) is in the folder of its own.
    QString folder = System::getInstance()->getExecuteDirPath();
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    return QDir(folder).filePath(QStringLiteral("doc/user-guide.md"));
}

UserGuideViewer::UserGuideViewer(const QString& guidePath, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UserGuideViewer"));
    setWindowTitle(tr("User guide"));
    resize(820, 680);

    view = new QTextBrowser(this);
    view->setObjectName(QStringLiteral("textBrowserGuide"));
    view->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view);
    layout->addWidget(buttons);

    const QFileInfo file(guidePath);
    if (file.isFile() && file.isReadable()) {
        // Pictures and further pages of the guide are found beside it.
        view->setSearchPaths({file.absolutePath()});
        view->setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::MarkdownResource);
        loaded = !view->document()->isEmpty();
    }
}
