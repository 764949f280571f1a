#include "video/fisheye_ex.h"

#include "ui_fisheye_ex.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <iterator>

namespace {

// The display modes in the order of the dialog's mode buttons.
constexpr int kModeOrder[11] = {0, 2, 1, 4, 7, 3, 8, 9, 10, 11, 12};

// Picture stem of each display mode under :/piccommon/fish_eye/.
const char* modePicture(int mode)
{
    switch (mode) {
    case 0: return "original";
    case 1: return "2-180";
    case 2: return "360+1PTZ";
    case 3: return "360+6PTZ";
    case 4: return "fish+3PTZ";
    case 7: return "fishleft+4PTZ";
    case 8: return "fish+8PTZ";
    case 9: return "full_fisheye";
    case 10: return "full+3PTZ";
    case 11: return "full+4PTZ";
    case 12: return "full+8PTZ";
    default: return nullptr;
    }
}

QString activeStyle(const QString& stem)
{
    return QStringLiteral("QPushButton{background-image: url(:/piccommon/fish_eye/%1_active.png);"
                          "border:0px;}")
        .arg(stem);
}

QString normalStyle(const QString& stem)
{
    // The ceiling button's first rule has always lacked its semicolon.
    const QString end = stem == QLatin1String("ceil") ? QStringLiteral("border:0px}")
                                                      : QStringLiteral("border:0px;}");
    return QStringLiteral("QPushButton{background-image: url(:/piccommon/fish_eye/%1_normal.png);"
                          "%2                                     "
                          "QPushButton:hover{background-image: "
                          "url(:/piccommon/fish_eye/%1_active.png);border:0px;}")
        .arg(stem, end);
}

} // namespace

CFisheyeEx::CFisheyeEx(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CFisheyeEx)
{
    ui->setupUi(this); // connects the slots by name, before the renaming below
    setWindowFlags(Qt::Tool | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint
                   | Qt::WindowStaysOnTopHint);
    setObjectName(QStringLiteral("PopWindBackgroud"));
    ui->widgetHead->setObjectName(QStringLiteral("PopWindTitle"));
    ui->btnClose->setObjectName(QStringLiteral("MiniCloseBtn"));
    ui->labName->setObjectName(QStringLiteral("LabPlayLayout"));
    ui->lab_mounting->setObjectName(QStringLiteral("LabPlayLayout"));
    ui->lab_display->setObjectName(QStringLiteral("LabPlayLayout"));
    m_title = QStringLiteral(" ");
    InitButtons();
}

CFisheyeEx::~CFisheyeEx()
{
    std::fill(std::begin(m_modeButtons), std::end(m_modeButtons), nullptr);
    delete ui;
}

QPushButton* CFisheyeEx::ModeButton(int mode) const
{
    for (int i = 0; i < 11; ++i)
        if (kModeOrder[i] == mode)
            return m_modeButtons[i];
    return nullptr;
}

void CFisheyeEx::InitButtons()
{
    QPushButton* const buttons[11] = {ui->btnOriginal,  ui->btn360_1PTZ,       ui->btn180,
                                      ui->btnFish_3PTZ, ui->btnFish_LEFT_4PTZ, ui->btn360_6PTZ,
                                      ui->btnFish_8PTZ, ui->btnPanorama,       ui->btnPr_3PTZ,
                                      ui->btnPr_4PTZ,   ui->btnPr_8PTZ};
    std::copy(std::begin(buttons), std::end(buttons), std::begin(m_modeButtons));
    ui->btnCeil->setStyleSheet(activeStyle(QStringLiteral("ceil")));
    ui->btnTable->setStyleSheet(normalStyle(QStringLiteral("table")));
    ui->btnWall->setStyleSheet(normalStyle(QStringLiteral("wall")));
    for (int i = 0; i < 11; ++i) {
        const QString stem = QLatin1String(modePicture(kModeOrder[i]));
        m_modeButtons[i]->setStyleSheet(kModeOrder[i] == 0 ? activeStyle(stem) : normalStyle(stem));
    }
    ShowModesForMount(0);
}

void CFisheyeEx::SetMode(int mount, int mode)
{
    m_mount = mount;
    m_mode = mode;
    RefreshMountButtons(mount);
    RefreshModeButtons(mode);
    ShowModesForMount(mount);
}

void CFisheyeEx::SetPane(int pane, const QString& title)
{
    m_pane = pane;
    m_title = title;
    ui->labName->setText(title);
}

void CFisheyeEx::GetMode(int* mount, int* mode) const
{
    if (mount)
        *mount = m_mount;
    if (mode)
        *mode = m_mode;
}

void CFisheyeEx::SelectMount(int mount)
{
    if (mount == m_mount)
        return;
    m_mount = mount;
    m_mode = FISHEYE_PTZ_ORIGINAL;
    RefreshMountButtons(mount);
    RefreshModeButtons(FISHEYE_PTZ_ORIGINAL);
    ShowModesForMount(mount);
    emit fisheye_fixptzmode(m_pane, FISHEYE_FIX_MODE_E(m_mount), FISHEYE_PTZ_MODE_E(m_mode), false);
}

void CFisheyeEx::SelectDisplayMode(int mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    RefreshModeButtons(mode);
    emit fisheye_fixptzmode(m_pane, FISHEYE_FIX_MODE_E(m_mount), FISHEYE_PTZ_MODE_E(m_mode),
                            m_mode != FISHEYE_PTZ_ORIGINAL);
}

void CFisheyeEx::on_btnClose_clicked()
{
    m_open = false;
    hide();
}

void CFisheyeEx::RefreshMountButtons(int mount)
{
    ui->btnCeil->setStyleSheet(mount == 0 ? activeStyle(QStringLiteral("ceil"))
                                          : normalStyle(QStringLiteral("ceil")));
    ui->btnTable->setStyleSheet(mount == 1 ? activeStyle(QStringLiteral("table"))
                                           : normalStyle(QStringLiteral("table")));
    ui->btnWall->setStyleSheet(mount == 2 ? activeStyle(QStringLiteral("wall"))
                                          : normalStyle(QStringLiteral("wall")));
}

void CFisheyeEx::RefreshModeButtons(int mode)
{
    if (QPushButton* old = ModeButton(m_styledMode))
        old->setStyleSheet(normalStyle(QLatin1String(modePicture(m_styledMode))));
    if (QPushButton* now = ModeButton(mode))
        now->setStyleSheet(activeStyle(QLatin1String(modePicture(mode))));
    m_styledMode = mode;
}

void CFisheyeEx::ShowModesForMount(int mount)
{
    for (int i = 1; i < 11; ++i)
        m_modeButtons[i]->hide();
    if (mount == 0 || mount == 1) {
        for (int mode : {2, 1, 4, 7, 3, 8})
            ModeButton(mode)->show();
    } else if (mount == 2) {
        for (int mode : {9, 10, 11, 12})
            ModeButton(mode)->show();
    }
    adjustSize();
}

void CFisheyeEx::mousePressEvent(QMouseEvent* event)
{
    m_pressPoint = event->localPos().toPoint();
    QDialog::mousePressEvent(event);
}

void CFisheyeEx::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressPoint = QPoint(0, 0);
    QDialog::mouseReleaseEvent(event);
}

void CFisheyeEx::mouseMoveEvent(QMouseEvent* event)
{
    // Only the title bar left of the close button moves the dialog.
    const QWidget* head = ui->widgetHead;
    if ((event->buttons() & Qt::LeftButton) && m_pressPoint.x() > 0
        && m_pressPoint.x() < head->width() - ui->btnClose->width() && m_pressPoint.y() > 0
        && m_pressPoint.y() < head->height())
        move(event->globalPos() - m_pressPoint);
    QDialog::mouseMoveEvent(event);
}

#include "moc_fisheye_ex.cpp"
