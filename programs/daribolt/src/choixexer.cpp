/*
 * Runs the menu form where the pupil picks an exercise and, where there is one, a level, then
 * opens the matching form. A click on the exercise list either opens the exercise at once or fills
 * the level list; the first level of exercise 4 goes through one more frame, with a teacher's part
 * behind a code. Each step stores its choice in the shared module() before ouvreExercice() reads
 * it, so that call comes last. The form is laid out and wired in the constructor, then scaled and
 * filled at its first activation.
 */
#include "choixexer.h"

#include "convetop.h"
#include "ecriturelettres.h"
#include "images.h"
#include "kw6099.h"
#include "module.h"
#include "opuntemps.h"
#include "teba1.h"
#include "tousresult.h"
#include "untemps.h"

#include "common/codebox.h"
#include "common/ecrans.h"
#include "common/finresultats.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/keys.h"
#include "platform/messagebox.h"
#include "platform/process.h"

#include <iterator>
#include <utility>

namespace daribolt {
namespace {

using platform::RGB;
using namespace platform::colours;

// The previous-results picture, in iconesfl.bmp.
constexpr common::SheetCell kCellRésult{15, 2115, 1695, 1440};

// The position is the exercise index used by module(), the level lists and the constants below,
// one less than the exercise number; a new entry put in the middle would shift them all.
const char* const kExercices[kNbExercices] = {
    "CLASSEMENT de nombres par ordre croissant ou décroissant",
    "ADDITION et/ou SOUSTRACTION d'une unité, d'une dizaine, d'une centaine, etc...",
    "Ecriture d'un nombre dans un ENCADREMENT donné",
    "Ecriture en CHIFFRES de nombres écrits en lettres",
    "MULTIPLICATION et/ou DIVISION par 10, 100, 1000",
    "JEU : découvrir un nombre choisi par l'ordinateur",
    "CONVERSIONS ...",
    "Conversions et opérations (ex : 1,50 m + 80 cm)",
    "Unités de temps (conversions)",
    "Unités de temps ( ex : opérations : 1 h 20 mn + 2 h 50 mn)",
    "Ecriture en LETTRES de nombres écrits en chiffres",
};

const char* const kNiveauxA[] = {"Entiers de 3 chiffres", "Entiers de 4 chiffres", "Entiers de 5 chiffres",
                                 "Entiers de 6 chiffres", "Nombres à virgule"};
// The level number is the position plus one. The last entry has to stay sixth, since
// ouvreExercice() recognises it by the number 6 and opens another form for it.
const char* const kNiveauxB[] = {"Entiers de 2 ou 3 chiffres",       "Entiers de 4, 5 ou 6 chiffres",
                                 "Entiers de 7, 8 ou 9 chiffres",    "Entiers de 10, 11 ou 12 chiffres",
                                 "Nombres à virgule",                "Nombres entiers de 60 à 99"};
const char* const kSousChoix[] = {"1-Uniquement deux chiffres avec progression contrôlée", "2-Deux ou trois chiffres"};
const std::pair<const char*, float> kTaux[] = {{"100 %", 1.0f}, {"90 %", 0.9f}, {"80 %", 0.8f},
                                               {"70 %", 0.7f},  {"60 %", 0.6f}, {"50 %", 0.5f}};

constexpr int16_t kÉcritureEnChiffres = 3;   // exercise 4: its level 1 has a sub-choice
constexpr int16_t kNiveauDe60À99 = 6;
constexpr int16_t kConversionsEtOpérations = 7;   // exercise 8
constexpr int16_t kUnitésDeTemps = 8;      // exercise 9
constexpr int16_t kOpérationsDurées = 9;   // exercise 10
constexpr int16_t kÉcritureEnLettres = 10;   // exercise 11: opened at once, its levels its own

// Taking the array by reference keeps its length, so the loop needs no count. The entries hold
// accented letters and are read as UTF-8.
template <std::size_t N>
QStringList liste(const char* const (&entrées)[N]) {
  QStringList l;
  for (const char* e : entrées)
    l << QString::fromUtf8(e);
  return l;
}

bool flèche(int touche) { return touche >= 37 && touche <= 40; }

// An imposed exercise that is none of the eleven is taken as none.
bool imposé() { return module().ExerciceImposé >= 1 && module().ExerciceImposé <= kNbExercices; }

} // namespace

QStringList entréesExercices() { return liste(kExercices); }

// The first three exercises share one set of levels, the fourth has its own. An empty list means
// no level to choose here, and lstChoixEx_Click() then opens the exercise straight away.
QStringList niveauxDe(int16_t index) {
  if (index >= 0 && index < kÉcritureEnChiffres)
    return liste(kNiveauxA);
  if (index == kÉcritureEnChiffres)
    return liste(kNiveauxB);
  return {};
}

// The text must match an entry exactly: "90 %" gives 0.9, while anything else, such as "90%"
// without the space or an empty box, gives 0.8.
float tauxDe(const QString& texte) {
  for (const auto& [t, taux] : kTaux)
    if (texte == QLatin1String(t))
      return taux;
  return 0.8f;
}


ChoixExer::ChoixExer() : platform::Form(QStringLiteral("ChoixExer")) {
  dessine();
  relieÉvénements();
}

// Sets the layout at its design size; Form_Activate() has it fitted to the screen later. The level
// list, the sub-choice frame and the percentage box start hidden and are shown by the clicks that
// need them.
void ChoixExer::dessine() {
  setCaption(QStringLiteral(" DARIBOLT - Choix de l'exercice et du niveau de difficulté"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(vbCyan);

  fraChoixEx.Move(0, 0, 9495, 5895);
  fraChoixEx.setBackColor(RGB(255, 223, 191));
  lblChoixEx.Move(240, 120, 9015, 855);
  lblChoixEx.setAlignment(platform::vbCenter);
  lblChoixEx.setForeColor(vbBlue);
  lblChoixEx.setBackColor(RGB(255, 223, 191));
  platform::setFont(lblChoixEx, QStringLiteral("Arial"), 11.25, true);
  lstChoixEx.Move(240, 1080, 9015, 2880);
  platform::setFont(lstChoixEx, QStringLiteral("Arial"), 9.75, true);
  lstChoixNiv.Move(240, 3960, 4815, 1800);
  platform::setFont(lstChoixNiv, QStringLiteral("Arial"), 9.75, true);
  lstChoixNiv.setVisible(false);
  picRésult.Move(7320, 4200, kCellRésult.width, kCellRésult.height);
  picRésult.setBorderStyle(0);

  picRetour.Move(240, 6000, common::kCellRetour.width, common::kCellRetour.height);

  fraChoixNiv1.Move(1740, 1080, 6015, 5790);
  fraChoixNiv1.setCaption(QStringLiteral("Précise ton choix"));
  fraChoixNiv1.setBackColor(RGB(0, 0, 128));
  fraChoixNiv1.setForeColor(vbYellow);
  platform::setFont(fraChoixNiv1, QStringLiteral("Arial"), 9.75, true);
  fraChoixNiv1.setVisible(false);
  lstChoixNiv1.Move(240, 360, 5535, 615);
  platform::setFont(lstChoixNiv1, QStringLiteral("Arial"), 9.75, true);
  boutonInfo.Move(240, 1080, images::kInfo.width, images::kInfo.height);
  boutonInfo.setStretch(true);
  boutonInfo.setPicture(images::cellule(images::kInfo));
  BoutonAnnuler.Move(5280, 1080, images::kAnnuler.width, images::kAnnuler.height);
  BoutonAnnuler.setStretch(true);
  BoutonAnnuler.setPicture(images::cellule(images::kAnnuler));
  lblInfoChoixNiv1.Move(240, 1680, 5535, 2535);
  lblInfoChoixNiv1.setAlignment(platform::vbCenter);
  lblInfoChoixNiv1.setForeColor(vbWhite);
  lblInfoChoixNiv1.setBackColor(RGB(0, 0, 128));
  platform::setFont(lblInfoChoixNiv1, QStringLiteral("Arial"), 8.25, true);
  txtCodeS.Move(1200, 4320, 1455, 375);
  txtCodeS.setBackColor(vbYellow);
  txtCodeS.setPasswordChar(QStringLiteral("*"));
  cmbChoixNiv1.Move(3360, 4320, 1455, 375);
  cmbChoixNiv1.setText(QStringLiteral("80 %"));
  cmbChoixNiv1.setVisible(false);
  boutonOk.Move(2760, 4800, images::kOk.width, images::kOk.height);
  boutonOk.setStretch(true);
  boutonOk.setPicture(images::cellule(images::kOk));
  boutonOk.setVisible(false);
}

void ChoixExer::relieÉvénements() {
  lstChoixEx.Click = [this] { lstChoixEx_Click(); };
  // The keyboard cannot choose an exercise.
  lstChoixEx.KeyDown = [](int& touche, int) {
    if (flèche(touche))
      touche = 0;
  };
  lstChoixEx.KeyUp = lstChoixEx.KeyDown;
  lstChoixNiv.Click = [this] { lstChoixNiv_Click(); };
  lstChoixNiv1.Click = [this] { lstChoixNiv1_Click(); };
  boutonInfo.Click = [this] { boutonInfo_Click(); };
  BoutonAnnuler.Click = [this] { BoutonAnnuler_Click(); };
  boutonOk.Click = [this] { boutonOk_Click(); };
  txtCodeS.KeyPress = [this](int& touche) { txtCodeS_KeyPress(touche); };
  picRésult.Paint = [this] { common::paintButtonCell(picRésult, kCellRésult); };
  picRésult.Click = [this] { picRésult_Click(); };
  common::relieRetour(picRetour, [this] { picRetour_Click(); });
  // Hover effect in two halves: the control under the pointer takes a border, and the surface
  // around it removes the border once the pointer moves there. Form_MouseMove() does the removing
  // half for picRetour.
  picRésult.MouseMove = [this](int, int, double, double) { picRésult.setBorderStyle(1); };
  fraChoixEx.MouseMove = [this](int, int, double, double) { picRésult.setBorderStyle(0); };
  // b is captured by value: it points to a member and stays good while the form lives, whereas a
  // reference to the loop variable would dangle after the loop.
  for (platform::Image* b : {&boutonInfo, &BoutonAnnuler})
    b->MouseMove = [b](int, int, double, double) { b->setBorderStyle(1); };
  fraChoixNiv1.MouseMove = [this](int, int, double, double) {
    boutonInfo.setBorderStyle(0);
    BoutonAnnuler.setBorderStyle(0);
  };
}

void ChoixExer::Form_Activate() {
  // A box shown over the form activates it again: it is prepared once.
  if (préparé_)
    return;
  // Set before the work, so an activation raised during it returns at once.
  préparé_ = true;
  common::AdapteEcran(*this, 1);
  Module& m = module();
  // Its height follows the screen's height, as the lists it holds do: by
  // the width's ratio it ended above the bottom of the level list.
  fraChoixEx.Move(0, 0, 9495 * common::RapportX, 5895 * common::RapportY);
  lblChoixEx.setCaption(QStringLiteral("\nVoici les exercices que je te propose.\nClique sur celui que tu veux faire."));
  lstChoixEx.Clear();
  for (const QString& e : entréesExercices())
    lstChoixEx.AddItem(e);
  picRésult.setVisible(true);
  if (!imposé())
    return;
  lstChoixEx.setEnabled(false);
  lblChoixEx.setCaption(QStringLiteral("Exercice imposé.\n\nChoisis le niveau où tu veux travailler."));
  // Selecting the entry acts as a click on it.
  lstChoixEx.setListIndex(m.ExerciceImposé - 1);
}

void ChoixExer::Form_MouseMove(int, int, double, double) { picRetour.setBorderStyle(0); }

void ChoixExer::lstChoixEx_Click() {
  const int index = lstChoixEx.ListIndex();
  if (index < 0 || index >= kNbExercices)
    return;
  Module& m = module();
  m.IndexExercice = int16_t(index);
  m.TitreExercice = lstChoixEx.List(index);
  lstChoixNiv.setTop(lstChoixEx.Top() + lstChoixEx.Height());
  if (niveauxDe(m.IndexExercice).isEmpty()) {
    // Exercises 5 to 7 start with their counts at 0; 8 to 11 set them themselves.
    if (m.IndexExercice <= 6) {
      m.CoupsJoués = 0;
      m.CoupsRéussis = 0;
    }
    ouvreExercice();
    return;
  }
  AffNiveaux();
}

void ChoixExer::AffNiveaux() {
  const QStringList niveaux = niveauxDe(module().IndexExercice);
  lstChoixNiv.Clear();
  for (const QString& n : niveaux)
    lstChoixNiv.AddItem(n);
  // Counts 360 for each level but one: five levels give 1440 and six give 1800, before the screen
  // ratio.
  lstChoixNiv.setHeight((niveaux.size() - 1) * 360 * common::RapportY);
  lstChoixNiv.setVisible(true);
}

void ChoixExer::lstChoixNiv_Click() {
  const int index = lstChoixNiv.ListIndex();
  if (index < 0 || index >= lstChoixNiv.ListCount())
    return;
  Module& m = module();
  m.Niveau = int16_t(index + 1);
  // The choice is still incomplete: title and counts are left alone here and set by
  // lstChoixNiv1_Click(), or not at all when the pupil cancels.
  if (m.IndexExercice == kÉcritureEnChiffres && m.Niveau == 1) {
    fraChoixNiv1.setTop(lstChoixEx.Top());
    fraChoixNiv1.setLeft((ScaleWidth() - fraChoixNiv1.Width()) / 2);
    réduitSousChoix(400);
    fraChoixNiv1.setVisible(true);
    fraChoixNiv1.ZOrder(0);
    // Both lists are locked while the frame is up; BoutonAnnuler_Click() unlocks them.
    lstChoixEx.setEnabled(false);
    lstChoixNiv.setEnabled(false);
    lstChoixNiv1.Clear();
    for (const QString& e : liste(kSousChoix))
      lstChoixNiv1.AddItem(e);
    return;
  }
  m.TitreNiveau = lstChoixNiv.List(index);
  m.CoupsJoués = 0;
  m.CoupsRéussis = 0;
  ouvreExercice();
}

void ChoixExer::lstChoixNiv1_Click() {
  const int index = lstChoixNiv1.ListIndex();
  if (index < 0)
    return;
  Module& m = module();
  m.ProgressionContrôlée = index == 0 ? 1 : 0;
  // The title is that of the first level, the one level with a sub-choice, not the text of the
  // sub-choice itself.
  m.TitreNiveau = lstChoixNiv.List(0);
  m.CoupsJoués = 0;
  m.CoupsRéussis = 0;
  ouvreExercice();
}

// Unloads this form, then hands over to the next. Five cases have a form of their own; the others,
// indexes 0 to 6, go to montreÉcran() as 1 to 7. Exercise 4 is among them except at level 6.
void ChoixExer::ouvreExercice() {
  const Module& m = module();
  fraChoixEx.setVisible(false);
  Unload();
  // The drill on 60 to 99 is the sixth level of exercise 4, a form of its own.
  if (m.IndexExercice == kÉcritureEnChiffres && m.Niveau == kNiveauDe60À99)
    common::ensuiteMontre<KW6099>();
  else if (m.IndexExercice == kConversionsEtOpérations)
    common::ensuiteMontre<ConvEtOp>();
  else if (m.IndexExercice == kUnitésDeTemps)
    common::ensuiteMontre<UnTemps>();
  else if (m.IndexExercice == kOpérationsDurées)
    common::ensuiteMontre<OpUnTemps>();
  else if (m.IndexExercice == kÉcritureEnLettres)
    common::ensuiteMontre<EcritureLettres>();
  else
    montreÉcran(int16_t(m.IndexExercice + 1));
}

// The frame cut short below its buttons hides the code box and its text:
// hidden too, they take no click nor key the frame does not show.
void ChoixExer::réduitSousChoix(double marge) {
  // Measured from the button's present position, so the cut falls just under it; marge is the
  // strip left below, 400 when the frame opens and 200 after the code box is put away.
  fraChoixNiv1.setHeight(boutonInfo.Top() + boutonInfo.Height() + marge);
  txtCodeS.setVisible(false);
  lblInfoChoixNiv1.setVisible(false);
}

void ChoixExer::boutonInfo_Click() {
  // Reaches one button height below boutonOk, which brings the code box and the text back inside
  // the frame.
  fraChoixNiv1.setHeight(boutonOk.Top() + 2 * boutonOk.Height());
  txtCodeS.setVisible(true);
  lblInfoChoixNiv1.setVisible(true);
  lblInfoChoixNiv1.setCaption(
      QStringLiteral("\n\n\n\nEcrivez votre code secret\n\ndans la fenêtre jaune\n\net pressez ENTREE ou Echap."));
  txtCodeS.SetFocus();
}

// Each key goes to the shared code-box helper with the teacher's code, the try count and three
// actions: cut the frame short again, offer the success rate, or close the program. The count
// lives in module(), so unloading this form does not by itself reset it.
void ChoixExer::txtCodeS_KeyPress(int& KeyAscii) {
  Module& m = module();
  common::ToucheCode(KeyAscii, {txtCodeS, m.CodeEnseignant(), m.EssaisCode, QStringLiteral("Code incorrect"),
                                QString(), [this] { réduitSousChoix(200); },
                                [this] {
                                  module().EssaisCode = 0;
                                  lblInfoChoixNiv1.setCaption(QStringLiteral(
                                      "\nAu début de l'exercice, seuls des nombres de 10 à 19 seront proposés.\n"
                                      "Si la proportion de réponses justes est satisfaisante, on passera aux nombres "
                                      "de 10 à 29.\nEt ainsi de suite de 10 à 49, puis de 10 à 69 et enfin de 10 à 99.\n"
                                      "Le taux de réussites souhaité est, par défaut, de 80 %. Mais vous pouvez le "
                                      "modifier.\nAttention, cette modification n'est pas enregistrée et ne concerne "
                                      "que cet ordinateur."));
                                  cmbChoixNiv1.Clear();
                                  // The default is put back each time, so an earlier choice is not
                                  // shown; pressing OK without touching it sets 0.8 again.
                                  cmbChoixNiv1.setText(QStringLiteral("80 %"));
                                  for (const auto& [texte, taux] : kTaux)
                                    cmbChoixNiv1.AddItem(QString::fromLatin1(texte));
                                  cmbChoixNiv1.setVisible(true);
                                  boutonOk.setVisible(true);
                                },
                                [this] {
                                  Unload();
                                  // The pointer may be null; when there is a start form, it is
                                  // unloaded before the program ends.
                                  if (Teba1* accueil = module().accueil)
                                    accueil->Unload();
                                  platform::EndProgram();
                                }});
}

void ChoixExer::boutonOk_Click() {
  module().TauxSouhaité = tauxDe(cmbChoixNiv1.Text());
  réduitSousChoix(200);
  // The code is wiped so that it is not still in the box when the frame is opened out again.
  txtCodeS.setText(QString());
  cmbChoixNiv1.setVisible(false);
  boutonOk.setVisible(false);
}

void ChoixExer::BoutonAnnuler_Click() {
  // An imposed exercise keeps its list locked, as Form_Activate() left it; only the level can be
  // chosen again.
  lstChoixEx.setEnabled(!imposé());
  lstChoixNiv.setEnabled(true);
  fraChoixNiv1.setVisible(false);
}

void ChoixExer::picRésult_Click() {
  Unload();
  common::ensuiteMontre<TousRésult>();
}

void ChoixExer::picRetour_Click() { Unload(); }

} // namespace daribolt
