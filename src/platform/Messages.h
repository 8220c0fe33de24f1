#pragma once

#include <QString>

// Every message the program shows, prints or writes on a terminal, once, by
// name: a text is changed here and nowhere else. Captions and tool tips of
// controls belong to the window tables that lay the controls out.
namespace messages {

// "deux", "trois"... for the numbers a message may spell out (0 to 20);
// other numbers in digits.
QString numberInWords(int n);
// « name »
QString quoted(const QString &name);

// --- Files -------------------------------------------------------------
QString cannotRead(const QString &file, const QString &reason);
QString cannotWrite(const QString &file, const QString &reason);
QString cannotDelete(const QString &file, const QString &reason);
QString cannotReadList(const QString &list, const QString &reason);
QString characterNotStorable(const QString &character);
QString unsafeName();

// --- Class and pupil lists ----------------------------------------------
QString listBusy(const QString &list);
QString listFolderWriteProtected(const QString &list);
QString listLockNotCreated(const QString &list);
QString continueWithoutSaving();
QString noClassChosen();
QString pupilNameIsAProgramFile(const QString &name, const QString &fileName);
QString classAlreadyInList();
QString classNotTyped();
QString classNotClicked();
QString classNotAdded();
QString pupilAlreadyInList();
QString pupilNotTyped();
QString pupilNotClicked();
QString pupilNotAdded();

// --- Default pupil --------------------------------------------------------
QString defaultPupilNotChanged(const QString &file);
QString defaultPupilNotRemoved(const QString &file);

// --- Exercise ---------------------------------------------------------------
QString levelListMissing(int level, const QString &file);
QString levelListUnreadable(int level, const QString &file, const QString &reason);
QString levelListIncomplete(int level, const QString &file, int missing, int lines);
QString resultFileIsAList(const QString &file);

// --- Results ----------------------------------------------------------------
QString printerReadyTitle();
QString printerReady();
QString chooseLevelTitle();
QString chooseLevelPrompt();
QString noClassNameChosen();
QString noSuchLevel();
QString pupilResultsTitle(const QString &pupil);
QString levelResultsTitle(const QString &levelText, const QString &className);
QString pdfOffered(const QString &printerError);
QString pdfSaveTitle();
QString pdfFilter();
QString confirmDeletePupilResults(const QString &pupil);
QString confirmDeleteClassResults();
QString unreadResultLines(int lines);

// --- Printer ----------------------------------------------------------------
QString noPrinter();
QString printerUnusable(const QString &printer);
QString printNotStarted(const QString &printer);
QString printerFailed(const QString &printer);
QString printerFailedAtEnd(const QString &printer);
QString pdfNotWritten(const QString &file);

// --- Teacher ----------------------------------------------------------------
QString wrongPassword();
QString changePasswordTitle();
QString newPasswordPrompt();
QString newPasswordAgainPrompt();
QString emptyPasswordNotChanged();
QString emptyPassword();
QString passwordsDiffer();
QString passwordChanged();
QString passwordNotSaved(const QString &settingsFile);
QString editorBoxEmpty();
QString editorCharacterNotStorable(const QString &character, const QString &item);
QString itemHasLineBreak(const QString &item);

// --- Parts of the program loaded on first use --------------------------------
// file: the plugin that could not be loaded.
QString printingPartMissing(const QString &file);
QString soundPartMissing(const QString &file);
QString chartPartMissing(const QString &file);
QString passwordPartMissing(const QString &file);
QString passwordNotChanged();

// --- Word-list checker ------------------------------------------------------
QString checkerUsage(const QString &firstList, const QString &lastList);
QString checkerFolderNotFound(const QString &folder);
QString checkerNoDictionary();
QString checkerListMissing(const QString &file);
QString checkerAllListsCorrect(int lists);
QString checkerProblems(int problems);
QString findingLine(const QString &file, int line, const QString &item, const QString &rule);
QString findingDuplicate(int firstLine);
QString findingNotInDictionary(const QString &word);
QString findingTooWide(const QString &box, int width, int room);
QString findingEmptyLine();
QString findingEdgeBlank();
QString findingDoubleBlank();
QString findingOnlyBlanks();
QString findingSyllable(int letters);
QString findingNoVowel();
QString findingPlainWord(int minLetters, int maxLetters);
QString findingOneLowercaseWord();
QString findingBelongsToLevel(int level);
QString findingNeedsOneOf(const QString &letters);
QString findingProperNameCapital();
QString findingProperNameLetters();
QString findingSentenceCapital();
QString findingSentenceFullStop();
QString findingNounGroupWords(int minWords, int maxWords);
QString findingNoDeterminer();
QString findingNotBeforeVowel(const QString &determiner);
QString findingOnlyBeforeVowel(const QString &determiner);
QString findingNoAgreement(const QString &word, const QString &determiner);
QString findingLoneCr();
QString findingControlByte(const QString &hex);
QString findingUtf8Character(const QString &character);
QString findingUndefinedByte(const QString &hex);
QString findingBom();
QString findingNoFinalCrLf();
QString findingLfOnly();
QString findingLineCount(int lines, int expected);

} // namespace messages
