#pragma once

// The persons of the access library page's shown page, one row each; check
// marks are the base's, kept by person id, so they follow the persons through
// a sort.

#include "widgets/record_table_model.h"

#include "svc_beans_face.h"

#include <QList>

class AccessFaceLibMemeberModel : public RecordTableModel<CFaceInfo>
{
    Q_OBJECT

public:
    enum { COLUMN_OPERATION = 6, COLUMN_COUNT = 7 };

    AccessFaceLibMemeberModel(TableViewEx* view, QList<CFaceInfo>* members,
                              QObject* parent = nullptr);
};
