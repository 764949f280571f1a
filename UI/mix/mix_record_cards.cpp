/*
 * Shows stored face, person, non-motor and motor vehicle records as white cards with pictures
 * beside or above captioned values. The base class supplies the frame and finds labels by a name
 * kept in a property; each derived constructor creates its labels under such names, and its
 * SetData() later looks them up by the same names to fill them. No label pointers are stored, so
 * those strings are the only link between the two halves and must match exactly, including case.
 * The pictures are decoded from bytes the record already carries and sized with MixPictureFit.
 */
#include "mix/mix_record_cards.h"

#include "mix/mix_live_items.h"
#include "texts/face_texts.h"
#include "texts/vehicle_texts.h"

#include "common_util.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const char kMixCardPlaceholder[] = ":/pic/status/person_unidentified_snap.png";

} // namespace

MixRecordCard::MixRecordCard(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(2, 2, 2, 2);
    // The base constructor runs first, so the derived ones can rely on m_frame when they put their
    // layout on it.
    m_frame = new QFrame(this);
    m_frame->setObjectName(QStringLiteral("frame"));
    m_frame->setFrameShape(QFrame::NoFrame);
    m_frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(m_frame);
    // The selector matches the object name "frame", so the border stays off the inner, unnamed
    // frames; renaming m_frame would drop the style.
    setStyleSheet(QStringLiteral("#frame{border:2px solid #ffffff; background-color: #ffffff;}"));
}

QLabel* MixRecordCard::NamedLabel(const char* name)
{
    auto* l = new QLabel(m_frame);
    // The form name tells the labels apart; the object name is the skin's selector.
    l->setProperty("formName", QLatin1String(name));
    return l;
}

QLabel* MixRecordCard::AddRow(QGridLayout* grid, int row, const QString& caption,
                              const char* valueName, const char* valueStyle)
{
    auto* c = new QLabel(caption, m_frame);
    c->setObjectName(QStringLiteral("TipText"));
    QLabel* v = NamedLabel(valueName);
    // Replaces the object name only. Many values can therefore share one style and still be found
    // one by one through their form name.
    v->setObjectName(QLatin1String(valueStyle));
    grid->addWidget(c, row, 0);
    grid->addWidget(v, row, 1);
    return v;
}

QLabel* MixRecordCard::Picture(const char* name) const
{
    // The search is recursive, so labels placed in nested frames are found too. Captions have no
    // form name, read as an empty string and never match a real name. The first match wins, so a
    // name must be unique within its card.
    for (QLabel* l : m_frame->findChildren<QLabel*>())
        if (l->property("formName").toString() == QLatin1String(name))
            return l;
    return nullptr;
}

QString MixRecordCard::Value(const char* name) const
{
    QLabel* l = Picture(name);
    // An unknown name and a label without text both give an empty string.
    return l ? l->text() : QString();
}

void MixRecordCard::SetValue(const char* name, const QString& text)
{
    // An unknown name is ignored silently, so a misspelt one shows up only as a value that stays
    // blank.
    if (QLabel* l = Picture(name))
        l->setText(text);
}

// --- face ---------------------------------------------------------------------

MixDetectionFaceWig::MixDetectionFaceWig(QWidget* parent)
    : MixRecordCard(parent)
{
    setObjectName(QStringLiteral("MixDetectionFaceWig"));
    resize(341, 318);
    auto* lay = new QVBoxLayout(m_frame);
    lay->setSpacing(10);
    lay->setContentsMargins(10, 10, 10, 10);
    auto* pics = new QHBoxLayout;
    pics->setSpacing(5);
    for (const char* name : {"FacePicLab", "PersonPicLab"}) {
        auto* box = new QFrame(m_frame);
        // Two boxes of 154 and the gap of 5 make 313; with margins of 10 and 2 on each side that
        // is 337 of the card's 341 pixels.
        box->setFixedSize(154, 186);
        auto* boxLay = new QVBoxLayout(box);
        boxLay->setContentsMargins(0, 0, 0, 0);
        QLabel* pic = NamedLabel(name);
        // The label moves from m_frame into its box but remains a descendant of m_frame, so
        // Picture() still finds it.
        pic->setParent(box);
        pic->setAlignment(Qt::AlignCenter);
        boxLay->addWidget(pic);
        // The stretch takes the height a lower picture leaves free and keeps the picture at the
        // top of its box.
        boxLay->addStretch(1);
        pics->addWidget(box);
    }
    lay->addLayout(pics);
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    AddRow(grid, 0, tr("Alarm Time"), "oPassTimelab");
    AddRow(grid, 1, tr("Camera Name"), "ChnNamelab");
    AddRow(grid, 2, tr("Age"), "AgeLab");
    AddRow(grid, 3, tr("Gender"), "GenderLab");
    // Column 2 holds no widget; it absorbs the spare width so that captions and values stay
    // together on the left.
    grid->setColumnStretch(2, 1);
    lay->addLayout(grid);
}

void MixDetectionFaceWig::SetData(const CStructFaceRecordLogInfo& record)
{
    // Used without a null check, which holds because the constructor created a label under this
    // very name.
    QLabel* face = Picture("FacePicLab");
    const QImage facePic = QImage::fromData(record.facePic.bytes);
    face->clear();
    face->setAlignment(Qt::AlignCenter);
    // A null image has height 0, so this test also prevents the division by zero in the ratio
    // below.
    if (facePic.height() > 0) {
        // Wider than the frame: 154 wide; otherwise 186 high.
        const bool wider = double(facePic.width()) / facePic.height() > 154.0 / 186.0;
        // The box has two different limits, while MixPictureFit::Box() takes a single bound, so
        // the size is worked out here. The box ratio is about 0.83: 200 x 200 (1.0) becomes 154 x
        // 154, and 300 x 400 (0.75) becomes 139 x 186.
        const QSize size = wider ? QSize(154, facePic.height() * 154 / facePic.width())
                                 : QSize(facePic.width() * 186 / facePic.height(), 186);
        face->setPixmap(MixPictureFit::Scaled(facePic, size));
    } else {
        face->setPixmap(MixPictureFit::Placeholder(QLatin1String(kMixCardPlaceholder)));
    }
    QLabel* person = Picture("PersonPicLab");
    const QImage personPic = QImage::fromData(record.personPic.bytes);
    person->clear();
    person->setAlignment(Qt::AlignCenter);
    // Only the height is held to the box: 100 x 250 becomes 74 x 186.
    const QSize personSize = MixPictureFit::Height(personPic.size(), 186);
    person->setPixmap(personSize.isEmpty()
                          ? MixPictureFit::Placeholder(QLatin1String(kMixCardPlaceholder))
                          : MixPictureFit::Scaled(personPic, personSize));
    // The names are compared with case: this card has "oPassTimelab", the person card
    // "oPassTimeLab".
    SetValue("oPassTimelab", CCommonUtil::GetLocalTimeString(record.time));
    SetValue("ChnNamelab", record.source);
    SetValue("AgeLab", MixDetectionTexts::AgeGroupText(record.ageGroup));
    SetValue("GenderLab", FaceTexts::GenderText(record.gender));
}

// --- person and non-motor vehicle ----------------------------------------------

MixDetectionPersonWig::MixDetectionPersonWig(QWidget* parent)
    : MixRecordCard(parent)
{
    setObjectName(QStringLiteral("MixDetectionPersonWig"));
    resize(400, 300);
    auto* lay = new QHBoxLayout(m_frame);
    lay->setSpacing(10);
    lay->setContentsMargins(10, 10, 10, 10);
    QLabel* pic = NamedLabel("PersonPicLab");
    pic->setFixedSize(154, 186);
    lay->addWidget(pic);
    auto* right = new QVBoxLayout;
    right->setSpacing(10);
    QLabel* time = NamedLabel("oPassTimeLab");
    // The time stands above the grid without a caption, so it is made directly instead of through
    // AddRow() and gets its skin selector here.
    time->setObjectName(QStringLiteral("OptionValueLabel"));
    right->addWidget(time);
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    AddRow(grid, 0, tr("Camera Name"), "oChnNameLab");
    AddRow(grid, 1, tr("Age"), "AgeLab");
    AddRow(grid, 2, tr("Gender"), "GenderLab");
    AddRow(grid, 3, tr("Upper Garment"), "CoatLab");
    AddRow(grid, 4, tr("Lower Garment"), "TrousersLab");
    right->addLayout(grid, 1);
    lay->addLayout(right, 1);
}

void MixDetectionPersonWig::SetData(const CStructNoMotorVheicleRecordLogInfo& record)
{
    QLabel* pic = Picture("PersonPicLab");
    const QImage picture = QImage::fromData(record.picture.bytes);
    pic->clear();
    // The bound of 154 applies to the height, inside a label of 154 x 186: a 100 x 200 picture
    // becomes 77 x 154.
    const QSize size = MixPictureFit::Height(picture.size(), 154);
    if (!size.isEmpty()) {
        pic->setAlignment(Qt::AlignCenter);
        pic->setPixmap(MixPictureFit::Scaled(picture, size));
    } else {
        pic->setScaledContents(true);
        pic->setPixmap(QPixmap(QLatin1String(kMixCardPlaceholder))
                           .scaled(pic->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
    }
    SetValue("oPassTimeLab", CCommonUtil::GetLocalTimeString(record.time));
    SetValue("oChnNameLab", record.source);
    if (record.riders.isEmpty())
        return;
    // Only the first rider is shown, and first() needs the check above because it must not be
    // called on an empty list. The reference points into the record and is used only within this
    // call.
    const CStructRiderInfo& rider = record.riders.first();
    SetValue("AgeLab", MixDetectionTexts::AgeGroupText(rider.ageGroup));
    SetValue("GenderLab", FaceTexts::GenderText(rider.gender));
    SetValue("CoatLab", MixDetectionTexts::UpperGarmentText(rider.upperColor, rider.sleeve));
    SetValue("TrousersLab", MixDetectionTexts::LowerGarmentText(rider.lowerColor, rider.lowerKind));
}

// --- motor vehicle --------------------------------------------------------------

MixDetectionVehicleWig::MixDetectionVehicleWig(QWidget* parent)
    : MixRecordCard(parent)
{
    setObjectName(QStringLiteral("MixDetectionVehicleWig"));
    resize(400, 300);
    auto* lay = new QHBoxLayout(m_frame);
    lay->setSpacing(10);
    lay->setContentsMargins(10, 10, 10, 10);
    // This label gets no fixed size, so its size hint follows the 100 x 160 pixmap set in
    // SetData().
    lay->addWidget(NamedLabel("VehiclePicLab"));
    auto* right = new QVBoxLayout;
    right->setSpacing(10);
    QLabel* time = NamedLabel("label_time");
    time->setObjectName(QStringLiteral("OptionValueLabel"));
    right->addWidget(time);
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    // The plate number gets a skin selector of its own, unlike the other rows.
    AddRow(grid, 0, tr("Plate No."), "label_plateno", "PlateLabel");
    AddRow(grid, 1, tr("Camera Name"), "label_cameraname");
    AddRow(grid, 2, tr("Vehicle Type"), "label_vehicletype");
    AddRow(grid, 3, tr("Vehicle Color"), "label_vehiclecolor");
    AddRow(grid, 4, tr("Direction"), "label_direction");
    right->addLayout(grid, 1);
    lay->addLayout(right, 1);
}

void MixDetectionVehicleWig::SetData(const CStructVehicleRecordLogInfo& record)
{
    QImage picture = QImage::fromData(record.vehiclePic.bytes);
    if (picture.isNull())
        picture = QImage(QStringLiteral(":/pic/status/vehicle_unidentified_snap.png"));
    // Tested again because the placeholder itself may fail to load; Scaled() is then not given a
    // null image. Any picture is stretched to exactly 100 x 160, whatever its proportions.
    if (!picture.isNull())
        Picture("VehiclePicLab")->setPixmap(MixPictureFit::Scaled(picture, QSize(100, 160)));
    SetValue("label_time", CCommonUtil::GetLocalTimeString(record.time));
    // The stored record carries the plate as a std::string, which is read as UTF-8 here.
    SetValue("label_plateno", QString::fromStdString(record.plate));
    SetValue("label_cameraname", record.source);
    SetValue("label_vehicletype", VehicleTexts::VehicleTypeText(record.vehicleType));
    SetValue("label_vehiclecolor", VehicleTexts::VehicleColorText(record.vehicleColor));
    SetValue("label_direction", MixDetectionTexts::DirectionText(record.direction));
}

#include "moc_mix_record_cards.cpp"
