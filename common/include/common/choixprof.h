#pragma once
// The teacher's choices of a class for one program: "ChoixProf.<ext>" in the
// class folder, one line of fields each closed by "/". Every program that
// has such a file reads it by the same steps and gives its own extension,
// default line and table of fields; a line may hold several halves, each
// after a "#".
#include <QString>

#include <cstdint>
#include <variant>
#include <vector>

namespace common {

// One field of a half: its number from 0, the setting it fills (16-bit
// integers take the nearest integer, a half going to the even neighbour;
// reals take the value as it is, texts the field's text), and whether the
// field is always taken: a field that is not, and whose text is exactly "0",
// keeps the setting's value.
struct ChampChoixProf {
  int numéro;
  std::variant<int16_t*, float*, QString*> réglage;
  bool toujours = false;
};

// The fields of one half. Half 0 is read from the line's first character;
// half n from the character after its n-th "#" (from the first character
// when the line has fewer).
struct MoitiéChoixProf {
  std::vector<ChampChoixProf> champs;
};

struct ChoixProf {
  QString extension;          // "krt": the file is ChoixProf.krt
  QString ligneParDéfaut;     // written when the file is missing or empty
  std::vector<MoitiéChoixProf> moitiés;
};

// Splits a line into the settings of the table.
void ExtractionParam(const QString& LigneChoixProf, const ChoixProf& choix);

// Reads the class's file and fills the settings; returns the line used.
// A missing or empty file gets the default line written into it (under its
// lock); a file that cannot be read or written is left as it is and the
// default line serves for this run.
QString ChargeChoixProf(const QString& dossierClasse, const ChoixProf& choix);

} // namespace common
