#pragma once

// A strip of 16-pixel marks a pane lays over its corner: the alarm animation,
// an alarm button, the audio-output mark, the play status and a close button.
// A pane too low for 16 pixels (a screen of a wall of many rows) gives its
// marks a smaller side, their pictures scaled to it. The strip keeps no
// state but the marks' side and pictures; its owner shows what it needs and
// connects the buttons.

#include <QString>
#include <QWidget>

class CustomBtn;
class QFrame;
class QLabel;
class QMovie;

class WallPaneStatus : public QWidget
{
    Q_OBJECT
public:
    explicit WallPaneStatus(QWidget* parent = nullptr);
    ~WallPaneStatus() override;

    // Returns the number of items shown; the strip is 3 px wider per item
    // than the marks' side (19 px at 16).
    int ShowItems(bool close, bool status, bool alarming, bool audioOut);

    // The marks' side (16 unless set lower) and the strip's height.
    void SetItemSide(int side);
    int ItemSide() const { return m_side; }
    // The play status mark's picture, a resource path, at the marks' side.
    void SetStatusPicture(const QString& picture);

    QLabel* labelAlarming = nullptr;
    CustomBtn* btnAlarm = nullptr;
    QLabel* labelAudioOut = nullptr;
    QLabel* labelStatus = nullptr;
    CustomBtn* btnClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyPictures();

    QFrame* m_frame = nullptr;
    int m_side = 16;
    QString m_statusPicture;
    QString m_audioOutSheet;
    QMovie* m_alarm = nullptr;
};
