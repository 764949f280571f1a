#include "imports/face_import_dlg.h"

#include "common/service.h"
#include "common/sheet_reader.h"
#include "dialogs/page_messages.h"
#include "dialogs/progress_bar_dialog.h"
#include "imports/import_face_background.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "texts/face_texts.h"
#include "widgets/custom_btn.h"
#include "widgets/custom_table_wdt.h"

#include "common_util.h"
#include "service_manager.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

FaceImportDlg::FaceImportDlg(COMMON_ID libId, const QVector<int>& templateKinds, QWidget* parent,
                             ImportBackground* worker)
    : ImportDialog(parent)
{
    m_browseStart = CCommonUtil::GetDefaultDataPath();
    setObjectName(QStringLiteral("FaceImportDlg"));
    setFixedSize(925, 635);
    setWindowTitle(tr("Import Data"));
    SetTitle(tr("Import Data"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, kTitleHeight + 10, 10, 0);

    auto* noteRow = new QHBoxLayout;
    auto* note = new QLabel(tr("Note: Make sure the size of each photo is between 10KB and 500KB, "
                               "and the file to import complies with the template."),
                            this);
    note->setObjectName(QStringLiteral("TipText"));
    auto* btnDownload = new CustomLinkBtn(this);
    btnDownload->setObjectName(QStringLiteral("CommandLinkBtn"));
    btnDownload->setText(tr("Generate Template"));
    noteRow->addWidget(note);
    noteRow->addWidget(btnDownload);
    noteRow->addStretch();
    column->addLayout(noteRow);

    auto* fileRow = new QHBoxLayout;
    m_path = new QLineEdit(this);
    m_path->setReadOnly(true);
    m_btnBrowse = new CustomMainBtn(this);
    m_btnBrowse->setText(tr("Browse..."));
    m_btnUpload = new CustomMainBtn(this);
    m_btnUpload->setText(tr("Import"));
    fileRow->addWidget(new QLabel(tr("File Path"), this));
    fileRow->addWidget(m_path, 1);
    fileRow->addWidget(m_btnBrowse);
    fileRow->addWidget(m_btnUpload);
    column->addLayout(fileRow);

    m_progressFrame = new QFrame(this);
    auto* progressRow = new QHBoxLayout(m_progressFrame);
    AddProgressBar(progressRow);
    column->addWidget(m_progressFrame);

    auto* failedRow = new QHBoxLayout;
    m_failedLabel = new QLabel(tr("Failed Items"), this);
    auto* btnFailed = new CustomLinkBtn(this);
    btnFailed->setObjectName(QStringLiteral("CommandLinkBtn"));
    btnFailed->setText(tr("Edit Failure Records"));
    failedRow->addWidget(m_failedLabel);
    failedRow->addWidget(btnFailed);
    failedRow->addStretch();
    column->addLayout(failedRow);

    m_table = new CustomTableWdt(this);
    m_table->setFrameShape(QFrame::NoFrame);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->SetCheckable(true);
    column->addWidget(m_table, 1);
    m_failures = m_table;

    auto* down = new QFrame(this);
    down->setObjectName(QStringLiteral("FaceBottomFrame"));
    down->setMinimumHeight(40);
    auto* downRow = new QHBoxLayout(down);
    downRow->addStretch();
    m_btnClose = new CustomComBtn(down);
    m_btnClose->setText(tr("Close"));
    downRow->addWidget(m_btnClose);
    column->addWidget(down);
    SetDefaultButton(m_btnClose);

    StartWorker(worker ? worker : new ImportFaceBackground(libId, templateKinds));
    connect(Worker(), &ImportBackground::show_failed_person, this,
            &FaceImportDlg::OnShowFailedPerson, Qt::QueuedConnection);
    connect(btnDownload, &QPushButton::clicked, this, &FaceImportDlg::download_template);
    connect(btnFailed, &QPushButton::clicked, this, &FaceImportDlg::on_btnFailedRecords_clicked);
    m_progressFrame->hide();
}

FaceImportDlg::~FaceImportDlg()
{
    EndWorker();
}

void FaceImportDlg::SetTargetLibIds(const QList<COMMON_ID>& ids)
{
    Worker()->SetTargetLibs(ids);
}

void FaceImportDlg::InitResultColumns(bool accessPersons)
{
    m_accessPersons = accessPersons;
    m_resultKinds = accessPersons ? QVector<int>{0, 1, 6, 7, 8, 9, 10, 11}
                                  : QVector<int>{0, 2, 3, 4, 5, 6, 9, 10, 11};
    const std::pair<const char*, int> columns[] = {
        {QT_TR_NOOP("Name"), 100},        {QT_TR_NOOP("No."), 100},
        {QT_TR_NOOP("Gender"), 70},       {QT_TR_NOOP("Date of Birth"), 100},
        {QT_TR_NOOP("Native Place"), 90}, {QT_TR_NOOP("ID Type"), 90},
        {QT_TR_NOOP("ID No."), 120},      {QT_TR_NOOP("IC Card No."), 120},
        {QT_TR_NOOP("Remarks"), 120},     {QT_TR_NOOP("Device"), 120},
        {QT_TR_NOOP("library"), 120},     {QT_TR_NOOP("Error Info"), 0}};
    m_progress->setRange(0, 100);
    m_progressFrame->hide();
    m_table->SetCheckable(true);
    // The columns before the last take most of the dialog's fixed width: the
    // last, Error Info, stretches over what they leave, however little (its
    // texts cut with the whole text in the tool tip), rather than keep the
    // width of a new column and run on behind the table's edge.
    m_table->horizontalHeader()->setMinimumSectionSize(40);
    m_table->horizontalHeader()->setDefaultSectionSize(40);
    m_table->setColumnCount(m_resultKinds.size());
    QStringList labels;
    for (int kind : qAsConst(m_resultKinds))
        labels << tr(columns[kind].first);
    m_table->SetHeaderLabels(labels);
    for (int i = 0; i < m_resultKinds.size(); ++i)
        if (columns[m_resultKinds.at(i)].second > 0)
            m_table->setColumnWidth(i, columns[m_resultKinds.at(i)].second);
}

QString FaceImportDlg::CellText(int kind, const CFaceInfo& person,
                                const CBatchTaskResult& result) const
{
    switch (kind) {
    case 0: return QString::fromStdString(person.name);
    case 1: return person.number;
    case 2: return FaceTexts::GenderText(person.gender);
    case 3: return QString::fromStdString(person.birth);
    case 4:
        return QStringLiteral("%1 %2 %3")
            .arg(QString::fromStdString(person.nationality),
                 QString::fromStdString(person.province), QString::fromStdString(person.city));
    case 5: return FaceTexts::IdTypeText(person.idType);
    case 6: return QString::fromStdString(person.idNo);
    case 7: return QString::fromStdString(person.icNo);
    case 8: return person.remarks;
    case 9: {
        CDeviceBean device;
        if (svc()->DevGetElement(result.lId >> 32, device) != 0)
            return tr("Not Found");
        return QString::fromStdString(device.name);
    }
    case 10: {
        CFaceLibInfo lib;
        const int rc = m_accessPersons ? svc()->GetAccessLibInfo(result.lId, lib)
                                       : svc()->FaceGetLibInfo(result.lId, lib);
        if (rc != 0)
            return tr("Not Found");
        return lib.name;
    }
    case 11: return TxtErrCode::GetInstance()->GetErrText(result.nResult);
    default: return QString();
    }
}

void FaceImportDlg::OnShowFailedPerson(CFaceInfo person, CBatchTaskResult result)
{
    const int row = AddFailedRow();
    if (row < 0)
        return;
    for (int i = 0; i < m_resultKinds.size(); ++i)
        m_table->setItem(row, i,
                         new TableWidgetItemEx(CellText(m_resultKinds.at(i), person, result)));
}

void FaceImportDlg::on_btnFailedRecords_clicked()
{
    const QString path = Worker()->FailurePath(SheetReader::IsWorkbook(m_path->text()));
    // Where the file is, told whether or not a file manager opens on its
    // folder: the button did nothing visible when none did, or when no
    // import had failed yet.
    if (!QFile::exists(path)) {
        PageMessages::ShowPop(1, tr("There are no failure records yet: an import that fails a "
                                    "line writes them to %1.")
                                     .arg(QDir::toNativeSeparators(path)));
        return;
    }
    CCommonUtil::SelectAssignedFile(path);
    PageMessages::ShowPop(1,
                          tr("The failure records are in %1.").arg(QDir::toNativeSeparators(path)));
}

void FaceImportDlg::OnCloseWindow()
{
    on_btnClose_clicked();
}

#include "moc_face_import_dlg.cpp"
