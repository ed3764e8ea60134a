#!/usr/bin/env python3
"""The kill test's judge, fed journals that break each of its rules, and one that keeps them all."""

import json
import os
import sys
import types
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The script has no .py ending, so it is read and run as a module of its own.
SCRIPT = os.path.join(ROOT, "scripts", "kill-test")
kill_test = types.ModuleType("kill_test")
kill_test.__file__ = SCRIPT
sys.modules["kill_test"] = kill_test
with open(SCRIPT, encoding="utf-8") as source:
    exec(compile(source.read(), SCRIPT, "exec"), kill_test.__dict__)

GEMS = 100


def frame(number, **changed):
    return {"frame": number, "digest": f"d{number}", "changed": changed}


def judge(*runs):
    """Each run is (killed, entries); an entry is a frame or the digest that a start loaded."""
    checker = kill_test.Checker()
    checker.start("the test")
    checker.feed({"open": None})
    for killed, entries in runs:
        for entry in entries:
            checker.feed({"open": entry} if isinstance(entry, str) else entry)
        checker.end_run(killed)
    checker.finish_episode(ROOT)
    return checker.problems


# A stage gift marked claimed in the frame that pays its gems.
def gift(number, paid=True):
    return frame(number, **{"unl_state_i.1_5": 1, "cr_i.pg": GEMS + 10 if paid else GEMS})


class Restarts(unittest.TestCase):
    def test_a_restart_loads_one_of_the_last_two_frames_of_a_killed_run(self):
        for loaded, fine in (("d3", True), ("d2", True), ("d1", False)):
            problems = judge((True, [frame(1, a=1), frame(2, a=2), frame(3, a=3)]), (False, [loaded]))
            self.assertEqual(problems == [], fine, (loaded, problems))

    def test_a_restart_after_a_clean_exit_loads_its_last_frame(self):
        self.assertEqual(judge((False, [frame(1, a=1), frame(2, a=2)]), (False, ["d2"])), [])
        self.assertNotEqual(judge((False, [frame(1, a=1), frame(2, a=2)]), (False, ["d1"])), [])


class Claims(unittest.TestCase):
    def test_a_claim_is_paid_in_its_own_frame(self):
        self.assertEqual(judge((False, [frame(1, **{"cr_i.pg": GEMS}), gift(2)])), [])
        problems = judge((False, [frame(1, **{"cr_i.pg": GEMS}), gift(2, paid=False)]))
        self.assertTrue(any("nothing paid" in problem for problem in problems), problems)

    def test_the_rate_lesson_is_done_in_the_frame_that_pays_its_gift(self):
        start = frame(1, **{"cr_i.pg": GEMS})
        done = {"tutorial_i.tut_rate": 1}
        self.assertEqual(judge((False, [start, frame(2, **dict(done, **{"cr_i.pg": GEMS + 5}))])), [])
        problems = judge((False, [start, frame(2, **done), frame(3, **{"cr_i.pg": GEMS + 5})]))
        self.assertTrue(any("nothing paid" in problem for problem in problems), problems)

    def test_the_lost_hearts_lesson_is_marked_as_it_shows_and_pays_its_gift_once_in_its_taps_frame(self):
        start = frame(1, **{"cr_i.pg": GEMS})
        shown = frame(2, **{"tutorial_i.tut_lose_heart": 1})
        tap = frame(3, **{"cr_i.pg": GEMS + 5, "SyncUnsentChanges": 1})
        again = frame(4, **{"cr_i.pg": GEMS + 10})
        self.assertEqual(judge((False, [start, shown, tap])), [])
        # A kill before the tap loses a gift that was only offered.
        self.assertEqual(judge((True, [start, shown]), (False, ["d2"])), [])
        problems = judge((False, [start, shown, tap, again]))
        self.assertTrue(any("second time" in problem for problem in problems), problems)
        # A restart that took the tap back and kept the mark: the lesson does not come again, nor its gift.
        self.assertEqual(judge((True, [start, shown, tap]), (False, ["d2"])), [])
        problems = judge((True, [start, shown, tap]), (False, ["d2", frame(4, **{"cr_i.pg": GEMS + 5})]))
        self.assertTrue(any("kept its mark" in problem for problem in problems), problems)
        # A restart that took the mark back too brings the lesson, which pays its gift then.
        both = frame(2, **{"tutorial_i.tut_lose_heart": 1, "cr_i.pg": GEMS + 5})
        self.assertEqual(judge((True, [start, both]), (False, ["d1", frame(3, **{"tutorial_i.tut_lose_heart": 1}),
                                                              frame(4, **{"cr_i.pg": GEMS + 5})])), [])
        problems = judge((True, [start, both]), (False, ["d1"]))
        self.assertTrue(any("never claimed again" in problem for problem in problems), problems)

    def test_an_event_gift_is_paid_with_the_claim_that_records_it(self):
        start = frame(1, **{"res4_i.pc": 50, "evt_collect": '{"1":{"level":3,"clg":[]}}'})
        claimed = {"evt_collect": '{"1":{"level":3,"clg":[3]}}'}
        self.assertEqual(judge((False, [start, frame(2, **dict(claimed, **{"res4_i.pc": 350}))])), [])
        problems = judge((False, [start, frame(2, **claimed), frame(3, **{"res4_i.pc": 350})]))
        self.assertTrue(any("nothing paid" in problem for problem in problems), problems)

    def test_a_quest_is_claimed_once(self):
        claim = {"dl_quest.7.claim": 1, "dl_quest.7.time": "t", "cr_i.pg": GEMS + 5}
        problems = judge((False, [frame(1, **{"cr_i.pg": GEMS}), frame(2, **claim),
                                  frame(3, **{"dl_quest.7.claim": 0}), frame(4, **dict(claim, **{"cr_i.pg": 200}))]))
        self.assertTrue(any("second time" in problem for problem in problems), problems)

    def test_a_claim_that_a_restart_took_back_must_come_again(self):
        before = frame(1, **{"cr_i.pg": GEMS})
        problems = judge((True, [before, gift(2)]), (False, ["d1"]))
        self.assertTrue(problems and all("never claimed again" in problem for problem in problems), problems)
        self.assertEqual(judge((True, [before, gift(2)]), (False, ["d1", gift(3)])), [])

    def test_gems_leave_only_for_what_they_buy(self):
        start = frame(1, **{"cr_i.pg": GEMS, "cr_i.ht": 0})
        self.assertEqual(judge((False, [start, frame(2, **{"cr_i.pg": GEMS - 20, "cr_i.ht": 5})])), [])
        problems = judge((False, [start, frame(2, **{"cr_i.pg": GEMS - 20})]))
        self.assertTrue(any("gems left" in problem for problem in problems), problems)

    def test_a_team_founding_holds_its_gems_until_something_settles_them(self):
        start = frame(1, **{"cr_i.pg": GEMS})
        held = frame(2, **{"cr_i.pg": GEMS - 10, "team_found_gems": 10})
        self.assertEqual(judge((False, [start, held, frame(3, team_found_gems=None)])), [])
        self.assertEqual(judge((False, [start, held, frame(3, **{"cr_i.pg": GEMS, "team_found_gems": None})])), [])
        problems = judge((False, [start, held]))
        self.assertTrue(any("nothing settled" in problem for problem in problems), problems)


class DailyBonusAndSpins(unittest.TestCase):
    START = frame(1, **{"cr_i.pg": GEMS, "res1_i.pc": 1000, "daily_bonus_i.last_idx": 1,
                        "daily_bonus_s.next_time": "2024/06/12 23:59:59"})

    @staticmethod
    def day(number, date, paid=True, **more):
        return frame(number, **dict({"daily_bonus_i.last_idx": 2, "daily_bonus_s.next_time": f"{date} 23:59:59",
                                     "cr_i.pg": GEMS + 2 if paid else GEMS}, **more))

    def test_a_day_is_paid_with_its_claim_and_only_once(self):
        self.assertEqual(judge((False, [self.START, self.day(2, "2024/06/13")])), [])
        problems = judge((False, [self.START, self.day(2, "2024/06/13", paid=False)]))
        self.assertTrue(any("nothing paid" in problem for problem in problems), problems)
        undone = frame(3, **{"daily_bonus_i.last_idx": 1, "daily_bonus_s.next_time": "2024/06/12 23:59:59"})
        twice = [self.START, self.day(2, "2024/06/13"), undone, self.day(4, "2024/06/13", **{"cr_i.pg": GEMS + 4})]
        self.assertTrue(any("second time" in problem for problem in judge((False, twice))))

    def test_a_streak_kept_with_gems_is_a_purchase_and_no_claim(self):
        kept = frame(2, **{"cr_i.pg": GEMS - 3, "daily_bonus_s.next_time": "2024/06/13 23:59:59",
                           "daily_bonus_i.save_progress": 1})
        self.assertEqual(judge((False, [self.START, kept])), [])

    def test_a_day_that_a_restart_took_back_must_come_again(self):
        problems = judge((True, [self.START, self.day(2, "2024/06/13")]), (False, ["d1"]))
        self.assertTrue(problems and all("never claimed again" in problem for problem in problems), problems)

    def test_a_spin_takes_its_price_and_pays_a_slot_in_one_frame(self):
        def spin(number, coins, gems=GEMS, count=1, **more):
            return frame(number, **dict({"res1_i.count_spin": count, "res1_i.pc": coins, "cr_i.pg": gems}, **more))
        # The first wheel costs 200: 100 coins back, 2 gems, a slot of 200 coins that gives the price back, hearts.
        for paid in (spin(2, 900), spin(2, 800, GEMS + 2), spin(2, 1000),
                     spin(2, 800, **{"cr_s.KeyTimeInfinity": "2024/06/12 13:00:00"})):
            self.assertEqual(judge((False, [self.START, paid])), [], paid)
        for unpaid in (spin(2, 800), spin(2, 1000, GEMS + 2), spin(2, 900, count=1, **{"res1_i.pc": 1100})):
            problems = judge((False, [self.START, unpaid]))
            self.assertTrue(any("did not take its price" in problem for problem in problems), (unpaid, problems))
        problems = judge((True, [self.START, spin(2, 900)]), (False, ["d1"]))
        self.assertTrue(problems and all("never claimed again" in problem for problem in problems), problems)


class LessonsThatRecordWhatTheyAsk(unittest.TestCase):
    BOUGHT = {"upgr_res1.7.lvl": 3, "upgr_res1.7.timedv": "2024/06/12 12:10:00", "res1_i.pc": 400}

    def test_each_is_done_in_the_frame_that_records_what_it_asks_for(self):
        start = frame(1, **{"cr_i.pg": GEMS, "cr_i.tlb": 0, "upgr_res1.8.lvl": 1, "upgr_res1.7.forcedv": 0,
                            "res1_i.pc": 900})
        cases = [
            # Bought, and its gems paid back in the same frame, or free.
            ({"tutorial_i.buy_teflon": 1, "cr_i.tlb": 3}, True),
            # The shop refused it: nothing bought, nothing back.
            ({"tutorial_i.buy_teflon": 1}, True),
            # The gems of a purchase that the shop refused.
            ({"tutorial_i.buy_teflon": 1, "cr_i.pg": GEMS + 15}, False),
            # Bought, and not paid back in that frame.
            ({"tutorial_i.buy_teflon": 1, "cr_i.tlb": 3, "cr_i.pg": GEMS - 15}, False),
            # Paid back twice.
            ({"tutorial_i.buy_teflon": 1, "cr_i.tlb": 3, "cr_i.pg": GEMS + 15}, False),
            # Given rather than bought.
            ({"tutorial_i.buy_teflon": 1, "cr_i.tlb": 3, "common_i.boost_earn_teflon": 1}, False),
            # The delivery's lesson is marked as it shows, with the purchase that brings it.
            (dict(self.BOUGHT, **{"tutorial_i.delivery1": 1}), True),
            (dict(self.BOUGHT, **{"tutorial_i.delivery1": 1, "cr_i.pg": GEMS - 3}), True),
            ({"tutorial_i.delivery1": 1}, False),
            ({"tutorial_i.delivery1": 1, "upgr_res1.7.forcedv": 1}, False),
        ]
        for changed, fine in cases:
            problems = judge((False, [start, frame(2, **changed)]))
            self.assertEqual(problems == [], fine, (changed, problems))

    def test_the_lessons_free_finish_takes_no_gems_unless_a_restart_cut_the_lesson_short(self):
        start = frame(1, **{"cr_i.pg": GEMS, "upgr_res1.7.forcedv": 0, "res1_i.pc": 900})
        shown = frame(2, **dict(self.BOUGHT, **{"tutorial_i.delivery1": 1}))
        free = frame(3, **{"upgr_res1.7.forcedv": 1})
        paid = frame(3, **{"upgr_res1.7.forcedv": 1, "cr_i.pg": GEMS - 5})
        self.assertEqual(judge((False, [start, shown, free])), [])
        problems = judge((False, [start, shown, paid]))
        self.assertTrue(any("free finish" in problem for problem in problems), problems)
        # Killed after the lesson's mark: it does not come back, and the delivery costs its gems.
        self.assertEqual(judge((True, [start, shown, frame(3, **{"res1_i.pc": 950})]), (False, ["d3", paid])), [])

    def test_one_that_a_restart_took_back_must_be_done_again(self):
        start = frame(1, **{"cr_i.pg": GEMS, "upgr_res1.7.forcedv": 0, "res1_i.pc": 900})
        done = frame(2, **dict(self.BOUGHT, **{"tutorial_i.delivery1": 1}))
        problems = judge((True, [start, done]), (False, ["d1"]))
        self.assertTrue(problems and all("never claimed again" in problem for problem in problems), problems)
        again = frame(3, **dict(self.BOUGHT, **{"tutorial_i.delivery1": 1}))
        self.assertEqual(judge((True, [start, done]), (False, ["d1", again])), [])


def records(*granted, pending=()):
    """The purchase records of a save, as the game stores them: granted ones with gems, and ones still waiting."""
    rows = [{"transaction_id": t, "state": 2, "rewards": [{"type": 1, "quantity": 40}]} for t in granted]
    rows += [{"transaction_id": t, "state": 1, "rewards": [{"type": 1, "quantity": 40}]} for t in pending]
    return json.dumps(rows)


class StorePurchases(unittest.TestCase):
    def grant(self, number, *granted, gems):
        return frame(number, **{"iap_purchase_records": records(*granted), "cr_i.pg": gems})

    def test_a_purchase_is_granted_with_its_gems_once(self):
        start = frame(1, **{"cr_i.pg": GEMS})
        self.assertEqual(judge((False, [start, self.grant(2, "T1", gems=GEMS + 40)])), [])
        problems = judge((False, [start, self.grant(2, "T1", gems=GEMS)]))
        self.assertTrue(any("nothing paid" in problem for problem in problems), problems)
        twice = [start, self.grant(2, "T1", gems=GEMS + 40), frame(3, iap_purchase_records=records(pending=["T1"])),
                 self.grant(4, "T1", gems=GEMS + 80)]
        problems = judge((False, twice))
        self.assertTrue(any("second time" in problem for problem in problems), problems)

    def test_a_payment_that_the_store_recorded_must_be_granted_by_the_end(self):
        def run(*entries):
            checker = kill_test.Checker()
            checker.start("the test")
            checker.feed({"open": None})
            checker.store_paid = {"T1"}
            for entry in entries:
                checker.feed(entry)
            checker.end_run(False)
            checker.finish_episode(ROOT)
            return checker.problems
        start = frame(1, **{"cr_i.pg": GEMS})
        self.assertEqual(run(start, self.grant(2, "T1", gems=GEMS + 40)), [])
        problems = run(start, frame(2, iap_purchase_records=records(pending=["T1"])))
        self.assertTrue(any("never granted" in problem for problem in problems), problems)
        # A pack whose feature keeps what it gives, with no list of goods in its record.
        month = json.dumps([{"transaction_id": "T1", "state": 2, "rewards": None}])
        self.assertEqual(run(start, frame(2, iap_purchase_records=month)), [])


class ServerClaims(unittest.TestCase):
    """A claim that the server answers: noted before it is sent, booked with the frame of its yes."""

    def runs(self, runs, granted=()):
        """Each run is (killed, entries), after which the server had granted `granted`."""
        checker = kill_test.Checker()
        checker.start("the test")
        checker.feed({"open": None})
        for killed, entries in runs:
            for entry in entries:
                checker.feed({"open": entry} if isinstance(entry, str) else entry)
            checker.end_run(killed)
            checker.granted = {("team quest", identity) for identity in granted}
        checker.finish_episode(ROOT)
        return checker.problems

    def note(self, number, *quests, gems=GEMS):
        return frame(number, **{"tq_claims": json.dumps({q: [{"type": 1, "quantity": 30}] for q in quests}),
                                "cr_i.pg": gems})

    def test_a_note_let_go_with_its_reward_is_a_claim_and_once_only(self):
        start = self.note(1)
        once = [start, self.note(2, "7"), self.note(3, gems=GEMS + 30)]
        self.assertEqual(self.runs([(False, once)], granted=["7"]), [])
        # Let go with nothing paid, it is a refusal.
        self.assertEqual(self.runs([(False, [start, self.note(2, "7"), self.note(3)])]), [])
        twice = once + [self.note(4, "7", gems=GEMS + 30), self.note(5, gems=GEMS + 60)]
        problems = self.runs([(False, twice)], granted=["7"])
        self.assertTrue(any("second time" in problem for problem in problems), problems)

    def test_what_the_server_granted_before_a_kill_is_booked_by_a_later_start(self):
        start, sent = self.note(1), self.note(2, "7")
        killed = (True, [start, sent, self.note(3, gems=GEMS + 30)])
        # The restart loads the frame before the yes; the server holds it granted.
        problems = self.runs([killed, (False, ["d2"])], granted=["7"])
        self.assertTrue(any("never booked" in problem for problem in problems), problems)
        self.assertEqual(self.runs([killed, (False, ["d2", self.note(4, gems=GEMS + 30)])], granted=["7"]), [])
        # Granted with no note at all: lost, whatever the save holds.
        problems = self.runs([(False, [start, frame(2, **{"cr_i.pg": GEMS + 30})])], granted=["7"])
        self.assertTrue(any("never booked" in problem for problem in problems), problems)

    def test_a_popup_is_claimed_in_the_frame_that_pays_it(self):
        start = frame(1, **{"cr_i.pg": GEMS})
        paid = frame(2, **{"event_popup_claimed": "[101]", "cr_i.pg": GEMS + 10})
        self.assertEqual(judge((False, [start, paid])), [])
        problems = judge((False, [start, frame(2, event_popup_claimed="[101]")]))
        self.assertTrue(any("nothing paid" in problem for problem in problems), problems)


class OfferGifts(unittest.TestCase):
    """The lost level's booster gift: counted seen in the frame that opens it, its boosters paid with its claim."""

    START = frame(1, **{"cr_i.pg": 9, "cr_i.tlb": 0, kill_test.OFFER_SEEN: 0, kill_test.OFFER_LOOP: 1})
    OPENED = frame(2, **{kill_test.OFFER_SEEN: 1})

    @staticmethod
    def claim(number, boosters=1, **more):
        return frame(number, **dict({"cr_i.tlb": boosters, kill_test.OFFER_GIFT: number}, **more))

    def test_the_boosters_are_paid_with_the_claim_of_a_gift_that_opened_before(self):
        self.assertEqual(judge((False, [self.START, self.OPENED, self.claim(3)])), [])
        problems = judge((False, [self.START, self.OPENED, self.claim(3, boosters=0)]))
        self.assertTrue(any("nothing paid" in problem for problem in problems), problems)
        # Counted seen only as it is claimed, so that a gift shown and killed would be shown again.
        problems = judge((False, [self.START, self.claim(2, **{kill_test.OFFER_SEEN: 1})]))
        self.assertTrue(any("frame of its claim" in problem for problem in problems), problems)

    def test_a_gift_whose_opening_a_restart_kept_is_not_offered_again(self):
        killed = (True, [self.START, self.OPENED, self.claim(3)])
        # The claim is taken back, its opening kept: the next loss offers the video gift, which is left.
        self.assertEqual(judge(killed, (False, ["d2", frame(4, **{kill_test.OFFER_SEEN: 2})])), [])
        # The same gift offered and claimed once more.
        problems = judge(killed, (False, ["d2", self.claim(4)]))
        self.assertTrue(any("claimed again after a restart" in problem for problem in problems), problems)
        # Claimed once, and its claim kept, it is never paid twice.
        problems = judge(killed, (False, ["d3", self.claim(4, boosters=2)]))
        self.assertTrue(any("second time" in problem for problem in problems), problems)


class Resumes(unittest.TestCase):
    # A road that pages the map on and then plays the new page's first level.
    BLOCKS = [["try wait 2"], ["try drag 500 400 100 400"], ["try until btnOk"], ["try tap btnOk"],
              ["try tap btnNextLevel", "try tap btnPlay"], ["try wait 3"]]

    def test_a_run_resumed_before_the_new_pages_first_level_turns_the_page_again(self):
        for first, resumed in ((1, 1), (2, 1), (4, 1), (5, 5)):
            self.assertEqual(kill_test.undone_page_turn(self.BLOCKS, first) or first, resumed, first)
        script = kill_test.script_from(self.BLOCKS, 1).split("\n")
        self.assertEqual(script[:4], kill_test.RELAUNCH.split("\n") + ["mark 1.0", "try leave"])
        self.assertNotIn("try drag 500 400 100 400", script)
        self.assertIn("try tap btnOk", script)
        # A vertical drag scrolls a list and is no page turn, and a whole run drags as the road does.
        self.assertIsNone(kill_test.undone_page_turn([["try drag 115 850 115 300"], ["try wait 1"]], 1))
        self.assertIn("try drag 500 400 100 400", kill_test.script_from(self.BLOCKS, 0).split("\n"))


if __name__ == "__main__":
    sys.exit(unittest.main(verbosity=1))
