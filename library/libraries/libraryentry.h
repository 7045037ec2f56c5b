#pragma once

#include "partsbin_export.h"

#include <QImage>
#include <QList>

#include <memory>

class Composition;
class QDataStream;

/// A library entry as a library writer assembles it: the composition with its pictures, one per
/// provider edition, for the composition and for its electric symbol. It writes the thumbnail blocks
/// that the library's picture readers read: an int32 count, then the pictures back to back as JPEG
/// files of quality 100.
class PARTSBIN_EXPORT LibraryEntry
{
public:
    explicit LibraryEntry(std::shared_ptr<Composition> composition = nullptr);
    /// Gives an empty entry: no composition and no pictures.
    LibraryEntry(const LibraryEntry& other);
    virtual ~LibraryEntry();
    /// Leaves this entry unchanged.
    virtual LibraryEntry& operator=(const LibraryEntry& other);
    /// Not supported: throws the C string "Not implemented".
    virtual bool operator==(const LibraryEntry& other) const;

    std::shared_ptr<Composition> getComposition() const { return composition; }
    void setComposition(std::shared_ptr<Composition> value) { composition = std::move(value); }

    QList<QImage> getCompositionThumbnails() const { return compositionThumbnails; }
    void setCompositionThumbnails(const QList<QImage>& pictures) { compositionThumbnails = pictures; }
    QList<QImage> getElectricThumbnails() const { return electricThumbnails; }
    /// Throws the C string "NULL IMG" at the first null picture and then keeps the list it had.
    void setElectricThumbnails(const QList<QImage>& pictures);

    /// The picture for the provider edition at the index (below 0: the current provider's).
    QImage getCompositionThumbnail(int index) const;
    /// The electric picture of the current provider's edition.
    QImage getElectricThumbnail() const;

    /// Writes the list as a thumbnail block; throws BaseException when a picture cannot be written.
    void serializeCompositionThumbnails(QDataStream& stream) const;
    void serializeElectricThumbnails(QDataStream& stream) const;

    /// One picture of a list: an index below 0 becomes the current provider's list index; an index
    /// still below 0 or beyond the list selects the first picture; an empty list gives a null image.
    static QImage selectThumbnail(const QList<QImage>& pictures, int index);

protected:
    static void serializeThumbnails(const QList<QImage>& pictures, QDataStream& stream);

private:
    std::shared_ptr<Composition> composition;
    QList<QImage> compositionThumbnails;
    QList<QImage> electricThumbnails;
};
