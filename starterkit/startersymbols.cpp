/*
 * Builds each electric symbol of the starter library as figures, connection nodes and labels.
 * drawSymbol picks a builder by the text of the kind; the builder fills a local Drawing, whose
 * helpers turn grid units into symbol coordinates, and ends with done(), which names the symbol
 * and hands it over. Builders for several poles share the helpers for contacts, link and
 * transformer, and the heights in these helpers are matched to one another, so a change to one can
 * mean a change to the rest. Nothing is kept between calls: each drawing is a new symbol.
 */
#include "starterkit/startersymbols.h"
#include "starterkit/starterlibrary.h"

#include "core/model/models/electricsymbol.h"
#include "core/model/models/figures/arc2d.h"
#include "core/model/models/figures/circle2d.h"
#include "core/model/models/figures/polygon2d.h"
#include "core/model/models/figures/rectangle2d.h"
#include "core/model/models/figures/segment2d.h"
#include "core/model/projects/electricElements/electriclabel.h"

#include <QFont>

#include <cmath>

namespace starterkit {

namespace {

// The grid step is 1.89 / 8 = 0.23625 and PITCH is twice that, so PITCH / G, which the builders
// use throughout, is the pole distance in grid units: 2.
constexpr double G = GRID;
/// Distance between the poles of a multi-pole symbol.
constexpr double PITCH = 2.0 * G;

/// Builds one symbol: figures, nodes and labels in grid units.
class Drawing
{
public:
    // The symbol exists from the start, so a builder can add figures, nodes and labels in the
    // order it likes. It is shared: the SymbolDrawing returned by done() keeps it alive after the
    // Drawing is gone.
    Drawing() : symbol(std::make_shared<ElectricSymbol>()) {}

    // Takes grid units and multiplies them by G, as the other helpers do. Code that adds a figure
    // to the symbol directly has to scale its points itself.
    void line(double x0, double y0, double x1, double y1)
    {
        symbol->addFigure(std::make_shared<Segment2d>(QPointF(x0 * G, y0 * G), QPointF(x1 * G, y1 * G)));
    }
    void circle(double x, double y, double r)
    {
        symbol->addFigure(std::make_shared<Circle2d>(QPointF(x * G, y * G), float(r * G)));
    }
    void rectangle(double x0, double y0, double x1, double y1)
    {
        symbol->addFigure(std::make_shared<Rectangle2d>(QPointF(x0 * G, y0 * G), QPointF(x1 * G, y1 * G)));
    }
    void polygon(const QList<QPointF>& points)
    {
        QList<QPointF> scaled;
        for (const QPointF& p : points)
            scaled << p * G;
        symbol->addFigure(std::make_shared<Polygon2d>(scaled, true));
    }
    /// The half circle of a contactor's fixed contact, open towards -x.
    void halfCircle(double x, double y, double r)
    {
        // The points are the start, a point on the arc, the end and the centre. With y = -1 and r
        // = 0.18 the arc runs from -0.82 down to -1.18 and bulges to x + 0.18, away from the
        // blade, which opens to the left.
        symbol->addFigure(std::make_shared<Arc2d>(QPointF(x * G, (y + r) * G), QPointF((x + r) * G, y * G),
                                                  QPointF(x * G, (y - r) * G), QPointF(x * G, y * G)));
    }
    void node(double x, double y, const QString& name)
    {
        // Whole numbers for x and y put the node on a multiple of GRID. The name is the terminal's
        // mark, such as "1", "A1" or "PE".
        symbol->addNodePosition(Vec2f(float(x * G), float(y * G)), nullptr, name);
    }
    /// A text shown as it is; with an expression ("$key$") the element fills it from its parameters.
    void label(double x, double y, const QString& text, int points = 7)
    {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(points);
        auto label = std::make_shared<ElectricLabel>(text, font, gp_Pnt(x * G, y * G, 0.0));
        // The expression is what the symbol stores and what an element shows: a plain text too.
        label->setExpression(text);
        symbol->addElectricLabel(label);
    }

    // Call this last: a figure added afterwards is not part of the centre of gravity and bounding
    // rectangle computed here.
    SymbolDrawing done(const QString& name, const QString& description)
    {
        symbol->setElectricName(name);
        // Removing no figure recomputes the centre of gravity and the bounding rectangle of the drawing.
        symbol->removeFigure(nullptr);
        return {symbol, name, description};
    }

    std::shared_ptr<ElectricSymbol> symbol;
};

// 3 gives "3P". The text goes into the symbol's name, where it tells apart drawings of one kind
// that differ only in their poles.
QString poleText(int poles)
{
    return QStringLiteral("%1P").arg(poles);
}

/// Terminal numbers of pole i (from 0): 1/2, 3/4, 5/6, 7/8.
QString topTerminal(int pole)
{
    return QString::number(2 * pole + 1);
}
QString bottomTerminal(int pole)
{
    return QString::number(2 * pole + 2);
}

/// A contact of one pole from (x, 0) to (x, -3): the fixed part above, the blade opened to the left.
void contact(Drawing& d, double x, int pole)
{
    // The upper lead ends at -1, while the blade starts at (x, -2) and its tip stops at (x - 0.55,
    // -1.1), so the contact shows as open. Other helpers rely on these heights: link() crosses the
    // blade halfway up, and the transformer sits on the lower lead between -2 and -3.
    d.line(x, 0, x, -1);
    d.line(x, -2, x - 0.55, -1.1);
    d.line(x, -2, x, -3);
    d.node(x, 0, topTerminal(pole));
    d.node(x, -3, bottomTerminal(pole));
}

/// The dashed mechanical link that couples the blades of all poles.
void link(Drawing& d, int poles, double extra = 0.0)
{
    // Halfway between the blade's ends at -2 and -1.1. There the blade is 0.275 left of its pole,
    // which is why the dashes start and stop 0.28 left of a pole.
    const double y = -1.55;
    // For three poles this is 4 - 0.28 = 3.72, the blade of the last pole. With one pole and no
    // extra it equals the start value, so the loop draws nothing and a caller need not test for a
    // single pole. The extra carries the link on to a contact beyond the last pole.
    const double last = (poles - 1) * PITCH / G - 0.28 + extra;
    // Dashes of 0.3 with gaps of 0.2; std::min cuts the last dash so that it does not run past the
    // final blade.
    for (double x = -0.28; x < last; x += 0.5)
        d.line(x, y, std::min(x + 0.3, last), y);
}

/// The rating of a breaker as it is printed on the device: characteristic and rated current ("C16").
QString ratingLabel()
{
    // The two keys stand side by side without a space, so their values print as one word. The
    // arg() with two arguments fills both places in a single pass.
    return QStringLiteral("$%1$$%2$")
        .arg(QString::fromUtf8(keys::CHARACTERISTIC), QString::fromUtf8(keys::RATED_CURRENT));
}

/// The crossed blade of a breaker's pole.
void breakerPole(Drawing& d, double x, int pole)
{
    contact(d, x, pole);
    // The two strokes cross at (x, -1), exactly where the fixed part drawn by contact() ends.
    d.line(x - 0.15, -0.85, x + 0.15, -1.15);
    d.line(x - 0.15, -1.15, x + 0.15, -0.85);
}

/// The summation transformer around all conductors of a residual current device and its tripping relay.
void summationTransformer(Drawing& d, double last)
{
    // Added to the symbol directly, hence the factors G. last is the x of the last pole in grid
    // units. The flat box reaches 0.35 beyond the outer poles on both sides, so it surrounds the
    // lower leads of all poles.
    d.symbol->addFigure(
        std::make_shared<Rectangle2d>(QPointF(-0.35 * G, -2.6 * G), QPointF((last + 0.35) * G, -2.3 * G)));
    // From the middle of the box's left side the line goes left, then up to the centre of the
    // relay at (-0.9, -1.55), the same height as the link.
    d.line(-0.35, -2.45, -0.9, -2.45);
    d.line(-0.9, -2.45, -0.9, -1.55);
    d.rectangle(-1.2, -1.75, -0.6, -1.35);
    d.label(-1.35, -2.7, QStringLiteral("I\u0394n"), 6);
}

SymbolDrawing breaker(int poles)
{
    Drawing d;
    for (int i = 0; i < poles; ++i)
        breakerPole(d, i * PITCH / G, i);
    if (poles > 1)
        link(d, poles);
    // The texts start 0.6 right of the last pole and so move out as poles are added: x is 0.6 for
    // one pole and 6.6 for four.
    const double right = (poles - 1) * PITCH / G + 0.6;
    // A small box left of the first blade, centred on -1.55 so that it lies in line with the link.
    d.rectangle(-0.9, -1.75, -0.5, -1.35);
    d.label(right, -0.6, QStringLiteral("$compositionName$"));
    d.label(right, -1.6, ratingLabel());
    return d.done(QStringLiteral("Wyłącznik nadprądowy %1").arg(poleText(poles)),
                  QStringLiteral("Wyłącznik nadprądowy, %1, z wyzwalaczem termicznym i elektromagnetycznym")
                      .arg(poleText(poles)));
}

SymbolDrawing residualCurrentDevice(int poles)
{
    Drawing d;
    // Plain contacts without the breaker's cross, because this device has no overcurrent release.
    // The text beside it is the name alone, without ratingLabel().
    for (int i = 0; i < poles; ++i)
        contact(d, i * PITCH / G, i);
    const double last = (poles - 1) * PITCH / G;
    link(d, poles);
    summationTransformer(d, last);
    d.label(last + 0.6, -0.6, QStringLiteral("$compositionName$"));
    return d.done(QStringLiteral("Wyłącznik różnicowoprądowy %1").arg(poleText(poles)),
                  QStringLiteral("Wyłącznik różnicowoprądowy bez członu nadprądowego, %1").arg(poleText(poles)));
}

SymbolDrawing residualCurrentBreaker(int poles)
{
    // Combines the crossed poles and rating text of breaker() with the transformer of
    // residualCurrentDevice(), so a change to one of those helpers shows in more than one kind.
    Drawing d;
    for (int i = 0; i < poles; ++i)
        breakerPole(d, i * PITCH / G, i);
    const double last = (poles - 1) * PITCH / G;
    link(d, poles);
    summationTransformer(d, last);
    d.label(last + 0.6, -0.6, QStringLiteral("$compositionName$"));
    d.label(last + 0.6, -1.6, ratingLabel());
    return d.done(QStringLiteral("Wyłącznik różnicowonadprądowy %1").arg(poleText(poles)),
                  QStringLiteral("Wyłącznik różnicowoprądowy z członem nadprądowym, %1").arg(poleText(poles)));
}

SymbolDrawing switchDisconnector(int poles)
{
    Drawing d;
    for (int i = 0; i < poles; ++i) {
        const double x = i * PITCH / G;
        contact(d, x, i);
        // The bar closes off the fixed part at -1. The circle hangs just below it: centre -1.15
        // and radius 0.12 put its top at -1.03.
        d.line(x - 0.2, -1.0, x + 0.2, -1.0);
        d.circle(x, -1.15, 0.12);
    }
    if (poles > 1)
        link(d, poles);
    d.label((poles - 1) * PITCH / G + 0.6, -0.6, QStringLiteral("$compositionName$"));
    return d.done(QStringLiteral("Rozłącznik izolacyjny %1").arg(poleText(poles)),
                  QStringLiteral("Rozłącznik izolacyjny, %1, do łączenia pod obciążeniem").arg(poleText(poles)));
}

/// Main contacts of a contactor and one normally open auxiliary contact (13-14).
SymbolDrawing contactorContacts(int poles)
{
    Drawing d;
    for (int i = 0; i < poles; ++i) {
        const double x = i * PITCH / G;
        contact(d, x, i);
        d.halfCircle(x, -1.0, 0.18);
    }
    // With three poles the main contacts stand at 0, 2 and 4 and the auxiliary one at 7, one step
    // more than the usual distance. It repeats the lines of contact() instead of calling it,
    // because its terminals are 13 and 14 and not numbers derived from a pole index.
    const double aux = poles * PITCH / G + 1.0;
    d.line(aux, 0, aux, -1);
    d.line(aux, -2, aux - 0.55, -1.1);
    d.line(aux, -2, aux, -3);
    d.node(aux, 0, QStringLiteral("13"));
    d.node(aux, -3, QStringLiteral("14"));
    // The extra of 3 takes the link to the auxiliary blade: for three poles 4 - 0.28 + 3 = 6.72,
    // again 0.28 left of the contact at 7.
    link(d, poles, 1.0 + PITCH / G);
    d.label(aux + 0.6, -0.6, QStringLiteral("$compositionName$"));
    return d.done(
        QStringLiteral("Stycznik %1 + NO").arg(poleText(poles)),
        QStringLiteral("Styki główne stycznika, %1, z jednym stykiem pomocniczym zwiernym 13-14").arg(poleText(poles)));
}

// Serves both the kind "coil" and the second symbol of a "contactor", so a change here shows in
// both.
SymbolDrawing contactorCoil()
{
    Drawing d;
    d.line(0, 0, 0, -1);
    d.rectangle(-0.8, -1.0, 0.8, -2.0);
    d.line(0, -2, 0, -3);
    d.node(0, 0, QStringLiteral("A1"));
    d.node(0, -3, QStringLiteral("A2"));
    d.label(1.1, -1.1, QStringLiteral("$compositionName$"));
    return d.done(QStringLiteral("Cewka stycznika"), QStringLiteral("Cewka stycznika lub przekaźnika, A1-A2"));
}

SymbolDrawing auxiliaryContact(bool normallyOpen)
{
    Drawing d;
    d.line(0, 0, 0, -1);
    if (normallyOpen) {
        d.line(0, -2, -0.55, -1.1);
    } else {
        // The closed contact: the blade leans right and rises to -0.95, past the short bar at -1
        // that extends the fixed part, so the two meet at about x = 0.43. The open blade above
        // leans left and stops at -1.1, clear of the fixed part.
        d.line(0, -2, 0.45, -0.95);
        d.line(0, -1, 0.45, -1);
    }
    d.line(0, -2, 0, -3);
    // By the usual numbering of auxiliary contacts, a last digit of 3 or 4 marks a normally open
    // contact and 1 or 2 a normally closed one.
    d.node(0, 0, normallyOpen ? QStringLiteral("13") : QStringLiteral("21"));
    d.node(0, -3, normallyOpen ? QStringLiteral("14") : QStringLiteral("22"));
    d.label(0.7, -0.8, QStringLiteral("$compositionName$"));
    return normallyOpen ? d.done(QStringLiteral("Styk pomocniczy zwierny"), QStringLiteral("Styk zwierny"))
                        : d.done(QStringLiteral("Styk pomocniczy rozwierny"), QStringLiteral("Styk rozwierny"));
}

/// Terminals stand two grid steps apart on a strip: the label is the terminal's short mark, which
/// fits between it and the next one.
QString terminalLabel()
{
    // The bar separates two keys: the short mark comes first, and the name stands in when a part
    // has no mark.
    return QStringLiteral("$%1|compositionName$").arg(QLatin1String(TERMINAL_DESIGNATION_KEY));
}

SymbolDrawing terminal()
{
    Drawing d;
    // The leads stop at -0.85 and -1.15, the top and bottom of a circle of radius 0.15 around -1,
    // so no line runs through the circle.
    d.line(0, 0, 0, -0.85);
    d.circle(0, -1, 0.15);
    d.line(0, -1.15, 0, -2);
    d.node(0, 0, QStringLiteral("1"));
    d.node(0, -2, QStringLiteral("2"));
    d.label(0.4, -0.7, terminalLabel());
    return d.done(QStringLiteral("Złączka"), QStringLiteral("Złączka przelotowa"));
}

void earthSign(Drawing& d, double x, double y)
{
    // (x, y) is the free upper end of the stem. The sign reaches 0.7 below it, and its widest bar
    // extends 0.45 to either side.
    d.line(x, y, x, y - 0.4);
    d.line(x - 0.45, y - 0.4, x + 0.45, y - 0.4);
    d.line(x - 0.3, y - 0.55, x + 0.3, y - 0.55);
    d.line(x - 0.15, y - 0.7, x + 0.15, y - 0.7);
}

SymbolDrawing protectiveEarthTerminal()
{
    Drawing d;
    d.line(0, 0, 0, -0.85);
    d.circle(0, -1, 0.15);
    d.line(0, -1.15, 0, -2);
    // The branch leaves the circle at its right edge. With the sign hung from x = 0.6 the widest
    // bar ends at 1.05, short of a neighbour that stands two grid steps away.
    d.line(0.15, -1, 0.6, -1);
    earthSign(d, 0.6, -1.0);
    d.node(0, 0, QStringLiteral("1"));
    d.node(0, -2, QStringLiteral("2"));
    // Above the branch to the earth sign, clear of the next terminal of the strip.
    d.label(0.3, -0.3, terminalLabel());
    return d.done(QStringLiteral("Złączka PE"), QStringLiteral("Złączka ochronna PE"));
}

SymbolDrawing powerSupply()
{
    Drawing d;
    d.rectangle(-0.5, -1, 2.5, -3);
    // The diagonal splits the box into an upper left half for the AC input, marked "~", and a
    // lower right half for the DC output, marked "=".
    d.line(-0.5, -3, 2.5, -1);
    d.line(0, 0, 0, -1);
    d.line(2, 0, 2, -1);
    d.line(0, -3, 0, -4);
    d.line(2, -3, 2, -4);
    d.node(0, 0, QStringLiteral("L"));
    d.node(2, 0, QStringLiteral("N"));
    d.node(0, -4, QStringLiteral("+"));
    d.node(2, -4, QStringLiteral("-"));
    d.label(-0.3, -1.1, QStringLiteral("~"), 8);
    d.label(1.6, -2.3, QStringLiteral("="), 8);
    d.label(2.9, -1.2, QStringLiteral("$compositionName$"));
    return d.done(QStringLiteral("Zasilacz AC/DC"), QStringLiteral("Zasilacz, wejście AC, wyjście DC"));
}

SymbolDrawing surgeArrester(int poles)
{
    Drawing d;
    const double last = (poles - 1) * PITCH / G;
    for (int i = 0; i < poles; ++i) {
        const double x = i * PITCH / G;
        d.line(x, 0, x, -0.7);
        d.rectangle(x - 0.22, -0.7, x + 0.22, -1.9);
        d.line(x - 0.35, -1.65, x + 0.35, -0.95);
        d.line(x, -1.9, x, -2.5);
        // With more than one pole the last one is the neutral: four poles give L1, L2, L3, N and
        // two give L1, N. A single pole is L1.
        d.node(x, 0, i + 1 < poles || poles == 1 ? QStringLiteral("L%1").arg(i + 1) : QStringLiteral("N"));
    }
    // The lower ends of all poles meet on this bar, and one PE node below the first pole serves
    // them all, whatever their number.
    d.line(0, -2.5, std::max(last, 0.0), -2.5);
    d.line(0, -2.5, 0, -3);
    d.node(0, -3, QStringLiteral("PE"));
    d.label(last + 0.6, -0.6, QStringLiteral("$compositionName$"));
    return d.done(QStringLiteral("Ogranicznik przepięć %1").arg(poleText(poles)),
                  QStringLiteral("Ogranicznik przepięć, %1, do przewodu ochronnego").arg(poleText(poles)));
}

/// A supply: one node per conductor at the bottom (L1 L2 L3 N PE, or L N PE).
SymbolDrawing supply(int poles)
{
    Drawing d;
    // The pole count only chooses between two fixed sets: three or more poles give five
    // conductors, fewer give three. The code below therefore counts names, not poles.
    const QStringList names = poles >= 3 ? QStringList{QStringLiteral("L1"), QStringLiteral("L2"), QStringLiteral("L3"),
                                                       QStringLiteral("N"), QStringLiteral("PE")}
                                         : QStringList{QStringLiteral("L"), QStringLiteral("N"), QStringLiteral("PE")};
    const double last = (names.size() - 1) * PITCH / G;
    d.line(-0.5, 1.2, last + 0.5, 1.2);
    for (int i = 0; i < names.size(); ++i) {
        const double x = i * PITCH / G;
        d.line(x, 1.2, x, 0);
        d.node(x, 0, names.at(i));
        d.label(x + 0.1, 0.9, names.at(i), 6);
    }
    d.label(-0.5, 2.0, QStringLiteral("$compositionName$"));
    return d.done(poles >= 3 ? QStringLiteral("Zasilanie 3/N/PE") : QStringLiteral("Zasilanie 1/N/PE"),
                  poles >= 3 ? QStringLiteral("Zasilanie trójfazowe z przewodem neutralnym i ochronnym")
                             : QStringLiteral("Zasilanie jednofazowe z przewodem neutralnym i ochronnym"));
}

SymbolDrawing motor()
{
    Drawing d;
    // Fixed at three, since this kind takes no pole count. The terminals U, V and W stand at x =
    // 0, 2 and 4, and the circle is centred below the middle one.
    for (int i = 0; i < 3; ++i) {
        const double x = i * PITCH / G;
        d.line(x, 0, x, -1.4);
        d.node(x, 0, QStringLiteral("U V W").split(QLatin1Char(' ')).at(i));
    }
    d.circle(PITCH / G, -2.4, 1.4);
    d.label(PITCH / G - 0.35, -1.7, QStringLiteral("M"), 10);
    d.label(PITCH / G - 0.35, -2.5, QStringLiteral("3~"), 7);
    d.label(2 * PITCH / G + 1.2, -1.0, QStringLiteral("$compositionName$"));
    return d.done(QStringLiteral("Silnik 3~"), QStringLiteral("Silnik trójfazowy"));
}

SymbolDrawing lamp(bool signal)
{
    Drawing d;
    d.line(0, 0, 0, -1.4);
    d.circle(0, -2, 0.6);
    // About 0.424, the offset in x and y of a point at 45 degrees on the circle of radius 0.6, so
    // the strokes of the cross end exactly on the circle.
    const double r = 0.6 / std::sqrt(2.0);
    d.line(-r, -2 - r, r, -2 + r);
    d.line(-r, -2 + r, r, -2 - r);
    d.line(0, -2.6, 0, -4);
    d.node(0, 0, QStringLiteral("X1"));
    d.node(0, -4, QStringLiteral("X2"));
    d.label(0.9, -1.8, QStringLiteral("$compositionName$"));
    // The kinds "lamp" and "lighting" share one drawing and differ only in name and description.
    return signal ? d.done(QStringLiteral("Lampka sygnalizacyjna"), QStringLiteral("Lampka sygnalizacyjna"))
                  : d.done(QStringLiteral("Obwód oświetleniowy"), QStringLiteral("Odbiornik oświetleniowy"));
}

/// One lamp per phase (L1, L2, L3 at the top), their other ends joined to the neutral.
SymbolDrawing phaseLamps(int phases)
{
    Drawing d;
    const double r = 0.6 / std::sqrt(2.0);
    // Lamps stand two pole distances apart, so three phases lie at x = 0, 4 and 8 and last is 8.
    const double last = (phases - 1) * 2.0 * PITCH / G;
    for (int i = 0; i < phases; ++i) {
        const double x = i * 2.0 * PITCH / G;
        d.line(x, 0, x, -1.4);
        d.circle(x, -2, 0.6);
        d.line(x - r, -2 - r, x + r, -2 + r);
        d.line(x - r, -2 + r, x + r, -2 - r);
        d.line(x, -2.6, x, -3.4);
        d.node(x, 0, QStringLiteral("L%1").arg(i + 1));
    }
    // The common line joins the lower ends of the lamps; only its left end goes on to the single
    // node N.
    d.line(0, -3.4, last, -3.4);
    d.line(0, -3.4, 0, -4);
    d.node(0, -4, QStringLiteral("N"));
    d.label(last + 0.9, -1.8, QStringLiteral("$compositionName$"));
    return d.done(QStringLiteral("Lampki sygnalizacyjne faz %1").arg(poleText(phases)),
                  QStringLiteral("Lampki sygnalizacyjne faz względem przewodu neutralnego"));
}

/// A comb busbar: one bar per pole, fed at its left end and carried along the row to its right end.
SymbolDrawing combBusbar(int poles)
{
    Drawing d;
    for (int i = 0; i < poles; ++i) {
        // The bars run across, so the poles are stacked downwards at y = 0, -2, -4. The terminal
        // helpers keep their numbering, odd at the left end and even at the right: the second bar
        // has 3 and 4.
        const double y = -i * PITCH / G;
        d.line(0, y, 6, y);
        d.rectangle(0.4, y - 0.12, 5.6, y + 0.12);
        d.node(0, y, topTerminal(i));
        d.node(6, y, bottomTerminal(i));
    }
    d.label(0.4, 0.6, QStringLiteral("$compositionName$"));
    return d.done(QStringLiteral("Szyna łączeniowa %1").arg(poleText(poles)),
                  QStringLiteral("Szyna łącząca zaciski rzędu aparatów, %1").arg(poleText(poles)));
}

SymbolDrawing socket()
{
    Drawing d;
    d.line(0, 0, 0, -1.5);
    d.line(2, 0, 2, -1.5);
    d.line(-0.3, -1.5, 2.3, -1.5);
    // Added directly, so each point carries its own factor G. The centre (1, -1.5) and radius 1.3
    // make the half circle end at -0.3 and 2.3, the ends of the line drawn just before.
    d.symbol->addFigure(std::make_shared<Arc2d>(QPointF(-0.3 * G, -1.5 * G), QPointF(1.0 * G, -2.8 * G),
                                                QPointF(2.3 * G, -1.5 * G), QPointF(1.0 * G, -1.5 * G)));
    d.node(0, 0, QStringLiteral("L"));
    d.node(2, 0, QStringLiteral("N"));
    d.label(2.7, -1.0, QStringLiteral("$compositionName$"));
    return d.done(QStringLiteral("Obwód gniazd wtyczkowych"), QStringLiteral("Obwód gniazd wtyczkowych"));
}

SymbolDrawing specialNode()
{
    Drawing d;
    d.symbol->addFigure(
        std::make_shared<Arc2d>(QPointF(-0.5 * G, 0), QPointF(0, 0.5 * G), QPointF(0.5 * G, 0), QPointF(0, 0)));
    // The nodes lie half a step to either side of the origin and so one full step apart: when the
    // first is snapped to the grid, the second lands on it too.
    d.node(-0.5, 0, QStringLiteral("1"));
    d.node(0.5, 0, QStringLiteral("2"));
    return d.done(QStringLiteral("node"), QStringLiteral("Skrzyżowanie przewodu z szyną"));
}

SymbolDrawing specialExit()
{
    Drawing d;
    d.line(0, 0, 0, -0.5);
    // Radius 0.2 around -0.7 puts the top of the circle at -0.5, where the lead ends.
    d.circle(0, -0.7, 0.2);
    d.node(0, 0, QStringLiteral("1"));
    return d.done(QStringLiteral("exit"), QStringLiteral("Zacisk wyjściowy obwodu"));
}

SymbolDrawing specialGround()
{
    Drawing d;
    earthSign(d, 0, 0);
    d.node(0, 0, QStringLiteral("PE"));
    return d.done(QStringLiteral("ground"), QStringLiteral("Uziemienie"));
}

SymbolDrawing specialAccess()
{
    Drawing d;
    d.line(0, 0, 0, -1);
    // The base of the triangle lies across the lower end of the lead and its tip points away from
    // the node.
    d.polygon({QPointF(-0.35, -1.0), QPointF(0.35, -1.0), QPointF(0, -1.6)});
    d.node(0, 0, QStringLiteral("1"));
    return d.done(QStringLiteral("access"), QStringLiteral("Doprowadzenie obwodu"));
}

} // namespace

// Each kind listed here has a branch in drawSymbol. Nothing ties the two together, so a new kind
// has to be added in both places.
QStringList symbolKinds()
{
    return {
        QStringLiteral("breaker"), QStringLiteral("rcd"),       QStringLiteral("switch"),   QStringLiteral("contactor"),
        QStringLiteral("coil"),    QStringLiteral("auxno"),     QStringLiteral("auxnc"),    QStringLiteral("terminal"),
        QStringLiteral("pe"),      QStringLiteral("psu"),       QStringLiteral("spd"),      QStringLiteral("supply"),
        QStringLiteral("motor"),   QStringLiteral("lamp"),      QStringLiteral("lighting"), QStringLiteral("socket"),
        QStringLiteral("node"),    QStringLiteral("exit"),      QStringLiteral("ground"),   QStringLiteral("access"),
        QStringLiteral("rcbo"),    QStringLiteral("phaselamp"), QStringLiteral("busbar")};
}

bool hasSecondSymbol(const QString& kind)
{
    return kind == QLatin1String("contactor");
}

// Kinds are compared exactly, case included. The pole count matters only to builders that take p;
// the others draw one fixed symbol. An unknown kind gives a SymbolDrawing whose symbol is null, so
// test that before using the result.
SymbolDrawing drawSymbol(const QString& kind, int poles, bool second)
{
    // Zero is a valid pole count in the table, where an empty field reads as 0. Without the lower
    // limit a builder such as breaker() would draw no pole and place its texts left of the origin.
    const int p = std::max(1, poles);
    // Decided before the kind is looked at, so a contactor asked for its second symbol gives the
    // coil and not the contacts. Any other kind gives an empty drawing here, even a known one.
    if (second)
        return hasSecondSymbol(kind) ? contactorCoil() : SymbolDrawing();
    if (kind == QLatin1String("breaker"))
        return breaker(p);
    if (kind == QLatin1String("rcd"))
        return residualCurrentDevice(p);
    if (kind == QLatin1String("rcbo"))
        return residualCurrentBreaker(p);
    if (kind == QLatin1String("phaselamp"))
        return phaseLamps(p);
    if (kind == QLatin1String("busbar"))
        return combBusbar(p);
    if (kind == QLatin1String("switch"))
        return switchDisconnector(p);
    if (kind == QLatin1String("contactor"))
        return contactorContacts(p);
    if (kind == QLatin1String("coil"))
        return contactorCoil();
    if (kind == QLatin1String("auxno"))
        return auxiliaryContact(true);
    if (kind == QLatin1String("auxnc"))
        return auxiliaryContact(false);
    if (kind == QLatin1String("terminal"))
        return terminal();
    if (kind == QLatin1String("pe"))
        return protectiveEarthTerminal();
    if (kind == QLatin1String("psu"))
        return powerSupply();
    if (kind == QLatin1String("spd"))
        return surgeArrester(p);
    if (kind == QLatin1String("supply"))
        return supply(p);
    if (kind == QLatin1String("motor"))
        return motor();
    if (kind == QLatin1String("lamp"))
        return lamp(true);
    if (kind == QLatin1String("lighting"))
        return lamp(false);
    if (kind == QLatin1String("socket"))
        return socket();
    if (kind == QLatin1String("node"))
        return specialNode();
    if (kind == QLatin1String("exit"))
        return specialExit();
    if (kind == QLatin1String("ground"))
        return specialGround();
    if (kind == QLatin1String("access"))
        return specialAccess();
    return SymbolDrawing();
}

} // namespace starterkit
