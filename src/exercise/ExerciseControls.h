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
    QLabel *titleLabel = nullptr;
    QLabel *levelLabel = nullptr;
    QLabel *instructionsLabel = nullptr; // levels 1 to 7 only
    QLabel *itemLabel = nullptr;
    OutlineShape *itemFrame = nullptr;
    QLineEdit *answerBox = nullptr;
    OutlineShape *verdictFrame = nullptr;
    QPushButton *startButton = nullptr;
    QPushButton *restartButton = nullptr;
    QPushButton *anotherPupilButton = nullptr;
    QPushButton *closeButton = nullptr;
    QProgressBar *progressBar = nullptr;
    QLabel *trialsCaption = nullptr;
    QLabel *trialNumberLabel = nullptr;
    QLabel *scoreCaption = nullptr;
    QLabel *pointsLabel = nullptr;
    QLabel *pupilNameLabel = nullptr;
    QLabel *classLabel = nullptr;
    QTimer *bravoTimer = nullptr;    // Bravo display
    QTimer *displayTimer = nullptr;  // display timer
    QTimer *feedbackTimer = nullptr; // feedback
    QTimer *finTimer = nullptr;      // Fin display

    // Sets the window's own look (caption, size, colours) and creates every
    // control as the level row gives it. Nothing is hidden or connected here.
    static ExerciseControls build(QWidget *window, const LevelInfo &level);
};
