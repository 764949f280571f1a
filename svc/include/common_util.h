#pragma once

// Static helpers of the library: folders, file names, IP conversion and the
// encryption of stored secrets.

#include "svc_export.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <string>

class CCustomLayout;
class CDevTimeCfg;
class QPen;

class HALVERN_SVC_EXPORT CCommonUtil
{
public:
    // The application (module) folder, ending with a separator. The variable
    // HALVERN_MODULE_DIR moves it (tests, installed layouts).
    static QString GetModulePath();
    // The per-user data folder, ending with a separator; created on first use.
    // The variable HALVERN_DATA_DIR moves it, so installations and tests stay apart.
    static QString GetDefaultDataPath();
    static QString GetPicTempDir();    // picture folder (maps)
    static QString GetLitPicTempDir(); // thumbnail folder
    static void FindPicFilesInDir(const QString& dir, QStringList& files);
    // Short server version: the first three dot-separated parts of the text.
    static QString GetSubVersion(const QString& text);
    // A file name in folder like base that is not taken yet ("a.jpg", "a(1).jpg", ...).
    static QString GenSameFileName(const QString& folder, const QString& base);
    // base numbered before its suffix: "a.jpg", 2 -> "a(2).jpg".
    static QString NumberedFileName(const QString& base, int number);
    static QString GetFilePath(const QString& path);
    static QString GetFileName(const QString& path);
    static int FindFileExists(const QString& path); // 1 = exists
    // The name a recording download is queued again under: the file name
    // without folder and without the "(n)" a taken name was given.
    static QString GetRecordFileChnName(const QString& fileName);
    // The form of a path to show to the operator or to hand to SelectAssignedFile.
    static void ConvertFolderPath(const QString& in, QString& out);
    // Shows the file in the system's file browser (its folder opened).
    static void SelectAssignedFile(const QString& file);

    // Dotted IPv4 text to a number, first octet most significant; 0 when invalid.
    static unsigned int ToULongIp(const std::string& ip);

    // Stored form of a secret (authenticated encryption with the installation's
    // key) and back. An empty text stays empty; a text that does not decrypt
    // gives an empty text. Encrypting gives 0, or a non-zero code (logged)
    // with an empty result when the key file is unusable: a caller shows the
    // failure and stores nothing.
    static int ClearTextEncrypt(const QString& clear, QString& stored);
    static QString ClearTextDecrypt(const QString& stored);
    static int Encrypt(const std::string& clear, std::string& out);
    static void Decrypt(const std::string& stored, std::string& out);

    // Playback speeds (tagPlaybackSpeed): 1 when the speed plays forward, 0
    // backward or unknown; and how many times normal speed it plays (0.25
    // to 256; 0 for an unknown speed).
    static int IsPlayForward(int speed);
    static double GetPlaybackSpeedMagnification(int speed);

    static QString GetLocalTimeString(int secs); // "yyyy-MM-dd hh:mm:ss"
    // "yyyy/MM/dd hh:mm:ss", the form the record lists show.
    static std::string GetLocalTimeString3(int secs);
    // The preset time ranges of the record searches, whole local days ending
    // with today: 0 today, 2 the last 7 days, 3 the last 30, 4 the last 90.
    // The end is the start of tomorrow. An unknown preset gives today.
    static void SetDateTimeByType(int type, QDateTime& start, QDateTime& end);
    static void SetDateTimeByType(int type, const QDate& today, QDateTime& start, QDateTime& end);
    static void GetCurTime(int& secs);
    // A count of seconds as "hh:mm:ss", hours not wrapped (86400 gives
    // "24:00:00"); a negative count reads as 0.
    static void SecCountToString2(int secs, std::string& out);
    // Seconds since midnight of "hh:mm:ss" ("24:00:00" gives 86400); -1 for a
    // text that is no such time.
    static int TimeStringToSecCount2(char* text);

    // The stored code of a right in one form (0 cameras, 1 devices), which is
    // the right SessionQueryUserPermission tests; -1 when the right has no
    // such form.
    static int ConvertPermToNormal(int code, int form);
    // Non-zero for a right kept in the menu-rights list; zero for one kept
    // with the cameras or devices it covers.
    static int IsMenuPermissionType(int code);

    // Device times. A recording's times in a device's time base count the
    // seconds of the device's wall clock read as UTC; the client's own times
    // are plain seconds since 1970. A device's zone is its setting's zone
    // index (UTC offset in hours plus 12) and daylight-saving offset; a setting
    // that is not valid stands for this computer's zone.
    static void SwitchTimeToLocal(const CDevTimeCfg& cfg, int& t); // device base -> local
    static void SwitchTimeToDev(const CDevTimeCfg& cfg, int& t);   // local -> device base
    // First and last second of a calendar day: for the local source (8) in
    // this computer's time, for the other sources in the device's time base.
    static void GetDayBeginEndTime(const CDevTimeCfg& cfg, const QDate& day, int& begin, int& end,
                                   int source);
    // The device's wall clock for a time in its time base.
    static QDateTime GetDevDateTime(const CDevTimeCfg& cfg, int secs);
    // "yyyy-MM-dd hh:mm:ss" of a time in the device's time base, on its clock.
    static std::string GetDevTimeString(const CDevTimeCfg& cfg, int secs);
    // A local "yyyy-MM-dd hh:mm:ss" text to the same moment in the time base of
    // stored log records (UTC, same format); empty when the text is no such time.
    static std::string AscLocalTime2SysTime(const std::string& localText);

    // Pixel size of a decoder output format (tagVideoFmt); 0 when unknown.
    static int GetRealPixel(int fmt, int& width, int& height);
    // Rows and columns proposed for a new wall on this many free outputs.
    static void GetDefaultWallLayout(unsigned int count, int& rows, int& cols);

    // Windows that a custom layout's cells make: a -1 cell is a window; the
    // first cell of a run of equal values is the top-left of a merged window
    // whose width comes from its row and height from its column. 0 for a
    // cell list that does not match rows x cols.
    static int CountLayoutWindows(int rows, int cols, const QList<int>& cells);
    // Panes of a layout id: built-in 0-20, a stored custom layout 22-29; 0
    // for any other id and for a free custom layout.
    static int GetWndCountByViewLayout(int layout);
    // Draws the windows of the layout with the pen into its icon (the caller
    // sets the icon to a transparent picture of the wanted size).
    static void DrawCustomLayoutIcon(CCustomLayout& layout, unsigned int x, unsigned int y,
                                     unsigned int& drawn, QPen& pen);
};

// The rights the user dialog lists, in display order.
HALVERN_SVC_EXPORT extern const int PERMISSION_CAPABILITY_SET[];
HALVERN_SVC_EXPORT extern const int PERMISSION_CAPABILITY_COUNT;
