#include "wall/decoder_chn_config.h"

#include "common/client_log.h"
#include "skin/txt_rc.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"

#include "service_manager.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

#include <vector>

namespace {

// Not translated: the formats are named the same in every language.
const char* const kVideoFmtTexts[] = {
    "720*486/30Hz",          "720*576/25Hz",          "1024*768/60Hz",
    "1280*720/24Hz",         "1280*720/25Hz",         "1280*720/30Hz",
    "1280*720/50Hz",         "1280*720/60Hz",         "1280*1024/60Hz",
    "1366*768/60Hz",         "1400*1050/60Hz",        "1440*900/60Hz",
    "1600*1200/60Hz",        "1920*1080/24Hz(1080P)", "1920*1080/25Hz(1080P)",
    "1920*1080/30Hz(1080P)", "1920*1080/48Hz(1080I)", "1920*1080/50Hz(1080I)",
    "1920*1080/50Hz(1080P)", "1920*1080/60Hz(1080I)", "1920*1080/60Hz(1080P)",
    "1920*1200/60Hz",        "2048*1536/60Hz",        "2560*1600/60Hz",
    "2560*1440/60Hz",        "3840*2160/30Hz",        "3840*2160/60Hz",
};

} // namespace

QString VideoFmtToText(int fmt)
{
    if (fmt < 0 || fmt >= int(sizeof(kVideoFmtTexts) / sizeof(kVideoFmtTexts[0]))) {
        UiLog(3, "UI/decoder_chnconfig", __LINE__,
              QStringLiteral("Invalid video fmt [%1]").arg(fmt));
        return QString();
    }
    return QLatin1String(kVideoFmtTexts[fmt]);
}

DecoderChnConfig::DecoderChnConfig(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("DecoderChnConfig"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(440, 272);
    setWindowTitle(tr("Video Wall Resolution"));
    SetTitle(tr("Video Wall Resolution"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(11, 45, 11, 11);
    auto* form = new QFormLayout;
    form->setHorizontalSpacing(31);
    form->setContentsMargins(40, 0, 60, 0);
    decoder = new QLineEdit(this);
    decoder->setObjectName(QStringLiteral("decoder"));
    decoder->setReadOnly(true);
    channel = new QLineEdit(this);
    channel->setObjectName(QStringLiteral("channel"));
    channel->setReadOnly(true);
    cbxReso = new CustomBaseComboBox(this);
    cbxReso->setObjectName(QStringLiteral("cbxReso"));
    cbxReso->setView(new QListView(cbxReso));
    form->addRow(new QLabel(tr("Decoder"), this), decoder);
    form->addRow(new QLabel(tr("Channel"), this), channel);
    form->addRow(new QLabel(tr("Resolution"), this), cbxReso);
    outer->addStretch();
    outer->addLayout(form);
    outer->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    btnOK = new CustomMainBtn(this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setText(tr("OK"));
    btnCancel = new CustomComBtn(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    outer->addLayout(buttons);
    SetDefaultButton(btnOK);
    connect(btnOK, &QPushButton::clicked, this, &DecoderChnConfig::on_btnOK_clicked);
    connect(btnCancel, &QPushButton::clicked, this, &DecoderChnConfig::on_btnCancel_clicked);
}

void DecoderChnConfig::InitChannel(CHN_ID chn, int fmt)
{
    CServiceManager* svc = CServiceManager::GetInstance();
    CChannelBean bean;
    bean.type = CHANNEL_TYPE_DECODER;
    if (svc->GetChnInfo(chn, bean) != 0)
        return;
    CDeviceBean dev;
    svc->DevGetElement(bean.deviceId, dev);
    decoder->setText(QString::fromStdString(dev.name));
    channel->setText(QString::fromStdString(bean.name));
    cbxReso->clear();
    std::vector<int> fmts(bean.videoFmts.begin(), bean.videoFmts.end());
    std::stable_sort(fmts.begin(), fmts.end());
    for (int f : fmts)
        cbxReso->addItem(VideoFmtToText(f), f);
    cbxReso->setCurrentIndex(cbxReso->findData(fmt));
    m_fmt = fmt;
}

void DecoderChnConfig::on_btnOK_clicked()
{
    m_fmt = cbxReso->currentData().toInt();
    accept();
}

void DecoderChnConfig::on_btnCancel_clicked()
{
    reject();
}

#include "moc_decoder_chn_config.cpp"
