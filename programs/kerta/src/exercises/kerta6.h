#pragma once
// Kerta6, exercise 4 "Flash ( lecture rapide )": the sentence is shown with
// every letter starred and cut into pieces (words at levels 1 to 4, groups
// of words from level 5); each piece is shown in clear for a moment, and the
// pupil types it from memory and presses Enter. Aids: one more letter, or
// the flash again.
#include "exercises/cadre.h"

#include <QStringList>
#include <vector>

namespace kerta {

struct RéglageFlashLecture {
  bool groupes;            // groups of words, else single words
  int LongMaxBout;         // longest group, in characters
  float DuréeFlash;        // seconds in clear
  double tailleFlash;      // points of the flashed piece
  double tailleRéponse;    // points of the answer box
};
RéglageFlashLecture réglageFlashLecture(int16_t niveau);

// The pieces of the cut sentence, in order, without trailing blanks, none
// empty, covering its words once each; with each piece's first word.
struct Bouts {
  QStringList textes;
  std::vector<int> premierMot;
};
Bouts découpeBouts(const PhraseCourante& p, const RéglageFlashLecture& r);

// Every character from "A" (65) up starred.
QString étoilé(const QString& texte);

class Kerta6 : public CadreExercice {
public:
  Kerta6();

  platform::Label lblExplic1{this, "lblExplic1"};
  platform::Label lblAffPh{this, "lblAffPh"};
  platform::PictureBox picPret{this, "picPret"};
  platform::Frame fraAide{this, "fraAide"};
  platform::Image imaVoirLett{this, "imaVoirLett", &fraAide};
  platform::Label lblInf{this, "lblInf", &fraAide};
  platform::PictureBox picRevoirFlash{this, "picRevoirFlash", &fraAide};
  platform::Frame fraFaux{this, "fraFaux", &fraAide};
  platform::Label lblFaux{this, "lblFaux", &fraFaux};
  platform::Frame fraFlash{this, "fraFlash"};
  platform::Label lblFlash{this, "lblFlash", &fraFlash};
  platform::TextBox txtFlash{this, "txtFlash", &fraFlash};
  platform::Label lblCmdAide{this, "lblCmdAide", &fraAide};
  platform::Label lblCmdRevoir{this, "lblCmdRevoir", &fraAide};
  platform::Label lblCmdPrêt{this, "lblCmdPrêt"};
  platform::Label lblcmdVoirMotsExplic{this, "lblcmdVoirMotsExplic"};

  void Form_Activate() override;
  void picPret_Click();
  void txtFlash_KeyPress(int& keyAscii);
  void imaVoirLett_Click();
  void picRevoirFlash_Click();

  RéglageFlashLecture réglage{};
  Bouts bouts;
  int NoBout = 0;
  int NbFrappes = 0;
  QString PhraseEtoilée;

protected:
  void BloqueCommandes() override;
  void DébloqueCommandes() override;
  void étape() override;
  Réponse réponse(bool oui, int16_t code) const override { return réponseCourante(oui, code, 3, 2); }
  void avantÉtape() override;
  void focusAprèsReprise() override;
  void survolFormulaire() override;

private:
  void AffModeEmploi();
  void AffPhraseATrouver();
  void FlashBout();
  void prêt();
  void vérifie();
  void commandes(bool actives);
};

} // namespace kerta
