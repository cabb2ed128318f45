#pragma once
// Kerta3, exercise 1 "Reconstitution de phrases": each sentence is flashed
// one display group after the other, then hidden; its words, mixed with its
// intruders, are listed in random order and the pupil rebuilds the sentence
// by clicking them in order. The level sets the flash's speed and size; the
// pupil may speed it up, and see the sentence again as a help.
#include "exercises/cadre.h"

namespace kerta {

// What the level (1 to 9) sets.
struct RéglageFlash {
  float DélaiGroupe;       // seconds after each group
  double taillePolice;     // points of the flashed text
  int HauteurGroupe;       // twips of one line of it
};
RéglageFlash réglageFlash(int16_t niveau);

class Kerta3 : public CadreExercice {
public:
  Kerta3();

  platform::Label lblModeEmploi1{this, "lblModeEmploi1"};
  platform::Label lblModeEmploi2{this, "lblModeEmploi2"};
  platform::Label lblModeEmploi3{this, "lblModeEmploi3"};
  platform::Label lblAffGroupes{this, "lblAffGroupes"};
  platform::Label lblCmdAccélérer{this, "lblCmdAccélérer"};
  platform::ListBox lstAffMots{this, "lstAffMots"};
  platform::TextBox txtAffPh{this, "txtAffPh"};
  platform::PictureBox picRevoirPh{this, "picRevoirPh"};
  platform::Label lblCmdRevoirPh{this, "lblCmdRevoirPh"};
  platform::Label lblBidon{this, "lblBidon"};

  void Form_Activate() override;

  void lstAffMots_Click();
  void lblCmdAccélérer_Click();
  void lblCmdRevoirPh_Click();

  float DélaiGroupe = 0;
  int16_t Vitesse = 0;
  int HauteurGroupe = 0;
  int16_t NbMotsPlacés = 0;
  int16_t ChoixCommencé = 0;

protected:
  void BloqueCommandes() override;
  void DébloqueCommandes() override;
  void étape() override;
  Réponse réponse(bool oui, int16_t code) const override;
  void aprèsÉtape() override;
  void survolFormulaire() override;
  float duréeOuiNon() const override { return 0.5f; }

private:
  void AffModeEmploi();
  void ContrôleChoix();
  void légendeAccélérer();
  // Shows the groups one after the other, each after its wait; false when
  // the form was closed meanwhile.
  bool flashe();
  void remplitLaListe();
  void commandes(bool actives);
  bool changeListe_ = false;   // the list's selection is being reset by code
};

} // namespace kerta
