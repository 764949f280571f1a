#pragma once

// The rows of the playback right panel's lists of a channel's records (the
// locks, the pictures): a row per channel, open and found by its name's
// pinyin, over a row per record whose id is the record's address in the
// list's map, by which the list finds the record of a clicked row again.

#include "widgets/treemodel.h"

#include "svc_types.h"

#include <QVariant>

// The channel's row added at the top of the model; null when the channel
// cannot be read (its records are then not listed).
TreeItem* AddPlaybackChannelRow(TreeModel* model, CHN_ID channel);

// Makes row the record's row: its id the record's address; its name and
// pictures are the list's to give.
template<typename Record> void SetPlaybackRecordRow(TreeItem& row, Record& record)
{
    row.bean.id = QVariant(qulonglong(reinterpret_cast<quintptr>(&record)));
    row.bean.kind = TREE_NODE_NONE;
}
