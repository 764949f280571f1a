/*
 * Delays the preset pop-up until its list has been filled, while the patrol pop-up opens as soon
 * as its signal has been handled.
 */
#include "ptz/ptz_combos.h"

PresetComboBoxInPtz::PresetComboBoxInPtz(QWidget* parent)
    : CustomBaseComboBox(parent)
{}

void PresetComboBoxInPtz::showPopup()
{
    m_asked = true;
    emit showPresetList();
}

void PresetComboBoxInPtz::hidePopup()
{
    // Closed (or never opened) before the list came: it does not open then.
    m_asked = false;
    CustomBaseComboBox::hidePopup();
}

void PresetComboBoxInPtz::ListReady()
{
    if (!m_asked)
        return;
    m_asked = false;
    CustomBaseComboBox::showPopup();
}

PatrolComboBoxInPtz::PatrolComboBoxInPtz(QWidget* parent)
    : CustomBaseComboBox(parent)
{}

void PatrolComboBoxInPtz::showPopup()
{
    // The connected slot refills the list during this emit, so the pop-up opens on fresh items.
    emit showPatrolList();
    CustomBaseComboBox::showPopup();
}

#include "moc_ptz_combos.cpp"
