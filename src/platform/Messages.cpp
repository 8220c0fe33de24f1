#include "Messages.h"

#include <array>

namespace messages {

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
    return QStringLiteral("« %1 »").arg(name);
}

// --- Files -------------------------------------------------------------

QString cannotRead(const QString &file, const QString &reason)
{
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

// --- Class and pupil lists ----------------------------------------------

QString listBusy(const QString &list)
{
    return QStringLiteral("La liste %1 est en cours d'enregistrement sur un autre ordinateur. "
                          "Attendez un moment, puis recommencez.")
        .arg(quoted(list));
}

QString listFolderWriteProtected(const QString &list)
{
    return QStringLiteral("Impossible de modifier la liste %1 : le dossier est protégé en écriture.").arg(quoted(list));
}

QString listLockNotCreated(const QString &list)
{
    return QStringLiteral("Impossible de modifier la liste %1 : le fichier de verrouillage n'a pas pu être créé.")
        .arg(quoted(list));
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

// --- Default pupil --------------------------------------------------------

QString defaultPupilNotChanged(const QString &file)
{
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
QString cannotStart(int level)
{
    return QStringLiteral("Le niveau %1 ne peut pas commencer : ").arg(level);
}
QString howToFill()
{
    return QStringLiteral(" L'enseignant peut la remplir avec le menu Fichier, « Changer des syllabes ou des mots "
                          "du niveau ».");
}
} // namespace

QString levelListMissing(int level, const QString &file)
{
    return cannotStart(level) + QStringLiteral("la liste %1 est introuvable.").arg(file) + howToFill();
}

QString levelListUnreadable(int level, const QString &file, const QString &reason)
{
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
    return QStringLiteral("Le résultat n'a pas été enregistré : le fichier « %1 » est une liste de Scriboline, "
                          "pas un fichier de résultats.")
        .arg(file);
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
    return QStringLiteral("Résultats de ") + pupil;
}

QString levelResultsTitle(const QString &levelText, const QString &className)
{
    return QStringLiteral("Résultats niveau ") + levelText + QLatin1Char(' ') + className;
}

QString pdfOffered(const QString &printerError)
{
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
    return lines == 1 ? QStringLiteral("1 ligne du fichier des résultats n'a pas pu être lue.")
                      : QStringLiteral("%1 lignes du fichier des résultats n'ont pas pu être lues.").arg(lines);
}

// --- Printer ----------------------------------------------------------------

QString noPrinter()
{
    return QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur.");
}

QString printerUnusable(const QString &printer)
{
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
    return emptyPassword() + QStringLiteral(" Le mot de passe n'a pas été changé.");
}

QString passwordsDiffer()
{
    return QStringLiteral("Les deux mots de passe tapés ne sont pas les mêmes. Le mot de passe n'a pas été changé.");
}

QString passwordChanged()
{
    return QStringLiteral("Le mot de passe a été changé. Il faudra taper le nouveau mot de passe pour les "
                          "commandes de l'enseignant.");
}

QString passwordNotSaved(const QString &settingsFile)
{
    return QStringLiteral("Le nouveau mot de passe n'a pas pu être enregistré dans les réglages de Scriboline "
                          "(%1). L'ancien mot de passe reste valable.")
        .arg(settingsFile);
}

QString editorBoxEmpty()
{
    return QStringLiteral("Au moins une case est vide ! Veuillez compléter avant d'enregistrer.");
}

QString editorCharacterNotStorable(const QString &character, const QString &item)
{
    return QStringLiteral("Le caractère « %1 » de « %2 » ne peut pas être enregistré dans les listes de "
                          "Scriboline. Remplacez-le par une lettre du clavier français, puis enregistrez à nouveau.")
        .arg(character, item);
}

QString itemHasLineBreak(const QString &item)
{
    return QStringLiteral("« %1 » contient un retour à la ligne : chaque case doit tenir sur une seule ligne.")
        .arg(item);
}

// --- Parts of the program loaded on first use --------------------------------

namespace {
// The feature that cannot work, the file to blame, and what still works.
QString partMissing(const QString &feature, const QString &file, const QString &meanwhile)
{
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
    return QStringLiteral("Usage : scriboline-check-lists DOSSIER\nVérifie les listes %1 à %2 du dossier.\n")
        .arg(firstList, lastList);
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
    return QStringLiteral("Les %1 listes sont correctes.\n").arg(numberInWords(lists));
}

QString checkerProblems(int problems)
{
    return QStringLiteral("%1 problème(s) trouvé(s).\n").arg(problems);
}

QString findingLine(const QString &file, int line, const QString &item, const QString &rule)
{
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
    return QStringLiteral("%1 lignes au lieu de %2").arg(lines).arg(expected);
}

} // namespace messages
