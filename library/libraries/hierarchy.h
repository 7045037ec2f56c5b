#pragma once

#include "partsbin_export.h"

#include <QStringList>

/// The catalogue path that library entries and groups share: the path, outermost level first, a
/// second path used instead when the component provider is BRUX, and a translated copy made on first
/// use.
class PARTSBIN_EXPORT Hierarchy
{
public:
    QStringList gethierarchy() const { return hierarchy; }
    /// Does not clear the translated copy.
    void sethierarchy(const QStringList& value) { hierarchy = value; }
    QStringList getBRUXhierarchy() const { return bruxHierarchy; }
    void setBRUXhierarchy(const QStringList& value) { bruxHierarchy = value; }

    /// The BRUX path untranslated when that provider runs and the path is set; otherwise the levels
    /// translated in the context "Hierarchy", each translation split at '/' into levels of its own
    /// (empty parts dropped).
    QStringList getTranslateHierarchy();

protected:
    QStringList hierarchy;
    QStringList bruxHierarchy;
    QStringList translatedHierarchy;
};
