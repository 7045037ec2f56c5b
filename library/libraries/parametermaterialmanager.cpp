/*
 * Holds materials by text key and reads or writes them as a counted list of key and material
 * pairs. Copy construction duplicates the materials, whereas assignment and the map accessors
 * share them, so an edit can show in several managers.
 */
#include "library/libraries/parametermaterialmanager.h"

#include "library/libraries/readguard.h"

#include "core/model/material.h"

#include <QDataStream>

namespace {

/// A key's length and a material's block head.
constexpr qint64 MIN_MATERIAL_RECORD_BYTES = 4 + Serializable::HEAD_SIZE;

} // namespace

ParameterMaterialManager::ParameterMaterialManager() = default;

ParameterMaterialManager::ParameterMaterialManager(const ParameterMaterialManager& other) : Serializable(other)
{
    // A key stored without a material keeps its empty pointer in the copy.
    for (auto it = other.materials.constBegin(); it != other.materials.constEnd(); ++it)
        materials.insert(it.key(), it.value() ? std::make_shared<Material>(*it.value()) : nullptr);
}

ParameterMaterialManager& ParameterMaterialManager::operator=(const ParameterMaterialManager& other)
{
    Serializable::operator=(other);
    materials = other.materials;
    return *this;
}

ParameterMaterialManager::~ParameterMaterialManager() = default;

void ParameterMaterialManager::addMaterial(const QString& key, std::shared_ptr<Material> material)
{
    materials.insert(key, std::move(material));
}

void ParameterMaterialManager::removeMaterial(const QString& key)
{
    materials.remove(key);
}

bool ParameterMaterialManager::contains(const QString& key) const
{
    return materials.contains(key);
}

void ParameterMaterialManager::serialize(QDataStream& stream)
{
    write_begin(stream, VERSION, COMPATIBLE_VERSION);
    stream << qint32(materials.size());
    // The order of a QHash is not defined, so equal managers may write their records in different
    // orders.
    for (auto it = materials.begin(); it != materials.end(); ++it) {
        stream << it.key();
        // A key without a material object is written with a default material.
        Material fallback;
        (it.value() ? *it.value() : fallback).serialize(stream);
    }
    write_end(stream);
}

// Records go straight into the map, so when a later one fails, those read before it stay. A key
// written without a material comes back with a default one.
void ParameterMaterialManager::deserialize(QDataStream& stream, int version)
{
    const int v = read_begin(stream, version, VERSION);
    const qint32 count = readguard::readCount(stream, MIN_MATERIAL_RECORD_BYTES);
    for (qint32 i = 0; i < count; ++i) {
        QString key;
        stream >> key;
        readguard::requireOk(stream);
        auto material = std::make_shared<Material>();
        // The material gets the version of this block, not the caller's.
        material->deserialize(stream, v);
        materials.insert(key, material);
    }
    read_end(stream);
}
