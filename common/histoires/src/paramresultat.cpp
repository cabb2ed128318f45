/*
 * Runs the teacher's screen, where ModeParam decides which of three frames opens: the settings of
 * one game, the settings of the other, or the results and records. Construction draws and wires
 * the controls, Form_Load adapts them to the screen, and Form_Activate opens the chosen view, in
 * that order. A settings view reads the class's choices into param, shows them, and on OK builds a
 * line of fields separated by slashes, which is written to the class folder after a confirmation.
 * The results view reads a pupil's progress or the class's records, and can delete the records
 * file.
 */
#include "histoires/paramresultat.h"

#include "histoires/images.h"
#include "histoires/records.h"
#include "histoires/textes.h"

#include "common/resultsfile.h"
#include "common/scaling.h"
#include "common/textroutines.h"
#include "items/histoires.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "platform/messagebox.h"
#include "platform/path.h"

#include <algorithm>

namespace histoires {

using platform::u;

namespace {

const QString kFl = QStringLiteral("\r\n");

QString ouiNon(const platform::CheckBox& c) { return c.Value() == 1 ? QStringLiteral("oui") : QStringLiteral("non"); }
// Gives the digit stored in the saved half, where ouiNon gives the word shown in the summary.
QString unZéro(const platform::CheckBox& c) { return c.Value() == 1 ? QStringLiteral("1") : QStringLiteral("0"); }

// The upper end is included when the step lands on it: 20, 100 and 10 give nine entries, from 20
// to 100.
void remplitListe(platform::ComboBox& c, int de, int à, int pas) {
  c.Clear();
  for (int v = de; v <= à; v += pas)
    c.AddItem(QString::number(v));
}

// Sizes the frame from its OK picture, leaving one picture's width to the right and one height
// below. It therefore has to run after Form_Load has adapted the controls. The top is the 500 used
// in dessine, multiplied by the vertical ratio.
void placeCadre(platform::Form& f, platform::Frame& cadre, const platform::Image& ok) {
  cadre.setTop(500 * common::RapportY);
  cadre.setWidth(ok.Left() + 2 * ok.Width());
  cadre.setHeight(ok.Top() + 2 * ok.Height());
  cadre.setLeft((f.ScaleWidth() - cadre.Width()) / 2);
  cadre.setVisible(true);
}

// Zero stands for "no personal value" and shows as an empty box. litCases does the reverse and
// stores an empty box as 0.
QString texteDeValeur(double v) { return v != 0 ? platform::numberText(v, 7) : QString(); }

// One box read for the saved half: its summary line, its field, or the
// warning of a value above the limit.
struct Case {
  // Refers to a control of the form, so a Case must not outlive it; the lists built by the save
  // methods last only for the call to litCases.
  const platform::ComboBox& boîte;
  double limite;
  const char* alerte;
  const char* ligne;
  // Words the summary shows in place of a number when the box is empty or reads as zero.
  const char* siVide;
};

// Reads the boxes in order and adds to both outputs as it goes. A refusal midway leaves them
// partly filled, so the caller must drop them when this returns false. With a speed of 7 and an
// empty duration, a half that came in as "1/" leaves as "1/7/0/".
bool litCases(const std::vector<Case>& cases, QStringList& résumé, QString& moitié) {
  for (const Case& c : cases) {
    const QString t = c.boîte.Text().trimmed();
    const double v = common::valeurEnTête(t);
    // The limit itself is accepted: with a limit of 100, 100 passes and 101 brings the warning and
    // stops the save.
    if (v > c.limite) {
      platform::MsgBox(u(c.alerte), platform::vbExclamation);
      return false;
    }
    // A zero and an empty box mean the same thing, that the text's own value applies, and both are
    // stored as 0.
    const bool vide = v == 0 || t.isEmpty();
    résumé.append(u(c.ligne) + (vide ? u(c.siVide) : t));
    moitié += (vide ? QStringLiteral("0") : t) + u'/';
  }
  return true;
}

// Only an explicit Yes lets the caller go on and write the file.
bool confirme(const QString& résumé) {
  return platform::MsgBox(résumé + u("\n\nVoulez-vous enregistrer ce choix?"), platform::vbQuestion + platform::vbYesNo,
                          QStringLiteral("ENREGISTRER?")) == platform::vbYes;
}

} // namespace

// Works on the bundle made by casesTx, not on the form. The four help texts are attached by
// position (credits, reading time, cost of an error, delay between words), so cadres must keep
// that order.
void relieInfosRéglagesTx(const CasesRéglagesTx& c) {
  const auto info = [](const char* texte) {
    // The handler keeps only a pointer to the text, which is enough because string literals last
    // as long as the program.
    return [texte] { platform::MsgBox(u(texte), platform::vbInformation); };
  };
  c.fraParamTX.Click =
      info("D'origine, chaque texte a ses propres paramètres.\n\nMais vous pouvez choisir vos propres paramètres "
           "qui s'appliqueront à TOUS les textes.\n\nSi vous laissez vides une ou plusieurs cases, ce seront les "
           "paramètres propres aux textes qui s'appliqueront.\n\nPour revenir aux paramètres d'origine, décochez la "
           "case <Vos paramètres personnels>.");
  c.cadres[0]->Click = info("Pour chaque texte, un nombre de crédits est prévu.\n\nMais vous pouvez changer ce "
                            "nombre.\n\nATTENTION : ce nouveau nombre sera affecté à TOUS les textes.");
  c.cadres[1]->Click = info("Chaque texte restera affiché quelques secondes.\n\nCe nombre de secondes est prévu "
                            "d'origine.\n\nMais vous pouvez le changer.");
  c.cadres[2]->Click = info("Chaque erreur enlève un certain nombre de crédits.\n\nCe nombre de crédits enlevé est "
                            "prévu d'origine.\n\nMais vous pouvez le changer.");
  c.cadres[3]->Click = info("Les mots s'affichent 1 par 1. Entre 2 mots, quelques dixièmes de secondes d'attente "
                            "sont prévus.\n\nCe nombre de dixièmes de secondes est prévu d'origine.\n\nMais vous "
                            "pouvez le changer.");
  c.imaInfo.Click =
      info("1- AFFICHAGE DU TEXTE : si vous cochez la case correspondante, le texte sera présenté entièrement à "
           "l'élève avant la reconstruction. Il aura tout son temps pour le lire. Cette option est conseillée pour "
           "les élèves en difficulté.\n\n2- FOURNITURE DES MOTS : vous pouvez empêcher l'élève de demander "
           "l'affichage des mots de 2 à 5 lettres, possibilité qu'il a par défaut.");
}

// Unticking the personal box empties the boxes and options as well as disabling them, so that no
// abandoned value stays on view. Ticking it only enables them and leaves their contents alone.
void activeRéglagesTx(const CasesRéglagesTx& c) {
  const bool coché = c.chkParamPersoTx.Value() == 1;
  if (!coché) {
    for (platform::ComboBox* b : c.boîtes)
      b->setText(QString());
    for (platform::CheckBox* o : c.options)
      o->setValue(0);
  }
  for (platform::Frame* f : c.cadres)
    f->setEnabled(coché);
  for (platform::CheckBox* o : c.options)
    o->setEnabled(coché);
}

// Points at this form's own controls. cadres and boîtes follow the same order, so index 2 is the
// value of an error in both.
CasesRéglagesTx ParamRésult::casesTx() {
  return {fraParamTX,   chkParamPersoTx, {&fraNCrédits, &fraTempsLecture, &fraValMFaux, &fraEntre2M},
          {&cmbNCrédits, &cmbTLecture, &cmbValMFaux, &cmbEntre2M}, {&chkTxEntier, &chkPasMot, &chkPasMot2},
          imaInfo};
}

// Lists the texts a pupil has finished under their level headings. A first pass over the texts
// file gathers the titles and the number of each level's first text; a second walks the pupil's
// marks, one character per text. If the levels start at texts 1 and 4, and texts 2 and 5 are
// finished, the list reads NIVEAU 1, title 2, NIVEAU 2, title 5.
QString RésultatsÉlève(const QString& label, const QString& nom, const QString& marques, const QString& fichierTextes) {
  QStringList titres;
  QList<qsizetype> débuts;
  platform::TextFile f(fichierTextes, platform::TextFile::Mode::Input);
  while (!f.eof()) {
    const QString ligne = f.readLine();
    if (ligne.startsWith(QString::fromUtf8(kMarqueTexte)))
      titres.append(ligne.mid(2));
    else if (ligne.startsWith(QString::fromUtf8(kMarqueNiveau))) {
      // Tested before the append, so kNbNiveaux levels are accepted and one more throws.
      // résultatsÉlève catches the error and reports that the results cannot be found.
      if (débuts.size() == kNbNiveaux)
        throw platform::FileError(platform::FileErrorKind::Access, fichierTextes, QStringLiteral("fifth level"));
      // Texts are numbered from 1 across the whole file: a level marker met after 12 titles starts
      // at text 13.
      débuts.append(titres.size() + 1);
    }
  }
  const QString tête = label + QStringLiteral("  -  Résultats de ") + nom + kFl + kFl;
  QString liste = QStringLiteral("Textes entièrement faits :") + kFl;
  bool fini = false;
  int niveau = 0;
  for (qsizetype k = 1; k <= marques.size(); ++k) {
    // The heading is written when k reaches the level's first text, whether or not a text of that
    // level is finished.
    if (niveau < débuts.size() && k == débuts[niveau]) {
      ++niveau;
      liste += kFl + QStringLiteral("NIVEAU ") + platform::numberText(niveau) + kFl;
    }
    if (marques.at(k - 1) == QChar(items::histoires::kTerminé)) {
      // value returns an empty title instead of reading out of range when there are more marks
      // than titles.
      liste += QStringLiteral("     ") + titres.value(k - 1) + kFl;
      fini = true;
    }
  }
  // Headings may have been gathered although no text is finished; liste is then dropped for a
  // single sentence.
  return tête + (fini ? liste : QStringLiteral("Aucun texte n'a été terminé."));
}

// Nothing is read from the class folder here: that waits for Form_Activate. The callback r may be
// empty.
ParamRésult::ParamRésult(int16_t modeParam, QString classe, QString programme, std::function<void()> r,
                         VueDuProgramme v)
    : Form(QStringLiteral("ParamRésult")), ModeParam(modeParam), dossierClasse(std::move(classe)),
      dossierProgramme(std::move(programme)), retour(std::move(r)), vue(std::move(v)) {
  dessine();
  relie();
}

// Lays everything out in design units, before any adaptation to the screen. The three frames end
// up hidden, and Form_Activate later shows the one that ModeParam asks for.
void ParamRésult::dessine() {
  setCaption(u("Paramètres et résultats"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setBackColor(QColor(0, 0, 64));
  poseImage(RetParam, Cellule::Retour, dossierProgramme);

  fraParamTX.Move(0, 500, 7200, 5200);
  fraParamTX.setCaption(u("Paramètres pour <Reconstruction> (Clic sur ? pour info) "));
  fraParamTX.setBackColor(QColor(128, 0, 0));
  fraParamTX.setForeColor(QColor(255, 255, 255));
  platform::setFont(fraParamTX, "Arial", 12, true);
  chkParamPersoTx.Move(240, 480, 4000, 375);
  chkParamPersoTx.setCaption(u(" Vos paramètres personnels"));
  const std::vector<std::tuple<platform::Frame*, platform::ComboBox*, const char*>> cadresTx{
      {&fraNCrédits, &cmbNCrédits, "Nombre de crédits   ?"},
      {&fraTempsLecture, &cmbTLecture, "Temps de lecture (en s)      ?   "},
      {&fraValMFaux, &cmbValMFaux, "Valeur d'une erreur    ?"},
      {&fraEntre2M, &cmbEntre2M, "Durée entre 2 mots(en dix.de s)  ?"}};
  // y runs on through both loops. Four frames at 780 apart take it from 960 to 4080, where the
  // first option goes, and the other two follow at 4500 and 4920. Adding a frame therefore pushes
  // the options down.
  double y = 960;
  for (const auto& [cadre, boîte, titre] : cadresTx) {
    cadre->Move(240, y, 4200, 700);
    cadre->setCaption(u(titre));
    cadre->setBackColor(QColor(128, 0, 0));
    cadre->setForeColor(QColor(255, 255, 255));
    platform::setFont(*cadre, "Arial", 9.75);
    boîte->Move(240, 300, 1200, 315);
    // Disabled until activeRéglagesTx finds the personal box ticked.
    cadre->setEnabled(false);
    y += 780;
  }
  const std::vector<std::pair<platform::CheckBox*, const char*>> optionsTx{
      {&chkTxEntier, "Le texte sera affiché avant la reconstruction"},
      {&chkPasMot, "Empêcher la fourniture des mots de 2 et 3 lettres"},
      {&chkPasMot2, "Empêcher la fourniture des mots de 4 et 5 lettres"}};
  for (const auto& [option, titre] : optionsTx) {
    option->Move(240, y, 6600, 375);
    option->setCaption(u(titre));
    option->setEnabled(false);
    y += 420;
  }
  // Only positions are given for the pictures; poseImage sees to their size when the sheet cannot
  // be read.
  imaInfo.Move(6000, 600);
  imaOkParamTx.Move(6000, 4300);
  imaRetParamTx.Move(5400, 4300);
  poseImage(imaInfo, Cellule::Info, dossierProgramme);
  poseImage(imaOkParamTx, Cellule::Ok, dossierProgramme);
  poseImage(imaRetParamTx, Cellule::Retour, dossierProgramme);
  fraParamTX.setVisible(false);

  fraParamTrav.Move(0, 500, 7200, 3600);
  fraParamTrav.setCaption(u("Paramètres pour <Zovurazer> (Clic sur ? pour info) "));
  fraParamTrav.setBackColor(QColor(64, 0, 64));
  fraParamTrav.setForeColor(QColor(255, 255, 255));
  platform::setFont(fraParamTrav, "Arial", 12, true);
  chkParamPersoTrav.Move(240, 480, 4000, 375);
  chkParamPersoTrav.setCaption(u("Vos paramètres personnels"));
  fraRalentisseur.Move(240, 960, 4200, 700);
  fraRalentisseur.setCaption(u("Vitesse de la zovurazer     ?"));
  fraDurée.Move(240, 1740, 4200, 700);
  fraDurée.setCaption(u("Durée du jeu (en s)     ?"));
  for (platform::Frame* cadre : {&fraRalentisseur, &fraDurée}) {
    cadre->setBackColor(QColor(64, 0, 64));
    cadre->setForeColor(QColor(255, 255, 255));
    platform::setFont(*cadre, "Arial", 9.75);
  }
  cmbRalentisseur.Move(240, 300, 1200, 315);
  cmbDurée.Move(240, 300, 1200, 315);
  chkAffMotsTrav.Move(240, 2520, 6000, 375);
  chkAffMotsTrav.setCaption(u("Les mots à trouver seront effacés d'emblée"));
  chkTxEntierTrav.Move(240, 2940, 6000, 375);
  chkTxEntierTrav.setCaption(u("Le texte sera affiché avant la zovurazer"));
  imaInfoTrav.Move(6000, 600);
  imaOkParamTrav.Move(6000, 2900);
  imaRetParamTrav.Move(5400, 2900);
  poseImage(imaInfoTrav, Cellule::Info, dossierProgramme);
  poseImage(imaOkParamTrav, Cellule::Ok, dossierProgramme);
  poseImage(imaRetParamTrav, Cellule::Retour, dossierProgramme);
  fraParamTrav.setVisible(false);

  fraRésult.Move(0, 500, 8800, 6000);
  fraRésult.setBackColor(QColor(0, 128, 128));
  fraRésult.setForeColor(QColor(255, 255, 0));
  platform::setFont(fraRésult, "Arial", 14.25);
  dirClasses.Move(240, 480, 2640, 2400);
  fileElv.Move(240, 3000, 2640, 2000);
  // résultatsÉlève counts on this pattern: it cuts the four characters of the extension to get the
  // pupil's name.
  fileElv.setPattern(QStringLiteral("*.res"));
  txtRésult.setMultiLine(true);
  txtRésult.setScrollBars(platform::TextBox::vbVertical);
  txtRésult.setLocked(true);
  txtRésult.Move(3000, 480, 5600, 4800);
  platform::setFont(txtRésult, "Courier New", 8.25);
  // Stands where the pupils' list stands. In the records view the list is hidden and the button
  // takes its place; when both are shown, ouvreRésultats shortens the list and moves the button
  // below it.
  cmdRazRec.Move(240, 3000, 2640, 495);
  cmdRazRec.setCaption(u("Remise à zéro des records"));
  cmdRazRec.setVisible(false);
  imaRetRésult.Move(240, 5200);
  poseImage(imaRetRésult, Cellule::Retour, dossierProgramme);
  fraRésult.setVisible(false);
}

void ParamRésult::relie() {
  // Closes the form without running retour, unlike the return pictures inside the frames, which go
  // through retourne.
  RetParam.Click = [this] { Unload(); };
  imaRetParamTx.Click = [this] { retourne(fraParamTX); };
  imaRetParamTrav.Click = [this] { retourne(fraParamTrav); };
  imaRetRésult.Click = [this] { retourne(fraRésult); };
  chkParamPersoTx.Click = [this] { persoTx(); };
  chkParamPersoTrav.Click = [this] { persoTrav(); };
  imaOkParamTx.Click = [this] { sauveRéglagesTx(); };
  imaOkParamTrav.Click = [this] { sauveRéglagesTrav(); };
  dirClasses.Change = [this] {
    // In the records view the file list is hidden, so moving between folders leaves it alone.
    // Records are shown there on the Enter key instead.
    if (TypeRésult != 3) {
      fileElv.setPath(dirClasses.Path());
      fileElv.Refresh();
    }
  };
  dirClasses.KeyDown = [this](int& k, int) {
    if (k == platform::vbKeyReturn)
      AffRecords();
  };
  fileElv.Click = [this] { résultatsÉlève(); };
  cmdRazRec.Click = [this] { razRecords(); };
  relieInfosRéglagesTx(casesTx());
  // A local object, so each handler below captures its own copy; a reference would dangle once
  // relie has returned.
  const auto info = [](const char* texte) { platform::MsgBox(u(texte), platform::vbInformation); };
  fraRalentisseur.Click = [info] {
    info("Vous pouvez définir la vitesse de la zovurazer des mots.\n\n1 est la vitesse la plus lente, 10 la plus "
         "rapide.\n\nATTENTION : cette nouvelle vitesse sera affectée à TOUS les textes.");
  };
  fraDurée.Click = [info] {
    info("La durée d'un jeu peut varier de 20 à 100 secondes.\n\nPour chaque texte, une durée est prévue, mais "
         "vous pouvez la changer.");
  };
  imaInfoTrav.Click = [info] {
    info("1- LES MOTS A TROUVER SERONT EFFACES D'EMBLEE\n Par défaut, tous les mots du texte sont affichés avant "
         "la zovurazer.\n Mais vous pouvez faire en sorte qu'ils ne s'affichent pas. Cela complique le jeu, mais "
         "lui donne un intérêt supplémentaire.\n\n2- LE TEXTE SERA AFFICHE AVANT LA DIVOVAVEV.\n Par défaut, le "
         "texte n'est fourni qu'une fois au début du jeu.\n Mais vous pouvez décider de le faire afficher une fois "
         "de plus, tout au début.\n Cette option est conseillée pour les élèves en difficulté.");
  };
}

// Has to come before Form_Activate, which computes the frames from the adapted sizes of their
// contents.
void ParamRésult::Form_Load() { common::AdapteEcran(*this, vue.policesÀLÉchelle, vue.échelle); }

void ParamRésult::Form_Activate() {
  // Leaves a gap of one picture height between the return picture and the bottom edge.
  RetParam.Move(0, ScaleHeight() - 2 * RetParam.Height());
  switch (ModeParam) {
  case kVueRéglagesTx: ouvreRéglagesTx(); break;
  case kVueRéglagesTrav: ouvreRéglagesTrav(); break;
  // These three views open the same frame; ouvreRésultats tests ModeParam again to tell them
  // apart.
  case kVueRésultatsTx:
  case kVueRésultatsTrav:
  case kVueRecords: ouvreRésultats(); break;
  default: break;
  }
}

// The form is unloaded before the callback runs, so whatever retour opens comes after this screen
// has gone. As retour is a member, the object itself must survive Unload.
void ParamRésult::retourne(platform::Frame& cadre) {
  cadre.setVisible(false);
  Unload();
  if (retour)
    retour();
}

// ---- settings ------------------------------------------------------------------

void ParamRésult::ouvreRéglagesTx() {
  placeCadre(*this, fraParamTX, imaOkParamTx);
  remplitListe(cmbNCrédits, 20, 100, 10);
  for (platform::ComboBox* c : {&cmbTLecture, &cmbValMFaux, &cmbEntre2M})
    remplitListe(*c, 1, 10, 1);
  // Starts from blank settings, so that a value left by an earlier activation is not taken for one
  // of the class's choices.
  param = {};
  // With zero here, the delay box stays empty unless the class's choices supply a value.
  param.Entre2Mots = 0;
  ChargeChoixProf(dossierClasse, param);
  for (platform::ComboBox* c : {&cmbNCrédits, &cmbTLecture, &cmbValMFaux, &cmbEntre2M})
    c->setText(QString());
  for (platform::CheckBox* c : {&chkTxEntier, &chkPasMot, &chkPasMot2})
    c->setValue(0);
  // The boxes are filled from this copy, because persoTx zeroes three options in param when the
  // personal box is unticked.
  const Paramètres lu = param;
  // The tick and persoTx come before the values: the boxes have to be enabled or emptied first,
  // and emptying them afterwards would wipe what was just shown.
  chkParamPersoTx.setValue(lu.PersoTx != 0 ? 1 : 0);
  persoTx();
  // Without personal settings the emptied and disabled boxes are the display wanted, whatever
  // values were read.
  if (lu.PersoTx == 0)
    return;
  cmbNCrédits.setText(texteDeValeur(lu.CréditsTx));
  cmbTLecture.setText(texteDeValeur(lu.TempsLecture));
  cmbValMFaux.setText(texteDeValeur(lu.ValErreur));
  cmbEntre2M.setText(texteDeValeur(lu.Entre2Mots));
  chkTxEntier.setValue(lu.TexteAvantTx == 1 ? 1 : 0);
  chkPasMot.setValue(lu.PasMots23 == 1 ? 1 : 0);
  chkPasMot2.setValue(lu.PasMots45 == 1 ? 1 : 0);
}

void ParamRésult::ouvreRéglagesTrav() {
  placeCadre(*this, fraParamTrav, imaOkParamTrav);
  remplitListe(cmbRalentisseur, 1, 10, 1);
  remplitListe(cmbDurée, 20, 100, 10);
  param = {};
  ChargeChoixProf(dossierClasse, param);
  // Copied for the same reason as in ouvreRéglagesTx: persoTrav zeroes EffaceTrav and
  // TexteAvantTrav in param when its box is unticked.
  const Paramètres lu = param;
  cmbRalentisseur.setText(QString());
  cmbDurée.setText(QString());
  chkAffMotsTrav.setValue(0);
  chkTxEntierTrav.setValue(0);
  chkParamPersoTrav.setValue(lu.PersoTrav != 0 ? 1 : 0);
  persoTrav();
  if (lu.PersoTrav == 0)
    return;
  cmbDurée.setText(texteDeValeur(lu.DuréeTrav));
  cmbRalentisseur.setText(texteDeValeur(lu.VitesseTrav));
  chkTxEntierTrav.setValue(lu.TexteAvantTrav == 1 ? 1 : 0);
  chkAffMotsTrav.setValue(lu.EffaceTrav == 1 ? 1 : 0);
}

// Brings the controls into line with the tick, then clears the matching options in param, so that
// the settings in memory agree with the emptied check boxes.
void ParamRésult::persoTx() {
  activeRéglagesTx(casesTx());
  if (chkParamPersoTx.Value() != 1)
    param.TexteAvantTx = param.PasMots23 = param.PasMots45 = 0;
}

// Does for the second game what activeRéglagesTx and persoTx do together for the first, as both
// the controls and param have to follow the tick.
void ParamRésult::persoTrav() {
  const bool coché = chkParamPersoTrav.Value() == 1;
  if (!coché) {
    cmbRalentisseur.setText(QString());
    cmbDurée.setText(QString());
    chkAffMotsTrav.setValue(0);
    chkTxEntierTrav.setValue(0);
    param.EffaceTrav = param.TexteAvantTrav = 0;
  }
  // The list type is spelled out because frames and check boxes are different types: bare braces
  // could not deduce a common one.
  for (platform::Control* c :
       std::initializer_list<platform::Control*>{&fraRalentisseur, &fraDurée, &chkAffMotsTrav, &chkTxEntierTrav})
    c->setEnabled(coché);
}

// Builds five fields, each closed by a slash: personal flag, speed, duration, words erased, text
// shown first. A speed of 7, no duration and only the last option ticked give "1/7/0/0/1/". The
// order of the calls sets the order of the fields, so boxes cannot be swapped here without
// changing the file's meaning.
void ParamRésult::sauveRéglagesTrav() {
  QStringList résumé;
  QString moitié;
  if (chkParamPersoTrav.Value() == 1) {
    moitié = QStringLiteral("1/");
    // A value above its limit ends the save with nothing written, and the frame stays open for a
    // correction.
    if (!litCases({{cmbRalentisseur, 10, "La vitesse la plus rapide est 10.", "1- Vitesse de zovurazer : ",
                    "celle du texte"},
                   {cmbDurée, 100, "La durée d'un jeu ne doit pas dépasser 100 secondes.",
                    "2- durée du jeu (en s) : ", "durée prévue pour le texte"}},
                  résumé, moitié))
      return;
    résumé.append(u("3- effacement d'emblée des mots à trouver : ") + ouiNon(chkAffMotsTrav));
    résumé.append(u("4- voir le texte avant la zovurazer : ") + ouiNon(chkTxEntierTrav));
    moitié += unZéro(chkAffMotsTrav) + u'/' + unZéro(chkTxEntierTrav) + u'/';
  } else {
    résumé.append(u("Les paramètres seront ceux prévus dans chaque texte."));
    // Keeps the same five fields, so the layout does not change when the personal settings are
    // given up.
    moitié = QStringLiteral("0/0/0/0/0/");
  }
  if (!confirme(résumé.join(u'\n')))
    return;
  try {
    écritMoitiéTraversée(dossierClasse, moitié);
  } catch (const platform::FileError&) {
    // The frame stays open with its values after a failed write, so the teacher can try again.
    platform::MsgBox(u("Les paramètres n'ont pas pu être enregistrés."), platform::vbExclamation);
    return;
  }
  platform::MsgBox(u("Paramètres enregistrés"), platform::vbInformation);
  // Only the frame is hidden after a save. The form stays loaded and retour is not run; RetParam
  // remains as the way out.
  fraParamTrav.setVisible(false);
}

// Works like sauveRéglagesTrav with eight fields: flag, credits, reading time, error value, delay,
// text shown first, and the two word options. With 50 credits, a delay of 3 and only the words of
// 2 and 3 letters withheld, the half is "1/50/0/0/3/0/1/0/".
void ParamRésult::sauveRéglagesTx() {
  QStringList résumé;
  QString moitié;
  if (chkParamPersoTx.Value() == 1) {
    moitié = QStringLiteral("1/");
    if (!litCases({{cmbNCrédits, 100, "Le nombre de crédits ne doit pas dépasser 100.", "1- Nombre de crédits : ",
                    "ceux du texte"},
                   {cmbTLecture, 10, "Le temps de lecture ne doit pas dépasser 10 secondes.",
                    "2- temps de lecture (en s) : ", "temps prévu pour le texte"},
                   {cmbValMFaux, 10, "La valeur d'une erreur ne doit pas dépasser 10 crédits.",
                    "3- valeur d'une erreur (en crédits) : ", "valeur prévue pour le texte"},
                   {cmbEntre2M, 10, "La durée entre 2 mots ne doit pas dépasser 1 seconde.",
                    "4- durée entre 2 mots (en dixièmes de s) : ", "valeur prévue pour le texte"}},
                  résumé, moitié))
      return;
    résumé.append(u("5- voir le texte avant la reconstruction : ") + ouiNon(chkTxEntier));
    résumé.append(u("5- empêcher la fourniture des mots de 2 et 3 lettres : ") + ouiNon(chkPasMot));
    résumé.append(u("5- empêcher la fourniture des mots de 4 et 5 lettres : ") + ouiNon(chkPasMot2));
    moitié += unZéro(chkTxEntier) + u'/' + unZéro(chkPasMot) + u'/' + unZéro(chkPasMot2) + u'/';
    param.PasMots23 = int16_t(chkPasMot.Value() == 1);
    param.PasMots45 = int16_t(chkPasMot2.Value() == 1);
  } else {
    résumé.append(u("Les paramètres seront ceux prévus dans chaque texte."));
    moitié = QString::fromUtf8(kMoitiéTxParDéfaut);
  }
  if (!confirme(résumé.join(u'\n')))
    return;
  try {
    écritMoitiéReconstruction(dossierClasse, moitié);
  } catch (const platform::FileError&) {
    platform::MsgBox(u("Les paramètres n'ont pas pu être enregistrés."), platform::vbExclamation);
    return;
  }
  platform::MsgBox(u("Paramètres enregistrés"), platform::vbInformation);
  fraParamTX.setVisible(false);
}

// ---- results and records -------------------------------------------------------

void ParamRésult::ouvreRésultats() {
  fraRésult.setTop(500 * common::RapportY);
  // Fits the frame around its contents, with 200 to the right of the text box and one picture
  // height under the return picture.
  fraRésult.setWidth(txtRésult.Left() + txtRésult.Width() + 200);
  fraRésult.setHeight(imaRetRésult.Top() + 2 * imaRetRésult.Height());
  fraRésult.setLeft((ScaleWidth() - fraRésult.Width()) / 2);
  // Stretches the text box down to the top of the return picture.
  txtRésult.setHeight(imaRetRésult.Top() - txtRésult.Top());
  fraRésult.setVisible(true);
  if (ModeParam == kVueRésultatsTx) {
    fraRésult.setCaption(u("Résultats de <Reconstruction>"));
    TypeRésult = 1;
  } else if (ModeParam == kVueRésultatsTrav) {
    fraRésult.setCaption(u("Résultats de <Zovurazer>"));
    TypeRésult = 2;
  } else {
    fraRésult.setCaption(u("Records de <Reconstruction> et de <Zovurazer> (Choisissez la classe + ENTREE)"));
    // Set before the folder is changed, because the Change handler of dirClasses reads it.
    TypeRésult = 3;
    cmdRazRec.setVisible(true);
    fileElv.setVisible(false);
    // Records start from the program's folder, where the teacher picks a class; the two result
    // views go straight to dossierClasse.
    dirClasses.setPath(dossierProgramme);
    return;
  }
  cmdRazRec.setVisible(vue.razAvecLesRésultats);
  if (vue.razAvecLesRésultats) {
    // Beside the pupils' list the reset stands under it, above the return
    // picture: the list gives up the room.
    const double écart = 120 * common::RapportY;
    // The space between the top of the list and the return picture is split into list, gap, button
    // and gap. At a ratio of 1, with the list at 3000, the picture at 5200 and a button 495 high,
    // the list gets 5200 - 3000 - 495 - 240 = 1465, and the button goes to 4585.
    fileElv.setHeight(imaRetRésult.Top() - fileElv.Top() - cmdRazRec.Height() - 2 * écart);
    cmdRazRec.setTop(fileElv.Top() + fileElv.Height() + écart);
  }
  dirClasses.setPath(dossierClasse);
  fileElv.setPath(dirClasses.Path());
  fileElv.Refresh();
}

// A highlighted folder counts even if it has not been opened; the current path serves only when
// nothing is highlighted.
QString ParamRésult::dossierChoisi() const {
  const int i = dirClasses.ListIndex();
  return i == -1 ? dirClasses.Path() : dirClasses.List(i);
}

void ParamRésult::résultatsÉlève() {
  // Emptied first, the box never shows the previous pupil's list beside
  // the next one's message.
  if (vue.videAvantLÉlève)
    txtRésult.setText(QString());
  const QString fichier = fileElv.FileName();
  // Four characters or fewer leave no name in front of the extension, which also covers an empty
  // selection. "eleve.res" gives "eleve".
  if (fichier.size() <= 4)
    return;
  const QString nom = fichier.left(fichier.size() - 4);
  const QString label = TypeRésult == 1 ? QStringLiteral("<Reconstruction>") : QStringLiteral("<Zovurazer>");
  const QString clé = TypeRésult == 1 ? QString::fromLatin1(items::histoires::kCléReconstruction)
                                      : QString::fromLatin1(items::histoires::kCléTraversée);
  try {
    const QString item =
        common::ResultsFile(platform::joinPath(fileElv.Path(), fichier), clé, items::histoires::nouveau()).find();
    // An empty item is taken as a game not yet begun, which gets its own message and leaves the
    // catch below for file errors.
    if (item.isEmpty()) {
      platform::MsgBox(nom + u(" n'a pas encore commencé ") + label);
      return;
    }
    // RésultatsÉlève reads the texts file inside the same try, so trouble with either that file or
    // the pupil's leads to one message.
    txtRésult.setText(RésultatsÉlève(label, nom, items::histoires::marques(item),
                                     platform::joinPath(dossierProgramme, QString::fromUtf8(kFichierTextes))));
  } catch (const platform::FileError&) {
    platform::MsgBox(u("Impossible de trouver les résultats demandés"), platform::vbExclamation);
  }
}

void ParamRésult::AffRecords() {
  try {
    // The qualification is needed: the bare name would find this method instead of the function of
    // the namespace.
    txtRésult.setText(histoires::AffRecords(platform::joinPath(dossierChoisi(), QString::fromUtf8(kFichierRecords))));
  } catch (const platform::FileError&) {
    platform::MsgBox(u("Aucun fichier de records n'est présent dans cette classe."));
  }
}

// The class is the last part of its folder's path.
static QString nomDuDossier(QString dossier) {
  // Trailing separators go first, otherwise the last part of the path would come out empty.
  while (dossier.endsWith(u'\\') || dossier.endsWith(u'/'))
    dossier.chop(1);
  // lastIndexOf gives -1 for a separator that is absent, so max keeps the later of the two kinds,
  // and a bare name is read from -1 + 1 = 0. "classes/cp/" gives "cp".
  return dossier.mid(std::max(dossier.lastIndexOf(u'\\'), dossier.lastIndexOf(u'/')) + 1);
}

// Asks first, then deletes the records file of the chosen folder. The caller may supply the
// question, which receives the class's name alone; the default question shows the full path of the
// file.
void ParamRésult::razRecords() {
  const QString fichier = platform::joinPath(dossierChoisi(), QString::fromUtf8(kFichierRecords));
  const QString question =
      vue.questionRaz.isEmpty()
          ? u("Etes-vous sûr(e) de vouloir remettre à zéro les records de la classe\n\n") + fichier +
                QStringLiteral(" ?")
          : vue.questionRaz.arg(nomDuDossier(dossierChoisi()));
  if (platform::MsgBox(question, platform::vbQuestion + platform::vbYesNo,
                       QStringLiteral("CONFIRMATION DE REMISE A ZERO")) != platform::vbYes)
    return;
  try {
    // Thrown and caught on the spot, so that a missing file takes the same way out as a failed
    // lock or removal, and no success is announced.
    if (!platform::fileExists(fichier))
      throw platform::FileError(platform::FileErrorKind::NotFound, fichier);
    // Taken before the removal and held until the end of the try block.
    platform::FileLock verrou(fichier, false, 2000);
    platform::removeFile(fichier);
  } catch (const platform::FileError&) {
    platform::MsgBox(u("Aucun fichier de records n'existe dans ce répertoire."), platform::vbExclamation);
    return;
  }
  // Clears the box so that the deleted records do not stay on view.
  txtRésult.setText(QString());
  platform::MsgBox(vue.confirmationRaz.isEmpty() ? u("Les records de cette classe ont été remis à zéro.")
                                                 : vue.confirmationRaz,
                   platform::vbInformation);
}

} // namespace histoires
