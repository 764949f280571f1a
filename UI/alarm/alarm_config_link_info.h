#pragma once

// The first step of the alarm plan wizard: the plan's name, time template,
// alarm sound and alarm content (with expressions such as the device or the
// alarm time that the announcement fills in), whether it is enabled, and its
// remarks.

#include "svc_alarm_plans.h"

#include <QLineEdit>
#include <QMap>
#include <QWidget>

class CustomBaseComboBox;
class CustomCheck;
class CustomEdit;
class CustomMenu;
class MulitLineEdit;
class QAction;
class QButtonGroup;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace Ui {
class AlarmConfigLinkInfo;
}

// A line edit in which an expression ("${" name "}") behaves as one unit:
// it is selected, stepped over and erased whole, and the characters that
// make expressions cannot be typed.
class SoundTextEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit SoundTextEdit(QWidget* parent = nullptr);

    static const QString& ExcludedChars();
    // The expression around position p: its "$" and "}" positions, or false.
    static bool FindExpression(const QString& text, int p, int& start, int& end);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

class AlarmConfigLinkInfo : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmConfigLinkInfo(QWidget* parent = nullptr);
    ~AlarmConfigLinkInfo() override;

    void LoadPlan(const CAlarmPlanInfo& plan);
    void SavePlan(CAlarmPlanInfo& plan) const;
    bool CheckInput();
    // True (with the library's reason shown) when the name may not be used.
    bool CheckNameExists(qint64 planId);
    int TemplateIndex() const;
    void ClearTemplate();

    // Between the shown form ("${Device}") and the stored one ("${1}").
    QString ConvertTokens(bool toStored, const QString& text) const;

    CustomEdit* NameEdit() const { return oNameEdit; }
    CustomBaseComboBox* TemplateBox() const { return cbxTemplate; }
    QTextEdit* TemplateDescription() const { return oTempDesc; }
    SoundTextEdit* SoundEdit() const { return oSoundTextEdit; }
    CustomMenu* ExpressionMenu() const { return m_menu; }
    QRadioButton* SoundOn() const { return btnEnableSound; }
    QRadioButton* SoundOff() const { return btnDisableSound; }
    CustomCheck* EnableCheck() const { return checkEnable; }
    MulitLineEdit* RemarksEdit() const { return oDescEdit; }

public slots:
    void OnActiveTemplate();
    void OnSoundTextChanged();
    void OnTriggered(QAction* action);

private:
    QString Shown(int k) const;
    void RebuildExpressionMenu();

    Ui::AlarmConfigLinkInfo* ui = nullptr;
    CustomEdit* oNameEdit = nullptr;
    CustomBaseComboBox* cbxTemplate = nullptr;
    QTextEdit* oTempDesc = nullptr;
    QRadioButton* btnEnableSound = nullptr;
    QRadioButton* btnDisableSound = nullptr;
    SoundTextEdit* oSoundTextEdit = nullptr;
    QPushButton* btnExpression = nullptr;
    CustomCheck* checkEnable = nullptr;
    MulitLineEdit* oDescEdit = nullptr;
    QButtonGroup* m_soundGroup = nullptr;
    CustomMenu* m_menu = nullptr;
    QMap<int, QString> m_names;
};
