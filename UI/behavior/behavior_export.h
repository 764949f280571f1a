#pragma once

#include "dialogs/super_export_thread.h"

#include "svc_behaviour.h"

#include <QList>
#include <QString>

// Writes the records of a behaviour search to a CSV file and each record's
// alarm picture as a JPEG file in the folder "Image" beside it. With the
// device on line it reads every found record of the search's condition
// again, twelve at a time, each slice from the key of the last; otherwise
// it writes the page on screen.
class BehaviorExportThread : public SuperExportThread
{
    Q_OBJECT
public:
    BehaviorExportThread();
    ~BehaviorExportThread() override;

    CBehaviorStartCond searchCond;
    int deviceStatus = 0;
    QString deviceName;
    tagAlarmType alarmType = ALARM_TYPE_CROSS_LINE;
    QList<CBehaviorBean> pageRows;

    // Writes one picture into folder: its name's file-name part (never
    // empty, "." or ".."), with ".jpg" unless it ends so; a file of that name
    // is kept. The file's path, or "" when there is no picture or it could
    // not be written.
    static QString SavePicture(const CPicFile& picture, const QString& folder);
    // One record of the library's answer as the page and the export keep it.
    static CBehaviorBean ToBean(const CBehaviorPicInfo& info, const std::string& device,
                                tagAlarmType type);

protected:
    void ExportData() override;

private:
    // The slice after the key of the last one read (the first slice with
    // none read yet); moves the key on.
    int GetPageRecords(int count, QList<CBehaviorBean>& rows);

    CRecordPageSpan m_lastSpan;
    bool m_readAny = false;
};
