#include "access_ctrl/image_addwdt.h"

#include "common/bounded_image.h"
#include "common/client_log.h"
#include "dialogs/page_messages.h"
#include "panels/map_pictures.h"
#include "svc_picture_check.h"

#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr const char* kImageAddLog = "UI/image_addwdt";
constexpr int kThumbWidth = 100;
constexpr int kThumbHeight = 123;
const char* const kThumbStyle = "QLabel{border: 2px transparent;border-style: solid;}";
const char* const kThumbHoverStyle =
    "QLabel{border-width: 2px;border-style: solid;border-color: #b0b0b0;}";

} // namespace

CloseBtnLabel::CloseBtnLabel(QWidget* parent)
    : QLabel(parent)
{
    setMaximumWidth(kThumbWidth);
    setMinimumHeight(kThumbHeight);
    setStyleSheet(QLatin1String(kThumbStyle));
    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("CloseBtn5"));
    m_close->setFixedSize(16, 16);
    m_close->hide();
    connect(m_close, &QPushButton::clicked, this, &CloseBtnLabel::OnBtnCloseClicked);
}

void CloseBtnLabel::OnBtnCloseClicked()
{
    emit sig_close(this);
}

void CloseBtnLabel::enterEvent(QEvent* event)
{
    QLabel::enterEvent(event);
    setStyleSheet(QLatin1String(kThumbHoverStyle));
    if (closable) {
        m_close->move(width() - m_close->width(), 1);
        m_close->show();
        m_close->raise();
    }
}

void CloseBtnLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    setStyleSheet(QLatin1String(kThumbStyle));
    m_close->hide();
}

void CloseBtnLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (doubleClickable)
        emit sig_doubleclicked(this);
}

ImageAddWdt::ImageAddWdt(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ImageAddWdt"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("PanelFrame5"));
    outer->addWidget(frame);
    auto* frameLayout = new QHBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    m_row = new QHBoxLayout;
    m_row->setObjectName(QStringLiteral("AddPicLayout"));
    m_row->setSpacing(10);
    m_row->setContentsMargins(10, 4, 6, 4);
    m_row->setAlignment(Qt::AlignLeft);
    frameLayout->addLayout(m_row);
    m_add = new MapPicAdd(frame);
    m_add->setFixedSize(kThumbWidth, kThumbHeight);
    m_add->SetFrameName(QStringLiteral("frameVisitorPicAdd"));
    m_row->addWidget(m_add);
    connect(m_add, &MapPicAdd::pressAddPic, this, &ImageAddWdt::OnAddImageClicked);
}

ImageAddWdt::~ImageAddWdt() = default;

QList<CloseBtnLabel*> ImageAddWdt::Labels() const
{
    QList<CloseBtnLabel*> out;
    for (int i = 0; i < m_row->count(); ++i)
        if (auto* l = qobject_cast<CloseBtnLabel*>(m_row->itemAt(i)->widget()))
            out << l;
    return out;
}

void ImageAddWdt::OnAddImageClicked()
{
    const QStringList files = m_modal.OpenFiles(this, tr("Select Image"), QString(),
                                                tr("Images (*.jpg)"));
    for (const QString& name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            // Said, as an oversize file is: the choice ended here unsaid.
            UiLog(3, kImageAddLog, __LINE__,
                  QStringLiteral("Open image file fail (name:%1)").arg(name));
            PageMessages::ShowPop(0, tr("Failed to load the image."));
            return;
        }
        if (file.size() > kMaxFileBytes) {
            PageMessages::ShowPop(0, tr("Oversize file. Please use image under 512 K."));
            return;
        }
        const QByteArray bytes = file.readAll();
        file.close();
        CloseBtnLabel* label = AddPicture(bytes);
        if (label && m_row->count() == 2) {
            m_major = label;
            emit sig_setmajorpic(bytes);
        } else if (m_row->count() > kMaxPictures) {
            m_add->hide();
            return;
        }
    }
}

CloseBtnLabel* ImageAddWdt::AddPicture(const QByteArray& bytes)
{
    const QImage image = LoadBoundedImage(bytes, SvcPictureCheck::kMaxPhotoPixels);
    if (image.isNull()) {
        PageMessages::ShowPop(1, tr("Failed to load the image."));
        return nullptr;
    }
    auto* label = new CloseBtnLabel(this);
    connect(label, &CloseBtnLabel::sig_close, this, &ImageAddWdt::OnRemovePic);
    connect(label, &CloseBtnLabel::sig_doubleclicked, this, &ImageAddWdt::OnDoubleClickPic);
    label->bytes = bytes;
    label->closable = !m_readOnly;
    label->doubleClickable = !m_readOnly;
    label->setPixmap(QPixmap::fromImage(
        image.scaled(kThumbWidth, kThumbHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    m_row->insertWidget(m_row->count() - 1, label);
    return label;
}

void ImageAddWdt::OnRemovePic(CloseBtnLabel* label)
{
    if (!label || m_row->indexOf(label) < 0)
        return;
    // The label is inside its own click: it leaves the row now and goes later.
    m_row->removeWidget(label);
    label->hide();
    label->deleteLater();
    if (!m_readOnly)
        m_add->show();
    if (label != m_major)
        return;
    m_major = nullptr;
    if (m_row->count() < 2) {
        emit sig_remove_majorpic();
        return;
    }
    auto* first = qobject_cast<CloseBtnLabel*>(m_row->itemAt(0)->widget());
    if (!first) {
        UiLog(5, kImageAddLog, __LINE__, QStringLiteral("Item of index(%1) is null").arg(0));
        return;
    }
    m_major = first;
    emit sig_setmajorpic(first->bytes);
}

void ImageAddWdt::OnDoubleClickPic(CloseBtnLabel* label)
{
    m_major = label;
    emit sig_setmajorpic(label->bytes);
}

void ImageAddWdt::GetPictures(QList<CPicFile>& pictures, quint32& major) const
{
    pictures.clear();
    const QList<CloseBtnLabel*> labels = Labels();
    for (int i = 0; i < labels.size() && i < kMaxPictures; ++i) {
        CPicFile f;
        f.bytes = labels[i]->bytes;
        pictures << f;
        if (labels[i] == m_major)
            major = quint32(i);
    }
}

void ImageAddWdt::SetPictures(const QList<CPicFile>& pictures, quint32 major)
{
    for (int i = 0; i < pictures.size(); ++i) {
        CloseBtnLabel* label = AddPicture(pictures[i].bytes);
        if (quint32(i) == major) {
            m_major = label;
            if (label)
                emit sig_setmajorpic(pictures[i].bytes);
        }
        if (i == kMaxPictures - 1) {
            m_add->hide();
            break;
        }
    }
}

void ImageAddWdt::ClearPictures()
{
    m_major = nullptr;
    while (m_row->count() > 1) {
        QLayoutItem* item = m_row->takeAt(0);
        delete item->widget();
        delete item;
    }
    if (!m_readOnly)
        m_add->show();
}

void ImageAddWdt::SetReadOnly()
{
    m_readOnly = true;
    for (CloseBtnLabel* l : Labels()) {
        l->closable = false;
        l->doubleClickable = false;
    }
    m_add->hide();
}

#include "moc_image_addwdt.cpp"
