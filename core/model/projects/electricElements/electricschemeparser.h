#pragma once

#include "corpus_export.h"

#include <QObject>
#include <QString>

#include <memory>

class ElectricNode;
class ElectricScheme;
class ElectricWire;

/// The scheme's checker: keeps wire names consistent when wires and nodes are joined, and checks a
/// scheme's wires, nodes and relations for damage, repairing it on request. One shared instance.
class CORPUS_EXPORT ElectricSchemeParser : public QObject
{
    Q_OBJECT

public:
    enum ParserStatus : qint32 {
        PARSER_OK = 0,
        /// Two different strong names meet; nothing was changed.
        PARSER_NAME_CONFLICT = 1,
    };

    ~ElectricSchemeParser() override;

    /// The shared parser, made on first use.
    static std::shared_ptr<ElectricSchemeParser> parser();

    /// Gives the two wires one name: an empty name takes the other, a strong name wins over an
    /// ordinary one, two ordinary names ask the user (Yes keeps a's), two strong names are a conflict
    /// shown in an information box. Names are shown as plain text.
    ParserStatus checkNameConflicts(std::shared_ptr<ElectricWire> a, std::shared_ptr<ElectricWire> b,
                                    std::shared_ptr<ElectricScheme> scheme);
    /// The wire joins the node: an element terminal with a strong name gives the wire that name;
    /// otherwise the wire is reconciled with the node's first wire.
    ParserStatus checkNameConflicts(std::shared_ptr<ElectricWire> wire, std::shared_ptr<ElectricNode> node,
                                    std::shared_ptr<ElectricScheme> scheme);
    /// Two nodes join: two different strong first names conflict (no box); otherwise the first wires
    /// of the nodes are reconciled.
    ParserStatus checkNameConflicts(std::shared_ptr<ElectricNode> a, std::shared_ptr<ElectricNode> b,
                                    std::shared_ptr<ElectricScheme> scheme);
    /// Not implemented: logs it and returns PARSER_OK.
    ParserStatus parseElectricNames(std::shared_ptr<ElectricScheme> scheme);

    /// Checks the wires, nodes and relations of the scheme and, with repair, mends what it finds. The
    /// report receives an HTML text, one section per component id; it is empty for a sound scheme.
    /// Always PARSER_OK.
    ParserStatus checkTopology(std::shared_ptr<ElectricScheme> scheme, QString& report, bool repair);

protected:
    ElectricSchemeParser();
    /// Makes a new shared parser, releasing any earlier one.
    static void initInstance();

private:
    ParserStatus reconcile(const std::shared_ptr<ElectricWire>& a, const std::shared_ptr<ElectricWire>& b,
                           const std::shared_ptr<ElectricScheme>& scheme);

    static std::shared_ptr<ElectricSchemeParser> instance;
};
