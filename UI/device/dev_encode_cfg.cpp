/*
 * Edits one device's picture, encoding, OSD and temperature settings. SetDevice picks the channel
 * and loads the image page; the other pages load when their tab is visited. Image, encoding and
 * OSD requests go through Call, which runs them on a worker and brings the result code back to the
 * GUI thread, where an answer for a channel no longer shown is dropped; the temperature page calls
 * the library directly. Controls are filled while their change signals are disconnected or
 * blocked, since a connected control sends its value to the device. Each page keeps the whole
 * record it read, so values without a control go back as they came.
 */
#include "device/dev_encode_cfg.h"

#include "common/service.h"
#include "device/dev_list_common.h"
#include "ui_dev_encode_cfg.h"

#include "device/dev_encode_rules.h"
#include "device/dev_osd_row.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "svc_errors.h"
#include "svc_sys_config.h"
#include "widgets/custom_check.h"
#include "widgets/custom_table_wdt.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QCursor>
#include <QHeaderView>
#include <QIntValidator>
#include <QListView>
#include <QPointer>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableWidgetItem>
#include <QThreadPool>
#include <QToolTip>

#include <algorithm>
#include <cstring>

namespace {

// The value of the combo's current item, or fallback when it has none.
int currentValue(const QComboBox* combo, int fallback)
{
    if (combo->currentIndex() < 0)
        return fallback;
    bool ok = false;
    const int v = combo->currentData().toInt(&ok);
    // Item data that is no integer counts as no value and gives the fallback too.
    return ok ? v : fallback;
}

// findData gives -1 for a value the list lacks, and that leaves the combo without a current item.
// currentValue then returns its fallback, which is how a device value that is not offered survives
// a save.
void selectValue(QComboBox* combo, int value)
{
    combo->setCurrentIndex(combo->findData(value));
}

void setRowVisible(const QList<QWidget*>& row, bool visible)
{
    for (QWidget* w : row)
        w->setVisible(visible);
}

// The configuration dialogs' device calls: a camera slow to answer holds one
// of these threads.
QThreadPool& configThreads()
{
    static QThreadPool pool;
    // The initializer of a function static runs once, even when two threads arrive together, so
    // the limit of four threads is set a single time for the pool that all these dialogs share.
    static const bool sized = [] {
        pool.setMaxThreadCount(4);
        return true;
    }();
    Q_UNUSED(sized);
    return pool;
}

// Receives the three encoding reads on the worker thread. It is held by a shared_ptr in both
// lambdas of the request, so it outlives the dialog if that closes while a read is running.
struct EncodeRead
{
    tagVideoCapabilityInfo cap{};
    tagVideoStreamInfoList info{};
    tagVideoModeInfo mode{};
};

} // namespace

// Wires up the form before any device is known. Nothing is loaded here; SetDevice must follow. The
// order matters in places: list views before the connections to them, and tab removal before the
// tab signal is connected.
CDevEncodeCfg::CDevEncodeCfg(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CDevEncodeCfg)
    , m_calls(std::make_unique<SerialWork>(configThreads(), "config calls"))
{
    ui->setupUi(this);

    // Several frames share one object name from here on, so they are told apart by their ui
    // pointers and can no longer be looked up by name.
    setObjectName(QStringLiteral("DialogBK"));
    for (QFrame* f : {ui->frameEnTabSave, ui->frameSub, ui->frameThird, ui->frameAlarmRule,
                      ui->frameCorriection, ui->frameMeaseSave})
        f->setObjectName(QStringLiteral("BottomFrame"));
    ui->frameDevCbx->setObjectName(QStringLiteral("SecondTopFrame"));
    ui->frame_2->setObjectName(QStringLiteral("LeftBorderFrame"));
    ui->frameMeasurement->setObjectName(QStringLiteral("LeftBorderFrame"));
    for (QFrame* f : {ui->frame_5, ui->frame_6, ui->frame_7, ui->frame_8, ui->frame_9, ui->frame_10,
                      ui->frameAlarmRuleLab, ui->frameTempLab})
        f->setObjectName(QStringLiteral("FaceDetailFrame"));

    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    ui->widget->SetTitle(tr("Configuration"));
    ui->widget->HideMaxButton();
    setContentsMargins(1, 1, 1, 1);

    // Every combo gets a list view of its own. The three remembered here supply the entered
    // signals for the tips and must be set before the connections below use them.
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        auto* view = new QListView(this);
        combo->setView(view);
        if (combo == ui->comboBoxRuleType)
            ruleTypeView = view;
        else if (combo == ui->comboBoxMode)
            modeView = view;
        else if (combo == ui->comboBoxTemUnit)
            unitView = view;
    }

    connect(ui->btnSave, &QPushButton::clicked, this, &CDevEncodeCfg::slotSaveTemperatureCfg);
    connect(ui->btnSetBlackPos, &QPushButton::clicked, this, &CDevEncodeCfg::slotSetBlackBodyPos);
    connect(ui->lineEditThreshold, &QLineEdit::editingFinished, this,
            &CDevEncodeCfg::slotThresholdEditFinished);
    connect(ui->lineEditBlackTemp, &QLineEdit::editingFinished, this,
            &CDevEncodeCfg::slotBlackBodyEditFinished);
    connect(ui->lineEditCorrectionTemp, &QLineEdit::editingFinished, this,
            &CDevEncodeCfg::slotCorrectionEditFinished);
    connect(ui->lineEditEnvironmentTemp, &QLineEdit::editingFinished, this,
            &CDevEncodeCfg::slotEnvironmentEditFinished);
    connect(ruleTypeView, &QListView::entered, this, &CDevEncodeCfg::slotRuleShowTip);
    connect(modeView, &QListView::entered, this, &CDevEncodeCfg::slotModeShowTip);
    connect(unitView, &QListView::entered, this, &CDevEncodeCfg::slotUnitShowTip);
    connect(ui->cbxSubEnable, &CustomCheck::toggled, this, &CDevEncodeCfg::slotSetEnableSubPanel);
    connect(ui->cbxThirdEnable, &CustomCheck::toggled, this,
            &CDevEncodeCfg::slotSetEnableThirdPanel);
    // The toggled signals report changes alone, so the starting state of both frames is set by
    // hand.
    ui->frameSubLayout->setEnabled(ui->cbxSubEnable->IsChecked());
    ui->frameThirdLayout->setEnabled(ui->cbxThirdEnable->IsChecked());

    // Restricts typing, not the final range: a minus sign goes with at most 40 before the point, a
    // plain number reaches 399, and one decimal is allowed. So -41 cannot be typed, while 399.9
    // can and is brought into range when the edit is finished.
    const QRegularExpression temperature(
        QStringLiteral("^((-?(40|[0-3]?[0-9]?)(\\.[0-9]{0,1})?)|(([1-3]?[0-9]?"
                       "[0-9])((\\.[0-9]{0,1})?)))$"));
    for (QLineEdit* e :
         {ui->lineEditBlackTemp, ui->lineEditCorrectionTemp, ui->lineEditEnvironmentTemp})
        e->setValidator(new QRegularExpressionValidator(temperature, this));

    CCustomizedInfo custom;
    svc()->GetSysConfig(SysConfigId::CUSTOMIZED, &custom);
    const QString smartLabel = custom.smartEncodingName == "Smart Encoding" ? tr("Smart Encoding")
                                                                            : tr("Vexa");
    for (QLabel* l : {ui->labelVexa, ui->labelVexa2, ui->labelVexa3})
        l->setText(smartLabel);

    // These belong to recorders or to people counting and stay hidden until SetDevice or
    // ShowOsdRead finds a use for them.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->oNvrChanlistcombo, ui->oNvrChanelgroup,
                                                      ui->oPeocountCbx, ui->frameDevCbx})
        w->hide();

    // SetNumberRange is given the maximum first and the minimum second.
    for (CustomEdit* e : {ui->oBitRatioEdit_1, ui->oBitRatioEdit_2, ui->oBitRatioEdit_3})
        e->SetNumberRange(EncodeRules::kMaxBitRate, EncodeRules::kMinBitRate);
    for (CustomEdit* e : {ui->oIFrameGapEdit_1, ui->oIFrameGapEdit_2, ui->oIFrameGapEdit_3})
        e->SetNumberRange(EncodeRules::kMaxIFrameGap, EncodeRules::kMinIFrameGap);
    // The same 0 to 9999 that onContentChanged enforces, since positions also come from dragging
    // in the preview.
    ui->XAxisEdit->setValidator(new QIntValidator(0, 9999, this));
    ui->YAxisEdit->setValidator(new QIntValidator(0, 9999, this));

    // removeTab renumbers the tabs behind the removed one, so the order of these two calls counts.
    // It does not delete the page widget, and the ui pointers into both pages stay valid.
    ui->tabWidget->removeTab(TAB_TEMPERATURE);
    ui->tabWidget->removeTab(TAB_OSD);

    InitImageRotation();
    // The order brightness, saturation, contrast, sharpness, 2D and 3D reduction is repeated in
    // ShowImageInfo and SaveImageInfo, which match sliders to fields by position. A change here
    // must be made in all three.
    m_imageSliders = {ui->oBrightnessSlider, ui->oSaturationSlider,  ui->oContrastSlider,
                      ui->oSharpnessSlider,  ui->oReduction2DSlider, ui->oReduction3DSlider};
    // One empty handle per slider, so that the list can be indexed like m_imageSliders. An empty
    // handle means that the slider is not connected.
    for (int i = 0; i < m_imageSliders.size(); ++i)
        m_sliderChanged << QMetaObject::Connection();

    // The index in m_streams is the device's stream type: 0 main, 1 sub, 2 third. The entries are
    // positional and follow the field order of StreamControls; the three lists at the end are rows
    // of widgets that OnSmartChanged shows or hides as a whole.
    m_streams[0] = {ui->oEncodeFormCombo_1,
                    ui->oResolutionCombo_1,
                    ui->oFrameRateCombo_1,
                    ui->oEncodeModeCombo_1,
                    ui->oGopCombo_1,
                    ui->oVexaCombo,
                    ui->oBitRatioEdit_1,
                    ui->oIFrameGapEdit_1,
                    ui->oPicQualitySlider_1,
                    ui->oSmoothingSlider_1,
                    ui->labelVexa,
                    {ui->label_109, ui->oIFrameGapEdit_1, ui->label_110},
                    {ui->labelGop, ui->oGopCombo_1},
                    {ui->labelSmoothing, ui->oSmoothingSlider_1, ui->label_7, ui->label_9}};
    m_streams[1] = {ui->oEncodeFormCombo_2,
                    ui->oResolutionCombo_2,
                    ui->oFrameRateCombo_2,
                    ui->oEncodeModeCombo_2,
                    ui->oGopCombo_2,
                    ui->oVexaCombo2,
                    ui->oBitRatioEdit_2,
                    ui->oIFrameGapEdit_2,
                    ui->oPicQualitySlider_2,
                    ui->oSmoothingSlider_2,
                    ui->labelVexa2,
                    {ui->label_120, ui->oIFrameGapEdit_2, ui->label_121},
                    {ui->label, ui->oGopCombo_2},
                    {ui->label_3, ui->oSmoothingSlider_2, ui->label_10, ui->label_11}};
    m_streams[2] = {ui->oEncodeFormCombo_3,
                    ui->oResolutionCombo_3,
                    ui->oFrameRateCombo_3,
                    ui->oEncodeModeCombo_3,
                    ui->oGopCombo_3,
                    ui->oVexaCombo3,
                    ui->oBitRatioEdit_3,
                    ui->oIFrameGapEdit_3,
                    ui->oPicQualitySlider_3,
                    ui->oSmoothingSlider_3,
                    ui->labelVexa3,
                    {ui->label_131, ui->oIFrameGapEdit_3, ui->label_132},
                    {ui->label_4, ui->oGopCombo_3},
                    {ui->label_5, ui->oSmoothingSlider_3, ui->label_12, ui->label_13}};

    connect(ui->widget, &TitleBarBase::closeWdtSig, this, &CDevEncodeCfg::closeWdtSlot);
    connect(ui->oLivePlayWidget, &CVideoWidget::sigAreaPosChanged, this,
            &CDevEncodeCfg::OnAreaPosChanged);
    // Connected after the two tabs were removed, so an index change caused by the removal cannot
    // start a load before a device is set.
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &CDevEncodeCfg::OnTabIndexChanged);
    ui->oNvrCamnameEdit->SetInputType(1, 16, 0);
    ui->frameAlarmRule->hide();
}

CDevEncodeCfg::~CDevEncodeCfg()
{
    // The call running ends before the page it answers goes.
    m_calls.reset();
    // Each preview stops only what it started.
    if (imageLoaded || encodeLoaded || curChannelId >= 0)
        svc()->AvStopPlay(reinterpret_cast<void*>(ui->frame_image->winId()));
    // winId creates a native window for a widget that has none. The test keeps a preview that was
    // never opened from getting a window just to be stopped.
    if (ui->oLivePlayWidget->testAttribute(Qt::WA_WState_Created))
        ui->oLivePlayWidget->Stop(reinterpret_cast<void*>(ui->oLivePlayWidget->winId()));
    ui->widget_Temperature->Stop();
    DeleteOsdRows(0);
    delete ui;
}

bool CDevEncodeCfg::IsRecorder() const
{
    return DevList::IsRecorderKind(deviceBean.kind);
}

void CDevEncodeCfg::Pop(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text, QString(), -1, QString()));
}

// Runs call on a worker and then hands its result code to then on the GUI thread. call must
// therefore not touch the dialog: callers give it copies or shared records. SerialWork belongs to
// this dialog, while the threads come from the pool shared by all of them. m_pending counts the
// requests whose answer is still to come.
void CDevEncodeCfg::Call(std::function<int()> call, std::function<void(int)> then)
{
    const QPointer<CDevEncodeCfg> self(this);
    ++m_pending;
    const bool posted = m_calls->Post([self, call = std::move(call), then = std::move(then)] {
        const int rc = call();
        // The answer is posted to the application object, which outlives the dialog. The QPointer
        // is tested in the GUI thread, where the dialog is also destroyed, so it cannot go away
        // between the test and the use.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, then, rc] {
                if (!self)
                    return;
                // Lowered before then runs, because then may start another request, as the reload
                // after saving the encoding does.
                --self->m_pending;
                then(rc);
            },
            Qt::QueuedConnection);
    });
    // Work that was not accepted brings no answer, so the count is taken back and then is not
    // called.
    if (!posted)
        --m_pending;
}

void CDevEncodeCfg::SetPageEnabled(int tab, bool enabled)
{
    // The page's contents, not the page: a disabled page would take its tab
    // away and move the dialog to the next one.
    QWidget* page = ui->tabWidget->widget(tab);
    // An index outside the tab set has no page, and the call does nothing.
    if (!page)
        return;
    // Direct children are enough, because Qt passes the state on to their descendants. A control
    // that was disabled on its own account stays so when its parent is enabled again.
    for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        w->setEnabled(enabled);
}

void CDevEncodeCfg::ShowFailure(int rc, const QString& otherwise)
{
    // The device's own answer where it has one the operator can act on.
    if (rc == SvcErr::NOT_SUPPORTED || rc == SvcErr::WRONG_PASSWORD)
        Pop(0, TxtErrCode::GetInstance()->GetErrText(rc));
    else
        Pop(0, otherwise);
}

// The item data is the rotation code of the device, equal to the position in this list: 90 degrees
// clockwise is 4. A new text must therefore go where its code belongs.
void CDevEncodeCfg::InitImageRotation()
{
    const QString degree(QChar(0x00B0));
    const QStringList texts = {tr("Normal"),
                               tr("Flip Vertical"),
                               tr("Flip Horizontal"),
                               tr("180%1").arg(degree),
                               tr("90%1 Clockwise").arg(degree),
                               tr("90%1 Anti-clockwise").arg(degree)};
    for (int i = 0; i < texts.size(); ++i)
        ui->oMirrorCombox->addItem(texts[i], i);
}

// Lists the channels with state code 0 and stores each one's position in channelList as item data.
// If the second of three channels is left out, the third gets position 1, not 2.
void CDevEncodeCfg::InitChannelCombo()
{
    channelList.clear();
    ui->oNvrChanlistcombo->clear();
    for (const CChannelBean& c : allChannels) {
        if (c.stateCode != 0)
            continue;
        ui->oNvrChanlistcombo->addItem(QString::fromStdString(c.name),
                                       static_cast<int>(channelList.size()));
        // Pushed after addItem, so the size read above is the position this channel takes. On a
        // repeated SetDevice the first addItem already triggers OnChannelChanged, which returns
        // because the list is still empty.
        channelList.push_back(c);
    }
}

// Entry point after construction: takes a copy of the device, reads its video channels, chooses
// the channel to configure and starts the image page. A recorder offers its channels in a combo; a
// camera uses its first channel and may get a separate one for temperature.
void CDevEncodeCfg::SetDevice(const CDeviceBean& device)
{
    deviceBean = device;
    allChannels.clear();
    svc()->DevGetChannelList(device.id, CHANNEL_TYPE_VIDEO, 0xFFFFFFFF, allChannels);
    if (IsRecorder()) {
        ui->oNvrChanlistcombo->show();
        ui->oNvrChanelgroup->show();
        ui->frameDevCbx->show();
        ui->oReduction3Dlabel->hide();
        ui->oReduction3DSlider->hide();
        ui->labSubStream->setText(tr("Sub Stream"));
        ui->labThirdStream->setText(tr("Third Stream"));
        // Filled before the signal is connected, so filling does not count as choosing a channel.
        InitChannelCombo();
        // UniqueConnection keeps a second SetDevice from connecting the slot twice. It works
        // because the slot is a member function; Qt cannot compare lambdas.
        connect(ui->oNvrChanlistcombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CDevEncodeCfg::OnChannelChanged, Qt::UniqueConnection);
    } else {
        InitChannelCombo();
    }
    // Without a channel to configure there is nothing to load; a camera
    // without channels takes the same path as a recorder without offered ones.
    const bool noChannel = IsRecorder() ? channelList.empty() : allChannels.empty();
    if (noChannel) {
        // With the tabs disabled no page can be visited, so none of them asks for a channel that
        // was not chosen.
        ui->tabWidget->setEnabled(false);
        Pop(0, tr("Failed to obtain channel info."));
        return;
    }
    if (IsRecorder()) {
        curChannelId = channelList.front().chnId;
    } else {
        // A camera takes the first channel whatever its state, while the search for the
        // temperature channel goes through the offered ones and stops at the first that can
        // measure faces.
        curChannelId = allChannels.front().chnId;
        for (const CChannelBean& c : channelList) {
            // New sets for each channel, so that the rules of one are not taken for those of the
            // next.
            QSet<tagRuleType> rules;
            QSet<tagTemperatureUnit> units;
            svc()->GetTempertureRuleTypeCap(c.chnId, rules, units);
            if (rules.contains(RULE_MEASURE_FACE)) {
                tempChannelId = c.chnId;
                break;
            }
        }
    }
    if (LoadImageInfo() != 0)
        Pop(0, tr("Failed to obtain configurations."));
}

// The signal's index is not used; the position in channelList comes from the item data. A missing
// or negative position falls back to the first channel, and one past the end stops at the last:
// position 5 in a list of 3 selects the third.
void CDevEncodeCfg::OnChannelChanged(int)
{
    bool ok = false;
    int pos = ui->oNvrChanlistcombo->currentData().toInt(&ok);
    if (!ok || pos < 0)
        pos = 0;
    if (channelList.empty())
        return;
    auto it = channelList.begin();
    for (int i = 0; i < pos && std::next(it) != channelList.end(); ++i)
        ++it;
    curChannelId = it->chnId;
    // The old connections must go before the new values arrive: ShowImageInfo leaves a connected
    // slider alone, and the new channel would show the values of the old one.
    DisconnectCfgSlots();
    // Clearing the flags makes the other pages load again at their next visit, this time for the
    // new channel.
    imageLoaded = encodeLoaded = osdLoaded = tempLoaded = 0;
    if (LoadImageInfo() != 0)
        Pop(0, tr("Failed to obtain configurations."));
}

// Loads a page when it is first visited. The flag is raised when the request starts and lowered by
// a failed answer, so a page that could not be read is asked for again at the next visit.
void CDevEncodeCfg::OnTabIndexChanged(int index)
{
    int rc = 0;
    switch (index) {
    case TAB_IMAGE:
        if (!imageLoaded)
            rc = LoadImageInfo();
        break;
    case TAB_ENCODE:
        if (!encodeLoaded)
            rc = LoadEncodeInfo();
        break;
    case TAB_OSD:
        if (!osdLoaded)
            rc = InitOsdCfg();
        break;
    case TAB_TEMPERATURE:
        // Loaded afresh at every visit.
        rc = LoadTemperatureInfo() ? 1 : 0;
        break;
    default: return;
    }
    if (rc != 0)
        Pop(0, tr("Failed to obtain configurations."));
}

void CDevEncodeCfg::closeWdtSlot()
{
    close();
}

void CDevEncodeCfg::showEvent(QShowEvent*)
{
    activateWindow();
    ui->oEncodeCfgBtn->setFocus(Qt::OtherFocusReason);
    SetDefaultButton(ui->oEncodeCfgBtn);
}

// Ends the connections that send edits to the device, so that the controls can be filled for
// another channel.
void CDevEncodeCfg::DisconnectCfgSlots()
{
    for (QMetaObject::Connection& c : m_sliderChanged) {
        disconnect(c);
        // The empty handle is what ShowImageInfo and ConnectImageSlots test to see that a slider
        // is free to be set and connected.
        c = QMetaObject::Connection();
    }
    for (const QMetaObject::Connection& c : m_pageConnections)
        disconnect(c);
    // ConnectImageSlots returns at once while this list has entries, so it must be emptied for the
    // next load cycle.
    m_pageConnections.clear();
    for (const QMetaObject::Connection& c : m_encodeConnections)
        disconnect(c);
    m_encodeConnections.clear();
    for (const QMetaObject::Connection& c : m_osdConnections)
        disconnect(c);
    m_osdConnections.clear();
}

// ---- Image page --------------------------------------------------------

int CDevEncodeCfg::LoadImageInfo()
{
    // Marked first: making the page current asks for its load too.
    imageLoaded = 1;
    ui->tabWidget->setCurrentIndex(TAB_IMAGE);
    void* handle = reinterpret_cast<void*>(ui->frame_image->winId());
    // A preview that does not start is reported, but the settings are still read; they do not
    // depend on the picture.
    if (svc()->AvPlayLive(curChannelId, handle, 0, 0, 0, WND_PLAY_LIVE) != 0)
        Pop(0, tr("Media stream not ready."));
    // The channel is captured by value, since curChannelId may have moved on when the answer
    // arrives. The worker writes the image record and the answer reads it afterwards, so the two
    // do not overlap.
    const CHN_ID chn = curChannelId;
    auto image = std::make_shared<CImageBean>();
    Call([chn, image] { return svc()->DevGetImageInfo(chn, *image); },
         [this, chn, image](int rc) {
             if (chn != curChannelId)
                 return; // asked for a channel no longer shown
             SetPageEnabled(TAB_IMAGE, rc == 0);
             if (rc != 0) {
                 // Lowered again, so the next visit to the tab repeats the request.
                 imageLoaded = 0;
                 ShowFailure(rc, tr("Failed to obtain configurations."));
                 return;
             }
             ShowImageInfo(*image);
         });
    // Tells that the load was started, not that it succeeded: a failed read is shown by the answer
    // above.
    return 0;
}

void CDevEncodeCfg::ShowImageInfo(const CImageBean& image)
{
    // The whole record is kept, so fields without a slider go back unchanged when SaveImageInfo
    // sends it.
    m_image = image;
    // Shown while unconnected, so that showing sends nothing back.
    const int values[] = {image.brightness, image.saturation,       image.contrast,
                          image.sharpness,  image.noiseReduction2D, image.noiseReduction3D};
    for (int i = 0; i < m_imageSliders.size(); ++i) {
        // Setting a connected slider would emit valueChanged and send the values straight back, so
        // such a slider keeps its position.
        if (!m_sliderChanged[i])
            m_imageSliders[i]->setValue(values[i]);
    }
    // The rotation combo has no handle of its own in m_sliderChanged; an empty m_pageConnections
    // tells that it is not connected yet.
    if (m_pageConnections.isEmpty())
        ui->oMirrorCombox->setCurrentIndex(ui->oMirrorCombox->findData(image.rotation));
    ConnectImageSlots();
}

void CDevEncodeCfg::ConnectImageSlots()
{
    if (!m_pageConnections.isEmpty())
        return; // connected once per load cycle
    for (int i = 0; i < m_imageSliders.size(); ++i) {
        QSlider* s = m_imageSliders[i];
        // Steps by key or wheel are sent one by one through this connection. Its handle is kept
        // apart from the others because every drag breaks it and makes it anew.
        m_sliderChanged[i] = connect(s, &QSlider::valueChanged, this, [this] { SaveImageInfo(); });
        // While the handle is dragged nothing is sent; the value reached is
        // sent once when it is let go.
        m_pageConnections << connect(s, &QSlider::sliderPressed, this, [this, i] {
            disconnect(m_sliderChanged[i]);
            m_sliderChanged[i] = QMetaObject::Connection();
        });
        m_pageConnections << connect(s, &QSlider::sliderReleased, this, [this, i, s] {
            // Connects again after a drag. The test prevents a second connection, which would send
            // each change twice.
            if (!m_sliderChanged[i])
                m_sliderChanged[i] = connect(s, &QSlider::valueChanged, this,
                                             [this] { SaveImageInfo(); });
            SaveImageInfo();
        });
    }
    m_pageConnections << connect(ui->oMirrorCombox,
                                 QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                                 &CDevEncodeCfg::mirrorChangedSlot);
}

void CDevEncodeCfg::mirrorChangedSlot()
{
    SaveImageInfo();
}

// Collects every slider, not just the one that moved, because the device takes the image settings
// as one record. The pointers follow the order of m_imageSliders.
void CDevEncodeCfg::SaveImageInfo()
{
    int32_t* fields[] = {&m_image.brightness, &m_image.saturation,       &m_image.contrast,
                         &m_image.sharpness,  &m_image.noiseReduction2D, &m_image.noiseReduction3D};
    for (int i = 0; i < m_imageSliders.size(); ++i)
        *fields[i] = m_imageSliders[i]->value();
    // Without a current item the rotation is sent as 0, the code of the normal picture.
    m_image.rotation = ui->oMirrorCombox->currentIndex() < 0
                           ? 0
                           : ui->oMirrorCombox->currentData().toInt();
    const CHN_ID chn = curChannelId;
    // The request gets its own copy, because the next edit may change m_image while the worker is
    // still sending.
    const CImageBean asked = m_image;
    Call(
        [chn, asked] {
            // A captured copy is const inside the lambda, and the library call gets a record it
            // can write to.
            CImageBean copy = asked;
            return svc()->DevSetImageInfo(chn, copy);
        },
        [this](int rc) {
            if (rc != 0)
                ShowFailure(rc, tr("Configuration Failed."));
        });
}

// ---- Encoding page -----------------------------------------------------

int CDevEncodeCfg::LoadEncodeInfo()
{
    // Shown afresh: nothing the showing changes is taken for an edit.
    for (const QMetaObject::Connection& c : m_encodeConnections)
        disconnect(c);
    m_encodeConnections.clear();
    // With the stream count back at 0, SaveEncodeInfo has nothing to send until the answer has
    // arrived, although the page is already marked as loaded.
    m_encodeCap = {};
    m_encodeInfo = {};
    m_encodeMode = {};
    for (StreamControls& s : m_streams) {
        for (QComboBox* c :
             {s.compression, s.resolution, s.frameRate, s.bitRateType, s.gop, s.smart})
            c->clear();
        s.quality->setValue(0);
        s.smoothing->setValue(0);
    }
    const CHN_ID chn = curChannelId;
    auto read = std::make_shared<EncodeRead>();
    encodeLoaded = 1;
    Call(
        [chn, read] {
            // Each read runs if the one before succeeded, and the first failing code is the one
            // reported. The page needs all three records, so a partial result is not shown.
            int rc = svc()->DecGetEncodeCapability(chn, read->cap);
            if (rc == 0)
                rc = svc()->DevGetEncodeInfo(chn, read->info);
            if (rc == 0)
                rc = svc()->DevGetEncodeModeInfo(chn, read->mode);
            return rc;
        },
        [this, chn, read](int rc) {
            if (chn != curChannelId)
                return;
            SetPageEnabled(TAB_ENCODE, rc == 0);
            if (rc != 0) {
                encodeLoaded = 0;
                ShowFailure(rc, tr("Failed to obtain configurations."));
                return;
            }
            m_encodeCap = read->cap;
            m_encodeInfo = read->info;
            m_encodeMode = read->mode;
            ShowEncodeInfo();
            ConnectEncodeSlots();
        });
    return 0;
}

// Fills the page in dependent steps: which streams are on, what the device offers, what it is set
// to, and then the rules between the controls. The slots are not connected at this point, so those
// rules are applied by direct calls at the end.
void CDevEncodeCfg::ShowEncodeInfo()
{
    // The counts come from the device and are cut to a fixed limit before they serve as loop
    // bounds; the lists below do the same.
    const uint32_t count = std::min<uint32_t>(m_encodeInfo.count, 16);
    if (IsRecorder()) {
        ui->cbxSubEnable->hide();
        ui->cbxThirdEnable->hide();
        ui->cbxSubEnable->SetChecked(true);
        ui->cbxThirdEnable->SetChecked(true);
    }
    for (uint32_t i = 0; i < count; ++i) {
        const tagVideoStreamInfo& e = m_encodeInfo.streams[i];
        if (e.variant != 0)
            continue;
        if (e.streamType == 1) {
            ui->frameSub->setVisible(true);
            ui->frameSubLayout->setVisible(e.enabled);
            ui->cbxSubEnable->SetChecked(e.enabled);
            // The third stream can be reached only while the sub stream is on, the same rule that
            // onSubStateChanged keeps during editing.
            ui->frameThird->setEnabled(e.enabled);
        } else if (e.streamType == 2) {
            ui->frameThird->setVisible(true);
            ui->frameThirdLayout->setVisible(e.enabled);
            ui->cbxThirdEnable->SetChecked(e.enabled);
        }
    }
    const uint32_t caps = std::min<uint32_t>(m_encodeCap.streamCapCount, 16);
    for (uint32_t c = 0; c < caps; ++c) {
        const tagVideoStreamCapability& sc = m_encodeCap.streamCaps[c];
        // A limit of 0 is not taken over, so the value held before stays in force.
        if (sc.streamType <= 2 && sc.mjpegMaxFps != 0)
            mjpegMaxFrameRate[sc.streamType] = sc.mjpegMaxFps;
    }
    for (StreamControls& s : m_streams) {
        s.compression->clear();
        for (uint32_t k = 0; k < std::min<uint32_t>(m_encodeCap.compressionCount, 5); ++k)
            for (const EncodeRules::Item& item : EncodeRules::CompressionItems())
                if (item.value.toUInt() == m_encodeCap.compressions[k])
                    s.compression->addItem(item.text, item.value);
    }
    for (uint32_t c = 0; c < caps; ++c) {
        const tagVideoStreamCapability& sc = m_encodeCap.streamCaps[c];
        if (sc.streamType > 2)
            continue;
        QComboBox* list = m_streams[sc.streamType].resolution;
        list->clear();
        for (uint32_t r = 0; r < std::min<uint32_t>(sc.resolutionCount, 32); ++r) {
            const int w = int(sc.resolutions[r].width);
            const int h = int(sc.resolutions[r].height);
            list->addItem(EncodeRules::ResolutionName(w, h), EncodeRules::ResolutionValue(w, h));
        }
    }
    for (uint32_t i = 0; i < count; ++i) {
        const tagVideoStreamInfo& e = m_encodeInfo.streams[i];
        // Types above 2 have no controls on this page, and of the main stream the record with
        // variant 0 is the one shown.
        if (e.streamType > 2 || (e.streamType == 0 && e.variant != 0))
            continue;
        StreamControls& s = m_streams[e.streamType];
        selectValue(s.compression, int(e.compression));
        const QString res = EncodeRules::ResolutionValue(int(e.width), int(e.height));
        int at = s.resolution->findData(res);
        // A resolution in use that the capability does not list is added, so it can be shown and
        // kept. A stream of 1000 by 500 would appear as 1000x500 at the end of the list.
        if (at < 0) {
            s.resolution->addItem(QStringLiteral("%1x%2").arg(e.width).arg(e.height), res);
            at = s.resolution->count() - 1;
        }
        s.resolution->setCurrentIndex(at);
        if (m_encodeMode.maxFps != 0) {
            // Remembered for OnCompressionChanged, which fills the list with this limit again when
            // the codec goes from MJPEG back to H.264 or H.265.
            maxFrameRate[e.streamType] = m_encodeMode.maxFps;
            EncodeRules::FillFrameRates(s.frameRate, int(m_encodeMode.maxFps));
        } else {
            EncodeRules::FillFrameRates(s.frameRate, int(EncodeRules::kDefaultMaxFrameRate));
        }
        selectValue(s.frameRate, int(e.fps));
        EncodeRules::FillItems(s.bitRateType, EncodeRules::BitrateTypeItems());
        // For this list the index equals the code. A code of 2 or more selects nothing, and
        // CollectEncodeInfo then keeps the device's value.
        s.bitRateType->setCurrentIndex(e.bitRateType < 2 ? int(e.bitRateType) : -1);
        s.quality->setValue(int(e.quality));
        s.iFrameGap->setText(QString::number(e.iFrameInterval));
        s.gop->clear();
        for (uint32_t k = 0; k < std::min<uint32_t>(m_encodeCap.gopCount, 53); ++k)
            for (const EncodeRules::Item& item : EncodeRules::GopItems())
                if (item.value.toUInt() == m_encodeCap.gops[k])
                    s.gop->addItem(item.text, item.value);
        // If the device names no pattern known here, the list still offers IP with the code 0.
        if (s.gop->count() == 0)
            s.gop->addItem(tr("IP"), 0);
        selectValue(s.gop, int(e.gop));
        s.smoothing->setValue(int(e.smoothing));
        if (e.variant == 0) {
            const uint32_t smartCap = e.streamType < caps
                                          ? m_encodeCap.streamCaps[e.streamType].smartCapability
                                          : 0;
            s.smartLabel->setVisible(smartCap != 0);
            s.smart->setVisible(smartCap != 0);
            QList<EncodeRules::Item> items = EncodeRules::SmartItems();
            // Capability 0 hides the list and leaves it empty, 1 offers the first entry alone, and
            // any other value offers all of them.
            if (smartCap == 1)
                items = items.mid(0, 1);
            EncodeRules::FillItems(s.smart, smartCap == 0 ? QList<EncodeRules::Item>() : items);
            s.smart->setCurrentIndex(int(e.smart) < s.smart->count() ? int(e.smart) : -1);
        }
    }
    for (int n = 0; n < 3; ++n) {
        StreamControls& s = m_streams[n];
        // Undoes what an earlier showing locked. The calls that follow mostly disable, so a
        // control locked for the previous settings would otherwise stay locked.
        for (QWidget* w : std::initializer_list<QWidget*>{s.bitRate, s.bitRateType, s.iFrameGap,
                                                          s.smart, s.smoothing})
            w->setEnabled(true);
    }
    // This has to come before the bit rate type pass: a smart mode forces type 1, and the state of
    // the quality slider depends on that type.
    for (int n = 0; n < 3; ++n)
        OnSmartChanged(n);
    for (int n = 0; n < 3; ++n)
        OnBitRateTypeChanged(n);
    ApplyMjpegLimits();
    // What the device holds is shown, not the proposal.
    for (uint32_t i = 0; i < count; ++i) {
        const tagVideoStreamInfo& e = m_encodeInfo.streams[i];
        if (e.streamType <= 2 && !(e.streamType == 0 && e.variant != 0))
            m_streams[e.streamType].bitRate->setText(QString::number(e.bitRate));
    }
}

// Connects the controls after the page is filled. Old connections are dropped first, so an edit is
// handled once even if the page was loaded several times.
void CDevEncodeCfg::ConnectEncodeSlots()
{
    for (const QMetaObject::Connection& c : m_encodeConnections)
        disconnect(c);
    m_encodeConnections.clear();
    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    for (int n = 0; n < 3; ++n) {
        StreamControls& s = m_streams[n];
        m_encodeConnections << connect(s.compression, changed, this,
                                       [this, n] { OnCompressionChanged(n); });
        m_encodeConnections << connect(s.bitRateType, changed, this,
                                       [this, n] { OnBitRateTypeChanged(n); });
        m_encodeConnections << connect(s.resolution, changed, this,
                                       [this, n] { ProposeBitRate(n); });
        m_encodeConnections << connect(s.frameRate, changed, this,
                                       [this, n] { ProposeBitRate(n); });
        m_encodeConnections << connect(s.smart, changed, this, [this, n] { OnSmartChanged(n); });
    }
    m_encodeConnections << connect(ui->cbxSubEnable, QOverload<bool>::of(&CustomCheck::clicked),
                                   this, &CDevEncodeCfg::onSubStateChanged);
    m_encodeConnections << connect(ui->cbxThirdEnable, QOverload<bool>::of(&CustomCheck::clicked),
                                   this, &CDevEncodeCfg::onThirdStateChanged);
}

// Writes a proposed bit rate over whatever the edit holds. It runs on changes of codec,
// resolution, frame rate and smart mode. A missing resolution goes in as an empty string and the
// other missing values as 0.
void CDevEncodeCfg::ProposeBitRate(int n)
{
    StreamControls& s = m_streams[n];
    const QString res = s.resolution->currentIndex() < 0 ? QString()
                                                         : s.resolution->currentData().toString();
    const unsigned long kbps = EncodeRules::ProposedBitrate(res, currentValue(s.compression, 0),
                                                            currentValue(s.frameRate, 0),
                                                            currentValue(s.smart, 0));
    s.bitRate->setText(QString::number(kbps));
}

void CDevEncodeCfg::OnCompressionChanged(int n)
{
    StreamControls& s = m_streams[n];
    // All are unlocked first and then locked as the new codec demands, so nothing locked by the
    // previous codec is left over.
    for (QWidget* w : std::initializer_list<QWidget*>{s.bitRate, s.bitRateType, s.iFrameGap,
                                                      s.smart, s.smoothing})
        w->setEnabled(true);
    const int codec = currentValue(s.compression, -1);
    if (codec == EncodeRules::CODEC_MJPEG) {
        s.bitRate->setEnabled(false);
        s.bitRateType->setCurrentIndex(1);
        s.bitRateType->setEnabled(false);
        s.iFrameGap->setEnabled(false);
        // Going back to entry 0 runs OnSmartChanged through the connected signal. The bit rate
        // type stays locked there, because the codec is already MJPEG.
        s.smart->setCurrentIndex(0);
        s.smart->setEnabled(false);
        s.smoothing->setEnabled(false);
        // MJPEG has a frame rate limit of its own for each stream, so the list is built anew from
        // it.
        EncodeRules::FillFrameRates(s.frameRate, int(mjpegMaxFrameRate[n]));
    } else if (codec == EncodeRules::CODEC_H264 || codec == EncodeRules::CODEC_H265) {
        const int smart = s.smart->currentIndex();
        // A smart mode keeps bit rate type 1 locked under H.264 and H.265 too, so the general
        // unlocking above is taken back for it.
        if (smart == 1 || smart == 2) {
            s.bitRateType->setCurrentIndex(1);
            s.bitRateType->setEnabled(false);
        }
        EncodeRules::FillFrameRates(s.frameRate, int(maxFrameRate[n]));
    }
    // Proposed last, when the frame rate list has been refilled and the values it is worked out
    // from are final.
    ProposeBitRate(n);
}

// Modes 1 and 2 fix the bit rate type at entry 1 and hide the rows for I-frame interval, GOP and
// smoothing. Their values are kept in the hidden controls and are still collected when saving.
void CDevEncodeCfg::OnSmartChanged(int n)
{
    StreamControls& s = m_streams[n];
    const int smart = currentValue(s.smart, 0);
    const bool on = smart == 1 || smart == 2;
    if (on) {
        s.bitRateType->setCurrentIndex(1);
        s.bitRateType->setEnabled(false);
    } else if (currentValue(s.compression, -1) != EncodeRules::CODEC_MJPEG) {
        // Under MJPEG the type must stay locked, and OnCompressionChanged reaches this method when
        // it resets the smart list.
        s.bitRateType->setEnabled(true);
    }
    setRowVisible(s.iFrameRow, !on);
    setRowVisible(s.gopRow, !on);
    setRowVisible(s.smoothingRow, !on);
    ProposeBitRate(n);
}

// Type 0 switches the quality slider off and type 1 switches it on. With no type selected the
// slider stays as it is.
void CDevEncodeCfg::OnBitRateTypeChanged(int n)
{
    StreamControls& s = m_streams[n];
    const int type = currentValue(s.bitRateType, -1);
    if (type == 0)
        s.quality->setEnabled(false);
    else if (type == 1)
        s.quality->setEnabled(true);
}

// Applies the locks of MJPEG while the page is being filled. Unlike OnCompressionChanged it leaves
// the frame rate list alone, so the rate read from the device remains selected.
void CDevEncodeCfg::ApplyMjpegLimits()
{
    for (StreamControls& s : m_streams) {
        if (currentValue(s.compression, -1) != EncodeRules::CODEC_MJPEG)
            continue;
        s.bitRate->setEnabled(false);
        s.bitRateType->setCurrentIndex(1);
        s.bitRateType->setEnabled(false);
        s.iFrameGap->setEnabled(false);
        s.smart->setCurrentIndex(0);
        s.smart->setEnabled(false);
        s.smoothing->setEnabled(false);
    }
}

void CDevEncodeCfg::slotSetEnableSubPanel()
{
    ui->frameSubLayout->setEnabled(ui->cbxSubEnable->IsChecked());
}

void CDevEncodeCfg::slotSetEnableThirdPanel()
{
    ui->frameThirdLayout->setEnabled(ui->cbxThirdEnable->IsChecked());
}

void CDevEncodeCfg::onSubStateChanged(bool ticked)
{
    if (ticked) {
        ui->frameSubLayout->show();
    } else if (ui->cbxThirdEnable->IsChecked()) {
        if (MyMessagBox::ShowMessage(
                1, tr("This operation will also disable the third stream. Continue?"))
            != 1) {
            // The box is already unticked when this slot runs, so a refusal has to tick it again.
            // Neither layout has been hidden yet at this point.
            ui->cbxSubEnable->SetChecked(true);
            return;
        }
        ui->frameSubLayout->hide();
        ui->frameThirdLayout->hide();
        ui->cbxThirdEnable->SetChecked(false);
    } else {
        ui->frameSubLayout->hide();
    }
    // Read from the box instead of the argument, after the branches above have settled its state.
    ui->frameThird->setEnabled(ui->cbxSubEnable->IsChecked());
}

void CDevEncodeCfg::onThirdStateChanged(bool ticked)
{
    ui->frameThirdLayout->setVisible(ticked);
}

// Writes the controls into m_encodeInfo in place. Whatever cannot be read from a control keeps the
// value the device reported, so the record stays complete for sending.
void CDevEncodeCfg::CollectEncodeInfo()
{
    const uint32_t count = std::min<uint32_t>(m_encodeInfo.count, 16);
    for (uint32_t i = 0; i < count; ++i) {
        tagVideoStreamInfo& e = m_encodeInfo.streams[i];
        if (e.streamType > 2)
            continue; // sent as read
        const StreamControls& s = m_streams[e.streamType];
        // The main stream is always sent as enabled. For the other two the check boxes count for
        // cameras; for other kinds the flag goes back as it was read.
        if (e.streamType == 0)
            e.enabled = 1;
        else if (DevList::IsCameraKind(deviceBean.kind))
            e.enabled = (e.streamType == 1 ? ui->cbxSubEnable : ui->cbxThirdEnable)->IsChecked();
        // A device value that a list does not offer is sent back as it was.
        e.compression = uint32_t(currentValue(s.compression, int(e.compression)));
        const QSize size = s.resolution->currentIndex() < 0
                               ? QSize()
                               : EncodeRules::ParseResolution(
                                   s.resolution->currentData().toString());
        // No selected resolution, or one that cannot be parsed, leaves width and height as read.
        if (size.isValid()) {
            e.width = uint32_t(size.width());
            e.height = uint32_t(size.height());
        }
        e.fps = uint32_t(currentValue(s.frameRate, int(e.fps)));
        bool ok = false;
        const unsigned long kbps = s.bitRate->text().toULong(&ok);
        // Text that is not a number leaves the old rate. A number is brought into the permitted
        // range here as well, whatever the edit let through.
        if (ok)
            e.bitRate = EncodeRules::ClampBitRate(kbps);
        e.bitRateType = uint32_t(currentValue(s.bitRateType, int(e.bitRateType)));
        e.quality = uint32_t(s.quality->value());
        // toULong sets ok anew, so the outcome for the bit rate does not carry over to the
        // interval.
        const unsigned long gap = s.iFrameGap->text().toULong(&ok);
        if (ok)
            e.iFrameInterval = uint32_t(gap);
        e.gop = uint32_t(currentValue(s.gop, int(e.gop)));
        e.smoothing = uint32_t(s.smoothing->value());
        e.smart = uint32_t(currentValue(s.smart, int(e.smart)));
    }
}

void CDevEncodeCfg::SaveEncodeInfo()
{
    if (!encodeLoaded || m_encodeInfo.count == 0)
        return; // nothing read yet, nothing to send
    CollectEncodeInfo();
    const CHN_ID chn = curChannelId;
    // The complete list is sent, including streams without controls. The copy separates the
    // request from m_encodeInfo, which the reload after success empties.
    const tagVideoStreamInfoList asked = m_encodeInfo;
    Call(
        [chn, asked] {
            tagVideoStreamInfoList copy = asked;
            return svc()->DevSetEncodeInfo(chn, copy);
        },
        [this, chn](int rc) {
            if (rc != 0) {
                ShowFailure(rc, tr("Configuration Failed."));
                return;
            }
            Pop(1, tr("Configuration succeeded"));
            // The page shows what the device took, not what was asked.
            if (chn == curChannelId)
                LoadEncodeInfo();
        });
}

void CDevEncodeCfg::on_oEncodeCfgBtn_clicked()
{
    SaveEncodeInfo();
}

// ---- Temperature page --------------------------------------------------

namespace {

const QChar kCelsius(0x2103);
const QChar kFahrenheit(0x2109);

struct TemperatureRange
{
    // The index is the unit code of the unit combo, 0 for Celsius and 1 for Fahrenheit, so a limit
    // is found directly by unit. The black body maximum of 150 stands beside its equivalent, 150 *
    // 9 / 5 + 32 = 302.
    float low[2];
    float high[2];
};

// Per edit (threshold, black body, correction, environment), Celsius then
// Fahrenheit.
const TemperatureRange kRanges[] = {
    {{30, 86}, {45, 113}},
    {{-40, -40}, {150, 302}},
    {{-10, -18}, {10, 18}},
    {{-40, -40}, {100, 212}},
};

// QString::number writes a point whatever the locale, and toFloat reads it the same way, so a text
// made here can be read back.
QString oneDecimal(float v)
{
    return QString::number(double(v), 'f', 1);
}

} // namespace

// Unit 1 is Fahrenheit: 36.5 becomes 36.5 * 9 / 5 + 32 = 97.7. Any other unit shows the Celsius
// value unchanged.
float CDevEncodeCfg::ToShownTemperature(float celsius, int unit)
{
    return unit == 1 ? celsius * 9.0f / 5.0f + 32.0f : celsius;
}

// A difference is scaled without the offset of 32: a correction of 0.5 degrees Celsius is 0.9 in
// Fahrenheit. Using the temperature conversion here would turn it into 32.9.
float CDevEncodeCfg::ToShownDifference(float celsius, int unit)
{
    return unit == 1 ? celsius * 9.0f / 5.0f : celsius;
}

// The inverse of ToShownTemperature: 212 in Fahrenheit gives (212 - 32) * 5 / 9 = 100.
float CDevEncodeCfg::FromShownTemperature(float shown, int unit)
{
    return unit == 1 ? (shown - 32.0f) * 5.0f / 9.0f : shown;
}

// The converted difference is held within 10 degrees Celsius either way: 18 gives exactly 10, and
// 27 would give 15 and is cut to 10. A Celsius value passes unchanged, its limit being applied
// when the edit is finished.
float CDevEncodeCfg::FromShownDifference(float shown, int unit)
{
    return unit == 1 ? qBound(-10.0f, shown * 5.0f / 9.0f, 10.0f) : shown;
}

int CDevEncodeCfg::CurrentTemperatureUnit() const
{
    return currentValue(ui->comboBoxTemUnit, 0);
}

void CDevEncodeCfg::SetTemperatureUnitLabels(bool celsius)
{
    const QString unit(celsius ? kCelsius : kFahrenheit);
    for (QLabel* l : {ui->labelBlackTemUnit, ui->labelCorTemUnit, ui->labelEnvTemUnit})
        l->setText(unit);
    SetTemperatureRangeTips(celsius ? 0 : 1);
}

void CDevEncodeCfg::SetTemperatureRangeTips(int unit)
{
    // The edits stand in the order of the rows in kRanges; the index pairs each with its limits. A
    // unit other than 0 or 1 has no limits, and the tip is removed.
    QLineEdit* edits[] = {ui->lineEditThreshold, ui->lineEditBlackTemp, ui->lineEditCorrectionTemp,
                          ui->lineEditEnvironmentTemp};
    for (int i = 0; i < 4; ++i) {
        if (unit != 0 && unit != 1) {
            edits[i]->setToolTip(QString());
            continue;
        }
        edits[i]->setToolTip(
            tr("%1 to %2").arg(int(kRanges[i].low[unit])).arg(int(kRanges[i].high[unit])));
    }
}

// m_temperature holds Celsius whatever unit is shown, so a change of unit converts from it afresh
// and rounding errors do not add up. The correction is a difference and takes the other
// conversion.
void CDevEncodeCfg::ShowTemperatures(int unit)
{
    SetTemperatureUnitLabels(unit != 1);
    ui->lineEditBlackTemp->setText(oneDecimal(ToShownTemperature(m_temperature.blackBody, unit)));
    ui->lineEditCorrectionTemp->setText(
        oneDecimal(ToShownDifference(m_temperature.correction, unit)));
    ui->lineEditEnvironmentTemp->setText(
        oneDecimal(ToShownTemperature(m_temperature.environment, unit)));
}

// Returns true on failure, the opposite of the result codes elsewhere. It runs at every visit to
// the tab and must cope with controls filled by the visit before.
bool CDevEncodeCfg::LoadTemperatureInfo()
{
    ui->widget_Temperature->Play(tempChannelId);
    for (QComboBox* c : {ui->comboBoxTemUnit, ui->comboBoxMode, ui->comboBoxRuleType})
        c->clear();
    // Emptied after the combos: from the second visit on, clearing the unit list runs
    // slotTemUnitChanged, which writes into three of these edits.
    for (QLineEdit* e : {ui->lineEditThreshold, ui->lineEditBlackTemp, ui->lineEditCorrectionTemp,
                         ui->lineEditEnvironmentTemp})
        e->clear();
    QSet<tagRuleType> rules;
    QSet<tagTemperatureUnit> units;
    if (svc()->GetTempertureRuleTypeCap(tempChannelId, rules, units) != 0) {
        ui->oTempDetection->setEnabled(false);
        return true;
    }
    ui->oTempDetection->setEnabled(true);
    const QStringList ruleTexts = {tr("Full Screen"), tr("Normal rule"), tr("Comparison rule"),
                                   tr("Measure Face")};
    // The rule code is stored as item data, so gaps do no harm: a device offering rules 0 and 3
    // gets two entries that carry 0 and 3.
    for (int code = 0; code < ruleTexts.size(); ++code)
        if (rules.contains(tagRuleType(code)))
            ui->comboBoxRuleType->addItem(ruleTexts[code], code);
    if (units.contains(TEMPERATURE_CELSIUS))
        ui->comboBoxTemUnit->addItem(tr("Celsius(%1)").arg(kCelsius), 0);
    if (units.contains(TEMPERATURE_FAHRENHEIT))
        ui->comboBoxTemUnit->addItem(tr("Fahrenheit(%1)").arg(kFahrenheit), 1);
    ui->comboBoxMode->addItem(tr("Measure Internal Temperature"), 0);
    ui->comboBoxMode->addItem(tr("Measure Body Surface Temperature"), 1);
    // Made once for the life of the dialog. Without the test each visit would add a connection,
    // and one change of unit would run the slot several times.
    if (!m_unitConnection)
        m_unitConnection = connect(ui->comboBoxTemUnit,
                                   QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                                   &CDevEncodeCfg::slotTemUnitChanged);
    if (ReadTemperatureCfg() != 0) {
        // The modes were filled in before the read; after a failure there is no setting they could
        // stand for.
        ui->comboBoxMode->clear();
        return true;
    }
    return false;
}

int CDevEncodeCfg::ReadTemperatureCfg()
{
    using Getter = int (CServiceManager::*)(CHN_ID, tagTemperatureMeasurement&);
    // Each getter fills its share of the same record, so all four must succeed before the record
    // can be shown. The first failure ends the read.
    for (Getter get : {&CServiceManager::GetRuleTypeConfig, &CServiceManager::GetBlackBodyConfig,
                       &CServiceManager::GetCorrectConfig, &CServiceManager::GetTemUnitConfig}) {
        if ((svc()->*get)(tempChannelId, m_temperature) != 0) {
            ui->oTempDetection->setEnabled(false);
            Pop(1, tr("Failed to obtain configurations"));
            return 1;
        }
    }
    ui->oTempDetection->setEnabled(true);
    SetTemperatureUnitLabels(true);
    // Shown without running the unit slot, which would refill the edits.
    {
        const QSignalBlocker block(ui->comboBoxTemUnit);
        selectValue(ui->comboBoxTemUnit, m_temperature.unit);
    }
    selectValue(ui->comboBoxRuleType, m_temperature.ruleType);
    // A mode outside 0 and 1 selects nothing, and saving then sends the device's own value back.
    ui->comboBoxMode->setCurrentIndex(
        m_temperature.mode >= 0 && m_temperature.mode <= 1 ? m_temperature.mode : -1);
    // When the device's unit is not in the list, the values are shown in Celsius.
    ShowTemperatures(ui->comboBoxTemUnit->currentIndex() < 0 ? 0 : m_temperature.unit);
    // Four numbers in one array: the first two are one argument of the area and the last two the
    // other. GetTempArea is read back in the same split when saving.
    const int* area = m_temperature.blackBodyArea;
    ui->widget_Temperature->SetTempArea(area, area + 2);
    return 0;
}

void CDevEncodeCfg::slotTemUnitChanged()
{
    ShowTemperatures(CurrentTemperatureUnit());
}

// which is the row in kRanges. Black body text of 200 becomes 150.0 in Celsius but stays 200.0 in
// Fahrenheit, where the limit is 302. Text that is no number reads as 0 and is then limited like
// any other value.
void CDevEncodeCfg::LimitTemperatureEdit(QLineEdit* edit, int which)
{
    float v = edit->text().toFloat();
    const int unit = CurrentTemperatureUnit();
    if (unit == 0 || unit == 1)
        v = qBound(kRanges[which].low[unit], v, kRanges[which].high[unit]);
    edit->setText(oneDecimal(v));
}

void CDevEncodeCfg::slotThresholdEditFinished()
{
    const float v = ui->lineEditThreshold->text().toFloat();
    ui->lineEditThreshold->setText(oneDecimal(std::max(v, 30.0f)));
}

void CDevEncodeCfg::slotBlackBodyEditFinished()
{
    LimitTemperatureEdit(ui->lineEditBlackTemp, 1);
}

void CDevEncodeCfg::slotCorrectionEditFinished()
{
    LimitTemperatureEdit(ui->lineEditCorrectionTemp, 2);
}

void CDevEncodeCfg::slotEnvironmentEditFinished()
{
    LimitTemperatureEdit(ui->lineEditEnvironmentTemp, 3);
}

// Sends one record through four separate settings, each of which may be refused by itself. After a
// refusal the fields concerned are set back to the last known values, so that m_temperature ends
// up with what the device accepted.
void CDevEncodeCfg::slotSaveTemperatureCfg()
{
    tagTemperatureMeasurement rec;
    rec = {};
    // A value the lists do not offer is sent back as the device holds it.
    rec.unit = currentValue(ui->comboBoxTemUnit, m_temperature.unit);
    rec.ruleType = currentValue(ui->comboBoxRuleType, m_temperature.ruleType);
    rec.mode = currentValue(ui->comboBoxMode, m_temperature.mode);
    // The edits hold values in the shown unit, so they are converted to Celsius before they go
    // into the record.
    const int unit = rec.unit;
    rec.blackBody = FromShownTemperature(ui->lineEditBlackTemp->text().toFloat(), unit);
    rec.correction = FromShownDifference(ui->lineEditCorrectionTemp->text().toFloat(), unit);
    rec.environment = FromShownTemperature(ui->lineEditEnvironmentTemp->text().toFloat(), unit);
    ui->widget_Temperature->GetTempArea(rec.blackBodyArea, rec.blackBodyArea + 2);

    bool ok = true;
    if (svc()->SetRuleTypeConfig(tempChannelId, rec) != 0) {
        // Set back before the next call, which is given the same record.
        rec.ruleType = m_temperature.ruleType;
        Pop(1, tr("Failed to set rule type"));
        ok = false;
    }
    if (svc()->SetBlackBodyConfig(tempChannelId, rec) != 0) {
        rec.blackBody = m_temperature.blackBody;
        std::copy(m_temperature.blackBodyArea, m_temperature.blackBodyArea + 4, rec.blackBodyArea);
        Pop(1, tr("Failed to set black body parameters"));
        ok = false;
    }
    if (svc()->SetCorrectConfig(tempChannelId, rec) != 0) {
        rec.correction = m_temperature.correction;
        rec.environment = m_temperature.environment;
        rec.mode = m_temperature.mode;
        Pop(1, tr("Failed to set temperature correction parameters"));
        ok = false;
    }
    if (svc()->SetTemUnitConfig(tempChannelId, rec) != 0) {
        rec.unit = m_temperature.unit;
        Pop(1, tr("Failed to set temperature unit."));
    } else if (ok) {
        // Success is announced when all four settings were accepted; otherwise the messages of the
        // refused ones stand alone.
        Pop(1, tr("Configuration succeeded"));
    }
    m_temperature = rec;
}

// Sends the black body temperature and its area without touching rule, correction or unit. Just
// these fields are taken into m_temperature, because the rest of this record is zero.
void CDevEncodeCfg::slotSetBlackBodyPos()
{
    tagTemperatureMeasurement rec;
    rec = {};
    rec.blackBody = FromShownTemperature(ui->lineEditBlackTemp->text().toFloat(),
                                         CurrentTemperatureUnit());
    ui->widget_Temperature->GetTempArea(rec.blackBodyArea, rec.blackBodyArea + 2);
    if (svc()->SetBlackBodyConfig(tempChannelId, rec) != 0) {
        Pop(1, tr("Failed to set black body position"));
        return;
    }
    m_temperature.blackBody = rec.blackBody;
    std::copy(rec.blackBodyArea, rec.blackBodyArea + 4, m_temperature.blackBodyArea);
    Pop(1, tr("Black body position set successfully"));
}

void CDevEncodeCfg::slotRuleShowTip(const QModelIndex& index)
{
    QToolTip::showText(QCursor::pos(), index.data(Qt::DisplayRole).toString());
}

void CDevEncodeCfg::slotModeShowTip(const QModelIndex& index)
{
    QToolTip::showText(QCursor::pos(), index.data(Qt::DisplayRole).toString());
}

void CDevEncodeCfg::slotUnitShowTip(const QModelIndex& index)
{
    QToolTip::showText(QCursor::pos(), index.data(Qt::DisplayRole).toString());
}

// ---- OSD page ----------------------------------------------------------

namespace {

// Offers the codes the device lists, in its order, with the texts from the table. A code the table
// lacks is left out, and if that is the current one, the combo is left without a selection.
template<size_t N> void fillCodes(QComboBox* combo, const OsdFormatCode (&table)[N],
                                  const uint32_t* codes, uint32_t count, int current)
{
    combo->clear();
    for (uint32_t i = 0; i < count; ++i)
        for (const OsdFormatCode& ct : table)
            if (ct.code == codes[i])
                combo->addItem(QString::fromLatin1(ct.text), int(ct.code));
    combo->setCurrentIndex(combo->findData(current));
}

} // namespace

int CDevEncodeCfg::InitOsdCfg()
{
    ui->oLivePlayWidget->Play(curChannelId, reinterpret_cast<void*>(ui->oLivePlayWidget->winId()));
    // The position group stays hidden until a row is selected and OnSelectionAreaChanged knows
    // which area it belongs to.
    ui->areaGroup->hide();
    ui->oPeocountCbx->hide();
    ui->oPeocountCbxLabel->hide();
    osdContent = {};
    osdStyle = {};
    osdStyleHeld = {};
    osdCap = {};
    // Marked while the device is asked, so that a second visit asks again
    // only after a failure.
    osdLoaded = 1;
    struct OsdRead
    {
        tagOsdCapabilities cap{};
        tagOsdContent content{};
        tagOsdContentStyle style{};
    };
    const CHN_ID chn = curChannelId;
    auto read = std::make_shared<OsdRead>();
    Call(
        [chn, read] {
            // Capability, content and style are read in turn, and the first failure ends the chain
            // with its code.
            int rc = svc()->DecGetOsdCapability(chn, read->cap);
            if (rc == 0)
                rc = svc()->DevGetOsdContentInfo(chn, read->content);
            if (rc == 0)
                rc = svc()->DevGetOsdContentStyleInfo(chn, read->style);
            return rc;
        },
        [this, chn, read](int rc) {
            if (chn != curChannelId)
                return; // asked for a channel no longer shown
            SetOsdControlsEnabled(rc == 0);
            if (rc != 0) {
                osdLoaded = 0;
                ui->tableWidget->hide();
                ui->styleGroup->hide();
                if (IsRecorder())
                    ui->oNvrChanelgroup->hide();
                ShowFailure(rc, tr("Failed to obtain configurations."));
                return;
            }
            osdCap = read->cap;
            osdContent = read->content;
            // osdStyle follows the operator's edits, while osdStyleHeld keeps what the device last
            // confirmed. onStyleChanged returns to the latter when a change is refused.
            osdStyle = osdStyleHeld = read->style;
            ShowOsdRead();
        });
    return 0;
}

void CDevEncodeCfg::SetOsdControlsEnabled(bool enabled)
{
    // The page is out of the tab set: its own widgets, whatever tab holds it.
    for (QWidget* w : ui->oOsdTab->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        w->setEnabled(enabled);
}

// Works out what follows from a fresh record before showing it. Besides the first load, it runs
// when the device answers a content change with something else than was sent.
void CDevEncodeCfg::ShowOsdRead()
{
    hasPeopleCount = 0;
    if (IsRecorder()) {
        const uint32_t n = std::min<uint32_t>(osdCap.contentTypeCount, 8);
        for (uint32_t i = 0; i < n; ++i)
            if (osdCap.contentTypes[i] == 14)
                hasPeopleCount = 1;
        if (hasPeopleCount) {
            ui->oPeocountCbx->show();
            ui->oPeocountCbxLabel->show();
        }
    }
    const uint32_t areas = std::min<uint32_t>(osdCap.areaCount, 8);
    // These positions are what later moves are compared with, so a report that repeats a known
    // position is not sent to the device.
    for (uint32_t i = 0; i < areas; ++i)
        areaPos[i] = QPoint(int(osdContent.areas[i].x), int(osdContent.areas[i].y));
    ShowOsdCfg();
}

void CDevEncodeCfg::SetOsdGroupsVisible(bool visible)
{
    ui->tableWidget->setVisible(visible);
    ui->styleGroup->setVisible(visible);
    if (IsRecorder())
        ui->oNvrChanelgroup->setVisible(visible);
}

// Deletes the rows from the given index to the end of the array of eight. The pointers are cleared
// because other methods test them, and because a later call may pass over the same entries;
// deleting null does nothing.
void CDevEncodeCfg::DeleteOsdRows(int from)
{
    for (int i = std::max(from, 0); i < 8; ++i) {
        delete osdRows[i];
        osdRows[i] = nullptr;
    }
}

void CDevEncodeCfg::ShowOsdLabels(const tagOsdContent& content)
{
    for (uint32_t i = 0; i < std::min<uint32_t>(content.areaCount, 8); ++i)
        ui->oLivePlayWidget->SetOsdArea(i, QPoint(int(content.areas[i].x), int(content.areas[i].y)),
                                        tr("Area%1").arg(i + 1), int(content.areas[i].shown));
}

// Builds the OSD controls from the capability and the values read. The connections are dropped
// first and made last, so filling the combos and rows sends nothing to the device.
void CDevEncodeCfg::ShowOsdCfg()
{
    // The table and the style group need support for OSD, at least one area and at least one row;
    // with any of them missing both are hidden.
    SetOsdGroupsVisible(osdCap.supported == 1 && osdCap.areaCount && osdCap.rowCount);
    for (const QMetaObject::Connection& c : m_osdConnections)
        disconnect(c);
    m_osdConnections.clear();

    fillCodes(ui->oDateFmtCombo, kOsdDateFormats, osdCap.dateFormats,
              std::min<uint32_t>(osdCap.dateFormatCount, 15), int(osdStyle.dateFormat));
    fillCodes(ui->oTimeFmtCombo, kOsdTimeFormats, osdCap.timeFormats,
              std::min<uint32_t>(osdCap.timeFormatCount, 7), int(osdStyle.timeFormat));
    ui->oFontSizecombo->setVisible(osdCap.fontSizeSelectable != 0);
    if (osdCap.fontSizeSelectable) {
        ui->oFontSizecombo->clear();
        const QStringList sizes = {tr("X-large"), tr("Large"), tr("Medium"), tr("Small")};
        for (int i = 0; i < sizes.size(); ++i)
            ui->oFontSizecombo->addItem(sizes[i], i);
        selectValue(ui->oFontSizecombo, int(osdStyle.fontSize));
    }
    ui->oAlignCombo->clear();
    ui->oAlignCombo->addItem(tr("Left"), 0);
    ui->oAlignCombo->addItem(tr("Right"), 1);

    CustomTableWdt* table = ui->tableWidget;
    table->clearContents();
    table->setRowCount(0);
    // osdLineInRow[k][l] tells that line l of area k is represented by a table row.
    // onContentChanged relies on it to know which lines it may replace and which it must leave as
    // read.
    std::memset(osdLineInRow, 0, sizeof osdLineInRow);
    const auto changed = QOverload<int>::of(&QComboBox::currentIndexChanged);
    if (!osdCap.tableOffered) {
        // Without a content table only the display style can be edited: the
        // content write needs rows, so positions and switches stay as read.
        DeleteOsdRows(0);
        osdRowCount = 0;
        for (QComboBox* c : {ui->oDateFmtCombo, ui->oTimeFmtCombo, ui->oFontSizecombo})
            m_osdConnections << connect(c, changed, this, &CDevEncodeCfg::onStyleChanged);
        return;
    }

    table->setColumnCount(3);
    table->SetHeaderLabels({tr("No."), tr("Position"), tr("Overlay OSD Content")});
    table->setColumnWidth(0, 50);
    table->setColumnWidth(1, 100);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);

    // Cut to eight, the length of osdRows.
    const int rows = int(std::min<uint32_t>(osdCap.rowCount, 8));
    const int typeCount = int(std::min<uint32_t>(osdCap.contentTypeCount, 26));
    for (int i = 0; i < rows; ++i) {
        table->insertRow(i);
        delete osdRows[i];
        auto* row = new TableRowDataOsd(quint64(i));
        osdRows[i] = row;
        row->SetAreaList(std::min<uint32_t>(osdCap.areaCount, 8));
        table->setItem(i, 0, row->numberItem);
        table->SetCellWidget(i, 1, row->positionList, false);
        table->SetCellWidget(i, 2, row->contentList, false);
        row->SetContentTypes(reinterpret_cast<const int*>(osdCap.contentTypes),
                             unsigned(typeCount));
        // A row without content keeps an empty text, and onContentChanged passes over such a row.
        row->contentList->setCurrentIndex(-1);
        row->numberItem->setText(QString::number(i + 1));
    }
    // Removes rows left from an earlier showing that had more of them.
    DeleteOsdRows(rows);
    osdRowCount = rows;
    if (rows > 0)
        table->setCurrentCell(0, 0);
    // Filled before the rows are connected below; otherwise every line put in would be sent back
    // as an edit.
    FillOsdRows();
    for (int i = 0; i < rows; ++i) {
        TableRowDataOsd* row = osdRows[i];
        // Not recorded in m_osdConnections: each showing creates new rows, and Qt drops a
        // connection together with its sender.
        connect(row, &TableRowDataOsd::signalSelectRow, this, &CDevEncodeCfg::OnCellClicked);
        connect(row, &TableRowDataOsd::signalContentChanged, this,
                &CDevEncodeCfg::onContentChanged);
        connect(row->positionList, changed, this, &CDevEncodeCfg::onAreaChanged);
    }
    ShowOsdLabels(osdContent);

    for (QComboBox* c : {ui->oDateFmtCombo, ui->oTimeFmtCombo, ui->oFontSizecombo})
        m_osdConnections << connect(c, changed, this, &CDevEncodeCfg::onStyleChanged);
    m_osdConnections << connect(table, &QTableWidget::itemSelectionChanged, this,
                                &CDevEncodeCfg::OnSelectionAreaChanged);
    for (QLineEdit* e : {ui->XAxisEdit, ui->YAxisEdit})
        m_osdConnections << connect(e, &QLineEdit::editingFinished, this,
                                    &CDevEncodeCfg::OnCurAreaPosChanged);
    m_osdConnections << connect(ui->oAlignCombo, changed, this, &CDevEncodeCfg::OnAreaAlignChanged);
    m_osdConnections << connect(ui->oShowNameCbx, QOverload<bool>::of(&CustomCheck::clicked), this,
                                &CDevEncodeCfg::onShowNameStateChanged);
    m_osdConnections << connect(ui->oTimeCbx, QOverload<bool>::of(&CustomCheck::clicked), this,
                                &CDevEncodeCfg::onTimeStateChanged);
    m_osdConnections << connect(ui->oPeocountCbx, QOverload<bool>::of(&CustomCheck::clicked), this,
                                &CDevEncodeCfg::onPeocountStateChanged);
    m_osdConnections << connect(ui->oNvrCamnameEdit, &QLineEdit::editingFinished, this,
                                &CDevEncodeCfg::onEditingFinished);
}

void CDevEncodeCfg::FillOsdRows()
{
    // A value the list lacks leaves it without a current item; making a type
    // current lets the row store its text as if the operator had chosen it.
    const auto fillRow = [this](int r, int area, const tagOsdLine& line) {
        TableRowDataOsd* row = osdRows[r];
        selectValue(row->positionList, area);
        selectValue(row->contentList, line.type);
        // strnlen keeps the read inside the field when the text fills it without a terminating
        // zero.
        if (line.type == TableRowDataOsd::kCustomType)
            row->contentList->setEditText(
                QString::fromUtf8(line.text, int(strnlen(line.text, sizeof line.text))));
    };
    const uint32_t areaCount = std::min<uint32_t>(osdContent.areaCount, 32);
    // On a recorder the first areas are fixed: 0 is the camera name, 1 the time and, where
    // offered, 2 the people count. Their rows are locked, and check boxes above the table decide
    // whether they are shown. A camera has no fixed areas.
    const int fixedAreas = IsRecorder() ? (hasPeopleCount ? 3 : 2) : 0;
    int r = 0;
    for (uint32_t k = 0; k < areaCount; ++k) {
        const tagOsdArea& area = osdContent.areas[k];
        const int lines = int(std::min<uint32_t>(area.capacity, 8));
        if (int(k) < fixedAreas) {
            if (r > 7 || lines == 0)
                continue;
            int taken = 0;
            // taken counts the rows used, and r moves on by it. With a capacity of one line each,
            // areas 0 and 1 take rows 0 and 1, and the next area starts at row 2.
            for (int j = 0; j < lines && r + j < osdRowCount; ++j, ++taken) {
                fillRow(r + j, int(k), area.lines[j]);
                osdRows[r + j]->storedText = osdRows[r + j]->contentList->currentText();
                osdRows[r + j]->positionList->setEnabled(false);
                osdRows[r + j]->contentList->setEnabled(false);
                osdLineInRow[k][j] = true;
            }
            if (k == 0) {
                ui->oShowNameCbx->SetChecked(area.shown != 0);
                ui->oNvrCamnameEdit->setText(
                    QString::fromUtf8(area.lines[0].text,
                                      int(strnlen(area.lines[0].text, sizeof area.lines[0].text))));
            } else if (k == 1) {
                ui->oTimeCbx->SetChecked(area.shown != 0);
            } else {
                ui->oPeocountCbx->SetChecked(area.shown != 0);
            }
            r += taken;
            continue;
        }
        // A free area that is switched off gets no rows; its lines stay in osdContent and are kept
        // when the content is sent.
        if (!area.shown || lines == 0)
            continue;
        int taken = 0;
        // Rows end at the first line of type 0. With the types 2, 3, 0, 5 two rows are made; the
        // line of type 5 is not marked in osdLineInRow and goes back to the device untouched.
        for (int j = 0; j < lines && r + j < osdRowCount && area.lines[j].type != 0; ++j, ++taken) {
            fillRow(r + j, int(k), area.lines[j]);
            osdRows[r + j]->storedText = osdRows[r + j]->contentList->currentText();
            osdLineInRow[k][j] = true;
        }
        r += taken;
    }
}

void CDevEncodeCfg::OnCellClicked(int row)
{
    // Moving the current cell changes the selection, which leads to OnSelectionAreaChanged and the
    // position group of that row.
    ui->tableWidget->setCurrentCell(row, 0);
}

void CDevEncodeCfg::OnSelectionAreaChanged()
{
    const int row = ui->tableWidget->currentRow();
    if (row < 0 || row >= osdRowCount || !osdRows[row])
        return;
    const CustomComboBox* position = osdRows[row]->positionList;
    // A row without a position counts as area 0. The value -1 means that the row is placed
    // nowhere, and there is then no position to edit.
    const int a = position->currentIndex() < 0 ? 0 : position->currentData().toInt();
    if (a == -1) {
        curArea = -1;
        ui->areaGroup->hide();
        return;
    }
    curArea = a;
    ui->areaGroup->show();
    ui->labOverArea->setText(tr("Overlay Area%1").arg(a + 1));
    // The index is held inside the 32 areas of the record.
    const tagOsdArea& area = osdContent.areas[std::min(a, 31)];
    ui->XAxisEdit->setText(QString::number(area.x));
    ui->YAxisEdit->setText(QString::number(area.y));
    // Showing the stored alignment must not run OnAreaAlignChanged, which would send the style to
    // the device.
    const QSignalBlocker quiet(ui->oAlignCombo);
    const uint32_t align = a < 8 ? osdStyle.align[a] : 2;
    ui->oAlignCombo->setCurrentIndex(align <= 1 ? int(align) : -1);
}

void CDevEncodeCfg::onAreaChanged()
{
    OnSelectionAreaChanged();
    const int row = ui->tableWidget->currentRow();
    // A row moved to another area is sent if it has content; an empty row has nothing to place.
    if (row >= 0 && row < osdRowCount && osdRows[row]
        && !osdRows[row]->contentList->currentText().isEmpty())
        onContentChanged();
}

void CDevEncodeCfg::OnCurAreaPosChanged()
{
    if (curArea < 0 || curArea >= 8)
        return;
    const QPoint p(ui->XAxisEdit->text().toInt(), ui->YAxisEdit->text().toInt());
    // editingFinished also comes when the focus leaves an unchanged edit, and this comparison
    // keeps that from being sent.
    if (p == areaPos[curArea])
        return;
    ui->oLivePlayWidget->MoveOsdArea(ulong(curArea), p);
    areaPos[curArea] = p;
    onContentChanged();
}

// Answers a move in the preview. It is ignored until the OSD page is loaded, for an index beyond
// the eight stored positions, and when the position is already known.
void CDevEncodeCfg::OnAreaPosChanged(ulong index, QPoint position)
{
    if (!osdLoaded || index >= 8 || position == areaPos[index])
        return;
    // Compared as signed numbers, because curArea is -1 when no area is selected.
    if (qint64(index) == curArea) {
        ui->XAxisEdit->setText(QString::number(position.x()));
        ui->YAxisEdit->setText(QString::number(position.y()));
    }
    areaPos[index] = position;
    onContentChanged();
}

// Turns a row's text into a line. Text equal to an entry from the second on is stored as that
// entry's type, and the line's text is left alone; anything else becomes the custom type with the
// text itself.
void CDevEncodeCfg::SetOsdLine(tagOsdLine& line, const TableRowDataOsd& row, const QString& text)
{
    const CustomComboBox* list = row.contentList;
    for (int i = 1; i < list->count(); ++i) {
        if (list->itemText(i) == text) {
            line.type = list->itemData(i).toInt();
            return;
        }
    }
    line.type = TableRowDataOsd::kCustomType;
    std::memset(line.text, 0, sizeof line.text);
    // At most 67 bytes, cut where a character starts so the text stays UTF-8.
    const QByteArray utf8 = text.toUtf8();
    int n = std::min(utf8.size(), int(sizeof line.text) - 1);
    // Bytes of the form 10xxxxxx continue a character. If a character of three bytes starts at
    // byte 66, the cut at 67 falls inside it; n steps back to 66 and the whole character is left
    // out.
    while (n > 0 && n < utf8.size() && (uchar(utf8[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(line.text, utf8.constData(), size_t(n));
}

// Builds the complete content from the record held and the rows, and sends it. A first pass sets
// positions and clears what the rows are about to supply; a second writes the rows back. Both
// start from a copy of osdContent, so areas and lines without a row pass through unchanged.
void CDevEncodeCfg::onContentChanged()
{
    // Without rows the passes below would have nothing to put in, so nothing is sent.
    if (!osdLoaded || osdRowCount == 0)
        return;
    const bool camera = DevList::IsCameraKind(deviceBean.kind);
    const uint32_t areaCount = std::min<uint32_t>(osdContent.areaCount, 32);
    const uint32_t placed = std::min<uint32_t>({osdCap.areaCount, 8, areaCount});
    tagOsdContent rec = osdContent;
    for (uint32_t k = 0; k < areaCount; ++k) {
        tagOsdArea& area = rec.areas[k];
        if (k < placed) {
            // Positions dragged in the preview did not pass the validators of the edits, so the
            // range is applied here.
            area.x = uint32_t(qBound(0, areaPos[k].x(), 9999));
            area.y = uint32_t(qBound(0, areaPos[k].y(), 9999));
        }
        // An area no row stands for keeps its flag and lines as read.
        bool inRows = false, kept = false;
        for (int l = 0; l < 8; ++l) {
            inRows = inRows || osdLineInRow[k][l];
            kept = kept || (!osdLineInRow[k][l] && area.lines[l].type != 0);
        }
        // The flag is cleared when rows stand for the area, since they set it again below, or when
        // the area holds no line at all. An area whose lines all lack a row keeps its flag.
        if (inRows || !kept)
            area.shown = 0;
        // On a camera the lines that had a row are emptied, so that a row removed or moved to
        // another area leaves nothing behind.
        if (camera) {
            for (int l = 0; l < 8; ++l)
                if (osdLineInRow[k][l])
                    area.lines[l] = tagOsdLine{};
        }
    }
    // The marks of the old layout go; the second pass sets them for the lines that the rows take
    // now.
    if (camera)
        std::memset(osdLineInRow, 0, sizeof osdLineInRow);

    for (int r = 0; r < osdRowCount; ++r) {
        const TableRowDataOsd* row = osdRows[r];
        const QString text = row->contentList->currentText();
        const int a = row->positionList->currentIndex() < 0
                          ? 0
                          : row->positionList->currentData().toInt();
        // Skips a row that is placed nowhere, has no text, or names an area the device does not
        // have.
        if (a < 0 || text.isEmpty() || uint32_t(a) >= areaCount)
            continue;
        tagOsdArea& area = rec.areas[a];
        const int lines = int(std::min<uint32_t>(area.capacity, 8));
        // The fixed areas of a recorder take their flag from the check boxes, not from the mere
        // presence of a row. For area 0 the name comes from the name edit, cut like the custom
        // text in SetOsdLine.
        if (!camera && a <= 2 && (a < 2 || hasPeopleCount)) {
            if (a == 0) {
                area.shown = ui->oShowNameCbx->IsChecked() ? 1 : 0;
                const QByteArray name = ui->oNvrCamnameEdit->text().toUtf8();
                tagOsdLine& line = area.lines[0];
                std::memset(line.text, 0, sizeof line.text);
                int n = std::min(name.size(), int(sizeof line.text) - 1);
                while (n > 0 && n < name.size() && (uchar(name[n]) & 0xC0) == 0x80)
                    --n;
                std::memcpy(line.text, name.constData(), size_t(n));
            } else if (a == 1) {
                area.shown = ui->oTimeCbx->IsChecked() ? 1 : 0;
            } else {
                area.shown = ui->oPeocountCbx->IsChecked() ? 1 : 0;
            }
            continue;
        }
        area.shown = 1;
        for (int l = 0; l < lines; ++l) {
            // For a camera, type 0 marks a line that is free, either emptied above or unused
            // before. Several rows in one area therefore fill it from the top, around any line
            // that was kept.
            const bool slot = camera ? area.lines[l].type == 0 : area.lines[l].type != 0;
            if (slot) {
                SetOsdLine(area.lines[l], *row, text);
                osdLineInRow[a][l] = true;
                break;
            }
        }
    }

    if (!camera)
        ShowOsdLabels(rec);
    // Taken over before the answer, so that an edit made meanwhile builds on this one.
    osdContent = rec;
    const CHN_ID chn = curChannelId;
    // The worker gets its own record, which the library may overwrite with what the device took.
    // The answer compares it with rec, the content as it was asked for.
    auto sent = std::make_shared<tagOsdContent>(rec);
    Call([chn, sent] { return svc()->DevSetOsdContentInfo(chn, *sent); },
         [this, chn, sent, rec, camera](int rc) {
             if (chn != curChannelId)
                 return;
             if (rc != 0) {
                 ShowFailure(rc, tr("Configuration Failed."));
                 return;
             }
             if (camera)
                 ShowOsdLabels(*sent);
             // A device that took something else than was sent is shown as
             // it answered.
             if (std::memcmp(sent.get(), &rec, sizeof rec) != 0) {
                 osdContent = *sent;
                 ShowOsdRead();
             }
         });
}

void CDevEncodeCfg::onShowNameStateChanged()
{
    onContentChanged();
}

void CDevEncodeCfg::onTimeStateChanged()
{
    onContentChanged();
}

void CDevEncodeCfg::onPeocountStateChanged()
{
    onContentChanged();
}

void CDevEncodeCfg::onEditingFinished()
{
    // The name matters to the picture while its box is ticked, and just then is a change of it
    // sent.
    if (ui->oShowNameCbx->IsChecked())
        onContentChanged();
}

void CDevEncodeCfg::OnAreaAlignChanged()
{
    // align has entries for eight areas, and -1 stands for no area, so both ends are tested before
    // curArea is used as an index.
    if (curArea < 0 || curArea >= 8)
        return;
    osdStyle.align[curArea] = uint32_t(currentValue(ui->oAlignCombo, 0));
    onStyleChanged();
}

void CDevEncodeCfg::onStyleChanged()
{
    // A format the list does not offer is sent back as the device's own.
    osdStyle.dateFormat = uint32_t(currentValue(ui->oDateFmtCombo, int(osdStyle.dateFormat)));
    osdStyle.timeFormat = uint32_t(currentValue(ui->oTimeFmtCombo, int(osdStyle.timeFormat)));
    if (osdCap.fontSizeSelectable)
        osdStyle.fontSize = uint32_t(currentValue(ui->oFontSizecombo, int(osdStyle.fontSize)));
    const CHN_ID chn = curChannelId;
    auto sent = std::make_shared<tagOsdContentStyle>(osdStyle);
    Call([chn, sent] { return svc()->DevSetOsdContentStyleInfo(chn, *sent); },
         [this, chn, sent](int rc) {
             if (chn != curChannelId)
                 return;
             if (rc != 0) {
                 // A refused change is not kept: the next change of the
                 // channel's style would send it again and be refused too.
                 osdStyle = osdStyleHeld;
                 ShowOsdStyle();
                 ShowFailure(rc, tr("Configuration Failed."));
             } else {
                 osdStyle = osdStyleHeld = *sent; // as the device read it back
             }
         });
}

// Puts the combos back to osdStyle after a refusal. All four are blocked, because setting them
// would otherwise start another write.
void CDevEncodeCfg::ShowOsdStyle()
{
    const QSignalBlocker date(ui->oDateFmtCombo);
    const QSignalBlocker time(ui->oTimeFmtCombo);
    const QSignalBlocker font(ui->oFontSizecombo);
    const QSignalBlocker align(ui->oAlignCombo);
    selectValue(ui->oDateFmtCombo, int(osdStyle.dateFormat));
    selectValue(ui->oTimeFmtCombo, int(osdStyle.timeFormat));
    if (osdCap.fontSizeSelectable)
        selectValue(ui->oFontSizecombo, int(osdStyle.fontSize));
    // As in OnSelectionAreaChanged, 2 stands for an area without alignment and selects nothing.
    const uint32_t a = curArea >= 0 && curArea < 8 ? osdStyle.align[curArea] : 2;
    ui->oAlignCombo->setCurrentIndex(a <= 1 ? int(a) : -1);
}

#include "moc_dev_encode_cfg.cpp"
