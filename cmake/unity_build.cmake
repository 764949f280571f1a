# Unity builds of the two libraries: CMake compiles their sources in batches of
# eight, one compiler run per batch. Each run of the compiler first costs about
# ten seconds of template instantiation and code generation for the Qt headers
# every source includes; a batch pays it once. Measured on seven playback
# sources of the client: 99 s of CPU compiled one by one, 22 s as one batch.
#
# A batch is one translation unit, so file-local names of its sources meet.
# The sources below stay out of the batches (each still compiles alone) until
# the cause is gone. Every other source of a library compiles as one unit with
# all the others (syntax only), so any batching of them holds.
option(HALVERN_UNITY_BUILD "Compile the libraries' sources in batches" ON)
set(HALVERN_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")

# Per-file log wrappers (Warn, ShowError, Pop, notify, ...) and their log
# source names: one shared client log helper replaces them.
set(HALVERN_UNITY_SKIP_UI_LOG
    access/access_lib_member_dlg.cpp
    access/access_select_lib_dlg.cpp
    alarm/alarm_config_link_cfg.cpp
    alarm/alarmrecord_linkpicture.cpp
    alarm/batch_process_wdt.cpp
    device/dev_cloud_info.cpp
    device/dev_cloud_login.cpp
    device/dev_decoder_info.cpp
    face/face_lib_list.cpp
    live/live_video_chn_panel.cpp
    live/patrol_panel.cpp
    live/view_panel.cpp
    playback/playback_playctrl.cpp
    video/record_cut.cpp
    video/video_manager.cpp
    video/video_play_menu.cpp
    video/video_play_mouse.cpp
    video/video_playbackmgr.cpp
    video/video_seq_display.cpp
    video/view_sequences.cpp
    views/patrol_plan_list.cpp
    views/view_custom_lay_widget.cpp
    wall/wall_select_dlg.cpp)
# A file-scope using-directive would reach the sources after it in a batch and
# could change which overload they call without a compile error.
set(HALVERN_UNITY_SKIP_UI_USING
    config/sys_config_alarm.cpp
    config/sys_config_mail.cpp
    config/sys_config_maintenance.cpp
    config/sys_config_pages.cpp
    config/sys_config_prevention.cpp
    config/sys_config_rec.cpp
    config/sys_config_start.cpp
    face/face_snap_info_wdt.cpp
    frame/module_rights.cpp)
set(HALVERN_UNITY_SKIP_SVC_USING
    alarm_linkage.cpp
    alarm_outputs.cpp
    alarm_plans.cpp
    alarm_points.cpp
    alarm_records.cpp
    alarms.cpp
    audio.cpp
    batch_tasks.cpp
    downloads.cpp
    media/central_recording.cpp
    media/media.cpp
    media/media_files.cpp
    media/media_playback.cpp
    media/media_stats.cpp
    media/pane_view.cpp
    oplogs.cpp
    permissions.cpp
    playback_marks.cpp
    recordings.cpp
    rights.cpp
    schedules.cpp
    sessions.cpp
    upgrade.cpp
    users.cpp
    video_frames.cpp
    video_walls.cpp)
# File-local helpers and constants of the same name in several sources
# (svc(), kCheckLabel, kRefreshDelayMs, deviceOf, post, ...): to be renamed,
# or made one shared helper where the logic is the same.
set(HALVERN_UNITY_SKIP_UI_NAMES
    alarm/alarm_cfg_panels.cpp
    alarm/alarm_config_wall.cpp
    alarm/alarm_record_level.cpp
    alarm/alarm_record_model_ex.cpp
    alarm/pop_alarm_list.cpp
    device/dev_access.cpp
    device/dev_cloud.cpp
    device/dev_cloud_list.cpp
    device/dev_decoder.cpp
    device/dev_encode.cpp
    device/dev_encode_cfg.cpp
    device/dev_encode_info.cpp
    device/dev_manage_group.cpp
    device/dev_search_form.cpp
    device/dev_select_group_dlg.cpp
    device/dev_table_model.cpp
    device/group_import.cpp
    device/group_show_dev.cpp
    device/refresh_status_thread.cpp
    device/status_window.cpp
    face/face_add_to_lib_snap_info.cpp
    frame/custom_form.cpp
    frame/frame.cpp
    frame/frame_screens.cpp
    frame/frame_title.cpp
    live/history_panel.cpp
    live/live_form.cpp
    live/view_plan_panel.cpp
    login/login_dlg.cpp
    schedule/recplan_form.cpp
    task/download_info_model.cpp
    task/multi_download_window.cpp
    task/record_download.cpp
    task/task_tree.cpp
    task/task_window.cpp
    timeline/timeline_view_header.cpp
    trees/collect_panel.cpp
    trees/device_panel.cpp
    trees/tree_panel.cpp
    users/log_form.cpp
    users/user_form.cpp
    users/user_info.cpp
    video/video_play.cpp
    video/video_play_ctrl.cpp
    video/video_ptz_manager.cpp
    video/video_ptzfixed.cpp
    views/patrol_form.cpp
    views/patrol_list.cpp
    views/patrol_plan_dlg.cpp
    views/view_config_dlg.cpp
    views/view_config_form.cpp
    views/view_custom_layout_dlg.cpp
    widgets/custom_doublemonth.cpp
    widgets/line_edit_ex.cpp
    widgets/model_ex.cpp
    widgets/scope_select_wgt.cpp
    widgets/treeviewex.cpp)
set(HALVERN_UNITY_SKIP_SVC_NAMES
    cloud.cpp
    face_libs.cpp
    orgs.cpp
    url_opener.cpp
    view_plans.cpp
    views.cpp)

# halvern_unity_build(<target> <source folder> <sources to keep apart>...)
function(halvern_unity_build target folder)
    if(NOT HALVERN_UNITY_BUILD)
        return()
    endif()
    set_target_properties(${target} PROPERTIES
        UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HALVERN_UNITY_BATCH})
    set(apart)
    foreach(src ${ARGN})
        if(NOT EXISTS "${folder}/${src}")
            message(FATAL_ERROR "cmake/unity_build.cmake names ${src}, which is not in ${folder}")
        endif()
        list(APPEND apart "${folder}/${src}")
    endforeach()
    set_source_files_properties(${apart} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
