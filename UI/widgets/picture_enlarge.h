#pragma once

// The picture box of record details: shows a picture (often a crop) and keeps
// a source picture that opens full screen from the enlarge button or a
// double-click. Without a record picture it shows the skin's default picture,
// which cannot be enlarged and follows a skin switch.

#include "common/observer_bridge.h"
#include "svc_beans_core.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>

class QPushButton;
class PictureFullScreen;

namespace Ui {
class PictureEnlarge;
}

// The label inside: reports double clicks while allowed to.
class EnlargeLabel : public QLabel
{
    Q_OBJECT

public:
    explicit EnlargeLabel(QWidget* parent = nullptr);

    bool doubleClickEnabled = true;

signals:
    void double_clicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class PictureEnlarge : public QWidget
{
    Q_OBJECT

public:
    explicit PictureEnlarge(QWidget* parent = nullptr);
    ~PictureEnlarge() override;

    void ShowDefaultPicture(int kind);
    void SetPixmap(const QPixmap& picture);
    void SetPixmaps(const QPixmap& shown, const QPixmap& source);
    void SetPixMapFixedWidth(const QPixmap& picture, int width);
    void SetPixMapFixedHeight(const QPixmap& picture, int height);
    void SetPixMapKeepRatio(const QPixmap& picture);
    void SetBackgroundColor(const QColor& colour);
    void ClearPicture();
    void SetTipText(const QString& text);

    EnlargeLabel* Label() const;
    QPushButton* EnlargeButton() const { return pEnlargeBtn; }
    PictureFullScreen* FullScreen() const { return pFullScreen; }
    const QPixmap& SourcePicture() const { return sourcePicture; }
    bool IsShowingDefault() const { return bShowingDefault; }

    bool enlargeable = true;

public slots:
    void OnFullScreen();
    void OnReportEvent(const ServiceEvent& event);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void BeginSetter(const QPixmap& source);
    QPixmap DefaultPicture(int kind);
    QPixmap Framed(const QPixmap& picture, int w, int h);

    Ui::PictureEnlarge* ui;
    QPushButton* pEnlargeBtn = nullptr;
    QPixmap sourcePicture;
    PictureFullScreen* pFullScreen = nullptr;
    bool bShowingDefault = false;
    int nDefaultKind = -1;
    ObserverBridge<CEventBean> m_events{
        this, {SvcEvent::SKIN_CHANGED}, &PictureEnlarge::OnReportEvent};
};
