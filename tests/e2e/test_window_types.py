"""Every dialog of the program is a dialog of the window that opened it.

For the window manager each one has the type "dialog" (Openbox gives the
keyboard back to such a window after a message box, not to a tool window),
is transient for its opener (kept above it) and stays out of the task bar;
when it closes, the keyboard is back in its opener.
"""

import unittest

from desktop import START_PAGE, DesktopTest


def result_line(level, score, date):
    return "   %s        %3s         %s" % (level, score, date)


class WindowTypes(DesktopTest):

    def setUp(self):
        super().setUp()
        self.prepare("CLASSES.txt", ["CM1"])
        self.prepare("ELEVESCM1.txt", ["Paul"])
        self.prepare("DEFAUT.txt", ["CM1", "Paul"])
        self.prepare("Paul.txt", [result_line(1, 80, "02/11/2026"), result_line(1, 95, "03/11/2026"),
                                  result_line(4, 60, "04/11/2026")])

    def check_and_leave(self, title, opener, *keys):
        self.desk.wait_focus(title)
        self.assertDialogOf(title, opener)
        self.desk.key(*keys)
        self.desk.wait_gone(title)

    def unlock(self):
        self.desk.key("alt+m", "Return")
        self.desk.wait_focus("Mot de passe")
        self.desk.type("KT47MWXZ")
        self.desk.key("Return")
        self.desk.wait_focus(START_PAGE)

    def test_dialogs_of_the_start_page(self):
        start = self.start()

        # "?" is the last menu: from Elèves, three to the right.
        self.desk.key("alt+e", "Right", "Right", "Right", "Return")
        self.check_and_leave("A propos ", start, "Return")
        self.desk.wait_focus(START_PAGE)

        self.desk.key("alt+e", "l")
        self.check_and_leave("Résultats de Paul     CM1", start, "Escape")
        self.desk.wait_focus(START_PAGE)

        self.desk.key("alt+e", "g")
        self.check_and_leave("Progrès de Paul     CM1", start, "Escape")
        self.desk.wait_focus(START_PAGE)

        self.desk.key("alt+m", "Return")
        self.check_and_leave("Mot de passe", start, "Escape")
        self.desk.wait_focus(START_PAGE)

        self.unlock()
        self.desk.key("alt+e", "r")
        self.check_and_leave("Lecture des résultats des élèves pour le niveau choisi", start, "Escape")
        self.desk.wait_focus(START_PAGE)

    def test_boxes_of_a_print(self):
        start = self.start()
        self.unlock()
        self.desk.key("alt+e", "p")
        # The printer prompt, the level asked, no printer, a PDF offered.
        self.check_and_leave("Scriboline", start, "Return")
        self.desk.wait_focus("Choix du niveau")
        self.assertDialogOf("Choix du niveau", start)
        self.desk.type("1")
        self.desk.key("Return")
        self.check_and_leave("Erreur", start, "Return")
        self.check_and_leave("Enregistrer le document en PDF", start, "Escape")
        self.desk.wait_focus(START_PAGE)


if __name__ == "__main__":
    unittest.main()
