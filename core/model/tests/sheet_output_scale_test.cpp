// A sheet's PDF drawn at the scale of its page image: every component kind rasterised by poppler
// against the image export of the same page, the words' heights as pdftotext measures them, and the
// shipped sample's sheet read from its project file.

#include "core/model/projects/sheetElements/descriptionarrowsheet.h"
#include "core/model/projects/sheetElements/electricschemeprojection.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/sheetElements/tablesheet.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/dimension2testsupport.h"
#include "core/model/tests/schemetestsupport.h"
#include "io/exportmetadata.h"
#include "io/files/serializable.h"
#include "io/files/zokfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace dimension2test;

namespace {

// Both programs are needed: pdftoppm draws the page and pdftotext measures its words. The tests
// skip when either is absent, so a machine without poppler reports a skip and not a failure.
bool havePoppler()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

/// Runs a program to its end; its standard output, or a null string when it failed.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits up to two minutes. A program that could not be started also ends up here, because
    // waitForFinished() then gives false. The exit status is asked before the exit code, since the
    // code says nothing after a crash.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // A program that succeeds without printing, as pdftoppm does when it writes a file, must not
    // look like a failure. Callers test isNull(), so a null conversion result is turned into an
    // empty string that is not null.
    return out.isNull() ? QStringLiteral("") : out;
}

/// Page 1 of the PDF rasterised by poppler at the resolution of the sheet's scene (96 per inch).
QImage popplerPage(const QString& pdf, const QString& stem)
{
    // With -singlefile the output is named stem.png without a page number, which is the name
    // loaded below.
    if (run(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, stem})
            .isNull())
        return QImage();
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

struct Word
{
    // The text stays as it stands in the HTML, with its entities. It serves the failure messages
    // and is not compared.
    QString text;
    // Height of the word's box in points, yMax less yMin.
    double height;
};

/// The words of page 1 with their heights, as pdftotext -bbox reports them.
std::vector<Word> pdfWords(const QString& pdf)
{
    const QString html =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    // Groups 2 and 4 are the vertical edges and group 5 is the text; the horizontal edges are
    // matched but not used. The dot does not match a line break, so the greedy last group cannot
    // run on into the word of the next line.
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([-\\d.]+)\" yMin=\"([-\\d.]+)\" xMax=\"([-\\d.]+)\" yMax=\"([-\\d.]+)\">(.*)</word>"));
    std::vector<Word> words;
    // If pdftotext failed, html is null, nothing matches and the list stays empty. heightsOf()
    // then gives a median of 0, which the callers assert against.
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        words.push_back({match.captured(5), match.captured(4).toDouble() - match.captured(2).toDouble()});
    }
    return words;
}

/// The tallest word against the median word height of the page.
struct Heights
{
    // Stays 0 when the page has no words, so a positive median also proves that text was found.
    double median = 0.0;
    Word tallest{QString(), 0.0};
};

// Takes the list by value because it sorts it. Heights 10, 30, 9, 10 become 9, 10, 10, 30: the
// median is the entry at index 2, which is 10, and the tallest is 30. With an even count the upper
// of the two middle values is used.
Heights heightsOf(std::vector<Word> words)
{
    Heights result;
    if (words.empty())
        return result;
    std::sort(words.begin(), words.end(), [](const Word& a, const Word& b) { return a.height < b.height; });
    result.median = words[words.size() / 2].height;
    result.tallest = words.back();
    return result;
}

/// Ink is anything not nearly white: the page image is drawn at four times its size and reduced, so
/// that a hairline of the output (one pixel of a device four times finer) comes out light grey.
bool ink(QRgb pixel)
{
    // The grey value runs from 0 for black to 255 for white. A black line a quarter of a pixel
    // wide leaves about 255 x 3/4 = 191, which still counts as ink, while 224 itself does not.
    return qGray(pixel) < 224;
}

/// Ink pixels of a that have no ink of b within one pixel (the 3 x 3 neighbourhood), and all of a's.
struct Unmatched
{
    int unmatched = 0;
    int total = 0;
    // A page without ink has a share of 0 and so looks like a perfect match. That is why
    // expectPdfLikeImage() also demands a minimum of ink.
    double share() const { return total ? double(unmatched) / total : 0.0; }
};

// Works in one direction: it finds ink of a that b lacks, not the reverse. The caller runs it
// twice with the images swapped. The one-pixel tolerance absorbs the different rounding of edges
// by the two renderers.
Unmatched unmatchedInk(const QImage& a, const QImage& b)
{
    Unmatched result;
    // The images may differ by a pixel in size, so the part common to both is compared.
    const int w = std::min(a.width(), b.width());
    const int h = std::min(a.height(), b.height());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!ink(a.pixel(x, y)))
                continue;
            ++result.total;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const int u = x + dx, v = y + dy;
                    // The bounds come first in the condition, so that pixel() is not called
                    // outside the image for neighbours of an edge pixel.
                    found = u >= 0 && v >= 0 && u < w && v < h && ink(b.pixel(u, v));
                }
            result.unmatched += found ? 0 : 1;
        }
    return result;
}

// Lets the assertions print the counts: 3 unmatched of 200 reads as 1.5 %.
std::ostream& operator<<(std::ostream& out, const Unmatched& u)
{
    return out << u.unmatched << " of " << u.total << " ink pixels unmatched (" << 100.0 * u.share() << " %)";
}

/// The PDF and the page image of page 1 agree: poppler's raster of the PDF against the image export,
/// both ways, and no word of the PDF towers over the others.
void expectPdfLikeImage(Sheet& sheet, const QString& folder, int minimumInk)
{
    ExportMetadata metadata;
    const QString pdf = QDir(folder).filePath(QStringLiteral("sheet.pdf"));
    const QString png = QDir(folder).filePath(QStringLiteral("sheet.png"));
    // A failed ASSERT leaves this helper but not the test that called it, so the statements after
    // the call still run. The argument 1 asks for colour; the grey export passes 0.
    ASSERT_TRUE(sheet.exportToPDF(pdf, 1, metadata));
    ASSERT_TRUE(sheet.exportToImage(png, metadata));
    const QImage image = QImage(png).convertToFormat(QImage::Format_RGB32);
    const QImage page = popplerPage(pdf, QDir(folder).filePath(QStringLiteral("poppler")));
    ASSERT_FALSE(image.isNull());
    ASSERT_FALSE(page.isNull());
    // The long side of A4 is 297 / 25.4 x 96 = 1122.5 pixels, which the two renderers may round
    // differently.
    EXPECT_LE(std::abs(image.width() - page.width()), 1);
    EXPECT_LE(std::abs(image.height() - page.height()), 1);

    const Unmatched inPdf = unmatchedInk(page, image);
    const Unmatched inImage = unmatchedInk(image, page);
    // Without this, two blank pages would agree. It also gives the 2 % limits below a base: of
    // 3000 ink pixels, 60 may be unmatched.
    EXPECT_GT(inImage.total, minimumInk) << "the page image shows the drawing";
    EXPECT_LE(inPdf.share(), 0.02) << "PDF ink missing from the image: " << inPdf;
    EXPECT_LE(inImage.share(), 0.02) << "image ink missing from the PDF: " << inImage;

    const Heights heights = heightsOf(pdfWords(pdf));
    ASSERT_GT(heights.median, 0.0) << "pdftotext finds words";
    // The fonts of the composed sheet run from 9 to 14 points, well within this factor. A word
    // drawn at a wrong scale exceeds it: with a median of 10 the limit is 25.
    EXPECT_LE(heights.tallest.height, 2.5 * heights.median)
        << "\"" << heights.tallest.text.toStdString() << "\" is " << heights.tallest.height
        << " pt high against a median of " << heights.median << " pt";
}

std::shared_ptr<TechnicalDescriptionSheet> description(const QFont& font, const QPointF& at)
{
    auto component = std::make_shared<TechnicalDescriptionSheet>(font, 0, QString::fromUtf8("Wykaz części"));
    const QStringList names = {QString::fromUtf8("Obudowa stalowa natynkowa"), QString::fromUtf8("Wyłącznik główny"),
                               QString::fromUtf8("Wyłącznik nadprądowy B16 1P"), QStringLiteral("Szyna TH35"),
                               QStringLiteral("Listwa zaciskowa")};
    for (int i = 0; i < names.size(); ++i) {
        auto item = std::make_shared<DescriptionItem>();
        item->index = QString::number(i + 1);
        item->name = names.at(i);
        // The loop counts from 0, so the amount of 12 belongs to the third entry, whose printed
        // index is 3.
        item->amount = i == 2 ? 12 : 1;
        component->addItem(item);
    }
    component->setPosition(QVector2D(at));
    return component;
}

class SheetOutputScale : public ProjectedBoxes
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first. If the folder could not be made, the fatal failure
        // keeps the test body from running.
        ProjectedBoxes::SetUp();
        ASSERT_TRUE(dir.isValid());
    }

    QTemporaryDir dir;
    // As a member of the fixture, the scene outlives the sheets that the test bodies create and
    // show in it.
    QGraphicsScene scene;
};

} // namespace

TEST_F(SheetOutputScale, everyComponentKindIsDrawnInThePdfAsInThePageImage)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils is not installed";
    Sheet sheet(PaperSheet::A4);
    sheet.setPaperOrientation(PaperSheet::LANDSCAPE);
    auto projection = view(ModelviewProjection::PT_FRONT, &scene);
    // The projection is moved before the dimension is built, because the dimension's position is
    // computed from getOrigin().
    projection->translate(QVector2D(QPointF(120, 420)), false);
    // The two points differ in X alone, from 0 to 100, so the measured distance along X is 100.
    auto dimension = std::make_shared<DimensionSheet2>(
        pointTarget(projection, gp_Pnt(0, 50, 20)), pointTarget(projection, gp_Pnt(100, 50, 20)),
        projection->getOrigin() + QPointF(25, -60), QFont(QStringLiteral("Arial"), 9), QColor(Qt::black), false,
        DimensionSheet2::X2D, DimensionSheet2::Distance);
    sheet.addComponent(projection);
    sheet.addComponent(dimension);
    sheet.setScene(&scene);
    sheet.updateComponents(true);

    auto title = std::make_shared<TextSheet>(QStringLiteral("Rozdzielnica RG-1 plan"),
                                             QFont(QStringLiteral("Arial"), 14), QColor(Qt::black));
    title->setPosition(40.0f, 30.0f);
    sheet.addComponent(title);
    QList<QList<QString>> rows = {{QStringLiteral("Lp."), QStringLiteral("Nazwa"), QStringLiteral("Ilość")}};
    for (int i = 1; i <= 5; ++i)
        rows.append({QString::number(i), QStringLiteral("Aparat modułowy %1").arg(i), QString::number(i * 2)});
    auto table = std::make_shared<TableSheet>(QFont(QStringLiteral("Arial"), 10), rows);
    table->setPosition(40.0f, 90.0f);
    sheet.addComponent(table);
    sheet.addComponent(description(QFont(QStringLiteral("Arial"), 10), QPointF(600, 90)));
    QImage picture(60, 60, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the white quarters must be painted too. The black
    // quarters lie on one diagonal: a picture mirrored in one direction would swap black and white
    // and fail the comparison.
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is handed on.
        QPainter painter(&picture);
        painter.fillRect(QRect(0, 0, 30, 30), Qt::black);
        painter.fillRect(QRect(30, 30, 30, 30), Qt::black);
    }
    auto image = std::make_shared<ImageSheet>();
    image->setImage(picture);
    image->setPosition(600.0f, 500.0f);
    sheet.addComponent(image);
    auto scheme = std::make_shared<ElectricSchemeProjection>(schemetest::richScheme("RG"), false);
    scheme->setPosition(QVector2D(QPointF(420, 260)));
    sheet.addComponent(scheme);
    scheme->setScale(0.1f, false);
    // Reaches from (20, 20) to (1020, 720), inside the landscape page of about 1122 x 793 units.
    auto frame = std::make_shared<FigureSheet>(Figure::RECTANGLE, QRectF(0, 0, 1000, 700), QPen(Qt::black), QBrush());
    frame->setPosition(20.0f, 20.0f);
    sheet.addComponent(frame);
    sheet.addComponent(std::make_shared<DescriptionArrowSheet>(
        nullptr, CompositionPath(), QStringLiteral("3"), QPointF(300, 600), QPointF(200, 520),
        QFont(QStringLiteral("Arial"), 10),
        DescriptionArrowSheet::DescriptionArrowStyle(DescriptionArrowSheet::DAS_HEAD_ARROW +
                                                     DescriptionArrowSheet::DAS_FRAME_UNDERLINE)));
    sheet.updateComponents(true);
    // A component off the page would be absent from both pictures, and the comparison would pass
    // without having tested it.
    for (const auto& component : *sheet.getComponents())
        ASSERT_EQ(sheet.findPageByComponent(component), 0) << "every component stands on the page";

    expectPdfLikeImage(sheet, dir.path(), 3000);

    // A print-out at the printer's resolution, into a file as no print server listens here.
    qputenv("CUPS_SERVER", QFile::encodeName(QDir(dir.path()).filePath(QStringLiteral("no-print-server.sock"))));
    const QString printed = QDir(dir.path()).filePath(QStringLiteral("printed.pdf"));
    {
        // The block destroys the printer before its file is read.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFileName(printed);
        // The check needs a resolution far from the scene's 96 per inch. At 1200 the ratio is
        // 12.5, so text sized for the wrong one stands out against the limit of 2.5.
        ASSERT_EQ(printer.resolution(), 1200);
        sheet.print(&printer);
    }
    const Heights heights = heightsOf(pdfWords(printed));
    ASSERT_GT(heights.median, 0.0) << "pdftotext finds the printed words";
    EXPECT_LE(heights.tallest.height, 2.5 * heights.median)
        << "\"" << heights.tallest.text.toStdString() << "\" is " << heights.tallest.height
        << " pt high against a median of " << heights.median << " pt";
}

TEST_F(SheetOutputScale, theSampleSheetIsDrawnInThePdfAsInThePageImage)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils is not installed";
    const QString path = QStringLiteral(ZOK2_PROGRAM_DIR "/solutions/distribution-board-3x400V/project.ykp");
    if (!QFileInfo(path).isFile())
        GTEST_SKIP() << "the sample is written by the starter_content target: " << path.toStdString();

    auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
    // The read is synchronous, so the callback can be empty and the status is examined right after
    // the call.
    file->read(
        path, [](std::shared_ptr<BaseFile>) {}, BaseFile::OPTION_SYNCHRONOUS);
    ASSERT_TRUE(file->getStatus() & BaseFile::STATUS_COMPLETE);
    auto project = std::make_shared<SwitchboardProject>(true);
    project->initProject();
    {
        // The caller owns the stream. Its status is checked after deserialising, because a stream
        // that ran out of data records that there and does not throw.
        std::unique_ptr<QDataStream> stream(file->getDataStreamToRead());
        project->deserialize(*stream, file->getFileFormatVersion());
        ASSERT_EQ(stream->status(), QDataStream::Ok);
    }
    // Guards first(), which must not be called on an empty list.
    ASSERT_FALSE(project->getSheets()->isEmpty());
    const auto sheet = project->getSheets()->first();
    sheet->setScene(&scene);
    sheet->updateComponents(true);
    bool hasTable = false;
    for (const auto& component : *sheet->getComponents())
        hasTable = hasTable || component->isType(SheetComponent::SCT_TABLE_SHEET_TYPE);
    EXPECT_TRUE(hasTable) << "the sample's sheet holds its parts table";

    expectPdfLikeImage(*sheet, dir.path(), 1000);
    // Closed while the project and the scene still exist.
    sheet->close();
}
