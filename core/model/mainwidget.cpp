/*
 * Hands the parent to QWidget with no window flags set.
 */
#include "core/model/mainwidget.h"

MainWidget::MainWidget(QWidget* parent) : QWidget(parent, Qt::WindowFlags()) {}

MainWidget::~MainWidget() = default;
