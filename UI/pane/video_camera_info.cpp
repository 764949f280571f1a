/*
 * Builds the statistics dialog and fills its labels from CServiceManager. ShowPaneInfo remembers
 * the pane it is given, rewrites the labels and starts m_timer; each timeout stops the timer and
 * calls ShowPaneInfo again with the remembered values, so the refresh keeps itself alive. Once the
 * window is hidden that call returns early and the timer stays stopped, so the window must be
 * shown before ShowPaneInfo is called. The static text helpers use no member and work without a
 * window.
 */
#include "pane/video_camera_info.h"

#include "service_manager.h"
#include "skin/txt_rc.h"
#include "svc_pane_tools.h"
#include "widgets/custom_btn.h"
#include "widgets/widget_title.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kRefreshMs = 2000;
constexpr int kKbpsLimit = 1000999; // above it the rate is given in megabits
constexpr int kNotFilled = 3;       // names no compression
const QString kUnknown = QStringLiteral("--");

} // namespace

VideoCameraInfo::VideoCameraInfo(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("AlarmWidget"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setContentsMargins(1, 1, 1, 1);
    resize(360, 251);
    setMinimumSize(360, 220);

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    widgetTitle = new WidgetTitle(this);
    widgetTitle->setObjectName(QStringLiteral("widgetTitle"));
    widgetTitle->setFixedHeight(30);
    widgetTitle->HideMaxButton();
    outer->addWidget(widgetTitle);

    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("WidgetBK"));
    outer->addWidget(body);
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    auto* rows = new QHBoxLayout();
    auto* form = new QFormLayout();
    form->setHorizontalSpacing(20);
    auto row = [this, form](const char* captionName, const QString& caption, const char* valueName,
                            bool wideCaption) {
        auto* c = new QLabel(caption, this);
        c->setObjectName(QLatin1String(captionName));
        if (wideCaption)
            c->setMinimumWidth(120);
        auto* v = new QLabel(this);
        v->setObjectName(QLatin1String(valueName));
        v->setFixedHeight(22);
        v->setMinimumWidth(100);
        form->addRow(c, v);
        return v;
    };
    labFrameRate = row("label", tr("Frame Rate"), "labFrameRate", true);
    labResolution = row("label_2", tr("Resolution"), "labResolution", true);
    labBitRate = row("label_3", tr("Bit Rate"), "labBitRate", true);
    labEncForm = row("label_5", tr("Video Compression"), "labEncForm", false);
    labPLR = row("label_7", tr("Packet Loss Rate"), "labPLR", true);
    // Replaces the minimum width of 100 that row gave the label; setFixedSize also sets the
    // maximum, so a long text cannot widen it.
    labPLR->setMinimumWidth(50);
    labPLR->setFixedSize(50, 22);
    rows->addStretch();
    rows->addLayout(form);
    rows->addStretch();
    bodyLayout->addLayout(rows);
    bodyLayout->addStretch();

    auto* oper = new QFrame(body);
    oper->setObjectName(QStringLiteral("OperPanelFrm"));
    oper->setFixedHeight(50);
    oper->setFrameShape(QFrame::NoFrame);
    auto* operLayout = new QHBoxLayout(oper);
    operLayout->setSpacing(8);
    operLayout->setContentsMargins(9, 8, 5, 8);
    operLayout->addStretch();
    btnResetPLR = new CustomMainBtn(oper);
    btnResetPLR->setObjectName(QStringLiteral("btnResetPLR"));
    btnResetPLR->setText(tr("Reset"));
    btnCloseDlg = new CustomComBtn(oper);
    btnCloseDlg->setObjectName(QStringLiteral("btnCloseDlg"));
    btnCloseDlg->setText(tr("Close"));
    operLayout->addWidget(btnResetPLR);
    operLayout->addWidget(btnCloseDlg);
    bodyLayout->addWidget(oper);

    m_timer = new QTimer(this);
    // Matches on_btnResetPLR_clicked and on_btnCloseDlg_clicked to the buttons by object name, so
    // it has to follow the setObjectName calls. The slots connected below do not fit that naming
    // pattern and need their own connect.
    QMetaObject::connectSlotsByName(this);
    connect(widgetTitle, &WidgetTitle::closeWdtSig, this, &VideoCameraInfo::closeWdtSlot);
    connect(m_timer, &QTimer::timeout, this, &VideoCameraInfo::OnUpdateTimeout);
}

VideoCameraInfo::~VideoCameraInfo() = default;

QString VideoCameraInfo::GetEncodeTypeText(int type)
{
    switch (type) {
    case 0: return QStringLiteral("MJPEG");
    case 1: return QStringLiteral("H.264");
    case 2: return QStringLiteral("H.265");
    default: return QString();
    }
}

QString VideoCameraInfo::BitRateText(int bitsPerSecond)
{
    // At the border, 1000999 still gives "1000kbps" while 1001000 gives "1.00Mbps". Kilobits are
    // cut, not rounded: 1999 gives "1kbps" and 999 gives "0kbps".
    if (bitsPerSecond > kKbpsLimit) {
        const float mbps = float(bitsPerSecond) / 1000.0f / 1000.0f;
        return QString::number(double(mbps), 'f', 2) + QStringLiteral("Mbps");
    }
    return QStringLiteral("%1kbps").arg(bitsPerSecond / 1000);
}

QString VideoCameraInfo::PacketLossText(int hundredths)
{
    if (hundredths < 0)
        return kUnknown;
    return QString::number(double(float(hundredths) / 100.0f), 'f', 2) + QLatin1Char('%');
}

int VideoCameraInfo::GetResolutionText(N_HWND handle, QString& text)
{
    int width = 0;
    int height = 0;
    const int rc = CServiceManager::GetInstance()->AvVideoGetPictureSize(handle, width, height);
    if (rc == 0)
        text = QStringLiteral("%1x%2").arg(width).arg(height);
    return rc;
}

int VideoCameraInfo::GetBitRateText(N_HWND handle, QString& text)
{
    CStreamStatBean statistics;
    const int rc = CServiceManager::GetInstance()->AvVideoGetStatistics(handle, statistics);
    if (rc == 0)
        text = BitRateText(statistics.nBitRate);
    return rc;
}

void VideoCameraInfo::ShowPaneInfo(CHN_ID channel, N_HWND handle, int paneIndex, int playStatus)
{
    // Comes before the members are set, so a call on a hidden window neither changes the
    // remembered pane nor starts the timer.
    if (isHidden())
        return;
    m_channel = channel;
    m_handle = handle;
    m_paneIndex = paneIndex;
    m_playStatus = playStatus;

    // paneIndex counts from 0, so pane 0 is "Window 1". This title stays if the pane plays nothing
    // or GetChnInfo fails.
    QString title = tr("Window %1").arg(paneIndex + 1);
    QString frameRate = kUnknown;
    QString resolution = kUnknown;
    QString bitRate = kUnknown;
    QString encoding = kUnknown;
    QString loss = kUnknown;
    CServiceManager* svc = CServiceManager::GetInstance();
    CChannelBean info;
    if (playStatus != 0 && svc->GetChnInfo(channel, info) == 0) {
        title = QString::fromStdString(info.name);
        CStreamStatBean statistics;
        SvcPaneTools* tools = CServiceManager::GetInstance();
        // The five values depend on this one call; if it fails they stay "--" and only the title
        // tells of the channel.
        if (tools->AvVideoGetStatistics(handle, statistics) == 0) {
            frameRate = QStringLiteral("%1fps").arg(statistics.nFrameRate);
            bitRate = BitRateText(statistics.nBitRate);
            loss = PacketLossText(statistics.nPacketLoss);
            // Preset to 3, which GetEncodeTypeText turns into an empty text: if the query leaves
            // enc untouched, the label is blank instead of naming a wrong compression.
            tagVideoEnc enc = static_cast<tagVideoEnc>(kNotFilled);
            tools->AvVideoGetEncodeType(handle, enc);
            encoding = GetEncodeTypeText(enc);
            // The result can be ignored, as a failed call leaves the "--" set above.
            GetResolutionText(handle, resolution);
        }
    }
    widgetTitle->SetTitle(title);
    labFrameRate->setText(frameRate);
    labResolution->setText(resolution);
    labBitRate->setText(bitRate);
    labEncForm->setText(encoding);
    labPLR->setText(loss);
    // Starting a running timer begins its interval anew, so a call from outside between two ticks
    // postpones the next refresh to a full 2000 ms.
    m_timer->start(kRefreshMs);
}

void VideoCameraInfo::OnUpdateTimeout()
{
    // QTimer repeats until stopped. Stopping it first lets ShowPaneInfo decide: it starts the
    // timer again for a shown window and leaves it off for a hidden one.
    m_timer->stop();
    ShowPaneInfo(m_channel, m_handle, m_paneIndex, m_playStatus);
}

void VideoCameraInfo::on_btnResetPLR_clicked()
{
    // Shows "0.00%" at once instead of at the next refresh; if the reset fails, the old figure
    // stays.
    if (CServiceManager::GetInstance()->AvVideoResetLostPacketRate(m_handle) == 0)
        labPLR->setText(PacketLossText(0));
}

void VideoCameraInfo::on_btnCloseDlg_clicked()
{
    close();
}

void VideoCameraInfo::closeWdtSlot()
{
    close();
}

void VideoCameraInfo::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    activateWindow();
    SetDefaultButton(btnCloseDlg);
}

#include "moc_video_camera_info.cpp"
