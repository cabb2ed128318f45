#pragma once
// The course's settings: "systeme.mlk" in the install folder (the settings
// a class starts from) and "ChoixProf.mlk" in each class folder (the
// teacher's choices for that class).
#include "etat.h"

#include <QString>
#include <cstdint>

namespace melkavi {

inline constexpr char kSystèmeMlk[] = "systeme.mlk";

// Reads systeme.mlk into fields 1-5, 8 and 9 of the settings; a missing or
// damaged file is written again with the shipped content, and false says so.
bool litSystèmeMlk(ParamClasse& param);
// Writes fields 1-5, 8 and 9 of the settings into systeme.mlk under its lock.
void SauveSysMlk(const ParamClasse& param);

// The class's ChoixProf.mlk: one line of fourteen fields, each followed by
// "/", numbers with one leading blank. The teacher's settings and the start
// read and write it through this class.
class ChoixProfMlk {
public:
  explicit ChoixProfMlk(ParamClasse& param) : param_(param) {}

  // The line of the settings as they are.
  QString ligne() const;
  // Fills the settings from a line: every field is taken, "0" too; a field
  // missing at the end keeps its value.
  void ExtractionParam(const QString& ligne) const;
  // Reads the class's file. When it cannot be read, the settings as they
  // are (those of systeme.mlk) are written into it and kept: only an
  // existing class folder gets the file.
  void ChargeChoixProf(const QString& dossierClasse) const;
  // Writes the settings into the class's file under its lock; false when
  // the folder is missing or the file cannot be written.
  bool Sauveparam(const QString& dossierClasse) const;

private:
  ParamClasse& param_;
};

// The level group of a module: 1-30 give 1 (CE) ... 111-130 give 6 (6ème).
int16_t CalculNoGroupe(int module);
// "CE", "CM1", "CM1-CM2", "CM2", "CM2-6ème", "6ème".
QString nomGroupe(int16_t groupe);

} // namespace melkavi
