#pragma once

// Plate number entry: a province choice and the plate text. Search forms
// offer "All" first (no province); the vehicle dialog always has a province.
// Where the installation's plates carry no province the choice is hidden and
// any 14 characters are taken as typed.

#include <QWidget>

#include <string>

class CustomBaseComboBox;
class QLineEdit;

class VehiclePlate : public QWidget
{
    Q_OBJECT
public:
    explicit VehiclePlate(QWidget* parent = nullptr);

    void Init(bool showAll);
    // Leaves plateNo as it is while the province choice has no item.
    void GetPlateNo(std::string& plateNo) const;
    void SetPlateNo(const std::string& plateNo);
    void ClearPlate();
    bool IsPlateEmpty() const;
    void SetEditable(bool editable);

    CustomBaseComboBox* Province() const { return m_province; }
    QLineEdit* Edit() const { return m_edit; }

private:
    CustomBaseComboBox* m_province = nullptr;
    QLineEdit* m_edit = nullptr;
    bool m_showAll = false;
    bool m_noProvince = false;
};
