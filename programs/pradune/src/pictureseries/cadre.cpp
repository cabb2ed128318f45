/*
 * Carries out the steps common to the series forms: building the controls, opening the pupil's
 * item, laying out the frame and leaving. ouvreCadre must run before the prompts, the pupil's line
 * and the writing of the next item, which rely on the NoJeu_ it reads. disposeCadre must run
 * before disposeCrédits, which copies the place and height of the first credits label. Letters are
 * read and written directly in the module's progress string, so they outlive the form, and sauve
 * has them written to the results file. Mouse-over borders work from two lists filled by survol
 * and survolCache.
 */
#include "pictureseries/cadre.h"

#include "images.h"
#include "module.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/messagebox.h"

#include <algorithm>

namespace pradune {

using platform::RGB;

namespace séries {
// clang-format off
const Série kFenêtres{Formulaire::Fenêtres, "Fenêtres", "Ouvrons les fenêtres", 10,
    "dataPraduneSuite.pdn", "$fenêtre", "  -   Fenêtre  -  Jeu No ",
    true, 20, "Fenêtres", "Fenêtres"};
// The groups start four positions apart, from 10 to 34, so each series owns the four letters from
// its début on. A shifted début would overwrite a neighbour's letters.
const Série kRectoVerso{Formulaire::RectoVerso, "RectoVerso", "Recto Verso", 14,
    "dataPraduneSuite.pdn", "$RectoVerso", "  -   Recto Verso  -  Jeu No ",
    true, 20, "Recto Verso", "Recto Verso"};
const Série kImagesEtMots{Formulaire::ImagesEtMots, "ImagesEtMots", "Images et Mots", 18,
    "dataPraduneSuite.pdn", "$ImagesEtMots", "  -   Images et mots  -  Jeu No ",
    true, 20, "Images et Mots", "Images et mots"};
const Série kMotsEnTas{Formulaire::MotsEnTas, "MotsEnTas", "Mots en tas", 22,
    "dataPraduneSuite.pdn", "$MotsEnTas", "  -   Mots en tas  -  Jeu No ",
    false, 0, "", ""};
const Série kMotsFaceTrous{Formulaire::MotsFaceTrous, "MotsFaceTrous",
    "Les mots en face des trous", 26, "dataPraduneSuite.pdn", "$MotsFaceTrous",
    "  -   Mots en face des trous  -  Jeu No ",
    true, 50, "Mots en face des trous", "Mots en face des trous"};
const Série kLabyrinthe{Formulaire::Labyrinthe, "Labyrinthe", "Labyrinthe", 30,
    "dataPraduneSuite.pdn", "$Laby", "  -   Labyrinthe No ",
    false, 0, "", ""};
// The one series here with its own data file, and the one that sets the last field, so
// disposeCadre leaves the height of its credit rows alone.
const Série kRizudarodaru{Formulaire::Rizudarodaru, "Rizudarodaru", "Rizudarodaru", 34,
    "dataPraduneSuite2.pdn", "$Rizudarodaru", "  -   Rizudarodaru  No ",
    false, 0, "", "", true};
// clang-format on
}  // namespace séries

namespace {

const QColor kBleuNuit = RGB(0, 0, 128);

using platform::u;

}  // namespace

// série_ is a reference, so the Série passed in must outlive the form, as the constants above do.
CadreSérie::CadreSérie(const Série& série) : platform::Form(u(série.nomFormulaire)), série_(série) {
  setCaption(u(série.légende));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setBackColor(kBleuNuit);

  platform::Label& crédits = lblCrédits[0];
  crédits.Move(180, 5880, 375, 255);
  crédits.setCaption(u("Crédits"));
  crédits.setAlignment(platform::vbCenter);
  crédits.setFontName(QStringLiteral("Arial"));
  crédits.setFontSize(3.75);

  imaStop.Move(120, 6240, 495, 495);
  imaStop.setStretch(true);
  imaStop.setPicture(images::stop());

  lblTitre.Move(1200, 0, 7200, 735);
  lblTitre.setFontName(QStringLiteral("Times New Roman"));
  lblTitre.setFontSize(27.75);
  lblTitre.setFontItalic(true);
  lblTitre.setFontUnderline(true);
  lblTitre.setForeColor(Qt::white);
  lblTitre.setBackColor(kBleuNuit);
  lblTitre.setAlignment(platform::vbCenter);

  fraDuBas.Move(840, 5520, 7335, 1185);
  fraDuBas.setBackColor(kBleuNuit);
  fraDuBas.setForeColor(Qt::white);
  lblNom.Move(120, 150, 855, 195);
  lblNom.setForeColor(Qt::white);
  lblNom.setBackColor(kBleuNuit);
  lblNom.setAutoSize(true);
  // Wide enough for two counters side by side, 1000 twips apart.
  fraScoreGén.Move(240, 480, 5655, 615);
  fraScoreGén.setCaption(u("Score général"));
  fraScoreGén.setForeColor(Qt::white);
  fraScoreGén.setBackColor(kBleuNuit);

  // With no container given, it is the form's own Form_MouseMove that takes the border off again.
  survol(imaStop, nullptr);
}

// ---- opening -----------------------------------------------------------------

void CadreSérie::ouvreCadre() {
  // Label 0 is in place since the constructor, so the loop creates only 1 to 99.
  common::AdapteEcran(*this, 1);
  for (int i = 1; i < kNbCrédits; ++i)
    lblCrédits.Load(i);
  NoJeu_ = série::numéroItem(chaîne(), série_.début);
}

bool CadreSérie::invitesDeDépart() {
  // Item 1 goes on in every case, and receives the start credit if letter 4 is 0. A later item
  // needs credit left: item 5 with 3 goes on, item 5 with 0 gets the restart prompt and false,
  // after which the caller must stop opening.
  NCrédits_ = lettre(4);
  if (NoJeu_ == 1 && NCrédits_ == 0)
    donneLeCréditDeDépart();
  if (NoJeu_ == 1 || NCrédits_ > 0)
    return true;
  proposeDeRecommencer();
  return false;
}

void CadreSérie::donneLeCréditDeDépart() {
  const auto& crédits = module().CréditDépart;
  const auto donné = crédits.find(série_.formulaire);
  // An amount set by the series menu comes first; otherwise the series' own is used, 50 for
  // kMotsFaceTrous for example. The credit goes into NCrédits_ only: letter 4 is not written here.
  const int16_t départ = donné != crédits.end() ? donné->second : série_.créditDépart;
  const QString texte =
      u("Tu vas commencer <%1>.\n\n").arg(u(série_.nomDébut)) +
      u("Je te donne un crédit de ") + série::nombre(départ) + u(" points.\n\n") +
      u("ATTENTION : si tu épuises ce crédit, il faudra recommencer <%1> depuis le début.")
          .arg(u(série_.nomJeu));
  platform::MsgBox(texte, platform::vbInformation);
  NCrédits_ = départ;
}

// Yes starts the series again at its next opening; either way the form
// closes and the pupil finds the start form.
void CadreSérie::proposeDeRecommencer() {
  // The single arg call fills both places marked %1.
  const int réponse = platform::MsgBox(
      u("Tu as épuisé tous tes crédits.\n\nTu dois recommencer <%1> depuis le début.\n\n"
        "Veux-tu recommencer <%1>?")
          .arg(u(série_.nomJeu)),
      platform::vbYesNo + platform::vbExclamation, QStringLiteral("RECOMMENCER?"));
  // On No the group is left alone, so its spent credit brings the same prompt back at the next
  // opening.
  if (réponse == platform::vbYes) {
    items::pradune::recommenceSérie(chaîne(), série_.début);
    sauve();
  }
  ferme();
}

void CadreSérie::échecDonnées() {
  platform::MsgBox(
      u("Impossible d'afficher ce jeu.\n\nLe fichier de données n'est pas utilisable."),
      platform::vbCritical);
  // Uses ferme and not quitte, so the series menu is not queued, and no letter is written on this
  // path.
  ferme();
}

void CadreSérie::nommeÉlève() {
  lblNom.setCaption(module().départ.record.pupilName + u(série_.texteNom) + série::nombre(NoJeu_));
}

// ---- layout at activation ------------------------------------------------------

void CadreSérie::disposeCadre() {
  // The stop picture moves first because everything below is measured from it. In a form 7000 high
  // with a picture of 495, its top is 6010 and its bottom 6505; a frame 1185 high then starts at
  // 5320 to end level with it.
  imaStop.setTop(Height() - 2 * imaStop.Height());
  platform::Label& crédits = lblCrédits[0];
  // A hundredth of the height above the stop picture lets the hundred rows fill it exactly: from a
  // top of 6010 each row is 60.1 high, and row 99 starts at 0.
  if (!série_.hauteurCréditsDessinée)
    crédits.setHeight(imaStop.Top() / kNbCrédits);
  crédits.setTop(imaStop.Top() - crédits.Height());
  fraDuBas.setWidth(Width() - fraDuBas.Left());
  fraDuBas.setTop(imaStop.Top() + imaStop.Height() - fraDuBas.Height());
}

void CadreSérie::titreSurLaLargeur() { lblTitre.setWidth(Width() - 2 * lblTitre.Left()); }

void CadreSérie::titreContreLeBordDroit() {
  // Must come before setLeft, which needs the width that fits the text.
  lblTitre.setAutoSize(true);
  lblTitre.setLeft(Width() - lblTitre.Width());
}

void CadreSérie::disposeCrédits(int16_t& crédits) {
  const platform::Label& premier = lblCrédits[0];
  for (int i = 0; i < kNbCrédits; ++i) {
    platform::Label& l = lblCrédits[i];
    // Row 0 gets its own values back, so it stays a valid model for the others and the layout can
    // be run again without drifting.
    l.setTop(premier.Top() - i * premier.Height());
    l.setHeight(premier.Height());
    l.setBackColor(platform::QBColor(i % 2 == 0 ? 14 : 11));
    l.setCaption(série::nombre(i + 1));
  }
  afficheCrédits(crédits);
}

void CadreSérie::afficheCrédits(int16_t& crédits) {
  // The reference caps the caller's own counter and not only the display: 120 becomes 99, labels 0
  // to 98 show, and the label captioned 100 stays hidden. A negative count is left as it is.
  crédits = std::min(crédits, kCréditsMax);
  for (int i = 0; i < kNbCrédits; ++i)
    lblCrédits[i].setVisible(i < crédits);
}

// ---- the group and leaving -----------------------------------------------------

QString& CadreSérie::chaîne() const { return module().départ.ChaîneProgrès; }

int16_t CadreSérie::lettre(int k) const { return série::valeur(chaîne(), série_.début, k); }

void CadreSérie::écritLettre(int k, int v) { série::écritValeur(chaîne(), série_.début, k, v); }

// NoJeu_ itself does not change, so a second call writes the same item again instead of skipping
// one.
void CadreSérie::écritItemSuivant() { série::écritItem(chaîne(), série_.début, NoJeu_ + 1); }

// A failed save has told the pupil so; the letters stay in ChaîneProgrès,
// so the next save that works writes them.
void CadreSérie::sauve() { enregistre(); }

// Saves nothing: the letters must be written and sauve called beforehand.
void CadreSérie::quitte() {
  ferme();
  montreMenu();
}

void CadreSérie::ferme() { Unload(); }

// ---- mouse-over borders --------------------------------------------------------

void CadreSérie::survol(platform::Control& bouton, platform::Control* conteneur,
                        platform::Label* légende, const QString& texte, Place place) {
  // The handlers keep the addresses of the button, container and caption, so these must live as
  // long as the form. They also replace any MouseMove handler already set on the button or the
  // container.
  survols_.push_back({&bouton, conteneur});
  bouton.MouseMove = [this, &bouton, légende, texte, place](int, int, double, double) {
    survole(bouton, légende, texte, place);
  };
  if (conteneur)
    conteneur->MouseMove = [this, conteneur](int, int, double, double) {
      quitteLeBouton(conteneur);
    };
}

void CadreSérie::survolCache(platform::Control& conteneur, platform::Label& légende) {
  légendes_.push_back({&conteneur, &légende});
  // Does the same as the container handler set by survol, so the two can be called in either order
  // for one container.
  conteneur.MouseMove = [this, &conteneur](int, int, double, double) {
    quitteLeBouton(&conteneur);
  };
}

void CadreSérie::survole(platform::Control& bouton, platform::Label* légende, const QString& texte,
                         Place place) {
  bouton.setBorderStyle(1);
  if (!légende)
    return;
  // The text goes in before the label is placed: to the left of a button, the position depends on
  // the label's width, which follows the text when the label sizes itself.
  légende->setCaption(texte);
  switch (place) {
    case Place::ÀGauche:
      légende->Move(bouton.Left() - légende->Width(), bouton.Top());
      break;
    case Place::ÀDroite:
      légende->Move(bouton.Left() + bouton.Width(), bouton.Top());
      break;
    case Place::Dessous:
      légende->Move(bouton.Left(), bouton.Top() + bouton.Height());
      break;
    // The caption is shown where it already stands.
    case Place::Aucune:
      break;
  }
  légende->setVisible(true);
}

void CadreSérie::quitteLeBouton(platform::Control* conteneur) {
  // Clears every button registered for this container, so there is no need to remember which one
  // was under the mouse. Buttons and captions of other containers are left alone.
  for (const Survol& s : survols_)
    if (s.conteneur == conteneur)
      s.bouton->setBorderStyle(0);
  for (const auto& [c, légende] : légendes_)
    if (c == conteneur)
      légende->setVisible(false);
}

void CadreSérie::Form_MouseMove(int, int, double, double) { quitteLeBouton(nullptr); }

void CadreSérie::disposeLégende(platform::Label& légende) {
  légende.setForeColor(platform::RGB(0, 0, 255));
  légende.setBackColor(platform::RGB(255, 255, 0));
  légende.setAutoSize(true);
  légende.setVisible(false);
}

void CadreSérie::rétrécit(platform::Image& image, double hauteur) {
  image.setVisible(true);
  imaStop.setEnabled(false);
  // Stopping below 100 keeps the height from going negative: 495 passes through 395, 295 and 195
  // and ends at 95. The float divisor matters, since whole-number division would make the wait 0
  // for every rate up to 10; rate 10 gives 0.2 a step.
  while (image.Height() >= 100) {
    image.setHeight(image.Height() - 100);
    common::attente(TauxRalentissement / 50.0f);
  }
  image.setVisible(false);
  // The height comes back only once the picture is hidden, so that it does not reappear at full
  // size.
  image.setHeight(hauteur);
  imaStop.setEnabled(true);
}

}  // namespace pradune
