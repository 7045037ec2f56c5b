#pragma once

// Fixtures of the save and quit tests: a window with projects (projecttest::ProjectWindow), every
// message box answered and recorded by a rule of the test, the save dialogs answered with a chosen
// file (recording what they proposed), a sandbox folder, and the read-back of written files.

#include "gui/frames/tests/mainframeprojectsupport.h"
#include "gui/frames/tests/mainframetestsupport.h"

#include "core/model/projects/pguid.h"
#include "gui/widgets/messagetip.h"
#include "gui/widgets/statustip.h"
#include "gui/widgets/tipframe.h"
#include "io/files/zokfile.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typeint.h"
#include "testsupport/modalanswerer.h"
#include "testsupport/testenv.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTimer>

#include <functional>
#include <memory>

namespace savetest {

/// Reaches the window's protected quit.
struct QuitAccess : MainFrame
{
    static bool call(MainFrame* frame, bool noFinalQuestion)
    {
        bool (MainFrame::*quitMember)(bool) = &QuitAccess::quit;
        return (frame->*quitMember)(noFinalQuestion);
    }
};

/// What one save dialog showed before it was answered.
struct SeenDialog
{
    QString title;
    QString proposed; // the file the dialog had selected when it appeared
    QStringList filters;
};

/// Answers every modal file dialog: with the next path of the queue (or cancels when the queue is
/// empty or the path is empty). Records what each dialog proposed.
class SaveDialogAnswerer
{
public:
    SaveDialogAnswerer()
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start();
    }

    QStringList answers;
    QList<SeenDialog> seen;

private:
    void poll()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        SeenDialog record;
        record.title = dialog->windowTitle();
        const QStringList selected = dialog->selectedFiles();
        record.proposed = selected.isEmpty() ? QString() : selected.first();
        record.filters = dialog->nameFilters();
        seen << record;
        const QString path = answers.isEmpty() ? QString() : answers.takeFirst();
        if (path.isEmpty()) {
            static_cast<QDialog*>(dialog)->reject();
            return;
        }
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    }

    QTimer timer;
};

/// A read-back of a written project file.
struct ReadBack
{
    bool ok = false;
    int type = -1;
    ProjectPtr project;
    std::shared_ptr<ProjectHeaderData> header;
    std::shared_ptr<ComplexProjectHeaderData> complexHeader;
};

inline ReadBack readProject(const QString& path)
{
    ReadBack result;
    const int type = ZOKFile::getProjectType(path);
    auto file = std::make_shared<ZOKFile>(type == 1 ? ZOKFile::ComplexProjectFile : ZOKFile::ProjectFile);
    if (file->read(path, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) != 0 ||
        !(file->getStatus() & BaseFile::STATUS_COMPLETE))
        return result;
    result.type = int(file->getFileType());
    result.header = file->getProjectHeaderData();
    result.complexHeader = file->getComplexProjectHeaderData();
    if (type == 1)
        result.project = std::make_shared<ComplexProject>();
    else
        result.project = std::make_shared<SwitchboardProject>();
    std::unique_ptr<QDataStream> in(file->getDataStreamToRead());
    result.project->deserialize(*in, file->getFileFormatVersion());
    result.ok = in->status() == QDataStream::Ok;
    return result;
}

/// The texts of the status-bar messages shown so far.
inline QStringList tipTexts(MainFrame* frame)
{
    QStringList texts;
    if (StatusTip* tip = frame->getStatusTip())
        for (MessageTip* row : tip->getTipFrame()->getMessages())
            for (QLabel* label : row->findChildren<QLabel*>())
                texts << label->text();
    return texts;
}

/// A window with projects, the answering of its boxes and dialogs, and a sandbox folder.
class SaveFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
        settings.set("LAST OPENED PROJECTS", QStringList());
        settings.set("SETTING_PROJECT_DIR", QString());
        settings.set("SETTING_COMPOSITION_DIR", QString());
        settings.set("Project/Save thumbnails when saving project", false);
        settings.restoreLater(QStringLiteral("Project/Renaming project when saving file"));
        settings.restoreLater(QStringLiteral("MainFrame.state"));
        settings.restoreLater(QStringLiteral("MainFrame.geometry"));
        settings.restoreLater(QStringLiteral("MainFrame.Library.Splitter.State"));
        folder = zoktest::sandboxRoot() + QStringLiteral("/save-") +
                 QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name());
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        window = std::make_unique<projecttest::ProjectWindow>();
    }

    void TearDown() override
    {
        ZOK_TRY_VERIFY(BaseFile::getFilesToWriteInWorking().isEmpty(), 30000);
        window.reset();
        // A quit that went through marks the program as ending, which stops every later command.
        System::setProgramRunning(true);
    }

    MainFrame* frame() const { return window->get(); }

    QString path(const QString& name) const { return folder + QLatin1Char('/') + name; }

    /// A regular file standing where a folder is expected: writes below it fail for anyone.
    QString fileAsFolder() const
    {
        const QString blocker = path(QStringLiteral("not-a-folder"));
        QFile file(blocker);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        return blocker;
    }

    /// A switchboard project with a tab, changed, with that file (none when empty).
    std::shared_ptr<SwitchboardProject> changedProject(const QString& name, const QString& file = QString())
    {
        auto project = std::make_shared<SwitchboardProject>();
        project->setProjectName(name);
        if (!file.isEmpty())
            project->setFilePath(file);
        window->tab(project);
        window->makeCurrent(project, nullptr);
        project->updateChangedFlag(Project::CHANGED_3D_VIEW);
        return project;
    }

    static QStringList lastOpened()
    {
        return Settings::getInstance()->getValue(QStringLiteral("LAST OPENED PROJECTS")).toStringList();
    }

    static void setRenaming(int choice)
    {
        const QString key = QStringLiteral("Project/Renaming project when saving file");
        QVariant value = Settings::getInstance()->getValue(key);
        if (value.userType() == qMetaTypeId<SelectionList>()) {
            SelectionList list = value.value<SelectionList>();
            list.setCurrent(choice);
            value = QVariant::fromValue(list);
        } else {
            value = choice;
        }
        Settings::getInstance()->setValue(key, value);
    }

    void setThumbnailSize(int width, int height)
    {
        for (const auto& entry : {std::make_pair("Project/Thumbnail project width", width),
                                  std::make_pair("Project/Thumbnail project height", height)}) {
            TypeInt value = Settings::getInstance()->getValue(QString::fromLatin1(entry.first)).value<TypeInt>();
            value.setValue(entry.second);
            settings.set(entry.first, QVariant::fromValue(value));
        }
    }

    static int renaming()
    {
        const QVariant value =
            Settings::getInstance()->getValue(QStringLiteral("Project/Renaming project when saving file"));
        return value.userType() == qMetaTypeId<SelectionList>() ? value.value<SelectionList>().getCurrent()
                                                                : value.toInt();
    }

    /// How message boxes are answered (Ok by default).
    std::function<void(QMessageBox*)> answer = zoktest::ModalAnswerer::clickButton(QMessageBox::Ok);

    mainframetest::SettingsScope settings;
    QString folder;
    zoktest::ModalAnswerer boxes{[this](QMessageBox* box) { answer(box); }};
    SaveDialogAnswerer dialogs;
    std::unique_ptr<projecttest::ProjectWindow> window;
};

} // namespace savetest
