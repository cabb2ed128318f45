#pragma once
// Sarvin's progress items in the pupil's results file, after the key
// "SARVIN" (series A) or "SARVIN2" (series B): one string of characters,
// most of them the character of code 64 + a number ("A" = 1).
//
// Positions: 1 the place of the next problem in the automatic order (1 to
// 80: module − 1 times 8 plus the problem); 2 to 11 one per module, the
// next problem (1 to 8) of that module in the module-by-module mode ("I" a
// finished module); 12 the reset stamp under which positions 2 to 11 were
// last reset; from 13 one group of three per problem the pupil chose: its
// place, the moves played and the moves needed.
#include <QString>

#include <stdexcept>
#include <vector>

namespace items::sarvin {

inline constexpr char kCléA[] = "SARVIN";
inline constexpr char kCléB[] = "SARVIN2";
inline constexpr int kNbModules = 10;
inline constexpr int kProblèmesParModule = 8;
inline constexpr int kPositionMarque = 12;
inline constexpr int kDébutChoix = 13;
// No group is added once the item is longer than this.
inline constexpr int kLongueurMax = 29999;

// The key of a series: 0 "SARVIN", any other "SARVIN2".
QString clé(int série);

// A new pupil's item: twelve "A".
QString nouveau();

// The module (1 to 10) and the problem (1 to 8) of a place; place 8 is the
// last problem of module 1, place 9 the first of module 2.
struct Place {
  int module = 0;
  int problème = 0;
  bool operator==(const Place&) const = default;
};
Place placeDuRang(int rang);
int rangDeLaPlace(int module, int problème);

class ItemIllisible : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The number a position holds (its code − 64). Throws ItemIllisible past
// the end of the item.
int valeur(const QString& item, int position);

// The item after a change of the reset stamp: position 1 and the chosen
// problems kept, the ten modules back at their first problem, the new
// stamp in position 12. An item equal to what it gives is returned as it is.
QString remiseÀZéro(const QString& item, const QString& marque);
// True when position 12 differs from the stamp.
bool àRemettreÀZéro(const QString& item, const QString& marque);

// The place of the next problem in the automatic mode and of a module in
// the module-by-module mode; throws ItemIllisible for a position that names
// no problem (as "I", a finished module).
Place prochainAutomatique(const QString& item);
Place prochainDuModule(const QString& item, int module);

// One problem chosen by the pupil.
struct Choix {
  int rang = 0;        // its place, 1 to 80
  int coupsJoués = 0;
  int coupsPrévus = 0;
  bool operator==(const Choix&) const = default;
};
// Appends a group; false, leaving the item as it was, once it is too long.
bool ajouteChoix(QString& item, const Choix& c);
// The whole groups from position 13.
std::vector<Choix> choix(const QString& item);

} // namespace items::sarvin
