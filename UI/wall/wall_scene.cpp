#include "wall/wall_scene.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"

#include "service_manager.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>

namespace {

int paneCount(int layout)
{
    const int side = qBound(0, layout, 3) + 1;
    return side * side;
}

} // namespace

QString WallChannelText(CHN_ID channel)
{
    CChannelBean bean;
    if (channel > 0 && CServiceManager::GetInstance()->GetChnInfo(channel, bean) == 0)
        return QString::fromStdString(bean.name);
    return channel > 0 ? QString::number(channel) : QString();
}

WallPane::WallPane(int wndId, int index, QWidget* parent)
    : QFrame(parent)
    , m_wndId(wndId)
    , m_index(index)
{
    setObjectName(QStringLiteral("WallPane"));
    setMinimumSize(8, 8);
}

void WallPane::BatchPlay(QList<CHN_ID>& channels, int stream, bool selectedOnly)
{
    emit batch_play(m_wndId, m_index, channels, stream, selectedOnly);
}

void WallPane::PlayLive(CHN_ID channel, int stream, int channelType)
{
    emit play_live(m_wndId, m_index, channel, stream, channelType);
}

void WallPane::PlayTransByWnd(N_HWND handle)
{
    emit play_trans(m_wndId, m_index, handle);
}

void WallPane::SetContent(CHN_ID channel, int stream, const QString& text)
{
    m_channel = channel;
    m_stream = stream;
    m_text = text;
    setToolTip(text);
    update();
}

void WallPane::SetSelected(bool on)
{
    m_selected = on;
    update();
}

void WallPane::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pane_pressed(m_wndId, m_index);
    QFrame::mousePressEvent(event);
}

void WallPane::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    p.fillRect(rect(), QColor(m_channel > 0 ? 0x2b4a6f : 0x30343a));
    p.setPen(QPen(m_selected ? QColor(0x00c8ff) : QColor(0x5a6270), m_selected ? 2 : 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!m_text.isEmpty()) {
        p.setPen(Qt::white);
        p.drawText(rect().adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap,
                   fontMetrics().elidedText(m_text, Qt::ElideRight, width() - 4));
    }
}

WallScreen::WallScreen(const CVideoWallSceneWndBean& window, QWidget* parent)
    : QFrame(parent)
    , m_window(window)
{
    setObjectName(QStringLiteral("WallScreen"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(1);
    m_number = new QLabel(this);
    m_number->setObjectName(QStringLiteral("labelWndNo"));
    m_number->setAttribute(Qt::WA_TransparentForMouseEvents);
    RebuildPanes();
}

void WallScreen::RebuildPanes()
{
    auto* grid = static_cast<QGridLayout*>(layout());
    qDeleteAll(m_panes);
    m_panes.clear();
    const int count = paneCount(m_window.nLayout);
    const int side = qBound(0, m_window.nLayout, 3) + 1;
    for (int i = 0; i < count; ++i) {
        auto* pane = new WallPane(m_window.nWndId, i, this);
        auto it = m_window.mapSubWnd.find(i);
        if (it != m_window.mapSubWnd.end())
            pane->SetContent(it->second.lChnId, it->second.nStream,
                             WallChannelText(it->second.lChnId));
        connect(pane, &WallPane::pane_pressed, this, &WallScreen::pane_pressed);
        connect(pane, &WallPane::batch_play, this, &WallScreen::batch_play);
        connect(pane, &WallPane::play_live, this, &WallScreen::play_live);
        connect(pane, &WallPane::play_trans, this, &WallScreen::play_trans);
        grid->addWidget(pane, i / side, i % side);
        m_panes.append(pane);
    }
    m_number->setText(QString::number(m_window.nWndNo));
    m_number->raise();
    m_number->adjustSize();
}

WallScene::WallScene(QWidget* parent)
    : WallScene(true, parent)
{}

WallScene::WallScene(bool followCurrentScene, QWidget* parent)
    : QWidget(parent)
    , m_follow(followCurrentScene)
{
    setObjectName(QStringLiteral("WallScene"));
    setMinimumSize(200, 120);
}

void WallScene::SetWall(CVideoWallInfo& wall, CADUCapability& capability)
{
    m_wall = wall;
    m_capability = capability;
    PlaceWindows();
    update();
}

void WallScene::SetScene(CVideoWallScene& scene)
{
    m_scene = scene;
    m_selWnd = 0;
    m_selPane = -1;
    RebuildWindows();
    if (!m_windows.isEmpty())
        SelectPane(m_windows.first()->WndId(), 0);
    emit select_changed();
}

CVideoWallScene& WallScene::GetScene()
{
    m_scene.listWnd.clear();
    for (WallScreen* w : qAsConst(m_windows))
        m_scene.listWnd.push_back(w->Window());
    return m_scene;
}

void WallScene::RefreshScene()
{
    // An alarm task is edited offline: the wall's live scene must not replace it.
    if (nWorkMode == 2 || !m_follow || !HasWall())
        return;
    CVideoWallScene scene;
    if (CServiceManager::GetInstance()->VideoWallGetCurScene(m_wall.lWallId, m_wall.nWallType,
                                                             scene)
        == 0)
        SetScene(scene);
}

WallScreen* WallScene::GetCurWindow() const
{
    for (WallScreen* w : m_windows)
        if (w->WndId() == m_selWnd)
            return w;
    return nullptr;
}

WallPane* WallScene::GetCurPane() const
{
    WallScreen* w = GetCurWindow();
    return w ? w->Pane(m_selPane) : nullptr;
}

void WallScene::SortWindowsByPos()
{
    if (m_wall.nWallType == VIDEO_WALL_DC)
        return;
    QList<WallScreen*> order = m_windows;
    std::stable_sort(order.begin(), order.end(), [](WallScreen* a, WallScreen* b) {
        const QRect ra = a->Window().rcPos;
        const QRect rb = b->Window().rcPos;
        return ra.top() != rb.top() ? ra.top() < rb.top() : ra.left() < rb.left();
    });
    int no = 1;
    for (WallScreen* w : order) {
        w->Window().nWndNo = no++;
        w->RebuildPanes();
    }
    SelectPane(m_selWnd, m_selPane);
}

void WallScene::SetCurWindowLayout(int layout)
{
    WallScreen* w = GetCurWindow();
    if (!w)
        return;
    CVideoWallSceneWndBean& bean = w->Window();
    bean.nLayout = qBound(0, layout, 3);
    const int count = paneCount(bean.nLayout);
    for (auto it = bean.mapSubWnd.begin(); it != bean.mapSubWnd.end();)
        it = it->first >= count ? bean.mapSubWnd.erase(it) : std::next(it);
    w->RebuildPanes();
    SelectPane(w->WndId(), qMin(m_selPane, count - 1));
}

void WallScene::SelectPane(int wndId, int index)
{
    m_selWnd = wndId;
    m_selPane = index;
    for (WallScreen* w : qAsConst(m_windows)) {
        for (WallPane* p : w->Panes())
            p->SetSelected(w->WndId() == wndId && p->Index() == index);
        if (w->WndId() == wndId)
            w->raise();
    }
    emit select_changed();
    if (WallPane* pane = GetCurPane())
        emit sel_chn(pane->Channel());
}

void WallScene::RebuildWindows()
{
    qDeleteAll(m_windows);
    m_windows.clear();
    for (const CVideoWallSceneWndBean& bean : m_scene.listWnd) {
        // Windows the decoder keeps for itself are not shown on KV and card walls.
        if (bean.bDcOnly && m_wall.nWallType != VIDEO_WALL_DC)
            continue;
        auto* w = new WallScreen(bean, this);
        connect(w, &WallScreen::pane_pressed, this, &WallScene::SelectPane);
        connect(w, &WallScreen::batch_play, this, &WallScene::OnBatchPlay);
        connect(w, &WallScreen::play_live, this, &WallScene::OnPlayLive);
        connect(w, &WallScreen::play_trans, this, &WallScene::OnPlayTrans);
        m_windows.append(w);
        w->show();
    }
    PlaceWindows();
}

QRect WallScene::WallArea() const
{
    const int cols = qMax(1, m_wall.nCols);
    const int rows = qMax(1, m_wall.nRows);
    // Screens keep a 16:9 look inside the canvas.
    const double unitW = 16.0 * cols;
    const double unitH = 9.0 * rows;
    const double scale = qMin(width() / unitW, height() / unitH);
    const int w = int(unitW * scale);
    const int h = int(unitH * scale);
    return QRect((width() - w) / 2, (height() - h) / 2, w, h);
}

QRect WallScene::CanvasRect(const QRect& wallRect) const
{
    const QRect area = WallArea();
    const double sx = double(area.width()) / (qMax(1, m_wall.nCols) * WALL_SCREEN_UNITS);
    const double sy = double(area.height()) / (qMax(1, m_wall.nRows) * WALL_SCREEN_UNITS);
    const int left = area.left() + int(wallRect.left() * sx);
    const int top = area.top() + int(wallRect.top() * sy);
    const int right = area.left() + int((wallRect.right() + 1) * sx);
    const int bottom = area.top() + int((wallRect.bottom() + 1) * sy);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void WallScene::PlaceWindows()
{
    for (WallScreen* w : qAsConst(m_windows))
        w->setGeometry(CanvasRect(w->Window().rcPos));
}

void WallScene::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceWindows();
}

void WallScene::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!HasWall())
        return;
    const QRect area = WallArea();
    p.fillRect(area, QColor(0x1e2126));
    p.setPen(QColor(0x4a505a));
    for (int r = 0; r < m_wall.nRows; ++r)
        for (int c = 0; c < m_wall.nCols; ++c)
            p.drawRect(CanvasRect(QRect(c * WALL_SCREEN_UNITS, r * WALL_SCREEN_UNITS,
                                        WALL_SCREEN_UNITS, WALL_SCREEN_UNITS))
                           .adjusted(0, 0, -1, -1));
}

void WallScene::StorePane(WallScreen* window, int index, CHN_ID channel, int stream,
                          int channelType)
{
    CVideoWallSceneSubWndInfo& sub = window->Window().mapSubWnd[index];
    sub.nSubWndId = index;
    sub.lChnId = channel;
    sub.nStream = stream;
    sub.nChnType = channelType;
    sub.nPlayType = 2;
    if (WallPane* pane = window->Pane(index))
        pane->SetContent(channel, stream, WallChannelText(channel));
}

void WallScene::OnPlayLive(int wndId, int index, CHN_ID channel, int stream, int channelType)
{
    for (WallScreen* w : qAsConst(m_windows))
        if (w->WndId() == wndId)
            StorePane(w, index, channel, stream, channelType);
    if (wndId == m_selWnd && index == m_selPane)
        emit sel_chn(channel);
}

void WallScene::OnPlayTrans(int wndId, int index, N_HWND handle)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    unsigned int taskNo = 0;
    const int rc = svc->AvPlayTransByWnd(handle, m_wall.lWallId, wndId, index, taskNo);
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    // The pane shows what the library now decodes there.
    CPlayStatusBean status;
    svc->AvPlayGetStatus(handle, status);
    for (WallScreen* w : qAsConst(m_windows))
        if (w->WndId() == wndId) {
            StorePane(w, index, status.lChnId, status.nStream, 0);
            w->Window().mapSubWnd[index].nTaskNo = static_cast<int>(taskNo);
        }
    if (wndId == m_selWnd && index == m_selPane)
        emit sel_chn(status.lChnId);
}

void WallScene::OnBatchPlay(int wndId, int index, QList<CHN_ID> channels, int stream,
                            bool selectedOnly)
{
    // The pane's window first, then (for the whole wall) the windows numbered
    // after it, in ascending number; one channel a pane from the given pane on.
    QList<WallScreen*> order;
    WallScreen* first = nullptr;
    for (WallScreen* w : qAsConst(m_windows))
        if (w->WndId() == wndId)
            first = w;
    if (!first)
        return;
    order << first;
    if (!selectedOnly) {
        QList<WallScreen*> rest;
        for (WallScreen* w : qAsConst(m_windows))
            if (w != first && w->Window().nWndNo > first->Window().nWndNo)
                rest << w;
        std::stable_sort(rest.begin(), rest.end(), [](WallScreen* a, WallScreen* b) {
            return a->Window().nWndNo < b->Window().nWndNo;
        });
        order << rest;
    }
    int next = 0;
    for (WallScreen* w : qAsConst(order)) {
        const int count = paneCount(w->Window().nLayout);
        for (int i = (w == first ? index : 0); i < count && next < channels.size(); ++i)
            StorePane(w, i, channels.at(next++), stream, 0);
        if (next >= channels.size())
            break;
    }
    if (WallPane* pane = GetCurPane())
        emit sel_chn(pane->Channel());
}

#include "moc_wall_scene.cpp"
