#!/usr/bin/env python3
"""Generates the main window's module pictures, the customer-service picture and
the title bar's update pictures.

Each module button gets a Breeze glyph (breeze-icon-theme, LGPL-3+) in white on
a rounded square of its own colour, the same in both skins; the hot-line
picture is a telephone glyph on a round badge. The title bar's help button,
marked for an update, shows the help glyph in the light colour of the dark
title strip with an orange dot; the about entry's prompt is an up arrow on an
orange badge. The pictures live in
resources/picframe/ and are published by resources/picframe.qrc under the
common skin's paths (":/piccommon/control_panel/...", ":/piccommon/service/..."),
apart from gen_icons.py, which rewrites its own folders whole.

It also writes the product's run-time pictures of res/custom/: the about
dialog's logo (logo.png, 48 x 48) and the application's window icon
(app_icon.png, 256 x 256), a camera glyph on a rounded square of the
product's blue.

Run from anywhere: python3 scripts/gen_frame_pics.py. Needs g++ and Qt 5 (Svg).
The results are committed, so a build never runs this.
"""

import os
import sys
import tempfile
import shutil

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_icons  # noqa: E402

# The car of the LPR module is among Breeze's applet icons.
gen_icons.CATEGORIES.append('applets')
ROOT = gen_icons.ROOT
OUT_DIR = os.path.join(ROOT, 'resources', 'picframe')
QRC = os.path.join(ROOT, 'resources', 'picframe.qrc')

# Module picture file -> (Breeze glyph, badge colour).
MODULES = {
    'live': ('camera-video', '#2F80ED'),
    'playback': ('media-playback-start', '#27AE60'),
    'map': ('map-flat', '#16A085'),
    'wall': ('monitor', '#5B6CE0'),
    'view': ('view-split-left-right', '#3D8BFF'),
    'alarmcfg': ('notifications', '#F2994A'),
    'alarmrcd': ('view-list-text', '#E5484D'),
    'syscfg': ('configure', '#6C7A89'),
    'patrol': ('view-media-playlist', '#9B51E0'),
    'intercom': ('audio-input-microphone', '#00A3BF'),
    'people_counting': ('view-statistics', '#2D9CDB'),
    'alarm_dev': ('object-locked', '#EB5757'),
    'access': ('network-connect', '#219653'),
    'face': ('smiley', '#F2A900'),
    'bayonet': ('car', '#56CCF2'),
    'device': ('network-server', '#4F6D9A'),
    'user': ('user-group-properties', '#BB6BD9'),
    'recplan': ('view-calendar', '#F06543'),
    'log': ('document-properties', '#828FA1'),
    'access_manage': ('im-user', '#1FA87A'),
    'behavior': ('edit-find', '#D9534F'),
    'mix': ('camera-web', '#6E59D9'),
    'screen_control': ('video-display', '#3E7CB1'),
}
MODULE_SIZE = 96
HOTLINE_SIZE = 80
TOOL_SIZE = 24
PROMPT_COLOUR = '#F5A623'
# Glyph colours of the title strip's tool buttons (dark in both skins).
STRIP_NORMAL = gen_icons.PALETTES['picblack']['normal']
STRIP_HOVER = gen_icons.PALETTES['picblack']['hover']


def module_svg(name, colour):
    s = MODULE_SIZE
    body = ('<rect x="0" y="0" width="%d" height="%d" rx="22" fill="%s"/>' % (s, s, colour)
            + gen_icons.glyph(name, 24, 24, 48, '#FFFFFF', size=22))
    return gen_icons.doc(s, s, body)


def hotline_svg():
    s = HOTLINE_SIZE
    body = ('<circle cx="%g" cy="%g" r="%g" fill="#2F80ED"/>' % (s / 2, s / 2, s / 2 - 1)
            + gen_icons.glyph('call-start', 20, 20, 40, '#FFFFFF', size=22))
    return gen_icons.doc(s, s, body)


def help_update_svg(colour):
    s = TOOL_SIZE
    body = (gen_icons.centred('help-contents', s, colour)
            + '<circle cx="19" cy="5" r="4" fill="%s" stroke="#16191D" stroke-width="1"/>'
            % PROMPT_COLOUR)
    return gen_icons.doc(s, s, body)


def prompt_svg():
    s = TOOL_SIZE
    body = ('<circle cx="12" cy="12" r="11" fill="%s"/>' % PROMPT_COLOUR
            + gen_icons.glyph('arrow-up', 4, 4, 16, '#FFFFFF', size=16))
    return gen_icons.doc(s, s, body)


PRODUCT_BLUE = '#2F80ED'
LOGO_SIZE = 48
APP_ICON_SIZE = 256


def product_svg(size):
    # The glyph fills 5/8 of the square, centred, as on the module pictures.
    radius = size * 22 / 96
    box = size * 5 / 8
    off = (size - box) / 2
    body = ('<rect x="0" y="0" width="%d" height="%d" rx="%g" fill="%s"/>'
            % (size, size, radius, PRODUCT_BLUE)
            + gen_icons.glyph('camera-video', off, off, box, '#FFFFFF', size=22))
    return gen_icons.doc(size, size, body)


def main():
    work = tempfile.mkdtemp(prefix='gen_frame_pics_')
    try:
        renderer = gen_icons.build_renderer(work)
        shutil.rmtree(OUT_DIR, ignore_errors=True)
        jobs = []
        entries = []   # (alias, file relative to resources/)

        def add(folder, name, svg, size):
            svg_path = os.path.join(work, '%s_%s.svg' % (folder, name))
            with open(svg_path, 'w', encoding='utf-8') as f:
                f.write(svg)
            os.makedirs(os.path.join(OUT_DIR, folder), exist_ok=True)
            rel = 'picframe/%s/%s.png' % (folder, name)
            jobs.append('%s\t%s\t%d\t%d' % (svg_path, os.path.join(ROOT, 'resources', rel),
                                            size, size))
            entries.append(('piccommon/%s/%s.png' % (folder, name), rel))

        for name, (glyph_name, colour) in MODULES.items():
            add('control_panel', name, module_svg(glyph_name, colour), MODULE_SIZE)
        add('service', 'custom_hot_line', hotline_svg(), HOTLINE_SIZE)
        add('button', 'help_update_normal', help_update_svg(STRIP_NORMAL), TOOL_SIZE)
        add('button', 'help_update_hover', help_update_svg(STRIP_HOVER), TOOL_SIZE)
        add('status', 'prompt_active', prompt_svg(), TOOL_SIZE)

        custom = os.path.join(ROOT, 'res', 'custom')
        os.makedirs(custom, exist_ok=True)
        for name, size in (('logo', LOGO_SIZE), ('app_icon', APP_ICON_SIZE)):
            svg_path = os.path.join(work, 'custom_%s.svg' % name)
            with open(svg_path, 'w', encoding='utf-8') as f:
                f.write(product_svg(size))
            jobs.append('%s\t%s\t%d\t%d' % (svg_path, os.path.join(custom, name + '.png'),
                                            size, size))

        gen_icons.render(renderer, jobs)
        with open(QRC, 'w', encoding='utf-8') as f:
            f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n<qresource prefix="/">\n')
            for alias, rel in sorted(entries):
                f.write('    <file alias="%s">%s</file>\n' % (alias, rel))
            f.write('</qresource>\n</RCC>\n')
        print('pictures: %d' % len(jobs))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    sys.exit(main())
