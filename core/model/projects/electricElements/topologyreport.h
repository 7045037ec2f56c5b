#pragma once

#include "corpus_export.h"

#include <QHash>
#include <QString>
#include <QStringList>

/// The report that the scheme's topology check builds: one section per component id, in the order the
/// ids were first met, each holding its lines. Lines go to the current section.
class CORPUS_EXPORT TopologyReport
{
public:
    TopologyReport() = default;

    /// Makes the section of id current, adding it at the end when it is new.
    void openSection(const QString& id);
    /// The HTML text: each section that has lines, under its id in bold. Ids are escaped (they come from
    /// files); the lines are the checker's own texts with escaped ids inside.
    QString toHtml() const;
    bool isEmpty() const;

    QStringList groupNames;
    QStringList groupTexts;
    int current = -1;

private:
    /// Where each id's section is, so that a check opening one section per component stays linear.
    /// Rebuilt from groupNames whenever the two differ in size.
    QHash<QString, int> sectionOf;
};

/// Appends text and "<BR>" to the current section; a line before any section goes to "UNKNOWN".
CORPUS_EXPORT void appendTopologyReportLine(TopologyReport& report, const QString& text);
