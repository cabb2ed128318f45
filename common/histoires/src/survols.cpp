// PhTx: the hover feedback. A picture button under the mouse gets a border
// (some a tip beside them); the frame around the buttons takes them off.
#include "histoires/phtx.h"

#include "platform/appearance.h"

namespace histoires {

using platform::u;

namespace {

// The border of a hovered picture, on its own mouse move.
void bordure(platform::Control& c) {
  auto précédent = c.MouseMove;
  c.MouseMove = [&c, précédent](int b, int s, double x, double y) {
    c.setBorderStyle(1);
    if (précédent)
      précédent(b, s, x, y);
  };
}

// The frame's mouse move takes the borders off its pictures.
void ôteBordures(platform::Control& cadre, std::vector<platform::Control*> images, std::function<void()> aussi = {}) {
  cadre.MouseMove = [images, aussi](int, int, double, double) {
    for (platform::Control* i : images)
      i->setBorderStyle(0);
    if (aussi)
      aussi();
  };
}

} // namespace

void PhTx::relieSurvols() {
  // The tip of a button of the bar, at the button's left edge, just under it.
  const auto bulleDessous = [this](platform::Image& bouton, const char* texte) {
    bouton.MouseMove = [this, &bouton, texte](int, int, double, double) {
      bouton.setBorderStyle(1);
      lblInfo.setCaption(u(texte));
      lblInfo.Move(bouton.Left(), bouton.Top() + bouton.Height());
      lblInfo.setVisible(true);
    };
  };
  bulleDessous(ima2Let, " Afficher les mots de 2 lettres ");
  bulleDessous(ima3Let, " Afficher les mots de 3 lettres ");
  bulleDessous(ima4Let, " Afficher les mots de 4 lettres ");
  bulleDessous(ima5Let, " Afficher les mots de 5 lettres ");
  bulleDessous(imaCinq, " Afficher les 5 premiers mots ");
  bulleDessous(imaPonct, " Afficher la ponctuation ");
  bulleDessous(imaChercheMot, " Chercher un mot ");
  bulleDessous(imaInfoTx, " Mode d'emploi ");
  bulleDessous(imaMiseEnPage, " Mettre de l'ordre dans l'affichage (clic gauche/droit) ");
  // The tips of the green light and the speed-up, just above the light.
  const auto bulleDessus = [this](platform::Image& bouton, const char* texte) {
    bouton.MouseMove = [this, &bouton, texte](int, int, double, double) {
      bouton.setBorderStyle(1);
      lblInfo2.setCaption(u(texte));
      lblInfo2.Move(ImaGo.Left(), ImaGo.Top() - lblInfo2.Height());
      lblInfo2.setVisible(true);
    };
  };
  bulleDessus(ImaGo, " Commencer le jeu sans attendre le démarrage automatique ");
  bulleDessus(imaAccélérer, " Accélérer l'affichage des mots ");
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &imaRetTx, &imaFermerAide, &imaSortieRésults, &imaRetChoixTx, &imaSuitePrésentation, &ImaPolice,
           &imaSuiteTrav, &imaRetTrav, &imaInfoTrav, &imaFermerInfoTrav})
    bordure(*c);
  ôteBordures(fraBoutons, {&imaRetTx, &imaInfoTx, &imaPonct, &imaCinq, &ima2Let, &ima3Let, &ima4Let, &ima5Let,
                           &imaMiseEnPage, &imaChercheMot},
              [this] { lblInfo.setVisible(false); });
  ôteBordures(fraJeuTx, {&imaRetTx}, [this] { lblInfo2.setVisible(false); });
  ôteBordures(FraAide, {&imaFermerAide});
  ôteBordures(fraRésults, {&imaSortieRésults});
  ôteBordures(fraChoixTx, {&imaRetChoixTx, &imaSuitePrésentation, &ImaPolice});
  ôteBordures(fraTrav, {&imaRetTrav, &imaSuiteTrav});
  ôteBordures(fraModeEmploiTrav, {&imaInfoTrav, &imaFermerInfoTrav});
}

} // namespace histoires
