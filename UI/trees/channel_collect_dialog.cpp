/*
 * Binds one channel to the embedded favourites panel: OK emits add_one_chn, which the panel
 * answers by adding the channel to its current folder, and Cancel closes without emitting.
 */
#include "trees/channel_collect_dialog.h"
#include "trees/tree_types.h"

#include "ui_channel_collect_dialog.h"

#include "skin/txt_rc.h"
#include "trees/collect_panel.h"

ChannelCollectDialog::ChannelCollectDialog(CHN_ID channel, int mode, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::ChannelCollectDialog)
    , m_channel(channel)
{
    RegisterTreeTypes();
    ui->setupUi(this);
    setWindowTitle(tr("Select Favorites"));
    SetTitle(windowTitle());
    ui->oCollect->SetMode(mode);
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frame_2->setObjectName(QStringLiteral("PanelBackgroud"));
    SetDefaultButton(ui->btnOK);
    connect(ui->btnCancel, &QPushButton::clicked, this, &ChannelCollectDialog::OnCancel);
    connect(ui->btnOK, &QPushButton::clicked, this, &ChannelCollectDialog::OnAddItem);
    connect(this, &ChannelCollectDialog::add_one_chn, ui->oCollect, &CollectPanel::OnAddOneChn);
}

ChannelCollectDialog::~ChannelCollectDialog()
{
    delete ui;
}

CollectPanel* ChannelCollectDialog::Panel() const
{
    return ui->oCollect;
}

void ChannelCollectDialog::OnCancel()
{
    done(0);
}

void ChannelCollectDialog::OnAddItem()
{
    // The panel's slot runs inside the emit, while the dialog and its current row still exist. The
    // result 1 tells that OK was pressed, not that the service stored the channel.
    emit add_one_chn(m_channel);
    done(1);
}

#include "moc_channel_collect_dialog.cpp"
