#include "frame/module_btn.h"

#include "common/client_log.h"
#include "skin/style_sheet.h"
#include "widgets/custom_height_label.h"

#include "ui_icon_btn.h"
#include "ui_module_btn.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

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
    QT_TRANSLATE_NOOP("ModuleBtn", "View live video from face recognition cameras and snapshots."),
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
    nullptr,     "live",     "playback", "map",           "wall",           "view",
    "alarmcfg",  "alarmrcd", "syscfg",   "patrol",        "intercom",       "people_counting",
    "alarm_dev", "access",   "face",     "bayonet",       "device",         "user",
    "recplan",   "log",      "access",   "access_manage", "screen_control", "behavior",
    "mix",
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
        UiLog(3, "UI/module_btn", __LINE__, QString("Invalid model btn [%1]").arg(button));
        return QString();
    }
    return tr(kBtnNames[button]);
}

QString ModuleBtn::GetBtnDesc(int button)
{
    if (button == PAGE_BTN_HOME)
        return QString();
    if (button < 0 || button >= PAGE_BTN_COUNT) {
        UiLog(3, "UI/module_btn", __LINE__, QString("Invalid model btn [%1]").arg(button));
        return QString();
    }
    // Some modules (screen control) have no description: nothing to report.
    return kBtnDescs[button] ? tr(kBtnDescs[button]) : QString();
}

QString ModuleBtn::GetPageTitle(int page)
{
    if (page < 0 || page >= kPageCount) {
        UiLog(3, "UI/module_btn", __LINE__, QString("Invalid page [%1]").arg(page));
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
    if (button < 0 || button >= PAGE_BTN_COUNT) {
        UiLog(3, "UI/module_btn", __LINE__, QString("Invalid model btn [%1]").arg(button));
        return QString();
    }
    if (!kBtnIcons[button])
        return QString(); // a module without a tile picture (screen control)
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

// ---- ModuleBtnBase --------------------------------------------------------

namespace {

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
    data->setProperty("type",
                      source->parentWidget() ? source->parentWidget()->objectName() : QString());
    data->setProperty("id", id);
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    const QPixmap pixmap = picture->grab();
    drag->setPixmap(pixmap.scaled(pixmap.width() / 2, pixmap.height() / 2, Qt::KeepAspectRatio,
                                  Qt::FastTransformation));
    drag->exec(Qt::MoveAction);
    delete drag;
}

// The picture of a button as the border image of one of its picture frames.
QString pictureStyle(const char* frame, PAGE_BTN_E id)
{
    return QStringLiteral("QPushButton #%1{border-image: %2; background-color:transparent;}")
        .arg(QLatin1String(frame), ModuleBtn::GetBtnIcon(id));
}

} // namespace

ModuleBtnBase::ModuleBtnBase(PAGE_BTN_E id, QWidget* parent)
    : QPushButton(parent)
    , m_id(id)
{
    connect(this, &ModuleBtnBase::drag_start, this, &ModuleBtnBase::OnDragStart);
}

void ModuleBtnBase::SetDraggable(bool draggable)
{
    m_bDraggable = draggable;
    if (draggable)
        connect(this, &ModuleBtnBase::drag_start, this, &ModuleBtnBase::OnDragStart,
                Qt::UniqueConnection);
    else
        disconnect(this, &ModuleBtnBase::drag_start, this, &ModuleBtnBase::OnDragStart);
}

void ModuleBtnBase::OnDragStart(PAGE_BTN_E id)
{
    runDrag(this, m_pDragPicture ? m_pDragPicture : this, id);
}

void ModuleBtnBase::SetHover(int state)
{
    m_nHover = state;
    update();
}

void ModuleBtnBase::enterEvent(QEvent* event)
{
    SetHover(1);
    QPushButton::enterEvent(event);
}

void ModuleBtnBase::leaveEvent(QEvent* event)
{
    SetHover(0);
    QPushButton::leaveEvent(event);
}

void ModuleBtnBase::mousePressEvent(QMouseEvent* event)
{
    SetHover(2);
    QPushButton::mousePressEvent(event);
}

void ModuleBtnBase::mouseMoveEvent(QMouseEvent* event)
{
    QPushButton::mouseMoveEvent(event);
    if (m_bDraggable && (event->buttons() & Qt::LeftButton) && outside(this, event->pos()))
        emit drag_start(m_id);
}

void ModuleBtnBase::paintEvent(QPaintEvent*)
{
    paintButton(this, m_nHover);
}

// ---- IconBtn --------------------------------------------------------------

IconBtn::IconBtn(PAGE_BTN_E id, QWidget* parent)
    : ModuleBtnBase(id, parent)
    , ui(new Ui::IconBtn)
{
    ui->setupUi(this);
    ui->icon->setStyleSheet(pictureStyle("icon", id));
    ui->iconMenu->setStyleSheet(pictureStyle("iconMenu", id));
    setMouseTracking(true);
    SetDragPicture(ui->icon);

    const QString name = ModuleBtn::GetBtnName(id);
    ui->lblName->setObjectName(QStringLiteral("IconNameLbl"));
    ui->lblName->setText(name);
    ui->frame->setObjectName(QStringLiteral("IconBtnFrame"));
    ui->frame->show();
    ui->frameMenu->hide();
    // A long name goes on a second line under the picture: the tile has
    // the room, and cut to the tile's width "Device Management" read
    // "Device M…".
    ui->lblNameMenu->setWordWrap(true);
    ui->lblNameMenu->setText(name);
}

IconBtn::~IconBtn()
{
    delete ui;
}

void IconBtn::SetMenuMode(bool menu)
{
    m_bMenu = menu;
    ui->frameMenu->setVisible(menu);
    ui->frame->setVisible(!menu);
    SetDraggable(!menu);
}

QString IconBtn::MenuNameText() const
{
    return ui->lblNameMenu->text();
}

// ---- ModuleBtn ------------------------------------------------------------

ModuleBtn::ModuleBtn(PAGE_BTN_E id, QWidget* parent)
    : ModuleBtnBase(id, parent)
    , ui(new Ui::ModuleBtn)
{
    ui->setupUi(this);
    setStyleSheet(pictureStyle("icon", id));
    setMouseTracking(true);
    SetDragPicture(ui->icon);
    ui->closeModuleBtn->setObjectName(QStringLiteral("ModuleClose"));
    ui->closeModuleBtn->hide();
    ui->name->setObjectName(QStringLiteral("NameFrameBtn"));
    ui->desc->setObjectName(QStringLiteral("DescFrameBtn"));
    ui->name->setText(GetBtnName(id));
    ui->name->installEventFilter(this);
    // The description takes the room the tile leaves it, whatever its text,
    // and shows as much of the text as that room holds.
    QSizePolicy descPolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    descPolicy.setVerticalStretch(3);
    ui->desc->setSizePolicy(descPolicy);
    ui->desc->SetFittedText(GetBtnDesc(id));
    connect(ui->closeModuleBtn, &QPushButton::clicked, this, &ModuleBtn::slotCloseModuleBtnClicked);
    connect(ui->desc, &CustomHeightLabel::sigLabelClicked, this, &ModuleBtn::slotDescLblClicked);
}

ModuleBtn::~ModuleBtn()
{
    delete ui;
}

QPushButton* ModuleBtn::CloseButton() const
{
    return ui->closeModuleBtn;
}

CustomHeightLabel* ModuleBtn::DescLabel() const
{
    return ui->desc;
}

QLabel* ModuleBtn::NameLabel() const
{
    return ui->name;
}

void ModuleBtn::FitName()
{
    const QString name = GetBtnName(GetBtnId());
    const int width = ui->name->contentsRect().width();
    const QFontMetrics metrics(ui->name->font());
    if (width > 0 && metrics.horizontalAdvance(name) > width) {
        ui->name->setText(metrics.elidedText(name, Qt::ElideRight, width));
        ui->name->setToolTip(name);
    } else {
        ui->name->setText(name);
        ui->name->setToolTip(QString());
    }
}

bool ModuleBtn::eventFilter(QObject* watched, QEvent* event)
{
    // A new size or a new skin font: the name is elided again.
    if (watched == ui->name
        && (event->type() == QEvent::Resize || event->type() == QEvent::FontChange))
        FitName();
    return ModuleBtnBase::eventFilter(watched, event);
}

void ModuleBtn::slotCloseModuleBtnClicked()
{
    emit sigNormalModuleRemove(GetBtnId());
}

void ModuleBtn::slotDescLblClicked()
{
    emit sigDescLblClicked(int(GetBtnId()));
}

void ModuleBtn::enterEvent(QEvent* event)
{
    ui->closeModuleBtn->show();
    ModuleBtnBase::enterEvent(event);
}

void ModuleBtn::leaveEvent(QEvent* event)
{
    ui->closeModuleBtn->hide();
    ModuleBtnBase::leaveEvent(event);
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

#include "moc_module_btn.cpp"
