#pragma once

#include "partsbin_export.h"

#include "core/model/models/electricsymbol.h"
#include "io/files/serializable.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>

class Composition;
class CompositionData;
class ResourceBundle;
class VersionPack;

/// The electric symbols shared by all component libraries: symbol drawings
/// under integer ids with a name and a description each, the ids marked old,
/// picture overrides and a bundle of compiled resources holding one picture per
/// symbol (":/symbols/<id>.png").
class PARTSBIN_EXPORT LibrarySymbols : public Serializable
{
public:
    static constexpr int VERSION = 101;
    static constexpr int COMPATIBLE_VERSION = 101;
    /// What getSymbolType gives for an absent id.
    static constexpr int ABSENT_SYMBOL_TYPE = 2;

    LibrarySymbols();
    /// Copies share the symbol objects and the resource registration.
    LibrarySymbols(const LibrarySymbols& other);
    LibrarySymbols(LibrarySymbols&& other) noexcept;
    LibrarySymbols& operator=(const LibrarySymbols& other);
    LibrarySymbols& operator=(LibrarySymbols&& other) noexcept;
    ~LibrarySymbols() override;

    bool containsSymbol(int id) const { return symbols.contains(id); }
    /// A new copy of the stored symbol; empty when the id is absent.
    std::shared_ptr<ElectricSymbol> getSymbolById(int id) const;
    QString getSymbolName(int id) const { return names.value(id); }
    QString getSymbolDescription(int id) const { return descriptions.value(id); }
    /// The stored symbol's type; ABSENT_SYMBOL_TYPE when the id is absent.
    ElectricSymbol::SymbolType getSymbolType(int id) const;
    QList<int> getAllIDs() const { return symbols.keys(); }
    bool isOld(int id) const { return oldIds.contains(id); }
    /// The override set by setImage, else the picture of the registered
    /// resources.
    QImage getImage(int id) const;
    QByteArray getResources() const { return resources; }
    /// Whether the bundle of the last read is registered.
    bool isResourceRegistered() const { return registration != nullptr; }
    bool changed() const { return changedFlag; }
    int getRevision() const { return revision; }
    /// The first id whose stored symbol equals the given one; -1 when none does.
    int containsEqualSymbol(const std::shared_ptr<ElectricSymbol>& symbol) const;

    // Each change raises the revision once per object life: on the first change
    // only.
    /// Stores the symbol object under one more than the greatest id present (1
    /// when empty).
    int addNewSymbol(std::shared_ptr<ElectricSymbol> symbol, const QString& name, const QString& description);
    /// Replaces the symbol of a present id; false when the id is absent.
    bool updateModel(std::shared_ptr<ElectricSymbol> symbol, int id);
    /// Replaces the text only when the id already has one.
    void setSymbolName(int id, const QString& name);
    void setSymbolDescription(int id, const QString& description);
    void setSymbolNodeType(int id, int node, ElectricSymbol::NodeType type);
    void setOld(int id, bool old);
    void setImage(int id, const QImage& image);
    /// Replaces the bundle; it is registered when the symbols are read again.
    void setResources(const QByteArray& value);

    /// Gives the target its electric symbols from the library, by the version
    /// pack, the entry's ids or copies of the source's symbols. A missing library
    /// symbol shows an error and stops.
    void loadSymbols(const std::shared_ptr<Composition>& target, const std::shared_ptr<VersionPack>& pack,
                     const std::shared_ptr<CompositionData>& entry, const std::shared_ptr<Composition>& source,
                     bool latest);

    void serialize(QDataStream& stream) override;
    /// Reads the symbols file body and registers its resources (after
    /// ResourceBundle::check), releasing the registration of an earlier read.
    void deserialize(QDataStream& stream, int version) override;

private:
    void markChanged();
    /// False when the symbol type had to stop (the error was shown).
    bool loadSymbol(const std::shared_ptr<Composition>& target, int type, const std::shared_ptr<VersionPack>& pack,
                    const std::shared_ptr<CompositionData>& entry, const std::shared_ptr<Composition>& source,
                    bool latest) const;

    QHash<int, std::shared_ptr<ElectricSymbol>> symbols;
    QHash<int, QString> names;
    QHash<int, QString> descriptions;
    QSet<int> oldIds;
    QHash<int, QImage> pictures;
    qint32 revision = 0;
    bool changedFlag = false;
    QByteArray resources;
    std::shared_ptr<ResourceBundle> registration;
};
