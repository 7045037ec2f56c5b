// Library data base bodies: the current body read back, old bodies refused after their fields
// were read, the moved table and connections, paths, the header record and the temporary copy.

#include "librarytestsupport.h"

#include "library/libraries/library.h"
#include "library/libraries/metadata.h"
#include "library/libraries/parametermaterialmanager.h"

#include "io/files/zokfile.h"
#include "system/exceptions/baseexception.h"
#include "system/system.h"
#include "testsupport/modalanswerer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QUuid>

using namespace librarytest;

namespace {

// Gives the fields values that differ from a fresh library, so that a field skipped or swapped by
// the reader shows up in expectSameBody. The key goes first because setMoved compares identities
// with it.
void fillSample(Library& library, const QByteArray& resource = {})
{
    library.setLibraryKey(7);
    library.setName(QStringLiteral("Aparaty"));
    // Above 2147483647, the largest signed 32-bit value, so a version handled as signed anywhere
    // on the way would come back changed. The negative priority below tests the opposite case.
    library.setVersion(4000000000u);
    library.setHiddenLibrary(true);
    library.setPriority(-3);
    library.setParameterKeys({QStringLiteral("width"), QStringLiteral("height")});
    library.setMoved(makeCuid(7), makeCuid(7));
    // The target may belong to another library, here 8. The old identity on the left may not.
    library.setMoved(makeCuid(7), makeCuid(8));
    // Used for two connections, so one key has a list of two targets and the next key a list of
    // one.
    const CUID key = makeCuid(7);
    library.addCompositionConnection(key, makeCuid(7));
    library.addCompositionConnection(key, makeCuid(2));
    library.addCompositionConnection(makeCuid(7), makeCuid(7));
    auto* table = new Metadata(Metadata::EntryList{std::make_shared<CompositionData>()});
    library.setMetaData(table);
    library.setResource(resource);
}

void expectSameBody(const Library& read, const Library& written)
{
    EXPECT_EQ(read.getLibraryKey(), written.getLibraryKey());
    EXPECT_EQ(read.getName(), written.getName());
    EXPECT_EQ(read.getVersion(), written.getVersion());
    EXPECT_EQ(read.isHiddenLibrary(), written.isHiddenLibrary());
    EXPECT_EQ(read.getPriority(), written.getPriority());
    EXPECT_EQ(read.getParameterKeys(), written.getParameterKeys());
    const auto moved = written.getMovedHash();
    const auto movedBack = read.getMovedHash();
    // Equal sizes make the one-way loop below enough: if every written key is found with its
    // value, nothing extra can have been read. A failing ASSERT leaves just this helper, and the
    // calling test goes on.
    ASSERT_EQ(movedBack.size(), moved.size());
    for (auto it = moved.begin(); it != moved.end(); ++it)
        EXPECT_TRUE(movedBack.value(it.key()) == it.value());
    const auto connections = written.getCompositionsConnections();
    const auto connectionsBack = read.getCompositionsConnections();
    ASSERT_EQ(connectionsBack.size(), connections.size());
    for (auto it = connections.begin(); it != connections.end(); ++it)
        EXPECT_EQ(connectionsBack.value(it.key()), it.value());
    EXPECT_EQ(read.getResource(), written.getResource());
    // Compares the number of entries, not their content.
    EXPECT_EQ(read.getCompositionDataList()->size(), written.getCompositionDataList()->size());
}

} // namespace

TEST(LibraryBody, writtenBodyReadsBackWithAbsoluteOffset)
{
    Library source;
    fillSample(source, compileBundle({3}));
    const QByteArray body = bodyBytes(source);
    // Writing the body also sets the offset in the source, so bodyBytes has to run before this
    // line. The body was written from position 0, which makes the offset equal to its size.
    EXPECT_EQ(source.getOffset(), body.size());

    // The body behind some leading bytes, as after a container header.
    const QByteArray lead(37, 'h');
    Library read;
    // Bytes on both sides of the body catch two mistakes: an offset counted from the body instead
    // of the stream, and a read that runs into the entries behind it. Both the offset and the
    // stream position must be 37 plus the body size.
    Reading in(lead + body + QByteArray("entries"));
    in.buffer.seek(lead.size());
    read.deserialize(in.stream, Library::VERSION);
    expectSameBody(read, source);
    EXPECT_EQ(read.getOffset(), lead.size() + body.size());
    EXPECT_EQ(in.buffer.pos(), lead.size() + body.size());
    EXPECT_EQ(read.getDeserializeVersion(), Library::VERSION);
    EXPECT_TRUE(read.isResourceRegistered());
    // The name is a field of the library, not of the entry, so this shows that reading hands it
    // down to the entries.
    EXPECT_EQ(read.getCompositionDataList()->first()->getParentLibraryName(), QStringLiteral("Aparaty"));
}

TEST(LibraryBody, emptyBodyRegistersNothing)
{
    Library source;
    // The capture has to exist before the read, since it is the read that would log a
    // registration.
    LogCapture log;
    Library read;
    readBody(read, bodyBytes(source));
    EXPECT_TRUE(read.getMovedHash().isEmpty());
    EXPECT_TRUE(read.getCompositionsConnections().isEmpty());
    EXPECT_FALSE(read.isResourceRegistered());
    if (log.available()) {
        EXPECT_TRUE(log.messages().filter(QStringLiteral("Register resource")).isEmpty());
    }
    // Nothing was set in the source, yet the table read back has a material manager, so callers
    // may use it without a test for null.
    EXPECT_TRUE(read.getMetaData()->getParamaterMaterialManager());
}

TEST(LibraryBody, format104IsReadRegisteredThenRefusedWithTheBox)
{
    // A 104 body has the same fields as the current one.
    Library source;
    fillSample(source, compileBundle({4}));
    const QByteArray body = bodyBytes(source);

    // Must be in place before the read: the refusal opens a modal box, which would otherwise wait
    // for a user and hang the test.
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    Library read;
    try {
        readBody(read, body, 104);
        // ADD_FAILURE rather than FAIL, so that the checks of the box and of the fields below
        // still run.
        ADD_FAILURE() << "format 104 accepted";
    } catch (const BaseException& e) {
        // The code has its top bit set, so it is negative as an int and the constant needs the
        // cast.
        EXPECT_EQ(e.getCode(), int(0x91000000));
        EXPECT_EQ(e.getMessage(), QStringLiteral("Library version is not supporting"));
    }
    ASSERT_EQ(answerer.seen.size(), 1);
    EXPECT_EQ(answerer.seen.first().title, QStringLiteral("Loading library Aparaty"));
    EXPECT_EQ(answerer.seen.first().text,
              QStringLiteral("Library version 104 is not supporting. Please update the program and try again."));
    EXPECT_EQ(answerer.seen.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The fields read before the refusal stay, and the bundle is registered.
    expectSameBody(read, source);
    EXPECT_TRUE(read.isResourceRegistered());
    EXPECT_EQ(read.getDeserializeVersion(), 104);
}

TEST(LibraryBody, movedPairsBefore100AreWrappedInByteArrays)
{
    // Format 60: no block head, moved identities each inside a byte array, no connections or resource.
    const CUID oldCuid = makeCuid(7);
    const CUID newCuid = makeCuid(7);
    const QByteArray body = written([&](QDataStream& out) {
        out << qint32(7) << QStringLiteral("old") << qint32(3) << true << qint32(1) << quint32(0);
        // One pair follows as two byte arrays, the old identity first and then the new one. Each
        // has its own length in front, because the inner written() result is streamed as a
        // QByteArray.
        out << qint32(1);
        for (const CUID& cuid : {oldCuid, newCuid})
            out << written([&](QDataStream& inner) { writeOldCuid(inner, 60, cuid); });
        // The stored offset counts from the start of the body. The reader adds the position where
        // the body began, so 100 stays 100 here.
        out << qint64(100);
        out << qint32(0) << qint32(0); // an empty table of format 60: no entries, no groups
        out << qint32(0);              // materials: none
    });
    zoktest::ModalAnswerer answerer(zoktest::ModalAnswerer::clickButton(QMessageBox::Ok));
    Library read;
    Reading in(body);
    // The refusal comes after the last field, which is why the stream is at its end and the name
    // and the moved pair can still be checked after the exception.
    EXPECT_THROW(read.deserialize(in.stream, 60), BaseException);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(read.getName(), QStringLiteral("old"));
    ASSERT_EQ(read.getMovedHash().size(), 1);
    EXPECT_TRUE(read.getMoved(oldCuid) == newCuid);
    EXPECT_EQ(read.getOffset(), 100 + 0); // the body started at 0
    EXPECT_EQ(answerer.seen.size(), 1);
}

TEST(LibraryMoved, foreignIdentityIsRefusedAndUnmovedOnesMapToThemselves)
{
    Library library;
    library.setLibraryKey(7);
    const CUID own = makeCuid(7);
    const CUID target = makeCuid(7);
    library.setMoved(own, target);
    // The exception must come before anything is stored: the table still has the single pair from
    // above afterwards.
    try {
        library.setMoved(makeCuid(8), target);
        ADD_FAILURE() << "foreign identity accepted";
    } catch (const BaseException& e) {
        EXPECT_EQ(e.getCode(), int(0x82000000));
        EXPECT_EQ(e.getMessage(), QStringLiteral("Cuid nie należy do bibblioteki!!!"));
    }
    EXPECT_EQ(library.getMovedHash().size(), 1);
    const CUID unmoved = makeCuid(7);
    EXPECT_TRUE(library.getMoved(unmoved) == unmoved);
    EXPECT_TRUE(library.getMoved(own) == target);

    library.removeCompositionConnection(own, target); // absent key: nothing
    library.addCompositionConnection(own, target);
    library.removeCompositionConnection(own, target);
    // Removing the last target leaves the key with an empty list. Code that asks whether a
    // composition has connections must look at the list, not at the presence of the key.
    EXPECT_TRUE(library.getCompositionsConnections().contains(own));
    EXPECT_TRUE(library.getCompositionsConnections().value(own).isEmpty());
}

TEST(LibraryPaths, partsFolderIsNamedByTheKeyAndTheHeaderNamesTheUser)
{
    const QString folder = QDir(System::getTempPath()).filePath(QStringLiteral("libs"));
    Library library;
    library.setLibraryKey(7);
    // The parts folder is the folder of the library file plus the key, so key 7 gives "/7" beside
    // base.ydb, whatever the file is called.
    library.setOrgFilepath(QDir(folder), QStringLiteral("base.ydb"));
    EXPECT_EQ(library.getOrgFilePath(), folder + QStringLiteral("/base.ydb"));
    EXPECT_EQ(library.getPartsDir().absolutePath(), folder + QStringLiteral("/7"));

    library.setName(QStringLiteral("Nazwa"));
    library.setVersion(12);
    const QByteArray user = qgetenv("USER");
    // The author is taken from the environment during getMetadataStructure, so the variable has to
    // be set before that call and is put back after the check.
    qputenv("USER", "projektant");
    const auto header = library.getMetadataStructure();
    EXPECT_EQ(header->name, QStringLiteral("Nazwa"));
    EXPECT_EQ(header->version, 12);
    EXPECT_EQ(header->author, QStringLiteral("projektant"));
    qputenv("USER", user);
    EXPECT_FALSE(header->date.isValid());
}

TEST(LibraryTempFile, destructorDeletesOnlyAReservedCopy)
{
    const QDir temp(System::getTempPath());
    // A reserved name is a UUID without braces ending in .tdb, directly in the temporary folder.
    // Each of the other paths breaks one part of that rule.
    const QString reserved = temp.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tdb");
    const QString foreignName = temp.filePath(QStringLiteral("precious.tdb"));
    QDir().mkpath(temp.filePath(QStringLiteral("sub")));
    const QString nested =
        temp.filePath(QStringLiteral("sub/") + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tdb");
    const QString elsewhere =
        QDir(qEnvironmentVariable("HOME")).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tdb");
    const QString link = temp.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tdb");
    for (const QString& path : {reserved, foreignName, nested, elsewhere}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write("data");
    }
    // Made after the files, and left out of the loop above, because opening that path for writing
    // would have created a plain file in place of the link.
    ASSERT_TRUE(QFile::link(elsewhere, link));

    struct Case
    {
        QString tempPath;
        QString orgPath;
        QString watched;
        bool deleted;
    };
    // The order matters: the last case deletes the reserved file, so the case that must keep it
    // has to come earlier.
    const Case cases[] = {
        {foreignName, QString(), foreignName, false}, // a name that was not reserved
        {nested, QString(), nested, false},           // not directly in the temporary folder
        {elsewhere, QString(), elsewhere, false},     // another folder
        {link, QString(), elsewhere, false},          // a link to a file elsewhere
        {reserved, reserved, reserved, false},        // the library file itself
        {reserved, QString(), reserved, true},
    };
    for (const Case& c : cases) {
        {
            // The inner scope ends the library before the check, since the destructor is what is
            // being tested.
            Library library;
            library.setTempFilepath(c.tempPath);
            if (!c.orgPath.isEmpty())
                library.setOrgFilepath(QFileInfo(c.orgPath).dir(), QFileInfo(c.orgPath).fileName());
        }
        // For the link case the watched path is the target elsewhere, so the check says whether
        // the linked file survived, not the link.
        EXPECT_EQ(!QFile::exists(c.watched), c.deleted) << c.tempPath.toStdString();
    }
}
