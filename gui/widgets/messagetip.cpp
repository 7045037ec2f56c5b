#include "gui/widgets/messagetip.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

MessageTip::MessageTip(QString message, QString title, QString detailed, MessageTip::StyleLevel kind,
                       QStyle::StandardPixmap pixmap, QWidget* parent)
    : QGroupBox(parent), level(kind)
{
    setTitle(title);
    // As wide as the history's area and as tall as the wrapped text needs: a row wider than the area would
    // run past its right edge mid-word.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    rowLayout = new QVBoxLayout(this);
    auto* topLayout = new QHBoxLayout();
    iconLabel = new QLabel(this);
    topLayout->addWidget(iconLabel);
    auto* textLayout = new QVBoxLayout();
    textLayout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
    messageLabel = new QLabel(this);
    textLayout->addWidget(messageLabel);
    textLayout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding));
    auto* buttonLayout = new QHBoxLayout();
    buttonLayout->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum));
    textLayout->addLayout(buttonLayout);
    topLayout->addLayout(textLayout);
    rowLayout->addLayout(topLayout);

    QPalette palette = messageLabel->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, Qt::black);
    messageLabel->setPalette(palette);
    messageLabel->setWordWrap(true);
    messageLabel->setText(message);

    detailLabel = new QLabel(this);
    detailLabel->setText(detailed);
    detailLabel->setWordWrap(true);
    detailLabel->setVisible(false);
    rowLayout->addWidget(detailLabel);

    // Without a detailed text there is nothing to unfold: no button at all.
    if (!detailed.isEmpty()) {
        detailButton = new QPushButton(tr("Detailed"), this);
        detailButton->setCheckable(true);
        buttonLayout->addWidget(detailButton);
        connect(detailButton, &QPushButton::clicked, detailLabel, &QLabel::setVisible);
    }

    setStyle(pixmap, kind);
}

QString MessageTip::colourOf(StyleLevel kind)
{
    switch (kind) {
    case WARNING:
        return QStringLiteral("rgb(255, 183, 14)");
    case ERROR:
        return QStringLiteral("rgb(255, 69, 32)");
    default:
        return QStringLiteral("rgb(250, 250, 250)");
    }
}

void MessageTip::setStyle(QStyle::StandardPixmap pixmap, MessageTip::StyleLevel kind)
{
    const QString colour = colourOf(kind);
    // A styled group box keeps no room for its title unless the sheet gives it some: the title goes in the
    // margin above the coloured box, not over the message text.
    const QString titleRoom = title().isEmpty() ? QString() : QStringLiteral("margin-top: 1.4em;");
    setStyleSheet(QStringLiteral("QGroupBox {background-color: ") + colour + QStringLiteral(";border: 2px solid ") +
                  colour + QStringLiteral(";border-radius: 5px;") + titleRoom +
                  QStringLiteral("}QGroupBox::title {subcontrol-origin: margin; subcontrol-position: top center;}"));
    iconLabel->setPixmap(QApplication::style()->standardPixmap(pixmap));
}
