"""A class and a pupil chosen from the keyboard, through error boxes."""

import unittest

from desktop import START_PAGE, DesktopTest

CLASS_DIALOG = "Entrée et choix de la classe"
LEVEL_WINDOWS = {
    "Ecrire une syllabe de 2 lettres",
    "Ecrire une syllabe de 3 lettres",
}


class ClassAndPupil(DesktopTest):

    def open_class_dialog(self):
        self.desk.key("alt+e", "c")
        dialog = self.desk.wait_window(CLASS_DIALOG)
        self.desk.wait_focus(CLASS_DIALOG)
        return dialog

    def test_new_class_after_an_error_box(self):
        start = self.start()
        dialog = self.open_class_dialog()
        self.assertDialogOf(CLASS_DIALOG, start)

        # A name no file can hold: refused in the "Erreur" box, a dialog of
        # the class dialog.
        self.desk.type("../evil")
        self.desk.key("alt+a")
        self.desk.wait_focus("Erreur")
        self.assertDialogOf("Erreur", dialog)
        self.desk.key("Return")
        self.desk.wait_gone("Erreur")
        # The keyboard is back in the dialog, in its entry field: what is
        # typed now lands there.
        self.desk.wait_focus(CLASS_DIALOG)
        self.desk.type("CM1")
        self.desk.key("alt+a")
        self.desk.type("CM1")
        self.desk.key("alt+o")
        self.desk.wait_gone(CLASS_DIALOG)
        self.desk.wait_focus(START_PAGE)
        self.assertEqual(self.read("CLASSES.txt"), ["CM1"])

    def test_keyboard_stays_with_the_dialog(self):
        self.start()
        self.open_class_dialog()
        # Alt+Tab gives Openbox's keyboard to the start page, which the
        # dialog keeps disabled: the page hands it back.
        self.desk.key("alt+Tab")
        self.desk.wait_focus(CLASS_DIALOG)
        self.desk.type("CM1")
        self.desk.key("alt+a")
        self.desk.type("CM1")
        self.desk.key("alt+o")
        self.desk.wait_focus(START_PAGE)
        self.assertEqual(self.read("CLASSES.txt"), ["CM1"])

    def test_closing_without_a_class_is_refused(self):
        self.start()
        self.open_class_dialog()
        # Openbox draws a close box and closes on Alt+F4 whatever the
        # window asks: the dialog runs its OK checks then.
        self.desk.key("alt+F4")
        self.desk.wait_focus("Erreur")
        self.desk.key("Return")
        self.desk.wait_focus(CLASS_DIALOG)
        self.assertIsNone(self.read("CLASSES.txt"))

    def test_pupil_chosen_then_a_level_by_enter(self):
        self.prepare("CLASSES.txt", ["CE1", "CM1"])
        start = self.start()
        self.open_class_dialog()
        self.desk.type("CM1")
        self.desk.key("alt+o")
        self.desk.wait_focus(START_PAGE)

        pupil_dialog = "Entrée et choix des élèves     CM1"
        self.desk.key("alt+e", "n")
        self.desk.wait_focus(pupil_dialog)
        self.assertDialogOf(pupil_dialog, start)
        self.desk.type("Paul")
        self.desk.key("alt+a")
        self.desk.type("Paul")
        self.desk.key("alt+o")
        self.desk.wait_gone(pupil_dialog)
        self.desk.wait_focus(START_PAGE)
        self.assertEqual(self.read("ELEVESCM1.txt"), ["Paul"])

        # Tab to a level button and Enter, without the mouse.
        self.desk.key("Tab", "Return")
        opened = self.desk.wait_focus_in(LEVEL_WINDOWS)
        self.assertIn(opened, LEVEL_WINDOWS)


if __name__ == "__main__":
    unittest.main()
