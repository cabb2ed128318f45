#pragma once
// The rules of the associating exercise's panel apart from its form: what a
// selection of the text gives as an element, and the checks of "Terminé"
// in their order.
#include "choixtexte.h"

#include <QString>
#include <QStringList>

namespace revision {

// A message box of the panel: its text, icon and title; an empty text for
// none.
struct AvisAS {
  QString texte;
  int icône = 0;
  QString titre;
  bool vide() const { return texte.isEmpty(); }
};

// The longest text the pupil's player can take, in tokens of
// DécoupePhrPoncSép.
inline constexpr int kMaxJetonsAS = 390;

// What a selection of the text (as the box holds it) gives: the refusal of
// the selection, or the element at its place counted from 1 (an empty
// element when the selection holds only blanks). The elements already
// chosen refuse the same word at the same place.
struct ElémentAS {
  AvisAS refus;
  MotChoisi élément;
};
ElémentAS ElémentDeLaSélectionAS(const QString& texte, const SélectionTexte& s, const QList<MotChoisi>& choisis);

// The checks of "Terminé": the information box shown above 10 categories
// (the checks go on after it), then the first refusal, or nothing. The
// categories given are those of the elements, in the elements' order, a
// single blank for none.
struct ContrôleAS {
  AvisAS avis, refus;
};
ContrôleAS ContrôleTerminéAS(const QString& consigne, const QString& texte, const QStringList& catégories,
                             const QList<MotChoisi>& éléments, const QStringList& catégoriesDonnées);

// The categories of the elements once a category is corrected: those that
// bore its old name bear the new one.
QStringList CatégorieRenommée(QStringList catégoriesDonnées, const QString& ancien, const QString& nouveau);

} // namespace revision
