#pragma once

// Real-time mixed-traffic monitoring: cameras play in the two panes of
// screen 10; each playing pane subscribes its camera's structured data, and
// every report arrives as event 104. The newest ten faces are listed on the
// right, the newest ten persons and non-motor vehicles in the first row of
// the table under the video and the newest ten motor vehicles in its second
// row; a click opens the snapshot's details, which step through the same list.

#include "common/observer_bridge.h"
#include "common/service_event.h"
#include "panels/live_video_chn_panel.h"
#include "texts/mix_detection_texts.h"
#include "video/playing_windows.h"

#include "svc_observer.h"

#include <QList>
#include <QWidget>

#include <list>

class LiveVideoManager;
class MixDetectLiveFormSnapDetail;
class QFrame;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTableWidget;

// The live channel tree narrowed to cameras that deliver structured data.
class MixDetectionLivPanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    explicit MixDetectionLivPanel(QWidget* parent = nullptr);

protected:
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    bool GetChannelButtons(const CChannelBean& channel, ButtonList& buttons,
                           QStringList& hoverPictures) override;
    // It asks the library for each channel's behaviour settings, which the
    // site's digest does not keep.
    bool DigestRows(DigestQuery&) const override { return false; }
};

class RecordsNotShown;

class MixDetectionLiveForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxSnapshots = 10;

    explicit MixDetectionLiveForm(QWidget* parent = nullptr);
    ~MixDetectionLiveForm() override;

    // Empties the lists (after each login) and reloads the channel tree.
    void Clear();
    // Ends every subscription, stops the panes and reloads the channel tree
    // (the module tab closes); the lists stay.
    void Reset();

    MixDetectionLivPanel* Panel() const { return m_panel; }
    LiveVideoManager* Grid() const { return m_grid; }
    QListWidget* FaceList() const { return m_faceWidget; }
    QTableWidget* Table() const { return m_table; }
    MixDetectLiveFormSnapDetail* Detail() const { return m_detail; }
    const QList<MixDetectionSnapInfo>& Persons() const { return m_persons; }
    const QList<MixDetectionSnapInfo>& Faces() const { return m_faces; }
    const QList<CStructVehicleInfo>& Vehicles() const { return m_vehicles; }

signals:
    void play_group(std::list<CHN_ID>& channels);

public slots:
    void OnPanelPlayChange(VIDEO_PLAY_TYPE_E type, CHN_ID channel, N_HWND hWnd);
    // A structured-data report (event 104), with its own copy of the report.
    void OnReportEvent(const ServiceEvent& event);
    void OnPlayGroup(std::list<CHN_ID>& channels);
    void OnInfoWidDoubleClick(int row, int column);
    void onFaceInfoClicked(QListWidgetItem* item);
    void OnFaceSnapPre(MIXDETECTION_TYPE_E kind);
    void OnFaceSnapNext(MIXDETECTION_TYPE_E kind);
    void RefreshFaceSnapDlg(int row);
    void RefreshNonMotorVehicleSnapDlg(int row, int column);
    void RefreshMotorVehicleSnapDlg(int row, int column);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Step(MIXDETECTION_TYPE_E kind, int by);
    void RefreshRow(int row);
    void AddFaceItem(const CStructFaceInfo& face);
    void ShowDetail(int kind);

    MixDetectionLivPanel* m_panel = nullptr;
    LiveVideoManager* m_grid = nullptr;
    QFrame* m_left = nullptr;
    QPushButton* m_hideDown = nullptr;
    QListWidget* m_faceWidget = nullptr;
    QTableWidget* m_table = nullptr;
    MixDetectLiveFormSnapDetail* m_detail = nullptr;
    QList<CStructVehicleInfo> m_vehicles;
    QList<MixDetectionSnapInfo> m_persons;
    QList<MixDetectionSnapInfo> m_faces;
    int m_faceIndex = 0;
    int m_personIndex = 0;
    int m_vehicleIndex = 0;
    RecordsNotShown* m_notShown = nullptr;
    ObserverBridge<CEventBean> m_events{this,
                                        {SvcEvent::STRUCT_DATA, SvcEvent::RECORDS_DROPPED},
                                        &MixDetectionLiveForm::OnReportEvent};
};
