#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QString>

#include <memory>

class PLabel;

namespace cmd {

/// Gives one label parameter of the project a text, adding the parameter (changeable by everyone, not
/// inherited) when the project has none of that key; undo takes an added parameter out again or gives
/// the former text back.
class EDITKIT_EXPORT SetProjectLabel : public Base
{
    Q_OBJECT

public:
    SetProjectLabel(Designer* designer, const QString& key, const QString& text);

    std::shared_ptr<Base> getReversed() override;
    /// 1 done; 8 without a project, when the parameter of the key is no label, or when the text is
    /// already the label's.
    ExecutionStatus execute() override;

private:
    QString key;
    QString text;
    /// The parameter the first run added; a reversal takes it out, a redo puts it back.
    std::shared_ptr<PLabel> added;
    /// On a reversal: take the added parameter out instead of setting a text.
    bool removeAdded = false;
    QString former;
};

} // namespace cmd
