#pragma once

// Container files written by the program's own writer for the file explorer tests and benchmarks: a
// project, complex-project or composition file whose header carries a thumbnail of one colour.

#include "io/files/basefile.h"
#include "io/files/zokfile.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <memory>

namespace explorertest {

/// Writes a container of the type with a header thumbnail of the colour (no thumbnail when the colour
/// is invalid) and the body; true when the writer reported success.
inline bool writeContainer(ZOKFile::Type type, const QString& path, QColor colour,
                           const QByteArray& body = QByteArray("body"), int edge = 8)
{
    QImage thumbnail;
    if (colour.isValid()) {
        thumbnail = QImage(edge, edge, QImage::Format_ARGB32);
        thumbnail.fill(colour);
    }
    auto file = std::make_shared<ZOKFile>(type);
    file->setCompressionLevel(0);
    if (type == ZOKFile::ProjectFile) {
        auto header = std::make_shared<ProjectHeaderData>();
        header->thumbnail = thumbnail;
        header->name = QStringLiteral("Rozdzielnia");
        file->setProjectHeaderData(header);
    } else if (type == ZOKFile::ComplexProjectFile) {
        auto header = std::make_shared<ComplexProjectHeaderData>();
        header->thumbnail = thumbnail;
        file->setComplexProjectHeaderData(header);
    } else {
        auto header = std::make_shared<CompositionHeaderData>();
        header->thumbnail = thumbnail;
        file->setCompositionHeaderData(header);
    }
    return file->write(path, body, BaseFile::Callback(), BaseFile::OPTION_SYNCHRONOUS) == 0;
}

} // namespace explorertest
