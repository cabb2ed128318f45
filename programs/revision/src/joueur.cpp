/*
 * Runs the life of one exercise from loading to the return to Aiguille, around the part each
 * player supplies in prépare. Form_Load scales the form, resets the exercise's counters and calls
 * prépare; the player then reports answers through juste and faux, and the end through termine.
 * The counters and the work sheet are in the shared état(). Two ways lead out: a click on the
 * instruction label once finished, or arrête, after a confirmed stop or an unusable line.
 */
#include "joueur.h"

#include "aiguille.h"
#include "etat.h"
#include "fautes.h"
#include "fichierseleve.h"
#include "images.h"
#include "routines.h"

#include "common/ecrans.h"
#include "common/routines.h"
#include "common/scaling.h"

#include "platform/appearance.h"
#include "platform/messagebox.h"

namespace revision {
namespace {

using platform::QBColor;

constexpr int kCyanClair = 11, kRougeClair = 12, kJauneClair = 14;

void versAiguille() { common::ensuiteMontre<Aiguille>(); }

} // namespace

Joueur::Joueur(const QString& nom, const QString& titre, const QString& nomAppréciation,
               const QString& titreArrêt, const QString& nomConsigne)
    : platform::Form(nom), lblConsigne(this, nomConsigne), lblAppréciation(this, nomAppréciation),
      titreArrêt_(titreArrêt) {
  setCaption(titre);
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::RGB(0, 0, 128));

  lblConsigne.Move(0, 0, 9600, 1440);
  lblConsigne.setAlignment(platform::vbCenter);
  lblConsigne.setBackColor(QBColor(kCyanClair));
  lblConsigne.setWordWrap(true);
  platform::setFont(lblConsigne, QStringLiteral("Arial"), 12, true);

  lblScore.Move(7200, 6120, 2200, 900);
  lblScore.setAlignment(platform::vbCenter);
  lblScore.setBackColor(platform::RGB(0, 0, 128));
  lblScore.setForeColor(QBColor(15));
  platform::setFont(lblScore, QStringLiteral("Arial"), 10, true);

  imaStop.Move(240, 6480, 480, 480);
  imaStop.setStretch(true);
  imaStop.setPicture(image(Image::Stop));
  imaNon.Move(4320, 6240, 720, 720);
  imaNon.setStretch(true);
  imaNon.setPicture(image(Image::Non));
  imaNon.setVisible(false);

  lblAppréciation.setBackColor(QBColor(kRougeClair));
  lblAppréciation.setForeColor(QBColor(kJauneClair));
  lblAppréciation.setAlignment(platform::vbCenter);
  lblAppréciation.setWordWrap(true);
  lblAppréciation.setVisible(false);

  const auto imagePolice = [](platform::Image& ima, Image quelle, double gauche) {
    ima.Move(gauche, 6480, 480, 480);
    ima.setStretch(true);
    ima.setPicture(image(quelle));
    ima.setVisible(false);
    // The captured reference is to a picture that is a member of the form, so it stays valid after
    // the constructor returns.
    ima.MouseMove = [&ima](int, int, double, double) { ima.setBorderStyle(1); };
  };
  imagePolice(imaPolPlus, Image::PolPlus, 960);
  imagePolice(imaPolMoins, Image::PolMoins, 1560);
  imaPolPlus.Click = [this] { imaPolPlus_Click(); };
  imaPolMoins.Click = [this] { imaPolMoins_Click(); };

  lblBidon.setAutoSize(true);
  lblBidon.setVisible(false);
  lblBidon.setCaption(QStringLiteral("Ag"));

  imaStop.Click = [this] { imaStop_Click(); };
  imaStop.MouseMove = [this](int, int, double, double) { imaStop.setBorderStyle(1); };
  lblConsigne.Click = [this] { lblConsigne_Click(); };
  lblConsigne.MouseMove = [this](int, int, double, double) {
    if (fini_)
      lblConsigne.setBackColor(QBColor(finSansCouleur_ ? kJauneClair : kRougeClair));
  };
}

void Joueur::Form_Load() {
  common::AdapteEcran(*this, 1);
  fini_ = false;
  Etat& e = état();
  // Only the exercise's own counters restart; those of the whole revision go on from one exercise
  // to the next.
  e.BonnesRépEx = e.NbRépEx = e.FautesExo = 0;
  montreScore();
  try {
    prépare(e.LigneExercice);
  } catch (const std::exception&) {
    platform::MsgBox(QString::fromUtf8("Les données de cet exercice ne sont pas valides.\n\n"
                                       "Impossible de te le présenter."),
                     platform::vbCritical);
    // The run is kept: saved as a stop at this part, the pupil reaches
    // the leave choices.
    arrête();
  }
}

void Joueur::Form_MouseMove(int, int, double, double) {
  imaStop.setBorderStyle(0);
  imaPolPlus.setBorderStyle(0);
  imaPolMoins.setBorderStyle(0);
  // Undoes the red shown under the pointer. It also replaces the yellow set by termine as soon as
  // the pointer moves over the form.
  if (fini_ && !finSansCouleur_)
    lblConsigne.setBackColor(QBColor(kCyanClair));
}

void Joueur::imaStop_Click() {
  if (platform::MsgBox(QString::fromUtf8("Es-tu sûr(e) de vouloir arrêter ?"),
                       platform::vbYesNo | platform::vbQuestion, titreArrêt_) == platform::vbYes)
    arrête();
}

// Writes the separator itself, since termine, which does so for a finished exercise, has not run.
// EtatAiguille is set before Aiguille is shown. Unlike the normal way out, this one does not call
// AjouteFautes.
void Joueur::arrête() {
  ajouteFiche(QString::fromUtf8(kNoticeArrêt) + PièceSéparation());
  état().EtatAiguille = 1;
  Unload();
  versAiguille();
}

void Joueur::lblConsigne_Click() {
  // Until termine has run the label is a plain instruction and a click on it does nothing.
  if (!fini_)
    return;
  AjouteFautes();
  Unload();
  versAiguille();
}

void Joueur::policesRéglables(std::vector<platform::Control*> textes, double plancher) {
  textesRéglables_ = std::move(textes);
  plancher_ = plancher;
  imaPolPlus.setVisible(true);
  imaPolMoins.setVisible(true);
}

void Joueur::imaPolPlus_Click() { changePolice(1); }

void Joueur::imaPolMoins_Click() { changePolice(-1); }

// Each control is tested against the floor by itself, so one may stop shrinking while another goes
// on. With a floor of 8, 9.75 goes down to 8.75 and stays there, as 7.75 would be too small.
void Joueur::changePolice(double pas) {
  for (platform::Control* c : textesRéglables_)
    // Text fitted below the floor may still grow.
    if (pas > 0 || c->FontSize() + pas >= plancher_)
      c->setFontSize(c->FontSize() + pas);
}

void Joueur::refuseLivre(int& KeyAscii) {
  if (KeyAscii == 0xA3)
    KeyAscii = 0;
}

// Call it after the scaling, as it measures the free height on the form: 3000 twips for 12 lines
// need a label at most 250 high. At the floor the lines may still not fit. The label keeps its
// reduced font, so a later call starts from that size and never goes back up.
double Joueur::tailleAjustée(int lignes, double haut, double plancher) {
  const double disponible = imaStop.Top() - haut;
  while (disponible < lblBidon.Height() * lignes && lblBidon.FontSize() - 1 >= plancher)
    lblBidon.setFontSize(lblBidon.FontSize() - 1);
  return lblBidon.FontSize();
}

void Joueur::ajouteFiche(const QString& pièce) { état().FicheTravail += pièce; }

// With faux, keeps NbRépEx equal to BonnesRépEx plus FautesExo: three right answers and one wrong
// give 3, 1 and 4. An answer must go through just one of the two.
void Joueur::juste(const QString& pièce) {
  Etat& e = état();
  ++e.BonnesRépEx, ++e.NbRépEx, ++e.BonnesRépRév, ++e.NbRépRév;
  ajouteFiche(pièce);
  montreScore();
}

void Joueur::faux(const QString& pièce) {
  Etat& e = état();
  ++e.FautesExo, ++e.NbRépEx, ++e.NbRépRév;
  ajouteFiche(pièce);
  montreScore();
}

void Joueur::termine(const QString& texteFin) {
  ajouteFiche(PièceSéparation());
  // From here on, a click on the instruction label leaves the exercise.
  fini_ = true;
  lblConsigne.setCaption(texteFin);
  if (!finSansCouleur_)
    lblConsigne.setBackColor(QBColor(kJauneClair));
}

// Returns only after the wait, with the picture hidden again, so what the caller does next comes
// after the delay.
void Joueur::montreNon(float durée) {
  // Over the player's texts, which its form makes after the frame's pictures.
  imaNon.ZOrder(0);
  imaNon.setVisible(true);
  common::attente(durée);
  imaNon.setVisible(false);
}

void Joueur::montreScore() {
  // Called before the caption is read from the state, so that the label follows the counters just
  // changed.
  TexteScore();
  lblScore.setCaption(état().LibelléScore);
}

} // namespace revision
