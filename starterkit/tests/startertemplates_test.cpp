// The sheet templates the build installs beside the program (bin/template, a folder per interface
// language): listed by the program's template folders in each language's own words, read back as the new-sheet action
// reads a template file, and a sheet made from one showing its project's parameters in the title block, also after they
// change.

#include "starterkit/startertemplates.h"

#include "command/cmd/projectchangeparameters.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/projectmanager.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/projects/sheetElements/titleblock.h"
#include "core/x/designer/designersheet.h"
#include "io/files/zokfile.h"
#include "system/system.h"
#include "testsupport/interfacelanguage.h"
#include "testsupport/settingsscope.h"
#include "tools/sheet/sheettemplates.h"

#include <gtest/gtest.h>

#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QSet>

using namespace starterkit;

namespace {

/// The template file read as the program reads one: its container, then the sheet in it.
std::shared_ptr<Sheet> readTemplate(const QString& path, Project* project)
{
    auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
    // The synchronous option makes the outcome final before the status is looked at below; the
    // callback has nothing to do and stays empty.
    file->read(
        path, [](std::shared_ptr<BaseFile>) {}, BaseFile::OPTION_SYNCHRONOUS);
    // Completion is one bit of the status, so it is masked out; a finished read of some other file
    // type is refused as well, and null makes the caller's ASSERT_TRUE fail.
    if (!(file->getStatus() & BaseFile::STATUS_COMPLETE) || file->getFileType() != ZOKFile::TemplateFile)
        return nullptr;
    auto sheet = std::make_shared<Sheet>(0);
    // Set before the sheet's data is read; the first test passes null here, the second the project
    // whose parameters the sheet is to show.
    sheet->setParentProject(project);
    std::unique_ptr<QDataStream> stream(file->getDataStreamToRead());
    sheet->deserialize(*stream, file->getFileFormatVersion());
    // Data that ends too early shows in the stream's status, so a half-read sheet does not reach a
    // test.
    return stream->status() == QDataStream::Ok ? sheet : nullptr;
}

/// The shown texts of the sheet's text components.
QSet<QString> textsOf(Sheet& sheet)
{
    // A set answers whether a text is shown, not how often: two components with the same text
    // count once.
    QSet<QString> texts;
    for (const auto& component : *sheet.getComponents())
        if (const auto text = std::dynamic_pointer_cast<TextSheet>(component))
            texts.insert(text->getText());
    return texts;
}

QString programTemplates()
{
    return QStringLiteral(ZOK2_PROGRAM_DIR "/template");
}

/// The English template of the kind (the language of a test process, which installs no translation).
QString templatePath(const SheetTemplateKind& kind)
{
    return QDir(programTemplates() + QStringLiteral("/EN")).absoluteFilePath(kind.fileName());
}

TEST(StarterTemplates, eachInterfaceLanguageListsBothTemplatesInItsOwnWordsAndEachReadsBackAsATemplateOfItsPaper)
{
    zoktest::SettingsScope settings;
    // Set before SheetTemplates is asked for its listing, so that it looks in the build's folder.
    settings.set(QStringLiteral("Sheet.Default template directory"), programTemplates());
    const QList<TemplateLanguage> languages = templateLanguages(QStringLiteral(ZOK2_PROGRAM_DIR "/lang"));
    // A fixed count, so a language that drops out of the list fails the test instead of being
    // passed over by the loop.
    ASSERT_EQ(languages.size(), 4);
    // Collected while no translation is installed; inside the loop the same calls give the
    // captions of the current language.
    QSet<QString> englishCaptions;
    for (int c = TitleBlock::CaptionTitle; c <= TitleBlock::CaptionDate; ++c)
        englishCaptions.insert(TitleBlock::caption(TitleBlock::Caption(c)));
    for (const TemplateLanguage& language : languages) {
        SCOPED_TRACE(QLocale::languageToString(language.language).toStdString());
        // Lives for one turn of the loop, so the listing, kind names and captions asked for below
        // come in this language.
        zoktest::InterfaceLanguage scope(language.language, language.translation);
        // An empty translation means the built-in texts, for which the scope has to report that
        // nothing is translated.
        ASSERT_EQ(scope.isTranslated(), !language.translation.isEmpty()) << language.translation.toStdString();
        QStringList listed;
        for (const QFileInfo& file : SheetTemplates().getSystemTemplates(true))
            listed << file.fileName();
        // Two kinds and two listed files, together with the contains check for each kind, rule out
        // stray templates in the listing.
        ASSERT_EQ(sheetTemplateKinds().size(), 2);
        EXPECT_EQ(listed.size(), 2) << listed.join(", ").toStdString();
        for (const SheetTemplateKind& kind : sheetTemplateKinds()) {
            SCOPED_TRACE(kind.name.toStdString());
            EXPECT_TRUE(listed.contains(kind.fileName())) << listed.join(", ").toStdString();
            QDir folder(programTemplates());
            // An empty subfolder stands for the template folder itself; otherwise the folder must
            // exist, or cd fails the test.
            const QString subfolder = SheetTemplates::languageSubfolder(language.language);
            if (!subfolder.isEmpty())
                ASSERT_TRUE(folder.cd(subfolder));
            const auto sheet = readTemplate(folder.absoluteFilePath(kind.fileName()), nullptr);
            ASSERT_TRUE(sheet);
            EXPECT_EQ(sheet->getSheetName(), kind.name);
            EXPECT_EQ(sheet->getType(), 1) << "marked as a template";
            EXPECT_EQ(sheet->getPaperSize(), kind.format);
            EXPECT_EQ(sheet->getPaperOrientation(), kind.orientation);
            int figures = 0;
            for (const auto& component : *sheet->getComponents())
                if (std::dynamic_pointer_cast<FigureSheet>(component))
                    ++figures;
            EXPECT_EQ(figures, 7) << "the frame, the title block's outline and its five inner lines";
            // Read without a project, the sheet must still hold the raw placeholders that the
            // second test sees replaced.
            const QSet<QString> texts = textsOf(*sheet);
            EXPECT_TRUE(texts.contains(QStringLiteral("$drawing_number$")));
            EXPECT_TRUE(texts.contains(QStringLiteral("$sheet_no$/$sheet_count$")));
            for (int c = TitleBlock::CaptionTitle; c <= TitleBlock::CaptionDate; ++c) {
                const QString caption = TitleBlock::caption(TitleBlock::Caption(c));
                EXPECT_TRUE(texts.contains(caption)) << caption.toStdString();
                // English is left out because its captions are the set itself; elsewhere a caption
                // equal to any English one counts as untranslated.
                if (language.language != QLocale::English)
                    EXPECT_FALSE(englishCaptions.contains(caption)) << "English: " << caption.toStdString();
            }
            // The file is the template body the kit makes, in its container.
            EXPECT_FALSE(templateBody(kind).isEmpty());
        }
    }
}

TEST(StarterTemplates, aSheetFromATemplateShowsItsProjectsParametersAndFollowsTheirChange)
{
    ProjectManager projects;
    const ProjectPtr project = projects.createNew(Project::SWITCHBOARD_PROJECT);
    // The parameter names are the title block's own constants, which tie these values to the
    // placeholders in the template.
    project->addParameter(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false,
                                                   QString::fromLatin1(TitleBlock::DRAWING_NUMBER),
                                                   QStringLiteral("D-17")));
    project->addParameter(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false,
                                                   QString::fromLatin1(TitleBlock::SHEET_NUMBER), QStringLiteral("2")));
    project->addParameter(std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false,
                                                   QString::fromLatin1(TitleBlock::SHEET_COUNT), QStringLiteral("3")));

    const auto sheet = readTemplate(templatePath(sheetTemplateKinds().first()), project.get());
    ASSERT_TRUE(sheet);
    project->addSheet(sheet);
    // Puts the parameter values into the texts: $sheet_no$/$sheet_count$ with 2 and 3 becomes 2/3.
    // The parameters therefore have to be in the project by now.
    sheet->loadLabelsFromParameters();
    EXPECT_TRUE(textsOf(*sheet).contains(QStringLiteral("D-17")));
    EXPECT_TRUE(textsOf(*sheet).contains(QStringLiteral("2/3")));
    EXPECT_FALSE(textsOf(*sheet).contains(QStringLiteral("$drawing_number$")));

    // The project parameters panel's command: the title block follows the new number.
    DesignerSheet designer(project, sheet, nullptr, nullptr);
    cmd::ProjectChangeParameters change(&designer,
                                        {{QString::fromLatin1(TitleBlock::DRAWING_NUMBER), QStringLiteral("D-18")}});
    change.execute();
    // loadLabelsFromParameters is not called again here: execute has to bring the shown texts up
    // to date by itself.
    EXPECT_TRUE(textsOf(*sheet).contains(QStringLiteral("D-18")));
    EXPECT_FALSE(textsOf(*sheet).contains(QStringLiteral("D-17")));
    projects.close(project);
}

} // namespace
