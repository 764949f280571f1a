#include "access_lib/access_face_lib_member_model.h"

AccessFaceLibMemeberModel::AccessFaceLibMemeberModel(TableViewEx* view, QList<CFaceInfo>* members,
                                                     QObject* parent)
    : RecordTableModel<CFaceInfo>(
        view, members,
        {{kCheckLabel, [](const CFaceInfo&) { return QString(); }},
         {tr("Name"), [](const CFaceInfo& f) { return QString::fromStdString(f.name); }},
         {tr("No."), [](const CFaceInfo& f) { return f.number; }},
         {tr("ID No."), [](const CFaceInfo& f) { return QString::fromStdString(f.idNo); }},
         {tr("IC Card No."), [](const CFaceInfo& f) { return QString::fromStdString(f.icNo); }},
         {tr("Remarks"), [](const CFaceInfo& f) { return f.remarks; }},
         {tr("Operation"), nullptr}},
        [](const CFaceInfo& f) { return qint64(f.id); }, parent)
{}

#include "moc_access_face_lib_member_model.cpp"
