"""The teacher's password typed and a word-list editor page saved, from the keyboard."""

import unittest

from desktop import START_PAGE, DesktopTest

PASSWORD_DIALOG = "Mot de passe"
EDITOR_PAGE = "Changer certaines syllabes du niveau 1    2 lettres chacune"


class Teacher(DesktopTest):

    def enter_password(self, password):
        # MDP menu; its first item, "Saisie du mot de passe", is highlighted.
        self.desk.key("alt+m", "Return")
        self.desk.wait_focus(PASSWORD_DIALOG)
        self.desk.type(password)
        self.desk.key("Return")

    def test_password_then_an_editor_page_saved(self):
        start = self.start()
        shipped = self.read("Fichier1.txt")

        # A wrong password: the "Erreur" box belongs to the password dialog;
        # after it, the dialog closes and the start page has the keyboard.
        self.desk.key("alt+m", "Return")
        self.desk.wait_focus(PASSWORD_DIALOG)
        self.assertDialogOf(PASSWORD_DIALOG, start)
        dialog = self.desk.window(PASSWORD_DIALOG)
        self.desk.type("kt47mwxz")
        self.desk.key("Return")
        self.desk.wait_focus("Erreur")
        self.assertDialogOf("Erreur", dialog)
        self.desk.key("Return")
        self.desk.wait_gone(PASSWORD_DIALOG)
        self.desk.wait_focus(START_PAGE)

        self.enter_password("KT47MWXZ")
        self.desk.wait_gone(PASSWORD_DIALOG)
        self.desk.wait_focus(START_PAGE)

        # Fichier, down to "Changer des syllabes...", its sub-menu, level 1.
        self.desk.key("alt+f", "Down", "Right", "Return")
        self.desk.wait_focus(EDITOR_PAGE)
        # The keyboard is in the first box: replace its syllable, Enter saves.
        self.desk.key("ctrl+a")
        self.desk.type("zo")
        self.desk.key("Return")
        # Once saved, &Quitter closes the page.
        self.desk.key("alt+q")
        self.desk.wait_gone(EDITOR_PAGE)
        self.desk.wait_focus(START_PAGE)
        self.assertEqual(self.read("Fichier1.txt"), ["zo"] + shipped[1:])


if __name__ == "__main__":
    unittest.main()
