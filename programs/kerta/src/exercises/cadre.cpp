/*
 * Builds the form shared by the exercises and runs its question and answer cycle. A derived form
 * calls commence when it is activated, then its step procedure shows sentences. A question goes
 * through PoseQuestion, which blocks the commands and keeps a code; a click on OUI or NON hands
 * that code to the derived form's réponse, and exécute carries out the result. The counts, the
 * level and the reason for ending live in the shared module.
 */
#include "exercises/cadre.h"

#include "module.h"
#include "phrases.h"
#include "resultats.h"

#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "common/survols.h"
#include "items/kerta.h"
#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/surface.h"

#include <QFontMetricsF>
#include <QTimer>
#include <QWidget>

namespace kerta {
namespace {

using platform::numberText;
using platform::QBColor;
using platform::RGB;

const QColor kFond = RGB(0, 0, 128);

constexpr common::SheetCell kRetour{3270, 2520, 1800, 900};
constexpr common::SheetCell kSuite{1755, 3570, 1830, 990};

void boutonBox(platform::Label& l, double left, double width, const QString& légende) {
  l.Move(left, 1800, width, 495);
  l.setCaption(légende);
  l.setAlignment(platform::vbCenter);
  platform::setFont(l, QStringLiteral("Arial"), 20.25, true);
  l.setBackColor(RGB(128, 255, 128));
  l.setForeColor(QBColor(9));
}

} // namespace

// p counts characters, so the result is the length of the first line. For "Bonjour, toi", a limit
// of 9 gives 9 (the blank), 8 gives 8 (the comma) and 5 gives 0.
int coupureLigne(const QString& texte, int limite) {
  for (int p = std::min<int>(limite, int(texte.size())); p >= 1; --p)
    if (QStringLiteral(" .,:;?!").contains(texte.at(p - 1)))
      return p;
  return 0;
}

CadreExercice::CadreExercice(const QString& nom, const QString& légende, const PlacesCadre& p)
    : platform::Form(nom) {
  setCaption(légende);
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(kFond);

  // At the size of their cells, which their Paint keeps.
  picRetour.Move(p.retour.x(), p.retour.y(), kRetour.width, kRetour.height);
  picSuite.Move(p.suite.x(), p.suite.y(), kSuite.width, kSuite.height);
  for (platform::PictureBox* b : {&picRetour, &picSuite}) {
    b->setBorderStyle(0);
    b->setBackColor(kFond);
  }
  picRetour.Paint = [this] { common::paintButtonCell(picRetour, kRetour); };
  picSuite.Paint = [this] { common::paintButtonCell(picSuite, kSuite); };
  picRetour.Click = [this] { picRetour_Click(); };
  lblCmdAbandon.Click = [this] { picRetour_Click(); };
  picSuite.Click = [this] { étape(); };
  lblCmdContinuer.Click = [this] { étape(); };
  // The border marks the button under the pointer; Form_MouseMove takes it off once the pointer is
  // back on the form.
  for (platform::PictureBox* b : {&picRetour, &picSuite})
    b->MouseMove = [b](int, int, double, double) { b->setBorderStyle(1); };

  fraBox.Move(0, 0, 5895, 2535);
  fraBox.setCaption(QStringLiteral("Arrêter?"));
  fraBox.setBackColor(RGB(0, 255, 0));
  fraBox.setForeColor(RGB(255, 255, 0));
  platform::setFont(fraBox, QStringLiteral("Arial"), 12, true);
  fraBox.setVisible(false);
  lblBox.Move(120, 360, 5655, 1335);
  lblBox.setAlignment(platform::vbCenter);
  lblBox.setBackColor(RGB(192, 255, 192));
  lblBox.setForeColor(RGB(0, 0, 255));
  platform::setFont(lblBox, QStringLiteral("Arial"), 8.25, true);
  boutonBox(lblCmdBoxOui, 480, 1575, QStringLiteral("O U I"));
  boutonBox(lblCmdBoxNon, 3840, 1455, QStringLiteral("N O N"));
  lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
  common::relieSurvols(fraBox, {&lblCmdBoxOui, &lblCmdBoxNon});

  lblOuiNon.Move(p.ouiNon.x(), p.ouiNon.y(), p.ouiNon.width(), p.ouiNon.height());
  lblOuiNon.setCaption(QStringLiteral("NON"));
  lblOuiNon.setAlignment(platform::vbCenter);
  lblOuiNon.setBackColor(p.fondOuiNon);
  platform::setFont(lblOuiNon, QStringLiteral("Times New Roman"), 36, true);
  lblOuiNon.setVisible(false);

  lblScore.Move(p.score.x(), p.score.y(), p.score.width(), p.score.height());
  lblScore.setAlignment(platform::vbCenter);
  lblScore.setBackColor(RGB(0, 0, 255));
  lblScore.setForeColor(RGB(0, 255, 255));
  platform::setFont(lblScore, QStringLiteral("Times New Roman"), 8.25, true);

  // These two labels stay hidden and serve as marks: PoseQuestion reads the right and bottom
  // limits from them to place the box.
  lblBorneDroite.Move(p.borneDroite, 0, 15, 15);
  lblBorneBas.Move(0, p.borneBas, 15, 15);
  for (platform::Label* l : {&lblBorneDroite, &lblBorneBas})
    l->setCaption(QStringLiteral("Label1"));
  lblCmdAbandon.setCaption(QStringLiteral("  <<<  Retour"));
  lblCmdContinuer.setCaption(QStringLiteral("Pour continuer, clique ici >>>"));
  for (platform::Label* l : {&lblBorneDroite, &lblBorneBas, &lblCmdAbandon, &lblCmdContinuer})
    l->setVisible(false);
}

// The code is kept in TypeQuestion until the next question and is what tells the answer handlers
// which question they are answering. With nonVisible false, OUI is the one way out of the box. In
// design units, with a right limit of 9840, the centred box of 5895 stands at 1972.5.
void CadreExercice::PoseQuestion(const QString& titre, int couleur, const QString& message,
                                 const QString& légendeOui, bool nonVisible, Placement placement, int16_t code) {
  const QString texte = QStringLiteral("\n\n") + message;
  if (placement == Placement::Coin)
    fraBox.setLeft(0);
  else
    fraBox.setLeft((lblBorneDroite.Left() - fraBox.Width()) / 2);
  lblBox.setCaption(texte);
  fraBox.setVisible(true);
  if (placement == Placement::Coin)
    fraBox.setTop(lblBorneBas.Top() - fraBox.Height());
  else
    fraBox.setTop((lblBorneBas.Top() - fraBox.Height()) / 2);
  fraBox.setBackColor(QBColor(couleur));
  fraBox.setCaption(titre);
  lblCmdBoxOui.setCaption(légendeOui);
  lblCmdBoxNon.setCaption(QStringLiteral("NON"));
  lblCmdBoxNon.setVisible(nonVisible);
  fraBox.ZOrder(0);
  BloqueCommandes();
  TypeQuestion = code;
}

// Activation can come several times for one form; the flag keeps a later one from scaling the form
// again and wiping the counts in mid-exercise.
bool CadreExercice::commence(int exercice) {
  if (commencé_)
    return false;
  commencé_ = true;
  common::AdapteEcran(*this, 1);
  // Taken after the scaling and before AffLigneScore shrinks the letters, so that each rewriting
  // of the score starts from the full size.
  tailleScore_ = lblScore.FontSize();
  Module& m = module();
  m.NbPhFaites = 0;
  m.phrase.NoPhrase = 0;
  m.CoupsJoués = m.CoupsRéussis = m.NbAides = 0;
  m.ArrêtDemandé = 0;
  TypeQuestion = 0;
  m.Niveau = items::kerta::niveau(m.RésultKerta(), exercice);
  dansLaLargeur();
  return true;
}

// Controls inside a container are left alone, as are those that start beyond the right edge, such
// as the limit marks. A control at 0 with a width of 9615 on a form 9600 wide comes down to 9600.
void CadreExercice::dansLaLargeur() {
  for (platform::Control* c : Controls())
    if (!c->container() && c->Left() + c->Width() > ScaleWidth() && c->Left() < ScaleWidth())
      c->setWidth(ScaleWidth() - c->Left());
}

// FinTravail tells how the work ended: 2 for a series used up that is not of the mixed-words type,
// 3 for a mixed-words one. A refusal to go on gives 1 or 4 in exécute.
void CadreExercice::finDeSérie(int couleur, int16_t code) {
  Module& m = module();
  QString message;
  if (m.série.TypeSérie != kEnVrac) {
    message = platform::u("L'histoire est finie.");
    m.FinTravail = 2;
  } else {
    message = platform::u("Je n'ai plus de phrases à te présenter.");
    m.FinTravail = 3;
  }
  PoseQuestion(QStringLiteral("Exercice terminé"), couleur, message, QStringLiteral("Suite"), false, Placement::Centre,
               code);
}

bool CadreExercice::phraseSuivante(int couleurTerminé, int16_t codeTerminé) {
  Module& m = module();
  // Tested before the draw: with 5 sentences, the sixth call asks the closing question and draws
  // nothing. An empty series closes at the first call.
  if (m.NbPhFaites >= m.série.NbPhrases) {
    finDeSérie(couleurTerminé, codeTerminé);
    return false;
  }
  tiragePh(m);
  // Counted before the score line is written, so that the line shows the number of the sentence
  // just drawn.
  ++m.NbPhFaites;
  AffLigneScore();
  DécoupePh(m);
  return true;
}

void CadreExercice::demandeAutrePhrase(int16_t code) {
  PoseQuestion(QStringLiteral("Phrase terminée"), 10, QStringLiteral("Veux-tu faire une autre phrase ?"),
               QStringLiteral("OUI"), true, Placement::Centre, code);
}

// The first matching code wins and 1 belongs to the stop question, so a form must give its own two
// codes other values, different from each other. An unknown code, or NON to the closing question,
// does nothing and leaves the box open.
Réponse CadreExercice::réponseCourante(bool oui, int16_t code, int16_t codeAutrePhrase, int16_t codeTerminé) {
  if (code == 1)
    return oui ? Réponse::Arrêt : Réponse::Reprise;
  if (code == codeAutrePhrase)
    return oui ? Réponse::Continue : Réponse::Refus;
  if (code == codeTerminé && oui)
    return Réponse::VersRésultats;
  return Réponse::Rien;
}

void CadreExercice::AffLigneScore() {
  const Module& m = module();
  lblScore.setCaption(QStringLiteral("KERTA - ") + m.TitreThème + QStringLiteral(" - ") + m.NomExercice +
                      QStringLiteral(" - Niveau ") + numberText(m.Niveau) + QStringLiteral("        Phrase ") +
                      numberText(m.NbPhFaites) + u'/' + numberText(m.série.NbPhrases) +
                      QStringLiteral("        Coups réussis=") + numberText(m.CoupsRéussis) +
                      QStringLiteral("        Coups joués=") + numberText(m.CoupsJoués) + queueScore());
  // A long series title would push the end of the line onto a second line
  // that the label cannot show: the letters get smaller instead.
  QFont lettres = lblScore.widget()->font();
  // Goes down by quarter points until the caption fits with 4 pixels to spare. The size 5 is
  // accepted even if the text is still too wide, which ends the loop: from 8.25 it takes at most
  // 13 steps down. Before commence has run, the label's current size is the start.
  for (double taille = tailleScore_ > 0 ? tailleScore_ : lblScore.FontSize();; taille -= 0.25) {
    lettres.setPointSizeF(taille);
    if (taille <= 5 || QFontMetricsF(lettres).horizontalAdvance(lblScore.Caption()) < lblScore.widget()->width() - 4) {
      lblScore.setFontSize(taille);
      break;
    }
  }
}

QString CadreExercice::queueScore() const {
  return QStringLiteral("        Aides ") + numberText(module().NbAides);
}

void CadreExercice::ouinon(const QString& texte) {
  if (texte == QLatin1String("non")) {
    lblOuiNon.setCaption(QStringLiteral("NON"));
    lblOuiNon.setBackColor(QBColor(12));
  } else if (texte == QLatin1String("oui")) {
    lblOuiNon.setCaption(QStringLiteral("OUI"));
    lblOuiNon.setBackColor(QBColor(10));
  }
  lblOuiNon.setVisible(true);
  lblOuiNon.ZOrder(0);
  attente(duréeOuiNon());
  lblOuiNon.setVisible(false);
}

void CadreExercice::picRetour_Click() {
  PoseQuestion(QStringLiteral("Arrêter ?"), 9, QStringLiteral("Es-tu sûr(e) de vouloir arrêter ?"),
               QStringLiteral("OUI"), true, Placement::Coin, 1);
}

void CadreExercice::lblCmdBoxOui_Click() {
  // TypeQuestion keeps its last value once the box is closed, so without this test a late click
  // would carry out the old answer again.
  if (fraBox.Visible())
    exécute(réponse(true, TypeQuestion), true);
}

void CadreExercice::lblCmdBoxNon_Click() {
  if (fraBox.Visible())
    exécute(réponse(false, TypeQuestion), false);
}

// The box closes and the commands come back for the answers that keep the form open; those that
// leave it unload the form instead. Rien changes nothing, so the question waits for another click.
void CadreExercice::exécute(Réponse r, bool oui) {
  Module& m = module();
  switch (r) {
  case Réponse::Rien:
    return;
  case Réponse::Arrêt:
    m.ArrêtDemandé = 1;
    Unload();
    common::ensuiteMontre<Résultats>();
    return;
  case Réponse::Reprise:
    DébloqueCommandes();
    fraBox.setVisible(false);
    focusAprèsReprise();
    return;
  case Réponse::VersRésultats:
    Unload();
    montreÉcran(kRésultats);
    return;
  case Réponse::Refus:
    // Set before the form is unloaded and the results appear: 1 for a story given up, 4 for
    // another series.
    m.FinTravail = m.série.TypeSérie == kHistoire ? 1 : 4;
    Unload();
    montreÉcran(kRésultats);
    return;
  case Réponse::Continue:
    // The commands are freed and the box hidden before the step, because the step may open the
    // closing question in the same box; done afterwards, this would hide that question and unblock
    // the form.
    DébloqueCommandes();
    fraBox.setVisible(false);
    avantÉtape();
    étape();
    aprèsÉtape();
    return;
  case Réponse::Propre:
    // The box and the blocked commands are left as they are: the derived form must close and free
    // them itself if its work goes on.
    réponsePropre(oui, TypeQuestion);
    return;
  }
}

void CadreExercice::Form_MouseMove(int, int, double, double) {
  picRetour.setBorderStyle(0);
  picSuite.setBorderStyle(0);
  survolFormulaire();
}

int CadreExercice::entréeCliquée(platform::ListBox& liste, bool& changeListe) {
  // Read first, since clearing the selection loses it.
  const int k = liste.ListIndex();
  if (changeListe || k < 0)
    return -1;
  const auto oublie = [&liste, &changeListe] {
    // Raised around the change so that a click event caused by it comes back as -1 and is not
    // judged.
    changeListe = true;
    liste.setListIndex(-1);
    changeListe = false;
  };
  oublie();
  // Runs when control returns to the event loop, and is dropped if the list widget has been
  // destroyed by then. The list and the flag are held by reference, so they must outlive this
  // call.
  QTimer::singleShot(0, liste.widget(), oublie);
  return k;
}

} // namespace kerta
