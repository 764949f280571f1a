#pragma once

// The "Detection Records" tab: a switch between three searches of the stored
// structured records (persons and non-motor vehicles, motor vehicles,
// faces). Each searches a time range of at most a week by channel text and
// attribute lists, pages the results as cards and opens a record's details,
// which walk the records of the page.

#include "common/service.h"

#include "svc_behaviour.h"

#include <QList>
#include <QWidget>

#include <functional>

class CommonPageControlWdt;
class CustomBaseComboBox;
class CustomDateTimeEdit;
class MixDectectionVehDetail;
class MixDetectionNoVehDetail;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class VehicleCarLogo;
class VehiclePlate;

// What the three searches share: the conditions, the time check, the quick
// ranges, paging, the card table and the details.
class MixRecordSearch : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxSpan = SVC_STRUCT_MAX_SPAN;

    // Empties the results, puts the conditions back and resets the paging
    // bar (after each login).
    void ResetQuery();

    QLineEdit* ChannelEdit() const { return m_chn; }
    CustomDateTimeEdit* StartEdit() const { return m_start; }
    CustomDateTimeEdit* EndEdit() const { return m_end; }
    CustomBaseComboBox* List(const char* name) const;
    QTableWidget* Table() const { return m_table; }
    CommonPageControlWdt* PageBar() const { return m_bar; }
    MixDetectionNoVehDetail* Detail() const { return m_detail; }
    const CAlarmQueryCond& Condition() const { return m_cond; }
    int DetailIndex() const { return m_index; }
    virtual int RecordCount() const = 0;

public slots:
    void on_btnToday_clicked();
    void on_btnLast3Days_clicked();
    void on_btnLast7Days_clicked();
    void on_queryBtn_clicked();
    void on_resetBtn_clicked();
    void ItemDoubleClicked(int row, int column);
    void OnNextClicked();
    void OnLastClicked();
    void PageSearch(uint start, uint count);

protected:
    // An attribute list: its form name, caption, condition code, texts and codes.
    struct ListSpec
    {
        const char* name;
        QString caption;
        int condCode;
        QString (*text)(int);
        int lastCode;
    };

    MixRecordSearch(const char* objectName, int cardsPerRow, QSize detailSize,
                    bool resizeBeforeShow, QWidget* parent);
    // Builds the conditions: row 0 holds channel and time, then the lists at
    // (row, pair) in the order their items are sent. Extra widgets (plate,
    // make) take the cells the page gives them.
    void BuildForm(const QList<QPair<QPoint, ListSpec>>& lists,
                   const QList<QPair<QPoint, QPair<QString, QWidget*>>>& extra, bool buttonsOwnRow);
    void AddListItems(CAlarmQueryCond& cond) const;
    void AddTimeItems(CAlarmQueryCond& cond) const;
    static void AddItem(CAlarmQueryCond& cond, int code, int op, const std::string& value);

    virtual void BuildCondition(CAlarmQueryCond& cond) const = 0;
    virtual int Query(const CAlarmQueryCond& cond, int& total) = 0;
    virtual QWidget* MakeCard(int index, QWidget* table) const = 0;
    virtual void FillDetail(int index, bool hasNext, bool hasPrevious) = 0;
    virtual void ClearRecords() = 0;
    virtual void ResetExtra() {}

    MixDetectionNoVehDetail* m_detail = nullptr;

private:
    void ResetCondition();
    void QuickRange(QPushButton* pressed, int daysBack);
    bool CheckTime(qint64 start, qint64 end);
    bool SearchRecord(int& total);
    void FillTable();
    void ShowDetail();

    int m_perRow;
    QSize m_detailSize;
    bool m_resizeBeforeShow;
    QLineEdit* m_chn = nullptr;
    CustomDateTimeEdit* m_start = nullptr;
    CustomDateTimeEdit* m_end = nullptr;
    QList<QPushButton*> m_quick;
    QList<QPair<CustomBaseComboBox*, int>> m_lists; // in the order items are sent
    QGridLayout* m_grid = nullptr;
    QTableWidget* m_table = nullptr;
    CommonPageControlWdt* m_bar = nullptr;
    CAlarmQueryCond m_cond;
    bool m_searched = false;
    int m_index = 0;
};

// A search of one kind of record: the page of them its last query found,
// from the library's search of that kind.
template<typename Record> class MixRecordSearchOf : public MixRecordSearch
{
public:
    int RecordCount() const override { return m_records.size(); }
    const QList<Record>& Records() const { return m_records; }

protected:
    using Fetch = int (SvcBehaviour::*)(const CAlarmQueryCond&, int&, QList<Record>&);

    MixRecordSearchOf(Fetch fetch, const char* objectName, int cardsPerRow, QSize detailSize,
                      bool resizeBeforeShow, QWidget* parent)
        : MixRecordSearch(objectName, cardsPerRow, detailSize, resizeBeforeShow, parent)
        , m_fetch(fetch)
    {}

    // A failed query keeps the page shown before it.
    int Query(const CAlarmQueryCond& cond, int& total) override
    {
        QList<Record> records;
        const int rc = (svc()->*m_fetch)(cond, total, records);
        if (rc == 0)
            m_records = records;
        return rc;
    }
    void ClearRecords() override { m_records.clear(); }

    QList<Record> m_records;

private:
    Fetch m_fetch;
};

class MixDetectionFace : public MixRecordSearchOf<CStructFaceRecordLogInfo>
{
    Q_OBJECT
public:
    explicit MixDetectionFace(QWidget* parent = nullptr);

protected:
    void BuildCondition(CAlarmQueryCond& cond) const override;
    QWidget* MakeCard(int index, QWidget* table) const override;
    void FillDetail(int index, bool hasNext, bool hasPrevious) override;
};

class MixDetectionPerson : public MixRecordSearchOf<CStructNoMotorVheicleRecordLogInfo>
{
    Q_OBJECT
public:
    explicit MixDetectionPerson(QWidget* parent = nullptr);

protected:
    void BuildCondition(CAlarmQueryCond& cond) const override;
    QWidget* MakeCard(int index, QWidget* table) const override;
    void FillDetail(int index, bool hasNext, bool hasPrevious) override;
};

class MixDetectionVehicle : public MixRecordSearchOf<CStructVehicleRecordLogInfo>
{
    Q_OBJECT
public:
    explicit MixDetectionVehicle(QWidget* parent = nullptr);
    VehiclePlate* Plate() const { return m_plate; }
    VehicleCarLogo* Brand() const { return m_brand; }
    MixDectectionVehDetail* SidePanel() const { return m_side; }

public slots:
    void GetLogRecord(uint start, uint count, bool);

protected:
    void BuildCondition(CAlarmQueryCond& cond) const override;
    int Query(const CAlarmQueryCond& cond, int& total) override;
    QWidget* MakeCard(int index, QWidget* table) const override;
    void FillDetail(int index, bool hasNext, bool hasPrevious) override;
    void ClearRecords() override;
    void ResetExtra() override;

private:
    MixDectectionVehDetail* m_side = nullptr;
    VehiclePlate* m_plate = nullptr;
    VehicleCarLogo* m_brand = nullptr;
};

// The header "Search Object" with Person, Vehicle and Face over the three searches.
class MixDetectionVideoStructForm : public QWidget
{
    Q_OBJECT
public:
    explicit MixDetectionVideoStructForm(QWidget* parent = nullptr);

    void ResetQuery();

    QStackedWidget* Stack() const { return m_stack; }
    QPushButton* PersonButton() const { return m_person; }
    QPushButton* VehicleButton() const { return m_vehicle; }
    QPushButton* FaceButton() const { return m_face; }
    MixDetectionVehicle* VehicleSearch() const;
    MixDetectionPerson* PersonSearch() const;
    MixDetectionFace* FaceSearch() const;

public slots:
    void on_btnPerson_clicked();
    void on_btnVehicle_clicked();
    void on_btnFace_clicked();

private:
    void Mark(QPushButton* button, int page);

    QStackedWidget* m_stack = nullptr;
    QPushButton* m_person = nullptr;
    QPushButton* m_vehicle = nullptr;
    QPushButton* m_face = nullptr;
};
