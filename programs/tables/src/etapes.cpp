/*
 * Works out how the stage bar looks and which stages it lets through, keeping no state of its own.
 * A stage's letter gives the button its colour, and that colour then picks the ending of the
 * legend.
 */
#include "etapes.h"

#include <array>

namespace tables {
namespace {

constexpr int kOuvert = 11;
constexpr int kARefaire = 12;
constexpr int kFait = 10;
constexpr int kEtapeFin = 10;   // K: neither imposed nor given a legend

const std::array<const char*, kNbEtapes> kNoms{
    " Présentation ",   " Les exclus ",          " La cour du roi 24 ",   " Les gardes du 5 ",
    " Les cousins de la reine ", " Les petits cousins carrés ", " Le roi et la reine ",
    " Les courtisans ", " Jeux à la cour du roi", "Pour les professionnels", " Fin "};

} // namespace

Bouton boutonEtape(int étape, QChar lettre, bool étapeImposée) {
  Bouton b{std::nullopt, false};
  const char16_t l = lettre.unicode();
  // A, and whatever lies outside B to V, keeps the starting value: no colour and disabled.
  if (l == u'B' || (l >= u'E' && l <= u'V'))
    b = {kOuvert, true};
  else if (l == u'C')
    b = {kARefaire, true};
  else if (l == u'D')
    b = {kFait, true};
  // Comes after the letter so that it can enable a button the letter left disabled; the colour is
  // not touched.
  if (étapeImposée && étape < kEtapeFin)
    b.actif = true;
  return b;
}

QString légendeEtape(int étape, std::optional<int> couleur) {
  QString texte = QString::fromUtf8(kNoms.at(étape));
  if (étape == kEtapeFin || !couleur)
    return texte;
  if (*couleur == kOuvert)
    texte += QStringLiteral(" : à faire ou à continuer ");
  else if (*couleur == kARefaire)
    texte += QStringLiteral(" : à refaire ");
  else if (*couleur == kFait)
    texte += QStringLiteral(" : bien ");
  return texte;
}

// `étape` counts from 0 and `EtapeARefaire` from 1: a 4 lets only index 3, stage D, open.
bool étapeOuvre(int étape, int EtapeARefaire, bool déverrou) {
  return déverrou || EtapeARefaire == -1 || EtapeARefaire == étape + 1;
}

QString texteRefus(int EtapeARefaire) {
  // Position 4 gives 68, the letter D; -1 has no letter, so the text is only for a stage that was
  // refused.
  return QStringLiteral("Désolé, mais tu dois faire l'étape ") + QChar(char16_t(EtapeARefaire + 64)) +
         QStringLiteral(" avant d'aller plus loin.");
}

} // namespace tables
