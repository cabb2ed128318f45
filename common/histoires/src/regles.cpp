/*
 * Holds the rules of the two games as functions that touch no screen: how a word is shown, what
 * words and helps cost, what each help says, which words cross in a wave and how fast. Chance
 * comes in through the rnd argument.
 */
#include "histoires/regles.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace histoires {

// Words count from 1. A word followed by one of the four signs gets no space, so "chat" before ","
// stays "chat", and otherwise becomes "chat ".
QString légendeMot(const Découpage& d, int i) {
  static const QStringList kCollés{QStringLiteral(","), QStringLiteral(";"), QStringLiteral("!"),
                                   QStringLiteral("?")};
  const bool collé = i + 1 <= d.NbMotsTexte && kCollés.contains(d.MotsTexte[i + 1]);
  return collé ? d.MotsTexte[i] : d.MotsTexte[i] + u' ';
}

// The price is the length times a band set by the count: 12 words of 4 letters cost 4 * 2 = 8. A
// count of 0 or above 99 costs nothing.
int16_t coûtMotsDeLongueur(int longueur, int nombre) {
  int bande = 0;
  if (nombre >= 1 && nombre <= 9)
    bande = 1;
  else if (nombre >= 10 && nombre <= 19)
    bande = 2;
  else if (nombre >= 20 && nombre <= 29)
    bande = 3;
  else if (nombre >= 30 && nombre <= 99)
    bande = 4;
  return int16_t(longueur * bande);
}

bool estPonctuation(const QString& motTrimmé) {
  return motTrimmé.size() == 1 && QStringLiteral(",.;:!?").contains(motTrimmé.at(0));
}

QStringList listeAides() {
  return {QStringLiteral("Définition"), QStringLiteral("Les 3 mots suivants"), QStringLiteral("Nombre de caractères"),
          QStringLiteral("Première et dernière lettres")};
}

int16_t coûtAide(int aide) {
  switch (aide) {
  case kTroisSuivants: return 2;
  case kNombreCaractères: return 1;
  case kPremièreDernière: return 2;
  default: return 0;
  }
}

QString aideTroisSuivants(const QStringList& suivantes) { return suivantes.join(QString()); }

QString aideNombreCaractères(const QString& motTrimmé) {
  const qsizetype n = motTrimmé.size();
  return QStringLiteral(" %1 caractère").arg(n) + (n > 1 ? QStringLiteral("s") : QString());
}

QString aidePremièreDernière(const QString& motTrimmé) {
  if (motTrimmé.size() < 2)
    return QStringLiteral("Mot de 1 lettre ou signe de ponctuation");
  return motTrimmé.front() + QString(motTrimmé.size() - 2, u'-') + motTrimmé.back();
}

Vague PrépareVague(const QStringList& MotsTrav, int n, const std::function<double()>& rnd) {
  const int nb = int(MotsTrav.size());
  std::vector<bool> tiré(std::size_t(nb), false);
  const auto tire = [&] {
    int i;
    // Draws again until it meets an unused word, so it ends only while one is left; the cap of
    // taille at nb ensures that.
    do
      i = std::min(nb - 1, int(rnd() * nb));
    while (tiré[std::size_t(i)]);
    tiré[std::size_t(i)] = true;
    return MotsTrav[i];
  };
  const bool pair = n % 2 == 0;
  Vague v;
  // The wave grows with n: 4 words for n = 0, 6 for 1 and 2, 8 for 3 and 4, then up to 10, or nb
  // if that is smaller.
  int taille = pair ? n + 4 : n + 5;
  if (pair) {
    v.mots.append(MotsTrav[n]);
    tiré[std::size_t(n)] = true;
  }
  taille = std::min({taille, 10, nb});
  for (int k = 0; k < taille - 1; ++k)
    v.mots.append(tire());
  if (pair) {
    QCollator ordre{QLocale(QLocale::French)};
    ordre.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(v.mots.begin(), v.mots.end(), ordre);
  } else if (!v.mots.contains(MotsTrav[n])) {
    // With taille 6, five words are drawn: p from 0 to 4 replaces one of them, and p = 5 adds the
    // target at the end.
    const int p = std::min(taille - 1, int(rnd() * taille));
    if (p < v.mots.size())
      v.mots[p] = MotsTrav[n];
    else
      v.mots.append(MotsTrav[n]);
  }
  v.LigneCible = int(v.mots.indexOf(MotsTrav[n]));
  return v;
}

float PasDeVitesse(int16_t vitesse) {
  // The clamp keeps the pause above zero: speed 1 gives 0.10, 4 gives 0.07, 10 gives 0.01.
  const int v = std::clamp<int>(vitesse, 1, 10);
  return float(11 - v) / 100.0f;
}

} // namespace histoires
