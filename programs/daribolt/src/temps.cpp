/*
 * Builds the duration items and the texts shown about them. tireItemTemps draws a kind and two
 * quantities, and itemTemps turns them into an ItemTemps from the table behind genre; the text
 * functions only read that item, so they can be called in any order. The last two functions depend
 * instead on the counts held in Module.
 */
#include "temps.h"

#include "module.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"

#include <cmath>

namespace daribolt {
namespace {

// A whole number from 0 to n - 1, for a draw in [0, 1): with n = 40, a draw of 0.5 gives 20.
int tirage(int n) { return int(std::floor(n * double(platform::Random::Rnd()))); }

// A number in a text: a blank, then its digits.
QString n(int v) { return platform::numberText(v); }

enum class Plage { DeuxÀCinq, UnOuDeux, Un, DixÀQuaranteNeuf, Dizaines, UnÀVingt };

// One row of the table: the larger unit, the smaller one, the sign between them, how many of the
// smaller make one larger, and the ranges of the two quantities.
struct Genre {
  const char* unité1;
  const char* unité2;
  const char* signe;
  int16_t facteur;
  Plage plage1, plage2;
};

// Several kinds share a row, which makes some questions more frequent: kinds 0 to 2 all read row
// 0, kind 9 reads row 3. A kind outside 0 to 18 is brought to the nearest end. In each row the
// second range stays below the factor, and kinds 12 to 18 all add, so dividing the total gives
// back Nombre1 with Nombre2 left over.
const Genre& genre(int16_t k) {
  static const Genre kGenres[] = {
      {"mn", "s", "+", 60, Plage::DeuxÀCinq, Plage::DixÀQuaranteNeuf},   // 0 to 2
      {"mn", "s", "-", 60, Plage::DeuxÀCinq, Plage::Dizaines},          // 3, 4
      {"h", "mn", "+", 60, Plage::DeuxÀCinq, Plage::Dizaines},          // 5 to 7
      {"h", "mn", "-", 60, Plage::DeuxÀCinq, Plage::Dizaines},          // 8, 9
      {"j", "h", "+", 24, Plage::Un, Plage::UnÀVingt},                  // 10
      {"j", "h", "-", 24, Plage::UnOuDeux, Plage::UnÀVingt},            // 11
      {"mn", "s", "+", 60, Plage::DeuxÀCinq, Plage::DixÀQuaranteNeuf},   // 12 to 14
      {"h", "mn", "+", 60, Plage::DeuxÀCinq, Plage::DixÀQuaranteNeuf},   // 15 to 17
      {"j", "h", "+", 24, Plage::Un, Plage::UnÀVingt},                  // 18
  };
  static const int kLigne[kNbGenresTemps] = {0, 0, 0, 1, 1, 2, 2, 2, 3, 3, 4, 5, 6, 6, 6, 7, 7, 7, 8};
  return kGenres[kLigne[std::clamp<int>(k, 0, kNbGenresTemps - 1)]];
}

// Both ends of a range can come up: 2 + tirage(4) gives 2 to 5, and Dizaines gives 10, 20, 30 or
// 40. Plage::Un uses no draw.
int16_t tireDans(Plage p) {
  switch (p) {
  case Plage::DeuxÀCinq:
    return int16_t(2 + tirage(4));
  case Plage::UnOuDeux:
    return int16_t(1 + tirage(2));
  case Plage::Un:
    return 1;
  case Plage::DixÀQuaranteNeuf:
    return int16_t(10 + tirage(40));
  case Plage::Dizaines:
    return int16_t(10 * (1 + tirage(4)));
  case Plage::UnÀVingt:
    return int16_t(1 + tirage(20));
  }
  return 1;
}

// "Nombre1  Unité1 = Nombre1 × Facteur  Unité2."
QString valeurGrande(const ItemTemps& i) {
  return QStringLiteral("   ") + n(i.Nombre1) + QStringLiteral("  ") + i.Unité1 + QStringLiteral(" = ") +
         n(i.Nombre1 * i.Facteur) + QStringLiteral("  ") + i.Unité2 + QStringLiteral(".   ");
}

} // namespace

// Draws nothing, so the same arguments give the same item. With 3 and 20, kind 0 gives 3 × 60 + 20
// = 200 s and kind 3 gives 180 - 20 = 160 s. Drawn quantities keep a difference positive: the
// smallest is 24 - 20 = 4 h.
ItemTemps itemTemps(int16_t k, int16_t nombre1, int16_t nombre2) {
  const Genre& g = genre(k);
  ItemTemps i;
  i.Genre = k;
  i.Nombre1 = nombre1;
  i.Nombre2 = nombre2;
  i.Unité1 = QString::fromLatin1(g.unité1);
  i.Unité2 = QString::fromLatin1(g.unité2);
  i.Signe = QString::fromLatin1(g.signe);
  i.Facteur = g.facteur;
  i.Total = int16_t(i.Signe == u'+' ? nombre1 * g.facteur + nombre2 : nombre1 * g.facteur - nombre2);
  return i;
}

ItemTemps tireItemTemps() {
  const auto k = int16_t(tirage(kNbGenresTemps));
  const Genre& g = genre(k);
  // Drawn in a statement of its own, because C++ doesn't fix the order in which arguments are
  // evaluated, and the two draws could otherwise change places.
  const int16_t nombre1 = tireDans(g.plage1);
  return itemTemps(k, nombre1, tireDans(g.plage2));
}

QString questionA(const ItemTemps& i) {
  return QStringLiteral("   ") + n(i.Nombre1) + u' ' + i.Unité1 + u' ' + i.Signe + u' ' + n(i.Nombre2) + u' ' +
         i.Unité2 + QStringLiteral("   =   ???     ") + i.Unité2 + QStringLiteral("    ");
}

// The words follow the kind's larger unit, for kinds 12 and up. Kind 12 with 3 and 20 asks how
// many whole minutes there are in 200 s; the answer expected is Nombre1, 3.
QString questionB(const ItemTemps& i) {
  const QString mots = i.Genre <= 14   ? QStringLiteral("de minutes entières")
                       : i.Genre <= 17 ? QStringLiteral("d'heures entières")
                                       : QStringLiteral("de jours entiers");
  return QStringLiteral("    Combien ") + mots + QStringLiteral(" dans ") + n(i.Total) + u' ' + i.Unité2 +
         QStringLiteral("  ?  ");
}

QString suiteB(const ItemTemps& i) {
  return QStringLiteral("   Suite du calcul >>>   ") + n(i.Total) + u' ' + i.Unité2 + QStringLiteral("   =   ") +
         n(i.Nombre1) + u' ' + i.Unité1 + u' ' + i.Signe + QStringLiteral("  ?? ") + i.Unité2 +
         QStringLiteral("    ");
}

QString effetB(const ItemTemps& i) {
  return QStringLiteral("  En effet : ") + n(i.Total) + u' ' + i.Unité2 + QStringLiteral(" = ") + u' ' + n(i.Nombre1) +
         u' ' + i.Unité1 + u' ' + i.Signe + u' ' + n(i.Nombre2) + u' ' + i.Unité2 + QStringLiteral("   ");
}

// Recalls only the factor, without any result, so it gives nothing away whichever quantity is
// being asked for.
QString premièreErreur(const ItemTemps& i, const QString& tapé) {
  return QStringLiteral("Erreur : < ") + tapé + QStringLiteral(" > est inexact.\n   Je te rappelle que 1 ") +
         i.Unité1 + QStringLiteral(" = ") + n(i.Facteur) + QStringLiteral("  ") + i.Unité2 + QStringLiteral(".   ");
}

// Goes one step further than the first hint by working out the larger unit, 3 mn = 180 s; the
// addition or subtraction is left to the pupil.
QString deuxièmeErreurA(const ItemTemps& i, const QString& tapé) {
  return QStringLiteral("   Deuxième erreur : < ") + tapé + QStringLiteral(" > est inexact.  \n") + valeurGrande(i);
}

QString troisièmeErreurA(const ItemTemps& i, const QString& tapé) {
  return QStringLiteral("   Troisième erreur : < ") + tapé + QStringLiteral(" > est inexact.  \n") + valeurGrande(i) +
         QStringLiteral("\n La bonne réponse est :\n   ") + n(i.Nombre1) + QStringLiteral("  ") + i.Unité1 +
         QStringLiteral("  ") + i.Signe + QStringLiteral("  ") + n(i.Nombre2) + QStringLiteral("  ") + i.Unité2 +
         QStringLiteral("   = ") + QString::number(i.Total) + QStringLiteral("  ") + i.Unité2 + QStringLiteral(".   ");
}

// Gives the number of larger units outright with its proof, 3 mn = 180 s, and asks the pupil to
// type it.
QString deuxièmeErreurB1(const ItemTemps& i, const QString& tapé) {
  return QStringLiteral("   Deuxième erreur : < ") + tapé + QStringLiteral(" > est inexact.  \n   Dans ") + n(i.Total) +
         QStringLiteral("  ") + i.Unité2 + QStringLiteral(", il y a ") + n(i.Nombre1) + QStringLiteral("  ") +
         i.Unité1 + QStringLiteral("   car ") + n(i.Nombre1) + QStringLiteral("  ") + i.Unité1 +
         QStringLiteral("  = ") + n(i.Nombre1 * i.Facteur) + QStringLiteral("  ") + i.Unité2 +
         QStringLiteral(".  \nEcris la bonne réponse.");
}

// Already holds the product to take away from the total: 200 - 180 leaves the 20 s asked for.
QString premièreErreurB2(const ItemTemps& i) {
  return QStringLiteral("   Je te rappelle que ") + n(i.Nombre1) + QStringLiteral("  ") + i.Unité1 +
         QStringLiteral("  =  ") + n(i.Nombre1 * i.Facteur) + QStringLiteral("  ") + i.Unité2 + QStringLiteral("   ");
}

QString deuxièmeErreurB2(const ItemTemps& i) {
  return QStringLiteral("  La réponse est donc : ") + n(i.Nombre2) + QStringLiteral("  ") + i.Unité2 +
         QStringLiteral(".  Ecris-la.   ");
}

QString ligneScoreTemps() {
  const Module& m = module();
  return m.NomElève() + QStringLiteral("  -  ") + m.TitreExercice + QStringLiteral("  -   Coups réussis : ") +
         n(m.CoupsRéussis) + QStringLiteral(" -  Coups joués : ") + n(m.CoupsJoués);
}

// With no play the rate is taken as 0, which avoids a division by zero, and the count test then
// returns false. At 21 plays, 6 right answers (0.286) bring the box and 7 (0.333) don't; a rate of
// exactly 0.3 doesn't either. The counts aren't reset, so a later call with the rate still low
// shows the box again.
bool tropDErreurs(const std::function<void()>& cacheTravail) {
  const Module& m = module();
  const double taux = m.CoupsJoués > 0 ? double(m.CoupsRéussis) / m.CoupsJoués : 0;
  if (taux >= 0.3 || m.CoupsJoués <= 20)
    return false;
  // Runs before the message so that the work is hidden behind it. It must hold a function: calling
  // an empty std::function throws.
  cacheTravail();
  platform::MsgBox(QStringLiteral(" Je crois que cet exercice est trop difficile pour toi.\n\n"
                                  "Je te conseille de changer d'exercice.\n\n"
                                  "Clique sur < OK > puis sur < Arrêter >."),
                   platform::vbCritical, QStringLiteral("TROP D'ERREURS"));
  return true;
}

} // namespace daribolt
