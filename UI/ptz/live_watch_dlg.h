#pragma once

// Auto guard of a PTZ camera: on or off, the target (a preset, a patrol
// route or the recorded patrol) and the idle time after which the camera
// returns to it.

#include "dialogs/dialog_ex.h"
#include "service_manager.h"
#include "widgets/combo_box_ex.h"

#include <list>

class QButtonGroup;

namespace Ui {
class LiveWatchDlg;
}

// The target list: asks its dialog to reload it just before it opens, from
// the list that fits the mode last chosen.
class WatchCmb : public CustomBaseComboBox
{
    Q_OBJECT

public:
    explicit WatchCmb(QWidget* parent = nullptr);
    void showPopup() override;

signals:
    void showPresetList();
    void showCruiseList();
};

class LiveWatchDlg : public DialogEx
{
    Q_OBJECT

public:
    LiveWatchDlg(CHN_ID chnId, QWidget* parent = nullptr);
    ~LiveWatchDlg() override;

    // 0 when the dialog may open; 4 when the camera has no auto guard (the
    // reason has been shown).
    int Init();

    // The mode and target index last chosen, kept between openings.
    static int LastMode();
    static int LastIndex();
    static void ResetMemory();

public slots:
    void on_btnOk_clicked();
    void on_btnCancel_clicked();
    void OnGetPresetList();
    void OnGetCruiseList();
    void OnGetModeStatus(int);

private:
    void SelectTarget(int number);
    void Notice(const QString& text);

    Ui::LiveWatchDlg* ui;
    CHN_ID chnId;
    std::list<CResourceBean> presets;
    std::list<CCruiseBean> cruises;
    int targetIndex = -1;
    int targetId = 0;
    QButtonGroup* group = nullptr;
};
