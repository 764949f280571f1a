#include "frame/module_btn.h"

#include "frame/frame_log.h"
#include "skin/style_sheet.h"
#include "widgets/custom_height_label.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace {

const char* const kBtnNames[PAGE_BTN_COUNT] = {
    QT_TRANSLATE_NOOP("ModuleBtn", "Control Panel"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Live View"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Playback"),
    QT_TRANSLATE_NOOP("ModuleBtn", "E-map"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Video Wall"),
    QT_TRANSLATE_NOOP("ModuleBtn", "View"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Configuration"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Records"),
    QT_TRANSLATE_NOOP("ModuleBtn", "System Configuration"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Sequence Resource"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Audio"),
    QT_TRANSLATE_NOOP("ModuleBtn", "People Counting"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Control Panel"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Door Access Control"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Face Recognition"),
    QT_TRANSLATE_NOOP("ModuleBtn", "LPR"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Device Management"),
    QT_TRANSLATE_NOOP("ModuleBtn", "User Management"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Recording Schedule"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Operation Log"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Access Control"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Attendance Management"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Screen Control"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Behavior Search"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Mixed-Traffic Detection"),
};

// nullptr: the button has no description.
const char* const kBtnDescs[PAGE_BTN_COUNT] = {
    nullptr,
    QT_TRANSLATE_NOOP("ModuleBtn", "View live video and manage live view."),
    QT_TRANSLATE_NOOP("ModuleBtn", "Search for and play back recordings."),
    QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit and delete e-maps."),
    QT_TRANSLATE_NOOP("ModuleBtn", "Use and configure the video wall."),
    QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit and delete views."),
    QT_TRANSLATE_NOOP("ModuleBtn", "Configure arming schedules and actions to trigger."),
    QT_TRANSLATE_NOOP("ModuleBtn", "View alarms in real time when any exception occurs."),
    QT_TRANSLATE_NOOP("ModuleBtn", "Configure PC client system parameters."),
    QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit and delete sequence resource."),
    QT_TRANSLATE_NOOP("ModuleBtn", "Two-way audio and broadcast."),
    QT_TRANSLATE_NOOP("ModuleBtn", "Count people that entered/left during a certain period."),
    QT_TRANSLATE_NOOP("ModuleBtn", "Manage alarm control panels."),
    QT_TRANSLATE_NOOP("ModuleBtn", "Manage door access control."),
    QT_TRANSLATE_NOOP("ModuleBtn",
                      "View live video from face recognition cameras and snapshots."),
    QT_TRANSLATE_NOOP("ModuleBtn",
                      "Real-time monitoring, manage vehicle library and monitoring tasks, "
                      "view pass-thru and alarm records."),
    QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit, delete and configure devices."),
    QT_TRANSLATE_NOOP("ModuleBtn", "Add, edit, delete and configure PC client user rights."),
    QT_TRANSLATE_NOOP("ModuleBtn", "Configure recording schedules."),
    QT_TRANSLATE_NOOP("ModuleBtn", "View and export user operation logs."),
    QT_TRANSLATE_NOOP("ModuleBtn", "Manage door access control."),
    QT_TRANSLATE_NOOP("ModuleBtn", "Use the attendance management program to manage "
                                   "personnel and attendance."),
    nullptr,
    QT_TRANSLATE_NOOP("ModuleBtn",
                      "View VCA alarm records and alarm-triggered snapshots and videos."),
    QT_TRANSLATE_NOOP("ModuleBtn", "Monitor pedestrians, motor vehicles and non-motor "
                                   "vehicles in real time, view detection records."),
};

// Picture files of the buttons; nullptr: the button has no picture.
const char* const kBtnIcons[PAGE_BTN_COUNT] = {
    nullptr,          "live",        "playback",      "map",       "wall",
    "view",           "alarmcfg",    "alarmrcd",      "syscfg",    "patrol",
    "intercom",       "people_counting", "alarm_dev", "access",    "face",
    "bayonet",        "device",      "user",          "recplan",   "log",
    "access",         "access_manage", nullptr,       "behavior",  "mix",
};

// The style colours of the buttons' painted background.
constexpr int kColorNormal = 469;
constexpr int kColorHover = 470;
constexpr int kColorOutline = 471;

constexpr int kPageCount = 26;

// Pages 1 to 4 share the live title; it is filled with the live screen's order.
const char* const kPageTitles[kPageCount] = {
    QT_TRANSLATE_NOOP("ModuleBtn", "Control Panel"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Live View(%1)"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Live View(%1)"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Live View(%1)"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Live View(%1)"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Playback"),
    QT_TRANSLATE_NOOP("ModuleBtn", "E-map"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Video Wall"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Screen Control"),
    QT_TRANSLATE_NOOP("ModuleBtn", "View"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Configuration"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Records"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Sequence Resource"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Audio"),
    QT_TRANSLATE_NOOP("ModuleBtn", "People Counting"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Alarm Control Panel"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Door Access Control"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Face Recognition"),
    QT_TRANSLATE_NOOP("ModuleBtn", "LPR"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Behavior Search"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Device Management"),
    QT_TRANSLATE_NOOP("ModuleBtn", "User Management"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Recording Schedule"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Operation Log"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Mixed-Traffic Detection"),
    QT_TRANSLATE_NOOP("ModuleBtn", "Access Control"),
};

} // namespace

QString ModuleBtn::GetBtnName(int button)
{
    if (button < 0 || button >= PAGE_BTN_COUNT) {
        FrameLog(3, "UI/module_btn", __LINE__, QString("Invalid model btn [%1]").arg(button));
        return QString();
    }
    return tr(kBtnNames[button]);
}

QString ModuleBtn::GetBtnDesc(int button)
{
    if (button == PAGE_BTN_HOME)
        return QString();
    if (button < 0 || button >= PAGE_BTN_COUNT || !kBtnDescs[button]) {
        FrameLog(3, "UI/module_btn", __LINE__, QString("Invalid model btn [%1]").arg(button));
        return QString();
    }
    return tr(kBtnDescs[button]);
}

QString ModuleBtn::GetPageTitle(int page)
{
    if (page < 0 || page >= kPageCount) {
        FrameLog(3, "UI/module_btn", __LINE__, QString("Invalid page [%1]").arg(page));
        return QString();
    }
    if (page >= 1 && page <= 4)
        return tr(kPageTitles[page]).arg(page);
    return tr(kPageTitles[page]);
}

QString ModuleBtn::GetBtnIcon(int button)
{
    InitPictures();
    if (button == PAGE_BTN_HOME)
        return QString();
    if (button < 0 || button >= PAGE_BTN_COUNT || !kBtnIcons[button]) {
        FrameLog(3, "UI/module_btn", __LINE__, QString("Invalid model btn [%1]").arg(button));
        return QString();
    }
    return QStringLiteral("url(:/piccommon/control_panel/%1.png)")
        .arg(QLatin1String(kBtnIcons[button]));
}

// The module pictures are compiled into the static client library; they
// register only when something pulls them in.
static void initFramePictures()
{
    Q_INIT_RESOURCE(picframe);
}

void ModuleBtn::InitPictures()
{
    static const bool done = (initFramePictures(), true);
    Q_UNUSED(done)
}

// ---- IconBtn --------------------------------------------------------------

namespace {

QFrame* pictureFrame(const QString& name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFixedSize(48, 48);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

// Rounded background of a module button: plain, or lit with an outline while
// the pointer is over it or presses it.
void paintButton(QWidget* w, int hover)
{
    QPainter painter(w);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRect rect(0, 0, w->width(), w->height());
    QPainterPath path;
    path.addRoundedRect(rect, 4, 4);
    StyleSheet* style = StyleSheet::GetInstance();
    if (hover == 0) {
        painter.fillPath(path, style->GetColor(kColorNormal));
        return;
    }
    painter.fillPath(path, style->GetColor(kColorHover));
    painter.setPen(QPen(style->GetColor(kColorOutline), 2));
    painter.drawRect(rect);
}

bool outside(const QWidget* w, const QPoint& p)
{
    return p.x() < 0 || p.x() > w->width() - 1 || p.y() < 0 || p.y() > w->height() - 1;
}

// Drags between the home page's areas carry their kind and the button in
// properties of the drag data.
void runDrag(QWidget* source, QWidget* picture, int id)
{
    auto* data = new QMimeData;
    data->setProperty("type", source->parentWidget() ? source->parentWidget()->objectName()
                                                      : QString());
    data->setProperty("id", id);
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    const QPixmap pixmap = picture->grab();
    drag->setPixmap(pixmap.scaled(pixmap.width() / 2, pixmap.height() / 2, Qt::KeepAspectRatio,
                                  Qt::FastTransformation));
    drag->exec(Qt::MoveAction);
    delete drag;
}

} // namespace

IconBtn::IconBtn(PAGE_BTN_E id, QWidget* parent)
    : QPushButton(parent)
    , m_id(id)
{
    setObjectName(QStringLiteral("IconBtn"));
    resize(388, 188);
    setMaximumWidth(388);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_pMenuForm = new QFrame(this);
    m_pMenuForm->setObjectName(QStringLiteral("frameMenu"));
    m_pMenuForm->setFixedSize(104, 114);
    m_pMenuForm->setFrameShape(QFrame::StyledPanel);
    m_pMenuForm->setFrameShadow(QFrame::Raised);
    auto* menuLayout = new QVBoxLayout(m_pMenuForm);
    menuLayout->setSpacing(0);
    menuLayout->setContentsMargins(2, 20, 2, 0);
    auto* pictureRow = new QHBoxLayout;
    m_pMenuIcon = pictureFrame(QStringLiteral("iconMenu"), m_pMenuForm);
    pictureRow->addStretch(1);
    pictureRow->addWidget(m_pMenuIcon);
    pictureRow->addStretch(1);
    menuLayout->addLayout(pictureRow);
    m_pMenuName = new QLabel(m_pMenuForm);
    m_pMenuName->setObjectName(QStringLiteral("lblNameMenu"));
    m_pMenuName->setAlignment(Qt::AlignCenter);
    menuLayout->addWidget(m_pMenuName);

    m_pRowForm = new QFrame(this);
    m_pRowForm->setObjectName(QStringLiteral("IconBtnFrame"));
    m_pRowForm->setFixedHeight(74);
    m_pRowForm->setMaximumWidth(388);
    m_pRowForm->setFrameShape(QFrame::StyledPanel);
    m_pRowForm->setFrameShadow(QFrame::Raised);
    auto* rowLayout = new QHBoxLayout(m_pRowForm);
    rowLayout->setSpacing(20);
    rowLayout->setContentsMargins(15, 2, 0, 2);
    m_pRowIcon = pictureFrame(QStringLiteral("icon"), m_pRowForm);
    rowLayout->addWidget(m_pRowIcon);
    auto* rowName = new QLabel(m_pRowForm);
    rowName->setObjectName(QStringLiteral("IconNameLbl"));
    rowName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    rowLayout->addWidget(rowName);

    layout->addWidget(m_pMenuForm);
    layout->addWidget(m_pRowForm);

    const QString picture = ModuleBtn::GetBtnIcon(id);
    m_pRowIcon->setStyleSheet(
        QStringLiteral("QPushButton #icon{border-image: %1; background-color:transparent;}")
            .arg(picture));
    m_pMenuIcon->setStyleSheet(
        QStringLiteral("QPushButton #iconMenu{border-image: %1; background-color:transparent;}")
            .arg(ModuleBtn::GetBtnIcon(id)));
    setMouseTracking(true);

    const QString name = ModuleBtn::GetBtnName(id);
    rowName->setText(name);
    m_pRowForm->show();
    m_pMenuForm->hide();
    // The tile's label is as wide as a new child widget until it is laid out.
    const int width = m_pMenuName->width();
    const QFontMetrics metrics(m_pMenuName->font());
    if (metrics.horizontalAdvance(name) > width) {
        m_pMenuName->setText(metrics.elidedText(name, Qt::ElideRight, width));
        m_pMenuName->setToolTip(name);
    } else {
        m_pMenuName->setText(name);
    }
    connect(this, &IconBtn::drag_start, this, &IconBtn::OnDragStart);
}

void IconBtn::SetMenuMode(bool menu)
{
    m_bMenu = menu;
    m_pMenuForm->setVisible(menu);
    m_pRowForm->setVisible(!menu);
    if (menu)
        disconnect(this, &IconBtn::drag_start, this, &IconBtn::OnDragStart);
    else
        connect(this, &IconBtn::drag_start, this, &IconBtn::OnDragStart, Qt::UniqueConnection);
}

QString IconBtn::MenuNameText() const
{
    return m_pMenuName->text();
}

void IconBtn::OnDragStart(PAGE_BTN_E id)
{
    runDrag(this, m_pRowIcon, id);
}

void IconBtn::enterEvent(QEvent* event)
{
    m_nHover = 1;
    update();
    QPushButton::enterEvent(event);
}

void IconBtn::leaveEvent(QEvent* event)
{
    m_nHover = 0;
    update();
    QPushButton::leaveEvent(event);
}

void IconBtn::mousePressEvent(QMouseEvent* event)
{
    m_nHover = 2;
    update();
    QPushButton::mousePressEvent(event);
}

void IconBtn::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    if (!m_bMenu && (event->buttons() & Qt::LeftButton) && outside(this, event->pos()))
        emit drag_start(m_id);
}

void IconBtn::paintEvent(QPaintEvent*)
{
    paintButton(this, m_nHover);
}

// ---- ModuleBtn ------------------------------------------------------------

ModuleBtn::ModuleBtn(PAGE_BTN_E id, QWidget* parent)
    : QPushButton(parent)
    , m_id(id)
{
    setObjectName(QStringLiteral("ModuleBtn"));
    resize(270, 200);
    setMinimumSize(220, 180);
    setMaximumSize(270, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setLayoutDirection(Qt::LeftToRight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout;
    const QMargins defaults = top->contentsMargins();
    top->setContentsMargins(defaults.left(), 1, 1, defaults.bottom());
    auto* marginLabel = new QLabel(this);
    marginLabel->setObjectName(QStringLiteral("label"));
    marginLabel->setFixedHeight(24);
    top->addWidget(marginLabel);
    top->addItem(new QSpacerItem(40, 24, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pClose = new QPushButton(this);
    m_pClose->setObjectName(QStringLiteral("ModuleClose"));
    m_pClose->setFixedSize(30, 30);
    m_pClose->setIconSize(QSize(24, 24));
    m_pClose->hide();
    top->addWidget(m_pClose);
    layout->addLayout(top);

    auto* pictureRow = new QHBoxLayout;
    m_pIcon = new QFrame(this);
    m_pIcon->setObjectName(QStringLiteral("icon"));
    m_pIcon->setFixedSize(67, 67);
    pictureRow->addStretch(1);
    pictureRow->addWidget(m_pIcon);
    pictureRow->addStretch(1);
    layout->addLayout(pictureRow);

    auto* text = new QVBoxLayout;
    text->setSpacing(12);
    text->setContentsMargins(25, 6, 25, text->contentsMargins().bottom());
    m_pName = new QLabel(this);
    m_pName->setObjectName(QStringLiteral("NameFrameBtn"));
    m_pName->setFixedHeight(20);
    m_pName->setAlignment(Qt::AlignCenter);
    m_pName->setWordWrap(false);
    m_pDesc = new CustomHeightLabel(this);
    m_pDesc->setObjectName(QStringLiteral("DescFrameBtn"));
    m_pDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pDesc->setWordWrap(true);
    text->addWidget(m_pName, 1);
    text->addWidget(m_pDesc, 3);
    text->addStretch();
    layout->addLayout(text);

    setStyleSheet(
        QStringLiteral("QPushButton #icon{border-image: %1; background-color:transparent;}")
            .arg(GetBtnIcon(id)));
    setMouseTracking(true);
    m_pName->setText(GetBtnName(id));
    m_pDesc->SetText(GetBtnDesc(id));
    connect(this, &ModuleBtn::drag_start, this, &ModuleBtn::OnDragStart);
    connect(m_pClose, &QPushButton::clicked, this, &ModuleBtn::slotCloseModuleBtnClicked);
    connect(m_pDesc, &CustomHeightLabel::sigLabelClicked, this, &ModuleBtn::slotDescLblClicked);
}

void ModuleBtn::OnDragStart(PAGE_BTN_E id)
{
    runDrag(this, m_pIcon, id);
}

void ModuleBtn::slotCloseModuleBtnClicked()
{
    emit sigNormalModuleRemove(m_id);
}

void ModuleBtn::slotDescLblClicked()
{
    emit sigDescLblClicked(int(m_id));
}

void ModuleBtn::enterEvent(QEvent* event)
{
    m_nHover = 1;
    m_pClose->show();
    update();
    QPushButton::enterEvent(event);
}

void ModuleBtn::leaveEvent(QEvent* event)
{
    m_nHover = 0;
    m_pClose->hide();
    update();
    QPushButton::leaveEvent(event);
}

void ModuleBtn::mousePressEvent(QMouseEvent* event)
{
    m_nHover = 2;
    update();
    QPushButton::mousePressEvent(event);
}

void ModuleBtn::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    if ((event->buttons() & Qt::LeftButton) && outside(this, event->pos()))
        emit drag_start(m_id);
}

void ModuleBtn::paintEvent(QPaintEvent*)
{
    paintButton(this, m_nHover);
}

// ---- DropFrame ------------------------------------------------------------

DropFrame::DropFrame(QWidget* parent)
    : QFrame(parent)
{
    setAcceptDrops(true);
}

void DropFrame::dragEnterEvent(QDragEnterEvent* event)
{
    event->acceptProposedAction();
}

void DropFrame::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    const QString type = data ? data->property("type").toString() : QString();
    const int id = data ? data->property("id").toInt() : -1;
    if (!type.isEmpty() && type == objectName()) {
        emit drop_start_changepos(PAGE_BTN_E(id));
    } else if (type == QLatin1String("basicFrame") || type == QLatin1String("smartFrame")
               || type == QLatin1String("NormalCentralFrame")) {
        emit drop_start(PAGE_BTN_E(id));
    } else {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
}
