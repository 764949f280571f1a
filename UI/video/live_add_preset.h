#pragma once

// Asks for the number and name of a preset to store for a PTZ camera and
// refuses a name that another preset of the camera has. It writes nothing:
// the opener stores the preset when the dialog is accepted.

#include "dialogs/dialog_ex.h"
#include "service_manager.h"

#include <QMap>
#include <QString>

namespace Ui {
class LiveAddPreset;
}

class LiveAddPreset : public DialogEx
{
    Q_OBJECT

public:
    explicit LiveAddPreset(QWidget* parent = nullptr);
    ~LiveAddPreset() override;

    // Reads the camera's presets; a failed read leaves none to compare with.
    void SetChannel(CHN_ID chnId);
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
