#pragma once

// The datavault library (io/): bytes on disk. The versioned block framing of every stored object, the
// program's container files with their file tasks and atomic saves, signed library data, CSV, STEP and
// IGES import, DXF reading and writing, QR codes and the updater launcher.

#include "datavault_export.h"
#include "io/files/basefile.h"
#include "system/datainfo.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>

#include <memory>

class QWidget;

/// Header record of a project container: what the project dialogs show without reading the body.
struct DATAVAULT_EXPORT ProjectHeaderData
{
    QImage thumbnail;
    QString name;
    QDateTime creationDate;
    QDateTime saveDate;       ///< set by the container when the header is written
    qint32 count = 0;         ///< number of compositions
    qint32 thumbnailSize = 0; ///< length of the stored thumbnail data, set by unserialize; not written

    /// Thumbnail block, name, creation date, save date, count on a data stream of version 12.
    /// Throws BaseException (0x80000000, 0x07000000, 1) when the thumbnail cannot be encoded.
    QByteArray serialize() const;
    /// Fills the record; fields past the end of the bytes are left empty. Returns false when the
    /// bytes ended early or held a damaged field.
    bool unserialize(const QByteArray& bytes);
};

/// Header record of a complex-project container; the stored form starts with an int32 0.
struct DATAVAULT_EXPORT ComplexProjectHeaderData
{
    QImage thumbnail;
    QString name;
    QDateTime creationDate;
    QDateTime saveDate;       ///< set by the container when the header is written
    qint32 count = 0;         ///< number of objects
    qint32 thumbnailSize = 0; ///< set by unserialize; not written

    QByteArray serialize() const;
    bool unserialize(const QByteArray& bytes);
};

/// Header record of a composition container: the composition's thumbnail.
struct DATAVAULT_EXPORT CompositionHeaderData
{
    QImage thumbnail;
    qint32 thumbnailSize = 0; ///< set by unserialize; not written

    QByteArray serialize() const;
    bool unserialize(const QByteArray& bytes);
};

/// Header record of a library data base container.
struct DATAVAULT_EXPORT LibraryHeaderData
{
    QString name;
    qint32 version = 0;
    QString author; ///< user name of whoever saved the library
    QDateTime date; ///< set by the container when the header is written

    QByteArray serialize() const;
    bool unserialize(const QByteArray& bytes);
};

/// The program's own file container: the magic "ZOK2" and a zero byte, container version 1, a type
/// tag, the format version, for library data a signature block, an optional compressed header
/// record, the save time and the file size, then the body in zlib-compressed frames. Reading and
/// writing run as the file task of BaseFile; the container knows nothing of the body.
///
/// Header checks report a result code (1 accepted, -1 unknown format, -2 wrong or unknown type,
/// -3 size mismatch or file cut short, -4 newer container version) with the error text in
/// getErrorString. A body that cannot be read whole (a cut or undecompressable frame, a body above
/// 2,147,483,647 bytes) fails the read task with a BaseException instead of loading short.
class DATAVAULT_EXPORT ZOKFile : public BaseFile, public DataInfo
{
    Q_OBJECT

public:
    enum Type : qint32 {
        ProjectFile = 0,
        ComplexProjectFile = 1,
        CompositionFile = 2,
        LibraryDataFile = 3,
        LibraryInfoFile = 4,
        TemplateFile = 5,
        BondTypesFile = 6,
        SessionFile = 7,
        UnsupportedFile = 8,
        LibrarySymbolsFile = 9,
    };

    /// Length of the header without signature block and header record.
    static constexpr int FIXED_HEADER_SIZE = 29;
    static constexpr qint32 CONTAINER_VERSION = 1;
    /// Header result of a container written by a newer program.
    static constexpr int HEADER_NEWER_CONTAINER = -4;

    explicit ZOKFile(Type type = UnsupportedFile);
    ~ZOKFile() override;

    Type getFileType() const { return fileType; }
    /// Format version of the last header read.
    int getFileFormatVersion() const { return fileFormatVersion; }
    /// Save time of the last header read.
    QDateTime getFileDate() const { return fileDate; }
    /// Result code of the last header read (see above); 0 before any.
    int getHeaderResult() const { return headerResult; }
    int getCompressionLevel() const { return compressionLevel; }
    void setCompressionLevel(int level) { compressionLevel = level; }
    int getDataFrame() const { return dataFrameSize; }
    /// Fixes the frame size and turns automatic framing off.
    void setDataFrame(int size);
    /// Signature bytes of the last library data header read (null when it had none).
    QByteArray getSignature() const { return signature; }

    // Header records are shared with the caller: the next header written uses the record set here,
    // and reading a header fills the set record in place (creating one when none is set).
    std::shared_ptr<ProjectHeaderData> getProjectHeaderData() const { return projectHeaderData; }
    std::shared_ptr<ComplexProjectHeaderData> getComplexProjectHeaderData() const { return complexProjectHeaderData; }
    std::shared_ptr<CompositionHeaderData> getCompositionHeaderData() const { return compositionHeaderData; }
    std::shared_ptr<LibraryHeaderData> getLibraryHeaderData() const { return libraryHeaderData; }
    void setProjectHeaderData(std::shared_ptr<ProjectHeaderData> data) { projectHeaderData = std::move(data); }
    void setComplexProjectHeaderData(std::shared_ptr<ComplexProjectHeaderData> data)
    {
        complexProjectHeaderData = std::move(data);
    }
    void setCompositionHeaderData(std::shared_ptr<CompositionHeaderData> data)
    {
        compositionHeaderData = std::move(data);
    }
    void setLibraryHeaderData(std::shared_ptr<LibraryHeaderData> data) { libraryHeaderData = std::move(data); }

    /// qCompress of the data at the level.
    static QByteArray compress(const QByteArray& data, int level);
    /// The inverse of compress; empty when the data is not in that form or is damaged.
    static QByteArray decompress(const QByteArray& data);

    /// Stores the mode and opens the file for it (see open()).
    virtual bool open(BaseFile::Mode mode);

    /// Header-only reads: they check the header of the file and fill the records, never reading
    /// the body. True when the header was accepted and carried a record of the kind.
    bool readProjectHeaderData(QString path);
    bool readCompositionHeaderData(QString path);
    /// Leaves the file open on success.
    bool readLibraryHeaderData(QString path);

    /// Frame size: the fixed one, or with automatic framing a thirtieth of the body, at least 1024.
    int dataFrame() override;

    // Type table
    /// The tag written for the type; 0 for UnsupportedFile.
    static qint32 typeTag(Type type);
    /// The format version that this program writes for the type.
    static qint32 typeFormatVersion(Type type);
    /// The extension of the type (".ykp" ...); empty for session and unsupported files.
    static QString typeExtension(Type type);
    /// The type of a tag; UnsupportedFile for an unknown tag.
    static Type typeOfTag(qint32 tag);

    static QString getProjectExtension();
    static QString getComplexProjectExtension();
    static QString getCompositionExtension();
    static QString getLibraryInfoExtension();
    static QString getLibrarySymbolsExtension();
    static bool isProjectFile(const QString& path);
    static bool isComplexProjectFile(const QString& path);
    static bool isCompositionFile(const QString& path);
    /// 0 for ".ykp", 1 for ".ydp" (any case), otherwise 8.
    static int getProjectType(const QString& path);
    /// Every character but letters, digits, white space and - _ . , + becomes "_"; one final
    /// point is dropped.
    static QString correctFileName(QString name);
    /// Checks before a user-driven open or save; a refusal shows a warning box over parent.
    static bool canOpenFile(QString path, QWidget* parent);
    static bool canSaveFile(QString path, QWidget* parent);

    // Signatures of library data
    static QByteArray digest(const QByteArray& data);
    static QByteArray signData(const QByteArray& data, const QByteArray& privateKeyPem);
    static bool checkSignature(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKeyPem);
    static QByteArray getPublicKey();
    /// The unencrypted PEM private key that signs the body of a library data base written next; without
    /// one the header carries no signature.
    void setPrivateKey(const QByteArray& pem) { privateKey = pem; }

protected:
    int readStep(QByteArray* out) override;
    int writeStep(QByteArray chunk) override;
    /// Write mode: ensures the extension and writes the header into the sibling file that replaces
    /// the target when the transfer has succeeded. Read mode: opens the file and checks its header,
    /// leaving the file at the first frame; true only for result 1.
    bool open() override;
    /// Replaces the provisional size field with the real file length.
    void updateFileSizeInHeaderAfterWrite() override;

    /// Writes the header; returns the provisional size value written.
    int createHeader(QDataStream& stream);
    /// Reads and checks the header; returns the result code.
    int checkHeader(QDataStream& stream);
    /// The file name with the type's extension ensured.
    QString checkFilename();
    /// Writes the signature block: the signature of the body with the private key when one is set (library
    /// data only), else the empty block; returns its width.
    int setSignature(QDataStream& stream);
    /// Reads a signature block into signature; never fails (a damaged block fails the stream).
    bool unserializeSignature(QDataStream& stream);
    /// Length of the body to be written, counted without the 32-bit limit.
    qint64 bodySize() const;
    /// Sets the error text and logs it at level WARN; returns code.
    int headerFailure(int code, const QString& logText, const QString& errorText);

private:
    Type fileType;
    int fileFormatVersion = 1;
    int compressionLevel = -1;
    int dataFrameSize = 1024;
    bool autoDataFrame = true;
    QByteArray privateKey;
    QByteArray signature;
    qint64 headerFileSize = 0;
    QDateTime fileDate;
    std::shared_ptr<ProjectHeaderData> projectHeaderData;
    std::shared_ptr<ComplexProjectHeaderData> complexProjectHeaderData;
    std::shared_ptr<CompositionHeaderData> compositionHeaderData;
    std::shared_ptr<LibraryHeaderData> libraryHeaderData;

    /// Position of the size field in the header being written.
    qint64 sizeFieldPosition = -1;
    /// Decompressed bytes read so far and frames read, for the body limit and error texts.
    qint64 bodyRead = 0;
    int framesRead = 0;
    /// Whether the last header read carried a header record.
    bool headerRecordRead = false;
    int headerResult = 0;
};
