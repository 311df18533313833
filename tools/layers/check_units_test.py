#!/usr/bin/env python3
"""Runs the unit check on the repository, which must be clean, and on a planted tree."""
import pathlib
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import check_units  # noqa: E402


class CheckUnits(unittest.TestCase):
    def test_repository_gives_every_unit_its_header(self):
        self.assertEqual(check_units.check_tree(HERE.parents[1]), [])

    def test_planted_faults_are_each_named(self):
        # Clean there: a unit with its header, the two systems' units of one contract, a test
        # and two programs without headers of their own.
        faults = check_units.check_tree(HERE / "testdata" / "units")
        self.assertEqual(faults, [
            "src/platform/guard_windows.cpp: has no header src/platform/guard.h",
            'src/world/create.cpp: does not include its header "world/create.h"',
            "src/world/doors.cpp: has no header src/world/doors.h",
        ])


if __name__ == "__main__":
    unittest.main()
