#include "face/face_add_to_lib_dialog.h"

#include "ui_face_add_to_lib_dialog.h"

#include "dialogs/my_messag_box.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "face/face_add_to_lib_snap_info.h"
#include "face/face_config_sel_lib.h"
#include "imports/custom_label.h"
#include "service_manager.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"

namespace {

void FaceAddPop(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text, QString(), -1, QString()));
}

} // namespace

FaceAddToLibDialog::FaceAddToLibDialog(const CPicFile& snapshot, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::FaceAddToLibDialog)
    , m_snapshot(snapshot)
{
    ui->setupUi(this);
    setWindowTitle(tr("Add To Face Lib"));
    SetTitle(windowTitle());

    ui->oFrameButton->setObjectName(QStringLiteral("FaceBottomFrame"));
    ui->btnOK->setObjectName(QStringLiteral("btnOkSmall"));
    ui->btnNext->setObjectName(QStringLiteral("btnOkSmall"));
    ui->btnPre->setObjectName(QStringLiteral("btnStep1"));
    ui->btnCancel->setObjectName(QStringLiteral("btnCancel"));
    ui->btnOK->hide();
    ui->btnPre->hide();
    SetResizable(true);
    SetDefaultButton(ui->btnNext);

    m_personPage = new FaceAddToLibSnapInfo(m_snapshot, this);
    m_libPage = new FaceConfigSelLib(true, this);
    ui->stackedWidget->insertWidget(0, m_personPage);
    ui->stackedWidget->insertWidget(1, m_libPage);
    ui->stackedWidget->setCurrentIndex(0);

    connect(ui->btnPre, &QPushButton::clicked, this, &FaceAddToLibDialog::slotBtnPreClicked);
    connect(ui->btnNext, &QPushButton::clicked, this, &FaceAddToLibDialog::slotBtnNextClicked);
    connect(ui->btnOK, &QPushButton::clicked, this, &FaceAddToLibDialog::slotBtnOKClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &FaceAddToLibDialog::slotBtnCancelClicked);
}

FaceAddToLibDialog::~FaceAddToLibDialog()
{
    delete m_personPage;
    delete m_libPage;
    delete ui;
}

void FaceAddToLibDialog::slotBtnPreClicked()
{
    ui->stackedWidget->setCurrentIndex(0);
    ui->btnOK->hide();
    ui->btnPre->hide();
    ui->btnNext->show();
}

void FaceAddToLibDialog::slotBtnNextClicked()
{
    if (!m_personPage->GetFaceInfo(m_face))
        return;
    ui->stackedWidget->setCurrentIndex(1);
    m_libPage->setContentsMargins(20, 10, 20, 0);
    ui->btnPre->show();
    ui->btnNext->hide();
    ui->btnOK->show();
    SetDefaultButton(ui->btnOK);
}

void FaceAddToLibDialog::slotBtnOKClicked()
{
    QList<qint64> ids;
    m_libPage->GetSelectedLibIds(ids);
    if (ids.isEmpty()) {
        FaceAddPop(0, tr("Please select at least one face library."));
        return;
    }
    CServiceManager* svc = CServiceManager::GetInstance();
    for (qint64 id : ids) {
        if (!svc->isFaceLibMonitor(id))
            continue;
        const int answer = MyMessagBox::ShowMessage(
            1, tr("This library is already in use, and operations (add, delete, import, "
                  "remove) to its member(s) will be synced to the library on the monitoring "
                  "device and affect the related monitoring task(s). Continue?"));
        if (answer != 1)
            return;
        break;
    }
    std::list<CFaceInfo> persons{m_face};
    for (qint64 id : ids) {
        // After a failure the libraries done before it keep the person: OK
        // again goes on with the others only.
        if (m_doneLibs.contains(id))
            continue;
        std::list<CBatchTaskResult> results;
        const int rc = svc->BatchAddFace(id, persons, results);
        if (rc != 0) {
            FaceAddPop(0, TxtErrCode::GetInstance()->GetErrText(rc));
            return;
        }
        for (const CBatchTaskResult& r : results) {
            if (r.nResult != 0) {
                FaceAddPop(0, TxtErrCode::GetInstance()->GetErrText(r.nResult));
                return;
            }
        }
        m_doneLibs.insert(id);
        // The stored person, which the next libraries join, also on a retry.
        m_face.id = persons.front().id;
    }
    FaceAddPop(1, tr("Imported successfully."));
    accept();
}

void FaceAddToLibDialog::slotBtnCancelClicked()
{
    reject();
}

// The snapshot label sits below the face folder and reaches this dialog
// through the flow registered here when the client library loads.
namespace {

void faceAddToLibFlow(const CPicFile& picture, QWidget* owner)
{
    FaceAddToLibDialog dialog(picture, owner);
    dialog.exec();
}

const bool g_faceAddToLibFlowSet = (CustomLabel::SetFaceLibFlow(faceAddToLibFlow), true);

} // namespace

#include "moc_face_add_to_lib_dialog.cpp"
