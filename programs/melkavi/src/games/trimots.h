#pragma once
// TriMots, "Tri des mots" (kind 25): two to four class lists around the
// word to sort, each with the arrow that points at it (left, right, up,
// down); the pupil sends each word to its class's list. A wrong arrow shows
// the word's help line; nothing is recorded or counted.
#include "cadrejeu.h"

#include "platform/controlarray.h"

namespace melkavi {

class TriMots : public CadreJeu {
public:
  TriMots();

  platform::ControlArray<platform::ListBox> lstMots{this, "lstMots"};
  platform::ControlArray<platform::PictureBox> picFlèches{this, QString::fromUtf8("picFlèches")};
  platform::Label lblMot{this, "lblMot"};
  platform::Label lblPh{this, "lblPh"};
  platform::Frame fraAide{this, "fraAide"};
  platform::Label lblAide{this, "lblAide", &fraAide};

  void lblSuite_Click() override;
  void picFlèches_Click(int k);
  void Form_MouseMove(int button, int shift, double x, double y) override;

  // The arrow cells of the course's sheet: towards the left, right, upper
  // and lower lists.
  static common::SheetCell celluleFlèche(int k);

  QStringList Catégories;
  QStringList MotsATrier;
  QVector<int16_t> ClasseMot;
  QStringList AideMot;
  int16_t NoMot = 0;
  int16_t FlècheAllumée = 0;

protected:
  bool ChargeJeu(platform::TextFile& bloc) override;
  void construit() override;
  std::vector<platform::Control*> commandes() override;
  std::pair<int, int> score() const override { return {NoMot, int(MotsATrier.size())}; }

private:
  void MotSuivant();
  void dimensionneListe(int k);
  void éteintFlèche();
  bool commencé_ = false;
};

} // namespace melkavi
