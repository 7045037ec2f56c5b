#pragma once

#include "foundation_export.h"

#include <QDataStream>
#include <QMetaType>

/// A real setting (single precision) with the bounds, decimals and step that an editor should
/// offer. The bounds are advice for editors: nothing enforces them.
class FOUNDATION_EXPORT TypeDouble
{
public:
    /// All fields zero; a value taken out of a variant of another kind looks like this.
    TypeDouble() = default;
    TypeDouble(float value, float min, float max, qint32 precision, float scrollStep);

    float getValue() const { return value; }
    float getMin() const { return min; }
    float getMax() const { return max; }
    /// Number of decimals an editor shows.
    qint32 getPrecision() const { return precision; }
    float getScrollStep() const { return scrollStep; }
    /// Sets the value only, inside or outside the bounds.
    void setValue(float newValue) { value = newValue; }

    /// False for a value loaded from a stream that failed part-way, such as a damaged settings entry.
    bool isIntact() const { return intact; }

private:
    friend FOUNDATION_EXPORT QDataStream& operator<<(QDataStream& out, const TypeDouble& item);
    friend FOUNDATION_EXPORT QDataStream& operator>>(QDataStream& in, TypeDouble& item);

    float value = 0.0f;
    float min = 0.0f;
    float max = 0.0f;
    qint32 precision = 0;
    float scrollStep = 0.0f;
    bool intact = true;
};

/// Stream form: value, min, max (float), precision (int32), scrollStep (float). How wide a float is
/// on the stream follows the stream's version and precision.
FOUNDATION_EXPORT QDataStream& operator<<(QDataStream& out, const TypeDouble& item);
FOUNDATION_EXPORT QDataStream& operator>>(QDataStream& in, TypeDouble& item);

Q_DECLARE_METATYPE(TypeDouble)
