#pragma once

#include "datavault_export.h"
#include "io/files/serializable.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

/// The program-wide table of bond types: for every older-kind bond type a flag and a list that say
/// which other types it connects with, and the names of the newer-kind bond types. Filled from the
/// bond types file by the library loader. Used from one thread at a time.
class DATAVAULT_EXPORT BaseCompositionBonds : public Serializable
{
public:
    // A fixed underlying type: any stored number is a valid value, and one that is neither kind
    // counts as the newer kind (see getbondsID).
    enum BondType : int { OldType = 0, NewType = 1 };

    static constexpr int VERSION = 101;
    static constexpr int COMPATIBLE_VERSION = 101;

    static std::shared_ptr<BaseCompositionBonds> getInstance();
    ~BaseCompositionBonds() override;

    /// Whether the rule of the first bond type admits the second. Not symmetric.
    bool isConnectivity(const QString& bond, const QString& other) const;
    QHash<QString, bool> getIsConnectOtherBonds() const { return isConnectOtherBonds; }
    QHash<QString, QList<QString>> getOtherBonds() const { return otherBonds; }
    /// The older-kind names (hash order) for OldType, the newer-kind names for any other type.
    QStringList getbondsID(BondType type) const;

    /// connectOnlyListed true: the type connects only with the listed types; false: with every
    /// type except the listed ones. False, with nothing changed, when the name is already there.
    bool addBond(const QString& name, bool connectOnlyListed, const QList<QString>& list);
    /// False, with nothing added, when the name is not in the table.
    bool updateBond(const QString& name, bool connectOnlyListed, const QList<QString>& list);
    bool removeBond(const QString& name, BondType type);
    bool addBondNewType(const QString& name);
    void removeAllNewBond();

    void serialize(QDataStream& stream) override;
    /// Reads the table into temporaries first: a damaged stream throws and leaves the table as it was.
    void deserialize(QDataStream& stream, int version) override;

protected:
    BaseCompositionBonds();

private:
    static std::shared_ptr<BaseCompositionBonds> baseCompositionBonds;

    QHash<QString, bool> isConnectOtherBonds;
    QHash<QString, QList<QString>> otherBonds;
    QList<QString> newTypeBonds;
};
