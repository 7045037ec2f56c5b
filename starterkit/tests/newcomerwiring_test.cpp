// A newcomer's first wires on the starter library's own symbols, drawn with the wire tool on a real
// electric designer: from the residual current device's pole outputs to a C16 and a B16 standing side by
// side with it. The wires go around the symbols, keep apart from each other, bridge no pole, and the
// printed scheme (read back by poppler's pdftoppm) shows them apart.

#include "starterkit/startersymbols.h"
#include "starterkit/tests/runprogram.h"

#include "command/commandmanager.h"
#include "command/commandshistory.h"
#include "command/historymanager.h"
#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/figure2d.h"
#include "core/model/models/figures/segment.h"
#include "core/model/projects/electricElements/electricblock.h"
#include "core/model/projects/electricElements/electricelement.h"
#include "core/model/projects/electricElements/electricnode.h"
#include "core/model/projects/electricElements/electricplacement.h"
#include "core/model/projects/electricElements/electricscheme.h"
#include "core/model/projects/electricElements/electricschemeparser.h"
#include "core/model/projects/electricElements/electricwire.h"
#include "core/model/projects/sheetElements/papersheet.h"
#include "core/model/projects/switchboardproject.h"
#include "core/model/selectionmanager.h"
#include "core/x/designer/designerelectric.h"
#include "gui/toolbox/electric/electricschemeaddwire.h"
#include "io/exportmetadata.h"
#include "system/settings/settings.h"
#include "testsupport/settingsscope.h"
#include "testsupport/testenv.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using starterkit::GRID;

struct PlacedDevice
{
    std::shared_ptr<ElectricElement> element;
    /// The rectangle of the symbol's figures on the scheme (y up), measured from the figures themselves.
    QRectF body;
};

/// The starter library's symbol of the kind with its terminal 1 at (x, y), a node of the scheme at each
/// terminal, named as the symbol names it.
PlacedDevice placedDevice(ElectricScheme& scheme, const QString& kind, int poles, double x, double y, int number)
{
    const starterkit::SymbolDrawing drawing = starterkit::drawSymbol(kind, poles);
    auto e = std::make_shared<ElectricElement>(CUID(), drawing.symbol);
    e->setZOKId(ZOKID(CUID(), number));
    e->setPlacement(ElectricPlacement(Vec2f(float(x), float(y)), 0));
    const gp_Trsf t = e->getTransformation();
    const QList<Vec2f> positions = drawing.symbol->getNodePositions();
    const QList<QString> names = drawing.symbol->getNodeNames();
    for (int i = 0; i < positions.size(); ++i) {
        const gp_Pnt p = gp_Pnt(positions[i].x(), positions[i].y(), 0).Transformed(t);
        auto n = std::make_shared<ElectricNode>(Vec2f(float(p.X()), float(p.Y())));
        scheme.addElectricNode(n);
        e->connectNode(n);
        n->setNodeName(names.value(i));
    }
    e->rebuildBoundingRect();
    scheme.addElectricElement(e);
    // The body from the figures' own points, as a reader of the drawing would see it.
    QRectF body;
    bool seen = false;
    for (const auto& figure : drawing.symbol->getFigures())
        for (QPointF* p : figure->as_points()) {
            const gp_Pnt q = gp_Pnt(p->x(), p->y(), 0).Transformed(t);
            // Points one by one: QRectF::united passes over rectangles of no size.
            const QPointF at(q.X(), q.Y());
            body = seen ? QRectF(QPointF(std::min(body.left(), at.x()), std::min(body.top(), at.y())),
                                 QPointF(std::max(body.right(), at.x()), std::max(body.bottom(), at.y())))
                        : QRectF(at, at);
            seen = true;
        }
    return {e, body};
}

std::shared_ptr<ElectricNode> terminalNamed(const PlacedDevice& d, const QString& name)
{
    for (const auto& n : d.element->getConnectedNodes())
        if (n->getNodeName() == name)
            return n;
    return nullptr;
}

QList<QLineF> wireLines(const ElectricWire& wire)
{
    QList<QLineF> lines;
    for (const auto& s : *wire.getSegments())
        lines << QLineF(s->getFirstPoint().X(), s->getFirstPoint().Y(), s->getLastPoint().X(), s->getLastPoint().Y());
    return lines;
}

/// The part of the segment inside the closed rectangle is more than the touch at one of the allowed points.
bool runsIntoBody(const QLineF& s, const QRectF& body, const QList<QPointF>& allowed)
{
    const double tol = 1e-4;
    const QRectF r = body.adjusted(-tol, -tol, tol, tol);
    const int samples = 400;
    for (int k = 0; k <= samples; ++k) {
        const QPointF p = s.pointAt(double(k) / samples);
        if (!r.contains(p))
            continue;
        bool nearAllowed = false;
        for (const QPointF& a : allowed)
            nearAllowed = nearAllowed || QLineF(p, a).length() < s.length() / samples + tol;
        if (!nearAllowed)
            return true;
    }
    return false;
}

bool liesOnLine(const QPointF& p, const QLineF& s)
{
    const double length = s.length();
    if (length < 1e-9)
        return QLineF(p, s.p1()).length() < 1e-4;
    const double t = std::clamp(QPointF::dotProduct(p - s.p1(), s.p2() - s.p1()) / (length * length), 0.0, 1.0);
    return QLineF(p, s.pointAt(t)).length() < 1e-4;
}

bool sharesStretch(const QLineF& a, const QLineF& b)
{
    const double tol = 1e-4;
    if (std::abs(a.dy()) < tol && std::abs(b.dy()) < tol && std::abs(a.y1() - b.y1()) < tol)
        return std::min(std::max(a.x1(), a.x2()), std::max(b.x1(), b.x2())) -
                   std::max(std::min(a.x1(), a.x2()), std::min(b.x1(), b.x2())) >
               tol;
    if (std::abs(a.dx()) < tol && std::abs(b.dx()) < tol && std::abs(a.x1() - b.x1()) < tol)
        return std::min(std::max(a.y1(), a.y2()), std::max(b.y1(), b.y2())) -
                   std::max(std::min(a.y1(), a.y2()), std::min(b.y1(), b.y2())) >
               tol;
    return false;
}

/// The dark pixels of the scheme printed to a PDF page and rasterised by pdftoppm.
QSet<QPair<int, int>> printedSchemeInk(const std::shared_ptr<ElectricScheme>& scheme, const QString& folder,
                                       const QString& name, QString* error)
{
    const QString pdf = folder + QLatin1Char('/') + name + QStringLiteral(".pdf");
    ExportMetadata metadata;
    if (!scheme->exportToPDF(pdf, 1, PaperSheet::A4, 1, metadata)) {
        *error = QStringLiteral("the PDF was not written");
        return {};
    }
    bool ok = false;
    const QString png = folder + QLatin1Char('/') + name;
    *error = startertest::runProgram(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png},
        &ok);
    if (!ok)
        return {};
    error->clear();
    const QImage page(png + QStringLiteral(".png"));
    QSet<QPair<int, int>> ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                ink.insert({x, y});
    return ink;
}

} // namespace

TEST(NewcomerWiring, wiresFromTheRcdPolesToTheBreakersBesideItGoAroundTheSymbolsAndPrintApart)
{
    zoktest::SettingsScope settings;
    settings.set(QStringLiteral("Electric scheme/Draw longer segment of wire firstly"), false);
    const double step = double(ElectricScheme::gridStep());
    ASSERT_NEAR(GRID / step, std::round(GRID / step), 1e-6) << "the symbols' grid is a multiple of the scheme's";

    auto project = std::make_shared<SwitchboardProject>(false);
    auto scheme = std::make_shared<ElectricScheme>();
    // Side by side as the devices stand on the rail: the RCD, the C16, the B16, a grid module apart.
    const PlacedDevice rcd = placedDevice(*scheme, QStringLiteral("rcd"), 4, 0, 0, 1);
    const PlacedDevice c16 = placedDevice(*scheme, QStringLiteral("breaker"), 3, 8 * GRID, 0, 2);
    const PlacedDevice b16 = placedDevice(*scheme, QStringLiteral("breaker"), 1, 14 * GRID, 0, 3);
    // A frame well around them keeps the printed page's scale the same with and without the wires.
    scheme->addElectricBlock(std::make_shared<ElectricBlock>(QRectF(-8 * GRID, -8 * GRID, 30 * GRID, 16 * GRID)));
    project->addElectricScheme(scheme);
    auto designer = std::make_unique<DesignerElectric>(project, scheme, nullptr);
    CommandManager manager;
    HistoryManager history(&manager);
    manager.setHistoryManager(&history);
    history.createProjectHistory(project);
    manager.addActiveDesigner(designer.get());
    for (const PlacedDevice* d : {&rcd, &c16, &b16})
        project->selector()->selectElectricComponent(d->element, SelectionManager::SelectionMode(0));

    struct Drawn
    {
        std::shared_ptr<ElectricNode> from, to;
        std::shared_ptr<ElectricWire> wire;
    };
    QList<Drawn> drawn{{terminalNamed(rcd, QStringLiteral("2")), terminalNamed(c16, QStringLiteral("1")), nullptr},
                       {terminalNamed(rcd, QStringLiteral("4")), terminalNamed(b16, QStringLiteral("1")), nullptr}};
    for (Drawn& d : drawn) {
        ASSERT_TRUE(d.from && d.to);
        const auto before = scheme->getElectricWires();
        QPointer<ElectricSchemeAddWire> tool = new ElectricSchemeAddWire(designer.get(), &manager, nullptr);
        const gp_Pnt a(d.from->x(), d.from->y(), 0), b(d.to->x(), d.to->y(), 0);
        emit designer->signalMoveTo(a);
        emit designer->signalClickRelease(a);
        // The newcomer heads up first, towards the breaker's upper terminal, and clicks on it.
        emit designer->signalMoveTo(gp_Pnt(a.X(), a.Y() + step, 0));
        emit designer->signalMoveTo(b);
        emit designer->signalClickRelease(b);
        tool->slotClose(false);
        ASSERT_TRUE(zoktest::waitUntil([&] { return manager.runningCount() == 0 && manager.waitingCount() == 0; }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const auto& w : scheme->getElectricWires())
            if (!before.contains(w)) {
                ASSERT_FALSE(d.wire) << "one wire was drawn, more came";
                d.wire = w;
            }
        ASSERT_TRUE(d.wire);
        const QSet<ElectricNode*> ends{d.wire->getNodeNo(0).get(), d.wire->getNodeNo(1).get()};
        EXPECT_EQ(ends, (QSet<ElectricNode*>{d.from.get(), d.to.get()}));
    }

    // Around every symbol: a wire touches a body only at its own terminal there.
    for (const Drawn& d : drawn)
        for (const QLineF& s : wireLines(*d.wire))
            for (const PlacedDevice* dev : {&rcd, &c16, &b16})
                EXPECT_FALSE(
                    runsIntoBody(s, dev->body, {QPointF(d.from->x(), d.from->y()), QPointF(d.to->x(), d.to->y())}))
                    << "a segment " << s.x1() << "," << s.y1() << " - " << s.x2() << "," << s.y2()
                    << " runs through a symbol";
    // Apart: no stretch of one along the other, no other terminal on either.
    for (const QLineF& s : wireLines(*drawn[0].wire))
        for (const QLineF& t : wireLines(*drawn[1].wire))
            EXPECT_FALSE(sharesStretch(s, t)) << "L1 and L2 share the stretch at " << s.x1() << "," << s.y1();
    for (const Drawn& d : drawn)
        for (const PlacedDevice* dev : {&rcd, &c16, &b16})
            for (const auto& n : dev->element->getConnectedNodes()) {
                if (n == d.from || n == d.to)
                    continue;
                EXPECT_FALSE(n->getElectricWires().contains(d.wire))
                    << "terminal " << n->getNodeName().toStdString() << " is joined to a drawn wire";
                for (const QLineF& s : wireLines(*d.wire))
                    EXPECT_FALSE(liesOnLine(QPointF(n->x(), n->y()), s))
                        << "terminal " << n->getNodeName().toStdString() << " lies on a drawn wire";
            }
    QString report;
    ElectricSchemeParser::parser()->checkTopology(scheme, report, false);
    EXPECT_TRUE(report.isEmpty()) << report.toStdString();

    // The print: the ink of each wire alone over the page without them; the two share no stretch.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto without = [&](const QList<int>& gone) {
        auto copy = std::make_shared<ElectricScheme>(*scheme);
        const auto wires = copy->getElectricWires();
        const auto original = scheme->getElectricWires();
        for (int i : gone)
            copy->removeElectricWire(wires.at(original.indexOf(drawn[i].wire)));
        return copy;
    };
    QString error;
    const auto base = printedSchemeInk(without({0, 1}), folder.path(), QStringLiteral("base"), &error);
    if (!error.isEmpty() && base.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is needed: " << error.toStdString();
    auto inkOf = [&](int kept) {
        QSet<QPair<int, int>> ink = printedSchemeInk(without({1 - kept}), folder.path(), QString::number(kept), &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        ink.subtract(base);
        return ink;
    };
    const QSet<QPair<int, int>> l1 = inkOf(0), l2 = inkOf(1);
    ASSERT_GT(l1.size(), 50) << "the first wire is printed";
    ASSERT_GT(l2.size(), 50) << "the second wire is printed";
    QSet<QPair<int, int>> shared = l1;
    shared.intersect(l2);
    // Where they cross at right angles they share a few pixels; a common stretch would share a line.
    EXPECT_LT(shared.size(), std::min(l1.size(), l2.size()) / 20)
        << shared.size() << " pixels of " << l1.size() << " and " << l2.size() << " are common";
    manager.removeActiveDesigner(designer.get());
}
