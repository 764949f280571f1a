#pragma once

// The face-person file that the template, the export and the import share:
// its header (the fixed columns, then one per enabled custom attribute, then
// "Image Path"), a person's row, and the export that writes a library's
// persons with their pictures in an "Image" folder beside the file.

#include "app/waitingdlg.h"

#include "svc_beans_core.h"
#include "svc_beans_face.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class QWidget;

#include <functional>
#include <list>

namespace FacePersonCsv {

// The column kinds of a face-person file, Image Path last.
QVector<int> ColumnKinds();
// The attributes that take part: the enabled ones, in the library's order.
std::list<CCustomProperty> EnabledAttributes();
QStringList Header(const QVector<int>& kinds, const std::list<CCustomProperty>& attributes);
// An ID number's cell: in a CSV file after a tab, which keeps a spreadsheet
// from reading its digits as a number (leading zeros lost, long ones
// rounded); a workbook's cells are text already.
QString IdNumberCell(const QString& idNo, bool workbook);
// The ID number an imported cell holds: without the tab before it, nor the
// quote characters that older files put around it.
QString IdNumberOf(const QString& cell);
// The template's sample row, for a CSV file or a workbook.
QStringList SampleRow(bool workbook);
// A person's fields in the header's order, the picture's path last.
QStringList Row(const CFaceInfo& face, const std::list<CCustomProperty>& attributes,
                const QString& picturePath, bool workbook);
// The name a person's picture is written under in the picture folder: only
// the file-name part of the record's name ("" when none is usable), made
// unique among the names taken so far ("a.jpg", "a_2.jpg").
QString PictureFileName(const QString& recorded, QSet<QString>& taken);

// Writes a person's picture into the folder under a name of its own (".jpg"
// added to a name without it when jpgSuffix is set); the file's path, or ""
// (logged under source) when the person has no usable picture or the file
// cannot be written.
QString WritePicture(const CFaceInfo& face, const QString& folder, bool jpgSuffix,
                     QSet<QString>& taken, const char* source);

// The paged body of the person exports: fetches the persons of libId that
// match cond, pageSize at a time, until total persons were taken or a page
// comes back empty, and hands each person with its written picture's path
// (see WritePicture) to writeRow. After each page pageDone gets the number
// taken so far; false from it ends the walk. 0, or the code of the page
// fetch that failed (what was handed over before stays valid).
int WritePersonPages(COMMON_ID libId, CAlarmQueryCond cond, unsigned int total, int pageSize,
                     const QString& folder, bool jpgSuffix, const char* source,
                     const std::function<void(const CFaceInfo&, const QString&)>& writeRow,
                     const std::function<bool(unsigned int)>& pageDone);

} // namespace FacePersonCsv

// Writes the persons that match a query of the face library page, with their
// pictures, on a task thread under the page's waiting overlay.
class ExportFaceInfoThread : public TaskThread
{
public:
    ExportFaceInfoThread(const QString& path, COMMON_ID libId, int total,
                         const CAlarmQueryCond& cond);

    // 0 when the file was written, else a library code (6 when a file could
    // not be written).
    int RunTask() override;

private:
    QString m_path;
    COMMON_ID m_libId = -1;
    int m_total = 0;
    CAlarmQueryCond m_cond;
};
