/*
 * Fills a pane of two picture labels and a similarity strip from one face record. SetRecord
 * decodes the record's picture bytes, falls back to a crop of the scene or to a placeholder, and
 * keeps a copy of the record. ShowSimilarity takes its text from that copy, so the copy has to be
 * made first. The strip belongs to no layout, so its place is worked out from the pane's size on
 * each showing.
 */
#include "face/face_pic_show.h"

#include "common/client_log.h"
#include "common/service.h"
#include "face/face_live_detail.h"

#include "svc_face_records.h"

#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

QPixmap facePicShowPlaceholder()
{
    return QPixmap(QStringLiteral(":/piccommon/face/face_unknown_snap.png"));
}

QPixmap facePicShowScaled(const QPixmap& picture, int width, int height)
{
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

FacePicShow::FacePicShow(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FacePicShow"));
    resize(269, 196);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(10);
    outer->setContentsMargins(0, 0, 0, 10);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->setContentsMargins(10, 0, 10, 0);
    m_snap = new QLabel(this);
    m_snap->setObjectName(QStringLiteral("labelSnapPic"));
    m_standard = new QLabel(this);
    m_standard->setObjectName(QStringLiteral("labelStandarPic"));
    row->addWidget(m_snap);
    row->addWidget(m_standard);
    outer->addLayout(row, 1);
    // Created after both picture labels, so it is stacked above them and can lie over their lower
    // edge.
    m_similar = new QLabel(this);
    m_similar->setObjectName(QStringLiteral("SimilarLabel"));
    m_similar->hide();
}

void FacePicShow::SetRecord(CFaceRecordLogInfo& record)
{
    m_standard->show();
    // The fetch writes into the caller's record, and must come before the copy below so that the
    // copy holds the scene too. A failure is only logged; the pictures are then built from
    // whatever bytes the record has.
    if (record.kind == 1
        && svc()->FaceGetBigPicSingle(record.id, FACE_IMAGE_ALARM, record.scene) != 0)
        UiLog(2, "UI/face_picshow", __LINE__, QStringLiteral("Get face bigpic failed"));
    m_record = record;
    QImage face = QImage::fromData(record.snapshot.bytes);
    const QImage scene = QImage::fromData(record.scene.bytes);
    // The box is asked for in the decoded scene's own pixels, because the crop is cut before any
    // scaling.
    if (face.isNull() && !scene.isNull())
        face = scene.copy(FaceLiveDetail::FaceBox(record, scene.width(), scene.height()));
    const QPixmap facePicture = face.isNull() ? facePicShowPlaceholder() : QPixmap::fromImage(face);
    m_snap->setPixmap(facePicShowScaled(facePicture, 154, 186));
    if (record.kind == 1) {
        const QPixmap scenePicture = scene.isNull() ? facePicShowPlaceholder()
                                                    : QPixmap::fromImage(scene);
        m_standard->setPixmap(facePicShowScaled(scenePicture, 230, 186));
        m_similar->hide();
    } else if (record.kind == 0) {
        const QImage photo = QImage::fromData(record.person.picture.bytes);
        m_standard->setPixmap(facePicShowScaled(
            photo.isNull() ? facePicShowPlaceholder() : QPixmap::fromImage(photo), 154, 186));
        ShowSimilarity();
    }
}

void FacePicShow::ShowDefaultPicture()
{
    m_snap->setPixmap(facePicShowPlaceholder());
    m_standard->hide();
}

void FacePicShow::ShowSimilarity()
{
    m_similar->setText(QStringLiteral("%1%").arg(unsigned(m_record.similarity)));
    m_similar->setAlignment(Qt::AlignCenter);
    // At 269 by 196 this gives x 10, y 166, width 249, height 20, so the strip ends at 186, where
    // the layout's bottom margin of 10 begins.
    m_similar->setGeometry(10, height() - 30, width() - 20, 20);
    m_similar->repaint();
    m_similar->show();
}

void FacePicShow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // isVisibleTo tells whether the strip was explicitly hidden, whatever the state of the pane's
    // own parents. A strip in use is placed again, as the pane may have been resized since
    // SetRecord.
    if (m_similar->isVisibleTo(this))
        ShowSimilarity();
}

#include "moc_face_pic_show.cpp"
