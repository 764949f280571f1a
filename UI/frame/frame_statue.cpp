#include "frame/frame_statue.h"

#include "dialogs/pop_info.h"
#include "skin/style_sheet.h"
#include "task/multi_download_window.h"
#include "task/task_window.h"
#include "widgets/custom_btn.h"

#include "service_manager.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>

FrameStatue::FrameStatue(QWidget* parent)
    : QWidget(parent)
    , m_pAlarmBtn(new CustomBtn(this))
    , m_pAlarmPageBtn(new CustomBtn(this))
    , m_pMultiDownBtn(new CustomBtn(this))
    , m_pDownloading(new QLabel(this))
    , m_pTaskBtn(new CustomBtn(this))
    , m_pStatusGroup(new QWidget(this))
    , m_pProgress(new QProgressBar(m_pStatusGroup))
    , m_pSpeed(new QLabel(m_pStatusGroup))
    , m_pUser(new QLabel(this))
{
    setObjectName(QStringLiteral("BottomFrame"));
    setAttribute(Qt::WA_StyledBackground, true);
    setFixedHeight(40);

    // Created once with the main window; shown from the task button.
    m_pTaskWindow = new TaskWindow(this);
    m_pTaskWindow->hide();
    m_pMultiDownWindow = new MultiDownloadWindow(this);
    m_pMultiDownWindow->hide();

    m_pDownloading->setObjectName(QStringLiteral("lblDownloading"));
    m_pDownloading->hide();
    m_pDownloading->installEventFilter(this);

    m_pAlarmBtn->setObjectName(QStringLiteral("FrameAlarm"));
    m_pAlarmBtn->setToolTip(tr("Latest Alarm"));
    m_pAlarmPageBtn->setObjectName(QStringLiteral("FrameAlarmPage"));
    m_pAlarmPageBtn->setToolTip(tr("Alarm Live View"));
    m_pMultiDownBtn->setObjectName(QStringLiteral("MultiDown"));
    m_pMultiDownBtn->setToolTip(tr("Recording Download"));
    m_pTaskBtn->setObjectName(QStringLiteral("FrameTask"));
    m_pTaskBtn->setToolTip(tr("Task Management"));
    m_pStatusGroup->setObjectName(QStringLiteral("tab_DownStatus"));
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
    auto* progressLabel = new QLabel(m_pStatusGroup);
    progressLabel->setObjectName(QStringLiteral("labelDownProgress"));
    progressLabel->setTextFormat(Qt::PlainText);
    progressLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    progressLabel->setText(tr("Download Progress:"));
    group->addWidget(progressLabel);
    group->addWidget(m_pProgress);
    group->addWidget(m_pSpeed);
    group->addStretch(1);
    m_pStatusGroup->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 1, 15, 0);
    layout->addWidget(m_pAlarmBtn);
    layout->addWidget(m_pAlarmPageBtn);
    layout->addWidget(m_pMultiDownBtn);
    layout->addWidget(m_pDownloading);
    layout->addWidget(m_pTaskBtn);
    layout->addWidget(m_pStatusGroup);
    layout->addStretch(1);
    layout->addWidget(m_pUser);

    loadDownloadingMovie();

    connect(m_pTaskBtn, &QPushButton::clicked, this, &FrameStatue::showDownLoadWin_slot);
    connect(m_pMultiDownBtn, &QPushButton::clicked, this, &FrameStatue::showMultiDownLoadWin_slot);
    connect(PopInfo::GetInstance(), &PopInfo::show_task, this, &FrameStatue::OnShowTask);
    connect(m_pTaskWindow, &TaskWindow::update_status, this, &FrameStatue::OnUpdateDownloadStatus);
    connect(m_pTaskWindow, &TaskWindow::sigUpdateDownProgress, this,
            &FrameStatue::slotUpdateDownProgress);
    connect(m_pTaskWindow, &TaskWindow::sigUpdateDownSpeed, this,
            &FrameStatue::slotUpdateDownSpeed);
    m_events.Attach({EVENT_GROUP_SKIN});
}

FrameStatue::~FrameStatue()
{
    m_events.Detach();
    delete m_pMovie;
    delete m_pTaskWindow;
    delete m_pMultiDownWindow;
}

QString FrameStatue::SpeedText(int speed)
{
    const float x = float(speed) / 1000.0f;
    if (x <= 1000.0f)
        return QString::number(double(x), 'f', 2) + QStringLiteral("kbps");
    return QString::number(double(x / 1000.0f), 'f', 2) + QStringLiteral("Mbps");
}

void FrameStatue::loadDownloadingMovie()
{
    auto* movie = new QMovie(StyleSheet::GetInstance()->GetStyle(73));
    m_pDownloading->setMovie(movie);
    movie->start();
    delete m_pMovie;
    m_pMovie = movie;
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

void FrameStatue::ShowOrHide(QWidget* window)
{
    if (window->isHidden()) {
        window->show();
        window->setWindowState(Qt::WindowActive);
        emit hide_frame_pop();
    } else {
        window->hide();
    }
}

void FrameStatue::showDownLoadWin_slot()
{
    ShowOrHide(m_pTaskWindow);
}

void FrameStatue::showMultiDownLoadWin_slot()
{
    ShowOrHide(m_pMultiDownWindow);
}

bool FrameStatue::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pDownloading && event->type() == QEvent::MouseButtonPress)
        ShowOrHide(m_pTaskWindow);
    return QWidget::eventFilter(watched, event);
}

void FrameStatue::OnShowTask(int type)
{
    m_pTaskWindow->ShowTab(type);
    m_pTaskWindow->show();
    m_pTaskWindow->setWindowState(Qt::WindowActive);
    emit hide_frame_pop();
}

void FrameStatue::OnUpdateDownloadStatus()
{
    const bool active = m_pTaskWindow->HasActiveDownload();
    if (active && !m_pTaskBtn->isHidden()) {
        m_pTaskBtn->hide();
        m_pDownloading->show();
        m_pStatusGroup->show();
    } else if (!active && !m_pDownloading->isHidden()) {
        m_pTaskBtn->show();
        m_pDownloading->hide();
        m_pStatusGroup->hide();
    }
}

void FrameStatue::slotUpdateDownProgress(int done, int total)
{
    const bool half = total != 0 && double(done) / double(total) >= 0.5;
    const QColor colour(StyleSheet::GetInstance()->GetColor(half ? 76 : 75));
    QPalette palette = m_pProgress->palette();
    palette.setColor(QPalette::All, QPalette::Text, colour);
    m_pProgress->setPalette(palette);
    m_pProgress->setFormat(QStringLiteral("%1/%2").arg(done).arg(total));
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(total != 0 ? done * 100 / total : 100);
}

void FrameStatue::slotUpdateDownSpeed(int speed)
{
    m_pSpeed->setText(SpeedText(speed));
}

void FrameStatue::onEventReport(const ServiceEvent&)
{
    // The skin changed: the downloading picture follows it.
    loadDownloadingMovie();
}
