#include "gui/frames/sheettemplatedialog.h"

#include <QDialogButtonBox>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QSpacerItem>
#include <QTreeWidget>
#include <QVBoxLayout>

SheetTemplateDialog::SheetTemplateDialog(QWidget* parent, Project* project) : QDialog(parent)
{
    Q_UNUSED(project)
    setObjectName(QStringLiteral("SheetTemplateDialog"));
    resize(353, 337);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));

    auto* label = new QLabel(tr("Please select sheet template to be used, or create an empty one."), this);
    label->setObjectName(QStringLiteral("label"));
    QFont font = label->font();
    font.setPointSize(12);
    label->setFont(font);
    label->setWordWrap(true);
    layout->addWidget(label);
    auto* label2 = new QLabel(tr("You can modify and save any of those templates, including creating new one."), this);
    label2->setObjectName(QStringLiteral("label_2"));
    label2->setWordWrap(true);
    layout->addWidget(label2);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Maximum));

    tree = new QTreeWidget(this);
    tree->setObjectName(QStringLiteral("treeWidget"));
    tree->setColumnCount(1);
    tree->setHeaderLabel(tr("Sheet templates"));
    auto* empty = new QTreeWidgetItem(tree, QStringList{tr("Empty template")});
    QFont italic = empty->font(0);
    italic.setItalic(true);
    empty->setFont(0, italic);
    layout->addWidget(tree);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    addTemplateItems(templates.getSystemTemplates(true));
    addTemplateItems(templates.getUserTemplates());
    tree->setCurrentItem(tree->topLevelItem(0));
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    setWindowTitle(tr("New sheet"));
}

SheetTemplateDialog::~SheetTemplateDialog() = default;

void SheetTemplateDialog::addTemplateItems(const QList<QFileInfo>& files)
{
    for (const QFileInfo& file : files) {
        auto* item = new QTreeWidgetItem(tree, QStringList{file.completeBaseName()});
        item->setData(0, Qt::UserRole, file.absoluteFilePath());
        item->setToolTip(0, file.completeBaseName());
    }
}

QString SheetTemplateDialog::getTemplate()
{
    if (exec() != QDialog::Accepted)
        return QString();
    QTreeWidgetItem* current = tree->currentItem();
    return current ? current->data(0, Qt::UserRole).toString() : QString();
}
