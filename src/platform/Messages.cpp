/*
 * Builds the French texts the program shows: box messages and titles, button captions,
 * file-chooser filters, command-line help and the word-list checker's findings. Each function
 * returns a new QString and keeps no state. Many texts wrap a file or list name with quoted(), and
 * counted texts choose singular or plural themselves. Some texts are pieces meant for joining:
 * reason and finding fragments start in lower case and have no final period, so they can follow a
 * colon or dash. The level texts and the missing-part texts are assembled from helpers in
 * anonymous namespaces.
 */
#include "Messages.h"

#include <array>

namespace messages {

// Spells 0 to 20 in French from the table and falls back to digits outside it: 7 gives "sept", 20
// gives "vingt", 21 gives "21" and -1 gives "-1". The bounds check keeps the index inside the
// 21-entry array.
QString numberInWords(int n)
{
    static const std::array<const char *, 21> words = {
        "zéro", "un",    "deux",   "trois",    "quatre", "cinq",  "six",      "sept",     "huit",     "neuf", "dix",
        "onze", "douze", "treize", "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf", "vingt"};
    if (n < 0 || n >= int(words.size()))
        return QString::number(n);
    return QString::fromUtf8(words[std::size_t(n)]);
}

QString quoted(const QString &name)
{
    // Wraps a name in French guillemets with a space inside each: "Léa" becomes « Léa ».
    return QStringLiteral("« %1 »").arg(name);
}

// --- Files -------------------------------------------------------------

QString cannotRead(const QString &file, const QString &reason)
{
    // The reason follows a colon here and in the two texts below, whereas lockNotCreated() and its
    // list twin put it after a full stop, as a sentence of its own. A two-value arg() fills %1 and
    // %2 in one pass, so a file name that holds "%2" is left as typed.
    return QStringLiteral("Impossible de lire le fichier %1 : %2").arg(quoted(file), reason);
}

QString cannotWrite(const QString &file, const QString &reason)
{
    return QStringLiteral("Impossible d'enregistrer le fichier %1 : %2").arg(quoted(file), reason);
}

QString cannotDelete(const QString &file, const QString &reason)
{
    return QStringLiteral("Impossible de supprimer le fichier %1 : %2").arg(quoted(file), reason);
}

QString cannotReadList(const QString &list, const QString &reason)
{
    return QStringLiteral("Impossible de lire la liste %1 : %2").arg(quoted(list), reason);
}

QString lineNotStorable(const QString &file, int line, const QString &character)
{
    // arg(line) fills the lowest marker, %1, first. The two-value arg() then fills %2 and %3, the
    // lowest markers left, with the quoted file and the character.
    return QStringLiteral("La ligne %1 du fichier %2 contient le caractère « %3 », qui ne peut pas être enregistré "
                          "dans les fichiers de Scriboline : rien n'a été enregistré. Remplacez-le par une lettre "
                          "du clavier français.")
        .arg(line)
        .arg(quoted(file), character);
}

QString characterNotStorable(const QString &character)
{
    return QStringLiteral("Le caractère « %1 » ne peut pas être enregistré dans les fichiers de Scriboline. "
                          "Remplacez-le par une lettre du clavier français.")
        .arg(character);
}

QString unsafeName()
{
    return QStringLiteral("Ce nom ne peut pas être utilisé : il ne doit contenir aucun des signes "
                          "/ \\ < > : \" | ? * ni deux points de suite, et ne doit pas être un nom réservé "
                          "(CON, PRN, AUX, NUL, COM1, LPT1...).");
}

QString nameTooLong()
{
    return QStringLiteral("Ce nom est trop long : il ne tiendrait pas dans un nom de fichier sur une clé USB ou un "
                          "dossier partagé. Raccourcis-le.");
}

QString nameDiffersOnlyByCase(const QString &name, const QString &existing)
{
    return QStringLiteral("%1 ne diffère de %2, déjà dans la liste, que par des majuscules ou des minuscules : "
                          "sur une clé USB ou un dossier partagé, les deux noms utiliseraient le même fichier. "
                          "Clique sur %2 dans la liste, ou choisis un autre nom.")
        .arg(quoted(name), quoted(existing));
}

QString askTeacherToRename(const QString &problem)
{
    return problem
           + QStringLiteral(" Ce nom vient d'une liste modifiée à la main : l'enseignant doit le renommer "
                            "dans la liste.");
}

QString nameGoneFromList(const QString &name, const QString &list)
{
    return QStringLiteral("%1 n'est plus dans la liste %2 : il a été enlevé sur un autre ordinateur. "
                          "La liste a été mise à jour.")
        .arg(quoted(name), quoted(list));
}

QString fileTooLarge(const QString &file, int limitKiB)
{
    // Each chained arg() fills the lowest marker left: the quoted file takes %1, then limitKiB
    // takes %2, so 500 gives "... de plus de 500 Ko."
    return QStringLiteral("Le fichier %1 est trop grand : Scriboline ne lit pas les fichiers de plus de %2 Ko.")
        .arg(quoted(file))
        .arg(limitKiB);
}

QString lineTooLong(const QString &file, int line, int limit)
{
    return QStringLiteral("La ligne %1 du fichier %2 est trop longue (plus de %3 caractères).")
        .arg(line)
        .arg(quoted(file))
        .arg(limit);
}

QString tooManyLines(const QString &file, int limit)
{
    return QStringLiteral("Le fichier %1 a trop de lignes : Scriboline n'en lit pas plus de %2.")
        .arg(quoted(file))
        .arg(limit);
}

QString fileBusy(const QString &file)
{
    return QStringLiteral("Le fichier %1 est en cours d'enregistrement sur un autre ordinateur. "
                          "Attendez un moment, puis recommencez.")
        .arg(quoted(file));
}

QString lockNotCreated(const QString &file, const QString &reason)
{
    // The reason is appended as its own sentence after "créé.", so a full sentence such as
    // diskFull() returns fits here.
    return QStringLiteral("Impossible d'enregistrer le fichier %1 : le fichier de verrouillage n'a pas pu être "
                          "créé. %2")
        .arg(quoted(file), reason);
}

// --- System errors ----------------------------------------------------------

QString diskFull()
{
    // The system-error texts are whole sentences, each with a capital letter and a final period,
    // so they can stand alone or follow another sentence.
    return QStringLiteral("Le disque est plein.");
}

QString fileTooBig()
{
    return QStringLiteral("Le fichier est trop grand.");
}

QString noRightToWrite()
{
    return QStringLiteral("Vous n'avez pas le droit d'écrire dans ce dossier.");
}

QString noRightToRead()
{
    return QStringLiteral("Vous n'avez pas le droit de lire ce fichier.");
}

QString folderReadOnly()
{
    return QStringLiteral("Le dossier est en lecture seule.");
}

QString fileNameTooLong()
{
    return QStringLiteral("Le nom du fichier est trop long.");
}

QString fileNotFound()
{
    return QStringLiteral("Le fichier est introuvable.");
}

QString fileUsedElsewhere()
{
    return QStringLiteral("Le fichier est utilisé par un autre ordinateur.");
}

QString diskOrNetworkError()
{
    return QStringLiteral("Erreur de lecture ou d'écriture sur le disque ou le réseau.");
}

QString fileAlreadyExists()
{
    return QStringLiteral("Un fichier de ce nom existe déjà.");
}

QString isAFolder()
{
    return QStringLiteral("Un dossier porte ce nom : ce n'est pas un fichier.");
}

QString systemError(int number)
{
    // The number goes in the parentheses exactly as given: 99 gives "Erreur système (n° 99)."
    return QStringLiteral("Erreur système (n° %1).").arg(number);
}

QString cannotRename(const QString &from, const QString &to, const QString &reason)
{
    // One three-value arg() fills %1, %2 and %3 together, so a name that holds "%3" is not
    // replaced by the reason.
    return QStringLiteral("Impossible de renommer le fichier %1 en %2 : %3").arg(quoted(from), quoted(to), reason);
}

QString changeNotUndone(const QString &file, const QString &reason)
{
    // The reason sits in parentheses inside the sentence, before the request to check the file.
    return QStringLiteral("Le fichier %1 n'a pas pu être remis comme avant (%2). Vérifiez-le avant de continuer.")
        .arg(quoted(file), reason);
}

// --- Class and pupil lists ----------------------------------------------

QString listBusy(const QString &list)
{
    // Same wording as fileBusy(), with « liste » in place of « fichier »; both ask the user to
    // wait and then try again.
    return QStringLiteral("La liste %1 est en cours d'enregistrement sur un autre ordinateur. "
                          "Attendez un moment, puis recommencez.")
        .arg(quoted(list));
}

QString listLockNotCreated(const QString &list, const QString &reason)
{
    return QStringLiteral("Impossible de modifier la liste %1 : le fichier de verrouillage n'a pas pu être créé. %2")
        .arg(quoted(list), reason);
}

QString listUnreadable(const QString &list, const QString &reason)
{
    // The text tells the user that the list is shown empty and will not be changed, so a caller
    // that shows it has to keep both of those promises.
    return QStringLiteral("La liste %1 n'a pas pu être lue : elle est montrée vide et ne sera pas modifiée. %2")
        .arg(quoted(list), reason);
}

QString listFull(const QString &list, int maxNames)
{
    // Chained arg(): the quoted list takes %1, then maxNames takes %2.
    return QStringLiteral("La liste %1 est pleine : Scriboline n'y garde pas plus de %2 noms. Rien n'a été "
                          "enregistré.")
        .arg(quoted(list))
        .arg(maxNames);
}

QString continueWithoutSaving()
{
    return QStringLiteral("La liste n'a pas été enregistrée. Voulez-vous continuer sans l'enregistrer ?");
}

QString noClassChosen()
{
    return QStringLiteral("Vous n'avez pas choisi la classe !");
}

QString pupilNameIsAProgramFile(const QString &name, const QString &fileName)
{
    // The names are wrapped in literal guillemets rather than passed through quoted(), and the
    // two-value arg() fills the pupil's name and the file name in one pass. Like the other texts
    // of this section meant for pupils, it says "tu", where the teacher's texts say "vous".
    return QStringLiteral("« %1 » ne peut pas être le nom d'un élève : Scriboline range déjà autre chose "
                          "dans le fichier « %2 ». Ajoute par exemple ton nom de famille.")
        .arg(name, fileName);
}

QString classAlreadyInList()
{
    return QStringLiteral("Le nom de ta classe est déjà dans la liste !");
}

QString classNotTyped()
{
    return QStringLiteral("Tu n'as pas tapé le nom de ta classe dans la case Nouvelle classe !");
}

QString classNotClicked()
{
    return QStringLiteral("Tu n'as pas cliqué sur le nom de ta classe !");
}

QString classNotAdded()
{
    return QStringLiteral("Tu n'as pas cliqué sur Ajouter ; le nom de ta classe n'est pas dans la liste !");
}

QString pupilAlreadyInList()
{
    return QStringLiteral("Ton nom est déjà dans la liste !");
}

QString pupilNotTyped()
{
    return QStringLiteral("Tu n'as pas tapé ton nom dans la case Nouveau !");
}

QString pupilNotClicked()
{
    return QStringLiteral("Tu n'as pas cliqué sur ton nom !");
}

QString pupilNotAdded()
{
    return QStringLiteral("Tu n'as pas cliqué sur Ajouter ; ton nom n'est pas dans la liste !");
}

QString offerMove(const QString &pupil, const QString &fromClass, const QString &toClass)
{
    // %1 occurs twice and arg() fills both: Léo, CE1, CE2 gives "Léo est dans la classe CE1. Faire
    // passer Léo en CE2 avec ses résultats ?". The last two lines explain Oui and Non, the buttons
    // of MessageBoxes::question().
    return QStringLiteral("%1 est dans la classe %2. Faire passer %1 en %3 avec ses résultats ?\n\n"
                          "Oui : c'est le même enfant, qui change de classe.\n"
                          "Non : c'est un autre enfant.")
        .arg(pupil, fromClass, toClass);
}

QString addInitial(const QString &name)
{
    // Example: "Léa" gives "Ajoute l'initiale du nom, par exemple : Léa M", the Prénom N form.
    return QStringLiteral("Ajoute l'initiale du nom, par exemple : %1 M").arg(name);
}

// --- Default pupil --------------------------------------------------------

QString defaultPupilNotChanged(const QString &file)
{
    // The two default-pupil texts differ only in their final verb, changé or enlevé.
    return QStringLiteral("Le fichier « %1 » est protégé en écriture : l'élève par défaut n'a pas été changé.")
        .arg(file);
}

QString defaultPupilNotRemoved(const QString &file)
{
    return QStringLiteral("Le fichier « %1 » est protégé en écriture : l'élève par défaut n'a pas été enlevé.")
        .arg(file);
}

// --- Exercise ---------------------------------------------------------------

namespace {
// Prefix for the level texts, ending in ": ": level 3 gives "Le niveau 3 ne peut pas commencer :
// ", and the reason that follows starts in lower case.
QString cannotStart(int level)
{
    return QStringLiteral("Le niveau %1 ne peut pas commencer : ").arg(level);
}
QString howToFill()
{
    // Starts with a space, so it can follow a sentence that ends with a period.
    return QStringLiteral(" L'enseignant peut la remplir avec le menu Fichier, « Changer des syllabes ou des mots "
                          "du niveau ».");
}
} // namespace

QString levelListMissing(int level, const QString &file)
{
    // The pieces join as prefix, reason and advice: level 3 and "n3.txt" give "Le niveau 3 ne peut
    // pas commencer : la liste n3.txt est introuvable. L'enseignant peut la remplir...". The file
    // name is not passed through quoted() here.
    return cannotStart(level) + QStringLiteral("la liste %1 est introuvable.").arg(file) + howToFill();
}

QString levelListUnreadable(int level, const QString &file, const QString &reason)
{
    // No howToFill() advice is added here: the reason after the file name ends the text.
    return cannotStart(level) + QStringLiteral("la liste %1 n'a pas pu être lue. %2").arg(file, reason);
}

QString levelListIncomplete(int level, const QString &file, int missing, int lines)
{
    return cannotStart(level)
           + QStringLiteral("la liste %1 est incomplète (%2 lignes sur %3 sont vides ou manquantes).")
                 .arg(file)
                 .arg(missing)
                 .arg(lines)
           + howToFill();
}

QString resultFileIsAList(const QString &file)
{
    // Tells the user that nothing was recorded because the named file holds a list; the name is
    // wrapped in literal guillemets.
    return QStringLiteral("Le résultat n'a pas été enregistré : le fichier « %1 » est une liste de Scriboline, "
                          "pas un fichier de résultats.")
        .arg(file);
}

QString scoreNotRecorded(const QString &detail)
{
    return QStringLiteral("Le score de cette série n'a pas été enregistré. %1").arg(detail);
}

QString levelListNotText(int level, const QString &file, int line, const QString &code)
{
    // arg(line) fills %1, then file and code fill %2 and %3; code is shown exactly as the caller
    // formats it. The text ends with its own advice about correcting the line instead of
    // howToFill().
    return cannotStart(level)
           + QStringLiteral("la ligne %1 de la liste %2 contient un caractère qui n'est pas du texte (code %3), "
                            "que personne ne pourrait taper.")
                 .arg(line)
                 .arg(file, code)
           + QStringLiteral(" L'enseignant peut corriger cette ligne avec le menu Fichier, « Changer des syllabes "
                            "ou des mots du niveau ».");
}

// --- Results ----------------------------------------------------------------

QString printerReadyTitle()
{
    return QStringLiteral("Scriboline");
}

QString printerReady()
{
    return QStringLiteral("L'imprimante est-elle prête ?");
}

QString chooseLevelTitle()
{
    return QStringLiteral("Choix du niveau");
}

QString chooseLevelPrompt()
{
    return QStringLiteral("Tapez le niveau choisi (Ex : 4)");
}

QString noClassNameChosen()
{
    return QStringLiteral("Vous n'avez pas choisi le nom de la classe !");
}

QString noSuchLevel()
{
    return QStringLiteral("Ce niveau n'existe pas !");
}

QString pupilResultsTitle(const QString &pupil)
{
    // Joined with + rather than arg(), so the name is shown exactly, "%1" included: "Léa" gives
    // "Résultats de Léa".
    return QStringLiteral("Résultats de ") + pupil;
}

QString levelResultsTitle(const QString &levelText, const QString &className)
{
    // Example: "4" and "CM1" give "Résultats niveau 4 CM1".
    return QStringLiteral("Résultats niveau ") + levelText + QLatin1Char(' ') + className;
}

QString pdfOffered(const QString &printerError)
{
    // Puts a blank line between the printer's error and the offer to save a PDF.
    return printerError + QStringLiteral("\n\nVous pouvez enregistrer le document dans un fichier PDF.");
}

QString pdfSaveTitle()
{
    return QStringLiteral("Enregistrer le document en PDF");
}

QString pdfFilter()
{
    return QStringLiteral("Documents PDF (*.pdf)");
}

QString confirmDeletePupilResults(const QString &pupil)
{
    return QStringLiteral("Voulez-vous réellement effacer les résultats de ") + pupil + QStringLiteral(" ?");
}

QString confirmDeleteClassResults()
{
    return QStringLiteral("Voulez-vous réellement effacer les résultats de tous les élèves de cette classe ?");
}

QString unreadResultLines(int lines)
{
    // Only 1 takes the singular; 0 and every other count take the plural, so 3 gives "3 lignes du
    // fichier des résultats n'ont pas pu être lues."
    return lines == 1 ? QStringLiteral("1 ligne du fichier des résultats n'a pas pu être lue.")
                      : QStringLiteral("%1 lignes du fichier des résultats n'ont pas pu être lues.").arg(lines);
}

QString deletionTitle()
{
    return QStringLiteral("Suppression des résultats");
}

QString resultsKeptForOtherClasses(const QStringList &pupilsAndClasses)
{
    // The items are joined with commas, so each item should already name the pupil and the
    // classes, as pupilInClasses() writes them.
    return QStringLiteral("Ces résultats n'ont pas été effacés, car le même nom est aussi dans la liste d'une autre "
                          "classe, et ce sont donc aussi les siens : %1.")
        .arg(pupilsAndClasses.join(QStringLiteral(", ")));
}

QString pupilInClasses(const QString &pupil, const QStringList &classes)
{
    // classes must hold at least one name, since constLast() on an empty list is undefined. Every
    // name but the last is joined with commas, and the last follows "et": Léo with CE1, CE2 and
    // CM1 gives "Léo (classe CE1, CE2 et CM1)", while CE1 alone gives "Léo (classe CE1)".
    const QString last = classes.constLast();
    const QString list = classes.size() == 1 ? last
                                             : classes.mid(0, classes.size() - 1).join(QStringLiteral(", "))
                                                   + QStringLiteral(" et ") + last;
    return QStringLiteral("%1 (classe %2)").arg(pupil, list);
}

// --- Class tools (import, rename, remove, export) ----------------------------

QString pupilNoLongerInClass(const QString &pupil, const QString &className)
{
    // The pupil's name is quoted but the class name is not, here and in pupilNameTakenInClass().
    return QStringLiteral("%1 n'est plus dans la liste de la classe %2 : elle a peut-être été changée sur un autre "
                          "ordinateur. Rien n'a été changé.")
        .arg(quoted(pupil), className);
}

QString pupilNameTakenInClass(const QString &name, const QString &className)
{
    return QStringLiteral("Le nom %1 est déjà celui d'un élève de la classe %2 (les majuscules ne comptent pas).")
        .arg(quoted(name), className);
}

QString resultFileTaken(const QString &file)
{
    return QStringLiteral("Le dossier de la classe contient déjà un fichier de résultats %1, peut-être celui d'un "
                          "élève retiré d'une classe : choisissez un autre nom.")
        .arg(quoted(file));
}

QString defaultPupilProtected(const QString &file)
{
    return QStringLiteral("Le fichier %1 est protégé en écriture et nomme cet élève comme élève par défaut : "
                          "rien n'a été changé.")
        .arg(quoted(file));
}

QString newNameUnchanged()
{
    return QStringLiteral("Tapez le nouveau nom de l'élève.");
}

QString okCaption()
{
    // In Qt, the ampersand marks the next letter as the button's keyboard shortcut: Alt+O here,
    // and Alt+A for Annuler.
    return QStringLiteral("&OK");
}

QString cancelCaption()
{
    return QStringLiteral("&Annuler");
}

QString classHasNoPupils(const QString &className)
{
    return QStringLiteral("La classe %1 n'a aucun élève.").arg(className);
}

QString pupilsOfClass(const QString &className)
{
    return QStringLiteral("Élèves de la classe %1 :").arg(className);
}

QString choosePupilInList()
{
    return QStringLiteral("Choisissez un élève dans la liste.");
}

QString pickPupilToolTip()
{
    return QStringLiteral("Cliquez sur le nom de l'élève.");
}

QString pupilNameTooLong()
{
    return QStringLiteral("Ce nom est trop long pour nommer le fichier des résultats de l'élève : raccourcissez-le.");
}

QString reasonNotStorable(const QString &character)
{
    // The reason texts start in lower case and have no final period, so they read well after a
    // colon or dash: "x" gives "le caractère « x » ne peut pas être enregistré".
    return QStringLiteral("le caractère « %1 » ne peut pas être enregistré").arg(character);
}

QString reasonUnsafe()
{
    return QStringLiteral("un signe interdit dans un nom de fichier (/ \\ < > : \" | ? * ou deux points de suite) "
                          "ou un nom réservé");
}

QString reasonProgramFile(const QString &fileName)
{
    return QStringLiteral("%1 est un fichier de Scriboline").arg(quoted(fileName));
}

QString reasonTooLong()
{
    return QStringLiteral("nom trop long");
}

QString renamePupilTitle()
{
    return QStringLiteral("Renommer un élève");
}

QString newNameLabel()
{
    return QStringLiteral("Nouveau nom :");
}

QString newNameToolTip()
{
    return QStringLiteral("Tapez ici le nouveau nom de l'élève choisi dans la liste.");
}

QString pupilRenamed(const QString &oldName, const QString &newName)
{
    // Both names are quoted in one arg() call, so the old name can never fill the new name's
    // marker.
    return QStringLiteral("%1 s'appelle maintenant %2, dans la liste de la classe, dans le nom de son fichier de "
                          "résultats et, s'il y a lieu, comme élève par défaut.")
        .arg(quoted(oldName), quoted(newName));
}

QString resultsLeftToOtherClasses(const QString &resultFile, const QString &oldName, const QStringList &classes,
                                  const QString &newName)
{
    // pupilInClasses() needs at least one class here as well. Example: file "Léo.txt", old name
    // Léo, class CM1 and new name Léo B give "... il est aussi celui de Léo (classe CM1), et reste
    // à cet élève. « Léo B » commence un nouveau fichier de résultats."
    return QStringLiteral("Le fichier de résultats %1 n'a pas été renommé : il est aussi celui de %2, et reste à "
                          "cet élève. %3 commence un nouveau fichier de résultats.")
        .arg(quoted(resultFile), pupilInClasses(oldName, classes), quoted(newName));
}

QString removePupilTitle()
{
    return QStringLiteral("Retirer un élève de la classe");
}

QString confirmRemovePupil(const QString &pupil, const QString &className, const QString &resultFile)
{
    // The blank line separates the question from what happens to the results; the class name is
    // left unquoted.
    return QStringLiteral("Voulez-vous retirer %1 de la classe %2 ?\n\nSes résultats restent dans le dossier de la "
                          "classe (fichier %3) : ils reviendront si ce nom est ajouté à nouveau à une classe.")
        .arg(quoted(pupil), className, quoted(resultFile));
}

QString pupilRemoved(const QString &pupil, const QString &className, const QString &resultFile)
{
    return QStringLiteral("%1 n'est plus dans la classe %2. Ses résultats restent dans le fichier %3.")
        .arg(quoted(pupil), className, quoted(resultFile));
}

QString importTitle()
{
    return QStringLiteral("Importer des élèves");
}

QString importWindowTitle(const QString &className)
{
    return QStringLiteral("Importer des élèves dans la classe %1").arg(className);
}

QString importFilter()
{
    // This is Qt's filter syntax: ";;" separates the choices and spaces separate the patterns
    // inside one choice, so the first choice shows both .csv and .txt files.
    return QStringLiteral("Listes d'élèves (*.csv *.txt);;Tous les fichiers (*)");
}

QString importFileTooBig(const QString &file)
{
    return QStringLiteral("Le fichier %1 est trop grand pour être une liste d'élèves : rien n'a été importé.")
        .arg(quoted(file));
}

QString importNothingFound(const QString &file)
{
    return QStringLiteral("Le fichier %1 ne contient aucun nom d'élève : rien n'a été importé.").arg(quoted(file));
}

QString importFileRead(const QString &file, int names, const QString &encoding)
{
    // Singular or plural is picked twice from names: 1 gives "1 nom lu" and 12 gives "12 noms
    // lus". The inner arg() fills its own "%1 noms" before the outer call runs, so the markers
    // never clash: 12 names in "a.csv" read as UTF-8 give "Fichier « a.csv » : 12 noms lus
    // (UTF-8)."
    return QStringLiteral("Fichier %1 : %2 lu%3 (%4).")
        .arg(quoted(file), names == 1 ? QStringLiteral("1 nom") : QStringLiteral("%1 noms").arg(names),
             names == 1 ? QString() : QStringLiteral("s"), encoding);
}

QString importFormLabel()
{
    return QStringLiteral("Forme des noms :");
}

QString formFirstName()
{
    return QStringLiteral("Prénom");
}

QString formFirstNameInitial()
{
    return QStringLiteral("Prénom N");
}

QString formFullName()
{
    return QStringLiteral("Prénom Nom");
}

QString importListToolTip()
{
    return QStringLiteral("Les noms en noir seront ajoutés ; ceux en gris ne le seront pas, pour la raison "
                          "indiquée.");
}

QString importAlreadyInClass()
{
    // The import reasons are lower-case fragments, made to be read after the dash of
    // importNotAdded().
    return QStringLiteral("déjà dans la classe");
}

QString importInOtherClass(const QString &className)
{
    return QStringLiteral("dans la classe %1").arg(className);
}

QString importTwiceInFile()
{
    return QStringLiteral("deux fois dans le fichier");
}

QString importNotAdded(const QString &name, const QString &reason)
{
    // The name and the reason are split by a dash: "Léa" with importAlreadyInClass() gives "Léa —
    // déjà dans la classe".
    return QStringLiteral("%1 — %2").arg(name, reason);
}

QString importMoveOffer(const QString &name, const QString &reason, const QString &className)
{
    // Example: "Léo", importInOtherClass("CE1") and "CE2" give "Léo — dans la classe CE1 (cochez
    // pour faire passer en CE2)".
    return QStringLiteral("%1 — %2 (cochez pour faire passer en %3)").arg(name, reason, className);
}

QString importMoveToolTip(const QString &className)
{
    return QStringLiteral("Cochez si c'est le même enfant : il passera en %1 avec ses résultats. S'il s'agit d'un "
                          "autre enfant, choisissez une autre forme des noms.")
        .arg(className);
}

QString importSummary(int added, int moved, int notAdded, const QString &className)
{
    // The first sentence is always there, even when added is 0, which takes the plural. The moved
    // and not-added sentences are appended only for counts above 0, each with a leading space.
    // Added 0, moved 2 and notAdded 1 into CE2 give "0 élèves seront ajoutés à la classe CE2. 2
    // élèves passeront d'une autre classe en CE2. 1 nom, en gris, ne sera pas ajouté."
    QString text = added == 1 ? QStringLiteral("1 élève sera ajouté à la classe %1.").arg(className)
                              : QStringLiteral("%1 élèves seront ajoutés à la classe %2.").arg(added).arg(className);
    if (moved > 0) {
        text += moved == 1 ? QStringLiteral(" 1 élève passera d'une autre classe en %1.").arg(className)
                           : QStringLiteral(" %1 élèves passeront d'une autre classe en %2.").arg(moved).arg(className);
    }
    if (notAdded > 0) {
        text += notAdded == 1 ? QStringLiteral(" 1 nom, en gris, ne sera pas ajouté.")
                              : QStringLiteral(" %1 noms, en gris, ne seront pas ajoutés.").arg(notAdded);
    }
    return text;
}

QString pupilsImported(int added, int moved, const QString &className)
{
    // Built like importSummary() but in the past tense and with no not-added sentence; the moved
    // pupils are said to keep their results.
    QString text = added == 1 ? QStringLiteral("1 élève a été ajouté à la classe %1.").arg(className)
                              : QStringLiteral("%1 élèves ont été ajoutés à la classe %2.").arg(added).arg(className);
    if (moved > 0) {
        text += moved == 1
                    ? QStringLiteral(" 1 élève est passé d'une autre classe en %1 avec ses résultats.").arg(className)
                    : QStringLiteral(" %1 élèves sont passés d'une autre classe en %2 avec leurs résultats.")
                          .arg(moved)
                          .arg(className);
    }
    return text;
}

QString exportTitle()
{
    return QStringLiteral("Exporter les résultats de la classe");
}

QString exportFileStem()
{
    return QStringLiteral("Résultats");
}

QString csvFilter()
{
    return QStringLiteral("Tableaux CSV (*.csv)");
}

QString exportNotWritten()
{
    return QStringLiteral("Les résultats n'ont pas été exportés.");
}

QString resultsExported(int results, int pupils, const QString &className, const QString &file)
{
    // Zero results get a text of their own, which ignores pupils and says that the file holds only
    // the header line.
    if (results == 0) {
        return QStringLiteral("La classe %1 n'a encore aucun résultat : le fichier %2 ne contient que la ligne des "
                              "titres.")
            .arg(className, quoted(file));
    }
    // Results and pupils each agree in number on their own, and the verb agrees with results: 1
    // result from 3 pupils of CM1 gives "1 résultat de 3 élèves de la classe CM1 a été exporté
    // dans le fichier « r.csv », ...".
    const QString what = results == 1 ? QStringLiteral("1 résultat") : QStringLiteral("%1 résultats").arg(results);
    const QString who = pupils == 1 ? QStringLiteral("1 élève") : QStringLiteral("%1 élèves").arg(pupils);
    const QString verb = results == 1 ? QStringLiteral("a été exporté") : QStringLiteral("ont été exportés");
    return QStringLiteral("%1 de %2 de la classe %3 %4 dans le fichier %5, que l'on ouvre avec un tableur.")
        .arg(what, who, className, verb, quoted(file));
}

QString exportSkippedLines(int lines)
{
    // Singular only for 1, as in unreadResultLines().
    return lines == 1 ? QStringLiteral("1 ligne des fichiers de résultats n'a pas pu être lue : elle n'est pas dans "
                                       "le tableau.")
                      : QStringLiteral("%1 lignes des fichiers de résultats n'ont pas pu être lues : elles ne sont pas "
                                       "dans le tableau.")
                            .arg(lines);
}

// --- Printer ----------------------------------------------------------------

QString noPrinter()
{
    return QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur.");
}

QString printerUnusable(const QString &printer)
{
    // The printer texts quote the printer's name; printerFailedAtEnd() adds that the document may
    // not have been printed.
    return QStringLiteral("L'imprimante %1 ne peut pas être utilisée.").arg(quoted(printer));
}

QString printNotStarted(const QString &printer)
{
    return QStringLiteral("L'impression n'a pas pu commencer sur l'imprimante %1.").arg(quoted(printer));
}

QString printerFailed(const QString &printer)
{
    return QStringLiteral("L'imprimante %1 a signalé une erreur pendant l'impression.").arg(quoted(printer));
}

QString printerFailedAtEnd(const QString &printer)
{
    return QStringLiteral("L'imprimante %1 a signalé une erreur : le document n'a peut-être pas été imprimé.")
        .arg(quoted(printer));
}

QString pdfNotWritten(const QString &file)
{
    return QStringLiteral("Le fichier PDF %1 n'a pas pu être écrit.").arg(quoted(file));
}

// --- Teacher ----------------------------------------------------------------

QString wrongPassword()
{
    return QStringLiteral("Vous n'avez pas tapé le bon mot de passe !");
}

QString changePasswordTitle()
{
    return QStringLiteral("Changer le mot de passe");
}

QString newPasswordPrompt()
{
    return QStringLiteral("Tapez le nouveau mot de passe :");
}

QString newPasswordAgainPrompt()
{
    return QStringLiteral("Tapez une deuxième fois le nouveau mot de passe :");
}

QString emptyPassword()
{
    return QStringLiteral("Le mot de passe ne peut pas être vide.");
}

QString emptyPasswordNotChanged()
{
    // Built from emptyPassword(), so the sentence the two texts share stays identical;
    // wrongCurrentPassword() does the same with wrongPassword().
    return emptyPassword() + QStringLiteral(" Le mot de passe n'a pas été changé.");
}

QString passwordsDiffer()
{
    return QStringLiteral("Les deux mots de passe tapés ne sont pas les mêmes. Le mot de passe n'a pas été changé.");
}

QString currentPasswordPrompt()
{
    return QStringLiteral("Tapez le mot de passe actuel :");
}

QString wrongCurrentPassword()
{
    return wrongPassword() + QStringLiteral(" Le mot de passe n'a pas été changé.");
}

QString passwordChanged(const QString &folder)
{
    // The folder is quoted, and the text says the password holds for every PC that uses that class
    // folder.
    return QStringLiteral("Le mot de passe a été changé. Il vaut pour tous les ordinateurs qui utilisent le dossier "
                          "de classe %1. Il faudra taper le nouveau mot de passe pour les commandes de "
                          "l'enseignant.")
        .arg(quoted(folder));
}

QString passwordNotSaved(const QString &error)
{
    // error comes first and should end with a period, since this text adds its own sentence after
    // a space.
    return error + QStringLiteral(" Le nouveau mot de passe n'a pas été enregistré : l'ancien reste valable.");
}

QString passwordFixedBySystem(const QString &systemFile)
{
    return QStringLiteral("Sur cet ordinateur, le mot de passe est fixé par l'administrateur dans le fichier %1 : "
                          "il ne peut pas être changé depuis Scriboline.")
        .arg(quoted(systemFile));
}

QString editorBoxEmpty()
{
    return QStringLiteral("Au moins une case est vide ! Veuillez compléter avant d'enregistrer.");
}

QString editorCharacterNotStorable(const QString &character, const QString &item)
{
    // One arg() fills the character and the item together, so an item that holds "%1" keeps it as
    // typed.
    return QStringLiteral("Le caractère « %1 » de « %2 » ne peut pas être enregistré dans les listes de "
                          "Scriboline. Remplacez-le par une lettre du clavier français, puis enregistrez à nouveau.")
        .arg(character, item);
}

QString itemHasLineBreak(const QString &item)
{
    return QStringLiteral("« %1 » contient un retour à la ligne : chaque case doit tenir sur une seule ligne.")
        .arg(item);
}

QString itemTooLong(int line, int maxLength)
{
    // Chained arg(): line fills %1, then maxLength fills %2.
    return QStringLiteral("La ligne %1 de la liste est trop longue : une case tient au plus %2 caractères. Rien n'a "
                          "été enregistré.")
        .arg(line)
        .arg(maxLength);
}

QString listChangedElsewhere()
{
    return QStringLiteral("La liste a été modifiée sur un autre ordinateur depuis l'ouverture de cette page. "
                          "Remplacer quand même ?");
}

// --- Command line -----------------------------------------------------------

QString programHelp()
{
    // The help lists options and exit codes as text only, so it has to be kept in step with the
    // command-line handling. Like the other texts of this section except aboutVersion(), it ends
    // with a newline, so it prints as whole lines.
    return QStringLiteral("Usage : scriboline [options] [DOSSIER]\n"
                          "Ouvre Scriboline, le logiciel pour apprendre à copier vite et sans faute,\n"
                          "dans le dossier de classe DOSSIER. Sans DOSSIER, le dossier de classe est\n"
                          "celui que nomme la variable SCRIBOLINE_DIR, sinon ~/Scriboline ; il est créé\n"
                          "au besoin et reçoit les listes de mots fournies s'il n'en a aucune.\n"
                          "\n"
                          "Options :\n"
                          "  -h, --help       affiche cette aide et s'arrête\n"
                          "  -v, --version    affiche le numéro de version et s'arrête\n"
                          "  -platform NOM    choisit le système de fenêtres de Qt (xcb, wayland...)\n"
                          "\n"
                          "Il faut une session graphique : sans affichage, Scriboline le dit et s'arrête\n"
                          "(code de sortie 1). Une option inconnue donne le code de sortie 2.\n");
}

QString programVersion(const QString &command, const QString &version)
{
    // The command and the version are joined by a space and followed by a newline.
    return QStringLiteral("%1 %2\n").arg(command, version);
}

QString unknownOption(const QString &command, const QString &option)
{
    // %1 appears twice and takes command both times, and the option is quoted: "cmd" and "-x" give
    // "cmd : option inconnue « -x ». Pour l'aide : cmd --help".
    return QStringLiteral("%1 : option inconnue %2. Pour l'aide : %1 --help\n").arg(command, quoted(option));
}

QString tooManyArguments(const QString &command)
{
    return QStringLiteral("%1 : un seul dossier de classe peut être donné. Pour l'aide : %1 --help\n").arg(command);
}

QString classFolderNotFound(const QString &command, const QString &folder)
{
    return QStringLiteral("%1 : dossier de classe introuvable : %2\n").arg(command, folder);
}

QString needsGraphicalSession(const QString &command)
{
    return QStringLiteral("%1 : aucun affichage graphique n'est disponible ; Scriboline s'ouvre dans une session "
                          "graphique (variable DISPLAY ou WAYLAND_DISPLAY).\n")
        .arg(command);
}

QString aboutVersion(const QString &version)
{
    // Has no trailing newline, unlike the command-line texts above.
    return QStringLiteral("Version %1").arg(version);
}

// --- Class folder -----------------------------------------------------------

QString folderStorageTitle()
{
    return QStringLiteral("Dossier de classe partagé");
}

QString folderOnSmbnetfs()
{
    // folderstorage::warning() returns this text for smbnetfs mounts. The blank line separates the
    // advice for one user from the advice for a whole class.
    return QStringLiteral("Le dossier de classe se trouve sur un partage réseau monté avec smbnetfs. "
                          "Avec ce montage, après une erreur du réseau, le partage refuse tout pendant quelques "
                          "secondes : un enregistrement peut alors échouer. Si un message d'erreur apparaît, "
                          "attendez un instant, puis recommencez.\n\n"
                          "Pour toute une classe, demandez à la personne qui s'occupe des ordinateurs de l'école "
                          "de monter le partage d'une autre façon.");
}

// --- Parts of the program loaded on first use --------------------------------

namespace {
// The feature that cannot work, the file to blame, and what still works.
QString partMissing(const QString &feature, const QString &file, const QString &meanwhile)
{
    // The space after the reinstall sentence joins it to meanwhile: printingPartMissing("f") gives
    // "Impossible d'imprimer ou d'enregistrer en PDF : une partie de ... manque ou est abîmée
    // (f).", a blank line, then "Il faut réinstaller ... Tout le reste fonctionne normalement."
    return feature
           + QStringLiteral(
                 " : une partie de Scriboline manque ou est abîmée (%1).\n\nIl faut réinstaller Scriboline. ")
                 .arg(file)
           + meanwhile;
}
} // namespace

QString printingPartMissing(const QString &file)
{
    return partMissing(QStringLiteral("Impossible d'imprimer ou d'enregistrer en PDF"), file,
                       QStringLiteral("Tout le reste fonctionne normalement."));
}

QString soundPartMissing(const QString &file)
{
    return partMissing(QStringLiteral("Les sons ne peuvent pas être joués"), file,
                       QStringLiteral("Les exercices fonctionnent sans le son."));
}

QString chartPartMissing(const QString &file)
{
    return partMissing(QStringLiteral("Le graphique des progrès ne peut pas être affiché"), file,
                       QStringLiteral("Le tableau des résultats reste affiché."));
}

QString passwordPartMissing(const QString &file)
{
    return partMissing(QStringLiteral("Le mot de passe ne peut être ni vérifié ni changé"), file,
                       QStringLiteral("Tout le reste fonctionne normalement."));
}

QString passwordNotChanged()
{
    return QStringLiteral("Le mot de passe n'a pas été changé. L'ancien mot de passe reste valable.");
}

// --- Word-list checker ------------------------------------------------------

QString checkerUsage(const QString &firstList, const QString &lastList)
{
    // firstList and lastList name the range of lists that is checked; the usage ends with a
    // newline, so checkerHelp() can append to it.
    return QStringLiteral("Usage : scriboline-check-lists DOSSIER\nVérifie les listes %1 à %2 du dossier.\n")
        .arg(firstList, lastList);
}

QString checkerHelp(const QString &firstList, const QString &lastList)
{
    // Starts with the usage text, so the help and the usage always agree on their first lines.
    return checkerUsage(firstList, lastList)
           + QStringLiteral("Dit, ligne par ligne, ce qui ne va pas : fichier absent, nombre de lignes, mot qui ne\n"
                            "convient pas à son niveau, orthographe inconnue du dictionnaire français (hunspell).\n"
                            "Un fichier noms-propres-autorises.txt du dossier donne les noms propres acceptés.\n"
                            "\n"
                            "Options :\n"
                            "  -h, --help       affiche cette aide et s'arrête\n"
                            "  -v, --version    affiche le numéro de version et s'arrête\n"
                            "\n"
                            "Code de sortie : 0 quand les listes sont correctes, 1 sinon ou quand le dossier\n"
                            "manque, 2 pour une option inconnue.\n");
}

QString checkerFolderNotFound(const QString &folder)
{
    return QStringLiteral("Dossier introuvable : %1\n").arg(folder);
}

QString checkerNoDictionary()
{
    return QStringLiteral("hunspell ou son dictionnaire français (paquets hunspell et hunspell-fr) est introuvable : "
                          "l'orthographe et les accords ne sont pas vérifiés.\n");
}

QString checkerListMissing(const QString &file)
{
    return QStringLiteral("%1 : fichier absent ou illisible\n").arg(file);
}

QString checkerAllListsCorrect(int lists)
{
    // numberInWords() spells counts up to 20: 12 lists give "Les douze listes sont correctes." and
    // 25 give "Les 25 listes sont correctes."
    return QStringLiteral("Les %1 listes sont correctes.\n").arg(numberInWords(lists));
}

QString checkerProblems(int problems)
{
    // The "(s)" forms cover one problem and many without a branch.
    return QStringLiteral("%1 problème(s) trouvé(s).\n").arg(problems);
}

QString checkerSharedPupil(const QString &pupil, const QStringList &classes, const QString &resultFile)
{
    // classes needs at least one entry, since takeLast() on an empty list is undefined; the last
    // class is taken out so that it can follow "et". CE1 and CE2 give "... est dans les listes des
    // classes « CE1 » et « CE2 » ...".
    QStringList quotedClasses;
    for (const QString &c : classes)
        quotedClasses << quoted(c);
    const QString last = quotedClasses.takeLast();
    return QStringLiteral("Attention : %1 est dans les listes des classes %2 et %3 ; ces élèves ont un seul fichier "
                          "de résultats, %4. S'il s'agit d'enfants différents, renommez-en un (menu Elèves, "
                          "« Renommer un élève… »).\n")
        .arg(quoted(pupil), quotedClasses.join(QStringLiteral(", ")), last, quoted(resultFile));
}

QString findingLine(const QString &file, int line, const QString &item, const QString &rule)
{
    // The chained arg() calls fill file and line, then item and rule together. The finding
    // fragments below start in lower case so they can follow the colon: "n1.txt", 4, "chat" and
    // findingDuplicate(2) give "n1.txt, ligne 4, « chat » : doublon de la ligne 2".
    return QStringLiteral("%1, ligne %2, « %3 » : %4").arg(file).arg(line).arg(item, rule);
}

QString findingDuplicate(int firstLine)
{
    return QStringLiteral("doublon de la ligne %1").arg(firstLine);
}

QString findingNotInDictionary(const QString &word)
{
    return QStringLiteral("« %1 » n'est pas dans le dictionnaire français").arg(word);
}

QString findingTooWide(const QString &box, int width, int room)
{
    // box is shown as given, and width and room are counts of pixels: 130 and 120 give "... : 130
    // pixels pour 120 au plus".
    return QStringLiteral("trop longue pour %1 : %2 pixels pour %3 au plus").arg(box).arg(width).arg(room);
}

QString findingEmptyLine()
{
    return QStringLiteral("ligne vide");
}

QString findingEdgeBlank()
{
    return QStringLiteral("espace au début ou à la fin : l'élève devrait le taper");
}

QString findingDoubleBlank()
{
    return QStringLiteral("deux espaces de suite");
}

QString findingOnlyBlanks()
{
    return QStringLiteral("ligne faite seulement d'espaces");
}

QString findingSyllable(int letters)
{
    return QStringLiteral("une syllabe de %1 lettres minuscules est attendue").arg(letters);
}

QString findingNoVowel()
{
    return QStringLiteral("pas de voyelle : ce n'est pas une syllabe qui se lit");
}

QString findingPlainWord(int minLetters, int maxLetters)
{
    // maxLetters 0 means there is no upper bound, and minLetters - 1 is printed after "plus de". A
    // range one wide uses "ou" and a wider one uses "à": min 5 and max 0 give "de plus de 4", 3
    // and 4 give "de 3 ou 4", and 2 and 5 give "de 2 à 5".
    const QString count = maxLetters == 0                ? QStringLiteral("de plus de %1").arg(minLetters - 1)
                          : maxLetters == minLetters + 1 ? QStringLiteral("de %1 ou %2").arg(minLetters).arg(maxLetters)
                                                         : QStringLiteral("de %1 à %2").arg(minLetters).arg(maxLetters);
    return QStringLiteral("un mot %1 lettres minuscules, sans accent, est attendu").arg(count);
}

QString findingOneLowercaseWord()
{
    return QStringLiteral("un seul mot en lettres minuscules est attendu");
}

QString findingBelongsToLevel(int level)
{
    return QStringLiteral("lettre à accent circonflexe ou tréma : ce mot va au niveau %1").arg(level);
}

QString findingNeedsOneOf(const QString &letters)
{
    return QStringLiteral("il faut au moins une des lettres %1").arg(letters);
}

QString findingProperNameCapital()
{
    return QStringLiteral("un nom propre commence par une majuscule");
}

QString findingProperNameLetters()
{
    return QStringLiteral("un nom propre ne contient que des lettres, des traits d'union, des espaces ou des "
                          "apostrophes");
}

QString findingSentenceCapital()
{
    return QStringLiteral("une phrase commence par une majuscule");
}

QString findingSentenceFullStop()
{
    return QStringLiteral("une phrase finit par un point, collé au dernier mot");
}

QString findingNounGroupWords(int minWords, int maxWords)
{
    // Equal bounds print one number: 3 and 3 give "trois", while 2 and 3 give "deux ou trois",
    // hence "un groupe nominal de deux ou trois mots est attendu". numberInWords() falls back to
    // digits above 20.
    const QString count = minWords == maxWords
                              ? numberInWords(minWords)
                              : QStringLiteral("%1 ou %2").arg(numberInWords(minWords), numberInWords(maxWords));
    return QStringLiteral("un groupe nominal de %1 mots est attendu").arg(count);
}

QString findingNoDeterminer()
{
    return QStringLiteral("le groupe commence par un déterminant (le, la, un, une, les, des, mon…)");
}

QString findingNotBeforeVowel(const QString &determiner)
{
    return QStringLiteral("« %1 » ne se met pas devant une voyelle").arg(determiner);
}

QString findingOnlyBeforeVowel(const QString &determiner)
{
    return QStringLiteral("« %1 » ne se met que devant une voyelle ou un h").arg(determiner);
}

QString findingNoAgreement(const QString &word, const QString &determiner)
{
    return QStringLiteral("« %1 » ne s'accorde pas avec « %2 »").arg(word, determiner);
}

QString findingLoneCr()
{
    return QStringLiteral("CR seul au milieu de la ligne (une fin de ligne doit être CR LF)");
}

QString findingControlByte(const QString &hex)
{
    // hex is shown exactly as the caller formats it, as in findingUndefinedByte().
    return QStringLiteral("octet de contrôle %1 : ce n'est pas du texte").arg(hex);
}

QString findingUtf8Character(const QString &character)
{
    return QStringLiteral("caractère « %1 » écrit en UTF-8 : le fichier doit être en Windows-1252").arg(character);
}

QString findingUndefinedByte(const QString &hex)
{
    return QStringLiteral("octet %1 qui n'existe pas en Windows-1252").arg(hex);
}

QString findingBom()
{
    return QStringLiteral("marque d'ordre des octets (BOM) UTF-8 au début du fichier");
}

QString findingUtf8File(bool withBom)
{
    // withBom adds a parenthetical after "UTF-8"; false leaves the sentence unchanged.
    return QStringLiteral("le fichier est enregistré en UTF-8%1 : Scriboline le lit, et l'enregistrera en "
                          "Windows-1252 à la prochaine modification dans l'éditeur")
        .arg(withBom ? QStringLiteral(" (avec marque d'ordre des octets, BOM)") : QString());
}

QString findingNoFinalCrLf()
{
    return QStringLiteral("la dernière ligne ne se termine pas par CR LF");
}

QString findingLfOnly()
{
    return QStringLiteral("fin de ligne LF seule au lieu de CR LF");
}

QString findingLineCount(int lines, int expected)
{
    // Example: 18 and 20 give "18 lignes au lieu de 20".
    return QStringLiteral("%1 lignes au lieu de %2").arg(lines).arg(expected);
}

} // namespace messages
