#include "core/model/projects/electricElements/topologyreport.h"

void TopologyReport::openSection(const QString& id)
{
    current = groupNames.indexOf(id);
    if (current < 0) {
        groupNames.append(id);
        groupTexts.append(QString());
        current = groupNames.size() - 1;
    }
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
    report.groupTexts[report.current] += text + QStringLiteral("<BR>");
}
