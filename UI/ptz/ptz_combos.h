#pragma once

// The preset and patrol lists of the PTZ panels: each tells its panel just
// before its pop-up opens, so that the panel refills it from the camera. The
// preset list opens once its panel has read the camera's presets, which may
// take the camera's time over the network.

#include "widgets/combo_box_ex.h"

class PresetComboBoxInPtz : public CustomBaseComboBox
{
    Q_OBJECT

public:
    explicit PresetComboBoxInPtz(QWidget* parent = nullptr);
    // Asks the panel for the list; it opens when ListReady() follows.
    void showPopup() override;
    void hidePopup() override;
    // The panel filled the list: it opens if it is still asked for.
    void ListReady();

signals:
    void showPresetList();

private:
    bool m_asked = false;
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
