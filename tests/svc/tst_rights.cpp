// Rights kept by the library itself: every operation a right governs refuses
// a session lacking that right and a caller with no session at all, and
// allows one holding it; the other operations need a session. The table holds
// every operation of the facade: one that is in neither the table nor the
// list of those that need no session (each with its reason) fails the test,
// so that a new operation is placed before it ships. Secrets (device
// passwords, the saved login password, the mail password) reach only the
// session that may see them, configuration packages carry no login, and a
// reader of the access libraries alone sees no face library's persons.

#include "face_pictures.h"
#include "library_under_test.h"
#include "service_manager.h"
#include "sessions.h"
#include "sim_site.h"
#include "svc_beans_emap.h"
#include "svc_behaviour.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_face_records.h"
#include "svc_vehicles.h"
#include "test_env.h"

#include <QtTest>

#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <map>
#include <set>
#include <type_traits>

using HalvernTest::lib;

namespace {

// The session-only rows must answer with exactly this code when nobody is logged in. Rows with a
// right may answer with it too, or with NO_PERMISSION. It is a plain number here, so a changed
// code in the library shows up as failing rows.
constexpr int kUserOffline = 2022; // "The user is offline."
// In the rights column: no right governs the operation, but it is an
// operator's act, refused without a session as a missing right is.
constexpr int kOperatorAct = -1;

using Op = std::function<int()>;

// The site's first encoding device and its first video channel, found once
// as the administrator.
long long g_device = -1;
// The rows read both globals when their operation is called, not when the row is made, so they see
// what initTestCase found. Adding 1000 to g_device gives the rows an id that no device of the site
// is meant to have, so a call that gets past the check has nothing to change.
long long g_channel = -1;

// Plain concatenation: the data directory has to end with a separator.
QString tempPath(const QString& name)
{
    return HalvernTest::dataDir() + name;
}

// An argument of an operation called with nothing in particular: a value of
// its type, an empty text for a C string, a number to write to for an
// out-pointer, no object for any other pointer (windows, observers).
template<typename T, typename = void> struct ArgSlot
{
    // The braces matter: a number starts at 0, a pointer at null and a class with its default
    // constructor. get() hands out an lvalue, so one slot serves parameters taken by value, by
    // const reference and by plain reference alike.
    T value{};
    T& get() { return value; }
};
template<> struct ArgSlot<const char*>
{
    // This full specialization wins over the pointer one below, which would match as well because
    // const char counts as an arithmetic type.
    const char* value = "";
    const char*& get() { return value; }
};
template<typename U> struct ArgSlot<U*, std::enable_if_t<std::is_arithmetic<U>::value>>
{
    // The number lives in the slot and value points at it. A copied slot would still point into
    // the one it was copied from, so slots are built in place and passed on by reference.
    U target{};
    U* value = &target;
    U*& get() { return value; }
};
// Takes off the reference first and then the outer const: a const std::string& parameter gets a
// std::string slot, while const char* stays as it is, since its const belongs to the characters.
template<typename T> using ArgOf = ArgSlot<std::remove_cv_t<std::remove_reference_t<T>>>;

// The member pointer belongs to one of the facade's bases and is applied to lib(). The pack
// unfolds to one get() for each parameter. The result is turned into an int, so an operation
// returning nothing cannot be called this way and would not compile.
template<typename F, typename... Slots> int callWith(F f, Slots&&... args)
{
    return int((lib()->*f)(args.get()...));
}
// The parameter types A are deduced from the member pointer and a fresh slot is made for each. The
// slots are temporaries that live until callWith has returned, so out-pointers stay valid for the
// call and what is written through them is dropped afterwards.
template<typename C, typename R, typename... A> int callMember(R (C::*f)(A...))
{
    return callWith(f, ArgOf<A>()...);
}
// A const member function has a pointer type of its own, which the overload above does not accept.
template<typename C, typename R, typename... A> int callMember(R (C::*f)(A...) const)
{
    return callWith(f, ArgOf<A>()...);
}

// An operation of the facade called with such arguments: what a caller
// without the right or a session gets back. A plain function for each, so
// that the rows' Op is made from a function pointer: a std::function made
// from a lambda of its own for each of some 450 rows was most of this
// file's compile time.
template<auto f> int callOp()
{
    // The operation is a template argument, not a run-time one, so each gives its own ordinary
    // function of type int() whose address call() can take.
    return callMember(f);
}
template<auto f> Op call()
{
    return Op(&callOp<f>);
}

// The operations that need no session at all, by the reason they need none.
// Each is an operation of the facade; none is in the table of rows too.
const std::map<QString, QStringList>& noSessionNeeded()
{
    // Built once and then shared by reference. The key is the reason, the value the operations it
    // holds for; everyOperationHasARowOrAReason insists that no reason is empty, no name stands
    // twice, none has a row in operations() and each is still found in the headers. A new entry
    // joins the reason that fits it or brings its own. Several reasons name a result that is no
    // error code, such as a size, a count or a yes/no: the row tests compare codes and could not
    // judge those.
    static const std::map<QString, QStringList> list{
        {"the client's start before the library runs: writes its version", {"WriteVersionRecord"}},
        {"the client's start before the library runs: applies a package staged by an import that "
         "checked the right",
         {"TakeImportCfgEffect"}},
        {"the library's start", {"StartupService", "StartupServiceBegin", "StartupServiceWait"}},
        {"the library's end", {"CleanupService"}},
        {"attaches or detaches an observer: holds no data itself; what reaches it is what the "
         "operations and subscriptions allow",
         {"AttachServiceEvent", "DetachServiceEvent", "DevOnvifAttachEvent", "DevOnvifDetachEvent",
          "AlarmAttachEvent", "AlarmDetachEvent", "AlarmSoundAttachEvent", "AlarmSoundDetachEvent",
          "AttachVideoPlayEvent", "DetachVideoPlayEvent", "AvAttachVoiceTalkManager",
          "AvDetachVoiceTalkManager", "NetKBAttachDeviceUpdateEvent",
          "NetKBDetachDeviceUpdateEvent"}},
        {"the client's own events (the skin switch, the end of a task run), routed as the "
         "library's",
         {"ReportEvent"}},
        {"waits for queued events; reads nothing", {"WaitEventsDelivered"}},
        {"lets go the library's idle statements and cached pages; reads nothing",
         {"ReleaseIdleMemory"}},
        {"the client's log line", {"SysLog"}},
        {"whether the data folder's setting keeps real cameras on the loopback: what the "
         "device dialogs' address checks accept, no device's data",
         {"DevOnvifLoopbackOnly"}},
        {"the before-login read of record 100 and the records the start reads (901, 1101); the "
         "secrets in them reach only who may see them (tested below)",
         {"GetSysConfig"}},
        {"a size, not a code: the record folder's size the settings dialog shows",
         {"GetDirFileSize"}},
        {"how many panes record now, read by the exit question", {"GetWndRecordMapSize"}},
        {"the login itself",
         {"SessionLogin", "SessionLoginCloud", "SessiongGetCloudDeviceInfo",
          "SessionLoginCloudDev"}},
        {"a switch of user's check of the new login, made before the current session ends: a "
         "login itself, that changes no session",
         {"SessionCheckLogin", "SessionCheckCloudLogin"}},
        {"ends the session; nothing to refuse without one", {"SessionLogout"}},
        {"the lock screen's check of the session's own password", {"SessionUnlock"}},
        {"whether a session exists", {"SessionGetLoginStatus"}},
        {"the lock state of the last login attempt, read by the login dialog before a session",
         {"SessionQueryUserInfo"}},
        {"read before any login by the start and the login dialog: the installation's "
         "capabilities, role and edition",
         {"IsStandby", "GetUiCapability", "GetDiskMode", "GetDevVersion"}},
        {"the cloud's network type, read before a cloud login", {"GetNatType"}},
        {"answers 0 (not granted) without a session: a yes/no, not a code",
         {"SessionQueryUserPermission"}},
        {"a yes/no (1 or 0), not a code; 0 without a session",
         {"DevCheckDevCard", "EmapCheckLinkChannel"}},
        {"a yes/no of a channel record the caller holds, read from it alone",
         {"GetRealSupportStream"}},
        {"a time, not a code; 0 without a session", {"DevGetCurrentTime"}},
        {"a name made from its arguments alone", {"MakeupDevCamName"}},
        {"reads the library's fixed tables (alarm kinds, stream choices), no stored data",
         {"AlarmInitSubType", "GetAlarmType", "CheckAlarmSubType", "IsDeviceAlarm",
          "IsRecoverAlarm", "AlarmGetSubTypeList", "AlarmGetSubTypeName", "SwitchStreamId",
          "SwitchWallStreamId"}},
        {"the client's own table of the alarm kinds it offers, in memory",
         {"InitAlarmSubType", "RemoveAlarmSubType"}},
        {"sends the letter it is given through the mail server it is given (the settings dialog's "
         "test, an alarm's mail); reads and stores nothing",
         {"SendMail"}},
        {"the client program's own update (about dialog), offered before and after login; no data "
         "of the site",
         {"CheckUpgradeInfo", "QueryUpgradeInfo", "GetCheckUpgradeInfo", "Statistics", "Download",
          "CancelDownload", "GetFilePath", "VerifyDownloadedPackage", "GetVODVersionInfo"}},
        {"acts on a pane by its handle, which only a checked play opens; a pane must stop, pause, "
         "report and be drawn after its session ended",
         {"AvOnReportEvent",
          "DetachPlayCtrl",
          "AvStopPlay",
          "AvRealPlayChangeStream",
          "AvPlayGetStatus",
          "AvPlayGetCapability",
          "AvStopRecord",
          "AvStopManualRec",
          "AvGetFileTime",
          "AvSetPlayTime",
          "AvPausePlay",
          "AvSpeedPlay",
          "AvGetPlaySpeed",
          "AvStepBack",
          "AvStepForward",
          "AvGetPlayTime",
          "AvGetPlaySrc",
          "AvSetLayout",
          "AvGetLayout",
          "AvSetPlayWndType",
          "AvGetPlayWndType",
          "AvVideoGetStatistics",
          "AvVideoGetEncodeType",
          "AvVideoGetPictureSize",
          "AvVideoResetLostPacketRate",
          "AvGetCurStreamID",
          "AvSetPlayAreaRect",
          "AvSetTempertureRect",
          "TempDetectSetEditArea",
          "AvSetOSDAreaRect",
          "AvGetPreviewOverlay",
          "AvDigitalZoom",
          "AvRefreshDisplay",
          "AvAreaZoom",
          "AvMouseLBtnDown",
          "AvMouseMove",
          "AvMouseLBtnUp",
          "AvMoveMouseEvent",
          "AvSetCtrlPanel",
          "AvGetPaneViewState",
          "AvGetVideoData",
          "AvGetFishEyePtzFixMode",
          "AvSetFishEyePtzFixMode",
          "AvSetRenderScale",
          "AvSetIvaState",
          "AvStartSound",
          "AvCirSmartPaneCoord",
          "AvSetSmartArea",
          "AvSetSmartPaneStatus",
          "AvSetSmartAreaStatus",
          "AvGetSmartAreaState",
          "AvClearSmartArea"}},
        {"registers the native windows of a screen's panes; no data", {"AvSetScreenWnd"}},
        {"a yes/no answer, not a code; false without the right or a session, and every change it "
         "precedes checks the right itself",
         {"isFaceLibMonitor", "isVehicleLibMonitor"}},
        {"the machine's own speaker and microphone, and the end of a checked talk or sound: must "
         "work after the session ended",
         {"AvGetVoiceStatus", "AvSpeakerOpen", "AvSpeakerClose", "AvMicOpen", "AvMicClose",
          "AvSetSpeakerVolume", "AvSetMicVolume", "QueryVoiceStatus", "AvStopSound",
          "AvStopIntercom"}},
        {"a name, not a code; empty without a session", {"MyCloudGetAlias"}},
        {"a count, not a code; 0 without a session",
         {"VideoWallGetDevWallNum", "CheckDecDevWallExist", "GetCardVideoWallCount"}},
        {"ends a search a checked start began (by its handle); must end after the session ended",
         {"AvStopTrafficSearch", "BehaviorSearchStop"}},
        {"answers 1 or 0 (subscribed or not), not a code; 0 without a session", {"SmartSubscribe"}},
        {"undoes a subscription of the caller's own pane; a yes/no", {"SmartUnsubscribe"}},
        {"undoes every subscription of the caller's panes; returns nothing",
         {"SmartSubscribeClear"}},
    };
    return list;
}

// The names the table's rows were made for (a row's name is the operation's,
// then what the row tries).
std::set<QString>& rowNames()
{
    // Filled by addRow and read by everyOperationHasARowOrAReason. The three data functions each
    // call operations(), and a set takes the repeated names without growing.
    static std::set<QString> names;
    return names;
}
// While set, operations() only names its rows (no QtTest data table is open).
bool g_onlyNaming = false;

// The public operations of the facade's bases, read from their headers: what
// CServiceManager offers to a caller.
QStringList facadeOperations(QString* error)
{
    // HALVERN_SOURCE_DIR is a string literal joined at compile time, so the test reads the headers
    // of the source tree it was built from and needs them in place when it runs.
    const QString include = QStringLiteral(HALVERN_SOURCE_DIR "/svc/include/");
    // A header that cannot be read sets the error and yields an empty text. The scan then simply
    // goes on; the caller looks at the error before it uses the list.
    const auto read = [&](const QString& name) {
        QFile f(include + name);
        if (!f.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read ") + f.fileName();
            return QString();
        }
        QString text = QString::fromUtf8(f.readAll());
        // Comments go before anything is matched: a brace in one would upset the depth count
        // below, and a word before a parenthesis would be taken for an operation. Line comments
        // are removed first, up to but not including the line break.
        text.remove(QRegularExpression(QStringLiteral("//[^\n]*")));
        // The lazy .*? ends at the nearest closing mark; a greedy one would also swallow the
        // declarations between the first block comment and the last. The option lets the dot cross
        // line breaks.
        text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"),
                                       QRegularExpression::DotMatchesEverythingOption));
        return text;
    };
    // The facade's own header gives two lists: the Svc classes it derives from publicly and the
    // svc_ headers it includes. The pairing of the two is found by searching, so neither a class's
    // header name nor the order of the includes matters. A base declared in a header that
    // service_manager.h does not include itself ends in an error.
    const QString facade = read(QStringLiteral("service_manager.h"));
    QStringList bases;
    QRegularExpressionMatchIterator b =
        QRegularExpression(QStringLiteral("public (Svc\\w+)")).globalMatch(facade);
    while (b.hasNext())
        bases << b.next().captured(1);
    QStringList headers;
    QRegularExpressionMatchIterator h =
        QRegularExpression(QStringLiteral("#include \"(svc_\\w+\\.h)\"")).globalMatch(facade);
    while (h.hasNext())
        headers << h.next().captured(1);

    QStringList ops;
    QStringList found;
    // Statements beginning with one of these words declare constants, types, friends or aliases.
    // Some may contain a parenthesis, such as a constant set from a call, and would otherwise pass
    // for an operation.
    const QRegularExpression skip(QStringLiteral(
        "^(static\\s+constexpr|friend|using|enum|struct|class|template|typedef)\\b"));
    // The first word directly before an opening parenthesis is the name. From "int
    // DevGetElement(long long id, CDeviceBean& d)" it takes DevGetElement; parentheses further on,
    // as in default values, are not reached.
    const QRegularExpression name(QStringLiteral("(\\w+)\\s*\\("));
    for (const QString& header : headers) {
        const QString text = read(header);
        for (const QString& base : bases) {
            // The export macro and the opening brace are both required. [^{;]* lets a base list
            // stand between name and brace but stops at a semicolon, so a forward declaration does
            // not match, and \b keeps a name from matching a longer one that starts with it.
            const QRegularExpressionMatch m =
                QRegularExpression(
                    QStringLiteral("class\\s+HALVERN_SVC_EXPORT\\s+%1\\b[^{;]*\\{").arg(base))
                    .match(text);
            if (!m.hasMatch())
                continue;
            found << base;
            // The class body at depth one: nested bodies become ';'.
            QString flat;
            // The match ended just behind the class's opening brace, so the walk starts inside it
            // at depth 1 and ends when its closing brace brings the depth to 0. For " int a() {
            // return 1; } int b(); }" the result is " int a() ; int b(); ": the body is gone and
            // each declaration ends in a semicolon.
            int depth = 1;
            for (int i = m.capturedEnd(); i < text.size() && depth > 0; ++i) {
                const QChar c = text.at(i);
                if (c == QLatin1Char('{')) {
                    ++depth;
                    continue;
                }
                if (c == QLatin1Char('}')) {
                    // Only a body directly inside the class brings the depth back to 1. Inline
                    // bodies are not followed by a semicolon, so one is put in; without it the
                    // next declaration would run on in the same statement and its name would be
                    // lost.
                    if (--depth == 1)
                        flat += QLatin1Char(';');
                    continue;
                }
                if (depth == 1)
                    flat += c;
            }
            // Members of a class are private until a label says otherwise, so each class starts
            // over with false.
            bool isPublic = false;
            for (QString statement : flat.split(QLatin1Char(';'))) {
                statement = statement.trimmed();
                // A label has no semicolon and therefore sits at the head of the statement after
                // it. The loop peels off several in a row, the last one deciding: "public: int
                // a()" becomes "int a()" with isPublic set. The flag then holds for the following
                // statements until another label comes.
                for (;;) {
                    const QRegularExpressionMatch access =
                        QRegularExpression(QStringLiteral("^(public|private|protected)\\s*:"))
                            .match(statement);
                    if (!access.hasMatch())
                        break;
                    isPublic = access.captured(1) == QLatin1String("public");
                    statement = statement.mid(access.capturedEnd()).trimmed();
                }
                // Skips what a caller cannot reach as well as the non-operations. An empty
                // statement, left by a doubled semicolon, falls out at the next match since it has
                // no name.
                if (!isPublic || skip.match(statement).hasMatch())
                    continue;
                const QRegularExpressionMatch op = name.match(statement);
                // Constructors carry the class's name, and so do destructors here, because \w+
                // leaves out the tilde. operator() would give the word operator.
                if (!op.hasMatch() || op.captured(1) == base
                    || op.captured(1).startsWith(QLatin1String("operator")))
                    continue;
                ops << op.captured(1);
            }
        }
    }
    // A base no header was found for would take its operations out of the list unnoticed, so it
    // counts as an error. With several errors the last one written is what the test reports.
    for (const QString& base : bases)
        if (!found.contains(base))
            *error = QStringLiteral("no header declares ") + base;
    // Overloads give the same name more than once. Rows and reasons go by name, so one entry is
    // enough; the rows made for several forms cover them apart.
    ops.removeDuplicates();
    return ops;
}

} // namespace

// Lets a std::function be a column of the data table, stored by newRow and fetched by QFETCH. The
// macro has to stand at global scope, outside the unnamed namespace that holds Op.
Q_DECLARE_METATYPE(Op)

class RightsTest : public QObject
{
    Q_OBJECT

private:
    // Who is logged in now: "" nobody, "admin", or an operator's name.
    QString m_session;
    // Names of the operators already added during this run. The name stands for the set of rights:
    // a second request with the same name logs the existing account in and does not look at the
    // rights passed, so callers must use one name for one set.
    std::map<QString, bool> m_made;

    void sessionAs(const QString& name, const QList<int>& rights);
    void operations();

private slots:
    // Qt Test runs these in the order written, calling each _data function before the test of the
    // same name, which then runs once per row. Sessions, accounts and stored records carry over
    // from one to the next; a test that needs a certain session therefore names it through
    // sessionAs first instead of relying on the one before it.
    void initTestCase();
    void refusedWithoutSession_data() { operations(); }
    void refusedWithoutSession();
    void refusedLackingTheRight_data() { operations(); }
    void refusedLackingTheRight();
    void allowedHoldingTheRight_data() { operations(); }
    void allowedHoldingTheRight();
    void everyOperationHasARowOrAReason();
    void accessReaderSeesNoFacePersons();
    void refusedDeviceEditsLeaveTheDevice();
    void devicePasswordOnlyToDeviceManagement();
    void mailPasswordOnlyToSystemConfiguration();
    void savedLoginPasswordOnlyBeforeLogin();
    void accountsListedOnlyToUserManagement();
    void cleanupTestCase();
};

// Logs in as an operator holding exactly the rights, made the first time it
// is asked for; "admin" logs the administrator in, "" logs out.
void RightsTest::sessionAs(const QString& name, const QList<int>& rights)
{
    // Neighbouring rows often ask for the same session, and returning here spares them a logout
    // and login each.
    if (m_session == name)
        return;
    if (!m_session.isEmpty())
        QCOMPARE(lib()->SessionLogout(), 0);
    // Emptied before the next login is tried. If that fails, the function returns with no session
    // noted, and the following call neither logs out again nor takes itself for logged in.
    m_session.clear();
    if (name.isEmpty())
        return;
    const QByteArray user = name.toUtf8();
    // The administrator is there from the start and is never added. Looking up a new name puts
    // false into the map, and the flag is set only once addOperator has succeeded, so a failed
    // attempt is repeated on the next request. The account is added while nobody is logged in
    // through this function.
    if (name != QLatin1String("admin") && !m_made[name]) {
        QCOMPARE(HalvernTest::addOperator(user.constData(),
                                          std::list<int>(rights.begin(), rights.end()),
                                          "Operator-Pw-1"),
                 0);
        m_made[name] = true;
    }
    if (name == QLatin1String("admin"))
        QCOMPARE(HalvernTest::loginAdmin(), 0);
    else
        QCOMPARE(HalvernTest::loginAs(user.constData(), "Operator-Pw-1"), 0);
    // Reached only when the login returned 0, since QCOMPARE leaves the function otherwise.
    m_session = name;
}

void RightsTest::initTestCase()
{
    // The simulated site is written before the library starts. The ids are then asked from the
    // running library instead of being assumed, so the rows do not depend on how it numbers
    // devices and channels.
    HalvernTest::writeSite({{"Recorders", 1}, {"Cameras", 2}});
    QCOMPARE(lib()->StartupService(), 0);
    sessionAs(QStringLiteral("admin"), {});
    std::list<long long> ids;
    QCOMPARE(lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids), 0);
    // The lists are checked before front() is used, which on an empty list is undefined.
    QVERIFY(!ids.empty());
    g_device = ids.front();
    std::list<CChannelBean> chans;
    QCOMPARE(lib()->DevGetChannelList(g_device, CHANNEL_TYPE_VIDEO, 0, chans), 0);
    QVERIFY(!chans.empty());
    g_channel = chans.front().chnId;
}

// One row per operation: the rights that allow it (any one; none: a session
// is enough) and whether an operator holding the first of them completes it
// (some refuse operators for their level, not for a right).
void RightsTest::operations()
{
    // Columns and rows need an open QtTest data table, which exists only while a _data function
    // runs. everyOperationHasARowOrAReason calls this outside one and sets g_onlyNaming, so just
    // the names are gathered.
    if (!g_onlyNaming) {
        QTest::addColumn<Op>("op");
        QTest::addColumn<QList<int>>("rights");
        QTest::addColumn<bool>("operatorCompletes");
    }
    using namespace SvcRight;
    // An empty list means that any session will do. The tests tell the kinds apart by it: with
    // nobody logged in such a row must answer 2022 exactly, and the test for a lacking right skips
    // it.
    const QList<int> session;
    // -1 cannot be a real right, as those run from 0 to SVC_RIGHT_COUNT - 1. The list is not
    // empty, so without a session NO_PERMISSION is accepted too, while the two tests with a
    // session look for the marker and treat the row like one that needs only a session.
    const QList<int> operatorAct{kOperatorAct};
    auto addRow = [](const char* name, const QList<int>& rights, Op op, bool completes) {
        // Cuts the name at the first space: "SetSysConfig mail" and "SetSysConfig video" both
        // count as SetSysConfig. The rest only tells rows apart in the test's output. This runs in
        // either mode, before the check of g_onlyNaming.
        rowNames().insert(QString::fromLatin1(name).section(QLatin1Char(' '), 0, 0));
        if (!g_onlyNaming)
            QTest::newRow(name) << op << rights << completes;
    };
    // A lambda without captures goes in as a function pointer, for the
    // reason call() gives.
    auto row = [&](const char* name, const QList<int>& rights, auto op, bool completes = true) {
        // Three kinds of argument arrive here. A lambda without captures converts to int (*)() and
        // is stored as that pointer; a lambda with a capture, such as [k], does not convert and is
        // wrapped as it is; what call() returns is an Op already and is copied.
        if constexpr (std::is_convertible_v<decltype(op), int (*)()>)
            addRow(name, rights, Op(static_cast<int (*)()>(op)), completes);
        else
            addRow(name, rights, Op(op), completes);
    };

    // Devices.
    row("DevGetDeviceList", session, [] {
        std::list<long long> ids;
        return lib()->DevGetDeviceList(DEVICE_TYPE_ENCODER, ids);
    });
    row("DevGetElement", session, [] {
        CDeviceBean d;
        return lib()->DevGetElement(g_device, d);
    });
    row("GetChnInfo", session, [] {
        CChannelBean c;
        return lib()->GetChnInfo(g_channel, c);
    });
    row("DevGetChannelList", session, [] {
        std::list<CChannelBean> c;
        return lib()->DevGetChannelList(g_device, CHANNEL_TYPE_VIDEO, 0, c);
    });
    row("DevGetSiteDigest", session, [] {
        std::shared_ptr<const SvcSiteDigest> site;
        QSet<long long> favourites;
        return lib()->DevGetSiteDigest(site, favourites);
    });
    row("DevGetMaxStreamNum", session, [] {
        int count = 0;
        return lib()->DevGetMaxStreamNum(g_device, count);
    });
    // The writing rows of this group are built to come to nothing even when the right is held,
    // through a bad port or an id that is not on the site. The tests judge only the code, so
    // anything but NO_PERMISSION shows that the check was passed.
    row("DevAddElement", {DEVICE_MANAGEMENT}, [] {
        CDeviceBean d;
        d.name = "Intruder";
        d.address = "10.9.9.9";
        d.port = 0; // refused as a bad address once the right is held
        return lib()->DevAddElement(d, 0);
    });
    row("DevModifyElement", {DEVICE_MANAGEMENT}, [] {
        CDeviceBean d;
        d.id = g_device + 1000; // no such device: nothing renamed
        d.name = "Renamed";
        d.address = "10.9.9.9";
        d.port = 80;
        return lib()->DevModifyElement(d);
    });
    row("DevDelElements", {DEVICE_MANAGEMENT}, [] {
        std::list<long long> ids{g_device + 1000};
        return lib()->DevDelElements(ids);
    });
    row("DevDelElement", {DEVICE_MANAGEMENT}, [] { return lib()->DevDelElement(g_device + 1000); });
    row("DevRebootSystem", {DEVICE_MANAGEMENT}, [] {
        std::list<long long> ids{g_device + 1000};
        return lib()->DevRebootSystem(ids);
    });
    // Any right in the list is meant to open the operation. allowedHoldingTheRight tries the first
    // one alone, here DEVICE_MANAGEMENT, and refusedLackingTheRight takes all of them away, so the
    // order decides which right is shown to be enough by itself.
    row("DevSyncTime", {DEVICE_MANAGEMENT, DEVICE_TIME_SYNC},
        [] { return lib()->DevSyncTime(g_device + 1000); });

    // PTZ: steering, presets, patrols and guard.
    row("PtzGetPresetList", session, [] {
        std::list<CResourceBean> p;
        return lib()->PtzGetPresetList(g_channel, p);
    });
    // Reading presets needs a session; steering and storing need VIEW_USE. These rows name the
    // site's real channel, not an invented one.
    row("PtzSetCommand", {VIEW_USE}, [] { return lib()->PtzSetCommand(g_channel, 0); });
    row("PtzGotoPreset", {VIEW_USE}, [] { return lib()->PtzGotoPreset(g_channel, 1); });
    row("PtzSetPreset", {VIEW_USE}, [] {
        CResourceBean p;
        return lib()->PtzSetPreset(g_channel, p);
    });
    row("PtzDelPreset", {VIEW_USE}, [] { return lib()->PtzDelPreset(g_channel, 250); });
    row("PtzStartCruise", {VIEW_USE}, [] { return lib()->PtzStartCruise(g_channel, 99); });
    row("PtzSetGuard", {VIEW_USE}, [] {
        CWatchBean w;
        return lib()->PtzSetGuard(g_channel, w);
    });

    // Configuration.
    row("SetSysConfig record folder", session, [] {
        // The right depends on the record: RECORD needs only a session, while EMAIL and VIDEO
        // below need SYSTEM_CONFIG. The record is read and written back as read, so an allowed
        // call keeps its values. The result of the read is left unchecked, because the row is
        // about the write, whose code is returned.
        CRecordParam p;
        lib()->GetSysConfig(SysConfigId::RECORD, &p);
        return lib()->SetSysConfig(SysConfigId::RECORD, &p);
    });
    row("SetSysConfig mail", {SYSTEM_CONFIG}, [] {
        CEmailParam p;
        lib()->GetSysConfig(SysConfigId::EMAIL, &p);
        return lib()->SetSysConfig(SysConfigId::EMAIL, &p);
    });
    row("SetSysConfig video", {SYSTEM_CONFIG}, [] {
        CVideoParam p;
        lib()->GetSysConfig(SysConfigId::VIDEO, &p);
        return lib()->SetSysConfig(SysConfigId::VIDEO, &p);
    });
    // PREVENTION is a record that no other row or test of this class uses, so putting it back to
    // its defaults disturbs nothing here.
    row("ResetSysConfig", {SYSTEM_CONFIG},
        [] { return lib()->ResetSysConfig(SysConfigId::PREVENTION); });
    row("ExportSysConfig", {SYSTEM_CONFIG},
        [] { return lib()->ExportSysConfig(tempPath(QStringLiteral("rights-export.zip"))); });
    row("ImportSysConfig", {SYSTEM_CONFIG}, [] {
        // A missing file: refused for the right before it is looked for.
        return lib()->ImportSysConfig(tempPath(QStringLiteral("no-such-package.zip")));
    });

    // Device settings, groups, discovery and the cloud.
    row("DevSetImageInfo", {DEVICE_MANAGEMENT, DEVICE_CONFIG}, [] {
        CImageBean image;
        lib()->DevGetImageInfo(g_channel, image);
        return lib()->DevSetImageInfo(g_channel, image);
    });
    row("GroupAddElement", {DEVICE_MANAGEMENT, GROUP_MANAGEMENT}, [] {
        CGroupBean g;
        return lib()->GroupAddElement(g); // nameless: refused once allowed
    });
    row("ModifyChnInfo", {DEVICE_MANAGEMENT}, [] {
        CChannelBean c;
        // 1000LL << 32 is 4294967296000. Adding it leaves the low 32 bits of the real channel id
        // unchanged and moves only the part above them. The LL is needed: shifting a 32-bit int by
        // 32 is undefined.
        c.chnId = g_channel + (1000LL << 32); // no such channel
        c.name = "Renamed";
        return lib()->ModifyChnInfo(c);
    });
    row("DevOnvifModifyIpAddr", {DEVICE_MANAGEMENT}, [] {
        CDeviceMarker m;
        m.serial = "no-such-device";
        return lib()->DevOnvifModifyIpAddr(m, "admin", "x", CDeviceAddrBean());
    });
    row("DevOnvifGetGateway", {DEVICE_MANAGEMENT}, [] {
        CDeviceMarker m;
        m.serial = "no-such-device";
        std::string gateway;
        return lib()->DevOnvifGetGateway(m, "admin", "x", gateway);
    });
    row("MyCloudRenameDevice", {DEVICE_MANAGEMENT},
        [] { return lib()->MyCloudRenameDevice(g_device + 1000, "Renamed", 0); });
    // People counting: an empty condition, refused past the check.
    row("AvSearchPassengerFlow", {PEOPLE_COUNTING}, [] {
        CTrafficStatisticsCond cond;
        long long id = -1;
        return lib()->AvSearchPassengerFlow(cond, id);
    });
    // Behaviour searches and structured records: empty conditions, refused
    // past the check.
    row("GetBehaviorChannelInfo", session, [] {
        CBehaviorChannelInfo info;
        return SvcBehaviour().GetBehaviorChannelInfo(g_channel, info);
    });
    // The behaviour operations are called on a temporary SvcBehaviour, not through lib(). The rows
    // hold only if the session opened through lib() counts for such an object as well, so the
    // check cannot hang on the facade object itself.
    row("BehaviorSearchStart", {BEHAVIOUR_SEARCH}, [] {
        CBehaviorStartCond cond;
        unsigned int handle = 0;
        return SvcBehaviour().BehaviorSearchStart(ALARM_TYPE_INTRUSION, cond, handle);
    });
    row("BehaviorGetSearchData", {BEHAVIOUR_SEARCH}, [] {
        CBehaviorSearchInfo info;
        info.count = 12;
        CBehaviorSearchResult result;
        return SvcBehaviour().BehaviorGetSearchData(ALARM_TYPE_INTRUSION, info, result);
    });
    row("BehaviorCountRecords", {BEHAVIOUR_SEARCH}, [] {
        unsigned int total = 0;
        return SvcBehaviour().BehaviorCountRecords(ALARM_TYPE_INTRUSION, CBehaviorStartCond(),
                                                   total);
    });
    row("BehaviorGetRecordPage", {BEHAVIOUR_SEARCH}, [] {
        std::list<CBehaviorPicInfo> records;
        CRecordPageSpan span;
        return SvcBehaviour().BehaviorGetRecordPage(ALARM_TYPE_INTRUSION, CBehaviorStartCond(),
                                                    CRecordPageQuery(), records, span);
    });
    row("GetFaceRecordByDetail", {MIXED_TRAFFIC_RECORDS}, [] {
        int total = 0;
        QList<CStructFaceRecordLogInfo> records;
        return SvcBehaviour().GetFaceRecordByDetail(CAlarmQueryCond(), total, records);
    });
    row("GetNonVehicleRecordByDetail", {MIXED_TRAFFIC_RECORDS}, [] {
        int total = 0;
        QList<CStructNoMotorVheicleRecordLogInfo> records;
        return SvcBehaviour().GetNonVehicleRecordByDetail(CAlarmQueryCond(), total, records);
    });
    row("GetVehicleRecordByDetail", {MIXED_TRAFFIC_RECORDS}, [] {
        int total = 0;
        QList<CStructVehicleRecordLogInfo> records;
        return SvcBehaviour().GetVehicleRecordByDetail(CAlarmQueryCond(), total, records);
    });
    row("GetSystemPicture", {MIXED_TRAFFIC_LIVE, MIXED_TRAFFIC_RECORDS}, [] {
        CPicFile picture;
        return SvcBehaviour().GetSystemPicture(CAlarmSnapshotPic(), picture);
    });
    // Face monitoring tasks: reading needs a session, changing the right.
    row("FaceGetTaskList", session, [] {
        std::list<CFaceTaskInfo> tasks;
        return lib()->FaceGetTaskList(0, 0, g_channel, tasks);
    });
    row("FaceAddTaskInfo", {FACE_TASKS}, [] {
        CFaceTaskInfo t; // no name: refused past the check
        return lib()->FaceAddTaskInfo(g_channel, t);
    });
    row("FaceModifyTaskInfo", {FACE_TASKS}, [] {
        CFaceTaskInfo t;
        t.id = 987654; // no such task
        return lib()->FaceModifyTaskInfo(t);
    });
    row("FaceDeleteTaskInfoList", {FACE_TASKS}, [] {
        std::list<CBatchTaskResult> items(1);
        items.front().lId = 987654;
        return lib()->FaceDeleteTaskInfoList(g_channel, items);
    });
    row("FaceIncrementTaskInfo", {FACE_TASKS}, [] {
        std::list<CFaceTaskConfigMemberInfo> members;
        return lib()->FaceIncrementTaskInfo(987654, MONITOR_TYPE_MATCH, members);
    });
    row("FaceGetTaskProgress", session, [] {
        int percent = 0;
        return lib()->FaceGetTaskProgress(percent);
    });
    row("GetDevMonitorCapacity", session, [] {
        std::list<CDevMonitorCapacityInfo> capacities;
        return lib()->GetDevMonitorCapacity(0, {g_device}, capacities);
    });
    // Vehicle libraries are the vehicle page's, which any of its rights
    // opens; tasks and the two kinds of plate records need their own rights.
    row("VehicleGetAllLib",
        {VEHICLE_LIVE, VEHICLE_PASS_RECORDS, VEHICLE_TASKS, VEHICLE_ALARM_RECORDS}, [] {
            std::list<CVehicleLibInfo> libs;
            return SvcVehicles().VehicleGetAllLib(libs);
        });
    row("VehicleAddTaskInfo", {VEHICLE_TASKS}, [] {
        CVehicleTaskInfo t; // no name: refused past the check
        return SvcVehicles().VehicleAddTaskInfo(t);
    });
    row("VehicleDeleteTaskInfoList", {VEHICLE_TASKS}, [] {
        std::list<CBatchTaskResult> none;
        return SvcVehicles().VehicleDeleteTaskInfoList(none);
    });
    // One operation, two rights: the record type passed decides which is needed. The account
    // without VEHICLE_ALARM_RECORDS holds VEHICLE_PASS_RECORDS along with the others, so the
    // refusal shows that the right for one kind does not open the other kind.
    row("VehicleRecordGetElement alarms", {VEHICLE_ALARM_RECORDS}, [] {
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> records;
        return SvcVehicles().VehicleRecordGetElement(CAlarmQueryCond(), VEHICLE_RECORD_ALARM, total,
                                                     records);
    });
    row("VehicleRecordGetElement passing", {VEHICLE_PASS_RECORDS}, [] {
        unsigned int total = 0;
        std::list<CVehicleRecordLogInfo> records;
        return SvcVehicles().VehicleRecordGetElement(CAlarmQueryCond(), VEHICLE_RECORD_PASSING,
                                                     total, records);
    });
    // The count and the page query follow the same split, so both are made in one loop: two kinds
    // times two operations give four rows. The name pieces are added with a space, so rowNames()
    // still records the bare operation.
    for (const auto& [kind, right, name] :
         {std::make_tuple(VEHICLE_RECORD_ALARM, VEHICLE_ALARM_RECORDS, "alarms"),
          std::make_tuple(VEHICLE_RECORD_PASSING, VEHICLE_PASS_RECORDS, "passing")}) {
        // C++17 does not let a lambda capture a structured binding, hence the copy. It is captured
        // by value, because the operation is called long after the loop has ended.
        const tagVehicleRecordType k = kind;
        // The temporary QByteArray lives until row() has returned, and the name is taken up within
        // that call.
        row((QByteArray("VehicleRecordCount ") + name).constData(), {right}, [k] {
            unsigned int total = 0;
            return SvcVehicles().VehicleRecordCount(CAlarmQueryCond(), k, total);
        });
        row((QByteArray("VehicleRecordQueryPage ") + name).constData(), {right}, [k] {
            std::list<CVehicleRecordLogInfo> records;
            CRecordPageSpan span;
            return SvcVehicles().VehicleRecordQueryPage(CAlarmQueryCond(), k, CRecordPageQuery(),
                                                        records, span);
        });
    }

    // Views, patrols and their plans.
    row("ViewQueryElement", session, [] {
        std::list<CViewBean> views;
        return lib()->ViewQueryElement(views, 0);
    });
    row("ViewAddElement", {VIEW_EDIT, VIEW_USE}, [] {
        CViewBean v;
        return lib()->ViewAddElement(v);
    });
    row("PatrolAddElement", {VIEW_EDIT, SEQUENCE_EDIT}, [] {
        CPatrolBean p;
        return lib()->PatrolAddElement(p);
    });
    row("ViewPlanAddElement", {VIEW_EDIT, SEQUENCE_EDIT}, [] {
        CPatrolPlanInfo p;
        return lib()->ViewPlanAddElement(p);
    });

    // Saved scenes and scene plans of a video wall.
    row("VideoWallGetSceneList", session, [] {
        std::list<CVideoWallSceneInfo> scenes;
        return lib()->VideoWallGetSceneList(1, scenes);
    });
    // Wall, scene and window ids are plain small numbers here, and initTestCase creates no wall.
    // The allowed case asks only that the answer is not NO_PERMISSION, so the ids need not exist.
    row("VideoWallGetCurSceneInfo", session, [] {
        CVideoWallSceneInfo s;
        return lib()->VideoWallGetCurSceneInfo(1, s);
    });
    // Scenes fall under two rights: adding, saving, renaming and deleting one takes WALL_CONFIG,
    // enabling one takes WALL_CONTROL.
    row("VideoWallAddScene", {WALL_CONFIG}, [] {
        CVideoWallSceneInfo s;
        s.strName = "Hall";
        return lib()->VideoWallAddScene(1, s);
    });
    row("VideoWallSaveScene", {WALL_CONFIG}, [] { return lib()->VideoWallSaveScene(1, 1); });
    row("VideoWallEditSceneName", {WALL_CONFIG}, [] {
        CVideoWallSceneInfo s;
        s.lSceneId = 1;
        s.strName = "Hall";
        return lib()->VideoWallEditSceneName(1, s);
    });
    row("VideoWallDelScene", {WALL_CONFIG}, [] {
        std::list<CBatchTaskResult> items(1);
        items.front().lId = 1;
        return lib()->VideoWallDelScene(1, items);
    });
    row("VideoWallEnableScene", {WALL_CONTROL}, [] { return lib()->VideoWallEnableScene(1, 1); });
    // What the panes of a video wall show and play beyond live channels.
    row("VideoWallSetPaneView", session,
        [] { return lib()->VideoWallSetPaneView(1, 1, 0, nullptr); });
    // Setting a pane's view above and reading its playback state below need only a session;
    // stopping, pausing, seeking and changing the speed act on the wall and need WALL_CONTROL.
    row("VideoWallStopPlayback", {WALL_CONTROL},
        [] { return lib()->VideoWallStopPlayback(1, 1, 0, 1); });
    row("VideoWallPausePlayback", {WALL_CONTROL},
        [] { return lib()->VideoWallPausePlayback(1, 1, 0, 1, 1); });
    row("VideoWallSetPlaybackSpeed", {WALL_CONTROL},
        [] { return lib()->VideoWallSetPlaybackSpeed(1, 1, 0, 1, 4); });
    row("VideoWallSeekPlayback", {WALL_CONTROL},
        [] { return lib()->VideoWallSeekPlayback(1, 1, 0, 1, 100); });
    row("VideoWallGetPlaybackState", session, [] {
        CVideoWallPlaybackState st;
        return lib()->VideoWallGetPlaybackState(1, 1, 0, st);
    });
    row("VideoWallMaxWnd", {WALL_CONTROL}, [] { return lib()->VideoWallMaxWnd(1, 1, 1); });
    row("VideoWallMaxSubWnd", {WALL_CONTROL}, [] { return lib()->VideoWallMaxSubWnd(1, 1, 0, 1); });
    row("VideoWallGetAudioOutInfoList", session, [] {
        std::map<long long, std::list<CVideoWallAudioOut>> outs;
        return lib()->VideoWallGetAudioOutInfoList(outs);
    });
    row("VideoWallSetSubWndAudioOut", {WALL_CONTROL}, [] {
        CAudioOutInfo a;
        return lib()->VideoWallSetSubWndAudioOut(1, 1, 0, a);
    });
    row("VideoWallStartPatrolToScene", {WALL_CONTROL}, [] {
        CPatrolSceneWndsBindInfo b;
        return lib()->VideoWallStartPatrolToScene(1, b);
    });
    row("VideoWallPatrolPlayControl", {WALL_CONTROL},
        [] { return lib()->VideoWallPatrolPlayControl(1, 1, 1); });
    row("VideoWallStartSeqDisplay", {WALL_CONTROL},
        [] { return lib()->VideoWallStartSeqDisplay(1, 1, 1, RESOURCE_TYPE_WALL_GROUP); });
    row("GetPatrolStatus", session, [] {
        int running = 0;
        int status = 0;
        return lib()->GetPatrolStatus(1, running, status);
    });
    row("ScenePlanGetList", session, [] {
        std::list<CPatrolPlanInfo> plans;
        return lib()->ScenePlanGetList(1, plans);
    });
    row("ScenePlanAddElement", {WALL_CONTROL}, [] {
        CPatrolPlanInfo p;
        return lib()->ScenePlanAddElement(1, p);
    });
    row("ScenePlanModifyElement", {WALL_CONTROL}, [] {
        CPatrolPlanInfo p;
        return lib()->ScenePlanModifyElement(1, p);
    });
    row("ScenePlanDeleteElement", {WALL_CONTROL},
        [] { return lib()->ScenePlanDeleteElement(1, 1); });
    row("ScenePlanCtrled", {WALL_CONTROL}, [] {
        CSeqPlanPlayCtrlInfo c;
        c.planId = 1;
        c.command = 1;
        return lib()->ScenePlanCtrled(1, c);
    });

    // Video: live, playback, local files, snapshots, recordings, audio.
    row("AvPlayLive", {LIVE_VIEW},
        [] { return lib()->AvPlayLive(g_channel, nullptr, 0, 0, 0, tagWndPlayType(2)); });
    // A null window stands in these rows because the test opens none. The right has to be checked
    // before the window is looked at: the other way round, the account without the right could get
    // another code than NO_PERMISSION.
    row("AvRecordPlay", {PLAYBACK}, [] {
        CVideoRecordParam p;
        return lib()->AvRecordPlay(nullptr, p);
    });
    row("AvFilePlay", {PLAY_LOCAL_FILES},
        [] { return lib()->AvFilePlay(nullptr, tempPath(QStringLiteral("none.mp4"))); });
    row("AvSnapshot", {SNAPSHOT}, [] {
        QString path;
        return lib()->AvSnapshot(nullptr, 0, path);
    });
    row("AvStartRecord", {LOCAL_RECORDING}, [] { return lib()->AvStartRecord(nullptr); });
    // Four rights open the two-way talk. The account that holds TWO_WAY_AUDIO alone must get past
    // the check, and the one that is refused lacks the four together.
    row("AvStartIntercom", {TWO_WAY_AUDIO, DEVICE_TWO_WAY_AUDIO, BROADCAST, DEVICE_BROADCAST},
        [] { return lib()->AvStartIntercom(g_device + 1000); });

    // Alarms and the records of operations.
    row("AlarmAddPlan", {ALARM_CONFIG}, [] {
        CAlarmPlanBean p;
        return lib()->AlarmAddPlan(p);
    });
    row("AlarmQueryElement", session, [] {
        std::list<CAlarmBean> alarms;
        CAlarmQueryCond cond;
        return lib()->AlarmQueryElement(cond, alarms);
    });
    row("AlarmQueryPage", session, [] {
        std::list<CAlarmBean> alarms;
        CRecordPageSpan span;
        return lib()->AlarmQueryPage(CAlarmQueryCond(), CRecordPageQuery(), alarms, span);
    });
    row("HisGetHistoryList", session, [] {
        std::list<long long> items;
        return lib()->HisGetHistoryList(items);
    });

    // Accounts.
    row("UserQueryElement", session, [] {
        std::list<CUserBean> users;
        return lib()->UserQueryElement(users);
    });
    // The false at the end says that USER_MANAGEMENT alone does not carry an operator through.
    // allowedHoldingTheRight then repeats the call as the administrator, who may really add the
    // account smuggled; accountsListedOnlyToUserManagement asks for more than two accounts, not
    // for an exact number, and so is not upset by it.
    row(
        "UserAddElement", {USER_MANAGEMENT},
        [] {
            CUserBean u;
            u.name = "smuggled";
            u.password = "Smuggled-Pw-1";
            u.level = USER_LEVEL_OPERATOR;
            return lib()->UserAddElement(u);
        },
        false);
    row(
        "UserDelElements", {USER_MANAGEMENT},
        [] {
            std::list<long long> ids{987654}; // nobody: nothing deleted
            return lib()->UserDelElements(ids);
        },
        false);

    // Access terminal persons and passes, face records: unknown ids, refused
    // past the check.
    row("AccessBatchAddFace", {ACCESS_LIBRARIES}, [] {
        std::list<CFaceInfo> persons(1);
        std::list<CBatchTaskResult> results;
        return lib()->AccessBatchAddFace(987654, persons, results);
    });
    // 987654 is a made-up id throughout these rows. It reaches the lookup only when
    // ACCESS_LIBRARIES is held; without it the answer must be NO_PERMISSION and so does not tell
    // whether the id exists.
    row("AccessFaceEditInfo", {ACCESS_LIBRARIES}, [] {
        CFaceInfo p;
        p.id = 987654;
        return lib()->AccessFaceEditInfo(p);
    });
    row("AccessBatchFaceDel", {ACCESS_LIBRARIES}, [] {
        std::list<long long> ids{1};
        std::list<CBatchTaskResult> results;
        return SvcFaceRecords().AccessBatchFaceDel(987654, ids, results);
    });
    row("QueryAccessRcdInfo", {ACCESS_RECORDS}, [] {
        unsigned int total = 0;
        return SvcFaceRecords().QueryAccessRcdInfo(g_device, CAlarmQueryCond(), total);
    });
    row("GetAccessRcdInfoList", {ACCESS_RECORDS}, [] {
        QList<CFaceRecordLogInfo> passes;
        return SvcFaceRecords().GetAccessRcdInfoList(g_device, CAlarmQueryCond(), passes);
    });
    row("GetPersonVerifyPic", {ACCESS_LIBRARIES, ACCESS_RECORDS, ACCESS_LIVE}, [] {
        QString id = QStringLiteral("pass-scene-987654");
        CPicFile pic;
        return SvcFaceRecords().GetPersonVerifyPic(g_device, id, pic);
    });
    // The face records are split like the plate records: the record type picks the right. The
    // session that lacks one of them still holds the other and must be refused all the same.
    row("FaceAlarmGetElement alarms", {FACE_ALARM_RECORDS}, [] {
        unsigned int total = 0;
        std::list<CFaceRecordLogInfo> records;
        return SvcFaceRecords().FaceAlarmGetElement(CAlarmQueryCond(), FACE_RECORD_ALARM, total,
                                                    records);
    });
    row("FaceAlarmGetElement pass-through", {FACE_PASS_RECORDS}, [] {
        unsigned int total = 0;
        std::list<CFaceRecordLogInfo> records;
        return SvcFaceRecords().FaceAlarmGetElement(CAlarmQueryCond(), FACE_RECORD_PASS, total,
                                                    records);
    });
    for (const auto& [kind, right, name] :
         {std::make_tuple(FACE_RECORD_ALARM, FACE_ALARM_RECORDS, "alarms"),
          std::make_tuple(FACE_RECORD_PASS, FACE_PASS_RECORDS, "pass-through")}) {
        const tagFaceRecordType k = kind;
        row((QByteArray("FaceRecordCount ") + name).constData(), {right}, [k] {
            unsigned int total = 0;
            return SvcFaceRecords().FaceRecordCount(CAlarmQueryCond(), k, total);
        });
        row((QByteArray("FaceRecordQueryPage ") + name).constData(), {right}, [k] {
            std::list<CFaceRecordLogInfo> records;
            CRecordPageSpan span;
            return SvcFaceRecords().FaceRecordQueryPage(CAlarmQueryCond(), k, CRecordPageQuery(),
                                                        records, span);
        });
    }
    row("FaceGetBigPicSingle", {FACE_LIVE, FACE_ALARM_RECORDS, FACE_PASS_RECORDS}, [] {
        CPicFile pic;
        return SvcFaceRecords().FaceGetBigPicSingle(987654, FACE_IMAGE_ALARM, pic);
    });

    // Every other operation of the facade, called with arguments of no
    // particular meaning: refused before they are looked at, or, with the
    // right, answered past the check.
    row("GetCruDiskTotalSpace", session, call<&SvcConfig::GetCruDiskTotalSpace>());
    // The function named in call<> is checked by the compiler, the text beside it is not: the text
    // is what the rows are counted by, so a misspelt one shows up as a name that the facade does
    // not have. Both have to be changed together.
    row("GetCruDiskFreeSpace", session, call<&SvcConfig::GetCruDiskFreeSpace>());
    row("SaveCruRecordInfo", session, call<&SvcConfig::SaveCruRecordInfo>());
    row("SessionSetCallBack", session, call<&SvcSessions::SessionSetCallBack>());
    row("SwitchUserInitialize", session, call<&SvcSessions::SwitchUserInitialize>());
    row("SubscribePushInfo", session, call<&SvcSessions::SubscribePushInfo>());
    row("UserModifyElement", session, call<&SvcSessions::UserModifyElement>());
    row("OrgGetOrgList", session, call<&SvcOrgs::OrgGetOrgList>());
    row("OrgGetDevList", session, call<&SvcOrgs::OrgGetDevList>());
    row("OrgGetRootOrgList", session, call<&SvcOrgs::OrgGetRootOrgList>());
    row("OrgGetLogicOrgBean", session, call<&SvcOrgs::OrgGetLogicOrgBean>());
    row("OrgGetSubOrgList", session, call<&SvcOrgs::OrgGetSubOrgList>());
    row("OrgGetLogicChnList", session, call<&SvcOrgs::OrgGetLogicChnList>());
    row("OrgGetExtChnList", session, call<&SvcOrgs::OrgGetExtChnList>());
    row("OrgGetOrgBean", session, call<&SvcOrgs::OrgGetOrgBean>());
    row("GetCollectRoot", session, call<&SvcOrgs::GetCollectRoot>());
    row("AddOrgInfo", session, call<&SvcOrgs::AddOrgInfo>());
    row("ModifyOrgInfo", session, call<&SvcOrgs::ModifyOrgInfo>());
    row("BatchDeleteOrgInfo", session, call<&SvcOrgs::BatchDeleteOrgInfo>());
    row("AvAddChnsByOrg", session, call<&SvcOrgs::AvAddChnsByOrg>());
    row("AvDelChnsByOrg", session, call<&SvcOrgs::AvDelChnsByOrg>());
    row("AvDelOneChn", session, call<&SvcOrgs::AvDelOneChn>());
    row("GroupQueryElement", session, call<&SvcOrgs::GroupQueryElement>());
    row("GroupGetElement", session, call<&SvcOrgs::GroupGetElement>());
    row("GroupModifyElement", {DEVICE_MANAGEMENT, GROUP_MANAGEMENT},
        call<&SvcOrgs::GroupModifyElement>());
    row("GroupDelElement", {DEVICE_MANAGEMENT, GROUP_MANAGEMENT},
        call<&SvcOrgs::GroupDelElement>());
    row("DevGetChannelStatus", session, call<&SvcDevices::DevGetChannelStatus>());
    row("DevCheckExist", session, call<&SvcDevices::DevCheckExist>());
    row("DevRefreshElements", session, call<&SvcDevices::DevRefreshElements>());
    row("ReserveSupportStream", session, call<&SvcDevices::ReserveSupportStream>());
    row("GetSubDevList", session, call<&SvcDevices::GetSubDevList>());
    row("DevQueryListByType", session, call<&SvcDevices::DevQueryListByType>());
    row("DevGetTimeCfg", session, call<&SvcDevices::DevGetTimeCfg>());
    // DEVICE_CONFIG and ALARM_CONFIG are enough here as well, though neither opens the adding or
    // deleting of devices above.
    row("DevGotoRemoteConfig", {DEVICE_MANAGEMENT, ALARM_CONFIG, DEVICE_CONFIG},
        call<&SvcDevices::DevGotoRemoteConfig>());
    row("DevBindPersonCheckNotify", session, call<&SvcDevices::DevBindPersonCheckNotify>());
    row("DevDiscovery", session, call<&SvcDiscovery::DevDiscovery>());
    // For PTZ the reading operations take a session and those that move the camera or change a
    // cruise take VIEW_USE. UpdateCruiseStatus, AvSetVideoAreaStatus and AvSetDigitalZoom are
    // listed with a session only, in spite of their names.
    row("PtzSetSpeed", {VIEW_USE}, call<&SvcPtz::PtzSetSpeed>());
    row("PtzGetPosition", session, call<&SvcPtz::PtzGetPosition>());
    row("PtzPositionArea", {VIEW_USE}, call<&SvcPtz::PtzPositionArea>());
    row("PtzGetCruiseList", session, call<&SvcPtz::PtzGetCruiseList>());
    row("PtzGetCruise", session, call<&SvcPtz::PtzGetCruise>());
    row("PtzAddCruise", {VIEW_USE}, call<&SvcPtz::PtzAddCruise>());
    row("PtzModifyCruise", {VIEW_USE}, call<&SvcPtz::PtzModifyCruise>());
    row("PtzDelCruise", {VIEW_USE}, call<&SvcPtz::PtzDelCruise>());
    row("PtzStopCruise", {VIEW_USE}, call<&SvcPtz::PtzStopCruise>());
    row("PtzRecordCruiseTrackRec", {VIEW_USE}, call<&SvcPtz::PtzRecordCruiseTrackRec>());
    row("PtzRecordCruiseTrackRecStop", {VIEW_USE}, call<&SvcPtz::PtzRecordCruiseTrackRecStop>());
    row("PtzRecordCruiseTrackStart", {VIEW_USE}, call<&SvcPtz::PtzRecordCruiseTrackStart>());
    row("PtzRecordCruiseTrackStop", {VIEW_USE}, call<&SvcPtz::PtzRecordCruiseTrackStop>());
    row("PtzRecordCruiseTrackDel", {VIEW_USE}, call<&SvcPtz::PtzRecordCruiseTrackDel>());
    row("GetCruiseStatus", session, call<&SvcPtz::GetCruiseStatus>());
    row("UpdateCruiseStatus", session, call<&SvcPtz::UpdateCruiseStatus>());
    row("PtzGetCruiseStatus", session, call<&SvcPtz::PtzGetCruiseStatus>());
    row("PtzGetGuard", session, call<&SvcPtz::PtzGetGuard>());
    row("PtzGetPresetCruiseCap", session, call<&SvcPtz::PtzGetPresetCruiseCap>());
    row("AvGetVideoAreaStatus", session, call<&SvcPtz::AvGetVideoAreaStatus>());
    row("AvSetVideoAreaStatus", session, call<&SvcPtz::AvSetVideoAreaStatus>());
    row("AvSet3DPosition", {VIEW_USE}, call<&SvcPtz::AvSet3DPosition>());
    row("AvSetDigitalZoom", session, call<&SvcPtz::AvSetDigitalZoom>());
    row("HisAddHistoryItems", session, call<&SvcHistory::HisAddHistoryItems>());
    row("HisDelHistoryItem", session, call<&SvcHistory::HisDelHistoryItem>());
    row("HisDelHistoryAllItems", session, call<&SvcHistory::HisDelHistoryAllItems>());
    row("AlarmGetElement", session, call<&SvcAlarms::AlarmGetElement>());
    // AlarmCheck has a right of its own, ALARM_ACK; links, plans and input settings take
    // ALARM_CONFIG instead. An operator with ALARM_CONFIG but without ALARM_ACK is refused here,
    // because the lacking account holds the others.
    row("AlarmCheck", {ALARM_ACK}, call<&SvcAlarms::AlarmCheck>());
    row("AlarmFindAlarmSnapShotURL", session, call<&SvcAlarms::AlarmFindAlarmSnapShotURL>());
    row("AlarmSaveSnapshotFile", session, call<&SvcAlarms::AlarmSaveSnapshotFile>());
    row("GetAlarmOutputStatus", session, call<&SvcAlarms::GetAlarmOutputStatus>());
    row("AlarmGetLink", session, call<&SvcAlarms::AlarmGetLink>());
    row("AlarmSetLink", {ALARM_CONFIG}, call<&SvcAlarms::AlarmSetLink>());
    row("CopyAlarmCfg", {ALARM_CONFIG}, call<&SvcAlarms::CopyAlarmCfg>());
    row("DevGetExpAlarmCapability", session, call<&SvcAlarms::DevGetExpAlarmCapability>());
    row("DevGetSwitchInList", session, call<&SvcAlarms::DevGetSwitchInList>());
    row("DevGetSwitchOutList", session, call<&SvcAlarms::DevGetSwitchOutList>());
    row("DevGetAlarmInputConfig", session, call<&SvcAlarms::DevGetAlarmInputConfig>());
    row("DevSetAlarmInputConfig", {ALARM_CONFIG}, call<&SvcAlarms::DevSetAlarmInputConfig>());
    // Starting a download, here and again with AvRecordReDownload, needs DOWNLOAD_RECORDING.
    // Stopping one, clearing the list and asking for the speed need a session only, so a download
    // can still be ended by a session without the right.
    row("AvRecordStartDownload", {DOWNLOAD_RECORDING},
        call<&SvcDownloads::AvRecordStartDownload>());
    row("BatchTaskStop", session, call<&SvcDownloads::BatchTaskStop>());
    row("AvRecordDownloadTaskClear", session, call<&SvcDownloads::AvRecordDownloadTaskClear>());
    row("AvRecordReDownload", {DOWNLOAD_RECORDING}, call<&SvcDownloads::AvRecordReDownload>());
    row("AvGetRecordDownloadSpeed", session, call<&SvcDownloads::AvGetRecordDownloadSpeed>());
    row("StopCopyRecPlan", session, call<&SvcDownloads::StopCopyRecPlan>());
    // Searching recordings, their tags and the days of a month serves both playing and
    // downloading, so either right opens it. The smart search, the snapshot search and changes to
    // tags and locks take PLAYBACK alone.
    row("AvSearchRecord", {PLAYBACK, DOWNLOAD_RECORDING}, call<&SvcRecordings::AvSearchRecord>());
    row("AvSmartRecordSearch", {PLAYBACK}, call<&SvcRecordings::AvSmartRecordSearch>());
    row("AvSearchSnap", {PLAYBACK}, call<&SvcRecordings::AvSearchSnap>());
    row("AvSearchRecordTags", {PLAYBACK, DOWNLOAD_RECORDING},
        call<&SvcRecordings::AvSearchRecordTags>());
    row("AvSearchChnsRecTags", {PLAYBACK, DOWNLOAD_RECORDING},
        call<&SvcRecordings::AvSearchChnsRecTags>());
    row("AvQureryRecordMonthStatus", {PLAYBACK, DOWNLOAD_RECORDING},
        call<&SvcRecordings::AvQureryRecordMonthStatus>());
    row("AvAddChnTag", {PLAYBACK}, call<&SvcRecordings::AvAddChnTag>());
    row("AvModifyTagName", {PLAYBACK}, call<&SvcRecordings::AvModifyTagName>());
    row("AvDeleteTag", {PLAYBACK}, call<&SvcRecordings::AvDeleteTag>());
    row("AvAddRecordLock", {PLAYBACK}, call<&SvcRecordings::AvAddRecordLock>());
    row("AvDeleteReordLock", {PLAYBACK}, call<&SvcRecordings::AvDeleteReordLock>());
    row("AvRemoteOpenDoor", {DOOR_CONTROL}, call<&SvcMedia::AvRemoteOpenDoor>());
    row("AvStartManualRec", session, call<&SvcMedia::AvStartManualRec>());
    row("AvPlayTransByTime", {PLAYBACK}, call<&SvcMedia::AvPlayTransByTime>());
    // Looking into the access libraries is open to three rights, changing one only to
    // ACCESS_LIBRARIES. The account for the allowed case holds ACCESS_LIBRARIES in both groups,
    // since it stands first.
    row("AccessGetDevLib", {ACCESS_LIBRARIES, ACCESS_RECORDS, ACCESS_LIVE},
        call<&SvcAccess::AccessGetDevLib>());
    row("GetAccessLibCap", {ACCESS_LIBRARIES, ACCESS_RECORDS, ACCESS_LIVE},
        call<&SvcAccess::GetAccessLibCap>());
    row("AccessAddLib", {ACCESS_LIBRARIES}, call<&SvcAccess::AccessAddLib>());
    row("GetAccessLibInfo", {ACCESS_LIBRARIES, ACCESS_RECORDS, ACCESS_LIVE},
        call<&SvcAccess::GetAccessLibInfo>());
    row("AccessEditLib", {ACCESS_LIBRARIES}, call<&SvcAccess::AccessEditLib>());
    row("AccessDeleteLib", {ACCESS_LIBRARIES}, call<&SvcAccess::AccessDeleteLib>());
    row("AcsFindPersonList", {DOOR_VISITORS}, call<&SvcAcs::AcsFindPersonList>());
    row("AcsGetPersonInfo", {DOOR_VISITORS}, call<&SvcAcs::AcsGetPersonInfo>());
    row("AcsAddPersonInfo", {DOOR_VISITORS}, call<&SvcAcs::AcsAddPersonInfo>());
    row("AcsModifyPersonInfo", {DOOR_VISITORS}, call<&SvcAcs::AcsModifyPersonInfo>());
    row("AcsBatchDeletePerson", {DOOR_VISITORS}, call<&SvcAcs::AcsBatchDeletePerson>());
    row("AcsGetPersonPermission", {DOOR_VISITORS}, call<&SvcAcs::AcsGetPersonPermission>());
    row("AcsSetPersonPermission", {DOOR_VISITORS}, call<&SvcAcs::AcsSetPersonPermission>());
    row("AcsFindPersonRegisterRecord", {DOOR_VISITORS},
        call<&SvcAcs::AcsFindPersonRegisterRecord>());
    // Reading permission groups and templates is open to DOOR_ACCESS or DOOR_VISITORS; adding,
    // changing or deleting a group takes DOOR_ACCESS. An account with DOOR_VISITORS but no
    // DOOR_ACCESS must therefore be refused by the changing rows.
    row("AcsGetPermissionGroupList", {DOOR_ACCESS, DOOR_VISITORS},
        call<&SvcAcs::AcsGetPermissionGroupList>());
    row("AcsGetPermissionGroupInfo", {DOOR_ACCESS, DOOR_VISITORS},
        call<&SvcAcs::AcsGetPermissionGroupInfo>());
    row("AcsAddPermissionGroup", {DOOR_ACCESS}, call<&SvcAcs::AcsAddPermissionGroup>());
    row("AcsModifyPermissionGroup", {DOOR_ACCESS}, call<&SvcAcs::AcsModifyPermissionGroup>());
    row("AcsDeleteAcsPermissionGroup", {DOOR_ACCESS}, call<&SvcAcs::AcsDeleteAcsPermissionGroup>());
    row("GetAllAcsTemplate", {DOOR_ACCESS, DOOR_VISITORS}, call<&SvcAcs::GetAllAcsTemplate>());
    row("AcsGetBlackListList", {DOOR_ACCESS}, call<&SvcAcs::AcsGetBlackListList>());
    row("AcsAddPersonBlackList", {DOOR_ACCESS}, call<&SvcAcs::AcsAddPersonBlackList>());
    row("AcsModifyPersonBlackList", {DOOR_ACCESS}, call<&SvcAcs::AcsModifyPersonBlackList>());
    row("AcsDeletePersonBlackList", {DOOR_ACCESS}, call<&SvcAcs::AcsDeletePersonBlackList>());
    row("AcsFindInoutRecord", {DOOR_RECORDS}, call<&SvcAcs::AcsFindInoutRecord>());
    row("AcsQueryAttendanceRecord", {DOOR_RECORDS}, call<&SvcAcs::AcsQueryAttendanceRecord>());
    row("DoorSetCommand", {DOOR_CONTROL}, call<&SvcAcs::DoorSetCommand>());
    row("GetDeptRoot", {DOOR_RECORDS}, call<&SvcAcs::GetDeptRoot>());
    row("GetSubDeptOrgList", {DOOR_RECORDS}, call<&SvcAcs::GetSubDeptOrgList>());
    // FACE_TASKS opens the reading of face libraries next to FACE_LIBRARIES, but no change to
    // them. accessReaderSeesNoFacePersons checks the same for the persons: a session with
    // FACE_TASKS finds them.
    row("FaceGetAllLib", {FACE_LIBRARIES, FACE_TASKS}, call<&SvcFaceLibs::FaceGetAllLib>());
    row("FaceGetLibCap", {FACE_LIBRARIES, FACE_TASKS}, call<&SvcFaceLibs::FaceGetLibCap>());
    row("FaceGetLibInfo", {FACE_LIBRARIES, FACE_TASKS}, call<&SvcFaceLibs::FaceGetLibInfo>());
    row("FaceAddLib", {FACE_LIBRARIES}, call<&SvcFaceLibs::FaceAddLib>());
    row("FaceEditLib", {FACE_LIBRARIES}, call<&SvcFaceLibs::FaceEditLib>());
    row("FaceDeleteLib", {FACE_LIBRARIES}, call<&SvcFaceLibs::FaceDeleteLib>());
    row("FaceGetDevSmartStatus", {FACE_LIBRARIES, FACE_TASKS},
        call<&SvcFaceLibs::FaceGetDevSmartStatus>());
    row("FaceSetDevSmartStatus", {FACE_LIBRARIES}, call<&SvcFaceLibs::FaceSetDevSmartStatus>());
    row("BatchAddFace", {FACE_LIBRARIES}, call<&SvcFaceLibs::BatchAddFace>());
    row("FaceEditInfo", {FACE_LIBRARIES}, call<&SvcFaceLibs::FaceEditInfo>());
    row("FaceGetMemberInfo", {FACE_LIBRARIES, FACE_TASKS}, call<&SvcFaceLibs::FaceGetMemberInfo>());
    row("BatchFaceDelete", {FACE_LIBRARIES}, call<&SvcFaceLibs::BatchFaceDelete>());
    row("FaceWipeFaceInfo", {FACE_LIBRARIES}, call<&SvcFaceLibs::FaceWipeFaceInfo>());
    row("FaceWipeFaceCancel", {FACE_LIBRARIES}, call<&SvcFaceLibs::FaceWipeFaceCancel>());
    // Any of the five rights listed lets a session read the custom properties, and
    // InitCustomProperty goes with them. FaceEditProperty takes FACE_LIBRARIES alone.
    row("GetAllCustomProperty",
        {FACE_LIBRARIES, FACE_TASKS, FACE_LIVE, FACE_ALARM_RECORDS, FACE_PASS_RECORDS},
        call<&SvcFaceLibs::GetAllCustomProperty>());
    row("FaceGetPropertyInfo",
        {FACE_LIBRARIES, FACE_TASKS, FACE_LIVE, FACE_ALARM_RECORDS, FACE_PASS_RECORDS},
        call<&SvcFaceLibs::FaceGetPropertyInfo>());
    row("FaceEditProperty", {FACE_LIBRARIES}, call<&SvcFaceLibs::FaceEditProperty>());
    row("InitCustomProperty",
        {FACE_LIBRARIES, FACE_TASKS, FACE_LIVE, FACE_ALARM_RECORDS, FACE_PASS_RECORDS},
        call<&SvcFaceLibs::InitCustomProperty>());
    row("FaceGetTaskInfo", session, call<&SvcFaceTasks::FaceGetTaskInfo>());
    row("FaceTaskConfigQueryElement", session, call<&SvcFaceTasks::FaceTaskConfigQueryElement>());
    row("FaceTaskConfigGetElement", session, call<&SvcFaceTasks::FaceTaskConfigGetElement>());
    row("FaceGetTaskResult", session, call<&SvcFaceTasks::FaceGetTaskResult>());
    row("CameraGetLocalRecordPlan", session, call<&SvcSchedules::CameraGetLocalRecordPlan>());
    row("CameraSetLocalRecordPlan", {RECORDING_SCHEDULE},
        call<&SvcSchedules::CameraSetLocalRecordPlan>());
    row("CameraGetDefaultLocalRecordPlan", session,
        call<&SvcSchedules::CameraGetDefaultLocalRecordPlan>());
    row("CopyRecplan", {RECORDING_SCHEDULE}, call<&SvcSchedules::CopyRecplan>());
    row("TempQueryElement", session, call<&SvcSchedules::TempQueryElement>());
    row("TempGetElement", session, call<&SvcSchedules::TempGetElement>());
    row("TempModifyElement", {RECORDING_SCHEDULE}, call<&SvcSchedules::TempModifyElement>());
    row("LogQueryElement", session, call<&SvcOpLogs::LogQueryElement>());
    row("LogGetElement", session, call<&SvcOpLogs::LogGetElement>());
    row("LogCountElement", session, call<&SvcOpLogs::LogCountElement>());
    row("LogQueryPage", session, call<&SvcOpLogs::LogQueryPage>());
    row("GroupImportCamera", {DEVICE_MANAGEMENT, GROUP_MANAGEMENT},
        call<&SvcGroupCameras::GroupImportCamera>());
    row("GroupSetCamera", {DEVICE_MANAGEMENT, GROUP_MANAGEMENT},
        call<&SvcGroupCameras::GroupSetCamera>());
    row("GroupDeleteCamera", {DEVICE_MANAGEMENT, GROUP_MANAGEMENT},
        call<&SvcGroupCameras::GroupDeleteCamera>());
    row("DevGetAllDevAndCameraMap", session, call<&SvcGroupCameras::DevGetAllDevAndCameraMap>());
    row("AvIsRecording", session, call<&SvcDeviceStatus::AvIsRecording>());
    row("DevGetDiskStatus", session, call<&SvcDeviceStatus::DevGetDiskStatus>());
    row("DevGetSDCardStatus", session, call<&SvcDeviceStatus::DevGetSDCardStatus>());
    row("DevGetSDCardInfo", session, call<&SvcDeviceStatus::DevGetSDCardInfo>());
    row("ViewGetElement", session, call<&SvcViews::ViewGetElement>());
    row("ViewModifyElement", {VIEW_EDIT, VIEW_USE}, call<&SvcViews::ViewModifyElement>());
    row("ViewDelElements", {VIEW_EDIT, VIEW_USE}, call<&SvcViews::ViewDelElements>());
    row("ViewCheckLinkChannel", session, call<&SvcViews::ViewCheckLinkChannel>());
    row("StreamTypeAdapt", session, call<&SvcViews::StreamTypeAdapt>());
    row("PatrolQueryElement", session, call<&SvcViews::PatrolQueryElement>());
    row("PatrolGetElement", session, call<&SvcViews::PatrolGetElement>());
    row("PatrolModifyElement", {VIEW_EDIT, SEQUENCE_EDIT}, call<&SvcViews::PatrolModifyElement>());
    row("PatrolDelElements", {VIEW_EDIT, SEQUENCE_EDIT}, call<&SvcViews::PatrolDelElements>());
    row("CustomLayoutGetElement", session, call<&SvcViews::CustomLayoutGetElement>());
    row("CustomLayoutSetElement", session, call<&SvcViews::CustomLayoutSetElement>());
    row("CustomLayoutGetById", session, call<&SvcViews::CustomLayoutGetById>());
    row("SetLastScreenState", session, call<&SvcViews::SetLastScreenState>());
    row("GetLastScreenState", session, call<&SvcViews::GetLastScreenState>());
    row("MyCloudLogin", session, call<&SvcCloud::MyCloudLogin>());
    row("MyCloudLogout", session, call<&SvcCloud::MyCloudLogout>());
    row("MyCloudRefresh", session, call<&SvcCloud::MyCloudRefresh>());
    row("MyCloudGetLoginUser", session, call<&SvcCloud::MyCloudGetLoginUser>());
    row("MyCloudGotoWebUrl", session, call<&SvcCloud::MyCloudGotoWebUrl>());
    row("MyCloudShareDevice", {DEVICE_MANAGEMENT}, call<&SvcCloud::MyCloudShareDevice>());
    row("MyCloudGetShareList", session, call<&SvcCloud::MyCloudGetShareList>());
    row("DevUpdateManageState", {DEVICE_MANAGEMENT}, call<&SvcCloud::DevUpdateManageState>());
    row("GetShareDevInfoByName", session, call<&SvcCloud::GetShareDevInfoByName>());
    row("DevGetImageInfo", session, call<&SvcDevConfig::DevGetImageInfo>());
    row("DecGetEncodeCapability", session, call<&SvcDevConfig::DecGetEncodeCapability>());
    row("DevGetEncodeInfo", session, call<&SvcDevConfig::DevGetEncodeInfo>());
    row("DevGetEncodeModeInfo", session, call<&SvcDevConfig::DevGetEncodeModeInfo>());
    // In the SvcDevConfig rows each write takes DEVICE_MANAGEMENT or DEVICE_CONFIG and each read a
    // session. A write is refused only to an account without either of the two, so the lacking
    // account is made without both.
    row("DevSetEncodeInfo", {DEVICE_MANAGEMENT, DEVICE_CONFIG},
        call<&SvcDevConfig::DevSetEncodeInfo>());
    row("DecGetOsdCapability", session, call<&SvcDevConfig::DecGetOsdCapability>());
    row("DevGetOsdContentInfo", session, call<&SvcDevConfig::DevGetOsdContentInfo>());
    row("DevGetOsdContentStyleInfo", session, call<&SvcDevConfig::DevGetOsdContentStyleInfo>());
    row("DevSetOsdContentInfo", {DEVICE_MANAGEMENT, DEVICE_CONFIG},
        call<&SvcDevConfig::DevSetOsdContentInfo>());
    row("DevSetOsdContentStyleInfo", {DEVICE_MANAGEMENT, DEVICE_CONFIG},
        call<&SvcDevConfig::DevSetOsdContentStyleInfo>());
    row("GetTempertureRuleTypeCap", session, call<&SvcDevConfig::GetTempertureRuleTypeCap>());
    row("GetRuleTypeConfig", session, call<&SvcDevConfig::GetRuleTypeConfig>());
    row("SetRuleTypeConfig", {DEVICE_MANAGEMENT, DEVICE_CONFIG},
        call<&SvcDevConfig::SetRuleTypeConfig>());
    row("GetBlackBodyConfig", session, call<&SvcDevConfig::GetBlackBodyConfig>());
    row("SetBlackBodyConfig", {DEVICE_MANAGEMENT, DEVICE_CONFIG},
        call<&SvcDevConfig::SetBlackBodyConfig>());
    row("GetCorrectConfig", session, call<&SvcDevConfig::GetCorrectConfig>());
    row("SetCorrectConfig", {DEVICE_MANAGEMENT, DEVICE_CONFIG},
        call<&SvcDevConfig::SetCorrectConfig>());
    row("GetTemUnitConfig", session, call<&SvcDevConfig::GetTemUnitConfig>());
    row("SetTemUnitConfig", {DEVICE_MANAGEMENT, DEVICE_CONFIG},
        call<&SvcDevConfig::SetTemUnitConfig>());
    row("AlarmPointGetList", session, call<&SvcAlarmPoints::AlarmPointGetList>());
    row("AlarmGetAllPlans", session, call<&SvcAlarmPlans::AlarmGetAllPlans>());
    row("AlarmGetPlan", session, call<&SvcAlarmPlans::AlarmGetPlan>());
    row("AlarmModifyPlan", {ALARM_CONFIG}, call<&SvcAlarmPlans::AlarmModifyPlan>());
    row("AlarmDelPlan", {ALARM_CONFIG}, call<&SvcAlarmPlans::AlarmDelPlan>());
    row("AlarmEnablePlan", {ALARM_CONFIG}, call<&SvcAlarmPlans::AlarmEnablePlan>());
    row("CheckAlarmNameExit", session, call<&SvcAlarmPlans::CheckAlarmNameExit>());
    row("TemplateGetAll", session, call<&SvcAlarmPlans::TemplateGetAll>());
    row("TempGetInfo", session, call<&SvcAlarmPlans::TempGetInfo>());
    row("ViewPlanGetList", session, call<&SvcViewPlans::ViewPlanGetList>());
    row("ViewPlanModifyElement", {VIEW_EDIT, SEQUENCE_EDIT},
        call<&SvcViewPlans::ViewPlanModifyElement>());
    row("ViewPlanDeleteElement", {VIEW_EDIT, SEQUENCE_EDIT},
        call<&SvcViewPlans::ViewPlanDeleteElement>());
    row("ViewPlanGetRunningPlan", session, call<&SvcViewPlans::ViewPlanGetRunningPlan>());
    row("ViewPlanCtrled", session, call<&SvcViewPlans::ViewPlanCtrled>());
    row("GetImageEnhanceInfo", session, call<&SvcVideoFrames::GetImageEnhanceInfo>());
    row("SetImageEnhanceInfo", {DEVICE_MANAGEMENT, DEVICE_CONFIG},
        call<&SvcVideoFrames::SetImageEnhanceInfo>());
    row("VideoWallGetList", session, call<&SvcVideoWalls::VideoWallGetList>());
    row("VideoWallGetListOfDev", session, call<&SvcVideoWalls::VideoWallGetListOfDev>());
    row("VideoWallGetWall", session, call<&SvcVideoWalls::VideoWallGetWall>());
    // The wall rows divide by what is touched. The wall itself, its screen control, timing and
    // power take WALL_CONFIG; scene windows, layers, layouts, locks and LED entries take
    // WALL_CONTROL. The refused account for one holds the other, so the two rights are shown not
    // to stand in for each other.
    row("VideoWallAddWall", {WALL_CONFIG}, call<&SvcVideoWalls::VideoWallAddWall>());
    row("VideoWallEditWall", {WALL_CONFIG}, call<&SvcVideoWalls::VideoWallEditWall>());
    row("VideoWallCheckWallExist", session, call<&SvcVideoWalls::VideoWallCheckWallExist>());
    row("VideoWallDelWall", {WALL_CONFIG}, call<&SvcVideoWalls::VideoWallDelWall>());
    row("VideoWallGetCap", session, call<&SvcVideoWalls::VideoWallGetCap>());
    row("KvDevGetCap", session, call<&SvcVideoWalls::KvDevGetCap>());
    row("VideoWallGetSceneWndList", session, call<&SvcVideoWalls::VideoWallGetSceneWndList>());
    row("VideoWallAddSceneWnds", {WALL_CONTROL}, call<&SvcVideoWalls::VideoWallAddSceneWnds>());
    row("VideoWallDelSceneWnd", {WALL_CONTROL}, call<&SvcVideoWalls::VideoWallDelSceneWnd>());
    row("VideoWallGetLEDList", session, call<&SvcVideoWalls::VideoWallGetLEDList>());
    row("VideoWallDelLED", {WALL_CONTROL}, call<&SvcVideoWalls::VideoWallDelLED>());
    row("VideoWallGetComInfoList", session, call<&SvcVideoWalls::VideoWallGetComInfoList>());
    row("VideoWallGetScreenCtrlInfo", session, call<&SvcVideoWalls::VideoWallGetScreenCtrlInfo>());
    row("VideoWallSetScreenCtrlInfo", {WALL_CONFIG},
        call<&SvcVideoWalls::VideoWallSetScreenCtrlInfo>());
    row("VideoWallGetTimingSwitchInfo", session,
        call<&SvcVideoWalls::VideoWallGetTimingSwitchInfo>());
    row("VideoWallSetTimingSwitchInfo", {WALL_CONFIG},
        call<&SvcVideoWalls::VideoWallSetTimingSwitchInfo>());
    row("VideoWallManualSwitchPower", {WALL_CONFIG},
        call<&SvcVideoWalls::VideoWallManualSwitchPower>());
    row("VideoWallDelaySwitchPower", {WALL_CONFIG},
        call<&SvcVideoWalls::VideoWallDelaySwitchPower>());
    row("VideoWallDelDelaySwitchPower", {WALL_CONFIG},
        call<&SvcVideoWalls::VideoWallDelDelaySwitchPower>());
    row("VideoWallGetCurScene", session, call<&SvcVideoWalls::VideoWallGetCurScene>());
    row("AvPlayTransByWnd", {WALL_CONTROL}, call<&SvcVideoWalls::AvPlayTransByWnd>());
    row("VideoWallGetSceneInfo", session, call<&SvcVideoWalls::VideoWallGetSceneInfo>());
    row("AlarmGetAllTasks", session, call<&SvcVideoWalls::AlarmGetAllTasks>());
    row("AlarmGetTask", session, call<&SvcVideoWalls::AlarmGetTask>());
    // These alarm tasks are declared in SvcVideoWalls but belong to the alarm settings:
    // ALARM_CONFIG governs the changes, and the wall rights do not open them.
    row("AlarmAddTask", {ALARM_CONFIG}, call<&SvcVideoWalls::AlarmAddTask>());
    row("AlarmModifyTask", {ALARM_CONFIG}, call<&SvcVideoWalls::AlarmModifyTask>());
    row("AlarmDelTask", {ALARM_CONFIG}, call<&SvcVideoWalls::AlarmDelTask>());
    row("VideoWallGetSceneWnd", session, call<&SvcVideoWalls::VideoWallGetSceneWnd>());
    row("VideoWallAddSceneWnd", {WALL_CONTROL}, call<&SvcVideoWalls::VideoWallAddSceneWnd>());
    row("VideoWallEditSceneWnd", {WALL_CONTROL}, call<&SvcVideoWalls::VideoWallEditSceneWnd>());
    row("VideoWallSetLayer", {WALL_CONTROL}, call<&SvcVideoWalls::VideoWallSetLayer>());
    row("VideoWallSetLayout", {WALL_CONTROL}, call<&SvcVideoWalls::VideoWallSetLayout>());
    row("VideoWallSetLocked", {WALL_CONTROL}, call<&SvcVideoWalls::VideoWallSetLocked>());
    // A camera's play on a wall needs the camera's live or playback right
    // too: an operator holding the wall's right alone is refused for it.
    row("VideoWallRealPlay", {WALL_CONTROL}, call<&SvcVideoWalls::VideoWallRealPlay>(), false);
    row("VideoWallStartLive", {WALL_CONTROL}, call<&SvcVideoWalls::VideoWallStartLive>(), false);
    row("VideoWallStopPlay", {WALL_CONTROL}, call<&SvcVideoWalls::VideoWallStopPlay>());
    row("VideoWallStopLinkLive", {WALL_CONTROL}, call<&SvcVideoWalls::VideoWallStopLinkLive>());
    row("VideoWallGetWndDecodeInfo", session, call<&SvcVideoWalls::VideoWallGetWndDecodeInfo>());
    row("VideoWallAddLED", {WALL_CONTROL}, call<&SvcVideoWalls::VideoWallAddLED>());
    row("VideoWallEditLED", {WALL_CONTROL}, call<&SvcVideoWalls::VideoWallEditLED>());
    row("VideoWallLEDSetEnable", {WALL_CONTROL}, call<&SvcVideoWalls::VideoWallLEDSetEnable>());
    // Marked false like the two live rows above: the wall's right alone is not enough to show a
    // recording. The administrator's call is the one that has to get past the check.
    row("VideoWallPlaybackByTime", {WALL_CONTROL}, call<&SvcWallPaneOps::VideoWallPlaybackByTime>(),
        false);
    row("VideoWallGetAudioOutChnlList", session,
        call<&SvcWallPaneOps::VideoWallGetAudioOutChnlList>());
    row("GetWallAudioChnName", session, call<&SvcWallPaneOps::GetWallAudioChnName>());
    row("VideoWallDeleteSubWndAudioOut", {WALL_CONTROL},
        call<&SvcWallPaneOps::VideoWallDeleteSubWndAudioOut>());
    row("VideoWallModifyPatrolToScene", {WALL_CONTROL},
        call<&SvcWallPaneOps::VideoWallModifyPatrolToScene>());
    row("VideoWallDeletePatrolToScene", {WALL_CONTROL},
        call<&SvcWallPaneOps::VideoWallDeletePatrolToScene>());
    row("VideoWallSetGroupPatrolStatus", {WALL_CONTROL},
        call<&SvcWallPaneOps::VideoWallSetGroupPatrolStatus>());
    row("VideoWallPauseSeqDisplay", {WALL_CONTROL},
        call<&SvcWallPaneOps::VideoWallPauseSeqDisplay>());
    row("VideoWallResumeSeqDisplay", {WALL_CONTROL},
        call<&SvcWallPaneOps::VideoWallResumeSeqDisplay>());
    row("VideoWallStopSeqDisplay", {WALL_CONTROL},
        call<&SvcWallPaneOps::VideoWallStopSeqDisplay>());
    row("EmapGetHotZone", session, call<&SvcEmap::EmapGetHotZone>());
    row("EmapAddElement", {EMAP_EDIT}, call<&SvcEmap::EmapAddElement>());
    row("EmapModifyElement", {EMAP_EDIT}, call<&SvcEmap::EmapModifyElement>());
    // EmapModifyMapPos and EmapClearAlarm are the two map writers that EMAP_PREVIEW opens too; the
    // others in this group need EMAP_EDIT.
    row("EmapModifyMapPos", {EMAP_EDIT, EMAP_PREVIEW}, call<&SvcEmap::EmapModifyMapPos>());
    row("EmapDelHotZones", {EMAP_EDIT}, call<&SvcEmap::EmapDelHotZones>());
    row("EmapDelHotPoints", {EMAP_EDIT}, call<&SvcEmap::EmapDelHotPoints>());
    row("EmapGetRelatedPoint", session, call<&SvcEmap::EmapGetRelatedPoint>());
    row("EmapGetRelatedAlarm", session, call<&SvcEmap::EmapGetRelatedAlarm>());
    row("EmapClearAlarm", {EMAP_EDIT, EMAP_PREVIEW}, call<&SvcEmap::EmapClearAlarm>());
    row("PicGetElement", session, call<&SvcEmap::PicGetElement>());
    row("PicQueryElement", session, call<&SvcEmap::PicQueryElement>());
    row("PicAddElement", {EMAP_EDIT}, call<&SvcEmap::PicAddElement>());
    row("PicDelElements", {EMAP_EDIT}, call<&SvcEmap::PicDelElements>());
    row("AvStartBroadcast", {BROADCAST, DEVICE_BROADCAST}, call<&SvcVoice::AvStartBroadcast>());
    // Ending a broadcast takes the same rights as starting one. That differs from the two-way
    // talk, whose end, AvStopIntercom, is listed among the operations that need no session.
    row("AvStopBroadcast", {BROADCAST, DEVICE_BROADCAST}, call<&SvcVoice::AvStopBroadcast>());
    row("AvModifyBroadcast", {BROADCAST, DEVICE_BROADCAST}, call<&SvcVoice::AvModifyBroadcast>());
    row("AvRefreshBroadcastStatus", {BROADCAST, DEVICE_BROADCAST},
        call<&SvcVoice::AvRefreshBroadcastStatus>());
    row("AvCtrlBroadcastVoice", {BROADCAST, DEVICE_BROADCAST},
        call<&SvcVoice::AvCtrlBroadcastVoice>());
    row("AvGetTreafficSearchPro", {PEOPLE_COUNTING},
        call<&SvcPassengerFlow::AvGetTreafficSearchPro>());
    row("AvGetTrafficData", {PEOPLE_COUNTING}, call<&SvcPassengerFlow::AvGetTrafficData>());
    row("NetKBGetCamera", session, call<&SvcNetKB::NetKBGetCamera>());
    // The NetKB lists can be read with a session, but changes to them count as device management.
    row("NetKBSetCamera", {DEVICE_MANAGEMENT}, call<&SvcNetKB::NetKBSetCamera>());
    row("NetKBModifyCamera", {DEVICE_MANAGEMENT}, call<&SvcNetKB::NetKBModifyCamera>());
    row("NetKBRemoveCamera", {DEVICE_MANAGEMENT}, call<&SvcNetKB::NetKBRemoveCamera>());
    row("NetKBGetWall", session, call<&SvcNetKB::NetKBGetWall>());
    row("NetKBSetWall", {DEVICE_MANAGEMENT}, call<&SvcNetKB::NetKBSetWall>());
    row("NetKBModifyWall", {DEVICE_MANAGEMENT}, call<&SvcNetKB::NetKBModifyWall>());
    row("NetKBRemoveWall", {DEVICE_MANAGEMENT}, call<&SvcNetKB::NetKBRemoveWall>());
    row("NetKBGetSeqRes", session, call<&SvcNetKB::NetKBGetSeqRes>());
    row("NetKBSetSeqRes", {DEVICE_MANAGEMENT}, call<&SvcNetKB::NetKBSetSeqRes>());
    row("NetKBModifySeqRes", {DEVICE_MANAGEMENT}, call<&SvcNetKB::NetKBModifySeqRes>());
    row("NetKBRemoveSeqRes", {DEVICE_MANAGEMENT}, call<&SvcNetKB::NetKBRemoveSeqRes>());
    row("SmartSubscribeGetList", session, call<&SvcSmart::SmartSubscribeGetList>());
    // The four vehicle rights are repeated for each library and plate operation, changes and
    // deletions included, so any one of them is meant to open the lot. The allowed case shows it
    // for VEHICLE_LIVE, the first in the list.
    row("VehicleGetLibInfo",
        {VEHICLE_LIVE, VEHICLE_PASS_RECORDS, VEHICLE_TASKS, VEHICLE_ALARM_RECORDS},
        call<&SvcVehicles::VehicleGetLibInfo>());
    row("VehicleAddLib", {VEHICLE_LIVE, VEHICLE_PASS_RECORDS, VEHICLE_TASKS, VEHICLE_ALARM_RECORDS},
        call<&SvcVehicles::VehicleAddLib>());
    row("VehicleEditLib",
        {VEHICLE_LIVE, VEHICLE_PASS_RECORDS, VEHICLE_TASKS, VEHICLE_ALARM_RECORDS},
        call<&SvcVehicles::VehicleEditLib>());
    row("VehicleDeleteLib",
        {VEHICLE_LIVE, VEHICLE_PASS_RECORDS, VEHICLE_TASKS, VEHICLE_ALARM_RECORDS},
        call<&SvcVehicles::VehicleDeleteLib>());
    row("VehicleQueryLib",
        {VEHICLE_LIVE, VEHICLE_PASS_RECORDS, VEHICLE_TASKS, VEHICLE_ALARM_RECORDS},
        call<&SvcVehicles::VehicleQueryLib>());
    row("VehicleQueryElement",
        {VEHICLE_LIVE, VEHICLE_PASS_RECORDS, VEHICLE_TASKS, VEHICLE_ALARM_RECORDS},
        call<&SvcVehicles::VehicleQueryElement>());
    row("VehicleGetElement",
        {VEHICLE_LIVE, VEHICLE_PASS_RECORDS, VEHICLE_TASKS, VEHICLE_ALARM_RECORDS},
        call<&SvcVehicles::VehicleGetElement>());
    row("VehicleGetMemberInfo",
        {VEHICLE_LIVE, VEHICLE_PASS_RECORDS, VEHICLE_TASKS, VEHICLE_ALARM_RECORDS},
        call<&SvcVehicles::VehicleGetMemberInfo>());
    row("BatchAddVehicle",
        {VEHICLE_LIVE, VEHICLE_PASS_RECORDS, VEHICLE_TASKS, VEHICLE_ALARM_RECORDS},
        call<&SvcVehicles::BatchAddVehicle>());
    row("BatchVehicleDelete",
        {VEHICLE_LIVE, VEHICLE_PASS_RECORDS, VEHICLE_TASKS, VEHICLE_ALARM_RECORDS},
        call<&SvcVehicles::BatchVehicleDelete>());
    row("VehicleEditMemberInfo",
        {VEHICLE_LIVE, VEHICLE_PASS_RECORDS, VEHICLE_TASKS, VEHICLE_ALARM_RECORDS},
        call<&SvcVehicles::VehicleEditMemberInfo>());
    row("VehicleWipeVehicleInfo",
        {VEHICLE_LIVE, VEHICLE_PASS_RECORDS, VEHICLE_TASKS, VEHICLE_ALARM_RECORDS},
        call<&SvcVehicles::VehicleWipeVehicleInfo>());
    row("VehicleWipeInfoCancel",
        {VEHICLE_LIVE, VEHICLE_PASS_RECORDS, VEHICLE_TASKS, VEHICLE_ALARM_RECORDS},
        call<&SvcVehicles::VehicleWipeInfoCancel>());
    row("VehicleGetPlateProvince", session, call<&SvcVehicles::VehicleGetPlateProvince>());
    row("VehicleGetCarLogoIdList", session, call<&SvcVehicles::VehicleGetCarLogoIdList>());
    row("VehicleGetCarLogoName", session, call<&SvcVehicles::VehicleGetCarLogoName>());
    // Unlike face tasks, which any session may read, vehicle tasks need VEHICLE_TASKS for reading
    // too.
    row("VehicleGetTaskList", {VEHICLE_TASKS}, call<&SvcVehicles::VehicleGetTaskList>());
    row("VehicleGetTaskInfo", {VEHICLE_TASKS}, call<&SvcVehicles::VehicleGetTaskInfo>());
    row("VehicleModifyTaskInfo", {VEHICLE_TASKS}, call<&SvcVehicles::VehicleModifyTaskInfo>());
    row("VehicleGetRecordPicSingle", {VEHICLE_LIVE, VEHICLE_PASS_RECORDS, VEHICLE_ALARM_RECORDS},
        call<&SvcVehicles::VehicleGetRecordPicSingle>());
    row("BehaviorGetSearchPro", {BEHAVIOUR_SEARCH}, call<&SvcBehaviour::BehaviorGetSearchPro>());

    // Operations of two forms, and those whose refusal depends on what they
    // are asked.
    row("DevOnvifDiscovery", session, [] { return lib()->DevOnvifDiscovery(); });
    row("DevOnvifDiscovery range", session, [] {
        // 0x7f000001 is 127.0.0.1. Start and end are the same address, so the range holds a single
        // one and the search stays on this machine.
        return lib()->DevOnvifDiscovery(0x7f000001u, 0x7f000001u); // loopback only
    });
    // An empty list of outputs switches nothing. The row is marked as an operator's act, so with
    // nobody logged in either refusal code is accepted, and an operator with Live View alone gets
    // past the check.
    row("SetAlarmOutputStatus", operatorAct, [] {
        std::list<CChannelBean> none;
        return lib()->SetAlarmOutputStatus(ALARM_OUT_ACTION_TRIGGER, none);
    });
    row("AlarmTriggerEmergency", operatorAct,
        [] { return lib()->AlarmTriggerEmergency(g_device + 1000); });
    row("AvSearchLockedRecord", {PLAYBACK, DOWNLOAD_RECORDING}, [] {
        RECORDLOCK_LIST locks;
        return lib()->AvSearchLockedRecord(g_channel, 0, 0, SVC_RECORD_SRC_DEVICE, locks);
    });
    row("AvSearchLockedRecord channels", {PLAYBACK, DOWNLOAD_RECORDING}, [] {
        std::map<CHN_ID, RECORDLOCK_LIST> locks;
        return lib()->AvSearchLockedRecord(std::list<CHN_ID>{g_channel}, 0, 0,
                                           SVC_RECORD_SRC_DEVICE, locks);
    });
    row("FaceQueryLib root", {FACE_LIBRARIES, FACE_TASKS}, [] {
        unsigned int total = 0;
        QList<CFaceInfo> persons;
        return lib()->FaceQueryLib(SvcFaceLibs::kRootLibraryId, CAlarmQueryCond(), total, persons);
    });
    // The id -1 asks across the libraries, so the access rights open it too, whereas the root face
    // library above is closed to them. What the answer holds then depends on the session, which
    // accessReaderSeesNoFacePersons checks.
    row("FaceQueryLib every library",
        {FACE_LIBRARIES, FACE_TASKS, ACCESS_LIBRARIES, ACCESS_RECORDS, ACCESS_LIVE}, [] {
            unsigned int total = 0;
            QList<CFaceInfo> persons;
            return lib()->FaceQueryLib(-1, CAlarmQueryCond(), total, persons);
        });
    row("FaceQueryElement root", {FACE_LIBRARIES, FACE_TASKS}, [] {
        unsigned int total = 0;
        return lib()->FaceQueryElement(SvcFaceLibs::kRootLibraryId, CAlarmQueryCond(), total);
    });
    row("FaceQueryElement every library",
        {FACE_LIBRARIES, FACE_TASKS, ACCESS_LIBRARIES, ACCESS_RECORDS, ACCESS_LIVE}, [] {
            unsigned int total = 0;
            return lib()->FaceQueryElement(-1, CAlarmQueryCond(), total);
        });
    row("MyCloudUnShareDevice device", {DEVICE_MANAGEMENT},
        [] { return lib()->MyCloudUnShareDevice(g_device + 1000); });
    row("MyCloudUnShareDevice share", {DEVICE_MANAGEMENT}, [] {
        CShareDevInfo share;
        return lib()->MyCloudUnShareDevice(share);
    });
    row("DevGetCloudDeviceList kind", session, [] {
        std::list<CDeviceBean> devices;
        return lib()->DevGetCloudDeviceList(tagDevCloudType(0), devices);
    });
    row("DevGetCloudDeviceList both", session, [] {
        std::list<CDeviceBean> mine;
        std::list<CDeviceBean> shared;
        std::list<CDeviceBean> mineManaged;
        std::list<CDeviceBean> sharedManaged;
        return lib()->DevGetCloudDeviceList(mine, shared, mineManaged, sharedManaged);
    });
    row("EmapGetElement point", session, [] {
        CEmapPointBean point;
        return lib()->EmapGetElement(987654, point);
    });
    row("EmapGetElement map", session, [] {
        CEmapBean map;
        return lib()->EmapGetElement(987654, map);
    });
    // The right is asked for because the id is not the caller's own;
    // accountsListedOnlyToUserManagement shows a session reading its own account without it.
    row("UserGetElement another account", {USER_MANAGEMENT}, [] {
        CUserBean u;
        return lib()->UserGetElement(987654, u);
    });
    row("AlarmPointSetCommand", {ALARM_HOST_PARTITIONS, ALARM_HOST_ZONES}, [] {
        std::list<CBatchTaskResult> none;
        return lib()->AlarmPointSetCommand(0, none);
    });
}

void RightsTest::refusedWithoutSession()
{
    QFETCH(Op, op);
    QFETCH(QList<int>, rights);
    // Asks for nobody: the first row ends the session left by initTestCase, and later ones return
    // at once, as an empty name equals the noted one. The operation is called only after that.
    sessionAs(QString(), {});
    const int rc = op();
    // With nobody logged in, the account families answer that the user is
    // offline, the others that the right is missing: both refuse.
    if (rights.isEmpty())
        QCOMPARE(rc, kUserOffline);
    else
        QVERIFY2(rc == SvcErr::NO_PERMISSION || rc == kUserOffline,
                 qPrintable(QString::number(rc)));
}

void RightsTest::refusedLackingTheRight()
{
    QFETCH(Op, op);
    QFETCH(QList<int>, rights);
    // These rows have no right that could be taken away. QSKIP reports them as skipped instead of
    // passed. The order in the condition matters, since first() on an empty list is not allowed.
    if (rights.isEmpty() || rights.first() == kOperatorAct)
        QSKIP("a session is enough");
    // An operator holding every right but the ones that allow the operation.
    QList<int> others;
    // Walks the right numbers from 0 to SVC_RIGHT_COUNT - 1 and keeps those the row does not list.
    // Taking away just one of several alternatives would leave the operation open, so the listed
    // ones go together.
    for (int r = 0; r < SVC_RIGHT_COUNT; ++r)
        if (!rights.contains(r))
            others << r;
    QStringList tag;
    for (int r : rights)
        tag << QString::number(r);
    // The name is made from the rights left out: a row listing rights 3 and 7 uses the account
    // lacks-3-7. Rows with the same list thus share an account, which is added only once, and its
    // name always goes with the same rights.
    sessionAs(QStringLiteral("lacks-") + tag.join(QLatin1Char('-')), others);
    // Stricter than without a session: somebody is logged in, so the offline code would be wrong
    // and only NO_PERMISSION counts.
    QCOMPARE(op(), int(SvcErr::NO_PERMISSION));
}

void RightsTest::allowedHoldingTheRight()
{
    QFETCH(Op, op);
    QFETCH(QList<int>, rights);
    QFETCH(bool, operatorCompletes);
    // With no right asked, an operator holding Live View only.
    const int right = rights.isEmpty() || rights.first() == kOperatorAct ? int(SvcRight::LIVE_VIEW)
                                                                         : rights.first();
    // One account for each right tried, such as holds-0 for right 0. The tests further down use
    // names of the same pattern and so find the accounts made here again, which is why the number
    // in such a name has to be the number of the right.
    sessionAs(QStringLiteral("holds-%1").arg(right), {right});
    const int rc = op();
    // The session is open (loginAs checks it): an operation may still find the
    // cloud account offline, which is past the rights check.
    if (operatorCompletes) {
        // Success is not asked for. A bad argument, an unknown id or an absent window may give any
        // other code; the one thing ruled out is a refusal for the right.
        QVERIFY2(rc != SvcErr::NO_PERMISSION, qPrintable(QString::number(rc)));
    } else {
        // Refused for the operator's level; the administrator gets past the check.
        sessionAs(QStringLiteral("admin"), {});
        // The same operation once more, now as the administrator. The operator's answer in rc is
        // not compared in this branch.
        const int asAdmin = op();
        QVERIFY2(asAdmin != SvcErr::NO_PERMISSION, qPrintable(QString::number(asAdmin)));
    }
}

// Regression: the face and vehicle libraries, the person reads and the voice
// broadcast were left out of the rights; a table that names every operation
// of the facade, or says why one needs no session, keeps the next one in.
void RightsTest::everyOperationHasARowOrAReason()
{
    // Qt Test can run a single function by name, and then no _data function has filled the set.
    // operations() is run for the names alone in that case; the flag is taken back at once,
    // because a data function needs the columns and rows.
    if (rowNames().empty()) {
        g_onlyNaming = true;
        operations();
        g_onlyNaming = false;
    }
    QString error;
    const QStringList facade = facadeOperations(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A lower bound on what the header scan found. If a change of style in the headers made the
    // patterns match little, the comparison below would have little to compare, and this line
    // tells the cause first.
    QVERIFY(facade.size() > 500);
    std::set<QString> exempt;
    for (const auto& [reason, names] : noSessionNeeded()) {
        QVERIFY(!reason.isEmpty());
        for (const QString& n : names) {
            // insert reports through second whether the name was new. A name under two reasons, or
            // with both a reason and a row, would contradict itself, so each is refused by name.
            QVERIFY2(exempt.insert(n).second, qPrintable(n + QStringLiteral(" listed twice")));
            QVERIFY2(!rowNames().count(n), qPrintable(n + QStringLiteral(" has a row too")));
        }
    }
    // Operations that appear in the headers only. They are collected before the check, so one run
    // lists them together instead of stopping at the first.
    QStringList placed;
    for (const QString& op : facade)
        if (!rowNames().count(op) && !exempt.count(op))
            placed << op;
    QVERIFY2(placed.isEmpty(),
             qPrintable(QStringLiteral("operations with neither a row nor a reason: ")
                        + placed.join(QStringLiteral(", "))));
    // The opposite direction: names in the table or the list that the headers do not declare. This
    // is also where a misspelt row name ends up, as the texts are not checked when compiling.
    QStringList stale;
    for (const QString& n : rowNames())
        if (!facade.contains(n))
            stale << n;
    for (const QString& n : exempt)
        if (!facade.contains(n))
            stale << n;
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("not operations of the facade: ")
                                         + stale.join(QStringLiteral(", "))));
}

// The query across every library shows a reader of the terminals' libraries
// their persons only: no face library's person with its ID number and picture.
void RightsTest::accessReaderSeesNoFacePersons()
{
    sessionAs(QStringLiteral("admin"), {});
    CFaceInfo face;
    face.name = "Face Person";
    face.idNo = "F-1234";
    face.picture.bytes = HalvernTest::pictureOfSize(20000);
    std::list<CFaceInfo> persons{face};
    std::list<CBatchTaskResult> results;
    QCOMPARE(lib()->BatchAddFace(SvcFaceLibs::kRootLibraryId, persons, results), 0);
    // The call's code and the result of the single person are separate, so both are checked.
    QCOMPARE(results.front().nResult, 0);

    // Runs the query across the libraries as whoever is logged in when it is called, and gives the
    // names found. A refusal becomes one text such as "refused 5", which keeps it apart from an
    // empty answer.
    const auto names = [] {
        unsigned int total = 0;
        QList<CFaceInfo> found;
        const int rc = lib()->FaceQueryLib(-1, CAlarmQueryCond(), total, found);
        QStringList out;
        for (const CFaceInfo& f : found)
            out << QString::fromStdString(f.name);
        return rc == 0 ? out : QStringList{QStringLiteral("refused %1").arg(rc)};
    };
    // Shows that the person is really there to be found. Without this the absence under the next
    // session would prove nothing.
    QVERIFY(names().contains(QStringLiteral("Face Person")));
    sessionAs(QStringLiteral("holds-%1").arg(SvcRight::ACCESS_RECORDS), {SvcRight::ACCESS_RECORDS});
    QVERIFY2(!names().contains(QStringLiteral("Face Person")), qPrintable(names().join('|')));
    unsigned int total = 0;
    QList<CFaceInfo> found;
    // Asked for the face library by its id, the same session is refused outright; across the
    // libraries it is answered with the face persons left out.
    QCOMPARE(lib()->FaceQueryLib(SvcFaceLibs::kRootLibraryId, CAlarmQueryCond(), total, found),
             int(SvcErr::NO_PERMISSION));
    sessionAs(QStringLiteral("holds-%1").arg(SvcRight::FACE_TASKS), {SvcRight::FACE_TASKS});
    QVERIFY(names().contains(QStringLiteral("Face Person")));
}

// A live-view operator once renamed and deleted devices.
void RightsTest::refusedDeviceEditsLeaveTheDevice()
{
    // The table's rows aim at ids that do not exist; here the real device is the target, so its
    // state before and after can be compared.
    sessionAs(QStringLiteral("admin"), {});
    CDeviceBean before;
    QCOMPARE(lib()->DevGetElement(g_device, before), 0);

    sessionAs(QStringLiteral("holds-0"), {SvcRight::LIVE_VIEW});
    // A copy of the real record with only the name changed, so the refusal cannot be put down to a
    // bad field.
    CDeviceBean renamed = before;
    renamed.name = "Renamed by an operator";
    QCOMPARE(lib()->DevModifyElement(renamed), int(SvcErr::NO_PERMISSION));
    QCOMPARE(lib()->DevDelElement(g_device), int(SvcErr::NO_PERMISSION));

    sessionAs(QStringLiteral("admin"), {});
    CDeviceBean after;
    QCOMPARE(lib()->DevGetElement(g_device, after), 0);
    QCOMPARE(after.name, before.name);
    // The channels are listed as well, to show that the refused deletion did not take them.
    std::list<CChannelBean> chans;
    QCOMPARE(lib()->DevGetChannelList(g_device, CHANNEL_TYPE_VIDEO, 0, chans), 0);
    QVERIFY(!chans.empty());
}

void RightsTest::devicePasswordOnlyToDeviceManagement()
{
    sessionAs(QStringLiteral("admin"), {});
    CDeviceBean d;
    QCOMPARE(lib()->DevGetElement(g_device, d), 0);
    // The device editor shows the password to who manages devices.
    QVERIFY(!d.password.empty());
    const std::string name = d.name;

    // Two accounts that must not see it: one with Live View alone, and one named for the right it
    // lacks. If refusedLackingTheRight has already made lacks-31, that account is used with the
    // rights given there and the empty list here is not looked at; when this test runs alone it is
    // added with none.
    for (const QString& who : {QStringLiteral("holds-0"), QStringLiteral("lacks-31")}) {
        sessionAs(who,
                  who == QLatin1String("holds-0") ? QList<int>{SvcRight::LIVE_VIEW} : QList<int>{});
        CDeviceBean seen;
        // The reading itself succeeds and the name still arrives: the password is left out, not
        // the device.
        QCOMPARE(lib()->DevGetElement(g_device, seen), 0);
        QCOMPARE(seen.name, name);
        QVERIFY2(seen.password.empty(), qPrintable(who));
        // A channel id names its device too.
        QCOMPARE(lib()->DevGetElement(g_channel, seen), 0);
        QVERIFY(seen.password.empty());
    }
    sessionAs(QStringLiteral("holds-31"), {SvcRight::DEVICE_MANAGEMENT});
    CDeviceBean manager;
    QCOMPARE(lib()->DevGetElement(g_device, manager), 0);
    // The manager must get the very password the administrator got, not just some text.
    QCOMPARE(manager.password, d.password);
}

void RightsTest::mailPasswordOnlyToSystemConfiguration()
{
    sessionAs(QStringLiteral("admin"), {});
    CEmailParam mail;
    mail.smtpServer = "mail.example.org";
    mail.user = "alarms";
    mail.password = "Smtp-Secret-9";
    QCOMPARE(lib()->SetSysConfig(SysConfigId::EMAIL, &mail), 0);

    sessionAs(QStringLiteral("holds-0"), {SvcRight::LIVE_VIEW});
    CEmailParam seen;
    // The read is not refused: it returns 0 and the server's name, with the password empty. A
    // caller thus cannot tell from the code that something was held back.
    QCOMPARE(lib()->GetSysConfig(SysConfigId::EMAIL, &seen), 0);
    QCOMPARE(seen.smtpServer, std::string("mail.example.org"));
    QVERIFY(seen.password.empty());
    sessionAs(QString(), {});
    // Without a session the same holds. GetSysConfig is one of the operations that need no login,
    // so the blanking has to happen inside it and not through a refusal.
    QCOMPARE(lib()->GetSysConfig(SysConfigId::EMAIL, &seen), 0);
    QVERIFY(seen.password.empty());

    sessionAs(QStringLiteral("holds-35"), {SvcRight::SYSTEM_CONFIG});
    QCOMPARE(lib()->GetSysConfig(SysConfigId::EMAIL, &seen), 0);
    QCOMPARE(seen.password, std::string("Smtp-Secret-9"));
}

// The login dialog fills in the saved password before anybody logs in; a
// session, the administrator's included, never reads it, and nobody keeps
// another account's saved password under new choices such as "Auto Login".
void RightsTest::savedLoginPasswordOnlyBeforeLogin()
{
    sessionAs(QStringLiteral("admin"), {});
    CStartupParam saved;
    saved.savePassword = 1;
    saved.user = "admin";
    saved.password = HalvernTest::adminPassword();
    QCOMPARE(lib()->SetSysConfig(SysConfigId::STARTUP, &saved), 0);
    CStartupParam seen;
    QCOMPARE(lib()->GetSysConfig(SysConfigId::STARTUP, &seen), 0);
    QCOMPARE(seen.user, std::string("admin"));
    // Empty even for the administrator who has just stored it: what counts is that a session is
    // open, not who holds it.
    QVERIFY(seen.password.empty());
    // Written back as read (the start-up settings page does so): kept.
    seen.restoreWindows = 0;
    // The record goes back with an empty password, since that is how it was read. The library must
    // take this as no change to the password: the read after the logout finds the old one together
    // with the new restoreWindows value of 0.
    QCOMPARE(lib()->SetSysConfig(SysConfigId::STARTUP, &seen), 0);

    sessionAs(QString(), {});
    QCOMPARE(lib()->GetSysConfig(SysConfigId::STARTUP, &seen), 0);
    QCOMPARE(seen.password, std::string(HalvernTest::adminPassword()));
    QCOMPARE(seen.restoreWindows, 0);

    sessionAs(QStringLiteral("holds-35"), {SvcRight::SYSTEM_CONFIG});
    QCOMPARE(lib()->GetSysConfig(SysConfigId::STARTUP, &seen), 0);
    QVERIFY(seen.password.empty());
    seen.autoLogin = 1; // the administrator's saved login, turned into an automatic one
    // The write is accepted, though the session never saw the password. It comes from another
    // account than the saved login and turns on autoLogin, so the stored password is dropped while
    // the user name stays; the read after the logout shows both.
    QCOMPARE(lib()->SetSysConfig(SysConfigId::STARTUP, &seen), 0);

    sessionAs(QString(), {});
    QCOMPARE(lib()->GetSysConfig(SysConfigId::STARTUP, &seen), 0);
    QCOMPARE(seen.user, std::string("admin"));
    QVERIFY(seen.password.empty());
}

void RightsTest::accountsListedOnlyToUserManagement()
{
    sessionAs(QStringLiteral("holds-0"), {SvcRight::LIVE_VIEW});
    std::list<CUserBean> users;
    // The list is not refused to a Live View operator; it is cut down to one entry, the caller's
    // own account.
    QCOMPARE(lib()->UserQueryElement(users), 0);
    QCOMPARE(int(users.size()), 1);
    QCOMPARE(users.front().name, std::string("holds-0"));
    CUserBean one;
    // Own id and another's in turn: the first is readable without USER_MANAGEMENT, id 1 is not.
    // Below, the same id 1 is read by the session holding that right.
    QCOMPARE(lib()->UserGetElement(users.front().id, one), 0);
    QCOMPARE(lib()->UserGetElement(1, one), int(SvcErr::NO_PERMISSION));

    sessionAs(QStringLiteral("holds-32"), {SvcRight::USER_MANAGEMENT});
    QCOMPARE(lib()->UserQueryElement(users), 0);
    // Holds when the test runs alone too: the administrator, holds-0 and holds-32 make three
    // accounts. After the table has run there are many more.
    QVERIFY(users.size() > 2);
    QCOMPARE(lib()->UserGetElement(1, one), 0);
}

void RightsTest::cleanupTestCase()
{
    // No logout comes first, so the library is ended with the last session still open, and then
    // the object is dropped.
    lib()->CleanupService();
    CServiceManager::DelInstance();
}

HALVERN_TEST_MAIN(RightsTest)
#include "tst_rights.moc"
