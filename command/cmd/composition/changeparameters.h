#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"
#include "core/model/projects/parameters/parameter.h"

#include <QList>
#include <QString>

#include <memory>

class Composition;
class LibraryManager;
class ParameterModifyListManager;

namespace cmd {

/// Writes new parameter values into compositions and brings up to date what is derived from them:
/// names, internal visibility, materials, the label texts of the compositions' scheme elements and
/// the electric groups holding those elements. One class serves three variants:
///  - 0 "Edit composition parameters": replaces the whole own parameter set of one composition and
///    the combination map of its list manager;
///  - 1 "Edit properties": copies the value of one parameter into the parameter of the same key of
///    every composition of a list;
///  - 2 "Edit properties": gives every composition of a list a new parameter set and parent-data
///    index, keeping the values of its other exchange parameters.
/// A run swaps what it replaced into the command (variants 0 and 1) or appends it (variant 2), so
/// the reversal, a command of the same variant, gives the former values back.
class EDITKIT_EXPORT ChangeParameters : public Base
{
    Q_OBJECT

public:
    enum Variant {
        PARAMETER_SET = 0,
        ONE_PARAMETER = 1,
        EXCHANGE = 2,
    };

    /// Variant 0. The parameter objects themselves are installed, not copies; of two with one key the
    /// first wins. The designer may be null (no scheme labels are reloaded then).
    ChangeParameters(Designer* designer, std::shared_ptr<Composition> composition, const ParameterList& parameters,
                     std::shared_ptr<ParameterModifyListManager> modifyListManager);
    /// Variant 1. The parameter carries key, modify type, kind and the new value; it is shared, not copied.
    ChangeParameters(LibraryManager* libraryManager, Designer* designer,
                     const QList<std::shared_ptr<Composition>>& compositions, std::shared_ptr<Parameter> parameter);
    /// Variant 2. parameterLists and dataIndexes hold an entry for every composition position; an empty
    /// exchangeKey keeps none of the compositions' exchange values.
    ChangeParameters(const QList<std::shared_ptr<Composition>>& compositions,
                     const QList<ParameterList>& parameterLists, const QList<int>& dataIndexes, Designer* designer,
                     LibraryManager* libraryManager, const QString& exchangeKey);
    /// A variant-0 command dropped without a run frees the parameters that the definition panel kept
    /// from being stored.
    ~ChangeParameters() override;

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

    int getVariant() const { return variant; }
    std::shared_ptr<Composition> getComposition() const { return composition; }
    /// Variant 0: before a run the set to install; after it copies of the set it replaced.
    ParameterList getParameters() const { return parameters; }
    std::shared_ptr<ParameterModifyListManager> getModifyListManager() const { return modifyListManager; }
    QList<std::shared_ptr<Composition>> getCompositions() const { return compositions; }
    /// Variant 1: before a run the new value; after it a copy of the first composition's former parameter.
    std::shared_ptr<Parameter> getParameter() const { return parameter; }
    QList<ParameterList> getReplacedParameterLists() const { return replacedParameterLists; }
    QList<int> getReplacedDataIndexes() const { return replacedDataIndexes; }
    QString getExchangeKey() const { return exchangeKey; }

private:
    ExecutionStatus executeParameterSet();
    /// function names execute in the exception of a refused edit.
    ExecutionStatus executeOneParameter(const QString& function);
    ExecutionStatus executeExchange();

    /// Reloads the labels of the scheme elements of the compositions and their descendants and
    /// regroups their groups once per scheme; true when any scheme held such an element.
    bool updateElectricSchemes();

    int variant = ONE_PARAMETER;
    bool ran = false;

    // variant 0
    std::shared_ptr<Composition> composition;
    ParameterList parameters;
    std::shared_ptr<ParameterModifyListManager> modifyListManager;

    // variants 1 and 2
    LibraryManager* libraryManager = nullptr;
    QList<std::shared_ptr<Composition>> compositions;

    // variant 1
    std::shared_ptr<Parameter> parameter;
    /// Empty, or one value per composition position (null where a composition had no parameter of the
    /// key): before a run what each composition takes in place of parameter's value; after it copies of
    /// what each held. Every composition thus gets its own former value back on undo.
    ParameterList ownValues;

    // variant 2
    QList<ParameterList> parameterLists;
    QList<int> dataIndexes;
    QList<ParameterList> replacedParameterLists;
    QList<int> replacedDataIndexes;
    QString exchangeKey;
};

} // namespace cmd
