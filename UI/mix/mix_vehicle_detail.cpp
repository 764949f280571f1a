#include "mix/mix_vehicle_detail.h"

#include "common/service.h"
#include "texts/vehicle_texts.h"
#include "widgets/picture_enlarge.h"

#include "common_util.h"
#include "service_manager.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int kVehDetailSceneWidth = 260;
constexpr int kVehDetailPhotoWidth = 160;

// The value labels that a record fills (Cause and Vehicle Logo stay empty).
const char* const kVehDetailValues[] = {"oName",  "oNum",  "oPlateCor",   "oPlateType",
                                        "oSpeed", "oTime", "oVehicleCor", "oVheicleType"};

} // namespace

MixDectectionVehDetail::MixDectectionVehDetail(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MixDectectionVehDetail"));
    resize(357, 625);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* all = new QFrame(this);
    all->setObjectName(QStringLiteral("frameAll"));
    outer->addWidget(all);
    auto* allBox = new QVBoxLayout(all);
    allBox->setSpacing(0);
    allBox->setContentsMargins(0, 0, 0, 0);
    auto* title = new QFrame(all);
    title->setObjectName(QStringLiteral("PanelBackground8_1"));
    title->setMaximumHeight(29);
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(10, 0, 0, 0);
    auto* titleLabel = new QLabel(tr("Details"), title);
    titleLabel->setObjectName(QStringLiteral("OptionLabel"));
    titleLabel->setFixedHeight(30);
    titleRow->addWidget(titleLabel);
    titleRow->addStretch(1);
    allBox->addWidget(title);

    auto* scroll = new QScrollArea(all);
    scroll->setObjectName(QStringLiteral("scrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAutoFillBackground(true);
    scroll->setStyleSheet(QStringLiteral("QScrollArea{background-color:#FFFFFF;}"));
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    content->setStyleSheet(
        QStringLiteral("QWidget#scrollAreaWidgetContents{background-color:#FFFFFF;}"));
    content->setGeometry(0, 0, 299, 568);
    auto* box = new QVBoxLayout(content);
    box->setContentsMargins(10, 10, 10, 10);
    box->setSpacing(10);

    m_photoSection = new QFrame(content);
    m_photoSection->setObjectName(QStringLiteral("frameConPic"));
    auto* photoBox = new QVBoxLayout(m_photoSection);
    photoBox->setSpacing(10);
    photoBox->setContentsMargins(0, 0, 0, 0);
    m_caption = new QLabel(tr("Vehicle Photo"), m_photoSection);
    m_caption->setObjectName(QStringLiteral("OptionLabel"));
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    photoBox->addWidget(m_caption);
    m_photo = new PictureEnlarge(m_photoSection);
    m_photo->setObjectName(QStringLiteral("oConPic"));
    photoBox->addWidget(m_photo);
    m_photoSection->hide();
    box->addWidget(m_photoSection);
    auto* heading = new QLabel(tr("Captured Info"), content);
    heading->setObjectName(QStringLiteral("labelTitle"));
    box->addWidget(heading);
    m_scene = new PictureEnlarge(content);
    m_scene->setObjectName(QStringLiteral("oPic"));
    box->addWidget(m_scene);

    auto* grid = new QGridLayout;
    grid->setSpacing(6);
    grid->setHorizontalSpacing(14);
    struct Row
    {
        const char* caption;
        const char* value;
    };
    const Row rows[] = {{QT_TR_NOOP("Snapshot Time"), "oTime"},
                        {QT_TR_NOOP("Camera Name"), "oName"},
                        {QT_TR_NOOP("Cause"), "oReason"},
                        {QT_TR_NOOP("Plate No."), "oNum"},
                        {QT_TR_NOOP("Plate Color"), "oPlateCor"},
                        {QT_TR_NOOP("Plate Type"), "oPlateType"},
                        {QT_TR_NOOP("Vehicle Type"), "oVheicleType"},
                        {QT_TR_NOOP("Vehicle Color"), "oVehicleCor"},
                        {QT_TR_NOOP("Vehicle Logo"), "oBrand"},
                        {QT_TR_NOOP("Speed"), "oSpeed"}};
    int r = 0;
    for (const Row& row : rows) {
        auto* caption = new QLabel(tr(row.caption), content);
        caption->setObjectName(QStringLiteral("OptionLabel"));
        auto* value = new QLabel(content);
        value->setObjectName(QLatin1String(row.value));
        value->setWordWrap(true);
        grid->addWidget(caption, r, 0, Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(value, r, 1);
        ++r;
    }
    auto* gridRow = new QHBoxLayout;
    gridRow->addLayout(grid);
    gridRow->addStretch(1);
    box->addLayout(gridRow);
    box->addStretch(1);
    scroll->setWidget(content);
    allBox->addWidget(scroll, 1);
}

MixDectectionVehDetail::~MixDectectionVehDetail() = default;

QLabel* MixDectectionVehDetail::ValueLabel(const char* name) const
{
    return findChild<QLabel*>(QLatin1String(name));
}

QString MixDectectionVehDetail::Value(const char* name) const
{
    const QLabel* l = ValueLabel(name);
    return l ? l->text() : QString();
}

void MixDectectionVehDetail::SetMotorVehicleInfo(const CStructVehicleRecordLogInfo& record)
{
    m_scene->ClearPicture();
    CPicFile scene;
    svc()->GetSystemPicture(record.scene, scene);
    QPixmap scenePixmap;
    scenePixmap.loadFromData(scene.bytes);
    m_scene->SetPixMapFixedWidth(scenePixmap, kVehDetailSceneWidth);
    m_scene->SetTipText(tr("Show Original Snapshot"));

    m_photoPixmap = QPixmap();
    m_photoPixmap.loadFromData(record.vehiclePic.bytes);
    m_caption->clear();
    if (m_photoPixmap.isNull()) {
        m_caption->setText(tr("Plate No.")
                           + QStringLiteral(" %1").arg(QString::fromStdString(record.plate)));
        m_photo->hide();
    } else {
        m_caption->setText(tr("Vehicle Photo"));
        m_photo->SetPixMapFixedWidth(m_photoPixmap, kVehDetailPhotoWidth);
        m_photo->SetTipText(tr("Show Vehicle Photo"));
        m_photo->show();
    }
    m_photoSection->show();

    ValueLabel("oName")->setText(record.source);
    ValueLabel("oNum")->setText(QString::fromStdString(record.plate));
    ValueLabel("oPlateCor")->setText(VehicleTexts::PlateColorText(record.plateColor));
    ValueLabel("oPlateType")->setText(VehicleTexts::PlateTypeText(record.plateType));
    ValueLabel("oSpeed")->setText(VehicleTexts::SpeedText(record.speedValue, record.speedUnit));
    ValueLabel("oVehicleCor")->setText(VehicleTexts::VehicleColorText(record.vehicleColor));
    ValueLabel("oTime")->setText(CCommonUtil::GetLocalTimeString(record.time));
    ValueLabel("oVheicleType")->setText(VehicleTexts::VehicleTypeText(record.vehicleType));
}

void MixDectectionVehDetail::ClearInfo()
{
    m_scene->ClearPicture();
    m_photo->ClearPicture();
    for (const char* name : kVehDetailValues)
        ValueLabel(name)->clear();
}

#include "moc_mix_vehicle_detail.cpp"
