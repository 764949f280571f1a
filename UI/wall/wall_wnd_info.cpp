#include "wall/wall_wnd_info.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "wall/wall_cells.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"

#include "service_manager.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>

WallWndInfo::WallWndInfo(qint64 wallId, const CVideoWallSceneSubWndInfo& pane,
                         const CVideoWallWndDeCodeInfo& info, const CVideoWallSceneWndInfo& window,
                         long long patrolId, QWidget* parent)
    : DialogEx(parent)
    , m_wallId(wallId)
    , m_pane(pane)
    , m_window(window)
    , m_info(info)
{
    setObjectName(QStringLiteral("WallWndInfo"));
    resize(600, 482);
    setWindowTitle(tr("Window Info"));
    SetTitle(tr("Window Info"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, kTitleHeight + 10, 0, 0);

    auto title = [&](QWidget* parent, const char* name, const QString& text) {
        auto* l = new QLabel(text, parent);
        l->setProperty("labelName", QLatin1String(name));
        l->setObjectName(QStringLiteral("LabWndInfoTitle"));
        return l;
    };
    auto value = [&](QWidget* parent, const char* name) {
        auto* l = new QLabel(parent);
        l->setObjectName(QStringLiteral("LabWndInfo"));
        m_values.insert(QLatin1String(name), l);
        return l;
    };

    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("frameTop"));
    auto* topBox = new QVBoxLayout(top);
    topBox->setContentsMargins(30, 0, 30, 0);
    auto row = [&](const char* titleName, const QString& text, QWidget* valueWidget) {
        auto* line = new QHBoxLayout;
        line->addWidget(title(top, titleName, text), 1);
        line->addWidget(valueWidget, 3);
        topBox->addLayout(line);
        return line;
    };
    row("lWindowIDTitle", tr("Window ID"), value(top, "lWindowID"));
    auto* splitCell = new QWidget(top);
    auto* splitBox = new QHBoxLayout(splitCell);
    splitBox->setContentsMargins(0, 0, 0, 0);
    comboBox = new CustomBaseComboBox(splitCell);
    comboBox->setObjectName(QStringLiteral("combPublic"));
    comboBox->setView(new QListView(comboBox));
    splitBox->addWidget(comboBox);
    splitBox->addWidget(value(splitCell, "lScreenID"));
    splitBox->addStretch(1);
    row("lScreenIDTitle", tr("Split ID"), splitCell);
    row("lTaskIDTitle", tr("Task ID"), value(top, "lTaskID"));
    row("lStreamStatusTitle", tr("Stream Status"), value(top, "lStreamStatus"));
    outer->addWidget(top);

    auto grid = [&](const char* name, const QList<std::pair<QString, const char*>>& cells) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("BottomFrame"));
        frame->setProperty("frameName", QLatin1String(name));
        auto* g = new QGridLayout(frame);
        g->setContentsMargins(30, 10, 30, 0);
        for (int i = 0; i < cells.size(); ++i) {
            const int r = i / 2;
            const int c = (i % 2) * 2;
            const QByteArray titleName = QByteArray(cells[i].second) + "Title";
            g->addWidget(title(frame, titleName.constData(), cells[i].first), r, c);
            g->addWidget(value(frame, cells[i].second), r, c + 1);
        }
        outer->addWidget(frame);
    };
    grid("frameCentre", {{tr("Stream Source"), "lStreamSource"},
                         {tr("Transmission Protocol"), "lTransmissionPro"},
                         {tr("Source Port"), "lSourcePort"},
                         {tr("Destination Port"), "lDestinationPort"},
                         {tr("Encoding Device"), "lEnCodeDevice"},
                         {tr("Decoding Device"), "lDeCodeDevice"},
                         {tr("Encoding Channel"), "lEnCodeChannel"}});
    grid("frameBottom", {{tr("Audio"), "lAudio"},
                         {tr("Resolution"), "lResolution"},
                         {tr("Video"), "lVideo"},
                         {tr("Frame Rate"), "lFrameRate"},
                         {tr("Stream"), "lStreamType"},
                         {tr("Camera Packet Loss Rate"), "lPacketLossRate"}});

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* bottomBox = new QHBoxLayout(bottom);
    bottomBox->setContentsMargins(0, 10, 15, 10);
    bottomBox->addStretch(1);
    btnRefresh = new CustomMainBtn(bottom);
    btnRefresh->setObjectName(QStringLiteral("btnRefresh"));
    btnRefresh->setText(tr("Refresh"));
    bottomBox->addWidget(btnRefresh);
    outer->addWidget(bottom);
    SetResizable(false);
    SetDefaultButton(btnRefresh);

    const int panes = WallPaneCells(m_window.nLayout).cells.size();
    for (int i = 1; i <= panes; ++i)
        comboBox->addItem(QString::number(i));
    if (patrolId > 0) {
        comboBox->setCurrentIndex(0);
        m_values.value(QStringLiteral("lScreenID"))->hide();
    } else {
        comboBox->hide();
    }
    ShowInfo(m_info);
    connect(btnRefresh, &QPushButton::clicked, this, &WallWndInfo::OnRefresh);
    connect(comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &WallWndInfo::OnCurIndexChanged);
}

void WallWndInfo::ShowInfo(const CVideoWallWndDeCodeInfo& info)
{
    auto set = [&](const char* name, const QString& text) {
        if (QLabel* l = m_values.value(QLatin1String(name)))
            l->setText(text);
    };
    set("lWindowID", QString::number(info.nWndId != -1 ? info.nWndId : m_window.nWndId));
    set("lScreenID", QString::number(info.nSplitId != -1 ? info.nSplitId : m_pane.nSubWndId));
    if (m_pane.nPlayType == 0) {
        set("lStreamStatus", tr("No Stream"));
        return;
    }
    auto text = [](const std::string& s) { return QString::fromStdString(s); };
    set("lStreamSource", text(info.strStreamSrc));
    set("lDeCodeDevice", text(info.strDecodeDev));
    set("lAudio", text(info.strAudio));
    set("lVideo", text(info.strVideo));
    set("lStreamType", text(info.strStreamType));
    set("lEnCodeChannel", text(info.strEncodeChn));
    set("lEnCodeDevice", text(info.strEncodeDev));
    set("lTransmissionPro", text(info.strProtocol));
    set("lDestinationPort", QString::number(info.nDstPort));
    if (info.nTaskId != -1)
        set("lTaskID", QStringLiteral("0x%1").arg(static_cast<quint32>(info.nTaskId), 8, 16,
                                                  QLatin1Char('0')));
    if (info.nFrameRate != -1)
        set("lFrameRate", QString::number(info.nFrameRate));
    if (int(info.fPacketLossRate) != -1)
        set("lPacketLossRate", QString::number(double(info.fPacketLossRate), 'f', 2) + "%");
    if (info.nSrcPort != -1)
        set("lSourcePort", QString::number(info.nSrcPort));
    if (info.nWidth != -1 && info.nHeight != -1)
        set("lResolution", QStringLiteral("%1X%2").arg(info.nWidth).arg(info.nHeight));
    const QStringList states = {tr("No Stream"),    tr("Established"),
                                tr("Establishing"), tr("Reestablishing"),
                                tr("Failed"),       tr("Insufficient decoding capacity")};
    set("lStreamStatus", states.value(info.nStreamStatus));
}

void WallWndInfo::Query(int paneIndex)
{
    CVideoWallWndDeCodeInfo info;
    const int rc = CServiceManager::GetInstance()->VideoWallGetWndDecodeInfo(
        m_wallId, m_window.nWndId, paneIndex, info);
    if (rc != 0) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, TxtErrCode::GetInstance()->GetErrText(rc)));
        return;
    }
    for (QLabel* l : qAsConst(m_values))
        l->clear();
    m_info = info;
    ShowInfo(m_info);
}

void WallWndInfo::OnRefresh()
{
    Query(comboBox->isVisibleTo(this) ? comboBox->currentIndex() : m_pane.nSubWndId);
}

void WallWndInfo::OnCurIndexChanged(int index)
{
    Query(index);
}

#include "moc_wall_wnd_info.cpp"
