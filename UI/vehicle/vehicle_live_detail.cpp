/*
 * Builds the two record dialogs on one shared base and fills them from a plate record. The base
 * constructor lays out pictures, text grid and buttons, and leaves m_rightColumn open for the
 * derived constructors to extend. ShowRecord in either dialog goes through ShowCommon, which
 * stores the record's id, alarm type and origin and then finds the value labels by object name.
 * Previous and Next send those three stored values back out, so a refill must go through
 * ShowCommon or the next step would start from the wrong record.
 */
#include "vehicle/vehicle_live_detail.h"

#include "common/service.h"
#include "skin/txt_rc.h"
#include "texts/vehicle_texts.h"
#include "widgets/custom_btn.h"
#include "widgets/picture_enlarge.h"

#include "common_util.h"
#include "service_manager.h"
#include "svc_vehicles.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Stands in for a scene snapshot that cannot be decoded; the picture below does the same for the
// plate.
const char kVehicleDetailFail[] = ":/piccommon/status/load_pic_fail_2.png";
const char kVehicleDetailUnknown[] = ":/pic/status/vehicle_unidentified_details.png";

QLabel* vehicleDetailLabel(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

} // namespace

// withCause selects the alarm variant: it changes the title, adds the Cause row and picks the kind
// of Cancel button. The object names given here are load-bearing, as both the slot wiring and the
// value lookup go by them.
VehicleLiveDetailBase::VehicleLiveDetailBase(QWidget* parent, bool withCause)
    : DialogEx(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, kTitleHeight + 10, 20, 10);
    outer->setSpacing(10);
    auto* pictures = new QHBoxLayout;
    pictures->setSpacing(10);
    auto* left = new QVBoxLayout;
    left->addWidget(vehicleDetailLabel(this, "label_4", tr("Original Snapshot")));
    m_scene = new PictureEnlarge(this);
    m_scene->setObjectName(QStringLiteral("widget_largePic"));
    left->addWidget(m_scene, 1);
    pictures->addLayout(left, 1);
    m_rightColumn = new QVBoxLayout;
    m_rightColumn->setSpacing(18);
    auto* platePart = new QFrame(this);
    platePart->setObjectName(QStringLiteral("frameconPic"));
    auto* plateLay = new QVBoxLayout(platePart);
    plateLay->setContentsMargins(0, 0, 0, 0);
    plateLay->addWidget(vehicleDetailLabel(platePart, "label", tr("Plate Image")));
    m_plate = vehicleDetailLabel(platePart, "label_littlePic");
    m_plate->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    plateLay->addWidget(m_plate, 1);
    m_rightColumn->addWidget(platePart, 1);
    pictures->addLayout(m_rightColumn);
    outer->addLayout(pictures, 1);

    auto* details = new QFrame(this);
    details->setObjectName(QStringLiteral("PanelFrame5"));
    auto* detailLay = new QVBoxLayout(details);
    auto* title = new QPushButton(withCause ? tr("Alarm Info") : tr("Snapshot Info"), details);
    title->setObjectName(QStringLiteral("PanelCtrl"));
    detailLay->addWidget(title);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(14);
    struct Row
    {
        const char* value;
        const char* caption;
    };
    // Captions are only marked for translation here and pass through tr() when the labels are
    // made. The first string of a row is the object name by which ShowCommon and Value() find the
    // label.
    const QList<Row> first = {{"labelPassingTime", QT_TR_NOOP("Snapshot Time")},
                              {"labelChnName", QT_TR_NOOP("Camera Name")},
                              {"labelPlateNum", QT_TR_NOOP("Plate No.")},
                              {"labelPlateColor", QT_TR_NOOP("Plate Color")},
                              {"labelPlateType", QT_TR_NOOP("Plate Type")}};
    QList<Row> second = {{"labelVehicleType", QT_TR_NOOP("Vehicle Type")},
                         {"labelVehicleColor", QT_TR_NOOP("Vehicle Color")}};
    if (withCause)
        second.append(Row{"labelCause", QT_TR_NOOP("Cause")});
    second.append(Row{"labelSpeed", QT_TR_NOOP("Speed")});
    // Each list takes two grid columns, caption then value: the first list fills columns 0 and 1,
    // the second 2 and 3.
    for (int column = 0; column < 2; ++column) {
        const QList<Row>& rows = column == 0 ? first : second;
        for (int r = 0; r < rows.size(); ++r) {
            grid->addWidget(vehicleDetailLabel(details, "OptionLabel", tr(rows[r].caption)), r,
                            column * 2);
            grid->addWidget(vehicleDetailLabel(details, rows[r].value), r, column * 2 + 1);
        }
    }
    // Without a cause the second list has three rows, 0 to 2. These two empty labels fill row 3,
    // which the alarm variant needs for its fourth row.
    if (!withCause) {
        grid->addWidget(vehicleDetailLabel(details, "label_23"), 3, 2);
        grid->addWidget(vehicleDetailLabel(details, "label_24"), 3, 3);
    }
    detailLay->addLayout(grid);
    outer->addWidget(details);

    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("downframe"));
    auto* barLay = new QHBoxLayout(bar);
    barLay->setContentsMargins(20, 0, 10, 9);
    barLay->addStretch(1);
    auto* pre = new QPushButton(tr("Previous"), bar);
    pre->setObjectName(QStringLiteral("btnPre"));
    auto* next = new QPushButton(tr("Next"), bar);
    next->setObjectName(QStringLiteral("btnNext"));
    QPushButton* cancel = withCause ? new CustomComBtn(bar) : new QPushButton(bar);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    for (QPushButton* b : {pre, next, cancel})
        barLay->addWidget(b);
    outer->addWidget(bar);
    // Connects on_btnPre_clicked and its siblings by object name, so it has to run after the
    // buttons exist and are named.
    QMetaObject::connectSlotsByName(this);
    SetDefaultButton(next);
    setWindowTitle(tr("Details"));
    SetTitle(tr("Details"));
}

QString VehicleLiveDetailBase::Value(const char* name) const
{
    // An unknown name gives an empty string, the same as a label without text.
    const QLabel* l = findChild<QLabel*>(QLatin1String(name));
    return l ? l->text() : QString();
}

void VehicleLiveDetailBase::on_btnPre_clicked()
{
    emit show_pre(m_recordId, m_alarmType, m_fromPassing);
}

void VehicleLiveDetailBase::on_btnNext_clicked()
{
    emit show_next(m_recordId, m_alarmType, m_fromPassing);
}

void VehicleLiveDetailBase::on_btnCancel_clicked()
{
    reject();
}

QPixmap VehicleLiveDetailBase::Framed(const QImage& picture)
{
    // Also keeps the division by the width below from dividing by zero. Callers test the returned
    // null pixmap to learn that there is no picture.
    if (picture.isNull() || picture.width() == 0)
        return QPixmap();
    // The height follows the width in whole numbers: a 400 x 100 picture becomes 200 x 50, and the
    // frame then runs from (0, 0) to (199, 49).
    QPixmap shown = QPixmap::fromImage(picture).scaled(
        200, picture.height() * 200 / picture.width(), Qt::IgnoreAspectRatio,
        Qt::SmoothTransformation);
    QPainter painter(&shown);
    painter.setPen(QPen(QColor(210, 210, 210), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(QRect(QPoint(0, 0), QPoint(199, shown.height() - 1)));
    return shown;
}

void VehicleLiveDetailBase::ShowCommon(const CVehicleRecordLogInfo& record, bool fromPassing)
{
    // These three values are what Previous and Next emit, so they change together with the
    // displayed record.
    m_fromPassing = fromPassing;
    m_recordId = record.lRecordId;
    m_alarmType = record.nAlarmType;

    QImage scene = QImage::fromData(record.picBig.bytes);
    // A snapshot that failed to load shows the failure picture, which offers
    // no full-screen view.
    m_scene->enlargeable = !(scene.isNull() || scene.width() == 0);
    if (!m_scene->enlargeable)
        scene = QImage(QLatin1String(kVehicleDetailFail));
    const QPixmap source = QPixmap::fromImage(scene);
    // Passes a copy 400 wide together with the full-size source: 1920 x 1080 gives 400 x 225. A
    // picture without width is passed unscaled, which avoids a division by zero.
    m_scene->SetPixmaps(scene.width() > 0
                            ? source.scaled(400, scene.height() * 400 / scene.width(),
                                            Qt::IgnoreAspectRatio, Qt::FastTransformation)
                            : source,
                        source);

    QImage plate = QImage::fromData(record.picPlate.bytes);
    if (plate.isNull() || plate.width() == 0)
        plate = QImage(QLatin1String(kVehicleDetailUnknown));
    m_plate->setPixmap(Framed(plate));

    // Labels that a dialog does not have are skipped. The snapshot dialog has no labelCause, so
    // its cause text goes nowhere.
    auto set = [this](const char* name, const QString& text) {
        if (QLabel* l = findChild<QLabel*>(QLatin1String(name)))
            l->setText(text);
    };
    set("labelPassingTime", CCommonUtil::GetLocalTimeString(int(record.nSnapTime)));
    set("labelChnName", QString::fromStdString(record.strChnName));
    set("labelPlateNum", QString::fromStdString(record.strPlateNo));
    set("labelPlateColor", VehicleTexts::PlateColorText(record.nPlateColor));
    set("labelPlateType", VehicleTexts::PlateTypeText(record.nPlateType));
    set("labelVehicleType", VehicleTexts::VehicleTypeText(record.nVehicleType));
    set("labelVehicleColor", VehicleTexts::VehicleColorText(record.nVehicleColor));
    set("labelCause", VehicleTexts::ReasonText(record.nReason));
    set("labelSpeed", VehicleTexts::SpeedText(record.fSpeed, record.nSpeedUnit));
}

// --- matched alarms ----------------------------------------------------------

VehicleLiveAlarmDetail::VehicleLiveAlarmDetail(QWidget* parent)
    : VehicleLiveDetailBase(parent, true)
{
    setObjectName(QStringLiteral("VehicleLiveAlarmDetail"));
    resize(572, 481);
    m_memberCaption = vehicleDetailLabel(this, "label_6", tr("Vehicle Photo"));
    m_member = vehicleDetailLabel(this, "label_lConPic");
    m_member->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The base constructor has already put the plate part into this column, so the member's
    // caption and photo land beneath it.
    m_rightColumn->addWidget(m_memberCaption);
    m_rightColumn->addWidget(m_member, 2);
    m_rightColumn->addStretch(1);
}

void VehicleLiveAlarmDetail::ShowRecord(const CVehicleRecordLogInfo& record)
{
    CVehicleInfo member;
    if (svc()->VehicleGetMemberInfo(record.lVehicleId, member) != 0) {
        CServiceManager::SysLog(0, 0, 2, "UI/vehiclelive_alarmdetail", __LINE__,
                                QStringLiteral("Get conpic failed"));
        // Starts again from an empty member, so that a failed lookup leaves neither a photo nor a
        // plate number to show.
        member = CVehicleInfo();
    }
    ShowCommon(record, false);
    // Caption and photo area tell of this record's member alone.
    m_memberCaption->clear();
    m_member->clear();
    // The photo comes first and the plate number is the fallback. With neither, caption and area
    // stay blank from the clearing above.
    const QPixmap photo = Framed(QImage::fromData(member.picVehicle.bytes));
    if (!photo.isNull()) {
        m_memberCaption->setText(tr("Vehicle Photo"));
        m_member->setPixmap(photo);
    } else if (!member.strPlateNo.empty()) {
        m_memberCaption->setText(tr("Monitored Plate No."));
        m_member->setText(QString::fromStdString(member.strPlateNo));
    }
}

// --- unmatched alarms and passing snapshots ---------------------------------

VehicleLiveSnapDetail::VehicleLiveSnapDetail(QWidget* parent)
    : VehicleLiveDetailBase(parent, false)
{
    setObjectName(QStringLiteral("VehicleLiveSnapDetail"));
    resize(575, 482);
    Scene()->setObjectName(QStringLiteral("widget"));
    // Keeps the plate part at the top, as this dialog adds nothing beneath it.
    m_rightColumn->addStretch(1);
}

void VehicleLiveSnapDetail::ShowRecord(const CVehicleRecordLogInfo& record, bool fromPassingList)
{
    ShowCommon(record, fromPassingList);
}

#include "moc_vehicle_live_detail.cpp"
