#pragma once

// The card of one pass in the realtime pass list: the pass snapshot beside
// the library picture, the person's name, mask and temperature, the library,
// the pass time and the "Stranger" tag. A press on the pictures asks for the
// pass details, "View Live Video" for the terminal's camera, and the
// snapshot's add button for adding the face to a library.

#include "svc_beans_face.h"
#include "svc_types.h"

#include <QWidget>

class CustomLabel;
class QFrame;
class QLabel;
class QPushButton;

class AccessSnapInfoShow : public QWidget
{
    Q_OBJECT
public:
    explicit AccessSnapInfoShow(QWidget* parent = nullptr);
    ~AccessSnapInfoShow() override;

    void SetSnapInfo(CFaceRecordLogInfo* record, bool noAdd);
    void SetLiveButtonHidden(bool hidden);
    // The unit setting changed: converts the value shown.
    void SwitchTempUnit(bool toCelsius);

    COMMON_ID RecordId() const { return m_recordId; }
    CustomLabel* SnapLabel() const { return m_snap; }
    QLabel* LibPicture() const { return m_lib; }
    QFrame* PictureFrame() const { return m_frame; }
    QFrame* StrangerTag() const { return m_strangerFrame; }
    QPushButton* LiveButton() const { return m_live; }
    QLabel* NameLabel() const { return m_name; }
    QLabel* MaskLabel() const { return m_mask; }
    QLabel* TemperatureLabel() const { return m_temperature; }
    QLabel* CelsiusLabel() const { return m_celsius; }
    QLabel* FahrenheitLabel() const { return m_fahrenheit; }
    QLabel* LibraryLabel() const { return m_library; }
    QLabel* TimeLabel() const { return m_time; }

signals:
    void sigShowSnapDetail(COMMON_ID lAlarmId);
    void sigPlayLive(CHN_ID channel, qint32 stream);
    void sigSelChn(CHN_ID channel);
    void sigBtnAddFaceToLibClick(CFaceInfo& person);

public slots:
    void slotBtnLiveClicked();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void SetElidedText(QLabel* label, const QString& text);
    static void ElideToWidth(QLabel* label);

    COMMON_ID m_recordId = 0;
    // Whole: a channel id carries its device in the upper 32 bits.
    CHN_ID m_channel = 0;
    QFrame* m_frame;
    CustomLabel* m_snap;
    QLabel* m_lib;
    QFrame* m_strangerFrame;
    QPushButton* m_live;
    QLabel* m_name;
    QLabel* m_mask;
    QLabel* m_temperature;
    QLabel* m_celsius;
    QLabel* m_fahrenheit;
    QLabel* m_library;
    QLabel* m_time;
};
