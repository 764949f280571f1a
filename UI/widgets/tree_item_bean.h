#pragma once

#include "skin/pinyin_manager.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The data part of one tree node, filled by the tree's owner and copied by
// value into the tree model. The pinyin keys are the model's: it drops them when
// a node is added and makes them from the name when the node's level is sorted.
class CTreeItemBean
{
public:
    CTreeItemBean() = default;
    CTreeItemBean(const CTreeItemBean& other);
    virtual ~CTreeItemBean();

    // Copies everything except the spare value, which stays the target's own.
    CTreeItemBean& operator=(const CTreeItemBean& other);

    QVariant id = QVariant(int(0)); // qlonglong for organisations, devices, channels
    QString name = QStringLiteral("");
    PinyinKeys pinyin; // sort keys of the name, one per character
    int status = 0;    // 0, 5095 and 5116 are online
    int number = 0;    // channel number; orders the children of a device
    QStringList texts; // carried for the owner; no tree operation reads it
    int kind = 26;     // TREE_NODE_TYPE_E
    int spare = 0;     // never copied by assignment
};
