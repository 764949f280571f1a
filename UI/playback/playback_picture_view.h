#pragma once

// The "Pictures" section of the playback right panel: pictures found per
// channel as a tree labelled with their times. A click asks the page's
// picture viewer to show a picture; the list follows the viewer's own moves.

#include "svc_beans_playback.h"

#include <QModelIndex>
#include <QWidget>

#include <map>

class TreeModel;
class TreeViewEx;

class PlaybackPictureView : public QWidget
{
    Q_OBJECT
public:
    explicit PlaybackPictureView(QWidget* parent = nullptr);
    ~PlaybackPictureView() override;

    void SetPictures(const std::map<CHN_ID, SNAP_LIST>& pictures);
    void ClearPictures();

    TreeViewEx* View() const { return m_view; }
    TreeModel* Model() const { return m_model; }

signals:
    void picture_preview(CHN_ID channel, int position);

public slots:
    void on_pushTreeItemButton(long button, const QModelIndex& index);
    void OnTreeDoubleClicked(const QModelIndex& index);
    void PictureChanged(CHN_ID channel, int position);

private:
    void RefreshTree();

    TreeModel* m_model = nullptr;
    TreeViewEx* m_view = nullptr;
    std::map<CHN_ID, SNAP_LIST> m_pictures;
};
