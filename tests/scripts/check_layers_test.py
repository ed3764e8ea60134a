#!/usr/bin/env python3
"""The layer check on small trees: what climbs a floor is refused, what stays on its floor or goes down passes, a body
defined above its class's floor is refused, and the lists of exceptions may only shrink."""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "scripts", "check-layers")


class CheckLayers(unittest.TestCase):
    def setUp(self):
        self.tree = tempfile.TemporaryDirectory()
        self.root = self.tree.name
        os.makedirs(os.path.join(self.root, "scripts"))

    def tearDown(self):
        self.tree.cleanup()

    def write(self, path, *included):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as source:
            source.write("".join(f'#include "{name}"\n' for name in included))

    def write_text(self, path, text):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as source:
            source.write(text)

    def allow_bodies(self, *entries):
        with open(os.path.join(self.root, "scripts", "bodies-allowed"), "w", encoding="utf-8") as listed:
            listed.write("# exceptions\n" + "".join(entry + "\n" for entry in entries))

    def allow(self, *entries):
        with open(os.path.join(self.root, "scripts", "layers-allowed"), "w", encoding="utf-8") as listed:
            listed.write("# exceptions\n" + "".join(entry + "\n" for entry in entries))

    def check(self, *flags):
        run = subprocess.run([sys.executable, SCRIPT, "--root", self.root, *flags], capture_output=True, text=True)
        return run.returncode, run.stderr

    def test_the_project_holds_its_floors(self):
        run = subprocess.run([sys.executable, SCRIPT], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)

    def test_includes_on_the_same_floor_or_below_pass(self):
        self.write("src/data/save.h", "engine/engine.h", "foundation/events/hub.h", "ui/popups/popup_manager.h")
        self.write("src/shop/store.cpp", "social/mail/mail.h", "level/play/gameplay_manager.h")
        self.write("src/app/boot.cpp", "shop/store.h", "account/ui_delete.h")
        self.write("src/programs/velmora/main.cpp", "drive/driver.h", "developer/developer_tools.h")
        self.assertEqual(self.check(), (0, ""))

    def test_an_include_that_climbs_is_refused_with_its_file(self):
        cases = [
            ("src/data/rules/level_end.cpp", "events/weekly/weekly_event.h"),
            ("src/foundation/device.cpp", "ui/popups/popup_manager.h"),
            ("src/level/play/gameplay.cpp", "app/boot/game_manager.h"),
            ("src/shop/store.cpp", "developer/cheats/cheat_manager.h"),
            ("src/app/boot.cpp", "drive/driver.h"),
            ("src/server/sync.cpp", "developer/cheats/cheat_manager.h"),
        ]
        for path, target in cases:
            with self.subTest(path=path, target=target):
                self.write(path, target)
                code, errors = self.check()
                self.assertEqual(code, 1)
                self.assertIn(f"{path} -> {target}", errors)
                os.remove(os.path.join(self.root, path))

    def test_an_include_is_judged_by_the_file_it_names(self):
        # A path relative to the including file climbs as its plain form does; one that stays below passes.
        self.write("src/data/currency/data_currency.cpp", "../../shop/store/store_controller.h")
        self.write("src/data/save/data_manager.cpp", "../currency/data_currency.h", "./data_model.h")
        self.write("src/ui/popups/popup_manager.cpp", "../../foundation/events/event_manager.h")
        self.write("src/engine/core/json.cpp", "../../ui/popups/popup_manager.h")
        code, errors = self.check()
        self.assertEqual(code, 1)
        self.assertIn("src/data/currency/data_currency.cpp -> shop/store/store_controller.h", errors)
        self.assertIn("src/engine/core/json.cpp", errors)
        for passing in ("data_manager", "popup_manager.cpp"):
            self.assertNotIn(passing, errors)

    def test_an_allowed_exception_passes_and_a_gone_one_is_refused_until_shrunk(self):
        self.write("src/ui/top_bar.cpp", "shop/store.h")
        self.allow("src/ui/top_bar.cpp -> shop/store.h", "src/data/gone.cpp -> events/gone.h")
        code, errors = self.check()
        self.assertEqual(code, 1)
        self.assertIn("src/data/gone.cpp -> events/gone.h", errors)
        self.assertNotIn("src/ui/top_bar.cpp", errors)
        self.assertEqual(self.check("--shrink"), (0, ""))
        with open(os.path.join(self.root, "scripts", "layers-allowed"), encoding="utf-8") as listed:
            self.assertEqual([line.strip() for line in listed if not line.startswith("#")],
                             ["src/ui/top_bar.cpp -> shop/store.h"])
        # Shrinking never admits a new exception.
        self.write("src/ui/top_bar.cpp", "shop/store.h", "events/weekly/weekly_event.h")
        code, errors = self.check("--shrink")
        self.assertEqual(code, 1)
        self.assertIn("src/ui/top_bar.cpp -> events/weekly/weekly_event.h", errors)

    def write_bodies_tree(self):
        self.write_text("src/data/rules/rules.h", "#pragma once\n\nclass Rules {\npublic:\n    static bool Low();\n"
                        "    static bool High();\n    static inline int count = 0;\n};\n")
        self.write_text("src/events/special/window.h", "#pragma once\n\nnamespace Party {\n\nclass Rules {\n"
                        "    void Show();\n};\n\n}  // namespace Party\n")
        self.write_text("src/data/rules/rules.cpp", "bool Rules::Low() {\n    return true;\n}\n")
        self.write_text("src/app/rules/rules_app.cpp",
                        "#include \"data/rules/rules.h\"\n\nnamespace {\n\nconst bool kAsked = Rules::Low();\n\n"
                        "}  // namespace\n\nbool\nRules::High() {\n    return Rules::Low();\n}\n")
        # The feature's own class of that name, defined on its own floor, and a call at namespace scope in the
        # driver's samples: neither leans.
        self.write_text("src/events/special/window.cpp", "namespace Party {\n\nvoid Rules::Show() {}\n\n"
                        "}  // namespace Party\n")
        self.write_text("drive/samples/rules_samples.cpp", "const Sample kRules(\"Rules\", [] { Rules::High(); });\n"
                        "static const bool kLow = Rules::Low();\n")

    def test_a_body_above_its_class_is_refused_until_listed_and_a_gone_one_until_shrunk(self):
        self.write_bodies_tree()
        code, errors = self.check()
        self.assertEqual(code, 1)
        self.assertIn("src/app/rules/rules_app.cpp: Rules::High", errors)
        for lean in ("Rules::Low", "Rules::Show", "rules_samples", "kAsked"):
            self.assertNotIn(lean, errors)
        self.allow_bodies("src/app/rules/rules_app.cpp: Rules::High", "src/app/rules/gone.cpp: Rules::Gone")
        code, errors = self.check()
        self.assertEqual(code, 1)
        self.assertIn("src/app/rules/gone.cpp: Rules::Gone", errors)
        self.assertNotIn("Rules::High", errors)
        self.assertEqual(self.check("--shrink"), (0, ""))
        with open(os.path.join(self.root, "scripts", "bodies-allowed"), encoding="utf-8") as listed:
            self.assertEqual([line.strip() for line in listed if not line.startswith("#")],
                             ["src/app/rules/rules_app.cpp: Rules::High"])
        # Shrinking never admits a new one, nor a static member defined above.
        self.write_text("src/upgrades/rules/rules_upgrades.cpp", "int Rules::count = 1;\n")
        code, errors = self.check("--shrink")
        self.assertEqual(code, 1)
        self.assertIn("src/upgrades/rules/rules_upgrades.cpp: Rules::count", errors)

    def test_a_function_of_a_lower_namespace_defined_above_is_refused(self):
        self.write_text("src/ui/analytics/reports.h", "#pragma once\n\nnamespace Reports {\n\nint Coins();\n"
                        "bool Gems(int count);\n\n}  // namespace Reports\n")
        self.write_text("src/ui/analytics/reports.cpp", "int Reports::Coins() {\n    return 1;\n}\n")
        # Named with its namespace, and defined inside it; a using-declaration and a call define nothing.
        self.write_text("src/events/weekly/reports_weekly.cpp",
                        "using Reports::Coins;\n\nconst int kCoins = Reports::Coins();\n\nnamespace Reports {\n\n"
                        "bool Gems(int count) {\n    return count > 0;\n}\n\n}  // namespace Reports\n")
        self.write_text("src/shop/store/reports_store.cpp", "int Reports::Coins(int) {\n    return 2;\n}\n")
        # The developer seam is answered above by design.
        self.write_text("src/foundation/diagnostics/developer_seam.h",
                        "#pragma once\n\nnamespace DeveloperSeam {\n\nbool IsDebugRun();\n\n}  // namespace DeveloperSeam\n")
        self.write_text("src/developer/seam/developer_seam.cpp", "bool DeveloperSeam::IsDebugRun() {\n    return true;\n}\n")
        code, errors = self.check()
        self.assertEqual(code, 1)
        self.assertIn("src/events/weekly/reports_weekly.cpp: Reports::Gems", errors)
        self.assertIn("src/shop/store/reports_store.cpp: Reports::Coins", errors)
        for passing in ("reports.cpp:", "Reports::Coins\n  src/events", "DeveloperSeam"):
            self.assertNotIn(passing, errors)
        run = subprocess.run([sys.executable, SCRIPT, "--root", self.root, "--figures"], capture_output=True, text=True)
        self.assertIn("members declared on a lower floor with bodies on a higher one: 2\n", run.stdout)

    def test_the_figures_count_the_bodies_above_their_class(self):
        self.write_bodies_tree()
        self.write_text("src/app/rules/rules_more.cpp", "bool Rules::Low(int) {\n    return false;\n}\n")
        run = subprocess.run([sys.executable, SCRIPT, "--root", self.root, "--figures"], capture_output=True, text=True)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertIn("members declared on a lower floor with bodies on a higher one: 2\n", run.stdout)
        self.assertIn("src/app/rules/rules_app.cpp: 1 (Rules::High)", run.stdout)
        self.assertIn("src/app/rules/rules_more.cpp: 1 (Rules::Low)", run.stdout)

    def test_the_engine_and_the_platform_stay_below_the_game(self):
        self.write("src/engine/core/clock.h", "foundation/time/clock.h")
        self.write("src/platform/store.h", "shop/store.h")
        code, errors = self.check()
        self.assertEqual(code, 1)
        self.assertIn("src/engine/core/clock.h", errors)
        self.assertIn("src/platform/store.h", errors)


if __name__ == "__main__":
    unittest.main()
