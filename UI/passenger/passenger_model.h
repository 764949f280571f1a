#pragma once

#include "widgets/model_ex.h"

#include <QList>

#include <string>

// One row of the people-counting report: channel, bucket time, entered,
// left and result, as UTF-8 texts.
class CPassengerInfo
{
public:
    std::string strChnName;
    std::string strTime;
    std::string strEnter;
    std::string strLeft;
    std::string strResult;
};

// The report's table over the report's own row list, which sorting reorders
// so that an export writes the rows as shown.
class CPassengerModelEx : public ModelEx
{
    Q_OBJECT
public:
    CPassengerModelEx(TableViewEx* view, QList<CPassengerInfo>* rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private slots:
    void OnChangePos(int a, int b);

private:
    QList<CPassengerInfo>* m_rows;
};
