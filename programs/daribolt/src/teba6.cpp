/*
 * Runs one exercise screen from a chain of clicks and key presses: a choice in the list sets the
 * level, TirNbre draws an operation into op, and Enter in the answer box leads to AnalyseRép. A
 * right answer loops back to TirNbre after a short praise, while wrong ones lead to the rule, then
 * to the explanation, which moves on by one step per click. ModeBoîte is the thread between the
 * message box and its buttons: the method that opens the box records why, and the button handlers
 * act on that value. After praise or an explanation, nouvelleOpération has to run before TirNbre,
 * because AffOp gives the focus only to a visible answer box.
 */
#include "teba6.h"

#include "images.h"
#include "module.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"

namespace daribolt {
namespace {

using platform::QBColor;
using platform::RGB;
using namespace platform::colours;

const QColor kBleuNuit = RGB(0, 0, 128);

} // namespace

// The examples are lined up with blanks, which works because lblRègle is set in Courier New, a
// fixed-pitch font; a proportional font would break the columns.
QString texteRègle(bool multiplie) {
  if (multiplie)
    return QStringLiteral("REGLE\n\nPour multiplier un nombre par 10, 100 ou 1000,\n"
                          "on déplace la virgule de 1, 2 ou 3 rangs vers la DROITE.\n\nEXEMPLES :\n\n"
                          "Nombre de départ  : 1,2345\n"
                          "     1,2345 x   10 = 12,345   --> 1 rang  vers la droite\n"
                          "     1,2345 x  100 = 123,45   --> 2 rangs vers la droite\n"
                          "     1,2345 x 1000 = 1234,5   --> 3 rangs vers la droite\n");
  return QStringLiteral("REGLE\n\nPour diviser un nombre par 10, 100 ou 1000,\n"
                        "on déplace la virgule de 1, 2 ou 3 rangs vers la GAUCHE.\n\nEXEMPLES :\n\n"
                        "Nombre de départ  : 2345,1\n"
                        "     2345,1 :   10 = 234,51   --> 1 rang  vers la gauche\n"
                        "     2345,1 :  100 = 23,451   --> 2 rangs vers la gauche\n"
                        "     2345,1 : 1000 = 2,3451   --> 3 rangs vers la gauche\n");
}

Teba6::Teba6() : platform::Form(QStringLiteral("Teba6")) {
  dessine();
  relieÉvénements();
}

// Positions here are design coordinates. Form_Activate scales the form afterwards through
// AdapteEcran, so code that sets sizes later has to bring in RapportX itself or start from
// controls already scaled.
void Teba6::dessine() {
  pleinÉcran(*this, QStringLiteral(" Daribolt - 6 - Multiplication et division par 10, 100 ou 1000"), kBleuNuit);

  fraChoixOp.Move(0, 0, 9495, 3495);
  cadre(fraChoixOp, QStringLiteral("Choix de l'opération"), kBleuNuit);
  platform::setFont(fraChoixOp, QStringLiteral("Arial"), 8.25);
  lblChoixOp.Move(360, 360, 8895, 1455);
  lblChoixOp.setAlignment(platform::vbCenter);
  lblChoixOp.setWordWrap(true);
  lblChoixOp.setBackColor(kBleuNuit);
  lblChoixOp.setForeColor(vbCyan);
  platform::setFont(lblChoixOp, QStringLiteral("Arial"), 12);
  lstChoixOp.Move(3120, 1920, 3615, 1140);
  platform::setFont(lstChoixOp, QStringLiteral("Arial"), 12);
  picRetour.Move(360, 2520, cellules::kRetour.width, cellules::kRetour.height);
  picRetour.setBackColor(kBleuNuit);

  // This frame lies over the same area as fraChoixOp and starts hidden; TirNbre swaps the two and
  // moves this one up to the top.
  fraMultDivi.Move(0, 240, 9495, 6975);
  cadre(fraMultDivi, QString(), kBleuNuit);
  platform::setFont(fraMultDivi, QStringLiteral("Arial"), 8.25, true);
  fraMultDivi.setVisible(false);
  txtAff.Move(480, 480, 3255, 855);
  txtAff.setLocked(true);
  txtAff.setAlignment(platform::vbCenter);
  txtAff.setBackColor(kBleuNuit);
  txtAff.setForeColor(vbWhite);
  platform::setFont(txtAff, QStringLiteral("Courier New"), 24, true);
  txtRép.Move(6720, 480, 2055, 735);
  txtRép.setBackColor(vbCyan);
  platform::setFont(txtRép, QStringLiteral("Courier New"), 24, true);
  lblOui.Move(8160, 3120, 1095, 495);
  lblOui.setCaption(QStringLiteral("O U I"));
  lblOui.setAlignment(platform::vbCenter);
  lblOui.setBackColor(vbRed);
  lblOui.setForeColor(vbYellow);
  platform::setFont(lblOui, QStringLiteral("Arial"), 20.25, true);
  lblOui.setVisible(false);
  lblScore.Move(1440, 6000, 6855, 855);   // the exercise's long title on two lines
  lblScore.setCaption(QStringLiteral(" "));
  habilleLigneScore(lblScore, kBleuNuit);
  platform::setFont(lblScore, QStringLiteral("Arial"), 9, true);
  lblRègle.Move(480, 4320, 8895, 1335);
  lblRègle.setBackColor(kBleuNuit);
  lblRègle.setForeColor(vbWhite);
  platform::setFont(lblRègle, QStringLiteral("Courier New"), 12, true);
  lblRègle.setVisible(false);

  fraAide.Move(480, 1440, 8535, 2535);
  fraAide.setCaption(QStringLiteral("Explication"));
  fraAide.setBackColor(vbYellow);
  platform::setFont(fraAide, QStringLiteral("MS Sans Serif"), 8.25, true);
  fraAide.setVisible(false);
  lblExplicAide.Move(240, 240, 8055, 495);
  lblExplicAide.setAlignment(platform::vbCenter);
  lblExplicAide.setWordWrap(true);
  lblExplicAide.setBackColor(vbYellow);
  platform::setFont(lblExplicAide, QStringLiteral("Arial"), 9.75, true);
  // Cell 0 is the model for the row: Form_Activate loads cells 1 to 6 and places them from its
  // left edge and width. Unscaled, cell 6 starts at 1080 + 6 x 615 = 4770 and ends at 5385, inside
  // the 8535 of fraAide.
  lblCh(0).Move(1080, 840, 615, 615);
  lblCh(0).setAlignment(platform::vbCenter);
  lblCh(0).setBorderStyle(1);
  lblCh(0).setBackColor(vbWhite);
  platform::setFont(lblCh(0), QStringLiteral("Times New Roman"), 24, true);
  lblCmdAide.Move(960, 1800, 3735, 375);
  lblCmdAide.setAlignment(platform::vbCenter);
  lblCmdAide.setBackColor(vbYellow);
  lblCmdAide.setForeColor(kBleuNuit);
  platform::setFont(lblCmdAide, QStringLiteral("Arial"), 9.75, true);
  imaBouton.Move(4680, 1800, images::kÉtapeSuivante.width, images::kÉtapeSuivante.height);
  imaBouton.setStretch(true);
  imaBouton.setPicture(images::cellule(images::kÉtapeSuivante));

  picAide.Move(8400, 6000, cellules::kAide.width, cellules::kAide.height);
  picStop.Move(360, 5760, cellules::kStop.width, cellules::kStop.height);   // within the frame's height
  for (platform::PictureBox* p : {&picAide, &picStop})
    p->setBackColor(kBleuNuit);

  boîte.fraBox.setLeft(960);
  boîte.fraBox.setBackColor(vbGreen);
  boîte.placeBornes(0, 7080, 9720, 1560);
}

void Teba6::relieÉvénements() {
  listeSourisSeule(lstChoixOp);
  lstChoixOp.Click = [this] { lstChoixOp_Click(); };
  relieBouton(picRetour, cellules::kRetour);
  relieBouton(picAide, cellules::kAide);
  relieBouton(picStop, cellules::kStop);
  picRetour.Click = [this] { Unload(); };
  picAide.Click = [this] { AfficheRègle(); };
  picStop.Click = [this] { picStop_Click(); };
  fraChoixOp.MouseMove = [this](int, int, double, double) { picRetour.setBorderStyle(0); };
  fraMultDivi.MouseMove = [this](int, int, double, double) {
    picAide.setBorderStyle(0);
    picStop.setBorderStyle(0);
  };
  txtRép.KeyPress = [this](int& k) { txtRép_KeyPress(k); };
  imaBouton.Click = [this] { ExpliqueEtape(); };
  imaBouton.MouseDown = [this](int, int, double, double) { imaBouton.setBorderStyle(1); };
  // Passing over the button shows its border for a tenth of a second, then removes it, so no other
  // control has to clear it when the mouse leaves.
  imaBouton.MouseMove = [this](int, int, double, double) {
    imaBouton.setBorderStyle(1);
    common::attente(0.1f);
    imaBouton.setBorderStyle(0);
  };
  imaBouton.MouseUp = [this](int, int, double, double) {
    common::attente(0.1f);
    imaBouton.setBorderStyle(0);
  };
  boîte.relieCommandes({&txtRép, &picAide, &picStop}, txtRép);
  boîte.lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  boîte.lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
}

// Activation can come more than once in the life of a form. The flag lets the set-up run a single
// time, since a second pass would scale the controls again and load cells that already exist.
void Teba6::Form_Activate() {
  if (préparé_)
    return;
  préparé_ = true;
  common::AdapteEcran(*this, 1);
  explication.NoEtape = 0;
  ModeBoîte = 0;
  fraChoixOp.setVisible(true);
  lblChoixOp.setCaption(QStringLiteral("\nTu peux choisir de ne faire que des multiplications, que des divisions ou "
                                       "mélanger ces deux opérations.\n\nClique sur ton choix."));
  lstChoixOp.Clear();
  for (const char* entrée : {"  Multiplications seules", "  Divisions seules", "  Mélange des 2 opérations"})
    lstChoixOp.AddItem(platform::u(entrée));
  // The cells are placed after AdapteEcran, so the left edge and width read from cell 0 are
  // already scaled and the row stays without gaps at any screen size.
  for (int i = 1; i <= 6; ++i) {
    platform::Label& c = lblCh.Load(i);
    c.setLeft(lblCh(0).Left() + i * lblCh(0).Width());
    c.setVisible(true);
  }
}

void Teba6::Form_MouseMove(int, int, double, double) {
  for (platform::PictureBox* p : {&picRetour, &picAide, &picStop})
    p->setBorderStyle(0);
}

void Teba6::lstChoixOp_Click() {
  // The position in the list gives the level: 0, 1 and 2 become 1 (multiplications), 2 (divisions)
  // and 3 (both). With no line selected the index is negative and nothing starts. The order of the
  // entries added in Form_Activate must therefore not change alone.
  const int index = lstChoixOp.ListIndex();
  if (index < 0 || index > 2)
    return;
  Module& m = module();
  m.Niveau = int16_t(index + 1);
  // The results name the work chosen, not what another exercise left there.
  m.TitreNiveau = lstChoixOp.List(index).trimmed();
  TirNbre();
}

// Starts a fresh operation: the error flag goes back to 0 so that the rule comes first again, and
// strike-outs left by an earlier explanation are removed. The counters of the module are not
// touched, so the score runs on from one operation to the next.
void Teba6::TirNbre() {
  PremièreErreur = 0;
  fraChoixOp.setVisible(false);
  fraMultDivi.setTop(0);
  fraMultDivi.setVisible(true);
  op = tireOpération(module().Niveau);
  for (int i = 0; i <= 6; ++i)
    lblCh(i).setFontStrikethru(false);
  AffOp();
}

void Teba6::AffOp() {
  static const char* const kConsignes[] = {"Fais la multiplication ", "Fais la division", "Fais l'opération"};
  // The level is held between 1 and 3 before it becomes an index, so a value out of range picks
  // the nearest instruction instead of reading outside the table.
  fraMultDivi.setCaption(platform::u(kConsignes[std::clamp<int>(module().Niveau, 1, 3) - 1]) +
                         QStringLiteral(" ci-dessous.( Ecris ta réponse dans le cadre bleu.)"));
  const QString texte = u' ' + op.NbreAffiché + u' ' + op.SigneOp + QStringLiteral(" = ");
  txtAff.setText(QString());
  // The width follows the text at 286 units a character, before scaling. A number of 5 characters
  // with a sign of one gives 1 + 5 + 1 + 1 + 3 = 11 characters, so 3146. It must be set before the
  // next Move, which puts the answer box at the right edge of txtAff.
  txtAff.setWidth(common::RapportX * 286 * texte.size());
  txtAff.setText(texte);
  txtRép.Move(txtAff.Left() + txtAff.Width(), txtAff.Top(), 286.0 * (op.RépAttendue.size() + 7), txtAff.Height());
  if (txtRép.Visible()) {
    txtRép.setEnabled(true);
    txtRép.SetFocus();
  }
}

void Teba6::Score() { lblScore.setCaption(ligneScore(QStringLiteral("   "), QStringLiteral("\n "))); }

// KeyAscii is passed by reference: leaving it lets the character in, changing it replaces the
// character, and 0 swallows the key. Digits, blank, comma and backspace (8) pass, and a point
// becomes a comma. Enter on an empty or blank box reaches the last line and does nothing.
void Teba6::txtRép_KeyPress(int& KeyAscii) {
  if (KeyAscii == 8 || KeyAscii == ' ' || KeyAscii == ',' || (KeyAscii >= '0' && KeyAscii <= '9'))
    return;
  if (KeyAscii == '.') {
    KeyAscii = ',';
    return;
  }
  if (KeyAscii == 13 && !txtRép.Text().trimmed().isEmpty()) {
    KeyAscii = 0;
    RépElève = txtRép.Text();
    point_virg(RépElève);
    RépElève = RépElève.trimmed();
    AnalyseRép();
    return;
  }
  KeyAscii = 0;
}

void Teba6::AnalyseRép() {
  const Jugement j = jugeRéponse(RépElève, op.RépAttendue);
  // A copying error leaves before the counters move, so it costs the pupil no try and does not
  // count as a first error either.
  if (j == Jugement::ErreurChiffres) {
    boîte.montre(QStringLiteral("Erreur dans les chiffres"),
                 QStringLiteral("\n\nJe crois que tu as fait une erreur en recopiant les chiffres."), QBColor(12),
                 QStringLiteral("Fermer"), QString(), PlaceBoîte::Centrée);
    ModeBoîte = 3;
    return;
  }
  Module& m = module();
  ++m.CoupsJoués;
  // The score is shown here for the try itself, so that a wrong answer appears in it too; a right
  // one refreshes it again below with the success added.
  Score();
  if (j == Jugement::Fausse) {
    // PremièreErreur is 1 once a wrong answer has been given on this operation. The second one
    // only announces the explanation: mode 5 makes the box's button start it.
    if (PremièreErreur == 1) {
      lblRègle.setVisible(false);
      boîte.montre(QStringLiteral("Deuxième erreur"), QStringLiteral("\n\nJe vais t'expliquer comment faire."),
                   QBColor(12), QStringLiteral("Suite"), QString(), PlaceBoîte::Centrée);
      ModeBoîte = 5;
    } else {
      AfficheRègle();
      PremièreErreur = 1;
    }
    return;
  }
  ++m.CoupsRéussis;
  Score();
  lblOui.Move(txtRép.Left(), txtRép.Top(), txtRép.Width(), lblOui.Height());
  lblOui.setVisible(true);
  txtRép.setVisible(false);
  // Nothing the pupil clicks during the praise may act on the operation.
  boîte.bloque(true);
  common::attente(0.5f);
  // The form may have been closed during the wait, in which case its controls must not be touched
  // any more.
  if (!isLoaded())
    return;
  nouvelleOpération();
  TirNbre();
}

// Brings the screen back to answering, whether it comes from the praise or from the end of an
// explanation. It therefore undoes both: the block and lblOui on one side, the hidden operation,
// help button and step 10 colours on the other.
void Teba6::nouvelleOpération() {
  boîte.bloque(false);
  lblOui.setVisible(false);
  boîte.cache();
  txtRép.setText(QString());
  txtRép.setVisible(true);
  txtRép.SetFocus();
  txtAff.setVisible(true);
  lblRègle.setVisible(false);
  lblExplicAide.setBackColor(QBColor(14));
  lblExplicAide.setForeColor(QBColor(1));
  lblExplicAide.setFontSize(common::RapportX * 10);
  picAide.setVisible(true);
  // A new object drops the step reached, so the next explanation does not resume where the last
  // one stopped.
  explication = Explication{};
}

// Serves both the help button and the first wrong answer. The rule takes the place of fraAide,
// which is why that frame is hidden.
void Teba6::AfficheRègle() {
  lblRègle.setTop(fraAide.Top());
  fraAide.setVisible(false);
  lblRègle.setCaption(texteRègle(op.Multiplie == 1));
  lblRègle.setVisible(true);
  // The height runs down to the score line, so the top has to be set first. Unscaled, this gives
  // 6000 - 1440 = 4560.
  lblRègle.setHeight(lblScore.Top() - lblRègle.Top());
  if (txtRép.Visible())
    txtRép.SetFocus();
}

void Teba6::ExpliqueEtape() {
  fraAide.setVisible(true);
  txtRép.setVisible(false);
  // The help button has to go during the explanation: its click runs AfficheRègle, which would
  // hide fraAide in the middle of a step.
  picAide.setVisible(false);
  // The number is kept before the call, so that the tests on 0 and 10 below speak of the step
  // being shown, whatever the call does to NoEtape.
  const int16_t étape = explication.NoEtape;
  const bool fin = explication.ExpliqueEtape(op);
  if (fin) {
    fraAide.setVisible(false);
    txtAff.setVisible(false);
    boîte.montre(QStringLiteral("Explication terminée"), QStringLiteral("\n\nVeux-tu faire une autre opération?"),
                 QBColor(10), QStringLiteral("OUI"), QStringLiteral("NON"), PlaceBoîte::CentréeDeuxSens);
    ModeBoîte = 2;
    return;
  }
  if (étape == 0) {
    fraAide.setCaption(explication.légende);
    lblCmdAide.setCaption(QStringLiteral("Pour continuer, clique ICI >>>."));
  }
  lblExplicAide.setCaption(explication.commentaire);
  // These colours and the larger size stay on the label until nouvelleOpération puts the usual
  // ones back.
  if (étape == 10) {
    lblExplicAide.setBackColor(QBColor(1));
    lblExplicAide.setForeColor(QBColor(12));
    lblExplicAide.setFontSize(common::RapportX * 14);
  }
  montreCases();
}

void Teba6::montreCases() {
  for (int i = 0; i <= 6; ++i) {
    lblCh(i).setCaption(explication.cases[i]);
    lblCh(i).setFontStrikethru(explication.barrées[i]);
  }
}

void Teba6::picStop_Click() {
  boîte.montreArrêt();
  ModeBoîte = 1;
}

// One button serves every message, so its effect depends on ModeBoîte alone; a value without a
// case does nothing. A new message needs its own mode and its own case here.
void Teba6::lblCmdBoxOui_Click() {
  switch (ModeBoîte) {
  case 1:
    finExercice(*this);
    return;
  case 2:
    nouvelleOpération();
    TirNbre();
    return;
  case 3:
    boîte.ferme();
    return;
  case 5:
    boîte.cache();
    ExpliqueEtape();
    return;
  default:
    return;
  }
}

// The 2 handed over is the mode of the question about another operation, the one message here that
// AnalyseRép and ExpliqueEtape open with a NON button.
void Teba6::lblCmdBoxNon_Click() { réponseNon(boîte, ModeBoîte, 2, *this); }

} // namespace daribolt
