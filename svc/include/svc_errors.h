#pragma once

// Result codes the library returns (0 = success). Texts for them live in the
// client's error-code table; these names only keep the library honest.
namespace SvcErr {
enum : int {
    OK = 0,
    FAILED = 1,
    INVALID_PARAM = 2,
    SYSTEM_FAILED = 3,
    NOT_SUPPORTED = 4,
    IO_FAILED = 6,
    NAME_EXISTS = 7,
    NOT_FOUND = 8,
    TIMEOUT = 9,
    ONE_USER_PER_PROCESS = 12,
    RANGE_EXCEEDED = 14,
    // A search that found nothing, as some devices answer it.
    NO_RESULT = 20,
    DB_CONNECT_FAILED = 1000,
    // Another running library holds the data folder: its store cannot be had.
    DATA_FOLDER_IN_USE = DB_CONNECT_FAILED,
    DB_OPERATION_FAILED = 1001,
    DB_EXCEPTION = 1003,
    // Another device holds the address asked for.
    ADDRESS_CONFLICT = 2010,
    DEVICE_OFFLINE = 2019,
    NO_MATCH = 2056,
    // A face or vehicle library that takes no more members.
    LIBRARY_FULL = 2102,
    IMAGE_TOO_LARGE = 2097,
    NAME_EMPTY = 2139,
    NAME_TOO_LONG = 2140,
    NO_PERMISSION = 2025,
    SERVER_UNREACHABLE = 2034,
    // Cloud registration: the code names no device; the device has an account.
    NO_SUCH_REG_CODE = 2036,
    ALREADY_REGISTERED = 2037,
    SHARE_WITH_SELF = 2051,
    USER_LOCKED_ADMIN = 2059,
    USER_LOCKED = 2064,
    CLIENT_VERSION_LOW = 2065,
    STANDBY_SERVER = 2129,
    // A live stream dropped; the pane plays again by itself.
    STREAM_RESUMING = 2167,
    OPERATION_FAILED = 5000,
    // A device that offers no video stream (no profile with a video encoder).
    NO_STREAM = 5004,
    // A patrol route that was deleted meanwhile.
    ROUTE_NOT_FOUND = 5040,
    NETWORK_ERROR = 5042,
    USER_NOT_FOUND = 5012,
    IMAGE_OPEN_FAILED = 5028,
    WRONG_PASSWORD = 5013,
    ALREADY_LOGGED_IN = 5043,
    ONLINE = 5095,
    ONLINE_SUBSCRIBED = 5116,
    // An HTTP server answers at the address, but not as an ONVIF device.
    NOT_ONVIF = 5118,
    // The device asks for Basic authentication on a connection without TLS
    // and its record does not allow the password to cross readable.
    BASIC_AUTH_REFUSED = 5119,
    // The device restarts at the operator's request and has not answered
    // since.
    DEVICE_RESTARTING = 5120,
    // Another device is already at the address and port.
    DEVICE_EXISTS = 11602
};
}
