#pragma once

#include "corpus_export.h"

#include "core/model/projects/project.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <memory>

class ComplexElement;
class ComplexScheme;
class PGUID;
struct ComplexProjectHeaderData;

/// A project that joins switchboard projects into one overall scheme (project type 1). Its complex
/// scheme shows each switchboard scheme placed on it as one complex element; the project keeps a copy
/// of every switchboard project placed, so that it can be opened again from the scheme.
class CORPUS_EXPORT ComplexProject : public Project
{
public:
    /// Version of the project's own block and the oldest version its reader accepts.
    static constexpr int VERSION = 107;
    static constexpr int COMPATIBLE_VERSION = 107;
    /// Kept projects that are complex projects again nest at most this deep in a record.
    static constexpr int MAX_NESTING = 16;

    /// A new project of type 1 with an empty complex scheme.
    ComplexProject();
    /// A copy of the source: a deep copy of its complex scheme, then the project part
    /// (see Project::clone_function). The kept project copies are not copied.
    explicit ComplexProject(ProjectPtr source);
    ~ComplexProject() override;

    /// The project block, then the own block: the complex scheme and the kept projects.
    void serialize(QDataStream& stream) override;
    /// A cut or damaged record is a BaseException; kept projects of a type other than 0 read as
    /// complex projects.
    void deserialize(QDataStream& stream, int version) override;
    /// The project part's models and those of the kept projects.
    QList<std::shared_ptr<Model>> getStoredModels() const override;
    void initProject() override;
    ProjectPtr clone() override;
    /// Adds a top-level composition without a context or display: a complex project has no 3D view.
    using Project::addComposition;
    void addComposition(std::shared_ptr<Composition> composition, bool updateView) override;
    /// True when a scheme of the project or the complex scheme holds the component.
    using Project::exists;
    bool exists(std::shared_ptr<ElectricComponent> component) override;

    std::shared_ptr<ComplexScheme> getComplexScheme() const { return complexScheme; }
    void setComplexScheme(std::shared_ptr<ComplexScheme> scheme) { complexScheme = std::move(scheme); }
    /// A copy of the list of kept project copies.
    QList<ProjectPtr> getProjects() const { return projects; }
    /// True when a complex element stands for a project of an equal PGUID.
    bool containsPGUID(std::shared_ptr<PGUID> pguid) const;

    /// Places the scheme of that index of the project at the point (scheme coordinates): a clone of
    /// the element already made from it, centred on the point, or a new element with its origin on
    /// the point, keeping a copy of the project. An index outside the project's schemes throws
    /// "Indeks schematu poza zakresem" and adds nothing.
    std::shared_ptr<ComplexElement> addComplexElement(ProjectPtr project, int schemeIndex, const QString& name,
                                                      const QPointF& position);
    /// Unselects and removes the element and drops the first kept copy of its project, which it
    /// returns; empty when none was kept.
    ProjectPtr removeComplexElement(std::shared_ptr<ComplexElement> element);

    /// Thumbnail of the scheme in the export style, creation date, name and the number of top-level
    /// 3D objects.
    void fillMetadataStructure(std::shared_ptr<ComplexProjectHeaderData> header);

private:
    std::shared_ptr<ComplexScheme> complexScheme;
    QList<ProjectPtr> projects;
};
