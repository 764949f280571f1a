#pragma once

// Text formats of the per-user window state kept in "config.ini": which pages
// each window had open, its current page, where it stood, the play history
// and the learnt alarm sub-types. Reading never fails: malformed parts are
// dropped or read as the documented default.

#include <QList>
#include <QString>

#include <list>

namespace WindowState {

// Keys of the user's group.
extern const char* const kDetectorAlarm;
extern const char* const kAccessCtrlAlarm;
extern const char* const kHistoryId;
extern const char* const kLastOpenPage;
extern const char* const kCurrentPage;
extern const char* const kLastScreenPos;

struct ScreenPos
{
    int screen = 0;
    int x = 0;
    int y = 0;
    bool maximized = false;
};

struct WindowLayout
{
    QList<int> pages; // tab order, shown tabs first
    int current = 0;
    ScreenPos pos;
};

struct LayoutTexts
{
    QString lastOpenPage;
    QString currentPage;
    QString lastScreenPos;
};

// The main window first, then each auxiliary window in list order.
LayoutTexts FormatLayout(const QList<WindowLayout>& windows);

// "LastOpenPage": one page list per window. An empty group reads as page 0
// (the main window with no tab); parts that are not numbers are dropped.
QList<QList<int>> ParsePageGroups(const QString& text);
// "CurrentPage": one page per window; a part that is not a number reads -1,
// which no window holds.
QList<int> ParseCurrentPages(const QString& text);
// "LastScreenPos": entries without exactly four numeric parts are dropped.
QList<ScreenPos> ParseScreenPositions(const QString& text);

// "HistoryId": channel identifiers up to the first empty or malformed part.
std::list<long long> ParseHistoryIds(const QString& text);
QString FormatHistoryIds(const std::list<long long>& ids);

// "DetectorAlarm" / "AccessCtrlAlarm": empty text gives no entries; an empty
// or non-numeric part reads 0.
std::list<long long> ParseAlarmSubTypes(const QString& text);
QString FormatAlarmSubTypes(const std::list<long long>& types);

// The user's group: server address, "_", user name.
QString UserGroup(const QString& server, const QString& user);

} // namespace WindowState
