#include "imports/access_select_lib_dlg.h"

#include "ui_access_select_lib_dlg.h"

#include "dialogs/page_messages.h"
#include "dialogs/pop_info.h"
#include "imports/access_face_lib_list.h"
#include "skin/style_sheet.h"
#include "skin/txt_err_code.h"

#include "service_manager.h"

namespace {

void accessSelectLibDlgShowError(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text));
}

} // namespace

AccessSelectLibDlg::AccessSelectLibDlg(qint64 libId, bool addPersons, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AccessSelectLibDlg)
    , m_bAddPersons(addPersons)
{
    ui->setupUi(this);
    setWindowTitle(tr("Select Library"));
    setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_422));
    ui->oLibTitle->setObjectName(QStringLiteral("AccessPanelCtrl"));
    ui->frame_button->setObjectName(QStringLiteral("BottomFrame"));
    ui->oLibList->SetStyleMode(0);
    ui->oLibList->SetViewOptions(true, true, false, false, false);
    ui->btnPre->setVisible(addPersons);

    connect(ui->btnOK, &QPushButton::clicked, this, &AccessSelectLibDlg::slotBtnOKClicked);
    connect(ui->btnCancel, &QPushButton::clicked, this, &AccessSelectLibDlg::slotBtnCancelClicked);
    connect(ui->oLibList, &AccessFaceLibList::sigTreeRefresh, this,
            &AccessSelectLibDlg::slotTreeRefreshed);
    connect(ui->oLibList, &AccessFaceLibList::sigCheckChanged, this,
            &AccessSelectLibDlg::slotCheckChanged);
    connect(ui->btnPre, &QPushButton::clicked, this, &AccessSelectLibDlg::slotBtnPreClicked);
    m_libIds.append(libId);
}

AccessSelectLibDlg::~AccessSelectLibDlg()
{
    delete ui;
}

AccessFaceLibList* AccessSelectLibDlg::LibList() const
{
    return ui->oLibList;
}

void AccessSelectLibDlg::AddFaceInfo(const CFaceInfo& person)
{
    m_persons.push_back(person);
}

void AccessSelectLibDlg::GetSelectedLibs(QList<qint64>& out) const
{
    ui->oLibList->GetCheckedLibs(out);
}

void AccessSelectLibDlg::SetTreeStyleMode(int mode)
{
    ui->oLibList->SetStyleMode(mode);
}

void AccessSelectLibDlg::slotTreeRefreshed()
{
    ui->oLibList->SetCheckedLibs(m_libIds);
}

void AccessSelectLibDlg::slotCheckChanged()
{
    ui->oLibList->GetCheckedLibs(m_libIds);
}

void AccessSelectLibDlg::slotBtnOKClicked()
{
    QList<qint64> libs;
    ui->oLibList->GetCheckedLibs(libs);
    if (libs.isEmpty() && !OfferNewLibraries(libs))
        return;
    if (m_bAddPersons) {
        CServiceManager* svc = CServiceManager::GetInstance();
        TxtErrCode* texts = TxtErrCode::GetInstance();
        for (qint64 libId : qAsConst(libs)) {
            std::list<CBatchTaskResult> results;
            const long long id = libId;
            const int rc = svc->AccessBatchAddFace(id, m_persons, results);
            if (rc != 0) {
                // The libraries after a failed one are not tried.
                accessSelectLibDlgShowError(texts->GetErrText(rc));
                break;
            }
            for (const CBatchTaskResult& r : results) {
                if (r.nResult != 0) {
                    accessSelectLibDlgShowError(texts->GetErrText(r.nResult));
                    break;
                }
            }
        }
    }
    accept();
}

bool AccessSelectLibDlg::OfferNewLibraries(QList<qint64>& libs)
{
    AccessFaceLibList* tree = ui->oLibList;
    const QList<qint64> bare = tree->TerminalsWithoutLibrary();
    if (bare.isEmpty()) {
        accessSelectLibDlgShowError(tr("Please select at least one face library."));
        return false;
    }
    QStringList names;
    for (qint64 dev : bare)
        names << tree->TerminalName(dev);
    const QString question =
        tr("No face library on %1 yet. Create one there?").arg(names.join(QStringLiteral(", ")));
    if (PageMessages::AskYesNo(question) != 1)
        return false;
    QList<qint64> made;
    for (qint64 dev : bare) {
        qint64 id = -1;
        const int rc = tree->CreateLibrary(dev, id);
        if (rc != 0) {
            PageMessages::ShowError(rc);
            continue;
        }
        made.append(id);
    }
    if (made.isEmpty())
        return false;
    // The library's own event would show the new nodes only later; the
    // operator sees them checked before the persons go in.
    m_libIds = made;
    tree->RefreshTree(true);
    tree->SetCheckedLibs(made);
    libs = made;
    return true;
}

void AccessSelectLibDlg::slotBtnCancelClicked()
{
    reject();
}

void AccessSelectLibDlg::slotBtnPreClicked()
{
    close();
    m_libIds.clear();
    CFaceInfo back;
    for (const CFaceInfo& p : m_persons) {
        back.name = p.name;
        back.number = p.number;
        back.idType = p.idType;
        back.idNo = p.idNo;
        back.picture = p.picture;
        back.icNo = p.icNo;
        back.remarks = p.remarks;
    }
    emit sigBtnPreClicked(back);
}

#include "moc_access_select_lib_dlg.cpp"
