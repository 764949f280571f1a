#include "mix/mix_snap_detail.h"

#include "common/service.h"
#include "mix/mix_live_items.h"
#include "texts/face_texts.h"
#include "texts/vehicle_texts.h"
#include "widgets/custom_btn.h"
#include "widgets/picture_enlarge.h"

#include "common_util.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QColor kMixDetailGrey(187, 187, 187);
const char kMixDetailPerson[] = ":/pic/status/person_unidentified_snap.png";
const char kMixDetailNonMotor[] = ":/pic/status/nonmotorvehicle_unidentified_snap.png";

QLineEdit* mixDetailEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    return e;
}

QLabel* mixDetailLabel(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// A block's grid of title labels and read-only values, one row each.
void mixDetailRows(QGridLayout* grid, QWidget* parent,
                   std::initializer_list<std::pair<const char*, const char*>> rows,
                   const QStringList& titles)
{
    int r = 0;
    for (const auto& row : rows) {
        grid->addWidget(mixDetailLabel(parent, row.first, titles.value(r)), r, 0);
        grid->addWidget(mixDetailEdit(parent, row.second), r, 1);
        ++r;
    }
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0);
}

} // namespace

MixDetectLiveFormSnapDetail::MixDetectLiveFormSnapDetail(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("MixDetectLiveFormSnapDetail"));
    resize(1436, 586);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(9, kTitleHeight, 9, 9);
    // The owner sizes the dialog by the kind it shows.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    auto* blocks = new QHBoxLayout;
    blocks->setSpacing(10);
    outer->addLayout(blocks, 1);

    auto* scene = new QVBoxLayout;
    scene->setSpacing(10);
    scene->setContentsMargins(0, 10, 0, 0);
    scene->addWidget(mixDetailLabel(this, "label_largePicInfo", tr("Snapshot")));
    m_scene = new PictureEnlarge(this);
    m_scene->setObjectName(QStringLiteral("widget"));
    m_scene->setMinimumSize(614, 335);
    m_scene->setMaximumWidth(614);
    m_scene->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    scene->addWidget(m_scene);
    auto* form = new QFormLayout;
    form->setHorizontalSpacing(20);
    form->setVerticalSpacing(20);
    form->setContentsMargins(0, 20, 0, 0);
    form->addRow(mixDetailLabel(this, "label_33", tr("Alarm Source")),
                 mixDetailEdit(this, "AlarmSourceEdit"));
    form->addRow(mixDetailLabel(this, "label_34", tr("Snapshot Time")),
                 mixDetailEdit(this, "TimeEdit"));
    scene->addLayout(form);
    blocks->addLayout(scene);

    // Motor vehicle.
    m_vehicleBlock = new QFrame(this);
    m_vehicleBlock->setObjectName(QStringLiteral("MotorVehicleWig"));
    auto* vLay = new QHBoxLayout(m_vehicleBlock);
    vLay->setSpacing(10);
    vLay->setContentsMargins(0, 0, 0, 0);
    auto* vLeft = new QVBoxLayout;
    vLeft->setSpacing(0);
    vLeft->setContentsMargins(0, 10, 0, 0);
    vLeft->addWidget(
        mixDetailLabel(m_vehicleBlock, "label_littleInfo_4", tr("Motor Vehicle Info")));
    vLeft->addSpacing(10);
    m_vehiclePic = mixDetailLabel(m_vehicleBlock, "label_PicMotorVehicle");
    m_platePic = mixDetailLabel(m_vehicleBlock, "label_PicMotorVehiclePlate");
    m_platePic->setFixedSize(140, 60);
    vLeft->addWidget(m_vehiclePic);
    vLeft->addWidget(m_platePic);
    vLeft->addStretch(1);
    vLay->addLayout(vLeft);
    auto* vGrid = new QGridLayout;
    vGrid->setSpacing(10);
    vGrid->setContentsMargins(0, 32, 0, 0);
    mixDetailRows(vGrid, m_vehicleBlock,
                  {{"labelPlateCor", "oPlateCor"},
                   {"labelPlateType", "oPlateType"},
                   {"labelVehicleType", "oVheicleType"},
                   {"labelVehicleCor", "oVehicleCor"},
                   {"label_2", "oBrand"},
                   {"labelDirection", "oDirention"},
                   {"labelSpeed", "oSpeed"}},
                  {tr("Plate Color"), tr("Plate Type"), tr("Vehicle Type"), tr("Vehicle Color"),
                   tr("Vehicle Logo"), tr("Direction"), tr("Speed")});
    vLay->addLayout(vGrid);
    blocks->addWidget(m_vehicleBlock);

    // Non-motor vehicle.
    m_nonMotorBlock = new QFrame(this);
    m_nonMotorBlock->setObjectName(QStringLiteral("NonMotorVehicleWig"));
    auto* nLay = new QVBoxLayout(m_nonMotorBlock);
    nLay->setSpacing(10);
    nLay->setContentsMargins(0, 10, 0, 0);
    nLay->addWidget(
        mixDetailLabel(m_nonMotorBlock, "label_littleInfo_3", tr("Non-Motor Vehicle Info")));
    m_nonMotorPic = mixDetailLabel(m_nonMotorBlock, "label_littlePicNonMotorVehicle");
    m_nonMotorPic->setMinimumSize(140, 180);
    m_nonMotorPic->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    nLay->addWidget(m_nonMotorPic, 0, Qt::AlignLeft | Qt::AlignTop);
    auto* nGrid = new QGridLayout;
    nGrid->setSpacing(10);
    mixDetailRows(nGrid, m_nonMotorBlock,
                  {{"label_6", "NonVePrGender"},
                   {"label_4", "NonVePrAge"},
                   {"label", "NonVePrUpper"},
                   {"label_SnapCamera_3", "NonMotorSpeedLab"},
                   {"label_SnapTime_3", "NonMotorVehicleDirectionLab"},
                   {"Agelab_3", "NonMotorTypeLab"}},
                  {tr("Gender"), tr("Age"), tr("Upper Garment"), tr("Speed"), tr("Direction"),
                   tr("Non-Motor Vehicle Type")});
    nLay->addLayout(nGrid, 1);
    blocks->addWidget(m_nonMotorBlock);

    // Face and person.
    m_faceBlock = new QFrame(this);
    m_faceBlock->setObjectName(QStringLiteral("frameSnapInfo"));
    auto* fLay = new QVBoxLayout(m_faceBlock);
    fLay->setSpacing(10);
    fLay->setContentsMargins(0, 10, 0, 0);
    m_blockTitle = mixDetailLabel(m_faceBlock, "label_littleInfo");
    fLay->addWidget(m_blockTitle);
    auto* pics = new QHBoxLayout;
    pics->setSpacing(10);
    m_facePic = mixDetailLabel(m_faceBlock, "label_littlePicFace");
    m_personPic = mixDetailLabel(m_faceBlock, "label_littlePicPerson");
    for (QLabel* l : {m_facePic, m_personPic}) {
        l->setMinimumSize(140, 180);
        l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        pics->addWidget(l, 0, Qt::AlignLeft | Qt::AlignTop);
    }
    fLay->addLayout(pics);
    auto* fGrid = new QGridLayout;
    fGrid->setSpacing(10);
    const char* const titleNames[kFaceRows] = {"label_SnapCamera", "label_SnapTime", "Agelab",
                                               "Genderlab",        "label_53",       "Glasseslab",
                                               "label_7"};
    const char* const valueNames[kFaceRows] = {
        "label_SnapCameraData", "label_SnapTimeData", "Age_Edit", "Gender_Edit", "ShoeEdit",
        "GlassesEdit",          "lineEdit_7"};
    const QStringList titles = {tr("Camera"),     tr("Time"),         tr("Age"),      tr("Gender"),
                                tr("Shoe Style"), tr("Glasses Type"), tr("Bag Style")};
    for (int r = 0; r < kFaceRows; ++r) {
        m_faceTitles[r] = mixDetailLabel(m_faceBlock, titleNames[r], titles[r]);
        m_faceValues[r] = mixDetailEdit(m_faceBlock, valueNames[r]);
        fGrid->addWidget(m_faceTitles[r], r, 0);
        fGrid->addWidget(m_faceValues[r], r, 1);
    }
    fGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0);
    fLay->addLayout(fGrid, 1);
    blocks->addWidget(m_faceBlock);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch(1);
    m_pre = new CustomComBtn(this);
    m_pre->setObjectName(QStringLiteral("btnPre"));
    m_pre->setText(tr("Previous"));
    m_next = new CustomMainBtn(this);
    m_next->setObjectName(QStringLiteral("btnNext"));
    m_next->setText(tr("Next"));
    auto* cancel = new CustomComBtn(this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Close"));
    for (QPushButton* b : {m_pre, m_next, static_cast<QPushButton*>(cancel)}) {
        b->setMinimumWidth(120);
        b->setFixedHeight(30);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    QMetaObject::connectSlotsByName(this);
    setWindowTitle(tr("Details"));
    SetTitle(tr("Details"));
}

MixDetectLiveFormSnapDetail::~MixDetectLiveFormSnapDetail() = default;

QString MixDetectLiveFormSnapDetail::Field(const char* name) const
{
    auto* e = findChild<QLineEdit*>(QLatin1String(name));
    return e ? e->text() : QString();
}

bool MixDetectLiveFormSnapDetail::IsFieldShown(const char* name) const
{
    auto* e = findChild<QLineEdit*>(QLatin1String(name));
    return e && !e->isHidden();
}

QString MixDetectLiveFormSnapDetail::FaceRowTitle(int row) const
{
    return (row >= 0 && row < kFaceRows) ? m_faceTitles[row]->text() : QString();
}

void MixDetectLiveFormSnapDetail::SetText(const char* name, const QString& value)
{
    if (auto* e = findChild<QLineEdit*>(QLatin1String(name)))
        e->setText(value);
}

void MixDetectLiveFormSnapDetail::ShowBlock(QFrame* block)
{
    for (QFrame* b : {m_faceBlock, m_nonMotorBlock, m_vehicleBlock})
        b->setVisible(b == block);
}

void MixDetectLiveFormSnapDetail::ShowSmall(QLabel* label, const QByteArray& bytes,
                                            const char* placeholder)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::All, QPalette::Window, kMixDetailGrey);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
    label->clear();
    label->setAlignment(Qt::AlignCenter);
    const QImage picture = QImage::fromData(bytes);
    const QSize size = MixPictureFit::Height(picture.size(), 180);
    label->setPixmap(size.isEmpty() ? MixPictureFit::Placeholder(QLatin1String(placeholder))
                                    : MixPictureFit::Scaled(picture, size));
}

void MixDetectLiveFormSnapDetail::SetSourceAndTime(const QString& source, int time)
{
    SetText("AlarmSourceEdit", source);
    SetText("TimeEdit", CCommonUtil::GetLocalTimeString(time));
}

void MixDetectLiveFormSnapDetail::SetNav(bool hasPrevious, bool hasNext)
{
    m_pre->setVisible(hasPrevious);
    m_next->setVisible(hasNext);
}

void MixDetectLiveFormSnapDetail::SetFaceRow(int row, const QString& title, const QString& value)
{
    m_faceTitles[row]->setText(title);
    m_faceValues[row]->setText(value);
    m_faceTitles[row]->show();
    m_faceValues[row]->show();
}

void MixDetectLiveFormSnapDetail::SetSnapInfo(const MixDetectionSnapInfo& snap, bool hasPrevious,
                                              bool hasNext)
{
    switch (snap.type) {
    case MIXDETECTION_TYPE_PERSON: SetPersonInfo(snap.person, hasPrevious, hasNext); break;
    case MIXDETECTION_TYPE_FACE: SetFaceInfo(snap.face, hasPrevious, hasNext); break;
    case MIXDETECTION_TYPE_NONMOTOR:
        SetNonMotorVehicleInfo(snap.nonMotor, hasPrevious, hasNext);
        break;
    default: break;
    }
}

void MixDetectLiveFormSnapDetail::SetPersonInfo(const CStructPersonInfo& person, bool hasPrevious,
                                                bool hasNext)
{
    m_blockTitle->setText(tr("Person Info"));
    m_kind = MIXDETECTION_TYPE_PERSON;
    ShowBlock(m_faceBlock);
    MixPictureFit::ShowScene(m_scene, person.scene, QLatin1String(kMixDetailPerson));
    m_facePic->clear();
    m_facePic->hide();
    ShowSmall(m_personPic, person.personPic.bytes, kMixDetailPerson);
    SetFaceRow(0, tr("Gender"), FaceTexts::GenderText(person.gender));
    SetFaceRow(1, tr("Age"), MixDetectionTexts::AgeGroupText(person.ageGroup));
    SetFaceRow(2, tr("Upper Garment"),
               MixDetectionTexts::UpperGarmentText(person.upperColor, person.sleeve));
    SetFaceRow(3, tr("Lower Garment"),
               MixDetectionTexts::LowerGarmentText(person.lowerColor, person.lowerKind));
    SetFaceRow(4, tr("Shoe Style"), MixDetectionTexts::ShoesText(person.shoes));
    SetFaceRow(5, tr("Hairstyle"), MixDetectionTexts::HairText(person.hair));
    SetFaceRow(6, tr("Bag Style"), MixDetectionTexts::BagText(person.bag));
    SetSourceAndTime(person.source, person.time);
    SetNav(hasPrevious, hasNext);
}

void MixDetectLiveFormSnapDetail::SetFaceInfo(const CStructFaceInfo& face, bool hasPrevious,
                                              bool hasNext)
{
    m_blockTitle->setText(tr("Face Info"));
    m_kind = MIXDETECTION_TYPE_FACE;
    ShowBlock(m_faceBlock);
    MixPictureFit::ShowScene(m_scene, face.scene, QLatin1String(kMixDetailPerson));
    m_facePic->show();
    ShowSmall(m_facePic, face.facePic.bytes, kMixDetailPerson);
    ShowSmall(m_personPic, face.personPic.bytes, kMixDetailPerson);
    SetFaceRow(0, tr("Camera"), face.source);
    SetFaceRow(1, tr("Time"), CCommonUtil::GetLocalTimeString(face.time));
    SetFaceRow(2, tr("Age"), MixDetectionTexts::AgeGroupText(face.ageGroup));
    SetFaceRow(3, tr("Gender"), FaceTexts::GenderText(face.gender));
    SetFaceRow(5, tr("Glasses Type"), MixDetectionTexts::GlassesText(face.glasses));
    for (int row : {4, 6}) {
        m_faceTitles[row]->hide();
        m_faceValues[row]->hide();
    }
    SetSourceAndTime(face.source, face.time);
    SetNav(hasPrevious, hasNext);
}

void MixDetectLiveFormSnapDetail::SetNonMotorVehicleInfo(const CStructNonMotorVehicleInfo& vehicle,
                                                         bool hasPrevious, bool hasNext)
{
    m_kind = MIXDETECTION_TYPE_NONMOTOR;
    ShowBlock(m_nonMotorBlock);
    MixPictureFit::ShowScene(m_scene, vehicle.scene, QLatin1String(kMixDetailNonMotor));
    ShowSmall(m_nonMotorPic, vehicle.vehiclePic.bytes, kMixDetailNonMotor);
    SetSourceAndTime(vehicle.source, vehicle.time);
    // Without a rider its fields are emptied, not left from the snapshot before.
    const bool hasRider = !vehicle.riders.isEmpty();
    const CStructRiderInfo rider = vehicle.riders.value(0);
    SetText("NonVePrGender", hasRider ? FaceTexts::GenderText(rider.gender) : QString());
    SetText("NonVePrAge", hasRider ? MixDetectionTexts::AgeGroupText(rider.ageGroup) : QString());
    SetText("NonVePrUpper",
            hasRider ? MixDetectionTexts::UpperGarmentText(rider.upperColor, rider.sleeve)
                     : QString());
    SetText("NonMotorSpeedLab", MixDetectionTexts::SpeedText(vehicle.speed));
    SetText("NonMotorVehicleDirectionLab", MixDetectionTexts::DirectionText(vehicle.direction));
    SetText("NonMotorTypeLab", MixDetectionTexts::NonMotorVehicleTypeText(vehicle.kind));
    SetNav(hasPrevious, hasNext);
}

void MixDetectLiveFormSnapDetail::SetMotorVehicleInfo(const CStructVehicleInfo& vehicle,
                                                      bool hasPrevious, bool hasNext)
{
    m_kind = MIXDETECTION_TYPE_VEHICLE;
    ShowBlock(m_vehicleBlock);
    MixPictureFit::ShowScene(m_scene, vehicle.scene,
                             QStringLiteral(":/pic/status/vehicle_unidentified_details.png"));
    MixPictureFit::ShowVehicle(m_vehiclePic, m_platePic, vehicle.vehiclePic.bytes,
                               vehicle.platePic.bytes);
    SetSourceAndTime(vehicle.source, vehicle.time);
    SetText("oPlateCor", VehicleTexts::PlateColorText(vehicle.plateColor));
    SetText("oPlateType", VehicleTexts::PlateTypeText(vehicle.plateType));
    SetText("oVheicleType", VehicleTexts::VehicleTypeText(vehicle.vehicleType));
    SetText("oVehicleCor", VehicleTexts::VehicleColorText(vehicle.vehicleColor));
    SetText("oBrand", MixDetectionTexts::MakeName(vehicle.logo));
    SetText("oDirention", MixDetectionTexts::DirectionText(vehicle.direction));
    SetText("oSpeed", MixDetectionTexts::SpeedText(vehicle.speed));
    SetNav(hasPrevious, hasNext);
}

void MixDetectLiveFormSnapDetail::on_btnPre_clicked()
{
    emit show_pre(MIXDETECTION_TYPE_E(m_kind));
}

void MixDetectLiveFormSnapDetail::on_btnNext_clicked()
{
    emit show_next(MIXDETECTION_TYPE_E(m_kind));
}

void MixDetectLiveFormSnapDetail::on_btnCancel_clicked()
{
    reject();
}

#include "moc_mix_snap_detail.cpp"
