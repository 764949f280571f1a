#pragma once

// Plate number entry: a province choice and the plate text. Search forms
// offer "All" first (no province); the vehicle dialog always has a province.
// Where the installation's plates carry no province the choice is hidden and
// any 14 characters are taken as typed.

#include "dialogs/dialog_ex.h"

#include <QWidget>

#include <string>

class CustomBaseComboBox;
class SearchEdit;
class TreeModel;
class TreeViewEx;
class QLineEdit;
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

// The makes the library knows, in the library's order, filtered by the
// search box; OK hands the current one's id over.
class VehicleCarLogoDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit VehicleCarLogoDlg(QWidget* parent = nullptr);

    SearchEdit* Search() const { return m_search; }
    TreeViewEx* List() const { return m_list; }
    TreeModel* Model() const { return m_model; }

signals:
    void sig_brand(QString brandId);

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_Filter(QString text);

private:
    SearchEdit* m_search = nullptr;
    TreeViewEx* m_list = nullptr;
    TreeModel* m_model = nullptr;
};

// The vehicle-make condition of a search: "All" allows every make, "Select"
// chooses one in the chooser and then shows its name.
class VehicleCarLogo : public QWidget
{
    Q_OBJECT
public:
    explicit VehicleCarLogo(QWidget* parent = nullptr);
    ~VehicleCarLogo() override;

    // The chosen make's id; empty when every make is allowed.
    void GetBrandId(QString& brandId) const { brandId = m_brandId; }
    void ResetBrand();
    // Shows the current choice on the "Select" button.
    void RefreshBrand();

    QPushButton* AllButton() const { return m_all; }
    QPushButton* ChooseButton() const { return m_choose; }
    // The chooser once "Select" was first clicked; kept for later choices.
    VehicleCarLogoDlg* Chooser() const { return m_dialog; }

public slots:
    void on_Unlimitedbtn_clicked();
    void on_Choicebtn_clicked();
    void OnSetBrand(QString brandId);

private:
    QPushButton* m_all = nullptr;
    QPushButton* m_choose = nullptr;
    QString m_brandId;
    VehicleCarLogoDlg* m_dialog = nullptr;
};
