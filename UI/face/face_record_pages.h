#pragma once

// The face page's record tabs: "Alarm Records" (match and not-match alarms of
// the monitoring tasks) and "Pass-Thru Records" (every captured face). Both
// search the library's face records by time and their own conditions and
// show one page of records as snapshot cards: five to a row for match alarms,
// seven for the smaller cards of not-match alarms and pass-through records.

#include "common/observer_bridge.h"
#include "face/face_snap_info_wdt.h"

#include "svc_beans_face.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QWidget>

#include <list>

class CommonPageWdt;
class RecordPagedSearch;
class WaitWidget;
class FaceRecordDetail;
class FaceRecordExportThread;
class FaceRecordPanel;
class FaceRecordPassingDetial;
class ProgressBarDialog;
class QComboBox;
class QDateTimeEdit;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class FaceRecordSearch : public QWidget
{
    Q_OBJECT
public:
    ~FaceRecordSearch() override;
    // Cards a row for cards of a card mode.
    static int ColumnsOf(int cardMode);

    // Conditions back to their defaults (today), results emptied.
    void ResetAll();
    // A page or the count of the search is being read on its thread.
    bool IsSearching() const;
    // The page is in view again: a search still running shows its cover.
    void ShowWaitingIfBusy(bool busy);
    WaitWidget* WaitCover() const { return m_pWait; }
    RecordPagedSearch* Searcher() const { return m_pPager; }

    QPushButton* SearchButton() const { return m_pSearch; }
    QPushButton* ExportButton() const { return m_pExport; }
    FaceRecordPanel* ChannelPanel() const { return m_pPanel; }
    // The frame of the details of the clicked card, right of the grid.
    QWidget* DetailFrame() const { return m_pDetailFrame; }
    FaceRecordExportThread* ExportThread() const { return m_pThread; }
    QDateTimeEdit* StartEdit() const { return m_pStart; }
    QDateTimeEdit* EndEdit() const { return m_pEnd; }
    CommonPageWdt* PageBar() const { return m_pPages; }
    QLabel* EmptyLabel() const { return m_pEmpty; }
    const QList<CFaceRecordLogInfo>& Records() const { return m_records; }
    // The cards of the page on show, row by row.
    QList<FaceSnapInfoWdt*> Cards() const { return m_cards; }
    // Rows of the card grid that hold cards.
    int RowCount() const;

    // Writes the whole result of the last search to path (the "Export"
    // button asks for it).
    void StartExport(const QString& path);

signals:
    // An SuperExportThread::EXPORT_OUTCOME_E.
    void exportEnded(int outcome);
    // A search or page fetch came back (found or failed), is shown, and its
    // count is in.
    void searchFinished();

public slots:
    void Search();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Shows the details of a clicked card's record.
    virtual void ShowDetails(const CFaceRecordLogInfo& record) = 0;
    virtual FaceRecordExportThread* CreateExportThread() const = 0;
    virtual QString ExportTitle() const = 0;
    // The temperature unit changed: the details follow.
    virtual void SetDetailUnit(bool celsius) = 0;
    QWidget* DetailHolder() const { return m_pDetailFrame; }
    FaceRecordSearch(int recordType, QWidget* parent);
    // The form's own conditions go in this row, before the buttons.
    QWidget* ConditionRow() const { return m_pConditions; }
    virtual void AddConditions(CAlarmQueryCond& cond) const = 0;
    // Snapshot card mode of a record on this page.
    virtual int CardMode() const = 0;
    // Every card mode the tab's searches can show.
    virtual QList<int> CardModes() const { return {CardMode()}; }
    virtual void ResetConditions() {}

private:
    void StartSearch();
    void QueryPage();
    // The records of a page with their pictures decoded on the search's
    // threads at the size of cards of mode pictureMode, and the settings the
    // cards show them by, read there once for the page.
    struct DecodedPage
    {
        std::list<CFaceRecordLogInfo> records;
        QList<QImage> faces;
        QList<QImage> libraries;
        int pictureMode = -1;
        FaceCardSettings settings;
    };
    static void DecodePictures(DecodedPage& page);
    void ShowPage(const DecodedPage& page);
    // Hides the cards; they stay in the grid to be filled by the next page.
    void ClearCards();
    // A card of mode at the end of its pool's cells of the grid, hidden.
    FaceSnapInfoWdt* AddPoolCard(int mode);
    // Fills a new card once with a blank record of mode while the tab is idle:
    // it takes its size, lays out its lines and holds pictures of its size,
    // so that a search's first fill of it is a refill.
    void WarmCard(FaceSnapInfoWdt* card, int mode);
    // The search thread decodes and scales a picture at each card mode's size
    // once, while the tab is idle.
    void PrepareSearchThread();
    // Makes the cards a page of mode needs, one a turn of the event loop,
    // then those of the tab's other card modes: neither the wait nor a
    // page's fill then pays for building and styling them all at once.
    void PrepareCards(int count, int mode);
    void PrepareNextCard();
    void OnExportClicked();
    void OnReportEvent(const ServiceEvent& event);
    void OnExportFinished(QString path, QString folder, QString openPath, int outcome, int code);

    int m_nRecordType;
    // Reads the count and the pages on a thread of its own; a newer search
    // replaces the one under way.
    RecordPagedSearch* m_pPager = nullptr;
    // A page asked for is not on screen yet: the grid is covered meanwhile.
    bool m_bPageLoading = false;
    // The search's first page failed: its count's failure is not told again.
    bool m_bPageFailed = false;
    WaitWidget* m_pWait = nullptr;
    CAlarmQueryCond m_cond;
    QList<CFaceRecordLogInfo> m_records;
    // The cards on show: the first of their mode's pool.
    QList<FaceSnapInfoWdt*> m_cards;
    int m_nCardsMode = -1;
    // Every card made so far by card mode, in grid order; a page refills its
    // mode's cards instead of building new ones.
    QHash<int, QList<FaceSnapInfoWdt*>> m_cardPools;
    int m_nPrepareMode = -1;
    int m_nPreparedCount = 0;
    QTimer* m_pPrepare = nullptr;
    bool m_bThreadPrepared = false;
    QDateTimeEdit* m_pStart;
    QDateTimeEdit* m_pEnd;
    QWidget* m_pConditions;
    QPushButton* m_pSearch;
    QPushButton* m_pReset;
    QGridLayout* m_pGrid;
    QLabel* m_pEmpty;
    CommonPageWdt* m_pPages;
    QPushButton* m_pExport;
    QWidget* m_pDetailFrame;
    FaceRecordPanel* m_pPanel;
    FaceRecordExportThread* m_pThread = nullptr;
    ProgressBarDialog* m_pProgress = nullptr;
    unsigned int m_nTotal = 0;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::TEMPERATURE_UNIT}, &FaceRecordSearch::OnReportEvent};
};

class FaceRecordForm : public FaceRecordSearch
{
    Q_OBJECT
public:
    explicit FaceRecordForm(QWidget* parent = nullptr);
    // 0 "Match Alarm", 1 "Not Match Alarm".
    QComboBox* TypeCombo() const { return m_pType; }
    QLineEdit* NameEdit() const { return m_pName; }
    FaceRecordDetail* Detail() const { return m_pDetail; }

protected:
    void AddConditions(CAlarmQueryCond& cond) const override;
    int CardMode() const override;
    QList<int> CardModes() const override { return {2, 3}; }
    void ResetConditions() override;
    void ShowDetails(const CFaceRecordLogInfo& record) override;
    FaceRecordExportThread* CreateExportThread() const override;
    QString ExportTitle() const override;
    void SetDetailUnit(bool celsius) override;

private:
    FaceRecordDetail* m_pDetail;
    QComboBox* m_pType;
    QLineEdit* m_pName;
};

class FaceRecordPassing : public FaceRecordSearch
{
    Q_OBJECT
public:
    explicit FaceRecordPassing(QWidget* parent = nullptr);
    QLineEdit* SourceEdit() const { return m_pSource; }
    // 0 "All", 1 "No mask", 2 "Mask", 3 "Unknown".
    QComboBox* MaskCombo() const { return m_pMask; }
    FaceRecordPassingDetial* Detail() const { return m_pDetail; }

protected:
    void AddConditions(CAlarmQueryCond& cond) const override;
    int CardMode() const override { return 1; }
    void ResetConditions() override;
    void ShowDetails(const CFaceRecordLogInfo& record) override;
    FaceRecordExportThread* CreateExportThread() const override;
    QString ExportTitle() const override;
    void SetDetailUnit(bool celsius) override;

private:
    FaceRecordPassingDetial* m_pDetail;
    QLineEdit* m_pSource;
    QComboBox* m_pMask;
};
