#pragma once
// Fleches, "Flèches": a model path of arrows drawn on the form and the first
// arrow of the pupil's path elsewhere; the pupil continues that path one
// arrow at a time with the arrow keys or the compass letters N, S, E and O
// (two letters for an oblique arrow), copying the model as it is, inverted
// or turned a quarter of a turn.
#include "riddles/epreuve.h"

#include <QStringList>
#include <cstdint>

namespace pradune {

class Fleches : public FormeÉpreuve {
public:
  Fleches();

  // Catches the keys: focused, but shows nothing.
  platform::TextBox txtRép{this, "txtRép"};

  int16_t NoFlèche = 0;          // the next expected entry
  int16_t NbFlèches = 0;
  int16_t NbErreursTouche = 0;
  int16_t NbErreursSens = 0;
  QString LettresTapées;         // the letters typed so far of an oblique arrow
  QStringList SuiteAttendue;
  // Where the path starts, in twips of the form.
  int16_t XDépart = 0, YDépart = 0;
  int16_t LongFlèche = 0, Pointe = 0;

  void Form_Activate() override;
  void txtRép_KeyUp(int keyCode);
  // "0" draws the start mark at XDépart, YDépart; "1" to "8" an arrow from
  // the current drawing point, which ends on its tip.
  void TraceFlèche(QChar direction);

protected:
  void DébloqueRéponse() override;
  void aprèsAide() override;

private:
  // EnAttente: the first letter of an oblique arrow waits for the second.
  enum class Verdict { Juste, MauvaisSens, MauvaiseTouche, EnAttente };
  Verdict juge(int keyCode, QString& attendue);
  void avance(const QString& attendue);
  void piste(int16_t& erreurs, const QStringList& pistes);
  void trace(const QString& chemin);
  ÉpreuveFlèches épreuve_;
};

} // namespace pradune
