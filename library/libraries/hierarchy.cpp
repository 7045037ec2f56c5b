/*
 * Picks the catalogue path: a BRUX path that is set wins under that provider, otherwise the plain
 * levels are translated on first use and the result is kept for later calls.
 */
#include "library/libraries/hierarchy.h"

#include "system/system.h"

QStringList Hierarchy::getTranslateHierarchy()
{
    if (System::isBruxProvider() && !bruxHierarchy.isEmpty())
        return bruxHierarchy;
    if (hierarchy.isEmpty())
        return hierarchy;
    if (translatedHierarchy.isEmpty()) {
        const System* system = System::getInstance();
        for (const QString& level : hierarchy) {
            const QString translated = system->libraryTranslateFunction(QStringLiteral("Hierarchy"), level);
            // A level translated as "A/B" adds two levels.
            translatedHierarchy.append(translated.split(QLatin1Char('/'), Qt::SkipEmptyParts));
        }
    }
    return translatedHierarchy;
}
