/*
 * Follows a pupil through numbered problems. Position 1 holds the rank of the next automatic
 * problem, the following letters the next problem of each module; then come a reset mark and three
 * letters per chosen problem. Numbers are stored as code 64 + n, so a new item's "A" means rank or
 * problem 1. The functions that look up the next problem throw ItemIllisible on a value outside
 * the modules.
 */
#include "items/sarvin.h"

#include "platform/textcodec.h"

namespace items::sarvin {
namespace {

constexpr int kCode0 = 64;

QChar caractère(int n) { return platform::Chr(kCode0 + n).at(0); }

Place placeValide(int rang) {
  const Place p = placeDuRang(rang);
  if (rang < 1 || p.module > kNbModules)
    throw ItemIllisible("place de problème hors des modules");
  return p;
}

} // namespace

QString clé(int série) { return QString::fromLatin1(série == 0 ? kCléA : kCléB); }

QString nouveau() { return QString(kPositionMarque, u'A'); }

Place placeDuRang(int rang) {
  // Ranks start at 1. A module's last problem divides exactly: rank kProblèmesParModule first
  // gives module 2, problem 0, then becomes module 1 and its last problem.
  Place p{rang / kProblèmesParModule + 1, rang % kProblèmesParModule};
  if (p.problème == 0) {
    --p.module;
    p.problème = kProblèmesParModule;
  }
  return p;
}

int rangDeLaPlace(int module, int problème) { return (module - 1) * kProblèmesParModule + problème; }

int valeur(const QString& item, int position) {
  if (position < 1 || position > item.size())
    throw ItemIllisible("donnée SARVIN trop courte");
  const auto octet = platform::cp1252Byte(item.at(position - 1));
  if (!octet)
    throw ItemIllisible("donnée SARVIN illisible");
  return int(*octet) - kCode0;
}

bool àRemettreÀZéro(const QString& item, const QString& marque) {
  // Only the first character of marque counts; an item too short to hold a mark differs from any
  // non-empty one.
  return item.mid(kPositionMarque - 1, 1) != marque.left(1);
}

QString remiseÀZéro(const QString& item, const QString& marque) {
  if (!àRemettreÀZéro(item, marque))
    return item;
  // Each module restarts at problem 1; the automatic rank and the choices are kept.
  return item.left(1) + QString(kNbModules, u'A') + marque.left(1) + item.mid(kDébutChoix - 1);
}

Place prochainAutomatique(const QString& item) { return placeValide(valeur(item, 1)); }

Place prochainDuModule(const QString& item, int module) {
  if (module < 1 || module > kNbModules)
    throw ItemIllisible("module hors des modules");
  const int problème = valeur(item, module + 1);
  if (problème < 1 || problème > kProblèmesParModule)
    throw ItemIllisible("problème hors du module");
  return {module, problème};
}

bool ajouteChoix(QString& item, const Choix& c) {
  if (item.size() > kLongueurMax)
    return false;
  item += caractère(c.rang);
  item += caractère(c.coupsJoués);
  item += caractère(c.coupsPrévus);
  return true;
}

std::vector<Choix> choix(const QString& item) {
  std::vector<Choix> groupes;
  // One or two letters left at the end form no group.
  for (int p = kDébutChoix; p + 2 <= item.size(); p += 3)
    groupes.push_back({valeur(item, p), valeur(item, p + 1), valeur(item, p + 2)});
  return groupes;
}

} // namespace items::sarvin
