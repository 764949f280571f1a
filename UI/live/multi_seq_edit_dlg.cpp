/*
 * Builds in code a small fixed-size dialog that asks for a sequence interval in seconds. OK and
 * Cancel just close it with accept or reject; the text is not checked at that point. GetInterval
 * does the checking instead, turning whatever the field holds into a number within the limits.
 */
#include "live/multi_seq_edit_dlg.h"

#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"
#include "widgets/line_edit_ex.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Limits in seconds, used both for the edit field and for the clamp in GetInterval.
constexpr int kMinInterval = 5;
constexpr int kMaxInterval = 300;
constexpr int kDefaultInterval = 20;

} // namespace

MultiSeqEditDlg::MultiSeqEditDlg(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("MultiSeqEditDlg"));
    setFixedSize(354, 188);
    setWindowTitle(QString());
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, kTitleHeight, 0, 0);
    // This spacer and its twin below the row expand equally, which keeps the row centred above the
    // button strip.
    outer->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* row = new QHBoxLayout;
    row->setContentsMargins(20, 0, 20, 0);
    auto* label = new QLabel(tr("Sequence Display Interval(s)"), this);
    label->setObjectName(QStringLiteral("lblInterval"));
    row->addWidget(label);
    oInterval = new CustomEdit(this);
    oInterval->setObjectName(QStringLiteral("oInterval"));
    row->addWidget(oInterval);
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

    // The maximum goes first here, the minimum second.
    oInterval->SetNumberRange(kMaxInterval, kMinInterval);
    oInterval->setText(QString::number(kDefaultInterval));
    SetDefaultButton(btnOK);
    // Connected by hand: the widgets are made in code and connectSlotsByName is not called here.
    // Calling it as well would run each slot twice per click.
    connect(btnOK, &QPushButton::clicked, this, &MultiSeqEditDlg::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &MultiSeqEditDlg::on_btnCancel_clicked);
}

MultiSeqEditDlg::~MultiSeqEditDlg() = default;

int MultiSeqEditDlg::GetInterval() const
{
    bool ok = false;
    const qlonglong value = oInterval->text().toLongLong(&ok, 10);
    // Text that is no number counts as 0 and so gives the minimum, not the default: empty gives 5,
    // 12 stays 12, 1000 gives 300. The clamp works on the 64-bit value, so the cast to int cannot
    // cut anything off.
    return int(std::clamp<qlonglong>(ok ? value : 0, kMinInterval, kMaxInterval));
}

void MultiSeqEditDlg::on_btnOK_clicked()
{
    accept();
}

void MultiSeqEditDlg::on_btnCancel_clicked()
{
    reject();
}
