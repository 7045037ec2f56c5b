#pragma once

#include "gadgets_export.h"

#include <QGroupBox>
#include <QStyle>

class QLabel;
class QPushButton;
class QVBoxLayout;

/// One row of the message history: a coloured, titled box with the kind's icon, the message and,
/// when there is a detailed text, a "Detailed" button that unfolds it.
class GADGETS_EXPORT MessageTip : public QGroupBox
{
    Q_OBJECT

public:
    enum StyleLevel : qint32 { INFORMATION = 0, WARNING = 1, ERROR = 2 };

    MessageTip(QString message, QString title, QString detailed, MessageTip::StyleLevel level,
               QStyle::StandardPixmap pixmap, QWidget* parent);

    /// The background and border colour of a kind (information for unknown values).
    static QString colourOf(StyleLevel level);

    QLabel* getMessageLabel() const { return messageLabel; }
    QLabel* getDetailLabel() const { return detailLabel; }
    /// Null when the row has no detailed text.
    QPushButton* getDetailButton() const { return detailButton; }
    StyleLevel getLevel() const { return level; }

private:
    void setStyle(QStyle::StandardPixmap pixmap, MessageTip::StyleLevel level);

    QVBoxLayout* rowLayout = nullptr;
    QLabel* messageLabel = nullptr;
    QLabel* iconLabel = nullptr;
    QLabel* detailLabel = nullptr;
    QPushButton* detailButton = nullptr;
    StyleLevel level = INFORMATION;
};
