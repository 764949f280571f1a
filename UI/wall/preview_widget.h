#pragma once

// The hover preview of the wall page's channel panel: a small frameless
// pop-up playing one channel live. Hiding it stops the video.

#include "svc_types.h"

#include <QDialog>

class VideoPlay;

class PreviewWidget : public QDialog
{
    Q_OBJECT
public:
    explicit PreviewWidget(QWidget* parent = nullptr);

    // While set, play requests are ignored; shows or hides nothing itself.
    void SetPreviewHidden(bool hidden);
    bool IsPreviewHidden() const { return m_hidden; }
    // Plays the channel's main stream live and shows the pop-up.
    void PlayPreview(CHN_ID channel);
    VideoPlay* Pane() const { return m_pane; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    VideoPlay* m_pane = nullptr;
    bool m_hidden = true;
};
