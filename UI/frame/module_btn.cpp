#include "frame/module_btn.h"

#include "frame/frame_log.h"

#include <QCoreApplication>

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

ModuleBtn::ModuleBtn(int button, QWidget* parent)
    : QToolButton(parent)
    , m_nBtn(button)
{
    setText(GetBtnName(button));
    setToolTip(GetBtnName(button));
    setObjectName(QStringLiteral("ModuleBtn"));
}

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
