#include "frame/frame_statue.h"

#include "service_manager.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

FrameStatue::FrameStatue(QWidget* parent)
    : QWidget(parent)
    , m_pAlarmBtn(new QPushButton(this))
    , m_pAlarmPageBtn(new QPushButton(this))
    , m_pStatusGroup(new QWidget(this))
    , m_pProgress(new QProgressBar(m_pStatusGroup))
    , m_pSpeed(new QLabel(m_pStatusGroup))
    , m_pUser(new QLabel(this))
{
    setObjectName(QStringLiteral("BottomFrame"));
    setAttribute(Qt::WA_StyledBackground, true);
    setFixedHeight(40);
    m_pAlarmBtn->setObjectName(QStringLiteral("FrameAlarm"));
    m_pAlarmBtn->setToolTip(tr("Latest Alarm"));
    m_pAlarmPageBtn->setObjectName(QStringLiteral("FrameAlarmPage"));
    m_pAlarmPageBtn->setToolTip(tr("Alarm Live View"));
    m_pProgress->setObjectName(QStringLiteral("progressBar"));
    m_pProgress->setFixedSize(105, 15);
    m_pProgress->setValue(0);
    m_pSpeed->setObjectName(QStringLiteral("labelDownSpeed"));
    m_pSpeed->setAlignment(Qt::AlignCenter);
    m_pSpeed->setText(SpeedText(0));
    m_pUser->setObjectName(QStringLiteral("labelUser"));

    auto* group = new QHBoxLayout(m_pStatusGroup);
    group->setSpacing(3);
    group->setContentsMargins(0, 0, 10, 0);
    auto* progressLabel = new QLabel(tr("Download Progress:"), m_pStatusGroup);
    progressLabel->setObjectName(QStringLiteral("labelDownProgress"));
    group->addWidget(progressLabel);
    group->addWidget(m_pProgress);
    group->addWidget(m_pSpeed);
    group->addStretch(1);
    m_pStatusGroup->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 1, 15, 0);
    layout->addWidget(m_pAlarmBtn);
    layout->addWidget(m_pAlarmPageBtn);
    layout->addWidget(m_pStatusGroup);
    layout->addStretch(1);
    layout->addWidget(m_pUser);
}

QString FrameStatue::SpeedText(int speed)
{
    const float x = float(speed) / 1000.0f;
    if (x <= 1000.0f)
        return QString::number(double(x), 'f', 2) + QStringLiteral("kbps");
    return QString::number(double(x / 1000.0f), 'f', 2) + QStringLiteral("Mbps");
}

void FrameStatue::refreshUserName()
{
    CUserBean user;
    if (CServiceManager::GetInstance()->SessionQueryUserInfo(user) == 0)
        m_pUser->setText(QString::fromUtf8(user.name.c_str()));
    else
        m_pUser->clear();
}

QString FrameStatue::UserName() const
{
    return m_pUser->text();
}

void FrameStatue::slotUpdateDownProgress(int done, int total)
{
    m_pStatusGroup->setVisible(total > 0);
    m_pProgress->setMaximum(total > 0 ? total : 1);
    m_pProgress->setValue(total > 0 ? done : 1);
    m_pProgress->setFormat(QStringLiteral("%1/%2").arg(done).arg(total));
}

void FrameStatue::slotUpdateDownSpeed(int speed)
{
    m_pSpeed->setText(SpeedText(speed));
}
