#pragma once

// Composition files and composition group files for the main window's tests: bodies made by the
// program's own serialisation (written into containers with opentest::Files), and a recorder of the
// window's signalFinishedOpenCompositions.
//
//   QString path = files.write("part.ycf", ZOKFile::CompositionFile, filestest::body(composition));
//   filestest::FinishRecorder finished(window.get());   // finished.results: true / false per end

#include "gui/frames/tests/mainframeopensupport.h"

#include "core/model/compositiongroup.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/tests/compositionshapes.h"
#include "gui/frames/mainframe/mainframe.h"

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QList>
#include <QObject>

namespace filestest {

/// The composition's stored form, as a composition file's body holds it.
inline QByteArray body(const CompositionPtr& composition)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    stream.setVersion(QDataStream::Qt_4_6);
    composition->serialize(stream);
    return bytes;
}

/// A user composition with one box model of the extents, named.
inline std::shared_ptr<compositiontest::ShapedComposition> boxComposition(const QString& name, double dx = 120.0,
                                                                          double dy = 40.0, double dz = 30.0)
{
    auto composition = compositiontest::ShapedComposition::withBox(gp_Pnt(0, 0, 0), dx, dy, dz);
    composition->setCompositionName(name);
    return composition;
}

/// A switchboard project of the name whose first composition group ("Kit") holds the compositions;
/// without compositions the project has no group at all.
inline ProjectPtr groupProject(const QString& name, const QList<CompositionPtr>& members)
{
    const ProjectPtr project = opentest::makeProject(Project::SWITCHBOARD_PROJECT, name);
    if (members.isEmpty())
        return project;
    QList<Object3DPtr> objects;
    for (const CompositionPtr& member : members) {
        project->addComposition(member, false);
        objects << member;
    }
    project->addCompositionGroup(objects, nullptr)->setName(QStringLiteral("Kit"));
    return project;
}

/// Records the window's ends of composition-file reads, in order.
class FinishRecorder
{
public:
    explicit FinishRecorder(MainFrame* window)
    {
        QObject::connect(window, &MainFrame::signalFinishedOpenCompositions, &context,
                         [this](bool added) { results << added; });
    }

    QList<bool> results;

private:
    QObject context;
};

} // namespace filestest
