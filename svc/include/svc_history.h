#pragma once

// Play history of live channels.

#include "svc_export.h"

#include <list>

class HALVERN_SVC_EXPORT SvcHistory
{
public:
    int HisGetHistoryList(std::list<long long>& chnIds);
    int HisAddHistoryItems(std::list<long long>& chnIds);
    int HisDelHistoryItem(std::list<long long>& chnIds);
    int HisDelHistoryAllItems();
};
