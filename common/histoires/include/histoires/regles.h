#pragma once
// The rules of the two text games that need no form: the captions of the
// word labels, the prices of the reconstruction's word buttons, the texts
// of its aids, the waves and the pace of the crossing game.
#include "histoires/decoupe.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace histoires {

// ---- reconstruction --------------------------------------------------------

// Token i followed by one blank, unless the next token is "," ";" "!" or "?".
QString légendeMot(const Découpage& d, int i);

// The price of the button that gives the tokens of `longueur` characters
// (2 to 5) when the text holds `nombre` of them: by bands of 1-9, 10-19,
// 20-29, 30-99, the length times 1, 2, 3, 4; nothing outside them.
int16_t coûtMotsDeLongueur(int longueur, int nombre);
inline constexpr int16_t kCoûtCinqPremiers = 3;
inline constexpr int16_t kCoûtPonctuation = 3;
bool estPonctuation(const QString& motTrimmé);

// The aids of an empty box, in the order of their list.
enum Aide : int { kDéfinition = 0, kTroisSuivants = 1, kNombreCaractères = 2, kPremièreDernière = 3 };
QStringList listeAides();
int16_t coûtAide(int aide);
// The answers; `suivantes` are the captions of the three boxes after it.
QString aideTroisSuivants(const QStringList& suivantes);
QString aideNombreCaractères(const QString& motTrimmé);
QString aidePremièreDernière(const QString& motTrimmé);

// ---- crossing --------------------------------------------------------------

// The wave that carries crossing word n (from 0): for an even n the word
// and further words drawn at random, in alphabetical order; for an odd n
// the drawn words in drawing order, the word put in place of one of them or
// after them. The target row is the first that holds the word.
struct Vague {
  QStringList mots;      // row 0 first
  int LigneCible = 0;
};
Vague PrépareVague(const QStringList& MotsTrav, int n, const std::function<double()>& rnd);

// The pause between two steps of the moving words: 0.10 s at speed 1 to
// 0.01 s at speed 10; a speed outside 1 to 10 is brought back within it.
float PasDeVitesse(int16_t vitesse);

} // namespace histoires
