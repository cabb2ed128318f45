#pragma once
// Kerta10, exercise 8 "Questions de sens": a sentence is shown; the pupil
// asks for the question with a button, the sentence goes, and one of its
// questions shows with answers to choose from, the first of the series'
// answers the right one. The sentence may be shown again, as a help. The
// level sets how many answers are offered.
#include "exercises/cadre.h"

#include <QStringList>

namespace kerta {

// Answers offered at the level: 2 to 6.
int nbRéponses(int16_t niveau);

class Kerta10 : public CadreExercice {
public:
  Kerta10();

  platform::Label lblModeEmploi{this, "lblModeEmploi"};
  platform::Label lblAffPh{this, "lblAffPh"};
  platform::Label lblAffQu{this, "lblAffQu"};
  platform::Label lblCmdVoirQ{this, "lblCmdVoirQ"};
  platform::Image imaBouton{this, "imaBouton"};
  platform::Frame fraRép{this, "fraRép"};
  platform::ListBox lstRép{this, "lstRép", &fraRép};
  platform::PictureBox picRevoirPh{this, "picRevoirPh"};
  platform::Label lblCmdRevoirPh{this, "lblCmdRevoirPh"};
  platform::PictureBox picBidon{this, "picBidon"};

  void Form_Activate() override;
  void imaBouton_Click();
  void lstRép_Click();
  void picRevoirPh_Click();

  int NbRéponses = 0;
  int NoQuestion = 0;
  QString TexteQuestion;
  int NoBonneRép = -1;

protected:
  void BloqueCommandes() override;
  void DébloqueCommandes() override;
  void étape() override;
  Réponse réponse(bool oui, int16_t code) const override { return réponseCourante(oui, code, 2, 3); }
  void survolFormulaire() override;

private:
  void AffModeEmploi();
  void VérifieRéponse(int choisie);
  void commandes(bool actives);
  bool changeListe_ = false;
};

} // namespace kerta
