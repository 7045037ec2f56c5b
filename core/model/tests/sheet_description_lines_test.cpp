// The technical description's items on one line each (number, name, dotted leader, amount): in the
// text item the window shows, in the PDF as pdftotext reads it, and in the plain text the DXF writes.

#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/tests/sheettestsupport.h"
#include "io/exportmetadata.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

using namespace sheettest;

namespace {

// Puts a description of seven named items on an A4 sheet and checks under six fonts that every
// item stays on one line. description() makes the component, laidOutLines() reads the text item's
// own layout, pdfLines() groups the words pdftotext finds by their height, and createText() gives
// the plain text. Each result is compared with NAMES, whose size and order therefore set what is
// expected. The names run from 9 to 30 characters, so short and long items are both covered.
const QStringList NAMES = {QString::fromUtf8("Obudowa stalowa natynkowa IP65"),
                           QString::fromUtf8("Wyłącznik główny 3P 63A"),
                           QString::fromUtf8("Wyłącznik nadprądowy B16 1P"),
                           QStringLiteral("Szyna TH35"),
                           QStringLiteral("Listwa zaciskowa"),
                           QString::fromUtf8("Zacisk PE"),
                           QString::fromUtf8("Kanał kablowy 40x60 z pokrywą")};

std::shared_ptr<TechnicalDescriptionSheet> description(const QFont& font)
{
    auto component = std::make_shared<TechnicalDescriptionSheet>(font, 200, QString::fromUtf8("Opis techniczny:"));
    for (int i = 0; i < NAMES.size(); ++i) {
        auto item = std::make_shared<DescriptionItem>();
        item->index = QString::number(i + 1);
        item->name = NAMES.at(i);
        // The amounts come out as 1, 8, 2, 9, 3, 10 and 4, so numbers of one and two digits both
        // occur; for i = 5, 35 % 13 + 1 = 10.
        item->amount = (i * 7) % 13 + 1;
        component->addItem(item);
    }
    component->setUnit(QStringLiteral("szt."));
    component->setPosition(60.0f, 80.0f);
    return component;
}

/// The lines of text the item's document lays out, block by block (table cells included), blank ones
/// left out.
QStringList laidOutLines(const QTextDocument& document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // A block that wraps has several QTextLines, and textStart() counts from the start of
            // the block, so each wrapped part becomes an entry of its own. That is how an item
            // that breaks shows up as one line too many.
            const QString text = block.text().mid(line.textStart(), line.textLength()).trimmed();
            if (!text.isEmpty())
                lines << text;
        }
    }
    return lines;
}

QString pdfWordsXml(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // A tool that fails to start, runs for over two minutes or exits with an error gives an empty
    // string; pdfLines() then returns no lines and the count check fails.
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// The words of the PDF by the line they stand on (their base line, rounded to a point).
std::map<int, QStringList> pdfLines(const QString& pdf)
{
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">(.*)</word>"));
    std::map<int, QStringList> lines;
    for (auto it = word.globalMatch(pdfWordsXml(pdf)); it.hasNext();) {
        const auto match = it.next();
        // Capture 4 is yMax, the lower edge of the word's box. Words at 99.6 and 100.4 both land
        // on key 100, and the map keeps the lines sorted by height. The page is not part of the
        // key.
        lines[int(std::lround(match.captured(4).toDouble()))] << match.captured(5);
    }
    return lines;
}

class DescriptionLines : public Calibrated
{
protected:
    QTemporaryDir dir;
};

} // namespace

TEST_F(DescriptionLines, everyItemTakesOneLineOnScreenInThePdfAndInTheDxfText)
{
    const bool poppler = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    struct Case
    {
        const char* what;
        QFont font;
    };
    const Case cases[] = {
        {"the window's font", QFont()},
        {"Arial 10", QFont(QStringLiteral("Arial"), 10)},
        {"Arial 8", QFont(QStringLiteral("Arial"), 8)},
        {"Times New Roman 12", QFont(QStringLiteral("Times New Roman"), 12)},
        {"Courier New 9", QFont(QStringLiteral("Courier New"), 9)},
        {"DejaVu Sans 11", QFont(QStringLiteral("DejaVu Sans"), 11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QGraphicsScene scene;
        Sheet sheet(nullptr, PaperSheet::A4);
        sheet.setScene(&scene);
        sheet.updateComponents(true);
        auto component = description(c.font);
        sheet.addComponent(component);
        sheet.updateComponents(true);

        // On screen: the title and one line per item, each holding its number, leader and amount.
        auto* item = dynamic_cast<QGraphicsTextItem*>(component->getGraphicsItem());
        ASSERT_NE(item, nullptr);
        const QStringList lines = laidOutLines(*item->document());
        QStringList names, amounts;
        // The amount stands in a text block of its own, so an item gives two entries: number, name
        // and leader go to names, the amount to amounts. The title carries no unit and becomes
        // names[0].
        for (const QString& line : lines)
            (line.contains(QLatin1String("szt.")) ? amounts : names) << line;
        // A mismatch has to stop the test, because the loop below uses i - 1 as an index into
        // NAMES. Seven items and the title give 8 entries; one wrapped name would make 9.
        ASSERT_EQ(names.size(), NAMES.size() + 1) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(amounts.size(), NAMES.size()) << lines.join(QLatin1Char('|')).toStdString();
        for (int i = 1; i < names.size(); ++i) {
            EXPECT_TRUE(names.at(i).startsWith(QString::number(i) + QStringLiteral(". ")))
                << "a leader on a line of its own: " << names.at(i).toStdString();
            // Holds for three names, of 10, 16 and 9 characters; a longer one may leave no room
            // for three dots.
            if (NAMES.at(i - 1).size() < 20)
                EXPECT_TRUE(names.at(i).endsWith(QLatin1String("...")))
                    << "a short name is followed by its leader: " << names.at(i).toStdString();
        }

        // The plain text the DXF writes: the title and one line per item ending in its amount.
        const QStringList plain = component->createText().split(QLatin1Char('\n'));
        // split() keeps empty parts, so a newline after the last item would give 9 entries instead
        // of 8.
        EXPECT_EQ(plain.size(), NAMES.size() + 1);

        if (!poppler)
            continue;
        const QString pdf = dir.filePath(QStringLiteral("description.pdf"));
        ExportMetadata metadata;
        ASSERT_TRUE(sheet.exportToPDF(pdf, 1, metadata));
        const auto printed = pdfLines(pdf);
        EXPECT_EQ(int(printed.size()), NAMES.size() + 1) << "the title and one line per item";
        for (const auto& entry : printed) {
            const QString line = entry.second.join(QLatin1Char(' '));
            if (line.startsWith(QString::fromUtf8("Opis")))
                continue;
            // A line such as "4. Szyna TH35 ... 9szt." passes. An amount printed at another height
            // would leave this line without its ending, and amount and unit must join without a
            // space.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\. .*\\d+szt\\.$")).match(line).hasMatch())
                << "number, name and amount on one line: " << line.toStdString();
        }
    }
}
