#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QColor>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace zoktest {

/// What a test saw of one modal message box before answering it.
struct SeenMessageBox
{
    QString title;
    QString text;
    QString detailedText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat textFormat = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QPointer<QWidget> parent;
    bool modal = false;
};

/// Answers every modal message box that appears while it exists, so that a test never waits for a
/// person. A timer looks at the active modal widget from inside the box's own event loop, records
/// the box and hands it to the answer (for example clickButton).
class ModalAnswerer
{
public:
    using Answer = std::function<void(QMessageBox*)>;

    explicit ModalAnswerer(Answer answer) : answer(std::move(answer))
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start();
    }

    /// Clicks the given standard button of the box.
    static Answer clickButton(QMessageBox::StandardButton button)
    {
        return [button](QMessageBox* box) {
            if (QAbstractButton* target = box->button(button))
                target->click();
            else
                box->done(-1); // the box lacks that button; the test sees it in `seen`
        };
    }

    /// Closes the box with a result that is none of its buttons.
    static Answer dismissWith(int result)
    {
        return [result](QMessageBox* box) { box->done(result); };
    }

    QList<SeenMessageBox> seen;

private:
    void poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        SeenMessageBox record;
        record.title = box->windowTitle();
        record.text = box->text();
        record.detailedText = box->detailedText();
        record.icon = box->icon();
        record.textFormat = box->textFormat();
        record.buttons = box->standardButtons();
        record.defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton()) : QMessageBox::NoButton;
        record.parent = box->parentWidget();
        record.modal = box->isModal();
        seen.append(record);
        answer(box);
    }

    Answer answer;
    QTimer timer;
};

/// Answers any modal dialog and any popup menu that appears while it exists, through a callback
/// that receives the widget (a dialog or a menu). The callback runs once per widget shown; a widget
/// it leaves open is not handed over again until it is shown anew.
class WidgetAnswerer
{
public:
    using Answer = std::function<void(QWidget*)>;

    explicit WidgetAnswerer(Answer answer) : answer(std::move(answer))
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start();
    }

    /// A colour dialog gets the colour and is accepted; any other dialog is rejected.
    static Answer chooseColor(const QColor& color)
    {
        return [color](QWidget* widget) {
            if (auto* dialog = qobject_cast<QColorDialog*>(widget)) {
                dialog->setCurrentColor(color);
                dialog->accept();
            } else if (auto* other = qobject_cast<QDialog*>(widget)) {
                other->reject();
            }
        };
    }

    /// Every dialog is rejected (a colour dialog then gives an invalid colour).
    static Answer rejectDialog()
    {
        return [](QWidget* widget) {
            if (auto* dialog = qobject_cast<QDialog*>(widget))
                dialog->reject();
        };
    }

    /// A popup menu triggers its action of that text and closes; a menu without it just closes.
    static Answer triggerMenuAction(const QString& text)
    {
        return [text](QWidget* widget) {
            auto* menu = qobject_cast<QMenu*>(widget);
            if (!menu)
                return;
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions())
                if (action->text() == text)
                    chosen = action;
            menu->close();
            if (chosen)
                chosen->trigger();
        };
    }

    /// Class names of the widgets handed to the answer, in order.
    QStringList seen;

private:
    void poll()
    {
        QWidget* widget = QApplication::activePopupWidget();
        if (!widget)
            widget = QApplication::activeModalWidget();
        if (!widget || !widget->isVisible()) {
            answered = nullptr;
            return;
        }
        if (answered == widget)
            return;
        answered = widget;
        seen.append(QString::fromLatin1(widget->metaObject()->className()));
        answer(widget);
    }

    Answer answer;
    QTimer timer;
    QPointer<QWidget> answered;
};

// ---- file dialogs (scheme exports)

/// Answers every modal file dialog that appears while it exists: with a path it chooses that file, with
/// an empty path it cancels. Counts the dialogs it answered. The dialogs must be Qt's own (set
/// Qt::AA_DontUseNativeDialogs), since a platform dialog is no QFileDialog widget.
class FileDialogAnswerer
{
public:
    explicit FileDialogAnswerer(QString path) : path(std::move(path))
    {
        timer.setInterval(5);
        QObject::connect(&timer, &QTimer::timeout, [this] { poll(); });
        timer.start();
    }

    int seen = 0;

private:
    void poll()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        ++seen;
        if (path.isEmpty()) {
            static_cast<QDialog*>(dialog)->reject();
            return;
        }
        // The dialog keeps what is being typed: selectFile leaves the file-name box alone while that box
        // has the focus, and the accept would then find no name and stay open.
        if (QWidget* focused = dialog->focusWidget(); focused && qobject_cast<QLineEdit*>(focused))
            focused->clearFocus();
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept();
    }

    QString path;
    QTimer timer;
};

} // namespace zoktest
