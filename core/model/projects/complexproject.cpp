/*
 * Keeps a complex scheme together with copies of the projects placed on it. Placing a scheme first
 * searches for an element with an equal PGUID and scheme index and clones it; without a match a
 * model is taken from the project, a new element goes onto the scheme and a clone of the project
 * into the kept list. The PGUID links elements to kept projects, and removal follows it back.
 * Storage writes the project part, then the scheme, then the kept projects, each behind its type,
 * and reading must follow that order.
 */
#include "core/model/projects/complexproject.h"

#include "core/model/projects/complexScheme/complexelement.h"
#include "core/model/projects/complexScheme/complexmodel.h"
#include "core/model/projects/complexScheme/complexscheme.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/electricElements/electricschemestyler.h"
#include "core/model/projects/parameters/streamlimits.h"
#include "core/model/projects/pguid.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"
#include "io/files/zokfile.h"

#include <QBrush>
#include <QDataStream>
#include <QGraphicsScene>

namespace {
/// Nesting of complex projects being read on this thread.
thread_local int readNesting = 0;
} // namespace

ComplexProject::ComplexProject() : complexScheme(std::make_shared<ComplexScheme>())
{
    projectType = COMPLEX_PROJECT;
}

ComplexProject::ComplexProject(ProjectPtr source) : Project(CopyTag())
{
    projectType = COMPLEX_PROJECT;
    const auto complex = std::dynamic_pointer_cast<ComplexProject>(source);
    // A source that is not a complex project, or has no scheme, gives an empty scheme instead of a
    // null one.
    complexScheme = complex && complex->complexScheme ? std::make_shared<ComplexScheme>(*complex->complexScheme)
                                                      : std::make_shared<ComplexScheme>();
    clone_function(source);
    projectType = COMPLEX_PROJECT;
}

ComplexProject::~ComplexProject() = default;

void ComplexProject::serialize(QDataStream& stream)
{
    Project::serialize(stream);
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    // setComplexScheme accepts null, yet the reader expects a scheme record here, so an empty
    // scheme is written in that case.
    if (!complexScheme)
        complexScheme = std::make_shared<ComplexScheme>();
    complexScheme->serialize(stream);
    stream << qint32(projects.size());
    for (const auto& project : projects) {
        stream << qint32(project->getProjectType());
        project->serialize(stream);
    }
    write_end(stream);
}

void ComplexProject::deserialize(QDataStream& stream, int version)
{
    // Taken before any read, because a kept complex project re-enters this method on the same
    // thread while its parent is still being read; the counter they share tells the depth.
    streamlimits::NestingGuard guard(readNesting, MAX_NESTING, stream);
    Project::deserialize(stream, version);
    const int v = read_begin(stream, version, VERSION);
    auto scheme = std::make_shared<ComplexScheme>();
    scheme->deserialize(stream, v);
    // Assigned only after a complete read: when the scheme's record throws, the former scheme
    // stays.
    complexScheme = scheme;

    // Each kept project takes at least its type and a block head.
    const qint32 count = streamlimits::readCount(stream, 4 + HEAD_SIZE);
    for (qint32 i = 0; i < count; ++i) {
        const qint32 type = streamlimits::readInt32(stream);
        ProjectPtr project;
        if (type == SWITCHBOARD_PROJECT)
            project = std::make_shared<SwitchboardProject>(true);
        else
            project = std::make_shared<ComplexProject>();
        project->initProject();
        project->deserialize(stream, v);
        projects.append(project);
    }
    read_end(stream);
}

QList<std::shared_ptr<Model>> ComplexProject::getStoredModels() const
{
    QList<std::shared_ptr<Model>> stored = Project::getStoredModels();
    // A virtual call, so a kept complex project adds the models of its own kept projects in turn.
    for (const auto& project : projects)
        stored.append(project->getStoredModels());
    return stored;
}

void ComplexProject::initProject() {}

ProjectPtr ComplexProject::clone()
{
    auto copy = std::make_shared<ComplexProject>(shared_from_this());
    copy->initProject();
    return copy;
}

void ComplexProject::addComposition(std::shared_ptr<Composition> composition, bool updateView)
{
    Q_UNUSED(updateView);
    if (!composition)
        return;
    // Clearing the parent also unblocks the composition's transformations and marks its bounding
    // box out of date.
    composition->setParentComposition(nullptr);
    objects3D.append(composition);
    composition->recalculateSummaryBasisVolume();
    setNewZOKId(composition);
}

bool ComplexProject::exists(std::shared_ptr<ElectricComponent> component)
{
    if (Project::exists(component))
        return true;
    return complexScheme && complexScheme->containsElectricComponent(component);
}

bool ComplexProject::containsPGUID(std::shared_ptr<PGUID> other) const
{
    if (!other || !complexScheme)
        return false;
    for (const auto& element : complexScheme->getComplexElements()) {
        const auto own = element ? element->getPGUID() : nullptr;
        // Values are compared, not pointers, since addComplexElement gives a new element a PGUID
        // object of its own.
        if (own && *own == *other)
            return true;
    }
    return false;
}

std::shared_ptr<ComplexElement> ComplexProject::addComplexElement(ProjectPtr project, int schemeIndex,
                                                                  const QString& name, const QPointF& position)
{
    if (!complexScheme)
        complexScheme = std::make_shared<ComplexScheme>();
    const auto identity = project ? project->getPGUID() : nullptr;
    if (identity) {
        for (const auto& element : complexScheme->getComplexElements()) {
            const auto own = element ? element->getPGUID() : nullptr;
            // Both must match: scheme 0 of a project placed twice keeps one project copy, but
            // placing its scheme 1 afterwards makes a new element and keeps a second copy.
            if (!own || !(*own == *identity) || element->getSchemeIndex() != schemeIndex)
                continue;
            auto copy = std::static_pointer_cast<ComplexElement>(element->clone());
            // Moved before it is added, because the scheme derives the positions of newly made
            // nodes from the element's placement at that moment.
            copy->translateCenterToPosition(position);
            complexScheme->addComplexElement(copy);
            return copy;
        }
    }

    // Throws for an index outside the project's schemes before anything is added.
    const auto model = ComplexModel::fromProject(project, schemeIndex);
    auto element = std::make_shared<ComplexElement>(
        model, identity ? std::make_shared<PGUID>(*identity) : std::make_shared<PGUID>(), name, schemeIndex);
    element->setPosition(position);
    if (!complexScheme->addComplexElement(element))
        return nullptr;
    projects.append(project->clone());
    return element;
}

ProjectPtr ComplexProject::removeComplexElement(std::shared_ptr<ComplexElement> element)
{
    if (!element)
        return nullptr;
    if (selectionManager)
        selectionManager->unselectElectricComponent(element);
    if (complexScheme)
        complexScheme->removeComplexElement(element);
    const auto identity = element->getPGUID();
    if (!identity)
        return nullptr;
    // The first match ends the search, so the shift of later indices by takeAt does not matter;
    // the kept copy passes to the caller.
    for (int i = 0; i < projects.size(); ++i) {
        const auto own = projects.at(i) ? projects.at(i)->getPGUID() : nullptr;
        if (own && *own == *identity)
            return projects.takeAt(i);
    }
    return nullptr;
}

void ComplexProject::fillMetadataStructure(std::shared_ptr<ComplexProjectHeaderData> header)
{
    if (!header)
        return;
    if (complexScheme) {
        const auto previous = ElectricSchemeStyler::getCurrentStyle();
        ElectricSchemeStyler::setCurrentStyle(ElectricSchemeStyler::EXPORT);
        // A scheme that no designer shows is drawn from a scene of its own, so that its complex elements
        // (which the scheme's scene-less drawing does not know) are in the picture too; the components
        // leave that scene again before it goes.
        QGraphicsScene temporary;
        const bool shown = complexScheme->getScene() != nullptr;
        // Runs on the normal path and before the rethrow, as the current style is global state.
        // The detachment must precede the end of the temporary scene: a QGraphicsScene deletes the
        // items it still holds, while the elements here belong to shared pointers.
        const auto restore = [&] {
            if (!shown)
                complexScheme->setScene(nullptr);
            ElectricSchemeStyler::setCurrentStyle(previous);
        };
        try {
            if (!shown) {
                temporary.setBackgroundBrush(QBrush(ElectricSchemeStyler::getBackgroundColor(), Qt::SolidPattern));
                complexScheme->setScene(&temporary);
            }
            header->thumbnail = complexScheme->generateImage(64, 64);
        } catch (...) {
            restore();
            throw;
        }
        restore();
    }
    // Filled even without a scheme; only the thumbnail then stays as the caller left it.
    header->creationDate = creationTime;
    header->name = projectName;
    header->count = qint32(objects3D.size());
}
