/*
 * Edits one video wall, new or existing: its name, size, resolution and which decoder output each
 * screen shows. The dialog works on m_wall, while the grid widget oWallWnd holds the live
 * bindings, which are copied back into m_wall when needed. Choosing a device refills the
 * resolutions and, for a new wall, proposes a size and binds again; changing the resolution or the
 * size also drops the bindings first. The service stores nothing until OK, where the checks run,
 * the wall is written and its scene windows are saved.
 */
#include "wall/wall_config_dlg.h"

#include "common/service.h"
#include "common_util.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "wall/decoder_chn_config.h"
#include "wall/decoder_panel.h"
#include "wall/wall_info.h"
#include "wall/wall_layout.h"
#include "wall/wall_wnd.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/line_edit_ex.h"

#include "service_manager.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <list>
#include <vector>

namespace {

// A device the service cannot return counts as offline.
bool wallDlgDeviceOnline(DEV_ID dev)
{
    CDeviceBean bean;
    if (svc()->DevGetElement(dev, bean) != 0)
        return false;
    return SvcIsOnlineStatus(bean.status);
}

void wallDlgWarn(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

} // namespace

// The order matters: widgets are built and named, m_wall gets its kind and id, signals are
// connected, and then the decoder panel is filled, which can already call back into
// OnADUDevChanged. The grid receives the wall last, once size and format are settled.
WallConfigDlg::WallConfigDlg(int kind, WallScene* canvas, WALL_ID wallId, QWidget* parent)
    : DialogEx(parent)
{
    Q_UNUSED(canvas)
    setObjectName(QStringLiteral("WallConfigDlg"));
    resize(1094, 700);
    setWindowTitle(tr("Video Wall  Info"));
    SetTitle(tr("Video Wall  Info"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 40, 0, 0);

    outer->addLayout(BuildTopBar());

    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    auto* leftPanel = new QFrame(this);
    auto* leftLayout = new QVBoxLayout(leftPanel);
    leftLayout->setContentsMargins(10, 0, 10, leftLayout->contentsMargins().bottom());
    auto* frame = new QFrame(leftPanel);
    frame->setFixedWidth(250);
    frame->setLineWidth(1);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setSpacing(0);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    auto* titleButton = new QPushButton(tr("Output Channel"), frame);
    oDecodePanel = new DecoderPanel(frame);
    oDecodePanel->setObjectName(QStringLiteral("oDecodePanel"));
    frameLayout->addWidget(titleButton);
    frameLayout->addWidget(oDecodePanel);
    leftLayout->addWidget(frame);
    middle->addWidget(leftPanel, 0);
    auto* frame2 = new QFrame(this);
    auto* rightLayout = new QVBoxLayout(frame2);
    rightLayout->setSpacing(0);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    oWallWnd = new WallWnd(frame2);
    oConfigCtrl = new WallLayout(frame2);
    oConfigCtrl->setObjectName(QStringLiteral("oConfigCtrl"));
    rightLayout->addWidget(WallWnd::InScrollArea(oWallWnd, frame2), 1);
    rightLayout->addWidget(oConfigCtrl);
    middle->addWidget(frame2, 1);
    outer->addLayout(middle, 1);

    auto* bottom = new QFrame(this);
    auto* bottomLayout = new QHBoxLayout(bottom);
    bottomLayout->setContentsMargins(10, 8, 10, 8);
    bottomLayout->addStretch();
    btnOK = new CustomMainBtn(bottom);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(tr("OK"));
    btnCancel = new CustomComBtn(bottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    bottomLayout->addWidget(btnOK);
    bottomLayout->addWidget(btnCancel);
    outer->addWidget(bottom);
    // Connects on_btnOK_clicked and on_btnCancel_clicked by matching object names, so both buttons
    // must have been created and named before this call. No explicit connect exists for them;
    // renaming a button or its slot would silently cut the link.
    QMetaObject::connectSlotsByName(this);

    // The style sheet addresses these parts by the names below.
    oNameEdit->SetInputType(1, SvcVideoWalls::kMaxWallNameChars, 1);
    m_wall.nWallType = kind;
    m_wallId = wallId;
    m_wall.lWallId = wallId;
    titleButton->setObjectName(QStringLiteral("PanelCtrl"));
    oWallWnd->setObjectName(QStringLiteral("wallwnd_background"));
    frame->setObjectName(QStringLiteral("PanelBackgroud"));
    frame2->setObjectName(QStringLiteral("WallCfgFormLeft"));
    leftPanel->setObjectName(QStringLiteral("PanelBackgroudWall"));
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    cbxResolution->setView(new QListView(cbxResolution));
    cbAutoBind->SetChecked(true);
    btnEdit->SetPictures(StyleId::BUTTON_EDIT_NORMAL_15, StyleId::BUTTON_EDIT_ACTIVE_16,
                         StyleId::BUTTON_EDIT_DISABLE);
    SetDefaultButton(btnOK);
    // An id of -1 means a wall yet to be created. Set before InitPanel, because OnADUDevChanged
    // reads it to decide whether it may replace size and bindings.
    m_newWall = wallId == -1;

    connect(oDecodePanel, &DecoderPanel::adu_changed, this, &WallConfigDlg::OnADUDevChanged);
    // Queued, so the resolution list is rebuilt from the event loop after the panel's own code has
    // returned, not in the middle of it.
    connect(oDecodePanel, &DecoderPanel::update_signal, this, &WallConfigDlg::addDCResolution,
            Qt::QueuedConnection);
    connect(oDecodePanel, &DecoderPanel::get_decchn_status, oWallWnd, &WallWnd::GetChannelStatus);
    connect(oConfigCtrl->btnUnbind, &QPushButton::clicked, this, &WallConfigDlg::OnUnbindAll);
    connect(oConfigCtrl->btnBindAll, &QPushButton::clicked, this, &WallConfigDlg::OnBindAll);
    connect(btnEdit, &QPushButton::clicked, this, &WallConfigDlg::OnEditWall);
    // The activated signal comes from a choice by the user, not from clear, addItem or
    // setCurrentIndex. Refilling the box in code therefore does not run OnResolutionChanged and
    // lose the bindings.
    connect(cbxResolution, QOverload<int>::of(&QComboBox::activated), this,
            &WallConfigDlg::OnResolutionChanged);
    connect(oWallWnd, &WallWnd::bind_status_changed, oDecodePanel,
            &DecoderPanel::OnChnStatusChanged);

    // Needs adu_changed connected already: a device chosen in here arrives through
    // OnADUDevChanged, and its effect on lDevId is tested just below.
    oDecodePanel->InitPanel(kind, m_newWall);
    addDCResolution();
    if (m_newWall) {
        m_wall.strName = DefaultWallName().toStdString();
        // A chosen device has proposed the size already, counting its free
        // outputs before the grid bound them.
        if (m_wall.lDevId <= 0) {
            m_wall.nCols = 2;
            m_wall.nRows = 2;
            CCommonUtil::GetDefaultWallLayout(unsigned(oDecodePanel->GetFreeChannelCount()),
                                              m_wall.nRows, m_wall.nCols);
        }
    } else {
        svc()->VideoWallGetWall(wallId, m_wall);
        if (m_wall.lDevId > 0) {
            oDecodePanel->SetCurDevice(m_wall.lDevId, false);
            // For an existing wall this refills the resolutions and returns before it touches
            // bindings or size. It also selects the device's default format, so the stored format
            // has to be selected after it.
            OnADUDevChanged(m_wall.lDevId);
        }
        SelectFormat(m_wall.nVideoFmt);
        oDecodePanel->SetVideoFmt(m_wall.nVideoFmt);
    }
    oNameEdit->setText(QString::fromStdString(m_wall.strName));
    UpdateSizeLabels();
    // Replaces whatever the grid held, including bindings made while the panel was being filled.
    oWallWnd->SetWall(m_wall);
    oWallWnd->SetEditMode(true);
    UpdateEditButton();
    oConfigCtrl->SetBindMode();
    if (m_newWall) {
        // m_wall does not carry bindings made during InitPanel, as they are copied out of the grid
        // only on request, so a new wall is bound again after SetWall. Without a device there is
        // nothing to bind yet.
        if (m_wall.lDevId > 0)
            AutoBind();
    } else {
        oWallWnd->LoadSceneWnds();
    }
}

WallConfigDlg::~WallConfigDlg() = default;

// Creates the name edit, size labels, resolution box and auto-bind check that the constructor and
// later handlers use without testing for null, so it has to run before them.
QHBoxLayout* WallConfigDlg::BuildTopBar()
{
    auto* top = new QHBoxLayout;
    top->setSpacing(30);
    top->setContentsMargins(20, 10, top->contentsMargins().right(), 10);
    top->addWidget(new QLabel(tr("Name"), this));
    oNameEdit = new CustomEdit(this);
    oNameEdit->setObjectName(QStringLiteral("oNameEdit"));
    oNameEdit->setFixedWidth(200);
    top->addWidget(oNameEdit);
    top->addWidget(new QLabel(tr("Size"), this));
    auto* size = new QHBoxLayout;
    size->setSpacing(20);
    // The labels are more than display: OnEditWall and on_btnOK_clicked read rows and columns back
    // from their text. Each change of size must therefore go through UpdateSizeLabels, or the old
    // numbers would be stored.
    labelRow = new QLabel(QStringLiteral("2"), this);
    labelRow->setObjectName(QStringLiteral("labelRow"));
    auto* times = new QLabel(QStringLiteral("X"), this);
    times->setObjectName(QStringLiteral("label_4"));
    times->setMaximumHeight(20);
    labelColumn = new QLabel(QStringLiteral("2"), this);
    labelColumn->setObjectName(QStringLiteral("labelColumn"));
    for (QLabel* l : {labelRow, times, labelColumn}) {
        l->setAlignment(Qt::AlignCenter);
        size->addWidget(l);
    }
    btnEdit = new CustomTranPicBtn(this);
    btnEdit->setObjectName(QStringLiteral("btnEdit"));
    size->addWidget(btnEdit);
    top->addLayout(size);
    top->addWidget(new QLabel(tr("Resolution "), this));
    cbxResolution = new CustomBaseComboBox(this);
    cbxResolution->setObjectName(QStringLiteral("cbxResolution"));
    cbxResolution->setFixedWidth(200);
    top->addWidget(cbxResolution);
    auto* autoRow = new QHBoxLayout;
    autoRow->setSpacing(0);
    cbAutoBind = new CustomCheck(this);
    cbAutoBind->setObjectName(QStringLiteral("cbAutoBind"));
    autoRow->addWidget(cbAutoBind);
    autoRow->addWidget(new QLabel(tr("Auto-Bind Output Channel"), this));
    top->addLayout(autoRow);
    top->addStretch();
    return top;
}

// Offers the lowest number whose name is free: if the walls are called "Video Wall 1" and "Video
// Wall 3", the result is "Video Wall 2". Names are compared as UTF-8 bytes in the current
// translation. With all numbers up to kMaxWalls taken the name is empty, and OK then asks for one.
QString WallConfigDlg::DefaultWallName()
{
    std::list<CVideoWallInfo> walls;
    svc()->VideoWallGetList(walls);
    QSet<QByteArray> names;
    for (const CVideoWallInfo& w : walls)
        names.insert(QByteArray::fromStdString(w.strName));
    for (int n = 1; n <= SvcVideoWalls::kMaxWalls; ++n) {
        const QString name = tr("Video Wall %1").arg(n);
        if (!names.contains(name.toUtf8()))
            return name;
    }
    return QString();
}

// The caller chooses what an empty selection returns, since both 0 and VIDEO_FMT_NONE are used for
// it here.
int WallConfigDlg::CurrentFormat(int none) const
{
    return cbxResolution->currentIndex() < 0 ? none : cbxResolution->currentData().toInt();
}

void WallConfigDlg::SelectFormat(int fmt)
{
    // A format that is not in the list gives index -1, which clears the selection; OK then asks
    // for a resolution.
    cbxResolution->setCurrentIndex(cbxResolution->findData(fmt));
}

void WallConfigDlg::UpdateSizeLabels()
{
    labelRow->setText(QString::number(m_wall.nRows));
    labelColumn->setText(QString::number(m_wall.nCols));
}

void WallConfigDlg::UpdateEditButton()
{
    bool visible = true;
    // A wall of kind VIDEO_WALL_DC can be resized at any time. Other kinds can be resized while
    // new, and with a device chosen only if it is online.
    if (m_wall.nWallType != VIDEO_WALL_DC)
        visible = m_newWall && (m_wall.lDevId <= 0 || wallDlgDeviceOnline(m_wall.lDevId));
    btnEdit->setVisible(visible);
}

void WallConfigDlg::AutoBind()
{
    std::list<CHN_ID> channels;
    // Takes the outputs the tree currently shows, so the device and format must be set on the
    // panel before this is called.
    oDecodePanel->GetVisibleChannels(channels);
    oWallWnd->AutoBind(channels);
}

// Offers the union of the formats of all online decoders, as a wall of this kind is not tied to
// one device's list. Other kinds leave at once and get their list from OnADUDevChanged. A device
// whose outputs cannot be read is skipped.
void WallConfigDlg::addDCResolution()
{
    if (m_wall.nWallType != VIDEO_WALL_DC)
        return;
    std::list<long long> ids;
    if (svc()->DevGetDeviceList(DEVICE_TYPE_DECODER, ids) != 0)
        return;
    std::vector<int> all;
    for (long long id : ids) {
        if (!wallDlgDeviceOnline(id))
            continue;
        std::list<CChannelBean> outputs;
        if (svc()->DevGetChannelList(id, CHANNEL_TYPE_DECODER, 0, outputs) != 0)
            continue;
        for (const CChannelBean& chn : outputs)
            all.insert(all.end(), chn.videoFmts.begin(), chn.videoFmts.end());
    }
    // unique removes neighbouring duplicates, hence the sort first: 5, 3, 5 becomes 3, 5, 5 and
    // then 3, 5.
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    // Read before clear, which drops the selection; without a selection it is 0.
    const int remembered = CurrentFormat(0);
    cbxResolution->clear();
    for (int fmt : all)
        cbxResolution->addItem(VideoFmtToText(fmt), fmt);
    // Qt selects the first item added to an empty box, so the index is set explicitly in both
    // branches. A remembered format that is no longer offered leaves nothing selected.
    if (remembered < 0)
        cbxResolution->setCurrentIndex(-1);
    else
        SelectFormat(remembered);
}

// Runs for a click in the tree and directly from the constructor. The first half refreshes the
// resolutions for any wall; the second half, for new walls alone, starts the wall afresh on the
// chosen device. An offline device leaves the existing entries in the box and cap at its defaults.
void WallConfigDlg::OnADUDevChanged(DEV_ID dev)
{
    const bool online = wallDlgDeviceOnline(dev);
    CADUCapability cap;
    if (online) {
        svc()->KvDevGetCap(dev, cap);
        cbxResolution->clear();
        std::vector<int> formats(cap.listVideoFmt.begin(), cap.listVideoFmt.end());
        std::sort(formats.begin(), formats.end());
        for (int fmt : formats)
            cbxResolution->addItem(VideoFmtToText(fmt), fmt);
        // The formats of the last listOutputFmt entry follow the main ones, sorted among
        // themselves, so the box as a whole need not be in ascending order.
        if (!cap.listOutputFmt.empty()) {
            std::vector<int> extra(cap.listOutputFmt.back().second.begin(),
                                   cap.listOutputFmt.back().second.end());
            std::sort(extra.begin(), extra.end());
            for (int fmt : extra)
                cbxResolution->addItem(VideoFmtToText(fmt), fmt);
        }
    }
    std::list<CChannelBean> outputs;
    svc()->DevGetChannelList(
        dev, m_wall.nWallType == VIDEO_WALL_CARD ? CHANNEL_TYPE_CARD_OUTPUT : CHANNEL_TYPE_DECODER,
        0, outputs);
    if (!outputs.empty()) {
        // The device's own default wins; without one the highest value in listVideoFmt is taken,
        // and the extra formats are not considered. A device with no outputs gets no selection at
        // all.
        if (cap.nDefVideoFmt != VIDEO_FMT_NONE)
            SelectFormat(cap.nDefVideoFmt);
        else if (!cap.listVideoFmt.empty())
            SelectFormat(*std::max_element(cap.listVideoFmt.begin(), cap.listVideoFmt.end()));
    } else {
        cbxResolution->setCurrentIndex(-1);
    }
    m_wall.lDevId = dev;
    // An existing wall keeps its stored size and bindings.
    if (!m_newWall)
        return;
    oWallWnd->UnbindAll();
    // The grid and m_wall each hold bindings, so both are emptied; otherwise SetWall below would
    // hand the old device's outputs back to the grid.
    m_wall.mapBind.clear();
    m_wall.mapScreenFmt.clear();
    m_wall.nVideoFmt = CurrentFormat(0);
    // The size is proposed from the outputs the device's tree lists under the
    // chosen format, so the tree is rebuilt first.
    oDecodePanel->SetCurDevice(dev, true);
    oDecodePanel->SetVideoFmt(m_wall.nVideoFmt);
    // Counted after UnbindAll, so outputs this dialog had bound do not shrink the proposal.
    CCommonUtil::GetDefaultWallLayout(unsigned(oDecodePanel->GetFreeChannelCount()), m_wall.nRows,
                                      m_wall.nCols);
    UpdateSizeLabels();
    oWallWnd->SetWall(m_wall);
    UpdateEditButton();
    if (cbAutoBind->IsChecked())
        AutoBind();
}

// Bindings go before the new format is set, since the tree lists outputs by format and the old
// ones may not offer it. Tree and grid both receive the format before anything is bound again.
void WallConfigDlg::OnResolutionChanged(int)
{
    if (cbxResolution->currentIndex() < 0)
        return;
    oWallWnd->UnbindAll();
    const int fmt = cbxResolution->currentData().toInt();
    oDecodePanel->SetVideoFmt(fmt);
    oWallWnd->SetVideoFmt(fmt);
    // LED sizes may not exceed the pixels of one screen in the new format. If GetRealPixel yields
    // 1920 x 1080, an nLedWidth of 2560 becomes 1920, while an nSpecLedWidth of 1280 stays.
    if (m_wall.bSmallPitchLed != 0 && m_newWall) {
        int w = 0;
        int h = 0;
        CCommonUtil::GetRealPixel(fmt, w, h);
        bool changed = false;
        for (int* v : {&m_wall.nLedWidth, &m_wall.nSpecLedWidth})
            if (*v > w) {
                *v = w;
                changed = true;
            }
        for (int* v : {&m_wall.nLedHeight, &m_wall.nSpecLedHeight})
            if (*v > h) {
                *v = h;
                changed = true;
            }
        if (changed) {
            m_wall.nVideoFmt = fmt;
            // m_wall's map may be older than the grid's, which has just been unbound; copying it
            // first keeps SetWall from restoring those bindings.
            oWallWnd->GetBindMap(m_wall.mapBind);
            oWallWnd->SetWall(m_wall);
        }
    }
    if (cbAutoBind->IsChecked())
        AutoBind();
}

void WallConfigDlg::OnEditWall()
{
    // Brings m_wall up to what the dialog shows, because the capability query and the size dialog
    // both work from it.
    m_wall.nRows = labelRow->text().toInt();
    m_wall.nCols = labelColumn->text().toInt();
    m_wall.nVideoFmt = CurrentFormat(VIDEO_FMT_NONE);
    CADUCapability cap;
    svc()->VideoWallGetCap(m_wall, cap);
    WallInfo info(m_wall, cap, this);
    if (info.exec() != QDialog::Accepted)
        return;
    info.GetWallInfo(m_wall);
    oWallWnd->UnbindAll();
    // Bindings are keyed by screen number, row * columns + column + 1, so they lose their meaning
    // when the columns change: screen 3 is row 1, column 0 on a 2 x 2 wall but row 0, column 2
    // with three columns.
    m_wall.mapBind.clear();
    m_wall.mapScreenFmt.clear();
    oWallWnd->SetWall(m_wall);
    UpdateSizeLabels();
    if (cbAutoBind->IsChecked())
        AutoBind();
}

void WallConfigDlg::OnUnbindAll()
{
    oWallWnd->UnbindAll();
}

// Starts from an empty grid and binds whether or not the auto-bind check is set.
void WallConfigDlg::OnBindAll()
{
    oWallWnd->UnbindAll();
    AutoBind();
}

void WallConfigDlg::OnBindChannel(bool bind, CHN_ID chn)
{
    oWallWnd->BindChannel(bind, chn);
}

void WallConfigDlg::on_btnCancel_clicked()
{
    reject();
}

// Each failed check or refused write shows a message and returns with the dialog still open, so
// the user can correct the entry. The dialog closes only after the wall has been stored.
void WallConfigDlg::on_btnOK_clicked()
{
    if (cbxResolution->currentIndex() < 0) {
        wallDlgWarn(tr("Please select resolution."));
        return;
    }
    if (oNameEdit->text().isEmpty()) {
        wallDlgWarn(tr("Please enter the video wall name."));
        return;
    }
    m_wall.strName = oNameEdit->text().toStdString();
    m_wall.nRows = labelRow->text().toInt();
    m_wall.nCols = labelColumn->text().toInt();
    m_wall.nVideoFmt = CurrentFormat(VIDEO_FMT_NONE);
    // Binding and unbinding act on the grid alone, so the current maps are fetched here, before
    // the test for an empty one.
    oWallWnd->GetBindMap(m_wall.mapBind);
    oWallWnd->GetFormatMap(m_wall.mapScreenFmt);
    if (m_wall.mapBind.empty()) {
        wallDlgWarn(tr("Please bind decoding channel(s)."));
        return;
    }
    int rc = 0;
    if (m_newWall) {
        rc = svc()->VideoWallAddWall(m_wall);
    } else {
        // An edit first asks the service whether the wall conflicts with an existing one; any
        // nonzero code skips both the write and the deletion.
        rc = svc()->VideoWallCheckWallExist(m_wall);
        // The old windows and LEDs go only once the changed wall is stored, so
        // that a refused edit leaves the wall as it was.
        if (rc == 0)
            rc = svc()->VideoWallEditWall(m_wall);
        if (rc == 0) {
            DeletedAllWndAndLed();
            // Reloads the grid's windows after the deletion, so that the save below does not work
            // from those loaded when the dialog opened.
            oWallWnd->LoadSceneWnds();
        }
    }
    if (rc != 0) {
        wallDlgWarn(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    oWallWnd->SaveSceneWnds(m_wall.lWallId, 1);
    accept();
}

// Works from the service's lists, not the grid's, so it covers what is stored at this moment. Each
// item carries just the id to delete. Call it only after the edit has been accepted, since nothing
// here brings the windows or LEDs back.
void WallConfigDlg::DeletedAllWndAndLed()
{
    std::list<CVideoWallSceneWndBean> windows;
    svc()->VideoWallGetSceneWndList(m_wall.lWallId, windows);
    if (!windows.empty()) {
        std::list<CBatchTaskResult> items;
        for (const CVideoWallSceneWndBean& w : windows) {
            CBatchTaskResult item;
            item.lId = w.nWndId;
            items.push_back(item);
        }
        svc()->VideoWallDelSceneWnd(m_wall.lWallId, items);
    }
    std::list<CVideoWallLEDBean> leds;
    svc()->VideoWallGetLEDList(m_wall.lWallId, leds);
    std::list<CBatchTaskResult> items;
    for (const CVideoWallLEDBean& l : leds) {
        CBatchTaskResult item;
        item.lId = l.lLedId;
        items.push_back(item);
    }
    svc()->VideoWallDelLED(m_wall.lWallId, items);
}

#include "moc_wall_config_dlg.cpp"
#include "skin/style_ids.h"
