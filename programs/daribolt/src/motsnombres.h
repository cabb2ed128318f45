#pragma once
// The numbers of exercise 4, written in digits (the answer) and in French
// words (the question) at once: the word tables of "NbEnLett.teb", the
// draws by level (units, tens, groups of three, millions, milliards,
// decimals), the controlled progression of level 1, the displayed form of
// the words with hyphens, and the answer template.
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace daribolt {

inline constexpr char kFichierMots[] = "NbEnLett.teb";

// The words the writers join: the digits, ten to nineteen, and the tens as
// they are joined (entry 1 empty, 70 and 90 written on 60 and 80).
struct TablesMots {
  std::array<QString, 10> TabUnités, TabOnzeDixNeuf, TabDizaines;
};

// The 30 items of the word file; nothing when the file is missing or short,
// or when an entry a writer joins is empty.
std::optional<TablesMots> lisTablesMots(const QString& chemin = QString::fromLatin1(kFichierMots));

// A stage of the controlled progression: its tens and its smallest number.
struct Palier {
  int16_t numéro, DizaineMax, MinPalier;
  QString légende;     // of lblprogressifpartiel, its line feeds first
  double hauteur;      // fraction of lblProgressifTotal's height
};
const Palier& palier(int16_t numéro);   // 1 to 6

// The rate text of lblTauxRéuss after "Réussites : ": "100 %" for 1, else
// the first two decimals of the rate, truncated, then " %".
QString texteTaux(float taux);

class TirageÉcriture {
public:
  explicit TirageÉcriture(const TablesMots& mots) : mots_(mots) {}

  // Read by the draws.
  int16_t Niveau = 1;
  int16_t ProgressionContrôlée = 0;
  int16_t NbCoupsJoués = 0, NbCoupsRéussis = 0;
  float TauxExigé = 0.8f;

  // The number drawn: in digits, groups of three split by a blank (a point
  // before the decimals), and in words as built.
  QString NbreEnChiffres, NbreEnLettres;

  // The controlled progression: its stage, and the rate text once a play was counted.
  int16_t Palier = 1, DizaineMax = 1, MinPalier = 1;
  QString TauxRéussiteTexte;
  bool palierFranchi = false;   // the last draw moved the stage on

  void TirNbre();

  // The routines of the draws, each writing the variables below.
  void unchecriture();
  void deuxchecriture();
  void troichecriture();
  void sixchecriture();
  void neufchecriture();
  void douzchecriture();
  void partieentiere();
  void dixiecriture();
  void centecriture();
  void millecriture();

  int16_t ChiffreUnité = 0, ValUnité = 0;
  QString MotUnité;
  int16_t ValDeuxChiffres = 0;
  QString MotsDeuxChiffres;
  int16_t ValTranche = 0;
  QString ChiffresTranche, MotsTranche;
  QString ChiffresSix, MotsSix, ChiffresNeuf, MotsNeuf, ChiffresDouze, MotsDouze;
  int16_t SansPluriel = 0;
  int16_t Retirage = 0;
  QString DerniersMotsDeuxChiffres;

private:
  // A decimal of one digit after `zéros` at the place `rang` ("dixième"...),
  // with an integer part of 2 to 9 or none; false when the digit drawn is 0.
  bool uneDécimale(const QString& zéros, const QString& rang, bool avecEntier);
  void avanceProgression();
  const TablesMots& mots_;
};

// What both number writers share: a draw of n (0 to n − 1, from the run
// time's generator), the units digit (0 in two draws of three, else 2 to 9,
// never 1), and the raw words of the last two digits (tens t from 1 to 9)
// and of a group of three (hundreds h from 0, before the words of its last
// two digits and their value), "quatre-vingts" and "cents" taking their "s"
// when nothing follows unless `sansPluriel` (before "mille").
int tire(int n);
int tireChiffreUnité();
QString motsDizaines(const TablesMots& mots, int t, int u, bool sansPluriel);
QString motsTranche(const TablesMots& mots, int h, const QString& motsDeux, int valDeux, bool sansPluriel);

// The words as the pupil reads them: joined by hyphens, million(s) and
// milliard(s) between blanks, and the first "et" and the decimal words
// unité(s), dixième(s), centième(s), millième(s) between blanks.
QString formeAffichée(const QString& NbreEnLettres);

// The answer template for a number of the level: one dash a digit, the
// carets under the group gaps or the last decimal, the names below them,
// and the font size of the names.
struct Gabarit {
  QString txtGabarit, txtAide, txtAide2;
  double tailleAide2 = 12;
};
Gabarit gabaritecriture(int16_t niveau, const QString& NbreEnChiffres);

// The font size of the words by their length as drawn (0: the previous one stays).
double tailleMots(int longueur);

} // namespace daribolt
