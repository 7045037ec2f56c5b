#pragma once

// Helpers shared by the parameter value editors.

#include "core/model/projects/parameters/parameter.h"
#include "system/exceptions/baseexception.h"

#include <QWidget>

#include <memory>

namespace parameterkind {

/// The grey of editors whose value may not change.
inline QString readOnlyStyleSheet()
{
    return QStringLiteral("background-color: rgb(230, 230, 230);");
}

/// Read-only with the grey background; works for any editor with a setReadOnly(bool).
template <typename Editor> void makeReadOnly(Editor* editor)
{
    editor->setReadOnly(true);
    editor->setStyleSheet(readOnlyStyleSheet());
}

/// The object an editor changes: the given parameter itself in place, else a copy of it. A
/// parameter of another kind (or none) is refused with a BaseException instead of being used
/// through the wrong type.
template <typename Kind> std::shared_ptr<Kind> editedObject(const std::shared_ptr<Parameter>& parameter, bool inPlace)
{
    auto typed = std::dynamic_pointer_cast<Kind>(parameter);
    if (!typed)
        ZOK_THROW(BaseException::LEVEL_ERROR, BaseException::TYPE_WRONG_KIND, 0,
                  QStringLiteral("Parametr innego rodzaju niż edytor"));
    if (inPlace)
        return typed;
    return std::make_shared<Kind>(*typed);
}

} // namespace parameterkind
