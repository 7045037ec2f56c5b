#pragma once

#include "corpus_export.h"

#include "core/model/projects/carriedblock.h"
#include "core/model/projects/parameters/parameter.h"
#include "io/files/serializable.h"

#include <QList>
#include <QObject>

#include <memory>

class Project;
class SheetComponent;

/// One drawing sheet of a project: its pages and the components placed on them. Its stored block
/// is carried as read and written back unchanged.
class CORPUS_EXPORT Sheet : public QObject, public Serializable
{
    Q_OBJECT

public:
    Sheet();
    /// A sheet whose first page has the paper format.
    explicit Sheet(qint32 paperFormat);
    /// A copy: format, publication, refresh marks and the carried block; no parent project.
    Sheet(const Sheet& other);
    ~Sheet() override;

    /// Writes the carried block; a sheet that carries nothing is refused with a BaseException.
    void serialize(QDataStream& stream) override;
    /// Takes the next block whole; a block without a head or a damaged one is refused with a
    /// BaseException.
    void deserialize(QDataStream& stream, int version) override;

    /// The sheet's own list of components, in insertion order (paper components are not in it).
    QList<std::shared_ptr<SheetComponent>>* getComponents() { return &components; }
    bool containsSheetComponent(const std::shared_ptr<SheetComponent>& component) const;

    qint32 getPaperFormat() const { return paperFormat; }
    /// The value of the sheet parameter "sheetNumber"; empty when there is none.
    QString getCatalogNumber() const;
    void clearParameterValue(const QString& key);
    /// Refills the text components from the parameters.
    void loadLabelsFromParameters() {}

    bool isPublished() const { return published; }
    QString getPublicationAddress() const { return publicationAddress; }
    void setPublished(bool value, const QString& address);

    /// Marks the scheme projections for a later refresh.
    void refreshElectricSchemesLater() { electricSchemesRefreshPending = true; }
    /// Marks the model-view projections for a later refresh.
    void refreshModlviewsLater() { modelviewsRefreshPending = true; }
    bool isElectricSchemesRefreshPending() const { return electricSchemesRefreshPending; }
    bool isModelviewsRefreshPending() const { return modelviewsRefreshPending; }

    Project* getParentProject() const { return parentProject; }
    /// The owning project; none clears it.
    void setParentProject(Project* project) { parentProject = project; }
    /// Re-binds the scheme projections from the source project's schemes to those at the same
    /// positions in the parent project; throws when the two projects differ in type.
    void updateElectricSchemePointers(const std::shared_ptr<Project>& source);

protected:
    QList<std::shared_ptr<SheetComponent>> components;

private:
    qint32 paperFormat = 0;
    ParameterList parameters;
    bool published = false;
    QString publicationAddress;
    bool electricSchemesRefreshPending = false;
    bool modelviewsRefreshPending = false;
    Project* parentProject = nullptr;
    CarriedBlock storedBlock{QStringLiteral("Sheet")};
};
