#pragma once

// The first step of the visitor sign-in wizard and the body of the visitor
// details: name, identity document, gender, contact data, the employee to
// visit (found by name) with that employee's department, and the photos with
// the major one shown large.

#include "svc_acs.h"

#include <QList>
#include <QWidget>

class CbxIdType;
class CustomBaseComboBox;
class CustomEdit;
class ImageAddWdt;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

class AccessCtrlVisitorBasicInfo : public QWidget
{
    Q_OBJECT
public:
    explicit AccessCtrlVisitorBasicInfo(QWidget* parent = nullptr);

    void SetMode(int mode); // 1 read-only, 0 editing
    int Mode() const { return m_mode; }
    void SetInfo(const CAcsPersonInfo& info);
    void GetInfo(CAcsPersonInfo& info) const;
    bool CheckInput();
    QString GetVisitorName() const;
    void ResetData();
    // Whether anything was typed or chosen that closing would lose.
    bool HasInput() const;

    // The person the step edits; 0 for a new visitor. Ids travel in 32 bits:
    // a larger one is refused (false), never cut down.
    quint32 PersonId() const { return m_personId; }
    bool SetPersonId(qint64 id);

    QLineEdit* NameEdit() const;
    CbxIdType* IdTypeBox() const { return m_idType; }
    QLineEdit* IdNumberEdit() const { return m_idNo; }
    QRadioButton* MaleButton() const { return m_male; }
    QRadioButton* FemaleButton() const { return m_female; }
    QLineEdit* PhoneEdit() const { return m_phone; }
    QTextEdit* RemarksEdit() const { return m_remarks; }
    QLineEdit* VisitorCountEdit() const { return m_count; }
    QLineEdit* OrganizationEdit() const { return m_org; }
    CustomBaseComboBox* VisitBox() const { return m_visit; }
    QPushButton* SearchByNameButton() const { return m_searchName; }
    QLineEdit* DepartmentEdit() const { return m_dept; }
    QLabel* MajorPicLabel() const { return m_mainPic; }
    ImageAddWdt* Pictures() const { return m_pics; }
    const QList<CAcsPersonBasicInfo>& Matches() const { return m_matches; }

signals:
    void sig_retrieve(quint32 personId);

public slots:
    void OnBtnSearchByName();
    void OnBtnSearchById();
    void OnCbxItemSelect(int index);
    void OnChangeMajorPic(QByteArray bytes);
    void OnInitMajorPic();

private:
    // The person to visit as typed: an emptied box visits nobody; a name
    // typed but never looked up is looked up now. False while the typed
    // name names no one or several (the search has said which).
    bool ResolveVisitPerson();

    quint32 m_personId = 0;
    int m_mode = 0;
    bool m_resolving = false; // Next is looking the typed person to visit up
    QList<CAcsPersonBasicInfo> m_matches;
    QFrame* m_frameTop = nullptr;
    CustomEdit* m_name = nullptr;
    CbxIdType* m_idType = nullptr;
    QLineEdit* m_idNo = nullptr;
    QPushButton* m_searchId = nullptr;
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    QLineEdit* m_phone = nullptr;
    QTextEdit* m_remarks = nullptr;
    QLineEdit* m_count = nullptr;
    QLineEdit* m_org = nullptr;
    CustomBaseComboBox* m_visit = nullptr;
    QPushButton* m_searchName = nullptr;
    QLineEdit* m_dept = nullptr;
    QLabel* m_mainPic = nullptr;
    ImageAddWdt* m_pics = nullptr;
};
