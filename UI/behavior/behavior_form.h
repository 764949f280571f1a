#pragma once

#include "app/page_form.h"
#include "common/observer_bridge.h"
#include "common/service_event.h"
#include "dialogs/modal_runner.h"

#include "svc_behaviour.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QTableWidget>

#include <list>
#include <string>

class BehaviorChannelPanel;
class BehaviorExportThread;
class BehaviorFormPicTableWidget;
class BehaviorFormModelEx;
class QFrame;
class CScopeSelectWgt;
class CShowPictureWidget;
class CommonPageWdt;
class CommonVideoPlayWdt;
class ProgressBarDialog;
class QButtonGroup;
class QLabel;
class QPushButton;
class RecordPagedSearch;
class SupersedingWorker;
class QRadioButton;
class QStackedWidget;
class TableViewEx;

// The behaviour page: searches the intrusion or cross-line alarms of the
// checked channels over a time range, pages them twelve at a time as a
// picture grid or a list, shows the selected alarm's picture, saves it and
// exports the records with their pictures.
class BehaviorForm : public PageForm
{
    Q_OBJECT
public:
    explicit BehaviorForm(QWidget* parent = nullptr);
    ~BehaviorForm() override;

    void RefreshPage() override;
    void ResetPage() override;

    // Asks for the folder an export goes into.
    ModalRunner& Modal() { return m_modal; }
    // The folder an export of that moment writes into: the time stamp, or the
    // stamp with "_2", "_3", ... when one of that name exists.
    static QString ExportFolder(const QString& parent, const QDateTime& when);

    // The page as the operator sees it.
    BehaviorChannelPanel* ChannelPanel() const { return m_panel; }
    CScopeSelectWgt* RangeSelector() const { return m_range; }
    QPushButton* TodayButton() const { return m_btnToday; }
    QPushButton* Last3DaysButton() const { return m_btnLast3; }
    QPushButton* Last7DaysButton() const { return m_btnLast7; }
    QRadioButton* CrossLineRadio() const { return m_radioCross; }
    QRadioButton* IntrusionRadio() const { return m_radioIntrusion; }
    QPushButton* SearchButton() const { return m_btnSearch; }
    QPushButton* ResetButton() const { return m_btnReset; }
    QPushButton* ExportButton() const { return m_btnExport; }
    QPushButton* PictureModeButton() const { return m_btnPic; }
    QPushButton* ListModeButton() const { return m_btnTable; }
    QStackedWidget* Results() const { return m_stack; }
    BehaviorFormPicTableWidget* Grid() const { return m_grid; }
    TableViewEx* List() const { return m_list; }
    BehaviorFormModelEx* Model() const { return m_model; }
    CommonPageWdt* PageBar() const { return m_pageBar; }
    CShowPictureWidget* PictureView() const { return m_picture; }
    CommonVideoPlayWdt* Player() const { return m_player; }
    QPushButton* PicFullScreenButton() const { return m_btnPicFullScreen; }
    QFrame* PictureCtrl() const { return m_pictureCtrl; }
    QFrame* PictureBlank() const { return m_picBlank; }
    QFrame* RightFrame() const { return m_rightFrame; }
    QPushButton* DividerButton() const { return m_btnDivider; }
    bool IsPicFullScreen() const { return m_picFullScreen; }
    bool IsPlayFullScreen() const { return m_playFullScreen; }
    QPushButton* SavePictureButton() const { return m_btnPicSave; }
    ProgressBarDialog* ExportProgress() const { return m_progress; }
    // The export's thread, once the first export made it.
    BehaviorExportThread* Exporter() const { return m_export; }
    const QList<CBehaviorBean>& Records() const { return m_records; }
    RecordPagedSearch* Searcher() const { return m_search; }
    tagAlarmType AlarmType() const { return m_alarmType; }
    int SelectedIndex() const { return m_selected; }
    bool IsFetching() const;

public slots:
    void OnSearchBtnClicked();
    void OnResetBtnClicked();
    void OnPageChangeSearch(int start, int count);
    void OnLinkPicture(int row);
    // Finds the recording around the record's alarm and hands it to the
    // player: 0 found, 1 none or the search failed, 20 no records.
    int OnLinkPlayBack(int row);
    void OnBtnPicFullScreenClicked();
    void OnBtnBackFullScreenClicked();
    void OnCellClicked(int row, int column);
    void OnBtnPicClicked();
    void OnBtnTableClicked();
    void OnBtnPicDownloadClicked();
    // Shows or hides the playback-and-picture column.
    void OnbtnDividerClicked();
    void OnExportBtnClicked();
    void OnStopExport();
    void OnClearQueryResults();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private slots:
    void OnPageRead(int page, int rc);
    void OnCounted(unsigned int total, int rc);
    void OnBusyChanged(bool busy);
    void OnExportFinished(QString file, QString folder, QString converted, int outcome, int code);
    void OnExportError(int code);
    void OnExportMessage(int type, QString text);

private:
    void BuildForm();
    bool CheckCondition();
    void GetStartCond();
    void ClearResults();
    void ResetCondition();
    // The player's controls, and the picture's buttons and navigation.
    void SetLinkCtrlEnabled(bool play, bool pictures);
    void SetPicFullScreenState(bool on);
    void UpdateFullScreenLayout();
    void EnterFullScreen();
    void LeaveFullScreen();
    // The recording around a record's alarm as the library found it: looked
    // up on any thread, handed to the player on the GUI thread.
    struct AlarmRecording
    {
        int rc = 0;
        // The alarm's time, local and in the device's time.
        QDateTime at;
        int deviceTime = 0;
        std::list<CRecordBean> found;
    };
    static AlarmRecording FindAlarmRecording(const CBehaviorBean& record);
    // Hands the recording to the player: 0 it has one, 1 none or the search
    // failed.
    int LinkRecording(const CBehaviorBean& record, const AlarmRecording& recording);
    void RefreshView();
    // Shows a record's picture, selects its tile and row and looks up its
    // recording; picture is the record's picture decoded, or null to decode
    // it here.
    void LinkPicture(int row, QImage picture);
    void QuickRange(int daysBack);

    BehaviorChannelPanel* m_panel = nullptr;
    CScopeSelectWgt* m_range = nullptr;
    QPushButton* m_btnToday = nullptr;
    QPushButton* m_btnLast3 = nullptr;
    QPushButton* m_btnLast7 = nullptr;
    QRadioButton* m_radioCross = nullptr;
    QRadioButton* m_radioIntrusion = nullptr;
    QPushButton* m_btnSearch = nullptr;
    QPushButton* m_btnReset = nullptr;
    QPushButton* m_btnExport = nullptr;
    QPushButton* m_btnPic = nullptr;
    QPushButton* m_btnTable = nullptr;
    QButtonGroup* m_modeGroup = nullptr;
    QStackedWidget* m_stack = nullptr;
    BehaviorFormPicTableWidget* m_grid = nullptr;
    TableViewEx* m_list = nullptr;
    BehaviorFormModelEx* m_model = nullptr;
    CommonPageWdt* m_pageBar = nullptr;
    CShowPictureWidget* m_picture = nullptr;
    QPushButton* m_btnPicSave = nullptr;
    QPushButton* m_btnPicFullScreen = nullptr;
    CommonVideoPlayWdt* m_player = nullptr;
    QFrame* m_channelFrame = nullptr;
    QFrame* m_timeFrame = nullptr;
    QFrame* m_typeFrame = nullptr;
    QFrame* m_resultsFrame = nullptr;
    QFrame* m_rightFrame = nullptr;
    QFrame* m_dividerFrame = nullptr;
    QPushButton* m_btnDivider = nullptr;
    bool m_rightShown = true;
    QFrame* m_picLabelFrame = nullptr;
    QFrame* m_pictureCtrl = nullptr;
    QFrame* m_picBlank = nullptr;
    bool m_picFullScreen = false;
    bool m_playFullScreen = false;
    Qt::WindowFlags m_savedFlags;
    RecordPagedSearch* m_search = nullptr;
    // Looks up the selected record's recording.
    SupersedingWorker* m_lookup = nullptr;
    ProgressBarDialog* m_progress = nullptr;
    BehaviorExportThread* m_export = nullptr;

    QList<CBehaviorBean> m_records;
    // The records' pictures at the tiles' size, made on the search thread.
    QList<QImage> m_thumbnails;
    // The first record's whole picture, decoded on the search thread.
    QImage m_firstPicture;
    bool m_searchThreadPrepared = false;
    CBehaviorStartCond m_cond;
    std::string m_deviceName;
    tagAlarmType m_alarmType = ALARM_TYPE_CROSS_LINE;
    int m_selected = -1;
    ModalRunner m_modal;
};
