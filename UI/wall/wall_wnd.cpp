#include "wall/wall_wnd.h"

#include "common/client_log.h"
#include "common/service.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"

#include "service_manager.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCfgGridDrag = 1001;
constexpr int kCfgTreeNodeDrag = 1002;
constexpr int kCfgOutputNode = 4;

bool cfgPaneOnline(int status)
{
    return status == 0 || status == 5095 || status == 5116;
}

} // namespace

WallCfgPane::WallCfgPane(int row, int col, QWidget* parent)
    : QWidget(parent)
    , m_row(row)
    , m_col(col)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WallCfgPane"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setProperty("class", QStringLiteral("WallGrid"));
    m_frame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(m_frame);
    auto* inner = new QVBoxLayout(m_frame);
    m_label = new QLabel(m_frame);
    m_label->setObjectName(QStringLiteral("label_textcolor"));
    m_label->setAlignment(Qt::AlignCenter);
    inner->addStretch();
    inner->addWidget(m_label);
    inner->addStretch();
    setAcceptDrops(true);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("btnClose"));
    m_btnClose->hide();
    connect(m_btnClose, &QPushButton::clicked, this, &WallCfgPane::OnClose);
    PlaceCloseButton();
    UpdateStyle();
    setMinimumSize(24, 24);
    m_events.Attach({EVENT_GROUP_DECODER});
}

void WallCfgPane::PlaceCloseButton()
{
    m_btnClose->setGeometry(width() - 17, 1, 16, 16);
}

void WallCfgPane::UpdateStyle()
{
    m_frame->setStyleSheet(QStringLiteral("QFrame#frame{%1 %2}")
                               .arg(m_selected ? QStringLiteral("border: 2px solid #FFB94B;")
                                               : QStringLiteral("border: 1px solid #000000;"))
                               .arg(m_bound ? QStringLiteral("background-color: #131314;")
                                            : QStringLiteral("background-color: #333333;")));
    m_label->setText(m_text);
    m_label->setToolTip(m_text);
}

void WallCfgPane::HideCloseButton()
{
    m_closeAllowed = false;
    m_btnClose->hide();
}

QString WallCfgPane::GetBindText() const
{
    if (m_chn == -1)
        return tr("Not Bound");
    CChannelBean chn;
    chn.type = CHANNEL_TYPE_DECODER;
    if (svc()->GetChnInfo(m_chn, chn) != 0)
        return QString();
    if (!cfgPaneOnline(chn.stateCode))
        return tr("Channel Offline");
    CDeviceBean dev;
    svc()->DevGetElement(chn.deviceId, dev);
    return QStringLiteral("%1:%2").arg(QString::fromStdString(dev.name),
                                       QString::fromStdString(chn.name));
}

void WallCfgPane::BindChannel(bool bind, CHN_ID chn)
{
    if (bind) {
        auto* wnd = qobject_cast<WallWnd*>(parentWidget());
        if (!wnd) {
            UiLog(4, "UI/wall_cfgpane", __LINE__, QStringLiteral("pWnd is null"));
            return;
        }
        qint32 status = 0;
        wnd->GetChannelStatus(chn, status);
        if (status == 1) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(0, tr("This channel has been bound to a screen.")));
            return;
        }
        m_chn = chn;
    } else {
        if (chn != m_chn)
            return;
        m_chn = -1;
    }
    m_fmt = VIDEO_FMT_NONE;
    m_text = GetBindText();
    m_bound = bind;
    UpdateStyle();
    emit bind_status_changed();
}

void WallCfgPane::OnClose()
{
    m_selected = true;
    UpdateStyle();
    m_btnClose->hide();
    emit pane_selected(this, false);
    BindChannel(false, m_chn);
}

void WallCfgPane::OnReportEvent(const ServiceEvent& event)
{
    if (event.code != SvcEvent::DECODER_BINDINGS)
        return;
    m_text = GetBindText();
    UpdateStyle();
}

void WallCfgPane::mousePressEvent(QMouseEvent* event)
{
    m_selected = true;
    UpdateStyle();
    const bool multi = event->button() == Qt::LeftButton
                       && QGuiApplication::keyboardModifiers() == Qt::ControlModifier;
    emit pane_selected(this, multi);
}

void WallCfgPane::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    if (m_bound && m_closeAllowed)
        m_btnClose->show();
}

void WallCfgPane::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_btnClose->hide();
}

void WallCfgPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceCloseButton();
}

void WallCfgPane::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    const int type = data->property("type").toInt();
    if ((type == kCfgTreeNodeDrag && data->property("lNodeType").toInt() == kCfgOutputNode)
        || type == kCfgGridDrag) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void WallCfgPane::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data->property("type").toInt() == kCfgGridDrag)
        return;
    m_selected = true;
    UpdateStyle();
    if (data->property("lNodeType").toInt() == kCfgOutputNode) {
        bool ok = false;
        const qint64 id = data->property("id").toLongLong(&ok);
        BindChannel(true, ok ? id : 0);
        emit pane_selected(this, false);
    }
}

WallWnd::WallWnd(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WallWnd"));
    resize(400, 300);
    auto* outer = new QGridLayout(this);
    outer->setHorizontalSpacing(0);
    outer->setVerticalSpacing(6);
    outer->setContentsMargins(0, 0, 0, 0);
    m_grid = new QGridLayout;
    outer->addLayout(m_grid, 0, 0);
    installEventFilter(this);
}

WallWnd::~WallWnd()
{
    ClearPanes();
}

WallCfgPane* WallWnd::Pane(int row, int col) const
{
    if (row < 0 || col < 0 || row >= kMaxSide || col >= kMaxSide)
        return nullptr;
    return m_cells[row][col];
}

void WallWnd::ClearPanes()
{
    for (auto& row : m_cells)
        for (WallCfgPane*& cell : row) {
            if (!cell)
                continue;
            m_grid->removeWidget(cell);
            delete cell;
            cell = nullptr;
        }
}

void WallWnd::SetWall(const CVideoWallInfo& wall)
{
    m_selection.clear();
    ClearPanes();
    m_wall = wall;
    svc()->VideoWallGetCap(m_wall, m_cap);
    // Sizes beyond the grid's 36 x 36 cells are cut before the table is touched.
    const int rows = qBound(0, m_wall.nRows, kMaxSide);
    const int cols = qBound(0, m_wall.nCols, kMaxSide);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const long long n = static_cast<long long>(m_wall.nCols) * r + c + 1;
            const auto bind = m_wall.mapBind.find(n);
            const auto fmt = m_wall.mapScreenFmt.find(n);
            auto* cell = new WallCfgPane(r, c, this);
            connect(cell, &WallCfgPane::pane_selected, this, &WallWnd::OnCfgPaneSelected);
            connect(cell, &WallCfgPane::pane_selected, this, &WallWnd::select_changed);
            connect(cell, &WallCfgPane::bind_status_changed, this, &WallWnd::bind_status_changed);
            m_grid->addWidget(cell, r, c);
            cell->SetChannel(bind != m_wall.mapBind.end() ? bind->second.lChnId : -1);
            cell->SetScreenNo(n);
            cell->SetVideoFmt(fmt != m_wall.mapScreenFmt.end() ? fmt->second : VIDEO_FMT_NONE);
            cell->SetText(cell->GetBindText());
            cell->SetBound(cell->Channel() != -1);
            cell->UpdateStyle();
            if (!m_edit)
                cell->HideCloseButton();
            m_cells[r][c] = cell;
        }
    }
    for (int r = 0; r < m_prevRows; ++r)
        m_grid->setRowStretch(r, 0);
    for (int c = 0; c < m_prevCols; ++c)
        m_grid->setColumnStretch(c, 0);
    const bool led = m_wall.bSmallPitchLed != 0;
    for (int r = 0; r < rows; ++r) {
        const int last = m_wall.nSpecLedHeight > 0 ? m_wall.nSpecLedHeight : 1;
        m_grid->setRowStretch(r, !led ? 1 : r + 1 < rows ? m_wall.nLedHeight : last);
    }
    for (int c = 0; c < cols; ++c) {
        const int last = m_wall.nSpecLedWidth > 0 ? m_wall.nSpecLedWidth : 1;
        m_grid->setColumnStretch(c, !led ? 1 : c + 1 < cols ? m_wall.nLedWidth : last);
    }
    m_prevRows = rows;
    m_prevCols = cols;
}

void WallWnd::SetEditMode(bool edit)
{
    m_edit = edit;
    if (edit)
        return;
    for (auto& row : m_cells)
        for (WallCfgPane* cell : row)
            if (cell)
                cell->HideCloseButton();
}

void WallWnd::OnCfgPaneSelected(WallCfgPane* pane, bool multi)
{
    if (!multi) {
        for (WallCfgPane* p : m_selection) {
            if (p != pane) {
                p->SetSelected(false);
                p->UpdateStyle();
            }
        }
        m_selection.clear();
        if (pane)
            m_selection.append(pane);
        return;
    }
    if (!pane)
        return;
    if (m_selection.contains(pane)) {
        m_selection.removeOne(pane);
        pane->SetSelected(false);
        pane->UpdateStyle();
        return;
    }
    m_selection.append(pane);
}

void WallWnd::GetChannelStatus(CHN_ID chn, qint32& status)
{
    int s = 0;
    svc()->DevGetChannelStatus(chn, m_wall.lWallId, s);
    status = s;
    if (status == 1)
        return;
    for (auto& row : m_cells)
        for (WallCfgPane* cell : row)
            if (cell && cell->Channel() == chn) {
                status = 1;
                return;
            }
}

void WallWnd::BindChannel(bool bind, CHN_ID chn)
{
    if (!bind) {
        for (auto& row : m_cells)
            for (WallCfgPane* cell : row)
                if (cell)
                    cell->BindChannel(false, chn);
        return;
    }
    if (m_selection.isEmpty())
        return;
    if (m_selection.size() > 1) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Please select one screen.")));
        return;
    }
    m_selection.first()->BindChannel(true, chn);
}

void WallWnd::UnbindAll()
{
    for (int r = 0; r < m_prevRows; ++r)
        for (int c = 0; c < m_prevCols; ++c)
            if (WallCfgPane* cell = m_cells[r][c])
                if (cell->Channel() != -1)
                    cell->BindChannel(false, cell->Channel());
}

void WallWnd::AutoBind(std::list<CHN_ID>& channels)
{
    std::list<CHN_ID> kept;
    for (CHN_ID chn : channels) {
        int status = 0;
        if (svc()->DevGetChannelStatus(chn, m_wall.lWallId, status) == 0 && status == 0)
            kept.push_back(chn);
    }
    auto next = kept.begin();
    for (int r = 0; r < m_prevRows && next != kept.end(); ++r)
        for (int c = 0; c < m_prevCols && next != kept.end(); ++c)
            if (WallCfgPane* cell = m_cells[r][c])
                cell->BindChannel(true, *next++);
}

void WallWnd::GetBindMap(std::map<long long, CVideoWallBindInfo>& map) const
{
    map.clear();
    for (const auto& row : m_cells)
        for (WallCfgPane* cell : row)
            if (cell && cell->Channel() != -1) {
                CVideoWallBindInfo b;
                b.lChnId = cell->Channel();
                map.emplace(cell->ScreenNo(), b);
            }
}

void WallWnd::GetFormatMap(std::map<long long, int>& map) const
{
    map.clear();
    for (const auto& row : m_cells)
        for (WallCfgPane* cell : row)
            if (cell && cell->Channel() != -1 && cell->VideoFmt() != VIDEO_FMT_NONE
                && cell->VideoFmt() != m_wall.nVideoFmt)
                map.emplace(cell->ScreenNo(), cell->VideoFmt());
}

bool WallWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Keys meant for the grid go on to the page around it.
    if (watched == this && event->type() == QEvent::KeyPress) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_wall_wnd.cpp"
