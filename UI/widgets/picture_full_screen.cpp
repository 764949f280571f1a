/*
 * Scales a stored picture to the window and shows it as the single item of a graphics scene.
 * SetPixmap and each resize both end in ScaleToWindow, which computes the size, scales and passes
 * the result to PicView. Scaling starts from sourcePicture and not from the pixmap on show, so
 * repeated resizes do not add up losses.
 */
#include "widgets/picture_full_screen.h"

#include "ui_picture_full_screen.h"

#include <QGraphicsScene>
#include <QKeyEvent>
#include <QPushButton>

#include <cmath>

PicView::PicView(QWidget* parent)
    : QGraphicsView(parent)
{
    // A plain scene: the view accepts no drops onto the picture.
    pScene = new QGraphicsScene(nullptr);
    setScene(pScene);
}

PicView::~PicView()
{
    // QGraphicsView::setScene takes no ownership and the scene has no parent, so it must be
    // deleted here.
    delete pScene;
}

void PicView::ShowPixmap(const QPixmap& picture)
{
    pScene->clear();
    // Set explicitly, because a scene that works out its own rectangle grows but does not shrink,
    // and a small picture after a large one would keep the larger area.
    pScene->setSceneRect(QRectF(0, 0, picture.width(), picture.height()));
    pScene->addPixmap(picture);
}

PictureFullScreen::PictureFullScreen(bool keepAspect, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PictureFullScreen)
    , bKeepAspect(keepAspect)
{
    ui->setupUi(this);
    // Makes this a window of its own although it can have a parent; window modality then blocks
    // input to that parent's window.
    setWindowFlags(Qt::Window);
    setWindowModality(Qt::WindowModal);
    pCloseBtn = new QPushButton(this);
    pCloseBtn->setObjectName(QStringLiteral("VideoCloseBtn"));
    pCloseBtn->hide();
    connect(pCloseBtn, &QPushButton::clicked, this, &QWidget::hide);
}

PictureFullScreen::~PictureFullScreen()
{
    delete ui;
}

PicView* PictureFullScreen::View() const
{
    return ui->scenePic;
}

void PictureFullScreen::SetPixmap(const QPixmap& picture)
{
    sourcePicture = picture;
    if (bKeepAspect)
        setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 0)"));
    ScaleToWindow();
}

void PictureFullScreen::ScaleToWindow()
{
    const int h = height() - 2;
    int w = width() - 2;
    if (bKeepAspect) {
        // The height leads and the window's width plays no part: a 400 by 300 picture has ratio
        // 0.75, so h = 1080 gives w = 1440.
        const float ratio = static_cast<float>(sourcePicture.height())
                            / static_cast<float>(sourcePicture.width());
        const float scaled = static_cast<float>(h) / ratio;
        // A picture without size gives no valid width: nothing is shown.
        w = (sourcePicture.isNull() || !std::isfinite(scaled)) ? 0 : static_cast<int>(scaled);
    }
    const QPixmap shown = sourcePicture.isNull() ? QPixmap()
                                                 : sourcePicture.scaled(w, h, Qt::IgnoreAspectRatio,
                                                                        Qt::FastTransformation);
    shownSize = shown.size();
    ui->scenePic->ShowPixmap(shown);
}

void PictureFullScreen::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
}

void PictureFullScreen::enterEvent(QEvent*)
{
    // Shown first: a first show gives the button its real size.
    pCloseBtn->show();
    pCloseBtn->move(width() - pCloseBtn->width(), 1);
}

void PictureFullScreen::leaveEvent(QEvent*)
{
    pCloseBtn->hide();
}

void PictureFullScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ScaleToWindow();
}

#include "moc_picture_full_screen.cpp"
