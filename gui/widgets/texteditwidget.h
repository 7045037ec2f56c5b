#pragma once

#include "gadgets_export.h"

#include <QHash>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

class MoveBar;
class QDialogButtonBox;
class QTextEdit;
class QToolButton;

/// A floating editor of a multi-line text in which parameter keys stand between dollar signs: a
/// drag bar, an optional row of alignment buttons, the text, a menu of keys and Ok / Cancel. The
/// user resizes it by its borders (never below 250 x 200) and moves it by the bar.
class GADGETS_EXPORT TextEditWidget : public QWidget
{
    Q_OBJECT

public:
    enum WidgetOption {
        NO_OPTIONS = 0x0,
        /// Shows the row of the left, centre and right alignment buttons.
        ALIGNMENT_BUTTONS = 0x2,
    };
    Q_DECLARE_FLAGS(WidgetOptions, WidgetOption)

    /// Border zones of the mouse resizing.
    enum Zone {
        LEFT = 1,
        RIGHT = 2,
        TOP = 4,
        BOTTOM = 8,
        TOP_LEFT = 16,
        TOP_RIGHT = 32,
        BOTTOM_LEFT = 64,
        BOTTOM_RIGHT = 128,
        NONE = 256,
    };

    /// The flag has no effect on the widget.
    explicit TextEditWidget(QWidget* parent = nullptr, bool flag = false, WidgetOptions options = NO_OPTIONS);

    void setText(const QString& value);
    /// The plain text.
    QString text() const;
    void clear();
    /// Checks the button of left, horizontal centre or right (none for any other alignment) and
    /// aligns the whole text.
    void setAlignment(Qt::Alignment alignment);
    /// Centre or right when that button is checked, else left.
    Qt::Alignment getAlignment() const;
    /// A new menu of "$key$ - description" entries; each inserts "$key$" at the cursor. The
    /// descriptions list must be at least as long as the keys list.
    void setKeysMenu(const QStringList& keys, const QStringList& descriptions);
    /// Moves the top-left corner to the point (parent coordinates), keeping the size.
    void setPosition(const QPoint& point);

signals:
    void signalButtonOkClicked();
    void signalButtonCancelClicked();
    void signalTextChanged(const QString& text);
    /// Declared for the users of the widget; never emitted.
    void signalIn();
    void signalOut();

public slots:
    void buttonOkClicked();
    void buttonCancelClicked();
    void textChanged();

private slots:
    void keyClicked();
    void alignClicked(bool checked);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void alignWholeText(Qt::Alignment alignment);
    int zoneAt(const QPoint& position) const;

    QTextEdit* textEdit = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    QToolButton* keysButton = nullptr;
    QToolButton* leftButton = nullptr;
    QToolButton* centerButton = nullptr;
    QToolButton* rightButton = nullptr;
    bool resizing = false;
    int zone = NONE;
    QPoint lastPosition;
    const int minimumResizeWidth = 250;
    const int minimumResizeHeight = 200;
    QHash<QString, QString> keysOfEntries;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TextEditWidget::WidgetOptions)
