#!/usr/bin/env python3
"""Writes the two skins' application style sheets, res/style_white.qss and
res/style_black.qss, from one template and a palette per skin, so that both
skins style the same widgets, object names and "state" values.

Accent colours stay as the placeholders "$CustomColor1$".."$CustomColor6$",
which the skin loader replaces with the installation's colours. Pictures are
the compiled-in ones (":/picwhite/", ":/picblack/", ":/piccommon/") or the
recoloured SVG copies under "res/custom_pic/svg/".

Run: python3 scripts/gen_qss.py [OUT_DIR]. The two files go to OUT_DIR, by
default res/ of the source tree, where the results are committed. A rule the
skins need belongs here, not in the .qss files: the "qss_generated" test
generates both into a scratch folder and fails, with the difference, unless
they match the committed files byte for byte.
"""

import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

PALETTES = {
    'white': {
        'pic': ':/picwhite/',
        'accent': '#$CustomColor4$',         # primary accent
        'accent_hover': '#$CustomColor2$',
        'accent_press': '#$CustomColor3$',
        'accent_soft': '#1A$CustomColor4$',   # 10 % accent: hover rows, light fills
        'accent_mid': '#33$CustomColor4$',    # 20 % accent: selection
        'strip': '#$CustomColor5$',           # title bar and module tab strip
        'window': '#FFFFFF',
        'panel': '#FBFBFB',
        'panel2': '#F5F5F5',
        'input': '#FFFFFF',
        'border': '#E1E1E1',
        'line': '#EBEBEB',
        'text': '#333333',
        'text2': '#666666',
        'hint': '#999999',
        'dis_text': '#C2C2C2',
        'dis_bg': '#F5F5F5',
        'header': '#F5F5F5',
        'tip_bg': '#FFFFFF',
        'menu_bg': '#FFFFFF',
        'handle': '#D1D1D1',
        'handle_hover': '#B3B3B3',
        'warn': '#F06178',
        'ok': '#32C577',
        'close_hover': '#E5484D',
        'overlay': '#CC000000',
        # The lower part of a door pass card, whose mask and temperature are
        # white (red when they alarm) in both skins.
        'pass_card': '#99000000',
        'pass_card_text': '#FFFFFF',
    },
    'black': {
        'pic': ':/picblack/',
        'accent': '#$CustomColor3$',
        'accent_hover': '#$CustomColor2$',
        'accent_press': '#$CustomColor4$',
        'accent_soft': '#4D$CustomColor2$',
        'accent_mid': '#66$CustomColor2$',
        'strip': '#$CustomColor5$',
        'window': '#21262A',
        'panel': '#202529',
        'panel2': '#24292D',
        'input': '#1A1E21',
        'border': '#2F363C',
        'line': '#2F363C',
        'text': '#FFFFFF',
        'text2': '#BFBFBF',
        'hint': '#7A838F',
        'dis_text': '#666666',
        'dis_bg': '#2C3036',
        'header': '#282D32',
        'tip_bg': '#111416',
        'menu_bg': '#2A3036',
        'handle': '#4A525C',
        'handle_hover': '#5B636E',
        'warn': '#F06178',
        'ok': '#32C577',
        'close_hover': '#E5484D',
        'overlay': '#CC000000',
        'pass_card': 'transparent',
        'pass_card_text': '#BFBFBF',
    },
}

TEMPLATE = r"""
/* ---- base ---------------------------------------------------------------- */
QWidget {
    font-size: 12px;
    color: @text2@;
    outline: none;
}
QWidget:disabled {
    color: @dis_text@;
}
QMainWindow, QDialog, QStackedWidget, QScrollArea, QScrollArea > QWidget > QWidget {
    background-color: @window@;
}
QFrame, QLabel {
    background-color: transparent;
}
QLabel {
    color: @text2@;
}
QToolTip {
    background-color: @tip_bg@;
    color: @text2@;
    border: 1px solid @border@;
    padding: 4px 6px;
}

/* ---- frames and panels by object name --------------------------------- */
#DialogBK, #WidgetBK, #SysCfgFrm, #PatrolDlgBackgroud {
    background-color: @window@;
    border: 1px solid @border@;
}
#FrameTitle, #WidgetTitle {
    background-color: @panel2@;
    border: none;
    border-bottom: 1px solid @border@;
    min-height: 36px;
    max-height: 36px;
}
#FrameTitleLbl {
    color: @text@;
    font-size: 14px;
    font-weight: bold;
    padding-left: 10px;
}
/* The notification pop-up is translucent around its body, so the body frame
   carries the skin's ground and a border of its own. */
#InfoBodyFrame {
    background-color: @window@;
    border: 1px solid @border@;
}
/* Its type icon keeps the form's 40 x 40 (the general button rule would
   widen it), and its picture shows once in the middle. */
#InfoBodyFrame QPushButton#icon {
    min-width: 40px;
    max-width: 40px;
    min-height: 40px;
    max-height: 40px;
    padding: 0px;
    border: none;
    background-color: transparent;
    background-position: center;
    background-repeat: no-repeat;
}
/* The range widget's calendar mark stays narrow (the general button rule
   would widen it): the two times need the room. */
QPushButton#btnCalendarInSelectWgt {
    min-width: 20px;
    max-width: 20px;
    padding: 0px;
    border: none;
    background-color: transparent;
}
/* The range field's two times sit in its frame, which draws the border: the
   edits take no frame of their own and little padding, so that both times
   show whole. */
#oScopeWgt QDateTimeEdit, #oScopeWgt QDateTimeEdit:hover, #oScopeWgt QDateTimeEdit:focus {
    border: none;
    padding: 0px 2px;
    background-color: transparent;
}
/* The calendars' year and month captions are texts on flat buttons, and
   the time picker's OK and Cancel share a narrow strip: the general button
   rule's width and padding laid them over each other and cut their texts. */
#btnYearInCalendar, #btnMonthInCalendar, #btnYearInCalendar:disabled,
#btnMonthInCalendar:disabled {
    min-width: 0px;
    padding: 0px;
    border: none;
    background-color: transparent;
    color: @text@;
}
#btnYearInCalendar:hover, #btnMonthInCalendar:hover {
    color: @accent@;
}
#btnCancelInTime, #btnOkInTime {
    min-width: 0px;
    padding: 0px 4px;
}
/* Their arrows keep the 20-pixel squares of the calendars' headers. */
#btnMonthPrevious, #btnMonthNext, #btnYearPrevious, #btnYearNext {
    min-width: 0px;
    min-height: 0px;
    padding: 0px;
    border: none;
    background-color: transparent;
}
/* The search box's reset button and the time edit's wheel button sit
   inside their edits: 20 pixels, a picture and no frame (the general button
   rule would make them wide empty boxes over the text). */
QPushButton#btnResetInEdit, QPushButton#btnTimeInCalendar {
    min-width: 20px;
    max-width: 20px;
    min-height: 0px;
    padding: 0px;
    border: none;
    background-color: transparent;
}
QPushButton#btnResetInEdit {
    image: url(@pic@button/clear_normal.png);
}
QPushButton#btnResetInEdit:hover {
    image: url(@pic@button/clear_active.png);
}
QPushButton#btnTimeInCalendar {
    image: url(@pic@button/time_sync_normal.png);
}
QPushButton#btnTimeInCalendar:hover {
    image: url(@pic@button/time_sync_active.png);
}
#SearchLbl {
    image: url(:/piccommon/button/probe_disable.png);
}
/* The map overview's fold arrow keeps its 14-pixel strip, border included
   (the general button rule would widen it over the overview's picture). */
QPushButton#btnEmapPre {
    min-width: 12px;
    max-width: 12px;
    padding: 0px;
}
/* The picture add tiles (map pictures, visitor photos, vehicle photo) show
   their outline, so that they read as the place to click. */
QFrame#framePic, QFrame#frameVisitorPicAdd {
    border: 1px dashed @handle@;
    border-radius: 2px;
    background-color: transparent;
}
/* The map's zoom buttons keep their 28-pixel squares, border included (the
   general button rule would widen them over the map). */
#MapZoomPanel QPushButton {
    min-width: 26px;
    max-width: 26px;
    min-height: 26px;
    max-height: 26px;
    padding: 0px;
}
#TitleClose, #TitleMaxRestore, #MiniCloseBtn, #CloseBtn5, #OneLevelClose,
#ModuleClose, #LoginCloseBtn {
    background-color: transparent;
    background-position: center;
    background-repeat: no-repeat;
    border: none;
    min-width: 30px;
    min-height: 30px;
}
#TitleClose, #MiniCloseBtn, #CloseBtn5, #ModuleClose, #LoginCloseBtn {
    background-image: url(@pic@widget/title_close_normal.png);
}
#TitleClose:hover, #MiniCloseBtn:hover, #CloseBtn5:hover, #ModuleClose:hover,
#LoginCloseBtn:hover {
    background-color: @close_hover@;
    background-image: url(@pic@widget/title_close_hover.png);
}
#OneLevelClose {
    background-image: url(@pic@widget/title_close_normal.png);
    min-width: 10px;
    min-height: 10px;
}
#TitleMaxRestore {
    background-image: url(@pic@widget/title_max_normal.png);
}
#TitleMaxRestore:hover {
    background-color: @accent_soft@;
    background-image: url(@pic@widget/title_max_hover.png);
}
#DialogBottomFrame, #BottomFrame, #FaceBottomFrame, #frameBottom, #FrameStatus {
    background-color: @panel@;
    border: none;
    border-top: 1px solid @border@;
}
#PanelCtrl, #FacePanelCtrl, #LivePanelFrame, #ToolPanel, #ToolPanel3, #OperPanelFrm,
#OptUpPanelBKG {
    background-color: @panel@;
    border: none;
    border-bottom: 1px solid @line@;
}
#PanelBackgroud, #PanelBackgroud1, #PanelBackgroud2_4, #PanelBackgroud5_1, #PanelBackgroud8,
#TableViewframe, #TopBorderFrame, #CustomTabPane {
    background-color: @window@;
    border: 1px solid @border@;
}
#TopFrame, #RightPanel, #LiveLeftPanel, #oLeftPanel {
    background-color: @panel@;
}
#SearchDivider, #Line {
    background-color: @line@;
    border: none;
    max-height: 1px;
    min-height: 1px;
}
#PopWindBackgroud, #MenuWdt, #CustomActionFrame, #FramePop {
    background-color: @menu_bg@;
    border: 1px solid @border@;
    border-radius: 2px;
}
#TipText {
    color: @hint@;
}
#CommonLbl {
    color: @text@;
}
#StatusInTable {
    color: @ok@;
}
#Action_Arm, #Action_Disarm, #Action_Bypass, #Action_CancelBypass {
    background-color: transparent;
    background-repeat: no-repeat;
    background-position: center;
    border: none;
    min-width: 24px;
    max-width: 24px;
    min-height: 24px;
    max-height: 24px;
}
#Action_Arm {
    background-image: url(:/piccommon/play_ctrl/lock_normal.png);
}
#Action_Disarm {
    background-image: url(:/piccommon/play_ctrl/unlock_normal.png);
}
#Action_Bypass {
    background-image: url(:/piccommon/button/disable_normal.png);
}
#Action_Bypass:hover {
    background-image: url(:/piccommon/button/disable_active.png);
}
#Action_CancelBypass {
    background-image: url(:/piccommon/button/enable_normal.png);
}
#Action_CancelBypass:hover {
    background-image: url(:/piccommon/button/enable_active.png);
}
#PopIcon {
    background-color: transparent;
    border: none;
    image: url(:/piccommon/status/msg_info.png);
}

/* ---- main window ---------------------------------------------------- */
#MainFrameTitle {
    background-color: @strip@;
    border: none;
}
#MainFrameTitle QLabel {
    color: #FFFFFF;
}
#MainFrameTitle QPushButton {
    background-color: transparent;
    border: none;
}
#MainFrameTitle QPushButton:hover {
    background-color: #1AFFFFFF;
}
FrameTitle#FrameTitle {
    background-color: @strip@;
    border: none;
    min-height: 60px;
    max-height: 60px;
}
#MainFrameTitle #mainBtn_3 {
    padding: 0px;
}
#MainFrameTitle #frame {
    border: none;
}
/* The tool buttons' drop-down menus open on a click; no arrow is drawn. */
#MainFrameTitle QPushButton::menu-indicator {
    image: none;
    width: 0px;
}
/* The help button's look comes from here, the light glyphs of the dark strip;
   "Update" marks an offered client package. */
#MainFrameTitle #sosBtn {
    background-image: url(:/picblack/button/help_normal.png);
    background-position: center;
    background-repeat: no-repeat;
    padding: 0px;
    min-width: 24px;
    max-width: 24px;
    min-height: 24px;
    max-height: 24px;
}
#MainFrameTitle #sosBtn:hover {
    background-image: url(:/picblack/button/help_hover.png);
}
#MainFrameTitle #sosBtn[state="Update"] {
    background-image: url(:/piccommon/button/help_update_normal.png);
}
#MainFrameTitle #sosBtn[state="Update"]:hover {
    background-image: url(:/piccommon/button/help_update_hover.png);
}
/* The title strip is dark in both skins: its window buttons take the light glyphs. */
#FrameMin, #FrameMaxRestore, #FrameClose {
    background-color: transparent;
    background-position: center;
    background-repeat: no-repeat;
    border: none;
    padding: 0px;
    min-width: 40px;
    max-width: 40px;
    min-height: 30px;
    max-height: 30px;
}
#FrameMin {
    background-image: url(:/picblack/widget/title_min_normal.png);
}
#FrameMaxRestore {
    background-image: url(:/picblack/widget/title_max_normal.png);
}
#FrameClose {
    background-image: url(:/picblack/widget/title_close_normal.png);
}
#MainFrameTitle #FrameMin:hover, #MainFrameTitle #FrameMaxRestore:hover {
    background-color: #1AFFFFFF;
}
#MainFrameTitle #FrameClose:hover {
    background-color: @close_hover@;
    background-image: url(:/picblack/widget/title_close_hover.png);
}
#FrameAlarm, #FrameAlarmPage, #MultiDown, #FrameTask {
    background-color: transparent;
    border: none;
    padding: 0px;
    margin-left: 8px;
    min-width: 24px;
    max-width: 24px;
    min-height: 24px;
    max-height: 24px;
}
#FrameAlarm {
    border-image: url(:/piccommon/control_panel/alarmrcd.png);
}
#FrameAlarmPage {
    border-image: url(:/piccommon/control_panel/live.png);
}
#MultiDown {
    border-image: url(@pic@button/download_normal.png);
}
#MultiDown:hover {
    border-image: url(@pic@button/download_hover.png);
}
#FrameTask {
    border-image: url(@pic@button/view_menu_normal.png);
}
#FrameTask:hover {
    border-image: url(@pic@button/view_menu_hover.png);
}
#MenuWdt #menuAreaWdt, #MenuWdt #menuFrame {
    background-color: @menu_bg@;
    border: none;
}
#ModuleBtn {
    background-color: @panel@;
    border: none;
    border-radius: 4px;
    color: @text@;
    padding: 0px;
    min-width: 244px;
    min-height: 186px;
}
#ModuleBtn:hover {
    background-color: @accent_soft@;
    border: 1px solid @accent@;
}
#IconBtn, #IconBtn:hover {
    background-color: transparent;
    border: none;
    padding: 0px;
    min-width: 0px;
    min-height: 0px;
}
#MenuWdt #IconBtn {
    min-width: 104px;
    max-width: 104px;
    min-height: 114px;
    max-height: 114px;
}
#frameMenu, #IconBtnFrame {
    background-color: transparent;
    border: none;
}
#MenuWdt #lblNameMenu, #IconNameLbl {
    color: @text@;
}
#CustomForm #NormalCentralFrame, #CustomForm #FrameAreaWdt {
    background-color: @window@;
    border: none;
}
#RightCentralFrameBg, #CustomForm #basicFrame, #CustomForm #smartFrame {
    background-color: @panel@;
    border: none;
}
#RightCentralFrameBg {
    border-left: 1px solid @border@;
}
#CustomForm #IconBtn {
    min-height: 74px;
}
#RightBasicBtn, #RightSmartBtn {
    background-color: @header@;
    border: none;
    border-bottom: 1px solid @border@;
    color: @text@;
    font-size: 14px;
    text-align: left;
    padding-left: 20px;
    min-height: 40px;
}
#RightBasicBtn:checked, #RightSmartBtn:checked {
    color: @accent@;
}
#CommonLbl {
    font-size: 16px;
}
#NameFrameBtn {
    color: @text@;
    font-size: 14px;
    font-weight: bold;
}
#DescFrameBtn {
    color: @hint@;
}
#titleButton[state="Update"], #Help[state="Update"] {
    border: 1px solid @warn@;
    border-radius: 2px;
}
#Sidebar {
    background-color: @panel2@;
    border: none;
    border-right: 1px solid @border@;
}
#SidebarItem[state="normal"], #SidebarItem[state="leave"] {
    background-color: transparent;
    border-left: 2px solid transparent;
}
#SidebarItem[state="enter"] {
    background-color: @accent_soft@;
    border-left: 2px solid transparent;
}
#SidebarItem[state="checked"] {
    background-color: @accent_soft@;
    border-left: 2px solid @accent@;
}
#LiveFrm[state="normal"] {
    border: none;
}
#LiveFrm[state="active"] {
    background-color: #000000;
    border: none;
}

/* ---- push buttons and the styled button classes ---------------------- */
/* A dialog opened from a pop-up panel (Add Preset from the PTZ panel) keeps
   its buttons' looks: the panel's rule for its picture buttons reaches the
   dialog too and outweighs the class rules. */
QPushButton, CustomBtn, CustomComBtn, CustomSecBtn, #PopWindBackgroud #DialogBK CustomComBtn {
    min-height: 26px;
    min-width: 72px;
    padding: 0px 12px;
    background-color: @input@;
    border: 1px solid @border@;
    border-radius: 2px;
    color: @text2@;
}
QPushButton:hover, CustomBtn:hover, CustomComBtn:hover, CustomSecBtn:hover,
#PopWindBackgroud #DialogBK CustomComBtn:hover {
    background-color: @accent_soft@;
    border: 1px solid @accent_hover@;
    color: @accent@;
}
QPushButton:pressed, QPushButton:checked, CustomBtn:pressed, CustomComBtn:pressed,
CustomSecBtn:pressed, #PopWindBackgroud #DialogBK CustomComBtn:pressed {
    background-color: @accent_mid@;
    border: 1px solid @accent@;
    color: @accent@;
}
QPushButton:disabled, CustomBtn:disabled, CustomComBtn:disabled, CustomSecBtn:disabled,
#PopWindBackgroud #DialogBK CustomComBtn:disabled {
    background-color: @dis_bg@;
    border: 1px solid @border@;
    color: @dis_text@;
}
CustomMainBtn, #btnPublic, #btnOk, #PopWindBackgroud #DialogBK CustomMainBtn {
    min-height: 26px;
    min-width: 72px;
    padding: 0px 12px;
    background-color: @accent@;
    border: 1px solid @accent@;
    border-radius: 2px;
    color: #FFFFFF;
}
CustomMainBtn:hover, #btnPublic:hover, #btnOk:hover,
#PopWindBackgroud #DialogBK CustomMainBtn:hover {
    background-color: @accent_hover@;
    border: 1px solid @accent_hover@;
    color: #FFFFFF;
}
CustomMainBtn:pressed, #btnPublic:pressed, #btnOk:pressed,
#PopWindBackgroud #DialogBK CustomMainBtn:pressed {
    background-color: @accent_press@;
    border: 1px solid @accent_press@;
    color: #FFFFFF;
}
CustomMainBtn:disabled, #btnPublic:disabled, #btnOk:disabled,
#PopWindBackgroud #DialogBK CustomMainBtn:disabled {
    background-color: @dis_bg@;
    border: 1px solid @border@;
    color: @dis_text@;
}
CustomLinkBtn, #CommandLinkBtn {
    min-height: 0px;
    min-width: 0px;
    padding: 0px;
    background-color: transparent;
    border: none;
    color: @accent@;
}
CustomLinkBtn:hover, #CommandLinkBtn:hover {
    background-color: transparent;
    border: none;
    color: @accent_hover@;
    text-decoration: underline;
}
CustomLinkBtn:pressed, #CommandLinkBtn:pressed {
    background-color: transparent;
    border: none;
    color: @accent_press@;
}
CustomLinkBtn:disabled, #CommandLinkBtn:disabled {
    background-color: transparent;
    border: none;
    color: @dis_text@;
}
CustomPicBtn, CustomTranPicBtn, #VideoCloseBtn, #btnPrevInPlay, #btnNextInPlay,
#DeviceLiveHideBtn, #QuickSearchBtn, #ExpandBtn {
    min-height: 0px;
    min-width: 0px;
    padding: 0px;
    background-color: transparent;
    border: none;
}
CustomPicBtn:hover, CustomTranPicBtn:hover, CustomPicBtn:pressed, CustomTranPicBtn:pressed,
CustomPicBtn:disabled, CustomTranPicBtn:disabled {
    background-color: transparent;
    border: none;
}
#BehImageBtn {
    image: url(@pic@button/mode_picture_normal.png);
}
#BehImageBtn:hover {
    image: url(@pic@button/mode_picture_hover.png);
}
#BehImageBtn:checked {
    image: url(@pic@button/mode_picture_active.png);
}
#BehTableBtn {
    image: url(@pic@button/mode_list_normal.png);
}
#BehTableBtn:hover {
    image: url(@pic@button/mode_list_hover.png);
}
#BehTableBtn:checked {
    image: url(@pic@button/mode_list_active.png);
}
#DeviceLiveHideBtn:checked {
    background-color: @accent_soft@;
    border: none;
}
#VideoCloseBtn {
    image: url(@pic@widget/title_close_normal.png);
}
#VideoCloseBtn:hover {
    background-color: @close_hover@;
    image: url(@pic@widget/title_close_hover.png);
}
#btnPrevInPlay {
    image: url(@pic@widget/page_prev_normal.png);
}
#btnNextInPlay {
    image: url(@pic@widget/page_next_normal.png);
}
#PopWindBackgroud {
    background-color: @panel@;
}
#PopWindBackgroud01, #PopWindBackgroud02 {
    background-color: @panel@;
}
#PopWindTitle {
    background-color: @header@;
}
#titleName, #speedLabel {
    color: @text@;
}
#SpilitLabel {
    background-color: @border@;
}
@ptz_panel@@ptz_buttons@@pane_ctrl@#PageBtn, #PrePageBtn, #NextPageBtn {
    min-width: 26px;
    padding: 0px 4px;
}
/* Arrow buttons of the pagers and the calendars' headers. */
#PrePageBtn, #PrevPage, #btnMonthPrevious, #NextPageBtn, #NextPage,
#btnMonthNext, #FirstPage, #LastPage, #btnYearPrevious, #btnYearNext {
    background-position: center;
    background-repeat: no-repeat;
}
#PrePageBtn, #PrevPage, #btnMonthPrevious {
    background-image: url(@pic@widget/pager_prev_normal.png);
}
#PrePageBtn:hover, #PrevPage:hover, #btnMonthPrevious:hover {
    background-image: url(@pic@widget/pager_prev_hover.png);
}
#PrePageBtn:disabled, #PrevPage:disabled, #btnMonthPrevious:disabled {
    background-image: url(@pic@widget/pager_prev_disabled.png);
}
#NextPageBtn, #NextPage, #btnMonthNext {
    background-image: url(@pic@widget/pager_next_normal.png);
}
#NextPageBtn:hover, #NextPage:hover, #btnMonthNext:hover {
    background-image: url(@pic@widget/pager_next_hover.png);
}
#NextPageBtn:disabled, #NextPage:disabled, #btnMonthNext:disabled {
    background-image: url(@pic@widget/pager_next_disabled.png);
}
#FirstPage {
    background-image: url(@pic@widget/pager_first_normal.png);
}
#FirstPage:hover {
    background-image: url(@pic@widget/pager_first_hover.png);
}
#FirstPage:disabled {
    background-image: url(@pic@widget/pager_first_disabled.png);
}
#LastPage {
    background-image: url(@pic@widget/pager_last_normal.png);
}
#LastPage:hover {
    background-image: url(@pic@widget/pager_last_hover.png);
}
#LastPage:disabled {
    background-image: url(@pic@widget/pager_last_disabled.png);
}
#btnYearPrevious {
    background-image: url(@pic@widget/year_prev_normal.png);
}
#btnYearPrevious:hover {
    background-image: url(@pic@widget/year_prev_hover.png);
}
#btnYearPrevious:disabled {
    background-image: url(@pic@widget/year_prev_disabled.png);
}
#btnYearNext {
    background-image: url(@pic@widget/year_next_normal.png);
}
#btnYearNext:hover {
    background-image: url(@pic@widget/year_next_hover.png);
}
#btnYearNext:disabled {
    background-image: url(@pic@widget/year_next_disabled.png);
}
#PageBtn:checked {
    background-color: @accent@;
    border: 1px solid @accent@;
    color: #FFFFFF;
}
#Mic, #Speaker {
    min-width: 0px;
    background-color: transparent;
    border: none;
}
#Mic:checked, #Speaker:checked {
    background-color: @accent_soft@;
}

/* ---- inputs ---------------------------------------------------------- */
QLineEdit, QTextEdit, QPlainTextEdit, QSpinBox, QDoubleSpinBox, QDateTimeEdit, QDateEdit,
QTimeEdit {
    min-height: 24px;
    background-color: @input@;
    border: 1px solid @border@;
    border-radius: 2px;
    padding: 0px 6px;
    color: @text@;
    selection-background-color: @accent@;
    selection-color: #FFFFFF;
}
QTextEdit, QPlainTextEdit {
    padding: 4px;
}
QLineEdit:hover, QTextEdit:hover, QPlainTextEdit:hover, QSpinBox:hover, QDoubleSpinBox:hover,
QDateTimeEdit:hover {
    border: 1px solid @accent_hover@;
}
QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QSpinBox:focus, QDoubleSpinBox:focus,
QDateTimeEdit:focus {
    border: 1px solid @accent@;
}
QLineEdit:disabled, QTextEdit:disabled, QPlainTextEdit:disabled, QSpinBox:disabled,
QDoubleSpinBox:disabled, QDateTimeEdit:disabled {
    background-color: @dis_bg@;
    border: 1px solid @border@;
    color: @dis_text@;
}
QLineEdit:read-only {
    background-color: @panel2@;
}
#NoBorderLineEdit, #labelInIpEdit {
    border: none;
    background-color: transparent;
    padding: 0px;
}
SearchEditBox {
    border: none;
    background-color: transparent;
    padding: 0px 4px;
}
#SearchFrame[state="Normal"] {
    background-color: @input@;
    border: 1px solid @border@;
    border-radius: 2px;
}
#SearchFrame[state="NormalPressed"] {
    background-color: @input@;
    border: 1px solid @accent@;
    border-radius: 2px;
}
#SearchFrame[state="InGroup"] {
    background-color: @panel2@;
    border: none;
    border-bottom: 1px solid @line@;
}
#SearchFrame[state="InGroupPressed"] {
    background-color: @panel2@;
    border: none;
    border-bottom: 1px solid @accent@;
}
/* The address's four parts sit in its frame, which draws the border: a part
   takes no frame or padding of its own, so that "192" shows whole. */
#IPEdit QLineEdit#IPCustomEdit, #IPEdit QLineEdit#IPCustomEdit:hover,
#IPEdit QLineEdit#IPCustomEdit:focus {
    min-height: 0px;
    padding: 0px;
    border: none;
    background-color: transparent;
}
#IPEdit[state="Normal"] {
    background-color: @input@;
    border: 1px solid @border@;
    border-radius: 2px;
}
#IPEdit[state="Fouce"] {
    background-color: @input@;
    border: 1px solid @accent@;
    border-radius: 2px;
}
#CustomPopDateTimeEdit[state="Normal"], #NoPopupDateTimeEdit[state="Normal"] {
    border: 1px solid @border@;
}
#CustomPopDateTimeEdit[state="Focus"], #NoPopupDateTimeEdit[state="Focus"] {
    border: 1px solid @accent@;
}
QSpinBox::up-button, QDoubleSpinBox::up-button, QDateTimeEdit::up-button {
    subcontrol-origin: border;
    subcontrol-position: top right;
    width: 16px;
    border: none;
    background-color: transparent;
}
QSpinBox::down-button, QDoubleSpinBox::down-button, QDateTimeEdit::down-button {
    subcontrol-origin: border;
    subcontrol-position: bottom right;
    width: 16px;
    border: none;
    background-color: transparent;
}
QSpinBox::up-arrow, QDoubleSpinBox::up-arrow, QDateTimeEdit::up-arrow {
    image: url(@pic@widget/spin_up_normal.png);
    width: 10px;
    height: 10px;
}
QSpinBox::down-arrow, QDoubleSpinBox::down-arrow, QDateTimeEdit::down-arrow {
    image: url(@pic@widget/spin_down_normal.png);
    width: 10px;
    height: 10px;
}
QSpinBox::up-arrow:disabled, QDoubleSpinBox::up-arrow:disabled,
QDateTimeEdit::up-arrow:disabled {
    image: url(@pic@widget/spin_up_disabled.png);
}
QSpinBox::down-arrow:disabled, QDoubleSpinBox::down-arrow:disabled,
QDateTimeEdit::down-arrow:disabled {
    image: url(@pic@widget/spin_down_disabled.png);
}
QDateTimeEdit::drop-down {
    subcontrol-origin: padding;
    subcontrol-position: center right;
    width: 20px;
    border: none;
}
QDateTimeEdit::down-arrow[calendarPopup="true"] {
    image: url(:/piccommon/widget/combox_normal.png);
}

/* ---- combo boxes ---------------------------------------------------- */
QComboBox {
    min-height: 24px;
    background-color: @input@;
    border: 1px solid @border@;
    border-radius: 2px;
    padding: 0px 6px;
    color: @text@;
}
/* The PTZ panels' preset and patrol lists keep their 20-px rows. */
#PatrolComboBoxInPtz {
    min-height: 18px;
    max-height: 18px;
}
QComboBox:hover {
    border: 1px solid @accent_hover@;
}
QComboBox:on, QComboBox:focus {
    border: 1px solid @accent@;
}
QComboBox:disabled {
    background-color: @dis_bg@;
    border: 1px solid @border@;
    color: @dis_text@;
}
QComboBox::drop-down {
    subcontrol-origin: padding;
    subcontrol-position: center right;
    width: 20px;
    border: none;
}
QComboBox::down-arrow {
    image: url(:/piccommon/widget/combox_normal.png);
    width: 12px;
    height: 12px;
}
QComboBox QAbstractItemView {
    background-color: @menu_bg@;
    border: 1px solid @border@;
    color: @text2@;
    selection-background-color: @accent_soft@;
    selection-color: @accent@;
    outline: none;
}
QComboBox QAbstractItemView::item {
    min-height: 26px;
    padding-left: 6px;
}
QComboBox QAbstractItemView::item:hover {
    background-color: @accent_soft@;
    color: @accent@;
}

/* ---- check boxes and radio buttons ----------------------------------- */
QCheckBox, QRadioButton {
    spacing: 6px;
    color: @text2@;
    background-color: transparent;
}
QCheckBox:disabled, QRadioButton:disabled {
    color: @dis_text@;
}
QCheckBox::indicator, QTableView::indicator, QTreeView::indicator, QListView::indicator {
    width: 16px;
    height: 16px;
}
QCheckBox::indicator:unchecked, QTableView::indicator:unchecked,
QTreeView::indicator:unchecked, QListView::indicator:unchecked {
    image: url(@pic@widget/checkbox_normal.png);
}
QCheckBox::indicator:unchecked:hover, QTableView::indicator:unchecked:hover,
QTreeView::indicator:unchecked:hover, QListView::indicator:unchecked:hover {
    image: url(res/custom_pic/svg/checkbox_hover.svg);
}
QCheckBox::indicator:checked, QTableView::indicator:checked, QTreeView::indicator:checked,
QListView::indicator:checked {
    image: url(res/custom_pic/svg/checkbox_checked.svg);
}
QCheckBox::indicator:indeterminate, QTreeView::indicator:indeterminate,
QTableView::indicator:indeterminate {
    image: url(res/custom_pic/svg/tree_checkbox_partiallychecked.svg);
}
QCheckBox::indicator:unchecked:disabled, QTreeView::indicator:unchecked:disabled,
QTableView::indicator:unchecked:disabled {
    image: url(@pic@widget/checkbox_disabled.png);
}
QCheckBox::indicator:checked:disabled, QTreeView::indicator:checked:disabled,
QTableView::indicator:checked:disabled {
    image: url(@pic@widget/checkbox_checked_disabled.png);
}
QRadioButton::indicator {
    width: 16px;
    height: 16px;
}
QRadioButton::indicator:unchecked {
    image: url(@pic@widget/radio_normal.png);
}
QRadioButton::indicator:unchecked:hover {
    image: url(res/custom_pic/svg/radio_hover.svg);
}
QRadioButton::indicator:checked {
    image: url(res/custom_pic/svg/radio_checked.svg);
}
/* A disabled button keeps showing whether it is ticked (a read-only form). */
QRadioButton::indicator:unchecked:disabled {
    image: url(@pic@widget/radio_disabled.png);
}
QRadioButton::indicator:checked:disabled {
    image: url(res/custom_pic/svg/radio_checked.svg);
}

/* ---- tables, trees and lists ---------------------------------------- */
QTableView, QTableWidget, QTreeView, QTreeWidget, QListView, QListWidget {
    background-color: @window@;
    alternate-background-color: @panel@;
    border: 1px solid @border@;
    color: @text2@;
    gridline-color: @line@;
    selection-background-color: @accent_mid@;
    selection-color: @text@;
    outline: none;
}
QTableView::item, QTreeView::item, QListView::item {
    min-height: 28px;
    border: none;
}
QTableView::item:hover, QTreeView::item:hover, QListView::item:hover {
    background-color: @accent_soft@;
}
QTableView::item:selected, QTreeView::item:selected, QListView::item:selected {
    background-color: @accent_mid@;
    color: @text@;
}
TableViewEx, TreeViewEx {
    border: none;
}
#FrameDevManager, #PanelBackgroudDev, #EncodePanelTitle {
    background-color: @window@;
    border: none;
}
/* Group tab and the camera import dialog */
#ScenePanelFrame {
    background-color: @panel@;
    border: none;
    border-bottom: 1px solid @line@;
    min-height: 36px;
}
#PanelDevBackgroud {
    background-color: @window@;
    border: 1px solid @border@;
}
#WallPatrolVideoBtn {
    color: @text@;
    font-weight: bold;
}
#FrameLeftRightBorder {
    background-color: @panel@;
    border: none;
}
#BtnImportSelect {
    min-width: 110px;
    min-height: 28px;
    border: 1px solid @accent@;
    border-radius: 2px;
    color: @accent@;
    background-color: @window@;
}
#BtnImportSelect:hover {
    background-color: @accent_soft@;
}
#BtnImportSelect:disabled {
    border-color: @border@;
    color: @border@;
}
#DevListWidget {
    background-color: @panel@;
    border: none;
    border-right: 1px solid @border@;
}
#DevListWidget::item {
    min-height: 36px;
    padding-left: 12px;
}
#DevListWidget::item:selected {
    background-color: @accent_mid@;
    color: @text@;
}
#EncodeInfoLine {
    background-color: @line@;
    border: none;
    max-height: 1px;
    min-height: 1px;
}
QTreeView::branch {
    background-color: transparent;
}
QTreeView::branch:has-children:closed {
    image: url(@pic@tree/tree_fold_normal.png);
}
QTreeView::branch:has-children:open {
    image: url(@pic@tree/tree_unfold_normal.png);
}
#SysConfigTree {
    background-color: @panel@;
    border: none;
    border-right: 1px solid @border@;
}
#SysConfigTree::item {
    min-height: 36px;
    padding-left: 10px;
}
#SysConfigTree::item:selected {
    background-color: @accent_soft@;
    color: @accent@;
    border-left: 2px solid @accent@;
}
#SysCtrFrm {
    border-top: 1px solid @border@;
}
QPushButton#btnAttribute {
    /* 95 x 25 in all: the general button minimum would widen and clip them */
    min-width: 89px;
    max-width: 89px;
    min-height: 23px;
    max-height: 23px;
    border: 1px solid @border@;
    border-radius: 2px;
    padding: 0px 2px;
    background-color: @input@;
    color: @text2@;
}
QPushButton#btnAttribute:checked {
    border: 1px solid @accent@;
    background-color: @accent_soft@;
    color: @accent@;
}
QPushButton#btnTest {
    border: none;
    background-color: transparent;
    image: url(@pic@video/sound_on_normal.png);
}
/* The cloud management views carry seven tool buttons in one strip: tighter
   than the general button, so that each keeps its whole text. */
DevCloudMineManage CustomIconBtn, DevCloudShareManage CustomIconBtn {
    min-width: 0px;
    padding: 0px 6px;
}
#SubCustomTabBar {
    border-bottom: 1px solid @border@;
}
CSubTabButton#CustomTabBtn {
    border: none;
    background-color: transparent;
    color: @text2@;
}
CSubTabButton#CustomTabBtn:checked {
    color: @accent@;
    border-bottom: 2px solid @accent@;
}
QHeaderView {
    background-color: @header@;
    border: none;
}
QHeaderView::section {
    min-height: 30px;
    background-color: @header@;
    color: @text@;
    border: none;
    border-bottom: 1px solid @border@;
    border-right: 1px solid @line@;
    padding-left: 4px;
}
QHeaderView::section:hover {
    background-color: @accent_soft@;
}
QTableCornerButton::section {
    background-color: @header@;
    border: none;
}

/* ---- calendars ------------------------------------------------------ */
QCalendarWidget QWidget {
    alternate-background-color: @panel@;
}
QCalendarWidget QToolButton {
    color: @text@;
    background-color: transparent;
    border: none;
}
QCalendarWidget QAbstractItemView:enabled {
    color: @text2@;
    background-color: @window@;
    selection-background-color: @accent@;
    selection-color: #FFFFFF;
}
#CDateBtnInCalendar[state="currentMonth"], #CMonthBtnInCalendar[state="normal"] {
    min-width: 0px;
    padding: 0px;
    background-color: transparent;
    border: 1px solid transparent;
    color: @text2@;
}
#CDateBtnInCalendar[state="nocurrentMonth"] {
    min-width: 0px;
    padding: 0px;
    background-color: transparent;
    border: 1px solid transparent;
    color: @dis_text@;
}
#CDateBtnInCalendar[state="inselected"], #CMonthBtnInCalendar[state="inselected"] {
    min-width: 0px;
    padding: 0px;
    background-color: @accent_soft@;
    border: 1px solid transparent;
    color: @accent@;
}
#CDateBtnInCalendar[state="currentday"], #CMonthBtnInCalendar[state="currentmonth"] {
    min-width: 0px;
    padding: 0px;
    background-color: transparent;
    border: 1px solid @accent@;
    color: @accent@;
}
#CDateBtnInCalendar[state="selected"], #CMonthBtnInCalendar[state="selected"] {
    min-width: 0px;
    padding: 0px;
    background-color: @accent@;
    border: 1px solid @accent@;
    color: #FFFFFF;
}
#CDateBtnInCalendar:hover, #CMonthBtnInCalendar:hover {
    border: 1px solid @accent_hover@;
}

/* ---- scroll bars ---------------------------------------------------- */
QScrollBar:vertical {
    width: 8px;
    background-color: transparent;
    margin: 0px;
}
QScrollBar:horizontal {
    height: 8px;
    background-color: transparent;
    margin: 0px;
}
QScrollBar::handle:vertical {
    min-height: 30px;
    background-color: @handle@;
    border-radius: 4px;
}
QScrollBar::handle:horizontal {
    min-width: 30px;
    background-color: @handle@;
    border-radius: 4px;
}
QScrollBar::handle:hover {
    background-color: @handle_hover@;
}
QScrollBar::add-line, QScrollBar::sub-line {
    width: 0px;
    height: 0px;
    border: none;
    background: none;
}
QScrollBar::add-page, QScrollBar::sub-page {
    background: none;
}

/* ---- tabs ------------------------------------------------------------ */
QTabWidget::pane {
    background-color: @window@;
    border: 1px solid @border@;
    top: -1px;
}
QTabBar::tab {
    min-height: 30px;
    min-width: 80px;
    padding: 0px 12px;
    background-color: @panel2@;
    border: 1px solid @border@;
    border-bottom: none;
    color: @text2@;
}
QTabBar::tab:hover {
    color: @accent@;
}
QTabBar::tab:selected {
    background-color: @window@;
    border-top: 2px solid @accent@;
    color: @accent@;
}
QTabBar::tab:disabled {
    color: @dis_text@;
}

/* ---- menus ----------------------------------------------------------- */
QMenu {
    background-color: @menu_bg@;
    border: 1px solid @border@;
    padding: 4px 0px;
}
QMenu::item {
    min-height: 26px;
    padding: 0px 24px 0px 16px;
    color: @text2@;
    background-color: transparent;
}
QMenu::item:selected {
    background-color: @accent_soft@;
    color: @accent@;
}
QMenu::item:disabled {
    color: @dis_text@;
}
QMenu::separator {
    height: 1px;
    margin: 4px 8px;
    background-color: @line@;
}
QMenu::indicator {
    width: 16px;
    height: 16px;
}
#CustomActionLabel[state="normal"] {
    color: @text2@;
    background-color: transparent;
}
#CustomActionLabel[state="hover"] {
    color: @accent@;
    background-color: @accent_soft@;
}

/* ---- progress bars and sliders ------------------------------------- */
QProgressBar {
    min-height: 8px;
    background-color: @line@;
    border: none;
    border-radius: 4px;
    color: @text2@;
    text-align: center;
}
QProgressBar::chunk {
    background-color: @accent@;
    border-radius: 4px;
}
#ProgressBarUpdate::chunk, #LoginProgress::chunk {
    background-color: @ok@;
}
QSlider::groove:horizontal {
    height: 4px;
    background-color: @line@;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background-color: @accent@;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 12px;
    height: 12px;
    margin: -4px 0px;
    background-color: #FFFFFF;
    border: 2px solid @accent@;
    border-radius: 6px;
}
QSlider::groove:vertical {
    width: 4px;
    background-color: @line@;
    border-radius: 2px;
}
QSlider::add-page:vertical {
    background-color: @accent@;
    border-radius: 2px;
}
QSlider::handle:vertical {
    width: 12px;
    height: 12px;
    margin: 0px -4px;
    background-color: #FFFFFF;
    border: 2px solid @accent@;
    border-radius: 6px;
}
QSlider::groove:disabled, QSlider::sub-page:disabled, QSlider::add-page:vertical:disabled {
    background-color: @dis_bg@;
}
/* The progress slider over a pane's video: thin, so that it hides little. */
#playbackInVideoSlider {
    background: transparent;
}
#playbackInVideoSlider::groove:horizontal {
    height: 3px;
    background-color: rgba(255, 255, 255, 90);
    border-radius: 1px;
}
#playbackInVideoSlider::sub-page:horizontal {
    background-color: @accent@;
    border-radius: 1px;
}
#playbackInVideoSlider::handle:horizontal {
    width: 8px;
    height: 8px;
    margin: -3px 0px;
    background-color: #FFFFFF;
    border: 1px solid @accent@;
    border-radius: 4px;
}

/* ---- group boxes ---------------------------------------------------- */
QGroupBox {
    border: 1px solid @border@;
    border-radius: 2px;
    margin-top: 14px;
    padding-top: 6px;
    color: @text@;
}
QGroupBox::title {
    subcontrol-origin: margin;
    subcontrol-position: top left;
    left: 10px;
    padding: 0px 4px;
}

/* ---- About dialog ----------------------------------------------------- */
/* The product's pictures fill their buttons once: no padding of the general
   button rule, which would widen them and repeat the picture. */
AboutDlg QPushButton#pushButton, AboutDlg QPushButton#QRCode {
    padding: 0px;
    border: none;
    background-color: transparent;
    background-position: center;
    background-repeat: no-repeat;
}

/* ---- tab widgets ------------------------------------------------------- */
/* A tab widget that fills its own background takes the skin's, not the
   toolkit's light grey beside its tabs. */
QTabWidget {
    background-color: @window@;
}

/* ---- door pass cards ------------------------------------------------- */
#AccessSnapBKWidget #fram {
    background-color: @pass_card@;
}
#AccessSnapBKWidget #fram QLabel#LabAccessSnap {
    color: @pass_card_text@;
}

/* ---- alarm-triggered view ------------------------------------------- */
#AlarmWidget {
    background-color: @window@;
    border: 1px solid @border@;
}
/* The control bar under the video is dark in both skins, as the video, its
   separators and its glyphs are. */
#PanelBackgroudRight {
    background-color: #1F2327;
}
/* The behaviour page's search bar and results take the skin's ground: its
   time range and alarm types are the page's texts, not the video's. */
#BehTopRightFrame {
    background-color: @window@;
}
#PanelBackgroudRight QLabel {
    color: #C7C7C7;
}
#PanelBackgroudRight #btnSplitPanel, #PanelBackgroudRight #btnGotoMap,
#PanelBackgroudRight #btnClosePanel,
#PanelBackgroudRight #btnFullScreen, #LiveFormPlayCtrl VideoCtrlPanelBtn,
#LivePlayCtrl VideoCtrlPanelBtn {
    background-color: transparent;
    background-position: center;
    background-repeat: no-repeat;
    border: none;
    border-radius: 2px;
    min-width: 32px;
    max-width: 32px;
    min-height: 32px;
    max-height: 32px;
    padding: 0px;
}
#PanelBackgroudRight #btnSplitPanel:hover, #PanelBackgroudRight #btnGotoMap:hover,
#PanelBackgroudRight #btnClosePanel:hover,
#PanelBackgroudRight #btnFullScreen:hover, #LiveFormPlayCtrl VideoCtrlPanelBtn:hover,
#LivePlayCtrl VideoCtrlPanelBtn:hover {
    background-color: #2C3238;
}
#PanelBackgroudRight #btnSplitPanel {
    background-image: url(:/piccommon/play_ctrl/layout_normal.png);
}
#PanelBackgroudRight #btnSplitPanel:hover {
    background-image: url(:/piccommon/play_ctrl/layout_active.png);
}
#PanelBackgroudRight #btnGotoMap {
    background-image: url(:/piccommon/play_ctrl/locate_map_normal.png);
}
#PanelBackgroudRight #btnGotoMap:hover {
    background-image: url(:/piccommon/play_ctrl/locate_map_active.png);
}
#PanelBackgroudRight #btnClosePanel {
    background-image: url(:/piccommon/play_ctrl/close_all_normal.png);
}
#PanelBackgroudRight #btnClosePanel:hover {
    background-image: url(:/piccommon/play_ctrl/close_all_active.png);
}
#PanelBackgroudRight #btnFullScreen {
    background-image: url(:/piccommon/play_ctrl/full_screen_normal.png);
}
#PanelBackgroudRight #btnFullScreen:hover {
    background-image: url(:/piccommon/play_ctrl/full_screen_active.png);
}
#PanelBackgroudRight #btnFullScreen:checked {
    background-image: url(:/piccommon/play_ctrl/exit_full_screen_normal.png);
}
#PanelBackgroudRight #btnFullScreen:checked:hover {
    background-image: url(:/piccommon/play_ctrl/exit_full_screen_active.png);
}

/* ---- layout chooser: each built-in layout shows its cell pattern ------ */
#PopWindBackgroud QPushButton {
    background-color: transparent;
    background-position: center;
    background-repeat: no-repeat;
    border: none;
    min-width: 32px;
    min-height: 28px;
}
@layout_buttons@#PopWindBackgroud #ScreenMN {
    background-image: url(:/piccommon/layout/screenMN_normal.png);
}
#PopWindBackgroud #ScreenMN:hover, #PopWindBackgroud #ScreenMN:pressed {
    background-image: url(:/piccommon/layout/screenMN_active.png);
}
#PopWindBackgroud #BtnCustomEdit {
    background-image: url(:/piccommon/layout/screen_edit_normal.png);
}
#PopWindBackgroud #BtnCustomEdit:hover, #PopWindBackgroud #BtnCustomEdit:pressed {
    background-image: url(:/piccommon/layout/screen_edit_active.png);
}
/* Alarm records: the type picker button, the level toggles, tool bars. */
#BtnAlarmType {
    min-width: 28px;
    max-width: 28px;
    min-height: 28px;
    border: 1px solid @border@;
    border-left: none;
    background-color: @input@;
    image: url(@pic@button/down_normal.png);
}
#BtnAlarmType:hover {
    background-color: @accent_soft@;
}
#btnAlarmLevel {
    min-height: 26px;
    padding: 0px 8px;
    border: 1px solid @border@;
    border-radius: 2px;
    background-color: @input@;
    color: @text2@;
}
#btnAlarmLevel:hover {
    border-color: @accent@;
}
#btnAlarmLevel:checked {
    border-color: @accent@;
    background-color: @accent_soft@;
    color: @text@;
}
/* Entry/exit records: the button that folds the further conditions away
   shows the fold-up arrow of the panels' collapse buttons. */
QPushButton#SearchOption {
    min-width: 24px;
    max-width: 24px;
    min-height: 24px;
    max-height: 24px;
    padding: 0px;
    border: none;
    background-color: transparent;
    image: url(@pic@ptzbtn/collapse_normal.png);
}
QPushButton#SearchOption:hover, QPushButton#SearchOption:pressed {
    border: none;
    background-color: transparent;
    image: url(@pic@ptzbtn/collapse_hover.png);
}
QPushButton#SearchOption:disabled {
    background-color: transparent;
    image: url(@pic@ptzbtn/collapse_disabled.png);
}
#OptPanelBKG {
    background-color: @panel@;
    border: none;
    border-bottom: 1px solid @line@;
}
#btnIcon {
    border: none;
    background: transparent;
    color: @text@;
    padding: 0px 6px;
}
#btnIcon:hover {
    color: @accent@;
}
#btnIcon:disabled {
    color: @dis_text@;
}
#AlarmConfigSubType {
    background-color: @window@;
    border: 1px solid @border@;
}
#WallScene {
    background-color: @panel@;
}
#WallScreen {
    border: 1px solid @border@;
}
#WallScreen #labelWndNo {
    color: @accent@;
    background: transparent;
    padding: 2px;
}
#AlarmConfigLeftBorder, #AlarmConfigPanelBKG {
    background-color: @window@;
    border: none;
}
#AlarmConfigRightBorder {
    background-color: @panel@;
    border: none;
    border-right: 1px solid @line@;
}
#AlarmConfigToolPanelBKG, #AlarmConfigOptPanelBKG, #AddSourceTopBorder {
    background-color: @panel@;
    border: none;
    border-top: 1px solid @line@;
}
#AlarmTypeTree {
    background-color: @panel@;
    border: none;
}

/* ---- alarm plans ---------------------------------------------------------- */
#btnAlarmPlan {
    color: @accent@;
    background-color: transparent;
    border: none;
    padding: 0 12px;
}
#btnAlarmPlan:hover {
    color: @accent_hover@;
}
#AlarmConfigForm {
    background-color: @window@;
}
#frame_bkg_white, #AlarmCfgFrameTitle {
    background-color: transparent;
    border: none;
}
#AlarmCfgFrameTitle QPushButton {
    background-color: transparent;
    background-repeat: no-repeat;
    background-position: center;
    border: none;
    padding: 0px;
    min-width: 33px;
    max-width: 33px;
    min-height: 33px;
    max-height: 33px;
}
#btnStep, #btnStep1 {
    color: @text@;
    background-color: @panel2@;
    border: 1px solid @border@;
    border-radius: 2px;
    padding: 4px 12px;
}
#btnStep:hover, #btnStep1:hover {
    color: @accent@;
    border-color: @accent@;
}
#IconToolBtn_Del, #IconToolBtn_Search {
    background-color: transparent;
    border: 1px solid @border@;
    border-radius: 2px;
    min-height: 22px;
    color: @text@;
}
#IconToolBtn_Del {
    image: url(@pic@button/delete_normal.png);
    min-width: 24px;
    max-width: 24px;
    padding: 0px;
}
#btnStep1 {
    image: url(@pic@button/import_normal.png);
}
#btnStep1:hover {
    image: url(@pic@button/import_hover.png);
}
#IconToolBtn_Del:hover, #IconToolBtn_Search:hover {
    border-color: @accent@;
}

/* ---- views, sequence resources and custom layouts ---------------------- */
#PatrolVideoBtn {
    color: @text@;
    font-weight: bold;
    background-color: transparent;
    border: none;
    text-align: left;
    min-height: 32px;
}
#PatrolDlgEdit {
    background-color: @window@;
    border: none;
}
#btnLeftToRightInShuttle {
    background-color: @panel2@;
    border: 1px solid @border@;
    border-radius: 2px;
    image: url(:/piccommon/map/right_map.png);
}
#btnLeftToRightInShuttle:hover {
    border-color: @accent@;
}
#btnLeftToRightInShuttle:disabled {
    background-color: @dis_bg@;
    border-color: @line@;
}
#ViewConfigPane #label_textcolor {
    color: @text2@;
}
ViewLayout #PlayCtrlPanel {
    background-color: @panel@;
    border: none;
}
ViewLayout QPushButton {
    min-width: 24px;
    min-height: 24px;
    border: none;
    background-color: transparent;
    background-position: center;
    background-repeat: no-repeat;
}
ViewLayout #btnScreen1 {
    background-image: url(:/piccommon/layout/screen1_normal.png);
}
ViewLayout #btnScreen1:hover {
    background-image: url(:/piccommon/layout/screen1_active.png);
}
ViewLayout #btnScreen4 {
    background-image: url(:/piccommon/layout/screen4_normal.png);
}
ViewLayout #btnScreen4:hover {
    background-image: url(:/piccommon/layout/screen4_active.png);
}
ViewLayout #btnScreen9 {
    background-image: url(:/piccommon/layout/screen9_normal.png);
}
ViewLayout #btnScreen9:hover {
    background-image: url(:/piccommon/layout/screen9_active.png);
}
ViewLayout #btnScreen16 {
    background-image: url(:/piccommon/layout/screen16_normal.png);
}
ViewLayout #btnScreen16:hover {
    background-image: url(:/piccommon/layout/screen16_active.png);
}
ViewLayout #btnSplitPanel {
    background-image: url(:/piccommon/play_ctrl/layout_normal.png);
}
ViewLayout #btnSplitPanel:hover {
    background-image: url(:/piccommon/play_ctrl/layout_active.png);
}
#LatyoutListtFrm {
    background-color: @panel@;
    border: 1px solid @border@;
}
#CustomLayoutListWgt {
    background-color: @panel@;
    border: none;
    color: @text@;
}
#CustomLayoutListWgt::item:selected {
    background-color: @accent_mid@;
}
#PatrolWall {
    color: @text@;
    background-color: @input@;
}
/* Live page: the strip naming the running view plan and its view. */
#LiveTitle {
    background-color: @panel@;
    border: none;
    border-bottom: 1px solid @line@;
}
#LiveTitleText {
    color: @text@;
}
/* Live page: the line between the panels and the panes. */
#LiveForm #splitter::handle {
    background-color: @line@;
}
/* The play bars under the panes of the live page (#LiveFormPlayCtrl) and of
   the playback page (#LivePlayCtrl), dark in both skins, with the control
   bars' pictures. */
#LiveFormPlayCtrl, #LivePlayCtrl {
    background-color: #1F2327;
    border: none;
}
#LiveFormPlayCtrl #btnSplitPanel, #LivePlayCtrl #btnSplitPanel {
    background-image: url(:/piccommon/play_ctrl/layout_normal.png);
}
#LiveFormPlayCtrl #btnSplitPanel:hover, #LivePlayCtrl #btnSplitPanel:hover {
    background-image: url(:/piccommon/play_ctrl/layout_active.png);
}
#LiveFormPlayCtrl #btnSplitPanel:disabled, #LivePlayCtrl #btnSplitPanel:disabled {
    background-image: url(:/piccommon/play_ctrl/layout_disable.png);
}
#LiveFormPlayCtrl #btnSaveViewAs, #LivePlayCtrl #btnSaveViewAs {
    background-image: url(:/piccommon/play_ctrl/saveas_view_normal.png);
}
#LiveFormPlayCtrl #btnSaveViewAs:hover, #LivePlayCtrl #btnSaveViewAs:hover {
    background-image: url(:/piccommon/play_ctrl/saveas_view_active.png);
}
#LiveFormPlayCtrl #btnSaveViewAs:disabled, #LivePlayCtrl #btnSaveViewAs:disabled {
    background-image: url(:/piccommon/play_ctrl/saveas_view_disable.png);
}
#LiveFormPlayCtrl #btnClosePanel, #LivePlayCtrl #btnClosePanel {
    background-image: url(:/piccommon/play_ctrl/close_all_normal.png);
}
#LiveFormPlayCtrl #btnClosePanel:hover, #LivePlayCtrl #btnClosePanel:hover {
    background-image: url(:/piccommon/play_ctrl/close_all_active.png);
}
#LiveFormPlayCtrl #btnClosePanel:disabled, #LivePlayCtrl #btnClosePanel:disabled {
    background-image: url(:/piccommon/play_ctrl/close_all_disable.png);
}
#LiveFormPlayCtrl #btnSnapAll, #LivePlayCtrl #btnSnapAll {
    background-image: url(:/piccommon/play_ctrl/snap_all_normal.png);
}
#LiveFormPlayCtrl #btnSnapAll:hover, #LivePlayCtrl #btnSnapAll:hover {
    background-image: url(:/piccommon/play_ctrl/snap_all_active.png);
}
#LiveFormPlayCtrl #btnSnapAll:disabled, #LivePlayCtrl #btnSnapAll:disabled {
    background-image: url(:/piccommon/play_ctrl/snap_all_disable.png);
}
#LiveFormPlayCtrl #btnRecAllOpen, #LivePlayCtrl #btnRecAllOpen {
    background-image: url(:/piccommon/play_ctrl/record_all_normal.png);
}
#LiveFormPlayCtrl #btnRecAllOpen:hover, #LivePlayCtrl #btnRecAllOpen:hover {
    background-image: url(:/piccommon/play_ctrl/record_all_active.png);
}
#LiveFormPlayCtrl #btnRecAllOpen:disabled, #LivePlayCtrl #btnRecAllOpen:disabled {
    background-image: url(:/piccommon/play_ctrl/record_all_disable.png);
}
#LiveFormPlayCtrl #btnRecAllClose, #LivePlayCtrl #btnRecAllClose {
    background-image: url(:/piccommon/play_ctrl/record_all_stop_normal.png);
}
#LiveFormPlayCtrl #btnRecAllClose:hover, #LivePlayCtrl #btnRecAllClose:hover {
    background-image: url(:/piccommon/play_ctrl/record_all_stop_active.png);
}
#LiveFormPlayCtrl #btnRecAllClose:disabled, #LivePlayCtrl #btnRecAllClose:disabled {
    background-image: url(:/piccommon/play_ctrl/record_all_stop_disable.png);
}
#LiveFormPlayCtrl #liveBtnPrevious, #LivePlayCtrl #liveBtnPrevious {
    background-image: url(:/piccommon/play_ctrl/previous_normal.png);
}
#LiveFormPlayCtrl #liveBtnPrevious:hover, #LivePlayCtrl #liveBtnPrevious:hover {
    background-image: url(:/piccommon/play_ctrl/previous_active.png);
}
#LiveFormPlayCtrl #liveBtnPrevious:disabled, #LivePlayCtrl #liveBtnPrevious:disabled {
    background-image: url(:/piccommon/play_ctrl/previous_disabled.png);
}
#LiveFormPlayCtrl #btnResume, #LivePlayCtrl #btnResume {
    background-image: url(:/piccommon/play_ctrl/play_normal.png);
}
#LiveFormPlayCtrl #btnResume:hover, #LivePlayCtrl #btnResume:hover {
    background-image: url(:/piccommon/play_ctrl/play_active.png);
}
#LiveFormPlayCtrl #btnResume:disabled, #LivePlayCtrl #btnResume:disabled {
    background-image: url(:/piccommon/play_ctrl/play_disable.png);
}
#LiveFormPlayCtrl #btnPause, #LivePlayCtrl #btnPause {
    background-image: url(:/piccommon/play_ctrl/pause_normal.png);
}
#LiveFormPlayCtrl #btnPause:hover, #LivePlayCtrl #btnPause:hover {
    background-image: url(:/piccommon/play_ctrl/pause_active.png);
}
#LiveFormPlayCtrl #btnPause:disabled, #LivePlayCtrl #btnPause:disabled {
    background-image: url(:/piccommon/play_ctrl/pause_disable.png);
}
#LiveFormPlayCtrl #liveBtnNext, #LivePlayCtrl #liveBtnNext {
    background-image: url(:/piccommon/play_ctrl/next_normal.png);
}
#LiveFormPlayCtrl #liveBtnNext:hover, #LivePlayCtrl #liveBtnNext:hover {
    background-image: url(:/piccommon/play_ctrl/next_active.png);
}
#LiveFormPlayCtrl #liveBtnNext:disabled, #LivePlayCtrl #liveBtnNext:disabled {
    background-image: url(:/piccommon/play_ctrl/next_disabled.png);
}
#LiveFormPlayCtrl #btnFullScreen, #LivePlayCtrl #btnFullScreen {
    background-image: url(:/piccommon/play_ctrl/full_screen_normal.png);
}
#LiveFormPlayCtrl #btnFullScreen:hover, #LivePlayCtrl #btnFullScreen:hover {
    background-image: url(:/piccommon/play_ctrl/full_screen_active.png);
}
#LiveFormPlayCtrl #btnFullScreen:checked, #LivePlayCtrl #btnFullScreen:checked {
    background-image: url(:/piccommon/play_ctrl/exit_full_screen_normal.png);
}
#LiveFormPlayCtrl #btnFullScreen:checked:hover, #LivePlayCtrl #btnFullScreen:checked:hover {
    background-image: url(:/piccommon/play_ctrl/exit_full_screen_active.png);
}
/* The playback bar's own buttons: play and pause in one checkable button,
   stop, frame steps, synchronous play and download. */
#LivePlayCtrl #btnResume:checked {
    background-image: url(:/piccommon/play_ctrl/pause_normal.png);
}
#LivePlayCtrl #btnResume:checked:hover {
    background-image: url(:/piccommon/play_ctrl/pause_active.png);
}
#LivePlayCtrl #btnResume:checked:disabled {
    background-image: url(:/piccommon/play_ctrl/pause_disable.png);
}
#LivePlayCtrl #btnStopPanel {
    background-image: url(:/piccommon/play_ctrl/stop_normal.png);
}
#LivePlayCtrl #btnStopPanel:hover {
    background-image: url(:/piccommon/play_ctrl/stop_active.png);
}
#LivePlayCtrl #btnStopPanel:disabled {
    background-image: url(:/piccommon/play_ctrl/stop_disable.png);
}
#LivePlayCtrl #btnStepBack {
    background-image: url(:/piccommon/play_ctrl/step_back_normal.png);
}
#LivePlayCtrl #btnStepBack:hover {
    background-image: url(:/piccommon/play_ctrl/step_back_active.png);
}
#LivePlayCtrl #btnStepBack:disabled {
    background-image: url(:/piccommon/play_ctrl/step_back_disable.png);
}
#LivePlayCtrl #btnStepForward {
    background-image: url(:/piccommon/play_ctrl/step_forward_normal.png);
}
#LivePlayCtrl #btnStepForward:hover {
    background-image: url(:/piccommon/play_ctrl/step_forward_active.png);
}
#LivePlayCtrl #btnStepForward:disabled {
    background-image: url(:/piccommon/play_ctrl/step_forward_disable.png);
}
#LivePlayCtrl #btnSync {
    background-image: url(:/piccommon/play_ctrl/sync_normal.png);
}
#LivePlayCtrl #btnSync:hover {
    background-image: url(:/piccommon/play_ctrl/sync_active.png);
}
#LivePlayCtrl #btnSync:disabled {
    background-image: url(:/piccommon/play_ctrl/sync_disable.png);
}
#LivePlayCtrl #btnDownload {
    background-image: url(:/piccommon/play_ctrl/download_normal.png);
}
#LivePlayCtrl #btnDownload:hover {
    background-image: url(:/piccommon/play_ctrl/download_active.png);
}
#LivePlayCtrl #btnDownload:disabled {
    background-image: url(:/piccommon/play_ctrl/download_disable.png);
}
#LivePlayCtrl #PlayCtrlDivider {
    background-color: #3A4046;
    min-width: 1px;
    max-width: 1px;
}
/* View plan panel: picture buttons over the plan list. */
#ScenebtnAdd, #ScenebtnEdit, #ScenebtnDel {
    min-width: 24px;
    max-width: 24px;
    min-height: 24px;
    max-height: 24px;
    border: none;
    background-color: transparent;
    background-position: center;
    background-repeat: no-repeat;
}
#ScenebtnAdd {
    background-image: url(@pic@button/add_normal.png);
}
#ScenebtnAdd:hover, #ScenebtnAdd:pressed {
    background-image: url(@pic@button/add_active.png);
}
#ScenebtnEdit {
    background-image: url(@pic@button/edit_normal.png);
}
#ScenebtnEdit:hover, #ScenebtnEdit:pressed {
    background-image: url(@pic@button/edit_active.png);
}
#ScenebtnDel {
    background-image: url(@pic@button/delete_normal.png);
}
#ScenebtnDel:hover, #ScenebtnDel:pressed {
    background-image: url(@pic@button/delete_active.png);
}
#ViewPlanPanel #framePanel {
    background-color: @panel@;
    border: none;
}
#PlaySelectStream QLabel {
    color: @text@;
}
/* Playback timeline: the dark strip under the panes, alike in both skins. Its
   owners give it object names of their own, so its class selects it. */
PlayBackTimelineForm {
    background-color: #1F1F1F;
}
PlayBackTimelineForm QLabel#LabelPlayBacktimeTop {
    color: #CCCCCC;
}
PlayBackTimelineForm #TimelineZoomin, PlayBackTimelineForm #TimelineZoomout,
PlayBackTimelineForm #TimelineLeft, PlayBackTimelineForm #TimelineRight {
    background-color: #282829;
    border: 1px solid #3A3A3B;
    color: #CCCCCC;
}
PlayBackTimelineForm #TimelineZoomin:hover, PlayBackTimelineForm #TimelineZoomout:hover,
PlayBackTimelineForm #TimelineLeft:hover, PlayBackTimelineForm #TimelineRight:hover {
    border-color: @accent@;
}
PlayBackTimelineForm #PanelBackgroud3 {
    background-color: #19191A;
}
PlayBackTimelineForm QPushButton#btndateEdit {
    background-color: #282829;
    border: 1px solid #3A3A3B;
    color: #CCCCCC;
}

/* The fisheye dialog of a screen: its texts and the line over the modes. */
#PopWindBackgroud QLabel#LabPlayLayout {
    color: @text@;
}
#PopWindBackgroud QLabel#lab_line1 {
    background-color: @border@;
}
/* "Video Settings": labels, value boxes, sliders and the two buttons. */
ImageEnhance QLabel {
    color: @text@;
}
ImageEnhance QLineEdit {
    background-color: @input@;
    border: 1px solid @border@;
    color: @text@;
}
ImageEnhance #sliderPublic {
    min-height: 16px;
}
ImageEnhance #btnFirst {
    min-height: 26px;
    min-width: 72px;
    padding: 0px 12px;
    background-color: @accent@;
    border: 1px solid @accent@;
    border-radius: 2px;
    color: #FFFFFF;
}
ImageEnhance #btnFirst:hover {
    background-color: @accent_hover@;
    border: 1px solid @accent_hover@;
}
ImageEnhance #btnCancel {
    min-height: 26px;
    min-width: 72px;
    padding: 0px 12px;
    background-color: transparent;
    border: 1px solid @border@;
    border-radius: 2px;
    color: @text@;
}
ImageEnhance #btnCancel:hover {
    border: 1px solid @accent_hover@;
    color: @accent_hover@;
}
/* Playback page: the side bar's strip, the picture panel and the recording lists. */
#oSidebarframe {
    background-color: @panel@;
    border-right: 1px solid @border@;
}
#oPicturePanel {
    background-color: #000000;
    border: none;
}
#RecordTreeList {
    background-color: @panel@;
    border: none;
}

/* The wall control panel's tool bar and window strip, and the wall window's
   title strip. */
#WallPlayCtrlPanel VideoCtrlPanelBtn, #FrameCtrlWindow WallCtrlWinPicBtn {
    background-color: transparent;
    background-position: center;
    background-repeat: no-repeat;
    border: none;
    border-radius: 2px;
    min-width: 32px;
    max-width: 32px;
    min-height: 32px;
    max-height: 32px;
    padding: 0px;
}
#WallPlayCtrlPanel VideoCtrlPanelBtn:hover, #FrameCtrlWindow WallCtrlWinPicBtn:hover {
    background-color: #2C3238;
}
@wall_buttons@@picture_buttons@WallScreenStatus #MiniEditIcon, WallScreenStatus #LockIcon {
    background-color: transparent;
    border: none;
}
/* The window strip's marks keep their 16 x 16 inside the 17-pixel strip
   (the general button and close rules would widen them and cut them off). */
WallScreenStatus #MiniEditIcon, WallScreenStatus #LockIcon, WallScreenStatus #MiniCloseBtn {
    min-width: 16px;
    max-width: 16px;
    min-height: 16px;
    max-height: 16px;
    padding: 0px;
}
WallScreenStatus #MiniEditIcon { border-image: url(:/piccommon/button/edit_normal.png); }
WallScreenStatus #MiniEditIcon:hover { border-image: url(:/piccommon/button/edit_active.png); }
WallScreenStatus #LockIcon { border-image: url(:/piccommon/play_ctrl/lock_normal.png); }
WallScreen #AlarmChannel {
    background-color: transparent;
    border: none;
    background-position: center;
    background-repeat: no-repeat;
    background-image: url(:/piccommon/status/wall_alarm_window.png);
}
"""


# The layout chooser's buttons of the built-in layouts ("btnScreen<suffix>")
# and the suffixes of their pictures in resources/piccommon/layout/.
LAYOUT_SUFFIXES = ['1', '2', '3', '4', '4_1', '5_1', '5_2', '6', '7', '8', '9', '10_1', '10_2',
                   '13', '16', '17', '25', '32', '36', '64']


def layout_buttons():
    rule = ('#PopWindBackgroud #btnScreen{0} {{\n'
            '    background-image: url(:/piccommon/layout/screen{0}_normal.png);\n}}\n'
            '#PopWindBackgroud #btnScreen{0}:hover, #PopWindBackgroud #btnScreen{0}:pressed {{\n'
            '    background-image: url(:/piccommon/layout/screen{0}_active.png);\n}}\n')
    return ''.join(rule.format(suffix) for suffix in LAYOUT_SUFFIXES)


# The PTZ panels' buttons. The panels are popup windows ("#PopWindBackgroud"),
# whose generic button rule (the layout chooser's) would otherwise win over
# these by specificity and resize the buttons, so each selector also comes
# inside "#PopWindBackgroud".
PTZ_PANEL_RULES = """
#CloseBtn4, #PtzPopupBtn, #PtzFixedBtn {
    min-height: 16px;
    max-height: 16px;
    min-width: 16px;
    max-width: 16px;
    padding: 2px;
    background-color: transparent;
    border: none;
}
#PtzPopupBtn, #PtzFixedBtn {
    image: url(@pic@widget/page_next_normal.png);
}
#CloseBtn4 {
    image: url(@pic@widget/title_close_normal.png);
}
#CloseBtn4:hover {
    background-color: @close_hover@;
    image: url(@pic@widget/title_close_hover.png);
}
#North, #NorthEast, #East, #SouthEast, #South, #SouthWest, #West, #NorthWest, #PtzStop,
#PtzIncrease, #PtzDecrease, #PtzFocus, #PtzZoom, #3DPosition, #3DPositionOff,
#LightOn, #LightOff, #WiperOn, #WiperOff, #IROn, #IROff, #HeatOn, #HeatOff,
#WipeSnowOn, #WipeSnowOff, #PtzAdd, #PtzDel, #PtzEdit, #GotoPreset, #PatrolStart,
#PatrolStop, #PatrolRecord, #PatrolRecordStop, #PatrolPlan, #btnShowPtz, #btnHidePtz,
#btnSpeedDe, #btnSpeedIn {
    min-height: 0px;
    min-width: 0px;
    padding: 0px;
    color: @text@;
    background-color: @header@;
    border: 1px solid @border@;
    border-radius: 2px;
}
#North:pressed, #NorthEast:pressed, #East:pressed, #SouthEast:pressed, #South:pressed,
#SouthWest:pressed, #West:pressed, #NorthWest:pressed, #PtzStop:pressed,
#PtzIncrease:pressed, #PtzDecrease:pressed {
    background-color: @accent_soft@;
}
#PtzStop {
    border-radius: 28px;
}
#LightOn, #WiperOn, #IROn, #HeatOn, #WipeSnowOn, #3DPositionOff, #PatrolStop,
#PatrolRecordStop {
    background-color: @accent@;
}
#btnPreset, #btnPresetOff, #btnPatrol, #btnPatrolOff, #btnWatch {
    min-height: 0px;
    min-width: 0px;
    padding: 0px 2px;
    color: @text2@;
    background-color: @header@;
    border: 1px solid @border@;
    border-radius: 2px;
}
#btnPresetOff, #btnPatrolOff {
    color: #FFFFFF;
    background-color: @accent@;
    border: 1px solid @accent@;
}
"""


def inside_popup(selectors):
    out = []
    for sel in selectors.split(','):
        sel = sel.strip()
        out += [sel, '#PopWindBackgroud ' + sel]
    return ', '.join(out)


def ptz_panel():
    def rule(match):
        return inside_popup(match.group(1).replace('\n', ' ')) + ' {\n'
    return re.sub(r'^([#\w:, \n-]+?) \{\n', rule, PTZ_PANEL_RULES, flags=re.M)


# The PTZ panels' buttons by selector, and the base names of their pictures
# in resources/picwhite|picblack/ptzbtn/ (scripts/gen_icons.py draws them).
PTZ_BUTTON_PICTURES = [
    ('North', 'north'), ('NorthEast', 'north_east'), ('East', 'east'),
    ('SouthEast', 'south_east'), ('South', 'south'), ('SouthWest', 'south_west'),
    ('West', 'west'), ('NorthWest', 'north_west'), ('PtzStop', 'stop'),
    ('PtzIncrease', 'increase'), ('PtzDecrease', 'decrease'), ('PtzZoom', 'zoom'),
    ('PtzFocus', 'focus'), ('3DPosition', 'pos3d'), ('3DPositionOff', 'pos3d_on'),
    ('LightOff', 'light'), ('LightOn', 'light_on'), ('WiperOff', 'wiper'),
    ('WiperOn', 'wiper_on'), ('IROff', 'ir'), ('IROn', 'ir_on'), ('HeatOff', 'heat'),
    ('HeatOn', 'heat_on'), ('WipeSnowOff', 'snow'), ('WipeSnowOn', 'snow_on'),
    ('PtzAdd', 'add'), ('GotoPreset', 'goto'), ('PtzDel', 'del'),
    ('PatrolStart', 'patrol_start'), ('PatrolStop', 'patrol_stop'),
    ('PatrolRecord', 'patrol_record'), ('PatrolRecordStop', 'patrol_record_stop'),
    ('PtzEdit', 'edit'), ('PatrolPlan', 'plan'), ('btnShowPtz', 'expand'),
    ('btnHidePtz', 'collapse'), ('btnSpeedDe', 'speed_de'), ('btnSpeedIn', 'speed_in'),
]


# Their sizes in the panels' forms. The skins' generic button rules carry
# minimum sizes, so these rules pin each button to its form size again
# (contents box: the 1-px border and the padding come on top).
PTZ_BUTTON_SIZES = [
    (('North', 'NorthEast', 'East', 'SouthEast', 'South', 'SouthWest', 'West', 'NorthWest'),
     39, 39, 0),
    (('PtzStop',), 56, 56, 0),
    (('PtzIncrease', 'PtzDecrease'), 21, 21, 0),
    (('PtzFocus', 'PtzZoom'), 41, 21, 0),
    (('3DPosition', '3DPositionOff'), 83, 21, 0),
    (('LightOn', 'LightOff', 'WiperOn', 'WiperOff', 'IROn', 'IROff', 'HeatOn', 'HeatOff',
      'WipeSnowOn', 'WipeSnowOff'), 32, 32, 0),
    (('PtzAdd', 'PtzDel', 'PtzEdit', 'GotoPreset', 'PatrolStart', 'PatrolStop', 'PatrolRecord',
      'PatrolRecordStop', 'PatrolPlan'), 24, 24, 0),
    (('btnShowPtz', 'btnHidePtz'), 68, 12, 0),
    (('btnSpeedDe', 'btnSpeedIn'), 18, 18, 0),
    (('btnPreset', 'btnPresetOff', 'btnPatrol', 'btnPatrolOff', 'btnWatch'), 48, 23, 2),
]


def ptz_sizes():
    rule = ('{0} {{\n    min-width: {1}px;\n    max-width: {1}px;\n'
            '    min-height: {2}px;\n    max-height: {2}px;\n}}\n')
    return ''.join(rule.format(inside_popup(', '.join('#' + n for n in names)),
                               w - 2 - 2 * pad, h - 2)
                   for names, w, h, pad in PTZ_BUTTON_SIZES)


def ptz_buttons():
    rule = ('{0} {{\n    image: url(@pic@ptzbtn/{3}_normal.png);\n}}\n'
            '{1} {{\n    image: url(@pic@ptzbtn/{3}_hover.png);\n}}\n'
            '{2} {{\n    image: url(@pic@ptzbtn/{3}_disabled.png);\n}}\n')
    return ptz_sizes() + ''.join(
        rule.format(inside_popup('#%s' % sel),
                    inside_popup('#%s:hover, #%s:pressed' % (sel, sel)),
                    inside_popup('#%s:disabled' % sel), base)
        for sel, base in PTZ_BUTTON_PICTURES)


# The video pane's control bar lies over the video and is dark in both skins.
# Its buttons by the selector names the bar gives them, and the base names of
# their pictures in resources/piccommon/pane_ctrl/ (scripts/gen_icons.py draws
# them); a checkable button has a second picture for its checked state. The
# tracking button's name starts with a digit, which a selector cannot
# name: it is the only button in its frame.
PANE_CTRL_BUTTONS = [
    ('#Resume1', 'play', 'pause'), ('#Snapshot', 'snapshot', None),
    ('#RecordStart', 'record', 'record_on'), ('#FishEye', 'fisheye', None),
    ('#Ptz', 'ptz', None), ('#ZoomStart', 'zoom', 'zoom_on'), ('#CutBegin', 'cut', 'cut_on'),
    ('#Sound', 'sound', 'sound_on'), ('#Intercom', 'intercom', 'intercom_on'),
    ('#InstantPlayback', 'instant_playback', None),
    ('#StopInstantPlayback', 'stop_instant_playback', None), ('#AlarmOut', 'alarm_out', None),
    ('#ImageEnhance', 'image_enhance', None), ('#Access', 'access', 'access_on'),
    ('#Frm5ePTZ VideoPlayBtn', 'tracking', 'tracking_on'),
]
PANE_CTRL_BAR = '#202428'
PANE_CTRL_TEXT = '#C7C7C7'
PANE_CTRL_HOVER = '#3D8BFF'
PANE_CTRL_CHECKED_BG = 'rgba(61, 139, 255, 56)'


def pane_ctrl():
    bar = '#VideoPlayCtrl'
    pic = ':/piccommon/pane_ctrl/'
    every = ', '.join('%s %s' % (bar, sel) for sel, _, _ in PANE_CTRL_BUTTONS)
    out = ['%s {\n    background-color: %s;\n}\n' % (bar, PANE_CTRL_BAR),
           '%s {\n    min-width: 20px;\n    max-width: 20px;\n    min-height: 20px;\n'
           '    max-height: 20px;\n    padding: 0px;\n    border: none;\n'
           '    border-radius: 2px;\n    background-color: transparent;\n}\n' % every,
           '%s {\n    background-color: %s;\n}\n'
           % (', '.join('%s %s:checked' % (bar, sel) for sel, _, on in PANE_CTRL_BUTTONS if on),
              PANE_CTRL_CHECKED_BG)]
    for sel, base, on in PANE_CTRL_BUTTONS:
        s = '%s %s' % (bar, sel)
        out.append('%s {\n    image: url(%s%s_normal.png);\n}\n' % (s, pic, base))
        out.append('%s:hover, %s:pressed {\n    image: url(%s%s_hover.png);\n}\n'
                   % (s, s, pic, base))
        if on:
            out.append('%s:checked {\n    image: url(%s%s_normal.png);\n}\n' % (s, pic, on))
            out.append('%s:checked:hover, %s:checked:pressed {\n    image: url(%s%s_hover.png);\n}\n'
                       % (s, s, pic, on))
    out.append('%s #PlaybackSpeed {\n    min-width: 0px;\n    min-height: 20px;\n'
               '    max-height: 20px;\n    padding: 0px 4px;\n    border: none;\n'
               '    background-color: transparent;\n    color: %s;\n}\n'
               '%s #PlaybackSpeed:hover, %s #PlaybackSpeed:pressed {\n'
               '    background-color: transparent;\n    border: none;\n    color: %s;\n}\n'
               % (bar, PANE_CTRL_TEXT, bar, bar, PANE_CTRL_HOVER))
    out.append('%s #LabVideoPlayCtrl {\n    color: %s;\n}\n' % (bar, PANE_CTRL_TEXT))
    # The pane's status strip over the top of the video: the instant-playback
    # mark in the strip's 16-px cells and the recording clock readable on video.
    out.append('#VideoFrame #InstantPlayback {\n    min-width: 16px;\n    max-width: 16px;\n'
               '    min-height: 16px;\n    max-height: 16px;\n'
               '    image: url(%sinstant_playback_normal.png);\n}\n' % pic)
    out.append('#VideoFrame #RecTime {\n    color: #FFFFFF;\n    font-size: 11px;\n}\n')
    return ''.join(out)



# The wall control panel's tool bar and the wall window's title strip are dark
# in both skins, so their buttons show the common pictures under
# resources/piccommon/: per button its frame, its selector, the picture base
# name, the base name of the picture its checked state shows (if any) and the
# states that have a picture of their own besides the normal one. A state's
# picture is <base>_active for hover, <base>_disable for disabled, and the
# checked base's _normal / _active for checked and checked:hover.
WALL_BUTTONS = [
    ('#WallPlayCtrlPanel', '#btnWallSavePanel', 'play_ctrl/save', None, 'disabled'),
    ('#WallPlayCtrlPanel', '#btnAudioManager', 'play_ctrl/wall_audio_manage', None, 'hover'),
    ('#WallPlayCtrlPanel', '#btnSplitPanel', 'play_ctrl/layout', None, 'hover disabled'),
    ('#WallPlayCtrlPanel', '#btnOpenWnd', 'play_ctrl/open_wnd', None, 'disabled'),
    ('#WallPlayCtrlPanel', '#btnClosePanel', 'play_ctrl/close_all', None, 'hover disabled'),
    ('#WallPlayCtrlPanel', '#btnSplitJointPanel', 'play_ctrl/wall_splice', None, 'hover'),
    ('#WallPlayCtrlPanel', '#btnEnalePanel', 'button/enable', None, 'hover'),
    ('#WallPlayCtrlPanel', '#btnDisablePanel', 'button/disable', None, 'hover'),
    ('#WallPlayCtrlPanel', '#btnLockPanel', 'play_ctrl/lock', None, 'disabled'),
    ('#WallPlayCtrlPanel', '#btnUnlockPanel', 'play_ctrl/unlock', None, 'disabled'),
    ('#WallPlayCtrlPanel', '#btnPlayPanel', 'play_ctrl/play', None, 'hover'),
    ('#WallPlayCtrlPanel', '#btnStopPanel', 'play_ctrl/stop', None, 'hover'),
    ('#WallPlayCtrlPanel', '#btnSortByPosition', 'play_ctrl/sort', None, 'disabled'),
    ('#FrameCtrlWindow', '#btnScreen1', 'play_ctrl/screen1', None, 'disabled'),
    ('#FrameCtrlWindow', '#btnScreen4', 'play_ctrl/screen4', None, 'disabled'),
    ('#FrameCtrlWindow', '#btnScreen9', 'play_ctrl/screen9', None, 'disabled'),
    ('#FrameCtrlWindow', '#btnScreen16', 'play_ctrl/screen16', None, 'disabled'),
    ('#FrameCtrlWindow', '#btnWallScreenLayout', 'play_ctrl/layout', None, 'hover disabled'),
    ('#FrameCtrlWindow', '#btnPlayPanel', 'play_ctrl/play', 'play_ctrl/pause',
     'hover checked checked:hover disabled'),
    ('#FrameCtrlWindow', '#btnStopPanel', 'play_ctrl/stop', None, 'hover disabled'),
    ('#FrameCtrlWindow', '#btnWallAudio', 'play_ctrl/wall_sound', None, 'hover'),
    ('#FrameCtrlWindow', '#btnWallTop', 'play_ctrl/top', None, 'disabled'),
    ('#FrameCtrlWindow', '#btnWallBottom', 'play_ctrl/bottom', None, ''),
    ('#FrameCtrlWindow', '#btnWallLock', 'play_ctrl/lock', 'play_ctrl/unlock', 'checked disabled'),
    ('#FrameCtrlWindow', '#btnFullScreen', 'play_ctrl/full_screen', 'play_ctrl/exit_full_screen',
     'hover checked'),
    ('#FrameCtrlWindow', '#BtnWallPause', 'play_ctrl/play', 'play_ctrl/pause', 'checked'),
    ('#FrameCtrlWindow', '#liveBtnPrevious', 'play_ctrl/previous', None, 'hover'),
    ('#FrameCtrlWindow', '#liveBtnNext', 'play_ctrl/next', None, 'hover'),
]


def wall_buttons():
    out = []
    for frame, sel, base, on, states in WALL_BUTTONS:
        pictures = {'': base + '_normal', 'hover': base + '_active',
                    'disabled': base + '_disable'}
        if on:
            pictures.update({'checked': on + '_normal', 'checked:hover': on + '_active'})
        for state in [''] + states.split():
            out.append('%s %s%s { background-image: url(:/piccommon/%s.png); }\n'
                       % (frame, sel, ':' + state if state else '', pictures[state]))
    return ''.join(out)


# Buttons without a text that the code gives an object name (and a tool tip)
# and the skins a picture. Pictures: svg(base) names the SVG templates of
# res/custom_pic/svg/ (scripts/gen_icons.py draws them) with their normal and
# hover pictures and, checked=True, the checked ones; png(path, ...) names
# compiled-in pictures by state. A picture button has no frame of its own.
SVG_DIR = 'res/custom_pic/svg/'


def svg(base, checked=False):
    out = {'': SVG_DIR + base + '_normal.svg', 'hover': SVG_DIR + base + '_hover.svg'}
    if checked:
        out.update({'checked': SVG_DIR + base + '_on_normal.svg',
                    'checked:hover': SVG_DIR + base + '_on_hover.svg'})
    return out


def ctrl(base, checked=None):
    """The control bars' pictures (:/piccommon/play_ctrl/), by what exists."""
    def pictures(name, prefix):
        out = {}
        for state, suffix in (('', '_normal'), ('hover', '_active'), ('disabled', '_disable')):
            rel = 'resources/piccommon/play_ctrl/%s%s.png' % (name, suffix)
            if os.path.exists(os.path.join(ROOT, rel)):
                key = ':'.join(p for p in (prefix, state) if p)
                out[key] = ':/piccommon/play_ctrl/%s%s.png' % (name, suffix)
        return out
    out = pictures(base, '')
    if checked:
        out.update(pictures(checked, 'checked'))
    return out


def handle(unchecked, checked):
    """A fold handle: its arrow points where a click moves the panel."""
    out = {state: url for state, url in svg('handle_' + unchecked).items()}
    out.update({'checked' + (':' + state if state else ''): url
                for state, url in svg('handle_' + checked).items()})
    return out


def png(normal, hover=None):
    return {'': normal, 'hover': hover} if hover else {'': normal}


# The dark control bars under the videos of the smart pages, as the live
# page's: their buttons take the bars' light pictures.
DARK_BARS = ['FaceLiveForm #PlayCtrlPanel', 'MixDetectionLiveForm #PlayCtrlPanel',
             '#AccessToolPanel', '#BehCtrlBackgroud']
DARK_BAR = '#1F2327'
DARK_BAR_HOVER = '#2C3238'

# Selector, contents size (None: as the code lays it out), pictures.
PICTURE_BUTTONS = [
    # Face live view: the bar under the video, the snapshot strip's handle and
    # the alarm kind switches.
    ('FaceLiveForm #PlayCtrlPanel #btnScreen1', (40, 40), ctrl('screen1')),
    ('FaceLiveForm #PlayCtrlPanel #btnScreen4', (40, 40), ctrl('screen4')),
    ('FaceLiveForm #PlayCtrlPanel #btnClosePanel', (40, 40), ctrl('close_all')),
    ('FaceLiveForm #PlayCtrlPanel #btnTempConfig', (40, 40), svg('bar_temperature')),
    ('FaceLiveForm #PlayCtrlPanel #btnAttributeConfig', (40, 40), svg('bar_attribute')),
    ('#FaceLiveHideBtn', (80, 10), handle('up', 'down')),
    ('#Icon_MatchAlarm', (24, 24), svg('match_alarm', True)),
    ('#Icon_NoMatchAlarm', (24, 24), svg('nomatch_alarm', True)),
    # The line icons of the face and access cards.
    ('QPushButton#FaceSnapInfoWdtChanel', (16, 16), svg('card_channel')),
    ('QPushButton#FaceSnapInfoWdtTime', (16, 16), svg('card_time')),
    ('QPushButton#FaceSnapInfoWdtName', (16, 16), svg('card_name')),
    ('QPushButton#FaceSnapInfoWdtLib', (16, 16), svg('card_lib')),
    ('QPushButton#AccessSnapInfoWdtName', (16, 16), svg('card_name')),
    ('QPushButton#AccessSnapInfoWdtLib', (16, 16), svg('card_lib')),
    ('QPushButton#AccessSnapInfoWdtTime', (16, 16), svg('card_time')),
    # Access terminals' live view: its bar and the channel panel's handle.
    ('#AccessToolPanel #btnScreen1', (32, 32), ctrl('screen1')),
    ('#AccessToolPanel #btnScreen3', (32, 32), svg('bar_screen3')),
    ('#AccessToolPanel #btnScreen4', (32, 32), ctrl('screen4')),
    ('#AccessToolPanel #btnClosePanel', (32, 32), ctrl('close_all')),
    ('#AccessToolPanel #btnSnapAll', (32, 32), ctrl('snap_all')),
    ('#AccessToolPanel #btnFullScreen', (32, 32), ctrl('full_screen', 'exit_full_screen')),
    ('#frameHideDown #btnHideVertical', (10, 80), handle('left', 'right')),
    # Behaviour search: the recording's player, the picture's buttons and the
    # handle of the right column.
    ('#BehCtrlBackgroud #btnStepBack', (32, 32), ctrl('step_back')),
    ('#BehCtrlBackgroud #btnPlayPanel', (32, 32), ctrl('play', 'pause')),
    ('#BehCtrlBackgroud #btnPause', (32, 32), ctrl('pause')),
    ('#BehCtrlBackgroud #btnStopPanel', (32, 32), ctrl('stop')),
    ('#BehCtrlBackgroud #btnStepForward', (32, 32), ctrl('step_forward')),
    ('#BehCtrlBackgroud #btnDownload', (32, 32), ctrl('download')),
    ('#BehCtrlBackgroud #btnFullScreen', (32, 32), ctrl('full_screen', 'exit_full_screen')),
    ('#BehCtrlBackgroud #btnSavePanel', (32, 32), ctrl('save')),
    ('#BehRightHideFrame #btnHideVertical', (10, 80), handle('left', 'right')),
    # Mixed traffic's live view: its bar and the channel panel's handle.
    ('MixDetectionLiveForm #PlayCtrlPanel #CloseAll', (32, 32), ctrl('close_all')),
    ('MixDetectionLiveForm #PlayCtrlPanel #SnapAll', (32, 32), ctrl('snap_all')),
    ('#btnHideVertical_Left', (10, 80), handle('right', 'left')),
    # People counting: the chart's line and bar switches.
    ('#btnIcon_Curv', (30, 30), svg('chart_line', True)),
    ('#btnIcon_Bar', (30, 30), svg('chart_bar', True)),
    # Plate recognition: the records' handle; the task dialogs' help marks.
    ('VehicleLiveForm #btnHideHorizontal', (80, 10), handle('up', 'down')),
    ('QPushButton#Help', (24, 24), png('@pic@button/help_normal.png')),
    # Playback: the timeline's arrows and zoom, and the legend's colour marks.
    ('PlayBackTimelineForm #TimelineZoomin', None, svg('timeline_zoom_in')),
    ('PlayBackTimelineForm #TimelineZoomout', None, svg('timeline_zoom_out')),
    ('PlayBackTimelineForm #TimelineLeft', None, svg('timeline_left')),
    ('PlayBackTimelineForm #TimelineRight', None, svg('timeline_right')),
    ('#PlaybacktimeNormal', (12, 12), png(SVG_DIR + 'legend_normal_normal.svg')),
    ('#PlaybacktimeEvent', (12, 12), png(SVG_DIR + 'legend_event_normal.svg')),
    ('#PlaybacktimeVCA', (12, 12), png(SVG_DIR + 'legend_vca_normal.svg')),
    ('#PlaybacktimeSmart', (12, 12), png(SVG_DIR + 'legend_smart_normal.svg')),
    # Video walls: adding a wall, a wall's own menu, binding and splicing in
    # the wall dialogs, and the scene plan's pause and stop over the wall.
    ('#btnAddWallgroud', (24, 24), png('@pic@button/add_normal.png',
                                       '@pic@button/add_active.png')),
    ('#FrameWallAddWallBtn #btnWallOperategrond1', (16, 25), svg('wall_menu')),
    ('WallLayout #BindAll', (30, 30), svg('bind_all')),
    ('WallLayout #Unbind', (30, 30), svg('unbind_all')),
    ('WallLayout #splice', (30, 30), svg('splice')),
    ('WallLayout #unsplice', (30, 30), svg('unsplice')),
    ('WallPatrolProgress #btnPatrolPauseOrResume', (72, 72), svg('cover_pause', True)),
    ('WallPatrolProgress #btnPatrolStop', (72, 72), svg('cover_stop')),
    # Devices: the handle of the search panel; the group import's add button.
    ('#DeviceLiveHideBtn', (80, 10), handle('down', 'up')),
    ('GroupImport #addBtn', (24, 24), png('@pic@button/add_normal.png',
                                          '@pic@button/add_active.png')),
    # Door access control: the visitor wizard's step marks and its search,
    # the doors' and the permission groups' operation columns.
    ('AccessCtrlVisitorAppointDetail #BtnFirstStep', (33, 33),
     {'': '@pic@wizard/1_normal.png', 'checked': '@pic@wizard/1_active.png'}),
    ('AccessCtrlVisitorAppointDetail #BtnSecondStep', (33, 33),
     {'': '@pic@wizard/2_normal.png', 'checked': '@pic@wizard/2_active.png'}),
    ('#wdt_visitorBasicInfo #IconToolBtn_Search', (24, 24),
     png(':/piccommon/button/probe_enable.png')),
    ('#Action_Open', (24, 24), ctrl('unlock')),
    ('#Action_Close', (24, 24), ctrl('lock')),
    ('#IconToolBtn_Edit', (24, 24), png('@pic@button/edit_normal.png',
                                        '@pic@button/edit_active.png')),
    ('#IconOperatorBtn_Cancel', (24, 24), png('@pic@button/delete_normal.png',
                                              '@pic@button/delete_active.png')),
    ('#IconBtn_Detail', (24, 24), png('@pic@button/edit_normal.png',
                                      '@pic@button/edit_active.png')),
    ('#IconBtn_Permission', (24, 24), svg('visitor_permission')),
]


def picture_buttons():
    out = []
    bars = ', '.join(DARK_BARS)
    out.append('%s {\n    background-color: %s;\n    border: none;\n}\n' % (bars, DARK_BAR))
    for selector, size, pictures in PICTURE_BUTTONS:
        body = '    padding: 0px;\n    border: none;\n    border-radius: 2px;\n' \
               '    background-color: transparent;\n'
        if size:
            body = ('    min-width: {0}px;\n    max-width: {0}px;\n    min-height: {1}px;\n'
                    '    max-height: {1}px;\n'.format(*size)) + body
        out.append('%s {\n%s    image: url(%s);\n}\n' % (selector, body, pictures['']))
        on_bar = any(selector.startswith(bar + ' ') for bar in DARK_BARS)
        for state in ('hover', 'checked', 'checked:hover', 'disabled'):
            if state in pictures:
                extra = ('    background-color: %s;\n' % DARK_BAR_HOVER
                         if on_bar and state == 'hover' else '')
                out.append('%s:%s {\n%s    image: url(%s);\n}\n'
                           % (selector, state, extra, pictures[state]))
    return ''.join(out)


def render(skin):
    pal = PALETTES[skin]
    text = TEMPLATE.replace('@layout_buttons@', layout_buttons())
    text = text.replace('@ptz_panel@', ptz_panel())
    text = text.replace('@ptz_buttons@', ptz_buttons())
    text = text.replace('@pane_ctrl@', pane_ctrl())
    text = text.replace('@wall_buttons@', wall_buttons())
    text = text.replace('@picture_buttons@', picture_buttons())
    for key in sorted(pal, key=len, reverse=True):
        text = text.replace('@%s@' % key, pal[key])
    left = re.findall(r'@\w+@', text)
    if left:
        raise SystemExit('unfilled tokens: %s' % sorted(set(left)))
    header = ('/* %s skin of the client. Generated by scripts/gen_qss.py; the CustomColor\n'
              '   placeholders are the installation\'s colours, filled in when the skin loads. */\n'
              % skin.capitalize())
    return header + text.lstrip('\n')


def main(argv):
    if len(argv) > 2:
        raise SystemExit('usage: gen_qss.py [OUT_DIR]')
    out_dir = argv[1] if len(argv) == 2 else os.path.join(ROOT, 'res')
    if not os.path.isdir(out_dir):
        raise SystemExit('gen_qss.py: %s is not a folder' % out_dir)
    # Both skins are rendered before either is written, and each is written
    # through a sibling file, so that a failed run leaves the old skins whole.
    texts = {skin: render(skin) for skin in PALETTES}
    for skin, text in texts.items():
        path = os.path.join(out_dir, 'style_%s.qss' % skin)
        part = path + '.part'
        with open(part, 'w', encoding='utf-8', newline='\n') as f:
            f.write(text)
        os.replace(part, path)


if __name__ == '__main__':
    main(sys.argv)
