// The library item preview over the dock's fixture libraries and private-folder files: the symbol
// label and the code follow the selected entry, files show their base name and header thumbnail only,
// and paths without a file, damaged headers and empty entries neither crash nor leave stale pictures.

#include "gui/frames/compositiondetail.h"

#include "librarydocksupport.h"

#include <QLabel>
#include <QPixmap>

using namespace docktest;

namespace {

// The libraries are built once for the whole suite and shared, while each test gets its own
// preview widget, so no label content passes from one test to the next.
class CompositionDetailTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { dock = new DockLibrary(); }
    static void TearDownTestSuite()
    {
        delete dock;
        dock = nullptr;
    }

    void SetUp() override
    {
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so no test runs on
        // libraries that were not built.
        ASSERT_TRUE(dock->ready());
        detail = std::make_unique<CompositionDetail>(dock->libraryManager());
    }

    // Finds a label by its object name, which makes the names in the form part of what these tests
    // fix: renaming one there breaks the lookup. EXPECT is used because the ASSERT macros work
    // only in functions returning void.
    QLabel* label(const char* objectName) const
    {
        auto* found = detail->findChild<QLabel*>(QString::fromLatin1(objectName));
        EXPECT_TRUE(found) << objectName;
        return found;
    }
    QLabel* model3D() const { return label("labelLibMiniatureModel3D"); }
    QLabel* symbol() const { return label("labelLibMiniatureElectricSymbol"); }
    QLabel* title() const { return label("element_name"); }
    QLabel* code() const { return label("code"); }

    static QImage picture(const QLabel* l)
    {
        // The pointer is null while the label has no pixmap. That becomes a null QImage, so the
        // tests can ask isNull() for an empty label without a case of its own.
        const QPixmap* pixmap = l->pixmap();
        return pixmap ? pixmap->toImage() : QImage();
    }

    void show(const char* entryName) { detail->showCompositionData(dock->entry(entryName)); }

    static DockLibrary* dock;
    std::unique_ptr<CompositionDetail> detail;
};

DockLibrary* CompositionDetailTest::dock = nullptr;

} // namespace

TEST_F(CompositionDetailTest, formHasTheNamedLabelsEmptyAtFirst)
{
    // The fixed form size and the 100 by 100 labels without scaled contents mean that a picture is
    // shown at its own size, centred on white.
    EXPECT_EQ(detail->size(), QSize(287, 178));
    for (QLabel* l : {model3D(), symbol()}) {
        ASSERT_TRUE(l);
        EXPECT_EQ(l->minimumSize(), QSize(100, 100));
        EXPECT_EQ(l->maximumSize(), QSize(100, 100));
        EXPECT_FALSE(l->hasScaledContents());
        EXPECT_EQ(l->alignment(), Qt::AlignCenter);
        EXPECT_EQ(l->styleSheet(), QStringLiteral("background-color: rgb(255, 255, 255);"));
    }
    EXPECT_TRUE(title()->font().bold());
    EXPECT_TRUE(title()->wordWrap());
    for (QLabel* l : {model3D(), symbol(), title(), code()})
        EXPECT_TRUE(l->text().isEmpty());
}

TEST_F(CompositionDetailTest, symbolLabelAndCodeFollowTheSelectedEntry)
{
    struct Step
    {
        const char* entry;
        bool symbolShown;
        const char* code;
    };
    // One walk through the entries: a label hidden for one entry must come back for the next.
    const Step steps[] = {
        {name::TERMINAL, true, TERMINAL_SERIAL}, // thumbnail, symbol picture, catalogue number
        {name::CABLE_DUCT, false, ""},           // no electric picture, no "serialNumber"
        {name::BREAKER, true, BREAKER_SERIAL},   // the symbol label is shown again
        {name::DIN_RAIL, false, ""},             // "serialNumber" with an empty text
        {name::SYMBOL, true, ""},
    };
    // The same widget goes through all the steps on purpose: TERMINAL shows the symbol, CABLE_DUCT
    // hides it and BREAKER must bring it back, which a fresh widget for each step could not prove.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.entry);
        show(s.entry);
        EXPECT_EQ(title()->text(), QString::fromLatin1(s.entry));
        // isHidden() tells whether the label itself was hidden. isVisible() would be false
        // throughout, because the preview window is never opened here.
        EXPECT_EQ(!symbol()->isHidden(), s.symbolShown);
        // For a library entry the code label stays in place even when its text is empty; only
        // files hide it.
        EXPECT_FALSE(code()->isHidden());
        EXPECT_EQ(code()->text(), QString::fromLatin1(s.code));
        // An invalid colour stands for an entry without a thumbnail, whose 3D label must then be
        // empty.
        const QColor colour = colourOf(QString::fromLatin1(s.entry));
        if (colour.isValid())
            EXPECT_TRUE(nearColour(picture(model3D()), colour));
        else
            EXPECT_TRUE(picture(model3D()).isNull()) << "no stale thumbnail of the entry before";
    }
    show(name::TERMINAL);
    EXPECT_TRUE(nearColour(picture(symbol()), symbolColour(TERMINAL_SYMBOL_ID), 2));
}

TEST_F(CompositionDetailTest, filesShowTheirBaseNameAndHeaderThumbnailOnly)
{
    PrivateFolder folder;
    const QString project = folder.addProject(QStringLiteral("Panel.YKP"), QColor(200, 40, 40));
    const QString composition = folder.addComposition(QStringLiteral("Doors/Door.left.YCF"), QColor(40, 40, 200));
    const QString damaged = folder.addTruncated(QStringLiteral("Broken.ycf"));
    const QString foreign = folder.addForeign(QStringLiteral("Readme.txt"));
    struct Case
    {
        QString path;
        QString title;
        QColor thumbnail; ///< invalid: the 3D label is empty afterwards
        bool keeps3D;     ///< the 3D label keeps what the entry before showed
    };
    // The title ends at the first dot, so "Door.left.YCF" gives "Door" and not "Door.left". The
    // upper-case extensions check that the file kind is recognised in either case. The damaged
    // file clears the 3D label, whereas the foreign one leaves it alone.
    const Case cases[] = {
        {project, QStringLiteral("Panel"), QColor(200, 40, 40), false},
        {composition, QStringLiteral("Door"), QColor(40, 40, 200), false},
        {damaged, QStringLiteral("Broken"), QColor(), false},
        {foreign, QStringLiteral("Readme"), QColor(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Every case starts from an entry with thumbnail, symbol and code, so that a label left
        // untouched can be told from one that was cleared or hidden.
        show(name::TERMINAL);
        ASSERT_FALSE(symbol()->isHidden());
        detail->showFile(c.path);
        EXPECT_EQ(title()->text(), c.title);
        EXPECT_TRUE(symbol()->isHidden());
        EXPECT_TRUE(code()->isHidden());
        if (c.keeps3D)
            EXPECT_TRUE(nearColour(picture(model3D()), colourOf(QString::fromLatin1(name::TERMINAL))));
        else if (c.thumbnail.isValid())
            EXPECT_TRUE(nearColour(picture(model3D()), c.thumbnail));
        else
            EXPECT_TRUE(picture(model3D()).isNull());
    }

    // After a file, an entry shows its code and symbol again.
    show(name::BREAKER);
    EXPECT_FALSE(code()->isHidden());
    EXPECT_EQ(code()->text(), QString::fromLatin1(BREAKER_SERIAL));
    EXPECT_FALSE(symbol()->isHidden());
}

TEST_F(CompositionDetailTest, pathWithoutAFileChangesNothing)
{
    PrivateFolder folder;
    const QString project = folder.addProject(QStringLiteral("Panel.ykp"), QColor(200, 40, 40));
    // The path is shown once while the file exists and the file is then removed, so a path that
    // used to work is tested too.
    detail->showFile(project);
    ASSERT_TRUE(QFile::remove(project));
    ASSERT_TRUE(folder.makeFolder(QStringLiteral("Folder.ycf")));

    show(name::TERMINAL);
    // The three paths are a removed file, a folder that carries a composition's extension, and an
    // empty path. Each must leave the complete display of TERMINAL, including the symbol and code
    // that showFile() hides for a real file.
    for (const QString& path : {project, folder.absolute(QStringLiteral("Folder.ycf")), QString()}) {
        SCOPED_TRACE(path.toStdString());
        detail->showFile(path);
        EXPECT_EQ(title()->text(), QString::fromLatin1(name::TERMINAL));
        EXPECT_TRUE(nearColour(picture(model3D()), colourOf(QString::fromLatin1(name::TERMINAL))));
        EXPECT_FALSE(symbol()->isHidden());
        EXPECT_FALSE(code()->isHidden());
        EXPECT_EQ(code()->text(), QString::fromLatin1(TERMINAL_SERIAL));
    }
}

TEST_F(CompositionDetailTest, entryOfAnUnloadedLibraryShowsNameAndCodeWithoutPictures)
{
    // The entry is built by hand with an identity under UNPAGED_KEY. It borrows TERMINAL's symbol
    // id, yet the symbol label must stay hidden. Name and code come from the entry's own data, so
    // they still appear.
    auto stray = std::make_shared<CompositionData>();
    stray->setCUID(librarytest::makeCuid(UNPAGED_KEY));
    stray->setname(QStringLiteral("Stray part"));
    stray->setElectricSymbolId(TERMINAL_SYMBOL_ID, 0);
    stray->addParameter(LibraryWriter::label(QStringLiteral("serialNumber"), QStringLiteral("X-1")));

    // Shown first so that its pictures would be seen as stale ones if the next call did not clear
    // them.
    show(name::TERMINAL);
    detail->showCompositionData(stray);
    EXPECT_EQ(title()->text(), QStringLiteral("Stray part"));
    EXPECT_EQ(code()->text(), QStringLiteral("X-1"));
    EXPECT_TRUE(picture(model3D()).isNull());
    EXPECT_TRUE(symbol()->isHidden());
}

TEST_F(CompositionDetailTest, emptyEntryOrNoManagerDoesNotCrash)
{
    show(name::TERMINAL);
    // A null entry is ignored as a whole: title and code remain those of TERMINAL.
    detail->showCompositionData(nullptr);
    EXPECT_EQ(title()->text(), QString::fromLatin1(name::TERMINAL));
    EXPECT_EQ(code()->text(), QString::fromLatin1(TERMINAL_SERIAL));

    // Without a library manager the name can still be shown, since it comes from the entry itself,
    // but the symbol label is hidden.
    CompositionDetail bare(nullptr);
    bare.showCompositionData(dock->entry(name::BREAKER));
    auto* bareTitle = bare.findChild<QLabel*>(QStringLiteral("element_name"));
    auto* bareSymbol = bare.findChild<QLabel*>(QStringLiteral("labelLibMiniatureElectricSymbol"));
    ASSERT_TRUE(bareTitle);
    ASSERT_TRUE(bareSymbol);
    EXPECT_EQ(bareTitle->text(), QString::fromLatin1(name::BREAKER));
    EXPECT_TRUE(bareSymbol->isHidden());
}

TEST_F(CompositionDetailTest, catalogueNumberFollowsTheProviderKey)
{
    // The BRUX edition reads "serialNumberBRUX": an entry that has only "serialNumber" shows no code.
    ProviderScope brux(QStringLiteral("BRUX"));
    // The widget was made in SetUp(), before the provider changed, so the key has to be looked up
    // after construction. The same entry shows BREAKER_SERIAL under the default provider.
    show(name::BREAKER);
    EXPECT_TRUE(code()->text().isEmpty());
    EXPECT_FALSE(code()->isHidden());
}
