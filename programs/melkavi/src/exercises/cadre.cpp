/*
 * Runs one exercise step from block to result, with the form's own content supplied through
 * virtual calls. joueForme has litBloc read the items, shows the form modally and returns fin_
 * once termine has unloaded it. Loading scales the frame first, then lets construit build on the
 * scaled positions, and shows the score last. Messages share the single box fraBox: montreBoîte
 * freezes the controls and stores the message's number in EtatBox, which the OUI and NON handlers
 * read to choose what follows. Progress, faults and the stop flag go into the shared record
 * returned by état(), so they outlive the form.
 */
#include "cadre.h"

#include "shell/infosopt.h"
#include "shell/textes.h"

#include "common/lexique.h"
#include "common/modulesmlk.h"
#include "common/scaling.h"
#include "common/survols.h"
#include "platform/appearance.h"
#include "platform/messagebox.h"
#include "platform/surface.h"

namespace melkavi {

// A label that yields no line measurements counts as fitting, so ajusteLégende leaves it alone.
// Otherwise each line is checked against the width and the stacked lines against the height: three
// lines of 16 in a box 40 high need 48 and fail.
bool légendeTient(const platform::Label& l) {
  const auto c = platform::captionLines(l);
  if (!c)
    return true;
  for (int w : c->widths)
    if (w > c->box.width())
      return false;
  return int(c->lines.size()) * c->lineHeight <= c->box.height();
}

// Tests before each step, so a caption that already fits keeps its size. The next size must still
// reach the minimum: from 12 with a minimum of 8 the last size tried is 8, while 8.25 is not
// reduced, as 7.25 would be too small. The caption may therefore still overflow on return.
void ajusteLégende(platform::Label& l, double minimum) {
  while (!légendeTient(l) && l.FontSize() - 1 >= minimum)
    l.setFontSize(l.FontSize() - 1);
}
namespace {

using platform::QBColor;

constexpr common::SheetCell kCelluleInfos{45, 1395, 1215, 1080};

// Mouse moves arrive in a stream, so the style is written only when it really changes.
void bordure(platform::PictureBox& bouton, bool avec) {
  if (bouton.BorderStyle() != int(avec))
    bouton.setBorderStyle(avec ? 1 : 0);
}

} // namespace

CadreExercice::CadreExercice(const QString& nom, const QString& légende, const PlanCadre& plan, int16_t étatFin)
    : platform::Form(nom), étatFin_(étatFin), plan_(plan) {
  setCaption(légende);
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(platform::RGB(0, 0, 128));
  ForeColor = Qt::white;

  // A plan height of 0 means no instruction line: the label gets a height of 1 and is hidden
  // below.
  lblConsigne.Move(0, 0, 9615, std::max(plan.hauteurConsigne, 1.0));
  lblConsigne.setAlignment(platform::vbCenter);
  lblConsigne.setWordWrap(true);
  platform::setFont(lblConsigne, QStringLiteral("Arial"), 12, true);
  lblConsigne.setBackColor(platform::colours::vbCyan);
  lblConsigne.setForeColor(platform::RGB(0, 0, 128));
  lblConsigne.setVisible(plan.hauteurConsigne > 0);

  const std::pair<platform::PictureBox*, QPointF> boutons[] = {
      {&picRetour, plan.retour}, {&picInfos, plan.infos}, {&picSuite, plan.suite.value_or(QPointF())}};
  for (const auto& [bouton, où] : boutons) {
    bouton->Move(où.x(), où.y());
    bouton->setBorderStyle(0);
    bouton->setBackColor(platform::RGB(0, 0, 128));
    // The pointer is copied into the handler because the loop variable is gone by the time the
    // mouse moves.
    bouton->MouseMove = [b = bouton](int, int, double, double) { bordure(*b, true); };
  }
  picRetour.Paint = [this] { common::paintButtonCell(picRetour, kCelluleRetour); };
  picSuite.Paint = [this] { common::paintButtonCell(picSuite, kCelluleSuite); };
  // No click is attached to picSuite here; a form that has the button attaches its own, as
  // Confetti does.
  picSuite.setVisible(plan.suite.has_value());
  picRetour.Click = [this] { picRetour_Click(); };
  picInfos.Click = [this] { picInfos_Click(); };

  lblScore.Move(plan.score.x(), plan.score.y(), 975, 255);
  lblScore.setAlignment(platform::vbCenter);
  platform::setFont(lblScore, QStringLiteral("Arial"), 8.25, true);
  lblScore.setBackColor(platform::RGB(0, 0, 128));
  lblScore.setForeColor(Qt::white);
  lblScore.setVisible(false);

  // These two invisible labels mark the right and bottom limits of the working area. montreBoîte
  // reads their positions back to place the box, so they must stay on the form though nobody sees
  // them.
  lblBorneDroite.Move(plan.borneDroite, 0, 15, 15);
  lblBorneBas.Move(0, 7200, 15, 15);
  lblBorneDroite.setVisible(false);
  lblBorneBas.setVisible(false);

  fraBox.Move(0, 0, 5895, 2535);
  platform::setFont(fraBox, QStringLiteral("Arial"), 12, true);
  fraBox.setForeColor(platform::colours::vbYellow);
  fraBox.setVisible(false);
  lblBox.Move(120, 360, 5655, 1335);
  lblBox.setAlignment(platform::vbCenter);
  lblBox.setWordWrap(true);
  platform::setFont(lblBox, QStringLiteral("Arial"), 8.25, true);
  lblBox.setBackColor(platform::RGB(192, 255, 192));
  lblBox.setForeColor(platform::colours::vbBlue);
  const std::tuple<platform::Label*, QRectF> commandesBoîte[] = {
      {&lblCmdBoxOui, {600, 1800, 1575, 480}}, {&lblCmdBoxNon, {3840, 1800, 1455, 495}}};
  for (const auto& [commande, où] : commandesBoîte) {
    commande->Move(où.x(), où.y(), où.width(), où.height());
    commande->setAlignment(platform::vbCenter);
    platform::setFont(*commande, QStringLiteral("Arial"), 20.25, true);
    commande->setBackColor(QBColor(10));
    commande->setForeColor(QBColor(9));
  }
  lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
  common::relieSurvols(fraBox, {&lblCmdBoxOui, &lblCmdBoxNon});
}

bool CadreExercice::isolé() const { return état().ExIsolé != 0; }

// Returns false for a block not found, for one that ChargeJeu refuses and for a read that fails
// part way. Items may already be partly loaded in the last two cases, so the form must not be
// shown after false.
bool CadreExercice::litBloc() {
  if (sansBloc())
    return true;
  Etat& e = état();
  try {
    std::unique_ptr<platform::TextFile> bloc;
    if (isolé()) {
      // The step number is worked on as a copy and stored only once the block is open, so a failed
      // search leaves NoEtape as it was.
      int16_t étape = e.NoEtape;
      bloc = common::modules::ouvreBlocIsolé(e.FichierModule, e.EnTêteModule, e.LigneExIsolé, étape);
      if (!bloc)
        return false;
      e.NoEtape = étape;
      e.EnPrésentation = 0;
    } else {
      bloc = common::modules::ouvreBloc(e.FichierModule, e.EnTêteModule, common::modules::ligneBloc(e.NoEtape));
      if (!bloc)
        return false;
    }
    return ChargeJeu(*bloc);
  } catch (const platform::FileError&) {
    return false;   // the file or the block ends too soon
  }
}

// A count above max or below 1 skips the loop, so 41 words with a max of 40 give an empty list and
// leave the items unread. Callers have to take an empty list as a refusal.
QStringList CadreExercice::litMots(platform::TextFile& bloc, int max) {
  const int n = bloc.readInteger();
  QStringList mots;
  for (int i = 0; n <= max && i < n; ++i)
    mots << bloc.readItem();
  return mots;
}

void CadreExercice::Form_Load() {
  // Scaling comes before everything else here, because construit and dessineInfos measure the
  // controls where they finally stand. AfficheScore follows construit, which clears the counters
  // that score() reports, as in ChuteMot.
  common::AdapteEcran(*this, 1);
  // The picture buttons keep their cells' size on any screen.
  picRetour.Move(picRetour.Left(), picRetour.Top(), kCelluleRetour.width, kCelluleRetour.height);
  picSuite.Move(picSuite.Left(), picSuite.Top(), kCelluleSuite.width, kCelluleSuite.height);
  EtatBox = 0;
  ErreurNotée = 0;
  construit();
  AfficheScore();
  dessineInfos();
}

// The "Infos" cell of the course's sheet, at its own size, its bottom level
// with the stop button's.
void CadreExercice::dessineInfos() {
  // The size first: the picture is drawn into the button as large as it is
  // then, and a button grown afterwards showed its cell cut.
  picInfos.setWidth(kCelluleInfos.width);
  picInfos.setHeight(kCelluleInfos.height);
  // With the stop button at 6600 and 900 high, a picture 1080 high starts at 6420, so both end at
  // 7500.
  picInfos.setTop(picRetour.Top() + picRetour.Height() - picInfos.Height());
  try {
    picInfos.setPicture(platform::LoadPicturePart(QStringLiteral("image01.mlk"), kCelluleInfos.x,
                                                  kCelluleInfos.y, kCelluleInfos.width, kCelluleInfos.height));
  } catch (const platform::FileError&) {
    // a missing sheet leaves the button blank, still clickable
  }
}

// Reached when the pointer is over the bare form, which means that it has left the buttons: the
// borders their own handlers raised are taken off again.
void CadreExercice::Form_MouseMove(int, int, double, double) {
  bordure(picRetour, false);
  bordure(picInfos, false);
  bordure(picSuite, false);
}

void CadreExercice::AfficheScore() {
  const auto [faits, total] = score();
  // Each number carries its own leading space, so 3 out of 10 reads " 3 /  10" with two spaces
  // before the 10.
  lblScore.setCaption(platform::numberText(faits).trimmed().prepend(u' ') + QStringLiteral(" / ") +
                      platform::numberText(total).trimmed().prepend(u' '));
  lblScore.setVisible(true);
}

void CadreExercice::montreBoîte(const Message& m) {
  lblBox.setCaption(QStringLiteral("\n\n") + m.texte);
  fraBox.setCaption(m.titre);
  fraBox.setBackColor(QBColor(m.couleur));
  lblCmdBoxOui.setCaption(m.oui);
  lblCmdBoxNon.setCaption(QStringLiteral("NON"));
  lblCmdBoxNon.setVisible(m.avecNon);
  // With the right marker at 9840 and a box 5895 wide, a centred box starts at 1972.5. With the
  // bottom marker at 7200 and a height of 2535, it starts at 4665 when low and at 2332.5 when
  // centred.
  const double gauche = m.centré ? (lblBorneDroite.Left() - fraBox.Width()) / 2 : 0;
  const double haut = m.enBas ? lblBorneBas.Top() - fraBox.Height() : (lblBorneBas.Top() - fraBox.Height()) / 2;
  fraBox.Move(gauche, haut);
  fraBox.setVisible(true);
  // Brings the box in front of the exercise's controls, which may have been created after it.
  fraBox.ZOrder(0);
  DésactiveCommandes();
  EtatBox = m.état;
}

// EtatBox keeps its last value after closing, so whether a box is open is told by boîteAffichée
// and not by the state. The controls are enabled before aprèsFermeture because a disabled control
// cannot take the focus.
void CadreExercice::fermeBoîte() {
  ActiveCommandes();
  fraBox.setVisible(false);
  aprèsFermeture();
}

void CadreExercice::montreFin(const QString& titre, bool enBas, const QString& après) {
  montreBoîte({étatFin_, titre, QString::fromUtf8(textes::kMotsTrouvés) + après, 4, QStringLiteral("Suite"),
               true, enBas});
}

void CadreExercice::picRetour_Click() {
  if (!picRetour.Enabled() || boîteAffichée())
    return;
  // State 1 is reserved for this question; both answer handlers test for it.
  montreBoîte({1, QString::fromUtf8("Arrêter ?"), QString::fromUtf8("Es-tu sûr(e) de vouloir arrêter ?"), 9,
               QStringLiteral("OUI"), false, true, true});
}

void CadreExercice::picInfos_Click() {
  if (!picInfos.Enabled() || boîteAffichée())
    return;
  InfosOpt infos;
  infos.ShowModal();
}

// The end box is recognised by its state and by its "Suite" caption together, so a form may use
// the same number for a message of its own with another caption. Any state left over goes to
// ouiMessage.
void CadreExercice::lblCmdBoxOui_Click() {
  if (!boîteAffichée())
    return;
  if (EtatBox == 1)
    termine(Fin::Arrêt);
  else if (EtatBox == étatFin_ && lblCmdBoxOui.Caption() == QLatin1String("Suite"))
    termine(Fin::Suite);
  else
    ouiMessage(EtatBox);
}

void CadreExercice::lblCmdBoxNon_Click() {
  if (EtatBox == 1 && boîteAffichée())
    fermeBoîte();
}

// The result is stored before Unload, since joueForme reads it as soon as the modal display
// returns. Only an ordinary end moves NoEtape on; a stop or an escape sets its own flag and leaves
// the step where it is.
void CadreExercice::termine(Fin f) {
  Etat& e = état();
  fin_ = f;
  if (f == Fin::Arrêt)
    e.ArrêtElève = 1;
  else if (f == Fin::Echap)
    e.Echappé = true;
  else if (!isolé())
    ++e.NoEtape;
  Unload();
}

// Enables everything without remembering what was disabled before the box opened.
void CadreExercice::ActiveCommandes() {
  for (platform::Control* c : std::initializer_list<platform::Control*>{&picRetour, &picInfos, &picSuite})
    c->setEnabled(true);
  for (platform::Control* c : commandes())
    c->setEnabled(true);
}

void CadreExercice::DésactiveCommandes() {
  for (platform::Control* c : std::initializer_list<platform::Control*>{&picRetour, &picInfos, &picSuite})
    c->setEnabled(false);
  for (platform::Control* c : commandes())
    c->setEnabled(false);
}

// The flag drops repeats for the current item until the form clears it. Each word is followed by a
// slash, so chat then chien gives "chat/chien/".
void CadreExercice::noteFaute(const QString& mot, bool classe) {
  if (ErreurNotée != 0)
    return;
  Etat& e = état();
  e.FautesElève += mot + u'/';
  ++e.NbFautesElève;
  if (classe)
    e.FautesClasse += mot + u'/';
  ErreurNotée = 1;
}

// The word lists run in parallel, so the position in MotsModule is also the position of the
// definition. An unknown word gives an empty text, and so does a definitions list that is too
// short.
QString CadreExercice::définition(const QString& mot) const {
  const Etat& e = état();
  const qsizetype i = e.MotsModule.indexOf(mot);
  return i < 0 ? QString() : common::lexique::définitionSeule(e.DéfinitionsMots.value(i));
}

QString CadreExercice::exemple(const QString& mot) const {
  const Etat& e = état();
  const qsizetype i = e.MotsModule.indexOf(mot);
  return i < 0 ? QString() : e.PhrasesMots.value(i);
}

// The search respects case and ignores word limits. "Le chat dort" with "chat" becomes "Le ____
// dort", one mark per letter, while a sentence without the word, or an empty word, comes back
// unchanged.
QString CadreExercice::phraseMasquée(QString phrase, const QString& mot) {
  const qsizetype i = mot.isEmpty() ? -1 : phrase.indexOf(mot);
  if (i >= 0)
    phrase.replace(i, mot.size(), QString(mot.size(), u'_'));
  return phrase;
}

void CadreExercice::fermeAvertissement(bool faute, const QString& mot) {
  ActiveCommandes();
  fraBox.setVisible(false);
  // The fault is noted before aprèsFermeture runs, so the form's hook finds ErreurNotée already
  // set.
  if (faute)
    noteFaute(mot);
  aprèsFermeture();
}

// A block that cannot be read is passed over by raising NoEtape, so the course goes on with the
// next one. An isolated exercise has no next step: it returns EnCours and keeps its number.
// EnCours is also what comes back if the form closes without passing through termine.
CadreExercice::Fin joueForme(CadreExercice& forme) {
  Etat& e = état();
  if (!forme.litBloc()) {
    platform::MsgBox(QString::fromUtf8(textes::kExerciceAbsent), platform::vbOKOnly | platform::vbInformation,
                     QStringLiteral("Melkavi"));
    if (e.ExIsolé != 0)
      return CadreExercice::Fin::EnCours;
    ++e.NoEtape;
    return CadreExercice::Fin::Suite;
  }
  forme.ShowModal();
  return forme.fin();
}

} // namespace melkavi
