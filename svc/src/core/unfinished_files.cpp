#include "core/unfinished_files.h"

#include "base/log.h"
#include "common_util.h"
#include "core/core.h"
#include "store/store.h"
#include "svc_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <vector>

namespace svc {

QString temporaryNameOf(const QString& finalPath)
{
    return finalPath + QStringLiteral(".part");
}

int beginUnfinished(const QString& temporaryPath, const QString& finalPath, UnfinishedKind kind)
{
    return core().store().write([&](sqlite3* db) {
        Statement st(db, "INSERT OR REPLACE INTO unfinished_files(path, final_path, kind) "
                         "VALUES(?, ?, ?)");
        st.bind(1, temporaryPath).bind(2, finalPath).bind(3, int(kind));
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
}

void endUnfinished(const QString& temporaryPath)
{
    // Also called while the library stops, by the writers' threads.
    Core* c = existingCore();
    if (!c)
        return;
    const int rc = c->store().write([&](sqlite3* db) {
        Statement st(db, "DELETE FROM unfinished_files WHERE path = ?");
        st.bind(1, temporaryPath);
        return st.exec() ? 0 : int(SvcErr::DB_OPERATION_FAILED);
    });
    if (rc != 0)
        svcLog(3, "svc/files", __LINE__,
               QStringLiteral("%1 is still listed as unfinished (%2)")
                   .arg(temporaryPath, QString::number(rc)));
}

namespace {

constexpr qint64 kTransportPacket = 188;

// The length of an MP4's boxes up to the end of its last whole fragment (a
// movie fragment box and the media data after it); 0 when it has none.
qint64 wholeFragmentsLength(QFile& file)
{
    const qint64 size = file.size();
    qint64 at = 0;
    qint64 whole = 0;
    bool fragment = false;
    while (at + 8 <= size && file.seek(at)) {
        const QByteArray head = file.read(16);
        if (head.size() < 8)
            break;
        quint64 length = qFromBigEndian<quint32>(head.constData());
        const QByteArray type = head.mid(4, 4);
        if (length == 1) { // a 64-bit length follows
            if (head.size() < 16)
                break;
            length = qFromBigEndian<quint64>(head.constData() + 8);
        } else if (length == 0) { // to the end of the file
            length = quint64(size - at);
        }
        if (length < 8 || length > quint64(size - at))
            break; // cut off in this box
        at += qint64(length);
        if (type == "moof") {
            fragment = true;
        } else if (type == "mdat" && fragment) {
            whole = at;
            fragment = false;
        }
    }
    return whole;
}

// Cuts what a stop left half-written off the end of a file of the kind;
// false when nothing of it plays.
bool cutToLastWhole(const QString& path, int kind)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const qint64 size = file.size();
    const qint64 whole = kind == int(UnfinishedKind::PlayableFragments)
                             ? wholeFragmentsLength(file)
                             : size / kTransportPacket * kTransportPacket;
    if (whole <= 0)
        return false;
    return whole == size || file.resize(whole);
}

} // namespace

QStringList settleUnfinishedFiles()
{
    QStringList kept;
    struct Left
    {
        QString path;
        QString finalPath;
        int kind;
    };
    std::vector<Left> left;
    core().store().read([&](sqlite3* db) {
        Statement st(db, "SELECT path, final_path, kind FROM unfinished_files");
        while (st.next())
            left.push_back({st.qtext(0), st.qtext(1), st.int32(2)});
        return st.failed() ? int(SvcErr::DB_OPERATION_FAILED) : 0;
    });
    for (const Left& l : left) {
        const QFileInfo file(l.path);
        if (!file.exists() && !file.isSymLink()) {
            endUnfinished(l.path);
            continue;
        }
        bool finished = false;
        QString target;
        const bool playable = l.kind == int(UnfinishedKind::PlayableToTheCut)
                              || l.kind == int(UnfinishedKind::PlayableFragments);
        if (playable && file.isFile() && !file.isSymLink() && cutToLastWhole(l.path, l.kind)) {
            // Its final name may have been taken since: the next free one.
            const QString folder = CCommonUtil::GetFilePath(l.finalPath);
            target = folder
                     + CCommonUtil::GenSameFileName(folder, CCommonUtil::GetFileName(l.finalPath));
            finished = QFile::rename(l.path, target);
        }
        if (finished) {
            svcLog(3, "svc/files", __LINE__,
                   QStringLiteral("%1 was left unfinished by a stop; it plays up to its last "
                                  "whole part before the stop and is kept as %2")
                       .arg(l.path, target));
            kept << target;
        } else if (QFile::remove(l.path)) {
            svcLog(3, "svc/files", __LINE__,
                   QStringLiteral("%1 was left unfinished by a stop and cannot be played; removed")
                       .arg(l.path));
        } else {
            svcLog(4, "svc/files", __LINE__,
                   QStringLiteral("%1 was left unfinished by a stop and cannot be removed")
                       .arg(l.path));
            continue; // listed still: tried again at the next start
        }
        endUnfinished(l.path);
    }
    return kept;
}

} // namespace svc
