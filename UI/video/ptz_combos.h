#pragma once

// The preset and patrol lists of the PTZ panels: each tells its panel just
// before its pop-up opens, so that the panel refills it from the camera.

#include "widgets/combo_box_ex.h"

class PresetComboBoxInPtz : public CustomBaseComboBox
{
    Q_OBJECT

public:
    explicit PresetComboBoxInPtz(QWidget* parent = nullptr);
    void showPopup() override;

signals:
    void showPresetList();
};

class PatrolComboBoxInPtz : public CustomBaseComboBox
{
    Q_OBJECT

public:
    explicit PatrolComboBoxInPtz(QWidget* parent = nullptr);
    void showPopup() override;

signals:
    void showPatrolList();
};
