#pragma once
// KW6099, exercise 4 at level 6: the drill on the words of 60 to 99. Each
// series shows sixteen numbers in words and names a digit; the pupil takes
// every number written with it, and the check tells the ones forgotten.
// Gains, losses, performance and series are the form's own counters,
// handed to the results form when the pupil stops.
#include "platform/controls.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace daribolt {

// The 36 rows of the drill: the two digits, "&", the words.
QStringList lignesKW6099();

// The row of a list of n rows that a draw r in [0, 1) takes: r × (n − 1)
// brought to the nearest, a half to the even neighbour.
int rangTiré(float r, int n);

class KW6099 : public platform::Form {
public:
  KW6099();

  platform::Label Enonce{this, "Enonce"};
  platform::ListBox Listechoisie{this, "Listechoisie"};
  platform::Label lblInfo{this, "lblInfo"};
  platform::ListBox Listeproposee{this, "Listeproposee"};
  platform::Frame fraDuBas{this, "fraDuBas"};
  platform::Label lblCmdVérif{this, "lblCmdVérif", &fraDuBas};
  platform::Label LblJustes{this, "LblJustes", &fraDuBas};
  platform::Label lblFaux{this, "lblFaux", &fraDuBas};
  platform::Label lblPourCent{this, "lblPourCent", &fraDuBas};
  platform::Label lblNSéries{this, "lblNSéries", &fraDuBas};
  platform::Image imaStop{this, "imaStop"};

  // The tables the series draw from, refilled for each series.
  QStringList Listecomplete, Listechiffres;
  // The hidden two digits of each proposed row ("" once taken).
  std::vector<QString> chiffresProposés;

  int16_t ChiffreCherché = 0;
  int16_t ErreurSérie = 0;
  int16_t SérieFinie = 0;
  int Pertes = 0, Gains = 0, Performance = 0;
  int16_t NbSéries = 0;

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void Listeproposee_Click();
  void lblCmdVérif_Click();
  void lblInfo_Click();
  void imaStop_Click();

  void NouvelleSérie();
  void AffCompteurs();

private:
  void dessine();
  void DisposeEcran();
  bool contientChiffre(int ligne) const;
  QString motsDe(int ligne) const;
};

} // namespace daribolt
