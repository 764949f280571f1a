#pragma once

// Writing the operation log. Every operation of the library that the log
// text table names writes one record: inside the operation's own transaction
// where it has one (writeOpLog), else in a transaction of its own
// (logOperation). A new record posts no event; only pruning does (event 32).

#include "svc_beans_plan.h"

#include <string>

struct sqlite3;

namespace svc {

// Operation codes (keys of the client's operation-log text table).
enum OpLogCode {
    OPLOG_LOGIN = 0,
    OPLOG_LOGIN_FAILED = 1,
    OPLOG_LOGOUT = 2,
    OPLOG_ADD_DEVICE = 3,
    OPLOG_EDIT_DEVICE = 4,
    OPLOG_DELETE_DEVICE = 5,
    OPLOG_ADD_GROUP = 6,
    OPLOG_MODIFY_GROUP = 7,
    OPLOG_DELETE_GROUP = 8,
    OPLOG_ADD_USER = 9,
    OPLOG_DELETE_USER = 10,
    OPLOG_EDIT_USER = 11,
    OPLOG_ADD_ALARM_RECORD = 19,
    OPLOG_ACK_ALARM = 20,
    OPLOG_SYSTEM_CONFIG = 40,
    OPLOG_START_PLAYBACK = 45,
    OPLOG_START_DOWNLOAD = 50,
    OPLOG_STOP_DOWNLOAD = 51,
    OPLOG_SNAPSHOT = 52,
    OPLOG_START_LOCAL_RECORD = 53,
    OPLOG_STOP_LOCAL_RECORD = 54,
    OPLOG_START_REMOTE_RECORD = 55,
    OPLOG_STOP_REMOTE_RECORD = 56,
    OPLOG_SET_REC_PLAN = 79,
    OPLOG_MODIFY_TEMPLATE = 82
};

struct OpLogEntry
{
    int type = LOG_TYPE_OPERATION;
    int module = 0;
    int result = 0;
    int operation = 0;
    std::string p1;
    std::string p2;
    std::string devName;
    // Empty: the logged-in user.
    std::string user;
};

// The name of the logged-in user; empty without a session.
std::string sessionUserName();

// Writes one record with the db of an open write transaction; false on a
// store error (the caller's transaction then rolls back).
bool writeOpLog(sqlite3* db, const OpLogEntry& entry);
// Writes one record in a transaction of its own; failures are logged only.
void logOperation(const OpLogEntry& entry);

// Logs an operation of the logged-in user on a channel's video with its
// result; the parameter names the channel (by default its name). Nothing is
// logged without a session: the program's own pictures and recordings are
// not an operator's actions.
void logVideoOperation(int operation, const std::string& channelName, int result,
                       const std::string& parameter = std::string());

// The operation-log text of a configuration record id (102 to 116), 40 for
// one without its own text.
int configLogCode(int recordId);

// Logs a change of configuration record id with its result, for a
// logged-in user; a stored retention (102) prunes at once.
void logConfigChange(int recordId, int result);

// Logs an imported configuration package ("save system configuration")
// with its result, for a logged-in user.
void logConfigImport(int result);

// Removes the records older than the retention of configuration record 102;
// posts event 32 when any went. Returns the number removed.
int pruneOpLogs();

} // namespace svc
