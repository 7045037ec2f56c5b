#include "runner/splash/frameprogramstart.h"

#include "system/system.h"

#include "ui_frameprogramstart.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <future>
#include <mutex>

namespace {

/// The form places "Version:" and the version for a smaller interface font than this system may have:
/// both labels grow to their texts, the version starts after its caption, and the line stays inside
/// the frame (moving left when it must).
void fitVersionLine(QLabel* caption, QLabel* version, int frameWidth)
{
    constexpr int gap = 4;
    const int captionWidth = std::max(caption->width(), caption->sizeHint().width());
    const int versionWidth = std::max(version->width(), version->sizeHint().width());
    const int height = std::max({caption->height(), caption->sizeHint().height(), version->sizeHint().height()});
    const int captionX = std::max(0, std::min(caption->x(), frameWidth - (captionWidth + gap + versionWidth)));
    const int afterCaption = captionX + captionWidth + gap;
    const int versionX =
        std::max(afterCaption, std::min(std::max(version->x(), afterCaption), frameWidth - versionWidth));
    caption->setGeometry(captionX, caption->y(), captionWidth, height);
    version->setGeometry(versionX, caption->y(), std::min(versionWidth, frameWidth - versionX), height);
}

const QString BACKGROUND = QStringLiteral(":/icons/img/header.png");
// The form's start picture, kept where the language has no pictures of its own.
const QString FORM_PICTURE = QStringLiteral(":/loader/pl/g3.png");

struct ReadPictures
{
    QImage background;
    QImage formPicture;
};

std::mutex readingMutex;
std::future<ReadPictures> reading;

/// The pictures read ahead, taken by the first splash (a later one reads its own). Not taken when no splash
/// is made: then they stay until the program ends.
ReadPictures takeReadPictures()
{
    std::lock_guard<std::mutex> lock(readingMutex);
    return reading.valid() ? reading.get() : ReadPictures();
}

QPixmap picture(QImage image, const QString& path)
{
    return image.isNull() ? QPixmap(path) : QPixmap::fromImage(std::move(image));
}

} // namespace

void FrameProgramStart::startReadingPictures()
{
    std::lock_guard<std::mutex> lock(readingMutex);
    if (reading.valid())
        return;
    reading = std::async(std::launch::async, [] { return ReadPictures{QImage(BACKGROUND), QImage(FORM_PICTURE)}; });
    // A program that ends before its splash is made waits for the read before the libraries' statics (the
    // resources read among them) go: a handler registered now runs before those made at load are destroyed.
    static const bool waitsAtExit = std::atexit([] {
                                        std::lock_guard<std::mutex> lock(readingMutex);
                                        if (reading.valid())
                                            reading.wait();
                                    }) == 0;
    Q_UNUSED(waitsAtExit)
}

FrameProgramStart::FrameProgramStart(QWidget* parent) : QFrame(parent), ui(new Ui::FrameProgramStart)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FrameProgramStart"));
    ui->setupUi(this);
    ReadPictures read = takeReadPictures();
    ui->labelImage->setPixmap(picture(std::move(read.background), BACKGROUND));
    setWindowTitle(tr("ZOK2 running..."));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = frameGeometry();
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }

    ui->label_version->setText(System::getInstance()->getZOKStringVersion());
    fitVersionLine(ui->label_2, ui->label_version, width());
    if (!chooseStartPicture())
        ui->label_hint->setPixmap(picture(std::move(read.formPicture), FORM_PICTURE));
}

FrameProgramStart::~FrameProgramStart()
{
    delete ui;
}

QString FrameProgramStart::startPictureFolder()
{
    if (System::isBruxProvider())
        return QStringLiteral("brux");
    return System::getInstance()->getLocale().name().section(QLatin1Char('_'), 0, 0);
}

bool FrameProgramStart::chooseStartPicture()
{
    const QString folder = startPictureFolder();
    const QStringList entries =
        QDir(QStringLiteral(":/loader/") + folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    // No pictures for the language: the form's own picture is shown.
    if (entries.isEmpty())
        return false;
    const QString chosen = entries.at(std::rand() % entries.size());
    const QPixmap picture(QStringLiteral(":/loader/%1/%2").arg(folder, chosen));
    if (picture.isNull())
        return false;
    ui->label_hint->setPixmap(picture);
    return true;
}

QString FrameProgramStart::getCurrentDescription() const
{
    return ui->label_TaskInfo->text();
}

void FrameProgramStart::slotSetCurrentDescription(QString text)
{
    ui->label_TaskInfo->setText(text);
    ui->label_TaskInfo->repaint();
    QCoreApplication::processEvents();
}
