#include "mix/mix_live_form.h"

#include "common/service.h"
#include "mix/mix_live_items.h"
#include "mix/mix_snap_detail.h"
#include "video/live_video_manager.h"
#include "widgets/records_not_shown.h"

#include "svc_event_codes.h"
#include "svc_smart.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Newest first, at most the view's ten.
template<typename T> void mixLivePrepend(QList<T>& list, const T& entry)
{
    list.prepend(entry);
    while (list.size() > MixDetectionLiveForm::kMaxSnapshots)
        list.removeLast();
}

const int kMixCellWidth = 240;
const int kMixRowHeight = 155;

} // namespace

// --- channel tree -------------------------------------------------------------

MixDetectionLivPanel::MixDetectionLivPanel(QWidget* parent)
    : LiveVideoChnPanel(parent)
{}

bool MixDetectionLivPanel::AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures)
{
    CBehaviorChannelInfo info;
    if (svc()->GetBehaviorChannelInfo(channel.chnId, info) != 0 || info.structData != 1)
        return false;
    // The playing mark comes from the tree model, which reads the registry.
    overlayPictures.clear();
    return DevicePanel::AcceptChannel(channel, overlayPictures);
}

bool MixDetectionLivPanel::GetChannelButtons(const CChannelBean&, ButtonList&, QStringList&)
{
    return false;
}

// --- view ---------------------------------------------------------------------

MixDetectionLiveForm::MixDetectionLiveForm(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MixDetectionLiveForm"));
    resize(1109, 650);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    outer->addLayout(columns);

    m_left = new QFrame(this);
    m_left->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    auto* leftLay = new QVBoxLayout(m_left);
    leftLay->setSpacing(0);
    leftLay->setContentsMargins(0, 0, 0, 0);
    auto* title = new QPushButton(tr("Video Channel"), m_left);
    title->setObjectName(QStringLiteral("PanelCtrl"));
    m_panel = new MixDetectionLivPanel(m_left);
    m_panel->setObjectName(QStringLiteral("oGroup"));
    leftLay->addWidget(title);
    leftLay->addWidget(m_panel, 1);
    columns->addWidget(m_left);

    auto* hideLay = new QVBoxLayout;
    hideLay->addStretch(1);
    m_hideDown = new QPushButton(this);
    m_hideDown->setObjectName(QStringLiteral("btnHideVertical_Left"));
    m_hideDown->setMaximumWidth(10);
    m_hideDown->setMinimumHeight(10);
    m_hideDown->setCheckable(true);
    m_hideDown->setChecked(true);
    hideLay->addWidget(m_hideDown);
    hideLay->addStretch(1);
    columns->addLayout(hideLay);

    auto* centre = new QVBoxLayout;
    centre->setSpacing(0);
    m_grid = new LiveVideoManager(this);
    m_grid->setObjectName(QStringLiteral("oVideoPlay"));
    centre->addWidget(m_grid, 1);
    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("PlayCtrlPanel"));
    auto* stripLay = new QHBoxLayout(strip);
    stripLay->setContentsMargins(10, 0, 0, 0);
    stripLay->setSpacing(6);
    auto* closeAll = new QPushButton(strip);
    closeAll->setObjectName(QStringLiteral("CloseAll"));
    closeAll->setToolTip(tr("Close All"));
    auto* snap = new QPushButton(strip);
    snap->setObjectName(QStringLiteral("SnapAll"));
    snap->setToolTip(tr("Snapshot"));
    stripLay->addWidget(closeAll);
    stripLay->addWidget(snap);
    m_notShown = new RecordsNotShown(SvcEvent::STRUCT_DATA, strip);
    stripLay->addWidget(m_notShown);
    stripLay->addStretch(1);
    centre->addWidget(strip);
    auto* record = new QFrame(this);
    record->setObjectName(QStringLiteral("frameRecord"));
    record->setFixedHeight(350);
    auto* recordLay = new QVBoxLayout(record);
    recordLay->setSpacing(0);
    recordLay->setContentsMargins(0, 0, 0, 0);
    auto* recordTitle = new QFrame(record);
    recordTitle->setObjectName(QStringLiteral("FrameRecordListTitle"));
    auto* recordTitleLay = new QHBoxLayout(recordTitle);
    recordTitleLay->setContentsMargins(10, 6, 0, 6);
    auto* tableTitle = new QLabel(tr("Pedestrian/Non-Motor Vehicle/Motor Vehicle"), recordTitle);
    tableTitle->setObjectName(QStringLiteral("TableWidgetLab"));
    recordTitleLay->addWidget(tableTitle);
    recordLay->addWidget(recordTitle);
    m_table = new QTableWidget(record);
    m_table->setObjectName(QStringLiteral("TableWidget"));
    recordLay->addWidget(m_table, 1);
    centre->addWidget(record);
    columns->addLayout(centre, 1);

    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    auto* faceTitle = new QLabel(tr("Face Recognition"), this);
    faceTitle->setObjectName(QStringLiteral("Record"));
    faceTitle->setMinimumHeight(30);
    faceTitle->setMargin(10);
    m_faceWidget = new QListWidget(this);
    m_faceWidget->setObjectName(QStringLiteral("ListWidget"));
    m_faceWidget->setMinimumWidth(230);
    right->addWidget(faceTitle);
    right->addWidget(m_faceWidget, 1);
    columns->addLayout(right);

    m_grid->Init(10, true, 0);
    m_grid->SetPaneCount(2);
    m_panel->ShowPlaying(&PlayingWindowsOf(PlayingPage::MixedTraffic).Channels());
    PlayingWindowsOf(PlayingPage::MixedTraffic).AddTree(m_panel);

    m_faceWidget->setViewMode(QListView::ListMode);
    m_faceWidget->setMovement(QListView::Static);
    m_faceWidget->setResizeMode(QListView::Adjust);
    m_faceWidget->setSpacing(5);
    m_faceWidget->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_faceWidget->setUniformItemSizes(true);
    m_table->setMouseTracking(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->horizontalHeader()->hide();
    m_table->setRowCount(2);

    m_detail = new MixDetectLiveFormSnapDetail(this);
    m_detail->hide();

    connect(m_panel, &LiveVideoChnPanel::play_stream, m_grid, &LiveVideoManager::OnPlayStream);
    connect(m_panel, &LiveVideoChnPanel::play_group, this, &MixDetectionLiveForm::OnPlayGroup);
    connect(m_grid, &VideoManager::playstatus_changed, this,
            &MixDetectionLiveForm::OnPanelPlayChange);
    connect(m_grid, &VideoManager::sel_chn, m_panel, &DevicePanel::OnSetSelectChn);
    connect(this, &MixDetectionLiveForm::play_group, m_grid, &LiveVideoManager::OnPlayGroup);
    connect(m_table, &QTableWidget::cellClicked, this, &MixDetectionLiveForm::OnInfoWidDoubleClick);
    connect(m_faceWidget, &QListWidget::itemClicked, this,
            &MixDetectionLiveForm::onFaceInfoClicked);
    connect(m_detail, &MixDetectLiveFormSnapDetail::show_pre, this,
            &MixDetectionLiveForm::OnFaceSnapPre);
    connect(m_detail, &MixDetectLiveFormSnapDetail::show_next, this,
            &MixDetectionLiveForm::OnFaceSnapNext);
    connect(closeAll, &QPushButton::clicked, m_grid, &VideoManager::OnCloseAllInThread);
    connect(snap, &QPushButton::clicked, m_grid, &VideoManager::OnClickSnapAll);
    connect(m_hideDown, &QPushButton::clicked, this,
            [this](bool checked) { m_left->setVisible(checked); });
    m_events.Attach({EVENT_GROUP_STRUCT_DATA});
}

MixDetectionLiveForm::~MixDetectionLiveForm()
{
    PlayingWindowsOf(PlayingPage::MixedTraffic).RemoveTree(m_panel);
}

void MixDetectionLiveForm::Clear()
{
    m_notShown->Reset();
    m_panel->Reload();
    m_faces.clear();
    m_faceWidget->clear();
    m_table->clearContents();
    m_table->setRowCount(0);
    m_vehicles.clear();
    m_persons.clear();
}

void MixDetectionLiveForm::Reset()
{
    svc()->SmartSubscribeClear();
    m_grid->ResetLayout();
    m_panel->Reload();
}

void MixDetectionLiveForm::OnPanelPlayChange(VIDEO_PLAY_TYPE_E type, CHN_ID channel, N_HWND hWnd)
{
    if (type == VIDEO_PLAY_LIVE)
        svc()->SmartSubscribe(SMART_SUBSCRIBE_STRUCTURED, channel, hWnd);
    else if (type == VIDEO_PLAY_NONE)
        svc()->SmartUnsubscribe(SMART_SUBSCRIBE_STRUCTURED, hWnd);
}

void MixDetectionLiveForm::OnReportEvent(const ServiceEvent& event)
{
    if (m_notShown->Take(event) || !event.structData)
        return;
    const CStructDataInfo* report = &*event.structData;
    for (const CStructPersonInfo& p : report->persons)
        mixLivePrepend(m_persons, MixDetectionSnapInfo(p));
    for (const CStructNonMotorVehicleInfo& n : report->nonMotors)
        mixLivePrepend(m_persons, MixDetectionSnapInfo(n));
    if (!report->persons.isEmpty() || !report->nonMotors.isEmpty()) {
        RefreshRow(0);
        // A face is listed with the person who carries it.
        if (!report->persons.isEmpty() && !report->faces.isEmpty()) {
            for (const CStructFaceInfo& f : report->faces)
                mixLivePrepend(m_faces, MixDetectionSnapInfo(f));
            AddFaceItem(report->faces.first());
        }
    }
    if (!report->vehicles.isEmpty()) {
        for (const CStructVehicleInfo& v : report->vehicles)
            mixLivePrepend(m_vehicles, v);
        RefreshRow(1);
    }
}

void MixDetectionLiveForm::RefreshRow(int row)
{
    m_table->setRowCount(2);
    m_table->setColumnCount(qMax(m_persons.size(), m_vehicles.size()));
    m_table->setRowHeight(0, kMixRowHeight);
    m_table->setRowHeight(1, kMixRowHeight);
    const int count = row == 0 ? m_persons.size() : m_vehicles.size();
    for (int column = 0; column < m_table->columnCount() && column < count; ++column) {
        const QVariant data = row == 0 ? QVariant(m_persons[column].key)
                                       : QVariant::fromValue<qlonglong>(m_vehicles[column].id);
        auto* cell = qobject_cast<MixDetectionLiveFormInfo*>(m_table->cellWidget(row, column));
        QTableWidgetItem* item = m_table->item(row, column);
        if (!cell || !item) {
            item = new QTableWidgetItem;
            item->setBackground(QColor(48, 48, 48));
            item->setData(Qt::UserRole, data);
            m_table->setItem(row, column, item);
            cell = new MixDetectionLiveFormInfo;
            m_table->setCellWidget(row, column, cell);
            m_table->setColumnWidth(column, kMixCellWidth);
        } else {
            item->setData(Qt::UserRole, data);
        }
        if (row == 0)
            cell->SetSnapInfo(m_persons[column]);
        else
            cell->SetMotorVehicleInfo(m_vehicles[column]);
    }
    m_table->viewport()->update();
}

void MixDetectionLiveForm::AddFaceItem(const CStructFaceInfo& face)
{
    auto* item = new QListWidgetItem;
    item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(face.id));
    item->setSizeHint(QSize(220, 160));
    m_faceWidget->insertItem(0, item);
    auto* info = new MixDetectionLiveFormFaceInfo;
    info->SetFaceInfo(face);
    m_faceWidget->setItemWidget(item, info);
    m_faceWidget->setCurrentRow(0);
    while (m_faceWidget->count() > kMaxSnapshots) {
        QListWidgetItem* last = m_faceWidget->item(m_faceWidget->count() - 1);
        m_faceWidget->removeItemWidget(last);
        delete m_faceWidget->takeItem(m_faceWidget->count() - 1);
    }
}

void MixDetectionLiveForm::OnPlayGroup(std::list<CHN_ID>& channels)
{
    if (channels.empty())
        return;
    while (channels.size() > 2)
        channels.pop_back();
    emit play_group(channels);
}

void MixDetectionLiveForm::OnInfoWidDoubleClick(int row, int column)
{
    if (row == 1) {
        m_vehicleIndex = column;
        RefreshMotorVehicleSnapDlg(1, column);
    } else if (row == 0) {
        m_personIndex = column;
        RefreshNonMotorVehicleSnapDlg(0, column);
    }
}

void MixDetectionLiveForm::onFaceInfoClicked(QListWidgetItem*)
{
    m_faceIndex = m_faceWidget->currentRow();
    RefreshFaceSnapDlg(m_faceIndex);
}

void MixDetectionLiveForm::Step(MIXDETECTION_TYPE_E kind, int by)
{
    switch (kind) {
    case MIXDETECTION_TYPE_PERSON:
    case MIXDETECTION_TYPE_NONMOTOR:
        m_personIndex += by;
        RefreshNonMotorVehicleSnapDlg(0, m_personIndex);
        break;
    case MIXDETECTION_TYPE_FACE:
        m_faceIndex += by;
        RefreshFaceSnapDlg(m_faceIndex);
        break;
    case MIXDETECTION_TYPE_VEHICLE:
        m_vehicleIndex += by;
        RefreshMotorVehicleSnapDlg(1, m_vehicleIndex);
        break;
    default: break;
    }
}

void MixDetectionLiveForm::OnFaceSnapPre(MIXDETECTION_TYPE_E kind)
{
    Step(kind, -1);
}

void MixDetectionLiveForm::OnFaceSnapNext(MIXDETECTION_TYPE_E kind)
{
    Step(kind, 1);
}

void MixDetectionLiveForm::RefreshFaceSnapDlg(int row)
{
    QListWidgetItem* item = m_faceWidget->item(row);
    if (!item)
        return;
    const qlonglong id = item->data(Qt::UserRole).toLongLong();
    for (const MixDetectionSnapInfo& face : m_faces) {
        if (face.face.id == id) {
            m_detail->SetSnapInfo(face, row != 0, row != m_faces.size() - 1);
            ShowDetail(MIXDETECTION_TYPE_FACE);
            return;
        }
    }
}

void MixDetectionLiveForm::RefreshNonMotorVehicleSnapDlg(int row, int column)
{
    QTableWidgetItem* item = m_table->item(row, column);
    long long id = 0;
    int kind = -1;
    if (row != 0 || !item
        || !MixDetectionSnapInfo::SplitKey(item->data(Qt::UserRole).toString(), id, kind))
        return;
    const bool hasPrevious = column != 0;
    const bool hasNext = column != m_persons.size() - 1;
    for (const MixDetectionSnapInfo& entry : m_persons) {
        if (entry.type != kind)
            continue;
        if (kind == MIXDETECTION_TYPE_NONMOTOR && entry.nonMotor.id == id) {
            m_detail->SetNonMotorVehicleInfo(entry.nonMotor, hasPrevious, hasNext);
            ShowDetail(kind);
            return;
        }
        if (kind == MIXDETECTION_TYPE_PERSON && entry.person.id == id) {
            m_detail->SetPersonInfo(entry.person, hasPrevious, hasNext);
            ShowDetail(kind);
            return;
        }
    }
}

void MixDetectionLiveForm::RefreshMotorVehicleSnapDlg(int row, int column)
{
    QTableWidgetItem* item = m_table->item(row, column);
    if (row != 1 || !item)
        return;
    const qlonglong id = item->data(Qt::UserRole).toLongLong();
    for (const CStructVehicleInfo& v : m_vehicles) {
        if (v.id == id) {
            m_detail->SetMotorVehicleInfo(v, column != 0, column != m_vehicles.size() - 1);
            ShowDetail(MIXDETECTION_TYPE_VEHICLE);
            return;
        }
    }
}

void MixDetectionLiveForm::ShowDetail(int kind)
{
    if (m_detail->isVisible())
        return;
    static const int widths[] = {810, 950, 858, 924};
    m_detail->resize(widths[kind], 551);
    m_detail->move((width() - m_detail->width()) / 2, (height() - m_detail->height()) / 2);
    m_detail->show();
}

void MixDetectionLiveForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_detail)
        m_detail->move(x() + width() / 2 - 200, y() + height() / 2 - 200);
}

#include "moc_mix_live_form.cpp"
