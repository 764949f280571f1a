#pragma once

#include "widgets/combo_box_ex.h"

#include "svc_beans_device.h"

#include <list>

class QTreeWidget;

// Appends the devices of every organisation of the site, walking the
// organisation tree from the top in list order; the organisation skipped (and
// what lies below it) lists none.
void GatherOrgDevices(std::list<CDeviceBean>& devices, long long skipOrg = -1);

// The device choice of the face library panel: an empty first entry (-1),
// then the online face-capable encoding devices of every organisation but the
// channel organisation, each with its 64-bit id as data and its name as tip.
class DevComboBox : public CustomBaseComboBox
{
    Q_OBJECT

public:
    explicit DevComboBox(QWidget* parent = nullptr);

    // Refills the list and keeps the chosen device; when that device is gone,
    // announces the entry now current through activated().
    void RefreshDevices();
    // One refill for a burst of device events, once the burst is handled.
    void RefreshDevicesLater();

    QTreeWidget* Tree() const { return m_tree; }

private:
    QTreeWidget* m_tree = nullptr;
    bool m_refreshPending = false;
};
