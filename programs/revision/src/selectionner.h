#pragma once
// Sélectionner, the player of kind 15: in a yellow sentence the pupil
// selects with the mouse each word or group of words that the instruction
// asks for. A selection is right when it starts where an expected one starts
// (its leading blanks skipped) and has exactly its text.
#include "joueur.h"

namespace revision {

class Sélectionner : public Joueur {
public:
  Sélectionner();

  platform::TextBox txtPh{this, "txtPh"};
  platform::ListBox lstRép{this, "lstRép"};
  platform::Image imaOui{this, "imaOui"};

  // The selection `sélection` that starts at the 0-based index `début`, as
  // the mouse leaves it in the sentence.
  void juge(int début, const QString& sélection);

protected:
  void prépare(const QString& ligne) override;

private:
  void ajustePolice();
  struct Attendue {
    QString texte;
    int position = 0;   // 1-based
    bool faite = false;
  };
  QString phrase_;
  QList<Attendue> attendues_;
  int faites_ = 0;
};

} // namespace revision
