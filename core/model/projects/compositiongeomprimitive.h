#pragma once

#include "corpus_export.h"

#include "core/model/projects/compositionpath.h"
#include "core/model/projects/zokid.h"

#include <gp_Pnt.hxx>
#include <gp_Trsf.hxx>

#include <memory>

/// A storable piece of a composition's geometry that a holder can find again in a fresh
/// derivation of the composition's primitives: the composition (its path) and the position of the
/// vertex or edge in the explorer order of the composition's shapes (its index).
class CORPUS_EXPORT CompositionGeomPrimitive : public Serializable
{
public:
    static constexpr int VERSION = 101;
    static constexpr int COMPATIBLE_VERSION = 101;
    /// Data from before blocks with a version below this stored a ZOKID instead of a path.
    static constexpr int FIRST_VERSION_WITH_PATH = 24;

    enum PrimitiveType : qint32 { POINT = 0, ARC = 1, EDGE = 2 };

    CompositionGeomPrimitive();
    CompositionGeomPrimitive(const CompositionGeomPrimitive& other);
    CompositionGeomPrimitive& operator=(const CompositionGeomPrimitive& other);
    ~CompositionGeomPrimitive() override;

    /// The point that stands for the primitive; the origin here.
    virtual gp_Pnt getMainPoint() const;
    /// Moves the primitive; nothing here.
    virtual void transform(const gp_Trsf& transformation);

    PrimitiveType getType() const { return type; }
    int getIndex() const { return index; }
    void setIndex(int value) { index = value; }
    ZOKID getZOKID() const { return zokid; }
    /// Sets the owner's identity (old data named the composition by it; see setPath).
    void setZOKID(const ZOKID& value) { zokid = value; }
    CompositionPath getPath() const { return path; }
    void setPath(const CompositionPath& value) { path = value; }

    /// The int32 kind, then the primitive's block.
    static void serialize_child(QDataStream& stream, const std::shared_ptr<CompositionGeomPrimitive>& primitive);
    /// Reads what serialize_child wrote; an unknown kind gives an empty pointer with the stream
    /// left just after the kind.
    static std::shared_ptr<CompositionGeomPrimitive> deserialize_child(QDataStream& stream, int version);

protected:
    /// Reads the composition's identity as data of the version stored it: a path, or before
    /// FIRST_VERSION_WITH_PATH a ZOKID.
    void readOwner(QDataStream& stream, int version, bool pathStored, ZOKID& readZokid, CompositionPath& readPath);

    /// A point as three floats: coordinates pass through single precision.
    static void writePoint(QDataStream& stream, const gp_Pnt& point);
    static gp_Pnt readPoint(QDataStream& stream);

    qint32 index = -1;
    ZOKID zokid;
    CompositionPath path;
    PrimitiveType type = POINT;
};
