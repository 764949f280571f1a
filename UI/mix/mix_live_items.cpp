/*
 * Fills the widgets of the mixed-traffic live view from one record at a time; the constructors
 * build the labels once and later calls only refill them. A call that shows a record clears the
 * picture label, decodes the record's bytes, asks MixPictureFit for a size, sets the scaled
 * picture or a placeholder, and then writes the texts. Missing or undecodable bytes travel through
 * this as a null image or an empty size, not as an error. MixPictureFit keeps no state of its own
 * and also serves the details and the record cards. Everything here handles widgets and pixmaps,
 * so it belongs on the GUI thread.
 */
#include "mix/mix_live_items.h"

#include "common/service.h"
#include "texts/face_texts.h"
#include "texts/vehicle_texts.h"
#include "widgets/elided_label.h"
#include "widgets/picture_enlarge.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Resource paths used when a record's bytes are missing or do not decode; the person picture also
// stands in for a missing face.
const char kMixPersonPlaceholder[] = ":/pic/status/person_unidentified_snap.png";
const char kMixNonMotorPlaceholder[] = ":/pic/status/nonmotorvehicle_unidentified_snap.png";
const char kMixVehiclePlaceholder[] = ":/pic/status/vehicle_unidentified_snap.png";
const char kMixPlatePlaceholder[] = ":/pic/status/vehicle_unidentified_list.png";

// The label fill: scaled contents, the pixmap fitted to the label's size.
void mixItemsFillLabel(QLabel* label, const QPixmap& picture)
{
    // The label's size is read at the moment of the call, while scaled contents makes the drawn
    // pixmap follow whatever size the label gets later.
    label->setScaledContents(true);
    label->setPixmap(picture.scaled(label->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
}

QLabel* mixItemsLabel(QWidget* parent, const QString& name, const QString& text = QString())
{
    // The parent owns the label, so the plain pointers the widgets keep need no delete and stay
    // valid as long as the parent lives.
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// A title or value of an item: the list's items and the table's cells have
// the width the live view gives them, and a longer text is cut with the whole
// text in its tool tip.
ElidedLabel* mixItemsText(QWidget* parent, const QString& name, const QString& text = QString())
{
    auto* l = new ElidedLabel(parent);
    l->setObjectName(name);
    // The label keeps the whole text beside the cut one, which is why Title() and Value() can
    // return it uncut.
    l->SetWholeText(text);
    return l;
}

} // namespace

namespace MixPictureFit {

QSize Box(const QSize& picture, const QSize& label, int bound)
{
    // A null QImage reports 0 x 0, so this test catches undecodable bytes as well as guarding the
    // divisions below. QSize() is -1 x -1, which isEmpty() counts as empty; callers test for that.
    if (picture.height() <= 0 || picture.width() <= 0 || label.height() <= 0)
        return QSize();
    const double pictureAspect = double(picture.width()) / picture.height();
    const double labelAspect = double(label.width()) / label.height();
    // With a square label and bound 100, a 400 x 300 picture (1.33 against 1) becomes 100 wide and
    // 300 * 100 / 400 = 75 high. A 1000 x 5 strip truncates to 100 x 0, which is empty too and so
    // ends as the placeholder.
    if (pictureAspect > labelAspect)
        return QSize(bound, picture.height() * bound / picture.width());
    // Equal proportions also come here: 300 x 400 gives 75 x 100, and 200 x 200 gives 100 x 100.
    return QSize(picture.width() * bound / picture.height(), bound);
}

QSize Height(const QSize& picture, int bound)
{
    if (picture.height() <= 0)
        return QSize();
    // Only the height is held and the width follows: 300 x 400 at bound 137 gives 300 * 137 / 400
    // = 102 (102.75 truncated) by 137.
    return QSize(picture.width() * bound / picture.height(), bound);
}

QPixmap Scaled(const QImage& picture, const QSize& size)
{
    // The aspect ratio is ignored here, so keeping the proportions is up to the size passed in;
    // Box() and Height() supply such sizes, while fixed sizes such as 140 x 180 stretch the
    // picture.
    return QPixmap::fromImage(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

QPixmap Placeholder(const QString& path)
{
    return Scaled(QImage(path), QSize(60, 60));
}

void ShowScene(PictureEnlarge* viewer, const CAlarmSnapshotPic& scene, const QString& placeholder)
{
    // Cleared before the fetch, so the previous scene does not stay up while the library is asked
    // or after it delivers nothing.
    viewer->ClearPicture();
    CPicFile picture;
    svc()->GetSystemPicture(scene, picture);
    // The outcome is judged by decoding alone: no bytes and unreadable bytes both give a null
    // pixmap and take the placeholder path below.
    const QPixmap pixmap = QPixmap::fromImage(QImage::fromData(picture.bytes));
    if (!pixmap.isNull()) {
        viewer->SetPixMapFixedWidth(pixmap, 614);
        return;
    }
    viewer->SetBackgroundColor(QColor(187, 187, 187));
    viewer->SetPixmap(QPixmap(placeholder));
}

void ShowVehicle(QLabel* vehicle, QLabel* plate, const QByteArray& vehicleBytes,
                 const QByteArray& plateBytes)
{
    vehicle->clear();
    QImage picture = QImage::fromData(vehicleBytes);
    // The placeholder replaces the image before scaling, so it is stretched to the same 140 x 180
    // as a real picture.
    if (picture.isNull())
        picture = QImage(QLatin1String(kMixVehiclePlaceholder));
    vehicle->setPixmap(Scaled(picture, QSize(140, 180)));
    plate->clear();
    QPixmap platePic = QPixmap::fromImage(QImage::fromData(plateBytes));
    if (platePic.isNull())
        platePic = QPixmap(QLatin1String(kMixPlatePlaceholder));
    // Unlike the vehicle, the plate takes its size from the label, so the label should have its
    // final size before this call.
    mixItemsFillLabel(plate, platePic);
}

} // namespace MixPictureFit

// --- face item ----------------------------------------------------------------

MixDetectionLiveFormFaceInfo::MixDetectionLiveFormFaceInfo(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MixDetectionLiveFormFaceInfo"));
    resize(216, 166);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(1, 1, 1, 1);
    auto* inner = new QVBoxLayout;
    inner->setSpacing(10);
    outer->addLayout(inner);
    auto* pictures = new QHBoxLayout;
    pictures->setSpacing(10);
    inner->addLayout(pictures);
    // Walks over the addresses of the two members, so one body builds both frames and assigns each
    // label to its member; comparing with &m_face picks the object name.
    for (QLabel** pic : {&m_face, &m_person}) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("NonPicFrame"));
        // Two frames of 100, the gap of 10 and the margins of 1 on each side take 212 of the
        // item's 216 pixels.
        frame->setFixedSize(100, 100);
        auto* lay = new QVBoxLayout(frame);
        lay->setSpacing(0);
        lay->setContentsMargins(0, 0, 0, 0);
        *pic = mixItemsLabel(frame, pic == &m_face ? QStringLiteral("FacePic_lab")
                                                   : QStringLiteral("PersionPic_lac"));
        (*pic)->setFixedSize(100, 100);
        lay->addWidget(*pic);
        pictures->addWidget(frame);
    }
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    inner->addLayout(grid);
    grid->addWidget(mixItemsText(this, QStringLiteral("TitleLabel"), tr("Age")), 0, 0);
    grid->addWidget(m_age = mixItemsText(this, QStringLiteral("ValueLabel")), 0, 1);
    grid->addWidget(mixItemsText(this, QStringLiteral("TitleLabel"), tr("Gender")), 0, 2);
    grid->addWidget(m_gender = mixItemsText(this, QStringLiteral("ValueLabel")), 0, 3);
    grid->addWidget(mixItemsText(this, QStringLiteral("TitleLabel"), tr("Glasses Type")), 1, 0);
    grid->addWidget(m_glasses = mixItemsText(this, QStringLiteral("ValueLabel")), 1, 1);
    // The expanding spacer below the text rows takes the spare height and keeps them directly
    // under the pictures.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);
}

void MixDetectionLiveFormFaceInfo::SetFaceInfo(const CStructFaceInfo& face)
{
    m_face->clear();
    m_face->setAlignment(Qt::AlignCenter);
    const QImage facePic = QImage::fromData(face.facePic.bytes);
    // The label has a fixed size of 100 x 100, which applies before any layout, so Box() compares
    // with a square here and both sides stay within 100.
    const QSize faceSize = MixPictureFit::Box(facePic.size(), m_face->size(), 100);
    m_face->setPixmap(faceSize.isEmpty()
                          ? MixPictureFit::Placeholder(QLatin1String(kMixPersonPlaceholder))
                          : MixPictureFit::Scaled(facePic, faceSize));

    m_person->clear();
    m_person->setAlignment(Qt::AlignCenter);
    const QImage personPic = QImage::fromData(face.personPic.bytes);
    // The person is fitted by height alone, so a typical upright picture fills the frame from top
    // to bottom: 120 x 300 becomes 40 x 100.
    const QSize personSize = MixPictureFit::Height(personPic.size(), 100);
    m_person->setPixmap(personSize.isEmpty()
                            ? MixPictureFit::Placeholder(QLatin1String(kMixPersonPlaceholder))
                            : MixPictureFit::Scaled(personPic, personSize));

    m_age->SetWholeText(MixDetectionTexts::AgeGroupText(face.ageGroup));
    m_gender->SetWholeText(FaceTexts::GenderText(face.gender));
    m_glasses->SetWholeText(MixDetectionTexts::GlassesText(face.glasses));
}

// --- table cell ---------------------------------------------------------------

MixDetectionLiveFormInfo::MixDetectionLiveFormInfo(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MixDetectionLiveFormInfo"));
    resize(374, 155);
    setMinimumSize(212, 110);
    setMaximumHeight(155);
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(1, 1, 1, 1);
    auto* pictures = new QVBoxLayout;
    pictures->setSpacing(6);
    m_main = mixItemsLabel(this, QStringLiteral("Main_lab"));
    m_main->setMinimumSize(70, 80);
    m_second = mixItemsLabel(this, QStringLiteral("Second_lab"));
    m_second->setMinimumSize(70, 20);
    m_second->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The stretches 3 and 1 share the column's height between the main and the second picture.
    // When the second is hidden, the layout gives its space to the main one.
    pictures->addWidget(m_main, 3);
    pictures->addWidget(m_second, 1);
    outer->addLayout(pictures, 1);
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 1);
    for (int r = 0; r < kRows; ++r) {
        m_titles[r] = mixItemsText(this, QStringLiteral("TitleLabel"));
        m_titles[r]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_values[r] = mixItemsText(this, QStringLiteral("ValueLabel"));
        m_values[r]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        // Grid row 0 holds the upper spacer, so title and value r sit in grid row r + 1.
        grid->addWidget(m_titles[r], r + 1, 0);
        grid->addWidget(m_values[r], r + 1, 1);
    }
    // Row 7 is the one after the last of the kRows = 6 text rows; it has to move along if kRows
    // changes. Together with the spacer in row 0 it keeps the rows vertically centred.
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 1);
    outer->addLayout(grid, 1);
}

QString MixDetectionLiveFormInfo::Title(int row) const
{
    return (row >= 0 && row < kRows) ? m_titles[row]->WholeText() : QString();
}

QString MixDetectionLiveFormInfo::Value(int row) const
{
    return (row >= 0 && row < kRows) ? m_values[row]->WholeText() : QString();
}

void MixDetectionLiveFormInfo::SetRows(const QStringList& titles)
{
    for (int r = 0; r < kRows; ++r) {
        // QStringList::value() returns an empty string past the end, so a shorter list blanks the
        // remaining titles. The values are not touched here: each caller follows with SetValue()
        // for all six rows, which is what removes the texts of the cell's previous snapshot.
        m_titles[r]->SetWholeText(titles.value(r));
        m_titles[r]->show();
        m_values[r]->show();
    }
}

void MixDetectionLiveFormInfo::SetValue(int row, const QString& value)
{
    // The row is used as an index without a check and must be 0 to kRows - 1, whereas Title() and
    // Value() accept any number.
    m_values[row]->SetWholeText(value);
}

void MixDetectionLiveFormInfo::ShowMainByHeight(const QByteArray& bytes, const QString& placeholder)
{
    m_main->clear();
    const QImage picture = QImage::fromData(bytes);
    // 137 fits under the cell's maximum height of 155. The label's own size plays no part, unlike
    // in SetMotorVehicleInfo().
    const QSize size = MixPictureFit::Height(picture.size(), 137);
    if (size.isEmpty()) {
        mixItemsFillLabel(m_main, QPixmap(placeholder));
        return;
    }
    m_main->setAlignment(Qt::AlignCenter);
    m_main->setPixmap(MixPictureFit::Scaled(picture, size));
}

void MixDetectionLiveFormInfo::SetSnapInfo(const MixDetectionSnapInfo& snap)
{
    // The type decides which member of the snapshot is read; motor vehicles have their own record
    // type and come in through SetMotorVehicleInfo().
    if (snap.type == MIXDETECTION_TYPE_PERSON)
        SetPersonInfo(snap.person);
    else if (snap.type == MIXDETECTION_TYPE_NONMOTOR)
        SetNonMotorVehicleInfo(snap.nonMotor);
}

void MixDetectionLiveFormInfo::SetPersonInfo(const CStructPersonInfo& person)
{
    ShowMainByHeight(person.personPic.bytes, QLatin1String(kMixPersonPlaceholder));
    // The cell may have shown a plate before; hiding the label also hands its space to the main
    // picture.
    m_second->hide();
    m_second->clear();
    SetRows({tr("Gender"), tr("Age"), tr("Upper Garment"), tr("Lower Garment"), tr("Shoe Style"),
             tr("Hairstyle")});
    SetValue(0, FaceTexts::GenderText(person.gender));
    SetValue(1, MixDetectionTexts::AgeGroupText(person.ageGroup));
    SetValue(2, MixDetectionTexts::UpperGarmentText(person.upperColor, person.sleeve));
    SetValue(3, MixDetectionTexts::LowerGarmentText(person.lowerColor, person.lowerKind));
    SetValue(4, MixDetectionTexts::ShoesText(person.shoes));
    SetValue(5, MixDetectionTexts::HairText(person.hair));
}

void MixDetectionLiveFormInfo::SetNonMotorVehicleInfo(const CStructNonMotorVehicleInfo& vehicle)
{
    ShowMainByHeight(vehicle.vehiclePic.bytes, QLatin1String(kMixNonMotorPlaceholder));
    m_second->clear();
    m_second->hide();
    SetRows({tr("Gender"), tr("Age"), tr("Upper Garment"), tr("Direction"), tr("Speed"),
             tr("Vehicle Type")});
    // Without a rider the rider's rows are emptied rather than left showing
    // the previous snapshot of this cell.
    const CStructRiderInfo rider = vehicle.riders.value(0);
    // riders.value(0) yields a default-built rider for an empty list instead of failing. This flag
    // keeps that rider's default codes from being shown as if they had been reported.
    const bool hasRider = !vehicle.riders.isEmpty();
    SetValue(0, hasRider ? FaceTexts::GenderText(rider.gender) : QString());
    SetValue(1, hasRider ? MixDetectionTexts::AgeGroupText(rider.ageGroup) : QString());
    SetValue(2, hasRider ? MixDetectionTexts::UpperGarmentText(rider.upperColor, rider.sleeve)
                         : QString());
    SetValue(3, MixDetectionTexts::DirectionText(vehicle.direction));
    SetValue(4, MixDetectionTexts::SpeedText(vehicle.speed));
    SetValue(5, MixDetectionTexts::NonMotorVehicleTypeText(vehicle.kind));
}

void MixDetectionLiveFormInfo::SetMotorVehicleInfo(const CStructVehicleInfo& vehicle)
{
    m_main->clear();
    m_main->setAlignment(Qt::AlignCenter);
    const QImage picture = QImage::fromData(vehicle.vehiclePic.bytes);
    // The label's current proportions choose the side that takes 137: in a label of 140 x 100, a
    // 1600 x 900 picture becomes 137 wide and 900 * 137 / 1600 = 77 high.
    const QSize size = MixPictureFit::Box(picture.size(), m_main->size(), 137);
    m_main->setPixmap(size.isEmpty()
                          ? MixPictureFit::Placeholder(QLatin1String(kMixVehiclePlaceholder))
                          : MixPictureFit::Scaled(picture, size));
    m_second->clear();
    QPixmap plate = QPixmap::fromImage(QImage::fromData(vehicle.platePic.bytes));
    if (plate.isNull())
        plate = QPixmap(QLatin1String(kMixPlatePlaceholder));
    mixItemsFillLabel(m_second, plate);
    // Needed because a person or non-motor vehicle shown earlier in this cell left the label
    // hidden.
    m_second->show();
    SetRows({tr("Plate No."), tr("Vehicle Type"), tr("Vehicle Color"), tr("Vehicle Logo"),
             tr("Direction"), tr("Speed")});
    SetValue(0, vehicle.plate);
    SetValue(1, VehicleTexts::VehicleTypeText(vehicle.vehicleType));
    SetValue(2, VehicleTexts::VehicleColorText(vehicle.vehicleColor));
    SetValue(3, MixDetectionTexts::MakeName(vehicle.logo));
    SetValue(4, MixDetectionTexts::DirectionText(vehicle.direction));
    SetValue(5, MixDetectionTexts::SpeedText(vehicle.speed));
}

#include "moc_mix_live_items.cpp"
