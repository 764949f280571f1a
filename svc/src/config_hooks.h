#pragma once

// What the library itself reads of the numbered configuration records: the
// whole record, its secrets in clear, whoever is logged in. The facade hands
// the client less (see SvcConfig::GetSysConfig).

namespace svc {

// 0, NOT_FOUND for an unknown id, INVALID_PARAM without a record, or the
// record's read code (IO_FAILED when a stored secret does not decrypt).
int readSysConfig(int id, void* record);

} // namespace svc
