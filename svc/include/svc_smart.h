#pragma once

// Smart subscriptions: a pane that shows a channel's live video asks for the
// channel's recognition results (face captures, plates, structured data) as
// events while it plays. The simulated devices keep their records either way;
// only the live events depend on a subscription.

#include "svc_export.h"

#include <QList>

enum tagSmartSubscribeInfo {
    SMART_SUBSCRIBE_FACE = 0,       // event 97
    SMART_SUBSCRIBE_VEHICLE = 1,    // event 99
    SMART_SUBSCRIBE_STRUCTURED = 3, // event 104
};

class HALVERN_SVC_EXPORT SvcSmart
{
public:
    // Subscribes one owner (a pane's handle) to a channel's results of one
    // kind; a new channel for the same owner and kind replaces the old one.
    // Non-zero when subscribed: 0 without a session, for an unknown kind or
    // a channel that is not a video channel.
    int SmartSubscribe(tagSmartSubscribeInfo kind, qint64 channel, void* owner);
    // Ends the owner's subscription of that kind; false when it had none.
    bool SmartUnsubscribe(tagSmartSubscribeInfo kind, void* owner);
    // The channels with at least one subscription of the kind, each once.
    int SmartSubscribeGetList(tagSmartSubscribeInfo kind, QList<qint64>& chnIds);
    // Ends every subscription of every kind.
    void SmartSubscribeClear();
};
