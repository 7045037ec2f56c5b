#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QList>

#include <memory>

class Composition;
class LibraryManager;
class Parameter;

namespace cmd {

/// "Edit properties": copies the value of one parameter into the parameter of the same key of every
/// composition of a list, then brings up to date what depends on it (names, materials and internal
/// visibility after a list or composition-map change, the labels and groups of the compositions'
/// scheme elements). A run keeps a copy of the first composition's former parameter, so the
/// reversal gives every composition that former value.
class EDITKIT_EXPORT ChangeParameters : public Base
{
    Q_OBJECT

public:
    /// The parameter carries key, modify type, kind and the new value; it is shared, not copied.
    ChangeParameters(LibraryManager* libraryManager, Designer* designer,
                     const QList<std::shared_ptr<Composition>>& compositions, std::shared_ptr<Parameter> parameter);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    void prepare() override;
    ExecutionStatus execute() override;

    QList<std::shared_ptr<Composition>> getCompositions() const { return compositions; }
    /// Before a run the new value; after it a copy of the first composition's former parameter.
    std::shared_ptr<Parameter> getParameter() const { return parameter; }

private:
    /// Reloads the labels of the scheme elements of the compositions and their descendants and
    /// regroups their groups once per scheme; true when any scheme held such an element.
    bool updateElectricSchemes();

    LibraryManager* libraryManager = nullptr;
    QList<std::shared_ptr<Composition>> compositions;
    std::shared_ptr<Parameter> parameter;
};

} // namespace cmd
