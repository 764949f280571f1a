/*
 * Builds one details dialog and refills it for whichever record kind is handed in. The constructor
 * lays a scene column beside three group frames of read-only edits; SetFaceInfo,
 * SetNonMotorVehicleInfo and SetMotorVehicleInfo then show the frames of their kind, hide the
 * others, write the rows and finish in SetCommon. The edits have no member pointers: SetText,
 * Field and SetRowShown look them up by object name, so those strings tie layout and filling
 * together. The same dialog is filled again for a neighbouring record, so whatever a filler does
 * not overwrite remains from the record before.
 */
#include "mix/mix_record_detail.h"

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

// Backdrop that ShowSmall paints where a fitted picture does not cover its label.
const QColor kMixRecordGrey(187, 187, 187);

// The parent must be the dialog or one of its descendants, since the lookups run a recursive
// findChild from the dialog. findChild returns a single match, so a name used twice would leave
// one of the two edits out of reach.
QLineEdit* mixRecordEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    return e;
}

// A form of caption/value rows; each caption is the value's buddy, so that a
// row hides as a whole.
void mixRecordRows(QFormLayout* form, QWidget* parent,
                   const QList<QPair<QString, const char*>>& rows)
{
    // These spacings overwrite what the form had, so a caller that wants others must set them
    // after this call.
    form->setHorizontalSpacing(10);
    form->setVerticalSpacing(10);
    for (const auto& row : rows) {
        QLineEdit* edit = mixRecordEdit(parent, row.second);
        auto* caption = new QLabel(row.first, parent);
        caption->setBuddy(edit);
        form->addRow(caption, edit);
    }
}

} // namespace

// Creates the groups of all three kinds and hides none of them, so one of the Set...Info calls has
// to come before the dialog is shown. The size set here is a starting one: the search pages resize
// the dialog to their own, such as 900 by 551 for faces.
MixDetectionNoVehDetail::MixDetectionNoVehDetail(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("MixDetectionNoVehDetail"));
    resize(1256, 562);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(9, kTitleHeight, 9, 9);
    // The owner sizes the dialog by the kind it shows.
    outer->setSizeConstraint(QLayout::SetNoConstraint);
    auto* columns = new QHBoxLayout;
    columns->setSpacing(10);
    outer->addLayout(columns, 1);

    auto* scene = new QVBoxLayout;
    scene->setSpacing(10);
    scene->setContentsMargins(0, 10, 0, 0);
    scene->addWidget(new QLabel(tr("Snapshot"), this));
    m_scene = new PictureEnlarge(this);
    m_scene->setObjectName(QStringLiteral("PanoImage"));
    // Minimum and maximum width are both 614, which fixes the width, while the height can grow
    // from 335.
    m_scene->setMinimumSize(614, 335);
    m_scene->setMaximumWidth(614);
    scene->addWidget(m_scene);
    auto* sceneForm = new QFormLayout;
    sceneForm->setContentsMargins(0, 20, 0, 0);
    mixRecordRows(sceneForm, this,
                  {{tr("Alarm Source"), "AlarmSourceEdit"}, {tr("Snapshot Time"), "TimeEdit"}});
    // mixRecordRows has just set both spacings to 10, so the wider ones have to come after it.
    sceneForm->setHorizontalSpacing(20);
    sceneForm->setVerticalSpacing(20);
    scene->addLayout(sceneForm);
    columns->addLayout(scene);

    // One frame per group lets a single hide or show switch its pictures, captions and values
    // together.
    m_vehicleGroup = new QFrame(this);
    m_vehicleGroup->setObjectName(QStringLiteral("MotorVehicleWig"));
    auto* vLay = new QHBoxLayout(m_vehicleGroup);
    vLay->setSpacing(10);
    vLay->setContentsMargins(0, 0, 0, 0);
    auto* vLeft = new QVBoxLayout;
    vLeft->setSpacing(0);
    vLeft->setContentsMargins(0, 10, 0, 0);
    vLeft->addWidget(new QLabel(tr("Motor Vehicle Info"), m_vehicleGroup));
    m_vehiclePic = new QLabel(m_vehicleGroup);
    m_vehiclePic->setObjectName(QStringLiteral("label_PicMotorVehicle"));
    m_platePic = new QLabel(m_vehicleGroup);
    m_platePic->setObjectName(QStringLiteral("label_PicMotorVehiclePlate"));
    m_platePic->setFixedSize(140, 60);
    vLeft->addWidget(m_vehiclePic);
    vLeft->addWidget(m_platePic);
    vLeft->addStretch(1);
    vLay->addLayout(vLeft);
    auto* vForm = new QFormLayout;
    vForm->setContentsMargins(0, 32, 0, 0);
    mixRecordRows(vForm, m_vehicleGroup,
                  {{tr("Plate Color"), "oPlateCor"},
                   {tr("Plate Type"), "oPlateType"},
                   {tr("Vehicle Type"), "oVheicleType"},
                   {tr("Vehicle Color"), "oVehicleCor"},
                   {tr("Vehicle Logo"), "oBrand"},
                   {tr("Direction"), "oDirention"},
                   {tr("Speed"), "oSpeed"}});
    vLay->addLayout(vForm);
    columns->addWidget(m_vehicleGroup);

    m_faceGroup = new QFrame(this);
    m_faceGroup->setObjectName(QStringLiteral("Facewig"));
    auto* fLay = new QVBoxLayout(m_faceGroup);
    fLay->setSpacing(10);
    fLay->setContentsMargins(10, 10, 10, 10);
    fLay->addWidget(new QLabel(tr("Face Info"), m_faceGroup));
    m_facePic = new QLabel(m_faceGroup);
    m_facePic->setObjectName(QStringLiteral("FacePiclab"));
    m_facePic->setMinimumSize(140, 137);
    fLay->addWidget(m_facePic);
    auto* fForm = new QFormLayout;
    // The gender shows in the first row, the age group in the second.
    mixRecordRows(fForm, m_faceGroup,
                  {{tr("Gender"), "AgeGroupEdit"},
                   {tr("Age"), "GenderEdit"},
                   {tr("Glasses Type"), "GlassFlagEdit"}});
    fLay->addLayout(fForm);
    fLay->addStretch(1);
    columns->addWidget(m_faceGroup);

    m_personGroup = new QFrame(this);
    m_personGroup->setObjectName(QStringLiteral("PersonWig"));
    auto* pLay = new QVBoxLayout(m_personGroup);
    pLay->setSpacing(10);
    pLay->setContentsMargins(10, 10, 10, 10);
    pLay->addWidget(new QLabel(tr("Person Info"), m_personGroup));
    auto* picFrame = new QFrame(m_personGroup);
    picFrame->setObjectName(QStringLiteral("frame"));
    // The height equals the 137 that ShowSmall fits pictures to, and the inner layout has no
    // margins to take from it.
    picFrame->setFixedSize(180, 137);
    auto* picLay = new QVBoxLayout(picFrame);
    picLay->setContentsMargins(0, 0, 0, 0);
    m_personPic = new QLabel(picFrame);
    m_personPic->setObjectName(QStringLiteral("PersonPic"));
    picLay->addWidget(m_personPic);
    pLay->addWidget(picFrame);
    auto* pForm = new QFormLayout;
    // The first seven rows describe a person and are filled by SetPersonRows; the last three
    // describe the vehicle and are hidden for a face record. The names ending in Lab are line
    // edits as well, which is what the lookups search for.
    mixRecordRows(pForm, m_personGroup,
                  {{tr("Gender"), "lineEdit"},
                   {tr("Age"), "lineEdit_2"},
                   {tr("Upper Garment"), "lineEdit_3"},
                   {tr("Lower Garment"), "lineEdit_4"},
                   {tr("Shoe Style"), "lineEdit_5"},
                   {tr("Hairstyle"), "lineEdit_6"},
                   {tr("Bag Style"), "lineEdit_7"},
                   {tr("Speed"), "NoVeSpeedLab"},
                   {tr("Direction"), "NoVehDireLab"},
                   {tr("Non-Motor Vehicle Type"), "NoVehTypeLab"}});
    pLay->addLayout(pForm);
    pLay->addStretch(1);
    columns->addWidget(m_personGroup);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->addStretch(1);
    m_last = new CustomSecBtn(this);
    m_last->setObjectName(QStringLiteral("LastBtn"));
    m_last->setText(tr("Previous"));
    m_next = new CustomMainBtn(this);
    m_next->setObjectName(QStringLiteral("NextBtn"));
    m_next->setText(tr("Next"));
    // No member is kept for this button: its object name binds it to on_CloseBtn_clicked, and
    // nothing else needs it later.
    auto* close = new CustomComBtn(this);
    close->setObjectName(QStringLiteral("CloseBtn"));
    close->setText(tr("Close"));
    // A braced list in a range-for needs one element type, hence the cast to the type of the two
    // members.
    for (QPushButton* b : {m_last, m_next, static_cast<QPushButton*>(close)}) {
        b->setMinimumSize(120, 30);
        b->setMaximumHeight(30);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    // Binds the on_..._clicked slots by object name. It looks at the children that exist now, so
    // it must stay after the buttons are created and named; renaming a button without its slot
    // would cut the connection.
    QMetaObject::connectSlotsByName(this);
    setWindowTitle(tr("Details"));
    SetTitle(tr("Details"));
}

MixDetectionNoVehDetail::~MixDetectionNoVehDetail() = default;

// An unknown name gives a null string, which reads the same as an empty field.
QString MixDetectionNoVehDetail::Field(const char* name) const
{
    auto* e = findChild<QLineEdit*>(QLatin1String(name));
    return e ? e->text() : QString();
}

// Asks for the edit's own hidden flag, not isVisible, which would be false for every field while
// the dialog is closed. A field that was not hidden itself therefore counts as shown even inside a
// hidden group.
bool MixDetectionNoVehDetail::IsFieldShown(const char* name) const
{
    auto* e = findChild<QLineEdit*>(QLatin1String(name));
    return e && !e->isHidden();
}

// A name without an edit is skipped silently, so a misspelt name shows up as a row that never
// changes.
void MixDetectionNoVehDetail::SetText(const char* name, const QString& value)
{
    if (auto* e = findChild<QLineEdit*>(QLatin1String(name)))
        e->setText(value);
}

// Finds the caption through the buddy link that mixRecordRows made and switches it along with the
// edit. Hiding the edit alone would leave a caption with no value beside it.
void MixDetectionNoVehDetail::SetRowShown(const char* name, bool shown)
{
    auto* e = findChild<QLineEdit*>(QLatin1String(name));
    if (!e)
        return;
    e->setVisible(shown);
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == e)
            l->setVisible(shown);
}

// Puts a record's picture in a label, or a placeholder when there is nothing to draw. Empty or
// undecodable bytes give a null QImage, whose size is 0 by 0; the choice between the two ways is
// made on the fitted size being empty.
void MixDetectionNoVehDetail::ShowSmall(QLabel* label, const QByteArray& bytes)
{
    label->clear();
    const QImage picture = QImage::fromData(bytes);
    const QSize size = MixPictureFit::Height(picture.size(), 137);
    if (!size.isEmpty()) {
        // The Window colour is painted only with autoFillBackground on, so both are needed for the
        // grey to appear around the centred picture.
        QPalette palette = label->palette();
        palette.setColor(QPalette::All, QPalette::Window, kMixRecordGrey);
        label->setPalette(palette);
        label->setAutoFillBackground(true);
        label->setAlignment(Qt::AlignCenter);
        label->setPixmap(MixPictureFit::Scaled(picture, size));
        return;
    }
    label->setScaledContents(true);
    label->setPixmap(QPixmap(QStringLiteral(":/pic/status/nonmotorvehicle_unidentified_snap.png"))
                         .scaled(label->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
}

// Shared by face and person records. It writes all seven person rows, so no text of an earlier
// person survives a call. The two garment rows each join two codes, the colour with the sleeve or
// the kind of lower garment.
void MixDetectionNoVehDetail::SetPersonRows(const CStructPersonAttr& person)
{
    SetText("lineEdit", FaceTexts::GenderText(person.gender));
    SetText("lineEdit_2", MixDetectionTexts::AgeGroupText(person.ageGroup));
    SetText("lineEdit_3", MixDetectionTexts::UpperGarmentText(person.upperColor, person.sleeve));
    SetText("lineEdit_4", MixDetectionTexts::LowerGarmentText(person.lowerColor, person.lowerKind));
    SetText("lineEdit_5", MixDetectionTexts::ShoesText(person.shoes));
    SetText("lineEdit_6", MixDetectionTexts::HairText(person.hair));
    SetText("lineEdit_7", MixDetectionTexts::BagText(person.bag));
}

// Last step for all three kinds. At either end of the owner's list the button that would lead past
// it is hidden, not greyed; for a single record both go and Close stays alone.
void MixDetectionNoVehDetail::SetCommon(const QString& source, int time, bool hasNext,
                                        bool hasPrevious)
{
    SetText("AlarmSourceEdit", source);
    SetText("TimeEdit", CCommonUtil::GetLocalTimeString(time));
    m_next->setVisible(hasNext);
    m_last->setVisible(hasPrevious);
}

// Fills two groups from one record: gender and age group appear in the face rows and again in the
// person rows.
void MixDetectionNoVehDetail::SetFaceInfo(const CStructFaceRecordLogInfo& record, bool hasNext,
                                          bool hasPrevious)
{
    m_vehicleGroup->hide();
    MixPictureFit::ShowScene(m_scene, record.scene,
                             QStringLiteral(":/pic/status/person_unidentified_snap.png"));
    m_faceGroup->show();
    m_personGroup->show();
    ShowSmall(m_personPic, record.personPic.bytes);
    ShowSmall(m_facePic, record.facePic.bytes);
    SetText("AgeGroupEdit", FaceTexts::GenderText(record.gender));
    SetText("GenderEdit", MixDetectionTexts::AgeGroupText(record.ageGroup));
    SetText("GlassFlagEdit", MixDetectionTexts::GlassesText(record.glasses));
    // The face record holds the person's attributes as its own fields, so they are copied into the
    // structure SetPersonRows takes. An attribute added there needs a line here as well, or face
    // records would show its default.
    CStructPersonAttr person;
    person.gender = record.gender;
    person.ageGroup = record.ageGroup;
    person.sleeve = record.sleeve;
    person.upperColor = record.upperColor;
    person.lowerKind = record.lowerKind;
    person.lowerColor = record.lowerColor;
    person.shoes = record.shoes;
    person.hair = record.hair;
    person.bag = record.bag;
    SetPersonRows(person);
    // A face record brings no speed, direction or vehicle type, and these rows could still hold
    // those of an earlier record. SetNonMotorVehicleInfo shows them again.
    for (const char* row : {"NoVeSpeedLab", "NoVehDireLab", "NoVehTypeLab"})
        SetRowShown(row, false);
    SetCommon(record.source, record.time, hasNext, hasPrevious);
}

// Serves a person and a non-motor vehicle alike. Of the riders only the first is shown; the
// vehicle's own values go in the three rows below the person's.
void MixDetectionNoVehDetail::SetNonMotorVehicleInfo(
    const CStructNoMotorVheicleRecordLogInfo& record, bool hasNext, bool hasPrevious)
{
    m_vehicleGroup->hide();
    m_faceGroup->hide();
    m_personGroup->show();
    MixPictureFit::ShowScene(m_scene, record.scene,
                             QStringLiteral(":/pic/status/person_unidentified_snap.png"));
    ShowSmall(m_personPic, record.picture.bytes);
    // Row visibility outlives a record, so rows hidden by SetFaceInfo must be turned on again
    // here.
    for (const char* row :
         {"lineEdit", "lineEdit_2", "NoVeSpeedLab", "NoVehDireLab", "NoVehTypeLab"})
        SetRowShown(row, true);
    // Without a rider its rows are emptied, not left from the record before.
    SetPersonRows(record.riders.value(0));
    // For an empty list value(0) yields a default-constructed person, whose codes SetPersonRows
    // has just turned into texts. Blanking therefore has to come after that call, or the rows
    // would describe a rider who is not in the record.
    if (record.riders.isEmpty())
        for (const char* row : {"lineEdit", "lineEdit_2", "lineEdit_3", "lineEdit_4", "lineEdit_5",
                                "lineEdit_6", "lineEdit_7"})
            SetText(row, QString());
    SetText("NoVeSpeedLab", MixDetectionTexts::SpeedText(record.speed));
    SetText("NoVehDireLab", MixDetectionTexts::DirectionText(record.direction));
    SetText("NoVehTypeLab", MixDetectionTexts::NonMotorVehicleTypeText(record.kind));
    SetCommon(record.source, record.time, hasNext, hasPrevious);
}

// The rows of this group are never hidden one by one, so showing the frame is enough and no row
// needs switching back on.
void MixDetectionNoVehDetail::SetMotorVehicleInfo(const CStructVehicleRecordLogInfo& record,
                                                  bool hasNext, bool hasPrevious)
{
    m_faceGroup->hide();
    m_personGroup->hide();
    m_vehicleGroup->show();
    MixPictureFit::ShowScene(m_scene, record.scene,
                             QStringLiteral(":/pic/status/vehicle_unidentified_details.png"));
    MixPictureFit::ShowVehicle(m_vehiclePic, m_platePic, record.vehiclePic.bytes,
                               record.platePic.bytes);
    SetText("oPlateCor", VehicleTexts::PlateColorText(record.plateColor));
    SetText("oPlateType", VehicleTexts::PlateTypeText(record.plateType));
    SetText("oVheicleType", VehicleTexts::VehicleTypeText(record.vehicleType));
    SetText("oVehicleCor", VehicleTexts::VehicleColorText(record.vehicleColor));
    SetText("oBrand", MixDetectionTexts::MakeName(record.logo));
    SetText("oDirention", MixDetectionTexts::DirectionText(record.direction));
    SetText("oSpeed", MixDetectionTexts::SpeedText(record.speed));
    SetCommon(record.source, record.time, hasNext, hasPrevious);
}

// The dialog knows no index. The owner steps its own and calls a Set...Info function again while
// the dialog stays open.
void MixDetectionNoVehDetail::on_LastBtn_clicked()
{
    emit sig_last();
}

void MixDetectionNoVehDetail::on_NextBtn_clicked()
{
    emit sig_next();
}

// Closing hides the dialog without deleting it here; the owner keeps its pointer and shows the
// same object for the next double-click.
void MixDetectionNoVehDetail::on_CloseBtn_clicked()
{
    reject();
}

#include "moc_mix_record_detail.cpp"
