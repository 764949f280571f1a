#include "vehicle/vehicle_lib_dialogs.h"

#include "common/csv_writer.h"
#include "common/service.h"
#include "common/sheet_reader.h"
#include "dialogs/page_messages.h"
#include "emap/map_pictures.h"
#include "skin/txt_err_code.h"
#include "vehicle/vehicle_form.h"
#include "vehicle/vehicle_lib_form.h"
#include "vehicle/vehicle_plate.h"
#include "widgets/combo_box_ex.h"

#include "common_util.h"
#include "svc_errors.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QVBoxLayout>

namespace {

QString errText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
}

VehicleLibBatchAddDlg::PhotoPicker& photoPicker()
{
    static VehicleLibBatchAddDlg::PhotoPicker picker;
    return picker;
}

} // namespace

// --- add or edit one vehicle --------------------------------------------------

VehicleLibBatchAddDlg::VehicleLibBatchAddDlg(CVehicleInfo* vehicle, int mode, COMMON_ID libId,
                                             QWidget* parent)
    : DialogEx(parent)
    , m_add(mode != 0)
    , m_libId(libId)
{
    setObjectName(QStringLiteral("VehicleLibBatchAddDlg"));
    SetTitle(tr("Vehicle Info"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 40, 20, 10);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    m_plate = new VehiclePlate(this);
    m_plateType = new CustomBaseComboBox(this);
    m_plateType->setObjectName(QStringLiteral("comb_PlateType"));
    m_plateColor = new CustomBaseComboBox(this);
    m_plateColor->setObjectName(QStringLiteral("comb_PlateColor"));
    m_vehType = new CustomBaseComboBox(this);
    m_vehType->setObjectName(QStringLiteral("comb_VehType"));
    m_vehColor = new CustomBaseComboBox(this);
    m_vehColor->setObjectName(QStringLiteral("comb_VehColor"));
    auto* vehTypeLabel = new QLabel(tr("Vehicle Type"), this);
    grid->addWidget(new QLabel(tr("Plate No."), this), 0, 0);
    grid->addWidget(m_plate, 0, 1);
    grid->addWidget(new QLabel(tr("Plate Type"), this), 1, 0);
    grid->addWidget(m_plateType, 1, 1);
    grid->addWidget(new QLabel(tr("Plate Color"), this), 2, 0);
    grid->addWidget(m_plateColor, 2, 1);
    grid->addWidget(vehTypeLabel, 3, 0);
    grid->addWidget(m_vehType, 3, 1);
    grid->addWidget(new QLabel(tr("Vehicle Color"), this), 4, 0);
    grid->addWidget(m_vehColor, 4, 1);
    grid->addWidget(new QLabel(tr("Vehicle Photo"), this), 5, 0);
    auto* photoRow = new QHBoxLayout;
    m_photo = new QLabel(this);
    m_photo->setObjectName(QStringLiteral("labelPic"));
    m_photo->setFixedWidth(164);
    m_addTile = new MapPicAdd(this);
    m_addTile->setObjectName(QStringLiteral("widget"));
    m_addTile->setFixedSize(175, 144);
    m_addTile->SetText(tr("Image size up to 2M."));
    auto* clear = new QPushButton(tr("Delete"), this);
    clear->setObjectName(QStringLiteral("btnClearPic"));
    photoRow->addWidget(m_photo);
    photoRow->addWidget(m_addTile);
    photoRow->addWidget(clear);
    photoRow->addStretch(1);
    grid->addLayout(photoRow, 5, 1);
    m_note = new QLabel(tr("Note: Click Next to save and continue to add a new vehicle."), this);
    m_note->setObjectName(QStringLiteral("TipText"));
    outer->addWidget(m_note);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_next = new QPushButton(tr("Next"), this);
    m_next->setObjectName(QStringLiteral("btnNext"));
    m_ok = new QPushButton(tr("Ok"), this);
    m_ok->setObjectName(QStringLiteral("btnOk"));
    m_ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(m_next);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);

    m_plate->Init(false);
    VehicleForm::FillCodes(m_plateType, &VehicleForm::PlateTypeText, 22, false, 22);
    VehicleForm::FillCodes(m_plateColor, &VehicleForm::PlateColorText, 19, false, 19);
    VehicleForm::FillCodes(m_vehColor, &VehicleForm::VehicleColorText, 19, false, 19);
    VehicleForm::FillCodes(m_vehType, &VehicleForm::VehicleTypeText, 28, false, 27);
    m_photo->hide();
    vehTypeLabel->hide();
    m_vehType->hide();
    if (!m_add && vehicle) {
        m_vehicleId = vehicle->lVehicleId;
        m_next->hide();
        m_note->hide();
        m_plate->SetEditable(false);
        m_plate->SetPlateNo(vehicle->strPlateNo);
        SelectCode(m_plateType, vehicle->nPlateType, &VehicleForm::PlateTypeText);
        SelectCode(m_plateColor, vehicle->nPlateColor, &VehicleForm::PlateColorText);
        SelectCode(m_vehType, vehicle->nVehicleType, &VehicleForm::VehicleTypeText);
        SelectCode(m_vehColor, vehicle->nVehicleColor, &VehicleForm::VehicleColorText);
        m_photoName = vehicle->picVehicle.path;
        m_photoBytes = vehicle->picVehicle.bytes;
        const QImage img = QImage::fromData(m_photoBytes);
        if (!img.isNull() && img.width() != 0)
            ShowPhoto(img);
    }
    connect(m_addTile, &MapPicAdd::pressAddPic, this, &VehicleLibBatchAddDlg::on_picBrower_clicked);
    connect(clear, &QPushButton::clicked, this, &VehicleLibBatchAddDlg::OnClearPic);
    connect(m_next, &QPushButton::clicked, this, [this] {
        if (!SaveVehicle())
            return;
        OnClearPic();
        m_plate->Init(false);
    });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (SaveVehicle())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void VehicleLibBatchAddDlg::SetPhotoPicker(PhotoPicker picker)
{
    photoPicker() = std::move(picker);
}

void VehicleLibBatchAddDlg::SelectCode(CustomBaseComboBox* box, int code, QString (*text)(int))
{
    const int at = box->findData(code);
    if (at >= 0) {
        box->setCurrentIndex(at);
        return;
    }
    box->addItem(text(code), code);
    box->setCurrentIndex(box->count() - 1);
}

void VehicleLibBatchAddDlg::ShowPhoto(const QImage& img)
{
    m_photo->setPixmap(QPixmap::fromImage(img.scaled(160, img.height() * 160 / img.width())));
    m_photo->show();
    m_addTile->hide();
}

void VehicleLibBatchAddDlg::on_picBrower_clicked()
{
    const QString file = photoPicker()
                             ? photoPicker()(this)
                             : QFileDialog::getOpenFileName(this, tr("Select Image"), QString(),
                                                            tr("Images (*.jpg)"));
    if (file.isEmpty())
        return;
    const QImage img(file);
    if (img.isNull()) {
        PageMessages::ShowPop(0, tr("Failed to read the image."));
        return;
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        PageMessages::ShowPop(0, tr("Failed to read the image."));
        return;
    }
    if (f.size() > SvcVehicles::kMaxPhotoBytes) {
        PageMessages::ShowPop(0, tr("Failed to read the image because its size exceeds 2M."));
        return;
    }
    m_photoName = CCommonUtil::GetFileName(file);
    m_photoBytes = f.readAll();
    ShowPhoto(img);
}

void VehicleLibBatchAddDlg::OnClearPic()
{
    m_photo->clear();
    m_photo->hide();
    m_addTile->show();
    m_photoName.clear();
    m_photoBytes.clear();
}

bool VehicleLibBatchAddDlg::SaveVehicle()
{
    if (m_plate->IsPlateEmpty()) {
        PageMessages::ShowPop(0, tr("The vehicle plate number must not be empty."));
        return false;
    }
    CVehicleInfo v;
    v.nVehicleColor = m_vehColor->currentData().toInt();
    v.nVehicleType = m_vehType->currentData().toInt();
    v.nPlateType = m_plateType->currentData().toInt();
    m_plate->GetPlateNo(v.strPlateNo);
    v.nPlateColor = m_plateColor->currentData().toInt();
    v.picVehicle.path = m_photoName;
    v.picVehicle.bytes = m_photoBytes;
    if (!m_add) {
        v.lVehicleId = m_vehicleId;
        if (const int rc = svc()->VehicleEditMemberInfo(v)) {
            PageMessages::ShowPop(0, errText(rc));
            return false;
        }
        return true;
    }
    std::list<CVehicleInfo> list = {v};
    std::list<CBatchTaskResult> results;
    svc()->BatchAddVehicle(m_libId, list, results);
    const int code = results.empty() ? int(SvcErr::FAILED) : results.front().nResult;
    if (code != 0) {
        // Whatever the library refused, the operator reads why and keeps the input.
        PageMessages::ShowPop(0, errText(code));
        return false;
    }
    return true;
}

// --- assign to libraries ------------------------------------------------------

VehicleWipeInDlg::VehicleWipeInDlg(COMMON_ID curLibId, QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("VehicleWipeInDlg"));
    SetTitle(tr("Assign"));
    resize(362, 417);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 40, 20, 10);
    auto* header = new QPushButton(tr("Select Library"), this);
    header->setObjectName(QStringLiteral("PanelCtrl"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("treeView"));
    outer->addWidget(header);
    outer->addWidget(m_list, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    std::list<CVehicleLibInfo> libs;
    svc()->VehicleGetAllLib(libs);
    for (const CVehicleLibInfo& lib : libs) {
        if (lib.lLibId == SvcVehicles::kRootLibraryId || lib.lLibId == curLibId)
            continue;
        auto* item = new QListWidgetItem(QString::fromStdString(lib.strLibName), m_list);
        item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(lib.lLibId));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    connect(ok, &QPushButton::clicked, this, &VehicleWipeInDlg::on_btnOK_clicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void VehicleWipeInDlg::on_btnOK_clicked()
{
    QList<COMMON_ID> libs;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->checkState() == Qt::Checked)
            libs.append(m_list->item(i)->data(Qt::UserRole).toLongLong());
    if (libs.isEmpty()) {
        PageMessages::ShowPop(1, tr("Please select at least one item."));
        return;
    }
    QStringList used;
    for (COMMON_ID id : libs) {
        CVehicleLibInfo info;
        if (svc()->VehicleGetLibInfo(id, info) == 0 && info.nMonitor == 1)
            used << QString::fromStdString(info.strLibName);
    }
    if (!used.isEmpty()) {
        const QString text =
            used.size() == 1
                ? tr("%1 is already in use for monitoring, and the assign operation will affect "
                     "the related monitoring task(s). Continue?")
                : tr("%1 are already in use for monitoring, and the assign operation will affect "
                     "the related monitoring task(s). Continue?");
        if (PageMessages::AskYesNo(text.arg(used.join(QStringLiteral(", ")))) != 1)
            return;
    }
    QList<COMMON_ID> none;
    emit sig_BatchWipeIn(none, libs);
    accept();
}

// --- import -------------------------------------------------------------------

VehicleImportWorker::VehicleImportWorker(COMMON_ID libId, const QString& path)
    : m_libId(libId)
    , m_path(path)
{}

QList<int> VehicleImportWorker::FindColumns(const QStringList& header)
{
    QList<int> columns;
    for (int c = 0; c <= 5; ++c)
        columns << header.indexOf(VehicleLibForm::GetTemplateColName(c));
    return columns;
}

int VehicleImportWorker::ParseRecord(const QStringList& cells, const QList<int>& columns,
                                     CVehicleInfo& vehicle)
{
    auto cell = [&](int c) {
        const int at = columns.value(c, -1);
        return at >= 0 && at < cells.size() ? CsvWriter::Unguarded(cells[at]).trimmed() : QString();
    };
    const QString plate = cell(0);
    if (plate.isEmpty())
        return -1; // told by its own text
    vehicle.strPlateNo = plate.toStdString();
    vehicle.nPlateColor = VehicleForm::PlateColorCode(cell(1));
    vehicle.nPlateType = VehicleForm::PlateTypeCode(cell(2));
    vehicle.nVehicleColor = VehicleForm::VehicleColorCode(cell(4));
    const QString photo = cell(5);
    if (photo.isEmpty())
        return 0;
    vehicle.picVehicle.path = CCommonUtil::GetFileName(photo);
    QFile f(photo);
    if (f.exists() && f.size() > SvcVehicles::kMaxPhotoBytes)
        return SvcErr::IMAGE_TOO_LARGE;
    if (f.open(QIODevice::ReadOnly))
        vehicle.picVehicle.bytes = f.readAll();
    return 0;
}

void VehicleImportWorker::Run()
{
    if (!QFile(m_path).open(QIODevice::ReadOnly)) {
        emit show_error_msg(0, QString(), tr("Failed to open file."));
        emit finished();
        return;
    }
    SheetReader reader;
    if (!reader.Open(m_path)) {
        emit show_error_msg(0, QString(), reader.ErrorString());
        emit finished();
        return;
    }
    QStringList header;
    if (!reader.ReadRow(header)) {
        emit show_error_msg(0, QString(),
                            reader.Failed() ? reader.ErrorString() : tr("Empty file."));
        emit finished();
        return;
    }
    const QList<int> columns = FindColumns(header);
    if (columns[0] < 0) {
        emit show_error_msg(0, QString(), tr("Invalid file format."));
        emit finished();
        return;
    }
    QStringList cells;
    int rows = 0;
    QList<COMMON_ID> added;
    while (!m_stop && reader.ReadRow(cells)) {
        ++rows;
        CVehicleInfo v;
        v.nItemNo = 1;
        const int parsed = ParseRecord(cells, columns, v);
        const QString plate = cells.value(columns[0]);
        if (parsed == -1) {
            emit show_error_msg(reader.RowLine(), plate,
                                tr("The vehicle plate number must not be empty."));
            continue;
        }
        if (parsed != 0) {
            emit show_error_msg(reader.RowLine(), plate,
                                TxtErrCode::GetInstance()->GetErrText(parsed));
            continue;
        }
        std::list<CVehicleInfo> list = {v};
        std::list<CBatchTaskResult> results;
        svc()->BatchAddVehicle(m_libId, list, results);
        const int code = results.empty() ? int(SvcErr::FAILED) : results.front().nResult;
        if (code == 2102) {
            emit show_error_msg(0, QString(), TxtErrCode::GetInstance()->GetErrText(code));
            break;
        }
        if (code != 0)
            emit show_error_msg(reader.RowLine(), plate,
                                TxtErrCode::GetInstance()->GetErrText(code));
        else
            added.append(results.front().lId);
        emit set_progress(qMin(99, reader.Progress()));
    }
    if (reader.Failed())
        emit show_error_msg(0, QString(), reader.ErrorString());
    else if (rows == 0)
        emit show_error_msg(0, QString(), tr("Empty file."));
    if (!added.isEmpty() && m_libId != -1 && m_libId != SvcVehicles::kRootLibraryId)
        emit sig_Assign(added, {m_libId});
    emit set_progress(100);
    if (rows > 0 && !reader.Failed())
        emit show_error_msg(0, QString(), m_stop ? tr("Import stopped.") : tr("Import finished."));
    emit finished();
}

VehicleImportDlg::VehicleImportDlg(COMMON_ID libId, QWidget* parent)
    : DialogEx(parent)
    , m_libId(libId)
{
    qRegisterMetaType<QList<COMMON_ID>>("QList<COMMON_ID>");
    setObjectName(QStringLiteral("VehicleImportDlg"));
    SetTitle(tr("Import"));
    resize(600, 420);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 40, 20, 10);
    auto* row = new QHBoxLayout;
    auto* choose = new QPushButton(tr("Import"), this);
    choose->setObjectName(QStringLiteral("btnImport"));
    auto* tmpl = new QPushButton(tr("Download Template"), this);
    tmpl->setObjectName(QStringLiteral("btnDownload"));
    auto* stop = new QPushButton(tr("Stop"), this);
    stop->setObjectName(QStringLiteral("btnStop"));
    row->addWidget(choose);
    row->addWidget(tmpl);
    row->addWidget(stop);
    row->addStretch(1);
    outer->addLayout(row);
    m_progress = new QProgressBar(this);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    outer->addWidget(m_progress);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("labelMessage"));
    outer->addWidget(m_message);
    m_failures = new QTableWidget(0, 2, this);
    m_failures->setObjectName(QStringLiteral("tableFailed"));
    m_failures->setHorizontalHeaderLabels({tr("Plate No."), tr("Reason")});
    m_failures->horizontalHeader()->setStretchLastSection(true);
    outer->addWidget(m_failures, 1);
    connect(tmpl, &QPushButton::clicked, this, &VehicleImportDlg::download_template);
    connect(stop, &QPushButton::clicked, this, [this] {
        if (m_worker)
            m_worker->Stop();
    });
    connect(choose, &QPushButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(
            this, tr("Import"), QString(),
            tr("Vehicle Info(*.csv)") + QStringLiteral(";;") + tr("Vehicle Info(*.xlsx)"));
        if (!path.isEmpty())
            StartImport(path);
    });
}

VehicleImportDlg::~VehicleImportDlg()
{
    if (m_thread) {
        StopWorker();
        emit RefreshLater(false, false);
    }
}

void VehicleImportDlg::StartImport(const QString& path)
{
    if (m_thread)
        return;
    m_failures->setRowCount(0);
    m_progress->setValue(0);
    m_message->clear();
    m_thread = new QThread;
    m_worker = new VehicleImportWorker(m_libId, path);
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_worker, &VehicleImportWorker::Run);
    connect(m_worker, &VehicleImportWorker::set_progress, m_progress, &QProgressBar::setValue);
    connect(m_worker, &VehicleImportWorker::show_error_msg, this,
            [this](int line, const QString& plate, const QString& text) {
                // Lines that failed are listed; messages about the file show above.
                if (line <= 0) {
                    m_message->setText(text);
                    return;
                }
                const int r = m_failures->rowCount();
                m_failures->insertRow(r);
                m_failures->setItem(r, 0, new QTableWidgetItem(plate));
                m_failures->setItem(r, 1, new QTableWidgetItem(text));
            });
    connect(m_worker, &VehicleImportWorker::sig_Assign, this, &VehicleImportDlg::OnAssign);
    connect(m_worker, &VehicleImportWorker::finished, this, &VehicleImportDlg::OnFinished);
    emit RefreshLater(true, true);
    m_thread->start();
}

void VehicleImportDlg::OnAssign(QList<COMMON_ID> vehicleIds, QList<COMMON_ID> libIds)
{
    emit sig_BatchWipeIn(vehicleIds, libIds);
}

void VehicleImportDlg::StopWorker()
{
    m_worker->Stop();
    m_thread->quit();
    m_thread->wait();
    delete m_worker;
    delete m_thread;
    m_worker = nullptr;
    m_thread = nullptr;
}

void VehicleImportDlg::OnFinished()
{
    StopWorker();
    emit RefreshLater(false, true);
}

#include "moc_vehicle_lib_dialogs.cpp"
