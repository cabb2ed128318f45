#pragma once
// CherchMo, "Cherche les mots" (kind 16, isolatable as "CHERCHE MOTS"): a
// word search. The block's words stand in a grid of random letters, along
// a row or down a column; the pupil clicks a word's first letter, then its
// last. A right selection flashes and turns grey and joins the list of
// found words; a wrong one opens a message. Nothing is recorded.
#include "cadrejeu.h"

#include "platform/controlarray.h"
#include "grilles.h"

namespace melkavi {

class CherchMo : public CadreJeu {
public:
  CherchMo();

  platform::ControlArray<platform::Label> lblLet{this, "lblLet"};
  platform::ListBox lstMots{this, "lstMots"};
  platform::PictureBox picAide{this, "picAide"};

  void lblSuite_Click() override;
  void lblLet_Click(int k);
  void picAide_Click();
  void Form_MouseMove(int button, int shift, double x, double y) override;

  int16_t NbColonnes = 0;
  int16_t NbLignes = 0;
  QVector<validateur::MotCaché> Mots;
  int16_t PremièreLettre = 0;
  int16_t DébutChoisi = 0;
  int16_t NbTrouvés = 0;
  QVector<int16_t> CasesTrouvées;

  // The largest grid the screen holds left of the list and above the buttons.
  static constexpr int kColonnesMax = 30, kLignesMax = 16;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override;
  void ouiMessage(int16_t état) override;
  std::pair<int, int> score() const override { return {NbTrouvés, int(Mots.size())}; }

private:
  int16_t NbCases() const { return int16_t(NbColonnes * NbLignes); }
  void dernièreLettre(int k);
  void reprendDébut(int couleur);
  bool commencé_ = false;
  bool enPause_ = false;   // the half-second flash of a word found
  QColor couleurDébut_;
};

} // namespace melkavi
