#include "face/face_wipe_in_dlg.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "widgets/custom_btn.h"
#include "widgets/treemodel.h"
#include "widgets/treeviewex.h"

#include "svc_face_libs.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

FaceWipeInDlg::FaceWipeInDlg(COMMON_ID currentLibId, QWidget* parent)
    : DialogEx(parent)
    , m_currentLib(currentLibId)
{
    setObjectName(QStringLiteral("FaceWipeInDlg"));
    resize(378, 431);
    SetTitle(tr("Assign"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(20);
    outer->setContentsMargins(0, 50, 0, 0);
    auto* frame2 = new QFrame(this);
    auto* frame2Lay = new QVBoxLayout(frame2);
    frame2Lay->setSpacing(6);
    frame2Lay->setContentsMargins(20, 0, 20, 0);
    auto* frame = new QFrame(frame2);
    frame->setObjectName(QStringLiteral("PanelBackgroud2_1"));
    auto* frameLay = new QVBoxLayout(frame);
    frameLay->setSpacing(0);
    frameLay->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QPushButton(tr("Select Library"), frame);
    heading->setObjectName(QStringLiteral("PanelCtrl"));
    frameLay->addWidget(heading);
    m_view = new TreeViewEx(frame);
    m_view->setFrameShape(QFrame::NoFrame);
    frameLay->addWidget(m_view, 1);
    frame2Lay->addWidget(frame);
    outer->addWidget(frame2, 1);
    auto* buttons = new QFrame(this);
    buttons->setObjectName(QStringLiteral("PanelBackgroud8"));
    auto* buttonLay = new QHBoxLayout(buttons);
    buttonLay->setSpacing(6);
    buttonLay->setContentsMargins(10, 10, 10, 10);
    buttonLay->addStretch();
    m_ok = new CustomMainBtn(buttons);
    m_ok->setText(tr("OK"));
    auto* cancel = new CustomComBtn(buttons);
    cancel->setText(tr("Cancel"));
    buttonLay->addWidget(m_ok);
    buttonLay->addWidget(cancel);
    outer->addWidget(buttons);
    connect(m_ok, &QPushButton::clicked, this, &FaceWipeInDlg::on_btnOK_clicked);
    connect(cancel, &QPushButton::clicked, this, &FaceWipeInDlg::on_btnCancel_clicked);
    m_ok->setDefault(true);

    m_model = new TreeModel(m_view, true);
    m_view->setModel(m_model);
    m_view->setItemDelegate(new TreeItemDelegate(false, true, m_view));
    LoadLibraries();
}

FaceWipeInDlg::~FaceWipeInDlg()
{
    m_view->setModel(nullptr);
    delete m_model;
}

void FaceWipeInDlg::LoadLibraries()
{
    m_model->BeginUpdate(false);
    QList<CFaceLibInfo> libs;
    svc()->FaceGetAllLib(-1, libs);
    for (const CFaceLibInfo& lib : libs) {
        // Device entries come back with id 0; the root library, the persons'
        // own library and libraries in use take no assignment.
        if (lib.id <= 0 || lib.id == SvcFaceLibs::kRootLibraryId || lib.id == m_currentLib
            || lib.inUse)
            continue;
        TreeItem item(TreeNode(TREE_NODE_NONE, QVariant::fromValue<qlonglong>(lib.id), lib.name));
        item.iconPath = QStringLiteral(":/pic/widget/folder_unexpand.png");
        m_model->AddItem(item);
    }
    m_model->EndUpdate(false, false);
}

void FaceWipeInDlg::on_btnOK_clicked()
{
    QList<qint64> checked;
    m_model->GetCheckedIds(checked, 26, true, true);
    if (checked.isEmpty()) {
        PageMessages::ShowPop(1, tr("Please select at least one item."));
        return;
    }
    QStringList inUse;
    for (qint64 id : checked) {
        CFaceLibInfo info;
        if (svc()->FaceGetLibInfo(id, info) == 0 && info.inUse)
            inUse << info.name;
    }
    if (!inUse.isEmpty()) {
        const QString question =
            inUse.size() == 1
                ? tr("%1 is already in use for monitoring, and the assign operation will be synced "
                     "to the library on the monitoring device and affect the related monitoring "
                     "task(s). Continue?")
                : tr("%1 are already in use for monitoring, and the assign operation will be "
                     "synced to the libraries on the monitoring device(s) and affect the related "
                     "monitoring task(s). Continue?");
        if (PageMessages::AskYesNo(question.arg(inUse.join(QStringLiteral(", ")))) != 1)
            return;
    }
    QList<COMMON_ID> members;
    QList<COMMON_ID> libraries(checked.begin(), checked.end());
    emit sig_BatchWipeIn(members, libraries);
    accept();
}

void FaceWipeInDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_face_wipe_in_dlg.cpp"
