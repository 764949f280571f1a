#include "video/view_sequences.h"

#include "common/client_log.h"
#include "common/clock_timer.h"

#include <QMetaType>

#include <tuple>

namespace {

constexpr const char* kViewSequencesSrc = "UI/video/view_sequences.cpp";

bool isCameraDevice(int kind)
{
    return kind == DEV_SUB_IPC || kind == DEV_SUB_CLOUD_IPC;
}

} // namespace

QList<CHN_ID> AllCamerasInPlayOrder()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    // Ordered by name, then id: two devices of one name are two entries.
    using Key = std::tuple<std::string, DEV_ID>;
    std::map<Key, DEV_ID> cameras;
    std::map<Key, DEV_ID> others;
    std::list<long long> ids;
    svc->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    for (long long id : ids) {
        CDeviceBean dev;
        if (svc->DevGetElement(id, dev) != 0)
            continue;
        (isCameraDevice(dev.kind) ? cameras : others)[Key(dev.name, id)] = id;
    }
    QList<CHN_ID> out;
    for (const auto* devices : {&cameras, &others}) {
        for (const auto& entry : *devices) {
            std::list<CChannelBean> channels;
            svc->DevGetChannelList(entry.second, CHANNEL_TYPE_VIDEO, 1, channels);
            for (const CChannelBean& ch : channels)
                out << ch.chnId;
        }
    }
    std::list<CGroupBean> groups;
    svc->GroupQueryElement(groups, 1);
    for (const CGroupBean& group : groups) {
        for (const CGroupCamera& camera : group.cameras) {
            CChannelBean ch;
            svc->GetChnInfo(camera.key, ch);
            if (ch.ability & 1u)
                out << camera.key;
        }
    }
    return out;
}

DefaultVideoSeqDisplay::DefaultVideoSeqDisplay(QObject* parent)
    : QObject(parent)
    , m_timer(new ClockTimer(this))
{
    qRegisterMetaType<CViewBean>("CViewBean");
    qRegisterMetaType<std::list<CHN_ID>>("std::list<CHN_ID>");
    connect(m_timer, &ClockTimer::timeout, this, &DefaultVideoSeqDisplay::OnTimeout);
}

DefaultVideoSeqDisplay::~DefaultVideoSeqDisplay()
{
    m_cameras.clear();
}

void DefaultVideoSeqDisplay::ReloadCameras()
{
    m_cameras.clear();
    int number = 0;
    for (CHN_ID ch : AllCamerasInPlayOrder())
        m_cameras[number++] = ch;
}

void DefaultVideoSeqDisplay::Start(const CViewBean& view, int interval)
{
    ReloadCameras();
    m_paused = 0;
    m_running = 1;
    m_position = 0;
    m_view = view;
    m_interval = interval;
    m_pageSize = CCommonUtil::GetWndCountByViewLayout(view.layout);
    UiLog(2, kViewSequencesSrc, __LINE__, QStringLiteral("Start  default seq display "));
    if (m_cameras.empty())
        return;
    ShowPage();
    m_timer->start(m_interval * 1000);
}

void DefaultVideoSeqDisplay::ShowPage()
{
    const int n = int(m_cameras.size());
    if (n == 0)
        return;
    std::list<CHN_ID> page;
    for (int j = 0; j < m_pageSize && j < n; ++j)
        page.push_back(m_cameras[(n + j + m_position) % n]);
    emit defalutseq_play_chnlist(m_view, page);
}

void DefaultVideoSeqDisplay::Step(int direction)
{
    // Cameras may have come or gone since the last page.
    ReloadCameras();
    const int n = int(m_cameras.size());
    if (n == 0 || m_pageSize >= n)
        return;
    m_position = direction > 0 ? (m_pageSize + m_position) % n
                               : ((n + m_position - m_pageSize) % n + n) % n;
    ShowPage();
    if (!m_paused)
        m_timer->start(m_interval * 1000);
}

void DefaultVideoSeqDisplay::Next()
{
    Step(1);
}

void DefaultVideoSeqDisplay::Prev()
{
    Step(-1);
}

void DefaultVideoSeqDisplay::OnTimeout()
{
    Next();
}

void DefaultVideoSeqDisplay::Stop()
{
    UiLog(2, kViewSequencesSrc, __LINE__, QStringLiteral("Stop default seq display"));
    m_cameras.clear();
    m_position = 0;
    m_paused = 0;
    m_running = 0;
    m_timer->stop();
}

void DefaultVideoSeqDisplay::PauseResume()
{
    m_paused = m_paused ? 0 : 1;
    if (m_paused)
        m_timer->stop();
    else
        m_timer->start(m_interval * 1000);
}

CustomVideoSeqDisplay::CustomVideoSeqDisplay(QObject* parent)
    : QObject(parent)
    , m_timer(new ClockTimer(this))
{
    qRegisterMetaType<CViewBean>("CViewBean");
    connect(m_timer, &ClockTimer::timeout, this, &CustomVideoSeqDisplay::OnTimeout);
}

CustomVideoSeqDisplay::~CustomVideoSeqDisplay()
{
    m_views.clear();
}

void CustomVideoSeqDisplay::LoadViews()
{
    m_views.clear();
    std::list<CViewBean> views;
    CServiceManager::GetInstance()->ViewQueryElement(views, 1);
    int number = 0;
    for (const CViewBean& v : views) {
        if (v.kind == 1)
            m_views[number++] = v;
    }
}

void CustomVideoSeqDisplay::Start(int interval)
{
    LoadViews();
    m_paused = 0;
    m_running = 1;
    m_position = 0;
    m_interval = interval;
    UiLog(2, kViewSequencesSrc, __LINE__, QStringLiteral("Start  custom seq display "));
    if (m_views.empty())
        return;
    emit customseq_play_view(m_views[0]);
    m_timer->start(m_interval * 1000);
}

void CustomVideoSeqDisplay::Step(int direction)
{
    LoadViews();
    const int count = int(m_views.size());
    if (count == 0)
        return;
    m_position = direction > 0 ? (m_position + 1) % count
                               : ((count + m_position - 1) % count + count) % count;
    emit customseq_play_view(m_views[m_position]);
    if (!m_paused)
        m_timer->start(m_interval * 1000);
}

void CustomVideoSeqDisplay::Next()
{
    Step(1);
}

void CustomVideoSeqDisplay::Prev()
{
    Step(-1);
}

void CustomVideoSeqDisplay::OnTimeout()
{
    Next();
}

void CustomVideoSeqDisplay::PlayCurrent()
{
    auto it = m_views.find(m_position);
    if (it != m_views.end())
        emit customseq_play_view(it->second);
}

void CustomVideoSeqDisplay::Stop()
{
    UiLog(2, kViewSequencesSrc, __LINE__, QStringLiteral("Stop custom seq display"));
    m_views.clear();
    m_position = 0;
    m_paused = 0;
    m_running = 0;
    m_timer->stop();
}

void CustomVideoSeqDisplay::PauseResume()
{
    m_paused = m_paused ? 0 : 1;
    if (m_paused)
        m_timer->stop();
    else
        m_timer->start(m_interval * 1000);
}

#include "moc_view_sequences.cpp"
