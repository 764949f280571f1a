#include "face/face_lib_member_model.h"

#include "texts/face_texts.h"

#include <QIcon>

namespace {

const char* const kFaceMemberInUsePicture = ":/piccommon/status/monitor_sign.png";

} // namespace

FaceLibMemeberModel::FaceLibMemeberModel(TableViewEx* view, QList<CFaceInfo>* members,
                                         QObject* parent)
    : RecordTableModel<CFaceInfo>(
        view, members,
        {{kCheckLabel, [](const CFaceInfo&) { return QString(); }},
         {tr("Name"), [](const CFaceInfo& f) { return QString::fromStdString(f.name); }},
         {tr("Gender"), [](const CFaceInfo& f) { return FaceTexts::GenderText(f.gender); }},
         {tr("Date of Birth"), [](const CFaceInfo& f) { return QString::fromStdString(f.birth); }},
         {tr("Nationality"),
          [](const CFaceInfo& f) { return QString::fromStdString(f.nationality); }},
         {tr("Province"), [](const CFaceInfo& f) { return QString::fromStdString(f.province); }},
         {tr("City"), [](const CFaceInfo& f) { return QString::fromStdString(f.city); }},
         {tr("ID Type"), [](const CFaceInfo& f) { return FaceTexts::IdTypeText(f.idType); }},
         {tr("ID No."), [](const CFaceInfo& f) { return QString::fromStdString(f.idNo); }},
         {tr("Status"),
          [](const CFaceInfo& f) { return f.inUse ? tr("In Use") : tr("Not In Use"); }, false,
          SORT_TEXT,
          [](const CFaceInfo& f) {
              return f.inUse ? QVariant(QIcon(QLatin1String(kFaceMemberInUsePicture))) : QVariant();
          }},
         {tr("Operation"), nullptr}},
        [](const CFaceInfo& f) { return qint64(f.id); }, parent)
    , m_members(members)
{
    SetTextToolTips(true);
}

void FaceLibMemeberModel::KeepPageChecks(const QList<CFaceInfo>& members)
{
    const QList<qint64> checked = GetCheckedIds();
    for (const CFaceInfo& f : members) {
        if (checked.contains(f.id)) {
            if (!m_kept.contains(f.id))
                m_kept.append(f.id);
        } else {
            m_kept.removeAll(f.id);
        }
    }
}

void FaceLibMemeberModel::RestoreChecked()
{
    QList<qint64> ids;
    for (const CFaceInfo& f : *m_members)
        if (m_kept.contains(f.id))
            ids.append(f.id);
    SetCheckedIds(ids);
}

#include "moc_face_lib_member_model.cpp"
