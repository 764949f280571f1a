#pragma once

#include <QList>
#include <QWidget>

#include <list>

class AlarmHostCtrlPanel;
class CustomIconBtn;
class QPushButton;
class QSplitter;
class QTableWidget;
class CAlarmPointBean;
class CDeviceBean;

// The alarm points of the panel picked in the tree on the left: one row per
// partition (or zone) with its status, alarm state and the two actions of
// its kind; the toolbar applies them to every checked row. The partition and
// zone tables are the two members of this family.
class AlarmHostPointForm : public QWidget
{
    Q_OBJECT
public:
    // What sets the two members apart.
    struct Member
    {
        const char* context; // translation context and object name
        int width;
        int height;
        bool partitions;  // lists points of non-zero kind
        int firstAction;  // tagAlarmPointAction of the first button
        int secondAction; // and of the second
        const char* firstText;
        const char* secondText;
        const char* firstName; // toolbar object names
        const char* secondName;
        const char* firstRowName; // row button object names
        const char* secondRowName;
        const char* firstIcon; // toolbar pictures: normal, then active
        const char* firstIconActive;
        const char* secondIcon;
        const char* secondIconActive;
        int firstState;  // the state that hides the first row button
        int secondState; // and the second
        const char* firstStateText;
        const char* secondStateText;
        const char* logSource;
    };

    enum Column { ColCheck, ColName, ColDevice, ColStatus, ColAlarmStatus, ColOperation };

    AlarmHostPointForm(const Member& member, QWidget* parent);

    QTableWidget* Table() const { return m_table; }
    AlarmHostCtrlPanel* DevicePanel() const { return m_panel; }
    CustomIconBtn* FirstButton() const { return m_first; }
    CustomIconBtn* SecondButton() const { return m_second; }
    bool IsRowChecked(int row) const;
    void SetRowChecked(int row, bool on);

    // Reloads the table for the device whose id is given (not positive:
    // empties it).
    void LoadDevice(qint64 deviceId);
    // The command path of both kinds of action; no ids: asks for a choice.
    void SendCommand(int action, const QList<qint64>& ids);

public slots:
    void OnSelChanged();

protected:
    // Each member connects the row buttons to its own slots.
    virtual void ConnectRowButtons(QPushButton* first, QPushButton* second) = 0;
    // Toolbar action: the checked rows' points.
    void ActOnChecked(int action);
    // Row action: the point of the row whose button sent the signal.
    void ActOnRow(QObject* sender, int action);

private:
    QString Text(const char* source) const;
    void AddRow(const CAlarmPointBean& point, const CDeviceBean& device, int row);

    const Member& m_member;
    QSplitter* m_splitter = nullptr;
    AlarmHostCtrlPanel* m_panel = nullptr;
    QPushButton* m_caption = nullptr;
    CustomIconBtn* m_first = nullptr;
    CustomIconBtn* m_second = nullptr;
    QTableWidget* m_table = nullptr;
};

// Partitions: armed and disarmed.
class AlarmHostGroupForm : public AlarmHostPointForm
{
    Q_OBJECT
public:
    explicit AlarmHostGroupForm(QWidget* parent = nullptr);

public slots:
    void OnClickArm();
    void OnClickDisarm();
    void on_btnArm_clicked();
    void on_btnDisarm_clicked();
    // Section 0 checks every row, or unchecks them all when all are checked.
    void checkAll(int section);

protected:
    void ConnectRowButtons(QPushButton* first, QPushButton* second) override;
};

// Zones: bypassed and unbypassed.
class AlarmHostChnForm : public AlarmHostPointForm
{
    Q_OBJECT
public:
    explicit AlarmHostChnForm(QWidget* parent = nullptr);

public slots:
    void OnClickBypass();
    void OnClickCancelBypass();
    void on_btnBypass_clicked();
    void on_btnCancelBypass_clicked();

protected:
    void ConnectRowButtons(QPushButton* first, QPushButton* second) override;
};
