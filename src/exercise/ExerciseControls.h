#pragma once

class OutlineShape;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;
struct LevelInfo;

// The controls of one exercise window, built from a row of the level table.
struct ExerciseControls
{
    QLabel *lblTitre = nullptr;
    QLabel *lblNiveau = nullptr;
    QLabel *lblExplications = nullptr; // levels 1 to 7 only
    QLabel *lblMotDép = nullptr;
    OutlineShape *shape1 = nullptr;
    QLineEdit *txtMotFin = nullptr;
    OutlineShape *shape2 = nullptr;
    QPushButton *cmdCommencer = nullptr;
    QPushButton *cmdRecommencer = nullptr;
    QPushButton *cmdNE = nullptr;
    QPushButton *cmdFermer = nullptr;
    QProgressBar *progressBar1 = nullptr;
    QLabel *lblEssais = nullptr;
    QLabel *lblNbEssais = nullptr;
    QLabel *lblScore = nullptr;
    QLabel *lblNbPoints = nullptr;
    QLabel *lblNomElève = nullptr;
    QLabel *lblClasse = nullptr;
    QTimer *timer1 = nullptr; // Bravo display
    QTimer *timer2 = nullptr; // display timer
    QTimer *timer3 = nullptr; // feedback
    QTimer *timer4 = nullptr; // Fin display

    // Sets the window's own look (caption, size, colours) and creates every
    // control as the level row gives it. Nothing is hidden or connected here.
    static ExerciseControls build(QWidget *window, const LevelInfo &level);
};
