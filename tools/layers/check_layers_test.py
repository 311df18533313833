#!/usr/bin/env python3
"""Runs the layer check on the repository, which must be clean, and on a planted tree."""
import pathlib
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import check_layers  # noqa: E402


class CheckLayers(unittest.TestCase):
    def test_repository_keeps_the_direction(self):
        self.assertEqual(check_layers.check_tree(HERE.parents[1]), [])

    def test_planted_faults_are_each_named_with_file_and_include(self):
        faults = check_layers.check_tree(HERE / "testdata" / "tree")
        self.assertEqual(faults, [
            "src/text/CMakeLists.txt: links vrdol_world, a layer above text",
            'src/world/loader.cpp:4: includes "xml/tag_reader.h" of layer xml, '
            "which src/world does not link",
            'src/world/loader.h:3: includes "shell/shell.h" of layer shell, above world',
            'src/world/loader_test.cpp:2: includes "checker/checks.h" of checker, '
            "which no layer may use",
            'src/checker/cli.cpp:1: includes "shell/shell.h" of layer shell, '
            "which src/checker does not link",
        ])

    def test_missing_layer_folder_is_a_fault(self):
        faults = check_layers.check_tree(HERE / "testdata")
        self.assertIn("src/platform: the layer's folder is missing", faults)


if __name__ == "__main__":
    unittest.main()
