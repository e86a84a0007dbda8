"""The level kit of tools/scenegen/levels: shared items across repeated routines, the arrow's
marks and the footprint walks, checked on the story levels as they are written."""

import math
import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools"))

from scenegen.house import LINKS, WAYPOINTS  # noqa: E402
from scenegen.levels import STORY  # noqa: E402
from scenegen.levels.kit import ARROW_LISTS, ARROW_TAGS, Kit, walk  # noqa: E402


def gate_targets(point, on):
    return [t for switch_on, targets in point.gates if switch_on == on for t in targets]


class KitTest(unittest.TestCase):
    def test_a_repeated_routine_shares_its_items_and_shows_the_taken_one_again(self):
        kit = Kit(6)
        first, second = kit.Pc(), kit.Pc()
        self.assertIs(first[0].fields["placedObject"], second[0].fields["placedObject"])
        for take in (first[0], second[0]):
            self.assertEqual(gate_targets(take, True), [take.fields["placedObject"]])
        self.assertEqual(len(kit.items), 2)  # the table's pacifier and the baby's

    def test_every_level_carries_the_arrow_tags_its_arrow_follows_each_hidden_in_turn(self):
        for number, level in STORY.items():
            if number == 0:
                continue
            with self.subTest(level=number):
                tagged = {i.entry.get("tag"): i for i in level.items if i.entry.get("tag")}
                wanted = ARROW_TAGS[:ARROW_LISTS.get(number, 1)]
                self.assertEqual(sorted(tagged), sorted(wanted))
                hidden_at = [next(k for k, p in enumerate(level.chain)
                                  if tagged[t] in gate_targets(p, False)) for t in wanted]
                self.assertEqual(hidden_at, sorted(hidden_at))

    def test_a_walk_follows_linked_waypoints_from_end_to_end(self):
        route = walk((-17.7, -5.4), (9.0, -15.0))  # nursery to bathroom
        self.assertEqual((route[0], route[-1]), ((-17.7, -5.4), (9.0, -15.0)))
        links = {frozenset((WAYPOINTS[a], WAYPOINTS[b])) for a, b in LINKS}
        inner = route[1:-1]
        for a, b in zip(inner, inner[1:]):
            self.assertIn(frozenset((a, b)), links)
        self.assertTrue(all(math.dist(a, b) > 0.3 for a, b in zip(route, route[1:])))


if __name__ == "__main__":
    unittest.main()
