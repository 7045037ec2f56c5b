/*
 * Gives library panels empty OK and Cancel handlers to override and one shared way to log an error
 * text.
 */
#include "gui/toolbox/library/baselibrarytoolbox.h"

#include "system/logger/emessage.h"

BaseLibraryToolbox::BaseLibraryToolbox(QWidget* parent) : TBChildWidget(parent) {}

BaseLibraryToolbox::~BaseLibraryToolbox() = default;

void BaseLibraryToolbox::slotClose(bool) {}

void BaseLibraryToolbox::slotCancel(bool) {}

void BaseLibraryToolbox::error(const QString& text) const
{
    ZOK_LOG(EMessage::ERR, text);
}
