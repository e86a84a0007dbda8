"""The chain vocabulary of tools/scenegen: what each routine expands to, and the chain points a
level's content becomes."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))

from scenegen.chain import (Cy, Dp, FdE, FdR, Ld, Level, Pc, Ty, final, hide, item,  # noqa: E402
                            level_content, point, show)
from scenegen.house import STATIONS  # noqa: E402


def stations(points):
    return [p.station for p in points]


def script(entry):
    return next(c for c in entry["components"] if c["type"] == "PickPointScript")


class RoutinesTest(unittest.TestCase):
    def test_each_routine_visits_its_stations_in_order(self):
        cases = [
            (FdR(), ["FDR", "W", "R", "CRB.a"]),
            (FdE(at="SWG"), ["FDR", "W", "FRG", "SWG.a"]),
            (Pc(at="COU"), ["PAC", "W", "COU.a"]),
            (Dp(), ["CRB.b", "TRH", "POW", "CRB.a", "POW", "STK", "CRB.a"]),
            (Dp(at="COU"), ["COU.b", "TRH-L", "POW-L", "COU.a", "POW-L", "STK-L", "COU.a"]),
            (Ty(at="SWG"), ["TOY", "SWG.a"]),
            (Cy("CRB", "COU"), ["CRB.b", "COU.a"]),
            (Ld(), ["LDY", "MCH"]),
        ]
        for points, expected in cases:
            with self.subTest(expected=expected):
                self.assertEqual(stations(points), expected)

    def test_hand_overs_laugh_and_step_fields_keep_their_own_values(self):
        give = Pc(give={"placed": "Somewhere/Pacifier", "babyanim": "Model"})[-1]
        self.assertEqual(give.fields, {"placedObject": "Somewhere/Pacifier",
                                       "babyanim": "Model", "babyLaugh": "success"})
        self.assertEqual(Pc()[0].fields, {})


class LevelContentTest(unittest.TestCase):
    def setUp(self):
        self.toy = item("Toy", (0, 1, 0), "sphere", [1, 0, 0], (0.1, 0.1, 0.1), tag="Point")
        chain = Ty(take=self.toy, give={"gates": [show("Mother/Hands/Slot8"), hide(self.toy)]})
        level = Level(chain=chain + final("PARK"), items=[self.toy],
                      every_point={"finishPoint": "FinishPoint"}, trail=[[(0, 0), "TOY"]])
        self.parent, self.items, self.trail = level_content(7, level)
        self.points = self.parent["children"]

    def test_only_the_first_point_is_active_and_the_last_is_the_final_point(self):
        self.assertEqual([p.get("active", True) for p in self.points], [True, False, False])
        self.assertEqual([p["tag"] for p in self.points],
                         ["checkPoint", "checkPoint", "finalPoint"])
        self.assertFalse(any(c["type"] == "PickPointScript"
                             for c in self.points[-1]["components"]))
        self.assertLess(self.points[-1]["position"][1], 0)  # parked under the floor

    def test_items_are_named_by_their_path_and_every_point_gets_the_level_fields(self):
        self.assertEqual(script(self.points[0])["placedObject"], "Levels/Level7/Items/Toy")
        self.assertEqual(self.items["children"], [self.toy.entry])
        for p in self.points[:-1]:
            self.assertEqual(script(p)["finishPoint"], "FinishPoint")

    def test_gates_are_switches_under_their_point(self):
        gates = [g["components"][0] for g in self.points[1]["children"]
                 if g["name"].startswith("Gate")]
        self.assertEqual(gates, [
            {"type": "SwitchOnOff", "SwitchOn": True, "objects": ["Mother/Hands/Slot8"]},
            {"type": "SwitchOnOff", "SwitchOn": False, "objects": ["Levels/Level7/Items/Toy"]}])

    def test_every_task_point_shows_a_lit_look_and_the_final_point_none(self):
        looks = [[c["name"] for c in p.get("children", []) if c["name"] == "Lit"]
                 for p in self.points]
        self.assertEqual(looks, [["Lit"], ["Lit"], []])

    def test_points_and_trails_stand_at_their_stations(self):
        x, z = STATIONS["TOY"]
        self.assertEqual(self.points[0]["position"], [x, 0, z])
        self.assertEqual(self.trail["name"], "FootTrail")

    def test_bad_chains_name_the_level_and_the_fault(self):
        cases = [([point("NOWHERE")] + final("FIN"), "level 3: no station named 'NOWHERE'"),
                 (Pc(), "level 3: the chain must end in one final point"),
                 (final("FIN") + final("FIN"), "level 3: the chain must end in one final point")]
        for chain, message in cases:
            with self.subTest(message=message), self.assertRaises(ValueError) as caught:
                level_content(3, Level(chain=chain))
            self.assertEqual(str(caught.exception), message)


if __name__ == "__main__":
    unittest.main()
