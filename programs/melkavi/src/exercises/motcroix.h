#pragma once
// MotCroix, "Mots en croix et en couleurs" (kind 9): a small crossword whose
// missing horizontal words are runs of a colour each, crossed by vertical
// words written in full. A click on a colour chooses its word; the answer
// box checks every key at once and Enter writes the word into the grid.
// Two helps show the word's example sentence, blanked then whole; the first
// and every warning closed count the word once as an error.
#include "cadre.h"

#include "platform/controlarray.h"

namespace melkavi {

class MotCroix : public CadreExercice {
public:
  MotCroix();

  platform::ControlArray<platform::Label> lblLet{this, "lblLet"};
  platform::Frame fraRép{this, QString::fromUtf8("fraRép")};
  platform::TextBox txtRép{this, QString::fromUtf8("txtRép"), &fraRép};
  platform::PictureBox picAide{this, "picAide", &fraRép};
  platform::PictureBox picHelp{this, "picHelp", &fraRép};
  platform::Label lblPh{this, "lblPh"};
  platform::Frame fraModeEmploi{this, "fraModeEmploi"};
  platform::Image imaRègleJeu{this, QString::fromUtf8("imaRègleJeu"), &fraModeEmploi};
  platform::PictureBox picFermer{this, "picFermer", &fraModeEmploi};
  platform::Label lblInf{this, "lblInf", &fraModeEmploi};
  platform::Label lblModeEmploi{this, "lblModeEmploi", &fraModeEmploi};
  platform::Label lblBorne{this, "lblBorne"};

  void lblLet_Click(int k);
  void txtRép_KeyPress(int& KeyAscii);
  void picAide_Click();
  void picHelp_Click();
  void imaRègleJeu_Click();
  void picFermer_Click();

  int16_t NbColonnes = 0, NbLignes = 0;
  QStringList MotsCachés;
  int16_t MotDeCouleur[10] = {};
  QString Grille;
  QString MotChoisi, ChiffreChoisi, PhraseExemple;
  int16_t NbTrouvés = 0, NbLettresJustes = 0;

  // Standard colour of each digit's word.
  static constexpr int CouleurChiffre[10] = {2, 14, 13, 8, 11, 10, 12, 4, 7, 5};

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override;
  void ouiMessage(int16_t état) override;
  void aprèsFermeture() override;
  std::pair<int, int> score() const override { return {NbTrouvés, int(MotsCachés.size())}; }

private:
  void DessineGrille();
  void AffichePhrase();
  void avertit(int16_t état, const QString& texte);
  qsizetype débutMot() const { return Grille.indexOf(ChiffreChoisi); }
};

} // namespace melkavi
