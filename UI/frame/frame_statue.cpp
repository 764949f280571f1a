/*
 * Keeps the task button and the animated download indicator as two faces of one state, switched by
 * signals from the task window, which also feeds the progress and speed texts. Button clicks,
 * presses on the indicator and requests from PopInfo lead to one of two owned windows being shown
 * or hidden, and showing one emits hide_frame_pop. Flags that arrive before the recording download
 * window exists are held in members and replayed when it is built.
 */
#include "frame/frame_statue.h"

#include "common/window_placement.h"
#include "dialogs/pop_info.h"
#include "dialogs/progress_bar_dialog.h"
#include "skin/style_sheet.h"
#include "task/multi_download_window.h"
#include "task/task_window.h"
#include "ui_frame_statue.h"
#include "widgets/custom_btn.h"
#include "widgets/label_movie.h"

#include "service_manager.h"

#include <QEvent>
#include <QLabel>
#include <QMovie>

FrameStatue::FrameStatue(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FrameStatue)
{
    ui->setupUi(this);
    // A QWidget subclass does not paint a style sheet background by itself; this attribute turns
    // that on.
    setAttribute(Qt::WA_StyledBackground, true);

    // Created once with the main window; shown from the task button. The
    // recording download window waits for its button: most sessions never
    // open it, and it is a heavy window to make at every login.
    m_pTaskWindow = new TaskWindow(this);
    m_pTaskWindow->hide();

    // The idle state: indicator and progress panel hidden, task button left alone.
    // OnUpdateDownloadStatus reads these hidden flags to tell which face is up, so they must start
    // in step.
    ui->lblDownloading->hide();
    // A QLabel has no clicked signal, so eventFilter picks up the mouse press instead.
    ui->lblDownloading->installEventFilter(this);
    ui->labelDownProgress->setText(tr("Download Progress:"));
    ui->labelDownSpeed->setText(SpeedText(0));
    ui->tab_DownStatus->hide();

    loadDownloadingMovie();
    refreshUserName();

    // The skin's rules select these names.
    ui->formStatueFrame->setObjectName(QStringLiteral("FrameStatus"));
    ui->alarmBtn->setObjectName(QStringLiteral("FrameAlarm"));
    ui->alarmBtn->setToolTip(tr("Latest Alarm"));
    ui->btnAlarmPage->setObjectName(QStringLiteral("FrameAlarmPage"));
    ui->btnAlarmPage->setToolTip(tr("Alarm Live View"));
    ui->multiDownBtn->setObjectName(QStringLiteral("MultiDown"));
    ui->multiDownBtn->setToolTip(tr("Recording Download"));
    ui->downBtn->setObjectName(QStringLiteral("FrameTask"));
    ui->downBtn->setToolTip(tr("Task Management"));

    connect(ui->downBtn, &QPushButton::clicked, this, &FrameStatue::showDownLoadWin_slot);
    connect(ui->multiDownBtn, &QPushButton::clicked, this, &FrameStatue::showMultiDownLoadWin_slot);
    connect(PopInfo::GetInstance(), &PopInfo::show_task, this, &FrameStatue::OnShowTask);
    connect(m_pTaskWindow, &TaskWindow::update_status, this, &FrameStatue::OnUpdateDownloadStatus);
    connect(m_pTaskWindow, &TaskWindow::sigUpdateDownProgress, this,
            &FrameStatue::slotUpdateDownProgress);
    connect(m_pTaskWindow, &TaskWindow::sigUpdateDownSpeed, this,
            &FrameStatue::slotUpdateDownSpeed);
    // Attached last, when the label and movie that onEventReport works on are already there.
    m_events.Attach({EVENT_GROUP_SKIN});
}

FrameStatue::~FrameStatue()
{
    // Detached first, so that no skin event arrives while the members are being freed. The windows
    // are children of this widget, but deleting a child takes it off its parent's list, so it is
    // not freed twice. The recording window may still be null, which delete accepts.
    m_events.Detach();
    delete m_pMovie;
    delete m_pTaskWindow;
    delete m_pMultiDownWindow;
    // Frees only the struct of pointers; the widgets in it are children and go with the QWidget
    // base.
    delete ui;
}

QPushButton* FrameStatue::AlarmButton() const
{
    return ui->alarmBtn;
}

QPushButton* FrameStatue::AlarmPageButton() const
{
    return ui->btnAlarmPage;
}

QPushButton* FrameStatue::TaskButton() const
{
    return ui->downBtn;
}

QPushButton* FrameStatue::MultiDownButton() const
{
    return ui->multiDownBtn;
}

QLabel* FrameStatue::DownloadIndicator() const
{
    return ui->lblDownloading;
}

QWidget* FrameStatue::DownloadStatus() const
{
    return ui->tab_DownStatus;
}

CustomProgressBar* FrameStatue::DownloadProgress() const
{
    return ui->progressBar;
}

QLabel* FrameStatue::DownloadSpeed() const
{
    return ui->labelDownSpeed;
}

QString FrameStatue::SpeedText(int speed)
{
    // 0 gives "0.00kbps" and 1000000 still gives "1000.00kbps", as the limit itself belongs to the
    // smaller unit; 2500000 gives x = 2500 and so "2.50Mbps".
    const float x = float(speed) / 1000.0f;
    if (x <= 1000.0f)
        return QString::number(double(x), 'f', 2) + QStringLiteral("kbps");
    return QString::number(double(x / 1000.0f), 'f', 2) + QStringLiteral("Mbps");
}

void FrameStatue::loadDownloadingMovie()
{
    auto* movie = new QMovie(StyleSheet::GetInstance()->GetStyle(StyleId::GIF_DOWNLOADING));
    // Shown only while something downloads.
    PlayWhileVisible(ui->lblDownloading, movie);
    // Freed only after the label has been handed the new movie. On the first call, from the
    // constructor, the member is null and nothing is freed.
    delete m_pMovie;
    m_pMovie = movie;
}

void FrameStatue::refreshUserName()
{
    CUserBean user;
    // 0 means the query succeeded. On failure the label is emptied, so the name of an earlier user
    // does not stay on screen.
    if (CServiceManager::GetInstance()->SessionQueryUserInfo(user) == 0)
        ui->user->setText(QString::fromUtf8(user.name.c_str()));
    else
        ui->user->clear();
}

QString FrameStatue::UserName() const
{
    return ui->user->text();
}

void FrameStatue::ShowOrHide(QWidget* window)
{
    // isHidden is false for a minimised window too, so the first click on its button hides it and
    // the next one brings it back.
    if (window->isHidden()) {
        WindowPlacement::CentreOnFirstShow(window, this);
        window->show();
        // Replaces the whole window state, so a minimised or maximised window comes back at its
        // normal size as well as active.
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
    ShowOrHide(MultiDownload());
}

MultiDownloadWindow* FrameStatue::MultiDownload()
{
    if (m_pMultiDownWindow)
        return m_pMultiDownWindow;
    m_pMultiDownWindow = new MultiDownloadWindow(this);
    m_pMultiDownWindow->hide();
    // Replays the flags received before the window existed. With -1 no flag has come yet and the
    // window keeps its own default.
    if (m_collectPanelShown >= 0)
        m_pMultiDownWindow->OnHideShowCollectPanel(m_collectPanelShown == 1);
    if (m_collectColumnShown >= 0)
        m_pMultiDownWindow->OnShowColFlag(m_collectColumnShown == 1);
    return m_pMultiDownWindow;
}

void FrameStatue::OnHideShowCollectPanel(bool show)
{
    // Stored even when the window exists; without a window, the stored value is what MultiDownload
    // passes on later.
    m_collectPanelShown = show ? 1 : 0;
    if (m_pMultiDownWindow)
        m_pMultiDownWindow->OnHideShowCollectPanel(show);
}

void FrameStatue::OnShowColFlag(bool show)
{
    m_collectColumnShown = show ? 1 : 0;
    if (m_pMultiDownWindow)
        m_pMultiDownWindow->OnShowColFlag(show);
}

bool FrameStatue::eventFilter(QObject* watched, QEvent* event)
{
    // The press toggles the task window just as the button hidden behind the indicator would. The
    // event is then passed on, not swallowed, so the label still handles it.
    if (watched == ui->lblDownloading && event->type() == QEvent::MouseButtonPress)
        ShowOrHide(m_pTaskWindow);
    return QWidget::eventFilter(watched, event);
}

void FrameStatue::OnShowTask(int type)
{
    // Unlike ShowOrHide this never hides: a request for a tab must leave the window open even if
    // it was already showing.
    m_pTaskWindow->ShowTab(type);
    WindowPlacement::CentreOnFirstShow(m_pTaskWindow, this);
    m_pTaskWindow->show();
    m_pTaskWindow->setWindowState(Qt::WindowActive);
    emit hide_frame_pop();
}

void FrameStatue::OnUpdateDownloadStatus()
{
    const bool active = m_pTaskWindow->HasActiveDownload();
    // Acts only on a change of state, so repeated reports during a download cost nothing. isHidden
    // tells whether the widget itself was hidden, which stays right while the main window is not
    // on screen; isVisible would not.
    if (active && !ui->downBtn->isHidden()) {
        ui->downBtn->hide();
        ui->lblDownloading->show();
        ui->tab_DownStatus->show();
        // Showing the bar resets its text colour.
        ApplyProgressColour();
    } else if (!active && !ui->lblDownloading->isHidden()) {
        ui->downBtn->show();
        ui->lblDownloading->hide();
        ui->tab_DownStatus->hide();
    }
}

void FrameStatue::slotUpdateDownProgress(int done, int total)
{
    // The zero test guards the division. With 1 of 4 the ratio is 0.25 and colour 75 is kept; 2 of
    // 4 reaches 0.5 and picks 76. The index is a member because OnUpdateDownloadStatus applies it
    // again later.
    const bool half = total != 0 && double(done) / double(total) >= 0.5;
    m_nProgressColour = half ? 76 : 75;
    CustomProgressBar* bar = ui->progressBar;
    bar->setFormat(QStringLiteral("%1/%2").arg(done).arg(total));
    bar->setRange(0, 100);
    // A whole percentage, rounded down: 2 of 3 gives 66. With a total of 0 the bar is shown full,
    // under the text "0/0".
    bar->setValue(total != 0 ? done * 100 / total : 100);
    // After the value: the bar's own colour rule runs on every value change and
    // would put its midpoint rule over the one of the download count.
    ApplyProgressColour();
}

void FrameStatue::ApplyProgressColour()
{
    const QColor colour(StyleSheet::GetInstance()->GetColor(m_nProgressColour));
    // Works on a copy of the bar's palette and changes the text role alone, so its other colours
    // stay as they are.
    QPalette palette = ui->progressBar->palette();
    palette.setColor(QPalette::All, QPalette::Text, colour);
    ui->progressBar->setPalette(palette);
}

void FrameStatue::slotUpdateDownSpeed(int speed)
{
    ui->labelDownSpeed->setText(SpeedText(speed));
}

// The event goes unread because m_events is set up for SKIN_CHANGED alone.
void FrameStatue::onEventReport(const ServiceEvent&)
{
    // The skin changed: the downloading picture follows it.
    loadDownloadingMovie();
}

#include "moc_frame_statue.cpp"
