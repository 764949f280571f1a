// Alarm plans and their rules in the store: each plan a row, each rule a row
// with its action lists as one JSON object, written in one transaction.

#include "svc_alarm_plans.h"

#include "alarm_plan_rules.h"
#include "core/core.h"
#include "core/parsed_texts.h"
#include "service_manager.h"
#include "store/batch_delete.h"
#include "store/store.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "user_accounts.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <sqlite3.h>

#include <map>
#include <memory>
#include <set>
#include <tuple>

using namespace svc;

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

std::string s(const QJsonValue& v)
{
    return v.toString().toStdString();
}

long long i64(const QJsonValue& v)
{
    // Ids travel as text: a double would lose the upper bits of 64-bit ids.
    return v.toString().toLongLong();
}

QJsonValue j64(long long v)
{
    return QString::number(v);
}

QJsonObject base(const CLinkActBean& b)
{
    QJsonObject o;
    o[QStringLiteral("a")] = j64(b.idA);
    o[QStringLiteral("b")] = j64(b.idB);
    o[QStringLiteral("c")] = j64(b.idC);
    o[QStringLiteral("code")] = b.code;
    o[QStringLiteral("text")] = q(b.text);
    return o;
}

void readBase(const QJsonObject& o, CLinkActBean& b)
{
    b.idA = i64(o[QStringLiteral("a")]);
    b.idB = i64(o[QStringLiteral("b")]);
    b.idC = i64(o[QStringLiteral("c")]);
    b.code = o[QStringLiteral("code")].toInt();
    b.text = s(o[QStringLiteral("text")]);
}

std::string encodeActions(const CAlarmLinkRule& r)
{
    QJsonObject out;
    QJsonArray wall, preset, live, output, tvwall, kv, store, text;
    for (const CLinkWallBean& w : r.wallList)
        wall.append(
            QJsonObject{{QStringLiteral("task"), w.taskId}, {QStringLiteral("time"), w.playTime}});
    for (const CLinkPresetBean& p : r.presetList) {
        QJsonObject o = base(p);
        o[QStringLiteral("chn")] = j64(p.channelId);
        o[QStringLiteral("no")] = p.presetNo;
        o[QStringLiteral("name")] = q(p.presetText);
        preset.append(o);
    }
    for (const CLinkLiveBean& l : r.liveList) {
        QJsonObject o = base(l);
        o[QStringLiteral("chn")] = j64(l.channelId);
        o[QStringLiteral("time")] = l.playTime;
        live.append(o);
    }
    for (const CLinkSwitchBean& w : r.outputList) {
        QJsonObject o = base(w);
        o[QStringLiteral("chn")] = j64(w.channelId);
        o[QStringLiteral("value")] = w.outputValue;
        o[QStringLiteral("name")] = q(w.outputText);
        output.append(o);
    }
    for (const CLinkTvwallBean& t : r.tvwallList) {
        QJsonObject o = base(t);
        o[QStringLiteral("value")] = j64(t.value);
        tvwall.append(o);
    }
    for (const CLinkKVTvwallBean& t : r.kvTvwallList) {
        QJsonObject o = base(t);
        o[QStringLiteral("first")] = j64(t.first);
        o[QStringLiteral("second")] = j64(t.second);
        o[QStringLiteral("third")] = t.third;
        kv.append(o);
    }
    for (const CLinkStoreBean& t : r.storeList)
        store.append(base(t));
    for (const std::string& t : r.textList)
        text.append(q(t));
    out[QStringLiteral("wall")] = wall;
    out[QStringLiteral("preset")] = preset;
    out[QStringLiteral("live")] = live;
    out[QStringLiteral("output")] = output;
    out[QStringLiteral("tvwall")] = tvwall;
    out[QStringLiteral("kvtvwall")] = kv;
    out[QStringLiteral("store")] = store;
    out[QStringLiteral("text")] = text;
    return QJsonDocument(out).toJson(QJsonDocument::Compact).toStdString();
}

void decodeActions(const std::string& json, CAlarmLinkRule& r)
{
    const QJsonObject in = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    for (const QJsonValue& v : in[QStringLiteral("wall")].toArray()) {
        CLinkWallBean w;
        w.taskId = v[QStringLiteral("task")].toInt();
        w.playTime = v[QStringLiteral("time")].toInt();
        r.wallList.push_back(w);
    }
    for (const QJsonValue& v : in[QStringLiteral("preset")].toArray()) {
        CLinkPresetBean p;
        readBase(v.toObject(), p);
        p.channelId = i64(v[QStringLiteral("chn")]);
        p.presetNo = v[QStringLiteral("no")].toInt();
        p.presetText = s(v[QStringLiteral("name")]);
        r.presetList.push_back(p);
    }
    for (const QJsonValue& v : in[QStringLiteral("live")].toArray()) {
        CLinkLiveBean l;
        readBase(v.toObject(), l);
        l.channelId = i64(v[QStringLiteral("chn")]);
        l.playTime = v[QStringLiteral("time")].toInt();
        r.liveList.push_back(l);
    }
    for (const QJsonValue& v : in[QStringLiteral("output")].toArray()) {
        CLinkSwitchBean w;
        readBase(v.toObject(), w);
        w.channelId = i64(v[QStringLiteral("chn")]);
        w.outputValue = v[QStringLiteral("value")].toInt();
        w.outputText = s(v[QStringLiteral("name")]);
        r.outputList.push_back(w);
    }
    for (const QJsonValue& v : in[QStringLiteral("tvwall")].toArray()) {
        CLinkTvwallBean t;
        readBase(v.toObject(), t);
        t.value = i64(v[QStringLiteral("value")]);
        r.tvwallList.push_back(t);
    }
    for (const QJsonValue& v : in[QStringLiteral("kvtvwall")].toArray()) {
        CLinkKVTvwallBean t;
        readBase(v.toObject(), t);
        t.first = i64(v[QStringLiteral("first")]);
        t.second = i64(v[QStringLiteral("second")]);
        t.third = v[QStringLiteral("third")].toInt();
        r.kvTvwallList.push_back(t);
    }
    for (const QJsonValue& v : in[QStringLiteral("store")].toArray()) {
        CLinkStoreBean t;
        readBase(v.toObject(), t);
        r.storeList.push_back(t);
    }
    for (const QJsonValue& v : in[QStringLiteral("text")].toArray())
        r.textList.push_back(s(v));
}

// The actions of a rule's stored text, parsed once: every alarm reads the
// rules it sets off.
std::shared_ptr<const CAlarmLinkRule> keptActions(const std::string& json)
{
    static ParsedTexts<CAlarmLinkRule> kept(4096);
    return kept.get(json, [](const std::string& text) {
        CAlarmLinkRule actions;
        decodeActions(text, actions);
        return actions;
    });
}

// What a plan must be before it is stored: 0, INVALID_PARAM or RANGE_EXCEEDED.
int checkPlan(const CAlarmPlanBean& plan)
{
    const QString name = q(plan.name).trimmed();
    if (name.isEmpty() || name.size() > SvcAlarmPlans::kMaxNameChars)
        return SvcErr::INVALID_PARAM;
    if (q(plan.soundText).size() > SvcAlarmPlans::kMaxSoundChars
        || q(plan.remarks).size() > SvcAlarmPlans::kMaxSoundChars)
        return SvcErr::INVALID_PARAM;
    if ((plan.enabled != 0 && plan.enabled != 1)
        || (plan.soundEnabled != 0 && plan.soundEnabled != 1))
        return SvcErr::INVALID_PARAM;
    if (plan.templateId != -1) {
        CPlanTemplateInfo t;
        if (SvcAlarmPlans().TempGetInfo(plan.templateId, t) != 0)
            return SvcErr::INVALID_PARAM;
    }
    if (int(plan.rules.size()) > SvcAlarmPlans::kMaxSources)
        return SvcErr::RANGE_EXCEEDED;
    std::set<std::tuple<int, int, long long>> sources;
    size_t live = 0, presets = 0, outputs = 0;
    for (const CAlarmLinkRule& r : plan.rules) {
        if (!sources.insert({r.source.alarmType, r.source.subType, r.source.sourceId}).second)
            return SvcErr::INVALID_PARAM; // one rule per source
        const size_t perRule = SvcAlarmPlans::kMaxActionsPerRule;
        if (r.liveList.size() > perRule || r.presetList.size() > perRule
            || r.outputList.size() > perRule)
            return SvcErr::RANGE_EXCEEDED;
        for (const CLinkLiveBean& l : r.liveList)
            if (l.playTime < 1 || l.playTime > 86400)
                return SvcErr::INVALID_PARAM;
        live += r.liveList.size();
        presets += r.presetList.size();
        outputs += r.outputList.size();
    }
    const size_t perPlan = SvcAlarmPlans::kMaxActionsPerPlan;
    if (live > perPlan || presets > perPlan || outputs > perPlan)
        return SvcErr::RANGE_EXCEEDED;
    return 0;
}

int nameTaken(sqlite3* db, const std::string& name, long long except, bool& taken)
{
    Statement st(db, "SELECT 1 FROM alarm_plans WHERE name = ? AND id <> ?");
    st.bind(1, q(name).trimmed()).bind(2, except);
    taken = st.next();
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

// Replaces the plan's rules; a rule keeps its id when it was one of the
// plan's, any other gets a new one.
int writeRules(sqlite3* db, long long planId, std::list<CAlarmLinkRule>& rules)
{
    std::set<long long> own;
    {
        Statement st(db, "SELECT id FROM alarm_plan_rules WHERE plan_id = ?");
        st.bind(1, planId);
        while (st.next())
            own.insert(st.int64(0));
        if (st.failed())
            return SvcErr::DB_OPERATION_FAILED;
    }
    Statement del(db, "DELETE FROM alarm_plan_rules WHERE plan_id = ?");
    del.bind(1, planId);
    if (!del.exec())
        return SvcErr::DB_OPERATION_FAILED;
    Statement ins(db, "INSERT INTO alarm_plan_rules(id, plan_id, seq, alarm_type, sub_type, "
                      "source_id, actions) VALUES(?, ?, ?, ?, ?, ?, ?)");
    int seq = 0;
    for (CAlarmLinkRule& r : rules) {
        ins.reset();
        if (own.count(r.id))
            ins.bind(1, r.id);
        else
            ins.bindNull(1);
        ins.bind(2, planId)
            .bind(3, seq++)
            .bind(4, r.source.alarmType)
            .bind(5, r.source.subType)
            .bind(6, r.source.sourceId)
            .bind(7, encodeActions(r));
        if (!ins.exec())
            return SvcErr::DB_OPERATION_FAILED;
        r.id = sqlite3_last_insert_rowid(db);
    }
    return 0;
}

void announcePlans()
{
    core().bus().post(CEventBean(SvcEvent::ALARM_PLANS_CHANGED, 0, 0, 0));
}

} // namespace

namespace svc {

int matchingPlanRules(sqlite3* db, const CAlarmBean& alarm, const QDateTime& when,
                      std::list<CAlarmLinkRule>& rules, std::list<std::string>& sounds)
{
    const long long device = static_cast<long long>(
        static_cast<int>(static_cast<unsigned int>(alarm.sourceId)));
    Statement st(db, "SELECT r.id, r.actions, p.id, p.sound_enabled, p.sound_text, "
                     "p.template_id FROM alarm_plan_rules r JOIN alarm_plans p ON p.id = "
                     "r.plan_id WHERE p.enabled = 1 AND r.alarm_type = ? AND r.sub_type IN (0, ?) "
                     "AND r.source_id IN (?, ?) ORDER BY p.id, r.seq");
    st.bind(1, alarm.type).bind(2, alarm.subType).bind(3, alarm.sourceId).bind(4, device);
    Statement tmpl(db, "SELECT plan FROM plan_templates WHERE id = ?");
    // Plans share a few templates: each is read and judged once per alarm.
    std::map<long long, bool> covered;
    long long lastPlan = -1;
    while (st.next()) {
        const long long templateId = st.int64(5);
        auto known = covered.find(templateId);
        if (known == covered.end()) {
            tmpl.reset();
            tmpl.bind(1, templateId);
            const bool covers = tmpl.next() && templateCovers(tmpl.text(0), when);
            if (tmpl.failed())
                return SvcErr::DB_OPERATION_FAILED;
            known = covered.emplace(templateId, covers).first;
        }
        if (!known->second)
            continue;
        CAlarmLinkRule r = *keptActions(st.text(1));
        r.id = st.int64(0);
        r.source.alarmType = alarm.type;
        r.source.subType = alarm.subType;
        r.source.sourceId = alarm.sourceId;
        rules.push_back(r);
        const long long plan = st.int64(2);
        if (plan != lastPlan && st.int32(3) == 1 && !st.text(4).empty())
            sounds.push_back(st.text(4));
        lastPlan = plan;
    }
    return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
}

} // namespace svc

int SvcAlarmPlans::AlarmGetAllPlans(std::list<CAlarmPlanInfo>& plans)
{
    plans.clear();
    if (const int rc = requireSession())
        return rc;
    std::list<CAlarmPlanInfo> found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT id, name, template_id, enabled, sound_enabled, sound_text, "
                         "remarks FROM alarm_plans ORDER BY id");
        while (st.next()) {
            CAlarmPlanInfo p;
            p.id = st.int64(0);
            p.name = st.text(1);
            p.templateId = st.int64(2);
            p.enabled = st.int32(3);
            p.soundEnabled = st.int32(4);
            p.soundText = st.text(5);
            p.remarks = st.text(6);
            found.push_back(p);
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        plans.swap(found);
    return rc;
}

int SvcAlarmPlans::AlarmGetPlan(long long planId, CAlarmPlanBean& plan)
{
    if (const int rc = requireSession())
        return rc;
    CAlarmPlanBean found;
    const int rc = core().store().read([&](sqlite3* db) -> int {
        Statement st(db, "SELECT id, name, template_id, enabled, sound_enabled, sound_text, "
                         "remarks FROM alarm_plans WHERE id = ?");
        st.bind(1, planId);
        if (!st.next())
            return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        found.id = st.int64(0);
        found.name = st.text(1);
        found.templateId = st.int64(2);
        found.enabled = st.int32(3);
        found.soundEnabled = st.int32(4);
        found.soundText = st.text(5);
        found.remarks = st.text(6);
        Statement rules(db, "SELECT id, alarm_type, sub_type, source_id, actions FROM "
                            "alarm_plan_rules WHERE plan_id = ? ORDER BY seq");
        rules.bind(1, planId);
        while (rules.next()) {
            CAlarmLinkRule r;
            r.id = rules.int64(0);
            r.source.alarmType = rules.int32(1);
            r.source.subType = rules.int32(2);
            r.source.sourceId = rules.int64(3);
            decodeActions(rules.text(4), r);
            found.rules.push_back(r);
        }
        return rules.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        plan = found;
    return rc;
}

int SvcAlarmPlans::AlarmAddPlan(CAlarmPlanBean& plan)
{
    if (const int rc = requireRight(SvcRight::ALARM_CONFIG))
        return rc;
    if (const int rc = checkPlan(plan))
        return rc;
    CAlarmPlanBean stored = plan;
    stored.name = q(plan.name).trimmed().toStdString();
    const int rc = core().store().write([&](sqlite3* db) -> int {
        bool taken = false;
        if (const int r = nameTaken(db, stored.name, -1, taken))
            return r;
        if (taken)
            return SvcErr::NAME_EXISTS;
        Statement ins(db, "INSERT INTO alarm_plans(name, template_id, enabled, sound_enabled, "
                          "sound_text, remarks) VALUES(?, ?, ?, ?, ?, ?)");
        ins.bind(1, stored.name)
            .bind(2, stored.templateId)
            .bind(3, stored.enabled)
            .bind(4, stored.soundEnabled)
            .bind(5, stored.soundText)
            .bind(6, stored.remarks);
        if (!ins.exec())
            return SvcErr::DB_OPERATION_FAILED;
        stored.id = sqlite3_last_insert_rowid(db);
        return writeRules(db, stored.id, stored.rules);
    });
    if (rc != 0)
        return rc;
    plan = stored;
    announcePlans();
    return 0;
}

int SvcAlarmPlans::AlarmModifyPlan(long long planId, CAlarmPlanBean& plan)
{
    if (const int rc = requireRight(SvcRight::ALARM_CONFIG))
        return rc;
    if (const int rc = checkPlan(plan))
        return rc;
    CAlarmPlanBean stored = plan;
    stored.id = planId;
    stored.name = q(plan.name).trimmed().toStdString();
    const int rc = core().store().write([&](sqlite3* db) -> int {
        Statement exists(db, "SELECT 1 FROM alarm_plans WHERE id = ?");
        exists.bind(1, planId);
        if (!exists.next())
            return exists.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        bool taken = false;
        if (const int r = nameTaken(db, stored.name, planId, taken))
            return r;
        if (taken)
            return SvcErr::NAME_EXISTS;
        Statement up(db, "UPDATE alarm_plans SET name = ?, template_id = ?, enabled = ?, "
                         "sound_enabled = ?, sound_text = ?, remarks = ? WHERE id = ?");
        up.bind(1, stored.name)
            .bind(2, stored.templateId)
            .bind(3, stored.enabled)
            .bind(4, stored.soundEnabled)
            .bind(5, stored.soundText)
            .bind(6, stored.remarks)
            .bind(7, planId);
        if (!up.exec())
            return SvcErr::DB_OPERATION_FAILED;
        return writeRules(db, planId, stored.rules);
    });
    if (rc != 0)
        return rc;
    plan = stored;
    announcePlans();
    return 0;
}

int SvcAlarmPlans::AlarmDelPlan(std::list<CBatchTaskResult>& items)
{
    if (const int rc = requireRight(SvcRight::ALARM_CONFIG))
        return rc;
    if (items.empty())
        return SvcErr::INVALID_PARAM;
    bool any = false;
    if (const int rc = deleteBatchById(core().store(), "DELETE FROM alarm_plans WHERE id = ?",
                                       items, any))
        return rc;
    if (any)
        announcePlans();
    return 0;
}

int SvcAlarmPlans::AlarmEnablePlan(int enable, std::list<CBatchTaskResult>& items)
{
    if (const int rc = requireRight(SvcRight::ALARM_CONFIG))
        return rc;
    if (items.empty() || (enable != 0 && enable != 1))
        return SvcErr::INVALID_PARAM;
    std::list<CBatchTaskResult> answered = items;
    bool any = false;
    const int rc = core().store().write([&](sqlite3* db) -> int {
        Statement up(db, "UPDATE alarm_plans SET enabled = ? WHERE id = ?");
        for (CBatchTaskResult& item : answered) {
            up.reset();
            up.bind(1, enable).bind(2, item.lId);
            if (!up.exec())
                return int(SvcErr::DB_OPERATION_FAILED);
            item.nResult = sqlite3_changes(db) > 0 ? 0 : int(SvcErr::NOT_FOUND);
            any = any || item.nResult == 0;
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    items.swap(answered);
    if (any)
        announcePlans();
    return 0;
}

int SvcAlarmPlans::CheckAlarmNameExit(const CAlarmPlanInfo& info)
{
    if (const int rc = requireSession())
        return rc;
    // The wizard shows the code's text: it has to say why a name is refused.
    if (q(info.name).trimmed().isEmpty())
        return SvcErr::NAME_EMPTY;
    bool taken = false;
    if (const int rc = core().store().read(
            [&](sqlite3* db) { return nameTaken(db, info.name, info.id, taken); }))
        return rc;
    return taken ? int(SvcErr::NAME_EXISTS) : 0;
}

int SvcAlarmPlans::TemplateGetAll(std::list<CPlanTemplateInfo>& templates)
{
    templates.clear();
    CServiceManager* svc = CServiceManager::GetInstance();
    std::list<long long> ids;
    if (const int rc = svc->TempQueryElement(ids))
        return rc;
    std::list<CPlanTemplateInfo> found;
    for (long long id : ids) {
        CPlanTemplateInfo t;
        if (const int rc = TempGetInfo(id, t))
            return rc;
        found.push_back(t);
    }
    templates.swap(found);
    return 0;
}

int SvcAlarmPlans::TempGetInfo(long long templateId, CPlanTemplateInfo& info)
{
    CPlanTemplateBean t;
    if (const int rc = CServiceManager::GetInstance()->TempGetElement(templateId, t))
        return rc;
    info.id = t.id;
    info.name = t.name;
    info.description = t.plan.text;
    return 0;
}
