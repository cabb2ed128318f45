#include "selectionner.h"

namespace revision {

QString RefusSE(const QString& consigne, const QString& texte, const QList<MotChoisi>& réponses) {
  if (consigne.trimmed().isEmpty())
    return QString::fromUtf8("La fenêtre bleue doit contenir la consigne pour les élèves.");
  if (texte.trimmed().isEmpty())
    return QString::fromUtf8("La fenêtre jaune doit contenir les données : phrase, texte, liste, nombres...");
  for (const QString& t : {consigne, texte})
    if (QString refus = RefusDuTexte(t); !refus.isEmpty())
      return refus;
  if (réponses.isEmpty())
    return QString::fromUtf8("La fenêtre violette doit contenir les réponses que l'élève devra trouver.");
  // The text edited after an answer was selected: the player would wait for
  // it elsewhere.
  if (const qsizetype k = ChoixDéplacé(texte, réponses); k >= 0)
    return QString::fromUtf8("La réponse < ") + réponses[k].mot +
           QString::fromUtf8(" > n'est plus à sa place dans le texte jaune, qui a été modifié.\n\nSupprimez-la en "
                             "double-cliquant dessus dans la liste violette et sélectionnez-la à nouveau.");
  return {};
}

} // namespace revision
