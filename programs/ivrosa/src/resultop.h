#pragma once
// The class's results of custom operations "résult.ivr": five lines per
// finished series, the pupil's name, the date, the operation's name, the
// points and the number of calculations (the two numbers with a blank
// before and after); appended by the pupils, shown, printed and emptied by
// the teacher.
#include <QString>
#include <QStringList>

#include <optional>

namespace ivrosa {

inline constexpr char kFichierRésultatsSM[] = "résult.ivr";

struct RésultatSM {
  QString élève, date, opération;
  int score = 0;
  int nbCalculs = 10;
};

// Appends the record under the file's lock, creating the file when
// missing. Throws platform::FileError.
void AjouteRésultatSM(const QString& dossierClasse, const RésultatSM& r);

// The results text: the heading, 37 "=", an empty line, then one line per
// record ("\tLEA - 27/12/2026\tMon addition\tScore :  32 sur  40"); nothing
// when the file is missing.
std::optional<QString> TexteRésultatsSM(const QString& dossierClasse);

// Empties the file under its lock (creating it when missing). Throws
// platform::FileError.
void EffaceRésultatsSM(const QString& dossierClasse);

// The lines a print of the text gives: its pieces between line ends.
QStringList LignesImprimées(const QString& texte);

} // namespace ivrosa
