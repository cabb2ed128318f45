/*
 * Turns values and typed answers into text and verdicts, with no state of its own.
 * texteAttenduConvOp writes the expected answer with a comma, the form that diagnosticConvOp
 * compares with the pupil's text, while lectureConvOp gives the typed value as a number.
 * messageConvOp is a plain lookup from a message number to everything its box needs.
 */
#include "messagesconvop.h"

#include "platform/files.h"

namespace daribolt {
namespace {

// Works on its own copy of the text, so the caller's string keeps its commas.
QString sansVirgules(QString t) { return t.remove(u','); }

} // namespace

// Outer spaces are trimmed because diagnosticConvOp compares character by character, and a stray
// one would count as a copying error.
QString texteAttenduConvOp(double valeur, int chiffres) {
  return platform::numberText(valeur, chiffres).trimmed().replace(u'.', u',');
}

std::optional<double> lectureConvOp(const QString& texte) {
  QString t = texte.trimmed();
  t.replace(u',', u'.');
  bool chiffre = false, point = false;
  for (const QChar c : t) {
    if (c >= u'0' && c <= u'9')
      chiffre = true;
    else if (c == u'.' && !point)
      point = true;
    else
      return std::nullopt;
  }
  if (!chiffre)
    return std::nullopt;
  return t.toDouble();
}

// Supposes the answer is already known to be wrong, and looks only for the reason. With "2,94"
// expected, "2,49" has the wrong digits, "294" lacks the comma and "29,4" has it misplaced.
QString diagnosticConvOp(const QString& tapé, const QString& attendu) {
  if (sansVirgules(tapé) != sansVirgules(attendu))
    return QStringLiteral("Tu as fait une erreur en recopiant les chiffres.");
  // Adding 1 turns the -1 of a missing comma into 0, so 0 means no comma and other values are
  // positions counted from 1. For "2,94" against "29,4", p is 2 and q is 3.
  const qsizetype p = attendu.indexOf(u',') + 1, q = tapé.indexOf(u',') + 1;
  if (q == 0 && p != 0)
    return QStringLiteral("Tu as oublié la virgule.");
  if (q != 0 && p == 0)
    return QStringLiteral("Il ne faut pas de virgule.");
  if (q != p)
    return QStringLiteral("La virgule est mal placée.");
  return QStringLiteral("Tu n'as pas bien recopié les chiffres.");
}

// Each entry follows the field order of MessageConvOp, so a value added or moved shifts the
// meaning of those after it. The last field is left out except in message 1, the only one that
// offers a "no".
MessageConvOp messageConvOp(int16_t numéro, const QString& unitéN1, const QString& unitéN2) {
  using A = AncreConvOp;
  const QString ok = QStringLiteral("O K"), fermer = QStringLiteral("FERMER");
  const QString rienÉcrit =
      QStringLiteral("\n\nTu n'as rien écrit.\n\nN'appuie donc pas sur la touche ENTREE.");
  const QString exact = QStringLiteral("\n\nCette réponse est correcte.\n\nClique sur < OK > pour passer à la suite.");
  const QString mauvaiseCase = QStringLiteral("\n\nLe chiffre de l'unité n'est pas dans cette case.\n\nL'unité est : ");
  switch (numéro) {
  // Message 1 alone stands at the bottom of the screen and carries action 1.
  case 1:
    return {QStringLiteral("Arrêter"), 10, 9, A::BasÉcran, QStringLiteral("\n\nEs-tu sûr(e) de vouloir arrêter?"),
            15, 9, QStringLiteral("O U I"), 1, true};
  case 2:
    return {QStringLiteral("Attention"), 13, 14, A::PlaceChiffres, QStringLiteral("\n\nNe clique pas sur la virgule."),
            15, 9, ok, 2};
  case 3:
    return {QStringLiteral("Erreur de chiffre"), 12, 14, A::PlaceChiffres,
            QStringLiteral("\n\nTu n'as pas cliqué sur le chiffre de l'unité.\n\n"
                           "Si tu as oublié comment on le reconnaît, clique sur l'aide."),
            15, 9, ok, 2};
  case 4:
    return {QStringLiteral("Réponse attendue"), 13, 14, A::PlaceChiffres,
            QStringLiteral("\n\nInutile de cliquer sur cette case.\n\n"
                           "Tu dois écrire la réponse dans la fenêtre verte qui est vide."),
            15, 9, ok, 3};
  case 5:
    return {QStringLiteral("Attention"), 13, 14, A::PlaceChiffres,
            QStringLiteral("\n\nClique dans le tableau de gauche.\n\n"
                           "Tu dois placer le chiffre de l'unité dans la bonne case."),
            15, 9, ok, 2};
  case 6:
    // The unit name completes the sentence; message 9 does the same with the second unit. The
    // other messages ignore both names.
    return {QStringLiteral("Erreur de case"), 12, 14, A::PlaceChiffres, mauvaiseCase + unitéN1 + u'.', 11, 9, ok, 2};
  case 7:
    return {QStringLiteral("Ligne déjà remplie"), 13, 14, A::PlaceChiffres,
            QStringLiteral("\n\nNe clique pas dans la première rangée : elle est déjà remplie."), 14, 9, ok, 2};
  case 8:
    return {QStringLiteral("Erreur de ligne"), 13, 14, A::PlaceChiffres,
            QStringLiteral("\n\nNe clique pas dans cette rangée."), 15, 9, ok, 2};
  case 9:
    return {QStringLiteral("Erreur de case"), 12, 14, A::PlaceChiffres, mauvaiseCase + unitéN2 + u'.', 11, 9, ok, 2};
  case 10:
    return {QStringLiteral("Réponse vide"), 13, 0, A::PlaceChiffres, rienÉcrit, 11, 9, ok, 2};
  case 11:
    // Messages 11, 14 and 16 share one text, but their actions 4, 6 and 7 lead on to different
    // items.
    return {QStringLiteral("EXACT"), 10, 0, A::PlaceChiffres, exact, 12, 14, ok, 4};
  case 12:
    return {QStringLiteral("Réponse vide"), 13, 0, A::ConvEtOp, rienÉcrit, 11, 9, ok, 2};
  case 14:
    return {QStringLiteral("EXACT"), 14, 9, A::ConvEtOp, exact, 12, 14, ok, 6};
  case 15:
    return {QStringLiteral("Réponse vide"), 13, 0, A::EcrireRép, rienÉcrit, 11, 9, ok, 2};
  case 16:
    return {QStringLiteral("EXACT"), 14, 9, A::EcrireRép, exact, 12, 14, ok, 7};
  case 17:
    return {QStringLiteral("ATTENTION"), 12, 14, A::Question,
            QStringLiteral("\n\nNe presse pas la touche ENTREE pour rien!"), 12, 14, fermer, 2};
  case 18:
    return {QStringLiteral("ERREUR D'OPERATION"), 12, 14, A::Question,
            QStringLiteral("\n\nC'est une soustraction qu'il faut faire\net non une addition."), 11, 9, fermer, 2};
  case 19:
    return {QStringLiteral("ERREUR D'OPERATION"), 12, 14, A::Question,
            QStringLiteral("\n\nC'est une addition qu'il faut faire\net non une soustraction."), 11, 9, fermer, 2};
  // Also catches 13 and any number outside the list, which therefore show the text of message 20.
  default:   // 20
    return {QStringLiteral("MAUVAIS CHOIX"), 12, 14, A::Question,
            QStringLiteral("\n\nLe nombre que tu as écrit n'a pas besoin d'être converti.\nConvertis l'autre nombre."), 15,
            9, fermer, 2};
  }
}

} // namespace daribolt
