/*
 * Declares a form whose result frames are filled by click handlers that share the private fields
 * at the end. A click in one list leaves there what the next handler needs: the pupil's file, the
 * revision or the sheet chosen. So lstElv_Click must have run before a sheet can be read or
 * deleted, and lstUneRév_Click before a score table is built. Each frame is declared before the
 * controls that take its address, so it is constructed before them and destroyed after them.
 */
#pragma once
// Résultats, the detailed results of the class's revisions: one pupil's
// sheets in the sheet viewer, one revision's pupils and their score table,
// the class's error statistics and their reset, and the erasing of pupils'
// results.
#include "scores.h"
#include "voirfiche.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

namespace revision {

class Résultats : public platform::Form {
public:
  Résultats();

  // Size of kLibellés and of the label array; lblCmdChoix_Click needs a case for each index below
  // it.
  static constexpr int kChoix = 5;

  platform::Frame fraChoix{this, "fraChoix"};
  platform::ControlArray<platform::Label> lblCmdChoix{this, "lblCmdChoix", &fraChoix};
  platform::Image imaRetour{this, "imaRetour"};

  platform::Frame fraRésUnElv{this, "fraRésUnElv"};
  platform::ListBox lstElv{this, "lstElv", &fraRésUnElv};
  platform::ListBox lstRévUnElv{this, "lstRévUnElv", &fraRésUnElv};
  platform::PictureBox picVoir{this, "picVoir", &fraRésUnElv};
  platform::Image ImaDébDoc{this, "ImaDébDoc", &fraRésUnElv};
  platform::Image imaFinDoc{this, "imaFinDoc", &fraRésUnElv};
  platform::Image imaImpRés{this, "imaImpRés", &fraRésUnElv};
  platform::Image imaSuppRés{this, "imaSuppRés", &fraRésUnElv};
  platform::Image imaRetourQuelElv{this, "imaRetourQuelElv", &fraRésUnElv};
  platform::Label lblInfoBoutons{this, "lblInfoBoutons", &fraRésUnElv};

  platform::Frame fraUneRév{this, "fraUneRév"};
  platform::ListBox lstUneRév{this, "lstUneRév", &fraUneRév};
  platform::ListBox lstElvUneRév{this, "lstElvUneRév", &fraUneRév};
  platform::TextBox txtVoirScores{this, "txtVoirScores", &fraUneRév};
  platform::ControlArray<platform::OptionButton> optFormeScore{this, "optFormeScore", &fraUneRév};
  platform::Image imaVoir{this, "imaVoir", &fraUneRév};
  platform::Image imaDoubleFl{this, "imaDoubleFl", &fraUneRév};
  platform::Image imaImpScore{this, "imaImpScore", &fraUneRév};
  platform::Image imaRetourRév{this, "imaRetourRév", &fraUneRév};
  platform::Label lblInfoBoutons2{this, "lblInfoBoutons2", &fraUneRév};

  platform::Frame fraStats{this, "fraStats"};
  platform::ListBox lstStats{this, "lstStats", &fraStats};
  platform::TextBox txtStats{this, "txtStats", &fraStats};
  platform::Image imaImpStats{this, "imaImpStats", &fraStats};
  platform::Image imaFermerStats{this, "imaFermerStats", &fraStats};

  platform::Frame fraEffRés{this, "fraEffRés"};
  platform::ControlArray<platform::OptionButton> optEff{this, "optEff", &fraEffRés};
  platform::Label lblInfoEff{this, "lblInfoEff", &fraEffRés};
  platform::ListBox lstEffRés{this, "lstEffRés", &fraEffRés};
  platform::Label lblCmdLancerEff{this, "lblCmdLancerEff", &fraEffRés};
  platform::Image imaRetourEffRés{this, "imaRetourEffRés", &fraEffRés};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;
  void lblCmdChoix_Click(int index);
  void lstElv_Click();
  void lstRévUnElv_Click();
  void lstRévUnElv_KeyDown(int& KeyCode);
  void lstUneRév_Click();
  void imaVoir_Click();
  void imaDoubleFl_MouseUp(int button);
  void imaImpScore_Click();
  void lstStats_Click();

private:
  void dessine();
  void relie();
  void relieSurvols();
  void ouvre(platform::Frame& cadre, platform::Control& plusLarge);
  void cacheLesCadres();
  void dessineFiche();
  void remplitEffacement();

  // Set by lstElv_Click, lstUneRév_Click and lstRévUnElv_Click in that order; FicheVue stays empty
  // until a sheet is chosen, and printing checks for that.
  QString FichierRrp, RévChoisie, FicheVue;
  FormeScore forme_ = FormeScore::Bruts;
  int LargeurNom = kLargeurNomDépart;
  // 1 after the red cross has been confirmed, back to 0 when a deletion is tried, so each deletion
  // needs its own confirmation.
  int16_t SuppArmée = 0;
  // Makes the next click on an erase option do nothing but clear this flag.
  bool passeUnClic_ = false;
  // Where in the sheet the viewer stands; reset whenever another sheet is chosen.
  EtatVue vue_;
};

} // namespace revision
