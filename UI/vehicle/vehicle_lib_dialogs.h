#pragma once

// The dialogs of the vehicle library tab: one vehicle added or edited, the
// checked vehicles assigned to further libraries, and vehicles imported from
// a vehicle CSV file on a worker thread.

#include "dialogs/dialog_ex.h"
#include "dialogs/modal_runner.h"
#include "imports/import_background.h"
#include "imports/import_dialog.h"

#include "svc_beans_vehicle_lib.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>

class CustomBaseComboBox;
class MapPicAdd;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class VehiclePlate;

class VehicleLibBatchAddDlg : public DialogEx
{
    Q_OBJECT
public:
    // mode 1 adds new vehicles to the library; 0 edits the given one.
    VehicleLibBatchAddDlg(CVehicleInfo* vehicle, int mode, COMMON_ID libId,
                          QWidget* parent = nullptr);

    // Asks for the photo file.
    ModalRunner& Modal() { return m_modal; }

    VehiclePlate* Plate() const { return m_plate; }
    CustomBaseComboBox* PlateType() const { return m_plateType; }
    CustomBaseComboBox* PlateColor() const { return m_plateColor; }
    CustomBaseComboBox* VehicleColor() const { return m_vehColor; }
    CustomBaseComboBox* VehicleType() const { return m_vehType; }
    QLabel* Photo() const { return m_photo; }
    MapPicAdd* AddTile() const { return m_addTile; }
    QPushButton* ClearPhotoButton() const { return m_clearPhoto; }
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
    QPushButton* m_clearPhoto = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_ok = nullptr;
    QLabel* m_note = nullptr;
    bool m_add = true;
    COMMON_ID m_libId = -1;
    COMMON_ID m_vehicleId = -1;
    QString m_photoName;
    QByteArray m_photoBytes;
    ModalRunner m_modal;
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

// Reads a vehicle file (CSV, or a workbook's first sheet) row by row on the
// import dialog's thread and adds each vehicle to the library; the rows that
// fail come back as records with their reasons. The stop request, the closing
// messages and the progress are the import workers' own.
class VehicleImportWorker : public ImportBackground
{
    Q_OBJECT
public:
    explicit VehicleImportWorker(COMMON_ID libId);

    // One data line of the file (cells by header) into a vehicle record;
    // empty, or the reason it cannot be imported. The record is filled as
    // far as the cells allow even when it is refused, so that the refusal
    // can show what the line held.
    static QString ParseRecord(const QStringList& cells, const QList<int>& columns,
                               CVehicleInfo& vehicle);
    // The columns of the template's headers in the header line; -1 missing.
    static QList<int> FindColumns(const QStringList& header);

    // The failed rows are listed by the dialog alone: no file of them.
    QString FailurePath(bool) const override { return QString(); }
    QString NothingAddedText() const override
    {
        return tr("No vehicle was added. The failed items say why.");
    }

signals:
    // A row that was not added: the record as read and the reason.
    void show_failed_item(const CVehicleInfo& vehicle, const QString& text);
    // Added vehicles to put into the library, as copies for the GUI thread:
    // each vehicle right after its line.
    void sig_Assign(QList<COMMON_ID> vehicleIds, QList<COMMON_ID> libIds);

protected:
    bool ImportFile(const QString& path) override;
};

// "Import Data": vehicles from a file into one library. The worker lives on
// the dialog's thread from construction to destruction and runs one import
// after another; the dialog shows the progress while one runs and lists the
// rows that failed.
class VehicleImportDlg : public ImportDialog
{
    Q_OBJECT
public:
    VehicleImportDlg(COMMON_ID libId, QWidget* parent = nullptr);
    ~VehicleImportDlg() override;

    QPushButton* DownloadButton() const { return m_btnDownload; }
    QTableWidget* Failures() const { return m_failures; }

signals:
    void sig_BatchWipeIn(QList<COMMON_ID>& vehicleIds, QList<COMMON_ID>& libIds);

public slots:
    void OnShowFailedItem(const CVehicleInfo& vehicle, const QString& text);

private:
    void OnAssign(QList<COMMON_ID> vehicleIds, QList<COMMON_ID> libIds);

    QPushButton* m_btnDownload = nullptr;
};

Q_DECLARE_METATYPE(CVehicleInfo)
