/*
 * Leads a pupil through one problem in three phases on a single form: picking the data, picking
 * the steps in order, then typing the calculations. Clicks go to résolution_, whose answers colour
 * and fill the instruction labels, and the end of a phase is announced in one shared box. EtatBox
 * remembers why that box was opened, and its left button uses this to choose what comes next.
 * Form_Activate must have laid out the data phase first; the values drawn for the steps phase then
 * feed the expected results of the calculations. The form ends by unloading itself in favour of
 * the results page or the maze.
 */
#include "sarvin4.h"

#include "module.h"
#include "resultats.h"

#include "common/ecrans.h"
#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "common/survols.h"
#include "labyrinthe/laby.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "platform/surface.h"

#include <algorithm>
#include <cmath>

namespace sarvin {
namespace {

// Accented literals in this file are read as UTF-8 bytes, whatever the machine's own character
// set.
QString u8(const char* texte) { return QString::fromUtf8(texte); }

using platform::QBColor;

// The picture buttons' cells in iconesfl.bmp.
constexpr common::SheetCell kDonnéesOK{5535, 3915, 1590, 960};
constexpr common::SheetCell kAidePb{7470, 1230, 645, 960};
constexpr common::SheetCell kAideMots{6780, 2580, 645, 960};
constexpr common::SheetCell kStop1{6240, 1245, 1110, 1230};
constexpr common::SheetCell kEtapesOK{5550, 4950, 1605, 930};
constexpr common::SheetCell kStop2{5535, 2565, 1110, 1230};
constexpr common::SheetCell kAideOp{7515, 2580, 660, 975};
constexpr common::SheetCell kAideConv{7260, 3735, 1215, 1170};

// Both phases use these two captions. They stay raw UTF-8 bytes until the mouse reaches a button,
// when u8 converts them.
const char kAidePbLégende[] = "Aide pour le problème\nReclique pour continuer";
const char kAideMotsLégende[] = "Aide pour les mots\nsuivis d'une étoile";

// The statements' font grows with the screen, but no more than their width
// does: on a screen taller than 4:3 a line grown by the height's ratio would
// no longer fit its label, and would wrap under the lines that follow it.
double TaillePolice(int lignes) {
  return std::min(common::RapportX, common::RapportY) * (lignes <= 3 ? 12 : lignes == 4 ? 10 : lignes == 5 ? 9 : 8);
}

// The ending follows the last line too, so a caption made with a line feed ends with an empty
// line; label heights must leave room for it. An empty list gives an empty text.
QString AvecFins(const QStringList& lignes, const QString& avant, const QString& après) {
  QString t;
  for (const QString& l : lignes)
    t += avant + l + après;
  return t;
}

} // namespace

// résolution_ is built from the module's current problem, so that problem must be in place before
// the form is constructed. Handlers are attached after the drawing, so none of them runs while
// dessine is still setting the controls.
Sarvin4::Sarvin4() : platform::Form(QStringLiteral("Sarvin4")), résolution_(module().problème) {
  dessine();
  relieÉvénements();
}

// Positions here are for a frame of 9600 by 7200 twips, that is 640 by 480 pixels at 15 twips
// each. Form_Activate and the phase openings later recompute those that depend on the screen or on
// the length of the texts.
void Sarvin4::dessine() {
  setCaption(QString());
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(QBColor(7));
  for (platform::Frame* f : {&fraChD, &fraEtap}) {
    f->Move(0, 0, 9600, 7200);
    platform::setFont(*f, QStringLiteral("Arial"), 9.75, true);
  }
  // The two frames cover the same area, so one of them has to be hidden: the steps frame waits
  // until ouvreLesEtapes swaps them.
  fraChD.setBackColor(QBColor(14));
  fraEtap.setBackColor(platform::RGB(255, 192, 128));
  fraEtap.setVisible(false);
  for (platform::Label* l : {&lblChDEnoncé, &lblEtapEnoncé}) {
    l->Move(120, 240, 9360, 1200);
    l->setBackColor(QBColor(11));
    l->setWordWrap(true);
    platform::setFont(*l, QStringLiteral("Courier New"), 10, true);
  }
  for (platform::Label* l : {&lblChDConsignes, &lblEtapConsignes}) {
    l->Move(120, 1680, 9360, 1095);
    l->setBackColor(QBColor(11));
    l->setWordWrap(true);
    platform::setFont(*l, QStringLiteral("Arial"), 9, true);
  }
  for (platform::ListBox* l : {&lstChDDonn, &lstEtapEtap}) {
    l->Move(240, 3000, 6600, 1200);
    platform::setFont(*l, QStringLiteral("Arial"), 10, true);
  }
  // The answer column touches its list (240 + 6600 = 6840) and row i answers row i. It is disabled
  // because clicks belong to the list on its left.
  for (platform::ListBox* l : {&lstChDOuiNon, &lstEtapOuiNon}) {
    l->Move(6840, 3000, 1440, 1200);
    l->setEnabled(false);
    platform::setFont(*l, QStringLiteral("Arial"), 10, true);
  }
  lblCalculsFaits.setVisible(false);
  lblCalculsFaits.setBackColor(QBColor(15));
  lblCalculsFaits.setWordWrap(true);
  txtCalcul.setVisible(false);
  txtCalcul.setBackColor(QBColor(10));
  txtCalcul.Move(6840, 3000, 2400, 300);
  platform::setFont(txtCalcul, QStringLiteral("Arial"), 10, true);
  for (platform::PictureBox* p : {&picChD, &picEtap}) {
    p->setVisible(false);
    p->setBackColor(QBColor(0));
    p->setForeColor(QBColor(14));
    p->AutoRedraw = true;
    p->setBorderStyle(0);
  }

  struct Bouton {
    platform::PictureBox* p;
    common::SheetCell cell;
    double left, top;
  };
  // A button takes its size from its cell of the sheet, so changing a cell also changes the area
  // that can be clicked.
  for (const Bouton& b : {Bouton{&picDonnéesOK, kDonnéesOK, 7440, 5880}, Bouton{&picAidePb1, kAidePb, 5040, 5760},
                          Bouton{&picAideMots1, kAideMots, 3120, 5760}, Bouton{&picstop1, kStop1, 480, 5880},
                          Bouton{&picEtapesOK, kEtapesOK, 7560, 5880}, Bouton{&picAidePB2, kAidePb, 5520, 5760},
                          Bouton{&picAideMots2, kAideMots, 3120, 5760}, Bouton{&picStop2, kStop2, 360, 5880},
                          Bouton{&picAideOp, kAideOp, 5400, 4320}, Bouton{&picAideConv, kAideConv, 3000, 4200}}) {
    b.p->Move(b.left, b.top, b.cell.width, b.cell.height);
    b.p->setBorderStyle(0);
    // The paint handler outlives this loop and its temporary list, so it keeps its own copies of
    // the cell and of the control's pointer, not a reference to b.
    const common::SheetCell cell = b.cell;
    platform::PictureBox* p = b.p;
    b.p->Paint = [p, cell] { common::paintButtonCell(*p, cell); };
  }
  // Help is hidden until it is known to apply: the word and problem helps appear when the problem
  // has lines for them, the operation and conversion helps when the current calculation calls for
  // them.
  for (platform::PictureBox* p : {&picAidePb1, &picAideMots1, &picAidePB2, &picAideMots2, &picAideOp, &picAideConv})
    p->setVisible(false);
  for (platform::Label* l : {&lblInf1, &lblInf2}) {
    l->setVisible(false);
    l->setBackColor(platform::RGB(128, 0, 0));
    l->setForeColor(platform::vbWhite);
    l->setAlignment(2);
    l->setAutoSize(true);
    platform::setFont(*l, QStringLiteral("Times New Roman"), 6, false);
  }

  fraBox.Move(0, 0, 5895, 2535);
  fraBox.setVisible(false);
  platform::setFont(fraBox, QStringLiteral("Arial"), 12, true);
  lblBox.Move(120, 360, 5655, 1335);
  lblBox.setBackColor(platform::RGB(192, 255, 192));
  lblBox.setForeColor(QBColor(4));
  lblBox.setAlignment(2);
  lblBox.setWordWrap(true);
  platform::setFont(lblBox, QStringLiteral("Arial"), 10, true);
  lblCmdBoxOui.Move(480, 1800, 1575, 495);
  lblCmdBoxNon.Move(3840, 1800, 1455, 495);
  for (platform::Label* l : {&lblCmdBoxOui, &lblCmdBoxNon}) {
    l->setBackColor(platform::RGB(128, 255, 128));
    l->setForeColor(QBColor(9));
    l->setAlignment(2);
    platform::setFont(*l, QStringLiteral("Arial"), 14, true);
  }
  // These two invisible labels mark the right and bottom edges of the usable area. The box is
  // centred or set down against their positions, so they must stay on the form although nothing
  // shows them.
  lblBorneDroite.Move(9840, 120, 15, 15);
  lblBorneBas.Move(0, 6600, 15, 15);
  for (platform::Label* l : {&lblBorneDroite, &lblBorneBas})
    l->setVisible(false);
}

// Both problem-help buttons share one handler, told apart by the phase number 1 or 2. The
// remaining buttons have a handler of their own.
void Sarvin4::relieÉvénements() {
  lstChDDonn.Click = [this] { lstChDDonn_Click(); };
  lstEtapEtap.Click = [this] { lstEtapEtap_Click(); };
  // The lists answer the mouse only.
  for (platform::ListBox* l : {&lstChDDonn, &lstEtapEtap}) {
    l->KeyDown = [](int& code, int) { code = 0; };
    l->KeyPress = [](int& key) { key = 0; };
  }
  picDonnéesOK.Click = [this] { picDonnéesOK_Click(); };
  picEtapesOK.Click = [this] { picEtapesOK_Click(); };
  picstop1.Click = [this] { picstop1_Click(); };
  picStop2.Click = [this] { picStop2_Click(); };
  picAideMots1.Click = [this] { picAideMots1_Click(); };
  picAideMots2.Click = [this] { picAideMots2_Click(); };
  picAidePb1.Click = [this] { picAidePb_Click(1); };
  picAidePB2.Click = [this] { picAidePb_Click(2); };
  picAideOp.Click = [this] { picAideOp_Click(); };
  picAideConv.Click = [this] { picAideConv_Click(); };
  txtCalcul.KeyPress = [this](int& key) { txtCalcul_KeyPress(key); };
  lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };

  // A button under the mouse gets a border, a help button its caption.
  struct Survol {
    // A null légende means the button gets a border and no caption.
    platform::PictureBox* p;
    platform::Label* légende;
    const char* texte;
  };
  for (const Survol& s : {Survol{&picDonnéesOK, nullptr, nullptr}, Survol{&picstop1, nullptr, nullptr},
                          Survol{&picAidePb1, &lblInf1, kAidePbLégende}, Survol{&picAideMots1, &lblInf1, kAideMotsLégende},
                          Survol{&picEtapesOK, nullptr, nullptr}, Survol{&picStop2, nullptr, nullptr},
                          Survol{&picAidePB2, &lblInf2, kAidePbLégende}, Survol{&picAideMots2, &lblInf2, kAideMotsLégende},
                          Survol{&picAideOp, &lblInf2, "Aide pour l'opération"},
                          Survol{&picAideConv, &lblInf2, "Voir le tableau\nde conversion"}}) {
    // s is copied into the handler, since the list it comes from is gone once the loop ends.
    s.p->MouseMove = [s](int, int, double, double) {
      s.p->setBorderStyle(1);
      if (!s.légende)
        return;
      s.légende->setCaption(u8(s.texte));
      // Several buttons share one caption label, so it is moved under the current button and
      // refilled at each mouse move.
      s.légende->Move(s.p->Left(), s.p->Top() + s.p->Height());
      s.légende->setVisible(true);
      s.légende->ZOrder(0);
    };
  }
  // A move received by the frame itself means that the mouse is over none of its buttons, so this
  // is where their borders and the caption are taken away. A button added to the frame must join
  // this list, or its border would stay.
  fraChD.MouseMove = [this](int, int, double, double) {
    for (platform::PictureBox* p : {&picstop1, &picAideMots1, &picDonnéesOK, &picAidePb1})
      p->setBorderStyle(0);
    lblInf1.setVisible(false);
  };
  fraEtap.MouseMove = [this](int, int, double, double) {
    for (platform::PictureBox* p : {&picStop2, &picAidePB2, &picAideMots2, &picEtapesOK, &picAideConv, &picAideOp})
      p->setBorderStyle(0);
    lblInf2.setVisible(false);
  };
  common::relieSurvols(fraBox, {&lblCmdBoxOui, &lblCmdBoxNon});
}

// ---- opening and the data phase ------------------------------------------------

void Sarvin4::Form_Activate() {
  // Activation can come more than once. A second pass would scale the form again and wipe the
  // answers already given, hence the flag set before any work.
  if (misÀLÉchelle_)
    return;
  misÀLÉchelle_ = true;
  // The scaling comes before the layout below, which already multiplies its heights and fonts by
  // the screen ratios; scaled afterwards, they would grow twice.
  common::AdapteEcran(*this, 1);
  Module& m = module();
  const Problème& p = m.problème;
  AidePbOuverte = 0;
  TexteCalculsFaits.clear();
  // The results page opens after this form, so the count of moves and the stop mark left by an
  // earlier problem are cleared at the start.
  m.CoupsJoués = 0;
  m.PbArrêté = 0;
  EtatBox = 0;
  fraChD.setCaption(u8(" SARVIN - ") + m.CodePb + u8(" - ") + u8("Choix des données    -  ") +
                    m.départ.record.pupilName);
  fraChD.setVisible(true);
  picAideMots1.setVisible(p.NbLignesAideMots1 > 0);
  picAidePb1.setVisible(p.NbLignesAidePb1 > 0);

  const int lignes = int(p.EnoncéDonn.size());
  lblChDEnoncé.setCaption(AvecFins(p.EnoncéDonn, {}, QStringLiteral("\n")));
  platform::setFont(lblChDEnoncé, QStringLiteral("Courier New"), TaillePolice(lignes), true);
  // 240 a line plus a margin of 480: three lines give 1200 before the ratio, the height drawn in
  // dessine. The instructions and then the lists are placed below from this height, so the order
  // of these assignments matters.
  lblChDEnoncé.setHeight((lignes * 240 + 480) * common::RapportY);
  lblChDConsignes.setTop(lblChDEnoncé.Top() + lblChDEnoncé.Height() + 240);
  lblChDConsignes.setCaption(u8("\nLis bien la petite histoire ci-dessus. Pour trouver ce qui t'est demandé, tu as "
                                "besoin de données.\nClique dans la fenêtre blanche sur celles que tu veux "
                                "sélectionner.\nQuand tu auras fini, tu cliqueras sur <Données OK>."));
  lblChDConsignes.setBackColor(QBColor(11));
  lstChDDonn.Clear();
  lstChDOuiNon.Clear();
  // An empty row is added beside each datum so that lstChDDonn_Click has a row i to write its
  // answer in.
  for (const QString& d : p.TexteDonnée) {
    lstChDDonn.AddItem(d);
    lstChDOuiNon.AddItem(QString());
  }
  for (platform::ListBox* l : {&lstChDDonn, &lstChDOuiNon}) {
    l->setTop(lblChDConsignes.Top() + lblChDConsignes.Height() + 240);
    // One row is kept even with no datum. Five data at a ratio of 1 give 5 * 240 + 60 = 1260.
    l->setHeight(std::max(1, p.NbDonnées()) * 240 * common::RapportY + 60);
  }
}

void Sarvin4::lstChDDonn_Click() {
  // The index is below zero when no row is selected, and there is then nothing to judge.
  const int i = lstChDDonn.ListIndex();
  if (i < 0)
    return;
  const Réponse r = résolution_.JugeDonnée(i);
  // A refusal shows yellow text on red, other answers blue on light cyan.
  lblChDConsignes.setBackColor(QBColor(r.rouge ? 12 : 11));
  lblChDConsignes.setForeColor(QBColor(r.rouge ? 14 : 1));
  lblChDConsignes.setCaption(r.texte);
  // An empty ouiNon leaves the mark already standing in that row untouched.
  if (!r.ouiNon.isEmpty())
    lstChDOuiNon.setList(i, r.ouiNon);
}

void Sarvin4::picDonnéesOK_Click() {
  // The problem help may have hidden the lists. They must be visible again before BloqueCommandes,
  // which records the visibility that will be restored when the box closes.
  lstChDDonn.setVisible(true);
  lstChDOuiNon.setVisible(true);
  // The verdict is kept in a member because it is used again after the box is closed: the steps
  // phase opens only if it is complete, otherwise the pupil goes on choosing data.
  verdict_ = résolution_.DonnéesOK();
  ouvreBox(u'\n' + verdict_.texte, u8("Recherche des données..."), 9, u8("Suite"), false, 2);
  BloqueCommandes();
}

// ---- the steps phase -----------------------------------------------------------

void Sarvin4::ouvreLesEtapes() {
  Module& m = module();
  Problème& p = m.problème;
  fraChD.setVisible(false);
  fraEtap.setTop(0);
  fraEtap.setCaption(u8("SARVIN  -  ") + m.CodePb + u8(" - Etapes du raisonnement   -   ") + m.départ.record.pupilName);
  fraEtap.setVisible(true);
  picAideMots2.setVisible(p.NbLignesAideMots2 > 0);
  picAidePB2.setVisible(p.NbLignesAidePb2 > 0);
  try {
    // p.Enoncé must be read after this call, which receives the problem in a form it can modify.
    // If the problem cannot be used, the pupil sees the reason, the problem is marked as stopped
    // and the form gives way to the results page.
    tirage_ = CréEnoncé(p);
  } catch (const ProblèmeIllisible& e) {
    platform::MsgBox(e.texte(), platform::vbExclamation, u8("PROBLEME INUTILISABLE"));
    m.PbArrêté = 1;
    fermeLeProblème();
    return;
  }
  const int lignes = int(p.Enoncé.size());
  // Up to four lines get a blank line above them; longer statements do without it to save height.
  lblEtapEnoncé.setCaption((lignes <= 4 ? u8("\n") : QString()) + AvecFins(p.Enoncé, {}, QStringLiteral("\n")));
  platform::setFont(lblEtapEnoncé, QStringLiteral("Courier New"), TaillePolice(lignes), true);
  // Room for the leading line feed and the one after the last line.
  lblEtapEnoncé.setHeight(((lignes + 2) * 300 + 240) * common::RapportY);
  lblEtapConsignes.setTop(lblEtapEnoncé.Top() + lblEtapEnoncé.Height() + 240);
  lblEtapConsignes.setCaption(u8("\nChoisis les étapes que tu dois suivre en respectant le bon ordre.\nClique dans la "
                                 "fenêtre blanche sur celles que tu veux sélectionner.\nQuand tu auras fini, tu "
                                 "cliqueras sur <Etapes OK>."));
  lstEtapEtap.Clear();
  lstEtapOuiNon.Clear();
  int plusLongue = 0;
  for (const QString& e : p.TexteEtape) {
    lstEtapEtap.AddItem(e);
    lstEtapOuiNon.AddItem(QString());
    plusLongue = std::max(plusLongue, int(e.size()));
  }
  // The list ends above the buttons at the bottom of the frame: many steps
  // under a long statement take the smaller lines, and a list that still
  // does not fit scrolls.
  const double haut = lblEtapConsignes.Top() + lblEtapConsignes.Height() + 240;
  // The space runs from the top of the list to 60 twips above the higher of the two bottom
  // buttons.
  const double place = std::min(picAideMots2.Top(), picStop2.Top()) - 60 - haut;
  const int nbLignes = std::max(1, p.NbEtapes());
  // A single step longer than 45 characters is enough for the small lines. At a ratio of 1, eight
  // steps need 8 * 300 + 60 = 2460; with 2400 available they change to lines of 240 and take 1980.
  const bool petites = plusLongue > 45 || nbLignes * std::round(common::RapportX * 300) + 60 > place;
  // Font and line height both follow RapportX, so that the rows keep fitting their text. Both are
  // kept in members because the ordered list and the finished calculations are sized with them.
  TaillePoliceEtapes = std::round(common::RapportX * (petites ? 8 : 10));
  HauteurLigneEtape = int(std::round(common::RapportX * (petites ? 240 : 300)));
  for (platform::ListBox* l : {&lstEtapEtap, &lstEtapOuiNon}) {
    platform::setFont(*l, QStringLiteral("Arial"), TaillePoliceEtapes, true);
    l->setTop(haut);
    l->setHeight(std::min(nbLignes * HauteurLigneEtape + 60.0, place));
  }
  // At zero, clicks on steps are judged and <Etapes OK> asks for a verdict.
  // montreLesEtapesDansLOrdre sets it to 1, which changes the role of that button.
  EtapesFinies = 0;
  résolution_.CommenceEtapes();
}

void Sarvin4::lstEtapEtap_Click() {
  const int i = lstEtapEtap.ListIndex();
  // Once the steps are displayed in order, the list is there to be read and a click no longer
  // counts.
  if (i < 0 || EtapesFinies)
    return;
  const Réponse r = résolution_.JugeEtape(i);
  lblEtapConsignes.setBackColor(QBColor(r.rouge ? 12 : 11));
  lblEtapConsignes.setForeColor(QBColor(r.rouge ? 14 : 1));
  lblEtapConsignes.setCaption(r.texte);
  if (!r.ouiNon.isEmpty())
    lstEtapOuiNon.setList(i, r.ouiNon);
}

// The button serves twice: first it has the choice of steps judged, then, when they are shown in
// order, it starts the calculations. As in the data phase, the list is shown again before
// BloqueCommandes records its state.
void Sarvin4::picEtapesOK_Click() {
  lstEtapEtap.setVisible(true);
  picEtap.setVisible(false);
  if (EtapesFinies == 1) {
    commenceLesCalculs();
    return;
  }
  verdict_ = résolution_.EtapesOK();
  ouvreBox(u'\n' + verdict_.texte, u8("Recherche des étapes..."), 9, u8("Suite"), false, 4);
  BloqueCommandes();
}

// Replaces the pupil's choice with the steps in order. The commands must have been released before
// this runs, or a later release would bring back the buttons hidden here.
void Sarvin4::montreLesEtapesDansLOrdre() {
  Module& m = module();
  const Problème& p = m.problème;
  for (platform::Control* c : std::initializer_list<platform::Control*>{&picAideMots2, &picAidePB2, &picStop2,
                                                                        &lstEtapOuiNon})
    c->setVisible(false);
  cacheLégendes();
  lblEtapConsignes.setBackColor(QBColor(10));
  lblEtapConsignes.setForeColor(QBColor(0));
  lblEtapConsignes.setCaption(u8("\n\nRevoici les étapes que tu as choisies, mais, cette fois-ci, dans l'ordre.\n"
                                 "Clique sur < Etapes OK > pour continuer."));
  const QStringList étapes = résolution_.EtapesDansLOrdre();
  lstEtapEtap.Clear();
  for (const QString& e : étapes)
    lstEtapEtap.AddItem(e);
  lstEtapEtap.setEnabled(false);
  lstEtapEtap.Move(1200, lstEtapEtap.Top(), common::RapportX * 5900,
                   std::max<int>(1, int(étapes.size())) * HauteurLigneEtape + 60);
  EtapesFinies = 1;
  // The label for finished calculations takes the exact place of the list but stays hidden until
  // accepte has a first line to put in it.
  lblCalculsFaits.Move(lstEtapEtap.Left(), lstEtapEtap.Top(), lstEtapEtap.Width(), lstEtapEtap.Height());
  platform::setFont(lblCalculsFaits, QStringLiteral("Arial"), TaillePoliceEtapes, true);
  // Every expected result of the way is known before the pupil types.
  const int façon = résolution_.FaçonChoisie - 1;
  Résultat = RésultatsFaçon(p, façon, tirage_.Valeur);
  calcul_.Valeur = tirage_.Valeur;
  calcul_.RésultatsFaçon.clear();
  // Results are copied in the order of the way's calculations; RangRésultat gives the place of
  // each one in Résultat, which need not follow that order.
  for (const Calcul& c : p.Calculs.at(std::size_t(façon)))
    calcul_.RésultatsFaçon.push_back(Résultat[std::size_t(c.RangRésultat)]);
}

// ---- the calculations ----------------------------------------------------------

const Calcul& Sarvin4::calcul() const {
  // Both numbers count from 1: way 2 and calculation 1 read Calculs[1][0]. at() throws on a number
  // out of range, so this must not be called before a way is chosen and CalculCourant is set.
  return module().problème.Calculs.at(std::size_t(résolution_.FaçonChoisie - 1)).at(std::size_t(CalculCourant - 1));
}

// <Etapes OK> has no further use from here on, and the stop button hidden during the ordered list
// comes back. CalculCourant must be set before ConsigneCalcul, which looks up the calculation
// through it.
void Sarvin4::commenceLesCalculs() {
  Module& m = module();
  lblEtapConsignes.setCaption(QString());
  fraEtap.setCaption(u8("SARVIN  -  ") + m.CodePb + u8(" - Calculs  -  ") + m.départ.record.pupilName);
  picEtapesOK.setVisible(false);
  picStop2.setVisible(true);
  CalculCourant = 1;
  résolution_.CommenceCalculs();
  ConsigneCalcul();
}

// Prepares one calculation: the type and expected value that AnalyseCalcul will compare with, the
// prompt and the matching help. It must run again each time CalculCourant changes, or the answer
// would be judged against the previous result.
void Sarvin4::ConsigneCalcul() {
  const Calcul& c = calcul();
  picAideConv.setVisible(false);
  picAideOp.setVisible(false);
  cacheLégendes();
  calcul_.TypeCalcul = c.TypeCalcul;
  calcul_.Attendu = Résultat[std::size_t(c.RangRésultat)];
  const QString n = TexteNombre(CalculCourant);
  QString consigne;
  // Types under 20 ask for an operation, and EstConversion picks out the conversions. A type in
  // neither group gets an empty prompt and no help button.
  if (c.TypeCalcul < 20) {
    // The operation help takes the place of the problem help, hidden since the ordered list; the
    // conversion help likewise takes that of the word help.
    picAideOp.Move(picAidePB2.Left(), picAidePB2.Top());
    picAideOp.setVisible(true);
    consigne = u8("\nDans la fenêtre verte, écris l'opération qui correspond à l'étape No ") + n + u8(" .");
    lblEtapConsignes.setBackColor(QBColor(14));
  } else if (EstConversion(c.TypeCalcul)) {
    picAideConv.Move(picAideMots2.Left(), picAideMots2.Top());
    picAideConv.setVisible(true);
    consigne = u8("\nDans la fenêtre verte, écris la CONVERSION qui correspond à l'étape No ") + n + u8(" .");
    lblEtapConsignes.setBackColor(QBColor(11));
  }
  if (!consigne.isEmpty())
    consigne += u8("\nEnsuite presse la touche ENTREE.");
  lblEtapConsignes.setForeColor(QBColor(0));
  lblEtapConsignes.setCaption(consigne);
  lstEtapEtap.setLeft(100);
  txtCalcul.Move(lstEtapEtap.Left() + lstEtapEtap.Width(), lstEtapEtap.Top());
  // A hidden or disabled control cannot take the focus, so both states are set before SetFocus.
  txtCalcul.setVisible(true);
  txtCalcul.setEnabled(true);
  txtCalcul.SetFocus();
}

void Sarvin4::txtCalcul_KeyPress(int& key) {
  if (key == 13) {
    key = 0;
    // The attempt is counted before the analysis, which may give it back through coupRendu.
    ++résolution_.CoupsPhase;
    AnalyseCalcul();
    picEtap.setVisible(false);
    return;
  }
  // Codes 40 to 58 cover the digits, the colon, brackets, comma, point and the signs * + - /.
  // Backspace and a small x pass as well; the rest, such as a space or an equals sign, is dropped.
  if (key != 8 && key != 'x' && (key < 40 || key > 58))
    key = 0;
}

void Sarvin4::AnalyseCalcul() {
  // The sarvin:: prefix is needed: without it the name would find this member, not the free
  // function. A zero division keeps the attempt counted and leaves the text in place to be
  // corrected.
  const Examen e = sarvin::AnalyseCalcul(txtCalcul.Text(), calcul_);
  switch (e.fin) {
  case Examen::Fin::Acceptée: accepte(e.valeur); return;
  case Examen::Fin::DivisionParZéro:
    platform::MsgBox(TexteDivisionParZéro(), platform::vbCritical, TitreDivisionParZéro());
    return;
  case Examen::Fin::Boîte:
    if (e.coupRendu)
      --résolution_.CoupsPhase;
    montreBoîte(e.boîte, 5);
  }
}

// Records a right answer, rebuilds the two areas and moves on. The way ends when its length equals
// j + 1: a length of 4 means three calculations. After the first of them, the label is two rows
// high and the list below keeps two rows.
void Sarvin4::accepte(float valeur) {
  const Problème& p = module().problème;
  const int façon = résolution_.FaçonChoisie - 1;
  const int longueur = p.LongFaçon[std::size_t(façon)];
  const int j = CalculCourant;
  // The calculations done stand above the steps that remain.
  lblCalculsFaits.setHeight((j + 1) * HauteurLigneEtape);
  lstEtapEtap.setTop(lblCalculsFaits.Top() + lblCalculsFaits.Height());
  lstEtapEtap.setHeight(std::max(0, longueur - j - 1) * HauteurLigneEtape + 60);
  lstEtapEtap.Clear();
  const QStringList étapes = résolution_.EtapesDansLOrdre();
  // Step j, counted from 1, has just been done, so the remaining ones start at index j counted
  // from 0.
  for (int i = j; i < étapes.size(); ++i)
    lstEtapEtap.AddItem(étapes[i]);
  lstEtapEtap.setVisible(longueur - j - 1 > 0);
  // Step numbers in EtapeFaçon start at 1. value() gives an empty text for a number outside the
  // list, where a plain index would be an error.
  const QString texteEtape = p.TexteEtape.value(p.EtapeFaçon[std::size_t(façon)][std::size_t(j - 1)] - 1);
  TexteCalculsFaits += LigneCalculFait(texteEtape, valeur, calcul().LibelléCalcul);
  lblCalculsFaits.setCaption(TexteCalculsFaits);
  lblCalculsFaits.setVisible(true);
  if (longueur == j + 1) {
    // The total adds this phase's attempts to the moves already counted. It is stored before the
    // closing box because récompense works out the jokers from it.
    module().CoupsJoués = int16_t(résolution_.CoupsJoués + résolution_.CoupsPhase);
    // The entry is hidden before the box opens: BloqueCommandes then records it as hidden, and
    // closing the box does not bring it back.
    txtCalcul.setVisible(false);
    montreBoîte(BoîteFinCalculs(résolution_.CoupsPhase, j, valeur, calcul().LibelléCalcul), 6);
    return;
  }
  // The text is cleared on a right answer alone, so that a wrong one can be corrected without
  // typing it all again.
  txtCalcul.setText(QString());
  ++CalculCourant;
  ConsigneCalcul();
}

// ---- helps and stops -----------------------------------------------------------

void Sarvin4::picAideMots1_Click() {
  // The help borrows the instruction label and stays there until another text replaces it, for
  // instance the answer to the next click in the list.
  lblChDConsignes.setCaption(u'\n' + AvecFins(module().problème.AideMots1, {}, QStringLiteral("\n\n")));
  lblChDConsignes.setForeColor(QBColor(1));
  lblChDConsignes.setBackColor(QBColor(10));
}

void Sarvin4::picAideMots2_Click() {
  lblEtapConsignes.setCaption(u'\n' + AvecFins(module().problème.AideMots2, QStringLiteral("   "), QStringLiteral("\n")));
  lblEtapConsignes.setForeColor(QBColor(1));
  lblEtapConsignes.setBackColor(QBColor(10));
}

// The problem help shows its picture, or its text when there is no picture
// to show: the lists step aside until the next click.
void Sarvin4::picAidePb_Click(int phase) {
  platform::ListBox& liste = phase == 1 ? lstChDDonn : lstEtapEtap;
  platform::ListBox& ouiNon = phase == 1 ? lstChDOuiNon : lstEtapOuiNon;
  platform::PictureBox& image = phase == 1 ? picChD : picEtap;
  // One button opens and closes the help, with AidePbOuverte as its memory. On closing, the answer
  // column returns in the data phase, but in the steps phase only as long as the steps are not
  // settled.
  if (AidePbOuverte == 1) {
    AidePbOuverte = 0;
    liste.setVisible(true);
    ouiNon.setVisible(EtapesFinies == 0 || phase == 1);
    image.setVisible(false);
    return;
  }
  AidePbOuverte = 1;
  liste.setVisible(false);
  ouiNon.setVisible(false);
  if (montreImageAide(phase))
    return;
  const Problème& p = module().problème;
  platform::Label& consignes = phase == 1 ? lblChDConsignes : lblEtapConsignes;
  consignes.setCaption(u'\n' + AvecFins(phase == 1 ? p.AidePb1 : p.AidePb2, {}, QStringLiteral("\n")));
}

// The phase's region of the help picture, in the place of the lists, grown
// with the screen as they are, by the same ratio on both axes so that a
// circle stays round; false when there is none to show.
bool Sarvin4::montreImageAide(int phase) {
  const Problème& p = module().problème;
  const std::array<int16_t, 4>& zone = phase == 1 ? p.ZoneAidePb1 : p.ZoneAidePb2;
  // A width or height of zero means that the phase has no region; the caller then shows the text
  // help.
  if (p.ImageAide.isEmpty() || zone[2] <= 0 || zone[3] <= 0)
    return false;
  QImage région;
  try {
    // The region is stored in pixels and the loader is given twips at 15 a pixel: a width of 200
    // becomes 3000. A file that cannot be read counts as no picture, so the pupil still gets the
    // text.
    région = platform::LoadPicturePart(p.ImageAide, zone[0] * 15, zone[1] * 15, zone[2] * 15, zone[3] * 15);
  } catch (const platform::FileError&) {
    return false;
  }
  if (région.isNull())
    return false;
  platform::PictureBox& image = phase == 1 ? picChD : picEtap;
  const platform::ListBox& liste = phase == 1 ? lstChDDonn : lstEtapEtap;
  // Whole pixels, so that the picture fills its box to the last row.
  const double tpp = platform::Screen::TwipsPerPixelX();
  const double rapport = std::min(common::RapportX, common::RapportY);
  // A region 200 pixels wide at a ratio of 1.5 gives 300 screen pixels, or 4500 twips at 15 a
  // pixel. Rounding comes before the conversion to twips; done after it, the box could end on part
  // of a pixel.
  const double largeur = std::round(zone[2] * rapport) * tpp;
  const double hauteur = std::round(zone[3] * rapport) * tpp;
  image.Move(liste.Left(), liste.Top(), largeur, hauteur);
  image.Cls();
  image.PaintPicture(région, 0, 0, largeur, hauteur);
  image.setVisible(true);
  image.ZOrder(0);
  return true;
}

void Sarvin4::picAideOp_Click() {
  lblEtapConsignes.setCaption(u8("\nTu dois faire une ") + CalculAttendu(calcul().TypeCalcul, {}).nom + u8("."));
  // The click took the focus away from the entry; giving it back lets the pupil go on typing.
  txtCalcul.SetFocus();
}

// Draws the problem's conversion table over the instructions, where it stays until the next
// ENTREE. The tables are read at each click; if they are unreadable, the reason is shown in the
// instruction label instead.
void Sarvin4::picAideConv_Click() {
  const int n = module().problème.NoTabConv;
  std::vector<TableConversion> tables;
  try {
    tables = LitTablesConversion();
  } catch (const ProblèmeIllisible& e) {
    lblEtapConsignes.setCaption(u'\n' + e.texte());
    return;
  }
  // Table numbers start at 1, so both zero and a number past the last table mean that there is
  // nothing to draw.
  if (n < 1 || n > int(tables.size())) {
    lblEtapConsignes.setCaption(u8("\nCe problème n'a pas de tableau de conversion."));
    txtCalcul.SetFocus();
    return;
  }
  picEtap.Move(240, lblEtapConsignes.Top(), 8895, 1095);
  picEtap.setVisible(true);
  picEtap.ZOrder(0);
  picEtap.Cls();
  picEtap.Font = QFont(QStringLiteral("Courier New"), 8);
  picEtap.Print(u8(" Utilise ce tableau de conversion"));
  picEtap.Font = QFont(QStringLiteral("Courier New"), 10);
  const QStringList& unités = tables[std::size_t(n - 1)].unités;
  const int u = int(unités.size());
  for (int i = 1; i <= u; ++i) {
    // Columns are 600 wide and the first begins at 2400. With six units the last begins at 5400
    // and the closing line falls at 6000, where the horizontal lines end too.
    const double x = 1800 + 600 * i;
    picEtap.CurrentX = x + 120;
    picEtap.CurrentY = 480;
    picEtap.Print(unités[i - 1]);
    picEtap.Line(x, 360, x, 1080);
    // Below the heading, tables 4 and 5 split a column into two halves of 300 and table 6 into
    // three parts of 200.
    if (n == 4 || n == 5)
      picEtap.Line(x + 300, 780, x + 300, 1080);
    if (n == 6) {
      picEtap.Line(x + 200, 780, x + 200, 1080);
      picEtap.Line(x + 400, 780, x + 400, 1080);
    }
  }
  picEtap.Line(1800 + 600 * (u + 1), 360, 1800 + 600 * (u + 1), 1080);
  picEtap.Line(2400, 360, 2400 + 600 * u, 360);
  picEtap.Line(2400, 780, 2400 + 600 * u, 780);
  txtCalcul.SetFocus();
}

void Sarvin4::picstop1_Click() {
  ouvreBox(u8("\nEs-tu sûr(e) de vouloir arrêter?"), u8("Arrêter ?"), 9, u8("OUI"), true, 1);
  // ouvreBox centres the box, so it has to be moved to the bottom left corner after that call.
  fraBox.Move(0, lblBorneBas.Top() - fraBox.Height());
}

void Sarvin4::picStop2_Click() {
  ouvreBox(u8("\nEs-tu sûr(e) de vouloir arrêter?"), u8("Arrêter ?"), 9, u8("OUI"), true, 3);
  fraBox.Move(0, lblBorneBas.Top() - fraBox.Height());
  BloqueCommandes();
}

// ---- the box -------------------------------------------------------------------

void Sarvin4::ouvreBox(const QString& texte, const QString& titre, int couleur, const QString& oui, bool avecNon,
                       int16_t état) {
  // état is what the left button will act on, so it must match the reason for opening: 1 and 3 ask
  // about stopping, 2 and 4 give a phase's verdict, 5 a remark on a calculation, 6 the end of the
  // calculations, 7 and 8 the reward.
  lblBox.setCaption(texte);
  fraBox.setCaption(titre);
  fraBox.setBackColor(QBColor(couleur));
  lblCmdBoxOui.setCaption(oui);
  lblCmdBoxNon.setCaption(u8("NON"));
  lblCmdBoxNon.setVisible(avecNon);
  // At the drawn sizes the box stands at (9840 - 5895) / 2, rounded down to 1972, and (6600 -
  // 2535) / 2, rounded down to 2032.
  fraBox.Move(std::floor((lblBorneDroite.Left() - fraBox.Width()) / 2),
              std::floor((lblBorneBas.Top() - fraBox.Height()) / 2));
  fraBox.setVisible(true);
  fraBox.ZOrder(0);
  EtatBox = état;
}

void Sarvin4::montreBoîte(const Boîte& b, int16_t état) {
  ouvreBox(b.texte, b.titre, b.couleur, b.bouton, false, état);
  BloqueCommandes();
}

void Sarvin4::BloqueCommandes() {
  // A list already filled means that the commands are blocked. Recording them again would save the
  // blocked states as the ones to restore.
  if (!étatsAvantBox_.empty())
    return;
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &picstop1, &picAideMots1, &picAidePb1, &picDonnéesOK, &lstChDDonn, &picStop2, &picAideMots2, &picAidePB2,
           &picEtapesOK, &lstEtapEtap, &picAideOp, &picAideConv, &txtCalcul})
    étatsAvantBox_.push_back({c, c->Visible(), c->Enabled()});
  // These stay in view but stop answering, while the buttons of the second list disappear. A
  // command added to either list must also be recorded above, or it would stay blocked after the
  // box.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&picstop1, &lstChDDonn, &picStop2,
                                                                        &lstEtapEtap, &picAideConv, &txtCalcul})
    c->setEnabled(false);
  cacheLégendes();
  for (platform::Control* c : std::initializer_list<platform::Control*>{&picAideMots1, &picAidePb1, &picDonnéesOK,
                                                                        &picAideMots2, &picAidePB2, &picEtapesOK,
                                                                        &picAideOp})
    c->setVisible(false);
}

// A caption names the button it stands under: when that button goes or
// moves, its caption goes with it, not to stay under another button.
void Sarvin4::cacheLégendes() {
  lblInf1.setVisible(false);
  lblInf2.setVisible(false);
}

// Each command comes back as it stood before the box.
void Sarvin4::DébloqueCommandes() {
  for (const EtatCommande& e : étatsAvantBox_) {
    e.commande->setVisible(e.visible);
    e.commande->setEnabled(e.actif);
  }
  // Emptying the list tells BloqueCommandes that it may record again.
  étatsAvantBox_.clear();
}

void Sarvin4::reposeEntrée() {
  // The entry is hidden outside the calculations, and the stop box can also close during the
  // choice of steps, when there is no focus to give back.
  if (txtCalcul.Visible()) {
    txtCalcul.setEnabled(true);
    txtCalcul.SetFocus();
  }
}

void Sarvin4::lblCmdBoxOui_Click() {
  Module& m = module();
  // The state is copied because the member is reset and may be set again by récompense before this
  // handler ends.
  const int16_t état = EtatBox;
  switch (état) {
  case 1:
  case 3:
    // The stop closes the problem: the results page leaves the progress as it was.
    fraBox.setVisible(false);
    (état == 1 ? fraChD : fraEtap).setVisible(false);
    m.PbArrêté = 1;
    fermeLeProblème();
    return;
  case 2:
  case 4:
  case 5:
  case 6:
    // Commands are restored before the next phase starts, so that what that phase hides or shows
    // is not undone by the old states.
    DébloqueCommandes();
    fraBox.setVisible(false);
    // Cleared before the next action, not after: récompense opens a new box, and its state would
    // be lost.
    EtatBox = 0;
    if (état == 2 && verdict_.complet)
      ouvreLesEtapes();
    else if (état == 4 && verdict_.complet)
      montreLesEtapesDansLOrdre();
    else if (état == 5)
      reposeEntrée();
    else if (état == 6)
      récompense();
    return;
  case 7: fermeLeProblème(); return;
  case 8:
    // The form is unloaded first, so the function passed on captures nothing of it and asks
    // module() again for the jokers. m refers to the module, not to the form, and remains usable
    // here.
    Unload();
    if (m.réglages.JeuProposé == 1)
      common::ensuite([] {
        labyrinthe::Laby laby({QStringLiteral("laby.srn"), module().NbJokers, {}, common::montreModal<Résultats>});
        laby.ShowModal();
      });
    else
      common::ensuiteMontre<Résultats>();
    return;
  default: return;
  }
}

void Sarvin4::lblCmdBoxNon_Click() {
  // Only the two stop questions show this button. Refusing puts the commands back and, if a
  // calculation was under way, returns the focus to the entry.
  if (EtatBox != 1 && EtatBox != 3)
    return;
  DébloqueCommandes();
  fraBox.setVisible(false);
  if (EtatBox == 3)
    reposeEntrée();
}

void Sarvin4::récompense() {
  Module& m = module();
  // Jokers depend on the moves made compared with the first entry of CoupsPb. With at least one,
  // the box takes state 8, which leads to the maze if the game is offered; with none, state 7 goes
  // straight to the results.
  m.NbJokers = NbJokers(m.CoupsJoués, m.problème.CoupsPb[0]);
  const bool jeu = m.réglages.JeuProposé == 1;
  ouvreBox(TexteRécompense(m.NbJokers, jeu), u8("Jeu de fin"), m.NbJokers > 0 ? 10 : 12, u8("Suite"), false,
           m.NbJokers > 0 ? 8 : 7);
  BloqueCommandes();
}

// Common exit for a confirmed stop, an unusable problem and a reward without jokers. PbArrêté must
// be set before the call when the problem was not finished.
void Sarvin4::fermeLeProblème() {
  Unload();
  common::ensuiteMontre<Résultats>();
}

} // namespace sarvin
