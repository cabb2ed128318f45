#pragma once
// Sarvin4, the solving form: a problem in three phases, the data to choose
// (fraChD), the reasoning steps in their order (fraEtap), then the
// operations and conversions typed into txtCalcul, each judged by the
// calculation engine. One message box (fraBox) speaks for every phase; its
// state EtatBox tells what its answers do. At the end the form gives the
// jokers and closes towards the reward maze or the results page.
#include "calcul.h"
#include "probleme.h"
#include "resolution.h"

#include "platform/controls.h"

#include <array>
#include <cstdint>
#include <optional>

namespace sarvin {

class Sarvin4 : public platform::Form {
public:
  Sarvin4();

  platform::Frame fraChD{this, "fraChD"};
  platform::Label lblChDEnoncé{this, "lblChDEnoncé", &fraChD};
  platform::Label lblChDConsignes{this, "lblChDConsignes", &fraChD};
  platform::ListBox lstChDDonn{this, "lstChDDonn", &fraChD};
  platform::ListBox lstChDOuiNon{this, "lstChDOuiNon", &fraChD};
  platform::PictureBox picDonnéesOK{this, "picDonnéesOK", &fraChD};
  platform::PictureBox picAidePb1{this, "picAidePb1", &fraChD};
  platform::PictureBox picAideMots1{this, "picAideMots1", &fraChD};
  platform::PictureBox picstop1{this, "picstop1", &fraChD};
  platform::PictureBox picChD{this, "picChD", &fraChD};
  platform::Label lblInf1{this, "lblInf1", &fraChD};

  platform::Frame fraEtap{this, "fraEtap"};
  platform::Label lblEtapEnoncé{this, "lblEtapEnoncé", &fraEtap};
  platform::Label lblEtapConsignes{this, "lblEtapConsignes", &fraEtap};
  platform::ListBox lstEtapEtap{this, "lstEtapEtap", &fraEtap};
  platform::ListBox lstEtapOuiNon{this, "lstEtapOuiNon", &fraEtap};
  platform::Label lblCalculsFaits{this, "lblCalculsFaits", &fraEtap};
  platform::TextBox txtCalcul{this, "txtCalcul", &fraEtap};
  platform::PictureBox picEtap{this, "picEtap", &fraEtap};
  platform::PictureBox picEtapesOK{this, "picEtapesOK", &fraEtap};
  platform::PictureBox picAidePB2{this, "picAidePB2", &fraEtap};
  platform::PictureBox picAideMots2{this, "picAideMots2", &fraEtap};
  platform::PictureBox picStop2{this, "picStop2", &fraEtap};
  platform::PictureBox picAideOp{this, "picAideOp", &fraEtap};
  platform::PictureBox picAideConv{this, "picAideConv", &fraEtap};
  platform::Label lblInf2{this, "lblInf2", &fraEtap};

  platform::Frame fraBox{this, "fraBox"};
  platform::Label lblBox{this, "lblBox", &fraBox};
  platform::Label lblCmdBoxOui{this, "lblCmdBoxOui", &fraBox};
  platform::Label lblCmdBoxNon{this, "lblCmdBoxNon", &fraBox};
  platform::Label lblBorneDroite{this, "lblBorneDroite"};
  platform::Label lblBorneBas{this, "lblBorneBas"};

  void Form_Activate() override;

  void lstChDDonn_Click();
  void picDonnéesOK_Click();
  void lstEtapEtap_Click();
  void picEtapesOK_Click();
  void txtCalcul_KeyPress(int& key);
  void picstop1_Click();
  void picStop2_Click();
  void picAideMots1_Click();
  void picAideMots2_Click();
  void picAidePb_Click(int phase);
  void picAideOp_Click();
  void picAideConv_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();

  int16_t EtatBox = 0;
  int16_t EtapesFinies = 0;
  int16_t CalculCourant = 0;
  int16_t AidePbOuverte = 0;

  const Résolution& résolution() const { return résolution_; }
  // The calculation in progress, as the engine sees it.
  const CalculEnCours& calculEnCours() const { return calcul_; }

private:
  void dessine();
  void relieÉvénements();
  bool montreImageAide(int phase);
  void ouvreBox(const QString& texte, const QString& titre, int couleur, const QString& oui, bool avecNon,
                int16_t état);
  void montreBoîte(const Boîte& b, int16_t état);
  void BloqueCommandes();
  void DébloqueCommandes();
  void cacheLégendes();
  void ouvreLesEtapes();
  void montreLesEtapesDansLOrdre();
  void commenceLesCalculs();
  void ConsigneCalcul();
  void AnalyseCalcul();
  void accepte(float valeur);
  void récompense();
  void fermeLeProblème();
  void reposeEntrée();
  const Calcul& calcul() const;

  Résolution résolution_;
  VerdictPhase verdict_;
  Tirage tirage_;
  std::array<float, kDernierRésultat + 1> Résultat{};
  CalculEnCours calcul_;
  QString TexteCalculsFaits;
  int HauteurLigneEtape = 300;
  double TaillePoliceEtapes = 10;
  bool misÀLÉchelle_ = false;
  // What BloqueCommandes found, for DébloqueCommandes to give back.
  struct EtatCommande {
    platform::Control* commande;
    bool visible, actif;
  };
  std::vector<EtatCommande> étatsAvantBox_;
};

} // namespace sarvin
