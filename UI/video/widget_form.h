#pragma once

// A floating frame that shows one video dialog under a title bar, beside the
// page that opened it; it tells its owner when it closes and leaves deleting
// itself to the owner.

#include <QWidget>

class VideoPlayDlg;

namespace Ui {
class WidgetForm;
}

class WidgetForm : public QWidget
{
    Q_OBJECT

public:
    // paneOption goes unchanged to the video dialog (its pane plays live).
    // A frame that is to be a window of its own gets its window flags here:
    // changed once the pane has its native video area, they can make the X
    // server lose that area (the stays-on-top hint recreates the window).
    explicit WidgetForm(bool paneOption, QWidget* parent = nullptr,
                        Qt::WindowFlags flags = Qt::WindowFlags());
    ~WidgetForm() override;

    VideoPlayDlg* GetPlayDlg() const { return m_playDlg; }
    void SetTitle(const QString& text);
    QString GetTitle() const;
    void StopPlay();

    // Free for the owner, which keeps the frame under this key.
    qint64 tag = -1;

signals:
    void wdtClosedSelf(WidgetForm* form);
    void closePlayView();

public slots:
    void maxWdtSlot();
    void closeWdtSlot();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::WidgetForm* ui;
    VideoPlayDlg* m_playDlg = nullptr;
    bool m_maximised = false;
};
