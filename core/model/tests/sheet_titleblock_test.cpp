// The title block's values a sheet knows by itself: its place among its project's sheets and their number
// (following every addition, removal and move), the project's name and the day the sheet was made, each
// only where no parameter of the sheet or the project gives one; and no lone separator between values
// that are all missing.

#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/projects/sheetElements/titleblock.h"
#include "core/model/tests/projecttestsupport.h"
#include "core/model/tests/sheettestsupport.h"
#include "system/system.h"
#include "testsupport/interfacelanguage.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

#include <random>

using namespace sheettest;

namespace {

// The key goes in bare, as in project_name; the dollar signs belong to the expressions that refer
// to it.
std::shared_ptr<PLabel> label(const QString& key, const QString& value)
{
    return std::make_shared<PLabel>(Parameter::Unlimited, Parameter::OwnerAll, false, key, value);
}

/// A sheet whose one text shows the expression.
struct TextOnSheet
{
    std::shared_ptr<Sheet> sheet;
    std::shared_ptr<TextSheet> text;
};

// Builds the sheet without adding it to the project: the caller does that, so that a test can
// first set the day or keep the sheet apart. The project may be null, which gives a sheet
// belonging to none.
TextOnSheet sheetShowing(Project* project, const QString& expression)
{
    TextOnSheet made{std::make_shared<Sheet>(project, 0),
                     std::make_shared<TextSheet>(QString(), QFont(), QColor(Qt::black))};
    made.text->setExpression(expression, true);
    made.sheet->addComponent(made.text);
    return made;
}

// Each test starts with a fresh project of a known name. Tests that compare numbers add their
// sheets through addNumberedSheet, which also records the text that numbers() looks up.
class TitleBlockValues : public Calibrated
{
protected:
    void SetUp() override
    {
        // Must run: it saves the calibration that the base's TearDown puts back. Without it
        // TearDown would write the default 1.0 over whatever was set before.
        Calibrated::SetUp();
        project = projecttest::OpenProject::make();
        project->setProjectName(QStringLiteral("Rozdzielnica RM-1"));
    }

    /// Every sheet's "$sheet_no$/$sheet_count$" as it reads now, in the project's order.
    QStringList numbers() const
    {
        // Looks each text up by its sheet's address, so every sheet in the project must have come
        // from addNumberedSheet. For any other sheet value() gives a null pointer, which is
        // dereferenced here.
        QStringList shown;
        for (const auto& sheet : *project->getSheets())
            shown << texts.value(sheet.get())->getText();
        return shown;
    }

    std::shared_ptr<Sheet> addNumberedSheet()
    {
        const TextOnSheet made = sheetShowing(project.get(), QStringLiteral("$sheet_no$/$sheet_count$"));
        texts.insert(made.sheet.get(), made.text);
        project->addSheet(made.sheet);
        return made.sheet;
    }

    std::shared_ptr<projecttest::OpenProject> project;
    // The keys are bare addresses and do not keep the sheets alive. Entries of removed sheets stay
    // until the map is cleared; should a new sheet get an old address, insert replaces the stale
    // text.
    QHash<const Sheet*, std::shared_ptr<TextSheet>> texts;
};

TEST_F(TitleBlockValues, everySheetShowsItsOwnPlaceAndTheCountAfterEachAdditionRemovalAndMove)
{
    const auto first = addNumberedSheet();
    EXPECT_EQ(numbers(), QStringList{QStringLiteral("1/1")}) << "not \"/\"";
    const auto second = addNumberedSheet();
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("1/2"), QStringLiteral("2/2")})) << "not \"1/2\" twice";
    const auto third = addNumberedSheet();
    // The order becomes third, first, second. Sheets that were not moved themselves must be
    // renumbered too: first goes from 1/3 to 2/3.
    project->moveSheet(third, 0);
    EXPECT_EQ(project->getSheets()->first(), third);
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("1/3"), QStringLiteral("2/3"), QStringLiteral("3/3")}));
    EXPECT_EQ(texts.value(third.get())->getText(), QStringLiteral("1/3")) << "the moved sheet is the first now";
    // Leaves third, second, so second still reads 2 while its count falls from 3 to 2.
    project->removeSheet(first);
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("1/2"), QStringLiteral("2/2")}));
    EXPECT_EQ(texts.value(second.get())->getText(), QStringLiteral("2/2"));
    // The project's own parameters of those keys still win (the sample gives them).
    project->addParameter(label(QString::fromLatin1(TitleBlock::SHEET_NUMBER), QStringLiteral("7")));
    // Loads the labels again after the late parameter. Only the number has a parameter, so both
    // sheets read 7 while the count of 2 is still worked out from the project.
    project->loadSheetLabelsFromParameters();
    EXPECT_EQ(numbers(), (QStringList{QStringLiteral("7/2"), QStringLiteral("7/2")}));
}

// Compares all texts with the list's order after each of 480 steps (40 rounds of 12), so a stale
// number shows at the step that caused it and not only at the end.
TEST_F(TitleBlockValues, sheetNumbersFollowEveryArrangementOfAddsRemovalsAndMoves)
{
    // The fixed seed repeats the same arrangements on each run of a build, so the round and step
    // in a failure message can be reached again.
    std::mt19937 random(139);
    for (int round = 0; round < 40; ++round) {
        for (int step = 0; step < 12; ++step) {
            const int count = project->getSheets()->size();
            // An empty project can only be added to. This also keeps the picks below from taking a
            // remainder by zero.
            const int action = count == 0 ? 0 : int(random() % 3);
            if (action == 0) {
                addNumberedSheet();
            } else if (action == 1) {
                project->removeSheet(project->getSheets()->at(int(random() % unsigned(count))));
            } else {
                // The target runs from 0 to count inclusive: with three sheets it may be 3, one
                // past the last index, and the numbers must still come out as 1 to 3.
                project->moveSheet(project->getSheets()->at(int(random() % unsigned(count))),
                                   int(random() % unsigned(count + 1)));
            }
            const int now = project->getSheets()->size();
            QStringList expected;
            for (int i = 0; i < now; ++i)
                expected << QStringLiteral("%1/%2").arg(i + 1).arg(now);
            // Stops at the first mismatch, since each later step builds on this arrangement.
            ASSERT_EQ(numbers(), expected) << "round " << round << ", step " << step << ", action " << action;
        }
        // Walks a copy of the list, because removeSheet changes the project's own list during the
        // loop.
        for (const auto& sheet : QList<std::shared_ptr<Sheet>>(*project->getSheets()))
            project->removeSheet(sheet);
        texts.clear();
    }
}

TEST_F(TitleBlockValues, theProjectsNameAndTheDayTheSheetWasMadeFillANewProjectsBlock)
{
    // The loop below gives its sheets the same date as a separate literal; change both together.
    const QDate made(2026, 12, 30);
    struct Case
    {
        const char* what;
        QString expression;
        QList<QPair<QString, QString>> projectParameters;
        // Where every value is missing and only a separator is left, the whole text is empty. One
        // present value keeps the separator, so a missing number and the scale 1:5 give " / 1:5".
        // Words are no separator: "Scale " stays, with its trailing space.
        QString expected;
    };
    const QString day = QLocale(QLocale::English).toString(made, QLocale::ShortFormat);
    const Case cases[] = {
        {"the project's name", QStringLiteral("$project_name$"), {}, QStringLiteral("Rozdzielnica RM-1")},
        {"a parameter of the project wins",
         QStringLiteral("$project_name$"),
         {{QStringLiteral("project_name"), QStringLiteral("RM-2")}},
         QStringLiteral("RM-2")},
        {"an empty parameter leaves the name",
         QStringLiteral("$project_name$"),
         {{QStringLiteral("project_name"), QString()}},
         QStringLiteral("Rozdzielnica RM-1")},
        {"the day the sheet was made", QStringLiteral("$drawing_date$"), {}, day},
        {"the project's date wins",
         QStringLiteral("$drawing_date$"),
         {{QStringLiteral("drawing_date"), QStringLiteral("2026-01-15")}},
         QStringLiteral("2026-01-15")},
        {"the designer from the new project's attributes",
         QStringLiteral("$designer_name$"),
         {{QStringLiteral("designer_name"), QStringLiteral("Jan Kowalski")}},
         QStringLiteral("Jan Kowalski")},
        {"no title: blank", QStringLiteral("$drawing_title$"), {}, QString()},
        {"no number and no scale: nothing between them",
         QStringLiteral("$drawing_number$ / $drawing_scale$"),
         {},
         QString()},
        {"one of two values keeps the separator",
         QStringLiteral("$drawing_number$ / $drawing_scale$"),
         {{QStringLiteral("drawing_scale"), QStringLiteral("1:5")}},
         QStringLiteral(" / 1:5")},
        {"words around missing values stay", QStringLiteral("Scale $drawing_scale$"), {}, QStringLiteral("Scale ")},
    };
    // Lives through the whole loop, since the expected day is written in the English short form.
    zoktest::InterfaceLanguage english(QLocale::English);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new project for each case, so that one case's parameters cannot answer for the next.
        project = projecttest::OpenProject::make();
        project->setProjectName(QStringLiteral("Rozdzielnica RM-1"));
        for (const auto& parameter : c.projectParameters)
            project->addParameter(label(parameter.first, parameter.second));
        const TextOnSheet made = sheetShowing(project.get(), c.expression);
        made.sheet->setMadeDate(QDate(2026, 12, 30));
        // Comes after the parameters and the day are set. No labels are loaded by hand here, so
        // adding the sheet has to be enough to fill the text.
        project->addSheet(made.sheet);
        EXPECT_EQ(made.text->getText(), c.expected);
    }
}

TEST_F(TitleBlockValues, theDateReadsInTheInterfaceLanguagesShortFormAndFollowsARename)
{
    const TextOnSheet made = sheetShowing(project.get(), QStringLiteral("$drawing_date$ $project_name$"));
    made.sheet->setMadeDate(QDate(2026, 12, 30));
    project->addSheet(made.sheet);
    const struct
    {
        // Written out instead of asked from QLocale, so a change in the form is noticed. A day of
        // 30 cannot pass for a month, which makes swapped fields visible.
        QLocale::Language language;
        const char* date;
    } cases[] = {
        {QLocale::Polish, "30.12.2026"},
        {QLocale::German, "30.12.26"},
        {QLocale::Russian, "30.12.2026"},
        {QLocale::English, "12/30/26"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QLocale::languageToString(c.language).toStdString());
        zoktest::InterfaceLanguage language(c.language);
        // The sheet is already in the project when the language changes, so its labels are loaded
        // again for each one. The rename further down gets no such call and must reach the text by
        // itself.
        made.sheet->loadLabelsFromParameters();
        EXPECT_EQ(made.text->getText(), QString::fromLatin1(c.date) + QStringLiteral(" Rozdzielnica RM-1"));
    }
    project->setProjectName(QStringLiteral("RM-3"));
    // Checks the end only: the loop's language objects are gone, and the date's form is not what
    // this step is about.
    EXPECT_TRUE(made.text->getText().endsWith(QStringLiteral(" RM-3"))) << made.text->getText().toStdString();
}

TEST_F(TitleBlockValues, aSheetWithoutItsDayOrItsProjectShowsNothingForThem)
{
    // A sheet written before sheets kept their day, and one that belongs to no project.
    const TextOnSheet old = sheetShowing(project.get(), QStringLiteral("$drawing_date$|$sheet_no$/$sheet_count$"));
    project->addSheet(old.sheet);
    // The missing day leaves nothing before the bar, while the bar itself stays because the number
    // and count have values.
    EXPECT_EQ(old.text->getText(), QStringLiteral("|1/1"));
    const TextOnSheet alone = sheetShowing(nullptr, QStringLiteral("$sheet_no$/$sheet_count$"));
    // Called by hand because this sheet is never added to a project, which would otherwise fill
    // its text.
    alone.sheet->loadLabelsFromParameters();
    EXPECT_EQ(alone.text->getText(), QString()) << "no lone \"/\"";
}

TEST_F(TitleBlockValues, theDayIsKeptAmongTheSheetsParametersAndReadBack)
{
    Sheet sheet(PaperSheet::A4);
    sheet.setMadeDate(QDate(2026, 12, 30));
    // The second day must replace the first; appending it would make two parameters.
    sheet.setMadeDate(QDate(2026, 12, 31));
    EXPECT_EQ(sheet.getParameters().size(), 1) << "one parameter, changed";
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        // Writer and reader must set the same stream version, or Qt's own types could be read in
        // another layout than they were written.
        out.setVersion(QDataStream::Qt_4_6);
        sheet.serialize(out);
    }
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_6);
    Sheet read(PaperSheet::A4);
    read.deserialize(in, 107);
    // Stops here if the read ran past the data or failed, as the day below would then mean
    // nothing.
    ASSERT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(read.getMadeDate(), QDate(2026, 12, 31));
    // A new sheet has no valid day, so the one found above can only have come from the stream.
    EXPECT_FALSE(Sheet(PaperSheet::A4).getMadeDate().isValid());
}

} // namespace
