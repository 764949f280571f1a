#include "vehicle/vehicle_lib_dialogs.h"

#include "common/bounded_image.h"
#include "common/csv_writer.h"
#include "common/outside_file.h"
#include "common/service.h"
#include "common/sheet_reader.h"
#include "dialogs/page_messages.h"
#include "panels/map_pictures.h"
#include "panels/vehicle_plate.h"
#include "skin/txt_err_code.h"
#include "skin/txt_rc.h"
#include "texts/vehicle_texts.h"
#include "widgets/combo_box_ex.h"
#include "widgets/custom_btn.h"

#include "common_util.h"
#include "svc_errors.h"
#include "svc_picture_check.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString errText(int code)
{
    return TxtErrCode::GetInstance()->GetErrText(code);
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
    m_clearPhoto = new QPushButton(tr("Delete"), this);
    m_clearPhoto->setObjectName(QStringLiteral("btnClearPic"));
    // Only a shown photo can be removed.
    m_clearPhoto->hide();
    photoRow->addWidget(m_photo);
    photoRow->addWidget(m_addTile);
    photoRow->addWidget(m_clearPhoto, 0, Qt::AlignBottom);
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
    VehicleTexts::FillCodes(m_plateType, &VehicleTexts::PlateTypeText, 22, false, 22);
    VehicleTexts::FillCodes(m_plateColor, &VehicleTexts::PlateColorText, 19, false, 19);
    VehicleTexts::FillCodes(m_vehColor, &VehicleTexts::VehicleColorText, 19, false, 19);
    VehicleTexts::FillCodes(m_vehType, &VehicleTexts::VehicleTypeText, 28, false, 27);
    m_photo->hide();
    vehTypeLabel->hide();
    m_vehType->hide();
    if (!m_add && vehicle) {
        m_vehicleId = vehicle->lVehicleId;
        m_next->hide();
        m_note->hide();
        m_plate->SetEditable(false);
        m_plate->SetPlateNo(vehicle->strPlateNo);
        SelectCode(m_plateType, vehicle->nPlateType, &VehicleTexts::PlateTypeText);
        SelectCode(m_plateColor, vehicle->nPlateColor, &VehicleTexts::PlateColorText);
        SelectCode(m_vehType, vehicle->nVehicleType, &VehicleTexts::VehicleTypeText);
        SelectCode(m_vehColor, vehicle->nVehicleColor, &VehicleTexts::VehicleColorText);
        m_photoName = vehicle->picVehicle.path;
        m_photoBytes = vehicle->picVehicle.bytes;
        const QImage img = QImage::fromData(m_photoBytes);
        if (!img.isNull() && img.width() != 0)
            ShowPhoto(img);
    }
    connect(m_addTile, &MapPicAdd::pressAddPic, this, &VehicleLibBatchAddDlg::on_picBrower_clicked);
    connect(m_clearPhoto, &QPushButton::clicked, this, &VehicleLibBatchAddDlg::OnClearPic);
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
    m_clearPhoto->show();
    m_addTile->hide();
}

void VehicleLibBatchAddDlg::on_picBrower_clicked()
{
    const QString file = m_modal.OpenFile(this, tr("Select Image"), QString(),
                                          tr("Images (*.jpg)"));
    if (file.isEmpty())
        return;
    const QImage img = LoadBoundedImage(file, SvcPictureCheck::kMaxPhotoPixels);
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
    m_clearPhoto->hide();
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

VehicleImportWorker::VehicleImportWorker(COMMON_ID libId)
    : ImportBackground(libId, {})
{}

QList<int> VehicleImportWorker::FindColumns(const QStringList& header)
{
    QList<int> columns;
    for (int c = 0; c <= 5; ++c)
        columns << header.indexOf(VehicleTexts::TemplateColumnText(c));
    return columns;
}

QString VehicleImportWorker::ParseRecord(const QStringList& cells, const QList<int>& columns,
                                         CVehicleInfo& vehicle)
{
    auto cell = [&](int c) {
        const int at = columns.value(c, -1);
        return at >= 0 && at < cells.size() ? CsvWriter::Unguarded(cells[at]).trimmed() : QString();
    };
    const QString plate = cell(0);
    vehicle.strPlateNo = plate.toStdString();
    // A code the tables lack is refused: taken as "Other" it would be lost.
    const int plateColor = VehicleTexts::PlateColorOfCell(cell(1));
    const int plateType = VehicleTexts::PlateTypeOfCell(cell(2));
    const int vehicleColor = VehicleTexts::VehicleColorOfCell(cell(4));
    vehicle.nPlateColor = plateColor < 0 ? VehicleTexts::kColorOther : plateColor;
    vehicle.nPlateType = plateType < 0 ? VehicleTexts::kPlateTypeOther : plateType;
    vehicle.nVehicleColor = vehicleColor < 0 ? VehicleTexts::kColorOther : vehicleColor;
    if (plate.isEmpty())
        return tr("The vehicle plate number must not be empty.");
    if (plateColor < 0)
        return tr("Invalid plate color: %1").arg(cell(1));
    if (plateType < 0)
        return tr("Invalid plate type: %1").arg(cell(2));
    if (vehicleColor < 0)
        return tr("Invalid vehicle color: %1").arg(cell(4));
    const QString photo = cell(5);
    if (photo.isEmpty())
        return QString();
    vehicle.picVehicle.path = CCommonUtil::GetFileName(photo);
    QByteArray bytes;
    switch (OutsideFile::Read(photo, SvcVehicles::kMaxPhotoBytes, bytes)) {
    case OutsideFile::Result::Ok: vehicle.picVehicle.bytes = bytes; return QString();
    case OutsideFile::Result::TooLarge: return errText(SvcErr::IMAGE_TOO_LARGE);
    // Never read, and never left to wait on: a FIFO, a device, a folder.
    case OutsideFile::Result::NotRegular: return errText(SvcErr::IMAGE_OPEN_FAILED);
    // A photo that is missing or cannot be read: the vehicle comes without it.
    default: return QString();
    }
}

bool VehicleImportWorker::ImportFile(const QString& path)
{
    SheetReader reader;
    QStringList header;
    if (!OpenFile(reader, path, header))
        return false;
    const QList<int> columns = FindColumns(header);
    if (columns[0] < 0) {
        Finish(tr("Invalid file format."));
        return false;
    }
    QStringList cells;
    int rows = 0;
    // Each added vehicle is assigned to the library right after its line, so
    // that a stop, or an end of any kind, leaves every vehicle added so far
    // in the library.
    const bool assign = m_libId != -1 && m_libId != SvcVehicles::kRootLibraryId;
    while (reader.ReadRow(cells)) {
        if (StopRequested())
            return false;
        ++rows;
        CVehicleInfo v;
        v.nItemNo = 1;
        const QString refused = ParseRecord(cells, columns, v);
        // The dialog shows no photo: a refused row goes to it without one,
        // so that what waits in its queue stays small.
        if (!refused.isEmpty()) {
            v.picVehicle.bytes.clear();
            emit show_failed_item(v, refused);
            continue;
        }
        std::list<CVehicleInfo> list = {v};
        std::list<CBatchTaskResult> results;
        svc()->BatchAddVehicle(m_libId, list, results);
        const int code = results.empty() ? int(SvcErr::FAILED) : results.front().nResult;
        if (code == SvcErr::LIBRARY_FULL) {
            emit show_error_msg(errText(code));
            break;
        }
        v.picVehicle.bytes.clear();
        if (code != 0)
            emit show_failed_item(v, errText(code));
        else
            CountAdded();
        if (code == 0 && assign)
            emit sig_Assign({results.front().lId}, {m_libId});
        emit set_progress(qMin(99, reader.Progress()));
    }
    if (reader.Stopped())
        return false;
    if (reader.Failed() || rows == 0) {
        Finish(reader.Failed() ? reader.ErrorString() : tr("Empty file."));
        return false;
    }
    return true;
}

// --- the import dialog -------------------------------------------------------------

VehicleImportDlg::VehicleImportDlg(COMMON_ID libId, QWidget* parent)
    : ImportDialog(parent)
{
    qRegisterMetaType<QList<COMMON_ID>>("QList<COMMON_ID>");
    qRegisterMetaType<CVehicleInfo>("CVehicleInfo");
    setObjectName(QStringLiteral("VehicleImportDlg"));
    SetTitle(tr("Import Data"));
    resize(790, 519);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(0, 40, 0, 0);
    auto* inner = new QVBoxLayout;
    inner->setSpacing(10);
    inner->setContentsMargins(14, 0, 14, 14);
    outer->addLayout(inner, 1);

    auto* noteRow = new QHBoxLayout;
    noteRow->setSpacing(6);
    noteRow->setContentsMargins(20, 0, 0, 0);
    auto* note = new QLabel(tr("Note: Make sure each photo is less than 2M, and the file to "
                               "import complies with the template."),
                            this);
    note->setObjectName(QStringLiteral("TipText"));
    m_btnDownload = new CustomLinkBtn(this);
    m_btnDownload->setObjectName(QStringLiteral("btnDownload"));
    m_btnDownload->setText(tr("Download Template"));
    noteRow->addWidget(note);
    noteRow->addWidget(m_btnDownload);
    noteRow->addStretch(1);
    inner->addLayout(noteRow);

    auto* fileRow = new QHBoxLayout;
    fileRow->setSpacing(10);
    fileRow->setContentsMargins(20, 0, 20, 0);
    fileRow->addWidget(new QLabel(tr("File Path"), this));
    auto* pathBox = new QHBoxLayout;
    pathBox->setSpacing(1);
    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("lineEdit"));
    m_path->setReadOnly(true);
    m_btnBrowse = new CustomMainBtn(this);
    m_btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
    m_btnBrowse->setText(tr("Browse..."));
    m_btnBrowse->setMaximumHeight(25);
    pathBox->addWidget(m_path, 1);
    pathBox->addWidget(m_btnBrowse);
    fileRow->addLayout(pathBox, 1);
    m_btnUpload = new CustomMainBtn(this);
    m_btnUpload->setObjectName(QStringLiteral("btnUpload"));
    m_btnUpload->setText(tr("Import"));
    fileRow->addWidget(m_btnUpload);
    inner->addLayout(fileRow);

    m_progressFrame = new QFrame(this);
    m_progressFrame->setObjectName(QStringLiteral("oProgress"));
    auto* progressRow = new QHBoxLayout(m_progressFrame);
    progressRow->setSpacing(10);
    progressRow->setContentsMargins(20, 0, 20, 0);
    AddProgressBar(progressRow);
    progressRow->addStretch(1);
    inner->addWidget(m_progressFrame);
    m_progressFrame->hide();

    auto* captionRow = new QHBoxLayout;
    m_failedLabel = new QLabel(tr("Failed Items"), this);
    captionRow->addWidget(m_failedLabel);
    captionRow->addStretch(1);
    inner->addLayout(captionRow);

    m_failures = new QTableWidget(0, 6, this);
    m_failures->setObjectName(QStringLiteral("tableWidget"));
    m_failures->setHorizontalHeaderLabels({tr("Plate No."), tr("Plate Color"), tr("Plate Type"),
                                           tr("Vehicle Type"), tr("Vehicle Color"),
                                           tr("Error Info")});
    const int widths[] = {100, 70, 100, 90, 90};
    for (int c = 0; c < 5; ++c)
        m_failures->setColumnWidth(c, widths[c]);
    m_failures->horizontalHeader()->setStretchLastSection(true);
    m_failures->verticalHeader()->setDefaultSectionSize(25);
    m_failures->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_failures->setSelectionMode(QAbstractItemView::SingleSelection);
    m_failures->setMouseTracking(true);
    inner->addWidget(m_failures, 1);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("PanelBackgroud2_4"));
    auto* bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(10, 10, 10, 10);
    bottomRow->addStretch(1);
    m_btnClose = new QPushButton(tr("Close"), bottom);
    m_btnClose->setObjectName(QStringLiteral("btnCancel"));
    bottomRow->addWidget(m_btnClose);
    outer->addWidget(bottom);
    SetDefaultButton(m_btnClose);

    auto* worker = new VehicleImportWorker(libId);
    StartWorker(worker);
    connect(worker, &VehicleImportWorker::show_failed_item, this,
            &VehicleImportDlg::OnShowFailedItem, Qt::QueuedConnection);
    connect(worker, &VehicleImportWorker::sig_Assign, this, &VehicleImportDlg::OnAssign,
            Qt::QueuedConnection);
    connect(m_btnDownload, &QPushButton::clicked, this, &VehicleImportDlg::download_template);
}

VehicleImportDlg::~VehicleImportDlg()
{
    EndWorker();
}

void VehicleImportDlg::OnShowFailedItem(const CVehicleInfo& vehicle, const QString& text)
{
    const int row = AddFailedRow();
    if (row < 0)
        return;
    const QString cells[] = {QString::fromStdString(vehicle.strPlateNo),
                             VehicleTexts::PlateColorText(vehicle.nPlateColor),
                             VehicleTexts::PlateTypeText(vehicle.nPlateType),
                             VehicleTexts::VehicleTypeText(vehicle.nVehicleType),
                             VehicleTexts::VehicleColorText(vehicle.nVehicleColor),
                             text};
    for (int c = 0; c < 6; ++c)
        m_failures->setItem(row, c, new QTableWidgetItem(cells[c]));
}

void VehicleImportDlg::OnAssign(QList<COMMON_ID> vehicleIds, QList<COMMON_ID> libIds)
{
    emit sig_BatchWipeIn(vehicleIds, libIds);
}

#include "moc_vehicle_lib_dialogs.cpp"
