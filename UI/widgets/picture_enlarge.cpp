/*
 * Shows a picture in a label and hands a separately stored source picture to a full-screen window.
 * The setters pass through BeginSetter, which stores the source and ends the default-picture
 * state, and then fill the label. ShowDefaultPicture takes another path: it switches enlarging off
 * and records the kind, from which OnReportEvent reloads the picture after a skin change. The
 * enlarge button lies over the label and appears when the mouse enters while enlargeable is set.
 */
#include "picture_enlarge.h"

#include "ui_picture_enlarge.h"

#include "common/client_log.h"
#include "service_manager.h"
#include "skin/style_sheet.h"
#include "widgets/picture_full_screen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

EnlargeLabel::EnlargeLabel(QWidget* parent)
    : QLabel(parent)
{}

void EnlargeLabel::mouseDoubleClickEvent(QMouseEvent*)
{
    if (doubleClickEnabled)
        emit double_clicked();
}

PictureEnlarge::PictureEnlarge(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PictureEnlarge)
{
    ui->setupUi(this);
    bShowingDefault = false;
    pFullScreen = new PictureFullScreen(true, this);
    // A child of the label, so it lies over the picture and enterEvent can place it in the label's
    // coordinates.
    pEnlargeBtn = new QPushButton(ui->labelPic);
    pEnlargeBtn->setObjectName(QStringLiteral("btnEnlarge"));
    const QPixmap icon(StyleSheet::GetInstance()->GetStyle(StyleId::BUTTON_PIC_ENLARGE_NORMAL));
    pEnlargeBtn->setIcon(icon);
    // A missing skin icon gives a pixmap of size 0; the button then keeps its ordinary size
    // instead of being fixed at nothing.
    if (icon.width() > 0 && icon.height() > 0) {
        pEnlargeBtn->setFixedSize(icon.size());
        pEnlargeBtn->setIconSize(icon.size());
    }
    pEnlargeBtn->hide();
    ui->labelPic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->labelPic->setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_604));
    connect(pEnlargeBtn, &QPushButton::pressed, this, &PictureEnlarge::OnFullScreen);
    connect(ui->labelPic, &EnlargeLabel::double_clicked, this, &PictureEnlarge::OnFullScreen);
    enlargeable = true;
    m_events.Attach({EVENT_GROUP_SKIN});
}

PictureEnlarge::~PictureEnlarge()
{
    // Detached first, because OnReportEvent uses ui, which is deleted below. Deleting the two
    // child widgets here also removes them from their parents, so Qt does not delete them again.
    m_events.Detach();
    delete pEnlargeBtn;
    delete pFullScreen;
    delete ui;
}

EnlargeLabel* PictureEnlarge::Label() const
{
    return ui->labelPic;
}

// Kind 1 is stretched to a fixed 102 by 108. Kind 0 is 200 wide with its height in proportion: a
// 100 by 150 picture becomes 200 by 300, and a picture that failed to load has width 0, which must
// not reach the division. Other kinds give a null pixmap.
QPixmap PictureEnlarge::DefaultPicture(int kind)
{
    StyleSheet* styles = StyleSheet::GetInstance();
    if (kind == 1) {
        const QPixmap pic(styles->GetStyle(StyleId::SHEET_614));
        return pic.scaled(102, 108, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    if (kind == 0) {
        const QPixmap pic(styles->GetStyle(StyleId::FACE_FACE_UNKNOWN_SNAP_DETAIL));
        const int h = pic.width() == 0 ? 0 : pic.height() * 200 / pic.width();
        return pic.scaled(200, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    return QPixmap();
}

void PictureEnlarge::ShowDefaultPicture(int kind)
{
    enlargeable = false;
    bShowingDefault = true;
    nDefaultKind = kind;
    ui->labelPic->doubleClickEnabled = false;
    const QPixmap pic = DefaultPicture(kind);
    if (kind == 1) {
        ui->labelPic->setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_615));
    } else if (kind == 0) {
        ui->labelPic->setFixedHeight(pic.height() + 4);
    }
    ui->labelPic->setAlignment(Qt::AlignCenter);
    ui->labelPic->setPixmap(pic);
}

// Comes first in each setter: clearing bShowingDefault keeps a later skin change from replacing
// the record picture with a default one.
void PictureEnlarge::BeginSetter(const QPixmap& source)
{
    bShowingDefault = false;
    sourcePicture = source;
    if (!enlargeable)
        ui->labelPic->doubleClickEnabled = false;
}

void PictureEnlarge::SetPixmap(const QPixmap& picture)
{
    BeginSetter(picture);
    ui->labelPic->setAlignment(Qt::AlignCenter);
    ui->labelPic->setPixmap(picture);
}

void PictureEnlarge::SetPixmaps(const QPixmap& shown, const QPixmap& source)
{
    BeginSetter(source);
    ui->labelPic->setPixmap(shown);
}

QPixmap PictureEnlarge::Framed(const QPixmap& picture, int w, int h)
{
    if (picture.isNull())
        return QPixmap();
    QPixmap scaled = picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Scaling to a zero width or height gives a null pixmap, on which QPainter cannot paint.
    if (!scaled.isNull()) {
        QPainter painter(&scaled);
        // The 2-pixel pen is centred on the picture's edge, so half of its width falls outside and
        // is clipped.
        painter.setPen(QPen(QBrush(QColor(210, 210, 210, 255)), 2, Qt::SolidLine, Qt::SquareCap,
                            Qt::BevelJoin));
        painter.drawRect(0, 0, w, h);
    }
    return scaled;
}

void PictureEnlarge::SetPixMapFixedWidth(const QPixmap& picture, int width)
{
    UiLog(4, "UI/picture_enlarge", __LINE__, QStringLiteral("SetPixMapFixedWidth"));
    BeginSetter(picture);
    UiLog(4, "UI/picture_enlarge", __LINE__,
          QStringLiteral("SetPixMapFixedWidth::Get Play Picture [%1] succeed")
              .arg(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
    // Multiplying before dividing matters in integers: 400 by 300 at width 200 gives 300 * 200 /
    // 400 = 150, while 300 / 400 alone would be 0.
    const int height = picture.width() == 0 ? 0 : picture.height() * width / picture.width();
    ui->labelPic->setPixmap(Framed(picture, width, height));
    ui->labelPic->setFixedSize(width, height);
}

void PictureEnlarge::SetPixMapFixedHeight(const QPixmap& picture, int height)
{
    BeginSetter(picture);
    UiLog(4, "UI/picture_enlarge", __LINE__,
          QStringLiteral("SetPixMapFixedWidth::Get Play Picture [%1] succeed")
              .arg(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
    const int width = picture.height() == 0 ? 0 : height * picture.width() / picture.height();
    ui->labelPic->setPixmap(Framed(picture, width, height));
    ui->labelPic->setFixedSize(width, height);
}

void PictureEnlarge::SetPixMapKeepRatio(const QPixmap& picture)
{
    BeginSetter(picture);
    UiLog(4, "UI/picture_enlarge", __LINE__,
          QStringLiteral("SetPixMapFixedWidth::Get Play Picture [%1] succeed")
              .arg(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
    const QPixmap scaled = sourcePicture.scaled(ui->labelPic->size(), Qt::KeepAspectRatio,
                                                Qt::FastTransformation);
    ui->labelPic->setScaledContents(true);
    ui->labelPic->setPixmap(scaled);
}

void PictureEnlarge::SetBackgroundColor(const QColor& colour)
{
    QPalette palette;
    palette.setBrush(QPalette::Window, QBrush(colour));
    ui->labelPic->setAutoFillBackground(true);
    ui->labelPic->setPalette(palette);
}

void PictureEnlarge::ClearPicture()
{
    ui->labelPic->clear();
}

void PictureEnlarge::SetTipText(const QString& text)
{
    pEnlargeBtn->setToolTip(text);
}

void PictureEnlarge::OnFullScreen()
{
    // This scales for the window's present size; if going full screen changes that size, the
    // window's resizeEvent scales the source again.
    pFullScreen->SetPixmap(sourcePicture);
    pFullScreen->showFullScreen();
}

void PictureEnlarge::OnReportEvent(const ServiceEvent&)
{
    // The skin changed.
    ui->labelPic->setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_604));
    // The label's sheet was just reset, so kind 1 needs its own sheet set again. A record picture
    // is left as it is.
    if (bShowingDefault && nDefaultKind == 0) {
        ui->labelPic->setAlignment(Qt::AlignCenter);
        ui->labelPic->setPixmap(DefaultPicture(0));
    } else if (bShowingDefault && nDefaultKind == 1) {
        ui->labelPic->setPixmap(DefaultPicture(1));
        ui->labelPic->setStyleSheet(StyleSheet::GetInstance()->GetStyle(StyleId::SHEET_615));
    }
}

void PictureEnlarge::enterEvent(QEvent* event)
{
    if (!enlargeable) {
        pEnlargeBtn->hide();
        return;
    }
    // Shown first: a first show gives the button its real size.
    pEnlargeBtn->show();
    // Bottom right corner: a 24 by 24 button on a 200 by 150 label goes to (176, 126).
    pEnlargeBtn->move(ui->labelPic->width() - pEnlargeBtn->width(),
                      ui->labelPic->height() - pEnlargeBtn->height());
    QWidget::enterEvent(event);
}

void PictureEnlarge::leaveEvent(QEvent* event)
{
    pEnlargeBtn->hide();
    QWidget::leaveEvent(event);
}

#include "moc_picture_enlarge.cpp"
