#pragma once

// The exports of the face record pages: every record of the page's search,
// fetched again from the library 32 at a time, as CSV rows, with the face
// snapshots (and, for alarms, the library photos) as JPEG files in the folder
// "Image" beside the file.

#include "dialogs/super_export_thread.h"

#include "svc_beans_face.h"
#include "svc_face_records.h"
#include "svc_sys_config.h"

#include <QSet>
#include <QStringList>

class FaceRecordExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    static constexpr int kSlice = 32;

    ~FaceRecordExportThread() override;

    void SetQueryCond(const CAlarmQueryCond& cond) { m_cond = cond; }

    // Writes a picture into folder under its own file name (never a folder
    // part; equal names get "_2", "_3" before ".jpg"); its path, or "" when
    // there is nothing to write or the file could not be written.
    static QString SavePicture(const CPicFile& picture, const QString& folder,
                               QSet<QString>& taken);
    // The mask and temperature columns, without colours or unit signs.
    static QString MaskText(int mask);
    static QString TemperatureText(float celsius, const CPreventionParam& prevention);

protected:
    explicit FaceRecordExportThread(tagFaceRecordType type);
    void ExportData() override;
    virtual QStringList Header() const = 0;
    virtual QStringList Row(const CFaceRecordLogInfo& record, const CPreventionParam& prevention,
                            const QString& folder, QSet<QString>& taken) const = 0;

private:
    tagFaceRecordType m_type;
    CAlarmQueryCond m_cond;
};

class ExportBRecordThread : public FaceRecordExportThread
{
    Q_OBJECT
public:
    ExportBRecordThread();

protected:
    QStringList Header() const override;
    QStringList Row(const CFaceRecordLogInfo& record, const CPreventionParam& prevention,
                    const QString& folder, QSet<QString>& taken) const override;
};

class ExportRecordPassingThread : public FaceRecordExportThread
{
    Q_OBJECT
public:
    ExportRecordPassingThread();

protected:
    QStringList Header() const override;
    QStringList Row(const CFaceRecordLogInfo& record, const CPreventionParam& prevention,
                    const QString& folder, QSet<QString>& taken) const override;
};
