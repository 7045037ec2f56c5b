#include "gui/toolbox/titlestyle.h"

#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The panels' title font is a Windows face; here it is drawn with its metric-compatible Liberation face.
void substituteTitleFont()
{
    if (!QFont::substitutes(QStringLiteral("MS Shell Dlg 2")).contains(QStringLiteral("Liberation Sans")))
        QFont::insertSubstitution(QStringLiteral("MS Shell Dlg 2"), QStringLiteral("Liberation Sans"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(substituteTitleFont)

namespace panelstyle {

void applyTitleStyle(QLabel* label)
{
    label->setStyleSheet(QStringLiteral("font: 75 10pt \"MS Shell Dlg 2\";"));
    label->setTextFormat(Qt::PlainText);
    label->setScaledContents(false);
    label->setAlignment(Qt::AlignCenter);
    label->setIndent(-1);
}

QLabel* addTitledLayout(QWidget* panel, QVBoxLayout*& layout)
{
    layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    panel->setLayout(layout);
    auto* title = new QLabel(panel);
    title->setObjectName(QStringLiteral("labelTitle"));
    applyTitleStyle(title);
    layout->addWidget(title);
    return title;
}

} // namespace panelstyle
