#include "alarm/alarm_config_wall.h"

#include "ui_alarm_config_wall.h"

#include "alarm/alarm_config_wall_dlg.h"
#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "skin/txt_err_code.h"
#include "widgets/custom_btn.h"
#include "widgets/search_edit.h"
#include "widgets/tableview_ex.h"

#include "service_manager.h"

#include <QHeaderView>
#include <QScrollBar>

#include <list>

namespace {

void showText(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

} // namespace

AlarmConfigWall::AlarmConfigWall(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::AlarmConfigWall)
{
    ui->setupUi(this);
    ui->ToolPanel->setObjectName(QStringLiteral("frame_bkg_white"));
    ui->btnAdd->SetIcons(12, 13, 14);
    ui->btnEdit->SetIcons(15, 16, 17);
    ui->btnDel->SetIcons(18, 19, 20);
    m_model = new AlarmConfigWallModel(
        ui->oTableView, &m_rows,
        AlarmConfigWallModel::Headers("AlarmConfigWallModel",
                                      {QT_TRANSLATE_NOOP("AlarmConfigWallModel", "Name"),
                                       QT_TRANSLATE_NOOP("AlarmConfigWallModel", "Video Wall")}),
        [](const CVideoWallSceneInfo& t) { return qint64(t.lSceneId); },
        [](const CVideoWallSceneInfo& t, int column) -> QVariant {
            switch (column) {
            case 1: return QString::fromStdString(t.strName);
            case 2: {
                // Read each time: a wall renamed or deleted elsewhere shows as it is now.
                CVideoWallInfo wall;
                if (CServiceManager::GetInstance()->VideoWallGetWall(t.lWallId, wall) != 0)
                    return QString();
                return QString::fromStdString(wall.strName);
            }
            default: return QString();
            }
        });
    ui->oTableView->setModel(m_model);
    ui->oTableView->horizontalHeader()->setStretchLastSection(true);
    ui->oTableView->setColumnWidth(0, 20);
    ui->oTableView->setColumnWidth(1, 150);
    ui->oTableView->setColumnWidth(2, 150);
    connect(ui->oTableView, &QAbstractItemView::entered, this, &AlarmConfigWall::mouseEnterEncView);
    connect(ui->oTableView->horizontalHeader(), &QHeaderView::sectionPressed, this,
            &AlarmConfigWall::onAlarmTableViewHeaderClicked);
    connect(ui->oSearchEdit, &SearchEdit::input_changed, this, &AlarmConfigWall::onFilter);
    Refresh();
}

AlarmConfigWall::~AlarmConfigWall()
{
    ui->oTableView->setModel(nullptr);
    delete m_model;
    delete ui;
}

void AlarmConfigWall::Refresh()
{
    const int scroll = ui->oTableView->verticalScrollBar()->value();
    m_rows.clear();
    std::list<CVideoWallSceneInfo> tasks;
    if (const int rc = CServiceManager::GetInstance()->AlarmGetAllTasks(tasks)) {
        m_model->RefreshModel();
        showText(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    for (const CVideoWallSceneInfo& t : tasks)
        m_rows.append(t);
    m_model->RefreshModel();
    m_model->ClearChecked();
    ui->oTableView->verticalScrollBar()->setValue(scroll);
    m_model->UpdateAllChecked();
}

int AlarmConfigWall::RunEditor(qint64 taskId)
{
    AlarmConfigWallDlg dlg(taskId, -1, this);
    return m_modal.Run(dlg);
}

void AlarmConfigWall::on_btnAdd_clicked()
{
    if (RunEditor(-1) == QDialog::Accepted)
        Refresh();
}

void AlarmConfigWall::on_btnEdit_clicked()
{
    const QList<qint64> checked = m_model->GetCheckedIds();
    if (checked.size() != 1) {
        showText(tr("Please select one item."));
        return;
    }
    for (const CVideoWallSceneInfo& t : qAsConst(m_rows)) {
        if (t.lSceneId == checked.first()) {
            if (RunEditor(t.lSceneId) == QDialog::Accepted)
                Refresh();
            return;
        }
    }
}

void AlarmConfigWall::on_btnDel_clicked()
{
    // In row order, so that the answers read as the list does.
    QList<qint64> checked;
    for (int row = 0; row < m_rows.size(); ++row)
        if (m_model->IsRowChecked(row))
            checked << m_rows.at(row).lSceneId;
    if (checked.isEmpty()) {
        showText(tr("Please select at least one item."));
        return;
    }
    if (MyMessagBox::ShowMessage(1,
                                 tr("Deleting the task(s) may affect existing services. Continue?"))
        != 1)
        return;
    std::list<CBatchTaskResult> items;
    for (qint64 id : qAsConst(checked)) {
        CBatchTaskResult item;
        item.lId = id;
        items.push_back(item);
    }
    const int rc = CServiceManager::GetInstance()->AlarmDelTask(items);
    if (rc != 0)
        showText(TxtErrCode::GetInstance()->GetErrText(rc));
    else
        PopInfo::GetInstance()->ShowBatchResult(items, false);
    Refresh();
}

void AlarmConfigWall::onFilter(const QString& keyword)
{
    m_model->SetFilter(keyword);
    m_model->UpdateAllChecked();
}

void AlarmConfigWall::onAlarmTableViewHeaderClicked(int section)
{
    m_model->OnHeaderPressed(section);
}

void AlarmConfigWall::mouseEnterEncView(const QModelIndex& index)
{
    m_model->SetHoverRow(index.row());
}

#include "moc_alarm_config_wall.cpp"
