"""A whole level-1 series played from the keyboard, its score recorded."""

import unittest

from desktop import START_PAGE, DesktopTest, twips, wait_until

LEVEL1 = "Ecrire une syllabe de 2 lettres"
WHITE = (255, 255, 255)
GREEN = (0, 255, 0)
RED = (255, 0, 0)

# Level 1 in twips: the answer box, and its verdict frame of width 10
# centred on the box's edge.
ANSWER_BOX = (5040, 4440, 1815, 1005)


class Series(DesktopTest):

    def setUp(self):
        super().setUp()
        # One syllable on every line: the pupil knows what to type whatever the draw.
        self.prepare("Fichier1.txt", ["ba"] * 50)
        self.prepare("CLASSES.txt", ["CM1"])
        self.prepare("ELEVESCM1.txt", ["Paul"])
        self.prepare("DEFAUT.txt", ["CM1", "Paul"])

    def test_level_one_series_with_enter(self):
        self.start()
        # The start page opens with the keyboard on the first level button.
        self.desk.key("Return")
        window = self.desk.wait_window(LEVEL1)
        self.desk.wait_focus(LEVEL1)
        left, top = self.desk.origin(window)
        box_x, box_y, box_w, box_h = (twips(v) for v in ANSWER_BOX)
        inside_box = (left + box_x + 8, top + box_y + box_h // 2)
        on_frame = (left + box_x - 3, top + box_y + box_h // 2)

        self.desk.key("alt+c")  # &Commencer
        for trial in range(1, 11):
            # The item is shown, then hidden: the answer box appears, empty.
            wait_until(lambda: self.desk.pixel(*inside_box) == WHITE, "the answer box of trial %d" % trial,
                       desktop=self.desk)
            self.desk.type("ba")
            self.desk.key("Return")
            verdict = wait_until(lambda: self.desk.pixel(*on_frame) in (GREEN, RED) and self.desk.pixel(*on_frame),
                                 "the verdict of trial %d" % trial, desktop=self.desk)
            self.assertEqual(verdict, GREEN, "trial %d judged wrong" % trial)
            # Enter once more, as pupils do: a second Enter of a trial is not judged.
            self.desk.key("Return")
            self.assertEqual(self.desk.focus(), LEVEL1)

        # 100 points: the Bravo window, which never takes the keyboard.
        self.desk.wait_window("Bravo !")
        self.assertEqual(self.desk.focus(), LEVEL1)
        lines = wait_until(lambda: self.read("Paul.txt"), "the result line", desktop=self.desk)
        self.assertEqual(len(lines), 1)
        fields = lines[0].split()
        self.assertEqual(fields[0], "1")
        self.assertEqual(fields[1], "100")
        self.desk.wait_gone("Bravo !")
        self.assertEqual(self.desk.focus(), LEVEL1)

        # Enter at the end of the series neither starts another nor closes
        # the window.
        self.desk.key("Return", "KP_Enter", "Return")
        self.assertIsNotNone(self.desk.window(LEVEL1))
        self.assertEqual(self.desk.focus(), LEVEL1)
        self.assertEqual(len(self.read("Paul.txt")), 1)
        # &Fermer closes it, and the keyboard goes back to the start page.
        self.desk.key("alt+f")
        self.desk.wait_gone(LEVEL1)
        self.desk.wait_focus(START_PAGE)


if __name__ == "__main__":
    unittest.main()
