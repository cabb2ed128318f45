#pragma once
// Cascade, "Mots en cascade" (kind 5, isolatable as "CASCADE"): a grid of
// letter boxes, one row per word with an empty row between two. The pupil
// finds the words from the top down, clicking for the red row the only
// module word that fits it; a found word is written in, and a double
// arrow marks the letter it shares with the next row. Nothing is recorded.
#include "cadrejeu.h"

#include "platform/controlarray.h"

namespace melkavi {

class Cascade : public CadreJeu {
public:
  Cascade();

  platform::ControlArray<platform::Label> lblLet{this, "lblLet"};
  platform::PictureBox picFlèche{this, QString::fromUtf8("picFlèche")};
  platform::ListBox lstMots{this, "lstMots"};

  void lstMots_Click();

  int16_t NbColonnes = 0;
  int16_t NbLignes = 0;
  QStringList MotsCascade;
  QVector<int16_t> ColonnesFlèches;
  QStringList LettresDonnées;
  QVector<int16_t> CasesLettresDonnées;
  QString MasqueCases;
  int16_t NbTrouvés = 0;

  // The largest grid the screen holds beside the list and above the
  // boxes, which stand on the bottom line.
  static constexpr int kColonnesMax = 20, kLignesMax = 6;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override { return {&lblSuite, &lstMots}; }
  std::pair<int, int> score() const override { return {NbTrouvés, NbLignes}; }

private:
  void colorieRangée(int rangée, int couleur);
  bool caseVisible(int k) const { return MasqueCases.mid(k, 1) != QLatin1String("?"); }
};

} // namespace melkavi
