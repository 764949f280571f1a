#pragma once

// The main window's title bar, its only frame and its main menu: the logo,
// the module tab bar under a row of tool buttons (module drop-down, theme,
// switch user or device, lock, help, customer service) and the window
// buttons. It moves, maximises and restores the window with the pointer,
// tells the main window through signals what the operator asked for, opens
// its own small dialogs and documents, and marks the help button when the
// library offers a client update.

#include "common/observer_bridge.h"
#include "widgets/title_drag.h"

#include "svc_beans_core.h"
#include "svc_beans_device.h"

#include <QByteArray>
#include <QPoint>
#include <QProxyStyle>
#include <QUrl>
#include <QWidget>

class CCustomTabWidget;
class CustomAction;
class MenuWdt;
class QAction;
class QActionGroup;
class QMenu;
class QPushButton;

namespace Ui {
class FrameTitle;
}

// Menus drawn with this style show their icons at one fixed size.
class QTMyIconStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit QTMyIconStyle(int iconSize);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    int m_nIconSize;
};

class FrameTitle : public QWidget
{
    Q_OBJECT
public:
    explicit FrameTitle(QWidget* parent = nullptr);
    ~FrameTitle() override;

    CCustomTabWidget* TabBar() const { return m_pTabs; }
    MenuWdt* ModuleMenu() const { return m_pMenuWdt; }
    QPushButton* ServiceButton() const;
    QPushButton* HelpButton() const;
    QPushButton* SwitchButton() const;
    QPushButton* MaxButton() const;
    QMenu* ThemeMenu() const { return m_pThemeMenu; }
    CustomAction* LightThemeAction() const { return m_pLightAction; }
    CustomAction* DarkThemeAction() const { return m_pDarkAction; }
    QAction* SwitchUserAction() const { return m_pSwitchUserAction; }
    QAction* SwitchDeviceAction() const { return m_pSwitchDeviceAction; }
    QAction* ConfigWizardAction() const { return m_pConfigWizardAction; }
    QAction* UserManualAction() const { return m_pUserManualAction; }
    QAction* AboutAction() const { return m_pAboutAction; }
    QAction* LicenceAction() const { return m_pLicenceAction; }
    bool IsMaximized() const { return m_bMaximized; }

    // Rebuilds the switch menu (cloud logins only), the help menu and the
    // customer-service button's visibility, and refreshes the module
    // drop-down; the main window calls it after every login.
    void RefreshMenus();
    // The main window's state, without emitting anything.
    void SetMaximized(bool maximized);
    // Writes the skin record, reloads the skin and tells every skinned widget;
    // nothing happens when the theme is already the stored one.
    void SwitchTheme(int theme);
    // Marks the help button and the about entry when the record offers a
    // client package.
    void ShowUpdatePrompt(CDeviceBean record);

    // The user manual in the language, else the English one.
    static QString UserManualPath(const QString& modulePath, const QString& language);
    // The address the system's document viewer is asked to open for a path.
    static QUrl DocumentUrl(const QString& path);

signals:
    void showMax(bool maximized);
    void showMin();
    void homeBtn_clicked(int button);
    void switch_user();
    void lock_user();
    void exit_signal();
    void switch_device();
    void sigShowConfigGuide();
    void sigFrameTitleGotoLive();

public slots:
    void userManual_slots();
    void custService_slots();
    void aboutDlg_slots();
    void licenceDlg_slots();
    void on_lockBtn_clicked();
    void OnSwitchUserSlot();
    void OnSwitchDeviceAction();
    void OnSetMaxMized(bool maximized);
    void OnReportEvent(const ServiceEvent& event);
    // Opens the module drop-down under the right end of the bar.
    void slotMenu();
    void slotWhiteStyle();
    void slotBlackStyle();
    void slotPolishStyle();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void InitThemeMenu();
    // Opens a document with the system's viewer; false when that failed.
    bool OpenDocument(const QString& path);
    // Says which document is missing; false when it is there.
    bool ReportMissingDocument(const QString& path);

    Ui::FrameTitle* ui;
    CCustomTabWidget* m_pTabs;
    MenuWdt* m_pMenuWdt;
    TitleDrag m_drag;
    bool m_bMaximized = false;
    QByteArray m_strLanguage;
    QAction* m_pSwitchDeviceAction = nullptr;
    QAction* m_pSwitchUserAction = nullptr;
    QAction* m_pConfigWizardAction = nullptr;
    QAction* m_pUserManualAction = nullptr;
    QAction* m_pAboutAction = nullptr;
    QAction* m_pLicenceAction = nullptr;
    CustomAction* m_pLightAction = nullptr;
    CustomAction* m_pDarkAction = nullptr;
    QActionGroup* m_pThemeGroup = nullptr;
    QMenu* m_pThemeMenu = nullptr;
    QTMyIconStyle* m_pIconStyle = nullptr;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::UPGRADE_NOTICE, SvcEvent::UPGRADE_RESULT}, &FrameTitle::OnReportEvent};
};
