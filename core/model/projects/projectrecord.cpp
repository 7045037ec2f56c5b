/*
 * Collects a project's record in memory: the constructor writes the head, takeNext one object per
 * call, and finish adds the tail or starts over.
 */
#include "core/model/projects/projectrecord.h"

#include "core/model/object3d.h"
#include "system/exceptions/baseexception.h"

#include <QBuffer>
#include <QDataStream>

namespace {

/// The stream version of every stored record (the container's and the session's).
constexpr int STREAM_VERSION = QDataStream::Qt_4_6;

} // namespace

ProjectRecord::ProjectRecord(ProjectPtr project) : project(std::move(project))
{
    open();
    generation = this->project->getChangeGeneration();
    // A complex project writes a block of its own after the common one: its record is taken whole.
    if (!this->project->isSwitchboard()) {
        // With objects left empty, isTaken holds at once and takeNext does nothing.
        whole = true;
        return;
    }
    objects = this->project->getObjects3D();
    blockStart = this->project->serializeHead(*stream);
}

ProjectRecord::~ProjectRecord() = default;

void ProjectRecord::open()
{
    bytes.clear();
    buffer = std::make_unique<QBuffer>(&bytes);
    buffer->open(QIODevice::WriteOnly);
    stream = std::make_unique<QDataStream>(buffer.get());
    stream->setVersion(STREAM_VERSION);
}

void ProjectRecord::close()
{
    // Checked before the resets, since the message needs the buffer.
    if (stream->status() != QDataStream::Ok)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_OUTPUT, 4,
                  QStringLiteral("Temporary file could not be written: %1").arg(buffer->errorString()));
    stream.reset();
    buffer.reset();
}

void ProjectRecord::takeNext()
{
    if (isTaken())
        return;
    project->serializeObject(*stream, objects.at(next));
    ++next;
}

bool ProjectRecord::isCurrent() const
{
    // The lists compare by pointer and order, so a replaced object counts as a change even with an
    // equal generation.
    return project->getChangeGeneration() == generation && project->getObjects3D() == objects;
}

QByteArray ProjectRecord::finish()
{
    // With 3 of 5 objects taken, or after a change, the pieces are dropped: open empties bytes and
    // the whole project is written anew.
    if (whole || !isTaken() || !isCurrent()) {
        open();
        project->serialize(*stream);
    } else {
        project->serializeTail(*stream, blockStart);
    }
    // Emptying the list keeps isTaken true, so a later takeNext returns before it reaches the
    // reset stream.
    objects.clear();
    close();
    return std::move(bytes);
}
