#include "imports/face_member_views.h"

#include "imports/face_show_pictrue_wdt.h"
#include "widgets/custom_check.h"
#include "widgets/pic_table_widget.h"
#include "widgets/tableview_ex.h"

#include <QHBoxLayout>
#include <QPushButton>

FaceMemberViews::FaceMemberViews(QList<CFaceInfo>* members, int cardsPerRow, bool showNo,
                                 QObject* parent)
    : QObject(parent)
    , m_members(members)
    , m_cardsPerRow(cardsPerRow)
    , m_showNo(showNo)
{}

CustomCheck* FaceMemberViews::AddSelectAll(QWidget* bar, QHBoxLayout* row)
{
    m_allChk = new CustomCheck(bar);
    m_allChk->setObjectName(QStringLiteral("AllChk"));
    m_allChk->SetText(tr("Select All"));
    m_allChk->hide();
    row->addWidget(m_allChk);
    connect(m_allChk, QOverload<>::of(&CustomCheck::clicked), this, &FaceMemberViews::OnSelectAll);
    return m_allChk;
}

void FaceMemberViews::AddSwitch(QWidget* bar, QHBoxLayout* row)
{
    m_btnPic = new QPushButton(bar);
    m_btnPic->setObjectName(QStringLiteral("BehImageBtn"));
    m_btnPic->setToolTip(tr("Image"));
    m_btnTable = new QPushButton(bar);
    m_btnTable->setObjectName(QStringLiteral("BehTableBtn"));
    m_btnTable->setToolTip(tr("List"));
    for (QPushButton* b : {m_btnPic, m_btnTable}) {
        b->setFixedSize(30, 30);
        b->setCheckable(true);
        row->addWidget(b);
    }
    m_btnTable->setChecked(true);
    connect(m_btnPic, &QPushButton::clicked, this, &FaceMemberViews::ShowPictures);
    connect(m_btnTable, &QPushButton::clicked, this, &FaceMemberViews::ShowTable);
}

void FaceMemberViews::SetViews(PicTableWidget* grid, TableViewEx* table,
                               RecordTableModel<CFaceInfo>* model)
{
    m_grid = grid;
    m_table = table;
    m_model = model;
    m_grid->hide();
}

bool FaceMemberViews::IsPictureMode() const
{
    return m_btnPic->isChecked();
}

QList<qint64> FaceMemberViews::CheckedIds() const
{
    if (!IsPictureMode())
        return m_model->GetCheckedIds();
    QList<qint64> ids;
    m_grid->GetCheckedKeys(ids);
    return ids;
}

void FaceMemberViews::FillPictures()
{
    m_allChk->SetChecked(false);
    FaceShowPictrueWdt::FillGrid(m_grid, *m_members, m_cardsPerRow, m_showNo, this,
                                 &FaceMemberViews::editMember, &FaceMemberViews::OnCardChecked,
                                 &FaceMemberViews::deleteMember);
}

void FaceMemberViews::UpdateSelectAll()
{
    m_allChk->SetChecked(!m_members->isEmpty() && m_grid->IsAllChecked());
}

void FaceMemberViews::ShowPictures()
{
    const QList<qint64> checked = m_model->GetCheckedIds();
    m_btnPic->setChecked(true);
    m_btnTable->setChecked(false);
    m_grid->show();
    m_allChk->show();
    m_table->hide();
    FillPictures();
    m_grid->SetCheckedKeys(checked);
    UpdateSelectAll();
}

void FaceMemberViews::ShowTable()
{
    QList<qint64> checked;
    m_grid->GetCheckedKeys(checked);
    m_btnTable->setChecked(true);
    m_btnPic->setChecked(false);
    m_table->show();
    m_grid->hide();
    m_allChk->hide();
    m_model->SetCheckedIds(checked);
    m_model->UpdateAllChecked();
    m_model->RefreshModel();
}

void FaceMemberViews::OnCardChecked()
{
    UpdateSelectAll();
    TakeCardMarks();
}

void FaceMemberViews::OnSelectAll()
{
    m_grid->SetAllChecked(m_allChk->IsChecked());
    TakeCardMarks();
}

void FaceMemberViews::TakeCardMarks()
{
    QList<qint64> checked = m_model->GetCheckedIds();
    m_grid->UpdateCheckedKeys(checked);
    m_model->SetCheckedIds(checked);
}

#include "moc_face_member_views.cpp"
