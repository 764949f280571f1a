#pragma once

// Creates or edits a patrol route of a PTZ camera: number, name, the points
// table, live video of the camera, a new preset, and a preview that writes
// the route to the camera and runs it before it is saved. Starting, stopping
// and deleting patrols and storing presets go through its opener (a PTZ
// panel), which deletes the editor on closeDlg().

#include "ptz/patrol_route_editor.h"
#include "service_manager.h"

#include <QString>

#include <list>

class CustomEdit;
class CustomIconBtn;
class PatrolPointTable;
class QLabel;
class QPushButton;
class VideoCameraInfo;
class VideoPlay;
class WidgetTitle;
namespace Ui {
class LivePatrolRoute;
}

class LivePatrolRoute : public PatrolRouteEditor
{
    Q_OBJECT

public:
    explicit LivePatrolRoute(QWidget* parent = nullptr);
    ~LivePatrolRoute() override;

    void InitData() override;
    void PlayVideo() override;
    PatrolPointTable* Points() const { return m_table; }
    CustomEdit* NumberEdit() const { return m_number; }
    CustomEdit* NameEdit() const { return m_name; }
    QPushButton* PreviewButton() const { return m_btnPrev; }
    bool IsPreviewing() const { return previewing != 0; }
    VideoPlay* Pane() const { return m_pane; }
    VideoCameraInfo* StreamWindow() const { return m_cameraInfo; }

public slots:
    void on_btnPrev_clicked();
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void on_btnNewPreset_clicked();
    void OnStopPreview(int lPreviewId) override;
    void OnPresetAdded() override;
    void OnMaxDialog();
    // The pane's hand-offs: the system configuration and its stream window.
    void OnSysCfg();
    void OnViewCameraInfo(int nId);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool OnPreview(const std::list<CTrackBean>& points);
    bool StopPreview();
    bool RestoreSavedRoute();
    void SetEditingEnabled(bool on);
    // 0 when no patrol runs or records; else the reason was shown.
    bool PatrolIdle();
    int Number() const;
    void Notice(const QString& text);
    void Finish();

    Ui::LivePatrolRoute* ui;
    WidgetTitle* m_title = nullptr;
    CustomEdit* m_number = nullptr;
    CustomEdit* m_name = nullptr;
    QLabel* m_numLbl = nullptr;
    QLabel* m_nameLbl = nullptr;
    PatrolPointTable* m_table = nullptr;
    CustomIconBtn* m_btnAddRoute = nullptr;
    CustomIconBtn* m_btnDelRoute = nullptr;
    CustomIconBtn* m_btnNewPreset = nullptr;
    QPushButton* m_btnPrev = nullptr;
    QPushButton* m_btnOk = nullptr;
    QPushButton* m_btnCancel = nullptr;
    VideoPlay* m_pane = nullptr;
    VideoCameraInfo* m_cameraInfo = nullptr;

    std::list<CCruiseBean> routes;
    QString oldName;
    int oldId = -1;
    int previewId = 0;
    int previewing = 0;
    CCruiseBean savedRoute;
    int maximized = 0;
};
