#include "access/access_record_detail.h"

#include "common/face_records_service.h"
#include "common/service.h"
#include "imports/custom_label.h"
#include "skin/style_sheet.h"
#include "texts/access_pass_texts.h"
#include "widgets/custom_btn.h"
#include "widgets/picture_full_screen.h"

#include "common_util.h"
#include "svc_face_libs.h"
#include "svc_sys_config.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kAccessDetailFrameStyle = 619;
constexpr int kAccessDetailUnknownFace = 600;
constexpr int kAccessDetailPicWidth = 230;
constexpr int kAccessDetailPicHeight = 280;
// The person id of a person query.
constexpr int kAccessDetailCondPerson = 30;

QLabel* accessDetailCaption(QWidget* parent, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QStringLiteral("LabDevCfgPage"));
    l->setFixedHeight(14);
    return l;
}

QLineEdit* accessDetailField(QWidget* parent, QGridLayout* grid, int row, QLabel* caption,
                             const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setEnabled(false);
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    return field;
}

QPixmap accessDetailDecode(const QByteArray& bytes)
{
    QPixmap p;
    if (!bytes.isEmpty())
        p.loadFromData(bytes);
    return p;
}

} // namespace

AccessRecordDetail::AccessRecordDetail(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("AccessRecordDetail"));
    SetTitle(tr("Pass-Thru Details"));
    setWindowTitle(tr("Pass-Thru Details"));
    resize(1004, 559);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(10, DialogEx::kTitleHeight + 10, 10, 10);
    auto* panels = new QHBoxLayout;
    outer->addLayout(panels, 1);

    auto* left = new QFrame(this);
    left->setMinimumSize(500, 440);
    auto* leftLay = new QGridLayout(left);
    leftLay->addWidget(accessDetailCaption(left, tr("Snapshot")), 0, 0, 1, 2);
    leftLay->addWidget(accessDetailCaption(left, tr("Library Photo")), 0, 2, 1, 2);
    m_snap = new CustomLabel(left);
    m_snap->setObjectName(QStringLiteral("snapLabel"));
    m_lib = new QLabel(left);
    m_lib->setObjectName(QStringLiteral("libLabel"));
    for (QLabel* l : {static_cast<QLabel*>(m_snap), m_lib})
        l->setFixedSize(kAccessDetailPicWidth, kAccessDetailPicHeight);
    leftLay->addWidget(m_snap, 1, 0, 1, 2);
    leftLay->addWidget(m_lib, 1, 2, 1, 2);
    accessDetailField(left, leftLay, 2, new QLabel(tr("Camera"), left), "cameraName");
    accessDetailField(left, leftLay, 3, new QLabel(tr("Time"), left), "snapTime");
    panels->addWidget(left);

    auto* right = new QFrame(this);
    right->setMinimumSize(378, 440);
    auto* rightLay = new QGridLayout(right);
    rightLay->addWidget(accessDetailCaption(right, tr("Personal Info")), 0, 0, 1, 2);
    accessDetailField(right, rightLay, 1, new QLabel(tr("Name"), right), "oName");
    accessDetailField(right, rightLay, 2, new QLabel(tr("No."), right), "oPersonCode");
    accessDetailField(right, rightLay, 3, new QLabel(tr("ID No."), right), "oIDNo");
    accessDetailField(right, rightLay, 4, new QLabel(tr("IC Card No."), right), "oICNumberEdit");
    accessDetailField(right, rightLay, 5, new QLabel(tr("Remarks"), right), "oRemark");
    accessDetailField(right, rightLay, 6, new QLabel(tr("Mask"), right), "oMaskEdit");
    auto* captions = new QWidget(right);
    auto* captionLay = new QHBoxLayout(captions);
    captionLay->setContentsMargins(0, 0, 0, 0);
    m_celsiusCaption = new QLabel(tr("Temperature(\u2103)"), captions);
    m_fahrenheitCaption = new QLabel(tr("Temperature(\u2109)"), captions);
    captionLay->addWidget(m_celsiusCaption);
    captionLay->addWidget(m_fahrenheitCaption);
    auto* temperature = new QLineEdit(right);
    temperature->setObjectName(QStringLiteral("oTemperatureEdit"));
    rightLay->addWidget(captions, 7, 0);
    rightLay->addWidget(temperature, 7, 1);
    rightLay->setRowStretch(8, 1);
    panels->addWidget(right);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("BottomFrame"));
    auto* bottomLay = new QHBoxLayout(bottom);
    m_btnOrg = new CustomMainBtn(bottom);
    m_btnOrg->setObjectName(QStringLiteral("btnShowOrgPic"));
    m_btnOrg->setText(tr("Show Original Snapshot"));
    m_btnPre = new CustomSecBtn(bottom);
    m_btnPre->setObjectName(QStringLiteral("btnPre"));
    m_btnPre->setText(tr("Previous"));
    m_btnNext = new CustomMainBtn(bottom);
    m_btnNext->setObjectName(QStringLiteral("btnNext"));
    m_btnNext->setText(tr("Next"));
    m_btnCancel = new CustomComBtn(bottom);
    m_btnCancel->setObjectName(QStringLiteral("btnCancel"));
    m_btnCancel->setText(tr("Cancel"));
    bottomLay->addWidget(m_btnOrg);
    bottomLay->addStretch(1);
    bottomLay->addWidget(m_btnPre);
    bottomLay->addWidget(m_btnNext);
    bottomLay->addWidget(m_btnCancel);
    outer->addWidget(bottom);

    left->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    right->setObjectName(QStringLiteral("PanelBackgroud2_2"));
    InitDetailUi(true);
    InitConnect();
    m_viewer = new PictureFullScreen(true, this);
    m_viewer->hide();
}

AccessRecordDetail::~AccessRecordDetail() = default;

QLineEdit* AccessRecordDetail::Field(const char* name) const
{
    return findChild<QLineEdit*>(QLatin1String(name));
}

bool AccessRecordDetail::LibraryMember(const CFaceInfo& person, CFaceInfo& member)
{
    if (person.id <= 0)
        return false;
    // The person as the library named by the pass holds it now.
    CAlarmQueryCond cond;
    cond.pageSize = 1;
    cond.items.push_back(faceQueryItem(SvcFaceLibs::kCondLibrary, SvcFaceLibs::kOpEqual,
                                       std::to_string(person.libId)));
    cond.items.push_back(
        faceQueryItem(kAccessDetailCondPerson, SvcFaceLibs::kOpEqual, std::to_string(person.id)));
    unsigned int count = 0;
    QList<CFaceInfo> found;
    if (svc()->FaceQueryLib(-1, cond, count, found) != 0 || count == 0 || found.isEmpty())
        return false;
    member = found.first();
    return true;
}

QPixmap AccessRecordDetail::LibraryPhoto(const CFaceInfo& person, CFaceInfo* member)
{
    CFaceInfo found;
    if (!LibraryMember(person, found))
        return QPixmap();
    if (member)
        *member = found;
    return accessDetailDecode(found.picture.bytes);
}

void AccessRecordDetail::InitDetailUi(bool showPrevNext)
{
    m_btnPre->setVisible(showPrevNext);
    m_btnNext->setVisible(showPrevNext);
    for (QLineEdit* e : findChildren<QLineEdit*>())
        e->setEnabled(false);
    CPreventionParam prevention;
    svc()->GetSysConfig(SysConfigId::PREVENTION, &prevention);
    m_celsiusCaption->setVisible(prevention.temperatureUnit == 1);
    m_fahrenheitCaption->setVisible(prevention.temperatureUnit != 1);
}

void AccessRecordDetail::InitConnect()
{
    connect(m_btnPre, &QPushButton::clicked, this, &AccessRecordDetail::slotBtnPreClicked);
    connect(m_btnNext, &QPushButton::clicked, this, &AccessRecordDetail::slotBtnNextClicked);
    connect(m_btnOrg, &QPushButton::clicked, this, &AccessRecordDetail::slotShowOrgPicClicked);
    connect(m_btnCancel, &QPushButton::clicked, this, &AccessRecordDetail::slotBtnCancelClicked);
}

void AccessRecordDetail::ShowPicture(QLabel* label, const QPixmap& picture)
{
    label->setStyleSheet(StyleSheet::GetInstance()->GetStyle(kAccessDetailFrameStyle));
    if (picture.isNull()) {
        const QPixmap unknown(StyleSheet::GetInstance()->GetStyle(kAccessDetailUnknownFace));
        label->setPixmap(
            unknown.scaled(label->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
    } else {
        label->setPixmap(picture.scaled(kAccessDetailPicWidth, kAccessDetailPicHeight,
                                        Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
}

void AccessRecordDetail::SetRecordInfo(CFaceRecordLogInfo& record, int pictureSource)
{
    m_recordId = record.id;
    m_flags = record.flags;
    // The terminal's device id is the low half of the channel id.
    const long long device = qint32(record.chnId & 0xffffffff);
    auto fetch = [device](const CPicFile& file) {
        QString id = QString::fromStdString(file.id);
        CPicFile got;
        svc()->GetPersonVerifyPic(device, id, got);
        return accessDetailDecode(got.bytes);
    };
    QPixmap snapshot;
    if (pictureSource == FromRecord) {
        snapshot = accessDetailDecode(record.snapshot.bytes);
        m_scene = accessDetailDecode(record.scene.bytes);
    } else if (pictureSource == FetchScene) {
        m_scene = fetch(record.scene);
        snapshot = accessDetailDecode(record.snapshot.bytes);
    } else {
        snapshot = fetch(record.snapshot);
        m_scene = fetch(record.scene);
    }

    m_btnOrg->hide();
    if (!m_scene.isNull()) {
        const int w = m_scene.width();
        const int h = m_scene.height();
        const QRect face(
            int(qint64(w) * record.faceLeft / 10000), int(qint64(h) * record.faceTop / 10000),
            int(qint64(w) * record.faceWidth / 10000), int(qint64(h) * record.faceHeight / 10000));
        if (snapshot.isNull())
            snapshot = m_scene.copy(face);
        QPainter painter(&m_scene);
        painter.setPen(QPen(QColor(255, 0, 0), 5));
        painter.drawRect(face);
        painter.end();
        m_btnOrg->show();
    }

    m_snap->SetPicFile(record.snapshot);
    m_snap->SetAccessMode(true);
    ShowPicture(m_snap, snapshot);
    m_snap->SetSourceType(record.match == 1 ? 1 : 3);

    CFaceInfo member;
    const QPixmap photo = LibraryPhoto(record.person, &member);
    if (!photo.isNull())
        record.person.remarks = member.remarks;
    if (photo.isNull())
        m_snap->SetSourceType(3);
    ShowPicture(m_lib, photo);

    Field("cameraName")->setText(QString::fromStdString(record.chnName));
    Field("snapTime")->setText(CCommonUtil::GetLocalTimeString(int(record.time)));
    const bool matched = record.match == 1;
    Field("oName")->setText(matched ? QString::fromStdString(record.person.name) : tr("Unknown"));
    Field("oPersonCode")->setText(matched ? record.person.number : tr("Unknown"));
    Field("oIDNo")->setText(matched ? QString::fromStdString(record.person.idNo) : tr("Unknown"));
    Field("oICNumberEdit")
        ->setText(record.person.icNo.empty() ? tr("Unknown")
                                             : QString::fromStdString(record.person.icNo));
    // An empty remark clears the field, so no earlier record's text stays.
    Field("oRemark")->setText(record.person.remarks);
    Field("oMaskEdit")->setText(MaskTypeText(record.mask));

    CPreventionParam prevention;
    svc()->GetSysConfig(SysConfigId::PREVENTION, &prevention);
    const bool celsius = prevention.temperatureUnit == 1;
    m_celsiusCaption->setVisible(celsius);
    m_fahrenheitCaption->setVisible(!celsius);
    const float shown = celsius ? record.temperature
                                : PassShownTemperature(record.temperature, false);
    Field("oTemperatureEdit")->setText(PassTemperatureNumber(shown));
}

void AccessRecordDetail::slotBtnPreClicked()
{
    emit sigShowRecordDetail(false, m_recordId, m_flags);
}

void AccessRecordDetail::slotBtnNextClicked()
{
    emit sigShowRecordDetail(true, m_recordId, m_flags);
}

void AccessRecordDetail::slotBtnCancelClicked()
{
    reject();
}

void AccessRecordDetail::slotShowOrgPicClicked()
{
    m_viewer->SetPixmap(m_scene);
    m_viewer->showFullScreen();
}

#include "moc_access_record_detail.cpp"
