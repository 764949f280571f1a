#pragma once

#include "app/waitingdlg.h"
#include "trees/sidebar.h"

#include "svc_beans_media.h"
#include "svc_beans_task.h"
#include "svc_sys_config.h"

#include <QList>

#include <map>

class CollectPanel;
class CustomTableWdt;
class MultiDownloadChnPanel;
class QComboBox;

namespace Ui {
class MultiDownloadWindow;
}

// The status bar's "Recording Download" window: the operator checks up to 16
// video channels in the channel tree or among the favourites, searches one
// range of at most a week on the devices, and turns the whole range of every
// channel found, or chosen recording files, into download tasks of the
// library. It is built once and only hidden, so inputs, results and check
// marks stay between openings.
class MultiDownloadWindow : public WaitTaskDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxChannels = 16;
    static constexpr int kMaxRangeSecs = 604800;
    enum FileColumn { COL_CHECK, COL_NAME, COL_START, COL_END, COL_LENGTH, COL_TYPE, COL_COUNT };

    explicit MultiDownloadWindow(QWidget* parent = nullptr);
    ~MultiDownloadWindow() override;

    // Shows a search's results in place of the previous ones: the "By Time"
    // range when found, and the rows and filter entries of the "By File" page.
    void ShowSearchResults(bool found, const std::map<CHN_ID, RECORD_LIST>& results);

    const QList<CHN_ID>& KeptSelection() const { return m_keptChns; }
    const std::map<CHN_ID, RECORD_LIST>& FileResults() const { return m_fileResults; }
    MultiDownloadChnPanel* ChannelPanel() const;
    CollectPanel* Favourites() const;
    Sidebar* SideBar() const { return m_pSidebar; }
    CustomTableWdt* FileTable() const;

public slots:
    void on_btnSearch_clicked();
    void on_btnDownLoad_clicked();
    void on_btnCancel_clicked();
    void OnChnSelChanged();
    void OnNameAndTypeFilter(int index);
    void OnOpenCollectDialog(CHN_ID channel);
    // The favourites hooks, which the window's owner connects to whatever
    // knows the favourites: the sidebar's favourites item and the favourite
    // marks of the channel tree.
    void OnHideShowCollectPanel(bool show);
    void OnShowColFlag(bool show);
    void slotSidebarMousePress(SIDEBAR_BTN_E kind);

protected:
    void OnTaskFinished(int result, TaskThread* pThread) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetupTable();
    void ShowTimeRange(bool show);
    void ClearResults();
    void AddFileRow(CHN_ID channel, const QString& name, const CRecordBean& record);
    static void AddComboEntry(QComboBox* box, const QString& text, qlonglong data);
    bool StartDownload(CHN_ID channel, int type, int start, int end, int speed);
    bool DownloadByFile(int speed);
    bool DownloadByTime(int speed);
    void SaveSpeed(int speed);

    Ui::MultiDownloadWindow* ui = nullptr;
    int m_recordSource = SVC_RECORD_SRC_DEVICE;
    CRecordParam m_recordParam;
    QList<CHN_ID> m_keptChns;
    Sidebar* m_pSidebar = nullptr;
    std::map<CHN_ID, RECORD_LIST> m_fileResults;
    int m_startFailure = 0; // the first refused start of the last Download
};
