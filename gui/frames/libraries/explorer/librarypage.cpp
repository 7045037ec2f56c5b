/*
 * Shows library items as a tree seen one level at a time, fills it with entries, branches and
 * private files, and tests its items against search phrases. The adding methods find or make the
 * branches, create the item and give it a picture through signalAddNewItem, whose slots init
 * connects, so a page has to be initialised before it is filled. Opening a branch moves the tree's
 * root index along with the path bar, whereas the results page expands groups of cloned items in
 * place. Searches use a cached list of items and folded texts, which treeGeneration and
 * orderGeneration mark as out of date.
 */
#include "librarypage.h"

#include "gui/frames/libraries/baselibraryframe.h"
#include "gui/frames/libraries/explorer/librariesexplorer.h"

#include "gui/widgets/librarytreewidgetitem.h"
#include "gui/widgets/pathwidget/pathitem.h"
#include "gui/widgets/pathwidget/pathwidget.h"
#include "gui/widgets/qtoverload/treewidgetonlabel.h"

#include "library/libraries/compositiondata.h"
#include "library/libraries/library.h"
#include "library/libraries/librarymanager.h"

#include "core/model/projects/composition.h"
#include "core/model/projects/parameters/parameter.h"
#include "core/model/projects/project.h"
#include "io/files/zokfile.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/system.h"
#include "system/utils/textcompare.h"

#include <QAction>
#include <QApplication>
#include <QBitArray>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>
#include <QVector>

#include <exception>

namespace Ui {

/// The page's form: the path bar above the level-up arrow, the tree and the open arrow.
class LibraryPage
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    ::PathWidget* pathWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QToolButton* toolButtonUp = nullptr;
    ::TreeWidgetOnLabel* treeWidget = nullptr;
    QToolButton* toolButtonDown = nullptr;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("LibraryPage"));
        form->resize(400, 300);
        form->setWindowTitle(QStringLiteral("Form"));

        verticalLayout = new QVBoxLayout(form);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(0);
        verticalLayout->setContentsMargins(0, 0, 0, 0);

        pathWidget = new ::PathWidget(form);
        pathWidget->setObjectName(QStringLiteral("pathWidget"));
        verticalLayout->addWidget(pathWidget);

        horizontalLayout = new QHBoxLayout();
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);

        const QSizePolicy arrowPolicy(QSizePolicy::Maximum, QSizePolicy::Expanding);

        toolButtonUp = new QToolButton(form);
        toolButtonUp->setObjectName(QStringLiteral("toolButtonUp"));
        toolButtonUp->setSizePolicy(arrowPolicy);
        toolButtonUp->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);\nmargin-top: 1;"));
        toolButtonUp->setAutoRaise(true);
        toolButtonUp->setArrowType(Qt::LeftArrow);
        toolButtonUp->setText(QString());
        toolButtonUp->setToolTip(QCoreApplication::translate("LibraryPage", "Level up"));
        horizontalLayout->addWidget(toolButtonUp);

        treeWidget = new ::TreeWidgetOnLabel(form);
        treeWidget->setObjectName(QStringLiteral("treeWidget"));
        treeWidget->setHeaderLabel(QStringLiteral("1"));
        // Expanding is off because a branch is opened by making it the root of the view; setType
        // turns it on for the results page.
        treeWidget->setItemsExpandable(false);
        treeWidget->setExpandsOnDoubleClick(false);
        treeWidget->header()->setVisible(false);
        treeWidget->header()->setCascadingSectionResizes(true);
        treeWidget->header()->setMinimumSectionSize(5);
        horizontalLayout->addWidget(treeWidget);

        toolButtonDown = new QToolButton(form);
        toolButtonDown->setObjectName(QStringLiteral("toolButtonDown"));
        toolButtonDown->setSizePolicy(arrowPolicy);
        toolButtonDown->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
        toolButtonDown->setAutoRaise(true);
        toolButtonDown->setArrowType(Qt::RightArrow);
        toolButtonDown->setText(QString());
        horizontalLayout->addWidget(toolButtonDown);

        verticalLayout->addLayout(horizontalLayout);

        // Binds slots named after an object and its signal, such as on_toolButtonUp_released, so
        // it has to come after all widgets are created and named. Renaming an object breaks its
        // connection without a compile error.
        QMetaObject::connectSlotsByName(form);
    }
};

} // namespace Ui

namespace {

// A path that begins with this text counts as having no group, and its item goes to the top level.
// It is compared as data, so it must equal the text in the path exactly.
const QString NO_GROUP_NAME = QStringLiteral("Nie wprowadzono nazwy grupy");
const QString KEYWORDS_KEY = QStringLiteral("keywords");

// One counter for all pages, raised by each cloneMatched call until resetCloneMatchedCallCount
// sets it back.
int cloneMatchedCalls = 0;

// Null when the item has no entry, as with branches and private files, because the empty QVariant
// converts to an empty pointer.
std::shared_ptr<CompositionData> entryOf(const QTreeWidgetItem* item)
{
    return item->data(0, LibraryPage::EntryRole).value<std::shared_ptr<CompositionData>>();
}

// Says that the role is set, not that the pointer in it is non-null, so updateCompositionNameMode
// tests the entry as well.
bool hasEntry(const QTreeWidgetItem* item)
{
    return item->data(0, LibraryPage::EntryRole).isValid();
}

// Makes ".ABC" and "abc" both "abc", to be compared with a suffix from QFileInfo, which comes
// without the dot.
QString withoutDot(QString extension)
{
    if (extension.startsWith(QLatin1Char('.')))
        extension.remove(0, 1);
    return extension.toLower();
}

inline ushort asciiLower(ushort c)
{
    return (c >= 'A' && c <= 'Z') ? ushort(c - 'A' + 'a') : c;
}

/// The text holds the needle, ASCII letters compared without case; the needle is in lower case.
bool asciiContains(const QString& text, const QString& lowerNeedle)
{
    // The variable last is the final position at which the needle still fits: for "Relay" and
    // "lay" it is 5 - 3 = 2, where the match is found. A needle longer than the text makes it
    // negative and the loop does not run; an empty needle matches at once. Only the text is
    // lowered while comparing, hence the demand on the needle.
    const int n = lowerNeedle.size();
    const int last = text.size() - n;
    const ushort* hay = reinterpret_cast<const ushort*>(text.constData());
    const ushort* needle = reinterpret_cast<const ushort*>(lowerNeedle.constData());
    for (int i = 0; i <= last; ++i) {
        int j = 0;
        while (j < n && asciiLower(hay[i + j]) == needle[j])
            ++j;
        if (j == n)
            return true;
    }
    return false;
}

/// containsAllWords for trimmed, non-empty words; asciiLowerWords: the same words in lower case when
/// all of them are ASCII, else empty. ASCII texts are then searched without case folding tables.
bool containsAllWords(const QString& text, const QStringList& words, const QStringList& asciiLowerWords)
{
    // The fast route needs both sides in ASCII; one character from 0x80 up in the text sends the
    // original words through Qt's own comparison. With no words both lists are empty and the
    // answer is true, which containParameter rules out before calling.
    bool ascii = !asciiLowerWords.isEmpty();
    if (ascii)
        for (const QChar c : text)
            if (c.unicode() >= 0x80) {
                ascii = false;
                break;
            }
    if (!ascii) {
        for (const QString& word : words)
            if (!text.contains(word, Qt::CaseInsensitive))
                return false;
        return true;
    }
    for (const QString& word : asciiLowerWords)
        if (!asciiContains(text, word))
            return false;
    return true;
}

/// The picture of a 3D entry from its library's thumbnail, read and decoded on first use and then
/// kept; copies of the icon share it. Without the library manager (gone) the picture is empty.
class LibraryThumbnailEngine : public QIconEngine
{
public:
    LibraryThumbnailEngine(LibraryManager* manager, std::shared_ptr<CompositionData> entry, QSize size)
        : manager(manager), entry(std::move(entry)), size(size)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        decoded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& wanted, QIcon::Mode mode, QIcon::State state) override
    {
        return decoded().pixmap(wanted, mode, state);
    }
    QSize actualSize(const QSize& wanted, QIcon::Mode mode, QIcon::State state) override
    {
        return decoded().actualSize(wanted, mode, state);
    }
    // A copy made before the first use keeps the manager and entry and decodes for itself; one
    // made later starts with the finished icon.
    QIconEngine* clone() const override { return new LibraryThumbnailEngine(*this); }
    QString key() const override { return QStringLiteral("LibraryThumbnailEngine"); }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override
    {
        // Asking for sizes may be the first use and then has to decode, although Qt declares this
        // method const.
        return const_cast<LibraryThumbnailEngine*>(this)->decoded().availableSizes(mode, state);
    }
    void virtual_hook(int id, void* data) override
    {
        // QIcon::isNull ends up here, so even asking whether the icon is empty reads the
        // thumbnail.
        if (id == QIconEngine::IsNullHook) {
            *static_cast<bool*>(data) = decoded().isNull();
            return;
        }
        QIconEngine::virtual_hook(id, data);
    }

private:
    const QIcon& decoded()
    {
        // The flag is set before reading, so a missing thumbnail is not requested again and simply
        // leaves an empty icon. The manager and entry are released afterwards, since nothing needs
        // them once the icon is kept.
        if (!done) {
            done = true;
            if (manager && entry)
                icon = BaseLibraryFrame::buildIconFromImage(manager->getCompositionThumbnailFromLibrary(entry, -1),
                                                            size.width(), size.height());
            manager.clear();
            entry.reset();
        }
        return icon;
    }

    // QPointer turns null by itself when the manager is destroyed, so an icon that outlives it
    // does not follow a dangling pointer.
    QPointer<LibraryManager> manager;
    std::shared_ptr<CompositionData> entry;
    QSize size;
    bool done = false;
    QIcon icon;
};

} // namespace

LibraryPage::LibraryPage(QWidget* parent) : QWidget(parent), ui(new Ui::LibraryPage)
{
    ui->setupUi(this);
    // The parameter key and the provider index are read once for the life of the page, whereas the
    // setting for hidden entries is read again in slotSettingsChange.
    serialNumberKey = Parameter::getSerialNumberParameterKey();
    distinctionHiddenComposition =
        Settings::getInstance()->getValue(QStringLiteral("Library/Show distinction hidden composition")).toBool();
    providerIndex = System::getCurrentProviderListIndex();
    // Focus given to the page goes to its tree; the explorer relies on this when it calls setFocus
    // on a page after changing tabs.
    setFocusProxy(ui->treeWidget);
    connect(ui->treeWidget, &TreeWidgetOnLabel::signalKeyPress, this, &LibraryPage::slotTreeWidgetKeyPress);
}

LibraryPage::~LibraryPage()
{
    delete ui;
}

void LibraryPage::init(LibrariesExplorer* explorer)
{
    // Stored before the rest, because iconSize and elideMode below ask the explorer and would
    // otherwise use their fallbacks.
    this->explorer = explorer;
    ui->toolButtonUp->hide();
    ui->toolButtonDown->hide();

    TreeWidgetOnLabel* tree = ui->treeWidget;
    tree->setSelectionBehavior(QAbstractItemView::SelectItems);
    tree->setIconSize(iconSize());
    tree->setItemsExpandable(isFound());
    tree->setRootIsDecorated(false);
    tree->setSortingEnabled(false);
    tree->header()->setVisible(false);
    tree->setColumnCount(2);
    tree->header()->setDefaultSectionSize(50);
    tree->setDragEnabled(true);
    tree->setDropIndicatorShown(true);
    tree->setIndentation(0);
    tree->header()->setStretchLastSection(false);
    // Column 0 takes the free width for picture and title, and column 1 is only as wide as the
    // arrow button of a group item.
    tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tree->setTextElideMode(elideMode());
    tree->setWordWrap(true);

    connect(tree, &QTreeWidget::currentItemChanged, this, &LibraryPage::currentItemChange, Qt::UniqueConnection);
    connect(tree, &TreeWidgetOnLabel::signalLabelPress, this, &LibraryPage::on_treeWidget_itemClicked,
            Qt::UniqueConnection);
    // Direct connections are required: the slots receive a reference to the emitter's local image
    // or icon, and lazyPicture is raised only during the emit, so the slot has to finish before
    // emit returns.
    connect(this, qOverload<LibraryTreeWidgetItem*, QImage&>(&LibraryPage::signalAddNewItem), this,
            qOverload<LibraryTreeWidgetItem*, QImage&>(&LibraryPage::slotSetDataForNewItem),
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
    connect(this, qOverload<LibraryTreeWidgetItem*, QIcon&>(&LibraryPage::signalAddNewItem), this,
            qOverload<LibraryTreeWidgetItem*, QIcon&>(&LibraryPage::slotSetDataForNewItem),
            Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection));
}

void LibraryPage::setType(int type)
{
    pageType = type;
    // The explorer calls init first, when the kind of page is not yet set, so expanding is allowed
    // here for the results page. The path bar goes because that page never changes its root.
    if (isFound()) {
        ui->pathWidget->hide();
        ui->treeWidget->setItemsExpandable(true);
    }
}

void LibraryPage::setLibrary(std::shared_ptr<Library> library)
{
    this->library = std::move(library);
}

// ---- what the page reads from the explorer

QSize LibraryPage::iconSize() const
{
    // The fallbacks here and in the readers below serve a page without an explorer: 40 by 40
    // pictures, name mode 0, a search in titles only and no library manager.
    return explorer ? explorer->getIconSize() : QSize(40, 40);
}

int LibraryPage::nameMode() const
{
    return explorer ? explorer->getNameMode() : 0;
}

int LibraryPage::searchModes() const
{
    return explorer ? explorer->getCurrentSearchMode() : 1;
}

Qt::TextElideMode LibraryPage::elideMode() const
{
    return explorer ? explorer->getTreeElideMode() : Qt::ElideLeft;
}

LibraryManager* LibraryPage::libraryManager() const
{
    return explorer ? explorer->getLibraryManager() : nullptr;
}

TreeWidgetOnLabel* LibraryPage::getTreeWidget() const
{
    return ui->treeWidget;
}

PathWidget* LibraryPage::getPathWidget() const
{
    return ui->pathWidget;
}

QToolButton* LibraryPage::getToolButtonUp() const
{
    return ui->toolButtonUp;
}

QToolButton* LibraryPage::getToolButtonDown() const
{
    return ui->toolButtonDown;
}

// ---- branches

LibraryTreeWidgetItem* LibraryPage::newBranchItem(QTreeWidgetItem* parent, const QString& text)
{
    LibraryTreeWidgetItem* item =
        parent ? new LibraryTreeWidgetItem(parent, BranchType) : new LibraryTreeWidgetItem(ui->treeWidget, BranchType);
    item->setText(0, text);
    // The null image goes through the same signal as an entry's picture, so the slot registers the
    // branch with an empty picture size.
    QImage none;
    emit signalAddNewItem(item, none);
    return item;
}

LibraryTreeWidgetItem* LibraryPage::createLibraryBranch(std::shared_ptr<Library> library)
{
    if (!library)
        return nullptr;
    const QString name = library->getTranslateName();
    TreeWidgetOnLabel* tree = ui->treeWidget;
    // Branches are told apart by translated name alone, so two libraries of the same name share a
    // branch, which keeps the priority of the first. That priority is carried over to result
    // groups and decides where scrollToTopLevelItem goes.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        if (top->text(0) == name)
            return static_cast<LibraryTreeWidgetItem*>(top);
    }
    LibraryTreeWidgetItem* branch = newBranchItem(nullptr, name);
    branch->setData(0, OrderRole, library->getPriority());
    return branch;
}

LibraryTreeWidgetItem* LibraryPage::createLibraryBranch(QStringList path, bool& created)
{
    // Trailing empty names are cut, so {"Relays", "24 V", "", ""} becomes {"Relays", "24 V"}; an
    // empty name in the middle stays and makes a branch without a title. A null result tells the
    // caller to put the item at the top level.
    while (!path.isEmpty() && path.last().isEmpty())
        path.removeLast();
    if (path.isEmpty() || path.first() == NO_GROUP_NAME)
        return nullptr;

    const QString first = path.takeFirst();
    QTreeWidgetItem* top = nullptr;
    TreeWidgetOnLabel* tree = ui->treeWidget;
    for (int i = 0; i < tree->topLevelItemCount() && !top; ++i)
        if (tree->topLevelItem(i)->text(0) == first)
            top = tree->topLevelItem(i);
    if (!top) {
        top = newBranchItem(nullptr, first);
        // Set for a new top-level branch only, and never set back to false, so the caller has to
        // initialise it.
        created = true;
    }
    return createLibraryBranch(path, top);
}

LibraryTreeWidgetItem* LibraryPage::createLibraryBranch(QStringList path, QTreeWidgetItem* parent)
{
    // Goes down one level per name, reusing a child with that title and making the missing ones.
    // With a null parent the first name is looked up among the top-level items. An empty path
    // gives the parent back, null included.
    QTreeWidgetItem* current = parent;
    for (const QString& element : path) {
        QTreeWidgetItem* next = nullptr;
        const int count = current ? current->childCount() : ui->treeWidget->topLevelItemCount();
        for (int i = 0; i < count && !next; ++i) {
            QTreeWidgetItem* child = current ? current->child(i) : ui->treeWidget->topLevelItem(i);
            if (child->text(0) == element)
                next = child;
        }
        if (!next)
            next = newBranchItem(current, element);
        current = next;
    }
    return static_cast<LibraryTreeWidgetItem*>(current);
}

// ---- filling

LibraryTreeWidgetItem* LibraryPage::addItem(std::shared_ptr<CompositionData> entry)
{
    // Raised before any check, as in the other adding methods, so the cached items are not reused
    // even if creating the item stops halfway.
    ++treeGeneration;
    if (!entry)
        return nullptr;
    return createCompositionItem(nullptr, entry);
}

LibraryTreeWidgetItem* LibraryPage::addItem(std::shared_ptr<Library> library, std::shared_ptr<CompositionData> entry)
{
    if (!entry)
        return nullptr;
    return addItem(library, entry, entry->getTranslateHierarchy());
}

LibraryTreeWidgetItem* LibraryPage::addItem(std::shared_ptr<Library> library, std::shared_ptr<CompositionData> entry,
                                            QStringList path)
{
    ++treeGeneration;
    if (!entry)
        return nullptr;
    // A null library gives a null branch, and the path then starts at the top level.
    LibraryTreeWidgetItem* branch = createLibraryBranch(library);
    QTreeWidgetItem* parent = createLibraryBranch(path, branch);
    return createCompositionItem(parent, entry);
}

void LibraryPage::addItem(QStringList path)
{
    ++treeGeneration;
    bool created = false;
    createLibraryBranch(path, created);
}

LibraryTreeWidgetItem* LibraryPage::addItem(QStringList path, QFileInfo file)
{
    ++treeGeneration;
    try {
        // An exception costs this one file: both handlers fall through to the log line and null,
        // so the caller can go on with the next file.
        return createCompositionItemForPath(path, file);
    } catch (const std::exception&) {
    } catch (...) {
    }
    ZOK_LOG(
        EMessage::ERR,
        QStringLiteral("Problem z utworzeniem elementu drzewka biblioteki dla pliku: %1").arg(file.absoluteFilePath()));
    return nullptr;
}

void LibraryPage::addItem(QTreeWidgetItem* item)
{
    ++treeGeneration;
    if (item)
        ui->treeWidget->addTopLevelItem(item);
}

LibraryTreeWidgetItem* LibraryPage::addGroupItem(std::shared_ptr<Library> library,
                                                 std::shared_ptr<CompositionData> defaultEntry, QStringList path,
                                                 QString name)
{
    ++treeGeneration;
    if (!defaultEntry)
        return nullptr;
    LibraryTreeWidgetItem* branch = createLibraryBranch(library);
    QTreeWidgetItem* parent = createLibraryBranch(path, branch);
    return createGroupItem(parent, defaultEntry, name);
}

// ---- items

QString LibraryPage::entryTitle(const std::shared_ptr<CompositionData>& entry) const
{
    // Name mode 1 shows the text of the serial number parameter. An entry without the parameter,
    // or with an empty text in it, falls back to its translated name.
    if (nameMode() == 1) {
        if (std::shared_ptr<Parameter> number = entry->findParameter(serialNumberKey)) {
            const QString text = number->getShortContainDesc();
            if (!text.isEmpty())
                return text;
        }
    }
    return entry->getTranslateName();
}

LibraryTreeWidgetItem* LibraryPage::createCompositionItem(QTreeWidgetItem* parent,
                                                          std::shared_ptr<CompositionData> entry)
{
    LibraryTreeWidgetItem* item =
        parent ? new LibraryTreeWidgetItem(parent, EntryType) : new LibraryTreeWidgetItem(ui->treeWidget, EntryType);
    item->setText(0, entryTitle(entry));
    item->setData(0, EntryRole, QVariant::fromValue(entry));
    if (distinctionHiddenComposition && entry->isHide())
        item->setForeground(0, QBrush(Qt::blue));
    // setIcon may have deleted the item. After a false answer the pointer must not be touched, and
    // the caller gets null.
    if (!setIcon(item, entry))
        return nullptr;
    return item;
}

LibraryTreeWidgetItem* LibraryPage::createGroupItem(QTreeWidgetItem* parent,
                                                    std::shared_ptr<CompositionData> defaultEntry, const QString& name)
{
    // The group has the type of an entry and carries the default entry, so collectLowLevelItems
    // lists it in addition to its children.
    LibraryTreeWidgetItem* item =
        parent ? new LibraryTreeWidgetItem(parent, EntryType) : new LibraryTreeWidgetItem(ui->treeWidget, EntryType);
    item->setText(0, name);
    item->setData(0, EntryRole, QVariant::fromValue(defaultEntry));
    if (!setIcon(item, defaultEntry))
        return nullptr;

    // Made only once setIcon has kept the item, so no button is left behind for a deleted one.
    auto* button = new QToolButton(ui->treeWidget);
    button->setAutoRaise(true);
    button->setArrowType(Qt::RightArrow);
    // Lets slotReleasedToolButtonItem find the item from the button. The map holds bare pointers,
    // so its entry has to go when the item goes, as clear and removeWithEmptyAncestors see to.
    groupButtons.insert(button, item);
    connect(button, &QToolButton::released, this, &LibraryPage::slotReleasedToolButtonItem);
    ui->treeWidget->setItemWidget(item, 1, button);
    return item;
}

LibraryTreeWidgetItem* LibraryPage::createCompositionItemForPath(const QStringList& path, const QFileInfo& file)
{
    const QString suffix = file.suffix().toLower();
    const QString filePath = file.absoluteFilePath();
    int type = 0;
    QImage thumbnail;
    // The suffix chooses the reader, the item type and the role that holds the path. An unreadable
    // or unsupported file returns from this block with null.
    if (suffix == withoutDot(ZOKFile::getCompositionExtension())) {
        std::shared_ptr<CompositionHeaderData> header;
        CUID cuid;
        if (!Composition::readCompositionDataFromPath(filePath, header, cuid)) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Problem z odczytem danych z pliku kompozycji: %1").arg(filePath));
            return nullptr;
        }
        LibraryManager::addPrivateCuid(cuid);
        // The header is checked even after a successful read; without one the thumbnail stays null
        // and the item gets no picture.
        if (header)
            thumbnail = header->thumbnail;
        type = CompositionFileType;
    } else if (suffix == withoutDot(ZOKFile::getProjectExtension())) {
        std::shared_ptr<ProjectHeaderData> header;
        if (!Project::readProjectDataFromPath(filePath, header)) {
            ZOK_LOG(EMessage::ERR, QStringLiteral("Problem z odczytem danych z pliku kompozycji: %1").arg(filePath));
            return nullptr;
        }
        // "<name>.<uuid>.<extension>": a file named without the UUID part registers nothing.
        const QUuid uuid(file.completeSuffix().split(QLatin1Char('.')).first());
        if (!uuid.isNull())
            LibraryManager::addPrivateUuid(uuid);
        if (header)
            thumbnail = header->thumbnail;
        type = ProjectFileType;
    } else {
        ZOK_LOG(EMessage::ERR, QStringLiteral("Nie wspierany format pliku biblioteki: %1").arg(filePath));
        return nullptr;
    }

    // The branches are made only for a readable file, so a folder of bad files leaves no empty branch.
    bool created = false;
    QTreeWidgetItem* parent = createLibraryBranch(path, created);
    LibraryTreeWidgetItem* item =
        parent ? new LibraryTreeWidgetItem(parent, type) : new LibraryTreeWidgetItem(ui->treeWidget, type);
    // baseName ends at the first dot, so "Box.UUID.ext" is shown as "Box". Two files can share
    // that title, and the full path stored below tells them apart.
    item->setText(0, file.baseName());
    item->setData(0, type == CompositionFileType ? CompositionFileRole : ProjectFileRole, filePath);
    emit signalAddNewItem(item, thumbnail);
    return item;
}

// Tries the sources for a 3D picture in turn: the built-in one for the page's provider, the
// built-in one for provider 0, the library thumbnail read on demand, and last an immediate read.
// With provider 3 and a CUID written X the names are ":/lib/3DX3.png" and ":/lib/3DX0.png". A 3D
// item is kept without a picture too; on other pages the item may be deleted, and then the answer
// is false.
bool LibraryPage::setIcon(LibraryTreeWidgetItem* item, std::shared_ptr<CompositionData> entry)
{
    const QString cuid = entry->getCUID().asString();
    if (isModel3D()) {
        // The call of arg with three texts fills all places in one pass, so a percent sign inside
        // the CUID text is not taken for another place.
        const QString pattern = QStringLiteral(":/%1/3D%2%3.png");
        QString resource = pattern.arg(QStringLiteral("lib"), cuid, QString::number(providerIndex));
        bool found = QFile::exists(resource);
        if (!found && providerIndex != 0) {
            resource = pattern.arg(QStringLiteral("lib"), cuid, QStringLiteral("0"));
            found = QFile::exists(resource);
        }
        LibraryManager* manager = libraryManager();
        if (found) {
            QIcon icon(resource);
            emit signalAddNewItem(item, icon);
        } else if (manager && entry->getCompositionThumbnailSize() > 0) {
            // The library thumbnail is read and decoded when the picture is first needed (shown,
            // copied into a drag, asked whether it is empty); a tree of thousands of entries shows
            // only one level at a time.
            const QSize size = iconSize();
            QIcon icon(new LibraryThumbnailEngine(manager, entry, size));
            // Raised for this one emit; the connection is direct, so the slot has already run when
            // the flag is lowered.
            lazyPicture = true;
            emit signalAddNewItem(item, icon);
            lazyPicture = false;
        } else {
            QImage image;
            if (manager)
                image = manager->getCompositionThumbnailFromLibrary(entry, -1);
            emit signalAddNewItem(item, image);
        }
        return true;
    }

    const QString resource =
        QStringLiteral(":/%1/electric%2%3.png").arg(QStringLiteral("lib"), cuid, QStringLiteral("0"));
    if (QFile::exists(resource)) {
        QIcon icon(resource);
        emit signalAddNewItem(item, icon);
        return true;
    }
    QImage image;
    if (LibraryManager* manager = libraryManager())
        image = manager->getElectricThumbnailFromLibrary(entry);
    // An entry without a symbol is not kept under a branch and goes together with the branches it
    // leaves empty. An item at the top level has no parent and stays without a picture.
    if (image.isNull() && item->parent()) {
        removeWithEmptyAncestors(item);
        return false;
    }
    emit signalAddNewItem(item, image);
    return true;
}

void LibraryPage::removeWithEmptyAncestors(QTreeWidgetItem* item)
{
    TreeWidgetOnLabel* tree = ui->treeWidget;
    // Climbs as long as the parent is left empty. If a library branch holds only Relays and Relays
    // only this item, all three are deleted; if Relays has another child, the loop stops after the
    // item. Detaching comes first, so childCount no longer includes the item about to go.
    while (item) {
        QTreeWidgetItem* parent = item->parent();
        if (parent)
            parent->removeChild(item);
        else
            tree->takeTopLevelItem(tree->indexOfTopLevelItem(item));
        // Entries for the item are dropped before it is deleted, or a later press on the button
        // would open a dead pointer.
        for (auto it = groupButtons.begin(); it != groupButtons.end();) {
            if (it.value() == item)
                it = groupButtons.erase(it);
            else
                ++it;
        }
        delete item;
        item = (parent && parent->childCount() == 0) ? parent : nullptr;
    }
}

bool LibraryPage::hasIcon(std::shared_ptr<CompositionData> entry) const
{
    if (!entry)
        return false;
    // Only built-in pictures count here, for the page's provider or provider 0; a thumbnail stored
    // in the library does not make the answer true.
    if (isModel3D()) {
        const QString cuid = entry->getCUID().asString();
        const QString pattern = QStringLiteral(":/%1/3D%2%3.png");
        return QFile::exists(pattern.arg(QStringLiteral("lib"), cuid, QString::number(providerIndex))) ||
               QFile::exists(pattern.arg(QStringLiteral("lib"), cuid, QStringLiteral("0")));
    }
    return entry->isContainElectricSymbol();
}

void LibraryPage::slotSetDataForNewItem(LibraryTreeWidgetItem* item, QImage& image)
{
    if (!item)
        return;
    if (image.isNull()) {
        TreeWidgetOnLabel::setItemParameter(item, QSize());
        return;
    }
    const QSize size = iconSize();
    item->setIcon(0, BaseLibraryFrame::buildIconFromImage(image, size.width(), size.height()));
    TreeWidgetOnLabel::setItemParameter(item, size);
}

void LibraryPage::slotSetDataForNewItem(LibraryTreeWidgetItem* item, QIcon& icon)
{
    if (!item)
        return;
    // A picture read on first use is taken as it is: asking it whether it is empty would read it now.
    if (!lazyPicture && icon.isNull()) {
        TreeWidgetOnLabel::setItemParameter(item, QSize());
        return;
    }
    item->setIcon(0, icon);
    TreeWidgetOnLabel::setItemParameter(item, iconSize());
}

void LibraryPage::updateCompositionNameMode()
{
    // Titles are part of the cached search texts, so changing them has to put the cache out of
    // date just as a new item does.
    ++treeGeneration;
    updateCompositionNameMode(ui->treeWidget->invisibleRootItem());
}

void LibraryPage::updateCompositionNameMode(QTreeWidgetItem* item)
{
    // Only childless items are renamed. A group with children keeps the name given to
    // addGroupItem, and private files carry no entry, so their titles stay too.
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (child->childCount() > 0) {
            updateCompositionNameMode(child);
        } else if (hasEntry(child)) {
            if (const std::shared_ptr<CompositionData> entry = entryOf(child))
                child->setText(0, entryTitle(entry));
        }
    }
}

void LibraryPage::initCreatedLibrary()
{
    // Null stands for the root, so the path bar gets a first crumb offering the top-level
    // branches.
    addPath(nullptr);
}

void LibraryPage::clear()
{
    // The cached item list still holds pointers that die with the tree, and the raised generation
    // keeps it from being used. The maps are emptied for the same reason, and the root and path
    // bar return to the top because the branch they showed is gone.
    ++treeGeneration;
    signedItems.clear();
    resultButtons.clear();
    groupButtons.clear();
    ui->treeWidget->clear();
    ui->treeWidget->setRootIndex(QModelIndex());
    ui->pathWidget->clear();
    if (!isFound())
        updateLevelUpButton();
}

bool LibraryPage::isEmpty() const
{
    return ui->treeWidget->topLevelItemCount() == 0;
}

void LibraryPage::sortItems()
{
    // Only the order changes, so the folded search texts can be kept. Raising treeGeneration here
    // would make the next search fold them all again.
    ++orderGeneration;
    ui->treeWidget->sortItems(0, Qt::AscendingOrder);
}

QTreeWidgetItem* LibraryPage::getCurrentItem() const
{
    return ui->treeWidget->currentItem();
}

void LibraryPage::hideLabelForce()
{
    ui->treeWidget->hideLabelForce();
}

QList<LibraryTreeWidgetItem*> LibraryPage::getLowLevelItems(QTreeWidgetItem* item)
{
    QList<LibraryTreeWidgetItem*> result;
    if (item)
        collectLowLevelItems(item, result);
    return result;
}

void LibraryPage::collectLowLevelItems(QTreeWidgetItem* item, QList<LibraryTreeWidgetItem*>& result)
{
    // Childless items count when they are entries or files, which leaves out empty branches. An
    // entry with children is listed before them, and removeSigned depends on this order of parents
    // first.
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (child->childCount() == 0) {
            const int type = child->type();
            if (type == EntryType || type == CompositionFileType || type == ProjectFileType || hasEntry(child))
                result.append(static_cast<LibraryTreeWidgetItem*>(child));
        } else {
            if (child->type() == EntryType)
                result.append(static_cast<LibraryTreeWidgetItem*>(child));
            collectLowLevelItems(child, result);
        }
    }
}

QList<QTreeWidgetItem*> LibraryPage::getLibraryItemsCopy(QString libraryName)
{
    QList<QTreeWidgetItem*> copies;
    TreeWidgetOnLabel* tree = ui->treeWidget;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        if (top->text(0) != libraryName)
            continue;
        for (LibraryTreeWidgetItem* item : getLowLevelItems(top)) {
            // Private files have no entry and are passed over.
            const std::shared_ptr<CompositionData> entry = entryOf(item);
            if (!entry)
                continue;
            // The copy has a layout of its own: picture and entry in column 0, and in column 1 the
            // stored name, not the translated title shown in the tree.
            auto* copy = new QTreeWidgetItem(0);
            copy->setIcon(0, item->icon(0));
            copy->setText(1, entry->getname());
            copy->setData(0, Qt::UserRole, QVariant::fromValue(entry));
            copies.append(copy);
        }
    }
    return copies;
}

void LibraryPage::slotSettingsChange()
{
    ui->treeWidget->setTextElideMode(elideMode());
    distinctionHiddenComposition =
        Settings::getInstance()->getValue(QStringLiteral("Library/Show distinction hidden composition")).toBool();
}

// ---- navigation

void LibraryPage::setRoot(QTreeWidgetItem* item)
{
    // Serves a crumb already in the path bar, so unlike openTreeWidgetItem it adds none; null goes
    // back to the top. The selection and current item are dropped because they may belong to a
    // level that is no longer shown.
    TreeWidgetOnLabel* tree = ui->treeWidget;
    tree->setRootIndex(item ? tree->getItemModelIndex(item) : QModelIndex());
    tree->clearSelection();
    tree->setCurrentItem(nullptr);
    updateLevelUpButton();
}

void LibraryPage::updateLevelUpButton()
{
    ui->toolButtonUp->setVisible(ui->treeWidget->rootIndex().isValid());
}

void LibraryPage::updateMoveButtons()
{
    if (isFound())
        return;
    // With a current item the arrow depends on whether that item has a parent; without one it
    // depends on whether the view has moved below the top level.
    if (QTreeWidgetItem* current = ui->treeWidget->currentItem())
        ui->toolButtonUp->setVisible(current->parent() != nullptr);
    else
        updateLevelUpButton();
}

void LibraryPage::addPath(QTreeWidgetItem* item)
{
    QList<QAction*> actions;
    const int count = item ? item->childCount() : ui->treeWidget->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* child = item ? item->child(i) : ui->treeWidget->topLevelItem(i);
        // Leaves cannot be opened, so they get no action.
        if (child->childCount() == 0)
            continue;
        auto* action = new QAction(child->icon(0), child->text(0), this);
        // The item travels as a bare pointer and is good only while the tree keeps it; clear
        // therefore empties the path bar along with the tree.
        action->setData(QVariant::fromValue(static_cast<void*>(child)));
        actions.append(action);
    }
    ui->pathWidget->addPath(item, actions);
    // The actions live as long as their crumb.
    if (!ui->pathWidget->getItems().isEmpty())
        for (QAction* action : actions)
            action->setParent(ui->pathWidget->getItems().last());
}

void LibraryPage::openTreeWidgetItem(QTreeWidgetItem* item)
{
    if (!item || item->childCount() == 0)
        return;
    if (isFound()) {
        item->setExpanded(true);
        return;
    }
    TreeWidgetOnLabel* tree = ui->treeWidget;
    // The root and the path bar change together, one crumb for each level opened, or the bar would
    // show another place than the tree.
    tree->setRootIndex(tree->getItemModelIndex(item));
    addPath(item);
    tree->clearSelection();
    tree->setCurrentItem(nullptr);
    updateLevelUpButton();
}

// Also receives signalLabelPress, connected in init, so a press on the label acts as a click on
// the item. A leaf only becomes current, while a branch is opened or, on the results page,
// toggled.
void LibraryPage::on_treeWidget_itemClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    if (!item)
        return;
    if (item->childCount() == 0) {
        ui->treeWidget->setCurrentItem(item);
        return;
    }
    if (isFound())
        item->setExpanded(!item->isExpanded());
    else
        openTreeWidgetItem(item);
}

void LibraryPage::on_toolButtonUp_released()
{
    if (isFound())
        return;
    TreeWidgetOnLabel* tree = ui->treeWidget;
    const QModelIndex root = tree->rootIndex();
    if (!root.isValid())
        return;
    tree->setRootIndex(root.parent());
    tree->clearSelection();
    // One crumb stands for one level, so each step up takes off the last. At the top level the
    // method has already returned, which leaves the root crumb in place.
    ui->pathWidget->removeLast();
    tree->setCurrentItem(nullptr);
    updateLevelUpButton();
}

void LibraryPage::on_toolButtonDown_released()
{
    openTreeWidgetItem(ui->treeWidget->currentItem());
}

void LibraryPage::on_treeWidget_itemSelectionChanged()
{
    updateMoveButtons();
}

void LibraryPage::on_pathWidget_releasedItem(QTreeWidgetItem* item)
{
    setRoot(item);
}

void LibraryPage::on_pathWidget_releasedChildItem(QTreeWidgetItem* item)
{
    openTreeWidgetItem(item);
}

void LibraryPage::on_pathWidget_releasedAction(QAction* action)
{
    if (!action)
        return;
    auto* item = static_cast<QTreeWidgetItem*>(action->data().value<void*>());
    if (!item)
        return;
    on_pathWidget_releasedChildItem(item);
}

void LibraryPage::slotReleasedToolButtonItem()
{
    // Works only when called through a signal, since sender gives the button. A button whose item
    // has been removed is no longer in the map and is ignored.
    auto* button = qobject_cast<QToolButton*>(sender());
    const auto it = groupButtons.constFind(button);
    if (it == groupButtons.constEnd())
        return;
    openTreeWidgetItem(it.value());
}

void LibraryPage::slotTreeWidgetKeyPress(int key)
{
    const Qt::KeyboardModifiers modifiers = QApplication::keyboardModifiers();
    QTreeWidgetItem* current = ui->treeWidget->currentItem();
    // Ctrl with an arrow changes the tab, while a plain arrow stays within the page. On the
    // results page left and right collapse and expand the current item instead of moving the root.
    switch (key) {
    case Qt::Key_Left:
        if (modifiers & Qt::ControlModifier) {
            if (explorer)
                explorer->moveLeft();
        } else if (isFound()) {
            if (current && current->childCount() > 0)
                current->setExpanded(false);
        } else {
            on_toolButtonUp_released();
        }
        break;
    case Qt::Key_Right:
        if (modifiers & Qt::ControlModifier) {
            if (explorer)
                explorer->moveRight();
        } else if (isFound()) {
            if (current && current->childCount() > 0)
                current->setExpanded(true);
        } else {
            openTreeWidgetItem(current);
        }
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // The explorer judges the current item of its current tab; without an explorer the item's
        // own type decides. Anything else is passed to openTreeWidgetItem, which does nothing for
        // a leaf. Shift is handed on with the drop request.
        const bool selected =
            explorer ? explorer->isCompositionSelected()
                     : current && (current->type() == EntryType || current->type() == CompositionFileType ||
                                   current->type() == ProjectFileType);
        if (selected)
            emit signalDropCurrentItemRequest(modifiers & Qt::ShiftModifier);
        else
            openTreeWidgetItem(current);
        break;
    }
    default:
        break;
    }
}

// ---- search

int LibraryPage::cloneMatchedCallCount()
{
    return cloneMatchedCalls;
}

void LibraryPage::resetCloneMatchedCallCount()
{
    cloneMatchedCalls = 0;
}

/// A search phrase split once for a whole pass over the items.
struct LibraryPage::SearchPhrase
{
    SearchPhrase(const QString& given, int tolerance, bool wholePhrase, int modes) : tolerance(tolerance), modes(modes)
    {
        // Case and diacritics play no part: the phrase and the texts are compared folded.
        const QString phrase = foldedForSearch(given);
        // The modes are bits: 1 searches titles, 2 keywords and 4 the catalogue number, so 5 means
        // titles and numbers. A list no mode asks for stays empty.
        if (modes & 1) {
            // Tolerant passes compare with the upper-case title words of prepareTitleWords, so the
            // phrase has to be in upper case too; the exact passes leave case to containsAllWords.
            // "relay 24v" stays one word as a whole phrase and otherwise becomes "relay" and
            // "24v".
            const QString text = tolerance > 0 ? phrase.toUpper() : phrase;
            const QStringList split =
                wholePhrase ? QStringList{text} : text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (const QString& word : split) {
                const QString trimmed = word.trimmed();
                if (!trimmed.isEmpty())
                    titleWords.append(trimmed);
            }
            // The list stays empty when a word is not ASCII, and that is the sign for
            // containsAllWords to take the slower route.
            if (tolerance <= 0 && isAscii(titleWords))
                for (const QString& word : titleWords)
                    asciiLowerTitleWords.append(word.toLower());
        }
        if (modes & (2 | 4)) {
            static const QRegularExpression space(QStringLiteral("\\s"));
            // Split whatever wholePhrase says. This makes the words equal in all passes of a
            // search, which lets updateParameterMatches reuse its answers.
            for (const QString& word : phrase.split(space)) {
                const QString trimmed = word.trimmed();
                if (!trimmed.isEmpty())
                    parameterWords.append(trimmed);
            }
            if (isAscii(parameterWords))
                for (const QString& word : parameterWords)
                    asciiLowerParameterWords.append(word.toLower());
        }
    }

    static bool isAscii(const QStringList& words)
    {
        for (const QString& word : words)
            for (const QChar c : word)
                if (c.unicode() >= 0x80)
                    return false;
        return true;
    }

    int tolerance;
    int modes;
    QStringList titleWords;               ///< trimmed, not empty; upper case for a positive tolerance
    QStringList asciiLowerTitleWords;     ///< tolerance 0: the title words in lower case when all are ASCII
    QStringList parameterWords;           ///< split at white space, trimmed, not empty
    QStringList asciiLowerParameterWords; ///< the same in lower case when all are ASCII
};

/// What an item is searched by, folded once while the tree's items and titles stay as they are; the
/// parts a pass does not need are prepared on its first use.
struct LibraryPage::SearchTexts
{
    QStringList titles; ///< searchTitles
    bool wordsReady = false;
    QVector<QStringList> upperTitleWords; ///< per title: its words in upper case, for the tolerant passes
    bool parametersReady = false;
    bool hasKeywords = false;
    bool hasNumber = false;
    QString keywords; ///< folded short description of the keywords parameter
    QString number;   ///< folded short description of the catalogue number
};

namespace {

/// Every upper-case search word is within the tolerance of the beginning of some title word.
bool tolerantTitleMatch(const QStringList& titleWords, const QStringList& words, int tolerance)
{
    // The order of words is free, and one title word may satisfy several search words. Comparison
    // starts at the beginning of a title word, whereas the exact passes find text anywhere in the
    // title.
    for (const QString& word : words) {
        bool satisfied = false;
        for (const QString& titleWord : titleWords)
            if (anchoredPrefixDistance(titleWord, word, tolerance) <= tolerance) {
                satisfied = true;
                break;
            }
        if (!satisfied)
            return false;
    }
    return true;
}

} // namespace

bool LibraryPage::contain(LibraryTreeWidgetItem* item, QString phrase, int tolerance, bool wholePhrase)
{
    if (!item)
        return false;
    // Prepares texts and phrase for this single item; a search over the tree goes through
    // matchingLowLevelItems and its cache. The -1 says that the parameter answer is not known and
    // has to be worked out.
    SearchTexts texts;
    texts.titles = searchTitles(item);
    return containPrepared(item, texts, SearchPhrase(phrase, tolerance, wholePhrase, searchModes()), -1);
}

QStringList LibraryPage::searchTitles(LibraryTreeWidgetItem* item)
{
    // The title as shown and, where the shown title is the entry's translated name, the name as the
    // library stores it: a Polish name is found in a German interface as well.
    const QString shown = item->text(0);
    QStringList titles{foldedForSearch(shown)};
    // The stored name is added only while the translated name is the title shown. An entry listed
    // under its serial number is thus searched by that number alone.
    if (const std::shared_ptr<CompositionData> entry = entryOf(item)) {
        const QString stored = entry->getname();
        if (stored != shown && entry->getTranslateName() == shown)
            titles << foldedForSearch(stored);
    }
    return titles;
}

void LibraryPage::prepareTitleWords(SearchTexts& texts)
{
    if (texts.wordsReady)
        return;
    texts.wordsReady = true;
    for (const QString& title : texts.titles) {
        // The title "Safety relay 24V" gives "SAFETY", "RELAY" and "24V", kept per title so that
        // words of two titles are not mixed.
        QStringList words;
        for (const QString& part : title.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString trimmed = part.trimmed();
            if (!trimmed.isEmpty())
                words.append(trimmed);
        }
        texts.upperTitleWords.append(words);
    }
}

void LibraryPage::prepareParameterTexts(LibraryTreeWidgetItem* item, SearchTexts& texts) const
{
    if (texts.parametersReady)
        return;
    // Set before the entry is looked at, so an item without one is not examined again in the next
    // pass.
    texts.parametersReady = true;
    const std::shared_ptr<CompositionData> entry = entryOf(item);
    if (!entry)
        return;
    if (std::shared_ptr<Parameter> keywords = entry->findParameter(KEYWORDS_KEY)) {
        texts.hasKeywords = true;
        texts.keywords = foldedForSearch(keywords->getShortContainDesc());
    }
    if (std::shared_ptr<Parameter> number = entry->findParameter(serialNumberKey)) {
        texts.hasNumber = true;
        texts.number = foldedForSearch(number->getShortContainDesc());
    }
}

bool LibraryPage::containPrepared(LibraryTreeWidgetItem* item, SearchTexts& texts, const SearchPhrase& phrase,
                                  int parameterMatch)
{
    // One matching title is enough, and a title match spares the parameter test. The argument
    // parameterMatch is -1 when that test is still to be done, otherwise 0 or 1 as its known
    // answer.
    if (phrase.modes & 1) {
        if (phrase.tolerance <= 0) {
            for (const QString& title : texts.titles)
                if (containsAllWords(title, phrase.titleWords, phrase.asciiLowerTitleWords))
                    return true;
        } else {
            prepareTitleWords(texts);
            for (const QStringList& words : texts.upperTitleWords)
                if (tolerantTitleMatch(words, phrase.titleWords, phrase.tolerance))
                    return true;
        }
    }
    if (parameterMatch >= 0)
        return parameterMatch != 0;
    return containParameter(item, texts, phrase);
}

void LibraryPage::updateParameterMatches(const SearchPhrase& phrase)
{
    // Keywords and catalogue numbers do not depend on the tolerance or the whole-phrase flag, so the
    // passes of one search share one test per item.
    const int modes = phrase.modes & (2 | 4);
    // Bit i belongs to snapshotItems at i, so a new order makes the bits useless just as a changed
    // tree does. While items, modes and words stay the same, the later passes of a search return
    // here.
    if (parameterGeneration == snapshotGeneration && parameterOrder == snapshotOrder && parameterModes == modes &&
        parameterWords == phrase.parameterWords && parameterMatches.size() == snapshotItems.size())
        return;
    parameterGeneration = snapshotGeneration;
    parameterOrder = snapshotOrder;
    parameterModes = modes;
    parameterWords = phrase.parameterWords;
    parameterMatches = QBitArray(snapshotItems.size());
    for (int i = 0; i < snapshotItems.size(); ++i)
        if (containParameter(snapshotItems.at(i), snapshotTexts[size_t(i)], phrase))
            parameterMatches.setBit(i);
}

void LibraryPage::updateLowLevelSnapshot()
{
    // The passes of one search and the narrowing keystrokes walk the same items. Their folded texts
    // are kept while the items and titles stay as they are, a new order included: after a sort the
    // items are only walked again and take their texts along.
    if (snapshotGeneration == treeGeneration && snapshotOrder == orderGeneration)
        return;
    // True when only the order has changed. The old item pointers are then still alive and can
    // serve as keys; after a change of the tree they may be deleted, so nothing is taken from the
    // old list.
    const bool reordered = snapshotGeneration == treeGeneration;
    snapshotGeneration = treeGeneration;
    snapshotOrder = orderGeneration;
    QList<LibraryTreeWidgetItem*> items = getLowLevelItems(ui->treeWidget->invisibleRootItem());
    std::vector<SearchTexts> texts(size_t(items.size()));
    if (reordered) {
        QHash<const QTreeWidgetItem*, int> before;
        before.reserve(snapshotItems.size());
        for (int i = 0; i < snapshotItems.size(); ++i)
            before.insert(snapshotItems.at(i), i);
        for (int i = 0; i < items.size(); ++i) {
            const auto found = before.constFind(items.at(i));
            // Each item occurs once in the tree, so its texts can be moved instead of copied. When
            // A, B has become B, A, new place 0 takes the texts of old place 1.
            if (found != before.constEnd())
                texts[size_t(i)] = std::move(snapshotTexts[size_t(found.value())]);
            else
                texts[size_t(i)].titles = searchTitles(items.at(i));
        }
    } else {
        for (int i = 0; i < items.size(); ++i)
            texts[size_t(i)].titles = searchTitles(items.at(i));
    }
    // Replaced together, because one index has to mean the same item in both lists.
    snapshotItems = std::move(items);
    snapshotTexts = std::move(texts);
}

QList<LibraryTreeWidgetItem*> LibraryPage::matchingLowLevelItems(const SearchPhrase& phrase, bool matching)
{
    updateLowLevelSnapshot();
    // When parameters are not searched, 0 is passed below instead of -1, so containPrepared does
    // not look for them item by item.
    const bool parameters = (phrase.modes & (2 | 4)) && !phrase.parameterWords.isEmpty();
    if (parameters)
        updateParameterMatches(phrase);
    QList<LibraryTreeWidgetItem*> result;
    for (int i = 0; i < snapshotItems.size(); ++i) {
        const int parameterMatch = parameters ? int(parameterMatches.testBit(i)) : 0;
        // With matching set to false the same test yields the items to be taken out, which is what
        // signMismatched asks for.
        if (containPrepared(snapshotItems.at(i), snapshotTexts[size_t(i)], phrase, parameterMatch) == matching)
            result.append(snapshotItems.at(i));
    }
    return result;
}

bool LibraryPage::isContainParameter(LibraryTreeWidgetItem* item, QString phrase, int searchModes)
{
    if (!item)
        return false;
    // Masking the modes keeps titles out of this test, and an empty SearchTexts suffices because
    // the parameter texts are filled in on demand.
    SearchTexts texts;
    return containParameter(item, texts, SearchPhrase(phrase, 0, false, searchModes & (2 | 4)));
}

bool LibraryPage::containParameter(LibraryTreeWidgetItem* item, SearchTexts& texts, const SearchPhrase& phrase) const
{
    const int modes = phrase.modes;
    if (!(modes & (2 | 4)) || phrase.parameterWords.isEmpty())
        return false;
    // All words have to occur in the same parameter. With "relay" only in the keywords and "24"
    // only in the number, the phrase "relay 24" matches neither.
    prepareParameterTexts(item, texts);
    if ((modes & 2) && texts.hasKeywords &&
        containsAllWords(texts.keywords, phrase.parameterWords, phrase.asciiLowerParameterWords))
        return true;
    if ((modes & 4) && texts.hasNumber &&
        containsAllWords(texts.number, phrase.parameterWords, phrase.asciiLowerParameterWords))
        return true;
    return false;
}

QList<LibraryTreeWidgetItem*> LibraryPage::cloneMatched(QString phrase, int tolerance, bool wholePhrase)
{
    ++cloneMatchedCalls;
    QList<LibraryTreeWidgetItem*> groups;
    // The groups returned belong to no tree until addIFoundedItems puts them into the results
    // page, so the caller must pass them on. They are gathered per call, and two pages holding a
    // library of the same name give two groups.
    const SearchPhrase prepared(phrase, tolerance, wholePhrase, searchModes());
    for (LibraryTreeWidgetItem* item : matchingLowLevelItems(prepared, true))
        cloneItemToSearchResult(item, groups);
    return groups;
}

void LibraryPage::cloneItemToSearchResult(LibraryTreeWidgetItem* item, QList<LibraryTreeWidgetItem*>& groups)
{
    // Hidden items are left out of the results although they passed the match.
    if (!item || item->isHidden())
        return;
    QTreeWidgetItem* copy = item->clone();
    if (!copy)
        return;

    QStringList path;
    QTreeWidgetItem* top = nullptr;
    // Climbs to the top level, putting each title in front: an item under Vendor and then Relays
    // gets the group "Vendor" and the tool tip "Vendor/Relays". The variable top ends as the
    // outermost branch, or null for a top-level item.
    for (QTreeWidgetItem* ancestor = item->parent(); ancestor; ancestor = ancestor->parent()) {
        path.prepend(ancestor->text(0));
        top = ancestor;
    }
    const QString privateTitle = QStringLiteral("<%1>").arg(tr("Private library"));
    if (isPrivate())
        path.prepend(privateTitle);
    // A top-level item has no branch to name its group, so the library's name is used, or the
    // page's tool tip when no library was set. This also makes sure that path.first below has an
    // element.
    if (path.isEmpty())
        path.append(library ? library->getTranslateName() : toolTip());

    LibraryTreeWidgetItem* group = nullptr;
    for (LibraryTreeWidgetItem* candidate : groups)
        if (candidate->text(0) == path.first()) {
            group = candidate;
            break;
        }
    if (!group) {
        group = new LibraryTreeWidgetItem(BranchType);
        // The order given here decides which group scrollToTopLevelItem prefers: private results
        // get 5, a library branch passes on its priority, and items without a branch get 1050.
        if (isPrivate()) {
            group->setText(0, privateTitle);
            group->setData(0, OrderRole, 5);
        } else if (top) {
            group->setText(0, top->text(0));
            group->setData(0, OrderRole, top->data(0, OrderRole));
        } else {
            group->setText(0, path.first());
            group->setData(0, OrderRole, 1050);
        }
        groups.append(group);
    }
    group->addChild(copy);
    copy->setToolTip(0, path.join(QLatin1Char('/')));
    copy->setForeground(0, item->foreground(0));
}

void LibraryPage::addIFoundedItems(QList<LibraryTreeWidgetItem*> groups)
{
    ++treeGeneration;
    TreeWidgetOnLabel* tree = ui->treeWidget;
    for (LibraryTreeWidgetItem* group : groups) {
        if (!group)
            continue;
        // The group has to be in the tree before it can be given an item widget or be expanded,
        // since both work through the tree. From here on the tree owns it.
        tree->addTopLevelItem(group);
        auto* button = new QToolButton(tree);
        button->setAutoRaise(true);
        button->setText(group->text(0));
        button->setArrowType(Qt::DownArrow);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The title has moved to the button; left in the item it would be drawn beneath it.
        group->setText(0, QString());
        tree->setItemWidget(group, 0, button);
        connect(button, &QToolButton::released, this, &LibraryPage::slotTopLevelItemButtonRelease);
        resultButtons.insert(button, group);
        group->setExpanded(true);
    }
}

void LibraryPage::slotTopLevelItemButtonRelease()
{
    auto* button = qobject_cast<QToolButton*>(sender());
    const auto it = resultButtons.constFind(button);
    if (it == resultButtons.constEnd())
        return;
    QTreeWidgetItem* group = it.value();
    // The arrow is chosen from the state after toggling: down for an open group, right for a
    // closed one.
    group->setExpanded(!group->isExpanded());
    button->setArrowType(group->isExpanded() ? Qt::DownArrow : Qt::RightArrow);
}

void LibraryPage::on_treeWidget_itemCollapsed(QTreeWidgetItem* item)
{
    // Only top-level groups of the results page have such buttons, so other items leave at once.
    // The arrow is set here as well because a group can be collapsed from the keyboard, without
    // its button.
    if (!isFound() || !item || item->parent())
        return;
    for (auto it = resultButtons.constBegin(); it != resultButtons.constEnd(); ++it)
        if (it.value() == item)
            it.key()->setArrowType(Qt::RightArrow);
}

void LibraryPage::on_treeWidget_itemExpanded(QTreeWidgetItem* item)
{
    if (!isFound() || !item || item->parent())
        return;
    for (auto it = resultButtons.constBegin(); it != resultButtons.constEnd(); ++it)
        if (it.value() == item)
            it.key()->setArrowType(Qt::DownArrow);
}

bool LibraryPage::signMismatched(QString phrase, int tolerance, bool wholePhrase)
{
    const SearchPhrase prepared(phrase, tolerance, wholePhrase, searchModes());
    // The marks are bare pointers, so removeSigned has to use them before anything else changes
    // this tree.
    signedItems = matchingLowLevelItems(prepared, false);
    // The call above has refreshed snapshotItems, so the sizes can be compared. With 10 items
    // shown and 7 marked, 7 < 10 means some still match; with all 10 marked, or an empty page, the
    // answer is false and the explorer searches anew.
    return signedItems.size() < snapshotItems.size();
}

void LibraryPage::removeSigned()
{
    // The cached list still points to the items deleted below, so it has to be out of date before
    // the next search.
    ++treeGeneration;
    TreeWidgetOnLabel* tree = ui->treeWidget;
    // The marks are in depth-first order: going backwards takes out an item's marked descendants
    // before the item itself, so no mark outlives the item that held it.
    for (int i = signedItems.size() - 1; i >= 0; --i) {
        QTreeWidgetItem* item = signedItems.at(i);
        if (QTreeWidgetItem* parent = item->parent())
            parent->removeChild(item);
        else
            tree->takeTopLevelItem(tree->indexOfTopLevelItem(item));
        delete item;
    }
    signedItems.clear();

    // Groups that lost their last child go too, and their button entries first. Counting down
    // keeps the indexes still to be visited valid while items are taken out.
    for (int i = tree->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        if (top->childCount() > 0)
            continue;
        for (auto it = resultButtons.begin(); it != resultButtons.end();) {
            if (it.value() == top)
                it = resultButtons.erase(it);
            else
                ++it;
        }
        delete tree->takeTopLevelItem(i);
    }
}

void LibraryPage::scrollToTopLevelItem()
{
    TreeWidgetOnLabel* tree = ui->treeWidget;
    QTreeWidgetItem* best = nullptr;
    // Starts below zero so that a group without an order, which reads as 0, can still be chosen.
    // On a tie the first group wins: orders 5, 1050, 1050 give the second group.
    int bestOrder = -1;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        const int order = top->data(0, OrderRole).toInt();
        if (order > bestOrder) {
            bestOrder = order;
            best = top;
        }
    }
    if (best)
        tree->scrollToItem(best, QAbstractItemView::PositionAtTop);
}
