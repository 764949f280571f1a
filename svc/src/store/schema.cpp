/*
 * Holds the SQL history of the service's database as numbered steps; applyMigrations runs those
 * above a given version in table order and stamps each step's number into user_version once it is
 * done. headerSchemaVersion reads that same number from a file's raw bytes, without opening a
 * database. sparseImage packs a file by leaving out long stretches of zeros, and sparseImageHead
 * and expandSparseImage turn such an image back into a prefix or into the whole file, both walking
 * it with forEachRun, which checks its form. A second table tells the version that brought each
 * table. Apart from constants, calls share no state.
 */
#include "store/schema.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace svc {

// Versions must ascend but may skip numbers (24, 26, 28). A database past a step never runs it
// again, so a change to the schema goes into a new step at the end, not into an old one. A NOT
// NULL column added by ALTER TABLE needs a default for the rows already there. Counter tables are
// emptied and filled from their source before their triggers take over, so that nothing counts
// twice. Days are rounded down: time -1 gives (-1 - 86399) / 86400 = -1, where plain division
// would give day 0.
const Migration kMigrations[] = {
    {1, R"SQL(
CREATE TABLE IF NOT EXISTS config (
    id INTEGER PRIMARY KEY,
    data TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS users (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE,
    pwhash TEXT NOT NULL,
    level INTEGER NOT NULL DEFAULT 2,
    menu_rights TEXT NOT NULL DEFAULT '',
    scoped_rights TEXT NOT NULL DEFAULT '{}',
    enabled INTEGER NOT NULL DEFAULT 1,
    remarks TEXT NOT NULL DEFAULT '',
    failed_attempts INTEGER NOT NULL DEFAULT 0,
    locked_until INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS orgs (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    parent_id INTEGER NOT NULL DEFAULT 0,
    type INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL,
    text2 TEXT NOT NULL DEFAULT '',
    sort INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS devices (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    org_id INTEGER NOT NULL DEFAULT 0,
    dev_class INTEGER NOT NULL DEFAULT 0,
    kind INTEGER NOT NULL DEFAULT 2,
    name TEXT NOT NULL,
    address TEXT NOT NULL DEFAULT '',
    port INTEGER NOT NULL DEFAULT 0,
    user TEXT NOT NULL DEFAULT '',
    password_enc TEXT NOT NULL DEFAULT '',
    status INTEGER NOT NULL DEFAULT 5012,
    model TEXT NOT NULL DEFAULT '',
    version TEXT NOT NULL DEFAULT '',
    code TEXT NOT NULL DEFAULT '',
    reg_code TEXT NOT NULL DEFAULT '',
    capability INTEGER NOT NULL DEFAULT 0,
    channel_count INTEGER NOT NULL DEFAULT 0,
    parent_id INTEGER NOT NULL DEFAULT 0,
    extra TEXT NOT NULL DEFAULT '{}'
);
CREATE TABLE IF NOT EXISTS channels (
    id INTEGER PRIMARY KEY,
    device_id INTEGER NOT NULL,
    slot INTEGER NOT NULL,
    type INTEGER NOT NULL DEFAULT 0,
    number INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL,
    state INTEGER NOT NULL DEFAULT 5012,
    ability INTEGER NOT NULL DEFAULT 0,
    streams TEXT NOT NULL DEFAULT '0,1',
    extra TEXT NOT NULL DEFAULT '{}'
);
CREATE INDEX IF NOT EXISTS channels_by_device ON channels(device_id);
CREATE TABLE IF NOT EXISTS org_channels (
    org_id INTEGER NOT NULL,
    chn_id INTEGER NOT NULL,
    sort INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (org_id, chn_id)
);
CREATE TABLE IF NOT EXISTS device_groups (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS group_cameras (
    group_id INTEGER NOT NULL,
    key INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '',
    value INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (group_id, key)
);
CREATE TABLE IF NOT EXISTS play_history (
    pos INTEGER PRIMARY KEY AUTOINCREMENT,
    chn_id INTEGER NOT NULL
);
)SQL"},
    {2, R"SQL(
ALTER TABLE devices ADD COLUMN time_zone INTEGER NOT NULL DEFAULT 12;
ALTER TABLE devices ADD COLUMN dst INTEGER NOT NULL DEFAULT 0;
ALTER TABLE devices ADD COLUMN dst_offset INTEGER NOT NULL DEFAULT 0;
ALTER TABLE devices ADD COLUMN clock_offset INTEGER NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS devices_by_org ON devices(org_id);
CREATE INDEX IF NOT EXISTS devices_by_address ON devices(address, port);
CREATE INDEX IF NOT EXISTS orgs_by_parent ON orgs(parent_id);
CREATE INDEX IF NOT EXISTS org_channels_by_chn ON org_channels(chn_id);
CREATE INDEX IF NOT EXISTS play_history_by_chn ON play_history(chn_id);
)SQL"},
    {3, R"SQL(
CREATE TABLE IF NOT EXISTS ptz_presets (
    chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,
    number INTEGER NOT NULL,
    name TEXT NOT NULL,
    PRIMARY KEY (chn_id, number)
);
)SQL"},
    {4, R"SQL(
CREATE TABLE IF NOT EXISTS alarms (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    type INTEGER NOT NULL,
    sub_type INTEGER NOT NULL DEFAULT 0,
    level INTEGER NOT NULL DEFAULT 0,
    source_id INTEGER NOT NULL,
    device_id INTEGER NOT NULL,
    alarm_time INTEGER NOT NULL,
    device_time INTEGER NOT NULL,
    source_name TEXT NOT NULL DEFAULT '',
    source_detail TEXT NOT NULL DEFAULT '',
    acknowledged INTEGER NOT NULL DEFAULT 0,
    ack_user TEXT NOT NULL DEFAULT '',
    ack_time TEXT NOT NULL DEFAULT '',
    ack_remark TEXT NOT NULL DEFAULT '',
    has_picture INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS alarms_by_time ON alarms(alarm_time);
CREATE INDEX IF NOT EXISTS alarms_by_device ON alarms(device_id);
-- Alarm ids start above 32 bits, so that a client narrowing an id fails at
-- once instead of after years of alarms.
INSERT INTO sqlite_sequence(name, seq)
    SELECT 'alarms', 4294967296
    WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'alarms');
)SQL"},
    {5, R"SQL(
CREATE TABLE IF NOT EXISTS face_libs (
    id INTEGER PRIMARY KEY,
    device_id INTEGER NOT NULL,
    name TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS face_libs_by_device ON face_libs(device_id);
CREATE TABLE IF NOT EXISTS face_persons (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    number TEXT NOT NULL DEFAULT '',
    name TEXT NOT NULL DEFAULT '',
    gender INTEGER NOT NULL DEFAULT 0,
    birth TEXT NOT NULL DEFAULT '',
    nationality TEXT NOT NULL DEFAULT '',
    province TEXT NOT NULL DEFAULT '',
    city TEXT NOT NULL DEFAULT '',
    id_type INTEGER NOT NULL DEFAULT 0,
    id_no TEXT NOT NULL DEFAULT '',
    ic_no TEXT NOT NULL DEFAULT '',
    picture_path TEXT NOT NULL DEFAULT '',
    picture BLOB,
    remarks TEXT NOT NULL DEFAULT '',
    attributes TEXT NOT NULL DEFAULT '{}'
);
-- Person ids start above 32 bits, like alarm ids.
INSERT INTO sqlite_sequence(name, seq)
    SELECT 'face_persons', 4294967296
    WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'face_persons');
CREATE TABLE IF NOT EXISTS face_lib_members (
    lib_id INTEGER NOT NULL REFERENCES face_libs(id) ON DELETE CASCADE,
    person_id INTEGER NOT NULL REFERENCES face_persons(id) ON DELETE CASCADE,
    PRIMARY KEY (lib_id, person_id)
);
CREATE INDEX IF NOT EXISTS face_lib_members_by_person ON face_lib_members(person_id);
CREATE TABLE IF NOT EXISTS face_custom_props (
    id INTEGER PRIMARY KEY,
    enabled INTEGER NOT NULL DEFAULT 1,
    name TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS face_smart_status (
    device_id INTEGER PRIMARY KEY,
    functions TEXT NOT NULL DEFAULT '0',
    states TEXT NOT NULL DEFAULT '1'
);
CREATE TABLE IF NOT EXISTS face_tasks (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    chn_id INTEGER NOT NULL,
    status INTEGER NOT NULL DEFAULT 0,
    lib_id INTEGER NOT NULL DEFAULT -1,
    monitor_type INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL DEFAULT '',
    remarks TEXT NOT NULL DEFAULT '',
    threshold INTEGER NOT NULL DEFAULT 0,
    start_sec INTEGER NOT NULL DEFAULT 0,
    end_sec INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS face_tasks_by_lib ON face_tasks(lib_id);
CREATE TABLE IF NOT EXISTS face_task_libs (
    task_id INTEGER NOT NULL REFERENCES face_tasks(id) ON DELETE CASCADE,
    lib_id INTEGER NOT NULL,
    PRIMARY KEY (task_id, lib_id)
);
CREATE INDEX IF NOT EXISTS face_task_libs_by_lib ON face_task_libs(lib_id);
)SQL"},
    {6, R"SQL(
CREATE TABLE IF NOT EXISTS access_libs (
    seq INTEGER PRIMARY KEY AUTOINCREMENT,
    id INTEGER UNIQUE,
    device_id INTEGER NOT NULL REFERENCES devices(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    type INTEGER NOT NULL DEFAULT 3
);
CREATE INDEX IF NOT EXISTS access_libs_by_device ON access_libs(device_id);
CREATE TABLE IF NOT EXISTS access_persons (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    lib_id INTEGER NOT NULL REFERENCES access_libs(id) ON DELETE CASCADE,
    number TEXT NOT NULL,
    name TEXT NOT NULL,
    id_type INTEGER NOT NULL DEFAULT 0,
    id_no TEXT NOT NULL DEFAULT '',
    ic_no TEXT NOT NULL DEFAULT '',
    remarks TEXT NOT NULL DEFAULT '',
    pic_name TEXT NOT NULL DEFAULT '',
    pic BLOB,
    pic_id TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS access_persons_by_lib ON access_persons(lib_id);
)SQL"},
    {7, R"SQL(
-- Favourites folders belong to one account each; 0 keeps those made without
-- a session, which is where the folders of earlier versions stay.
ALTER TABLE orgs ADD COLUMN owner INTEGER NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS orgs_by_owner ON orgs(type, owner);
)SQL"},
    {8, R"SQL(
-- Recording schedules per channel and the schedule templates, each plan as
-- one JSON document.
CREATE TABLE IF NOT EXISTS rec_plans (
    chn_id INTEGER PRIMARY KEY,
    enabled INTEGER NOT NULL DEFAULT 0,
    capacity_flag INTEGER NOT NULL DEFAULT 0,
    holiday_flag INTEGER NOT NULL DEFAULT 1,
    store_src TEXT NOT NULL DEFAULT '',
    plan TEXT NOT NULL,
    stored_at INTEGER NOT NULL DEFAULT 0,
    read_only INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS plan_templates (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL DEFAULT '',
    plan TEXT NOT NULL
);
-- The operation log; times are UTC "yyyy-MM-dd hh:mm:ss".
CREATE TABLE IF NOT EXISTS oplog (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    type INTEGER NOT NULL,
    module INTEGER NOT NULL,
    result INTEGER NOT NULL DEFAULT 0,
    time TEXT NOT NULL,
    user TEXT NOT NULL DEFAULT '',
    operation INTEGER NOT NULL,
    p1 TEXT NOT NULL DEFAULT '',
    p2 TEXT NOT NULL DEFAULT '',
    devname TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS oplog_by_time ON oplog(time);
CREATE INDEX IF NOT EXISTS oplog_by_user ON oplog(user);
-- Video channels carry a recording schedule.
UPDATE channels SET ability = ability | 4096 WHERE type = 0 AND (ability & 1) != 0;
)SQL"},
    {9, R"SQL(
-- Where an alarm came from: 0 a device or channel, 1 the server itself.
ALTER TABLE alarms ADD COLUMN origin INTEGER NOT NULL DEFAULT 0;
CREATE INDEX IF NOT EXISTS alarms_by_origin ON alarms(origin, alarm_time);
-- The state of each alarm output that has been triggered or cleared; an
-- output without a row is cleared.
CREATE TABLE IF NOT EXISTS alarm_outputs (
    chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,
    state INTEGER NOT NULL DEFAULT 1
);
)SQL"},
    {10, R"SQL(
-- Saved views (kind 0 the five default views, 1 those the operators saved);
-- the resources of a view's windows as one JSON array.
CREATE TABLE IF NOT EXISTS views (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    layout INTEGER NOT NULL DEFAULT 3,
    name TEXT NOT NULL DEFAULT '',
    kind INTEGER NOT NULL DEFAULT 1,
    remarks TEXT NOT NULL DEFAULT '',
    resources BLOB
);
INSERT OR IGNORE INTO views(id, layout, name, kind) VALUES
    (1, 0, '', 0), (2, 3, '', 0), (3, 11, '', 0), (4, 15, '', 0), (5, 17, '', 0);
-- Sequence resources: channels shown in turn in one window; items as JSON.
CREATE TABLE IF NOT EXISTS patrols (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    enabled INTEGER NOT NULL DEFAULT 1,
    interval INTEGER NOT NULL DEFAULT 20,
    name TEXT NOT NULL,
    remarks TEXT NOT NULL DEFAULT '',
    items BLOB
);
-- The eight custom layouts, ids 22 to 29; window_count 0 is a free one.
CREATE TABLE IF NOT EXISTS custom_layouts (
    id INTEGER PRIMARY KEY,
    rows INTEGER NOT NULL DEFAULT 0,
    cols INTEGER NOT NULL DEFAULT 0,
    window_count INTEGER NOT NULL DEFAULT 0,
    cells TEXT NOT NULL DEFAULT ''
);
INSERT OR IGNORE INTO custom_layouts(id) VALUES (22), (23), (24), (25), (26), (27), (28), (29);
-- The layout and view each live screen showed last.
CREATE TABLE IF NOT EXISTS screen_states (
    screen INTEGER PRIMARY KEY,
    layout INTEGER NOT NULL,
    view_id INTEGER NOT NULL DEFAULT -1
);
)SQL"},
    {11, R"SQL(
-- Alarm linkage per (device, alarm type, alarm input name): the head with the
-- mail switch, and one row per linked device or camera with its actions.
CREATE TABLE IF NOT EXISTS alarm_links (
    target_id INTEGER NOT NULL,
    alarm_type INTEGER NOT NULL,
    input_name TEXT NOT NULL DEFAULT '',
    send_mail INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (target_id, alarm_type, input_name)
);
CREATE TABLE IF NOT EXISTS alarm_link_items (
    target_id INTEGER NOT NULL,
    alarm_type INTEGER NOT NULL,
    input_name TEXT NOT NULL DEFAULT '',
    linked_id INTEGER NOT NULL,
    to_wall INTEGER NOT NULL DEFAULT 0,
    preset INTEGER NOT NULL DEFAULT -1,
    live_seconds INTEGER NOT NULL DEFAULT -1,
    output INTEGER NOT NULL DEFAULT -1,
    preset_name TEXT NOT NULL DEFAULT '',
    output_name TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (target_id, alarm_type, input_name, linked_id)
);
-- Settings of the alarm inputs of devices, by input number.
CREATE TABLE IF NOT EXISTS alarm_inputs (
    device_id INTEGER NOT NULL REFERENCES devices(id) ON DELETE CASCADE,
    number INTEGER NOT NULL,
    enable INTEGER NOT NULL DEFAULT 1,
    reserved INTEGER NOT NULL DEFAULT 0,
    status INTEGER NOT NULL DEFAULT 1,
    alarm_name TEXT NOT NULL DEFAULT '',
    alarm_id TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (device_id, number)
);
)SQL"},
    {12, R"SQL(
-- The simulated cloud: devices registered to cloud accounts (site_id is the
-- site device of one under local management, 0 for none), the sharings
-- between accounts, and what of simulator.ini has been taken in once, so that
-- a deleted device or a cancelled sharing does not come back.
CREATE TABLE IF NOT EXISTS cloud_devices (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    serial TEXT NOT NULL UNIQUE,
    owner TEXT NOT NULL,
    name TEXT NOT NULL,
    alias TEXT NOT NULL DEFAULT '',
    online INTEGER NOT NULL DEFAULT 1,
    kind INTEGER NOT NULL DEFAULT 36867,
    channels INTEGER NOT NULL DEFAULT 1,
    model TEXT NOT NULL DEFAULT '',
    address TEXT NOT NULL DEFAULT '',
    reg_code TEXT NOT NULL UNIQUE,
    permissions TEXT NOT NULL DEFAULT '',
    site_id INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS cloud_shares (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    device INTEGER NOT NULL REFERENCES cloud_devices(id) ON DELETE CASCADE,
    to_user TEXT NOT NULL,
    permission TEXT NOT NULL DEFAULT '',
    valid_until INTEGER NOT NULL,
    remarks TEXT NOT NULL DEFAULT '',
    UNIQUE (device, to_user)
);
CREATE TABLE IF NOT EXISTS cloud_seeded (
    item TEXT PRIMARY KEY
);
)SQL"},
    {13, R"SQL(
-- Tags and locked spans users put on a channel's recordings (device
-- seconds), and the snapshots panes took (local seconds).
CREATE TABLE IF NOT EXISTS record_tags (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,
    src INTEGER NOT NULL,
    time INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '',
    text TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS record_tags_by_time ON record_tags(chn_id, src, time);
CREATE TABLE IF NOT EXISTS record_locks (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,
    src INTEGER NOT NULL,
    begin_time INTEGER NOT NULL,
    end_time INTEGER NOT NULL,
    remarks TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS record_locks_by_time ON record_locks(chn_id, src, begin_time);
CREATE TABLE IF NOT EXISTS pane_snapshots (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,
    time INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '',
    path TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS pane_snapshots_by_time ON pane_snapshots(chn_id, time);
)SQL"},
    {14, R"SQL(
ALTER TABLE ptz_presets ADD COLUMN pan INTEGER NOT NULL DEFAULT 0;
ALTER TABLE ptz_presets ADD COLUMN tilt INTEGER NOT NULL DEFAULT 0;
ALTER TABLE ptz_presets ADD COLUMN zoom INTEGER NOT NULL DEFAULT 100;
CREATE TABLE IF NOT EXISTS ptz_cruises (
    chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,
    number INTEGER NOT NULL,
    name TEXT NOT NULL,
    points TEXT NOT NULL,
    PRIMARY KEY (chn_id, number)
);
CREATE TABLE IF NOT EXISTS ptz_tracks (
    chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    commands TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS ptz_guards (
    chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,
    enable INTEGER NOT NULL,
    mode INTEGER NOT NULL,
    target INTEGER NOT NULL,
    idle INTEGER NOT NULL
);
)SQL"},
    {15, R"SQL(
CREATE TABLE IF NOT EXISTS channel_config (
    chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,
    kind INTEGER NOT NULL,
    data BLOB NOT NULL,
    PRIMARY KEY (chn_id, kind)
);
)SQL"},
    {16, R"SQL(
-- Partitions (kind non-zero) and zones (kind 0) of the alarm control panels,
-- each a channel of type 7, with their state: armed 0, disarmed 1, bypassed
-- 2, unbypassed 3.
CREATE TABLE IF NOT EXISTS alarm_points (
    chn_id INTEGER PRIMARY KEY REFERENCES channels(id) ON DELETE CASCADE,
    kind INTEGER NOT NULL DEFAULT 0,
    state INTEGER NOT NULL DEFAULT -1
);
-- Alarm plans and their rules, one per alarm source, with the rule's action
-- lists as one JSON object.
CREATE TABLE IF NOT EXISTS alarm_plans (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL UNIQUE,
    template_id INTEGER NOT NULL,
    enabled INTEGER NOT NULL DEFAULT 1,
    sound_enabled INTEGER NOT NULL DEFAULT 0,
    sound_text TEXT NOT NULL DEFAULT '',
    remarks TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS alarm_plan_rules (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    plan_id INTEGER NOT NULL REFERENCES alarm_plans(id) ON DELETE CASCADE,
    seq INTEGER NOT NULL,
    alarm_type INTEGER NOT NULL,
    sub_type INTEGER NOT NULL,
    source_id INTEGER NOT NULL,
    actions TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS alarm_plan_rules_by_plan ON alarm_plan_rules(plan_id, seq);
CREATE INDEX IF NOT EXISTS alarm_plan_rules_by_source ON alarm_plan_rules(source_id, alarm_type);
)SQL"},
    {17, R"SQL(
-- View plans: a timed sequence of saved views played on a live screen. The
-- interval part keeps its view ids, the 24-hour part its entries (view id and
-- start time), each as a JSON array.
CREATE TABLE IF NOT EXISTS view_plans (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    number INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL,
    remarks TEXT NOT NULL DEFAULT '',
    select_mode INTEGER NOT NULL DEFAULT 0,
    interval INTEGER NOT NULL DEFAULT 30,
    timer_items TEXT NOT NULL DEFAULT '[]',
    time_table TEXT NOT NULL DEFAULT '[]'
);
)SQL"},
    {18, R"SQL(
-- Video walls of the site's decoders with their current scene (JSON), and
-- the alarm-to-video-wall tasks: a named scene of one wall (JSON windows and
-- panes). A task outlives its wall, so that a plan naming it stays readable.
CREATE TABLE IF NOT EXISTS video_walls (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    sim_no INTEGER UNIQUE,
    kind INTEGER NOT NULL DEFAULT 0,
    dev_id INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL,
    cols INTEGER NOT NULL,
    rows INTEGER NOT NULL,
    video_fmt INTEGER NOT NULL DEFAULT 27,
    usable INTEGER NOT NULL DEFAULT 1,
    free_wnd INTEGER NOT NULL DEFAULT 0,
    scene TEXT NOT NULL DEFAULT '{}'
);
CREATE TABLE IF NOT EXISTS wall_tasks (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    wall_id INTEGER NOT NULL,
    name TEXT NOT NULL,
    remarks TEXT NOT NULL DEFAULT '',
    scene TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS wall_tasks_by_wall ON wall_tasks(wall_id);
)SQL"},
    {19, R"SQL(
CREATE TABLE IF NOT EXISTS central_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,
    begin INTEGER NOT NULL,
    end INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS central_records_by_time ON central_records(chn_id, begin);
)SQL"},
    {20, R"SQL(
-- The log page's type and module filters over a time range are counted and
-- read from an index, not from a scan of the whole log.
CREATE INDEX IF NOT EXISTS oplog_by_type ON oplog(type, module, time);
)SQL"},
    {21, R"SQL(
-- Files written under a temporary name until whole, and the cached recorded
-- minutes with the size and digest they had when made.
CREATE TABLE IF NOT EXISTS unfinished_files (
    path TEXT PRIMARY KEY,
    final_path TEXT NOT NULL,
    kind INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS record_cache (
    name TEXT PRIMARY KEY,
    size INTEGER NOT NULL,
    digest TEXT NOT NULL
);
)SQL"},
    {22, R"SQL(
-- Walls carry a number, LED pixel sizes and the decoder output bound to each
-- screen (an output drives one screen only), and the power settings of
-- their screens; both go with their wall.
ALTER TABLE video_walls ADD COLUMN wall_no INTEGER NOT NULL DEFAULT 0;
ALTER TABLE video_walls ADD COLUMN small_pitch INTEGER NOT NULL DEFAULT 0;
ALTER TABLE video_walls ADD COLUMN led_width INTEGER NOT NULL DEFAULT 0;
ALTER TABLE video_walls ADD COLUMN led_height INTEGER NOT NULL DEFAULT 0;
ALTER TABLE video_walls ADD COLUMN spec_led_width INTEGER NOT NULL DEFAULT 0;
ALTER TABLE video_walls ADD COLUMN spec_led_height INTEGER NOT NULL DEFAULT 0;
CREATE TABLE IF NOT EXISTS wall_binds (
    wall_id INTEGER NOT NULL REFERENCES video_walls(id) ON DELETE CASCADE,
    screen INTEGER NOT NULL,
    chn_id INTEGER NOT NULL UNIQUE,
    video_fmt INTEGER NOT NULL DEFAULT 27,
    PRIMARY KEY (wall_id, screen)
);
CREATE TABLE IF NOT EXISTS wall_power (
    wall_id INTEGER PRIMARY KEY REFERENCES video_walls(id) ON DELETE CASCADE,
    protocol INTEGER NOT NULL DEFAULT 0,
    com_port INTEGER NOT NULL DEFAULT 0,
    on_enable INTEGER NOT NULL DEFAULT 0,
    off_enable INTEGER NOT NULL DEFAULT 0,
    on_time TEXT NOT NULL DEFAULT '00:00:00',
    off_time TEXT NOT NULL DEFAULT '00:00:00',
    power_on INTEGER NOT NULL DEFAULT 1
);
)SQL"},
    {23, R"SQL(
-- The e-map: maps, hot zones and hot spots in one tree (a map is the zone
-- that opens it; top-level maps have parent 0), each map's last view and
-- layer, each spot's last alarm clear (the newest alarm id then), and the
-- pictures the maps show.
CREATE TABLE IF NOT EXISTS emap_pictures (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    file_name TEXT NOT NULL DEFAULT '',
    path TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS emap_elements (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    parent_id INTEGER NOT NULL,
    name TEXT NOT NULL,
    kind INTEGER NOT NULL,
    link_id INTEGER NOT NULL,
    x INTEGER NOT NULL DEFAULT 0,
    y INTEGER NOT NULL DEFAULT 0,
    colour INTEGER NOT NULL DEFAULT 0,
    cloud INTEGER NOT NULL DEFAULT 0,
    text1 TEXT NOT NULL DEFAULT '',
    text2 TEXT NOT NULL DEFAULT '',
    chn_type INTEGER NOT NULL DEFAULT 14,
    layer INTEGER NOT NULL DEFAULT 0,
    view_h INTEGER NOT NULL DEFAULT 0,
    view_v INTEGER NOT NULL DEFAULT 0,
    view_zoom INTEGER NOT NULL DEFAULT 400,
    cleared_after INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS emap_elements_by_parent ON emap_elements(parent_id);
CREATE INDEX IF NOT EXISTS emap_elements_by_link ON emap_elements(link_id);
CREATE INDEX IF NOT EXISTS alarms_by_source ON alarms(source_id, id);
)SQL"},
    {24, R"SQL(
-- What a face monitoring task holds besides its libraries: the single
-- persons it watches, its devices (as the record named them: device or
-- channel ids), and each member's state on each device after the cameras'
-- configuration runs (1 monitored; code the camera's last answer).
CREATE TABLE IF NOT EXISTS face_task_members (
    task_id INTEGER NOT NULL REFERENCES face_tasks(id) ON DELETE CASCADE,
    person_id INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (task_id, person_id)
);
CREATE INDEX IF NOT EXISTS face_task_members_by_person ON face_task_members(person_id);
CREATE TABLE IF NOT EXISTS face_task_devices (
    task_id INTEGER NOT NULL REFERENCES face_tasks(id) ON DELETE CASCADE,
    entry_id INTEGER NOT NULL,
    dev_id INTEGER NOT NULL,
    sort INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (task_id, entry_id)
);
CREATE TABLE IF NOT EXISTS face_task_states (
    task_id INTEGER NOT NULL REFERENCES face_tasks(id) ON DELETE CASCADE,
    person_id INTEGER NOT NULL,
    dev_id INTEGER NOT NULL,
    status INTEGER NOT NULL DEFAULT 0,
    code INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (task_id, person_id, dev_id)
);
CREATE INDEX IF NOT EXISTS face_task_states_by_device ON face_task_states(dev_id, status);
CREATE INDEX IF NOT EXISTS face_tasks_by_channel ON face_tasks(chn_id);
-- Searches and counts of persons read this index, not the rows with their
-- pictures.
CREATE INDEX IF NOT EXISTS face_persons_search ON face_persons(name, id_no, gender);
)SQL"},
    {26, R"SQL(
-- Access control. Persons: employees (kind 1, with their number and
-- department) and visitors (kind 0, with the person they visit); ids stay
-- below 2^32 because the client carries them in 32 bits.
CREATE TABLE IF NOT EXISTS acs_persons (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    kind INTEGER NOT NULL,
    name TEXT NOT NULL,
    number TEXT NOT NULL DEFAULT '',
    dept_id INTEGER NOT NULL DEFAULT 0,
    gender INTEGER NOT NULL DEFAULT 255,
    id_type INTEGER NOT NULL DEFAULT 0,
    id_no TEXT NOT NULL DEFAULT '',
    phone TEXT NOT NULL DEFAULT '',
    visitors INTEGER NOT NULL DEFAULT 1,
    organization TEXT NOT NULL DEFAULT '',
    visit_id INTEGER NOT NULL DEFAULT 0,
    remarks TEXT NOT NULL DEFAULT '',
    major INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS acs_persons_by_name ON acs_persons(kind, name);
CREATE INDEX IF NOT EXISTS acs_persons_by_id_no ON acs_persons(id_no);
CREATE TABLE IF NOT EXISTS acs_photos (
    person_id INTEGER NOT NULL REFERENCES acs_persons(id) ON DELETE CASCADE,
    pos INTEGER NOT NULL,
    bytes BLOB NOT NULL,
    PRIMARY KEY (person_id, pos)
);
CREATE TABLE IF NOT EXISTS acs_groups (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL,
    flag INTEGER NOT NULL DEFAULT 1,
    template_id INTEGER NOT NULL DEFAULT 1
);
CREATE TABLE IF NOT EXISTS acs_group_doors (
    group_id INTEGER NOT NULL REFERENCES acs_groups(id) ON DELETE CASCADE,
    chn_id INTEGER NOT NULL,
    sort INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (group_id, chn_id)
);
CREATE TABLE IF NOT EXISTS acs_permissions (
    person_id INTEGER PRIMARY KEY REFERENCES acs_persons(id) ON DELETE CASCADE,
    valid_start INTEGER NOT NULL,
    valid_end INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS acs_person_groups (
    person_id INTEGER NOT NULL REFERENCES acs_persons(id) ON DELETE CASCADE,
    group_id INTEGER NOT NULL REFERENCES acs_groups(id),
    PRIMARY KEY (person_id, group_id)
);
CREATE INDEX IF NOT EXISTS acs_person_groups_by_group ON acs_person_groups(group_id);
CREATE TABLE IF NOT EXISTS acs_blacklist (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    id_type INTEGER NOT NULL,
    id_no TEXT NOT NULL
);
-- Passages keep the names as they were at the door; day is the local date
-- that attendance groups by. Photos are drawn when read.
CREATE TABLE IF NOT EXISTS acs_passages (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    time INTEGER NOT NULL,
    day TEXT NOT NULL,
    door_id INTEGER NOT NULL,
    door_name TEXT NOT NULL,
    dev_name TEXT NOT NULL DEFAULT '',
    direction INTEGER NOT NULL,
    person_id INTEGER NOT NULL DEFAULT 0,
    person_type INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '',
    number TEXT NOT NULL DEFAULT '',
    dept TEXT NOT NULL DEFAULT '',
    phone TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS acs_passages_by_time ON acs_passages(time);
CREATE INDEX IF NOT EXISTS acs_passages_by_day ON acs_passages(person_type, day, person_id);
)SQL"},
    {28, R"SQL(
-- Network keyboard numbers of cameras (channel or group camera ids), video
-- walls and sequence resources. An entry goes with what it numbers.
CREATE TABLE IF NOT EXISTS netkb_cameras (
    keyboard_no INTEGER PRIMARY KEY,
    camera_id INTEGER NOT NULL UNIQUE,
    stream_type INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS netkb_walls (
    keyboard_no INTEGER PRIMARY KEY,
    wall_id INTEGER NOT NULL UNIQUE
);
CREATE TABLE IF NOT EXISTS netkb_seqres (
    keyboard_no INTEGER PRIMARY KEY,
    seq_id INTEGER NOT NULL UNIQUE
);
CREATE TRIGGER IF NOT EXISTS netkb_cameras_of_channel AFTER DELETE ON channels BEGIN
    DELETE FROM netkb_cameras WHERE camera_id = OLD.id;
END;
-- Group cameras carry their device in the low 32 bits.
CREATE TRIGGER IF NOT EXISTS netkb_cameras_of_device AFTER DELETE ON devices BEGIN
    DELETE FROM netkb_cameras WHERE (camera_id & 4294967295) = (OLD.id & 4294967295);
END;
CREATE TRIGGER IF NOT EXISTS netkb_walls_of_wall AFTER DELETE ON video_walls BEGIN
    DELETE FROM netkb_walls WHERE wall_id = OLD.id;
END;
CREATE TRIGGER IF NOT EXISTS netkb_seqres_of_patrol AFTER DELETE ON patrols BEGIN
    DELETE FROM netkb_seqres WHERE seq_id = OLD.id;
END;
)SQL"},
    {29, R"SQL(
-- Vehicle libraries (1 the root library, which holds every vehicle without a
-- row of its own), the vehicles known by their plates, the monitoring tasks
-- and the plate records the cameras make. A record keeps what was recognised;
-- its pictures are drawn again from it when they are read.
CREATE TABLE IF NOT EXISTS vehicle_libs (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    name TEXT NOT NULL
);
INSERT OR IGNORE INTO vehicle_libs(id, name) VALUES(1, 'Root Library');
CREATE TABLE IF NOT EXISTS vehicles (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    plate TEXT NOT NULL UNIQUE,
    plate_color INTEGER NOT NULL DEFAULT 0,
    plate_type INTEGER NOT NULL DEFAULT 0,
    vehicle_type INTEGER NOT NULL DEFAULT 0,
    vehicle_color INTEGER NOT NULL DEFAULT 0,
    photo_name TEXT NOT NULL DEFAULT '',
    photo BLOB
);
CREATE TABLE IF NOT EXISTS vehicle_lib_members (
    lib_id INTEGER NOT NULL REFERENCES vehicle_libs(id) ON DELETE CASCADE,
    vehicle_id INTEGER NOT NULL REFERENCES vehicles(id) ON DELETE CASCADE,
    PRIMARY KEY (lib_id, vehicle_id)
);
CREATE INDEX IF NOT EXISTS vehicle_lib_members_by_vehicle ON vehicle_lib_members(vehicle_id);
CREATE TABLE IF NOT EXISTS vehicle_tasks (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    status INTEGER NOT NULL DEFAULT 1,
    name TEXT NOT NULL,
    start_sec INTEGER NOT NULL DEFAULT 0,
    end_sec INTEGER NOT NULL DEFAULT 0,
    alarm_type INTEGER NOT NULL DEFAULT 0,
    reason INTEGER NOT NULL DEFAULT 65535,
    remark TEXT NOT NULL DEFAULT '',
    lib_id INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS vehicle_task_members (
    task_id INTEGER NOT NULL REFERENCES vehicle_tasks(id) ON DELETE CASCADE,
    vehicle_id INTEGER NOT NULL REFERENCES vehicles(id),
    PRIMARY KEY (task_id, vehicle_id)
);
CREATE INDEX IF NOT EXISTS vehicle_task_members_by_vehicle ON vehicle_task_members(vehicle_id);
CREATE TABLE IF NOT EXISTS vehicle_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    kind INTEGER NOT NULL,
    alarm_type INTEGER NOT NULL DEFAULT -1,
    chn_id INTEGER NOT NULL,
    chn_name TEXT NOT NULL DEFAULT '',
    vehicle_id INTEGER NOT NULL DEFAULT 0,
    snap_time INTEGER NOT NULL,
    reason INTEGER NOT NULL DEFAULT 0,
    plate TEXT NOT NULL,
    plate_color INTEGER NOT NULL DEFAULT 0,
    plate_type INTEGER NOT NULL DEFAULT 0,
    vehicle_type INTEGER NOT NULL DEFAULT 0,
    vehicle_color INTEGER NOT NULL DEFAULT 0,
    speed REAL NOT NULL DEFAULT 0,
    speed_unit INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS vehicle_records_by_time ON vehicle_records(kind, snap_time, id);
)SQL"},
    {30, R"SQL(
-- Structured data: what the cameras recognised, one row per face (kind 1),
-- person (0), non-motor vehicle (2, its rider's attributes in the person
-- columns) or motor vehicle (3). Pictures are drawn from the row when read.
CREATE TABLE IF NOT EXISTS struct_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    kind INTEGER NOT NULL,
    time INTEGER NOT NULL,
    chn_id INTEGER NOT NULL,
    source TEXT NOT NULL DEFAULT '',
    gender INTEGER NOT NULL DEFAULT 0,
    age_group INTEGER NOT NULL DEFAULT 0,
    sleeve INTEGER NOT NULL DEFAULT 0,
    upper_color INTEGER NOT NULL DEFAULT 0,
    lower_kind INTEGER NOT NULL DEFAULT 0,
    lower_color INTEGER NOT NULL DEFAULT 0,
    hat INTEGER NOT NULL DEFAULT 0,
    shoes INTEGER NOT NULL DEFAULT 0,
    hair INTEGER NOT NULL DEFAULT 0,
    bag INTEGER NOT NULL DEFAULT 0,
    glasses INTEGER NOT NULL DEFAULT 0,
    speed INTEGER NOT NULL DEFAULT 0,
    direction INTEGER NOT NULL DEFAULT 0,
    nonmotor_kind INTEGER NOT NULL DEFAULT 0,
    vehicle_type INTEGER NOT NULL DEFAULT 0,
    vehicle_color INTEGER NOT NULL DEFAULT 0,
    plate_type INTEGER NOT NULL DEFAULT 0,
    plate_color INTEGER NOT NULL DEFAULT 0,
    plate TEXT NOT NULL DEFAULT '',
    logo TEXT NOT NULL DEFAULT '',
    speed_tenths INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS struct_records_by_time ON struct_records(kind, time);
-- Channels that analyse behaviour (intrusion, cross line) or deliver
-- structured data; a channel goes with its marks.
CREATE TABLE IF NOT EXISTS behaviour_channels (
    chn_id INTEGER PRIMARY KEY,
    intrusion INTEGER NOT NULL DEFAULT 0,
    cross_line INTEGER NOT NULL DEFAULT 0,
    structured INTEGER NOT NULL DEFAULT 0
);
CREATE TRIGGER IF NOT EXISTS behaviour_channels_of_channel AFTER DELETE ON channels BEGIN
    DELETE FROM behaviour_channels WHERE chn_id = OLD.id;
END;
-- Behaviour searches read a channel's alarms of one type over a range.
CREATE INDEX IF NOT EXISTS alarms_by_source_type ON alarms(source_id, type, alarm_time);
)SQL"},
    {31, R"SQL(
-- Saved scenes of a wall (the windows, panes and LEDs as the wall's current
-- scene keeps them), the saved scene the wall shows (0: none), and the scene
-- plans of a wall with their play state, so that a playing plan goes on
-- after a restart. Both go with their wall.
CREATE TABLE IF NOT EXISTS wall_scenes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    wall_id INTEGER NOT NULL REFERENCES video_walls(id) ON DELETE CASCADE,
    number INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL,
    remarks TEXT NOT NULL DEFAULT '',
    scene TEXT NOT NULL DEFAULT '{}'
);
CREATE INDEX IF NOT EXISTS wall_scenes_by_wall ON wall_scenes(wall_id);
ALTER TABLE video_walls ADD COLUMN cur_scene INTEGER NOT NULL DEFAULT 0;
CREATE TABLE IF NOT EXISTS scene_plans (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    wall_id INTEGER NOT NULL REFERENCES video_walls(id) ON DELETE CASCADE,
    number INTEGER NOT NULL DEFAULT 0,
    name TEXT NOT NULL,
    remarks TEXT NOT NULL DEFAULT '',
    select_mode INTEGER NOT NULL DEFAULT 0,
    interval INTEGER NOT NULL DEFAULT 30,
    timer_items TEXT NOT NULL DEFAULT '[]',
    time_table TEXT NOT NULL DEFAULT '[]',
    run_state INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IF NOT EXISTS scene_plans_by_wall ON scene_plans(wall_id);
)SQL"},
    {32, R"SQL(
-- Face captures of the face cameras: pass-through records (type 0) and the
-- alarms of the monitoring tasks (type 1). A record's pictures are drawn
-- again from its capture: the capture row's face (a generated stranger, or
-- the stored bytes of a member's face) and its seed.
CREATE TABLE IF NOT EXISTS face_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    type INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    capture_id INTEGER NOT NULL DEFAULT 0,
    time INTEGER NOT NULL,
    chn_id INTEGER NOT NULL,
    chn_name TEXT NOT NULL DEFAULT '',
    temp100 INTEGER NOT NULL DEFAULT 0,
    mask INTEGER NOT NULL DEFAULT 0,
    similarity INTEGER NOT NULL DEFAULT 0,
    person_id INTEGER NOT NULL DEFAULT 0,
    person_name TEXT NOT NULL DEFAULT '',
    id_no TEXT NOT NULL DEFAULT '',
    lib_id INTEGER NOT NULL DEFAULT 0,
    stranger INTEGER NOT NULL DEFAULT -1,
    seed INTEGER NOT NULL DEFAULT 0,
    snap BLOB
);
CREATE INDEX IF NOT EXISTS face_records_by_time ON face_records(type, time, id);
CREATE INDEX IF NOT EXISTS face_records_by_channel ON face_records(chn_id, type, time);
-- Passes through the access face terminals, kept per terminal.
CREATE TABLE IF NOT EXISTS access_passes (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    dev_id INTEGER NOT NULL,
    chn_id INTEGER NOT NULL,
    chn_name TEXT NOT NULL DEFAULT '',
    time INTEGER NOT NULL,
    match INTEGER NOT NULL,
    similarity INTEGER NOT NULL DEFAULT 0,
    person_id INTEGER NOT NULL DEFAULT 0,
    person_name TEXT NOT NULL DEFAULT '',
    number TEXT NOT NULL DEFAULT '',
    id_no TEXT NOT NULL DEFAULT '',
    ic_no TEXT NOT NULL DEFAULT '',
    lib_id INTEGER NOT NULL DEFAULT 0,
    temp100 INTEGER NOT NULL DEFAULT 0,
    mask INTEGER NOT NULL DEFAULT 0,
    flags INTEGER NOT NULL DEFAULT 0,
    stranger INTEGER NOT NULL DEFAULT -1,
    seed INTEGER NOT NULL DEFAULT 0,
    snap BLOB
);
CREATE INDEX IF NOT EXISTS access_passes_by_time ON access_passes(dev_id, time, id);
CREATE TRIGGER IF NOT EXISTS access_passes_of_device AFTER DELETE ON devices BEGIN
    DELETE FROM access_passes WHERE dev_id = OLD.id;
END;
)SQL"},
    {33, R"SQL(
-- History searches page newest first by (time, id). The time index is in
-- that order and carries every column the alarm and log pages filter on, so
-- that a search walks it (to its page, past the pages it jumps over, or
-- counting) without reading the records themselves; it replaces the plain
-- time index. Each filter also leads an index followed by the time, so that a
-- search that few records pass reads those records alone, in time order.
DROP INDEX IF EXISTS alarms_by_time;
CREATE INDEX IF NOT EXISTS alarms_by_time_filters ON alarms(alarm_time, id, type, sub_type,
    level, acknowledged, ack_user, origin, source_name, source_detail);
DROP INDEX IF EXISTS oplog_by_time;
CREATE INDEX IF NOT EXISTS oplog_by_time_filters ON oplog(time, id, type, module, result, user,
    devname);
CREATE INDEX IF NOT EXISTS alarms_by_type_time ON alarms(type, alarm_time);
CREATE INDEX IF NOT EXISTS alarms_by_sub_type_time ON alarms(sub_type, alarm_time);
CREATE INDEX IF NOT EXISTS alarms_by_level_time ON alarms(level, alarm_time);
CREATE INDEX IF NOT EXISTS alarms_by_ack_time ON alarms(acknowledged, alarm_time);
CREATE INDEX IF NOT EXISTS alarms_by_ack_user_time ON alarms(ack_user, alarm_time);
DROP INDEX IF EXISTS oplog_by_user;
CREATE INDEX IF NOT EXISTS oplog_by_user_time ON oplog(user, time);
CREATE INDEX IF NOT EXISTS oplog_by_module_time ON oplog(module, time);
CREATE INDEX IF NOT EXISTS oplog_by_result_time ON oplog(result, time);
)SQL"},
    {34, R"SQL(
-- Face record searches page newest first by (time, id) within a record type.
-- The time index carries every column the record pages filter on, so that a
-- page, a jump or a count walks it without reading the records; kind and
-- mask also lead an index of their own for the searches few records pass
-- (the channel one exists).
DROP INDEX IF EXISTS face_records_by_time;
CREATE INDEX IF NOT EXISTS face_records_by_time_filters ON face_records(type, time, id, kind,
    mask, chn_id, chn_name, person_name);
CREATE INDEX IF NOT EXISTS face_records_by_kind_time ON face_records(type, kind, time);
CREATE INDEX IF NOT EXISTS face_records_by_mask_time ON face_records(type, mask, time);
)SQL"},
    {35, R"SQL(
-- The channel trees read a type of channel of many devices at once, by
-- device and slot: this index gives them in that order (a site of 40,000
-- channels was sorted in a temporary tree at every read). It leads by the
-- device, so it serves the plain device look-ups too.
DROP INDEX IF EXISTS channels_by_device;
CREATE INDEX IF NOT EXISTS channels_by_device_type_slot ON channels(device_id, type, slot);
)SQL"},
    {36, R"SQL(
-- Real (ONVIF) cameras beside their device records: where the device's
-- services answer, what it said about itself, and per channel its video
-- source, its profiles (main, sub and third stream, with their stream and
-- snapshot addresses) and its PTZ node. They go with their device or
-- channel. A real camera's presets are its own, known by their tokens.
CREATE TABLE IF NOT EXISTS onvif_devices (
    device_id INTEGER PRIMARY KEY,
    device_url TEXT NOT NULL,
    media_url TEXT NOT NULL DEFAULT '',
    ptz_url TEXT NOT NULL DEFAULT '',
    manufacturer TEXT NOT NULL DEFAULT '',
    serial TEXT NOT NULL DEFAULT '',
    hardware TEXT NOT NULL DEFAULT ''
);
CREATE TABLE IF NOT EXISTS onvif_channels (
    chn_id INTEGER PRIMARY KEY,
    device_id INTEGER NOT NULL,
    source_token TEXT NOT NULL,
    ptz_profile TEXT NOT NULL DEFAULT '',
    ptz_node TEXT NOT NULL DEFAULT '',
    profiles TEXT NOT NULL DEFAULT '[]'
);
CREATE INDEX IF NOT EXISTS onvif_channels_by_device ON onvif_channels(device_id);
CREATE TRIGGER IF NOT EXISTS onvif_devices_of_device AFTER DELETE ON devices BEGIN
    DELETE FROM onvif_devices WHERE device_id = OLD.id;
    DELETE FROM onvif_channels WHERE device_id = OLD.id;
END;
CREATE TRIGGER IF NOT EXISTS onvif_channels_of_channel AFTER DELETE ON channels BEGIN
    DELETE FROM onvif_channels WHERE chn_id = OLD.id;
END;
ALTER TABLE ptz_presets ADD COLUMN token TEXT NOT NULL DEFAULT '';
)SQL"},
    {37, R"SQL(
-- A history search's count reads the index of its most selective column in
-- ranges of that column and the time. The indexes of the acknowledging user,
-- the sub-type, the level and the acknowledgement also carry the type and the
-- acknowledgement, which the pages filter on beside them, so that such a
-- count reads those indexes alone.
DROP INDEX IF EXISTS alarms_by_ack_user_time;
CREATE INDEX alarms_by_ack_user_time ON alarms(ack_user, alarm_time, type, acknowledged);
DROP INDEX IF EXISTS alarms_by_sub_type_time;
CREATE INDEX alarms_by_sub_type_time ON alarms(sub_type, alarm_time, type, acknowledged);
DROP INDEX IF EXISTS alarms_by_level_time;
CREATE INDEX alarms_by_level_time ON alarms(level, alarm_time, type, acknowledged);
DROP INDEX IF EXISTS alarms_by_ack_time;
CREATE INDEX alarms_by_ack_time ON alarms(acknowledged, alarm_time, type);
-- A search for the sources that contain a text is counted over the few
-- distinct sources, then over the records of those that match, by this index.
CREATE INDEX IF NOT EXISTS alarms_by_source_time ON alarms(source_name, source_detail,
    alarm_time, type, acknowledged);
)SQL"},
    {38, R"SQL(
-- The operation log's records counted per UTC day and per value of the
-- columns a log search filters on besides the time and the device name, kept
-- by the log's own triggers in the transaction that writes, removes or
-- prunes records: a count sums the days a search's range holds whole and
-- counts only its first and last day in the log, and a jump to a far page
-- finds the day it lands in without walking the days before it.
CREATE TABLE IF NOT EXISTS oplog_days (
    day TEXT NOT NULL,
    user TEXT NOT NULL,
    type INTEGER NOT NULL,
    module INTEGER NOT NULL,
    result INTEGER NOT NULL,
    n INTEGER NOT NULL,
    PRIMARY KEY (day, user, type, module, result)
) WITHOUT ROWID;
DELETE FROM oplog_days;
INSERT INTO oplog_days(day, user, type, module, result, n)
    SELECT substr(time, 1, 10), user, type, module, result, COUNT(*) FROM oplog
    GROUP BY 1, 2, 3, 4, 5;
CREATE TRIGGER IF NOT EXISTS oplog_days_of_insert AFTER INSERT ON oplog BEGIN
    INSERT INTO oplog_days(day, user, type, module, result, n)
        VALUES(substr(NEW.time, 1, 10), NEW.user, NEW.type, NEW.module, NEW.result, 1)
        ON CONFLICT(day, user, type, module, result) DO UPDATE SET n = n + 1;
END;
CREATE TRIGGER IF NOT EXISTS oplog_days_of_delete AFTER DELETE ON oplog BEGIN
    UPDATE oplog_days SET n = n - 1 WHERE day = substr(OLD.time, 1, 10) AND user = OLD.user
        AND type = OLD.type AND module = OLD.module AND result = OLD.result;
    DELETE FROM oplog_days WHERE day = substr(OLD.time, 1, 10) AND user = OLD.user
        AND type = OLD.type AND module = OLD.module AND result = OLD.result AND n <= 0;
END;
CREATE TRIGGER IF NOT EXISTS oplog_days_of_update AFTER UPDATE OF time, user, type, module, result
    ON oplog BEGIN
    UPDATE oplog_days SET n = n - 1 WHERE day = substr(OLD.time, 1, 10) AND user = OLD.user
        AND type = OLD.type AND module = OLD.module AND result = OLD.result;
    DELETE FROM oplog_days WHERE day = substr(OLD.time, 1, 10) AND user = OLD.user
        AND type = OLD.type AND module = OLD.module AND result = OLD.result AND n <= 0;
    INSERT INTO oplog_days(day, user, type, module, result, n)
        VALUES(substr(NEW.time, 1, 10), NEW.user, NEW.type, NEW.module, NEW.result, 1)
        ON CONFLICT(day, user, type, module, result) DO UPDATE SET n = n + 1;
END;
-- A search by device name matches the few distinct names first, then reads
-- the records of those names in ranges of this index, which holds every
-- other column a log search filters on.
CREATE INDEX IF NOT EXISTS oplog_by_devname_time ON oplog(devname, time, user, type, module,
    result);
)SQL"},
    {39, R"SQL(
-- A source's alarms are read through the index of their source, type and
-- time, which leads by the source as this one did and holds the id after
-- it: every read of a source's alarms takes that index, and each alarm
-- written or seeded keeps one index fewer.
DROP INDEX IF EXISTS alarms_by_source;
)SQL"},
    {40, R"SQL(
-- The alarms and the face records counted per UTC day (the time's whole
-- days since 1970) and per value of the columns their searches filter on
-- besides the time, kept by the tables' own triggers in the transaction that
-- writes, acknowledges, removes or prunes records: a jump to a far page sums
-- the days between its key and the page to find the day the page starts in,
-- and walks within that day alone.
CREATE TABLE IF NOT EXISTS alarm_days (
    day INTEGER NOT NULL,
    type INTEGER NOT NULL,
    sub_type INTEGER NOT NULL,
    level INTEGER NOT NULL,
    acknowledged INTEGER NOT NULL,
    ack_user TEXT NOT NULL,
    origin INTEGER NOT NULL,
    source_id INTEGER NOT NULL,
    source_name TEXT NOT NULL,
    source_detail TEXT NOT NULL,
    n INTEGER NOT NULL,
    PRIMARY KEY (day, type, sub_type, level, acknowledged, ack_user, origin, source_id, source_name, source_detail)
) WITHOUT ROWID;
DELETE FROM alarm_days;
INSERT INTO alarm_days(day, type, sub_type, level, acknowledged, ack_user, origin, source_id, source_name, source_detail, n)
    SELECT CASE WHEN alarm_time >= 0 THEN alarm_time / 86400 ELSE (alarm_time - 86399) / 86400 END, type, sub_type, level, acknowledged, ack_user, origin, source_id, source_name, source_detail, COUNT(*) FROM alarms
    GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10;
CREATE TRIGGER IF NOT EXISTS alarm_days_of_insert AFTER INSERT ON alarms BEGIN
    INSERT INTO alarm_days(day, type, sub_type, level, acknowledged, ack_user, origin, source_id, source_name, source_detail, n)
        VALUES(CASE WHEN NEW.alarm_time >= 0 THEN NEW.alarm_time / 86400 ELSE (NEW.alarm_time - 86399) / 86400 END, NEW.type, NEW.sub_type, NEW.level, NEW.acknowledged, NEW.ack_user, NEW.origin, NEW.source_id, NEW.source_name, NEW.source_detail, 1)
        ON CONFLICT(day, type, sub_type, level, acknowledged, ack_user, origin, source_id, source_name, source_detail) DO UPDATE SET n = n + 1;
END;
CREATE TRIGGER IF NOT EXISTS alarm_days_of_delete AFTER DELETE ON alarms BEGIN
    UPDATE alarm_days SET n = n - 1 WHERE day = CASE WHEN OLD.alarm_time >= 0 THEN OLD.alarm_time / 86400 ELSE (OLD.alarm_time - 86399) / 86400 END AND type = OLD.type AND sub_type = OLD.sub_type AND level = OLD.level AND acknowledged = OLD.acknowledged AND ack_user = OLD.ack_user AND origin = OLD.origin AND source_id = OLD.source_id AND source_name = OLD.source_name AND source_detail = OLD.source_detail;
    DELETE FROM alarm_days WHERE day = CASE WHEN OLD.alarm_time >= 0 THEN OLD.alarm_time / 86400 ELSE (OLD.alarm_time - 86399) / 86400 END AND type = OLD.type AND sub_type = OLD.sub_type AND level = OLD.level AND acknowledged = OLD.acknowledged AND ack_user = OLD.ack_user AND origin = OLD.origin AND source_id = OLD.source_id AND source_name = OLD.source_name AND source_detail = OLD.source_detail AND n <= 0;
END;
CREATE TRIGGER IF NOT EXISTS alarm_days_of_update AFTER UPDATE OF alarm_time, type, sub_type, level, acknowledged, ack_user, origin, source_id, source_name, source_detail ON alarms BEGIN
    UPDATE alarm_days SET n = n - 1 WHERE day = CASE WHEN OLD.alarm_time >= 0 THEN OLD.alarm_time / 86400 ELSE (OLD.alarm_time - 86399) / 86400 END AND type = OLD.type AND sub_type = OLD.sub_type AND level = OLD.level AND acknowledged = OLD.acknowledged AND ack_user = OLD.ack_user AND origin = OLD.origin AND source_id = OLD.source_id AND source_name = OLD.source_name AND source_detail = OLD.source_detail;
    DELETE FROM alarm_days WHERE day = CASE WHEN OLD.alarm_time >= 0 THEN OLD.alarm_time / 86400 ELSE (OLD.alarm_time - 86399) / 86400 END AND type = OLD.type AND sub_type = OLD.sub_type AND level = OLD.level AND acknowledged = OLD.acknowledged AND ack_user = OLD.ack_user AND origin = OLD.origin AND source_id = OLD.source_id AND source_name = OLD.source_name AND source_detail = OLD.source_detail AND n <= 0;
    INSERT INTO alarm_days(day, type, sub_type, level, acknowledged, ack_user, origin, source_id, source_name, source_detail, n)
        VALUES(CASE WHEN NEW.alarm_time >= 0 THEN NEW.alarm_time / 86400 ELSE (NEW.alarm_time - 86399) / 86400 END, NEW.type, NEW.sub_type, NEW.level, NEW.acknowledged, NEW.ack_user, NEW.origin, NEW.source_id, NEW.source_name, NEW.source_detail, 1)
        ON CONFLICT(day, type, sub_type, level, acknowledged, ack_user, origin, source_id, source_name, source_detail) DO UPDATE SET n = n + 1;
END;
CREATE TABLE IF NOT EXISTS face_record_days (
    day INTEGER NOT NULL,
    type INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    mask INTEGER NOT NULL,
    chn_id INTEGER NOT NULL,
    chn_name TEXT NOT NULL,
    person_name TEXT NOT NULL,
    n INTEGER NOT NULL,
    PRIMARY KEY (day, type, kind, mask, chn_id, chn_name, person_name)
) WITHOUT ROWID;
DELETE FROM face_record_days;
INSERT INTO face_record_days(day, type, kind, mask, chn_id, chn_name, person_name, n)
    SELECT CASE WHEN time >= 0 THEN time / 86400 ELSE (time - 86399) / 86400 END, type, kind, mask, chn_id, chn_name, person_name, COUNT(*) FROM face_records
    GROUP BY 1, 2, 3, 4, 5, 6, 7;
CREATE TRIGGER IF NOT EXISTS face_record_days_of_insert AFTER INSERT ON face_records BEGIN
    INSERT INTO face_record_days(day, type, kind, mask, chn_id, chn_name, person_name, n)
        VALUES(CASE WHEN NEW.time >= 0 THEN NEW.time / 86400 ELSE (NEW.time - 86399) / 86400 END, NEW.type, NEW.kind, NEW.mask, NEW.chn_id, NEW.chn_name, NEW.person_name, 1)
        ON CONFLICT(day, type, kind, mask, chn_id, chn_name, person_name) DO UPDATE SET n = n + 1;
END;
CREATE TRIGGER IF NOT EXISTS face_record_days_of_delete AFTER DELETE ON face_records BEGIN
    UPDATE face_record_days SET n = n - 1 WHERE day = CASE WHEN OLD.time >= 0 THEN OLD.time / 86400 ELSE (OLD.time - 86399) / 86400 END AND type = OLD.type AND kind = OLD.kind AND mask = OLD.mask AND chn_id = OLD.chn_id AND chn_name = OLD.chn_name AND person_name = OLD.person_name;
    DELETE FROM face_record_days WHERE day = CASE WHEN OLD.time >= 0 THEN OLD.time / 86400 ELSE (OLD.time - 86399) / 86400 END AND type = OLD.type AND kind = OLD.kind AND mask = OLD.mask AND chn_id = OLD.chn_id AND chn_name = OLD.chn_name AND person_name = OLD.person_name AND n <= 0;
END;
CREATE TRIGGER IF NOT EXISTS face_record_days_of_update AFTER UPDATE OF time, type, kind, mask, chn_id, chn_name, person_name ON face_records BEGIN
    UPDATE face_record_days SET n = n - 1 WHERE day = CASE WHEN OLD.time >= 0 THEN OLD.time / 86400 ELSE (OLD.time - 86399) / 86400 END AND type = OLD.type AND kind = OLD.kind AND mask = OLD.mask AND chn_id = OLD.chn_id AND chn_name = OLD.chn_name AND person_name = OLD.person_name;
    DELETE FROM face_record_days WHERE day = CASE WHEN OLD.time >= 0 THEN OLD.time / 86400 ELSE (OLD.time - 86399) / 86400 END AND type = OLD.type AND kind = OLD.kind AND mask = OLD.mask AND chn_id = OLD.chn_id AND chn_name = OLD.chn_name AND person_name = OLD.person_name AND n <= 0;
    INSERT INTO face_record_days(day, type, kind, mask, chn_id, chn_name, person_name, n)
        VALUES(CASE WHEN NEW.time >= 0 THEN NEW.time / 86400 ELSE (NEW.time - 86399) / 86400 END, NEW.type, NEW.kind, NEW.mask, NEW.chn_id, NEW.chn_name, NEW.person_name, 1)
        ON CONFLICT(day, type, kind, mask, chn_id, chn_name, person_name) DO UPDATE SET n = n + 1;
END;
)SQL"},
    {41, R"SQL(
-- The number of face records of each type, kept by triggers: a capture
-- learns whether its type went over the cap without walking the records.
CREATE TABLE IF NOT EXISTS face_record_counts (
    type INTEGER PRIMARY KEY,
    n INTEGER NOT NULL
);
DELETE FROM face_record_counts;
INSERT INTO face_record_counts(type, n) SELECT type, COUNT(*) FROM face_records GROUP BY type;
CREATE TRIGGER IF NOT EXISTS face_record_counts_of_insert AFTER INSERT ON face_records BEGIN
    INSERT INTO face_record_counts(type, n) VALUES(NEW.type, 1)
        ON CONFLICT(type) DO UPDATE SET n = n + 1;
END;
CREATE TRIGGER IF NOT EXISTS face_record_counts_of_delete AFTER DELETE ON face_records BEGIN
    UPDATE face_record_counts SET n = n - 1 WHERE type = OLD.type;
END;
CREATE TRIGGER IF NOT EXISTS face_record_counts_of_update AFTER UPDATE OF type ON face_records
    WHEN OLD.type <> NEW.type BEGIN
    UPDATE face_record_counts SET n = n - 1 WHERE type = OLD.type;
    INSERT INTO face_record_counts(type, n) VALUES(NEW.type, 1)
        ON CONFLICT(type) DO UPDATE SET n = n + 1;
END;
)SQL"},
    {42, R"SQL(
-- The number of passes of each terminal, kept by triggers: a pass learns
-- whether its terminal went over the cap without walking the passes, and the
-- oldest are found through the terminal's index in id order.
CREATE TABLE IF NOT EXISTS access_pass_counts (
    dev_id INTEGER PRIMARY KEY,
    n INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS access_passes_by_device ON access_passes(dev_id);
DELETE FROM access_pass_counts;
INSERT INTO access_pass_counts(dev_id, n) SELECT dev_id, COUNT(*) FROM access_passes GROUP BY dev_id;
CREATE TRIGGER IF NOT EXISTS access_pass_counts_of_insert AFTER INSERT ON access_passes BEGIN
    INSERT INTO access_pass_counts(dev_id, n) VALUES(NEW.dev_id, 1)
        ON CONFLICT(dev_id) DO UPDATE SET n = n + 1;
END;
CREATE TRIGGER IF NOT EXISTS access_pass_counts_of_delete AFTER DELETE ON access_passes BEGIN
    UPDATE access_pass_counts SET n = n - 1 WHERE dev_id = OLD.dev_id;
END;
CREATE TRIGGER IF NOT EXISTS access_pass_counts_of_update AFTER UPDATE OF dev_id ON access_passes
    WHEN OLD.dev_id <> NEW.dev_id BEGIN
    UPDATE access_pass_counts SET n = n - 1 WHERE dev_id = OLD.dev_id;
    INSERT INTO access_pass_counts(dev_id, n) VALUES(NEW.dev_id, 1)
        ON CONFLICT(dev_id) DO UPDATE SET n = n + 1;
END;
CREATE TRIGGER IF NOT EXISTS access_pass_counts_of_device AFTER DELETE ON devices BEGIN
    DELETE FROM access_pass_counts WHERE dev_id = OLD.id;
END;
)SQL"},
    {43, R"SQL(
-- The index of the type and module also holds every other column a log
-- search filters on, so that a count naming a type and a module walks its
-- range alone and reads no record. The id follows the time, as in the time
-- index, so that pages still read it in their order.
DROP INDEX IF EXISTS oplog_by_type;
CREATE INDEX IF NOT EXISTS oplog_by_type_filters ON oplog(type, module, time, id, result, user,
    devname);
)SQL"},
    {44, R"SQL(
-- The panes' local recordings, each file with its span (seconds since the
-- epoch) and where it began to the millisecond, so that the playback page
-- finds them by channel and time.
CREATE TABLE IF NOT EXISTS local_records (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    chn_id INTEGER NOT NULL REFERENCES channels(id) ON DELETE CASCADE,
    begin INTEGER NOT NULL,
    end INTEGER NOT NULL,
    begin_ms INTEGER NOT NULL,
    path TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS local_records_by_time ON local_records(chn_id, begin);
)SQL"},
};

// Computed where the initialiser is visible, so a new step needs no change here. This is the
// number of steps and not the schema version: the 42 entries end at version 44, because 25 and 27
// are not used.
const int kMigrationCount = sizeof(kMigrations) / sizeof(kMigrations[0]);

// Runs the steps whose version is above fromVersion and returns 0, or the version of the first
// step that failed. The caller supplies fromVersion; the database is not asked for it here. No
// transaction is opened here either, so whether a step that fails halfway leaves its first
// statements behind depends on the one the caller holds. A database already at or above the last
// version is left as it is, its number included, and the result is 0.
int applyMigrations(sqlite3* db, int fromVersion, std::string* error)
{
    // Table order is the order of execution, and later steps build on earlier ones: step 22 adds
    // columns to the video_walls table of step 18, and step 37 drops and remakes indexes that step
    // 33 created. The first failure ends the walk, so no step runs on top of one that did not
    // finish.
    for (int i = 0; i < kMigrationCount; ++i) {
        const Migration& m = kMigrations[i];
        // With fromVersion 24 the first step to run is 26, and a new database at 0 gets every
        // step. Skipping matters for more than time: ALTER TABLE ADD COLUMN has no IF NOT EXISTS
        // form, so running step 2 a second time would fail on a duplicate column.
        if (m.toVersion <= fromVersion)
            continue;
        const std::string pragma = "PRAGMA user_version=" + std::to_string(m.toVersion);
        // The script runs first and the version second, through the same error handling. Stamped
        // the other way round, a script that failed would leave a database claiming a version it
        // does not have, and the next run would skip the step.
        for (const char* sql : {m.sql, pragma.c_str()}) {
            // Reset for each statement text, so that the message freed below is never one that was
            // freed before.
            char* err = nullptr;
            // sqlite3_exec takes a text of many statements, trigger bodies included, and stops at
            // the first that fails. There is no row callback because no step needs a result row.
            if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
                // The message is copied into the caller's string before it is freed. SQLite may
                // fail without allocating one, for instance when memory has run out, and then the
                // connection's own last error text is used. A caller that wants only the version
                // may pass null, and on success the string is not touched.
                if (error)
                    *error = err ? err : sqlite3_errmsg(db);
                // The message was allocated by SQLite and must go back through its own free
                // function, not through free or delete. A null pointer is allowed there.
                sqlite3_free(err);
                // Versions start at 1, so a failure cannot be mistaken for the 0 of success. The
                // steps before this one have stamped their numbers, so a later call can start from
                // the last one that held.
                return m.toVersion;
            }
        }
    }
    // Also reached when there was nothing to run.
    return 0;
}

// Reads the schema version out of the first bytes of a database file, so that a file or a packed
// image can be judged before it is opened. Returns -1 for null, for fewer than 100 bytes, for
// bytes that do not start as an SQLite file does, and for a number that does not fit a positive
// int. A result of 0 is a real answer: a database on which no version has been stamped.
int headerSchemaVersion(const char* data, size_t size)
{
    // The header is 100 bytes: its magic text, and user_version big-endian at 60.
    static const char kMagic[] = "SQLite format 3";
    // sizeof counts the terminating zero as well, so 16 bytes are compared, which is the full
    // length of the file format's magic including its own zero byte. The size is tested first, so
    // neither the comparison nor the reads at 60 to 63 go past the data.
    if (!data || size < 100 || std::memcmp(data, kMagic, sizeof(kMagic)) != 0)
        return -1;
    // Read as unsigned bytes: where char is signed, a byte of 0x80 or more would be sign-extended
    // and would set all the higher bits of the number.
    const auto* v = reinterpret_cast<const unsigned char*>(data + 60);
    // Put together byte by byte, so the result depends neither on the machine's byte order nor on
    // the alignment of data. The casts widen before the shift, since a byte shifted left by 24 as
    // an int could reach the sign bit. The bytes 00 00 00 2C give 44.
    const unsigned long version = (static_cast<unsigned long>(v[0]) << 24)
                                  | (static_cast<unsigned long>(v[1]) << 16)
                                  | (static_cast<unsigned long>(v[2]) << 8) | v[3];
    // user_version is a signed 32-bit number in SQLite, so a value with the top bit set is a
    // negative version. It is answered with -1 like a file that is no database, which keeps every
    // other result at 0 or above.
    return version > 0x7fffffffUL ? -1 : static_cast<int>(version);
}

namespace {

// Zeros shorter than this stay inside a run: a run's offset and length cost 8.
constexpr int kSparseGap = 16;

// Appends the four bytes of v, lowest first, as getWord reads them back. Image words are
// little-endian on every machine, unlike the big-endian words of the SQLite header read above.
// 1002 is 0x03EA and is appended as EA 03 00 00.
void putWord(QByteArray& out, quint32 v)
{
    // The mask leaves one byte per round, i = 0 the lowest and i = 3 the highest, so a word always
    // takes four bytes, however small its value. The readers count on that fixed width.
    for (int i = 0; i < 4; ++i)
        out += char((v >> (8 * i)) & 0xff);
}

// The reverse of putWord. It checks nothing: the caller must have made sure that four bytes can be
// read at p. The address needs no alignment, which matters because run headers follow data of any
// length.
quint32 getWord(const unsigned char* p)
{
    // Each byte is widened to quint32 before it is shifted, so that the top byte does not pass
    // through a signed int. The shifts bind tighter than the bars between them.
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}

// Hands each run of an image to visit(offset, bytes, length), in the file's
// order; false for an image that is not one (a run past the file's end or the
// image's, or before the end of the run ahead of it).
template<typename Visit>
bool forEachRun(const unsigned char* image, size_t size, quint32& fileSize, Visit visit)
{
    // The shortest image is the size word alone, which stands for a file of nothing but zeros, or
    // for an empty one when the word is 0.
    if (!image || size < 4)
        return false;
    // Set before the first visit, so a visitor may already rely on it. It is also set when a later
    // run turns out to be wrong, so a caller should use it only after a true result, or inside the
    // visitor.
    fileSize = getWord(image);
    // Position in the image, just after the size word. At the top of each round it stands on a run
    // header or exactly at the end, and it never exceeds size, which keeps the unsigned
    // subtractions below from wrapping.
    size_t at = 4;
    // End, in the unpacked file, of the run before. Starting at 0 it lets the first run begin
    // anywhere.
    quint32 reached = 0;
    // An image has no count of its runs and no end mark: it ends where its bytes do, and only an
    // end that falls exactly behind a run is accepted.
    while (at < size) {
        // From 1 to 7 bytes left over cannot hold an offset and a length, so the image was cut
        // short or has something appended. Testing this first lets the two reads below go ahead
        // without checks of their own.
        if (size - at < 8)
            return false;
        // Where the run's bytes belong in the unpacked file, not in the image.
        const quint32 offset = getWord(image + at);
        const quint32 length = getWord(image + at + 4);
        // Moves past the header, so that at now points at the run's bytes and size - at is what
        // the image has left for them.
        at += 8;
        // The order of the tests matters, and they subtract rather than add so that nothing can
        // overflow. Only once offset is known not to exceed fileSize does fileSize - offset make
        // sense. With fileSize 100, a run at 90 of length 10 passes, one of length 11 does not,
        // and an offset of 0xFFFFFFFF is refused before any sum is formed. A run may start exactly
        // where the one before ended, but may not reach back into it.
        if (length > size - at || offset < reached || offset > fileSize
            || length > fileSize - offset)
            return false;
        // Cannot wrap, because the sum was just shown to be at most fileSize.
        reached = offset + length;
        // A visitor can end the walk by returning false. The caller gets the same false as for a
        // malformed image, so one that needs to tell the two apart has to check the form
        // beforehand, as expandSparseImage does.
        if (!visit(offset, image + at, length))
            return false;
        // The length was checked against what is left, so at stops at size at the latest. Each
        // round has consumed at least the 8 bytes of a header, so the loop ends even if runs have
        // length 0.
        at += length;
    }
    // The last run need not reach the end of the file: whatever lies between reached and fileSize
    // is zeros, and filling it in is left to the caller.
    return true;
}

} // namespace

// Packs bytes as a size word followed by runs, each an offset, a length and the bytes themselves;
// whatever no run covers is zero. One byte, 1000 zeros and one byte, 1002 in all, become the word
// 1002, a run at 0 of length 1 and a run at 1001 of length 1: 4 + 9 + 9 = 22 bytes. Runs come out
// in ascending order and without overlap, as forEachRun demands. Data with no long stretches of
// zeros grows by 12 bytes, for the size word and one run header.
QByteArray sparseImage(const QByteArray& bytes)
{
    QByteArray out;
    // The full size goes in first, since the runs alone do not tell how many zeros follow the last
    // one. Empty input gives just this word, with value 0.
    putWord(out, quint32(bytes.size()));
    // Positions are ints here and words of 32 bits in the image, so the input has to stay below 2
    // GiB.
    const int n = bytes.size();
    int i = 0;
    // Each round writes one run. It starts at a byte that is not zero and takes at least that
    // byte, so the scan always moves on.
    while (i < n) {
        // Steps over the zeros before the next run, whatever their number. The zeros that ended
        // the run before are dropped here too.
        while (i < n && bytes[i] == 0)
            ++i;
        // Nothing but zeros was left, and the size word already accounts for them. Without this
        // test a run of length 0 would be written at the end of the file.
        if (i == n)
            break;
        // The byte here is known not to be zero, which is why the loop below moves end forward on
        // its first round.
        const int begin = i;
        // One past the last non-zero byte accepted so far. It stays behind while zeros are being
        // looked at, so that the run can be cut off before them.
        int end = i;
        // The run goes on over zeros shorter than the gap.
        while (i < n) {
            // A byte with content always belongs to the run, and end follows it. Since only this
            // branch moves end, a run never finishes on a zero.
            if (bytes[i] != 0) {
                end = ++i;
                continue;
            }
            // Looks ahead without moving i, as it is not yet known whether these zeros belong to
            // the run.
            int zeros = i;
            // Stops counting at the gap, since a longer stretch changes nothing in the decision.
            // That way a hole of many megabytes is walked in full only once, by the outer loop.
            while (zeros < n && bytes[zeros] == 0 && zeros - i < kSparseGap)
                ++zeros;
            // Ends the run at a stretch of 16 zeros, or at fewer when they go on to the end of the
            // data, where no byte follows that would be worth keeping them for. Dropping 16 zeros
            // saves 16 bytes against the 8 of a new run header.
            if (zeros - i >= kSparseGap || zeros == n)
                break;
            // The zeros are kept as part of the run, and i now stands on the non-zero byte behind
            // them, which moves end past both. With zeros at 10 to 14 and content at 15, i goes
            // from 10 to 15 and end then becomes 16.
            i = zeros;
        }
        // Offset, length and bytes must go out in this order, the one in which forEachRun reads
        // them.
        putWord(out, quint32(begin));
        putWord(out, quint32(end - begin));
        // Taken from the input in one piece, with the short stretches of zeros inside it.
        out.append(bytes.constData() + begin, end - begin);
        // Goes on right behind the last byte stored. The outer loop then passes over the zeros
        // that ended the run, or finishes if the data ends here.
        i = end;
    }
    return out;
}

// Unpacks only the first count bytes of the file an image stands for, or the whole file if it is
// shorter. With a count of 100 the result is enough for headerSchemaVersion, so an image's schema
// version can be read without expanding it. The image is checked to its end all the same. An empty
// result means an image with a wrong form, but also a count of 0 or an empty file.
QByteArray sparseImageHead(const unsigned char* image, size_t size, size_t count)
{
    // The size word is read just below, before forEachRun makes its own check, so the same test is
    // needed here.
    if (!image || size < 4)
        return QByteArray();
    // Starts out as zeros, so the gaps between runs need no further work. Taking the smaller of
    // the two sizes keeps a size word of up to 4 GiB from deciding how much is allocated: count is
    // the limit. The length is turned into an int, so count has to fit one.
    QByteArray head(int(qMin<size_t>(count, getWord(image))), 0);
    quint32 fileSize = 0;
    // The result is kept rather than ignored, because bytes may already have been copied into head
    // when a later run proves to be wrong.
    const bool whole = forEachRun(image, size, fileSize,
                                  [&](quint32 offset, const unsigned char* bytes, quint32 length) {
                                      // A run that begins behind the head is passed over, and one
                                      // that crosses its end is cut. With a head of 100 bytes, a
                                      // run at 96 of length 50 gives min(50, 4) = 4 bytes. The
                                      // comparison comes first because head.size() - offset is
                                      // only meaningful while offset is the smaller.
                                      if (offset < quint32(head.size()))
                                          std::memcpy(head.data() + offset, bytes,
                                                      qMin<size_t>(length, head.size() - offset));
                                      // Goes on even when the head is complete: stopping early
                                      // would make forEachRun return false and would leave the
                                      // rest of the image unchecked.
                                      return true;
                                  });
    // A head filled from the good runs in front of a bad one is thrown away, not returned in part.
    return whole ? head : QByteArray();
}

// Unpacks a whole image and hands the file to write from start to end, zeros included, so the
// receiver only has to append. The pieces are 64 KiB each except the last: a file of 150000 bytes
// arrives as 65536, 65536 and 18928. Returns false for an image with a wrong form, before anything
// is written, and also when write returns false; in that case earlier pieces have already been
// handed over and the caller has to discard them.
bool expandSparseImage(const unsigned char* image, size_t size,
                       const std::function<bool(const char* bytes, size_t count)>& write)
{
    // Filled in by both walks over the image, with the same value, and needed at the end for the
    // zeros behind the last run.
    quint32 fileSize = 0;
    // Checked whole first: an image that is not one hands nothing over.
    if (!forEachRun(image, size, fileSize,
                    [](quint32, const unsigned char*, quint32) { return true; }))
        return false;
    // Handed over in order through one small buffer, zeros and all: a file
    // with holes filled by a write per run took twice as long to sync, and the
    // whole database in memory faults in 750 KB.
    constexpr quint32 kChunk = 64 * 1024;
    // Allocated once and reused for every piece. The pointer given to write therefore refers to
    // bytes that the next piece overwrites, so the receiver must be done with them when it
    // returns.
    std::vector<char> chunk(kChunk);
    // Bytes waiting in the buffer. It is below kChunk whenever put is entered, because put empties
    // a full buffer at once.
    quint32 used = 0;
    // Appends count bytes (zeros when bytes is null).
    const auto put = [&](const unsigned char* bytes, quint32 count) {
        // A run or a gap may be longer than the buffer and is then spread over several rounds. A
        // count of 0, as between two adjoining runs, does nothing and counts as success.
        while (count > 0) {
            // At least 1, since used is below kChunk and count above 0, so each round makes
            // progress. With 65000 bytes waiting and 1000 to add, the first round takes 536 and
            // fills the buffer, and the second takes the other 464.
            const quint32 take = std::min(count, kChunk - used);
            // Null stands for zeros and so must not be advanced: it has to be null still in the
            // next round of a long gap.
            if (bytes) {
                std::memcpy(chunk.data() + used, bytes, take);
                bytes += take;
            } else {
                // The zeros are written out each time because the buffer still holds bytes of the
                // piece before.
                std::memset(chunk.data() + used, 0, take);
            }
            used += take;
            count -= take;
            // Only a full buffer goes out here, so short runs and gaps are gathered into one piece
            // and the number of writes depends on the file's size, not on its number of runs.
            if (used == kChunk) {
                // Reset before the write, so the buffer counts as empty however the write ends.
                used = 0;
                // A refusal is passed up through the visitor and forEachRun, which stops the walk,
                // so write is not called again after it has returned false.
                if (!write(chunk.data(), kChunk))
                    return false;
            }
        }
        return true;
    };
    // How far the file has been handed to put. forEachRun has a counter of its own for its checks;
    // this one is needed here to know the length of each gap.
    quint32 reached = 0;
    // The second walk over the same bytes. The form was proved by the first, so a false from this
    // one means that write refused a piece.
    const bool handed = forEachRun(
        image, size, fileSize, [&](quint32 offset, const unsigned char* bytes, quint32 length) {
            // First the zeros between the run before and this one, then the run itself. The &&
            // keeps the run from being added once the gap has failed. The subtraction cannot wrap,
            // because forEachRun lets no run start before the end of the last. A run at 5000 after
            // one that ended at 4096 gives 904 zeros.
            const bool ok = put(nullptr, offset - reached) && put(bytes, length);
            // Stands at the end of this run, so the next gap is measured from here, and after the
            // last run the tail is.
            reached = offset + length;
            return ok;
        });
    // The order of the three parts matters: the zeros up to the file's full size go in first, and
    // only then is it known whether something is left in the buffer. The test of used avoids an
    // empty write when the size is a multiple of 64 KiB, and an empty file succeeds without a
    // single write.
    return handed && put(nullptr, fileSize - reached) && (used == 0 || write(chunk.data(), used));
}

// Each table with the version of the step that creates it: a database at version 20 has
// central_records (19) but not yet unfinished_files (21). The number says nothing about columns,
// since ptz_presets stands at 3 though steps 14 and 36 widen it. Steps that only add columns or
// change indexes, such as 2, 7 or 33, have no entry. A new CREATE TABLE in kMigrations needs its
// line here, as nothing ties the two lists together. Tables come after those they reference.
const SchemaTable kSchemaTables[] = {
    {"config", 1},
    {"users", 1},
    {"orgs", 1},
    {"devices", 1},
    {"channels", 1},
    {"org_channels", 1},
    {"device_groups", 1},
    {"group_cameras", 1},
    {"play_history", 1},
    {"ptz_presets", 3},
    {"alarms", 4},
    {"face_libs", 5},
    {"face_persons", 5},
    {"face_lib_members", 5},
    {"face_custom_props", 5},
    {"face_smart_status", 5},
    {"face_tasks", 5},
    {"face_task_libs", 5},
    {"access_libs", 6},
    {"access_persons", 6},
    {"rec_plans", 8},
    {"plan_templates", 8},
    {"oplog", 8},
    {"alarm_outputs", 9},
    {"views", 10},
    {"patrols", 10},
    {"custom_layouts", 10},
    {"screen_states", 10},
    {"alarm_links", 11},
    {"alarm_link_items", 11},
    {"alarm_inputs", 11},
    {"cloud_devices", 12},
    {"cloud_shares", 12},
    {"cloud_seeded", 12},
    {"record_tags", 13},
    {"record_locks", 13},
    {"pane_snapshots", 13},
    {"ptz_cruises", 14},
    {"ptz_tracks", 14},
    {"ptz_guards", 14},
    {"channel_config", 15},
    {"alarm_points", 16},
    {"alarm_plans", 16},
    {"alarm_plan_rules", 16},
    {"view_plans", 17},
    {"video_walls", 18},
    {"wall_tasks", 18},
    {"central_records", 19},
    {"unfinished_files", 21},
    {"record_cache", 21},
    {"wall_binds", 22},
    {"wall_power", 22},
    {"emap_pictures", 23},
    {"emap_elements", 23},
    {"face_task_members", 24},
    {"face_task_devices", 24},
    {"face_task_states", 24},
    {"acs_persons", 26},
    {"acs_photos", 26},
    {"acs_groups", 26},
    {"acs_group_doors", 26},
    {"acs_permissions", 26},
    {"acs_person_groups", 26},
    {"acs_blacklist", 26},
    {"acs_passages", 26},
    {"netkb_cameras", 28},
    {"netkb_walls", 28},
    {"netkb_seqres", 28},
    {"vehicle_libs", 29},
    {"vehicles", 29},
    {"vehicle_lib_members", 29},
    {"vehicle_tasks", 29},
    {"vehicle_task_members", 29},
    {"vehicle_records", 29},
    {"struct_records", 30},
    {"behaviour_channels", 30},
    {"wall_scenes", 31},
    {"scene_plans", 31},
    {"face_records", 32},
    {"access_passes", 32},
    {"onvif_devices", 36},
    {"onvif_channels", 36},
    {"oplog_days", 38},
    {"alarm_days", 40},
    {"face_record_days", 40},
    {"face_record_counts", 41},
    {"access_pass_counts", 42},
    {"local_records", 44},
};

// Taken from the array itself, like kMigrationCount, so adding a table above is enough.
const int kSchemaTableCount = sizeof(kSchemaTables) / sizeof(kSchemaTables[0]);

} // namespace svc
