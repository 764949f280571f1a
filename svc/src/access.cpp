// Face libraries of the simulated access face terminals and their persons.
// A terminal keeps its libraries itself, so the store holds them per device
// and a device's deletion takes them along with their persons. Changes need a
// terminal that answers; every operation needs a session with one of the
// access-terminal rights, and changing the libraries or their persons needs
// the library-management right.

#include "svc_access.h"

#include "base/log.h"
#include "core/core.h"
#include "core/text_checks.h"
#include "service_manager.h"
#include "svc_codes.h"
#include "svc_errors.h"
#include "svc_event_codes.h"
#include "svc_face_picture.h"
#include "user_accounts.h"

#include <QRegularExpression>
#include <QString>

#include <sqlite3.h>

#include <initializer_list>

using svc::Statement;

namespace {

// What a simulated terminal holds.
constexpr int kMaxLibraries = 16;
// Counted over all libraries of one terminal together, not per library: capacityOf subtracts the
// persons of every library of the device from this one number.
constexpr int kMaxPersons = 5000;
// This and the limits below are compared with QString::size(), which counts UTF-16 units: an
// accented letter such as é counts once although it takes two bytes in UTF-8, a character outside
// the basic plane counts twice.
constexpr int kMaxAccessNameChars = 20;
constexpr int kMaxNumberChars = 15;
constexpr int kMaxIdChars = 20;
constexpr int kMaxRemarkChars = 20;
// Stored for every library AccessAddLib creates, whatever type the caller put in its record.
constexpr int kAccessLibType = 3;

// Error codes of the terminals' person checks.
namespace AccessErr {
// These travel in the same int as the SvcErr codes, with 0 for success, so a caller must be ready
// for both sets. EMPTY_NAME and NAME_TOO_LONG also answer for library names, and the 2100 and 2157
// codes come from the capacity counts rather than from a check of the person.
enum : int {
    NO_MORE_LIBRARIES = 2100,
    INVALID_ID_NO = 2105,
    ID_NO_TOO_LONG = 2106,
    EMPTY_NUMBER = 2107,
    INVALID_NUMBER = 2108,
    NUMBER_TOO_LONG = 2109,
    REMARKS_TOO_LONG = 2110,
    EMPTY_NAME = 2139,
    NAME_TOO_LONG = 2140,
    INVALID_IC_CARD = 2141,
    IC_CARD_TOO_LONG = 2142,
    TERMINAL_FULL = 2157,
    NO_PICTURE_NOR_CARD = 2171
};
}

// Gate for the reading calls, where any one of the three rights is enough. The calls that change
// libraries or persons ask for ACCESS_LIBRARIES alone instead.
int checkAnyAccessRight()
{
    // Each of the access-terminal module's tabs reads the libraries and may add
    // a passer to them.
    return svc::requireAnyRight(
        {SvcRight::ACCESS_LIBRARIES, SvcRight::ACCESS_RECORDS, SvcRight::ACCESS_LIVE});
}

// What findTerminal hands back from the device row: the name heads the list of AccessGetDevLib,
// and the status decides in findOnlineTerminal whether a change may go on.
struct Terminal
{
    std::string name;
    int status = 0;
};

// 0 when devId is an access face terminal; fills its name and status.
int findTerminal(sqlite3* db, long long devId, Terminal& out)
{
    Statement st(db, "SELECT name, status, dev_class, kind, capability FROM devices WHERE id = ?");
    st.bind(1, devId);
    // No row can mean a failed query or an unknown id; failed() tells them apart, so a database
    // error is not reported as a missing device.
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    // All three must hold: the device class, the access terminal kind and the face bit of its
    // capability. A device that exists but misses one gives NOT_SUPPORTED, not NOT_FOUND. The
    // status plays no part, so an offline terminal still passes and can be read.
    const bool faceTerminal = st.int32(2) == DEVICE_TYPE_ACCESS
                              && st.int32(3) == DEV_SUB_ACCESS_TERMINAL
                              && (static_cast<unsigned int>(st.int64(4))
                                  & DEV_CAPABILITY_ACCESS_FACE);
    if (!faceTerminal)
        return SvcErr::NOT_SUPPORTED;
    out.name = st.text(0);
    out.status = st.int32(1);
    return 0;
}

// 0 when the terminal exists and answers.
int findOnlineTerminal(sqlite3* db, long long devId)
{
    // Runs the full terminal check first, so an unknown or unsuitable device gets its own error
    // and DEVICE_OFFLINE is left for a real terminal that does not answer.
    Terminal t;
    if (const int rc = findTerminal(db, devId, t))
        return rc;
    return SvcIsOnlineStatus(t.status) ? 0 : int(SvcErr::DEVICE_OFFLINE);
}

// For statements with one id parameter and one COUNT(*) column. Such a query gives a row even when
// nothing matches, so a missing row can only be a failure.
int countOf(sqlite3* db, const char* sql, long long id, long long& out)
{
    Statement st(db, sql);
    st.bind(1, id);
    if (!st.next())
        return SvcErr::DB_OPERATION_FAILED;
    out = st.int64(0);
    return 0;
}

// Fills what is left, not what is used: total is the number of libraries that can still be added,
// free the number of persons. A terminal with 3 libraries and 4990 persons gives total 13 and free
// 10.
int capacityOf(sqlite3* db, long long devId, CFaceLibCapacity& out)
{
    long long libs = 0;
    long long persons = 0;
    if (countOf(db, "SELECT COUNT(*) FROM access_libs WHERE device_id = ?", devId, libs)
        || countOf(db,
                   "SELECT COUNT(*) FROM access_persons p JOIN access_libs l "
                   "ON l.id = p.lib_id WHERE l.device_id = ?",
                   devId, persons))
        return SvcErr::DB_OPERATION_FAILED;
    // Stored counts above the limits give 0 instead of a negative rest. The 0LL matches the long
    // long difference, as std::max needs both arguments of one type.
    out.total = int(std::max(0LL, kMaxLibraries - libs));
    out.free = int(std::max(0LL, kMaxPersons - persons));
    return 0;
}

// The person count is taken from the rows at each read, so no counter has to be kept in step when
// persons change. As a subselect it gives 0 for an empty library, which still has its row. out is
// written only when the library is found.
int readLibrary(sqlite3* db, long long libId, CFaceLibInfo& out)
{
    Statement st(db, "SELECT l.name, l.type, (SELECT COUNT(*) FROM access_persons p "
                     "WHERE p.lib_id = l.id) FROM access_libs l WHERE l.id = ?");
    st.bind(1, libId);
    if (!st.next())
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
    out = CFaceLibInfo();
    out.id = libId;
    out.name = st.qtext(0);
    out.type = st.int32(1);
    out.count = st.int32(2);
    return 0;
}

int checkLibName(const QString& name)
{
    // A name with a NUL character inside is answered like an empty one. AccessAddLib and
    // AccessEditLib both call this before they open the store.
    if (name.isEmpty() || svc::holdsNul(name))
        return AccessErr::EMPTY_NAME;
    return name.size() > kMaxAccessNameChars ? int(AccessErr::NAME_TOO_LONG) : 0;
}

// QRegularExpression::match searches anywhere in the text, so the patterns bring their own ^ and
// $; without them one fitting character would be enough.
bool matches(const QString& text, const char* pattern)
{
    const QRegularExpression re(QString::fromLatin1(pattern));
    return re.match(text).hasMatch();
}

// The checks a terminal makes on a person it is to store (picture checks
// only when bytes are given; withPicture tells whether the person ends up
// with one).
int checkPerson(const CFaceInfo& p, bool withPicture)
{
    // The first failing check decides the code, so the order is what the user sees: name, number,
    // ID number, card, remarks, picture. Converting from UTF-8 first makes the limits count
    // characters of text and not bytes.
    const QString name = QString::fromStdString(p.name);
    if (name.isEmpty() || svc::holdsNul(name))
        return AccessErr::EMPTY_NAME;
    if (name.size() > kMaxAccessNameChars)
        return AccessErr::NAME_TOO_LONG;
    if (p.number.isEmpty())
        return AccessErr::EMPTY_NUMBER;
    // Length is tested before the pattern, here and for the ID and card numbers: 16 characters
    // with a blank among them give NUMBER_TOO_LONG, not INVALID_NUMBER.
    if (p.number.size() > kMaxNumberChars)
        return AccessErr::NUMBER_TOO_LONG;
    if (!matches(p.number, "^[0-9A-Za-z_-]+$"))
        return AccessErr::INVALID_NUMBER;
    // The ID number and the card are optional, unlike name and number; an empty one skips its
    // pattern.
    const QString idNo = QString::fromStdString(p.idNo);
    if (idNo.size() > kMaxIdChars)
        return AccessErr::ID_NO_TOO_LONG;
    if (!idNo.isEmpty() && !matches(idNo, "^[0-9A-Za-z]+$"))
        return AccessErr::INVALID_ID_NO;
    const QString card = QString::fromStdString(p.icNo);
    if (card.size() > kMaxIdChars)
        return AccessErr::IC_CARD_TOO_LONG;
    if (!card.isEmpty() && !matches(card, "^[0-9A-Za-z]+$"))
        return AccessErr::INVALID_IC_CARD;
    if (p.remarks.size() > kMaxRemarkChars)
        return AccessErr::REMARKS_TOO_LONG;
    if (svc::holdsNul(p.remarks))
        return SvcErr::INVALID_PARAM;
    // Empty bytes are no error here, since an edit may keep the stored picture without sending it
    // again. SvcFacePicture::Check's own code is passed on unchanged.
    const QByteArray& pic = p.picture.bytes;
    if (!pic.isEmpty()) {
        if (const int rc = SvcFacePicture::Check(pic))
            return rc;
    }
    // Comes last, so a bad picture or card is reported as such before the lack of both. A person
    // with only a card or only a picture passes.
    if (!withPicture && card.isEmpty())
        return AccessErr::NO_PICTURE_NOR_CARD;
    return 0;
}

// Built from the row id alone, so person 42 has access-person-42 and a replaced picture keeps the
// same id. Code that remembers pictures by id cannot see the replacement from the id.
std::string pictureIdOf(long long personId)
{
    return "access-person-" + std::to_string(personId);
}

} // namespace

// Lists the terminal itself first and then its libraries in the order they were added.
int SvcAccess::AccessGetDevLib(const long long& devId, QList<CFaceLibInfo>& libs)
{
    if (const int rc = svc::deviceServes(devId, svc::DeviceOp::FaceLibrary))
        return rc;
    // Cleared only after the device check: a device that does not serve face libraries leaves the
    // caller's list as it was, while any later failure leaves it empty.
    libs.clear();
    if (const int rc = checkAnyAccessRight())
        return rc;
    // Filled inside the read and swapped in on success, so a query that breaks off halfway never
    // shows the caller part of a list.
    QList<CFaceLibInfo> found;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        Terminal t;
        if (const int check = findTerminal(db, devId, t))
            return check;
        // This entry stands for the terminal and not for a library, marked by id 0. It is added
        // even when there are no libraries, so a successful call gives at least one entry.
        CFaceLibInfo self;
        self.id = 0;
        self.name = QString::fromStdString(t.name);
        found.append(self);
        Statement st(db, "SELECT l.id, l.name, l.type, (SELECT COUNT(*) FROM access_persons p "
                         "WHERE p.lib_id = l.id) FROM access_libs l WHERE l.device_id = ? "
                         "ORDER BY l.seq");
        st.bind(1, devId);
        while (st.next()) {
            CFaceLibInfo lib;
            lib.id = st.int64(0);
            lib.name = st.qtext(1);
            lib.type = st.int32(2);
            lib.count = st.int32(3);
            found.append(lib);
        }
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    if (rc == 0)
        libs.swap(found);
    return rc;
}

// Works for an offline terminal too, since the counts come from the store. capacity changes only
// on success.
int SvcAccess::GetAccessLibCap(const long long& devId, CFaceLibCapacity& capacity)
{
    if (const int rc = svc::deviceServes(devId, svc::DeviceOp::FaceLibrary))
        return rc;
    if (const int rc = checkAnyAccessRight())
        return rc;
    CFaceLibCapacity cap;
    const int rc = svc::core().store().read([&](sqlite3* db) -> int {
        Terminal t;
        if (const int check = findTerminal(db, devId, t))
            return check;
        return capacityOf(db, devId, cap);
    });
    if (rc == 0)
        capacity = cap;
    return rc;
}

int SvcAccess::AccessAddLib(long long devId, CFaceLibInfo& lib)
{
    if (const int rc = svc::requireAnyRight({SvcRight::ACCESS_LIBRARIES}))
        return rc;
    if (const int rc = svc::deviceServes(devId, svc::DeviceOp::FaceLibrary))
        return rc;
    if (const int rc = checkLibName(lib.name))
        return rc;
    long long newId = 0;
    // The online check, the count and the insert run in one write call, so the room that was
    // counted is the room the insert uses.
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        if (const int check = findOnlineTerminal(db, devId))
            return check;
        CFaceLibCapacity cap;
        if (const int c = capacityOf(db, devId, cap))
            return c;
        if (cap.total <= 0)
            return AccessErr::NO_MORE_LIBRARIES;
        // The sequence number is never reused, so an id names one library for good.
        Statement ins(db, "INSERT INTO access_libs(device_id, name, type) VALUES(?, ?, ?)");
        ins.bind(1, devId).bind(2, lib.name).bind(3, kAccessLibType);
        if (!ins.exec())
            return SvcErr::DB_OPERATION_FAILED;
        // The id contains the sequence number, which exists only after the insert; hence a row
        // without an id first and an update right after it.
        const long long seq = sqlite3_last_insert_rowid(db);
        // The device goes into the upper 32 bits and the sequence number into the lower ones, the
        // mask keeping it out of the device's part. Device 5 with sequence number 7 gives 5 *
        // 4294967296 + 7 = 21474836487. The other calls get the device back from the library id
        // alone, so this layout and SvcDeviceOfLibrary must change together.
        newId = (devId << 32) | (seq & 0xffffffffLL);
        Statement set(db, "UPDATE access_libs SET id = ? WHERE seq = ?");
        set.bind(1, newId).bind(2, seq);
        return set.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    // The caller's record is completed only now, so a failed call leaves it as it was passed in.
    lib.id = newId;
    lib.type = kAccessLibType;
    lib.count = 0;
    svcLog(2, "svc/access", __LINE__,
           QStringLiteral("Library %1 added to terminal %2").arg(newId).arg(devId));
    // Posted after the write has returned, and only on success. The last value tells the kind of
    // change: 0 added, 1 deleted, 2 renamed.
    svc::postEvent(SvcEvent::ACCESS_LIB_CHANGED, newId, 0);
    return 0;
}

// Takes no device and does not look at the terminal, so it answers while the terminal is offline.
int SvcAccess::GetAccessLibInfo(long long libId, CFaceLibInfo& lib)
{
    if (const int rc = checkAnyAccessRight())
        return rc;
    CFaceLibInfo found;
    const int rc = svc::core().store().read(
        [&](sqlite3* db) { return readLibrary(db, libId, found); });
    if (rc == 0)
        lib = found;
    return rc;
}

// Only the name is stored; type and count in lib are neither written nor refreshed.
int SvcAccess::AccessEditLib(CFaceLibInfo& lib)
{
    if (const int rc = svc::requireAnyRight({SvcRight::ACCESS_LIBRARIES}))
        return rc;
    if (const int rc = checkLibName(lib.name))
        return rc;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        // Read for its result code alone: an unknown id ends with NOT_FOUND here, before a device
        // is taken from it. An UPDATE that matches no row would count as success.
        CFaceLibInfo stored;
        if (const int r = readLibrary(db, lib.id, stored))
            return r;
        if (const int check = findOnlineTerminal(db, SvcDeviceOfLibrary(lib.id)))
            return check;
        Statement st(db, "UPDATE access_libs SET name = ? WHERE id = ?");
        st.bind(1, lib.name).bind(2, lib.id);
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc == 0)
        svc::postEvent(SvcEvent::ACCESS_LIB_CHANGED, lib.id, 2);
    return rc;
}

int SvcAccess::AccessDeleteLib(long long libId, int mode)
{
    if (const int rc = svc::requireAnyRight({SvcRight::ACCESS_LIBRARIES}))
        return rc;
    // Mode 1 is the only one accepted; any other value is refused before the store is touched.
    if (mode != 1)
        return SvcErr::INVALID_PARAM;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        CFaceLibInfo stored;
        if (const int r = readLibrary(db, libId, stored))
            return r;
        if (const int check = findOnlineTerminal(db, SvcDeviceOfLibrary(libId)))
            return check;
        // The persons go with their library (foreign key).
        Statement st(db, "DELETE FROM access_libs WHERE id = ?");
        st.bind(1, libId);
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        return rc;
    svcLog(2, "svc/access", __LINE__, QStringLiteral("Library %1 deleted").arg(libId));
    svc::postEvent(SvcEvent::ACCESS_LIB_CHANGED, libId, 1);
    return 0;
}

int SvcAccess::AccessBatchAddFace(const long long& libId, std::list<CFaceInfo>& persons,
                                  std::list<CBatchTaskResult>& results)
{
    // Enrolling a person changes who the terminal lets in: library management only.
    if (const int rc = svc::requireAnyRight({SvcRight::ACCESS_LIBRARIES}))
        return rc;
    // Collects one answer per person in the order given, and reaches the caller only when the
    // whole call succeeds. Refused persons do not fail the call: it returns 0 and their codes
    // stand in the results. The persons themselves are not changed; new ids come back in lId.
    std::list<CBatchTaskResult> out;
    int added = 0;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        CFaceLibInfo stored;
        if (const int r = readLibrary(db, libId, stored))
            return r;
        const long long devId = SvcDeviceOfLibrary(libId);
        if (const int check = findOnlineTerminal(db, devId))
            return check;
        CFaceLibCapacity cap;
        if (const int c = capacityOf(db, devId, cap))
            return c;
        // The capacity is read once and counted down here for each stored person. With free at 2,
        // four valid persons get 0, 0, 2157 and 2157. A refused person uses up no place.
        int free = cap.free;
        Statement ins(db, "INSERT INTO access_persons(lib_id, number, name, id_type, id_no, "
                          "ic_no, remarks, pic_name, pic) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)");
        Statement pic(db, "UPDATE access_persons SET pic_id = ? WHERE id = ?");
        for (const CFaceInfo& p : persons) {
            CBatchTaskResult r;
            r.nItemNo = p.nItemNo;
            r.nResult = checkPerson(p, !p.picture.bytes.isEmpty());
            // Asked only after the person's own checks, so a faulty record on a full terminal
            // still reports its own fault.
            if (r.nResult == 0 && free <= 0)
                r.nResult = AccessErr::TERMINAL_FULL;
            if (r.nResult == 0) {
                // The statement is prepared once for the batch; SQLite refuses new bindings on one
                // that has been stepped until it is reset.
                ins.reset();
                ins.bind(1, libId)
                    .bind(2, p.number)
                    .bind(3, p.name)
                    .bind(4, p.idType)
                    .bind(5, p.idNo)
                    .bind(6, p.icNo)
                    .bind(7, p.remarks)
                    .bind(8, p.picture.path)
                    .bind(9, p.picture.bytes);
                // A database error ends the whole batch, unlike a refused person, and the results
                // gathered so far are dropped.
                if (!ins.exec())
                    return SvcErr::DB_OPERATION_FAILED;
                r.lId = sqlite3_last_insert_rowid(db);
                // The picture id needs the person's row id, so it is set in a second step, and
                // only for a person who has a picture.
                if (!p.picture.bytes.isEmpty()) {
                    pic.reset();
                    pic.bind(1, pictureIdOf(r.lId)).bind(2, r.lId);
                    if (!pic.exec())
                        return SvcErr::DB_OPERATION_FAILED;
                }
                --free;
                ++added;
            }
            out.push_back(r);
        }
        return 0;
    });
    if (rc != 0)
        return rc;
    results.swap(out);
    // One event for the whole batch, and none when every person was refused, as nothing changed
    // then.
    if (added > 0) {
        svcLog(2, "svc/access", __LINE__,
               QStringLiteral("%1 persons added to library %2").arg(added).arg(libId));
        svc::postEvent(SvcEvent::ACCESS_LIB_PERSONS, libId);
    }
    return 0;
}

int SvcAccess::AccessFaceEditInfo(CFaceInfo& person)
{
    if (const int rc = svc::requireAnyRight({SvcRight::ACCESS_LIBRARIES}))
        return rc;
    // Set inside the write for the event below; callers pass only the person's id, and the library
    // is looked up from it.
    long long libId = 0;
    const int rc = svc::core().store().write([&](sqlite3* db) -> int {
        Statement cur(db, "SELECT lib_id, length(pic) > 0 FROM access_persons WHERE id = ?");
        cur.bind(1, person.id);
        if (!cur.next())
            return cur.failed() ? int(SvcErr::DB_OPERATION_FAILED) : int(SvcErr::NOT_FOUND);
        libId = cur.int64(0);
        const bool hadPicture = cur.int32(1) != 0;
        if (const int check = findOnlineTerminal(db, SvcDeviceOfLibrary(libId)))
            return check;
        // New bytes replace the picture; a record that still names the stored
        // picture keeps it; one without either has had its picture removed.
        const bool newPicture = !person.picture.bytes.isEmpty();
        // With a stored picture and no new bytes, a filled picture.id keeps it and an empty one
        // removes it. Removal from a person without a card makes checkPerson answer
        // NO_PICTURE_NOR_CARD, so nothing is written.
        const bool keepPicture = !newPicture && hadPicture && !person.picture.id.empty();
        if (const int check = checkPerson(person, newPicture || keepPicture))
            return check;
        // The library is not among the columns: an edit cannot move a person. No capacity check is
        // needed either, as the number of persons stays the same.
        Statement st(db, "UPDATE access_persons SET number = ?, name = ?, id_type = ?, "
                         "id_no = ?, ic_no = ?, remarks = ? WHERE id = ?");
        st.bind(1, person.number)
            .bind(2, person.name)
            .bind(3, person.idType)
            .bind(4, person.idNo)
            .bind(5, person.icNo)
            .bind(6, person.remarks)
            .bind(7, person.id);
        if (!st.exec())
            return SvcErr::DB_OPERATION_FAILED;
        // Leaving here is what preserves the stored picture; the update below would overwrite it
        // with the empty bytes of the record.
        if (keepPicture)
            return 0;
        Statement pic(db, "UPDATE access_persons SET pic_name = ?, pic = ?, pic_id = ? "
                          "WHERE id = ?");
        // Serves both remaining cases: new bytes are stored with their name and id, while without
        // them all three columns are emptied together, so no id is left for a picture that is
        // gone.
        pic.bind(1, newPicture ? person.picture.path : QString())
            .bind(2, person.picture.bytes)
            .bind(3, newPicture ? pictureIdOf(person.id) : std::string())
            .bind(4, person.id);
        return pic.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc == 0)
        svc::postEvent(SvcEvent::ACCESS_LIB_PERSONS, libId);
    return rc;
}
