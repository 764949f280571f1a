#include "face/face_record_passing_detail.h"

#include "common/service.h"
#include "face/face_record_detail.h"
#include "widgets/picture_enlarge.h"

#include "common_util.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// --- pass-through details -------------------------------------------------------------

FaceRecordPassingDetial::FaceRecordPassingDetial(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FaceRecordPassingDetial"));
    setFixedWidth(300);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("BehFrame"));
    frame->setFixedWidth(300);
    outer->addWidget(frame);
    auto* lay = new QVBoxLayout(frame);
    lay->setContentsMargins(0, 0, 0, 0);
    m_viewer = new PictureEnlarge(frame);
    m_viewer->setObjectName(QStringLiteral("oPic"));
    lay->addWidget(m_viewer);
    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    grid->setContentsMargins(10, 0, 10, 9);
    auto* title = new QLabel(tr("Details"), frame);
    title->setObjectName(QStringLiteral("Detials"));
    grid->addWidget(title, 0, 0);
    FaceRecordFields::AddField(frame, grid, 1, "label_13", tr("Alarm Source"), "oAlarmSrc");
    FaceRecordFields::AddField(frame, grid, 2, "label_15", tr("Time"), "oTime");
    FaceRecordFields::AddField(frame, grid, 3, "label_16", tr("Mask"), "oMask");
    FaceRecordFields::AddField(frame, grid, 4, "label_17", tr("Temperature"), "oTemperature");
    lay->addLayout(grid);
    lay->addStretch(1);
}

QLineEdit* FaceRecordPassingDetial::Field(const char* name) const
{
    return findChild<QLineEdit*>(QLatin1String(name));
}

void FaceRecordPassingDetial::SetRecord(const CFaceRecordLogInfo& record)
{
    FaceRecordFields::ShowScene(m_viewer, record, 300, 0);
    CPreventionParam prevention;
    svc()->GetSysConfig(SysConfigId::PREVENTION, &prevention);
    Field("oAlarmSrc")->setText(QString::fromStdString(record.chnName));
    Field("oTime")->setText(CCommonUtil::GetLocalTimeString(int(record.time)));
    Field("oMask")->setText(FaceRecordFields::MaskText(record.mask));
    Field("oTemperature")
        ->setText(FaceRecordFields::TemperatureText(record.temperature, prevention));
}

void FaceRecordPassingDetial::SetTemperatureUnit(bool celsius)
{
    FaceRecordFields::ConvertTemperature(Field("oTemperature"), celsius);
}

#include "moc_face_record_passing_detail.cpp"
