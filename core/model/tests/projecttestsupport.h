#pragma once

// Projects, compositions and stored blocks for the project tests.

#include "core/model/projects/composition.h"
#include "core/model/projects/compositionpath.h"
#include "core/model/projects/parameters/pbool.h"
#include "core/model/projects/project.h"
#include "core/model/projects/switchboardproject.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QFile>

#include <memory>

namespace projecttest {

/// A switchboard project that shows the protected parts the tests look at.
class OpenProject : public SwitchboardProject
{
public:
    using Project::addComposition;
    using Project::frontElementsHidden;
    using Project::getNextnumId;
    using Project::idRegistry;
    using Project::nextNumId;
    using Project::providerId;

    static std::shared_ptr<OpenProject> make() { return std::make_shared<OpenProject>(); }
};

/// A user composition, or with libraryKey 0 or above one from that library.
inline CompositionPtr composition(const QString& name, int libraryKey = -1)
{
    auto c = std::make_shared<Composition>();
    c->setCompositionName(name);
    if (libraryKey >= 0) {
        CUID cuid = c->getCUID();
        cuid.setLibraryKey(libraryKey);
        c->setCUID(cuid);
    }
    return c;
}

/// A user composition marked virtual (a holder that stands for no part of its own).
inline CompositionPtr virtualComposition(const QString& name)
{
    auto c = composition(name);
    c->addParameter(std::make_shared<PBool>(Parameter::Constant, Parameter::OwnerModel3d, false,
                                            QStringLiteral("virtualComposition"), true));
    return c;
}

/// The composition with the children appended (internal ids 1, 2, ...).
inline CompositionPtr withChildren(const CompositionPtr& parent, const QList<CompositionPtr>& children)
{
    for (const auto& child : children)
        parent->addComposition(child, false, true);
    return parent;
}

inline quint64 number(const CompositionPtr& c)
{
    return c->getZOKID().getNumId();
}

/// The bytes the object writes.
inline QByteArray written(Serializable& object)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    object.serialize(out);
    return bytes;
}

/// Reads the bytes into the object with the outer version; atEnd tells whether all were read.
inline void readInto(Serializable& object, const QByteArray& bytes, int version, bool* atEnd = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    object.deserialize(in, version);
    if (atEnd)
        *atEnd = buffer.atEnd();
}

/// A stored sample of the data folder.
inline QByteArray golden(const QString& name)
{
    QFile file(QStringLiteral(ZOK_TEST_DATA_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing sample " << name.toStdString();
    return file.readAll();
}

/// A block with a head of the version and an opaque payload.
inline QByteArray opaqueBlock(qint32 version, const QByteArray& payload)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << version << version << qint64(payload.size());
    out.writeRawData(payload.constData(), payload.size());
    return bytes;
}

/// The golden streams of older project versions and the version their container gives.
struct GoldenStream
{
    const char* file;
    int version;
};

inline QList<GoldenStream> goldenStreams()
{
    return {{"project_v2.bin", 2},     {"project_v8.bin", 8},           {"project_v17.bin", 17},
            {"project_v101.bin", 105}, {"project_v104.bin", 105},       {"project_v105.bin", 105},
            {"project_v106.bin", 105}, {"project_v107_blocks.bin", 105}};
}

} // namespace projecttest
