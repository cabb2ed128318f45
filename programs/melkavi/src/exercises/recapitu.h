#pragma once
// Récapitu, "Récapitulation" (kind 10, the module's last step, no block):
// the presentation text again, word by word in small boxes, its green words
// turned into holes. The open hole is a yellow window that checks each key
// at once; Enter validates the word, which shows in green with its
// punctuation put back. A help frame shows the word's example, blanked then
// whole (which counts it as an error); a wrong letter or word closed counts
// it too, once a hole.
#include "cadre.h"

#include "platform/controlarray.h"

namespace melkavi {

// The base font size of the word boxes for a text of `longueur` characters.
int taillePoliceRécapitulation(qsizetype longueur);

class Récapitu : public CadreExercice {
public:
  Récapitu();

  platform::ControlArray<platform::TextBox> txtMot{this, "txtMot"};
  platform::PictureBox picMot{this, "picMot"};
  platform::PictureBox picIllustre{this, "picIllustre"};
  platform::Frame fraAide{this, "fraAide"};
  platform::PictureBox picAide2{this, "picAide2", &fraAide};
  platform::Label lblAide{this, "lblAide", &fraAide};
  platform::Image imaSaitPas{this, "imaSaitPas", &fraAide};
  platform::Label lblInf{this, "lblInf", &fraAide};
  platform::PictureBox picFermer{this, "picFermer", &fraAide};
  platform::PictureBox picAide{this, "picAide"};

  void picSuite_Click();
  void txtMot_KeyPress(int i, int& KeyAscii);
  void txtMot_Click(int i);
  void picAide2_Click();
  void imaSaitPas_Click();
  void picFermer_Click();
  void picAide_Click();

  QStringList MotsTexte{QString()};   // tokens at 1 to NbMotsTexte
  QVector<int16_t> TrouMot;
  int16_t NbTrous = 0, NbTrouvés = 0, ProchainTrou = 0, TrouActuel = 0;
  QString MotAttendu, Ponctuation, PhraseExemple;
  int16_t PoncEnAttente = 0, NbLettresJustes = 0;
  int16_t NbMotsTexte() const { return int16_t(MotsTexte.size() - 1); }
  int nombreDeLignes() const { return lignes_; }

  // Lays the text out from the module's state (done at load).
  void AfficheTexte();

protected:
  bool ChargeJeu(platform::TextFile&) override { return true; }
  bool sansBloc() const override { return true; }
  void construit() override;
  std::vector<platform::Control*> commandes() override { return {&fraAide}; }
  void ouiMessage(int16_t état) override;
  void aprèsFermeture() override;
  std::pair<int, int> score() const override { return {NbTrouvés, NbTrous}; }

private:
  bool ChercheTrou();
  void ouvreTrou();
  void AffichePhrase();
  void entrée();
  void boîte(int16_t état);
  void afficheDessin();
  double placeMots(double taille, double hauteurLigne, QVector<QRectF>& places);
  bool trouOuvert_ = false;
  int lignes_ = 0;
};

} // namespace melkavi
