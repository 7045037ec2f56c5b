#include "system/settings/settingsdefaults.h"

#include "system/settings/types/selectionlist.h"
#include "system/settings/types/typedouble.h"
#include "system/settings/types/typeint.h"
#include "system/settings/types/unit.h"
#include "system/settings/types/variantselectionlist.h"
#include "system/system.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QPen>

#include <initializer_list>
#include <utility>

namespace {

using Items = std::initializer_list<std::pair<qint32, const char*>>;

const QString projectFontKey = QStringLiteral("Project/Default font");
const QString descriptionFontKey = QStringLiteral("Sheet.Technical description.Advantage.Font");

QVariant boolean(bool value)
{
    return QVariant(value);
}

QVariant integer(qint32 value)
{
    return QVariant(value);
}

QVariant real(double value)
{
    return QVariant(value);
}

// An empty text: assigned, of length 0.
QVariant text(const char* value)
{
    return QVariant(QString(QLatin1String(value)));
}

QVariant text(const QString& value)
{
    return QVariant(value);
}

// A text that was never assigned.
QVariant nullText()
{
    return QVariant(QString());
}

QVariant emptyTextList()
{
    return QVariant(QStringList());
}

QVariant nullDateTime()
{
    return QVariant(QDateTime());
}

QVariant colour(int red, int green, int blue, int alpha)
{
    return QVariant(QColor(red, green, blue, alpha));
}

QVariant colourConstant(Qt::GlobalColor constant)
{
    return QVariant::fromValue(constant);
}

QVariant defaultFont()
{
    return QVariant(QFont());
}

QVariant penOfWidth(int width)
{
    QPen pen;
    pen.setWidth(width);
    return QVariant(pen);
}

QVariant typeInt(qint32 value, qint32 min, qint32 max, qint32 step)
{
    return QVariant::fromValue(TypeInt(value, min, max, step));
}

QVariant typeDouble(float value, float min, float max, qint32 decimals, float step)
{
    return QVariant::fromValue(TypeDouble(value, min, max, decimals, step));
}

// Item texts stored as written.
QVariant choice(Items items, qint32 current)
{
    SelectionList list;
    for (const auto& item : items)
        list.addItem(item.first, QString::fromUtf8(item.second));
    list.setCurrent(current);
    return QVariant::fromValue(list);
}

// Item texts shown to the user in the interface language.
QVariant translatedChoice(Items items, qint32 current)
{
    SelectionList list;
    for (const auto& item : items)
        list.addItem(item.first, QCoreApplication::translate("QApplication", item.second));
    list.setCurrent(current);
    return QVariant::fromValue(list);
}

QVariant unit(Unit::UnitType type)
{
    return QVariant::fromValue(Unit(type));
}

} // namespace

QStringList SettingsDefaults::libraryPathKeys()
{
    return {QStringLiteral("Library/Data base dir"), QStringLiteral("Library/Bonds type file path"),
            QStringLiteral("Library/Price list file")};
}

std::vector<SettingsDefaults::Entry> SettingsDefaults::table(const QString& programDir, const QString& userDataDir)
{
    const QString separator = QDir::separator();
    // Making the font list loads a font file for each substituted family: left to its first read
    // (valueOf) whenever the font database can be asked.
    const bool fontsLater = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    const QVariant fonts =
        fontsLater ? QVariant() : QVariant::fromValue(VariantSelectionList::getFontVariantSelectionList());

    return {
        // Window and dialog state
        {"MainFrame.geometry", text("")},
        {"MainFrame.state", text("")},
        {"SettingsFrame.state", text("")},
        {"MainFrame.Library.Splitter.State", text("")},
        {"Window/Toolbars style",
         choice({{0, "Icon only"}, {1, "Text only"}, {2, "Text beside icon"}, {3, "Text under icon"}}, 0)},
        {"Window/Designers tab position", choice({{1, "Below"}, {2, "Left"}}, 1)},
        {"Window.StatusTip.Use pop-up frame", boolean(true)},
        {"Window/Don't show waiting widget", boolean(false)},

        // System: session end, error reports, logging, memory, network, language
        {"System.Last session close ok", boolean(true)},
        {"System.Last session ended with error report", boolean(false)},
        {"System/Error handle/Raporting level", choice({{4, "WARNING"}, {8, "ERROR"}, {16, "CRITICAL"}}, 8)},
        {"System/Error handle/Sending raports", choice({{0, "Ask before sending"}, {1, "Automatically sending"}}, 0)},
        {"System/Error handle/Turn off", boolean(false)},
        {"System/Log level", choice({{1, "DEBUG"}, {2, "INFO"}, {4, "WARNING"}, {8, "ERROR"}, {16, "CRITICAL"}}, 1)},
        {"System/Memory/Use memory system", boolean(true)},
        {"System/Memory/Interval time [s]", typeInt(5, 0, 86400, 1)},
        {"System/Memory/Minimum free memory size [MB]", typeInt(512, 0, 65536, 256)},
        {"Internet/SSL use", boolean(false)},
        {"Environment/Language", choice({{0, "<System language>"},
                                         {31, "English"},
                                         {90, "Polish"},
                                         {42, "German"},
                                         {96, "Russian"},
                                         {27, "Croatian"},
                                         {108, "Slovakia"}},
                                        0)},

        // Remembered folders and recent projects
        {"SETTING_PROJECT_DIR", text("")},
        {"SETTING_COMPOSITION_DIR", text("")},
        {"SETTING_IM", text("")},
        {"_SETTING_EXPORT_SHEET_DIR", text("")},
        {"_SETTING_EXPORT_TABLE_DIR", text("")},
        {"_SETTING_EXPORT_ELECTRIC_DIR", text("")},
        {"_SETTING_EXPORT_PRICE_DIR", text("")},
        {"LAST OPENED PROJECTS", emptyTextList()},

        // Updater
        {"START_AFTER_UPDATED", boolean(false)},
        {"START_AFTER_UPDATED_OK", boolean(true)},
        {"UPDATER_LAST_CHECKING_TIME", nullDateTime()},
        {"MOVREL_PROGRAM_RESTART", boolean(false)},
        {"Update/The frequency of update check",
         translatedChoice({{-1, QT_TRANSLATE_NOOP("QApplication", "Never")},
                           {1, QT_TRANSLATE_NOOP("QApplication", "Once a day")},
                           {7, QT_TRANSLATE_NOOP("QApplication", "Once a week")},
                           {30, QT_TRANSLATE_NOOP("QApplication", "Once a month")}},
                          1)},
        {"Update/Using unstable versions", boolean(false)},

        // Style-sheet fragments of edit and search fields
        {"Style.mode.edition.border", text("border: 2px solid  rgb(170, 255, 255);")},
        {"Style.mode.edition.background-color", text("background-color: rgb(240, 255, 255);")},
        {"Style.mode.edition.border-radius", text("border-radius: 1px;")},
        {"Style.search.empty.border", text("border: 2px solid  rgb(255, 0, 0);")},
        {"Style.search.empty.background-color", text("background-color: rgb(255, 235, 236);")},
        {"Style.search.empty.border-radius", text("border-radius: 1px;")},
        {"Style.search.with.text.focus.out.border", text("border: 2px solid  rgb(24, 255, 21);")},
        {"Style.search.with.text.focus.out.background-color", text("background-color: rgb(230, 255, 235);")},
        {"Style.search.with.text.focus.out.border-radius", text("border-radius: 1px;")},

        // Projects, compositions, sessions, confirmations, publication and general behaviour
        {"Project/Visible composition", boolean(true)},
        {"Project/Don't show the dialog to create a new project", boolean(false)},
        {"Project/Work with 3D view", boolean(true)},
        {"Project/Default new project type",
         translatedChoice({{0, QT_TRANSLATE_NOOP("QApplication", "Switchgear")},
                           {1, QT_TRANSLATE_NOOP("QApplication", "Complex scheme")}},
                          0)},
        {"Project/Exchange composition mode",
         translatedChoice({{0, QT_TRANSLATE_NOOP("QApplication", "Disable")},
                           {1, QT_TRANSLATE_NOOP("QApplication", "Enable for single composition")}},
                          1)},
        {projectFontKey, fonts},
        {"Project/Default font size", typeInt(12, 1, 72, 1)},
        {"Project/Renaming project when saving file",
         translatedChoice({{0, QT_TRANSLATE_NOOP("QApplication", "Ask the user")},
                           {1, QT_TRANSLATE_NOOP("QApplication", "Set project name like file name")},
                           {2, QT_TRANSLATE_NOOP("QApplication", "Disabled")}},
                          0)},
        {"Project/Save thumbnails when saving project", boolean(false)},
        {"Project/Thumbnail project width", typeInt(640, 16, 10000, 1)},
        {"Project/Thumbnail project height", typeInt(480, 16, 10000, 1)},
        {"Composition/Use old version bonds", boolean(false)},
        {"Composition/Display bonds in both versions", boolean(false)},
        {"Composition/Show all exchangeable parameters", boolean(true)},
        {"Efficiency/Refresh designer with project tree", boolean(true)},
        {"Project/Units of length", unit(Unit::MILIMETER)},
        {"Confirmation messages showing/Quit", boolean(true)},
        {"Confirmation messages showing/Designer close", boolean(true)},
        {"Confirmation messages showing/Project close", boolean(true)},
        {"Confirmation messages showing/Project save", boolean(true)},
        {"Sessions/Use session system", boolean(true)},
        {"Sessions/Auto save delay", typeInt(30, 0, 1000, 1)},
        {"Publish.Image width", integer(640)},
        {"Publish.Image height", integer(480)},
        {"General/Enable animations", boolean(true)},
        {"General/Frames per animation", typeInt(5, 3, 100, 1)},
        {"General/Frames per second", typeInt(25, 10, 30, 1)},
        {"General/ Show designer menu", boolean(true)},
        {"General/Designer menu opacity", typeDouble(0.7f, 0.1f, 1.0f, 1, 0.1f)},
        {"General/History length", typeInt(10, 0, 20, 1)},

        // Component libraries
        {"Library.Provider (application restart is required)", text("KORVAN")},
        {"Library/Data base dir", text(programDir + "/db")},
        {"Library/Bonds type file path", text(programDir + "/db/bonds.ycb")},
        {"Library/Price list file", text(programDir + "/db/prices.csv")},
        {"Library/Show hidden library", boolean(false)},
        {"Library/Show hidden composition", boolean(false)},
        {"Library/Show distinction hidden composition", boolean(false)},
        {"Library/Show miniature", boolean(true)},
        {"Library/Use of priorities when searching the library", boolean(true)},
        {"Library/Group search results", boolean(true)},
        {"Library/Show information about errors", boolean(true)},
        {"Library/Pop up tips", boolean(true)},
        {"Library.Private library dir", text(userDataDir + separator + "privateLibrary")},
        {"Library/Display name of the composition according to",
         choice({{0, "Composition name"}, {1, "Catalog number"}}, 0)},
        {"Library tree.Icon size", typeInt(40, 16, 128, 1)},
        {"Library/Text tree indentation", typeInt(10, 0, 50, 1)},
        {"Library/Text tree elide mode",
         choice({{0, "Beginning of the text"}, {1, "End of the text"}, {2, "Middle of the text"}}, 0)},
        {"Library/Sample solutions source",
         choice({{0, "Undefined"}, {1, "Network resources"}, {2, "Local resources"}}, 0)},
        {"Library/Sort results in alphabetical order", boolean(false)},
        {"Library.Number of threads loading", typeInt(1, 1, 16, 1)},
        {"Library/Search in name", boolean(true)},
        {"Library/Search in keywords", boolean(false)},
        {"Library/Search in serial number", boolean(true)},
        {"File explorer.Icon size", integer(16)},

        // Camera and mouse
        {"Camera/Zoom speed", typeInt(80, 1, 100, 1)},
        {"Mouse/Reverse roll direction", boolean(false)},
        {"Mouse/Zoom style",
         translatedChoice({{0, QT_TRANSLATE_NOOP("QApplication", "Zoom in to cursor, zoom out to cursor")},
                           {1, QT_TRANSLATE_NOOP("QApplication", "Zoom in to cursor, zoom out to center")},
                           {2, QT_TRANSLATE_NOOP("QApplication", "Zoom in to center, zoom out to center")}},
                          1)},

        // Tool panels
        {"Toolbox.Enable tabs", boolean(false)},
        {"Toolbox/Open new tab before close previous",
         choice({{0, "Show message"}, {1, "Cancel previous"}, {2, "Confirm previous"}}, 0)},
        {"Toolbox.Model3D.Current tab for single selected", integer(0)},
        {"Toolbox.Model3D.Current tab for few selected", integer(0)},
        {"Toolbox.Electric scheme.Current tab for single selected", integer(1)},
        {"Toolbox.Electric scheme.Current tab for few selected", integer(1)},

        // Sheets
        {"Sheet.Default template directory", text(programDir + separator + "template")},
        {"Sheet.Default template user directory", text(userDataDir + separator + "template")},
        {"Sheet.Show expanded advanced projection properties", boolean(false)},
        {"Sheets/Dimensioning zoom - showing delay[ms]", typeInt(1000, 500, 5000, 100)},
        {"Sheets/Dimensioning zoom - hiding delay[ms]", typeInt(1000, 500, 5000, 100)},
        {"Sheets/Enable dimensioning zoom", boolean(true)},
        {"Sheets/Enable Hardware Occlusion Queries", boolean(true)},
        {"Sheets/Hardware acceleration", typeInt(0, 0, 2, 1)},
        {"Sheets/Keyboard move step [mm]", typeDouble(1.0f, 0.1f, 10.0f, 1, 0.1f)},
        {"Sheets/Dimensiond width [mm]", typeDouble(0.1f, 0.01f, 2.0f, 2, 0.01f)},
        {"Sheets/Print(or export to PDF) projection as a bitmap", boolean(true)},
        {"Sheet.Technical description.Advantage.Start arrow style", integer(0)},
        {"Sheet.Technical description.Advantage.End arrow style", integer(0)},
        {descriptionFontKey, fonts},
        {"Sheet.Technical description.Advantage.Font size", integer(-1)},
        {"Sheet.Technical description.Advantage.Font bold", integer(-1)},
        {"Sheet.Technical description.Advantage.Font italic", boolean(false)},
        {"Sheet.Technical description.Advantage.Font underline", boolean(false)},
        {"Sheet.Technical description.Advantage.Font strikeout", boolean(false)},
        {"Sheet.Technical description.Advantage.Color", colourConstant(Qt::black)},
        {"Sheet.Technical description.Advantage.Element name according to", nullText()},

        // 3D designer
        {"Designer3D/Transparency value", typeDouble(0.7f, 0.0f, 1.0f, 2, 0.01f)},
        {"Designer3D/Maximal dimension of small elements [mm]", typeDouble(240.0f, 0.0f, 500.0f, 0, 1.0f)},
        {"Designer3D/Percent of compositions volume defining the small element [%]",
         typeDouble(5.0f, 0.0f, 100.0f, 1, 0.1f)},
        {"Designer3D/Quality", typeDouble(100.0f, 50.0f, 100.0f, 1, 1.0f)},
        {"Designer3D/Enable antialising", boolean(true)},
        {"Designer3D/Display outlines", boolean(true)},
        {"Designer3D/Shading",
         translatedChoice(
             {{0, QT_TRANSLATE_NOOP("QApplication", "flat")}, {1, QT_TRANSLATE_NOOP("QApplication", "smooth")}}, 1)},
        {"Designer3D/Holes cutting precision", typeDouble(0.0002f, 0.0f, 1.0f, 4, 0.0001f)},
        {"Designer3D/Disable optimalization delay[ms]", typeInt(1000, 500, 5000, 100)},
        {"Designer3D/Bounding box selection", boolean(true)},
        {"Designer3D/Shape simplifier: x size", typeDouble(5.0f, 0.0f, 1000.0f, 1, 1.0f)},
        {"Designer3D/Shape simplifier: y size", typeDouble(5.0f, 0.0f, 1000.0f, 1, 1.0f)},
        {"Designer3D/Shape simplifier: z size", typeDouble(5.0f, 0.0f, 1000.0f, 1, 1.0f)},
        {"Designer3D/Shape simplifier: enable-disable", boolean(false)},
        {"Designer3D.Use composition assistant", boolean(true)},
        {"Designer3D/Keyboard move step [mm]", typeDouble(1.0f, 0.1f, 10.0f, 1, 0.1f)},
        {"Designer3D/Background style", integer(1)},
        {"Designer3D/Background first color", colour(250, 235, 215, 255)},
        {"Designer3D/Background second color", colour(170, 215, 230, 255)},
        {"Designer3D/Background image", nullText()},
        {"Designer3D/Background image fill method", integer(2)},
        {"Designer3D/Background gradient fill method", integer(1)},
        {"Designer3D/Enable front frame buffer", boolean(true)},
        {"Designer3D/Group electric symbols together with compositions",
         translatedChoice({{0, QT_TRANSLATE_NOOP("QApplication", "Never")},
                           {1, QT_TRANSLATE_NOOP("QApplication", "Always")},
                           {2, QT_TRANSLATE_NOOP("QApplication", "Ask")}},
                          2)},
        {"Designer3D/Set electric symbols after merge compositions",
         translatedChoice({{0, QT_TRANSLATE_NOOP("QApplication", "Never")},
                           {1, QT_TRANSLATE_NOOP("QApplication", "Always")},
                           {2, QT_TRANSLATE_NOOP("QApplication", "Ask")}},
                          2)},

        // Electric schemes and the parts table
        {"Electric scheme/Show bounding rects", boolean(false)},
        {"Electric scheme/Snap electric nodes to nodes and wires", boolean(true)},
        {"Electric scheme/Draw electric ID", boolean(false)},
        {"Electric scheme/Snapping radius for nodes", typeDouble(0.1f, 0.01f, 0.5f, 2, 0.01f)},
        {"Electric scheme/Draw longer segment of wire firstly", boolean(false)},
        {"Electric scheme.Wire length unit", unit(Unit::MILIMETER)},
        {"Electric scheme.Display name", boolean(false)},
        {"Electric scheme.User wire color", colourConstant(Qt::green)},
        {"Electric scheme.User wire font", defaultFont()},
        {"Electric scheme.User wire text", nullText()},
        {"Electric scheme.User wire pen", penOfWidth(0)},
        {"Electric scheme.User wire size", real(1.0)},
        {"Electric scheme/Snapping radius for cursor", typeDouble(0.1f, 0.01f, 0.5f, 2, 0.01f)},
        {"Electric scheme.Background color", colour(50, 50, 50, 255)},
        {"Electric scheme.Grid color", colour(90, 90, 90, 255)},
        {"Electric scheme.Elements color", colour(255, 255, 255, 255)},
        {"Electric scheme.Wires color", colour(0, 255, 0, 255)},
        {"Electric scheme.Text color", colour(255, 255, 255, 255)},
        {"Electric scheme.Nodes color", colour(0, 255, 0, 255)},
        {"Electric scheme.Blocks color", colour(255, 255, 255, 255)},
        {"Electric scheme.Hilight color", colour(255, 255, 0, 255)},
        {"Electric scheme.SelectionColor", colour(255, 0, 0, 255)},
        {"Electric scheme.Predefined style", translatedChoice({{0, QT_TRANSLATE_NOOP("QApplication", "user-defined")},
                                                               {1, QT_TRANSLATE_NOOP("QApplication", "light")},
                                                               {2, QT_TRANSLATE_NOOP("QApplication", "dark")}},
                                                              2)},
        {"Designer Table.User hidden columns", emptyTextList()},
        {"Designer Table.Include electric wires", boolean(true)},
        {"Electric scheme/Keyboard move step", typeDouble(0.05f, 0.01f, 1.0f, 2, 0.01f)},
        {"Electric scheme/Grid level", typeInt(6, 5, 10, 1)},
        {"Electric scheme/Electric scheme type",
         translatedChoice({{0, QT_TRANSLATE_NOOP("QApplication", "Single-line")},
                           {1, QT_TRANSLATE_NOOP("QApplication", "Multi-line")}},
                          0)},

        // State and lifecycle

        // Failure handling

        // Edge cases worth testing
    };
}

QVariant SettingsDefaults::valueOf(const QString& key, const QVariant& tableValue)
{
    if (tableValue.isValid() || (key != projectFontKey && key != descriptionFontKey))
        return tableValue;
    // One list serves both font keys and every thread; a reader that comes while it is being made
    // waits for it.
    static const QVariant fonts = QVariant::fromValue(VariantSelectionList::getFontVariantSelectionList());
    return fonts;
}

QVariant SettingsDefaults::builtInValue(const QString& key)
{
    static const QHash<QString, QVariant> values = [] {
        QHash<QString, QVariant> table;
        for (const Entry& entry :
             SettingsDefaults::table(System::getInstance()->getExecuteDirPath(), System::getUserAppDataPath()))
            table.insert(entry.key, entry.value);
        return table;
    }();
    return valueOf(key, values.value(key));
}
