# Unity builds of the two libraries: CMake compiles their sources in batches of
# eight, one compiler run per batch. Each run of the compiler first costs about
# ten seconds of template instantiation and code generation for the Qt headers
# every source includes; a batch pays it once. Measured on seven playback
# sources of the client: 99 s of CPU compiled one by one, 22 s as one batch.
#
# A batch is one translation unit, so file-local names of its sources meet:
# two definitions of one name fail to compile (a new source that collides
# shows as a redefinition error naming both). The sources listed below stay
# out of the batches (each still compiles alone) until the cause is gone.
option(HALVERN_UNITY_BUILD "Compile the libraries' sources in batches" ON)
set(HALVERN_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")

# Sources whose file-local helpers or constants share a name with another's
# (per-file log wrappers, kRefreshDelayMs, deviceOfChannel, ...): each compiles
# alone until its names are renamed or made one shared helper.
set(HALVERN_UNITY_SKIP_UI_NAMES
    access_ctrl/access_ctrl_form.cpp
    access_ctrl/accessctrl_chnform.cpp
    access_ctrl/acs_black_list.cpp
    access_ctrl/acs_inout_record.cpp
    access_ctrl/acs_list_tab.cpp
    access_ctrl/acs_permission_groups.cpp
    access/access_lib_member_dlg.cpp
    access/access_select_lib_dlg.cpp
    alarm/alarm_cfg_panels.cpp
    alarm/alarm_config_link_cfg.cpp
    alarm/alarm_record_confirm_dlg.cpp
    alarm/alarm_record_level.cpp
    alarm/alarm_record_model_ex.cpp
    alarm/alarmrecord_linkpicture.cpp
    alarm/batch_process_wdt.cpp
    alarm/pop_alarm_list.cpp
    # The behaviour page's sources compile alone, so that adding them moves no
    # other source to another batch.
    behavior/behavior_chn_panel.cpp
    behavior/behavior_export.cpp
    behavior/behavior_form.cpp
    behavior/behavior_model.cpp
    device/dev_cloud.cpp
    device/dev_cloud_info.cpp
    device/dev_cloud_list.cpp
    device/dev_cloud_login.cpp
    device/dev_decoder.cpp
    device/dev_decoder_info.cpp
    device/dev_encode.cpp
    device/dev_encode_cfg.cpp
    device/dev_encode_info.cpp
    device/dev_list_common.cpp
    device/dev_manage_group.cpp
    device/dev_search_form.cpp
    device/dev_table_model.cpp
    device/group_show_dev.cpp
    device/refresh_status_thread.cpp
    device/status_window.cpp
    face/face_add_to_lib_snap_info.cpp
    face/face_lib_list.cpp
    frame/frame.cpp
    frame/module_rights.cpp
    # New sources kept apart so the batches of the other sources stay as they
    # were (and the compiler cache keeps hitting) while they are young.
    keyboard/keyboard_kind.cpp
    keyboard/keyboard_number_cfg.cpp
    keyboard/keyboard_number_dlg.cpp
    keyboard/keyboard_pick_dlg.cpp
    keyboard/keyboard_widget.cpp
    live/history_panel.cpp
    live/live_video_chn_panel.cpp
    live/patrol_panel.cpp
    live/view_panel.cpp
    live/view_plan_panel.cpp
    login/login_dlg.cpp
    pane/record_cut.cpp
    pane/video_play_ctrl.cpp
    pane/video_playbackmgr.cpp
    pane/video_ptz_manager.cpp
    pane/video_seq_display.cpp
    pane/video_volume.cpp
    playback/playback_form.cpp
    playback/playback_playctrl.cpp
    schedule/recplan_form.cpp
    skin/txt_rc.cpp
    task/download_info_model.cpp
    task/record_download.cpp
    task/task_tree.cpp
    timeline/playback_timeline_delegate.cpp
    timeline/playback_timeline_form.cpp
    timeline/timeline_view_header.cpp
    trees/collect_panel.cpp
    trees/device_panel.cpp
    trees/tree_panel.cpp
    users/user_info.cpp
    video/layout_manager.cpp
    video/ptz_panel.cpp
    video/video_manager.cpp
    video/video_play.cpp
    video/video_play_widget.cpp
    video/view_sequences.cpp
    views/patrol_list.cpp
    views/patrol_plan_dlg.cpp
    views/patrol_plan_list.cpp
    views/view_config_dlg.cpp
    views/view_custom_lay_widget.cpp
    vehicle/vehicle_config_form.cpp
    vehicle/vehicle_files.cpp
    vehicle/vehicle_form.cpp
    vehicle/vehicle_lib_dialogs.cpp
    vehicle/vehicle_lib_form.cpp
    vehicle/vehicle_lib_list.cpp
    vehicle/vehicle_live_form.cpp
    vehicle/vehicle_plate.cpp
    vehicle/vehicle_record_pages.cpp
    wall/preview_widget.cpp
    wall/scene_plan_panel.cpp
    wall/wall_select.cpp
    wall/wall_patrol_progress.cpp
    wall/wall_scene_panel.cpp
    wall/wall_select_dlg.cpp
    widgets/custom_btn.cpp
    widgets/custom_doublemonth.cpp
    widgets/model_ex.cpp
    widgets/treeviewex.cpp)
set(HALVERN_UNITY_SKIP_SVC_NAMES)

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
    # A file-scope using-directive would reach the sources after it in a batch
    # and could change which overload they call without a compile error, so a
    # source that has one always compiles alone.
    get_target_property(sources ${target} SOURCES)
    foreach(src ${sources})
        if(NOT src MATCHES "\\.cpp$")
            continue()
        endif()
        if(NOT IS_ABSOLUTE "${src}")
            set(src "${CMAKE_CURRENT_SOURCE_DIR}/${src}")
        endif()
        file(STRINGS "${src}" usings REGEX "^using namespace ")
        if(usings)
            list(APPEND apart "${src}")
        endif()
    endforeach()
    set_source_files_properties(${apart} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
