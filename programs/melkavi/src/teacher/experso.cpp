/*
 * Lets a pupil pick one of the class's exercises, loads it and starts its games, with progress
 * held in a string of letters. The constructor draws the form and wires its events; Form_Load then
 * fills the list and reads the progress. lstChoixEx_Click turns the chosen exercise's letter into
 * a starting game, then calls ChargeExPerso, InitJeux and LanceJeu in that order. The words go
 * into the shared état(), not into the form. Letters change in memory only, until SauveRésultPerso
 * writes the string.
 */
#include "experso.h"

#include "images.h"

#include "shell/etat.h"

#include "common/fondicones.h"
#include "common/resultsfile.h"
#include "common/sauvegarde.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace melkavi {
using platform::RGB;
namespace {

using namespace platform::colours;

const char* const kJeux[] = {"Ordre alphétique", "Mots et définitions", "Trouver le mot dans la phrase",
                             "Ecrire le mot d'après sa définition", "Ecrire le mot dans la phrase"};

// Built anew at each use from the results path in état(), with suiviPersoNeuf() as the content of
// a new item.
common::ResultsFile fichierPerso() {
  return common::ResultsFile(état().départ.resultsPath, QString::fromUtf8(kCléPerso), suiviPersoNeuf());
}

} // namespace

// Skips two characters from the colon, the colon itself and the one after it: "Chat: animal" has
// its colon at 4, so mid(6) gives "animal", shown as "Animal". A colon at the very end leaves an
// empty string, hence the test before d[0] is touched.
QString définitionMontrée(const QString& définition) {
  const qsizetype deuxPoints = définition.indexOf(u':');
  QString d = deuxPoints >= 0 ? définition.mid(deuxPoints + 2) : définition;
  if (!d.isEmpty())
    d[0] = d[0].toUpper();
  return d;
}

// "maison" gives "m----n": 6 - 2 = 4 dashes between the end letters. A two-letter word comes out
// whole. Shorter input is returned as it is, since a single letter would otherwise be shown twice.
QString indiceJoker(const QString& mot) {
  if (mot.size() < 2)
    return mot;
  return mot.left(1) + QString(mot.size() - 2, u'-') + mot.right(1);
}

// Position 1 gives "C" and position 5 gives "G". The letter "B" is left for an exercise begun with
// no game won, which lstChoixEx_Click reads as game 0.
QChar lettreGagnée(int position) { return QChar(u'B' + position); }

ExPerso::ExPerso() : platform::Form(QStringLiteral("ExPerso")) {
  dessine();
  dessineJeux();
  relieÉvénements();
}

// Sets the fixed look and the starting positions. Element 0 of each control array is styled here
// because Form_Load places the other elements from its position and size.
void ExPerso::dessine() {
  setCaption(QStringLiteral("Exercices créés par l'utilisateur"));
  setWindowState(vbMaximized);
  setControlBox(false);
  setBackColor(RGB(192, 224, 255));

  fraChoixEx.setCaption(QStringLiteral("Choix de l'exercice créé par l'enseignant(e)"));
  fraChoixEx.setBackColor(RGB(255, 255, 192));
  platform::setFont(fraChoixEx, QStringLiteral("Arial"), 11, true);
  fraChoixEx.setVisible(false);
  lstChoixEx.Move(240, 420, 7200, 2880);
  lstChoixEx.setColumns(3);
  platform::setFont(lstChoixEx, QStringLiteral("Arial"), 10, true);
  imaRetour.Move(240, 0, 1200, 600);
  imaRetour.setPicture(imagesenseignant::retour());
  imaRetour.setStretch(true);

  fraScore.setVisible(false);
  fraScore.setBackColor(RGB(255, 255, 255));
  platform::setFont(fraScore, QStringLiteral("Arial"), 9, true);
  lblExAFaire(0).Move(0, 180, 2880, 225);
  platform::setFont(lblExAFaire(0), QStringLiteral("Arial"), 8, true);
  lblExAFaire(0).setBackStyle(0);
  shaScore.Move(120, 240, 300, 300);
  shaScore.setBorderColor(vbRed);
  lblScore(0).Move(120, 240, 300, 300);
  lblScore(0).setBackColor(vbRed);
  lblScore(0).setVisible(false);
  shaJustes.Move(120, 660, 300, 300);
  shaJustes.setBorderColor(vbGreen);
  lblJustes(0).Move(120, 660, 300, 300);
  lblJustes(0).setBackColor(vbGreen);
  lblJustes(0).setVisible(false);

  picRetour.Move(0, 0, 1800, 900);
  picRetour.setVisible(false);
  fraBox.setVisible(false);
  fraBox.setBackColor(platform::QBColor(9));
  fraBox.setWidth(4800);
  fraBox.setHeight(2160);
  platform::setFont(fraBox, QStringLiteral("Arial"), 11, true);
  lblBox.Move(240, 300, 4320, 1080);
  lblBox.setAlignment(platform::vbCenter);
  lblBox.setWordWrap(true);
  lblBox.setBackStyle(0);
  platform::setFont(lblBox, QStringLiteral("Arial"), 12, true);
  lblCmdBoxOui.Move(840, 1500, 1215, 435);
  lblCmdBoxNon.Move(2760, 1500, 1215, 435);
  for (platform::Label* l : {&lblCmdBoxOui, &lblCmdBoxNon}) {
    l->setAlignment(platform::vbCenter);
    l->setBackColor(vbYellow);
    platform::setFont(*l, QStringLiteral("Arial"), 12, true);
  }
  imaNon.setStretch(true);
  imaNon.setPicture(imagesenseignant::non());
  imaNon.setStretch(true);
  imaNon.Move(0, 0, 2400, 2400);
  imaNon.setVisible(false);
}

// Hover borders work in pairs: a control's MouseMove draws its border, and the MouseMove of the
// frame or form around it takes the border off. A new clickable control needs both halves, or its
// border stays on.
void ExPerso::relieÉvénements() {
  lstChoixEx.Click = [this] { lstChoixEx_Click(); };
  imaRetour.Click = [this] { Unload(); };
  picRetour.Click = [this] { picRetour_Click(); };
  // The last two figures are the cell's size and match the 1800 by 900 given to picRetour in
  // dessine.
  picRetour.Paint = [this] {
    common::peintCellule(picRetour, common::planche(QStringLiteral("iconesfl.bmp")), {3270, 2520, 1800, 900});
  };
  lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
  picRetour.MouseMove = [this](int, int, double, double) { picRetour.setBorderStyle(1); };
  imaRetour.MouseMove = [this](int, int, double, double) { imaRetour.setBorderStyle(1); };
  fraChoixEx.MouseMove = [this](int, int, double, double) { imaRetour.setBorderStyle(0); };
  for (platform::Label* l : {&lblCmdBoxOui, &lblCmdBoxNon})
    l->MouseMove = [l](int, int, double, double) { l->setBorderStyle(1); };
  fraBox.MouseMove = [this](int, int, double, double) {
    lblCmdBoxOui.setBorderStyle(0);
    lblCmdBoxNon.setBorderStyle(0);
  };
  lstMél.Click = [this] { lstMél_Click(); };
  lstMD.Click = [this] { lstMD_Click(); };
  lblMotsDPh.Click = [this](int i) { lblMotsDPh_Click(i); };
  // The pointer can pass from one word straight to the next without crossing the frame, so each
  // move also clears the other words' borders. Element 0 is left out of both loops.
  lblMotsDPh.MouseMove = [this](int i, int, int, double, double) {
    for (int k = 1; k <= lblMotsDPh.UBound(); ++k)
      lblMotsDPh(k).setBorderStyle(k == i ? 1 : 0);
  };
  fraDPh.MouseMove = [this](int, int, double, double) {
    for (int k = 1; k <= lblMotsDPh.UBound(); ++k)
      lblMotsDPh(k).setBorderStyle(0);
  };
  txtD.KeyPress = [this](int& k) { txtD_KeyPress(k); };
  txtPh.KeyPress = [this](int& k) { txtPh_KeyPress(k); };
  imaJoker.Click = [this] { imaJoker_Click(); };
  imaJokerPh.Click = [this] { imaJokerPh_Click(); };
  for (platform::Image* j : {&imaJoker, &imaJokerPh})
    j->MouseMove = [j](int, int, double, double) { j->setBorderStyle(1); };
  fraEcrireD.MouseMove = [this](int, int, double, double) { imaJoker.setBorderStyle(0); };
  fraEcrirePh.MouseMove = [this](int, int, double, double) { imaJokerPh.setBorderStyle(0); };
}

void ExPerso::Form_Load() {
  // Comes before the geometry below, which is computed from the controls as this call leaves them.
  common::AdapteEcran(*this, 1);
  JeuEnCours = NoQuestion = NbErreurs = 0;
  picRetour.setTop(ScaleHeight() - 2 * picRetour.Height());
  const Etat& e = état();
  try {
    for (const QString& titre : titresExercices(e.DossierClasse))
      lstChoixEx.AddItem(titre);
  } catch (const platform::FileError&) {
    // The list is still empty here, so no exercise can be picked and the rest of the loading is
    // not needed. Form_Activate still shows the choice frame, with imaRetour to leave by.
    platform::MsgBox(QStringLiteral("Aucun exercice n'a été créé pour cette classe."), platform::vbCritical);
    return;
  }
  for (int i = 1; i <= 4; ++i) {
    platform::Label& l = lblExAFaire.Load(i);
    l.setTop(lblExAFaire(0).Top() + i * lblExAFaire(0).Height());
    l.setVisible(true);
  }
  for (int i = 0; i <= 4; ++i)
    lblExAFaire(i).setCaption(QString::fromUtf8(kJeux[i]));
  lblExAFaire(0).setVisible(true);
  // Element i stands i widths to the right of element 0, which makes a row of touching squares
  // starting at the left edge of shaScore; the row of lblJustes is built the same way along
  // shaJustes.
  for (int i = 1; i <= 10; ++i)
    lblScore.Load(i).setLeft(lblScore(0).Left() + i * lblScore(0).Width());
  for (int i = 1; i <= 20; ++i)
    lblJustes.Load(i).setLeft(lblJustes(0).Left() + i * lblJustes(0).Width());
  for (int i = 1; i <= 100; ++i) {
    lblMotsDPh.Load(i);
    lblMotsPh.Load(i);
  }
  // The item is read, or appended with 200 "A" when the pupil has none.
  common::enregistreRésultats([this] { SuiviPerso = fichierPerso().findOrAppend(); });
  // Fills a short or empty string with "A", not started, so that each followed rank has a letter
  // to read in lstChoixEx_Click and to replace in metLettre.
  if (SuiviPerso.size() < kMaxExercicesPerso)
    SuiviPerso += QString(kMaxExercicesPerso - SuiviPerso.size(), u'A');
}

void ExPerso::Form_Activate() {
  // The form can be activated again during a game; exerciceChargé_ then keeps the choice frame
  // from coming back over it.
  if (lstChoixEx.ListCount() >= 0 && !exerciceChargé_) {
    fraChoixEx.setWidth(lstChoixEx.Width() + 2 * lstChoixEx.Left());
    fraChoixEx.setHeight(lstChoixEx.Height() + 2 * lstChoixEx.Top());
    imaRetour.setTop(lstChoixEx.Top() + lstChoixEx.Height() + 60);
    fraChoixEx.setHeight(imaRetour.Top() + imaRetour.Height() + 120);
    fraChoixEx.Move((ScaleWidth() - fraChoixEx.Width()) / 2, 2000);
    fraChoixEx.setVisible(true);
  }
  imaNon.Move((ScaleWidth() - imaNon.Width()) / 2, (picRetour.Top() - imaNon.Height()) / 2);
}

void ExPerso::Form_MouseMove(int, int, double, double) { picRetour.setBorderStyle(0); }

// Reads the letter of the chosen rank: "A" starts at game 0, "B" to "F" resume at games 0 to 4
// ("D" gives 2), and "G" means all done and starts over if the pupil agrees. A refusal returns
// with the list still open for another choice. Once an exercise is loaded, further clicks are
// ignored.
void ExPerso::lstChoixEx_Click() {
  const int i = lstChoixEx.ListIndex();
  if (i < 0 || exerciceChargé_)
    return;
  TitreEx = lstChoixEx.List(i);
  RangEx = int16_t(i + 1);
  if (RangEx > kMaxExercicesPerso)
    EtatEx = QStringLiteral("A");   // beyond what the item follows: played from the start, not followed
  else
    EtatEx = SuiviPerso.mid(RangEx - 1, 1);
  const QChar lettre = EtatEx.isEmpty() ? QChar(u'A') : EtatEx.at(0);
  if (lettre == u'A') {
    JeuEnCours = 0;
  } else if (lettre >= u'B' && lettre <= u'F') {
    if (platform::MsgBox(QStringLiteral("Tu  as déjà commencé cet exercice.\n\nVeux-tu le continuer?"),
                         platform::vbYesNo | platform::vbInformation) != platform::vbYes)
      return;
    JeuEnCours = int16_t(lettre.unicode() - u'B');
  } else if (lettre == u'G') {
    if (platform::MsgBox(QStringLiteral("Tu as déjà fait entièrement cet exercice.\n\nVeux-tu le recommencer?"),
                         platform::vbYesNo | platform::vbInformation) != platform::vbYes)
      return;
    // Only SuiviPerso goes back to "A"; EtatEx still holds "G", which InitJeux counts as no game
    // done, so the whole mask is offered again.
    metLettre(u'A');
    JeuEnCours = 0;
  }
  if (!ChargeExPerso())
    return;
  exerciceChargé_ = true;
  fraChoixEx.setVisible(false);
  // The score frame takes all the room right of picRetour, down to the bottom. It must have this
  // width before InitJeux, which aligns the game names on its right edge.
  fraScore.Move(picRetour.Left() + picRetour.Width(), picRetour.Top(),
                ScaleWidth() - picRetour.Left() - picRetour.Width(), ScaleHeight() - picRetour.Top());
  fraScore.setCaption(état().départ.record.pupilName + QStringLiteral(" ------------------------- Nombre d'erreurs "
                                                                      "permises : ") +
                      platform::numberText(NbErrPermises));
  fraScore.setVisible(true);
  picRetour.setVisible(true);
  InitJeux();
  LanceJeu();
}

// Changes the string in memory only. A rank past the end of the string is ignored, so an exercise
// beyond the followed limit leaves no trace.
void ExPerso::metLettre(QChar lettre) {
  if (RangEx >= 1 && RangEx <= SuiviPerso.size())
    SuiviPerso[RangEx - 1] = lettre;
}

// Fills three parallel lists in état(): the same index gives a word, its definition and its
// sentence. When the exercise is not found it returns before clearing them, and the caller stays
// on the choice.
bool ExPerso::ChargeExPerso() {
  Etat& e = état();
  const auto ex = chargeExercice(e.DossierClasse, TitreEx);
  if (!ex) {
    platform::MsgBox(QStringLiteral("Cet exercice n'a pas été trouvé."), platform::vbCritical);
    return false;
  }
  MasqueJeux = ex->masque;
  e.MotsModule.clear();
  e.DéfinitionsMots.clear();
  e.PhrasesMots.clear();
  for (const MotPerso& m : ex->mots) {
    e.MotsModule << m.mot;
    e.DéfinitionsMots << m.définition;
    e.PhrasesMots << m.phrase;
  }
  // Text that is not a number reads as 0, and the result is held between 0 and kMaxErreursPerso.
  // With 0 allowed errors the outline is still one square wide, so it stays visible.
  NbErrPermises = int16_t(std::clamp(ex->erreurs.trimmed().toInt(), 0, int(kMaxErreursPerso)));
  shaScore.setWidth(std::max<int>(NbErrPermises, 1) * lblScore(0).Width());
  shaJustes.setWidth(e.NbMotsModule() * lblJustes(0).Width());
  return true;
}

// A game is to be done when the mask does not hold "0" for it and it is not already won. With
// letter "D" and mask "11011", faits is 2, so games 0 and 1 are behind, game 2 is masked, and
// JeuAFaire becomes 0, 0, 0, 1, 1. A mask shorter than five characters counts as "to do" for the
// missing places.
void ExPerso::InitJeux() {
  lblExAFaire(0).setLeft(fraScore.Width() - lblExAFaire(0).Width());
  const QChar lettre = EtatEx.isEmpty() ? QChar(u'A') : EtatEx.at(0);
  const int faits = lettre >= u'C' && lettre <= u'F' ? lettre.unicode() - u'B' : 0;
  for (int g = 0; g <= 4; ++g) {
    lblExAFaire(g).setLeft(lblExAFaire(0).Left());
    const bool àFaire = MasqueJeux.mid(g, 1) != QLatin1String("0") && g >= faits;
    JeuAFaire[g] = àFaire ? 1 : 0;
    lblExAFaire(g).setForeColor(àFaire ? vbBlack : platform::QBColor(8));
  }
}

// An exercise beyond the followed limit has no letter, so there is nothing to write and the call
// counts as a success.
bool ExPerso::SauveRésultPerso() {
  if (RangEx > kMaxExercicesPerso)
    return true;
  const QString item = SuiviPerso;
  return common::enregistreRésultats([&item] { fichierPerso().SauveRésult(item); });
}

// ContexteBox tells lblCmdBoxOui_Click what the box was asking: 1 is the request to stop, and any
// other value leads to gagné().
void ExPerso::picRetour_Click() {
  ContexteBox = 1;
  montreBox(QStringLiteral("Arrêter ?"), QStringLiteral("\n\nEs-tu sûr(e) de vouloir arrêter ?"), true);
}

// Serves both as a question and as a notice: with one button the OUI label reads "O K" and NON is
// hidden, so both kinds of answer arrive in lblCmdBoxOui_Click.
void ExPerso::montreBox(const QString& titre, const QString& texte, bool deuxBoutons) {
  fraBox.setCaption(titre);
  lblBox.setCaption(texte);
  lblCmdBoxOui.setCaption(deuxBoutons ? QStringLiteral("OUI") : QStringLiteral("O K"));
  lblCmdBoxNon.setCaption(QStringLiteral("NON"));
  lblCmdBoxOui.setVisible(true);
  lblCmdBoxNon.setVisible(deuxBoutons);
  fraBox.Move((ScaleWidth() - fraBox.Width()) / 2, 2000);
  fraBox.setVisible(true);
  fraBox.ZOrder(0);
}

// Stopping saves the progress before the form is unloaded; the form closes whether or not the save
// succeeded.
void ExPerso::lblCmdBoxOui_Click() {
  fraBox.setVisible(false);
  if (ContexteBox == 1) {
    SauveRésultPerso();
    Unload();
    return;
  }
  gagné();
}

void ExPerso::lblCmdBoxNon_Click() { fraBox.setVisible(false); }

} // namespace melkavi
