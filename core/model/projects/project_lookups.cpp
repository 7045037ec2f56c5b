// Lookups over a project's compositions, free names, and the data a project derives for others.

#include "core/model/projects/project.h"

#include "core/model/projects/compositionnames.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/compositionpath.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/sheetElements/sheet.h"
#include "core/model/projects/sheetElements/sheetcomponent.h"
#include "core/model/projects/sheetElements/technicaldescriptionsheet.h"
#include "io/files/zokfile.h"
#include "system/settings/settings.h"
#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typeint.h"
#include "system/settings/types/variantselectionlist.h"

#include <QCoreApplication>
#include <QRegularExpression>

// ---- lookups

QList<std::shared_ptr<Composition>> Project::getAllCompositions() const
{
    // Each top composition comes directly before those below it, so the list runs tree by tree.
    QList<std::shared_ptr<Composition>> result;
    for (const auto& composition : getCompositions(true)) {
        result.append(composition);
        result.append(composition->getAllLevelsCompositions(false));
    }
    return result;
}

QList<std::shared_ptr<Composition>> Project::getLowLevelCompositions() const
{
    QList<std::shared_ptr<Composition>> result;
    for (const auto& composition : getCompositions(true))
        result.append(composition->getLowLevelCompositions());
    return result;
}

QList<std::shared_ptr<Composition>> Project::getTopLevelLibraryCompositions() const
{
    QList<std::shared_ptr<Composition>> result;
    for (const auto& composition : getCompositions(true)) {
        // The search stops at the first library composition on a branch: one at the top is taken
        // itself and not searched for others inside.
        if (composition->isFromLibrary())
            result.append(composition);
        else
            result.append(composition->getTopLevelLibraryComps());
    }
    return result;
}

QList<std::shared_ptr<Model>> Project::getAllModels() const
{
    QList<std::shared_ptr<Model>> result;
    for (const auto& composition : getCompositions(true))
        result.append(composition->getAllModels());
    return result;
}

QStringList Project::getAllCompositionNames() const
{
    // Names are gathered as they come, so one used twice is listed twice.
    QStringList result;
    for (const auto& composition : getCompositions(true))
        result.append(composition->getAllCompositionNames());
    return result;
}

Project::ElementMap Project::getAllElectricElements(std::shared_ptr<Composition> composition) const
{
    ElementMap result;
    for (const auto& scheme : electricSchemes) {
        if (!scheme)
            continue;
        // A scheme that has no element for the composition adds nothing to the map.
        if (const auto element = scheme->getElectricElement(composition))
            result.insert(element, scheme);
    }
    return result;
}

std::shared_ptr<Composition> Project::getCompositionByCUID(const CUID& cuid) const
{
    // The top level is checked completely before any tree is entered. If the first composition
    // contains a match and the second one is a match itself, the second is returned.
    const auto compositions = getCompositions(true);
    for (const auto& composition : compositions) {
        if (composition->getCUID() == cuid)
            return composition;
    }
    for (const auto& composition : compositions) {
        if (auto found = composition->getCompositionByCUID(cuid))
            return found;
    }
    return nullptr;
}

QList<std::shared_ptr<Composition>> Project::getCompositionsByCUID(const CUID& cuid) const
{
    QList<std::shared_ptr<Composition>> result;
    for (const auto& composition : getCompositions(true)) {
        // A matching top composition is not searched further, while in other trees every match at
        // any level is added.
        if (composition->getCUID() == cuid) {
            result.append(composition);
            continue;
        }
        for (const auto& below : composition->getAllLevelsCompositions(false)) {
            if (below->getCUID() == cuid)
                result.append(below);
        }
    }
    return result;
}

// Something outside the library counts as one without a search, even if the project does not hold
// it. Library compositions are counted over all trees, which may give 0.
int Project::getCompositionCount(const CUID& cuid) const
{
    if (!cuid.isFromLibrary())
        return 1;
    int count = 0;
    for (const auto& composition : getCompositions(true))
        count += composition->getCompositionCount(cuid);
    return count;
}

bool Project::contains(std::shared_ptr<Composition> composition) const
{
    for (const auto& held : getCompositions(true)) {
        if (held == composition || held->contains(composition))
            return true;
    }
    return false;
}

// Two compositions are equal when both the CUID and the parameters' keys and values agree. A null
// pointer equals nothing, not even another null.
bool Project::isEqualCompositions(std::shared_ptr<Composition> a, std::shared_ptr<Composition> b)
{
    if (!a || !b)
        return false;
    return a->getCUID() == b->getCUID() && Parameter::isEqualKeysAndValues(a->getParameters(), b->getParameters());
}

QMap<QString, QString> Project::getCompositionsData() const
{
    QMap<QString, QString> data;
    if (objects3D.isEmpty())
        return data;
    // Numbers start at 1 and follow the order of the top library compositions, so the first gives
    // elem1_name, elem1_cuid and elem1_param_ plus each parameter's title. Parameters with the
    // same title share a key, and the last one wins.
    int n = 0;
    for (const auto& composition : getTopLevelLibraryCompositions()) {
        const QString prefix = QStringLiteral("elem") + QString::number(++n);
        data.insert(prefix + QStringLiteral("_name"), composition->getCompositionTranslateName());
        data.insert(prefix + QStringLiteral("_cuid"), composition->getCUID().asString());
        for (const auto& parameter : composition->getAllParameters()) {
            if (parameter)
                data.insert(prefix + QStringLiteral("_param_") + parameter->getTitle(),
                            parameter->getShortContainDesc());
        }
    }
    return data;
}

QList<std::shared_ptr<Composition>>
Project::getCompositionsForTehcnicalDescription(const QList<std::shared_ptr<Composition>>& compositions)
{
    QList<std::shared_ptr<Composition>> result;
    for (const auto& composition : compositions) {
        // An electric symbol is dropped together with everything inside it.
        if (!composition || composition->isElectricSymbol())
            continue;
        // A virtual composition is not listed itself; its children take its place.
        if (composition->isVirtual()) {
            result.append(getCompositionsForTehcnicalDescription(composition->getCompositions(false)));
            continue;
        }
        // The contents of a composition outside the library come before it, while a library
        // composition is listed without its contents. If A holds the library part B and a virtual
        // V with the library part C, the result is B, C, A.
        if (!composition->isFromLibrary())
            result.append(getCompositionsForTehcnicalDescription(composition->getCompositions(false)));
        result.append(composition);
    }
    return result;
}

// ---- names

namespace {

// Translated at each call, so the text follows the current language.
QString newProjectName()
{
    return QCoreApplication::translate("QApplication", "New project");
}

} // namespace

QString Project::freeCompositionName(const QString& name, const QSet<QString>& taken)
{
    return CompositionNames::freeName(name, [&taken](const QString& candidate) { return taken.contains(candidate); });
}

// Looks for a name used neither in the project nor in the given list. The result is not reserved:
// a caller naming several compositions must add each name to the list before asking again.
QString Project::fixedCompositionName(const QString& name, const QStringList& names) const
{
    CompositionNames taken;
    for (const QString& held : getAllCompositionNames())
        taken.take(held);
    for (const QString& given : names)
        taken.take(given);
    return taken.freeName(name);
}

void Project::fixedCompositionName(std::shared_ptr<Composition> composition, QStringList* names) const
{
    // Compositions from these libraries keep the name they have.
    if (!composition || composition->isFromZokOrPrivLibrary())
        return;
    CompositionNamer(*this).fix(composition, names);
}

QString Project::getNameForNewComposition() const
{
    return fixedCompositionName(QCoreApplication::translate("QApplication", "New composition"), QStringList());
}

// Compares with the default name in the current language, so the same default in another language
// does not match.
bool Project::hasDefaultName() const
{
    return projectName == newProjectName();
}

QString Project::getFileName() const
{
    // Both kinds of slash separate, whatever the platform, because a path may come from another
    // system. Empty parts are skipped, so "/work/a/" gives "a".
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = filePath.split(separators, Qt::SkipEmptyParts);
    // A project without a path goes by its own name.
    if (parts.isEmpty())
        return projectName;
    QString name = parts.last();
    name.remove(ZOKFile::getProjectExtension(), Qt::CaseSensitive);
    return name;
}

// ---- derived data

void Project::updateLanguage()
{
    // This has to come first, because the description items below copy the translated names
    // reloaded here.
    for (const auto& composition : getAllCompositions())
        composition->reloadCompositionTranslateName();
    for (const auto& sheet : sheets) {
        if (!sheet)
            continue;
        for (const auto& component : *sheet->getComponents()) {
            if (!component || component->getType() != SheetComponent::TECHNICAL_DESCRIPTION_TYPE)
                continue;
            auto description = std::dynamic_pointer_cast<TechnicalDescriptionSheet>(component);
            // Only descriptions without a name pattern take the plain translated names; the others
            // are left as they are.
            if (!description || !description->getNamePattern().isEmpty())
                continue;
            for (const auto& item : *description->getItems()) {
                // An item without paths has no composition to take a name from, and first() below
                // needs a non-empty list.
                if (!item || item->paths.isEmpty())
                    continue;
                // One path with a name held by the description is enough to keep the item's name
                // as it is.
                const bool named = std::any_of(item->paths.cbegin(), item->paths.cend(),
                                               [&](const CompositionPath& path) { return description->hasName(path); });
                if (named)
                    continue;
                // The first path stands for the whole item. If it leads to no composition, the old
                // name stays.
                if (const auto composition = getCompositionByCompositionPath(item->paths.first()))
                    item->name = composition->getCompositionTranslateName();
            }
            // Called once per description, after its items have their new names.
            description->updateSheetComponent();
        }
    }
}

void Project::setElectricSymbolsForAllElectricSchemes()
{
    for (const auto& scheme : electricSchemes) {
        if (scheme)
            scheme->setSymbolsForElements(this);
    }
}

// Stops at the first published sheet in the project's order. The pointer may be null when only the
// answer matters, and its target is unchanged when no sheet is published.
bool Project::hasPublishedSheet(QString* catalogNumber) const
{
    for (const auto& sheet : sheets) {
        if (sheet && sheet->isPublished()) {
            if (catalogNumber)
                *catalogNumber = sheet->getCatalogNumber();
            return true;
        }
    }
    return false;
}

void Project::clearPublicAttribute()
{
    for (const auto& sheet : sheets) {
        if (!sheet || !sheet->isPublished())
            continue;
        // The value is cleared before the labels are loaded from the parameters, otherwise they
        // would still show the old number. Unpublished sheets keep theirs.
        sheet->clearParameterValue(QStringLiteral("sheetNumber"));
        sheet->setPublished(false, QString());
        sheet->loadLabelsFromParameters();
    }
}

void Project::loadSheetLabelsFromParameters()
{
    for (const auto& sheet : sheets)
        if (sheet)
            sheet->loadLabelsFromParameters();
}

// Reads the settings at each call, so a changed setting applies from the next call on.
QFont Project::getDefaultFont()
{
    Settings* settings = Settings::getInstance();
    const QString family = settings->getValue(QStringLiteral("Project/Default font"))
                               .value<VariantSelectionList>()
                               .getCurrent()
                               .toString();
    const int size = settings->getValue(QStringLiteral("Project/Default font size")).value<TypeInt>().getValue();
    return QFont(family, size);
}

Project::ProjectType Project::getDefaultProjectType()
{
    const auto choice =
        Settings::getInstance()->getValue(QStringLiteral("Project/Default new project type")).value<SelectionList>();
    // The first entry of the setting means a switchboard project; any other choice gives the
    // complex type.
    return choice.getCurrent() == 0 ? SWITCHBOARD_PROJECT : COMPLEX_PROJECT;
}
