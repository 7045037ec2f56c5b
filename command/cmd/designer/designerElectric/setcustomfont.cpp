/*
 * Gives a list of elements one custom label font, or clears their custom fonts, and can bring the
 * former fonts back. A forward run saves each font before changing it, and getReversed() copies
 * what was saved into a command of the opposite direction, so it has to be called after that run.
 * The index in the list ties an element to its saved font.
 */
#include "command/cmd/designer/designerElectric/setcustomfont.h"

#include "core/model/projects/electricElements/electricelement.h"
#include "core/x/designer/designer.h"

namespace cmd {

SetCustomFont::SetCustomFont(const QList<std::shared_ptr<ElectricElement>>& elements, const QFont& font,
                             Designer* designer)
    : Base(designer), elements(elements), font(font), reset(false)
{
    setName(tr("Set custom font"));
    setGroup(GROUP_EDIT);
}

SetCustomFont::SetCustomFont(const QList<std::shared_ptr<ElectricElement>>& elements, Designer* designer)
    : Base(designer), elements(elements), reset(true)
{
    setName(tr("Set default font"));
    setGroup(GROUP_EDIT);
}

std::shared_ptr<Base> SetCustomFont::getReversed()
{
    auto reversed = reset ? std::make_shared<SetCustomFont>(elements, designer)
                          : std::make_shared<SetCustomFont>(elements, font, designer);
    reversed->savedFonts = savedFonts;
    reversed->setReverse(!isReverse());
    return reversed;
}

void SetCustomFont::dispose()
{
    Base::dispose();
    if (designer && isActive(designer))
        designer->refresh();
}

ExecutionStatus SetCustomFont::execute()
{
    if (!isReverse()) {
        // Each forward run saves afresh, so a repeated run does not append to the entries of the
        // last one.
        savedFonts.clear();
        savedFonts.reserve(size_t(elements.size()));
        for (const auto& element : elements) {
            const QFont* current = element ? element->getCustomFont() : nullptr;
            // A null element gets an empty entry too; without it the fonts after it would go to
            // the wrong elements.
            savedFonts.push_back(current ? std::optional<QFont>(*current) : std::nullopt);
            if (!element)
                continue;
            if (reset)
                element->resetCustomFont();
            else
                element->setCustomFont(font);
        }
    } else {
        for (int i = 0; i < elements.size(); ++i) {
            const auto& element = elements.at(i);
            if (!element)
                continue;
            const size_t at = size_t(i);
            // With saved fonts {A, none}, the first element gets A again and the second loses its
            // custom font.
            if (at < savedFonts.size() && savedFonts[at])
                element->setCustomFont(*savedFonts[at]);
            else
                element->resetCustomFont();
        }
    }
    // Label fonts are part of the scheme's file.
    markElectricalSchemeChanged();
    return EXECUTED;
}

} // namespace cmd
