#include "views/view_layout.h"

#include "video/play_ctrl_layout.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

ViewLayout::ViewLayout(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ViewLayout"));
    resize(606, 42);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("PlayCtrlPanel"));
    panel->setFixedHeight(42);
    panel->setFrameShape(QFrame::NoFrame);
    panel->setFrameShadow(QFrame::Raised);
    auto* row = new QHBoxLayout(panel);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, row->contentsMargins().right(), 0);
    const auto button = [&](const char* name) {
        auto* b = new QPushButton(panel);
        b->setObjectName(QLatin1String(name));
        row->addWidget(b);
        return b;
    };
    connect(button("btnScreen1"), &QPushButton::clicked, this, &ViewLayout::on_btn1_clicked);
    connect(button("btnScreen4"), &QPushButton::clicked, this, &ViewLayout::on_btn4_clicked);
    connect(button("btnScreen9"), &QPushButton::clicked, this, &ViewLayout::on_btn9_clicked);
    QPushButton* b16 = button("btnScreen16");
    b16->setFixedSize(24, 24);
    connect(b16, &QPushButton::clicked, this, &ViewLayout::on_btn16_clicked);
    QPushButton* more = button("btnSplitPanel");
    more->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    more->setToolTip(tr("Layout"));
    connect(more, &QPushButton::clicked, this, &ViewLayout::on_btnLayout_clicked);
    row->addStretch();
    outer->addWidget(panel);

    chooser = new PlayCtrlLayout(this, true);
    chooser->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    chooser->hide();
    connect(chooser, &PlayCtrlLayout::OnClickLayout, chooser, &QWidget::hide);
}

ViewLayout::~ViewLayout() = default;

void ViewLayout::on_btnLayout_clicked()
{
    if (chooser->isVisible()) {
        chooser->hide();
        return;
    }
    chooser->adjustSize();
    auto* more = findChild<QPushButton*>(QStringLiteral("btnSplitPanel"));
    const QPoint below = more ? more->mapToGlobal(QPoint(0, more->height()))
                              : mapToGlobal(QPoint(0, height()));
    chooser->move(below);
    chooser->show();
}
