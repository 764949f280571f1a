#pragma once

// The details of a live plate record, opened from the real-time vehicle page:
// the scene snapshot large (full screen on request), the plate picture and the
// record's texts. The alarm dialog adds the monitored vehicle the plate
// matched; the snapshot dialog serves unmatched alarms and the passing strip.
// Previous and Next ask the page for the neighbouring record; the page fills
// the dialog again, so the dialog never decides on neighbours itself.

#include "dialogs/dialog_ex.h"

#include "svc_beans_core.h"
#include "svc_beans_vehicle.h"

#include <QPixmap>

class PictureEnlarge;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class VehicleLiveDetailBase : public DialogEx
{
    Q_OBJECT
public:
    COMMON_ID RecordId() const { return m_recordId; }
    int AlarmType() const { return m_alarmType; }
    bool FromPassingList() const { return m_fromPassing; }
    PictureEnlarge* Scene() const { return m_scene; }
    QLabel* PlatePicture() const { return m_plate; }
    // A value label by its object name ("labelPlateNum", ...).
    QString Value(const char* name) const;

signals:
    void show_pre(COMMON_ID id, qint32 kind, bool fromPassingList);
    void show_next(COMMON_ID id, qint32 kind, bool fromPassingList);

private slots:
    void on_btnPre_clicked();
    void on_btnNext_clicked();
    void on_btnCancel_clicked();

protected:
    VehicleLiveDetailBase(QWidget* parent, bool withCause);

    // Fills what both dialogs show: ids, scene, plate picture and texts.
    void ShowCommon(const CVehicleRecordLogInfo& record, bool fromPassing);
    // The plate picture or a member photo as shown: 200 wide with a grey frame.
    static QPixmap Framed(const QImage& picture);

    QVBoxLayout* m_rightColumn = nullptr;

private:
    PictureEnlarge* m_scene = nullptr;
    QLabel* m_plate = nullptr;
    COMMON_ID m_recordId = 0;
    int m_alarmType = -1;
    bool m_fromPassing = false;
};

// A matched alarm, with the monitored vehicle's photo or plate number.
class VehicleLiveAlarmDetail : public VehicleLiveDetailBase
{
    Q_OBJECT
public:
    explicit VehicleLiveAlarmDetail(QWidget* parent = nullptr);

    void ShowRecord(const CVehicleRecordLogInfo& record);

    QLabel* MemberCaption() const { return m_memberCaption; }
    QLabel* MemberPicture() const { return m_member; }

private:
    QLabel* m_memberCaption = nullptr;
    QLabel* m_member = nullptr;
};

// An unmatched alarm or a passing snapshot.
class VehicleLiveSnapDetail : public VehicleLiveDetailBase
{
    Q_OBJECT
public:
    explicit VehicleLiveSnapDetail(QWidget* parent = nullptr);

    void ShowRecord(const CVehicleRecordLogInfo& record, bool fromPassingList);
};
