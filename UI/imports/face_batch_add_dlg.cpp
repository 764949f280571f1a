#include "imports/face_batch_add_dlg.h"

#include "common/service.h"
#include "dialogs/page_messages.h"
#include "imports/face_lib_member_dlg.h"
#include "imports/face_show_pictrue_wdt.h"
#include "skin/txt_err_code.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_check.h"
#include "widgets/pic_table_widget.h"

#include "svc_face_libs.h"
#include "svc_face_picture.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QPixmap>
#include <QSet>
#include <QThread>
#include <QVBoxLayout>

namespace {

constexpr int kBatchCardsPerRow = 3;

} // namespace

// ---- FaceBatchAddThread ---------------------------------------------------

FaceBatchAddThread::FaceBatchAddThread(QObject* parent, bool accessLibs)
    : QObject(parent)
    , m_accessLibs(accessLibs)
{
    qRegisterMetaType<BatchResults>("BatchResults");
    m_thread = new QThread;
    m_thread->start();
    moveToThread(m_thread);
}

FaceBatchAddThread::~FaceBatchAddThread()
{
    // A batch at work is finished first.
    m_thread->quit();
    m_thread->wait();
    delete m_thread;
}

void FaceBatchAddThread::Start(const QList<COMMON_ID>& libIds, const std::list<CFaceInfo>& persons)
{
    QMetaObject::invokeMethod(
        this, [this, libIds, persons] { OnFaceBatchAdd(libIds, persons); }, Qt::QueuedConnection);
}

void FaceBatchAddThread::OnFaceBatchAdd(QList<COMMON_ID> libIds, std::list<CFaceInfo> persons)
{
    auto all = std::make_shared<std::list<CBatchTaskResult>>();
    for (COMMON_ID libId : libIds) {
        std::list<CBatchTaskResult> results;
        if (m_accessLibs) {
            // An access person belongs to its one library: each gets its own.
            std::list<CFaceInfo> batch = persons;
            svc()->AccessBatchAddFace(libId, batch, results);
        } else {
            // The first library stores each person and fills in its id; the
            // later ones take in the same persons instead of new ones.
            svc()->BatchAddFace(libId, persons, results);
        }
        all->splice(all->end(), results);
    }
    emit face_add_result(all);
}

// ---- FaceBatchAdddlg ------------------------------------------------------

FaceBatchAdddlg::FaceBatchAdddlg(QWidget* parent)
    : FaceBatchAdddlg(parent, false)
{}

FaceBatchAdddlg::FaceBatchAdddlg(QWidget* parent, bool accessLibs)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("FaceBatchAdddlg"));
    resize(629, 652);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(0, kTitleHeight, 0, 0);

    auto* top = new QFrame(this);
    top->setObjectName(QStringLiteral("TopFrame"));
    auto* topRow = new QHBoxLayout(top);
    topRow->setSpacing(6);
    topRow->setContentsMargins(10, 10, 0, 10);
    m_allChk = new CustomCheck(top);
    m_allChk->SetText(tr("Select All"));
    m_btnAdd = new CustomIconBtn(top);
    m_btnAdd->setText(tr("Add"));
    m_btnAdd->SetIcons(12, 13, 14);
    m_btnDel = new CustomIconBtn(top);
    m_btnDel->setText(tr("Delete"));
    m_btnDel->SetIcons(18, 19, 20);
    for (CustomIconBtn* b : {m_btnAdd, m_btnDel})
        b->setIconSize(QSize(24, 24));
    topRow->addWidget(m_allChk);
    topRow->addWidget(m_btnAdd);
    topRow->addWidget(m_btnDel);
    topRow->addStretch();
    outer->addWidget(top);

    auto* gridColumn = new QVBoxLayout;
    gridColumn->setSpacing(10);
    gridColumn->setContentsMargins(6, 0, 0, 0);
    m_grid = new PicTableWidget(this);
    m_grid->setFrameShape(QFrame::NoFrame);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridColumn->addWidget(m_grid);
    outer->addLayout(gridColumn, 1);

    auto* buttons = new QFrame(this);
    buttons->setObjectName(QStringLiteral("FaceBottomFrame"));
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setSpacing(6);
    buttonRow->setContentsMargins(0, 8, 10, 8);
    buttonRow->addStretch();
    m_btnOK = new CustomMainBtn(buttons);
    m_btnOK->setObjectName(QStringLiteral("btnOk"));
    m_btnOK->setText(tr("OK"));
    auto* cancel = new CustomComBtn(buttons);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    buttonRow->addWidget(m_btnOK);
    buttonRow->addWidget(cancel);
    outer->addWidget(buttons);

    setWindowTitle(tr("Batch Add"));
    SetTitle(tr("Batch Add"));
    connect(m_allChk, QOverload<>::of(&CustomCheck::clicked), this,
            &FaceBatchAdddlg::OnAllChkChanged);
    connect(m_btnAdd, &QPushButton::clicked, this, &FaceBatchAdddlg::on_btnAdd_clicked);
    connect(m_btnDel, &QPushButton::clicked, this, &FaceBatchAdddlg::on_btnDel_clicked);
    connect(m_btnOK, &QPushButton::clicked, this, &FaceBatchAdddlg::on_btnOK_clicked);
    connect(cancel, &QPushButton::clicked, this, &FaceBatchAdddlg::on_btnCancel_clicked);

    m_worker = new FaceBatchAddThread(nullptr, accessLibs);
    connect(m_worker, &FaceBatchAddThread::face_add_result, this, &FaceBatchAdddlg::OnShowAddResult,
            Qt::QueuedConnection);
    RebuildGrid({});
}

FaceBatchAdddlg::~FaceBatchAdddlg()
{
    delete m_memberDlg;
    delete m_worker;
}

QPushButton* FaceBatchAdddlg::DeleteButton() const
{
    return m_btnDel;
}

void FaceBatchAdddlg::SetTargetLibs(QList<COMMON_ID>& libIds)
{
    m_targetLibs = libIds;
    m_allChk->SetEnabled(false);
    m_faces.clear();
    m_grid->clear();
    m_editIndex = 0;
    RebuildGrid({});
}

bool FaceBatchAdddlg::LimitApplies() const
{
    // A library in use for monitoring takes persons 16 at a time, whichever
    // of the chosen libraries it is.
    for (COMMON_ID libId : m_targetLibs)
        if (svc()->isFaceLibMonitor(libId))
            return true;
    return false;
}

void FaceBatchAdddlg::on_btnAdd_clicked()
{
    const QStringList paths = QFileDialog::getOpenFileNames(this, tr("Select Image"), QString(),
                                                            tr("Images (*.jpg)"));
    AddPictureFiles(paths);
}

void FaceBatchAdddlg::AddPictureFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    if (LimitApplies() && m_faces.size() + paths.size() > kMaxFacesWhileMonitored) {
        PageMessages::ShowBox(tr("Up to 16 faces are allowed at a time."));
        return;
    }
    QList<Picked> picked;
    for (const QString& path : paths) {
        const qint64 size = QFileInfo(path).size();
        if (size > SvcFaceLibs::kMaxPictureBytes) {
            PageMessages::ShowError(SvcFacePicture::kTooLarge);
            continue;
        }
        if (size < SvcFaceLibs::kMinPictureBytes) {
            PageMessages::ShowError(SvcFacePicture::kTooSmall);
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            PageMessages::ShowError(6);
            continue;
        }
        Picked p{file.readAll(), QFileInfo(path).fileName()};
        // Refused here by content, rather than person by person by the library.
        if (const int rc = SvcFacePicture::Check(p.bytes)) {
            PageMessages::ShowError(rc);
            continue;
        }
        picked.append(p);
    }
    RebuildGrid(picked);
}

void FaceBatchAdddlg::RebuildGrid(const QList<Picked>& picked)
{
    QList<qint64> checked;
    m_grid->GetCheckedKeys(checked);
    m_grid->clear();
    m_grid->setRowCount(0);
    m_grid->setColumnCount(kBatchCardsPerRow);

    QList<qint64> keepChecked;
    int position = 0;
    const auto place = [&](FaceShowPictrueWdt* card) {
        const int row = position / kBatchCardsPerRow;
        if (position % kBatchCardsPerRow == 0)
            m_grid->insertRow(row);
        connect(card, &FaceShowPictrueWdt::sig_delFaceShowPictrue, this,
                &FaceBatchAdddlg::slot_OndelFaceShowPictrue);
        connect(card, &FaceShowPictrueWdt::sig_editFaceInfo, this,
                &FaceBatchAdddlg::slot_OnEditFaceInfo);
        connect(card, &FaceShowPictrueWdt::checkStateChanged, this,
                &FaceBatchAdddlg::OnPicCheckStateChanged);
        m_grid->setCellWidget(row, position % kBatchCardsPerRow, card);
    };
    for (auto& face : m_faces) {
        auto* card = new FaceShowPictrueWdt(position, true, true, false, 0, m_grid);
        place(card);
        card->slot_OnFaceInfoEdit(face.second);
        if (checked.contains(face.first))
            keepChecked.append(position);
        face.first = position;
        ++position;
    }
    for (const Picked& p : picked) {
        auto* card = new FaceShowPictrueWdt(position, true, true, false, 0, m_grid);
        place(card);
        QPixmap pixmap;
        pixmap.loadFromData(p.bytes);
        card->SetPicture(pixmap);
        CFaceInfo face;
        face.picture.bytes = p.bytes;
        face.picture.path = p.fileName;
        m_faces.append(qMakePair(position, face));
        ++position;
    }
    m_grid->resizeRowsToContents();
    m_grid->resizeColumnsToContents();
    m_grid->SetCheckedKeys(keepChecked);
    m_allChk->SetEnabled(!m_faces.isEmpty());
    m_allChk->SetChecked(!m_faces.isEmpty() && m_grid->IsAllChecked());
}

void FaceBatchAdddlg::OnAllChkChanged()
{
    m_grid->SetAllChecked(m_allChk->IsChecked());
}

void FaceBatchAdddlg::OnPicCheckStateChanged()
{
    m_allChk->SetChecked(!m_faces.isEmpty() && m_grid->IsAllChecked());
}

void FaceBatchAdddlg::on_btnDel_clicked()
{
    QList<qint64> checked;
    m_grid->GetCheckedKeys(checked);
    if (checked.isEmpty()) {
        PageMessages::ShowPop(0, tr("Please select at least one image."));
        return;
    }
    for (int i = m_faces.size() - 1; i >= 0; --i)
        if (checked.contains(m_faces.at(i).first))
            m_faces.removeAt(i);
    RebuildGrid({});
}

void FaceBatchAdddlg::slot_OndelFaceShowPictrue(COMMON_ID key)
{
    for (int i = 0; i < m_faces.size(); ++i) {
        if (m_faces.at(i).first == key) {
            m_faces.removeAt(i);
            break;
        }
    }
    RebuildGrid({});
}

bool FaceBatchAdddlg::IsComplete(const CFaceInfo& face) const
{
    return !face.name.empty() && !face.idNo.empty();
}

void FaceBatchAdddlg::LoadIntoMemberDialog()
{
    if (!m_memberDlg)
        return;
    m_memberDlg->SetFaceInfo(&m_faces[m_editIndex].second);
    m_memberDlg->SetNextEnabled(m_editIndex < m_faces.size() - 1);
}

void FaceBatchAdddlg::slot_OnEditFaceInfo(COMMON_ID key)
{
    if (key < 0 || key >= m_faces.size())
        return;
    m_editIndex = int(key);
    OpenMemberDialog();
}

void FaceBatchAdddlg::OpenMemberDialog()
{
    if (!m_memberDlg) {
        m_memberDlg = new FaceLibMemberDlg(&m_faces[m_editIndex].second, FaceLibMemberDlg::MODE_ADD,
                                           this);
        connect(m_memberDlg, &FaceLibMemberDlg::sig_FaceEditInfo, this,
                &FaceBatchAdddlg::slot_OnFaceInfoEdit);
        connect(m_memberDlg, &FaceLibMemberDlg::sig_EditNext, this,
                &FaceBatchAdddlg::slot_OnEditNext);
    }
    LoadIntoMemberDialog();
    m_memberDlg->exec();
}

void FaceBatchAdddlg::slot_OnFaceInfoEdit(CFaceInfo& face)
{
    auto* card = dynamic_cast<FaceShowPictrueWdt*>(
        m_grid->cellWidget(m_editIndex / kBatchCardsPerRow, m_editIndex % kBatchCardsPerRow));
    if (card)
        card->slot_OnFaceInfoEdit(face);
}

void FaceBatchAdddlg::slot_OnEditNext()
{
    ++m_editIndex;
    if (m_editIndex < m_faces.size())
        LoadIntoMemberDialog();
}

void FaceBatchAdddlg::on_btnOK_clicked()
{
    std::list<CFaceInfo> persons;
    for (const auto& face : m_faces) {
        if (!IsComplete(face.second)) {
            PageMessages::ShowBox(tr("Please complete personnel info."));
            return;
        }
        persons.push_back(face.second);
    }
    if (persons.empty()) {
        PageMessages::ShowBox(tr("Please select images."));
        return;
    }
    // Two cards of one ID No.: the library would take the first and refuse
    // the second, which the operator can still mend here.
    for (int i = 0; i < m_faces.size(); ++i) {
        const std::string& idNo = m_faces.at(i).second.idNo;
        for (int j = 0; j < i && !idNo.empty(); ++j)
            if (m_faces.at(j).second.idNo == idNo) {
                PageMessages::ShowBox(tr("Cards %1 and %2 have the same ID No. %3.")
                                          .arg(j + 1)
                                          .arg(i + 1)
                                          .arg(QString::fromStdString(idNo)));
                return;
            }
    }
    for (CFaceInfo& person : persons) {
        person.nItemNo = m_nextItemNo++;
        m_sent.insert(person.nItemNo, qMakePair(QString::fromStdString(person.name),
                                                QString::fromStdString(person.idNo)));
    }
    m_worker->Start(m_targetLibs, persons);
    accept();
}

void FaceBatchAdddlg::on_btnCancel_clicked()
{
    reject();
}

void FaceBatchAdddlg::OnShowAddResult(BatchResults results)
{
    if (!results)
        return;
    PageMessages::ShowBatchResult(*results);
    // Which person was refused and why, once per person and reason.
    QSet<QString> said;
    for (const CBatchTaskResult& r : *results) {
        const auto sent = m_sent.constFind(r.nItemNo);
        if (r.nResult == 0 || sent == m_sent.constEnd())
            continue;
        const QString text = tr("%1 (ID No. %2) was not added: %3")
                                 .arg(sent->first, sent->second,
                                      TxtErrCode::GetInstance()->GetErrText(r.nResult));
        if (!said.contains(text)) {
            said.insert(text);
            PageMessages::ShowPop(0, text);
        }
    }
    for (const CBatchTaskResult& r : *results)
        m_sent.remove(r.nItemNo);
}

#include "moc_face_batch_add_dlg.cpp"
