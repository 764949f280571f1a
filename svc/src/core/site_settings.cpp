/*
 * Loads the settings of a site from an INI file into one SiteSettings value, writing that file
 * with defaults when there is none. load drives the rest: it checks the path, calls writeDefaults
 * for a missing file, lets completeDiscovery add device discovery settings the file lacks, and
 * then reads group by group, where a broken number, number list or stream falls back to its
 * default with a log line. The discoverable devices are worked out from the counts read. Lookups
 * by address or model use the loaded value, except those for network devices, which open the file
 * again at each call.
 */
#include "core/site_settings.h"

#include "base/log.h"
#include "base/private_files.h"
#include "common_util.h"
#include "core/secrets.h"
#include "core/text_checks.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryFile>

#include <functional>

namespace svc {
namespace {

// A list with any part that is not a number is broken as a whole: the
// default applies rather than a list missing the parts that were meant.
std::set<int> intSet(const QString& key, const QVariant& v, const std::set<int>& def)
{
    // An absent key takes the default, but a key with an empty text gives an empty set, so a
    // default list can be switched off. The text 3, 5,,5 gives 3 and 5, as empty parts are skipped
    // and the set drops repeats; 3,x gives the default. The numbers are not held to any range
    // here.
    if (!v.isValid())
        return def;
    std::set<int> out;
    const QStringList parts = v.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& p : parts) {
        bool ok = false;
        const int n = p.trimmed().toInt(&ok);
        if (!ok) {
            svcLog(3, "svc/site_settings", __LINE__,
                   QStringLiteral("Invalid value of %1, using the default").arg(key));
            return def;
        }
        out.insert(n);
    }
    return out;
}

// A set is walked in ascending order, so 5 and 3 are written as 3,5. An empty set becomes an empty
// text, which intSet reads back as an empty set and not as the default.
QString joinSet(const std::set<int>& s)
{
    QStringList parts;
    for (int n : s)
        parts << QString::number(n);
    return parts.join(QLatin1Char(','));
}

// Texts separated by commas, written by hand unquoted (a list) or quoted (one
// text); blanks around each are dropped, and an empty list keeps the default.
std::vector<std::string> textList(const QVariant& v, const std::vector<std::string>& def)
{
    if (!v.isValid())
        return def;
    // QSettings returns a string list for an unquoted value with commas and a plain string
    // otherwise. The two are told apart by type because QVariant's toString gives an empty text
    // for a list of several parts.
    const QStringList parts = v.type() == QVariant::StringList
                                  ? v.toStringList()
                                  : v.toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    std::vector<std::string> out;
    for (const QString& p : parts)
        if (!p.trimmed().isEmpty())
            out.push_back(p.trimmed().toStdString());
    return out.empty() ? def : out;
}

QString joinTexts(const std::vector<std::string>& texts)
{
    QStringList parts;
    for (const std::string& t : texts)
        parts << QString::fromStdString(t);
    return parts.join(QLatin1Char(','));
}

// Reads a whole number from the group now open. A value out of range is replaced by def and not
// moved to the nearest bound: Port 70000 gives the default port, not 65535. An absent key yields
// def through s.value, so it passes without a log line as long as def itself lies within lo and
// hi.
int boundedInt(QSettings& s, const QString& key, int def, int lo, int hi)
{
    bool ok = false;
    const int v = s.value(key, def).toInt(&ok);
    if (!ok || v < lo || v > hi) {
        svcLog(3, "svc/site_settings", __LINE__,
               QStringLiteral("Invalid value of %1, using %2").arg(key).arg(def));
        return def;
    }
    return v;
}

// Enough for any site an operator writes by hand.
constexpr qint64 kMaxSettingsBytes = kMaxIniFileBytes;
// The most cloud accounts read, and devices and sharings of each: a count
// beyond them is a damaged file, not a site.
constexpr int kMaxCloudAccounts = 64;
constexpr int kMaxCloudListItems = 1024;

// The hash of the first-run password under key; without a password no key at
// all, so that nothing opens with an empty password and a later start with
// the password adds it.
void setPasswordHash(QSettings& s, const QString& key, const std::string& password)
{
    if (!password.empty())
        s.setValue(key, QString::fromStdString(hashPassword(password)));
}

// In the order of SiteSettings::streams: the index picks both the key and the array element, and
// Stream is added to make keys such as MainStream. writeVideo and load both use this table, so a
// changed name would leave the values of existing files unread.
const char* const kStreamKeys[] = {"Main", "Sub", "Third"};

// Makes the text that readStream takes apart again, so the two must change together. 1920 by 1080
// at 25 frames and 4096 kbps becomes 1920x1080@25,4096.
QString streamText(const SimStream& st)
{
    return QStringLiteral("%1x%2@%3,%4").arg(st.width).arg(st.height).arg(st.fps).arg(st.kbps);
}

// "WIDTHxHEIGHT@FPS,KBPS"; a broken or out-of-range text keeps the default.
SimStream readStream(QSettings& s, const QString& key, const SimStream& def)
{
    const QVariant v = s.value(key);
    if (!v.isValid())
        return def;
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d+)x(\\d+)@(\\d+),(\\d+)\\s*$"));
    const QRegularExpressionMatch m = re.match(v.toString());
    SimStream out;
    // Too many digits for an int give 0 from toInt, which is below each lower bound, so they are
    // refused like any other value out of range. 1921x1080@25,4096 matches the pattern but has an
    // odd width, so the whole text is dropped for def; no part of it is kept.
    if (m.hasMatch()) {
        out.width = m.captured(1).toInt();
        out.height = m.captured(2).toInt();
        out.fps = m.captured(3).toInt();
        out.kbps = m.captured(4).toInt();
        // Even sizes: the video encoder halves them for colour.
        if (out.width >= 64 && out.width <= 7680 && out.height >= 64 && out.height <= 4320
            && out.width % 2 == 0 && out.height % 2 == 0 && out.fps >= 1 && out.fps <= 60
            && out.kbps >= 16 && out.kbps <= 65536)
            return out;
    }
    svcLog(3, "svc/site_settings", __LINE__,
           QStringLiteral("Invalid value of %1, using %2").arg(key, streamText(def)));
    return def;
}

void writeVideo(QSettings& s, const SiteSettings& d)
{
    s.beginGroup(QStringLiteral("Video"));
    for (int i = 0; i < 3; ++i)
        s.setValue(QLatin1String(kStreamKeys[i]) + QStringLiteral("Stream"),
                   streamText(d.streams[i]));
    s.setValue(QStringLiteral("RecordStream"), streamText(d.recordStream));
    s.setValue(QStringLiteral("RecordCacheMB"), d.recordCacheMB);
    s.setValue(QStringLiteral("PacketLoss"), d.packetLoss);
    s.endGroup();
}

// Takes its values from a default-constructed SiteSettings, apart from those written out here,
// such as the addresses and cloud accounts. The keys must be spelled as load reads them. The
// Discovery group is left out: load finds it missing right afterwards and has completeDiscovery
// add it.
void writeDefaults(const QString& path, const std::string& firstRunPassword)
{
    SiteSettings d;
    QSettings s(path, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Server"));
    s.setValue(QStringLiteral("Port"), d.serverPort);
    s.setValue(QStringLiteral("Addresses"), QStringLiteral("vms.halvern.local"));
    s.setValue(QStringLiteral("StandbyAddresses"), QStringLiteral("standby.halvern.local"));
    s.setValue(QStringLiteral("Version"), QString::fromStdString(d.serverVersion));
    s.setValue(QStringLiteral("LowerVersion"), 0);
    s.endGroup();
    s.beginGroup(QStringLiteral("Users"));
    s.setValue(QStringLiteral("Admin"), QString::fromStdString(d.adminUser));
    s.setValue(QStringLiteral("MaxFailedAttempts"), d.maxFailedAttempts);
    s.setValue(QStringLiteral("LockMinutes"), d.lockMinutes);
    s.endGroup();
    s.beginGroup(QStringLiteral("Installation"));
    s.setValue(QStringLiteral("DisabledCapabilities"), QString());
    s.setValue(QStringLiteral("DiskMode"), d.diskMode);
    s.endGroup();
    s.beginGroup(QStringLiteral("Site"));
    s.setValue(QStringLiteral("Name"), QString::fromStdString(d.siteName));
    s.setValue(QStringLiteral("Recorders"), d.recorders);
    s.setValue(QStringLiteral("RecorderChannels"), d.recorderChannels);
    s.setValue(QStringLiteral("Cameras"), d.cameras);
    s.setValue(QStringLiteral("OfflineRecorderChannels"), joinSet(d.offlineRecorderChannels));
    s.setValue(QStringLiteral("FaceRecorders"), joinSet(d.faceRecorders));
    s.setValue(QStringLiteral("OfflineCameras"), joinSet(d.offlineCameras));
    s.setValue(QStringLiteral("ReadOnlyPlanCameras"), joinSet(d.readOnlyPlanCameras));
    s.setValue(QStringLiteral("FisheyeCameras"), joinSet(d.fisheyeCameras));
    s.setValue(QStringLiteral("LinkedCameras"), joinSet(d.linkedCameras));
    s.setValue(QStringLiteral("DoorStationCameras"), joinSet(d.doorStationCameras));
    s.setValue(QStringLiteral("ThermalCameras"), joinSet(d.thermalCameras));
    s.setValue(QStringLiteral("CountingCameras"), joinSet(d.countingCameras));
    s.setValue(QStringLiteral("AudioCameras"), joinSet(d.audioCameras));
    s.setValue(QStringLiteral("IntrusionCameras"), joinSet(d.intrusionCameras));
    s.setValue(QStringLiteral("CrossLineCameras"), joinSet(d.crossLineCameras));
    s.setValue(QStringLiteral("StructuredCameras"), joinSet(d.structuredCameras));
    s.setValue(QStringLiteral("IntrusionRecorderChannels"), joinSet(d.intrusionRecorderChannels));
    s.setValue(QStringLiteral("CrossLineRecorderChannels"), joinSet(d.crossLineRecorderChannels));
    s.setValue(QStringLiteral("StructuredRecorderChannels"), joinSet(d.structuredRecorderChannels));
    s.setValue(QStringLiteral("BehaviourAlarmsPerHour"), d.behaviourAlarmsPerHour);
    s.setValue(QStringLiteral("DetectionsPerMinute"), d.detectionsPerMinute);
    s.setValue(QStringLiteral("BehaviourHistoryDays"), d.behaviourHistoryDays);
    s.setValue(QStringLiteral("RecorderAudioInputs"), d.recorderAudioInputs);
    s.setValue(QStringLiteral("VoiceAnswerMs"), d.voiceAnswerMs);
    s.setValue(QStringLiteral("AlarmPanels"), d.alarmPanels);
    s.setValue(QStringLiteral("EmergencyBells"), d.emergencyBells);
    s.setValue(QStringLiteral("VideoWalls"), d.videoWalls);
    s.setValue(QStringLiteral("FaceMonitorCapacity"), d.faceMonitorCapacity);
    s.setValue(QStringLiteral("FaceMemberMs"), d.faceMemberMs);
    s.setValue(QStringLiteral("PlateCameras"), joinSet(d.plateCameras));
    s.setValue(QStringLiteral("PlatesPerMinute"), d.platesPerMinute);
    s.setValue(QStringLiteral("PlateProvinces"), joinTexts(d.plateProvinces));
    s.setValue(QStringLiteral("NoProvince"), d.noProvince);
    s.setValue(QStringLiteral("VehicleMakes"), joinTexts(d.vehicleMakes));
    s.setValue(QStringLiteral("VehicleLibrarySize"), d.vehicleLibrarySize);
    s.setValue(QStringLiteral("VehicleTaskMs"), d.vehicleTaskMs);
    s.setValue(QStringLiteral("FaceCaptureMs"), d.faceCaptureMs);
    s.setValue(QStringLiteral("AccessPassMs"), d.accessPassMs);
    s.setValue(QStringLiteral("FaceRecordCap"), d.faceRecordCap);
    s.setValue(QStringLiteral("DoorControllers"), d.doorControllers);
    s.setValue(QStringLiteral("DoorsPerController"), d.doorsPerController);
    s.setValue(QStringLiteral("Departments"), d.departments);
    s.setValue(QStringLiteral("Employees"), d.employees);
    s.setValue(QStringLiteral("PassagesPerHour"), d.passagesPerHour);
    s.setValue(QStringLiteral("StatusFlapSeconds"), d.statusFlapSeconds);
    s.setValue(QStringLiteral("AlarmIntervalSeconds"), d.alarmIntervalSeconds);
    s.setValue(QStringLiteral("ServerAlarmIntervalSeconds"), d.serverAlarmIntervalSeconds);
    s.setValue(QStringLiteral("RestartSeconds"), d.restartSeconds);
    s.setValue(QStringLiteral("MaxChannels"), d.maxChannels);
    s.endGroup();
    writeVideo(s, d);
    writeDecoderModels(s, d.decoderModels);
    // Two accounts, so that sharing has someone to share with; the second
    // shares one of its cameras with the first.
    s.beginWriteArray(QStringLiteral("CloudAccounts"), 2);
    // QSettings stores array entries counted from 1, so index 0 goes under 1 and index 1 under 2,
    // and the 2 given to beginWriteArray is stored as the array's size. load goes by that size, so
    // an entry added by hand is not read until size is raised as well.
    s.setArrayIndex(0);
    s.setValue(QStringLiteral("User"), QStringLiteral("operator@halvern.cloud"));
    s.setValue(QStringLiteral("Area"), 1);
    setPasswordHash(s, QStringLiteral("PasswordHash"), firstRunPassword);
    // One device per semicolon, with its fields parted by bars: id, name, online (1 or 0), user,
    // kind. load reads them by position, so a new field can only go at the end.
    s.setValue(QStringLiteral("Devices"),
               QStringLiteral("CLD0001NVR|Cloud Recorder|1|admin|36869;"
                              "CLD0002IPC|Cloud Camera|1|admin|36868;"
                              "CLD0003IPC|Warehouse Camera|0|admin|36868"));
    s.setValue(QStringLiteral("Shares"), QString());
    s.setArrayIndex(1);
    s.setValue(QStringLiteral("User"), QStringLiteral("guard@halvern.cloud"));
    s.setValue(QStringLiteral("Area"), 1);
    setPasswordHash(s, QStringLiteral("PasswordHash"), firstRunPassword);
    s.setValue(QStringLiteral("Devices"), QStringLiteral("CLD0101IPC|Gate Camera|1|admin|36868;"
                                                         "CLD0102IPC|Yard Camera|1|admin|36868"));
    // The fields by position are serial, receiving account, permission and days. The serial is the
    // id of a device in this account's own list, and the receiver is the User text of the first
    // account.
    s.setValue(QStringLiteral("Shares"),
               QStringLiteral("CLD0101IPC|operator@halvern.cloud|Live View|30"));
    s.endArray();
    s.beginGroup(QStringLiteral("Cloud"));
    QStringList codes;
    for (const SimCloudRegisterCode& c : d.cloudRegisterCodes)
        codes << QStringLiteral("%1|%2|%3|%4")
                     .arg(QString::fromStdString(c.code), QString::fromStdString(c.model))
                     .arg(c.kind)
                     .arg(c.channels);
    s.setValue(QStringLiteral("RegisterCodes"), codes.join(QLatin1Char(';')));
    s.setValue(QStringLiteral("Permissions"), QString::fromStdString(d.cloudPermissions));
    s.setValue(QStringLiteral("RegisterUrl"), QString::fromStdString(d.cloudRegisterUrl));
    s.setValue(QStringLiteral("ForgotPasswordUrl"), QString::fromStdString(d.cloudForgotUrl));
    s.endGroup();
    s.beginGroup(QStringLiteral("Onvif"));
    s.setValue(QStringLiteral("Discovery"), QStringLiteral("off"));
    s.setValue(QStringLiteral("CheckSeconds"), d.onvifCheckSeconds);
    s.setValue(QStringLiteral("TimeoutMs"), d.onvifTimeoutMs);
    s.setValue(QStringLiteral("ProbeWaitMs"), d.onvifProbeWaitMs);
    s.endGroup();
    s.beginGroup(QStringLiteral("Upgrade"));
    s.setValue(QStringLiteral("Offered"), 0);
    s.setValue(QStringLiteral("Version"), QString());
    s.setValue(QStringLiteral("Package"), QString());
    s.setValue(QStringLiteral("Checksum"), QString());
    s.setValue(QStringLiteral("ChangeLog"), QString());
    s.setValue(QStringLiteral("ReleaseTime"), QString());
    s.endGroup();
    // sync writes the file, which must be there before its access can be narrowed; it may hold
    // password hashes.
    s.sync();
    restrictToOwner(path);
}

// The account the discoverable devices accept: the factory account shipped
// with the client, so that the add-device guide's offer works; without one,
// the administrator's first-run password.
void discoveryAccount(const std::string& firstRunPassword, std::string& user, std::string& password)
{
    // Either half missing replaces both, so the factory file's user name is not paired with the
    // first-run password. When that password is empty too, the result has no password, and
    // setPasswordHash then writes no key.
    SiteSettings::factoryAccount(user, password);
    if (user.empty() || password.empty()) {
        user = SiteSettings().discoveryUser;
        password = firstRunPassword;
    }
}

// Runs on a scratch file through iniLines and not on the operator's file; what it sets comes out
// as lines for completeDiscovery to add. User and hash are written together because the hash
// belongs to the account discoveryAccount chose.
void writeDiscoveryDefaults(QSettings& s, const std::string& firstRunPassword)
{
    const SiteSettings d;
    std::string user;
    std::string password;
    discoveryAccount(firstRunPassword, user, password);
    s.beginGroup(QStringLiteral("Discovery"));
    s.setValue(QStringLiteral("Cameras"), d.discoveryCameras);
    s.setValue(QStringLiteral("Recorders"), d.discoveryRecorders);
    s.setValue(QStringLiteral("Decoders"), d.discoveryDecoders);
    s.setValue(QStringLiteral("AccessDevices"), d.discoveryAccess);
    s.setValue(QStringLiteral("BoundElsewhere"), QString());
    s.setValue(QStringLiteral("User"), QString::fromStdString(user));
    setPasswordHash(s, QStringLiteral("PasswordHash"), password);
    s.endGroup();
    s.sync();
}

// The lines QSettings would write for these values, made in a scratch file
// beside the settings so that they can be added to the operator's file as
// text: QSettings itself would rewrite the whole file and drop its comments.
QList<QByteArray> iniLines(const QString& path, const std::function<void(QSettings&)>& fill)
{
    // Opened to reserve a unique name, then closed so that QSettings can write to it by name; the
    // file is removed when scratch goes out of scope. A scratch file that cannot be opened gives
    // an empty list, which the caller takes as nothing to add.
    QTemporaryFile scratch(path + QStringLiteral(".XXXXXX"));
    if (!scratch.open())
        return {};
    scratch.close();
    {
        QSettings s(scratch.fileName(), QSettings::IniFormat);
        fill(s);
        s.sync();
    }
    QFile f(scratch.fileName());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines;
    // Blank lines are dropped, so the caller can count on the shape: the group header first, then
    // one line per key. A hash alone gives exactly two lines.
    for (const QByteArray& l : f.readAll().split('\n'))
        if (!l.trimmed().isEmpty())
            lines << l;
    return lines;
}

bool isGroupHeader(const QByteArray& line, const char* group)
{
    // Trimming covers indentation and the carriage return of a file with Windows line ends. The
    // match is otherwise exact and minds case, so a header with a comment behind it is not found
    // here.
    return line.trimmed() == QByteArray("[") + group + "]";
}

// Whether QSettings reads what was added to text as its own: a quote the
// operator's file leaves open runs to the file's end, over every line after
// it. takenBy: the key whose value took the addition in, when one did.
bool readsAddition(const QString& path, const QByteArray& text, bool withHash, QString& takenBy)
{
    // QSettings is given the whole completed text in a scratch file, so its own parser decides and
    // the operator's file is not touched. The flush matters: QSettings opens the file by name and
    // would miss bytes still in the buffer.
    QTemporaryFile scratch(path + QStringLiteral(".XXXXXX"));
    if (!scratch.open() || scratch.write(text) != text.size() || !scratch.flush())
        return true; // not to be checked: added as before
    QSettings s(scratch.fileName(), QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    // With a hash added, the hash key itself must be readable. Without a password there is no such
    // key, and the presence of the group is the test.
    if (withHash ? s.contains(QStringLiteral("Discovery/PasswordHash"))
                 : s.childGroups().contains(QStringLiteral("Discovery")))
        return true;
    // Reached when the addition was not read as keys of its own: this looks for the value that now
    // contains its text. When none does, takenBy stays empty and the caller logs a more general
    // message.
    for (const QString& key : s.allKeys()) {
        // A quote met on the way ends the open one, so that the rest may
        // read as a list.
        const QString value = s.value(key).toStringList().join(QLatin1Char(','));
        if (value.contains(QLatin1String("[Discovery]"))
            || value.contains(QLatin1String("PasswordHash=")))
            takenBy = key;
    }
    return false;
}

// Adds the Discovery group (or its password hash) that an older or edited
// file lacks, keeping every line of the file as it was. groupThere: QSettings
// reads a Discovery group in the file, whose header may be written in a way
// this does not find (a byte-order mark before it, a comment after it).
void completeDiscovery(const QString& path, const std::string& firstRunPassword, bool groupThere)
{
    QByteArray text;
    if (readRegularFile(path, kMaxSettingsBytes, text) != FileCheck::Ok)
        return;
    // Splitting a text that ends in a newline leaves an empty last piece. It is removed so that
    // the join below gives one newline at the end and not two; a text without a final newline gets
    // one.
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    int header = -1;
    bool withHash = false;
    for (int i = 0; i < lines.size() && header < 0; ++i)
        if (isGroupHeader(lines[i], "Discovery"))
            header = i;
    // A whole group of defaults is added only when neither the search above nor QSettings finds
    // one. A header with no keys under it is found by the search but not reported by QSettings; it
    // takes the other branch and gets the hash alone, and load then uses the default counts.
    if (header < 0 && !groupThere) {
        const QList<QByteArray> group = iniLines(
            path, [&](QSettings& s) { writeDiscoveryDefaults(s, firstRunPassword); });
        if (group.isEmpty())
            return;
        for (const QByteArray& line : group)
            withHash = withHash || line.startsWith("PasswordHash=");
        lines << QByteArray() << group;
    } else {
        std::string user;
        std::string password;
        discoveryAccount(firstRunPassword, user, password);
        const QList<QByteArray> hash = iniLines(path, [&](QSettings& s) {
            setPasswordHash(s, QStringLiteral("Discovery/PasswordHash"), password);
        });
        if (hash.size() != 2) // the header and the key
            return;
        withHash = true;
        // A group whose header is not found gets a second one with the hash
        // alone: QSettings reads both as one, and a group of defaults would
        // override the operator's own values.
        if (header < 0)
            lines << QByteArray() << hash;
        else
            lines.insert(header + 1, hash[1]);
    }
    const QByteArray completed = lines.join('\n') + '\n';
    QString takenBy;
    if (!readsAddition(path, completed, withHash, takenBy)) {
        // The file stays as the operator wrote it: what would be added is
        // read as part of their value, and every start would add it again.
        const QString where =
            takenBy.isEmpty()
                ? QStringLiteral("is not read as written")
                : QStringLiteral("leaves the quoted value of %1 open to its end").arg(takenBy);
        svcLog(4, "svc/site_settings", __LINE__,
               QStringLiteral("Settings file %1 %2; the device discovery settings it lacks are "
                              "not added, and discovered devices take no password, until it is "
                              "mended")
                   .arg(path, where));
        return;
    }
    // QSaveFile writes beside the file and puts the result in its place at commit, so a crash or a
    // full disk leaves the old settings whole. commit also fails after a failed write, which is
    // why the result of write is not looked at. Access is narrowed after commit, on the file that
    // is now in place.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        svcLog(3, "svc/site_settings", __LINE__,
               QStringLiteral("Cannot add the device discovery defaults to %1").arg(path));
        return;
    }
    out.write(completed);
    if (out.commit())
        restrictToOwner(path);
}

// Pads the number to seven digits: HDC and 12 give HDC0000012. A longer number is not cut, it only
// makes the text longer.
std::string serialText(const char* prefix, int n)
{
    return QStringLiteral("%1%2")
        .arg(QLatin1String(prefix))
        .arg(n, 7, 10, QLatin1Char('0'))
        .toStdString();
}

// The discoverable devices live in 192.168.0.0/24, apart from the site's
// own devices, so the default segment probe finds them all.
std::vector<SimDiscoverable> makeDiscoverable(const SiteSettings& d)
{
    // Host numbers start at fixed offsets: cameras at 101, recorders at 181, decoders at 201,
    // access devices at 221. The upper bounds set in load keep these blocks apart: 80 cameras end
    // at 180 and 19 recorders at 199. Raising a bound without moving the next offset would give
    // two devices one address, and discoverableAt would find just the first.
    std::vector<SimDiscoverable> out;
    const auto add = [&](int host, int port, int cls, const char* type, std::string model,
                         std::string serial, int channels) {
        SimDiscoverable x;
        x.address = QStringLiteral("192.168.0.%1").arg(host).toStdString();
        x.port = port;
        x.devClass = cls;
        x.type = type;
        x.model = std::move(model);
        x.serial = std::move(serial);
        x.channelCount = channels;
        out.push_back(x);
    };
    for (int i = 1; i <= d.discoveryCameras; ++i)
        add(100 + i, 80, 0, "IPC", i % 4 == 0 ? "HN-PD4A" : "HN-B4A", serialText("HDC", i), 1);
    for (int i = 1; i <= d.discoveryRecorders; ++i)
        add(180 + i, 8000, 0, "NVR", "HN-NVR4", serialText("HDN", i), 4);
    for (int i = 1; i <= d.discoveryDecoders; ++i)
        add(200 + i, 8000, 1, "ADU", "HN-ADU4", serialText("HDD", i), 4);
    for (int i = 1; i <= d.discoveryAccess; ++i)
        add(220 + i, 8000, 8, "ACCESS", "HN-AC2D", serialText("HDA", i), 2);
    // These devices get no address here; deviceId tells them apart. It has 20 digits, 13 fixed
    // ones and then i padded to 7, so the id of device 1 ends in 0000001.
    for (int i = 1; i <= d.discoveryGb28181; ++i) {
        SimDiscoverable x;
        x.port = 5060;
        x.type = "IPC";
        x.model = "HN-GB2A";
        x.serial = serialText("HDG", i);
        x.deviceId =
            QStringLiteral("3402000000132%1").arg(i, 7, 10, QLatin1Char('0')).toStdString();
        out.push_back(x);
    }
    return out;
}

} // namespace

// Tells whether load would have a use for a first-run password: to write a new file, or to add the
// discovery hash that is missing. It looks for the same key as load does, and the two must stay in
// step, or a password would be supplied and then not used.
bool SiteSettings::needsFirstRunPassword(const QString& path)
{
    const FileCheck check = checkRegularFile(path, kMaxSettingsBytes);
    if (check == FileCheck::Missing)
        return true;
    if (check != FileCheck::Ok)
        return false; // not read and never written: nothing to hash into it
    QSettings s(path, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    return !s.contains(QStringLiteral("Discovery/PasswordHash"));
}

// The pointer leads into discoverable and holds until that vector changes or this object goes.
// Addresses are compared as text, with no trimming or rewriting.
const SimDiscoverable* SiteSettings::discoverableAt(const std::string& address) const
{
    for (const SimDiscoverable& x : discoverable)
        if (x.address == address)
            return &x;
    return nullptr;
}

// Reads the Network group from the file and not from what load kept, so an edit made while the
// program runs is seen by a later call. The path is checked each time, since a FIFO put there
// could block the open. An absent address, a value that is not a number and a class other than 0,
// 1 or 8 all give -1.
int SiteSettings::networkDeviceClassAt(const std::string& address) const
{
    if (filePath.isEmpty() || checkRegularFile(filePath, kMaxSettingsBytes) != FileCheck::Ok)
        return -1;
    QSettings s(filePath, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    s.beginGroup(QStringLiteral("Network"));
    bool ok = false;
    const int cls = s.value(QString::fromStdString(address)).toInt(&ok);
    s.endGroup();
    return ok && (cls == 0 || cls == 1 || cls == 8) ? cls : -1;
}

// Applies the same test to a value as networkDeviceClassAt, so both accept the same classes.
// Entries that fail it are left out without a log line. The order is that of childKeys and need
// not be the file's.
std::vector<std::pair<std::string, int>> SiteSettings::networkDevices() const
{
    std::vector<std::pair<std::string, int>> out;
    if (filePath.isEmpty() || checkRegularFile(filePath, kMaxSettingsBytes) != FileCheck::Ok)
        return out;
    QSettings s(filePath, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    s.beginGroup(QStringLiteral("Network"));
    for (const QString& key : s.childKeys()) {
        bool ok = false;
        const int cls = s.value(key).toInt(&ok);
        if (ok && (cls == 0 || cls == 1 || cls == 8))
            out.emplace_back(key.toStdString(), cls);
    }
    s.endGroup();
    return out;
}

int SiteSettings::siteDeviceClassAt(const std::string& address) const
{
    // The addresses the simulator gives the site's devices when it seeds.
    for (int r = 1; r <= recorders; ++r)
        if (address == QStringLiteral("192.168.1.%1").arg(10 + r).toStdString())
            return 0;
    // n puts 250 hosts in each subnet and keeps the last number within 1 to 250. Camera 1 has n
    // 101 and gets third number 1 and last number 102; camera 149 gets 1 and 250; camera 150 has n
    // 250 and moves on to 2 and 1. The formula must match the one used for seeding, or a camera's
    // own address would not be recognised.
    for (int i = 1; i <= cameras; ++i) {
        const int n = 100 + i;
        if (address
            == QStringLiteral("192.168.%1.%2").arg(1 + n / 250).arg(1 + n % 250).toStdString())
            return 0;
    }
    if (address == "192.168.1.90")
        return 8;
    if (address == "192.168.1.60" || address == "192.168.1.61")
        return 1;                              // the KV controller and the decoder
    return address == "192.168.1.62" ? 0 : -1; // the recorder with a decoding card
}

// The pointer leads into decoderModels and lasts no longer than that vector stays unchanged. The
// name must match exactly, and the first of two equal names wins.
const SimDecoderModel* SiteSettings::decoderModel(const std::string& model) const
{
    for (const SimDecoderModel& m : decoderModels)
        if (m.model == model)
            return &m;
    return nullptr;
}

// Both texts are emptied first, so a missing or unusable file gives an empty account, which
// discoveryAccount takes as none. The path relies on GetModulePath ending in a separator, as none
// is added here.
void SiteSettings::factoryAccount(std::string& user, std::string& password)
{
    user.clear();
    password.clear();
    const QString path = CCommonUtil::GetModulePath() + QStringLiteral("res/customization.ini");
    if (checkRegularFile(path, kMaxSettingsBytes) != FileCheck::Ok)
        return;
    QSettings s(path, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    s.beginGroup(QStringLiteral("DeviceDefaults"));
    user = s.value(QStringLiteral("User")).toString().trimmed().toStdString();
    // Not trimmed, unlike the user name: a blank at either end may belong to the password.
    password = s.value(QStringLiteral("Password")).toString().toStdString();
    s.endGroup();
}

// Returns a value whatever the state of the file; problems are logged and not reported to the
// caller. d starts with the defaults, and most reads pass the current field as the fallback, so an
// absent key leaves it unchanged. firstRunPassword is used only when something has to be added to
// the file.
SiteSettings SiteSettings::load(const QString& path, const std::string& firstRunPassword)
{
    SiteSettings d;
    d.filePath = path;
    FileCheck check = checkRegularFile(path, kMaxSettingsBytes);
    if (check == FileCheck::Missing) {
        writeDefaults(path, firstRunPassword);
        // writeDefaults reports nothing, so the check is repeated: in a folder that cannot be
        // written the file is still missing, and the branch below applies.
        check = checkRegularFile(path, kMaxSettingsBytes);
    }
    if (check != FileCheck::Ok) {
        // A FIFO or a device there would hang or flood the start; it is
        // neither read nor replaced.
        svcLog(4, "svc/site_settings", __LINE__,
               QStringLiteral("Settings file %1 %2; defaults apply").arg(path, describe(check)));
        // The device list is derived and not stored in the file, so this early return has to build
        // it, as the end of the Discovery section does for a file that was read.
        d.discoverable = makeDiscoverable(d);
        return d;
    }
    {
        // probe sets nothing, so it has nothing to write back over the file completeDiscovery may
        // replace. It is kept apart from s, which is opened after this block and so reads the
        // completed file.
        QSettings probe(path, QSettings::IniFormat);
        probe.setIniCodec("UTF-8");
        const bool groupThere = probe.childGroups().contains(QStringLiteral("Discovery"));
        // A file without the group is completed even when there is no password, for the sake of
        // the other discovery keys. A file with the group but no hash is touched only when there
        // is a password to hash.
        if (!groupThere
            || (!probe.contains(QStringLiteral("Discovery/PasswordHash"))
                && !firstRunPassword.empty()))
            completeDiscovery(path, firstRunPassword, groupThere);
    }

    // An operator writes the file in UTF-8; what the library writes itself is
    // ASCII (QSettings escapes the rest), which reads the same either way.
    QSettings s(path, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    if (s.status() != QSettings::NoError)
        svcLog(3, "svc/site_settings", __LINE__,
               QStringLiteral("Settings file %1 is broken; defaults apply").arg(path));

    s.beginGroup(QStringLiteral("Server"));
    d.serverPort = boundedInt(s, QStringLiteral("Port"), d.serverPort, 1, 65535);
    d.serverAddresses =
        s.value(QStringLiteral("Addresses")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
    d.standbyAddresses = s.value(QStringLiteral("StandbyAddresses"))
                             .toString()
                             .split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& a : d.serverAddresses)
        a = a.trimmed();
    for (QString& a : d.standbyAddresses)
        a = a.trimmed();
    d.serverVersion = s.value(QStringLiteral("Version"), QString::fromStdString(d.serverVersion))
                          .toString()
                          .toStdString();
    d.webBase = s.value(QStringLiteral("WebBase")).toString().toStdString();
    d.lowerVersion = boundedInt(s, QStringLiteral("LowerVersion"), 0, 0, 1);
    s.endGroup();

    s.beginGroup(QStringLiteral("Users"));
    const std::string admin = s.value(QStringLiteral("Admin"), QStringLiteral("admin"))
                                  .toString()
                                  .trimmed()
                                  .toStdString();
    if (validUserName(admin, 32))
        d.adminUser = admin;
    else
        svcLog(3, "svc/site_settings", __LINE__,
               QStringLiteral("Invalid value of Users/Admin, using %1")
                   .arg(QString::fromStdString(d.adminUser)));
    // The fallbacks 5 and 10 stand here as numbers, while writeDefaults writes the values of a
    // default-constructed SiteSettings; the same holds for DiskMode and StatusFlapSeconds below. A
    // change of default has to be made in both places.
    d.maxFailedAttempts = boundedInt(s, QStringLiteral("MaxFailedAttempts"), 5, 1, 100);
    d.lockMinutes = boundedInt(s, QStringLiteral("LockMinutes"), 10, 1, 1440);
    s.endGroup();

    s.beginGroup(QStringLiteral("Installation"));
    d.disabledCapabilities = intSet(QStringLiteral("DisabledCapabilities"),
                                    s.value(QStringLiteral("DisabledCapabilities")), {});
    d.diskMode = boundedInt(s, QStringLiteral("DiskMode"), 1, 0, 2);
    s.endGroup();

    s.beginGroup(QStringLiteral("Site"));
    d.siteName = s.value(QStringLiteral("Name"), QString::fromStdString(d.siteName))
                     .toString()
                     .toStdString();
    // siteDeviceClassAt expects recorder r at the last number 10 + r, which reaches 250 for 240
    // recorders. A much higher bound would run past 255 and give addresses that cannot exist.
    d.recorders = boundedInt(s, QStringLiteral("Recorders"), d.recorders, 0, 240);
    d.recorderChannels = boundedInt(s, QStringLiteral("RecorderChannels"), d.recorderChannels, 1,
                                    256);
    // The highest camera, 40000, has n 40100 in siteDeviceClassAt and so third number 161 and last
    // number 101; the bound keeps both parts of the address in range.
    d.cameras = boundedInt(s, QStringLiteral("Cameras"), d.cameras, 0, 40000);
    // The number lists are not compared with the counts above: camera 500 stays in a list on a
    // site with 100 cameras. Each list falls back on its own, so a broken one does not affect the
    // others.
    d.offlineRecorderChannels = intSet(QStringLiteral("OfflineRecorderChannels"),
                                       s.value(QStringLiteral("OfflineRecorderChannels")),
                                       d.offlineRecorderChannels);
    d.faceRecorders = intSet(QStringLiteral("FaceRecorders"),
                             s.value(QStringLiteral("FaceRecorders")), d.faceRecorders);
    d.offlineCameras = intSet(QStringLiteral("OfflineCameras"),
                              s.value(QStringLiteral("OfflineCameras")), d.offlineCameras);
    d.readOnlyPlanCameras = intSet(QStringLiteral("ReadOnlyPlanCameras"),
                                   s.value(QStringLiteral("ReadOnlyPlanCameras")),
                                   d.readOnlyPlanCameras);
    d.fisheyeCameras = intSet(QStringLiteral("FisheyeCameras"),
                              s.value(QStringLiteral("FisheyeCameras")), d.fisheyeCameras);
    d.linkedCameras = intSet(QStringLiteral("LinkedCameras"),
                             s.value(QStringLiteral("LinkedCameras")), d.linkedCameras);
    d.doorStationCameras = intSet(QStringLiteral("DoorStationCameras"),
                                  s.value(QStringLiteral("DoorStationCameras")),
                                  d.doorStationCameras);
    d.thermalCameras = intSet(QStringLiteral("ThermalCameras"),
                              s.value(QStringLiteral("ThermalCameras")), d.thermalCameras);
    d.countingCameras = intSet(QStringLiteral("CountingCameras"),
                               s.value(QStringLiteral("CountingCameras")), d.countingCameras);
    d.audioCameras = intSet(QStringLiteral("AudioCameras"), s.value(QStringLiteral("AudioCameras")),
                            d.audioCameras);
    d.intrusionCameras = intSet(QStringLiteral("IntrusionCameras"),
                                s.value(QStringLiteral("IntrusionCameras")), d.intrusionCameras);
    d.crossLineCameras = intSet(QStringLiteral("CrossLineCameras"),
                                s.value(QStringLiteral("CrossLineCameras")), d.crossLineCameras);
    d.structuredCameras = intSet(QStringLiteral("StructuredCameras"),
                                 s.value(QStringLiteral("StructuredCameras")), d.structuredCameras);
    d.intrusionRecorderChannels = intSet(QStringLiteral("IntrusionRecorderChannels"),
                                         s.value(QStringLiteral("IntrusionRecorderChannels")),
                                         d.intrusionRecorderChannels);
    d.crossLineRecorderChannels = intSet(QStringLiteral("CrossLineRecorderChannels"),
                                         s.value(QStringLiteral("CrossLineRecorderChannels")),
                                         d.crossLineRecorderChannels);
    d.structuredRecorderChannels = intSet(QStringLiteral("StructuredRecorderChannels"),
                                          s.value(QStringLiteral("StructuredRecorderChannels")),
                                          d.structuredRecorderChannels);
    d.behaviourAlarmsPerHour = boundedInt(s, QStringLiteral("BehaviourAlarmsPerHour"),
                                          d.behaviourAlarmsPerHour, 0, 3600);
    d.detectionsPerMinute = boundedInt(s, QStringLiteral("DetectionsPerMinute"),
                                       d.detectionsPerMinute, 0, 60000);
    d.behaviourHistoryDays = boundedInt(s, QStringLiteral("BehaviourHistoryDays"),
                                        d.behaviourHistoryDays, 0, 90);
    d.recorderAudioInputs = boundedInt(s, QStringLiteral("RecorderAudioInputs"),
                                       d.recorderAudioInputs, 0, 16);
    d.voiceAnswerMs = boundedInt(s, QStringLiteral("VoiceAnswerMs"), d.voiceAnswerMs, 0, 60000);
    d.alarmPanels = boundedInt(s, QStringLiteral("AlarmPanels"), d.alarmPanels, 0, 64);
    d.emergencyBells = boundedInt(s, QStringLiteral("EmergencyBells"), d.emergencyBells, 0, 64);
    d.videoWalls = boundedInt(s, QStringLiteral("VideoWalls"), d.videoWalls, 0, 16);
    d.faceMonitorCapacity = boundedInt(s, QStringLiteral("FaceMonitorCapacity"),
                                       d.faceMonitorCapacity, 0, 1000000);
    d.faceMemberMs = boundedInt(s, QStringLiteral("FaceMemberMs"), d.faceMemberMs, 0, 60000);
    d.plateCameras = intSet(QStringLiteral("PlateCameras"), s.value(QStringLiteral("PlateCameras")),
                            d.plateCameras);
    d.platesPerMinute = boundedInt(s, QStringLiteral("PlatesPerMinute"), d.platesPerMinute, 0,
                                   60000);
    d.plateProvinces = textList(s.value(QStringLiteral("PlateProvinces")), d.plateProvinces);
    d.noProvince = boundedInt(s, QStringLiteral("NoProvince"), d.noProvince, 0, 1);
    d.vehicleMakes = textList(s.value(QStringLiteral("VehicleMakes")), d.vehicleMakes);
    d.vehicleLibrarySize = boundedInt(s, QStringLiteral("VehicleLibrarySize"), d.vehicleLibrarySize,
                                      1, 10000000);
    d.vehicleTaskMs = boundedInt(s, QStringLiteral("VehicleTaskMs"), d.vehicleTaskMs, 0, 60000);
    d.faceCaptureMs = boundedInt(s, QStringLiteral("FaceCaptureMs"), d.faceCaptureMs, 0, 3600000);
    d.accessPassMs = boundedInt(s, QStringLiteral("AccessPassMs"), d.accessPassMs, 0, 3600000);
    d.faceRecordCap = boundedInt(s, QStringLiteral("FaceRecordCap"), d.faceRecordCap, 100,
                                 10000000);
    d.doorControllers = boundedInt(s, QStringLiteral("DoorControllers"), d.doorControllers, 0, 64);
    d.doorsPerController = boundedInt(s, QStringLiteral("DoorsPerController"), d.doorsPerController,
                                      1, 16);
    d.departments = boundedInt(s, QStringLiteral("Departments"), d.departments, 0, 64);
    d.employees = boundedInt(s, QStringLiteral("Employees"), d.employees, 0, 5000);
    d.passagesPerHour = boundedInt(s, QStringLiteral("PassagesPerHour"), d.passagesPerHour, 0,
                                   36000);
    d.statusFlapSeconds = boundedInt(s, QStringLiteral("StatusFlapSeconds"), 0, 0, 86400);
    d.alarmIntervalSeconds = boundedInt(s, QStringLiteral("AlarmIntervalSeconds"),
                                        d.alarmIntervalSeconds, 0, 86400);
    d.restartSeconds = boundedInt(s, QStringLiteral("RestartSeconds"), d.restartSeconds, 1, 600);
    d.maxChannels = boundedInt(s, QStringLiteral("MaxChannels"), d.maxChannels, 1, 100000);
    d.maxEncodingDevices = boundedInt(s, QStringLiteral("MaxEncodingDevices"), d.maxEncodingDevices,
                                      1, 100000);
    d.serverAlarmIntervalSeconds = boundedInt(s, QStringLiteral("ServerAlarmIntervalSeconds"),
                                              d.serverAlarmIntervalSeconds, 0, 86400);
    s.endGroup();

    // Called with no group open, as writeDecoderModels is in writeDefaults: inside an open group
    // QSettings would put that group's name before each key, and the models would not be found.
    readDecoderModels(s, d.decoderModels);

    // A file written before video settings existed gets the defaults.
    s.beginGroup(QStringLiteral("Video"));
    for (int i = 0; i < 3; ++i)
        d.streams[i] = readStream(s, QLatin1String(kStreamKeys[i]) + QStringLiteral("Stream"),
                                  d.streams[i]);
    d.recordStream = readStream(s, QStringLiteral("RecordStream"), d.recordStream);
    d.recordCacheMB = boundedInt(s, QStringLiteral("RecordCacheMB"), d.recordCacheMB, 16, 65536);
    d.packetLoss = boundedInt(s, QStringLiteral("PacketLoss"), d.packetLoss, 0, 10000);
    s.endGroup();

    // n is the number stored as the array's size, not a count of the entries that are there;
    // without the array it is 0 and the site has no cloud accounts. endArray must follow in either
    // case, or the groups after it would be looked for under CloudAccounts.
    int n = s.beginReadArray(QStringLiteral("CloudAccounts"));
    if (n > kMaxCloudAccounts) {
        svcLog(3, "svc/site_settings", __LINE__,
               QStringLiteral("CloudAccounts/size %1 is over %2; the first %2 are read")
                   .arg(n)
                   .arg(kMaxCloudAccounts));
        n = kMaxCloudAccounts;
    }
    for (int i = 0; i < n; ++i) {
        s.setArrayIndex(i);
        SimCloudAccount a;
        a.user = s.value(QStringLiteral("User")).toString().trimmed().toStdString();
        a.area = s.value(QStringLiteral("Area"), 1).toInt();
        a.passwordHash = s.value(QStringLiteral("PasswordHash")).toString().toStdString();
        const QStringList devs = s.value(QStringLiteral("Devices"))
                                     .toString()
                                     .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // Fields after the id may be left off and take the fallbacks given to value: D1|Door|0
        // gives online 0, user admin and kind 36869, and D1 alone is also named D1. A text field
        // that is there but empty stays empty, as value falls back only past the end of the list.
        // Devices over the limit are dropped without a log line.
        for (const QString& dv : devs.mid(0, kMaxCloudListItems)) {
            const QStringList f = dv.split(QLatin1Char('|'));
            if (f.isEmpty() || f[0].trimmed().isEmpty())
                continue;
            SimCloudDevice cd;
            cd.id = f[0].trimmed().toStdString();
            cd.name = f.value(1, f[0]).trimmed().toStdString();
            cd.online = f.value(2, QStringLiteral("1")).toInt();
            cd.user = f.value(3, QStringLiteral("admin")).trimmed().toStdString();
            cd.kind = f.value(4, QStringLiteral("36869")).toInt();
            a.devices.push_back(cd);
        }
        const QStringList shares = s.value(QStringLiteral("Shares"))
                                       .toString()
                                       .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString& sh : shares.mid(0, kMaxCloudListItems)) {
            const QStringList f = sh.split(QLatin1Char('|'));
            if (f.size() < 3 || f[0].trimmed().isEmpty() || f[1].trimmed().isEmpty())
                continue;
            SimCloudShare cs;
            cs.serial = f[0].trimmed().toStdString();
            cs.toUser = f[1].trimmed().toStdString();
            cs.permission = f[2].trimmed().toStdString();
            bool ok = false;
            const int days = f.value(3).toInt(&ok);
            // A missing, unreadable or out-of-range number of days keeps the value SimCloudShare
            // starts with. The sharing itself is kept, so D1|bob|View|0 is still read.
            cs.days = ok && days > 0 && days <= 3650 ? days : cs.days;
            a.shares.push_back(cs);
        }
        // An account without a user name is left out here, after its entry was read, so positions
        // in cloudAccounts need not match the numbers in the file.
        if (!a.user.empty())
            d.cloudAccounts.push_back(a);
    }
    s.endArray();

    s.beginGroup(QStringLiteral("Cloud"));
    // The presence of the key decides: once it is there, its list replaces the built-in codes even
    // when it is empty, so an operator can take all codes away. Without the key the built-in ones
    // stay.
    if (s.contains(QStringLiteral("RegisterCodes"))) {
        d.cloudRegisterCodes.clear();
        const QStringList codes = s.value(QStringLiteral("RegisterCodes"))
                                      .toString()
                                      .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString& c : codes) {
            const QStringList f = c.split(QLatin1Char('|'));
            if (f[0].trimmed().isEmpty())
                continue;
            SimCloudRegisterCode rc;
            rc.code = f[0].trimmed().toStdString();
            rc.model = f.value(1, QStringLiteral("HN-B4A")).trimmed().toStdString();
            // Anything but 36869, a missing or unreadable field included, becomes 36868. Channels
            // are moved to the nearest bound, not replaced by a default as in boundedInt: 100
            // gives 64, and 0 or a text that is no number gives 1.
            rc.kind = f.value(2).toInt() == 36869 ? 36869 : 36868;
            rc.channels = qBound(1, f.value(3, QStringLiteral("1")).toInt(), 64);
            d.cloudRegisterCodes.push_back(rc);
        }
    }
    d.cloudPermissions = s.value(QStringLiteral("Permissions"),
                                 QString::fromStdString(d.cloudPermissions))
                             .toString()
                             .toStdString();
    d.cloudRegisterUrl = s.value(QStringLiteral("RegisterUrl"),
                                 QString::fromStdString(d.cloudRegisterUrl))
                             .toString()
                             .trimmed()
                             .toStdString();
    d.cloudForgotUrl = s.value(QStringLiteral("ForgotPasswordUrl"),
                               QString::fromStdString(d.cloudForgotUrl))
                           .toString()
                           .trimmed()
                           .toStdString();
    s.endGroup();

    s.beginGroup(QStringLiteral("Discovery"));
    d.discoveryCameras = boundedInt(s, QStringLiteral("Cameras"), d.discoveryCameras, 0, 80);
    d.discoveryRecorders = boundedInt(s, QStringLiteral("Recorders"), d.discoveryRecorders, 0, 19);
    d.discoveryDecoders = boundedInt(s, QStringLiteral("Decoders"), d.discoveryDecoders, 0, 19);
    d.discoveryAccess = boundedInt(s, QStringLiteral("AccessDevices"), d.discoveryAccess, 0, 19);
    d.discoveryGb28181 = boundedInt(s, QStringLiteral("Gb28181Devices"), 0, 0, 99);
    const QString discoveryUser = s.value(QStringLiteral("User")).toString().trimmed();
    if (!discoveryUser.isEmpty())
        d.discoveryUser = discoveryUser.toStdString();
    // Empty when the file has no hash, for instance after completeDiscovery left the file as it
    // was. verifyPassword refuses an empty hash, so no password passes that check then.
    d.discoveryPasswordHash = s.value(QStringLiteral("PasswordHash")).toString().toStdString();
    for (const QString& a : s.value(QStringLiteral("BoundElsewhere"))
                                .toString()
                                .split(QLatin1Char(','), Qt::SkipEmptyParts))
        d.boundElsewhere.insert(a.trimmed().toStdString());
    s.endGroup();
    // Has to come after the counts are read and before a lookup by address: discoverableAt
    // searches this list and does not build it.
    d.discoverable = makeDiscoverable(d);

    s.beginGroup(QStringLiteral("Onvif"));
    // Compared after trimming and in lower case, so Network and network mean the same. An unknown
    // word is logged and, like off, leaves onvifReach as it was constructed.
    const QString reach =
        s.value(QStringLiteral("Discovery"), QStringLiteral("off")).toString().trimmed().toLower();
    if (reach == QLatin1String("loopback"))
        d.onvifReach = SiteSettings::OnvifReach::Loopback;
    else if (reach == QLatin1String("network"))
        d.onvifReach = SiteSettings::OnvifReach::Network;
    else if (reach != QLatin1String("off"))
        svcLog(3, "svc/site_settings", __LINE__,
               QStringLiteral("Invalid value of Onvif/Discovery, using off"));
    d.onvifCheckSeconds = boundedInt(s, QStringLiteral("CheckSeconds"), d.onvifCheckSeconds, 1,
                                     3600);
    d.onvifTimeoutMs = boundedInt(s, QStringLiteral("TimeoutMs"), d.onvifTimeoutMs, 100, 60000);
    d.onvifProbeWaitMs = boundedInt(s, QStringLiteral("ProbeWaitMs"), d.onvifProbeWaitMs, 100,
                                    30000);
    s.endGroup();

    s.beginGroup(QStringLiteral("Upgrade"));
    d.upgradeOffered = boundedInt(s, QStringLiteral("Offered"), 0, 0, 1);
    d.upgradeVersion = s.value(QStringLiteral("Version")).toString().toStdString();
    d.upgradePackage = s.value(QStringLiteral("Package")).toString();
    // Trimmed and put in lower case, so that a checksum pasted in capitals or with a blank at its
    // end takes the same form as any other.
    d.upgradeChecksum =
        s.value(QStringLiteral("Checksum")).toString().trimmed().toLower().toStdString();
    d.upgradeChangeLog = s.value(QStringLiteral("ChangeLog")).toString().toStdString();
    d.upgradeReleaseTime = s.value(QStringLiteral("ReleaseTime")).toString().toStdString();
    s.endGroup();
    return d;
}

} // namespace svc
