/*
 * Builds and runs the cell grid on which decoder outputs are bound to the screens of a video wall,
 * by clicks, by drag and drop or by calls from the surrounding page. A cell holds its own channel,
 * format, spans and spliced members and reports clicks and drags by signals; the grid keeps the
 * cells in m_cells and turns those signals into selection, swaps and splices. SetWall comes first:
 * it creates the cells and fills m_cap, on which the splice and window calls depend. From then on
 * the cells, not the maps in m_wall, hold the current bindings, and GetBindMap and GetFormatMap
 * collect them. Splices stay local to the grid until SaveSceneWnds compares them with the loaded
 * windows and sends the difference to the service.
 */
#include "wall/wall_wnd.h"

#include "common/client_log.h"
#include "common/service.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "wall/wall_geometry.h"
#include "wall/wall_pane_status.h"
#include "widgets/custom_btn.h"

#include "service_manager.h"

#include <QDrag>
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
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The two kinds of drag a cell accepts, carried in the "type" property of the mime data.
// mouseMoveEvent of the grid sets kCfgGridDrag; a tree drag must also carry kCfgOutputNode as its
// "lNodeType".
constexpr int kCfgGridDrag = 1001;
constexpr int kCfgTreeNodeDrag = 1002;
constexpr int kCfgOutputNode = 4;

bool cfgPaneOnline(int status)
{
    return SvcIsOnlineStatus(status);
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
    // Taken before the first ShowText, which overwrites the layout's margins. These stay the upper
    // limit for every later fit, so a cell that grows again gets its full margins back.
    m_textMargins = inner->contentsMargins();
    setAcceptDrops(true);
    m_status = new WallPaneStatus(this);
    connect(m_status->btnClose, &QPushButton::clicked, this, &WallCfgPane::OnClose);
    // Shown inside a strip that is itself hidden: enterEvent then only has to show the strip for
    // the button to appear.
    m_status->btnClose->show();
    m_status->hide();
    PlaceStatusStrip();
    // Needs the frame, the label, m_textMargins and m_status in place, since it styles the first,
    // hides parts of the strip and ends in ShowText.
    UpdateStyle();
    setMinimumSize(24, 24);
    m_events.Attach({EVENT_GROUP_DECODER});
}

QPushButton* WallCfgPane::CloseButton() const
{
    return m_status->btnClose;
}

// Keeps the strip a square in the top right corner, 1 px from the edges. A cell 12 px high gets a
// side of 10, one of 24 px gets the full 16. The position follows from the width, so it has to run
// again after each resize.
void WallCfgPane::PlaceStatusStrip()
{
    // A cell lower than the close button (a wall of many rows) gets a
    // button as high as it has room for: one of 16 px ran past its bottom.
    const int side = std::clamp(height() - 2, 1, 16);
    m_status->SetItemSide(side);
    m_status->setGeometry(width() - side - 1, 1, side, side);
}

void WallCfgPane::UpdateStyle()
{
    // The selector names the frame by its object name because QLabel is a QFrame too: a bare
    // QFrame rule would draw the border around the text as well. Selection sets only the border
    // and binding only the background, so the two states combine freely.
    m_frame->setStyleSheet(QStringLiteral("QFrame#frame{%1 %2}")
                               .arg(m_selected ? QStringLiteral("border: 2px solid #FFB94B;")
                                               : QStringLiteral("border: 1px solid #000000;"))
                               .arg(m_bound ? QStringLiteral("background-color: #131314;")
                                            : QStringLiteral("background-color: #333333;")));
    m_status->labelAlarming->hide();
    m_status->btnAlarm->hide();
    ShowText();
}

void WallCfgPane::ShowText()
{
    // A short cell (a wall of many rows) gives its line what height it has:
    // with the layout's own margins a 36-row wall's texts were cut top and
    // bottom; a line still taller than the cell is set smaller.
    const QRect area = m_frame->contentsRect();
    const QFont font = WallFontFittingHeight(m_frame->font(), area.height(), m_text);
    // The skin's sheet sets every widget's font size again at each polish
    // (a skin switch, the frame's own sheet), over a font set on the label:
    // the fitted size goes into the label's own sheet, which wins.
    QString size;
    // An unchanged font leaves size empty, which also removes a sheet set while the cell was
    // smaller. A font set in points reports a pixel size of -1, hence the second form.
    if (font != m_frame->font())
        size = font.pixelSize() > 0 ? QStringLiteral("font-size: %1px;").arg(font.pixelSize())
                                    : QStringLiteral("font-size: %1pt;").arg(font.pointSizeF());
    // Setting a sheet polishes the label anew, even for the same text, so it is left alone when
    // nothing changed.
    if (m_label->styleSheet() != size)
        m_label->setStyleSheet(size);
    const QFontMetrics fm(font);
    const int line = WallLineHeight(font, m_text);
    // Half of the height the line leaves over, at most the original margin. In a cell 20 px high
    // with a 16 px line this is 2; a line taller than the cell gives a negative number, which
    // becomes 0.
    const int vertical = std::clamp((area.height() - line) / 2, 0, m_textMargins.top());
    // The full side margins are kept only while they leave room for some text. With margins of 9
    // px and an average character of 6 px the limit is 4 * 9 + 4 * 6 = 60 px; a narrower cell
    // falls back to 1 px.
    const int horizontal = area.width() >= 4 * m_textMargins.left() + 4 * fm.averageCharWidth()
                               ? m_textMargins.left()
                               : 1;
    m_frame->layout()->setContentsMargins(horizontal, vertical, horizontal, vertical);
    // A narrow cell shows the binding shortened in its middle, which keeps
    // the output's number at the end; the tool tip holds it whole.
    const int room = area.width() - 2 * horizontal;
    m_label->setText(room > 0 ? fm.elidedText(m_text, Qt::ElideMiddle, room) : m_text);
    m_label->setToolTip(m_text);
}

// Hides the button alone. enterEvent still shows the strip on a bound cell, but a child hidden
// explicitly stays hidden when its parent is shown.
void WallCfgPane::HideCloseButton()
{
    m_status->btnClose->hide();
}

// Builds the text from the service's present data, so it can change without a new binding. A
// channel the service can't describe gives an empty text. An offline one returns early, without
// the names of its spliced members.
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
    QString text = QStringLiteral("%1:%2").arg(QString::fromStdString(dev.name),
                                               QString::fromStdString(chn.name));
    // Each member adds its own full text, so a master with one member reads like
    // "dev:out1+dev:out2". A member that is offline contributes its offline notice instead of a
    // name.
    for (const WallCfgPane* member : m_members)
        text += QLatin1Char('+') + member->GetBindText();
    return text;
}

// Changes the cell's channel and leaves it untouched on each early return, in which case no signal
// goes out. It works on the cell alone: the wall's data at the service isn't written here.
void WallCfgPane::BindChannel(bool bind, CHN_ID chn)
{
    if (bind) {
        // The grid must be the direct parent, because only it can tell whether another cell
        // already holds the channel.
        auto* wnd = qobject_cast<WallWnd*>(parentWidget());
        if (!wnd) {
            UiLog(4, "UI/wall_cfgpane", __LINE__, QStringLiteral("pWnd is null"));
            return;
        }
        qint32 status = 0;
        wnd->GetChannelStatus(chn, status);
        // The search covers this cell too, so dropping an output on the screen that already shows
        // it is refused like any other duplicate.
        if (status == 1) {
            PopInfo::GetInstance()->ShowMsg(
                PopMsg(0, tr("This channel has been bound to a screen.")));
            return;
        }
        m_chn = chn;
    } else {
        // Lets WallWnd::BindChannel send one release to all cells: only the cell that holds the
        // channel reacts.
        if (chn != m_chn)
            return;
        m_chn = -1;
    }
    // A format set for the screen belongs to the old binding and doesn't outlive it; GetFormatMap
    // then leaves the screen out.
    m_fmt = VIDEO_FMT_NONE;
    m_text = GetBindText();
    m_bound = bind;
    UpdateStyle();
    // Sent last, so that a listener calling GetBindMap finds the new channel, text and style.
    emit bind_status_changed();
}

void WallCfgPane::OnClose()
{
    // On a spliced screen the first click undoes the splice, the binding stays.
    if (!m_members.isEmpty()) {
        emit unsplice_window(this);
        return;
    }
    m_selected = true;
    UpdateStyle();
    m_status->hide();
    // Goes out before the release, so the cell is the sole selection, and still bound, when
    // listeners hear of it.
    emit pane_selected(this, false);
    BindChannel(false, m_chn);
}

void WallCfgPane::OnReportEvent(const ServiceEvent& event)
{
    if (event.code != SvcEvent::DECODER_BINDINGS)
        return;
    // Refreshes only the text, for example after a device went offline. The channel and the bound
    // state stay as they are.
    m_text = GetBindText();
    UpdateStyle();
}

void WallCfgPane::mousePressEvent(QMouseEvent* event)
{
    m_selected = true;
    UpdateStyle();
    // An unbound cell can't start a drag, so it reports no start position. For a bound one this
    // must precede pane_selected: OnStartPos clears m_dragging, and OnCfgPaneSelected reads that
    // flag to decide whether a Ctrl+click may take the cell out of the selection.
    if (m_chn != -1)
        emit sig_startpos(m_row, m_col);
    // The modifiers must be exactly Ctrl: Ctrl+Shift or a right click selects this cell alone.
    const bool multi = event->button() == Qt::LeftButton
                       && QGuiApplication::keyboardModifiers() == Qt::ControlModifier;
    emit pane_selected(this, multi);
}

void WallCfgPane::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    if (m_bound)
        m_status->show();
}

void WallCfgPane::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_status->hide();
}

void WallCfgPane::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceStatusStrip();
    ShowText();
}

void WallCfgPane::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new skin or language gives the cell another font to fit.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        ShowText();
}

void WallCfgPane::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    PlaceStatusStrip();
}

void WallCfgPane::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    // The kind of drag travels in dynamic properties, not in a mime format. A drag without them
    // reads as 0, matches neither kind and is ignored.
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
    if (data->property("type").toInt() == kCfgGridDrag) {
        // The cell only names the place of the drop. The grid knows where the drag began and
        // decides in OnEndPos between a swap and a selection.
        emit sig_endpos(m_row, m_col);
        return;
    }
    m_selected = true;
    UpdateStyle();
    if (data->property("lNodeType").toInt() == kCfgOutputNode) {
        bool ok = false;
        const qint64 id = data->property("id").toLongLong(&ok);
        // Bound before pane_selected goes out, so the listeners of a selection change already see
        // the new output.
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
    // The grid filters its own events: eventFilter below gets the key presses before the widget's
    // own handling.
    installEventFilter(this);
}

WallWnd::~WallWnd()
{
    ClearPanes();
}

QScrollArea* WallWnd::InScrollArea(WallWnd* grid, QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("WallWndScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(grid);
    // A grid that scrolls keeps its cells tall enough to read and to hit.
    grid->m_cellLeast = 24;
    return area;
}

// Returns null both for a place outside the table and for one inside it that the present wall
// doesn't use, so callers need only one check.
WallCfgPane* WallWnd::Pane(int row, int col) const
{
    if (row < 0 || col < 0 || row >= kMaxSide || col >= kMaxSide)
        return nullptr;
    return m_cells[row][col];
}

void WallWnd::ClearPanes()
{
    // Both loops run by reference, so the null written below lands in the table and not in a copy.
    // m_selection isn't touched here, though it points to the same cells.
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
    // The selection holds plain pointers to the cells, so it is emptied before ClearPanes deletes
    // them.
    m_selection.clear();
    ClearPanes();
    m_wall = wall;
    svc()->VideoWallGetCap(m_wall, m_cap);
    // Sizes beyond the grid's 36 x 36 cells are cut before the table is touched.
    const int rows = qBound(0, m_wall.nRows, kMaxSide);
    const int cols = qBound(0, m_wall.nCols, kMaxSide);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // Screens are numbered from 1, row by row, with the wall's real column count even when
            // the grid is cut. On a wall of 40 columns, cell (1, 0) is screen 41, and screens 37
            // to 40 have no cell. Using cols here would look up the bindings of the wrong screens.
            const long long n = static_cast<long long>(m_wall.nCols) * r + c + 1;
            const auto bind = m_wall.mapBind.find(n);
            const auto fmt = m_wall.mapScreenFmt.find(n);
            auto* cell = new WallCfgPane(r, c, this);
            cell->setMinimumHeight(m_cellLeast);
            // Slots run in the order they were connected: OnCfgPaneSelected updates m_selection
            // first, then select_changed tells the page, which can read the new selection at once.
            connect(cell, &WallCfgPane::pane_selected, this, &WallWnd::OnCfgPaneSelected);
            connect(cell, &WallCfgPane::pane_selected, this, &WallWnd::select_changed);
            connect(cell, &WallCfgPane::bind_status_changed, this, &WallWnd::bind_status_changed);
            connect(cell, &WallCfgPane::unsplice_window, this, &WallWnd::RestoreSplicedScreen);
            connect(cell, &WallCfgPane::sig_startpos, this, &WallWnd::OnStartPos);
            connect(cell, &WallCfgPane::sig_endpos, this, &WallWnd::OnEndPos);
            m_grid->addWidget(cell, r, c);
            // The channel comes first, since GetBindText and the bound state below are both
            // derived from it. -1 stands for a screen without an output.
            cell->SetChannel(bind != m_wall.mapBind.end() ? bind->second.lChnId : -1);
            cell->SetScreenNo(n);
            cell->SetVideoFmt(fmt != m_wall.mapScreenFmt.end() ? fmt->second : VIDEO_FMT_NONE);
            cell->SetText(cell->GetBindText());
            cell->SetBound(cell->Channel() != -1);
            cell->UpdateStyle();
            m_cells[r][c] = cell;
        }
    }
    // A QGridLayout keeps the stretch of rows it no longer uses. Going from 6 rows to 4 without
    // this reset, the two empty rows would still take their share of the height.
    for (int r = 0; r < m_prevRows; ++r)
        m_grid->setRowStretch(r, 0);
    for (int c = 0; c < m_prevCols; ++c)
        m_grid->setColumnStretch(c, 0);
    const bool led = m_wall.bSmallPitchLed != 0;
    for (int r = 0; r < rows; ++r) {
        const int last = m_wall.nSpecLedHeight > 0 ? m_wall.nSpecLedHeight : 1;
        // Ordinary walls get equal rows. On a small-pitch LED wall the last row may differ in
        // height: three rows with nLedHeight 2 and nSpecLedHeight 1 share the space as 2:2:1. The
        // columns follow the same scheme.
        m_grid->setRowStretch(r, !led ? 1 : r + 1 < rows ? m_wall.nLedHeight : last);
    }
    for (int c = 0; c < cols; ++c) {
        const int last = m_wall.nSpecLedWidth > 0 ? m_wall.nSpecLedWidth : 1;
        m_grid->setColumnStretch(c, !led ? 1 : c + 1 < cols ? m_wall.nLedWidth : last);
    }
    // Despite their names these are the size of the wall now shown, until the next SetWall;
    // UnbindAll and AutoBind walk the grid by them.
    m_prevRows = rows;
    m_prevCols = cols;
}

void WallWnd::SetEditMode(bool edit)
{
    m_edit = edit;
    if (edit)
        return;
    // Works on the cells that exist now. A later SetWall creates cells with their buttons shown,
    // so leaving edit mode has to come after it.
    for (auto& row : m_cells)
        for (WallCfgPane* cell : row)
            if (cell)
                cell->HideCloseButton();
}

void WallWnd::OnCfgPaneSelected(WallCfgPane* pane, bool multi)
{
    if (!multi) {
        for (WallCfgPane* p : m_selection) {
            // The chosen cell is skipped because it has already marked and painted itself before
            // sending the signal. With a null pane all cells lose their mark and the selection
            // ends up empty.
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
        // A second Ctrl+click takes a cell out, but a rectangle drawn by dragging only adds:
        // without this check it would drop the cells that were already selected.
        if (m_dragging)
            return;
        m_selection.removeOne(pane);
        pane->SetSelected(false);
        pane->UpdateStyle();
        return;
    }
    // A clicked cell has marked itself; cells reached by a drag rectangle were not clicked and are
    // marked here.
    if (m_dragging) {
        pane->SetSelected(true);
        pane->UpdateStyle();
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
    // The service doesn't know bindings made in the grid but not yet saved, so the cells are
    // searched as well.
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
    // Exactly one selected screen is needed. The cell itself may still refuse an output that is in
    // use.
    m_selection.first()->BindChannel(true, chn);
}

void WallWnd::UnbindAll()
{
    for (int r = 0; r < m_prevRows; ++r)
        for (int c = 0; c < m_prevCols; ++c)
            if (WallCfgPane* cell = m_cells[r][c])
                if (cell->Channel() != -1) {
                    // Undoing the splice first brings the hidden members back into the layout.
                    // They lie to the right of or below the master, so this same walk reaches them
                    // later and releases their outputs too.
                    if (!cell->Members().isEmpty())
                        RestoreSplicedScreen(cell);
                    cell->BindChannel(false, cell->Channel());
                }
}

void WallWnd::AutoBind(std::list<CHN_ID>& channels)
{
    std::list<CHN_ID> kept;
    for (CHN_ID chn : channels) {
        int status = 0;
        // A channel whose status can't be read is left out, like one already in use.
        if (svc()->DevGetChannelStatus(chn, m_wall.lWallId, status) == 0 && status == 0)
            kept.push_back(chn);
    }
    auto next = kept.begin();
    // Ends when either the cells or the outputs run out: on a 2 x 2 wall three free outputs fill
    // the top row and the first cell below. The test in both loop heads keeps *next++ from running
    // past the end.
    for (int r = 0; r < m_prevRows && next != kept.end(); ++r)
        for (int c = 0; c < m_prevCols && next != kept.end(); ++c)
            if (WallCfgPane* cell = m_cells[r][c])
                cell->BindChannel(true, *next++);
}

void WallWnd::GetBindMap(std::map<long long, CVideoWallBindInfo>& map) const
{
    map.clear();
    // Spliced members are hidden but keep their channels, so each screen under a splice still has
    // its own entry.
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

void WallWnd::RefreshPane(WallCfgPane* pane)
{
    // The text and the bound state go in first, because UpdateStyle draws from both.
    pane->SetText(pane->GetBindText());
    pane->SetBound(pane->Channel() != -1);
    pane->UpdateStyle();
}

void WallWnd::OnStartPos(int row, int col)
{
    if (row < 0 || col < 0 || row >= kMaxSide || col >= kMaxSide) {
        UiLog(3, "UI/wall_wnd", __LINE__,
              QStringLiteral("Invalid param (row: %1, col: %2)").arg(row).arg(col));
        return;
    }
    m_dragStartRow = row;
    m_dragStartCol = col;
    m_dragging = false;
}

void WallWnd::OnEndPos(int row, int col)
{
    // m_dragging is set only by mouseMoveEvent, so a drop without a drag begun on this grid
    // changes nothing.
    if (!m_dragging)
        return;
    const int rows = qBound(0, m_wall.nRows, kMaxSide);
    const int cols = qBound(0, m_wall.nCols, kMaxSide);
    WallCfgPane* end = row >= 0 && col >= 0 && row < rows && col < cols ? m_cells[row][col]
                                                                        : nullptr;
    // A drop on an unbound screen does nothing but reset the drag below.
    if (end && end->Channel() != -1) {
        m_dragEndRow = row;
        m_dragEndCol = col;
        // The start is still -1 when the drag began on an unbound cell, which sends no start
        // position.
        if (m_dragStartRow == -1 || m_dragStartCol == -1 || m_dragEndRow == -1
            || m_dragEndCol == -1) {
            UiLog(3, "UI/wall_wnd", __LINE__,
                  QStringLiteral(
                      "Invalid param (start row: %1, start col: %2, end row: %3, end col: %4)")
                      .arg(m_dragStartRow)
                      .arg(m_dragStartCol)
                      .arg(m_dragEndRow)
                      .arg(m_dragEndCol));
        } else if (m_edit) {
            if (m_dragStartRow != m_dragEndRow || m_dragStartCol != m_dragEndCol)
                SwapPanes(m_dragStartRow, m_dragStartCol, m_dragEndRow, m_dragEndCol);
        } else {
            // The rectangle spans both corners whichever way the drag went: from (2, 3) to (1, 1)
            // it covers rows 1 to 2 and columns 1 to 3. Unbound cells inside are passed over.
            for (int r = qMin(m_dragStartRow, row); r <= qMax(m_dragStartRow, row); ++r)
                for (int c = qMin(m_dragStartCol, col); c <= qMax(m_dragStartCol, col); ++c)
                    if (WallCfgPane* cell = Pane(r, c))
                        if (cell->Channel() != -1)
                            OnCfgPaneSelected(cell, true);
            // The direct calls above bypass the cells' signals, so listeners are told once for the
            // whole rectangle.
            emit select_changed();
        }
    }
    m_dragStartRow = -1;
    m_dragStartCol = -1;
    // Cleared only after the selection, since OnCfgPaneSelected behaves differently while it is
    // set.
    m_dragging = false;
}

void WallWnd::SwapPanes(int startRow, int startCol, int endRow, int endCol)
{
    if (qMax(qMax(startRow, startCol), qMax(endRow, endCol)) >= kMaxSide) {
        UiLog(3, "UI/wall_wnd", __LINE__,
              QStringLiteral("Invalid param (start row: %1, start col: %2, end row: %3, end col: "
                             "%4)")
                  .arg(startRow)
                  .arg(startCol)
                  .arg(endRow)
                  .arg(endCol));
        return;
    }
    WallCfgPane* a = m_cells[startRow][startCol];
    WallCfgPane* b = m_cells[endRow][endCol];
    if (!a || !b)
        return;
    // The channel travels with the cell, the screen number stays with the
    // place: the two screens exchange their bindings.
    m_cells[startRow][startCol] = b;
    m_cells[endRow][endCol] = a;
    m_grid->removeWidget(a);
    m_grid->removeWidget(b);
    m_grid->addWidget(b, startRow, startCol);
    m_grid->addWidget(a, endRow, endCol);
    const qint64 n = a->ScreenNo();
    a->SetScreenNo(b->ScreenNo());
    b->SetScreenNo(n);
    // The cells report m_row and m_col as drag positions, and SpliceSelected reads them, so they
    // must follow the move in m_cells. After swapping screens 1 and 5, the output that was on 1 is
    // listed under 5 by GetBindMap.
    a->SetPlace(endRow, endCol);
    b->SetPlace(startRow, startCol);
    RefreshPane(a);
    RefreshPane(b);
    emit bind_status_changed();
}

// A cell doesn't handle mouse moves, so they pass up to the grid. The flag lets only the first one
// start a drag.
void WallWnd::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        m_dragging = true;
        auto* drag = new QDrag(this);
        auto* data = new QMimeData;
        data->setProperty("type", kCfgGridDrag);
        drag->setMimeData(data);
        // Blocks until the drag ends. The drop runs inside this call: the target cell's dropEvent
        // leads to OnEndPos, which clears m_dragging before control returns here.
        drag->exec(Qt::MoveAction);
        drag->deleteLater();
    }
    QWidget::mouseMoveEvent(event);
}

void WallWnd::InsertSorted(QMap<int, QList<int>>& map, int key, int value)
{
    auto it = map.find(key);
    if (it == map.end()) {
        map.insert(key, QList<int>{value});
        return;
    }
    QList<int>& list = it.value();
    // Keeps the list ascending whatever the order of the clicks, as IsMatrix compares neighbours
    // and whole lists.
    const auto pos = std::upper_bound(list.begin(), list.end(), value);
    list.insert(pos, value);
}

bool WallWnd::IsMatrix(QMap<int, QList<int>>& map, int& count)
{
    if (map.isEmpty()) {
        count = 0;
        return true;
    }
    const QList<int>& ref = map.first();
    if (ref.isEmpty())
        return false;
    // The first list must have no gaps, and the others must equal it. {1: [2, 3], 2: [2, 3]}
    // passes with a count of 2; {1: [2, 4]} fails on the gap and {1: [2, 3], 2: [3]} on the
    // difference. count is written only on success.
    for (int i = 1; i < ref.size(); ++i)
        if (ref.at(i) != ref.at(i - 1) + 1)
            return false;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (it.value() != ref)
            return false;
    count = ref.size();
    return true;
}

void WallWnd::SpliceSelected()
{
    auto warn = [](const QString& text) { PopInfo::GetInstance()->ShowMsg(PopMsg(0, text)); };
    if (m_selection.size() < 2) {
        warn(tr("Please select more than one screen to splice."));
        return;
    }
    QMap<int, QList<int>> byRow;
    QMap<int, QList<int>> byCol;
    int top = kMaxSide;
    int left = kMaxSide;
    // The whole selection is checked before anything changes, so a refusal leaves both the grid
    // and the selection as they were.
    for (WallCfgPane* cell : qAsConst(m_selection)) {
        if (!cell) {
            UiLog(3, "UI/wall_wnd", __LINE__, QStringLiteral("pScreen is null"));
            return;
        }
        if (!cell->Members().isEmpty()) {
            warn(tr("Please select screen which is not spliced."));
            return;
        }
        if (cell->Channel() == -1) {
            warn(tr("Please select screens bound to channels of same DC."));
            return;
        }
        InsertSorted(byRow, cell->Row(), cell->Col());
        InsertSorted(byCol, cell->Col(), cell->Row());
        top = qMin(top, cell->Row());
        left = qMin(left, cell->Col());
    }
    int cols = 0;
    int rows = 0;
    // Both directions are needed. Columns 2 and 3 in rows 1 and 3 pass by row, as the lists are
    // equal, but by column the rows are [1, 3] and the gap shows. The length of a row gives cols,
    // that of a column gives rows.
    if (!IsMatrix(byRow, cols) || !IsMatrix(byCol, rows)) {
        warn(tr("Please select matrix of screen to splice."));
        return;
    }
    SpliceScreens(top, left, cols, rows);
    // The members are hidden now and would otherwise stay selected out of sight.
    ClearSelection();
}

void WallWnd::SpliceScreens(int row, int col, int cols, int rows)
{
    WallCfgPane* master = Pane(row, col);
    if (!master || cols < 1 || rows < 1)
        return;
    // Mind the order: SetSpans takes columns first, while addWidget below takes rows first.
    master->SetSpans(cols, rows);
    for (int r = row; r < row + rows; ++r)
        for (int c = col; c < col + cols; ++c) {
            WallCfgPane* cell = Pane(r, c);
            if (!cell)
                continue;
            // Only takes the cell out of the layout. Members stay children of the grid, keep their
            // place in m_cells and their channel, and that is how RestoreSplicedScreen finds them
            // again. The master is removed too, to be added again with its new span.
            m_grid->removeWidget(cell);
            if (cell != master) {
                cell->hide();
                master->Members().append(cell);
            }
        }
    m_grid->addWidget(master, row, col, rows, cols);
    RefreshPane(master);
}

void WallWnd::RestoreSplicedScreen(WallCfgPane* pane)
{
    int row = -1;
    int col = -1;
    const int rows = qBound(0, m_wall.nRows, kMaxSide);
    const int cols = qBound(0, m_wall.nCols, kMaxSide);
    // The place is looked up in the table by pointer. A null or unknown pane is not found and the
    // call ends without effect.
    for (int r = 0; r < rows && row < 0; ++r)
        for (int c = 0; c < cols; ++c)
            if (pane && m_cells[r][c] == pane) {
                row = r;
                col = c;
                break;
            }
    if (row < 0)
        return;
    m_grid->removeWidget(pane);
    // Walks the area by the old spans and includes the master itself, which returns as a single
    // cell. For that reason the spans are reset only after the loop. A screen that isn't spliced
    // has spans of 1 and is simply put back.
    for (int r = row; r < row + pane->RowSpan(); ++r)
        for (int c = col; c < col + pane->ColSpan(); ++c)
            if (WallCfgPane* cell = Pane(r, c)) {
                m_grid->addWidget(cell, r, c);
                cell->show();
            }
    pane->SetSpans(1, 1);
    pane->Members().clear();
    RefreshPane(pane);
}

void WallWnd::UnspliceSelected()
{
    if (m_selection.size() != 1)
        return;
    RestoreSplicedScreen(m_selection.first());
    ClearSelection();
}

void WallWnd::ClearSelection()
{
    for (WallCfgPane* p : qAsConst(m_selection)) {
        p->SetSelected(false);
        p->UpdateStyle();
    }
    m_selection.clear();
}

void WallWnd::GetSpliceState(bool& allowed, bool& spliced, bool& enabled) const
{
    allowed = m_cap.nWndOpenMode == 2;
    // spliced and enabled are left unwritten here, so the caller has to give them a value
    // beforehand.
    if (!allowed)
        return;
    if (m_selection.size() == 1) {
        // With one screen selected the only possible action is to undo a splice, so both flags say
        // whether it has members. With several, enabled offers a splice; with none, both are
        // false.
        spliced = enabled = !m_selection.first()->Members().isEmpty();
    } else {
        spliced = false;
        enabled = m_selection.size() > 1;
    }
}

void WallWnd::LoadSceneWnds(COMMON_ID wallId)
{
    std::list<CVideoWallSceneWndBean> list;
    // A failed query keeps the windows loaded before.
    if (svc()->VideoWallGetSceneWndList(wallId, list) != 0)
        return;
    m_loadedWnds.clear();
    // On walls of other types, windows marked bDcOnly are dropped and play no part in the later
    // comparison.
    for (const CVideoWallSceneWndBean& w : list)
        if (m_wall.nWallType == VIDEO_WALL_DC || w.bDcOnly == 0)
            m_loadedWnds.push_back(w);
}

void WallWnd::ApplySplices(std::list<CVideoWallSceneWndBean>& windows)
{
    const int rows = qBound(0, m_wall.nRows, kMaxSide);
    const int cols = qBound(0, m_wall.nCols, kMaxSide);
    for (const CVideoWallSceneWndBean& w : windows) {
        const QRect& r = w.rcPos;
        const int width = r.right() - r.left() + 1;
        const int height = r.bottom() - r.top() + 1;
        // Windows smaller than two screens in both directions need no splice. With U for
        // WALL_SCREEN_UNITS, one of 2U by U goes on and yields spanCols 2 and spanRows 1; the
        // divisions drop any remainder.
        if (width <= 2 * WALL_SCREEN_UNITS - 1 && height <= 2 * WALL_SCREEN_UNITS - 1)
            continue;
        const int row = r.top() / WALL_SCREEN_UNITS;
        const int col = r.left() / WALL_SCREEN_UNITS;
        const int spanCols = width / WALL_SCREEN_UNITS;
        const int spanRows = height / WALL_SCREEN_UNITS;
        // A window reaching past the grid, or over screens already spliced,
        // has no cells to splice over.
        if (row < 0 || col < 0 || row + spanRows > rows || col + spanCols > cols)
            continue;
        bool free = true;
        for (int rr = row; rr < row + spanRows && free; ++rr)
            for (int cc = col; cc < col + spanCols && free; ++cc) {
                WallCfgPane* cell = Pane(rr, cc);
                // A hidden cell belongs to another splice, and one with members or a larger span
                // is a master itself. Where windows overlap, the first in the list wins.
                free = cell && !cell->isHidden() && cell->Members().isEmpty()
                       && cell->ColSpan() == 1 && cell->RowSpan() == 1;
            }
        if (free)
            SpliceScreens(row, col, spanCols, spanRows);
    }
}

void WallWnd::LoadSplices()
{
    // Splices stand for windows only where the wall can't move them. m_cap comes from SetWall,
    // which therefore has to run before this.
    if (m_cap.bWndMovable != 0)
        return;
    LoadSceneWnds(m_wall.lWallId);
    std::list<CVideoWallSceneWndBean> copy = m_loadedWnds;
    ApplySplices(copy);
}

void WallWnd::SetSceneWnds(std::list<CVideoWallSceneWndBean>& windows)
{
    if (m_cap.bWndMovable != 0)
        return;
    // Taken over as given, without the bDcOnly filter of LoadSceneWnds. From here on SaveSceneWnds
    // compares against this list.
    m_loadedWnds = windows;
    std::list<CVideoWallSceneWndBean> copy = m_loadedWnds;
    ApplySplices(copy);
}

bool WallWnd::SaveSceneWnds(COMMON_ID wallId, int mode)
{
    if (m_cap.bWndMovable != 0)
        return true;
    const int rows = qBound(0, m_wall.nRows, kMaxSide);
    const int cols = qBound(0, m_wall.nCols, kMaxSide);
    std::list<CVideoWallSceneWndInfo> fresh;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            WallCfgPane* cell = m_cells[r][c];
            // Hidden cells are covered by the window of their master.
            if (!cell || cell->Channel() == -1 || cell->isHidden())
                continue;
            CVideoWallSceneWndInfo w;
            // QRect includes its bottom right corner, hence the -1. With U for WALL_SCREEN_UNITS,
            // a cell at column 1 spanning two columns runs from U to 3U - 1. The equality test
            // with the loaded windows relies on this exact form.
            w.rcPos = QRect(QPoint(c * WALL_SCREEN_UNITS, r * WALL_SCREEN_UNITS),
                            QPoint((c + cell->ColSpan()) * WALL_SCREEN_UNITS - 1,
                                   (r + cell->RowSpan()) * WALL_SCREEN_UNITS - 1));
            w.lOutputChnId = m_wall.nWallType == VIDEO_WALL_KV ? m_wall.lDevId : cell->Channel();
            fresh.push_back(w);
        }
    std::list<int> freeNumbers;
    // Counts up to the number of all windows, kept ones included. With three windows of which 1
    // and 3 are kept, the new one gets 2.
    for (int n = 1; n <= int(fresh.size()); ++n)
        freeNumbers.push_back(n);
    m_resultWnds.clear();
    std::list<CBatchTaskResult> deletions;
    for (const CVideoWallSceneWndBean& old : m_loadedWnds) {
        auto match = std::find_if(fresh.begin(), fresh.end(), [&](const CVideoWallSceneWndInfo& n) {
            // The position must be identical; the output only has to agree where both sides name
            // one, as an id of 0 or less matches anything.
            return n.rcPos == old.rcPos
                   && (n.lOutputChnId == old.lOutputChnId || n.lOutputChnId <= 0
                       || old.lOutputChnId <= 0);
        });
        if (match != fresh.end()) {
            freeNumbers.remove(old.nWndNo);
            // Once matched, a window leaves fresh, so it can't serve a second loaded one, and what
            // remains at the end is what has to be added.
            fresh.erase(match);
            m_resultWnds.push_back(old);
        } else {
            CBatchTaskResult del;
            del.lId = old.nWndId;
            deletions.push_back(del);
        }
    }
    for (CVideoWallSceneWndInfo& w : fresh) {
        // Runs after all matching, when the kept numbers are known. The list doesn't run short:
        // each match removes one window from fresh and at most one number.
        w.nWndNo = freeNumbers.empty() ? 0 : freeNumbers.front();
        if (!freeNumbers.empty())
            freeNumbers.pop_front();
        m_resultWnds.push_back(w);
    }
    // By now m_resultWnds is complete for GetSceneWnds, and the service has not been asked to
    // change anything.
    if (mode == 2)
        return true;
    int rc = 0;
    // Deletions go first, and a failed one also skips the additions, so new windows aren't added
    // over ones still there.
    if (!deletions.empty())
        rc = svc()->VideoWallDelSceneWnd(wallId, deletions);
    if (rc == 0 && !fresh.empty())
        rc = svc()->VideoWallAddSceneWnds(wallId, fresh);
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return false;
    }
    return true;
}

void WallWnd::GetSceneWnds(std::list<CVideoWallSceneWndInfo>& out) const
{
    out.clear();
    // Prefers the outcome of the last SaveSceneWnds, also of one that only computed; before that
    // the loaded windows are returned.
    if (!m_resultWnds.empty()) {
        out = m_resultWnds;
        return;
    }
    for (const CVideoWallSceneWndBean& w : m_loadedWnds)
        out.push_back(w);
}

bool WallWnd::eventFilter(QObject* watched, QEvent* event)
{
    // Keys meant for the grid go on to the page around it.
    if (watched == this && event->type() == QEvent::KeyPress) {
        // Returning true keeps the key from this widget, and the ignored state is what makes Qt
        // offer it to the parent.
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_wall_wnd.cpp"
