#include "pane/action_manager.h"

#include "widgets/custom_menu.h"

#include <QAction>
#include <QActionGroup>

ActionManager::ActionManager(QObject* parent)
    : QObject(parent)
{
    auto plain = [this](const QString& text) { return new QAction(text, this); };
    auto checkable = [](const QString& text) {
        // Drawn by their own check-mark row; owned by the manager all the same.
        auto* a = new CustomAction(text, nullptr);
        a->setText(text);
        a->setCheckable(true);
        return a;
    };
    actScale = checkable(tr("Scale"));
    actStretch = checkable(tr("Stretch"));
    actDisplayRatio = plain(tr("Display Ratio"));
    actMaximize = plain(tr("Maximize"));
    actFullScreen = plain(tr("Full Screen"));
    actSnapshot = plain(tr("Snapshot"));
    actContinuousSnapshot = plain(tr("Continuous Snapshot"));
    actSnapshotAll = plain(tr("Snapshot All"));
    actLocalRecord = plain(tr("Start Local Recording"));
    actCentralRecord = plain(tr("Start Central Recording"));
    actPtz = plain(tr("PTZ Control"));
    actFisheye = plain(tr("Fisheye Control"));
    actTracking = plain(tr("Enable Tracking Mode"));
    actDigitalZoom = plain(tr("Enable Digital Zoom"));
    actSysConfig = plain(tr("System Configuration"));
    actClose = plain(tr("Close"));
    actCloseAll = plain(tr("Close All"));
    actStartClip = plain(tr("Start Clipping"));
    actStopClip = plain(tr("Stop Clipping"));
    actDownload = plain(tr("Download"));
    actCameraInfo = plain(tr("Camera Info"));
    actPlayToWall = plain(tr("Play To Video Wall"));
    actInstantPlayback = plain(tr("Start Instant Playback"));
    actIntercom = plain(tr("Start Two-way Audio"));
    actAlarmOut = plain(tr("Alarm Output Control"));
    actStreamType = plain(tr("Stream Type"));
    actMainStream = checkable(tr("Main"));
    actSubStream = checkable(tr("Sub"));
    actThirdStream = checkable(tr("Third"));
    actVideoSettings = plain(tr("Video Settings"));
    actVcaRule = plain(tr("Enable VCA Rule"));
    actPlayLocal = plain(tr("Play Local Recording"));
    actManualAlarm = plain(tr("Manual Alarm"));
    actWindowInfo = plain(tr("Window Info"));
    actAudio = plain(tr("Turn Audio On"));
    actLinkBall = plain(tr("Box-Dome Linkage"));
    actLinkAuto = plain(tr("Auto-Track"));
    actLinkTrack = plain(tr("Track"));
    actLinkRect = plain(tr("Drag to Zoom"));
    actLinkClick = plain(tr("Link"));
    actOpenDoor = plain(tr("Open Door"));

    groupStream = new QActionGroup(this);
    groupStream->setExclusive(true);
    for (QAction* a : {actMainStream, actSubStream, actThirdStream})
        groupStream->addAction(a);
    groupRatio = new QActionGroup(this);
    groupRatio->setExclusive(true);
    for (QAction* a : {actScale, actStretch})
        groupRatio->addAction(a);
    groupLink = new QActionGroup(this);
    groupLink->setExclusive(true);
    for (QAction* a : {actLinkAuto, actLinkTrack, actLinkRect, actLinkClick}) {
        a->setCheckable(true);
        groupLink->addAction(a);
    }
}

ActionManager::~ActionManager()
{
    // The check-mark items have no parent; the groups go before them so
    // that no group keeps a deleted action.
    delete groupStream;
    delete groupRatio;
    delete groupLink;
    delete actScale;
    delete actStretch;
    delete actMainStream;
    delete actSubStream;
    delete actThirdStream;
}

#include "moc_action_manager.cpp"
