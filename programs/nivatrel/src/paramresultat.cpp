/*
 * Runs the teacher's area as one form with three frames, the menu, the settings and the results,
 * and shows them in turn. The constructor lays out and wires the controls, then loading scales
 * them and adds the missing array elements. Opening the settings reads the class's choices into a
 * working copy, which the handlers and the checks modify; it reaches the shared état() only after
 * a confirmed save that worked. The results side reads pupils' and record files from the folder
 * shown in the directory list, while the reset acts on the class held in état().
 */
#include "paramresultat.h"

#include "etat.h"

#include "histoires/images.h"
#include "histoires/paramresultat.h"
#include "histoires/records.h"
#include "histoires/textes.h"
#include "items/histoires.h"

#include "common/textroutines.h"
#include "common/resultsfile.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/messagebox.h"
#include "platform/path.h"
#include "platform/process.h"

#include <cmath>

namespace nivatrel {

using platform::u;

namespace {

const QColor kBordeaux(128, 0, 0);
const QColor kGris(128, 128, 128);


// Rounds halves to the even neighbour in the default rounding mode: 20.5 gives 20 and 21.5 gives
// 22. Callers check the range first, so the narrowing to 16 bits loses nothing.
int16_t arrondi(double v) { return int16_t(std::nearbyint(v)); }

QString ouiNon(const platform::CheckBox& c) { return c.Value() == 1 ? QStringLiteral("oui") : QStringLiteral("non"); }

// The upper bound is included: 20, 100, 10 gives the nine entries 20, 30 and so on up to 100. The
// step must be positive, or the loop would not end.
void remplit(platform::ComboBox& c, int de, int à, int pas) {
  c.Clear();
  for (int v = de; v <= à; v += pas)
    c.AddItem(platform::numberText(v));
}

// The texts file lies in the suite's folder, not in the class's. The title list and the pupil's
// results both read it from here.
QString cheminTextes() { return platform::joinPath(platform::suiteFolder(), QString::fromUtf8(histoires::kFichierTextes)); }

} // namespace

ParamRésult::ParamRésult(platform::Label& lblTitre2)
    : platform::Form(QStringLiteral("ParamRésult")), lblTitre2_(lblTitre2) {
  // The layout comes before the wiring, so none of the handlers set in relie can run while the
  // controls receive their first values. The label passed in is kept by reference and must outlive
  // this form.
  dessine();
  relie();
}

// Positions here are design units, before any scaling. Form_Load adapts them to the screen, and
// fixed distances added after that are multiplied by RapportX or RapportY.
void ParamRésult::dessine() {
  setCaption(u("Paramètres et résultats"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setBackColor(QColor(0, 0, 64));
  const QString dossier = QStringLiteral(".");
  histoires::poseImage(RetParam, histoires::Cellule::Retour, dossier);
  RetParam.Move(120, 6600);

  fraChoix.Move(0, 100, 5655, 2670);
  fraChoix.setCaption(QStringLiteral(" "));
  fraChoix.setBackColor(kBordeaux);
  fraChoix.setForeColor(platform::vbYellow);
  platform::Label& l0 = lblChoix(0);
  l0.Move(720, 480, 4215, 615);
  l0.setBackColor(QColor(0, 192, 192));
  l0.setForeColor(QColor(0, 0, 128));
  l0.setAlignment(platform::vbCenter);
  platform::setFont(l0, "Arial", 20.25);
  fraChoix.setVisible(false);
  dessineRéglages();
  dessineRésultats();
}

void ParamRésult::dessineRéglages() {
  const QString dossier = QStringLiteral(".");
  fraParamTX.Move(0, 500, 8400, 6000);
  fraParamTX.setCaption(u("Paramètres pour <Nivatrel> (Clic sur ? pour info) "));
  fraParamTX.setBackColor(kBordeaux);
  fraParamTX.setForeColor(platform::vbWhite);
  platform::setFont(fraParamTX, "Arial", 14.25);
  chkParamPersoTx.Move(240, 480, 4200, 375);
  chkParamPersoTx.setCaption(u(" Vos paramètres personnels"));
  platform::setFont(chkParamPersoTx, "Arial", 11.25, true);
  // The four frames share one layout, stacked from 960 in steps of 780: 960, 1740, 2520 and 3300.
  // The loop leaves y at 4080, where the first of the check boxes below starts.
  const std::vector<std::tuple<platform::Frame*, platform::ComboBox*, const char*>> cadres{
      {&fraNCrédits, &cmbNCrédits, "Nombre de crédits-?"},
      {&fraTempsLecture, &cmbTLecture, "Temps de lecture (en s)-?   "},
      {&fraValMFaux, &cmbValMFaux, "Valeur d'une erreur-?"},
      {&fraEntre2M, &cmbEntre2M, "Durée entre 2 mots(en dix.de s)-?"}};
  double y = 960;
  for (const auto& [cadre, boîte, titre] : cadres) {
    cadre->Move(240, y, 4200, 700);
    cadre->setCaption(u(titre));
    cadre->setBackColor(kBordeaux);
    cadre->setForeColor(platform::vbWhite);
    platform::setFont(*cadre, "Arial", 9.75);
    boîte->Move(240, 300, 1200, 315);
    // The frames and check boxes start disabled. Opening the settings runs persoTx, which passes
    // them to activeRéglagesTx together with the box for personal settings.
    cadre->setEnabled(false);
    y += 780;
  }
  const std::vector<std::pair<platform::CheckBox*, const char*>> cases{
      {&chkTxEntier, "Le texte sera affiché avant la reconstruction"},
      {&chkPasMot, "Empêcher la fourniture des mots de 2 et 3 lettres"},
      {&chkPasMot2, "Empêcher la fourniture des mots de 4 et 5 lettres"}};
  for (const auto& [c, titre] : cases) {
    c->Move(240, y, 6000, 375);
    c->setCaption(u(titre));
    c->setEnabled(false);
    y += 420;
  }
  FraModeTrav.Move(4560, 960, 3120, 2700);
  FraModeTrav.setCaption(QStringLiteral("Modes de travail"));
  FraModeTrav.setBackColor(kBordeaux);
  FraModeTrav.setForeColor(platform::vbWhite);
  platform::setFont(FraModeTrav, "Arial", 9.75);
  // Only element 0 exists at this stage; Form_Load adds the two others below it. At scale 1 their
  // tops are 725 and 1090, so the last one ends at 1405, above the level list at 1560.
  optModeTrav(0).Move(120, 360, 2880, 315);
  cmbNiv.Move(120, 1560, 2880, 315);
  cmbTx.Move(120, 2040, 2880, 315);
  cmbNiv.setVisible(false);
  cmbTx.setVisible(false);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&chkParamPersoTx, &chkTxEntier, &chkPasMot,
                                                                       &chkPasMot2, &optModeTrav(0)}) {
    c->setBackColor(kGris);
    c->setForeColor(platform::vbYellow);
  }
  imaInfo.Move(7440, 480);
  imaRetParamTx.Move(6720, 5400);
  imaOkParamTx.Move(7440, 5400);
  histoires::poseImage(imaInfo, histoires::Cellule::Info, dossier);
  histoires::poseImage(imaRetParamTx, histoires::Cellule::Retour, dossier);
  histoires::poseImage(imaOkParamTx, histoires::Cellule::Ok, dossier);
  fraParamTX.setVisible(false);
}

void ParamRésult::dessineRésultats() {
  fraRésult.Move(0, 500, 7800, 6000);
  fraRésult.setBackColor(QColor(0, 128, 128));
  fraRésult.setForeColor(platform::vbYellow);
  platform::setFont(fraRésult, "Arial", 14.25);
  dirClasses.Move(120, 480, 2040, 1710);
  fileElv.Move(120, 2280, 2040, 2400);
  // This list stays hidden and serves to find the result files of a folder. The pupils are shown
  // in lstElv, which listeÉlèves fills from it and lays over the same place.
  fileElv.setPattern(QStringLiteral("*.res"));
  fileElv.setVisible(false);
  lstElv.setSorted(true);
  platform::setFont(lstElv, "Arial", 8.25);
  txtRésult.Move(2280, 480, 5400, 4335);
  txtRésult.setMultiLine(true);
  txtRésult.setScrollBars(platform::TextBox::vbVertical);
  txtRésult.setLocked(true);
  platform::setFont(txtRésult, "Courier New", 8.25);
  cmdRazRec.Move(120, 4800, 2040, 495);
  cmdRazRec.setCaption(u("Remise à zéro des records"));
  platform::setFont(cmdRazRec, "Arial", 8.25);
  imaRetRésult.Move(120, 5400);
  histoires::poseImage(imaRetRésult, histoires::Cellule::Retour, QStringLiteral("."));
  fraRésult.setVisible(false);
}

void ParamRésult::relie() {
  lblChoix.Click = [this](int i) {
    if (i == 0)
      ouvreRéglages();
    else
      ouvreRésultats();
  };
  lblChoix.MouseMove = [this](int i, int, int, double, double) { lblChoix(i).setBorderStyle(1); };
  // Moving over a label gives it a border, and moving over the frame around it clears both. The
  // loop reaches label 1, which exists once Form_Load has run.
  fraChoix.MouseMove = [this](int, int, double, double) {
    for (int i = 0; i <= 1; ++i)
      lblChoix(i).setBorderStyle(0);
  };
  RetParam.Click = [this] { Unload(); };
  RetParam.MouseMove = [this](int, int, double, double) { RetParam.setBorderStyle(1); };
  optModeTrav.Click = [this](int i) { choisitMode(i); };
  chkParamPersoTx.Click = [this] { persoTx(); };
  cmbNiv.Click = [this] { choisitNiveau(); };
  cmbTx.Click = [this] {
    TxChoisi = cmbTx.Text();
    // The rank counts from 1 while ListIndex counts from 0. It is the title's place within its
    // level; valide adds TextesAvant to get the number in the whole file.
    RangTxChoisi = int16_t(cmbTx.ListIndex() + 1);
  };
  imaOkParamTx.Click = [this] { imaOkParamTx_Click(); };
  // Leaving by this arrow saves nothing and does not undo the edits in choix. They disappear at
  // the next opening, which loads the class's choices again.
  imaRetParamTx.Click = [this] {
    fraParamTX.setVisible(false);
    fraChoix.setVisible(true);
  };
  histoires::relieInfosRéglagesTx(casesTx());
  dirClasses.Change = [this] { listeÉlèves(); };
  // Return shows the records of the highlighted folder without having to enter it, whereas a
  // change of folder rebuilds the pupil list.
  dirClasses.KeyDown = [this](int& k, int) {
    if (k == platform::vbKeyReturn)
      AfficheRecords();
  };
  lstElv.Click = [this] { résultatsÉlève(); };
  cmdRazRec.Click = [this] { cmdRazRec_Click(); };
  // The picture buttons get a border under the mouse; their frame takes it away.
  for (platform::Image* i : {&imaRetParamTx, &imaInfo, &imaOkParamTx, &imaRetRésult})
    i->MouseMove = [i](int, int, double, double) { i->setBorderStyle(1); };
  fraParamTX.MouseMove = [this](int, int, double, double) {
    for (platform::Image* i : {&imaRetParamTx, &imaInfo, &imaOkParamTx})
      i->setBorderStyle(0);
  };
  fraRésult.MouseMove = [this](int, int, double, double) { imaRetRésult.setBorderStyle(0); };
  imaRetRésult.Click = [this] {
    fraRésult.setVisible(false);
    fraChoix.setVisible(true);
  };
}

void ParamRésult::Form_Load() {
  // Scaling comes first, so the elements loaded next are placed from tops and heights already
  // adapted to the screen. Only the gaps of 200 and 50 still need RapportY.
  common::AdapteEcran(*this, 1, common::scaling::kSinglePrecision);
  lblChoix.Load(1);
  optModeTrav.Load(1);
  optModeTrav.Load(2);
  platform::Label& l0 = lblChoix(0);
  lblChoix(1).setTop(l0.Top() + l0.Height() + 200 * common::RapportY);
  for (int i = 1; i <= 2; ++i)
    optModeTrav(i).setTop(optModeTrav(0).Top() + i * (optModeTrav(0).Height() + 50 * common::RapportY));
  lblChoix(0).setCaption(u("Paramétrage"));
  lblChoix(1).setCaption(u("Résultats"));
  optModeTrav(0).setCaption(u("L'élève choisit son texte"));
  optModeTrav(1).setCaption(u("Niveau imposé"));
  optModeTrav(2).setCaption(u("Texte imposé"));
  for (int i = 0; i <= 2; ++i)
    optModeTrav(i).setVisible(true);
  lblChoix(1).setVisible(true);
}

void ParamRésult::Form_Activate() {
  platform::Label& l0 = lblChoix(0);
  // The frame is fitted around its labels with equal side margins. In design units this gives 2 *
  // 720 + 4215 = 5655 wide and 2 * 615 + 3 * 480 = 2670 high, the size set in dessine.
  fraChoix.setWidth(2 * l0.Left() + l0.Width());
  fraChoix.setHeight(2 * l0.Height() + 3 * l0.Top());
  fraChoix.setLeft((ScaleWidth() - fraChoix.Width()) / 2);
  fraChoix.setTop(100 * common::RapportY);
  // The form can be activated again while the settings or the results are open; the menu must then
  // stay hidden behind them.
  fraChoix.setVisible(!fraParamTX.Visible() && !fraRésult.Visible());
  RetParam.setTop(ScaleHeight() - 2 * RetParam.Height());
}

void ParamRésult::Form_MouseMove(int, int, double, double) { RetParam.setBorderStyle(0); }

// ---- settings ------------------------------------------------------------------

void ParamRésult::ouvreRéglages() {
  fraChoix.setVisible(false);
  fraParamTX.setTop(500 * common::RapportY);
  fraParamTX.setWidth(2 * imaOkParamTx.Width() + imaOkParamTx.Left());
  fraParamTX.setHeight(2 * imaOkParamTx.Height() + imaOkParamTx.Top());
  fraParamTX.setLeft((ScaleWidth() - fraParamTX.Width()) / 2);
  fraParamTX.setVisible(true);
  // The choices are read again at each opening, so the frame starts from what the class has stored
  // and not from an abandoned edit.
  choix = ChargeChoixProf(état().CheminClasse);
  remplit(cmbNCrédits, 20, 100, 10);
  for (platform::ComboBox* c : {&cmbTLecture, &cmbValMFaux, &cmbEntre2M})
    remplit(*c, 1, 10, 1);
  for (platform::ComboBox* c : {&cmbNCrédits, &cmbTLecture, &cmbValMFaux, &cmbEntre2M})
    c->setText(QString());
  for (platform::CheckBox* c : {&chkTxEntier, &chkPasMot, &chkPasMot2})
    c->setValue(0);
  // A copy of the loaded values is needed because persoTx and choisitMode write into choix. With
  // ParamPerso at 0, for example, persoTx clears the three flags there before the controls are
  // filled.
  const ChoixNvt lu = choix;
  chkParamPersoTx.setValue(lu.ParamPerso != 0 ? 1 : 0);
  persoTx();
  if (lu.ParamPerso != 0) {
    // A stored 0 leaves the box empty, since none of the lists offers it.
    const auto montre = [](platform::ComboBox& c, double v) {
      if (v != 0)
        c.setText(platform::numberText(v, 7));
    };
    montre(cmbNCrédits, lu.NCrédits);
    montre(cmbTLecture, lu.TLecture);
    montre(cmbValMFaux, lu.ValMFaux);
    montre(cmbEntre2M, lu.Entre2M);
    chkTxEntier.setValue(lu.TxEntier == 1 ? 1 : 0);
    chkPasMot.setValue(lu.PasMot == 1 ? 1 : 0);
    chkPasMot2.setValue(lu.PasMot2 == 1 ? 1 : 0);
  }
  // A stored mode outside 0 to 2 would index a missing option button, so it counts as 0, the
  // pupil's free choice.
  const int mode = lu.ModeTrav >= 0 && lu.ModeTrav <= 2 ? lu.ModeTrav : 0;
  optModeTrav(mode).setValue(true);
  // Called outright, so the lists are right whether or not setting the button raises its Click; a
  // second run gives the same result. It must come before the saved texts are shown, because it
  // empties the level list and hides the titles.
  choisitMode(mode);
  // Showing the saved level and title picks neither.
  if (mode >= 1)
    cmbNiv.setText(lu.NivImposé);
  if (mode == 2) {
    cmbTx.setVisible(true);
    cmbTx.setText(lu.TxImposé);
  }
}

// Entry n - 1 of the level list is level n, which choisitNiveau relies on. The titles stay hidden
// even in mode 2 until a level is picked, as they depend on it.
void ParamRésult::choisitMode(int mode) {
  choix.ModeTrav = int16_t(mode);
  cmbNiv.setVisible(mode != 0);
  if (mode != 0) {
    cmbNiv.Clear();
    for (int n = 1; n <= histoires::kNbNiveaux; ++n)
      cmbNiv.AddItem(histoires::légendeNiveau(n));
  }
  cmbTx.setVisible(false);
}

void ParamRésult::persoTx() {
  histoires::activeRéglagesTx(casesTx());
  // These flags must be cleared and not just ignored: for an imposed text, the game reads TxEntier
  // from the class's choices without looking at ParamPerso. Left at 1, it would still show the
  // whole text first.
  if (chkParamPersoTx.Value() != 1)
    choix.TxEntier = choix.PasMot = choix.PasMot2 = 0;
}

// Frames and combo boxes are listed in the same order, credits, reading time, error value, delay,
// so that a box and its frame hold the same place. Keep both lists in step when adding a setting.
histoires::CasesRéglagesTx ParamRésult::casesTx() {
  return {fraParamTX,   chkParamPersoTx, {&fraNCrédits, &fraTempsLecture, &fraValMFaux, &fraEntre2M},
          {&cmbNCrédits, &cmbTLecture, &cmbValMFaux, &cmbEntre2M}, {&chkTxEntier, &chkPasMot, &chkPasMot2},
          imaInfo};
}

void ParamRésult::choisitNiveau() {
  if (cmbNiv.ListIndex() < 0)
    return;
  NoNivChoisi = int16_t(cmbNiv.ListIndex() + 1);
  NivChoisi = cmbNiv.Text();
  // The titles are emptied before the mode is tested, so those of the level picked before do not
  // remain in the list.
  cmbTx.Clear();
  // Mode 1 needs the level alone, so the texts file is read only for an imposed text.
  if (choix.ModeTrav != 2)
    return;
  cmbTx.setVisible(true);
  try {
    const histoires::TextesDuNiveau niveau = histoires::litNiveau(cheminTextes(), NivChoisi);
    // Offset from a rank within the level to a number in the whole file. With 12 texts before the
    // level, its third title becomes text 15 in valide.
    TextesAvant = niveau.TextesAvant;
    for (const QString& titre : niveau.titres)
      cmbTx.AddItem(titre);
  } catch (const platform::FileError&) {
    platform::MsgBox(u("Le fichier de données est introuvable."), platform::vbExclamation);
  }
}

// Checks the settings from top to bottom and stops at the first refusal. Values that passed before
// it are already in choix, which does no harm to the running game: the caller neither saves nor
// copies choix to état() after a refusal.
Validation ParamRésult::valide() {
  Validation v;
  QStringList lignes;
  const auto refuse = [&v](const char* message, const char* titre = "") {
    v.refus = u(message);
    v.titreRefus = u(titre);
    return v;
  };
  if (chkParamPersoTx.Value() == 1) {
    choix.ParamPerso = 1;
    // The bounds are tested on the number read from the text, not on the list entries, so 55
    // passes although the list goes by tens.
    const double crédits = common::valeurEnTête(cmbNCrédits.Text());
    if (crédits < 20 || crédits > 100)
      return refuse("Le nombre de crédits n'est pas gérable.");
    choix.NCrédits = arrondi(crédits);
    lignes << u("1- Nombre de crédits : ") + cmbNCrédits.Text().trimmed();
    const double lecture = common::valeurEnTête(cmbTLecture.Text());
    if (lecture < 1 || lecture > 10)
      return refuse("Le temps de lecture n'est pas gérable.");
    // Reading time and delay keep their fraction, so 2.5 seconds stays 2.5, while credits and
    // error value are rounded to whole numbers.
    choix.TLecture = float(lecture);
    lignes << u("2- temps de lecture (en s) : ") + cmbTLecture.Text();
    const double erreur = common::valeurEnTête(cmbValMFaux.Text());
    if (erreur < 1 || erreur > 10)
      return refuse("La valeur d'une erreur n'est pas gérable.");
    choix.ValMFaux = arrondi(erreur);
    lignes << u("3- valeur d'une erreur (en crédits) : ") + cmbValMFaux.Text();
    const double entre = common::valeurEnTête(cmbEntre2M.Text());
    if (entre < 1 || entre > 10)
      return refuse("La durée entre 2 mots n'est pas gérable.");
    choix.Entre2M = float(entre);
    lignes << u("4- durée entre 2 mots (en dixièmes de s) : ") + cmbEntre2M.Text();
    // Only a box whose value is exactly 1 is stored as 1. ouiNon applies the same test, so the
    // summary says what will be saved.
    choix.TxEntier = int16_t(chkTxEntier.Value() == 1);
    choix.PasMot = int16_t(chkPasMot.Value() == 1);
    choix.PasMot2 = int16_t(chkPasMot2.Value() == 1);
    lignes << u("5- voir le texte avant la reconstruction : ") + ouiNon(chkTxEntier)
           << u("5- empêcher la fourniture des mots de 2 et 3 lettres : ") + ouiNon(chkPasMot)
           << u("5- empêcher la fourniture des mots de 4 et 5 lettres : ") + ouiNon(chkPasMot2);
  } else {
    // The numeric settings stay in choix as they were. The game skips them as long as ParamPerso
    // is not 1.
    choix.ParamPerso = 0;
    lignes << u("Les paramètres seront ceux prévus dans chaque texte.");
  }
  lignes << QString() << u("MODE DE TRAVAIL :");
  switch (choix.ModeTrav) {
  case 1:
  case 2:
    // Modes 1 and 2 both need a level, and mode 2 needs a title as well. The tests look at what
    // was picked in the lists, not at the saved texts merely displayed there.
    if (NivChoisi.isEmpty())
      return refuse("Aucun niveau n'a été choisi.", "ATTENTION");
    if (choix.ModeTrav == 2 && TxChoisi.isEmpty())
      return refuse("Aucun texte n'a été choisi.", "ATTENTION");
    choix.NoNivImposé = NoNivChoisi;
    choix.NivImposé = NivChoisi;
    if (choix.ModeTrav == 1) {
      lignes << u("Niveau imposé : ") + NivChoisi;
    } else {
      choix.NoTxImposé = int16_t(TextesAvant + RangTxChoisi);
      choix.TxImposé = TxChoisi;
      lignes << u("Texte imposé : ") + TxChoisi;
    }
    break;
  default:
    // With free choice, the level and title imposed earlier stay in choix; ModeTrav decides
    // whether they count.
    lignes << u("L'élève choisit son texte.");
    break;
  }
  lignes << QString() << u("Voulez-vous enregistrer ce choix?");
  v.acceptée = true;
  v.résumé = lignes.join(u'\n');
  return v;
}

// A refusal, a No or a failed save leaves the frame open with the entries in place and état()
// unchanged, so the teacher can correct them and try again.
void ParamRésult::imaOkParamTx_Click() {
  const Validation v = valide();
  if (!v.acceptée) {
    platform::MsgBox(v.refus, platform::vbExclamation, v.titreRefus);
    return;
  }
  if (platform::MsgBox(v.résumé, platform::vbQuestion + platform::vbYesNo, QStringLiteral("ENREGISTRER?")) !=
      platform::vbYes)
    return;
  if (!SauveParam(état().CheminClasse, choix)) {
    platform::MsgBox(u("Impossible d'enregistrer ces paramètres."));
    return;
  }
  // The assignment below replaces all of état().choix, so the record and its series are set aside
  // and put back. This form does not edit them, and the running program keeps the values it last
  // read or reset.
  const int16_t record = état().choix.RecordClasse;
  const QString série = état().choix.SérieRecord;
  état().choix = choix;
  état().choix.RecordClasse = record;
  état().choix.SérieRecord = série;
  platform::MsgBox(u("Paramètres enregistrés"), platform::vbInformation);
  fraParamTX.setVisible(false);
  fraChoix.setVisible(true);
  switch (choix.ModeTrav) {
  case 1: lblTitre2_.setCaption(u("Niveau imposé : ") + NivChoisi); break;
  case 2: lblTitre2_.setCaption(u("Texte imposé : ") + TxChoisi); break;
  default: lblTitre2_.setCaption(u("L'élève choisit son texte.")); break;
  }
}

// ---- results -------------------------------------------------------------------

void ParamRésult::ouvreRésultats() {
  fraChoix.setVisible(false);
  fraRésult.setTop(500 * common::RapportY);
  fraRésult.setWidth(txtRésult.Width() + txtRésult.Left() + 200 * common::RapportX);
  fraRésult.setHeight(2 * imaRetRésult.Height() + imaRetRésult.Top());
  fraRésult.setLeft((ScaleWidth() - fraRésult.Width()) / 2);
  // The text box is stretched down to the top of the arrow, so its height follows the arrow's
  // scaled position.
  txtRésult.setHeight(imaRetRésult.Top() - txtRésult.Top());
  fraRésult.setCaption(u("Résultats de <Nivatrel>"));
  fraRésult.setVisible(true);
  dirClasses.setPath(état().CheminClasse);
  // Called outright as well, so the list is rebuilt even if the path was already this one and no
  // Change occurs.
  listeÉlèves();
}

void ParamRésult::listeÉlèves() {
  fileElv.setPath(dirClasses.Path());
  // The refresh makes the hidden list read the folder again, so result files added since the last
  // visit appear.
  fileElv.Refresh();
  lstElv.Clear();
  for (int i = 0; i < fileElv.ListCount(); ++i)
    lstElv.AddItem(fileElv.List(i).chopped(4));
  // The visible list has no position of its own in the layout. It takes that of the hidden one,
  // which has already been scaled.
  lstElv.Move(fileElv.Left(), fileElv.Top(), fileElv.Width(), fileElv.Height());
}

void ParamRésult::résultatsÉlève() {
  if (lstElv.ListIndex() < 0)
    return;
  // Emptied first, so that after a message about a pupil without results or an unreadable file,
  // the previous pupil's text is not left beside the new name.
  txtRésult.setText(QString());
  ElèveChoisi = lstElv.Text();
  const QString label = QStringLiteral("<Reconstruction>");
  try {
    const QString fichier = platform::joinPath(dirClasses.Path(), ElèveChoisi + QStringLiteral(".res"));
    const QString item = common::ResultsFile(fichier, QString::fromLatin1(items::histoires::kCléReconstruction),
                                             items::histoires::nouveauNivatrel())
                             .find();
    // An empty item means the pupil's file has no entry for this exercise, which is reported as
    // not yet started. Otherwise its marks are set against the texts file to build the report.
    if (item.isEmpty()) {
      platform::MsgBox(ElèveChoisi + u(" n'a pas encore commencé ") + label);
      return;
    }
    txtRésult.setText(histoires::RésultatsÉlève(label, ElèveChoisi, items::histoires::marques(item), cheminTextes()));
  } catch (const platform::FileError&) {
    platform::MsgBox(u("Les résultats de ") + ElèveChoisi + u(" ne peuvent pas être lus."), platform::vbExclamation);
  }
}

void ParamRésult::AfficheRecords() {
  const int i = dirClasses.ListIndex();
  // A highlighted subfolder takes precedence; a negative index means none is, and the current
  // folder is used.
  const QString dossier = i < 0 ? dirClasses.Path() : dirClasses.List(i);
  try {
    txtRésult.setText(histoires::AffRecords(platform::joinPath(dossier, QString::fromUtf8(histoires::kFichierRecords))));
  } catch (const platform::FileError&) {
    platform::MsgBox(u("Aucun fichier de records n'est présent dans cette classe."));
  }
}

// The reset applies to the class open in the program, whatever folder the directory list shows.
// The question therefore names that class.
void ParamRésult::cmdRazRec_Click() {
  const Etat& e = état();
  if (platform::MsgBox(u("Etes-vous sûr(e) de vouloir remettre à zéro le record de la classe < ") + e.NomDeClasse +
                           u(" >?"),
                       platform::vbQuestion + platform::vbYesNo,
                       QStringLiteral("CONFIRMATION DE REMISE A ZERO")) != platform::vbYes)
    return;
  try {
    const ChoixNvt écrit = RemiseÀZéroRecord(e.CheminClasse);
    // Both record fields must follow the file at once: TotalPoints counts a pupil's points only
    // when their series equals this one. The other choices in état() are left alone.
    état().choix.RecordClasse = écrit.RecordClasse;
    état().choix.SérieRecord = écrit.SérieRecord;
  } catch (const platform::FileError&) {
    platform::MsgBox(u("Impossible d'enregistrer ces paramètres."));
    return;
  }
  platform::MsgBox(u("Le record de cette classe a été remis à zéro."), platform::vbInformation);
}

} // namespace nivatrel
