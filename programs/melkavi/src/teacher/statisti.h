#pragma once
// Statisti, the class's error statistics: the misspelt words with their
// counts in two orders, printed, or reset after two confirmations.
#include "platform/controls.h"

#include <QStringList>
#include <cstdint>

namespace melkavi {

// The two-letter sort key of a count: 65 + count / 25, 65 + count % 25
// ("AA" for 0, "YY" for 624).
QString cléTri(int16_t compte);
// The entries shown: "mot: 3", or "AD > mot: 3" by number of errors.
QString entréeAlpha(const QString& mot, int16_t compte);
QString entréeErreurs(const QString& mot, int16_t compte);
// The text printed from the list's entries: the head, then four entries a
// line, the first three padded to 25 characters (26 without the key by
// number of errors), at least one blank after each.
QString texteStatistiques(const QStringList& entrées, bool parErreurs, const QString& date);

class Statisti : public platform::Form {
public:
  Statisti();

  platform::ListBox lstStat{this, "lstStat"};
  platform::Label lblExplic{this, "lblExplic"};
  platform::Label lblCmdAlpha{this, "lblCmdAlpha"};
  platform::Label lblCmdNErr{this, "lblCmdNErr"};
  platform::Label lblCmdImprime{this, "lblCmdImprime"};
  platform::Label lblCmdRaz{this, "lblCmdRaz"};
  platform::Label lblRetour{this, "lblRetour"};
  platform::ListBox lstDbl{this, "lstDbl"};

  int16_t OrdreImpression = 0;   // 0 alphabetical, 1 by number of errors

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblCmdAlpha_Click();
  void lblCmdNErr_Click();
  void lblCmdImprime_Click();
  void lblCmdRaz_Click();
  void lblRetour_Click();

private:
  void dessine();
  bool aucuneStatistique() const;
};

} // namespace melkavi
