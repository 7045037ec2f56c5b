// How a sheet leaves the program: PDF files, page images, print-outs and DXF files, and the
// publication state whose address the QR-code images on the sheet show.
#include "core/model/projects/exports/exportoutput_p.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/project.h"
#include "core/model/projects/sheetElements/imagesheet.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetdxfinterface.h"
#include "core/model/selectionmanager.h"
#include "io/dxf/dxfwriter.h"
#include "io/exportmetadata.h"
#include "io/qrcodegenerator.h"
#include "system/exceptions/baseexception.h"
#include "system/logger/emessage.h"
#include "system/serviceaddress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>
#include <cstdio>

#include <sys/stat.h>

const QString Sheet::QR_PLACEHOLDER = QStringLiteral(":/icons/img/ico/www_qr_code.png");

namespace {

const QString SHEET_NUMBER = QStringLiteral("sheetNumber");

/// Largest UTF-8 text a QR symbol holds (version 40, error correction LOW, byte mode).
constexpr int QR_BYTE_CAPACITY = 2953;

/// Clears Sheet::drawingMode for one rendering and sets it again however the rendering ends.
struct OutputMode
{
    OutputMode() { Sheet::drawingMode = false; }
    ~OutputMode() { Sheet::drawingMode = true; }
};

/// Hides the items for the time of a rendering and shows again those that were shown.
class HiddenItems
{
public:
    void hide(QGraphicsItem* item)
    {
        if (item && item->isVisible()) {
            item->setVisible(false);
            items.append(item);
        }
    }
    ~HiddenItems()
    {
        for (QGraphicsItem* item : qAsConst(items))
            item->setVisible(true);
    }

private:
    QList<QGraphicsItem*> items;
};

/// The page size of a paper: its format's own size, or its measured size for a format the printer
/// does not know.
QPageSize pageSizeOf(const PaperSheet& paper)
{
    const QPageSize known(QPageSize::PageSizeId(paper.getPaperFormat()));
    if (known.isValid() && paper.getPaperFormat() != PaperSheet::CUSTOM)
        return known;
    double width = 0, height = 0;
    paper.getPaperSizeMM(width, height);
    if (paper.getQTPaperOrientation() == 1)
        std::swap(width, height);
    return QPageSize(QSizeF(width, height), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

/// The process's file-creation mask. Read from the kernel's status of the process: setting the mask
/// to read it back would change it for a moment under the other threads' files.
mode_t fileCreationMask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return mode_t(mask & 0777);
        }
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return mask;
}

/// A file beside the target that takes the output until it is complete, then replaces the target.
class SiblingFile
{
public:
    explicit SiblingFile(const QString& target) : target(target)
    {
        const QFileInfo info(target);
        QTemporaryFile reserve(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
        reserve.setAutoRemove(false);
        if (reserve.open()) {
            name = reserve.fileName();
            reserve.close();
        } else {
            // The folder cannot take a file: the writer then fails to start on the target itself.
            name = target;
        }
    }
    ~SiblingFile()
    {
        if (!committed && name != target)
            QFile::remove(name);
    }
    QString path() const { return name; }
    /// Moves the written file over the target; false (and the target as it was) when it cannot.
    bool commit()
    {
        if (name == target)
            return committed = true;
        // The reserved file is private to its owner; the user's file gets the mode of the file it
        // replaces, or the one the file-creation mask gives a new file, as a file saved in place would.
        const QByteArray targetName = QFile::encodeName(target);
        struct stat existing;
        const mode_t mode =
            ::stat(targetName.constData(), &existing) == 0 ? (existing.st_mode & 07777) : (0666 & ~fileCreationMask());
        ::chmod(QFile::encodeName(name).constData(), mode);
        committed = std::rename(QFile::encodeName(name).constData(), targetName.constData()) == 0;
        return committed;
    }

private:
    QString target;
    QString name;
    bool committed = false;
};

void unselectAll(Project* project)
{
    if (!project)
        return;
    if (const auto selector = project->selector())
        selector->unselectAllSheetComponents();
}

} // namespace

// --- rendering ---

void Sheet::renderPage(QPainter& painter, int index)
{
    const SheetPage& page = pages.at(index);
    const QRectF rect = page.getPaperSheet()->getPaperRect();
    HiddenItems hidden;
    hidden.hide(page.getPaperSheet()->getGraphicsItem());
    // Selection frames and handles are screen marks: hidden even where no selection manager cleared
    // them.
    for (const SheetComponentPtr& component : qAsConst(components)) {
        if (!component)
            continue;
        hidden.hide(component->getGraphicsSelectionRect());
        hidden.hide(component->getEditFrame());
        for (QGraphicsRectItem* handle : *component->getGraphicsEditingRects())
            hidden.hide(handle);
    }
    OutputMode mode;
    QPicture recorded;
    QPaintDevice* device = painter.device();
    if (!device ||
        (device->logicalDpiX() == recorded.logicalDpiX() && device->logicalDpiY() == recorded.logicalDpiY())) {
        scene->render(&painter, QRectF(), rect, Qt::KeepAspectRatio);
        return;
    }
    // A font given in points is sized for the device it is drawn on, while the scene maps the page onto
    // the device at its own 96 units per inch: on a 1200-per-inch printer every word an item draws with
    // its own font (tables, dimensions, labels) came out 1200/96 times too large. The page is recorded
    // at the scene's resolution, as the screen and the page image draw it, and played onto the device
    // scaled as a whole, so that every kind of item keeps the proportions of the screen.
    {
        QPainter recorder(&recorded);
        scene->render(&recorder, QRectF(QPointF(0.0, 0.0), rect.size()), rect, Qt::IgnoreAspectRatio);
    }
    const QRectF target(0.0, 0.0, device->width(), device->height());
    const double k = std::min(target.width() / rect.width(), target.height() / rect.height());
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    // A picture plays at its own physical size, so it is scaled by the device's resolution over its own
    // on top of what the painter holds: that part is taken out of the page's scale.
    painter.scale(k * recorded.logicalDpiX() / device->logicalDpiX(),
                  k * recorded.logicalDpiY() / device->logicalDpiY());
    painter.drawPicture(QPointF(0.0, 0.0), recorded);
    painter.restore();
}

bool Sheet::exportToPDF(QString path, int colorMode, ExportMetadata& metadata)
{
    try {
        if (!scene) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Error while exporting PDF file. The sheet is not shown in a scene"));
            return false;
        }
        unselectAll(parentProject);
        const auto paper = pages.first().getPaperSheet();
        SiblingFile output(path);
        {
            QPrinter printer(QPrinter::HighResolution);
            exportoutput::preparePdfPrinter(printer, pageSizeOf(*paper), output.path(), colorMode,
                                            paper->getQTPaperOrientation() == 1, metadata);
            QPainter painter;
            exportoutput::beginPdfPainter(painter, printer);
            for (int i = 0; i < pages.size(); ++i) {
                renderPage(painter, i);
                if (i + 1 < pages.size() && !printer.newPage())
                    ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 0,
                              QStringLiteral("Error while exporting PDF file"));
            }
            if (!painter.end())
                ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 0,
                          QStringLiteral("Error while exporting PDF file"));
        }
        if (!output.commit()) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Error while exporting PDF file. Cannot replace ") + path);
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

void Sheet::print(QPrinter* printer)
{
    if (!printer || !scene) {
        if (!scene)
            ZOK_LOG(EMessage::ERR, QStringLiteral("Error while printing. The sheet is not shown in a scene"));
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 0, tr("Error while printing"));
    }
    unselectAll(parentProject);
    printer->setPageSize(pageSizeOf(*pages.first().getPaperSheet()));
    printer->setOutputFormat(QPrinter::NativeFormat);

    const int count = pages.size();
    int first = 0;
    int last = count - 1;
    if (printer->printRange() == QPrinter::PageRange) {
        first = printer->fromPage() - 1;
        last = printer->toPage() - 1;
        if (last < first)
            std::swap(first, last);
        first = std::max(first, 0);
        if (last > count - 1)
            last = count - 1;
        else if (last < 0)
            last = 0;
    }

    QPainter painter;
    if (!painter.begin(printer))
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 0, tr("Error while printing"));
    for (int page = first; page <= last; ++page) {
        renderPage(painter, page);
        if (page < last)
            printer->newPage();
    }
    painter.end();
}

QImage Sheet::generateImage(int page)
{
    if (!scene) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Cannot make a page image: the sheet is not shown in a scene"));
        return QImage();
    }
    double widthMM = 0, heightMM = 0;
    pages.first().getPaperSheet()->getPaperSizeMM(widthMM, heightMM);
    const double k = double(calibrationMultiplier);
    const double wd = k * widthMM;
    const double hd = k * heightMM;
    if (!(wd >= 1.0 && hd >= 1.0 && wd <= double(ImageSheet::MAX_IMAGE_SIDE) &&
          hd <= double(ImageSheet::MAX_IMAGE_SIDE))) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Cannot make a page image of %1 x %2 pixels").arg(wd).arg(hd));
        return QImage();
    }
    const int w = int(wd);
    const int h = int(hd);
    const int factor = supersampling(w, h);
    QImage image(factor * w, factor * h, QImage::Format_RGB32);
    if (image.isNull()) {
        ZOK_LOG(EMessage::ERR,
                QStringLiteral("Cannot allocate a page image of %1 x %2 pixels").arg(factor * w).arg(factor * h));
        return QImage();
    }
    image.fill(0xFFFFFFFFu);
    const int index = qBound(1, page, pages.size()) - 1;
    {
        QPainter painter(&image);
        renderPage(painter, index);
    }
    if (factor == 1)
        return image;
    return image.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

int Sheet::supersampling(int w, int h)
{
    // Drawn at up to four times the size and reduced smoothly, as long as the working picture stays
    // within the bound; a page larger than the bound itself is drawn once at its own size.
    int factor = 4;
    while (factor > 1 && qint64(factor) * w * qint64(factor) * h > MAX_RENDER_PIXELS)
        --factor;
    return factor;
}

bool Sheet::exportToImage(QString path, ExportMetadata& metadata)
{
    try {
        QImage image = generateImage(1);
        if (image.isNull())
            return false;
        return exportoutput::writeImage(path, image, metadata);
    } catch (...) {
        return false;
    }
}

bool Sheet::exportToDxf(QString path, ExportMetadata& metadata)
{
    Q_UNUSED(metadata);
    try {
        return exportoutput::writeDxf(path, std::make_shared<SheetDxfInterface>(this));
    } catch (...) {
        return false;
    }
}

// --- publication ---

void Sheet::setPublished(bool value, const QString& address)
{
    published = value;
    if (address != publicationAddress) {
        publicationAddress = address;
        updateQRcode();
    }
    if (value) {
        editionPublicationMode = false;
        savedPublicationData = PublicationData();
    }
}

void Sheet::setEditionPublicationMode(bool on)
{
    editionPublicationMode = on;
    if (on) {
        savedPublicationData.catalogNumber = getCatalogNumber();
        savedPublicationData.address = publicationAddress;
        setPublished(false, QString());
    } else {
        savedPublicationData = PublicationData();
    }
}

void Sheet::setPublishCatalogNumber(QString number)
{
    const auto parameter = Parameter::findParameter(SHEET_NUMBER, parameters);
    if (!parameter) {
        parameters.append(
            std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerAll, false, SHEET_NUMBER, number));
    } else if (const auto label = std::dynamic_pointer_cast<PLabel>(parameter)) {
        label->setLabelText(number);
    } else {
        ZOK_LOG(EMessage::WARN,
                QStringLiteral("The sheet parameter sheetNumber is not a label: the catalogue number is not set"));
        return;
    }
    loadLabelsFromParameters();
}

bool Sheet::isEncodableAddress(const QString& address)
{
    if (address.isEmpty() || address.toUtf8().size() > QR_BYTE_CAPACITY)
        return false;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || !url.userInfo().isEmpty())
        return false;
    const QString host = ServiceAddress::baseUrl().host();
    return !host.isEmpty() && url.host().compare(host, Qt::CaseInsensitive) == 0;
}

void Sheet::updateQRcode()
{
    ZOK_LOG(EMessage::INFO, QStringLiteral("Aktualizacja kodu QR z adresem opublikowanego projektu"));
    QImage code;
    bool refused = false;
    if (!publicationAddress.isEmpty()) {
        if (isEncodableAddress(publicationAddress)) {
            try {
                code = Qrcodegenerator::getImage(publicationAddress, 250, 250);
            } catch (...) {
                code = QImage();
            }
        }
        refused = code.isNull();
    }
    bool warned = false;
    for (const SheetComponentPtr& component : QList<SheetComponentPtr>(components)) {
        if (!component || !component->isType(SheetComponent::SCT_IMAGE_SHEET_TYPE))
            continue;
        const auto image = std::dynamic_pointer_cast<ImageSheet>(component);
        if (!image || !image->isQrCode())
            continue;
        ZOK_LOG(EMessage::INFO, QStringLiteral("Aktualizacja obrazu kodu QR"));
        if (refused && !warned) {
            warned = true;
            ZOK_LOG(EMessage::WARN, QStringLiteral("The published address is not an https address of the service "
                                                   "or does not fit a QR code; the QR codes show the placeholder"));
        }
        if (!code.isNull())
            image->setImage(code);
        else
            image->loadImage(QR_PLACEHOLDER);
        image->updateSheetComponent();
    }
}
