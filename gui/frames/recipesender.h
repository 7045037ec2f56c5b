#pragma once

#include "workbench_export.h"

#include "system/networkmanager.h"
#include "system/task.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <memory>

class Project;
class QIODevice;

/// Sends the ERP recipe of a published project (XmlExporter's document) with the project's
/// publication number to the maker's web service. A task only for its progress row: everything runs
/// on the thread that calls generateAndSend (the user-interface thread), and the thread is never
/// started. When the work has ended (the service's answer, or nothing to send) the recipe file is
/// deleted and the sender deletes itself (deleteLater).
class WORKBENCH_EXPORT RecipeSender : public Task
{
    Q_OBJECT

public:
    RecipeSender(std::shared_ptr<Project> project, QObject* parent);
    ~RecipeSender() override;

    /// Writes the recipe and posts it. Called once.
    void generateAndSend();

    /// The lines of a key, "=" and a value that the service answers with (ServiceReply).
    static QHash<QString, QString> parseArguments(QIODevice* device);

    /// The temporary XML file of the recipe (made, empty, at construction).
    QString getRecipePath() const { return recipePath; }
    NetworkManager* getNetworkManager() const { return networkManager; }

public slots:
    void uploadProgressChange(qint64 sentBytes, qint64 totalBytes);
    void finishedPostTask();

protected:
    void run() override;
    void finishedMethod() override;

private:
    void initializeNetworkManager();
    /// Deletes the recipe file and schedules the sender's deletion.
    void finish();

    QPointer<NetworkManager> networkManager;
    std::shared_ptr<Project> project;
    QString recipePath;
    bool finished = false;
};
