#include "face/face_add_to_lib_snap_info.h"

#include "ui_face_add_to_lib_snap_info.h"

#include "common/std_string_conv.h"
#include "dialogs/pop_info.h"
#include "dialogs/pop_msg.h"
#include "imports/face_custom_property.h"
#include "service_manager.h"
#include "skin/style_sheet.h"

#include <QListView>
#include <QRegularExpressionValidator>

namespace {

constexpr int kFirstCustomRow = 5;
constexpr int kCustomCount = 5;
// The picture frame the snapshot is fitted into.
constexpr int kFrameWidth = 160;
constexpr int kFrameHeight = 190;

void Warn(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(0, text, QString(), -1, QString()));
}

} // namespace

FaceAddToLibSnapInfo::FaceAddToLibSnapInfo(const CPicFile& snapshot, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::FaceAddToLibSnapInfo)
    , m_snapshot(snapshot)
{
    ui->setupUi(this);
    ui->labelPic->clickable = false;

    for (QLabel* star : {ui->labelStar1, ui->labelStar2, ui->labelStar3})
        star->setObjectName(QStringLiteral("FaceMemberLabel"));
    for (int n = 1; n <= kCustomCount; ++n)
        AttrEdit(n)->hide();
    ui->radioUnidentified->setChecked(true);

    ui->oIdNo->SetInputType(1, 19, 1);
    for (::CustomEdit* edit : {ui->oName, ui->oCountry, ui->oProvince, ui->oCity})
        edit->SetInputType(1, 63, 1);

    ui->comboIdType->setView(new QListView(ui->comboIdType));
    ui->comboIdType->addItem(tr("ID Card"), 0);
    ui->comboIdType->addItem(tr("Passport"), 2);
    ui->comboIdType->addItem(tr("Driver's License"), 3);
    ui->comboIdType->addItem(tr("Other"), 99);
    ui->comboIdType->setCurrentIndex(0);
    ui->oIdNo->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[A-Za-z0-9]+$")), ui->oIdNo));

    PlaceCustomAttributes();
    ui->dateTimeEdit->SetCalendarType(1);

    QPixmap picture;
    if (!picture.loadFromData(m_snapshot.bytes) || picture.isNull())
        picture.load(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_601));
    ui->labelPic->setPixmap(ScalePicture(picture, ui->labelPic->height()));
    ui->labelPic->setAlignment(Qt::AlignCenter);
}

FaceAddToLibSnapInfo::~FaceAddToLibSnapInfo()
{
    delete ui;
}

QLabel* FaceAddToLibSnapInfo::AttrLabel(int number) const
{
    QLabel* labels[] = {ui->lab_custom1, ui->lab_custom2, ui->lab_custom3, ui->lab_custom4,
                        ui->lab_custom5};
    return labels[number - 1];
}

QLineEdit* FaceAddToLibSnapInfo::AttrEdit(int number) const
{
    QLineEdit* edits[] = {ui->edit_custom1, ui->edit_custom2, ui->edit_custom3, ui->edit_custom4,
                          ui->edit_custom5};
    return edits[number - 1];
}

void FaceAddToLibSnapInfo::PlaceCustomAttributes()
{
    QLabel* const labels[] = {ui->lab_custom1, ui->lab_custom2, ui->lab_custom3, ui->lab_custom4,
                              ui->lab_custom5};
    QLineEdit* const edits[] = {ui->edit_custom1, ui->edit_custom2, ui->edit_custom3,
                                ui->edit_custom4, ui->edit_custom5};
    PlaceFaceAttributeFields(ui->gridLayout, kFirstCustomRow, labels, edits,
                             "UI/face_add_to_lib_snap_info");
}

QPixmap FaceAddToLibSnapInfo::ScalePicture(const QPixmap& picture, int labelHeight)
{
    if (picture.height() == 0 || labelHeight == 0)
        return picture;
    const double ratio = double(picture.width()) / double(picture.height());
    const double frameRatio = double(kFrameWidth) / double(kFrameHeight);
    QSize size;
    if (ratio > frameRatio)
        size = QSize(158, picture.height() * 158 / picture.width());
    else
        size = QSize(picture.width() * 188 / picture.height(), 188);
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

bool FaceAddToLibSnapInfo::GetFaceInfo(CFaceInfo& face)
{
    face.attributes.clear();
    if (ui->oName->text().isEmpty()) {
        Warn(tr("Please enter a name."));
        return false;
    }
    if (ui->oIdNo->text().isEmpty()) {
        Warn(tr("Please enter an ID number."));
        return false;
    }
    face.name = ToStdString(ui->oName->text());
    face.gender = ui->radioMale->isChecked() ? 1 : ui->radioFemale->isChecked() ? 2 : 0;
    face.id = 0;
    face.birth = ToStdString(ui->dateTimeEdit->date().toString(QStringLiteral("yyyy-MM-dd")));
    face.nationality = ToStdString(ui->oCountry->text());
    face.province = ToStdString(ui->oProvince->text());
    face.city = ToStdString(ui->oCity->text());
    face.idType = ui->comboIdType->currentData().toInt();
    face.idNo = ToStdString(ui->oIdNo->text());
    if (!m_snapshot.path.isEmpty())
        face.picture.path = m_snapshot.path;
    if (face.picture.path.isEmpty())
        face.picture.path = QString::fromStdString(face.name);
    if (!m_snapshot.bytes.isEmpty()) {
        face.picture.bytes.clear();
        face.picture.bytes = m_snapshot.bytes;
    }
    for (int n = 1; n <= kCustomCount; ++n) {
        if (AttrLabel(n)->isVisibleTo(this))
            face.attributes[n] = ToStdString(AttrEdit(n)->text());
    }
    return true;
}

#include "moc_face_add_to_lib_snap_info.cpp"
