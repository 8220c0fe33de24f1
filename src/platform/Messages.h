/*
 * Declares one free function per user-facing text, grouped by the part of the program that uses
 * it. Each function returns a QString built only from its arguments: names and texts come in as
 * const QString references, counts and limits as plain ints, and the command-line and checker
 * groups also take list names, line numbers or a bool. No shared state or required call order is
 * declared, so any function can be called alone. Several functions take a QString "reason",
 * "problem", "detail" or "rule", so the result of another function here can be passed in by type.
 */
#pragma once

#include <QString>
#include <QStringList>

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
// reason is a finished text, not an error code, so a system-error message such as noRightToWrite()
// can be passed straight in.
QString cannotWrite(const QString &file, const QString &reason);
QString cannotDelete(const QString &file, const QString &reason);
QString cannotReadList(const QString &list, const QString &reason);
QString characterNotStorable(const QString &character);
// Pairs a line number with the offending character, so the text can point to one place in the file
// rather than the whole file.
QString lineNotStorable(const QString &file, int line, const QString &character);
QString unsafeName();
QString nameTooLong();
// Takes both the typed name and the one already present, since the two differ only by letter case.
QString nameDiffersOnlyByCase(const QString &name, const QString &existing);
// problem is a QString, so the result of unsafeName(), nameTooLong() or a similar call fits here
// by type.
QString askTeacherToRename(const QString &problem);
QString nameGoneFromList(const QString &name, const QString &list);
// The limit is given in KiB as an int, so the caller converts any byte limit before calling.
QString fileTooLarge(const QString &file, int limitKiB);
QString lineTooLong(const QString &file, int line, int limit);
QString tooManyLines(const QString &file, int limit);
QString fileBusy(const QString &file);
QString lockNotCreated(const QString &file, const QString &reason);

// --- System errors, in plain French (see platform/FileErrors) -------------
QString diskFull();
QString fileTooBig();
QString noRightToWrite();
QString noRightToRead();
QString folderReadOnly();
QString fileNameTooLong();
QString fileNotFound();
QString fileUsedElsewhere();
QString diskOrNetworkError();
QString isAFolder();
QString fileAlreadyExists();
// Takes the raw error number as an int, unlike the argument-free texts above it.
QString systemError(int number);
// Takes three texts: the old name, the new name and the reason the rename failed.
QString cannotRename(const QString &from, const QString &to, const QString &reason);
QString changeNotUndone(const QString &file, const QString &reason);

// --- Class and pupil lists ----------------------------------------------
QString listBusy(const QString &list);
QString listLockNotCreated(const QString &list, const QString &reason);
QString listUnreadable(const QString &list, const QString &reason);
// maxNames is a count passed as an int, so the text can state the list's capacity.
QString listFull(const QString &list, int maxNames);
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
// Takes the pupil and both class names, naming where the pupil is now and where they would go.
QString offerMove(const QString &pupil, const QString &fromClass, const QString &toClass);
QString addInitial(const QString &name);

// --- Default pupil --------------------------------------------------------
QString defaultPupilNotChanged(const QString &file);
QString defaultPupilNotRemoved(const QString &file);

// --- Exercise ---------------------------------------------------------------
QString levelListMissing(int level, const QString &file);
QString levelListUnreadable(int level, const QString &file, const QString &reason);
// missing and lines are separate counts: how many entries were lacking and how many lines the file
// had.
QString levelListIncomplete(int level, const QString &file, int missing, int lines);
QString resultFileIsAList(const QString &file);
QString scoreNotRecorded(const QString &detail);
// code is already a QString, so the caller formats the unreadable code before calling.
QString levelListNotText(int level, const QString &file, int line, const QString &code);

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
// lines is the count of result lines that could not be read.
QString unreadResultLines(int lines);
QString deletionTitle();
// Takes a QStringList of entries, so one message can cover several pupils at once.
QString resultsKeptForOtherClasses(const QStringList &pupilsAndClasses);
// classes lists every class the pupil belongs to.
QString pupilInClasses(const QString &pupil, const QStringList &classes);

// --- Class tools (import, rename, remove, export) ----------------------------
QString pupilNoLongerInClass(const QString &pupil, const QString &className);
QString pupilNameTakenInClass(const QString &name, const QString &className);
QString resultFileTaken(const QString &file);
QString defaultPupilProtected(const QString &file);
QString newNameUnchanged();
QString okCaption();
QString cancelCaption();
QString classHasNoPupils(const QString &className);
QString pupilsOfClass(const QString &className);
QString choosePupilInList();
QString pickPupilToolTip();
QString pupilNameTooLong();
QString reasonNotStorable(const QString &character);
QString reasonUnsafe();
QString reasonProgramFile(const QString &fileName);
QString reasonTooLong();
// Rename
QString renamePupilTitle();
QString newNameLabel();
QString newNameToolTip();
QString pupilRenamed(const QString &oldName, const QString &newName);
// The declaration continues on the next line with newName.
QString resultsLeftToOtherClasses(const QString &resultFile, const QString &oldName, const QStringList &classes,
                                  const QString &newName);
// Remove
QString removePupilTitle();
// Takes the result file as well as the pupil and class, so the confirmation can name the file
// involved.
QString confirmRemovePupil(const QString &pupil, const QString &className, const QString &resultFile);
QString pupilRemoved(const QString &pupil, const QString &className, const QString &resultFile);
// Import
QString importTitle();
QString importWindowTitle(const QString &className);
QString importFilter();
QString importFileTooBig(const QString &file);
QString importNothingFound(const QString &file);
// names is the count found, and encoding is the text name of the encoding used to read the file.
QString importFileRead(const QString &file, int names, const QString &encoding);
QString importFormLabel();
QString formFirstName();
QString formFirstNameInitial();
QString formFullName();
QString importListToolTip();
QString importAlreadyInClass();
QString importInOtherClass(const QString &className);
QString importTwiceInFile();
QString importNotAdded(const QString &name, const QString &reason);
QString importMoveOffer(const QString &name, const QString &reason, const QString &className);
QString importMoveToolTip(const QString &className);
// Takes three counts plus the class name. pupilsImported below takes only two of them and has no
// notAdded count.
QString importSummary(int added, int moved, int notAdded, const QString &className);
QString pupilsImported(int added, int moved, const QString &className);
// Export
QString exportTitle();
QString exportFileStem();
QString csvFilter();
QString exportNotWritten();
// results and pupils are separate counts; file is the destination written.
QString resultsExported(int results, int pupils, const QString &className, const QString &file);
QString exportSkippedLines(int lines);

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
QString currentPasswordPrompt();
QString wrongCurrentPassword();
// Takes the folder so the text can say where the password was stored.
QString passwordChanged(const QString &folder);
QString passwordNotSaved(const QString &error);
// systemFile names the file that fixes the password, in place of a folder.
QString passwordFixedBySystem(const QString &systemFile);
QString editorBoxEmpty();
QString editorCharacterNotStorable(const QString &character, const QString &item);
QString itemHasLineBreak(const QString &item);
// line and maxLength are both ints, giving where the item is and the allowed length.
QString itemTooLong(int line, int maxLength);
QString listChangedElsewhere();

// --- Command line -----------------------------------------------------------
// What --help prints for the program.
QString programHelp();
// What --version prints: "scriboline 1.0.0".
QString programVersion(const QString &command, const QString &version);
// command is passed in rather than fixed, so the text names the program as it was invoked.
QString unknownOption(const QString &command, const QString &option);
QString tooManyArguments(const QString &command);
QString classFolderNotFound(const QString &command, const QString &folder);
QString needsGraphicalSession(const QString &command);
// The About box's version line.
QString aboutVersion(const QString &version);

// --- Class folder -----------------------------------------------------------
QString folderStorageTitle();
QString folderOnSmbnetfs();

// --- Parts of the program loaded on first use --------------------------------
// file: the plugin that could not be loaded.
QString printingPartMissing(const QString &file);
// Takes the same file argument described for printingPartMissing.
QString soundPartMissing(const QString &file);
QString chartPartMissing(const QString &file);
QString passwordPartMissing(const QString &file);
// Takes no argument, unlike the part-missing texts above it.
QString passwordNotChanged();

// --- Word-list checker ------------------------------------------------------
QString checkerUsage(const QString &firstList, const QString &lastList);
QString checkerHelp(const QString &firstList, const QString &lastList);
QString checkerFolderNotFound(const QString &folder);
QString checkerNoDictionary();
QString checkerListMissing(const QString &file);
QString checkerAllListsCorrect(int lists);
QString checkerProblems(int problems);
// Takes the pupil, every class sharing them, and the result file they have in common.
QString checkerSharedPupil(const QString &pupil, const QStringList &classes, const QString &resultFile);
// rule is a QString, so one of the finding texts below can be passed in to fill it.
QString findingLine(const QString &file, int line, const QString &item, const QString &rule);
QString findingDuplicate(int firstLine);
QString findingNotInDictionary(const QString &word);
// width and room are ints: the measured width and the space the box allows.
QString findingTooWide(const QString &box, int width, int room);
QString findingEmptyLine();
QString findingEdgeBlank();
QString findingDoubleBlank();
QString findingOnlyBlanks();
QString findingSyllable(int letters);
QString findingNoVowel();
QString findingPlainWord(int minLetters, int maxLetters);
QString findingOneLowercaseWord();
// level is the int of the level where the item was found to belong.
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
// hex arrives already formatted as text.
QString findingControlByte(const QString &hex);
QString findingUtf8Character(const QString &character);
QString findingUndefinedByte(const QString &hex);
QString findingBom();
// withBom chooses between the two forms of the UTF-8 finding.
QString findingUtf8File(bool withBom);
QString findingNoFinalCrLf();
QString findingLfOnly();
// Compares the counted lines with the number expected.
QString findingLineCount(int lines, int expected);

} // namespace messages
