#include "views/play_select_stream.h"

#include "skin/txt_rc.h"
#include "views/patrol_list.h"
#include "widgets/custom_btn.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QSpacerItem>
#include <QVBoxLayout>

PlaySelectStream::PlaySelectStream(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("PlaySelectStream"));
    setFixedSize(354, 188);
    setWindowTitle(tr("Select Stream"));
    SetTitle(tr("Select Stream"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, kTitleHeight, 0, 0);
    outer->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 20, 0);
    auto* label = new QLabel(tr("Stream Type"), this);
    label->setObjectName(QStringLiteral("lblStream"));
    row->addWidget(label);
    oStream = new QComboBox(this);
    oStream->setObjectName(QStringLiteral("oStream"));
    oStream->setView(new QListView(oStream));
    for (int type = 0; type <= 2; ++type)
        oStream->addItem(PatrolStreamText(type), type);
    oStream->setCurrentIndex(0);
    row->addWidget(oStream, 1);
    outer->addLayout(row);
    outer->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("OperPanelFrm"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setSpacing(10);
    buttons->setContentsMargins(0, 10, 10, 10);
    buttons->addItem(new QSpacerItem(40, 10, QSizePolicy::Expanding, QSizePolicy::Minimum));
    btnOK = new CustomMainBtn(bottom);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(tr("OK"));
    btnOK->setFixedHeight(30);
    btnCancel = new CustomComBtn(bottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    btnCancel->setFixedHeight(30);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    outer->addWidget(bottom);

    SetDefaultButton(btnOK);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

PlaySelectStream::~PlaySelectStream() = default;

int PlaySelectStream::GetStreamType() const
{
    return oStream->currentData().toInt();
}
