#!/usr/bin/env python3
"""Generates the client's skin pictures from the Breeze icon theme.

Every picture of the common, White and Black skins is drawn from the monochrome
Breeze icons (Debian package breeze-icon-theme, LGPL-3+), recoloured for the
skin and the button state (normal, hover, disabled, offline ...), composed with
simple shapes where Breeze has no fitting glyph (layout grids, check boxes,
connectors, placeholders), and rasterised with Qt's SVG renderer
(scripts/render_svg.cpp). It writes:

  resources/piccommon|picwhite|picblack/...   compiled-in PNG and GIF pictures
  resources/pic*.qrc                           their resource files
  res/custom_pic/White|Black/*.svg             SVG templates with $CustomColorN$

Run from anywhere: python3 scripts/gen_icons.py. Needs g++, Qt 5 (Svg) and
ImageMagick's convert (for the animations). The results are committed, so a
build never runs this. "gen_icons.py --templates" writes the SVG templates
alone.
"""

import math
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BREEZE = '/usr/share/icons/breeze'
RES_DIR = os.path.join(ROOT, 'resources')
TEMPLATE_DIR = os.path.join(ROOT, 'res', 'custom_pic')

# Colours by skin root and state. 'accent' is the skin's primary colour.
PALETTES = {
    'picwhite': dict(normal='#666666', hover='#1E6FE8', disabled='#C2C2C2',
                     bg='#FFFFFF', panel='#F2F2F2', line='#C2C2C2', soft='#D1D1D1'),
    'picblack': dict(normal='#BFBFBF', hover='#3D8BFF', disabled='#5B636E',
                     bg='#21262A', panel='#262C30', line='#5B636E', soft='#4A525C'),
    # Pictures shared by both skins sit on light and on dark backgrounds alike.
    'piccommon': dict(normal='#8A9099', hover='#2F80ED', disabled='#A3A8AF',
                      bg='#FFFFFF', panel='#D5D9DE', line='#8A9099', soft='#B4B9C0'),
}
ONLINE = '#2F80ED'
OFFLINE = '#8A9099'
GREEN = '#32C577'
ORANGE = '#F5A623'
# Dome-linkage modes of a pane: tracking, link by click, zoom by rectangle, auto-track.
LINK_BALL_GLYPHS = {'link_manual': 'crosshairs', 'link_click': 'input-mouse',
                    'link_rect': 'zoom-select', 'link_auto': 'view-refresh'}
# Alarm levels 1 (highest) to 5, as the alarm record tables colour them.
ALARM_LEVEL_COLOURS = ['#F80000', '#FFB452', '#FFD739', '#01C5FE', '#017DFE']
RED = '#E5484D'
# The current step of a wizard: the colour of its caption too.
WIZARD_CURRENT = '#FF9933'
CTRL = dict(normal='#C7C7C7', hover='#3D8BFF', disabled='#5C6066')   # dark control bars
# The tool buttons of the main window's title strip (lock, switch user,
# customer service, appearance, menu), which is dark in both skins.
TITLE_TOOLS = ('lockuser', 'usechange', 'service', 'style_change', 'menu')
TITLE_TOOL_NORMAL = '#D9DEE6'
TITLE_TOOL_HOVER = '#FFFFFF'
# The type icons of the notification pop-up.
MESSAGE_ICONS = ('msg_alarm', 'msg_info')
DISABLED_OPACITY = 0.45

STATE_SUFFIXES = [
    ('_normal', 'normal'), ('_hover', 'hover'), ('_active', 'hover'),
    ('_disabled', 'disabled'), ('_disable', 'disabled'), ('_disabe', 'disabled'),
    ('_offline', 'offline'), ('_update', 'update'), ('_sel', 'sel'),
]


def split_state(stem):
    for suffix, state in STATE_SUFFIXES:
        if stem.endswith(suffix):
            return stem[:-len(suffix)], state
    return stem, 'normal'


# ---- Breeze glyphs ----------------------------------------------------------

CATEGORIES = ['actions', 'devices', 'status', 'places', 'apps', 'emblems', 'mimetypes',
              'preferences', 'categories']


def find_icon(name, size):
    sizes = [size] + [s for s in (16, 22, 32, 24, 48, 64) if s != size]
    for s in sizes:
        for cat in CATEGORIES:
            path = os.path.join(BREEZE, cat, str(s), name + '.svg')
            if os.path.exists(path):
                return path
    raise SystemExit('Breeze icon not found: %s' % name)


def recolour(svg, text, accent):
    def fix(match):
        tag = match.group(0)
        cls = re.search(r'class="([^"]*)"', tag)
        colour = text
        if cls and 'Highlight' in cls.group(1):
            colour = accent
        return tag.replace('currentColor', colour)
    svg = re.sub(r'<[a-zA-Z][^>]*>', fix, svg)
    for literal in ('#232629', '#31363b', '#4d4d4d', '#232323'):
        svg = re.sub(literal, text, svg, flags=re.I)
    for literal in ('#3daee9', '#da4453', '#27ae60', '#f67400', '#1d99f3'):
        svg = re.sub(literal, accent, svg, flags=re.I)
    return svg


def glyph(name, x, y, box, colour, accent=None, opacity=1.0, size=None):
    """A Breeze glyph recoloured and placed in the square (x, y, box)."""
    path = find_icon(name, size or (16 if box <= 18 else 22 if box <= 26 else 32))
    with open(path, encoding='utf-8') as f:
        svg = f.read()
    vb = re.search(r'viewBox="([-\d.\s]+)"', svg)
    if vb:
        vx, vy, vw, vh = [float(v) for v in vb.group(1).split()]
    else:
        vx = vy = 0.0
        vw = float(re.search(r'width="([\d.]+)', svg).group(1))
        vh = float(re.search(r'height="([\d.]+)', svg).group(1))
    body = re.search(r'<svg[^>]*>(.*)</svg>', svg, re.S).group(1)
    body = re.sub(r'<style[^>]*>.*?</style>', '', body, flags=re.S)
    body = recolour(body, colour, accent or colour)
    scale = box / max(vw, vh)
    return ('<g opacity="%.2f" transform="translate(%.3f,%.3f) scale(%.4f) translate(%.3f,%.3f)">'
            '%s</g>' % (opacity, x, y, scale, -vx, -vy, body))


def doc(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">%s</svg>\n' % (w, h, w, h, body))


def centred(name, size, colour, box=None, accent=None, opacity=1.0):
    box = box or (22 if size == 24 else 16 if size <= 20 else size)
    off = (size - box) / 2.0
    if name == '@grid':     # Breeze's grid is too faint at small sizes
        inner = box - 4 if box > 16 else box - 2
        return '<g opacity="%.2f" transform="translate(%.2f,%.2f)">%s</g>' % (
            opacity, (size - inner) / 2.0, (size - inner) / 2.0, grid(inner, 2, colour))
    return glyph(name, off, off, box, colour, accent, opacity)


def badge(size, fill, inner):
    """A small filled circle at the lower right carrying a white mark."""
    r = size * 0.24
    cx = cy = size - r - 0.2
    marks = {
        'up': 'M%.2f %.2fl%.2f %.2fh-%.2fz' % (cx, cy - r * 0.6, r * 0.6, r * 0.9, r * 1.2),
        'dot': '',
        'cloud': 'M%.2f %.2fh%.2fa%.2f %.2f 0 0 0 -%.2f -%.2fa%.2f %.2f 0 0 0 -%.2f %.2fz' % (
            cx - r * 0.6, cy + r * 0.35, r * 1.2, r * 0.35, r * 0.35, r * 0.3, r * 0.6,
            r * 0.45, r * 0.45, r * 0.9, r * 0.6),
        'wifi': 'M%.2f %.2fa%.2f %.2f 0 0 1 %.2f 0' % (cx - r * 0.55, cy + r * 0.1, r * 0.6,
                                                     r * 0.6, r * 1.1),
        'on': '',
    }
    out = '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>' % (cx, cy, r, fill)
    if inner == 'wifi':
        out += ('<path d="%s" fill="none" stroke="#FFFFFF" stroke-width="%.2f"/>'
                % (marks['wifi'], r * 0.3))
        out += '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="#FFFFFF"/>' % (cx, cy + r * 0.35,
                                                                        r * 0.2)
    elif marks.get(inner):
        out += '<path d="%s" fill="#FFFFFF"/>' % marks[inner]
    return out


# ---- shapes without a Breeze glyph ----------------------------------------

def grid(size, n, colour, custom=False, stroke=None):
    """A layout of n x n panes (or a mixed layout when custom)."""
    m = max(1.0, size / 16.0)
    inner = size - 2 * m
    gap = max(1.0, size / 24.0)
    cells = []
    if custom:
        half = (inner - gap) / 2
        third = (inner - 2 * gap) / 3
        cells.append((m, m, inner - third - gap, inner - third - gap))
        cells.append((m + inner - third, m, third, half))
        cells.append((m + inner - third, m + half + gap, third, inner - half - gap))
        cells.append((m, m + inner - third, inner - third - gap, third))
    else:
        cell = (inner - (n - 1) * gap) / n
        for r in range(n):
            for c in range(n):
                cells.append((m + c * (cell + gap), m + r * (cell + gap), cell, cell))
    rad = min(2.0, size / 16.0)
    return ''.join('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="%s"/>'
                   % (x, y, w, h, rad if n < 4 else rad / 2, colour) for x, y, w, h in cells)


def layout_cells(size, rows, cols, panes, colour):
    """The cell pattern of a pane layout; without panes, a full grid."""
    m = max(1.0, size / 16.0)
    inner = size - 2 * m
    gap = 1.0
    panes = panes or [(r, c, 1, 1) for r in range(rows) for c in range(cols)]
    cw = (inner - (cols - 1) * gap) / cols
    ch = (inner - (rows - 1) * gap) / rows
    out = ''
    for r, c, rs, cs in panes:
        rs, cs = min(rs, rows - r), min(cs, cols - c)
        out += ('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="0.5" fill="%s"/>'
                % (m + c * (cw + gap), m + r * (ch + gap), cs * cw + (cs - 1) * gap,
                   rs * ch + (rs - 1) * gap, colour))
    return out


CHECK_PATH = 'M4 8.2 6.8 11 12 5.2'


def checkbox(stroke, fill, mark=None, partial=None):
    out = ('<rect x="1.5" y="1.5" width="13" height="13" rx="2" fill="%s" stroke="%s" '
           'stroke-width="1"/>' % (fill, stroke))
    if mark:
        out += ('<path d="%s" fill="none" stroke="%s" stroke-width="1.8" '
                'stroke-linecap="round" stroke-linejoin="round"/>' % (CHECK_PATH, mark))
    if partial:
        out += '<rect x="4.5" y="4.5" width="7" height="7" rx="1" fill="%s"/>' % partial
    return out


def plate_outline(x, y, w, h):
    """A number plate whose characters could not be read: a grey plate with a
    raised rim and question marks where the characters would be."""
    rim = max(1.5, h / 18.0)
    out = ('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="#C9CED4" '
           'stroke="#6B727C" stroke-width="%.2f"/>' % (x + rim / 2, y + rim / 2, w - rim,
                                                      h - rim, h / 8.0, rim))
    out += ('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="none" '
            'stroke="#8A9099" stroke-width="%.2f"/>' % (x + rim * 2.5, y + rim * 2.5,
                                                       w - rim * 5, h - rim * 5, h / 12.0,
                                                       rim * 0.6))
    marks = 5
    size = h * 0.58
    step = (w - rim * 8) / marks
    for i in range(marks):
        out += ('<text x="%.2f" y="%.2f" text-anchor="middle" font-family="DejaVu Sans" '
                'font-size="%.2f" font-weight="bold" fill="#5B636E">?</text>'
                % (x + rim * 4 + step * (i + 0.5), y + h / 2 + size * 0.36, size))
    return out


def unidentified_plate(kind):
    """The pictures shown where a plate picture is missing: the plate alone in
    tables ('list') and detail views ('details'), on a dim scene in the live
    snapshot strip ('snap')."""
    if kind == 'list':
        return 100, 30, plate_outline(0, 0, 100, 30)
    if kind == 'details':
        return 200, 56, plate_outline(0, 0, 200, 56)
    body = '<rect width="200" height="150" fill="#3A4048"/>'
    body += '<rect x="40" y="62" width="120" height="70" rx="8" fill="#4E5661"/>'
    return 200, 150, body + plate_outline(52, 96, 96, 28)


def check_mark(colour, size=16):
    s = size / 16.0
    return ('<path d="M3.5 8.5 6.5 11.5 12.5 4.5" transform="scale(%.3f)" fill="none" '
            'stroke="%s" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>'
            % (s, colour))


def person(w, h, bg, fg):
    """Placeholder of a face picture: a head and shoulders on a plain ground."""
    cx = w / 2.0
    r = min(w, h) * 0.19
    cy = h * 0.40
    sw = w * 0.36
    top = cy + r * 1.35
    out = '<rect width="%d" height="%d" fill="%s"/>' % (w, h, bg) if bg else ''
    out += '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>' % (cx, cy, r, fg)
    out += ('<path d="M%.2f %.2f C%.2f %.2f %.2f %.2f %.2f %.2f C%.2f %.2f %.2f %.2f %.2f %.2f'
            ' Z" fill="%s"/>' % (cx - sw, h * 0.86, cx - sw, top, cx - r, top - r * 0.1,
                                 cx, top - r * 0.1, cx + r, top - r * 0.1, cx + sw, top,
                                 cx + sw, h * 0.86, fg))
    return out


def connector(kind, colour):
    """16 x 16 outlines of the video output connectors of a decoder."""
    sw = 'fill="none" stroke="%s" stroke-width="1.2" stroke-linejoin="round"' % colour
    dot = lambda x, y: '<circle cx="%.1f" cy="%.1f" r="0.7" fill="%s"/>' % (x, y, colour)
    if kind == 'HDMI':
        return ('<path d="M1.5 5.5h13v3l-2 2.5h-9l-2-2.5z" %s/>' % sw +
                '<path d="M4 7.5h8" stroke="%s" stroke-width="1"/>' % colour)
    if kind == 'VGA':
        pins = ''.join(dot(4 + i * 2, 7) for i in range(5)) + \
            ''.join(dot(5 + i * 2, 9.5) for i in range(4))
        return '<path d="M1.5 5h13l-1.5 6.5h-10z" %s/>' % sw + pins
    if kind == 'DP':
        return ('<path d="M1.5 5h13v6.5h-11l-2-2z" %s/>' % sw +
                '<path d="M4.5 8h7" stroke="%s" stroke-width="1"/>' % colour)
    if kind in ('DVI_D', 'DVI_I'):
        pins = ''.join(dot(3.5 + i * 1.8, 6.8 + j * 2.2) for i in range(4) for j in range(2))
        out = '<rect x="1.5" y="4.5" width="13" height="7" rx="1" %s/>' % sw + pins
        out += '<path d="M11.5 8h2" stroke="%s" stroke-width="1"/>' % colour
        if kind == 'DVI_I':
            out += '<path d="M12.5 6.8v2.4" stroke="%s" stroke-width="1"/>' % colour
        return out
    if kind == 'BNC':
        return ('<circle cx="8" cy="8" r="5.5" %s/><circle cx="8" cy="8" r="2.2" %s/>' % (sw, sw)
                + '<path d="M2 8h-1.5M14 8h1.5" stroke="%s" stroke-width="1.4"/>' % colour)
    if kind == 'SDI':
        return ('<circle cx="8" cy="8" r="5.5" %s/>' % sw + dot(8, 8).replace('r="0.7"', 'r="1.6"')
                + '<path d="M8 1.5v-1M8 14.5v1" stroke="%s" stroke-width="1.4"/>' % colour)
    raise SystemExit('unknown connector ' + kind)


def spinner_frame(size, angle, colour, bg=None):
    """One frame of a ring of twelve dots fading round."""
    out = '<rect width="%d" height="%d" fill="%s"/>' % (size, size, bg) if bg else ''
    c = size / 2.0
    rr = size * 0.36
    dr = max(1.0, size * 0.08)
    for i in range(12):
        a = math.radians(angle + i * 30)
        op = 0.15 + 0.85 * (i / 11.0)
        out += '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s" opacity="%.2f"/>' % (
            c + rr * math.sin(a), c - rr * math.cos(a), dr, colour, op)
    return out


def download_frame(size, step, colour, bg=None):
    """One frame of an arrow moving down into a tray."""
    out = '<rect width="%d" height="%d" fill="%s"/>' % (size, size, bg) if bg else ''
    s = size / 16.0
    dy = (step % 4) * 1.2 - 1.8
    out += ('<g transform="scale(%.3f)"><path d="M2.5 11v3h11v-3" fill="none" stroke="%s" '
            'stroke-width="1.4"/><path d="M8 %.2fv6M5.2 %.2f 8 %.2f l2.8 -2.8" fill="none" '
            'stroke="%s" stroke-width="1.6" stroke-linecap="round"/></g>'
            % (s, colour, 2.5 + dy, 6 + dy, 8.8 + dy, colour))
    return out


# ---- the picture table ------------------------------------------------------

# Button pictures by base name: a Breeze glyph, or a callable drawing the body.
BUTTON_GLYPHS = {
    'acknowledge': 'dialog-ok-apply', 'add': 'list-add', 'add_area': 'draw-polygon',
    'alarmout_control': 'output_win', 'alarmrecord_goto': 'go-jump',
    'bottom': 'go-bottom', 'top': 'go-top', 'up': 'go-up', 'down': 'go-down',
    'clear': 'edit-clear-all', 'clear_alarm': 'notifications-disabled',
    'del': 'edit-delete', 'delete': 'edit-delete', 'detail': 'documentinfo',
    # The picture/list switch of the record and library pages.
    'mode_picture': 'view-list-icons', 'mode_list': 'view-list-details',
    'disable': 'dialog-cancel', 'enable': 'dialog-ok', 'download': 'download',
    'edit': 'document-edit', 'email': 'mail-message', 'export': 'document-export',
    'face_tri_lib': 'edit-image-face-recognize', 'help': 'help-contents',
    'import': 'document-import', 'lockuser': 'system-lock-screen',
    'map_closeall': 'tab-close-other', 'menu': 'application-menu',
    'patrol': 'media-playlist-repeat',
    'pic_enlarge': 'zoom-in', 'pic_manage': 'folder-pictures',
    'picture_preview': 'view-preview', 'play': 'media-playback-start',
    'playscreen': 'view-split-left-right', 'playwall': '@grid',
    'rectangle': 'draw-rectangle', 'refresh': 'view-refresh',
    'refresh_dev_wait': 'chronometer', 'relieve_manage': 'list-remove-user',
    'service': 'audio-headset', 'share': 'document-share', 'share_cancel': 'edit-none',
    'share_records': 'document-open-recent', 'snap_copy': 'edit-copy',
    'snap_save': 'document-save', 'style_change': 'contrast',
    'time_sync': 'clock', 'trigger': 'notifications', 'usechange': 'system-switch-user',
    'view_menu': 'overflow-menu', 'star_white': 'favorites', 'star_orange': 'favorites',
    'probe': 'system-search', 'probe_enable': 'system-search', 'pull_down': 'arrow-down',
    'pull_up': 'arrow-up',
}
BIGBTN_GLYPHS = {'download_play': 'media-playback-start', 'reload': 'view-refresh',
                 'download_stop': 'media-playback-stop', 'open_folder': 'folder-open'}
PLAYCTRL_GLYPHS = {
    'access_cfg': 'configure', 'close_all': 'tab-close', 'layout': '@grid',
    'lock': 'object-locked', 'unlock': 'object-unlocked', 'next': 'media-skip-forward',
    'previous': 'media-skip-backward', 'open_wnd': 'window-new',
    'play': 'media-playback-start', 'stop': 'media-playback-stop', 'save': 'document-save',
    'saveas_view': 'document-save-as', 'sort': 'view-sort', 'top': 'go-top',
    'botton': 'go-bottom', 'audio_mang': 'speaker',
    'full_screen': 'view-fullscreen', 'exit_full_screen': 'view-restore',
    'locate_map': 'find-location', 'zoom_in': 'zoom-in', 'zoom_out': 'zoom-out',
    'pause': 'media-playback-pause', 'snap_all': 'camera-photo',
    'record_all': 'media-record', 'record_all_stop': 'media-playback-stop',
    'step_back': 'keyframe-previous', 'step_forward': 'keyframe-next', 'sync': 'chronometer',
    'download': 'download',
}
# The video pane's control bar, dark in both skins: picture base name by
# glyph. A checkable button's checked look is its "_on" picture, drawn in
# PANECTRL_ON unless it changes its glyph (play/pause, sound on/off), and the
# recording button's is red while a recording runs.
PANECTRL_GLYPHS = {
    'play': 'media-playback-start', 'pause': 'media-playback-pause',
    'snapshot': 'camera-photo', 'record': 'media-record', 'record_on': 'media-record',
    'fisheye': 'camera-web', 'ptz': 'transform-move', 'zoom': 'zoom-select',
    'zoom_on': 'zoom-select', 'cut': 'edit-cut', 'cut_on': 'edit-cut',
    'sound': 'audio-volume-muted', 'sound_on': 'audio-volume-high', 'intercom': 'mic-off',
    'intercom_on': 'mic-on', 'instant_playback': 'document-open-recent',
    'stop_instant_playback': 'media-playback-stop', 'alarm_out': 'notifications',
    'image_enhance': 'adjustlevels', 'access': 'object-unlocked',
    'access_on': 'object-unlocked', 'tracking': 'crosshairs', 'tracking_on': 'crosshairs',
}
PANECTRL_ON = dict(normal='#3D8BFF', hover='#8AB8FF')
PANECTRL_RECORDING = dict(normal=RED, hover='#FF8A8E')
# The layout chooser's built-in layouts, by the suffix of their picture names:
# rows, columns and the panes as (row, column, row span, column span); a
# layout without panes fills its grid. "MN" stands for a grid of any size.
LAYOUT_CELLS = {
    '1': (1, 1, []), '2': (1, 2, []), '3': (1, 3, []), '4': (2, 2, []),
    '4_1': (3, 3, [(0, 0, 3, 1), (0, 1, 2, 2), (2, 1, 1, 1), (2, 2, 1, 1)]),
    '5_1': (2, 2, []), '5_2': (3, 3, [(0, 0, 3, 1), (0, 1, 3, 1), (0, 2, 1, 1), (1, 2, 1, 1),
                                      (2, 2, 1, 1)]),
    '6': (3, 3, [(0, 0, 2, 2), (0, 2, 1, 1), (1, 2, 1, 1), (2, 0, 1, 1), (2, 1, 1, 1),
                 (2, 2, 1, 1)]),
    '7': (3, 3, [(0, 0, 3, 1), (0, 1, 1, 1), (0, 2, 1, 1), (1, 1, 1, 1), (1, 2, 1, 1),
                 (2, 1, 1, 1), (2, 2, 1, 1)]),
    '8': (4, 4, [(0, 0, 3, 3), (0, 3, 1, 1), (1, 3, 1, 1), (2, 3, 1, 1), (3, 0, 1, 1),
                 (3, 1, 1, 1), (3, 2, 1, 1), (3, 3, 1, 1)]),
    '9': (3, 3, []),
    '10_1': (5, 5, [(0, 0, 4, 4)] + [(r, 4, 1, 1) for r in range(4)]
             + [(4, c, 1, 1) for c in range(5)]),
    '10_2': (4, 4, [(0, 0, 2, 2), (0, 2, 2, 2)] + [(r, c, 1, 1) for r in (2, 3)
                                                  for c in range(4)]),
    '13': (4, 4, [(0, 0, 1, 1), (0, 1, 1, 1), (0, 2, 1, 1), (0, 3, 1, 1), (1, 0, 1, 1),
                  (1, 1, 2, 2), (1, 3, 1, 1), (2, 0, 1, 1), (2, 3, 1, 1), (3, 0, 1, 1),
                  (3, 1, 1, 1), (3, 2, 1, 1), (3, 3, 1, 1)]),
    '16': (4, 4, []),
    '17': (5, 5, [(0, c, 1, 1) for c in range(5)] + [(1, 0, 1, 1), (1, 1, 3, 3), (1, 4, 1, 1)]
           + [(r, c, 1, 1) for r in (2, 3) for c in (0, 4)] + [(4, c, 1, 1) for c in range(5)]),
    '25': (5, 5, []),
    '32': (7, 7, [(0, 0, 2, 2), (0, 2, 2, 2), (0, 4, 1, 1), (0, 5, 1, 1), (0, 6, 1, 1),
                  (1, 4, 1, 1), (1, 5, 1, 1), (1, 6, 1, 1), (2, 0, 2, 2), (2, 2, 3, 3),
                  (2, 5, 1, 1), (2, 6, 1, 1), (3, 5, 1, 1), (3, 6, 1, 1), (4, 0, 1, 1),
                  (4, 1, 1, 1), (4, 5, 1, 1), (4, 6, 1, 1)]
           + [(r, c, 1, 1) for r in (5, 6) for c in range(7)]),
    '36': (6, 6, []), '64': (8, 8, []), 'MN': (3, 4, []),
}
LAYOUT_COLOURS = {'normal': '#8A9099', 'hover': '#2F80ED', 'disabled': '#C2C6CC'}

TAB_GLYPHS = {
    'alarm_device_sidebar': 'security-high', 'alarm_input_sidebar': 'go-next',
    'alarm_output_sidebar': 'output_win', 'door_access_control_sidebar': 'auth-sim',
    'favorites_sidebar': 'bookmarks', 'history_sidebar': 'view-history',
    'scene_sequence_sidebar': 'media-playlist-play', 'scene_sidebar': 'view-media-visualization',
    'sequence_resource_sidebar': 'view-media-playlist',
    'signal_source_sidebar': 'network-wired', 'video_channel_sidebar': 'camera-video',
    'view_sequence_sidebar': 'media-playlist-repeat', 'view_sidebar': '@grid',
    'dev_cfg': 'configure', 'dev_remote': 'document-open-remote', 'dev_restart': 'system-reboot',
    'move_down': 'go-down', 'move_up': 'go-up', 'move_top': 'go-top', 'move_bottom': 'go-bottom',
}
TREE_GLYPHS = {
    'folder_expand': 'folder-open', 'folder_unexpand': 'folder', 'location': 'find-location',
    'pause_viewplan': 'media-playback-pause', 'stop_view': 'media-playback-stop',
    'tree_fold_node': 'arrow-right', 'tree_unfold_node': 'arrow-down',
    'tree_fold': 'arrow-right', 'tree_unfold': 'arrow-down', 'add_folder': 'folder-new',
}
# Resource tree nodes: glyph and optional badge.
NODE_GLYPHS = {
    'dev_nvr': ('drive-multidisk', None), 'dev_ipc': ('camera-web', None),
    'dev_hotspot_ipc': ('camera-web', 'wifi'), 'cloud_dev': ('network-server', 'cloud'),
    'dev_ec': ('media-record', None), 'dev_dc': ('monitor', None),
    'dev_ADU': ('input-dialpad', None), 'dev_unknown': ('dialog-question', None),
    'dev_vod': ('network-server', None), 'dev_da': ('auth-sim', None),
    'keyboard': ('input-keyboard', None),
    'chn_video': ('camera-video', None), 'chn_video_cloud': ('camera-video', 'cloud'),
    'chn_video_ptz': ('transform-move', None), 'chn_video_fishEye': ('view-preview', None),
    'chn_video_moreEye': ('@grid', None), 'chn_audio_cam': ('audio-input-microphone', None),
    'chn_audio_nvr': ('speaker', None), 'chn_dc': ('monitor', None),
    'chn_ring': ('notifications', None), 'chn_switch': ('network-connect', None),
    'chn_da_point': ('password-copy', None), 'chn_da_door': ('object-unlocked', None),
    'chn_inswitch': ('go-next', None), 'chn_inswitch_cloud': ('go-next', 'cloud'),
    'chn_outswitch': ('output_win', None), 'chn_outswitch_cloud': ('output_win', 'cloud'),
    'wall': ('@grid', None), 'patrol_res': ('media-playlist-repeat', None),
    'scenes_plan_res': ('view-calendar', None),
    'sceneplan_playing_sign': ('media-playback-start', None),
    'sceneplan_pause_sign': ('media-playback-pause', None),
    'viewplan_stop_sign': ('media-playback-stop', None),
    'viewplan_pause_sign': ('media-playback-pause', None),
    'viewplan_playing_sign': ('media-playback-start', None),
}
STATUS_GLYPHS = {
    'cloud_sign': ('network-server', ONLINE), 'face_snap_nomatch': ('edit-image-face-detect', RED),
    'intercom_sign': ('call-start', GREEN), 'monitor_sign': ('view-visible', ONLINE),
    'playback_playing_sign': ('view-history', ONLINE), 'playing_sign': ('media-playback-start', GREEN),
    'res_bind': ('insert-link', ONLINE), 'store_details': ('drive-harddisk', None),
    'msg_alarm': ('dialog-warning', ORANGE), 'msg_info': ('dialog-information', ONLINE),
    'wall_audioout_status': ('audio-volume-high', ONLINE),
    'chn_counting': ('im-user-online', GREEN),
}
SIGN_COLOURS = {'sceneplan_playing_sign': GREEN, 'viewplan_playing_sign': GREEN,
                'sceneplan_pause_sign': ORANGE, 'viewplan_pause_sign': ORANGE,
                'viewplan_stop_sign': OFFLINE}


def state_colour(pal, state):
    if state in ('hover', 'sel'):
        return pal['hover'], 1.0
    if state == 'disabled':
        return pal['disabled'], (DISABLED_OPACITY if pal is PALETTES['piccommon'] else 1.0)
    return pal['normal'], 1.0

# ---- the PTZ panels' buttons ----------------------------------------------

# Picture base name of each PTZ panel button, by the selector the skins give
# it (scripts/gen_qss.py writes the rules from the same names). A switch's
# "on" selector sits on the accent colour, so its pictures are white.
PTZ_DIRECTIONS = {'north': 0, 'north_east': 45, 'east': 90, 'south_east': 135, 'south': 180,
                  'south_west': 225, 'west': 270, 'north_west': 315}
PTZ_GLYPHS = {'light': 'flashlight-off', 'light_on': 'flashlight-on',
              'heat': 'temperature-normal', 'heat_on': 'temperature-warm',
              'add': 'list-add', 'goto': 'go-jump', 'del': 'edit-delete',
              'patrol_start': 'media-playback-start', 'patrol_stop': 'media-playback-stop',
              'patrol_record': 'media-record', 'patrol_record_stop': 'media-playback-stop',
              'edit': 'document-edit', 'plan': 'view-calendar', 'focus': 'crosshairs'}
PTZ_ON_ACCENT = ('light_on', 'heat_on', 'wiper_on', 'ir_on', 'snow_on', 'pos3d_on',
                 'patrol_stop', 'patrol_record_stop')
PTZ_BUTTONS = (list(PTZ_DIRECTIONS) + list(PTZ_GLYPHS)
               + ['stop', 'zoom', 'increase', 'decrease', 'pos3d', 'pos3d_on', 'wiper', 'wiper_on',
                  'ir', 'ir_on', 'snow', 'snow_on', 'expand', 'collapse', 'speed_de',
                  'speed_in'])


def ptz_button(base, state, pal):
    """Returns (width, height, svg body) of a PTZ panel button's picture."""
    if base in PTZ_ON_ACCENT and state != 'disabled':
        colour = '#FFFFFF'
    else:
        colour = state_colour(pal, state)[0]
    line = 'fill="none" stroke="%s" stroke-width="%%s" stroke-linecap="round" ' \
           'stroke-linejoin="round"' % colour
    if base in PTZ_DIRECTIONS:
        # The triangle of "north" turned about the centre; the points are
        # turned here, as the renderer turns rotate() with a centre wrongly.
        a = math.radians(PTZ_DIRECTIONS[base])
        points = []
        # A notched arrowhead, so that the diagonals read as directions.
        for x, y in ((12, 3.5), (19, 16), (12, 12.5), (5, 16)):
            dx, dy = x - 12, y - 12
            points.append('%.2f %.2f' % (12 + dx * math.cos(a) - dy * math.sin(a),
                                         12 + dx * math.sin(a) + dy * math.cos(a)))
        return 24, 24, ('<path d="M%s L%s L%s L%s Z" fill="%s" stroke="%s" stroke-width="1.2" '
                        'stroke-linejoin="round"/>' % (tuple(points) + (colour, colour)))
    if base in PTZ_GLYPHS:
        size = 16 if base in ('zoom', 'focus') else 22
        return size, size, centred(PTZ_GLYPHS[base], size, colour, box=16 if size == 16 else 20)
    if base == 'stop':
        return 24, 24, '<rect x="7" y="7" width="10" height="10" rx="2" fill="%s"/>' % colour
    if base in ('increase', 'decrease', 'speed_de', 'speed_in'):
        size = 12 if base.startswith('speed') else 14
        mid, end = size / 2.0, size - 2
        body = '<path d="M2 %.1f H%d" %s/>' % (mid, end, line % 2)
        if base in ('increase', 'speed_in'):
            body += '<path d="M%.1f 2 V%d" %s/>' % (mid, end, line % 2)
        return size, size, body
    if base in ('pos3d', 'pos3d_on', 'ir', 'ir_on'):
        text = '3D' if base.startswith('pos3d') else 'IR'
        return 28, 16, ('<text x="14" y="13" text-anchor="middle" font-family="DejaVu Sans" '
                        'font-size="12" font-weight="bold" fill="%s">%s</text>' % (colour, text))
    if base == 'zoom':
        # A magnifier; the lens rows around it say in or out.
        return 16, 16, ('<circle cx="6.5" cy="6.5" r="4.5" %s/>' % (line % 1.5)
                        + '<path d="M10 10 L14.5 14.5" %s/>' % (line % 2))
    if base in ('wiper', 'wiper_on'):
        # A windscreen with the blade standing on its pivot.
        return 24, 24, ('<path d="M2.5 19 Q12 1 21.5 19 Z" %s/>' % (line % 1.5)
                        + '<path d="M12 19 L7 9" %s/>' % (line % 2.2)
                        + '<circle cx="12" cy="19" r="1.8" fill="%s"/>' % colour)
    if base in ('snow', 'snow_on'):
        arms = ''
        for angle in (0, 60, 120):
            arms += ('<g transform="rotate(%d 12 12)"><path d="M12 3 V21 M9.5 5 L12 7.5 L14.5 5 '
                     'M9.5 19 L12 16.5 L14.5 19" %s/></g>' % (angle, line % 1.5))
        return 24, 24, arms
    if base in ('expand', 'collapse'):
        d = 'M3 2 L8 7 L13 2' if base == 'expand' else 'M3 7 L8 2 L13 7'
        return 16, 9, '<path d="%s" %s/>' % (d, line % 1.8)
    raise SystemExit('unknown PTZ picture: %s' % base)



# The fisheye dialog's mount and display-mode buttons (40 x 40): the mount as a
# lens against a ceiling, desk or wall line; a layout as its cells, a round
# cell ('o') for the fisheye picture and boxes for panoramas and PTZ views,
# in fractions of the picture (x, y, w, h).
FISHEYE_LAYOUTS = {
    'original': [('o', 0, 0, 1, 1)],
    '2-180': [('r', 0, 0, 1, .5), ('r', 0, .5, 1, .5)],
    '360+1PTZ': [('r', 0, 0, 1, .5), ('r', 0, .5, 1, .5)],
    '360+6PTZ': [('r', 0, 0, 1, .5)] + [('r', c / 3, .5 + r * .25, 1 / 3, .25)
                                         for r in range(2) for c in range(3)],
    'fish+3PTZ': [('o', 0, 0, 2 / 3, 1)] + [('r', 2 / 3, i / 3, 1 / 3, 1 / 3) for i in range(3)],
    'fishleft+4PTZ': [('o', 0, 0, .5, 1)] + [('r', .5 + (i % 2) * .25, (i // 2) * .5, .25, .5)
                                             for i in range(4)],
    'fish+8PTZ': [('o' if (r, c) == (1, 1) else 'r', c / 3, r / 3, 1 / 3, 1 / 3)
                  for r in range(3) for c in range(3)],
    'full_fisheye': [('r', 0, .2, 1, .6)],
    'full+3PTZ': [('r', 0, 0, 1, 2 / 3)] + [('r', i / 3, 2 / 3, 1 / 3, 1 / 3) for i in range(3)],
    'full+4PTZ': [('r', 0, 0, 1, .5)] + [('r', i / 4, .5, .25, .5) for i in range(4)],
    'full+8PTZ': [('r', 0, 0, 1, .5)] + [('r', c / 4, .5 + r * .25, .25, .25)
                                          for r in range(2) for c in range(4)],
}
FISHEYE_MOUNTS = ('ceil', 'table', 'wall')


def fisheye_button(base, colour):
    stroke = 'fill="none" stroke="%s" stroke-width="1.5"' % colour
    if base in FISHEYE_MOUNTS:
        line = {'ceil': (8, 9, 32, 9), 'table': (8, 31, 32, 31), 'wall': (9, 8, 9, 32)}[base]
        centre = {'ceil': (20, 19), 'table': (20, 21), 'wall': (19, 20)}[base]
        return ('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="2"/>' % (
            line + (colour,)) + '<circle cx="%d" cy="%d" r="8" %s/>' % (centre + (stroke,)))
    parts = []
    box = 28.0
    for kind, x, y, w, h in FISHEYE_LAYOUTS[base]:
        x, y, w, h = 6 + x * box, 6 + y * box, w * box, h * box
        if kind == 'o':
            parts.append('<circle cx="%.2f" cy="%.2f" r="%.2f" %s/>'
                         % (x + w / 2, y + h / 2, min(w, h) / 2 - 1, stroke))
        else:
            parts.append('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" %s/>'
                         % (x + .75, y + .75, w - 1.5, h - 1.5, stroke))
    return ''.join(parts)


def draw(root, folder, filename):
    """Returns (width, height, svg body) of one picture."""
    pal = PALETTES[root]
    stem = filename.rsplit('.', 1)[0]
    base, state = split_state(stem)
    colour, opacity = state_colour(pal, state)

    if folder == 'button':
        m = re.match(r'AlarmLevel(\d)$', base)
        if m:
            # The level filters of the alarm records: a swatch in the level's
            # colour, the same colours the record tables paint.
            fill = ALARM_LEVEL_COLOURS[int(m.group(1)) - 1]
            return 16, 16, '<rect x="2" y="2" width="12" height="12" rx="2" fill="%s"/>' % fill
        if base == 'page_btn_false':
            # The pager's button of skipped pages: three dots in a row, as
            # the "..." it stands for (Breeze's overflow glyph stands upright).
            return 24, 24, ''.join('<circle cx="%d" cy="12" r="1.8" fill="%s"/>' % (x, colour)
                                   for x in (6, 12, 18))
        if base == 'step':
            return 36, 36, ('<circle cx="18" cy="18" r="15.5" fill="%s" stroke="%s" '
                            'stroke-width="1.5"/>' % (pal['bg'], pal['soft']))
        if base in ('snap_copy', 'snap_save') and state == 'normal':
            colour = pal['normal']
        if base.startswith('star_'):
            # A favourite's star is orange, any other channel's white.
            colour = ORANGE if base == 'star_orange' else '#FFFFFF'
        if root == 'picwhite' and base in TITLE_TOOLS:
            # The title strip is dark in the White skin too: its tool glyphs
            # are light, as the Black skin's are.
            colour = TITLE_TOOL_HOVER if state == 'hover' else TITLE_TOOL_NORMAL
        return 24, 24, centred(BUTTON_GLYPHS[base], 24, colour, opacity=opacity)
    if folder == 'ptzbtn':
        return ptz_button(base, state, pal)
    if folder == 'bigbtn':
        return 32, 32, centred(BIGBTN_GLYPHS[base], 32, colour, box=24, opacity=opacity)
    if folder == 'wizard':
        # A wizard's step marker: the step's number on a disc, filled for the
        # current (and the hovered) step, quiet for the others.
        if state == 'hover':
            fill, ring, digit = WIZARD_CURRENT, WIZARD_CURRENT, '#FFFFFF'
        else:
            fill, ring, digit = pal['panel'], pal['line'], pal['normal']
        return 33, 33, ('<circle cx="16.5" cy="16.5" r="15.75" fill="%s" stroke="%s" '
                        'stroke-width="1.5"/><text x="16.5" y="22.6" text-anchor="middle" '
                        'font-family="DejaVu Sans" font-size="17" font-weight="bold" '
                        'fill="%s">%s</text>' % (fill, ring, digit, base))
    if folder == 'ptz':
        # The mouse cursors of mouse PTZ: an arrow to the border the camera
        # turns to, outlined so that it shows on any picture.
        angle = PTZ_CURSOR_ANGLES[base]
        return 32, 32, ('<g transform="rotate(%d 16 16)"><path d="M16 3 L25 14 L19.5 14 '
                        'L19.5 27 L12.5 27 L12.5 14 L7 14 Z" fill="%s" stroke="#FFFFFF" '
                        'stroke-width="1.5" stroke-linejoin="round"/></g>'
                        % (angle, PALETTES['piccommon']['hover']))
    if folder == 'minibtn':
        if base in ('hot_area', 'hot_point'):
            # The icons of e-map elements without a channel picture: a map
            # for a hot zone, a location mark for a hot spot; white, so that
            # they read on the element's coloured outline.
            name = 'map-flat' if base == 'hot_area' else 'mark-location'
            return 24, 24, centred(name, 24, '#FFFFFF', box=20)
        name = 'media-playback-start' if base == 'play_recording' else 'application-menu'
        return 16, 16, centred(name, 16, colour, opacity=opacity)
    if folder == 'play_ctrl':
        m = re.match(r'screen(\d+)$', base)
        col = CTRL['hover'] if state == 'hover' else CTRL['disabled'] if state == 'disabled' \
            else CTRL['normal']
        if m:
            n = int(round(math.sqrt(int(m.group(1)))))
            return 24, 24, '<g transform="translate(3,3)">%s</g>' % grid(18, n, col)
        return 24, 24, centred(PLAYCTRL_GLYPHS[base], 24, col)
    if folder == 'pane_ctrl':
        look = CTRL
        if base == 'record_on':
            look = PANECTRL_RECORDING
        elif base.endswith('_on') and PANECTRL_GLYPHS[base] == PANECTRL_GLYPHS[base[:-3]]:
            look = PANECTRL_ON
        col = look['hover'] if state == 'hover' else look['normal']
        return 20, 20, centred(PANECTRL_GLYPHS[base], 20, col, box=18)
    if folder == 'fish_eye':
        return 40, 40, fisheye_button(base, colour)
    if folder == 'layout':
        col = LAYOUT_COLOURS[state if state in LAYOUT_COLOURS else 'normal']
        if base == 'screen_edit':
            return 24, 24, centred('document-edit', 24, col)
        rows, cols, panes = LAYOUT_CELLS[base[len('screen'):]]
        return 24, 24, layout_cells(24, rows, cols, panes, col)
    if folder == 'custom_view':
        sel = state == 'sel' or base.endswith('_sel') or base == 'custom_view_sel'
        col = pal['hover'] if sel else pal['normal']
        m = re.search(r'(\d+)', base)
        if base.startswith('custom_view'):
            return 32, 32, grid(32, 0, col, custom=True)
        return 32, 32, grid(32, int(round(math.sqrt(int(m.group(1))))), col)
    if folder == 'tab':
        if base == 'maintab_close':
            return 12, 12, glyph('window-close', 0, 0, 12, colour, size=16)
        if base.endswith('_sidebar'):
            return 24, 24, centred(TAB_GLYPHS[base], 24, colour)
        if base.startswith('move_'):
            return 24, 24, centred(TAB_GLYPHS[base], 24, colour, opacity=opacity)
        return 20, 20, centred(TAB_GLYPHS[base], 20, colour, opacity=opacity)
    if folder == 'tree':
        if base.startswith('folder'):
            colour = ORANGE
        elif base == 'location':
            colour = RED if state == 'hover' else pal['normal']
        elif base in ('pause_viewplan', 'stop_view') and root == 'piccommon':
            colour = pal['hover']
        return 16, 16, centred(TREE_GLYPHS[base], 16, colour, opacity=opacity)
    if folder == 'tree_node':
        if base in ('DVI_D', 'DVI_I', 'BNC', 'VGA', 'HDMI', 'DP', 'SDI'):
            return 16, 16, connector(base, OFFLINE if state == 'offline' else ONLINE)
        name, mark = NODE_GLYPHS[base]
        col = OFFLINE if state == 'offline' else SIGN_COLOURS.get(base, ONLINE)
        if state == 'hover':        # an alarm output that is switched on
            col = ORANGE
        body = centred(name, 16, col)
        if mark:
            body += badge(16, col, mark)
        if state == 'update':
            body += badge(16, ORANGE, 'up')
        return 16, 16, body
    if folder == 'status' and base == 'alarm_dot':
        # The blinking dot of an alarmed e-map element.
        return 10, 10, '<circle cx="5" cy="5" r="4.5" fill="%s" stroke="#FFFFFF"/>' % RED
    if folder == 'status' and base.startswith('vehicle_unidentified_'):
        return unidentified_plate(base[len('vehicle_unidentified_'):])
    if folder == 'status' and base == 'load_pic_fail_2':
        # The tile of a picture whose file cannot be read.
        return 64, 64, centred('image-missing', 64, OFFLINE, box=48)
    if folder == 'status':
        name, col = STATUS_GLYPHS[base]
        if col is None:
            col = pal['hover'] if state == 'hover' else pal['normal']
        if base in MESSAGE_ICONS:
            # The notification pop-up's 40 x 40 icon button shows it whole, once.
            return 40, 40, centred(name, 40, col, box=32)
        return 16, 16, centred(name, 16, col)
    if folder == 'map':
        if base == 'map_add_picture':
            return 48, 48, ('<rect x="1" y="1" width="46" height="46" rx="3" fill="none" '
                            'stroke="%s" stroke-dasharray="4 3"/>' % pal['normal'] +
                            glyph('insert-image', 14, 14, 20, pal['normal']))
        name = 'go-next' if base == 'right_map' else 'go-previous'
        return 24, 24, centred(name, 24, pal['normal'])
    if folder == 'plan':
        return 16, 16, centred('document-edit' if base == 'edit' else 'draw-eraser', 16,
                               pal['normal'])
    if folder == 'face':
        fg = pal['line'] if root != 'piccommon' else '#A3A8AF'
        bg = pal['panel'] if root != 'piccommon' else '#E4E7EB'
        return 120, 144, person(120, 144, bg, fg)
    if folder == 'video':
        if base in LINK_BALL_GLYPHS:
            # The dome-linkage mode on a pane's control bar: light on the dark bar.
            return 24, 24, centred(LINK_BALL_GLYPHS[base], 24, '#FFFFFF')
        name = 'audio-volume-high' if base == 'sound_on' else 'audio-volume-muted'
        return 24, 24, centred(name, 24, colour)
    if folder == 'widget':
        if base == 'checkbox':
            fill = pal['bg'] if state != 'disabled' else pal['panel']
            return 16, 16, checkbox(pal['line'] if state != 'disabled' else pal['soft'], fill)
        if base == 'checkbox_checked':
            return 16, 16, checkbox(pal['soft'], pal['soft'], mark=pal['bg'])
        if base == 'combox':
            return 16, 16, centred('arrow-down', 16, pal['normal'])
        if base == 'custom_action_check':
            return 16, 16, check_mark(colour)
        if base == 'radio':
            fill = pal['bg'] if state != 'disabled' else pal['panel']
            return 16, 16, ('<circle cx="8" cy="8" r="6.5" fill="%s" stroke="%s"/>'
                            % (fill, pal['line'] if state != 'disabled' else pal['soft']))
        arrows = {'spin_up': 'arrow-up', 'spin_down': 'arrow-down', 'page_prev': 'arrow-left',
                  'page_next': 'arrow-right'}
        if base in arrows:
            return 12, 12, glyph(arrows[base], 0, 0, 12, colour, size=16)
        # The pagers' and the calendars' arrow buttons.
        pagers = {'pager_first': 'go-first', 'pager_prev': 'arrow-left',
                  'pager_next': 'arrow-right', 'pager_last': 'go-last',
                  'year_prev': 'arrow-left-double', 'year_next': 'arrow-right-double'}
        if base in pagers:
            return 16, 16, centred(pagers[base], 16, colour)
        if base in ('title_close', 'title_max', 'title_min'):
            name = {'title_close': 'window-close', 'title_max': 'window-maximize',
                    'title_min': 'window-minimize'}[base]
            col = '#FFFFFF' if state == 'hover' and base == 'title_close' else colour
            return 16, 16, centred(name, 16, col)
    raise SystemExit('no drawing for %s/%s/%s' % (root, folder, filename))


# Mouse PTZ cursors: the arrow's turn from straight up, by picture.
PTZ_CURSOR_ANGLES = {'ptz_up': 0, 'ptz_rightup': 45, 'ptz_right': 90, 'ptz_rightbottom': 135,
                     'ptz_bottom': 180, 'ptz_leftbottom': 225, 'ptz_left': 270,
                     'ptz_leftup': 315}

# Every compiled-in picture, by root and folder.
PICTURES = {
    'piccommon': {
        'ptz': sorted(PTZ_CURSOR_ANGLES),
        'button': ['alarmrecord_goto_active', 'alarmrecord_goto_disabled',
                   'alarmrecord_goto_normal', 'bottom_hover', 'delete_active', 'delete_disable',
                   'delete_hover', 'delete_normal', 'detail_active', 'disable_active',
                   'disable_disable', 'disable_normal', 'down_hover', 'edit_active',
                   'edit_disable', 'edit_normal', 'enable_active', 'enable_disable',
                   'enable_normal', 'export_active', 'face_tri_lib', 'page_btn_false',
                   'playscreen_hover', 'playwall_hover', 'snap_copy_hover', 'snap_save_hover',
                   'top_hover', 'up_hover', 'star_white', 'star_orange', 'probe_enable',
                   'probe_disable', 'pull_down', 'pull_up', 'AlarmLevel1', 'AlarmLevel2',
                   'AlarmLevel3', 'AlarmLevel4', 'AlarmLevel5'],
        'bigbtn': ['download_play_hover', 'download_stop_hover', 'open_folder_hover',
                   'reload_hover'],
        'custom_view': ['custom_view', 'custom_view_item', 'custom_view_sel',
                        'default_view_1_sel', 'default_view_4_sel', 'default_view_9_sel',
                        'default_view_16_sel', 'default_view_25_sel', 'view_1', 'view_4',
                        'view_9', 'view_16', 'view_25'],
        'face': ['face_unknown_snap'],
        'map': ['left_map', 'map_add_picture', 'right_map'],
        'layout': ['screen%s_%s' % (suffix, state)
                   for suffix in list(LAYOUT_CELLS) + ['_edit']
                   for state in ('normal', 'active', 'disable')],
        'minibtn': ['hot_area', 'hot_point', 'menu', 'menu_hover'],
        'fish_eye': ['%s_%s' % (stem, state)
                     for stem in list(FISHEYE_MOUNTS) + list(FISHEYE_LAYOUTS)
                     for state in ('normal', 'active')],
        'plan': ['edit', 'erasetime'],
        'play_ctrl': ['access_cfg_active', 'access_cfg_disable', 'access_cfg_normal',
                      'close_all_disable', 'close_all_normal', 'exit_full_screen_active',
                      'exit_full_screen_normal', 'full_screen_active', 'full_screen_normal',
                      'layout_active', 'layout_disable', 'layout_normal', 'locate_map_active',
                      'locate_map_normal',
                      'lock_disable', 'lock_normal', 'next_active', 'next_disabled',
                      'next_normal', 'open_wnd_disable', 'play_disable', 'play_normal',
                      'previous_active', 'previous_disabled', 'previous_normal', 'save_disable',
                      'save_normal', 'saveas_view_disable', 'saveas_view_normal',
                      'screen16_disable', 'screen16_normal', 'screen1_disable', 'screen1_normal',
                      'screen4_disable', 'screen4_normal', 'screen9_disable', 'screen9_normal',
                      'sort_disable', 'sort_normal', 'stop_disable', 'stop_normal',
                      'top_disable', 'top_normal', 'unlock_disable', 'unlock_normal',
                      'pause_normal', 'pause_active', 'pause_disable', 'snap_all_normal',
                      'snap_all_active', 'snap_all_disable', 'record_all_normal',
                      'record_all_active', 'record_all_disable', 'record_all_stop_normal',
                      'record_all_stop_active', 'record_all_stop_disable', 'play_active',
                      'close_all_active', 'saveas_view_active',
                      'zoom_in_normal', 'zoom_out_normal', 'stop_active']
                     + ['%s_%s' % (base, state)
                        for base in ('step_back', 'step_forward', 'sync', 'download')
                        for state in ('normal', 'active', 'disable')],
        'pane_ctrl': ['%s_%s' % (base, state) for base in sorted(PANECTRL_GLYPHS)
                      for state in ('normal', 'hover')],
        'status': ['alarm_dot', 'chn_counting', 'cloud_sign', 'face_snap_nomatch', 'intercom_sign',
                   'load_pic_fail_2', 'monitor_sign', 'msg_alarm', 'msg_info',
                   'playback_playing_sign', 'playing_sign', 'res_bind', 'store_details_hover',
                   'store_details_normal', 'vehicle_unidentified_details',
                   'vehicle_unidentified_list', 'vehicle_unidentified_snap',
                   'wall_audioout_status'],
        'tab': ['maintab_close_hover', 'alarm_device_sidebar', 'alarm_input_sidebar',
                'alarm_output_sidebar', 'dev_cfg_active', 'dev_restart_active',
                'door_access_control_sidebar',
                'favorites_sidebar', 'history_sidebar', 'scene_sequence_sidebar',
                'scene_sidebar', 'sequence_resource_sidebar', 'signal_source_sidebar',
                'video_channel_sidebar', 'view_sequence_sidebar', 'view_sidebar'],
        'tree': ['add_folder_active', 'add_folder_normal', 'folder_expand', 'folder_unexpand',
                 'location_active', 'pause_viewplan', 'stop_view_active'],
        'tree_node': ['BNC', 'BNC_offline', 'DP', 'DP_offline', 'DVI_D', 'DVI_D_offline',
                      'DVI_I', 'DVI_I_offline', 'HDMI', 'HDMI_offline', 'SDI', 'SDI_offline',
                      'VGA', 'VGA_offline', 'chn_audio_cam_normal', 'chn_audio_cam_offline',
                      'chn_audio_nvr_normal', 'chn_audio_nvr_offline', 'chn_da_door',
                      'chn_da_door_offline', 'chn_da_point', 'chn_da_point_offline',
                      'chn_dc_normal', 'chn_dc_offline', 'chn_inswitch', 'chn_inswitch_cloud',
                      'chn_inswitch_cloud_offline', 'chn_inswitch_offline', 'chn_outswitch',
                      'chn_outswitch_active', 'chn_outswitch_cloud', 'chn_outswitch_cloud_active',
                      'chn_outswitch_cloud_offline', 'chn_outswitch_offline', 'chn_ring_normal',
                      'chn_ring_offline', 'chn_switch', 'chn_switch_offline', 'chn_video',
                      'chn_video_cloud', 'chn_video_fishEye', 'chn_video_fishEye_offline',
                      'chn_video_moreEye', 'chn_video_moreEye_offline', 'chn_video_offline',
                      'chn_video_ptz', 'chn_video_ptz_offline', 'cloud_dev_normal',
                      'cloud_dev_offline', 'cloud_dev_update', 'dev_ADU_normal',
                      'dev_ADU_offline', 'dev_da_normal', 'dev_dc_normal', 'dev_dc_offline',
                      'dev_ec_normal', 'dev_ec_offline', 'dev_hotspot_ipc',
                      'dev_hotspot_ipc_offline', 'dev_ipc_normal', 'dev_ipc_offline',
                      'dev_nvr_normal', 'dev_nvr_offline', 'dev_nvr_update',
                      'dev_unknown_normal', 'dev_unknown_offline', 'dev_vod_normal',
                      'dev_vod_offline', 'keyboard', 'patrol_res', 'sceneplan_pause_sign',
                      'sceneplan_playing_sign', 'scenes_plan_res', 'viewplan_pause_sign',
                      'viewplan_playing_sign', 'viewplan_stop_sign', 'wall'],
        'video': ['sound_on_active', 'link_manual', 'link_click', 'link_rect', 'link_auto'],
        'widget': ['combox_normal'],
    },
}
SKIN_PICTURES = {
    'button': ['acknowledge_active', 'acknowledge_disabled', 'acknowledge_normal', 'add_active',
               'add_area_active', 'add_area_normal', 'add_disable', 'add_normal',
               'alarmout_control_hover', 'alarmout_control_normal', 'bottom_disabled',
               'bottom_normal', 'clear_active', 'clear_alarm_active', 'clear_alarm_normal',
               'clear_disable', 'clear_normal', 'delete_active', 'delete_disable', 'delete_normal',
               'detail_normal', 'down_disabled', 'down_normal', 'download_disable',
               'download_hover', 'download_normal', 'edit_active', 'edit_disable', 'edit_normal',
               'email_disabled', 'email_normal', 'export_active', 'export_disable',
               'export_normal', 'help_normal', 'import_disable', 'import_hover', 'import_normal',
               'lockuser_normal', 'map_closeall_active', 'map_closeall_disable',
               'map_closeall_normal', 'menu_hover', 'menu_normal',
               'mode_list_active', 'mode_list_hover', 'mode_list_normal',
               'mode_picture_active', 'mode_picture_hover', 'mode_picture_normal',
               'patrol_disabled',
               'patrol_hover', 'patrol_normal', 'pic_enlarge_disable', 'pic_enlarge_hover',
               'pic_enlarge_normal', 'pic_manage_active', 'pic_manage_normal',
               'picture_preview_active', 'picture_preview_normal', 'play_disabled', 'play_hover',
               'play_normal', 'playscreen_disable', 'playscreen_normal', 'playwall_active',
               'playwall_disable', 'playwall_normal', 'rectangle_active', 'rectangle_normal',
               'refresh_dev_wait_hover', 'refresh_dev_wait_normal', 'refresh_disabled',
               'refresh_hover', 'refresh_normal', 'relieve_manage_active',
               'relieve_manage_disable', 'relieve_manage_normal', 'service_normal',
               'share_active', 'share_cancel_active', 'share_cancel_disable',
               'share_cancel_normal', 'share_disable', 'share_normal', 'share_records_active',
               'share_records_disable', 'share_records_normal', 'snap_copy', 'snap_save',
               'step_normal', 'style_change_normal', 'time_sync_active', 'time_sync_disable',
               'time_sync_normal', 'top_disabled', 'top_normal', 'trigger_active',
               'trigger_disable', 'trigger_normal', 'up_disabled', 'up_normal', 'usechange_normal',
               'view_menu_disabled', 'view_menu_hover', 'view_menu_normal'],
    'bigbtn': ['download_play_normal', 'download_stop_normal', 'open_folder_normal', 'reload'],
    'face': ['face_unknown_snap_detail'],
    'ptzbtn': ['%s_%s' % (b, st) for b in PTZ_BUTTONS for st in ('normal', 'hover', 'disabled')],
    'minibtn': ['play_recording_hover', 'play_recording_normal'],
    # The alarm plan wizard's three steps.
    'wizard': ['%d_%s' % (n, state) for n in (1, 2, 3) for state in ('active', 'normal')],
    'tab': ['dev_cfg_disable', 'dev_cfg_normal', 'dev_remote_active', 'dev_remote_disabled',
            'dev_remote_normal', 'dev_restart_normal'],
    'tree': ['location_normal', 'pause_viewplan_active', 'pause_viewplan_disable',
             'pause_viewplan_normal', 'stop_view_normal', 'tree_fold_node', 'tree_fold_normal',
             'tree_unfold_node', 'tree_unfold_normal'],
    'video': ['sound_off_active', 'sound_off_normal', 'sound_on_normal'],
    'widget': ['checkbox_checked_disabled', 'checkbox_disabled', 'checkbox_normal',
               'custom_action_check_normal',
               # pictures of the skins' style sheets
               'radio_normal', 'radio_disabled', 'spin_up_normal', 'spin_up_disabled',
               'spin_down_normal', 'spin_down_disabled', 'page_prev_normal', 'page_next_normal',
               'title_close_normal', 'title_close_hover', 'title_max_normal', 'title_max_hover',
               'title_min_normal', 'title_min_hover']
              + ['%s_%s' % (base, state)
                 for base in ('pager_first', 'pager_prev', 'pager_next', 'pager_last',
                              'year_prev', 'year_next')
                 for state in ('normal', 'hover', 'disabled')],
}
WHITE_ONLY = {
    'button': ['del_normal'],
    'face': ['access_recore_unknown', 'face_unknown_snap_lib'],
    'tab': ['move_bottom_disable', 'move_bottom_hover', 'move_bottom_normal', 'move_down_disable',
            'move_down_hover', 'move_down_normal', 'move_top_disabe', 'move_top_hover',
            'move_top_normal', 'move_up_disable', 'move_up_hover', 'move_up_normal'],
}
BLACK_ONLY = {
    'button': ['help_hover', 'lockuser_hover', 'service_hover', 'style_change_hover',
               'usechange_hover'],
    'minibtn': ['menu_normal'],
    'widget': ['custom_action_check_hover'],
}
ANIMATIONS = ['loading', 'downloading', 'loading_circle']


def alarm_frame(size, step):
    """One frame of the blinking alarm bell of alarm-triggered windows."""
    opacity = (1.0, 0.75, 0.45, 0.25, 0.45, 0.75)[step]
    return glyph('notifications', 0, 0, size, RED, opacity=opacity)


def pane_state_frame(kind, size, step):
    """One frame of a video pane's blinking state icons: recording, paused, intercom."""
    opacity = (1.0, 0.75, 0.45, 0.25, 0.45, 0.75)[step]
    half = size / 2.0
    if kind == 'recording':
        return '<circle cx="%g" cy="%g" r="%g" fill="%s" opacity="%.2f"/>' % (
            half, half, size * 0.32, RED, opacity)
    if kind == 'pausing':
        w = size * 0.2
        return ('<g fill="%s" opacity="%.2f"><rect x="%g" y="%g" width="%g" height="%g"/>'
                '<rect x="%g" y="%g" width="%g" height="%g"/></g>') % (
            ORANGE, opacity, size * 0.25, size * 0.2, w, size * 0.6,
            size * 0.55, size * 0.2, w, size * 0.6)
    return glyph('audio-input-microphone', 0, 0, size, '#32C577', opacity=opacity)


CONFETTI = ['#E5484D', '#F5A623', '#32C577', '#2F80ED', '#B44CE0', '#FFD43B']


def celebrate_frame(w, h, step, count):
    """One frame of confetti falling over the main window, seamless over the loop."""
    rnd = random.Random(2027)
    out = ''
    for i in range(160):
        x0 = rnd.uniform(0, w)
        y0 = rnd.uniform(-40, h)
        fall = rnd.choice((1, 2)) * (h + 40) / count      # whole laps per loop
        sway = rnd.uniform(10, 40)
        spin = rnd.choice((-1, 1)) * 360.0 / count
        colour = rnd.choice(CONFETTI)
        pw, ph = rnd.uniform(8, 16), rnd.uniform(4, 8)
        y = (y0 + 40 + fall * step) % (h + 40) - 40
        x = x0 + sway * math.sin(2 * math.pi * step / count + i)
        angle = (rnd.uniform(0, 360) + spin * step) % 360
        if i % 4 == 0:
            out += '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (x, y, ph / 1.5, colour)
        else:
            out += ('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" '
                    'transform="rotate(%.1f %.1f %.1f)"/>'
                    % (x - pw / 2, y - ph / 2, pw, ph, colour, angle, x, y))
    return out


# Animations shared by both skins, on a transparent ground:
# name -> (width, height, frames, delay in 1/100 s, frame function).
COMMON_ANIMATIONS = {
    'loading_s': (60, 60, 12, 8,
                  lambda i: spinner_frame(60, i * 30, PALETTES['piccommon']['hover'])),
    'alarm': (20, 20, 6, 12, lambda i: alarm_frame(20, i)),
    # The alarm mark of a wall pane's status strip.
    'wall_alarm': (16, 16, 6, 12, lambda i: alarm_frame(16, i)),
    'recording': (16, 16, 6, 12, lambda i: pane_state_frame('recording', 16, i)),
    'pausing': (16, 16, 6, 12, lambda i: pane_state_frame('pausing', 16, i)),
    'intercom': (16, 16, 6, 12, lambda i: pane_state_frame('intercom', 16, i)),
    'celebrate': (1440, 900, 12, 8, lambda i: celebrate_frame(1440, 900, i, 12)),
    # The notice of a wall's delayed screen switch-off.
    'delaying': (54, 54, 12, 8,
                 lambda i: spinner_frame(54, i * 30, PALETTES['piccommon']['hover'])),
}

# SVG templates: the skin loader copies them with the custom colours filled in.
ACCENT = {'White': '#$CustomColor4$', 'Black': '#$CustomColor3$'}


def templates(skin):
    pal = PALETTES['picwhite' if skin == 'White' else 'picblack']
    acc = ACCENT[skin]
    hover_acc = '#$CustomColor2$' if skin == 'White' else '#$CustomColor3$'
    step = '<circle cx="18" cy="18" r="15.5" fill="%s"/>'
    return {
        'checkbox_checked.svg': doc(16, 16, checkbox(acc, acc, mark='#FFFFFF')),
        'checkbox_hover.svg': doc(16, 16, checkbox(hover_acc, pal['bg'])),
        'tree_checkbox_partiallychecked.svg': doc(16, 16, checkbox(acc, pal['bg'], partial=acc)),
        'custom_action_check_hover.svg': doc(16, 16, check_mark(acc)),
        'step_hover.svg': doc(36, 36, step % acc),
        'step_succeed.svg': doc(36, 36, '<circle cx="18" cy="18" r="15.5" fill="%s" '
                                        'fill-opacity="0.55" stroke="%s" stroke-width="1.5"/>'
                                        % (acc, acc)),
        'radio_checked.svg': doc(16, 16, '<circle cx="8" cy="8" r="6.5" fill="%s"/><circle '
                                         'cx="8" cy="8" r="2.6" fill="#FFFFFF"/>' % acc),
        'radio_hover.svg': doc(16, 16, '<circle cx="8" cy="8" r="6.5" fill="%s" stroke="%s"/>'
                                       % (pal['bg'], hover_acc)),
    }


# ---- the style sheets' SVG button pictures -------------------------------

def triangle(w, h, direction, colour):
    """A small filled arrowhead pointing up, down, left or right."""
    points = {'up': (0, h, w / 2.0, 0, w, h), 'down': (0, 0, w / 2.0, h, w, 0),
              'left': (w, 0, 0, h / 2.0, w, h), 'right': (0, 0, w, h / 2.0, 0, h)}[direction]
    return '<path d="M%g %gL%g %gL%g %gZ" fill="%s"/>' % (points + (colour,))


def swatch(colour, size=12):
    """A legend mark: a square of the colour it stands for."""
    return '<rect x="0.5" y="0.5" width="%g" height="%g" rx="1.5" fill="%s"/>' % (
        size - 1, size - 1, colour)


def cover_button(name, colour):
    """A large glyph on a round dark ground, to read over any video."""
    return ('<circle cx="28" cy="28" r="27" fill="#000000" fill-opacity="0.55"/>'
            + glyph(name, 14, 14, 28, colour))


# Buttons that the style sheets picture by object name without a compiled-in
# picture: each is an SVG template, which the skin loader copies into
# res/custom_pic/svg/ with the installation's colours filled in. Per entry:
# base name, width, height, drawing (a Breeze glyph, or a callable taking a
# colour), look, and the checked state's drawing (None: no checked picture).
# Looks: 'bar' for the control bars under the video, dark in both skins;
# 'skin' for the skin's own ground (normal glyph colour, the accent under the
# pointer and when checked); 'mark' for legend marks, one colour in every
# state. A picture is written as <base>_normal.svg and <base>_hover.svg, with
# a checked drawing also as <base>_on_normal.svg and <base>_on_hover.svg.
SVG_BUTTONS = [
    # The live bars of the face, access and people-counting pages.
    ('bar_screen3', 24, 24,
     lambda c: '<g transform="translate(3,3)">%s</g>' % layout_cells(18, 1, 3, [], c), 'bar',
     None),
    ('bar_temperature', 24, 24, 'temperature-normal', 'bar', None),
    ('bar_attribute', 24, 24, 'tag', 'bar', None),
    # The handles that fold a side panel or a strip away and back.
    ('handle_up', 10, 6, lambda c: triangle(10, 6, 'up', c), 'skin', None),
    ('handle_down', 10, 6, lambda c: triangle(10, 6, 'down', c), 'skin', None),
    ('handle_left', 6, 10, lambda c: triangle(6, 10, 'left', c), 'skin', None),
    ('handle_right', 6, 10, lambda c: triangle(6, 10, 'right', c), 'skin', None),
    # The line icons of the face and access cards.
    ('card_channel', 16, 16, 'camera-video', 'skin', None),
    ('card_time', 16, 16, 'clock', 'skin', None),
    ('card_name', 16, 16, 'im-user', 'skin', None),
    ('card_lib', 16, 16, 'folder-pictures', 'skin', None),
    # The face live page's alarm kind switches, lit while their kind shows.
    ('match_alarm', 24, 24, 'edit-image-face-recognize', 'skin', 'edit-image-face-recognize'),
    ('nomatch_alarm', 24, 24, 'edit-image-face-detect', 'skin', 'edit-image-face-detect'),
    # The people-counting chart's line and bar switches.
    ('chart_line', 24, 24, 'office-chart-line', 'skin', 'office-chart-line'),
    ('chart_bar', 24, 24, 'office-chart-bar', 'skin', 'office-chart-bar'),
    # The playback timeline's arrows and zoom, on its dark strip.
    ('timeline_left', 12, 12, 'arrow-left', 'bar', None),
    ('timeline_right', 12, 12, 'arrow-right', 'bar', None),
    ('timeline_zoom_in', 12, 12, 'zoom-in', 'bar', None),
    ('timeline_zoom_out', 12, 12, 'zoom-out', 'bar', None),
    # The timeline's legend: normal, event, VCA and smart recordings.
    ('legend_normal', 12, 12, lambda c: swatch('#5A9BDF'), 'mark', None),
    ('legend_event', 12, 12, lambda c: swatch('#E03030'), 'mark', None),
    ('legend_vca', 12, 12, lambda c: swatch('#7959DD'), 'mark', None),
    ('legend_smart', 12, 12, lambda c: swatch('#8BD86D'), 'mark', None),
    # The wall dialogs' binding and splicing, and a wall's drop-down menu.
    ('bind_all', 24, 24, 'insert-link', 'skin', None),
    ('unbind_all', 24, 24, 'remove-link', 'skin', None),
    ('splice', 24, 24, 'merge', 'skin', None),
    ('unsplice', 24, 24, 'split', 'skin', None),
    ('wall_menu', 12, 12, 'arrow-down', 'skin', None),
    # A visitor's permissions in the visitor list's operation column.
    ('visitor_permission', 24, 24, 'document-encrypt', 'skin', None),
    # The scene plan's pause (play once paused) and stop over a running wall.
    ('cover_pause', 56, 56, lambda c: cover_button('media-playback-pause', c), 'bar',
     lambda c: cover_button('media-playback-start', c)),
    ('cover_stop', 56, 56, lambda c: cover_button('media-playback-stop', c), 'bar', None),
]


def svg_buttons(skin):
    """The SVG button pictures of a skin: file name -> text."""
    pal = PALETTES['picwhite' if skin == 'White' else 'picblack']
    looks = {'bar': (CTRL['normal'], CTRL['hover'], CTRL['hover'], CTRL['hover']),
             'skin': (pal['normal'], ACCENT[skin], ACCENT[skin], ACCENT[skin]),
             'mark': (None, None, None, None)}
    out = {}
    for base, w, h, drawing, look, checked in SVG_BUTTONS:
        normal, hover, on, on_hover = looks[look]
        states = [('_normal', drawing, normal), ('_hover', drawing, hover)]
        if checked:
            states += [('_on_normal', checked, on), ('_on_hover', checked, on_hover)]
        for suffix, draw_it, colour in states:
            if callable(draw_it):
                body = draw_it(colour)
            else:
                body = centred(draw_it, max(w, h), colour,
                               box=max(w, h) - (6 if max(w, h) >= 24 else 0))
            out[base + suffix + '.svg'] = doc(w, h, body)
    return out


def write_templates():
    """Writes the SVG templates of both skins (res/custom_pic/White|Black)."""
    for skin in ('White', 'Black'):
        folder = os.path.join(TEMPLATE_DIR, skin)
        shutil.rmtree(folder, ignore_errors=True)
        os.makedirs(folder)
        texts = dict(templates(skin))
        texts.update(svg_buttons(skin))
        for name, text in sorted(texts.items()):
            with open(os.path.join(folder, name), 'w', encoding='utf-8', newline='\n') as f:
                f.write(text)


def build_renderer(work):
    """Compiles the SVG renderer into the work folder; returns its path."""
    renderer = os.path.join(work, 'render_svg')
    flags = subprocess.check_output(['pkg-config', '--cflags', '--libs', 'Qt5Svg', 'Qt5Gui',
                                     'Qt5Core']).decode().split()
    subprocess.check_call(['g++', '-std=c++17', '-fPIC', '-O1',
                           os.path.join(ROOT, 'scripts', 'render_svg.cpp'), '-o', renderer]
                          + flags)
    return renderer


def render(renderer, jobs):
    """Rasterises the jobs, one 'svg<TAB>png<TAB>width<TAB>height' line each."""
    proc = subprocess.run([renderer, '-platform', 'offscreen'], input='\n'.join(jobs) + '\n',
                          text=True)
    if proc.returncode != 0:
        raise SystemExit('rendering failed')


def main():
    work = tempfile.mkdtemp(prefix='gen_icons_')
    try:
        renderer = build_renderer(work)
        jobs = []
        written = {'piccommon': [], 'picwhite': [], 'picblack': []}

        def add(root, folder, name):
            w, h, body = draw(root, folder, name + '.png')
            svg_path = os.path.join(work, '%s_%s_%s.svg' % (root, folder, name))
            with open(svg_path, 'w', encoding='utf-8') as f:
                f.write(doc(w, h, body))
            rel = '%s/%s/%s.png' % (root, folder, name)
            jobs.append('%s\t%s\t%d\t%d' % (svg_path, os.path.join(RES_DIR, rel), w, h))
            written[root].append(rel)

        for folder, names in PICTURES['piccommon'].items():
            for n in names:
                add('piccommon', folder, n)
        for root, extra in (('picwhite', WHITE_ONLY), ('picblack', BLACK_ONLY)):
            for table in (SKIN_PICTURES, extra):
                for folder, names in table.items():
                    for n in names:
                        add(root, folder, n)

        for root in written:
            shutil.rmtree(os.path.join(RES_DIR, root), ignore_errors=True)
        for rel in set(os.path.dirname(j.split('\t')[1]) for j in jobs):
            os.makedirs(rel, exist_ok=True)

        # Animations: frames rendered like the pictures, then joined by ImageMagick.
        gifs = []
        for root in ('picwhite', 'picblack'):
            pal = PALETTES[root]
            os.makedirs(os.path.join(RES_DIR, root, 'gif'), exist_ok=True)
            for anim in ANIMATIONS:
                frames = []
                count = 12 if anim != 'downloading' else 4
                size = {'loading': 24, 'downloading': 16, 'loading_circle': 64}[anim]
                for i in range(count):
                    if anim == 'downloading':
                        body = download_frame(size, i, pal['hover'], pal['bg'])
                    else:
                        body = spinner_frame(size, i * 30, pal['hover'], pal['bg'])
                    svg_path = os.path.join(work, '%s_%s_%02d.svg' % (root, anim, i))
                    png_path = svg_path[:-4] + '.png'
                    with open(svg_path, 'w', encoding='utf-8') as f:
                        f.write(doc(size, size, body))
                    jobs.append('%s\t%s\t%d\t%d' % (svg_path, png_path, size, size))
                    frames.append(png_path)
                rel = '%s/gif/%s.gif' % (root, anim)
                gifs.append((frames, os.path.join(RES_DIR, rel),
                             12 if anim == 'downloading' else 8, []))
                written[root].append(rel)
        os.makedirs(os.path.join(RES_DIR, 'piccommon', 'gif'), exist_ok=True)
        for anim, (w, h, count, delay, frame) in COMMON_ANIMATIONS.items():
            frames = []
            for i in range(count):
                svg_path = os.path.join(work, 'piccommon_%s_%02d.svg' % (anim, i))
                png_path = svg_path[:-4] + '.png'
                with open(svg_path, 'w', encoding='utf-8') as f:
                    f.write(doc(w, h, frame(i)))
                jobs.append('%s\t%s\t%d\t%d' % (svg_path, png_path, w, h))
                frames.append(png_path)
            rel = 'piccommon/gif/%s.gif' % anim
            # Each frame replaces the last on a transparent ground.
            gifs.append((frames, os.path.join(RES_DIR, rel), delay, ['-dispose', 'Background']))
            written['piccommon'].append(rel)

        render(renderer, jobs)
        for frames, out, delay, options in gifs:
            subprocess.check_call(['convert'] + options + ['-delay', str(delay), '-loop', '0']
                                  + frames + [out])

        # The logo of the main window's title bar (style id 0), on the skins' dark title strip.
        logo_svg = os.path.join(work, 'logo.svg')
        with open(logo_svg, 'w', encoding='utf-8') as f:
            f.write(doc(131, 60, glyph('camera-video', 12, 17, 26, '#FFFFFF') +
                        '<text x="46" y="38" font-family="DejaVu Sans" font-size="19" '
                        'font-weight="bold" fill="#FFFFFF">Halvern</text>'))
        os.makedirs(os.path.join(ROOT, 'res', 'custom'), exist_ok=True)
        subprocess.run([renderer, '-platform', 'offscreen'], check=True, text=True,
                       input='%s\t%s\t131\t60\n' % (
                           logo_svg, os.path.join(ROOT, 'res', 'custom', 'mainFrame_logo.png')))

        for root, files in written.items():
            with open(os.path.join(RES_DIR, root + '.qrc'), 'w', encoding='utf-8') as f:
                f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/">\n')
                for rel in sorted(files):
                    f.write('    <file>%s</file>\n' % rel)
                f.write('</qresource>\n</RCC>\n')

        write_templates()
        print('pictures: %d, animations: %d' % (len(jobs) - sum(len(g[0]) for g in gifs),
                                                len(gifs)))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    # --templates: the SVG templates alone, which need neither a compiler nor
    # a renderer and come out the same on every run.
    if sys.argv[1:] == ['--templates']:
        write_templates()
        sys.exit(0)
    sys.exit(main())
