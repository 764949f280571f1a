#pragma once

// The access module's "Entry/Exit Records" tab: the passes one access face
// terminal kept in a time range, narrowed by mask, temperature range,
// authentication result, name and IC card, counted and shown 12 to a page
// with their pictures; a row opens its details or adds its passer to
// libraries.

#include "common/observer_bridge.h"
#include "dialogs/super_export_thread.h"

#include "svc_beans_face.h"

#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSet>
#include <QStringList>
#include <QWidget>

class AccessDevComboBox;
class AccessRecordDetail;
class CScopeSelectWgt;
class CommonPageWdt;
class CustomCheck;
class CustomTableWdt;
class ProgressBarDialog;
class QMenu;
class QButtonGroup;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QuickRangeButtons;
class TemperatureEdit;
class WaitWidget;

// The pass records export: every pass of a terminal that matches the page's
// last search, fetched again 12 at a time, as CSV rows; with pictures, the
// snapshots go to "Image/SnapPic/" and the library photos (once per picture)
// to "Image/LibPic/" beside the file.
class ExportSnapRecordThread : public SuperExportThread
{
    Q_OBJECT
public:
    static constexpr int kSlice = 12;

    ExportSnapRecordThread();
    ~ExportSnapRecordThread() override;

    void SetQueryCond(const CAlarmQueryCond& cond) { m_cond = cond; }
    void SetDeviceId(COMMON_ID devId) { m_devId = devId; }
    void SetExportPicture(bool pictures) { m_pictures = pictures; }

    // The snapshot's file stem: pass time, name ("Unknown" for a stranger)
    // and temperature with its unit ("0.0" when unmeasured).
    static QString SnapshotStem(const CFaceRecordLogInfo& record, bool celsius);

protected:
    void ExportData() override;

private:
    QStringList Row(const CFaceRecordLogInfo& record, bool celsius, const QString& device,
                    const QString& folder);

    CAlarmQueryCond m_cond;
    COMMON_ID m_devId = 0;
    bool m_pictures = false;
    // Names taken in each picture folder, and the library photos written so far.
    QSet<QString> m_snapNames;
    QSet<QString> m_libNames;
    QHash<QString, QString> m_libWritten;
};

// The titles of the pass record columns (pictures included when asked).
QStringList PassRecordColumnTitles(bool withPictures, bool celsius);

class AccessRecordForm : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPerPage = 12;
    static constexpr int kRowHeight = 120;
    enum { COL_OPERATION = 10 };

    explicit AccessRecordForm(QWidget* parent = nullptr);
    ~AccessRecordForm() override;

    // The module's tab closed: today's range, no temperature filter, no rows.
    void ResetForm();
    // "Reset": every filter back to its start; the chosen terminal stays.
    void ResetConditions();
    void LoadPage();

    // The temperature column's text of a record in the given unit.
    static QString TemperatureText(const CFaceRecordLogInfo& record, bool celsius);

    AccessDevComboBox* DeviceBox() const { return m_pDevice; }
    CScopeSelectWgt* TimeRange() const { return m_pTime; }
    QPushButton* QuickButton(int which) const; // 0 today, 1 last 7 days, 2 last 30 days
    QRadioButton* MaskButton(int which) const; // 0 all, 1 mask, 2 no mask, 3 unknown
    CustomCheck* TemperatureCheck() const { return m_pTempCheck; }
    TemperatureEdit* TempStartEdit() const { return m_pTempStart; }
    TemperatureEdit* TempEndEdit() const { return m_pTempEnd; }
    CustomCheck* ResultCheck() const { return m_pResultCheck; }
    QRadioButton* SuccessButton() const { return m_pSuccess; }
    QRadioButton* FailureButton() const { return m_pFailure; }
    CustomCheck* NameCheck() const { return m_pNameCheck; }
    QLineEdit* NameEdit() const { return m_pName; }
    QFrame* NameFrame() const { return m_pNameFrame; }
    CustomCheck* IcCardCheck() const { return m_pIcCheck; }
    QLineEdit* IcCardEdit() const { return m_pIcCard; }
    QFrame* IcCardFrame() const { return m_pIcFrame; }
    QPushButton* SearchButton() const { return m_pSearch; }
    QPushButton* ResetButton() const { return m_pReset; }
    QPushButton* ExportButton() const { return m_pExport; }
    QMenu* ExportMenu() const { return m_pExportMenu; }
    ExportSnapRecordThread* ExportThread() const { return m_pThread; }
    ProgressBarDialog* ExportProgress() const { return m_pProgress; }
    CustomTableWdt* Table() const { return m_pTable; }
    CommonPageWdt* PageBar() const { return m_pPages; }
    AccessRecordDetail* Detail() const { return m_pDetail; }
    WaitWidget* WaitCover() const { return m_pWait; }
    const QList<CFaceRecordLogInfo>& Records() const { return m_records; }
    const CAlarmQueryCond& Condition() const { return m_cond; }
    qint64 DeviceId() const { return m_devId; }
    // The row buttons of a row: "Add To Lib" (null when not offered), "details".
    QPushButton* AddButton(int row) const;
    QPushButton* DetailsButton(int row) const;

public slots:
    void slotBtnQueryClicked();
    void slotBtnResetClicked();
    void slotPageChanged(int, int);
    void slotTempTypeChanged(bool bCentigrade);
    void slotRecordBtnChanged(const QString& strPosition);
    void slotAddFaceToLib(CFaceInfo& face);
    void slotRecordDetailShow(bool bShowPreNext, COMMON_ID lRecordId, int lEventType);
    void slotExportText();
    void slotExportTextAndImage();
    void slotBtnExportClicked();
    void slotExprotFinished(QString path, QString folder, QString openPath, int outcome, int);

signals:
    // An export run ended with its SuperExportThread outcome.
    void exportEnded(int outcome);

private:
    void BuildForm();
    void OnReportEvent(const ServiceEvent& event);
    void UpdateNameAndCardFrames();
    void SetTemperatureCaption(bool celsius);
    void ConvertTemperatureEdits(bool toCelsius);
    bool CheckQueryCond();
    void BuildCondition(CAlarmQueryCond& cond) const;
    void ShowWait(bool on);
    void FillTable();
    void FillRow(int row, const CFaceRecordLogInfo& record);
    QWidget* PictureCell(const QPixmap& picture);
    QWidget* OperationCell(int row, bool offerAdd);
    void SetTableTitles(bool celsius);
    void ClearTable();
    void StartExport(const QString& path);

    AccessDevComboBox* m_pDevice;
    CScopeSelectWgt* m_pTime;
    QuickRangeButtons* m_pQuick = nullptr;
    QList<QRadioButton*> m_mask;
    QButtonGroup* m_pMaskGroup;
    QButtonGroup* m_pResultGroup;
    CustomCheck* m_pTempCheck;
    TemperatureEdit* m_pTempStart;
    TemperatureEdit* m_pTempEnd;
    CustomCheck* m_pResultCheck;
    QRadioButton* m_pSuccess;
    QRadioButton* m_pFailure;
    QFrame* m_pNameFrame;
    CustomCheck* m_pNameCheck;
    QLineEdit* m_pName;
    QFrame* m_pIcFrame;
    CustomCheck* m_pIcCheck;
    QLineEdit* m_pIcCard;
    QPushButton* m_pSearch;
    QPushButton* m_pReset;
    CustomTableWdt* m_pTable;
    CommonPageWdt* m_pPages;
    AccessRecordDetail* m_pDetail;
    WaitWidget* m_pWait;
    QPushButton* m_pExport = nullptr;
    QMenu* m_pExportMenu = nullptr;
    ExportSnapRecordThread* m_pThread = nullptr;
    ProgressBarDialog* m_pProgress = nullptr;
    bool m_exportPictures = false;
    bool m_busy = false;

    qint64 m_devId = -1;        // of the last completed search
    qint64 m_checkedDevId = -1; // of the last validation
    unsigned int m_total = 0;
    CAlarmQueryCond m_cond;
    QList<CFaceRecordLogInfo> m_records;

    ObserverBridge<CEventBean> m_events{
        this,
        {SvcEvent::DEVICE_STATUS, SvcEvent::DEVICE_LIST_CHANGED, SvcEvent::TEMPERATURE_UNIT},
        &AccessRecordForm::OnReportEvent};
};
