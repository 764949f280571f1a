#pragma once

// The day's counts of the face live page: the faces its live cameras caught,
// those without a mask and those with a high temperature. They are kept in
// the data folder's configuration file, so that a page made again the same
// day goes on counting, and go back to zero at the end of the day.

#include "common/ini_store.h"

#include "svc_beans_face.h"
#include "svc_sys_config.h"

#include <QObject>

#include <memory>

class ClockTimer;
class QTimer;

class FaceDayCounters : public QObject
{
    Q_OBJECT
public:
    // Reads the day's counts; another day's start from zero.
    explicit FaceDayCounters(QObject* parent = nullptr);
    // The last counts are in the file before a new page reads it.
    ~FaceDayCounters() override;

    // One face of a live camera, counted by the epidemic-control settings.
    void Count(const CFaceRecordLogInfo& record, const CPreventionParam& prevention);
    void Clear();

    unsigned int Total() const { return m_total; }
    unsigned int NoMask() const { return m_noMask; }
    unsigned int AbnormalTemperature() const { return m_abnormalTemp; }

signals:
    // The counts went back to zero (asked for, or the day ended).
    void cleared();

private:
    void Save();
    void ArmMidnight();

    unsigned int m_total = 0;
    unsigned int m_noMask = 0;
    unsigned int m_abnormalTemp = 0;
    ClockTimer* m_midnight = nullptr;
    // Paces the writes: a flood of captures writes the file once a second,
    // not once a capture, and off the GUI thread.
    QTimer* m_save = nullptr;
    std::unique_ptr<IniStore::WriteBehind> m_file;
};
