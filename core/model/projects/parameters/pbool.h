#pragma once

#include "core/model/projects/parameters/parameter.h"

/// A yes/no parameter. Its empty flag is neither honoured nor stored.
class CORPUS_EXPORT PBool : public Parameter
{
public:
    PBool(ModifyType modifyType, Owner owner, bool inherited, const QString& key, bool value);
    PBool(const PBool& other);
    PBool& operator=(const PBool& other);
    ~PBool() override;

    bool getValue() const { return value; }
    void setValue(bool v) { value = v; }

    void serialize(QDataStream& stream) override;
    using Parameter::operator==;
    /// Key, value, empty flag and modify type equal.
    bool operator==(const PBool& other) const;
    std::shared_ptr<Parameter> clone() const override;
    /// "yes" or "no", translated in the context "QApplication".
    QString getShortContainDesc() const override;

protected:
    bool equalsSameKind(const Parameter& other) const override;
    void deserializePart(QDataStream& stream, int version) override;

private:
    bool value = false;
};
