#include "pop_info.h"

#include "ui_pop_info.h"

#include "common/client_log.h"
#include "common/clock_timer.h"
#include "skin/txt_err_code.h"
#include "widgets/custom_height_label.h"

#include "common_util.h"

#include <QCursor>
#include <QScreen>

namespace {

PopInfo* g_popInfo = nullptr;
PopInfo::FaceCardFactory g_createFaceCard = nullptr;
PopInfo::FaceCardFiller g_fillFaceCard = nullptr;

const char* const kAlarmIcon =
    "QPushButton{background-image: url(:/piccommon/status/msg_alarm.png);border: 0px;}";
const char* const kInfoIcon =
    "QPushButton{background-image: url(:/piccommon/status/msg_info.png);border: 0px;}";

} // namespace

PopInfo* PopInfo::GetInstance()
{
    if (!g_popInfo)
        g_popInfo = new PopInfo;
    return g_popInfo;
}

void PopInfo::Release()
{
    delete g_popInfo;
    g_popInfo = nullptr;
}

void PopInfo::SetFaceCardFactory(FaceCardFactory create, FaceCardFiller fill)
{
    g_createFaceCard = create;
    g_fillFaceCard = fill;
}

PopInfo::PopInfo()
    : QDialog(nullptr)
    , ui(new Ui::PopInfo)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("PopInfo"));
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint
                   | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setModal(false);
    setFixedSize(324, 190);
    ui->InfoBody->setObjectName(QStringLiteral("InfoBodyFrame"));
    ui->btnClose->setObjectName(QStringLiteral("ModuleClose"));
    ui->time->setObjectName(QStringLiteral("Infolabel"));

    if (g_createFaceCard && g_fillFaceCard) {
        faceCard = g_createFaceCard(ui->InfoBody);
        faceCard->setObjectName(QStringLiteral("widgetFace"));
        ui->middleLayout->addWidget(faceCard);
        faceCard->hide();
    }

    hideTimer = new ClockTimer(this);
    hideTimer->setInterval(3000);
    hideTimer->setSingleShot(false);
    connect(hideTimer, &ClockTimer::timeout, this, &PopInfo::OnTimeout);

    frameWaitTimer = new ClockTimer(this);
    frameWaitTimer->setInterval(200);
    connect(frameWaitTimer, &ClockTimer::timeout, this, &PopInfo::OnCheckMainFrame);
}

PopInfo::~PopInfo()
{
    if (g_popInfo == this)
        g_popInfo = nullptr;
    delete ui;
}

void PopInfo::SetTickInterval(int ms)
{
    hideTimer->setInterval(ms);
}

int PopInfo::TickInterval() const
{
    return hideTimer->interval();
}

CustomHeightLabel* PopInfo::MessageLabel() const
{
    return ui->Infolabel;
}
QLabel* PopInfo::TimeLabel() const
{
    return ui->time;
}
QPushButton* PopInfo::IconButton() const
{
    return ui->icon;
}
QPushButton* PopInfo::NextButton() const
{
    return ui->btnNext;
}
QPushButton* PopInfo::OpenButton() const
{
    return ui->btnOpen;
}
QPushButton* PopInfo::HistoryButton() const
{
    return ui->btnHistory;
}
QPushButton* PopInfo::CloseButton() const
{
    return ui->btnClose;
}
QFrame* PopInfo::NormalFrame() const
{
    return ui->NormalFrame;
}
QFrame* PopInfo::StatusFrame() const
{
    return ui->StatusFrame;
}
QWidget* PopInfo::FaceCard() const
{
    return faceCard;
}

void PopInfo::RegisterMainFrame(QWidget* frame, int screenWidth)
{
    pMainFrame = frame;
    nScreenWidth = screenWidth;
    OnCheckMainFrame();
}

void PopInfo::Enqueue(const PopMsg& msg)
{
    msgQueue.append(msg);
    while (msgQueue.size() > kMaxQueued) {
        PopMsg unseen = msgQueue.takeFirst();
        emit already_show_msg(unseen);
    }
}

void PopInfo::ShowMsg(const PopMsg& msg)
{
    if (!pMainFrame) {
        // Kept, not dropped: messages of the start-up reach the operator once
        // the main window is there.
        if (!frameWaitTimer->isActive()) {
            UiLog(4, "UI/pop_info", __LINE__, QStringLiteral("pMainFrame is null"));
            frameWaitTimer->start();
        }
        Enqueue(msg);
        return;
    }
    Enqueue(msg);
    if (!isHidden()) {
        ui->btnNext->setEnabled(true);
        return;
    }
    Open();
}

void PopInfo::OnCheckMainFrame()
{
    if (!pMainFrame)
        return;
    frameWaitTimer->stop();
    if (isHidden() && !msgQueue.isEmpty())
        Open();
}

void PopInfo::Open()
{
    const PopMsg& first = msgQueue.first();
    if (faceCard)
        faceCard->hide();
    ui->NormalFrame->show();
    ui->StatusFrame->show();
    setMinimumSize(327, 180);
    setMaximumSize(327, 190);
    ui->InfoBody->setMinimumSize(324, 171);
    ui->InfoBody->layout()->setContentsMargins(9, 9, 9, 9);
    if (first.type == 4 && faceCard) {
        setMinimumSize(267, 220);
        setMaximumSize(267, 220);
        ui->InfoBody->setMinimumSize(267, 220);
        g_fillFaceCard(faceCard, first.record);
        faceCard->show();
        ui->NormalFrame->hide();
        ui->StatusFrame->hide();
    }
    resize(maximumSize());

    QRect a;
    if (QScreen* screen = pMainFrame->screen())
        a = screen->availableGeometry();
    int right = a.right();
    if (nScreenWidth < QCursor::pos().x() && a.left() == 0)
        right = a.right() + nScreenWidth;
    move(right - width() + 1, a.bottom() - height() + 1);

    show();
    hideTimer->start();
    OnTimeout();
    repaint();
}

void PopInfo::OnTimeout()
{
    if (msgQueue.isEmpty()) {
        hide();
        hideTimer->stop();
        return;
    }
    PopMsg msg = msgQueue.takeFirst();
    // Whole lines only: a longer text ends in an ellipsis and shows whole as tool tip.
    ui->Infolabel->SetFittedText(msg.text);
    ui->time->setText(msg.time);
    ui->btnNext->setEnabled(!msgQueue.isEmpty());
    ui->icon->setStyleSheet(QLatin1String(msg.type == 0 ? kAlarmIcon : kInfoIcon));
    if (msg.type == 2 || msg.type == 3) {
        ui->btnOpen->setText(msg.type == 2 ? tr("Open Folder") : tr("View Task"));
        ui->btnOpen->show();
        secondText = msg.folder;
        thirdText = msg.file;
        taskKind = msg.value;
    } else {
        ui->btnOpen->hide();
    }
    if (msg.type != 4)
        emit already_show_msg(msg);
}

void PopInfo::on_btnNext_clicked()
{
    hideTimer->start();
    OnTimeout();
}

void PopInfo::on_btnClose_clicked()
{
    hideTimer->stop();
    hide();
    QList<PopMsg> unseen;
    unseen.swap(msgQueue);
    for (PopMsg& msg : unseen)
        emit already_show_msg(msg);
}

void PopInfo::on_btnOpen_clicked()
{
    if (!secondText.isEmpty())
        CCommonUtil::SelectAssignedFile(thirdText);
    else
        emit show_task(taskKind);
}

void PopInfo::on_btnHistory_clicked()
{
    emit show_history();
}

void PopInfo::ShowBatchResult(const std::list<CBatchTaskResult>& results, bool showSuccess)
{
    const QString text = TxtErrCode::GetInstance()->GetResultText(results);
    if (!text.isEmpty()) {
        ShowMsg(PopMsg(0, text, QString(), -1, QString(), CFaceRecordLogInfo()));
        return;
    }
    if (showSuccess)
        ShowMsg(
            PopMsg(1, tr("Operation succeeded."), QString(), -1, QString(), CFaceRecordLogInfo()));
}

#include "moc_pop_info.cpp"
