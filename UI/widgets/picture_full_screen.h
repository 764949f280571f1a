#pragma once

// One picture on a whole screen on black, scaled to the window's height (or
// stretched), closed by its corner button or Escape. Closing only hides it:
// the owner shows it again for every picture.

#include <QGraphicsView>
#include <QPixmap>
#include <QWidget>

class QGraphicsScene;
class QPushButton;

namespace Ui {
class PictureFullScreen;
}

// The view inside: the picture is the only item of its own scene.
class PicView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit PicView(QWidget* parent = nullptr);
    ~PicView() override;

    void ShowPixmap(const QPixmap& picture);
    QGraphicsScene* Scene() const { return pScene; }

private:
    QGraphicsScene* pScene = nullptr;
};

class PictureFullScreen : public QWidget
{
    Q_OBJECT

public:
    PictureFullScreen(bool keepAspect, QWidget* parent = nullptr);
    ~PictureFullScreen() override;

    void SetPixmap(const QPixmap& picture);

    PicView* View() const;
    QPushButton* CloseButton() const { return pCloseBtn; }
    // The picture as last handed to the view.
    QSize ShownSize() const { return shownSize; }

protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ScaleToWindow();

    Ui::PictureFullScreen* ui;
    QPushButton* pCloseBtn = nullptr;
    QPixmap sourcePicture;
    bool bKeepAspect;
    QSize shownSize;
};
