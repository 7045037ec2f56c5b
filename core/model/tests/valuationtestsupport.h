#pragma once

// Compositions and a valuation with its pass state in reach, for the valuation and price-list tests.

#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/plabel.h"
#include "core/model/projects/valuation.h"

#include "identitytestsupport.h"

#include <QList>
#include <QPair>

#include <memory>

namespace valuationtest {

/// A top-level composition of the design with the name and label parameters (key, text).
inline std::shared_ptr<Composition> part(const CUID& cuid, const QString& name,
                                         const QList<QPair<QString, QString>>& parameters)
{
    auto composition = std::make_shared<Composition>();
    composition->setCUID(cuid);
    composition->setCompositionName(name);
    for (const auto& p : parameters)
        composition->addParameter(
            std::make_shared<PLabel>(Parameter::Constant, Parameter::OwnerModel3d, false, p.first, p.second));
    return composition;
}

/// The same design (key, salt, time) from another library.
inline CUID sameDesignOtherLibrary(const CUID& cuid)
{
    identitytest::CuidFields fields;
    fields.libraryKey = cuid.getLibraryKey() + 7;
    fields.libraryVersion = cuid.getLibraryVersion() + 3;
    fields.compositionKey = cuid.getCompositionKey();
    fields.salt = cuid.getSaltKey();
    fields.creationTime = cuid.getCreationTime();
    return identitytest::makeCuid(fields);
}

class TestValuation : public Valuation
{
public:
    enum Mode { Online, Offline };

    /// Offline, finished items do not start the next group's request.
    explicit TestValuation(Mode mode = Online)
    {
        if (mode == Offline)
            QObject::disconnect(this, &Valuation::downloadNext, this, nullptr);
    }

    void setGroupedQuietly(bool value) { grouped = value; }
    QList<CompositionList> groups(const CompositionList& list) const { return groupCompositions(list); }
    int groupCount() const { return Valuation::groups.size(); }

    /// Prices the groups by hand, from the first.
    void startGroups(const QList<CompositionList>& list)
    {
        Valuation::groups = list;
        currentGroup = 0;
    }
    void addItem(const QList<PriceRow>& rows)
    {
        addItemForCurrentGroup(rows);
        ++currentGroup;
    }

    void setStored(const QList<ValuationItem>& storedItems, const QList<CompositionPath>& storedPaths, bool flag)
    {
        items = storedItems;
        paths = storedPaths;
        grouped = flag;
    }
};

} // namespace valuationtest
