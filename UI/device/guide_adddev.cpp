#include "device/guide_adddev.h"
#include "dialogs/remembered_password.h"

#include "ui_guide_adddev.h"

#include "common/client_log.h"
#include "common/std_string_conv.h"
#include "device/dev_list_common.h"
#include "device/dev_search_form.h"
#include "device/dev_task_thread.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"

#include <QSettings>

namespace {

// The devices leave the factory with one account; the guide offers it until
// the operator saves other credentials. It is the installation's choice, so it
// is shipped as a setting beside the skins rather than built in.
void factoryCredentials(QString& user, QString& password)
{
    QSettings s(CCommonUtil::GetModulePath() + QStringLiteral("res/customization.ini"),
                QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    s.beginGroup(QStringLiteral("DeviceDefaults"));
    user = s.value(QStringLiteral("User")).toString();
    password = s.value(QStringLiteral("Password")).toString();
    s.endGroup();
}

} // namespace

GuideAddDev::GuideAddDev(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::GuideAddDev)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("DialogBK"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->oSearch->HideAddButton();
    ui->editUserName->SetInputType(3, 32, 1);
    ui->editPassWord->SetInputType(4, 32, 0);
    ui->btnAdd->setObjectName(QStringLiteral("btnPublic"));
    ui->frame_4->setObjectName(QStringLiteral("BottomFrame"));
    m_bGuide = false;
    setWindowTitle(tr("Add Device"));
    LoadCredentials();
    ui->oSearch->GetModel()->SetHideAdded(true);
    // The search settings with their defaults (automatic search on): without
    // them nothing is searched, and the guide opens on an empty list.
    ui->oSearch->InitSearchConfig();
    connect(ui->btnCancel, &QPushButton::clicked, this, &GuideAddDev::slotBtnCancel);
    connect(ui->btnAdd, &QPushButton::clicked, this, &GuideAddDev::slotBtnAdd);
    connect(this, &DialogEx::sigCloseGuideDialog, this, &GuideAddDev::slotCloseWindow);
    m_events.Attach({EVENT_GROUP_DEVICE});
}

GuideAddDev::~GuideAddDev()
{
    m_events.Detach();
    if (m_pThread) {
        // Adding goes on in the library; the thread only has to end first.
        m_pThread->wait();
        delete m_pThread;
    }
    delete ui;
}

DevSearchForm* GuideAddDev::SearchForm() const
{
    return ui->oSearch;
}

void GuideAddDev::SetGuideMode(bool on)
{
    m_bGuide = on;
}

void GuideAddDev::LoadCredentials()
{
    QString user;
    QString password;
    LoadAccount(QStringLiteral("EncoderUserInfo"), user, password);
    if (!user.isEmpty()) {
        ui->editUserName->setText(user);
        ui->editPassWord->setText(password);
        return;
    }
    QString defUser;
    QString defPassword;
    factoryCredentials(defUser, defPassword);
    if (defUser.isEmpty())
        return; // nothing shipped: the operator types the credentials
    SaveCredentials(defUser, defPassword);
    ui->editUserName->setText(defUser);
    ui->editPassWord->setText(defPassword);
}

void GuideAddDev::SaveCredentials(const QString& user, const QString& password)
{
    RememberAccount(QStringLiteral("EncoderUserInfo"), user, password);
}

void GuideAddDev::slotBtnAdd()
{
    // One add at a time: a second one would be dropped unstarted while the
    // guide closed and opened live view as if it ran.
    if (m_pThread) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(1, tr("Devices are being added. Please wait.")));
        return;
    }
    // The guide's own fields hold the account (the factory's, offered).
    QList<CDeviceBean> devices;
    ui->oSearch->GetSelectedDevices(devices, false);
    if (devices.isEmpty())
        return;
    std::list<long long> ids;
    CServiceManager::GetInstance()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    const int count = int(ids.size());
    if (count >= kMaxEncoders) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, tr("The number of encoding devices reached the upper limit.")));
        return;
    }
    const int free = kMaxEncoders - count;
    if (devices.size() > free) {
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(1, tr("Up to %1 devices are allowed and %2 more can be added. Please set "
                         "the IP segment again.")
                          .arg(kMaxEncoders)
                          .arg(free)));
        return;
    }
    const QString user = ui->editUserName->text();
    const QString password = ui->editPassWord->text();
    // Kept only once a device accepts them (when the add ends), so that the
    // guide never offers an account the devices refused.
    for (CDeviceBean& d : devices) {
        d.user = ToStdString(user);
        d.password = ToStdString(password);
    }
    // The guide stays open until the devices answer: only a successful add
    // closes it, a refusal is explained.
    ui->btnAdd->setEnabled(false);
    StartAddThread(new DevAddThread(devices, -1, free));
}

void GuideAddDev::StartAddThread(DevAddThread* thread)
{
    if (!thread) {
        UiLog(4, "UI/guide_adddev", __LINE__, QStringLiteral("pThread is null"));
        return;
    }
    if (m_pThread) {
        delete thread;
        return;
    }
    m_pThread = thread;
    connect(m_pThread, &QThread::finished, this, &GuideAddDev::slotTaskFinished);
    m_pThread->start(QThread::InheritPriority);
}

void GuideAddDev::slotTaskFinished()
{
    if (!m_pThread)
        return;
    disconnect(m_pThread, &QThread::finished, this, &GuideAddDev::slotTaskFinished);
    const bool allAdded = DevList::FinishAdd(*m_pThread, QStringLiteral("EncoderUserInfo"));
    delete m_pThread;
    m_pThread = nullptr;
    ui->btnAdd->setEnabled(true);
    if (allAdded)
        accept();
}

void GuideAddDev::OnReportEvent(const ServiceEvent& event)
{
    // The first device whose channels arrive while armed.
    if (event.p1 <= 0 || !m_bGuide)
        return;
    m_bGuide = false;
    emit sigGuideGotoPlayLive(event.p1);
}

void GuideAddDev::slotBtnCancel()
{
    m_bGuide = false;
    reject();
}

void GuideAddDev::slotCloseWindow()
{
    m_bGuide = false;
}

#include "moc_guide_adddev.cpp"
