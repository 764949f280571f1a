#pragma once

// What the face cameras and the access face terminals saw: the face records
// (pass-through records of every capture, alarm records of the monitoring
// tasks), the passes of the terminals, and their pictures. Passes are
// announced as event 86 (group 34) with a heap CFaceRecordLogInfo that the
// receiver deletes.

#include "svc_beans_core.h"
#include "svc_beans_face.h"
#include "svc_export.h"
#include "svc_record_page.h"

#include <QList>
#include <QString>

#include <list>

enum tagFaceRecordType : int {
    FACE_RECORD_PASS = 0, // pass-through records: every captured face
    FACE_RECORD_ALARM = 1 // match and not-match alarms of the monitoring tasks
};

enum tagFaceImageType : int { FACE_IMAGE_SNAPSHOT = 0, FACE_IMAGE_ALARM = 1 };

class HALVERN_SVC_EXPORT SvcFaceRecords
{
public:
    // Condition keys of the record queries (CAlarmQueryCondItem::condCode).
    static constexpr int kCondTime = 5;         // seconds since 1970
    static constexpr int kCondKind = 6;         // face records: "0" pass, "1" match, "2" not match
    static constexpr int kCondSource = 7;       // channel name
    static constexpr int kCondIcNo = 16;        // IC card number of the passer
    static constexpr int kCondSimilarity = 19;  // percent
    static constexpr int kCondMask = 27;        // 0 unknown, 1 no mask, 2 mask
    static constexpr int kCondTemperature = 28; // degrees Celsius
    static constexpr int kCondResult = 31;      // passes: "1" recognised, "2" not
    static constexpr int kCondName = 34;
    static constexpr int kCondIdNo = 39;
    // Operators: equal, at least, at most, contains, and the closing item.
    static constexpr int kOpEqual = 0;
    static constexpr int kOpAtLeast = 3;
    static constexpr int kOpAtMost = 4;
    static constexpr int kOpContains = 5;
    static constexpr int kOpEnd = 7;

    // Flag bits of a pass: the realtime page's and the pass records page's.
    static constexpr int kPassLive = 0x2;
    static constexpr int kPassRecord = 0x8;
    // Ability bit (CChannelBean::ability) of a face terminal's camera channel.
    static constexpr unsigned int kAccessTerminalAbility = 0x4000000;

    // How many records match (face records of one type, newest first) and
    // the page of cond.pageSize records from cond.startIndex (0: all); the
    // channels of cond.idList only, when it names any. Snapshot bytes and a
    // matched person's picture come with the records, scene pictures through
    // FaceGetBigPicSingle.
    int FaceAlarmGetElement(const CAlarmQueryCond& cond, const tagFaceRecordType& type,
                            unsigned int& total, std::list<CFaceRecordLogInfo>& records);
    // The same search in two parts, so that a page counts on its search
    // thread while it shows its first page: the number of matches, and one
    // page fetched by key (time, then id; cond's paging fields are not read).
    int FaceRecordCount(const CAlarmQueryCond& cond, const tagFaceRecordType& type,
                        unsigned int& total);
    int FaceRecordQueryPage(const CAlarmQueryCond& cond, const tagFaceRecordType& type,
                            const CRecordPageQuery& page, std::list<CFaceRecordLogInfo>& records,
                            CRecordPageSpan& span);
    // The scene picture of a face record.
    int FaceGetBigPicSingle(qint64 recordId, tagFaceImageType type, CPicFile& picture);

    // Deletes persons of a terminal library; one result per id (8: not in
    // the library). Event 84.
    int AccessBatchFaceDel(const long long& libId, std::list<long long>& personIds,
                           std::list<CBatchTaskResult>& results);
    // Passes of a terminal that match the conditions: their number, and one
    // page (newest first) with the snapshot bytes; the scene picture by its
    // id through GetPersonVerifyPic.
    int QueryAccessRcdInfo(const long long& devId, const CAlarmQueryCond& cond,
                           unsigned int& total);
    int GetAccessRcdInfoList(const long long& devId, const CAlarmQueryCond& cond,
                             QList<CFaceRecordLogInfo>& records);
    int GetPersonVerifyPic(const long long& devId, QString& pictureId, CPicFile& picture);
};
