#include "face/face_live_detail.h"

#include "common/client_log.h"
#include "common/service.h"
#include "face/face_add_to_lib_dialog.h"
#include "face/face_snap_info_wdt.h"
#include "skin/txt_rc.h"
#include "widgets/custom_btn.h"
#include "widgets/pic_table_widget.h"
#include "widgets/picture_enlarge.h"

#include "svc_face_records.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

QFrame* faceLiveDetailMark(QWidget* parent)
{
    auto* mark = new QFrame(parent);
    mark->setObjectName(QStringLiteral("FaceDetailFrame"));
    mark->setFixedSize(4, 14);
    return mark;
}

bool faceLiveDetailSame(const CFaceRecordLogInfo& a, const CFaceRecordLogInfo& b)
{
    return a.id == b.id && a.kind == b.kind && a.snapFlag == b.snapFlag && a.chnId == b.chnId
           && a.time == b.time;
}

} // namespace

FaceLiveDetail::FaceLiveDetail(QWidget* parent)
    : DialogEx(parent)
{
    setObjectName(QStringLiteral("FaceLiveDetail"));
    setWindowTitle(tr("View Details"));
    SetTitle(windowTitle());
    resize(942, 577);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, kTitleHeight, 0, 0);
    auto* upper = new QHBoxLayout;
    upper->setSpacing(20);
    upper->setContentsMargins(25, 16, 25, 9);
    outer->addLayout(upper);

    auto* left = new QVBoxLayout;
    left->setSpacing(10);
    auto* caption = new QHBoxLayout;
    caption->addWidget(faceLiveDetailMark(this));
    auto* bigCaption = new QLabel(tr("Snapshot"), this);
    bigCaption->setObjectName(QStringLiteral("label_largePicInfo"));
    bigCaption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    caption->addWidget(bigCaption, 1);
    left->addLayout(caption);
    m_viewer = new PictureEnlarge(this);
    m_viewer->setObjectName(QStringLiteral("widget"));
    m_viewer->setFixedSize(kViewWidth, kViewHeight);
    left->addWidget(m_viewer);
    left->addStretch(1);
    upper->addLayout(left);

    auto* right = new QFrame(this);
    right->setObjectName(QStringLiteral("frameSnapInfo"));
    auto* rightLay = new QVBoxLayout(right);
    rightLay->setContentsMargins(0, 0, 0, 0);
    auto* titleRow = new QHBoxLayout;
    titleRow->addWidget(faceLiveDetailMark(right));
    m_title = new QLabel(right);
    m_title->setObjectName(QStringLiteral("label_littleInfo"));
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    titleRow->addWidget(m_title, 1);
    rightLay->addLayout(titleRow);
    m_card = new FaceSnapInfoWdt(right);
    m_card->setObjectName(QStringLiteral("faceCardWdt"));
    rightLay->addWidget(m_card);
    auto* addRow = new QHBoxLayout;
    addRow->setSpacing(6);
    addRow->setContentsMargins(0, 10, 0, 0);
    m_btnAdd = new CustomComBtn(right);
    m_btnAdd->setObjectName(QStringLiteral("btnAddtoLib"));
    m_btnAdd->setMinimumSize(120, 30);
    m_btnAdd->setText(tr("Add To Face Lib"));
    addRow->addWidget(m_btnAdd);
    addRow->addStretch(1);
    rightLay->addLayout(addRow);
    rightLay->addStretch(1);
    upper->addWidget(right, 1);

    auto* bottom = new QFrame(this);
    bottom->setObjectName(QStringLiteral("FaceBottomFrame"));
    auto* bottomLay = new QHBoxLayout(bottom);
    bottomLay->setContentsMargins(0, 8, 25, 8);
    bottomLay->addStretch(1);
    m_btnPre = new CustomSecBtn(bottom);
    m_btnPre->setObjectName(QStringLiteral("btnPre"));
    m_btnPre->setText(tr("Previous"));
    m_btnNext = new CustomMainBtn(bottom);
    m_btnNext->setObjectName(QStringLiteral("btnNext"));
    m_btnNext->setText(tr("Next"));
    auto* cancel = new CustomComBtn(bottom);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setText(tr("Cancel"));
    bottomLay->addWidget(m_btnPre);
    bottomLay->addWidget(m_btnNext);
    bottomLay->addWidget(cancel);
    outer->addWidget(bottom);
    SetDefaultButton(m_btnNext);

    connect(m_btnAdd, &QPushButton::clicked, this, &FaceLiveDetail::slotAddFaceToLib);
    connect(m_btnPre, &QPushButton::clicked, this,
            [this] { emit show_pre(m_record.id, m_record.kind, m_record.snapFlag != 0, m_item); });
    connect(m_btnNext, &QPushButton::clicked, this,
            [this] { emit show_next(m_record.id, m_record.kind, m_record.snapFlag != 0, m_item); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

FaceLiveDetail::~FaceLiveDetail() = default;

void FaceLiveDetail::DrawFaceBox(QPixmap& picture, const QRect& box)
{
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(0xFF, 0, 0), 2));
    painter.drawRect(box);
}

QRect FaceLiveDetail::FaceBox(const CFaceRecordLogInfo& record, int width, int height)
{
    const int x1 = width * record.faceLeft / 10000;
    const int y1 = height * record.faceTop / 10000;
    const int x2 = width * (record.faceLeft + record.faceWidth) / 10000;
    const int y2 = height * (record.faceTop + record.faceHeight) / 10000;
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

void FaceLiveDetail::SetRecord(const CFaceRecordLogInfo& record, int row, int count)
{
    m_btnPre->setEnabled(row != count - 1);
    m_btnNext->setEnabled(row != 0);
    const bool snap = record.snapFlag != 0;
    if (snap) {
        m_title->setText(tr("Snap Info"));
        m_btnAdd->show();
        ShowRecord(record);
    }
    if (record.kind == 0) {
        m_title->setText(tr("Match Info"));
        m_btnAdd->hide();
        ShowRecord(record);
    } else if (record.kind == 1 || (record.kind == 4 && !snap)) {
        m_title->setText(tr("Not Match Info"));
        m_btnAdd->show();
        ShowRecord(record);
    }
}

void FaceLiveDetail::ShowRecord(const CFaceRecordLogInfo& record)
{
    m_record = record;
    const bool alarmPicture = record.kind == 0 || record.kind == 1
                              || (record.kind == 4 && record.snapFlag == 0);
    CPicFile scene;
    if (svc()->FaceGetBigPicSingle(record.id, alarmPicture ? FACE_IMAGE_ALARM : FACE_IMAGE_SNAPSHOT,
                                   scene)
        != 0)
        UiLog(2, "UI/face_live_detail", __LINE__, QStringLiteral("Get face bigpic failed"));
    const QImage image = QImage::fromData(scene.bytes);
    if (!image.isNull() && image.width() > 0) {
        m_full = QPixmap::fromImage(image);
        m_shown = m_full.scaled(kViewWidth, kViewHeight, Qt::IgnoreAspectRatio,
                                Qt::FastTransformation);
        DrawFaceBox(m_full, FaceBox(record, m_full.width(), m_full.height()));
        DrawFaceBox(m_shown, FaceBox(record, kViewWidth, kViewHeight));
        m_viewer->enlargeable = true;
    } else {
        m_viewer->enlargeable = false;
        m_full = QPixmap(QStringLiteral(":/piccommon/face/face_unknown_snap.png"));
        m_shown = m_full.isNull() ? m_full
                                  : m_full.scaled(kViewWidth, kViewHeight, Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation);
    }
    m_viewer->SetPixmaps(m_shown, m_full);
    m_card->SetStyleKind(6);
    m_card->SetDetailInfo(m_record);
    emit snap_changed(static_cast<DEV_ID>(static_cast<qint32>(record.chnId & 0xFFFFFFFF)));
}

void FaceLiveDetail::slotRefreshBtnStatus(const QList<CFaceRecordLogInfo>* records)
{
    if (!records || records->isEmpty())
        return;
    const CFaceRecordLogInfo& first = records->front();
    if (first.kind != m_record.kind || first.snapFlag != m_record.snapFlag)
        return;
    int at = 0;
    for (int i = 0; i < records->size(); ++i)
        if (faceLiveDetailSame(records->at(i), m_record)) {
            at = i;
            break;
        }
    m_btnPre->setEnabled(at > 0);
    m_btnNext->setEnabled(at < records->size() - 1);
}

void FaceLiveDetail::slotAddFaceToLib()
{
    FaceAddToLibDialog dialog(m_record.snapshot, this);
    dialog.exec();
}

#include "moc_face_live_detail.cpp"
