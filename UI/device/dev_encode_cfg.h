#pragma once

// The device configuration dialog: for one device, and for recorders one
// chosen channel, it edits the image settings and the encoding of the main,
// sub and third streams next to a live preview. Every page writes to the
// device itself (the Image page at once, the Encoding page on Save); the
// dialog has no OK or Cancel. The OSD and temperature pages are built with
// the form and taken out of the tab set. The Image and Encoding pages reach
// the device off the GUI thread, one call after the other in the order made;
// what the device answers is what they show, a saved encoding read back.

#include "common/serial_work.h"
#include "svc_beans_device.h"
#include "svc_dev_config.h"

#include <QDialog>
#include <QMetaObject>
#include <QModelIndex>
#include <QPoint>

#include <functional>
#include <list>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QShowEvent;
class QSlider;
class CustomCheck;
class TableRowDataOsd;

namespace Ui {
class CDevEncodeCfg;
}

class CDevEncodeCfg : public QDialog
{
    Q_OBJECT
public:
    enum { TAB_IMAGE, TAB_ENCODE, TAB_OSD, TAB_TEMPERATURE };

    explicit CDevEncodeCfg(QWidget* parent = nullptr);
    ~CDevEncodeCfg() override;

    // Binds the dialog to the device and loads the Image page of its first
    // offered channel.
    void SetDevice(const CDeviceBean& device);

    // The channel the Image and Encoding pages work on.
    CHN_ID CurrentChannel() const { return curChannelId; }
    Ui::CDevEncodeCfg* Form() const { return ui; }

    // Start the page's read or write; the answer is shown when it comes (0).
    int LoadImageInfo();
    void SaveImageInfo();
    int LoadEncodeInfo();
    void SaveEncodeInfo();
    // The device calls of the pages not answered yet.
    int CallsPending() const { return m_pending; }
    int InitOsdCfg();
    // Shows or hides the OSD content table, the display-style group and, on
    // recorders, the camera-name and switch group.
    void SetOsdGroupsVisible(bool visible);
    // Row i of the OSD content table, null when the last load built none.
    TableRowDataOsd* OsdRow(int i) const { return i >= 0 && i < 8 ? osdRows[i] : nullptr; }
    const tagOsdContent& LastOsdContent() const { return osdContent; }
    // true on failure.
    bool LoadTemperatureInfo();
    int ReadTemperatureCfg();
    CHN_ID TemperatureChannel() const { return tempChannelId; }
    const tagTemperatureMeasurement& LastTemperature() const { return m_temperature; }

    // Degrees shown in the unit (0 Celsius, 1 Fahrenheit) and back.
    static float ToShownTemperature(float celsius, int unit);
    static float ToShownDifference(float celsius, int unit);
    static float FromShownTemperature(float shown, int unit);
    static float FromShownDifference(float shown, int unit);

public slots:
    void closeWdtSlot();
    void OnChannelChanged(int);
    void OnTabIndexChanged(int index);
    void on_oEncodeCfgBtn_clicked();
    void mirrorChangedSlot();
    void slotSetEnableSubPanel();
    void slotSetEnableThirdPanel();
    void onSubStateChanged(bool ticked);
    void onThirdStateChanged(bool ticked);
    void OnAreaPosChanged(ulong index, QPoint position);
    void OnAreaAlignChanged();
    void onAreaChanged();
    void OnSelectionAreaChanged();
    void onContentChanged();
    void OnCurAreaPosChanged();
    void onShowNameStateChanged();
    void onTimeStateChanged();
    void onPeocountStateChanged();
    void onEditingFinished();
    void OnCellClicked(int row);
    void onStyleChanged();
    void slotSaveTemperatureCfg();
    void slotSetBlackBodyPos();
    void slotTemUnitChanged();
    void slotThresholdEditFinished();
    void slotBlackBodyEditFinished();
    void slotCorrectionEditFinished();
    void slotEnvironmentEditFinished();
    void slotRuleShowTip(const QModelIndex& index);
    void slotModeShowTip(const QModelIndex& index);
    void slotUnitShowTip(const QModelIndex& index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // One stream's controls of the Encoding page.
    struct StreamControls
    {
        QComboBox* compression;
        QComboBox* resolution;
        QComboBox* frameRate;
        QComboBox* bitRateType;
        QComboBox* gop;
        QComboBox* smart;
        QLineEdit* bitRate;
        QLineEdit* iFrameGap;
        QSlider* quality;
        QSlider* smoothing;
        QLabel* smartLabel;
        QList<QWidget*> iFrameRow;
        QList<QWidget*> gopRow;
        QList<QWidget*> smoothingRow;
    };

    // Runs call on the dialog's lane off the GUI thread, then(code) on the GUI
    // thread while the dialog lives.
    void Call(std::function<int()> call, std::function<void(int)> then);
    // What a page says when the device refused its read or its write:
    // otherwise where the device's answer is none the operator can act on.
    void ShowFailure(int rc, const QString& otherwise);
    void SetPageEnabled(int tab, bool enabled);
    void ShowImageInfo(const CImageBean& image);
    void InitImageRotation();
    void InitChannelCombo();
    void DisconnectCfgSlots();
    void ConnectImageSlots();
    void ConnectEncodeSlots();
    void ShowEncodeInfo();
    void CollectEncodeInfo();
    // Stream rules: compression, smart encoding and bit-rate type changes,
    // and the bit rate proposed for the stream's controls.
    void OnCompressionChanged(int stream);
    void OnSmartChanged(int stream);
    void OnBitRateTypeChanged(int stream);
    void ProposeBitRate(int stream);
    void ApplyMjpegLimits();
    void Pop(int type, const QString& text);
    void SetTemperatureUnitLabels(bool celsius);
    void SetTemperatureRangeTips(int unit);
    void ShowTemperatures(int unit);
    int CurrentTemperatureUnit() const;
    void LimitTemperatureEdit(QLineEdit* edit, int which);
    bool IsRecorder() const;
    void ShowOsdCfg();
    // The three records are read: the page shows them.
    void ShowOsdRead();
    // The style controls as the page's style record has it.
    void ShowOsdStyle();
    void SetOsdControlsEnabled(bool enabled);
    void FillOsdRows();
    void ShowOsdLabels(const tagOsdContent& content);
    void DeleteOsdRows(int from);
    // The line a row writes: a listed type by its text, else custom text.
    static void SetOsdLine(tagOsdLine& line, const TableRowDataOsd& row, const QString& text);

    Ui::CDevEncodeCfg* ui;
    std::unique_ptr<SerialWork> m_calls;
    int m_pending = 0;
    CDeviceBean deviceBean;
    std::list<CChannelBean> allChannels;
    std::list<CChannelBean> channelList;
    CHN_ID curChannelId = -1;
    CHN_ID tempChannelId = -1;
    int imageLoaded = 0;
    int encodeLoaded = 0;
    int osdLoaded = 0;
    int tempLoaded = 0;
    QListView* ruleTypeView = nullptr;
    QListView* modeView = nullptr;
    QListView* unitView = nullptr;

    CImageBean m_image{};
    QList<QSlider*> m_imageSliders;
    QList<QMetaObject::Connection> m_sliderChanged; // per slider, while connected
    QList<QMetaObject::Connection> m_pageConnections;

    StreamControls m_streams[3];
    tagVideoCapabilityInfo m_encodeCap{};
    tagVideoStreamInfoList m_encodeInfo{};
    tagVideoModeInfo m_encodeMode{};
    unsigned maxFrameRate[3] = {30, 30, 30};
    unsigned mjpegMaxFrameRate[3] = {5, 5, 5};
    QList<QMetaObject::Connection> m_encodeConnections;

    tagOsdCapabilities osdCap{};
    tagOsdContent osdContent{};
    tagOsdContentStyle osdStyle{};
    tagOsdContentStyle osdStyleHeld{}; // the style the device last said it holds
    QPoint areaPos[8];
    qint64 curArea = -1;
    int hasPeopleCount = 0;
    TableRowDataOsd* osdRows[8] = {};
    int osdRowCount = 0; // rows of the last build
    // Which line slots the rows stand for; the others (hidden areas, lines
    // past the last row) are written back as read.
    bool osdLineInRow[32][8] = {};
    QList<QMetaObject::Connection> m_osdConnections;

    tagTemperatureMeasurement m_temperature{};
    QMetaObject::Connection m_unitConnection;
};
