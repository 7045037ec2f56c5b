/*
 * Collects lines of text under named sections, held as parallel lists of names and texts with a
 * hash from name to index. openSection chooses the section that following lines join, and toHtml
 * writes the sections that have text in list order.
 */
#include "core/model/projects/electricElements/topologyreport.h"

void TopologyReport::openSection(const QString& id)
{
    const auto rebuild = [this] {
        sectionOf.clear();
        sectionOf.reserve(groupNames.size());
        for (int i = 0; i < groupNames.size(); ++i)
            if (!sectionOf.contains(groupNames.at(i)))
                sectionOf.insert(groupNames.at(i), i);
    };
    // Equal names share one hash entry, the first, so a list with duplicates never matches in size
    // and is indexed again on each call.
    if (sectionOf.size() != groupNames.size())
        rebuild();
    auto found = sectionOf.constFind(id);
    // The bound is tested first, since a stale index may lie past the end of the list.
    if (found != sectionOf.constEnd() && (found.value() >= groupNames.size() || groupNames.at(found.value()) != id)) {
        rebuild(); // the names were changed behind the index
        found = sectionOf.constFind(id);
    }
    if (found != sectionOf.constEnd()) {
        current = found.value();
        return;
    }
    groupNames.append(id);
    groupTexts.append(QString());
    current = groupNames.size() - 1;
    sectionOf.insert(id, current);
}

QString TopologyReport::toHtml() const
{
    QString html;
    for (int i = 0; i < groupNames.size(); ++i) {
        if (groupTexts.at(i).isEmpty())
            continue;
        html += QStringLiteral("<B>") + groupNames.at(i).toHtmlEscaped() + QLatin1Char(':') +
                QString(68, QLatin1Char('-')) + QStringLiteral("</B><BR>") + groupTexts.at(i);
    }
    return html;
}

bool TopologyReport::isEmpty() const
{
    for (const QString& text : groupTexts)
        if (!text.isEmpty())
            return false;
    return true;
}

void appendTopologyReportLine(TopologyReport& report, const QString& text)
{
    if (report.current < 0)
        report.openSection(QStringLiteral("UNKNOWN"));
    // Even an empty text adds a break, so the section then counts as filled.
    report.groupTexts[report.current] += text + QStringLiteral("<BR>");
}
