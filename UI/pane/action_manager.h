#pragma once

// Every action a pane's right-click menu can show, made once and kept for
// the pane's life; the pane connects them to its slots, and its status
// record picks, labels and checks them for each menu.

#include <QObject>

class CustomAction;
class QAction;
class QActionGroup;

class ActionManager : public QObject
{
    Q_OBJECT

public:
    explicit ActionManager(QObject* parent = nullptr);
    ~ActionManager() override;

    CustomAction* actScale = nullptr;
    CustomAction* actStretch = nullptr;
    QAction* actDisplayRatio = nullptr;
    QAction* actMaximize = nullptr;
    QAction* actFullScreen = nullptr;
    QAction* actSnapshot = nullptr;
    QAction* actContinuousSnapshot = nullptr;
    QAction* actSnapshotAll = nullptr;
    QAction* actLocalRecord = nullptr;
    QAction* actCentralRecord = nullptr;
    QAction* actPtz = nullptr;
    QAction* actFisheye = nullptr;
    QAction* actTracking = nullptr;
    QAction* actDigitalZoom = nullptr;
    QAction* actSysConfig = nullptr;
    QAction* actClose = nullptr;
    QAction* actCloseAll = nullptr;
    QAction* actStartClip = nullptr;
    QAction* actStopClip = nullptr;
    QAction* actDownload = nullptr;
    QAction* actCameraInfo = nullptr;
    QAction* actPlayToWall = nullptr;
    QAction* actInstantPlayback = nullptr;
    QAction* actIntercom = nullptr;
    QAction* actAlarmOut = nullptr;
    QAction* actStreamType = nullptr;
    CustomAction* actMainStream = nullptr;
    CustomAction* actSubStream = nullptr;
    CustomAction* actThirdStream = nullptr;
    QAction* actVideoSettings = nullptr;
    QAction* actVcaRule = nullptr;
    QAction* actPlayLocal = nullptr;
    QAction* actManualAlarm = nullptr;
    QAction* actWindowInfo = nullptr;
    QAction* actAudio = nullptr;
    QAction* actLinkBall = nullptr;
    QAction* actLinkAuto = nullptr;
    QAction* actLinkTrack = nullptr;
    QAction* actLinkRect = nullptr;
    QAction* actLinkClick = nullptr;
    QAction* actOpenDoor = nullptr;
    QActionGroup* groupStream = nullptr;
    QActionGroup* groupRatio = nullptr;
    QActionGroup* groupLink = nullptr;
};
