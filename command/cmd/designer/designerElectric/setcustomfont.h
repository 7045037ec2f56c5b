#pragma once

#include "editkit_export.h"

#include "command/cmd/base.h"

#include <QFont>
#include <QList>

#include <memory>
#include <optional>
#include <vector>

class ElectricElement;

namespace cmd {

/// Gives scheme elements a custom label font ("Set custom font") or takes it away so that their labels
/// use the default font again ("Set default font"). The forward run saves each element's former custom
/// font; the reverse run puts those back (or none where an element had none).
class EDITKIT_EXPORT SetCustomFont : public Base
{
    Q_OBJECT

public:
    /// The custom form: every element gets a copy of the font.
    SetCustomFont(const QList<std::shared_ptr<ElectricElement>>& elements, const QFont& font, Designer* designer);
    /// The reset form: every element loses its custom font.
    SetCustomFont(const QList<std::shared_ptr<ElectricElement>>& elements, Designer* designer);

    std::shared_ptr<Base> getReversed() override;
    void dispose() override;
    ExecutionStatus execute() override;

    bool isResetForm() const { return reset; }
    QFont getFont() const { return font; }
    QList<std::shared_ptr<ElectricElement>> getElements() const { return elements; }

private:
    QList<std::shared_ptr<ElectricElement>> elements;
    QFont font;
    bool reset = false;
    /// One entry per element, in list order; empty where the element had no custom font.
    std::vector<std::optional<QFont>> savedFonts;
};

} // namespace cmd
