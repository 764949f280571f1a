#pragma once

// The persons of the face library page's loaded page, one row each, with
// their texts as tool tips and a mark on the persons that monitoring tasks
// use. Check marks are the base's marks by id; the kept selection holds the
// ids checked on any page of the library.

#include "widgets/record_table_model.h"

#include "svc_beans_core.h"
#include "svc_beans_face.h"

#include <QList>

class FaceLibMemeberModel : public RecordTableModel<CFaceInfo>
{
    Q_OBJECT

public:
    enum { COLUMN_STATUS = 9, COLUMN_OPERATION = 10, COLUMN_COUNT = 11 };

    FaceLibMemeberModel(TableViewEx* view, QList<CFaceInfo>* members, QObject* parent = nullptr);

    // The kept selection takes the page's marks: checked ids join it,
    // unchecked ones of the page leave it.
    void KeepPageChecks(const QList<CFaceInfo>& members);
    // The page's marks become the kept ids of the loaded members.
    void RestoreChecked();
    QList<COMMON_ID>& KeptSelection() { return m_kept; }

private:
    QList<CFaceInfo>* m_members;
    QList<COMMON_ID> m_kept;
};
