#!/usr/bin/env python3
"""The rules of scripts/bare_codes.py, one source line a case: whether the
check reports it. Run by ctest (bare_codes_rules)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "scripts"))
import bare_codes  # noqa: E402

# (what the case shows, source text, reported line numbers)
CASES = [
    ("named device kind", "if (device.kind == DEV_SUB_DOOR_STATION)", []),
    ("bare kind of a device", "if (device.kind == 36865)", [1]),
    ("bare small kind of a device", "if (dev.kind != 1)", [1]),
    ("kind of a device record d", "} else if (d.kind == 12288) {", [1]),
    ("kind through a pointer", "return m_device->kind == 2;", [1]),
    ("kind of a device's info", "if (r.devInfo.kind == 128)", [1]),
    ("variable named after a device kind", "return deviceKind == 36871;", [1]),
    ("range of kinds", "return device.kind >= 36867 && device.kind <= 36871;", [1]),
    ("unknown kind", "if (device.kind != -1)", [1]),
    ("kind not set", "if (channel.deviceKind == 0)", []),
    ("any kind against a long number", "return kind == 36870 || kind == 36871;", [1]),
    ("small kind of something else", "if (record.kind == 1 || item->bean.kind == 3)", []),
    ("kind of a row named like a device", "if (row.kind == 1)", []),
    ("anyOf with bare kinds", "if (anyOf(device.kind, {-1, 12288}))", [1]),
    ("anyOf with names", "if (anyOf(device.kind, {DEV_SUB_UNKNOWN, DEV_SUB_IPC}))", []),
    ("switch on a device kind",
     "switch (device.kind) {\ncase DEV_SUB_NVR:\n    break;\ncase 36869:\n    break;\n}\n"
     "switch (node.kind) {\ncase 3:\n    break;\n}", [4]),
    ("result code", "if (rc == 5040)", [1]),
    ("bare style id", "b->SetPictures(12, StyleId::BUTTON_ADD_ACTIVE, 671);", [1]),
    ("named style ids", "b->SetPictures(n, n + 1, StyleId::SAME_AS_NORMAL);", []),
    ("comment", "// kinds 36865 and 36871: device.kind == 36865", []),
    ("bare play state", "if (m_status.nPlayStatus == 2)", [1]),
    ("idle play state by number", "if (pane->GetStatusInfo()->nPlayStatus != 0)", [1]),
    ("ordered play state", "return st.nPlaying != 0 && st.nPlayStatus >= 2;", [1]),
    ("play state of a handle's play", "if (ctrl.state == 2 || play->state < 3)", [1]),
    ("variable named after a play state", "if (playState == 0)", [1]),
    ("named play states", "if (ctrl.state == PlayState::LIVE || nPlayStatus != PlayState::IDLE)", []),
    ("state of something else", "if (rec.state == 2 || b.state == 1)", []),
    ("switch on a play state",
     "switch (status.nPlayStatus) {\ncase PlayState::LIVE:\n    break;\ncase 4:\n    break;\n}", [4]),
]


class BareCodesRules(unittest.TestCase):
    def test_cases(self):
        for what, text, expected in CASES:
            with self.subTest(what):
                found = [n for n, _ in bare_codes.findings("case.cpp", text, {"12", "671"})]
                self.assertEqual(found, expected, text)


if __name__ == "__main__":
    unittest.main()
