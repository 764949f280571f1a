#pragma once

// Plate number entry: a province choice and the plate text. Search forms
// offer "All" first (no province); the vehicle dialog always has a province.
// Where the installation's plates carry no province the choice is hidden and
// any 14 characters are taken as typed.

#include "dialogs/dialog_ex.h"

#include <QWidget>

#include <string>

class CustomBaseComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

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

// The makes the library knows, by name, to choose one from.
class VehicleCarLogoDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit VehicleCarLogoDlg(QWidget* parent = nullptr);

    // The chosen make's id; empty when none is chosen.
    QString BrandId() const;
    QListWidget* List() const { return m_list; }

private:
    QListWidget* m_list = nullptr;
};

// The vehicle-make condition of a search: "All" forgets the make, the second
// button chooses one and then shows its name.
class VehicleCarLogo : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleCarLogo(QWidget* parent = nullptr);

    QString GetBrandId() const { return m_brandId; }
    void ResetBrand();

    QPushButton* AllButton() const { return m_all; }
    QPushButton* ChooseButton() const { return m_choose; }

private:
    void OnChoose();

    QPushButton* m_all = nullptr;
    QPushButton* m_choose = nullptr;
    QString m_brandId;
};
