// Numbered configuration records: one registry of ids and their types; a
// record joins by one entry. Records are stored as JSON, secrets encrypted.

#include "svc_config.h"

#include "alarm_hooks.h"
#include "config_hooks.h"

#include "base/log.h"
#include "base/private_files.h"
#include "common_util.h"
#include "core/core.h"
#include "core/secrets.h"
#include "oplog.h"
#include "store/record_codec.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "time_sync.h"
#include "user_accounts.h"

#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>

#include <climits>
#include <functional>
#include <map>
#include <set>

#include <sqlite3.h>

namespace svc {
namespace {

struct JsonOut
{
    QJsonObject obj;
    int rc = 0; // the first secret that could not be stored
    void operator()(const char* n, int& v, int = Plain) { obj[QLatin1String(n)] = v; }
    void operator()(const char* n, unsigned int& v, int = Plain)
    {
        obj[QLatin1String(n)] = qint64(v);
    }
    void operator()(const char* n, std::string& v, int flags = Plain)
    {
        QString q = QString::fromStdString(v);
        (*this)(n, q, flags);
    }
    void operator()(const char* n, QString& v, int flags = Plain)
    {
        if (!(flags & Secret)) {
            obj[QLatin1String(n)] = v;
            return;
        }
        QString stored;
        if (const int err = encryptSecret(v, stored)) {
            if (!rc)
                rc = err;
            return;
        }
        obj[QLatin1String(n)] = stored;
    }
    void operator()(const char* n, std::array<int, 15>& v, int = Plain)
    {
        QJsonArray a;
        for (int x : v)
            a.append(x);
        obj[QLatin1String(n)] = a;
    }
};

struct JsonIn
{
    const QJsonObject& obj;
    QStringList unreadable; // secrets the installation's key does not open
    void operator()(const char* n, int& v, int = Plain)
    {
        const QJsonValue j = obj.value(QLatin1String(n));
        if (j.isDouble())
            v = j.toInt(v);
    }
    void operator()(const char* n, unsigned int& v, int = Plain)
    {
        const QJsonValue j = obj.value(QLatin1String(n));
        // A figure beyond the type (a damaged or hand-edited store) keeps the
        // default rather than wrapping round to some other figure.
        if (j.isDouble() && j.toDouble() >= 0 && j.toDouble() <= UINT_MAX)
            v = static_cast<unsigned int>(j.toDouble());
    }
    void operator()(const char* n, std::string& v, int flags = Plain)
    {
        QString q = QString::fromStdString(v);
        (*this)(n, q, flags);
        v = q.toStdString();
    }
    void operator()(const char* n, QString& v, int flags = Plain)
    {
        const QJsonValue j = obj.value(QLatin1String(n));
        if (!j.isString())
            return;
        if (!(flags & Secret)) {
            v = j.toString();
        } else if (!decryptSecret(j.toString(), v)) {
            v.clear();
            unreadable << QLatin1String(n);
        }
    }
    void operator()(const char* n, std::array<int, 15>& v, int = Plain)
    {
        const QJsonArray a = obj.value(QLatin1String(n)).toArray();
        for (int i = 0; i < int(v.size()) && i < a.size(); ++i)
            if (a[i].isDouble())
                v[size_t(i)] = a[i].toInt(v[size_t(i)]);
    }
};

template<class T> int encode(T& r, QByteArray& data)
{
    JsonOut out;
    visitRecord(out, r);
    if (out.rc)
        return out.rc;
    data = QJsonDocument(out.obj).toJson(QJsonDocument::Compact);
    return 0;
}

// The stored text of a record as a JSON object; a text that is not one reads
// as no fields (the defaults), which an operator should hear of.
QJsonObject parseRecord(int id, const QByteArray& data)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        svcLog(3, "svc/config", __LINE__,
               QStringLiteral("Stored configuration record %1 cannot be read (%2); its defaults "
                              "apply")
                   .arg(id)
                   .arg(error.error != QJsonParseError::NoError ? error.errorString()
                                                                : QStringLiteral("not an object")));
        return QJsonObject();
    }
    return doc.object();
}

// 0, or IO_FAILED when a secret of the record no longer opens with the
// installation's key (it reads as empty; the other fields are filled).
template<class T> int decode(int id, const QByteArray& data, T& r)
{
    const QJsonObject obj = parseRecord(id, data);
    JsonIn in{obj, {}};
    visitRecord(in, r);
    if (in.unreadable.isEmpty())
        return 0;
    svcLog(4, "svc/config", __LINE__,
           QStringLiteral("Configuration record %1: the stored %2 cannot be read with the "
                          "installation's key")
               .arg(id)
               .arg(in.unreadable.join(QStringLiteral(", "))));
    return SvcErr::IO_FAILED;
}

int loadRaw(int id, QByteArray& data, bool& found)
{
    found = false;
    return core().store().read([&](sqlite3* db) {
        Statement st(db, "SELECT data FROM config WHERE id = ?");
        st.bind(1, id);
        if (st.next()) {
            data = QByteArray::fromStdString(st.text(0));
            found = true;
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
}

int saveRaw(int id, const QByteArray& data)
{
    return core().store().write([&](sqlite3* db) {
        Statement st(db, "INSERT INTO config(id, data) VALUES(?, ?) "
                         "ON CONFLICT(id) DO UPDATE SET data = excluded.data");
        st.bind(1, id).bind(2, data.toStdString());
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}

int eraseRaw(int id)
{
    return core().store().write([&](sqlite3* db) {
        Statement st(db, "DELETE FROM config WHERE id = ?");
        st.bind(1, id);
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}

// ---- installation customisation (900) and skins (1101) -------------------

QString customizationPath()
{
    return CCommonUtil::GetModulePath() + QStringLiteral("res/customization.ini");
}

CCustomizedInfo loadCustomizedInfo()
{
    CCustomizedInfo info;
    info.languages = {{"Chs", "简体中文"}, {"Eng", "English"}};
    const QString path = customizationPath();
    if (!svc::usableIniFile(path))
        return info;
    QSettings s(path, QSettings::IniFormat);
    s.setIniCodec("UTF-8");
    s.beginGroup(QStringLiteral("Product"));
    auto str = [&](const char* key, std::string& field) {
        if (s.contains(QLatin1String(key)))
            field = s.value(QLatin1String(key)).toString().toStdString();
    };
    auto num = [&](const char* key, int& field) {
        bool ok = false;
        const int v = s.value(QLatin1String(key)).toInt(&ok);
        if (ok)
            field = v;
    };
    str("ProductName", info.productName);
    str("WebAddress", info.webAddress);
    str("WebLinkText", info.webLinkText);
    str("ClientVersionText", info.clientVersionText);
    str("LanguageCode", info.languageCode);
    str("AreaRestriction", info.areaRestriction);
    num("UpdateCheck", info.updateCheck);
    num("ConfigWizard", info.configWizard);
    num("LicenceEntry", info.licenceEntry);
    num("MobileApp", info.mobileApp);
    num("AddDeviceGuide", info.addDeviceGuide);
    num("PaneRecordFlag", info.paneRecordFlag);
    num("CloudDevices", info.cloudDevices);
    num("NetworkKeyboard", info.networkKeyboard);
    str("DomainServiceCaption", info.domainServiceCaption);
    str("SmartEncodingName", info.smartEncodingName);
    s.endGroup();
    s.beginGroup(QStringLiteral("Languages"));
    const QStringList codes = s.childKeys();
    if (!codes.isEmpty()) {
        info.languages.clear();
        for (const QString& c : codes)
            info.languages[c.toStdString()] = s.value(c).toString().toStdString();
    }
    s.endGroup();
    return info;
}

// Colours of a skin when the customisation file does not give them.
const std::map<std::string, std::string>& defaultColors(int skin)
{
    static const std::map<std::string, std::string> white = {
        {"CustomColor1", "FFFFFF"}, {"CustomColor2", "3D8BFF"}, {"CustomColor3", "1677FF"},
        {"CustomColor4", "1E6FE8"}, {"CustomColor5", "233756"}, {"CustomColor6", "1E6FE8"}};
    static const std::map<std::string, std::string> black = {
        {"CustomColor1", "FFFFFF"}, {"CustomColor2", "2F80ED"}, {"CustomColor3", "3D8BFF"},
        {"CustomColor4", "1F6FD6"}, {"CustomColor5", "16191D"}, {"CustomColor6", "3D8BFF"}};
    return skin == 1 ? black : white;
}

CCustomMainColor deriveMainColor(int skin)
{
    CCustomMainColor c;
    c.skinName = skin == 1 ? "Black" : "White";
    c.styleSheetFile = skin == 1 ? QStringLiteral("style_black.qss")
                                 : QStringLiteral("style_white.qss");
    c.colorKeys = defaultColors(skin);
    static const char* moduleDefaults[] = {"#4F8EF7,#3A78E0,#2C63C4,#FFFFFF"};
    for (int i = 0; i < 25; ++i)
        c.moduleColors["ModuleColor" + std::to_string(i)] = moduleDefaults[0];
    const QString path = customizationPath();
    if (svc::usableIniFile(path)) {
        QSettings s(path, QSettings::IniFormat);
        s.beginGroup(QString::fromStdString(c.skinName));
        const QStringList keys = s.childKeys();
        for (const QString& k : keys) {
            const std::string key = k.toStdString();
            const std::string value =
                s.value(k).toStringList().join(QLatin1Char(',')).toStdString();
            if (key.rfind("CustomColor", 0) == 0)
                c.colorKeys[key] = value;
            else if (key.rfind("ModuleColor", 0) == 0)
                c.moduleColors[key] = value;
        }
        s.endGroup();
    }
    return c;
}

// ---- registry -------------------------------------------------------------

struct RecordEntry
{
    bool readOnly = false;
    std::function<int(void*)> get;
    std::function<int(void*)> set;
    std::function<int()> reset;
    // Whether a record to set is the one in force already (defaults
    // included); false when that cannot be told.
    std::function<bool(void*)> same;
};

// The defaults, then the stored fields over them. 0, a store code, or
// IO_FAILED when a stored secret no longer opens (the rest is filled); the
// record keeps its defaults when nothing is stored or it cannot be read.
template<class T> int loadRecord(int id, T& r)
{
    QByteArray data;
    bool found = false;
    const int rc = loadRaw(id, data, found);
    if (rc != 0)
        return rc;
    return found ? decode(id, data, r) : 0;
}

template<class T>
RecordEntry structEntry(int id, std::function<bool(const T&)> valid = nullptr,
                        std::function<void(const T& before, const T& after)> changed = nullptr)
{
    RecordEntry e;
    e.get = [id](void* p) {
        T r; // defaults, then the stored fields over them
        const int rc = loadRecord(id, r);
        if (rc != 0 && rc != SvcErr::IO_FAILED)
            return rc;
        // A secret the key no longer opens reads as empty; the other fields are good.
        *static_cast<T*>(p) = r;
        return rc;
    };
    e.set = [id, valid, changed](void* p) {
        T& r = *static_cast<T*>(p);
        if (valid && !valid(r))
            return int(SvcErr::INVALID_PARAM);
        T before;
        if (changed)
            loadRecord(id, before);
        QByteArray encoded;
        if (const int rc = encode(r, encoded))
            return rc;
        const int rc = saveRaw(id, encoded);
        if (rc == 0 && changed)
            changed(before, r);
        return rc;
    };
    e.same = [id](void* p) {
        T before;
        if (loadRecord(id, before) != 0)
            return false;
        T after = *static_cast<T*>(p);
        QByteArray a;
        QByteArray b;
        return encode(before, a) == 0 && encode(after, b) == 0 && a == b;
    };
    e.reset = [id, changed]() {
        T before;
        if (changed)
            loadRecord(id, before);
        const int rc = eraseRaw(id);
        if (rc == 0 && changed)
            changed(before, T());
        return rc;
    };
    return e;
}

template<class V>
RecordEntry valueEntry(int id, std::function<V()> def, std::function<bool(const V&)> valid)
{
    RecordEntry e;
    e.get = [id, def](void* p) {
        QByteArray data;
        bool found = false;
        const int rc = loadRaw(id, data, found);
        if (rc != 0)
            return rc;
        V v = def();
        if (found) {
            const QJsonValue j = parseRecord(id, data).value(QLatin1String("value"));
            if constexpr (std::is_same_v<V, int>) {
                if (j.isDouble())
                    v = j.toInt();
            } else {
                if (j.isString())
                    v = j.toString().toStdString();
            }
        }
        *static_cast<V*>(p) = v;
        return 0;
    };
    e.set = [id, valid](void* p) {
        const V& v = *static_cast<V*>(p);
        if (valid && !valid(v))
            return int(SvcErr::INVALID_PARAM);
        QJsonObject obj;
        if constexpr (std::is_same_v<V, int>)
            obj[QLatin1String("value")] = v;
        else
            obj[QLatin1String("value")] = QString::fromStdString(v);
        return saveRaw(id, QJsonDocument(obj).toJson(QJsonDocument::Compact));
    };
    e.reset = [id]() { return eraseRaw(id); };
    e.same = [e](void* p) {
        V current;
        return e.get(&current) == 0 && current == *static_cast<V*>(p);
    };
    return e;
}

const std::map<int, RecordEntry>& registry()
{
    static const std::map<int, RecordEntry> reg = [] {
        std::map<int, RecordEntry> m;
        m[SysConfigId::VIDEO] = structEntry<CVideoParam>(SysConfigId::VIDEO);
        m[SysConfigId::AUDIO] = structEntry<CAudioParam>(SysConfigId::AUDIO);
        m[SysConfigId::SNAPSHOT] = structEntry<CSnapshotParam>(SysConfigId::SNAPSHOT);
        m[SysConfigId::RECORD] = structEntry<CRecordParam>(SysConfigId::RECORD);
        m[SysConfigId::STARTUP] = structEntry<CStartupParam>(SysConfigId::STARTUP);
        m[SysConfigId::LOG] = structEntry<CLogParam>(
            SysConfigId::LOG,
            [](const CLogParam& r) {
                return r.operationLogRetention >= 0 && r.operationLogRetention <= 3
                       && r.alarmLogRetention >= 0 && r.alarmLogRetention <= 3;
            },
            [](const CLogParam& before, const CLogParam& after) {
                // A shorter alarm retention takes effect at once.
                if (before.alarmLogRetention != after.alarmLogRetention)
                    pruneAlarmsIn(core());
            });
        m[SysConfigId::ALARM] = structEntry<CAlarmParam>(
            SysConfigId::ALARM, nullptr, [](const CAlarmParam& before, const CAlarmParam& after) {
                if (before.soundEnabled != after.soundEnabled)
                    core().notifyAlarmSound(after.soundEnabled);
            });
        m[SysConfigId::SERVICE] = structEntry<CServiceParam>(
            SysConfigId::SERVICE,
            [](const CServiceParam& r) {
                static const std::set<int> allowed = {5, 15, 30, 60, 120, 240, 480, 720, 1440};
                return allowed.count(r.syncIntervalMin) > 0;
            },
            [](const CServiceParam&, const CServiceParam&) { timeSyncSettingsChanged(); });
        m[SysConfigId::EMAIL] = structEntry<CEmailParam>(SysConfigId::EMAIL);
        m[SysConfigId::PREVENTION] = structEntry<CPreventionParam>(
            SysConfigId::PREVENTION,
            [](const CPreventionParam& r) {
                return r.temperatureUnit == 0 || r.temperatureUnit == 1;
            },
            [](const CPreventionParam& before, const CPreventionParam& after) {
                if (before.temperatureUnit != after.temperatureUnit)
                    core().bus().post(CEventBean(SvcEvent::TEMPERATURE_UNIT, 0,
                                                 after.temperatureUnit != 0 ? 1 : 0, 0));
            });
        m[SysConfigId::ATTRIBUTE] = structEntry<CAttributeParam>(SysConfigId::ATTRIBUTE);
        m[SysConfigId::WALL] = structEntry<CWallParam>(SysConfigId::WALL);
        m[SysConfigId::LANGUAGE] = valueEntry<std::string>(
            SysConfigId::LANGUAGE, [] { return loadCustomizedInfo().languageCode; },
            // Only the languages the installation ships: the code names the
            // translation file the client loads.
            [](const std::string& v) {
                static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,16}$"));
                return plain.match(QString::fromStdString(v)).hasMatch()
                       && loadCustomizedInfo().languages.count(v) > 0;
            });
        m[SysConfigId::SKIN] = valueEntry<int>(
            SysConfigId::SKIN, [] { return 0; }, [](const int& v) { return v == 0 || v == 1; });

        RecordEntry customized;
        customized.readOnly = true;
        customized.get = [](void* p) {
            *static_cast<CCustomizedInfo*>(p) = loadCustomizedInfo();
            return 0;
        };
        m[SysConfigId::CUSTOMIZED] = customized;

        RecordEntry mainColor;
        mainColor.readOnly = true;
        mainColor.get = [](void* p) {
            // Without the stored skin (a store that did not open) the record
            // is still the default skin's, colours included, so that a client
            // showing why it cannot start still has whole style texts; the
            // read's failure is returned all the same.
            int skin = 0;
            const int rc = registry().at(SysConfigId::SKIN).get(&skin);
            *static_cast<CCustomMainColor*>(p) = deriveMainColor(rc == 0 ? skin : 0);
            return rc;
        };
        m[SysConfigId::MAIN_COLOR] = mainColor;
        return m;
    }();
    return reg;
}

const RecordEntry* findEntry(int id)
{
    const auto& reg = registry();
    auto it = reg.find(id);
    if (it == reg.end()) {
        svcLog(3, "svc/config", __LINE__,
               QStringLiteral("Unknown configuration record %1").arg(id));
        return nullptr;
    }
    return &it->second;
}

} // namespace
} // namespace svc

namespace svc {

int readSysConfig(int id, void* record)
{
    const RecordEntry* e = findEntry(id);
    if (!e || !record)
        return e ? SvcErr::INVALID_PARAM : SvcErr::NOT_FOUND;
    return e->get(record);
}

namespace {

// Records that pages other than the system configuration keep their own
// choices in (folders, alarm sound, skin, the login's choices): any operator
// writes them. The language and the skin are looks that the login dialog
// already wears, before anybody is logged in; they hold no secret.
int requireRightToSet(int id)
{
    switch (id) {
    case SysConfigId::LANGUAGE:
    case SysConfigId::SKIN: return 0;
    case SysConfigId::SNAPSHOT:
    case SysConfigId::RECORD:
    case SysConfigId::ALARM:
    case SysConfigId::STARTUP: return requireSession();
    default: return requireRight(SvcRight::SYSTEM_CONFIG);
    }
}

// The saved login passwords serve the login dialog, before anybody is logged
// in; once a session is open no page needs them. The mail server's password
// goes only to the page that edits it.
void withholdSecrets(int id, void* record)
{
    if (id == SysConfigId::STARTUP && core().session().isLoggedIn()) {
        auto* r = static_cast<CStartupParam*>(record);
        r->password.clear();
        r->cloudPassword.clear();
        r->osPassword.clear();
    } else if (id == SysConfigId::EMAIL && requireRight(SvcRight::SYSTEM_CONFIG) != 0) {
        static_cast<CEmailParam*>(record)->password.clear();
    }
}

// A page that read the login record while logged in got it without its
// passwords and writes it back so. A stored password stays only for the
// same user, and the saved login password only for the logged-in user's own
// name: nobody keeps another account's saved password under new choices
// (such as "Auto Login").
void keepWithheldSecrets(CStartupParam& r)
{
    CStartupParam stored;
    if (readSysConfig(SysConfigId::STARTUP, &stored) != 0)
        return;
    const bool keepsLogin = r.autoLogin != 0 || r.savePassword != 0;
    if (r.password.empty() && keepsLogin && r.user == stored.user && r.user == sessionUserName())
        r.password = stored.password;
    if (r.cloudPassword.empty() && keepsLogin && r.cloudUser == stored.cloudUser)
        r.cloudPassword = stored.cloudPassword;
    if (r.osPassword.empty() && r.osUser == stored.osUser)
        r.osPassword = stored.osPassword;
}

} // namespace
} // namespace svc

int SvcConfig::GetSysConfig(int id, void* record) const
{
    const int rc = svc::readSysConfig(id, record);
    if (rc != SvcErr::NOT_FOUND && rc != SvcErr::INVALID_PARAM)
        svc::withholdSecrets(id, record);
    return rc;
}

int SvcConfig::SetSysConfig(int id, void* record)
{
    const svc::RecordEntry* e = svc::findEntry(id);
    if (!e || !record)
        return e ? SvcErr::INVALID_PARAM : SvcErr::NOT_FOUND;
    if (e->readOnly)
        return SvcErr::NOT_SUPPORTED;
    if (const int rc = svc::requireRightToSet(id))
        return rc;
    // A write that leaves the record as it was (a page saving a choice that
    // did not change, a download remembering its usual speed) is no change
    // of the configuration to log.
    const bool same = e->same && e->same(record);
    int rc = 0;
    if (id == SysConfigId::STARTUP && svc::core().session().isLoggedIn()) {
        CStartupParam r = *static_cast<CStartupParam*>(record);
        svc::keepWithheldSecrets(r);
        rc = e->set(&r);
    } else {
        rc = e->set(record);
    }
    if (rc != 0 || !same)
        svc::logConfigChange(id, rc);
    return rc;
}

int SvcConfig::ResetSysConfig(int id)
{
    const svc::RecordEntry* e = svc::findEntry(id);
    if (!e)
        return SvcErr::NOT_FOUND;
    if (e->readOnly)
        return SvcErr::NOT_SUPPORTED;
    if (const int rc = svc::requireRight(SvcRight::SYSTEM_CONFIG))
        return rc;
    const int rc = e->reset();
    svc::logConfigChange(id, rc);
    return rc;
}
