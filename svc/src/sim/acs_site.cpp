#include "sim/acs_site.h"
#include "base/thread_name.h"

#include "base/jpeg.h"
#include "base/log.h"
#include "core/core.h"
#include "core/site_settings.h"
#include "core/time_templates.h"
#include "svc_clock.h"
#include "svc_errors.h"
#include "svc_types.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace svc {
namespace {

const char* const kAcsDeptNames[] = {"Engineering", "Sales",    "Administration", "Logistics",
                                     "Finance",     "Security", "Production",     "Support"};

// Employees' names in the scripts the site's staff write them in.
const char* const kAcsEmployeeNames[] = {
    "Anna Berg",
    "Li Wei",
    "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD \xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2",
    "Marta Nowak",
    "\xE7\x8E\x8B\xE8\x8A\xB3",
    "Omar Haddad",
    "Sofia Rossi",
    "Jonas Weber",
    "Ayumi Sato",
    "Carlos Ruiz",
    "Eva Lindqvist",
    "Tomasz Kowal"};

constexpr int kAcsHistoryDays = 30;
constexpr int kAcsPhotoVariants = 8;

struct AcsDoor
{
    long long id;
    std::string name;
    std::string device;
};

std::vector<AcsDoor> onlineDoors(sqlite3* db)
{
    std::vector<AcsDoor> doors;
    Statement st(db, "SELECT c.id, c.name, d.name FROM channels c JOIN devices d ON d.id = "
                     "c.device_id WHERE c.type = 8 AND d.dev_class = 8 AND c.state IN (0, 5095, "
                     "5116) AND d.status IN (0, 5095, 5116) ORDER BY c.id");
    while (st.next())
        doors.push_back({st.int64(0), st.text(1), st.text(2)});
    return doors;
}

struct AcsPasser
{
    long long id = 0;
    int type = 2;
    std::string name;
    std::string number;
    std::string dept;
    std::string phone;
};

bool insertPassage(sqlite3* db, const QDateTime& when, const AcsDoor& door, int direction,
                   const AcsPasser& p)
{
    Statement st(db, "INSERT INTO acs_passages(time, day, door_id, door_name, dev_name, "
                     "direction, person_id, person_type, name, number, dept, phone) "
                     "VALUES(?,?,?,?,?,?,?,?,?,?,?,?)");
    st.bind(1, when.toSecsSinceEpoch())
        .bind(2, when.date().toString(QStringLiteral("yyyy-MM-dd")))
        .bind(3, door.id)
        .bind(4, door.name)
        .bind(5, door.device)
        .bind(6, direction)
        .bind(7, p.id)
        .bind(8, p.type)
        .bind(9, p.name)
        .bind(10, p.number)
        .bind(11, p.dept)
        .bind(12, p.phone);
    return st.exec();
}

std::vector<AcsPasser> employees(sqlite3* db)
{
    std::vector<AcsPasser> out;
    Statement st(db, "SELECT p.id, p.name, p.number, IFNULL(o.name, ''), p.phone FROM "
                     "acs_persons p LEFT JOIN orgs o ON o.id = p.dept_id WHERE p.kind = 1 "
                     "ORDER BY p.id");
    while (st.next()) {
        AcsPasser p;
        p.id = st.int64(0);
        p.type = 1;
        p.name = st.text(1);
        p.number = st.text(2);
        p.dept = st.text(3);
        p.phone = st.text(4);
        out.push_back(p);
    }
    return out;
}

bool workingDay(const QDate& d)
{
    return d.dayOfWeek() <= 5;
}

QByteArray drawPhoto(int variant, bool face)
{
    QImage img(120, 160, QImage::Format_RGB32);
    const QColor bg = QColor::fromHsv((variant * 47) % 360, face ? 40 : 90, face ? 230 : 150);
    img.fill(bg);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv((variant * 29 + 20) % 360, 120, 120));
    p.drawEllipse(QPointF(60, 62), 30, 36);             // head
    p.drawRoundedRect(QRectF(22, 104, 76, 70), 24, 24); // shoulders
    if (!face) {
        // A door camera sees the frame of the door around the person.
        p.setPen(QPen(QColor(60, 60, 60), 6));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(4, 4, 112, 152));
    }
    p.end();
    return jpegBytes(img, 85);
}

QByteArray cachedPhoto(long long id, bool face)
{
    static std::mutex mutex;
    static QByteArray drawn[2][kAcsPhotoVariants];
    const int variant = static_cast<int>(((id % kAcsPhotoVariants) + kAcsPhotoVariants)
                                         % kAcsPhotoVariants);
    std::lock_guard<std::mutex> lock(mutex);
    QByteArray& slot = drawn[face ? 1 : 0][variant];
    if (slot.isEmpty())
        slot = drawPhoto(variant, face);
    return slot;
}

// The direction of a person's next passage: out after an in the same day.
int nextDirection(sqlite3* db, long long personId, const QDate& day)
{
    Statement st(db, "SELECT direction FROM acs_passages WHERE person_id = ? AND day = ? "
                     "ORDER BY time DESC, id DESC LIMIT 1");
    st.bind(1, personId).bind(2, day.toString(QStringLiteral("yyyy-MM-dd")));
    return st.next() && st.int32(0) == 0 ? 1 : 0;
}

} // namespace

QByteArray passagePhoto(long long passageId)
{
    return cachedPhoto(passageId, false);
}

QByteArray enrolledPhoto(long long personId)
{
    return cachedPhoto(personId, true);
}

int seedAccessSite(sqlite3* db, const SiteSettings& s, const QDateTime& now)
{
    const std::string rootName = s.siteName.empty() ? std::string("Company") : s.siteName;
    Statement org(db, "INSERT INTO orgs(parent_id, type, name, sort) VALUES(?, ?, ?, ?)");
    org.bind(1, 0LL).bind(2, int(ORG_TYPE_DEPARTMENT)).bind(3, rootName).bind(4, 0);
    if (!org.exec())
        return SvcErr::DB_OPERATION_FAILED;
    const long long root = sqlite3_last_insert_rowid(db);
    std::vector<long long> depts;
    const int deptNames = int(sizeof(kAcsDeptNames) / sizeof(kAcsDeptNames[0]));
    for (int i = 0; i < s.departments; ++i) {
        std::string name = kAcsDeptNames[i % deptNames];
        if (i >= deptNames)
            name += " " + std::to_string(i / deptNames + 1);
        org.reset();
        org.bind(1, root).bind(2, int(ORG_TYPE_DEPARTMENT)).bind(3, name).bind(4, i);
        if (!org.exec())
            return SvcErr::DB_OPERATION_FAILED;
        depts.push_back(sqlite3_last_insert_rowid(db));
    }
    if (depts.empty())
        depts.push_back(root);

    Statement person(db, "INSERT INTO acs_persons(kind, name, number, dept_id, gender, id_type, "
                         "id_no, phone) VALUES(1, ?, ?, ?, ?, 0, ?, ?)");
    const int names = int(sizeof(kAcsEmployeeNames) / sizeof(kAcsEmployeeNames[0]));
    for (int i = 0; i < s.employees; ++i) {
        std::string name = kAcsEmployeeNames[i % names];
        if (i >= names)
            name += " " + std::to_string(i / names + 1);
        person.reset();
        person.bind(1, name)
            .bind(2, QStringLiteral("E%1").arg(i + 1, 4, 10, QLatin1Char('0')).toStdString())
            .bind(3, depts[static_cast<size_t>(i) % depts.size()])
            .bind(4, i % 2 ? 2 : 1)
            .bind(5, QStringLiteral("4401%1").arg(100000 + i).toStdString())
            .bind(6,
                  QStringLiteral("555-01%1").arg(i % 100, 2, 10, QLatin1Char('0')).toStdString());
        if (!person.exec())
            return SvcErr::DB_OPERATION_FAILED;
    }

    // The history: each employee in between 8 and 9 and out between 17 and
    // 18:30 on working days, and a few persons the doors do not know.
    const std::vector<AcsDoor> doors = onlineDoors(db);
    if (doors.empty())
        return 0;
    const std::vector<AcsPasser> staff = employees(db);
    QRandomGenerator rng(20260101u);
    for (int back = kAcsHistoryDays; back >= 1; --back) {
        const QDate day = now.date().addDays(-back);
        const QDateTime midnight(day, QTime(0, 0));
        if (workingDay(day)) {
            for (size_t i = 0; i < staff.size(); ++i) {
                const AcsDoor& door = doors[i % doors.size()];
                const QDateTime in = midnight.addSecs(8 * 3600 + rng.bounded(3600));
                const QDateTime out = midnight.addSecs(17 * 3600 + rng.bounded(5400));
                if (!insertPassage(db, in, door, 0, staff[i])
                    || !insertPassage(db, out, door, 1, staff[i]))
                    return SvcErr::DB_OPERATION_FAILED;
            }
        }
        for (int k = 0; k < 2; ++k) {
            const QDateTime at = midnight.addSecs(7 * 3600 + rng.bounded(12 * 3600));
            if (!insertPassage(db, at, doors[rng.bounded(int(doors.size()))], rng.bounded(2),
                               AcsPasser()))
                return SvcErr::DB_OPERATION_FAILED;
        }
    }
    return 0;
}

int writeSitePassage(sqlite3* db, const QDateTime& when, unsigned int seed)
{
    const std::vector<AcsDoor> doors = onlineDoors(db);
    if (doors.empty())
        return SvcErr::NOT_FOUND;
    QRandomGenerator rng(seed);
    const int pick = rng.bounded(10);
    if (pick < 7 && workingDay(when.date())) {
        const std::vector<AcsPasser> staff = employees(db);
        if (!staff.empty()) {
            const AcsPasser& p = staff[rng.bounded(int(staff.size()))];
            const AcsDoor& door = doors[rng.bounded(int(doors.size()))];
            return insertPassage(db, when, door, nextDirection(db, p.id, when.date()), p)
                       ? 0
                       : int(SvcErr::DB_OPERATION_FAILED);
        }
    }
    if (pick < 9) {
        // A visitor within the validity of the permission, at a door of one of
        // the groups, while the group's template lets him pass.
        struct Choice
        {
            AcsPasser person;
            AcsDoor door;
        };
        std::vector<Choice> choices;
        Statement st(db, "SELECT p.id, p.name, p.phone, c.id, c.name, d.name, t.plan FROM "
                         "acs_persons p JOIN acs_permissions m ON m.person_id = p.id JOIN "
                         "acs_person_groups pg ON pg.person_id = p.id JOIN acs_groups g ON g.id "
                         "= pg.group_id JOIN acs_group_doors gd ON gd.group_id = g.id JOIN "
                         "channels c ON c.id = gd.chn_id JOIN devices d ON d.id = c.device_id "
                         "LEFT JOIN plan_templates t ON t.id = g.template_id WHERE p.kind = 0 "
                         "AND m.valid_start <= ? AND m.valid_end >= ? AND c.state IN (0, 5095, "
                         "5116) AND d.status IN (0, 5095, 5116)");
        const long long t = when.toSecsSinceEpoch();
        st.bind(1, t).bind(2, t);
        while (st.next()) {
            if (!templateCovers(st.text(6), when))
                continue;
            Choice c;
            c.person.id = st.int64(0);
            c.person.type = 0;
            c.person.name = st.text(1);
            c.person.phone = st.text(2);
            c.door = {st.int64(3), st.text(4), st.text(5)};
            choices.push_back(c);
        }
        if (st.failed())
            return SvcErr::DB_OPERATION_FAILED;
        if (!choices.empty()) {
            const Choice& c = choices[rng.bounded(int(choices.size()))];
            return insertPassage(db, when, c.door, nextDirection(db, c.person.id, when.date()),
                                 c.person)
                       ? 0
                       : int(SvcErr::DB_OPERATION_FAILED);
        }
    }
    return insertPassage(db, when, doors[rng.bounded(int(doors.size()))], rng.bounded(2),
                         AcsPasser())
               ? 0
               : int(SvcErr::DB_OPERATION_FAILED);
}

PassageGenerator::~PassageGenerator()
{
    stop();
}

void PassageGenerator::start(int perHour)
{
    stop();
    if (perHour <= 0)
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
    }
    m_thread = svc::namedThread("sim-passages", &PassageGenerator::loop, this, perHour);
}

void PassageGenerator::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

void PassageGenerator::loop(int perHour)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto gap = std::chrono::milliseconds(3600000LL / perHour);
    unsigned int seed = QRandomGenerator::global()->generate();
    while (!SvcClock::Get().WaitUntil(m_wake, lock, SvcClock::Get().Now() + gap,
                                      [this] { return m_stopping; })) {
        lock.unlock();
        const QDateTime now = QDateTime::currentDateTime();
        const int rc = m_core.store().write(
            [&](sqlite3* db) { return writeSitePassage(db, now, ++seed); });
        if (rc != 0 && rc != SvcErr::NOT_FOUND)
            svcLog(4, "svc/simulator", __LINE__,
                   QStringLiteral("Writing a passage failed (code %1)").arg(rc));
        lock.lock();
    }
}

} // namespace svc
