/*
 * Turns each click of a problem's first two phases into a counted move, a text and, when the
 * choice is right, a change in the kinds held by the problem itself. The data phase runs on
 * JugeDonnée and DonnéesOK. CommenceEtapes must come before any JugeEtape, as it sizes the table
 * of chosen steps, and CommenceCalculs then adds the second phase's moves to the total. Avancement
 * counts the data found in the first phase, but is the next place to fill in the second.
 */
#include "resolution.h"

#include "calcul.h"

#include <algorithm>

namespace sarvin {
namespace {

QString u8(const char* texte) { return QString::fromUtf8(texte); }

// Kinds written by the judging itself over the one the problem came with. Each must differ from
// the other kinds of its list, since the switches below tell them apart by value.
constexpr int16_t kDonnéeTrouvée = 10;
constexpr int16_t kEtapeAutreFaçon = 9;
const QString kDeuxLignes = QStringLiteral("\n\n");

Réponse Rouge(const char* texte) { return {kDeuxLignes + u8(texte), true, {}}; }
Réponse Neutre(const char* texte) { return {kDeuxLignes + u8(texte), false, {}}; }

// "D'accord. Tu as trouvé en  3 coups." and the line under it.
QString TexteCoupsPhase(int coups, int attendus, bool parfait, const char* fin) {
  return u8("D'accord. Tu as trouvé en ") + TexteNombre(coups) + (coups < 2 ? u8(" coup.") : u8(" coups.")) + u'\n' +
         (parfait ? u8("                 P A R F A I T ")
                  : u8("Mais tu aurais dû trouver en ") + TexteNombre(attendus) + u8(fin));
}

} // namespace

Réponse Résolution::JugeDonnée(int index) {
  // Counted first, then taken back by the harmless cases: a case added here costs a move unless it
  // subtracts one. The kind is held by reference, so marking a datum found sends a second click on
  // it to the free case.
  ++CoupsPhase;
  int16_t& type = p_.TypeDonnée.at(std::size_t(index));
  switch (type) {
  case kNécessaire:
    ++Avancement;
    type = kDonnéeTrouvée;
    return {kDeuxLignes + u8("Oui, cette donnée est nécessaire."), false, QStringLiteral(" OUI")};
  case kRéponse: return Rouge("Ce n'est pas une donnée. C'est la réponse que j'attends.");
  case kÀTrouver: --CoupsPhase; return Neutre("Ce sera à toi de trouver.");
  case kInutile: return Rouge("Cette donnée ne servirait à rien.");
  case kTropCompliquée: --CoupsPhase; return Neutre("Ce serait trop compliqué. Réfléchis...");
  case kAbsurde: return Rouge("C'est ridicule!!! Cette donnée n'a rien à voir avec le problème.");
  case kDonnéeTrouvée: --CoupsPhase; return Neutre("Tu as déjà choisi cette donnée.");
  default: return {};
  }
}

VerdictPhase Résolution::DonnéesOK() {
  const int utiles = p_.NbDonnéesUtiles;
  if (Avancement == utiles)
    return {true, TexteCoupsPhase(CoupsPhase, utiles, CoupsPhase <= utiles, " coups.")};
  // Asking too early costs a move. With 4 useful data, 3 found gives "une donnée" and 2 found
  // gives "plusieurs données".
  ++CoupsPhase;
  return {false, u8("Il manque ") + (utiles - Avancement == 1 ? u8("une donnée.") : u8("plusieurs données."))};
}

void Résolution::CommenceEtapes() {
  CoupsJoués = CoupsPhase;
  CoupsPhase = 0;
  // Starts at 1, not 0: from here it is the place that the next step must fill.
  Avancement = 1;
  FaçonChoisie = 1;
  EtapeDéjàChoisie.assign(std::size_t(p_.NbEtapes() + 1), false);
}

Réponse Résolution::JugeEtape(int index) {
  ++CoupsPhase;
  const int16_t étape = int16_t(index + 1);
  switch (p_.TypeEtape.at(std::size_t(index))) {
  case kEtapeNécessaire: {
    if (EtapeDéjàChoisie[std::size_t(étape)]) {
      --CoupsPhase;
      return Neutre("Tu as déjà choisi cette étape.");
    }
    const int place = Avancement;
    // A place past the end gives 0, which equals no step number.
    auto àLaPlace = [&](int w) { return place <= Places() ? EtapeFaçon(w, place) : int16_t(0); };
    int trouvée = 0;
    for (int w = 1; w <= p_.NbFaçons() && !trouvée; ++w)
      if (àLaPlace(w) == étape)
        trouvée = w;
    if (!trouvée)
      return Neutre("O  U  I, cette étape est nécessaire, mais plus tard.");
    // Ways without this step at this place are wiped to 0. With ways 2-3-5 and 2-4-5, step 2 keeps
    // both; step 3 then wipes the second, and step 4, now in no way left, becomes
    // kEtapeAutreFaçon.
    for (int w = 1; w <= p_.NbFaçons(); ++w)
      if (àLaPlace(w) != étape)
        std::fill(p_.EtapeFaçon[std::size_t(w - 1)].begin(), p_.EtapeFaçon[std::size_t(w - 1)].end(), int16_t(0));
    for (int e = 1; e <= p_.NbEtapes(); ++e) {
      int16_t& type = p_.TypeEtape[std::size_t(e - 1)];
      const bool servie = std::any_of(p_.EtapeFaçon.begin(), p_.EtapeFaçon.end(), [e](const std::vector<int16_t>& façon) {
        return std::find(façon.begin(), façon.end(), e) != façon.end();
      });
      if (type == kEtapeNécessaire && !servie)
        type = kEtapeAutreFaçon;
    }
    ++Avancement;
    EtapeDéjàChoisie[std::size_t(étape)] = true;
    // A wiped way has 0 in its first place, so this ends on the last way still standing.
    for (int w = 1; w <= p_.NbFaçons(); ++w)
      if (EtapeFaçon(w, 1) != 0)
        FaçonChoisie = int16_t(w);
    return {kDeuxLignes + u8("O  U  I, cette étape est nécessaire"), false, u8(" Etape No ") + TexteNombre(place)};
  }
  case kEtapeTropLongue: --CoupsPhase; return Rouge("Si tu choisissais cette étape, ton problème serait trop long.");
  case kEtapeInutile: return Rouge("Cette étape ne sert à rien.");
  case kEtapeDonnée: return Rouge("INUTILE : ce n'est pas une étape du problème. C'est une donnée.");
  case kEtapeAbsurde: return Rouge("RIDICULE!!! Tu fais n'importe quoi!");
  case kEtapeAutreFaçon:
    return Rouge("Maintenant, cette étape ne sert à  rien, car tu as choisi une autre façon de faire le problème.");
  case kEtapeNonDemandée: return Rouge("Ce renseignement n'est pas demandé.");
  case kEtapeIncalculable: return Rouge("Ceci ne peut pas être calculé avec les données fournies.");
  default: return {};
  }
}

VerdictPhase Résolution::EtapesOK() {
  const int longueur = LongFaçon(FaçonChoisie);
  // LongFaçon is one more than the steps to choose: for 3 steps it is 4, which Avancement reaches
  // from 1 after three right choices, and 3 moves or fewer are perfect.
  if (Avancement == longueur)
    return {true, TexteCoupsPhase(CoupsPhase, longueur - 1, CoupsPhase < longueur, ".")};
  ++CoupsPhase;
  return {false, u8("Il manque ") + (longueur - Avancement == 1 ? u8("une étape.") : u8("plusieurs étapes."))};
}

QStringList Résolution::EtapesDansLOrdre() const {
  QStringList l;
  const std::vector<int16_t>& façon = p_.EtapeFaçon[std::size_t(FaçonChoisie - 1)];
  // Ways, places and steps are numbered from 1 and the containers from 0, hence the three
  // subtractions.
  for (int k = 1; k < LongFaçon(FaçonChoisie); ++k)
    l << u8("Etape ") + TexteNombre(k) + u8("  > ") + p_.TexteEtape.value(façon[std::size_t(k - 1)] - 1);
  return l;
}

void Résolution::CommenceCalculs() {
  CoupsJoués = int16_t(CoupsJoués + CoupsPhase);
  CoupsPhase = 0;
  Avancement = 0;
}

int16_t NbJokers(int coupsJoués, int coupsNécessaires) {
  // The maximum keeps the result at 10 or below. 14 moves for 12 needed give 8 jokers; 22 for 12
  // give 0, which TexteRécompense answers with the refusal.
  const int m = std::max(coupsJoués, coupsNécessaires);
  return int16_t(10 - (m - coupsNécessaires));
}

QString TexteRécompense(int16_t jokers, bool jeuProposé) {
  if (jokers <= 0)
    return u8("Tu as fait tellement d'erreurs que tu ne peux pas accéder au petit jeu prévu à la fin de chaque "
              "problème. Désolé!\nSans doute la prochaine fois pourras-tu y jouer.");
  QString t = u8("Tu as résolu ce problème.\n");
  if (jeuProposé)
    t += u8("Tu vas pouvoir faire le petit jeu prévu à la fin de chaque problème.\nTu disposeras de ") +
         TexteNombre(jokers) + (jokers < 2 ? u8(" joker.") : u8(" jokers.")) + u8("( 10 au maximum )");
  return t;
}

} // namespace sarvin
