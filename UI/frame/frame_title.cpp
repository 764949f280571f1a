/*
 * Turns clicks, menu actions and mouse moves on the title bar into signals for its owner, and
 * handles theme, documents, small dialogs and the update mark itself. The actions are made once
 * and belong to the widget, while RefreshMenus throws away and rebuilds the menus that list them
 * from the current settings. A theme change is stored first, then the style sheet is reloaded,
 * then the event is sent out. The maximised flag is shared by the button, the double click and the
 * drag, and SetMaximized lets the owner correct it silently.
 */
#include "frame/frame_title.h"

#include "common/service.h"
#include "ui_frame_title.h"

#include "app/single_application.h"
#include "common/client_log.h"
#include "common/module_paths.h"
#include "common/window_placement.h"
#include "common_util.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "frame/about_dlg.h"
#include "frame/custom_tab_widget.h"
#include "frame/customer_service_dlg.h"
#include "frame/menu_wdt.h"
#include "service_manager.h"
#include "svc_event_codes.h"
#include "svc_sys_config.h"
#include "widgets/custom_menu.h"

#include <QActionGroup>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QStyle>

namespace {

// Style-registry pictures of the tool buttons: normal, hover.
constexpr int kLockNormal = 456, kLockHover = 462;
constexpr int kSwitchNormal = 458, kSwitchHover = 464;
constexpr int kServiceNormal = 457, kServiceHover = 463;
constexpr int kThemeNormal = 459, kThemeHover = 465;
constexpr int kMenuNormal = 460, kMenuHover = 467;

constexpr int kMenuIconSize = 24;
// These are the values written to and read from the SKIN setting, so changing them would misread
// settings already stored.
constexpr int kLightTheme = 0;
constexpr int kDarkTheme = 1;

int storedTheme()
{
    // -1 stands for a theme that could not be read. It equals neither theme, so InitThemeMenu then
    // ticks no entry and SwitchTheme does not take its early return.
    int theme = -1;
    if (svc()->GetSysConfig(SysConfigId::SKIN, &theme) != 0)
        return -1;
    return theme;
}

} // namespace

QTMyIconStyle::QTMyIconStyle(int iconSize)
    : m_nIconSize(iconSize)
{}

int QTMyIconStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const
{
    // Only the small icon size is replaced; every other measure comes from the underlying style,
    // so the menus otherwise keep its look.
    if (metric == QStyle::PM_SmallIconSize)
        return m_nIconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

FrameTitle::FrameTitle(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FrameTitle)
    , m_pTabs(new CCustomTabWidget(nullptr))
    , m_pMenuWdt(nullptr)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_StyledBackground, true);
    // Pictures from the skin's registry; each button takes its picture's size.
    ui->lockBtn->SetPictures(kLockNormal, kLockHover, kLockNormal);
    ui->changeBtn->SetPictures(kSwitchNormal, kSwitchHover, kSwitchNormal);
    ui->serviceBtn->SetPictures(kServiceNormal, kServiceHover, kServiceNormal);
    ui->switchStyle->SetPictures(kThemeNormal, kThemeHover, kThemeNormal);
    ui->menuBtn->SetPictures(kMenuNormal, kMenuHover, kMenuNormal);
    // The skin's rules select these names.
    ui->titleFrame->setObjectName(QStringLiteral("MainFrameTitle"));
    ui->minBtn->setObjectName(QStringLiteral("FrameMin"));
    ui->closeBtn->setObjectName(QStringLiteral("FrameClose"));
    ui->maxBtn->setObjectName(QStringLiteral("FrameMaxRestore"));
    ui->mainBtn_3->setStyleSheet(ModulePaths::Resolve(QStringLiteral(
        "QPushButton{    background-image:url(res/custom/mainFrame_logo.png);    "
        "max-height:60px;    max-width:131px;    min-height:60px;    min-width:131px;    "
        "border:0px;}")));
    ui->menuBtn->setToolTip(tr("Menu"));
    ui->switchStyle->setToolTip(tr("Change Appearance"));
    ui->changeBtn->setToolTip(tr("Switch User"));
    ui->lockBtn->setToolTip(tr("Lock"));
    ui->sosBtn->setToolTip(tr("Help"));
    ui->serviceBtn->setToolTip(tr("Customer Service"));
    // Needed for the clicked signal to carry a changing checked state, which OnSetMaxMized takes
    // as the wanted window state.
    ui->maxBtn->setCheckable(true);

    // The tab bar was made without a parent; the layout gives it one here.
    ui->verticalLayout_2->addWidget(m_pTabs);
    // Queued, so the title is restyled from the event loop, after the code that emitted the signal
    // has finished.
    connect(m_pTabs, &CCustomTabWidget::sigCloseTabBtn, this, &FrameTitle::slotPolishStyle,
            Qt::QueuedConnection);

    CCustomizedInfo info;
    svc()->GetSysConfig(SysConfigId::CUSTOMIZED, &info);
    std::string language;
    svc()->GetSysConfig(SysConfigId::LANGUAGE, &language);
    // Read once and kept for the manual's file name, so a language changed later is not picked up
    // by this object.
    m_strLanguage = QByteArray::fromStdString(language);
    m_bMaximized = false;

    // Queued, so the button's click handling has returned before the user switch begins.
    connect(ui->changeBtn, &QPushButton::clicked, this, &FrameTitle::OnSwitchUserSlot,
            Qt::QueuedConnection);
    // The actions are children of this widget, not of a menu, so they survive each time
    // RefreshMenus deletes the menus showing them.
    m_pSwitchDeviceAction = new QAction(tr("Switch Device"), this);
    connect(m_pSwitchDeviceAction, &QAction::triggered, this, &FrameTitle::OnSwitchDeviceAction,
            Qt::QueuedConnection);
    m_pSwitchUserAction = new QAction(tr("Switch User"), this);
    connect(m_pSwitchUserAction, &QAction::triggered, this, &FrameTitle::OnSwitchUserSlot,
            Qt::QueuedConnection);
    m_pConfigWizardAction = new QAction(tr("Config Wizard"), this);
    connect(m_pConfigWizardAction, &QAction::triggered, this, &FrameTitle::sigShowConfigGuide);
    m_pUserManualAction = new QAction(tr("User Manual"), this);
    connect(m_pUserManualAction, &QAction::triggered, this, &FrameTitle::userManual_slots);
    m_pAboutAction = new QAction(tr("About %1").arg(QString::fromStdString(info.productName)),
                                 this);
    connect(m_pAboutAction, &QAction::triggered, this, &FrameTitle::aboutDlg_slots);
    m_pLicenceAction = new QAction(tr("Open Source Software Licenses"), this);
    connect(m_pLicenceAction, &QAction::triggered, this, &FrameTitle::licenceDlg_slots);

    // QWidget::setStyle does not take ownership, so the style is kept in a member and freed in the
    // destructor.
    m_pIconStyle = new QTMyIconStyle(kMenuIconSize);

    // The drop-down hangs from the menu button as a popup window of its own.
    m_pMenuWdt = new MenuWdt(this);
    // This form of setParent also replaces the window flags, which turns the child into a popup.
    // From here on it belongs to the menu button and is destroyed with it, hence no delete in the
    // destructor.
    m_pMenuWdt->setParent(ui->menuBtn,
                          Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    m_pMenuWdt->setFixedSize(376, 398);

    // These two come after the actions, the icon style and the drop-down have been made, since
    // RefreshMenus uses all of them without a null check.
    InitThemeMenu();
    RefreshMenus();

    connect(ui->closeBtn, &QPushButton::clicked, this, &FrameTitle::exit_signal);
    connect(ui->maxBtn, &QPushButton::clicked, this, &FrameTitle::OnSetMaxMized);
    connect(ui->minBtn, &QPushButton::clicked, this, &FrameTitle::showMin);
    connect(ui->serviceBtn, &QPushButton::clicked, this, &FrameTitle::custService_slots);
    connect(ui->menuBtn, &QPushButton::clicked, this, &FrameTitle::slotMenu);

    // The answers come back as events 127 and 128.
    m_events.Attach({EVENT_GROUP_UPGRADE});
    // The observer is attached before the query, so a quick answer is not missed. With updateCheck
    // at 0 no query is sent from here, but notices are still listened for.
    if (info.updateCheck != 0)
        svc()->QueryUpgradeInfo();
}

FrameTitle::~FrameTitle()
{
    // No upgrade event may arrive once the button and action it would mark are going away. The
    // help menu goes before m_pIconStyle, which it draws with, and ui goes last because the menu
    // is found through it. The switch menu is a child of this widget and needs no delete.
    m_events.Detach();
    // Menus without a parent: the help menu and the theme menu.
    delete ui->sosBtn->menu();
    delete m_pThemeMenu;
    delete m_pIconStyle;
    delete m_pTabs;
    delete ui;
}

QPushButton* FrameTitle::ServiceButton() const
{
    return ui->serviceBtn;
}

QPushButton* FrameTitle::HelpButton() const
{
    return ui->sosBtn;
}

QPushButton* FrameTitle::SwitchButton() const
{
    return ui->changeBtn;
}

QPushButton* FrameTitle::MaxButton() const
{
    return ui->maxBtn;
}

// ---- menus ----------------------------------------------------------------

void FrameTitle::InitThemeMenu()
{
    m_pThemeGroup = new QActionGroup(this);
    // Ticking one theme unticks the other, so the code below sets only the one that is stored.
    m_pThemeGroup->setExclusive(true);
    m_pThemeMenu = new CustomMenu(nullptr);
    m_pLightAction = new CustomAction(tr("Light Theme"), this);
    m_pLightAction->setCheckable(true);
    connect(m_pLightAction, &QAction::triggered, this, &FrameTitle::slotWhiteStyle);
    m_pThemeMenu->addAction(m_pLightAction);
    m_pThemeGroup->addAction(m_pLightAction);
    m_pDarkAction = new CustomAction(tr("Dark Theme"), this);
    m_pDarkAction->setCheckable(true);
    connect(m_pDarkAction, &QAction::triggered, this, &FrameTitle::slotBlackStyle);
    m_pThemeMenu->addAction(m_pDarkAction);
    ui->switchStyle->setMenu(m_pThemeMenu);
    m_pThemeGroup->addAction(m_pDarkAction);

    // If the setting is unreadable or holds some other value, neither entry is ticked.
    const int theme = storedTheme();
    if (theme == kDarkTheme)
        m_pDarkAction->setChecked(true);
    else if (theme == kLightTheme)
        m_pLightAction->setChecked(true);
}

void FrameTitle::RefreshMenus()
{
    // All three records are read afresh on each call, since they can differ from one login to the
    // next.
    CStartupParam startup;
    svc()->GetSysConfig(SysConfigId::STARTUP, &startup);
    CCustomizedInfo info;
    svc()->GetSysConfig(SysConfigId::CUSTOMIZED, &info);
    CDeviceVerInfo version;
    svc()->GetDevVersion(version);

    ui->serviceBtn->setVisible(version.customerService != 0);

    // After a cloud login the switch button offers user and device; after a
    // login by address a click switches the user straight away.
    QMenu* oldSwitch = ui->changeBtn->menu();
    // The value 1 is the cloud login. In the other case the menu must be taken off the button,
    // because a QPushButton with a menu opens it when pressed.
    if (startup.loginType == 1) {
        auto* menu = new CustomMenu(this);
        menu->addAction(m_pSwitchUserAction);
        menu->addAction(m_pSwitchDeviceAction);
        ui->changeBtn->setMenu(menu);
    } else {
        ui->changeBtn->setMenu(nullptr);
    }
    // Deleted only after the button has let go of it. It is null on the first call and after a
    // login by address, which delete accepts.
    delete oldSwitch;

    // Same order as above: build, attach, then delete the old one. This menu has no parent, so the
    // last one built is freed in the destructor.
    QMenu* oldHelp = ui->sosBtn->menu();
    auto* help = new CustomMenu(nullptr);
    help->setStyle(m_pIconStyle);
    // With configWizard 0, userManual 1 and licenceEntry 0 the menu holds manual, about and
    // licences.
    if (info.configWizard != 0)
        help->addAction(m_pConfigWizardAction);
    if (version.userManual != 0)
        help->addAction(m_pUserManualAction);
    help->addAction(m_pAboutAction);
    // This flag works the other way round from the two above: 0 shows the entry and any other
    // value removes it.
    if (info.licenceEntry == 0)
        help->addAction(m_pLicenceAction);
    ui->sosBtn->setMenu(help);
    delete oldHelp;

    m_pMenuWdt->Refresh();
}

// ---- theme ----------------------------------------------------------------

void FrameTitle::SwitchTheme(int theme)
{
    // Picking the theme already in force ends here, without a reload or an event.
    if (storedTheme() == theme)
        return;
    const int rc = svc()->SetSysConfig(SysConfigId::SKIN, &theme);
    if (rc != 0) {
        // The skin stays as it is; the menu shows the theme still in force.
        UiLog(3, "UI/frame_title", __LINE__,
              QStringLiteral("Theme %1 not stored, error %2").arg(theme).arg(rc));
        // The clicked entry has already ticked itself, so both ticks are set again from the
        // setting. If dark was clicked while light is stored, light is ticked again and dark
        // cleared.
        const int stored = storedTheme();
        m_pLightAction->setChecked(stored == kLightTheme);
        m_pDarkAction->setChecked(stored == kDarkTheme);
        return;
    }
    // LoadStyleSheet is given no theme, so the setting must be stored before this call. With an
    // application object of another class the cast gives null and the reload is skipped, while the
    // event still goes out.
    if (auto* app = qobject_cast<SingleApplication*>(QCoreApplication::instance()))
        app->LoadStyleSheet();
    // Sent after the reload, because listeners such as FrameStatue fetch their pictures from
    // StyleSheet when it arrives.
    svc()->ReportEvent(CEventBean(SvcEvent::SKIN_CHANGED, 0, 0, -1));
    if (m_pTabs)
        m_pTabs->RefreshButtonStyles();
}

void FrameTitle::slotWhiteStyle()
{
    SwitchTheme(kLightTheme);
}

void FrameTitle::slotBlackStyle()
{
    SwitchTheme(kDarkTheme);
}

void FrameTitle::slotPolishStyle()
{
    // Taking the style off and putting it on again makes the style sheet rules for this frame be
    // evaluated anew.
    style()->unpolish(ui->titleFrame);
    style()->polish(ui->titleFrame);
}

// ---- update prompt --------------------------------------------------------

void FrameTitle::OnReportEvent(const ServiceEvent& event)
{
    // Two steps: a notice with a non-zero p2 asks for the check, and the record is read and shown
    // only when a result event comes. A notice with p2 of 0 is ignored.
    if (event.code == SvcEvent::UPGRADE_RESULT) {
        CDeviceBean record;
        svc()->GetCheckUpgradeInfo(record);
        ShowUpdatePrompt(record);
    } else if (event.code == SvcEvent::UPGRADE_NOTICE && event.p2 != 0) {
        svc()->CheckUpgradeInfo();
    }
}

void FrameTitle::ShowUpdatePrompt(CDeviceBean record)
{
    // Both are required: the expected kind and a package name. Any other record leaves the button
    // as it is and does not clear an earlier mark.
    if (record.upgradeKind != "halvern" || record.packageName.empty())
        return;
    // Style sheet rules can select on a dynamic property, but setting it does not restyle the
    // widget; the unpolish and polish below do that.
    ui->sosBtn->setProperty("state", QStringLiteral("Update"));
    style()->unpolish(ui->sosBtn);
    style()->polish(ui->sosBtn);
    // The icon sits on the action, not on the menu, so the mark is still there after RefreshMenus
    // builds a new help menu.
    m_pAboutAction->setIcon(QIcon(QStringLiteral(":/piccommon/status/prompt_active.png")));
}

// ---- documents and dialogs ------------------------------------------------

QString FrameTitle::UserManualPath(const QString& modulePath, const QString& language)
{
    // The name is appended directly, so modulePath must end in a separator. For "Fra" the file is
    // User_Manual_Fra.pdf; if it is absent the English path is returned without a check, which is
    // left to ReportMissingDocument.
    const QString localized = modulePath + QStringLiteral("User_Manual_%1.pdf").arg(language);
    if (QFile::exists(localized))
        return localized;
    return modulePath + QStringLiteral("User_Manual_Eng.pdf");
}

QUrl FrameTitle::DocumentUrl(const QString& path)
{
    // "file:///" and the path; an absolute path's own leading separator is
    // not doubled, so that the address names a local file on every system.
    QString rest = QDir::fromNativeSeparators(path);
    while (rest.startsWith(QLatin1Char('/')))
        rest.remove(0, 1);
    // Tolerant mode accepts the spaces in a name such as the licence document's and encodes them.
    return QUrl(QStringLiteral("file:///") + rest, QUrl::TolerantMode);
}

bool FrameTitle::ReportMissingDocument(const QString& path)
{
    // The system's opener (xdg-open and the like) reports success as soon as
    // it starts, whether or not the file is there: a missing document would
    // open nothing and say nothing.
    if (QFileInfo(path).isFile())
        return false;
    PopInfo::GetInstance()->ShowMsg(PopMsg(
        0, tr("\"%1\" is missing from the installation folder.").arg(QFileInfo(path).fileName()),
        QString(), -1, QString(), CFaceRecordLogInfo()));
    // True means the operator has been told, so the callers stop and do not add their own failure
    // message.
    return true;
}

bool FrameTitle::OpenDocument(const QString& path)
{
    return QDesktopServices::openUrl(DocumentUrl(path));
}

void FrameTitle::userManual_slots()
{
    const QString path = UserManualPath(CCommonUtil::GetModulePath(),
                                        QString::fromUtf8(m_strLanguage));
    // Presence is checked before opening, so the message below is left for the case where the file
    // is there but no viewer could be started.
    if (ReportMissingDocument(path))
        return;
    if (!OpenDocument(path))
        PopInfo::GetInstance()->ShowMsg(
            PopMsg(0, tr("Failed to open user manual. Please check PDF tools."), QString(), -1,
                   QString(), CFaceRecordLogInfo()));
}

void FrameTitle::licenceDlg_slots()
{
    const QString path = CCommonUtil::GetModulePath()
                         + QStringLiteral("Open Source Software Licenses.pdf");
    if (ReportMissingDocument(path))
        return;
    if (!OpenDocument(path))
        PopInfo::GetInstance()->ShowMsg(PopMsg(0, tr("Failed to open the file."), QString(), -1,
                                               QString(), CFaceRecordLogInfo()));
}

void FrameTitle::custService_slots()
{
    // The dialog lives on the stack and exec blocks until it is closed, so it has to be placed
    // before that call. It has no parent, which is why the bar is passed as the widget to centre
    // on.
    CustomerServiceDlg dlg(nullptr);
    WindowPlacement::CentreOn(&dlg, this);
    dlg.exec();
}

void FrameTitle::aboutDlg_slots()
{
    AboutDlg dlg(this);
    WindowPlacement::CentreOn(&dlg, this);
    dlg.exec();
}

// ---- buttons --------------------------------------------------------------

void FrameTitle::on_lockBtn_clicked()
{
    // The constructor makes no connection for this slot. Its name follows the on_object_signal
    // pattern that setupUi connects by itself, so renaming the slot or the button would cut the
    // link.
    emit lock_user();
}

void FrameTitle::OnSwitchUserSlot()
{
    // Reached both from a plain click on the switch button and from the entry in its menu.
    emit switch_user();
}

void FrameTitle::OnSwitchDeviceAction()
{
    emit switch_device();
}

void FrameTitle::OnSetMaxMized(bool maximized)
{
    // Stored before the signal, so a receiver that calls IsMaximized already gets the new state.
    m_bMaximized = maximized;
    emit showMax(maximized);
}

void FrameTitle::SetMaximized(bool maximized)
{
    m_bMaximized = maximized;
    // setChecked emits toggled when the state changes; the blocker holds that back until the end
    // of this method.
    const QSignalBlocker block(ui->maxBtn);
    ui->maxBtn->setChecked(maximized);
}

void FrameTitle::slotMenu()
{
    // Right edge on the close button's right edge, just below it.
    const QPoint g = ui->closeBtn->mapToGlobal(pos());
    // With g at (1880, 0), a close button of 40 by 30 and the fixed width of 376, the drop-down
    // lands at x = 1880 + 40 - 376 = 1544 and y = 0 + 30 + 6 = 36.
    m_pMenuWdt->move(g.x() + ui->closeBtn->width() - m_pMenuWdt->width(),
                     g.y() + ui->closeBtn->height() + 6);
    m_pMenuWdt->show();
    m_pMenuWdt->raise();
}

// ---- moving with the bar --------------------------------------------------

void FrameTitle::mousePressEvent(QMouseEvent* event)
{
    m_drag.Press(event);
}

void FrameTitle::mouseReleaseEvent(QMouseEvent*)
{
    m_drag.Release();
}

void FrameTitle::mouseDoubleClickEvent(QMouseEvent*)
{
    // Toggles the flag and not the button's checked state; SetMaximized is the call that sets
    // both.
    m_bMaximized = !m_bMaximized;
    emit showMax(m_bMaximized);
}

void FrameTitle::mouseMoveEvent(QMouseEvent* event)
{
    // The callback covers a drag that takes the window out of the maximised state. setChecked does
    // not emit clicked, so OnSetMaxMized does not run, and the flag and the signal are handled
    // here by hand.
    m_drag.Move(event, window(), m_bMaximized, [this] {
        ui->maxBtn->setChecked(false);
        m_bMaximized = false;
        emit showMax(false);
    });
}

#include "moc_frame_title.cpp"
