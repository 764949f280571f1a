#pragma once

// The dialogs of the vehicle library tab: one vehicle added or edited, the
// checked vehicles assigned to further libraries, and vehicles imported from
// a vehicle CSV file on a worker thread.

#include "dialogs/dialog_ex.h"

#include "svc_beans_vehicle_lib.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>

class CustomBaseComboBox;
class MapPicAdd;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QThread;
class VehiclePlate;

class VehicleLibBatchAddDlg : public DialogEx
{
    Q_OBJECT
public:
    // mode 1 adds new vehicles to the library; 0 edits the given one.
    VehicleLibBatchAddDlg(CVehicleInfo* vehicle, int mode, COMMON_ID libId,
                          QWidget* parent = nullptr);

    // The photo file the operator chooses; tests answer in place of the
    // file dialog.
    using PhotoPicker = std::function<QString(QWidget* parent)>;
    static void SetPhotoPicker(PhotoPicker picker);

    VehiclePlate* Plate() const { return m_plate; }
    CustomBaseComboBox* PlateType() const { return m_plateType; }
    CustomBaseComboBox* PlateColor() const { return m_plateColor; }
    CustomBaseComboBox* VehicleColor() const { return m_vehColor; }
    CustomBaseComboBox* VehicleType() const { return m_vehType; }
    QLabel* Photo() const { return m_photo; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* OkButton() const { return m_ok; }

public slots:
    void on_picBrower_clicked();
    void OnClearPic();

private:
    bool SaveVehicle();
    void ShowPhoto(const QImage& img);
    // Selects the code in the combo; a code the combo lacks is kept as an
    // extra item, so that saving does not change it.
    static void SelectCode(CustomBaseComboBox* box, int code, QString (*text)(int));

    VehiclePlate* m_plate = nullptr;
    CustomBaseComboBox* m_plateType = nullptr;
    CustomBaseComboBox* m_plateColor = nullptr;
    CustomBaseComboBox* m_vehType = nullptr;
    CustomBaseComboBox* m_vehColor = nullptr;
    QLabel* m_photo = nullptr;
    MapPicAdd* m_addTile = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_ok = nullptr;
    QLabel* m_note = nullptr;
    bool m_add = true;
    COMMON_ID m_libId = -1;
    COMMON_ID m_vehicleId = -1;
    QString m_photoName;
    QByteArray m_photoBytes;
};

class VehicleWipeInDlg : public DialogEx
{
    Q_OBJECT
public:
    VehicleWipeInDlg(COMMON_ID curLibId, QWidget* parent = nullptr);

    QListWidget* Libraries() const { return m_list; }

signals:
    void sig_BatchWipeIn(QList<COMMON_ID>& vehicleIds, QList<COMMON_ID>& libIds);

public slots:
    void on_btnOK_clicked();

private:
    QListWidget* m_list = nullptr;
};

// Reads a vehicle CSV file line by line on its own thread and adds each
// vehicle to the library; the rows that fail come back with their reasons.
class VehicleImportWorker : public QObject
{
    Q_OBJECT
public:
    VehicleImportWorker(COMMON_ID libId, const QString& path);
    void Stop() { m_stop = true; }

    // One data line of the file (cells by header) into a vehicle record;
    // 0, or the code of the reason it cannot be imported.
    static int ParseRecord(const QStringList& cells, const QList<int>& columns,
                           CVehicleInfo& vehicle);
    // The columns of the template's headers in the header line; -1 missing.
    static QList<int> FindColumns(const QStringList& header);

public slots:
    void Run();

signals:
    void set_progress(int percent);
    // line 0: about the whole file; else the failed line of the file.
    void show_error_msg(int line, const QString& plate, const QString& text);
    // Added vehicles to put into the library, as copies for the GUI thread.
    void sig_Assign(QList<COMMON_ID> vehicleIds, QList<COMMON_ID> libIds);
    void finished();

private:
    COMMON_ID m_libId;
    QString m_path;
    std::atomic<bool> m_stop{false};
};

class VehicleImportDlg : public DialogEx
{
    Q_OBJECT
public:
    VehicleImportDlg(COMMON_ID libId, QWidget* parent = nullptr);
    ~VehicleImportDlg() override;

    // Starts the import of the file (the "Import" button after choosing it).
    void StartImport(const QString& path);
    bool IsRunning() const { return m_thread != nullptr; }
    QTableWidget* Failures() const { return m_failures; }
    QProgressBar* Progress() const { return m_progress; }
    QLabel* Message() const { return m_message; }

signals:
    void download_template();
    void RefreshLater(bool busy, bool refresh);
    void sig_BatchWipeIn(QList<COMMON_ID>& vehicleIds, QList<COMMON_ID>& libIds);

private:
    void OnFinished();
    void OnAssign(QList<COMMON_ID> vehicleIds, QList<COMMON_ID> libIds);
    void StopWorker();

    COMMON_ID m_libId;
    QThread* m_thread = nullptr;
    VehicleImportWorker* m_worker = nullptr;
    QTableWidget* m_failures = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_message = nullptr;
};
