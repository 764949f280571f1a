#pragma once

// Base of every dialog of the client: a frameless dialog with a one-pixel
// border, its own title bar, moving by the title, resizing by the border,
// maximise and restore that remember the normal geometry, and the skin's
// dialog background. Closing through the title ends it with result 0.

#include <QDialog>
#include <QRect>

class DialogTitle;

class DialogEx : public QDialog
{
    Q_OBJECT

public:
    explicit DialogEx(QWidget* parent = nullptr);
    ~DialogEx() override;

    // Border zones under the cursor; 9 = none.
    enum EDGE_E {
        EDGE_TOP = 0,
        EDGE_BOTTOM = 1,
        EDGE_LEFT = 2,
        EDGE_RIGHT = 3,
        EDGE_TOP_LEFT = 4,
        EDGE_BOTTOM_LEFT = 5,
        EDGE_TOP_RIGHT = 6,
        EDGE_BOTTOM_RIGHT = 7,
        EDGE_NONE = 9
    };
    static constexpr int kTitleHeight = 30;

    void SetTitle(const QString& text);
    // Hides the maximise button whatever the value; false also stops border resizing.
    void SetResizable(bool resizable);
    void SetCloseButtonHidden(bool hidden);

    bool IsMaximized() const { return bMaximized; }
    bool IsResizable() const { return bResizable; }
    int EdgeCode() const { return nEdge; }
    DialogTitle* Title() const { return pTitle; }

signals:
    void sigCloseGuideDialog();

public slots:
    void OnMaxWindow();
    virtual void OnCloseWindow();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    DialogTitle* pTitle = nullptr;

private:
    int EdgeAt(const QPoint& global) const;

    bool bMaximized = false;
    QRect normalGeometry;
    bool bResizable = true;
    int nEdge = EDGE_NONE;
    bool bPressed = false;
    QPoint pressPos;
    int nBorder = 1;
};
