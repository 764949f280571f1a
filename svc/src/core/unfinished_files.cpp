#include "core/unfinished_files.h"

#include "base/log.h"
#include "common_util.h"
#include "core/core.h"
#include "store/store.h"
#include "svc_errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
               QStringLiteral("%1 is still listed as unfinished (%2)").arg(temporaryPath).arg(rc));
}

void settleUnfinishedFiles()
{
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
        if (l.kind == int(UnfinishedKind::PlayableToTheCut) && file.isFile() && file.size() > 0) {
            // Its final name may have been taken since: the next free one.
            const QString folder = CCommonUtil::GetFilePath(l.finalPath);
            target = folder
                     + CCommonUtil::GenSameFileName(folder, CCommonUtil::GetFileName(l.finalPath));
            finished = QFile::rename(l.path, target);
        }
        if (finished) {
            svcLog(3, "svc/files", __LINE__,
                   QStringLiteral("%1 was left unfinished by a stop; it plays up to the stop and "
                                  "is kept as %2")
                       .arg(l.path, target));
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
}

} // namespace svc
