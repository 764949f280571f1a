#pragma once

// The editor of a PTZ camera's patrol route as the PTZ panels open it. The
// editor shows the camera's live picture beside the route, so it is made by
// the video layer above this one (video/live_patrol_route.h), which
// registers its maker; the panels know only this interface.

#include "svc_types.h"

#include <QDialog>
#include <QString>

#include <functional>

class PatrolRouteEditor : public QDialog
{
    Q_OBJECT
public:
    using QDialog::QDialog;

    // Set by the opener before InitData.
    CHN_ID chnId = -1;
    QString routeText; // "N[name]" of the edited route
    int isEdit = 0;
    virtual void InitData() = 0;
    virtual void PlayVideo() = 0;

    // A new editor from the registered maker; null when none is registered.
    static PatrolRouteEditor* Make();
    static void SetMaker(std::function<PatrolRouteEditor*()> make);

public slots:
    // The opener reports that the camera's patrol stopped.
    virtual void OnStopPreview(int lPreviewId) = 0;
    // The opener reports that the camera took a new preset: rows added from
    // now on list it.
    virtual void OnPresetAdded() = 0;

signals:
    void newPreset(QWidget* parent);
    void prePresetId(int presetId, bool selected);
    void lStartCruiseId(int routeId);
    void lStopCruiseId(int routeId, bool created);
    void lDelCruiseId(int routeId);
    void getPatrolList();
    void sendCruiseInfo(int routeId);
    void closeDlg();
};
