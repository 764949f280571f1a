#pragma once

// Workbooks as a spreadsheet saves them, made part by part: a zip archive of
// the given XML parts, so that a test can shape a sheet, its shared texts or
// a damage exactly.

#include "svc_zip_lib.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>
#include <QString>

namespace HalvernTest {

using WorkbookParts = QList<QPair<QString, QByteArray>>;

// A zip archive at path holding the parts (the bytes stay alive until the
// archive is closed).
inline bool makeArchive(const QString& path, const WorkbookParts& parts)
{
    const SvcZipLib* zip = SvcZip();
    if (!zip)
        return false;
    int error = 0;
    zip_t* z = zip->zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE,
                             &error);
    if (!z)
        return false;
    for (const auto& part : parts) {
        zip_source_t* src = zip->zip_source_buffer(z, part.second.constData(),
                                                   zip_uint64_t(part.second.size()), 0);
        if (!src
            || zip->zip_file_add(z, part.first.toUtf8().constData(), src, ZIP_FL_OVERWRITE) < 0) {
            if (src)
                zip->zip_source_free(src);
            zip->zip_discard(z);
            return false;
        }
    }
    return zip->zip_close(z) == 0;
}

// A sheet part holding the rows' XML.
inline QByteArray sheetXml(const QByteArray& rows)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
           "<sheetData>"
           + rows + "</sheetData></worksheet>";
}

} // namespace HalvernTest
