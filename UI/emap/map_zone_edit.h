#pragma once

// The two dialogs that edit one map element and store it themselves:
// "Hot Spot Info" (a hot spot's name and colour) and "Add Map" (a top-level
// map or a hot zone: name, colour and picture).

#include "dialogs/dialog_ex.h"
#include "svc_beans_emap.h"

#include <functional>

class CustomBaseComboBox;
class CustomEdit;
class MapPicManage;
class QLineEdit;
class QPushButton;

// The seven colour codes in code order, each named and carrying its code.
void FillMapColorBox(CustomBaseComboBox* box, int code);

// Completes a map record from the name, picture and colour the operator chose
// and stores it, added or modified. False, after its pop-up, while the name
// or picture is missing, the picture cannot be read or loaded (the pop-up
// then says loadFailure of the picture's path) or the library refuses it.
bool StoreMapRecord(CEmapPointBean& point, bool add, const QString& name, const MapPicManage* pics,
                    const CustomBaseComboBox* color,
                    const std::function<QString(const QString& path)>& loadFailure);

class MapPointEdit : public DialogEx
{
    Q_OBJECT
public:
    MapPointEdit(const CEmapPointBean& spot, QWidget* parent = nullptr);

    CustomEdit* NameEdit() const { return m_name; }
    QLineEdit* ChannelEdit() const { return m_channel; }
    CustomBaseComboBox* ColorBox() const { return m_color; }
    QPushButton* OkButton() const { return m_ok; }

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

private:
    CEmapPointBean m_point;
    QLineEdit* m_channel = nullptr;
    CustomEdit* m_name = nullptr;
    CustomBaseComboBox* m_color = nullptr;
    QPushButton* m_ok = nullptr;
};

class MapZoneEdit : public DialogEx
{
    Q_OBJECT
public:
    MapZoneEdit(const CEmapPointBean& map, QWidget* parent = nullptr);

    CustomEdit* NameEdit() const { return m_name; }
    CustomBaseComboBox* ColorBox() const { return m_color; }
    MapPicManage* Pictures() const { return m_pics; }
    QPushButton* OkButton() const { return m_ok; }

public slots:
    void on_okBtn_clicked();
    void on_cancleBtn_clicked();

private:
    CEmapPointBean m_point;
    bool m_add = false;
    CustomEdit* m_name = nullptr;
    CustomBaseComboBox* m_color = nullptr;
    MapPicManage* m_pics = nullptr;
    QPushButton* m_ok = nullptr;
};
