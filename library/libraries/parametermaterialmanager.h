#pragma once

#include "partsbin_export.h"

#include "io/files/serializable.h"

#include <QHash>
#include <QString>

#include <memory>

class Material;

/// The surface materials of one component library under their material keys.
class PARTSBIN_EXPORT ParameterMaterialManager : public Serializable
{
public:
    using MaterialMap = QHash<QString, std::shared_ptr<Material>>;

    static constexpr int VERSION = 101;
    static constexpr int COMPATIBLE_VERSION = 101;

    ParameterMaterialManager();
    /// A deep copy: every material is copied into a new object under the same key.
    ParameterMaterialManager(const ParameterMaterialManager& other);
    /// Takes over the source's map; the material objects are then shared.
    ParameterMaterialManager& operator=(const ParameterMaterialManager& other);
    ~ParameterMaterialManager() override;

    /// Stores the material under the key, replacing an existing one.
    void addMaterial(const QString& key, std::shared_ptr<Material> material);
    void removeMaterial(const QString& key);
    bool contains(const QString& key) const;
    /// A copy of the map; the material objects are shared with the manager.
    MaterialMap getMateirals() const { return materials; }
    void setMaterials(const MaterialMap& value) { materials = value; }

    /// An int32 count, then per key the key and the material's record.
    void serialize(QDataStream& stream) override;
    /// Adds the stored materials (a later record of a key replaces an earlier one); the map is not
    /// emptied first.
    void deserialize(QDataStream& stream, int version) override;

private:
    MaterialMap materials;
};
