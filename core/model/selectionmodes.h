#pragma once

#include <QtGlobal>

/// How a pick changes the selection. The view cores (which derive their own enumeration from this one)
/// pass these values to the designers and to the project's selection manager.
struct SelectionModes
{
    enum SelectionMode : qint32 {
        SingleSelection = 0,    ///< a plain click
        ControlSelection = 1,   ///< a click with Control held
        RectangleSelection = 2, ///< a rubber-band rectangle
    };
};
