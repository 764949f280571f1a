#include "wall/wall_scene.h"

#include "common/client_log.h"
#include "common/service_event.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "views/view_config_pane.h"
#include "wall/wall_cells.h"
#include "wall/wall_grid.h"

#include "common_util.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "svc_sys_config.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

int wallPaneCount(int layout)
{
    return WallPaneCells(layout).cells.size();
}

// The stream a pane plays for the automatic choice: windows split in more
// than four panes take the sub stream.
int wallStreamForLayout(int layout)
{
    return wallPaneCount(layout) > 4 ? 1 : 0;
}

bool wallChannelOnline(int state)
{
    return state == 0 || state == 5095 || state == 5116;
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
    setAcceptDrops(true);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_grid = new WallGrid(this);
    m_grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_grid->setMouseTracking(true);
    box->addWidget(m_grid);
    auto* inner = new QVBoxLayout(m_grid);
    inner->setContentsMargins(2, 2, 2, 2);
    m_label = new QLabel(m_grid);
    m_label->setObjectName(QStringLiteral("labelName"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setStyleSheet(QStringLiteral("color: #FFFFFF; background: transparent; border: 0px;"));
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    inner->addWidget(m_label);
    RefreshStyle();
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
    m_status = 0;
    m_label->setText(text);
    setToolTip(text);
    RefreshStyle();
}

void WallPane::SetStatus(int code)
{
    m_status = code;
    QString text = m_text;
    if (code != 0)
        text = m_text + QStringLiteral(":") + TxtErrCode::GetInstance()->GetErrTextInline(code);
    m_label->setText(text);
    setToolTip(text);
}

void WallPane::SetSelected(bool on)
{
    m_selected = on;
    RefreshStyle();
}

void WallPane::RefreshStyle()
{
    m_grid->setStyleSheet(WallGrid::StyleFor(m_selected, false, m_channel > 0));
    m_grid->update();
}

bool WallPane::ReadDrop(const QMimeData* data, QList<CHN_ID>& channels)
{
    // Sequence resources are not played from a drop onto a pane.
    long long patrolId = -1;
    return ViewConfigPane::ReadDrop(data, channels, patrolId) && !channels.isEmpty();
}

void WallPane::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit pane_pressed(m_wndId, m_index);
    QFrame::mousePressEvent(event);
}

void WallPane::dragEnterEvent(QDragEnterEvent* event)
{
    QList<CHN_ID> channels;
    if (ReadDrop(event->mimeData(), channels))
        event->acceptProposedAction();
    else
        event->ignore();
}

void WallPane::dropEvent(QDropEvent* event)
{
    QList<CHN_ID> channels;
    if (!ReadDrop(event->mimeData(), channels))
        return;
    event->acceptProposedAction();
    emit pane_pressed(m_wndId, m_index);
    if (channels.size() == 1)
        PlayLive(channels.first(), SVC_ANY_STREAM, 0);
    else
        BatchPlay(channels, SVC_ANY_STREAM, true);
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
    const WallCellGrid cells = WallPaneCells(m_window.nLayout);
    for (int r = 0; r < grid->rowCount(); ++r)
        grid->setRowStretch(r, 0);
    for (int c = 0; c < grid->columnCount(); ++c)
        grid->setColumnStretch(c, 0);
    for (int r = 0; r < cells.rows; ++r)
        grid->setRowStretch(r, 1);
    for (int c = 0; c < cells.cols; ++c)
        grid->setColumnStretch(c, 1);
    for (int i = 0; i < cells.cells.size(); ++i) {
        const WallCell& cell = cells.cells.at(i);
        auto* pane = new WallPane(m_window.nWndId, i, this);
        auto it = m_window.mapSubWnd.find(i);
        if (it != m_window.mapSubWnd.end() && it->second.lChnId > 0)
            pane->SetContent(it->second.lChnId, it->second.nStream,
                             WallChannelText(it->second.lChnId));
        pane->Grid()->nLayout = m_window.nLayout;
        pane->Grid()->bDrawLines = m_window.lPatrolId > 0;
        connect(pane, &WallPane::pane_pressed, this, &WallScreen::pane_pressed);
        connect(pane, &WallPane::batch_play, this, &WallScreen::batch_play);
        connect(pane, &WallPane::play_live, this, &WallScreen::play_live);
        connect(pane, &WallPane::play_trans, this, &WallScreen::play_trans);
        grid->addWidget(pane, cell.row, cell.col, cell.rowSpan, cell.colSpan);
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
    setAcceptDrops(true);
}

void WallScene::SetWall(CVideoWallInfo& wall, CADUCapability& capability)
{
    m_wall = wall;
    m_capability = capability;
    const int cols = qMax(0, m_wall.nCols);
    const int rows = qMax(0, m_wall.nRows);
    if (m_wall.bSmallPitchLed) {
        m_outW = (cols - 1) * m_wall.nLedWidth + m_wall.nSpecLedWidth;
        m_outH = (rows - 1) * m_wall.nLedHeight + m_wall.nSpecLedHeight;
    } else {
        int w = 1;
        int h = 1;
        if (CCommonUtil::GetRealPixel(m_wall.nVideoFmt, w, h) != 0) {
            m_outW = cols * w;
            m_outH = rows * h;
        } else if (m_outW <= 0 || m_outH <= 0) {
            // A wall without a known format is drawn as 1080p screens.
            m_outW = cols * 1920;
            m_outH = rows * 1080;
        }
    }
    if (m_wall.nWallType == VIDEO_WALL_KV) {
        // A KV decoder's window limit is shared among its outputs.
        std::list<CChannelBean> outputs;
        CServiceManager::GetInstance()->DevGetChannelList(m_wall.lDevId, CHANNEL_TYPE_DECODER, 0,
                                                          outputs);
        const long long bound = static_cast<long long>(m_wall.mapBind.size());
        const long long count = static_cast<long long>(outputs.size());
        m_capability.nMaxWnd = count == 0 ? 0 : int(capability.nMaxWnd * bound / count);
    }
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
        == 0) {
        const int wnd = m_selWnd;
        const int pane = m_selPane;
        SetScene(scene);
        if (WindowById(wnd))
            SelectPane(wnd, pane);
    }
}

void WallScene::OnServiceEvent(const ServiceEvent& event)
{
    if (!HasWall())
        return;
    bool mine = false;
    switch (event.code) {
    case SvcEvent::WALL_SCENES:
        for (const CVideoWallChange& c : event.wallChanges)
            mine = mine || c.v1 == m_wall.lWallId;
        break;
    case SvcEvent::WALL_WINDOWS:
    case SvcEvent::WALL_LEDS:
        for (const CVideoWallChange& c : event.wallChanges)
            mine = mine || c.v2 == m_wall.lWallId;
        break;
    default: break;
    }
    if (mine)
        RefreshScene();
}

WallScreen* WallScene::WindowById(int wndId) const
{
    for (WallScreen* w : m_windows)
        if (w->WndId() == wndId)
            return w;
    return nullptr;
}

WallScreen* WallScene::GetCurWindow() const
{
    return WindowById(m_selWnd);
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
        if (nWorkMode == 1) {
            CVideoWallSceneWndInfo info = w->Window();
            const int rc = CServiceManager::GetInstance()->VideoWallEditSceneWnd(m_wall.lWallId,
                                                                                 info);
            if (rc != 0) {
                PopInfo::GetInstance()->ShowMsg(
                    PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
                break;
            }
        }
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
    const int count = wallPaneCount(layout);
    if (count <= 0)
        return;
    if (m_capability.nMaxWnd > 0 && nWorkMode != 2) {
        int panes = 0;
        for (WallScreen* o : qAsConst(m_windows))
            panes += o == w ? count : wallPaneCount(o->Window().nLayout);
        if (panes > m_capability.nMaxWnd) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("No more windows allowed.")));
            return;
        }
    }
    if (nWorkMode == 1) {
        const int rc = CServiceManager::GetInstance()->VideoWallSetLayout(m_wall.lWallId,
                                                                          w->WndId(), layout);
        if (rc != 0) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
            return;
        }
    }
    bean.nLayout = layout;
    for (auto it = bean.mapSubWnd.begin(); it != bean.mapSubWnd.end();)
        it = it->first >= count ? bean.mapSubWnd.erase(it) : std::next(it);
    w->RebuildPanes();
    SelectPane(w->WndId(), qBound(0, m_selPane, count - 1));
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
    int layer = 10;
    QList<WallScreen*> byLayer;
    for (CVideoWallSceneWndBean bean : m_scene.listWnd) {
        // Windows the decoder keeps for itself are not shown on KV and card walls.
        if (bean.bDcOnly && m_wall.nWallType != VIDEO_WALL_DC)
            continue;
        if (m_scene.nWndPatrolMode == 1)
            bean.lPatrolId = m_scene.lWndPatrolId;
        layer = qMax(layer, bean.nLayer);
        auto* w = new WallScreen(bean, this);
        connect(w, &WallScreen::pane_pressed, this, &WallScene::SelectPane);
        connect(w, &WallScreen::batch_play, this, &WallScene::OnBatchPlay);
        connect(w, &WallScreen::play_live, this, &WallScene::OnPlayLive);
        connect(w, &WallScreen::play_trans, this, &WallScene::OnPlayTrans);
        m_windows.append(w);
        w->show();
    }
    m_nextLayer = layer + 1;
    // Higher layers lie in front.
    byLayer = m_windows;
    std::stable_sort(byLayer.begin(), byLayer.end(), [](WallScreen* a, WallScreen* b) {
        return a->Window().nLayer < b->Window().nLayer;
    });
    for (WallScreen* w : qAsConst(byLayer))
        w->raise();
    PlaceWindows();
}

int WallScene::DrawWidth() const
{
    if (m_outW <= 0 || m_outH <= 0 || m_wall.nCols <= 0 || m_wall.nRows <= 0)
        return 0;
    const long long W = width();
    const long long H = height();
    if (H * m_outW > static_cast<long long>(m_outH) * W)
        return int(W);
    return int(((H - H % m_wall.nRows) * m_outW) / m_outH);
}

int WallScene::DrawHeight() const
{
    if (m_outW <= 0 || m_outH <= 0 || m_wall.nCols <= 0 || m_wall.nRows <= 0)
        return 0;
    const long long W = width();
    const long long H = height();
    if (H * m_outW > static_cast<long long>(m_outH) * W)
        return int(((W - W % m_wall.nCols) * m_outH) / m_outW);
    return int(H);
}

namespace {

// One axis of the position to canvas conversion, 64-bit throughout: drawn
// pixels times positions pass 32 bits on large walls.
long long wallPosToCanvas(long long pos, long long drawn, long long extent, int count, int module,
                          int last, bool smallPitch)
{
    if (extent <= 0)
        return 0;
    if (smallPitch && last != module && count > 1) {
        const long long n = count - 1;
        const long long p = (static_cast<long long>(module) * n * drawn) / (last + module * n);
        if (pos > n * WALL_SCREEN_UNITS)
            return p + ((pos - n * WALL_SCREEN_UNITS) * (drawn - p)) / WALL_SCREEN_UNITS;
        return ((pos * p) / n) / WALL_SCREEN_UNITS;
    }
    return (drawn * pos) / extent;
}

} // namespace

int WallScene::Pos2ScreenX(int x) const
{
    const long long extent = static_cast<long long>(m_wall.nCols) * WALL_SCREEN_UNITS;
    if (extent == 0)
        UiLog(3, "wall_scene", __LINE__, QStringLiteral("0 == m_lMaxXPos"));
    return int(wallPosToCanvas(x, DrawWidth(), extent, m_wall.nCols, m_wall.nLedWidth,
                               m_wall.nSpecLedWidth, m_wall.bSmallPitchLed != 0));
}

int WallScene::Pos2ScreenY(int y) const
{
    const long long extent = static_cast<long long>(m_wall.nRows) * WALL_SCREEN_UNITS;
    if (extent == 0)
        UiLog(3, "wall_scene", __LINE__, QStringLiteral("0 == m_lMaxYPos"));
    return int(wallPosToCanvas(y, DrawHeight(), extent, m_wall.nRows, m_wall.nLedHeight,
                               m_wall.nSpecLedHeight, m_wall.bSmallPitchLed != 0));
}

int WallScene::Screen2PosX(int x) const
{
    const long long drawn = DrawWidth();
    if (drawn <= 0)
        return 0;
    return int((static_cast<long long>(x) * m_wall.nCols * WALL_SCREEN_UNITS) / drawn);
}

int WallScene::Screen2PosY(int y) const
{
    const long long drawn = DrawHeight();
    if (drawn <= 0)
        return 0;
    return int((static_cast<long long>(y) * m_wall.nRows * WALL_SCREEN_UNITS) / drawn);
}

void WallScene::OnPos2Pixel(const QRect& pos, QRect& out) const
{
    const long long ex = static_cast<long long>(m_wall.nCols) * WALL_SCREEN_UNITS;
    const long long ey = static_cast<long long>(m_wall.nRows) * WALL_SCREEN_UNITS;
    if (ex == 0 || ey == 0) {
        UiLog(4, "wall_scene", __LINE__, QStringLiteral("Invalid param, max x or y is zero"));
        return;
    }
    const long long x1 = pos.left();
    const long long y1 = pos.top();
    const long long x2 = pos.right();
    const long long y2 = pos.bottom();
    if (m_wall.bSmallPitchLed) {
        const long long m = m_wall.nLedWidth;
        const long long l = m_wall.nSpecLedWidth;
        const long long mh = m_wall.nLedHeight;
        const long long lh = m_wall.nSpecLedHeight;
        const long long bx = (m_wall.nCols - 1LL) * WALL_SCREEN_UNITS;
        const long long by = (m_wall.nRows - 1LL) * WALL_SCREEN_UNITS;
        const long long ox1 = x1 < bx
                                  ? (x1 * m) / WALL_SCREEN_UNITS
                                  : ((x1 - bx) * l) / WALL_SCREEN_UNITS + m * (m_wall.nCols - 1);
        const long long ox2 = x2 > bx ? ((x2 - bx) * l) / WALL_SCREEN_UNITS + (m_wall.nCols - 1) * m
                                      : (m * x2) / WALL_SCREEN_UNITS;
        const long long oy1 = y1 < by
                                  ? (y1 * mh) / WALL_SCREEN_UNITS
                                  : ((y1 - by) * lh) / WALL_SCREEN_UNITS + mh * (m_wall.nRows - 1);
        const long long oy2 = y2 > by
                                  ? ((y2 - by) * lh) / WALL_SCREEN_UNITS + (m_wall.nRows - 1) * mh
                                  : (mh * y2) / WALL_SCREEN_UNITS;
        out = QRect(QPoint(int(ox1), int(oy1)), QPoint(int(ox2), int(oy2)));
        return;
    }
    out = QRect(QPoint(int((x1 * m_outW) / ex), int((m_outH * y1) / ey)),
                QPoint(int((m_outW * x2) / ex), int((m_outH * y2) / ey)));
}

void WallScene::OnPixel2Pos(const QRect& px, QRect& out) const
{
    if (m_outW == 0 || m_outH == 0) {
        UiLog(4, "wall_scene", __LINE__,
              QStringLiteral("Invalid param, real width or height is zero"));
        return;
    }
    const long long ex = static_cast<long long>(m_wall.nCols) * WALL_SCREEN_UNITS;
    const long long ey = static_cast<long long>(m_wall.nRows) * WALL_SCREEN_UNITS;
    if (m_wall.bSmallPitchLed) {
        if (m_wall.nSpecLedWidth == 0 || m_wall.nSpecLedHeight == 0) {
            UiLog(4, "wall_scene", __LINE__,
                  QStringLiteral("Invalid param, sepcial width or height is zero"));
            return;
        }
        auto axis = [](long long v, long long module, long long last, int count, int keep) {
            const long long b = (count - 1LL) * module;
            if (v < b)
                return module == 0 ? static_cast<long long>(keep)
                                   : (v * WALL_SCREEN_UNITS) / module;
            return ((v - b) * WALL_SCREEN_UNITS) / last
                   + static_cast<long long>(count) * WALL_SCREEN_UNITS - WALL_SCREEN_UNITS;
        };
        out = QRect(QPoint(int(axis(px.left(), m_wall.nLedWidth, m_wall.nSpecLedWidth, m_wall.nCols,
                                    out.left())),
                           int(axis(px.top(), m_wall.nLedHeight, m_wall.nSpecLedHeight,
                                    m_wall.nRows, out.top()))),
                    QPoint(int(axis(px.right(), m_wall.nLedWidth, m_wall.nSpecLedWidth,
                                    m_wall.nCols, out.right())),
                           int(axis(px.bottom(), m_wall.nLedHeight, m_wall.nSpecLedHeight,
                                    m_wall.nRows, out.bottom()))));
        return;
    }
    out = QRect(QPoint(int((px.left() * ex) / m_outW), int((px.top() * ey) / m_outH)),
                QPoint(int((ex * px.right()) / m_outW), int((ey * px.bottom()) / m_outH)));
}

QRect WallScene::CanvasRect(const QRect& wallRect) const
{
    const int left = Pos2ScreenX(wallRect.left());
    const int top = Pos2ScreenY(wallRect.top());
    const int right = Pos2ScreenX(wallRect.right() + 1);
    const int bottom = Pos2ScreenY(wallRect.bottom() + 1);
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

void WallScene::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const int dw = DrawWidth();
    const int dh = DrawHeight();
    if (HasWall() && m_wall.nCols > 0 && m_wall.nRows > 0 && dw > 0 && dh > 0) {
        CServiceManager* svcMgr = CServiceManager::GetInstance();
        for (int r = 0; r < m_wall.nRows; ++r)
            for (int c = 0; c < m_wall.nCols; ++c) {
                const QRect pos(c * WALL_SCREEN_UNITS, r * WALL_SCREEN_UNITS, WALL_SCREEN_UNITS,
                                WALL_SCREEN_UNITS);
                const QRect cell = CanvasRect(pos);
                const long long screen = static_cast<long long>(r) * m_wall.nCols + c + 1;
                auto bind = m_wall.mapBind.find(screen);
                const long long output = bind == m_wall.mapBind.end() ? 0 : bind->second.lChnId;
                CChannelBean chn;
                const bool online = output > 0 && svcMgr->GetChnInfo(output, chn) == 0
                                    && wallChannelOnline(chn.stateCode);
                p.fillRect(cell, online ? QColor(0x2a2d33) : QColor(0x1b1c1f));
                p.setPen(QColor(0xA6A6A6));
                QString text;
                if (online) {
                    CDeviceBean dev;
                    svcMgr->DevGetElement(chn.deviceId, dev);
                    text = QStringLiteral("%1:%2").arg(QString::fromStdString(dev.name),
                                                       QString::fromStdString(chn.name));
                } else {
                    text = output > 0 ? tr("Channel Offline") : tr("Not Bound");
                }
                p.drawText(cell, Qt::AlignCenter, text);
            }
        p.setPen(Qt::black);
        for (int r = 0; r <= m_wall.nRows; ++r) {
            const int y = Pos2ScreenY(r * WALL_SCREEN_UNITS);
            p.drawLine(0, y, dw, y);
        }
        for (int c = 0; c <= m_wall.nCols; ++c) {
            const int x = Pos2ScreenX(c * WALL_SCREEN_UNITS);
            p.drawLine(x, 0, x, dh);
        }
        // Everything outside the drawn wall is black.
        p.fillRect(QRect(QPoint(dw, 0), QPoint(width(), height())), Qt::black);
        p.fillRect(QRect(QPoint(0, dh), QPoint(width(), height())), Qt::black);
    }
    p.end();
    QWidget::paintEvent(event);
}

int WallScene::NewWindowNo() const
{
    QList<int> used;
    for (WallScreen* w : m_windows)
        used << w->Window().nWndNo;
    int no = 1;
    while (used.contains(no))
        ++no;
    return no;
}

int WallScene::CloseAllWindows()
{
    int rc = 0;
    if (nWorkMode == 1 && HasWall()) {
        std::list<CBatchTaskResult> items;
        for (WallScreen* w : qAsConst(m_windows)) {
            CBatchTaskResult item;
            item.lId = w->WndId();
            items.push_back(item);
        }
        if (!items.empty())
            rc = CServiceManager::GetInstance()->VideoWallDelSceneWnd(m_wall.lWallId, items);
        if (rc == 0)
            for (const CBatchTaskResult& item : items)
                if (item.nResult != 0 && item.nResult != SvcErr::NOT_FOUND)
                    rc = item.nResult;
        if (rc != 0) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
            return rc;
        }
    }
    qDeleteAll(m_windows);
    m_windows.clear();
    m_scene.listWnd.clear();
    m_scene.vecPatrolBind.clear();
    m_scene.nPatrolBindCount = 0;
    m_selWnd = 0;
    m_selPane = -1;
    m_nextLayer = 11;
    emit select_changed();
    return 0;
}

int WallScene::AddWindows(const QList<QRect>& rects, long long outputChnId)
{
    static int offlineId = 0; // offline windows: -1, -2, ... for the whole run
    std::list<CVideoWallSceneWndInfo> windows;
    int no = 1;
    for (const QRect& r : rects) {
        CVideoWallSceneWndInfo w;
        w.rcPos = r;
        w.bLocked = 1;
        w.nWndNo = no++;
        w.nLayer = m_nextLayer++;
        w.lOutputChnId = outputChnId;
        windows.push_back(w);
    }
    if (nWorkMode == 1) {
        const int rc = CServiceManager::GetInstance()->VideoWallAddSceneWnds(m_wall.lWallId,
                                                                             windows);
        if (rc != 0) {
            PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
            return rc;
        }
    } else {
        for (CVideoWallSceneWndInfo& w : windows)
            w.nWndId = --offlineId;
    }
    for (const CVideoWallSceneWndInfo& w : windows) {
        CVideoWallSceneWndBean bean;
        static_cast<CVideoWallSceneWndInfo&>(bean) = w;
        m_scene.listWnd.push_back(bean);
    }
    CVideoWallScene scene = m_scene;
    SetScene(scene);
    return 0;
}

void WallScene::SplitByLayout(int layout, int customRows, int customCols)
{
    if (!HasWall())
        return;
    const int panes = layout == 21 ? customRows * customCols
                                   : CCommonUtil::GetWndCountByViewLayout(layout);
    // A limit of 0 is a decoder that reported none.
    if (m_capability.nMaxWnd > 0 && panes > m_capability.nMaxWnd) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, layout == 21 ? tr("The number of windows exceeds the upper limit.")
                                   : tr("No more windows allowed.")));
        return;
    }
    WallCellGrid grid;
    if (layout == 21) {
        if (customRows <= 0 || customCols <= 0)
            return;
        grid.rows = customRows;
        grid.cols = customCols;
        for (int r = 0; r < customRows; ++r)
            for (int c = 0; c < customCols; ++c)
                grid.cells.append(WallCell{r, c, 1, 1});
    } else {
        grid = WallLayoutCells(layout);
    }
    if (grid.cells.isEmpty())
        return;
    const int dw = DrawWidth();
    const int dh = DrawHeight();
    QList<QRect> rects;
    for (const WallCell& cell : qAsConst(grid.cells)) {
        const QRect px = WallCellRect(grid, cell, dw, dh);
        rects << QRect(QPoint(Screen2PosX(px.left()), Screen2PosY(px.top())),
                       QPoint(Screen2PosX(px.right()), Screen2PosY(px.bottom())));
    }
    // Windows never pass the decoder's limit: the old ones must go first.
    if (CloseAllWindows() != 0)
        return;
    AddWindows(rects, m_wall.lDevId);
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

int WallScene::StartLive(WallScreen* window, int index, CHN_ID channel, int stream, int channelType)
{
    CServiceManager* svcMgr = CServiceManager::GetInstance();
    CChannelBean chn;
    svcMgr->GetChnInfo(channel, chn);
    if (stream == SVC_ANY_STREAM) {
        CVideoParam video;
        if (svcMgr->GetSysConfig(0, &video) == 0 && video.streamType != SVC_ANY_STREAM)
            stream = video.streamType;
        else
            stream = wallStreamForLayout(window->Window().nLayout);
    }
    const bool liveRight = (chn.rights & 0x1u) != 0
                           && svcMgr->SessionQueryUserPermission(SvcRight::LIVE_VIEW) != 0;
    if (!liveRight) {
        // Without the channel's live right nothing reaches the decoder.
        CVideoWallSceneSubWndInfo& sub = window->Window().mapSubWnd[index];
        sub.nSubWndId = index;
        sub.lChnId = channel;
        sub.nStream = stream;
        sub.nPlayType = 0;
        if (WallPane* pane = window->Pane(index)) {
            pane->SetContent(channel, stream, WallChannelText(channel));
            pane->SetStatus(SvcErr::NO_PERMISSION);
        }
        UiLog(2, "wall_scene", __LINE__, QStringLiteral("Chn [%1] no live privilege").arg(channel));
        return SvcErr::NO_PERMISSION;
    }
    if (nWorkMode == 1) {
        CVideoWallLiveParam param;
        param.lWallId = m_wall.lWallId;
        param.nWndId = window->WndId();
        param.nSubWndId = index;
        param.lChnId = channel;
        param.nStream = stream;
        param.nChnType = chn.type;
        if (chn.type == 11)
            param.nPlayType = 12;
        const int rc = svcMgr->VideoWallRealPlay(param);
        if (rc != 0) {
            if (WallPane* pane = window->Pane(index)) {
                pane->SetContent(channel, stream, WallChannelText(channel));
                pane->SetStatus(rc);
            }
            return rc;
        }
        StorePane(window, index, channel, stream, chn.type);
        CVideoWallSceneSubWndInfo& sub = window->Window().mapSubWnd[index];
        sub.nPlayType = param.nPlayType;
        sub.nTaskNo = param.nTaskNo;
        return 0;
    }
    StorePane(window, index, channel, stream, channelType);
    return 0;
}

int WallScene::StopCurPane()
{
    WallScreen* w = GetCurWindow();
    WallPane* pane = GetCurPane();
    if (!w || !pane)
        return 0;
    OnPlayLive(w->WndId(), pane->Index(), 0, 0, 0);
    return pane->Channel() > 0 ? -1 : 0;
}

void WallScene::OnPlayLive(int wndId, int index, CHN_ID channel, int stream, int channelType)
{
    WallScreen* w = WindowById(wndId);
    if (w && channel <= 0) {
        // No channel: the pane is cleared.
        if (nWorkMode == 1) {
            const int rc = CServiceManager::GetInstance()->VideoWallStopPlay(m_wall.lWallId, wndId,
                                                                             index);
            if (rc != 0) {
                PopInfo::GetInstance()->ShowMsg(
                    PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
                return;
            }
        }
        w->Window().mapSubWnd.erase(index);
        if (WallPane* pane = w->Pane(index))
            pane->SetContent(0, 0, QString());
    } else if (w) {
        StartLive(w, index, channel, stream, channelType);
    }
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
    if (WallScreen* w = WindowById(wndId)) {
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
    WallScreen* first = WindowById(wndId);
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
        const int count = w->PaneCount();
        for (int i = (w == first ? index : 0); i < count && next < channels.size(); ++i)
            StartLive(w, i, channels.at(next++), stream, 0);
        if (next >= channels.size())
            break;
    }
    if (WallPane* pane = GetCurPane())
        emit sel_chn(pane->Channel());
}

#include "moc_wall_scene.cpp"
