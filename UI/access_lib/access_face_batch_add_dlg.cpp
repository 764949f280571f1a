#include "access_lib/access_face_batch_add_dlg.h"

#include "imports/access_lib_member_dlg.h"

AccessFaceBatchAddDlg::AccessFaceBatchAddDlg(QWidget* parent)
    : FaceBatchAdddlg(parent, true)
{
    setObjectName(QStringLiteral("AccessFaceBatchAddDlg"));
    resize(580, 652);
    setWindowTitle(tr("Add"));
    SetTitle(tr("Add"));
}

AccessFaceBatchAddDlg::~AccessFaceBatchAddDlg()
{
    delete m_personDlg;
}

void AccessFaceBatchAddDlg::SetLibIds(const QList<qint64>& libIds)
{
    QList<COMMON_ID> ids = libIds;
    SetTargetLibs(ids);
}

bool AccessFaceBatchAddDlg::IsComplete(const CFaceInfo& face) const
{
    return !face.name.empty() && !face.number.isEmpty();
}

void AccessFaceBatchAddDlg::OpenMemberDialog()
{
    if (!m_personDlg) {
        m_personDlg = new AccessLibMemberDlg(&m_faces[m_editIndex].second,
                                             AccessLibMemberDlg::MODE_BATCH, false, nullptr);
        connect(m_personDlg, &AccessLibMemberDlg::sigFaceEditInfo, this,
                &FaceBatchAdddlg::slot_OnFaceInfoEdit);
        connect(m_personDlg, &AccessLibMemberDlg::sigEditNext, this,
                &FaceBatchAdddlg::slot_OnEditNext);
    }
    LoadIntoMemberDialog();
    m_personDlg->exec();
}

void AccessFaceBatchAddDlg::LoadIntoMemberDialog()
{
    if (!m_personDlg)
        return;
    m_personDlg->SetFaceInfo(&m_faces[m_editIndex].second);
    m_personDlg->SetNextEnabled(m_editIndex < m_faces.size() - 1);
}

#include "moc_access_face_batch_add_dlg.cpp"
