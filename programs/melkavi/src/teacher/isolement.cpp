// The isolate frame of Melkavi3: one kind of exercise in place of the
// course, on a module the pupil chooses or on one imposed module.
#include "melkavi3.h"

#include "images.h"

#include "shell/isole.h"
#include "shell/melkavi1.h"

#include "platform/appearance.h"
#include "platform/messagebox.h"

#include <algorithm>

namespace melkavi {
using platform::RGB;

// Gives the frame its look and first positions; ouvreIsolEx recomputes many of them on opening.
// Choosing the module and confirming stay disabled until lstExIsol_Click has an exercise to apply
// them to.
void Melkavi3::dessineIsolEx() {
  fraIsolEx.setVisible(false);
  fraIsolEx.setBackColor(RGB(192, 255, 192));
  platform::setFont(fraIsolEx, QStringLiteral("Arial"), 10, true);
  lstExIsol.Move(240, 480, 2280, 2700);
  lstModulIsol.Move(2640, 480, 5400, 2700);
  lstModulIsol.setVisible(false);
  optChoixModule(0).Move(240, 3360, 3600, 375);
  optChoixModule(0).setBackColor(RGB(192, 255, 192));
  optChoixModule(0).setEnabled(false);
  imaIsolOk.Move(240, 3960, 1200, 600);
  imaIsolOk.setPicture(imagesenseignant::ok());
  imaIsolOk.setStretch(true);
  imaIsolOk.setEnabled(false);
  imaRetourIsol.Move(1680, 3960, 1200, 600);
  imaRetourIsol.setPicture(imagesenseignant::retour());
  imaRetourIsol.setStretch(true);
  imaInfoIsol.Move(4230, 2400, 600, 600);
  imaInfoIsol.setPicture(imagesenseignant::info());
  imaInfoIsol.setStretch(true);
}

void Melkavi3::relieIsolEx() {
  lstExIsol.Click = [this] { lstExIsol_Click(); };
  lstModulIsol.Click = [this] { lstModulIsol_Click(); };
  optChoixModule.Click = [this](int i) { optChoixModule_Click(i); };
  imaIsolOk.Click = [this] { imaIsolOk_Click(); };
  imaInfoIsol.Click = [this] { imaInfoIsol_Click(); };
  imaRetourIsol.Click = [this] { imaRetourIsol_Click(); };
  for (platform::Image* i : {&imaIsolOk, &imaInfoIsol, &imaRetourIsol})
    i->MouseMove = [i](int, int, double, double) { i->setBorderStyle(1); };
  fraIsolEx.MouseMove = [this](int, int, double, double) {
    for (platform::Image* i : {&imaIsolOk, &imaInfoIsol, &imaRetourIsol})
      i->setBorderStyle(0);
  };
}

// Loads the class's saved setting into isolement_, a working copy that the clicks change and that
// only imaIsolOk_Click turns into saved parameters. The values are listed in the order of the
// structure's fields: mode, code, exercise rank, module position.
void Melkavi3::ouvreIsolEx() {
  const ParamClasse& p = état().param;
  isolement_ = {p.EtatExIsolé, p.CodeExIsolé, p.RangExIsolé, p.RangModuleIsolé};
  fraIsolEx.setWidth(imaInfoIsol.Left() + 2 * imaInfoIsol.Width());
  // The module list fills what the information picture leaves.
  lstModulIsol.setWidth(imaInfoIsol.Left() - 120 - lstModulIsol.Left());
  // With the figures of dessineIsolEx this asks for 2400 - 120 - 480 = 1800. The heights are set
  // before the options are placed, because the top of the first option is taken from the bottom of
  // this list.
  lstExIsol.setHeight(imaInfoIsol.Top() - 120 - lstExIsol.Top());
  lstModulIsol.setHeight(lstExIsol.Height());
  // Who chooses the module: one option above the other, left of the
  // information picture (side by side, the second ran over the picture and
  // past the frame); the buttons under both.
  for (int i = 0; i < 2; ++i) {
    optChoixModule(i).setLeft(lstExIsol.Left());
    optChoixModule(i).setWidth(imaInfoIsol.Left() - 120 - lstExIsol.Left());
  }
  optChoixModule(0).setTop(lstExIsol.Top() + lstExIsol.Height() + 120);
  optChoixModule(1).setTop(optChoixModule(0).Top() + optChoixModule(0).Height() + 60);
  imaIsolOk.setTop(std::max(optChoixModule(1).Top() + optChoixModule(1).Height(),
                            imaInfoIsol.Top() + imaInfoIsol.Height()) +
                   120);
  imaRetourIsol.setTop(imaIsolOk.Top());
  fraIsolEx.setHeight(imaIsolOk.Top() + imaIsolOk.Height() + 240);
  fraIsolEx.Move((ScaleWidth() - fraIsolEx.Width()) / 2, 1000);
  fraIsolEx.setVisible(true);
  lstExIsol.Clear();
  // This first row shifts the others by one: row n of the list is entry n - 1 of
  // exercicesIsolables().
  lstExIsol.AddItem(QStringLiteral("AUCUN"));
  for (const ExerciceIsolable& ex : exercicesIsolables())
    lstExIsol.AddItem(ex.nom);
  fraIsolEx.setCaption(
      QStringLiteral("Isoler un exercice : sélectionnez l'exercice puis, éventuellement, le module à imposer."));
}

// Choosing an exercise starts from mode 1, where the pupil picks the module; a click in the module
// list can then impose one. The module list is rebuilt for each exercise, which also drops the row
// chosen for the previous one.
void Melkavi3::lstExIsol_Click() {
  const int rang = lstExIsol.ListIndex();
  if (rang < 0)
    return;
  isolement_.mode = 1;
  imaIsolOk.setEnabled(true);
  optChoixModule(0).setEnabled(true);
  optChoixModule(1).setEnabled(true);
  optChoixModule(1).setValue(true);
  isolement_.rang = int16_t(rang);
  if (rang == 0) {
    // Mode 0, no isolation, is set after the option above was switched on: optChoixModule_Click(1)
    // writes mode 1 and would overwrite it in the reverse order.
    isolement_.mode = 0;
    isolement_.code.clear();
    lstModulIsol.Clear();
    return;
  }
  Etat& e = état();
  isolement_.code = exercicesIsolables().at(rang - 1).code;
  // ChercheExIsolé works on a copy, so isolement_.code keeps the code of the table whatever
  // happens to the argument.
  QString code = isolement_.code;
  ChercheExIsolé(e, code);
  lstModulIsol.Clear();
  // Entries count from 1 and rows from 0, so row 0 shows entry 1; lstModulIsol_Click adds the one
  // back for position.
  for (int k = 1; k <= e.DernierExIsolé(); ++k)
    lstModulIsol.AddItem(e.ModulesExIsolé[k] + QStringLiteral("  :  ") + e.RésumésExIsolé.value(k));
  lstModulIsol.setVisible(true);
}

// The third row, ligne 2, gives position 3 and mode 4. This mode only says that a module is
// imposed, being 2 or more; imaIsolOk_Click replaces it with one made from the module's number.
void Melkavi3::lstModulIsol_Click() {
  const int ligne = lstModulIsol.ListIndex();
  if (ligne < 0)
    return;
  isolement_.mode = int16_t(ligne + 2);
  isolement_.position = int16_t(ligne + 1);
  optChoixModule(0).setValue(true);
}

// Option 1 leaves the module to the pupil and sets mode 1 itself. Option 0 writes nothing to
// isolement_, since the mode of an imposed module depends on the row and comes from
// lstModulIsol_Click; without a row it asks for one.
void Melkavi3::optChoixModule_Click(int index) {
  if (index == 1) {
    isolement_.mode = 1;
    return;
  }
  if (lstModulIsol.ListIndex() < 0)
    platform::MsgBox(QStringLiteral("Choisissez l'exercice à isoler, puis sélectionnez le module qui sera imposé aux "
                                    "élèves.    "));
}

// Works on a copy, so that a refused confirmation leaves isolement_ as the lists set it. Each mode
// prepares the text to confirm and the caption; for mode 0 the caption stays empty, which clears
// the old one once saved.
void Melkavi3::imaIsolOk_Click() {
  Isolement choix = isolement_;
  QString texte, légende;
  if (choix.mode == 0) {
    texte = QStringLiteral("Aucun exercice ne sera isolé.\n\n<Melkavi> suivra son cours normal.");
  } else if (choix.mode == 1) {
    texte = QStringLiteral("L'élève choisira le module qu'il fera dans l'exercice ") + choix.code + u'.';
    légende = QStringLiteral("Travail uniquement sur l'exercice <") + choix.code + QStringLiteral(">.");
  } else {
    const int ligne = lstModulIsol.ListIndex();
    if (ligne < 0) {
      platform::MsgBox(QStringLiteral("Sélectionnez le module qui sera imposé aux élèves.    "));
      return;
    }
    // Depends on the row's layout: the module number must lie in the three characters from index
    // 6, so a change to the text built in lstExIsol_Click must keep it there.
    const QString module = lstModulIsol.List(ligne).mid(6, 3);
    texte = QStringLiteral("L'élève fera le module No ") + module + QStringLiteral("\n\ndans l'exercice ") + choix.code +
            u'.';
    légende = QStringLiteral("Travail uniquement sur l'exercice <") + choix.code + QStringLiteral("> module ") + module;
    // The saved mode is the module number plus 2, which keeps 0 and 1 for "none" and "pupil's
    // choice": module 12 is saved as 14 and module 0 as 2.
    choix.mode = int16_t(module.trimmed().toInt() + 2);
  }
  if (platform::MsgBox(texte, platform::vbOKCancel, QStringLiteral("Confirmez ce choix")) != platform::vbOK)
    return;
  // Starts from the whole current setting so that the class's other parameters are kept. If
  // enregistre fails, the frame stays open with the choice still in it.
  ParamClasse nouveau = état().param;
  nouveau.EtatExIsolé = choix.mode;
  nouveau.CodeExIsolé = choix.code;
  nouveau.RangExIsolé = choix.rang;
  nouveau.RangModuleIsolé = choix.position;
  if (choix.mode != 0)   // an isolated exercise ends the teacher's own exercises
    nouveau.ExPersoActifs = 0;
  if (!enregistre(nouveau, false))
    return;
  metLégende(légende);
  fraIsolEx.setVisible(false);
  montreChoix();
}

void Melkavi3::imaInfoIsol_Click() {
  platform::MsgBox(
      QStringLiteral("Le fonctionnement normal de <Melkavi> peut être désactivé et remplacé par un seul type "
                     "d'exercice, comme ceux de la liste.\n\nVous pouvez aussi affiner en imposant un module dont les "
                     "mots étudiés vous seront fournis pour que vous choisissiez en connaissance de cause.\n\nPour "
                     "revenir au fonctionnement normal de <Melkavi>, cliquez sur <AUCUN> puis sur <OK>. "),
      platform::vbInformation);
}

// Leaves without saving; the choice in isolement_ is replaced by the saved setting the next time
// ouvreIsolEx runs.
void Melkavi3::imaRetourIsol_Click() {
  fraIsolEx.setVisible(false);
  montreChoix();
}

} // namespace melkavi
