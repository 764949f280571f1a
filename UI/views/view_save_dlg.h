#pragma once

// Asks how the screen is saved: into the record that is open ("Save") or as
// a new record under a new name ("Save As"). The caller writes the record.

#include "dialogs/dialog_ex.h"

class CustomEdit;
class QButtonGroup;
class QRadioButton;
class QPushButton;

namespace Ui {
class ViewSaveDlg;
}

class ViewSaveDlg : public DialogEx
{
    Q_OBJECT
public:
    explicit ViewSaveDlg(QWidget* parent = nullptr);
    ~ViewSaveDlg() override;

    // id <= 0: there is no record that may be overwritten, only "Save As".
    void SetView(qint64 id, const QString& name);
    // True when "Save As" was chosen; name then receives the typed name.
    bool GetNewName(QString& name) const;

    QRadioButton* btnSave = nullptr;
    QRadioButton* btnSaveAs = nullptr;
    CustomEdit* oViewName = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::ViewSaveDlg* ui;
    QButtonGroup* m_group = nullptr;
};
