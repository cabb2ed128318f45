/*
 * Checks a question on a text, turns it into a record whose fields each end in "£", joins the
 * records into the exercise's line, then names and fills the text file. Nothing is kept between
 * calls: a check returns an empty string when it accepts and a French message otherwise.
 * Positions, the file's name and its contents all refer to the laid-out text, while
 * RefusQuestionQST looks at the text of the box as it is.
 */
#include "reglesquestions.h"

#include "editeur.h"

#include "platform/files.h"

#include <algorithm>

namespace revision {

namespace {

QString n(int v) { return platform::numberText(v); }

// Accented letters are left out: «Été» keeps just «t».
bool estLettre(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

QString lettres(QStringView texte) {
  QString l;
  for (const QChar c : texte)
    if (estLettre(c))
      l += c;
  return l;
}

} // namespace

// The start is clamped first because the room left for the length depends on it. Each "\r" before
// the start is then subtracted, as a break counts two in the box and one in the laid-out text: in
// "ab\r\ncd", start 4 becomes 4 - 1 = 3.
SélectionTexte SélectionAplatieQST(const QString& texte, int début, int longueur) {
  début = std::clamp(début, 0, int(texte.size()));
  longueur = std::clamp(longueur, 0, int(texte.size()) - début);
  const int retours = int(QStringView(texte).left(début).count(u'\r'));
  return {AplatitTexte(texte.mid(début, longueur)), début - retours};
}

QString RefusQuestionQST(const QuestionQST& q, const QString& texte) {
  if (AplatitTexte(q.question.trimmed()).isEmpty())
    return QString::fromUtf8("Aucune question n'est écrite.");
  if (texte.trimmed().isEmpty())
    return QString::fromUtf8("Il faut écrire un texte dans la première fenêtre jaune.");
  switch (q.type) {
  case 1:
    if (q.réponse.isEmpty())
      return QString::fromUtf8("Aucune réponse n'a été sélectionnée dans le texte.");
    break;
  case 2:
    if (q.tolérance == 0)
      return QString::fromUtf8("Choisissez un type de réponse.");
    // Tolerances 1 to 3 need a written answer, 4 needs a list. The "?" test comes last, so an
    // empty answer at tolerance 3 is reported as missing rather than as lacking a "?".
    if (q.tolérance < 4 && q.réponse.isEmpty())
      return QString::fromUtf8("Aucune réponse n'est prévue.");
    if (q.tolérance == 4 && q.liste.isEmpty())
      return QString::fromUtf8("Aucune réponse n'apparaît dans la liste blanche.");
    if (q.tolérance == 3 && !q.réponse.contains(u'?'))
      return QString::fromUtf8("Aucune imprécision n'est prévue dans la réponse.\n\nExemple d'imprécision : dans "
                               "<?aris>, le <?> peut être n'importe quelle lettre.");
    break;
  case 3:
  case 4:
    if (q.réponse.isEmpty())
      return QString::fromUtf8("Aucune réponse n'a été choisie dans le QCM.");
    if (q.liste.size() < 2)
      return QString::fromUtf8("Le QCM doit avoir au moins 2 éléments.");
    break;
  default:
    // No answer form chosen yet: the button stays off until one is.
    return QString::fromUtf8("Choisissez le type de réponse voulu.");
  }
  return {};
}

QString RefusSélectionQST(const QuestionQST& q, const QString& texteAplati) {
  // When the text now ends too early, mid returns fewer characters than the answer has, so a
  // shortened text is refused like an altered one.
  if (q.type != 1 || texteAplati.mid(q.position, q.réponse.size()) == q.réponse)
    return {};
  return QString::fromUtf8("Le texte a changé depuis votre sélection.\n\nSélectionnez de nouveau la réponse dans "
                           "le texte.");
}

QString RefusLongueurQST(const QString& texteAplati) {
  if (texteAplati.size() >= kLongueurMinQST)
    return {};
  return QString::fromUtf8("Votre texte est vraiment trop court.\n\nRallongez-le.");
}

// A list is preceded by its length, so that its end can be found: question Q of type 3 with
// choices a and b and answer a gives "Q£3£2£a£b£a£". Type 4 stores just its answer, because
// LigneQST writes the shared list once, after all the records.
QString EnregistrementQST(const QuestionQST& q) {
  QStringList champs{q.question, n(q.type)};
  switch (q.type) {
  case 1: champs << q.réponse << n(q.position); break;
  case 2:
    champs << n(q.tolérance);
    if (q.tolérance == 4)
      champs << n(int(q.liste.size())) << q.liste;
    else
      champs << q.réponse;
    break;
  case 3: champs << n(int(q.liste.size())) << q.liste << q.réponse; break;
  default: champs << q.réponse; break;
  }
  QString r;
  for (const QString& c : champs)
    r += c + kLivre;
  return AplatitTexte(r);
}

QString RefusCorrectionQST(const QString& avant, const QString& après) {
  // The closing "£" matters as much as the number of signs: LigneQST joins the records with
  // nothing between them, so without it the last field would run into the next record.
  if (avant.count(kLivre) == après.count(kLivre) && après.endsWith(kLivre))
    return {};
  return QString::fromUtf8("Votre correction a changé les signes £ qui séparent les éléments.\n\nLa question "
                           "garde sa forme d'avant : corrigez sans toucher aux signes £.");
}

QString LigneQST(const QString& nomTexte, const QStringList& enregistrements,
                 const std::optional<QStringList>& vrac) {
  QString l = QStringLiteral(" 17") + kLivre + QStringLiteral("Questions sur un texte") + kLivre + nomTexte + kLivre +
              n(int(enregistrements.size())) + kLivre + enregistrements.join(QString());
  if (vrac) {
    l += n(int(vrac->size())) + kLivre;
    for (const QString& e : *vrac)
      l += e + kLivre;
  }
  return RemplaceRetours(l);
}

// The prefix grows by one character a turn: "Le chat dort" tries "Lechatdo", then "Lechatdor" if
// that is taken. `essayé` spares a second search when the added character is no letter. The loop
// gives up past 40 letters or once the whole text has been tried.
QString NomTexteQST(const QString& texteAplati, const QStringList& pris) {
  const auto libre = [&pris](const QString& nom) {
    for (const QString& p : pris)
      if (p.compare(nom, Qt::CaseInsensitive) == 0)
        return false;
    return true;
  };
  QString essayé;
  for (qsizetype k = 10;; ++k) {
    const QString nom = lettres(QStringView(texteAplati).left(k));
    if (nom.size() > kLongueurMaxNomQST)
      return {};
    if (!nom.isEmpty() && nom != essayé && libre(nom))
      return nom;
    essayé = nom;
    if (k >= texteAplati.size())
      return {};
  }
}

QString RefusNomQST(const QString& texteAplati) {
  if (lettres(texteAplati).isEmpty())
    return QString::fromUtf8("Le texte ne contient aucune lettre de a à z : le nom de son fichier ne peut pas être "
                             "formé.\n\nCommencez le texte par quelques mots.");
  return QString::fromUtf8("Les premières lettres de ce texte ont déjà servi à nommer les fichiers d'autres "
                           "exercices.\n\nModifiez le début du texte pour que son fichier puisse être nommé.");
}

void CréeFichierTexteQST(const QString& chemin) { platform::appendToFile(chemin, {}); }

void AjouteTexteQST(const QString& chemin, int numéro, const QString& texteAplati) {
  // Declared before the file, the lock is released after it, even when a write throws.
  platform::FileLock verrou(chemin, true);
  platform::TextFile f(chemin, platform::TextFile::Mode::Append);
  f.printLine(QStringLiteral("$QUESTION") + QString::number(numéro) + QStringLiteral("$"));
  f.printLine(texteAplati);
  f.close();
}

} // namespace revision
