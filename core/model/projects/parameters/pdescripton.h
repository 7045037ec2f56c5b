#pragma once

#include "core/model/projects/parameters/parameter.h"

/// A long free-text parameter, always shown translated (context "ParameterValue"). Its empty flag
/// is neither honoured nor stored.
class CORPUS_EXPORT PDescripton : public Parameter
{
public:
    PDescripton(ModifyType modifyType, Owner owner, bool inherited, const QString& key, const QString& text);
    PDescripton(const PDescripton& other);
    PDescripton& operator=(const PDescripton& other);
    ~PDescripton() override;

    QString getDescripton() const { return descripton; }
    void setDescripton(const QString& text) { descripton = text; }

    void serialize(QDataStream& stream) override;
    using Parameter::operator==;
    /// Text, key, empty flag and modify type equal.
    bool operator==(const PDescripton& other) const;
    std::shared_ptr<Parameter> clone() const override;
    QString getShortContainDesc() const override;

protected:
    bool equalsSameKind(const Parameter& other) const override;
    void deserializePart(QDataStream& stream, int version) override;

private:
    QString descripton;
};
