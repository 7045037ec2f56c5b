// The main window in Polish, German and Russian, with its translations as the build compiles them: every
// text it shows in its menus, actions, docks, tool panels and dialogs, opened through its actions without a
// project and with one, is translated. A shown text counts as still English when it is the source text of a
// message of the language's .ts file and no message of that file translates to it (so a translation that
// keeps the English word, such as German "Export", is fine). Names, units and abbreviations that read the
// same in every language are allowed (allowedTexts, each with its reason).
//
// The same walk checks that no shown text is cut (TextFit): every label, button, group box title, tab, column
// title and cell in sight must fit the rectangle it is drawn in. The window is walked at 1280×800; the main
// window and its main tabs are read again at 1600×1000, and every tool panel again with the tool dock dragged
// as narrow as the window lets it be.
//
// ZOK2_TEST_LANG_DIR names another folder of compiled translations (default: the build's bin/lang) and
// ZOK2_TEST_TS_DIR another folder of .ts files (default: runner/lang of the sources), for a trial run with
// pseudo-translations. For a developer looking for texts that bypass the translations: ZOK2_TEST_SHOWN_TEXTS
// (a file) receives every text met and where, ZOK2_TEST_RECORD_LOOKUPS (a file) every lookup the .ts file
// cannot answer, ZOK2_TEST_PICTURES (a folder) a picture of every dialog, tab and tool panel read, and
// ZOK2_TEST_TRACE_ACTIONS prints each action before it is triggered. The cases carry the ctest label
// "translations" (gui/frames/CMakeLists.txt).

#include "core/model/projects/parameters/plabel.h"
#include "gui/frames/tests/mainframelibaddsupport.h"
#include "gui/widgets/exportdialog/exportdialog.h"
#include "gui/widgets/messagetip.h"
#include "gui/widgets/statustip.h"
#include "gui/widgets/tipframe.h"
#include "gui/widgets/windowtitlewidth.h"
#include "io/files/basefile.h"
#include "mainframetestsupport.h"
#include "testsupport/testenv.h"

#include "core/x/designer/designer.h"
#include "gui/frames/projectgui.h"
#include "gui/toolbox/dialogmanager.h"
#include "gui/widgets/qtoverload/treewidget.h"
#include "system/settings/types/selectionlist.h"
#include "system/system.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileSystemModel>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMap>
#include <QMenuBar>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>

#ifndef ZOK2_LANG_DIR
#error "ZOK2_LANG_DIR names the build's folder of compiled translations (runner/lang/CMakeLists.txt)"
#endif
#ifndef ZOK2_TS_DIR
#error "ZOK2_TS_DIR names the folder of the .ts files (runner/lang/CMakeLists.txt)"
#endif

namespace {

struct Language
{
    const char* name;           ///< the file stem: "de_DE" for de_DE.ts and de_DE.qm
    QLocale::Language language; ///< the interface language the settings choose
    const char* toolkit;        ///< the toolkit's own translation: qtbase_<toolkit>.qm
};

const Language POLISH{"pl_PL", QLocale::Polish, "pl"};
const Language GERMAN{"de_DE", QLocale::German, "de"};
const Language RUSSIAN{"ru_RU", QLocale::Russian, "ru"};

/// The window sizes at which the shown texts must fit: a small laptop's screen and a common desktop one.
const QSize SMALL_WINDOW(1280, 800);
const QSize LARGE_WINDOW(1600, 1000);

QString folderFromEnvironment(const char* variable, const char* fallback)
{
    const QString folder = qEnvironmentVariable(variable);
    return folder.isEmpty() ? QString::fromUtf8(fallback) : folder;
}

/// A text as the user reads it: without the marks of menu accelerators ("&File" reads "File", "&&" reads "&").
QString readable(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.trimmed();
}

/// Texts that are source texts of the program and read the same in every language.
const QMap<QString, QString>& allowedTexts()
{
    static const QMap<QString, QString> allowed{
        {QStringLiteral("ZOK 2"), QStringLiteral("the program's name")},
        {QStringLiteral("PDF"), QStringLiteral("a file format's name")},
        {QStringLiteral("DXF"), QStringLiteral("a file format's name")},
        {QStringLiteral("CSV"), QStringLiteral("a file format's name")},
        {QStringLiteral("STEP"), QStringLiteral("a file format's name")},
        {QStringLiteral("IGES"), QStringLiteral("a file format's name")},
        {QStringLiteral("PNG"), QStringLiteral("a file format's name")},
        {QStringLiteral("mm"), QStringLiteral("a unit")},
        {QStringLiteral("cm"), QStringLiteral("a unit")},
        {QStringLiteral("m"), QStringLiteral("a unit")},
        {QStringLiteral("km"), QStringLiteral("a unit")},
        {QStringLiteral("TS 35"), QStringLiteral("the standard name of the rail")},
        {QStringLiteral("Qt"), QStringLiteral("the toolkit's name")},
        {QStringLiteral("3D"), QStringLiteral("an abbreviation used as it is in every language")},
        {QStringLiteral("2D"), QStringLiteral("an abbreviation used as it is in every language")},
        {QStringLiteral("X"), QStringLiteral("an axis")},
        {QStringLiteral("Y"), QStringLiteral("an axis")},
        {QStringLiteral("Z"), QStringLiteral("an axis")},
        {QStringLiteral("English"),
         QStringLiteral("the language's own name on its button in the settings (the tool tip is translated)")},
        {QStringLiteral("OK"),
         QStringLiteral("the same word in the languages of the program (and the toolkit's button)")},
    };
    return allowed;
}

/// The messages of one .ts file: their source texts and the texts they translate to.
struct Catalogue
{
    QSet<QString> sources;
    QSet<QString> translations;
    QSet<QString> messages; ///< "context\nsource" of each message, as the program looks them up

    bool read(const QString& path, QString* error)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = path + QStringLiteral(": ") + file.errorString();
            return false;
        }
        QXmlStreamReader xml(&file);
        QString context;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("source")) {
                const QString source = xml.readElementText();
                messages.insert(context + QLatin1Char('\n') + source);
                sources.insert(readable(source));
            } else if (xml.name() == QLatin1String("translation")) {
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (!text.isEmpty())
                    translations.insert(readable(text));
            } else if (xml.name() == QLatin1String("numerusform")) {
                const QString text = xml.readElementText();
                if (!text.isEmpty())
                    translations.insert(readable(text));
            }
        }
        if (xml.hasError()) {
            *error = path + QStringLiteral(": ") + xml.errorString();
            return false;
        }
        return !sources.isEmpty();
    }
};

/// With ZOK2_TEST_RECORD_LOOKUPS naming a file: every lookup of a text that the .ts file does not hold under
/// the context asked for is written there ("context<TAB>source" lines), for a developer looking for texts
/// lupdate cannot see (built at run time, or asked in another context than the one lupdate gave them). The
/// toolkit's own lookups are among them. Installed last, it is asked first and answers nothing.
class LookupRecorder : public QTranslator
{
public:
    explicit LookupRecorder(const Catalogue& catalogue) : catalogue(catalogue)
    {
        const QString path = qEnvironmentVariable("ZOK2_TEST_RECORD_LOOKUPS");
        if (path.isEmpty())
            return;
        file.setFileName(path);
        if (file.open(QIODevice::Append | QIODevice::Text))
            QCoreApplication::installTranslator(this);
    }
    ~LookupRecorder() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (!file.isOpen() || !source || !*source)
            return QString();
        const QString key = QString::fromUtf8(context) + QLatin1Char('\n') + QString::fromUtf8(source);
        QMutexLocker lock(&mutex); // tasks look texts up on their own threads
        if (!catalogue.messages.contains(key) && !written.contains(key)) {
            written.insert(key);
            QString text = QString::fromUtf8(source);
            text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
            file.write((QString::fromUtf8(context) + QLatin1Char('\t') + text + QLatin1Char('\n')).toUtf8());
            file.flush();
        }
        return QString();
    }

private:
    const Catalogue& catalogue;
    mutable QMutex mutex;
    mutable QFile file;
    mutable QSet<QString> written;
};

/// With ZOK2_TEST_PICTURES naming a folder, a picture of the widget as shown, named after the place: for a look
/// at clipped texts in a run with longer pseudo-translations.
void savePicture(QWidget* widget, const QString& place)
{
    const QString folder = qEnvironmentVariable("ZOK2_TEST_PICTURES");
    if (folder.isEmpty() || !widget)
        return;
    QString name = place;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("_"));
    QDir().mkpath(folder);
    widget->grab().save(QDir(folder).filePath(name.left(120) + QStringLiteral(".png")));
}

/// The toolkit's own dialogs (files, colours, fonts, printing, progress) show the toolkit's translations.
bool isToolkitDialog(const QWidget* widget)
{
    for (const char* name : {"QFileDialog", "QColorDialog", "QFontDialog", "QAbstractPrintDialog", "QPageSetupDialog",
                             "QPrintPreviewDialog", "QProgressDialog"})
        if (widget->inherits(name))
            return true;
    return false;
}

/// Shown texts that do not fit the room their widget gives them: a label, button, group box title, tab, tool
/// box page title, column title or table cell whose text is wider (or, wrapped, taller) than the rectangle it
/// is drawn in, so that it is clipped or elided ("Dług…", an OK button reading "O"). Each cut is kept once per
/// text and widget, with the first place it was met.
class TextFit
{
public:
    void check(QWidget* widget, const QString& place)
    {
        checkInSight(widget, place);
        // The window manager shows a dialog's title beside its buttons in the dialog's width.
        if (widget->isWindow() && qobject_cast<QDialog*>(widget) && !widget->windowTitle().isEmpty())
            compare(widget->windowTitle(), widthForWindowTitle(widget), widget->width(), place,
                    QStringLiteral(" (window title)"));
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            checkLabel(label, place);
        } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
            checkPushButton(push, place);
        } else if (auto* tool = qobject_cast<QToolButton*>(widget)) {
            if (tool->toolButtonStyle() != Qt::ToolButtonIconOnly && !tool->text().isEmpty())
                compare(tool->text(), tool->sizeHint().width(), tool->width(), place);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // Check boxes, radio buttons and the page titles of tool boxes (which elide): their hints are the
            // indicator or icon with the whole text.
            if (!button->text().isEmpty() && !qobject_cast<QTabBar*>(button->parentWidget()))
                compare(button->text(), button->sizeHint().width(), button->width(), place);
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            checkGroupBox(group, place);
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            checkLineEdit(edit, place);
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            checkTabBar(tabs, place);
        } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
            checkHeader(header, place);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            if (qobject_cast<QTableView*>(view) || qobject_cast<QTreeView*>(view))
                checkCells(view, place);
        }
    }

    /// A text widget of a tool panel must lie within the width of the panel's view: a panel wider than the
    /// tool dock shows its right-hand buttons and tabs cut at the view's edge ("O" for an OK button). (Forms
    /// that scroll sideways on purpose, such as the settings form's pages, are not held to it.)
    void checkInSight(QWidget* widget, const QString& place)
    {
        bool inToolPanel = false;
        for (QWidget* above = widget->parentWidget(); above && !inToolPanel; above = above->parentWidget())
            inToolPanel = above->inherits("TBWidget") || above->inherits("TipFrame");
        if (!inToolPanel)
            return;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            text = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            text = group->title();
        else if (auto* tabs = qobject_cast<QTabBar*>(widget))
            text = tabs->count() > 0 ? tabs->tabText(tabs->count() - 1) : QString();
        if (readable(text).isEmpty() || widget->width() <= 0)
            return;
        for (QWidget* above = widget->parentWidget(); above && !above->isWindow(); above = above->parentWidget()) {
            auto* area = qobject_cast<QScrollArea*>(above->parentWidget());
            if (!area || area->viewport() != above)
                continue;
            const int left = widget->mapTo(above, QPoint(0, 0)).x();
            const int right = left + widget->width();
            if (left >= 0 && right <= above->width())
                return; // the nearest view decides
            compare(text, right - std::max(left, 0), std::min(right, above->width()) - std::max(left, 0), place,
                    QStringLiteral(" (out of the view)"));
            return;
        }
    }

    /// "text — where (needs N px, has M)" lines.
    QStringList found() const { return cuts.values(); }

private:
    static int lineWidth(const QFontMetrics& metrics, const QString& text)
    {
        int width = 0;
        for (const QString& line : text.split(QLatin1Char('\n')))
            width = std::max(width, metrics.size(Qt::TextShowMnemonic, line).width());
        return width;
    }

    void compare(const QString& text, int needed, int room, const QString& place, const QString& what = {})
    {
        // A pixel or two of the hints' margins is not text.
        if (needed <= room + 2)
            return;
        const QString shown = readable(text);
        if (shown.isEmpty())
            return;
        const QString key = shown + QLatin1Char('\n') + place.section(QStringLiteral(" › "), -1) + what;
        if (!cuts.contains(key))
            cuts.insert(key, QStringLiteral("\"%1\"%2 — %3 (needs %4 px, has %5)")
                                 .arg(shown, what, place, QString::number(needed), QString::number(room)));
    }

    void checkLabel(QLabel* label, const QString& place)
    {
        if (label->text().isEmpty() || label->width() <= 0)
            return;
        const QPixmap* pixmap = label->pixmap();
        if (pixmap && !pixmap->isNull())
            return;
        if (label->wordWrap()) {
            // The widest word must fit the width, and the wrapped lines the height.
            compare(label->text(), label->minimumSizeHint().width(), label->width(), place);
            if (label->minimumSizeHint().width() <= label->width() + 2)
                compare(label->text(), label->heightForWidth(label->width()), label->height(), place,
                        QStringLiteral(" (height)"));
            return;
        }
        compare(label->text(), label->sizeHint().width(), label->width(), place);
    }

    void checkPushButton(QPushButton* button, const QString& place)
    {
        if (button->text().isEmpty())
            return;
        // The style gives push buttons a least width beyond their text: the text against the contents.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        if (button->menu())
            option.features |= QStyleOptionButton::HasMenu;
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        int needed = lineWidth(button->fontMetrics(), button->text());
        if (!button->icon().isNull())
            needed += button->iconSize().width() + 4;
        if (button->menu())
            needed += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
        compare(button->text(), needed, contents.width(), place);
    }

    void checkGroupBox(QGroupBox* group, const QString& place)
    {
        if (group->title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect label =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        int needed = label.right() + 1; // the label starts after the indent and the check box
        compare(group->title(), needed, group->width(), place);
        // A styled group box paints its title where the sheet puts it, over its contents unless the sheet
        // keeps room for it.
        for (QWidget* child : group->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->isWindow() && child->geometry().intersects(label)) {
                const QRect overlap = child->geometry().intersected(label);
                compare(group->title(), label.height(), label.height() - overlap.height(), place,
                        QStringLiteral(" (title over the contents)"));
            }
    }

    /// A field the program fills whose value is wider than the field shows the value's beginning (a catalogue
    /// number without its prefix reads as another one) and has the whole value as its tip.
    void checkLineEdit(QLineEdit* edit, const QString& place)
    {
        if (edit->text().isEmpty() || edit->hasFocus() || edit->echoMode() != QLineEdit::Normal)
            return;
        // Fields the program fills: read-only ones, and those of the tool dock's panels.
        bool inToolPanel = edit->isReadOnly();
        for (QWidget* above = edit->parentWidget(); above && !inToolPanel; above = above->parentWidget())
            inToolPanel = above->inherits("TBWidget") || above->objectName() == QLatin1String("toolboxPanel");
        if (!inToolPanel)
            return;
        const int needed = edit->fontMetrics().horizontalAdvance(edit->text());
        const int room = edit->contentsRect().width() - 8; // the frame's and the text's margins
        if (needed <= room)
            return;
        edit->grab(); // a field scrolls its text when it is drawn
        const bool beginningShown =
            edit->cursorPositionAt(QPoint(edit->contentsRect().left() + 4, edit->height() / 2)) == 0;
        if (!beginningShown)
            compare(edit->text(), needed, room, place, QStringLiteral(" (field, its beginning out of sight)"));
        else if (edit->toolTip() != edit->text())
            compare(edit->text(), needed, room, place, QStringLiteral(" (field, without the whole value as tip)"));
    }

    void checkTabBar(QTabBar* tabs, const QString& place)
    {
        const bool vertical = tabs->shape() == QTabBar::RoundedWest || tabs->shape() == QTabBar::RoundedEast ||
                              tabs->shape() == QTabBar::TriangularWest || tabs->shape() == QTabBar::TriangularEast;
        QStyleOptionTab option;
        option.initFrom(tabs);
        const int frame = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, tabs);
        bool inToolDock = false;
        for (QWidget* above = tabs->parentWidget(); above && !inToolDock; above = above->parentWidget())
            inToolDock = above->objectName() == QLatin1String("toolboxPanel");
        for (int i = 0; i < tabs->count(); ++i) {
            const QString text = tabs->tabText(i);
            if (text.isEmpty() || !tabs->isTabVisible(i))
                continue;
            int needed = lineWidth(tabs->fontMetrics(), text) + frame;
            if (!tabs->tabIcon(i).isNull())
                needed += tabs->iconSize().width() + 4;
            for (QTabBar::ButtonPosition side : {QTabBar::LeftSide, QTabBar::RightSide})
                if (QWidget* button = tabs->tabButton(i, side))
                    if (button->isVisibleTo(tabs))
                        needed += vertical ? button->sizeHint().height() : button->sizeHint().width();
            const QRect rect = tabs->tabRect(i);
            compare(text, needed, vertical ? rect.height() : rect.width(), place, QStringLiteral(" (tab)"));
            // In the tool dock's panels, whose few tabs must all show, a tab scrolled partly past the bar's end
            // (behind its scroll buttons) reads as cut as well. (The designers' bar scrolls through its many
            // documents on purpose.)
            if (!inToolDock)
                continue;
            const int end = vertical ? rect.bottom() + 1 : rect.right() + 1;
            const int start = vertical ? rect.top() : rect.left();
            const int length = vertical ? tabs->height() : tabs->width();
            if (end > length || start < 0)
                compare(text, needed, std::min(end, length) - std::max(start, 0), place,
                        QStringLiteral(" (tab beyond the bar)"));
        }
    }

    void checkHeader(QHeaderView* header, const QString& place)
    {
        QAbstractItemModel* model = header->model();
        if (!model || header->orientation() != Qt::Horizontal || qobject_cast<QFileSystemModel*>(model))
            return;
        QStyleOptionHeader option;
        option.initFrom(header);
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, &option, header);
        const int mark = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, &option, header);
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
                continue;
            const QString text = model->headerData(section, Qt::Horizontal).toString();
            if (text.isEmpty())
                continue;
            QFont font = header->font();
            const QVariant role = model->headerData(section, Qt::Horizontal, Qt::FontRole);
            if (role.canConvert<QFont>())
                font = qvariant_cast<QFont>(role).resolve(font);
            int needed = lineWidth(QFontMetrics(font), text) + 2 * margin;
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
                needed += mark + margin;
            compare(text, needed, header->sectionSize(section), place, QStringLiteral(" (column title)"));
        }
    }

    /// The cells of the rows in sight: the delegate's hint against the cell.
    void checkCells(QAbstractItemView* view, const QString& place)
    {
        QAbstractItemModel* model = view->model();
        if (!model || qobject_cast<QFileSystemModel*>(model) || view->textElideMode() == Qt::ElideNone)
            return;
        QStyleOptionViewItem option;
        option.initFrom(view->viewport());
        option.font = view->font();
        option.fontMetrics = view->fontMetrics();
        option.textElideMode = view->textElideMode();
        const int extent = view->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, view);
        option.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(extent, extent);
        const QRect sight = view->viewport()->rect();
        int checked = 0;
        for (QModelIndex row = view->indexAt(QPoint(1, 1)); row.isValid() && checked < 200; ++checked) {
            const QRect rowRect = view->visualRect(row);
            if (rowRect.top() > sight.bottom())
                break;
            for (int column = 0; column < model->columnCount(row.parent()); ++column) {
                const QModelIndex cell = row.sibling(row.row(), column);
                const QString text = cell.data(Qt::DisplayRole).toString();
                const QRect rect = view->visualRect(cell);
                if (text.isEmpty() || rect.width() <= 0 || view->indexWidget(cell))
                    continue;
                if (auto* tree = qobject_cast<QTreeView*>(view))
                    if (tree->isColumnHidden(column))
                        continue;
                if (auto* table = qobject_cast<QTableView*>(view))
                    if (table->isColumnHidden(column))
                        continue;
                const int needed = view->itemDelegate(cell)->sizeHint(option, cell).width();
                compare(text, needed, rect.width(), place, QStringLiteral(" (cell)"));
            }
            if (auto* tree = qobject_cast<QTreeView*>(view)) {
                row = tree->indexBelow(row);
            } else {
                const int next = row.row() + 1;
                row = next < model->rowCount(row.parent()) ? row.sibling(next, 0) : QModelIndex();
            }
        }
    }

    QMap<QString, QString> cuts;
};

/// The layouts brought up to date, as the event loop does before a turned page or a resized window is drawn:
/// a widget shown asks its parent's layout anew by a posted event, and each layout that changes asks the one
/// above it.
void settleLayouts()
{
    for (int round = 0; round < 8; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

/// The shown texts met on the walk, each with the first place it was seen.
class ShownTexts
{
public:
    void add(const QString& text, const QString& where)
    {
        const QString shown = readable(text);
        if (shown.isEmpty() || !std::any_of(shown.begin(), shown.end(), [](QChar c) { return c.isLetter(); }))
            return;
        if (!places.contains(shown))
            places.insert(shown, where);
    }

    void addAction(QAction* action, const QString& where)
    {
        if (!action || action->isSeparator())
            return;
        const QString place = where + QStringLiteral(" › ") + action->objectName();
        add(action->text(), place);
        add(action->iconText(), place + QStringLiteral(" (icon text)"));
        add(action->toolTip(), place + QStringLiteral(" (tool tip)"));
        add(action->statusTip(), place + QStringLiteral(" (status tip)"));
        add(action->whatsThis(), place + QStringLiteral(" (what's this)"));
        if (QMenu* menu = action->menu())
            addMenu(menu, place);
    }

    void addMenu(QMenu* menu, const QString& where)
    {
        if (!menu || walkedMenus.contains(menu))
            return;
        walkedMenus.insert(menu);
        add(menu->title(), where + QStringLiteral(" (menu ") + menu->objectName() + QStringLiteral(")"));
        for (QAction* action : menu->actions())
            addAction(action, where + QStringLiteral(" › ") + readable(menu->title()));
    }

    /// Every visible widget below the root (the root included), with the pages of its tab widgets, stacks and
    /// tool boxes turned one after another when turnPages is set.
    void addWidgets(QWidget* root, const QString& where, bool turnPages)
    {
        if (!root || !root->isVisible())
            return;
        if (turnPages)
            turnAllPages(root, where);
        addVisible(root, where);
    }

    /// Texts shown that are still the English source texts: "text — where" lines.
    QStringList untranslated(const Catalogue& catalogue) const
    {
        QStringList found;
        for (auto it = places.constBegin(); it != places.constEnd(); ++it) {
            if (!catalogue.sources.contains(it.key()) || catalogue.translations.contains(it.key()))
                continue;
            if (allowedTexts().contains(it.key()))
                continue;
            found << QStringLiteral("\"%1\" — %2").arg(it.key(), it.value());
        }
        return found;
    }

    int size() const { return places.size(); }

    /// The texts met that do not fit their widgets.
    QStringList cut() const { return fit.found(); }

    /// With ZOK2_TEST_SHOWN_TEXTS naming a file, every text met and where ("text<TAB>where" lines), for a
    /// developer looking for texts that bypass the translations (a run with pseudo-translations shows them as
    /// the lines without the pseudo-translation's mark).
    void writeWhenAsked() const
    {
        const QString path = qEnvironmentVariable("ZOK2_TEST_SHOWN_TEXTS");
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::Append | QIODevice::Text))
            return;
        for (auto it = places.constBegin(); it != places.constEnd(); ++it) {
            QString text = it.key();
            text.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
            file.write((text + QLatin1Char('\t') + it.value() + QLatin1Char('\n')).toUtf8());
        }
    }

private:
    void turnAllPages(QWidget* root, const QString& where)
    {
        // Turning a page may delete widgets met earlier (a page made anew, a pane that closes), so each is
        // held by a guarded pointer.
        QList<QPointer<QWidget>> widgets;
        widgets << root;
        for (QWidget* child : root->findChildren<QWidget*>())
            widgets << child;
        for (const QPointer<QWidget>& guarded : widgets) {
            QWidget* widget = guarded.data();
            if (!widget || !widget->isVisible())
                continue;
            if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
                const int current = tabs->currentIndex();
                for (int i = 0; i < tabs->count(); ++i) {
                    if (!tabs->isTabEnabled(i))
                        continue;
                    tabs->setCurrentIndex(i);
                    addVisible(tabs->widget(i), where + QStringLiteral(" › ") + readable(tabs->tabText(i)));
                }
                tabs->setCurrentIndex(current);
            } else if (auto* stack = qobject_cast<QStackedWidget*>(widget)) {
                if (qobject_cast<QTabWidget*>(stack->parentWidget()))
                    continue; // turned with its tab widget
                // A stack chosen by a list beside it (the settings form's pages) is turned by its list, as the
                // user turns it: the list's choice may prepare the page.
                QListWidget* chooser = nullptr;
                for (QListWidget* list : root->findChildren<QListWidget*>())
                    if (list->isVisible() && list->count() == stack->count() && !stack->isAncestorOf(list))
                        chooser = list;
                const int current = stack->currentIndex();
                for (int i = 0; i < stack->count(); ++i) {
                    if (chooser)
                        chooser->setCurrentRow(i);
                    stack->setCurrentIndex(i);
                    addVisible(stack->widget(i), where + QStringLiteral(" › page ") + QString::number(i));
                }
                if (chooser)
                    chooser->setCurrentRow(current);
                stack->setCurrentIndex(current);
            } else if (auto* box = qobject_cast<QToolBox*>(widget)) {
                const int current = box->currentIndex();
                for (int i = 0; i < box->count(); ++i) {
                    box->setCurrentIndex(i);
                    addVisible(box->widget(i), where + QStringLiteral(" › ") + readable(box->itemText(i)));
                }
                box->setCurrentIndex(current);
            }
        }
    }

    void addVisible(QWidget* root, const QString& where)
    {
        if (!root || !root->isVisible())
            return;
        settleLayouts();
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        for (QWidget* widget : widgets) {
            if (!widget->isVisible())
                continue;
            if (isToolkitDialogPart(widget))
                continue;
            const QString place = where + QStringLiteral(" › ") + describe(widget);
            fit.check(widget, place);
            if (widget->isWindow())
                add(widget->windowTitle(), place + QStringLiteral(" (window title)"));
            add(widget->toolTip(), place + QStringLiteral(" (tool tip)"));
            add(widget->statusTip(), place + QStringLiteral(" (status tip)"));
            add(widget->whatsThis(), place + QStringLiteral(" (what's this)"));
            if (auto* label = qobject_cast<QLabel*>(widget))
                add(label->text(), place);
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                add(button->text(), place);
            else if (auto* group = qobject_cast<QGroupBox*>(widget))
                add(group->title(), place);
            else if (auto* line = qobject_cast<QLineEdit*>(widget))
                add(line->placeholderText(), place + QStringLiteral(" (placeholder)"));
            else if (auto* dock = qobject_cast<QDockWidget*>(widget))
                add(dock->windowTitle(), place + QStringLiteral(" (dock title)"));
            else if (auto* bar = qobject_cast<QToolBar*>(widget))
                add(bar->windowTitle(), place + QStringLiteral(" (tool bar title)"));
            if (auto* tabBar = qobject_cast<QTabBar*>(widget)) {
                for (int i = 0; i < tabBar->count(); ++i) {
                    add(tabBar->tabText(i), place + QStringLiteral(" (tab)"));
                    add(tabBar->tabToolTip(i), place + QStringLiteral(" (tab tool tip)"));
                }
            } else if (auto* box = qobject_cast<QToolBox*>(widget)) {
                for (int i = 0; i < box->count(); ++i)
                    add(box->itemText(i), place + QStringLiteral(" (tool box page)"));
            } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                if (!qobject_cast<QFontComboBox*>(combo))
                    for (int i = 0; i < combo->count(); ++i)
                        add(combo->itemText(i), place + QStringLiteral(" (item)"));
            } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
                for (int i = 0; i < list->count(); ++i)
                    add(list->item(i)->text(), place + QStringLiteral(" (item)"));
            } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
                addHeaders(view, place);
            }
            if (auto* window = qobject_cast<QMainWindow*>(widget))
                if (QMenuBar* bar = window->menuBar())
                    for (QAction* action : bar->actions())
                        addAction(action, place + QStringLiteral(" (menu bar)"));
            for (QAction* action : widget->actions())
                addAction(action, place);
        }
    }

    void addHeaders(QAbstractItemView* view, const QString& place)
    {
        QAbstractItemModel* model = view->model();
        if (!model || qobject_cast<QFileSystemModel*>(model))
            return; // the file system model's column titles are the toolkit's
        for (int column = 0; column < model->columnCount(); ++column) {
            add(model->headerData(column, Qt::Horizontal).toString(), place + QStringLiteral(" (column title)"));
            add(model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString(),
                place + QStringLiteral(" (column tool tip)"));
        }
    }

    /// The toolkit's own dialogs carry the toolkit's translations, not the program's.
    static bool isToolkitDialogPart(QWidget* widget)
    {
        for (QWidget* w = widget; w; w = w->parentWidget())
            if (isToolkitDialog(w))
                return true;
        return false;
    }

    static QString describe(QWidget* widget)
    {
        const QString name = widget->objectName();
        return QString::fromLatin1(widget->metaObject()->className()) +
               (name.isEmpty() ? QString() : QStringLiteral(" ") + name);
    }

    QMap<QString, QString> places;
    QSet<QMenu*> walkedMenus;
    TextFit fit;
};

/// Reads every modal dialog and pop-up menu that opens while it exists, then closes it: a dialog is rejected
/// (the sheet-template chooser is accepted, so that a sheet is made), a menu closed. Message boxes are left to
/// the window's own answerer, which records their texts.
class DialogReader
{
public:
    DialogReader(ShownTexts& texts, QString where) : texts(texts), where(std::move(where))
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start();
    }

    void setPlace(const QString& place) { where = place; }
    QStringList accepted; ///< class names of dialogs to accept instead of rejecting

private:
    void poll()
    {
        QWidget* widget = QApplication::activePopupWidget();
        if (!widget)
            widget = QApplication::activeModalWidget();
        if (!widget || !widget->isVisible() || qobject_cast<QMessageBox*>(widget))
            return;
        const QString className = QString::fromLatin1(widget->metaObject()->className());
        if (auto* menu = qobject_cast<QMenu*>(widget)) {
            texts.addMenu(menu, where + QStringLiteral(" › pop-up menu"));
            menu->close();
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(widget);
        if (!isToolkitDialog(widget)) {
            texts.addWidgets(widget, where + QStringLiteral(" › ") + className, true);
            savePicture(widget, where + QStringLiteral(" › ") + className);
        }
        if (!dialog) {
            widget->close();
            return;
        }
        if (accepted.contains(className))
            dialog->accept();
        else
            dialog->reject();
    }

    ShownTexts& texts;
    QString where;
    QTimer timer;
};

/// The program's translators for one language, installed while it exists, and the language chosen in the
/// settings (as the program entry does before the main window is built).
class LanguageScope
{
public:
    explicit LanguageScope(const Language& language)
    {
        const QString folder = folderFromEnvironment("ZOK2_TEST_LANG_DIR", ZOK2_LANG_DIR);
        toolkitLoaded = toolkit.load(QStringLiteral("qtbase_") + QString::fromLatin1(language.toolkit), folder);
        interfaceLoaded = interface.load(QString::fromLatin1(language.name), folder);
        if (toolkitLoaded)
            QCoreApplication::installTranslator(&toolkit);
        if (interfaceLoaded)
            QCoreApplication::installTranslator(&interface);
        SelectionList choice =
            Settings::getInstance()->getValue(QStringLiteral("Environment/Language")).value<SelectionList>();
        choice.setCurrent(language.language);
        settings->set(QStringLiteral("Environment/Language"), QVariant::fromValue(choice));
        System::getInstance()->initLocale();
    }
    ~LanguageScope()
    {
        QCoreApplication::removeTranslator(&interface);
        QCoreApplication::removeTranslator(&toolkit);
        settings.reset();
        System::getInstance()->initLocale();
    }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

    bool interfaceLoaded = false;
    bool toolkitLoaded = false;

private:
    std::unique_ptr<zoktest::SettingsScope> settings = std::make_unique<zoktest::SettingsScope>();
    QTranslator toolkit;
    QTranslator interface;
};

/// Actions the walk does not trigger (their texts are still read): they end the program or the project, reach
/// outside the test, or take away what the later actions work on.
const QSet<QString>& untriggeredActions()
{
    static const QSet<QString> names{
        QStringLiteral("actionQuit"),          // ends the program
        QStringLiteral("actionClose_project"), // takes the project away from the rest of the walk
        QStringLiteral("actionCheck_Update"),  // starts the updater
        QStringLiteral("actionRemove"),        // removes the selection the later actions work on
        QStringLiteral("actionCut"),           // the same
        QStringLiteral("actionViewNext_project"),
        QStringLiteral("actionViewPrevious_project"),
        QStringLiteral("actionViewNext_designer"), // the walk chooses the designers itself
        QStringLiteral("actionViewPrevious_designer"),
        QStringLiteral("actionSheetPublish"), // reach the maker's web service
        QStringLiteral("actionSheetUpdatePublication"),
        QStringLiteral("actionSheetEditPublication"),
    };
    return names;
}

/// Actions the walk with a project leaves alone as well: it made its project and designers itself (and read
/// what these open in the walk without a project), and an undo would take its part away.
const QSet<QString>& projectMakingActions()
{
    static const QSet<QString> names{
        QStringLiteral("actionUndo"),
        QStringLiteral("actionRedo"),
        QStringLiteral("actionNew_project"),
        QStringLiteral("actionNew_switchboard_project"),
        QStringLiteral("actionNew_complex_scheme_project"),
        QStringLiteral("actionOpen"),
        QStringLiteral("actionSave"),
        QStringLiteral("actionSave_as"),
        QStringLiteral("actionSave_all"),
        QStringLiteral("actionProject_Add_new_electric_sheme"),
        QStringLiteral("actionProject_Add_new_sheet"),
        QStringLiteral("actionProjectExportToCsv"),
        QStringLiteral("actionProject_Add_new_valuation"),
        QStringLiteral("actionComplexProjectOpen_project"),
        QStringLiteral("actionOpen_switchgear_project"),
    };
    return names;
}

class TranslatedWindowGl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display";
        // The welcome page's news and the sample solutions ask the maker's service: a closed local port.
        savedService = qgetenv("ZOK2_SERVICE_URL");
        qputenv("ZOK2_SERVICE_URL", "http://127.0.0.1:9");
    }
    void TearDown() override
    {
        if (savedService.isNull())
            qunsetenv("ZOK2_SERVICE_URL");
        else
            qputenv("ZOK2_SERVICE_URL", savedService);
    }

    /// The catalogue of the language, or a failure.
    static void readCatalogue(const Language& language, Catalogue& catalogue)
    {
        const QString folder = folderFromEnvironment("ZOK2_TEST_TS_DIR", ZOK2_TS_DIR);
        QString error;
        ASSERT_TRUE(catalogue.read(
            folder + QLatin1Char('/') + QString::fromLatin1(language.name) + QStringLiteral(".ts"), &error))
            << error.toStdString();
    }

    /// Triggers the enabled actions of the menus one after another (texts of dialogs and pop-ups are read by
    /// the reader, those of the tool dock and of new windows here), closing what each opened.
    /// Actions of the menu "Operations" act on the current designer's selection and are triggered in every
    /// designer; the others once per walk (done collects them).
    static void triggerMenuActions(MainFrame* frame, ShownTexts& texts, DialogReader& reader, const QString& where,
                                   QSet<QAction*>& done, const QSet<QString>& skipped,
                                   const std::function<void()>& select = {})
    {
        QList<QAction*> actions;
        QList<QMenu*> menus;
        for (QAction* top : frame->menuBar()->actions())
            if (top->menu())
                menus << top->menu();
        for (int i = 0; i < menus.size(); ++i) {
            for (QAction* action : menus.at(i)->actions()) {
                if (action->menu()) {
                    if (!menus.contains(action->menu()))
                        menus << action->menu();
                } else if (!action->isSeparator() && !actions.contains(action)) {
                    actions << action;
                }
            }
        }
        const QSet<QWidget*> windowsBefore = toSet(QApplication::topLevelWidgets());
        auto* mainTabs = frame->findChild<QTabWidget*>(QStringLiteral("mainTabs"));
        QWidget* homeTab = mainTabs->currentWidget();
        ProjectGUI* projectTab = qobject_cast<ProjectGUI*>(homeTab);
        Designer* designer = frame->getCurrentDesigner();
        QSet<QAction*> designerActions;
        if (auto* operations = frame->findChild<QMenu*>(QStringLiteral("menuOperations"))) {
            QList<QMenu*> below{operations};
            for (int i = 0; i < below.size(); ++i)
                for (QAction* action : below.at(i)->actions())
                    if (action->menu())
                        below << action->menu();
                    else
                        designerActions.insert(action);
        }
        // The designer's own actions first, each on the selection made anew (an action before may have changed it).
        std::stable_partition(actions.begin(), actions.end(),
                              [&designerActions](QAction* action) { return designerActions.contains(action); });
        for (QAction* action : actions) {
            if (untriggeredActions().contains(action->objectName()) || skipped.contains(action->objectName()))
                continue;
            if (select && designerActions.contains(action))
                select();
            if (done.contains(action) && !designerActions.contains(action))
                continue;
            done.insert(action);
            // An action an earlier one hid or disabled is left as it is.
            if (!action->isEnabled() || !action->isVisible())
                continue;
            const QString place = where + QStringLiteral(" › ") + action->objectName();
            reader.setPlace(place);
            if (qEnvironmentVariableIsSet("ZOK2_TEST_TRACE_ACTIONS"))
                fprintf(stderr, "action %s\n", qPrintable(place));
            action->trigger();
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            if (DialogManager* manager = frame->getDialogManager()) {
                if (QTabWidget* dock = manager->getCurrentTabWidget()) {
                    texts.addWidgets(dock, place + QStringLiteral(" › tool dock"), true);
                    readAtNarrowestDock(frame, texts, dock, place + QStringLiteral(" › tool dock"));
                    if (dock->isVisible() && dock->count() > 0)
                        savePicture(dock, place + QStringLiteral(" › tool dock"));
                }
                // Escape ends a drawing tool or a picking the action began, as the user ends it.
                QTest::keyClick(frame, Qt::Key_Escape);
                for (int guard = 0; manager->getCurrentTBWidget() && guard < 10; ++guard)
                    manager->removeCurrentDialog();
            }
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (window == frame || windowsBefore.contains(window) || !window->isVisible() ||
                    qobject_cast<QMenu*>(window))
                    continue;
                texts.addWidgets(window, place + QStringLiteral(" › window"), true);
                window->close();
            }
            // Back to where the walk stands: other main tabs that opened are read and closed.
            for (int i = mainTabs->count() - 1; i >= 0; --i) {
                QWidget* page = mainTabs->widget(i);
                if (page == homeTab || qobject_cast<ProjectGUI*>(page))
                    continue;
                texts.add(mainTabs->tabText(i), place + QStringLiteral(" › main tab"));
                mainTabs->setCurrentIndex(i);
                texts.addWidgets(page, place + QStringLiteral(" › main tab"), true);
                readAtLargeSize(frame, texts, page, place + QStringLiteral(" › main tab"));
                savePicture(page, place + QStringLiteral(" › main tab"));
                QMetaObject::invokeMethod(frame, "mainTabs_tabClosed", Q_ARG(int, i));
                QCoreApplication::processEvents();
            }
            if (homeTab && mainTabs->indexOf(homeTab) >= 0)
                mainTabs->setCurrentWidget(homeTab);
            if (projectTab && designer && projectTab->getTabWidget()->indexOf(designer) >= 0)
                projectTab->setCurrentTab(designer);
        }
    }

    /// Resizes the main window and waits until it has its size and its layouts have followed.
    static void resizeWindow(QWidget* frame, const QSize& size)
    {
        frame->resize(size);
        ZOK_TRY_VERIFY(frame->size() == size, 10000);
        settleLayouts();
    }

    /// The widget's texts read again at the larger window size (for their cuts), then the window back.
    static void readAtLargeSize(QWidget* frame, ShownTexts& texts, QWidget* widget, const QString& where)
    {
        ASSERT_NO_FATAL_FAILURE(resizeWindow(frame, LARGE_WINDOW));
        texts.addWidgets(widget, where + QStringLiteral(" (1600×1000)"), true);
        ASSERT_NO_FATAL_FAILURE(resizeWindow(frame, SMALL_WINDOW));
    }

    /// The tool dock's texts read again with the dock as narrow as the user can drag it, then the dock back.
    static void readAtNarrowestDock(MainFrame* frame, ShownTexts& texts, QWidget* dock, const QString& where)
    {
        QDockWidget* dockWidget = nullptr;
        for (QWidget* w = dock; w && !dockWidget; w = w->parentWidget())
            dockWidget = qobject_cast<QDockWidget*>(w);
        if (!dockWidget || dockWidget->isFloating())
            return;
        const int width = dockWidget->width();
        frame->resizeDocks({dockWidget}, {1}, Qt::Horizontal);
        settleLayouts();
        texts.addWidgets(dock, where + QStringLiteral(" (narrowest)"), true);
        frame->resizeDocks({dockWidget}, {width}, Qt::Horizontal);
        settleLayouts();
    }

    static QSet<QWidget*> toSet(const QWidgetList& list) { return QSet<QWidget*>(list.begin(), list.end()); }

    /// The language's catalogue read and its translations installed (until the case ends).
    void useLanguage(const Language& language)
    {
        ASSERT_NO_FATAL_FAILURE(readCatalogue(language, catalogue));
        scope = std::make_unique<LanguageScope>(language);
        ASSERT_TRUE(scope->interfaceLoaded) << language.name << ".qm is missing";
        lookups = std::make_unique<LookupRecorder>(catalogue);
    }

    static void addMessageBoxes(ShownTexts& texts, const QList<zoktest::SeenMessageBox>& boxes)
    {
        for (const zoktest::SeenMessageBox& box : boxes) {
            texts.add(box.title, QStringLiteral("message box (title)"));
            texts.add(box.text, QStringLiteral("message box"));
        }
    }

    static void expectTranslated(const ShownTexts& texts, const Catalogue& catalogue, const Language& language)
    {
        texts.writeWhenAsked();
        const QStringList found = texts.untranslated(catalogue);
        EXPECT_TRUE(found.isEmpty()) << found.size() << " of " << texts.size() << " texts shown in " << language.name
                                     << " are still English:\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
    }

    /// Every shown text fits its widget.
    static void expectUncut(const ShownTexts& texts, const Language& language)
    {
        const QStringList found = texts.cut();
        EXPECT_TRUE(found.isEmpty()) << found.size() << " texts shown in " << language.name
                                     << " do not fit their widgets:\n"
                                     << found.join(QLatin1Char('\n')).toStdString();
    }

    /// The window without a project: the welcome page, the docks, the menus and what opens without a project.
    void walkWithoutProject(const Language& language)
    {
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));

        mainframetest::Window window;
        MainFrame* frame = window.frame();
        frame->resize(SMALL_WINDOW);
        frame->show();
        ASSERT_TRUE(zoktest::activateWindow(frame, 30000));
        ShownTexts texts;
        if (window.splashFrame())
            texts.addWidgets(window.splashFrame(), QStringLiteral("start-up window"), false);
        texts.addWidgets(frame, QStringLiteral("main window"), true);
        ASSERT_NO_FATAL_FAILURE(readAtLargeSize(frame, texts, frame, QStringLiteral("main window")));
        {
            DialogReader reader(texts, QStringLiteral("main window"));
            QSet<QAction*> done;
            triggerMenuActions(frame, texts, reader, QStringLiteral("without project"), done, {});
        }
        addMessageBoxes(texts, window.boxes());
        for (const QString& text : window.informativeTexts())
            texts.add(text, QStringLiteral("message box (informative text)"));
        expectTranslated(texts, catalogue, language);
        expectUncut(texts, language);
    }

    /// A switchboard project with a part from the library, its scheme, sheet, table and valuation: each
    /// designer's tab with the part selected and every action of the menus triggered on it.
    void walkWithProject(const Language& language)
    {
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));

        libaddtest::Window window;
        // A new tool panel takes the place of the open one without asking.
        SelectionList toolbox = Settings::getInstance()
                                    ->getValue(QStringLiteral("Toolbox/Open new tab before close previous"))
                                    .value<SelectionList>();
        toolbox.setCurrent(1);
        window.scope.set(QStringLiteral("Toolbox/Open new tab before close previous"), QVariant::fromValue(toolbox));
        MainFrame* frame = window.get();
        frame->resize(SMALL_WINDOW);
        frame->show();
        ASSERT_TRUE(zoktest::activateWindow(frame, 30000));
        ShownTexts texts;
        DialogReader reader(texts, QStringLiteral("project"));
        reader.accepted << QStringLiteral("SheetTemplateDialog");

        const ProjectPtr project = window.newProject();
        ASSERT_TRUE(project);
        libaddtest::LoadRecorder recorder(frame);
        ASSERT_TRUE(window.selectLibraryEntry(docktest::name::TERMINAL));
        frame->slotLibraryAddCompositionToCurrentProject(false);
        ZOK_TRY_VERIFY(recorder.ready.size() == 1, 30000);
        ZOK_TRY_VERIFY(window.loadersIdle(), 30000);
        auto* tab = qobject_cast<ProjectGUI*>(project->getGUI());
        ASSERT_TRUE(tab);
        for (const char* name : {"actionProject_Add_new_electric_sheme", "actionProject_Add_new_sheet",
                                 "actionProjectExportToCsv", "actionProject_Add_new_valuation"}) {
            reader.setPlace(QStringLiteral("project › ") + QString::fromLatin1(name));
            QAction* action = frame->findChild<QAction*>(QString::fromLatin1(name));
            ASSERT_TRUE(action) << name;
            action->trigger();
            QCoreApplication::processEvents();
        }
        QTabWidget* designers = tab->getTabWidget();
        // The designers are added by commands on their own threads.
        ZOK_TRY_VERIFY(designers->count() >= 6, 30000);
        ZOK_TRY_VERIFY(window.loadersIdle(), 30000);

        texts.addWidgets(frame, QStringLiteral("project window"), true);
        ASSERT_NO_FATAL_FAILURE(readAtLargeSize(frame, texts, frame, QStringLiteral("project window")));
        // What the menus do not show: a part whose catalogue number is longer than the properties column, rail
        // messages and the report of a valuation export in the message history.
        ASSERT_NO_FATAL_FAILURE(readLongCatalogueNumber(frame, tab, project, texts));
        ASSERT_NO_FATAL_FAILURE(readMessages(window, frame, tab, project, reader, texts));
        QList<QPointer<Designer>> walked;
        for (int i = 0; i < designers->count(); ++i)
            if (auto* designer = qobject_cast<Designer*>(designers->widget(i)))
                walked << designer;
        QSet<QAction*> done;
        ASSERT_EQ(walked.size(), 6) << "3D, two electric schemes, sheet, table and valuation";
        for (const QPointer<Designer>& designer : walked) {
            const int i = designer ? designers->indexOf(designer) : -1;
            if (i < 0)
                continue;
            tab->setCurrentTab(designer);
            QCoreApplication::processEvents();
            const QString where = QStringLiteral("designer ") + readable(designers->tabText(i));
            const auto select = [frame] { selectTreeParts(frame); };
            select();
            QCoreApplication::processEvents();
            texts.addWidgets(frame, where, false);
            ASSERT_NO_FATAL_FAILURE(readAtLargeSize(frame, texts, frame, where));
            triggerMenuActions(frame, texts, reader, where, done, projectMakingActions(), select);
            ZOK_TRY_VERIFY(window.loadersIdle(), 30000);
        }
        addMessageBoxes(texts, window.boxAnswerer.seen);
        expectTranslated(texts, catalogue, language);
        expectUncut(texts, language);
    }

    /// The parts of the project tree selected, as a user selects them, so that their panels and actions open.
    static void selectTreeParts(MainFrame* frame)
    {
        if (QTreeWidget* tree = frame->getCurrentProjectTree()) {
            if (QTreeWidgetItem* root = tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr) {
                tree->clearSelection();
                for (int child = 0; child < root->childCount(); ++child)
                    root->child(child)->setSelected(true);
            }
            frame->updateMenu(); // as the tree's own clicks do
        }
    }

    static Designer* designerOfType(ProjectGUI* tab, int type)
    {
        QTabWidget* designers = tab->getTabWidget();
        for (int i = 0; i < designers->count(); ++i)
            if (auto* designer = qobject_cast<Designer*>(designers->widget(i)))
                if (int(designer->getDesignerType()) == type)
                    return designer;
        return nullptr;
    }

    /// The widgets read at the small and at the large window size.
    static void readAtBothSizes(MainFrame* frame, ShownTexts& texts, QWidget* widget, const QString& where)
    {
        ASSERT_NO_FATAL_FAILURE(resizeWindow(frame, SMALL_WINDOW));
        texts.addWidgets(widget, where + QStringLiteral(" (1280×800)"), false);
        ASSERT_NO_FATAL_FAILURE(readAtLargeSize(frame, texts, widget, where));
    }

    /// The 3D designer with the part selected and its properties open in the tool dock, the part's catalogue
    /// number made longer than the properties column.
    static void readLongCatalogueNumber(MainFrame* frame, ProjectGUI* tab, const ProjectPtr& project, ShownTexts& texts)
    {
        const QString number = QStringLiteral("KV-5SY6-RCD-4P-40-30-AC-TYP-A");
        std::shared_ptr<PLabel> serial;
        for (const CompositionPtr& composition : project->getAllCompositions())
            if (composition)
                for (const std::shared_ptr<Parameter>& parameter : composition->getAllParameters())
                    if (!serial && parameter && parameter->getKey() == QLatin1String("serialNumber"))
                        serial = std::dynamic_pointer_cast<PLabel>(parameter);
        ASSERT_TRUE(serial) << "the library's terminal has a catalogue number";
        serial->setLabelText(number);
        Designer* model = designerOfType(tab, Designer::DESIGNER_3D);
        ASSERT_TRUE(model);
        tab->setCurrentTab(model);
        QCoreApplication::processEvents();
        selectTreeParts(frame);
        const auto shownSingle = [frame]() -> QTabWidget* {
            for (QTabWidget* tabs : frame->findChildren<QTabWidget*>(QStringLiteral("tabWidgetSingle")))
                if (tabs->isVisible())
                    return tabs;
            return nullptr;
        };
        ZOK_TRY_VERIFY(shownSingle() != nullptr, 10000); // the one-part panel
        QTabWidget* single = shownSingle();
        ASSERT_TRUE(single);
        QWidget* page = single->findChild<QWidget*>(QStringLiteral("Properties"));
        ASSERT_TRUE(page);
        single->setCurrentWidget(page);
        const auto field = [&]() -> QLineEdit* {
            for (QLineEdit* edit : page->findChildren<QLineEdit*>())
                if (edit->isVisible() && edit->text() == number)
                    return edit;
            return nullptr;
        };
        ZOK_TRY_VERIFY(field() != nullptr, 10000);
        QWidget* dock = frame->findChild<QDockWidget*>(QStringLiteral("toolboxPanel"));
        ASSERT_TRUE(dock);
        ASSERT_NO_FATAL_FAILURE(
            readAtBothSizes(frame, texts, dock, QStringLiteral("part with a long catalogue number")));
    }

    /// Rail messages and the valuation export's report (its dialog opened and accepted) in the message history.
    static void readMessages(libaddtest::Window& window, MainFrame* frame, ProjectGUI* tab, const ProjectPtr& project,
                             DialogReader& reader, ShownTexts& texts)
    {
        StatusTip* tip = StatusTip::getInstance();
        ASSERT_TRUE(tip);
        QString part;
        for (const CompositionPtr& composition : project->getAllCompositions())
            if (part.isEmpty() && composition)
                part = composition->getCompositionName();
        tip->showMessageWarn(QCoreApplication::translate(
                                 "RailPlacement", "The rail has no free place for \"%1\": it stays where it was.")
                                 .arg(part));
        tip->showMessageWarn(QCoreApplication::translate(
            "RailPlacement", "The rail has no free place for the part: it stays where it was."));

        Designer* valuation = designerOfType(tab, Designer::DESIGNER_PRICE);
        ASSERT_TRUE(valuation);
        tab->setCurrentTab(valuation);
        QCoreApplication::processEvents();
        const QString folder = zoktest::sandboxRoot() + QStringLiteral("/translated-window-export");
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        window.scope.set(ExportDialog::directoryKey(Designer::DESIGNER_PRICE), folder);
        const int before = tip->getTipFrame()->messageCount();
        reader.setPlace(QStringLiteral("valuation export"));
        reader.accepted << QStringLiteral("ExportDialog");
        {
            ExportDialog dialog(valuation, frame);
            dialog.exec();
        }
        reader.accepted.removeAll(QStringLiteral("ExportDialog"));
        ZOK_TRY_VERIFY(tip->getTipFrame()->messageCount() > before, 10000);
        ZOK_TRY_VERIFY(BaseFile::getFilesToWriteInWorking().isEmpty(), 30000);
        ZOK_TRY_VERIFY(window.loadersIdle(), 30000);

        // The history stays open while the pointer rests on it; its width is its own, whatever the window's.
        TipFrame* history = tip->getTipFrame();
        // The history opens only over the active window (other test programs on the display may take the
        // activation): opened again, with the window activated, until it shows with every row.
        const auto shown = [&] {
            if (!history->isVisible()) {
                frame->activateWindow();
                history->showAll();
            }
            if (!history->isVisible() || history->isRevealing())
                return false;
            for (MessageTip* row : history->getMessages())
                if (!row->isVisible())
                    return false;
            QCursor::setPos(history->mapToGlobal(history->rect().center()));
            return true;
        };
        ZOK_TRY_VERIFY(shown(), 30000);
        texts.addWidgets(history, QStringLiteral("message history"), false);
        history->hide();
    }

    QByteArray savedService;
    // Destroyed after the window of the case: its texts are looked up until it is gone.
    Catalogue catalogue;
    std::unique_ptr<LanguageScope> scope;
    std::unique_ptr<LookupRecorder> lookups;
};

TEST_F(TranslatedWindowGl, polishWindowWithoutProject)
{
    walkWithoutProject(POLISH);
}

TEST_F(TranslatedWindowGl, germanWindowWithoutProject)
{
    walkWithoutProject(GERMAN);
}

TEST_F(TranslatedWindowGl, russianWindowWithoutProject)
{
    walkWithoutProject(RUSSIAN);
}

TEST_F(TranslatedWindowGl, polishWindowWithProject)
{
    walkWithProject(POLISH);
}

TEST_F(TranslatedWindowGl, germanWindowWithProject)
{
    walkWithProject(GERMAN);
}

TEST_F(TranslatedWindowGl, russianWindowWithProject)
{
    walkWithProject(RUSSIAN);
}

} // namespace
