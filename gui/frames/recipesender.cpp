/*
 * Reserves a temporary file, generates the project's recipe into it and posts it with the
 * publication number, then tells the user how the service answered. The constructor makes the file
 * and the network manager, generateAndSend fills and sends the form, and the reply's finished
 * signal leads to finishedPostTask. Failures before sending and the handled reply both end in
 * finish, which the finished flag limits to one effective run.
 */
#include "gui/frames/recipesender.h"

#include "gui/frames/clientidentifier.h"
#include "gui/frames/servicereply.h"

#include "command/xmlexporter.h"
#include "core/model/projects/project.h"
#include "system/logger/emessage.h"
#include "system/networkmanager.h"
#include "system/serviceaddress.h"
#include "system/system.h"
#include "system/userinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QUuid>

RecipeSender::RecipeSender(std::shared_ptr<Project> project, QObject* parent)
    : Task(parent), project(std::move(project))
{
    initializeNetworkManager();
    // Made here, exclusively, so that nobody else can have placed a file (or a link) of that name.
    const QDir folder(System::getTempPath());
    // Only a name that is already taken is worth another try. If the file could not be opened and
    // doesn't exist either (an unwritable folder, say), another name would fail too, so the loop
    // stops and recipePath stays empty, which generateAndSend later treats as nothing saved.
    for (int attempt = 0; attempt < 64 && recipePath.isEmpty(); ++attempt) {
        const QString path = folder.absoluteFilePath(QUuid::createUuid().toString() + QStringLiteral(".xml"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            recipePath = path;
        else if (!file.exists())
            break;
    }
    if (recipePath.isEmpty())
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie można utworzyć pliku receptury w %1").arg(folder.path()));
}

// Covers a sender destroyed before finish ran; after finish the file is already gone and the
// existence check skips the removal.
RecipeSender::~RecipeSender()
{
    if (!recipePath.isEmpty() && QFile::exists(recipePath))
        QFile::remove(recipePath);
    project.reset();
}

void RecipeSender::run() {}

void RecipeSender::finishedMethod() {}

QHash<QString, QString> RecipeSender::parseArguments(QIODevice* device)
{
    return ServiceReply::parseArguments(device);
}

void RecipeSender::initializeNetworkManager()
{
    if (networkManager)
        networkManager->deleteLater();
    networkManager = new NetworkManager(this);
    connect(networkManager.data(), &NetworkManager::signalUploadProgressChange, this,
            &RecipeSender::uploadProgressChange);
}

void RecipeSender::finish()
{
    if (finished)
        return;
    finished = true;
    if (!recipePath.isEmpty() && QFile::exists(recipePath))
        QFile::remove(recipePath);
    // Deletion waits for the event loop, so callers may still return through their own code after
    // finish.
    deleteLater();
}

void RecipeSender::generateAndSend()
{
    if (finished)
        return;
    XmlExporter exporter;
    QString number;
    // The call also fills number, which goes both into the recipe and into the form's sheet_number
    // field.
    if (!project || !project->hasPublishedSheet(&number)) {
        if (UserInfo* info = UserInfo::getInstance())
            info->showMessageError(tr("Project is not published. Cannot create recipe"));
        finish();
        return;
    }
    exporter.generate(project, number);
    // The file made at construction is empty: only a saved recipe counts.
    const bool saved = !recipePath.isEmpty() && exporter.save(recipePath) > 0;

    setDescription(tr("Uploading data"));
    networkManager->clearPostParameters();
    networkManager->setUrlAddress(ServiceAddress::resolve(QStringLiteral("/recipes")));
    networkManager->addPostValue(QStringLiteral("reg_id"), ClientIdentifier::value());
    networkManager->addPostValue(QStringLiteral("sheet_number"), number);
    if (!saved || !QFileInfo::exists(recipePath)) {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Temporary recipe file doesn't exist"));
        finish();
        return;
    }
    networkManager->addPostFile(QStringLiteral("recipe_file"), QStringLiteral("file/xml"), recipePath);
    QNetworkReply* reply = networkManager->sendPost();
    if (!reply) {
        finish();
        return;
    }
    connect(reply, &QNetworkReply::finished, this, &RecipeSender::finishedPostTask);
}

void RecipeSender::finishedPostTask()
{
    // sender() is set only while a signal is being delivered, so a direct call of this slot
    // returns here without effect.
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    const QHash<QString, QString> values = parseArguments(reply);
    UserInfo* info = UserInfo::getInstance();
    // A reply without a status line, or an unreadable one, gives an empty string here and is
    // therefore reported as an error, possibly with an empty reason.
    if (values.value(QStringLiteral("status")) != QLatin1String("ok")) {
        if (info)
            info->showMessageError(tr("Error while uploading recipe. Reason: ") + values.value(QStringLiteral("desc")));
    } else if (info) {
        info->showMessageInfo(tr("Recipe uploaded successfully"));
    }
    reply->deleteLater();
    finish();
}

void RecipeSender::uploadProgressChange(qint64 sentBytes, qint64 totalBytes)
{
    setPos(sentBytes);
    setEnd(totalBytes);
}
