/*
 * Fills the preview pane from one of two sources, a library entry or a file on disk. For an entry
 * the pictures come from the library manager, and for a file headerThumbnail picks a reader by
 * suffix and reads only the header. Both paths write to the same labels, so each one sets or hides
 * what the other may have left there.
 */
#include "gui/frames/compositiondetail.h"

#include "ui_compositiondetail.h"

#include "library/libraries/compositiondata.h"
#include "library/libraries/librarymanager.h"

#include "core/model/projects/parameters/parameter.h"
#include "io/files/zokfile.h"

#include <QFileInfo>
#include <QImage>
#include <QPixmap>

namespace {

/// The header thumbnail of a composition or project file; a null image when the header cannot be read
/// or the suffix names neither.
QImage headerThumbnail(const QFileInfo& file, bool* known)
{
    const QString suffix = file.suffix().toLower();
    *known = true;
    // QFileInfo gives the suffix without its dot, so mid(1) drops the first character of the
    // extension before the two are compared.
    if (suffix == ZOKFile::getCompositionExtension().mid(1)) {
        ZOKFile reader(ZOKFile::CompositionFile);
        if (reader.readCompositionHeaderData(file.absoluteFilePath()) && reader.getCompositionHeaderData())
            return reader.getCompositionHeaderData()->thumbnail;
        // known stays true here, so showFile replaces the previous picture with an empty one when
        // the header cannot be read.
        return QImage();
    }
    if (suffix == ZOKFile::getProjectExtension().mid(1)) {
        ZOKFile reader(ZOKFile::ProjectFile);
        if (reader.readProjectHeaderData(file.absoluteFilePath()) && reader.getProjectHeaderData())
            return reader.getProjectHeaderData()->thumbnail;
        return QImage();
    }
    *known = false;
    return QImage();
}

} // namespace

CompositionDetail::CompositionDetail(LibraryManager* manager, QWidget* parent)
    : QWidget(parent), form(new Ui::CompositionDetail), libraryManager(manager)
{
    form->setupUi(this);
}

CompositionDetail::~CompositionDetail()
{
    delete form;
}

void CompositionDetail::showCompositionData(const std::shared_ptr<CompositionData>& entry)
{
    if (!entry)
        return;
    form->element_name->setText(entry->getTranslateName());

    // A null image becomes a null pixmap, which clears the label, so the picture of the entry
    // shown before does not linger.
    const QImage model3D = libraryManager ? libraryManager->getCompositionThumbnailFromLibrary(entry, -1) : QImage();
    form->labelLibMiniatureModel3D->setPixmap(QPixmap::fromImage(model3D));

    const QImage symbol = libraryManager ? libraryManager->getElectricThumbnailFromLibrary(entry) : QImage();
    form->labelLibMiniatureElectricSymbol->setPixmap(QPixmap::fromImage(symbol));
    form->labelLibMiniatureElectricSymbol->setVisible(!symbol.isNull());

    const std::shared_ptr<Parameter> serial = entry->findParameter(Parameter::getSerialNumberParameterKey(), false);
    form->code->setText(serial ? serial->getShortContainDesc() : QString());
    // showFile hides this label, so it has to be shown again for an entry.
    form->code->show();
}

void CompositionDetail::showFile(const QString& path)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile())
        return;
    // baseName stops at the first dot while suffix starts after the last: "door.left.abc" shows
    // "door" and has the suffix "abc".
    form->element_name->setText(file.baseName());

    bool known = false;
    const QImage thumbnail = headerThumbnail(file, &known);
    if (known)
        form->labelLibMiniatureModel3D->setPixmap(QPixmap::fromImage(thumbnail));

    form->labelLibMiniatureElectricSymbol->hide();
    form->code->hide();
}
