/*
 * Turns a project into an XML recipe held in memory and writes it to disk on request. generate
 * filters the project's compositions, asks about missing codes, groups what is left and streams
 * the header and one line per group into buffer. save and the two read methods work from that
 * buffer alone, so generate has to run first, and each new call replaces or empties what they see.
 * A composition's "cdn_code" drives both the question and the grouping, through the same lookup.
 */
#include "command/xmlexporter.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/cuid.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/project.h"
#include "system/userinfo.h"

#include <QHash>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {

const QString cdnCodeKey = QStringLiteral("cdn_code");
const QString cdnNumberKey = QStringLiteral("cdn_number");
const QString unit = QStringLiteral("szt");

// A missing parameter and one with empty text both give an empty string. Code that must tell them
// apart, as groupCompositions does, has to test the pointer.
QString valueOf(const std::shared_ptr<Parameter>& parameter)
{
    return parameter ? parameter->getShortContainDesc() : QString();
}

/// The composition's "cdn_code": its own parameter or one of its dynamic ones.
std::shared_ptr<Parameter> cdnCodeOf(const std::shared_ptr<Composition>& composition)
{
    return composition->findParameter(cdnCodeKey, false);
}

} // namespace

XmlExporter::XmlExporter(QObject* parent) : QObject(parent) {}

XmlExporter::~XmlExporter() = default;

void XmlExporter::generate(std::shared_ptr<Project> project, const QString& symbol)
{
    // Cleared before the question, so that a No leaves an empty buffer and not the previous
    // recipe.
    buffer.clear();
    const QList<std::shared_ptr<Composition>> compositions = filterCompositions(project);

    // Stops at the first composition without code text: after a Yes the break skips the rest, so
    // three missing codes still bring one question. An empty list brings none.
    for (const auto& composition : compositions) {
        if (!valueOf(cdnCodeOf(composition)).isEmpty())
            continue;
        if (UserInfo::questionYES_NO(QString(), tr("Some of compositions doesn't have CDN CODE. Continue anyway?"),
                                     QMessageBox::Yes) == UserInfo::UI_NO)
            return;
        break;
    }

    const QString projectCode = valueOf(project->getParameterByKey(cdnCodeKey));
    const QString projectNumber = valueOf(project->getParameterByKey(cdnNumberKey));
    const QList<QList<std::shared_ptr<Composition>>> groups = groupCompositions(compositions);

    QXmlStreamWriter writer(&buffer);
    writer.setAutoFormatting(true);
    writer.writeStartDocument(QStringLiteral("1.0"), true);
    writer.writeStartElement(QStringLiteral("Document-Recipe"));

    writer.writeStartElement(QStringLiteral("Recipe-Header"));
    writer.writeTextElement(QStringLiteral("RenTwrNumer"), projectNumber);
    writer.writeTextElement(QStringLiteral("RenTwrKod"), projectCode);
    writer.writeTextElement(QStringLiteral("RenSymbol"), symbol);
    writer.writeTextElement(QStringLiteral("RenNazwa"), project->getProjectName());
    writer.writeTextElement(QStringLiteral("RenIlosc"), QStringLiteral("1"));
    writer.writeTextElement(QStringLiteral("RenJednostka"), unit);
    writer.writeTextElement(QStringLiteral("RenUrl"), QString());
    writer.writeEndElement();

    writer.writeStartElement(QStringLiteral("Recipe-Lines"));
    for (int j = 0; j < groups.size(); ++j) {
        // A group is created with its head inside, so first() always has an element. The head
        // speaks for the whole line, and the other members add only to the quantity: three
        // compositions coded K-1 make one line with ReeIlosc 3.
        const auto& first = groups.at(j).first();
        const ParameterList parameters = first->getParameters(false);
        writer.writeStartElement(QStringLiteral("Line"));
        writer.writeStartElement(QStringLiteral("Line-Item"));
        writer.writeTextElement(QStringLiteral("LineNumber"), QString::number(j + 1));
        writer.writeTextElement(QStringLiteral("ReeTwrNumer"),
                                valueOf(Parameter::findParameter(cdnNumberKey, parameters)));
        writer.writeTextElement(QStringLiteral("ReeTwrKod"), valueOf(Parameter::findParameter(cdnCodeKey, parameters)));
        writer.writeTextElement(QStringLiteral("ReeIlosc"), QString::number(groups.at(j).size()));
        writer.writeTextElement(QStringLiteral("ReeJednostka"), unit);
        writer.writeTextElement(QStringLiteral("ReeNazwaZOK"), first->getCompositionName());
        writer.writeEndElement();
        writer.writeEndElement();
    }
    writer.writeEndElement();

    writer.writeEndElement();
    writer.writeEndDocument();
    generated = true;
}

int XmlExporter::save(QString path) const
{
    // A refused generate empties the buffer: there is no recipe to write, and an empty file would
    // pass for one.
    if (!generated || buffer.isEmpty())
        return -1;
    // Until commit the data sits in a temporary file, so the error returns above it leave whatever
    // is at path alone.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    const qint64 written = file.write(buffer);
    if (written != buffer.size()) {
        file.cancelWriting();
        return -1;
    }
    // commit can still fail at the rename, so the byte count is returned only after it succeeds.
    return file.commit() ? int(written) : -1;
}

QList<std::shared_ptr<Composition>> XmlExporter::filterCompositions(const std::shared_ptr<Project>& project) const
{
    QList<std::shared_ptr<Composition>> result;
    // One top-level composition can add several entries, since a virtual one is replaced by its
    // parts. They are appended in place, which gives the recipe its line order.
    for (const auto& composition : project->getTopLevelLibraryCompositions()) {
        if (composition->isElectricSymbol())
            continue;
        result += Composition::getCompositionsExcludingVirtualAndUser(composition, true, true);
    }
    return result;
}

QList<QList<std::shared_ptr<Composition>>>
XmlExporter::groupCompositions(QList<std::shared_ptr<Composition>> compositions) const
{
    // Each remaining composition in turn heads a group and takes every later one alike. The candidates
    // of a head are indexed by code text and by CUID, so every composition is looked at a bounded
    // number of times instead of once per group.
    const int count = compositions.size();
    // Records whether the parameter exists, not whether it has text: compositions with an empty
    // code form one group under "", while those without the parameter are told apart by CUID.
    QVector<bool> hasCode(count);
    QVector<QString> codes(count);
    QHash<QString, QVector<int>> byCode;
    QHash<CUID, QVector<int>> byCuid;
    for (int i = 0; i < count; ++i) {
        const auto code = cdnCodeOf(compositions.at(i));
        hasCode[i] = code != nullptr;
        if (code) {
            codes[i] = code->getShortContainDesc();
            byCode[codes[i]].append(i);
        }
        // Coded compositions are indexed here too, so a head without a code also takes later ones
        // of its entry that have one. The reverse does not happen, as byCode holds coded ones
        // only.
        byCuid[compositions.at(i)->getCUID()].append(i);
    }

    QVector<bool> taken(count, false);
    QList<QList<std::shared_ptr<Composition>>> groups;
    for (int head = 0; head < count; ++head) {
        if (taken[head])
            continue;
        taken[head] = true;
        QList<std::shared_ptr<Composition>> group{compositions.at(head)};
        // The loop above entered both keys, so these lookups insert nothing. Indexes were appended
        // in rising order, which keeps the members in list order.
        const QVector<int>& candidates = hasCode[head] ? byCode[codes[head]] : byCuid[compositions.at(head)->getCUID()];
        for (int i : candidates) {
            // For the codes K-1, K-2, K-1, head 0 takes index 2, head 1 stays alone, and index 2
            // is passed over when its turn as head comes.
            if (i > head && !taken[i]) {
                taken[i] = true;
                group.append(compositions.at(i));
            }
        }
        groups.append(group);
    }
    return groups;
}
