#pragma once

#include "core/model/projects/parameters/parameter.h"

/// A short text parameter, shown through the library translation (context "ParameterValue").
class CORPUS_EXPORT PLabel : public Parameter
{
public:
    PLabel(ModifyType modifyType, Owner owner, bool inherited, const QString& key, const QString& text);
    PLabel(const PLabel& other);
    PLabel& operator=(const PLabel& other);
    ~PLabel() override;

    QString getLabelText() const { return labelText; }
    void setLabelText(const QString& text) { labelText = text; }

    void serialize(QDataStream& stream) override;
    using Parameter::operator==;
    /// Text, key, empty flag and modify type equal.
    bool operator==(const PLabel& other) const;
    std::shared_ptr<Parameter> clone() const override;
    /// Empty while the empty flag is set, else the translated text.
    QString getShortContainDesc() const override;
    /// Setting the flag also clears the text.
    void setEmptyValue(bool empty) override;

protected:
    bool equalsSameKind(const Parameter& other) const override;
    void deserializePart(QDataStream& stream, int version) override;

private:
    QString labelText;
};
