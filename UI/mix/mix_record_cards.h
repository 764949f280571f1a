#pragma once

// The cards of the stored structured records in the result tables of the
// three record searches: a face with its person, a person or non-motor
// vehicle with its first rider, a motor vehicle. Each shows what its record
// carries; nothing is fetched.

#include "svc_behaviour.h"

#include <QWidget>

class QLabel;

// A card: a white frame holding pictures and caption/value rows.
class MixRecordCard : public QWidget
{
    Q_OBJECT
public:
    explicit MixRecordCard(QWidget* parent);

    // The value shown beside a caption, by the value label's form name.
    QString Value(const char* name) const;
    QLabel* Picture(const char* name) const;

protected:
    QLabel* AddRow(class QGridLayout* grid, int row, const QString& caption, const char* valueName,
                   const char* valueStyle = "OptionValueLabel");
    QLabel* NamedLabel(const char* name);
    void SetValue(const char* name, const QString& text);

    class QFrame* m_frame = nullptr;
};

class MixDetectionFaceWig : public MixRecordCard
{
    Q_OBJECT
public:
    explicit MixDetectionFaceWig(QWidget* parent = nullptr);
    void SetData(const CStructFaceRecordLogInfo& record);
};

class MixDetectionPersonWig : public MixRecordCard
{
    Q_OBJECT
public:
    explicit MixDetectionPersonWig(QWidget* parent = nullptr);
    void SetData(const CStructNoMotorVheicleRecordLogInfo& record);
};

class MixDetectionVehicleWig : public MixRecordCard
{
    Q_OBJECT
public:
    explicit MixDetectionVehicleWig(QWidget* parent = nullptr);
    void SetData(const CStructVehicleRecordLogInfo& record);
};
