/*
 * Runs the teacher's hub for one class and holds the shared path by which its settings are saved.
 * The constructor lays out the controls and binds their events; Form_Load then adapts the form to
 * the screen and loads the remaining entries of the control arrays. A click hides the hub and
 * hands over to the chosen section, and montreChoix brings the hub back. Changes are prepared on a
 * copy of the settings, which replaces the shared state after a successful write; the start form's
 * label is updated after that.
 */
#include "melkavi3.h"

#include "worksheets/imprime.h"

#include "images.h"
#include "statisti.h"

#include "shell/melkavi1.h"
#include "shell/reglages.h"
#include "shell/textes.h"

#include "common/startform.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace melkavi {
namespace {

using namespace platform::colours;
using platform::RGB;

// The position in this table is the index that lblCmdChoix_Click switches on, and Form_Load also
// colours and renames entries by it, so reordering means changing all three.
const char* const kChoix[] = {"Choix du mode de travail",
                              "Statistiques",
                              "Imprimer une fiche de travail",
                              "Isoler un exercice",
                              "Résultats des exercices isolés",
                              "Créer des exercices",
                              "Faire les exercices créés",
                              "Résultats des exercices créés",
                              "Transférer des exercices créés"};

constexpr double kHauteurChoix = 375;

QString n1(int n) { return platform::numberText(n); }

} // namespace

// The start form may be null, and this form does not delete it; metLégende and imaRetour_Click
// test it before use.
Melkavi3::Melkavi3(Melkavi1* accueil) : platform::Form(QStringLiteral("Melkavi3")), accueil_(accueil) {
  dessine();
  relieÉvénements();
}

Melkavi3::~Melkavi3() = default;

void Melkavi3::dessine() {
  setCaption(QString());
  setWindowState(vbMaximized);
  setControlBox(false);
  setBackColor(RGB(255, 255, 192));

  fraChoix.Move(1800, 1000, 6000, 5650);
  fraChoix.setBackColor(RGB(255, 255, 192));
  platform::setFont(fraChoix, QStringLiteral("Arial"), 12, true);
  lblCmdChoix(0).Move(300, 400, 5400, kHauteurChoix);
  lblCmdChoix(0).setBackColor(RGB(255, 128, 128));
  lblCmdChoix(0).setForeColor(vbBlue);
  lblCmdChoix(0).setAlignment(platform::vbCenter);
  platform::setFont(lblCmdChoix(0), QStringLiteral("Arial"), 14.25, true);

  imaRetour.Move(120, 6300, 1200, 600);
  imaRetour.setPicture(imagesenseignant::retour());
  imaRetour.setStretch(true);

  dessineModTrav();
  dessineIsolEx();
  dessineRésultats();
  dessineTransfert();
  dessineCréation();
}

void Melkavi3::relieÉvénements() {
  lblCmdChoix.Click = [this](int i) { lblCmdChoix_Click(i); };
  // Frames the entry under the mouse and clears the others. Entries are loaded in Form_Load, so
  // exists guards indexes that are not there yet.
  lblCmdChoix.MouseMove = [this](int i, int, int, double, double) {
    for (int k = 0; k <= 8; ++k)
      if (lblCmdChoix.exists(k))
        lblCmdChoix(k).setBorderStyle(k == i ? 1 : 0);
  };
  // Moving off an entry onto the frame clears the highlight, which the entries' own handler cannot
  // do.
  fraChoix.MouseMove = [this](int, int, double, double) {
    for (int k = 0; k <= 8; ++k)
      if (lblCmdChoix.exists(k))
        lblCmdChoix(k).setBorderStyle(0);
  };
  imaRetour.Click = [this] { imaRetour_Click(); };
  imaRetour.MouseMove = [this](int, int, double, double) { imaRetour.setBorderStyle(1); };
  relieModTrav();
  relieIsolEx();
  relieRésultats();
  relieTransfert();
  relieCréation();
}

void Melkavi3::Form_Load() {
  // Comes first because the positions below are computed from the first entry's current size and
  // place.
  common::AdapteEcran(*this, 1);
  const Etat& e = état();
  fraChoixModule.setCaption(QStringLiteral("Ecrivez le No du module voulu.(De 1 à ") + n1(e.param.NbModules) + u')');
  for (int i = 0; i <= 8; ++i) {
    platform::Label& l = lblCmdChoix.Load(i);
    // Entries are one height plus 200 apart. With the sizes set in dessine, the step is 575 and
    // entry 8 lies at 400 + 8 * 575 = 5000.
    l.setTop(lblCmdChoix(0).Top() + i * (lblCmdChoix(0).Height() + 200));
    l.setCaption(QString::fromUtf8(kChoix[i]));
    // Entries 3 and 4, on isolated exercises, get colour 10; 5 to 8, on created ones, get 11.
    if (i >= 3)
      l.setBackColor(platform::QBColor(i <= 4 ? 10 : 11));
    l.setVisible(true);
  }
  if (e.param.ExPersoActifs != 0)
    lblCmdChoix(6).setCaption(QStringLiteral("Désactiver les exercices créés"));
  fraChoix.setCaption(QStringLiteral("Votre choix pour la classe < ") + e.NomClasse + QStringLiteral(" >"));
  // Leaves one entry height free under the last entry: 5000 + 2 * 375 = 5750 with the unadapted
  // sizes.
  fraChoix.setHeight(lblCmdChoix(8).Top() + 2 * lblCmdChoix(8).Height());

  optChoixModule.Load(1);
  for (int i = 0; i <= 1; ++i) {
    optChoixModule(i).setLeft(optChoixModule(0).Left() + i * (optChoixModule(0).Width() + 200));
    platform::setFont(optChoixModule(i), QStringLiteral("Arial"), 10, true);
    optChoixModule(i).setVisible(true);
  }
  optChoixModule(0).setCaption(QStringLiteral("Module choisi par l'enseignant(e)"));
  optChoixModule(1).setCaption(QStringLiteral("Module choisi par l'élève"));

  const char* const jeux[] = {"Ordre alphabétique", "Associer mot et définition",
                              "Trouver le mot dans la phrase d'après sa définition",
                              "Ecrire le mot d'après sa définition", "Ecrire le mot dans la phrase"};
  // The boxes follow the order of the games in ExPerso::LanceJeu and start ticked.
  for (int i = 0; i <= 4; ++i) {
    platform::CheckBox& c = chkCréer.Load(i);
    c.setTop(chkCréer(0).Top() + i * chkCréer(0).Height());
    c.setCaption(QString::fromUtf8(jeux[i]));
    c.setValue(1);
    platform::setFont(c, QStringLiteral("Arial"), 10, true);
    c.setVisible(true);
  }
}

// These places depend on the form's actual size, so they are computed on activation rather than in
// dessine.
void Melkavi3::Form_Activate() {
  imaRetour.setTop(ScaleHeight() - 2 * imaRetour.Height());
  fraChoix.Move((ScaleWidth() - fraChoix.Width()) / 2, 1000);
}

void Melkavi3::Form_MouseMove(int, int, double, double) { imaRetour.setBorderStyle(0); }

void Melkavi3::montreChoix() {
  fraChoix.setVisible(true);
  imaRetour.setVisible(true);
}

// The hub is hidden before the section opens; an index without a section shows it again at once.
void Melkavi3::lblCmdChoix_Click(int index) {
  fraChoix.setVisible(false);
  switch (index) {
  case 0: ouvreModTrav(); break;
  case 1: ouvreStatistiques(); break;
  case 2: ouvreFiches(); break;
  case 3: ouvreIsolEx(); break;
  case 4: ouvreREI(); break;
  case 5: ouvreCréerEx(); break;
  case 6: basculeExPerso(); break;
  case 7: ouvreRésEP(); break;
  case 8: ouvreTrans(); break;
  default: montreChoix(); break;
  }
}

// The worksheets cover the hub; leaving them finds the hub as at its start.
void Melkavi3::ouvreFiches() {
  {
    // The inner block destroys the modal form before the hub is shown again.
    Imprime fiches;
    fiches.ShowModal();
  }
  montreChoix();
}

void Melkavi3::ouvreStatistiques() {
  {
    Statisti statistiques;
    statistiques.ShowModal();
  }
  montreChoix();
}

// Choice 6: the class's pupils work on the teacher's exercises, or back to
// the course. Switching them on ends an isolated exercise: the two never
// run together.
void Melkavi3::basculeExPerso() {
  Etat& e = état();
  // Working on a copy leaves the shared settings untouched if the teacher declines or the write
  // fails.
  ParamClasse nouveau = e.param;
  if (e.param.ExPersoActifs == 1) {
    nouveau.ExPersoActifs = 0;
    // The legend and the message wait for a successful write, so they cannot announce a mode that
    // was not saved.
    if (enregistre(nouveau, false)) {
      metLégende(QString());
      platform::MsgBox(QStringLiteral("Retour au déroulement normal de <Melkavi>."));
    }
    return;
  }
  QStringList titres;
  try {
    // A FileError while reading the titles is taken to mean that no exercise exists, and the hub
    // comes back.
    titres = titresExercices(e.DossierClasse);
  } catch (const platform::FileError&) {
    platform::MsgBox(QStringLiteral("Aucun exercice n'a été créé."), platform::vbExclamation);
    montreChoix();
    return;
  }
  const QString compte = titres.size() == 1 ? QStringLiteral("1 seul exercice a été créé.")
                                            : n1(int(titres.size())) + QStringLiteral(" exercices ont été créés.");
  if (platform::MsgBox(compte + QStringLiteral("\n\nVoulez-vous vraiment que les élèves travaillent sur ces exercices?"),
                       platform::vbYesNo | platform::vbInformation, QStringLiteral("CONFIRMATION")) != platform::vbYes)
    return;
  nouveau.ExPersoActifs = 1;
  // Both fields change in the same write, so the file is not saved with the two modes active.
  nouveau.EtatExIsolé = 0;
  if (enregistre(nouveau, false))
    metLégende(QStringLiteral("Travail sur les exercices créés par l'utilisateur."));
}

bool Melkavi3::Sauveparam() { return enregistre(état().param, false); }

bool Melkavi3::enregistre(const ParamClasse& nouveau, bool système) {
  Etat& e = état();
  // The argument may be the shared settings themselves, as in Sauveparam, so the copy is taken
  // before anything is written.
  ParamClasse copie = nouveau;
  bool écrit = true;
  if (système) {
    try {
      melkavi::SauveSysMlk(copie);
    } catch (const platform::FileError&) {
      écrit = false;
    }
  }
  // The short circuit skips the class file when the system file has failed. The two report failure
  // differently, one by an exception and the other by its result; both end in the same box.
  écrit = écrit && ChoixProfMlk(copie).Sauveparam(e.DossierClasse);
  if (!écrit) {
    platform::MsgBox(QStringLiteral("Impossible d'enregistrer ces paramètres."));
    return false;
  }
  e.param = copie;
  return true;
}

void Melkavi3::metLégende(const QString& légende) {
  if (accueil_)
    accueil_->lblModTrav.setCaption(légende);
}

void Melkavi3::imaRetour_Click() {
  // Without a start form there is nothing to return to, so the form just unloads. Otherwise the
  // way of leaving depends on how the session was started, held in départ.
  if (accueil_)
    common::leaveTeacherAreaForClass(*this, *accueil_, état().départ);
  else
    Unload();
}

} // namespace melkavi
