/*
 * Shows the private library folder as an editable tree and, on OK, first brings the folder on disk
 * into line with the tree, then saves the composition or group the panel was opened for. Entries
 * read from disk carry their old path, while text and position give the wanted one; LibrarySync
 * works from the difference. Until slotClose runs, renames, moves and removals exist only in the
 * tree. Saves may end after the panel is gone, so their paths wait in a static list, and group
 * writes report through a self-deleting object and the shared events object.
 */
#include "gui/toolbox/library/privatelibraryedit.h"

#include "ui_privatelibraryedit.h"

#include "core/model/compositiongroup.h"
#include "core/model/projects/composition.h"
#include "core/model/projects/switchboardproject.h"
#include "core/x/designer/designer.h"
#include "gui/toolbox/titlestyle.h"
#include "io/files/zokfile.h"
#include "system/logger/emessage.h"
#include "system/settings/settings.h"
#include "system/system.h"
#include "tools/thumbnailgenerator.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QUuid>

#include <algorithm>
#include <functional>

// Paths whose save was started and whose end has not been reported yet. The list is shared by all
// panels because a write can outlast the one that started it. Entries are matched by exact string,
// so the path reported back has to be the one appended.
QStringList PrivateLibraryEdit::waitingToSave;

namespace {

const QString kLibraryDirKey = QStringLiteral("Library.Private library dir");

// The default folder name is made once, when the library is loaded.
const QString& defaultFolderNameText()
{
    // Being static, the text can be returned by reference; it is translated at the first call, and
    // a later change of language does not alter it.
    static const QString text = QCoreApplication::translate("QApplication", "New group");
    return text;
}

// Visits a child before the child's own children, and not the start level itself, which is why
// forEachRemoved calls visit on the start entry separately. The loop goes by index, so a visitor
// must not add or remove entries at the level being walked.
void preorder(QTreeWidgetItem* level, const std::function<void(QTreeWidgetItem*)>& visit)
{
    for (int i = 0; i < level->childCount(); ++i) {
        QTreeWidgetItem* child = level->child(i);
        visit(child);
        preorder(child, visit);
    }
}

/// The entries of one type, in tree order.
QList<QTreeWidgetItem*> itemsOfType(QTreeWidget* tree, int type)
{
    QList<QTreeWidgetItem*> items;
    preorder(tree->invisibleRootItem(), [&](QTreeWidgetItem* item) {
        if (item->type() == type)
            items << item;
    });
    return items;
}

/// The text an entry had when the folder was read (empty for a new folder).
QString originalText(const QTreeWidgetItem* item)
{
    const QString stored = item->data(0, PrivLibTreeWidget::FileNameRole).toString();
    if (stored.isEmpty())
        return QString();
    switch (item->type()) {
    case PrivLibTreeWidget::CompositionItem:
        return stored.left(stored.size() - ZOKFile::getCompositionExtension().size());
    case PrivLibTreeWidget::CompositionGroupItem: {
        const QString identity = item->data(0, PrivLibTreeWidget::IdentityRole).toString();
        // For "Main.42.ykp" with the identity "42" the cut is 4 + 2 + 1 = 7 of 11 characters,
        // which leaves "Main". The extra 1 is the point before the identity and is not counted
        // when there is no identity.
        const int cut = ZOKFile::getProjectExtension().size() + (identity.isEmpty() ? 0 : identity.size() + 1);
        return stored.left(stored.size() - cut);
    }
    default:
        return stored;
    }
}

// Tells whether a text can stand as exactly one path component. A separator would let a name reach
// into another folder, and "." or ".." would name the folder itself or its parent.
bool isSafeComponent(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

/// The name an entry falls back to when its text cannot name a file.
QString fallbackName(const QTreeWidgetItem* item)
{
    // The name on disk comes first, so an entry with an unusable text goes back to its old name;
    // the generic names serve new entries and old names that are unusable themselves.
    const QString original = originalText(item);
    if (isSafeComponent(original))
        return original;
    if (item->type() == PrivLibTreeWidget::FolderItem)
        return defaultFolderNameText();
    return QCoreApplication::translate("PrivateLibraryEdit", "New composition");
}

/// Guards every path the synchronisation touches: it must lie strictly under the library folder
/// and no existing part of it below the folder may be a link.
class LibraryRoot
{
public:
    explicit LibraryRoot(const QDir& dir)
    {
        // canonicalFilePath resolves links in the library folder's own path but gives an empty
        // string when the folder does not exist; the cleaned absolute path is used then. The
        // prefix tests below compare against this one spelling.
        root = QFileInfo(dir.absolutePath()).canonicalFilePath();
        if (root.isEmpty())
            root = QDir::cleanPath(dir.absolutePath());
    }

    QString path() const { return root; }

    QString absolute(const QString& relative) const { return QDir::cleanPath(root + QLatin1Char('/') + relative); }

    /// The path in the library folder's own spelling (the folder itself may be reached through a
    /// link), or empty when it does not lie under the folder.
    QString normalised(const QString& path) const
    {
        if (path.isEmpty())
            return QString();
        QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
        // The slash in the prefix matters: with the root "/lib", the path "/lib/a" matches, while
        // "/lib2/a" and "/lib" itself do not.
        if (!clean.startsWith(root + QLatin1Char('/'))) {
            // A stored path read through another spelling of the folder.
            const QFileInfo parent(QFileInfo(clean).absolutePath());
            // Only the parent is resolved. If the last component were resolved too, a link there
            // would be replaced by its target and contains could no longer notice it.
            const QString canonicalParent = parent.canonicalFilePath();
            if (canonicalParent.isEmpty())
                return QString();
            clean = QDir::cleanPath(canonicalParent + QLatin1Char('/') + QFileInfo(clean).fileName());
            if (!clean.startsWith(root + QLatin1Char('/')))
                return QString();
        }
        return clean;
    }

    /// True when the path lies under the folder and none of its existing parts is a link.
    bool contains(const QString& path) const
    {
        const QString clean = normalised(path);
        if (clean.isEmpty())
            return false;
        // With the root "/lib", the path "/lib/a/b" gives the parts "a" and "b", which are checked
        // from the top down.
        const QStringList parts = clean.mid(root.size() + 1).split(QLatin1Char('/'));
        QString walk = root;
        for (const QString& part : parts) {
            if (!isSafeComponent(part))
                return false;
            walk += QLatin1Char('/') + part;
            const QFileInfo info(walk);
            // The link test comes before the existence test because exists() is false for a link
            // whose target is missing. Below the first part that does not exist there can be no
            // link, so the walk may end there.
            if (info.isSymLink())
                return false;
            if (!info.exists())
                break;
        }
        return true;
    }

private:
    QString root;
};

/// Removes the empty directories under dir (and dir itself when it ends up empty), never one that
/// is kept; nothing else is deleted.
void pruneEmptyDirs(const QString& dir, const QSet<QString>& kept)
{
    const QFileInfo info(dir);
    if (!info.isDir() || info.isSymLink() || kept.contains(dir))
        return;
    // A link to a folder can be in this list; the call made for it returns at once, and the link
    // then counts as content that keeps its parent.
    const QFileInfoList subs = QDir(dir).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& sub : subs)
        pruneEmptyDirs(QDir::cleanPath(sub.absoluteFilePath()), kept);
    QDir parent = info.dir();
    // Asked only after the subfolders were handled, since removing them may be what empties this
    // folder. Hidden and system entries count as content, so a folder holding just a hidden file
    // stays.
    if (QDir(dir).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        parent.rmdir(info.fileName());
}

/// The synchronisation of the library folder with the tree.
class LibrarySync
{
public:
    // Only stores its inputs; the disk and the tree are untouched until run(). The removed list is
    // held by reference and must outlive this object.
    LibrarySync(const QDir& dir, QTreeWidget* tree, const QList<QTreeWidgetItem*>& removed)
        : root(dir), tree(tree), removed(removed)
    {
    }

    // The order is essential. Names are settled first because every target path is built from
    // them. Kept places must be known before any folder goes. Removed files are deleted before the
    // moves so that their names are free, and the moves come before the folder deletion because a
    // kept file may still lie in a removed folder. Old folder places are pruned last, when the
    // moves have emptied them. The stored paths keep the old places throughout, which lets each
    // step compare old with new.
    void run()
    {
        normaliseNames(tree->invisibleRootItem(), QString());
        collectKeptPlaces();
        deleteRemovedFiles();
        moveFiles();
        deleteRemovedFolders();
        createFolders();
        pruneOldFolderPlaces();
    }

private:
    struct Move
    {
        QString from;
        QString staged;
        QString to;
    };

    // The place the tree asks for. parent() is null for a top-level entry, so the invisible root
    // adds no part: a group "Main" with the identity "42" in the folder "Doors" gives
    // "Doors/Main.42.ykp" under the root.
    QString currentPath(QTreeWidgetItem* item) const
    {
        QStringList parts;
        for (QTreeWidgetItem* i = item; i; i = i->parent())
            parts.prepend(PrivateLibraryEdit::expectedName(i));
        return root.absolute(parts.join(QLatin1Char('/')));
    }

    // The place the entry was read from; empty for a new folder or a path that does not lie under
    // the library. The steps below take an empty result as nothing to move or delete on disk.
    QString storedPath(const QTreeWidgetItem* item) const
    {
        return root.normalised(item->data(0, PrivLibTreeWidget::PathRole).toString());
    }

    /// Every text becomes a safe, non-empty name, unique on disk within its level; entries that keep
    /// their place claim their names first.
    void normaliseNames(QTreeWidgetItem* level, const QString& levelPath)
    {
        const QString dirPath = levelPath.isEmpty() ? root.path() : levelPath;
        QList<QTreeWidgetItem*> staying;
        QList<QTreeWidgetItem*> changing;
        for (int i = 0; i < level->childCount(); ++i) {
            QTreeWidgetItem* item = level->child(i);
            QString text = item->text(0);
            // A text still equal to the name on disk skips the correction, even where
            // correctFileName would change it, so a file is not renamed merely because the library
            // was opened and closed.
            if (text != originalText(item)) {
                text = ZOKFile::correctFileName(text);
                if (!isSafeComponent(text))
                    text = fallbackName(item);
                item->setText(0, text);
            }
            if (!isSafeComponent(text))
                item->setText(0, fallbackName(item));
            const QString stored = storedPath(item);
            // Staying means the full path is unchanged. Entries in a renamed or moved folder count
            // as changing even when their own texts are the same, because dirPath already contains
            // the folder's new name.
            if (!stored.isEmpty() &&
                stored == QDir::cleanPath(dirPath + QLatin1Char('/') + PrivateLibraryEdit::expectedName(item)))
                staying << item;
            else
                changing << item;
        }

        // Names on disk that no entry stands for (foreign files, links) are not given away.
        QSet<QString> taken;
        const QFileInfoList onDisk =
            QDir(dirPath).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        // Names of known entries, removed ones included, are not reserved here: those entries are
        // deleted, moved away, or claim their names as staying just below. A folder that does not
        // exist yet lists nothing.
        for (const QFileInfo& info : onDisk)
            if (!knownStoredPaths().contains(QDir::cleanPath(info.absoluteFilePath())))
                taken.insert(info.fileName());
        for (QTreeWidgetItem* item : staying)
            taken.insert(PrivateLibraryEdit::expectedName(item));
        for (QTreeWidgetItem* item : changing) {
            const QString name = item->text(0);
            // The number is added to the first text each time, so with "Main" and "Main (1)" taken
            // the entry becomes "Main (2)", not "Main (1) (2)". The comparison uses the full file
            // name, so two groups with equal texts but different identities do not collide.
            int n = 1;
            while (taken.contains(PrivateLibraryEdit::expectedName(item)))
                item->setText(0, QStringLiteral("%1 (%2)").arg(name).arg(n++));
            taken.insert(PrivateLibraryEdit::expectedName(item));
        }
        // Descending waits until this level is settled, since the path of a child level contains
        // its folder's final name.
        for (int i = 0; i < level->childCount(); ++i) {
            QTreeWidgetItem* item = level->child(i);
            if (item->type() == PrivLibTreeWidget::FolderItem)
                normaliseNames(item, QDir::cleanPath(dirPath + QLatin1Char('/') + item->text(0)));
        }
    }

    // Gathers the stored paths of the tree's entries and of the removed branches on first use and
    // then reuses the set. This holds because a run rewrites texts but not the stored paths.
    const QSet<QString>& knownStoredPaths()
    {
        if (!storedKnown) {
            auto add = [this](QTreeWidgetItem* item) {
                const QString stored = storedPath(item);
                if (!stored.isEmpty())
                    allStored.insert(stored);
            };
            preorder(tree->invisibleRootItem(), add);
            for (QTreeWidgetItem* item : removed) {
                add(item);
                preorder(item, add);
            }
            storedKnown = true;
        }
        return allStored;
    }

    /// The folders that must stay: the places of all kept folders and of the folders of kept files,
    /// with all their parents.
    void collectKeptPlaces()
    {
        // With the root "/lib", the path "/lib/a/b" adds "/lib/a/b" and "/lib/a"; the loop ends at
        // "/lib", which lacks the trailing slash of the prefix. That is why the root is inserted
        // separately at the end.
        auto keepWithParents = [this](QString path) {
            while (path.startsWith(root.path() + QLatin1Char('/'))) {
                keptDirs.insert(path);
                path = QFileInfo(path).absolutePath();
            }
        };
        preorder(tree->invisibleRootItem(), [&](QTreeWidgetItem* item) {
            const QString place = currentPath(item);
            // A file keeps the folder it will lie in, not its own path, since the set is about
            // directories only.
            keepWithParents(item->type() == PrivLibTreeWidget::FolderItem ? place : QFileInfo(place).absolutePath());
        });
        keptDirs.insert(root.path());
    }

    // The removed list holds the top entry of each removed branch; the walk reaches what lies
    // under it. The top is visited before its contents.
    void forEachRemoved(const std::function<void(QTreeWidgetItem*)>& visit) const
    {
        for (QTreeWidgetItem* item : removed) {
            visit(item);
            preorder(item, visit);
        }
    }

    void deleteRemovedFiles()
    {
        forEachRemoved([this](QTreeWidgetItem* item) {
            if (!PrivLibTreeWidget::isFileItem(item))
                return;
            // The file is deleted where it was read from, not where its texts point now, because
            // an entry can be renamed or moved in the tree before it is removed.
            const QString stored = storedPath(item);
            const QFileInfo info(stored);
            if (stored.isEmpty() || !root.contains(stored) || !info.isFile() || info.isSymLink())
                return;
            if (!QFile::remove(stored))
                ZOK_LOG(EMessage::ERR, QStringLiteral("Problem z usunięciem pliku: ") + info.absolutePath() +
                                           QDir::separator() + info.fileName());
        });
    }

    /// Files change place in two passes through a free name beside the file, so that entries that
    /// swap names or places never meet an occupied target. A file that cannot reach its target goes
    /// back to its old place.
    void moveFiles()
    {
        const QList<QTreeWidgetItem*> items = itemsOfType(tree, PrivLibTreeWidget::CompositionItem) +
                                              itemsOfType(tree, PrivLibTreeWidget::CompositionGroupItem);

        QList<Move> moves;
        for (QTreeWidgetItem* item : items) {
            const QString stored = storedPath(item);
            const QString target = currentPath(item);
            // New places equal to the old one need no work, and this also covers the usual case
            // where nothing was edited.
            if (stored.isEmpty() || stored == target)
                continue;
            const QFileInfo from(stored);
            if (!root.contains(stored) || !root.contains(target) || !from.isFile() || from.isSymLink()) {
                ZOK_LOG(EMessage::ERR,
                        QStringLiteral("Nie można zmienić nazwy/położenia pliku kompozycji: %1").arg(from.fileName()));
                continue;
            }
            // The staged name is in the file's own folder. When "A" and "B" swap names, both are
            // first set aside, and then each takes the other's old name. Renaming "A" directly
            // would fail, because QFile::rename does not overwrite an existing file.
            const QString staged =
                from.absolutePath() + QStringLiteral("/.moving-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
            if (!QFile::rename(stored, staged)) {
                ZOK_LOG(EMessage::ERR,
                        QStringLiteral("Nie można zmienić nazwy/położenia pliku kompozycji: %1").arg(from.fileName()));
                continue;
            }
            // Only files that were really set aside are recorded, so the second pass does not
            // touch one whose first rename failed.
            moves << Move{stored, staged, target};
        }
        for (const Move& move : moves) {
            const QString folder = QFileInfo(move.to).absolutePath();
            bool done = false;
            // contains rejects the root itself, so a target directly in the library folder needs
            // its own test.
            const bool folderInside = folder == root.path() || root.contains(folder);
            // The order of the conditions counts: no folder is created before its path is found to
            // lie inside the library, and the complete target is checked again once its folder
            // exists.
            if (folderInside && QDir().mkpath(folder) && root.contains(move.to))
                done = QFile::rename(move.staged, move.to);
            if (!done) {
                ZOK_LOG(EMessage::ERR, QStringLiteral("Nie można zmienić nazwy/położenia pliku kompozycji: %1")
                                           .arg(QFileInfo(move.from).fileName()));
                // If the way back fails as well, the file stays under its .moving- name, and that
                // name is the one logged.
                if (!QFile::rename(move.staged, move.from))
                    ZOK_LOG(EMessage::ERR, QStringLiteral("Nie można zmienić nazwy/położenia pliku kompozycji: %1")
                                               .arg(QFileInfo(move.staged).fileName()));
            }
        }
    }

    void deleteRemovedFolders()
    {
        forEachRemoved([this](QTreeWidgetItem* item) {
            if (item->type() != PrivLibTreeWidget::FolderItem)
                return;
            const QString stored = storedPath(item);
            const QFileInfo info(stored);
            if (stored.isEmpty() || !root.contains(stored) || !info.isDir() || info.isSymLink())
                return;
            bool holdsKept = false;
            // For the stored path "/lib/a", the kept folder "/lib/a/b" matches and "/lib/ab" does
            // not, thanks to the added slash. An equal path matters too: a new folder may have
            // taken the removed one's name.
            for (const QString& dir : qAsConst(keptDirs))
                if (dir == stored || dir.startsWith(stored + QLatin1Char('/')))
                    holdsKept = true;
            if (holdsKept) {
                // Something the tree keeps lives there now: only the emptied folders go.
                pruneEmptyDirs(stored, keptDirs);
                return;
            }
            // Reached only when no kept entry has its place at or below this path. A removed
            // subfolder visited afterwards is no longer a directory and is skipped by the test
            // above.
            if (!BaseFile::removeDirWithContains(stored))
                ZOK_LOG(EMessage::ERR, QStringLiteral("Problem z usunięciem katalogu: ") + info.absoluteFilePath());
        });
    }

    void createFolders()
    {
        // mkdir makes a single level, which is enough because preorder reaches a parent before its
        // children. Folders that moveFiles already made for its targets are passed over.
        preorder(tree->invisibleRootItem(), [this](QTreeWidgetItem* item) {
            if (item->type() != PrivLibTreeWidget::FolderItem)
                return;
            const QString place = currentPath(item);
            if (QFileInfo(place).isDir() && !QFileInfo(place).isSymLink())
                return;
            if (!root.contains(place) || !QDir().mkdir(place))
                ZOK_LOG(EMessage::ERR, QStringLiteral("Problem z utworzeniem katalogu: ") + item->text(0));
        });
    }

    /// The old places of renamed or moved folders go when nothing but empty folders is left there;
    /// files the library does not know stay where they are.
    void pruneOldFolderPlaces()
    {
        QStringList oldPlaces;
        preorder(tree->invisibleRootItem(), [&](QTreeWidgetItem* item) {
            if (item->type() != PrivLibTreeWidget::FolderItem)
                return;
            const QString stored = storedPath(item);
            if (!stored.isEmpty() && stored != currentPath(item) && root.contains(stored))
                oldPlaces << stored;
        });
        // Deeper places first.
        std::sort(oldPlaces.begin(), oldPlaces.end(), [](const QString& a, const QString& b) {
            // Depth is measured in slashes: "/lib/a/b" with 3 sorts before "/lib/a" with 2, so the
            // inner place is gone before the outer one is tested for emptiness.
            return a.count(QLatin1Char('/')) > b.count(QLatin1Char('/'));
        });
        for (const QString& place : qAsConst(oldPlaces))
            pruneEmptyDirs(place, keptDirs);
    }

    LibraryRoot root;
    QTreeWidget* tree;
    const QList<QTreeWidgetItem*>& removed;
    // Absolute paths in the root's spelling. collectKeptPlaces fills the set, so deleting or
    // pruning folders before it has run would protect nothing.
    QSet<QString> keptDirs;
    QSet<QString> allStored;
    bool storedKnown = false;
};

} // namespace

// ---- PrivateLibraryEvents

PrivateLibraryEvents* PrivateLibraryEvents::instance()
{
    // Created on first use and not destroyed at exit, so a write that ends late still finds an
    // object to emit from.
    static PrivateLibraryEvents* events = new PrivateLibraryEvents();
    return events;
}

// ---- PrivateLibraryGroupWrite

PrivateLibraryGroupWrite::PrivateLibraryGroupWrite(const QString& path) : path(path) {}

PrivateLibraryGroupWrite::~PrivateLibraryGroupWrite() = default;

// Ends one group write, whether called by the writer or directly by saveCompositionGroup. The
// handled flag makes a second call harmless, so the result is reported once.
void PrivateLibraryGroupWrite::slotFinishedWriteCompositionGroupProject(std::shared_ptr<BaseFile> file)
{
    if (handled)
        return;
    handled = true;
    const int status = file ? file->getStatus() : BaseFile::STATUS_ERROR;
    // Success needs the complete bit set and the error bit clear; a missing file object was given
    // the error status above and therefore counts as failed.
    const bool written = (status & BaseFile::STATUS_COMPLETE) && !(status & BaseFile::STATUS_ERROR) &&
                         status != BaseFile::STATUS_OPEN_FAILED;
    bool done = false;
    // The path leaves the waiting list on failure as well, otherwise the list would never become
    // empty again. The done result is not needed here.
    PrivateLibraryEdit::finishedCompositionSave(path, done);
    if (written) {
        ZOK_LOG(EMessage::INFO, QStringLiteral("Zapisano plik projektu z grupą kompozycji"));
        emit PrivateLibraryEvents::instance()->privateLibraryChange();
    } else {
        const QString message = file ? file->getErrorString() : QString();
        ZOK_LOG(EMessage::ERR,
                QStringLiteral("Nie zapisano pliku projektu z grupą kompozycji: %1 %2").arg(path, message));
        emit PrivateLibraryEvents::instance()->saveFailed(path, message);
    }
    // Deletion has to be deferred: when the slot runs inside write(), saveCompositionGroup still
    // calls isHandled() on this object afterwards.
    deleteLater();
}

// ---- PrivateLibraryEdit

PrivateLibraryEdit::PrivateLibraryEdit(Designer* designer, std::shared_ptr<Composition> composition, QWidget* parent)
    : BaseLibraryToolbox(parent), ui(new Ui::PrivateLibraryEdit), composition(std::move(composition)),
      designer(designer), mode(1)
{
    setUp(tr("Save composition to private library"));
    // The member is named explicitly because the constructor parameter of the same name has been
    // moved from and is empty by now.
    const QString name = this->composition ? this->composition->getCompositionName() : QString();
    // setUp has already connected the name field, so this text passes through the textChanged
    // handler and is corrected like typed input.
    ui->lineEditCompositionName->setText(name.isEmpty() ? getDefaultName() : name);
    // A composition that came from the library keeps its name. The disabled field also makes
    // setEditableNameCompositionMode do nothing.
    if (this->composition && this->composition->isFromLibrary())
        ui->lineEditCompositionName->setEnabled(false);
}

PrivateLibraryEdit::PrivateLibraryEdit(Designer* designer, std::shared_ptr<CompositionGroup> group, QWidget* parent)
    : BaseLibraryToolbox(parent), ui(new Ui::PrivateLibraryEdit), compositionGroup(std::move(group)),
      designer(designer), mode(2)
{
    setUp(tr("Save composition group to private library"));
    const QString name = compositionGroup ? compositionGroup->getName() : QString();
    ui->lineEditCompositionName->setText(name.isEmpty() ? getDefaultName() : name);
}

PrivateLibraryEdit::PrivateLibraryEdit(QWidget* parent)
    : BaseLibraryToolbox(parent), ui(new Ui::PrivateLibraryEdit), mode(0)
{
    setUp(tr("Edit private library contents"));
    ui->lineEditCompositionName->hide();
}

PrivateLibraryEdit::~PrivateLibraryEdit()
{
    // Removed entries were detached from the tree, so the tree widget no longer deletes them. Each
    // is the top of its branch, and deleting it takes its children along.
    qDeleteAll(removedItems);
    delete ui;
}

void PrivateLibraryEdit::setUp(const QString& title)
{
    // setupUi also connects the on_<object>_<signal> slots by name, so renaming a widget in the
    // form or one of those slots breaks the connection without a compile error.
    ui->setupUi(this);
    ui->labelTitle->setText(title);
    panelstyle::applyTitleStyle(ui->labelTitle);
    ui->lineEditCompositionName->setFocusPolicy(Qt::StrongFocus);
    ui->treeWidget->setDragDropOverwriteMode(false);
    ui->treeWidget->setDefaultDropAction(Qt::MoveAction);
    ui->treeWidget->setDragEnabled(true);
    ui->treeWidget->setAcceptDrops(true);
    ui->treeWidget->viewport()->setAcceptDrops(true);

    // This joins a signal to a signal: a group write finishing anywhere is passed on by each open
    // panel, whoever started it.
    connect(PrivateLibraryEvents::instance(), &PrivateLibraryEvents::privateLibraryChange, this,
            &PrivateLibraryEdit::privateLibraryChange);

    const QString folder = Settings::getInstance()->getValue(kLibraryDirKey).toString();
    libraryDir = QDir(folder);
    if (!libraryDir.exists())
        QDir().mkpath(libraryDir.absolutePath());
    // The path is made absolute once, so a later change of the working directory does not move the
    // library.
    libraryDir = QDir(libraryDir.absolutePath());
    createLibraryTree(libraryDir, ui->treeWidget->invisibleRootItem());
}

PrivLibTreeWidget* PrivateLibraryEdit::getTree() const
{
    return ui->treeWidget;
}

QString PrivateLibraryEdit::defaultFolderName()
{
    return defaultFolderNameText();
}

QString PrivateLibraryEdit::getDefaultName() const
{
    if (mode == 1)
        return tr("New composition");
    if (mode == 2)
        return tr("New composiiton group");
    return QString();
}

// Adds folders before files, each sorted by name, and fills a folder completely before going to
// the next. Leaving out links also keeps a link to a parent folder from making the recursion
// endless.
void PrivateLibraryEdit::createLibraryTree(const QDir& dir, QTreeWidgetItem* parent)
{
    // Links are not part of the library: what they point to may lie anywhere.
    // Names typed into the tree may start with a point: such entries are shown as well.
    const QFileInfoList dirs =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QFileInfo& sub : dirs) {
        QTreeWidgetItem* item = addGroupItem(parent, sub);
        createLibraryTree(QDir(sub.absoluteFilePath()), item);
    }
    const QFileInfoList files =
        dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QFileInfo& file : files) {
        const QString name = file.fileName();
        // Files with neither extension get no entry. They remain unknown to the tree, so
        // normaliseNames reserves their names.
        if (name.endsWith(ZOKFile::getProjectExtension(), Qt::CaseSensitive))
            addCompositionGroupItem(parent, file);
        else if (name.endsWith(ZOKFile::getCompositionExtension(), Qt::CaseSensitive))
            addCompositionItem(parent, file);
    }
}

namespace {

QTreeWidgetItem* makeItem(QTreeWidgetItem* parent, int type, const QString& text, const QFileInfo& info)
{
    QTreeWidgetItem* item = new QTreeWidgetItem(type);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setText(0, text);
    // Path and file name record the state on disk at reading time. They are left alone when the
    // text is edited, and the difference is what LibrarySync acts on.
    item->setData(0, PrivLibTreeWidget::PathRole, info.absoluteFilePath());
    item->setData(0, PrivLibTreeWidget::FileNameRole, info.fileName());
    parent->addChild(item);
    return item;
}

} // namespace

QTreeWidgetItem* PrivateLibraryEdit::addGroupItem(QTreeWidgetItem* parent, const QFileInfo& info)
{
    // With signals blocked, building an entry does not run the itemChanged handler, which is meant
    // for edits by the user.
    const QSignalBlocker blocker(ui->treeWidget);
    return makeItem(parent, PrivLibTreeWidget::FolderItem, info.fileName(), info);
}

QTreeWidgetItem* PrivateLibraryEdit::addCompositionItem(QTreeWidgetItem* parent, const QFileInfo& info)
{
    const QSignalBlocker blocker(ui->treeWidget);
    // The whole name before the extension is shown, so that a name with points keeps its file.
    const QString name = info.fileName();
    QTreeWidgetItem* item = makeItem(parent, PrivLibTreeWidget::CompositionItem,
                                     name.left(name.size() - ZOKFile::getCompositionExtension().size()), info);
    ZOKFile file(ZOKFile::CompositionFile);
    // An unreadable header or a missing thumbnail costs only the icon; the file is still listed
    // and can be renamed, moved or removed.
    if (file.readCompositionHeaderData(info.absoluteFilePath()) && file.getCompositionHeaderData() &&
        !file.getCompositionHeaderData()->thumbnail.isNull())
        item->setIcon(0, ThumbnailGenerator::buildIconFromImage(file.getCompositionHeaderData()->thumbnail, 40, 40));
    return item;
}

QTreeWidgetItem* PrivateLibraryEdit::addCompositionGroupItem(QTreeWidgetItem* parent, const QFileInfo& info)
{
    const QSignalBlocker blocker(ui->treeWidget);
    // "<name>.<identity>.ykp": the identity is the piece before the extension.
    QString stem = info.fileName();
    stem.chop(ZOKFile::getProjectExtension().size());
    QString identity;
    QString name = stem;
    // Splitting at the last point lets the name contain points: "Door.v2.42.ykp" gives the name
    // "Door.v2" and the identity "42". "Door.ykp" has no further point, so its identity is empty
    // and expectedName rebuilds it without one.
    const int point = stem.lastIndexOf(QLatin1Char('.'));
    if (point >= 0) {
        identity = stem.mid(point + 1);
        name = stem.left(point);
    }
    QTreeWidgetItem* item = makeItem(parent, PrivLibTreeWidget::CompositionGroupItem, name, info);
    item->setData(0, PrivLibTreeWidget::IdentityRole, identity);
    ZOKFile file(ZOKFile::ProjectFile);
    if (file.readProjectHeaderData(info.absoluteFilePath()) && file.getProjectHeaderData() &&
        !file.getProjectHeaderData()->thumbnail.isNull())
        item->setIcon(0, ThumbnailGenerator::buildIconFromImage(file.getProjectHeaderData()->thumbnail, 40, 40));
    return item;
}

QTreeWidgetItem* PrivateLibraryEdit::newFolderItem(QTreeWidgetItem* parent)
{
    const QSignalBlocker blocker(ui->treeWidget);
    QTreeWidgetItem* item = new QTreeWidgetItem(PrivLibTreeWidget::FolderItem);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setText(0, defaultFolderName());
    // The empty path marks a folder that is not on disk yet: LibrarySync finds no old place to
    // prune for it and creates it. Two new folders may share the default text until normaliseNames
    // numbers one of them.
    item->setData(0, PrivLibTreeWidget::PathRole, QString());
    item->setData(0, PrivLibTreeWidget::FileNameRole, QString());
    parent->addChild(item);
    return item;
}

// The inverse of the name splitting done on reading, so an unedited entry gives back exactly its
// file name: "Main" with the identity "42" becomes "Main.42.ykp". LibrarySync relies on this to
// recognise entries that stay.
QString PrivateLibraryEdit::expectedName(QTreeWidgetItem* item)
{
    switch (item->type()) {
    case PrivLibTreeWidget::CompositionItem:
        return item->text(0) + ZOKFile::getCompositionExtension();
    case PrivLibTreeWidget::CompositionGroupItem: {
        const QString identity = item->data(0, PrivLibTreeWidget::IdentityRole).toString();
        return identity.isEmpty() ? item->text(0) + ZOKFile::getProjectExtension()
                                  : item->text(0) + QLatin1Char('.') + identity + ZOKFile::getProjectExtension();
    }
    default:
        return item->text(0);
    }
}

// Gives a path relative to the library folder with the platform's separators. It is meant for use
// as text; the synchronisation builds its own paths with forward slashes.
QString PrivateLibraryEdit::getPathFromItem(QTreeWidgetItem* item)
{
    QStringList parts;
    for (QTreeWidgetItem* i = item; i; i = i->parent())
        parts.prepend(i == item ? expectedName(i) : i->text(0));
    return parts.join(QDir::separator());
}

QString PrivateLibraryEdit::getDirPathFromItem(QTreeWidgetItem* item) const
{
    // A file stands for the folder it lies in. For a file at the top level the parent is null, the
    // loop adds no part, and the result is the library folder itself.
    if (PrivLibTreeWidget::isFileItem(item))
        item = item->parent();
    QStringList parts;
    for (QTreeWidgetItem* i = item; i; i = i->parent())
        parts.prepend(i->text(0));
    QDir dir(libraryDir);
    for (const QString& part : parts)
        dir.setPath(dir.absoluteFilePath(part));
    return QDir::cleanPath(dir.absolutePath());
}

QList<QTreeWidgetItem*> PrivateLibraryEdit::getCompositionItems() const
{
    return itemsOfType(ui->treeWidget, PrivLibTreeWidget::CompositionItem);
}

QList<QTreeWidgetItem*> PrivateLibraryEdit::getCompositionGroupItems() const
{
    return itemsOfType(ui->treeWidget, PrivLibTreeWidget::CompositionGroupItem);
}

// Sets done only when this call took out the last waiting path. With "a" and "b" waiting,
// finishing "a" gives false and "b" gives true; reporting "b" once more finds nothing and gives
// false.
void PrivateLibraryEdit::finishedCompositionSave(QString path, bool& done)
{
    done = false;
    if (waitingToSave.removeOne(path))
        done = waitingToSave.isEmpty();
}

void PrivateLibraryEdit::setEditableNameCompositionMode()
{
    if (mode == 0 || !ui->lineEditCompositionName->isEnabled())
        return;
    ui->lineEditCompositionName->selectAll();
    ui->lineEditCompositionName->setFocus(Qt::OtherFocusReason);
}

// Setting the flag is enough to drop the edits, because the tree's changes reach the disk only
// through slotClose, which returns early when the flag is set.
void PrivateLibraryEdit::slotCancel(bool)
{
    canceled = true;
}

void PrivateLibraryEdit::slotClose(bool)
{
    if (canceled)
        return;
    // The synchronisation must come before the save: the folder chosen as target may be new or
    // renamed, and it has its final name and exists on disk only afterwards.
    updatePrivateLibrary();
    if (mode == 1)
        addComposition();
    else if (mode == 2)
        addCompositionGroup();
    else
        emit privateLibraryChange();
}

void PrivateLibraryEdit::updatePrivateLibrary()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        // normaliseNames rewrites texts; without the blocker each of them would run the
        // itemChanged handler in the middle of the synchronisation. The inner scope ends the
        // blocking before the cursor is restored.
        const QSignalBlocker blocker(ui->treeWidget);
        LibrarySync(libraryDir, ui->treeWidget, removedItems).run();
    }
    QApplication::restoreOverrideCursor();
}

// The first selected entry decides: a folder is used itself, a file gives its folder, and no
// selection gives the library folder.
QString PrivateLibraryEdit::targetFolder() const
{
    const QList<QTreeWidgetItem*> selected = ui->treeWidget->selectedItems();
    if (selected.isEmpty())
        return QDir::cleanPath(libraryDir.absolutePath());
    return getDirPathFromItem(selected.first());
}

void PrivateLibraryEdit::addComposition()
{
    if (!composition)
        return;
    QString name = ui->lineEditCompositionName->text();
    // The name field corrects typed text, but it can still be empty or a name such as "..", which
    // would point outside the chosen folder.
    if (name.isEmpty() || !isSafeComponent(name))
        name = tr("New composition");
    const QString path = QDir(targetFolder()).absoluteFilePath(name + ZOKFile::getCompositionExtension());
    composition->setCompositionName(name);
    composition->setFromPrivateLib(true);
    // Listed before the signal goes out, because a directly connected receiver may finish the save
    // during the emit, and finishedCompositionSave has to find the path then.
    waitingToSave.append(path);
    emit sinalSaveComposition(path, composition, designer ? designer->getProject() : ProjectPtr());
}

void PrivateLibraryEdit::addCompositionGroup()
{
    if (!compositionGroup)
        return;
    QString name = ui->lineEditCompositionName->text();
    if (name.isEmpty() || !isSafeComponent(name))
        name = getDefaultName();
    compositionGroup->setName(name);
    compositionGroup->setFromPrivateLib(true);
    // The uuid goes between the name and the extension, where addCompositionGroupItem later reads
    // it back as the identity. Groups with the same name but different uuids therefore get
    // separate files.
    const QString path = QDir(targetFolder())
                             .absoluteFilePath(name + QLatin1Char('.') + compositionGroup->getUuid().toString() +
                                               ZOKFile::getProjectExtension());
    waitingToSave.append(path);
    saveCompositionGroup(path, compositionGroup);
}

void PrivateLibraryEdit::saveCompositionGroup(QString path, std::shared_ptr<CompositionGroup> group)
{
    if (!group)
        return;
    auto project = std::make_shared<SwitchboardProject>(true);
    // The temporary project receives a clone, so the group still in use by the designer is not
    // itself made part of a second project.
    project->addCompositionGroup(std::dynamic_pointer_cast<CompositionGroup>(group->clone()));

    auto file = std::make_shared<ZOKFile>(ZOKFile::ProjectFile);
    auto header = std::make_shared<ProjectHeaderData>();
    project->fillMetadataStructure(header);
    // The new project has no view of its own: the picture comes from the designer's project.
    const ProjectPtr source = designer ? designer->getProject() : ProjectPtr();
    if (source)
        header->thumbnail = source->generateImage(64, 64, group->getAllCompositions());
    if (header->thumbnail.isNull()) {
        // Without a picture the header record could not be stored.
        header->thumbnail = QImage(64, 64, QImage::Format_ARGB32);
        // A QImage created by size has undefined pixels, so it must be filled before use.
        header->thumbnail.fill(Qt::white);
    }
    file->setProjectHeaderData(header);

    if (ZOKFile::canSaveFile(path, this)) {
        // The completion object has no parent and deletes itself when the write ends, so it does
        // not depend on this panel staying open.
        auto* completion = new PrivateLibraryGroupWrite(path);
        emit taskCreated(file.get());
        const int result = file->write(path, std::static_pointer_cast<Serializable>(project), completion,
                                       SLOT(slotFinishedWriteCompositionGroupProject(std::shared_ptr<BaseFile>)), 0);
        // A write refused at set-up may already have reported its end to the completion.
        if (result != 0 && !completion->isHandled())
            completion->slotFinishedWriteCompositionGroupProject(file);
        return;
    }
    // No completion object exists on this path, so its work is done here by hand: log the error,
    // take the path off the waiting list and announce the failure.
    error(QStringLiteral("Nie można otworzyć pliku do zapisu!"));
    bool done = false;
    finishedCompositionSave(path, done);
    emit PrivateLibraryEvents::instance()->saveFailed(path, file->getErrorString());
}

void PrivateLibraryEdit::on_lineEditCompositionName_textChanged(const QString& text)
{
    const QString corrected = ZOKFile::correctFileName(text);
    if (corrected == text)
        return;
    // Without the blocker setText would call this handler again from within itself.
    const QSignalBlocker blocker(ui->lineEditCompositionName);
    ui->lineEditCompositionName->setText(corrected);
}

void PrivateLibraryEdit::on_treeWidget_itemSelectionChanged()
{
    const QList<QTreeWidgetItem*> selected = ui->treeWidget->selectedItems();
    if (selected.isEmpty())
        ui->treeWidget->setCurrentItem(nullptr);
    // on_toolButtonAddInto_clicked checks only that something is selected; that the entry is a
    // folder is ensured by enabling the button here.
    ui->toolButtonAddInto->setEnabled(selected.size() == 1 &&
                                      selected.first()->type() == PrivLibTreeWidget::FolderItem);
    ui->toolButtonRemove->setEnabled(!selected.isEmpty());
}

// Adds the folder at the top level whatever is selected, and opens its text for editing at once.
// The new folder becomes the only selected entry, so a composition saved next would go into it.
void PrivateLibraryEdit::on_toolButtonAdd_clicked()
{
    QTreeWidgetItem* item = newFolderItem(ui->treeWidget->invisibleRootItem());
    ui->treeWidget->clearSelection();
    item->setSelected(true);
    ui->treeWidget->setCurrentItem(item);
    ui->treeWidget->editItem(item, 0);
}

void PrivateLibraryEdit::on_toolButtonAddInto_clicked()
{
    const QList<QTreeWidgetItem*> selected = ui->treeWidget->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem* parent = selected.first();
    QTreeWidgetItem* item = newFolderItem(parent);
    // The parent is opened first, because the editor started below needs a visible entry.
    parent->setExpanded(true);
    parent->setSelected(false);
    item->setSelected(true);
    ui->treeWidget->setCurrentItem(item);
    ui->treeWidget->editItem(item, 0);
}

void PrivateLibraryEdit::on_toolButtonRemove_clicked()
{
    const QList<QTreeWidgetItem*> selected = ui->treeWidget->selectedItems();
    for (QTreeWidgetItem* item : selected) {
        // An entry under another selected entry goes with it.
        bool underSelected = false;
        // With the folder A and its child b both selected, only A goes into removedItems and b is
        // reached through it. This holds in either order of the selection, since b keeps its
        // parent after A has been detached.
        for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
            if (selected.contains(p))
                underSelected = true;
        if (underSelected)
            continue;
        QTreeWidgetItem* parent = item->parent() ? item->parent() : ui->treeWidget->invisibleRootItem();
        // removeChild detaches the entry without deleting it. It has to live on in removedItems,
        // since its stored path tells LibrarySync what to delete on disk.
        parent->removeChild(item);
        removedItems.append(item);
    }
}

void PrivateLibraryEdit::on_treeWidget_itemChanged(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    // Correcting the text changes the item again, so signals are blocked to keep this handler from
    // calling itself.
    const QSignalBlocker blocker(ui->treeWidget);
    // Texts become names on disk.
    QString corrected = ZOKFile::correctFileName(item->text(0));
    if (!isSafeComponent(corrected))
        corrected = fallbackName(item);
    if (corrected != item->text(0))
        item->setText(0, corrected);
    // The check against names on disk follows at closing time in normaliseNames, which may still
    // number the entry.
    ui->treeWidget->fixItemName(item);
}
