// The configuration package: export of the records into a zip file, a checked
// import that stages the package, and its application at the next start.
// Also the storage figures the Recording settings and the local-recording
// writer share.

#include "config_package.h"

#include "base/log.h"
#include "common_util.h"
#include "core/core.h"
#include "oplog.h"
#include "store/record_codec.h"
#include "svc_codes.h"
#include "svc_config.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "svc_zip_lib.h"
#include "user_accounts.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QStorageInfo>

#include <climits>
#include <list>
#include <mutex>
#include <set>

#include <sqlite3.h>
#include <sys/stat.h>
#include <zlib.h>

namespace svc {
namespace {

// Written into the manifest by the export and compared for equality by the reader, so raising it
// refuses every package written with the earlier number.
constexpr int kFormatVersion = 1;
const char kFormatName[] = "halvern-configuration";
const char kManifestName[] = "manifest.json";
// Bounds of what an import reads: a real package is a few kilobytes.
constexpr qint64 kMaxPackageBytes = 1024 * 1024;
// A full package holds the manifest and the 14 records of packageRecordIds, 15 entries. Together
// with the size bound of one entry this limits what a read unpacks to 32 x 64 KiB = 2 MiB, however
// well the archive is compressed.
constexpr int kMaxEntries = 32;
// Compared with the announced size before the entry's buffer is allocated; it also keeps that size
// well inside the int a QByteArray is made with.
constexpr zip_uint64_t kMaxEntryBytes = 64 * 1024;
constexpr int kMaxTextLength = 1024;

// The name has to match the recordName pattern of readConfigPackage, which takes the id back out
// of it: id 5 gives record_5.json. Change both together, or the export writes packages the import
// refuses.
QString recordEntryName(int id)
{
    return QStringLiteral("record_%1.json").arg(id);
}

// ---- records into JSON, secrets and local login choices left out ----------

struct PackageOut
{
    // visitRecord calls the operator that fits each field's type, with the field's name and flags.
    // PackageIn walks the same visitRecord and demands each plain field, so the two agree on names
    // without a list of their own. It also means that a plain field added to a record makes
    // packages written before it refused, as they lack it.
    QJsonObject obj;
    void operator()(const char* n, int& v, int flags = Plain)
    {
        if (!(flags & (Secret | Local)))
            obj[QLatin1String(n)] = v;
    }
    void operator()(const char* n, unsigned int& v, int flags = Plain)
    {
        // JSON numbers are built from a signed 64-bit integer here, wide enough for the whole
        // unsigned range: 4000000000 stays 4000000000, where a cast to int would turn it negative.
        if (!(flags & (Secret | Local)))
            obj[QLatin1String(n)] = qint64(v);
    }
    void operator()(const char* n, std::string& v, int flags = Plain)
    {
        if (!(flags & (Secret | Local)))
            obj[QLatin1String(n)] = QString::fromStdString(v);
    }
    void operator()(const char* n, QString& v, int flags = Plain)
    {
        if (!(flags & (Secret | Local)))
            obj[QLatin1String(n)] = v;
    }
    // The flags are not looked at for a list: it is exported whatever they say, and PackageIn
    // likewise reads it as a plain field.
    void operator()(const char* n, std::array<int, 15>& v, int = Plain)
    {
        QJsonArray a;
        for (int x : v)
            a.append(x);
        obj[QLatin1String(n)] = a;
    }
};

// ---- JSON of a package back into a record, strictly ------------------------

// Every field of the record must be there with its type; a secret or a name
// the record does not have refuses the record.
struct PackageIn
{
    // Only a reference: the object handed in must outlive the visitor. The first reason stored in
    // why stays, because take refuses all later fields once it is set, so the message names the
    // first field that failed.
    const QJsonObject& obj;
    QString why;
    QSet<QString> seen;

    bool take(const char* n, int flags, QJsonValue& out)
    {
        const QString name = QLatin1String(n);
        // Noted before any test, so that a login choice in an older package counts as a known
        // field when unknownFields compares the names.
        seen.insert(name);
        if (!why.isEmpty())
            return false;
        // A secret is refused even when its value is empty; its absence is the normal case and
        // leaves the record's field untouched, without a reason in why.
        if (flags & Secret) {
            if (obj.contains(name))
                why = QStringLiteral("holds the secret field %1").arg(name);
            return false;
        }
        // Older packages carried the login choices; they are dropped on
        // reading (localFieldNames), never applied.
        if (flags & Local)
            return false;
        if (!obj.contains(name)) {
            why = QStringLiteral("lacks the field %1").arg(name);
            return false;
        }
        // Reaching this point means the field is plain and present. Its type is still open: the
        // callers test that, and they touch the record only when take returned true.
        out = obj.value(name);
        return true;
    }
    // Turns a JSON number into a whole one between lo and hi, both included. For an int field 12
    // passes, 12.5 fails because its integer part 12 differs from it, and 3000000000 fails on the
    // upper bound but passes for an unsigned field. Text such as "12" reads as 0 here and is
    // refused by isDouble.
    bool integral(const QJsonValue& j, double lo, double hi, const char* n, double& out)
    {
        const double d = j.toDouble();
        // The range before the whole-number test: a number far beyond any
        // integer (1e300) has no integer to be compared with.
        if (!j.isDouble() || d < lo || d > hi || d != double(qint64(d))) {
            why = QStringLiteral("field %1 is not a whole number").arg(QLatin1String(n));
            return false;
        }
        out = d;
        return true;
    }
    void operator()(const char* n, int& v, int flags = Plain)
    {
        QJsonValue j;
        double d = 0;
        if (take(n, flags, j) && integral(j, INT_MIN, INT_MAX, n, d))
            v = int(d);
    }
    void operator()(const char* n, unsigned int& v, int flags = Plain)
    {
        QJsonValue j;
        double d = 0;
        if (take(n, flags, j) && integral(j, 0, UINT_MAX, n, d))
            v = static_cast<unsigned int>(d);
    }
    void operator()(const char* n, QString& v, int flags = Plain)
    {
        QJsonValue j;
        if (!take(n, flags, j))
            return;
        const QString s = j.toString();
        // A value of another type reads as an empty string, so the type has to be tested as well.
        // The length counts UTF-16 units: 1024 pass, 1025 do not.
        if (!j.isString() || s.size() > kMaxTextLength) {
            why = QStringLiteral("field %1 is not a text of at most %2 characters")
                      .arg(QLatin1String(n))
                      .arg(kMaxTextLength);
            return;
        }
        // Refuses line breaks, tabs and the other characters below 0x20, as well as 0x7f. The
        // record checks that follow can therefore take each text as a single line.
        for (const QChar c : s) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
                why = QStringLiteral("field %1 holds a control character").arg(QLatin1String(n));
                return;
            }
        }
        v = s;
    }
    void operator()(const char* n, std::string& v, int flags = Plain)
    {
        // Goes through the QString overload to share its length and character tests. When the
        // field is refused or skipped, q still holds the old value and is simply written back.
        QString q = QString::fromStdString(v);
        (*this)(n, q, flags);
        v = q.toStdString();
    }
    void operator()(const char* n, std::array<int, 15>& v, int = Plain)
    {
        QJsonValue j;
        if (!take(n, Plain, j))
            return;
        const QJsonArray a = j.toArray();
        // A list of another length is refused rather than padded or cut: 14 or 16 numbers both
        // fail, so the index below stays inside the array.
        if (!j.isArray() || a.size() != int(v.size())) {
            why = QStringLiteral("field %1 is not a list of %2 numbers")
                      .arg(QLatin1String(n))
                      .arg(v.size());
            return;
        }
        for (int i = 0; i < a.size(); ++i) {
            double d = 0;
            // A bad element ends the loop with the earlier ones already copied. That half-filled
            // record does no harm, because checkRecord looks at why before it uses the record.
            if (!integral(a[i], INT_MIN, INT_MAX, n, d))
                return;
            v[size_t(i)] = int(d);
        }
    }
    // Must run after visitRecord has offered every field, since seen is filled by those calls;
    // earlier it would report known fields as unknown.
    void unknownFields()
    {
        if (!why.isEmpty())
            return;
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            if (!seen.contains(it.key())) {
                why = QStringLiteral("has the unknown field %1").arg(it.key());
                return;
            }
        }
    }
};

// ---- ranges -------------------------------------------------------------------

bool oneOf(int v, std::initializer_list<int> allowed)
{
    for (int a : allowed)
        if (v == a)
            return true;
    return false;
}

bool flag(int v)
{
    return v == 0 || v == 1;
}

// A path an imported record may name: absolute, without a ".." step, so
// that it cannot climb out of the folder it names.
bool plainPath(const QString& path, int maxLength)
{
    // The length counts UTF-16 units and includes any closing separator. An empty path is refused
    // here; soundPath lets it through itself, as a sound file may be left unset.
    if (path.isEmpty() || path.size() > maxLength || !QDir::isAbsolutePath(path))
        return false;
    // Backslashes are split like slashes, so a ".." between either kind is found. Only a whole
    // step counts: /rec/../etc is refused, /rec/a..b is accepted.
    const QStringList steps =
        QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    for (const QString& step : steps)
        if (step == QLatin1String(".."))
            return false;
    return true;
}

bool folderPath(const QString& path)
{
    // At most 128 characters and the closing separator.
    return plainPath(path, 129);
}

bool soundPath(const std::string& path)
{
    return path.empty() || plainPath(QString::fromStdString(path), 512);
}

// The check overloads look at values only, since PackageIn has already settled names and types. An
// empty result accepts the record; otherwise the text goes into the reason readConfigPackage
// reports. checkRecord picks the overload by record type, so a new record type needs one of its
// own.
QString check(const CVideoParam& r)
{
    // The accepted values are codes, not ranges: a processMode of 2 is refused although 1 and 3
    // pass. A new code has to be added here before a package that holds it can be imported.
    const bool ok = oneOf(r.processMode, {0, 1, 3})
                    && oneOf(r.streamType, {0, 1, 2, SVC_ANY_STREAM})
                    && oneOf(r.displayMode, {0, 1, 2}) && flag(r.protocol)
                    && flag(r.mainStreamOnMaximize) && flag(r.gpuMode) && flag(r.vcaRule)
                    && flag(r.shortPtz) && flag(r.transmissionPolicy);
    return ok ? QString() : QStringLiteral("a video setting is out of range");
}

QString check(const CAudioParam& r)
{
    return oneOf(r.compression, {1, 2, 6}) && flag(r.sampleRateIndex)
               ? QString()
               : QStringLiteral("an audio setting is out of range");
}

QString check(const CSnapshotParam& r)
{
    // The limits are inclusive: a burst of 2 to 10 pictures, 1 to 10 seconds apart. A burst count
    // of 1 is refused.
    if (!flag(r.format) || r.burstCount < 2 || r.burstCount > 10 || r.burstIntervalSec < 1
        || r.burstIntervalSec > 10 || !flag(r.mode))
        return QStringLiteral("a snapshot setting is out of range");
    return folderPath(r.folder) ? QString() : QStringLiteral("the snapshot folder is refused");
}

QString check(const CRecordParam& r)
{
    if (!flag(r.localFormat) || !flag(r.downloadFormat) || r.downloadSpeed < 0
        || r.downloadSpeed > 2 || r.maxLocalRecordings > 16 || r.storageGB < 2 || r.storageGB > 1000
        || r.fileSizeMB < 100 || r.fileSizeMB > 4000 || !flag(r.overwriteWhenFull))
        return QStringLiteral("a recording setting is out of range");
    return folderPath(r.localFolder) && folderPath(r.downloadFolder)
               ? QString()
               : QStringLiteral("a recording folder is refused");
}

QString check(const CStartupParam& r)
{
    // Fields flagged Local were never read from the package, so for them this tests what a
    // default-constructed record holds; a default outside these limits would refuse every package
    // with this record. The text lengths are taken after conversion to QString, so a character of
    // several UTF-8 bytes does not count as several.
    const bool ok = flag(r.autoLogin) && flag(r.savePassword) && flag(r.osAutoLogin)
                    && QString::fromStdString(r.server).size() <= 64 && r.port >= 0
                    && r.port <= 65535 && QString::fromStdString(r.user).size() <= 32
                    && QString::fromStdString(r.osUser).size() <= 32 && flag(r.loginType)
                    && flag(r.area) && flag(r.restoreWindows);
    return ok ? QString() : QStringLiteral("a start-up setting is out of range");
}

QString check(const CLogParam& r)
{
    const bool ok = r.operationLogRetention >= 0 && r.operationLogRetention <= 3
                    && r.alarmLogRetention >= 0 && r.alarmLogRetention <= 3;
    return ok ? QString() : QStringLiteral("a log retention is out of range");
}

QString check(const CAlarmParam& r)
{
    // Both times may run from 0 to 86400 seconds, a full day. The repeat count is one of four
    // fixed values, so 2 or 4 is refused.
    if (!flag(r.soundEnabled) || r.recordBeforeSeconds < 0 || r.recordBeforeSeconds > 86400
        || r.recordAfterSeconds < 0 || r.recordAfterSeconds > 86400 || !flag(r.soundKind)
        || !oneOf(r.repeatTimes, {1, 3, 5, 10}))
        return QStringLiteral("an alarm setting is out of range");
    const bool paths = soundPath(r.soundFile) && soundPath(r.alarmInputSoundFile)
                       && soundPath(r.deviceOfflineSoundFile) && soundPath(r.tamperingSoundFile)
                       && soundPath(r.motionSoundFile) && soundPath(r.otherAlarmSoundFile);
    return paths ? QString() : QStringLiteral("a sound file path is refused");
}

QString check(const CServiceParam& r)
{
    // The interval must be one of the listed minutes: 60 passes, 45 does not.
    const bool ok = flag(r.autoTimeSync) && flag(r.showDeviceTime)
                    && oneOf(r.syncIntervalMin, {5, 15, 30, 60, 120, 240, 480, 720, 1440});
    return ok ? QString() : QStringLiteral("a time-sync setting is out of range");
}

QString check(const CEmailParam& r)
{
    // Measures characters as QString counts them, not UTF-8 bytes, so an accented letter of two
    // bytes still counts as one of the 64.
    auto len = [](const std::string& s) { return QString::fromStdString(s).size() <= 64; };
    const bool ok = len(r.smtpServer) && r.port >= 0 && r.port <= 65535
                    && oneOf(r.encryption, {0, 1, 2}) && flag(r.useAuth) && len(r.user)
                    && len(r.sender) && len(r.recipient1) && len(r.recipient2) && len(r.recipient3);
    return ok ? QString() : QStringLiteral("a mail setting is out of range");
}

QString check(const CPreventionParam& r)
{
    if (!flag(r.maskDetection) || !flag(r.temperatureDetection) || !flag(r.alarmSound)
        || !flag(r.popupWindow) || !flag(r.temperatureUnit) || !flag(r.sendMail))
        return QStringLiteral("an epidemic-control setting is out of range");
    // An empty threshold passes only while detection is off, as there is then nothing to compare
    // with it.
    if (r.threshold.isEmpty())
        return r.temperatureDetection ? QStringLiteral("the temperature threshold is empty")
                                      : QString();
    // An optional minus, one to three digits and one or two decimals after a point: "37.3" and
    // "98" pass, "37,3", "37." and "1e2" do not. This holds even while detection is off; only the
    // range below is waived then.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]{1,3}(\\.[0-9]{1,2})?$"));
    if (!number.match(r.threshold).hasMatch())
        return QStringLiteral("the temperature threshold is not a number");
    // While detection is off the settings page keeps whatever the field held.
    const double v = r.threshold.toDouble();
    // The limits depend on the unit, already known to be 0 or 1. "37.3" passes with unit 1 (30 to
    // 45) and is refused with unit 0 (95 to 113) when detection is on; with detection off both are
    // accepted.
    const bool inRange = r.temperatureUnit == 1 ? (v >= 30 && v <= 45) : (v >= 95 && v <= 113);
    return inRange || !r.temperatureDetection
               ? QString()
               : QStringLiteral("the temperature threshold is out of range");
}

QString check(const CAttributeParam& r)
{
    for (int f : r.flags)
        if (!flag(f))
            return QStringLiteral("an attribute flag is out of range");
    return QString();
}

QString check(const CWallParam& r)
{
    return flag(r.selectedWindowOnTop) ? QString()
                                       : QStringLiteral("the wall setting is out of range");
}

// The names of a record's fields that stay with this installation.
struct LocalNames
{
    QStringList names;
    template<class V> void operator()(const char* n, V&, int flags = Plain)
    {
        if (flags & Local)
            names << QLatin1String(n);
    }
};

// The names readConfigPackage takes out of a checked record. Only the start-up record is visited:
// a Local field given to another record needs a branch here too, because PackageIn passes over
// such a field without complaint and this list alone keeps the package's value from being merged
// over the stored one.
QStringList localFieldNames(int id)
{
    LocalNames v;
    if (id == SysConfigId::STARTUP) {
        CStartupParam r;
        visitRecord(v, r);
    }
    return v.names;
}

// Fills a fresh record from the JSON, then judges it. The record is thrown away afterwards: what
// gets stored later is the JSON itself, so the visit serves only as the test. The ranges are
// checked only when every field was read, as a partly filled record would give a misleading
// reason.
template<class T> QString checkRecord(const QJsonObject& obj)
{
    T r;
    PackageIn in{obj, {}, {}};
    visitRecord(in, r);
    in.unknownFields();
    return in.why.isEmpty() ? check(r) : in.why;
}

QString checkValue(int id, const QJsonObject& obj)
{
    // Language and skin are stored as an object with the one key "value" instead of a set of
    // fields; any further key refuses the entry.
    if (obj.size() != 1 || !obj.contains(QLatin1String("value")))
        return QStringLiteral("is not a single value");
    const QJsonValue v = obj.value(QLatin1String("value"));
    if (id == SysConfigId::SKIN)
        return v.isDouble() && (v.toDouble() == 0 || v.toDouble() == 1)
                   ? QString()
                   : QStringLiteral("the skin is out of range");
    // The language names the translation file the client loads: only one the
    // installation ships.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,16}$"));
    CCustomizedInfo info;
    SvcConfig().GetSysConfig(SysConfigId::CUSTOMIZED, &info);
    // A value that is no string gives an empty code here, and isString below refuses it. The
    // pattern also keeps separators and dots out of a name that becomes part of a file name.
    const std::string code = v.toString().toStdString();
    return v.isString() && plain.match(v.toString()).hasMatch() && info.languages.count(code)
               ? QString()
               : QStringLiteral("the language is not one of the installation");
}

// The ids here, in exportRecordJson and in packageRecordIds have to agree. An id listed there but
// missing here is exported and then refused on import; one missing from exportRecordJson makes the
// whole export fail with INVALID_PARAM.
QString checkRecordJson(int id, const QJsonObject& obj)
{
    switch (id) {
    case SysConfigId::VIDEO: return checkRecord<CVideoParam>(obj);
    case SysConfigId::AUDIO: return checkRecord<CAudioParam>(obj);
    case SysConfigId::SNAPSHOT: return checkRecord<CSnapshotParam>(obj);
    case SysConfigId::RECORD: return checkRecord<CRecordParam>(obj);
    case SysConfigId::STARTUP: return checkRecord<CStartupParam>(obj);
    case SysConfigId::LOG: return checkRecord<CLogParam>(obj);
    case SysConfigId::ALARM: return checkRecord<CAlarmParam>(obj);
    case SysConfigId::SERVICE: return checkRecord<CServiceParam>(obj);
    case SysConfigId::EMAIL: return checkRecord<CEmailParam>(obj);
    case SysConfigId::PREVENTION: return checkRecord<CPreventionParam>(obj);
    case SysConfigId::ATTRIBUTE: return checkRecord<CAttributeParam>(obj);
    case SysConfigId::WALL: return checkRecord<CWallParam>(obj);
    case SysConfigId::LANGUAGE:
    case SysConfigId::SKIN: return checkValue(id, obj);
    default: return QStringLiteral("is not a record of a package");
    }
}

// ---- export -------------------------------------------------------------------

template<class T> int exportRecord(SvcConfig& cfg, int id, QJsonObject& out)
{
    T r;
    const int rc = cfg.GetSysConfig(id, &r);
    // A stored password the key no longer opens does not matter here: no
    // password goes into a package.
    if (rc != 0 && rc != SvcErr::IO_FAILED)
        return rc;
    PackageOut po;
    visitRecord(po, r);
    out = po.obj;
    return 0;
}

int exportRecordJson(SvcConfig& cfg, int id, QJsonObject& out)
{
    switch (id) {
    case SysConfigId::VIDEO: return exportRecord<CVideoParam>(cfg, id, out);
    case SysConfigId::AUDIO: return exportRecord<CAudioParam>(cfg, id, out);
    case SysConfigId::SNAPSHOT: return exportRecord<CSnapshotParam>(cfg, id, out);
    case SysConfigId::RECORD: return exportRecord<CRecordParam>(cfg, id, out);
    case SysConfigId::STARTUP: return exportRecord<CStartupParam>(cfg, id, out);
    case SysConfigId::LOG: return exportRecord<CLogParam>(cfg, id, out);
    case SysConfigId::ALARM: return exportRecord<CAlarmParam>(cfg, id, out);
    case SysConfigId::SERVICE: return exportRecord<CServiceParam>(cfg, id, out);
    case SysConfigId::EMAIL: return exportRecord<CEmailParam>(cfg, id, out);
    case SysConfigId::PREVENTION: return exportRecord<CPreventionParam>(cfg, id, out);
    case SysConfigId::ATTRIBUTE: return exportRecord<CAttributeParam>(cfg, id, out);
    case SysConfigId::WALL: return exportRecord<CWallParam>(cfg, id, out);
    case SysConfigId::LANGUAGE: {
        std::string code;
        const int rc = cfg.GetSysConfig(id, &code);
        // Filled even when the read failed; the caller looks at rc first and drops the object
        // then.
        out = QJsonObject{{QStringLiteral("value"), QString::fromStdString(code)}};
        return rc;
    }
    case SysConfigId::SKIN: {
        int skin = 0;
        const int rc = cfg.GetSysConfig(id, &skin);
        out = QJsonObject{{QStringLiteral("value"), skin}};
        return rc;
    }
    default: return SvcErr::INVALID_PARAM;
    }
}

// A zip archive of named entries, built in memory.
int buildZip(const std::vector<std::pair<QString, QByteArray>>& entries, QByteArray& out)
{
    // SvcZip gives the table of libzip functions and is null when the library is not there. Each
    // call goes through it, so this test has to come first.
    if (!SvcZip())
        return SvcErr::SYSTEM_FAILED;
    zip_error_t error;
    SvcZip()->zip_error_init(&error);
    zip_source_t* buffer = SvcZip()->zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer) {
        SvcZip()->zip_error_fini(&error);
        return SvcErr::SYSTEM_FAILED;
    }
    // Closing the archive releases its own reference to the source. Without this second one the
    // finished bytes would be gone before they are read below; each later path has to give it back
    // with zip_source_free.
    SvcZip()->zip_source_keep(buffer); // read back after the archive is closed
    zip_t* archive = SvcZip()->zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    SvcZip()->zip_error_fini(&error);
    if (!archive) {
        SvcZip()->zip_source_free(buffer);
        return SvcErr::SYSTEM_FAILED;
    }
    int rc = 0;
    for (const auto& e : entries) {
        // The bytes stay alive in entries until the archive is closed.
        zip_source_t* s = SvcZip()->zip_source_buffer(archive, e.second.constData(),
                                                      zip_uint64_t(e.second.size()), 0);
        // A successful zip_file_add hands the entry's source to the archive. Only when it fails
        // does the source still belong to this function, which is why it is freed in that case
        // alone.
        if (!s
            || SvcZip()->zip_file_add(archive, e.first.toUtf8().constData(), s,
                                      ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                   < 0) {
            if (s)
                SvcZip()->zip_source_free(s);
            rc = SvcErr::SYSTEM_FAILED;
            break;
        }
    }
    if (rc != 0) {
        // Drops the archive with its added entries and its reference to the buffer, writing
        // nothing. The reference kept above is released separately.
        SvcZip()->zip_discard(archive);
        SvcZip()->zip_source_free(buffer);
        return rc;
    }
    // The entries are compressed and written into the buffer only here, so this is where errors of
    // the data itself show up. A failed close leaves the archive open, and it still has to be
    // discarded.
    if (SvcZip()->zip_close(archive) < 0) {
        SvcZip()->zip_discard(archive);
        SvcZip()->zip_source_free(buffer);
        return SvcErr::SYSTEM_FAILED;
    }
    zip_stat_t st;
    SvcZip()->zip_stat_init(&st);
    if (SvcZip()->zip_source_open(buffer) < 0) {
        SvcZip()->zip_source_free(buffer);
        return SvcErr::SYSTEM_FAILED;
    }
    // The size is asked of the source after the close, as it is the length of the whole archive
    // and not known before. A short read counts as a failure, so out is complete whenever 0 is
    // returned.
    if (SvcZip()->zip_source_stat(buffer, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
        out.resize(int(st.size));
        const zip_int64_t n = SvcZip()->zip_source_read(buffer, out.data(), st.size);
        if (n != zip_int64_t(st.size))
            rc = SvcErr::SYSTEM_FAILED;
    } else {
        rc = SvcErr::SYSTEM_FAILED;
    }
    SvcZip()->zip_source_close(buffer);
    SvcZip()->zip_source_free(buffer);
    return rc;
}

// ---- local-recording storage ---------------------------------------------------

class RecordStorageState : public FamilyState
{
public:
    explicit RecordStorageState(Core&) {}
    // Guards quota and running alike. The functions that use them hold it only for a copy or a
    // single change, so nothing slow happens under the lock.
    std::mutex mutex;
    LocalRecordQuota quota;
    // The keys of the recordings under way. As a set it counts a key reported twice once, and one
    // stop removes it.
    std::set<long long> running;
};

RecordStorageState& storage()
{
    return core().family<RecordStorageState>();
}

// The nearest folder of path that exists: a recording folder is made only
// when the first recording is written, but its disk is known before.
QString existingFolderOf(const QString& path)
{
    // With /data present and /data/rec/new not, the climb goes from /data/rec to /data and returns
    // that. A path that names a file starts at the folder around it.
    QFileInfo info(path);
    QString dir = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    while (!QFileInfo(dir).exists()) {
        const QString up = QFileInfo(dir).absolutePath();
        // The root is its own parent; without this test the loop would never end when not even the
        // root can be found.
        if (up == dir)
            break;
        dir = up;
    }
    return dir;
}

// Gives the size of the disk that holds path, or with total false the space available on it. gb is
// written only on success, so a caller must look at the code before using it.
int diskSpace(const std::string& path, bool total, unsigned long long& gb)
{
    const QString p = QString::fromStdString(path);
    // A relative path would be resolved against the working directory and give the figures of an
    // unrelated disk.
    if (p.isEmpty() || !QDir::isAbsolutePath(p))
        return SvcErr::INVALID_PARAM;
    QStorageInfo disk(existingFolderOf(p));
    if (!disk.isValid() || !disk.isReady())
        return SvcErr::IO_FAILED;
    const qint64 bytes = total ? disk.bytesTotal() : disk.bytesAvailable();
    if (bytes < 0)
        return SvcErr::IO_FAILED;
    // Decimal gigabytes, rounded down: 1999999999 bytes give 1, and anything below 1000000000
    // gives 0.
    gb = static_cast<unsigned long long>(bytes) / 1000000000ULL;
    return 0;
}

} // namespace

// ---- package reading -------------------------------------------------------------

const std::vector<int>& packageRecordIds()
{
    // The order is that of the entries in an exported file and of the ids in its manifest. The
    // reader does not depend on it: it compares the ids as sets.
    static const std::vector<int> ids = {
        SysConfigId::VIDEO,      SysConfigId::AUDIO,     SysConfigId::SNAPSHOT,
        SysConfigId::RECORD,     SysConfigId::STARTUP,   SysConfigId::LOG,
        SysConfigId::ALARM,      SysConfigId::SERVICE,   SysConfigId::EMAIL,
        SysConfigId::PREVENTION, SysConfigId::ATTRIBUTE, SysConfigId::LANGUAGE,
        SysConfigId::WALL,       SysConfigId::SKIN};
    return ids;
}

QString stagedPackagePath()
{
    // The name is appended as it is, so the data path has to end with a separator. The import
    // writes this file and the next start looks for it, so both must take the path from here.
    return CCommonUtil::GetDefaultDataPath() + QStringLiteral("config_import.zip");
}

int readConfigPackage(const QByteArray& bytes, std::map<int, QJsonObject>& records, QString& why)
{
    // Checks a package completely before handing out any of it: records is filled only in the last
    // step and stays empty on every refusal, with the reason in why. It runs twice for each
    // import, once before staging and again at the start that applies the package, so a file
    // altered in between is caught. On success why is left as it was.
    records.clear();
    if (bytes.isEmpty() || bytes.size() > kMaxPackageBytes) {
        why = QStringLiteral("the file is empty or larger than %1 bytes").arg(kMaxPackageBytes);
        return SvcErr::INVALID_PARAM;
    }
    if (!SvcZip()) {
        why = QStringLiteral("zip archives cannot be read here (libzip is missing)");
        return SvcErr::SYSTEM_FAILED;
    }
    zip_error_t error;
    SvcZip()->zip_error_init(&error);
    // The source does not copy the bytes (its free flag is 0), so the array must live until the
    // archive is discarded; it belongs to the caller and does.
    zip_source_t* src = SvcZip()->zip_source_buffer_create(bytes.constData(),
                                                           zip_uint64_t(bytes.size()), 0, &error);
    // ZIP_CHECKCONS makes libzip compare the archive's directory with the headers of its entries
    // and refuse the file when they disagree.
    zip_t* archive = src ? SvcZip()->zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error)
                         : nullptr;
    SvcZip()->zip_error_fini(&error);
    if (!archive) {
        if (src)
            SvcZip()->zip_source_free(src);
        why = QStringLiteral("the file is not a zip archive");
        return SvcErr::INVALID_PARAM;
    }
    // The archive owns the source from here on.
    auto fail = [&](const QString& reason) {
        // archive is null once it has been discarded, so the same helper serves the refusals
        // inside the loop and those after it without releasing anything twice.
        if (archive)
            SvcZip()->zip_discard(archive);
        archive = nullptr;
        records.clear();
        why = reason;
        return int(SvcErr::INVALID_PARAM);
    };
    const zip_int64_t count = SvcZip()->zip_get_num_entries(archive, 0);
    if (count <= 0 || count > kMaxEntries)
        return fail(QStringLiteral("the archive holds %1 entries").arg(count));

    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_-]+\\.json$"));
    QJsonObject manifest;
    bool hasManifest = false;
    std::map<int, QJsonObject> found;
    QSet<QString> names;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = SvcZip()->zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        // Only plain names: no folder, no absolute path, no "..".
        if (!plainName.match(name).hasMatch())
            return fail(QStringLiteral("the entry \"%1\" is not a plain file name").arg(name));
        // Without this test a later entry of the same name would silently replace the earlier one
        // in found, or the manifest.
        if (names.contains(name))
            return fail(QStringLiteral("the entry %1 is there twice").arg(name));
        names.insert(name);
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (SvcZip()->zip_file_get_external_attributes(archive, zip_uint64_t(i), 0, &opsys,
                                                       &attributes)
                == 0
            && opsys == ZIP_OPSYS_UNIX) {
            // For entries made on Unix the upper 16 bits hold the file mode. A symbolic link or
            // folder is refused by its type bits; a mode without type bits is accepted, as some
            // tools write none.
            const mode_t mode = mode_t(attributes >> 16);
            if ((mode & S_IFMT) != 0 && (mode & S_IFMT) != S_IFREG)
                return fail(QStringLiteral("the entry %1 is not a plain file").arg(name));
        }
        zip_stat_t st;
        SvcZip()->zip_stat_init(&st);
        if (SvcZip()->zip_stat_index(archive, zip_uint64_t(i), 0, &st) != 0
            || !(st.valid & ZIP_STAT_SIZE) || st.size > kMaxEntryBytes)
            return fail(QStringLiteral("the entry %1 is too large").arg(name));
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE)
            return fail(QStringLiteral("the entry %1 is encrypted").arg(name));
        // Stays -1 for the manifest, which the loop keeps aside further down; every other entry
        // must name an id from packageRecordIds.
        int id = -1;
        if (name != QLatin1String(kManifestName)) {
            // No leading zero: record_05.json would name record 5 a second time under a name the
            // duplicate test takes for new. At most four digits keep toInt far from overflowing.
            static const QRegularExpression recordName(
                QStringLiteral("^record_(0|[1-9][0-9]{0,3})\\.json$"));
            const auto m = recordName.match(name);
            id = m.hasMatch() ? m.captured(1).toInt() : -1;
            const auto& ids = packageRecordIds();
            if (id < 0 || std::find(ids.begin(), ids.end(), id) == ids.end())
                return fail(QStringLiteral("the entry %1 is not a record of a package").arg(name));
        }
        zip_file_t* f = SvcZip()->zip_fopen_index(archive, zip_uint64_t(i), 0);
        if (!f)
            return fail(QStringLiteral("the entry %1 cannot be read").arg(name));
        // One byte more than announced shows an entry that lies about its size.
        QByteArray data(int(st.size) + 1, '\0');
        const zip_int64_t n = SvcZip()->zip_fread(f, data.data(), zip_uint64_t(data.size()));
        SvcZip()->zip_fclose(f);
        // With 100 bytes announced the buffer holds 101: reading 101 shows an entry longer than it
        // said, reading 90 a shorter one, and both are refused.
        if (n < 0 || zip_uint64_t(n) != st.size)
            return fail(QStringLiteral("the entry %1 cannot be read").arg(name));
        data.truncate(int(n));
        // The archive's own check that the bytes are those written: a value
        // changed afterwards would otherwise be applied at the next start.
        const uLong crc = crc32(crc32(0L, Z_NULL, 0),
                                reinterpret_cast<const Bytef*>(data.constData()),
                                uInt(data.size()));
        if (!(st.valid & ZIP_STAT_CRC) || crc != st.crc)
            return fail(QStringLiteral("the entry %1 does not match its CRC").arg(name));
        QJsonParseError perr;
        const QJsonDocument doc = QJsonDocument::fromJson(data, &perr);
        if (perr.error != QJsonParseError::NoError || !doc.isObject())
            return fail(QStringLiteral("the entry %1 is not a JSON object").arg(name));
        if (id < 0) {
            manifest = doc.object();
            hasManifest = true;
            continue;
        }
        const QString bad = checkRecordJson(id, doc.object());
        if (!bad.isEmpty())
            return fail(QStringLiteral("record %1 %2").arg(id).arg(bad));
        // The check accepts login choices without reading them, so they are still in the JSON and
        // have to be taken out here; otherwise the merge at the next start would put them over
        // this installation's own.
        QJsonObject record = doc.object();
        for (const QString& local : localFieldNames(id))
            record.remove(local);
        found[id] = record;
    }
    SvcZip()->zip_discard(archive);
    archive = nullptr;

    // The manifest may stand anywhere in the archive, so it can be judged only after all entries
    // are read.
    if (!hasManifest)
        return fail(QStringLiteral("the manifest is missing"));
    if (manifest.value(QLatin1String("format")).toString() != QLatin1String(kFormatName)
        || manifest.value(QLatin1String("version")).toInt(-1) != kFormatVersion)
        return fail(QStringLiteral("the manifest names another format or version"));
    const QJsonArray listed = manifest.value(QLatin1String("records")).toArray();
    std::set<int> listedIds;
    // An element that is not a whole number becomes -1, which no record in found has, so the
    // comparison below refuses the list.
    for (const QJsonValue& v : listed)
        listedIds.insert(v.toInt(-1));
    std::set<int> foundIds;
    for (const auto& r : found)
        foundIds.insert(r.first);
    // A package may hold only some of the records, as long as the manifest lists exactly those and
    // at least one. The size comparison finds repeated ids: [5, 5] gives a set of one against a
    // list of two.
    if (listedIds.empty() || int(listedIds.size()) != listed.size() || listedIds != foundIds)
        return fail(QStringLiteral("the manifest does not list the records the archive holds"));
    records = std::move(found);
    return 0;
}

// Applies what an import left behind and does nothing when no package is staged. A package that
// fails the renewed check is set aside and the stored configuration stays as it was; one that
// passes is merged into the config table and then removed.
void takeStagedConfigPackage()
{
    const QString staged = stagedPackagePath();
    if (!QFileInfo::exists(staged))
        return;
    QFile file(staged);
    QByteArray bytes;
    // One byte beyond the limit is enough for readConfigPackage to see that the file is too large.
    // A file that cannot be opened leaves bytes empty and is refused in the same way.
    if (file.open(QIODevice::ReadOnly))
        bytes = file.read(kMaxPackageBytes + 1);
    file.close();
    std::map<int, QJsonObject> records;
    QString why;
    if (readConfigPackage(bytes, records, why) != 0) {
        // Never half applied: set aside where an operator can look at it.
        const QString aside = staged
                              + QStringLiteral(".rejected-%1")
                                    .arg(QDateTime::currentDateTime().toString(
                                        QStringLiteral("yyyyMMddhhmmss")));
        QFile::rename(staged, aside);
        svcLog(4, "svc/config", __LINE__,
               QStringLiteral("The imported configuration cannot be applied (%1); set aside as %2")
                   .arg(why, aside));
        return;
    }

    SvcConfig cfg;
    // Read before the write, as the old values cannot be had afterwards; they decide at the end
    // which changes are announced.
    CAlarmParam alarmBefore;
    CPreventionParam preventionBefore;
    cfg.GetSysConfig(SysConfigId::ALARM, &alarmBefore);
    cfg.GetSysConfig(SysConfigId::PREVENTION, &preventionBefore);

    const int rc = core().store().write([&](sqlite3* db) {
        for (const auto& r : records) {
            const int id = r.first;
            QJsonObject merged;
            // Language and skin have a single value and no secrets, so the package's object
            // replaces the stored one whole.
            if (id != SysConfigId::LANGUAGE && id != SysConfigId::SKIN) {
                // The stored fields stay under the package's: the passwords,
                // which no package holds, are kept as they are stored.
                Statement read(db, "SELECT data FROM config WHERE id = ?");
                read.bind(1, id);
                if (read.next()) {
                    const QJsonDocument doc = QJsonDocument::fromJson(
                        QByteArray::fromStdString(read.text(0)));
                    if (doc.isObject())
                        merged = doc.object();
                }
                if (read.failed())
                    return int(SvcErr::DB_OPERATION_FAILED);
            }
            // Package values win field by field. A stored mail record with port 25 and a password,
            // under a package with port 465, ends up with port 465 and the same password. The
            // password stays in its stored form, because the merge works on the stored JSON and
            // never decodes it.
            for (auto it = r.second.begin(); it != r.second.end(); ++it)
                merged[it.key()] = it.value();
            Statement write(db, "INSERT INTO config(id, data) VALUES(?, ?) "
                                "ON CONFLICT(id) DO UPDATE SET data = excluded.data");
            write.bind(1, id).bind(2, QJsonDocument(merged).toJson(QJsonDocument::Compact));
            if (!write.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
        }
        return 0;
    });
    if (rc != 0) {
        // Left staged: the next start tries again.
        svcLog(4, "svc/config", __LINE__,
               QStringLiteral("The imported configuration could not be stored (code %1)").arg(rc));
        return;
    }
    // Removed only after the records are stored. If the program ends between the two steps, the
    // next start applies the same package again instead of losing it.
    if (!QFile::remove(staged))
        svcLog(
            4, "svc/config", __LINE__,
            QStringLiteral("The applied configuration package %1 cannot be removed").arg(staged));
    svcLog(2, "svc/config", __LINE__,
           QStringLiteral("Imported configuration applied: %1 records").arg(records.size()));

    // Read back through the facade, so the comparison uses what is now stored; a package without
    // the alarm or prevention record shows no difference and announces nothing.
    CAlarmParam alarmAfter;
    CPreventionParam preventionAfter;
    cfg.GetSysConfig(SysConfigId::ALARM, &alarmAfter);
    cfg.GetSysConfig(SysConfigId::PREVENTION, &preventionAfter);
    if (alarmAfter.soundEnabled != alarmBefore.soundEnabled)
        core().notifyAlarmSound(alarmAfter.soundEnabled);
    if (preventionAfter.temperatureUnit != preventionBefore.temperatureUnit)
        core().bus().post(CEventBean(SvcEvent::TEMPERATURE_UNIT, 0,
                                     preventionAfter.temperatureUnit != 0 ? 1 : 0, 0));
}

LocalRecordQuota localRecordQuota()
{
    // Returns a copy made under the lock, so the caller can use the figures without holding it and
    // a later SaveCruRecordInfo does not change them underneath.
    RecordStorageState& s = storage();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.quota;
}

void localRecordingStarted(long long key)
{
    RecordStorageState& s = storage();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.running.insert(key);
}

void localRecordingStopped(long long key)
{
    RecordStorageState& s = storage();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Erasing a key that was never started, or was already stopped, changes nothing, so a repeated
    // stop is harmless.
    s.running.erase(key);
}

} // namespace svc

// ---- facade --------------------------------------------------------------------

int SvcConfig::ExportSysConfig(const QString& path)
{
    // Exports all records or none: the first one that cannot be read ends the export before the
    // target file is touched. The archive is built in memory and written in one go, so path is
    // opened only once its full content is known.
    if (const int rc = svc::requireRight(SvcRight::SYSTEM_CONFIG))
        return rc;
    if (path.isEmpty())
        return SvcErr::INVALID_PARAM;
    std::vector<std::pair<QString, QByteArray>> entries;
    QJsonArray ids;
    for (int id : svc::packageRecordIds()) {
        QJsonObject obj;
        if (const int rc = svc::exportRecordJson(*this, id, obj)) {
            svcLog(4, "svc/config", __LINE__,
                   QStringLiteral("Configuration export: record %1 cannot be read (code %2)")
                       .arg(id)
                       .arg(rc));
            return rc;
        }
        entries.emplace_back(svc::recordEntryName(id), QJsonDocument(obj).toJson());
        ids.append(id);
    }
    const QJsonObject manifest{{QStringLiteral("format"), QLatin1String(svc::kFormatName)},
                               {QStringLiteral("version"), svc::kFormatVersion},
                               {QStringLiteral("records"), ids}};
    // Built last because it lists the ids gathered in the loop, but put in front so that it is the
    // first entry of the archive.
    entries.insert(entries.begin(),
                   {QLatin1String(svc::kManifestName), QJsonDocument(manifest).toJson()});
    QByteArray zip;
    if (const int rc = svc::buildZip(entries, zip))
        return rc;
    // QSaveFile writes to a temporary file and puts it in place on commit, so after a failed
    // export an earlier file at path is still whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(zip) != zip.size() || !file.commit()) {
        svcLog(
            4, "svc/config", __LINE__,
            QStringLiteral("Configuration export to %1 failed: %2").arg(path, file.errorString()));
        return SvcErr::IO_FAILED;
    }
    svcLog(2, "svc/config", __LINE__, QStringLiteral("Configuration exported to %1").arg(path));
    return 0;
}

namespace {

// Checks the file and stages it; the stored configuration is not changed here. It is kept apart
// from ImportSysConfig so that each of its many returns, a missing right included, passes through
// the one call that logs the result.
int importConfigPackage(const QString& path)
{
    if (const int rc = svc::requireRight(SvcRight::SYSTEM_CONFIG))
        return rc;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return SvcErr::NOT_FOUND;
    // Turns a large file away before any of it is read. The read below still asks for one byte
    // more than the limit, so a file that has grown since is refused by readConfigPackage.
    if (info.size() > svc::kMaxPackageBytes) {
        svcLog(3, "svc/config", __LINE__,
               QStringLiteral("Configuration import refused: %1 is too large").arg(path));
        return SvcErr::INVALID_PARAM;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SvcErr::IO_FAILED;
    const QByteArray bytes = file.read(svc::kMaxPackageBytes + 1);
    std::map<int, QJsonObject> records;
    QString why;
    if (const int rc = svc::readConfigPackage(bytes, records, why)) {
        svcLog(3, "svc/config", __LINE__,
               QStringLiteral("Configuration import refused: %1").arg(why));
        return rc;
    }
    QSaveFile staged(svc::stagedPackagePath());
    // The conditions run in order: access is narrowed to the owner before the first byte is
    // written. What is staged are the bytes just checked, not a second read of the file, and the
    // commit replaces a package still waiting from an earlier import.
    if (!staged.open(QIODevice::WriteOnly)
        || !staged.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || staged.write(bytes) != bytes.size() || !staged.commit()) {
        svcLog(4, "svc/config", __LINE__,
               QStringLiteral("The imported configuration cannot be kept: %1")
                   .arg(staged.errorString()));
        return SvcErr::IO_FAILED;
    }
    svcLog(
        2, "svc/config", __LINE__,
        QStringLiteral("Configuration imported from %1; it applies at the next start").arg(path));
    return 0;
}

} // namespace

int SvcConfig::ImportSysConfig(const QString& path)
{
    // The outcome is logged for refusals as well as successes, and the code goes to the caller
    // unchanged.
    const int rc = importConfigPackage(path);
    svc::logConfigImport(rc);
    return rc;
}

int SvcConfig::GetCruDiskTotalSpace(std::string path, unsigned long long& gb)
{
    if (const int rc = svc::requireSession())
        return rc;
    return svc::diskSpace(path, true, gb);
}

int SvcConfig::GetCruDiskFreeSpace(std::string path, unsigned long long& gb)
{
    if (const int rc = svc::requireSession())
        return rc;
    return svc::diskSpace(path, false, gb);
}

unsigned long long SvcConfig::GetDirFileSize(const QString& folder)
{
    // A missing folder gives 0 just like an empty one, so the result alone does not tell them
    // apart.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return 0;
    unsigned long long total = 0;
    // Hidden files count, and subfolders are entered. Symbolic links are left out, so data that
    // only a link points to is not added to the folder's size.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += static_cast<unsigned long long>(it.fileInfo().size());
    }
    return total;
}

int SvcConfig::GetWndRecordMapSize()
{
    svc::RecordStorageState& s = svc::storage();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Counts the keys reported by localRecordingStarted and not yet by localRecordingStopped.
    return int(s.running.size());
}

int SvcConfig::SaveCruRecordInfo(std::string folder, unsigned long long storageGb,
                                 unsigned int fileSizeMb, bool overwrite)
{
    if (const int rc = svc::requireSession())
        return rc;
    if (folder.empty())
        return SvcErr::INVALID_PARAM;
    svc::RecordStorageState& s = svc::storage();
    std::lock_guard<std::mutex> lock(s.mutex);
    // All four fields change under one lock, so localRecordQuota never returns a new folder with
    // old limits. They are kept in memory only; this call writes nothing to the stored record. A
    // refused call leaves the earlier quota in force.
    s.quota.folder = folder;
    s.quota.storageGb = storageGb;
    s.quota.fileSizeMb = fileSizeMb;
    s.quota.overwrite = overwrite;
    return 0;
}
