#pragma once

#include "editkit_export.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class Composition;
class Project;

/// Writes the recipe of a project for an ERP system: a header naming the product (the project's
/// "cdn_code" and "cdn_number" and the catalogue number of its published sheet) and one line per kind of
/// library component used, with its CDN code and number and the quantity. Runs on the user-interface
/// thread: generate may ask the user a question.
class EDITKIT_EXPORT XmlExporter : public QObject
{
    Q_OBJECT

public:
    explicit XmlExporter(QObject* parent = nullptr);
    ~XmlExporter() override;

    /// Writes the recipe into the buffer. When a listed composition lacks a CDN code the user is asked
    /// once whether to go on; on No nothing is written and the generated state stays as it was.
    void generate(std::shared_ptr<Project> project, const QString& symbol);
    /// Writes the generated document to the file as a whole (a sibling temporary file renamed over it):
    /// the number of bytes written, or -1 when nothing was generated yet (no file is created) or the
    /// file could not be written (a file that was there stays as it was).
    int save(QString path) const;

    QByteArray xmlAsBytes() const { return buffer; }
    QString xmlAsString() const { return QString::fromUtf8(buffer); }

private:
    /// The compositions the recipe lists: the project's top-level library compositions without the
    /// electric symbols, virtual and user groupings without models replaced by their parts.
    QList<std::shared_ptr<Composition>> filterCompositions(const std::shared_ptr<Project>& project) const;
    /// Splits the list into groups of like compositions: equal "cdn_code" texts, or, for a head without
    /// that parameter, equal CUIDs. Groups come in the order of their heads; members keep list order.
    QList<QList<std::shared_ptr<Composition>>>
    groupCompositions(QList<std::shared_ptr<Composition>> compositions) const;

    QByteArray buffer;
    bool generated = false;
};
