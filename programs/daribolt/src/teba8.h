#pragma once
// Teba8, exercise 7: conversions of measures. The pupil chooses one of
// eight kinds of conversion, then converts one drawn measure after another
// into another unit of the same kind; a first wrong answer shows the
// conversion table, a second one offers the animated explanation (the
// digits flying into the table's columns) or the right answer.
#include "conversions.h"
#include "exercice.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <cstdint>

namespace daribolt {

class Teba8 : public platform::Form {
public:
  Teba8();

  platform::Frame fraChoixConv{this, "fraChoixConv"};
  platform::Label lblChoixConv{this, "lblChoixConv", &fraChoixConv};
  platform::ListBox lstChoixConv{this, "lstChoixConv", &fraChoixConv};
  platform::PictureBox picRetour{this, "picRetour", &fraChoixConv};
  platform::Frame fraConv{this, "fraConv"};
  platform::PictureBox picConv{this, "picConv", &fraConv};
  platform::TextBox txtRép{this, "txtRép", &picConv};
  platform::Label lblOui{this, "lblOui", &picConv};
  platform::ControlArray<platform::Label> lblChif{this, "lblChif", &picConv};
  platform::ControlArray<platform::Label> lblChifDbl{this, "lblChifDbl", &picConv};
  platform::Frame fraRép{this, "fraRép", &picConv};
  platform::Label lblRép{this, "lblRép", &fraRép};
  platform::Label lblCmdSuite{this, "lblCmdSuite", &fraRép};
  platform::Image imaBouton{this, "imaBouton", &fraRép};
  platform::PictureBox picStop{this, "picStop"};
  platform::Label lblScore{this, "lblScore"};
  CadreMessage boîte{this};

  std::vector<QStringList> groupesUnités;   // the eight groups of ListUnit.teb
  QStringList NomsUnités;
  Conversion item;
  QString RépElève;
  int16_t PremièreErreur = 0;
  int16_t ModeBoîte = 0;   // 1 stop, 3 explanation offered, 4 answer given
  int16_t ChoixConv = 0;

  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lstChoixConv_Click();
  void txtRép_KeyPress(int& KeyAscii);
  void picStop_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();
  void imaBouton_Click();

  void TirUnités();
  void Affichage();
  void AnalyseRép();
  void MajScore();
  void tableaux();
  void ExplicErr();

private:
  void dessine();
  void relieÉvénements();
  void imprime(double x, double y, double taille, const QString& texte);
  void montreBoîte(int16_t mode);
  void vole(platform::Label& l, double gaucheCible, bool attendAvant);
  platform::Label& étiquette(platform::ControlArray<platform::Label>& a, int index);
  void cacheÉtiquettes();

  bool préparé_ = false;
};

// The choice screen's explanation.
QString explicationConversions();

} // namespace daribolt
