#pragma once

// Asks for the number and name of a preset to store for a PTZ camera and
// refuses a name that another preset of the camera has. It writes nothing:
// the opener stores the preset when the dialog is accepted.

#include "dialogs/dialog_ex.h"
#include "service_manager.h"

#include <QMap>
#include <QString>
#include <list>

namespace Ui {
class LiveAddPreset;
}

class LiveAddPreset : public DialogEx
{
    Q_OBJECT

public:
    explicit LiveAddPreset(QWidget* parent = nullptr);
    ~LiveAddPreset() override;

    // The camera and the presets its opener read of it (a failed read: none
    // to compare with), which the name is checked against.
    void SetChannel(CHN_ID chnId, const std::list<CResourceBean>& presets);
    void GetPresetInfo(CResourceBean& preset) const;

    CHN_ID Channel() const { return chnId; }
    const QMap<int, QString>& PresetNames() const { return presetNames; }

public slots:
    void on_oOkBtn_clicked();
    void on_oCancelBtn_clicked();

private:
    Ui::LiveAddPreset* ui;
    CHN_ID chnId = -1;
    QMap<int, QString> presetNames;
};
