#include "imports/face_show_pictrue_wdt.h"

#include "skin/style_sheet.h"
#include "widgets/custom_btn.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kCardFrameNormal = 562;
constexpr int kCardFrameHover = 563;
constexpr int kCardFrameSelected = 564;
constexpr int kCardPicturePart = 613;
constexpr int kCardPlaceholder = 601;
constexpr int kCardPictureSide = 158;
const char* const kCardBadge = ":/pic/button/arm_normal.png";

QString CardStyle(int id)
{
    return StyleSheet::GetInstance()->GetStyle(id);
}

} // namespace

FaceShowPictrueWdt::FaceShowPictrueWdt(COMMON_ID key, bool checkable, bool editable, bool showNo,
                                       int tag, QWidget* parent)
    : QWidget(parent)
    , m_key(key)
    , m_tag(tag)
    , m_showNo(showNo)
{
    // Keys travel through queued connections and signal spies by name.
    qRegisterMetaType<COMMON_ID>("COMMON_ID");
    resize(195, 235);
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(10, 10, 5, 5);
    m_picFrame = new QFrame(this);
    m_picFrame->setObjectName(QStringLiteral("picFrame"));
    m_picFrame->setFixedSize(180, 220);
    m_picFrame->setFrameShape(QFrame::NoFrame);
    outer->addWidget(m_picFrame);

    auto* inner = new QVBoxLayout(m_picFrame);
    inner->setSpacing(5);
    inner->setContentsMargins(10, 10, 10, 2);
    m_picPart = new QFrame(m_picFrame);
    m_picPart->setObjectName(QStringLiteral("frame"));
    m_picPart->setMinimumSize(160, 160);
    m_picPart->setFrameShape(QFrame::NoFrame);
    auto* picLayout = new QVBoxLayout(m_picPart);
    picLayout->setContentsMargins(1, 1, 1, 1);
    m_labPic = new QLabel(m_picPart);
    m_labPic->setObjectName(QStringLiteral("labPic"));
    m_labPic->setAlignment(Qt::AlignCenter);
    picLayout->addWidget(m_labPic);
    inner->addWidget(m_picPart, 1);

    auto* text = new QFrame(m_picFrame);
    text->setObjectName(QStringLiteral("frame_2"));
    auto* textLayout = new QVBoxLayout(text);
    textLayout->setSpacing(0);
    textLayout->setContentsMargins(3, 0, 3, 0);
    auto* nameRow = new QHBoxLayout;
    m_labName = new QLabel(tr("<Name>"), text);
    m_labName->setObjectName(QStringLiteral("labName"));
    m_labName->setMaximumWidth(60);
    m_labName->setTextFormat(Qt::PlainText);
    m_btnEdit = new CustomTranPicBtn(text);
    m_btnEdit->setObjectName(QStringLiteral("btnEdit"));
    m_btnDel = new CustomTranPicBtn(text);
    m_btnDel->setObjectName(QStringLiteral("btnDel"));
    for (CustomTranPicBtn* b : {m_btnEdit, m_btnDel})
        b->setFixedSize(24, 24);
    nameRow->addWidget(m_labName);
    nameRow->addStretch();
    nameRow->addWidget(m_btnEdit);
    nameRow->addWidget(m_btnDel);
    textLayout->addLayout(nameRow);
    auto* idRow = new QHBoxLayout;
    m_labId = new QLabel(showNo ? tr("<No.>") : tr("<ID No.>"), text);
    m_labId->setObjectName(QStringLiteral("labID"));
    m_labId->setTextFormat(Qt::PlainText);
    idRow->addWidget(m_labId);
    idRow->addStretch();
    textLayout->addLayout(idRow);
    inner->addWidget(text);

    StyleFrame(kCardFrameNormal);
    m_picPart->setStyleSheet(CardStyle(kCardPicturePart));

    if (checkable) {
        m_check = new QCheckBox(this);
        m_check->setStyleSheet(
            QStringLiteral("QCheckBox::indicator{subcontrol-position: left top}"));
        m_check->move(20, 20);
        m_check->raise();
        connect(m_check, &QCheckBox::clicked, this, &FaceShowPictrueWdt::checkStateChanged);
    }

    m_btnEdit->SetPictures(StyleId::BUTTON_EDIT_NORMAL_15, StyleId::BUTTON_EDIT_ACTIVE_16,
                           StyleId::BUTTON_EDIT_DISABLE);
    m_btnDel->SetPictures(StyleId::BUTTON_DELETE_NORMAL_18, StyleId::BUTTON_DELETE_ACTIVE_19,
                          StyleId::BUTTON_DELETE_DISABLE_20);
    m_btnEdit->setToolTip(tr("Edit"));
    m_btnDel->setToolTip(tr("Delete"));
    if (!editable) {
        m_btnEdit->hide();
        m_btnDel->hide();
    }
    connect(m_btnEdit, &QPushButton::clicked, this, &FaceShowPictrueWdt::on_btnEdit_clicked);
    connect(m_btnDel, &QPushButton::clicked, this, &FaceShowPictrueWdt::on_btnDel_clicked);
    m_events.Attach({EVENT_GROUP_SKIN});
}

FaceShowPictrueWdt::~FaceShowPictrueWdt()
{
    m_events.Detach();
}

void FaceShowPictrueWdt::StyleFrame(int styleId)
{
    m_picFrame->setStyleSheet(CardStyle(styleId));
}

void FaceShowPictrueWdt::slot_OnFaceInfoEdit(CFaceInfo& face)
{
    m_placeholder = false;
    if (!face.name.empty()) {
        const QString name = QString::fromStdString(face.name);
        const QFontMetrics metrics(m_labName->font());
        if (m_labName->width() < metrics.horizontalAdvance(name)) {
            m_labName->setText(metrics.elidedText(name, Qt::ElideRight, m_labName->width()));
            m_labName->setToolTip(name);
        } else {
            m_labName->setText(name);
            m_labName->setToolTip(QString());
        }
        m_labName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    QPixmap pixmap;
    pixmap.loadFromData(face.picture.bytes);
    const QString idLine = m_showNo ? face.number : QString::fromStdString(face.idNo);
    if (!idLine.isEmpty())
        m_labId->setText(idLine);
    if (pixmap.isNull()) {
        pixmap.load(CardStyle(kCardPlaceholder));
        m_placeholder = true;
    }
    ScalePicture(pixmap);
    m_inUse = face.inUse != 0;
    if (m_inUse)
        PaintBadge(pixmap);
    ShowPixmap(pixmap);
}

void FaceShowPictrueWdt::PaintBadge(QPixmap& pixmap) const
{
    if (pixmap.isNull())
        return;
    QPainter painter(&pixmap);
    painter.drawPixmap(pixmap.width() - 25, pixmap.height() - 25,
                       QPixmap(QLatin1String(kCardBadge)));
}

void FaceShowPictrueWdt::SetPicture(QPixmap& pixmap)
{
    ScalePicture(pixmap);
    ShowPixmap(pixmap);
}

void FaceShowPictrueWdt::ShowPixmap(const QPixmap& pixmap)
{
    m_labPic->setPixmap(pixmap);
    m_labPic->setAlignment(Qt::AlignCenter);
}

void FaceShowPictrueWdt::ScalePicture(QPixmap& pixmap) const
{
    if (pixmap.height() == 0 || m_labPic->height() == 0)
        return;
    // Before the first layout pass the picture part has no size of its own
    // yet; its minimum is what the card gives it.
    const QSize frame = m_picPart->size().expandedTo(m_picPart->minimumSize());
    const double ratio = double(pixmap.width()) / double(pixmap.height());
    const double frameRatio = frame.height() > 0 ? double(frame.width()) / frame.height() : 1.0;
    const QSize size = ratio > frameRatio
                           ? QSize(kCardPictureSide,
                                   pixmap.height() * kCardPictureSide / pixmap.width())
                           : QSize(pixmap.width() * kCardPictureSide / pixmap.height(),
                                   kCardPictureSide);
    pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void FaceShowPictrueWdt::SetChecked(bool on)
{
    m_selected = on;
    StyleFrame(on ? kCardFrameSelected : kCardFrameNormal);
}

void FaceShowPictrueWdt::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    StyleFrame(kCardFrameHover);
}

void FaceShowPictrueWdt::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    StyleFrame(m_selected ? kCardFrameSelected : kCardFrameNormal);
}

void FaceShowPictrueWdt::on_btnEdit_clicked()
{
    emit sig_editFaceInfo(m_key);
}

void FaceShowPictrueWdt::on_btnDel_clicked()
{
    emit sig_delFaceShowPictrue(m_key);
}

void FaceShowPictrueWdt::OnReportEvent(const ServiceEvent& event)
{
    if (event.code != SvcEvent::SKIN_CHANGED)
        return;
    if (m_placeholder) {
        QPixmap pixmap(CardStyle(kCardPlaceholder));
        ScalePicture(pixmap);
        if (m_inUse)
            PaintBadge(pixmap);
        ShowPixmap(pixmap);
    }
    m_picPart->setStyleSheet(CardStyle(kCardPicturePart));
    SetChecked(m_selected);
}

#include "moc_face_show_pictrue_wdt.cpp"
