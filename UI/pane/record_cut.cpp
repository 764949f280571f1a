/*
 * Builds the clip form, fills it from the channel and the clipped stretch, and turns OK into a
 * download call. Times come in as device times, are shown as local times, and are converted back
 * when OK is pressed. The stored record settings are read while the dialog is built and written
 * back with the chosen speed after the download call, so a refused clip leaves them alone. A
 * refusal shows a pop-up and keeps the dialog open.
 */
#include "pane/record_cut.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_datetime_edit.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Refusal code of a channel the user may not download from.
constexpr int kNoDownloadRight = 2025;

void Pop(int kind, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(kind, text));
}

} // namespace

RecordCut::RecordCut(CHN_ID channel, N_TIME_T begin, N_TIME_T end, int source, int recordType,
                     QWidget* parent)
    : DialogEx(parent)
    , m_channel(channel)
    , m_source(source)
    , m_recordType(recordType)
{
    setObjectName(QStringLiteral("RecordCut"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    SetTitle(tr("Clip"));
    setWindowTitle(tr("Clip"));
    resize(351, 249);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(15, 40, 15, 10);
    auto* form = new QFormLayout;
    form->setVerticalSpacing(10);
    form->setHorizontalSpacing(12);
    oCameraName = new QLineEdit(this);
    oCameraName->setObjectName(QStringLiteral("oCameraName"));
    oCameraName->setReadOnly(true);
    oCameraName->setEnabled(false);
    oStartTime = new CustomDateTimeEdit(this);
    oStartTime->setObjectName(QStringLiteral("oStartTime"));
    oEndTime = new CustomDateTimeEdit(this);
    oEndTime->setObjectName(QStringLiteral("oEndTime"));
    for (QWidget* w : {static_cast<QWidget*>(oCameraName), static_cast<QWidget*>(oStartTime),
                       static_cast<QWidget*>(oEndTime)})
        w->setMinimumWidth(200);
    auto* speeds = new QHBoxLayout;
    speeds->setSpacing(5);
    // All three buttons share the dialog as parent, so Qt lets no two of them be checked together.
    oInstant = new QRadioButton(tr("Top"), this);
    oInstant->setObjectName(QStringLiteral("oInstant"));
    oHigh = new QRadioButton(tr("High"), this);
    oHigh->setObjectName(QStringLiteral("oHigh"));
    oLow = new QRadioButton(tr("Normal"), this);
    oLow->setObjectName(QStringLiteral("oLow"));
    speeds->addWidget(oInstant);
    speeds->addWidget(oHigh);
    speeds->addWidget(oLow);
    speeds->addStretch(1);
    form->addRow(tr("Video Channel"), oCameraName);
    form->addRow(tr("Start Time"), oStartTime);
    form->addRow(tr("End Time"), oEndTime);
    form->addRow(tr("Download Speed"), speeds);
    outer->addLayout(form);
    outer->addStretch(1);
    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* buttons = new QHBoxLayout(bottom);
    buttons->addStretch(1);
    btnDownloadCut = new CustomMainBtn(bottom);
    btnDownloadCut->setObjectName(QStringLiteral("btnDownloadCut"));
    btnDownloadCut->setText(tr("OK"));
    btnCancel = new CustomComBtn(bottom);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setText(tr("Cancel"));
    buttons->addWidget(btnDownloadCut);
    buttons->addWidget(btnCancel);
    outer->addWidget(bottom);

    CChannelBean bean;
    // Where the channel cannot be read the name stays blank, and the dialog opens all the same.
    if (CServiceManager::GetInstance()->GetChnInfo(channel, bean) == 0)
        oCameraName->setText(QString::fromStdString(bean.name));

    for (CustomDateTimeEdit* e : {oStartTime, oEndTime}) {
        e->setDisplayFormat(QStringLiteral("yyyy/M/d HH:mm:ss"));
        e->LimitDateRange(true);
        e->SetCalendarType(2);
    }
    oStartTime->setDateTime(DevTimeToLocal(channel, int(begin), 0));
    oEndTime->setDateTime(DevTimeToLocal(channel, int(end), 0));

    SetDefaultButton(btnDownloadCut);
    btnDownloadCut->setFocus();
    connect(btnDownloadCut, &QPushButton::clicked, this, &RecordCut::onBtnOkClicked);
    connect(btnCancel, &QPushButton::clicked, this, &RecordCut::onBtnCancelClicked);

    // Set here so that OK has something to call from the start; SetStarter replaces it afterwards.
    m_starter = [](CHN_ID chn, int src, int type, int b, int e, int speed) {
        return CServiceManager::GetInstance()->AvRecordStartDownload(
            chn, tagRecordSrc(src), tagRecordType(type), b, e, tagDownloadSpeed(speed));
    };
    // Needs the radio buttons to exist, as it checks one of them.
    LoadSpeed();
}

RecordCut::~RecordCut() = default;

void RecordCut::SetTimeEditable(bool editable)
{
    oStartTime->setEnabled(editable);
    oEndTime->setEnabled(editable);
}

void RecordCut::LoadSpeed()
{
    const int code = CServiceManager::GetInstance()->GetSysConfig(SysConfigId::RECORD, &m_param);
    // Remembered for SaveSpeed, which writes back only a record that was read.
    m_paramRead = code == 0;
    if (!m_paramRead)
        Pop(0, TxtErrCode::GetInstance()->GetErrText(code));
    // Hidden, yet a stored 2 still checks it, so OK passes 2 on again unless the operator picks
    // another speed.
    oInstant->hide();
    // 0 is oLow, 2 is oInstant, and 1 or any other value falls to oHigh; onBtnOkClicked maps the
    // buttons back the same way.
    if (m_param.downloadSpeed == 0)
        oLow->setChecked(true);
    else if (m_param.downloadSpeed == 2)
        oInstant->setChecked(true);
    else
        oHigh->setChecked(true);
}

void RecordCut::SaveSpeed(int speed)
{
    // A record that could not be read is not written back: its other
    // settings would be replaced by defaults.
    if (!m_paramRead)
        return;
    // Only this field changes; the rest of the record goes back as it was read.
    m_param.downloadSpeed = speed;
    const int code = CServiceManager::GetInstance()->SetSysConfig(SysConfigId::RECORD, &m_param);
    if (code != 0)
        Pop(0, TxtErrCode::GetInstance()->GetErrText(code));
}

void RecordCut::onBtnOkClicked()
{
    const int speed = oLow->isChecked() ? 0 : (oInstant->isChecked() ? 2 : 1);
    const int begin = LocalToDevTime(m_channel, oStartTime->dateTime(), 0);
    const int end = LocalToDevTime(m_channel, oEndTime->dateTime(), 0);
    // Compared as device times and before anything is started; equal times are refused too, as the
    // clip would have no length.
    if (begin >= end) {
        Pop(1, tr("The start time should be earlier than the end time."));
        return;
    }
    // kDownloadRight is bit 4, value 16: rights of 48 pass, rights of 15 are refused. When the
    // channel cannot be read, the check is passed over and the task is started.
    CChannelBean bean;
    if (CServiceManager::GetInstance()->GetChnInfo(m_channel, bean) == 0
        && !(bean.rights & kDownloadRight)) {
        Pop(0, TxtErrCode::GetInstance()->GetErrText(kNoDownloadRight));
        return;
    }
    m_starter(m_channel, m_source, m_recordType, begin, end, speed);
    SaveSpeed(speed);
    accept();
}

void RecordCut::onBtnCancelClicked()
{
    reject();
}

#include "moc_record_cut.cpp"
