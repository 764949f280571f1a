#include "video/video_play_dlg.h"

#include "ui_video_play_dlg.h"
#include "video/video_play.h"

#include <QResizeEvent>

namespace {
constexpr int kDialogScreen = 15;
constexpr int kSubStream = 1;
} // namespace

VideoPlayDlg::VideoPlayDlg(bool live, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::VideoPlayDlg)
{
    ui->setupUi(this);
    // No window type: with a parent the dialog is a child widget of it. Set
    // before the pane exists, so that its native video area is made once.
    setWindowFlags(Qt::FramelessWindowHint);
    m_pane = new VideoPlay(live, 0, kDialogScreen, this, 3, TAB_PAGE_COUNT);
    // Channels are chosen by the owner, never dropped here.
    m_pane->setAcceptDrops(false);
}

VideoPlayDlg::~VideoPlayDlg()
{
    delete m_pane;
    delete ui;
}

void VideoPlayDlg::PlayLive(CHN_ID channel)
{
    m_pane->StopAndPlayLive(channel, kSubStream, false, true, PLAY_TYPE_LIVE);
}

void VideoPlayDlg::PlayRecord(CHN_ID channel, N_TIME_T start, N_TIME_T end,
                              const std::list<CRecordBean>& records)
{
    m_pane->PlayRecordList(channel, records, start, end);
}

void VideoPlayDlg::Stop()
{
    m_pane->StopPlay();
}

void VideoPlayDlg::resizeEvent(QResizeEvent* event)
{
    m_pane->resize(width(), height());
    QDialog::resizeEvent(event);
}

#include "moc_video_play_dlg.cpp"
