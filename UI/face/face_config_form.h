#pragma once

// The face monitoring tasks of the channel chosen in a tree of face-capable
// cameras: the task list (add, edit, copy, switch on or off, delete), a
// details pane that pages through a task's members with their state on each
// device and sends inactive ones again, and the following of every
// configuration run with a progress dialog and its result report.

#include "common/observer_bridge.h"
#include "panels/live_video_chn_panel.h"

#include "svc_beans_face.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <list>

class ClockTimer;
class CustomBaseComboBox;
class CustomTableWdt;
class FaceConfigResult;
class ProgressBarDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TaskConInfoModelEx;
class TaskConInfoTableView;

// The channels of the online face-capable cameras.
class FaceDevicePanel : public LiveVideoChnPanel
{
    Q_OBJECT
public:
    explicit FaceDevicePanel(QWidget* parent = nullptr);
    // False until the tree was first built (shown or read).
    bool IsBuilt() const { return m_built; }

public slots:
    void onTreeItemRightClicked(QVariant id, TREE_NODE_TYPE_E kind, QPoint pos) override;

protected:
    void GetDeviceChannels(const QSet<qint64>& deviceIds,
                           std::map<qint64, std::list<CChannelBean>>& channelsByDevice) override;
    bool AcceptDevice(const CDeviceBean& device, bool& alwaysShow) override;
    bool AcceptChannel(const CChannelBean& channel, QStringList& overlayPictures) override;
    bool GetChannelButtons(const CChannelBean& channel, ButtonList& buttons,
                           QStringList& hoverPictures) override;
    bool GetDeviceButtons(const CDeviceBean& device, ButtonList& buttons,
                          QStringList& hoverPictures) override;
    void GetOrgChannels(qint64 groupId, std::list<CChannelBean>& channels) override;
    // It takes devices by their capabilities, which the site's digest does
    // not keep.
    bool DigestRows(DigestQuery&) const override { return false; }
};

class FaceConfigForm : public QWidget
{
    Q_OBJECT
public:
    enum {
        COL_CHECK = 0,
        COL_NAME = 1,
        COL_THRESHOLD = 4,
        COL_LIBS = 6,
        COL_TYPE = 7,
        COL_STATUS = 8,
        COL_OPERATION = 9
    };
    // Buttons of a row's operation cell.
    enum { ROW_EDIT = 0, ROW_DELETE = 1, ROW_ENABLE = 2 };

    explicit FaceConfigForm(QWidget* parent = nullptr);
    ~FaceConfigForm() override;

    // After each login: empties the page and lists the tasks again.
    void ResetTaskList();

    FaceDevicePanel* ChannelPanel() const { return m_tree; }
    CustomTableWdt* Table() const { return m_table; }
    QPushButton* AddButton() const { return m_btnAdd; }
    QPushButton* DeleteButton() const { return m_btnDel; }
    QPushButton* CopyButton() const { return m_btnCopy; }
    QPushButton* RowButton(int row, int which) const;
    QFrame* DetailsFrame() const { return m_frameDetails; }
    TaskConInfoTableView* MembersView() const { return m_tableDetails; }
    const QList<CFaceTaskConfigShowInfo>& MemberRows() const { return m_rows; }
    QLabel* TotalLabel() const { return m_labelTotal; }
    QLabel* PageCountLabel() const { return m_totalNumber; }
    QLineEdit* PageEdit() const { return m_pageEdit; }
    QPushButton* PageButton(int which) const; // 0 home, 1 prev, 2 next, 3 last
    ProgressBarDialog* Progress() const { return m_progress; }
    FaceConfigResult* ResultDialog() const;
    qint64 ShownChannel() const { return m_lastChannel; }

signals:
    void task_start(QString name, COMMON_ID taskId);

public slots:
    void checkAll(int column);
    void on_btnAdd_clicked();
    void on_btnDel_clicked();
    void on_btnCopy_clicked();
    void OnClickEdit();
    void OnClickDelete();
    void OnClickEnable();
    void OnQueryMonitorFirstPage();
    void RefreshTaskList(DEV_ID id = -1);
    void OnSetTableDetails(int row);
    void OnStartProgress(QString name, COMMON_ID taskId);
    void OnRefreshProgress();
    void setCurrentPage();
    void on_homeBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void on_btnShowHide_clicked();
    void OnExpandRow(int row);
    void OnShowMember(int row);
    void OnGetMonitor(int row);
    void OnMonitorFailedList(COMMON_ID taskId, std::list<CFaceTaskConfigMemberInfo>& members);

private:
    qint64 CurrentChannel() const;
    int RowOf(QObject* button) const;
    int PerPage() const;
    int CurrentPage() const;
    void LoadTaskDetails();
    void LoadMemberPage();
    void BuildMemberRows();
    void UpdatePageInfo();
    void GoToPage(int page);
    void EndProgress(bool completed);
    void OnReportEvent(const ServiceEvent& event);

    FaceDevicePanel* m_tree = nullptr;
    CustomTableWdt* m_table = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnDel = nullptr;
    QPushButton* m_btnCopy = nullptr;
    QPushButton* m_btnShowHide = nullptr;
    QFrame* m_frameRight = nullptr;
    QFrame* m_frameDetails = nullptr;
    QPushButton* m_title = nullptr;
    TaskConInfoTableView* m_tableDetails = nullptr;
    TaskConInfoModelEx* m_model = nullptr;
    QLabel* m_labelTotal = nullptr;
    CustomBaseComboBox* m_perPage = nullptr;
    QPushButton* m_pageButtons[4] = {};
    QLineEdit* m_pageEdit = nullptr;
    QLabel* m_totalNumber = nullptr;

    ProgressBarDialog* m_progress = nullptr;
    QPointer<FaceConfigResult> m_result;
    ClockTimer* m_timer = nullptr;
    COMMON_ID m_progressTask = -1;
    qint64 m_selectedTask = -1;
    int m_memberTotal = 0;
    int m_pageCount = 1;
    int m_currentPage = 1;
    int m_detailsShown = 0;
    QList<CFaceTaskConfigMemberInfo> m_members;
    QList<CFaceTaskConfigShowInfo> m_rows;
    qint64 m_lastChannel = -1;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::FACE_TASKS}, &FaceConfigForm::OnReportEvent};
};
