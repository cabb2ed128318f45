/*
 * Runs the sorting exercise on one form: draws six numbers, takes the pupil's clicks in rank order
 * and counts the hits. Form_Activate scales the screen once and starts the first series. After
 * that, lstNombres_Click hands the clicked line to AnalyseRép, which compares it with the number
 * due at RangAttendu and either moves that rank on or shows NON. After the sixth right number, or
 * a click on stop, montreBoîte blocks the other commands, and ModeBoîte tells the OUI and NON
 * handlers which question was asked. The answer leads to a new series, back to the current one or
 * to the results form.
 */
#include "teba2.h"

#include "exercice.h"
#include "module.h"

#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "common/survols.h"
#include "platform/appearance.h"
#include "platform/files.h"

namespace daribolt {
namespace {

using platform::QBColor;
using platform::RGB;
using namespace platform::colours;

// Cells of the button sheet "iconesfl.bmp".
constexpr common::SheetCell kStop{4815, 0, 1095, 1185};
constexpr common::SheetCell kAide{4830, 1230, 645, 795};

} // namespace

QString texteAideOrdre() {
  return QStringLiteral("\n  A   I   D   E\n\nORDRE CROISSANT : (croître signifie grandir)\n"
                        "du plus petit au plus grand. Exemple : 5 < 8 < 11 < 23\n\n"
                        "ORDRE DECROISSANT : (décroître signifie diminuer)\n"
                        "du plus grand au plus petit. Exemple : 100 > 99 > 77 > 70");
}

Teba2::Teba2() : platform::Form(QStringLiteral("Teba2")) {
  dessine();
  relieÉvénements();
}

void Teba2::dessine() {
  setCaption(QStringLiteral("Daribolt - 2 - Classer par ordre croissant ou décroissant"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(vbCyan);

  lblConsignes.Move(240, 120, 9135, 1215);
  lblConsignes.setAlignment(platform::vbCenter);
  platform::setFont(lblConsignes, QStringLiteral("Arial"), 9.75, true);

  // Each picture has the size of its sheet cell, the same cell its Paint handler passes to
  // paintButtonCell, so the two must change together.
  picAide.Move(240, 1560, kAide.width, kAide.height);
  picStop.Move(8280, 5520, kStop.width, kStop.height);
  for (platform::PictureBox* p : {&picAide, &picStop}) {
    p->setBorderStyle(0);
    p->setBackColor(vbCyan);
  }

  // The three lists share top, height and font, so that line i reads as one row: verdict, number,
  // decimal help. The two side lists are disabled because they only display.
  lstOuiNon.Move(960, 1560, 1335, 2400);
  lstNombres.Move(2400, 1560, 2655, 2400);
  lstAideNbres.Move(5160, 1560, 1815, 2400);
  for (platform::ListBox* l : {&lstOuiNon, &lstNombres, &lstAideNbres})
    platform::setFont(*l, QStringLiteral("Arial"), 18, true);
  lstNombres.setBackColor(vbBlue);
  lstNombres.setForeColor(vbYellow);
  lstOuiNon.setForeColor(vbRed);
  lstOuiNon.setEnabled(false);
  lstAideNbres.setEnabled(false);
  lstAideNbres.setVisible(false);

  lblAide.Move(7080, 1560, 2295, 3000);
  lblAide.setWordWrap(true);
  lblAide.setBackColor(RGB(255, 255, 192));
  lblAide.setForeColor(vbBlue);
  platform::setFont(lblAide, QStringLiteral("Arial"), 8.25, true);
  lblAide.setVisible(false);

  lblClasser.Move(240, 4640, 7935, 1095);
  lblClasser.setWordWrap(true);
  lblClasser.setForeColor(vbBlue);
  lblClasser.setBackColor(vbCyan);
  platform::setFont(lblClasser, QStringLiteral("Arial"), 12, true);

  lblScore.Move(240, 6720, 9135, 480);   // its bottom on the form's, not past it
  lblScore.setWordWrap(true);
  lblScore.setForeColor(vbBlue);
  lblScore.setBackColor(vbCyan);
  platform::setFont(lblScore, QStringLiteral("Arial"), 8.25, true);

  // Invisible markers for the right and bottom limits. The box is placed from their current
  // positions, not from constants, so it follows them when the form is scaled.
  lblBorneDroite.Move(9480, 0, 15, 15);
  lblBorneBas.Move(0, 6600, 15, 15);
  lblBorneDroite.setVisible(false);
  lblBorneBas.setVisible(false);

  fraBox.Move(0, 0, 4815, 1935);
  platform::setFont(fraBox, QStringLiteral("Arial"), 9.75, true);
  fraBox.setVisible(false);
  lblBox.Move(120, 240, 4575, 1095);
  lblBox.setAlignment(platform::vbCenter);
  platform::setFont(lblBox, QStringLiteral("Arial"), 11.25, true);
  lblCmdBoxOui.Move(600, 1440, 1335, 375);
  lblCmdBoxNon.Move(2880, 1440, 1335, 375);
  lblBox.setBackStyle(0);
  // The answers stand out on the box's colour, light blue as they are.
  for (platform::Label* l : {&lblCmdBoxOui, &lblCmdBoxNon}) {
    l->setBackColor(vbWhite);
    l->setAlignment(platform::vbCenter);
    l->setForeColor(QBColor(9));
    platform::setFont(*l, QStringLiteral("Arial"), 12, true);
  }
}

void Teba2::relieÉvénements() {
  lstNombres.Click = [this] { lstNombres_Click(); };
  // The keyboard cannot choose a number.
  listeSourisSeule(lstNombres);
  picStop.Paint = [this] { common::paintButtonCell(picStop, kStop); };
  picAide.Paint = [this] { common::paintButtonCell(picAide, kAide); };
  picStop.Click = [this] { picStop_Click(); };
  picAide.Click = [this] { picAide_Click(); };
  lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
  for (platform::PictureBox* p : {&picStop, &picAide})
    p->MouseMove = [p](int, int, double, double) { p->setBorderStyle(1); };
  common::relieSurvols(fraBox, {&lblCmdBoxOui, &lblCmdBoxNon});
}

void Teba2::Form_Activate() {
  // The preparation must run once: a second activation would scale the form again, stretch the
  // lists by another 1.2 and throw away the series in play. Scaling comes first, because the
  // heights and the top of lblClasser are worked out from the scaled lists.
  if (préparé_)
    return;
  préparé_ = true;
  common::AdapteEcran(*this, 1);
  ModeBoîte = 0;
  lstOuiNon.setHeight(lstOuiNon.Height() * 1.2);
  lstNombres.setHeight(lstNombres.Height() * 1.2);
  lblClasser.setTop(lstNombres.Top() + lstNombres.Height() + 200);
  lstAideNbres.setHeight(lstNombres.Height());
  nouvelleSérie();
  Score();
}

void Teba2::Form_MouseMove(int, int, double, double) {
  picStop.setBorderStyle(0);
  picAide.setBorderStyle(0);
}

void Teba2::nouvelleSérie() {
  // Starts a first or a later series. The counts kept in module() are left alone, so the score
  // runs on from one series to the next.
  TirageNbres();
  RangAttendu = 1;
  SuiteClassée = QStringLiteral("\n");
  AideDécimales = 0;
}

void Teba2::TirageNbres() {
  const int16_t niveau = module().Niveau;
  // The namespace is needed here: the member of the same name hides the free function that draws
  // the numbers.
  série = daribolt::TirageNbres(niveau);
  QString consigne;
  if (série.croissant) {
    consigne = QStringLiteral(" Classe par ordre CROISSANT ( < ) ");
    SigneOrdre = QStringLiteral("<");
    lblConsignes.setBackColor(QBColor(13));
    lblConsignes.setForeColor(QBColor(0));
  } else {
    consigne = QStringLiteral("Classe par ordre DECROISSANT ( > ) ");
    SigneOrdre = QStringLiteral(">");
    lblConsignes.setBackColor(QBColor(10));
    lblConsignes.setForeColor(QBColor(1));
  }
  lblConsignes.setCaption(u'\n' + consigne + QStringLiteral("les 6 nombres affichés dans la fenêtre bleue.\n\n"
                                                            "Clique sur le nombre que tu as choisi."));
  lstNombres.Clear();
  lstOuiNon.Clear();
  lstAideNbres.Clear();
  for (int p = 1; p <= kNbNombres; ++p) {
    lstNombres.AddItem(ligneNombre(série.Nombres[série.Ligne[p]], niveau));
    lstOuiNon.AddItem(QString());
    lstAideNbres.AddItem(QString());
  }
}

void Teba2::Score() {
  const Module& m = module();
  lblScore.setCaption(m.NomElève() + QStringLiteral("  -  ") + m.TitreExercice + QStringLiteral(" : ") +
                      m.TitreNiveau + QStringLiteral(" -  Coups réussis : ") + platform::numberText(m.CoupsRéussis) +
                      QStringLiteral(" -  Coups joués : ") + platform::numberText(m.CoupsJoués));
}

void Teba2::lstNombres_Click() {
  const int ligne = lstNombres.ListIndex();
  if (ligne < 0 || lstNombres.List(ligne).isEmpty())
    return;
  AnalyseRép(ligne);
}

void Teba2::AnalyseRép(int LigneCliquée) {
  const int p = LigneCliquée + 1;
  // A blank line is a number already placed. Clicking it again costs nothing, as this test comes
  // before the count of moves.
  if (p < 1 || p > kNbNombres || lstNombres.List(LigneCliquée).isEmpty())
    return;
  Module& m = module();
  for (int i = 0; i < kNbNombres; ++i) {
    lstOuiNon.setList(i, QString());
    lstAideNbres.setList(i, QString());
  }
  ++m.CoupsJoués;
  Score();
  // Compares indexes, not values. If Ligne[3] is 5 and Ordre[1] is 5, a click on the third line
  // (LigneCliquée 2, p 3) is right while RangAttendu is 1.
  if (série.Ligne[p] == série.Ordre[RangAttendu]) {
    SuiteClassée += lstNombres.List(LigneCliquée);
    // The sign follows the first five numbers and announces the next one; after the sixth nothing
    // follows.
    if (RangAttendu < kNbNombres)
      SuiteClassée += QStringLiteral("  ") + SigneOrdre;
    lblClasser.setCaption(SuiteClassée);
    // The line is blanked, not removed: the lines below keep their numbers and still match Ligne
    // and the side lists.
    lstNombres.setList(LigneCliquée, QString());
    ++m.CoupsRéussis;
    Score();
    if (RangAttendu == kNbNombres) {
      // Centres the box between the form's origin and the markers. In design units, left is (9480
      // - 4815) / 2 = 2332.5.
      fraBox.setLeft((lblBorneDroite.Left() - fraBox.Width()) / 2);
      fraBox.setTop((lblBorneBas.Top() - fraBox.Height()) / 2);
      montreBoîte(QStringLiteral("Une autre série ?"),
                  QStringLiteral("\n\nVeux-tu classer une nouvelle série de nombres?"), QBColor(10));
      ModeBoîte = 2;
    } else {
      ++RangAttendu;
    }
    return;
  }
  lstOuiNon.setList(LigneCliquée, QStringLiteral(" NON"));
  // A first click on the number that should come last suggests the order was read backwards, so
  // the rule replaces the instructions. It stays there until the next series is drawn.
  if (série.Ligne[p] == série.Ordre[kNbNombres] && RangAttendu == 1) {
    lblConsignes.setCaption(
        QStringLiteral("\nATTENTION : erreur d'ordre. \n\n") +
        (SigneOrdre == QLatin1String("<")
             ? QStringLiteral("Pour classer par ORDRE CROISSANT, il faut commencer par le plus PETIT nombre.")
             : QStringLiteral("Pour classer par ORDRE DECROISSANT, il faut commencer par le plus GRAND nombre.")));
    // As the hidden help label's click: the help shows, its picture stays.
    montreAide();
  }
  // Given once per series, at its first mistake. Placed numbers are skipped, since their lines are
  // blank. The next counted click empties these lines again, but the list itself stays visible
  // until a new series.
  if (m.Niveau == kNiveauDécimaux && AideDécimales == 0) {
    AideDécimales = 1;
    for (int i = 0; i < kNbNombres; ++i)
      if (!lstNombres.List(i).isEmpty())
        lstAideNbres.setList(i, aideDécimale(lstNombres.List(i)));
    lstAideNbres.setVisible(true);
  }
}

void Teba2::montreAide() {
  lblAide.setCaption(texteAideOrdre());
  lblAide.setVisible(true);
}

void Teba2::picAide_Click() {
  montreAide();
  picAide.setVisible(false);
}

void Teba2::picStop_Click() {
  fraBox.setLeft(0);
  fraBox.setTop(lblBorneBas.Top() - fraBox.Height());
  montreBoîte(QStringLiteral("Arrêter?"), QStringLiteral("\n\nEs-tu sûr(e) de vouloir arrêter?"), QBColor(9));
  ModeBoîte = 1;
}

// Callers place fraBox before this call and set ModeBoîte with it. The list and both pictures stay
// disabled until DébloqueCommandes, so an answer that keeps the form open has to call it.
void Teba2::montreBoîte(const QString& légende, const QString& texte, const QColor& fond) {
  lblBox.setCaption(texte);
  fraBox.setBackColor(fond);
  fraBox.setCaption(légende);
  lblCmdBoxOui.setCaption(QStringLiteral("OUI"));
  lblCmdBoxNon.setCaption(QStringLiteral("NON"));
  lblCmdBoxOui.setVisible(true);
  lblCmdBoxNon.setVisible(true);
  fraBox.setVisible(true);
  fraBox.ZOrder(0);
  BloqueCommandes();
}

void Teba2::BloqueCommandes() {
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lstNombres, &picStop, &picAide})
    c->setEnabled(false);
}

void Teba2::DébloqueCommandes() {
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lstNombres, &picStop, &picAide})
    c->setEnabled(true);
}

// The same answer means opposite things: OUI leaves the exercise in mode 1 but goes on with a new
// series in mode 2. lblCmdBoxNon_Click is the mirror image.
void Teba2::lblCmdBoxOui_Click() {
  if (ModeBoîte == 1) {
    versRésultats();
  } else if (ModeBoîte == 2) {
    DébloqueCommandes();
    fraBox.setVisible(false);
    lblClasser.setCaption(QString());
    lblAide.setCaption(QString());
    lblAide.setVisible(false);
    picAide.setVisible(true);
    lstAideNbres.setVisible(false);
    nouvelleSérie();
  }
}

void Teba2::lblCmdBoxNon_Click() {
  if (ModeBoîte == 1) {
    DébloqueCommandes();
    fraBox.setVisible(false);
  } else if (ModeBoîte == 2) {
    versRésultats();
  }
}

void Teba2::versRésultats() {
  Unload();
  montreÉcran(kRésultats);
}

} // namespace daribolt
