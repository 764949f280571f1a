#pragma once

// "Play To Video Wall" of the e-map: the operator picks an offered wall, a
// pane of its current scene, a stream and, for several channels, whether
// they fill the chosen window only or the following windows too; OK plays
// them and the dialog stays open for further panes until closed.

#include "dialogs/dialog_ex.h"

#include "svc_types.h"

#include <QList>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class WallPane;
class WallScene;

class WallSelect : public DialogEx
{
    Q_OBJECT
public:
    // mode 0: one channel; 1: several channels; any other: a pane only.
    explicit WallSelect(int mode, QWidget* parent = nullptr);

    // Stores the mode and resets the dialog (which forgets the channels).
    void SetMultiChannel(int mode);
    void SetChannels(const QList<CHN_ID>& channels);
    // Reads the offered walls again and shows the first one.
    void Reset();

    int GetStream() const;
    bool IsPlayOnScreen() const;
    WallPane* GetSelectedPane() const { return m_pane; }
    int Mode() const { return m_mode; }
    QList<CHN_ID> Channels() const { return m_channels; }

    QComboBox* WallBox() const { return m_walls; }
    QComboBox* StreamBox() const { return m_streams; }
    WallScene* Canvas() const { return m_scene; }

public slots:
    void OnSelWall(int index);
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    int m_mode = 0;
    WallPane* m_pane = nullptr;
    QList<CHN_ID> m_channels;
    QComboBox* m_walls = nullptr;
    QComboBox* m_streams = nullptr;
    QLabel* m_streamLabel = nullptr;
    QLabel* m_modeLabel = nullptr;
    QRadioButton* m_toScreen = nullptr;
    QRadioButton* m_toWall = nullptr;
    QPushButton* m_ok = nullptr;
    WallScene* m_scene = nullptr;
};
