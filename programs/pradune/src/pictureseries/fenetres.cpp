/*
 * Plays one item of a window-opening game: reads its block, shows a scene and a clue, and counts
 * clicks on the scene as right or wrong tries. Form_Load fills bloc_ and the counters, then
 * picImage_MouseUp hands each counted click to bonneRéponse or erreur, which update the rate and
 * the credits. The number of open windows, NFenOuvertes_, also picks the texts of the current
 * step. The exits by Suite, by Stop and by running out of tries write the counters with
 * écritLettre and sauve before quitte.
 */
#include "pictureseries/fenetres.h"

#include "pictureseries/boutons.h"
#include "pictureseries/planche.h"

#include "common/routines.h"
#include "images.h"
#include "platform/appearance.h"
#include "platform/messagebox.h"

#include <algorithm>

namespace pradune {

using platform::RGB;
using série::nombre;

namespace {

using platform::u;

// More windows than this would be no scene a pupil can read.
constexpr int kFenêtresMax = 20;
// A clue longer than this gets a smaller font.
constexpr int kIndiceLong = 80;

}  // namespace

BlocFenêtres lisBlocFenêtres(const QString& fichier, int n) {
  série::LecteurBloc l(fichier, série::repère(u(séries::kFenêtres.motRepère), n));
  BlocFenêtres b;
  b.NomImage = l.texte();
  b.ZoneImage = l.rectangle();
  // The reads follow the order of the block, and a clue takes one more read for type 1 or 2 but
  // none for other values. A type handled differently here would shift everything read after it.
  b.TypeIndice = l.entier();
  if (b.TypeIndice == 1)
    b.TxtIndice = l.ligne();
  else if (b.TypeIndice == 2)
    b.ZoneIndice = l.rectangle();
  b.fenêtres.resize(l.entier(0, kFenêtresMax));
  for (BlocFenêtres::Fenêtre& f : b.fenêtres) {
    f.zone = l.rectangle();
    f.ouverte = l.rectangle();
    f.dessin = l.rectangle();
  }
  b.NCoupsMax = l.entier();
  // The three texts of a step come together, one step per window: two windows give steps 0 and 1,
  // used with none and with one open.
  for (std::size_t k = 0; k < b.fenêtres.size(); ++k) {
    b.TxtBonneRép << l.ligne();
    b.TxtErreur << l.ligne();
    b.TxtAide << l.ligne();
  }
  return b;
}

Fenêtres::Fenêtres() : CadreSérie(séries::kFenêtres) {
  const QColor bleuNuit = RGB(0, 0, 128);
  picImage.setBorderStyle(1);
  picImage.AutoRedraw = true;
  imaBidon.setVisible(false);

  lblIndice.Move(1320, 1080, 4935, 975);
  lblIndice.setVisible(false);
  lblIndice.setAlignment(platform::vbCenter);
  lblIndice.setWordWrap(true);
  lblIndice.setFontName(QStringLiteral("Arial"));
  lblIndice.setFontSize(15.75);
  lblIndice.setForeColor(RGB(255, 128, 255));
  lblIndice.setBackColor(bleuNuit);
  imaIndice.setBorderStyle(0);
  imaIndice.AutoRedraw = true;
  imaIndice.setVisible(false);

  fraInfos.Move(6720, 2880, 2655, 1815);
  fraInfos.setVisible(false);
  fraInfos.setBackColor(RGB(255, 192, 192));
  fraInfos.setFontName(QStringLiteral("Arial"));
  fraInfos.setFontSize(11.25);
  fraInfos.setFontBold(true);
  lblInfos.Move(120, 330, 2415, 1095);
  lblInfos.setAlignment(platform::vbCenter);
  lblInfos.setWordWrap(true);
  lblInfos.setBackColor(RGB(255, 192, 192));
  lblInfos.setFontName(QStringLiteral("Arial"));
  lblInfos.setFontSize(8.25);
  imaFermerInfos.Move(2280, 1440, 255, 255);
  imaFermerInfos.setStretch(true);
  imaFermerInfos.setPicture(boutons::fermer());

  imaNon.Move(3120, 7200, 1815, 1935);
  imaNon.setStretch(true);
  imaNon.setPicture(boutons::non());
  imaNon.setVisible(false);

  lblScore.Move(1080, 150, 1215, 195);
  for (platform::Label* l : {&lblScore, &lblNFenOuv, &lblTauxRalentis}) {
    l->setForeColor(Qt::white);
    l->setBackColor(bleuNuit);
    l->setAutoSize(true);
  }
  lblNFenOuv.Move(120, 240);
  lblTauxRalentis.Move(2160, 240);
  for (platform::Label* l : {&lblNFenOuv, &lblTauxRalentis}) {
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(6);
  }
  imaInfo.Move(6000, 480, 375, 375);
  imaInfo.setStretch(true);
  imaInfo.setPicture(images::information());
  imaAide.Move(6480, 480, 375, 375);
  imaAide.setStretch(true);
  imaAide.setPicture(boutons::aide());
  imaAide.setVisible(false);
  imaSuite.Move(7200, 480, 495, 375);
  imaSuite.setStretch(true);
  imaSuite.setPicture(boutons::suite());
  imaSuite.setVisible(false);
  disposeLégende(lblInf);

  picImage.MouseUp = [this](int b, int s, double x, double y) { picImage_MouseUp(b, s, x, y); };
  imaInfo.Click = [this] { imaInfo_Click(); };
  imaAide.Click = [this] { imaAide_Click(); };
  imaFermerInfos.Click = [this] { imaFermerInfos_Click(); };
  lblNFenOuv.Click = [this] { lblNFenOuv_Click(); };
  lblTauxRalentis.Click = [this] { lblTauxRalentis_Click(); };
  imaSuite.Click = [this] { imaSuite_Click(); };
  imaStop.Click = [this] { imaStop_Click(); };

  survol(imaInfo, &fraDuBas, &lblInf, u("  Informations  "), Place::ÀGauche);
  survol(imaAide, &fraDuBas, &lblInf, u("  Aide  "), Place::ÀDroite);
  survol(imaSuite, nullptr, &lblInf, u("  Suite  "), Place::ÀDroite);
  survol(imaSuite, &fraDuBas, &lblInf, u("  Suite  "), Place::ÀDroite);
  survol(imaFermerInfos, &fraInfos);
  survol(lblNFenOuv, &fraScoreGén);
  survol(lblTauxRalentis, &fraScoreGén);
  survolCache(fraDuBas, lblInf);
}

// ---- loading an item -------------------------------------------------------------

void Fenêtres::Form_Load() {
  ouvreCadre();
  // refus() shrinks imaNon step by step, so its full height is kept here to restore it.
  HautNon_ = imaNon.Height();
  // Both counters carry on from the saved letters, and the leaving methods write them back under
  // the same numbers.
  NFenOuvSérie = lettre(2);
  TauxRalentissement = lettre(3);
  if (!invitesDeDépart())
    return;
  try {
    LitDonnéesFenêtres();
    AffImage();
  } catch (const série::DonnéesInvalides&) {
    échecDonnées();
    return;
  }
  nommeÉlève();
  AffCompteurs();
}

void Fenêtres::Form_Activate() {
  disposeCadre();
  lblTitre.setCaption(u("Ouvrons les fenêtres"));
  titreSurLaLargeur();
  imaSuite.setLeft(fraDuBas.Width() - 2 * imaSuite.Width());
  lblIndice.setWidth(Width() - 2 * lblIndice.Left());
  disposeCrédits(NCrédits_);
}

void Fenêtres::LitDonnéesFenêtres() {
  bloc_ = lisBlocFenêtres(u(série().fichier), NoJeu_);
  // One flag per window, at the same index as in bloc_.fenêtres.
  ouverte_.assign(bloc_.fenêtres.size(), false);
}

void Fenêtres::AffImage() {
  planche_ = planche::charge(bloc_.NomImage);
  imaBidon.setPicture(planche_);
  const QRectF scène = planche::enTwips(bloc_.ZoneImage);
  picImage.Move((Width() - scène.width()) / 2, (Height() - scène.height()) / 2, scène.width(),
                scène.height());
  planche::copie(picImage, planche_, bloc_.ZoneImage);
  // The reduction is relative to the current size: 81 characters go from 15.75 to 11.75, 80 keep
  // 15.75. A second call on the same form would shrink the text again.
  if (bloc_.TxtIndice.size() > kIndiceLong)
    lblIndice.setFontSize(lblIndice.FontSize() - 4);
  if (bloc_.TypeIndice == 1) {
    lblIndice.setCaption(u("Indice : ") + bloc_.TxtIndice);
    lblIndice.setVisible(true);
  } else if (bloc_.TypeIndice == 2) {
    const QRectF indice = planche::enTwips(bloc_.ZoneIndice);
    // The picture's own width serves as its left margin: 1500 wide, it covers 1500 to 3000.
    imaIndice.Move(indice.width(), lblTitre.Top() + lblTitre.Height(), indice.width(),
                   indice.height());
    planche::copie(imaIndice, planche_, bloc_.ZoneIndice);
    imaIndice.setVisible(true);
  }
}

void Fenêtres::AffCompteurs() {
  lblScore.setLeft(lblNom.Left() + lblNom.Width() + 500);
  lblScore.setCaption(u("Coup(s) joué(s) : ") + nombre(NCoups_) + u(" sur ") +
                      nombre(bloc_.NCoupsMax));
  lblNFenOuv.setCaption(u(" Nombre de fenêtres ouvertes : ") + nombre(NFenOuvSérie) + u(" sur ") +
                        nombre(kNFenSérie) + u(" "));
  lblTauxRalentis.setCaption(u(" Taux de ralentissement : ") + nombre(TauxRalentissement) +
                             u(" / 10 "));
  // lblNFenOuv sizes itself to its caption, so this position is worked out after the caption is
  // set.
  lblTauxRalentis.setLeft(lblNFenOuv.Left() + lblNFenOuv.Width() + 1000);
  afficheCrédits(NCrédits_);
}

// ---- one try ------------------------------------------------------------------------

void Fenêtres::picImage_MouseUp(int, int, double X, double Y) {
  // refus() hides the scene and the end of an item disables it; clicks in those states must not
  // count as tries.
  if (!picImage.Enabled() || !picImage.Visible())
    return;
  int touchée = -1;
  // The edges of a zone do not count as inside, and where zones overlap the first window of the
  // block wins.
  for (int i = 0; i < int(bloc_.fenêtres.size()) && touchée < 0; ++i) {
    const QRectF z = planche::enTwips(bloc_.fenêtres[i].zone);
    if (z.left() < X && X < z.right() && z.top() < Y && Y < z.bottom())
      touchée = i;
  }
  // A window that is open already has been found: clicking it again is
  // neither a try nor a mistake.
  if (touchée >= 0 && ouverte_[touchée])
    return;
  fraInfos.setVisible(false);
  // Counted before the answer is judged, because bonneRéponse and erreur compare NCoups_ with the
  // limit: with three tries allowed, the third click must already find 3 there.
  ++NCoups_;
  AffCompteurs();
  if (touchée >= 0)
    bonneRéponse(touchée);
  else
    erreur();
}

void Fenêtres::bonneRéponse(int c) {
  // The text is fetched before NFenOuvertes_ goes up: the first window found shows text 0, the
  // second text 1.
  lblInfos.setCaption(texteDeLÉtape(bloc_.TxtBonneRép, NFenOuvertes_));
  fraInfos.setCaption(u("BONNE REPONSE"));
  fraInfos.setVisible(true);
  const BlocFenêtres::Fenêtre& f = bloc_.fenêtres[c];
  planche::copie(picImage, planche_, f.ouverte, f.dessin);
  ouverte_[c] = true;
  ++NFenOuvertes_;
  ++NFenOuvSérie;
  TauxRalentissement = int16_t(std::max(TauxRalentissement - 1, 0));
  ++NCrédits_;
  AffCompteurs();
  // Completion is tested before the limit, so finding the last window on the last try still wins.
  if (NFenOuvertes_ == int(bloc_.fenêtres.size())) {
    picImage.setEnabled(false);
    imaSuite.setVisible(true);
    imaInfo.setVisible(false);
    imaAide.setVisible(false);
    lblInfos.setCaption(u("Tu as ouvert ") +
                        (bloc_.fenêtres.size() == 1 ? u("la fenêtre") : u("les fenêtres")) +
                        u(" qu'il fallait. Bravo!"));
  } else if (NCoups_ == bloc_.NCoupsMax) {
    platform::MsgBox(u("Tu as épuisé les coups permis."), platform::vbOKOnly);
    quitteCoupsÉpuisés();
  }
}

void Fenêtres::erreur() {
  ++NErreurs_;
  lblInfos.setCaption(texteDeLÉtape(bloc_.TxtErreur, NFenOuvertes_));
  fraInfos.setCaption(u("ERREUR"));
  fraInfos.setVisible(true);
  if (NErreurs_ == 1)
    imaAide.setVisible(true);
  // This limit and the one in bonneRéponse keep the rate from passing 10 or falling below 0; the
  // credits have no such bound here.
  TauxRalentissement = int16_t(std::min(TauxRalentissement + 1, 10));
  --NCrédits_;
  AffCompteurs();
  if (NCoups_ != bloc_.NCoupsMax) {
    refus();
  } else {
    rétrécitLaScène();
    quitteCoupsÉpuisés();
  }
}

// The refusal picture takes the scene's place and flattens towards its top,
// the more slowly the higher the rate.
void Fenêtres::refus() {
  picImage.setVisible(false);
  imaNon.setTop(picImage.Top());
  imaNon.setVisible(true);
  // imaStop_Click tests Enabled, so that button cannot leave the item in the middle of the
  // animation.
  imaStop.setEnabled(false);
  // From the height of 1935 set in the constructor this takes 19 steps, down to 35. erreur() has
  // already raised the rate, so it is at least 1: a step waits 0.02 at rate 1 and 0.2 at rate 10.
  while (imaNon.Height() >= 100) {
    imaNon.setHeight(imaNon.Height() - 100);
    common::attente(TauxRalentissement / 50.0f);
  }
  imaNon.setVisible(false);
  imaNon.setHeight(HautNon_);
  picImage.setVisible(true);
  imaStop.setEnabled(true);
}

// The last try was wrong: the scene is cut away from below, then the bottom
// frame and the message vanish.
void Fenêtres::rétrécitLaScène() {
  // Unlike refus(), this restores nothing, since its caller leaves the form right after. A scene
  // 3000 high loses 50 at a time and stops at 50, after 59 steps.
  picImage.setEnabled(false);
  imaStop.setEnabled(false);
  while (picImage.Height() >= 100) {
    picImage.setHeight(picImage.Height() - 50);
    common::attente(0.02f);
  }
  picImage.setVisible(false);
  fraDuBas.setVisible(false);
  fraInfos.setVisible(false);
}

void Fenêtres::quitteCoupsÉpuisés() {
  // Neither letter 2 nor the next item is written here, so windows opened in a failed item do not
  // enter the saved total.
  écritLettre(3, TauxRalentissement);
  écritLettre(4, NCrédits_);
  sauve();
  quitte();
}

// value() gives an empty text when k is past the end, so a step without a text shows an empty
// message instead of failing.
QString Fenêtres::texteDeLÉtape(const QStringList& textes, int k) { return textes.value(k); }

// ---- message frame and explanations ------------------------------------------------

void Fenêtres::placeInfos() {
  fraInfos.setTop(fraDuBas.Top() - fraInfos.Height());
  fraInfos.setLeft(Width() - fraInfos.Width() - 200);
}

void Fenêtres::montreInfos(const QString& titre, const QString& texte) {
  placeInfos();
  fraInfos.setCaption(titre);
  lblInfos.setCaption(texte);
  fraInfos.setVisible(true);
}

void Fenêtres::imaInfo_Click() {
  const int n = int(bloc_.fenêtres.size());
  const int coups = bloc_.NCoupsMax;
  // French keeps the singular for 0 and 1, hence the tests for more than 1.
  montreInfos(u("Informations"), nombre(n) + u(" fenêtre") + (n > 1 ? u("s") : QString()) +
                                     u(" à ouvrir\n\nen ") + nombre(coups) + u(" coup") +
                                     (coups > 1 ? u("s") : QString()) + u(" maximum."));
}

void Fenêtres::imaAide_Click() {
  montreInfos(u("Aide"), texteDeLÉtape(bloc_.TxtAide, NFenOuvertes_));
}

void Fenêtres::imaFermerInfos_Click() { fraInfos.setVisible(false); }

void Fenêtres::lblNFenOuv_Click() {
  platform::MsgBox(u("Exemple : 5 sur ") + nombre(kNFenSérie) + u(" veut dire que\n\n") +
                       u("5 fenêtres ont été ouvertes sur les ") + nombre(kNFenSérie) +
                       u(" du jeu."),
                   platform::vbInformation);
}

void Fenêtres::lblTauxRalentis_Click() {
  platform::MsgBox(u("Les erreurs que tu fais ralentissent l'ordinateur. C'est bien énervant, "
                     "mais c'est comme ça.\n\nLe taux de ralentissement peut atteindre 10.\n\n"
                     "Heureusement, chaque réponse juste diminue ce taux."),
                   platform::vbInformation);
}

// ---- leaving ----------------------------------------------------------------------

void Fenêtres::imaSuite_Click() {
  // Of the ways to leave, this one alone writes letter 2 and the next item; its button appears
  // once all the windows are open.
  écritItemSuivant();
  écritLettre(2, NFenOuvSérie);
  écritLettre(3, TauxRalentissement);
  écritLettre(4, NCrédits_);
  sauve();
  quitte();
}

void Fenêtres::imaStop_Click() {
  if (!imaStop.Enabled())
    return;
  // NFenOuvSérie may already be ahead of the saved letter 2; the next Form_Load reads the saved
  // value back over it.
  écritLettre(3, TauxRalentissement);
  écritLettre(4, NCrédits_);
  sauve();
  quitte();
}

}  // namespace pradune
