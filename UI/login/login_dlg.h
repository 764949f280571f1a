#pragma once

// The one login window of the client. It logs in (server address or cloud
// account, switch user, switch cloud device, lock, relogin), keeps the server
// history and the language choice, and owns what lives as long as the login:
// the main window, the progress window, the cloud device dialog and the worker
// thread of the per-login initialisation. It also observes the session events.

#include "app/waitingdlg.h"
#include "common/observer_bridge.h"
#include "service_manager.h"
#include "widgets/title_drag.h"

#include <QStyledItemDelegate>

#include <string>

class Frame;
class LoginCloudDevice;
class LoginProgress;
class QButtonGroup;

namespace Ui {
class LoginDlg;
}

// Installs "lang_<code>.qm" from the "lang" folder of the module folder in
// place of the previous translation.
void installTranslation(const QString& code);

// The login task: the library's login calls off the GUI thread.
class LoginThread : public TaskThread
{
    Q_OBJECT
public:
    // checkOnly: only whether the login would be let in; the session in
    // force stays.
    LoginThread(const std::string& user, const std::string& password, int area, quint8 loginType,
                bool checkOnly = false);
    bool IsCheckOnly() const { return m_bCheckOnly; }

protected:
    int RunTask() override;

private:
    std::string m_strUser;
    std::string m_strPassword;
    int m_nArea = 1;
    quint8 m_nLoginType = 0;
    bool m_bCheckOnly = false;
};

// Runs the library's per-login initialisation on the login dialog's worker thread.
class CSwitchUserBackgroud : public QObject
{
    Q_OBJECT
signals:
    void init_finished();
public slots:
    void OnSwitchInitSvc();
};

// Item delegate of the server history: draws a delete icon on the hovered
// entry and reports presses on it.
class LoginCbxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit LoginCbxDelegate(QObject* parent);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void deleteItem(const QModelIndex& index);
};

class LoginDlg : public WaitTaskDialog
{
    Q_OBJECT
public:
    static LoginDlg* instance();

    LoginDlg(int mode, QWidget* parent);
    ~LoginDlg() override;

    void SetMode(int mode);
    int GetMode() const { return m_nMode; }
    int showReloginMessage(int mode, int reason);
    bool autoLogin();
    int chooseCloudDevice(bool centreOnMainWindow);
    void leaveSession(bool logout);

    static bool checkLoginResult(int code, bool* quit);
    bool handleLoginResult(int code, bool* quit);
    bool checkStandby(int code);
    static bool showLoginError(int code, bool* quit);

    void loadServerHistory();
    void saveServerHistory();
    void saveLoginParams();
    void SaveLanguage();
    void ReportLoginProgress(int step);
    void RefreshCollectFlags();
    // Connects a page made by the main window to the favourites flags.
    void WireCollectFlags(int page);

    QString GetLanguage() const;
    void SetServiceArea(int area);
    void MoveToMainWindowCenter();

    Frame* MainWindow() const { return m_pFrame; }
    // Off: a login opens no main window (a page of its own takes its place)
    // and only loginFinished() tells that the client is ready.
    void SetMainWindowShown(bool shown) { m_bShowMainWindow = shown; }
    LoginProgress* Progress() const { return m_pProgress; }
    // Null until a cloud login first asks for the device choice.
    LoginCloudDevice* CloudDeviceDialog() const { return m_pCloudDevDlg; }
    quint8 LoginType() const { return m_nLoginType; }

signals:
    void relogin_event(int reason);
    void switch_style_event();
    void hide_collect(bool hide);
    void hide_chn_col_btn(bool hide);
    void sig_initSvc();
    void sig_initLoginProgress();
    void loginFinished();

public slots:
    void on_btnLogin_clicked();
    void on_btnLoginServe_clicked();
    void on_btn_Close_clicked();
    void OnDeleteItem(const QModelIndex& index);
    void onEditIPTextChanged(const QString& text);
    void onBtnIPClicked(bool checked);
    void onBtnCloudClicked(bool checked);
    void OnLanguageChanged(const QString& text);
    void OnRelogin(int reason);
    void OnSwitchStyleEvent();
    void OnReportEvent(const ServiceEvent& event);
    void OnClearVisable(const QString& text);
    void OnClearPwd();
    void OnLoadFinished();
    void InitLoginProgress();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void OnTaskFinished(int result, TaskThread* pThread) override;

private:
    void InitLanguageAndArea();
    void ApplyInputKinds();
    void FillCredentialsForTab();
    void ApplySkinPictures();
    static QString ServerHistoryFile();

    Ui::LoginDlg* ui;
    int m_nMode = 0;
    QThread* m_pWorkThread = nullptr;
    CSwitchUserBackgroud* m_pBackground = nullptr;
    TitleDrag m_titleDrag;
    quint8 m_nLoginType = 0;
    LoginCbxDelegate* m_pDelegate = nullptr;
    QButtonGroup* m_pTabGroup = nullptr;
    bool m_bServerInputsShown = false;
    LoginCloudDevice* m_pCloudDevDlg = nullptr;
    LoginProgress* m_pProgress = nullptr;
    Frame* m_pFrame = nullptr;
    bool m_windowIconSet = false;
    // The favourites flag last sent: -1 not yet, 1 hidden, 0 shown.
    int m_collectHidden = -1;
    bool m_bShowMainWindow = true;
    CLoginInfo m_loginInfo;
    int m_nCallBackResult = 0;
    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::SKIN_CHANGED, SvcEvent::PUSH_SUBSCRIBE, SvcEvent::SESSION_LOST},
        &LoginDlg::OnReportEvent};
};
