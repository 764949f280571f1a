#include "emap/map_playback_dlg.h"

#include "playback/playback_form.h"

#include <QVBoxLayout>

MapPlaybackDlg::MapPlaybackDlg(QWidget* parent)
    : DialogEx(parent)
{
    resize(1031, 608);
    SetTitle(tr("Playback"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacerItem(new QSpacerItem(40, 30, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_page = new PlayBackForm(kScreen, this);
    layout->addWidget(m_page, 1);
    connect(m_page, &PageForm::sig_full_screen, this, &MapPlaybackDlg::OnVideoFullScreen);
}

MapPlaybackDlg::~MapPlaybackDlg()
{
    delete m_page;
}

void MapPlaybackDlg::SetChannels(QList<CHN_ID>& channels)
{
    m_page->PlayChannels(channels);
}

void MapPlaybackDlg::ResetPlayback()
{
    m_page->ResetPage();
}

void MapPlaybackDlg::OnCloseWindow()
{
    m_page->ResetPage();
    DialogEx::OnCloseWindow();
}

void MapPlaybackDlg::OnVideoFullScreen(TAB_PAGE_E, bool full)
{
    setVisible(!full);
}

#include "moc_map_playback_dlg.cpp"
