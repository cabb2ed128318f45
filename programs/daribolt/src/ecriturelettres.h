#pragma once
// EcritureLettres, exercise 11: numbers written in digits, which the pupil
// learns to write in French words. A choice screen (six levels, seven
// works, a right click tells what a work is), then one work, number after
// number, until the pupil stops: five games (find the missing word, the
// right number in a list, put the words in order, find the wrong word,
// type the missing word) and two works on the whole number (type it, or
// build it from a grid of words). The score line and gauge follow every
// play, and the difficulty follows the pupil's success.
#include "exercice.h"
#include "tiragelettres.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <cstdint>
#include <optional>

namespace daribolt {

class EcritureLettres : public platform::Form {
public:
  EcritureLettres();

  // The choice screen.
  platform::Frame fraTsChoix{this, "fraTsChoix"};
  platform::Label lblTsChoix{this, "lblTsChoix", &fraTsChoix};
  platform::Frame fraChoixNiv{this, "fraChoixNiv", &fraTsChoix};
  platform::ControlArray<platform::OptionButton> chkChoixNiv{this, "chkChoixNiv", &fraChoixNiv};
  platform::Frame fraChoixEx{this, "fraChoixEx", &fraTsChoix};
  platform::ControlArray<platform::OptionButton> chkChoixEx{this, "chkChoixEx", &fraChoixEx};
  platform::Image imaOk{this, "imaOk", &fraTsChoix};
  platform::Image imaRetour{this, "imaRetour", &fraTsChoix};

  // The score.
  platform::Frame fraScore{this, "fraScore"};
  platform::Shape Shape2{this, "Shape2", &fraScore};
  platform::Label lblTauxObtenu{this, "lblTauxObtenu", &fraScore};
  platform::Label lblTaux2{this, "lblTaux2", &fraScore};
  platform::Label lblScore{this, "lblScore"};
  platform::Image imaStop{this, "imaStop"};

  // Work 1.
  platform::Frame fraCeQuiManque{this, "fraCeQuiManque"};
  platform::Label lblAffNbrCh{this, "lblAffNbrCh", &fraCeQuiManque};
  platform::Label lblAffNbrLet{this, "lblAffNbrLet", &fraCeQuiManque};
  platform::Image imaNon{this, "imaNon", &fraCeQuiManque};
  platform::ListBox lstChoixManque{this, "lstChoixManque", &fraCeQuiManque};
  platform::Label lblNMotsPrésentés{this, "lblNMotsPrésentés", &fraCeQuiManque};
  platform::Label lblInfoManque{this, "lblInfoManque", &fraCeQuiManque};

  // Work 2.
  platform::Frame fraTR{this, "fraTR"};
  platform::Label lblTR{this, "lblTR", &fraTR};
  platform::ControlArray<platform::Label> lblTRNLet{this, "lblTRNLet", &fraTR};
  platform::ControlArray<platform::Label> lblTRNCh{this, "lblTRNCh", &fraTR};
  platform::ListBox lstBidon{this, "lstBidon", &fraTR};
  platform::Label lblTRInfo{this, "lblTRInfo", &fraTR};
  platform::Label lblTRInfo2{this, "lblTRInfo2", &fraTR};
  platform::Label lblGabarit{this, "lblGabarit", &fraTR};

  // Work 3.
  platform::Frame fraOR{this, "fraOR"};
  platform::Label lblORNbreCh{this, "lblORNbreCh", &fraOR};
  platform::Label lblORNbreLet{this, "lblORNbreLet", &fraOR};
  platform::Image imaNonOR{this, "imaNonOR", &fraOR};
  platform::ListBox lstOR{this, "lstOR", &fraOR};
  platform::Label lblOrInfo{this, "lblOrInfo", &fraOR};
  platform::Label lblOrInfo2{this, "lblOrInfo2", &fraOR};
  platform::Label lblCmdRègle2{this, "lblCmdRègle2", &fraOR};

  // Work 4.
  platform::Frame fraER{this, "fraER"};
  platform::Label lblERNbreCh{this, "lblERNbreCh", &fraER};
  platform::ControlArray<platform::Label> lblERMot{this, "lblERMot", &fraER};
  platform::Image imaNonER{this, "imaNonER", &fraER};
  platform::Label lblERInfo{this, "lblERInfo", &fraER};
  platform::Label lblERGabarit{this, "lblERGabarit", &fraER};

  // Work 5.
  platform::Frame fraEM{this, "fraEM"};
  platform::Label lblEmNbreCh{this, "lblEmNbreCh", &fraEM};
  platform::ControlArray<platform::Label> lblEMMot{this, "lblEMMot", &fraEM};
  platform::TextBox txtEMRép{this, "txtEMRép", &fraEM};
  platform::Label lblEmInfo{this, "lblEmInfo", &fraEM};
  platform::Label lblCmdRègle3{this, "lblCmdRègle3", &fraEM};
  platform::Label lblEMGabarit{this, "lblEMGabarit", &fraEM};
  platform::Label lblEMInfo2{this, "lblEMInfo2", &fraEM};

  // Work 6.
  platform::Frame fraET{this, "fraET"};
  platform::Label lblETNbreCH{this, "lblETNbreCH", &fraET};
  platform::TextBox txtETRép{this, "txtETRép", &fraET};
  platform::Label lblETNbreLet{this, "lblETNbreLet", &fraET};
  platform::Label lblETInfo{this, "lblETInfo", &fraET};
  platform::Label lblCmdAccords{this, "lblCmdAccords", &fraET};
  platform::Label lblETGabarit{this, "lblETGabarit", &fraET};
  platform::Label lblETInfo2{this, "lblETInfo2", &fraET};

  // Work 7.
  platform::Frame fraTT{this, "fraTT"};
  platform::Label lblTTNbreCh{this, "lblTTNbreCh", &fraTT};
  platform::Label lblTTNbreLet{this, "lblTTNbreLet", &fraTT};
  platform::Frame fraTTMots{this, "fraTTMots", &fraTT};
  platform::ControlArray<platform::Label> lblTTMots{this, "lblTTMots", &fraTTMots};
  platform::Image imaTTNon{this, "imaTTNon", &fraTTMots};
  platform::Label lblTTInfo{this, "lblTTInfo", &fraTT};
  platform::Label lblTTGabarit{this, "lblTTGabarit", &fraTT};
  platform::Label lblBidon{this, "lblBidon", &fraTT};

  // The rules window and the stop box.
  platform::Frame fraRègle{this, "fraRègle"};
  platform::Label lblRègle{this, "lblRègle", &fraRègle};
  platform::Image imaFermerRègle{this, "imaFermerRègle", &fraRègle};
  CadreMessage boîte{this};

  std::optional<TablesMots> mots;
  std::optional<TirageLettres> tirage;
  Difficulté difficulté;

  int16_t TypeExercice = 0;
  int16_t NbErreursFaites = 0;
  int16_t TaillePoliceTR = 14;
  int16_t NbMotsPlacés = 0;
  int16_t PosLettre = 0;
  int16_t ArrêtDemandé = 0;
  QString MotCaché;
  int NumMotCaché = 0;         // 1-based in MotsNbre
  QString BonNbreLettres;
  QString LettresTapées;
  int16_t BlancEnAttente = 0, TiretEnAttente = 0;
  int DernierMotSurvolé = 0;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void chkChoixNiv_MouseUp(int index, int button);
  void chkChoixEx_MouseUp(int index, int button);
  void imaOk_Click();
  void imaRetour_Click();
  void imaStop_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();
  void AffRègle();

  void lstChoixManque_Click();
  void lblTRNLet_MouseUp(int index, int button);
  void lstOR_Click();
  void lblERMot_Click(int index);
  void txtEMRép_KeyPress(int& KeyAscii);
  void txtETRép_KeyDown(int& KeyCode);
  void txtETRép_KeyPress(int& KeyAscii);
  void lblTTMots_Click(int index);
  void lblTTMots_MouseMove(int index);

  void MajScore();
  void CacheMot();
  void ListeMotsVoisins();
  void PrépareListeTR();
  void PrépareOR();
  void PrépareER();
  void PrépareEM();
  void PrépareET();
  void PrépareTT();

private:
  void dessine();
  void dessineTravaux();
  void dessineÉcriture();
  void relieÉvénements();
  void construitGrille();
  // The frame of the chosen work, placed right of the score, and its reference control.
  platform::Frame& cadreDuTravail();
  // A number drawn, written and cut, with at least `minimum` words.
  void nouveauNombre(int minimum = 0);
  // The font size at which `gabarit` shows the text narrower than `largeur`,
  // from TaillePoliceTR down.
  double tailleQuiTient(platform::Label& gabarit, const QString& texte, double largeur);
  // Words and separators of the number, one label each, in one row or two,
  // centred in the frame; the label of the hidden word shows `cache` when given.
  // When they are too wide for one row, the second half goes `rangées`
  // label heights lower.
  void aligneMots(platform::ControlArray<platform::Label>& étiquettes, platform::Label& gabarit,
                  const platform::Frame& cadre, int rangées);
  void règleOuverte(bool ouverte);
  bool majuscule(int& KeyAscii);   // true: a capital letter, refused with its box
  // A number typed to its end: a play, a success within the errors allowed.
  void compteNombreTapé();
  // The number just found, shown for a moment: a click then would count it again.
  void pauseRéussite(float délai);

  bool préparé_ = false;
  bool nombreFini_ = false;
};

// The introduction of the choice screen and the information of a work (by index).
QString introductionÉcriture();
QString informationTravail(int index);
// The text of the rules window.
QString texteRègle();

} // namespace daribolt
