/*
 * Moves Daribolt's settings between the Module and its two files. systeme.teb is handled line by
 * line, the same line numbers serving the reader and the writer. The class file goes through a
 * table that ties each field to a Module member when read, and is written back as the single line
 * LigneParam builds. Both readers fill the same NbEssais and ExerciceImposé, so the one called
 * last decides their values, and each corrects the imposed exercise after reading.
 */
#include "reglages.h"

#include "module.h"

#include "common/choixprof.h"
#include "common/reecriture.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"

#include <cmath>

namespace daribolt {
namespace {

const QString kSystème = QStringLiteral("systeme.teb");
constexpr int kLigneNbEssais = 1;
constexpr int kLigneExercice = 8;
constexpr int kNbLignes = 11;

// Fields 1 and 2 are always taken; the eight unused ones go to Remplissage.
common::ChoixProf table(Module& m) {
  // Fields are numbered from 0 here, so the imposed exercise is field 0 and NbEssais field 1.
  // Fields 2 to 9 share one target, Remplissage. The table holds pointers into m, which must
  // outlive it.
  common::MoitiéChoixProf champs{{{0, &m.ExerciceImposé, true}, {1, &m.NbEssais, true}}};
  for (int n = 2; n < 10; ++n)
    champs.champs.push_back({n, &m.Remplissage, true});
  return {.extension = QStringLiteral("teb"), .ligneParDéfaut = QString::fromLatin1(kLigneParDéfaut),
          .moitiés = {champs}};
}

// A number of the file as a 16-bit value, the nearest one; a value beyond
// the range is no setting the program writes: it reads as 0.
int16_t entier(double v) {
  // The range is tested before the cast, because converting an out-of-range double to int16_t is
  // undefined: 40000 gives 0.
  const double r = std::nearbyint(v);
  return r >= -32768 && r <= 32767 ? int16_t(r) : int16_t(0);
}

} // namespace

void litSystèmeTeb(Module& m) {
  platform::TextFile f(kSystème, platform::TextFile::Mode::Input);
  for (int ligne = 1; ligne <= kNbLignes; ++ligne) {
    if (ligne == kLigneNbEssais)
      m.NbEssais = entier(f.readNumber());
    else if (ligne == kLigneExercice)
      m.ExerciceImposé = entier(f.readNumber());
    else
      m.Remplissage = f.readItem();
  }
  if (m.NbEssais == 0)
    m.NbEssais = 5;
  if (m.ExerciceImposé > 20)
    m.ExerciceImposé = 0;
}

void ChargeChoixProf(Module& m) {
  common::ChargeChoixProf(m.CheminClasse(), table(m));
  if (m.ExerciceImposé < 0 || m.ExerciceImposé > kNbExercices)
    m.ExerciceImposé = 0;
}

QString LigneParam(const Module& m) {
  // The blank before each number comes from numberText; the eight repeated fields bring the line
  // to ten.
  return platform::numberText(m.ExerciceImposé) + u'/' + platform::numberText(m.NbEssais) + u'/' +
         QStringLiteral("0/").repeated(8);
}

bool SauveParam(const Module& m) {
  try {
    common::RéécritFichier(platform::joinPath(m.CheminClasse(), QStringLiteral("ChoixProf.teb")),
                           [&m](platform::TextFile& f) { f.printLine(LigneParam(m)); });
    return true;
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Impossible d'enregistrer ces paramètres."), platform::vbOKOnly, QString());
    return false;
  }
}

void SauveSyst(const Module& m) {
  common::RéécritFichier(kSystème, [&m](platform::TextFile& f) {
    // Must keep the line order of litSystèmeTeb, which finds the values by position alone.
    for (int ligne = 1; ligne <= kNbLignes; ++ligne) {
      if (ligne == kLigneNbEssais)
        f.printNumber(m.NbEssais);
      else if (ligne == kLigneExercice)
        f.printNumber(m.ExerciceImposé);
      else
        f.printLine(m.Remplissage);
    }
  });
}

} // namespace daribolt
