/*
 * Turns a face record into text fields and a scene picture with the face boxed. The
 * FaceRecordFields functions hold no state and do the formatting, while FaceRecordDetail builds
 * the widgets and fills them. Its constructor gives each field an object name and SetRecord finds
 * the field again by that name, so the two sets of names must agree. No record is kept: a later
 * change of temperature unit is worked out from the text on screen.
 */
#include "face/face_record_detail.h"

#include "common/client_log.h"
#include "common/service.h"
#include "face/face_live_detail.h"
#include "face/face_record_text.h"
#include "texts/face_texts.h"
#include "widgets/picture_enlarge.h"

#include "common_util.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Each sign is a single QChar, which ConvertTemperature relies on when it cuts exactly one
// character off the text.
const QChar kFaceDetailCelsius(0x2103);
const QChar kFaceDetailFahrenheit(0x2109);

QString faceDetailTr(const char* text)
{
    return QCoreApplication::translate("FaceRecordDetail", text);
}

} // namespace

// --- shared fields ------------------------------------------------------------------

QLineEdit* FaceRecordFields::AddField(QWidget* parent, QGridLayout* grid, int row,
                                      const char* labelName, const QString& text,
                                      const char* fieldName)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(labelName));
    auto* field = new QLineEdit(parent);
    // This name is the only handle to the field once the constructor has returned, as no member
    // points to it.
    field->setObjectName(QLatin1String(fieldName));
    field->setMinimumWidth(200);
    field->setFixedHeight(25);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Disabled rather than read-only, so the text can be neither edited nor selected; a caller
    // that wants it selectable has to enable the returned field again.
    field->setEnabled(false);
    // Column 1 stays empty between label and value.
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 2);
    return field;
}

// The number and the choice of sign both come from TemperatureOf. When it sets neither flag, the
// text is returned bare, and ConvertTemperature will later leave such a field alone.
QString FaceRecordFields::TemperatureText(float celsius, const CPreventionParam& prevention)
{
    const FaceRecordText::Temperature t = FaceRecordText::TemperatureOf(celsius, prevention, true);
    if (t.celsiusSign)
        return t.text + kFaceDetailCelsius;
    if (t.fahrenheitSign)
        return t.text + kFaceDetailFahrenheit;
    return t.text;
}

// Reads the present unit from the last character of the field, so it works without the record. An
// empty field, or one that ends in neither sign, stays as it is.
void FaceRecordFields::ConvertTemperature(QLineEdit* field, bool celsius)
{
    QString text = field->text();
    if (text.isEmpty())
        return;
    bool celsiusSign = text.endsWith(kFaceDetailCelsius);
    bool fahrenheitSign = text.endsWith(kFaceDetailFahrenheit);
    if (!celsiusSign && !fahrenheitSign)
        return;
    text.chop(1);
    // ConvertShown gets the number without its sign and may rewrite it in place. Since text is a
    // local copy, a false return leaves the field with its old number and sign.
    if (!FaceRecordText::ConvertShown(text, celsiusSign, fahrenheitSign, celsius))
        return;
    field->setText(text + (celsius ? kFaceDetailCelsius : kFaceDetailFahrenheit));
}

// No settings are at hand here, so the text is made with default-constructed ones.
QString FaceRecordFields::MaskText(int mask)
{
    return FaceRecordText::MaskOf(mask, CPreventionParam(), true).text;
}

void FaceRecordFields::ShowScene(PictureEnlarge* viewer, const CFaceRecordLogInfo& record,
                                 int width, int height)
{
    // Empty or undecodable bytes give a null image, which leads to the viewer's default picture
    // and keeps a zero width out of the division below.
    const QImage image = QImage::fromData(record.scene.bytes);
    if (image.isNull() || image.width() == 0) {
        viewer->ShowDefaultPicture(0);
    } else {
        QPixmap full = QPixmap::fromImage(image);
        // A height of zero or less means that it follows from the picture's proportions. A 1920 by
        // 1080 scene at width 300 gives 1080 * 300 / 1920 = 168, the fraction being dropped.
        if (height <= 0)
            height = full.height() * width / full.width();
        // Scaled before any box is drawn. Each pixmap then gets its own box, computed for its own
        // size; scaling after drawing would shrink the box's lines and add a second box to the
        // small picture.
        QPixmap shown = full.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        FaceLiveDetail::DrawFaceBox(full,
                                    FaceLiveDetail::FaceBox(record, full.width(), full.height()));
        FaceLiveDetail::DrawFaceBox(shown, FaceLiveDetail::FaceBox(record, width, height));
        // Enlarging is switched on only here, where there is a full picture to open.
        viewer->enlargeable = true;
        viewer->Label()->doubleClickEnabled = true;
        viewer->SetPixmaps(shown, full);
    }
    viewer->SetTipText(faceDetailTr("Show Original Snapshot"));
}

// --- alarm details --------------------------------------------------------------------

FaceRecordDetail::FaceRecordDetail(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceRecordDetail"));
    setWindowTitle(tr("Details"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_viewer = new PictureEnlarge(this);
    m_viewer->setObjectName(QStringLiteral("oPic"));
    outer->addWidget(m_viewer);

    m_person = new QFrame(this);
    m_person->setObjectName(QStringLiteral("frameInfo"));
    auto* personGrid = new QGridLayout(m_person);
    FaceRecordFields::AddField(m_person, personGrid, 0, "label_2", tr("Name       "), "oName");
    FaceRecordFields::AddField(m_person, personGrid, 1, "label_4", tr("Gender"), "oGender");
    FaceRecordFields::AddField(m_person, personGrid, 2, "label_6", tr("Date of Birth"), "oBirth");
    FaceRecordFields::AddField(m_person, personGrid, 3, "label_10", tr("Native Place"), "oOrigo");
    FaceRecordFields::AddField(m_person, personGrid, 4, "label_8", tr("ID No."), "oId");
    FaceRecordFields::AddField(m_person, personGrid, 5, "label_17", tr("Match"), "oSimilar");
    // Five rows are prepared for custom attributes, since their names and values are known only in
    // SetRecord. Number 1 takes grid row 6 as labelProperty1 and oProperty1, number 5 takes row
    // 10. They stay hidden until an attribute fills them.
    for (int n = 1; n <= 5; ++n) {
        const QByteArray label = "labelProperty" + QByteArray::number(n);
        const QByteArray field = "oProperty" + QByteArray::number(n);
        QLineEdit* value = FaceRecordFields::AddField(
            m_person, personGrid, 5 + n, label.constData(), QString(), field.constData());
        // Attribute values are the one thing the operator may select and copy.
        value->setEnabled(true);
        value->setReadOnly(true);
        value->hide();
        PropertyLabel(n)->hide();
    }
    outer->addWidget(m_person);

    auto* snap = new QFrame(this);
    auto* snapGrid = new QGridLayout(snap);
    auto* title = new QLabel(tr("Snapshot Details"), snap);
    title->setObjectName(QStringLiteral("Detials"));
    snapGrid->addWidget(title, 0, 0);
    FaceRecordFields::AddField(snap, snapGrid, 1, "label_5", tr("Alarm Source"), "oAlarmSrc");
    FaceRecordFields::AddField(snap, snapGrid, 2, "label_7", tr("Snapshot Time"), "oTime");
    FaceRecordFields::AddField(snap, snapGrid, 3, "label_9", tr("Mask"), "oMask");
    FaceRecordFields::AddField(snap, snapGrid, 4, "label_11", tr("Temperature"), "oTemperature");
    outer->addWidget(snap);
    outer->addStretch(1);
}

// Searches all descendants by object name and gives null when none matches. SetRecord uses the
// result unchecked, so a field renamed in the constructor must be renamed there as well.
QLineEdit* FaceRecordDetail::Field(const char* name) const
{
    return findChild<QLineEdit*>(QLatin1String(name));
}

QLabel* FaceRecordDetail::PropertyLabel(int n) const
{
    return findChild<QLabel*>(QStringLiteral("labelProperty%1").arg(n));
}

void FaceRecordDetail::SetRecord(const CFaceRecordLogInfo& record)
{
    // A record of kind 1 hides the whole person block. Its fields are still filled below, which
    // does no harm while the frame is hidden.
    m_person->setVisible(record.kind != 1);
    FaceRecordFields::ShowScene(m_viewer, record, 300, 200);
    const CFaceInfo& p = record.person;
    Field("oName")->setText(QString::fromStdString(p.name));
    Field("oGender")->setText(FaceTexts::GenderText(p.gender));
    Field("oBirth")->setText(QString::fromStdString(p.birth));
    Field("oId")->setText(QString::fromStdString(p.idNo));
    Field("oOrigo")->setText(QStringLiteral("%1 %2 %3")
                                 .arg(QString::fromStdString(p.nationality),
                                      QString::fromStdString(p.province),
                                      QString::fromStdString(p.city)));
    Field("oAlarmSrc")->setText(QString::fromStdString(record.chnName));
    Field("oTime")->setText(CCommonUtil::GetLocalTimeString(int(record.time)));
    Field("oSimilar")->setText(QStringLiteral("%1%").arg(unsigned(record.similarity)));
    Field("oMask")->setText(FaceRecordFields::MaskText(record.mask));
    // Read again for each record, so the temperature follows the settings in force at that moment.
    CPreventionParam prevention;
    svc()->GetSysConfig(SysConfigId::PREVENTION, &prevention);
    Field("oTemperature")
        ->setText(FaceRecordFields::TemperatureText(record.temperature, prevention));

    std::list<CCustomProperty> attributes;
    svc()->GetAllCustomProperty(attributes);
    for (const CCustomProperty& a : attributes) {
        // Only ids 1 to 5 have widgets. Any other id would make both lookups below return null, so
        // it is logged and passed over.
        if (a.id < 1 || a.id > 5) {
            UiLog(3, "UI/face_recorddetail", __LINE__,
                  QStringLiteral("Invalid face custom attribute [%1]").arg(a.id));
            continue;
        }
        const auto value = p.attributes.find(a.id);
        // A row needs an enabled attribute and a value for this person. Otherwise it is hidden,
        // which also removes what an earlier record had shown there.
        const bool shown = a.enabled != 0 && value != p.attributes.end();
        QLabel* label = PropertyLabel(a.id);
        QLineEdit* field = Field(QStringLiteral("oProperty%1").arg(a.id).toLatin1().constData());
        label->setVisible(shown);
        field->setVisible(shown);
        if (shown) {
            label->setText(QString::fromStdString(a.name));
            field->setText(QString::fromStdString(value->second));
        }
    }
}

// Changes the shown text only; the next SetRecord formats the temperature afresh from its record
// and the settings.
void FaceRecordDetail::SetTemperatureUnit(bool celsius)
{
    FaceRecordFields::ConvertTemperature(Field("oTemperature"), celsius);
}

#include "moc_face_record_detail.cpp"
