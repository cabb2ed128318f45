/*
 * Lets a teacher impose one exercise on the class. Ticking the box shows the list, and a click
 * there writes the exercise number at once to module().ExerciceImposé, where 0 means none. The two
 * confirming buttons then show the choice on the home form, and only lblSauver_Click also writes
 * it to the files. NomExImposé keeps the chosen name beside the shared number.
 */
#include "param.h"

#include "images.h"
#include "module.h"
#include "reglages.h"
#include "teba1.h"

#include "common/startform.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace daribolt {
namespace {

using platform::RGB;
using namespace platform::colours;

const QColor kMarron = RGB(128, 64, 0);
const QColor kVert = RGB(0, 255, 0);

// The position is the exercise number minus one, so multiplying and dividing, at index 4, is
// exercise 5. Reordering the names would change which exercise a click imposes.
const char* const kNoms[kNbExercices] = {"Classement de nombres",
                                         "Addition et/ou soustraction d'une unité...",
                                         "Encadrement",
                                         "Ecriture en chiffres d'un nombre",
                                         "Multiplication/division par 10,100,1000",
                                         "Trouver un nombre par encadrements",
                                         "Conversions",
                                         "Conversions et opérations",
                                         "Unités de temps : conversions",
                                         "Unités de temps : opérations",
                                         "Ecriture en lettres d'un nombre"};

void box(const QString& texte, int style = platform::vbOKOnly, const QString& titre = {}) {
  platform::MsgBox(texte, style, titre);
}

} // namespace

// Keeps the table's order, since lstEx_Click turns the list position straight into an exercise
// number.
QStringList nomsExercicesParam() {
  QStringList l;
  for (const char* n : kNoms)
    l << QString::fromUtf8(n);
  return l;
}

Param::Param() : platform::Form(QStringLiteral("Param")) {
  dessine();
  relieÉvénements();
}

void Param::dessine() {
  setCaption(QStringLiteral("Paramètres"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(RGB(0, 0, 128));

  fraParam.Move(1680, 240, 9135, 6015);
  fraParam.setCaption(QStringLiteral("Paramètres - Bouton droit = Info"));
  fraParam.setBackColor(kMarron);
  fraParam.setForeColor(RGB(255, 255, 192));
  platform::setFont(fraParam, QStringLiteral("Arial"), 12, true);
  chkImposerEx.Move(360, 720, 2775, 495);
  chkImposerEx.setCaption(QStringLiteral("Imposer un exercice"));
  chkImposerEx.setBackColor(kMarron);
  chkImposerEx.setForeColor(vbWhite);
  platform::setFont(chkImposerEx, QStringLiteral("Arial"), 9.75, true);
  lstEx.Move(4080, 360, 3135, 3000);
  lstEx.setBackColor(vbWhite);
  // Hidden until the box is ticked with the left button, which also fills it.
  lstEx.setVisible(false);
  lblInfos.Move(240, 3420, 6975, 1260);
  lblInfos.setAlignment(platform::vbCenter);
  lblInfos.setWordWrap(true);
  lblInfos.setForeColor(vbWhite);
  lblInfos.setBackColor(kMarron);
  platform::setFont(lblInfos, QStringLiteral("Arial"), 8.25, true, true);
  // Left, top, width and caption of the three text buttons; height, font and colours are common to
  // them and set in the loop.
  const std::tuple<platform::Label*, double, double, double, const char*> boutons[] = {
      {&lblNonSauver, 3600, 4680, 3615, "Imposer sans enregistrer"},
      {&lblAnnuler, 480, 5280, 2175, "Annuler"},
      {&lblSauver, 3600, 5280, 3615, "Enregistrer le paramètre"}};
  for (const auto& [l, left, top, width, légende] : boutons) {
    l->Move(left, top, width, 375);
    l->setCaption(QString::fromUtf8(légende));
    l->setAlignment(platform::vbCenter);
    l->setForeColor(kVert);
    l->setBackColor(kMarron);
    platform::setFont(*l, QStringLiteral("Arial"), 14.25);
  }
  imaRetour.Move(240, 6480, images::kRetourParam.width, images::kRetourParam.height);
  imaRetour.setStretch(true);
  imaRetour.setPicture(images::cellule(images::kRetourParam));
}

void Param::relieÉvénements() {
  chkImposerEx.MouseDown = [this](int bouton, int, double, double) { chkImposerEx_MouseDown(bouton); };
  lstEx.Click = [this] { lstEx_Click(); };
  lblNonSauver.Click = [this] { lblNonSauver_Click(); };
  lblSauver.Click = [this] { lblSauver_Click(); };
  lblAnnuler.Click = [this] { lblAnnuler_Click(); };
  imaRetour.Click = [this] { imaRetour_Click(); };
  imaRetour.MouseMove = [this](int, int, double, double) { imaRetour.setBorderStyle(1); };
  // Each label draws its border when the mouse moves over it, and the frame's own MouseMove clears
  // all three once the mouse is back on the frame.
  for (platform::Label* l : {&lblNonSauver, &lblAnnuler, &lblSauver})
    l->MouseMove = [l](int, int, double, double) { l->setBorderStyle(1); };
  fraParam.MouseMove = [this](int, int, double, double) {
    for (platform::Label* l : {&lblNonSauver, &lblAnnuler, &lblSauver})
      l->setBorderStyle(0);
  };
}

// Scales first, then measures, so the frame fits the scaled controls. In design units it would
// become 4080 + 3135 + 300 = 7515 wide and 5280 + 375 + 200 = 5855 high; the width must be set
// before the centring that uses it.
void Param::Form_Load() {
  common::AdapteEcran(*this, 1);
  imaRetour.setTop(ScaleHeight() - 2 * imaRetour.Height());
  fraParam.setWidth(lstEx.Left() + lstEx.Width() + 300);
  fraParam.setHeight(lblSauver.Top() + lblSauver.Height() + 200);
  fraParam.Move((ScaleWidth() - fraParam.Width()) / 2, 0);
  // Shows whether an exercise is already imposed; the list itself stays hidden until the box is
  // ticked again.
  chkImposerEx.setValue(module().ExerciceImposé != 0 ? 1 : 0);
}

void Param::Form_MouseMove(int, int, double, double) { imaRetour.setBorderStyle(0); }

// The right button only shows the explanation. For the left one the value read is the one before
// the click takes effect: 1 means the box is being unticked, which hides the list and lifts the
// imposed exercise, while 0 means it is being ticked.
void Param::chkImposerEx_MouseDown(int bouton) {
  if (bouton == platform::vbRightButton) {
    lblInfos.setCaption(QStringList{
        QStringLiteral("Vous pouvez imposer un exercice aux élèves."),
        QStringLiteral("Une fois votre choix fait, vous avez 2 possibilités :"),
        QStringLiteral("   - soit vous enregistrez ce choix qui sera donc actif tant que vous ne le changerez pas."),
        QStringLiteral("   - soit vous ne l'enregistrez pas et il sera actif tant qu'on ne sortira pas de Daribolt."),
        QString(),
        QStringLiteral("Pour changer d'exercice imposé, décochez puis recochez la case <Imposer un exercice>.")}
                            .join(u'\n'));
    return;
  }
  if (bouton != platform::vbLeftButton)
    return;
  if (chkImposerEx.Value() == 1) {
    lstEx.setVisible(false);
    module().ExerciceImposé = 0;
    return;
  }
  // Emptied before filling, or each new tick would add the names once more and push positions past
  // the last exercise.
  lstEx.Clear();
  for (const QString& n : nomsExercicesParam())
    lstEx.AddItem(n);
  lstEx.setVisible(true);
}

// With nothing selected the index is negative and the click is ignored. Otherwise the choice goes
// straight to the shared state, index 4 giving exercise 5, before either confirming button is
// pressed.
void Param::lstEx_Click() {
  const int index = lstEx.ListIndex();
  if (index < 0 || index >= kNbExercices)
    return;
  module().ExerciceImposé = int16_t(index + 1);
  NomExImposé = lstEx.List(index);
}

// Prefers the name clicked in this form and falls back on the table when the number was set
// elsewhere. A number outside 1 to kNbExercices gives an empty name.
QString Param::nomImposé() const {
  const int16_t n = module().ExerciceImposé;
  if (!NomExImposé.isEmpty())
    return NomExImposé;
  return n >= 1 && n <= kNbExercices ? QString::fromUtf8(kNoms[n - 1]) : QString();
}

// True when the box is ticked but no exercise has been chosen. It tells the user so itself, and
// callers just return.
bool Param::choixManquant() {
  if (chkImposerEx.Value() != 1 || module().ExerciceImposé != 0)
    return false;
  box(QStringLiteral("Il vous faut choisir un exercice à imposer aux élèves ou décocher la case <Imposer un exercice>"));
  return true;
}

// An empty name tells the home form that nothing is imposed. The number is tested first because
// NomExImposé keeps the last name clicked even after the box is unticked. Without a home form
// nothing is done.
void Param::montreSurAccueil() {
  if (Teba1* accueil = module().accueil)
    accueil->montreExerciceImposé(module().ExerciceImposé != 0 ? nomImposé() : QString());
}

// Applies the choice without writing any file. It is refused when DépartParam() is 1, and the
// frame closes only if an exercise is in fact imposed.
void Param::lblNonSauver_Click() {
  if (module().DépartParam() == 1) {
    box(QStringLiteral("Cette commande n'est accessible que depuis le logiciel."), platform::vbExclamation,
        QStringLiteral("COMMANDE INACCESSIBLE"));
    return;
  }
  if (choixManquant())
    return;
  montreSurAccueil();
  if (module().ExerciceImposé != 0) {
    box(QStringLiteral("Exercice imposé activé"));
    fraParam.setVisible(false);
    return;
  }
  box(QStringLiteral("Il n'y a pas d'exercice imposé"));
}

// Applies the choice and writes it to both files. The two calls report failure differently,
// SauveSyst by an exception and SauveParam by returning false; either one leaves the frame open
// and skips the confirmation.
void Param::lblSauver_Click() {
  if (choixManquant())
    return;
  const Module& m = module();
  montreSurAccueil();
  // The choice is confirmed once both files hold it.
  try {
    SauveSyst(m);
  } catch (const platform::FileError&) {
    box(QStringLiteral("Impossible d'enregistrer ces paramètres."));
    return;
  }
  if (!SauveParam(m))
    return;
  box(m.ExerciceImposé != 0 ? QStringLiteral("Paramètre enregistré") : QStringLiteral("Il n'y a pas d'exercice imposé"));
  fraParam.setVisible(false);
}

void Param::lblAnnuler_Click() { fraParam.setVisible(false); }

// With a home form the return goes through the shared routine, which also receives the module's
// départ; with none, the form just unloads itself.
void Param::imaRetour_Click() {
  if (Teba1* accueil = module().accueil)
    common::leaveTeacherAreaForClass(*this, *accueil, module().départ);
  else
    Unload();
}

} // namespace daribolt
