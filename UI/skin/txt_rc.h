#pragma once

// Small helpers that many pages share, gathered under the translation
// context "TxtRc": builders of record-query conditions, display names of
// library codes, the "No Rights" state of a control, the picture of a channel
// node, the default button of a dialog, and the conversions between a
// device's time base and local time for one channel.
//
// The condition builders produce the text of an SQL WHERE clause that the
// library parses. Values are quoted safely (a single quote doubled, LIKE
// wildcards escaped) and only the known query fields are accepted, so text
// typed by the operator can never change the shape of the condition.

#include "svc_beans_device.h"
#include "svc_beans_media.h"
#include "svc_types.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>

class QPushButton;
class QWidget;

class TxtRc : public QObject
{
    Q_OBJECT

public:
    // Each appends one condition to where, after "AND " when where is not
    // empty. A field outside the known query fields appends nothing.
    static void AppendIntCondition(const QString& field, int value, QString& where);
    static void AppendIntEqualCondition(bool equal, const QString& field, int value,
                                        QString& where);
    static void AppendLikeCondition(const QString& field, const QString& text, QString& where);
    static void AppendStringEqualCondition(bool equal, const QString& field, const QString& text,
                                           QString& where);
    static void AppendTimeRangeCondition(const QString& field, const QDateTime& from,
                                         const QDateTime& to, QString& where);
    // The fields a condition may name.
    static bool IsQueryField(const QString& field);
    // The value as the inside of a single-quoted SQL literal.
    static QString QuoteValue(const QString& value);

    static QString GetRecordTypeText(int type);
    static QString GetPlaySpeedText(int speed);
    static QString GetIdTypeText(int type);
    static QString GetCrashText(const QString& filePath);

    static void SetRightEnabled(QWidget* widget, bool allowed);
};

// Name of a record source, translated in the context "QObject".
QString GetRecordSourceText(int source);
// Gives the button the focus and makes it its dialog's default button.
void SetDefaultButton(QPushButton* button);
// Picture path of a channel node from the style registry; empty for channel
// kinds that show none.
QString GetTreeNodeIcon(const CChannelBean& channel);

// Device-time helpers for one channel. The time setting of the channel's
// device is fetched from the library and kept for the last channel asked;
// worker threads use these as well, so the cache is shared under a lock.
void GetDevTimeCfg(CHN_ID id, CDevTimeCfg& out);
QString GetRecordTimeRangeText(const CRecordBean& record);
void GetDevDayRange(CHN_ID id, const QDate& day, int& begin, int& end, int source);
QDateTime DevTimeToLocal(CHN_ID id, int time, int source);
int LocalToDevTime(CHN_ID id, const QDateTime& time, int source);
QString GetDevTimeText(CHN_ID id, unsigned int time);

// Replaces the library call behind GetDevTimeCfg (null restores it) and
// empties the cache; for tests that count or fail the fetches.
void SetDevTimeCfgFetcher(std::function<int(CHN_ID, CDevTimeCfg&)> fetcher);
