// The table panel of the second editor: the size of the table, its names
// and cells, the five question types and their data, "Terminé" and the
// storing of the line.
#include "entrexer2.h"

#include "entrexer_commun.h"
#include "etat.h"
#include "lignes.h"
#include "reglestableau.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace revision {

using editeur::dit;
using editeur::refuseTouche;
using platform::MsgBox;
using platform::RGB;

namespace {

// These are design values, before scaling. disposeTA does not use them but reads the top and
// height back from the first column box.
constexpr double kHauteurCase = 285;
constexpr double kHautTableau = 1820;

// The index is the question type itself, kept from 0 to 4 in ModeTableau_. Captions, explanations
// and window titles share this order, and so do the cases of optTypeQTA_MouseUp and
// lblConsigneTA_Click.
const char* const kTypesTA[] = {
    "Placer des éléments à partir de questions",
    "Trouver des éléments dans une liste pour remplir le tableau",
    "Ecrire le contenu des cases du tableau",
    "Trouver le nom des colonnes et des lignes",
    "Ecrire le contenu de certaines cases à l'aide des autres cases",
};

const char* const kConjugaison = "Imaginez un tableau de conjugaison. Les noms de colonnes sont des infinitifs et les "
                                 "noms de lignes, des temps.\n\n L'élève devra cliquer sur la case blanche qui "
                                 "contiendra, par exemple, <Il faisait>.";

// Types 0 to 2 are explained with the same conjugation table and differ by the added sentence.
// Types 3 and 4 need a text of their own, since the white cells are then given wholly or in part.
QString explication(int type) {
  const QString tableau = QString::fromUtf8(kConjugaison);
  switch (type) {
  case 0: return tableau;
  case 1:
    return tableau + QString::fromUtf8("\n\n Les verbes conjugués seront fournis dans une liste à part. L'élève "
                                       "devra les utiliser pour remplir le tableau.");
  case 2: return tableau + QString::fromUtf8("\n\n L'élève devra écrire lui-même le contenu de chaque case blanche.");
  case 3:
    return QString::fromUtf8("Exercice inverse : les cases blanches sont remplies.\n\n L'élève devra trouver les "
                             "noms des colonnes et ceux des lignes.");
  default:
    return QString::fromUtf8("Imaginez un tableau de nombres. Certaines cases sont remplies.\n\nL'élève devra "
                             "remplir les cases vides en se servant des données contenues dans les cases "
                             "remplies.");
  }
}

// Window titles for the explanations, in the order of kTypesTA; they must be extended together
// with it.
const char* const kTitresTA[] = {
    "Placer des éléments",
    "Trouver les éléments dans une liste",
    "Ecrire le contenu des cases",
    "Trouver les noms des colonnes et ceux des lignes.",
    "Ecrire le contenu de certaines cases",
};

const char* const kColonnesExemple[] = {"pays", "villes", "fleuves"};
const char* const kRangéesExemple[] = {"Afrique", "Europe", "Amérique"};
// The cells run down one column before going on to the next: the first three are the "pays" for
// Afrique, Europe and Amérique, the next three the "villes", the last three the "fleuves".
const char* const kCasesExemple[] = {"Egypte", "Hollande", "Brésil", "Dakar", "Berlin",
                                     "Montréal", "Nil", "Danube", "Amazone"};

// Every box of the table at its designed place and height, which the
// form's scaling carries to the screen; the layout takes them from there.
void caseDeTableau(platform::TextBox& t) {
  t.Move(120, kHautTableau, 900, kHauteurCase);
  t.setVisible(false);
}

void nomDeTableau(platform::TextBox& t, const QColor& fond) {
  caseDeTableau(t);
  t.setBackColor(fond);
  t.setForeColor(platform::vbYellow);
  t.setAlignment(platform::vbCenter);
  platform::setFont(t, QStringLiteral("Arial"), 8.25, true, true);
}

} // namespace

// Creates the layout for the largest table once. Which boxes appear, and where, is settled later
// by disposeTA; the question frame gets its place in imaColLigTA_Click, when the number of lines
// is known.
void EntrExer2::dessineTA() {
  panneauÀConsigne(fraTA, "Tableau", lblConsigneTA, 1560);
  CadreRose(fraColLigTA, "Structure du tableau", 8.25);
  for (platform::ComboBox* c : {&cmbColTA, &cmbLigTA})
    platform::setFont(*c, QStringLiteral("Arial"), 9.75, true);
  cmbColTA.Move(240, 360, 900);
  editeur::texteBleu(lblColLigTA, 1260, 240, 2640, 720);
  platform::setFont(lblColLigTA, QStringLiteral("Arial"), 8.25, true);
  lblColLigTA.setCaption(QString::fromUtf8("Nombre de colonnes à gauche\n\nNombre de lignes à droite"));
  cmbLigTA.Move(4020, 360, 900);
  BoutonImage(imaColLigTA, Image::Ok, 5100, 300, 480);
  // The frame is fitted around the OK picture with a margin of 200 to the right and below, so the
  // picture has to be placed first.
  fraColLigTA.Move(0, 0, imaColLigTA.Left() + imaColLigTA.Width() + 200,
                   imaColLigTA.Top() + imaColLigTA.Height() + 200);
  lblColLigTA.setVisible(true);
  // The full 6 names per side and 36 cells are prepared here, hidden, so that changing the size of
  // the table only moves and shows boxes.
  for (int i = 0; i < 6; ++i) {
    nomDeTableau(txtColTA(i), RGB(0, 128, 0));
    nomDeTableau(txtLigTA(i), RGB(128, 0, 0));
  }
  for (int k = 0; k < 36; ++k) {
    platform::TextBox& c = txtCases(k);
    caseDeTableau(c);
    c.setAlignment(platform::vbCenter);
    platform::setFont(c, QStringLiteral("Arial"), 8.25, true);
  }
  CadreRose(fraQRépTA, "Vos questions et les réponses", 8.25);
  CadreRose(fraTypeQTA, "Types de questions pour l'élève", 8.25);
  for (int i = 0; i < 5; ++i) {
    platform::OptionButton& o = optTypeQTA(i);
    // The rows are 235 apart: the last option, i = 4, starts at 210 + 940 = 1150 and ends at 1375,
    // just inside the frame height of 1410.
    o.Move(120, 210 + i * 235, 6360, 225);
    o.setBackColor(kRoseCadre);
    platform::setFont(o, QStringLiteral("Arial"), 8.25, true);
    o.setCaption(QString::fromUtf8(kTypesTA[i]));
    o.setVisible(true);
  }
  fraTypeQTA.Move(120, 240, 6600, 1410);
  editeur::zone(txtQTA, 120, 240, 4560, 300, editeur::kVertClair, false);
  platform::setFont(txtQTA, QStringLiteral("Arial"), 9, true);
  editeur::liste(lstQTA, 120, 600, 2700, 900, platform::vbWhite);
  editeur::liste(lstRépTA, 2880, 600, 1800, 900, platform::vbWhite);
  // This list keeps cell numbers, not texts: for type 0 the answer cell of each question, row for
  // row with lstQTA and lstRépTA, and for types 2 and 4 the chosen cells. montreTypesTA keeps it
  // hidden.
  lstNoTA.Move(4740, 600, 600, 900);
  for (platform::CheckBox* c : {&chkTtesCasesTA, &chkRépExactesTA}) {
    c->Move(4800, 240, 1920, 300);
    c->setBackColor(kRoseCadre);
    platform::setFont(*c, QStringLiteral("Arial"), 8.25, true);
  }
  chkTtesCasesTA.setCaption(QStringLiteral("Toutes les cases"));
  chkRépExactesTA.setCaption(QString::fromUtf8("Réponses à la lettre près"));
  editeur::zone(txtConsigneTA, 4800, 600, 1920, 900, editeur::kBleuClair);
  platform::setFont(txtConsigneTA, QStringLiteral("Arial"), 9, true);
  CadreRose(fraBoutonsTA, "", 8.25);
  fraBoutonsTA.Move(120, 5580, 6840, 840);
  boutonBordé(lblCmdQuitterTA, "Quitter", 120, 90);
  boutonBordé(lblCmdRefaireTA, "Refaire le tableau", 1200, 90);
  boutonBordé(lblCmdTableauOkTA, "Tableau OK", 3360, 90);
  BoutonImage(imaPolPlusTA, Image::PolPlus, 5700, 60, 340);
  BoutonImage(imaPolMoinsTA, Image::PolMoins, 6080, 60, 340);
  BoutonImage(imaInfoTA, Image::Info, 6460, 60, 340);
  boutonBordé(lblCmdAnnulerListTA, "Vider le tableau", 120, 470);
  boutonBordé(lblCmdAnnulerTA, "Annuler sélect.", 2160, 470);
  boutonBordé(lblCmdTerminéTA, "Terminé", 4080, 470);
  fraBoutonsTA.setVisible(true);
}

void EntrExer2::relieTA() {
  imaColLigTA.Click = [this] { imaColLigTA_Click(); };
  lblCmdTableauOkTA.Click = [this] { lblCmdTableauOkTA_Click(); };
  optTypeQTA.MouseUp = [this](int i, int bouton, int, double, double) { optTypeQTA_MouseUp(i, bouton); };
  txtQTA.KeyPress = [this](int& k) { txtQTA_KeyPress(k); };
  txtCases.Click = [this](int k) { txtCases_Click(k); };
  // The handler ignores the index, so the column names, line names and cells can share it and
  // refuse the same characters.
  const auto sansLivre = [](int, int& k) { refuseTouche(k); };
  txtColTA.KeyPress = sansLivre;
  txtLigTA.KeyPress = sansLivre;
  txtCases.KeyPress = sansLivre;
  // Only the left button loads a question for correction. A double click raises DblClick and then
  // one more MouseUp, which lstQTA_MouseUp ignores thanks to the value 2 in QuestionEnAttente_.
  lstQTA.MouseUp = [this](int bouton, int, double, double) {
    if (bouton == platform::vbLeftButton)
      lstQTA_MouseUp();
  };
  lstQTA.DblClick = [this] { lstQTA_DblClick(); };
  lstRépTA.Click = [this] { lstRépTA_Click(); };
  chkTtesCasesTA.Click = [this] { chkTtesCasesTA_Click(); };
  chkRépExactesTA.Click = [this] { chkRépExactesTA_Click(); };
  // The instruction stays one paragraph.
  txtConsigneTA.KeyDown = [](int& k, int) {
    if (k == 13)
      k = 0;
  };
  txtConsigneTA.KeyPress = [](int& k) {
    refuseTouche(k);
    if (k == 13)
      k = 0;
  };
  lblCmdAnnulerTA.Click = [this] { lblCmdAnnulerTA_Click(); };
  lblCmdTerminéTA.Click = [this] { lblCmdTerminéTA_Click(); };
  lblConsigneTA.Click = [this] { lblConsigneTA_Click(); };
  lblCmdAnnulerListTA.Click = [this] { lblCmdAnnulerListTA_Click(); };
  lblCmdRefaireTA.Click = [this] { lblCmdRefaireTA_Click(); };
  lblCmdQuitterTA.Click = [this] { lblCmdQuitterTA_Click(); };
  imaPolPlusTA.Click = [this] { tailleTA(1); };
  imaPolMoinsTA.Click = [this] { tailleTA(-1); };
  imaInfoTA.Click = [] {
    dit(QString::fromUtf8("Les 2 flèches ci-contre vous permettent de modifier la taille des lettres du tableau.\n\n"
                          "Si, après diminution, certaines cases ont des affichages incomplets, cliquez sur ces "
                          "cases. Cela rétablira un affichage complet."),
        platform::vbInformation);
  };
  BordureAuSurvol({&imaColLigTA});
  EffaceBorduresAuSurvol(fraColLigTA, {&imaColLigTA});
  BorduresAuSurvol(fraBoutonsTA, {&imaPolPlusTA, &imaPolMoinsTA, &lblCmdTableauOkTA, &imaInfoTA, &lblCmdTerminéTA,
                                  &lblCmdAnnulerTA});
}

// Opens the panel. The places that depend on the form are computed here, then
// lblCmdRefaireTA_Click at the end brings the grid, the lists and the buttons to their starting
// state, so both ways of starting a table stay alike.
void EntrExer2::prépareTA() {
  PanneauValidé_ = false;
  IndexChoisi_ = 0;
  lblExplicExer.setCaption(QString::fromUtf8(
      "\nVous allez créer un tableau de 6 sur 6 au maximum.\n\n Vous pourrez choisir entre plusieurs modes "
      "d'utilisation :\n\n 1- Trouver le contenu d'une case.\n\n 2- Placer un élément dans la bonne case.\n\n 3- "
      "Ecrire le contenu d'une case.\n\n 4- Ecrire le nom des lignes et des colonnes."));
  fraTA.Move(lblExplicExer.Left() + lblExplicExer.Width(), 0, 2 * lblConsigneTA.Left() + lblConsigneTA.Width(),
             lblCmdVoirEx.Top() - 100);
  fraBoutonsTA.Move(fraBoutonsTA.Left(), fraTA.Height() - fraBoutonsTA.Height() - 60);
  fraTA.setVisible(true);
  lblConsigneTA.setCaption(
      QString::fromUtf8("\nCommencez par créer le tableau : 6 sur 6 au maximum.\n\nAprès, on verra..."));
  for (platform::ComboBox* c : {&cmbColTA, &cmbLigTA}) {
    // The panel can be opened several times; without this the sizes would be added again after
    // those already in the box.
    c->Clear();
    for (int n = kMinDimensionTA; n <= kMaxDimensionTA; ++n)
      c->AddItem(platform::numberText(n));
  }
  // Half of the width left over goes on each side, which centres the size frame under the
  // instruction.
  fraColLigTA.Move(lblConsigneTA.Left() + (lblConsigneTA.Width() - fraColLigTA.Width()) / 2,
                   lblConsigneTA.Top() + lblConsigneTA.Height() + 60);
  fraColLigTA.setVisible(true);
  ExempleTableau_ = false;
  lblCmdRefaireTA_Click();
}

// Reads the first n boxes in index order. For the cells n is columns times lines, so boxes left
// over from a larger table are not read.
QStringList EntrExer2::textesTA(const platform::ControlArray<platform::TextBox>& boîtes, int n) const {
  QStringList t;
  for (int i = 0; i < n; ++i)
    t << boîtes(i).Text();
  return t;
}

void EntrExer2::consigneTA(const char* texte) { lblConsigneTA.setCaption(QString::fromUtf8(texte)); }

void EntrExer2::tailleTA(int pas) {
  // Only the boxes of the current table change size, the names as well as the cells. The two
  // pictures are disabled until a size has been accepted, so the counts are set by then.
  for (int i = 0; i < NbColonnes_; ++i)
    editeur::changePolice({&txtColTA(i)}, pas);
  for (int j = 0; j < NbLignes_; ++j)
    editeur::changePolice({&txtLigTA(j)}, pas);
  for (int k = 0; k < NbColonnes_ * NbLignes_; ++k)
    editeur::changePolice({&txtCases(k)}, pas);
}

// Builds the table in two situations: after the user's choice of size, or for the example, when
// exempleTA has already set the counts and the flag. In the second case the two size boxes are not
// read.
void EntrExer2::imaColLigTA_Click() {
  if (!ExempleTableau_) {
    const int c = LitDimensionTA(cmbColTA.Text());
    if (c < kMinDimensionTA || c > kMaxDimensionTA)
      return dit(QString::fromUtf8("Ce nombre de colonnes n'est pas autorisé."), platform::vbCritical);
    const int r = LitDimensionTA(cmbLigTA.Text());
    if (r < kMinDimensionTA || r > kMaxDimensionTA)
      return dit(QString::fromUtf8("Ce nombre de lignes n'est pas autorisé."), platform::vbCritical);
    // The counts are stored only when both numbers have passed. With a valid number of columns and
    // a refused number of lines, the previous size stays whole.
    NbColonnes_ = int16_t(c);
    NbLignes_ = int16_t(r);
    fraColLigTA.setVisible(false);
  }
  disposeTA();
  if (ExempleTableau_) {
    // The example fills the 3 by 3 table set up by exempleTA; the bounds 3 and 9 are the lengths
    // of the constant tables.
    for (int i = 0; i < 3; ++i) {
      txtColTA(i).setText(QString::fromUtf8(kColonnesExemple[i]));
      txtLigTA(i).setText(QString::fromUtf8(kRangéesExemple[i]));
    }
    for (int k = 0; k < 9; ++k)
      txtCases(k).setText(QString::fromUtf8(kCasesExemple[k]));
  } else {
    consigneTA("\nRemplissez toutes les cases vertes et toutes les cases marron.\n\nRemplissez aussi les cases "
               "blanches.\n\nQuand votre tableau sera prêt, cliquez sur <Tableau OK>.");
    lblCmdRefaireTA.setEnabled(true);
    lblCmdAnnulerListTA.setEnabled(true);
  }
  // The bottom of the last line is where the question frame begins, so a table with more lines
  // leaves less height for it. The boxes must have been placed by disposeTA before this is read.
  const double bas = txtLigTA(NbLignes_ - 1).Top() + txtLigTA(NbLignes_ - 1).Height();
  fraQRépTA.Move(lblConsigneTA.Left(), bas, lblConsigneTA.Width(), fraBoutonsTA.Top() - bas);
  // The lists and the instruction box take the height that remains in the frame, with 120 left
  // below them.
  const double hauteurListes = fraQRépTA.Height() - lstQTA.Top() - 120;
  for (platform::ListBox* l : {&lstQTA, &lstRépTA, &lstNoTA})
    l->Move(l->Left(), l->Top(), l->Width(), hauteurListes);
  txtConsigneTA.Move(txtConsigneTA.Left(), txtConsigneTA.Top(), txtConsigneTA.Width(), hauteurListes);
  imaPolPlusTA.setEnabled(true);
  imaPolMoinsTA.setEnabled(true);
  lblCmdTableauOkTA.setEnabled(true);
}

// Lays out the grid from the two counts. The first column holds the line names and the first row
// the column names, which leaves the top left corner empty.
void EntrExer2::disposeTA() {
  // One width more than the number of columns, for the line names. With 5 columns and an available
  // width of 6360, each box is 1060 wide.
  const double l = lblConsigneTA.Width() / (NbColonnes_ + 1);
  const double gauche = lblConsigneTA.Left();
  // Top and height come from a box that this method moves only sideways, so laying out the table
  // again gives the same rows.
  const double haut = txtColTA(0).Top(), h = txtColTA(0).Height();
  for (int i = 0; i < NbColonnes_; ++i) {
    txtColTA(i).Move(gauche + l + i * l, haut, l, h);
    txtColTA(i).setVisible(true);
  }
  for (int j = 0; j < NbLignes_; ++j) {
    // Row 0 belongs to the column names, hence j + 1. With three lines the last one starts at haut
    // + 3 * h and ends at haut + 4 * h.
    txtLigTA(j).Move(gauche, haut + (j + 1) * h, l, h);
    txtLigTA(j).setVisible(true);
  }
  for (int c = 0; c < NbColonnes_; ++c)
    for (int r = 0; r < NbLignes_; ++r) {
      // The number depends on the count of lines, so the same box can stand at another place in a
      // table of another size. Use NuméroCaseTA wherever a column and a line are turned into a
      // cell.
      platform::TextBox& b = txtCases(NuméroCaseTA(c, r, NbLignes_));
      b.Move(gauche + l + c * l, haut + (r + 1) * h, l, h);
      b.setVisible(true);
    }
}

// Goes through the full 6 and 36 boxes, not the current counts, so nothing remains of a larger
// table. With cacher false the grid stays in view, empty; with true it disappears until disposeTA
// shows it again.
void EntrExer2::videGrilleTA(bool cacher) {
  for (int i = 0; i < 6; ++i)
    for (platform::TextBox* b : {&txtColTA(i), &txtLigTA(i)}) {
      b->setText({});
      b->setLocked(false);
      if (cacher)
        b->setVisible(false);
    }
  for (int k = 0; k < 36; ++k) {
    txtCases(k).setText({});
    // A disabled cell is one chosen for types 2 and 4, and a locked box belongs to the example.
    // Both marks have to go along with the text.
    txtCases(k).setEnabled(true);
    txtCases(k).setLocked(false);
    if (cacher)
      txtCases(k).setVisible(false);
  }
}

// What both reset commands leave of the question part: the options to be
// chosen again, the lists empty, both check boxes ticked and hidden.
void EntrExer2::montreTypesTA() {
  fraQRépTA.setVisible(false);
  txtQTA.setText({});
  txtQTA.setVisible(false);
  for (platform::ListBox* l : {&lstQTA, &lstRépTA, &lstNoTA})
    l->Clear();
  lstQTA.setVisible(false);
  lstRépTA.setVisible(false);
  lstNoTA.setVisible(false);
  lstQTA.setEnabled(true);
  txtConsigneTA.setVisible(false);
  fraTypeQTA.setVisible(true);
  for (int i = 0; i < 5; ++i)
    optTypeQTA(i).setValue(false);
  lblCmdTerminéTA.setEnabled(false);
  lblCmdAnnulerTA.setVisible(false);
  // 0 means that nothing is pending, 1 that a typed question waits for its cell to be clicked, and
  // 2 that a question has just been removed by a double click.
  QuestionEnAttente_ = 0;
  EnCorrection_ = false;
  ToutesCases_ = true;
  for (platform::CheckBox* c : {&chkTtesCasesTA, &chkRépExactesTA}) {
    // Hidden before the value is set: the Click handlers of both boxes return when their box is
    // not visible, so a Click raised by this change cannot refill the lists or alter the
    // instruction.
    c->setVisible(false);
    c->setValue(platform::CheckBox::vbChecked);
  }
  désarme(lblConsigneTA);
}

// The names and cells are checked one by one for unaccepted text, then together as a table. Only
// then do the question types appear, so a type is chosen for a table that has passed.
void EntrExer2::lblCmdTableauOkTA_Click() {
  for (const QString& t : textesTA(txtColTA, NbColonnes_) + textesTA(txtLigTA, NbLignes_) +
                              textesTA(txtCases, NbColonnes_ * NbLignes_))
    if (!texteAccepté(t))
      return;
  if (const QString refus = RefusTableauTA(textesTA(txtColTA, NbColonnes_), textesTA(txtLigTA, NbLignes_),
                                           textesTA(txtCases, NbColonnes_ * NbLignes_));
      !refus.isEmpty())
    return dit(refus, platform::vbExclamation);
  fraQRépTA.setVisible(true);
  fraTypeQTA.setVisible(true);
  // Disabled once the table is accepted; "Vider le tableau", when it empties the whole grid, or a
  // newly built table makes it available again.
  lblCmdTableauOkTA.setEnabled(false);
  consigneTA("\nChoisissez le type de questions souhaité.\n\nClick gauche pour valider - Click droit pour plus "
             "d'infos.");
}

void EntrExer2::optTypeQTA_MouseUp(int index, int button) {
  if (button == platform::vbRightButton) {
    // A right click only asks for the explanation. The option is unticked and ModeTableau_ is left
    // alone, so no type is taken by accident.
    optTypeQTA(index).setValue(false);
    return dit(explication(index), platform::vbInformation, QString::fromUtf8(kTitresTA[index]));
  }
  // From here on this value decides what clicks in the cells and Enter in the green box do, and
  // later which fields of the stored line are filled.
  ModeTableau_ = int16_t(index);
  switch (index) {
  case 0:
    consigneTA("Ecrivez une question dans la fenêtre verte.\nCliquez dans le tableau sur la réponse à cette "
               "question.\n\nPour supprimer une question, double cliquez dessus. Pour la corriger, cliquez dessus.\n"
               "Quand ce sera terminé, cliquez sur <Terminé>.\n(Il n'est pas nécessaire de poser autant de "
               "questions qu'il y a de cases.)");
    // "Terminé" is not enabled for this type: txtQTA_KeyPress does it once a question has been
    // entered. The other types can be finished at once and leave the check to VérifieTerminéTA.
    txtQTA.setVisible(true);
    txtQTA.SetFocus();
    lstQTA.setVisible(true);
    lstRépTA.setVisible(true);
    break;
  case 1:
    consigneTA("\nLe tableau se suffit à lui-même.\n\nCliquez sur <Terminé>.");
    lblCmdTerminéTA.setEnabled(true);
    break;
  case 2:
    // The exercise starts with the whole table to be written. Cell clicks are ignored until
    // chkTtesCasesTA_Click sets the flag to false.
    ToutesCases_ = true;
    chkTtesCasesTA.setVisible(true);
    chkRépExactesTA.setVisible(false);
    consigneTA("\nL'élève devra écrire le contenu :\n\n- soit de toutes les cases. Dans ce cas, cliquez sur "
               "<Terminé>.\n\n- soit de cases que vous allez choisir. Dans ce cas, décochez la case <Toutes les "
               "cases>.");
    lblCmdTerminéTA.setEnabled(true);
    break;
  case 3:
    ToutesCases_ = true;
    chkTtesCasesTA.setVisible(false);
    chkRépExactesTA.setVisible(true);
    consigneTA("L'élève devra écrire les noms des lignes et ceux des colonnes à partir des éléments des cases "
               "blanches.\n\n- soit il devra écrire ses réponses à la lettre près. Dans ce cas, cliquez sur "
               "<Terminé>.\n\n- soit vous choisirez votre tolérance. Exemple : une colonne s'appelle <les "
               "animaux>. Vous décidez que si la réponse de l'élève contient <anima>, ce sera juste. Dans ce cas, "
               "décochez <A la lettre près>.");
    lblCmdTerminéTA.setEnabled(true);
    break;
  default:
    lblCmdAnnulerTA.setVisible(true);
    // There is no "whole table" choice for this type: the cells to be found are picked one by one,
    // and "Annuler sélect." is shown to start the choice again.
    ToutesCases_ = false;
    consigneTA("\nCliquez sur les cases que l'élève devra trouver, puis sur <Terminé>.\n\nPour corriger une "
               "mauvaise sélection, <Annulez Sélect.>");
    lblCmdTerminéTA.setEnabled(true);
    break;
  }
  // Hiding the types is what opens the table for choosing: txtCases_Click does nothing while this
  // frame is visible.
  fraTypeQTA.setVisible(false);
}

// Enter in the green box does one of three things: sets the abbreviation of the chosen name (type
// 3), replaces the question being corrected, or adds a new question that then waits for its cell.
void EntrExer2::txtQTA_KeyPress(int& KeyAscii) {
  refuseTouche(KeyAscii);
  // Any key ends the state left by a double click, so that clicks in the question list work again.
  if (QuestionEnAttente_ == 2)
    QuestionEnAttente_ = 0;
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  // Changing a question or an abbreviation cancels an earlier "Terminé"; the user has to go
  // through its checks again before storing.
  désarme(lblConsigneTA);
  if (ModeTableau_ == 3) {
    // Names and abbreviations have the same row in their two lists, so the index chosen in either
    // one points at the right abbreviation. An index of -1 writes nothing.
    if (IndexChoisi_ >= 0 && IndexChoisi_ < lstRépTA.ListCount())
      lstRépTA.setList(IndexChoisi_, txtQTA.Text());
    EnCorrection_ = false;
    return;
  }
  if (EnCorrection_) {
    if (IndexChoisi_ >= 0 && IndexChoisi_ < lstQTA.ListCount())
      lstQTA.setList(IndexChoisi_, txtQTA.Text());
    EnCorrection_ = false;
    txtQTA.setText({});
    return;
  }
  lstQTA.AddItem(txtQTA.Text());
  // The new question has a row in lstQTA but none yet in the two other lists. The box is hidden
  // and the list disabled until a cell is clicked, so the three lists cannot drift further apart.
  QuestionEnAttente_ = 1;
  txtQTA.setText({});
  txtQTA.setVisible(false);
  lstQTA.setEnabled(false);
  lblCmdTerminéTA.setEnabled(true);
}

void EntrExer2::txtCases_Click(int index) {
  // Clicks count only once a type has been chosen. The test on the index keeps out boxes beyond
  // the current table: with 3 columns and 2 lines, cells 6 to 35 are ignored.
  if (!fraQRépTA.Visible() || fraTypeQTA.Visible() || index >= NbColonnes_ * NbLignes_)
    return;
  if (ModeTableau_ == 0) {
    if (QuestionEnAttente_ != 1)
      return;
    // The comparison is on cell numbers and not on texts, since two cells may hold the same words.
    // On a refusal the question keeps waiting and another cell can be clicked.
    for (int i = 0; i < lstNoTA.ListCount(); ++i)
      if (LitDimensionTA(lstNoTA.List(i)) == index)
        return dit(QString::fromUtf8("Cet élément a déjà été utilisé."), platform::vbCritical);
    // Text and number are added together and complete the row of the waiting question. If the
    // question is at row 2, its answer and its cell number are at row 2 as well.
    lstRépTA.AddItem(txtCases(index).Text());
    lstNoTA.AddItem(platform::numberText(index));
    QuestionEnAttente_ = 0;
    txtQTA.setVisible(true);
    txtQTA.setText({});
    txtQTA.SetFocus();
    lstQTA.setEnabled(true);
    désarme(lblConsigneTA);
    return;
  }
  if (ModeTableau_ == 4 || (ModeTableau_ == 2 && !ToutesCases_)) {
    // Disabling the cell both marks it and prevents a second choice: after a click on cell 4,
    // another one returns here and the number 4 is listed only once.
    if (!txtCases(index).Enabled())
      return;
    txtCases(index).setEnabled(false);
    lstNoTA.AddItem(QString::number(index));
    désarme(lblConsigneTA);
  }
}

// Loads the clicked row into the green box. For type 0 Enter will replace the question; for type 3
// the row is a name, and Enter will write its abbreviation beside it in lstRépTA.
void EntrExer2::lstQTA_MouseUp() {
  if (QuestionEnAttente_ == 2 || lstQTA.ListIndex() < 0)
    return;
  IndexChoisi_ = lstQTA.ListIndex();
  if (ModeTableau_ == 0)
    EnCorrection_ = true;
  txtQTA.setText(lstQTA.List(IndexChoisi_));
  txtQTA.setVisible(true);
  txtQTA.SetFocus();
}

void EntrExer2::lstQTA_DblClick() {
  // For type 3 the rows are the names of the table itself; removing one would break the pairing of
  // names and abbreviations.
  if (ModeTableau_ == 3)
    return;
  EnCorrection_ = false;
  const int i = lstQTA.ListIndex();
  if (i < 0)
    return;
  // Set before the removal so that the MouseUp which ends the double click does not load, as a
  // correction, the row that has moved into this place.
  QuestionEnAttente_ = 2;
  // The same row is taken out of the three lists to keep question, answer and cell number side by
  // side. A list too short to have that row is left alone.
  for (platform::ListBox* l : {&lstQTA, &lstRépTA, &lstNoTA})
    if (i < l->ListCount())
      l->RemoveItem(i);
  txtQTA.setText({});
  txtQTA.SetFocus();
  désarme(lblConsigneTA);
}

void EntrExer2::lstRépTA_Click() {
  // Only abbreviations can be corrected from this list. For type 0 it shows the content of the
  // answer cells, which is edited in the table.
  if (ModeTableau_ != 3 || lstRépTA.ListIndex() < 0)
    return;
  IndexChoisi_ = lstRépTA.ListIndex();
  txtQTA.setText(lstRépTA.List(IndexChoisi_));
  EnCorrection_ = true;
}

void EntrExer2::chkTtesCasesTA_Click() {
  // Ignores changes made while the box is hidden, in particular the one made by montreTypesTA
  // during a reset.
  if (!chkTtesCasesTA.Visible())
    return;
  désarme(lblConsigneTA);
  if (chkTtesCasesTA.Value() == platform::CheckBox::vbChecked) {
    ToutesCases_ = true;
    return;
  }
  consigneTA("Cliquez sur les cases dont l'élève devra réécrire le contenu.\n\nQuand votre choix sera fait, "
             "cliquez sur <Terminé>.\n\nPour corriger votre choix, cliquez sur <Vider le tableau>.\nPour corriger "
             "un élément, cliquez sur <Vider le tableau> et cochez <Toutes les cases>.\nPour corriger une mauvaise "
             "sélection, <Annulez Sélect.>");
  // The choice starts from an empty list, and ToutesCases_ at false is what makes txtCases_Click
  // accept cells for type 2.
  lstNoTA.Clear();
  ToutesCases_ = false;
  lblCmdAnnulerTA.setVisible(true);
}

void EntrExer2::chkRépExactesTA_Click() {
  if (!chkRépExactesTA.Visible())
    return;
  désarme(lblConsigneTA);
  for (platform::ListBox* l : {&lstQTA, &lstRépTA, &lstNoTA})
    l->Clear();
  txtQTA.setText({});
  // Unticked means that the teacher gives, for some names, a part that is enough in the pupil's
  // answer. The two lists and the green box are shown for that case only.
  const bool abréviations = chkRépExactesTA.Value() != platform::CheckBox::vbChecked;
  lstQTA.setVisible(abréviations);
  lstRépTA.setVisible(abréviations);
  txtQTA.setVisible(abréviations);
  if (!abréviations)
    return;
  // The columns come first, then the lines: with 3 columns and 2 lines, rows 0 to 2 are columns
  // and rows 3 and 4 are lines. One empty abbreviation is added per name, so both lists have the
  // same length from the start.
  for (const QString& nom : textesTA(txtColTA, NbColonnes_) + textesTA(txtLigTA, NbLignes_)) {
    lstQTA.AddItem(nom);
    lstRépTA.AddItem({});
  }
  // No name is chosen yet, so Enter in the green box changes nothing until a row is clicked.
  IndexChoisi_ = -1;
  consigneTA("\nCliquez l'élément que vous voulez abréger et écrivez cette abréviation dans la fenêtre verte.\n\n"
             "Quand vous aurez fini, cliquez sur <Terminé>.\n\nPour corriger une abréviation, cliquez dessus.");
}

void EntrExer2::lblCmdAnnulerTA_Click() {
  // The marks on the cells and the list of numbers describe the same choice, so they are cleared
  // together. A cell left disabled could not be chosen again.
  for (int k = 0; k < NbColonnes_ * NbLignes_; ++k)
    txtCases(k).setEnabled(true);
  lstNoTA.Clear();
  désarme(lblConsigneTA);
}

// Gathers what VérifieTerminéTA needs to judge the question part. It is called for "Terminé" and
// again just before storing, so both moments apply the same rule to the current state.
ChoixTA EntrExer2::choixTA() const {
  ChoixTA c;
  c.type = ModeTableau_;
  c.toutesCases = chkTtesCasesTA.Value() == platform::CheckBox::vbChecked;
  c.exactes = chkRépExactesTA.Value() == platform::CheckBox::vbChecked;
  c.questions = lstQTA.ListCount();
  c.réponses = lstRépTA.ListCount();
  c.choisies = lstNoTA.ListCount();
  // Abbreviations are passed on only when they apply; otherwise the field stays empty.
  if (ModeTableau_ == 3 && !c.exactes)
    c.abréviations = common::ÉlémentsDe(lstRépTA);
  return c;
}

// Checks the question part and asks for the instruction meant for the pupil. Nothing is stored
// here: that waits for a click on the yellow label, which stays without effect while
// PanneauValidé_ is false.
void EntrExer2::lblCmdTerminéTA_Click() {
  const TerminéTA t = VérifieTerminéTA(choixTA());
  if (!t.accepté())
    return dit(t.refus, platform::vbCritical);
  // Only these two types have text typed in the lists; the table itself was checked by "Tableau
  // OK".
  if (ModeTableau_ == 0 || ModeTableau_ == 3)
    for (const QString& texte : common::ÉlémentsDe(lstQTA) + common::ÉlémentsDe(lstRépTA))
      if (!texteAccepté(texte))
        return;
  const QString tête = t.tête.isEmpty() ? QString() : QStringLiteral("\n") + t.tête + QStringLiteral("\n");
  lblConsigneTA.setCaption(tête + QString::fromUtf8("Vous pouvez écrire, dans la fenêtre bleu clair, une consigne "
                                                    "pour le remplissage du tableau.\r\n\nSi tout vous convient, "
                                                    "cliquez sur cette fenêtre jaune.\r\nSinon, corrigez ou "
                                                    "annulez."));
  txtConsigneTA.setVisible(true);
  txtConsigneTA.ZOrder(0);
  txtConsigneTA.SetFocus();
  arme(lblConsigneTA);
}

void EntrExer2::lblConsigneTA_Click() {
  if (!PanneauValidé_)
    return;
  // Both returns on the instruction leave the label armed, so the user can complete the text and
  // click again without going back through "Terminé".
  if (txtConsigneTA.Text().isEmpty())
    return dit(QString::fromUtf8("Ecrivez une consigne, même minimale."), platform::vbExclamation);
  if (!texteAccepté(txtConsigneTA.Text()))
    return;
  // The table may have been edited since "Terminé": the yellow label never
  // stores a table that "Tableau OK" or "Terminé" would refuse.
  QString refus = RefusTableauTA(textesTA(txtColTA, NbColonnes_), textesTA(txtLigTA, NbLignes_),
                                 textesTA(txtCases, NbColonnes_ * NbLignes_));
  if (refus.isEmpty())
    refus = VérifieTerminéTA(choixTA()).refus;
  if (!refus.isEmpty()) {
    // After this refusal the table or the questions have to be put right and "Terminé" clicked
    // again.
    désarme(lblConsigneTA);
    return dit(refus, platform::vbExclamation);
  }
  // The line is filled with copies of the texts before any box is cleared. Names and cells are
  // stored for each type; the switch adds only what the chosen type needs, which is nothing for
  // type 1.
  LigneExercice16 l;
  l.colonnes = textesTA(txtColTA, NbColonnes_);
  l.rangées = textesTA(txtLigTA, NbLignes_);
  l.cellules = textesTA(txtCases, NbColonnes_ * NbLignes_);
  l.typeQuestion = ModeTableau_;
  const QStringList numéros = common::ÉlémentsDe(lstNoTA);
  switch (ModeTableau_) {
  case 0:
    // Pairs each question with the cell number of the same row. The value() call returns an empty
    // string for a missing row where a plain index would be out of bounds.
    for (int i = 0; i < lstQTA.ListCount(); ++i)
      l.questions << LigneExercice16::Question{lstQTA.List(i), int16_t(LitDimensionTA(numéros.value(i)))};
    break;
  case 2:
  case 4:
    // The flag says "whole table" and can be true only for type 2. For type 4 it is always false,
    // so the chosen cells are written; for example, rows "1" and "4" give the numbers 1 and 4.
    l.drapeau = ModeTableau_ == 2 && chkTtesCasesTA.Value() == platform::CheckBox::vbChecked;
    if (!l.drapeau)
      for (const QString& n : numéros)
        l.choisies << int16_t(LitDimensionTA(n));
    break;
  case 3:
    // Here the same flag means "to the letter". The abbreviations are stored only when it is
    // false, in the order of the names: columns, then lines.
    l.drapeau = chkRépExactesTA.Value() == platform::CheckBox::vbChecked;
    if (!l.drapeau)
      l.radicaux = common::ÉlémentsDe(lstRépTA);
    break;
  default: break;
  }
  l.consigne = txtConsigneTA.Text();
  // The panel is emptied only after this call, with the grid hidden and the types reset, so that
  // no text remains for the next exercise.
  stocke(fraTA, lblConsigneTA, l.écris());
  videGrilleTA(true);
  montreTypesTA();
  txtConsigneTA.setText({});
}

void EntrExer2::lblCmdAnnulerListTA_Click() {
  lblCommEx.setVisible(false);
  // For type 2, once chosen, this command undoes only the choice of cells and keeps the table. For
  // instance, four chosen cells become free again and their texts stay in place.
  if (ModeTableau_ == 2 && fraQRépTA.Visible() && !fraTypeQTA.Visible()) {
    for (int k = 0; k < 36; ++k)
      txtCases(k).setEnabled(true);
    lstNoTA.Clear();
    désarme(lblConsigneTA);
    return;
  }
  // In the other cases the texts and the question part are erased, but the size is kept and the
  // empty boxes stay visible. "Tableau OK" is enabled again because the new content has to be
  // checked.
  videGrilleTA(false);
  montreTypesTA();
  lblCmdTableauOkTA.setEnabled(true);
}

// Goes back to the choice of the size. It also ends the example: the boxes are unlocked by
// videGrilleTA and ExempleTableau_ goes back to false, so imaColLigTA_Click reads the size boxes
// again.
void EntrExer2::lblCmdRefaireTA_Click() {
  lblCommEx.setVisible(false);
  videGrilleTA(true);
  fraColLigTA.setVisible(true);
  ExempleTableau_ = false;
  // These commands act on an existing table, so they stay off until imaColLigTA_Click has built
  // one.
  for (platform::Control* c : std::initializer_list<platform::Control*>{
           &imaPolPlusTA, &imaPolMoinsTA, &lblCmdRefaireTA, &lblCmdTableauOkTA, &lblCmdAnnulerListTA})
    c->setEnabled(false);
  montreTypesTA();
  consigneTA("\nCommencez par créer le tableau : 6 sur 6 au maximum.\n\nAprès, on verra...");
}

void EntrExer2::lblCmdQuitterTA_Click() {
  if (MsgBox(QString::fromUtf8("Etes-vous sûr(e) de vouloir quitter < Création de Tableau >?\n\nSi vous cliquez "
                               "sur < OUI >, vous allez perdre les données de < Création de Tableau >."),
             platform::vbYesNo | platform::vbExclamation, QStringLiteral("ATTENTION")) != platform::vbYes)
    return;
  // The grid itself is only hidden with its panel; its boxes are emptied by prépareTA, through
  // lblCmdRefaireTA_Click, at the next opening.
  for (platform::Control* c : std::initializer_list<platform::Control*>{&fraTA, &lblCmdVoirEx, &lblExplicExer,
                                                                         &lblCmdAnnulerTA, &lblCommEx})
    c->setVisible(false);
  for (platform::ListBox* l : {&lstQTA, &lstRépTA, &lstNoTA})
    l->Clear();
  txtConsigneTA.setText({});
  désarme(lblConsigneTA);
}

// Shows a filled table that can be looked at but not used. It goes through imaColLigTA_Click like
// a real one, so the example is laid out by the same code.
void EntrExer2::exempleTA() {
  videGrilleTA(true);
  montreTypesTA();
  fraColLigTA.setVisible(false);
  // The counts and the flag must be set before the call below, which uses them in place of the
  // size boxes.
  NbColonnes_ = NbLignes_ = 3;
  ExempleTableau_ = true;
  imaColLigTA_Click();
  lblCmdRefaireTA.setEnabled(true);
  // Locking comes after the filling, and after videGrilleTA, which unlocks the boxes. It prevents
  // typing in the example until "Refaire le tableau" clears it.
  for (int i = 0; i < 3; ++i) {
    txtColTA(i).setLocked(true);
    txtLigTA(i).setLocked(true);
  }
  for (int k = 0; k < 9; ++k)
    txtCases(k).setLocked(true);
  // Hiding this frame also makes txtCases_Click return at once, so a click in the example chooses
  // no cell.
  fraQRépTA.setVisible(false);
  // Nothing of the example can be validated or cleared but by a new table.
  lblCmdTableauOkTA.setEnabled(false);
  lblCmdTerminéTA.setEnabled(false);
  lblCmdAnnulerListTA.setEnabled(false);
  lblCommEx.setCaption(QString::fromUtf8("\nCliquez sur <Refaire le tableau> pour écrire vos données."));
}

} // namespace revision
