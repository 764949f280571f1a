/*
 * Shows channels of one kind in a table with check boxes and offers the bulk actions that suit the
 * kind. BatchProcessWdt holds the channel list; the model reads it through a pointer, and the view
 * keeps a button rectangle and a hover flag per row beside it. The delegate stores where it
 * painted a row's button, the view tests the mouse against that, and a click there checks the row
 * and signals the same slots as the toolbar. Those slots send the checked outputs to the library,
 * copy the returned states into the list and refresh the model.
 */
#include "panels/batch_process_wdt.h"

#include "dialogs/pop_info.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"
#include "widgets/custom_btn.h"

#include "service_manager.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

#include <list>

namespace {

constexpr int kKindVideo = 0;
constexpr int kKindAlarmIn = 2;
constexpr int kKindAlarmOut = 3;
constexpr int kButtonSize = 24;
constexpr int kButtonLeft = 20;
// Shared by the view's hit test and the delegate's painting; it must stay the index of the
// Operation heading.
constexpr int kOperationColumn = 4;

void batchProcessShowError(int code)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(code)));
}

// Builds the record passed to the library's state calls. The type is fixed at 4 and not taken from
// c, and the fields not set here keep their defaults. The old state goes along, so a record the
// call leaves alone still holds it.
CChannelBean Request(const CChannelBean& c)
{
    CChannelBean r;
    r.chnId = c.chnId;
    r.type = 4;
    r.name = c.name;
    r.alarmOutState = c.alarmOutState;
    return r;
}

} // namespace

// ---------------------------------------------------------------- model

BatchProcessModelEx::BatchProcessModelEx(TableViewEx* view, QList<CChannelBean>* channels,
                                         QObject* parent)
    : ModelEx(view, parent)
    , m_pView(view)
    , m_pChannels(channels)
{
    m_headerLabels.clear();
    const int kind = Kind();
    if (kind == kKindVideo || kind == kKindAlarmIn) {
        m_headerLabels << QString(QChar(0x221A)) << tr("Channel");
    } else if (kind == kKindAlarmOut) {
        m_headerLabels << QString(QChar(0x221A)) << tr("Channel") << tr("Device") << tr("Status")
                       << tr("Operation");
    }
    // Nothing is checked yet, so this toggle checks each row and the panel opens with everything
    // selected.
    ToggleAllChecked();
    connect(this, &ModelEx::sigSetAllChecked, this, &BatchProcessModelEx::slotSetAllChecked);
}

int BatchProcessModelEx::Kind() const
{
    // The first channel speaks for the whole list, so a list must not mix types. An empty or
    // absent list gives -1, which matches no kind.
    return m_pChannels && !m_pChannels->isEmpty() ? m_pChannels->first().type : -1;
}

int BatchProcessModelEx::rowCount(const QModelIndex& parent) const
{
    // Rows hang only below the invalid root index, so a valid parent has none: the table is flat.
    return parent.isValid() || !m_pChannels ? 0 : m_pChannels->size();
}

int BatchProcessModelEx::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    const int kind = Kind();
    return kind == kKindVideo || kind == kKindAlarmIn ? 2 : 5;
}

void BatchProcessModelEx::SetShowDevice(bool on)
{
    m_bShowDevice = on;
    if (m_pView && Kind() == kKindAlarmOut)
        m_pView->setColumnHidden(2, !on);
}

QVariant BatchProcessModelEx::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_pChannels || index.row() >= m_pChannels->size())
        return QVariant();
    const CChannelBean& c = m_pChannels->at(index.row());
    if (role == TEXT_ROLE) {
        switch (index.column()) {
        case 0: return QString();
        case 1: return QString::fromUtf8(c.name.c_str());
        case 2:
            if (Kind() != kKindAlarmOut)
                return QVariant();
            // While devices are not to be shown, reading a cell of this column also hides the
            // column if it is still visible.
            if (!m_bShowDevice) {
                if (m_pView && !m_pView->isColumnHidden(2))
                    m_pView->setColumnHidden(2, true);
                return QVariant();
            }
            // A device whose name could not be read is not in the map, and value then gives an
            // empty string.
            return m_deviceNames.value(c.deviceId);
        case 3:
            switch (c.alarmOutState) {
            case 0: return tr("Triggered");
            case 1: return tr("Cleared");
            case 2: return tr("Unknown");
            default: return QVariant();
            }
        default: return QVariant();
        }
    }
    // The raw state is returned for any column. The view and the delegate use it on the Operation
    // column, which has no text of its own.
    if (role == Qt::UserRole)
        return c.alarmOutState;
    if (role == Qt::CheckStateRole && index.column() == 0)
        return int(m_checkList.contains(c.chnId) ? Qt::Checked : Qt::Unchecked);
    return ModelEx::data(index, role);
}

bool BatchProcessModelEx::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || !m_pChannels || index.row() >= m_pChannels->size())
        return false;
    // Other roles and columns are accepted without changing anything.
    if (role != Qt::CheckStateRole || index.column() != 0)
        return true;
    const qint64 id = m_pChannels->at(index.row()).chnId;
    // Checking appends without looking for the id first, so it may stand in the list twice;
    // removeAll takes out each copy, and one uncheck is enough.
    if (value.toInt() == 0)
        m_checkList.removeAll(id);
    else
        m_checkList.append(id);
    emit dataChanged(index, index);
    // The old flag is kept to emit the signal only when this row changed the overall answer, for
    // example when the last unchecked visible row gets its check.
    const bool before = m_bAllChecked;
    UpdateAllChecked(false);
    if (before != m_bAllChecked)
        emit AllCheckedChanged(m_bAllChecked);
    return true;
}

// Hidden rows do not count, and without a view each row counts as visible.
bool BatchProcessModelEx::AnyRowVisible() const
{
    if (!m_pChannels)
        return false;
    for (int row = 0; row < m_pChannels->size(); ++row) {
        if (!m_pView || !m_pView->isRowHidden(row))
            return true;
    }
    return false;
}

// With a visible row the flag is worked out afresh: true if each visible row is checked, whatever
// the hidden ones are. With none there is nothing to work it out from, so it is flipped on request
// or left alone.
void BatchProcessModelEx::UpdateAllChecked(bool toggleWhenNoVisibleRow)
{
    if (AnyRowVisible()) {
        bool all = true;
        for (int row = 0; row < m_pChannels->size() && all; ++row) {
            if ((!m_pView || !m_pView->isRowHidden(row))
                && !m_checkList.contains(m_pChannels->at(row).chnId))
                all = false;
        }
        m_bAllChecked = all;
        return;
    }
    if (toggleWhenNoVisibleRow)
        m_bAllChecked = !m_bAllChecked;
}

void BatchProcessModelEx::ToggleAllChecked()
{
    // Brings the flag up to date before acting on it. With 2 of 3 visible rows checked it becomes
    // false, so all 3 get checked and the flag ends true; the next call finds true, clears the
    // list and ends false.
    UpdateAllChecked(true);
    // Rows hidden in the view lose their check here and do not get it back below, so a later
    // action cannot touch an output the user does not see.
    m_checkList.clear();
    if (!AnyRowVisible())
        return;
    if (!m_bAllChecked) {
        for (int row = 0; row < m_pChannels->size(); ++row) {
            if (!m_pView || !m_pView->isRowHidden(row))
                m_checkList.append(m_pChannels->at(row).chnId);
        }
    }
    m_bAllChecked = !m_bAllChecked;
    RefreshModel();
    emit AllCheckedChanged(m_bAllChecked);
}

void BatchProcessModelEx::slotSetAllChecked(bool on)
{
    // Takes over the flag and passes it on; the checks of the rows are not touched here.
    m_bAllChecked = on;
    emit AllCheckedChanged(on);
}

// ---------------------------------------------------------------- view

BatchProcessTableViewEx::BatchProcessTableViewEx(QWidget* parent)
    : TableViewEx(parent)
{
    // Without tracking, move events come only while a button is held, and the hover icon and tool
    // tip would not work.
    setMouseTracking(true);
}

bool BatchProcessTableViewEx::OnButton(int row, int x) const
{
    // A null rectangle means the delegate has not painted a button in this row yet.
    if (row < 0 || row >= m_buttonRects.size() || m_buttonRects[row].isNull())
        return false;
    const int left = m_buttonRects[row].left();
    // Only x is tested, as the caller already knows the row. Both ends are exclusive: with left at
    // 500, the hits are 501 to 523.
    return x > left && x < left + kButtonSize;
}

void BatchProcessTableViewEx::mousePressEvent(QMouseEvent* event)
{
    // Calls the Qt base directly, past TableViewEx. It has to run first, because it updates the
    // selection that is read further down.
    QAbstractItemView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        if (selectionModel())
            selectionModel()->clearCurrentIndex();
        return;
    }
    // A press on the check column must not reset the other rows, or several rows could not be
    // checked one after another.
    if (event->button() == Qt::RightButton || index.column() == 0)
        return;
    QAbstractItemModel* m = model();
    // From here the checks follow the selection: each row is unchecked, then the selected visible
    // ones are checked. Going through setData keeps the overall flag and its signal in step.
    for (int row = 0; row < m->rowCount(); ++row)
        m->setData(m->index(row, 0), int(Qt::Unchecked), Qt::CheckStateRole);
    for (const QModelIndex& sel : selectionModel()->selectedRows()) {
        if (!isRowHidden(sel.row()))
            m->setData(m->index(sel.row(), 0), int(Qt::Checked), Qt::CheckStateRole);
    }
    // Drops the hover mark of the pressed row; the next move over its button sets it again.
    if (m_nHoverRow >= 0 && index.row() < m_hoverFlags.size())
        m_hoverFlags[index.row()] = 0;
    if (index.column() == kOperationColumn && OnButton(index.row(), event->pos().x())) {
        // The signals carry no row, and the receiver acts on the checked ones, so the checks must
        // be set before this point. With several rows selected, a click on one button acts on all
        // the checked outputs whose state differs from the wanted one.
        const int state = m->data(index, Qt::UserRole).toInt();
        if (state == 0)
            emit sigClearAlarmOutput();
        else if (state == 1)
            emit sigActiveAlarmOutput();
    }
}

void BatchProcessTableViewEx::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseReleaseEvent(event);
}

void BatchProcessTableViewEx::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseMoveEvent(event);
    // Clears the row left behind before the new one is known, so that two rows are not marked at
    // once.
    if (m_nHoverRow >= 0 && m_nHoverRow < m_hoverFlags.size())
        m_hoverFlags[m_nHoverRow] = 0;
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid()) {
        m_nHoverRow = -1;
        setCursor(Qt::ArrowCursor);
        return;
    }
    m_nHoverRow = index.row();
    if (index.column() != kOperationColumn) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    if (OnButton(index.row(), event->pos().x())) {
        // The delegate reads this flag to choose the hover icon; the update at the end of the
        // method makes it paint again.
        if (index.row() < m_hoverFlags.size())
            m_hoverFlags[index.row()] = 1;
        const int state = model()->data(index, Qt::UserRole).toInt();
        if (state == 0 || state == 1)
            QToolTip::showText(event->globalPos(), state == 0 ? tr("Clear") : tr("Trigger"), this);
        setCursor(Qt::PointingHandCursor);
    } else {
        setCursor(Qt::ArrowCursor);
        QToolTip::hideText();
    }
    viewport()->update(visualRect(index));
}

void BatchProcessTableViewEx::leaveEvent(QEvent* event)
{
    TableViewEx::leaveEvent(event);
    viewport()->update();
}

// ---------------------------------------------------------------- delegate

BatchProcessDelegate::BatchProcessDelegate(BatchProcessTableViewEx* view, QObject* parent)
    : NoFocusDelegate(parent)
    , m_pView(view)
{
    SetView(view);
}

void BatchProcessDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    // Draws the cell first, so that the button ends up on top of it.
    NoFocusDelegate::paint(painter, option, index);
    if (index.column() != kOperationColumn || !m_pView)
        return;
    const int row = index.row();
    const QRect r = option.rect;
    // The button sits 20 pixels in and is centred vertically: in a row 32 high it starts (32 - 24)
    // / 2 = 4 below the top.
    const QRect button(r.left() + kButtonLeft, r.top() + (r.height() - kButtonSize) / 2,
                       kButtonSize, kButtonSize);
    const int state = index.data(Qt::UserRole).toInt();
    if (state != 0 && state != 1)
        return;
    // Painting feeds the hit test: OnButton compares the mouse with the rectangle stored here, so
    // both follow the real place of the cell after scrolling or resizing.
    if (row < m_pView->m_buttonRects.size())
        m_pView->m_buttonRects[row] = button;
    const bool hover = row < m_pView->m_hoverFlags.size() && m_pView->m_hoverFlags[row] == 1;
    // The icon shows the action and not the state: a cleared output gets the pictures of Trigger
    // All, a triggered one those of Clear All.
    const int id = state == 1 ? (hover ? 48 : 47) : (hover ? 51 : 50);
    painter->drawPixmap(button, QPixmap(StyleSheet::GetInstance()->GetStyle(id)));
}

// ---------------------------------------------------------------- panel

BatchProcessWdt::BatchProcessWdt(QList<CChannelBean>& channels, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("BatchProcessWdt"));
    resize(610, 284);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("OptPanelBKG"));
    bar->setMinimumHeight(40);
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setSpacing(6);
    barLayout->setContentsMargins(10, 0, 0, 0);
    struct Def
    {
        const char* name;
        const char* text;
        int icons[3]; // 0: a plain button
        void (BatchProcessWdt::*slot)();
    };
    // QT_TR_NOOP only marks the texts for translation; tr turns them into the user's language when
    // the button is made.
    const Def defs[] = {
        {"oActiveBtn",
         QT_TR_NOOP("Trigger All"),
         {47, 48, 49},
         &BatchProcessWdt::slotActiveBtnClicked},
        {"oClearBtn", QT_TR_NOOP("Clear All"), {50, 51, 52}, &BatchProcessWdt::slotClearBtnClicked},
        {"oRefreshBtn",
         QT_TR_NOOP("Refresh"),
         {281, 282, 283},
         &BatchProcessWdt::slotRefreshBtnClicked},
        {"oClearAlarmBtn",
         QT_TR_NOOP("Clear Alarm"),
         {568, 569, 671},
         &BatchProcessWdt::slotClearAlarmBtnClicked},
        {"oLiveBtn", QT_TR_NOOP("Live"), {0, 0, 0}, &BatchProcessWdt::slotLiveBtnClicked},
        {"oPlaybackBtn",
         QT_TR_NOOP("Playback"),
         {0, 0, 0},
         &BatchProcessWdt::slotPlaybackBtnClicked},
        {"oLiveToWallBtn",
         QT_TR_NOOP("Play To Video Wall"),
         {0, 0, 0},
         &BatchProcessWdt::slotLiveToWallBtnClicked}};
    // The buttons for all kinds are created here, and ShowButtonsForKind later decides which are
    // visible.
    for (const Def& d : defs) {
        QPushButton* b = nullptr;
        if (d.icons[0]) {
            auto* icon = new CustomIconBtn(bar);
            icon->SetIcons(d.icons[0], d.icons[1], d.icons[2]);
            icon->setIconSize(QSize(24, 24));
            b = icon;
        } else {
            b = new CustomComBtn(bar);
        }
        b->setObjectName(QString::fromLatin1(d.name));
        b->setText(tr(d.text));
        connect(b, &QPushButton::clicked, this, d.slot);
        barLayout->addWidget(b);
        m_buttons.append(b);
    }
    barLayout->addStretch(1);
    layout->addWidget(bar);
    auto* tableFrame = new QFrame(this);
    tableFrame->setObjectName(QStringLiteral("oFrameTableView"));
    auto* tableLayout = new QVBoxLayout(tableFrame);
    tableLayout->setSpacing(0);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    m_pView = new BatchProcessTableViewEx(tableFrame);
    m_pView->setObjectName(QStringLiteral("oBatchProcessTableView"));
    tableLayout->addWidget(m_pView);
    layout->addWidget(tableFrame, 1);

    // Only outputs have a state: the library refuses to read one for a video
    // channel or an alarm input, which is no failure worth a message.
    const bool outputs = !channels.isEmpty() && channels.first().type == kKindAlarmOut;
    // Runs before the copy below, so that m_channels starts with the states just read; the
    // caller's list receives them too.
    ReadStates(channels, outputs);
    m_channels = channels;
    // Adds one entry per channel, because the view and the delegate index both lists by row.
    for (int i = 0; i < m_channels.size(); ++i) {
        m_pView->m_buttonRects.append(QRect());
        m_pView->m_hoverFlags.append(0);
    }
    // The model keeps the address of m_channels, so later changes to the states need only a
    // refresh and no new model.
    m_pModel = new BatchProcessModelEx(m_pView, &m_channels, this);
    for (const CChannelBean& c : m_channels) {
        // Channels of the same device share one look-up. A failed one stores nothing and is tried
        // again at that device's next channel.
        if (m_pModel->m_deviceNames.contains(c.deviceId))
            continue;
        CDeviceBean device;
        if (CServiceManager::GetInstance()->DevGetElement(c.deviceId, device) == 0)
            m_pModel->m_deviceNames.insert(c.deviceId, QString::fromUtf8(device.name.c_str()));
    }
    // Must precede the column widths and the hiding below: without a model the header has no
    // columns to apply them to.
    m_pView->setModel(m_pModel);
    m_pView->setItemDelegate(new BatchProcessDelegate(m_pView, this));
    connect(m_pView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &BatchProcessWdt::slotBatchTableViewHeaderClicked);
    connect(m_pView, &BatchProcessTableViewEx::sigClearAlarmOutput, this,
            &BatchProcessWdt::slotClearBtnClicked);
    connect(m_pView, &BatchProcessTableViewEx::sigActiveAlarmOutput, this,
            &BatchProcessWdt::slotActiveBtnClicked);
    if (auto* header = qobject_cast<TableViewHeaderEx*>(m_pView->horizontalHeader())) {
        connect(m_pModel, &ModelEx::AllCheckedChanged, header, &TableViewHeaderEx::setbCheckedType);
        // The model emitted its first change in its constructor, before this connection existed,
        // so the header is set once by hand.
        header->setbCheckedType(m_pModel->AllChecked());
    }
    const int kind = m_pModel->Kind();
    ShowButtonsForKind(kind);
    if (kind == kKindAlarmOut) {
        const int widths[] = {25, 210, 240, 80, 50};
        for (int c = 0; c < 5; ++c)
            m_pView->setColumnWidth(c, widths[c]);
        m_pView->setColumnHidden(2, !m_pModel->IsDeviceShown());
    } else {
        m_pView->setColumnWidth(0, 25);
        m_pView->setColumnWidth(1, 250);
    }
}

BatchProcessWdt::~BatchProcessWdt()
{
    // m_channels is destroyed before QWidget deletes the child view and model. Detaching the model
    // first keeps the view from reading a list that is gone.
    m_pView->setModel(nullptr);
}

QPushButton* BatchProcessWdt::Button(const QString& objectName) const
{
    for (QPushButton* b : m_buttons) {
        if (b->objectName() == objectName)
            return b;
    }
    return nullptr;
}

void BatchProcessWdt::ShowButtonsForKind(int kind)
{
    // Hiding everything first means an unknown kind, such as -1 for an empty list, ends with no
    // button visible.
    for (QPushButton* b : m_buttons)
        b->hide();
    const QStringList names = kind == kKindAlarmOut
                                  ? QStringList{"oActiveBtn", "oClearBtn", "oRefreshBtn"}
                              : kind == kKindAlarmIn ? QStringList{"oClearAlarmBtn"}
                              : kind == kKindVideo   ? QStringList{"oLiveBtn", "oPlaybackBtn"}
                                                     : QStringList{};
    // The result is used without a null check, so a name listed above must also stand in the
    // button table of the constructor.
    for (const QString& n : names)
        Button(n)->show();
}

bool BatchProcessWdt::ReadStates(QList<CChannelBean>& channels, bool report)
{
    // An empty list has nothing to read (the library refuses one).
    if (channels.isEmpty())
        return true;
    std::list<CChannelBean> records;
    for (const CChannelBean& c : channels)
        records.push_back(Request(c));
    // The records go in with the order of the channels, and the loop below pairs them by position
    // alone, so the call must keep their number and order.
    const int rc = CServiceManager::GetInstance()->GetAlarmOutputStatus(records);
    auto it = records.begin();
    for (CChannelBean& c : channels) {
        // Copied even when the call fails; a record it did not write still holds the state the
        // channel had before.
        c.alarmOutState = it->alarmOutState;
        ++it;
    }
    if (rc != 0 && report)
        batchProcessShowError(rc);
    return rc == 0;
}

void BatchProcessWdt::slotRefreshBtnClicked()
{
    ReadStates(m_channels, true);
    // Refreshes after a failure as well, since some states may have changed by then.
    m_pModel->RefreshModel();
}

// action is what is asked of the library, and skipState is the state that needs no request. With
// checked outputs in states 0, 1 and 2, Trigger All leaves out the first and sends the other two.
void BatchProcessWdt::SetOutputs(int action, int skipState)
{
    const QList<qint64> checked = m_pModel->GetCheckedIds();
    QList<const CChannelBean*> chosen;
    for (const CChannelBean& c : m_channels) {
        if (checked.contains(c.chnId))
            chosen.append(&c);
    }
    if (chosen.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, tr("Please select at least one alarm output channel.")));
        return;
    }
    std::list<CChannelBean> records;
    for (const CChannelBean* c : chosen) {
        if (c->alarmOutState != skipState)
            records.push_back(Request(*c));
    }
    // Each chosen output is already in the wanted state, so there is nothing to send and no
    // message either.
    if (records.empty())
        return;
    const int rc = CServiceManager::GetInstance()->SetAlarmOutputStatus(action, records);
    // Matched by id and not by position, because records holds only part of the channels. This
    // happens before rc is examined, so states returned with an error are kept too.
    for (CChannelBean& c : m_channels) {
        for (const CChannelBean& r : records) {
            if (r.chnId == c.chnId) {
                c.alarmOutState = r.alarmOutState;
                break;
            }
        }
    }
    if (rc != 0)
        batchProcessShowError(rc);
    m_pModel->RefreshModel();
}

void BatchProcessWdt::slotActiveBtnClicked()
{
    // State 0 is triggered, so action 0 skips the outputs that are already there.
    SetOutputs(0, 0);
}

void BatchProcessWdt::slotClearBtnClicked()
{
    // The reverse case: outputs already in state 1, cleared, are skipped.
    SetOutputs(1, 1);
}

void BatchProcessWdt::slotBatchTableViewHeaderClicked(int column)
{
    // Only the heading of the check column acts; a press on another one changes no checks.
    if (column == 0)
        m_pModel->ToggleAllChecked();
}

#include "moc_batch_process_wdt.cpp"
