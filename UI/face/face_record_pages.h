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
class CScopeSelectWgt;
class CustomCheck;
class RecordPagedSearch;
class WaitWidget;
class FaceRecordDetail;
class FaceRecordExportThread;
class FaceRecordPanel;
class FaceRecordPassingDetial;
class ProgressBarDialog;
class QuickRangeButtons;
class QButtonGroup;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTimer;
class QVBoxLayout;
class TemperatureEdit;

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
    QPushButton* ResetButton() const { return m_pReset; }
    QPushButton* ExportButton() const { return m_pExport; }
    FaceRecordPanel* ChannelPanel() const { return m_pPanel; }
    // The frame of the details of the clicked card, right of the grid, and
    // the narrow button beside it that shows or hides it.
    QWidget* DetailFrame() const { return m_pDetailFrame; }
    QPushButton* DetailToggle() const { return m_pDetailToggle; }
    FaceRecordExportThread* ExportThread() const { return m_pThread; }
    CScopeSelectWgt* TimeRange() const { return m_pTime; }
    QDateTimeEdit* StartEdit() const;
    QDateTimeEdit* EndEdit() const;
    // 0 "Today", 1 "Last 7 days", 2 "Last 30 days".
    QPushButton* QuickButton(int which) const;
    // 0 "All", 1 "No mask", 2 "Mask", 3 "Unknown".
    QRadioButton* MaskButton(int which) const;
    CustomCheck* TemperatureCheck() const { return m_pTempCheck; }
    TemperatureEdit* LowTemperature() const { return m_pLowTemp; }
    TemperatureEdit* HighTemperature() const { return m_pHighTemp; }
    // The unit the temperature bounds are written in.
    bool BoundsInCelsius() const { return m_bBoundsCelsius; }
    // The condition of the last search, as the library received it.
    const CAlarmQueryCond& LastCondition() const { return m_cond; }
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
    // The form's own conditions go in this row, before the quick ranges.
    QWidget* ConditionRow() const { return m_pConditions; }
    // Below that row, for further rows of conditions.
    QVBoxLayout* ConditionArea() const { return m_pConditionArea; }
    // A button after "Reset".
    void AddRowButton(QPushButton* button);
    // The mask choice and the temperature range, for the form to place.
    QFrame* MaskFrame() const { return m_pMaskFrame; }
    QFrame* TemperatureFrame() const { return m_pTempFrame; }
    // The mask item unless "All" is chosen, and the temperature bounds in
    // Celsius while their box is ticked.
    void AddMaskAndTemperature(CAlarmQueryCond& cond) const;
    // Whether a search checks the order of the temperature bounds.
    virtual bool ChecksTemperatureRange() const { return true; }
    // Whether the bounds follow a change of the unit at once (else when the
    // form next shows them).
    virtual bool BoundsFollowUnit() const { return true; }
    // Rewrites the bounds in the given unit, when they are not in it yet.
    void ConvertTemperatureBounds(bool celsius);
    // The results emptied; the conditions stay.
    void ClearResults();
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
    void BuildMaskAndTemperature();
    void ResetMaskAndTemperature();
    void OnTemperatureEdited(TemperatureEdit* edit);
    void ShowTemperatureUnit();
    void OnDetailToggled();
    void AddSnapshotToLibrary(CPicFile& snapshot);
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
    CScopeSelectWgt* m_pTime;
    QuickRangeButtons* m_pQuick;
    QWidget* m_pConditions;
    QVBoxLayout* m_pConditionArea;
    QHBoxLayout* m_pButtonRow;
    QPushButton* m_pSearch;
    QPushButton* m_pReset;
    QFrame* m_pMaskFrame = nullptr;
    QButtonGroup* m_pMaskGroup = nullptr;
    QFrame* m_pTempFrame = nullptr;
    CustomCheck* m_pTempCheck = nullptr;
    TemperatureEdit* m_pLowTemp = nullptr;
    TemperatureEdit* m_pHighTemp = nullptr;
    QLabel* m_pCelsius = nullptr;
    QLabel* m_pFahrenheit = nullptr;
    bool m_bBoundsCelsius = true;
    // Whether a card's click opens its details; it follows the toggle.
    bool m_bDetailsWanted = true;
    QPushButton* m_pDetailToggle = nullptr;
    QScrollArea* m_pScroll = nullptr;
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
    QLineEdit* IdEdit() const { return m_pId; }
    QSlider* MatchSlider() const { return m_pMatchSlider; }
    QSpinBox* MatchSpin() const { return m_pMatchSpin; }
    // "Show" / "Hide": the further conditions of match alarms.
    QPushButton* MoreButton() const { return m_pMoreBtn; }
    QFrame* MoreFrame() const { return m_pMore; }
    bool MoreShown() const { return m_bMore; }
    FaceRecordDetail* Detail() const { return m_pDetail; }

protected:
    void AddConditions(CAlarmQueryCond& cond) const override;
    bool ChecksTemperatureRange() const override { return m_bMore; }
    bool BoundsFollowUnit() const override { return m_bMore; }
    int CardMode() const override;
    QList<int> CardModes() const override { return {2, 3}; }
    void ResetConditions() override;
    void ShowDetails(const CFaceRecordLogInfo& record) override;
    FaceRecordExportThread* CreateExportThread() const override;
    QString ExportTitle() const override;
    void SetDetailUnit(bool celsius) override;

private:
    void ShowMoreConditions(bool open);
    void OnTypeChanged();

    FaceRecordDetail* m_pDetail;
    QComboBox* m_pType;
    QFrame* m_pMore;
    QPushButton* m_pMoreBtn;
    bool m_bMore = false;
    QLineEdit* m_pName;
    QLineEdit* m_pId;
    QSlider* m_pMatchSlider;
    QSpinBox* m_pMatchSpin;
};

class FaceRecordPassing : public FaceRecordSearch
{
    Q_OBJECT
public:
    explicit FaceRecordPassing(QWidget* parent = nullptr);
    // The alarm-source filter: kept, but not offered on this page.
    QLineEdit* SourceEdit() const { return m_pSource; }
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
};
