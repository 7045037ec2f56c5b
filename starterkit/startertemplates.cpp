/*
 * Draws a frame and title block on a blank sheet, turns that sheet into bytes and stores them as
 * template files, one set per language. writeSheetTemplates drives the work: for each language it
 * installs the translation, asks for the template kinds, has templateBody build and serialize each
 * sheet, and writes the result. Names, file names and captions all come from the translators
 * installed at that moment, so the order of these steps matters. A second pass then clears files
 * that belong in another language's folder.
 */
#include "starterkit/startertemplates.h"

#include "core/model/models/figures/figure.h"
#include "core/model/projects/sheetElements/figuresheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetpage.h"
#include "core/model/projects/sheetElements/textsheet.h"
#include "core/model/projects/sheetElements/titleblock.h"
#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "tools/sheet/sheettemplates.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFont>
#include <QPen>
#include <QTranslator>

namespace starterkit {

namespace {

/// The sheet type of a template (a sheet made from it takes its projections on first show).
constexpr Sheet::SheetType TEMPLATE_SHEET = 1;

/// ISO 5457: the frame leaves 20 mm at the left (binding) edge and 10 mm at the others.
constexpr double FRAME_LEFT_MM = 20.0;
constexpr double FRAME_MM = 10.0;
/// ISO 7200: the title block is at most 180 mm wide and stands in the frame's lower right corner.
constexpr double BLOCK_WIDTH_MM = 180.0;
constexpr double ROW_MM = 10.0;
constexpr double THICK_MM = 0.7;
constexpr double THIN_MM = 0.35;

/// Draws the frame and the title block on the first page of a sheet, in millimetres from the page's
/// corner.
class TemplateDrawing
{
public:
    // The page's corner and size are read once here, so the sheet needs its calibration, format
    // and orientation before this object is made. The corner stays in scene units, while width and
    // height are divided by k into millimetres.
    explicit TemplateDrawing(Sheet& sheet) : sheet(sheet)
    {
        const SheetPage page = sheet.getSiteNo(0);
        corner = page.getPosition();
        k = double(Sheet::calibrationMultiplier);
        width = page.getWidth() / k;
        height = page.getHeight() / k;
    }

    // On a page of 210 x 297 mm the frame runs from (20, 10) to (200, 287). The block then starts
    // at x0 = 20 and y0 = 257, so it fills the frame's whole width; at 420 mm page width x0 is 230
    // and the block stands at the right.
    void draw()
    {
        const double left = FRAME_LEFT_MM;
        const double top = FRAME_MM;
        const double right = width - FRAME_MM;
        const double bottom = height - FRAME_MM;
        rectangle(left, top, right, bottom, THICK_MM);

        // Three rows: title | drawing number; project | scale | sheet; designed by | date.
        const double x0 = right - BLOCK_WIDTH_MM;
        const double y0 = bottom - 3 * ROW_MM;
        const double y1 = y0 + ROW_MM;
        const double y2 = y1 + ROW_MM;
        const double split = x0 + 120.0;
        rectangle(x0, y0, right, bottom, THICK_MM);
        line(x0, y1, right, y1, THIN_MM);
        line(x0, y2, right, y2, THIN_MM);
        // This divider ends at y2 because the bottom row is split elsewhere, at x0 + 90. Right of
        // it 60 mm remain, which the next line halves into scale and sheet number.
        line(split, y0, split, y2, THIN_MM);
        line(split + 30.0, y1, split + 30.0, y2, THIN_MM);
        line(x0 + 90.0, y2, x0 + 90.0, bottom, THIN_MM);

        using Caption = TitleBlock::Caption;
        cell(x0, y0, Caption::CaptionTitle, token(TitleBlock::TITLE), 11, true);
        cell(split, y0, Caption::CaptionDrawingNumber, token(TitleBlock::DRAWING_NUMBER), 11, true);
        cell(x0, y1, Caption::CaptionProject, token(TitleBlock::PROJECT_NAME), 10, false);
        cell(split, y1, Caption::CaptionScale, token(TitleBlock::SCALE), 10, false);
        cell(split + 30.0, y1, Caption::CaptionSheet,
             token(TitleBlock::SHEET_NUMBER) + QStringLiteral("/") + token(TitleBlock::SHEET_COUNT), 10, false);
        cell(x0, y2, Caption::CaptionDesigner, token(TitleBlock::DESIGNER), 10, false);
        cell(x0 + 90.0, y2, Caption::CaptionDate, token(TitleBlock::DATE), 10, false);
    }

private:
    static QString token(const char* key) { return QStringLiteral("$%1$").arg(QLatin1String(key)); }

    // Converts millimetres from the page's corner, with y running down, into scene units. Lines,
    // rectangles and texts all get their place through it, so the layout above can stay in
    // millimetres.
    QPointF at(double x, double y) const { return corner + QPointF(x * k, y * k); }

    /// A figure's pen width is in millimetres of paper (the figure scales it when it draws).
    QPen pen(double widthMm) const
    {
        QPen pen(Qt::black, widthMm);
        // A square cap lengthens a line by half its width at each end. For a thin line that is
        // 0.175 mm, which stays within the 0.35 mm half width of the thick border it meets, so no
        // gap shows and nothing sticks out.
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        return pen;
    }

    void line(double xa, double ya, double xb, double yb, double widthMm)
    {
        // The rectangle only carries the segment's two ends as its corners; for a horizontal line
        // its height is therefore zero.
        sheet.addComponent(std::make_shared<FigureSheet>(Figure::SEGMENT, QRectF(at(xa, ya), at(xb, yb)), pen(widthMm),
                                                         QBrush(Qt::NoBrush)));
    }

    void rectangle(double xa, double ya, double xb, double yb, double widthMm)
    {
        sheet.addComponent(std::make_shared<FigureSheet>(Figure::RECTANGLE, QRectF(at(xa, ya), at(xb, yb)),
                                                         pen(widthMm), QBrush(Qt::NoBrush)));
    }

    /// A caption in small letters at the cell's top left, the value below it.
    void cell(double x, double y, TitleBlock::Caption caption, const QString& value, int points, bool bold)
    {
        text(x + 1.0, y + 0.3, TitleBlock::caption(caption), 5, false);
        // The value starts 3.2 mm down, which leaves 6.8 mm of the 10 mm row. Text of 11 points is
        // about 3.9 mm high, so a larger font or a lower row needs these offsets checked.
        text(x + 1.0, y + 3.2, value, points, bold);
    }

    void text(double x, double y, const QString& content, int points, bool bold)
    {
        QFont font(QStringLiteral("Arial"), points);
        font.setBold(bold);
        auto component = std::make_shared<TextSheet>(content, font, QColor(Qt::black));
        const QPointF position = at(x, y);
        component->setPosition(float(position.x()), float(position.y()));
        sheet.addComponent(component);
    }

    // Held by reference: the sheet must outlive the drawing object.
    Sheet& sheet;
    QPointF corner;
    // Scene units per millimetre.
    double k = 1.0;
    double width = 0.0;
    double height = 0.0;
};

} // namespace

// The names are translated anew on each call, so a list kept from one language must not be reused
// after the translator changes.
QList<SheetTemplateKind> sheetTemplateKinds()
{
    return {
        {TitleBlock::a4PortraitTemplateName(), PaperSheet::A4, PaperSheet::PORTRAIT},
        {TitleBlock::a3LandscapeTemplateName(), PaperSheet::A3, PaperSheet::LANDSCAPE},
    };
}

// Only the paths are put together here; a missing .qm file shows up later, when
// writeSheetTemplates tries to load it.
QList<TemplateLanguage> templateLanguages(const QString& translationFolder)
{
    const QDir folder(translationFolder);
    return {
        {QLocale::Polish, folder.absoluteFilePath(QStringLiteral("pl_PL.qm"))},
        {QLocale::German, folder.absoluteFilePath(QStringLiteral("de_DE.qm"))},
        {QLocale::Russian, folder.absoluteFilePath(QStringLiteral("ru_RU.qm"))},
        {QLocale::English, QString()},
    };
}

std::shared_ptr<Sheet> makeTemplateSheet(const SheetTemplateKind& kind)
{
    // The sheet's millimetres in scene units, as the main window calibrates them.
    Sheet::calibrate();
    auto sheet = std::make_shared<Sheet>(nullptr, kind.format);
    // Format and orientation have to be settled before TemplateDrawing reads the page size, or the
    // frame would be laid out for another page.
    sheet->setPaperOrientation(kind.orientation);
    sheet->setType(TEMPLATE_SHEET);
    sheet->setSheetName(kind.name);
    TemplateDrawing(*sheet).draw();
    return sheet;
}

// An empty array means that the stream reported an error; writeSheetTemplates relies on this to
// tell failure from a stored sheet.
QByteArray templateBody(const SheetTemplateKind& kind)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    // A fixed stream version keeps the encoding of Qt's own types the same whichever Qt the
    // program is built with. Changing it changes the file's bytes, and a reader has to use the
    // same version.
    stream.setVersion(QDataStream::Qt_4_6);
    makeTemplateSheet(kind)->serialize(stream);
    return stream.status() == QDataStream::Ok ? bytes : QByteArray();
}

namespace {

/// The interface translation installed while it exists; English needs none.
class InstalledTranslation
{
public:
    // An empty file name leaves loaded false, just as a failed load does, so the caller must check
    // the name as well to tell the two apart.
    explicit InstalledTranslation(const QString& file)
    {
        if (file.isEmpty())
            return;
        loaded = translator.load(file);
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    ~InstalledTranslation()
    {
        if (loaded)
            QCoreApplication::removeTranslator(&translator);
    }
    // The application keeps a pointer to the translator inside this object, so the object must
    // stay where it was made until the destructor takes the translator out.
    InstalledTranslation(const InstalledTranslation&) = delete;
    InstalledTranslation& operator=(const InstalledTranslation&) = delete;

    bool loaded = false;

private:
    QTranslator translator;
};

} // namespace

// The first failure ends the run: files already written stay, and the removal pass at the end is
// not reached. With no languages only the folder is made. The error pointer may be null.
bool writeSheetTemplates(const QString& folder, const QList<TemplateLanguage>& languages, QString* error)
{
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    QDir root(folder);
    // QDir takes an empty path as the current directory, so without the first test the templates
    // would land there.
    if (folder.isEmpty() || !root.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot make the template folder %1").arg(folder));

    // The file names are noted while their translation is installed, because the removal pass
    // needs them after it is gone.
    struct Written
    {
        QString subfolder;
        QStringList files;
    };
    QList<Written> written;
    for (const TemplateLanguage& language : languages) {
        // Lives for one turn of the loop, so the next language starts without this one's texts. It
        // must come before sheetTemplateKinds and templateBody below.
        InstalledTranslation translation(language.translation);
        if (!language.translation.isEmpty() && !translation.loaded)
            return fail(QStringLiteral("cannot read the interface translation %1").arg(language.translation));
        const QString subfolder = SheetTemplates::languageSubfolder(language.language);
        // An empty subfolder stands for the root folder itself.
        QDir target(root.absoluteFilePath(subfolder.isEmpty() ? QStringLiteral(".") : subfolder));
        if (!target.mkpath(QStringLiteral(".")))
            return fail(QStringLiteral("cannot make the template folder %1").arg(target.path()));
        Written entry{subfolder, {}};
        for (const SheetTemplateKind& kind : sheetTemplateKinds()) {
            const QString path = target.absoluteFilePath(kind.fileName());
            try {
                const QByteArray body = templateBody(kind);
                if (body.isEmpty())
                    return fail(QStringLiteral("the template %1 cannot be stored").arg(kind.name));
                auto file = std::make_shared<ZOKFile>(ZOKFile::TemplateFile);
                // Synchronous writing lets the status be read straight after the call. Success
                // takes both a zero result and the complete flag.
                if (file->write(path, body, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) != 0 ||
                    !(file->getStatus() & BaseFile::STATUS_COMPLETE))
                    return fail(QStringLiteral("cannot write the template %1: %2").arg(path, file->getErrorString()));
            } catch (const BaseException& e) {
                return fail(QStringLiteral("cannot write the template %1: %2").arg(path, e.getMessage()));
            }
            entry.files << kind.fileName();
        }
        written << entry;
    }
    // Templates an earlier kit wrote in another language's folder (the English ones stood in the folder
    // itself) would be listed beside this language's.
    for (const Written& here : written) {
        // This runs only after all languages are written, since it needs every language's names.
        // Only names written in this run are candidates, so other files in the folder stay; a name
        // this language uses too is kept, and an absent one is no error. It relies on each
        // language having a subfolder of its own.
        QDir target(root.absoluteFilePath(here.subfolder.isEmpty() ? QStringLiteral(".") : here.subfolder));
        for (const Written& other : written)
            for (const QString& name : other.files)
                if (!here.files.contains(name) && target.exists(name) && !target.remove(name))
                    return fail(QStringLiteral("cannot remove the template %1").arg(target.absoluteFilePath(name)));
    }
    return true;
}

} // namespace starterkit
