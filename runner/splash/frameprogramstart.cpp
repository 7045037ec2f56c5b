#include "runner/splash/frameprogramstart.h"

#include "system/system.h"

#include "ui_frameprogramstart.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

#include <cstdlib>

FrameProgramStart::FrameProgramStart(QWidget* parent) : QFrame(parent), ui(new Ui::FrameProgramStart)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("FrameProgramStart"));
    ui->setupUi(this);
    setWindowTitle(tr("ZOK2 running..."));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect area = frameGeometry();
        area.moveCenter(screen->availableGeometry().center());
        move(area.topLeft());
    }

    ui->label_version->setText(System::getInstance()->getZOKStringVersion());
    chooseStartPicture();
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

void FrameProgramStart::chooseStartPicture()
{
    const QString folder = startPictureFolder();
    const QStringList entries =
        QDir(QStringLiteral(":/loader/") + folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    // No pictures for the language: the form's own picture stays.
    if (entries.isEmpty())
        return;
    const QString chosen = entries.at(std::rand() % entries.size());
    const QPixmap picture(QStringLiteral(":/loader/%1/%2").arg(folder, chosen));
    if (!picture.isNull())
        ui->label_hint->setPixmap(picture);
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
