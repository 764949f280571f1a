// The screen manager's fisheye dialog: opened for a pane by its fisheye
// button, it follows the selected pane while it is open, shows the mount and
// display mode the library reports for that pane and relays the operator's
// choices to the pane.

#include "video/video_manager.h"

#include "video/fisheye_ex.h"
#include "video/video_play.h"

#include "service_manager.h"

namespace {
constexpr unsigned int kCapFisheye = 0x1;
}

void VideoManager::CreateFisheye()
{
    m_fisheye = new CFisheyeEx(nullptr);
    m_fisheye->setParent(parentWidget(),
                         Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_fisheye->hide();
    connect(m_fisheye, &CFisheyeEx::fisheye_fixptzmode, this,
            &VideoManager::OnSetFisheyeFixPtzMode);
}

bool VideoManager::PaneCanFisheye(int index) const
{
    VideoPlay* pane = Pane(index);
    if (!pane)
        return false;
    unsigned int caps = 0;
    CServiceManager::GetInstance()->AvPlayGetCapability(pane->GetHwnd(), &caps);
    return (caps & kCapFisheye) != 0;
}

void VideoManager::BindFisheye(int index)
{
    if (!m_fisheye || !IsValidPane(index))
        return;
    VideoPlay* pane = m_panes[index];
    CServiceManager* svc = CServiceManager::GetInstance();
    CChannelBean channel;
    QString name;
    if (svc->GetChnInfo(pane->GetStatusInfo()->lChnId, channel) == 0)
        name = QString::fromStdString(channel.name);
    tagFisheyePlayerPtzMode mode = FISHEYE_PTZ_ORIGINAL;
    tagFisheyePlayerfFixMode mount = FISHEYE_FIX_CEIL;
    if (svc->AvGetFishEyePtzFixMode(pane->GetHwnd(), mode, mount) != 0) {
        mode = FISHEYE_PTZ_ORIGINAL;
        mount = FISHEYE_FIX_CEIL;
    }
    m_fisheye->SetMode(mount, mode);
    m_fisheye->SetPane(index, name);
}

void VideoManager::PlaceFisheye(int index)
{
    if (!m_fisheye)
        return;
    if (!IsValidPane(index)) {
        m_fisheye->hide();
        return;
    }
    m_fisheye->SetOpen(true);
    m_fisheye->move(PanelPosition(index, m_fisheye->frameGeometry().size()));
    m_fisheye->show();
}

void VideoManager::UpdateFisheyeForSelection(int playState)
{
    if (!m_fisheye || m_selPane < 0 || m_selPane >= kMaxPanes || !m_panes[m_selPane])
        return;
    if (playState != PlayState::IDLE && m_fisheye->IsOpen() && PaneCanFisheye(m_selPane)) {
        BindFisheye(m_selPane);
        PlaceFisheye(m_selPane);
    } else {
        m_fisheye->hide(); // the open flag stays for the next selection
    }
}

void VideoManager::onShowFisheye(int index)
{
    if (!m_fisheye)
        return;
    // Also a pane that does not exist (yet): nothing to serve.
    if (index < 0 || index >= kMaxPanes || !m_panes[index]) {
        m_fisheye->SetOpen(false);
        m_fisheye->hide();
        return;
    }
    if (index == m_selPane && m_fisheye->isVisible()) {
        m_fisheye->SetOpen(false);
        m_fisheye->hide();
        return;
    }
    m_fisheye->SetOpen(true);
    m_fisheye->show();
    SetSelPane(index);
}

void VideoManager::OnSetFisheyeFixPtzMode(int lWndId, FISHEYE_FIX_MODE_E lFixMode,
                                          FISHEYE_PTZ_MODE_E lPtzMode, bool bisFisheye)
{
    Q_UNUSED(bisFisheye);
    if (!IsValidPane(lWndId))
        return;
    m_panes[lWndId]->SetFisheyeFixPtzMode(lWndId, lFixMode, lPtzMode);
}
