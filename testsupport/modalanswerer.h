#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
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

} // namespace zoktest
