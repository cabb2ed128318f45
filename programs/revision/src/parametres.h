#pragma once
// The class settings the teacher saves from the form Paramètres: the line of
// "ChoixProf.rev", its confirmation text, the pupils' resume records that an
// imposition cancels, and the reset of every pupil's list of revisions done.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace revision {

struct ChoixDeLaClasse {
  int16_t mode = 0;        // 1: the revision is imposed on the whole class
  QString révision;        // empty when none is imposed
  int16_t impression = 0, refaireInterdit = 0, effacerFaites = 0;
  int16_t début = 0, fin = 0;  // the part limits; 0: no limit
};

// The seven fields, each followed by "/", the numbers in the number form.
QString LigneDesChoix(const ChoixDeLaClasse& c);
// The text of the "CONFIRMATION" box.
QString TexteConfirmation(const ChoixDeLaClasse& c);

// The resume records of the class: all of them, or with `conserver` only
// those whose first item names the revision (a personalised work of other
// revisions stays). A record that cannot be read or deleted stays.
void EffaceReprises(bool conserver, const QString& révisionImposée);

// "A" after "ZARURORA" in the results file of every pupil of the class; a
// file that cannot be rewritten is named in a box and the others are still
// reset. The names of the pupils not reset.
QStringList EffaceRévisionsFaites();

// The save: after the teacher's confirmation (a box with OK and Cancel, or
// the test's answer), the resume records that the imposition cancels go,
// "ChoixProf.rev" is written, the run state takes the choices, the box
// "Vos choix ont été enregistrés." and, when asked, the reset follow. False
// when the teacher cancels or the file cannot be written (told in a box):
// nothing is then changed.
bool EnregistreChoix(ChoixDeLaClasse c, bool révisionCliquée, bool conserver);

} // namespace revision
