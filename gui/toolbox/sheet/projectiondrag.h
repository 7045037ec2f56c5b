#pragma once

#include "workpanes_export.h"

#include <QByteArray>
#include <QPixmap>
#include <QString>

#include <functional>

class QDrag;
class QIcon;
class QMimeData;
class QObject;

/// The drag of a projection button of the projections panel onto a sheet: the drag data (one format
/// chosen by the button's page, holding one big-endian 32-bit integer) and the runner that performs
/// the drag. The runner can be replaced, so that the data can be looked at without a window-system
/// drag.
namespace projectiondrag {

/// Page keys of the projections panel's buttons.
enum PageKey : int { ModelPage = 0, ElectricPage = 1, TablePage = 2 };

/// "ModelviewProjection", "ElectricSchemeProjection" or "TableProjection"; empty for any other page.
WORKPANES_EXPORT QString formatForPage(int pageKey);

/// One signed 32-bit integer written by a data stream of version 12 in its default big-endian order.
WORKPANES_EXPORT QByteArray encodeValue(qint32 value);

/// Reads back what encodeValue wrote; false (value untouched) unless the bytes hold exactly one integer.
WORKPANES_EXPORT bool decodeValue(const QByteArray& bytes, qint32& value);

/// The icon drawn at the last of its available sizes (normal mode, off state); null without sizes.
WORKPANES_EXPORT QPixmap iconPicture(const QIcon& icon);

/// The mime data of a button: the page's one format with the button's value. Null for a page
/// without a format. The caller owns the result.
WORKPANES_EXPORT QMimeData* buildMimeData(int pageKey, qint32 value);

/// The drag of a button, owned by owner: its mime data (buildMimeData) and the icon's picture. Null
/// (and nothing created) for a page without a format.
WORKPANES_EXPORT QDrag* buildDrag(QObject* owner, int pageKey, qint32 value, const QIcon& icon);

/// Performs a drag and returns the action the drop took.
using Runner = std::function<Qt::DropAction(QDrag* drag)>;

/// The default runner: QDrag::exec with the move action as the only supported action.
WORKPANES_EXPORT Qt::DropAction execDrag(QDrag* drag);

/// Replaces the runner (an empty function brings the default back); returns the one replaced.
WORKPANES_EXPORT Runner setRunner(Runner runner);

/// Runs the drag through the current runner.
WORKPANES_EXPORT Qt::DropAction run(QDrag* drag);

} // namespace projectiondrag
