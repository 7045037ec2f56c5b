#pragma once

#include "foundation_export.h"

#include <QDataStream>
#include <QMetaType>

/// An integer setting with the bounds and the step that an editor should offer. The bounds are
/// advice for editors: nothing enforces them.
class FOUNDATION_EXPORT TypeInt
{
public:
    /// All fields zero; a value taken out of a variant of another kind looks like this.
    TypeInt() = default;
    TypeInt(qint32 value, qint32 min, qint32 max, qint32 scrollStep);

    qint32 getValue() const { return value; }
    qint32 getMin() const { return min; }
    qint32 getMax() const { return max; }
    qint32 getScrollStep() const { return scrollStep; }
    /// Sets the value only, inside or outside the bounds.
    void setValue(qint32 newValue) { value = newValue; }

    /// False for a value loaded from a stream that failed part-way, such as a damaged settings entry.
    bool isIntact() const { return intact; }

private:
    friend FOUNDATION_EXPORT QDataStream& operator<<(QDataStream& out, const TypeInt& item);
    friend FOUNDATION_EXPORT QDataStream& operator>>(QDataStream& in, TypeInt& item);

    qint32 value = 0;
    qint32 min = 0;
    qint32 max = 0;
    qint32 scrollStep = 0;
    bool intact = true;
};

/// Stream form: value, min, max, scrollStep (int32 each).
FOUNDATION_EXPORT QDataStream& operator<<(QDataStream& out, const TypeInt& item);
FOUNDATION_EXPORT QDataStream& operator>>(QDataStream& in, TypeInt& item);

Q_DECLARE_METATYPE(TypeInt)
