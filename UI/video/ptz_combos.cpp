/*
 * Emits the request signal ahead of the base showPopup(), so that a directly connected slot has
 * changed the items before the pop-up opens.
 */
#include "video/ptz_combos.h"

PresetComboBoxInPtz::PresetComboBoxInPtz(QWidget* parent)
    : CustomBaseComboBox(parent)
{}

void PresetComboBoxInPtz::showPopup()
{
    emit showPresetList();
    CustomBaseComboBox::showPopup();
}

PatrolComboBoxInPtz::PatrolComboBoxInPtz(QWidget* parent)
    : CustomBaseComboBox(parent)
{}

void PatrolComboBoxInPtz::showPopup()
{
    emit showPatrolList();
    CustomBaseComboBox::showPopup();
}

#include "moc_ptz_combos.cpp"
