#pragma once

#include "corpus_export.h"

#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/parameters/pmoney.h"

#include <QHash>

class QDataStream;

/// Gives an object a table of typed, keyed parameters: its own (stored) ones and dynamic ones that
/// a subclass computes on demand in createDynamicParameters and that are never stored. Fills label
/// patterns ("$key$", "$key|other$") and reads and writes the catalogue-provider attributes of a
/// library element. Copies share the parameter objects.
class CORPUS_EXPORT ParametersContainer
{
public:
    using ParameterTable = QHash<QString, std::shared_ptr<Parameter>>;

    ParametersContainer();
    ParametersContainer(const ParametersContainer& other);
    ParametersContainer& operator=(const ParametersContainer& other);
    virtual ~ParametersContainer();

    // Own table. Dynamic parameters are refused with "Dynamic parameter can't be added to object!".
    /// 1 when inserted, -1 when the key is already present (nothing changes).
    int addParameter(std::shared_ptr<Parameter> parameter);
    /// 0 when inserted, 1 when an existing entry was replaced.
    int addOrUpdateParameter(std::shared_ptr<Parameter> parameter);
    /// Replaces an existing entry; false (nothing inserted) when the key is absent.
    bool updateParameter(std::shared_ptr<Parameter> parameter);
    /// addParameter for each element in order; stops at the first dynamic one by throwing.
    int addParameters(const ParameterList& parameters);
    int clearParameters();
    bool containsParameter(const QString& key) const;
    bool containsParameter(const std::shared_ptr<Parameter>& parameter) const;
    /// 1 when removed, -1 when absent.
    int removeParameter(const QString& key);
    int removeParameter(const std::shared_ptr<Parameter>& parameter);
    /// The value of the yes/no parameter under the key; false when absent or of another kind.
    bool parameterToBool(const QString& key) const;
    /// Sets the text of the label under the key; with create, a missing key gets a new label.
    /// Other kinds are left unchanged.
    void setParameterValue(const QString& key, const QString& text, bool create = false,
                           Parameter::ModifyType modifyType = Parameter::Constant,
                           Parameter::Owner owner = Parameter::OwnerAll, bool inherited = false);

    // Look-ups and selections; lists come in the table's hash order.
    /// The own parameter (its clone when asked), else a freshly built dynamic one, else null.
    std::shared_ptr<Parameter> findParameter(const QString& key, bool clone = false) const;
    std::shared_ptr<Parameter> getDynamicParameter(const QString& key) const;
    ParameterList getDynamicParameters() const;
    /// The display text of what findParameter returns; empty when none.
    QString getParameterValue(const QString& key) const;
    QList<QString> getParametersKeys(bool withDynamic = false) const;
    ParameterList getParameters(bool clone = false) const;
    /// Own parameters not taken over from another element.
    ParameterList getOwnParameters(bool clone = false) const;
    ParameterList getInheritedFromOthers(bool clone = false) const;
    ParameterList getInheritedParameters(bool clone = false) const;
    ParameterList getUninheritedParameters(bool clone = false) const;
    /// Own exchangeable parameters, never cloned.
    ParameterList getExchangeParameters() const;

    /// Fills the pattern's "$key$" tokens from this object's parameters (dynamic ones included).
    /// Alternatives are separated by '|'. A token without any known key stays (or goes with
    /// blankMissing) and is logged. Text already inserted is never searched for tokens again.
    QString getLabelFromParameters(const QString& pattern, bool electricText, bool blankMissing) const;
    /// The same, looking keys up in the given list only.
    static QString getLabelFromParameters(const QString& pattern, const ParameterList& parameters, bool electricText,
                                          bool blankMissing);

    // Catalogue-provider attributes of a library element.
    /// Shown only in the edition of its own provider.
    bool hadleProvider() const;
    /// Whether the element belongs to the running edition's catalogue.
    bool isCurrentProvider() const;
    bool isKorvanProvider() const;
    bool isBruxProvider() const;
    bool isTelvoProvider() const;
    /// Whether the integer part of the option's base value shares a bit with the mask.
    bool containsProvider(const std::shared_ptr<Parameter>& option, int providerMask) const;
    /// Sets "libraryProviderOption" to the mask, replacing a parameter of another kind.
    void setLibraryElementProvider(int providerMask);
    /// The option becomes 3 (maker and BRUX) or 1 (maker only).
    void setLibraryElementBruxProvider(bool brux);

    /// An int32 count, then each own non-dynamic parameter's block, in key order.
    void serializeParameters(QDataStream& stream) const;
    /// Replaces the table by the stored list; a repeated key keeps its last parameter.
    void unserializeParameters(QDataStream& stream, int version);

protected:
    /// The object's dynamic parameters, built anew on every call; the base has none.
    virtual ParameterTable createDynamicParameters() const;
    const ParameterTable& getMyParameters() const { return parameters; }

    static std::shared_ptr<Parameter> createDynamicParameter(const QString& key, const QString& text);
    static std::shared_ptr<Parameter> createDynamicParameter(const QString& key, double value,
                                                             PMoney::Currency currency);
    static std::shared_ptr<Parameter> createDynamicParameter(const QString& key, bool value);

private:
    template <typename Lookup>
    static QString fillPattern(const QString& pattern, bool electricText, bool blankMissing, const Lookup& lookup);
    static QStringList getPatternKeys(const QString& pattern);
    ParameterList getParametersToSerialize() const;
    template <typename Predicate> ParameterList select(bool clone, const Predicate& predicate) const;
    std::shared_ptr<Parameter> providerOption() const;
    bool providerFlag(const QString& key, bool fallback) const;
    void replaceProviderOption(int providerMask);

    ParameterTable parameters;
};
