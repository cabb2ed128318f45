/*
 * Reads one text block into a BlocTexte and answers questions about its words: where they stand,
 * what their code makes of them and which gaps they fit. Items must be read in file order, and
 * some limits rest on values read earlier. The word list is read separately.
 */
#include "wordseries/bloctexte.h"

#include "pictureseries/bloc.h"
#include "pictureseries/cadre.h"

#include "platform/appearance.h"
#include "platform/files.h"

namespace pradune {

namespace {

constexpr int kMotsMax = 200;
constexpr int kGrillesMax = 50;

using platform::u;

void lisJeu2(série::LecteurBloc& l, BlocTexte& b) {
  const int P = b.P();
  // Level 1 has no second stage to read. Level 2 reads colours, level 3 sizes, and level 4 colours
  // and then sizes.
  if (b.NiveauTexte == 1)
    return;
  if (P > texte::kMotsJeu2)
    throw série::DonnéesInvalides(u("un texte à deux étapes a plus de 20 mots"));
  if (b.NiveauTexte != 3) {
    b.CouleurTitre = l.entier(0, 15);
    b.CouleurFond = l.entier(0, 15);
    for (int i = 0; i < P; ++i)
      b.CouleurMot.push_back(l.entier(0, 15));
  }
  if (b.NiveauTexte != 2)
    for (int i = 0; i < P; ++i)
      b.TailleMot.push_back(l.entier(-100, 100));
}

}  // namespace

QRect BlocTexte::imageMot(int i) const { return QRect(XMot[i], YMot[i], LargeurMot[i], HauteurLigne); }

QRect BlocTexte::caseMot(int i) const { return imageMot(i).translated(0, NbLignes * HauteurLigne); }

namespace texte {

Rôle rôle(int16_t code) {
  if (code == -1)
    return Rôle::Donné;
  // Covers 0 and everything below -1, since -1 has already returned.
  if (code <= 0)
    return Rôle::ÀÉcrire;
  if (code < 10)
    return Rôle::Intrus;
  return Rôle::ÀPlacer;
}

bool convient(const BlocTexte& b, int mot, int g) {
  const int code = b.CodeMot[mot];
  if (code == g + 10)
    return true;
  // Code 120 names word 2, as 120 / 10 - 10 = 2. The test code > 100 comes first and keeps j from
  // being a negative index.
  const int j = code / 10 - 10;
  return code > 100 && j < b.Mots.size() && b.Mots[g] == b.Mots[j];
}

}  // namespace texte

BlocTexte lisBlocTexte(const QString& fichier, int n) {
  série::LecteurBloc l(fichier, série::repère(u(séries::kRizudarodaru.motRepère), n));
  BlocTexte b;
  b.NiveauTexte = l.entier(1, 4);
  b.FichierTexte = l.texte();
  const int N = l.entier(2, kMotsMax);
  b.NbLignes = l.entier(1, 100);
  b.HauteurLigne = l.entier(1, 1000);
  for (int i = 0; i < N; ++i) {
    b.Mots << l.texte();
    b.XMot.push_back(l.entier(0));
    b.YMot.push_back(l.entier(0));
    b.LargeurMot.push_back(l.entier(1));
  }
  // Leaves at least two words to the text itself.
  b.NbIntrus = l.entier(0, N - 2);
  int jouables = 0;
  for (int i = 0; i < N; ++i) {
    b.CodeMot.push_back(l.entier(-100, 1000));
    const texte::Rôle r = texte::rôle(b.CodeMot.back());
    jouables += i < b.P() && (r == texte::Rôle::ÀÉcrire || r == texte::Rôle::ÀPlacer);
  }
  // A count the pupil cannot reach would leave the text without an end.
  b.NbATrouver = l.entier(1, jouables);
  b.NbCrédits = l.entier(0, texte::kCrédits);
  b.TypeIllustration = l.entier(0, 2);
  // The line of type 1 is read and dropped so that the reader stands on the next item.
  if (b.TypeIllustration == 1)
    l.ligne();
  else if (b.TypeIllustration == 2)
    b.CadreIllustration = l.rectangle();
  const int G = l.entier(0, kGrillesMax);
  if (G > 0) {
    b.FichierGrilles = l.texte();
    for (int k = 0; k < G; ++k)
      b.CadreGrille.push_back(l.rectangle());
  }
  lisJeu2(l, b);
  return b;
}

QStringList lisLexique(const QString& fichier) {
  QStringList mots;
  try {
    platform::TextFile f(fichier, platform::TextFile::Mode::Input);
    while (!f.eof() && f.readItem() != u("$TousLesMots")) {
    }
    while (!f.eof()) {
      const QString mot = f.readItem();
      if (mot == u("$FinDeTousLesMots"))
        break;
      mots << mot;
    }
  } catch (const platform::FileError&) {
    // No file: the list stays empty.
  }
  return mots;
}

}  // namespace pradune
