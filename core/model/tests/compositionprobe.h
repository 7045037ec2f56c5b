/*
 * Builds small compositions, models and bonds, and moves compositions to bytes and back. Probe
 * republishes inherited members of Composition through using declarations, so a test can put it
 * into a state directly and then call the real operations. The usual path is to make a Probe, add
 * box models or point bonds, pass it to written, and give the bytes to readBack.
 */
#pragma once

// Compositions built for the display, hole, storage, copy and box tests.

#include "core/model/models/figures/point3.h"
#include "core/model/models/model.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/compositionbond.h"
#include "core/model/projects/compositionbox.h"
#include "core/model/tests/figuretestutil.h"
#include "core/model/tests/modeltestsupport.h"

#include <BRepPrimAPI_MakeBox.hxx>

#include <QBuffer>
#include <QDataStream>

#include <memory>

namespace compositiontest {

/// A plain composition whose fields the tests set directly.
class Probe : public Composition
{
public:
    using Composition::base;
    using Composition::cuttingAreas;
    using Composition::frontElementsHidden;
    using Composition::holesVisualisation;
    using Composition::internalId;
    using Composition::internalVisibility;
    using Composition::mutableXAreas;
    using Composition::mutableZAreas;
    using Composition::rotationOrigin;
    using Composition::selectionBox;
    using Composition::storedVersion;
    using Composition::type;
    using Composition::userVisibility;
    using Composition::xDimension;
    using Composition::yDimension;
    using Composition::zDimension;

    static std::shared_ptr<Probe> make(const QString& name = QStringLiteral("probe"))
    {
        auto c = std::make_shared<Probe>();
        c->setCompositionName(name);
        return c;
    }
};

/// A model holding a box of the size given, its corner at the given point of its composition.
inline std::shared_ptr<Model> boxModel(double dx, double dy, double dz, const gp_Pnt& corner = gp_Pnt(0, 0, 0))
{
    auto model = std::make_shared<Model>();
    model->setTopoShape(BRepPrimAPI_MakeBox(corner, dx, dy, dz).Shape());
    return model;
}

/// A bond on a point figure.
inline std::shared_ptr<CompositionBond> pointBond(double x, double y, double z)
{
    return std::make_shared<CompositionBond>(std::make_shared<Point3>(float(x), float(y), float(z)));
}

// The buffer writes straight into the byte array, so the bytes are complete on return without
// closing it first.
inline QByteArray written(Composition& c)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    c.serialize(out);
    return bytes;
}

// The defaults read at version 110 with models and without library content. If end is given, it
// receives the stream position after reading; compared with the size of the bytes, it tells
// whether the reader consumed exactly what was written.
inline CompositionPtr readBack(const QByteArray& bytes, int version = 110, bool loadModels = true,
                               bool withLibraryContent = false, qint64* end = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    CompositionPtr c = Composition::unserialize(in, version, loadModels, withLibraryContent);
    if (end)
        *end = buffer.pos();
    return c;
}

// Only the library key is set; the rest of the identity stays as the default constructor leaves
// it.
inline CUID libraryIdentity(int libraryKey)
{
    CUID identity;
    identity.setLibraryKey(libraryKey);
    return identity;
}

} // namespace compositiontest
