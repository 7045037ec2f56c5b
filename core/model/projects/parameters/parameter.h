#pragma once

#include "corpus_export.h"

#include "io/files/serializable.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class Parameter;
using ParameterList = QList<std::shared_ptr<Parameter>>;

/// A typed, keyed value of a library element, composition, project, sheet or wire. The six kinds
/// (label, description, value, yes/no, composition map, money) derive from it; parameters are held
/// through shared pointers and lists share them. Only the factory deserialize_child reads them back.
class CORPUS_EXPORT Parameter : public Serializable
{
public:
    /// Stored as a 32-bit integer; KindMoney is never stored.
    enum ParameterKind : qint32 {
        KindLabel = 0,
        KindDescription = 1,
        KindValue = 2,
        KindBool = 3,
        KindCompositionMap = 4,
        KindMoney = 5,
    };
    /// How the value may change. ValueList, CombinationList and MaterialCombinationList belong to the
    /// old list format (see ParameterModifyListManager and convertToNewFormat).
    enum ModifyType : qint32 {
        Constant = 0,
        Exchangeable = 1,
        Unlimited = 2,
        ValueList = 3,
        CombinationList = 4,
        MaterialCombinationList = 5,
    };
    /// The part of the model the parameter serves.
    enum Owner : qint32 {
        OwnerModel3d = 0,
        OwnerElectricScheme = 1,
        OwnerAll = 2,
    };

    /// Block version written and the oldest reader that can read it.
    static constexpr int VERSION = 102;
    static constexpr int COMPATIBLE_VERSION = 101;

    /// Used by the kinds only; the title is the key translated in the context "Parameter".
    Parameter(ModifyType modifyType, ParameterKind kind, Owner owner, bool inherited, const QString& key);
    /// Only the carrier of the block state while a parameter is read.
    Parameter();
    /// Clones the sub-parameters.
    Parameter(const Parameter& other);
    /// Shares the sub-parameters of the source.
    Parameter& operator=(const Parameter& other);
    ~Parameter() override;

    /// Key, modify type and kind equal; the value is not compared.
    virtual bool operator==(const Parameter& other) const;
    bool operator!=(const Parameter& other) const { return !(*this == other); }

    // Hooks of the old list format: no kind fills them.
    virtual void setValuesForCListType(const ParameterList& values);
    virtual ParameterList getValuesForCListType() const;
    virtual void clearValuesForCListType();

    /// An independent copy; the base returns an empty pointer.
    virtual std::shared_ptr<Parameter> clone() const;
    /// The value as a short display text.
    virtual QString getShortContainDesc() const;
    /// The value as electric-scheme element texts show it.
    virtual QString getContainForElectricElement() const;
    /// Throws "Not immplemented for designer kind: %1" unless the kind honours the empty flag.
    virtual void setEmptyValue(bool empty);

    QString getKey() const { return key; }
    /// Changes the key; the title stays.
    void setKey(const QString& value) { key = value; }
    QString getTitle() const { return title; }
    ModifyType getModifyType() const { return modifyType; }
    void setModifyType(ModifyType value) { modifyType = value; }
    ParameterKind getParameterKind() const { return kind; }
    Owner getOwner() const { return owner; }
    void setOwner(Owner value) { owner = value; }
    bool isInherited() const { return inherited; }
    void setInherited(bool value) { inherited = value; }
    bool isInheritedFromOther() const { return inheritedFromOther; }
    void setInheritedFromOther(bool value) { inheritedFromOther = value; }
    int getInheritedLevel() const { return inheritedLevel; }
    void increaseInheritedLevel() { ++inheritedLevel; }
    bool isDynamic() const { return dynamic; }
    void setDynamic(bool value) { dynamic = value; }
    bool isEmptyValue() const { return emptyValue; }

    /// Writes kind, modify type, owner, inherited, key and inheritedFromOther inside the kind's block.
    void serialize_common(QDataStream& stream);
    /// Empties the value by kind; the empty flag is not touched, money is left as it is.
    void clearValue();
    /// One debug-output line with key, value and attributes.
    void print() const;

    /// Reads any stored parameter. version is the enclosing block's version, or the file's format
    /// version for data written before blocks existed.
    static std::shared_ptr<Parameter> deserialize_child(QDataStream& stream, int version);
    /// An int32 count and that many parameters; a count of 0 or less reads as an empty list.
    static ParameterList unserializeParametersList(QDataStream& stream, int version);

    static std::shared_ptr<Parameter> findParameter(const QString& key, const ParameterList& list);
    /// Removes every entry holding the first parameter with that key; logs a warning when none has it.
    static void removeParameter(ParameterList& list, const QString& key);
    /// The parameters of a, in a's order, whose key occurs in b.
    static ParameterList contains(const ParameterList& a, const ParameterList& b);
    static ParameterList cloneList(const ParameterList& list);
    static QList<QString> getKeysList(const ParameterList& list);

    /// Same kind and equal by the kind's own comparison; throws for money parameters.
    static bool isEqual(const std::shared_ptr<Parameter>& a, const std::shared_ptr<Parameter>& b);
    /// Trimmed keys and trimmed display texts equal; kinds are not compared.
    static bool isEqualKeyAndValue(const std::shared_ptr<Parameter>& a, const std::shared_ptr<Parameter>& b);
    /// Pairs the lists one to one by isEqualKeyAndValue, in any order.
    static bool isEqualKeysAndValues(ParameterList a, ParameterList b);
    /// Pairs the lists one to one by untrimmed key and text, modify type and kind.
    static bool isEqualList(ParameterList a, ParameterList b);
    /// Whether the list holds a parameter of p's kind that compares equal to p; throws for money.
    static bool isContains(ParameterList list, const std::shared_ptr<Parameter>& p);

    /// Replaces old list-type labels and values by exchangeable ones, in place.
    static void convertToNewFormat(ParameterList* list);
    static ParameterList convertListParam(const std::shared_ptr<Parameter>& p);
    /// One exchangeable label "name:,id,id" per combination, the current combination first.
    static ParameterList convertCompositionMapParam(const std::shared_ptr<Parameter>& p);

    /// The 31 keys the system sets and reads itself.
    static QStringList getSpecialKeys();
    /// The special keys hidden from the user (26).
    static QStringList getUnvisibleSpecialKeys();
    static QStringList getUntranslateValueKey();
    /// The key of a library element's catalogue number in the running edition.
    static QString getSerialNumberParameterKey();
    static void getProjectSpecialKeys(QStringList& keys, QStringList& titles);
    static void getSheetSpecialKeys(QStringList& keys, QStringList& titles);
    static void getElectricSchemeSpecialKeys(QStringList& keys, QStringList& titles);
    /// Key to title, pair by pair; throws "Not compatible list size" for lists of different lengths.
    static QMap<QString, QString> getMapSpecialKeys(QStringList keys, QStringList titles);

protected:
    /// The kind's own comparison with a parameter of the same kind (the caller checked the kind).
    virtual bool equalsSameKind(const Parameter& other) const;
    /// Reads the kind's own fields.
    virtual void deserializePart(QDataStream& stream, int version);
    /// Reads the sub-parameter count and the sub-parameters of old list-type labels and values.
    void readSubParameters(QDataStream& stream, int version);

    ModifyType modifyType = Constant;
    ParameterKind kind = KindLabel;
    Owner owner = OwnerModel3d;
    bool dynamic = false;
    bool inherited = false;
    bool inheritedFromOther = false;
    int inheritedLevel = 0;
    bool emptyValue = false;
    ParameterList subParameters;
    QString title;
    QString key;
};
