#include "items/zozodu.h"

#include <algorithm>

namespace items::zozodu {
namespace {

constexpr char16_t kFermé = u'A';
constexpr char16_t kOuvert = u'B';
constexpr char16_t kARefaire = u'C';
constexpr char16_t kFait = u'D';

// The letter of court game k (from 0): "B" for the first, whose letter is
// also the one of a stage just opened, then "E" for the second and so on.
QChar lettreDuJeu(int k) { return k == 0 ? QChar(kOuvert) : QChar(char16_t(kFait + k)); }

} // namespace

QString parDéfaut() { return QString(kLongueur, kFermé); }

QString complété(const QString& item) {
  if (item.size() >= kLongueur)
    return item;
  return item + QString(kLongueur - item.size(), kFermé);
}

QChar lettre(const QString& item, int position) {
  return position >= 1 && position <= item.size() ? item.at(position - 1) : QChar(kFermé);
}

void place(QString& item, int position, QChar l) {
  item = complété(item);
  item[position - 1] = l;
}

Vérification vérifie(QString& item, bool déverrou) {
  Vérification v;
  if (!déverrou) {
    for (int p = 1; p <= kLongueur; ++p) {
      const QChar l = lettre(item, p);
      if (p == kPositionJeux && l != kFermé && l != kFait)
        return v;
      if (l == kARefaire) {
        v.EtapeARefaire = p;
        return v;
      }
    }
  }
  for (int p = 1; p <= kPositionDiv; ++p) {
    const QChar l = lettre(item, p);
    if (l == kFermé || l == kOuvert) {
      place(item, p, QChar(kOuvert));
      v.modifié = true;
      break;
    }
  }
  return v;
}

int jeuxOuverts(const QString& item) {
  return std::clamp(int(lettre(item, kPositionJeux).unicode()) - kFait, 0, kNbJeuxCour - 1);
}

FinJeu finJeuCour(QString& item, int noJeu, int nbErreurs) {
  const QChar l = lettre(item, kPositionJeux);
  const bool atteint = noJeu == int(l.unicode()) - kFait || (l == kOuvert && noJeu == 0);
  if (!atteint) {
    if (nbErreurs == 0)
      return FinJeu::RejouéRéussi;
    // Back to the game replayed: the first game's letter is "B", never the
    // "D" that would mark the whole stage done.
    place(item, kPositionJeux, lettreDuJeu(noJeu));
    return FinJeu::RejouéRaté;
  }
  if (nbErreurs != 0)
    return FinJeu::Raté;
  if (noJeu == kNbJeuxCour - 1) {
    place(item, kPositionDiv, QChar(kOuvert));
    place(item, kPositionJeux, QChar(kFait));
    return FinJeu::Dernier;
  }
  place(item, kPositionJeux, lettreDuJeu(noJeu + 1));
  return FinJeu::Suivant;
}

int mancheAtteinte(const QString& item) {
  const int n = int(lettre(item, kPositionDiv).unicode()) - kARefaire;
  return n >= 2 && n <= 6 ? n : 1;
}

void finManche(QString& item, int manche) {
  if (manche >= 6) {
    place(item, kPositionDiv, QChar(kFait));
    place(item, kPositionDiv + 1, QChar(kOuvert));
    return;
  }
  place(item, kPositionDiv, QChar(char16_t(kFait + manche)));
}

int dernièreEtape(const QString& item) { return int(item.indexOf(QChar(kFermé))); }

bool pasEncoreTravaillé(const QString& item) {
  return std::all_of(item.begin(), item.end(), [](QChar c) { return c == kFermé; });
}

} // namespace items::zozodu
