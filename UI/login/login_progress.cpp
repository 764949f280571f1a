#include "login/login_progress.h"

#include "ui_login_progress.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace {
constexpr int kLoginSteps = 28;
}

LoginProgress::LoginProgress(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::LoginProgress)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_events.Attach({EVENT_GROUP_LOGIN_PROGRESS});
}

LoginProgress::~LoginProgress()
{
    m_events.Detach();
    delete ui;
}

int LoginProgress::StepPercent(int step)
{
    return static_cast<int>(step / double(kLoginSteps) * 100);
}

void LoginProgress::OnEventReport(qint32 step)
{
    const int percent = StepPercent(step);
    ui->label_progress->setText(QStringLiteral("%1%").arg(percent));
    ui->progressBar->setValue(percent);
}

void LoginProgress::ShowStart()
{
    show();
    QCoreApplication::processEvents();
    OnEventReport(0);
}

void LoginProgress::Finish()
{
    OnEventReport(kLoginSteps);
    hide();
    Reset();
}

void LoginProgress::Reset()
{
    ui->label_progress->setText(QStringLiteral("0%"));
    ui->progressBar->setValue(0);
}

void LoginProgress::MoveToScreenCenter()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect r = screen->geometry();
    move(r.width() / 2 - width() / 2, r.height() / 2 - height() / 2);
}

#include "moc_login_progress.cpp"
