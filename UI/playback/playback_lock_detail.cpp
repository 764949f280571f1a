/*
 * Shows one recording lock in a dialog and, on OK, reads the edited span and remarks back, checks
 * the span and closes as accepted. SetLockInfo has to run before exec, because it stores the
 * channel number that both time conversions use. A lock without an id stays editable, while one
 * with an id turns the dialog into a viewer with only a Close button.
 */
#include "playback/playback_lock_detail.h"

#include "ui_playback_lock_detail.h"

#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_rc.h"

#include "service_manager.h"

#include <QDateTime>

PlaybackLockDetail::PlaybackLockDetail(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::PlaybackLockDetail)
{
    ui->setupUi(this);
    SetTitle(tr("Details"));
    ui->lineEditChannel->setReadOnly(true);
    ui->oTextDescribe->SetLengthRange(kMaxRemarks, 0);
    // Connected by name in setupUi; the style sheets know the button as btnOk.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    SetDefaultButton(ui->btnOK);
}

PlaybackLockDetail::~PlaybackLockDetail()
{
    delete ui;
}

void PlaybackLockDetail::SetLockInfo(const CPlaybackLockInfo& lock)
{
    m_lock = lock;
    ui->oBeginDateTime->setDateTime(DevTimeToLocal(lock.chnId, lock.nBegin, 0));
    ui->oEndDateTime->setDateTime(DevTimeToLocal(lock.chnId, lock.nEnd, 0));
    CChannelBean channel;
    if (CServiceManager::GetInstance()->GetChnInfo(lock.chnId, channel) == 0)
        ui->lineEditChannel->setText(QString::fromStdString(channel.name));
    else
        ui->lineEditChannel->clear();
    ui->oTextDescribe->setPlainText(QString::fromStdString(lock.strRemarks));
    if (!lock.strLockId.empty()) {
        ui->oBeginDateTime->setReadOnly(true);
        ui->oEndDateTime->setReadOnly(true);
        ui->oTextDescribe->setReadOnly(true);
        ui->btnOK->hide();
        ui->btnCancel->setText(tr("Close"));
    }
}

void PlaybackLockDetail::on_btnOK_clicked()
{
    // m_lock takes the input before the checks, so after a refused OK it holds the rejected values
    // until the next OK.
    m_lock.nBegin = LocalToDevTime(m_lock.chnId, ui->oBeginDateTime->dateTime(), 0);
    m_lock.nEnd = LocalToDevTime(m_lock.chnId, ui->oEndDateTime->dateTime(), 0);
    m_lock.strRemarks = ui->oTextDescribe->toPlainText().toStdString();
    // Widened before the subtraction so that the difference cannot overflow. From 1000 to 1009
    // gives 9 and the minimum-length message, 1010 passes, and an end before the begin gets the
    // start-time message because that test comes first.
    const qint64 d = qint64(m_lock.nEnd) - m_lock.nBegin;
    QString error;
    if (d <= 0)
        error = tr("The start time should be earlier than the end time.");
    else if (d > kMaxSeconds)
        error = tr("A maximum of 24 hours is allowed.");
    else if (d < kMinSeconds)
        error = tr("The minimum recording length is 10 seconds.");
    if (!error.isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, error));
        return;
    }
    accept();
}

void PlaybackLockDetail::on_btnCancel_clicked()
{
    reject();
}

#include "moc_playback_lock_detail.cpp"
